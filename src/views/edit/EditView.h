#pragma once
// The design view: edits the blocks of a design as wholes, their stitch
// data, reference points, texts and drawing lines. What is declared here is
// what the edit commands ask of it; each editing operation works on the
// view's selection, marks the document modified and redraws.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Transform2D.h"
#include "model/NeedleSet.h"
#include "model/gummiband/Gummiband.h"
#include "platform/core/StringList.h"
#include "views/basis/FadenkreuzAnsicht.h"
#include "views/basis/VuqView.h"
#include "views/basis/WerkzeugView.h"
#include "views/edit/FadenkreuzObjekt.h"
#include "views/edit/RealistischerRenderer.h"
#include "views/edit/TablettObjekt.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/undo/punch/VektorisierenCommand.h"

class BausteinTransformRecord;
class CBildBaustein;
class CDWordArray;
class CDarstellungsKontext;
class CEingabeKontext;
class CTextBaustein;
class CSFloatVectArray;
class CTextController;
class CDibImage;
struct SuchKriterien;
struct KivoAssistentErgebnis;

// The lists the design view edits.
enum EditEbene : int {
    kEbeneBausteine = 0,
    kEbeneVorlagebilder = 1,
    kEbeneZeichnung = 2,
};

// The mouse tools (their command ids).
enum EditWerkzeug : int {
    kWerkzeugBaustein = 32835,
    kWerkzeugStich = 32836,
    kWerkzeugKoordinaten = 32837,
    kWerkzeugText = 32838,
    kWerkzeugZeichnung = 32989,
    kWerkzeugAlphabetBild = 33265,
    // The two zoom tools laid over a mode.
    kWerkzeugZoomBox = 32828,
    kWerkzeugZoom = 32834,
    // The tools of the special edit types.
    kWerkzeugLaengenmessung = 33040,
    kWerkzeugVektorisieren = 33073,
    kWerkzeugLinieVerwenden = 33113,
};

// The status-bar pane of the design size and stitch count.
constexpr UINT kPaneGroesse = 6;

// The special edit type laid over the mode (its stored number).
enum EditBearbeitungsart : int {
    kArtKeine = 0,
    kArtLaengenmessung = 1,
    kArtVektorisieren = 2,
    kArtLinieVerwenden = 3,
};

// The display mode commands of the view (stitch display menu).
enum EditDarstellung : int {
    kDarstellungGefuellt = 32924,
    kDarstellungKoordinaten = 32925,
    kDarstellungStiche = 32926,
};

// The view's grid: style 1 crosses, 2 lines, otherwise dots; spacings in
// 0.01 mm; with the machine pitch the machine's head distance or its
// fixed pitch replaces them.
struct EditRaster {
    BOOL sichtbar = FALSE;
    int stil = 0;
    int abstandX = 1000;
    int abstandY = 1000;
    BOOL maschinenRaster = FALSE;
};

// The grid as section "GRID" keeps it: "Horizontal" and "Vertical" as
// millimetre texts, "Show", "Rapport" (the repeat grid) and "Cross" (the
// style) as numbers.
struct CRasterEinstellung : EditRaster {
    void Laden();
    void Speichern() const;
    // Switches the grid on or off and stores it at once.
    void ToggleShow();
    // A spacing text in 0.01 mm: "10" gives 1000, "7.5" 705, "7.50" 750.
    static int LiesAbstand(const char* text);
};

// The block commands of the design view.
constexpr UINT kCmdZerren = 32800;
// Insert mode: new points are inserted rather than moving the current one.
constexpr UINT kCmdEinfuegeModus = 32827;
constexpr UINT kCmdAusschneiden = 32776;
constexpr UINT kCmdKopieren = 32775;
constexpr UINT kCmdEinfuegen = 32777;
constexpr UINT kCmdDreiPunktKopie = 32962;
constexpr UINT kCmdNormieren = 32896;
constexpr UINT kCmdDuplizieren = 32945;
constexpr UINT kCmdDuplizierverschiebung = 32967;
constexpr UINT kCmdZentrieren = 33031;
// The template-picture commands of the design view.
constexpr UINT kCmdVorlagebildLaden = 32790;
constexpr UINT kCmdVorlagebildScannen = 40066;
constexpr UINT kCmdVektorisieren = 33073;
constexpr UINT kCmdKivoBild = 33164;
constexpr UINT kCmdBildEigenschaften = 40001;
constexpr UINT kCmdAuf256Farben = 40067;
constexpr UINT kCmdVorlagebildModus = 32851;
constexpr UINT kCmdVorlagebildAnzeigen = 32867;
constexpr UINT kCmdKontrast = 32868;
constexpr UINT kCmdFarbenAusblenden = 33021;
constexpr UINT kCmdBildSkalieren = 33026;
// What the vectorise tool's option window sends.
constexpr UINT kCmdVektorNeuBerechnen = 103;
constexpr UINT kCmdVektorFensterZu = 104;
constexpr UINT kCmdKonturenVerwenden = 105;
constexpr UINT kCmdTeilkonturVerwenden = 106;
// The block mode's stitch-data commands of the design view.
constexpr UINT kCmdRueckwaertsSticken = 32963;
constexpr UINT kCmdKoordinatenInStiche = 32922;
constexpr UINT kCmdTextInKoordinaten = 32921;
constexpr UINT kCmdKoordinatenprozessor = 32803;
constexpr UINT kCmdOptimieren = 32947;
constexpr UINT kCmdAllesVerbinden = 32813;
constexpr UINT kCmdNadelStopZuordnen = 33161;
constexpr UINT kCmdStandardfarbenUebernehmen = 40075;
constexpr UINT kCmdRahmenImportieren = 32845;
constexpr UINT kCmdNeukalkulation = 33029;
constexpr UINT kCmdKoordinatenSaeubern = 33078;
constexpr UINT kCmdLaserautomatik = 40050;
constexpr UINT kCmdAutoBlock = 32957;
constexpr UINT kCmdPlattstichkorrektur = 32948;
constexpr UINT kCmdSaeubern = 32946;
constexpr UINT kCmdDistanzAnpassung = 32802;
constexpr UINT kCmdStichteilung = 33028;
constexpr UINT kCmdMittellinieInPaare = 33075;
// The conversions' commands beyond 33075: the menu and palette commands
// with their insert variants, and the fill's running-line stitching.
constexpr UINT kCmdUmwandlungErster = 33308;
constexpr UINT kCmdUmwandlungLetzter = 33348;
constexpr UINT kCmdUmwandlungStepplinienfuellung = 33358;
// Split and join of running lines: one button and one pair of handlers.
constexpr UINT kCmdObjektAuftrennen = 33359;
constexpr UINT kCmdObjektVerbinden = 33360;

// The buttons of the stitch-out simulation dialog.
constexpr UINT kCmdSimulationErster = 1179;
constexpr UINT kCmdSimulationLetzter = 1191;

// Message the drawing pass posts to have uncalculated stitches
// recalculated after it (wParam 1).
constexpr UINT kMsgSticheBerechnen = 0x482;
// Message of the mouse hook: wParam 1 the cursor over the view, 2 over a
// ruler or scroll bar beside it (lParam the screen point), 0 elsewhere.
constexpr UINT kMsgMausPosition = 0x47B;

