#pragma once
// The conversions between the object kinds of the reference-point mode:
// satins given by their centre line or by point pairs, running lines and
// complex fills in their standard or their segmented form. Each turns the
// context's current object into an object of another kind, built from its
// geometry and from the context's stitch parameter set, and puts it in
// place of the object, or into a new data block stitched right before or
// right after it (the block split there when the object is not at its end).
// Undo and redo exchange the object copies (in place) or the block copies
// under their serial ids (inserted), and the context snapshots.

#include <memory>

#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Types.h"
#include "views/undo/punch/PunchUndoCommand.h"

class CDataObject;
class CEingabeKontext;

// The satin conversions' tolerance for a closed centre line or main
// polyline (design units on either axis).
constexpr double kGeschlossenToleranz = 50.0;

class UmwandlungCommand : public PunchUndoCommand {
public:
    // davor: insert before, danach: insert after; both: before.
    UmwandlungCommand(UINT nameId, BYTE davor, BYTE danach);
    ~UmwandlungCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    // The converted object, or null for another kind of current object or
    // when a condition of the conversion fails.
    virtual CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) = 0;

    BYTE IsDavor() const { return m_bDavor; }
    BYTE IsDanach() const { return m_bDanach; }
    const CBausteinList& GetNeueBausteine() const { return m_NeueBausteine; }

private:
    // The insert conversions: the new block before or after the current
    // object, the block split there; the context on the new block.
    void FuegeEin(CVuqView* view, CEingabeKontext* context, CDataObject* converted);

    BYTE m_bDavor;
    BYTE m_bDanach;
    std::unique_ptr<CDataObject> m_pObjektVorher;   // in place: the source object
    std::unique_ptr<CDataObject> m_pObjektNachher;  // in place: the converted one, from Undo
    std::unique_ptr<CBaustein> m_pBlockVorher;      // inserted: the block before, with its id
    CBausteinList m_NeueBausteine;                  // inserted: owning, in stitch order
};

// The insert flags of a conversion command id: the insert variants carry
// their own, a plain command id takes Shift (before) and Ctrl (after).
struct UmwandlungFlags {
    BYTE davor = 0;
    BYTE danach = 0;
};
UmwandlungFlags GetUmwandlungFlags(UINT commandId, bool shift, bool ctrl);

// Satin by centre line: the copy with the centre-line marks cleared; its rails become its pairs.
class MittellinieZuPaarenCommand : public UmwandlungCommand {
public:
    MittellinieZuPaarenCommand(BYTE davor, BYTE danach);
    CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) override;
};

// Satin: a running line along the centre line, cut at its split points.
class MittellinieZuStepplinieCommand : public UmwandlungCommand {
public:
    MittellinieZuStepplinieCommand(BYTE davor, BYTE danach);
    CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) override;
};

// Satin without split points, centre line closed: a complex fill around the centre line.
class MittellinieZuAussenkonturCommand : public UmwandlungCommand {
public:
    MittellinieZuAussenkonturCommand(BYTE davor, BYTE danach);
    CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) override;
};

// Satin: the copy given by its centre line (every point marked, the width the mean rung).
class PaareZuMittellinieCommand : public UmwandlungCommand {
public:
    PaareZuMittellinieCommand(BYTE davor, BYTE danach);
    CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) override;
};

// Satin without split points: a closed running line around its outline.
class PaareZuStepplinieCommand : public UmwandlungCommand {
public:
    PaareZuStepplinieCommand(BYTE davor, BYTE danach);
    CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) override;
};

// Satin: a segmented complex fill, one contour with its stitch-direction lines per section.
class PaareZuGegliedertCommand : public UmwandlungCommand {
public:
    PaareZuGegliedertCommand(BYTE davor, BYTE danach);
    CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) override;
};

// Running line: a satin whose centre line is its curves joined.
class StepplinieZuMittellinieCommand : public UmwandlungCommand {
public:
    StepplinieZuMittellinieCommand(BYTE davor, BYTE danach);
    CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) override;
};

// Running line without further curves, closed: a complex fill inside it.
class StepplinieZuAussenkonturCommand : public UmwandlungCommand {
public:
    StepplinieZuAussenkonturCommand(BYTE davor, BYTE danach);
    CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) override;
};

// Standard complex fill: the copy in segmented form.
class StandardZuGegliedertCommand : public UmwandlungCommand {
public:
    StandardZuGegliedertCommand(BYTE davor, BYTE danach);
    CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) override;
};

// Complex fill: a running line along the current contour.
class AussenkonturZuStepplinieCommand : public UmwandlungCommand {
public:
    AussenkonturZuStepplinieCommand(BYTE davor, BYTE danach);
    CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) override;
};

// Complex fill: a running line of default values along the fill's stitches.
class AussenkonturZuStepplinienfuellungCommand : public UmwandlungCommand {
public:
    AussenkonturZuStepplinienfuellungCommand(BYTE davor, BYTE danach);
    CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) override;
};

// Complex fill: a satin whose centre line is the current contour.
class AussenkonturZuMittellinieCommand : public UmwandlungCommand {
public:
    AussenkonturZuMittellinieCommand(BYTE davor, BYTE danach);
    CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) override;
};

// Segmented complex fill: the copy without stitch-direction curves, its cut lines carried out.
class GegliedertZuStandardCommand : public UmwandlungCommand {
public:
    GegliedertZuStandardCommand(BYTE davor, BYTE danach);
    CDataObject* Umwandeln(CVuqView* view, CEingabeKontext* context) override;
};

class CEdit_View;

// The conversion a menu or palette command issues, with its insert flags
// (GetUmwandlungFlags; the fill's running-line stitching is always in
// place); null for another id.
UmwandlungCommand* CreateUmwandlung(UINT commandId, bool shift, bool ctrl);

// Whether the command id is one of the conversions' menu, palette or
// insert-variant commands (33075, 33308 to 33348, 33358).
bool IsUmwandlungBefehl(UINT commandId);

// Whether the conversion of the command id applies to the context's
// current object (the creators' conditions; the view checks the mode).
// With anzeige, the condition the menu item is offered under (which for a
// few commands differs from the command's own).
bool IsUmwandlungMoeglich(UINT commandId, const CEingabeKontext& context, bool anzeige = false);

// The function keys' commands (40051 F7, 40052 F8, 40053 F9): the in-place
// conversion for the kind of the current object in reference-point mode;
// null where the key does nothing.
constexpr UINT kCmdTasteF7 = 40051;
constexpr UINT kCmdTasteF8 = 40052;
constexpr UINT kCmdTasteF9 = 40053;
UmwandlungCommand* CreateUmwandlungFuerTaste(CEdit_View* view, UINT command);
