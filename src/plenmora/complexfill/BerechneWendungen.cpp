// Turns between passes inside one sub-block: where a pass runs to a pair
// edge along one cross edge and the next pass comes back along the other
// cross edge, the run turns at a point centred between the two rails, kept
// away from the ends of the stitch-direction curve, with both legs inside
// the area; where the pair edge is not bridged, the turn point comes from
// the lane of the neighbour across it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "plenmora/complexfill/LaufeAnfahrweg.h"
#include "plenmora/complexfill/ULVerlauf.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/Durchgang.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// The far hit of the turn lies beyond the neighbours' other pair edges by
// kFernFaktor times their length; hits nearer than kMinTreffer coincide.
constexpr double kFernFaktor = 3.0;
constexpr double kMinTreffer = 1.0;
// The centring search: at most kMaxRunden rounds, ending below kFeinSchritt,
// or below kGrobSchritt after kMinRunden rounds.
constexpr int kMaxRunden = 10;
constexpr int kMinRunden = 5;
constexpr double kFeinSchritt = 0.01;
constexpr double kGrobSchritt = 0.1;
// Serves both as the ratio for a zero divisor, so such a point ranks as far off centre, and as the
// starting distance that a row in WendeInNachbarZeile has to beat.
constexpr double kKeinWert = 1000000000.0;
// Without a bridged pair edge, the turn point keeps kAbstandAnteil of the
// gap between the two pass ends from each of them.
constexpr double kAbstandAnteil = 0.7;
// Lanes followed across the pair edges before the search gives up.
constexpr int kMaxSpuren = 1000;

// The direction of a pass end: from the point about V back along the pass.
CFloatVect EndRichtung(const CDurchgang& d, bool ende, const CSubBlockOutl* S, double V) {
    const INT_PTR n = d.m_Punkte.GetSize();
    if (n >= 2) {
        const INT_PTR a = ende ? n - 1 : 0;
        const INT_PTR schritt = ende ? -1 : 1;
        double summe = 0.0;
        INT_PTR i = a;
        // The walk stops at the first point whose summed path exceeds V, or at the pass's other
        // end if the whole pass is shorter. With points 2 apart and V = 3 the sums are 2 and 4, so
        // the second point from the end is taken.
        while (i + schritt >= 0 && i + schritt < n) {
            summe += (d.P(i + schritt) - d.P(i)).GetLength();
            i += schritt;
            if (summe > V) {
                break;
            }
        }
        // The vector points out of the pass at either end, so the directions of two passes lying
        // side by side add up in the caller's mean and do not cancel.
        return d.P(a) - d.P(i);
    }
    // A pass with fewer than two points has no direction of its own. The cross edge of its corner
    // supplies one, reversed according to the pass direction so that it fits the outward vectors
    // above.
    const int16_t ecke = ende ? d.m_EndEcke : d.m_StartEcke;
    CFloatVect v = S->GetKantenVektor(GetQuerKante(ecke));
    if ((ende && d.m_Richtung < 0) || (!ende && d.m_Richtung > 0)) {
        v = v.Negate();
    }
    // A zero vector stays zero; the caller tests the length of the mean direction before searching
    // along it.
    if (v.GetLength() > 0.0) {
        v.SetLength(V);
    }
    return v;
}

double Verhaeltnis(double d1, double d0) {
    return d0 != 0.0 ? d1 / d0 : kKeinWert;
}

// A ratio of exactly 1 does not count as crossed: 0.8 to 1.3 does, 0.8 to 1.0 does not.
bool Gekreuzt(double vorher, double jetzt) {
    return (vorher < 1.0 && jetzt > 1.0) || (vorher > 1.0 && jetzt < 1.0);
}

}  // namespace

