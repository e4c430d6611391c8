#include "views/lineal/LinealBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/EditDoc.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/app/FrameWnd.h"
#include "views/alphabet/AlphEditView.h"
#include "views/edit/EditView.h"
#include "views/lineal/LinealAnsicht.h"
#include "views/tools/LinealRahmen.h"
#include "views/zoom/ZoomWerte.h"

namespace {

constexpr COLORREF kHintergrund = 0xC0C0C0;
constexpr COLORREF kWeiss = 0xFFFFFF;
constexpr COLORREF kGrau = 0x808080;
constexpr COLORREF kSchwarz = 0x000000;
constexpr int kRand = 2;
// Tick length in percent of the thickness by the millimetre digit.
constexpr int kTickProzent[10] = {50, 20, 20, 20, 20, 40, 20, 20, 20, 20};
constexpr int kLabelAbstandProzent = 20;
constexpr int kSchriftHoehe = -9;
constexpr int kDrehungLinks = 900;
// Pixels per step at which the step search stops.
constexpr int kSchwelleFein = 3;
constexpr int kSchwelle50 = 8;
constexpr int kSchwelleGrob = 17;
constexpr int kNebenFein = 30;
constexpr int kNebenMittel = 15;
// Design units per millimetre and per centimetre.
constexpr int kMillimeter = 10;
constexpr int kZentimeter = 100;
// The step search gives up beyond this (design units).
constexpr int64_t kGroessterSchritt = 1000000000;

// The one ruler line of all rulers, with the hooks that remove it.
struct LinienZustand {
    CLinealBar* lineal = nullptr;
    bool vertikal = false;
    int x = 0;
    bool horizontal = false;
    int y = 0;
    HHOOK maus = nullptr;
    HHOOK tastatur = nullptr;
};

LinienZustand& Linie() {
    static LinienZustand zustand;
    return zustand;
}

LRESULT MausHook(int code, WPARAM wParam, LPARAM lParam) {
    LinienZustand& z = Linie();
    const auto* info = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
    if (code >= 0 && z.lineal != nullptr && info != nullptr &&
        info->hwnd != z.lineal->GetSafeHwnd()) {
        z.lineal->PostMessage(WM_LINEAL_LOESCHEN);
    }
    return CallNextHookEx(z.maus, code, wParam, lParam);
}

LRESULT TastaturHook(int code, WPARAM wParam, LPARAM lParam) {
    LinienZustand& z = Linie();
    if (code >= 0 && z.lineal != nullptr && wParam != VK_SHIFT && wParam != VK_CONTROL) {
        z.lineal->PostMessage(WM_LINEAL_LOESCHEN);
    }
    return CallNextHookEx(z.tastatur, code, wParam, lParam);
}

void EntferneHooks() {
    LinienZustand& z = Linie();
    if (z.maus != nullptr) {
        UnhookWindowsHookEx(z.maus);
        z.maus = nullptr;
    }
    if (z.tastatur != nullptr) {
        UnhookWindowsHookEx(z.tastatur);
        z.tastatur = nullptr;
    }
}

int Schwelle(int64_t schritt) {
    if (schritt == 1 || schritt == 5 || schritt == 10) {
        return kSchwelleFein;
    }
    return schritt == 50 ? kSchwelle50 : kSchwelleGrob;
}

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

void Schrift(CFont& font, int drehung) {
    font.CreateFont(kSchriftHoehe, 0, drehung, drehung, 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0,
                    VARIABLE_PITCH | FF_SWISS, "Arial");
}

}  // namespace

BEGIN_MESSAGE_MAP(CLinealBar, CWnd)
ON_WM_PAINT()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_MESSAGE(WM_LINEAL_LOESCHEN, &CLinealBar::OnLoeschen)
END_MESSAGE_MAP()

CLinealBar::CLinealBar(int horizontal) : m_nHorizontal(horizontal) {}

CLinealBar::~CLinealBar() {
    if (Linie().lineal == this) {
        EntferneHooks();
        Linie() = LinienZustand();
    }
}

BOOL CLinealBar::Create(const CRect& rect, CWnd* parent, UINT id) {
    m_hCursor = LoadCursor(nullptr, m_nHorizontal ? IDC_SIZENS : IDC_SIZEWE);
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, parent, id);
}

