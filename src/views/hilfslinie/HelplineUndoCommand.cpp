// The base of the drawing-element commands: removing lines by id, putting
// stored copies back and replacing lines in place.

#include "views/hilfslinie/HelplineUndoCommand.h"

#include "model/blocks/Baustein.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "views/edit/EditView.h"

// Works only when both blocks are lines and differ. With a null, another kind of block or the same
// line twice it returns without touching anything, so ReplaceBaustein needs no check of the old
// block's kind.
void RelinkAttached(CVuqView* view, CBaustein* from, CBaustein* to) {
    CHelplineBaustein* alt = AlsHelpline(from);
    CHelplineBaustein* neu = AlsHelpline(to);
    if (alt == nullptr || neu == nullptr || alt == neu) {
        return;
    }
    // The texts themselves hold the line they run on: each must let go of
    // the old line, which is about to be deleted, and take the new one.
    if (CBausteinList* bausteine = view != nullptr ? view->GetBausteine() : nullptr) {
        bausteine->ReplaceHelplineLink(alt, neu);
    }
    // Whatever else hangs on the line moves over as it is.
    CObList rest;
    // The walk runs over a copy of the list, because Detach changes what hangs on the old line
    // while the loop is still going.
    rest.AddTail(const_cast<CObList*>(&alt->GetAttached()));
    for (POSITION pos = rest.GetHeadPosition(); pos != nullptr;) {
        auto* block = static_cast<CBaustein*>(rest.GetNext(pos));
        alt->Detach(block);
        neu->Attach(block);
    }
}

// A null view gives null as well, since dynamic_cast passes null through; one test of the result
// covers both cases.
CEdit_View* HelplineUndoCommand::AlsEditView(CVuqView* view) {
    return dynamic_cast<CEdit_View*>(view);
}

bool HelplineUndoCommand::ZurueckZumVorzustand(CVuqView* view, bool geaendert) {
    CEdit_View* edit = AlsEditView(view);
    if (geaendert && edit != nullptr) {
        edit->GetHelplineEditor().SetState(&m_Before);
    }
    return geaendert;
}

// Stops at the first failure and does not put back what is already gone: with ids 5, 7, 9 and no
// block 7, block 5 is deleted, 9 stays and the answer is false. An empty array answers true.
bool HelplineUndoCommand::RemoveByIds(CVuqView* view, const CDWordArray& ids) {
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        if (!RemoveById(view, UINT(ids[i]))) {
            return false;
        }
    }
    return true;
}

bool HelplineUndoCommand::RemoveById(CVuqView* view, UINT id) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CBaustein* block = edit->FindInZeichnung(int(id));
    return block != nullptr && RemoveBaustein(view, block);
}

// Takes over the block: past the null checks it is deleted even when it was not in the list, and
// false then reports only that. The caller's pointer must not be used afterwards.
bool HelplineUndoCommand::RemoveBaustein(CVuqView* view, CBaustein* block) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || block == nullptr) {
        return false;
    }
    const bool inList = block->RemoveFromList(*edit->GetZeichnung());
    // The line has left the list but still exists here; drawing needs the object, so this must
    // come before the delete.
    if (CHelplineBaustein* line = AlsHelpline(block)) {
        line->DrawInWindow(edit, true);
    }
    delete block;
    return inList;
}

bool HelplineUndoCommand::InsertCopies(CVuqView* view, const CBausteinList& list, bool select) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        InsertCopy(view, list.GetNextBaustein(pos), select);
    }
    return true;
}

// The stored block stays with the caller and can serve again; the drawing gets its own clone. The
// clone goes to the end of the list, so a former position has to be restored separately, for
// instance with RestoreOrder.
bool HelplineUndoCommand::InsertCopy(CVuqView* view, const CBaustein* stored, bool select) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || stored == nullptr) {
        return false;
    }
    CBaustein* copy = stored->CloneWithId();
    edit->GetZeichnung()->AddTail(copy);
    if (CHelplineBaustein* line = AlsHelpline(copy)) {
        CRect unused;
        line->InvalidateAttachedTexts(unused);
    }
    if (select) {
        edit->GetHelplineEditor().SetCurrent(copy);
    }
    return true;
}

