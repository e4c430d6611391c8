// The zoom commands of every design view: one step larger or smaller
// through the recorded levels, Ctrl+wheel, 1:1, the maximum, the zoom box
// and the cap at the maximum; each keeps a chosen design point in place.

#include <algorithm>
#include <cmath>

#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/FrameWnd.h"
#include "views/basis/VuqView.h"

namespace {

constexpr double kMinZoom = 0.1;
const double kWurzel2 = std::sqrt(2.0);
// A zoom box under this size (design units) is a click.
constexpr int kKlickGroesse = 5;
// The client is shrunk by this many pixels on each side before a fit.
constexpr int kFitRand = 2;
// A fitted rectangle gets this share of its size on each side.
constexpr double kFitZugabe = 0.02;
// The zoom palettes' third button: 1:1 in the design views, the standard
// size in the alphabet view, each with its picture of the zoom strip.
constexpr int kZoomKnopfIndex = 2;
constexpr int kBild1zu1 = 2;

CVuqView::ZoomKnopfSetzer g_ZoomKnopfSetzer = nullptr;

}  // namespace

CFloatVect CVuqView::HalbeClientGroesse() {
    CRect client;
    GetClientRect(&client);
    const CFloatVect a = ClientToDesign(CFloatVect(0, 0));
    const CFloatVect b = ClientToDesign(CFloatVect(float(client.Width()), float(client.Height())));
    return CFloatVect(std::fabs(b.x - a.x) / 2, std::fabs(b.y - a.y) / 2);
}

void CVuqView::ZoomUm(CFloatVect anker, CFloatVect halb, double faktor) {
    const double z = m_fZoom;
    const CFloatVect neu(halb.x * z / faktor, halb.y * z / faktor);
    m_fZoom = faktor;
    SetOrigin(CPoint(int(std::lround(anker.x - neu.x)), int(std::lround(anker.y + neu.y))));
    if (CFrameWnd* rahmen = GetParentFrame()) {
        rahmen->RecalcLayout();
    }
    OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
}

void CVuqView::SchrittAnker(const CFloatVect* point, CFloatVect& anker, CFloatVect& halb) {
    CRect sichtbar;
    GetVisibleRect(&sichtbar);
    if (point == nullptr) {
        anker = CFloatVect(sichtbar.CenterPoint().x, sichtbar.CenterPoint().y);
        halb = HalbeClientGroesse();
        return;
    }
    // The point stays under the cursor: measured from the left and top edges.
    anker = *point;
    halb = CFloatVect(point->x - sichtbar.left, sichtbar.bottom - point->y);
}

void CVuqView::ZoomIn(const CFloatVect* point) {
    const double z = m_fZoom;
    const double maximum = GetMaxZoom();
    CFloatVect anker;
    CFloatVect halb;
    SchrittAnker(point, anker, halb);
    double n = 0;
    if (m_ZoomList.StepLarger(&n)) {
        if (n >= maximum) {
            m_ZoomList.Record(std::min(z * kWurzel2, maximum));
        }
    } else {
        if (z >= maximum) {
            return;
        }
        m_ZoomList.Record(std::min(z * kWurzel2, maximum));
    }
    ZoomUm(anker, halb, m_ZoomList.GetFactor());
}

void CVuqView::ZoomOut(const CFloatVect* point) {
    const double z = m_fZoom;
    CFloatVect anker;
    CFloatVect halb;
    SchrittAnker(point, anker, halb);
    double n = 0;
    if (!m_ZoomList.StepSmaller(&n)) {
        if (z <= kMinZoom) {
            return;
        }
        m_ZoomList.Record(std::max(z / kWurzel2, kMinZoom));
    }
    ZoomUm(anker, halb, m_ZoomList.GetFactor());
}

void CVuqView::ZoomBy(double step, const CFloatVect* unterZeiger) {
    const double z = m_fZoom;
    const double n = std::clamp(z + step, kMinZoom, std::max(kMinZoom, GetMaxZoom()));
    if (n == z) {
        return;
    }
    CFloatVect anker;
    CFloatVect halb = HalbeClientGroesse();
    if (unterZeiger != nullptr) {
        // Measured from the client's own left and top edges, so the point
        // stays under the pointer whatever the view calls visible.
        CRect client;
        CVuqView::GetVisibleRect(&client);
        anker = *unterZeiger;
        halb = CFloatVect(unterZeiger->x - client.left, client.bottom - unterZeiger->y);
    } else {
        CRect sichtbar;
        GetVisibleRect(&sichtbar);
        anker = CFloatVect(sichtbar.CenterPoint().x, sichtbar.CenterPoint().y);
    }
    m_ZoomList.Record(n);
    ZoomUm(anker, halb, m_ZoomList.GetFactor());
}

void CVuqView::Zoom1zu1() {
    const double z = m_fZoom;
    if (z == 1.0) {
        return;
    }
    CRect mitte;
    if (z > 1.0) {
        CVuqView::GetVisibleRect(&mitte);  // the client's own centre
    } else {
        GetVisibleRect(&mitte);
    }
    m_ZoomList.Record(1.0);
    ZoomUm(CFloatVect(mitte.CenterPoint().x, mitte.CenterPoint().y), HalbeClientGroesse(),
           m_ZoomList.GetFactor());
}

void CVuqView::ZoomMax() {
    const double maximum = GetMaxZoom();
    if (maximum <= m_fZoom) {
        return;
    }
    CRect sichtbar;
    GetVisibleRect(&sichtbar);
    m_ZoomList.Record(maximum);
    ZoomUm(CFloatVect(sichtbar.CenterPoint().x, sichtbar.CenterPoint().y), HalbeClientGroesse(),
           m_ZoomList.GetFactor());
}

