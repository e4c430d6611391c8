/*
 * Edits a stitch sequence by mouse over a reference column, with painting and mouse input sharing
 * one recorded mapping. OnDraw sets that mapping through AbbildungSetzen, which keeps its origins
 * and extents, so GeraetZuPunkt and PunktZuGeraet can convert later without a device context. A
 * press inserts or picks a point and captures the mouse, moves drag the selected point while the
 * capture lasts, and the release fixes its place. The selection index, -1 for no point, ties the
 * mouse handlers, the deletion and the red highlighting together.
 */
#include "dialogs/versticksequenz/ZeichnenView.h"

#include <cmath>

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Input.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WndMessages.h"

IMPLEMENT_DYNCREATE(CZeichnenView, CView)

BEGIN_MESSAGE_MAP(CZeichnenView, CView)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace {

constexpr int kSchriftHoehe = -28;   // 2.8 mm
constexpr double kRaster = 0.1;      // points snap to 10 units (0.1 mm)
constexpr int kPickAbstand = 20;     // a click picks a point nearer than this on both axes
constexpr int kGitterSchritt = 100;  // 1 mm of the profile
constexpr int kGitterBreite = 600;
constexpr int kGitterHoehe = 500;
constexpr int kStrichInnen = -5;
constexpr int kStrichAussen = -20;
constexpr int kStartKreis = 10;
constexpr double kPfeilReferenz = 15;
constexpr double kPfeilSequenz = 30;
constexpr int kTreffKlein = 2;
constexpr int kTreffGross = 14;
constexpr int kTreffKreuz = 17;
constexpr COLORREF kVerbindung = RGB(127, 0, 0);

int Runden(double v) {
    return int(std::lround(v));
}  // half away from zero

}  // namespace

CZeichnenView::CZeichnenView()
    : m_crHintergrund(GetSysColor(COLOR_3DFACE)),
      m_crReferenz(RGB(127, 127, 127)),
      m_crSequenz(RGB(0, 0, 0)),
      m_crMarkierung(RGB(255, 0, 0)) {}

CZeichnenView::CZeichnenView(CWnd* pParent, const CRect& rect) : CZeichnenView() {
    Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, pParent, IDC_ZEICHNEN_VIEW);
}

// The setters may run before the window exists; the values are then just stored, and the first
// paint shows them.
void CZeichnenView::Neuzeichnen() {
    if (m_hWnd != nullptr) {
        Invalidate();
    }
}

// Posted, not sent, so the parent handles it after the current mouse handler has finished. The
// message carries neither points nor selection; the getters supply both.
void CZeichnenView::Melden() {
    if (m_hWnd != nullptr && GetParent() != nullptr) {
        GetParent()->PostMessage(WM_ZEICHNEN_GEAENDERT, IDC_ZEICHNEN_VIEW, 0);
    }
}

void CZeichnenView::SetReferenzPunkte(const CVerstickPunktArray& punkte) {
    m_Referenz.Copy(punkte);
    Neuzeichnen();
}

// bVerstick decides where the sequence meets the reference: true takes the last reference point,
// false the middle of the first reference stitch. The parent gets no message for this change.
void CZeichnenView::SetSequenzPunkte(const CVerstickPunktArray& punkte, bool bVerstick) {
    m_Sequenz.Copy(punkte);
    m_nSelektion = -1;
    m_bEinfuegen = punkte.IsEmpty() ? 1 : 0;
    m_bVerstick = bVerstick ? 1 : 0;
    Neuzeichnen();
}

void CZeichnenView::GetSequenzPunkte(CVerstickPunktArray& punkte) const {
    punkte.Copy(m_Sequenz);
}

void CZeichnenView::SetSelektion(int index) {
    m_nSelektion = index;
    Neuzeichnen();
}

BOOL CZeichnenView::ToggleEinfuegen() {
    m_bEinfuegen = m_bEinfuegen != 0 ? 0 : 1;
    return IsEinfuegen();
}

void CZeichnenView::DeleteSelektion() {
    if (m_nSelektion < 0 || m_nSelektion >= int(m_Sequenz.GetSize())) {
        return;
    }
    m_Sequenz.RemoveAt(m_nSelektion);
    // After removing the last point the selection steps back to the new last one: with three
    // points and index 2 the upper bound becomes 1, and so does the selection. Removing the sole
    // point gives -1, no selection. Elsewhere the index stays and now names the following point.
    if (m_nSelektion > int(m_Sequenz.GetUpperBound())) {
        m_nSelektion = int(m_Sequenz.GetUpperBound());
    }
    Neuzeichnen();
    Melden();
}

