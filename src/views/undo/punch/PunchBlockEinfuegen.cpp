/*
 * Finds the design point where a new block should start, creates that block in the context, and
 * enters blocks into the view's two lists. The stitch order and the design list are filled
 * separately, because a neighbour found in one may not be usable in the other. A block from
 * NeuerBlock is in neither list until one of the two insert functions is called with it.
 */
#include "views/undo/punch/PunchBlockEinfuegen.h"

#include "model/DataList.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "views/basis/VuqView.h"

namespace punch_einfuegen {

namespace {

// A plain block (not a letter, frame or other special block).
constexpr short kTypNormalBlock = 0;

// Into the stitch order next to the other block (at the end without one),
// then into the design; the design's lists are renumbered.
void FuegeEin(CVuqView* view, CDatenBaustein* neben, CDatenBaustein* block, bool davor) {
    CBausteinList* folge = view->GetStickreihenfolge();
    CBausteinList* bausteine = view->GetBausteine();
    // A neighbour that is null or not in the stitch order gives no position, and the block goes to
    // the end.
    POSITION an = neben == nullptr ? nullptr : folge->Find(neben);
    if (an == nullptr) {
        folge->AddTail(block);
    } else if (davor) {
        // The cast selects the base list's insertion by POSITION; the list's own InsertBefore,
        // used further down, takes a neighbouring block.
        static_cast<CObList*>(folge)->InsertBefore(an, block);
    } else {
        static_cast<CObList*>(folge)->InsertAfter(an, block);
    }
    folge->NumberDataBlocks();
    const bool eingefuegt = neben != nullptr && neben->GetTyp() == kTypNormalBlock &&
                            (davor ? bausteine->InsertBefore(neben, block)
                                   : bausteine->InsertAfter(neben, block)) != 0;
    // Covers a missing neighbour, a special block and an insertion that returned 0, so the block
    // ends up in the design list in each case.
    if (!eingefuegt) {
        bausteine->AddTail(block);
    }
    bausteine->SetParent(0);
}

// The element's end in design coordinates: a data block's from its last
// object.
CFloatVect EndeVon(const CBaustein* element) {
    CFloatVect ende = element->GetEndPoint();
    if (const auto* daten = dynamic_cast<const CDatenBaustein*>(element)) {
        daten->GetEndPoint(ende);
    }
    return ende;
}

}  // namespace

CFloatVect Einfuegepunkt(CVuqView* view, CEingabeKontext* context) {
    CDatenBaustein* block = context->GetBlock();
    CDataObject* object = context->GetCurrentObject();
    // The object counts only if it is in this block's list. Its stitch is relative to the block:
    // stitch (30, 0) with origin (100, 50) gives (130, 50).
    if (block != nullptr && object != nullptr && block->GetDataList()->Find(object) != nullptr) {
        return object->GetAktuellerStich(context) + block->GetOrigin();
    }
    if (block != nullptr) {
        return EndeVon(block);
    }
    CBausteinList* folge = view->GetStickreihenfolge();
    if (folge->IsEmpty()) {
        return CFloatVect();
    }
    return EndeVon(folge->GetBaustein(folge->GetTailPosition()));
}

void FuegeNachEin(CVuqView* view, CDatenBaustein* nach, CDatenBaustein* block) {
    FuegeEin(view, nach, block, false);
}

void FuegeVorEin(CVuqView* view, CDatenBaustein* vor, CDatenBaustein* block) {
    FuegeEin(view, vor, block, true);
}

// The context's previous block and object are replaced here, so a caller that still needs them
// must fetch them first.
CDatenBaustein* NeuerBlock(CEingabeKontext* context, CFloatVect punkt) {
    auto* neu = new CDatenBaustein();
    neu->SetOrigin(punkt);
    context->m_pObject = nullptr;
    context->SetElement(neu);
    context->m_BlockOrigin = neu->GetOrigin();
    // No point is selected, as the new block has no objects yet.
    context->m_EditAuswahl.m_PunktIndex = -1;
    return neu;
}

}  // namespace punch_einfuegen
