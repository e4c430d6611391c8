#pragma once
// The display settings the design views start with and give back when
// they close, and how each is stored in section "Einstellungen" of the
// program profile. The stored numbers are the ones older installations
// wrote, so the views' bit words are translated both ways here.

#include <string>

#include "platform/core/Types.h"
#include "views/edit/EditView.h"

// Edit modes (the view's tools, EditWerkzeug) and text colour modes are
// kept as their command ids.
enum TextFarbModus : int {
    kTextGefuellt = 32924,
    kTextAlsKoordinaten = 32925,
    kTextAlsStiche = 32926,
};

struct AnzeigeEinstellungen {
    int nModus = kWerkzeugText;
    DWORD dwKoordinatenfarbe = 0x1100;
    int nStichfarbe = 1;
    DWORD dwSonderfunktionen = 0;
    int nTextfarbe = kTextAlsStiche;
    int nKurven = 0;
    int nKoordinatenpunkte = 0;
    bool bEinstichpunkte = false;
    bool bBilder = false;
    bool bFadenkreuz = true;
    bool bStartEnd = false;
    // Milliseconds between the views' redraws of a running calculation.
    int nUpdateSpeed = 1000;
};

// ---- stored number <-> setting; each pair round-trips the stored values
// the settings can hold.
int ModusAusProfil(int stored);
// A mode outside the four (the drawing tool, say) is stored as text mode,
// which is what reading any unknown number gives back.
int ModusInsProfil(int modus);
DWORD KoordinatenfarbeAusProfil(int stored);
int KoordinatenfarbeInsProfil(DWORD word);
int StichfarbeAusProfil(int stored);
int StichfarbeInsProfil(int scheme);
int TextfarbeAusProfil(int stored);
int TextfarbeInsProfil(int mode);

// ---- colours as text: red, green, blue as decimal numbers
// Reads count numbers separated by anything; each number stops at its
// first non-digit and a missing one is 0.
void LiesZahlen(const std::string& text, int* numbers, int count);
COLORREF LiesFarbText(const std::string& text);
// "%3d %3d %3d".
std::string FarbText(COLORREF colour);
