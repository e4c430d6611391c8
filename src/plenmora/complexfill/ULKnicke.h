#pragma once
// Helpers of the kink treatment of the area-underlay rows: the moves along a
// course contour that stay on the side they start on, and the chord search
// across the contour.

#include "geometry/FloatVect.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveElement.h"

// pos moved back (forward) by |abstand| along the closed reference spline;
// with two or more nodes the move stays within the stretch of first node
// values (from the first node's first value to the last node's) or of
// second node values (from the last node's second value to the first
// node's) that it starts in, ending on that stretch's start (end).
CSplinePos VerschiebeULPosZurueck(const CSpline& spline, const CCurveElement& kurve,
                                  const CSplinePos& pos, double abstand);
CSplinePos VerschiebeULPosVor(const CSpline& spline, const CCurveElement& kurve,
                              const CSplinePos& pos, double abstand);

// The chord of the line through punkt along richtung between the contour
// positions von and bis: a the crossing nearest after von, b the one nearest
// before bis. False when either is missing, both are one crossing, or
// another crossing lies between them on the line.
bool SucheULSehne(const CSpline& spline, const CFloatVect& punkt, const CFloatVect& richtung,
                  const CSplinePos& von, const CSplinePos& bis, CXSplineLine& a, CXSplineLine& b);

// Among the crossings whose position lies between von and bis: a the one
// nearest after von, b the one nearest before bis (the first of equals);
// -1 when there is none.
void SucheIntervallTreffer(const CSpline& spline, const CXSplineLineArray& treffer,
                           const CSplinePos& von, const CSplinePos& bis, int& a, int& b);
