#include "document/undo/BausteinUndoCommand.h"

#include "document/ansicht/EditView.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

namespace {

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
    CBausteinList* list = view->GetListOfId(block->GetId());
    const bool removed = list != nullptr && block->RemoveFromList(*list);
    // The stitch order holds data blocks only: a group's data blocks leave
    // it with the group, or they would stay behind deleted.
    if (CBausteinList* stichfolge = view->GetStichfolge()) {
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
    for (POSITION pos = source.GetHeadPosition(); pos != nullptr;) {
        InsertCopy(view, source.GetNextBaustein(pos), select);
    }
    RestoreStitchOrder(view);
    return true;
}

bool BausteinUndoCommand::InsertCopy(CVuqView* view, const CBaustein* block, bool select) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || block == nullptr) {
        return false;
    }
    CBausteinList* list = view->GetListForKind(block);
    if (list == nullptr) {
        return false;
    }
    CBaustein* copy = block->CloneWithId();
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
    CBausteinList* stichfolge = view == nullptr ? nullptr : view->GetStichfolge();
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

int GetContextStitchNumber(CVuqView*) {
    return 0;
}

CEingabeKontext* GotoStitchNumber(CVuqView*, int) {
    return nullptr;
}
