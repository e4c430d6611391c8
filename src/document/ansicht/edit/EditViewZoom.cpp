// The design view's own zoom commands: every object, and the selected
// objects, fitted into the window.

#include "document/ansicht/edit/EditView.h"

#include "platform/ui/app/CmdUI.h"

void CEdit_View::ZoomAufRechteck(const CRect& rect) {
    const double n = FaktorFuer(rect);
    if (n == 0.0) {
        return;
    }
    VerlasseZoomWerkzeug();
    m_ZoomList.Record(n);
    const CPoint mitte = rect.CenterPoint();
    ZoomUm(CFloatVect(mitte.x, mitte.y), HalbeClientGroesse(), m_ZoomList.GetFactor());
}

void CEdit_View::OnAlleBausteine() {
    const CRect gesamt = VereinteGrenzen({GetZeichnung(), GetVorlagebilder(), GetBausteine()});
    if (gesamt.IsRectNull()) {
        return;
    }
    ZoomAufRechteck(gesamt);
}

void CEdit_View::OnUpdateAlleBausteine(CCmdUI* pCmdUI) {
    bool etwas = false;
    for (CBausteinList* liste : {GetZeichnung(), GetVorlagebilder(), GetBausteine()}) {
        etwas = etwas || (liste != nullptr && !liste->IsEmpty());
    }
    pCmdUI->Enable(etwas);
}

void CEdit_View::OnGewaehlteObjekte() {
    // Block editing fits the marked blocks; the other editing kinds bring
    // their own selections with the editing view.
    if (GetAnsichtZustand().toolCmd != kWerkzeugBaustein || m_Markiert.IsEmpty()) {
        return;
    }
    CRect r;
    m_Markiert.GetBoundRect(r, false);
    ZoomAufRechteck(r);
}

void CEdit_View::OnUpdateGewaehlteObjekte(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetAnsichtZustand().toolCmd != kWerkzeugBaustein || !m_Markiert.IsEmpty());
}
