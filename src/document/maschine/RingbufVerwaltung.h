#pragma once
// The ring buffer or machine path of the current target. The ring buffer is a
// fixed number of slot files ("ZAVI1_nn.K00") in the machine's design folder,
// filled by this program and emptied by the machine-control program; the two
// coordinate through the keys of the machine INI beside that folder (write
// and read index, a request/acknowledge pair), always under its lock. A
// machine path is a folder that takes design files of one format.
//
// Every read of the ring keys takes the slot count by the 3-to-99 rule (else
// 11), and a write or read index outside the ring counts as missing.
#include <cstdint>
#include <ctime>
#include <vector>

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CRingbufVerwaltung {
public:
    enum Ergebnis : int {
        kErledigt = 0,
        kNichtBereit = 1,
        kKeinZugriff = 2,
        kNichtBestaetigt = 3,
    };
    static constexpr int kTimeoutVorgabeMs = 20000;
    static constexpr int kTimeoutHoechstS = 120;

    CRingbufVerwaltung();

    bool Init();
    bool IsReady();
    int GetType();
    CString GetDisplayName() const;
    int GetCount();
    int GetBufferSize();
    int GetReadIndex();
    int GetWriteIndex();
    int SetWriteIndex(int n);
    bool RequestAccess();
    bool ReleaseAccess();
    bool RequestDeletion();
    int DeleteSlot(int slot);
    int DeleteFileByName(const char* name);
    int DeleteAll();
    // Appends "name\tdate" per matching file; the size of `out`.
    int ListFiles(std::vector<CString>& out);
    int CountFiles();
    bool GetSlotInfo(int slot, CString& name, CString& date);
    bool TransferDesign(CString name, int width, int feed, int code);

    const CString& GetIniPath() const { return m_strIniPath; }
    const CString& GetRingFolder() const { return m_strRingFolder; }
    int GetTimeout() const { return m_nTimeoutMs; }

    // The slot file of a slot: folder + "\ZAVI1_%02d.K00".
    CString SlotFile(int slot) const;
    // The slot count by the 3-to-99 rule.
    static int SlotCount(int stored);
    // The time-out in ms of "ZavI1_Timeout": not positive or above 120 s is 20 s.
    static int TimeoutMs(int storedSeconds);
    // The bytes of a slot file for a design (head, block, belt, text and end
    // records); `now` gives date and time.
    static std::vector<uint8_t> SlotBytes(const CString& name, int width, int feed, int code,
                                          bool overlap, const std::tm& now);
    // The design name and date of a slot file's head record; false without one,
    // or when a record runs past the end of the bytes.
    static bool ParseSlot(const uint8_t* data, size_t size, CString& name, CString& date);
    // Forgets the process-wide network check (tests).
    static void ResetShared();

private:
    struct RingIndizes {
        int wn = -1;
        int rn = -1;
        int count = 11;
    };
    void Clear();
    // Reads Wn, Rn and the count under the lock; false when the lock fails.
    bool ReadIndexes(RingIndizes& out);
    // The same with the lock held by the caller.
    void ReadIndexesHeld(RingIndizes& out) const;
    int ReadRingKey(const char* key, int def);
    bool WriteRingKey(const char* key, const char* value, bool retries);
    bool WriteRequest(const char* value, bool retries);
    // Waits in steps of 100 ms up to the time-out for the acknowledge value.
    bool WaitForAck(int wanted, int def);
    bool CheckNetwork();
    bool Matches(const CString& fileName) const;

    CString m_strIniPath;
    CString m_strRingFolder;
    int m_nTimeoutMs = kTimeoutVorgabeMs;
    int m_nType = 0;
};
