#pragma once
// The program helpers the design objects call: texts of the string table,
// needle numbers of needle codes, and the settings that follow the active
// design (its own when it has them, else the program's).

#include <cstdint>

#include "model/FreihandEinstellungen.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

// The string-table text of the id in the current resource module (the
// program's module "Quillet", or the language module replacing it); empty
// when missing. A copy each time, so two texts taken in a row stay apart.
CString LoadResString(UINT id);
// The display name of a command: the text after the first newline of its
// prompt string (status-bar text, newline, short name), or the whole text
// when it has none. Empty for a missing string.
CString LoadCommandName(UINT id);

// Needle number 1 to 19 of a needle code below 1000: the code's two decimal
// halves number pairs (p, r), 1 <= p <= r, enumerated row by row; codes above
// 999 give 1.
int NadelcodeToNadel(WORD code);
// The period of a repeat number below 1000 as a head pattern: the product of
// the rows r of its two pairs; numbers above 999 give 1.
int NadelcodePeriode(WORD code);
// The needle cycle of a needle code: the same period.
inline int GetNadelcodeZyklus(WORD code) {
    return NadelcodePeriode(code);
}
// The needle number of a colour code: codes above 999 count round the 19
// needles from 1000, smaller ones are needle codes.
int GetNadelNummer(WORD code);

// The settings below follow the active design: the design view's own
// settings when it has some (EingabeView.h), otherwise the program's.

// The shortest stitch in design units: the active design's, else the
// program setting.
int GetMinimalerStich();
// The program setting "Einstellungen"/"MinimalerStich" (default 5, 0.1 mm)
// of the automatic programs. Only values of 1 or more are kept: a 0 in the
// profile is read again on every request.
int GetMinimalerStichEinstellung();
// Keeps the value and writes it to the profile.
void SetMinimalerStichEinstellung(int wert);
// Forgets the cached value (tests, and a changed setting).
void ResetMinimalerStich();

// Sequin sizes of a sequin kind from the program profile: kinds 0 to 3 the
// right and left device's sizes a and b, kinds 4 and 5 (both sizes of the
// right or left device) the larger of the two by x, the b size on equal x;
// any other kind reads as kind 0. Outer size default 66, hole size default
// 16, the y value defaulting to the x value.
CSize GetPaillettenGroesseAussen(int kind);
CSize GetPaillettenGroesseInnen(int kind);

// The sequin device's hole distance, hole-centred switch and form for modes
// 0 to 3 (right a, left a, right b, left b) from the program profile, 0 when
// not set; any other mode reads as mode 0.
uint16_t GetPaillettenLochAbstand(int mode);
uint8_t GetPaillettenLochZentrisch(int mode);
uint16_t GetPaillettenForm(int mode);

// The number of construction colours (ObjektFarben.h).
constexpr int kObjektFarbenAnzahl = 14;
// Reads the fourteen standard construction colours, "Standard Koordinaten
// aktiv Farbe" to "Standard Konturschnittlinien inaktiv Farbe" of section
// "Einstellungen", each "red green blue", and stores them through the
// pointers in order. A value that does not hold three numbers takes its
// default.
void ReadStandardFarben(COLORREF* const colours[kObjektFarbenAnzahl]);
