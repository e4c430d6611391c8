#pragma once
// The undo and redo of a command that changed one block, or made a new one
// beside it: undo keeps the block's present state (after), removes it and
// puts back the copy from before (or, for a new block, only removes it);
// redo removes the block again and inserts the after copy.

#include "model/blocks/liste/BausteinList.h"
#include "views/undo/BausteinUndoCommand.h"

class CBaustein;

class ErsetzterBausteinCommand : public BausteinUndoCommand {
public:
    ~ErsetzterBausteinCommand() override;

    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    int GetZielId() const { return m_nZielId; }

protected:
    // Before = the snapshot of the block with the id alone: the undo removes
    // that one block, so copies of further selected blocks would come back a
    // second time.
    void MerkeVorher(CVuqView* view, int id);

    BYTE m_bNeu = 0;  // the block is a new one beside the old
    int m_nZielId = 0;
    CBaustein* m_pNachher = nullptr;
    CBausteinList m_Vorher;
};