CView* CLinealBar::AktiveAnsicht() const {
    auto* frame = dynamic_cast<CFrameWnd*>(GetParent());
    return frame != nullptr ? frame->GetActiveView() : nullptr;
}

// The active view's mapping, and the offset that continues its client
// area into the ruler.
void CLinealBar::Snapshot() {
    CRect client;
    GetClientRect(&client);
    m_Offset = m_nHorizontal ? CSize(0, client.Height()) : CSize(client.Width(), 0);
    CView* view = AktiveAnsicht();
    if (view == nullptr || view->GetSafeHwnd() == nullptr) {
        return;
    }
    CClientDC dc(view);
    view->OnPrepareDC(&dc);
    m_WindowOrg = dc.GetWindowOrg();
    m_ViewportOrg = dc.GetViewportOrg();
    m_WindowExt = dc.GetWindowExt();
    m_ViewportExt = dc.GetViewportExt();
}

// In 64 bits and clamped, so a view near the end of the coordinate range
// cannot overflow.
CPoint CLinealBar::RulerToDesign(CPoint ruler) const {
    auto achse = [](int px, int vo, int off, int we, int ve, int wo) {
        const int64_t d = ve == 0 ? 0 : int64_t(MulDiv(px - vo - off, we, ve));
        return int(std::clamp<int64_t>(d + wo, INT32_MIN, INT32_MAX));
    };
    return CPoint(achse(ruler.x, m_ViewportOrg.x, m_Offset.cx, m_WindowExt.cx, m_ViewportExt.cx,
                        m_WindowOrg.x),
                  achse(ruler.y, m_ViewportOrg.y, m_Offset.cy, m_WindowExt.cy, m_ViewportExt.cy,
                        m_WindowOrg.y));
}

CRect CLinealBar::RulerToDesign(const CRect& ruler) const {
    const CPoint a = RulerToDesign(CPoint(ruler.left, ruler.top));
    const CPoint b = RulerToDesign(CPoint(ruler.right, ruler.bottom));
    CRect r(a.x, a.y, b.x, b.y);
    r.NormalizeRect();
    return r;
}

CFloatVect CLinealBar::RulerToDesignF(CPoint ruler) const {
    const double sx = m_ViewportExt.cx == 0 ? 0.0 : double(m_WindowExt.cx) / m_ViewportExt.cx;
    const double sy = m_ViewportExt.cy == 0 ? 0.0 : double(m_WindowExt.cy) / m_ViewportExt.cy;
    return CFloatVect(float((ruler.x - m_Offset.cx - m_ViewportOrg.x) * sx + m_WindowOrg.x),
                      float((ruler.y - m_Offset.cy - m_ViewportOrg.y) * sy + m_WindowOrg.y));
}

CPoint CLinealBar::DesignToRuler(CPoint design) const {
    const int x = m_WindowExt.cx == 0
                      ? 0
                      : MulDiv(design.x - m_WindowOrg.x, m_ViewportExt.cx, m_WindowExt.cx);
    const int y = m_WindowExt.cy == 0
                      ? 0
                      : MulDiv(design.y - m_WindowOrg.y, m_ViewportExt.cy, m_WindowExt.cy);
    return CPoint(x + m_ViewportOrg.x + m_Offset.cx, y + m_ViewportOrg.y + m_Offset.cy);
}

// The position along the ruler's own axis, in ruler pixels.
double CLinealBar::DesignToRulerF(double v) const {
    if (m_nHorizontal) {
        return m_WindowExt.cx == 0 ? 0.0
                                   : (v - m_WindowOrg.x) * m_ViewportExt.cx / m_WindowExt.cx +
                                         m_ViewportOrg.x + m_Offset.cx;
    }
    return m_WindowExt.cy == 0 ? 0.0
                               : (v - m_WindowOrg.y) * m_ViewportExt.cy / m_WindowExt.cy +
                                     m_ViewportOrg.y + m_Offset.cy;
}

void CLinealBar::DrawMark(CDC* dc) {
    if (m_fMarke == kKeineMarke) {
        return;
    }
    CRect r;
    GetClientRect(&r);
    r.DeflateRect(kRand, kRand);
    const int p = int(std::lround(DesignToRulerF(m_fMarke)));
    CPen pen(PS_DOT, 1, kWeiss);
    CPen* alt = dc->SelectObject(&pen);
    const int rop = dc->SetROP2(R2_XORPEN);
    if (m_nHorizontal) {
        dc->MoveTo(p, r.top);
        dc->LineTo(p, r.bottom);
    } else {
        dc->MoveTo(r.left, p);
        dc->LineTo(r.right, p);
    }
    dc->SetROP2(rop);
    dc->SelectObject(alt);
}

