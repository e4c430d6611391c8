// Guide lines under the cursor: the hit test that sets their cursor, and
// the hand-over of a grabbed line to the frame's ruler, which drags it anew.
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/EditDoc.h"
#include "model/WerkzeugZustand.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/docview/View.h"
#include "views/alphabet/AlphEditView.h"
#include "views/basis/WerkzeugView.h"
#include "views/edit/EditView.h"
#include "views/tools/BSModus.h"
#include "views/tools/LinealRahmen.h"

namespace {

// The cursors over a horizontal and a vertical guide line.
constexpr UINT kCursorHLinie = 108;
constexpr UINT kCursorVLinie = 110;
// A guide line is hit within this many pixels, at least one design unit.
constexpr double kTrefferPixel = 10.0;

int Toleranz(const CWerkzeugView* werkzeug) {
    const double zoom = werkzeug->GetZoomFaktor();
    const int a = zoom > 0 ? int(kTrefferPixel / zoom) : 1;
    return std::max(1, a);
}

// The first line within a of the coordinate; -1 when none.
int Treffer(const std::vector<int>& linien, float wert, int a) {
    for (size_t i = 0; i < linien.size(); ++i) {
        if (float(linien[i] - a) <= wert && wert <= float(linien[i] + a)) {
            return int(i);
        }
    }
    return -1;
}

}  // namespace

BOOL BSModus::IsHilfslinienAnsicht(CView* view) const {
    const CWerkzeugView* werkzeug = Werkzeug(view);
    if (werkzeug == nullptr || !werkzeug->IsHilfslinienSichtbar()) {
        return FALSE;
    }
    return view->IsKindOf(RUNTIME_CLASS(CEdit_View)) || view->IsKindOf(RUNTIME_CLASS(CAlphEditView))
               ? TRUE
               : FALSE;
}

BOOL BSModus::HitGuideLine(CView* view) {
    if (!IsHilfslinienAnsicht(view)) {
        return FALSE;
    }
    CEdit_Doc* doc = dynamic_cast<CVuqView*>(view)->GetEditDoc();
    if (doc == nullptr) {
        return FALSE;
    }
    const int a = Toleranz(Werkzeug(view));
    m_nHLinie = Treffer(doc->GetHorizontaleHilfslinien(), g_ptAktuell.y, a);
    m_nVLinie = -1;
    if (m_nHLinie >= 0) {
        ZeigeCursor(kCursorHLinie);
        return TRUE;
    }
    m_nVLinie = Treffer(doc->GetVertikaleHilfslinien(), g_ptAktuell.x, a);
    if (m_nVLinie >= 0) {
        ZeigeCursor(kCursorVLinie);
        return TRUE;
    }
    return FALSE;
}

BOOL BSModus::GrabGuideLine(CView* view, UINT flags, const CFloatVect* pt) {
    if (!IsHilfslinienAnsicht(view)) {
        return FALSE;
    }
    if (m_nHLinie >= 0) {
        GreifeLinie(view, flags, pt, TRUE);
        return TRUE;
    }
    if (m_nVLinie >= 0) {
        GreifeLinie(view, flags, pt, FALSE);
        return TRUE;
    }
    return FALSE;
}

// The line leaves the document and its strip is repainted at once, so
// that the ruler's own drag shows the only line.
void BSModus::GreifeLinie(CView* view, UINT flags, const CFloatVect* pt, BOOL horizontal) {
    auto* vuq = dynamic_cast<CVuqView*>(view);
    CEdit_Doc* doc = vuq->GetEditDoc();
    if (doc != nullptr) {
        std::vector<int>& linien =
            horizontal ? doc->GetHorizontaleHilfslinien() : doc->GetVertikaleHilfslinien();
        const int index = horizontal ? m_nHLinie : m_nVLinie;
        if (index < int(linien.size())) {
            linien.erase(linien.begin() + index);
        }
    }
    CRect client;
    view->GetClientRect(&client);
    CRect streifen;
    if (horizontal) {
        const float y = float(int(g_ptAktuell.y));
        streifen = vuq->LogicalToClient(CFloatRect(0, y - 1, 0, y + 1));
        streifen.NormalizeRect();
        streifen.left = client.left;
        streifen.right = client.right;
    } else {
        const float x = float(int(g_ptAktuell.x));
        streifen = vuq->LogicalToClient(CFloatRect(x - 1, 0, x + 1, 0));
        streifen.NormalizeRect();
        streifen.top = client.top;
        streifen.bottom = client.bottom;
    }
    static_cast<CEingabeView*>(vuq)->InvalidateRect(streifen);
    view->UpdateWindow();
    const CRect p = vuq->LogicalToClient(CFloatRect(pt->x, pt->y, pt->x, pt->y));
    auto* rahmen = dynamic_cast<CLinealRahmen*>(view->GetParentFrame());
    CWnd* lineal = rahmen != nullptr ? rahmen->GetLineal(horizontal) : nullptr;
    if (lineal != nullptr) {
        lineal->SendMessage(WM_LBUTTONDOWN, flags, LPARAM(MAKELONG(WORD(p.left), WORD(p.top))));
    }
}
