// Geometry on stitch layers: angles between layers, new layers through a
// contour point, and layers placed between two neighbours. Every output
// layer is reset first (its kind kept) and filled only on success.

#include <cmath>
#include <limits>

#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/Transform2D.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// Nearest-hit searches start from this bound.
constexpr double kKeinTreffer = 10000000.0;
// A new layer may touch the contour this close to its ends (share of its
// length for interpolated layers, plain distance for turned ones).
constexpr double kEndNaeheAnteil = 0.01;
constexpr double kGedrehtEndNaehe = 5.0;
// Hits of a turned layer's ray this close to its start are its start.
constexpr double kGedrehtStartNaehe = 0.1;
// Between these turns (degrees) a layer is placed in proportion to the side
// distances, outside them turned.
constexpr double kProportionalVon = 30.0;
constexpr double kProportionalBis = 150.0;

// Segment -1 stands for a position that is not set. m_Art is left alone, so a caller can choose
// the kind beforehand.
void LageLeeren(CLage& n) {
    n.m_MittelPos = CSplinePos(0.0, -1);
    n.m_Pos1 = CSplinePos(0.0, -1);
    n.m_Pos2 = CSplinePos(0.0, -1);
}

// The hit of hits nearest to p that passes the test, or -1.
template <class Test>
int NaechsterTreffer(const CXSplineLineArray& hits, CFloatVect p, Test test) {
    double best = kKeinTreffer;
    int index = -1;
    for (int i = 0; i < hits.GetSize(); ++i) {
        const double d = (hits.GetAt(i).point - p).GetLength();
        if (d < best && test(hits.GetAt(i))) {
            best = d;
            index = i;
        }
    }
    return index;
}

}  // namespace

// Measures the turn from a to b in one given sense: negative s counts rising angles, positive s
// falling ones. From 350 to 20 degrees the difference is -330, which gives 30 for negative s and
// 330 for positive s. Sense 0 gives 0, so callers use LagenWinkel for it.
double CKontur::LagenDrehwinkel(const CLage& a, const CLage& b, int16_t s) const {
    if (s == 0) {
        return 0.0;
    }
    double x = b.Winkel(*m_Kurve) - a.Winkel(*m_Kurve);
    if (s < 0 && x < 0.0) {
        x += 360.0;
    } else if (s > 0 && x > 0.0) {
        x -= 360.0;
    }
    return std::fabs(x);
}

double CKontur::LagenWinkel(const CLage& a, const CLage& b) const {
    const double x = std::fabs(b.Winkel(*m_Kurve) - a.Winkel(*m_Kurve));
    return x > 180.0 ? 360.0 - x : x;
}

bool CKontur::RippenKreuzen(const CSplinePos& a1, const CSplinePos& a2, const CSplinePos& b1,
                            const CSplinePos& b2) const {
    const CFloatLine a(m_Kurve->GetPointAtPos(a1), m_Kurve->GetPointAtPos(a2));
    return a.IntersectsSegment(m_Kurve->GetPointAtPos(b1), m_Kurve->GetPointAtPos(b2));
}

// Going along the contour, the ends must come in the order a.m_Pos2, b.m_Pos2, b.m_Pos1, a.m_Pos1.
// The third test rules out a b that is turned round. MittelLage, LageProportional and LageGedreht
// rely on this order when they work with side distances.
bool CKontur::LagenInOrdnung(const CLage& a, const CLage& b) const {
    const CSpline& k = *m_Kurve;
    return k.IsPosBetween(b.m_Pos1, a.m_Pos2, a.m_Pos1) &&
           k.IsPosBetween(b.m_Pos2, a.m_Pos2, a.m_Pos1) &&
           k.IsPosBetween(b.m_Pos2, a.m_Pos2, b.m_Pos1);
}

