#include "geometry/BSpline.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "geometry/ContourAnalysis.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"

namespace {

constexpr int kDegree = 3;
// Direction changes above this between neighbouring spans make a corner.
constexpr double kCornerAngle = 5.0;
// A span is straight when its samples stay within this share of its chord and
// its end directions within kStraightAngle degrees of the chord.
constexpr double kStraightDeviation = 0.01;
constexpr double kStraightAngle = 1.0;
// Fractions of a span at which its end directions are measured.
constexpr double kStartDirectionAt = 0.05;
constexpr double kEndDirectionAt = 0.95;
// CloseContour joins ends closer than this.
constexpr double kCloseGap = 1.0;
// Samples per span: the first span starts with this many plus one.
constexpr int kInitialSamples = 3;
constexpr int kMinSamples = 2;
constexpr int kMinLastSamples = 4;

}  // namespace

bool EvaluateBSpline(const CSFloatVectArray& control, const CDoubleArray& knots, int span, double u,
                     CSFloatVect* out) {
    if (out == nullptr) {
        return false;
    }
    *out = CSFloatVect(0.0, 0.0, 0);
    const int e = span;
    // The four control points e-3 .. e and the knots e-2 .. e+3 must exist.
    if (e < kDegree || e > knots.GetSize() - 4 || e > control.GetSize() - 1) {
        return false;
    }
    if (knots.GetAt(e + 1) == knots.GetAt(e)) {
        return false;
    }
    for (int k = e - 2; k <= e + 3; ++k) {
        if (!std::isfinite(knots.GetAt(k))) {
            return false;
        }
    }
    u = std::isnan(u) ? 0.0 : std::clamp(u, 0.0, 1.0);
    const double x = knots.GetAt(e) + u * (knots.GetAt(e + 1) - knots.GetAt(e));

    // Cox-de Boor, raising the degree one step at a time. A zero knot
    // difference (only in a knot vector that decreases somewhere) contributes
    // nothing, as 0/0 does in the recurrence.
    double basis[kDegree + 1] = {1.0, 0.0, 0.0, 0.0};
    double left[kDegree + 1] = {};
    double right[kDegree + 1] = {};
    for (int j = 1; j <= kDegree; ++j) {
        left[j] = x - knots.GetAt(e + 1 - j);
        right[j] = knots.GetAt(e + j) - x;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            const double denominator = right[r + 1] + left[j - r];
            const double temp = denominator != 0.0 ? basis[r] / denominator : 0.0;
            basis[r] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        basis[j] = saved;
    }
    double px = 0.0;
    double py = 0.0;
    for (int r = 0; r <= kDegree; ++r) {
        const CSFloatVect p = control.GetAt(e - kDegree + r);
        px += basis[r] * p.x;
        py += basis[r] * p.y;
    }
    if (!(std::fabs(px) <= FLT_MAX) || !(std::fabs(py) <= FLT_MAX)) {
        return false;
    }
    *out = CSFloatVect(px, py, PointKind::Curved);
    return true;
}

bool CSpline::CreateFromBSpline(const CSFloatVectArray& control, const CDoubleArray& knots,
                                bool closeGap, bool closedCurve) {
    const int count = control.GetSize();
    if (count < 2 || knots.GetSize() != INT_PTR(count) + 4) {
        return false;
    }
    for (INT_PTR k = 0; k < knots.GetSize(); ++k) {
        if (!std::isfinite(knots.GetAt(k))) {
            return false;
        }
    }

    CSFloatVectArray result;
    std::vector<CSFloatVect> samplePoints;
    CSFloatVect spanEnd(0.0, 0.0, 0);
    CFloatVect firstStart(0.0, 0.0);
    CFloatVect previousEnd(0.0, 0.0);
    bool anySpan = false;
    int samples = kInitialSamples;
    for (int e = kDegree; e <= count - 1; ++e) {
        // Spans skipped for repeated knots leave their samples to the next one.
        ++samples;
        if (knots.GetAt(e + 1) == knots.GetAt(e)) {
            continue;
        }
        samples = std::max(samples, e == count - 1 ? kMinLastSamples : kMinSamples);
        samplePoints.resize(size_t(samples));
        for (int k = 0; k < samples; ++k) {
            if (!EvaluateBSpline(control, knots, e, double(k) / samples, &samplePoints[k])) {
                return false;
            }
        }
        CSFloatVect nearStart;
        CSFloatVect nearEnd;
        if (!EvaluateBSpline(control, knots, e, 1.0, &spanEnd) ||
            !EvaluateBSpline(control, knots, e, kEndDirectionAt, &nearEnd) ||
            !EvaluateBSpline(control, knots, e, kStartDirectionAt, &nearStart)) {
            return false;
        }
        const CFloatVect endDirection = spanEnd - nearEnd;
        const CFloatVect startDirection = nearStart - samplePoints[0];
        if (!anySpan) {
            firstStart = startDirection;
        } else if (std::fabs(previousEnd.GetAngleTo(startDirection)) > kCornerAngle) {
            samplePoints[0].kind |= PointKind::Corner;
        }

        const CFloatLine chord(samplePoints[0], spanEnd);
        const double limit = kStraightDeviation * chord.GetLength();
        bool straight =
            std::fabs(chord.GetDirection().GetAngleTo(startDirection)) <= kStraightAngle &&
            std::fabs(chord.GetDirection().GetAngleTo(endDirection)) <= kStraightAngle;
        for (int k = 1; straight && k < samples; ++k) {
            straight = chord.GetDistanceToSegment(samplePoints[k]) <= limit;
        }
        if (straight) {
            samplePoints[0].SetStraight();
            samplePoints.resize(1);
        }
        for (const CSFloatVect& p : samplePoints) {
            result.Add(p);
        }
        previousEnd = endDirection;
        samples = 0;
        anySpan = true;
    }
    result.Add(spanEnd);

    if (closedCurve && anySpan && std::fabs(previousEnd.GetAngleTo(firstStart)) > kCornerAngle) {
        result.ElementAt(0).kind |= PointKind::Corner;
        result.ElementAtLast().kind |= PointKind::Corner;
    }
    if (closeGap) {
        result.CloseContour(kCloseGap);
    }
    if (closedCurve) {
        SetPointKinds(result, PointKind::Closed, 0);
    }
    // Without a span the list holds one point and the curve stays empty; that
    // is a failure, not a curve.
    return Create(result, 0, -1, -1) != 0;
}
