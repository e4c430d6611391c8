// The typed zoom factor (32833), the zoom factor in the status bar and the
// hit rectangle around a point. The dialog and the select radius live
// above the document; the program installs them.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Rect.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/VuqView.h"

namespace {

CVuqView::ZoomfaktorFrage g_ZoomfaktorFrage = nullptr;
CVuqView::SelectRadiusQuelle g_SelectRadiusQuelle = nullptr;
// The select radius (pixels) without the program's setting.
constexpr int kVorgabeSelectRadius = 5;

int Gerundet(double wert) {
    return int(std::lround(wert));
}

}  // namespace

void CVuqView::SetZoomfaktorFrage(ZoomfaktorFrage frage) {
    g_ZoomfaktorFrage = frage;
}

void CVuqView::SetSelectRadiusQuelle(SelectRadiusQuelle quelle) {
    g_SelectRadiusQuelle = quelle;
}

void CVuqView::OnZoomfaktor() {
    VerlasseZoomWerkzeug();
    double faktor = 0.0;
    if (g_ZoomfaktorFrage == nullptr || !g_ZoomfaktorFrage(this, GetMaxZoom(), m_fZoom, faktor)) {
        return;
    }
    faktor = std::clamp(faktor, 0.1, std::max(0.1, GetMaxZoom()));
    if (faktor == m_fZoom) {
        return;
    }
    // The client's own centre stays where it is.
    CRect mitte;
    CVuqView::GetVisibleRect(&mitte);
    m_ZoomList.Record(faktor);
    ZoomUm(CFloatVect(mitte.CenterPoint().x, mitte.CenterPoint().y), HalbeClientGroesse(),
           m_ZoomList.GetFactor());
}

void CVuqView::OnUpdateZoomStatus(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    char text[32];
    std::snprintf(text, sizeof text, "Z: %5.2f ", GetZoomFactor());
    pCmdUI->SetText(text);
}

CRect CVuqView::GetHitRect(const CFloatVect& punkt) {
    const int radius =
        g_SelectRadiusQuelle != nullptr ? g_SelectRadiusQuelle() : kVorgabeSelectRadius;
    const CPoint gerundet(Gerundet(punkt.x), Gerundet(punkt.y));
    const CPoint pixel = LogicalToClient(gerundet);
    const CFloatVect a =
        ClientToDesign(CFloatVect(float(pixel.x - radius), float(pixel.y - radius)));
    const CFloatVect b =
        ClientToDesign(CFloatVect(float(pixel.x + 1 + radius), float(pixel.y + 1 + radius)));
    CRect bereich(Gerundet(a.x), Gerundet(a.y), Gerundet(b.x), Gerundet(b.y));
    bereich.NormalizeRect();
    const int halbX = std::max(1, bereich.Width() / 2);
    const int halbY = std::max(1, bereich.Height() / 2);
    CRect r(gerundet.x, gerundet.y, gerundet.x + 1, gerundet.y + 1);
    r.InflateRect(halbX, halbY);
    return r;
}