// Puts the window origin on the bottom-left client corner, with y growing upwards as MM_LOMETRIC
// defines it. The extents are read back from the context because the mapping mode sets them, and
// the mouse conversions need the same ratio as the drawing.
void CZeichnenView::AbbildungSetzen(CDC& dc) {
    CRect client;
    GetClientRect(&client);
    dc.SetMapMode(MM_LOMETRIC);
    dc.SetViewportOrg(0, client.bottom);
    dc.SetWindowOrg(m_ptWindowOrg);
    m_ptViewportOrg = CPoint(0, client.bottom);
    m_szViewportExt = dc.GetViewportExt();
    m_szWindowExt = dc.GetWindowExt();
}

// Zero extents mean that no mapping has been recorded yet. A temporary client context supplies the
// values, without which the conversion in GeraetZuPunkt would divide by zero.
void CZeichnenView::AbbildungSicherstellen() {
    if (m_szViewportExt.cx == 0 || m_szViewportExt.cy == 0) {
        CClientDC dc(this);
        AbbildungSetzen(dc);
    }
}

CPoint CZeichnenView::GeraetZuPunkt(CPoint geraet) const {
    auto achse = [](int d, int vOrg, int wExt, int vExt, int wOrg) {
        const double logisch = double(d - vOrg) * wExt / vExt + wOrg;
        // Snapping rounds to whole tens: a logical 126.4 becomes 12.64, then 13, then 130.
        return Runden(logisch * kRaster) * 10;
    };
    return CPoint(
        achse(geraet.x, m_ptViewportOrg.x, m_szWindowExt.cx, m_szViewportExt.cx, m_ptWindowOrg.x),
        achse(geraet.y, m_ptViewportOrg.y, m_szWindowExt.cy, m_szViewportExt.cy, m_ptWindowOrg.y));
}

// Inverse of GeraetZuPunkt except for the snapping; the result is rounded to whole pixels.
CPoint CZeichnenView::PunktZuGeraet(CPoint punkt) const {
    auto achse = [](int p, int wOrg, int vExt, int wExt, int vOrg) {
        return Runden(double(p - wOrg) * vExt / wExt) + vOrg;
    };
    return CPoint(
        achse(punkt.x, m_ptWindowOrg.x, m_szViewportExt.cx, m_szWindowExt.cx, m_ptViewportOrg.x),
        achse(punkt.y, m_ptWindowOrg.y, m_szViewportExt.cy, m_szWindowExt.cy, m_ptViewportOrg.y));
}

void CZeichnenView::Kreis(CDC& dc, CPoint mitte, int radius) {
    dc.Ellipse(mitte.x - radius, mitte.y - radius, mitte.x + radius, mitte.y + radius);
}

// Draws an open arrowhead at b, its two barbs set back by the length and spread sideways by a
// third of it. From (0,0) to (100,0) with length 30 the polyline runs (70,10), (100,0), (70,-10).
// Coinciding points have no direction, so the division is skipped and all three corners fall on b.
void CZeichnenView::Pfeil(CDC& dc, CPoint a, CPoint b, double laenge) {
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    const double l = std::hypot(dx, dy);
    if (l > 0) {
        dx = dx * laenge / l;
        dy = dy * laenge / l;
    }
    const double px = -dy / 3;
    const double py = dx / 3;
    const POINT spitze[] = {{Runden(b.x - dx + px), Runden(b.y - dy + py)},
                            {b.x, b.y},
                            {Runden(b.x - dx - px), Runden(b.y - dy - py)}};
    dc.Polyline(spitze, 3);
}

