// The editing display of a help line: the curve in the active colour with
// its point markers, a circle with its centre and its two handles.

#include <cmath>
#include <vector>

#include "geometry/Spline.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"
#include "model/blocks/hilfslinie/HelplineFarben.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

namespace {

constexpr int kMitteRadius = 5;     // centre marker and cross, pixels
constexpr int kGriffRadius = 2;     // circle handles
constexpr int kPunktRadius = 3;     // point markers and circle input points
constexpr int kRingRadius = 5;      // ring around the current point
constexpr int kEckeInnen = 2;       // inner square of a corner marker
constexpr double kMinRadius = 1.0;  // smaller circles are still being input
constexpr int16_t kPixelSchritt = 5;

CPoint Geraet(const CDC& dc, const CFloatVect& p) {
    const CPoint vo = dc.GetViewportOrg();
    const CSize ve = dc.GetViewportExt();
    const CPoint wo = dc.GetWindowOrg();
    const CSize we = dc.GetWindowExt();
    const double x = vo.x + double(ve.cx) * (p.x - wo.x) / (we.cx == 0 ? 1 : we.cx);
    const double y = vo.y + double(ve.cy) * (p.y - wo.y) / (we.cy == 0 ? 1 : we.cy);
    return CPoint(int(std::lround(x)), int(std::lround(y)));
}

// Device pixels with one unit per pixel and both origins 0.
void Pixelmodus(CDC& dc) {
    dc.SetMapMode(MM_TEXT);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowOrg(0, 0);
}

void Kreis(CDC& dc, CPoint c, int r, CBrush& brush) {
    CBrush* old = dc.SelectObject(&brush);
    dc.Ellipse(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
    dc.SelectObject(old);
}

}  // namespace

void CHelplineBaustein::DrawEditing(CRect& rect, CDC* dc, const CHelplineEditorZustand& editor,
                                    bool /*endFlag*/, const CFloatVect& /*mouse*/) {
    rect.SetRectEmpty();
    if (dc == nullptr || m_Points.GetSize() == 0) {
        return;
    }
    CPen pen;
    pen.CreatePen(int(PS_SOLID), 0, Helpline::GetLinienfarbeAktiv());
    CPen* oldPen = dc->SelectObject(&pen);
    if (m_bCircle != 0) {
        DrawEditingCircle(*dc);
    } else {
        CSpline spline;
        spline.Create(m_Points, 0, -1, -1);
        spline.Draw(dc, m_Origin, 0, -1, 0, kPixelSchritt);
        if (editor.m_nInputMode == 0) {
            DrawPointMarkers(*dc, editor);
        }
    }
    dc->SelectObject(oldPen);
    m_LastInvalid.UnionRect(&m_LastInvalid, &rect);
}

void CHelplineBaustein::DrawEditingCircle(CDC& dc) const {
    CBrush inaktiv;
    inaktiv.CreateSolidBrush(Helpline::GetPunktfarbeInaktiv());
    const int saved = dc.SaveDC();
    if (m_dRadius <= kMinRadius) {
        // A circle being input shows its input points.
        std::vector<CPoint> points;
        for (int i = 0; i < m_Points.GetSize(); ++i) {
            points.push_back(Geraet(dc, m_Points.GetAt(i) + m_Origin));
        }
        Pixelmodus(dc);
        for (const CPoint& p : points) {
            Kreis(dc, p, kPunktRadius, inaktiv);
        }
        dc.RestoreDC(saved);
        return;
    }
    const double r = m_dRadius;
    const CPoint c = Geraet(dc, m_Origin);
    const CPoint a = Geraet(dc, m_Origin + m_StartHandle);
    const CPoint b = Geraet(dc, m_Origin + m_EndHandle);
    const CPoint lo = Geraet(dc, CFloatVect(m_Origin.x - r, m_Origin.y - r));
    const CPoint hi = Geraet(dc, CFloatVect(m_Origin.x + r, m_Origin.y + r));
    Pixelmodus(dc);
    CRect square(lo.x, lo.y, hi.x + 1, hi.y + 1);
    square.NormalizeRect();
    if (dc.RectVisible(&square)) {
        dc.Arc(&square, a, m_dArcLength >= kMinBogen ? b : a);
    }
    CBrush mitte;
    mitte.CreateSolidBrush(Helpline::GetMittelpunktfarbe());
    Kreis(dc, c, kMitteRadius, mitte);
    dc.MoveTo(c.x - kMitteRadius, c.y);
    dc.LineTo(c.x + kMitteRadius, c.y);
    dc.MoveTo(c.x, c.y - kMitteRadius);
    dc.LineTo(c.x, c.y + kMitteRadius);
    Kreis(dc, a, kGriffRadius, inaktiv);
    Kreis(dc, b, kGriffRadius, inaktiv);
    dc.RestoreDC(saved);
}

void CHelplineBaustein::DrawPointMarkers(CDC& dc, const CHelplineEditorZustand& editor) const {
    CBrush aktiv;
    aktiv.CreateSolidBrush(Helpline::GetPunktfarbeAktiv());
    CBrush inaktiv;
    inaktiv.CreateSolidBrush(Helpline::GetPunktfarbeInaktiv());
    CBrush rahmen;
    rahmen.CreateSolidBrush(Helpline::GetLinienfarbeInaktiv());
    CBrush selektiert;
    selektiert.CreateSolidBrush(Helpline::GetPunktfarbeSelektiert());
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        const int saved = dc.SaveDC();
        const CPoint p = Geraet(dc, m_Points.GetAt(i) + m_Origin);
        Pixelmodus(dc);
        if (dc.PtVisible(p)) {
            CBrush& brush = IsPointSelected(i) ? selektiert : inaktiv;
            if (editor.m_pCurrent == this && editor.m_nCurrentPoint == i) {
                Kreis(dc, p, kRingRadius, aktiv);
            }
            if ((m_Points.GetAt(i).kind & kArtEcke) != 0) {
                const CRect outer(p.x - kPunktRadius, p.y - kPunktRadius, p.x + kPunktRadius + 1,
                                  p.y + kPunktRadius + 1);
                const CRect inner(p.x - kEckeInnen, p.y - kEckeInnen, p.x + kEckeInnen + 1,
                                  p.y + kEckeInnen + 1);
                dc.FillRect(&outer, &rahmen);
                dc.FillRect(&inner, &brush);
            } else {
                Kreis(dc, p, kPunktRadius, brush);
            }
        }
        dc.RestoreDC(saved);
    }
}
