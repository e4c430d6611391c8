#pragma once
// What a design view hands its mouse events to: the tool of its current
// command. The tool framework of the views implements it and installs the
// lookup by command id, so that the view classes, which the document's
// commands already need, do not depend on the tools.

#include "geometry/FloatVect.h"
#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CView;

// The design view's automatic-scroll timer.
constexpr UINT kAutoScrollTimerId = 90263;

// The zoom steps the tools send and the views answer.
constexpr UINT kCmdZoomKleiner = 32829;
constexpr UINT kCmdZoomGroesser = 32832;

class CDC;

class CMausWerkzeug {
public:
    virtual ~CMausWerkzeug() = default;
    virtual void OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt) = 0;
    virtual void OnLButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) = 0;
    virtual void OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) = 0;
    virtual void OnRButtonDown(CView* view, UINT flags, const CFloatVect* pt) = 0;
    virtual void OnRButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) = 0;
    virtual void OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) = 0;
    virtual void OnMButtonDown(CView* view, UINT flags, const CFloatVect* pt) = 0;
    virtual void OnMButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) = 0;
    virtual void OnMButtonUp(CView* view, UINT flags, const CFloatVect* pt) = 0;
    virtual BOOL OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) = 0;
    // TRUE when the tool used the wheel.
    virtual BOOL OnMouseWheel(CView* view, UINT flags, short delta, const CFloatVect* pt) = 0;
    virtual void GetIdleMessage(CView* view, UINT* id, LPCSTR* text) = 0;
    // The tool's feedback over the window paint (rubber band, drag frame).
    virtual void Draw(CView* /*view*/, CDC* /*dc*/) {}
    // ---- what the view's keys, Escape and timers ask of the tool
    virtual void Cancel(CView* /*view*/) {}
    // Left arrow (home FALSE) and Home (TRUE); Right and End alike.
    virtual void OnKeyLeft(CView* /*view*/, BOOL /*home*/) {}
    virtual void OnKeyRight(CView* /*view*/, BOOL /*end*/) {}
    virtual void OnKeyUp(CView* /*view*/, int /*flag*/) {}
    virtual void OnKeyDown(CView* /*view*/, int /*flag*/) {}
    virtual void OnPageUp(CView* /*view*/) {}
    virtual void OnPageDown(CView* /*view*/) {}
    // Shift with an arrow key; TRUE when the tool moved something.
    virtual BOOL Nudge(CView* /*view*/, CFloatVect /*delta*/) { return FALSE; }
    // TRUE when the tool used the character.
    virtual BOOL OnChar(CView* /*view*/, UINT /*ch*/) { return FALSE; }
    virtual void Delete(CView* /*view*/, BOOL /*cut*/) {}
    // The clipboard operations the edit commands hand the tool (a tool that
    // copies says so; cutting needs deleting and copying).
    virtual BOOL CanDelete(CView* /*view*/) { return TRUE; }
    virtual BOOL CanCut(CView* view) { return CanDelete(view) && CanCopy(view) ? TRUE : FALSE; }
    virtual void Copy(CView* /*view*/) {}
    virtual BOOL CanCopy(CView* /*view*/) { return FALSE; }
    // Paste (dreiPunkt FALSE) and the three-point copy (TRUE).
    virtual BOOL Paste(CView* /*view*/, BOOL /*dreiPunkt*/) { return TRUE; }
    virtual BOOL CanPaste(CView* /*view*/) { return FALSE; }
    virtual void Duplicate(CView* /*view*/) {}
    virtual void OnToolTimer(CView* /*view*/) {}
    virtual void OnAutoScrollTimer(CView* /*view*/) {}
    // The cursor for the current position and state; TRUE when set.
    virtual BOOL SetCursor(CView* /*view*/) { return FALSE; }
    // The tool's companion dialog: command 104 (0, its result read), the
    // view leaving the tool's special edit type (0, the dialog closed) or
    // entering it (-1, shown as the tool's setting asks); 1 shows it.
    virtual void OnDialogDone(CView* /*view*/, int /*verwenden*/) {}
    // The shared action state and the tool's input steps (-1 keeps a step).
    virtual void SetAktion(int /*aktion*/, int /*schritt*/, int /*schritt2*/) {}
    // During two-point or band point input: the view's band from the points
    // entered so far.
    virtual void RebuildGummiband(CView* /*view*/) {}
    // One scroll step towards a client point outside the window; TRUE when
    // the view scrolled.
    virtual BOOL ScrolleZu(CView* /*view*/, CPoint /*punkt*/) { return FALSE; }
    // The main frame shows the tool's idle prompt again.
    virtual void ZeigeLeerlauf() {}
};

// The tool of a command id (the default tool for an unknown one); null until
// the tool framework installs its lookup.
CMausWerkzeug* FindMausWerkzeug(int cmdId);
void SetMausWerkzeugLookup(CMausWerkzeug* (*lookup)(int cmdId));
