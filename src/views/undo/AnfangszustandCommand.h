#pragma once
// "Anfangszust.": the design's initial machine state with the head distance
// and the operating mode that follow from it. Undo and redo write the value
// fields only, so the document state's two flag words stay its own.

#include "document/undo/UndoCommand.h"
#include "model/MaschinenZustand.h"

class AnfangszustandCommand : public UndoCommand {
public:
    explicit AnfangszustandCommand(const CMaschinenZustand& neu);

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    // Head distance, operating mode and the edit context from the document's state.
    static void FolgeZustand(CVuqView* view);

    CMaschinenZustand m_Alt;
    CMaschinenZustand m_Neu;
};
