// The centred run along an approach path: the path corrected and cut into
// path elements, the elements cut back at the pair edges they enter and
// leave, turned at pair edges where the run comes back, given their travel
// points and lead-ins, and stitched.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/HolRunKanten.h"
#include "plenmora/complexfill/MittelVerlauf.h"
#include "plenmora/complexfill/MittelWegRecords.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"

namespace {

// The least cut distance at an edge that the strip does not continue across.
constexpr double kMinSchnitt = 1.0;
// The last stitch widens the first element's cut only when it lies this
// close to the contour on the entry side.
constexpr double kUeberlappRand = 1.5;
// A turn reaches this much beyond the end distance into the neighbour; the
// turn beyond joined neighbours aims this far and looks back this far for
// the direction; course points of a cross-edge turn within kQuerWende.
constexpr double kWendeZugabe = 5.0;
constexpr double kWendeLaenge = 6.0;
constexpr double kWendeRueckblick = 5.0;
constexpr double kQuerWende = 5.0;
// Lies far above the longest accepted hit distance, kWendeLaenge, so a best value still at this
// level means that no hit was accepted.
constexpr double kKeinTreffer = 1e9;

// Edge numbers may be -1 for "none"; these are turned away before the parity is asked.
bool Gerade(int16_t k) {
    return k >= 0 && IsGeradeKante(k) != 0;
}

// The pair edge e of B as a segment, the sub-block lying on its right.
CFloatLine KantenStrecke(const CSubBlockOutl* B, int16_t e) {
    // The corner order is swapped for edge 2, because running along both pair edges in the same
    // sense would put the sub-block on the left of one of them. Innen and Verschoben depend on
    // this orientation.
    return CFloatLine(B->GetEckPunkt(GetEckeAusKanten(e, e == 2 ? 3 : 1)),
                      B->GetEckPunkt(GetEckeAusKanten(e, e == 2 ? 1 : 3)));
}

// The segment moved by s to its right, towards the points.
CFloatLine Verschoben(const CFloatLine& L, double s) {
    const CFloatVect v = L.GetDirection();
    const double l = v.GetLength();
    CFloatLine M = L;
    // A segment of no length has no direction and is returned unmoved, which also avoids the
    // division by zero. Otherwise, for a segment from (0,0) to (10,0) and s = 2, the offset is
    // (0,-10) * 0.2 = (0,-2).
    if (l > 0.0) {
        M.Offset(CFloatVect(v.y, -v.x) * (s / l));
    }
    return M;
}

// True only strictly to the right of the line, so a point lying exactly on the edge counts as
// outside.
bool Innen(const CFloatLine& L, const CFloatVect& p) {
    return L.GetDirection().Cross(p - L.A) < 0.0;
}

// Moves point `ziel` onto the moved segment when the step from `von` to it
// crosses that segment.
void AufStrecke(CMittelWegPunktArray& P, INT_PTR von, INT_PTR ziel, const CFloatLine& M) {
    const CFloatVect a = P.GetAt(von).m_Punkt;
    const CFloatVect b = P.GetAt(ziel).m_Punkt;
    if (M.IntersectsSegment(a, b)) {
        bool gefunden = false;
        const CFloatVect x = M.IntersectLines(a, b, &gefunden);
        if (gefunden) {
            // Only the position changes; row number, block and the other data of the point stay
            // those of the row it came from.
            P.ElementAt(ziel).m_Punkt = x;
        }
    }
}

// The points cut back from the start at the segment L by s: the points
// outside L and those within s of it (of the segment, or of its line with
// aufGerade) go, the first kept one moved onto L moved by s.
void KuerzeAnfang(CMittelWegPunktArray& P, const CFloatLine& L, double s, bool aufGerade) {
    // For points at depths -1, 1, 2 and 5 inside the edge and s = 3, the first three go and the
    // last moves back along its step to depth 3.
    const INT_PTR n = P.GetSize();
    INT_PTR i = 0;
    while (i < n && !Innen(L, P.GetAt(i).m_Punkt)) {
        ++i;
    }
    // No point lies inside the edge, so there is nothing to cut towards and the path stays whole;
    // this also covers an empty path.
    if (i == n) {
        return;
    }
    auto nah = [&](INT_PTR k) {
        const CFloatVect& p = P.GetAt(k).m_Punkt;
        return (aufGerade ? L.GetDistanceToLine(p) : L.GetDistanceToSegment(p)) < s;
    };
    // The last point is kept even when it is closer than s, so a cut never empties the path.
    while (nah(i) && i < n - 1) {
        ++i;
    }
    if (i > 0) {
        // The move needs the last dropped point to find the crossing, so it must come before the
        // removal.
        AufStrecke(P, i - 1, i, Verschoben(L, s));
        P.RemoveAt(0, i);
    }
}

// The same from the end.
void KuerzeEnde(CMittelWegPunktArray& P, const CFloatLine& L, double s) {
    // Distances are taken to the whole line here, and the first point is the one that always
    // survives. With six points and j = 3, points 4 and 5 are removed.
    const INT_PTR n = P.GetSize();
    INT_PTR j = n - 1;
    while (j >= 0 && !Innen(L, P.GetAt(j).m_Punkt)) {
        --j;
    }
    if (j < 0) {
        return;
    }
    while (L.GetDistanceToLine(P.GetAt(j).m_Punkt) < s && j > 0) {
        --j;
    }
    if (j < n - 1) {
        AufStrecke(P, j + 1, j, Verschoben(L, s));
        P.RemoveAt(j + 1, n - 1 - j);
    }
}

}  // namespace

