#pragma once
// The high bits of a complex-fill contour point's kind word that carry its cut
// lines. The low bits (straight, curved, closed, corner) belong to the
// geometry library's PointKind. The marks travel with the points wherever a
// contour is copied or archived: they are the only stored form of a cut line.

#include <cstdint>

namespace SchnittMarke {
constexpr uint16_t Start = 0x1000;       // a cut edge starts at this point
constexpr uint16_t Ende = 0x2000;        // a cut edge ends at this point
constexpr uint16_t Eingefuegt = 0x4000;  // inserted where a cut line meets the contour
constexpr uint16_t Ecke = 0x8000;        // a cut line's end, made a corner by the cut
constexpr uint16_t Kante = Start | Ende;
constexpr uint16_t EndPunkt = Eingefuegt | Ecke;  // the marks of a cut line's end point
constexpr uint16_t Alle = 0xF000;
}  // namespace SchnittMarke
