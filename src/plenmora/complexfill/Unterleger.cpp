// The underlay step of a chain of sub-blocks: before the chain's cover rows,
// the line underlay at the contour (before and after), the area underlay of
// the chain's group (fixed or turning) and the travel on to the chain's
// first sub-block; the line underlay on the centre line runs instead of that travel.

#include "plenmora/complexfill/FahreZuSubBlock.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

constexpr uint16_t kLinieNach = 0x01;   // line underlay after the area underlay
constexpr uint16_t kEinfach = 0x02;     // single area underlay
constexpr uint16_t kDoppelt = 0x04;     // double area underlay
constexpr uint16_t kLinieVor = 0x08;    // line underlay before the area underlay
constexpr uint16_t kMittellinie = 0x20; // line underlay on the centre line
constexpr uint16_t kMittelRoute = 0x40; // the centre-line route of the passes

// The copy of a sub-block in the work list (the copy keeps its number).
CSubBlockOutl* Kopie(const CSubBlockListOutl& liste, const CSubBlockOutl* block) {
    if (block == nullptr) {
        return nullptr;
    }
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = liste.GetNext(pos);
        if (b->m_Nummer == block->m_Nummer) {
            return b;
        }
    }
    return nullptr;
}

}  // namespace

void CCxOutlineParameter::BerechneUnterleger(CSubBlockOutl* block, int16_t ecke,
                                             CSubBlockOutl* naechster, int16_t naechsteEcke,
                                             uint8_t& fertig) {
    fertig = 0;
    const uint16_t art = uint16_t(m_UnterlegerArt & 0xFF);
    if ((art & (kLinieNach | kEinfach | kDoppelt | kLinieVor)) == 0 || block == nullptr ||
        naechster == nullptr) {
        return;
    }
    SetAbschnittRecord(1);
    const bool mitte = (art & (kLinieNach | kLinieVor)) != 0 && (art & kMittellinie) != 0;
    const bool flaeche = (art & (kEinfach | kDoppelt)) != 0;
    if (flaeche || mitte) {
        KopiereGruppe(block->GetGebiet(), 1, 1, 0, m_SubBlocks3);
    }
    CSubBlockOutl* aktuell = Kopie(m_SubBlocks3, block);
    CSubBlockOutl* ziel = Kopie(m_SubBlocks3, naechster);

    if (mitte && (art & kMittelRoute) != 0 && (art & kLinieNach) != 0) {
        PlaneULMittelDurchgaenge(&m_SubBlocks);
        if (flaeche) {
            BerechneFlaechenUnterleger(aktuell, ecke, aktuell, ecke);
        }
        SetAbschnittRecord(0);
        return;
    }
    // The next sub-block's approach path in the work list.
    CAnfahrPunktArray lokal;
    for (INT_PTR i = 0; i < naechster->m_AnfahrWeg.GetSize(); ++i) {
        CAnfahrPunkt r = naechster->m_AnfahrWeg.GetAt(i);
        r.m_pBlock = Kopie(m_SubBlocks3, r.m_pBlock);
        lokal.Add(r);
    }
    const CAnfahrPunktArray leer;
    if ((art & kLinieVor) != 0 && (art & kMittellinie) == 0) {
        StickeULVerlauf(block, ecke, &ecke, naechster, true);
    } else if ((art & kLinieVor) != 0 && (art & kMittelRoute) == 0) {
        if (flaeche) {
            FahreULMittelweg(aktuell, ecke, aktuell, ecke, leer);
        } else {
            FahreULMittelweg(aktuell, ecke, ziel, naechsteEcke, lokal);
            fertig = aktuell != nullptr && ziel != nullptr ? 1 : 0;
        }
    }
    if (flaeche) {
        // Done only when the underlay has arrived at the next start corner:
        // a missing copy skips its final travel.
        fertig = BerechneFlaechenUnterleger(aktuell, ecke, ziel, naechsteEcke) &&
                         aktuell != nullptr && ziel != nullptr
                     ? 1
                     : 0;
    }
    const bool ueberspringen =
        (art & kLinieNach) != 0 && (naechster->m_Flags & CSubBlockOutl::StartUmgekehrt) != 0 &&
        (naechster->m_Flags & CSubBlockOutl::StartWendeGemacht) == 0 && naechster == block &&
        ecke == (naechsteEcke ^ 1);
    if (fertig == 0 && !(mitte && (art & kLinieNach) != 0) && !ueberspringen) {
        uint8_t ende = (art & kLinieNach) != 0 ? 0 : 1;
        FahreZuSubBlock(block, GetGegenKantenPaar(ecke), GetQuerKante(ecke), naechster,
                        GetGegenKantenPaar(naechsteEcke), GetQuerKante(naechsteEcke), m_SubBlocks,
                        0, &ende);
        fertig = 1;
    }
    if ((art & kLinieNach) != 0 && (art & kMittellinie) != 0) {
        if (fertig != 0) {
            FahreULMittelweg(ziel, naechsteEcke, ziel, naechsteEcke, leer);
        } else {
            FahreULMittelweg(aktuell, ecke, ziel, naechsteEcke, lokal);
        }
        fertig = aktuell != nullptr && ziel != nullptr ? 1 : 0;
    }
    if ((art & kLinieNach) != 0 && (art & kMittellinie) == 0) {
        const int16_t von = fertig != 0 ? naechsteEcke : ecke;
        int16_t bis = von;
        StickeULVerlauf(naechster, von, &bis, naechster, false);
        if (bis == naechsteEcke) {
            fertig = 1;
        }
    }
    if (fertig != 0) {
        // The centred travel ends short of the corner; more than a travel
        // stitch away the rest is a run, not one long stitch.
        const CFloatVect Z = naechster->GetEckPunkt(naechsteEcke);
        if ((Z - GetLastStich()).GetLength() > double(m_RunMax)) {
            FahreFreiZu(*this, Z, {naechster, block}, m_SubBlocks);
        }
        AddStich(Z, 0, true);
    }
    SetAbschnittRecord(0);
}
