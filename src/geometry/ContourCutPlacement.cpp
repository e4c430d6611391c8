// Placing a cut between two features: the stretch between them, straight
// runs, bulges past the cut and the cut through a bulge.

#include <algorithm>
#include <cmath>

#include "geometry/ContourPaths.h"
#include "geometry/ContourPathsSupport.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

using namespace contour_paths;

namespace {

// Ratio of the distance peaks: a peak counts once the distance has fallen
// back by this factor.
constexpr double kPeakFactor = 1.1;
// The stretch search between features merges stretches turning less than this
// (degrees) at their join.
constexpr double kStretchAngle = 30.0;
// The finer stretch search over the chosen stretch, for its direction.
constexpr double kFineStretchRatio = 1.5;
constexpr double kFineStretchAngle = 5.0;
// Straight segments continue a run while their direction stays within this
// many degrees of the run's first segment.
constexpr double kRunAngle = 3.0;
// A straight run must be this long against the pair's distance.
constexpr double kRunToPair = 0.6;
// Without refinement the margin is at least this fraction of the stretch.
constexpr double kMarginToStretch = 0.03;
// A bulge sets the margin a little beyond itself.
constexpr double kMarginOverBulge = 1.1;
// Bulges smaller than this fraction of the reference distance are ignored.
constexpr double kBulgeToWidth = 0.05;
// A chord or segment within this many degrees of the cut direction is taken
// as the cut.
constexpr double kAlongAngle = 5.0;
// The probe stays this fraction of its allowed depth inside the bulge.
constexpr double kProbeDepth = 0.95;
// Length of the parity ray from the probe, in multiples of the direction.
constexpr double kRayLength = 100000.0;
// Corner test at a peak on a node.
constexpr double kPeakCornerTolerance = 0.1;

CFloatVect Midpoint(const CFloatVect& a, const CFloatVect& b) {
    return CFloatVect(0.5 * (double(a.x) + b.x), 0.5 * (double(a.y) + b.y));
}

bool IsNull(const CFloatVect& v) {
    return v.x == 0.0f && v.y == 0.0f;
}

CFloatVect SegmentDirection(const CSpline& curve, int segment) {
    return curve.GetPoint(curve.GetSegmentLength(segment), segment) - curve.GetPoint(0.0, segment);
}

// The farthest distance peak of the curve from `from` to `to` on the left of
// the line through base along u (start value 0, a later peak only when
// strictly farther). False when there is none.
bool FindFarthestLeftPeak(const CSpline& curve, const CFloatVect& base, const CFloatVect& u,
                          const CSplinePos& from, const CSplinePos& to, CSplinePos* peak,
                          double* distance) {
    const CFloatLine line(base, base + u);
    CSPArray peaks;
    curve.FindDistancePeaks(peaks, line, from, to, kPeakFactor);
    double best = 0.0;
    bool found = false;
    for (int i = 0; i < peaks.GetSize(); ++i) {
        const CSplinePos pos = peaks.GetAt(i);
        const CFloatVect point = Pt(curve, pos);
        if (u.Cross(point - base) > 0.0) {
            const double d = line.GetDistanceToLine(point);
            if (d > best) {
                best = d;
                *peak = pos;
                found = true;
            }
        }
    }
    *distance = best;
    return found;
}

// Whether the ray from probe along u crosses the curve an odd number of
// times, i.e. whether the probe lies inside the closed curve.
bool IsInsideByRay(const CSpline& curve, const CFloatVect& probe, const CFloatVect& u) {
    CXSplineLineArray hits;
    const int count =
        curve.IntersectLine(CFloatLine(probe, probe + u * kRayLength), 2, hits, -1, -1);
    return count > 0 && count % 2 == 1;
}

}  // namespace

