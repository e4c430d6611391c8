// The line underlay at the contour: the walk along the edge courses of a
// sub-block group (free steps) and the underlay step that stitches it
// (CCxOutlineParameter::StickeULVerlauf).

#include "plenmora/complexfill/KonturUnterleger.h"

#include <algorithm>

#include "geometry/Spline.h"
#include "plenmora/complexfill/Kette.h"
#include "plenmora/complexfill/LaufeAnfahrweg.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

constexpr uint16_t kLinieNach = 0x01;  // line underlay after the area underlay
constexpr uint16_t kFlaeche = 0x06;    // single or double area underlay

// The start turn is left out when the last stitch lies this near the
// courses at the start corner (at least kMinWendungsAbstand).
constexpr double kWendungsAnteil = 0.2;
constexpr double kMinWendungsAbstand = 1.0;
// Points taken from each course end for that test.
constexpr INT_PTR kWendungsPunkte = 3;

// Zero means that the cross edge through this corner has not been walked yet. SucheRundweg steps
// only onto such edges, so the counters are the state all searches here share.
int16_t Zaehler(const CSubBlockOutl* B, int16_t ecke) {
    return B->m_ULVerlauf.GetZaehlerAnEcke(ecke);
}

// The first (vorn) or last three points of the course of the cross edge
// through the corner, appended to out.
void HaengeVerlaufEndeAn(const CSubBlockOutl* B, int16_t ecke, bool vorn, CSFloatVectArray& out) {
    const CULVerlaufPunktArray& v = B->m_ULVerlauf.GetVerlauf(GetQuerKante(ecke));
    // A course of two points gives both of them and an empty one gives none, so out can stay
    // empty.
    const INT_PTR n = std::min<INT_PTR>(kWendungsPunkte, v.GetSize());
    const INT_PTR von = vorn ? 0 : v.GetSize() - n;
    for (INT_PTR i = 0; i < n; ++i) {
        const CFloatVect& p = v.GetAt(von + i).m_Punkt;
        out.Add(CSFloatVect(p.x, p.y, 0));
    }
}

// The distance of S from the points: plain for one point, to the spline
// through them for more.
double AbstandVonPunkten(const CSFloatVectArray& punkte, const CFloatVect& S) {
    if (punkte.GetSize() == 1) {
        return (S - CFloatVect(punkte.GetAt(0))).GetLength();
    }
    // The spline is built only from two points up. The caller has to rule out an empty list, as
    // PruefeStartWendung does.
    CSpline kurve(punkte, false);
    double t = 0.0;
    int16_t segment = 0;
    return kurve.GetNearestPos(S, &t, &segment);
}

// Pair edge 2 has its own stamp; any other value goes to the stamp of edge 0.
void Stempele(CSubBlockOutl* B, int16_t paarKante, int32_t nummer) {
    (paarKante == 2 ? B->m_ULVerlauf.m_Stempel2 : B->m_ULVerlauf.m_Stempel0) = nummer;
}

// The course steps along the stretch from (S, c) to (E, ec) through the
// neighbours across the pair edges; false when the stretch breaks off or
// comes back to S.
bool SammleStreckenSchritte(CSubBlockOutl* S, int16_t c, CSubBlockOutl* E, int16_t ec,
                            INT_PTR maxSchritte, CAnfahrPunktArray& schritte) {
    schritte.RemoveAll();
    CSubBlockOutl* X = S;
    int16_t p = GetGegenKantenPaar(c);
    int16_t q = GetQuerKante(c);
    for (INT_PTR n = 0; n <= maxSchritte; ++n) {
        // Each step runs along cross edge q from pair edge p to the opposite one, so a sub-block
        // adds exactly one record.
        schritte.Add(CAnfahrPunkt(X, GetEckeAusKanten(p, q), q, GetEckeAusKanten(int16_t(p ^ 2), q), q));
        p = int16_t(p ^ 2);
        if (X == E && p == GetGegenKantenPaar(ec)) {
            return true;
        }
        int16_t pStrich = -1;
        CSubBlockOutl* weiter = X->GetNachbarUeberKante(p, &pStrich);
        if (weiter == nullptr || weiter == S) {
            break;
        }
        // Leaving over edge 2 and arriving at edge 0 keeps the orientation. Arriving at an edge of
        // the same number means the neighbour lies turned round, so the stretch continues on its
        // other cross edge: 1 becomes 3.
        if (pStrich == p) {
            q = int16_t(q ^ 2);
        }
        p = pStrich;
        X = weiter;
    }
    // An incomplete stretch is discarded, so the caller gets either the whole of it or an empty
    // list.
    schritte.RemoveAll();
    return false;
}

