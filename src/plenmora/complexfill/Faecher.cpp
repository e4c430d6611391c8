/*
 * Works out the geometry of a fan of rows on a contour, where positions are lengths along the
 * curve. A guide curve starts at the fan point, and circles around that point cut the contour on
 * both sides. The constructor of CFaecherLeitkurve fixes the angle ratio m_K once, and the later
 * point and curve queries place the guide between the two cuts by that ratio. The free functions
 * derive a short guide line from such a curve, test whether two row lines open out from a common
 * point, and count the rows that fit between two contour positions.
 */
#include "plenmora/complexfill/Faecher.h"

#include <algorithm>
#include <cmath>

#include "geometry/SFloatVectArray.h"

namespace {

constexpr double kZweiPi = 6.28318530718;
constexpr double kPi = kZweiPi / 2.0;
// The guide line meets the guide direction at this angle (18 degrees).
constexpr double kLeitlinienWinkel = 0.314159265359;
constexpr double kMaxLeitlinienLaenge = 20.0;
// Crossings of a ring with the contour are searched with this tolerance.
constexpr double kRingToleranz = 2.0;
// Advance ratios of the two contour sides may differ by this much.
constexpr double kGleichmaessigkeit = 0.2;
// The angle ratio when the ring at the full radius is unusable.
constexpr double kStandardVerhaeltnis = 0.5;
// A meeting point of two row lines this far from the start line's first point, or farther, counts
// as none.
constexpr double kParallelAbstand = 1000000.0;
// Below this a sine counts as 0: the contour leaves along the guide.
constexpr double kMinSinus = 1e-9;

// Exact comparison: only a true zero vector, which has no direction, counts as null.
bool IsNull(const CFloatVect& v) {
    return v.x == 0.0f && v.y == 0.0f;
}

}  // namespace

// Clamps instead of wrapping: on a contour of length 100, s = 103 gives the end point and s = -2
// the start point.
CFloatVect FaecherPunkt(const CSpline& contour, double s) {
    return contour.GetPoint(std::clamp(s, 0.0, contour.GetLength()), -1);
}

// Reduces the crossings to the nearest one ahead of s0 and the nearest one behind it, in that
// order, treating the contour as closed. With length 100 and s0 = 10, a crossing at 95 is 85 ahead
// but 15 behind, so it competes as one behind.
int32_t SucheNaechsteKreuzungen(const CSpline& contour, CXPointArray& crossings, double s0) {
    const double total = contour.GetLength();
    int vor = -1;
    int hinter = -1;
    double vorAbstand = 0.0;
    double hinterAbstand = 0.0;
    for (int i = 0; i < crossings.GetSize(); ++i) {
        const double d = contour.GetLengthAtPos(crossings.GetAt(i).GetPos1());
        double fwd = 0.0;
        double back = 0.0;
        if (d < s0) {
            back = s0 - d;
            fwd = d - s0 + total;
        } else {
            fwd = d - s0;
            back = s0 - d + total;
        }
        const bool ahead = fwd <= back;
        const double abstand = ahead ? fwd : back;
        // A crossing exactly at s0 belongs to neither side.
        if (abstand == 0.0) {
            continue;
        }
        if (ahead && (vor < 0 || abstand < vorAbstand)) {
            vor = i;
            vorAbstand = abstand;
        } else if (!ahead && (hinter < 0 || abstand < hinterAbstand)) {
            hinter = i;
            hinterAbstand = abstand;
        }
    }
    const CXPoint a = crossings.GetAt(vor);
    const CXPoint b = crossings.GetAt(hinter);
    crossings.RemoveAll();
    if (vor >= 0) {
        crossings.Add(a);
    }
    if (hinter >= 0) {
        crossings.Add(b);
    }
    return crossings.GetSize();
}

// ---- CFaecherLeitkurve ----

