#pragma once
// "autoBlock": the stitch order is walked with the stop criteria of the
// dialog "Blockgrenze bei", and each plain data block is split where the
// walk stops, at least 10 stitches after the last split. Undo joins every
// split block back into the one before it and then gives the design back
// from the copies with ids Do took, byte for byte; redo walks again and
// gives the blocks it makes the ids the first walk recorded, so that a
// later undo finds them.

#include "model/EingabeKontext.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/WordArrays.h"
#include "views/undo/BausteinUndoCommand.h"

class AutoBlockCommand : public BausteinUndoCommand {
public:
    // The fewest stitches between two splits.
    static constexpr int kMindestStiche = 10;

    // The dialog's stop criteria for the walk.
    explicit AutoBlockCommand(const SuchKriterien& navigation);
    ~AutoBlockCommand() override;

    // Each false when nothing was split.
    bool Do(CVuqView* view) override;
    bool Redo(CVuqView* view) override;
    // False when a split block or the block before it has left the stitch
    // order; the blocks joined until then stay joined.
    bool Undo(CVuqView* view) override;

    const CDWordArray& GetCreatedIds() const { return m_CreatedIds; }

private:
    bool Trenne(CVuqView* view, bool redo);
    // The copies do not carry the flag of a block whose frame waits to be
    // renewed when the walk leaves it; undo gives it back, so that redo
    // walks the design as Do did.
    void MerkeGeaenderte(const CBausteinList& folge);
    void MarkiereGeaenderte(const CBausteinList& folge);

    CDWordArray m_CreatedIds;
    SuchKriterien m_Navigation;
    CBausteinList m_Before;  // owning: the design list before the first walk
    CDWordArray m_Geaendert;  // stitch-order blocks whose frames waited to be renewed
};