// The records 0..j of W, counted, appended once more to W's end.
void WiederholeBis(CAnfahrPunktArray& W, INT_PTR j) {
    CAnfahrPunktArray kopie;
    for (INT_PTR k = 0; k <= j; ++k) {
        kopie.Add(W.GetAt(k));
    }
    MarkiereQuerkanten(kopie);
    W.InsertListe(W.GetSize(), kopie);
}

}  // namespace

// Flipping the second bit of a corner leads to the other end of the same cross edge: from corner 0
// to 2, or from 3 to 1.
CAnfahrPunkt GetVerlaufSchritt(CSubBlockOutl* block, int16_t ecke) {
    const int16_t q = GetQuerKante(ecke);
    return CAnfahrPunkt(block, ecke, q, int16_t(ecke ^ 2), q);
}

// Flipping the lowest bit stays on the same pair edge and changes the cross edge: from corner 2 to
// 3. A walk turns this way where no neighbour carries it on.
CAnfahrPunkt GetWendung(CSubBlockOutl* block, int16_t ecke) {
    const int16_t p = GetGegenKantenPaar(ecke);
    return CAnfahrPunkt(block, ecke, p, int16_t(ecke ^ 1), p);
}

// Only the corners are compared, so the edges have to be checked separately where they matter. The
// test for a negative corner keeps unset records out.
bool IsWendung(const CAnfahrPunkt& r) {
    return r.m_VonEcke >= 0 && r.m_VonEcke == (r.m_ZuEcke ^ 1);
}

// Follows free cross edges from sub-block to sub-block until it is back at (B0, c0). A single
// sub-block without neighbours, started at corner 0, gives 0 to 2, turn to 3, 3 to 1, turn to 0.
// With weiter false the walk begins with a turn at c0. On failure the steps are emptied, but
// counters already raised stay raised.
bool SucheRundweg(CSubBlockOutl* B0, int16_t c0, bool weiter, CAnfahrPunktArray& schritte) {
    schritte.RemoveAll();
    if (B0 == nullptr || c0 < 0 || c0 > 3) {
        return false;
    }
    CSubBlockOutl* B = B0;
    int16_t c = c0;
    if (!weiter) {
        schritte.Add(GetWendung(B0, c0));
        c = int16_t(c0 ^ 1);
    }
    // Every pass of the loop walks one free cross edge, so it ends.
    while (Zaehler(B, c) == 0) {
        const int16_t c2 = int16_t(c ^ 2);
        schritte.Add(GetVerlaufSchritt(B, c));
        // Counted at once, before the neighbour is looked at, so that the walk can't enter the
        // same cross edge again.
        B->m_ULVerlauf.ErhoeheZaehlerAnEcke(c2);
        int16_t nc = -1;
        CSubBlockOutl* n = B->GetNachbarEcke(GetGegenKantenPaar(c2), c2, nc);
        // Where no direct neighbour meets the corner, a linked sub-block may still continue the
        // course.
        if (n == nullptr) {
            n = SucheVerbindungsBlock(B, c2, nc);
        }
        if (n == B0 && nc == c0) {
            return true;
        }
        if (n != nullptr && nc >= 0 && Zaehler(n, nc) == 0) {
            B = n;
            c = nc;
            continue;
        }
        if (!weiter && B == B0 && c2 == c0) {
            return true;
        }
        // No free neighbour follows here: the walk turns on the spot and goes back along the other
        // cross edge of this sub-block.
        const int16_t c3 = int16_t(c2 ^ 1);
        schritte.Add(GetWendung(B, c2));
        if (B == B0 && c3 == c0) {
            return true;
        }
        // The other cross edge is used up too and the start has not been reached, so there is no
        // closed walk.
        if (Zaehler(B, c3) > 0) {
            break;
        }
        c = c3;
    }
    schritte.RemoveAll();
    return false;
}

