// The complex fill as a whole: the area cut into sub-blocks, its connected
// areas numbered and linked, then filled pass by pass. A pass descends from
// its start through the entry candidates into the areas farther from the end
// area, travelling and jumping between them; the area it reaches last is
// chained, its rows laid and stitched; the next pass returns through that
// area's exit link, or starts at the next sub-block not yet filled.

#include "geometry/Spline.h"
#include "geometry/VectorAngles.h"
#include "plenmora/complexfill/EckWeg.h"
#include "plenmora/complexfill/FahreZuSubBlock.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// The jump stitch at the start of every later step of a pass.
constexpr int32_t kSprungStich = 0x0800;
// A pass descends through at most one candidate per link; this bounds a
// broken candidate array.
constexpr int kMaxEinstiege = 100000;
// A corrected corner point this near its corner is the corner.
constexpr double kEckNaehe = 1.0;

// Berechnen takes this count before and after each pass; equal counts mean the pass made no
// progress, which ends the filling.
int ZaehleGefuellte(const CSubBlockListOutl& liste) {
    int n = 0;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        if (liste.GetNext(pos)->IsGefuellt()) {
            ++n;
        }
    }
    return n;
}

}  // namespace

// Takes the list's own order, not the nearest sub-block. The nullptr returned once everything is
// filled ends the loop in Berechnen.
CSubBlockOutl* CCxOutlineParameter::GetNaechsterOffenerBlock() const {
    for (POSITION pos = m_SubBlocks.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = m_SubBlocks.GetNext(pos);
        if (!b->IsGefuellt()) {
            return b;
        }
    }
    return nullptr;
}

// Removes the links that lead from other areas into the given one, so that no later pass travels
// back into it. Sub-blocks of the area itself are skipped: their exits are kept because Berechnen
// still leaves the area through one of them.
void CCxOutlineParameter::TrenneFremdeGebiete(CSubBlockListOutl& liste, int32_t gebiet) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = liste.GetNext(pos);
        if (b->GetGebiet() == gebiet) {
            continue;
        }
        if (b->m_Ausgang.m_pVerbunden != nullptr && b->m_Ausgang.m_pVerbunden->GetGebiet() == gebiet) {
            b->m_Ausgang.m_pVerbunden = nullptr;
        }
        // Runs from the top down because RemoveAt moves the later entries one place forward;
        // counting upwards would skip the entry after each removed one.
        for (INT_PTR i = b->m_Einstiege.GetUpperBound(); i >= 0; --i) {
            const CSubBlockOutl* x = b->m_Einstiege[i].m_pVerbunden;
            if (x != nullptr && x->GetGebiet() == gebiet) {
                b->m_Einstiege.RemoveAt(i);
            }
        }
    }
}

// Puts the first stitch at the start position on the contour. Nothing is added when the start
// block or its curve is missing, or when the needle already stands within one minimum stitch
// length of that point.
void CCxOutlineParameter::SetzeStartstich() {
    CSubBlockOutl* S = m_SubBlocks.m_pStartBlock;
    if (S == nullptr || S->GetKurve() == nullptr) {
        return;
    }
    const CSpline& k = *S->GetKurve();
    const double s = m_SubBlocks.m_StartPos;
    const CFloatVect P = k.GetPoint(s, -1);
    const CFloatVect v = P - m_AktPunkt;
    if (v.GetLength() <= double(GetMinStichlaenge())) {
        return;
    }
    const CFloatVect vor = k.GetTangentBefore(s);
    const CFloatVect nach = k.GetTangentAfter(s);
    // The stitch is set only when the way to P arrives between the outgoing tangent and the
    // reversed incoming one, so on one side of the contour at that place. From the other side no
    // start stitch is made.
    if (IsVectorBetween(v, nach, vor * -1.0)) {
        AddStich(P, 0, false);
    }
}