// Sends a ray from p along d; the nearest contour hit becomes the other end. A missing centre-line
// crossing is no failure: m_MittelPos then stays at segment -1.
bool CKontur::LageDurchPunkt(CLage& n, bool pAlsPos1, const CSplinePos& p, CFloatVect d) const {
    LageLeeren(n);
    const CFloatVect s = m_Kurve->GetPointAtPos(p);
    CXSplineLine hit;
    if (!m_Kurve->FindNearestHitFromPos(p, d, &hit, 1, true, true)) {
        return false;
    }
    const CSplinePos q = hit.GetPos();
    const double laenge = (m_Kurve->GetPointAtPos(q) - s).GetLength();
    CSplinePos m(0.0, -1);
    if (m_MittelLinienKurve) {
        CXSplineLineArray hits;
        m_MittelLinienKurve->IntersectLine(CFloatLine(s, s + d), 2, hits, -1, -1);
        const int i = NaechsterTreffer(hits, s, [](const CXSplineLine&) { return true; });
        // The centre line may also cross the ray beyond the far end. With a layer 40 long, a
        // crossing at 55 is dropped.
        if (i >= 0 && (hits.GetAt(i).point - s).GetLength() <= laenge) {
            m = hits.GetAt(i).GetPos();
        }
    }
    n.m_Pos1 = pAlsPos1 ? p : q;
    n.m_Pos2 = pAlsPos1 ? q : p;
    n.m_MittelPos = m;
    return true;
}

bool CKontur::LageDurchPunktZwischen(CLage& n, bool pAlsPos1, const CSplinePos& p, CFloatVect d,
                                     const CSplinePos& von, const CSplinePos& bis) const {
    if (!LageDurchPunkt(n, pAlsPos1, p, d)) {
        return false;
    }
    return m_Kurve->IsPosBetween(pAlsPos1 ? n.m_Pos2 : n.m_Pos1, von, bis);
}

bool CKontur::ZwischenLage(const CLage& a, const CLage& b, CLage& n, double f, int16_t s) const {
    LageLeeren(n);
    // Written as a negated range test so that a NaN share is refused too.
    if (!(f >= 0.0 && f <= 1.0)) {
        return false;
    }
    if (s == 0) {
        s = VergleicheDrehungZwischenLagen(a, b);
        if (s == 0) {
            return false;
        }
    }
    const CSpline& k = *m_Kurve;
    double wa = a.Winkel(k);
    double wb = b.Winkel(k);
    // Winkel is used as the heading from side 2 to side 1. For positive s the ray starts on side 1
    // and runs the other way, hence the half turn on both angles.
    if (s > 0) {
        wa -= 180.0;
        wb -= 180.0;
    }
    // The difference is forced into the sense s before it is shared out. Angles 20 and 350 with s
    // = 1 become -160 and 170; their difference 330 turns into -30, so f = 0.5 gives -175, lifted
    // to 185, which is 5 degrees reversed.
    double m = wb - wa;
    if (s < 0 && m < 0.0) {
        m += 360.0;
    } else if (s > 0 && m > 0.0) {
        m -= 360.0;
    }
    double w = wa + f * m;
    if (w < 0.0) {
        w += 360.0;
    }
    double l;
    CSplinePos von, bis;
    if (s < 0) {
        l = k.GetLengthAtPos(a.m_Pos2) + f * k.GetDistanceBetweenPos(a.m_Pos2, b.m_Pos2, 1);
        von = b.m_Pos1;
        bis = a.m_Pos1;
    } else {
        // Along the contour side 1 runs from b to a, so the share is counted from b: with f = 0.25
        // and a side of 80, the start lies 60 after b and 20 before a, a quarter of the way from
        // a.
        l = k.GetLengthAtPos(b.m_Pos1) + (1.0 - f) * k.GetDistanceBetweenPos(b.m_Pos1, a.m_Pos1, 1);
        von = a.m_Pos2;
        bis = b.m_Pos2;
    }
    if (l > k.GetLength()) {
        l -= k.GetLength();
    }
    const CSplinePos p = k.GetPos(l);
    auto komponente = [](double v) {
        return std::fabs(v) < double(std::numeric_limits<float>::min()) ? 0.0f : float(v);
    };
    const double rad = w * kPi / 180.0;
    const CFloatVect d(komponente(std::cos(rad)), komponente(std::sin(rad)));
    return LageDurchPunktZwischen(n, s > 0, p, d, von, bis);
}

