#pragma once
// Files and memory files behind the archives. Names may come from the system in
// Windows form (backslashes, any letter case); Open resolves them on this file
// system (see ResolveWindowsPath).

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CFileException;

// A path as the system writes it, resolved for this machine: backslashes become
// slashes, and every component that does not exist in the exact case is looked
// up case-insensitively (ASCII letters) in its folder. Components that exist
// nowhere are kept as given (so a new file can be created). When several
// entries match, the first in byte order wins, so the result is stable.
std::string ResolveWindowsPath(const std::string& path);

// Opens `path` (a name for this machine, as ResolveWindowsPath gives it) with
// the open(2) `flags` when it names a regular file once links are followed.
// Anything else is refused at once, without waiting for a FIFO's writer or
// reading a device: a folder with EISDIR, a FIFO, device or socket with
// EINVAL, a dangling link with ENOENT. Returns the descriptor (in blocking
// mode), or -1 with errno set. Every reader of outside files opens through
// it: CFile::Open for reading and the profile functions.
int OpenRegularFile(const std::string& path, int flags);

// An unbuffered file over a POSIX descriptor (the archives do the buffering).
// Every failure raises CFileException with the cause of the C library's errno.
class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        // Opens only a regular file (see OpenRegularFile): a FIFO, device or
        // folder of the name is refused at once, also when it replaced the
        // file after a check of the name. Implied by every open for reading
        // alone (neither modeWrite, modeReadWrite nor modeCreate).
        modeRegularFile = 0x10000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens or raises CFileException.
    CFile(const char* fileName, UINT openFlags);
    // Closes the file, ignoring errors.
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // modeCreate creates the file, emptying an existing one unless
    // modeNoTruncate is given; without modeCreate the file must exist. The share
    // and type flags have no meaning here and are ignored. A file already open
    // is closed first. Returns false (and fills `error` when given) when the
    // file cannot be opened; a folder cannot be opened as a file, and an open
    // for reading alone opens only a regular file (modeRegularFile).
    virtual bool Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
    // Returns the bytes read, fewer than `count` only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    // Returns the new position; a position before the start raises badSeek.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG length);
    // Commits the written data to the disk.
    virtual void Flush();
    virtual void Close();
    // Closes without raising.
    virtual void Abort();

    ULONGLONG SeekToEnd() { return Seek(0, end); }
    void SeekToBegin() { Seek(0, begin); }
    bool IsOpen() const { return m_hFile >= 0; }
    // The name as it was given to Open.
    const std::string& GetFilePath() const { return m_strFileName; }

    // Delete a file, or rename one, raising CFileException on failure. As on the
    // system's platform, Rename does not replace an existing file (a change of
    // letter case alone is allowed).
    static void Remove(const char* fileName);
    static void Rename(const char* oldName, const char* newName);

    // How many files CFile::Open has opened in this process so far: the
    // number of times a reader went back to the file system, for the tests
    // that hold a pass to one opening.
    static long long GetOpenCount();

protected:
    // Raises CFileException for `error` (an errno value) naming this file.
    [[noreturn]] void ThrowErrno(int error) const;
    void CheckOpen() const;

    int m_hFile = -1;
    std::string m_strFileName;
};

// The new version of a file, written under a temporary name in the target's
// folder and put in the target's place whole by Close, so that readers and a
// crash see either the old file or the complete new one, never a mix (settings
// and documents are saved this way).
//
// Open resolves the name like CFile::Open; a symbolic link is followed, so the
// file it points to is replaced (created when missing) and the link stays. The new version starts
// empty (modeCreate and modeNoTruncate have no meaning) and gets the
// permission bits of the file it replaces. Close commits the written bytes to
// the disk and renames the temporary file over the target; when that fails it
// raises CFileException and removes the temporary file. Abort, and the
// destructor of a file not closed, remove the temporary file: the target stays
// as it was.
class CAtomicFile : public CFile {
public:
    CAtomicFile() = default;
    ~CAtomicFile() override;

    // False (with `error` filled when given) when the temporary file cannot be
    // created or the target is a folder; nothing is left behind then.
    bool Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
    void Close() override;
    void Abort() override;

private:
    // Removes the temporary file, if any; the descriptor must be closed.
    void Discard();

    std::string m_strTarget;    // the resolved file that Close replaces
    std::string m_strTempPath;  // the temporary file beside it, while open
};

// The file that CAtomicFile::Open(fileName) replaces: the name resolved like
// ResolveWindowsPath with symbolic links followed, also a link whose file does
// not exist yet. Empty when the links form a loop (Open then fails).
std::string AtomicFileTarget(const char* fileName);

// Removes the temporary files that CAtomicFile writers of `target` (as
// AtomicFileTarget gives it) left behind when their process died before Close
// or Abort: those whose writer process no longer exists. The caller keeps
// other writers of this file from starting meanwhile (the profile functions
// hold their lock).
void RemoveStaleTempFiles(const std::string& target);
// The same for the temporary files of every target in the folder (a name
// resolved like CFile's, "" for the current folder): for a writer that saves
// into a folder where earlier saves were killed.
void RemoveStaleTempFilesIn(const char* folder);

// Makes the `count` bytes at `bytes` the whole content of the file, through
// CAtomicFile. False when that fails; the old file is then untouched and no
// temporary file is left behind.
bool ReplaceFileContents(const char* fileName, const void* bytes, size_t count);

// A file in memory, growing by `growBytes` (0: fixed size over a caller's buffer).
class CMemFile : public CFile {
public:
    explicit CMemFile(UINT growBytes = 1024);
    // Over a caller's buffer, as Attach.
    CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0);
    ~CMemFile() override;

    bool Open(const char*, UINT, CFileException* = nullptr) override { return false; }
    UINT Read(void* buffer, UINT count) override;
    // Grows the file as needed; raises CFileException::diskFull when it cannot
    // grow (growBytes 0).
    void Write(const void* buffer, UINT count) override;
    // Positions past the end are allowed; a later write fills the gap with zeros.
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    ULONGLONG GetLength() const override { return m_nFileSize; }
    void SetLength(ULONGLONG length) override;
    void Flush() override {}
    // Frees an owned buffer; the memory file is empty afterwards.
    void Close() override;
    void Abort() override { Close(); }

    // Takes a caller's buffer, which the memory file never frees. With
    // growBytes 0 the file is the whole buffer and cannot grow; otherwise it
    // starts empty and, when it outgrows the buffer, moves to a buffer of its
    // own (allocated with malloc).
    void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
    // Gives the buffer to the caller (a buffer of the memory file's own is to be
    // released with free); the memory file is empty afterwards.
    BYTE* Detach();

    // The bytes written so far (tests and in-memory round trips).
    std::vector<BYTE> GetBytes() const;

private:
    void GrowTo(size_t size);
    void Reset();

    BYTE* m_lpBuffer = nullptr;
    size_t m_nBufferSize = 0;
    size_t m_nFileSize = 0;
    size_t m_nPosition = 0;
    UINT m_nGrowBytes = 1024;
    bool m_bAutoDelete = true;
};
