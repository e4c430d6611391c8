#pragma once
// The brightness bar of the colour dialogs: the brightness range of one hue
// and saturation from full at the top to black at the bottom in its left
// half, and a triangular marker in its right half that the user drags. It
// tells its parent every value set with the mouse (UM_HELLIGKEIT).

#include "platform/ui/controls/Static.h"

class CDC;

class CHelligkeitsLeiste : public CStatic {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kBand = 4;  // height of one painted band

    // Moves the marker; the parent is not told.
    void SetValue(int value);
    int GetValue() const { return m_nWert; }
    // The gradient is repainted in the colour's brightness range.
    void SetHueSat(int hue, int saturation);
    int GetHue() const { return m_nHue; }
    int GetSaturation() const { return m_nSat; }
    // Marker row of a value on a bar of the bottom.
    static int MarkerY(int value, int bottom) { return (255 - value) * bottom / 256; }

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    LRESULT OnNcHitTest(CPoint point);

private:
    CRect m_client{0, 0, 1, 1};
    int m_nWert = 0;
    int m_nHue = 0;
    int m_nSat = 0;

    // Draws the marker (or wipes it in the background colour) at the value,
    // clamping the stored value first.
    void Marker(CDC* pDC, bool zeichnen);
    void MarkerMitClientDC(bool zeichnen);
    void MausWert(CPoint point);
};
