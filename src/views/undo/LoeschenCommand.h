#pragma once
// "Ausschneiden" and "Löschen": the selected blocks leave the design (cut
// puts them on the clipboard); undo brings back their snapshots under their
// ids at their list places and stitch-order positions.

#include "model/blocks/liste/BausteinList.h"
#include "views/undo/BausteinUndoCommand.h"

class LoeschenCommand : public BausteinUndoCommand {
public:
    explicit LoeschenCommand(int ausschneiden);
    ~LoeschenCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    int m_bAusschneiden = 0;
    CBausteinList m_Vorher;
};
