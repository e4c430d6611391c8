#pragma once
// The machine-control program's settings file "Kesto.INI" under its lock:
// both programs touch the file, so every access that matters holds the lock
// file "ROVOD_UVO.DIS" beside it for its duration.
//
//   LockedIniFile lock(nullptr);
//   if (lock.Lock(iniPath, "RingbufZaehlen", __LINE__)) {
//       FlushMachineIni(iniPath);
//       ... GetPrivateProfileInt(kMaschinenSektion, ..., iniPath) ...
//       lock.Close();   // or let the destructor release it
//   }
//
// On this system the lock is an exclusive advisory lock (flock) on the lock
// file, taken without waiting at each attempt: it is atomic, and a holder that
// dies releases it with its process, so no lock is ever left stale. The file
// itself stays on disk. A folder that is not a plain existing folder, or a
// path with ".." or control characters in it, is never locked.
#include "platform/core/File.h"
#include "platform/core/String.h"

class CWinThread;

// The machine INI's section and the keys this program reads and writes.
constexpr const char* kMaschinenIniName = "Kesto.INI";
constexpr const char* kMaschinenSperrDatei = "ROVOD_UVO.DIS";
constexpr const char* kMaschinenSektion = "LETZTE EINSTELLUNGEN";
constexpr const char* kMiGurtbandAktiv = "Gurtband_Einrichtung_Aktiv";
constexpr const char* kMiGurtbandDrehung = "Gurtband_Stickfeld_Drehung";
constexpr const char* kMiBreiteAbzug = "Gurtband_Stickfeld_Breite_Abzug";
constexpr const char* kMiLaengeAbzug = "Gurtband_Stickfeld_Laenge_Abzug";
constexpr const char* kMiUeberlapp = "Gurtband_Ueberlappmodus";
constexpr const char* kMiRingOn = "ZavI1_On";
constexpr const char* kMiRingTimeout = "ZavI1_Timeout";
constexpr const char* kMiRingBuf = "ZavI1_Buf";
constexpr const char* kMiRingWn = "ZavI1_Wn";
constexpr const char* kMiRingRn = "ZavI1_Rn";
constexpr const char* kMiRingEnq = "ZavI1_ExtEnq";
constexpr const char* kMiRingAck = "ZavI1_QemAck";

// The system's INI cache: the profile functions here read the file afresh on
// every call, so there is nothing to flush. Kept so every access names the
// point where the other program's latest values must be seen.
inline void FlushMachineIni(const char* /*iniPath*/) {}

class LockedIniFile : public CFile {
public:
    // The thread's priority is raised to time-critical while the lock is
    // held; nullptr for none.
    explicit LockedIniFile(CWinThread* thread);
    ~LockedIniFile() override;

    // Up to 12 attempts, 200 ms apart (about 2.2 s); true when held.
    bool Lock(const char* iniPath, const char* callerFile, int callerLine);
    // One attempt, no wait.
    bool TryLock(const char* iniPath, const char* callerFile, int callerLine);
    // Releases the lock; a hold longer than every one before is traced.
    void Close() override;
    void Abort() override;

    bool IsLocked() const { return IsOpen(); }
    // The folder of the INI, upper-cased, + "\ROVOD_UVO.DIS".
    const CString& GetLockPath() const { return m_strLockPath; }

    // The lock file path of an INI path: upper-cased, cut before "\Kesto.INI"
    // (a path without it is the folder itself).
    static CString LockPathFor(const char* iniPath);
    // The longest hold traced so far (0 at start); tests reset it.
    static DWORD GetLongestHold();
    static void ResetLongestHold();

private:
    bool Obtain(const char* iniPath, const char* callerFile, int callerLine, int attempts);
    bool Attempt();
    void Release(bool trace);

    DWORD m_dwAcquired = 0;
    CString m_strCallerFile;
    CString m_strLockPath;
    int m_nCallerLine = 0;
    CWinThread* m_pThread = nullptr;
    int m_nSavedPriority = 0;
};