// Walks round a neighbour only if its cross edge at the shared corner is still free, which keeps a
// finished neighbour from being inserted twice. The steps are empty when it returns false.
bool SucheNachbarRundweg(CSubBlockOutl* B, int16_t c, int16_t e, CAnfahrPunktArray& schritte) {
    schritte.RemoveAll();
    if (B == nullptr) {
        return false;
    }
    int16_t nc = -1, ne = -1;
    CSubBlockOutl* n = B->GetEckenData(c, e, nc, ne);
    if (n == nullptr || nc < 0 || Zaehler(n, nc) != 0) {
        return false;
    }
    return SucheRundweg(n, nc, true, schritte);
}

// Looks for a sub-block to walk from beside a marked corner, either B's own or that of a
// neighbour. The out values are set together on success and are nullptr and -1 otherwise.
bool SucheMarkiertenNachbarn(CSubBlockOutl* B, int16_t c, int16_t e, CSubBlockOutl*& out,
                             int16_t& outEcke, int16_t& outKante) {
    out = nullptr;
    outEcke = -1;
    outKante = -1;
    if (B == nullptr || c < 0 || c > 3) {
        return false;
    }
    const auto setze = [&](CSubBlockOutl* b, int16_t ecke, int16_t kante) {
        out = b;
        outEcke = ecke;
        outKante = kante;
        return true;
    };
    // This corner is B's own marked one. The neighbour must touch it with a cross edge; then the
    // kind of edge e decides between that neighbour and the next one across its pair edge.
    if (B->IsMarkiert() &&
        c == GetEckeAusKanten(B->GetMarkiertePaarKante(), B->GetMarkierteQuerKante())) {
        int16_t nc = -1, ne = -1;
        CSubBlockOutl* n = B->GetEckenData(c, B->GetMarkierteQuerKante(), nc, ne);
        if (n == nullptr || IsUngeradeKante(ne) == 0) {
            return false;
        }
        if (IsGeradeKante(e) != 0) {
            return setze(n, nc, GetQuerKante(nc));
        }
        int16_t mc = -1;
        CSubBlockOutl* m = n->GetNachbarEcke(GetGegenKantenPaar(nc), nc, mc);
        return m != nullptr ? setze(m, mc, GetQuerKante(mc)) : false;
    }
    // A neighbour whose own marked corner is the one met there.
    const auto istSpitze = [](const CSubBlockOutl* n, int16_t nc, int16_t ne) {
        return n != nullptr && IsUngeradeKante(ne) != 0 && n->IsMarkiert() &&
               n->GetMarkierteQuerKante() == ne &&
               n->GetMarkiertePaarKante() == GetGegenKantenPaar(nc);
    };
    int16_t nc = -1, ne = -1;
    CSubBlockOutl* n = B->GetEckenData(c, GetQuerKante(c), nc, ne);
    if (istSpitze(n, nc, ne)) {
        // The returned edge tells the caller how to start: a pair edge here makes
        // ErweitereULVerlauf begin with a turn, while the cross edge returned for the second case
        // makes it walk straight on.
        return setze(n, nc, GetGegenKantenPaar(nc));
    }
    int16_t mc = -1, me = -1;
    CSubBlockOutl* m = B->GetEckenData(c, GetGegenKantenPaar(c), mc, me);
    if (m == nullptr || mc < 0) {
        return false;
    }
    int16_t xc = -1, xe = -1;
    CSubBlockOutl* x = m->GetEckenData(mc, GetQuerKante(mc), xc, xe);
    if (istSpitze(x, xc, xe)) {
        return setze(x, xc, GetQuerKante(xc));
    }
    return false;
}

// Only records starting on a cross edge count; turns lie on pair edges and leave the counters
// alone. Needed for steps that were put together without SucheRundweg, which counts its own.
void MarkiereQuerkanten(const CAnfahrPunktArray& weg) {
    for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
        const CAnfahrPunkt& r = weg.GetAt(i);
        if (r.m_pBlock != nullptr && IsUngeradeKante(r.m_VonKante) != 0) {
            r.m_pBlock->m_ULVerlauf.ErhoeheZaehler(r.m_VonKante);
        }
    }
}

