#pragma once
// What the drawing-line tool, the help-line editor and its commands share
// for the whole program besides the tools' drag state (g_nAktion,
// g_ptAktuell, g_ptDown, which all mouse tools share): the drawing-line
// clipboard and the switch the regular-polygon bar shows. They live on the
// user-interface thread only.

#include "model/WerkzeugZustand.h"

class CObList;

// The drawing-line tool's own states of g_nAktion.
enum ZeichenAktion : int {
    kZeichenKeine = 0,
    kZeichenGummiband = 1,
    kZeichenZiehen = 2,
    kZeichenAusgewaehlt = 3,
    kZeichenPunkt = 4,
    kZeichenNeueLinie = 5,
};

// The drawing-line clipboard; it owns its blocks.
CObList& GetZeichnungsAblage();
// Deletes the clipboard's blocks.
void LeereZeichnungsAblage();

bool GetGleichseitigSchalter();
void SetGleichseitigSchalter(bool on);

// Tests: every value above and the drag state back to their start (the
// clipboard emptied).
void ResetZeichenlinienZustand();
