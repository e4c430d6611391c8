// The preview's mouse: panning, zooming by rubber band and clicks, and
// drawing the measuring line; the cursor of each mode and state.

#include "controls/bilder/PicturePreview.h"
#include "controls/bilder/PictureUiResources.h"
#include "pictures/DibImage.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/PaintDC.h"

#include <algorithm>
#include <cstdlib>

namespace {

void ShowCursor(UINT id) {
    ::SetCursor(LoadCursor(gdi::ModuleHandle(gdi::kProgramModule), MAKEINTRESOURCE(id)));
}

// The corners come out swapped when the line runs left or up, so the rectangle is normalised
// before it grows. The margin also gives a level line an area: from (10, 50) to (90, 50) the bare
// rectangle has no height, and invalidating it would repaint nothing.
CRect LineArea(CPoint start, CPoint end) {
    CRect area(start, end);
    area.NormalizeRect();
    area.InflateRect(CPicturePreview::kLineRepaintMargin, CPicturePreview::kLineRepaintMargin);
    return area;
}

}  // namespace

CRect CPicturePreview::Band() const {
    CRect band(m_ptPress, m_ptCurrent);
    band.NormalizeRect();
    return band;
}

// DrawFocusRect inverts pixels, so a second call with the same rectangle takes the band away
// again. Each band drawn must be erased this way before m_ptPress or m_ptCurrent changes, or its
// frame stays on the screen.
void CPicturePreview::DrawBand(const CRect& band) {
    CClientDC dc(this);
    dc.DrawFocusRect(&band);
}

// Call this after the members hold the new line; the old ends come from the caller, since both
// places have to be repainted.
void CPicturePreview::RepaintLineArea(CPoint oldStart, CPoint oldEnd) {
    const CRect before = LineArea(oldStart, oldEnd);
    const CRect after = LineArea(m_ptLineStart, m_ptLineEnd);
    InvalidateRect(&before);
    InvalidateRect(&after);
}

void CPicturePreview::NotifyLine(int following) {
    if (CWnd* parent = GetParent()) {
        parent->PostMessage(WM_PREVIEW_LINE, WPARAM(GetDlgCtrlID()), LPARAM(following));
    }
}

void CPicturePreview::OnLButtonDown(UINT, CPoint point) {
    if (!HasPicture()) {
        return;
    }
    SetCapture();
    m_ptPress = point;
    switch (m_nMode) {
    case kModePan:
        ShowCursor(IDC_PREVIEW_PAN_DRAG);
        break;
    case kModeZoom:
        ShowCursor(IDC_PREVIEW_ZOOM_IN);
        m_ptCurrent = point;
        DrawBand(Band());
        m_nDragState = kDragBand;
        break;
    // The line takes two clicks. The first press and release set the start and turn the state to
    // kDragBand, the end then follows the mouse with no button held, and the second press and
    // release fix it.
    case kModeLine: {
        ShowCursor(IDC_PREVIEW_LINE);
        const CPoint oldStart = m_ptLineStart;
        const CPoint oldEnd = m_ptLineEnd;
        if (m_nDragState == kDragIdle) {
            m_ptLineStart = point;
            m_ptLineEnd = point;
        } else {
            m_ptLineEnd = point;
        }
        RepaintLineArea(oldStart, oldEnd);
        break;
    }
    default:
        break;
    }
}

void CPicturePreview::OnMouseMove(UINT nFlags, CPoint point) {
    if (!HasPicture()) {
        return;
    }
    const bool captured = GetCapture() == this;
    if (!captured && m_nMode != kModeLine) {
        return;
    }
    switch (m_nMode) {
    case kModePan:
        m_ptOffset.x += point.x - m_ptPress.x;
        m_ptOffset.y += point.y - m_ptPress.y;
        // The press point moves along, so each move adds just the newest step: a press at x 100
        // and moves to 110 and 115 add 10 and 5.
        m_ptPress = point;
        Invalidate();
        PropagateView();
        break;
    case kModeZoom:
        if ((nFlags & MK_LBUTTON) != 0 && m_nDragState == kDragBand) {
            DrawBand(Band());
            m_ptCurrent = point;
            DrawBand(Band());
        }
        break;
    case kModeLine: {
        const CPoint oldStart = m_ptLineStart;
        const CPoint oldEnd = m_ptLineEnd;
        if (m_nDragState == kDragIdle) {
            if (!captured) {
                return;
            }
            m_ptLineStart = point;
            m_ptLineEnd = point;
        } else {
            m_ptLineEnd = point;
            NotifyLine(1);
        }
        RepaintLineArea(oldStart, oldEnd);
        break;
    }
    default:
        break;
    }
}

