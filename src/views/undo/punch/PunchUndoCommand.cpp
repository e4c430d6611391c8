/*
 * Runs undo and redo for the edits of one stitch element by two routes: a kept object is copied
 * over the current one, or the whole block is swapped for a clone with the same id. Both routes
 * set the context to the position on one side of the step, exchange the content, then set the
 * position of the other side and refresh. The after state is copied during Undo, just before it is
 * overwritten, and used up by the next Redo. NachSchritt records a block's measures and then
 * resets its frame; VorUndo puts those measures back, so it has to run before Undo.
 */
#include "views/undo/punch/PunchUndoCommand.h"

#include <cmath>
#include <utility>
#include <vector>

#include "model/DataList.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Rect.h"
#include "views/alphabet/AlphEditView.h"
#include "views/basis/VuqView.h"
#include "views/edit/EditView.h"

namespace {

bool IstEntwurf(CVuqView* view) {
    return view != nullptr && view->IsKindOf(RUNTIME_CLASS(CEdit_View));
}

bool IstAlphabet(CVuqView* view) {
    return view != nullptr && view->IsKindOf(RUNTIME_CLASS(CAlphEditView));
}

// Halves away from zero, as the punch editor has always rounded.
float Runde(float wert) {
    // Adds half a unit in the direction of the sign and cuts the fraction: 2.4 becomes 2.9 and
    // gives 2, 2.5 gives 3, -2.5 gives -3.
    return std::trunc(wert > 0.0F ? wert + 0.5F : wert - 0.5F);
}

// The selection must not keep a block that is deleted.
void VergissAuswahl(CVuqView* view, CBaustein* block) {
    if (IstEntwurf(view)) {
        static_cast<CEdit_View*>(view)->DeselectBaustein(block);
    }
}

}  // namespace

// A null view passes both tests without a match and gives null.
CEingabeKontext* GetEingabeKontext(CVuqView* view) {
    if (IstEntwurf(view)) {
        return static_cast<CEdit_View*>(view)->GetEingabeKontext();
    }
    if (auto* quelle = dynamic_cast<PunchKontextQuelle*>(view)) {
        return quelle->GetPunchKontext();
    }
    return nullptr;
}

CFloatVect RundePunkt(CFloatVect punkt) {
    return CFloatVect(Runde(punkt.x), Runde(punkt.y));
}

// What the frame reset changes: the frame, the extents of the block and
// of each of its objects, and its end point.
struct PunchUndoCommand::Abschluss {
    // The id and not a pointer, because the block may have been replaced by a copy by the time
    // VorUndo looks for it.
    int blockId = 0;
    CBaustein::RahmenZustand rahmen;
    CFloatVect boxMin;
    CFloatVect boxMax;
    CFloatVect ende;
    // One minimum and maximum pair per object, in the order of the block's data list; VorUndo
    // matches them by place.
    std::vector<std::pair<CFloatVect, CFloatVect>> objektMasse;
};

PunchUndoCommand::PunchUndoCommand() = default;

// The command owns both block copies; what goes into the design is a further clone, so nothing
// there is freed here.
PunchUndoCommand::~PunchUndoCommand() {
    delete m_pBausteinVorher;
    delete m_pBausteinNachher;
}

// A null view is of neither class and so gives null for each of the three values.
CEingabeKontext* PunchUndoCommand::Kontext(CVuqView* view, Ansichten ansichten) {
    const bool entwurf = IstEntwurf(view);
    const bool alphabet = IstAlphabet(view);
    if ((ansichten == kBeide && !entwurf && !alphabet) || (ansichten == kNurEntwurf && !entwurf) ||
        (ansichten == kNurAlphabet && !alphabet)) {
        return nullptr;
    }
    return GetEingabeKontext(view);
}

