#pragma once
// The design views' base: a view of a design document (CEdit_Doc or a
// document derived from it) drawn through the off-screen bitmap. It maps
// design units (0.1 mm, y up) to the screen with the zoom factor and the
// screen calibration, routes every mouse event to the tool of its current
// command, runs every edit through the document's undo manager, passes
// update hints to every view of the document, redraws changed blocks
// together after a pause, and sorts blocks in the stitch order. The design
// view, the template view and the alphabet editor's view derive from it.
//
// Update hints (BroadcastUpdate): 0 redraw everything, 1 one block (object:
// the block), 2 the blocks of a list (object: the list; null: the marked
// blocks), 4 everything but in the focused view, 5 re-layout and redraw,
// 6 a region (object: a CRgn), 7 a block list (object: the CBausteinList).

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "controls/bilder/twain/TwainLink.h"
#include "document/undo/UndoCommand.h"
#include "model/EingabeView.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/String.h"
#include "views/basis/DIBSectionView.h"
#include "views/basis/MausWerkzeug.h"
#include "views/basis/ZoomList.h"

class CBaustein;
class CBildBaustein;
class CCmdUI;
class CDWordArray;
class CDibImage;
class CEdit_Doc;
class CEditRahmen;
class CMausWerkzeug;
class CObList;
class CUndoManager;
struct PaillettenDarstellung;
class CTextController;
class ITextBefehle;

enum VuqViewHinweis : int {
    kHinweisAlles = 0,
    kHinweisEinBaustein = 1,
    kHinweisAuswahl = 2,
    kHinweisAllesAusserFokus = 4,
    kHinweisAusdehnung = 5,
    kHinweisRechteck = 6,
    kHinweisListe = 7,
};

// The view's own timers (the general timer's id is its interval).
constexpr UINT kUpdateTimerId = 90264;

// How SortBausteine orders a set of blocks.
enum SortierRegel : UINT {
    kSortNadel = 0,
    kSortZeilenLinksRechts = 1,
    kSortZeilenRechtsLinks = 2,
    kSortZeilenVonReferenz = 3,
    kSortNummerAuf = 4,
    kSortNummerAb = 5,
    kSortReferenzUndNummer = 6,
};

// Commands the view handles itself.
constexpr UINT kCmdNeuZeichnen = 32869;
constexpr UINT kCmdLinieDick = 40009;
constexpr UINT kCmdZoom = 32834;
constexpr UINT kCmdZoomGroesserWerkzeug = 32828;
constexpr UINT kCmdZoom1zu1 = 32830;
constexpr UINT kCmdZoomMax = 33033;
constexpr UINT kCmdZoomfaktor = 32833;
// "Standard": the alphabet view's standard size; in the other views its
// palette button becomes 1:1 again.
constexpr UINT kCmdZoomStandard = 33157;
// "Muster als Bild exportieren".
constexpr UINT kCmdBildExport = 40072;
// The status-bar pane of the zoom factor.
constexpr UINT kPaneZoom = 5;

// The size of an exported picture: its resolution and the design's size
// in pixels (the bitmap adds CVuqView::kExportRand on each side).
struct ExportMasse {
    int64_t pixelProMeter = 0;
    int64_t breite = 0;
    int64_t hoehe = 0;
};

// Every design view can take scanned pictures: it is its own link to the
// scanner's source manager.
class CVuqView : public CDIBSectionView, public CEingabeView, public CTwainLink {
    DECLARE_DYNAMIC(CVuqView)
    DECLARE_MESSAGE_MAP()

public:
    ~CVuqView() override;

