#pragma once
// The nearness searches between contours with which consecutive blocks join
// their exit and entry points: the closest pair of points of two contours,
// the closest pair along a direction, the first crossing of a ray with a
// contour's spline and the ordering of the crossings of a line.
//
// Among candidates whose distances lie within 0.5 of the best one the lowest
// point wins (smallest y), so joins settle on the same side every time.
// Positions on a contour are arc positions on its spline (closed or open as
// the caller says), which a moved copy of the contour shares.

#include <vector>

#include "geometry/FloatVect.h"

class CSFloatVectArray;
class CSpline;

// A contour of an object as the searches see it.
struct KonturRef {
    const CSFloatVectArray* punkte = nullptr;
    bool geschlossen = false;  // its spline is closed
};

// A crossing of a line with a contour.
struct KonturTreffer {
    double splinePos = 0.0;  // arc position on the contour's spline
    double lineParam = 0.0;  // signed distance along the line from its first point
    short kontur = 0;        // index of the contour among the object's contours
    CFloatVect punkt;        // the crossing point
};

// The distance of the closest pair of points of contours a and b (each moved
// by its offset); posA and posB receive their arc positions, y the y of the
// chosen point on b.
double ContourClosestPoints(KonturRef a, KonturRef b, CFloatVect offsetA, CFloatVect offsetB,
                            double& posA, double& posB, double& y);
// The same measured along the direction (rays from a's points forward, from
// b's points backward); -1 when no ray hits.
double ContourClosestPointsAlong(KonturRef a, KonturRef b, CFloatVect offsetA, CFloatVect offsetB,
                                 CFloatVect direction, double& posA, double& posB, double& y);
// The first crossing ahead of point of the ray along direction with the
// spline: its distance from point, the crossing point and its arc position;
// -1 when the ray misses.
double SplineRayHit(const CSpline& spline, CFloatVect point, CFloatVect direction, CFloatVect& hit,
                    double& splinePos);
// Orders crossings by their line parameter, ascending (stable).
void ContourSortHits(std::vector<KonturTreffer>& hits);
