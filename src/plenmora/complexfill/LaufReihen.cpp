// Rows of a chain of sub-blocks: the chain is cut into runs of blocks that
// continue each other straight across whole chords; the rows of a run are
// laid as one sequence whose spacing is scaled until the row count has the
// parity that lets the row path leave the run on the side the chain needs.
// Then the rows get their directions, the lengthening at required exits,
// the rows at the run's end, their first stitches and their numbers.

#include <algorithm>
#include <cmath>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/complexfill/ReihenHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

using CLauf = CTypedObList<CSubBlockOutl>;

// Corner lengths on the shared chord agree within this.
constexpr double kEckToleranz = 0.01;
// Parity iteration: stop once the target is this near, and give up for a
// ratio outside [kMinZielFaktor, kMaxZielFaktor].
constexpr double kZielToleranz = 0.1;
constexpr double kMinZielFaktor = 0.33;
constexpr double kMaxZielFaktor = 3.0;
// The first laying beats this start value while its own deviation stays below it, so its scale
// becomes the first best one.
constexpr double kStartAbweichung = 1000000.0;
// A lengthened row moves at most this far; the cut beside it is looked for
// this far beyond its end.
constexpr double kMaxVerlaengerung = 30.0;
constexpr double kSchnittWeite = 10.0;
// The numbering looks this far beyond a chord's B end.
constexpr double kNummerVersatz = 0.001;
// Fan arrays hold no value above this.
constexpr double kKeinWert = 1.1e6;

// Forward rows enter over edge 2 and leave over edge 0, backward rows the other way round. A
// direction of 0 counts as forward, as in the tests for >= 0 further down.
int16_t EintrittsKante(const CSubBlockOutl* b) {
    return b->m_ZeilenRichtung < 0 ? 0 : 2;
}
int16_t AustrittsKante(const CSubBlockOutl* b) {
    return b->m_ZeilenRichtung < 0 ? 2 : 0;
}
// The chord on which a block is entered and the one it is left by.
int16_t EintrittsLinie(const CSubBlockOutl* b) {
    // A block of strips 2 to 4 is bounded by chords 2 and 5: forward rows enter on 2 and leave by
    // 5, backward rows enter on 5 and leave by 2.
    return b->m_ZeilenRichtung < 0 ? int16_t(b->m_LetzteKurve + 1) : b->m_ErsteKurve;
}
int16_t AustrittsLinie(const CSubBlockOutl* b) {
    return b->m_ZeilenRichtung < 0 ? b->m_ErsteKurve : int16_t(b->m_LetzteKurve + 1);
}
int32_t LinienArt(const CSubBlockOutl* b, int16_t knoten) {
    // The node index is not checked here, so the chord must exist; a block without a curve reads
    // as kind 0 and fails the tests for kind 1.
    return b->m_pKurve == nullptr ? 0 : b->m_pKurve->m_Nodes.GetAt(knoten).m_nArt;
}
// The odd edge of a side: 3 for side 1, else 1.
int16_t SeitenKante(int16_t seite) {
    return seite == 1 ? 3 : 1;
}
// The corners of an even edge.
void KantenEcken(int16_t kante, int16_t& c1, int16_t& c2) {
    // Edge 0 yields its B corner first (3, then 2), edge 2 its A corner first (0, then 1), so c1
    // does not stand for one fixed side of the rows.
    c1 = kante == 0 ? 3 : 0;
    c2 = kante == 0 ? 2 : 1;
}

CSubBlockZeile* Kopie(const CSubBlockZeile& z) {
    // The copy belongs to the caller until a row list takes it. Fields are copied one by one, so a
    // field added to the row needs a line here as well.
    auto* k = new CSubBlockZeile;
    k->m_Punkt1 = z.m_Punkt1;
    k->m_Punkt2 = z.m_Punkt2;
    k->m_Pos1 = z.m_Pos1;
    k->m_Pos2 = z.m_Pos2;
    k->m_LinienIndex = z.m_LinienIndex;
    k->m_ZeilenNr = z.m_ZeilenNr;
    k->m_Richtung = z.m_Richtung;
    k->m_ErsterStich = z.m_ErsterStich;
    k->m_Flag1 = z.m_Flag1;
    k->m_Flag2 = z.m_Flag2;
    k->m_Flag3 = z.m_Flag3;
    k->m_bBehalten = z.m_bBehalten;
    return k;
}

// A row between two contour lengths of the block's contour.
CSubBlockZeile* ZeileZwischen(const CSubBlockOutl* b, double sB, double sA) {
    // The B length gives point 1 and the A length point 2, an order that lengthening and first
    // stitches build on. The block must have a contour; strip index and direction are left to the
    // caller, who also owns the row.
    const CSpline& k = *b->GetKurve();
    auto* z = new CSubBlockZeile;
    const int16_t nr = int16_t(b->m_pKurve->m_nNr);
    z->m_Punkt1 = k.GetPointWrapped(sB);
    z->m_Punkt2 = k.GetPointWrapped(sA);
    z->m_Pos1 = k.GetPos(sB);
    z->m_Pos1.tag = nr;
    z->m_Pos2 = k.GetPos(sA);
    z->m_Pos2.tag = nr;
    return z;
}