void CLinealBar::ZeichneMarkeAufFenster() {
    CClientDC dc(this);
    DrawMark(&dc);
}

void CLinealBar::SetMark(float v) {
    if (!IsWindowVisible()) {
        m_fMarke = v;
        return;
    }
    Snapshot();
    ZeichneMarkeAufFenster();
    m_fMarke = v;
    ZeichneMarkeAufFenster();
}

// The coarsest step of 1, 5, 10, 50, 100, ... design units whose pixel
// length reaches its threshold; the search ends when the step passes the
// range (no ticks), so a collapsed mapping cannot keep it going.
void CLinealBar::BerechneSchritte(int64_t start, int64_t ende) {
    const int ve = m_nHorizontal ? m_ViewportExt.cx : m_ViewportExt.cy;
    const int we = m_nHorizontal ? m_WindowExt.cx : m_WindowExt.cy;
    const int64_t bereich = ende - start;
    int64_t l = 1;
    int64_t u = 1;
    int64_t p = 0;
    for (;;) {
        p = we == 0 ? 0 : std::llabs(int64_t(10) * l * ve / we) / 10;
        if (p >= Schwelle(l)) {
            break;
        }
        if (l > bereich || l > kGroessterSchritt) {
            m_nLabelStep = 0;
            m_nMinorStep = kKeinNebenschritt;
            return;
        }
        if (l / u == 1) {
            l = u * 5;
        } else {
            u *= 10;
            l = u;
        }
    }
    m_nLabelStep = int(std::max<int64_t>(l / 10, 1));
    if (p >= kNebenFein) {
        m_nMinorStep = std::max(m_nLabelStep / 10, 1);
    } else if (p >= kNebenMittel) {
        m_nMinorStep = std::max(m_nLabelStep / 5, 1);
    } else {
        m_nMinorStep = kKeinNebenschritt;
    }
}

void CLinealBar::ZeichneSkala(CDC* dc, const CRect& r, int64_t start, int64_t ende) {
    const int t = m_nHorizontal ? r.Height() : r.Width();
    CFont font;
    Schrift(font, m_nHorizontal ? 0 : kDrehungLinks);
    CFont* altFont = dc->SelectObject(&font);
    dc->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    dc->SetBkMode(TRANSPARENT);
    CPen pen(PS_SOLID, 0, kSchwarz);
    CPen* altPen = dc->SelectObject(&pen);
    const int64_t s = std::max(m_nLabelStep, 10);
    const int aussen = m_nHorizontal ? r.bottom - 1 : r.right - 1;
    for (int64_t v = FloorDiv(start, s) * s; v <= ende; v += kMillimeter) {
        const int64_t m = std::llabs(v) / kMillimeter;
        const int k = MulDiv(t, kTickProzent[m % 10], 100);
        int laenge = 0;
        if (m % m_nLabelStep == 0) {
            laenge = k;
        } else if (m_nMinorStep != kKeinNebenschritt && m % m_nMinorStep == 0) {
            laenge = k / 2;
        }
        const int pos = int(std::lround(DesignToRulerF(double(v))));
        if (laenge > 0) {
            if (m_nHorizontal) {
                dc->MoveTo(pos, aussen);
                dc->LineTo(pos, aussen - laenge);
            } else {
                dc->MoveTo(aussen, pos);
                dc->LineTo(aussen - laenge, pos);
            }
        }
        if (m % s == 0) {
            char text[24];
            std::snprintf(text, sizeof text, "%d", int(std::llabs(v) / kZentimeter));
            if (m_nHorizontal) {
                dc->TextOut(pos - t / 10, r.bottom - t * kLabelAbstandProzent / 100, text);
            } else {
                dc->TextOut(r.right - t * kLabelAbstandProzent / 100, pos + t / 10, text);
            }
        }
    }
    dc->SelectObject(altPen);
    dc->SelectObject(altFont);
}

