#pragma once
// The packed values behind the stitch-programming bar's fringe and division
// boxes: a text with "%" is a percentage, any other a length in millimetres.
// Percentages are kept within 0 ... 100 and the division length within
// 0 ... 12.8 mm, so that no value wraps in its byte; the bar shows the kept
// value when it had to change it.

#include <cstdint>

#include "platform/core/String.h"

// Millimetres as whole tenths, the fraction dropped (1.2 gives 12).
int ProgZehntel(double millimetres);

struct ProgCode {
    int16_t code = 0;
    bool geklemmt = false;  // the typed value lay outside its range
};

// Fringe ("Ausfransung"): a percentage, or minus the length in tenths.
ProgCode ProgRandCode(const char* text);
// "25%" for a percentage; "1.5" for the length code -15 (and for 0).
CString ProgRandText(int16_t code);

// Division value ("Teilung") with the minimum length ("min. Länge"): under
// the simple division (kind 1) the low byte is the percentage or minus the
// length in tenths, the high byte the minimum length in tenths; under every
// other kind the box's whole number is the code.
ProgCode ProgTeilungCode(int teilung, const char* teilungText, const char* minText);
// The low byte shown back ("40%" or "1.2"), the high byte in millimetres.
CString ProgTeilungText(int16_t code);
CString ProgMinLaengeText(int16_t code);
