#pragma once
// "In Linie umwandeln": circles and shapes of the drawing become free
// polylines, in place or as new blocks in their stead. Before keeps only
// the copies of blocks that were converted.

#include "model/blocks/liste/BausteinList.h"
#include "platform/core/WordArrays.h"
#include "views/undo/BausteinUndoCommand.h"

class InLinieCommand : public BausteinUndoCommand {
public:
    InLinieCommand();
    ~InLinieCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CBausteinList m_Vorher;
    CBausteinList m_Nachher;
    CDWordArray m_UmgewandelteIds;
    CDWordArray m_NeueIds;
    CDWordArray m_AuswahlNachher;
};
