// Between a position on the area's contour and a corner of a sub-block: the
// needle is led to a sub-block's corner before the sub-block is filled, away
// from it afterwards, and at the end of a chain back along the last row to
// the point nearest the chain's end position.

#include <algorithm>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/ULBahnHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

using ulbahn::Punkt;

// Leaving through the rows of the next sub-blocks, the row point must keep
// this far from the end line when the run is centred.
constexpr double kMitteSchwelle = 8.0;
// Start value of the minimum search in FahreZumKettenEnde. A segment has to lie nearer than this
// to be picked; otherwise index 0 stays chosen.
constexpr double kKeinAbstand = 1e9;

// The node index of the curve element at which a corner lies.
int KnotenAnEcke(const CSubBlockOutl* S, int16_t x) {
    // Curve i runs from node i to node i + 1, hence the + 1 on the far side: a sub-block over
    // curves 2 to 4 has its corners at node 2 or node 5.
    return GetGegenKantenPaar(x) == 2 ? S->m_ErsteKurve : S->m_LetzteKurve + 1;
}

}  // namespace

// Lets the base class place the row and keeps a copy of the stitches it added, which
// FahreZumKettenEnde later walks back along.
int32_t CCxOutlineParameter::PlaceZeilenStiche(CRasterZeilenRing& ring) {
    const int vorher = m_Stiche.GetSize();
    const int32_t ergebnis = CFlaechenParameter::PlaceZeilenStiche(ring);
    if (m_Stiche.GetSize() > vorher) {
        // Cleared only when stitches were added, so a call that places nothing leaves the previous
        // row available.
        m_LetzteZeile.RemoveAll();
        for (int i = vorher; i < m_Stiche.GetSize(); ++i) {
            m_LetzteZeile.Add(m_Stiche.GetAt(i));
        }
    }
    return ergebnis;
}

// True only when both hold: the corner sits at the curve's first or last node, and p lies between
// that node's two rail lengths, on the end itself. The bounds are passed in opposite order at the
// two ends. A corner at an inner node always gives false.
bool CCxOutlineParameter::IsAmKurvenEnde(const CSubBlockOutl* S, int16_t x, double p) const {
    const CCurveElement* K = S->m_pKurve;
    if (K == nullptr || K->m_pFirstRail == nullptr || K->m_Nodes.GetSize() == 0) {
        return false;
    }
    const CSpline& k = *K->m_pFirstRail;
    const int knoten = KnotenAnEcke(S, x);
    const int letzter = K->m_Nodes.GetUpperBound();
    const CCurveNode& n0 = K->m_Nodes.GetAt(0);
    const CCurveNode& nl = K->m_Nodes.GetAt(letzter);
    return (knoten == 0 && k.IsLengthBetween(p, n0.m_dBackward, n0.m_dForward)) ||
           (knoten == letzter && k.IsLengthBetween(p, nl.m_dForward, nl.m_dBackward));
}

// Away from the curve's end the way follows the first rail from p to the corner; at the end it is
// one direct connection, made only when stitches are to be set.
void CCxOutlineParameter::FahreZurEcke(CSubBlockOutl* S, int16_t x, double p, uint8_t platzieren,
                                       uint8_t naechsterMitWeg) {
    if (S == nullptr || x < 0 || p < 0.0 || S->m_pKurve == nullptr ||
        S->m_pKurve->m_pFirstRail == nullptr) {
        return;
    }
    CCurveElement* K = S->m_pKurve;
    const CSpline& k = *K->m_pFirstRail;
    const CFloatVect Px = S->GetEckPunkt(x);
    const CFloatVect Pp = k.GetPoint(p, -1);
    // Contour position and corner coincide within tolerance, so there is no way to cover.
    if ((Pp - Px).GetLength() < GetCxToleranz()) {
        return;
    }
    const bool setzen = platzieren != 0 && naechsterMitWeg == 0 && !HasUnterleger();
    if (!IsAmKurvenEnde(S, x, p)) {
        const CSplinePos qx = k.GetPos(S->GetPosZwischenEcken(x, 0.0));
        const CSplinePos qp = k.GetPos(p);
        if (setzen) {
            FahreZwischenPosEx(K, qp, qx, 0, 0, 0);
            AddStich(Px, 0, false);
        } else {
            FahreZwischenPos(K, qp, qx, 0);
        }
    } else if (setzen) {
        Verbindungslinie(Punkt(GetLastStich()), Px, 1, nullptr, 1);
    }
}

