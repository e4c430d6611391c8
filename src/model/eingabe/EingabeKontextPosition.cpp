// The element input context's snapshots and its stitch count up to the
// current position.

#include <algorithm>

#include "model/DataObject.h"
#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/eingabe/EingabePosition.h"
#include "platform/core/ObList.h"

namespace {

// Id 0 stands for "no block", as a snapshot without one holds it, and is never searched for. The
// result is null too when the block is no longer in the list.
CBaustein* FindeNachId(const CObList* liste, uint32_t id) {
    if (liste == nullptr || id == 0) {
        return nullptr;
    }
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
        auto* block = static_cast<CBaustein*>(liste->GetNext(pos));
        if (uint32_t(block->GetId()) == id) {
            return block;
        }
    }
    return nullptr;
}

CDataObject* ObjektAn(const CBaustein* block, int index) {
    // The cast also gives null for a null block, so callers may pass the result of a failed search
    // straight on.
    const auto* daten = dynamic_cast<const CDatenBaustein*>(block);
    return daten == nullptr ? nullptr : daten->GetDataList()->GetObjectAt(index);
}

}  // namespace

// Records ids and indices instead of pointers, so the snapshot stays usable when blocks or objects
// have been created anew. RestorePosition looks them up again.
void CEingabeKontext::SavePosition(EingabePosition& position) const {
    position.m_nBlockId = GetBlockId();
    position.m_nObjectIndex = GetObjectIndex();
    position.m_nNachbarBlockId = GetNeighbourBlockId();
    position.m_nGemerktesObjectIndex = GetSavedObjectIndex();
    position.m_nStichlagenModus = GetStichlagenModus();
    position.m_nEingabeArt = m_nEingabeArt;
    position.m_bNadelwechselAusstehend = m_bNadelwechselAusstehend;
    position.m_bBohrwechselAusstehend = m_bBohrwechselAusstehend;
    // Copies the context's parameter set only. The pointers and modes of the context are not part
    // of it.
    position.m_Parameter = *this;
    // The presence flag words belong to the context's design, not to a
    // position in it: a snapshot carries the values only.
    position.m_Zustand.CopyFrom(m_Zustand);
}

void CEingabeKontext::RestorePosition(const EingabePosition& position) {
    if (m_pFenster != nullptr) {
        // The alphabet editor has one block, its letter's.
        m_pBlock = position.m_nBlockId != 0 ? m_pFenster->GetBuchstabenBlock() : nullptr;
        m_pObject = ObjektAn(m_pBlock, position.m_nObjectIndex);
    } else {
        const CDesignInfo* design = Design();
        const CObList* liste = design == nullptr ? nullptr : design->GetBausteinListe();
        // Becomes null if the id is gone or belongs to another kind of block. The object looked up
        // next is then null as well.
        m_pBlock = dynamic_cast<CDatenBaustein*>(FindeNachId(liste, position.m_nBlockId));
        m_pObject = ObjektAn(m_pBlock, position.m_nObjectIndex);
        m_pNachbarBlock = FindeNachId(liste, position.m_nNachbarBlockId);
        // The remembered object is searched in the current block, and in the neighbour only when
        // there is no current block, so both pointers must be set before.
        m_pGemerktesObject = ObjektAn(m_pBlock != nullptr ? m_pBlock : m_pNachbarBlock,
                                      position.m_nGemerktesObjectIndex);
    }
    MerkeBlockIds();
    m_nStichlagenModus = position.m_nStichlagenModus;
    m_nEingabeArt = position.m_nEingabeArt;
    m_bNadelwechselAusstehend = position.m_bNadelwechselAusstehend;
    m_bBohrwechselAusstehend = position.m_bBohrwechselAusstehend;
    // Not part of the snapshot: after a restore no first point is pending.
    m_bErsterPunktAusstehend = 0;
    m_Zustand.CopyFrom(position.m_Zustand);
    // Named explicitly so that only the inherited parameters are assigned and the pointers found
    // above survive.
    CParaSatz::operator=(position.m_Parameter);
}

// Counts inside the position's own block: up to the current object, else through the remembered
// one, else the whole block. Pointers that do not lead to a position in this block are cleared on
// the way. lokal must arrive with the state left by the blocks before.
int CEingabeKontext::ZaehleBlock(CEingabeKontext& lokal, CDatenBaustein* block) {
    const CDataList* objekte = block->GetDataList();
    const CFloatVect origin = block->GetOrigin();
    if (m_pObject != nullptr && objekte->GetObjectIndex(m_pObject) > 0) {
        int n = block->CountStichdaten(&lokal, m_pObject);
        // A jump to the object counts as one record more, and lokal moves to the object's first
        // stitch to match.
        if (m_pObject->NeedsSprung(origin, lokal.m_Position) && lokal.m_nErsterStich == 0) {
            ++n;
            lokal.m_Position = m_pObject->GetStartStich(origin);
        }
        if (m_pObject->GetTyp() >= kObjektStich) {
            // Without a context the object counts its own records, no jump.
            const int eigene = m_pObject->CountStichdaten(origin, nullptr);
            if (m_nStichModus != 0 || m_pObject->GetTyp() == kObjektStich) {
                // In stitch mode only the records up to the selected point count. Of 12 records,
                // index 5 adds 5, index 20 adds 12 and -1 adds 0. The inner maximum keeps the
                // upper bound from falling below 0, which std::clamp requires.
                n += std::clamp(int(m_EditAuswahl.m_PunktIndex), 0, std::max(eigene, 0));
            } else {
                n += eigene;
            }
        }
        return n;
    }
    if (m_pGemerktesObject != nullptr && objekte->GetObjectIndex(m_pGemerktesObject) > 0) {
        m_pObject = nullptr;
        const int n = block->CountStichdaten(&lokal, m_pGemerktesObject);
        return n + m_pGemerktesObject->CountStichdaten(origin, &lokal);
    }
    m_pObject = nullptr;
    m_pGemerktesObject = nullptr;
    return block->CountStichdaten(&lokal, nullptr);
}

// Adds up the blocks ahead in stitching order and then the part of its own block: 100 and 50
// records before and 7 within give 157. Without a design or a block the result is 0.
int CEingabeKontext::GetStichNummer() {
    const CDesignInfo* design = Design();
    CDatenBaustein* block = m_pBlock;
    if (block == nullptr) {
        block = dynamic_cast<CDatenBaustein*>(m_pNachbarBlock);
    }
    if (design == nullptr || block == nullptr) {
        return 0;
    }
    // A separate context starting from the design's initial state. It is passed through every
    // block in order, because whether a jump is needed depends on where the previous one ended,
    // and the real context's position stays untouched.
    CEingabeKontext lokal(&design->GetAnfangszustand());
    int n = 0;
    if (const CObList* folge = design->GetStichfolge()) {
        for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
            auto* vorher = static_cast<CBaustein*>(folge->GetNext(pos));
            if (vorher == block) {
                break;
            }
            n += vorher->CountStichdaten(&lokal, nullptr);
        }
    }
    return n + ZaehleBlock(lokal, block);
}
