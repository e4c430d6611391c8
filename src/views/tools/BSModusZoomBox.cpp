/*
 * Lets the user drag a rectangle and zooms the view to it on release. The base class runs the
 * drag, while these overrides change how it is drawn, moved and finished. Both sides share
 * g_ptDown and g_ptAktuell, the two corners of the box.
 */
#include "views/tools/BSModusZoomBox.h"

#include "model/WerkzeugZustand.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "views/basis/VuqView.h"

namespace {

constexpr UINT kZoomCursor = 133;

}  // namespace

BSModusZoomBox::BSModusZoomBox() : BSModus(int(kCmdZoomGroesserWerkzeug)) {}

void BSModusZoomBox::Draw(CView* view, CDC* dc) {
    // The box is the marquee of the base while a drag runs.
    const int alt = g_nAktion;
    g_nAktion = kAktionRahmen;
    BSModus::Draw(view, dc);
    g_nAktion = alt;
}

BOOL BSModusZoomBox::OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) {
    g_nMoveFlags = int(flags);
    // With g_ptDown (10, 10), g_ptAktuell (30, 20) and the pointer now at (35, 22), g_ptDown
    // becomes (15, 12), so the box keeps its size of 20 by 10. The shift needs the previous
    // g_ptAktuell, so it comes before the base handles the move.
    if (HatCapture(view) && (flags & MK_CONTROL) != 0) {
        // Carried along instead of growing.
        g_ptDown = CFloatVect(g_ptDown.x + pt->x - g_ptAktuell.x, g_ptDown.y + pt->y - g_ptAktuell.y);
    }
    return BSModus::OnMouseMove(view, flags, pt);
}

void BSModusZoomBox::OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    if (HatCapture(view)) {
        if (auto* vuq = dynamic_cast<CVuqView*>(view)) {
            // The corners go in drag order with fractions cut off, so left exceeds right after a
            // leftward drag.
            vuq->ZoomToRect(CRect(int(g_ptDown.x), int(g_ptDown.y), int(g_ptAktuell.x), int(g_ptAktuell.y)));
        }
    }
    BSModus::OnLButtonUp(view, flags, pt);
}

BOOL BSModusZoomBox::OnMouseWheel(CView*, UINT, short, const CFloatVect*) {
    return TRUE;
}

void BSModusZoomBox::Cancel(CView* view) {
    InvalidateGanz(view);
    BSModus::Cancel(view);
}

BOOL BSModusZoomBox::OnChar(CView*, UINT) {
    return FALSE;
}

BOOL BSModusZoomBox::CanCopy(CView*) {
    return FALSE;
}

BOOL BSModusZoomBox::CanPaste(CView*) {
    return FALSE;
}

BOOL BSModusZoomBox::SetCursor(CView*) {
    ZeigeCursor(kZoomCursor);
    return TRUE;
}
