#pragma once
// The shortest way between two sub-block corners along the edges of the
// sub-blocks: the travel of last resort where neither the walk round a
// corner point nor an intermediate sub-block nor a prepared path reaches
// the target. Every leg lies on an edge of one sub-block (a stitch-direction
// chord, or the contour between two corners of one side), so the way never
// crosses a hole or leaves the area.

#include <cstdint>
#include <vector>

#include "geometry/FloatVect.h"

class CSubBlockListOutl;
class CSubBlockOutl;

// The points of the leg from corner c to corner d of X, without c's point:
// straight along a pair edge, along the contour for the two corners of one
// side, along the contour and then the pair edge for opposite corners. The
// contour is followed in steps of at most schritt.
void SammleKantenPunkte(const CSubBlockOutl* X, int16_t c, int16_t d, double schritt,
                        std::vector<CFloatVect>& out);

// The points of the shortest way from A's corner a to B's corner b, the
// first being A's corner point; corners of different sub-blocks within
// 1.0 of each other are one point. Empty when no way exists.
std::vector<CFloatVect> SucheEckWeg(const CSubBlockListOutl& liste, const CSubBlockOutl* A,
                                    int16_t a, const CSubBlockOutl* B, int16_t b, double schritt);