// Draws only the axis ticks and their figures, 0 to 6 across and 0 to 5 upwards, since 100 units
// stand for 1 mm of the profile. Negative coordinates lie left of and below the origin, which
// keeps the labels outside the drawing area.
void CZeichnenView::ZeichneGitter(CDC& dc) {
    dc.SelectStockObject(BLACK_PEN);
    dc.SetBkMode(TRANSPARENT);
    CString text;
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    for (int x = 0; x <= kGitterBreite; x += kGitterSchritt) {
        dc.MoveTo(x, kStrichInnen);
        dc.LineTo(x, kStrichAussen);
        text.Format("%1d", x / kGitterSchritt);
        dc.TextOut(x, kStrichAussen, text);
    }
    dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    for (int y = 0; y <= kGitterHoehe; y += kGitterSchritt) {
        dc.MoveTo(kStrichAussen, y);
        dc.LineTo(kStrichInnen, y);
        text.Format("%1d", y / kGitterSchritt);
        dc.TextOut(-30, y - 10, text);
    }
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    dc.TextOut(-100, 490, CString("mm"));
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.TextOut(620, -20, CString("mm"));
}

void CZeichnenView::ZeichneReferenz(CDC& dc) {
    const int n = int(m_Referenz.GetSize());
    if (n == 0) {
        return;
    }
    CPen stift(PS_SOLID, 1, m_crReferenz);
    dc.SelectObject(&stift);
    dc.Polyline(m_Referenz.GetData(), n);
    Kreis(dc, m_Referenz[0], kStartKreis);
    for (int i = 1; i < n; ++i) {
        Pfeil(dc, m_Referenz[i - 1], m_Referenz[i], kPfeilReferenz);
    }
    // The stock pen replaces the local one before its destructor runs, because a GDI pen must not
    // be deleted while selected. The other drawing methods end the same way.
    dc.SelectStockObject(BLACK_PEN);
}

void CZeichnenView::ZeichneTreffpunkt(CDC& dc, bool mitVerbindung) {
    // The middle of the first cover stitch for a tie-in, the column's end
    // for a tie-off.
    CPoint m;
    CPoint e;
    if (m_Referenz.GetSize() >= 2) {
        m = CPoint((m_Referenz[0].x + m_Referenz[1].x) / 2,
                   (m_Referenz[0].y + m_Referenz[1].y) / 2);
    }
    if (!m_Referenz.IsEmpty()) {
        e = m_Referenz[m_Referenz.GetUpperBound()];
    }
    const CPoint treff = m_bVerstick != 0 ? e : m;
    if (mitVerbindung && !m_Sequenz.IsEmpty()) {
        CPen stift(PS_SOLID, 1, kVerbindung);
        dc.SelectObject(&stift);
        // The line follows the sewing order: a tie-off starts from the column's end, whereas a
        // tie-in finishes at the first cover stitch.
        if (m_bVerstick != 0) {
            dc.MoveTo(e);
            dc.LineTo(m_Sequenz[0]);
        } else {
            dc.MoveTo(m_Sequenz[m_Sequenz.GetUpperBound()]);
            dc.LineTo(m);
        }
        dc.SelectStockObject(BLACK_PEN);
        return;
    }
    CPen stift(PS_SOLID, 1, m_crMarkierung);
    dc.SelectObject(&stift);
    Kreis(dc, treff, kTreffKlein);
    Kreis(dc, treff, kTreffGross);
    dc.MoveTo(treff.x - kTreffKreuz, treff.y);
    dc.LineTo(treff.x + kTreffKreuz, treff.y);
    dc.MoveTo(treff.x, treff.y - kTreffKreuz);
    dc.LineTo(treff.x, treff.y + kTreffKreuz);
    dc.SelectStockObject(BLACK_PEN);
}

void CZeichnenView::ZeichneSequenz(CDC& dc) {
    const int n = int(m_Sequenz.GetSize());
    if (n > 0) {
        CPen stift(PS_SOLID, 1, m_crSequenz);
        dc.SelectObject(&stift);
        dc.Polyline(m_Sequenz.GetData(), n);
        for (int i = 1; i < n; ++i) {
            Pfeil(dc, m_Sequenz[i - 1], m_Sequenz[i], kPfeilSequenz);
        }
        Kreis(dc, m_Sequenz[0], kStartKreis);
        dc.SelectStockObject(BLACK_PEN);
    }
    // The selection is painted over the finished black sequence. A point is marked by the stitch
    // leading to it; index 0 has no such stitch, so its start circle turns red instead.
    const int k = m_nSelektion;
    if (k < 0 || k >= n) {
        return;
    }
    CPen markierung(PS_SOLID, 1, m_crMarkierung);
    dc.SelectObject(&markierung);
    if (k > 0) {
        dc.MoveTo(m_Sequenz[k - 1]);
        dc.LineTo(m_Sequenz[k]);
        Pfeil(dc, m_Sequenz[k - 1], m_Sequenz[k], kPfeilSequenz);
    } else {
        Kreis(dc, m_Sequenz[0], kStartKreis);
    }
    dc.SelectStockObject(BLACK_PEN);
}