    // ---- the document and its lists (null without a design document)
    CEdit_Doc* GetEditDoc() const;
    // The input context changes the design document itself (a block that
    // input emptied leaves it).
    CDesignInfo* GetDesignZumAendern() override;
    // What the mouse tools were dragging is gone.
    void SetAktionIdle() override;
    CBausteinList* GetBausteine() const;
    CBausteinList* GetVorlagebilder() const;
    // The design view hands out its temporary list instead while it is
    // not empty.
    virtual CBausteinList* GetZeichnung() const;
    // The non-owning list of data blocks in stitching order.
    CBausteinList* GetStickreihenfolge() const;
    // The stitch order when TRUE, else the design blocks.
    CBausteinList* GetBearbeitungsListe(BOOL stitchOrder) const;
    CUndoManager* GetUndoManager() const;

    // The element with the id in the template pictures, else the drawing
    // lines, else the design blocks; groups are searched only with recurse.
    CBaustein* FindBaustein(int id, bool recurse = false) const;
    CBaustein* FindInZeichnung(int id) const;
    bool IsInZeichnung(int id) const;
    // The template pictures when they hold the id, else the drawing lines
    // when they hold it, else the design blocks.
    CBausteinList* FindListOf(int id) const;
    // Template pictures for a picture, drawing lines for a drawing line,
    // else (and for none) the design blocks.
    CBausteinList* GetListFor(const CBaustein* block) const;
    // The lists' parent links and indices, and the stitch order's sequence
    // numbers, from the lists as they are now.
    void RenumberLists();

    // ---- commands and updates
    // Runs the command through the document's undo manager; on success the
    // document is modified and OnAfterCommand runs. False (the command
    // deleted) when it fails or there is no document; the modified flag
    // then stays as it was.
    bool ExecuteCommand(UndoCommand* command);
    bool Undo();
    bool Redo();
    void ClearUndo();
    // The view's hook after an executed, undone or redone command.
    virtual void OnAfterCommand() {}
    // Every other view of the view's document runs its after-change hook
    // and takes the hint, then the view itself; nothing for no view.
    static void BroadcastUpdate(CVuqView* view, int hint, CObject* object);
    // BroadcastUpdate with a region of the rectangle (design units).
    void BroadcastUpdateRect(const CRect& rect);
    // The deferred redraw of a changed block (of a list's blocks): TRUE
    // only when a flush is running (the block is not queued) or when the
    // direct flush answered TRUE.
    BOOL QueueUpdate(CBaustein* block);
    BOOL QueueUpdates(CObList* blocks);
    // A block re-laid outside a command (a text) waits with the others.
    // Only a block of this design waits for the refresh: the model hands on
    // every text it lays out, also a font preview's own sample, which is
    // gone before the refresh comes.
    void QueueChangedBlock(CBaustein* block) override;
    // Empties the pending list; derived views first redraw its blocks.
    virtual BOOL FlushPendingUpdates();
    const CBausteinList& GetPendingUpdates() const { return m_PendingUpdates; }

    // ---- tools
    virtual BOOL SetAnsichtZustand(const UndoToolState* state);
    // The current tool command id and, for the design view, the edit level.
    virtual UndoToolState GetAnsichtZustand() const;
    virtual void SetToolCmd(int commandId) { m_nToolCmd = commandId; }
    // The tool of the current command.
    virtual CMausWerkzeug* GetCurrentTool();
    BOOL IsZoomTool() const;
    // Does nothing here; the design editing view watches the mouse leaving.
    virtual void InstallMouseHook() {}
    void GetIdleMessage(UINT* id, LPCSTR* text);

