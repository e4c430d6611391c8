#pragma once
// The point operations that clean a complex-fill contour before its splines
// are built: which points may go, moving a point beside a very short segment,
// and keeping the chord ends on their places while points are removed.

#include <cstdint>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/SplinePos.h"

// Shorter segments than this are cleaned away.
constexpr double kKurzesSegment = 2.0;
// A segment this many times longer than its neighbour lends it length instead
// of losing a point.
constexpr double kVerschiebeVerhaeltnis = 5.0;
// A contour whose last point lies this near to its first is closed by moving
// the last point.
constexpr double kSchliessAbstand = 5.0;

// Neither a corner nor a start or end mark.
bool IsPunktEntfernbar(const CSFloatVect& point);
// The length of the segment ending at point k and of the one starting there,
// on a closed point list (k = n counts as 0).
double SegmentVor(const CSFloatVectArray& points, int k);
double SegmentNach(const CSFloatVectArray& points, int k);
// +1 when the segment after point k is more than five times longer than the
// one before it, -1 in the other case, else 0; 0 for a straight point or k
// outside 0..n.
int GetVerschiebeRichtung(const CSFloatVectArray& points, int k);
// Moves point k along the contour into the longer segment (direction +1:
// forward, -1: backward) so that the short segment grows by 2 x (2.0 - its
// length); returns the signed shift, 0 when nothing moved.
double VerschiebePunkt(CSFloatVectArray& points, int k, int richtung);
// A chord end (segment, fraction of the segment) kept in place while point k
// of n + 1 points is removed; c and d are the lengths of the segments ending
// and starting at k.
void PasseLagenPosAn(CSplinePos& pos, int k, int n, double c, double d);
// Where the lines through two segments meet: 1 nearer to the first segment's
// first end, 2 nearer to its second end, 0 for parallel lines or a meeting
// point more than ten times the two lengths away.
int VergleicheLinien(const CFloatLine& erste, const CFloatLine& zweite,
                     CFloatVect* schnitt = nullptr);