// Extends the path around record i by the walk of an unvisited neighbour. Depending on the case
// the walk goes behind the record, replaces it or goes before it, so indexes from i on are no
// longer valid after a true result.
bool ErweitereULVerlauf(CAnfahrPunktArray& weg, INT_PTR i, const CSubBlockListOutl& liste) {
    if (i < 0 || i >= weg.GetSize()) {
        return false;
    }
    // A copy, because the inserts and the removal below would shift the record away from under a
    // reference.
    const CAnfahrPunkt r = weg.GetAt(i);
    if (r.m_pBlock == nullptr) {
        return false;
    }
    CAnfahrPunktArray W;
    CSubBlockOutl* X = nullptr;
    int16_t xc = -1, xe = -1;
    if (SucheMarkiertenNachbarn(r.m_pBlock, r.m_ZuEcke, r.m_ZuKante, X, xc, xe)) {
        // A failed walk leaves W empty, and the insert then changes nothing.
        SucheRundweg(X, xc, IsUngeradeKante(xe) != 0, W);
        weg.InsertListe(i + 1, W);
        return true;
    }
    CSubBlockOutl* S = r.m_pBlock;
    const int16_t c = r.m_VonEcke;
    const int16_t e = r.m_VonKante;
    int16_t k0 = -1, m0 = -1;
    CSubBlockOutl* N0 = S->GetEckenData(c, e, k0, m0);
    // The neighbour at the start of the record has to be free; once its cross edge is counted
    // there is nothing to add on that side.
    if (N0 == nullptr || k0 < 0 || N0->m_ULVerlauf.GetZaehlerAnEcke(k0) >= 1) {
        return false;
    }
    CSubBlockOutl* E = nullptr;
    int16_t ec = -1;
    // Also yields the far end (E, ec) of the strip, whose neighbour N1 is where the walk has to
    // join up again.
    if (!(GetStreifenLaenge(S, c, e, &E, &ec) > 0.0) || E == nullptr) {
        return false;
    }
    int16_t k1 = -1, m1 = -1;
    CSubBlockOutl* N1 = E->GetEckenData(ec, e, k1, m1);

    if (IsGeradeKante(e) != 0) {
        // Across a chord: the neighbour's walk replaces the record.
        if (!SucheRundweg(N0, k0, true, W)) {
            return false;
        }
        // The closed walk comes back to N0, but the replaced record led to the far end. Repeating
        // the walk up to N1's corner k1 makes the path end there.
        if (IsUngeradeKante(m0) != 0 && W.GetAt(0).m_pBlock == N0 && W.GetAt(0).m_VonKante == m0) {
            for (INT_PTR j = 0; j < W.GetSize(); ++j) {
                if (W.GetAt(j).m_pBlock == N1 && W.GetAt(j).m_ZuEcke == k1) {
                    WiederholeBis(W, j);
                    break;
                }
            }
        }
        weg.RemoveAt(i);
        weg.InsertListe(i, W);
        return true;
    }
    // Along a contour side: the walk from the far end, led in by the course
    // steps along the stretch.
    if (N1 == nullptr || k1 < 0 || !SucheRundweg(N1, k1, true, W)) {
        return false;
    }
    CAnfahrPunktArray schritte;
    if (SammleStreckenSchritte(S, c, E, ec, INT_PTR(liste.GetCount()), schritte)) {
        // The walk closes with a turn along N1's pair edge. That turn is dropped and the steps
        // along the stretch are put in front instead, counted because they are walked in addition.
        if (IsGeradeKante(m1) != 0 && W.GetAt(W.GetUpperBound()).m_pBlock == N1 &&
            W.GetAt(W.GetUpperBound()).m_ZuKante == m1) {
            W.RemoveAt(W.GetUpperBound());
            MarkiereQuerkanten(schritte);
            W.InsertListe(0, schritte);
        } else if (IsUngeradeKante(m1) != 0 && W.GetAt(0).m_pBlock == N1 &&
                   W.GetAt(0).m_VonKante == m1) {
            // Starts at the second record because the walk itself begins at N1; the repeat reaches
            // to N0, beside the start of the stretch.
            for (INT_PTR j = 1; j < W.GetSize(); ++j) {
                if (W.GetAt(j).m_pBlock == N0 && W.GetAt(j).m_ZuEcke == k0) {
                    WiederholeBis(W, j);
                    MarkiereQuerkanten(schritte);
                    W.InsertListe(0, schritte);
                    break;
                }
            }
        }
    }
    // Inserted before record i, which stays in the path behind the walk. If the stretch broke off,
    // the plain walk goes in without its lead-in steps.
    weg.InsertListe(i, W);
    return true;
}