void CZeichnenView::OnDraw(CDC* pDC) {
    CDC& dc = *pDC;
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_crHintergrund);
    LOGFONT lf = m_Font;
    lf.lfHeight = kSchriftHoehe;
    CFont schrift;
    schrift.CreateFontIndirect(&lf);
    // The font is declared before the saved state and restored out of the context before it is
    // destroyed at the end of the method.
    const int gespeichert = dc.SaveDC();
    // Clipping has to precede AbbildungSetzen: the client rectangle is in pixels and would be read
    // as metric units afterwards.
    dc.IntersectClipRect(&client);
    AbbildungSetzen(dc);
    dc.SelectObject(&schrift);
    dc.SelectStockObject(HOLLOW_BRUSH);
    ZeichneGitter(dc);
    ZeichneReferenz(dc);
    ZeichneTreffpunkt(dc, true);
    ZeichneTreffpunkt(dc, false);
    ZeichneSequenz(dc);
    dc.RestoreDC(gespeichert);
    ValidateRect(nullptr);
}

void CZeichnenView::OnLButtonDown(UINT, CPoint point) {
    SetCapture();
    AbbildungSicherstellen();
    const CPoint p = GeraetZuPunkt(point);
    if (m_bEinfuegen != 0) {
        // Without a selection the new point goes to the end; an empty sequence gives -1 and thus
        // position 0. With index 1 selected the point enters at 2 and becomes the selection, so
        // successive clicks extend the sequence in order and the new point can be dragged at once.
        if (m_nSelektion < 0) {
            m_nSelektion = int(m_Sequenz.GetUpperBound());
        }
        m_Sequenz.InsertAt(m_nSelektion + 1, p);
        ++m_nSelektion;
    } else {
        m_nSelektion = -1;
        // The first match in sequence order wins, not the nearest. As p is already snapped, a
        // point on the 10-unit raster is hit at a distance of 0 or 10 per axis and missed at 20.
        for (int i = 0; i < int(m_Sequenz.GetSize()); ++i) {
            if (std::abs(m_Sequenz[i].x - p.x) < kPickAbstand &&
                std::abs(m_Sequenz[i].y - p.y) < kPickAbstand) {
                m_nSelektion = i;
                break;
            }
        }
        if (m_nSelektion >= 0) {
            // Moves the cursor onto the picked point. Otherwise the next move or the release would
            // shift the point by the distance between it and the click.
            CPoint bildschirm = PunktZuGeraet(m_Sequenz[m_nSelektion]);
            ClientToScreen(&bildschirm);
            SetCursorPos(bildschirm.x, bildschirm.y);
        }
    }
    Melden();
    Neuzeichnen();
}

// Only a drag begun in OnLButtonDown holds the capture, and that handler has also made sure of the
// mapping used here.
void CZeichnenView::OnMouseMove(UINT, CPoint point) {
    if (GetCapture() != this) {
        return;
    }
    const CPoint p = GeraetZuPunkt(point);
    // Movement within the same snapped position changes nothing, so the parent is not notified for
    // it.
    if (m_nSelektion >= 0 && m_nSelektion < int(m_Sequenz.GetSize()) &&
        m_Sequenz[m_nSelektion] != p) {
        m_Sequenz[m_nSelektion] = p;
        Melden();
    }
    Neuzeichnen();
}

// Takes the release position as the final one and notifies the parent even if the point has not
// moved. The capture is released last, ending the drag.
void CZeichnenView::OnLButtonUp(UINT, CPoint point) {
    if (GetCapture() != this) {
        return;
    }
    if (m_nSelektion >= 0 && m_nSelektion < int(m_Sequenz.GetSize())) {
        m_Sequenz[m_nSelektion] = GeraetZuPunkt(point);
    }
    Neuzeichnen();
    Melden();
    ReleaseCapture();
}

// Returning TRUE ends the cursor handling; the default would put the window class's cursor back
// over the cross.
BOOL CZeichnenView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (nHitTest != HTCLIENT) {
        return CView::OnSetCursor(pWnd, nHitTest, message);
    }
    ::SetCursor(::LoadCursor(nullptr, IDC_CROSS));
    return TRUE;
}