double FindLongestSectionStretch(const CSpline& curve, const CSplinePos& k, const CSplinePos& p,
                                 double parameter, CSplinePos* sectionPos, CSplinePos* sectionStart,
                                 CSplinePos* sectionEnd) {
    const CSplinePos none(0.0, -1, 0);
    *sectionPos = none;
    *sectionStart = none;
    *sectionEnd = none;
    CObList stretches;
    FindCurveStretches(curve, stretches, parameter, kStretchAngle, k, p);
    double best = 0.0;
    for (POSITION pos = stretches.GetHeadPosition(); pos != nullptr;) {
        const auto& record = *static_cast<const CCurveStretch*>(stretches.GetNext(pos));
        const double minimum = std::fabs(parameter * record.m_dMinCurvature);
        // An end on a strong bend is moved to the bend's edge (the end of the
        // bend before the stretch, the start of the one after it): only the
        // calm part between the bends counts.
        auto calmEnd = [&](const CSplinePos& end, const CSplinePos& peak, double peakCurvature,
                           bool bendBefore) {
            if (!peak.IsEqual(end) || !(minimum < std::fabs(peakCurvature))) {
                return end;
            }
            CSplinePos bendStart, bendEnd;
            FindSectionExtent(curve, peak, parameter, bendStart, bendEnd);
            return bendBefore ? bendEnd : bendStart;
        };
        const CSplinePos e1 =
            calmEnd(record.m_start, record.m_entryPeak, record.m_dEntryPeakCurvature, true);
        const CSplinePos e2 =
            calmEnd(record.m_end, record.m_exitPeak, record.m_dExitPeakCurvature, false);
        const double length =
            curve.IsPosBetween(e1, k, e2) ? curve.GetChordLengthBetween(e1, e2, kChordSteps) : 0.0;
        if (length > best) {
            best = length;
            *sectionPos = record.GetPos();
            *sectionStart = e1;
            *sectionEnd = e2;
        }
    }
    DeleteCurveStretches(stretches);
    return best;
}

bool BulgesBeyondCut(const CSpline& curve, const CSplinePos& c1, const CSplinePos& c2,
                     const CSplinePos& r1, const CSplinePos& r2, double tolerance) {
    const double width = (Pt(curve, r1) - Pt(curve, r2)).GetLength();
    const CFloatVect a = Pt(curve, c2);
    const CFloatVect b = Pt(curve, c1);
    const CFloatLine line(a, b);
    const CFloatVect d = b - a;
    CSPArray peaks;
    curve.FindDistancePeaks(peaks, line, r2, r1, kPeakFactor);
    for (int i = 0; i < peaks.GetSize(); ++i) {
        const CFloatVect point = Pt(curve, peaks.GetAt(i));
        if (d.Cross(point - a) > 0.0) {
            const double distance = line.GetDistanceToLine(point);
            if (distance > tolerance && distance > kBulgeToWidth * width) {
                return true;
            }
        }
    }
    return false;
}

bool DeviatesFromChord(const CSpline& curve, const CSplinePos& a, const CSplinePos& b,
                       double tolerance) {
    const CFloatVect pa = Pt(curve, a);
    const CFloatVect pb = Pt(curve, b);
    const double chord = (pb - pa).GetLength();
    const double deviation = curve.GetMaxDistanceFromLine(pb, pa, b, a, nullptr);
    return deviation > tolerance && deviation > kBulgeToWidth * chord;
}

double GetMaxSideBulge(const CSpline& curve, const CSplinePos& g, const CSplinePos& h,
                       const CSplinePos& l, const CSplinePos& k, const CSplinePos& p,
                       const CObList& stretches, CFloatVect u) {
    if (IsNull(u)) {
        return 0.0;
    }
    const CFloatVect mid = Midpoint(Pt(curve, h), Pt(curve, l));
    CSplinePos peak;
    double distance = 0.0;
    if (!FindFarthestLeftPeak(curve, mid, u, k, p, &peak, &distance)) {
        return 0.0;
    }
    const CFloatVect q = Pt(curve, peak);
    const CFloatLine line(q, q + u);
    if (stretches.GetCount() < 2) {
        return line.GetDistanceToLine(Pt(curve, g));
    }
    // How far the stretches reach back behind the peak's line.
    const CSplinePos first = static_cast<const CCurveStretch*>(stretches.GetHead())->GetPos();
    const CSplinePos last = static_cast<const CCurveStretch*>(stretches.GetTail())->GetPos();
    CSPArray peaks;
    curve.FindDistancePeaks(peaks, line, first, last, kPeakFactor);
    double result = 0.0;
    for (int i = 0; i < peaks.GetSize(); ++i) {
        const CFloatVect point = Pt(curve, peaks.GetAt(i));
        if (u.Cross(point - q) < 0.0) {
            result = std::max(result, line.GetDistanceToLine(point));
        }
    }
    return result;
}