CFloatVect EinheitsVektor(CFloatVect v) {
    // A vector without length comes back as zero instead of being divided by zero;
    // VerlaengereReihe then moves a zero-length row by nothing.
    const double l = v.GetLength();
    return l > 0.0 ? v / l : CFloatVect(0.0, 0.0);
}

// The foot of p on the line of row z.
CFloatVect Projektion(const CFloatVect& p, const CSubBlockZeile& z) {
    return CFloatLine(z.m_Punkt1, z.m_Punkt2).GetFoot(p);
}

}  // namespace

// ---- Runs ----

int CCxOutlineParameter::GetFesteSeite(const CSubBlockOutl* block, int16_t knoten) const {
    if (block == nullptr || block->m_pKurve == nullptr || knoten < 0 ||
        knoten >= block->m_pKurve->m_Nodes.GetSize()) {
        return -1;
    }
    const CCurveNode n = block->m_pKurve->m_Nodes.GetAt(knoten);
    // Just the two low bits count: 1 fixes side 1, 2 fixes side 0, 3 asks the block, and 0 fixes
    // nothing (-1). A word of 6 has low bits 2 and gives side 0, unless the chord is of kind 1,
    // which asks the block too.
    const int wort = n.m_nSeitenWort & 3;
    if (n.m_nArt == 1 || wort == 3) {
        return block->GetKurvenSeite(knoten);
    }
    return wort == 1 ? 1 : (wort == 2 ? 0 : -1);
}

// Tests whether the block across the given edge carries on this one's rows over the whole shared
// chord. The successor is set on success and is null otherwise.
bool CCxOutlineParameter::IstLaufFortsetzung(CSubBlockOutl* block, int16_t kante,
                                             CSubBlockOutl*& nachfolger) {
    nachfolger = nullptr;
    int16_t c1 = 0;
    int16_t c2 = 0;
    KantenEcken(kante, c1, c2);
    int16_t n1 = -1;
    int16_t k1 = -1;
    int16_t n2 = -1;
    int16_t k2 = -1;
    CSubBlockOutl* a = block->GetEckenData(c1, kante, n1, k1);
    CSubBlockOutl* b = block->GetEckenData(c2, kante, n2, k2);
    // Both corners must lead to one and the same neighbour over even edges. Its edge must differ
    // from ours, since blocks running the same way meet exit edge to entry edge.
    if (a == nullptr || a != b || IsGeradeKante(k1) == 0 || IsGeradeKante(k2) == 0 ||
        k1 == kante || a->m_pKurve != block->m_pKurve || block->GetKurve() == nullptr) {
        return false;
    }
    const CSpline& k = *block->GetKurve();
    // Sharing a neighbour is not enough: the corners must also lie at the same contour lengths, or
    // the chord would be shared in part only and the rows could not run straight on.
    if (k.GetShortestDistance(block->m_EckLaenge[c1], a->m_EckLaenge[n1 & 3]) > kEckToleranz ||
        k.GetShortestDistance(block->m_EckLaenge[c2], a->m_EckLaenge[n2 & 3]) > kEckToleranz) {
        return false;
    }
    // Geometry alone does not make a run either; the neighbour must be the next block of the
    // chain, be reached without path steps and run in the same direction.
    if (block->m_pNaechster != a || a->HasWegSchritte() ||
        a->m_ZeilenRichtung != block->m_ZeilenRichtung) {
        return false;
    }
    nachfolger = a;
    return true;
}

namespace {

// The blocks that continue each other from erster on; with mitSeite the run
// also stops where an exit chord fixes the side the rows end on, and that
// side is stored at both blocks.
void SammleBloecke(CCxOutlineParameter& p, CSubBlockOutl* erster, CLauf& lauf, bool mitSeite) {
    lauf.RemoveAll();
    CSubBlockOutl* b = erster;
    // The count limits the walk, so a chain that leads back into itself still ends.
    for (INT_PTR i = 0; b != nullptr && i <= p.m_SubBlocks.GetCount(); ++i) {
        lauf.AddTail(b);
        CSubBlockOutl* n = nullptr;
        if (!p.IstLaufFortsetzung(b, AustrittsKante(b), n)) {
            break;
        }
        // The side is looked up after the continuation test because it is stored at the successor
        // too. That successor then starts the next run, with its entry side already matching this
        // run's exit.
        const int seite = mitSeite ? p.GetFesteSeite(b, AustrittsLinie(b)) : -1;
        if (seite >= 0) {
            b->m_AustrittEcke3 = int16_t(seite);
            n->m_EintrittEcke3 = int16_t(seite);
            break;
        }
        b = n;
    }
}

}  // namespace