// Finds the place at the given length on the first rail, maps it to the second rail and jumps
// there. Without a curve or either rail nothing is added, so a caller can't count on a stitch
// having been made.
void CCxOutlineParameter::SetzeSprungstich(CSubBlockOutl* block, int16_t ecke, double laenge,
                                           bool einrasten) {
    if (block == nullptr || block->m_pKurve == nullptr || block->m_pKurve->m_pFirstRail == nullptr ||
        block->m_pKurve->m_pSecondRail == nullptr) {
        return;
    }
    const CCurveElement* K = block->m_pKurve;
    const CSplinePos pos = K->m_pFirstRail->GetPos(laenge);
    CFloatVect P = K->m_pSecondRail->GetPointAtPos(K->MapToSecondRail(pos));
    // Snapping back to the first rail is considered only without underlay, without way steps and
    // with a valid corner. The two corners differing in the lowest bit are pulled together on
    // copies, and the first of them, a, is then compared with both C and the untouched corner.
    if (einrasten && !HasUnterleger() && !block->HasWegSchritte() && ecke >= 0) {
        const CFloatVect C = K->m_pFirstRail->GetPointAtPos(pos);
        CFloatVect a = block->GetEckPunkt(ecke);
        CFloatVect b = block->GetEckPunkt(int16_t(ecke ^ 1));
        PullBeideEnden(a, b);
        if ((C - a).GetLength() < double(GetMinStichlaenge()) ||
            (a - block->GetEckPunkt(ecke)).GetLength() < kEckNaehe) {
            P = C;
        }
    }
    AddStich(P, kSprungStich, false);
}

// Tries the candidates of the sub-blocks in the area of von and keeps the cheapest. On success
// ziel, index and schritte describe one candidate together; empty schritte with a true result mean
// that no route was found and the caller must travel another way.
bool CCxOutlineParameter::SucheNaechstenEinstieg(CSubBlockOutl* von, int16_t ecke,
                                                 CSubBlockOutl*& ziel, int16_t& index,
                                                 CAnfahrPunktArray& schritte) {
    ziel = nullptr;
    index = -1;
    schritte.RemoveAll();
    if (von == nullptr) {
        return false;
    }
    double best = -1.0;
    // Among candidates no route reaches, the one nearest along the
    // sub-block edges (the travel there follows them).
    double bestOhneWeg = -1.0;
    CAnfahrPunktArray weg;
    for (POSITION pos = m_SubBlocks.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* B = m_SubBlocks.GetNext(pos);
        if (B->GetGebiet() != von->GetGebiet() || B->m_Einstiege.GetSize() == 0) {
            continue;
        }
        for (INT_PTR k = 0; k < B->m_Einstiege.GetSize(); ++k) {
            weg.RemoveAll();
            double laenge = CSubBlockOutl::kKeinWeg;
            const int16_t e = B->m_Einstiege[k].m_Ecke;
            if (!SucheWeg(m_SubBlocks, von, ecke, B, e, true, weg, laenge)) {
                // A failed search gets the same length as an unreachable candidate, so both kinds
                // tie with each other and lose against a real route.
                laenge = CSubBlockOutl::kKeinWeg;
            }
            double ohneWeg = -1.0;
            if (laenge >= CSubBlockOutl::kKeinWeg) {
                weg.RemoveAll();
                ohneWeg = EckWegLaenge(m_SubBlocks, von, ecke, B, e, double(m_RunMax));
            }
            // With lengths 40 and 25 the second candidate wins. If neither has a route the lengths
            // are equal, and edge ways of 90 and 60 again pick the second. A negative edge length
            // never wins such a tie, but the very first candidate is taken whatever its values,
            // because best is still negative.
            const bool besser =
                best < 0.0 || laenge < best ||
                (laenge == best && ohneWeg >= 0.0 && (bestOhneWeg < 0.0 || ohneWeg < bestOhneWeg));
            if (besser) {
                best = laenge;
                bestOhneWeg = ohneWeg;
                ziel = B;
                index = int16_t(k);
                schritte.Kopiere(weg);
            }
        }
    }
    return ziel != nullptr;
}

