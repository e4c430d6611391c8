#pragma once
// The bases of the block-mode commands that restore by whole-block
// snapshots: SelectionUndoCommand for the selected blocks (or, where
// allowed, every design block when nothing is selected), DesignUndoCommand
// for the whole design list. Do takes copies with ids of the targets, lets
// the derived command change them (Apply) and records the ids the change
// left; Undo and Redo exchange the blocks of those ids for the copies, so
// every block comes back under its id, at its list place and stitch-order
// place, and the selection of either side is marked again.

#include "model/blocks/liste/BausteinList.h"
#include "platform/core/WordArrays.h"
#include "views/undo/BausteinUndoCommand.h"

class CEdit_View;

class SelectionUndoCommand : public BausteinUndoCommand {
public:
    // allowEmpty 1: with nothing selected the command works on every design
    // block; 0: it needs a selection.
    explicit SelectionUndoCommand(BYTE allowEmpty);
    ~SelectionUndoCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    // The change on the target blocks (the selection's blocks, or the design
    // list); false ends Do with false.
    virtual bool Apply(CEdit_View* view, CBausteinList& target) = 0;

    BYTE GetAllowEmpty() const { return m_bAllowEmpty; }

protected:
    // After undo and redo exchanged the snapshots: what the change did
    // beyond its targets is brought in line with them again.
    virtual void NachDemTausch(CEdit_View* /*view*/) {}

    CBausteinList m_Before;  // owning: copies with ids, taken by Do
    CBausteinList m_After;   // owning: copies of the changed blocks, taken by Undo
    CDWordArray m_SelectionBefore;
    CDWordArray m_TargetAfter;
    CDWordArray m_SelectionAfter;
    BYTE m_bAllowEmpty = 0;
};

class DesignUndoCommand : public BausteinUndoCommand {
public:
    DesignUndoCommand();
    ~DesignUndoCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    // The change on the whole design; false ends Do with false.
    virtual bool Apply(CEdit_View* view) = 0;

protected:
    CBausteinList m_Before;  // owning
    CBausteinList m_After;   // owning
    CDWordArray m_IdsAfter;
};