void PunchUndoCommand::NachSchritt(CVuqView* view) {
    // A redo gives back the block as the step left it, but not always its
    // modified mark: the reset follows the step itself.
    const bool wiederholt = m_pAbschluss != nullptr;
    // The old record goes even when no new one follows, so that VorUndo can't apply the measures
    // of an earlier run. Its presence has to be read before this.
    m_pAbschluss.reset();
    CDatenBaustein* block = Block(Kontext(view, m_Ansichten));
    if (block == nullptr || (!block->IsModified() && !wiederholt)) {
        return;
    }
    auto abschluss = std::make_unique<Abschluss>();
    abschluss->blockId = block->GetId();
    abschluss->rahmen = block->GetRahmenZustand();
    abschluss->boxMin = block->GetBoxMin();
    abschluss->boxMax = block->GetBoxMax();
    abschluss->ende = block->GetEndPoint();
    const CDataList* liste = block->GetDataList();
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
        const CDataObject* object = liste->GetNext(pos);
        abschluss->objektMasse.emplace_back(object->GetExtentMin(), object->GetExtentMax());
    }
    // All measures have to be taken before this call, which changes them.
    block->ResetTransform();
    m_pAbschluss = std::move(abschluss);
}

void PunchUndoCommand::VorUndo(CVuqView* view) {
    if (m_pAbschluss == nullptr || view == nullptr || view->GetStickreihenfolge() == nullptr) {
        return;
    }
    auto* block = dynamic_cast<CDatenBaustein*>(
        view->GetStickreihenfolge()->FindById(m_pAbschluss->blockId, false));
    // The block as the step left it; a block whose objects no longer match
    // (changed since without the history) is left as it is.
    if (block == nullptr ||
        size_t(block->GetDataList()->GetCount()) != m_pAbschluss->objektMasse.size()) {
        return;
    }
    CDataList* liste = block->GetDataList();
    size_t i = 0;
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr; ++i) {
        // The sizes were compared above, so the index stays within the recorded pairs.
        const auto& [min, max] = m_pAbschluss->objektMasse[i];
        liste->GetNext(pos)->SetExtent(min, max);
    }
    block->SetBox(m_pAbschluss->boxMin, m_pAbschluss->boxMax);
    block->SetEndPoint(m_pAbschluss->ende);
    // Not the mark the step left: the state before the step had its frame
    // on its extents, and the undo gives that state back.
    CBaustein::RahmenZustand rahmen = m_pAbschluss->rahmen;
    rahmen.modified = FALSE;
    block->SetRahmenZustand(rahmen);
}

void PunchUndoCommand::Nimm(const CEingabeKontext* context, EingabePosition& position) {
    context->SavePosition(position);
}

void PunchUndoCommand::Setze(CEingabeKontext* context, const EingabePosition& position) {
    context->RestorePosition(position);
    if (context->GetBlock() != nullptr) {
        // Read after RestorePosition, since the restored position may belong to another block than
        // the one the context had.
        context->m_BlockOrigin = context->GetBlock()->GetOrigin();
    }
}

CDatenBaustein* PunchUndoCommand::Block(const CEingabeKontext* context) {
    return context == nullptr ? nullptr : context->GetBlock();
}

// Null also when the context still holds an object that isn't in the current block's list; an
// index of 0 counts as not found.
CDataObject* PunchUndoCommand::Objekt(const CEingabeKontext* context) {
    CDatenBaustein* block = Block(context);
    CDataObject* object = context == nullptr ? nullptr : context->GetCurrentObject();
    return block != nullptr && object != nullptr &&
                   block->GetDataList()->GetObjectIndex(object) > 0
               ? object
               : nullptr;
}

void PunchUndoCommand::Gummiband(CVuqView* view) {
    view->RefreshGummiband();
}

void PunchUndoCommand::BlockUpdate(CVuqView* view, const CEingabeKontext* context) {
    CVuqView::BroadcastUpdate(view, kHinweisEinBaustein, Block(context));
}

void PunchUndoCommand::VollUpdate(CVuqView* view) {
    CVuqView::BroadcastUpdate(view, kHinweisAusdehnung, nullptr);
}

