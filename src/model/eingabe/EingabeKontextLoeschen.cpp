// Deleting at the element input context's position, and what happens when
// that (or a machine-function change) leaves the element's block empty.

#include "geometry/GeoMath.h"
#include "model/DataObject.h"
#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/ObList.h"

namespace {

// The repainted area between the neighbour block and the removed block
// grows by this share of its size on every side.
constexpr int kBereichZugabeTeiler = 5;
// The plain data block's kind (letters, frames and the like are others).
constexpr int kTypEinfach = 0;

CRect EinheitsRechteck(CFloatVect p) {
    const int x = RoundToInt(p.x);
    const int y = RoundToInt(p.y);
    return CRect(x, y, x + 1, y + 1);
}

}  // namespace

bool CEingabeKontext::BlockHaelt(const CDataObject* object) const {
    return m_pBlock != nullptr && object != nullptr &&
           m_pBlock->GetDataList()->GetObjectIndex(object) > 0;
}

BOOL CEingabeKontext::DeleteAtPosition() {
    if (m_pBlock == nullptr) {
        return FALSE;
    }
    m_pBlock->DeleteAtCurrent(this, 0);
    if (BlockHaelt(m_pObject) || BlockHaelt(m_pGemerktesObject)) {
        return TRUE;
    }
    m_pObject = nullptr;
    m_pGemerktesObject = nullptr;
    // Only a block that really ran empty goes; one that still holds objects
    // keeps them (the element is then taken up anew by the next pick).
    if (m_pBlock->GetFirstObject() == nullptr) {
        VerlasseLeerenBlock();
    }
    return TRUE;
}

void CEingabeKontext::VerlasseLeerenBlock() {
    CDatenBaustein* leer = m_pBlock;
    if (m_pFenster != nullptr) {
        // The alphabet editor keeps its letter block and makes the letter anew.
        m_pFenster->ErneuereBuchstabenObjekt();
        m_pBlock = nullptr;
        m_pObject = nullptr;
        m_pFenster->SetAktionIdle();
        return;
    }
    const CDesignInfo* design = Design();
    const CObList* folge = design == nullptr ? nullptr : design->GetStichfolge();
    CBaustein* nachbar = nullptr;
    bool vorher = false;
    if (POSITION pos = folge == nullptr ? nullptr : folge->Find(leer); pos != nullptr) {
        POSITION p = pos;
        folge->GetPrev(p);
        if (p != nullptr) {
            nachbar = static_cast<CBaustein*>(folge->GetAt(p));
            vorher = true;
        } else {
            p = pos;
            folge->GetNext(p);
            nachbar = p != nullptr ? static_cast<CBaustein*>(folge->GetAt(p)) : nullptr;
        }
    }
    // The empty block is not finished: it is about to go.
    m_pBlock = nullptr;
    m_pObject = nullptr;
    m_pGemerktesObject = nullptr;
    if (m_pNachbarBlock == leer) {
        m_pNachbarBlock = nullptr;
    }
    Reset(0);
    auto* daten = dynamic_cast<CDatenBaustein*>(nachbar);
    bool gewechselt = false;
    if (daten != nullptr && daten->GetTyp() == kTypEinfach) {
        SetElement(daten);
        m_BlockOrigin = daten->GetOrigin();
        gewechselt = (vorher ? daten->SelectLastObject(this) : daten->SelectFirstObject(this)) != 0 &&
                     m_pObject != nullptr;
    }
    if (gewechselt && vorher) {
        CFloatVect ende;
        daten->GetEndPoint(ende);
        const CRect endPunkt = EinheitsRechteck(ende);
        const CRect ursprung = EinheitsRechteck(leer->GetOrigin());
        CRect bereich;
        bereich.UnionRect(&endPunkt, &ursprung);
        bereich.InflateRect(bereich.Width() / kBereichZugabeTeiler,
                            bereich.Height() / kBereichZugabeTeiler);
        UpdateRegion(bereich);
    }
    if (!gewechselt) {
        if (m_pBlock != nullptr) {
            SetElement(nullptr);  // the view hears that no block is current
        }
        m_pObject = nullptr;
        m_pNachbarBlock = nullptr;
        m_pGemerktesObject = nullptr;
        MerkeBlockIds();
        if (m_pView != nullptr) {
            m_pView->SetAktionIdle();
        }
    }
    // No list may keep the block it deletes; a design that lets no block go
    // keeps the empty one.
    CDesignInfo* aendern = DesignZumAendern();
    if (aendern == nullptr || !aendern->EntferneBaustein(leer)) {
        return;
    }
    if (CBausteinList* markiert = m_pView->GetMarkierteListe()) {
        leer->RemoveFromList(*markiert);
    }
    delete leer;
}

CDesignInfo* CEingabeKontext::DesignZumAendern() const {
    return m_pView == nullptr ? nullptr : m_pView->GetDesignZumAendern();
}