// Picks how far the path stays away from edge e: 0 when an unfilled sub-block adjoins across the
// whole edge, the minimum when joined corner neighbours continue the strip, and otherwise the end
// distance but at least the minimum. An end distance of 0.4 thus gives 1.0 and one of 2.5 stays
// 2.5.
double CCxOutlineParameter::GetHolRunSchnitt(const CSubBlockOutl* B, int16_t e,
                                             double dEnde) const {
    const CSubBlockOutl* Q = B->GetNachbarUeberKante(e, nullptr);
    if (Q != nullptr && !Q->IsGefuellt()) {
        return 0.0;
    }
    if (SindEckenNachbarnVerbunden(B, e, false, true) && IsVerbundeneFortsetzung(B, e)) {
        return kMinSchnitt;
    }
    return dEnde >= kMinSchnitt ? dEnde : kMinSchnitt;
}

// The steps build on each other: the elements are first cut one by one, then turned and shifted in
// pairs, and only then given their travel points and lead-ins. Nothing is stitched before the last
// loop.
void CCxOutlineParameter::BerechneHolRun(CAnfahrPunktArray& weg, const CFloatVect& ende,
                                         uint8_t bLinie, uint8_t bOhneUeberlapp) {
    CHolRunAbschnittListe liste;
    const int16_t n = bLinie != 0 ? int16_t(m_ULKonturAnzahl) : int16_t(0);
    KorrigiereMittelWeg(weg, n);
    EntferneUmwegAnTeilung(weg, bLinie);
    BildeHolRunAbschnitte(weg, liste);
    const double dEnde = double(m_ULKonturAbstandEndlage);
    // Taken once before any stitch is added, because the cuts, the travel points and the clean-up
    // all refer to the stitch from which the run starts.
    const CFloatVect letzter = GetLastStich();
    bool erster = true;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr; erster = false) {
        KuerzeHolRunAbschnitt(liste.GetNext(pos), dEnde, uint16_t(m_OverlapAbs), erster, letzter,
                              bOhneUeberlapp);
    }
    KuerzeHolRunAnEnden(liste, letzter, ende, double(GetMinStichlaenge()));
    CHolRunAbschnitt* vorher = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CHolRunAbschnitt* E = liste.GetNext(pos);
        // GetNext has already moved pos on, so it now names the following element, or is null at
        // the last one.
        CHolRunAbschnitt* N = pos != nullptr ? liste.GetAt(pos) : nullptr;
        // The turn adds points to the end of E and the start of N, so it has to come before the
        // ends of E are shifted; N is shifted in the next round with its added points in place.
        WendeHolRunAbschnitte(E, N, dEnde);
        SchiebeHolRunEnden(E, vorher, N);
        vorher = E;
    }
    BerechneHolRunPunkte(liste, ende, bLinie, n);
    VerbindeHolRunAbschnitte(liste);
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CHolRunAbschnitt* E = liste.GetNext(pos);
        SetzeKnotenUebergang(E, pos != nullptr ? liste.GetAt(pos) : nullptr, bLinie);
    }
    EntferneEinzelneHolRunPunkte(liste, letzter, ende);
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const CHolRunAbschnitt* E = liste.GetNext(pos);
        // The lead-in of an element is stitched before its travel points, since it leads to the
        // first of them.
        for (INT_PTR i = 0; i < E->m_Anlauf.GetSize(); ++i) {
            AddStich(E->m_Anlauf.GetAt(i), 0, false);
        }
        for (INT_PTR i = 0; i < E->m_HolRunPunkte.GetSize(); ++i) {
            AddStich(E->m_HolRunPunkte.GetAt(i).m_Punkt, 0, false);
        }
    }
    liste.DeleteAll();
}

