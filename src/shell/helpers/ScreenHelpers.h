#pragma once
// Display helpers of the program: keeping windows on the screens and a text
// colour that stays readable over any colour.

#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CWnd;

// Where a window of the size may stand at (x, y) so that it lies wholly in
// the area: raised to its left and top, then lowered so that the right and
// bottom edges stay inside. A window larger than the area ends at its
// right or bottom edge, as the order of the two steps gives.
CPoint ClampIntoArea(const CSize& size, int x, int y, const CRect& area);

// A stored coordinate limited to what any screen can hold, so that adding
// the window's size to it cannot overflow.
int BegrenzteKoordinate(long long wert);
// The union of all monitor rectangles.
CRect GetScreensUnion();

// Moves the window to (x, y) on top of the z-order, keeping its size; with
// `clamp` first corrected into the union of the monitors.
BOOL MoveWindowOnScreen(CWnd* wnd, int x, int y, bool clamp);

// White over dark colours (30 red + 59 green + 11 blue below 11001),
// black otherwise.
COLORREF GetContrastColor(COLORREF colour);
