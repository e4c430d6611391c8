#pragma once
// The swing of a centred run: the interior travel points of a path element
// moved alternately to the left and to the right of the course, as far as the
// swing amount and the contour allow.

#include <cstdint>

class CHolRunAbschnitt;

// Swings the interior travel points of e by up to betrag, keeping abstand
// (at least 1.0) from the contour; vorzeichen (+1 or -1) is the side of the
// first interior point, reversed for an even point count unless
// bVorzeichenHalten is set. Records the first and last sign used.
void SchwingeAbschnitt(CHolRunAbschnitt& e, double betrag, double abstand, int16_t vorzeichen,
                       uint8_t bVorzeichenHalten);