bool CKontur::MittlereZwischenLage(const CLage& a, const CLage& b, CLage& n, int16_t s) const {
    return ZwischenLage(a, b, n, 0.5, s);
}

bool CKontur::MittelLage(const CLage& a, const CLage& b, CLage& n) const {
    LageLeeren(n);
    if (!LagenInOrdnung(a, b)) {
        return false;
    }
    n.m_Pos2 = m_Kurve->GetMidPos(a.m_Pos2, b.m_Pos2);
    n.m_Pos1 = m_Kurve->GetMidPos(b.m_Pos1, a.m_Pos1);
    return LageAbschliessen(a, b, n);
}

bool CKontur::LageAbschliessen(const CLage& a, const CLage& b, CLage& n) const {
    const CSpline& k = *m_Kurve;
    const CFloatVect rn = n.Richtung(k);
    // The product is negative when n points outside the angle between a and b. With a at 0 and b
    // at 40 degrees, n at 20 gives two positive sines, n at 50 one of each sign. Parallel
    // directions give 0 and pass.
    if (a.Richtung(k).Cross(rn) * rn.Cross(b.Richtung(k)) < 0.0) {
        LageLeeren(n);
        return false;
    }
    const CFloatLine linie = n.Linie(k);
    CXSplineLineArray hits;
    if (m_MittelLinienKurve) {
        m_MittelLinienKurve->IntersectLine(linie, 1, hits, -1, -1);
        for (int i = 0; i < hits.GetSize(); ++i) {
            n.m_MittelPos = hits.GetAt(i).GetPos();
        }
    }
    // The layer's own ends lie on the contour and show up as hits, so hits this close to an end
    // are passed over; for a length of 300 that is 3.
    const double tol = kEndNaeheAnteil * (linie.B - linie.A).GetLength();
    hits.RemoveAll();
    k.IntersectLine(linie, 1, hits, -1, -1);
    for (int i = 0; i < hits.GetSize(); ++i) {
        const CFloatVect h = hits.GetAt(i).point;
        if (!h.IsNear(linie.A, tol) && !h.IsNear(linie.B, tol)) {
            LageLeeren(n);
            return false;
        }
    }
    return true;
}

bool CKontur::LageZwischenLagen(const CLage& a, const CLage& b, const CSplinePos& p, int16_t s,
                                CLage& n) const {
    const double x = s != 0 ? LagenDrehwinkel(a, b, s) : LagenWinkel(a, b);
    if (x > kProportionalVon && x < kProportionalBis && LageProportional(a, b, p, n)) {
        return true;
    }
    return LageGedreht(a, b, p, s, n);
}