class CEdit_View : public CVuqView, public PunchLinienQuelle, public virtual CWerkzeugView,
                   public CFadenkreuzAnsicht {
    DECLARE_DYNCREATE(CEdit_View)
    DECLARE_MESSAGE_MAP()

public:
    ~CEdit_View() override;

    // What the repeat window shows: the count, drawn to both sides, and the
    // repeats' colour (-1 when they keep their own colours).
    struct RapportWerte {
        int anzahl = 0;
        BOOL beidseitig = FALSE;
        COLORREF farbe = COLORREF(-1);
    };
    // The realistic rendering's settings ("Verimo" in the profile, or the
    // open settings window's).
    struct VerimoWerte {
        int strichdicke = 100;  // thousandths of a millimetre
        int helligkeit = 100;   // percent
        int winkel = 90;        // degrees
        int beleuchtung = 0;
        int ausblendenAktiv = 1;
        int ausblendenAb = 127;  // design units
        int fadenschneiden = 1;  // trims hidden
    };
    static VerimoWerte LeseVerimoWerte();

    // ---- drawing (EditViewDraw.cpp)
    // The full pass into the off-screen bitmap for its clip box.
    void OnDraw(CDC* dc) override;
    // The flag word the drawing context draws the design with.
    DWORD GetDisplayFlags() const override;
    // The colours of the bitmap's table: the base entries, the design's
    // needle colours and the two drawing-line colours.
    void BuildColorTable(RGBQUAD* table) override;
    // Puts the colour into the first free entry of 10 to 254 unless it is
    // there already; a full table stays as it is.
    static void AddColorToTable(RGBQUAD* table, COLORREF colour);
    void DrawRaster(CDC* dc);
    void DrawHilfspunkte(CDC* dc);
    void DrawHilfslinien(CDC* dc);
    // The start mark (a circle) and the end mark (an X) of the design.
    void DrawStartEndMarke(CDC* dc);
    // The grid spacing (0.01 mm) actually drawn for a spacing at p device
    // pixels per centimetre: the first of 1, 2, 5 times 1, 10, 100, 1000
    // that is at least 7 pixels when the spacing is closer; 0 (no grid)
    // when none is or the spacing is below 10.
    static int RasterAbstand(int abstand, double pixelProCm);
    // The two "Helplines" colours, read once per run.
    static COLORREF GetLinienfarbeAktiv();
    static COLORREF GetLinienfarbeInaktiv();
    // Forgets the cached colours and the pending help-line change (tests).
    static void ResetZeichenWerte();
    // A drawing-line operation that the next activated view must take in.
    static void SetPendingHelplineChange(CObject* change);
    static CObject* GetPendingHelplineChange();

    // ---- display settings the pass reads
    const EditRaster& GetRaster() const { return m_Raster; }
    void SetRaster(const EditRaster& raster) { static_cast<EditRaster&>(m_Raster) = raster; }
    CRasterEinstellung& GetRasterEinstellung() { return m_Raster; }
    BOOL IsHilfslinienAnzeigen() const { return m_bHilfslinienAnzeigen; }
    void SetHilfslinienAnzeigen(BOOL on) { m_bHilfslinienAnzeigen = on; }
    BOOL IsZeichnungAnzeigen() const { return m_bZeichnungAnzeigen; }
    BOOL IsVorlagebilderAnzeigen() const { return m_bVorlagebilderAnzeigen; }
    int GetDarstellung() const { return m_nDarstellung; }
    void SetDarstellung(int command) { m_nDarstellung = command; }
    BOOL IsEinfarbig() const { return m_bEinfarbig; }
    BOOL IsStartEndMarke() const { return m_bStartEndMarke; }
    void SetStartEndMarke(BOOL on) { m_bStartEndMarke = on; }
    void SetEinfarbig(BOOL on) { m_bEinfarbig = on; }

    // ---- undo and redo (32779, 33146)
    // The step's name for the menu item (empty: nothing to undo or redo);
    // the shell points it at its main frame.
    using UndoTextFn = void (*)(BOOL redo, const CString& name);
    static void SetUndoTextMelder(UndoTextFn melder);
    void OnRueckgaengig();
    void OnWiederherstellen();
    void OnUpdateRueckgaengig(CCmdUI* pCmdUI);
    void OnUpdateWiederherstellen(CCmdUI* pCmdUI);

    // ---- cursor tracking (EditViewMaus.cpp)
    // One hook for one view: installing it for another view moves it.
    void InstallMouseHook() override;
    static void RemoveMouseHook();
    static CEdit_View* GetHookView();

    // ---- updates (EditViewUpdate.cpp)
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnInitialUpdate() override;
    // Activation shows the view's windows, installs its mouse hook and takes
    // in a pending drawing-line change; each change of state runs once.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnAfterCommand() override;
    // The block with its connections, in design units, widened by a fifth.
    void GetMarkRect(CRect* rect, CBaustein* block) override;
    // Whether a recalculation left errors that the design has not changed
    // since (no further request until it does).
    BOOL IsBerechnungsfehlerOffen() const { return m_bBerechnungsfehler; }

    // ---- the input context's window side
    BOOL IsAlphabetView() const override { return FALSE; }
    BOOL IsKoordinatenModus() const override;
    // The elements draw their line to the band's free end while the band
    // is shown ("Gummiband").
    BOOL IsGummibandModus() const override { return m_bGummibandShown != 0 ? TRUE : FALSE; }
    // The rubber band rebuilt and shown (Part of every input step).
    void RefreshGummiband() override { RefreshGummiband(TRUE, FALSE); }
    CDataObject* GetBuchstabenObjekt() const override { return nullptr; }
    using CVuqView::InvalidateRect;
    using CVuqView::LogicalToClient;

    // ---- tools and modes (EditViewModus.cpp)
    // Switches to the tool command with the edit level, carrying the current
    // block and object, the selection and the bars over.
    virtual void SwitchEditMode(int toolCmd, int level);
    // The state's tool with its edit level; FALSE for none or tool 0.
    BOOL SetAnsichtZustand(const UndoToolState* state) override;
    // The current tool command with the edit level.
    UndoToolState GetAnsichtZustand() const override;
    // SwitchEditMode with the current edit level.
    void SetToolCmd(int commandId) override;
    // The simulation's, the zoom box's, the special type's tool, else the
    // tool of the current command.
    CMausWerkzeug* GetCurrentTool() override;
    // The list the view edits (EditEbene).
    virtual int GetEditLevel() const;
    virtual BOOL IsStichModus() const;
    // The mode queries; with underlying set, under a zoom tool the mode
    // below it.
    BOOL IsBausteinModus(bool underlying) const { return IsModus(kWerkzeugBaustein, underlying); }
    BOOL IsStichModus(bool underlying) const { return IsModus(kWerkzeugStich, underlying); }
    BOOL IsKoordinatenModus(bool underlying) const { return IsModus(kWerkzeugKoordinaten, underlying); }
    BOOL IsTextModus(bool underlying) const { return IsModus(kWerkzeugText, underlying); }
    BOOL IsZeichnungsModus(bool underlying) const { return IsModus(kWerkzeugZeichnung, underlying); }
    // The special edit type (EditBearbeitungsart).
    void SetBearbeitungsart(int art) override;
    int GetBearbeitungsart() const { return m_nBearbeitungsart; }
    // Length measuring; out: the rubber band's base point minus its first
    // further point while a special type is on.
    BOOL GetLaengenmessung(CFloatVect* strecke = nullptr) const;
    BOOL IsVektorisieren() const { return m_nBearbeitungsart == kArtVektorisieren; }
    BOOL IsLinieVerwenden() const { return m_nBearbeitungsart == kArtLinieVerwenden; }
    // The drawing lines the vectorise and line-use commands take over.
    CBausteinList* GetUebernahmeLinien() override { return &m_Ergebnislinien; }
    // The stitch order with the flag; otherwise the drawing lines in
    // drawing mode or at level 2, the template pictures at level 1, else
    // the design blocks.
    virtual CBausteinList* GetBearbeitungsListe(bool stitchOrder);
    // The temporary drawing list while it holds lines, else the document's.
    CBausteinList* GetZeichnung() const override;
    CBausteinList& GetTempZeichnung() { return m_TempZeichnung; }
    // Whether the block belongs to the list of the edit level.
    BOOL IsInBearbeitungsebene(CBaustein* block) const;
    // Whether the document carries no initial machine state.
    BOOL IsOhneAnfangszustand();
    // The reference points of a point-pair transformation.
    void ClearReferenzpunkte();
    void SetReferenzpunkte2(const CFloatVect& p1, const CFloatVect& p2);
    void SetReferenzpunkte3(const CFloatVect& p1, const CFloatVect& p2, const CFloatVect& p3);
    int GetReferenzpunkte(CFloatVect* p1, CFloatVect* p2, CFloatVect* p3) const;
    // count needle colours from index first: the program's display colours
    // while they are in use, else the design's.
    void GetNadelFarben(COLORREF* farben, int erster, int anzahl);
    // In stitch-data or reference-point mode, the current block's extent.
    void UpdateAktuellenBaustein();
    // The changed blocks still in the design re-join the next block in
    // stitch order; after any, the order is recalculated and every view
    // redrawn.
    BOOL FlushPendingUpdates() override;
    // Edits reach every stitch layer (also the drawing-line editor's flag).
    void SetAlleLagen(bool alle);
    // Complex fills: points (0) or stitch layers (1, 2), which reach all layers.
    void SetStichlagenModus(int modus);
    int GetStichlagenModus();
    // The next stitch layer input is a special layer (on) or a plain one;
    // outside insert mode the selected layer of the current complex fill
    // becomes one or stops being one, as an undoable step.
    void SetSonderlage(bool on);
    // Stitch layer n of the current complex fill becomes the selected one.
    BOOL SelectLage(int n);
    // The digitizer tablet (EditViewTablett.cpp); null until the program
    // installs its maker. It serves the stitch-data and reference-point
    // modes and stops with the window.
    static void SetTablettFabrik(TablettFabrik fabrik);
    CTablettObjekt* GetTablett() const { return m_pTablett.get(); }
    void BeendeTablett();
    // The main frame's parameter bar for a mode (the tool command, in the
    // stitch-data and reference-point modes the input command) with the
    // view's bar variant; the program points it at its main frame.
    // A point (screen coordinates) of (-1, -1) shows no popup.
    using ParaBarMelder = void (*)(int mode, int variante, int x, int y);
    static void SetParaBarMelder(ParaBarMelder melder);
    // The stitch-programming bar refills its stitch-type lists when the
    // input context asks; the program points this at its main frame's bar.
    using StichartListenMelder = void (*)(uint16_t command);
    static void SetStichartListenMelder(StichartListenMelder melder);
    void RefillStichartListen(uint16_t command) override;
    // The main frame's film strip and stitch list follow the view's
    // activation, deactivation and end; the program points these at its
    // main frame (without them the view reaches no frame).
    struct RahmenMelder {
        void (*aktiviert)(CEdit_View* view) = nullptr;
        void (*deaktiviert)(CEdit_View* view) = nullptr;
        void (*zerstoert)(CEdit_View* view) = nullptr;
        // The stitch list shows in the stitch-data and reference-point modes.
        void (*stichliste)(CEdit_View* view, bool zeigen) = nullptr;
        // The frame's bars repainted after the stitch list was refreshed.
        void (*leisten)() = nullptr;
        // The film strip repaints (a block or the design changed).
        void (*film)() = nullptr;
        // Film (32958): the frame's film strip shown for this view or hidden;
        // and whether it is shown.
        void (*filmUmschalten)(CEdit_View* view) = nullptr;
        bool (*filmSichtbar)() = nullptr;
        // The start and end choices drawn on the frame's tool-bar button.
        void (*startEndMarken)(int start, int ende) = nullptr;
        // The popup parameter palettes at the cursor taken back.
        void (*popupSchliessen)() = nullptr;
        // The film strip's tab (1 the stitch order); -1 without a strip.
        int (*filmTab)() = nullptr;
        // The mode palette's split/join button shows the command's picture.
        void (*trennButton)(UINT command, int image) = nullptr;
        // The frame's modeless search window (dialog 197): whether it is
        // shown; shown with the criteria; its criteria (false without a
        // window or a criterion); hidden and destroyed.
        bool (*suchenSichtbar)() = nullptr;
        void (*suchenZeigen)(const SuchKriterien& kriterien) = nullptr;
        bool (*suchenKriterien)(SuchKriterien& kriterien) = nullptr;
        void (*suchenSchliessen)() = nullptr;
        // Whether the machine-control program answered the handshake: the
        // menu then starts a new column at "Alles markieren".
        bool (*steuerprogramm)() = nullptr;
    };
    static void SetRahmenMelder(const RahmenMelder& melder);
    static const RahmenMelder& GetRahmenMelder();
    int GetParaBarModus();
    // The display words (bits as the display commands set them).
    DWORD GetKoordAnzeige() const { return m_nKoordAnzeige; }
    int GetStichAnzeige() const { return m_nStichAnzeige; }
    int GetParaBarVariante() const { return m_nParaBarVariante; }
    BOOL IsTablettVerwenden() const { return m_bTablettVerwenden; }
    // ---- freehand input (EditViewFreihand.cpp)
    // Freehand drawing is possible now: in drawing mode unless the
    // drawing-line editor is busy with a shape, in reference-point mode
    // for every input but manual, pairwise and structured input while
    // stitch layers are edited.
    BOOL CanFreihand();
    // Freehand input is switched on and possible now.
    BOOL IsFreihand();
    BOOL IsFreihandEingeschaltet() const { return m_bFreihand; }
    // Switches freehand input on or off (the drawing tool's "F" key, the
    // settings dialog); the stroke is emptied, the cross-hair redrawn.
    void SetFreihand(BOOL on);
    // A stroke begins at the point (closed: it was begun as a closed figure).
    BOOL StartFreihandlinie(const CFloatVect& punkt, bool geschlossen);
    // The point joins the stroke unless it lies within 1.0 of the last one;
    // the new part of the stroke is drawn at once.
    BOOL AddFreihandpunkt(const CFloatVect& punkt);
    // The stroke as one polyline in the contrast colour; with lastOnly only
    // its last three points.
    void DrawFreihandlinie(CDC* dc, bool lastOnly);
    // Thins and smooths the stroke and inputs it: as a line when it lasted
    // long enough and has length, else as one click at its first point.
    // FALSE when a closed-figure stroke ended as a click (nothing input).
    bool EndeFreihandlinie();
    const CSFloatVectArray& GetFreihandlinie() const { return m_Freihandlinie; }
    // The cross-hair's questions.
    BOOL IsFreihandEingabe() const override;
    BOOL IsTablettEingabe() const override;
    BOOL IsLaengeMessen() const override;
    virtual CEingabeKontext* GetEingabeKontext();
    // Whether the view shows drawing lines and template pictures.
    virtual void ShowZeichnung(bool show);
    virtual void ShowVorlagebilder(bool show);
    // The drawing-line editor forgets a block about to be deleted.
    virtual void ForgetBaustein(CBaustein* block);

    // ---- the selection (EditViewAuswahl.cpp)
    // Every change of the marked blocks below refreshes the parameter bar,
    // the film strip's tab and the idle text.
    // The selected blocks, in the order they were selected.
    virtual CBausteinList* GetMarkierteBausteine();
    // The input context keeps a block it deletes out of the selection.
    CBausteinList* GetMarkierteListe() override { return GetMarkierteBausteine(); }
    // Adds the block, clearing the selection first unless add is set.
    virtual void SelectBaustein(CBaustein* block, bool add);
    // Removes the block; none empties the selection.
    virtual void DeselectBaustein(CBaustein* block);
    // SelectBaustein with the block of the id; 0 (the selection emptied
    // unless add) when no block has it.
    int SelectBausteinById(int id, bool add);
    // The same for many blocks, refreshed once; missing ids are skipped.
    int SelectBausteineById(const CDWordArray* ids, bool add);
    int SelectBausteine(CBausteinList* list, bool add);
    // The edit level's block at the point (its needle set), selected with its
    // size handles; null when none is hit.
    CBaustein* SelectAt(const CFloatVect& point, bool add);
    BOOL DeselectAt(const CFloatVect& point);
    // Block mode only: every block of the edit level inside the rectangle;
    // TRUE when any was added.
    BOOL SelectInRect(CRect rect, bool add);
    // One marked block: its handle code at the point; several: 1 when any
    // is hit; none: 0.
    int HitTestMarked(const CFloatVect& point);
    BOOL IsMarkedAt(const CFloatVect& point);
    // The first marked block's cursor for the handle code; the arrow
    // without marks.
    UINT GetMarkedCursor(int handleCode);
    // The list the block commands act on: the drawing-line editor's lines in
    // drawing mode, in text mode the letters (letters set) or the current
    // text block alone, else the marked blocks.
    CBausteinList* GetMarkedList(bool letters);
    // The needles a hit test of the edit level takes: the shown ones at the
    // design level, all at the others.
    CNeedleSet GetEbenenNadeln();
    // A pick in the film strip, applied to the current tool.
    void MarkFromFilm(CBaustein* block, bool add);
    // The film strip selects the ids at its next refill and shows the tab.
    void SetFilmAuswahl(int tab, CDWordArray* ids);
    void ShowInFilm(CBaustein* block);
    // The film strip outlines its selected blocks in the view.
    void DrawFilmMarks(CDC* dc);
    // The film strip of the main frame, installed while it has one.
    class FilmStreifen {
    public:
        virtual ~FilmStreifen() = default;
        virtual void SelectTab(int tab) = 0;
        virtual void SetGespeicherteAuswahl(const CDWordArray* ids) = 0;
        virtual void SelectBlock(CBaustein* block) = 0;
        virtual void DrawMarks(CEdit_View* view, CDC* dc) = 0;
        // After a block command: the strip selects the ids (built anew
        // first with rebuild) and marks them in the view.
        virtual void MarkiereIds(BOOL rebuild, const CDWordArray* ids) = 0;
    };
    // The block commands' marks go to the film strip (EditViewFilm.cpp).
    void SetFilmStripMarks(BOOL rebuild, const CDWordArray* ids) override;
    static void SetFilmStreifen(FilmStreifen* streifen);
    static FilmStreifen* GetFilmStreifen();
    // The text tool's letter selection (its current text, line and letter
    // are the view's text controller's).
    CBausteinList& GetBuchstabenAuswahl() { return m_BuchstabenAuswahl; }

    // ---- drag feedback (EditViewAuswahl.cpp): drawn in XOR, so a second
    // drawing with the same values takes it away
    void DrawMoveFeedback(CDC* dc, const CFloatVect& offset);
    void DrawFrameDragFeedback(CDC* dc, const CFloatVect& offset, int handleCode);

    // ---- the block commands (EditViewBlockBefehle.cpp)
    // The dialogs they open come from the dialogs component, which installs
    // them: 209 "Ausrichtung" in its full form (fitting and margins) or its
    // short one (IDOK with the mode word and the margins in 0.1 mm), and
    // 815 "Duplizierverschiebung".
    struct BlockDialoge {
        INT_PTR (*ausrichtung)(CWnd* parent, bool voll, int& modus,
                               std::array<int32_t, 4>& raender) = nullptr;
        INT_PTR (*duplizierverschiebung)(CWnd* parent) = nullptr;
    };
    static void SetBlockDialoge(const BlockDialoge& dialoge);
    void OnZerren();
    void OnAusschneiden();
    void OnUpdateAusschneiden(CCmdUI* pCmdUI);
    void OnKopieren();
    void OnUpdateKopieren(CCmdUI* pCmdUI);
    void OnEinfuegen();
    void OnDreiPunktKopie();
    void OnUpdateEinfuegen(CCmdUI* pCmdUI);
    void OnNormieren();
    void OnUpdateNormieren(CCmdUI* pCmdUI);
    void OnDuplizieren();
    void OnUpdateDuplizieren(CCmdUI* pCmdUI);
    void OnDuplizierverschiebung();
    void OnZentrieren();
    void OnUpdateZentrieren(CCmdUI* pCmdUI);

    // ---- the block mode's stitch-data commands (EditViewStichdaten.cpp):
    // each is offered under the same test its handler makes
    void OnRueckwaertsSticken();
    void OnUpdateRueckwaertsSticken(CCmdUI* pCmdUI);
    void OnKoordinatenInStiche();
    void OnUpdateKoordinatenInStiche(CCmdUI* pCmdUI);
    void OnTextInKoordinaten();
    void OnUpdateTextInKoordinaten(CCmdUI* pCmdUI);
    void OnKoordinatenprozessor();
    void OnUpdateKoordinatenprozessor(CCmdUI* pCmdUI);
    void OnOptimieren();
    void OnUpdateOptimieren(CCmdUI* pCmdUI);
    void OnAllesVerbinden();
    void OnUpdateAllesVerbinden(CCmdUI* pCmdUI);
    void OnNadelStopZuordnen();
    void OnStandardfarbenUebernehmen();
    void OnUpdateNadelStopZuordnen(CCmdUI* pCmdUI);
    void OnRahmenImportieren();
    void OnUpdateRahmenImportieren(CCmdUI* pCmdUI);
    void OnNeukalkulation();
    void OnUpdateNeukalkulation(CCmdUI* pCmdUI);
    void OnKoordinatenSaeubern();
    void OnUpdateKoordinatenSaeubern(CCmdUI* pCmdUI);
    void OnLaserautomatik();
    void OnUpdateLaserautomatik(CCmdUI* pCmdUI);
    void OnAutoBlock();
    void OnUpdateAutoBlock(CCmdUI* pCmdUI);
    void OnPlattstichkorrektur();
    void OnUpdatePlattstichkorrektur(CCmdUI* pCmdUI);
    void OnSaeubern();
    void OnUpdateSaeubern(CCmdUI* pCmdUI);
    void OnDistanzAnpassung();
    void OnUpdateDistanzAnpassung(CCmdUI* pCmdUI);
    void OnStichteilung();
    void OnUpdateStichteilung(CCmdUI* pCmdUI);
    void OnMittellinieInPaare();
    void OnUpdateMittellinieInPaare(CCmdUI* pCmdUI);

    // ---- the editing and saving commands (EditViewBearbeitung.cpp) and
    // the character tables (EditViewZeichentabelle.cpp); the dialogs come
    // through the program's registration (EditBearbeitungsDialoge)
    void OnNeuberechnen();
    void OnUpdateNeuberechnen(CCmdUI* pCmdUI);
    // Manual stitch input only: a null stitch, or a stitch halfway to the
    // next one (none at the design's last stitch).
    void OnNullstich();
    void OnStichHalbieren();
    void OnStichartSpeichern();
    void OnUpdateStichartSpeichern(CCmdUI* pCmdUI);
    void OnMakroSpeichern();
    void OnUpdateMakroSpeichern(CCmdUI* pCmdUI);
    // The points "Makro Speichern" gets: the stitches of the marked blocks
    // in stitch order (block mode) or of the element's block, moved to start
    // at the origin; FALSE when there is nothing to collect (or the element
    // could not be calculated).
    BOOL SammleMakroPunkte(CSFloatVectArray& punkte);
    void OnTextvorlageSpeichern();
    void OnUpdateTextvorlageSpeichern(CCmdUI* pCmdUI);
    void OnPaillettenEinstellung();
    void OnUebergaengeNeuberechnen();
    void OnUpdateUebergaengeNeuberechnen(CCmdUI* pCmdUI);
    void OnStandardParameter();
    void OnVersticksequenzen();
    void OnUpdateGrundeinstellung(CCmdUI* pCmdUI);
    void OnBuchstabeSpeichern();
    void OnUpdateBuchstabeSpeichern(CCmdUI* pCmdUI);
    // 40054: the chosen characters typed at the caret.
    void OnZeichentabelleDialog();
    void OnUpdateZeichentabelleDialog(CCmdUI* pCmdUI);
    // 40003: the font's character table typed into an empty design.
    void OnZeichentabelle();
    // 40068: the next font's table, in place of the one typed before.
    void OnNaechsteZeichentabelle();
    // The fonts the next-font table steps through ("name" and a tab before
    // further columns), filled at its first use.
    CStringList& GetSchriftliste() { return m_Schriftliste; }
    // Whether the design holds only what this view's character table typed
    // last (no change since).
    bool IsNurZeichentabelle();

    // ---- the object-type conversions of the reference-point mode
    // ---- film strip, needles and start and end point
    // (EditViewFilm.cpp, EditViewNadeln.cpp, EditViewStartEnde.cpp)
    void OnFilm();
    void OnUpdateFilm(CCmdUI* pCmdUI);
    // 32778 "Funktionen ersetzen" is never offered.
    void OnUpdateFunktionenErsetzen(CCmdUI* pCmdUI);
    void OnNadelnAusblenden();
    void OnUpdateNadelnAusblenden(CCmdUI* pCmdUI);
    // The needles of the stitch order and of the initial machine state.
    CNeedleSet GetBenutzteNadeln();
    // The needles the view does not draw (needles 1 to 128).
    CNeedleSet GetVersteckteNadeln();
    void OnStartEndpunkt();
    void OnUpdateStartEndpunkt(CCmdUI* pCmdUI);
    // Split and join of running lines, 33359 and 33360 alike
    // (EditViewObjektTrennen.cpp).
    void OnObjektTrennen();
    void OnUpdateObjektTrennen(CCmdUI* pCmdUI);
    // The search (EditViewSuchen.cpp): 32797 the window on or off, 32990
    // and 32991 the next and previous hit, 32992 the window closed; and
    // 32966 the design's initial machine state.
    void OnSuchen();
    void OnUpdateSuchen(CCmdUI* pCmdUI);
    void OnSuchenWeiter(UINT nID);
    void OnUpdateSuchenWeiter(CCmdUI* pCmdUI);
    void OnSuchenAus();
    void OnAnfangszustand();
    // The design check (EditViewPruefen.cpp): 33042 checks, 33065 (F5) and
    // 33066 (Shift+F5) go to the next or previous error found.
    bool IsMusterPruefbar();
    void OnMusterPruefen();
    void OnUpdateMusterPruefen(CCmdUI* pCmdUI);
    void OnFehlerWeiter(UINT nID);
    // From the start of the design the first error (after a check).
    void GeheZuFehler(bool vorwaerts, bool vomAnfang = false);
    // Scrolls the context's current stitch into sight (a search hit, an error).
    void ScrolleZuStich(CEingabeKontext* kontext);
    void MeldeFehler(int anzahl, UINT text);
    // The error F5 or Shift+F5 went to last and the context's stitch number
    // there.
    struct FehlerBesuch {
        int fehler = 0;
        int erreicht = 0;
    };
    FehlerBesuch m_FehlerBesuch;
    // 33023: the design's minimum stitch (EditViewMinimalerStich.cpp).
    void OnMinimalerStich();
    void OnUpdateMinimalerStich(CCmdUI* pCmdUI);

    // ---- element input commands (EditViewEingabeBefehle.cpp,
    // EditViewKonturwahl.cpp): each acts on the input context's element
    void OnEndpunkt();
    void OnUpdateEndpunkt(CCmdUI* pCmdUI);
    void OnStartpunkt();
    void OnUpdateStartpunkt(CCmdUI* pCmdUI);
    void OnNebenkontur();
    void OnUpdateNebenkontur(CCmdUI* pCmdUI);
    void OnLoch();
    void OnUpdateLoch(CCmdUI* pCmdUI);
    void OnInsel();
    void OnUpdateInsel(CCmdUI* pCmdUI);
    void OnTeilungslinie();
    void OnUpdateTeilungslinie(CCmdUI* pCmdUI);
    // 32931 and 33111 curved, 32782 straight.
    void OnStichlage(UINT nID);
    void OnUpdateStichlage(CCmdUI* pCmdUI);
    void OnZweige();
    void OnUpdateZweige(CCmdUI* pCmdUI);
    void OnVerzahnungslinie();
    void OnUpdateVerzahnungslinie(CCmdUI* pCmdUI);
    void OnBlockgrenze();
    void OnUpdateBlockgrenze(CCmdUI* pCmdUI);
    void OnParaPopupSchliessen();
    void OnDoppelstich();
    void OnUpdateDoppelstich(CCmdUI* pCmdUI);
    void OnObjektLoeschen();
    void OnUpdateObjektLoeschen(CCmdUI* pCmdUI);
    void OnMakroEinfuegen();
    void OnUpdateMakroEinfuegen(CCmdUI* pCmdUI);
    void OnVerzahnungBerechnen();
    void OnUpdateVerzahnungBerechnen(CCmdUI* pCmdUI);
    // Status pane "OVR": the needle status at the context's position.
    void OnUpdateNadelstatus(CCmdUI* pCmdUI);
    // Whether the current element is a complex fill with no stitch-direction
    // lines and no islands.
    BOOL IsPlainComplexFill();

    // ---- the view's element operations (EditViewElement.cpp), called by
    // the mouse tools, the stitch list and the stitch-programming bar
    // Rebuilds the rubber band from the mode's source; show FALSE restarts
    // it at the cursor, keep leaves the shown band's flag off meanwhile.
    void RefreshGummiband(BOOL show, BOOL keep);
    // The band's free end to the point (design coordinates).
    void SetGummibandPunkt(const CFloatVect& punkt, BOOL flag);
    BOOL IsGummibandAktiv();
    // The context moved to stitch s of the design (1-based).
    void GotoStich(int stich);
    // The element at the point; repeated picks step through the hits. The
    // flag keeps the current contour. The new current block, or null.
    CBaustein* PickElement(const CFloatVect& punkt, BOOL flag);
    CBaustein* PickElementsInRect(CRect rect);
    // The drawing-line editor picks at the point or in the rectangle; what
    // it picked, or null.
    CBaustein* PickZeichnung(const CFloatVect& punkt);
    CBaustein* PickZeichnungInRect(CRect rect);
    // The parameter bar of the current mode with the popup at the client
    // point ((-1, -1): none).
    void ShowParaBar(int popup, CPoint punkt);
    int GetParaPopup() const { return m_nParaPopup; }

    // (EditViewUmwandlung.cpp): the menu and palette commands with their
    // insert variants, and the function keys F7 to F9
    void OnUmwandlung(UINT nID);
    void OnUpdateUmwandlung(CCmdUI* pCmdUI);
    void OnUmwandlungTaste(UINT nID);
    // Whether the command's conversion applies now: reference-point mode,
    // a current object that meets the command's condition (with anzeige the
    // condition its menu item is offered under).
    bool IsUmwandlungAngeboten(UINT nID, bool anzeige = false);

    // ---- block layout (EditViewLayout.cpp); each answers whether it
    // changed the design
    virtual bool CanNormalize();
    // Moves the marked blocks by to - from, to clamped into the design
    // (with copy: clones, moved and selected); out: the moved blocks' ids.
    virtual bool MoveMarked(const CFloatVect& from, const CFloatVect& to, bool copy,
                            CDWordArray* ids);
    // Dialog 125 for the one marked block: the changed block, or a new one
    // beside it; null when cancelled or refused.
    virtual CBaustein* TransformMarked();
    virtual bool DragMarkedHandle(int handleCode, const CFloatVect& offset);
    // A text's envelope point (or run of points) dragged by the offset.
    bool DragTextEnvelope(int handleCode, const CFloatVect& offset);
    // Dialog 125 for every block of the edit list when nothing is marked:
    // the transform applied, with its centre; the identity for no change.
    virtual CTransform2D TransformAll(CFloatVect& centre);
    BOOL CanDelete();
    BOOL CanCopy();
    virtual bool CutDelete(bool cut);
    virtual bool Paste(CDWordArray* ids);
    virtual bool Duplicate(CDWordArray* ids);
    // ---- block arrangement (EditViewGruppieren.cpp)
    // Two or more blocks of the current selection can become a group: in
    // block mode, or outside it while the film strip shows the blocks; never
    // for template pictures nor for a drawing line that carries blocks.
    bool CanGroup();
    // The new group of the selected blocks in the place of the first one
    // taken, marked alone; null when they cannot be grouped.
    virtual CBaustein* Gruppieren();
    // The one marked group's members in its place, marked, their serial ids
    // in ids; false (marks dropped) for anything else, text blocks included.
    virtual bool GruppeAufloesen(CDWordArray* ids);
    void OnGruppieren();
    void OnUpdateGruppieren(CCmdUI* pCmdUI);
    void OnGruppeAufloesen();
    void OnUpdateGruppeAufloesen(CCmdUI* pCmdUI);
    // 32805 to the end, 32806 to the start, 32807 one on, 32808 one back.
    void OnStapeln(UINT nID);
    void OnUpdateStapeln(CCmdUI* pCmdUI);
    // 32809 "tauschen" is never offered.
    void OnUpdateTauschen(CCmdUI* pCmdUI);
    void OnAllesMarkieren();
    void OnUpdateAllesMarkieren(CCmdUI* pCmdUI);
    // Drawing lines in block mode at the drawing-line level
    // (EditViewLinien.cpp): some marked line is neither a polyline nor
    // carries attached blocks.
    BOOL CanConvertToCurve();
    // Every marked line without attached blocks (its id in convertedIds)
    // becomes a polyline of its outline: in place, or a polyline copy takes
    // its place (the ids of both kinds in newIds).
    virtual bool WandleInLinien(CDWordArray* convertedIds, CDWordArray* newIds);
    // The point clean-up (options, minimum distance) of every marked line
    // that is no closed shape; whether any was cleaned.
    virtual bool SaeubereLinien(int options, int distance, CDWordArray* ids);
    // Adjacent blocks of the list merge: walked in stitch order, a data
    // block B whose number follows its predecessor A's directly, A a plain
    // data block, gives A its objects and leaves the design and the list (A
    // stays the predecessor); other blocks are skipped. Whether anything
    // was merged (EditViewBloeckeVerbinden.cpp).
    virtual bool JoinBlocks(CBausteinList* blocks);
    // Centres blocks into each other (EditViewZentrieren.cpp): mode word of
    // dialog 209, margins left, right, top, bottom (0.1 mm); out: one
    // record per moved block.
    virtual bool CenterBlocks(int mode, const std::array<int32_t, 4>& margins,
                              std::vector<std::unique_ptr<BausteinTransformRecord>>& records);

    // ---- design import (layout commands)
    // The document's design import of one file: its blocks are appended to
    // the design and their serial ids to ids; whether the file was read.
    virtual bool ImportiereMuster(const CString& datei, CDWordArray& ids);

    // ---- automatic digitizing of drawing lines (EditViewKivo.cpp)
    // The selected drawing lines digitized into stitch blocks; true only
    // when blocks were made (their serial ids appended to ids), so that a
    // cancelled or empty run leaves no history entry. The digitizing lives
    // above the document; the program points the view at it.
    using KivoDigitalisierer = bool (*)(CEdit_View& view, CDWordArray& ids);
    static void SetKivoDigitalisierer(KivoDigitalisierer digitalisierer);
    virtual bool DigitalisiereZeichnung(CDWordArray& ids);

    // ---- the automatic digitizing wizard (EditViewKivoAssistent.cpp)
    // The wizard run on a picture (its display image, its rectangle in the
    // design with top the upper edge); what it answered (0 cancelled to 4
    // design blocks), its results handed over in ergebnis. It lives above
    // the document like the digitizer; without one registered: 0.
    using KivoAssistent = int (*)(CEdit_Doc* doc, const CDibImage& bild, const CRect& rechteck,
                                  KivoAssistentErgebnis& ergebnis);
    static void SetKivoAssistent(KivoAssistent assistent);
    virtual int FuehreKivoAssistentAus(const CDibImage& bild, const CRect& rechteck,
                                       KivoAssistentErgebnis& ergebnis);

    // ---- the help-line editor and what it asks of the view
    // The view's editor, with its view set to this one.
    CHelplineEditor& GetHelplineEditor();
    // The insert/overwrite switch of drawing-line input.
    virtual BOOL GetInsertMode() const { return m_bEinfuegen; }
    virtual void SetInsertMode(BOOL on) { m_bEinfuegen = on; }
    // Shows or hides the view's rubber band.
    virtual void ShowGummiband(bool /*show*/) {}
    CGummiband* GetGummiband() override { return &m_Gummiband; }
    BOOL IsGummibandVersteckt() const override { return m_bGummibandVersteckt; }

    // ---- what the mouse tools ask of the view (EditViewWerkzeug.cpp)
    void StopToolTimer() override { KillTimerA(); }
    void StopAutoScrollTimer() override;
    // Outside the client area the automatic-scroll timer runs.
    BOOL AutoScrollAt(CPoint punkt) override;
    CPoint GetScrollPosition() const override { return CVuqView::GetScrollPosition(); }
    void ScrollToPosition(CPoint position) override { CVuqView::ScrollToPosition(position); }
    void SetSelbstScrollen(BOOL on) override { m_bSelbstScrollen = on; }
    BOOL IsSelbstScrollen() const { return m_bSelbstScrollen; }
    // The rulers' marks and the cross-hair go to the point.
    void UpdateStatusPane(const CFloatVect& punkt) override;
    BOOL IsHilfslinienSichtbar() const override { return m_bHilfslinienAnzeigen; }
    double GetZoomFaktor() const override;
    GummibandAnsicht GetGummibandAnsicht() const override { return kAnsichtEdit; }
    COLORREF GetKontrastFarbe() const override;
    using CVuqView::GetCursorPoint;
    CFloatVect GetCursorPoint() const override;
    BOOL ZeigtGummibandLinien() const override { return TRUE; }
    // The width of active drawing lines (pixels).
    virtual int GetLinienbreite() const { return 1; }
    virtual BOOL IsLinkeTasteGedrueckt() const { return FALSE; }
    // Milliseconds since the system started.
    virtual DWORD GetTickZeit() const;
    // The result lines taken into the drawing (several as one new group),
    // handed to the drawing-line editor and the special edit type ended;
    // null when there are none (EditViewZeichnung.cpp).
    virtual CBaustein* TakeTracedOutlines();

    // ---- using a drawing line for the element (EditViewLinieVerwenden.cpp)
    // The pick square around a client point (3 pixels each side) in design
    // units, at least 2 units wide and high however far the view zooms.
    CRect GetZeichnungTrefferRechteck(CPoint punkt);
    // The drawing line at the client point; with take its polyline copy
    // becomes the only result line.
    BOOL PickZeichnungslinie(CPoint punkt, bool take);
    // The client point lies on the first result line.
    BOOL TrifftErgebnislinie(CPoint punkt);
    // On the result line: the nearest point of the line becomes the
    // section's start (end) point.
    BOOL SetzeStartpunkt(CPoint punkt);
    BOOL SetzeEndpunkt(CPoint punkt);
    void ClearStartpunkt() { m_bStartpunktGesetzt = 0; }
    void ClearEndpunkt() { m_bEndpunktGesetzt = 0; }
    BOOL IsStartpunktGesetzt() const { return m_bStartpunktGesetzt; }
    BOOL IsEndpunktGesetzt() const { return m_bEndpunktGesetzt; }
    CFloatVect GetStartpunkt() const { return m_Startpunkt; }
    CFloatVect GetEndpunkt() const { return m_Endpunkt; }
    // The first result line is closed within 50 units.
    BOOL IsErgebnislinieGeschlossen();
    // The element's current point lies within 50 of the result line's
    // first (last) point; never for circles.
    BOOL IsNahAmLinienanfang();
    BOOL IsNahAmLinienende();
    // An element is in input, a result line picked and no point pending.
    BOOL IsBereitZumVerwenden();
    // The result line, cut to its section, applied to the element.
    void VerwendeLinie();
    // The input commands whose element takes a drawing line.
    static bool IsLinienAufnahme(int eingabeArt);
    // Reference-point mode with a line-taking input and an element.
    BOOL KannLinieAufnehmen();
    // The section of the points q from the curve parameters of the start
    // and the end point (both given, or only the start); closed: the
    // section may wrap around the line's start (the line's points p).
    static CSFloatVectArray SchneideAbschnitt(const CSFloatVectArray& punkte, bool mitStart,
                                              const CFloatVect& start, bool mitEnde,
                                              const CFloatVect& ende, bool geschlossen);

    // ---- the drawing-line commands (EditViewZeichnungBefehle.cpp)
    // Dialogs and the DXF writer live above the document; the program
    // installs them. A missing one answers IDCANCEL (false).
    struct ZeichnungDialoge {
        // 217 (the coordinate cleaning) in its drawing-line form: the option
        // bits and the minimum distance in 0.1 mm.
        INT_PTR (*saeubern)(CWnd* parent, WORD& optionen, short& mindestabstand) = nullptr;
        // 165 "Freihand Einstellungen": the settings stored on OK, the
        // active flag in and out.
        INT_PTR (*freihand)(CWnd* parent, BOOL& aktiv) = nullptr;
        // The save dialog and the writing of the drawing as DXF; false
        // when cancelled.
        bool (*dxfExport)(CObList* zeichnung, CWnd* parent) = nullptr;
    };
    static void SetZeichnungDialoge(const ZeichnungDialoge& dialoge);
    static const ZeichnungDialoge& GetZeichnungDialoge();
    void OnVektordatenImportieren();
    void OnDxfExportieren();
    void OnUpdateDxfExportieren(CCmdUI* pCmdUI);
    void OnZeichnungBausteinModus();
    void OnUpdateZeichnungBausteinModus(CCmdUI* pCmdUI);
    void OnLinieAuftrennen();
    void OnUpdateLinieAuftrennen(CCmdUI* pCmdUI);
    void OnLinienVerbinden();
    void OnUpdateLinienVerbinden(CCmdUI* pCmdUI);
    void OnLinieRueckwaerts();
    void OnUpdateLinieRueckwaerts(CCmdUI* pCmdUI);
    void OnLinienSaeubern();
    void OnUpdateLinienSaeubern(CCmdUI* pCmdUI);
    void OnInKurvenUmwandeln();
    void OnUpdateInKurvenUmwandeln(CCmdUI* pCmdUI);
    void OnKivoZeichnung();
    void OnUpdateKivoZeichnung(CCmdUI* pCmdUI);
    void OnLinienFarbe();
    void OnUpdateLinienFarbe(CCmdUI* pCmdUI);
    LRESULT OnFarbeGewaehlt(WPARAM farbe, LPARAM id);
    void OnLinieVerwenden();
    void OnUpdateLinieVerwenden(CCmdUI* pCmdUI);
    void OnInZeichnungAufnehmen();
    void OnUpdateInZeichnungAufnehmen(CCmdUI* pCmdUI);
    void OnFreihandEinstellungen();
    void OnUpdateFreihandEinstellungen(CCmdUI* pCmdUI);

    // ---- template pictures (EditViewBild.cpp)
    // The template picture the picture commands work on: the only one of
    // the list, else in block mode at level 1 the one selected block; null
    // when there is none or it is no picture. ids (when given) receive the
    // serial ids of the list it was taken from.
    CBildBaustein* FindeVorlagebild(CDWordArray* ids);
    // Switches the auxiliary tool mode (the special edit type) over.
    virtual void SetHilfsModus(int modus);
    // In block mode at level 1 the one marked block when it is a picture.
    CBildBaustein* GetMarkiertesVorlagebild();
    // The scale dialog on the marked picture and the scaling; (0, 0) when
    // cancelled or not possible (a transformed picture does not scale).
    virtual CFloatVect SkaliereVorlagebildDialog();
    // Every marked block scaled about the first one: a picture that scales
    // its own image keeps its transform and only its distance from the
    // first block scales; any other block takes the first block's reference
    // point and the factors into its transform. False for factors within
    // kMinBildSkalierung of 1, outside block mode or with nothing marked.
    virtual bool SkaliereVorlagebild(double fx, double fy);
    static constexpr double kMinBildSkalierung = 0.002;

    // ---- template-picture commands (EditViewVorlagebild.cpp)
    void OnVorlagebildLaden();
    void OnVorlagebildScannen();
    // Every picture the scanner delivers becomes an undoable insert.
    void ReceiveImage(HANDLE hDib, const TW_IMAGEINFO& info) override;
    void OnVektorisierenUmschalten();
    void OnUpdateVektorisierenUmschalten(CCmdUI* pCmdUI);
    void OnKivoBild();
    void OnBildEigenschaften();
    void OnUpdateGewaehltesBild(CCmdUI* pCmdUI);
    void OnAuf256Farben();
    void OnUpdateAuf256Farben(CCmdUI* pCmdUI);
    // The vectorise tool's option window: trace again (103), close (104),
    // apply the result lines (105), the result lines as a temporary
    // drawing for line use (106). 104 closes the line-use palette as well:
    // it tells whichever tool is current that its companion window is done.
    void OnVektorNeuBerechnen();
    void OnVektorFensterZu();
    void OnKonturenVerwenden();
    void OnTeilkonturVerwenden();
    void OnVorlagebildModus();
    void OnUpdateVorlagebildModus(CCmdUI* pCmdUI);
    void OnVorlagebildAnzeigen();
    void OnUpdateVorlagebildAnzeigen(CCmdUI* pCmdUI);
    void OnKontrast();
    void OnUpdateKontrast(CCmdUI* pCmdUI);
    void OnFarbenAusblenden();
    void OnUpdateFarbenAusblenden(CCmdUI* pCmdUI);
    void OnBildSkalieren();
    void OnUpdateBildSkalieren(CCmdUI* pCmdUI);
    // Whether tracing may start: pictures and drawing mode, or reference
    // points with a contour input command (withElement: and an element
    // being input).
    bool IsVektorisierenMoeglich(bool withElement);
    // The tool's click: the first picture under the point traces the
    // contour there into the result lines. Always 1.
    int VektorisiereAnPunkt(const CFloatVect& punkt);
    // The vectorise tool's click at a whole-unit point.
    void Vektorisieren(CPoint punkt) { VektorisiereAnPunkt(CFloatVect(float(punkt.x), float(punkt.y))); }
    const CFloatVect& GetLetzterKlick() const { return m_LetzterKlick; }
    CBausteinList& GetErgebnislinien() { return m_Ergebnislinien; }

protected:
    void NachVorlagebildEinfuegen(CBildBaustein* bild) override;

public:

    // ---- window paint overlays and shown areas (EditViewUeberlagerung.cpp)
    // A circle 4 pixels around the point's pixel with the selected pen and
    // brush, when it is visible in the context.
    void DrawPunktMarke(CDC* dc, CPoint punkt);
    void DrawEingabeMarken(CDC* dc) override;
    // The start (ende false) or end mark of a line being taken over; null
    // clears it.
    void SetPunktMarke(bool ende, const CFloatVect* punkt);
    // The current stitch, the marked blocks or the caret by the mode, else
    // the client rectangle.
    void GetVisibleRect(CRect* rect) override;
    // The window paint's overlays after the bitmap: stitch marks, start
    // and end marks, the edited drawing line, point marks, the tool.
    void ZeichneUeberlagerungen(CDC* dc);
    // Hint 1 in the stitch-data and reference-point modes with the start
    // and end marks on: whether editing the block's first or last stitch
    // moves a mark, so that the whole bitmap is drawn again.
    bool BewegtStartEndMarke(CBaustein* block);
    // The stitch-out simulation's buttons (1179 to 1191): claimed and
    // enabled, doing nothing here.
    void OnSimulationsKnopf(UINT nID);
    void OnUpdateSimulationsKnopf(CCmdUI* pCmdUI);
    // WM_IME_CHAR: a double-byte character goes to the tool, a single byte
    // to the default handling.
    LRESULT OnImeChar(WPARAM wParam, LPARAM lParam);
    // The picture export's realistic rendering with the "Verimo" settings
    // of the profile (EditViewRealistisch.cpp); nothing for an empty design
    // or without the renderer the program installs.
    void RenderDIB(CDC* dc, POINT viewportOrg, SIZE viewportExt, POINT windowOrg,
                   SIZE windowExt) override;
    static void SetRealistischerRendererFabrik(RealistischerRendererFabrik fabrik);
    // The cross-hair cursor; null until the program installs its maker.
    static void SetFadenkreuzFabrik(FadenkreuzFabrik fabrik);
    CFadenkreuzObjekt* GetFadenkreuz() const { return m_pFadenkreuz.get(); }
    // Draws the cross-hair unless a zoom tool is current (the tools call it).
    void DrawFadenkreuz(CDC* dc);
    // The cross-hair's tool: none while a stitch-out plays, 33040 while
    // measuring lengths, else the current tool command.
    void MeldeFadenkreuzWerkzeug();
    // Tells the main frame whether this mode shows the stitch list.
    void MeldeStichliste();
    // The hint timer's end: the stitch list shows the input context's
    // stitches again, the frame's bars are repainted.
    void AktualisiereStichliste();

private:
    // Made at construction with the cross-hair option taken over.
    void ErzeugeFadenkreuz();
    std::unique_ptr<CFadenkreuzObjekt> m_pFadenkreuz;

public:

protected:
    CEdit_View();
    BOOL IsModus(int toolCmd, bool underlying) const;
    // The mode commands (32835-32838, 32989) and their update.
    void OnModusBefehl(UINT nID);
    void OnUpdateModusBefehl(CCmdUI* pCmdUI);
    // The input-kind commands (32798, 32801, 32820, 32826, 32865, 33077).
    void OnEingabeart(UINT nID);
    void OnUpdateEingabeart(CCmdUI* pCmdUI);
    // "Einfügen" (32827): insert mode on or off.
    void OnEinfuegeModus();
    void OnUpdateEinfuegeModus(CCmdUI* pCmdUI);
    // Length measuring (33040) on and off.
    void OnLaengenmessung();
    void OnUpdateLaengenmessung(CCmdUI* pCmdUI);
    // Status pane 6 (EditViewStatus.cpp): measured vector, current stitch
    // or the design's size and stitch count.
    void OnUpdateGroessenStatus(CCmdUI* pCmdUI);
    // 33074: the parameter bar of the current mode is shown.
    void OnParaBarAktualisieren();
    // Escape (3): the tool cancels, then a zoom tool gives way to its mode.
    void OnEscape();
    // ---- keys and timers (EditViewTasten.cpp)
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnTimer(UINT_PTR nIDEvent);
    // Delete (32852): the tool's delete.
    void OnLoeschen();
    // Shift or Ctrl changed: the tool's cursor and the element's feedback.
    void ModifikatorGeaendert();
    // The display settings of the active design view, else the program's.
    void UebernehmeAnzeige();
    // Gives them back to the program.
    void SichereAnzeige();
    LRESULT OnRecalcStitches(WPARAM wParam, LPARAM lParam);
    LRESULT OnMausPosition(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    // The pointer is no longer over the design: the cross-hair goes and
    // automatic scrolling stops.
    void VerlasseFenster();
    void OnDestroy();
    void OnAlleBausteine();
    void OnUpdateAlleBausteine(CCmdUI* pCmdUI);
    // What "gewählte Objekte" fits (design units), by the editing kind:
    // the input context's current object at its block, the marked blocks,
    // the current text block, the drawing-line editor's selection; FALSE
    // when there is none or the kind has no selection.
    BOOL GetAuswahlRechteck(CRect& r);
    void OnGewaehlteObjekte();
    void OnUpdateGewaehlteObjekte(CCmdUI* pCmdUI);
    // Over the bitmap: the marks, the tool's feedback, the film strip's
    // marks and the stitch-out path; then the top-left point is recorded.
    void PaintUeberBild(CDC* dc) override;
    // The design point at the client's top-left corner becomes the origin.
    void RecordTopLeft();
    // Start and end marks (32953) on and off.
    void OnStartEndMarke();
    void OnUpdateStartEndMarke(CCmdUI* pCmdUI);
    // Hint 5 in the stitch modes: the edited block's extents are computed
    // again first, as its stitches may have moved.
    void VorUmskalieren() override;
    // Hint 5 with a design's move: the top-left point and the rubber band
    // move by its offset.
    void UebernimmHinweisPunkt(const CPoint& offset) override;
    // The scroll area is the largest extent the coordinate range allows,
    // so that the design area can grow without a new rescale; the design
    // rectangle without the program's value.
    CSize GetScrollAusdehnung() override;
    // The film strip repaints with the rescaled design.
    void NachUmskalieren() override;
    // While the realistic-display settings window is open.
    BOOL IsRealistischeAnzeige() const override { return m_pVerimoFenster != nullptr; }
    // Hint 2 without a list: the marked blocks.
    CObList* GetHinweisAuswahl() override { return &m_Markiert; }
    // On activation after a drawing-line change made in another view: the
    // help-line editor drops its working state when its line is no longer
    // in the drawing.
    void LoeseVerloreneZeichenlinie();

    // The base display word; bit 0x1 set by the first update.
    DWORD m_dwAnzeige = 0;
    int m_nEditLevel = kEbeneBausteine;
    // The text display command (EditDarstellung).
    int m_nDarstellung = kDarstellungGefuellt;
    CRasterEinstellung m_Raster;
    // Coordinate display: 0x100 shown, 0x200 pale, 0x400 black, 0x1000
    // line colours, 0x8 before the stitches, 0x40000 start and end points.
    DWORD m_nKoordAnzeige = 0x1100;
    // Stitch display: 0x1 shown, 0x2 pale, 0x4 black.
    int m_nStichAnzeige = 1;
    BOOL m_bMarkierungen = FALSE;
    DWORD m_nMarkierungen = 0;
    BOOL m_bKurvig = FALSE;
    int m_nReferenzpunkte = 0;
    BOOL m_bEinstichpunkte = FALSE;
    BOOL m_bFadenkreuz = TRUE;
    int m_nParaBarVariante = 1;
    // One-shot timer refreshing the stitch-list bar; 0 when none.
    UINT m_nHinweisTimer = 0;
    int m_nBearbeitungsart = kArtKeine;
    CBausteinList m_Ergebnislinien;
    CBausteinList m_TempZeichnung;
    // Where the vectorise tool traced last (command 103 traces there again).
    CFloatVect m_LetzterKlick;
    BYTE m_bStartpunktGesetzt = 0;
    BYTE m_bEndpunktGesetzt = 0;
    CFloatVect m_Startpunkt;
    CFloatVect m_Endpunkt;
    std::array<CFloatVect, 3> m_Referenzpunkte{};
    int m_nReferenzpunktAnzahl = 0;
    BOOL m_bTablettVerwenden = FALSE;
    int m_nTablettZustand = 0;
    std::unique_ptr<CTablettObjekt> m_pTablett;
    BYTE m_bFreihand = 0;
    // The freehand stroke in design units (kind 0x402 each), its start
    // (tick count) and whether it began as a closed figure.
    CSFloatVectArray m_Freihandlinie;
    DWORD m_nFreihandStart = 0;
    BYTE m_bFreihandGeschlossen = 0;
    BOOL m_bHilfslinienAnzeigen = TRUE;
    BOOL m_bZeichnungAnzeigen = TRUE;
    BOOL m_bVorlagebilderAnzeigen = TRUE;
    BOOL m_bEinfarbig = FALSE;
    BOOL m_bLeeresMuster = FALSE;
    BOOL m_bStartEndMarke = FALSE;
    BOOL m_bAktiv = FALSE;

private:
    // ---- steps of the drawing pass
    // Grey field with a black left and top edge over the design rectangle.
    void DrawMusterflaeche(CDC* dc);
    void DrawZeichenlinien(CDC* dc);
    // The design list with the context (and the repeats of the open
    // repeat window), from the design's start point when it has one or
    // when asked, and the closing line to the end.
    void DrawBausteine(CDC* dc, CDarstellungsKontext& kontext, bool mitRapport, bool abStartpunkt);
    // The renderer for one realistic drawing over the device's clip box,
    // the context set to draw through it; null without the renderer.
    std::unique_ptr<CRealistischerRenderer> BereiteRealistischVor(
        CDC* dc, const VerimoWerte& werte, COLORREF rapportFarbe, POINT viewportOrg,
        SIZE viewportExt, POINT windowOrg, SIZE windowExt, bool amClipBox,
        CDarstellungsKontext& kontext);
    // The rendered picture onto the device; the renderer and the progress
    // leave the context.
    void BeendeRealistisch(CDC* dc, CRealistischerRenderer& renderer, CDarstellungsKontext& kontext);
    // Posts the recalculation when the display needs stitches that are not
    // calculated (once per pass, never again after a failed one).
    void FordereBerechnungAn(DWORD flags);

    // ---- steps of the mode switch
    // The preparation by the new command; false refuses the switch. The
    // level is the one the new mode works at.
    bool BereiteModusVor(int toolCmd, int alt, int& level);
    // Leaving the old mode: block, object and selection carried over, and
    // the mouse tools' shared state set for the new mode.
    void VerlasseModus(int alt, int neu, int level, bool warStichdaten, CRect& ungueltig);
    // The steps of VerlasseModus, one per mode left. Each answers the shared
    // tool state the new mode starts in (kAktionKeine, or 2 with an element
    // in work), or -1 to leave it as it is.
    int VerlasseBausteinModus(int neu, bool warStichdaten, CRect& ungueltig);
    int VerlasseElementModus(int alt, int neu, int level, CRect& ungueltig);
    int VerlasseTextModus(int neu, int level);
    int VerlasseZeichnungsModus(int neu, int level, bool warStichdaten, CRect& ungueltig);
    // The context's element taken into stitch or reference-point mode from
    // the template-picture or drawing level: it keeps its stitch when the
    // mode it was last seen in matches, else starts at its first one.
    int UebernimmElement(int neu, bool warStichdaten, CRect& ungueltig);
    // Into drawing mode: an element in work while the drawing-line editor
    // has lines in work.
    int ZeichnungsZustand();
    // The text block's last letter becomes the text controller's caret.
    void UebernimmTextbaustein(CBaustein* block);
    void MerkeTablett(int alt);
    // The tablet made, prepared when it is used, and given its scale.
    void ErzeugeTablett();
    // Back in a mode of stitch input: the tablet on again when it was.
    void SchalteTablettWiederEin();
    // The whole stitch order (CalcStitches flags, with a window each block
    // drawn into it), its errors reported once.
    void BerechneStickreihenfolge(int flags = 0, CView* fenster = nullptr);
    // The blocks' calculation errors shown once, then cleared.
    void MeldeBerechnungsfehler();
    // The character table's typing run (steps of OnZeichentabelle).
    bool TippeZeichentabelle(CTextController& controller, bool doppelbyte);
    void MerkeZeichentabelle();
    CStringList m_Schriftliste;
    // What the design looked like after the last character table: its last
    // undo step and its block count; -1 while no table stands.
    const UndoCommand* m_pTabellenSchritt = nullptr;
    int m_nTabellenBausteine = -1;
    // Calculates an uncalculated block, its area before and after added.
    void BerechneWennNoetig(CBaustein* block, CRect& ungueltig);
    // Resets a transformed block (and the group holding it).
    void Normiere(CBaustein* block);
    // The block alone selected, its handles cycled on.
    void WaehleAus(CBaustein* block);
    // A data block becomes the element with its first object; any other
    // block empties the input context.
    void UebernimmDatenbaustein(CBaustein* block);

    CBausteinList m_Markiert;
    std::unique_ptr<CEingabeKontext> m_pEingabeKontext;
    // The measured distance: its base point and its further point.
    CFloatVect m_LaengenBasis;
    CFloatVect m_LaengenPunkt;
    BOOL m_bBerechnungsfehler = FALSE;

    // ---- the help-line editor
    CHelplineEditor m_HelplineEditor;
    BOOL m_bEinfuegen = FALSE;

    // ---- the tools' side
    CGummiband m_Gummiband;
    // The band put away while the pointer is off the design.
    BOOL m_bGummibandVersteckt = FALSE;
    // The popup parameter dialog shown last (-1: none).
    int m_nParaPopup = -1;
    // Outside block mode, grouping follows the film strip's blocks tab.
    bool IsGruppierenImFilm();
    bool KannGruppeAufloesen();
    bool KannStapeln(UINT nID);
    // The search window's criteria taken into the context's record.
    void UebernimmSuchKriterien();
    bool IsSuchfensterSichtbar();
    // The steps of the contour commands.
    bool KonturBefehlBereit(int minTyp);
    void KonturZurueck(int loch, int insel, int lage, int neben, int verzahnung);
    void KonturNeu(int32_t& nummer, int wert);
    BOOL m_bSelbstScrollen = FALSE;

    // ---- selection and layout
    // Refresh after a change of the marked blocks.
    void AuswahlGeaendert();
    // Redraws the design rectangle: by region, or fully when the start or
    // end mark moved with a block.
    void ZeichneGeaendert(const CRect& dirty, bool voll);
    // Whether the block is the first or last of the stitch order while the
    // start/end mark is shown at the design level.
    bool BetrifftStartEnde(CBaustein* block);
    // Sorts, numbers and normalises the stitch order from the count it had
    // before blocks were appended.
    void RepariereStickreihenfolge(int vorher);
    // Steps a handle drag shares: the first marked block with its area, the
    // tool's feedback taken away (null when there is nothing to drag); and
    // the redraw of the area before and after.
    CBaustein* BeginneGriffZug(int handleCode, const CFloatVect& offset, CRect& dirty);
    void BeendeGriffZug(CBaustein* block, CRect dirty);
    // Appends the block to the list and, at the design level, its data
    // blocks to the stitch order.
    void HaengeAn(CBausteinList* liste, CBaustein* block, bool stichfolge);
    CBausteinList m_BuchstabenAuswahl;
    // The drawing-line editor's selection as GetMarkedList hands it out.
    CBausteinList m_EditorAuswahl;

public:
    // ---- display and settings commands (EditViewAnzeige.cpp), the
    // stitch-out window (EditViewStickAblauf.cpp)
    // The dialogs they open live in the dialogs component, which installs
    // them; a missing one answers IDCANCEL.
    struct AnzeigeDialoge {
        // 808 "Markierungen bei": the three machine options, the mask in and out.
        INT_PTR (*markierungen)(CWnd* parent, const BYTE optionen[3], DWORD& maske) = nullptr;
        // 158 "Gittereinstellungen": the grid in and out, the repeat option
        // (0 head distance, 1 fixed pitch) with its distance (0 for none).
        INT_PTR (*gitter)(CWnd* parent, EditRaster& raster, int rapportOption,
                          int32_t rapport) = nullptr;
        // 159: the help-line positions (0.1 mm) and the show flag in and out.
        INT_PTR (*hilfslinien)(CWnd* parent, std::vector<int>& horizontal,
                               std::vector<int>& vertikal, BOOL& anzeigen) = nullptr;
        // 145 "Linienfarben": the 14 object line colours in and out.
        INT_PTR (*linienfarben)(CWnd* parent, COLORREF* farben) = nullptr;
        // 811 "Zeichnungsfarben": help-line colour, active and inactive line,
        // selected and inactive points, circle centre, in and out.
        INT_PTR (*zeichnungsfarben)(CWnd* parent, COLORREF* farben) = nullptr;
        // 847, modeless: the repeat display window of the view in the form
        // (0 heads, 1 needles); the view owns it.
        CWnd* (*rapportFenster)(CEdit_View* view, int form) = nullptr;
        // The open repeat window's values; FALSE when the window is none.
        BOOL (*rapportWerte)(CWnd* fenster, RapportWerte& werte) = nullptr;
        // 249 "Verimo Einstellung", modeless, a child of the view, shown;
        // null when it cannot be made. The view owns it.
        CWnd* (*verimoFenster)(CEdit_View* view) = nullptr;
        // The settings the open window holds; FALSE when the window is none.
        BOOL (*verimoWerte)(CWnd* fenster, VerimoWerte& werte) = nullptr;
    };
    static void SetAnzeigeDialoge(const AnzeigeDialoge& dialoge);
    static const AnzeigeDialoge& GetAnzeigeDialoge();
    // The open settings window's values; FALSE while it is closed.
    BOOL GetVerimoWerte(VerimoWerte& werte) const;
    // The modeless stitch-out window (dialog 198) as the view needs it.
    class StickAblaufFenster {
    public:
        virtual ~StickAblaufFenster() = default;
        // First and current stitch number of the range shown last; TRUE
        // when the user took it over.
        virtual BOOL GetRange(int& start, int& current) const = 0;
        virtual void Paint(CDC* dc) = 0;
        virtual BOOL HandleKey(UINT key) = 0;
        // Shown while its view is active.
        virtual void Zeige(BOOL /*zeigen*/) {}
    };
    // Opens the window for the view (null when it could not).
    using StickAblaufErzeuger = std::unique_ptr<StickAblaufFenster> (*)(CEdit_View* view);
    static void SetStickAblaufErzeuger(StickAblaufErzeuger erzeuger);
    StickAblaufFenster* GetStickAblauf() const { return m_pStickAblauf.get(); }
    CWnd* GetRapportFenster() const { return m_pRapportFenster.get(); }
    CWnd* GetVerimoFenster() const { return m_pVerimoFenster.get(); }
    // The repeat window's values; FALSE (and no repeat) while it is closed.
    BOOL GetRapportWerte(RapportWerte& werte) const;
    // The design's extents, widened and moved for the repeats while the
    // repeat window is open.
    void GetDesignRect(CRect* rect) override;
    BOOL IsMarkierungen() const { return m_bMarkierungen; }
    DWORD GetMarkierungen() const { return m_nMarkierungen; }
    int GetReferenzpunktAnzeige() const { return m_nReferenzpunkte; }
    BOOL IsKurvig() const { return m_bKurvig; }
    BOOL IsEinstichpunkte() const { return m_bEinstichpunkte; }
    BOOL IsGummibandAnzeigen() const { return m_bGummibandShown != 0 ? TRUE : FALSE; }
    void SetKoordAnzeige(DWORD wort) { m_nKoordAnzeige = wort; }
    void SetStichAnzeige(int wort) { m_nStichAnzeige = wort; }
    void SetMarkierungen(BOOL an, DWORD maske) {
        m_bMarkierungen = an;
        m_nMarkierungen = maske;
    }
    // The stitch-out window's range taken over: the blocks of the stitch
    // order shown, hidden or shown in part.
    void UebernimmStickBereich(int erster, int letzter);
    void OnKoordAnzeige(UINT nID);
    void OnUpdateKoordAnzeige(CCmdUI* pCmdUI);
    void OnStichAnzeige(UINT nID);
    void OnUpdateStichAnzeige(CCmdUI* pCmdUI);
    void OnTextAnzeige(UINT nID);
    void OnUpdateTextAnzeige(CCmdUI* pCmdUI);
    void OnReferenzpunkte(UINT nID);
    void OnUpdateReferenzpunkte(CCmdUI* pCmdUI);
    void OnKurvig();
    void OnUpdateKurvig(CCmdUI* pCmdUI);
    void OnEinstichpunkte();
    void OnUpdateEinstichpunkte(CCmdUI* pCmdUI);
    void OnMarkierungen(UINT nID);
    void OnUpdateMarkierungen(CCmdUI* pCmdUI);
    void OnGesamtNeuzeichnen();
    void OnUpdateGesamtNeuzeichnen(CCmdUI* pCmdUI);
    void OnGummiband();
    void OnUpdateGummiband(CCmdUI* pCmdUI);
    void OnGrossesKreuz();
    void OnUpdateGrossesKreuz(CCmdUI* pCmdUI);
    void OnSchnellesEinfuegen();
    void OnUpdateSchnellesEinfuegen(CCmdUI* pCmdUI);
    void OnRasterAnzeigen();
    void OnUpdateRasterAnzeigen(CCmdUI* pCmdUI);
    void OnRasterEinstellen();
    void OnHilfslinienAnzeigen();
    void OnUpdateHilfslinienAnzeigen(CCmdUI* pCmdUI);
    void OnHilfslinienEinstellen();
    void OnZeichnungAnzeigen();
    void OnUpdateZeichnungAnzeigen(CCmdUI* pCmdUI);
    void OnZeichnungEinfarbig();
    void OnUpdateZeichnungEinfarbig(CCmdUI* pCmdUI);
    void OnZeichnungPunkte();
    void OnUpdateZeichnungPunkte(CCmdUI* pCmdUI);
    void OnRapportdarstellung();
    void OnUpdateRapportdarstellung(CCmdUI* pCmdUI);
    void OnSpeicheroptionen();
    void OnUpdateSpeicheroptionen(CCmdUI* pCmdUI);
    void OnKurvenanfang(UINT nID);
    void OnUpdateKurvenanfang(CCmdUI* pCmdUI);
    void OnLinienfarben();
    void OnZeichnungsfarben();
    void OnStickAblauf();
    void OnUpdateStickAblauf(CCmdUI* pCmdUI);
    // 33141: the realistic view's settings window on or off.
    void OnVerimo();
    void OnUpdateVerimo(CCmdUI* pCmdUI);
    // The realistic, repeat and stitch-out windows shown or hidden with
    // the view's activation.
    void ZeigeFenster(BOOL zeigen);
    // The realistic, repeat and stitch-out windows gone with the view, the
    // tablet stopped.
    void SchliesseFenster();

private:
    // Redraws this view alone (its own update with hint 5).
    void ZeichneSelbstNeu();
    // Closes the stitch-out window, taking over its range when the user kept it.
    void SchliesseStickAblauf();
    void SchliesseRapportFenster();
    void SchliesseVerimoFenster();
    // The 104 colours the renderer takes: needles 0-99 and four from 200.
    void HoleRendererFarben(unsigned long* farben);
    // The realistic shades into the bitmap's table from entry 10 on while
    // the settings window is open; -1 when it is closed.
    int FuelleRealistischePalette(RGBQUAD* table);
    std::unique_ptr<CWnd> m_pRapportFenster;
    std::unique_ptr<CWnd> m_pVerimoFenster;
    std::unique_ptr<StickAblaufFenster> m_pStickAblauf;
    // The top-left point before the stitch-out followed the needle: a
    // cancelled stitch-out puts the view back there.
    CPoint m_ptVorStickAblauf{0, 0};
};

// The centring's rank of a block: 4 frame block, 3 data block, 2 a group
// that is no text, 1 anything else.
int GetBlockRank(const CBaustein* block);

// ---- a text block's envelope and curve values (EditViewLayout.cpp); each
// FALSE unless the text is of the kind it works on, and redraws the text's
// area before and after.
// Type 7 only: the envelope goes, the size handles come.
BOOL ClearTextEnvelope(CEdit_View* view, CTextBaustein* text);
// Any type but 7: the envelope from the library, the reference point kept.
BOOL ApplyTextEnvelopeKeepRef(CEdit_View* view, CTextBaustein* text, const char* envelope,
                              const char* library);
// Type 7: another envelope from the library.
BOOL ApplyTextEnvelope(CEdit_View* view, CTextBaustein* text, const char* envelope,
                       const char* library);
// A text on a help line (type 2): kind 0 its start angle, 1 the middle, 2
// the end angle (degrees).
BOOL SetTextCircleAngle(CEdit_View* view, CTextBaustein* text, int kind, double value);
// A text on a help line: its distance from the curve (mm).
BOOL SetTextCurveDistance(CEdit_View* view, CTextBaustein* text, double value);