bool CCxOutlineParameter::SammleKettenLauf(CSubBlockOutl* erster, CLauf& lauf) {
    // Run without side handling: the blocks' stored corner sides stay untouched. A null start
    // block gives an empty list and false.
    SammleBloecke(*this, erster, lauf, false);
    return !lauf.IsEmpty();
}

void CCxOutlineParameter::SammleLauf(CSubBlockOutl* erster, CLauf& lauf) {
    SammleBloecke(*this, erster, lauf, true);
}

// Decides whether the run keeps the rows on its first and last chord. It reads the rows and flags
// of neighbouring blocks, so the answer depends on which runs were filled before this one.
void CCxOutlineParameter::PruefeLaufRaender(CLauf& lauf, uint8_t& ersteBehalten,
                                            uint8_t& letzteBehalten) {
    ersteBehalten = 0;
    letzteBehalten = 0;
    if (lauf.IsEmpty() || HasAbschnittRecord()) {
        return;
    }
    const bool erweitert = IsRandArtErweitert();
    // Whether the neighbours across an even edge leave its row to this run.
    const auto pruefe = [&](CSubBlockOutl* b, int16_t kante, bool amEnde) {
        int16_t c[2];
        KantenEcken(kante, c[0], c[1]);
        int frei = 0;
        bool konflikt = false;
        for (int16_t ecke : c) {
            int16_t ne = -1;
            int16_t nk = -1;
            CSubBlockOutl* n = b->GetEckenData(ecke, kante, ne, nk);
            // A corner without a neighbour, or one that meets an odd edge, has no other block
            // claiming a row along this chord.
            if (n == nullptr || IsUngeradeKante(nk) != 0) {
                ++frei;
                continue;
            }
            const bool eintritt = nk == EintrittsKante(n);
            const bool austritt = nk == AustrittsKante(n);
            const bool hatZeilen = !n->m_Zeilen.IsEmpty();
            // The neighbour touches with its entry or exit edge but has not marked the row there
            // as kept.
            const bool offen = (eintritt && n->m_bErsteZeile == 0) ||
                               (austritt && n->m_bLetzteZeile == 0);
            if (erweitert && hatZeilen && offen) {
                konflikt = true;
            } else if (erweitert && amEnde && (eintritt || austritt) && (!hatZeilen || offen)) {
                ++frei;
            }
        }
        // One free corner is not enough: with a neighbour at one corner only, the row is left out
        // unless an open neighbour that already has rows demands it.
        return konflikt || frei == 2;
    };
    CSubBlockOutl* p = lauf.GetHead();
    CSubBlockOutl* q = lauf.GetTail();
    if (LinienArt(p, EintrittsLinie(p)) == 1 || pruefe(p, EintrittsKante(p), false)) {
        ersteBehalten = 1;
    }
    if (LinienArt(q, AustrittsLinie(q)) == 1 || pruefe(q, AustrittsKante(q), true)) {
        letzteBehalten = 1;
    }
    // If the exit chord fixes another side than the one the run leaves on, the last row is kept as
    // well, except when a single neighbour spans the whole edge with its own exit edge and has no
    // rows yet.
    if (letzteBehalten == 0 && !erweitert) {
        const int seite = GetFesteSeite(q, AustrittsLinie(q));
        if (seite >= 0 && seite != q->m_AustrittEcke3) {
            int16_t c1 = 0;
            int16_t c2 = 0;
            const int16_t x = AustrittsKante(q);
            KantenEcken(x, c1, c2);
            int16_t ne = -1;
            int16_t nk = -1;
            CSubBlockOutl* n = q->GetEckenData(c1, x, ne, nk);
            const bool leererNachfolger = n != nullptr && q->GetNachbar(c2, x) == n &&
                                          nk == AustrittsKante(n) && n->m_Zeilen.IsEmpty();
            letzteBehalten = leererNachfolger ? 0 : 1;
        }
    }
}

int CCxOutlineParameter::GetParitaet(CLauf& lauf, uint8_t ersteBehalten,
                                     uint8_t letzteBehalten) const {
    const CSubBlockOutl* p = lauf.GetHead();
    const CSubBlockOutl* q = lauf.GetTail();
    // The result is 1 for an even target and 0 for an odd one. Entry on side 0, exit on side 1 and
    // both boundary rows kept gives 0, 1, 0, hence odd; an extended edge mode or an exit chord of
    // kind 1 flips that once more.
    int z = p->m_EintrittEcke3 == q->m_AustrittEcke3 ? 1 : 0;
    if (ersteBehalten != 0) {
        z ^= 1;
    }
    if (letzteBehalten != 0) {
        z ^= 1;
    }
    if (IsRandArtErweitert() || LinienArt(q, AustrittsLinie(q)) == 1) {
        z ^= 1;
    }
    return z;
}

