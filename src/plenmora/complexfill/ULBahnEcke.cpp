// A course that ends in a sub-block with a marked corner, where the
// direction curve turns round the corner and a chain of sub-blocks leads
// back to the end sub-block: the course curve's end is rebuilt from the
// direction curve's own stretch round the corner, moved inside by the edge
// distance, so that the underlay follows the corner instead of cutting it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/ContourAnalysis.h"
#include "geometry/FloatLine.h"
#include "geometry/OffsetContour.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/ULBahnHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

constexpr uint16_t kSchnittPunkt = 0x09;  // straight, corner
constexpr uint16_t kKurvenPunkt = 0x02;
constexpr uint16_t kKonturBit = 0x04;
constexpr uint16_t kEckBit = 0x08;
// The direction curve must turn at the corner by at least this.
constexpr double kMinWendung = 0.5;
// The corner's edge along the direction curve and the chain's edge must be
// parallel within this (degrees).
constexpr double kMaxWinkel = 1.0;
// A node of the direction curve this near the cross-section's length is
// the cross-section.
constexpr double kKnotenNaehe = 1.0;
// The two sides the cross-section cuts the course curve into may differ at
// most by this factor the wrong way for the end.
constexpr double kMaxTeilung = 5.0;
// Candidates for the corner-side cut come within this factor of the
// nearest distance.
constexpr double kNaheFaktor = 1.1;
// A cut nearer than this to its segment's end uses that end; a curved
// segment longer than the second before (after) it gets a curve point.
constexpr double kSchnittNaehe = 1.0;
constexpr double kSchnittKurve = 3.0;
constexpr double kVorAnteil = 0.7;
constexpr double kNachAnteil = 0.3;
// Hits of the corner rays nearer than this are their own start.
constexpr double kMinTreffer = 1.0;
// The corner point keeps this share of the room to the neighbour.
constexpr double kEckAnteil = 0.9;
// The edge line may meet the neighbour's direction curve only this near
// the edge point.
constexpr double kKantenNaehe = 1.0;
constexpr double kKeinTreffer = 1e9;

using ulbahn::KnotenLaenge;

int Wrap(int i, int n) {
    return ((i % n) + n) % n;
}

bool Treffer(const CSpline& s, const CFloatVect& p, const CFloatVect& d, CXSplineLine& out) {
    const CSplinePos keine(0.0, -1, 0);
    return s.FindNearestHit(p, d, &out, 1, true, true, keine, keine, kMinTreffer) &&
           out.segment >= 0;
}

// The points of a piece before (vor) or after a cut at (seg, t) of its
// curve: the cut point when it lies more than 1.0 from the kept end of its
// segment, with a curve point on a long curved segment.
void SchneideStueck(const CSFloatVectArray& q, const CSpline& s, const CSplinePos& cut, bool vor,
                    CSFloatVectArray& out) {
    const int seg = cut.segment;
    const double laenge = s.GetSegmentLength(seg);
    const bool krumm = !s.IsSegmentStraight(seg);
    const uint16_t art = q.GetAt(seg).kind;
    out.RemoveAll();
    if (vor) {
        for (int j = 0; j <= seg; ++j) {
            out.Add(q.GetAt(j));
        }
        if (krumm && cut.t > kSchnittKurve) {
            out.Add(CSFloatVect(s.GetPointAtPos(CSplinePos(kVorAnteil * cut.t, seg, 0)), kKurvenPunkt));
        }
        if (cut.t > kSchnittNaehe) {
            out.Add(CSFloatVect(s.GetPointAtPos(cut), art));
        }
        return;
    }
    const double rest = laenge - cut.t;
    if (rest > kSchnittNaehe) {
        out.Add(CSFloatVect(s.GetPointAtPos(cut), art));
    }
    if (krumm && rest > kSchnittKurve) {
        out.Add(CSFloatVect(s.GetPointAtPos(CSplinePos(cut.t + kNachAnteil * rest, seg, 0)),
                            kKurvenPunkt));
    }
    for (int j = seg + 1; j < q.GetSize(); ++j) {
        out.Add(q.GetAt(j));
    }
}

}  // namespace