// Counterpart of FahreZurEcke. It also needs the second rail, because the run is laid there. The
// result is 0 on every path.
int CCxOutlineParameter::FahreVonEcke(CSubBlockOutl* S, int16_t x, double p) {
    if (S == nullptr || x < 0 || p < 0.0 || S->m_pKurve == nullptr ||
        S->m_pKurve->m_pFirstRail == nullptr || S->m_pKurve->m_pSecondRail == nullptr) {
        return 0;
    }
    CCurveElement* K = S->m_pKurve;
    const CSpline& k = *K->m_pFirstRail;
    const CFloatVect Pp = k.GetPoint(p, -1);
    if (!IsAmKurvenEnde(S, x, p)) {
        // Along the run curve the shorter way (backwards on a tie).
        const CSplinePos qxErste = k.GetPos(S->GetPosZwischenEcken(x, 0.0));
        const CSplinePos qErste = k.GetPos(p);
        // The stitches use positions on the second rail, while the direction below is measured on
        // the first, so both pairs of positions are needed.
        const CSplinePos qx = K->MapToSecondRail(qxErste);
        const CSplinePos q = K->MapToSecondRail(qErste);
        const double vor = k.GetDistanceBetweenPos(qxErste, qErste, 1);
        const double rueck = k.GetDistanceBetweenPos(qxErste, qErste, -1);
        const int16_t richtung = vor < rueck ? 1 : -1;
        if (double(GetMinStichlaenge()) < (S->GetEckPunkt(x) - Pp).GetLength()) {
            AddKonturStiche(K->m_pSecondRail, qx.segment, q.segment, qx.t, q.t, richtung,
                            int16_t(m_RunMax), int16_t(m_RunMin), 0, nullptr, nullptr);
        }
        return 0;
    }

    // At the curve's end the needle leaves through the rows beyond S.
    const CFloatVect Px = S->GetEckPunkt(x);
    const double D = (Pp - Px).GetLength();
    // R limits how far from its edge end a row point may lie: at least the run distance, and more
    // if corner and target are further apart.
    const double R = std::max(D, GetRunAbstand());
    const double T = IsHolRunAufMitte() != 0 ? kMitteSchwelle : GetRunAbstand();
    const int letzter = K->m_Nodes.GetUpperBound();
    const CCurveNode& n = KnotenAnEcke(S, x) == letzter ? K->m_Nodes.GetAt(letzter) : K->m_Nodes.GetAt(0);
    const CFloatLine knotenLinie(k.GetPoint(n.m_dForward, -1), k.GetPoint(n.m_dBackward, -1));
    const int16_t paar = GetGegenKantenPaar(x);
    bool gefunden = false;
    CFloatVect Q;
    CSubBlockOutl* B = S;
    // The step limit ends the walk even if neighbours should lead round in a circle.
    for (int schritte = 0; B != nullptr && !gefunden && schritte < 1000; ++schritte) {
        // The search needs rows to look at, so a sub-block that is neither filled nor has rows
        // gets them laid here first.
        if (B->m_Zeilen.IsEmpty() && !B->IsGefuellt()) {
            B->m_ZeilenRichtung = 1;
            B->m_EintrittEcke3 = 0;
            B->m_AustrittEcke3 = 0;
            LegeEigeneReihen(B);
        }
        // Either condition alone means head to tail; both or neither means tail to head. With paar
        // 2, direction 1 walks forwards and direction -1 backwards.
        const bool vorwaerts = (paar == 2) != (B->m_ZeilenRichtung < 0);
        POSITION pos = vorwaerts ? B->m_Zeilen.GetHeadPosition() : B->m_Zeilen.GetTailPosition();
        while (pos != nullptr) {
            const CSubBlockZeile* z = vorwaerts ? B->m_Zeilen.GetNext(pos) : B->m_Zeilen.GetPrev(pos);
            const CFloatVect M = (z->m_Punkt1 + z->m_Punkt2) * 0.5;
            const CFloatVect E = GetQuerKante(x) == 1 ? z->m_Punkt1 : z->m_Punkt2;
            CFloatVect q = M;
            const double me = (M - E).GetLength();
            if (me > R) {
                // Moves from the edge end E towards the middle M, never past it. With R = 5 and me
                // = 20, q lies a quarter of the way; with me = 4 it stays at M. Since me > R >= 0,
                // the division is never by zero.
                q = E + (M - E) * (R / me);
            }
            if (knotenLinie.GetDistanceToSegment(q) > T) {
                Q = q;
                gefunden = true;
                break;
            }
        }
        if (!gefunden) {
            B = B->GetNachbarUeberKante(int16_t(paar ^ 2), nullptr);
        }
    }
    if (gefunden) {
        // A last stitch too close to Q is dropped, and the connection then starts from the one
        // before it. That is why GetLastStich is asked again below.
        if (double(GetMinStichlaenge()) > (Q - Punkt(GetLastStich())).GetLength()) {
            RemoveLastStich();
        }
        Verbindungslinie(Punkt(GetLastStich()), Q, 0, nullptr, 1);
    }
    return 0;
}

