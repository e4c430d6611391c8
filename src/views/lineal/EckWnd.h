#pragma once
// The corner window where a design frame's rulers meet: dragging from it
// moves the rulers' marks and, released over the view, sets the view's
// zero point there; a double click hides the rulers and the corner.

#include "platform/ui/MessageMap.h"
#include "platform/ui/Wnd.h"

class CFloatVect;

// The frame's command that hides and shows the rulers.
constexpr UINT ID_LINEAL = 32814;

class CEckWnd : public CWnd {
public:
    static constexpr int kGroesse = 21;

    BOOL Create(CPoint topLeft, CWnd* parent, UINT id);

    void OnPaint();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The design point under a corner point, the corner's bottom-right
    // corner taken as the view's client origin; false without a view.
    bool DesignPunkt(CPoint point, CFloatVect* out) const;

    HCURSOR m_hCursor = nullptr;
};
