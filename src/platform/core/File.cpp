#include "platform/core/File.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <string_view>

#include "platform/core/Exceptions.h"

namespace {

// Every file CFile::Open opened in this process (see CFile::GetOpenCount).
std::atomic<long long> g_openCount{0};

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldAscii(x) == FoldAscii(y);
           });
}

bool EntryExists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// The entry of `folder` whose name equals `name` up to ASCII letter case, or an
// empty string. Several matches (possible on this file system) give the first
// in byte order, so that the choice does not depend on the directory order.
std::string FindIgnoringCase(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return {};
    }
    std::string best;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view entryName = entry->d_name;
        if (EqualsIgnoringAsciiCase(entryName, name) && (best.empty() || entryName < best)) {
            best = entryName;
        }
    }
    ::closedir(dir);
    return best;
}

std::string WithSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Link chains longer than this are taken for a loop, as the kernel does.
constexpr int kMaxLinkHops = 40;

// The file a save replaces: symbolic links are followed, also one whose file
// does not exist yet, so that the link stays and the file it points to gets
// the new content (or is created). Empty for a loop of links.
std::string ReplacedTarget(const std::string& resolved) {
    namespace fs = std::filesystem;
    fs::path path = resolved;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(path, error)) {
            return path.string();
        }
        const fs::path next = fs::read_symlink(path, error);
        if (error) {
            return path.string();
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return {};
}

// The name of a temporary file of `target`: hidden, with the writer's
// process id and a counter, so that no two writers share one.
std::string TempFileName(const std::string& targetName, long pid, unsigned counter) {
    std::string name(1, '.');
    name.append(targetName)
        .append(".tmp")
        .append(std::to_string(pid))
        .append("_")
        .append(std::to_string(counter));
    return name;
}

// The process id of "<pid>_<counter>", or -1 when `rest` is not of that form.
long TempFileWriterOfSuffix(std::string_view rest) {
    const size_t underscore = rest.find('_');
    const auto allDigits = [](std::string_view digits) {
        return !digits.empty() && digits.size() <= 9 &&
               std::all_of(digits.begin(), digits.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (underscore == std::string_view::npos || !allDigits(rest.substr(0, underscore)) ||
        !allDigits(rest.substr(underscore + 1))) {
        return -1;
    }
    return std::stol(std::string(rest.substr(0, underscore)));
}

constexpr std::string_view kTempInfix = ".tmp";

// The process id in a temporary file name of `targetName`, or -1 when `name`
// is not one.
long TempFileWriter(std::string_view name, std::string_view targetName) {
    if (name.size() < 1 + targetName.size() + kTempInfix.size() || name[0] != '.' ||
        name.substr(1, targetName.size()) != targetName ||
        name.substr(1 + targetName.size(), kTempInfix.size()) != kTempInfix) {
        return -1;
    }
    return TempFileWriterOfSuffix(name.substr(1 + targetName.size() + kTempInfix.size()));
}

// The process id in a temporary file name of any target, or -1.
long AnyTempFileWriter(std::string_view name) {
    const size_t infix = name.rfind(kTempInfix);
    if (name.size() < 2 || name[0] != '.' || infix == std::string_view::npos || infix < 2) {
        return -1;
    }
    return TempFileWriterOfSuffix(name.substr(infix + kTempInfix.size()));
}

// Removes the regular files of `folder` whose name `writerOf` gives a
// process id of a process that no longer exists.
template <typename WriterOf>
void RemoveStaleTempFilesOf(const std::filesystem::path& folder, WriterOf writerOf) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const long pid = writerOf(std::string_view(entry->d_name));
        // Only a writer that no longer exists; EPERM means it lives under
        // another user.
        if (pid > 0 && pid != ::getpid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH) {
            stale.push_back((folder / entry->d_name).string());
        }
    }
    ::closedir(dir);
    for (const std::string& name : stale) {
        struct stat info;
        if (::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            ::unlink(name.c_str());
        }
    }
}

