// The design view's mapping: design units (0.1 mm, y up) to device pixels
// with the zoom factor and the screen calibration, zooming, the origin and
// centring.

#include <algorithm>
#include <cmath>

#include "document/EditDoc.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/ui/Input.h"
#include "views/basis/VuqView.h"

namespace {

// The maximum zoom until the calibration is applied.
constexpr double kVorgabeMaxZoom = 12.0;
// Design units per 10 mm.
constexpr int kEinheitenPro10mm = 100;
// Around a changed area: every side, and once more to the right and up
// (the labels and marks drawn beside points).
constexpr int kUpdateRand = 6;
constexpr int kUpdateZusatz = 20;

CSize g_Kalibrierung{0, 0};  // (0, 0): the program's, else the display's resolution
CVuqView::ZoomWerteQuelle g_ZoomWerteQuelle;

// Rounding to the nearest integer, halves away from zero.
int Gerundet(double value) {
    return int(std::lround(value));
}

// Viewport and window extents of the mapping for a zoom factor.
void Ausdehnungen(double zoom, CSize kalibrierung, CSize& viewport, CSize& window) {
    if (zoom >= 1.0) {
        viewport = CSize(Gerundet(kalibrierung.cx * zoom), Gerundet(kalibrierung.cy * zoom));
        window = CSize(100, -100);
    } else {
        viewport = CSize(Gerundet(kalibrierung.cx * zoom * 100), Gerundet(kalibrierung.cy * zoom * 100));
        window = CSize(10000, -10000);
    }
}

}  // namespace

CSize CVuqView::GetCalibration() {
    if (g_Kalibrierung.cx > 0 && g_Kalibrierung.cy > 0) {
        return g_Kalibrierung;
    }
    if (g_ZoomWerteQuelle.kalibrierung != nullptr) {
        const CSize kalibrierung = g_ZoomWerteQuelle.kalibrierung();
        if (kalibrierung.cx > 0 && kalibrierung.cy > 0) {
            return kalibrierung;
        }
    }
    const int dpiX = GetDeviceCaps(nullptr, LOGPIXELSX);
    const int dpiY = GetDeviceCaps(nullptr, LOGPIXELSY);
    return CSize(Gerundet((dpiX > 0 ? dpiX : 96) / 2.54), Gerundet((dpiY > 0 ? dpiY : 96) / 2.54));
}

void CVuqView::SetCalibration(CSize pixelsPer10mm) {
    g_Kalibrierung = pixelsPer10mm;
}

void CVuqView::SetZoomWerteQuelle(const ZoomWerteQuelle& quelle) {
    g_ZoomWerteQuelle = quelle;
}

void CVuqView::GetDesignRect(CRect* rect) {
    // The area the design lies in, not the bounding box of its stitches:
    // that box grows with every block, and a mapping that followed it
    // would move the design on the screen under the cursor. A template's
    // area is its page: the cells with their margin, which holds the
    // cells' numbers, so that scrolling reaches everything the view draws.
    CEdit_Doc* doc = GetEditDoc();
    *rect = CRect(0, 0, 0, 0);
    if (doc == nullptr) {
        return;
    }
    doc->GetZeichenflaeche(*rect);
}

double CVuqView::GetMaxZoom() {
    if (g_ZoomWerteQuelle.maxZoom != nullptr) {
        return g_ZoomWerteQuelle.maxZoom();
    }
    return kVorgabeMaxZoom;
}

void CVuqView::SetupMapping(CDC* dc, CPrintInfo* info) {
    CDIBSectionView::OnPrepareDC(dc, info);
    dc->SetMapMode(MM_ANISOTROPIC);
    CSize viewport;
    CSize window;
    Ausdehnungen(m_fZoom, GetCalibration(), viewport, window);
    dc->SetWindowExt(window);
    dc->SetViewportExt(viewport);
    CRect design;
    GetDesignRect(&design);
    dc->SetWindowOrg(design.left, design.bottom);
}

void CVuqView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    SetupMapping(dc, info);
    dc->SetBkColor(GetBackgroundColor());
    dc->SetTextColor(GetContrastColor());
}

CFloatVect CVuqView::ClientToDesign(const CFloatVect& client) {
    CSize viewport;
    CSize window;
    Ausdehnungen(m_fZoom, GetCalibration(), viewport, window);
    CRect design;
    GetDesignRect(&design);
    const CPoint scroll = GetDeviceScrollPosition();
    const double sx = viewport.cx == 0 ? 0.0 : double(window.cx) / viewport.cx;
    const double sy = viewport.cy == 0 ? 0.0 : double(window.cy) / viewport.cy;
    return CFloatVect(float(design.left + (client.x + scroll.x) * sx),
                      float(design.bottom + (client.y + scroll.y) * sy));
}

void CVuqView::GetVisibleRect(CRect* rect) {
    CRect client;
    GetClientRect(&client);
    const CFloatVect a = ClientToDesign(CFloatVect(float(client.left), float(client.top)));
    const CFloatVect b = ClientToDesign(CFloatVect(float(client.right), float(client.bottom)));
    rect->SetRect(Gerundet(a.x), Gerundet(b.y), Gerundet(b.x), Gerundet(a.y));
}