// Joins at most one branch per call and returns at once, because the insert changes the path and
// the counters the loop was reading. The caller repeats it until nothing changes.
bool VerbindeAbzweigungen(CAnfahrPunktArray& weg, int32_t& nummer) {
    for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
        const CAnfahrPunkt r = weg.GetAt(i);
        CSubBlockOutl* B = r.m_pBlock;
        if (B == nullptr || r.m_ZuEcke < 0) {
            continue;
        }
        // Exactly one of the two cross edges has been walked, so the sub-block still has an open
        // side to branch into.
        const bool halb = (B->m_ULVerlauf.GetZaehler(1) == 0) != (B->m_ULVerlauf.GetZaehler(3) == 0);
        const bool paarWendung = IsGeradeKante(r.m_ZuKante) != 0 && r.m_ZuKante == r.m_VonKante;
        if (!halb || paarWendung) {
            continue;
        }
        // The branch starts at the other corner of the pair edge the record arrives at: arriving
        // at 2 gives corner 3.
        const int16_t c = int16_t(r.m_ZuEcke ^ 1);
        const int16_t pk = GetGegenKantenPaar(c);
        int16_t nc = -1, ne = -1;
        CSubBlockOutl* n = B->GetNachbarEcke(pk, c, nc);
        B->GetNachbarUeberKante(pk, &ne);
        CAnfahrPunktArray W;
        if (n != nullptr && nc >= 0 && Zaehler(n, nc) == 0) {
            if (!SucheRundweg(n, nc, true, W)) {
                continue;
            }
            weg.InsertListe(i + 1, W);
            // Both sides of the shared pair edge get the same new number, which marks them as
            // belonging to one connection.
            ++nummer;
            Stempele(B, pk, nummer);
            Stempele(n, ne, nummer);
            return true;
        }
        if (!SucheRundweg(B, c, true, W)) {
            continue;
        }
        // The branch of this sub-block itself: turned into and back out of.
        CAnfahrPunkt zurueck(B, c, pk, r.m_ZuEcke, pk);
        const CAnfahrPunkt& letzter = W.GetAt(W.GetUpperBound());
        // If the next record starts in the sub-block where the branch ends, and on the same pair
        // edge, the way back leads straight to its start corner instead of to the corner the
        // branch left from.
        if (i + 1 < weg.GetSize()) {
            const CAnfahrPunkt& folgender = weg.GetAt(i + 1);
            if (letzter.m_pBlock == folgender.m_pBlock && letzter.m_ZuEcke >= 0 &&
                GetGegenKantenPaar(letzter.m_ZuEcke) == GetGegenKantenPaar(folgender.m_VonEcke)) {
                zurueck = CAnfahrPunkt(folgender.m_pBlock, letzter.m_ZuEcke, pk,
                                       folgender.m_VonEcke, pk);
            }
        }
        W.InsertAt(0, CAnfahrPunkt(B, r.m_ZuEcke, pk, c, pk));
        // Start and end at the same corner would be a step of no length, so it is left out.
        if (zurueck.m_VonEcke != zurueck.m_ZuEcke) {
            W.Add(zurueck);
        }
        weg.InsertListe(i + 1, W);
        return true;
    }
    return false;
}