CFaecherLeitkurve::CFaecherLeitkurve(const CSpline& contour, double sF, const CFloatVect& p1,
                                     double w)
    : m_pKontur(&contour), m_W(w), m_P1(p1), m_sF(sF) {
    m_P0 = FaecherPunkt(contour, sF);
    m_R = (m_P1 - m_P0).GetLength();
    // m_P0, m_R and m_sF must be set by now, because the evenness test already draws rings. A
    // ratio of 0 marks an uneven contour and makes GetPunktBeiRadius refuse every radius.
    if (!IsGleichmaessig()) {
        m_K = 0.0;
        return;
    }
    m_K = kStandardVerhaeltnis;
    CFloatVect q0;
    CFloatVect q1;
    if (!Ring(m_R, q0, q1)) {
        return;
    }
    double a0 = (q0 - m_P0).GetAngleRad();
    double a1 = (q1 - m_P0).GetAngleRad();
    const double aL = (m_P1 - m_P0).GetAngleRad();
    // Brings the three angles onto one turn when aL lies outside both others. For a0 = 2.5, a1 =
    // -2.8 and aL = 3.0 the signs of aL and a1 differ, so a1 becomes 3.48 and the ratio is 0.98 /
    // 0.5, about 1.97.
    if (aL > a1 && aL > a0) {
        (Vorzeichen(aL) != Vorzeichen(a1) ? a1 : a0) += kZweiPi;
    } else if (aL <= a1 && aL < a0) {
        (Vorzeichen(aL) != Vorzeichen(a1) ? a1 : a0) -= kZweiPi;
    }
    if (aL - a0 != 0.0) {
        m_K = (a1 - a0) / (aL - a0);
    }
}

// Cuts the contour with a circle of radius r around m_P0. On success q0 is the cut ahead of m_sF
// and q1 the one behind; a ring without a cut on each side is unusable. The circle and crossing
// members are overwritten by each call, so the points are handed out by value.
bool CFaecherLeitkurve::Ring(double r, CFloatVect& q0, CFloatVect& q1) {
    if (!(r > 0.0) || m_Kreis.CreateArcPolyline(m_P0, r, 0.0, 0.0) == 0) {
        return false;
    }
    m_Kreuzungen.RemoveAll();
    m_pKontur->Intersect(m_Kreis, m_Kreuzungen, 0, 0, -1, -1, kRingToleranz);
    if (SucheNaechsteKreuzungen(*m_pKontur, m_Kreuzungen, m_sF) != 2) {
        return false;
    }
    q0 = m_pKontur->GetPointAtPos(m_Kreuzungen.GetAt(0).GetPos1());
    q1 = m_pKontur->GetPointAtPos(m_Kreuzungen.GetAt(1).GetPos1());
    return true;
}

// Walks outwards in tenths of m_R and compares how far the cut advances on each side, relative to
// the first usable ring. Advances of 1.5 and 1.2 times their references differ by 0.3, more than
// the tolerance, and the contour is uneven.
bool CFaecherLeitkurve::IsGleichmaessig() {
    if (!(m_R > 0.0)) {
        return true;
    }
    const double h = 0.1 * m_R;
    CFloatVect vor0 = m_P0;
    CFloatVect vor1 = m_P0;
    CFloatVect ref0;
    CFloatVect ref1;
    for (int i = 1; i * h < m_R; ++i) {
        CFloatVect q0;
        CFloatVect q1;
        if (!Ring(i * h, q0, q1)) {
            continue;
        }
        const CFloatVect u0 = q0 - vor0;
        const CFloatVect u1 = q1 - vor1;
        if (IsNull(ref0) || IsNull(ref1)) {
            ref0 = u0;
            ref1 = u1;
        } else if (std::abs(u0.GetLength() / ref0.GetLength() -
                            u1.GetLength() / ref1.GetLength()) > kGleichmaessigkeit) {
            return false;
        }
        vor0 = q0;
        vor1 = q1;
    }
    return true;
}

bool CFaecherLeitkurve::GetPunktBeiRadius(CFloatVect& punkt, double r) {
    if (m_K == 0.0 || !(r > 0.0)) {
        return false;
    }
    CFloatVect q0;
    CFloatVect q1;
    if (!Ring(r, q0, q1)) {
        return false;
    }
    const double b0 = (q0 - m_P0).GetAngleRad();
    const double d = (q1 - m_P0).GetAngleRad() - b0;
    const double x = d / m_K;
    const double y = (kZweiPi - d) / m_K;
    const double s1 = x < 0.0 ? -1.0 : 1.0;
    const double s2 = y < 0.0 ? -1.0 : 1.0;
    // The offset m_W is an arc length, so dividing by r turns it into an angle: 1.0 at radius 5
    // gives 0.2 rad.
    const double alpha = b0 + x + s1 * m_W / r;
    const double beta = b0 - y - s2 * m_W / r;
    const CFloatVect a = m_P0 + CFloatVect(r * std::cos(alpha), r * std::sin(alpha));
    const CFloatVect b = m_P0 + CFloatVect(r * std::cos(beta), r * std::sin(beta));
    // The guide may run through either of the two sectors between the cuts; the candidate nearer
    // to m_P1 decides.
    punkt = (m_P1 - b).GetLength() <= (m_P1 - a).GetLength() ? b : a;
    return true;
}