    // ---- mapping
    // The design's extent (design units, bottom the largest y).
    virtual void GetDesignRect(CRect* rect);
    virtual double GetMaxZoom();
    virtual void SetupMapping(CDC* dc, CPrintInfo* info);
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    double GetZoomFactor() const { return m_fZoom; }
    // The factor plus step, clamped to 0.1 and the maximum, keeping the
    // design point under the pointer where it is, or the visible centre
    // without one (Ctrl+wheel: step = zDelta / 600).
    void ZoomBy(double step, const CFloatVect* unterZeiger = nullptr);
    // One step larger (smaller) around the point, or around the centre of
    // the visible rectangle without one: the next recorded level, else the
    // factor times (divided by) the square root of 2, recorded.
    void ZoomIn(const CFloatVect* point);
    void ZoomOut(const CFloatVect* point);
    // The zoom box's rectangle (design units) fills the client; under 5
    // units wide or high it is a click and zooms one step around its
    // corner. An empty client does nothing.
    void ZoomToRect(CRect rect);
    // The fit of a rectangle (design units) into the window shrunk by 2
    // pixels, widened by 2 %, its centre kept; nothing for an empty
    // rectangle or window.
    void ZoomAufRechteck(const CRect& rect);
    // Factor 1, and the maximum zoom.
    void Zoom1zu1();
    void ZoomMax();
    // Caps the recorded levels at the maximum zoom and keeps the top-left
    // point valid (the design area changed).
    void LimitZoom();
    // The factor that lets the rectangle (design units) fill the client
    // shrunk by 2 pixels, widened by 2 % each way; 0 when the rectangle or
    // the client is empty (nothing to do).
    double FaktorFuer(const CRect& rect);
    // Records the factor and keeps the anchor in place: the anchor stays
    // h (design units at the old factor) from the client's top-left.
    void ZoomUm(CFloatVect anker, CFloatVect halb, double faktor);
    const CZoomList& GetZoomList() const { return m_ZoomList; }
    // The design point at the top-left of the client area, clamped into the
    // design rectangle.
    void SetOrigin(CPoint origin);
    // Scrolls so that the text caret at the design point is in the client
    // area (centred when it was outside); nothing when it is visible.
    void ScrollToCaret(const CFloatVect& caret);
    CPoint GetOrigin() const { return m_ptOrigin; }
    // A client point (device pixels) in design units, in floating point.
    CFloatVect ClientToDesign(const CFloatVect& client);
    virtual void GetVisibleRect(CRect* rect);
    virtual void GetCursorPoint(CPoint* point);
    // The design's pictures and blocks in the middle of the client area.
    void CenterDesign();
    // The top-left point that centres them (not clamped).
    CPoint ZentrierterUrsprung();
    // A new view's window gets its final size only after its first
    // update: it centres the design when it is sized, until it is first
    // painted or centred.
    void SetZentrierenAusstehend() { m_bZentrierenAusstehend = 1; }
    // The union of the lists' bounding rectangles; empty lists and null
    // ones add nothing, none gives (0, 0, 0, 0).
    static CRect VereinteGrenzen(std::initializer_list<CBausteinList*> listen);
    // Device pixels per 10 mm of the screen (the calibration): the one set
    // here, else the program's, else from the display's resolution.
    static CSize GetCalibration();
    static void SetCalibration(CSize pixelsPer10mm);
    // The screen calibration and the maximum zoom the program holds (from
    // its profile, applied at start and by the calibration dialog); the
    // program installs them. Without them the display's resolution and a
    // maximum of 12 apply.
    struct ZoomWerteQuelle {
        CSize (*kalibrierung)() = nullptr;
        double (*maxZoom)() = nullptr;
    };
    static void SetZoomWerteQuelle(const ZoomWerteQuelle& quelle);
    // Puts a command with its picture on a button of the main frame's zoom
    // palettes; the program installs it.
    using ZoomKnopfSetzer = void (*)(int index, UINT command, int image);
    static void SetZoomKnopfSetzer(ZoomKnopfSetzer setzer);

    // ---- timers
    void StartTimerA(UINT interval);
    void RestartTimerA(UINT interval);
    void KillTimerA();
    void StartAutoScrollTimer();
    void KillAutoScrollTimer();
    void StartUpdateTimer();
    void KillUpdateTimer();
    UINT GetTimerA() const { return m_nTimerA; }
    UINT GetUpdateTimer() const { return m_nUpdateTimer; }
    // The "UpdateDirekt" switch: changed blocks are redrawn at once instead
    // of after the update timer.
    BOOL IsUpdateDirekt() const { return m_bUpdateDirekt != 0 ? TRUE : FALSE; }
    void SetUpdateDirekt(BOOL on) { m_bUpdateDirekt = on ? 1 : 0; }

