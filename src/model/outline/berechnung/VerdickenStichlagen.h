#pragma once
// What re-placing one direction curve at a corner of a moved contour needs:
// the old curve and its new counterpart, the anchor curve of the corner
// before (K) and after the move (J), the length ratios of the old curve
// towards K and towards the curve re-placed before it, and the new curves
// on both sides of it.

#include <cstdint>

#include "geometry/SplinePos.h"

class CLageOutl;
class CSFloatVectArray;
class CSpline;

struct CStichlagenPlatzierung {
    const CSpline* altSpline = nullptr;  // the contour before the move
    const CSpline* neuSpline = nullptr;  // and after it
    CSFloatVectArray* neuKontur = nullptr;
    // The corner's nodes before and after the move: an end held at old
    // node altKnoten[i] goes to new node neuKnoten[i].
    int16_t altKnoten[2] = {-1, -1};
    int16_t neuKnoten[2] = {-1, -1};
    // Direction along the contours from a curve's start towards K's start
    // (the end runs the other way).
    int richtung = 1;
    CSplinePos altStart, altEnde;    // the old curve (absolute)
    CLageOutl* neu = nullptr;        // its counterpart, re-placed
    CSplinePos kStart, kEnde;        // K (absolute, old spline)
    CSplinePos jStart, jEnde;        // J (absolute, new spline)
    double verhaeltnisK = -1.0;      // old start-to-K / end-to-K lengths
    double verhaeltnisVorher = -1.0; // the same towards the previous curve
    bool hatReferenz = false;        // the new curve re-placed before
    CSplinePos refStart, refEnde;
    CSplinePos refAltStart, refAltEnde;  // its old counterpart
    CSplinePos folgeStart, folgeEnde;    // the next new curve (J after the last)
};
