// Chords between chords: the stitch direction turns gradually from one
// stitch-direction chord of a contour element to the next, and every row,
// split and underlay course needs the chord through a given contour length.
//
// Orientation: the area lies to the right of the contour's forward direction
// (y up); the B side runs forward from chord 1's B end to chord 2's, the A
// side forward from chord 2's A end to chord 1's.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/GeoMath.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "geometry/VectorAngles.h"
#include "plenmora/curves/CurveElement.h"

namespace {

// Chord lines meeting farther away than this count as parallel.
constexpr double kParallelAbstand = 1000000.0;
// The fan construction needs the meeting point within this factor of equally
// near to both chords.
constexpr double kFaecherVerhaeltnis = 0.2;
// A new chord within this many degrees of a chord that it crosses counts as
// lying on it.
constexpr double kWinkelToleranz = 1.0;
// The running minimum of the crossing search starts here.
constexpr double kStartAbstand = 10000000.0;

struct Sehne {
    CFloatVect a;  // the point of the A end
    CFloatVect b;  // the point of the B end
    CFloatVect Richtung() const { return a - b; }
};

// Whether the point v lies outside the chord's segment along its line: the
// two ends are not on opposite sides of v.
bool Ausserhalb(const Sehne& sehne, const CFloatVect& v) {
    const CFloatVect d = sehne.Richtung();
    const double x = d.Dot(v - sehne.a);
    const double y = d.Dot(v - sehne.b);
    return !((x > 0.0 && y < 0.0) || (x < 0.0 && y > 0.0));
}

double NaehererAbstand(const Sehne& sehne, const CFloatVect& v) {
    return std::min((v - sehne.a).GetLength(), (v - sehne.b).GetLength());
}

}  // namespace

bool CCurveElement::InterpoliereLageFaecher(double s, double a1, double b1, double a2, double b2,
                                            bool pruefen, double& aEnde, double& bEnde,
                                            double& anteil) const {
    aEnde = -1.0;
    bEnde = -1.0;
    anteil = 0.0;
    if (m_pFirstRail == nullptr || m_pFirstRail->GetSegmentCount() == 0) {
        return false;
    }
    const CSpline& kontur = *m_pFirstRail;
    const CFloatVect q = kontur.GetPoint(s, -1);
    const Sehne s1{kontur.GetPoint(a1, -1), kontur.GetPoint(b1, -1)};
    const Sehne s2{kontur.GetPoint(a2, -1), kontur.GetPoint(b2, -1)};
    const CFloatVect d1 = s1.Richtung();
    const CFloatVect d2 = s2.Richtung();

    bool bSeite = false;
    if (kontur.IsLengthBetween(s, b1, b2)) {
        bSeite = true;
    } else if (!kontur.IsLengthBetween(s, a2, a1)) {
        return false;
    }
    if (d1.Cross(q - s1.b) < 0.0 || d2.Cross(q - s2.b) > 0.0) {
        return false;
    }

    bool found = false;
    const CFloatVect v = CFloatLine(s1.b, s1.a).IntersectLines(s2.b, s2.a, &found);
    const bool parallel = !found || (v - s1.b).GetLength() >= kParallelAbstand;
    CFloatVect d;
    if (parallel) {
        d = bSeite ? d1 : d1.Negate();
    } else {
        if (!Ausserhalb(s1, v) || !Ausserhalb(s2, v)) {
            return false;
        }
        const double n1 = NaehererAbstand(s1, v);
        const double n2 = NaehererAbstand(s2, v);
        if (kFaecherVerhaeltnis * n2 > n1 || kFaecherVerhaeltnis * n1 > n2) {
            return false;
        }
        const bool orientierung = d1.Cross(d2) > 0.0;
        d = bSeite == orientierung ? q - v : v - q;
    }
    if (pruefen &&
        !IsVectorBetween(d, kontur.GetTangentAfter(s), kontur.GetTangentBefore(s).Negate())) {
        return false;
    }

    CXSplineLineArray treffer;
    if (kontur.IntersectLine(CFloatLine(q, q + d), 0, treffer, -1, -1) < 0) {
        return false;
    }
    double minimum = kStartAbstand;
    double gegen = -1.0;
    for (int i = 0; i < treffer.GetSize(); ++i) {
        const CXSplineLine& hit = treffer.GetAt(i);
        const double laenge = kontur.GetLengthAtPos(hit.GetPos());
        const bool andereSeite = bSeite ? kontur.IsLengthBetween(laenge, a2, a1)
                                        : kontur.IsLengthBetween(laenge, b1, b2);
        const double abstand = (hit.point - q).GetLength();
        if (!andereSeite || !(abstand < minimum)) {
            continue;
        }
        minimum = abstand;
        // The ray leaves the area here: with the area on the right the
        // contour passes it from right to left.
        if (kontur.GetTangentAtPos(hit.GetPos()).Cross(hit.point - q) > 0.0) {
            gegen = laenge;
        }
    }
    if (gegen < 0.0) {
        return false;
    }

    const CFloatVect p = kontur.GetPoint(gegen, -1);
    const CFloatVect u = bSeite ? p - q : q - p;
    if (parallel) {
        // Angles say nothing between parallel chords: the share of the
        // perpendicular distance from chord 1 to chord 2.
        CFloatVect n = d1.GetNormal();
        n.SetLength(1.0);
        const double gesamt = n.Dot(s2.b - s1.b);
        anteil = gesamt != 0.0 ? std::clamp(n.Dot(q - s1.b) / gesamt, 0.0, 1.0) : 0.0;
    } else {
        const double w1 = d1.GetAngleTo(u);
        const double w2 = u.GetAngleTo(d2);
        if (w1 * w2 < 0.0) {
            if (std::abs(w1) <= kWinkelToleranz) {
                anteil = 0.0;
            } else if (std::abs(w2) <= kWinkelToleranz) {
                anteil = 1.0;
            } else {
                return false;
            }
        } else {
            anteil = w2 == 0.0 ? 1.0 : w1 / (w1 + w2);
        }
    }
    aEnde = bSeite ? gegen : s;
    bEnde = bSeite ? s : gegen;
    return true;
}