    // ---- sequins
    // The design's sequin settings; FALSE (the record untouched) without a
    // design document.
    BOOL GetPaillettenInfo(PaillettenDarstellung* info);
    // Outer and hole size as (x, y) in the low and high word; 0 without a
    // document. Selector 1 device 2 kind a, 2 device 1 kind b, 3 device 2
    // kind b, 4 and 5 both kinds of device 1 and 2 (outer: the larger x,
    // hole: the smaller x, the second kind on equal x), else device 1 kind a.
    DWORD GetPaillettenAussen(int selector);
    DWORD GetPaillettenInnen(int selector);
    BOOL IsPaillettenTwin1();
    BOOL IsPaillettenTwin2();

    // ---- sorting, clipboard
    // Orders the set in the stitch order by the rule, from where its first
    // block stands; FALSE (nothing changed) for fewer than two blocks, a
    // first block outside the stitch order or rule 0 with nothing to move.
    BOOL SortBausteine(CObList* blocks, UINT rule, const float* referenceX);
    BOOL CopyTextToClipboard(const CString& text);
    // The film strip of the main frame marks the blocks of the ids (with
    // rebuild it is built anew first); nothing here, where no strip shows.
    virtual void SetFilmStripMarks(BOOL /*rebuild*/, const CDWordArray* /*ids*/) {}
    // ---- what the program around the views supplies (VuqViewProgramm.cpp)
    // WM_INPUTLANGCHANGE re-evaluates the program's input-language flags
    // for the new layout (the message's second parameter) through the hook
    // the shell installs.
    static void SetInputLangHook(void (*hook)(DWORD_PTR layout));
    // The modeless dialog the application records as current (null for
    // none): while it is the active window the mouse still moves the tools.
    static void SetModelessLookup(HWND (*lookup)());
    static HWND GetCurrentModeless();
    // A source's events reach the scanner link before the view.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A scanned picture for a view that takes none: dropped. The design
    // editing view inserts it as a template picture.
    void ReceiveImage(HANDLE hDib, const TW_IMAGEINFO& info) override;
    // The design's zero point moved to the point (design units), as an
    // undoable command; the corner window between the rulers calls it.
    bool SetNullpunkt(CPoint point);

    // ---- template pictures (VuqViewBild.cpp)
    // A new template picture from the file with the picture file dialog's
    // two options, centred on the window, selected and appended to the
    // template-picture list; the document is modified and every view told
    // (hint 5). Null (nothing added) when loading failed.
    virtual CBildBaustein* LoadVorlagebild(const CString& datei, BYTE einbetten, BYTE reduzieren);
    // The same for a picture the scanner delivered; null for no picture.
    virtual CBildBaustein* ScanVorlagebild(const CDibImage& gescannt);
    // "Farb-Intensität" on the picture; false when it is missing, there is
    // none, or the user cancelled. Both redraw every view of the document.
    virtual bool HelligkeitDialog(CBildBaustein* bild);
    virtual void SetHelligkeit(CBildBaustein* bild, double helligkeit, double saettigung);
    // ---- picture export (VuqViewExport.cpp)
    // 40072: the design as a PNG picture at the resolution typed into the
    // file chooser; a failure's system text in a box.
    void OnExportPicture();
    void OnUpdateExportPicture(CCmdUI* pCmdUI);
    // Writes the design (the first field's rectangle with wholeField, else
    // the extent over all fields) as a PNG of dpi dots per inch, white
    // transparent, through a temporary file beside the target. 0 when
    // written or when the design is empty; else the system error code.
    int ExportPicture(const char* path, int dpi, BOOL wholeField);
    // The design rectangle r drawn into a white 32-bit picture of dpi dots
    // per inch, kExportRand pixels wider on each side (export and print).
    // 0, or the system error code.
    int RenderExportBild(const CRect& r, int dpi, CDibImage& bild);
    static constexpr int kExportRand = 3;
    // p = dpi x 10000 / 254 pixels per metre; w = p x width / 10000, h alike.
    static ExportMasse BerechneExportMasse(const CRect& rechteck, int dpi);
    // The temporary file of an export: beside the target, its name up to
    // its last dot (a dot that begins the name does not count) followed by
    // "TMP.tmp".
    static CString ExportTempPfad(const CString& pfad);
    // ---- text editing (VuqViewText.cpp)
    // The view's text controller, bound to the document's design list and
    // stitch order; its attribute setters run as this view's commands.
    CTextController* GetTextController();
    // The template view types with its own command family.
    virtual bool IsSchablonenAnsicht() const { return false; }

