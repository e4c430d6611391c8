#include "views/undo/BausteinUndoCommand.h"

#include <algorithm>
#include <vector>

#include "document/EditDoc.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/text/TextBaustein.h"
#include "views/edit/EditView.h"

namespace {

// The stepping mode of the edit context that goes to a stitch number.
constexpr uint16_t kSchrittZuStichnummer = 3;

CEdit_View* AlsEditView(CVuqView* view) {
    return view != nullptr && view->IsKindOf(RUNTIME_CLASS(CEdit_View))
               ? static_cast<CEdit_View*>(view)
               : nullptr;
}

}  // namespace

BausteinUndoCommand::BausteinUndoCommand() = default;

BausteinUndoCommand::~BausteinUndoCommand() = default;

bool BausteinUndoCommand::RemoveByIds(CVuqView* view, const CDWordArray& ids) {
    // Every id is tried: stopping at a missing one would leave the later
    // blocks in the design, and a caller re-inserting its snapshots would
    // then bring them in a second time under the same id.
    bool alle = true;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        if (!RemoveById(view, int(ids.GetAt(i)))) {
            alle = false;
        }
    }
    return alle;
}

bool BausteinUndoCommand::RemoveById(CVuqView* view, int id) {
    if (AlsEditView(view) == nullptr) {
        return false;
    }
    CBaustein* block = view->FindBaustein(id);
    return block != nullptr && RemoveBaustein(view, block);
}

bool BausteinUndoCommand::RemoveBaustein(CVuqView* view, CBaustein* block) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || block == nullptr) {
        return false;
    }
    CBausteinList* list = view->FindListOf(block->GetId());
    const bool removed = list != nullptr && block->RemoveFromList(*list);
    // The stitch order holds data blocks only: a group's data blocks leave
    // it with the group, or they would stay behind deleted.
    if (CBausteinList* stichfolge = view->GetStickreihenfolge()) {
        CObList daten;
        block->CollectDataBlocks(daten);
        daten.AddTail(block);
        for (POSITION pos = daten.GetHeadPosition(); pos != nullptr;) {
            CObject* data = daten.GetNext(pos);
            if (POSITION at = stichfolge->Find(data)) {
                stichfolge->RemoveAt(at);
            }
        }
    }
    if (edit->GetEditLevel() == kEbeneZeichnung) {
        edit->ForgetBaustein(block);
    }
    delete block;
    return removed;
}

bool BausteinUndoCommand::InsertCopies(CVuqView* view, const CBausteinList& source, bool select) {
    ClearCollected();
    // Each copy goes back before the element at its old index, which holds
    // only when the lower indices are back already: a snapshot of a
    // selection made out of list order would otherwise come back reordered.
    // Ascending and stable; blocks without an index (appended) last.
    std::vector<const CBaustein*> folge;
    folge.reserve(size_t(source.GetCount()));
    for (POSITION pos = source.GetHeadPosition(); pos != nullptr;) {
        folge.push_back(source.GetNextBaustein(pos));
    }
    std::stable_sort(folge.begin(), folge.end(), [](const CBaustein* a, const CBaustein* b) {
        return unsigned(a->GetIndexInParent()) < unsigned(b->GetIndexInParent());
    });
    for (const CBaustein* block : folge) {
        InsertCopy(view, block, select);
    }
    RestoreStitchOrder(view);
    // The blocks that stayed were numbered without the ones now back.
    if (CBausteinList* stichfolge = view == nullptr ? nullptr : view->GetStickreihenfolge()) {
        stichfolge->NumberDataBlocks();
    }
    return true;
}

bool BausteinUndoCommand::InsertCopy(CVuqView* view, const CBaustein* block, bool select) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || block == nullptr) {
        return false;
    }
    CBausteinList* list = view->GetListFor(block);
    if (list == nullptr) {
        return false;
    }
    CBaustein* copy = block->CloneWithId();
    // A text block (also inside a group) finds its drawing line again by the
    // link its copy kept.
    if (CEdit_Doc* doc = view->GetEditDoc()) {
        CBausteinList einzeln;
        einzeln.AddTail(copy);
        einzeln.RelinkTextBlocks(doc->GetZeichenlinien());
    }
    const int index = block->GetIndexInParent();
    if (index >= 0 && index < list->GetCount()) {
        list->InsertBeforePos(list->FindIndex(index), copy);
    } else {
        list->AddTail(copy);
    }
    copy->CollectDataBlocks(m_Collected);
    if (select) {
        edit->SelectBaustein(copy, true);
    }
    return true;
}