void CCxOutlineParameter::PasseULBahnAnEckeAn(CULBahn& bahn) {
    CCurveElement* K = m_ULBahnKurven.FindByNr(bahn.m_KurvenNr, false);
    if (K == nullptr || K->m_Nodes.GetSize() == 0 || K->m_pSourcePoints == nullptr ||
        K->m_pSourcePoints->GetSize() == 0) {
        return;
    }
    const bool konturPunkte = (K->m_pSourcePoints->GetAt(0).kind & kKonturBit) != 0;
    for (int ende = 0; ende < 2; ++ende) {
        PasseULBahnEndeAnEckeAn(bahn, K, ende, konturPunkte);
    }
}

bool CCxOutlineParameter::PasseULBahnEndeAnEckeAn(CULBahn& bahn, CCurveElement* K, int ende,
                                                  bool konturPunkte) {
    // The end sub-block with its marked corner.
    CSubBlockOutl* S = bahn.GetEnde(ende).m_pKettenEnde;
    if (S == nullptr || !S->IsMarkiert()) {
        return false;
    }
    CCurveElement* D = m_LagenKurven.FindByNr(K->m_nNr, false);
    if (D == nullptr || D->m_pFirstRail == nullptr || D->m_pSourcePoints == nullptr) {
        return false;
    }
    const int16_t x = S->GetMarkierteQuerKante();
    const int16_t c = GetEckeAusKanten(S->GetMarkiertePaarKante(), x);
    if (c < 0) {
        return false;
    }
    const bool X1 = x == 1;

    // The corner chain: from the neighbour across the cross edge round the
    // corner, every sub-block chained to S, to the one whose far corner
    // meets S's direction curve again across the same cross edge.
    int16_t nc = -1;
    int16_t ne = -1;
    CSubBlockOutl* N = S->GetEckenData(c, x, nc, ne);
    if (N == nullptr || N->m_pNaechster != S || nc < 0) {
        return false;
    }
    CSubBlockOutl* letzter = N;
    for (INT_PTR i = 0; i <= m_SubBlocks3.GetCount(); ++i) {
        const int16_t w = int16_t(nc ^ 2);
        CSubBlockOutl* M = letzter->GetNachbar(w, GetGegenKantenPaar(w));
        if (M == nullptr || M->m_pNaechster != S || M == letzter) {
            break;
        }
        letzter = M;
    }
    int16_t c2 = -1;
    int16_t e2 = -1;
    CSubBlockOutl* N2 = letzter->GetEckenData(int16_t(nc ^ 2), ne, c2, e2);
    if (N2 == nullptr || e2 != x || N2->GetKurvenNr() != S->GetKurvenNr()) {
        return false;
    }
    CCurveElement* NK = m_ULBahnKurven.FindByNr(N->GetKurvenNr(), false);
    CCurveElement* ND = m_LagenKurven.FindByNr(N->GetKurvenNr(), false);
    if (NK == nullptr || ND == nullptr || ND->m_pFirstRail == nullptr) {
        return false;
    }

    // The corner node of the direction curve and the segments on either
    // side of the corner.
    const CSpline& d = *D->m_pFirstRail;
    const int segmente = int(d.GetSegmentCount());
    const int ni = GetGegenKantenPaar(c) == 2 ? S->m_ErsteKurve : S->m_LetzteKurve + 1;
    if (ni < 0 || ni >= D->m_Nodes.GetSize() || segmente < 2) {
        return false;
    }
    const CCurveNode eck = D->m_Nodes.GetAt(ni);
    const CSplinePos pos = d.GetPos(X1 ? eck.m_dForward : eck.m_dBackward);
    const bool vorwaerts = c == 1 || c == 2;
    const int J1 = vorwaerts ? pos.segment : Wrap(pos.segment + 1, segmente);
    const int J0 = vorwaerts ? Wrap(pos.segment + 1, segmente) : pos.segment;
    const CFloatVect pJ0 = d.GetPoint(KnotenLaenge(d, J0), -1);
    const CFloatVect pJ1 = d.GetPoint(KnotenLaenge(d, J1), -1);
    if (d.GetCornerTurn(J1, kMinWendung) == 0 ||
        std::fabs((pJ0 - pJ1).GetAngleTo(N2->GetEckPunkt(int16_t(c ^ 2)) - S->GetEckPunkt(c))) >
            kMaxWinkel) {
        return false;
    }

    // The cross-section at the corner's far node.
    const double L = KnotenLaenge(d, J0);
    int na = -1;
    int nb = -1;
    bool seite = false;
    if (!D->FindNodeAt(L, na, nb, seite) || nb < 0) {
        return false;
    }
    double cErste = 0.0;
    double cZweite = 0.0;
    const CCurveNode kb = D->m_Nodes.GetAt(nb);
    if (d.GetShortestDistance(seite ? kb.m_dBackward : kb.m_dForward, L) < kKnotenNaehe) {
        cErste = kb.m_dForward;
        cZweite = kb.m_dBackward;
    } else {
        int index = -1;
        uint8_t s8 = 0;
        // The interpolation gives the A end (the second length) first.
        if (!D->GetLageAmPunkt(L, false, GetULZeilenAbstand(), cZweite, cErste, index, s8) ||
            cErste < 0.0 || cZweite < 0.0) {
            return false;
        }
    }
    const CFloatVect qStart = d.GetPoint(cZweite, -1);
    const CFloatVect qEnde = d.GetPoint(cErste, -1);
    const CSpline& ref = K->m_ThirdSpline;
    CXSplineLineArray t;
    ref.IntersectLine(CFloatLine(qStart, qEnde), 1, t, -1, -1);
    if (t.GetSize() != 2) {
        return false;
    }
    const bool tausch = (t[1].point - qStart).GetLength() < (t[0].point - qStart).GetLength();
    const CXSplineLine h0 = t[tausch ? 1 : 0];
    const CXSplineLine h1 = t[tausch ? 0 : 1];
    const double d01 = ref.GetDistanceBetweenPos(h0.GetPos(), h1.GetPos(), 1);
    const double d10 = ref.GetDistanceBetweenPos(h1.GetPos(), h0.GetPos(), 1);
    if (ende == 0 ? d01 > kMaxTeilung * d10 : d10 > kMaxTeilung * d01) {
        return false;
    }

    // The corner-side cut: the place of the course curve nearest the
    // corner's far node, on the side of the cross-section hit that belongs
    // to the cross edge.
    CSPArray nahe;
    ref.FindNearPositions(pJ0, nahe, 0, -1.0, -1, -1.0, kNaheFaktor);
    const CSplinePos A = (X1 ? h1 : h0).GetPos();
    const CSplinePos B = (X1 ? h0 : h1).GetPos();
    CSplinePos P1(0.0, -1, 0);
    double best = kKeinTreffer;
    for (INT_PTR i = 0; i < nahe.GetSize(); ++i) {
        const double dA = ref.GetShortestDistanceBetweenPos(nahe[i], A);
        if (dA < best) {
            best = dA;
            P1 = nahe[i];
        }
    }
    if (P1.segment < 0 || ref.GetShortestDistanceBetweenPos(P1, B) < best) {
        return false;
    }

    // The direction curve's own stretch round the corner, cut at the
    // corner node's other length and moved inside by the edge distance.
    const CSFloatVectArray& dq = *D->m_pSourcePoints;
    const CSplinePos ssPos = d.GetPos(X1 ? cZweite : cErste);
    const int von = vorwaerts ? Wrap(ssPos.segment - 1, segmente) : J1;
    const int bis = vorwaerts ? J1 : Wrap(ssPos.segment + 2, segmente);
    CSFloatVectArray stueck;
    for (int j = von, n = 0; n <= segmente; j = Wrap(j + 1, segmente), ++n) {
        stueck.Add(dq.GetAt(j));
        if (j == bis) {
            break;
        }
    }
    const CSplinePos cut = d.GetPos(X1 ? eck.m_dBackward : eck.m_dForward);
    const CSplinePos vonPos(0.0, von, 0);
    const CSplinePos bisPos(0.0, bis, 0);
    if (stueck.GetSize() < 2 || !d.IsPosBetween(cut, vonPos, bisPos)) {
        return false;
    }
    {
        CSpline s;
        if (s.Create(stueck, 0, -1, -1) == 0) {
            return false;
        }
        const CSplinePos lokal(cut.t, Wrap(cut.segment - von, segmente), 0);
        if (lokal.segment >= int(s.GetSegmentCount())) {
            return false;
        }
        CSFloatVectArray teil;
        SchneideStueck(stueck, s, lokal, vorwaerts, teil);
        stueck.Copy(teil);
    }
    SetPointKinds(stueck, 0, kKonturBit);
    const double r = GetULRandAbstand();
    OffsetContour(stueck, float(r), OffsetFlags::RemoveLoops, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr, nullptr);
    CSpline sp;
    if (stueck.GetSize() < 2 || sp.Create(stueck, 0, -1, -1) == 0) {
        return false;
    }

    // The course-curve side: cut the piece where the course curve's end
    // node meets it.
    const CCurveNode kEnde = K->m_Nodes.GetAt(ni == 0 ? 0 : K->m_Nodes.GetSize() - 1);
    const CSplinePos P2 = ref.GetPos(X1 ? kEnde.m_dBackward : kEnde.m_dForward);
    {
        double tt = 0.0;
        int16_t seg = -1;
        sp.GetNearestPos(ref.GetPointAtPos(P2), &tt, &seg);
        if (seg < 0) {
            return false;
        }
        CSFloatVectArray teil;
        SchneideStueck(stueck, sp, CSplinePos(tt, seg, 0), !vorwaerts, teil);
        if (teil.GetSize() < 2) {
            return false;
        }
        stueck.Copy(teil);
    }
    stueck.ElementAt(0).kind |= kEckBit;
    stueck.ElementAtLast().kind = kSchnittPunkt;
    const CFloatVect E = vorwaerts ? CFloatVect(stueck.GetAt(stueck.GetSize() - 1))
                                   : CFloatVect(stueck.GetAt(0));

    // The corner point beyond E towards the neighbour, and the edge point.
    const CFloatVect Q = d.GetPoint(X1 ? eck.m_dForward : eck.m_dBackward, -1);
    const CFloatVect v = Q - d.GetPoint(X1 ? eck.m_dBackward : eck.m_dForward, -1);
    CXSplineLine A1;
    CXSplineLine A2;
    if (v.GetLength() <= 0.0 || !Treffer(NK->m_ThirdSpline, E, v, A1) ||
        !Treffer(*ND->m_pFirstRail, E, v, A2) ||
        (A1.point - E).GetLength() > (A2.point - E).GetLength()) {
        return false;
    }
    CXSplineLine A3;
    if ((E - Q).GetLength() > 0.0 && Treffer(NK->m_ThirdSpline, Q, E - Q, A3) &&
        (E - Q).GetLength() > (A3.point - Q).GetLength()) {
        return false;
    }
    CFloatVect vF = v;
    vF.SetLength(std::min((h0.point - h1.point).GetLength(), kEckAnteil * (A1.point - E).GetLength()));
    const CFloatVect F = E + vF;
    CFloatVect vG = pJ1 - pJ0;
    if (vG.GetLength() <= 0.0) {
        return false;
    }
    vG.SetLength(r);
    const CFloatVect G = pJ0 + vG;
    if ((G - F).GetLength() > 0.0) {
        CXSplineLineArray tg;
        ND->m_pFirstRail->IntersectLine(CFloatLine(F, G), 1, tg, -1, -1);
        for (INT_PTR i = 0; i < tg.GetSize(); ++i) {
            if ((tg[i].point - G).GetLength() > kKantenNaehe) {
                return false;
            }
        }
    }
    CSFloatVectArray bau;
    if (vorwaerts) {
        bau.Copy(stueck);
        bau.Add(CSFloatVect(F, kSchnittPunkt));
        bau.Add(CSFloatVect(G, kSchnittPunkt));
    } else {
        bau.Add(CSFloatVect(G, kSchnittPunkt));
        bau.Add(CSFloatVect(F, kSchnittPunkt));
        for (int i = 0; i < stueck.GetSize(); ++i) {
            bau.Add(stueck.GetAt(i));
        }
    }
    // The new rows come from the chords on the stretch between the
    // cross-section's ends that holds the construction: the piece ran from
    // ss forward round the corner (forward case) or back to ss (backward).
    const double ss = X1 ? cZweite : cErste;
    const double sx = X1 ? cErste : cZweite;
    return BaueULBahnEcke(K, D, ni, X1, vorwaerts ? P2 : P1, vorwaerts ? P1 : P2, bau,
                          vorwaerts ? bau.GetSize() - 3 : 2, vorwaerts ? bau.GetSize() - 2 : 1,
                          vorwaerts ? ss : sx, vorwaerts ? sx : ss, qEnde - qStart, konturPunkte);
}

