// The shared marker and line drawing of the design objects, in device
// pixels.

#include "model/darstellung/ObjektZeichnen.h"

#include "model/DarstellungsKontext.h"
#include "model/DataObject.h"
#include "model/blocks/DeviceMapping.h"
#include "model/blocks/SymbolGlyph.h"
#include "model/darstellung/GeraeteEinheiten.h"
#include "platform/gdi/Brush.h"
#include "geometry/GeoMath.h"
#include "geometry/Transform2D.h"
#include "platform/gdi/DC.h"

void DrawPunktMarke(CDC* dc, CFloatVect punkt, int size, BOOL filled, COLORREF colour) {
    if (dc == nullptr) {
        return;
    }
    const CPoint p = LogicalToDeviceFloat(*dc, punkt);
    GeraeteEinheiten einheiten(*dc);
    CBrush brush;
    CBrush* alt = nullptr;
    if (filled) {
        brush.CreateSolidBrush(colour);
        alt = dc->SelectObject(&brush);
    }
    dc->Rectangle(p.x - size, p.y - size, p.x + 1 + size, p.y + 1 + size);
    if (alt != nullptr) {
        dc->SelectObject(alt);
    }
}

void DrawLinie(CDC* dc, CFloatVect a, CFloatVect b) {
    if (dc == nullptr) {
        return;
    }
    const CPoint pa = LogicalToDeviceFloat(*dc, a);
    const CPoint pb = LogicalToDeviceFloat(*dc, b);
    GeraeteEinheiten einheiten(*dc);
    dc->MoveTo(pa);
    dc->LineTo(pb);
}

void AddUpdateRect(CDarstellungsKontext& drawing, const CRect& rect, CFloatVect origin) {
    if (rect.IsRectEmpty()) {
        return;
    }
    drawing.UpdateBounds(
        CPoint(RoundToInt(rect.left + origin.x), RoundToInt(rect.top + origin.y)));
    drawing.UpdateBounds(
        CPoint(RoundToInt(rect.right + origin.x), RoundToInt(rect.bottom + origin.y)));
}

void LineToPunkt(CDC* dc, CFloatVect punkt) {
    if (dc == nullptr) {
        return;
    }
    const CPoint von = dc->GetCurrentPosition();
    DrawLinie(dc, CFloatVect(von.x, von.y), punkt);
    const CFloatVect ziel = RundeVect(punkt);
    dc->MoveTo(int(ziel.x), int(ziel.y));
}

namespace {

// Half sides of the end markers in device pixels: the inner and outer ring
// and the cross.
constexpr int kRingInnen = 1;
constexpr int kRingAussen = 5;
constexpr int kKreuz = 7;

void Kreuz(CDC& dc, CPoint p) {
    dc.MoveTo(p.x - kKreuz, p.y);
    dc.LineTo(p.x + kKreuz + 1, p.y);
    dc.MoveTo(p.x, p.y - kKreuz);
    dc.LineTo(p.x, p.y + kKreuz + 1);
}

// A ring in the square of half side h around p, when that square is visible.
void Ring(CDC& dc, CPoint p, int h) {
    const CRect quadrat(p.x - h, p.y - h, p.x + h + 1, p.y + h + 1);
    if (dc.RectVisible(&quadrat)) {
        dc.Ellipse(&quadrat);
    }
}

}  // namespace

void CDataObject::DrawStartEnde(CDC* dc, CFloatVect origin, const CTransform2D* transform,
                                BOOL bitmaps) const {
    if (dc == nullptr) {
        return;
    }
    CFloatVect start = origin + m_Startpunkt;
    CFloatVect ende = start + m_EndOffset;
    if (transform != nullptr) {
        start = transform->Transform(start);
        ende = transform->Transform(ende);
    }
    if (bitmaps) {
        DrawSymbolGlyph(dc, start, kSymbolStart, kSymbolZelleBreite, kSymbolZelleHoehe,
                        kSymbolBitmap);
        DrawSymbolGlyph(dc, ende, kSymbolEnde, kSymbolZelleBreite, kSymbolZelleHoehe,
                        kSymbolBitmap);
        return;
    }
    const CPoint s = LogicalToDeviceFloat(*dc, start);
    const CPoint e = LogicalToDeviceFloat(*dc, ende);
    GeraeteEinheiten einheiten(*dc);
    Ring(*dc, e, kRingInnen);
    Ring(*dc, e, kRingAussen);
    Kreuz(*dc, e);
    Kreuz(*dc, s);
}
