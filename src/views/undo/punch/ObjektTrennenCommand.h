#pragma once
// Running lines split at the current point ("Objekt auftrennen") and joined
// with their neighbour ("Objekt verbinden"); both kept as block copies.

#include "views/undo/punch/PunchUndoCommand.h"

class ObjektAuftrennenCommand : public PunchBausteinCommand {
public:
    ObjektAuftrennenCommand();
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override { return UndoMitKopie(view, true); }
    bool Redo(CVuqView* view) override { return RedoMitKopie(view); }
};

class ObjektVerbindenCommand : public PunchBausteinCommand {
public:
    ObjektVerbindenCommand();
    // At the first point the line joins the one before it, at the last
    // point of its curve the one after it.
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override { return UndoMitKopie(view, true); }
    bool Redo(CVuqView* view) override { return RedoMitKopie(view); }
};
