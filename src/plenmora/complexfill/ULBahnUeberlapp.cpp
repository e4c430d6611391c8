// A course end whose neighbouring course continues across an edge of its
// pair: the two regions are made to overlap. The end edge of this course
// curve is replaced by a strip reaching into the neighbouring region, drawn
// along the neighbour's own curve, so that the rows of both courses cover
// the junction without a gap.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/ULBahnEndKante.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

// The kind of a point that bounds the new end edge: straight, contour point,
// corner; a curve point; the corner bit of a stretch's first and last point.
constexpr uint16_t kEndKante = 0x0d;
constexpr uint16_t kKurvenPunkt = 0x02;
constexpr uint16_t kEckBit = 0x08;
// Below this overlap depth there is no overlap; below the second the
// measured room leaves none.
constexpr double kMinTiefe = 1.0;
constexpr double kMinRaum = 0.1;
// A hit of a measuring line counts as the neighbour's own far side when it
// lies this share nearer to the end stretch on its side than on the other.
constexpr double kNahAnteil = 0.3;
// The strip stays this share inside the measured room.
constexpr double kRaumAnteil = 0.9;
// A point nearer than this to a neighbouring point is not put in; a cut
// nearer than this to its segment's end uses that end.
constexpr double kPunktNaehe = 1.0;
// Where the curve point on a curved segment before (after) a cut goes.
constexpr double kVorAnteil = 0.7;
constexpr double kNachAnteil = 0.3;
constexpr double kKeinTreffer = 1e9;

CSFloatVect MitArt(const CFloatVect& v, uint16_t kind) {
    return CSFloatVect(v, kind);
}

CFloatVect Lage(const CSFloatVect& s) {
    return CFloatVect(s.x, s.y);
}

// Of the hits, the one reached first going forward from von (vor) or going
// backward from von (rueck); -1 when there is none.
int ErsterTreffer(const CSpline& s, const CXSplineLineArray& t, const CSplinePos& von, bool vor) {
    int best = -1;
    double bestD = kKeinTreffer;
    for (INT_PTR i = 0; i < t.GetSize(); ++i) {
        const CSplinePos p = t[i].GetPos();
        const double d = vor ? s.GetDistanceBetweenPos(von, p, 1) : s.GetDistanceBetweenPos(p, von, 1);
        if (d < bestD) {
            bestD = d;
            best = int(i);
        }
    }
    return best;
}

}  // namespace

