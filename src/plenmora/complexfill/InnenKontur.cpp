// Inner contours of a contour element's region at a distance: the point
// offset that the run curves use, and the inner contour of a course curve,
// which prefers constructions with straight ends on the first and the last
// direction line (so that the underlay rows can run to them) over the plain
// offset of the whole contour.

#include "plenmora/complexfill/InnenKontur.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/ContourAnalysis.h"
#include "geometry/FloatLine.h"
#include "geometry/OffsetContour.h"
#include "geometry/OffsetLoops.h"
#include "geometry/PointArray.h"
#include "geometry/SplinePos.h"

namespace {

constexpr uint16_t kEcke = PointKind::Corner;
constexpr uint16_t kGeradeEcke = PointKind::Straight | PointKind::Corner;  // kind 9
constexpr uint16_t kMarken = PointKind::StartMark | PointKind::EndMark;
// An end line must be this many times the distance long for a straight end.
constexpr double kEndlinienFaktor = 3.0;
// An end point this near a node takes the node; a curved segment longer than
// kKurvenStrecke beside it gets a shaping point.
constexpr double kKnotenFang = 1.0;
constexpr double kKurvenStrecke = 3.0;
// A rail end this near its end line counts as on it.
constexpr double kLinienFang = 0.5;
// Crossing tolerances of the curve comparisons.
constexpr double kKreuzToleranz = 0.2;
constexpr double kSelbstToleranz = 0.1;
// The point offset: the miter cap, and the crossings with the contour within
// kEigenTreffer of the moved point, which are its own contour.
constexpr double kMaxGehrung = 5.0;
constexpr double kEigenTreffer = 0.5;
constexpr double kTangentenVersatz = 0.1;
constexpr double kNotAbstand = 2.0;
constexpr int kMaxSchrumpfen = 200;
constexpr double kEntwirrAnteil = 0.9;

CFloatVect Einheit1(CFloatVect v) {
    const double l = v.GetLength();
    return l > 0.0 ? v / l : CFloatVect(0.0, 0.0);
}

// The number of crossings of the ray from p along richtung with the contour.
int StrahlTreffer(const CSpline& kontur, const CFloatVect& p, const CFloatVect& richtung) {
    CXSplineLineArray treffer;
    const int n =
        kontur.IntersectLine(CFloatLine(p, p + Einheit1(richtung) * 10.0), 2, treffer, -1, -1);
    return std::max(n, 0);
}

void AddPunkt(CSFloatVectArray& out, const CSFloatVect& p) {
    if (out.GetSize() > 0 && CFloatVect(out.GetAt(out.GetSize() - 1)).IsNear(p, 0.01)) {
        out.ElementAtLast().kind = uint16_t(out.GetAt(out.GetSize() - 1).kind | (p.kind & kEcke));
        return;
    }
    out.Add(p);
}

// The two lengths of a node's direction line (first, second) and its points.
struct CEndLinie {
    double erste = 0.0;
    double zweite = 0.0;
    CFloatVect p1;  // at the first length
    CFloatVect p2;  // at the second length
    double Laenge() const { return (p2 - p1).GetLength(); }
    // Long enough for a straight end at distance d (exactly 3 x d counts).
    bool IstLang(double d) const { return Laenge() >= kEndlinienFaktor * d; }
};

CEndLinie EndLinie(const CSpline& kontur, const CCurveNode& n) {
    CEndLinie l;
    l.erste = n.m_dForward;
    l.zweite = n.m_dBackward;
    l.p1 = kontur.GetPoint(l.erste, -1);
    l.p2 = kontur.GetPoint(l.zweite, -1);
    return l;
}

// The first and the last direction line; false with fewer than two.
bool EndLinien(const CSpline& kontur, const CCurveNodeArray& knoten, CEndLinie& L1, CEndLinie& L2) {
    if (knoten.GetSize() < 2) {
        return false;
    }
    L1 = EndLinie(kontur, knoten.GetAt(0));
    L2 = EndLinie(kontur, knoten.GetAt(knoten.GetSize() - 1));
    return true;
}

// Offsets a rail by d, marks its ends and builds its open spline.
bool VersetzeSchiene(CSFloatVectArray& schiene, double d, CSpline& spline) {
    SetPointKinds(schiene, 0, kMarken);
    OffsetContour(schiene, float(d), OffsetFlags::RemoveLoops, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr, nullptr);
    if (schiene.GetSize() < 2) {
        return false;
    }
    schiene.ElementAt(0).kind |= kEcke;
    schiene.ElementAtLast().kind = kGeradeEcke;
    return spline.Create(schiene, 0, -1, -1) != 0;
}

// Whether every crossing of the rail with the contour lies on one of the
// given contour stretches.
bool KreuztNurAuf(const CSpline& schiene, const CSpline& kontur, double a1, double b1, double a2,
                  double b2, bool zweiStrecken) {
    CXPointArray kreuzungen;
    schiene.Intersect(kontur, kreuzungen, -1, -1, -1, -1, kKreuzToleranz);
    for (INT_PTR i = 0; i < kreuzungen.GetSize(); ++i) {
        const CXPoint x = kreuzungen[i];
        const double s = kontur.GetLengthAt(x.t2, x.segment2);
        if (!kontur.IsLengthBetween(s, a1, b1) &&
            !(zweiStrecken && kontur.IsLengthBetween(s, a2, b2))) {
            return false;
        }
    }
    return true;
}

// The sign of the side of the line (a, b) on which p lies.
double Seite(const CFloatVect& a, const CFloatVect& b, const CFloatVect& p) {
    const double c = (b - a).Cross(p - a);
    return c > 0.0 ? 1.0 : (c < 0.0 ? -1.0 : 0.0);
}

// Fits one end of a rail to its end line, which runs from the line end on
// the rail's side (nah) to the other (fern); gebiet is a point on the
// region's side of the line. False when the rail has to be cut and does not
// cross the line.
bool PasseSchienenEnde(CSFloatVectArray& schiene, bool amAnfang, const CFloatVect& nah,
                       const CFloatVect& fern, const CFloatVect& gebiet, double d) {
    const CFloatLine linie(nah, fern);
    const double innen = Seite(nah, fern, gebiet);
    const int k = amAnfang ? 0 : schiene.GetSize() - 1;
    CSFloatVect ende = schiene.GetAt(k);
    const double seite = linie.GetDirection().Cross(CFloatVect(ende) - nah) * innen;
    const double abstand = linie.GetDistanceToLine(ende);
    if (seite <= 0.0 || abstand <= kLinienFang) {
        if (seite > 0.0) {
            ende.AssignVect(linie.GetFoot(ende));
        }
        ende.kind |= kEcke;
        schiene.SetAt(k, ende);
        const CFloatVect neu = nah + Einheit1(fern - nah) * d;
        if ((neu - ende).GetLength() > kKnotenFang) {
            if (amAnfang) {
                schiene.InsertAt(0, CSFloatVect(neu, kGeradeEcke));
            } else {
                schiene.Add(CSFloatVect(neu, kGeradeEcke));
            }
        }
        return true;
    }
    // The rail stops short of the line inside the region: cut it where it
    // last crosses the line before its end.
    CSpline spline;
    if (spline.Create(schiene, 0, -1, -1) == 0) {
        return false;
    }
    CXSplineLineArray treffer;
    spline.IntersectLine(linie, 0, treffer, -1, -1);
    double best = 1e9;
    int bestI = -1;
    for (INT_PTR i = 0; i < treffer.GetSize(); ++i) {
        const double s = spline.GetLengthAt(treffer[i].t, treffer[i].segment);
        const double weg = amAnfang ? s : spline.GetLength() - s;
        if (weg < best) {
            best = weg;
            bestI = int(i);
        }
    }
    if (bestI < 0) {
        return false;
    }
    const CXSplineLine h = treffer[bestI];
    const int seg = h.segment;
    const double t = h.t;
    const double r = spline.GetSegmentLength(seg) - t;
    if (amAnfang) {
        schiene.RemoveAt(0, seg + 1);
        if (r > kKurvenStrecke && !spline.IsSegmentStraight(seg)) {
            schiene.InsertAt(0, CSFloatVect(spline.GetPoint(t + 0.3 * r, seg), PointKind::Curved));
        }
        if (schiene.GetSize() == 0 ||
            (CFloatVect(schiene.GetAt(0)) - h.point).GetLength() > kKnotenFang) {
            schiene.InsertAt(0, CSFloatVect(h.point, kGeradeEcke));
        }
    } else {
        schiene.RemoveFrom(seg + 1);
        if (t > kKurvenStrecke && !spline.IsSegmentStraight(seg)) {
            schiene.Add(CSFloatVect(spline.GetPoint(0.7 * t, seg), PointKind::Curved));
        }
        if (schiene.GetSize() == 0 ||
            (CFloatVect(schiene.GetAt(schiene.GetSize() - 1)) - h.point).GetLength() >
                kKnotenFang) {
            schiene.Add(CSFloatVect(h.point, kGeradeEcke));
        }
    }
    return schiene.GetSize() >= 2;
}

}  // namespace

