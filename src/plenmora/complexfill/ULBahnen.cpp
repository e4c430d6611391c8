// The courses of the area underlay: the group's area is laid course by
// course, one course per contour element its sub-blocks lie on. The search
// decides the order of the elements, where each course starts and ends and
// which travel leads from one course to the next, then records each course's
// chain ends and how it meets the junctions of the elements.

#include <algorithm>
#include <cmath>

#include "geometry/GeoMath.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

constexpr double kGradInRad = 0.017453292519944444;
// The turning underlay keeps its angle within this of the direction lines;
// the fixed angle takes over between kFestVon and kFestBis.
constexpr double kMaxULWinkel = 60.0;
// Together with kFestBis this spans the whole degrees that lie more than 60 away from 0 in either
// direction: 61 to 90 on one side, and 91 to 119, which equal -89 to -61, on the other. They are
// the angles GetULWinkel would clamp, so a change to kMaxULWinkel has to move both bounds.
constexpr int kFestVon = 61;
constexpr int kFestBis = 119;
constexpr double kKeinWeg = 1e9;

using Block = CSubBlockOutl;

// The other corner of edge e from corner c.
int16_t AndereEcke(int16_t c, int16_t e) {
    // Corners are two-bit numbers: an odd edge joins two corners that differ in bit 1, an even
    // edge two that differ in bit 0. From corner 1, edge 3 leads to corner 3 and edge 2 to corner
    // 0.
    return (e & 1) != 0 ? int16_t(c ^ 2) : int16_t(c ^ 1);
}

// The last sub-block reached along the chain over the pair edge; the number
// of steps is bounded by the list, so that a ring ends.
Block* KettenEnde(Block* b, int16_t paarKante, INT_PTR grenze) {
    // A null block comes straight back as null, and a block without a continuation, or continuing
    // into itself, is its own chain end. On a ring the result is just the block where the count
    // ran out.
    for (INT_PTR i = 0; b != nullptr && i <= grenze; ++i) {
        Block* n = b->GetFortsetzung(paarKante);
        if (n == nullptr || n == b) {
            break;
        }
        b = n;
    }
    return b;
}

// A block without a curve counts as not done. The mark sits on the curve element, so one course
// settles all blocks that share the element.
bool IstErledigt(const Block* b) {
    return b->m_pKurve != nullptr && b->m_pKurve->m_nErledigt != 0;
}

// The corner formed by the marked edges; -1 when they are not both set.
int16_t MarkierteEcke(const Block* b, int16_t& paar, int16_t& quer) {
    // Both edges are handed back even when the result is -1, and the caller still compares against
    // them one by one.
    b->GetKantenPaar(paar, quer);
    return paar >= 0 && quer >= 0 ? GetEckeAusKanten(paar, quer) : -1;
}

// The best place found so far for leaving the current curve: block, corner and edge are on the
// side being left, and the block entered is looked up again from them with GetEckenData. The route
// leads from the current position to that place, not across the edge.
struct CUebergang {
    Block* U = nullptr;
    int16_t ecke = -1;
    int16_t kante = -1;
    double laenge = -1.0;
    CAnfahrPunktArray weg;
    bool gefunden = false;
};

// Where the search stands now. Routes are measured from here, so it has to follow every change of
// a course's end that the next transition should start from.
struct CPosition {
    Block* block = nullptr;
    int16_t ecke = -1;
    int16_t kante = -1;
};

}  // namespace

double CCxOutlineParameter::GetULWinkel() const {
    // The value is read as a signed 16-bit number and folded into the half turn above -90 up to
    // 90, then clamped. So 135 becomes -45, while 100 becomes -80 and ends as -60.
    double a = std::fmod(double(int16_t(m_UnterlegerWinkel)), 180.0);
    if (a > 90.0) {
        a -= 180.0;
    } else if (a <= -90.0) {
        a += 180.0;
    }
    return std::clamp(a, -kMaxULWinkel, kMaxULWinkel);
}

bool CCxOutlineParameter::IsULWinkelFest() const {
    // The same folding as in GetULWinkel, but to 0 up to 179 and without the clamp, so that angles
    // beyond the limit can still be told apart: -80 becomes 100 and is fixed, -60 becomes 120 and
    // is not.
    int a = int(int16_t(m_UnterlegerWinkel)) % 180;
    if (a < 0) {
        a += 180;
    }
    return a >= kFestVon && a <= kFestBis;
}