double CCxOutlineParameter::GetParitaetsZiel(double x, int z) {
    // Takes the whole numbers of the wanted parity around x and picks the nearer, the upper one on
    // a tie. For x = 5.5 and z = 1 these are 4 and 6, so the target is 6.
    const auto n = int64_t(x);
    const auto passt = [z](int64_t k) { return (k % 2 == 0) == (z == 1); };
    const int64_t lo = passt(n) ? n : n - 1;
    const int64_t hi = passt(n + 1) ? n + 1 : n + 2;
    double t = x - double(lo) < double(hi) - x ? double(lo) : double(hi);
    // The lower number is given up if x exceeds it by more than a tenth: 4.3 stays at 4, but 2.5
    // goes to 4 rather than 2. This also keeps the target above zero for a positive x, so the
    // ratio in FuelleLauf cannot be zero.
    if (t == double(lo) && x - double(lo) > t * 0.1) {
        t = double(hi);
    }
    return t;
}

void CCxOutlineParameter::LegeEigeneReihen(CSubBlockOutl* block) {
    // Blocks that already have rows or belong to a chain are left alone; their rows come from the
    // run they are part of.
    if (!block->m_Zeilen.IsEmpty() || block->IsVerkettet()) {
        return;
    }
    block->m_ZeilenRichtung = 1;
    block->m_EintrittEcke3 = 0;
    block->m_AustrittEcke3 = 0;
    CLauf allein;
    allein.AddTail(block);
    // A single laying at unscaled spacing with both boundary rows kept. No parity search follows,
    // and directions and first stitches are not set here.
    LegeLaufReihen(allein, 1, 1, 1, 1.0);
}

// Lays the rows of all strips of the run anew and returns the measure that FuelleLauf steers by.
// Earlier rows of the blocks are deleted, so the blocks hold the result of the latest call.
double CCxOutlineParameter::LegeLaufReihen(CLauf& lauf, uint8_t ersteBehalten,
                                           uint8_t letzteBehalten, int z, double skala) {
    if (lauf.IsEmpty()) {
        return 0.0;
    }
    // All blocks are checked before the first row is deleted, so a return of 0.0 leaves the
    // existing rows in place.
    for (POSITION pos = lauf.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockOutl* b = lauf.GetNext(pos);
        if (b->m_LetzteKurve < b->m_ErsteKurve || b->m_pKurve == nullptr ||
            b->GetKurve() == nullptr) {
            return 0.0;
        }
    }
    CSubBlockOutl* p = lauf.GetHead();
    CSubBlockOutl* q = lauf.GetTail();
    // The head's direction serves the whole run, because a block joins a run only if it has the
    // same direction.
    const bool vor = p->m_ZeilenRichtung >= 0;
    // These two lengths are where the rows stand on either side. They are carried from strip to
    // strip and across block borders, which keeps the spacing continuous through the run.
    double startB = p->m_EckLaenge[vor ? 1 : 3];
    double startA = p->m_EckLaenge[vor ? 0 : 2];
    const bool einfach = IsRandArtEinfach();
    double ergebnis = 0.0;
    bool ersterStreifen = true;
    CSubBlockZeilenListe arbeit;
    for (POSITION pos = lauf.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = lauf.GetNext(pos);
        b->DeleteZeilen();
        const CSpline& k = *b->GetKurve();
        const int rB = vor ? 1 : -1;
        // The block's exit chord, from its corners.
        const double ausB = b->m_EckLaenge[vor ? 3 : 1];
        const double ausA = b->m_EckLaenge[vor ? 2 : 0];
        const int16_t erste = vor ? b->m_ErsteKurve : int16_t(b->m_LetzteKurve + 1);
        // For first strip 2 and last strip 4, forward counts d = 2, 3, 4 and backward d = 5, 4, 3.
        // The next chord is d plus the step, and the last d ends on the exit chord.
        const int16_t letzte = vor ? b->m_LetzteKurve : int16_t(b->m_ErsteKurve + 1);
        const int16_t schritt = vor ? 1 : -1;
        bool blockEnde = false;
        for (int16_t d = erste; !blockEnde && (vor ? d <= letzte : d >= letzte);
             d = int16_t(d + schritt)) {
            // The strip ends on its next chord while that lies between where
            // the rows stand and the block's exit on both sides; else on the
            // exit chord, which then ends the block.
            double endB = ausB;
            double endA = ausA;
            blockEnde = d == letzte;
            if (!blockEnde) {
                const CCurveNode n = b->m_pKurve->m_Nodes.GetAt(d + schritt);
                // Along the rows' path the contour length grows on one side and falls on the
                // other, hence the opposite signs. Both sides must still lie before the exit, or
                // the strip would run past the block.
                const bool imBlock =
                    k.GetDistanceBetween(startB, n.m_dForward, rB) <
                        k.GetDistanceBetween(startB, ausB, rB) &&
                    k.GetDistanceBetween(startA, n.m_dBackward, -rB) <
                        k.GetDistanceBetween(startA, ausA, -rB);
                if (imBlock) {
                    endB = n.m_dForward;
                    endA = n.m_dBackward;
                } else {
                    blockEnde = true;
                }
            }
            // The list position has already moved on, so null means that b is the last block.
            const bool letzterStreifen = pos == nullptr && blockEnde;
            double outB = -1.0;
            double outA = -1.0;
            const double v =
                LegeStreifenReihen(b, d, startB, startA, endB, endA, skala, ersterStreifen,
                                   letzterStreifen, z, ergebnis, arbeit, outB, outA);
            if (v >= 0.0) {
                // Inner strips count the spaces between rows: five rows add 4. The last strip adds
                // its own measure, which may be fractional and shows how far the run is from a
                // whole count. This has to happen before the head is removed.
                ergebnis += letzterStreifen ? v : double(arbeit.GetCount() - 1);
            }
            // The starting row of a strip is dropped, except at the run's very start when the
            // first row is kept, so the chord between two strips does not get a row from both.
            if (!arbeit.IsEmpty() && !(ersterStreifen && ersteBehalten != 0)) {
                delete arbeit.RemoveHead();
            }
            if (letzterStreifen && !arbeit.IsEmpty()) {
                // In the simple edge mode a kept last row is laid twice, unless the exit chord is
                // of kind 1; in the other modes a last row that is not kept is taken out.
                if (einfach && letzteBehalten != 0 && LinienArt(q, AustrittsLinie(q)) != 1) {
                    arbeit.AddTail(Kopie(*arbeit.GetTail()));
                } else if (!einfach && letzteBehalten == 0) {
                    delete arbeit.RemoveTail();
                }
            }
            // Ownership of the rows passes to the block here, and the working list is empty for
            // the next strip.
            while (!arbeit.IsEmpty()) {
                b->m_Zeilen.AddTail(arbeit.RemoveHead());
            }
            // An empty strip hands on its end chord.
            startB = v >= 0.0 ? outB : endB;
            startA = v >= 0.0 ? outA : endA;
            ersterStreifen = false;
        }
    }
    return ergebnis;
}