double LaengeAnPunkt(const CSpline& spline, int k) {
    if (k <= 0) {
        return 0.0;
    }
    if (k >= spline.GetSegmentCount()) {
        return spline.GetLength();
    }
    return spline.GetLengthAt(0.0, k);
}

void SammleKonturStrecke(const CSFloatVectArray& A, const CSpline& kontur, double von, double bis,
                         CSFloatVectArray& out) {
    out.RemoveAll();
    const int n = kontur.GetSegmentCount();
    if (n == 0 || A.GetSize() < n + 1) {
        return;
    }
    auto knoten = [&](int j, uint16_t extra) {
        CSFloatVect p = A.GetAt(j % n);
        p.kind = uint16_t(p.kind | extra);
        return p;
    };
    const double gesamt = kontur.GetDistanceBetween(von, bis, 1);
    const CSplinePos p0 = kontur.GetPos(von);
    const CSplinePos p1 = kontur.GetPos(bis);
    const double t0 = p0.t;
    const double r0 = kontur.GetSegmentLength(p0.segment) - t0;
    const double t1 = p1.t;
    const double r1 = kontur.GetSegmentLength(p1.segment) - t1;
    int naechster = p0.segment + 1;  // the first node after the start
    if (r0 < kKnotenFang) {
        AddPunkt(out, knoten(p0.segment + 1, kEcke));
        naechster = p0.segment + 2;
    } else if (t0 < kKnotenFang) {
        AddPunkt(out, knoten(p0.segment, kEcke));
    } else {
        AddPunkt(out, CSFloatVect(kontur.GetPoint(t0, p0.segment), kGeradeEcke));
        if (r0 > kKurvenStrecke && !kontur.IsSegmentStraight(p0.segment)) {
            AddPunkt(out,
                     CSFloatVect(kontur.GetPoint(t0 + 0.3 * r0, p0.segment), PointKind::Curved));
        }
    }
    // The nodes strictly inside the stretch.
    for (int i = 0; i <= n; ++i) {
        const int j = (naechster + i) % n;
        const double weg = kontur.GetDistanceBetween(von, LaengeAnPunkt(kontur, j), 1);
        if (weg >= gesamt - 1e-6 || (i > 0 && j == naechster % n)) {
            break;
        }
        if (j == p1.segment && t1 < kKnotenFang) {
            break;  // the end takes this node
        }
        AddPunkt(out, knoten(j, 0));
    }
    if (t1 < kKnotenFang) {
        AddPunkt(out, knoten(p1.segment, kEcke));
    } else if (r1 < kKnotenFang) {
        AddPunkt(out, knoten(p1.segment + 1, kEcke));
    } else {
        if (t1 > kKurvenStrecke && !kontur.IsSegmentStraight(p1.segment)) {
            AddPunkt(out, CSFloatVect(kontur.GetPoint(0.7 * t1, p1.segment), PointKind::Curved));
        }
        AddPunkt(out, CSFloatVect(kontur.GetPoint(t1, p1.segment), kGeradeEcke));
    }
}