double CCxOutlineParameter::GetULZeilenAbstand() const {
    // Dividing by the cosine widens the spacing as the rows lean over. The clamp in GetULWinkel
    // keeps the cosine at 0.5 or more, so the divisor cannot reach zero and the spacing at most
    // doubles: a density of 400 gives 2.0 at 0 degrees and 4.0 at 60.
    return double(m_UnterlegerDichte) * 0.005 / std::fabs(std::cos(GetULWinkel() * kGradInRad));
}

int16_t CCxOutlineParameter::GetULDichteWort() const {
    // The factor 200 undoes the 0.005 of the spacing, which leaves the density divided by the
    // cosine: 400 at 60 degrees gives 800. The upper bound keeps the result inside a signed 16-bit
    // word.
    return int16_t(std::clamp(RoundToInt(GetULZeilenAbstand() * 200.0), 0, 0x7FFF));
}

uint8_t CCxOutlineParameter::SucheNaechsteULKurve(Block* block, int16_t ecke, Block*& ziel,
                                                  int16_t& zielEcke, CAnfahrPunktArray& weg) {
    // The outputs are cleared first, so a return of 0 goes with a null target, corner -1 and an
    // empty route.
    ziel = nullptr;
    zielEcke = -1;
    weg.RemoveAll();
    double best = kKeinWeg;
    uint8_t gefunden = 0;
    CSubBlockListOutl& W = m_SubBlocks3;
    for (POSITION pos = m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* e = m_LagenKurven.GetNext(pos);
        if (e->m_nErledigt != 0) {
            continue;
        }
        // Any block of the element would do as the entry, since the chain is followed from it both
        // ways; an element without a block at its start is passed over.
        Block* b = W.FindKurvenPunkt(e, 0.0);
        if (b == nullptr) {
            continue;
        }
        const INT_PTR grenze = W.GetCount();
        // Each open element offers both of its chain ends: the one over edge 2 is approached at
        // corner 0, the one over edge 0 at corner 2.
        for (const auto& [ende, c] : {std::pair<Block*, int16_t>{KettenEnde(b, 2, grenze), 0},
                                      std::pair<Block*, int16_t>{KettenEnde(b, 0, grenze), 2}}) {
            CAnfahrPunktArray w;
            double laenge = 0.0;
            // Strictly shorter wins, so of two equally long routes the one found first stays, and
            // the order of m_LagenKurven decides.
            if (SucheWeg(W, block, ecke, ende, c, false, w, laenge) && laenge < best) {
                best = laenge;
                ziel = ende;
                zielEcke = c;
                weg.Kopiere(w);
                gefunden = 1;
            }
        }
    }
    return gefunden;
}

