#pragma once
// The drag state that all mouse tools share, one copy for the process: the
// mouse tools write it, the element input context and the help-line editor
// read and reset it. Only one view drags at a time (it holds the mouse
// capture), which is what keeps one copy consistent.

#include "geometry/FloatVect.h"
#include "platform/core/String.h"

// What the drag in progress does (g_nAktion). The tools' own states beyond
// these keep their numbers with the tools.
enum WerkzeugAktion : int {
    kAktionKeine = 0,
    kAktionRahmen = 1,            // marquee selection
    kAktionMarkierteZiehen = 2,   // moving blocks that were selected already
    kAktionGewaehlteZiehen = 3,   // moving blocks this click selected
    kAktionGriff = 4,             // dragging a frame handle
    kAktionBerechnungsEnde = 6,   // placing the calculation end point
    kAktionBerechnungsStart = 7,  // placing the calculation start point
    kAktionZweiPunkte = 8,        // two-point input
    kAktionPunkteGummiband = 9,   // point input showing the rubber band
};

// The last mouse position, design coordinates.
extern CFloatVect g_ptAktuell;
// Where the last accepted button press was.
extern CFloatVect g_ptDown;
// The flags (MK_...) of the last accepted press; a released button's bit
// is cleared.
extern int g_nDownFlags;
// The flags of the last mouse move.
extern int g_nMoveFlags;
extern int g_nAktion;
// Handle code of the handle being dragged, with its modifier bits.
extern int g_nGriff;
// The formatted prompt a tool hands to the status bar.
extern CString g_strStatus;

// Everything back to idle: positions (0, 0), flags and states 0, no text.
void ResetWerkzeugZustand();