void CPicturePreview::OnLButtonUp(UINT, CPoint point) {
    if (GetCapture() != this) {
        return;
    }
    // Released before the picture is checked, so a picture that vanished during the drag cannot
    // leave the mouse captured.
    ReleaseCapture();
    if (!HasPicture()) {
        return;
    }
    if (m_nMode == kModeZoom && m_nDragState == kDragBand) {
        DrawBand(Band());
        ZoomIn();
        return;
    }
    if (m_nMode == kModeLine) {
        const CPoint oldStart = m_ptLineStart;
        const CPoint oldEnd = m_ptLineEnd;
        if (m_nDragState == kDragIdle) {
            m_ptLineStart = point;
            m_ptLineEnd = point;
            m_nDragState = kDragBand;
        } else {
            m_ptLineEnd = point;
            m_nDragState = kDragIdle;
            NotifyLine(0);
        }
        RepaintLineArea(oldStart, oldEnd);
    }
}

void CPicturePreview::OnRButtonDown(UINT, CPoint) {
    if (!HasPicture()) {
        return;
    }
    SetCapture();
    if (m_nMode == kModePan) {
        ShowCursor(IDC_PREVIEW_PAN_DRAG);
    } else if (m_nMode == kModeZoom) {
        ShowCursor(IDC_PREVIEW_ZOOM_OUT);
        m_nDragState = kDragRightHeld;
    }
}

void CPicturePreview::OnRButtonUp(UINT, CPoint) {
    if (GetCapture() != this) {
        return;
    }
    ReleaseCapture();
    if (HasPicture() && m_nMode == kModeZoom) {
        ZoomOut();
    }
}

// The band's centre comes to the client centre; a click without a band
// zooms by a step. Never beyond six times the picture's own pixels.
void CPicturePreview::ZoomIn() {
    CRect client;
    GetClientRect(&client);
    const CRect band = Band();
    const double w = GetImageWidth();
    const double h = GetImageHeight();
    const double wc = std::max(1, client.Width());
    const double hc = std::max(1, client.Height());
    // The smaller of the two side ratios sets the limit: a picture of 800 x 600 in a client area
    // of 400 x 200 has 2 and 3, so the zoom stops at 12.
    const double largest = h / hc <= w / wc ? 6.0 * h / hc : 6.0 * w / wc;
    double zoom = m_dZoom;
    if (band.Width() < kBandMinPixels && band.Height() < kBandMinPixels) {
        zoom *= kZoomStep;
    } else {
        // The smaller ratio keeps the whole band visible: 100 x 40 in 400 x 200 gives 4 and 5, so
        // the zoom grows fourfold. std::max keeps a band with one side of zero from dividing by
        // zero.
        zoom *= std::min(hc / std::max(1, band.Height()), wc / std::max(1, band.Width()));
    }
    zoom = std::min(zoom, largest);
    const CPoint bandCentre = band.CenterPoint();
    const CPoint clientCentre = client.CenterPoint();
    const CPoint shifted(m_ptOffset.x - (bandCentre.x - clientCentre.x),
                         m_ptOffset.y - (bandCentre.y - clientCentre.y));
    // Taken after the cap, so the offset grows by what the zoom really does. With offset 0, a band
    // centre at 300, a client centre at 200 and factor 4, x becomes -100 and then -400.
    const double factor = zoom / m_dZoom;
    Rescale(zoom, CPoint(int(shifted.x * factor), int(shifted.y * factor)));
    Invalidate();
    PropagateView();
    m_nDragState = kDragIdle;
}

void CPicturePreview::ZoomOut() {
    // Zoom 1 is the floor; once there the factor is 1 and the offset stays as it is.
    const double zoom = std::max(1.0, m_dZoom * kZoomOutFactor);
    const double factor = zoom / m_dZoom;
    Rescale(zoom, CPoint(int(m_ptOffset.x * factor), int(m_ptOffset.y * factor)));
    Invalidate();
    PropagateView();
    m_nDragState = kDragIdle;
}

// Windows sends no WM_SETCURSOR while the mouse is captured, which is why the button handlers set
// their cursors themselves.
BOOL CPicturePreview::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (nHitTest != HTCLIENT || !HasPicture()) {
        return CStatic::OnSetCursor(pWnd, nHitTest, message);
    }
    UINT id = IDC_PREVIEW_LINE;
    if (m_nMode == kModePan) {
        id = GetCapture() == this ? IDC_PREVIEW_PAN_DRAG : IDC_PREVIEW_PAN;
    } else if (m_nMode == kModeZoom) {
        id = m_nDragState == kDragBand        ? IDC_PREVIEW_ZOOM_IN
             : m_nDragState == kDragRightHeld ? IDC_PREVIEW_ZOOM_OUT
                                              : IDC_PREVIEW_ZOOM;
    }
    ShowCursor(id);
    return TRUE;
}