    // ---- derived views' hooks
    // The rectangle to redraw for a block; empty here.
    virtual void GetMarkRect(CRect* rect, CBaustein* block);

    // ---- the element input context's view: the document side
    void UpdateAllViews(int hint, CObject* hintObject) override;
    void UpdateAllViewsBaustein(int hint, CDatenBaustein* block) override;
    void SetModifiedFlag(BOOL modified) override;
    const CDesignInfo* GetDesign() const override;
    // Both bases invalidate rectangles: the window's by device pointer,
    // the input context's by reference.
    using CEingabeView::InvalidateRect;
    using CWnd::InvalidateRect;
    using CEingabeView::LogicalToClient;
    using CDIBSectionView::LogicalToClient;
    // The input context's window side, alike for every design view.
    void InvalidateView() override;
    void InvalidateRect(const CRect& rect) override;
    CRect LogicalToClient(const CFloatRect& rect) const override;
    void StartRefreshTimer() override;
    BOOL IsCtrlGedrueckt() const override;
    BOOL IsAltGedrueckt() const override;
    // The client rectangle (device pixels) that a design area invalidates:
    // 6 pixels around it, 20 more to the right and upwards.
    CRect UpdateRechteck(const CRect& design);
    // The input context's rectangles go into the off-screen bitmap.
    void InvalidateDIB(const CRect& rect) override;
    using CDIBSectionView::InvalidateDIB;