void CLinealBar::Zeichne(CDC* dc) {
    CRect r;
    GetClientRect(&r);
    dc->FillSolidRect(&r, kHintergrund);
    CRect innen = r;
    innen.DeflateRect(kRand, kRand);
    dc->FillSolidRect(&innen, kWeiss);
    dc->Draw3dRect(&innen, kSchwarz, kGrau);

    // The range along the axis in design units, computed in 64 bits.
    int64_t start = 0;
    int64_t ende = 0;
    if (m_nHorizontal) {
        start = RulerToDesign(CPoint(r.left, 0)).x;
        ende = RulerToDesign(CPoint(r.right, 0)).x;
    } else {
        start = RulerToDesign(CPoint(0, r.bottom)).y;
        ende = RulerToDesign(CPoint(0, r.top)).y;
    }
    // The steps change only with the zoom.
    const int ve = m_ViewportExt.cx;
    if (ve != m_nViewportExt || m_nLabelStep == 0) {
        m_nViewportExt = ve;
        BerechneSchritte(start, ende);
    }
    // An empty range has no ticks.
    if (ende > start && m_nLabelStep > 0) {
        ZeichneSkala(dc, r, start, ende);
    }
}

// Painted through a memory bitmap, so the ruler does not flicker.
void CLinealBar::OnPaint() {
    CPaintDC paint(this);
    Snapshot();
    DrawMark(&paint);
    CRect r;
    GetClientRect(&r);
    CDC speicher;
    CBitmap bild;
    if (!speicher.CreateCompatibleDC(&paint) ||
        !bild.CreateCompatibleBitmap(&paint, std::max(r.Width(), 1), std::max(r.Height(), 1))) {
        return;
    }
    CBitmap* altBild = speicher.SelectObject(&bild);
    Zeichne(&speicher);
    paint.BitBlt(0, 0, r.Width(), r.Height(), &speicher, 0, 0, SRCCOPY);
    speicher.SelectObject(altBild);
    DrawMark(&paint);
}

BOOL CLinealBar::OnSetCursor(CWnd* /*pWnd*/, UINT nHitTest, UINT /*message*/) {
    if (nHitTest == HTCLIENT && m_hCursor != nullptr) {
        ::SetCursor(m_hCursor);
    }
    return TRUE;
}

// The line across the view (device pixels, XOR), at a design position.
void CLinealBar::ZeichneLinie(CView* view, BOOL vertical, int wert) {
    CClientDC dc(view);
    view->OnPrepareDC(&dc);
    CPoint p(vertical ? wert : 0, vertical ? 0 : wert);
    dc.LPtoDP(&p);
    CRect client;
    view->GetClientRect(&client);
    const int gespeichert = dc.SaveDC();
    dc.SetMapMode(MM_TEXT);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
    CPen pen(PS_DOT, 0, kWeiss);
    dc.SelectObject(&pen);
    dc.SetROP2(R2_XORPEN);
    dc.SetBkMode(TRANSPARENT);
    if (vertical) {
        dc.MoveTo(p.x, client.top);
        dc.LineTo(p.x, client.bottom);
    } else {
        dc.MoveTo(client.left, p.y);
        dc.LineTo(client.right, p.y);
    }
    dc.RestoreDC(gespeichert);
}

void CLinealBar::ShowGuide(int x, int y, BOOL vertical, BOOL eraseOnly) {
    CView* view = AktiveAnsicht();
    if (dynamic_cast<CEdit_View*>(view) == nullptr &&
        dynamic_cast<CAlphEditView*>(view) == nullptr) {
        return;
    }
    if (auto* ansicht = dynamic_cast<CLinealAnsicht*>(view)) {
        ansicht->SetLinealLinie(!eraseOnly);
    }
    // No pending paint may mix with the XOR line.
    view->UpdateWindow();
    LinienZustand& z = Linie();
    if (z.vertikal || z.horizontal) {
        EntferneHooks();
        if (z.vertikal) {
            ZeichneLinie(view, TRUE, z.x);
        }
        if (z.horizontal) {
            ZeichneLinie(view, FALSE, z.y);
        }
        z.vertikal = false;
        z.horizontal = false;
        z.lineal = nullptr;
    }
    if (eraseOnly) {
        return;
    }
    CSize extent;
    zoomwerte::GetMaxExtent(&extent);
    m_rgnFuehrung.DeleteObject();
    if (vertical) {
        ZeichneLinie(view, TRUE, x);
        z.vertikal = true;
        z.x = x;
        m_rgnFuehrung.CreateRectRgn(x - 1, -extent.cy, x + 1, extent.cy);
    } else {
        ZeichneLinie(view, FALSE, y);
        z.horizontal = true;
        z.y = y;
        m_rgnFuehrung.CreateRectRgn(-extent.cx, y - 1, extent.cx, y + 1);
    }
    z.lineal = this;
    z.maus = SetWindowsHookEx(WH_MOUSE, MausHook, nullptr, GetCurrentThreadId());
    z.tastatur = SetWindowsHookEx(WH_KEYBOARD, TastaturHook, nullptr, GetCurrentThreadId());
}

