#pragma once
// Tells program instances that a folder on a shared drive has changed, and
// receives such notices: a notice names the network share, the folder below
// it and a 16-bit value. The mailslot "\\.\MAILSLOT\VuqDir" is, on this
// system, an owner-only local datagram socket per instance in the user's
// private runtime folder ("VuqDir-" and the process id); the broadcast
// "\\*\MAILSLOT\VuqDir" reaches the instances of this machine only. Drive
// letters and shares do not exist here: no drive has a share name, so no
// notice ever names one of ours.
//
// Message (ANSI, with its terminating zero, at most 100 bytes): the
// sender's computer name, " UpdateDir ", the share name, ":", the folder,
// ":", the value in lower-case hexadecimal.

#include <string>

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CWnd;

constexpr const char* kDirUpdateSlot = "VuqDir";
// The mailslot takes messages of up to this many bytes; a notice is read
// only when it has at most kDirUpdateMaxNachricht (its receiving buffer).
constexpr size_t kDirUpdateSlotGroesse = 200;
constexpr size_t kDirUpdateMaxNachricht = 100;
constexpr UINT kDirUpdateTimerMs = 1000;
// Timer ids that force a poll; 65535 also sends the notification at once.
constexpr UINT kDirUpdateSofort = 65535;

class CDirUpdateNotifier {
public:
    CDirUpdateNotifier() = default;
    ~CDirUpdateNotifier();
    CDirUpdateNotifier(const CDirUpdateNotifier&) = delete;
    CDirUpdateNotifier& operator=(const CDirUpdateNotifier&) = delete;

    BOOL Start(CWnd* window, int notificationId);
    void Poll(UINT timerId);
    void Stop();
    void Rearm() { m_bArmed = 1; }
    // FALSE when the broadcast cannot be sent or the message would exceed
    // what a receiver reads.
    BOOL SendUpdate(int drive, const char* folder, WORD value);
    BOOL GetUpdate(int drive, CString* folder, WORD* value) const;
    // One raw message (TRUE, unchanged text, when none waits).
    BOOL ReadText(CString& text);

    const CString& GetReceivedShare() const { return m_strShare; }
    const CString& GetReceivedFolder() const { return m_strFolder; }
    WORD GetReceivedValue() const { return m_wValue; }
    bool IsArmed() const { return m_bArmed != 0; }
    UINT_PTR GetTimerId() const { return m_nTimerId; }

    // The message text a sender builds.
    static CString BuildMessage(const char* computer, const char* share, const char* folder,
                                WORD value);
    // The process-wide computer name (empty until the first start).
    static const CString& GetComputerName();
    // This instance's mailslot socket (empty while closed).
    static std::string GetSlotPath();

private:
    // Parses a message into the received fields; true for a notice from
    // another computer.
    bool Parse(const CString& message);

    UINT_PTR m_nTimerId = 0;
    int m_nNotificationId = 0;
    CWnd* m_pWnd = nullptr;
    CString m_strShare;
    CString m_strFolder;
    WORD m_wValue = 0;
    int m_bArmed = 1;
};

// Drive 1 = A. No drive has a share name here.
BOOL GetDriveShareName(int drive, CString& name);
BOOL FindShareName(const char* localPath, CString& shareName, int length);
// 1 for Windows NT (this system), 2 for Windows 9x, 0 otherwise.
int GetWindowsFamily();
BOOL IsDriveShared(int drive);
