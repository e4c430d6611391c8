#pragma once
// The corner matching of the thickening: which corner of a moved contour
// stands for which corner of the contour before the move. The offset rounds
// and trims corners, so their nodes change; a corner pair names the two old
// nodes and the two new nodes that bound the same corner, so that the
// direction curves at it can be placed again.

#include <cstdint>
#include <vector>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"

class CSpline;

// The closed spline through a contour's points, on which its curve positions
// and corners are measured.
CSpline GeschlossenerSpline(const CSFloatVectArray& punkte);

// Whether v points into the corner between the incoming tangent a and the
// outgoing tangent b on the side of a contour of orientation r (0: never);
// the mirrored test takes the other side.
bool IsInEckwinkel(CFloatVect v, CFloatVect a, CFloatVect b, int16_t r);
bool IsInEckwinkelGespiegelt(CFloatVect v, CFloatVect a, CFloatVect b, int16_t r);

// Whether a new length ratio can stand for an old one: within a factor 2.5
// of it, or within 1.2 times the old ratio's own spread when both lie on
// the same side of 1 and the old one is far from it.
bool IsVerhaeltnisVertraeglich(double neu, double alt);

// The corner node nearest to p along the closed spline, forward or backward,
// at which v passes the corner test (IsInEckwinkel with useIsInEckwinkel,
// else the mirrored one). False, with node -1, when there is none.
bool FindeNaechsteEcke(const CSpline& spline, CSplinePos p, bool useIsInEckwinkel, CFloatVect v,
                       int16_t r, int16_t& node);

struct CEckenPaar {
    int16_t alt1 = -1;  // the corner's two nodes on the old contour
    int16_t alt2 = -1;
    int16_t neu1 = -1;  // and on the moved one
    int16_t neu2 = -1;
};

// The corner pairs of the moved contour's corner nodes (as the offset listed
// them), the old contour of orientation r moved by distance d; corners whose
// tests fail are left out.
void FindeEckenPaare(const CSFloatVectArray& alt, const CSFloatVectArray& neu, float d, int16_t r,
                     const CShortArray& ecken, std::vector<CEckenPaar>& out);
