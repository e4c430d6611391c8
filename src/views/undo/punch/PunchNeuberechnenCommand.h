#pragma once
// Commands that calculate the current object anew: "neuberechnen" (the
// stitches from the coordinates, kept as a block copy: the calculation
// renews the connection objects around it) and "Koordinaten säubern" (the
// contour cleanup, kept as an object copy).

#include <cstdint>

#include "views/undo/punch/PunchUndoCommand.h"

class PunchNeuberechnenCommand : public PunchBausteinCommand {
public:
    PunchNeuberechnenCommand();
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;
};

class KoordinatenSaeubernCommand : public PunchObjektCommand {
public:
    // The cleanup dialog's option bits, minimum distance and stitch distance.
    KoordinatenSaeubernCommand(uint16_t flags, uint16_t abstand, uint16_t wert);
    bool Do(CVuqView* view) override;

private:
    uint16_t m_nFlags;
    uint16_t m_nAbstand;
    uint16_t m_nWert;
};