uint8_t BerechneEndlinienKontur(const CSFloatVectArray& A, const CCurveNodeArray& knoten,
                                const CSpline& kontur, double d, CSFloatVectArray& punkte,
                                CSpline& spline, CULKonturEnden& enden) {
    CEndLinie L1;
    CEndLinie L2;
    if (!EndLinien(kontur, knoten, L1, L2) || !L1.IstLang(d) || !L2.IstLang(d)) {
        return 0;
    }
    // The rails are the two contour stretches between the end lines. Rail 1
    // starts at end line 1 on the side that the contour reaches first going
    // forward from that line's first end: on the first side when the contour
    // runs on from there to end line 2, else on the second side.
    const bool ersteSeite = kontur.GetDistanceBetween(L1.erste, L2.erste, 1) <
                            kontur.GetDistanceBetween(L1.erste, L1.zweite, 1);
    const double von1 = ersteSeite ? L1.erste : L1.zweite;
    const double bis1 = ersteSeite ? L2.erste : L2.zweite;
    const double von2 = ersteSeite ? L2.zweite : L2.erste;
    const double bis2 = ersteSeite ? L1.zweite : L1.erste;
    const CFloatVect a1 = ersteSeite ? L1.p1 : L1.p2;  // rail 1's end on line 1
    const CFloatVect b1 = ersteSeite ? L1.p2 : L1.p1;
    const CFloatVect a2 = ersteSeite ? L2.p1 : L2.p2;  // rail 1's end on line 2
    const CFloatVect b2 = ersteSeite ? L2.p2 : L2.p1;
    CSFloatVectArray schiene1;
    CSFloatVectArray schiene2;
    SammleKonturStrecke(A, kontur, von1, bis1, schiene1);
    SammleKonturStrecke(A, kontur, von2, bis2, schiene2);
    CSpline s1;
    CSpline s2;
    if (!VersetzeSchiene(schiene1, d, s1) || !VersetzeSchiene(schiene2, d, s2)) {
        return 0;
    }
    for (const CSpline* s : {&s1, &s2}) {
        if (!KreuztNurAuf(*s, kontur, bis2, von1, bis1, von2, true)) {
            return 0;
        }
    }
    // The region lies on the side of each end line where the other lies.
    const CFloatVect m1 = (L1.p1 + L1.p2) * 0.5;
    const CFloatVect m2 = (L2.p1 + L2.p2) * 0.5;
    if (!PasseSchienenEnde(schiene1, true, a1, b1, m2, d) ||
        !PasseSchienenEnde(schiene1, false, a2, b2, m1, d) ||
        !PasseSchienenEnde(schiene2, true, b2, a2, m1, d) ||
        !PasseSchienenEnde(schiene2, false, b1, a1, m2, d)) {
        return 0;
    }
    if (s1.Create(schiene1, 0, -1, -1) == 0 || s2.Create(schiene2, 0, -1, -1) == 0) {
        return 0;
    }
    for (const CSpline* s : {&s1, &s2}) {
        int16_t seg = 0;
        const double t = s->SplitLength(s->GetLength() * 0.5, seg);
        if (StrahlTreffer(kontur, s->GetPoint(t, seg), CFloatVect(1.0, 0.0)) % 2 != 1) {
            return 0;
        }
    }
    CXPointArray kreuzungen;
    s1.Intersect(s2, kreuzungen, -1, -1, -1, -1, kKreuzToleranz);
    if (kreuzungen.GetSize() > 0) {
        return 0;
    }
    CSFloatVectArray liste;
    liste.Copy(schiene1);
    liste.Append(schiene2);
    liste.Add(liste.GetAt(0));
    CSpline s;
    if (s.Create(liste, 0, -1, -1) == 0 ||
        s.GetOrientation(nullptr, nullptr, nullptr, nullptr) <= 0) {
        return 0;
    }
    // The end values: B the end on the first side, A on the second (a row's
    // pair takes (B, A)).
    const double anfang1 = LaengeAnPunkt(s, 0);
    const double ende1 = LaengeAnPunkt(s, liste.GetSize() - 2);
    const double ende2 = LaengeAnPunkt(s, schiene1.GetSize() - 1);
    const double anfang2 = LaengeAnPunkt(s, schiene1.GetSize());
    enden.SetEnde(1, ersteSeite ? anfang1 : ende1, ersteSeite ? ende1 : anfang1);
    enden.SetEnde(2, ersteSeite ? ende2 : anfang2, ersteSeite ? anfang2 : ende2);
    punkte.Copy(liste);
    spline = std::move(s);
    return 1;
}