bool CCurveElement::InterpoliereLageLaenge(double s, double a1, double b1, double a2, double b2,
                                           bool pruefen, double& aEnde, double& bEnde,
                                           double& anteil) const {
    aEnde = -1.0;
    bEnde = -1.0;
    anteil = 0.0;
    if (m_pFirstRail == nullptr || m_pFirstRail->GetSegmentCount() == 0) {
        return false;
    }
    const CSpline& kontur = *m_pFirstRail;
    double a = -1.0;
    double b = -1.0;
    if (kontur.IsLengthBetween(s, b1, b2)) {
        const double x1 = kontur.GetDistanceBetween(b1, s, 1);
        const double x2 = kontur.GetDistanceBetween(s, b2, 1);
        if (x1 + x2 <= 0.0) {
            a = a1;
            b = b1;
        } else {
            a = kontur.WrapLength(a2 + x2 / (x1 + x2) * kontur.GetDistanceBetween(a2, a1, 1));
            b = s;
        }
    } else if (kontur.IsLengthBetween(s, a2, a1)) {
        const double x1 = kontur.GetDistanceBetween(a2, s, 1);
        const double x2 = kontur.GetDistanceBetween(s, a1, 1);
        if (x1 + x2 <= 0.0) {
            a = a1;
            b = b1;
        } else {
            b = kontur.WrapLength(b1 + x2 / (x1 + x2) * kontur.GetDistanceBetween(b1, b2, 1));
            a = s;
        }
    } else {
        return false;
    }

    if (pruefen) {
        const CFloatVect pa = kontur.GetPoint(a, -1);
        const CFloatVect pb = kontur.GetPoint(b, -1);
        const CFloatVect pa1 = kontur.GetPoint(a1, -1);
        const CFloatVect pb1 = kontur.GetPoint(b1, -1);
        const CFloatVect pa2 = kontur.GetPoint(a2, -1);
        const CFloatVect pb2 = kontur.GetPoint(b2, -1);
        const CFloatVect d1 = pa1 - pb1;
        const CFloatVect d2 = pa2 - pb2;
        for (const CFloatVect& e : {pa, pb}) {
            if (d1.Cross(e - pb1) < 0.0 || d2.Cross(e - pb2) > 0.0) {
                return false;
            }
        }
    }

    CCurveNode erste;
    erste.m_dBackward = a1;
    erste.m_dForward = b1;
    CCurveNode neue;
    neue.m_dBackward = a;
    neue.m_dForward = b;
    CCurveNode zweite;
    zweite.m_dBackward = a2;
    zweite.m_dForward = b2;
    const int seite = IsReferenzSeiteEins(erste, zweite) ? 1 : 0;
    const double m1 = GetReihenZahl(erste, neue, 1.0, seite);
    const double m2 = GetReihenZahl(neue, zweite, 1.0, seite);
    anteil = m2 == 0.0 ? 1.0 : m1 / (m1 + m2);
    aEnde = a;
    bEnde = b;
    return true;
}

bool CCurveElement::InterpoliereLage(double s, double a1, double b1, double a2, double b2,
                                     bool pruefen, double w, int32_t k1, int32_t k2, double& aEnde,
                                     double& bEnde, double* anteil) const {
    aEnde = -1.0;
    bEnde = -1.0;
    if (anteil != nullptr) {
        *anteil = 0.0;
    }
    if (m_pFirstRail == nullptr) {
        return false;
    }
    const CSpline& kontur = *m_pFirstRail;
    // Next to a boundary line the rows run towards the line moved one spacing
    // off it, when s lies in the strip that leaves.
    double x = -1.0;
    double y = -1.0;
    if (k1 == 0 && k2 == 1 && PasseSperrLageAn(a1, b1, a2, b2, w, x, y) &&
        (kontur.IsLengthBetween(s, b1, y) || kontur.IsLengthBetween(s, x, a1))) {
        a2 = x;
        b2 = y;
    } else if (k1 == 1 && k2 == 0 && PasseSperrLageAn(a2, b2, a1, b1, w, x, y) &&
               (kontur.IsLengthBetween(s, y, b2) || kontur.IsLengthBetween(s, a2, x))) {
        a1 = x;
        b1 = y;
    }
    double f = 0.0;
    if (!InterpoliereLageFaecher(s, a1, b1, a2, b2, pruefen, aEnde, bEnde, f) &&
        !InterpoliereLageLaenge(s, a1, b1, a2, b2, pruefen, aEnde, bEnde, f)) {
        return false;
    }
    if (anteil != nullptr) {
        *anteil = f;
    }
    return true;
}

