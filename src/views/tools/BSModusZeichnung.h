#pragma once
// The drawing-line tool (command 32989 "Zeichnungsmodus"): while line input
// runs a click starts a drawing line or adds a point to it; otherwise a
// click picks a line's point (Shift, Ctrl as the help-line editor reads
// them), a drag moves the picked points and a drag on empty ground marquees
// points. Holding "1" or "2" snaps the segment to the previous or the next
// point to 15 degrees; arrows, Home and End step through the points; C, F,
// G, K, V and Backspace are the drawing keys; the clipboard takes drawing
// lines. The point work is the view's help-line editor's; every change is
// an undoable command. The view draws the edited line itself.

#include "views/tools/BSModus.h"

class CEdit_View;
class CHelplineEditor;

class BSModusZeichnung : public BSModus {
public:
    BSModusZeichnung();

    void OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnLButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnRButtonDown(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    BOOL OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) override;
    BOOL OnMouseWheel(CView* view, UINT flags, short delta, const CFloatVect* pt) override;
    void Cancel(CView* view) override;
    void OnKeyLeft(CView* view, BOOL home) override;
    void OnKeyRight(CView* view, BOOL end) override;
    void OnKeyUp(CView* view, int flag) override;
    void OnKeyDown(CView* view, int flag) override;
    BOOL OnChar(CView* view, UINT ch) override;
    void Delete(CView* view, BOOL cut) override;
    BOOL CanDelete(CView* view) override;
    void Copy(CView* view) override;
    BOOL CanCopy(CView* view) override;
    BOOL Paste(CView* view, BOOL dreiPunkt) override;
    BOOL CanPaste(CView* view) override;
    void Duplicate(CView* view) override;
    BOOL SetCursor(CView* view) override;

    // The point at the unsnapped distance from the reference in the
    // direction rounded to the nearest multiple of 15 degrees.
    static CFloatVect SnappeAuf15Grad(const CFloatVect& referenz, const CFloatVect& punkt);
    // The snap of the editor's current line while "1" (zumVorigen) or "2"
    // is held; the point unchanged when the line gives no reference.
    static CFloatVect Fange(CHelplineEditor& editor, const CFloatVect& punkt, bool zumVorigen,
                            bool hinzufuegen);

private:
    // The point snapped by the keys held now.
    static CFloatVect Gefangen(CEdit_View* edit, const CFloatVect& punkt, bool hinzufuegen);
    void Schritt(CView* view, int richtung, bool ganz);
    // With Shift or Ctrl a drag step is due at most once per 500 ms of the
    // view's clock (a clock running backwards starts the interval anew).
    bool Faellig(CEdit_View* edit, UINT flags);

    DWORD m_nLetzterSchritt = 0;
    BYTE m_bSchrittGemacht = 0;
};