bool CCxOutlineParameter::BaueULBahnEcke(CCurveElement* K, const CCurveElement* D, int ni, bool X1, const CSplinePos& erster,
                                         const CSplinePos& zweiter, const CSFloatVectArray& bau,
                                         int iE, int iF, double cVon, double cBis,
                                         const CFloatVect& quer, bool konturPunkte) {
    CSFloatVectArray& q = *K->m_pSourcePoints;
    const int letzter = K->m_nLastSource;
    CSpline& ref = K->m_ThirdSpline;
    if (letzter < 2 || q.GetSize() <= letzter || erster.segment < 0 || zweiter.segment < 0 ||
        erster.segment >= letzter || zweiter.segment >= letzter) {
        return false;
    }
    const bool rund = zweiter < erster;
    // The first cut: its segment's start point when near, else the cut
    // point after a curve point on a long curved stretch.
    CSFloatVectArray vorne;
    {
        const int s = erster.segment;
        const double t = erster.t;
        if (t < kSchnittNaehe) {
            CSFloatVect p = q.GetAt(s);
            p.kind = kSchnittPunkt;
            vorne.Add(p);
        } else {
            vorne.Add(q.GetAt(s));
            if (!ref.IsSegmentStraight(s) && t > kSchnittKurve) {
                vorne.Add(CSFloatVect(ref.GetPointAtPos(CSplinePos(kVorAnteil * t, s, 0)), kKurvenPunkt));
            }
            vorne.Add(CSFloatVect(ref.GetPointAtPos(erster), kSchnittPunkt));
        }
    }
    // The second cut: the next source point when near, else the cut point
    // and a curve point.
    CSFloatVectArray hinten;
    {
        const int s = zweiter.segment;
        const double rest = ref.GetSegmentLength(s) - zweiter.t;
        if (rest < kSchnittNaehe) {
            CSFloatVect p = q.GetAt(s + 1);
            p.kind |= kEckBit;
            hinten.Add(p);
        } else {
            hinten.Add(CSFloatVect(ref.GetPointAtPos(zweiter), uint16_t(q.GetAt(s).kind | kEckBit)));
            if (!ref.IsSegmentStraight(s) && rest > kSchnittKurve) {
                hinten.Add(CSFloatVect(
                    ref.GetPointAtPos(CSplinePos(zweiter.t + kNachAnteil * rest, s, 0)), kKurvenPunkt));
            }
            hinten.Add(q.GetAt(s + 1));
        }
    }
    // Kept lengths of the old curve, for the nodes.
    const double l1 = ref.GetLengthAtPos(erster);
    const double l2 = ref.GetLengthAtPos(zweiter);
    const double altStrecke = ref.GetDistanceBetween(l1, l2, 1);

    CSFloatVectArray neu;
    auto anhaengen = [&neu](const CSFloatVectArray& a, int von, int bis) {
        for (int j = von; j <= bis; ++j) {
            neu.Add(a.GetAt(j));
        }
    };
    int iErster = -1;
    int iZweiter = -1;
    int iBau = -1;
    if (!rund) {
        anhaengen(q, 0, erster.segment - 1);
        anhaengen(vorne, 0, vorne.GetSize() - 1);
        iErster = neu.GetSize() - 1;
        iBau = neu.GetSize();
        anhaengen(bau, 0, bau.GetSize() - 1);
        iZweiter = neu.GetSize();
        anhaengen(hinten, 0, hinten.GetSize() - 1);
        anhaengen(q, zweiter.segment + 2, letzter);
    } else {
        // The stretch crosses the closing point: the contour is reopened at
        // the second cut and closed again behind the construction.
        iZweiter = 0;
        anhaengen(hinten, 0, hinten.GetSize() - 1);
        anhaengen(q, zweiter.segment + 2, erster.segment - 1);
        anhaengen(vorne, 0, vorne.GetSize() - 1);
        iErster = neu.GetSize() - 1;
        iBau = neu.GetSize();
        anhaengen(bau, 0, bau.GetSize() - 1);
        neu.Add(neu.GetAt(0));
    }
    if (konturPunkte) {
        SetPointKinds(neu, kKonturBit, kKonturBit);
    }
    CSpline neuRef;
    if (neu.GetSize() < 4 || neuRef.Create(neu, 0, -1, neu.GetSize() - 1) == 0) {
        return false;
    }
    const double n1 = KnotenLaenge(neuRef, iErster);
    const double n2 = KnotenLaenge(neuRef, iZweiter);
    const double g = neuRef.GetDistanceBetween(n1, n2, 1) - altStrecke;
    const double gesamt = ref.GetLength();

    // The nodes: those in the removed stretch go; the others keep their
    // distance from the cuts.
    CCurveNodeArray knoten;
    for (int i = 0; i < K->m_Nodes.GetSize(); ++i) {
        knoten.Add(K->m_Nodes.GetAt(i));
    }
    for (int i = knoten.GetSize() - 1; i >= 0; --i) {
        CCurveNode k = knoten.GetAt(i);
        if (ref.IsLengthBetween(k.m_dForward, l1, l2) || ref.IsLengthBetween(k.m_dBackward, l1, l2)) {
            knoten.RemoveAt(i);
            continue;
        }
        auto neueLaenge = [&](double s) {
            if (rund) {
                return std::fmod(n2 + std::fmod(s - l2 + gesamt, gesamt), neuRef.GetLength());
            }
            return s >= l2 ? s + g : s;
        };
        k.m_dForward = neueLaenge(k.m_dForward);
        k.m_dBackward = neueLaenge(k.m_dBackward);
        knoten.SetAt(i, k);
    }
    if (knoten.GetSize() == 0) {
        return false;
    }
    const int16_t dichte =
        (ni == 0 ? K->m_Nodes.GetAt(0) : K->m_Nodes.GetAt(K->m_Nodes.GetSize() - 1)).m_nRowDistance;
    const double lE = KnotenLaenge(neuRef, iBau + iE);
    const double lF = KnotenLaenge(neuRef, iBau + iF);
    CCurveNode eckKnoten;
    eckKnoten.m_nRowDistance = dichte;
    eckKnoten.m_dBackward = X1 ? lE : lF;
    eckKnoten.m_dForward = X1 ? lF : lE;

    // Nodes for the direction curve's nodes along the new stretch, from
    // where their cross-sections meet the rebuilt curve on both sides.
    const CSpline& d = *D->m_pFirstRail;
    const double w = quer.GetLength();
    const double dVon = d.AddLength(cVon, -w);
    const double dBis = d.AddLength(cBis, w);
    const CCurveNode N = knoten.GetAt(ni == 0 ? 0 : knoten.GetSize() - 1);
    int einfuegen = 0;
    for (int i = 0; i < D->m_Nodes.GetSize(); ++i) {
        // The corner's own chord: the corner node stands for it, and its
        // cross-section runs along the corner point's edge, so that its hits
        // would only double the corner node.
        if (i == ni) {
            continue;
        }
        const CCurveNode dk = D->m_Nodes.GetAt(i);
        if (!d.IsLengthBetween(dk.m_dForward, dVon, dBis) || !d.IsLengthBetween(dk.m_dBackward, dVon, dBis)) {
            continue;
        }
        CXSplineLineArray t;
        neuRef.IntersectLine(CFloatLine(d.GetPoint(dk.m_dBackward, -1), d.GetPoint(dk.m_dForward, -1)), 0,
                             t, -1, -1);
        int n1Hits = 0;
        int n2Hits = 0;
        double s1 = 0.0;
        double s2 = 0.0;
        for (INT_PTR h = 0; h < t.GetSize(); ++h) {
            const double s = neuRef.GetLengthAtPos(t[h].GetPos());
            const bool erste = ni == 0 ? neuRef.IsLengthBetween(s, eckKnoten.m_dForward, N.m_dForward)
                                       : neuRef.IsLengthBetween(s, N.m_dForward, eckKnoten.m_dForward);
            const bool zweite = ni == 0 ? neuRef.IsLengthBetween(s, N.m_dBackward, eckKnoten.m_dBackward)
                                        : neuRef.IsLengthBetween(s, eckKnoten.m_dBackward, N.m_dBackward);
            if (erste) {
                ++n1Hits;
                s1 = s;
            } else if (zweite) {
                ++n2Hits;
                s2 = s;
            }
        }
        if (n1Hits != 1 || n2Hits != 1) {
            continue;
        }
        CCurveNode k;
        k.m_nRowDistance = dichte;
        k.m_dForward = s1;
        k.m_dBackward = s2;
        if (ni == 0) {
            knoten.InsertAt(einfuegen++, k);
        } else {
            knoten.Add(k);
        }
    }
    if (ni == 0) {
        knoten.InsertAt(0, eckKnoten);
    } else {
        knoten.Add(eckKnoten);
    }

    q.Copy(neu);
    K->m_nLastSource = int16_t(neu.GetSize() - 1);
    ref = std::move(neuRef);
    if (K->m_pFirstRail != nullptr) {
        K->m_pFirstRail->CopySegments(ref, -1, -1);
    }
    K->m_Nodes.RemoveAll();
    for (int i = 0; i < knoten.GetSize(); ++i) {
        K->m_Nodes.Add(knoten.GetAt(i));
    }
    return true;
}