// Searches the segment from R0 to R1 for the point whose two side distances are most nearly equal.
// The variable s is the distance from R0, and the quality of a point is how close d1 / d0 comes to
// 1.
CFloatVect CCxOutlineParameter::ZentriereWendung(const CCurveElement* C,
                                                 const CSubBlockListOutl& bloecke,
                                                 const CXSplineLine& R0, const CXSplineLine& R1) {
    const CFloatVect u = R1.point - R0.point;
    const double w = u.GetLength();
    // Coinciding hits leave no segment to search, and punkt would divide by zero.
    if (w <= 0.0) {
        return R0.point;
    }
    const CSplinePos p0 = R0.GetSplinePos();
    const CSplinePos p1 = R1.GetSplinePos();
    const auto punkt = [&](double s) { return R0.point + u * (s / w); };
    const auto messen = [&](double s, double& d1, double& d0) {
        const CFloatVect Q = punkt(s);
        d1 = GetSeitenAbstand(true, Q, p0, p1, R0.point, R1.point, C, &bloecke);
        d0 = GetSeitenAbstand(false, Q, p0, p1, R0.point, R1.point, C, &bloecke);
    };
    double s = w * 0.5;
    double d1 = 0.0;
    double d0 = 0.0;
    messen(s, d1, d0);
    double r = Verhaeltnis(d1, d0);
    // The first step is half the imbalance: with w = 10, d0 = 6 and d1 = 4 it is 1, and s moves
    // from 5 to 6. If both distances are equal the step is 0 and the first round ends with the
    // midpoint.
    double schritt = std::abs(d0 - d1) * 0.5;
    double bestS = s;
    double bestR = r;
    for (int runde = 1; runde <= kMaxRunden; ++runde) {
        // The clamp keeps s on the segment. This move comes before the end test, so the last s may
        // be unmeasured; that is harmless because the result is taken from bestS.
        s = d1 < d0 ? std::min(s + schritt, w) : std::max(s - schritt, 0.0);
        if (schritt < kFeinSchritt || (runde > kMinRunden && schritt < kGrobSchritt)) {
            break;
        }
        messen(s, d1, d0);
        const double vorher = r;
        r = Verhaeltnis(d1, d0);
        // Later rounds can overshoot, so the best measured point is kept apart. A ratio of exactly
        // 1 does not end the loop, but no later point can replace it.
        if (std::abs(r - 1.0) < std::abs(bestR - 1.0)) {
            bestS = s;
            bestR = r;
        }
        // The step is halved only when the ratio passes 1; until then the search goes on in the
        // same direction with the full step.
        if (Gekreuzt(vorher, r)) {
            schritt *= 0.5;
        }
    }
    return punkt(bestS);
}

// Returns true when Q may be used, either unchanged or pulled back towards M, and false when no
// valid point was found, with Q set to M. C needs a first rail and at least one node; the caller
// asks for two nodes before calling.
bool CCxOutlineParameter::HalteWendungVomKurvenEnde(const CCurveElement* C,
                                                    const CSubBlockListOutl& bloecke,
                                                    const CXSplineLine& R1, const CFloatVect& M,
                                                    CFloatVect& Q) {
    const CSpline& G = *C->m_pFirstRail;
    const CCurveNode& N0 = C->m_Nodes.GetAt(0);
    const CCurveNode& N1 = C->m_Nodes.GetAt(C->m_Nodes.GetUpperBound());
    const double L = G.GetLengthAtPos(R1.GetSplinePos());
    CFloatLine F;
    int16_t kante = -1;
    // Backward and forward are exchanged between the two curve ends, in the length test and in F
    // alike. The order gives F its direction and so decides to which side the normal below points;
    // change both together.
    if (G.IsLengthBetween(L, N0.m_dBackward, N0.m_dForward)) {
        F = CFloatLine(G.GetPoint(N0.m_dBackward, -1), G.GetPoint(N0.m_dForward, -1));
        kante = 2;
    } else if (G.IsLengthBetween(L, N1.m_dForward, N1.m_dBackward)) {
        F = CFloatLine(G.GetPoint(N1.m_dForward, -1), G.GetPoint(N1.m_dBackward, -1));
        kante = 0;
    } else {
        return true;
    }
    const CSubBlockOutl* s = bloecke.FindKurvenPunkt(C, L);
    if (s != nullptr && s->IsKanteGleichLang(kante, true)) {
        return true;  // bridged: the curve goes on there
    }
    const double a = double(m_ULKonturAbstandEndlage);
    if (!(F.GetDistanceToLine(Q) < a)) {
        return true;
    }
    // The quarter turn gives the normal of the end line, scaled to the required distance. For F
    // from (0,0) to (0,5) and a = 2 the line moves to x = 2; with M = (6,2) and Q = (1,2) the turn
    // point becomes (2,2).
    const CFloatVect e = F.GetDirection();
    CFloatVect n(e.y, -e.x);
    if (n.GetLength() > 0.0) {
        n.SetLength(a);
    }
    F.Offset(n);
    bool gefunden = false;
    const CFloatVect X = F.IntersectLines(M, Q, &gefunden);
    // The intersection has to lie between M and Q, otherwise the point would move past M or beyond
    // the old Q.
    if (gefunden && CFloatLine(M, Q).IsFootOnSegment(X)) {
        Q = X;
        return true;
    }
    Q = M;
    return false;
}

