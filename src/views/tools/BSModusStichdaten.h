#pragma once
// The mouse tool of the design view's two element modes: "Stichmodus"
// (32836, the stitch data) and "Koordinatenmodus" (32837, the reference
// points of the stitch objects). One class, one object per mode. The
// view's element input context holds the current block, element and
// point; the tool turns presses, drags, the wheel and keys into picking,
// stepping, point insertion and moves, and hands every change of the
// design to the view as an undoable command.
//
// Action states of this tool (g_nAktion): 0 idle, 1 marquee, 2 an element
// is current (its point may be dragged), 3 an element was picked by this
// press, 4 a point insertion runs, 5 a new block was started by this
// press, 6 and 7 the calculation end and start point are placed, 8 a
// width by two points, 9 the points of a three-point paste.

#include "geometry/FloatVect.h"
#include "geometry/Transform2D.h"
#include "views/tools/BSModus.h"

class CBaustein;
class CDC;
class CEdit_View;
class CEingabeKontext;
class CMaschinenZustand;

// The tool's own states beyond the shared ones.
enum StichdatenAktion : int {
    kStichAktionElement = 2,
    kStichAktionGewaehlt = 3,
    kStichAktionEinfuegen = 4,
    kStichAktionNeuerBlock = 5,
};

// The prompts of the tool's multi-press inputs (program strings).
enum StichdatenText : UINT {
    kTextEndpunktEingeben = 1600,
    kTextStartpunktEingeben = 1601,
    kTextErsterQuellpunkt = 32975,
    kTextErsterZielpunkt = 32978,
    kTextErsterBreitepunkt = 32982,
    kTextZweiterBreitepunkt = 32983,
};

// The cursor while the digitizer tablet gives the points.
constexpr UINT kCursorTablett = 30984;
// The cross-hair cursor of "FadenkreuzCursor".
constexpr UINT kCursorFadenkreuz = 127;
// The rest after which a three-point paste shows its preview, ms.
constexpr UINT kVorschauPause = 1500;

class BSModusStichdaten : public BSModus {
public:
    explicit BSModusStichdaten(int cmdId);