// Creates a new, empty file beside `target` under a name no other writer
// uses (hidden, with the process id and a counter). Returns the descriptor
// and fills `tempPath`, or -1 with errno set.
int CreateTempBeside(const std::string& target, int accessFlags, std::string& tempPath) {
    static std::atomic<unsigned> s_counter{0};
    const std::filesystem::path path(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath =
            (path.parent_path() / TempFileName(path.filename().string(), ::getpid(), s_counter++))
                .string();
        // 0666 lets the umask decide, as for any new file.
        const int fd = ::open(tempPath.c_str(), accessFlags | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Makes the rename to `file` durable by syncing its folder; a failure here
// leaves the new file in place all the same, so it is not reported.
void SyncFolder(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::string ResolveWindowsPath(const std::string& path) {
    const std::string slashed = WithSlashes(path);
    if (slashed.empty() || EntryExists(slashed)) {
        return slashed;
    }
    std::string result;  // the components resolved so far, each followed by '/'
    bool prefixExists = true;
    size_t pos = 0;
    for (;;) {
        const size_t slash = slashed.find('/', pos);
        std::string component =
            slashed.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        // Once a folder is missing nothing below it can exist: keep the rest as given.
        if (prefixExists && !component.empty() && component != "." && component != ".." &&
            !EntryExists(result + component)) {
            std::string match = FindIgnoringCase(result, component);
            if (match.empty()) {
                prefixExists = false;
            } else {
                component = std::move(match);
            }
        }
        result += component;
        if (slash == std::string::npos) {
            break;
        }
        result += '/';
        pos = slash + 1;
    }
    return result;
}

int OpenRegularFile(const std::string& path, int flags) {
    // Opening a FIFO waits for its other end; without blocking it returns at
    // once, and what was opened is checked on the descriptor, so that nothing
    // swapped in after a check of the name gets through.
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return -1;
    }
    struct stat info;
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (S_ISDIR(info.st_mode)) {
        error = EISDIR;
    } else if (!S_ISREG(info.st_mode)) {
        error = EINVAL;
    } else if (!(flags & O_NONBLOCK) && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// ---------------------------------------------------------------------------
// CFile

CFile::CFile(const char* fileName, UINT openFlags) {
    CFileException error;
    if (!Open(fileName, openFlags, &error)) {
        throw error;
    }
}

CFile::~CFile() {
    CFile::Abort();
}

bool CFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
    CFile::Abort();
    m_strFileName = fileName != nullptr ? fileName : "";

    int flags = O_CLOEXEC;
    switch (openFlags & (modeWrite | modeReadWrite)) {
        case modeWrite:
            flags |= O_WRONLY;
            break;
        case modeReadWrite:
            flags |= O_RDWR;
            break;
        default:
            flags |= O_RDONLY;
            break;
    }
    if (openFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate)) {
            flags |= O_TRUNC;
        }
    }
    // Whatever is only read comes from outside: a FIFO or device under its
    // name would block or never end.
    const bool nurLesen = (openFlags & (modeWrite | modeReadWrite | modeCreate)) == 0;
    const bool nurRegulaer = nurLesen || (openFlags & modeRegularFile) != 0;

    const std::string path = ResolveWindowsPath(m_strFileName);
    int fd = -1;
    int osError = 0;
    if (nurRegulaer) {
        fd = OpenRegularFile(path, flags);
        osError = fd < 0 ? errno : 0;
    } else {
        do {
            fd = ::open(path.c_str(), flags, 0666);
        } while (fd < 0 && errno == EINTR);
        osError = fd < 0 ? errno : 0;
        struct stat info;
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
            osError = EISDIR;
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        if (error != nullptr) {
            *error =
                CFileException(CFileException::CauseFromErrno(osError), osError, m_strFileName);
        }
        return false;
    }
    m_hFile = fd;
    g_openCount.fetch_add(1, std::memory_order_relaxed);
    return true;
}

long long CFile::GetOpenCount() {
    return g_openCount.load(std::memory_order_relaxed);
}

void CFile::ThrowErrno(int error) const {
    throw CFileException(CFileException::CauseFromErrno(error), error, m_strFileName);
}

void CFile::CheckOpen() const {
    if (!IsOpen()) {
        throw CFileException(CFileException::invalidFile, EBADF, m_strFileName);
    }
}

UINT CFile::Read(void* buffer, UINT count) {
    CheckOpen();
    auto* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_hFile, out + done, count - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno(errno);
        }
        if (n == 0) {
            break;
        }
        done += UINT(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count) {
    CheckOpen();
    const auto* in = static_cast<const BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_hFile, in + done, count - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno(errno);
        }
        if (n == 0) {
            ThrowErrno(ENOSPC);
        }
        done += UINT(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    CheckOpen();
    int whence;
    switch (from) {
        case begin:
            whence = SEEK_SET;
            break;
        case current:
            whence = SEEK_CUR;
            break;
        case end:
            whence = SEEK_END;
            break;
        default:
            throw CFileException(CFileException::badSeek, EINVAL, m_strFileName);
    }
    const off_t pos = ::lseek(m_hFile, off_t(offset), whence);
    if (pos < 0) {
        if (errno == EINVAL) {
            throw CFileException(CFileException::badSeek, EINVAL, m_strFileName);
        }
        ThrowErrno(errno);
    }
    return ULONGLONG(pos);
}

ULONGLONG CFile::GetPosition() const {
    CheckOpen();
    const off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
    if (pos < 0) {
        ThrowErrno(errno);
    }
    return ULONGLONG(pos);
}

ULONGLONG CFile::GetLength() const {
    CheckOpen();
    struct stat info;
    if (::fstat(m_hFile, &info) != 0) {
        ThrowErrno(errno);
    }
    return ULONGLONG(info.st_size);
}

void CFile::SetLength(ULONGLONG length) {
    CheckOpen();
    int result;
    do {
        result = ::ftruncate(m_hFile, off_t(length));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ThrowErrno(errno);
    }
}

void CFile::Flush() {
    if (!IsOpen()) {
        return;
    }
    // Descriptors that cannot be synchronised (pipes, some special files) have
    // nothing to commit.
    if (::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS) {
        ThrowErrno(errno);
    }
}

void CFile::Close() {
    if (!IsOpen()) {
        return;
    }
    const int fd = m_hFile;
    m_hFile = -1;
    // After EINTR the descriptor is released all the same on Linux.
    if (::close(fd) != 0 && errno != EINTR) {
        ThrowErrno(errno);
    }
}

void CFile::Abort() {
    if (IsOpen()) {
        ::close(m_hFile);
        m_hFile = -1;
    }
}

void CFile::Remove(const char* fileName) {
    const std::string path = ResolveWindowsPath(fileName);
    if (::unlink(path.c_str()) != 0) {
        const int error = errno;
        throw CFileException(CFileException::CauseFromErrno(error), error, fileName);
    }
}

void CFile::Rename(const char* oldName, const char* newName) {
    const std::string from = ResolveWindowsPath(oldName);
    std::string to = ResolveWindowsPath(newName);
    struct stat fromInfo;
    struct stat toInfo;
    if (::lstat(to.c_str(), &toInfo) == 0) {
        const std::string newSlashed = WithSlashes(newName);
        const std::string newLast = newSlashed.substr(newSlashed.rfind('/') + 1);
        const std::string fromLast = from.substr(from.rfind('/') + 1);
        const bool sameEntry =
            ::lstat(from.c_str(), &fromInfo) == 0 && fromInfo.st_dev == toInfo.st_dev &&
            fromInfo.st_ino == toInfo.st_ino && EqualsIgnoringAsciiCase(fromLast, newLast);
        if (!sameEntry) {
            throw CFileException(CFileException::accessDenied, EEXIST, newName);
        }
        // Only the letter case changes: the new name is taken as given.
        to = to.substr(0, to.rfind('/') + 1) + newLast;
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        throw CFileException(CFileException::CauseFromErrno(error), error, oldName);
    }
}

// ---------------------------------------------------------------------------
// CAtomicFile

CAtomicFile::~CAtomicFile() {
    CAtomicFile::Abort();
}

bool CAtomicFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
    CAtomicFile::Abort();
    m_strFileName = fileName != nullptr ? fileName : "";
    const auto fail = [&](int osError) {
        if (error != nullptr) {
            *error =
                CFileException(CFileException::CauseFromErrno(osError), osError, m_strFileName);
        }
        m_strTarget.clear();
        return false;
    };

    m_strTarget = AtomicFileTarget(m_strFileName.c_str());
    if (m_strTarget.empty()) {
        return fail(ELOOP);
    }
    struct stat existing;
    const bool exists = ::stat(m_strTarget.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        return fail(EISDIR);
    }
    const int accessFlags = (openFlags & modeReadWrite) ? O_RDWR : O_WRONLY;
    const int fd = CreateTempBeside(m_strTarget, accessFlags, m_strTempPath);
    if (fd < 0) {
        const int osError = errno;
        m_strTempPath.clear();
        return fail(osError);
    }
    m_hFile = fd;
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        const int osError = errno;
        CAtomicFile::Abort();
        return fail(osError);
    }
    return true;
}