// Lays one step of the descent: a jump to the start, travel to the corner, the way to corner e of
// T, and on a routed way the last stretch to position s. The order matters, since each travel
// continues from the stitch the one before it ended on.
void CCxOutlineParameter::FuelleUndVerbinde(CSubBlockOutl* block, int16_t ecke, double laenge,
                                            uint8_t erster, CSubBlockOutl* T, int16_t e, double s,
                                            CAnfahrPunktArray& schritte) {
    // The first step of the whole fill gets no jump because SetzeStartstich has already placed its
    // beginning.
    if (erster == 0) {
        SetzeSprungstich(block, ecke, laenge, false);
    }
    AdjustStartAcrossSubBlock(block, ecke, laenge, schritte);
    FahreZurEcke(block, ecke, laenge, 0, 1);
    if (schritte.GetSize() == 0) {
        // No route: where the straight travel would cross a hole, follow the
        // sub-block edges instead.
        if (block != T || ecke != e) {
            // Tested only after FahreZurEcke, so the line checked for crossings starts where the
            // needle really stands. When the edge way can't be travelled either, the code falls
            // back to the direct FahreKante.
            if (KreuztKontur(m_LagenKurven, GetLastStich(), GetEckPunktAufKurve(T, e)) &&
                FahreUeberEckWeg(*this, block, ecke, T, e, m_SubBlocks)) {
                AddStich(T->GetEckPunkt(e), 0, false);
            } else {
                FahreKante(block, ecke, T, e, 0, 1);
            }
        }
        return;
    }
    const CAnfahrPunkt erste = schritte[0];
    const CAnfahrPunkt letzte = schritte[schritte.GetUpperBound()];
    // The route may begin at another corner than the one just reached, and may end at another than
    // e; the two FahreKante calls around it bridge these gaps so that the travel has no break.
    if (block != erste.m_pBlock || ecke != erste.m_VonEcke) {
        FahreKante(block, ecke, erste.m_pBlock, erste.m_VonEcke, 0, 0);
    }
    FahreAnfahrweg(schritte, m_SubBlocks, 0, nullptr);
    if (letzte.m_pBlock != T || letzte.m_ZuEcke != e) {
        FahreKante(letzte.m_pBlock, letzte.m_ZuEcke, T, e, 0, 0);
    }
    FahreVonEcke(T, e, s);
}

// Descends link by link until no candidate is left in the current area, then records where the
// pass ended and where that area has to be left. Block, corner and length are local copies; only
// erster goes back to the caller, cleared as soon as one step was made.
void CCxOutlineParameter::FuelleDurchgang(CSubBlockOutl* block, int16_t ecke, double laenge,
                                          uint8_t& erster) {
    CSubBlockListOutl& L = m_SubBlocks;
    CAnfahrPunktArray schritte;
    for (int n = 0; n < kMaxEinstiege; ++n) {
        CSubBlockOutl* T = nullptr;
        int16_t i = -1;
        if (!SucheNaechstenEinstieg(block, ecke, T, i, schritte)) {
            break;
        }
        // Copied rather than referenced, because the entry is removed from T's array later in this
        // step.
        const CSubBlockEinstieg k = T->m_Einstiege[i];
        FuelleUndVerbinde(block, ecke, laenge, erster, T, k.m_Ecke, k.m_Laenge, schritte);
        block = k.m_pVerbunden;
        ecke = k.m_VerbundenEcke;
        laenge = k.m_VerbundenLaenge;
        // A used candidate must go, or the next search could choose it again. Each step thereby
        // uses up one entry.
        T->m_Einstiege.RemoveAt(i);
        erster = 0;
        if (block == nullptr) {
            break;
        }
    }
    L.m_pDurchgangEnde = block;
    L.m_DurchgangEndeEcke = ecke;
    L.m_DurchgangEndePos = laenge;
    L.m_pDurchgangZiel = nullptr;
    L.m_DurchgangZielPos = -1.0;
    // A candidate without a linked sub-block ends the pass with no target set.
    if (block == nullptr) {
        return;
    }
    const int32_t gebiet = block->GetGebiet();
    // The sub-block whose exit leads back to the area the pass came from.
    for (POSITION pos = L.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* F = L.GetNext(pos);
        if (F->GetGebiet() != gebiet || F->m_Ausgang.m_pVerbunden == nullptr) {
            continue;
        }
        // The first sub-block of the area with a linked exit becomes the target, ahead of the end
        // block and of earlier end marks. Its flags and start corner are set here, before the
        // chain is built in Berechnen.
        F->SetStartEckeBits(F->m_Ausgang.m_Ecke);
        F->m_Flags |= CSubBlockOutl::EndBlock;
        if (IsEndeAufPaarKante(F->m_Ausgang.m_Laenge, F, F->m_Ausgang.m_Ecke)) {
            F->m_Flags |= CSubBlockOutl::EndStelle;
        }
        L.m_pDurchgangZiel = F;
        L.m_DurchgangZielPos = F->m_Ausgang.m_Laenge;
        return;
    }
    if (L.m_pEndBlock != nullptr && L.m_pEndBlock->GetGebiet() == gebiet) {
        L.m_pDurchgangZiel = L.m_pEndBlock;
        L.m_DurchgangZielPos = L.m_EndPos;
        return;
    }
    // Neither an exit nor the end block lies here, so a sub-block already flagged as an end is
    // used, with the position of its stored corner.
    for (POSITION pos = L.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* F = L.GetNext(pos);
        if (F->GetGebiet() == gebiet && (F->m_Flags & CSubBlockOutl::EndBlock) != 0) {
            L.m_pDurchgangZiel = F;
            L.m_DurchgangZielPos = F->GetPosZwischenEcken(F->GetStartEckeBits(), 0.0);
            return;
        }
    }
    // Nothing marks an end in this area: the sub-block the pass arrived in is made the end as
    // well, at its arrival corner.
    block->m_Flags |= CSubBlockOutl::EndBlock;
    block->SetStartEckeBits(ecke);
    L.m_pDurchgangZiel = block;
    L.m_DurchgangZielPos = block->GetPosZwischenEcken(ecke, 0.0);
}

