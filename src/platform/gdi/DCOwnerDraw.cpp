// The owner-drawing helpers of CDC: solid and 3-D rectangles, edges, push
// button faces and focus rectangles, in the system colours.

#include "platform/gdi/DC.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/DCImpl.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Resources.h"

namespace {

// The colours of one line of an edge: top-left and bottom-right.
struct EdgeLine {
    // Both fields hold COLOR_ indexes, which DrawEdge turns into colours through GetSysColor when
    // it draws.
    int topLeft;
    int bottomRight;
};

}  // namespace

// The background colour stays at clr after the call. Callers that must not disturb it save and
// restore it themselves, as DrawEdge does.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    if (lpRect == nullptr) {
        return;
    }
    SetBkColor(clr);
    CBrush brush(clr);
    FillRect(lpRect, &brush);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    // A negative cx or cy gives reversed edges, which Draw3dRect uses for its right and bottom
    // lines.
    const CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    if (lpRect != nullptr) {
        Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                   lpRect->bottom - lpRect->top, clrTopLeft, clrBottomRight);
    }
}

// The first two lines stop a pixel short, leaving the top-right and bottom-left corners to the
// bottom-right colour. That colour also remains as the background colour.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // The width of -1 reaches back inside the rectangle: with x = 0 and cx = 10 the edges are 10
    // and 9, which is column 9.
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) {
    if (lpRect == nullptr) {
        return FALSE;
    }
    CRect rect(*lpRect);
    // Outer line first, then the inner one a pixel further in.
    std::vector<EdgeLine> lines;
    // If both the raised and the sunken bit are set, raised wins; with neither, this line is left
    // out and the inner one takes its place at the border.
    if ((nEdge & BDR_RAISEDOUTER) != 0) {
        lines.push_back({COLOR_3DLIGHT, COLOR_3DDKSHADOW});
    } else if ((nEdge & BDR_SUNKENOUTER) != 0) {
        lines.push_back({COLOR_3DSHADOW, COLOR_3DHILIGHT});
    }
    if ((nEdge & BDR_RAISEDINNER) != 0) {
        lines.push_back({COLOR_3DHILIGHT, COLOR_3DSHADOW});
    } else if ((nEdge & BDR_SUNKENINNER) != 0) {
        lines.push_back({COLOR_3DDKSHADOW, COLOR_3DLIGHT});
    }
    // Each FillSolidRect below changes the background colour, so it is put back once all parts are
    // drawn.
    const COLORREF saved = GetBkColor();
    for (const EdgeLine& line : lines) {
        const COLORREF tl = GetSysColor(line.topLeft);
        const COLORREF br = GetSysColor(line.bottomRight);
        if ((nFlags & BF_LEFT) != 0) {
            FillSolidRect(rect.left, rect.top, 1, rect.Height(), tl);
        }
        if ((nFlags & BF_TOP) != 0) {
            FillSolidRect(rect.left, rect.top, rect.Width(), 1, tl);
        }
        // Right and bottom come after left and top, so they win the corners they share with them.
        if ((nFlags & BF_RIGHT) != 0) {
            FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), br);
        }
        if ((nFlags & BF_BOTTOM) != 0) {
            FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, br);
        }
        // Only sides that were drawn move inwards. With all four sides and two lines, a rectangle
        // from 0 to 20 shrinks to 2 to 18.
        rect.left += (nFlags & BF_LEFT) != 0 ? 1 : 0;
        rect.top += (nFlags & BF_TOP) != 0 ? 1 : 0;
        rect.right -= (nFlags & BF_RIGHT) != 0 ? 1 : 0;
        rect.bottom -= (nFlags & BF_BOTTOM) != 0 ? 1 : 0;
    }
    if ((nFlags & BF_MIDDLE) != 0) {
        FillSolidRect(&rect, GetSysColor(COLOR_3DFACE));
    }
    SetBkColor(saved);
    // Hands back the area inside the edge; DrawFrameControl relies on this to fill the middle of
    // its box.
    if ((nFlags & BF_ADJUST) != 0) {
        *lpRect = rect;
    }
    return TRUE;
}

