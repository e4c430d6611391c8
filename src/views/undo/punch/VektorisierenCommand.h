#pragma once
// "vektorisieren (V)" and "Linie verwenden (X)": the drawing lines chosen in
// the design view are taken over as points of the current element, kept as
// an object copy.

#include "views/undo/punch/PunchUndoCommand.h"

class CBausteinList;

// What the design view must offer the command: the drawing lines chosen
// for taking over, in order, and the end of its auxiliary tool mode.
class PunchLinienQuelle {
public:
    virtual ~PunchLinienQuelle() = default;
    virtual CBausteinList* GetUebernahmeLinien() = 0;
    virtual void SetBearbeitungsart(int modus) = 0;
};

class VektorisierenCommand : public PunchObjektCommand {
public:
    // The mode tells whether a line keeps its end or is joined with a corner.
    VektorisierenCommand(bool vektorisieren, BYTE modus);
    // Design view only.
    bool Do(CVuqView* view) override;

private:
    BYTE m_nModus;
};
