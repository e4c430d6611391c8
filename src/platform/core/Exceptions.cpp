#include "platform/core/Exceptions.h"

#include <cerrno>

const char* CArchiveException::what() const noexcept {
    switch (m_cause) {
        case none:
            return "no archive error";
        case genericException:
            return "archive error";
        case readOnly:
            return "write to an archive opened for loading";
        case endOfFile:
            return "unexpected end of archive";
        case writeOnly:
            return "read from an archive opened for storing";
        case badIndex:
            return "invalid object or class index in archive";
        case badClass:
            return "unknown or unexpected class in archive";
        case badSchema:
            return "unsupported class version in archive";
    }
    return "archive error";
}

const char* CFileException::what() const noexcept {
    switch (m_cause) {
        case none:
            return "no file error";
        case genericException:
            return "file error";
        case fileNotFound:
            return "file not found";
        case badPath:
            return "invalid path";
        case tooManyOpenFiles:
            return "too many open files";
        case accessDenied:
            return "access denied";
        case invalidFile:
            return "invalid file";
        case removeCurrentDir:
            return "cannot remove the current folder";
        case directoryFull:
            return "folder full";
        case badSeek:
            return "invalid file position";
        case hardIO:
            return "hardware input/output error";
        case sharingViolation:
            return "sharing violation";
        case lockViolation:
            return "lock violation";
        case diskFull:
            return "disk full";
        case endOfFile:
            return "unexpected end of file";
    }
    return "file error";
}

CFileException::Cause CFileException::CauseFromErrno(int error) {
    switch (error) {
        case 0:
            return none;
        case ENOENT:
            return fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return badPath;
        case EMFILE:
        case ENFILE:
            return tooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case EEXIST:
        case ETXTBSY:
            return accessDenied;
        case EBADF:
            return invalidFile;
        case ESPIPE:
            return badSeek;
        case EIO:
            return hardIO;
        case EBUSY:
            return sharingViolation;
        case ENOLCK:
        case EDEADLK:
            return lockViolation;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return diskFull;
        default:
            return genericException;
    }
}
