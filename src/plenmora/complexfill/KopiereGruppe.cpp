// The copy of one group of sub-blocks into a work list: the underlay and the
// row paths mark sub-blocks and change their rows while they work, which
// must not disturb the sub-blocks of the whole area. Copies keep the number
// of the sub-block they were made from; every link between copies is found
// through it, and a link out of the group becomes null.

#include <unordered_map>

#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Flag bits a copy takes over: the marked corner, and with the chain state
// the chain corner and the end-block bit.
constexpr uint32_t kEckenMarkeBits = 0x0E00;
constexpr uint32_t kKettenBits = 0x0030 | 0x0040;

using CKopien = std::unordered_map<int32_t, CSubBlockOutl*>;

CSubBlockOutl* Kopie(const CKopien& kopien, const CSubBlockOutl* block) {
    if (block == nullptr) {
        return nullptr;
    }
    const auto it = kopien.find(block->m_Nummer);
    return it == kopien.end() ? nullptr : it->second;
}

CSubBlockOutl* KopiereBlock(const CSubBlockOutl& s, bool mitZeilen, bool mitKettenZustand) {
    auto* c = new CSubBlockOutl;
    c->m_Nummer = s.m_Nummer;
    c->m_pKurve = s.m_pKurve;
    for (int i = 0; i < 4; ++i) {
        c->m_EckLaenge[i] = s.m_EckLaenge[i];
        c->m_EckPunkt[i] = s.m_EckPunkt[i];
        for (int j = 0; j < 2; ++j) {
            c->m_Nachbarn[i][j] = s.m_Nachbarn[i][j];
        }
    }
    c->m_ErsteKurve = s.m_ErsteKurve;
    c->m_LetzteKurve = s.m_LetzteKurve;
    c->m_Flags = s.m_Flags & (kEckenMarkeBits | (mitKettenZustand ? kKettenBits : 0u));
    c->m_pPartner = s.m_pPartner;
    if (mitZeilen) {
        for (POSITION pos = s.m_Zeilen.GetHeadPosition(); pos != nullptr;) {
            auto* z = new CSubBlockZeile(*s.m_Zeilen.GetNext(pos));
            if (s.m_ZeilenRichtung < 0) {
                c->m_Zeilen.AddHead(z);
            } else {
                c->m_Zeilen.AddTail(z);
            }
        }
        c->m_ZeilenRichtung = 1;
    }
    return c;
}

// False when a reference has no copy.
bool KopiereKette(const CTypedObList<CSubBlockOutl>& von, CTypedObList<CSubBlockOutl>& nach,
                  const CKopien& kopien) {
    for (POSITION pos = von.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* k = Kopie(kopien, von.GetNext(pos));
        if (k == nullptr) {
            return false;
        }
        nach.AddTail(k);
    }
    return !nach.IsEmpty();
}

}  // namespace

void CCxOutlineParameter::KopiereGruppe(int32_t gruppe, uint8_t mitZeilen,
                                        uint8_t mitVerzweigungen, uint8_t mitKettenZustand,
                                        CSubBlockListOutl& ziel) {
    ziel.Reset();
    CKopien kopien;
    for (POSITION pos = m_SubBlocks.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockOutl* s = m_SubBlocks.GetNext(pos);
        if (s->GetGebiet() == gruppe) {
            CSubBlockOutl* c = KopiereBlock(*s, mitZeilen != 0, mitKettenZustand != 0);
            ziel.AddTail(c);
            kopien.emplace(c->m_Nummer, c);
        }
    }
    for (POSITION pos = ziel.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* c = ziel.GetNext(pos);
        for (auto& ecke : c->m_Nachbarn) {
            for (CSubBlockNachbar& n : ecke) {
                n.m_pBlock = Kopie(kopien, n.m_pBlock);
            }
        }
        c->m_pPartner = Kopie(kopien, c->m_pPartner);
    }
    if (mitVerzweigungen != 0) {
        for (POSITION pos = m_SubBlocks.m_Verzweigungen.GetHeadPosition(); pos != nullptr;) {
            const CSubBlockVerzweigung* j = m_SubBlocks.m_Verzweigungen.GetNext(pos);
            auto* neu = new CSubBlockVerzweigung;
            neu->m_EckeA = j->m_EckeA;
            neu->m_EckeB = j->m_EckeB;
            neu->m_Durchgang = j->m_Durchgang;
            const bool ganz = KopiereKette(j->m_GeradeA, neu->m_GeradeA, kopien) &&
                              KopiereKette(j->m_GeradeB, neu->m_GeradeB, kopien) &&
                              KopiereKette(j->m_ZweigA, neu->m_ZweigA, kopien) &&
                              KopiereKette(j->m_ZweigB, neu->m_ZweigB, kopien);
            if (ganz) {
                ziel.m_Verzweigungen.AddTail(neu);
            } else {
                delete neu;
            }
        }
    }
    if (mitKettenZustand != 0) {
        for (auto [von, nach] : {std::pair{m_SubBlocks.m_pDurchgangEnde, &ziel.m_pDurchgangEnde},
                                 std::pair{m_SubBlocks.m_pDurchgangZiel, &ziel.m_pDurchgangZiel},
                                 std::pair{m_SubBlocks.m_pNaechsterBlock, &ziel.m_pNaechsterBlock}}) {
            if (von != nullptr) {
                *nach = Kopie(kopien, von);
            }
        }
        ziel.m_DurchgangEndeEcke = m_SubBlocks.m_DurchgangEndeEcke;
        ziel.m_DurchgangEndePos = m_SubBlocks.m_DurchgangEndePos;
        ziel.m_DurchgangZielPos = m_SubBlocks.m_DurchgangZielPos;
    }
}
