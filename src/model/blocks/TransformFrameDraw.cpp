// Drawing of the transform frame: the dotted outline with its markers, and
// the filled parallelogram whose device rectangle is kept for invalidating.

#include <algorithm>

#include "geometry/GeoMath.h"
#include "model/blocks/DeviceMapping.h"
#include "model/blocks/TransformFrame.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"

namespace {

// The colour of the markers: nearly black, so that it differs from a black
// that a raster operation may treat as transparent.
constexpr COLORREF kMarkerColour = RGB(5, 5, 5);
constexpr int kRefMarkerRadius = 5;
constexpr int kEdgeMarkerRadius = 3;

void DrawCircle(CDC& dc, const CPoint& centre, int radius) {
    dc.Ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
}

}  // namespace

void CTransformFrame::Draw(CDC* dc, int flags) const {
    if (dc == nullptr) {
        return;
    }
    CPen dotted(PS_DOT, 0, dc->GetTextColor());
    CPen* oldPen = dc->SelectObject(&dotted);
    const int oldBkMode = dc->SetBkMode(TRANSPARENT);

    CPoint device[5];
    for (int i = 0; i < 4; ++i) {
        device[i] = LogicalToDeviceFloat(*dc, P[i]);
    }
    device[4] = device[0];
    const CPoint ref = LogicalToDeviceFloat(*dc, R);
    CPoint middles[4];
    for (int i = 0; i < 4; ++i) {
        const CFloatVect middle = (P[i] + P[(i + 1) % 4]) * 0.5;
        middles[i] = LogicalToDeviceFloat(*dc, middle);
    }

    const int saved = dc->SaveDC();
    // The points are device pixels already: no origin may move them again.
    dc->SetMapMode(MM_TEXT);
    dc->SetViewportOrg(0, 0);
    dc->SetWindowOrg(0, 0);
    dc->SelectStockObject(HOLLOW_BRUSH);
    dc->Polyline(device, 5);
    if ((flags & kFrameNoRefMarker) == 0) {
        DrawCircle(*dc, ref, kRefMarkerRadius);
        if (dc->GetROP2() == R2_COPYPEN) {
            dc->SetPixel(ref, kMarkerColour);
        } else {
            // A set pixel ignores the raster operation: feedback drawn twice
            // to take it away would leave the centre dot behind.
            CPen punkt(PS_SOLID, 0, kMarkerColour);
            CPen* vorher = dc->SelectObject(&punkt);
            dc->MoveTo(ref);
            dc->LineTo(ref.x + 1, ref.y);
            dc->SelectObject(vorher);
        }
    }
    if ((flags & kFrameEdgeCircles) != 0) {
        CPen solid(PS_SOLID, 0, kMarkerColour);
        CPen* framePen = dc->SelectObject(&solid);
        for (const CPoint& middle : middles) {
            DrawCircle(*dc, middle, kEdgeMarkerRadius);
        }
        dc->SelectObject(framePen);
    }
    dc->RestoreDC(saved);
    dc->SetBkMode(oldBkMode);
    dc->SelectObject(oldPen);
}

void CTransformFrame::DrawFilled(CDC* dc, int hatch) {
    if (dc == nullptr) {
        return;
    }
    CBrush brush;
    if (hatch < 0) {
        brush.CreateSolidBrush(dc->GetTextColor());
    } else {
        brush.CreateHatchBrush(hatch, dc->GetTextColor());
    }
    CPen pen(PS_SOLID, 0, dc->GetTextColor());
    CBrush* oldBrush = dc->SelectObject(&brush);
    CPen* oldPen = dc->SelectObject(&pen);
    const int oldBkMode = dc->SetBkMode(TRANSPARENT);

    POINT corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = POINT{RoundToInt(P[i].x), RoundToInt(P[i].y)};
    }
    dc->Polygon(corners, 4);
    dc->LPtoDP(corners, 4);
    CRect drawn(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
    for (const POINT& p : corners) {
        drawn.left = std::min(drawn.left, p.x);
        drawn.top = std::min(drawn.top, p.y);
        drawn.right = std::max(drawn.right, p.x);
        drawn.bottom = std::max(drawn.bottom, p.y);
    }
    m_drawnRect = CRect(drawn.left, drawn.top, drawn.right + 1, drawn.bottom + 1);

    dc->SetBkMode(oldBkMode);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}
