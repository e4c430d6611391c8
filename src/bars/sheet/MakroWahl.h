#pragma once
// The macro selection as the sheet's pages open it: the set keeps the
// macro's sizes and distances as whole percentages and its five options in
// one flag byte, the dialog works in doubles and single switches.

#include <cstdint>

#include "platform/core/String.h"

class CWnd;

// The options of a fill macro in its flag byte.
enum MakroOption : uint8_t {
    kMakroSpiegelH = 0x01,
    kMakroSpiegelV = 0x02,
    kMakroOhneRandbeschnitt = 0x04,
    kMakroOhneKonturverbindung = 0x08,
    kMakroAnpassen = 0x10,
    kMakroOptionen = 0x1F,
};

// A fill macro as the page holds it (the flags without the off bit).
struct FlaechenMakro {
    CString name;
    uint16_t breite = 0;
    uint16_t hoehe = 0;
    uint16_t abstandBreite = 0;
    uint16_t abstand = 0;
    uint8_t verschub = 0;
    uint8_t flags = 0;
};

// A running macro: copies along a line.
struct RunMakro {
    CString name;
    uint16_t breite = 0;
    uint16_t hoehe = 0;
    uint16_t abstand = 0;
    uint8_t flags = 0;
};

// Open "Makroauswahl" for a fill; on OK the macro takes the chosen name,
// sizes, distances and shift (truncated to whole numbers) and its option
// bits 0 to 4; the bits above stay. False when cancelled.
bool WaehleFlaechenMakro(CWnd* parent, FlaechenMakro& makro);

// The same in running-line mode: the size is the width and the low 12 bits
// of the spacing word, the height travels as the first distance; the flags
// become "Anpassen" alone or nothing.
bool WaehleRunMakro(CWnd* parent, RunMakro& makro);
