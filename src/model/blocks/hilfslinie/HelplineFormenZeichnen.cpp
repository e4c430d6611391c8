// Drawing the ready shapes: their outline spline, not the frame that their
// points hold.

#include "model/blocks/hilfslinie/HelplineFarben.h"
#include "model/blocks/hilfslinie/HelplineFormen.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

namespace {

constexpr int16_t kPixelSchritt = 5;

}  // namespace

// The pen has width 0, which GDI draws one pixel wide at any scale. Without a transform the stored
// spline is drawn shifted by m_Origin; with one, the outline is mapped point by point into a
// temporary spline. A null dc or a shape without points draws nothing.
void CHelplinePrimitivBS::DrawHelpline(CDC* dc, COLORREF colour, int mode,
                                       const CTransform2D* transform) {
    if (dc == nullptr || m_Points.GetSize() == 0) {
        return;
    }
    const int saved = dc->SaveDC();
    // -1 means the shape has no colour of its own, and the same holds for m_nFillColor below.
    if (m_nLineColor != -1 && (mode & kZeichneOhneEigeneFarbe) == 0) {
        colour = COLORREF(m_nLineColor);
    }
    const bool dashed = (mode & kZeichneGestrichelt) != 0;
    CPen pen;
    pen.CreatePen(dashed ? int(PS_DOT) : int(PS_SOLID), 0, colour);
    dc->SelectObject(&pen);
    uint32_t flags = dashed ? CSpline::DrawDashed : 0;
    CBrush brush;
    if (m_nFillColor != -1) {
        brush.CreateSolidBrush(COLORREF(m_nFillColor));
        dc->SelectObject(&brush);
        flags |= CSpline::DrawClosed;
    }
    if (transform == nullptr) {
        m_Spline.Draw(dc, m_Origin, 0, -1, flags, kPixelSchritt);
    } else {
        CSFloatVectArray outline;
        GetOutline(outline);
        CSFloatVectArray mapped;
        for (int i = 0; i < outline.GetSize(); ++i) {
            const CSFloatVect p = outline.GetAt(i);
            // The kind travels with the mapped point, since the rebuilt spline has no other source
            // for it.
            mapped.Add(CSFloatVect(transform->Transform(p), p.kind));
        }
        CSpline spline;
        spline.Create(mapped, 0, -1, -1);
        spline.Draw(dc, CFloatVect(0, 0), 0, -1, flags, kPixelSchritt);
    }
    // Puts the earlier pen and brush back before the local ones are destroyed; a GDI object must
    // not be deleted while it is selected.
    dc->RestoreDC(saved);
}

void CHelplinePrimitivBS::DrawEditing(CRect& rect, CDC* dc, const CHelplineEditorZustand& /*editor*/,
                                      bool /*endFlag*/, const CFloatVect& /*mouse*/) {
    rect.SetRectEmpty();
    // The mode flag lets the active colour win even when the shape has its own line colour.
    DrawHelpline(dc, Helpline::GetLinienfarbeAktiv(), kZeichneOhneEigeneFarbe, nullptr);
    VereinigeMitTexten(rect, dc);
}