uint8_t BerechneSchienenKontur(const CSFloatVectArray& A, const CCurveNodeArray& knoten,
                               const CSpline& kontur, double d, CSFloatVectArray& punkte,
                               CSpline& spline, CULKonturEnden& enden) {
    CEndLinie L1;
    CEndLinie L2;
    if (!EndLinien(kontur, knoten, L1, L2)) {
        return 0;
    }
    const bool lang1 = L1.IstLang(d);
    const bool lang2 = L2.IstLang(d);
    if (lang1 == lang2) {
        return 0;
    }
    const CEndLinie& L = lang1 ? L1 : L2;
    const CEndLinie& andere = lang1 ? L2 : L1;
    // Round the pointed end: the forward stretch between the long line's two
    // ends that holds the other line.
    const bool vonErster = kontur.IsLengthBetween(andere.erste, L.erste, L.zweite);
    const double von = vonErster ? L.erste : L.zweite;
    const double bis = vonErster ? L.zweite : L.erste;
    const CFloatVect pVon = vonErster ? L.p1 : L.p2;
    const CFloatVect pBis = vonErster ? L.p2 : L.p1;
    CSFloatVectArray strecke;
    SammleKonturStrecke(A, kontur, von, bis, strecke);
    CSpline s;
    if (!VersetzeSchiene(strecke, d, s) || !KreuztNurAuf(s, kontur, bis, von, 0.0, 0.0, false)) {
        return 0;
    }
    const CFloatVect gebiet = (andere.p1 + andere.p2) * 0.5;
    if (!PasseSchienenEnde(strecke, true, pVon, pBis, gebiet, d) ||
        !PasseSchienenEnde(strecke, false, pBis, pVon, gebiet, d)) {
        return 0;
    }
    CSpline offen;
    if (offen.Create(strecke, 0, -1, -1) == 0) {
        return 0;
    }
    int16_t seg = 0;
    const double t = offen.SplitLength(offen.GetLength() * 0.5, seg);
    const CFloatVect mitte = offen.GetPoint(t, seg);
    strecke.ElementAt(0).kind |= kEcke;
    strecke.ElementAtLast().kind = kGeradeEcke;
    strecke.Add(strecke.GetAt(0));
    if (s.Create(strecke, 0, -1, -1) == 0 ||
        s.GetOrientation(nullptr, nullptr, nullptr, nullptr) != 1 ||
        StrahlTreffer(kontur, mitte, CFloatVect(1.0, 0.0)) % 2 != 1) {
        return 0;
    }
    const double ende = LaengeAnPunkt(s, strecke.GetSize() - 2);
    enden.SetEnde(lang1 ? 1 : 2, vonErster ? 0.0 : ende, vonErster ? ende : 0.0);
    punkte.Copy(strecke);
    spline = std::move(s);
    return 1;
}