void CCxOutlineParameter::FahreZumKettenEnde() {
    CSubBlockOutl* S = m_SubBlocks.m_pDurchgangZiel;
    const double p = m_SubBlocks.m_DurchgangZielPos;
    if (S == nullptr || (S->m_Flags & CSubBlockOutl::EndStelle) == 0 || S->GetKurve() == nullptr ||
        p < 0.0) {
        return;
    }
    const CFloatVect P = S->GetKurve()->GetPoint(p, -1);
    const CSFloatVectArray& L = m_LetzteZeile;
    const int n = L.GetSize();
    if (n < 2) {
        return;
    }
    int k = 0;
    double best = kKeinAbstand;
    for (int i = 0; i + 1 < n; ++i) {
        // The strict comparison that follows keeps the first of several equally near segments.
        const double d = CFloatLine(Punkt(L.GetAt(i)), Punkt(L.GetAt(i + 1))).GetDistanceToSegment(P);
        if (d < best) {
            best = d;
            k = i;
        }
    }
    bool zurueck = false;
    // With n = 6 and k = 2, stitches go to points 4 and 3, which brings the needle to the end of
    // segment 2-3. For k = n - 2 the nearest segment is the last one and nothing has to be
    // retraced.
    if (k < n - 2) {
        zurueck = true;
        for (int i = n - 2; i >= k + 1; --i) {
            AddStich(Punkt(L.GetAt(i)), 0, false);
        }
    }
    // The point of the row nearest P: the foot on the row's own segment, so
    // that a slanted last piece never puts the stitch beyond the row's end.
    const CFloatVect Q =
        CFloatLine(Punkt(L.GetAt(k)), Punkt(L.GetAt(k + 1))).GetNearestPoint(P);
    double d = (Q - GetStartPunkt()).GetLength();
    // Only a stitch added by the loop above may be removed, never one of the row itself. The
    // distance is then measured anew, as the start point may have changed.
    if (d != 0.0 && zurueck && double(GetMinStichlaenge()) > d) {
        RemoveLastStich();
        d = (Q - GetStartPunkt()).GetLength();
    }
    // Q gets its stitch only if it is further away than the minimum stitch length; at exactly that
    // length none is set.
    if (double(GetMinStichlaenge()) < d) {
        AddStich(Q, 0, false);
    }
}