    void Draw(CView* view, CDC* dc) override;
    void OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnLButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnRButtonDown(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnRButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnMButtonDown(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnMButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnMButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    BOOL OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) override;
    BOOL OnMouseWheel(CView* view, UINT flags, short delta, const CFloatVect* pt) override;
    void Cancel(CView* view) override;
    void OnKeyLeft(CView* view, BOOL home) override;
    void OnKeyRight(CView* view, BOOL end) override;
    void OnKeyUp(CView* view, int count) override;
    void OnKeyDown(CView* view, int count) override;
    BOOL OnChar(CView* view, UINT ch) override;
    void Delete(CView* view, BOOL cut) override;
    void Copy(CView* view) override;
    BOOL CanCopy(CView* view) override;
    BOOL Paste(CView* view, BOOL dreiPunkt) override;
    BOOL CanPaste(CView* view) override;
    void OnToolTimer(CView* view) override;
    BOOL SetCursor(CView* view) override;
    void GetIdleMessage(CView* view, UINT* id, LPCSTR* text) override;

    // ---- the pieces the operations share (public for the tests)
    // The point snapped to 15-degree directions around the current stitch
    // ('1' held, with the flag of the caller) or the next one ('2'), while
    // the context has a block and an element; else unchanged.
    static CFloatVect WinkelRaster(CEingabeKontext* kontext, CFloatVect p, BOOL flag);
    // The same with the key state given: taste 1 or 2, else none.
    static CFloatVect WinkelRasterMit(CEingabeKontext* kontext, CFloatVect p, BOOL flag, int taste);
    // The placement of a paste by point pairs: the linear part, to be
    // applied to a point minus the first source, plus the first target.
    // Two pairs rotate by the difference of their directions; three map
    // the sources onto the targets. Sources that do not span the pairs
    // (collinear, coincident) fall back to fewer pairs.
    static CTransform2D PaarAbbildung(const CFloatVect* quellen, const CFloatVect* ziele,
                                      int paare);
    // The effective insert mode of a press or move: the view's switch,
    // inverted while Ctrl is in the flags.
    static BOOL IsEinfuegen(CEdit_View* view, UINT flags);
    // The sequin code a double click in manual input sets: the machine
    // state's device and size, with the device's other size when asked.
    static int DoppelklickPaillettenCode(const CMaschinenZustand& zustand, BOOL andereGroesse);
    // B on a sequin: the other size of a twin device as the sequin
    // command's code (20 or 24 for device 2, 4 or 8 for device 1), from
    // the sequin code in effect; 0 when the device has one size only.
    static int AnderePaillettenGroesse(int wert, BOOL twin1, BOOL twin2);
    // One step through the design's stitches and objects, back or
    // forward, by function with the flag; FALSE when it moved nothing.
    static BOOL Schritt(CEdit_View* view, bool vorwaerts, bool funktion);

private:
    // The view as a design view, null for any other.
    static CEdit_View* Entwurf(CView* view);
    // The element display renewed: the element's feedback and the view.
    static void Auffrischen(CEdit_View* view);
    // The current stitch position plus block origin; FALSE without an element.
    static BOOL AktuellerPunkt(CEingabeKontext* kontext, CFloatVect* out);
    // After a step: refresh and keep the current stitch in sight.
    static void NachSchritt(CEdit_View* view);
    // n steps (stops as soon as one moves nothing).
    static void Schritte(CEdit_View* view, int n, bool vorwaerts);
    // The first or last object of the design becomes current.
    static void DesignEnde(CEdit_View* view, bool ende);
    // Picks the element at the point (repeated picks step to the next hit);
    // the new current block, null when nothing was hit.
    static CBaustein* PickeElement(CEdit_View* view, CFloatVect pt);
    // Picks the first stitch inside the rectangle (design units).
    static CBaustein* PickeImRechteck(CEdit_View* view, CRect rect);
    // The context confirms its element; an idle state becomes 2.
    static void PruefeElement(CEdit_View* view, BOOL reselect);
    // The release of a drag in states 2 and 3 (left or middle button).
    void LoeseZug(CEdit_View* view, bool mitAlt);
    // Press step 5: the insertion at the point while the state is 2.
    void Einfuegen(CEdit_View* view, CFloatVect pt, UINT flags);
    // A double click in manual input with sequins on: a sequin at the
    // current stitch (Shift: the other size of a twin device).
    static void PailletteBeiDoppelklick(CEdit_View* view, UINT flags);
    // B in manual input with sequins on: the sequin at the current stitch
    // changes to the other size of its twin device.
    static void WechslePaillettenGroesse(CEdit_View* view);
    // Press step 6: grabbing the current point.
    void Greife(CEdit_View* view, CFloatVect pt);
    // Stores one point of a three-point paste; completes it when all are in.
    void DreiPunktSchritt(CEdit_View* view, CFloatVect pt, UINT flags);
    void DreiPunktAbschluss(CEdit_View* view);
    // The saved action state back, the element display renewed.
    void BeendeMehrpunkt(CEdit_View* view);
    // The preview of the three-point paste goes.
    void EntferneVorschau(CEdit_View* view);
    // The keys of OnChar by their upper-case letter.
    BOOL Buchstabe(CEdit_View* view, UINT ch);
    // Enter: the input kind switches and the element is finished, unless
    // it cannot be; then the reason stays in the status bar.
    void Abschliessen(CEdit_View* view);

    // Why the last Enter finished nothing (a program string), 0 when it
    // did; shown as the idle prompt until the next press or key.
    UINT m_nAbschlussGrund = 0;
};

// The two tool objects of the registry.
BSModus* StichdatenWerkzeug();
BSModus* KoordinatenWerkzeug();
// The tool's prompts and the tablet cursor into the program's resources.
void AddStichdatenTexte();
// The preview of a paste by point pairs: the clipboard's blocks placed by
// the sources and the targets entered (the cursor as the next target).
void ZeichneStichVorschau(CDC* dc, const CFloatVect* quellen, const CFloatVect* ziele,
                          int quellAnzahl, int zielAnzahl);
