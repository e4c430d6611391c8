#pragma once
// Deferred window positions: a layout collects the moves of several windows
// and applies them together, in the order given, at the end.

#include "platform/ui/UiTypes.h"

using HDWP = struct HDWP__*;

// nullptr for a negative count.
HDWP BeginDeferWindowPos(int nNumWindows);
// Adds a move (SetWindowPos arguments); the handle to use from now on,
// nullptr (and the collection dropped) for an unknown handle or window.
HDWP DeferWindowPos(HDWP hWinPosInfo, HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy,
                    UINT uFlags);
// Applies the moves and drops the collection; FALSE for an unknown handle.
BOOL EndDeferWindowPos(HDWP hWinPosInfo);