void PunchUndoCommand::BereichUpdate(CVuqView* view, const CRect& rect) {
    view->BroadcastUpdateRect(rect);
}

bool PunchUndoCommand::ReplaceBaustein(CVuqView* view, const CBaustein* stored) {
    CBausteinList* folge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    CBausteinList* bausteine = view == nullptr ? nullptr : view->GetBausteine();
    if (stored == nullptr || folge == nullptr || bausteine == nullptr) {
        return false;
    }
    // The design gets a clone and the command keeps its own copy, so the same state can be put
    // back again after a later redo.
    CBaustein* kopie = stored->CloneWithId();
    if (CBaustein* alt = folge->FindById(stored->GetId(), false)) {
        // Both lists hold the same block, so both must take the copy before the old block is
        // deleted; otherwise one would keep a dangling pointer.
        folge->Replace(alt, kopie);
        bausteine->Replace(alt, kopie);
        VergissAuswahl(view, alt);
        delete alt;
        return true;
    }
    // Gone from the design (its last object was deleted): back at its
    // place in the stitch order, next to the same element in the design;
    // the blocks after it move down again.
    if (const auto* daten = dynamic_cast<const CDatenBaustein*>(stored)) {
        const unsigned nummer = uint16_t(daten->GetNumber());
        // Number 0 has no predecessor to insert after, so the copy goes to the head, and in the
        // design before the block that was first until now.
        if (nummer == 0) {
            if (folge->IsEmpty()) {
                folge->AddTail(kopie);
                bausteine->AddTail(kopie);
            } else {
                CBaustein* erster = folge->GetBaustein(folge->GetHeadPosition());
                folge->AddHead(kopie);
                if (bausteine->InsertBefore(erster, kopie) == 0) {
                    bausteine->AddTail(kopie);
                }
            }
            view->RenumberLists();
            return true;
        }
        // Number 3 looks up index 2 and inserts behind it, so the copy gets index 3 again. With
        // just two blocks left, index 2 doesn't exist and the copy finds no place.
        if (POSITION vor = folge->FindIndex(INT_PTR(nummer) - 1)) {
            CBaustein* vorgaenger = folge->GetBaustein(vor);
            // The cast selects the base list's insert by position; the InsertAfter used for the
            // design below takes a block instead.
            static_cast<CObList*>(folge)->InsertAfter(vor, kopie);
            if (bausteine->InsertAfter(vorgaenger, kopie) == 0) {
                bausteine->AddTail(kopie);
            }
            view->RenumberLists();
            return true;
        }
    }
    // Reached when no block has the id and the kept one is no data block or its predecessor's
    // place is missing. The copy is in no list yet and must be freed here.
    delete kopie;
    return false;
}

// The lists are not renumbered here; a caller that needs matching numbers does so itself, as
// RedoMitKopie does.
bool PunchUndoCommand::RemoveBausteinById(CVuqView* view, int id) {
    CBausteinList* folge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    CBaustein* block = folge == nullptr ? nullptr : folge->FindById(id, false);
    if (block == nullptr) {
        return false;
    }
    block->RemoveFromList(*folge);
    if (CBausteinList* bausteine = view->GetBausteine()) {
        block->RemoveFromList(*bausteine);
    }
    // The selection is told while the block still exists; the delete has to come last.
    VergissAuswahl(view, block);
    delete block;
    return true;
}

bool PunchUndoCommand::RemoveBausteine(CVuqView* view, const CBausteinList& blocks) {
    bool alle = true;
    for (POSITION pos = blocks.GetHeadPosition(); pos != nullptr;) {
        const CBaustein* block = blocks.GetNextBaustein(pos);
        // A failure is noted but doesn't stop the loop, so the remaining blocks are still removed.
        // An empty list gives true.
        if (block == nullptr || !RemoveBausteinById(view, block->GetId())) {
            alle = false;
        }
    }
    return alle;
}

