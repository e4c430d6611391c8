/*
 * Folds angle differences, rounds row counts and finds the next satin row along the rail that
 * governs the spacing. EckRegel adds up folded bend angles on both rails and names one rail from
 * the two sums. SucheNaechsteZeile corrects a trial step until the distance between rows fits, and
 * leaves the corrected step with the caller as the first guess for the following row.
 */
#include "plenmora/satin/SatinRowSteps.h"

#include <algorithm>
#include <cmath>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

namespace satin {

namespace {

// The next row is accepted within this distance of the wanted spacing.
constexpr double kSuchToleranz = 0.1;
// The search gives up after this many tries.
constexpr int kMaxSuchSchritte = 40;

}  // namespace

// Meant for the difference of two angles, from -360 to 360: -270 and 270 both give 90.
double Fold1(double a) {
    if (a < -180.0) {
        a += 360.0;
    }
    if (a < 0.0) {
        a = -a;
    }
    if (a > 180.0) {
        a = 360.0 - a;
    }
    return a;
}

double Fold2(double a) {
    if (a < 0.0) {
        a = -a;
    }
    if (a > 360.0) {
        a -= 360.0;
    }
    if (a > 180.0) {
        a = 360.0 - a;
    }
    return a;
}

// For n from 0 up this is the nearest number of the wanted parity: 3.2 gives 4 when even and 3
// when odd. An even result can be 0, an odd one is at least 1.
double MakeWhole(double n, bool even) {
    return even ? 2.0 * std::trunc((n + 1.0) / 2.0) : 2.0 * std::trunc(n / 2.0) + 1.0;
}

int EckRegel(const CSFloatVectArray& a, const CSFloatVectArray& b, int i) {
    const int last = a.GetSize() - 1;
    const auto angle = [](const CFloatVect& from, const CFloatVect& to) {
        return (to - from).GetAngle();
    };
    const double a2 = angle(a.GetAt(i + 1), b.GetAt(i + 1));
    const double aA = angle(a.GetAt(i), a.GetAt(i + 1));
    const double aB = angle(b.GetAt(i), b.GetAt(i + 1));
    // The last segment has no chord after it, so its own chord stands in.
    const bool next = i + 2 <= last;
    const double nA = next ? angle(a.GetAt(i + 1), a.GetAt(i + 2)) : aA;
    const double nB = next ? angle(b.GetAt(i + 1), b.GetAt(i + 2)) : aB;
    const double cB = Fold2(a2 - aB) + Fold2(180.0 - a2 + nB);
    const double cA = Fold2(a2 - nA) + Fold2(180.0 - a2 + aA);
    if (cB >= 180.0 && cA < 180.0) {
        return 1;
    }
    if (cB < 180.0 && cA >= 180.0) {
        return 2;
    }
    return cB >= cA ? 1 : 2;
}

double SuchSchiene::SegLen(int seg) const {
    return seg == endSeg ? endLength : rail->GetSegmentLength(seg);
}

double SucheNaechsteZeile(const SuchSchiene& gov, int i, double t1, double& step, double d0,
                          const CFloatVect& other, const CFloatVect& v) {
    double prevErr = d0;
    double accepted = t1 + step;
    for (int iter = 0; iter < kMaxSuchSchritte; ++iter) {
        const double tryStep = step;
        int seg = i;
        double tt = t1 + tryStep;
        while (tt > gov.SegLen(seg) && seg < gov.endSeg) {
            tt -= gov.SegLen(seg);
            ++seg;
        }
        tt = std::clamp(tt, 0.0, gov.SegLen(seg));
        double t = tt;
        for (int k = i; k < seg; ++k) {
            t += gov.SegLen(k);
        }
        accepted = t;
        const double dist = std::fabs((gov.rail->GetPoint(tt, seg) - other).Dot(v));
        if (dist == 0.0) {
            break;
        }
        // With d0 80, a step of 80 that lands 100 away becomes 64 for the next try. Distance 0 has
        // left the loop before this division.
        step = tryStep * d0 / dist;
        const double err = std::fabs(dist - d0);
        // At the clamped end of the end segment the same error repeats: stop
        // as soon as it no longer falls.
        if (err <= kSuchToleranz || err >= prevErr) {
            // step must match the accepted position, so the scaling just made is undone.
            step = tryStep;
            break;
        }
        prevErr = err;
    }
    return accepted;
}

}  // namespace satin