// Looks from the middle M of the two pass ends along their mean direction D, takes a contour hit
// in each of two windows, centres Q between them and finally checks both legs. Both passes must
// have points and A an end block; BerechneWendungen tests this first.
bool CCxOutlineParameter::BerechneUeberbrueckteWendung(const CDurchgang& A, const CDurchgang& B,
                                                       CSubBlockListOutl& bloecke, double V,
                                                       CFloatVect& Q) {
    CSubBlockOutl* S = A.m_pEndBlock;
    const int16_t p = GetGegenKantenPaar(A.m_EndEcke);
    const CFloatVect PA = A.P(A.m_Punkte.GetUpperBound());
    const CFloatVect PB = B.P(0);
    const CFloatVect D = (EndRichtung(A, true, S, V) + EndRichtung(B, false, S, V)) / 2.0;
    const CFloatVect M = (PA + PB) / 2.0;
    int16_t c1 = -1, e1 = -1, c2 = -1, e2 = -1;
    CSubBlockOutl* K1 = S->GetEckenData(A.m_EndEcke, p, c1, e1);
    CSubBlockOutl* K2 = S->GetEckenData(int16_t(A.m_EndEcke ^ 1), p, c2, e2);
    // Exchanging the neighbours together with their corners sets the order of t1 and t2, which the
    // hit search uses as the start and end of its window.
    if (c1 == 0 || c1 == 3) {
        std::swap(K1, K2);
        std::swap(c1, c2);
    }
    if (K1 == nullptr || K2 == nullptr || K1->m_pKurve == nullptr || K1->GetKurve() == nullptr) {
        return false;
    }
    const CCurveElement* C = K1->m_pKurve;
    const CSpline& G = *K1->GetKurve();
    const double t1 = K1->GetPosZwischenEcken(c1, 0.0);
    const double t2 = K2->GetPosZwischenEcken(c2, 0.0);
    // The window for the second hit is widened at both ends, each time by the edge length of the
    // other neighbour: edge lengths of 4 for K1 and 5 for K2 move the start back by 12 and the end
    // forward by 15.
    const double u2 = G.AddLength(K2->GetPosZwischenEcken(int16_t(c2 ^ 1), 0.0),
                                  -kFernFaktor * K1->GetKantenLaenge(GetGegenKantenPaar(c1)));
    const double u1 = G.AddLength(K1->GetPosZwischenEcken(int16_t(c1 ^ 1), 0.0),
                                  kFernFaktor * K2->GetKantenLaenge(GetGegenKantenPaar(c2)));
    bool moeglich = false;
    if (D.GetLength() > 0.0) {
        CXSplineLine H1;
        CXSplineLine H2;
        // The order of the conditions matters: H1 and H2 are compared only after both searches
        // succeeded, and the node count is checked before the curve ends are read.
        moeglich = G.FindNearestHit(M, D, &H1, 1, false, false, G.GetPos(t1), G.GetPos(t2), 0.0) &&
                   G.FindNearestHit(M, D, &H2, 1, true, true, G.GetPos(u2), G.GetPos(u1),
                                    kMinTreffer) &&
                   !H1.point.IsNear(H2.point, kMinTreffer) && C->m_Nodes.GetSize() >= 2;
        if (moeglich) {
            const CXSplineLine& R0 = e1 == 1 ? H1 : H2;
            const CXSplineLine& R1 = e1 == 1 ? H2 : H1;
            Q = ZentriereWendung(C, bloecke, R0, R1);
            // A failure here ends the whole calculation; the neighbour row below is tried only
            // when the hits themselves were not usable.
            if (!HalteWendungVomKurvenEnde(C, bloecke, R1, M, Q)) {
                return false;
            }
        }
    }
    if (!moeglich && !WendeInNachbarZeile(K1, K2, c1, M, Q)) {
        return false;
    }
    // Both legs stay between the corners of the pair edge on the contour.
    double von = t1;
    double bis = t2;
    // If the pass lies on the same curve as the neighbour, the corners of its own sub-block set
    // the limits. They are exchanged for corners 1 and 2 because IsLengthBetween depends on the
    // order of its bounds.
    if (C == A.m_pKurve) {
        von = S->GetPosZwischenEcken(A.m_EndEcke, 0.0);
        bis = S->GetPosZwischenEcken(int16_t(A.m_EndEcke ^ 1), 0.0);
        if (A.m_EndEcke == 1 || A.m_EndEcke == 2) {
            std::swap(von, bis);
        }
    }
    // A leg of zero length, with Q on a pass end, is skipped. Otherwise a single contour hit
    // outside the limits rejects the turn, while a leg without hits passes.
    for (const CFloatLine& bein : {CFloatLine(PA, Q), CFloatLine(Q, PB)}) {
        if (bein.GetLength() <= 0.0) {
            continue;
        }
        CXSplineLineArray treffer;
        G.IntersectLine(bein, 1, treffer, -1, -1);
        for (INT_PTR i = 0; i < treffer.GetSize(); ++i) {
            const double l = G.GetLengthAtPos(treffer.GetAt(i).GetSplinePos());
            if (!G.IsLengthBetween(l, von, bis)) {
                return false;
            }
        }
    }
    return true;
}