    // ---- typed zoom factor, status pane, hit rectangle (VuqViewZoomfaktor.cpp)
    // The zoom-factor dialog at the cursor, from 0.1 to maxFaktor, with the
    // factor typed last; TRUE on OK with the typed factor (the asker keeps
    // it as the one typed last when it differs from aktuell).
    using ZoomfaktorFrage = BOOL (*)(CWnd* parent, double maxFaktor, double aktuell, double& faktor);
    static void SetZoomfaktorFrage(ZoomfaktorFrage frage);
    // The select radius of hit tests (pixels); 5 without one.
    using SelectRadiusQuelle = int (*)();
    static void SetSelectRadiusQuelle(SelectRadiusQuelle quelle);
    // The largest design extent (design units) the coordinate range allows
    // at the maximum zoom; the program installs its source. (0, 0) without
    // one.
    using MaxExtentQuelle = void (*)(CSize* out);
    static void SetMaxExtentQuelle(MaxExtentQuelle quelle);
    static void GetMaxExtent(CSize* out);
    // 32833: leaving a zoom tool, the typed factor around the client's centre.
    void OnZoomfaktor();
    // Status pane 5: "Z: %5.2f ".
    void OnUpdateZoomStatus(CCmdUI* pCmdUI);
    // The design rectangle the select radius covers around the point.
    CRect GetHitRect(const CFloatVect& punkt);

protected:
    CVuqView();
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonDblClk(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    // A view still to be centred (SetZentrierenAusstehend) centres its
    // design once its window has a size.
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    LRESULT OnInputLangChange(WPARAM wParam, LPARAM lParam);
    void OnNeuZeichnen();
    void OnZoomGroesser();
    void OnZoomKleiner();
    void OnZoom1zu1();
    void OnZoomMax();
    void OnZoomBox();
    void OnUpdateZoomKleiner(CCmdUI* pCmdUI);
    void OnUpdateZoom1zu1(CCmdUI* pCmdUI);
    void OnUpdateZoomMax(CCmdUI* pCmdUI);
    void OnUpdateZoomBox(CCmdUI* pCmdUI);
    // 33157 in every view but the alphabet view: the palette's button
    // becomes 1:1 (enabled as 1:1 is).
    void OnUpdateZoomStandard(CCmdUI* pCmdUI);
    // The zoom palettes' third button shows the command with the picture.
    static void ZeigeZoomKnopf(UINT command, int image);
    // A zoom command leaves the zoom tool for the tool before it.
    void VerlasseZoomWerkzeug();
    // Half the client size in design units.
    CFloatVect HalbeClientGroesse();
    // The anchor of a zoom step: the point with its distance to the left
    // and top edges, or the visible centre with half the client.
    void SchrittAnker(const CFloatVect* point, CFloatVect& anker, CFloatVect& halb);
    // Ctrl+wheel at the screen point: about the design point there while
    // it lies in the client, else about the visible centre.
    void ZoomAmZeiger(double step, CPoint bildschirm);
    void OnLinieDick();
    void OnUpdateLinieDick(CCmdUI* pCmdUI);
    // The stitch display settings (VuqViewStichAnzeige.cpp): 33067 dashed
    // from, 40005 hidden from, 40006 thread cuts hidden.
    void OnSticheStricheln();
    void OnUpdateSticheStricheln(CCmdUI* pCmdUI);
    void OnSticheAusblenden();
    void OnUpdateSticheAusblenden(CCmdUI* pCmdUI);
    void OnFadenschneidenAusblenden();
    void OnUpdateFadenschneidenAusblenden(CCmdUI* pCmdUI);
    // Hint 5 to this view and every other view of the document.
    void ZeichneAlleNeu();

    // The frame's ruler side, or null for a frame without rulers.
    CEditRahmen* GetEditRahmen() const;

    // ---- the window paint (VuqViewZeichnen.cpp)
    // WM_PAINT with a depth guard: a paint started from a message loop
    // inside a paint runs once after it, a third one is dropped.
    void OnPaint();
    // The view's own part of a window paint once the off-screen bitmap is
    // on the screen (overlays, marks); nothing here.
    virtual void PaintUeberBild(CDC* /*dc*/) {}
    // 1 while a paint runs, 2 when one more is to follow.
    int m_nPaintTiefe = 0;

    // ---- what the views' update hints share (VuqViewUpdate.cpp)
    // The block's bounding rectangle at its place (design units).
    static CRect PlatzRechteck(CBaustein* block);
    // The rectangle also covering the point, rounded to whole units.
    static void Vereinige(CRect& r, const CFloatVect& p);
    // The rectangle also covering the start point of the data block after
    // the block in the stitch order and the end point of the one before it:
    // the stitch lines to them change with it.
    void VereinigeNachbarn(CRect& r, CBaustein* block);
    // The hints alike in the editing and the template view, once the view
    // has taken its own: 1 (one block), 2 (the blocks of a list; null: the
    // view's HinweisAuswahl) and 6 (a region) redraw their area, 5
    // rescales; any other does nothing.
    void NimmHinweis(LPARAM hint, CObject* object);
    // The blocks hint 2 stands for without a list: the editing view's
    // marked blocks; none here.
    virtual CObList* GetHinweisAuswahl() { return nullptr; }
    // The area (design units) of the blocks of a list (hints 2 and 7): the
    // union of their mark rectangles, flat ones included; (0, 0, 0, 0) for
    // no list or no block.
    CRect BloeckeBereich(CObList* bloecke);
    // The box (design units) of a region (hint 6), normalised; (0, 0, 0, 0)
    // when the object is no region or the region is empty.
    static CRect RegionsBereich(CObject* region);
    // The area (design units) widened by UpdateRechteck goes to the
    // off-screen bitmap; nothing for (0, 0, 0, 0) or without a window.
    void InvalidateBereich(const CRect& bereich);
    // The rescale of hint 5 (the hint's object): the view's own first step
    // (VorUmskalieren); the view takes the point of a design's move
    // (UebernimmHinweisPunkt); the document's background colour; with a
    // window the scroll sizes (GetScrollAusdehnung at the zoom, a page half
    // the client, a line a centimetre), the origin applied again, both
    // rulers redrawn, the whole off-screen bitmap invalidated and the
    // view's own part (NachUmskalieren).
    void Umskalieren(CObject* hint);
    // What a view does before it rescales; nothing here.
    virtual void VorUmskalieren() {}
    // Whether the view shows the design realistically: its background is
    // then the design's own colour whatever the program's colours are.
    virtual BOOL IsRealistischeAnzeige() const { return FALSE; }
    // The point that came with hint 5: the editing view moves its origin
    // by it, the template view takes it as its origin; ignored here.
    virtual void UebernimmHinweisPunkt(const CPoint& /*punkt*/) {}
    // The design extent the scroll area covers at factor 1: the design
    // rectangle's size here.
    virtual CSize GetScrollAusdehnung();
    // What a view adds to the rescale (film strip, icon); nothing here.
    virtual void NachUmskalieren() {}

    double m_fZoom = 1.0;
    CZoomList m_ZoomList;
    // The tool before a zoom tool was chosen.
    int m_nToolVorZoom = 0;
    UINT m_nTimerA = 0;
    UINT m_nAutoScrollTimer = 0;
    UINT m_nUpdateTimer = 0;
    BYTE m_bFlushRunning = 0;
    BYTE m_bUpdateDirekt = 0;
    BYTE m_bZentrierenAusstehend = 0;
    int m_nToolCmd = 0;
    CPoint m_ptOrigin{0, 0};
    CBausteinList m_PendingUpdates;
    int m_nToolArbeitet = 0;
    BYTE m_bFlag1 = 0;
    BYTE m_bGummibandRefreshPending = 0;
    BYTE m_bGummibandShown = 1;
    BYTE m_bFlag2 = 0;
    std::unique_ptr<CTextController> m_pTextController;
    std::unique_ptr<ITextBefehle> m_pTextBefehle;

protected:
    // A loaded or scanned picture joins the template pictures, centred.
    CBildBaustein* NimmVorlagebildAuf(std::unique_ptr<CBildBaustein> bild);
    // What a view adds once a new picture is in (the editing view marks it
    // and shows the pictures); nothing here.
    virtual void NachVorlagebildEinfuegen(CBildBaustein* /*bild*/) {}
    // After a picture's colours changed: modified, redrawn everywhere.
    void ZeigeBildAenderung();

private:
    // Gives the focus, captures and calls the tool's button-down operation.
    void RouteButtonDown(void (CMausWerkzeug::*op)(CView*, UINT, const CFloatVect*), UINT flags,
                         CPoint point);
    // The tool's button-up operation, then the capture goes unless one of
    // the other buttons is still down.
    void RouteButtonUp(void (CMausWerkzeug::*op)(CView*, UINT, const CFloatVect*), UINT flags,
                       CPoint point, UINT otherButtons);
    void RouteDblClk(void (CMausWerkzeug::*op)(CView*, UINT, const CFloatVect*), UINT flags,
                     CPoint point);
    // Whether a mouse move belongs to this view: the program is active and
    // this view is the active one of the main window's active frame.
    bool IsMouseMoveForView() const;
    // After a successful command, undo or redo: the document is modified
    // and the view's hook runs.
    bool NachSchritt(bool gelungen);
    // The step shared by QueueUpdate and QueueUpdates once the blocks are in.
    BOOL FinishQueue();
};
