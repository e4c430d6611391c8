#pragma once
// The three functions the program exports by name for other programs of the
// system; nothing inside the program calls them.

#include "platform/core/String.h"

#define QUILLET_PROGRAM_EXPORT __attribute__((visibility("default")))

// Drive 0: `out` becomes the profile's "Pelmark"/"TempPath" (default
// "C:\Vuqstart\TEMP"); TRUE when it is longer than one character. A drive
// above 0 names the data-path file on a drive letter, which no folder of
// this system is: FALSE, `out` unchanged (as for a missing file).
QUILLET_PROGRAM_EXPORT int GetDrivePfad(CString& out, int drive);
// FALSE; nothing changes.
QUILLET_PROGRAM_EXPORT int GetMusterPfad(CString& out, unsigned short number, CString* extra);
// FALSE; nothing changes.
QUILLET_PROGRAM_EXPORT int CreateTempDir(CString& out);