void CFaecherLeitkurve::BildeKurve(CSpline& kurve) {
    CSFloatVectArray punkte;
    punkte.Add(CSFloatVect(m_P0.x, m_P0.y, PointKind::Straight));
    // Radii without a usable ring are left out, and the curve still ends exactly at m_P1. With m_R
    // = 0 the loop does not run.
    if (m_K > 0.0) {
        const double h = 0.1 * m_R;
        for (int i = 1; i * h < m_R; ++i) {
            CFloatVect p;
            if (GetPunktBeiRadius(p, i * h)) {
                punkte.Add(CSFloatVect(p.x, p.y, PointKind::Straight));
            }
        }
    } else {
        // Without a positive ratio the curve follows the straight connection, shifted sideways by
        // m_W between one tenth and nine tenths of the way.
        const CFloatVect v = m_P1 - m_P0;
        CFloatVect n = v.GetNormal();
        n.SetLength(m_W);
        const CFloatVect a = m_P0 + v / 10.0 - n;
        const CFloatVect b = m_P1 - v / 10.0 - n;
        punkte.Add(CSFloatVect(a.x, a.y, 0));
        punkte.Add(CSFloatVect(b.x, b.y, 0));
    }
    punkte.Add(CSFloatVect(m_P1.x, m_P1.y, PointKind::Straight));
    kurve.Create(punkte, 0, -1, -1);
}

// ---- Guide line, fan test and row counts ----

CFloatLine BildeFaecherLeitlinie(const CSpline& contour, double sF, double sO, double e,
                                 int32_t richtung) {
    const CFloatVect p0 = FaecherPunkt(contour, sF);
    const CFloatVect p1 = FaecherPunkt(contour, sO);
    const CFloatVect t = FaecherPunkt(contour, sF + richtung * e) - p0;

    CFloatVect g;
    CFaecherLeitkurve leitkurve(contour, sF, p1, 0.0);
    CFloatVect punkt;
    if (leitkurve.GetPunktBeiRadius(punkt, e)) {
        g = punkt - p0;
    } else {
        g = p1 - p0;
        g.SetLength(e);
    }
    CFloatVect gEinheit = g;
    gEinheit.SetLength(1.0);

    // The difference of two angles can exceed half a turn; folding it back gives the smaller angle
    // between contour and guide.
    double theta = t.GetAngleRad() - g.GetAngleRad();
    if (theta > kPi) {
        theta -= kZweiPi;
    } else if (theta < -kPi) {
        theta += kZweiPi;
    }
    const double k2 =
        std::sqrt(std::pow(e / std::sin(kLeitlinienWinkel), 2.0) - e * e);
    const double sinus = std::sin(std::abs(theta));
    // Has to precede the division by sinus. t is null, for instance, when sF is the contour's end
    // and richtung is 1, since FaecherPunkt clamps there.
    if (IsNull(t) || !(sinus > kMinSinus)) {
        // The contour leaves the fan end along the guide: the guide line is
        // the guide direction itself.
        return CFloatLine(p0, p0 + gEinheit * kMaxLeitlinienLaenge);
    }
    // a is the distance along t at which the point lies e off the guide, and k1 is that point's
    // share along the guide. For e = 1 and a right angle, a = 1, k1 = 0 and k2 = 3.08, so the line
    // runs from 1 beside the guide to 3.08 along it.
    const double a = e / sinus;
    const double k1 = std::sqrt(std::max(0.0, a * a - e * e));
    const double l = std::min(k1 + k2, kMaxLeitlinienLaenge);
    CFloatVect tEinheit = t;
    tEinheit.SetLength(1.0);
    return CFloatLine(p0 + tEinheit * a, p0 + gEinheit * l);
}

