#pragma once
// The base of the commands that delete, re-insert or replace building
// blocks. It removes blocks by serial id and re-inserts snapshots made with
// CBaustein::CloneWithId, so a block comes back under its own id, at its
// old place in its list and at its old place in the stitch order; every
// older and newer command in the history then finds it again.

#include "document/undo/UndoCommand.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/WordArrays.h"

class CBaustein;
class CEingabeKontext;

class BausteinUndoCommand : public UndoCommand {
public:
    BausteinUndoCommand();
    // Deletes no block: a command owning snapshot lists deletes their
    // blocks in its own destructor.
    ~BausteinUndoCommand() override;

    // Removes every block of the ids that is found (in id order); true
    // when all were found (also for no ids).
    virtual bool RemoveByIds(CVuqView* view, const CDWordArray& ids);
    // False unless the view is a design view and the block is found.
    virtual bool RemoveById(CVuqView* view, int id);
    // Takes the block out of its list, its group and the stitch order and
    // deletes it; whether its list (or group) held it.
    virtual bool RemoveBaustein(CVuqView* view, CBaustein* block);
    // InsertCopy for every block of the list, then the stitch order is
    // restored. True.
    virtual bool InsertCopies(CVuqView* view, const CBausteinList& source, bool select);
    // Inserts a copy of the snapshot under its id at its stored place in
    // the list for its kind; its data blocks are collected for
    // RestoreStitchOrder.
    virtual bool InsertCopy(CVuqView* view, const CBaustein* block, bool select);

    // The target's blocks are deleted, then copies with ids of the source's.
    static void SnapshotList(const CBausteinList& source, CBausteinList& target);
    // The target's blocks are deleted, then copies with ids of the blocks of
    // the ids that are found, in id order; true when all were found.
    static bool SnapshotByIds(CVuqView* view, const CDWordArray& ids, CBausteinList& target);
    void ClearCollected();
    // The collected data blocks go back into the stitch order at their
    // sequence numbers; the collected list ends empty.
    void RestoreStitchOrder(CVuqView* view);

    const CDWordArray& GetIds() const { return m_Ids; }

protected:
    // The ids a command records, as a rule the view's selection at Do.
    CDWordArray m_Ids;
    // Data blocks collected while snapshots are re-inserted; not owning.
    CBausteinList m_Collected;
};

// Deletes the target's blocks, then appends a CloneWithId of each of the
// source's in order.
void CloneListWithIds(const CBausteinList& source, CBausteinList& target);
// The top-level elements of the source with the ids, in id order, appended
// to the target unless there already (the target does not own them).
void CollectByIds(const CDWordArray& ids, const CBausteinList& source, CBausteinList& target);
bool ContainsId(const CDWordArray& ids, int id);
// In stitch or coordinate mode with a current block and object in the
// view's edit context: the number of the context's current stitch over
// the design's data blocks in stitch order; else 0.
int GetContextStitchNumber(CVuqView* view);
// In stitch or coordinate mode: the edit context steps to the stitch
// number and is returned; else null.
CEingabeKontext* GotoStitchNumber(CVuqView* view, int number);