// Blocks that cannot be replaced are passed over, and the answer is true regardless.
bool HelplineUndoCommand::ReplaceAll(CVuqView* view, const CBausteinList& list) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        ReplaceBaustein(view, list.GetNextBaustein(pos));
    }
    return true;
}

bool HelplineUndoCommand::ReplaceBaustein(CVuqView* view, const CBaustein* stored) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || stored == nullptr) {
        return false;
    }
    CBausteinList* list = edit->FindListOf(stored->GetId());
    if (list == nullptr) {
        return false;
    }
    POSITION at = nullptr;
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
        // GetNextBaustein moves pos on, so the position of the block being tested is kept first.
        const POSITION here = pos;
        if (list->GetNextBaustein(pos)->GetId() == stored->GetId()) {
            at = here;
            break;
        }
    }
    if (at == nullptr) {
        return false;
    }
    auto* old = static_cast<CBaustein*>(list->GetAt(at));
    CBaustein* copy = stored->CloneWithId();
    // SetAt swaps only the pointer, which keeps the place in the list. The old block stays alive
    // until its attachments have moved and the editor has dropped it.
    list->SetAt(at, copy);
    CHelplineEditor& editor = edit->GetHelplineEditor();
    if (CHelplineBaustein* line = AlsHelpline(copy)) {
        RelinkAttached(view, old, copy);
        editor.ForgetBaustein(old);
        editor.SetCurrent(line);
    } else {
        editor.ForgetBaustein(old);
    }
    delete old;
    if (CHelplineBaustein* line = AlsHelpline(copy)) {
        line->DrawInWindow(edit, true);
        CRect unused;
        line->InvalidateAttachedTexts(unused);
    }
    return true;
}

void HelplineUndoCommand::SnapshotByIds(CVuqView* view, const CDWordArray& ids,
                                        CBausteinList& list) {
    list.DeleteAll();
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return;
    }
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        CBaustein* block = edit->FindInZeichnung(int(ids[i]));
        if (block == nullptr) {
            return;
        }
        list.AddTail(block->CloneWithId());
    }
}

// The slot is emptied before the clone is made, so block must not be the one the slot holds. A
// null block just clears the slot.
void HelplineUndoCommand::StoreClone(const CBaustein* block, CBaustein*& slot) {
    delete slot;
    slot = block != nullptr ? block->CloneWithId() : nullptr;
}

std::vector<int> HelplineUndoCommand::ListOrder(CVuqView* view) {
    std::vector<int> order;
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return order;
    }
    CBausteinList* list = edit->GetZeichnung();
    order.reserve(size_t(list->GetCount()));
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
        order.push_back(list->GetNextBaustein(pos)->GetId());
    }
    return order;
}

// Ids without a block are skipped. List 3, 1, 9, 2 with order 1, 2, 3 becomes 1, 2, 3, 9.
void HelplineUndoCommand::RestoreOrder(CVuqView* view, const std::vector<int>& order) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return;
    }
    CBausteinList* list = edit->GetZeichnung();
    CObList sorted;
    for (int id : order) {
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            const POSITION here = pos;
            if (list->GetNextBaustein(pos)->GetId() == id) {
                // Fetched before RemoveAt, which makes the position invalid.
                sorted.AddTail(list->GetAt(here));
                list->RemoveAt(here);
                break;
            }
        }
    }
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
        sorted.AddTail(list->GetNext(pos));
    }
    // RemoveAll drops only the pointers; the blocks live on in sorted and are appended again
    // below. DeleteAll here would destroy them.
    list->RemoveAll();
    for (POSITION pos = sorted.GetHeadPosition(); pos != nullptr;) {
        list->AddTail(sorted.GetNext(pos));
    }
}
