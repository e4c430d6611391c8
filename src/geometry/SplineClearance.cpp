// Keeping stitch paths clear of points, and cutting a curve back (or
// extending it) to where it meets another curve.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

namespace {

// The search for a clear position evaluates at most this many positions ...
constexpr int kMaxClearanceEvaluations = 20;
// ... and, after this many, stops once its step is below kClearanceStepEnd.
constexpr int kMinClearanceEvaluations = 5;
constexpr double kClearanceStepEnd = 0.05;
// Ends closer than this make a closed curve, on which the search wraps.
constexpr double kClosedTolerance = 0.1;
// Crossings of the trimmed curve are searched within this tolerance.
constexpr double kTrimCrossingTolerance = 2.0;
// Without a crossing, an end of the trimmed curve is extended to this curve
// only when it lies less than this far ahead along its tangent.
constexpr double kTrimMaxExtension = 100.0;
// The "nothing found yet" distance of the contact search.
constexpr double kFar = 1000000.0;

}  // namespace

bool CSpline::FindPosAtDistanceFromPoint(double* s, const CFloatVect& point, double minDistance,
                                         int direction) const {
    const double start = *s;
    const double d = (GetPoint(start, -1) - point).GetLength();
    if (d >= minDistance) {
        return true;
    }
    if (direction == 0 || !std::isfinite(minDistance) || !std::isfinite(start)) {
        return false;
    }
    // The first step reaches minDistance if the curve runs straight away from
    // the point at a right angle to it.
    double step = std::sqrt(minDistance * minDistance - d * d);
    const bool closed = IsClosed(kClosedTolerance);
    const auto moved = [&](double from, double by) {
        return closed ? AddLength(from, by) : std::clamp(from + by, 0.0, m_dLength);
    };
    double best = d;
    double current = start;
    // Walks on until the distance is reached, then halves back towards the
    // first position that reaches it.
    for (int evaluation = 1; evaluation <= kMaxClearanceEvaluations; ++evaluation) {
        const double distance = (GetPoint(current, -1) - point).GetLength();
        if (distance >= minDistance) {
            *s = current;
            best = distance;
            step /= 2.0;
            current = moved(current, -direction * step);
        } else {
            if (distance > best) {
                *s = current;
                best = distance;
            } else if (distance < best && best < minDistance) {
                step = std::sqrt(minDistance * minDistance - distance * distance);
            }
            current = moved(current, direction * step);
        }
        if (evaluation > kMinClearanceEvaluations && step < kClearanceStepEnd) {
            break;
        }
    }
    return best >= minDistance;
}

bool CSpline::ClearEndsFromPoints(double* sFrom, double* sTo, const CFloatVect& pointA,
                                  const CFloatVect& pointB, bool clearStart, bool clearEnd,
                                  double minDistance, int direction, bool allowEmpty) const {
    if (!clearStart && !clearEnd) {
        return true;
    }
    double a = *sFrom;
    double b = *sTo;
    if (clearStart && !FindPosAtDistanceFromPoint(&a, pointA, minDistance, direction)) {
        return false;
    }
    if (clearEnd && !FindPosAtDistanceFromPoint(&b, pointB, minDistance, -direction)) {
        return false;
    }
    // An end that was pushed out of the interval stops at the other end.
    if (!IsLengthBetweenDirected(a, *sFrom, *sTo, direction)) {
        a = *sTo;
    }
    if (!IsLengthBetweenDirected(b, *sFrom, *sTo, direction)) {
        b = *sFrom;
    }
    if (!IsLengthBetweenDirected(a, *sFrom, b, direction)) {
        // The cleared ends crossed: what is left is the middle between them,
        // if that is clear of both points.
        if (direction < 0) {
            std::swap(a, b);
        }
        const double middle = GetMidLength(b, a);
        const CFloatVect p = GetPoint(middle, -1);
        const bool clearOfA = !clearStart || (p - pointA).GetLength() >= minDistance;
        const bool clearOfB = !clearEnd || (p - pointB).GetLength() > minDistance;
        if (clearOfA && clearOfB) {
            *sFrom = middle;
            *sTo = middle;
            return true;
        }
        if (!allowEmpty) {
            return false;
        }
    }
    *sFrom = a;
    *sTo = b;
    return true;
}

int CSpline::TrimAtCurve(const CSpline& other, CSFloatVectArray& nodes, CSplinePos* outPos) const {
    if (IsArc()) {
        return 0;
    }
    // The contact nearest to an end of other decides which end moves; k is
    // the segment of other at the contact.
    bool found = false;
    bool atEnd = false;
    int k = 0;
    CSplinePos contact;
    double best = kFar;

    CXPointArray crossings;
    Intersect(other, crossings, 0, 0, -1, -1, kTrimCrossingTolerance);
    const double otherLength = other.GetLength();
    for (int i = 0; i < crossings.GetSize(); ++i) {
        const CXPoint x = crossings.GetAt(i);
        const double s = other.GetLengthAt(x.t2, x.segment2);
        if (s < best) {
            best = s;
            found = true;
            atEnd = false;
            k = x.segment2;
            contact = x.GetPos1();
        }
        if (otherLength - s < best) {
            best = otherLength - s;
            found = true;
            atEnd = true;
            k = x.segment2;
            contact = x.GetPos1();
        }
    }

    if (crossings.GetSize() == 0) {
        // Without a crossing an end of other is extended along its tangent to
        // this curve, if it lies close enough ahead.
        const int otherLast = other.GetSegmentCount() - 1;
        const CFloatVect startPoint = other.GetPoint(0.0, 0);
        const CFloatVect startRay = other.GetTangent(0.0, 0).Negate();
        const CFloatVect endPoint = other.GetPoint(other.GetSegmentLength(otherLast), otherLast);
        const CFloatVect endRay = other.GetTangent(other.GetSegmentLength(otherLast), otherLast);
        for (int side = 0; side < 2; ++side) {
            const CFloatVect origin = side == 0 ? startPoint : endPoint;
            const CFloatVect ray = side == 0 ? startRay : endRay;
            CXSplineLineArray hits;
            IntersectLine(CFloatLine(origin, origin + ray), 2, hits, 0, -1);
            for (int i = 0; i < hits.GetSize(); ++i) {
                const CXSplineLine hit = hits.GetAt(i);
                if (hit.distance < kTrimMaxExtension && hit.distance < best) {
                    best = hit.distance;
                    found = true;
                    atEnd = side == 1;
                    k = side == 0 ? 0 : nodes.GetSize() - 2;
                    contact = hit.GetPos();
                }
            }
        }
    }

    if (!found) {
        return -1;
    }
    if (outPos != nullptr) {
        *outPos = contact;
    }
    const int count = nodes.GetSize();
    if (count == 0) {
        return -1;
    }
    const CFloatVect c = GetPointAtPos(contact);
    if (atEnd) {
        // A node list shorter than other's nodes keeps its last node.
        const int moved = std::clamp(k + 1, 0, count - 1);
        nodes.RemoveFrom(moved + 1);
        nodes.ElementAt(moved).AssignVect(c);
        return 0;
    }
    nodes.RemoveAt(0, std::clamp(k, 0, count - 1));
    nodes.ElementAt(0).AssignVect(c);
    return 1;
}
