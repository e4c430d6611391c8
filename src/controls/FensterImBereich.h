#pragma once
// Placing a dialog at a stored position so that it stays reachable: the
// position comes from the profile (outside input) and only ever moves the
// window onto the area it must lie in.

#include "platform/core/Rect.h"
#include "shell/helpers/ScreenHelpers.h"

class CWnd;

// Moves the window's top-left corner to (x, y), keeping its size, then
// right or down when it sticks out left or above the area, then left or up
// when it sticks out right or below (so a window larger than the area ends
// at its right and bottom edges).
void PlatziereImBereich(CWnd& fenster, int x, int y, const CRect& bereich);

// The work area of the primary screen (without its panels).
CRect Arbeitsbereich();
// The desktop window's rectangle: the primary screen.
CRect Desktopbereich();

// "x y" as two decimal integers; a missing or unreadable number is 0.
CPoint LiesPositionsText(const char* text);

// The window's top-left screen corner as "PositionX" and "PositionY" of the
// profile section, and read back from there (0, 0 when missing).
void SchreibeFensterPosition(CWnd& fenster, const char* sektion);
CPoint LiesFensterPosition(const char* sektion);