BOOL CDC::DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState) {
    if (lpRect == nullptr || nType != DFC_BUTTON) {
        return FALSE;
    }
    // Working on a copy keeps the caller's rectangle unchanged, even with BF_ADJUST below.
    CRect rect(*lpRect);
    if ((nState & DFCS_BUTTONPUSH) != 0) {
        // A checked push button gets the same sunken edge as a pressed one.
        const UINT edge = (nState & (DFCS_PUSHED | DFCS_CHECKED)) != 0 ? EDGE_SUNKEN : EDGE_RAISED;
        return DrawEdge(&rect, edge, BF_RECT | BF_MIDDLE);
    }
    // Check boxes and radio buttons: a sunken box with a window-coloured
    // middle.
    DrawEdge(&rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    const COLORREF saved = GetBkColor();
    FillSolidRect(&rect, GetSysColor(COLOR_WINDOW));
    SetBkColor(saved);
    return TRUE;
}

// Pixels are inverted, not painted in a colour, so a second call with the same rectangle, mapping
// and clip inverts them again and takes the frame away.
void CDC::DrawFocusRect(LPCRECT lpRect) {
    QImage* surface = m_impl->Surface();
    if (lpRect == nullptr || surface == nullptr) {
        return;
    }
    const QRect box = m_impl->DeviceRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    if (box.isEmpty()) {
        return;
    }
    const QRegion clip = m_impl->EffectiveClip();
    gdi::PixelAccess pixels(*surface, m_impl->SurfaceBottomUp());
    // Every other pixel of the frame, each once, inverted.
    auto invert = [&](int x, int y) {
        // The parity is that of the device coordinates, so the dots alternate round the corners
        // too: from (0, 0) the top row changes x = 0, 2, 4.
        if (((x + y) & 1) == 0 && clip.contains(QPoint(x, y))) {
            pixels.Write(x, y, pixels.Read(x, y) ^ 0xFFFFFFu);
        }
    };
    for (int x = box.left(); x <= box.right(); ++x) {
        invert(x, box.top());
        // In a box one pixel high both rows are the same, and inverting twice would undo the dots.
        // The column loop checks its width likewise.
        if (box.bottom() != box.top()) {
            invert(x, box.bottom());
        }
    }
    // The corners were already done with the rows, so the columns leave them out.
    for (int y = box.top() + 1; y < box.bottom(); ++y) {
        invert(box.left(), y);
        if (box.right() != box.left()) {
            invert(box.right(), y);
        }
    }
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    const auto icon = gdi::LookupIcon(hIcon);
    QImage* surface = m_impl->Surface();
    if (icon == nullptr || surface == nullptr) {
        return FALSE;
    }
    // Only the position is mapped; the icon keeps its own size in pixels under any mapping.
    const POINT origin = m_impl->ToDevice(x, y);
    const QImage& image = icon->image;
    // This intersection also bounds the reads from the icon. With origin.x = -4, drawing starts at
    // px = 0 and reads row[4].
    const QRegion clip =
        m_impl->EffectiveClip() & QRect(origin.x, origin.y, image.width(), image.height());
    gdi::PixelAccess pixels(*surface, m_impl->SurfaceBottomUp());
    for (const QRect& rect : clip) {
        for (int py = rect.top(); py <= rect.bottom(); ++py) {
            // The cast requires an image with 32 bits per pixel in QRgb layout.
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(py - origin.y));
            for (int px = rect.left(); px <= rect.right(); ++px) {
                const QRgb pixel = row[px - origin.x];
                // Alpha is a plain on/off test without blending: 128 is drawn opaque, 127 leaves
                // the surface as it was.
                if (qAlpha(pixel) >= 128) {
                    pixels.Write(px, py, pixel & 0xFFFFFF);
                }
            }
        }
    }
    return TRUE;
}

BOOL CDC::DrawIcon(POINT point, HICON hIcon) {
    return DrawIcon(point.x, point.y, hIcon);
}
