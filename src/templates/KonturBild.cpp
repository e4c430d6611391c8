/*
 * Keeps copies of two point lists and draws them at one common scale. Setting new contours
 * requests a repaint; OnPaint joins the lists, lets Bildpunkte turn them into window pixels and
 * splits the result again at the first list's size. Bildpunkte needs no window, just a size.
 */
#include "templates/KonturBild.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/PaintDC.h"

namespace {

constexpr int kRand = 4;  // pixels between the contour and the window's edge
constexpr COLORREF kHintergrund = RGB(255, 255, 255);
constexpr COLORREF kLinie = RGB(0, 0, 128);

}  // namespace

BEGIN_MESSAGE_MAP(CKonturBild, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CKonturBild::SetKontur(const CSFloatVectArray& kontur) {
    SetKonturen(kontur, CSFloatVectArray());
}

void CKonturBild::SetKonturen(const CSFloatVectArray& erste, const CSFloatVectArray& zweite) {
    m_Kontur.Copy(erste);
    m_Zweite.Copy(zweite);
    // Before the window exists the copies are enough, as its first paint reads them.
    if (m_hWnd != nullptr) {
        Invalidate();
    }
}

std::vector<POINT> CKonturBild::Bildpunkte(const CSFloatVectArray& kontur, int width, int height) {
    std::vector<POINT> punkte;
    const int n = kontur.GetSize();
    const int innenB = width - 2 * kRand;
    const int innenH = height - 2 * kRand;
    if (n == 0 || innenB <= 0 || innenH <= 0) {
        return punkte;
    }
    double minX = kontur.GetAt(0).x;
    double maxX = minX;
    double minY = kontur.GetAt(0).y;
    double maxY = minY;
    for (int i = 1; i < n; ++i) {
        const CSFloatVect p = kontur.GetAt(i);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return {};
        }
        minX = std::min(minX, double(p.x));
        maxX = std::max(maxX, double(p.x));
        minY = std::min(minY, double(p.y));
        maxY = std::max(maxY, double(p.y));
    }
    if (!std::isfinite(minX) || !std::isfinite(minY)) {
        return {};
    }
    const double spanX = maxX - minX;
    const double spanY = maxY - minY;
    // A point or a line still shows: the scale comes from the larger span.
    const double skala =
        std::min(spanX > 0 ? innenB / spanX : 1e300, spanY > 0 ? innenH / spanY : 1e300);
    // A single point has no span in either direction; the scale 1 then puts it in the middle of
    // the window.
    const double s = skala < 1e300 ? skala : 1.0;
    // Example: a 40 x 10 contour in a 100 x 60 window has 92 x 52 inside the margin. The scale is
    // min(2.3, 5.2) = 2.3, the drawing is 92 x 23, and the offsets are 4 and 4 + 29 / 2 = 18.5.
    const double versatzX = kRand + (innenB - spanX * s) / 2.0;
    const double versatzY = kRand + (innenH - spanY * s) / 2.0;
    punkte.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const CSFloatVect p = kontur.GetAt(i);
        const int x = int(std::lround(versatzX + (p.x - minX) * s));
        // Window rows count downward, so the largest y is placed at the top.
        const int y = int(std::lround(versatzY + (maxY - p.y) * s));
        punkte.push_back(POINT{x, y});
    }
    return punkte;
}

void CKonturBild::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, kHintergrund);
    // Both lines are placed as one, so that they keep their relation.
    CSFloatVectArray beide;
    beide.Copy(m_Kontur);
    beide.Append(m_Zweite);
    const std::vector<POINT> punkte = Bildpunkte(beide, rect.Width(), rect.Height());
    // Past this point there is one pixel point per contour point, so the split by the first list's
    // size below cannot run past the end.
    if (punkte.empty()) {
        return;
    }
    CPen linie(PS_SOLID, 1, kLinie);
    CPen* vorher = dc.SelectObject(&linie);
    const size_t erste = size_t(m_Kontur.GetSize());
    if (erste >= 2) {
        dc.Polyline(punkte.data(), int(erste));
    }
    if (punkte.size() - erste >= 2) {
        dc.Polyline(punkte.data() + erste, int(punkte.size() - erste));
    }
    // The pen is destroyed before the device context, so it must be deselected first.
    dc.SelectObject(vorher);
}
