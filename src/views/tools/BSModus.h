#pragma once
// The mouse tool base. A design view hands every mouse, key, wheel,
// clipboard and timer event to the tool of its current command; the tool
// decides what a click, a drag or a key means. This base holds what every
// tool does unless it says otherwise (capture, marquee, automatic
// scrolling, page keys, guide lines, the idle prompt), the working points
// of a multi-point input and the registry that finds a tool by command id.
// Points are design coordinates (0.1 mm, float); the drag state shared by
// all tools is in model/WerkzeugZustand.h.

#include "geometry/FloatVect.h"
#include "platform/core/Rect.h"
#include "platform/core/Types.h"
#include "views/basis/MausWerkzeug.h"

class CDC;
class CView;
class CWerkzeugView;

class BSModus : public CMausWerkzeug {
public:
    explicit BSModus(int cmdId);
    ~BSModus() override = default;
    BSModus(const BSModus&) = delete;
    BSModus& operator=(const BSModus&) = delete;

    // ---- the registry
    // The tool registered for the command, else the default tool (id 0).
    static BSModus* GetTool(int cmdId);
    // The tool ids in their registry order, the default tool first.
    static const int* GetToolIds(int* count);
    // Registers a tool in its command's slot; FALSE for an id outside the
    // order or a slot that is taken.
    static BOOL RegisterTool(BSModus* tool);
    // Empties every slot but the default tool's (tests).
    static void ResetToolRegistry();
    int GetCmdId() const { return m_nCmdId; }

    // ---- the operations a view calls
    void Draw(CView* view, CDC* dc) override;
    virtual void OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt);
    virtual void OnLButtonDblClk(CView* view, UINT flags, const CFloatVect* pt);
    virtual void OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt);
    virtual void OnRButtonDown(CView* view, UINT flags, const CFloatVect* pt);
    virtual void OnRButtonDblClk(CView* view, UINT flags, const CFloatVect* pt);
    virtual void OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt);
    virtual void OnMButtonDown(CView* view, UINT flags, const CFloatVect* pt);
    virtual void OnMButtonDblClk(CView* view, UINT flags, const CFloatVect* pt);
    virtual void OnMButtonUp(CView* view, UINT flags, const CFloatVect* pt);
    // The result of SetCursor.
    virtual BOOL OnMouseMove(CView* view, UINT flags, const CFloatVect* pt);
    // TRUE when the tool used the wheel (the view scrolls otherwise).
    virtual BOOL OnMouseWheel(CView* view, UINT flags, short delta, const CFloatVect* pt);
    // Esc and the mode-switching commands.
    virtual void Cancel(CView* view);
    // Left arrow (home FALSE) and Home (TRUE); the others alike.
    virtual void OnKeyLeft(CView* view, BOOL home);
    virtual void OnKeyRight(CView* view, BOOL end);
    virtual void OnKeyUp(CView* view, int flag);
    virtual void OnKeyDown(CView* view, int flag);
    virtual void OnPageUp(CView* view);
    virtual void OnPageDown(CView* view);
    // Shift with an arrow key; TRUE when the tool moved something.
    virtual BOOL Nudge(CView* view, CFloatVect delta);
    // TRUE when the tool used the character.
    virtual BOOL OnChar(CView* view, UINT ch);
    virtual void Delete(CView* view, BOOL cut);
    virtual BOOL CanDelete(CView* view);
    BOOL CanCut(CView* view);
    virtual void Copy(CView* view);
    virtual BOOL CanCopy(CView* view);
    // Paste (dreiPunkt FALSE) and the three-point copy (TRUE).
    virtual BOOL Paste(CView* view, BOOL dreiPunkt);
    virtual BOOL CanPaste(CView* view);
    virtual void Duplicate(CView* view);
    virtual void OnToolTimer(CView* view);
    virtual void OnAutoScrollTimer(CView* view);
    // The cursor for the current position and state; TRUE when set.
    virtual BOOL SetCursor(CView* view);
    // The tool may replace the idle prompt's string id, or give a text
    // (the id then 0, the text in g_strStatus).
    virtual void GetIdleMessage(CView* view, UINT* id, LPCSTR* text);
    // The tool's companion dialog closed or chose an action (command 104).
    void OnDialogDone(CView* view, int reserved) override;

    // ---- for the tools
    // Saves g_nAktion, sets it and the steps that are not -1.
    void SetAktion(int aktion, int schritt, int schritt2) override;
    // During two-point or band point input: the view's band from the
    // working points entered so far.
    void RebuildGummiband(CView* view) override;
    BOOL ScrolleZu(CView* view, CPoint punkt) override { return AutoScrollStep(view, punkt, FALSE); }
    void ZeigeLeerlauf() override { ShowIdleMessage(); }
    // TRUE (and the guide-line cursor set) when g_ptAktuell lies on a guide
    // line of the view.
    BOOL HitGuideLine(CView* view);
    // Hands the guide line found by HitGuideLine to the frame's ruler,
    // which drags it anew; TRUE when one was handed over.
    BOOL GrabGuideLine(CView* view, UINT flags, const CFloatVect* pt);
    // The main frame asks the active tool for its prompt again.
    static void ShowIdleMessage();

    // ---- cached key settings ("Einstellungen", read on first use)
    static void ResetKeySettings();
    static int GetPfeilLinks();
    static int GetPfeilRechts();
    static int GetPfeilOben();
    static int GetPfeilUnten();
    static int GetPageUp();
    static int GetPageDown();

    // ---- automatic scrolling
    // One step towards a point outside the client area (device pixels of
    // the view); with timer a fixed step, else straight to the point. TRUE
    // when it scrolled.
    static BOOL AutoScrollStep(CView* view, CPoint ptLogical, BOOL timer);
    // max(1, Weg x Zeit / 500).
    static int GetAutoScrollStep();
    // The timer interval, milliseconds: "Zeit", where below 1 counts as
    // the default rather than a timer that fires without pause.
    static UINT GetAutoScrollIntervall();

    // ---- the working state of a multi-point input
    CFloatVect m_aPunkte1[3];
    CFloatVect m_aPunkte2[3];
    int m_nSchritt = 0;
    int m_nSchritt2 = 0;
    int m_nAlterZustand = 0;
    int m_nZeichenZaehler = 0;
    int m_nHLinie = -1;  // horizontal guide line under the cursor
    int m_nVLinie = -1;  // vertical guide line under the cursor
    int m_nReserviert = 0;
    BYTE m_bVerzoegert = 0;  // a derived tool's deferred preview

protected:
    // The view's tool side, or null for a view without one.
    static CWerkzeugView* Werkzeug(CView* view);
    static BOOL HatCapture(CView* view);
    static void InvalidateGanz(CView* view);
    // Loads one of the application's cursors (or a system cursor) and
    // shows it at once.
    static void ZeigeCursor(UINT id);

private:
    // Both button-down rules: the press is remembered unless one of the
    // other buttons is down.
    static void MerkeDruck(UINT flags, UINT andereTasten, const CFloatVect* pt);
    void BaueGummiband(CView* view, const CFloatVect* punkte, int schritt, BOOL linienBehalten);
    BOOL IsHilfslinienAnsicht(CView* view) const;
    void GreifeLinie(CView* view, UINT flags, const CFloatVect* pt, BOOL horizontal);

    int m_nCmdId;
};