bool FindBulgeCut(const CSpline& curve, const CSplinePos& a, const CSplinePos& b,
                  const CSplinePos& x, const CSplinePos& y, CFloatVect u, double margin,
                  CSplinePos* cutStart, CSplinePos* cutEnd) {
    // Without a direction no peak lies on either side of the line.
    if (!IsOnCurve(curve, a) || !IsOnCurve(curve, b) || IsNull(u) || !IsFinite(u)) {
        return false;
    }
    const CFloatVect aPt = Pt(curve, a);
    const CFloatVect bPt = Pt(curve, b);
    const CFloatVect f = aPt - bPt;
    if (u.Dot(f) < 0.0) {
        u = u.Negate();
    }
    const CFloatVect mid = Midpoint(aPt, bPt);
    const double lean = std::fabs(f.GetAngleTo(u));

    CSplinePos peak;
    double distance = 0.0;
    if (!FindFarthestLeftPeak(curve, mid, u, b, a, &peak, &distance)) {
        return false;
    }
    if (distance < margin && lean < kAlongAngle) {
        *cutStart = a;
        *cutEnd = b;
        return true;
    }

    // A straight segment at the peak running along u is the cut itself.
    auto runsAlong = [&](int segment) {
        if (!curve.IsSegmentStraight(segment)) {
            return false;
        }
        const CFloatVect d = SegmentDirection(curve, segment);
        return d.Dot(u) > 0.0 && std::fabs(d.GetAngleTo(u)) <= kAlongAngle;
    };
    int along = -1;
    if (runsAlong(peak.segment)) {
        along = peak.segment;
    } else if (peak.t == 0.0 && runsAlong(curve.PrevSegment(peak.segment))) {
        along = curve.PrevSegment(peak.segment);
    }
    if (along >= 0) {
        *cutStart = CSplinePos(curve.GetSegmentLength(along), along, 0);
        *cutEnd = CSplinePos(0.0, along, 0);
        return true;
    }

    // Otherwise the cut runs along u through a probe a little inside the peak.
    const CFloatVect peakPt = Pt(curve, peak);
    CFloatVect n(u.y, -u.x);  // from the peak back towards the line
    if (peak.t == 0.0 && curve.GetCornerTurn(peak.segment, kPeakCornerTolerance) != 0) {
        // At a corner the probe goes along the corner's bisector unless the
        // normal already points between both tangents' inner sides.
        const CFloatVect tin = curve.GetSegmentEndTangent(peak.segment);
        const CFloatVect tout = curve.GetTangentAtPos(peak);
        const CFloatVect bisector = (tout - tin) / 2.0;
        if (!(tin.Cross(n) < 0.0 && tout.Cross(n) < 0.0) && !IsNull(bisector)) {
            n = bisector;
        }
    }
    bool crosses = false;
    const CFloatVect limit =
        CFloatLine(peakPt, peakPt + n).IntersectLines(Pt(curve, x), Pt(curve, y), &crosses);
    if (!crosses) {
        return false;
    }
    const double depth = kProbeDepth * std::min(margin, (limit - peakPt).GetLength());
    CFloatVect step = n;
    step.SetLength(depth);
    CFloatVect probe = peakPt + step;
    if (!IsInsideByRay(curve, probe, u)) {
        // The second probe starts from the middle of the curve's points at
        // depth on either side of the peak.
        const double total = curve.GetLength();
        const double s = curve.GetLengthAtPos(peak);
        double sA = s - depth;
        if (sA < 0.0) {
            sA = total - depth;
        }
        double sB = s + depth;
        if (sB > total) {
            sB = depth;
        }
        probe = Midpoint(curve.GetPoint(sA, -1), curve.GetPoint(sB, -1)) + step;
        if (!IsInsideByRay(curve, probe, u)) {
            return false;
        }
    }
    CXSplineLine behind, ahead;
    if (!curve.FindNearestHitsBothSides(probe, u, &behind, &ahead, 1, true)) {
        return false;
    }
    const CSplinePos start = ahead.GetPos();
    const CSplinePos end = behind.GetPos();
    if (IsPosStrictlyBetween(curve, start, x, y) || IsPosStrictlyBetween(curve, end, x, y)) {
        return false;
    }
    *cutStart = start;
    *cutEnd = end;
    return true;
}

