#pragma once
// Copying files and their read-only attribute, as the system's picture code
// uses them on temporary copies. Names are resolved like CFile's (see
// ResolveWindowsPath); failures return 0 and set the last error.

#include "platform/core/Types.h"

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

// FILE_ATTRIBUTE_READONLY when the owner may not write, FILE_ATTRIBUTE_DIRECTORY
// for a folder, FILE_ATTRIBUTE_NORMAL when neither holds;
// INVALID_FILE_ATTRIBUTES for a name that does not exist.
DWORD GetFileAttributes(LPCSTR lpFileName);
// Only the read-only attribute has a meaning here: set, it takes every write
// permission away; cleared, it gives the owner write permission back.
BOOL SetFileAttributes(LPCSTR lpFileName, DWORD dwFileAttributes);
// Copies the bytes and the permissions (the read-only attribute with them).
// With bFailIfExists an existing target fails with ERROR_FILE_EXISTS; a
// read-only target is not replaced (ERROR_ACCESS_DENIED).
BOOL CopyFile(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, BOOL bFailIfExists);
// Whether the name (resolved like CFile's) is a regular file after its links:
// never a folder, a device, a pipe or a socket, whose opening could block or
// read without end. Readers of names that come from documents test this first.
BOOL IsRegularFile(LPCSTR lpFileName);