// Cuts at the entry first and then at the exit, each only when that edge is a pair edge; across
// other edges the points stay as they are.
void CCxOutlineParameter::KuerzeHolRunAbschnitt(CHolRunAbschnitt* E, double dEnde,
                                                uint16_t ueberlapp, bool erster,
                                                const CFloatVect& letzter, uint8_t bOhneUeberlapp) {
    if (E == nullptr || E->m_Punkte.GetSize() == 0) {
        return;
    }
    const int16_t e = E->m_EintrittKante;
    if (Gerade(e) && E->m_pErsterBlock != nullptr) {
        CSubBlockOutl* B = E->m_pErsterBlock;
        const CFloatLine L = KantenStrecke(B, e);
        double s = GetHolRunSchnitt(B, e, dEnde);
        // Only the first element follows directly on existing stitches, so only its entry cut can
        // be widened by the overlap.
        if (erster && ueberlapp != 0 && bOhneUeberlapp == 0 && E->m_EintrittEcke >= 0) {
            double d1 = 0.0;
            double d2 = 0.0;
            const CMittelWegPunkt& p0 = E->m_Punkte.GetAt(0);
            GetMittelRandAbstand(letzter, p0.m_PosStart, p0.m_PosEnde, B->m_pKurve, B, &d1, &d2);
            const CAnfahrPunkt& l = E->m_Verbindung;
            // When the connecting record enters this block at the entry corner and names the
            // corner it came from, that corner decides which side is measured instead.
            const int16_t ecke =
                l.m_pBlock == B && l.m_ZuEcke == E->m_EintrittEcke && l.m_VonEcke >= 0
                    ? l.m_VonEcke
                    : E->m_EintrittEcke;
            const double seite = GetQuerKante(ecke) == 1 ? d1 : d2;
            if (seite < kUeberlappRand) {
                // The cut can only grow here: with s = 1 and the last stitch 4 from the edge line,
                // the path starts 4 inside, while a stitch 0.5 away leaves s at 1.
                s = std::max(s, L.GetDistanceToLine(letzter));
            }
        }
        KuerzeAnfang(E->m_Punkte, L, s, false);
    }
    const int16_t g = E->m_AustrittKante;
    if (Gerade(g) && E->m_pLetzterBlock != nullptr && E->m_Punkte.GetSize() > 0) {
        KuerzeEnde(E->m_Punkte, KantenStrecke(E->m_pLetzterBlock, g),
                   GetHolRunSchnitt(E->m_pLetzterBlock, g, dEnde));
    }
}