void CCxOutlineParameter::FuelleLauf(CLauf& lauf) {
    if (lauf.IsEmpty()) {
        return;
    }
    CSubBlockOutl* p = lauf.GetHead();
    CSubBlockOutl* q = lauf.GetTail();
    uint8_t ersteBehalten = 0;
    uint8_t letzteBehalten = 0;
    PruefeLaufRaender(lauf, ersteBehalten, letzteBehalten);
    // The flags are set before the next run is examined, since its PruefeLaufRaender reads them at
    // this run's blocks.
    if (ersteBehalten != 0) {
        p->m_bErsteZeile = 1;
    }
    if (letzteBehalten != 0) {
        q->m_bLetzteZeile = 1;
    }
    const int z = GetParitaet(lauf, ersteBehalten, letzteBehalten);

    // Scale the spacing until the measure comes near a count of the wanted
    // parity: two phases of at most six layings each, the second damped.
    double s = 1.0;
    double bestS = 1.0;
    double bestE = kStartAbweichung;
    double e = bestE;
    int i = 1;
    bool gedaempft = false;
    double x = LegeLaufReihen(lauf, ersteBehalten, letzteBehalten, z, s);
    if (x != 0.0) {
        for (;;) {
            const double t = GetParitaetsZiel(x, z);
            e = std::fabs(t - x);
            bool neuStart = false;
            // The deviation belongs to the scale that produced x, so it is recorded before s
            // changes.
            if (e < bestE) {
                bestE = e;
                bestS = s;
            } else if (!gedaempft) {
                // The first laying that brings no improvement ends the undamped phase. The search
                // restarts at scale 1, and this pass applies no ratio.
                gedaempft = true;
                s = 1.0;
                i = 0;
                neuStart = true;
            }
            if (!neuStart) {
                double r = t / x;
                if (r > kMaxZielFaktor || r < kMinZielFaktor) {
                    break;
                }
                // Damping takes a third of the correction. With x = 5.5 and target 6 the ratio
                // 1.091 becomes 1.030, so the spacing shrinks by about 3 instead of 8 percent.
                if (gedaempft) {
                    r = (r + 2.0) / 3.0;
                }
                s /= r;
            }
            if (e <= kZielToleranz || i > kMaxParitaetsSchritte) {
                break;
            }
            ++i;
            x = LegeLaufReihen(lauf, ersteBehalten, letzteBehalten, z, s);
            if (x == 0.0) {
                break;
            }
        }
        // The blocks hold the rows of the latest laying. If that was not the best one, it is
        // repeated with the best scale.
        if (e != bestE) {
            LegeLaufReihen(lauf, ersteBehalten, letzteBehalten, z, bestS);
        }
    }
    // The order matters: the end row is judged by the direction of the row before it, rows at
    // required exits go after that, and first stitches need final directions and row ends.
    SetzeReihenRichtung(lauf);
    ErgaenzeLaufEnde(lauf);
    EntferneAusgangsReihen(lauf);
    SetzeErsteStiche(lauf);
}