// Returns 0 when no sub-blocks could be prepared, leaving out and rse untouched, otherwise 1. The
// stitches are handed to out only after the last pass.
int CCxOutlineParameter::Berechnen(CSFloatVectArray& out, RASTERLINIEN_START_ENDE* rse,
                                   uint8_t maxRows) {
    StartFill(0.0f, 0.0f);
    PrepareLagenKurven();
    if (!BereiteSubBlocksVor()) {
        return 0;
    }
    // The numbers must exist before anything compares areas: the candidate search, the pass target
    // and the cutting of links all rely on GetGebiet.
    const int gebiete = m_SubBlocks.NummeriereGebiete();
    m_SubBlocks.VerbindeGebiete(m_LagenKurven);
    if (gebiete >= 2 && IsHolRunAufMitte() == 0) {
        KorrigiereULVerlaufAnKurvenEcken(&m_SubBlocks, -1);
    }
    m_SubBlocks.BerechneDrehzentren(m_LagenKurven);
    BerechneRunKurven();
    SetzeStartstich();

    CSubBlockOutl* block = m_SubBlocks.m_pStartBlock;
    int16_t ecke = m_SubBlocks.m_StartEcke;
    double laenge = m_SubBlocks.m_StartPos;
    uint8_t erster = 1;
    const INT_PTR anzahl = m_SubBlocks.GetCount();
    // A pass has to fill at least one sub-block to be followed by another, so the count plus one
    // is enough: three sub-blocks allow at most four rounds.
    for (INT_PTR durchgang = 0; block != nullptr && durchgang <= anzahl; ++durchgang) {
        const int vorher = ZaehleGefuellte(m_SubBlocks);
        FuelleDurchgang(block, ecke, laenge, erster);
        BildeKetteMitUnterleger();
        FuelleKette();
        // True only when the very first pass made no descent at all, because FuelleDurchgang
        // clears erster with its first step.
        HandOverToNextSubBlock(erster != 0);
        erster = 0;
        CSubBlockOutl* R = m_SubBlocks.m_pDurchgangZiel;
        if (R == nullptr) {
            break;
        }
        // Done before the next start is chosen, so that the coming searches no longer see entries
        // into the area just left. R's own exit survives, as R belongs to that area.
        TrenneFremdeGebiete(m_SubBlocks, R->GetGebiet());
        // A pass that fills nothing would be repeated for ever.
        if (ZaehleGefuellte(m_SubBlocks) == vorher) {
            break;
        }
        if (R->m_Ausgang.m_pVerbunden != nullptr) {
            block = R->m_Ausgang.m_pVerbunden;
            ecke = R->m_Ausgang.m_VerbundenEcke;
            laenge = R->m_Ausgang.m_VerbundenLaenge;
        } else {
            // Without a linked exit the fill goes on at corner 0 of the first open sub-block; if
            // none is open, block is null and the loop ends.
            block = GetNaechsterOffenerBlock();
            ecke = 0;
            laenge = R->m_Ausgang.m_VerbundenLaenge;
            // An exit never linked has no length: the next pass starts at
            // its corner instead of an undefined place before the contour.
            if (laenge < 0.0 && block != nullptr) {
                laenge = block->GetPosZwischenEcken(ecke, 0.0);
            }
        }
    }
    OutputStiche(m_AktPunkt, out);
    if (rse != nullptr) {
        SetRasterlinienStartEnde(*rse, maxRows);
    }
    return 1;
}
