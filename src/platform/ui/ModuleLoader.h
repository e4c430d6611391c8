#pragma once
// Libraries loaded at run time (LoadLibrary, GetProcAddress, FreeLibrary) on
// dlopen. A bare name ("TWAIN_32.DLL") is looked up, in any letter case, in
// the folders added with AddModuleSearchFolder and then in the program's
// own folder; never in the current folder, so that no file lying where
// the user works is loaded. A name with a slash is opened as it is.
//
// Linux libraries have no export ordinals: a library of ours that offers
// functions by ordinal lists them in an exported table named
// "QuilletOrdinalExports" (ordinal and symbol name, ended by ordinal 0),
// which GetProcAddress with MAKEINTRESOURCE(ordinal) reads.

#include "platform/gdi/Resources.h"

#include <cstdint>
#include <string>

using FARPROC = void (*)();

struct ModuleOrdinalExport {
    uint16_t ordinal;  // 0 ends the table
    const char* name;
};

// nullptr when the library is not found or cannot be loaded.
HMODULE LoadLibrary(LPCSTR lpLibFileName);
// An export by name, or by ordinal (a pointer value below 0x10000); nullptr
// when missing or for a handle LoadLibrary did not give.
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
// FALSE for a handle LoadLibrary did not give (or gave and took back).
BOOL FreeLibrary(HMODULE hModule);

namespace ui {
void AddModuleSearchFolder(const std::string& folder);
void ResetModuleSearchFolders();
}  // namespace ui