void CCxOutlineParameter::FuelleKette() {
    CSubBlockOutl* h = m_SubBlocks.m_pNaechsterBlock;
    if (h == nullptr) {
        return;
    }
    const int32_t gebiet = h->GetGebiet();
    for (POSITION pos = m_SubBlocks.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = m_SubBlocks.GetNext(pos);
        // The whole area is cleared before the first run is filled, so that rows found at a
        // neighbour in this area come from the current pass and not from an earlier fill.
        if (b->GetGebiet() == gebiet) {
            b->DeleteZeilen();
        }
    }
    CLauf lauf;
    for (INT_PTR i = 0; h != nullptr && i <= m_SubBlocks.GetCount(); ++i) {
        SammleLauf(h, lauf);
        if (lauf.IsEmpty()) {
            return;
        }
        FuelleLauf(lauf);
        // When a run was cut at a fixed side, this next block is the one whose entry side was
        // stored while collecting.
        h = lauf.GetTail()->m_pNaechster;
    }
    GlaetteUebergaenge();
    NummeriereReihen();
}

// ---- Finishing steps ----

void CCxOutlineParameter::SetzeReihenRichtung(CLauf& lauf) {
    if (lauf.IsEmpty()) {
        return;
    }
    // The direction alternates through the whole run without restarting at a block: entry side 0
    // with blocks of three and two rows gives 0, 1, 0 and then 1, 0.
    int16_t r = lauf.GetHead()->m_EintrittEcke3 != 0 ? 1 : 0;
    for (POSITION pos = lauf.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = lauf.GetNext(pos);
        for (POSITION zp = b->m_Zeilen.GetHeadPosition(); zp != nullptr;) {
            CSubBlockZeile* z = b->m_Zeilen.GetNext(zp);
            z->m_Richtung = r;
            r ^= 1;
            VerlaengereReihe(b, z);
        }
    }
}

void CCxOutlineParameter::VerlaengereReihe(CSubBlockOutl* block, CSubBlockZeile* zeile) {
    int16_t paar = -1;
    int16_t quer = -1;
    if (!block->GetPflichtAusgang(paar, quer) || (quer != 1 && quer != 3)) {
        return;
    }
    const bool zweites = quer == 3;
    const CFloatVect von = zweites ? zeile->m_Punkt1 : zeile->m_Punkt2;
    // A reference, so the row itself is changed: edge 3 moves point 2, edge 1 moves point 1. The
    // stored contour positions stay as they are.
    CFloatVect& ende = zweites ? zeile->m_Punkt2 : zeile->m_Punkt1;
    const CFloatVect richtung = EinheitsVektor(ende - von);
    const double d = std::max(block->GetKante(0).GetLength(), block->GetKante(2).GetLength());
    const double h = (ende - von).GetLength();
    const double grenze = std::min(d, kMaxVerlaengerung);
    // Half of what the row lacks against the longer even edge, or all of it while the result stays
    // within the limit. With d = 20 and h = 12, 4 becomes 8; with d = 50 and h = 20 it stays 15. A
    // row longer than d is not moved.
    double m = std::max(d - h, 0.0) / 2.0;
    if (grenze > h + m) {
        m = grenze - h;
    }
    m = std::min(m, kMaxVerlaengerung);
    CSubBlockOutl* n = zweites ? block->GetNachbar(2, 3) : block->GetNachbar(3, 1);
    if (n == nullptr) {
        n = zweites ? block->GetNachbar(0, 3) : block->GetNachbar(1, 1);
    }
    if (n != nullptr && n->GetKurve() != nullptr) {
        CXSplineLineArray treffer;
        const CFloatLine strahl(ende, ende + richtung * (h > 0.0 ? kSchnittWeite : 0.0));
        n->GetKurve()->IntersectLine(strahl, 1, treffer, -1, -1);
        // The row is left unchanged unless the neighbour's contour is cut exactly once; otherwise
        // it may go half the way to the cut. A cut 6 away allows 3.
        if (treffer.GetSize() != 1) {
            return;
        }
        m = std::min(m, (treffer[0].point - ende).GetLength() / 2.0);
    }
    ende = ende + richtung * m;
}

