#pragma once
// "Normieren": resets the transform of the selected blocks and rounds their
// coordinates; undo puts each block back whole from its copy, stitch
// objects included, under its id and at its list place.

#include "model/blocks/liste/BausteinList.h"
#include "views/undo/BausteinUndoCommand.h"

class NormierenCommand : public BausteinUndoCommand {
public:
    NormierenCommand();
    ~NormierenCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CBausteinList m_Vorher;
};
