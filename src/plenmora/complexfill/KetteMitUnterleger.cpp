// The chain of a pass built after the underlay's own chain of the area, so
// that the top fill reuses the underlay's travel paths between sub-blocks.

#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

constexpr uint16_t kBitsRoute = 0x0009;      // bits 0 or 3: underlay courses
constexpr uint16_t kBitGegen = 0x0001;       // bit 0
constexpr uint16_t kBitsQuer = 0x0006;       // bits 1 and 2
constexpr uint16_t kBitUmkehr = 0x0008;      // bit 3
constexpr uint16_t kBitVorweg = 0x0020;      // bit 5: the underlay runs first
constexpr uint16_t kBitMitte = 0x0040;       // bit 6

}  // namespace

// The start may be reversed when bit 3 is set, or bit 0 without bits 1 and 2, but never with bit
// 5. So 0x0001 and 0x0008 give 1, while 0x0003 and 0x0028 give 0.
uint8_t CCxOutlineParameter::GetUmkehrbarerStart(uint16_t u) {
    const bool kurs = (u & kBitUmkehr) != 0 || ((u & kBitGegen) != 0 && (u & kBitsQuer) == 0);
    return kurs && (u & kBitVorweg) == 0 ? 1 : 0;
}

// All conditions must hold together: 0x0061 with 3 contours qualifies, the same bits with 2
// contours do not.
bool CCxOutlineParameter::IsUnterlegerRoute(uint16_t u, uint16_t anzahl) {
    return (u & kBitsRoute) != 0 && (u & kBitVorweg) != 0 && (u & kBitMitte) != 0 &&
           (anzahl % 2) != 0;
}

// Replaces the stored paths by copies of those in quelle. This list owns its entries, so the old
// ones are deleted first, and the steps are pointed at this list's own sub-blocks, matched by
// number.
void CCxOutlineParameter::UebernimmUnterlegerWege(const CSubBlockListOutl& quelle) {
    CObList& ziel = m_SubBlocks.m_GespeicherteWege;
    while (!ziel.IsEmpty()) {
        delete ziel.RemoveTail();
    }
    for (POSITION pos = quelle.m_GespeicherteWege.GetHeadPosition(); pos != nullptr;) {
        const auto* w = static_cast<const CSubBlockWeg*>(quelle.m_GespeicherteWege.GetNext(pos));
        auto* neu = new CSubBlockWeg;
        for (INT_PTR i = 0; i < w->m_Weg.GetSize(); ++i) {
            CAnfahrPunkt r = w->m_Weg.GetAt(i);
            r.m_pBlock = r.m_pBlock == nullptr ? nullptr : m_SubBlocks.FindNummer(r.m_pBlock->m_Nummer);
            // One step without a counterpart drops the whole path, because a path with a gap could
            // not be followed.
            if (r.m_pBlock == nullptr) {
                neu->m_Weg.RemoveAll();
                break;
            }
            neu->m_Weg.Add(r);
        }
        if (neu->m_Weg.GetSize() > 0) {
            ziel.AddTail(neu);
        } else {
            delete neu;
        }
    }
}

// The order matters: the temporary chain must exist and be planned before its paths are taken
// over, and they must be in place before the real chain is built. On this route bit 5 is set, so
// umkehrbar is 0 for both chains.
void CCxOutlineParameter::BildeKetteMitUnterleger() {
    const uint8_t umkehrbar = GetUmkehrbarerStart(m_UnterlegerArt);
    if (!IsUnterlegerRoute(m_UnterlegerArt, m_ULKonturAnzahl)) {
        m_SubBlocks.BildeKette(umkehrbar);
        return;
    }
    m_SubBlocks.m_bWegeGespeichert = 1;
    CSubBlockListOutl temp;
    const CSubBlockOutl* start = m_SubBlocks.m_pDurchgangEnde;
    KopiereGruppe(start == nullptr ? -1 : start->GetGebiet(), 0, 1, 1, temp);
    temp.BildeKette(umkehrbar);
    PlaneULMittelDurchgaenge(&temp);
    UebernimmUnterlegerWege(temp);
    m_SubBlocks.BildeKette(umkehrbar);
}