bool CKontur::LageProportional(const CLage& a, const CLage& b, const CSplinePos& p,
                               CLage& n) const {
    LageLeeren(n);
    if (!LagenInOrdnung(a, b)) {
        return false;
    }
    const CSpline& k = *m_Kurve;
    auto umbrechen = [&](double l) { return l > k.GetLength() ? l - k.GetLength() : l; };
    if (k.IsPosBetween(p, a.m_Pos2, b.m_Pos2)) {
        const double e = k.GetDistanceBetweenPos(a.m_Pos2, p, 1);
        const double g = k.GetDistanceBetweenPos(p, b.m_Pos2, 1);
        const double kk = k.GetDistanceBetweenPos(b.m_Pos1, a.m_Pos1, 1);
        if (!(g + e > 0.0)) {
            return false;
        }
        n.m_Pos2 = p;
        // For p 30 after a and 10 before b, g / (g + e) is 0.25. On an opposite side of 80 the new
        // end lies 20 after b and 60 before a, again 3 to 1.
        n.m_Pos1 = k.GetPos(umbrechen(k.GetLengthAtPos(b.m_Pos1) + g / (g + e) * kk));
    } else if (k.IsPosBetween(p, b.m_Pos1, a.m_Pos1)) {
        const double e = k.GetDistanceBetweenPos(p, a.m_Pos1, 1);
        const double g = k.GetDistanceBetweenPos(b.m_Pos1, p, 1);
        const double kk = k.GetDistanceBetweenPos(a.m_Pos2, b.m_Pos2, 1);
        if (!(e + g > 0.0)) {
            return false;
        }
        n.m_Pos1 = p;
        n.m_Pos2 = k.GetPos(umbrechen(k.GetLengthAtPos(a.m_Pos2) + e / (e + g) * kk));
    } else {
        return false;
    }
    return LageAbschliessen(a, b, n);
}

// Turns a's direction by a share of the angle to b and sends a ray from p that way. n is filled
// only after the contour check, so the earlier returns leave it empty.
bool CKontur::LageGedreht(const CLage& a, const CLage& b, const CSplinePos& p, int16_t s,
                          CLage& n) const {
    LageLeeren(n);
    if (!LagenInOrdnung(a, b)) {
        return false;
    }
    const CSpline& k = *m_Kurve;
    const bool seite2 = k.IsPosBetween(p, a.m_Pos2, b.m_Pos2);
    const double x = s != 0 ? LagenDrehwinkel(a, b, s) : LagenWinkel(a, b);
    const CFloatVect punkt = k.GetPointAtPos(p);
    const double da = a.Linie(k).GetDistanceToLine(punkt);
    const double db = b.Linie(k).GetDistanceToLine(punkt);
    // The share follows the distances of p from the two layers: da = 20, db = 60 and x = 40 give a
    // turn of 10. A p on both lines takes no turn instead of dividing by 0.
    const double y = da + db > 0.0 ? da * x / (db + da) : 0.0;

    CFloatVect r = a.Richtung(k);
    if (s != 0) {
        CTransform2D drehung;
        drehung.Set(100.0, 100.0, s < 0 ? -y : y, 0.0);
        r = drehung.Transform(r);
    }
    CFloatVect tin;
    // At t = 0 the point may be a joint of two segments, where the incoming and outgoing tangents
    // can differ. r is reversed only when it lies on the positive side of both.
    if (p.t == 0.0) {
        EinlaufTangente(tin, p.segment);
    } else {
        tin = k.GetTangentAtPos(p);
    }
    const CFloatVect tout = k.GetTangentAtPos(p);
    if (tin.Cross(r) > 0.0 && tout.Cross(r) > 0.0) {
        r = CFloatVect(-r.x, -r.y);
    }
    const CFloatLine strahl(punkt, punkt + r);
    CXSplineLineArray hits;
    k.IntersectLine(strahl, 2, hits, -1, -1);
    const int qi = NaechsterTreffer(hits, punkt, [&](const CXSplineLine& h) {
        // The ray starts on the contour, so its own start would be the nearest hit. The cross
        // product keeps only hits that have punkt on the negative side of their tangent.
        return (h.point - punkt).GetLength() > kGedrehtStartNaehe &&
               k.GetTangentAtPos(h.GetPos()).Cross(punkt - h.point) < 0.0;
    });
    if (qi < 0) {
        return false;
    }
    CSplinePos q = hits.GetAt(qi).GetPos();
    const double qAbstand = (hits.GetAt(qi).point - punkt).GetLength();
    CSplinePos m(0.0, -1);
    if (m_MittelLinienKurve) {
        hits.RemoveAll();
        m_MittelLinienKurve->IntersectLine(strahl, 2, hits, -1, -1);
        const int mi = NaechsterTreffer(hits, punkt, [](const CXSplineLine&) { return true; });
        if (mi >= 0 && (hits.GetAt(mi).point - punkt).GetLength() <= qAbstand) {
            m = hits.GetAt(mi).GetPos();
        }
    }
    const CFloatLine segment(punkt, k.GetPointAtPos(q));
    auto kreuzt = [&](const CLage& l) {
        const CFloatLine ll = l.Linie(k);
        return segment.IntersectsSegment(ll.A, ll.B);
    };
    // A far end whose chord crosses a neighbour is replaced: it moves along the contour from a's
    // end by the share y / x of that side. With x = 40, y = 10 and a side of 80 that is 20. The
    // centre position belonged to the old chord and is worked out anew.
    if ((kreuzt(a) || kreuzt(b)) && x > 0.0) {
        const double w = (seite2 ? k.GetDistanceBetweenPos(b.m_Pos1, a.m_Pos1, 1)
                                 : k.GetDistanceBetweenPos(a.m_Pos2, b.m_Pos2, 1)) *
                         y / x;
        q = seite2 ? k.MovePos(a.m_Pos1, -w) : k.MovePos(a.m_Pos2, w);
        m = MittelLinieKreuzung(p, q);
    }
    const CFloatVect qPunkt = k.GetPointAtPos(q);
    hits.RemoveAll();
    k.IntersectLine(CFloatLine(punkt, qPunkt), 1, hits, -1, -1);
    for (int i = 0; i < hits.GetSize(); ++i) {
        const CFloatVect h = hits.GetAt(i).point;
        if (!h.IsNear(punkt, kGedrehtEndNaehe) && !h.IsNear(qPunkt, kGedrehtEndNaehe)) {
            return false;
        }
    }
    n.m_Pos1 = seite2 ? q : p;
    n.m_Pos2 = seite2 ? p : q;
    n.m_MittelPos = m;
    // Both ends must lie between the neighbours. n is already filled here, so a refusal has to
    // empty it.
    if (k.IsPosBetween(n.m_Pos2, a.m_Pos2, b.m_Pos2) && k.IsPosBetween(n.m_Pos1, b.m_Pos1, a.m_Pos1)) {
        return true;
    }
    LageLeeren(n);
    return false;
}

