#pragma once
// "Endpunkt (E)" and "Startpunkt": where the calculation of a running
// line, complex fill or satin ends, and where its stitching starts. Both
// are undone by setting the old point again.

#include "document/undo/punch/PunchUndoCommand.h"

class EndpunktCommand : public PunchUndoCommand {
public:
    explicit EndpunktCommand(CFloatVect punkt);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    // False for a kind without a calculation end.
    bool Setze(CVuqView* view, CEingabeKontext* context, CFloatVect punkt);
    CFloatVect m_Alt;
    CFloatVect m_Neu;
};

class StartpunktCommand : public PunchUndoCommand {
public:
    explicit StartpunktCommand(CFloatVect punkt);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    // The object moves so that its start lies on the point while its
    // contours and stitches stay; false for a kind that cannot.
    bool Setze(CVuqView* view, CEingabeKontext* context, CFloatVect punkt);
    CFloatVect m_Alt;
    CFloatVect m_Neu;
};