// Moves the start to where the following way steps begin, either on the same pair edge of B or on
// the neighbour across it. When neither fits, the out values keep what the caller put in.
void KorrigiereStartEcke(const CSubBlockOutl* N, const CSubBlockOutl* B, int16_t c,
                         const CSubBlockListOutl& liste, CSubBlockOutl*& outBlock,
                         int16_t& outEcke, int16_t& outQuerKante) {
    if (N == nullptr || B == nullptr || !N->HasWegSchritte()) {
        return;
    }
    const CAnfahrPunktArray& a = N->m_AnfahrWeg;
    const CAnfahrPunkt& r0 = a.GetAt(0);
    const bool paarWendung =
        IsWendung(r0) && IsGeradeKante(r0.m_VonKante) != 0 && r0.m_VonKante == r0.m_ZuKante;
    if (paarWendung && a.GetSize() < 2) {
        return;
    }
    // A leading turn says nothing about where the way really starts, so the record after it is
    // taken.
    const CAnfahrPunkt& R = a.GetAt(paarWendung ? 1 : 0);
    if (R.m_pBlock == nullptr || R.m_VonEcke < 0) {
        return;
    }
    // Sub-blocks are compared by number because the walk uses copies in another list, where
    // pointers to the same sub-block differ.
    if (R.m_pBlock->m_Nummer == B->m_Nummer &&
        GetGegenKantenPaar(R.m_VonEcke) == GetGegenKantenPaar(c)) {
        outQuerKante = GetQuerKante(c);
        return;
    }
    int16_t nc = -1, ne = -1;
    const CSubBlockOutl* n = B->GetEckenData(c, GetGegenKantenPaar(c), nc, ne);
    if (n == nullptr || nc < 0 || n->m_Nummer != R.m_pBlock->m_Nummer ||
        GetGegenKantenPaar(nc) != GetGegenKantenPaar(R.m_VonEcke)) {
        return;
    }
    CSubBlockOutl* kopie = liste.FindNummer(n->m_Nummer);
    if (kopie == nullptr) {
        return;
    }
    outBlock = kopie;
    outEcke = nc;
    outQuerKante = GetQuerKante(nc);
}

// Decides whether the walk starts with a turn, and if so moves c to the other corner of the pair
// edge. The ende value tells where the finished path stops: at the old corner when a turn back is
// added, at the other one when the turn was demanded by the flag.
bool PruefeStartWendung(CSubBlockOutl* B, int16_t& c, int16_t& ende, const CFloatVect& S,
                        double D, CAnfahrPunktArray& weg) {
    ende = c;
    if (B == nullptr || c < 0 || c > 3) {
        return false;
    }
    const bool gefordert = (B->m_Flags & CSubBlockOutl::StartUmgekehrt) != 0 &&
                           (B->m_Flags & CSubBlockOutl::StartWendeGemacht) == 0;
    if (gefordert) {
        weg.InsertAt(0, GetWendung(B, c));
        ende = int16_t(ende ^ 1);
        // Set so that a demanded turn is made only once for this sub-block.
        B->m_Flags |= CSubBlockOutl::StartWendeGemacht;
        c = int16_t(c ^ 1);
        return true;
    }
    const int16_t pk = GetGegenKantenPaar(c);
    CSFloatVectArray punkte;
    int16_t nc = -1, ne = -1;
    const CSubBlockOutl* n = B->GetEckenData(c, pk, nc, ne);
    if (n != nullptr && nc >= 0) {
        HaengeVerlaufEndeAn(n, nc, ne == 2, punkte);
    }
    HaengeVerlaufEndeAn(B, c, pk == 2, punkte);
    if (punkte.GetSize() == 0) {
        return false;
    }
    // Starting on the stitch the needle stands at gains nothing from a turn.
    if (AbstandVonPunkten(punkte, S) < std::max(kWendungsAnteil * D, kMinWendungsAbstand)) {
        return false;
    }
    const CFloatVect F(punkte.GetAt(0));
    // Seen from the first course point, the needle lies away from the corner, and no turn is made.
    if ((S - F).Dot(B->GetEckPunkt(c) - F) < 0.0) {
        return false;
    }
    weg.InsertAt(0, GetWendung(B, c));
    // The turn and its counterpart stand side by side for now. The caller inserts the walk between
    // them, so the path ends at the corner it began at.
    weg.Add(GetWendung(B, int16_t(c ^ 1)));
    c = int16_t(c ^ 1);
    return true;
}