bool IstFaecher(const CFloatLine& start, const CFloatLine& ende, CFloatVect& x, bool& parallel,
                double toleranz) {
    const CFloatVect dS = start.GetDirection();
    const CFloatVect dE = ende.GetDirection();
    bool found = false;
    x = start.IntersectLines(ende.A, ende.B, &found);
    if (!found || (x - start.A).GetLength() >= kParallelAbstand) {
        // x is already written here, so callers may use it only when parallel is false. Parallel
        // rows pass if they do not run against each other.
        parallel = true;
        return dS.Dot(dE) >= 0.0;
    }
    parallel = false;
    const double e0 = dE.Dot(x - ende.A);
    const double e1 = dE.Dot(x - ende.B);
    const double s0 = dS.Dot(x - start.A);
    const double s1 = dS.Dot(x - start.B);
    // The meeting point must not lie inside either segment, though touching an end is allowed, and
    // must lie on the same side of both, or the rows would cross or open in opposite directions.
    const bool ausserhalbE = !((e0 > 0.0 && e1 < 0.0) || (e0 < 0.0 && e1 > 0.0));
    const bool ausserhalbS = !((s0 > 0.0 && s1 < 0.0) || (s0 < 0.0 && s1 > 0.0));
    if (!ausserhalbE || !ausserhalbS || (s0 > 0.0) != (e0 > 0.0)) {
        return false;
    }
    const double abstandS = std::min((x - start.A).GetLength(), (x - start.B).GetLength());
    const double abstandE = std::min((x - ende.A).GetLength(), (x - ende.B).GetLength());
    // With toleranz = 0.5 and a start distance of 10, the end distance may be from 5 to 20.
    return abstandE * toleranz <= abstandS && abstandE >= toleranz * abstandS;
}

int32_t ZaehleFaecherReihen(const CSpline& contour, const CFloatVect& x, double a, double b,
                            double m, int32_t richtung) {
    if (!(m > 0.0)) {
        return 0;
    }
    // True when the stretch from a to b passes the contour's start, such as a = 90, b = 10 running
    // forward. A falling length is then no sign of turning back.
    const bool ueberStart = richtung * b < richtung * a;
    const CFloatVect ziel = FaecherPunkt(contour, b);
    CFloatLine linie(x, FaecherPunkt(contour, a));
    double q = a;
    int32_t n = 0;
    CXSplineLineArray treffer;
    for (int schritt = 0; schritt < kMaxFaecherSchritte; ++schritt) {
        const double vorher = q;
        CFloatVect v = ziel - linie.GetFoot(ziel);
        if (IsNull(v)) {
            break;  // the target lies on the row line: no step leads on
        }
        // The line pivots about x, and its outer end moves by m at right angles towards the
        // target, so m is the spacing at the contour and rows narrow towards x.
        v.SetLength(m);
        linie.B += v;
        treffer.RemoveAll();
        contour.IntersectLine(linie, 0, treffer, -1, -1);
        if (treffer.GetSize() == 0) {
            q += richtung * m;
            ++n;
        } else {
            linie.B = treffer.GetAt(0).point;
            // The first crossing is only a fallback. If no crossing lies between a and b, q stays
            // outside the stretch and the loop ends below without counting that row.
            q = contour.GetLengthAtPos(treffer.GetAt(0).GetPos());
            for (int i = 0; i < treffer.GetSize(); ++i) {
                const double s = contour.GetLengthAtPos(treffer.GetAt(i).GetPos());
                if (contour.IsLengthBetweenDirected(s, a, b, richtung)) {
                    linie.B = treffer.GetAt(i).point;
                    q = s;
                    ++n;
                    break;
                }
            }
        }
        if ((richtung * q < richtung * vorher && !ueberStart) ||
            !contour.IsLengthBetweenDirected(q, a, b, richtung)) {
            break;
        }
    }
    return n;
}

int32_t ZaehleParallelReihen(const CSpline& contour, const CFloatVect& d, double a, double b,
                             double m) {
    if (!(m > 0.0) || IsNull(d)) {
        return 0;
    }
    const CFloatVect pa = FaecherPunkt(contour, a);
    const CFloatLine linie(pa, pa + d);
    // The cast drops the fraction: a distance of 10.9 with m = 2 gives 5 rows.
    return int32_t(linie.GetDistanceToLine(FaecherPunkt(contour, b)) / m);
}
