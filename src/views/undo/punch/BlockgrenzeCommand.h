#pragma once
// Block boundaries while punching: the current block split at the current
// object, the boundary before the current block removed, a new block
// started at a point. Undone by removing the blocks the change made and
// putting copies of those it replaced back under their serial ids.

#include "views/undo/punch/PunchUndoCommand.h"

class BlockgrenzeCommand : public PunchUndoCommand {
public:
    BlockgrenzeCommand();
    ~BlockgrenzeCommand() override;
    // False when the block cannot be split at the position.
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CBaustein* m_pErsterTeil = nullptr;
    CBaustein* m_pZweiterTeil = nullptr;
    CBaustein* m_pUngeteilt = nullptr;
};

class BlockgrenzeEntfernenCommand : public PunchUndoCommand {
public:
    BlockgrenzeEntfernenCommand();
    ~BlockgrenzeEntfernenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CBaustein* m_pVorheriger = nullptr;
    CBaustein* m_pAktueller = nullptr;
    CBaustein* m_pVerbunden = nullptr;
};

class NeuerBausteinCommand : public PunchUndoCommand {
public:
    // A design point, rounded in stitch-data mode and under manual input.
    explicit NeuerBausteinCommand(CFloatVect punkt);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;
    CFloatVect GetPunkt() const { return m_Punkt; }

private:
    // Appends a new block (with the id, when given) and starts it at the point.
    void Beginne(CVuqView* view, CEingabeKontext* context, int id);
    CFloatVect m_Punkt;
};