// Builds the whole path in the copied list: first the walk from the start corner, then rounds that
// add branches and neighbouring walks until a round inserts nothing. It returns false only when
// block is missing or has no copy in the list; nummer is -1 unless branches were numbered.
bool SucheULVerlaufBeiKante(CSubBlockListOutl& liste, CSubBlockOutl* block, int16_t ecke,
                            int16_t& endEcke, const CSubBlockOutl* naechster,
                            const CFloatVect& letzterStich, double D, int32_t& nummer,
                            CAnfahrPunktArray& weg) {
    weg.RemoveAll();
    endEcke = ecke;
    nummer = -1;
    if (block == nullptr) {
        return false;
    }
    CSubBlockOutl* B1 = liste.FindNummer(block->m_Nummer);
    if (B1 == nullptr) {
        return false;
    }
    int16_t c1 = ecke;
    int16_t quer = -1;
    KorrigiereStartEcke(naechster, block, ecke, liste, B1, c1, quer);
    int16_t e = c1;
    const bool mitWendung = PruefeStartWendung(B1, c1, e, letzterStich, D, weg);
    CAnfahrPunktArray W;
    SucheRundweg(B1, c1, true, W);
    // After a turn the walk belongs at index 1, between the turn and a possible turn back. Without
    // one the path is still empty and the walk becomes its beginning.
    weg.InsertListe(mitWendung ? 1 : weg.GetSize(), W);

    // Every change walks at least one more cross edge; the bound only guards
    // against a change that walks none.
    const INT_PTR maxRunden = 2 * INT_PTR(liste.GetCount()) + 2;
    for (INT_PTR runde = 0; runde < maxRunden; ++runde) {
        const bool geaendert = VerbindeAbzweigungen(weg, nummer);
        // The size is read anew each time, so records inserted behind i are extended in the same
        // sweep.
        for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
            ErweitereULVerlauf(weg, i, liste);
        }
        bool eingefuegt = false;
        // Stops after one insert and begins a new round, so that the new records are first checked
        // for branches. The walk goes before the record at its start corner and after it at its
        // end corner.
        for (INT_PTR i = 0; i < weg.GetSize() && !eingefuegt; ++i) {
            const CAnfahrPunkt r = weg.GetAt(i);
            if (SucheNachbarRundweg(r.m_pBlock, r.m_VonEcke, r.m_VonKante, W)) {
                weg.InsertListe(i, W);
                eingefuegt = true;
            } else if (SucheNachbarRundweg(r.m_pBlock, r.m_ZuEcke, r.m_ZuKante, W)) {
                weg.InsertListe(i + 1, W);
                eingefuegt = true;
            }
        }
        if (!eingefuegt && !geaendert) {
            break;
        }
    }

    // The path may have started in the neighbour, so its end corner is translated back to block:
    // the matching corner gives ecke, the other one on the same pair edge gives ecke ^ 1.
    // Otherwise the end corner stays at ecke.
    if (B1->m_Nummer == block->m_Nummer) {
        endEcke = e;
    } else {
        int16_t nc = -1, ne = -1;
        const CSubBlockOutl* n = block->GetEckenData(ecke, GetGegenKantenPaar(ecke), nc, ne);
        if (n != nullptr && n->m_Nummer == B1->m_Nummer && ne == GetGegenKantenPaar(c1)) {
            if (nc == e) {
                endEcke = ecke;
            } else if (nc >= 0 && (nc ^ 1) == e) {
                endEcke = int16_t(ecke ^ 1);
            }
        }
    }
    return true;
}