// A turn is due when E leaves a sub-block through the same pair edge by which N enters it again.
// The run is then carried a little beyond the edge so that both elements meet there.
void CCxOutlineParameter::WendeHolRunAbschnitte(CHolRunAbschnitt* E, CHolRunAbschnitt* N,
                                                double dEnde) {
    if (E == nullptr || N == nullptr || E->m_Punkte.GetSize() < 2) {
        return;
    }
    CSubBlockOutl* B = E->m_pLetzterBlock;
    const int16_t X = E->m_AustrittKante;
    if (B != nullptr && B == N->m_pErsterBlock && X == N->m_EintrittKante && Gerade(X)) {
        CSubBlockOutl* Q = B->GetNachbarUeberKante(X, nullptr);
        if (Q != nullptr && !Q->IsGefuellt()) {
            // The neighbour touches with its opposite pair edge, and the exclusive or with 2 swaps
            // 0 and 2.
            WendeInNachbar(*E, *N, Q, int16_t(X ^ 2), dEnde);
        } else {
            int16_t c1 = -1, k1 = -1, c3 = -1, k3 = -1;
            CSubBlockOutl* nb1 = B->GetEckenData(GetEckeAusKanten(X, 1), X, c1, k1);
            CSubBlockOutl* nb3 = B->GetEckenData(GetEckeAusKanten(X, 3), X, c3, k3);
            // A corner neighbour qualifies only if its course is joined at just the edge that
            // meets this corner and it has not been filled yet.
            auto verbunden = [](const CSubBlockOutl* K, int16_t k) {
                return K != nullptr && K->m_MittelVerlauf.m_bVerbunden != 0 &&
                       K->m_MittelVerlauf.m_VerbundKante == k && !K->IsGefuellt();
            };
            // The cases are tried in order and only one turn is made; a strip that continues
            // across both corners comes before a single joined neighbour.
            if (SindEckenNachbarnVerbunden(B, X, false, true) && IsVerbundeneFortsetzung(B, X)) {
                WendeUeberVerbundeneNachbarn(E, N, nb1);
            } else if (verbunden(nb3, k3)) {
                WendeUeberVerbundeneNachbarn(E, N, nb3);
            } else if (verbunden(nb1, k1)) {
                WendeUeberVerbundeneNachbarn(E, N, nb1);
            }
        }
    }
    // Called in every case, but it returns at once when either edge is a pair edge, so it never
    // adds to a turn made above.
    WendeAnQuerKante(*E, *N);
}

// Follows the course of Q from the shared edge up to depth t and gives the same points to both
// elements. With an end distance of 3, t is 8: of course points at depths 2, 5, 7 and 10 the first
// three are taken and the third moves on to depth 8.
void CCxOutlineParameter::WendeInNachbar(CHolRunAbschnitt& E, CHolRunAbschnitt& N, CSubBlockOutl* Q,
                                         int16_t k, double dEnde) {
    SichereMittelVerlauf(Q);
    const double t = dEnde + kWendeZugabe;
    const CFloatLine S = KantenStrecke(Q, k);
    const CFloatVect w = S.GetDirection();
    const CULVerlaufPunktArray& v = Q->m_MittelVerlauf.m_Punkte;
    const INT_PTR n = v.GetSize();
    CMittelWegPunktArray m;
    INT_PTR R = -1;
    for (INT_PTR j = 0; j < n; ++j) {
        // The course is read away from the shared edge, which means forwards for edge 2 and
        // backwards for the other one.
        const INT_PTR i = k == 2 ? j : n - 1 - j;
        const CFloatVect& p = v.GetAt(i).m_Punkt;
        if (w.Cross(p - S.A) > 0.0) {
            continue;
        }
        if (S.GetDistanceToLine(p) > t) {
            R = i;
            break;
        }
        m.Add(CMittelWegPunkt(v.GetAt(i), Q, 0));
    }
    // R stays -1 when the course ends before depth t; the last collected point then keeps its
    // place.
    if (m.GetSize() > 0 && R >= 0) {
        const CFloatLine M = Verschoben(S, t);
        const CFloatVect a = m.GetAt(m.GetUpperBound()).m_Punkt;
        const CFloatVect b = v.GetAt(R).m_Punkt;
        if (M.IntersectsSegment(a, b)) {
            bool gefunden = false;
            const CFloatVect x = M.IntersectLines(a, b, &gefunden);
            if (gefunden) {
                m.ElementAt(m.GetUpperBound()).m_Punkt = x;
            }
        }
    }
    E.m_Punkte.Append(m);
    // Inserting each point at the front reverses their order: E ends with a, b, c and N begins
    // with c, b, a, so both meet at c.
    for (INT_PTR i = 0; i < m.GetSize(); ++i) {
        N.m_Punkte.InsertAt(0, m.GetAt(i));
    }
    // The cut must follow the extension, since it judges the new outermost points: 2 stands for
    // the end of E and 1 for the start of N.
    KuerzeHolRunAnKantenkette(&E, dEnde, 2);
    KuerzeHolRunAnKantenkette(&N, dEnde, 1);
}

