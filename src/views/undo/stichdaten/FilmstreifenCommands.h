#pragma once
// The film strip's switches on one data block: the trim and the stop
// before it (the block's flag and the function at the end of the block
// before it, or that letter's own setting) and the needle change at its
// head (a letter carries its needle on to the letters after it that had
// the same one). Each finds its block again by serial id in the stitch
// order; undo sets the values from before, redo those from do.

#include <cstdint>

#include "document/undo/UndoCommand.h"
#include "platform/core/WordArrays.h"

class CDatenBaustein;
class CEdit_View;

// The trim (kind Fadenschneiden) or stop switch before a block.
class BlockSchalterCommand : public UndoCommand {
public:
    enum Art : int {
        kFadenschneiden = 0,
        kStop = 1,
    };
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    // on: the new flag (the inverse of the block's flag when it was clicked).
    BlockSchalterCommand(Art art, int blockId, int on);

private:
    // undo: the connections of the block before come back as Do found them
    // (a hand-set end function switches them off).
    bool Setze(CVuqView* view, bool on, bool undo);

    Art m_nArt;
    int32_t m_nBlockId;
    int32_t m_bOn;
    BYTE m_bVerbindungDavor = 0;
};

class BlockFadenschneidenCommand : public BlockSchalterCommand {
public:
    BlockFadenschneidenCommand(int blockId, int on);
};

class BlockStopCommand : public BlockSchalterCommand {
public:
    BlockStopCommand(int blockId, int on);
};

class BlockNadelwechselCommand : public UndoCommand {
public:
    // requested: the needle chosen, 0 to take over the needle of the block
    // before it.
    BlockNadelwechselCommand(int blockId, int requested);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    int GetApplied() const { return m_nApplied; }
    int GetPrevious() const { return m_nPrevious; }
    const CDWordArray& GetFollowers() const { return m_Followers; }

private:
    // Puts the needle where Do put the applied one (a letter with its
    // followers, a frame, the design's start needle, the heading change).
    bool Setze(CVuqView* view, int needle);

    int32_t m_nBlockId;
    int32_t m_nRequested;
    int32_t m_nApplied = 0;
    int32_t m_nPrevious = 0;
    CDWordArray m_Followers;
};
