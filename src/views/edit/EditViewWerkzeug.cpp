// What the mouse tools ask of the design view beyond its editing: its
// rubber band, the tool and automatic-scroll timers, the rulers' marks at
// the cursor, the guide-line display and the zoom in pixels.

#include <cmath>

#include "platform/ui/Input.h"
#include "views/basis/EditRahmen.h"
#include "views/edit/EditView.h"

namespace {

// Design units per 10 mm, the span the screen calibration counts pixels in.
constexpr double kWerkzeugEinheitenPro10mm = 100.0;

int WerkzeugGerundet(double wert) {
    return int(std::lround(wert));
}

}  // namespace

void CEdit_View::StopAutoScrollTimer() {
    KillAutoScrollTimer();
    m_bSelbstScrollen = FALSE;
}

BOOL CEdit_View::AutoScrollAt(CPoint punkt) {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    const CPoint client = CDIBSectionView::LogicalToClient(punkt);
    CRect rechteck;
    GetClientRect(&rechteck);
    const bool draussen = client.x < rechteck.left || client.x > rechteck.right ||
                          client.y < rechteck.top || client.y > rechteck.bottom;
    if (!draussen) {
        StopAutoScrollTimer();
        return FALSE;
    }
    StartAutoScrollTimer();
    m_bSelbstScrollen = TRUE;
    return TRUE;
}

void CEdit_View::UpdateStatusPane(const CFloatVect& punkt) {
    if (CEditRahmen* rahmen = GetEditRahmen()) {
        rahmen->SetLinealMarken(WerkzeugGerundet(punkt.x), WerkzeugGerundet(punkt.y));
    }
    if (m_pFadenkreuz && !IsZoomTool()) {
        m_pFadenkreuz->MoveTo(punkt, nullptr);
    }
    // The band from the points entered so far runs to the pointer.
    if (IsGummibandAktiv()) {
        SetGummibandPunkt(punkt, TRUE);
    }
}

double CEdit_View::GetZoomFaktor() const {
    return GetCalibration().cx * GetZoomFactor() / kWerkzeugEinheitenPro10mm;
}

COLORREF CEdit_View::GetKontrastFarbe() const {
    return GetContrastColor();
}

CFloatVect CEdit_View::GetCursorPoint() const {
    if (m_hWnd == nullptr) {
        return CFloatVect();
    }
    POINT cursor{0, 0};
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    // The conversion prepares a device context, which is no change of the view.
    return const_cast<CEdit_View*>(this)->ClientToDesign(CFloatVect(float(cursor.x), float(cursor.y)));
}