// Handles the run that leaves and re-enters the same sub-block across odd edges. It lengthens both
// elements along the block's own course, provided their paths name the same pair edge at this
// place.
void CCxOutlineParameter::WendeAnQuerKante(CHolRunAbschnitt& E, CHolRunAbschnitt& N) {
    CSubBlockOutl* B = E.m_pLetzterBlock;
    if (B == nullptr || B != N.m_pErsterBlock || Gerade(E.m_AustrittKante) ||
        Gerade(N.m_EintrittKante) || E.m_AustrittKante < 0 || N.m_EintrittKante < 0 ||
        E.m_Weg.GetSize() == 0 || N.m_Weg.GetSize() == 0 || E.m_Punkte.GetSize() == 0) {
        return;
    }
    const int16_t kante = E.m_Weg.GetAt(E.m_Weg.GetUpperBound()).m_VonKante;
    if (!Gerade(kante) || kante != N.m_Weg.GetAt(0).m_ZuKante) {
        return;
    }
    SichereMittelVerlauf(B);
    const CULVerlaufPunktArray& v = B->m_MittelVerlauf.m_Punkte;
    const CMittelWegPunkt P = E.m_Punkte.GetAt(E.m_Punkte.GetUpperBound());
    INT_PTR i = -1;
    // The last point of E is located in the course by its row number; without a matching row there
    // is no place to continue from and no turn is made.
    for (INT_PTR j = 0; j < v.GetSize() && i < 0; ++j) {
        if (v.GetAt(j).m_ZeilenNr == P.m_ZeilenNr) {
            i = j;
        }
    }
    if (i < 0) {
        return;
    }
    // Edge 2 again means reading the course forwards. The points are taken until the first one
    // more than kQuerWende from P in a straight line, not along the course.
    const INT_PTR schritt = kante == 2 ? 1 : -1;
    CMittelWegPunktArray m;
    for (INT_PTR j = i + schritt; j >= 0 && j < v.GetSize(); j += schritt) {
        if ((v.GetAt(j).m_Punkt - P.m_Punkt).GetLength() > kQuerWende) {
            break;
        }
        m.Add(CMittelWegPunkt(v.GetAt(j), B, 0));
    }
    E.m_Punkte.Append(m);
    for (INT_PTR j = 0; j < m.GetSize(); ++j) {
        N.m_Punkte.InsertAt(0, m.GetAt(j));
    }
}

// The parameter seiten is a bit mask: 1 treats the start, 2 the end and 3 both. An end is cut only
// if it comes too close to the far edge of the last unfilled sub-block that can be reached through
// whole edges.
void CCxOutlineParameter::KuerzeHolRunAnKantenkette(CHolRunAbschnitt* E, double dEnde,
                                                    int16_t seiten) {
    if (E == nullptr) {
        return;
    }
    const double s = dEnde >= kMinSchnitt ? dEnde : kMinSchnitt;
    for (int seite : {1, 2}) {
        if ((seiten & seite) == 0 || E->m_Punkte.GetSize() == 0) {
            continue;
        }
        const bool anfang = seite == 1;
        CSubBlockOutl* F = anfang ? E->m_pErsterBlock : E->m_pLetzterBlock;
        const int16_t e = anfang ? E->m_EintrittKante : E->m_AustrittKante;
        if (F == nullptr || !Gerade(e)) {
            continue;
        }
        // The chain of whole-edge neighbours that continues the element
        // beyond its end edge, with the length of their courses.
        std::vector<const CSubBlockOutl*> kette{F};
        CSubBlockOutl* G = F;
        int16_t g = e;
        double T = 0.0;
        for (;;) {
            int16_t k = -1;
            CSubBlockOutl* nb = G->GetNachbarUeberKante(g, &k);
            if (nb == nullptr || nb->IsGefuellt() ||
                std::find(kette.begin(), kette.end(), nb) != kette.end()) {
                break;
            }
            SichereMittelVerlauf(nb);
            T += nb->m_MittelVerlauf.m_Laenge;
            kette.push_back(nb);
            G = nb;
            // The next step leaves the neighbour by the pair edge opposite the one it was entered
            // by.
            g = int16_t(k ^ 2);
        }
        // Joined corner neighbours carry the strip on beyond the chain, so its last edge calls for
        // no distance.
        if (SindEckenNachbarnVerbunden(G, g, false, true) && IsVerbundeneFortsetzung(G, g)) {
            continue;
        }
        const CFloatLine L0 = KantenStrecke(F, e);
        const CFloatLine L1 = KantenStrecke(G, g);
        CMittelWegPunktArray& P = E->m_Punkte;
        const CFloatVect p0 = P.GetAt(anfang ? 0 : P.GetUpperBound()).m_Punkt;
        double d = L0.GetDistanceToLine(p0);
        // The distance gets a sign: positive inside the element's block, negative when the end
        // already lies beyond its edge.
        if (L0.GetDirection().Cross(p0 - L0.A) > 0.0) {
            d = -d;
        }
        // With s = 3, an end 4 beyond the edge (d = -4) and a course length of 6 behind it, 2
        // remain and the end is cut; with a length of 10, 6 remain and it stays.
        if (!(d + T < s)) {
            continue;
        }
        if (anfang) {
            KuerzeAnfang(P, L1, s, true);
        } else {
            KuerzeEnde(P, L1, s);
        }
    }
}