int BerechneOffsetKontur(const CSFloatVectArray& A, double d, CSFloatVectArray& punkte,
                         CSpline& spline) {
    CSFloatVectArray O;
    O.Copy(A);
    OffsetContour(O, float(d), OffsetFlags::RemoveLoops | OffsetFlags::RebuildJoints, nullptr,
                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    CSpline S;
    if (O.GetSize() < 3 || S.Create(O, 0, -1, -1) == 0) {
        return -1;
    }
    const int16_t o = S.GetOrientation(nullptr, nullptr, nullptr, nullptr);
    if (o < 0) {
        return -1;
    }
    const int n = GetContourNesting(O, A);
    if (n == 1) {
        return -1;
    }
    if (n == 0) {
        CSpline a;
        if (a.Create(A, 0, -1, -1) == 0) {
            return -1;
        }
        CXPointArray kreuzungen;
        a.Intersect(S, kreuzungen, -1, -1, -1, -1, kKreuzToleranz);
        return kreuzungen.GetSize() > 0 ? 0 : -1;
    }
    if (o == 0) {
        return 0;
    }
    punkte.Copy(O);
    spline = std::move(S);
    return 1;
}

void CCxOutlineParameter::VersetzeKurve(const CCurveElement* kurve, double abstand,
                                        CSpline& ausgabe, CSFloatVectArray* punkte) {
    const CSFloatVectArray* quelle = kurve != nullptr ? kurve->m_pSourcePoints : nullptr;
    const CSpline* kontur = kurve != nullptr ? kurve->m_pFirstRail : nullptr;
    if (quelle == nullptr || kontur == nullptr || kurve->m_nLastSource < 2 ||
        quelle->GetSize() <= kurve->m_nLastSource) {
        return;
    }
    const int N = kurve->m_nLastSource;
    CSFloatVectArray Q;
    Q.SetSize(N + 1);
    std::vector<CFloatVect> normale(size_t(N + 1));
    for (int i = 0; i < N; ++i) {
        const CSFloatVect p = quelle->GetAt(i);
        const int vor = i == 0 ? N - 1 : i - 1;
        CFloatVect ein;
        CFloatVect aus;
        if ((p.kind & kEcke) != 0) {
            ein = kontur->GetTangent(kontur->GetSegmentLength(vor) - kTangentenVersatz, vor);
            aus = kontur->GetTangent(kTangentenVersatz, i);
        } else {
            ein = CFloatVect(p) - quelle->GetAt(vor);
            aus = CFloatVect(quelle->GetAt(i + 1)) - p;
        }
        ein = Einheit1(ein);
        aus = Einheit1(aus);
        const CFloatVect summe = ein + aus;
        const CFloatVect b = Einheit1(summe);
        const CFloatVect n(b.y, -b.x);
        double m = summe.GetLength();
        if (m != 0.0) {
            m = 2.0 / m;
        }
        m = std::min(m, kMaxGehrung);
        // Stop short of the opposite side of the region.
        double L = abstand * m;
        CXSplineLineArray treffer;
        kontur->IntersectLine(CFloatLine(p, p + n * (abstand * m)), 1, treffer, -1, -1);
        for (INT_PTR h = 0; h < treffer.GetSize(); ++h) {
            const double e = (treffer[h].point - p).GetLength();
            if (e > kEigenTreffer && e < L) {
                L = e;
            }
        }
        if (L > 5.0) {
            L -= 2.0;
        } else if (L > 4.0) {
            L -= 1.0;
        }
        CSFloatVect q(p + n * L, p.kind);
        double t = 0.0;
        int16_t seg = 0;
        double D = kontur->GetNearestPos(q, &t, &seg);
        if (D < abstand) {
            L = ((CFloatVect(q) - p).GetLength() + D) * 0.5 * 0.9;
            q.AssignVect(p + n * L);
            D = kontur->GetNearestPos(q, &t, &seg);
            for (int k = 0; k < kMaxSchrumpfen && L * 0.5 > D * m; ++k) {
                L = (D + L) * 0.5 * 0.9;
                q.AssignVect(p + n * L);
                D = kontur->GetNearestPos(q, &t, &seg);
            }
        }
        // A point that ended outside the region (an even count of crossings
        // beyond it) steps just inside instead.
        if (L > 0.0 && StrahlTreffer(*kontur, q, n) % 2 == 0) {
            q.AssignVect(p + n * kNotAbstand);
        }
        Q.SetAt(i, q);
        normale[size_t(i)] = n;
    }
    Q.SetAt(N, CSFloatVect(Q.GetAt(0), quelle->GetAt(N).kind));
    // Untangle moves that cross their neighbours' moves.
    const int w = N <= 3 ? N - 1 : 3;
    for (int g = 0; g <= N; ++g) {
        for (int j0 = g - w; j0 <= g + w; ++j0) {
            int j = j0 < 0 ? j0 + N : (j0 > N ? j0 - N : j0);
            if (j == g || (g == 0 && j == N) || (g == N && j == 0)) {
                continue;
            }
            const CFloatVect pg = quelle->GetAt(g);
            const CFloatVect pj = quelle->GetAt(j);
            const CFloatLine lg(pg, Q.GetAt(g));
            if (lg.GetLength() <= 0.0 || (CFloatVect(Q.GetAt(j)) - pj).GetLength() <= 0.0 ||
                pg.IsNear(pj, 0.01)) {
                continue;
            }
            if (lg.IntersectsSegment(pj, Q.GetAt(j))) {
                bool gefunden = false;
                const CFloatVect x = lg.IntersectLines(pj, Q.GetAt(j), &gefunden);
                if (gefunden) {
                    CSFloatVect q = Q.GetAt(g);
                    q.AssignVect(pg + (x - pg) * kEntwirrAnteil);
                    Q.SetAt(g, q);
                }
            }
        }
    }
    ausgabe.Create(Q, 0, -1, -1);
    if (punkte != nullptr) {
        punkte->Copy(Q);
    }
}

uint8_t CCxOutlineParameter::BerechneInnenKontur(const CCurveElement* kurve, double abstand,
                                                 CSpline& ausgabe, CSFloatVectArray* punkte,
                                                 CULKonturEnden& enden) {
    enden = CULKonturEnden{};
    const CSFloatVectArray* quelle = kurve != nullptr ? kurve->m_pSourcePoints : nullptr;
    if (quelle == nullptr || quelle->GetSize() == 0 || kurve->m_pFirstRail == nullptr) {
        return 0;
    }
    CSFloatVectArray standard;
    standard.Add(quelle->GetAt(0));
    standard.Add(quelle->GetAt(0));
    ausgabe.Create(standard, 0, -1, -1);
    if (punkte != nullptr) {
        punkte->Copy(standard);
    }
    CSFloatVectArray A;
    A.Copy(*quelle);
    if (kurve->m_nLastSource >= 0 && A.GetSize() > kurve->m_nLastSource + 1) {
        A.RemoveFrom(kurve->m_nLastSource + 1);
    }
    SetPointKinds(A, 0, kMarken);
    const CSpline& kontur = *kurve->m_pFirstRail;
    CSFloatVectArray P;
    CSpline S;
    CULKonturEnden e;
    if (BerechneEndlinienKontur(A, kurve->m_Nodes, kontur, abstand, P, S, e) != 0 ||
        BerechneSchienenKontur(A, kurve->m_Nodes, kontur, abstand, P, S, e) != 0) {
        ausgabe = std::move(S);
        if (punkte != nullptr) {
            punkte->Copy(P);
        }
        enden = e;
        return 1;
    }
    const int r = BerechneOffsetKontur(A, abstand, P, S);
    if (r == 1) {
        ausgabe = std::move(S);
        if (punkte != nullptr) {
            punkte->Copy(P);
        }
        return 1;
    }
    if (r == -1) {
        return 0;
    }
    CXPointArray selbst;
    const bool schneidetSich = kontur.FindSelfIntersections(kSelbstToleranz, selbst);
    VersetzeKurve(kurve, abstand, S, &P);
    if (!schneidetSich) {
        RemoveOffsetLoops(P, float(abstand), A, true, false, nullptr, nullptr, nullptr, nullptr);
    }
    ausgabe.Create(P, 0, -1, -1);
    if (punkte != nullptr) {
        punkte->Copy(P);
    }
    return 1;
}