void CCxOutlineParameter::BerechneULBahnen(CULBahnListe& liste, Block* start, int16_t startEcke,
                                           Block* ziel, int16_t zielEcke) {
    liste.DeleteAll();
    CSubBlockListOutl& W = m_SubBlocks3;
    // The passage ends are stored before the null check, so they describe the latest call even
    // when it lays no course.
    W.m_pDurchgangEnde = start;
    W.m_DurchgangEndeEcke = startEcke;
    W.m_pDurchgangZiel = ziel;
    if (start == nullptr || ziel == nullptr) {
        return;
    }
    // The target's flag and corner bits are set before the walks and the search. The search reads
    // the corner back through GetStartEckeBits when a course is run on to the target.
    ziel->m_Flags |= Block::EndBlock;
    ziel->SetStartEckeBits(int16_t(zielEcke & 3));

    // The walks fix the marked corner pairs the transitions follow.
    W.UmlaufeBloecke(ziel, zielEcke, GetGegenKantenPaar(zielEcke), 1, 0, 0);
    int16_t folgeNr = 1;
    for (INT_PTR runde = 0; runde <= W.GetCount(); ++runde) {
        if (!W.SetzeUmlaufFort(folgeNr)) {
            break;
        }
    }
    // The whole search rests on these marks: a marked element is not entered again and gets no
    // second course, so marks left from an earlier run would drop elements.
    for (POSITION pos = m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        m_LagenKurven.GetNext(pos)->m_nErledigt = 0;
    }
    const int ersteKurve = start->GetKurvenNr();
    const int zielKurve = ziel->GetKurvenNr();
    CPosition akt{start, startEcke, GetGegenKantenPaar(startEcke)};
    CULBahn* offene = nullptr;
    // True while the end of the newest course may still be moved. The first transition away from
    // it fixes the end and clears this; a new course sets it again.
    bool bahnOffen = true;

    // One search of a transition from the current curve to another curve.
    auto suche = [&](int art, CUebergang& best) {
        // Candidates are taken from all blocks of the current curve, not just the one stood on.
        // The kinds differ in what they ask of the block entered: 1 a marked corner away from the
        // target, 2 a fixed corner reached from one that is not fixed, 3 a fixed corner, 4 nothing
        // more. Kinds 2 and 3 also keep off the first curve.
        const int kurve = akt.block->GetKurvenNr();
        for (POSITION pos = W.GetHeadPosition(); pos != nullptr;) {
            Block* U = W.GetNext(pos);
            if (U->GetKurvenNr() != kurve) {
                continue;
            }
            // Marking the curve being left keeps later steps of the same round from crossing back
            // into it. The blocks entered lie on other curves, so the marks do not disturb the
            // search that sets them.
            U->m_Flags |= Block::Besucht;
            for (int16_t i = 0; i < 4; ++i) {
                for (const int16_t seite : {GetGegenKantenPaar(i), GetQuerKante(i)}) {
                    int16_t nc = -1;
                    int16_t ne = -1;
                    Block* S = U->GetEckenData(i, seite, nc, ne);
                    if (S == nullptr || S->GetKurvenNr() == U->GetKurvenNr() ||
                        (S->m_Flags & Block::Besucht) != 0 || IstErledigt(S)) {
                        continue;
                    }
                    bool ok = true;
                    if (art == 1) {
                        int16_t mp = -1;
                        int16_t mq = -1;
                        const int16_t me = MarkierteEcke(S, mp, mq);
                        bool markiert = nc == me && me >= 0;
                        // An entry beside the marked corner also counts if it lies on one of the
                        // marked edges and nothing remains to be laid beyond that edge's other
                        // corner: no neighbour, the curve being left, or a curve already done.
                        if (!markiert && ne >= 0 && (ne == mp || ne == mq)) {
                            const int16_t andere = AndereEcke(nc, ne);
                            const Block* n = S->GetNachbar(andere, ne);
                            markiert = n == nullptr || n->GetKurvenNr() == U->GetKurvenNr() ||
                                       IstErledigt(n);
                        }
                        int16_t zc = -1;
                        // An entry at the target's corner, or at the other end of the same edge,
                        // is held back from kind 1 so that the target is not used up early. The
                        // later kinds do not make this test.
                        const bool beiZiel = S->SucheStartEckeBeiNachbarn(zc) &&
                                             (zc == nc || (ne >= 0 && zc == AndereEcke(nc, ne)));
                        ok = markiert && !beiZiel;
                    } else if (art == 2) {
                        ok = S->IsFestEcke(nc, ne) && !U->IsFestEcke(i, seite) &&
                             S->GetKurvenNr() != ersteKurve;
                    } else if (art == 3) {
                        ok = S->IsFestEcke(nc, ne) && S->GetKurvenNr() != ersteKurve;
                    }
                    if (!ok) {
                        continue;
                    }
                    CAnfahrPunktArray weg;
                    double laenge = Block::kKeinWeg;
                    Block::WegLaenge(akt.block, akt.ecke, akt.kante, U, i, seite, weg, laenge);
                    // The first candidate is accepted whatever its length, after that a strictly
                    // shorter one replaces it. Being allowed to cross thus counts before the
                    // length of the route.
                    if (!best.gefunden || laenge < best.laenge) {
                        best.U = U;
                        best.ecke = i;
                        best.kante = seite;
                        best.laenge = laenge;
                        best.weg.Kopiere(weg);
                        best.gefunden = true;
                    }
                    if (art == 3 && HasULBit2()) {
                        // The double underlay may turn into S's curve right
                        // where it stands.
                        int16_t d = -1;
                        // Both edges at the current corner are tried, and the cross edge wins when
                        // both lead to S's curve. The length of 0 and the empty route then hold
                        // off candidates that need travel.
                        const int16_t paar = GetGegenKantenPaar(akt.ecke);
                        const int16_t quer = GetQuerKante(akt.ecke);
                        const Block* np = akt.block->GetNachbar(akt.ecke, paar);
                        const Block* nq = akt.block->GetNachbar(akt.ecke, quer);
                        if (np != nullptr && np->GetKurvenNr() == S->GetKurvenNr()) {
                            d = paar;
                        }
                        if (nq != nullptr && nq->GetKurvenNr() == S->GetKurvenNr()) {
                            d = quer;
                        }
                        if (d >= 0) {
                            best.U = akt.block;
                            best.ecke = akt.ecke;
                            best.kante = d;
                            best.laenge = 0.0;
                            best.weg.RemoveAll();
                            best.gefunden = true;
                        }
                    }
                }
            }
        }
    };

    const INT_PTR grenze = W.GetCount();
    // Each round lays at most one course, so the bound on the number of elements is enough to end
    // the loop.
    for (INT_PTR runde = 0; runde <= m_LagenKurven.GetCount() + 1; ++runde) {
        W.ClearBesucht();
        CAnfahrPunktArray offenerWeg;
        // The walk goes on from curve to curve as long as a transition is found, and the course is
        // laid where it stops. A curve merely crossed on the way stays open and is picked up in a
        // later round.
        for (INT_PTR schritt = 0; schritt <= grenze; ++schritt) {
            CUebergang best;
            suche(1, best);
            if (!best.gefunden) {
                suche(2, best);
            }
            // Kinds 3 and 4 are tried only from a curve that has its course. From an open one the
            // walk stops instead, so that the curve is laid before it is left.
            if (!best.gefunden && IstErledigt(akt.block)) {
                suche(3, best);
            }
            if (!best.gefunden && IstErledigt(akt.block)) {
                suche(4, best);
            }
            if (!best.gefunden) {
                // A course still ending at its start (the double underlay)
                // runs on to the target on its curve; a single course keeps
                // its chain end.
                if (offene != nullptr && bahnOffen && offene->m_KurvenNr == zielKurve &&
                    offene->m_pEnde == offene->m_pStart &&
                    offene->m_EndEcke == offene->m_StartEcke) {
                    offene->m_pEnde = ziel;
                    // This corner comes from the bits stored on the target at the start of the
                    // method, and the edge is derived from it, so the two stay consistent.
                    offene->m_EndEcke = ziel->GetStartEckeBits();
                    offene->m_EndKante = GetGegenKantenPaar(offene->m_EndEcke);
                    akt = CPosition{ziel, offene->m_EndEcke, offene->m_EndKante};
                }
                break;
            }
            // Only the first step after a course was laid may set its end. This also replaces the
            // chain end given to a single course.
            if (offene != nullptr && bahnOffen) {
                offene->m_pEnde = best.U;
                offene->m_EndEcke = best.ecke;
                offene->m_EndKante = best.kante;
                bahnOffen = false;
            }
            int16_t nc = -1;
            int16_t ne = -1;
            Block* S = best.U->GetEckenData(best.ecke, best.kante, nc, ne);
            // The route along the course's own curve is left out, because the course itself now
            // runs to the place of leaving. Routes over curves crossed later are joined on in the
            // order of the steps.
            if (offene == nullptr || best.U->GetKurvenNr() != offene->m_KurvenNr) {
                offenerWeg.InsertListe(offenerWeg.GetSize(), best.weg);
            }
            akt = CPosition{S, nc, ne};
        }
        // The walk found no way out of a finished curve, so the nearest open element is looked for
        // across the whole area. When none can be reached, the laying ends here.
        if (IstErledigt(akt.block)) {
            Block* S = nullptr;
            int16_t c = -1;
            CAnfahrPunktArray weg;
            if (SucheNaechsteULKurve(akt.block, akt.ecke, S, c, weg) == 0) {
                break;
            }
            akt = CPosition{S, c, GetGegenKantenPaar(c)};
            offenerWeg.InsertListe(offenerWeg.GetSize(), weg);
            if (IstErledigt(akt.block)) {
                break;
            }
        }
        auto* bahn = new CULBahn;
        bahn->m_KurvenNr = akt.block->GetKurvenNr();
        // A course begins with its end equal to its start. The double underlay keeps it so until a
        // transition or the target moves the end, and the run on to the target recognises an open
        // course by this.
        bahn->m_pStart = bahn->m_pEnde = akt.block;
        bahn->m_StartEcke = bahn->m_EndEcke = akt.ecke;
        bahn->m_StartKante = bahn->m_EndKante = akt.kante;
        bahn->m_Weg.Kopiere(offenerWeg);
        liste.AddTail(bahn);
        offene = bahn;
        bahnOffen = true;
        // The mark is set as soon as the course exists, so the next round already treats the curve
        // as finished and may use kinds 3 and 4 from it.
        if (akt.block->m_pKurve != nullptr) {
            akt.block->m_pKurve->m_nErledigt = 1;
        }
        if (HasULBit2()) {
            continue;
        }
        // The single underlay runs to the chain end farther along the curve.
        Block* E2 = KettenEnde(akt.block, 2, grenze);
        Block* E0 = KettenEnde(akt.block, 0, grenze);
        const CSpline* k = akt.block->GetKurve();
        const double s = akt.block->GetPosZwischenEcken(akt.ecke, 0.0);
        double dA = 0.0;
        double dB = 0.0;
        // dA is the way between the start and the chain end over edge 2, dB the way to the one
        // over edge 0. Odd corners are measured forward along the curve and even corners backward,
        // each at corners of the same parity as the start.
        if ((akt.ecke & 1) != 0) {
            dA = k->GetDistanceBetween(E2->GetPosZwischenEcken(1, 0.0), s, 1);
            dB = k->GetDistanceBetween(s, E0->GetPosZwischenEcken(3, 0.0), 1);
        } else {
            dA = k->GetDistanceBetween(E2->GetPosZwischenEcken(0, 0.0), s, -1);
            dB = k->GetDistanceBetween(s, E0->GetPosZwischenEcken(2, 0.0), -1);
        }
        const int16_t quer = GetQuerKante(akt.ecke);
        // The farther end is taken, and E2 on a tie: with dA 30 and dB 70 the course runs to E0
        // and ends at the corner of edge 0. The cross edge is that of the start, so the course
        // stays on its side.
        bahn->m_pEnde = dA < dB ? E0 : E2;
        bahn->m_EndEcke = GetEckeAusKanten(dA < dB ? 0 : 2, quer);
        bahn->m_EndKante = GetGegenKantenPaar(bahn->m_EndEcke);
        akt = CPosition{bahn->m_pEnde, bahn->m_EndEcke, bahn->m_EndKante};
    }
    // The order matters for the last two: SetzeULKnoten finds a course's end by the chain ends
    // that SetzeULKettenEnden stores.
    VerbindeULWegAnfaenge(liste);
    SetzeULKettenEnden(liste);
    SetzeULKnoten(liste);
}