LRESULT CLinealBar::OnLoeschen(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    Snapshot();
    ShowGuide(0, 0, m_nHorizontal, TRUE);
    ZeichneMarkeAufFenster();
    m_fMarke = kKeineMarke;
    return 0;
}

void CLinealBar::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/) {
    SetCapture();
    ShowGuide(0, 0, m_nHorizontal, TRUE);
}

void CLinealBar::OnMouseMove(UINT nFlags, CPoint point) {
    Snapshot();
    const CFloatVect p = RulerToDesignF(point);
    SetLinealMarken(GetParent(), p);
    // Dragging shows the guide line to be made, hovering the cursor line.
    const BOOL vertical = (nFlags & MK_LBUTTON) != 0 ? !m_nHorizontal : m_nHorizontal;
    ShowGuide(int(std::lround(p.x)), int(std::lround(p.y)), vertical, FALSE);
}

void CLinealBar::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
    ::ReleaseCapture();
    LegeFuehrungslinieAb(point);
}

// A release over the view adds the guide line once and shows it.
void CLinealBar::LegeFuehrungslinieAb(CPoint point) {
    auto* vuq = dynamic_cast<CVuqView*>(AktiveAnsicht());
    if (dynamic_cast<CEdit_View*>(vuq) == nullptr && dynamic_cast<CAlphEditView*>(vuq) == nullptr) {
        return;
    }
    CPoint bildschirm = point;
    ClientToScreen(&bildschirm);
    CRect fenster;
    vuq->GetWindowRect(&fenster);
    if (!fenster.PtInRect(bildschirm)) {
        return;
    }
    Snapshot();
    const CPoint p = RulerToDesign(point);
    if (CEdit_Doc* doc = vuq->GetEditDoc()) {
        std::vector<int>& liste =
            m_nHorizontal ? doc->GetHorizontaleHilfslinien() : doc->GetVertikaleHilfslinien();
        const int wert = m_nHorizontal ? p.y : p.x;
        if (std::find(liste.begin(), liste.end(), wert) == liste.end()) {
            liste.push_back(wert);
        }
    }
    ShowGuide(0, 0, m_nHorizontal, TRUE);
    if (auto* ansicht = dynamic_cast<CLinealAnsicht*>(vuq)) {
        if (!ansicht->GetHilfslinienSchalter()) {
            ansicht->SetHilfslinienSchalter(TRUE);
        }
    }
    CVuqView::BroadcastUpdate(vuq, kHinweisRechteck, &m_rgnFuehrung);
    vuq->UpdateWindow();
}

void CLinealBar::RemoveRulerLine() {
    LinienZustand& z = Linie();
    if (z.lineal != nullptr && (z.vertikal || z.horizontal)) {
        z.lineal->SendMessage(WM_LINEAL_LOESCHEN);
    }
}

BOOL CLinealBar::IsLineShown() {
    return Linie().vertikal || Linie().horizontal;
}

void CLinealBar::ResetForTests() {
    EntferneHooks();
    Linie() = LinienZustand();
}

void SetLinealMarken(CWnd* frame, const CFloatVect& p) {
    auto* rahmen = dynamic_cast<CLinealRahmen*>(frame);
    if (rahmen == nullptr) {
        return;
    }
    if (auto* oben = dynamic_cast<CLinealBar*>(rahmen->GetLineal(TRUE))) {
        oben->SetMark(p.x);
    }
    if (auto* links = dynamic_cast<CLinealBar*>(rahmen->GetLineal(FALSE))) {
        links->SetMark(p.y);
    }
}
