#pragma once
// The calling thread's last error code, as the system's code reads it after a
// platform call failed, and the text of each code the platform sets.

#include "platform/core/Types.h"

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_INVALID_DATA = 13;
constexpr DWORD ERROR_WRITE_FAULT = 29;
constexpr DWORD ERROR_READ_FAULT = 30;
constexpr DWORD ERROR_FILE_EXISTS = 80;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;

DWORD GetLastError();
void SetLastError(DWORD dwErrCode);

// The code for a C library errno value (0 stays ERROR_SUCCESS; unknown
// values become ERROR_ACCESS_DENIED, the commonest cause of a refused file).
DWORD LastErrorFromErrno(int error);

constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;

// The system's text of an error code (FORMAT_MESSAGE_FROM_SYSTEM; other
// sources are not offered): the characters written without the NUL, 0 for
// an unknown code, another source or a buffer too small (then the last error
// is ERROR_INSUFFICIENT_BUFFER). Language and arguments are ignored.
DWORD FormatMessage(DWORD dwFlags, const void* lpSource, DWORD dwMessageId, DWORD dwLanguageId,
                    LPSTR lpBuffer, DWORD nSize, void* Arguments);
