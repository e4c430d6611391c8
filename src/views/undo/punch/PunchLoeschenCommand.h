#pragma once
// The punch editor's deletions: the context's delete at the position (the
// current point or function, and the element or block when it runs
// empty), kept as a block copy or an object copy, and "Objekt löschen",
// which takes every reference point of an automatic object.

#include "views/undo/punch/PunchUndoCommand.h"

// "Löschen" kept as a block copy: also a block the delete emptied comes back.
class LoeschenBausteinCommand : public PunchBausteinCommand {
public:
    LoeschenBausteinCommand();
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;
};

// "Löschen" kept as an object copy.
class PunchLoeschenCommand : public PunchObjektCommand {
public:
    PunchLoeschenCommand();
    bool Do(CVuqView* view) override;
};

// Design view in reference-point mode only.
class ObjektLoeschenCommand : public PunchObjektCommand {
public:
    ObjektLoeschenCommand();
    bool Do(CVuqView* view) override;
};