bool CCxOutlineParameter::UeberlappeULBahnEnde(CULBahnListe& liste, CCurveElement* K, int ende,
                                               const CULEndKante& kante) {
    // The overlap depth: so many underlay rows.
    const double k = GetULZeilenAbstand();
    double sp = k * double(GetUeberlappZeilen());
    if (sp < kMinTiefe) {
        return false;
    }
    // The neighbouring course must end at this junction.
    CULBahn* C = liste.FindeNr(kante.NK->m_nNr);
    if (C == nullptr || kante.NK->m_Nodes.GetSize() == 0) {
        return false;
    }
    const CULBahnEnde* gegen = nullptr;
    if (C->m_Ende1.m_pKettenEnde == kante.N1 && C->m_Ende1.m_bAnschliessbar != 0 && kante.e == 2) {
        gegen = &C->m_Ende1;
    } else if (C->m_Ende2.m_pKettenEnde == kante.N1 && C->m_Ende2.m_bAnschliessbar != 0 &&
               kante.e == 0) {
        gegen = &C->m_Ende2;
    }
    if (gegen == nullptr) {
        return false;
    }
    // The neighbour's geometry is read from a copy: when the neighbour is
    // this very curve, the insertions below would otherwise move it.
    CSFloatVectArray nq;
    if (kante.NK->m_pSourcePoints == nullptr) {
        return false;
    }
    nq.Copy(*kante.NK->m_pSourcePoints);
    CSpline nRef;
    nRef.CopySegments(kante.NK->m_ThirdSpline, -1, -1);
    const int nLetzter = int(nRef.GetSegmentCount());
    if (nLetzter < 2 || nq.GetSize() <= nLetzter) {
        return false;
    }

    // The neighbour's end stretch [p1, p2]: its end zone, or, when an
    // earlier course already widened it, where the junction line crosses
    // its changed curve next to that zone.
    const CCurveNode nk = kante.NK->m_Nodes.GetAt(kante.e == 2 ? 0 : kante.NK->m_Nodes.GetSize() - 1);
    const double zStart = kante.e == 2 ? nk.m_dBackward : nk.m_dForward;
    const double zEnde = kante.e == 2 ? nk.m_dForward : nk.m_dBackward;
    CSplinePos p1 = nRef.GetPos(zStart);
    CSplinePos p2 = nRef.GetPos(zEnde);
    if (gegen->m_bVerbunden != 0) {
        CXSplineLineArray t;
        nRef.IntersectLine(CFloatLine(kante.pP, kante.pQ), 0, t, -1, -1);
        const int i2 = ErsterTreffer(nRef, t, p2, true);
        const int i1 = ErsterTreffer(nRef, t, p1, false);
        if (i1 < 0 || i2 < 0 || t[i1].GetPos().IsEqual(t[i2].GetPos())) {
            return false;
        }
        p1 = t[i1].GetPos();
        p2 = t[i2].GetPos();
    }

    // Measure the room: the neighbour's far side must not be reached.
    const CFloatVect Q1 = nRef.GetPointAtPos(p1);
    const CFloatVect Q2 = nRef.GetPointAtPos(p2);
    CFloatVect v = kante.n;
    v.SetLength(sp);
    double raum = kKeinTreffer;
    for (int linie = 1; linie <= 2; ++linie) {
        const CFloatVect& Q = linie == 1 ? Q1 : Q2;
        CXSplineLineArray t;
        nRef.IntersectLine(CFloatLine(Q, Q + v), 1, t, -1, -1);
        for (INT_PTR i = 0; i < t.GetSize(); ++i) {
            const CSplinePos h = t[i].GetPos();
            if (nRef.IsPosBetween(h, p1, p2)) {
                continue;
            }
            const bool zaehlt =
                linie == 1 ? nRef.GetDistanceBetweenPos(p2, h, 1) <
                                 kNahAnteil * nRef.GetDistanceBetweenPos(h, p1, 1)
                           : nRef.GetDistanceBetweenPos(h, p1, 1) <
                                 kNahAnteil * nRef.GetDistanceBetweenPos(p2, h, 1);
            if (zaehlt) {
                raum = std::min(raum, (t[i].point - Q).GetLength());
            }
        }
    }
    if (raum < kKeinTreffer) {
        sp = kRaumAnteil * raum;
    }
    if (sp < kMinRaum) {
        return false;
    }

    // Where the shifted junction line crosses the neighbour beside its end
    // stretch, and where it meets the two measuring lines.
    v.SetLength(sp);
    CXSplineLineArray t;
    nRef.IntersectLine(CFloatLine(kante.pP + v, kante.pQ + v), 0, t, -1, -1);
    const int i2 = ErsterTreffer(nRef, t, p2, true);
    const int i1 = ErsterTreffer(nRef, t, p1, false);
    if (i1 < 0 || i2 < 0) {
        return false;
    }
    const CXSplineLine H1 = t[i1];
    const CXSplineLine H2 = t[i2];
    const CFloatLine Kl(H1.point, H2.point);
    bool g1 = false;
    bool g2 = false;
    const CFloatVect X1 = Kl.IntersectLines(Q1, Q1 + v, &g1);
    const CFloatVect X2 = Kl.IntersectLines(Q2, Q2 + v, &g2);
    const bool f1 = g1 && Kl.IsFootOnSegment(X1);
    const bool f2 = g2 && Kl.IsFootOnSegment(X2);

    // The strip goes in after the end zone's first point: out along the
    // neighbour to the shifted line, across, and back along the neighbour.
    CSFloatVectArray& q = *K->m_pSourcePoints;
    const int b = kante.b;
    if (b < 0 || b + 1 >= q.GetSize()) {
        return false;
    }
    int ix = b + 1;
    auto einfuegen = [&](const CSFloatVect& s) { q.InsertAt(ix++, s); };
    auto kopiere = [&](int von, int bis, bool gerade) {
        if (gerade) {
            for (int j = von; j <= bis; ++j) {
                einfuegen(nq.GetAt(j));
            }
            return;
        }
        for (int j = von; j <= nLetzter - 1; ++j) {
            einfuegen(nq.GetAt(j));
        }
        for (int j = 0; j <= bis; ++j) {
            einfuegen(nq.GetAt(j));
        }
    };
    q.ElementAt(b).kind = kEndKante;
    int E2 = -1;
    if (f2) {
        E2 = ix;
        einfuegen(MitArt(X2, kEndKante));
    } else {
        const CFloatVect nach = Lage(nq.GetAt((p2.segment + 1) % nLetzter));
        if ((Q2 - Lage(q.GetAt(b))).GetLength() > kPunktNaehe && (Q2 - nach).GetLength() > kPunktNaehe) {
            einfuegen(MitArt(Q2, uint16_t(nq.GetAt(p2.segment).kind | kEckBit)));
        }
        kopiere(p2.segment + 1, H2.segment, p2 < H2.GetPos());
        if (ix > b + 1) {
            q.ElementAt(b + 1).kind |= kEckBit;
        }
        if (H2.t < kPunktNaehe && ix > b + 1) {
            CSFloatVect& letzter = q.ElementAt(ix - 1);
            letzter.AssignVect(H2.point);
            letzter.kind = kEndKante;
        } else {
            if (!nRef.IsSegmentStraight(H2.segment)) {
                einfuegen(MitArt(nRef.GetPointAtPos(CSplinePos(kVorAnteil * H2.t, H2.segment, 0)),
                                 kKurvenPunkt));
            }
            einfuegen(MitArt(H2.point, kEndKante));
        }
        E2 = ix - 1;
    }
    int E1 = -1;
    if (f1) {
        E1 = ix;
        einfuegen(MitArt(X1, kEndKante));
    } else {
        E1 = ix;
        const double rest = nRef.GetSegmentLength(H1.segment) - H1.t;
        const bool mitH1 = rest > kPunktNaehe;
        if (mitH1) {
            einfuegen(MitArt(H1.point, kEndKante));
            if (!nRef.IsSegmentStraight(H1.segment)) {
                einfuegen(MitArt(
                    nRef.GetPointAtPos(CSplinePos(H1.t + kNachAnteil * rest, H1.segment, 0)),
                    kKurvenPunkt));
            }
        }
        const int vorher = ix;
        kopiere(H1.segment + 1, p1.segment, H1.GetPos() < p1);
        if (!mitH1) {
            if (ix > vorher) {
                CSFloatVect& erster = q.ElementAt(E1);
                erster.AssignVect(H1.point);
                erster.kind = kEndKante;
            } else {
                einfuegen(MitArt(H1.point, kEndKante));
            }
        }
        if ((Q1 - Lage(q.GetAt(ix - 1))).GetLength() > kPunktNaehe &&
            (Q1 - Lage(q.GetAt(ix))).GetLength() > kPunktNaehe) {
            einfuegen(MitArt(Q1, uint16_t(nq.GetAt(p1.segment).kind | kEckBit)));
        }
        q.ElementAt(ix - 1).kind = kEndKante;
    }
    const int eingefuegt = ix - (b + 1);
    const int a2 = kante.a > b ? ix : kante.a;
    q.ElementAt(a2).kind |= kEckBit;
    K->m_nLastSource = int16_t(K->m_nLastSource + eingefuegt);
    K->m_ThirdSpline.Create(q, 0, -1, K->m_nLastSource);
    K->m_pFirstRail->CopySegments(K->m_ThirdSpline, -1, -1);
    SetzeULEndKnoten(K, ende, kante, a2, E2, E1);
    return true;
}