void CVuqView::GetCursorPoint(CPoint* point) {
    POINT cursor{0, 0};
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    const CFloatVect design = ClientToDesign(CFloatVect(float(cursor.x), float(cursor.y)));
    *point = CPoint(Gerundet(design.x), Gerundet(design.y));
}

void CVuqView::SetOrigin(CPoint origin) {
    CRect design;
    GetDesignRect(&design);
    CSize viewport;
    CSize window;
    Ausdehnungen(m_fZoom, GetCalibration(), viewport, window);
    // The client's size in design units; its height is negative, as design
    // y grows upward. The view's right and lower edges stay inside the
    // design where they can; its left and upper edges always do.
    CRect client;
    GetClientRect(&client);
    const int breite =
        viewport.cx == 0 ? 0 : Gerundet(double(client.Width()) * window.cx / viewport.cx);
    const int hoehe =
        viewport.cy == 0 ? 0 : Gerundet(double(client.Height()) * window.cy / viewport.cy);
    origin.x = std::max<int>(origin.x, design.left);
    if (origin.x + breite > design.right) {
        // A view wider than the design keeps its left edge at the design's.
        origin.x = std::max<int>(design.right - breite, design.left);
    }
    if (origin.y + hoehe < design.top) {
        origin.y = design.top - hoehe;
    }
    origin.y = std::min<int>(origin.y, design.bottom);
    m_ptOrigin = origin;
    ScrollToPosition(CPoint(Gerundet(double(origin.x - design.left) * viewport.cx / window.cx),
                            Gerundet(double(origin.y - design.bottom) * viewport.cy / window.cy)));
}

void CVuqView::ScrollToCaret(const CFloatVect& caret) {
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty()) {
        return;
    }
    const CFloatVect obenLinks = ClientToDesign(CFloatVect(client.left, client.top));
    const CFloatVect untenRechts = ClientToDesign(CFloatVect(client.right, client.bottom));
    const double links = std::min(obenLinks.x, untenRechts.x);
    const double rechts = std::max(obenLinks.x, untenRechts.x);
    const double unten = std::min(obenLinks.y, untenRechts.y);
    const double oben = std::max(obenLinks.y, untenRechts.y);
    if (caret.x >= links && caret.x <= rechts && caret.y >= unten && caret.y <= oben) {
        return;
    }
    // The origin is the client's top-left corner; the y axis points up.
    SetOrigin(CPoint(Gerundet(caret.x - (rechts - links) / 2), Gerundet(caret.y + (oben - unten) / 2)));
    Invalidate(FALSE);
}

CRect CVuqView::VereinteGrenzen(std::initializer_list<CBausteinList*> listen) {
    CRect gesamt(0, 0, 0, 0);
    for (CBausteinList* list : listen) {
        if (list == nullptr || list->IsEmpty()) {
            continue;
        }
        CRect rect;
        list->GetBoundRect(rect, false);
        if (gesamt.IsRectNull()) {
            gesamt = rect;
        } else {
            gesamt.UnionRect(&gesamt, &rect);
        }
    }
    return gesamt;
}

void CVuqView::CenterDesign() {
    m_bZentrierenAusstehend = 0;
    SetOrigin(ZentrierterUrsprung());
    OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
}

void CVuqView::OnSize(UINT nType, int cx, int cy) {
    CDIBSectionView::OnSize(nType, cx, cy);
    if (m_bZentrierenAusstehend != 0 && cx > 0 && cy > 0) {
        CenterDesign();
    }
}

CPoint CVuqView::ZentrierterUrsprung() {
    const CRect gesamt = VereinteGrenzen({GetVorlagebilder(), GetBausteine()});
    CRect client;
    GetClientRect(&client);
    const CSize kalibrierung = GetCalibration();
    // Below one pixel per 10 mm the truncated divisor would be 0.
    const int teilerX = std::max(1, int(kalibrierung.cx * m_fZoom));
    const int teilerY = std::max(1, int(kalibrierung.cy * m_fZoom));
    const int breite = client.Width() * kEinheitenPro10mm / teilerX;
    const int hoehe = client.Height() * kEinheitenPro10mm / teilerY;
    const int offsetX = Gerundet((breite - gesamt.Width()) / 2.0);
    const int offsetY = Gerundet((hoehe - std::abs(gesamt.Height())) / 2.0);
    return CPoint(gesamt.left - offsetX, gesamt.bottom + offsetY);
}

CRect CVuqView::UpdateRechteck(const CRect& design) {
    const CPoint a = CDIBSectionView::LogicalToClient(CPoint(design.left, design.top));
    const CPoint b = CDIBSectionView::LogicalToClient(CPoint(design.right, design.bottom));
    CRect r(a, b);
    r.NormalizeRect();
    r.InflateRect(kUpdateRand, kUpdateRand);
    r.right += kUpdateZusatz;
    r.top -= kUpdateZusatz;
    return r;
}
