#pragma once
// "Verschieben" of the alphabet editor's template picture: the picture
// tool's drag from one point to another. A drag shorter than the view's
// minimum makes no history entry.

#include "geometry/FloatVect.h"
#include "views/undo/BausteinUndoCommand.h"

class AlphBildVerschiebenCommand : public BausteinUndoCommand {
public:
    AlphBildVerschiebenCommand(const CFloatVect& from, const CFloatVect& to);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    bool Verschiebe(CVuqView* view, const CFloatVect& from, const CFloatVect& to);

    CFloatVect m_From;
    CFloatVect m_To;
};