// Extends E in its own direction towards the contour of K and places one common turning point at
// most halfway to the first accepted hit. Without a usable direction or hit both elements stay
// unchanged.
void CCxOutlineParameter::WendeUeberVerbundeneNachbarn(CHolRunAbschnitt* E, CHolRunAbschnitt* N,
                                                       CSubBlockOutl* K) {
    if (E == nullptr || N == nullptr || K == nullptr || K->m_pKurve == nullptr ||
        K->m_pKurve->m_pFirstRail == nullptr || E->m_Punkte.GetSize() == 0) {
        return;
    }
    const CMittelWegPunktArray& Pe = E->m_Punkte;
    const CFloatVect P = Pe.GetAt(Pe.GetUpperBound()).m_Punkt;
    INT_PTR c = -1;
    // Looks back for the nearest earlier point more than kWendeRueckblick away, so that closely
    // spaced last points do not set the direction. It also ensures that d has a length to divide
    // by.
    for (INT_PTR i = Pe.GetUpperBound() - 1; i >= 0 && c < 0; --i) {
        if ((Pe.GetAt(i).m_Punkt - P).GetLength() > kWendeRueckblick) {
            c = i;
        }
    }
    if (c < 0) {
        return;
    }
    CFloatVect d = P - Pe.GetAt(c).m_Punkt;
    d = d * (kWendeLaenge / d.GetLength());
    const CSpline& kurve = *K->m_pKurve->m_pFirstRail;
    CXSplineLineArray treffer;
    if (kurve.IntersectLine(CFloatLine(P, P + d), 0, treffer, 0, -1) < 0) {
        return;
    }
    double best = kKeinTreffer;
    CFloatVect X;
    for (INT_PTR i = 0; i < treffer.GetSize(); ++i) {
        const CXSplineLine& h = treffer.GetAt(i);
        if (h.distance < 0.0 || h.distance > kWendeLaenge) {
            continue;
        }
        // Accepts the rail only where it is crossed in one sense, judged by its tangent against
        // the direction of the run.
        if (kurve.GetTangentAtPos(h.GetPos()).Cross(d) < 0.0) {
            continue;
        }
        // On the element's own contour, hits on the exit edge are skipped, because that edge is
        // the one being crossed by the turn.
        if (K->m_pKurve == E->m_pKurve && E->m_pLetzterBlock != nullptr &&
            E->m_pLetzterBlock->IsLaengeAnKante(kurve.GetLengthAtPos(h.GetPos()),
                                                E->m_AustrittKante, 0.0)) {
            continue;
        }
        if (h.distance < best) {
            best = h.distance;
            X = h.point;
        }
    }
    if (best >= kKeinTreffer) {
        return;
    }
    // A hit 4 ahead gives a half distance of 2, so d is shortened from 6 to 2 and the turning
    // point stays clear of the contour.
    const double halb = 0.5 * (X - P).GetLength();
    if (d.GetLength() > halb) {
        d = d * (halb / d.GetLength());
    }
    CMittelWegPunkt neu;
    neu.m_Punkt = P + d;
    neu.m_Abstand = -1.0;
    neu.m_pBlock = E->m_pLetzterBlock;
    neu.m_Marken =
        E->m_AustrittKante == 2 ? CMittelWegPunkt::kErsterKnoten : CMittelWegPunkt::kLetzterKnoten;
    // The same point closes E and opens N, so the run goes out to it and back without a gap.
    E->m_Punkte.Add(neu);
    N->m_Punkte.InsertAt(0, neu);
}
