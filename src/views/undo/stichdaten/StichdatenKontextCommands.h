#pragma once
// The block-mode commands that walk the stitch order with an input context
// of their own (no view; the design's start point and a copy of its initial
// machine state): the laser automatic on the target blocks and the sequin
// device swap over the whole design. And "Alles verbinden", which joins
// every block that can be joined and restores by whole-design snapshots.

#include <cstdint>

#include "views/undo/SelectionUndoCommand.h"

class LaserautomatikCommand : public SelectionUndoCommand {
public:
    // The stitch length from which the laser is switched off.
    explicit LaserautomatikCommand(int32_t laenge);
    bool Apply(CEdit_View* view, CBausteinList& target) override;

private:
    int32_t m_nLaenge;
};

class PaillettenTauschCommand : public DesignUndoCommand {
public:
    // Left and right devices swapped; the bands of the left device, of the
    // right device swapped.
    PaillettenTauschCommand(BYTE geraete, BYTE baenderLinks, BYTE baenderRechts);
    bool Apply(CEdit_View* view) override;

private:
    BYTE m_bGeraete;
    BYTE m_bBaenderLinks;
    BYTE m_bBaenderRechts;
};

class AllesVerbindenCommand : public BausteinUndoCommand {
public:
    AllesVerbindenCommand();
    ~AllesVerbindenCommand() override;
    // A history entry also when nothing could be joined.
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CBausteinList m_Before;  // owning
    CBausteinList m_After;   // owning
};