bool PunchUndoCommand::InsertBausteinCopy(CVuqView* view, const CBaustein* stored) {
    const auto* daten = dynamic_cast<const CDatenBaustein*>(stored);
    CBausteinList* folge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    CBausteinList* bausteine = view == nullptr ? nullptr : view->GetBausteine();
    if (daten == nullptr || folge == nullptr || bausteine == nullptr) {
        return false;
    }
    CBaustein* kopie = stored->CloneWithId();
    // Inserts before the block that now has the number: number 2 goes before index 2 and takes
    // that index. Past the end, the copy is appended.
    if (POSITION an = folge->FindIndex(daten->GetNumber())) {
        folge->InsertBeforePos(an, kopie);
    } else {
        folge->AddTail(kopie);
    }
    // A block with a parent goes back into that parent, not into the top level of the design.
    if (kopie->GetParentId() != 0) {
        if (!bausteine->InsertAtParent(kopie->GetParentId(), kopie)) {
            // The stitch order must not keep a block the design lost.
            folge->RemoveAt(folge->Find(kopie));
            delete kopie;
            return false;
        }
        return true;
    }
    const int index = kopie->GetIndexInParent();
    // A negative index, or one past the end, puts the copy at the tail.
    if (POSITION an = index >= 0 ? bausteine->FindIndex(index) : nullptr) {
        bausteine->InsertBeforePos(an, kopie);
    } else {
        bausteine->AddTail(kopie);
    }
    return true;
}

// The list should run in ascending stitch order, since each insert counts on the earlier ones.
// With A B X Y C reduced to A B C, X goes to index 2 and then Y to index 3. Y first would find no
// index 3 and land behind C.
bool PunchUndoCommand::InsertBausteinCopies(CVuqView* view, const CBausteinList& blocks) {
    bool alle = true;
    for (POSITION pos = blocks.GetHeadPosition(); pos != nullptr;) {
        if (!InsertBausteinCopy(view, blocks.GetNextBaustein(pos))) {
            alle = false;
        }
    }
    return alle;
}

// ---- object copy

PunchObjektCommand::~PunchObjektCommand() {
    delete m_pObjektVorher;
    delete m_pObjektNachher;
}

void PunchObjektCommand::MerkeObjekt(const CEingabeKontext* context) {
    delete m_pObjektVorher;
    CDataObject* object = Objekt(context);
    m_pObjektVorher = object == nullptr ? nullptr : object->Clone();
    // The measures belong to the object copy: Undo hands both to Ueberschreibe together.
    m_MasseVorher = Masse(Block(context));
}

PunchObjektCommand::BlockMasse PunchObjektCommand::Masse(const CDatenBaustein* block) {
    return block == nullptr
               ? BlockMasse{}
               : BlockMasse{block->GetBoxMin(), block->GetBoxMax(), block->GetEndPoint()};
}

void PunchObjektCommand::Auffrischen(CVuqView* view, const CEingabeKontext* context) {
    Gummiband(view);
    BlockUpdate(view, context);
}

bool PunchObjektCommand::Ueberschreibe(CVuqView* view, const EingabePosition& von,
                                       const CDataObject* mit, const BlockMasse& masse,
                                       bool merkeNachher) {
    CEingabeKontext* context = Kontext(view, m_Ansichten);
    if (context == nullptr || mit == nullptr) {
        return false;
    }
    // Objekt below reads the context, so the position has to be set first; it must be the one at
    // which the object is in the state to be overwritten.
    Setze(context, von);
    CDataObject* object = Objekt(context);
    // When the edit removed the object, its number names a neighbour now:
    // overwriting that with the copy would corrupt the neighbour.
    if (object == nullptr || object->GetTyp() != mit->GetTyp() ||
        object->GetRuntimeClass() != mit->GetRuntimeClass()) {
        return false;
    }
    if (merkeNachher) {
        delete m_pObjektNachher;
        // The after state has to be cloned before CopyFrom overwrites it; Redo depends on this
        // copy.
        m_pObjektNachher = object->Clone();
        m_MasseNachher = Masse(Block(context));
    }
    object->CopyFrom(mit);
    Block(context)->SetBox(masse.boxMin, masse.boxMax);
    Block(context)->SetEndPoint(masse.ende);
    return true;
}

