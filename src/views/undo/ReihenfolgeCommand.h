#pragma once
// The film strip's reorder of a whole list (the stitch order or the view's
// edit list) and the stacking-order commands that move one block within
// the view's edit list.

#include "platform/core/WordArrays.h"
#include "views/undo/BausteinUndoCommand.h"

class CBausteinList;

class ReihenfolgeCommand : public BausteinUndoCommand {
public:
    // The new order as top-level ids; with stitch order set, the stitch order
    // is reordered, else the view's edit list.
    ReihenfolgeCommand(const CDWordArray& neueReihenfolge, BYTE stichfolge);

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    bool Ordne(CVuqView* view, const CDWordArray& reihenfolge);

    CDWordArray m_Neu;
    CDWordArray m_Alt;
    BYTE m_bStichfolge = 0;
};

// Directions of the stacking order; the values are those the block menu passes.
enum StapelRichtung : int {
    kStapelEinsZurueck = -1,
    kStapelAnfang = 0,
    kStapelEinsVor = 1,
    kStapelEnde = 2,
};

class StapelCommand : public BausteinUndoCommand {
public:
    StapelCommand(int bausteinId, int richtung);

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    // Puts the block after the element with the id, or at the head.
    bool SetzeNach(CVuqView* view, int vorgaengerId);

    int m_nBausteinId = 0;
    int m_nRichtung = 0;
    int m_nAlterVorgaenger = 0;
    int m_nNeuerVorgaenger = 0;
};