// Stitches the walk found for the group of start. endEcke is set even if nothing is stitched in
// the end, so the caller can continue from the corner the path leads to.
void CCxOutlineParameter::StickeULVerlauf(CSubBlockOutl* start, int16_t startEcke,
                                          int16_t* endEcke, CSubBlockOutl* naechster,
                                          bool bVorher) {
    if (endEcke != nullptr) {
        *endEcke = startEcke;
    }
    if (start == nullptr || startEcke < 0 || endEcke == nullptr) {
        return;
    }
    // The search works on a fresh copy of the group, leaving the counters of the real sub-blocks
    // alone. Linked sub-blocks are marked and the courses computed before the search, which reads
    // both.
    KopiereGruppe(start->GetGebiet(), 1, 1, 0, m_SubBlocks2);
    MarkiereVerbindungsBloecke(m_SubBlocks2);
    BerechneULVerlaeufe(false, -1);
    CAnfahrPunktArray weg;
    if (!SucheULVerlaufBeiKante(m_SubBlocks2, start, startEcke, *endEcke, naechster,
                                GetLastStich(), GetRunAbstand(), m_ULVerbindungsNr, weg)) {
        return;
    }
    const uint16_t art = uint16_t(m_UnterlegerArt & 0xFF);
    const bool flaeche = (art & kFlaeche) != 0;
    const bool mitAnfahrweg = naechster != nullptr && naechster->HasWegSchritte();
    // Zero when way steps follow, or when this is the earlier call and an area underlay or the
    // later line underlay is chosen; otherwise one.
    const uint8_t durchgang =
        (mitAnfahrweg || (bVorher && (flaeche || (art & kLinieNach) != 0))) ? 0 : 1;
    CSFloatVectArray ausgabe;
    LaufeAnfahrweg(weg, &m_SubBlocks2, false, start->GetEckPunkt(*endEcke), durchgang, 1,
                   &ausgabe);
    // The points were collected apart from the stitches, so a path that turns out to be needless
    // can be dropped as a whole.
    if (ausgabe.GetSize() == 0 || !IsULVerlaufAusgeben(weg, naechster, bVorher)) {
        return;
    }
    for (INT_PTR i = 0; i < ausgabe.GetSize(); ++i) {
        AddStich(ausgabe.GetAt(i), 0, false);
    }
}

// Refuses an empty path and paths whose last turn would only be sewn back again. Both tests for
// this apply solely to the earlier call, bVorher.
bool CCxOutlineParameter::IsULVerlaufAusgeben(const CAnfahrPunktArray& weg,
                                              const CSubBlockOutl* naechster,
                                              bool bVorher) const {
    if (weg.GetSize() == 0) {
        return false;
    }
    const bool flaeche = (m_UnterlegerArt & kFlaeche) != 0;
    const bool mitAnfahrweg = naechster != nullptr && naechster->HasWegSchritte();
    const CAnfahrPunkt& L = weg.GetAt(weg.GetUpperBound());
    if (bVorher && !flaeche && mitAnfahrweg) {
        // The run that follows comes straight back along the last turn.
        if (IsHolRunAufMitte() != 0) {
            return false;
        }
        const CAnfahrPunkt& F = naechster->m_AnfahrWeg.GetAt(0);
        if (IsWendung(L) && IsWendung(F) && L.m_pBlock != nullptr && F.m_pBlock != nullptr) {
            // A last turn from corner 2 to 3 followed by a first turn from 3 to 2 in the same
            // sub-block cancels out, so the path is not stitched.
            if (F.m_pBlock->m_Nummer == L.m_pBlock->m_Nummer && F.m_ZuEcke == L.m_VonEcke) {
                return false;
            }
            int16_t nc = -1, ne = -1;
            // The same doubling back can happen across the shared edge, where the neighbour has
            // its own number for the corner; GetEckenData translates it before the comparison.
            const CSubBlockOutl* n = L.m_pBlock->GetEckenData(L.m_VonEcke, L.m_VonKante, nc, ne);
            if (n != nullptr && n->m_Nummer == F.m_pBlock->m_Nummer && F.m_ZuEcke == nc) {
                return false;
            }
        }
    }
    if (weg.GetSize() > 1 && bVorher && (flaeche || mitAnfahrweg)) {
        // A path that ends by turning back and forth in one sub-block only
        // doubles back before the next run.
        const CAnfahrPunkt& P = weg.GetAt(weg.GetUpperBound() - 1);
        if (IsWendung(P) && IsWendung(L) && P.m_pBlock != nullptr && L.m_pBlock != nullptr &&
            P.m_pBlock->m_Nummer == L.m_pBlock->m_Nummer && P.m_ZuEcke == L.m_VonEcke) {
            return false;
        }
    }
    return true;
}
