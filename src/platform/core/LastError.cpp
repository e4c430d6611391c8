/*
 * Keeps one error code per thread and translates errno values and codes into the forms callers
 * expect. A failing platform function passes errno through LastErrorFromErrno to SetLastError; the
 * caller then fetches the code and may ask FormatMessage for its text. The code stays until the
 * next SetLastError, so it means something only after a call that reported failure.
 */
#include "platform/core/LastError.h"

#include <cerrno>
#include <cstring>

namespace {

// Being thread_local, it starts as ERROR_SUCCESS in each thread, and a failure in one thread
// cannot overwrite the code another is about to read.
thread_local DWORD t_lastError = ERROR_SUCCESS;

struct ErrorText {
    DWORD code;
    const char* text;
};

// The texts end in a line break, as the system's own do.
constexpr ErrorText kErrorTexts[] = {
    {ERROR_SUCCESS, "The operation completed successfully.\r\n"},
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified.\r\n"},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified.\r\n"},
    {ERROR_ACCESS_DENIED, "Access is denied.\r\n"},
    {ERROR_INVALID_HANDLE, "The handle is invalid.\r\n"},
    {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory resources are available to process this command.\r\n"},
    {ERROR_INVALID_DATA, "The data is invalid.\r\n"},
    {ERROR_WRITE_FAULT, "The system cannot write to the specified device.\r\n"},
    {ERROR_READ_FAULT, "The system cannot read from the specified device.\r\n"},
    {ERROR_FILE_EXISTS, "The file exists.\r\n"},
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect.\r\n"},
    {ERROR_DISK_FULL, "There is not enough space on the disk.\r\n"},
    {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small.\r\n"},
};

}  // namespace

DWORD GetLastError() {
    return t_lastError;
}

void SetLastError(DWORD dwErrCode) {
    t_lastError = dwErrCode;
}

// Several errno values share the default: EACCES and the EISDIR that CopyFile reports for a folder
// both come out as ERROR_ACCESS_DENIED.
DWORD LastErrorFromErrno(int error) {
    switch (error) {
        case 0:
            return ERROR_SUCCESS;
        case ENOENT:
            return ERROR_FILE_NOT_FOUND;
        case ENOTDIR:
            return ERROR_PATH_NOT_FOUND;
        case ENOMEM:
            return ERROR_NOT_ENOUGH_MEMORY;
        case EEXIST:
            return ERROR_FILE_EXISTS;
        case ENOSPC:
            return ERROR_DISK_FULL;
        case EIO:
            return ERROR_READ_FAULT;
        case EINVAL:
            return ERROR_INVALID_PARAMETER;
        default:
            return ERROR_ACCESS_DENIED;
    }
}

DWORD FormatMessage(DWORD dwFlags, const void* /*lpSource*/, DWORD dwMessageId,
                    DWORD /*dwLanguageId*/, LPSTR lpBuffer, DWORD nSize, void* /*Arguments*/) {
    if ((dwFlags & FORMAT_MESSAGE_FROM_SYSTEM) == 0 || lpBuffer == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.code != dwMessageId) {
            continue;
        }
        const size_t length = std::strlen(entry.text);
        // The NUL needs room too, though the returned length leaves it out. "Access is denied."
        // with its line break has 19 characters: nSize 20 succeeds and returns 19, nSize 19 fails
        // with nothing written to the buffer.
        if (length + 1 > nSize) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        std::memcpy(lpBuffer, entry.text, length + 1);
        return DWORD(length);
    }
    // Reached when no table entry has the code. A successful lookup returns earlier and leaves the
    // last error as it was.
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}
