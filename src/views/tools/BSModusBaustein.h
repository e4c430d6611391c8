#pragma once
// The block tool (command 32835 "Bausteinmodus"): in the design view a click
// selects a design block, template picture or drawing line by the view's
// edit level (Shift adds), a drag on empty ground marquees (Ctrl carries the
// marquee), a drag on the selection moves it (Ctrl copies), the frame's
// handles scale, rotate and slant with a preview, a second click on a
// selected block switches its handles, arrows, Home/End and the wheel step
// through the blocks, Shift+arrows nudge, Space centres, and the clipboard
// commands take the marked blocks. Every change is an undoable command. In
// other views it is the default tool.

#include "views/tools/BSModus.h"

class CEdit_View;

class BSModusBaustein : public BSModus {
public:
    BSModusBaustein();

    void Draw(CView* view, CDC* dc) override;
    void OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnRButtonDown(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    BOOL OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) override;
    // zDelta <= -120 the previous block, >= 120 the next; never scrolls.
    BOOL OnMouseWheel(CView* view, UINT flags, short delta, const CFloatVect* pt) override;
    void Cancel(CView* view) override;
    void OnKeyLeft(CView* view, BOOL home) override;
    void OnKeyRight(CView* view, BOOL end) override;
    void OnKeyUp(CView* view, int flag) override;
    void OnKeyDown(CView* view, int flag) override;
    BOOL Nudge(CView* view, CFloatVect delta) override;
    BOOL OnChar(CView* view, UINT ch) override;
    void Delete(CView* view, BOOL cut) override;
    BOOL CanDelete(CView* view) override;
    void Copy(CView* view) override;
    BOOL CanCopy(CView* view) override;
    BOOL Paste(CView* view, BOOL dreiPunkt) override;
    BOOL CanPaste(CView* view) override;
    void Duplicate(CView* view) override;
    void OnToolTimer(CView* view) override;
    BOOL SetCursor(CView* view) override;
    void GetIdleMessage(CView* view, UINT* id, LPCSTR* text) override;

    // The tool timer's interval during a drag, milliseconds.
    static constexpr UINT kZeichenTakt = 50;

private:
    // The previous (vorwaerts false) or next block of the edit list becomes
    // the only marked one, with the selection state of the one it replaces.
    void Weiterschalten(CEdit_View* edit, bool vorwaerts);
    // The marked blocks drawn where the drag puts them.
    void ZeichneVorschau(CEdit_View* edit, CDC* dc);
    // Ends the two-point input: the state before it back, prompt and band
    // refreshed.
    void BeendeZweiPunkte(CView* view);
};