void CCxOutlineParameter::ErgaenzeLaufEnde(CLauf& lauf) {
    if (lauf.IsEmpty()) {
        return;
    }
    CSubBlockOutl* p = lauf.GetHead();
    CSubBlockOutl* q = lauf.GetTail();
    const bool vor = q->m_ZeilenRichtung >= 0;
    const CSpline* k = q->GetKurve();
    if (k == nullptr) {
        return;
    }
    // This row lies on the exit chord and has the direction that the last row needs: the exit
    // side's opposite, so 0 for exit side 1.
    const auto ausgangsZeile = [&]() {
        CSubBlockZeile* z = ZeileZwischen(q, q->m_EckLaenge[vor ? 3 : 1], q->m_EckLaenge[vor ? 2 : 0]);
        z->m_LinienIndex = q->m_LetzteKurve;
        z->m_Richtung = int16_t(q->m_AustrittEcke3 ^ 1);
        q->m_Zeilen.AddTail(z);
    };
    CSubBlockZeile* l = nullptr;
    for (POSITION pos = lauf.GetTailPosition(); pos != nullptr && l == nullptr;) {
        CSubBlockOutl* b = lauf.GetPrev(pos);
        l = b->m_Zeilen.IsEmpty() ? nullptr : b->m_Zeilen.GetTail();
    }
    if (l == nullptr) {
        // In a run without rows a single row changes the side, so it is enough when entry and exit
        // differ. With equal sides two are needed: the middle row below, then the exit row.
        if (p->m_EintrittEcke3 != q->m_AustrittEcke3) {
            ausgangsZeile();
            return;
        }
        // A middle row across the run.
        const CSubBlockOutl* unten = vor ? p : q;
        const CSubBlockOutl* oben = vor ? q : p;
        const double a = k->GetMidLength(oben->m_EckLaenge[2], unten->m_EckLaenge[0]);
        const double b = k->GetMidLength(unten->m_EckLaenge[1], oben->m_EckLaenge[3]);
        l = ZeileZwischen(q, b, a);
        l->m_LinienIndex = q->m_LetzteKurve;
        // The same direction that the first row of a run entered on this side would get; the test
        // below then adds the exit row unless this row is marked as kept.
        l->m_Richtung = q->m_AustrittEcke3;
        q->m_Zeilen.AddTail(l);
    }
    if (l->m_Richtung != (q->m_AustrittEcke3 ^ 1) && l->m_bBehalten == 0) {
        ausgangsZeile();
    }
}

void CCxOutlineParameter::EntferneAusgangsReihen(CLauf& lauf) {
    if (lauf.IsEmpty()) {
        return;
    }
    CSubBlockOutl* p = lauf.GetHead();
    CSubBlockOutl* q = lauf.GetTail();
    int16_t paar = -1;
    int16_t quer = -1;
    // The first row goes if the required exit lies at the entry edge, on the side where the run is
    // entered. In a run of one block this and the test below cannot both hold, because entry and
    // exit edge differ.
    if (p->GetPflichtAusgang(paar, quer) && paar == EintrittsKante(p) &&
        quer == SeitenKante(p->m_EintrittEcke3) && !p->m_Zeilen.IsEmpty()) {
        delete p->m_Zeilen.RemoveHead();
    }
    if (q->GetPflichtAusgang(paar, quer) && paar == AustrittsKante(q) &&
        quer == SeitenKante(q->m_AustrittEcke3) && !q->m_Zeilen.IsEmpty()) {
        delete q->m_Zeilen.RemoveTail();
    }
}