void CCxOutlineParameter::VerbindeULWegAnfaenge(CULBahnListe& liste) {
    CULBahn* P = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CULBahn* C = liste.GetNext(pos);
        if (P != nullptr && C->m_Weg.GetSize() > 0 && P->m_pEnde != nullptr) {
            CAnfahrPunkt& r = C->m_Weg[0];
            int16_t nc = -1;
            int16_t ne = -1;
            const Block* N = P->m_pEnde->GetEckenData(P->m_EndEcke, P->m_EndKante, nc, ne);
            const int16_t ueber = AndereEcke(P->m_EndEcke, P->m_EndKante);
            const Block* M = P->m_pEnde->GetNachbar(ueber, P->m_EndKante);
            // Applies when the course ends exactly opposite the start of the next route, the same
            // block lies across both corners of the end edge, and the route's first block is
            // entered over an odd edge and left over an even one towards the other pair edge.
            if (N != nullptr && N == r.m_pBlock && nc == r.m_VonEcke && ne == r.m_VonKante &&
                (r.m_VonKante & 1) != 0 && (r.m_ZuKante & 1) == 0 &&
                GetGegenKantenPaar(r.m_VonEcke) != GetGegenKantenPaar(r.m_ZuEcke) &&
                (P->m_EndKante & 1) == 0 && M == N) {
                // Both sides move together so that they still face each other. An end at corner 2
                // on an even edge goes to 3, and a route start at corner 1 on an odd edge goes to
                // 3 as well.
                P->m_EndEcke = AndereEcke(P->m_EndEcke, P->m_EndKante);
                r.m_VonEcke = AndereEcke(r.m_VonEcke, r.m_VonKante);
            }
        }
        P = C;
    }
}

