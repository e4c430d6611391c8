// Runs: the running stitches by which a fill travels along a contour or a
// straight line without a jump. They differ in how the ends are given, how
// the direction is chosen and whether the ends keep clear of stitches
// nearby; all end in the contour run of KonturStiche.cpp.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/SFloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/parameters/FlaechenParameter.h"

namespace {

// Curve ends this near are one point: a stitch over the joint between them
// moves the needle no more than a stitch AddStich passes over.
constexpr double kGeschlossen = 1.0;

// Room on top of kAufDerKurve for the float rounding of the nearest search's
// points, many times over.
constexpr double kWeitAbZugabe = 1.0;

// True only where point lies farther than kAufDerKurve from every point of
// curve, so that the nearest search could find nothing nearer: every point of
// a segment lies inside the box of its control polygon, and the distance the
// search gives is that to a point of the curve. False where that is not
// clear (an arc, a box the point comes near, a point that is not finite).
bool KonturLaufWeitAb(const CSpline& curve, const CFloatVect& point) {
    const int n = curve.GetSegmentCount();
    if (curve.IsArc() || n == 0 || !std::isfinite(point.x) || !std::isfinite(point.y)) {
        return false;
    }
    // Four bounds per segment, on the stack for the few segments of most rails.
    constexpr int kAufStapel = 64;
    double stack[4 * kAufStapel];
    std::vector<double> heap;
    double* bounds = stack;
    if (n > kAufStapel) {
        heap.resize(4 * size_t(n));
        bounds = heap.data();
    }
    double* xLow = bounds;
    double* xHigh = bounds + n;
    double* yLow = bounds + 2 * n;
    double* yHigh = bounds + 3 * n;
    if (!curve.GetSegmentHullRanges(CFloatVect(1.0, 0.0), xLow, xHigh) ||
        !curve.GetSegmentHullRanges(CFloatVect(0.0, 1.0), yLow, yHigh)) {
        return false;
    }
    const double reach = CFlaechenParameter::kAufDerKurve + kWeitAbZugabe;
    const double px = point.x;
    const double py = point.y;
    for (int k = 0; k < n; ++k) {
        // A segment with bounds that are not finite leaves the search to decide.
        if (!std::isfinite(xLow[k]) || !std::isfinite(xHigh[k]) || !std::isfinite(yLow[k]) ||
            !std::isfinite(yHigh[k])) {
            return false;
        }
        const double dx = std::max({xLow[k] - px, 0.0, px - xHigh[k]});
        const double dy = std::max({yLow[k] - py, 0.0, py - yHigh[k]});
        if (!(dx * dx + dy * dy > reach * reach)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int16_t CFlaechenParameter::KuerzereRichtung(const CSpline& curve, double from, double to,
                                             bool forwardOnTie, double& length) {
    if (!curve.IsClosed(kGeschlossen)) {
        // The other way round an open curve (a row curve) would jump from
        // one end to the other.
        length = std::fabs(to - from);
        return to >= from ? 1 : -1;
    }
    const double forward = curve.GetDistanceBetween(from, to, 1);
    const double backward = curve.GetDistanceBetween(from, to, -1);
    const bool goForward = forwardOnTie ? backward >= forward : backward > forward;
    length = goForward ? forward : backward;
    return goForward ? 1 : -1;
}

void CFlaechenParameter::AddGeradenLauf(const CFloatVect& a, const CFloatVect& b, bool withFirst,
                                        CSFloatVectArray* output, bool keepLast) {
    if (output != nullptr) {
        output->RemoveAll();
    }
    CSFloatVectArray stitches;
    if (withFirst) {
        stitches.Add(CSFloatVect(a, 0));
    }
    if (!(a == b)) {
        CSpline line;
        if (line.CreateLine(a, b) != 0) {
            AddKonturSticheZwischenLaengen(&line, 0.0, line.GetLength(), 1, int16_t(m_RunMax),
                                           int16_t(m_RunMin), 0, &stitches, nullptr);
            if (!keepLast && stitches.GetSize() > 0) {
                stitches.RemoveAt(stitches.GetUpperBound());
            }
        }
    }
    if (output != nullptr) {
        output->Append(stitches);
        return;
    }
    for (int i = 0; i < stitches.GetSize(); ++i) {
        const CSFloatVect stitch = stitches.GetAt(i);
        AddStich(CFloatVect(stitch.x, stitch.y), stitch.kind, false);
    }
}

void CFlaechenParameter::AddKonturLauf(CSpline* curve, double from, double to, int16_t direction) {
    AddKonturSticheZwischenLaengen(curve, from, to, direction, int16_t(m_RunMax), int16_t(m_RunMin),
                                   0, nullptr, nullptr);
}

void CFlaechenParameter::AddKonturLaufPos(CSpline* curve, const CSplinePos& from,
                                          const CSplinePos& to, int16_t direction) {
    if (curve == nullptr) {
        return;
    }
    AddKonturLauf(curve, curve->GetLengthAtPos(from), curve->GetLengthAtPos(to), direction);
}

void CFlaechenParameter::AddKuerzerenKonturLauf(CSpline* curve, double from, double to) {
    if (curve == nullptr) {
        return;
    }
    double length = 0.0;
    const int16_t direction = KuerzereRichtung(*curve, from, to, true, length);
    if (double(m_MinStichlaenge) > length) {
        // Too short for a run: the needle steps straight to the target.
        AddStich(curve->GetPoint(to, -1), 0, false);
        return;
    }
    AddKonturLauf(curve, from, to, direction);
}

void CFlaechenParameter::AddKuerzerenKonturLaufPos(CSpline* curve, const CSplinePos& from,
                                                   const CSplinePos& to) {
    if (curve == nullptr) {
        return;
    }
    AddKuerzerenKonturLauf(curve, curve->GetLengthAtPos(from), curve->GetLengthAtPos(to));
}

void CFlaechenParameter::AddFreienKonturLauf(CSpline* curve, double from, double to,
                                             int16_t direction, const CFloatVect& p,
                                             const CFloatVect& q, const CSplinePos* travelStart) {
    if (curve == nullptr) {
        return;
    }
    const double clearance = double(m_MinStichlaenge) + kAbsetzZugabe;
    double start = from;
    double end = to;
    if (!curve->ClearEndsFromPoints(&start, &end, p, q, true, true, clearance, direction, false)) {
        if (!(curve->GetDistanceBetween(from, to, direction) > kFreierLaufFaktor * clearance)) {
            return;
        }
        start = from;
        end = to;
    }
    AddKonturSticheZwischenLaengen(curve, start, end, direction, int16_t(m_RunMax),
                                   int16_t(m_RunMin), 0, nullptr, travelStart);
}

void CFlaechenParameter::AddFreienKonturLaufPos(CSpline* curve, double fromT, int16_t fromSegment,
                                                double toT, int16_t toSegment, int16_t direction,
                                                const CFloatVect& p, const CFloatVect& q,
                                                const CSplinePos* travelStart) {
    if (curve == nullptr) {
        return;
    }
    AddFreienKonturLauf(curve, curve->GetLengthAt(fromT, fromSegment),
                        curve->GetLengthAt(toT, toSegment), direction, p, q, travelStart);
}

uint8_t CFlaechenParameter::AddAbgesetztenKonturLauf(CSpline* curve, double from, double to,
                                                     int16_t direction, const CFloatVect& p,
                                                     bool atStart) {
    if (curve == nullptr) {
        return 0;
    }
    const double clearance = double(m_MinStichlaenge) + kAbsetzZugabe;
    // The pushed end moves into the run, so the start moves with it and the
    // end against it.
    double moved = atStart ? from : to;
    const int towards = atStart ? direction : -direction;
    if (!curve->FindPosAtDistanceFromPoint(&moved, p, clearance, towards) ||
        !curve->IsLengthBetweenDirected(moved, from, to, direction)) {
        return 0;
    }
    if (atStart) {
        AddKonturLauf(curve, moved, to, direction);
    } else {
        AddKonturLauf(curve, from, moved, direction);
    }
    return 1;
}

uint8_t CFlaechenParameter::AddAbgesetztenKonturLaufPos(CSpline* curve, const CSplinePos& from,
                                                        const CSplinePos& to, int16_t direction,
                                                        const CFloatVect& p, bool atStart) {
    if (curve == nullptr) {
        return 0;
    }
    return AddAbgesetztenKonturLauf(curve, curve->GetLengthAtPos(from), curve->GetLengthAtPos(to),
                                    direction, p, atStart);
}

uint8_t CFlaechenParameter::AddKuerzerenAbgesetztenKonturLauf(CSpline* curve, double from,
                                                              double to, const CFloatVect& p,
                                                              bool atStart) {
    if (curve == nullptr) {
        return 0;
    }
    double length = 0.0;
    const int16_t direction = KuerzereRichtung(*curve, from, to, false, length);
    return AddAbgesetztenKonturLauf(curve, from, to, direction, p, atStart);
}

uint8_t CFlaechenParameter::AddKuerzerenAbgesetztenKonturLaufPos(CSpline* curve,
                                                                 const CSplinePos& from,
                                                                 const CSplinePos& to,
                                                                 const CFloatVect& p,
                                                                 bool atStart) {
    if (curve == nullptr) {
        return 0;
    }
    return AddKuerzerenAbgesetztenKonturLauf(curve, curve->GetLengthAtPos(from),
                                             curve->GetLengthAtPos(to), p, atStart);
}

void CFlaechenParameter::AddKonturLaufMitAbstand(CSpline* curve, const CSplinePos& from,
                                                 const CSplinePos& to, int16_t direction,
                                                 bool withStart, const CFloatVect& s, bool withEnd,
                                                 const CFloatVect& e) {
    if (withStart && withEnd) {
        AddFreienKonturLaufPos(curve, from.t, from.segment, to.t, to.segment, direction, s, e);
    } else if (withStart) {
        AddAbgesetztenKonturLaufPos(curve, from, to, direction, s, true);
    } else if (withEnd) {
        AddAbgesetztenKonturLaufPos(curve, from, to, direction, e, false);
    } else {
        AddKonturLaufPos(curve, from, to, direction);
    }
}

void CFlaechenParameter::AddKonturLaufMitAbstandGeprueft(CSpline* curve, const CSplinePos& from,
                                                         const CSplinePos& to, int16_t direction,
                                                         bool withStart, const CFloatVect& s,
                                                         bool withEnd, const CFloatVect& e,
                                                         bool checkStart, bool checkEnd) {
    if (curve == nullptr) {
        return;
    }
    const auto onCurve = [curve](const CFloatVect& point) {
        return !KonturLaufWeitAb(*curve, point) &&
               curve->GetNearestPos(point, nullptr, nullptr) < kAufDerKurve;
    };
    if (withStart && checkStart && onCurve(s)) {
        withStart = false;
    }
    if (withEnd && checkEnd && onCurve(e)) {
        withEnd = false;
    }
    AddKonturLaufMitAbstand(curve, from, to, direction, withStart, s, withEnd, e);
}
