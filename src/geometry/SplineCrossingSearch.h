#pragma once
// The crossing search behind CSpline::Intersect, for the members that run it
// many times over one curve (FindSelfIntersections) and so index that curve's
// segments once. Internal to the curve's sources.

class CSegmentReach;
class CSpline;
class CXPointArray;

// Appends the crossings of a's segments firstA..lastA with b's segments
// firstB..lastB, as CSpline::Intersect does. The ranges must lie within the
// curves and tolerance must be usable (at least CSpline::MinCrossingTolerance);
// lengthsA and lengthsB are the curves' segment lengths and reachB indexes at
// least b's segments firstB..lastB.
void SearchCrossings(const CSpline& a, const CSpline& b, const double* lengthsA,
                     const double* lengthsB, const CSegmentReach& reachB, int firstA, int lastA,
                     int firstB, int lastB, double tolerance, CXPointArray& out);