bool PunchObjektCommand::Undo(CVuqView* view) {
    // The object is looked up at the position after the step, where the edit left it, and the
    // position before is set once the content is back.
    if (!Ueberschreibe(view, m_Nachher, m_pObjektVorher, m_MasseVorher, true)) {
        return false;
    }
    CEingabeKontext* context = Kontext(view, m_Ansichten);
    SetzeVorher(context);
    Auffrischen(view, context);
    return true;
}

bool PunchObjektCommand::Redo(CVuqView* view) {
    if (!Ueberschreibe(view, m_Vorher, m_pObjektNachher, m_MasseNachher, false)) {
        return false;
    }
    CEingabeKontext* context = Kontext(view, m_Ansichten);
    SetzeNachher(context);
    // Used up: the next Undo clones the after state anew.
    delete m_pObjektNachher;
    m_pObjektNachher = nullptr;
    Auffrischen(view, context);
    return true;
}

// ---- block copy

void PunchUndoCommand::MerkeBaustein(const CEingabeKontext* context) {
    // Do may run on a command that already holds a copy, so the old one is freed first. Without a
    // current block the kept copy becomes null.
    delete m_pBausteinVorher;
    CDatenBaustein* block = Block(context);
    m_pBausteinVorher = block == nullptr ? nullptr : block->CloneWithId();
}

bool PunchUndoCommand::UndoMitKopie(CVuqView* view, bool merkeNachher) {
    CEingabeKontext* context = Kontext(view, m_Ansichten);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    context->InvalidateElement();
    if (merkeNachher && Block(context) != nullptr) {
        delete m_pBausteinNachher;
        // Taken while the edited block still exists, because ReplaceBaustein deletes it.
        m_pBausteinNachher = Block(context)->CloneWithId();
    }
    CBausteinList* folge = view->GetStickreihenfolge();
    // Has to be found out before ReplaceBaustein, which brings the block back under this id and
    // would make the test fail.
    m_bBausteinEntfernt = m_pBausteinVorher != nullptr && folge != nullptr &&
                          folge->FindById(m_pBausteinVorher->GetId(), false) == nullptr;
    ReplaceBaustein(view, m_pBausteinVorher);
    // Looks the block up again by id, so the context gets the copy just inserted and not the
    // deleted block.
    SetzeVorher(context);
    Gummiband(view);
    BlockUpdate(view, context);
    return true;
}

bool PunchUndoCommand::RedoMitKopie(CVuqView* view, bool kopiePflicht) {
    CEingabeKontext* context = Kontext(view, m_Ansichten);
    if (context == nullptr || (kopiePflicht && m_pBausteinNachher == nullptr)) {
        return false;
    }
    SetzeVorher(context);
    context->InvalidateElement();
    if (m_bBausteinEntfernt && m_pBausteinVorher != nullptr) {
        // The context must not keep the block that goes.
        if (Block(context) != nullptr && Block(context)->GetId() == m_pBausteinVorher->GetId()) {
            context->SetElement(nullptr);
            context->m_pObject = nullptr;
        }
        // Takes out the block that Undo brought back, then closes the gap in the numbers before
        // the after copy is placed by its number.
        RemoveBausteinById(view, m_pBausteinVorher->GetId());
        view->RenumberLists();
    }
    // When the copy is optional and missing, this call returns at once and changes nothing, so the
    // redo consists of the position alone, apart from a removal above.
    ReplaceBaustein(view, m_pBausteinNachher);
    // ReplaceBaustein inserted a clone, so the kept copy can go; an Undo that is asked to keep the
    // after state makes a new one.
    delete m_pBausteinNachher;
    m_pBausteinNachher = nullptr;
    SetzeNachher(context);
    Gummiband(view);
    BlockUpdate(view, context);
    return true;
}