// Q is written only when a row is found, and on equal distances the earlier row stays. For a row
// from (0,4) to (10,4) the result is (5,4), however near M lies to one end.
bool CCxOutlineParameter::WendeInNachbarZeile(CSubBlockOutl* K1, const CSubBlockOutl* K2,
                                              int16_t c1, const CFloatVect& M, CFloatVect& Q) {
    // The row of the neighbours along the pair edge whose end on the cross
    // edge side lies nearest M; its midpoint.
    const bool seite1 = GetQuerKante(c1) == 1;
    const int16_t weiter = int16_t(GetGegenKantenPaar(c1) ^ 2);
    double best = kKeinWert;
    bool gefunden = false;
    CSubBlockOutl* X = K1;
    for (int n = 0; n < kMaxSpuren && X != nullptr; ++n) {
        for (POSITION pos = X->m_Zeilen.GetHeadPosition(); pos != nullptr;) {
            const CSubBlockZeile* z = X->m_Zeilen.GetNext(pos);
            const double d = ((seite1 ? z->m_Punkt1 : z->m_Punkt2) - M).GetLength();
            if (d < best) {
                best = d;
                Q = (z->m_Punkt1 + z->m_Punkt2) / 2.0;
                gefunden = true;
            }
        }
        // Tested after the rows were read, so those of K2 take part as well. If K2 is never
        // reached, the chain's end or kMaxSpuren stops the walk.
        if (X == K2) {
            break;
        }
        X = X->GetFortsetzung(weiter);
    }
    return gefunden;
}

// Takes the first lane point that is far enough from both pass ends, going outwards block by
// block. Both passes must meet the same neighbour over the same edge, at its two corners c and c
// xor 1, such as 2 and 3.
bool CCxOutlineParameter::WendeUeberNachbarn(CDurchgang& A, const CDurchgang& B, CFloatVect& T) {
    int16_t c1 = -1, e1 = -1, c2 = -1, e2 = -1;
    CSubBlockOutl* K1 =
        A.m_pEndBlock->GetEckenData(A.m_EndEcke, GetGegenKantenPaar(A.m_EndEcke), c1, e1);
    const CSubBlockOutl* K2 =
        B.m_pStartBlock->GetEckenData(B.m_StartEcke, GetGegenKantenPaar(B.m_StartEcke), c2, e2);
    if (K1 == nullptr || K1 != K2 || e1 != e2 || c1 != (c2 ^ 1) || A.m_Punkte.IsEmpty() ||
        B.m_Punkte.IsEmpty()) {
        return false;
    }
    const CFloatVect PA = A.P(A.m_Punkte.GetUpperBound());
    const CFloatVect PB = B.P(0);
    const double g = (PB - PA).GetLength();
    const double m = double(GetMinStichlaenge());
    // With a gap of 4 and a minimum stitch of 1 the clearance is 2.8; with a gap of 1.2 it is 1.
    // If the gap is below the minimum stitch it drops to 0, and only a point lying exactly on a
    // pass end is refused.
    double frei = std::max(kAbstandAnteil * g, m);
    if (m > g) {
        frei = 0.0;
    }
    CSubBlockOutl* X = K1;
    int16_t q = GetGegenKantenPaar(c1);
    std::vector<CFloatVect> spuren;
    for (int n = 0; n < kMaxSpuren && X != nullptr; ++n) {
        SammleSpurPunkte(X, q, spuren);
        for (const CFloatVect& spur : spuren) {
            if ((spur - PA).GetLength() > frei && (spur - PB).GetLength() > frei) {
                T = spur;
                return true;
            }
        }
        // The next block is entered over the edge returned in neu, and the following step leaves
        // it over the opposite one. When there is no neighbour the loop ends before q is used.
        int16_t neu = -1;
        X = X->GetNachbarUeberKante(int16_t(q ^ 2), &neu);
        q = neu;
    }
    return false;
}

