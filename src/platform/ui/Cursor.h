#pragma once
// The mouse cursor: the system's cursors by IDC_ id, resource cursors with
// their hot spots (LoadCursor, Resources.h), the cursor the pointer shows now,
// and the wait cursor, which nests.

#include "platform/gdi/Resources.h"
#include "platform/ui/UiTypes.h"

class QCursor;

inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCE(32515);
inline const LPCSTR IDC_UPARROW = MAKEINTRESOURCE(32516);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCE(32645);
inline const LPCSTR IDC_SIZEALL = MAKEINTRESOURCE(32646);
inline const LPCSTR IDC_NO = MAKEINTRESOURCE(32648);
inline const LPCSTR IDC_HAND = MAKEINTRESOURCE(32649);
inline const LPCSTR IDC_APPSTARTING = MAKEINTRESOURCE(32650);
inline const LPCSTR IDC_HELP = MAKEINTRESOURCE(32651);

// Shows the cursor over the window the pointer is in; the previous one.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
// Hides (negative count) or shows the cursor; the new count.
int ShowCursor(BOOL bShow);

namespace ui {
// +1 opens a wait cursor, -1 closes one, 0 shows it again if open.
void ChangeWaitCursor(int delta);
int WaitCursorCount();
// What DefWindowProc shows for a hit-test code: the class cursor in the
// client area, sizing arrows on the edges.
HCURSOR CursorForHitTest(int hitTest, HCURSOR classCursor);
QCursor ToQCursor(HCURSOR hCursor);
// Tells the layer which widget the pointer is over, for SetCursor.
void SetCursorWindow(HWND hWnd);
void ResetCursors();
}  // namespace ui
