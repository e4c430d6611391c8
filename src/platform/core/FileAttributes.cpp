/*
 * Implements Windows-style attribute and copy calls over POSIX stat, chmod, open, read and write.
 * Names pass through ResolveWindowsPath before any system call sees them. The read-only attribute
 * has no storage of its own: it is derived from the owner's write bit, so a change of permissions
 * changes it too. The attribute and copy calls report a failure by turning errno into the thread's
 * last error, which has to happen before another library call overwrites errno.
 */
#include "platform/core/FileAttributes.h"

#include "platform/core/File.h"
#include "platform/core/LastError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// Owner, group and others together, octal 0222.
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// Call this directly after the failed system call, since it reads errno itself. The FALSE lets
// BOOL functions return its result; GetFileAttributes ignores it because its own failure value
// differs.
BOOL FailWithErrno() {
    SetLastError(LastErrorFromErrno(errno));
    return FALSE;
}

// Writes all of `count` bytes, going on after short writes.
bool WriteAll(int fd, const char* data, size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, data, count);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A short write moves the window on: if 40000 of 65536 bytes were taken, the next round
        // offers the remaining 25536.
        data += written;
        count -= size_t(written);
    }
    return true;
}

}  // namespace

DWORD GetFileAttributes(LPCSTR lpFileName) {
    if (lpFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    struct stat info {};
    // stat follows links, so the attributes describe the file a link points to.
    if (::stat(ResolveWindowsPath(lpFileName).c_str(), &info) != 0) {
        FailWithErrno();
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = 0;
    if (S_ISDIR(info.st_mode)) {
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    }
    if ((info.st_mode & S_IWUSR) == 0) {
        attributes |= FILE_ATTRIBUTE_READONLY;
    }
    // FILE_ATTRIBUTE_NORMAL stands alone: a file with mode 0644 gives it, one with 0444 gives only
    // FILE_ATTRIBUTE_READONLY.
    return attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
}

BOOL SetFileAttributes(LPCSTR lpFileName, DWORD dwFileAttributes) {
    if (lpFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string path = ResolveWindowsPath(lpFileName);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return FailWithErrno();
    }
    // The other permission bits are carried over, which is why the mode is read first. Setting the
    // attribute turns 0644 into 0444; clearing it turns 0444 into 0644, as only the owner's bit
    // comes back.
    const mode_t mode = (dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0
                            ? mode_t(info.st_mode & ~kWriteBits)
                            : mode_t(info.st_mode | S_IWUSR);
    // st_mode also holds the file type; the mask keeps just the permission, set-id and sticky bits
    // for chmod.
    if (::chmod(path.c_str(), mode & 07777) != 0) {
        return FailWithErrno();
    }
    return TRUE;
}

BOOL CopyFile(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, BOOL bFailIfExists) {
    if (lpExistingFileName == nullptr || lpNewFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string from = ResolveWindowsPath(lpExistingFileName);
    const std::string to = ResolveWindowsPath(lpNewFileName);
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        return FailWithErrno();
    }
    struct stat info {};
    // A folder can be opened with O_RDONLY, so it has to be refused here, before the target is
    // touched.
    if (::fstat(source, &info) != 0 || S_ISDIR(info.st_mode)) {
        // A successful fstat leaves no useful errno, hence the explicit EISDIR. If fstat failed,
        // info is still zeroed, S_ISDIR is false and errno is taken. It is saved before close can
        // change it.
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(source);
        SetLastError(LastErrorFromErrno(error));
        return FALSE;
    }
    // The attribute, not the permissions of whoever runs us, protects a
    // read-only target.
    struct stat existing {};
    if (::stat(to.c_str(), &existing) == 0) {
        // This must be settled before the open below, whose O_TRUNC would already empty the
        // target. An existing read-only target with bFailIfExists set reports ERROR_FILE_EXISTS,
        // as that test comes first.
        const DWORD refusal = bFailIfExists                       ? ERROR_FILE_EXISTS
                              : (existing.st_mode & S_IWUSR) == 0 ? ERROR_ACCESS_DENIED
                                                                  : ERROR_SUCCESS;
        if (refusal != ERROR_SUCCESS) {
            ::close(source);
            SetLastError(refusal);
            return FALSE;
        }
    }
    // O_EXCL covers a target that appears after the stat above: open then fails with EEXIST, which
    // maps to the same ERROR_FILE_EXISTS.
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (bFailIfExists ? O_EXCL : 0);
    // A newly created target is open to its owner alone while the bytes are copied; the source's
    // mode follows at the end.
    const int target = ::open(to.c_str(), flags, S_IRUSR | S_IWUSR);
    if (target < 0) {
        const int error = errno;
        ::close(source);
        SetLastError(LastErrorFromErrno(error));
        return FALSE;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        if (!WriteAll(target, buffer, size_t(got))) {
            ok = false;
            break;
        }
    }
    const int error = errno;
    // Permissions come last and go through the descriptor, which stays usable even when the new
    // mode takes write permission away.
    ok = ok && ::fchmod(target, info.st_mode & 07777) == 0;
    ::close(source);
    // Closing the target can report a write error that was delayed until now, so its result counts
    // towards success.
    if (::close(target) != 0) {
        ok = false;
    }
    if (!ok) {
        SetLastError(LastErrorFromErrno(error != 0 ? error : EIO));
        return FALSE;
    }
    return TRUE;
}

BOOL IsRegularFile(LPCSTR lpFileName) {
    if (lpFileName == nullptr || *lpFileName == '\0') {
        return FALSE;
    }
    const std::string path = ResolveWindowsPath(lpFileName);
    struct stat info;
    // Looking at the type through stat never opens the file, so a FIFO cannot block here. info is
    // read only after stat succeeded.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? TRUE : FALSE;
}