void BausteinUndoCommand::SnapshotList(const CBausteinList& source, CBausteinList& target) {
    CloneListWithIds(source, target);
}

bool BausteinUndoCommand::SnapshotByIds(CVuqView* view, const CDWordArray& ids,
                                        CBausteinList& target) {
    target.DeleteAll();
    if (view == nullptr) {
        return ids.GetSize() == 0;
    }
    // Like RemoveByIds, every id is tried, so that what is removed is
    // exactly what was copied.
    bool alle = true;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        if (const CBaustein* block = view->FindBaustein(int(ids.GetAt(i)))) {
            target.AddTail(block->CloneWithId());
        } else {
            alle = false;
        }
    }
    return alle;
}

void BausteinUndoCommand::ClearCollected() {
    m_Collected.RemoveAll();
}

void BausteinUndoCommand::RestoreStitchOrder(CVuqView* view) {
    CBausteinList* stichfolge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    m_Collected.SortDataBlocks(0);
    while (!m_Collected.IsEmpty()) {
        auto* data = dynamic_cast<CDatenBaustein*>(static_cast<CBaustein*>(m_Collected.RemoveHead()));
        if (data == nullptr || stichfolge == nullptr) {
            continue;
        }
        const int index = data->GetNumber();
        if (index >= 0 && index < stichfolge->GetCount()) {
            stichfolge->InsertBeforePos(stichfolge->FindIndex(index), data);
        } else {
            stichfolge->AddTail(data);
        }
    }
}

void CloneListWithIds(const CBausteinList& source, CBausteinList& target) {
    target.DeleteAll();
    for (POSITION pos = source.GetHeadPosition(); pos != nullptr;) {
        target.AddTail(source.GetNextBaustein(pos)->CloneWithId());
    }
}

void CollectByIds(const CDWordArray& ids, const CBausteinList& source, CBausteinList& target) {
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        CBaustein* block = source.FindById(int(ids.GetAt(i)), false);
        if (block != nullptr && target.Find(block) == nullptr) {
            target.AddTail(block);
        }
    }
}

bool ContainsId(const CDWordArray& ids, int id) {
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        if (int(ids.GetAt(i)) == id) {
            return true;
        }
    }
    return false;
}

int GetContextStitchNumber(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || (!edit->IsStichModus() && !edit->IsKoordinatenModus())) {
        return 0;
    }
    CEingabeKontext* context = edit->GetEingabeKontext();
    CDatenBaustein* current = context == nullptr ? nullptr : context->GetBlock();
    CDataObject* object = current == nullptr ? nullptr : context->GetCurrentObject();
    CBausteinList* stichfolge = view->GetStickreihenfolge();
    if (object == nullptr || stichfolge == nullptr) {
        return 0;
    }
    // Counted as the document's step to a stitch number counts: every data
    // block's records whole, then the current block's up to the object,
    // then the stitch inside it.
    int number = 0;
    for (POSITION pos = stichfolge->GetHeadPosition(); pos != nullptr;) {
        auto* data = dynamic_cast<CDatenBaustein*>(stichfolge->GetNextBaustein(pos));
        if (data == current) {
            break;
        }
        if (data != nullptr) {
            number += data->CountStichdaten(nullptr, nullptr);
        }
    }
    number += current->CountStichdaten(nullptr, object);
    if (object->GetTyp() >= kObjektStich) {
        number += context->m_EditAuswahl.m_PunktIndex;
    }
    return number;
}

CEingabeKontext* GotoStitchNumber(CVuqView* view, int number) {
    CEdit_View* edit = AlsEditView(view);
    CEdit_Doc* doc = edit == nullptr ? nullptr : edit->GetEditDoc();
    if (doc == nullptr || (!edit->IsStichModus() && !edit->IsKoordinatenModus())) {
        return nullptr;
    }
    CEingabeKontext* context = edit->GetEingabeKontext();
    if (context == nullptr) {
        return nullptr;
    }
    context->Reset(TRUE);
    const SuchKriterien gespeichert = context->m_Suche;
    context->m_Suche.art = kSchrittZuStichnummer;
    context->m_Suche.stichNummer = number;
    doc->StepStitches(context, 1);
    context->m_Suche = gespeichert;
    return context;
}