bool FindFallbackCut(const CSpline& curve, const CSplinePos& from, const CSplinePos& to,
                     double tolB, CSplinePos* cutStart, CSplinePos* cutEnd) {
    return FindBulgeCut(curve, from, to, from, to, Pt(curve, from) - Pt(curve, to), tolB, cutStart,
                        cutEnd);
}

bool PlaceCut(const CSpline& curve, const CSplinePos& g, const CSplinePos& h, const CSplinePos& l,
              const CSplinePos& k, const CSplinePos& p, const CSplinePos& from,
              const CSplinePos& to, double tolerance, bool refine, CSplinePos* cutStart,
              CSplinePos* cutEnd) {
    if (!IsOnCurve(curve, g) || !IsOnCurve(curve, h) || !IsOnCurve(curve, l) ||
        !IsOnCurve(curve, k) || !IsOnCurve(curve, p)) {
        return false;
    }
    const double pairDistance = (Pt(curve, k) - Pt(curve, p)).GetLength();

    // A straight run at the stretch: its straight neighbours within the
    // stretch that keep its direction belong to it.
    if (curve.IsSegmentStraight(g.segment)) {
        const int count = curve.GetSegmentCount();
        const CFloatVect direction = SegmentDirection(curve, g.segment);
        auto continues = [&](int segment) {
            return curve.IsSegmentStraight(segment) &&
                   std::fabs(direction.GetAngleTo(SegmentDirection(curve, segment))) < kRunAngle;
        };
        int first = g.segment;
        int last = g.segment;
        int runSegments = 1;
        while (runSegments < count) {
            const int prev = curve.PrevSegment(first);
            if (!curve.IsPosBetween(CSplinePos(0.0, prev, 0), h, l) || !continues(prev)) {
                break;
            }
            first = prev;
            ++runSegments;
        }
        while (runSegments < count) {
            const int next = curve.NextSegment(last);
            if (!curve.IsPosBetween(CSplinePos(curve.GetSegmentLength(next), next, 0), h, l) ||
                !continues(next)) {
                break;
            }
            last = next;
            ++runSegments;
        }
        double runLength = 0.0;
        for (int i = 0, segment = first; i < runSegments;
             ++i, segment = curve.NextSegment(segment)) {
            runLength += curve.GetSegmentLength(segment);
        }
        const CSplinePos runStart(0.0, first, 0);
        const CSplinePos runEnd(curve.GetSegmentLength(last), last, 0);
        if (runLength > kRunToPair * pairDistance &&
            !BulgesBeyondCut(curve, runEnd, runStart, p, k, tolerance)) {
            *cutStart = runEnd;
            *cutEnd = runStart;
            return true;
        }
    }

    // The direction of the cut and the margin for bulges.
    CObList stretches;
    FindCurveStretches(curve, stretches, kFineStretchRatio, kFineStretchAngle, h, l);
    const CFloatVect hPt = Pt(curve, h);
    const CFloatVect lPt = Pt(curve, l);
    const CFloatVect u = stretches.GetCount() > 1 ? lPt - hPt : curve.GetTangentAtPos(g);
    double margin = tolerance;
    if (!refine) {
        margin = std::max(tolerance, kMarginToStretch * (lPt - hPt).GetLength());
        const double bulge = GetMaxSideBulge(curve, g, h, l, k, p, stretches, u);
        if (bulge > margin) {
            margin = kMarginOverBulge * bulge;
        }
    }
    DeleteCurveStretches(stretches);

    CSplinePos c1, c2;
    if (FindBulgeCut(curve, p, k, from, to, u, margin, &c1, &c2) &&
        !BulgesBeyondCut(curve, c1, c2, p, k, margin)) {
        *cutStart = c1;
        *cutEnd = c2;
        return true;
    }
    if (!DeviatesFromChord(curve, p, k, margin) && !BulgesBeyondCut(curve, p, k, p, k, margin)) {
        *cutStart = p;
        *cutEnd = k;
        return true;
    }
    return false;
}
