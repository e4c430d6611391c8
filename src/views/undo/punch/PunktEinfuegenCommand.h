#pragma once
// The punch editor's insertions at the current point: one point, a list of
// points, a null stitch. Each is undone by deleting what it inserted and
// redone by inserting again; a complex fill with stitch-direction curves
// is copied back whole instead, because deleting the point would leave the
// curves re-anchored.

#include "geometry/SFloatVectArray.h"
#include "views/undo/punch/PunchUndoCommand.h"

class PunktEinfuegenCommand : public PunchUndoCommand {
public:
    // A design point.
    explicit PunktEinfuegenCommand(CFloatVect punkt);
    ~PunktEinfuegenCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CFloatVect m_Punkt;
    CDataObject* m_pObjektVorher = nullptr;
    // The block's extent and end go back with the object.
    CFloatVect m_BoxMin;
    CFloatVect m_BoxMax;
    CFloatVect m_Ende;
};

class PunkteEinfuegenCommand : public PunchUndoCommand {
public:
    // The list is copied.
    explicit PunkteEinfuegenCommand(const CSFloatVectArray& punkte);

    bool Do(CVuqView* view) override;
    // Deletes as many points as Do inserted; the context keeps the state
    // after (its parameter set and machine state).
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    int GetEingefuegt() const { return m_nEingefuegt; }

private:
    CSFloatVectArray m_Punkte;
    // Counted in Do: the context's point index after an undo or a failed
    // insertion says nothing about what this command inserted.
    int m_nEingefuegt = 0;
};

class NullstichCommand : public PunchUndoCommand {
public:
    NullstichCommand();

    // Only while the input command is "manuell".
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;
};

// A double stitch at the current stitch of raw stitches (in the design
// view's stitch-data mode also of calculated stitches), kept as an object
// copy.
class DoppelstichCommand : public PunchObjektCommand {
public:
    DoppelstichCommand();

    bool Do(CVuqView* view) override;
};
