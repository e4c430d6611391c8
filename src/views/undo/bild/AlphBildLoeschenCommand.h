#pragma once
// "Löschen" of the alphabet editor's template picture in picture mode: the
// first template picture, restored from a snapshot under its id.

#include "model/blocks/liste/BausteinList.h"
#include "views/undo/BausteinUndoCommand.h"

class AlphBildLoeschenCommand : public BausteinUndoCommand {
public:
    AlphBildLoeschenCommand();
    ~AlphBildLoeschenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    bool LoescheErstes(CVuqView* view);

    CBausteinList m_Snapshots;
};
