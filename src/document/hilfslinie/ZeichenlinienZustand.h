#pragma once
// What the drawing-line tool, the help-line editor and its commands share
// for the whole program: the tool's state, its current mouse point and the
// point where the button went down, the drawing-line clipboard and the
// switch the regular-polygon bar shows. They live on the user-interface
// thread only.

#include "geometry/FloatVect.h"

class CObList;

// States of the drawing-line tool.
enum ZeichenAktion : int {
    kAktionKeine = 0,
    kAktionGummiband = 1,
    kAktionZiehen = 2,
    kAktionAusgewaehlt = 3,
    kAktionPunkt = 4,
    kAktionNeueLinie = 5,
};

extern int g_nAktion;
extern CFloatVect g_ptAktuell;  // the tool's current mouse point (design units)
extern CFloatVect g_ptDown;     // where the left button went down

// The drawing-line clipboard; it owns its blocks.
CObList& GetZeichnungsAblage();
// Deletes the clipboard's blocks.
void LeereZeichnungsAblage();

bool GetGleichseitigSchalter();
void SetGleichseitigSchalter(bool on);

// Tests: every value above back to its start (the clipboard emptied).
void ResetZeichenlinienZustand();
