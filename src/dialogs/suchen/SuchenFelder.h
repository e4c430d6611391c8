#pragma once
// What the search (197) and block limit (807) dialogs share: the length
// range in millimetres, the enabling of the criterion's controls, and the
// dialog's position kept as "x y" in the profile section "Suchen".

#include "platform/core/Types.h"

class CDataExchange;
class CWnd;

constexpr double kMaxLaengeMm = 9999.0;

// Both length edits, each checked against 0 to 9999 mm right after it is
// exchanged.
void TauscheLaengen(CDataExchange* pDX, double& minimum, double& maximum);

// The criterion's controls: the length edits for a length search, the
// stitch-number edit for a number search, the list for machine functions.
void GibKriteriumFrei(CWnd& dialog, bool laengen, bool nummer, bool liste);

// Places the dialog at the key's position ("100 100" by default), kept
// inside the work area.
void PlatziereAusProfil(CWnd& dialog, const char* key);
// "%d %d" of the window's top-left corner under the key.
void SchreibePosition(CWnd& dialog, const char* key);

// Lengths are kept in 0.1 mm and shown in mm.
double MmAusZehntel(int32_t zehntel);
