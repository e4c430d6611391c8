#pragma once
// Small geometry and lookups of the complex fill's rows: line intersections
// for the fan centres, distances of row ends from rows, the contour cut
// where a ray leaves the area, and the sub-block that continues another across its even
// edge.

#include <cstdint>

#include "geometry/FloatLine.h"

class CSpline;
class CSubBlockOutl;
class CSubBlockZeile;

// The intersection of the lines through two segments; a point 1000000 away
// along the first segment's normal when they do not meet.
CFloatVect SchneideLinien(const CFloatLine& erste, const CFloatLine& zweite);

// The distance of p from the line through a and b (the distance from a for a
// line of no length).
double AbstandPunktGerade(const CFloatVect& p, const CFloatVect& a, const CFloatVect& b);
// The distance of the end of row `zeile` on side seite (1: first end point)
// from the line of row `von`.
double AbstandVonZeile(const CSubBlockZeile& von, const CSubBlockZeile& zeile, int seite);

// The contour length where the ray from start along richtung leaves the
// area (its first contour cut beyond the start), when that cut lies on the
// forward way from `von` to `bis`; -1.0 otherwise.
double SucheFernstenSchnitt(const CSpline& kontur, double von, double bis, const CFloatVect& start,
                            const CFloatVect& richtung);

// The sub-block that continues block across the even edge holding corner
// ecke: one neighbour over the whole edge, or one whose shared edge turns by
// at most kMaxFolgeWinkel degrees against the block's opposite edge. Null and
// -1 when none does.
constexpr double kMaxFolgeWinkel = 5.0;
bool FindeFolgeBlock(CSubBlockOutl* block, int16_t ecke, CSubBlockOutl*& nachbar,
                     int16_t& nachbarEcke);
// Whether b follows a along the fill chain (one or more links).
bool IsFolgeInKette(const CSubBlockOutl* a, const CSubBlockOutl* b);
