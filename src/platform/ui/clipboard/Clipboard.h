#pragma once
// The clipboard over Qt's: a window opens it, empties it, puts global
// memory blocks under formats and closes it, which hands the text to the
// system clipboard. Reading answers the blocks this process put there while
// the system clipboard still holds its text, otherwise blocks made from the
// system clipboard's text: CF_UNICODETEXT (UTF-16, NUL-terminated), CF_TEXT
// (bytes of the current code page, NUL-terminated) and CF_LOCALE (the
// locale whose default code page is the current one). User-interface
// thread only.

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/UiTypes.h"

#include <cstddef>

using HGLOBAL = HANDLE;
using LCID = DWORD;

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_UNICODETEXT = 13;
constexpr UINT CF_LOCALE = 16;

// Global memory: a block of bytes that stays where it is (every block is
// "movable" and locks to the same address).
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// nullptr for a size above the limit the layer accepts (256 MB).
HGLOBAL GlobalAlloc(UINT uFlags, size_t dwBytes);
// The block's bytes, nullptr for a handle that is not a live block.
LPVOID GlobalLock(HGLOBAL hMem);
BOOL GlobalUnlock(HGLOBAL hMem);
size_t GlobalSize(HGLOBAL hMem);
// nullptr on success, the handle when it was not a live block.
HGLOBAL GlobalFree(HGLOBAL hMem);

// FALSE while another window has it open.
BOOL OpenClipboard(HWND hWndNewOwner);
// FALSE when it was not open.
BOOL CloseClipboard();
// Drops every format; FALSE unless this process has it open.
BOOL EmptyClipboard();
// The clipboard owns the block from now on (it frees it when emptied).
// nullptr, and the block stays the caller's, unless it is open.
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem);
// The clipboard's block (do not free it), nullptr when the format is not
// there or the clipboard is not open.
HANDLE GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT format);

// Locale information the clipboard readers ask for: the default ANSI code
// page of a locale as decimal text. The characters written with the NUL,
// 0 for an unknown locale or type or a buffer too small.
constexpr UINT LOCALE_IDEFAULTANSICODEPAGE = 0x00001004;
int GetLocaleInfoA(LCID locale, UINT lcType, LPSTR lpLCData, int cchData);