void CAtomicFile::Close() {
    if (!IsOpen()) {
        return;
    }
    int osError = 0;
    if (::fsync(m_hFile) != 0) {
        osError = errno;
    }
    const int fd = m_hFile;
    m_hFile = -1;
    if (::close(fd) != 0 && errno != EINTR && osError == 0) {
        osError = errno;
    }
    if (osError == 0 && ::rename(m_strTempPath.c_str(), m_strTarget.c_str()) != 0) {
        osError = errno;
    }
    if (osError != 0) {
        Discard();
        ThrowErrno(osError);
    }
    m_strTempPath.clear();
    SyncFolder(m_strTarget);
}

void CAtomicFile::Abort() {
    CFile::Abort();
    Discard();
}

void CAtomicFile::Discard() {
    if (!m_strTempPath.empty()) {
        ::unlink(m_strTempPath.c_str());
        m_strTempPath.clear();
    }
}

std::string AtomicFileTarget(const char* fileName) {
    return ReplacedTarget(ResolveWindowsPath(fileName != nullptr ? fileName : ""));
}

void RemoveStaleTempFiles(const std::string& target) {
    const std::filesystem::path path(target);
    const std::string targetName = path.filename().string();
    RemoveStaleTempFilesOf(path.parent_path(), [&](std::string_view name) {
        return TempFileWriter(name, targetName);
    });
}

void RemoveStaleTempFilesIn(const char* folder) {
    if (folder == nullptr) {
        return;
    }
    RemoveStaleTempFilesOf(std::filesystem::path(ResolveWindowsPath(folder)), AnyTempFileWriter);
}

bool ReplaceFileContents(const char* fileName, const void* bytes, size_t count) {
    try {
        CAtomicFile file;
        if (!file.Open(fileName, CFile::modeCreate | CFile::modeWrite)) {
            return false;
        }
        // CFile counts in 32 bits; larger contents go in pieces.
        constexpr size_t kPiece = std::numeric_limits<UINT>::max();
        const auto* next = static_cast<const BYTE*>(bytes);
        for (size_t left = count; left > 0;) {
            const size_t piece = std::min(left, kPiece);
            file.Write(next, UINT(piece));
            next += piece;
            left -= piece;
        }
        file.Close();
        return true;
    } catch (const CFileException&) {
        return false;
    }
}
