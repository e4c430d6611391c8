// The design views' window paint: the off-screen bitmap onto the screen,
// then what the view draws over it, never two paints nested.

#include "platform/ui/PaintDC.h"
#include "views/basis/VuqView.h"

void CVuqView::OnPaint() {
    // A paint started from a message loop inside a paint (a progress
    // display, a recalculation) runs once after it.
    if (m_nPaintTiefe > 0) {
        if (m_nPaintTiefe == 1) {
            m_nPaintTiefe = 2;
            PostMessage(WM_PAINT);
        }
        CPaintDC verworfen(this);
        return;
    }
    m_nPaintTiefe = 1;
    // What the user has seen stays where it is when the window resizes.
    m_bZentrierenAusstehend = 0;
    {
        CPaintDC dc(this);
        PaintFromDIB(&dc);
        PaintUeberBild(&dc);
    }
    m_nPaintTiefe = 0;
}