// Puts the way from A's end over Q to B's start into A's transition. PA and PB are copies taken
// beforehand, so trimming the passes does not change the leg lengths tested here.
void CCxOutlineParameter::SchreibeWendung(CDurchgang& A, CDurchgang& B, const CFloatVect& Q,
                                          bool zentriert) {
    // The connecting runs clear their output: each is made apart and
    // appended.
    const double runMax = double(m_RunMax);
    const double m = double(GetMinStichlaenge());
    const CFloatVect PA = A.P(A.m_Punkte.GetUpperBound());
    const CFloatVect PB = B.P(0);
    if (zentriert) {
        A.m_Uebergang.RemoveAll();
    }
    if ((Q - PA).GetLength() > runMax) {
        HaengeLaufAn(PA, Q, A.m_Uebergang, false);
    } else {
        A.m_Uebergang.Add(CSFloatVect(Q, 0));
        // Pass points closer to Q than the minimum stitch are dropped from the end, but one always
        // remains. With distances 0.4, 0.9 and 1.6 from the end inwards and m = 1, the last two
        // points go.
        while (zentriert && A.m_Punkte.GetSize() > 1 &&
               (A.P(A.m_Punkte.GetUpperBound()) - Q).GetLength() < m) {
            A.m_Punkte.RemoveAt(A.m_Punkte.GetUpperBound());
        }
    }
    if ((PB - Q).GetLength() > runMax) {
        // Beside a neighbour's lane the run's last point is the pass's own
        // first point, which the pass stitches itself.
        HaengeLaufAn(Q, PB, A.m_Uebergang, !zentriert);
    } else if (zentriert) {
        // A short second leg adds no point, since B's own first point follows Q. B is trimmed in
        // place, so its shortened course is what the next turn sees when B becomes the leading
        // pass.
        while (B.m_Punkte.GetSize() > 1 && (B.P(0) - Q).GetLength() < m) {
            B.m_Punkte.RemoveAt(0);
        }
    }
}

void CCxOutlineParameter::BerechneWendungen(CDurchgangListe& liste, CSubBlockListOutl& bloecke) {
    const double V = std::max(double(m_RunMin), double(GetMinStichlaenge()));
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        // GetNext already moves pos on to the following pass, so B is read without advancing and
        // the last pass has no partner.
        CDurchgang* A = liste.GetNext(pos);
        if (pos == nullptr) {
            break;
        }
        CDurchgang* B = liste.GetAt(pos);
        // Only a real reversal is handled: same sub-block, same pair edge, and opposite odd edges,
        // such as an end on edge 1 and a start on edge 3. The corners are tested for negative
        // values before their pair edges are looked up.
        if (A->m_pEndBlock == nullptr || A->m_pEndBlock != B->m_pStartBlock || A->m_EndEcke < 0 ||
            B->m_StartEcke < 0 || !IsUngeradeKante(A->m_EndKante) ||
            !IsUngeradeKante(B->m_StartKante) || A->m_EndKante != (B->m_StartKante ^ 2) ||
            GetGegenKantenPaar(A->m_EndEcke) != GetGegenKantenPaar(B->m_StartEcke)) {
            continue;
        }
        const bool punkte = !A->m_Punkte.IsEmpty() && !B->m_Punkte.IsEmpty();
        CFloatVect Q(0.0, 0.0);
        // A failed bridged turn leaves both passes unchanged and does not fall back to the
        // neighbours' lanes. Empty passes take the other branch, where WendeUeberNachbarn refuses
        // them itself.
        if (punkte && A->m_pEndBlock->IsKanteGleichLang(GetGegenKantenPaar(A->m_EndEcke), true)) {
            if (BerechneUeberbrueckteWendung(*A, *B, bloecke, V, Q)) {
                SchreibeWendung(*A, *B, Q, true);
            }
        } else if (WendeUeberNachbarn(*A, *B, Q)) {
            SchreibeWendung(*A, *B, Q, false);
        }
    }
}
