// The rubber band of the next input point: where it leaves the element and
// where it joins the neighbours before and after.

#include "model/DataObject.h"
#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/gummiband/Gummiband.h"
#include "platform/core/ObList.h"

namespace {

// Bits of the design's start and end choices.
constexpr int kEndeMitStichen = 0x4000;  // stitches to the start and end points shown
constexpr int kEndeHatPunkt = 0x200F;

// The blocks of the stitch order before (or after) the block, nearest first.
template <class Fn>
bool JeNachbarblock(const CObList* folge, const CDatenBaustein* block, bool vorwaerts, Fn fn) {
    if (folge == nullptr) {
        return false;
    }
    POSITION pos = folge->Find(const_cast<CDatenBaustein*>(block));
    if (pos == nullptr) {
        return false;
    }
    vorwaerts ? folge->GetNext(pos) : folge->GetPrev(pos);
    while (pos != nullptr) {
        auto* nachbar = dynamic_cast<CDatenBaustein*>(vorwaerts ? folge->GetNext(pos)
                                                                : folge->GetPrev(pos));
        if (nachbar != nullptr && fn(nachbar)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool CEingabeKontext::ZeigtEndpunkt(CFloatVect* punkt) const {
    const CDesignInfo* design = m_pView == nullptr ? nullptr : Design();
    if (design == nullptr) {
        return false;
    }
    const int wahl = design->GetEndWahl();
    if ((wahl & kEndeHatPunkt) == 0 || (wahl & kEndeMitStichen) == 0) {
        return false;
    }
    *punkt = design->GetEndPunkt();
    return true;
}

void CEingabeKontext::PrepareGummiband(CGummiband* band) {
    if (band == nullptr) {
        return;
    }
    CheckElement(FALSE);
    if (m_pBlock == nullptr) {
        CFloatVect cursor;
        band->GetPoint(&cursor, 0);
        band->RestartAt(cursor);
        return;
    }
    m_BlockOrigin = m_pBlock->GetOrigin();
    if (m_pObject == nullptr) {
        GummibandNachLetztem(band);
        return;
    }
    const int nachbarn = m_pObject->DrawStichCursor(this, 0, band);
    if (nachbarn == 1 || nachbarn == 3 || nachbarn == 5) {
        GummibandVorher(band, nachbarn == 5 ? 5 : 1);
    }
    if (nachbarn == 2 || nachbarn == 3) {
        GummibandNachher(band);
    }
}

void CEingabeKontext::GummibandNachLetztem(CGummiband* band) {
    CEingabeKontext kopie;
    KopiereNach(kopie);
    if (m_pBlock->SelectLastObject(&kopie) == 0 || kopie.m_pObject == nullptr) {
        return;
    }
    const CFloatVect ende = m_BlockOrigin + kopie.m_pObject->GetEndpunkt();
    band->RestartAt(ende);
    if (IsEinfuegen() && m_bZiehen == 0 && IsGummibandModus()) {
        band->InsertPoint(ende, FALSE);
    } else {
        kopie.m_pObject->DrawStichCursor(&kopie, 1, band);
    }
    CFloatVect endpunkt;
    if (ZeigtEndpunkt(&endpunkt)) {
        band->AddPoint(endpunkt, FALSE);
    }
}

void CEingabeKontext::GummibandVorher(CGummiband* band, int mode) {
    CEingabeKontext kopie;
    KopiereNach(kopie);
    m_pBlock->SelectPreviousObject(&kopie, FALSE);
    if (kopie.m_pObject != nullptr && kopie.m_pObject != m_pObject) {
        kopie.m_pObject->DrawStichCursor(&kopie, mode, band);
        return;
    }
    const CDesignInfo* design = m_pView == nullptr ? nullptr : Design();
    if (design == nullptr) {
        return;
    }
    const bool gefunden =
        JeNachbarblock(design->GetStichfolge(), m_pBlock, false, [&](CDatenBaustein* block) {
            CEingabeKontext versuch;
            KopiereNach(versuch);
            versuch.m_pObject = nullptr;
            if (block->SelectLastObject(&versuch) == 0) {
                return false;
            }
            CFloatVect ende;
            block->GetEndPoint(ende);
            band->InsertPoint(ende, FALSE);
            return true;
        });
    if (!gefunden && design->GetStartWahl() != 0 &&
        (design->GetEndWahl() & kEndeMitStichen) != 0) {
        band->InsertPoint(design->GetStartPunkt(), FALSE);
    }
}

void CEingabeKontext::GummibandNachher(CGummiband* band) {
    CEingabeKontext kopie;
    KopiereNach(kopie);
    m_pBlock->SelectNextObject(&kopie, FALSE);
    if (kopie.m_pObject != nullptr && kopie.m_pObject != m_pObject) {
        kopie.m_pObject->DrawStichCursor(&kopie, 2, band);
        return;
    }
    const CDesignInfo* design = m_pView == nullptr ? nullptr : Design();
    if (design == nullptr) {
        return;
    }
    const bool gefunden =
        JeNachbarblock(design->GetStichfolge(), m_pBlock, true, [&](CDatenBaustein* block) {
            CEingabeKontext versuch;
            KopiereNach(versuch);
            versuch.m_pObject = nullptr;
            if (block->SelectFirstObject(&versuch) == 0) {
                return false;
            }
            CFloatVect start;
            block->GetStartPoint(start);
            band->AddPoint(start, FALSE);
            return true;
        });
    CFloatVect endpunkt;
    if (!gefunden && ZeigtEndpunkt(&endpunkt)) {
        band->AddPoint(endpunkt, FALSE);
    }
}
