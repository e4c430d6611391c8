#pragma once
// Geometry the travel between sub-blocks asks of a sub-block: a corner's
// point on the travel rail, and the bend point of a run round a sub-block.

#include <cstdint>
#include <vector>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"

class CCxOutlineParameter;
class CSubBlockListOutl;
class CSubBlockOutl;

// The corner's position on the first curve of the sub-block's element
// carried over to the element's second curve (the travel rail), with the
// point there; the corner point itself without a second curve.
CFloatVect GetEckPunktAufKurve(const CSubBlockOutl* block, int16_t ecke, CSplinePos* pos = nullptr);

// A bend point off the straight line from L's corner v to its corner m: the
// first row middle, along L and the sub-blocks beyond its far pair edge,
// farther than 0.3 of the line's length from it; true when that lies
// nearer than the line's length and farther than dmin from both corners.
// The walk stops after kMaxZwischenSchritte sub-blocks.
constexpr int kMaxZwischenSchritte = 1000;
bool SucheZwischenPunkt(CFloatVect& P, const CSubBlockOutl* L, int16_t v, int16_t m, double dmin);

// Where neither the corner walk nor an intermediate sub-block nor a route
// leads from (A, a) to (B, b), the needle follows the sub-block edges of the
// list there instead of crossing whatever lies between in one straight run.
// True when it moved.
bool FahreUeberEckWeg(CCxOutlineParameter& p, CSubBlockOutl* A, int16_t a, CSubBlockOutl* B,
                      int16_t b, const CSubBlockListOutl& liste);

// Running stitches from the needle to ziel, none longer than the travel
// stitch: straight where that crosses no contour, otherwise round the holes
// along the edges of the list's sub-blocks through corners of the given ones
// seen from either end (straight when no such way exists).
void FahreFreiZu(CCxOutlineParameter& p, const CFloatVect& ziel,
                 const std::vector<const CSubBlockOutl*>& bloecke, const CSubBlockListOutl& liste);