double CVuqView::FaktorFuer(const CRect& rect) {
    CRect r(rect);
    r.NormalizeRect();
    r.InflateRect(int(int16_t(r.Width() * kFitZugabe)), int(int16_t(r.Height() * kFitZugabe)));
    CRect client;
    GetClientRect(&client);
    client.DeflateRect(kFitRand, kFitRand);
    // An empty rectangle or a minimised view would divide 0 by 0.
    if (r.Width() <= 0 || r.Height() <= 0 || client.Width() <= 0 || client.Height() <= 0) {
        return 0.0;
    }
    const CFloatVect a = ClientToDesign(CFloatVect(float(client.left), float(client.top)));
    const CFloatVect b = ClientToDesign(CFloatVect(float(client.right), float(client.bottom)));
    const double breite = std::fabs(b.x - a.x);
    const double hoehe = std::fabs(b.y - a.y);
    const double n = m_fZoom * std::min(breite / r.Width(), hoehe / r.Height());
    return std::clamp(n, kMinZoom, std::max(kMinZoom, GetMaxZoom()));
}

void CVuqView::ZoomAufRechteck(const CRect& rect) {
    const double n = FaktorFuer(rect);
    if (n == 0.0) {
        return;
    }
    VerlasseZoomWerkzeug();
    m_ZoomList.Record(n);
    const CPoint mitte = rect.CenterPoint();
    ZoomUm(CFloatVect(mitte.x, mitte.y), HalbeClientGroesse(), m_ZoomList.GetFactor());
}

void CVuqView::ZoomToRect(CRect rect) {
    rect.NormalizeRect();
    if (rect.Width() == 0) {
        rect.right += 1;
    }
    if (rect.Height() == 0) {
        rect.bottom += 1;
    }
    CRect design;
    GetDesignRect(&design);
    design.NormalizeRect();
    CRect r;
    CRect client;
    GetClientRect(&client);
    // Nothing to fill: a box outside the design, or a minimised view.
    if (!r.IntersectRect(&rect, &design) || client.IsRectEmpty()) {
        VerlasseZoomWerkzeug();
        return;
    }
    const double z = m_fZoom;
    const double maximum = GetMaxZoom();
    CFloatVect anker;
    if (r.Width() < kKlickGroesse || r.Height() < kKlickGroesse) {
        double n = 0;
        const BOOL groesser = m_ZoomList.StepLarger(&n);
        if (!groesser || n >= maximum) {
            if (groesser || z < maximum) {
                m_ZoomList.Record(std::min(z * 2, maximum));
            }
        }
        anker = CFloatVect(r.left, r.bottom);
    } else {
        // The box fills the whole client, without the widening of a fit.
        const CFloatVect a = ClientToDesign(CFloatVect(float(client.left), float(client.top)));
        const CFloatVect b = ClientToDesign(CFloatVect(float(client.right), float(client.bottom)));
        const double f = z * std::min(std::fabs(b.x - a.x) / r.Width(), std::fabs(b.y - a.y) / r.Height());
        m_ZoomList.Record(std::clamp(f, kMinZoom, std::max(kMinZoom, maximum)));
        anker = CFloatVect(r.CenterPoint().x, r.CenterPoint().y);
    }
    ZoomUm(anker, HalbeClientGroesse(), m_ZoomList.GetFactor());
    VerlasseZoomWerkzeug();
}

void CVuqView::LimitZoom() {
    const double alt = m_fZoom;
    const double maximum = GetMaxZoom();
    m_ZoomList.Limit(maximum);
    m_fZoom = m_ZoomList.GetFactor();
    if (maximum < alt) {
        SetOrigin(m_ptOrigin);
    }
}

// ---- commands ---------------------------------------------------------------

void CVuqView::VerlasseZoomWerkzeug() {
    if (IsZoomTool()) {
        SetToolCmd(m_nToolVorZoom);
    }
}

void CVuqView::OnZoomGroesser() {
    VerlasseZoomWerkzeug();
    ZoomIn(nullptr);
}

void CVuqView::OnZoomKleiner() {
    VerlasseZoomWerkzeug();
    ZoomOut(nullptr);
}

void CVuqView::OnZoom1zu1() {
    VerlasseZoomWerkzeug();
    Zoom1zu1();
}

void CVuqView::OnZoomMax() {
    VerlasseZoomWerkzeug();
    ZoomMax();
}

void CVuqView::OnZoomBox() {
    if (IsZoomTool()) {
        SetToolCmd(m_nToolVorZoom);
        return;
    }
    m_nToolVorZoom = GetAnsichtZustand().toolCmd;
    SetToolCmd(int(kCmdZoomGroesserWerkzeug));
}

void CVuqView::OnUpdateZoomKleiner(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_fZoom > kMinZoom);
}

void CVuqView::OnUpdateZoom1zu1(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_fZoom != 1.0);
}

void CVuqView::OnUpdateZoomMax(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_fZoom != GetMaxZoom());
}

void CVuqView::SetZoomKnopfSetzer(ZoomKnopfSetzer setzer) {
    g_ZoomKnopfSetzer = setzer;
}

void CVuqView::ZeigeZoomKnopf(UINT command, int image) {
    if (g_ZoomKnopfSetzer != nullptr) {
        g_ZoomKnopfSetzer(kZoomKnopfIndex, command, image);
    }
}

void CVuqView::OnUpdateZoomStandard(CCmdUI* pCmdUI) {
    // The alphabet view's standard size stands on the palette: this view
    // shows 1:1 there instead.
    ZeigeZoomKnopf(kCmdZoom1zu1, kBild1zu1);
    pCmdUI->Enable(m_fZoom != 1.0);
}

void CVuqView::OnUpdateZoomBox(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(GetAnsichtZustand().toolCmd == int(kCmdZoomGroesserWerkzeug));
}
