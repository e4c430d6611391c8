// Drawing help lines: circles and arcs with the device's arc and chord,
// polylines as splines, filled when the line has a fill colour. Drawing only
// reads the help line.

#include <cmath>

#include "geometry/Spline.h"
#include "model/DarstellungsKontext.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineFarben.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

namespace {

// The drawing context flag that draws hidden blocks too.
constexpr DWORD kVerborgeneZeichnen = 0x2000000;
// Circles this small draw nothing (they are being input).
constexpr double kMinZeichenRadius = 1.0;
// Curves are sampled every this many device pixels.
constexpr int16_t kPixelSchritt = 5;

// A design point in device pixels with the context's current mapping.
CPoint Geraet(const CDC& dc, const CFloatVect& p) {
    const CPoint vo = dc.GetViewportOrg();
    const CSize ve = dc.GetViewportExt();
    const CPoint wo = dc.GetWindowOrg();
    const CSize we = dc.GetWindowExt();
    // The usual window to viewport formula, in floating point so that rounding happens once at the
    // end. With viewport origin 10 and extent 200, window origin 0 and extent 1000, x = 55 gives
    // 21. A zero extent is replaced by 1 to avoid dividing by zero.
    const double x = vo.x + double(ve.cx) * (p.x - wo.x) / (we.cx == 0 ? 1 : we.cx);
    const double y = vo.y + double(ve.cy) * (p.y - wo.y) / (we.cy == 0 ? 1 : we.cy);
    return CPoint(int(std::lround(x)), int(std::lround(y)));
}

}  // namespace

// Only the lowest bit of m_bVisible counts, and the context, which may be null, can override it.
// The result is 1 whether or not anything was drawn.
int CHelplineBaustein::Draw(CDC* dc, CDarstellungsKontext* context) {
    const bool hidden = context != nullptr && (context->m_dwFlags & kVerborgeneZeichnen) != 0;
    if ((m_bVisible & 1) != 0 || hidden) {
        DrawHelpline(dc, Helpline::GetLinienfarbeInaktiv(), 0, nullptr);
    }
    return 1;
}

void CHelplineBaustein::DrawHelpline(CDC* dc, COLORREF colour, int mode, int /*unused*/) {
    // nullptr selects the overload with the transform, since it does not convert to int.
    DrawHelpline(dc, colour, mode, nullptr);
}

// Chooses colour and pen, then leaves the shape to DrawCircle or DrawPolyline. The line's own
// colour replaces the passed one unless the mode forbids it. A circle, too, is drawn only if
// m_Points is not empty.
void CHelplineBaustein::DrawHelpline(CDC* dc, COLORREF colour, int mode,
                                     const CTransform2D* transform) {
    if (dc == nullptr || m_Points.GetSize() == 0) {
        return;
    }
    if (m_nLineColor != -1 && (mode & kZeichneOhneEigeneFarbe) == 0) {
        colour = COLORREF(m_nLineColor);
    }
    // Only circles get a dotted pen; for polylines the dashes come from the spline's DrawDashed
    // flag, and the pen stays solid.
    const bool dotted = m_bCircle != 0 && (mode & kZeichneGestrichelt) != 0;
    CPen pen;
    pen.CreatePen(dotted ? int(PS_DOT) : int(PS_SOLID), 0, colour);
    CPen* oldPen = dc->SelectObject(&pen);
    if (m_bCircle != 0) {
        DrawCircle(*dc, transform);
    } else {
        DrawPolyline(*dc, mode, transform);
    }
    // The local pen must be out of the dc before it is destroyed at the end of the method.
    dc->SelectObject(oldPen);
}

// Draws the arc in device pixels: end points and enclosing square are computed in design
// coordinates, transformed if asked, and converted by Geraet.
void CHelplineBaustein::DrawCircle(CDC& dc, const CTransform2D* transform) const {
    if (m_dRadius <= kMinZeichenRadius) {
        return;
    }
    const double r = m_dRadius;
    CFloatVect start = m_Origin + m_StartHandle;
    CFloatVect end = m_Origin + m_EndHandle;
    CFloatVect low(m_Origin.x - r, m_Origin.y - r);
    CFloatVect high(m_Origin.x + r, m_Origin.y + r);
    if (transform != nullptr) {
        start = transform->Transform(start);
        end = transform->Transform(end);
        low = transform->Transform(low);
        high = transform->Transform(high);
    }
    const int saved = dc.SaveDC();
    // All four conversions read the dc's current mapping, so they have to come before it is
    // changed below.
    const CPoint a = Geraet(dc, start);
    const CPoint b = Geraet(dc, end);
    const CPoint lo = Geraet(dc, low);
    const CPoint hi = Geraet(dc, high);
    // GDI leaves out the right and bottom edge, hence the extra pixel: a circle from 80 to 120
    // needs the rectangle 80 to 121.
    CRect square(lo.x, lo.y, hi.x + 1, hi.y + 1);
    // With MM_TEXT and both origins at zero, one logical unit is one pixel, so the converted
    // points can be passed on as they are.
    dc.SetMapMode(MM_TEXT);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowOrg(0, 0);
    // Nothing is drawn when the square lies wholly outside the clipping region.
    if (dc.RectVisible(&square)) {
        if (m_nFillColor == -1) {
            dc.Arc(&square, a, b);
        } else {
            CBrush brush;
            brush.CreateSolidBrush(COLORREF(m_nFillColor));
            CBrush* oldBrush = dc.SelectObject(&brush);
            dc.Chord(&square, a, b);
            dc.SelectObject(oldBrush);
        }
    }
    // Brings back the caller's mapping, which the lines above replaced.
    dc.RestoreDC(saved);
}

// Builds a temporary spline for each call, so the stored points stay as they are. A fill colour
// also sets DrawClosed, as a filled area needs a closed outline.
void CHelplineBaustein::DrawPolyline(CDC& dc, int mode, const CTransform2D* transform) const {
    const bool dashed = (mode & kZeichneGestrichelt) != 0;
    uint32_t flags = dashed ? CSpline::DrawDashed : 0;
    CBrush brush;
    CBrush* oldBrush = nullptr;
    if (m_nFillColor != -1) {
        brush.CreateSolidBrush(COLORREF(m_nFillColor));
        oldBrush = dc.SelectObject(&brush);
        flags |= CSpline::DrawClosed;
    }
    CSpline spline;
    if (transform != nullptr) {
        CSFloatVectArray points;
        for (int i = 0; i < m_Points.GetSize(); ++i) {
            const CSFloatVect p = m_Points.GetAt(i);
            // The transform works on absolute positions, so the origin is added first and the
            // spline is then drawn at (0, 0). Without a transform the points stay relative and
            // Draw gets the origin instead.
            points.Add(CSFloatVect(transform->Transform(p + m_Origin), p.kind));
        }
        spline.Create(points, 0, -1, -1);
        spline.Draw(&dc, CFloatVect(0, 0), 0, -1, flags, kPixelSchritt);
    } else {
        spline.Create(m_Points, 0, -1, -1);
        spline.Draw(&dc, m_Origin, 0, -1, flags, kPixelSchritt);
    }
    // oldBrush is set only for a filled line; it goes back while the local brush still exists.
    if (oldBrush != nullptr) {
        dc.SelectObject(oldBrush);
    }
}
