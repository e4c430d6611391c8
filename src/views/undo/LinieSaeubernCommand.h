#pragma once
// "Zeichenlinie säubern": cleans the selected open drawing lines with the
// two parameters of the cleaning dialog. Before keeps only the copies of
// lines that were cleaned.

#include "model/blocks/liste/BausteinList.h"
#include "platform/core/WordArrays.h"
#include "views/undo/BausteinUndoCommand.h"

class LinieSaeubernCommand : public BausteinUndoCommand {
public:
    LinieSaeubernCommand(WORD erster, WORD zweiter);
    ~LinieSaeubernCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    WORD m_nErster = 0;
    WORD m_nZweiter = 0;
    CDWordArray m_GesaeuberteIds;
    CBausteinList m_Vorher;
};

// Deletes every block of the list whose id the array does not hold.
void BehalteNurIds(CBausteinList& liste, const CDWordArray& ids);
