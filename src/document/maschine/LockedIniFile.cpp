/*
 * Guards the machine's INI file with an exclusive flock on a separate lock file in the same
 * folder. Lock and TryLock differ only in how often Obtain repeats Attempt; Close, Abort and the
 * destructor all end in Release. While the lock is held, the given thread runs at raised priority.
 * The longest hold is kept across all objects.
 */
#include "document/maschine/LockedIniFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "document/maschine/TraceMessage.h"
#include "platform/core/Tick.h"
#include "platform/ui/threads/WinThread.h"

namespace {

// Twelve attempts have eleven pauses between them, so Lock waits about 2.2 seconds before it gives
// up.
constexpr int kSperrVersuche = 12;
constexpr DWORD kSperrPauseMs = 200;

DWORD s_dwLaengsteSperre = 0;

// A path the lock may be taken on: no parent steps, no control characters.
bool SperrPfadIstSicher(const CString& path) {
    // Two dots anywhere refuse the path, even inside a folder name such as "A..B".
    if (path.IsEmpty() || path.Find("..") >= 0) {
        return false;
    }
    for (int i = 0; i < path.GetLength(); ++i) {
        if (static_cast<unsigned char>(path.GetAt(i)) < 0x20) {
            return false;
        }
    }
    return true;
}

}  // namespace

LockedIniFile::LockedIniFile(CWinThread* thread) : m_pThread(thread) {}

LockedIniFile::~LockedIniFile() {
    if (IsOpen()) {
        Release(true);
    }
}

CString LockedIniFile::LockPathFor(const char* iniPath) {
    CString folder(iniPath != nullptr ? iniPath : "");
    folder.MakeUpper();
    // Either separator: the path is resolved in Windows form.
    folder.Replace('/', '\\');
    CString name = CString("\\") + kMaschinenIniName;
    name.MakeUpper();
    // Cuts the path at the INI file's name; a path without that name is taken as the folder
    // itself.
    const int at = folder.Find(name);
    if (at >= 0) {
        folder = folder.Left(at);
    }
    return folder + "\\" + kMaschinenSperrDatei;
}

DWORD LockedIniFile::GetLongestHold() {
    return s_dwLaengsteSperre;
}

void LockedIniFile::ResetLongestHold() {
    s_dwLaengsteSperre = 0;
}

bool LockedIniFile::Lock(const char* iniPath, const char* callerFile, int callerLine) {
    return Obtain(iniPath, callerFile, callerLine, kSperrVersuche);
}

bool LockedIniFile::TryLock(const char* iniPath, const char* callerFile, int callerLine) {
    return Obtain(iniPath, callerFile, callerLine, 1);
}

bool LockedIniFile::Obtain(const char* iniPath, const char* callerFile, int callerLine, int attempts) {
    // A lock still held is given up first: flock would refuse a second open of the same lock file
    // even within this process.
    if (IsOpen()) {
        Release(true);
    }
    m_strCallerFile = callerFile != nullptr ? callerFile : "";
    m_nCallerLine = callerLine;
    m_strLockPath = LockPathFor(iniPath);
    // Only the folder part is checked, with the fixed lock file name cut off again.
    if (!SperrPfadIstSicher(m_strLockPath.Left(m_strLockPath.GetLength() - int(strlen(kMaschinenSperrDatei))))) {
        return false;
    }
    for (int i = 0; i < attempts; ++i) {
        if (i > 0) {
            Sleep(kSperrPauseMs);
        }
        if (Attempt()) {
            if (m_pThread != nullptr) {
                // Saved only after the lock is taken, because Release puts this value back.
                m_nSavedPriority = m_pThread->GetThreadPriority();
                m_pThread->SetThreadPriority(THREAD_PRIORITY_TIME_CRITICAL);
            }
            m_dwAcquired = GetTickCount();
            return true;
        }
    }
    return false;
}

bool LockedIniFile::Attempt() {
    const std::string lockFile = ResolveWindowsPath(std::string(m_strLockPath));
    const std::string::size_type slash = lockFile.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : lockFile.substr(0, slash);
    struct stat st {};
    if (folder.empty() || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return false;
    }
    // O_NOFOLLOW refuses a symbolic link in place of the lock file, and O_CLOEXEC keeps a program
    // started meanwhile from inheriting the descriptor and with it the lock.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    // LOCK_NB returns at once when another holder has the lock; the waiting is done in Obtain.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_hFile = fd;
    m_strFileName = static_cast<const char*>(m_strLockPath);
    return true;
}

void LockedIniFile::Close() {
    if (IsOpen()) {
        Release(true);
    }
}

void LockedIniFile::Abort() {
    if (IsOpen()) {
        Release(false);
    }
}

void LockedIniFile::Release(bool trace) {
    const DWORD t0 = GetTickCount();
    ::flock(m_hFile, LOCK_UN);
    // Named with its class on purpose: a plain Abort would call this class's own version, which
    // leads back into Release.
    CFile::Abort();
    const DWORD t1 = GetTickCount();
    if (m_pThread != nullptr) {
        m_pThread->SetThreadPriority(m_nSavedPriority);
    }
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 gives
    // 32.
    const DWORD held = t1 - m_dwAcquired;
    // Only a new record is reported: holds of 50, 30 and 80 ms trace the first and the third. A
    // release through Abort does not count.
    if (trace && held > s_dwLaengsteSperre) {
        s_dwLaengsteSperre = held;
        TraceMessage(">%s< war %d, %d mSek gesperrt in %s:%d\r\n", static_cast<const char*>(m_strLockPath),
                     int(t0 - m_dwAcquired), int(s_dwLaengsteSperre), static_cast<const char*>(m_strCallerFile),
                     m_nCallerLine);
    }
}
