// Raster lines at the start and the end of the complex fill: the first and
// the last rows of the fill, and the rows just before and after it, handed
// back as two-point lines after the row-end adjustment.

#include <cmath>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/complexfill/ReihenHilfen.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// The entry edge recorded in bits 0-1 of the flag word: 3 entered at edge 2,
// 2 at edge 0, -1 unrecorded.
int16_t GetEintrittsKante(const CSubBlockOutl* block) {
    switch (block->m_Flags & CSubBlockOutl::ZeilenFolgeMaske) {
        case 3:
            return 2;
        case 2:
            return 0;
        default:
            return -1;
    }
}

// Compares exactly and in order, so the same line sewn the other way round counts as different.
bool GleicheLinie(const CSFloatVectArray& a, const CSFloatVectArray& b) {
    if (a.GetSize() != b.GetSize()) {
        return false;
    }
    for (int i = 0; i < a.GetSize(); ++i) {
        const CSFloatVect& p = a.GetAt(i);
        const CSFloatVect& q = b.GetAt(i);
        if (p.x != q.x || p.y != q.y || p.kind != q.kind) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool FindeFolgeBlock(CSubBlockOutl* block, int16_t ecke, CSubBlockOutl*& nachbar,
                     int16_t& nachbarEcke) {
    nachbar = nullptr;
    nachbarEcke = -1;
    if (block == nullptr || ecke < 0 || ecke > 3) {
        return false;
    }
    const int16_t kante = GetGegenKantenPaar(ecke);
    int16_t nEcke = -1;
    int16_t nKante = -1;
    CSubBlockOutl* n = block->GetEckenData(ecke, kante, nEcke, nKante);
    // The neighbour must be entered through one of its even edges; otherwise the row sequence does
    // not continue into it, and both results stay at null and -1.
    if (n == nullptr || IsGeradeKante(nKante) == 0) {
        return false;
    }
    // If the other corner of the edge leads to the same neighbour, the blocks share the edge and
    // no angle is checked. If not, the facing edges may differ by at most kMaxFolgeWinkel. The
    // negated comparison also rejects an angle that is not a number.
    if (block->GetNachbar(int16_t(ecke ^ 1), kante) != n) {
        const double winkel =
            block->GetKantenVektor(int16_t(kante ^ 2)).GetAngleTo(n->GetKantenVektor(nKante));
        if (!(std::fabs(winkel) <= kMaxFolgeWinkel)) {
            return false;
        }
    }
    nachbar = n;
    nachbarEcke = nEcke;
    return true;
}

bool IsFolgeInKette(const CSubBlockOutl* a, const CSubBlockOutl* b) {
    if (a == nullptr || b == nullptr) {
        return false;
    }
    // A chain visits each sub-block once; the bound guards a broken one.
    constexpr int kMaxKettenGlieder = 1000000;
    int glieder = 0;
    // The walk starts behind a, so a is found as its own follower just when the chain closes into
    // a ring. Coming back to a without meeting b ends the search.
    for (const CSubBlockOutl* x = a->m_pNaechster; x != nullptr && glieder < kMaxKettenGlieder;
         x = x->m_pNaechster, ++glieder) {
        if (x == b) {
            return true;
        }
        if (x == a) {
            return false;
        }
    }
    return false;
}

// Collects up to maximum lines, going from block to block until the limit is reached or no
// follower is found. The list owns the lines: it is emptied first, and a removed line must be
// deleted.
void CCxOutlineParameter::SammleRasterlinien(CSubBlockOutl* block, int16_t ecke,
                                             CSFloatVectArrayList& liste, uint8_t maximum) {
    liste.DeleteAll();
    if (maximum == 0 || block == nullptr || ecke < 0 || ecke > 3) {
        return;
    }
    const int16_t kante = GetGegenKantenPaar(ecke);
    // Every sub-block is visited at most once: a ring of them would walk on.
    int besuche = int(m_SubBlocks.GetCount()) + 1;
    while (block != nullptr && besuche-- > 0) {
        // A block entered at the wanted edge is read from its first row on, any other from its
        // last. An unrecorded entry gives -1 and therefore counts as the second case.
        const bool vorwaerts = GetEintrittsKante(block) == kante;
        CSubBlockZeilenListe& zeilen = block->m_Zeilen;
        for (POSITION pos = vorwaerts ? zeilen.GetHeadPosition() : zeilen.GetTailPosition();
             pos != nullptr && liste.GetCount() < maximum;) {
            const CSubBlockZeile* z = vorwaerts ? zeilen.GetNext(pos) : zeilen.GetPrev(pos);
            // The second line is not taken from a row whose ends coincide with the first line.
            // Skipping is harmless to the loop because pos has already moved on.
            if (liste.GetCount() == 1) {
                const CSFloatVectArray& erste = *liste.GetHead();
                if (z->m_Punkt2.IsAt(erste.GetAt(0).x, erste.GetAt(0).y) &&
                    z->m_Punkt1.IsAt(erste.GetAt(1).x, erste.GetAt(1).y)) {
                    continue;
                }
            }
            // The points are copied, so the row-end adjustment changes the returned line and
            // leaves the block's row as it is.
            CFloatVect p = z->m_Punkt2;
            CFloatVect q = z->m_Punkt1;
            PullBeideEnden(p, q);
            auto* linie = new CSFloatVectArray;
            linie->Add(CSFloatVect(p.x, p.y, 0));
            linie->Add(CSFloatVect(q.x, q.y, 0));
            liste.AddTail(linie);
        }
        CSubBlockOutl* weiter = nullptr;
        int16_t weiterEcke = -1;
        // Flipping bit 1 turns corner 0 into 2 and 1 into 3, which leaves the block on its far
        // side. A block that is its own neighbour ends the walk.
        if (!FindeFolgeBlock(block, int16_t(ecke ^ 2), weiter, weiterEcke) || weiter == block ||
            liste.GetCount() >= maximum) {
            break;
        }
        block = weiter;
        ecke = weiterEcke;
    }
    // GetPrev moves pos to the line before the last. Of two equal lines at the end one is dropped,
    // so five collected lines can become four.
    if (liste.GetCount() >= 2) {
        POSITION pos = liste.GetTailPosition();
        const CSFloatVectArray* letzte = liste.GetPrev(pos);
        const CSFloatVectArray* vorletzte = liste.GetAt(pos);
        if (GleicheLinie(*letzte, *vorletzte)) {
            delete liste.RemoveTail();
        }
    }
}

void CCxOutlineParameter::SetRasterlinienStartEnde(RASTERLINIEN_START_ENDE& linien,
                                                   uint8_t maximum) {
    CSubBlockListOutl& l = m_SubBlocks;
    SammleRasterlinien(l.m_pStartBlock, l.m_StartEcke, linien.m_StartLinien, maximum);
    CSubBlockOutl* n = nullptr;
    int16_t nEcke = -1;
    if (FindeFolgeBlock(l.m_pStartBlock, l.m_StartEcke, n, nEcke)) {
        SammleRasterlinien(n, nEcke, linien.m_StartBlockLinien, maximum);
    }
    CSubBlockOutl* ende = l.m_pEndBlock;
    // Without an end block the corner is -1, which both calls below reject: the end lines come
    // back empty and the flag becomes 1.
    const int16_t endEcke = ende == nullptr ? int16_t(-1) : ende->GetStartEckeBits();
    SammleRasterlinien(ende, endEcke, linien.m_EndeLinien, maximum);
    if (FindeFolgeBlock(ende, endEcke, n, nEcke)) {
        SammleRasterlinien(n, nEcke, linien.m_EndeBlockLinien, maximum);
        // The flag is 0 when the neighbour at the end comes later in the chain than the end block,
        // and 1 when it does not or when there is no neighbour.
        if (IsFolgeInKette(ende, n)) {
            linien.m_EndeFlag = 0;
            return;
        }
    }
    linien.m_EndeFlag = 1;
}
