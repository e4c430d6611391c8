#pragma once
// "Endpunkt (E)" and "Startpunkt": where the calculation of a running
// line, complex fill or satin ends, and where its stitching starts.
//
// Both are undone by an object copy, not by setting the old point again:
// a fill projects a set end onto its contour and both mark the object's
// coordinates as set by hand, so setting the old point gives neither the
// old object nor its marks back.

#include "views/undo/punch/PunchUndoCommand.h"

class EndpunktCommand : public PunchObjektCommand {
public:
    explicit EndpunktCommand(CFloatVect punkt);
    bool Do(CVuqView* view) override;

private:
    void Auffrischen(CVuqView* view, const CEingabeKontext* context) override;
    // False for a kind without a calculation end.
    bool Setze(CVuqView* view, CEingabeKontext* context, CFloatVect punkt);
    CFloatVect m_Neu;
};

class StartpunktCommand : public PunchObjektCommand {
public:
    explicit StartpunktCommand(CFloatVect punkt);
    bool Do(CVuqView* view) override;

private:
    // A running line or complex fill moves so that its start lies on the
    // point while its contours and stitches stay; a satin's start goes to
    // the first rail or centre-line point nearest it; false for a kind
    // that has neither.
    bool Setze(CVuqView* view, CEingabeKontext* context, CFloatVect punkt);
    CFloatVect m_Neu;
};
