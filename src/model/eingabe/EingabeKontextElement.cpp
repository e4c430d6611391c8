// The element input context: which element is current, whether it still
// exists, the alphabet editor's variant, replacing the element and taking
// parameters over.

#include "model/DataObject.h"
#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "platform/core/ObList.h"

namespace {

// Null for either argument, or a block that is no CDatenBaustein, gives false. Object indices
// count from 1, with 0 for an object that is not in the list.
bool Enthaelt(const CBaustein* block, const CDataObject* object) {
    const auto* daten = dynamic_cast<const CDatenBaustein*>(block);
    return daten != nullptr && object != nullptr && daten->GetDataList()->GetObjectIndex(object) > 0;
}

}  // namespace

const CDesignInfo* CEingabeKontext::Design() const {
    return m_pView == nullptr ? nullptr : m_pView->GetDesign();
}

// Notes the address and the serial id of both blocks together, as FindeImDesign needs the pair. It
// has to run after m_pBlock or m_pNachbarBlock was set and while the blocks still exist.
void CEingabeKontext::MerkeBlockIds() {
    m_pGeprueftBlock = m_pBlock;
    m_nGeprueftBlockId = CBaustein::GetId(m_pBlock);
    m_pGeprueftNachbar = m_pNachbarBlock;
    m_nGeprueftNachbarId = CBaustein::GetId(m_pNachbarBlock);
}

// Looks the block up by comparing addresses with the design's list. The pointer handed in may be
// stale, so it is not followed; the id is read from the list's own entry.
CBaustein* CEingabeKontext::FindeImDesign(const CBaustein* block, const CBaustein* gemerkt,
                                           int gemerkteId) const {
    const CDesignInfo* design = Design();
    const CObList* liste = design == nullptr ? nullptr : design->GetBausteinListe();
    if (block == nullptr || liste == nullptr) {
        return nullptr;
    }
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
        auto* kandidat = static_cast<CBaustein*>(liste->GetNext(pos));
        if (kandidat != block) {
            continue;
        }
        // A block the context took itself must still carry its serial id: a
        // deleted block's address may have been given to a new one. A block
        // set from outside is known by its address alone.
        if (block == gemerkt && kandidat->GetId() != gemerkteId) {
            return nullptr;
        }
        return kandidat;
    }
    return nullptr;
}

// Tells whether the current element still exists, and clears the context if it does not. It counts
// as existing when its block is in the design and holds the current object or, without one, the
// remembered object. Without a block, the neighbour must hold the remembered object.
BOOL CEingabeKontext::CheckElement(BOOL reselect) {
    if (m_pFenster != nullptr) {
        return TRUE;  // the alphabet editor trusts its element
    }
    bool gueltig = false;
    if (m_pBlock != nullptr) {
        if (CBaustein* block = FindeImDesign(m_pBlock, m_pGeprueftBlock, m_nGeprueftBlockId)) {
            gueltig = m_pObject != nullptr ? Enthaelt(block, m_pObject)
                                           : Enthaelt(block, m_pGemerktesObject);
        }
    } else if (m_pGemerktesObject != nullptr) {
        CBaustein* nachbar =
            FindeImDesign(m_pNachbarBlock, m_pGeprueftNachbar, m_nGeprueftNachbarId);
        gueltig = Enthaelt(nachbar, m_pGemerktesObject);
    }
    if (!gueltig) {
        // The vanished element must not be asked for its feedback area.
        m_pBlock = nullptr;
        m_pObject = nullptr;
        m_pNachbarBlock = nullptr;
        m_pGemerktesObject = nullptr;
        Reset(1);
        return FALSE;
    }
    // From here on a block set from outside is also known by its id, so the next check notices
    // when its address is used again.
    MerkeBlockIds();
    if (reselect && m_pObject != nullptr) {
        m_pObject->GetAktuellerStich(this);
    }
    return TRUE;
}

uint32_t CEingabeKontext::GetBlockId() const {
    return uint32_t(CBaustein::GetId(m_pBlock));
}

