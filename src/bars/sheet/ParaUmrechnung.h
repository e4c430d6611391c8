#pragma once
// The conversions between the numbers a page shows and the units the set
// stores. A shown decimal goes back by moving its decimal point, never by
// multiplying a binary double: 0.29 mm must become 29 hundredths, not the
// 28 that 0.29 * 100 truncates to.

#include <cstdint>

#include "platform/core/String.h"

namespace parasheet {

// The shown value in the stored unit, `stellen` decimal places to the right:
// the shortest decimal form of the double with its point moved, digits
// beyond the unit dropped (toward zero).
long InEinheit(double gezeigt, int stellen);
// Interlock lengths are reals in 0.1 mm shown in mm: the shown decimal with
// its point moved one place, read back as the nearest double (0.23 -> 2.3).
double InZehntelReal(double gezeigt);
// An interlock real in 0.1 mm shown in mm.
double AusZehntelReal(double gespeichert);
// The stored unit shown: the value divided by 10^stellen.
double AusEinheit(long gespeichert, int stellen);

// The fill stitch angle in 0.1 degree from shown degrees, halves away from
// zero (12.25 -> 123, -12.25 -> -123), again from the decimal form.
long InZehntelGradGerundet(double grad);

// "Seite 1", "Seite 2", "Teilen bei": a positive value is a percentage
// ("25%"), any other a length in 0.1 mm shown as mm of its negation ("1.5").
CString ProzentOderLaengeText(int wert);
// Back: with "%" the leading integer; otherwise the number * -10 toward zero.
// A text that is no number reads as 0.
long ProzentOderLaengeWert(const CString& text);
// The number a free text starts with (0 when it is none).
double TextZahl(const CString& text);

}  // namespace parasheet
