#pragma once
// Accelerator tables: key combinations that become commands before the
// key reaches any window. Tables are resources by module and id; a loaded
// table is a handle.

#include "platform/gdi/Resources.h"
#include "platform/ui/UiTypes.h"

#include <cstddef>

using HACCEL = struct HACCEL__*;

// fVirt flags.
constexpr BYTE FVIRTKEY = 0x01;  // key is a virtual key, else a character
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

namespace ui {
void AddAcceleratorResource(HINSTANCE module, UINT id, const ACCEL* entries, size_t count);
// Drops every accelerator resource and table, for tests.
void ResetAccelerators();
}  // namespace ui

// A table from the module's resource (a null module: the current resource
// module, then the program's own); nullptr when missing.
HACCEL LoadAccelerators(HINSTANCE hInstance, LPCSTR lpTableName);
BOOL DestroyAcceleratorTable(HACCEL hAccel);
// The entries of a live table (all when lpAccelDst is nullptr: the count).
int CopyAcceleratorTable(HACCEL hAccelSrc, ACCEL* lpAccelDst, int cAccelEntries);
// A key press (WM_KEYDOWN, WM_SYSKEYDOWN) or character (WM_CHAR,
// WM_SYSCHAR) that matches an entry, with exactly the entry's Ctrl, Shift
// and Alt down, becomes WM_COMMAND (high word 1, the entry's command) sent
// to hWnd: TRUE then, and the message must not be dispatched.
int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg);