void CCxOutlineParameter::SetzeULKettenEnden(CULBahnListe& liste) {
    CSubBlockListOutl& W = m_SubBlocks3;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CULBahn* C = liste.GetNext(pos);
        Block* erster = nullptr;
        for (POSITION bp = W.GetHeadPosition(); bp != nullptr && erster == nullptr;) {
            Block* b = W.GetNext(bp);
            if (b->GetKurvenNr() == C->m_KurvenNr) {
                erster = b;
            }
        }
        if (erster != nullptr) {
            // End 1 is the chain end over edge 2 and end 2 the one over edge 0. SetzeULKnoten
            // builds its codes on this assignment.
            C->m_Ende1.m_pKettenEnde = KettenEnde(erster, 2, W.GetCount());
            C->m_Ende2.m_pKettenEnde = KettenEnde(erster, 0, W.GetCount());
        }
    }
}

void CCxOutlineParameter::SetzeULKnoten(CULBahnListe& liste) {
    auto gleich = [](const Block* a, const Block* b) {
        // Junction blocks come from m_SubBlocks, the chain ends from m_SubBlocks3. They are
        // different objects, so they are matched by number and not by pointer.
        return a != nullptr && b != nullptr && a->m_Nummer == b->m_Nummer;
    };
    for (POSITION jp = m_SubBlocks.m_Verzweigungen.GetHeadPosition(); jp != nullptr;) {
        const CSubBlockVerzweigung* J = m_SubBlocks.m_Verzweigungen.GetNext(jp);
        if (J->m_GeradeA.IsEmpty() || J->m_GeradeB.IsEmpty() || J->m_ZweigA.IsEmpty() ||
            J->m_ZweigB.IsEmpty()) {
            continue;
        }
        Block* T[2] = {J->m_ZweigA.GetTail(), J->m_ZweigB.GetTail()};
        const int16_t c[2] = {J->m_EckeA, J->m_EckeB};
        if (c[0] < 0 || c[1] < 0) {
            continue;
        }
        Block* X[2] = {};
        Block* Y[2] = {};
        int16_t yEcke[2] = {-1, -1};
        for (int k = 0; k < 2; ++k) {
            // w is the corner diagonally opposite the junction corner, w1 the other corner on that
            // far side: for corner 0 they are 3 and 2. X and Y are the neighbours beyond the two.
            const int16_t w = int16_t(c[k] ^ 3);
            const int16_t w1 = int16_t(w ^ 1);
            X[k] = T[k]->GetNachbar(w1, GetGegenKantenPaar(w1));
            int16_t ne = -1;
            Y[k] = T[k]->GetEckenData(w, GetGegenKantenPaar(w), yEcke[k], ne);
        }
        Block* M = nullptr;
        int16_t v = -1;
        uint8_t A = 0;
        uint8_t B = 0;
        // M is the block the junction opens onto. If one branch has the same block beyond both far
        // corners, that branch decides, the first before the second, and its flag is set.
        // Otherwise both branches must meet one block at their diagonals, at an even corner, and
        // both flags stay 0.
        if (Y[0] != nullptr && Y[0] == X[0]) {
            M = Y[0];
            v = yEcke[0];
            A = 1;
        } else if (Y[1] != nullptr && Y[1] == X[1]) {
            M = Y[1];
            v = yEcke[1];
            B = 1;
        } else if (Y[0] != nullptr && Y[0] == Y[1] && (yEcke[0] & 1) == 0) {
            M = Y[0];
            v = yEcke[0];
        } else {
            continue;
        }
        CULBahn* V = liste.FindeNr(uint16_t(T[0]->GetKurvenNr()));
        CULBahn* Wb = liste.FindeNr(uint16_t(T[1]->GetKurvenNr()));
        CULBahn* Z = liste.FindeNr(uint16_t(M->GetKurvenNr()));
        if (V == nullptr || Wb == nullptr || Z == nullptr) {
            continue;
        }
        auto code = [&](const CULBahn* b, const Block* t) {
            // End 2 is tested first, so a chain of a single block, where both ends are the same,
            // gives code 2. Code 0 means that the branch does not finish at a chain end, and the
            // junction is then skipped.
            return gleich(t, b->m_Ende2.m_pKettenEnde)
                       ? 2
                       : (gleich(t, b->m_Ende1.m_pKettenEnde) ? 1 : 0);
        };
        const int codes[2] = {code(V, T[0]), code(Wb, T[1])};
        if (codes[0] == 0 || codes[1] == 0) {
            continue;
        }
        CULBahnEnde* enden[2] = {&V->GetEnde(codes[0] - 1), &Wb->GetEnde(codes[1] - 1)};
        Block* kopie = m_SubBlocks3.FindNummer(M->m_Nummer);
        for (int k = 0; k < 2; ++k) {
            CULBahnEnde& e = *enden[k];
            e.m_bKnoten = 1;
            e.m_bQuerKante3 = GetQuerKante(c[k]) == 3 ? 1 : 0;
            e.m_pKnotenBlock = kopie;
            e.m_KnotenEcke = v;
            // Each end sees its own branch's flag as side A and the other's as side B: with A = 1
            // and B = 0 the first end gets 1 and 0, the second 0 and 1.
            e.m_SeiteA = k == 0 ? A : B;
            e.m_SeiteB = k == 0 ? B : A;
            e.m_KnotenLaenge = T[k]->GetPosZwischenEcken(c[k], 0.0);
        }
        Z->m_KnotenMarke = v == 2 ? 1 : 2;
        // The junction directions: along each side's curve from the corner,
        // or the side's own edge where the curve ends before.
        CFloatVect d[2];
        bool vor[2] = {false, false};
        for (int k = 0; k < 2; ++k) {
            const int16_t quer = GetQuerKante(c[k]);
            CFloatVect e = T[k]->GetKantenVektor(quer);
            if (codes[k] == 1) {
                e = e.Negate();
            }
            // Tells in which direction along the curve the sample point lies from the junction
            // corner. It also sets the direction of the range check below and the order of the two
            // sides in the cross product.
            vor[k] = (codes[k] == 1 && quer == 1) || (codes[k] == 2 && quer == 3);
            const CSpline* kurve = T[k]->GetKurve();
            const CCurveElement* element = T[k]->m_pKurve;
            const double laenge = enden[k]->m_KnotenLaenge;
            const double schritt = T[k]->GetKantenVektor(GetGegenKantenPaar(c[k])).GetLength();
            // The sample point lies one pair edge's length from the corner along the curve, and
            // the direction runs from it to the corner.
            const double L = kurve->AddLength(laenge, vor[k] ? schritt : -schritt);
            d[k] = T[k]->GetEckPunkt(c[k]) - kurve->GetPoint(L, -1);
            if (element != nullptr && element->m_Nodes.GetSize() > 0) {
                const CCurveNode n =
                    element->m_Nodes.GetAt(codes[k] == 1 ? element->m_Nodes.GetSize() - 1 : 0);
                const double nl = quer == 3 ? n.m_dBackward : n.m_dForward;
                // The point counts only if it lies between the corner and the limit of the node at
                // this chain end, the last node for end 1 and the first for end 2. Past that limit
                // the cross edge is used, already turned round for end 1.
                if (!kurve->IsLengthBetweenDirected(L, laenge, nl, vor[k] ? 1 : -1)) {
                    d[k] = e;
                }
            }
        }
        const int i = vor[0] ? 1 : 0;
        const int j = 1 - i;
        if (d[j].Cross(d[i]) < 0.0) {
            // When the directions turn the wrong way against each other, both ends get their sum
            // as one shared direction: (1, 0) and (0, -1) become (1, -1) for both. The sum is
            // formed before either is overwritten, and it is not brought to unit length.
            d[j] = d[i] = d[j] + d[i];
        }
        enden[0]->m_KnotenRichtung = d[0];
        enden[1]->m_KnotenRichtung = d[1];
    }
}
