// The libraries the program manages outside any design: a frame of the
// frame library opens as the drawing line of a new design, ready to be
// edited; the alphabet manager shows the stitch alphabets.

#include "app/QuilletApp.h"

#include "common/ProgramFolders.h"
#include "document/EditDoc.h"
#include "lettering/dialoge/AlphabeteVerwaltungDlg.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/docview/View.h"
#include "templates/rahmen/RahmenDlg.h"
#include "views/edit/EditView.h"

namespace {

// Drawing-line editing.
constexpr int kCmdZeichenlinien = 32989;

}  // namespace

void CQuilletApp::OnRahmenBearbeiten() {
    CRahmenDlg dlg(nullptr, m_pMainWnd);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    const BOOL maximiert = IsKindMaximiert();
    auto* doc = dynamic_cast<CEdit_Doc*>(CreateNewDocument(kNeuesMuster));
    if (doc == nullptr) {
        return;
    }
    doc->LadeRahmen(JoinPfad(GetPfad(kPfadRahmen), dlg.Einstellungen().lib), dlg.GetChosenName());
    ZeigeNeuesMuster(doc, maximiert);
    POSITION pos = doc->GetFirstViewPosition();
    if (auto* view = dynamic_cast<CEdit_View*>(pos != nullptr ? doc->GetNextView(pos) : nullptr)) {
        view->SetHilfslinienAnzeigen(TRUE);
        view->SetToolCmd(kCmdZeichenlinien);
        view->CenterDesign();
    }
    if (m_pMainWnd != nullptr) {
        ::DrawMenuBar(m_pMainWnd->m_hWnd);
    }
}

void CQuilletApp::OnAlphabeteVerwaltung() {
    CAlphabeteVerwaltungDlg dlg(m_pMainWnd);
    dlg.DoModal();
}