CFloatVect CCxOutlineParameter::GetErsterStich(const CSubBlockOutl* block,
                                               const CSubBlockZeile& zeile) const {
    // The row's starting end, point 2 for direction 1. It is also the answer when there are no fan
    // values or the arc misses the row.
    const CFloatVect start = zeile.m_Richtung == 1 ? zeile.m_Punkt2 : zeile.m_Punkt1;
    const int n = block->m_RadienErste.GetSize();
    if (n == 0 || block->m_pKurve == nullptr) {
        return start;
    }
    // The strip's entry in the fan arrays, else the nearest one with a value.
    const int index = std::clamp(int(zeile.m_LinienIndex) - int(block->m_ErsteKurve), 0, n - 1);
    int i = -1;
    for (int abstand = 0; abstand < n && i < 0; ++abstand) {
        // The search widens from the strip's own entry and prefers the lower index: with five
        // entries and index 2 it tries 2, 1, 3, 0, 4.
        for (int j : {index - abstand, index + abstand}) {
            if (j >= 0 && j < n && i < 0 && double(block->m_RadienErste.GetAt(j)) <= kKeinWert) {
                i = j;
            }
        }
    }
    if (i < 0) {
        return start;
    }
    // The half of the interval the row lies in: nearer its first chord, the
    // first half.
    const CSpline& k = *block->GetKurve();
    // The limit leaves room for the chord after this one, so the curve needs at least two nodes;
    // PrepareLagenKurven drops elements with fewer.
    const int knoten = std::clamp(int(block->m_ErsteKurve) + i, 0,
                                  block->m_pKurve->m_Nodes.GetSize() - 2);
    const CCurveNode k0 = block->m_pKurve->m_Nodes.GetAt(knoten);
    const CCurveNode k1 = block->m_pKurve->m_Nodes.GetAt(knoten + 1);
    const CFloatVect mitte = (zeile.m_Punkt1 + zeile.m_Punkt2) * 0.5;
    const bool erste =
        AbstandPunktGerade(mitte, k.GetPointWrapped(k0.m_dForward), k.GetPointWrapped(k0.m_dBackward)) <=
        AbstandPunktGerade(mitte, k.GetPointWrapped(k1.m_dForward), k.GetPointWrapped(k1.m_dBackward));
    const CFloatVect c = erste ? block->m_DrehzentrenErste.GetAt(i) : block->m_DrehzentrenZweite.GetAt(i);
    const double r = erste ? double(block->m_RadienErste.GetAt(i)) + block->m_ParameterErste.GetAt(i)
                           : double(block->m_RadienZweite.GetAt(i)) + block->m_ParameterZweite.GetAt(i);
    // The arc of radius |r| about c crosses the row: that crossing keeps the
    // first stitches of neighbouring rows on one arc.
    const CFloatVect d = zeile.m_Punkt2 - zeile.m_Punkt1;
    const double dd = d.Dot(d);
    if (dd == 0.0) {
        return start;
    }
    const CFloatVect f = zeile.m_Punkt1 - c;
    // Points on the row are point 1 + d * t, which gives t² + 2bt + q = 0. For a row from (0,0) to
    // (10,0), centre (4,0) and r = 3: b = -0.4, q = 0.07, w = 0.3, so t is 0.1 or 0.7. As r is
    // squared, its sign does not matter.
    const double b = f.Dot(d) / dd;
    const double q = (f.Dot(f) - r * r) / dd;
    const double disk = b * b - q;
    if (disk < 0.0) {
        return start;
    }
    const double w = std::sqrt(disk);
    // The smaller t is tried first, so of two crossings within the row the one nearer point 1
    // wins, whatever the row's direction.
    for (double t : {-b - w, -b + w}) {
        if (t >= 0.0 && t <= 1.0) {
            return zeile.m_Punkt1 + d * t;
        }
    }
    return start;
}

void CCxOutlineParameter::SetzeErsteStiche(CLauf& lauf) {
    if (HasAbschnittRecord()) {
        return;
    }
    for (POSITION pos = lauf.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = lauf.GetNext(pos);
        // Starts as null for every block, so a kept row does not pass its first stitch on into the
        // next block.
        const CSubBlockZeile* behalten = nullptr;
        for (POSITION zp = b->m_Zeilen.GetHeadPosition(); zp != nullptr;) {
            CSubBlockZeile* z = b->m_Zeilen.GetNext(zp);
            if (behalten != nullptr && z->m_bBehalten == 0 &&
                z->m_LinienIndex == behalten->m_LinienIndex) {
                // Rows after a kept one in the same strip take over its first stitch by
                // projection. Each then serves as the base for the next, so the stitch is handed
                // on from row to row until the strip changes or another kept row comes.
                z->m_ErsterStich = Projektion(behalten->m_ErsterStich, *z);
                behalten = z;
                continue;
            }
            z->m_ErsterStich = GetErsterStich(b, *z);
            behalten = z->m_bBehalten != 0 ? z : nullptr;
        }
    }
}

void CCxOutlineParameter::NummeriereReihen() {
    for (POSITION pos = m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* e = m_LagenKurven.GetNext(pos);
        if (e == nullptr || e->m_pFirstRail == nullptr) {
            continue;
        }
        // Numbers start at 0 for each curve and run on over its blocks: a first block of four rows
        // takes 0 to 3, the next one starts at 4.
        int32_t zaehler = 0;
        const CSubBlockOutl* vorher = nullptr;
        for (int j = 0; j < e->m_Nodes.GetSize(); ++j) {
            const double s = e->m_pFirstRail->AddLength(e->m_Nodes.GetAt(j).m_dForward, kNummerVersatz);
            CSubBlockOutl* b = m_SubBlocks.FindKurvenPunkt(e, s);
            // Several chords in a row can lead to the same block; its rows are numbered once for
            // them.
            if (b == nullptr || b == vorher) {
                continue;
            }
            vorher = b;
            CSubBlockZeilenListe& zeilen = b->m_Zeilen;
            const bool vorwaerts = b->m_ZeilenRichtung >= 0;
            // A backward block holds its rows from the far end, so it is read from the tail and
            // the numbers still rise along the contour.
            for (POSITION zp = vorwaerts ? zeilen.GetHeadPosition() : zeilen.GetTailPosition();
                 zp != nullptr;) {
                CSubBlockZeile* z = vorwaerts ? zeilen.GetNext(zp) : zeilen.GetPrev(zp);
                z->m_ZeilenNr = zaehler++;
            }
        }
    }
}