// Takes the first neighbouring pair whose stretch on either side holds p and returns that pair's
// result, even a failed one. A row with fewer than two layers gives false.
bool CKontur::LageAnPosition(const CSplinePos& p, CLage& n) const {
    LageLeeren(n);
    const CSpline& k = *m_Kurve;
    POSITION pos = m_Stichlagen.GetHeadPosition();
    if (pos == nullptr) {
        return false;
    }
    const CLage* a = m_Stichlagen.GetNext(pos);
    while (pos != nullptr) {
        const CLage* b = m_Stichlagen.GetNext(pos);
        if (k.IsPosBetween(p, a->m_Pos2, b->m_Pos2) || k.IsPosBetween(p, b->m_Pos1, a->m_Pos1)) {
            return LageZwischenLagen(*a, *b, p, Drehsinn(*a, *b), n);
        }
        a = b;
    }
    return false;
}

// True for a chord that points roughly the way of both neighbours yet lies outside the angle
// between them. Between 0 and 30 degrees, a chord at 45 is outside and one at 20 is not.
bool CKontur::SehneAusserhalb(const CSplinePos& p1, const CSplinePos& p2, const CLage& a,
                              const CLage& b) const {
    const CSpline& k = *m_Kurve;
    const CFloatVect v = k.GetPointAtPos(p1) - k.GetPointAtPos(p2);
    const CFloatVect ra = a.Richtung(k);
    const CFloatVect rb = b.Richtung(k);
    return v.Dot(ra) >= 0.0 && v.Dot(rb) >= 0.0 && ra.Cross(v) * v.Cross(rb) < 0.0;
}