int CEingabeKontext::GetObjectIndex() const {
    if (m_pBlock == nullptr || m_pObject == nullptr) {
        return 0;
    }
    return m_pBlock->GetDataList()->GetObjectIndex(m_pObject);
}

uint32_t CEingabeKontext::GetNeighbourBlockId() const {
    return uint32_t(CBaustein::GetId(m_pNachbarBlock));
}

// Looks in the current block first, then in the neighbour. The index alone does not tell which of
// the two it belongs to; 0 means neither.
int CEingabeKontext::GetSavedObjectIndex() const {
    if (m_pGemerktesObject == nullptr) {
        return 0;
    }
    if (m_pBlock != nullptr) {
        const int index = m_pBlock->GetDataList()->GetObjectIndex(m_pGemerktesObject);
        if (index > 0) {
            return index;
        }
    }
    const auto* nachbar = dynamic_cast<const CDatenBaustein*>(m_pNachbarBlock);
    return nachbar == nullptr ? 0 : nachbar->GetDataList()->GetObjectIndex(m_pGemerktesObject);
}

// The block swaps the pointers first, and the old object is deleted only after that worked. On
// FALSE the old element stays current and the new object has not been deleted here.
BOOL CEingabeKontext::ReplaceObject(CDataObject* object) {
    if (m_pBlock == nullptr || m_pObject == nullptr || object == nullptr) {
        return FALSE;
    }
    if (!m_pBlock->ReplaceObject(m_pObject, object)) {
        return FALSE;
    }
    delete m_pObject;
    m_pObject = object;
    return TRUE;
}

void CEingabeKontext::ApplyParameter(const CParaSatz& set) {
    if (m_pBlock != nullptr && m_pObject != nullptr) {
        m_pObject->SetDefinedParameter(&set);
    }
    // Also done without an element: the context keeps the values as its own parameters.
    MergeDefined(set);
}

void CEingabeKontext::InitAlphabet() {
    Reset(1);
    m_nStichlagenModus = kModusPunkte;
    m_bSonderlage = 0;
    m_nEingabeArt = kEingabeGegliedert;
    m_pView = nullptr;
    m_nStichModus = 0;
    m_SchabloneName.Set(CString());
    m_RunningMakro.Set(CString());
}

// Makes a fill that already lies in a block the current element. All conditions are tested before
// Reset, so a refused call leaves the present selection as it was.
void CEingabeKontext::SelectForEdit(CDatenBaustein* block, CDataObject* object) {
    auto* fill = dynamic_cast<COutlineObject*>(object);
    if (block == nullptr || fill == nullptr || block->GetDataList()->GetObjectIndex(object) == 0 ||
        object->IsEmpty()) {
        return;
    }
    Reset(1);
    m_pBlock = block;
    m_pObject = object;
    // Must follow the new m_pBlock; otherwise CheckElement would compare with the ids of the
    // earlier selection.
    MerkeBlockIds();
    m_BlockOrigin = block->GetOrigin();
    // The edit mode is kept when the fill has something to edit in it, and the first item, number
    // 1, is selected. A fill without layer curves or cuts falls back to its points.
    if (m_nStichlagenModus == kModusStichlagen) {
        if (fill->GetStichlagekurvenAnzahl() > 0) {
            m_EditAuswahl.m_Stichlage = 1;
        } else {
            m_nStichlagenModus = kModusPunkte;
        }
    } else if (m_nStichlagenModus == kModusSchnitte) {
        if (fill->GetSchnittAnzahl() > 0) {
            m_EditAuswahl.m_Schnitt = 1;
        } else {
            m_nStichlagenModus = kModusPunkte;
        }
    }
    CEingabeView* owner = Owner();
    CFloatRect area;
    if (owner != nullptr && object->GetBoundingRect(this, &area) && !area.IsNull()) {
        // The object's rectangle is relative to its block; the block's origin is added before the
        // view converts it to client coordinates.
        area.OffsetRect(m_BlockOrigin.x, m_BlockOrigin.y);
        owner->InvalidateDIB(owner->LogicalToClient(area));
    }
}
