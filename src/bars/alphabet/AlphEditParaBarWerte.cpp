// The alphabet's four values in the bar: the space before and after a
// letter and the word spacing in percent, the font size in millimetres.
// A value typed is taken on Enter; the boxes follow the alphabet unless
// the user is typing into them.

#include <cmath>

#include "bars/alphabet/AlphEditParaBar.h"
#include "controls/ParaEditBox.h"
#include "document/alphabet/AlphEditDoc.h"
#include "views/ActiveView.h"
#include "views/alphabet/AlphEditView.h"

namespace {

// Values closer than this count as the one shown.
constexpr double kAlphWertToleranz = 0.01;

bool AlphBoxLeer(CParaEditBox* box) {
    CString text;
    box->GetWindowText(text);
    return text.IsEmpty();
}

}  // namespace

void CAlphEditParaBar::SetzeAbstand(UINT id, bool vor) {
    CAlphEditView* view = GetActiveAlphEditView();
    CParaEditBox* box = GetEditBox(id);
    if (view == nullptr || view->GetDocument() == nullptr || box == nullptr) {
        return;
    }
    const int prozent = int(std::lround(box->GetDouble()));
    CAlphEditDoc* doc = view->GetDocument();
    if (vor) {
        doc->SetAbstandVor(prozent);
    } else {
        doc->SetAbstandNach(prozent);
    }
}

void CAlphEditParaBar::UpdateAbstand(CCmdUI* pCmdUI, bool vor) {
    CAlphEditView* view = GetActiveAlphEditView();
    CParaEditBox* box = GetEditBox(pCmdUI->m_nID);
    if (view == nullptr || view->GetDocument() == nullptr || box == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
    if (HatFokus(box)) {
        return;
    }
    CAlphEditDoc* doc = view->GetDocument();
    int prozent = 0;
    const BOOL hat = vor ? doc->GetAbstandVor(prozent) : doc->GetAbstandNach(prozent);
    if (!hat) {
        box->SetWindowText("");
        return;
    }
    if (AlphBoxLeer(box) || std::fabs(box->GetDouble() - prozent) > kAlphWertToleranz) {
        box->SetValue(prozent);
        if (view->IsBuchstabeGeaendert()) {
            doc->SetModifiedFlag(TRUE);
        }
    }
}

void CAlphEditParaBar::OnVorbreite() {
    SetzeAbstand(kAlphIdVorbreite, true);
}

void CAlphEditParaBar::OnUpdateVorbreite(CCmdUI* pCmdUI) {
    UpdateAbstand(pCmdUI, true);
}

void CAlphEditParaBar::OnNachbreite() {
    SetzeAbstand(kAlphIdNachbreite, false);
}

void CAlphEditParaBar::OnUpdateNachbreite(CCmdUI* pCmdUI) {
    UpdateAbstand(pCmdUI, false);
}

void CAlphEditParaBar::OnGroesse() {
    CAlphEditView* view = GetActiveAlphEditView();
    CParaEditBox* box = GetEditBox(kAlphIdGroesse);
    if (view == nullptr || view->GetDocument() == nullptr || box == nullptr) {
        return;
    }
    CAlphEditDoc* doc = view->GetDocument();
    // A new size reloads the letter: its changes would be lost, so the
    // size is refused while there are any.
    if (view->IsBuchstabeGeaendert()) {
        box->SetValue(doc->GetSchriftgroesse() * 0.1);
        return;
    }
    if (doc->SetSchriftgroesse(int(std::lround(box->GetDouble() * 10.0)))) {
        view->LadeZeichenNeu();
    }
}

void CAlphEditParaBar::OnUpdateGroesse(CCmdUI* pCmdUI) {
    CAlphEditView* view = GetActiveAlphEditView();
    CParaEditBox* box = GetEditBox(kAlphIdGroesse);
    if (view == nullptr || view->GetDocument() == nullptr || box == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    if (HatFokus(box)) {
        return;
    }
    // While the letter has changes the size cannot be changed; the box
    // still shows it.
    pCmdUI->Enable(view->IsBuchstabeGeaendert() ? FALSE : TRUE);
    const int groesse = view->GetDocument()->GetSchriftgroesse();
    if (AlphBoxLeer(box) || std::fabs(groesse - box->GetDouble() * 10.0) > kAlphWertToleranz) {
        box->SetValue(groesse * 0.1);
    }
}

void CAlphEditParaBar::OnWortabstand() {
    CAlphEditView* view = GetActiveAlphEditView();
    CParaEditBox* box = GetEditBox(kAlphIdWortabstand);
    if (view == nullptr || view->GetDocument() == nullptr || box == nullptr) {
        return;
    }
    view->GetDocument()->SetWortabstand(float(box->GetDouble() * 0.01));
}

void CAlphEditParaBar::OnUpdateWortabstand(CCmdUI* pCmdUI) {
    CAlphEditView* view = GetActiveAlphEditView();
    CParaEditBox* box = GetEditBox(kAlphIdWortabstand);
    if (view == nullptr || view->GetDocument() == nullptr || box == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
    if (HatFokus(box)) {
        return;
    }
    const double faktor = view->GetDocument()->GetWortabstand();
    if (AlphBoxLeer(box) || std::fabs(faktor - box->GetDouble() * 0.01) > kAlphWertToleranz) {
        box->SetValue(faktor * 100.0);
    }
}
