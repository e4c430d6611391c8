#pragma once
// A static control filled with one colour inside an etched frame: the
// swatches of the colour dialogs and of the needle list.

#include "platform/ui/controls/Static.h"

class CFarbBox : public CStatic {
    DECLARE_MESSAGE_MAP()
public:
    // Before the control is subclassed only stored: the first paint shows it.
    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_crFarbe; }

protected:
    void OnPaint();

private:
    COLORREF m_crFarbe = RGB(0, 0, 0);
};

// The etched frame of the colour controls around the rectangle: grey, then
// white one pixel to the right and down.
class CDC;
void ZeichneEtchedFrame(CDC* pDC, const RECT& rect);
