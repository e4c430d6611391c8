#pragma once
// Commands for the tests and benchmarks of the undo machinery.

#include "FakeEditView.h"
#include "views/undo/BausteinUndoCommand.h"

namespace undo_test {

// Deletes the selected blocks; undo brings the snapshots back selected.
class LoeschCommand : public BausteinUndoCommand {
public:
    bool Do(CVuqView* view) override {
        auto* edit = dynamic_cast<FakeEditView*>(view);
        if (edit == nullptr || edit->GetMarkierteBausteine()->IsEmpty()) {
            return false;
        }
        view->RenumberLists();
        SnapshotList(*edit->GetMarkierteBausteine(), m_Vorher);
        edit->GetMarkierteBausteine()->GetIds(&m_Ids);
        edit->DeselectBaustein(nullptr);
        return RemoveByIds(view, m_Ids);
    }
    bool Undo(CVuqView* view) override { return InsertCopies(view, m_Vorher, true); }
    bool Redo(CVuqView* view) override { return RemoveByIds(view, m_Ids); }
    ~LoeschCommand() override { m_Vorher.DeleteAll(); }

private:
    CBausteinList m_Vorher;
};

}  // namespace undo_test
