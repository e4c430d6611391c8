#pragma once
// "Verschieben": the end of a drag of the selection, with or without copying.
// A plain move is undone by the opposite move; a copying move by removing
// the copies, which are kept as snapshots under their ids for the redo.

#include "geometry/FloatVect.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/WordArrays.h"
#include "views/undo/BausteinUndoCommand.h"

class VerschiebenCommand : public BausteinUndoCommand {
public:
    VerschiebenCommand(const CFloatVect& von, const CFloatVect& nach, BYTE kopie);
    ~VerschiebenCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CFloatVect m_Von;
    CFloatVect m_Nach;
    // The way the blocks went (the view may shorten a drag at the design's edge).
    CFloatVect m_Weg;
    BYTE m_bKopie = 0;
    CDWordArray m_VerschobeneIds;
    CBausteinList m_Kopien;
};
