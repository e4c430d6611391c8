#pragma once
// The exceptions the class library raises for archives, files and memory.
// They never cross a deliverable's exports: the exports catch them and report
// a status, as the system does.

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Types.h"

class CException : public std::exception {
public:
    const char* what() const noexcept override { return "CException"; }
};

class CMemoryException : public CException {
public:
    const char* what() const noexcept override { return "out of memory"; }
};

class CArchiveException : public CException {
public:
    enum Cause {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
    };
    explicit CArchiveException(Cause cause, std::string fileName = {})
        : m_cause(cause), m_strFileName(std::move(fileName)) {}
    const char* what() const noexcept override;

    Cause m_cause;
    std::string m_strFileName;
};

class CFileException : public CException {
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };
    explicit CFileException(Cause cause = none, int osError = 0, std::string fileName = {})
        : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}
    const char* what() const noexcept override;

    // The cause that matches a C library errno value.
    static Cause CauseFromErrno(int error);

    Cause m_cause;
    int m_lOsError;
    std::string m_strFileName;
};