bool CCurveElement::InsertLageAmPunkt(double s, int i, bool pruefen) {
    if (i < 0 || i + 1 >= m_Nodes.GetSize() || !std::isfinite(s)) {
        return false;
    }
    const CCurveNode n1 = m_Nodes.GetAt(i);
    const CCurveNode n2 = m_Nodes.GetAt(i + 1);
    const double d1 = n1.GetZeilenAbstand();
    const double d2 = n2.GetZeilenAbstand();
    double a = -1.0;
    double b = -1.0;
    double f = 0.0;
    if (!InterpoliereLage(s, n1.m_dBackward, n1.m_dForward, n2.m_dBackward, n2.m_dForward, pruefen,
                          (d1 + d2) / 2.0, n1.m_nArt, n2.m_nArt, a, b, &f)) {
        return false;
    }
    f = std::clamp(f, 0.0, 1.0);
    CCurveNode neu;
    neu.m_dForward = b;
    neu.m_dBackward = a;
    neu.m_nRowDistance = int16_t(RoundToInt((d1 + (d2 - d1) * f) * 200.0));
    const int vorher = m_Nodes.GetSize();
    m_Nodes.InsertAt(i + 1, neu);
    return m_Nodes.GetSize() > vorher;
}

bool CCurveElement::GetLageAmPunkt(double s, bool pruefen, double w, double& aEnde, double& bEnde,
                                   int& index, uint8_t& seite) const {
    aEnde = -1.0;
    bEnde = -1.0;
    int nearest = -1;
    bool rueckwaerts = false;
    seite = 0;
    if (!FindNodeAt(s, index, nearest, rueckwaerts)) {
        return false;
    }
    seite = rueckwaerts ? 1 : 0;
    const CCurveNode n1 = m_Nodes.GetAt(index);
    const CCurveNode n2 = m_Nodes.GetAt(index + 1);
    return InterpoliereLage(s, n1.m_dBackward, n1.m_dForward, n2.m_dBackward, n2.m_dForward,
                            pruefen, w, 0, 0, aEnde, bEnde, nullptr);
}

double CCurveElement::GetReihenZahl(const CCurveNode& von, const CCurveNode& bis, double w,
                                    int seite) const {
    if (m_pFirstRail == nullptr || !(w > 0.0)) {
        return 0.0;
    }
    const CSpline& kontur = *m_pFirstRail;
    const double weg = seite == 1 ? kontur.GetDistanceBetween(von.m_dForward, bis.m_dForward, 1)
                                  : kontur.GetDistanceBetween(bis.m_dBackward, von.m_dBackward, 1);
    return weg / w;
}

bool CCurveElement::IsReferenzSeiteEins(const CCurveNode& von, const CCurveNode& bis) const {
    if (m_pFirstRail == nullptr) {
        return true;
    }
    const CSpline& kontur = *m_pFirstRail;
    const CFloatVect a1 = kontur.GetPoint(von.m_dBackward, -1);
    const CFloatVect b1 = kontur.GetPoint(von.m_dForward, -1);
    const CFloatVect a2 = kontur.GetPoint(bis.m_dBackward, -1);
    const CFloatVect b2 = kontur.GetPoint(bis.m_dForward, -1);
    bool found = false;
    const CFloatVect v = CFloatLine(b1, a1).IntersectLines(b2, a2, &found);
    if (!found || (v - b1).GetLength() >= kParallelAbstand) {
        return true;
    }
    // The wide side of a fan: its ends lie farther from where the lines meet.
    return (v - b1).GetLength() + (v - b2).GetLength() >=
           (v - a1).GetLength() + (v - a2).GetLength();
}

double CCurveElement::GetLagenSumme(int a, int b) const {
    if (a > b) {
        std::swap(a, b);
    }
    const int letzte = m_Nodes.GetUpperBound();
    if (a > letzte || a < 0) {
        return 0.0;
    }
    b = std::min(b, letzte);
    double summe = 0.0;
    for (int i = a; i < b; ++i) {
        const CCurveNode n1 = m_Nodes.GetAt(i);
        const CCurveNode n2 = m_Nodes.GetAt(i + 1);
        const double w = (double(n1.m_nRowDistance) + double(n2.m_nRowDistance)) / 2.0 * 0.005;
        const int seite = IsReferenzSeiteEins(n1, n2) ? 1 : 0;
        summe += GetReihenZahl(n1, n2, w, seite) * w;
    }
    return summe;
}
