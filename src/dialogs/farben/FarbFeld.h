#pragma once
// The hue/saturation field of the colour dialogs: hue runs from left to
// right, saturation from full at the top to none at the bottom. The user
// picks with the left button; the field tells its parent (UM_FARBFELD).

#include "platform/gdi/Bitmap.h"
#include "platform/ui/controls/Static.h"

class CFarbFeld : public CStatic {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kZelle = 4;       // side of one painted cell
    static constexpr int kLuecke = 3;      // empty pixels around the cross-hair point
    static constexpr int kArm = 8;         // how far the cross-hair arms reach
    static constexpr int kVorher = 9;      // repaint reach before the point
    static constexpr int kNachher = 11;    // and after it

    // Moves the cross-hair; the parent is not told.
    void SetHueSat(int hue, int saturation);
    void GetHueSat(int& hue, int& saturation) const {
        hue = m_nHue;
        saturation = m_nSat;
    }
    // The colour painted for the cell whose top-left pixel is (x, y) of a
    // field of the size.
    static COLORREF ZellFarbe(int x, int y, int width, int height);

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    LRESULT OnNcHitTest(CPoint point);

private:
    int m_nHue = 0;
    int m_nSat = 0;
    CBitmap m_bild;  // the cells and frame, painted once
    CSize m_bildGroesse{0, 0};

    void PunktWaehlen(CPoint point);
    CPoint CursorPunkt() const;
    void CursorUngueltig();
    void BildMalen(CDC* pDC, int width, int height);
};
