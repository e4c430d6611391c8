#pragma once
// The fourteen construction colours shared by all objects and views: even
// entries colour the element being edited, odd entries every other element.
// Indices: 0/1 outer contour and points, 2/3 secondary contours, 4/5 holes,
// 6/7 islands, 8/9 stitch-direction lines, 10/11 division lines, 12/13 cut
// lines.

#include "model/ProgrammHilfen.h"
#include "platform/core/Types.h"

// Stores the colour at index 0 to 13; TRUE when it differs from the old one.
// An index above 13 stores nothing and gives FALSE.
BOOL SetObjektFarbe(COLORREF colour, unsigned index);
// The colour at index 1 to 13; index 0 and every index above 13 give entry 0.
COLORREF GetObjektFarbe(unsigned index);
// Fills the table with the standard colours of the program profile.
void LoadStandardObjektFarben();
// The colours before any are loaded (tests).
void ResetObjektFarben();
