// The main frame's share of the stitch list: the setting that says whether
// it shows, command 32933 and the operations through which the design
// views reach it. The bar itself belongs to its own subsystem; until it
// exists there is nothing to make, show, hide or fill, and the setting
// alone is kept (and stored when the frame closes).

#include "app/main/MainFrame.h"

#include "app/helpers/ActiveView.h"
#include "app/main/QuilletApp.h"
#include "document/ansicht/edit/EditView.h"
#include "platform/ui/app/CmdUI.h"

namespace {

// The stitch list belongs to the stitch and coordinate modes of the design
// editing view.
bool AktiveAnsichtZeigtStiche() {
    const CEdit_View* view = GetActiveEditView();
    return view != nullptr && (view->IsStichModus(false) || view->IsKoordinatenModus(false));
}

}  // namespace

bool CMainFrame::ShowStichanzeige(bool) {
    return false;
}

bool CMainFrame::HideStichanzeige() {
    return false;
}

void CMainFrame::ShowStichanzeigeBySetting(bool show) {
    if (show && m_bStichanzeigeSichtbar) {
        ShowStichanzeige(true);
    } else {
        HideStichanzeige();
    }
}

void CMainFrame::UpdateStichanzeige(CView* view, bool show) {
    const CQuilletApp* app = GetQuilletApp();
    if ((app != nullptr && app->IsStartAborted()) || IsIconic()) {
        return;
    }
    if (view == nullptr || !show) {
        HideStichanzeige();
        return;
    }
    if (m_bStichanzeigeSichtbar) {
        ShowStichanzeige(true);
    }
}

void CMainFrame::ClearStichanzeigeSichtbar() {
    if (AktiveAnsichtZeigtStiche()) {
        m_bStichanzeigeSichtbar = false;
    }
}

void CMainFrame::OnStichanzeige() {
    if (!AktiveAnsichtZeigtStiche()) {
        HideStichanzeige();
        return;
    }
    m_bStichanzeigeSichtbar = !m_bStichanzeigeSichtbar;
    ShowStichanzeigeBySetting(true);
}

void CMainFrame::OnUpdateStichanzeige(CCmdUI* pCmdUI) {
    if (AktiveAnsichtZeigtStiche()) {
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(m_bStichanzeigeSichtbar ? 1 : 0);
        return;
    }
    pCmdUI->Enable(FALSE);
    pCmdUI->SetCheck(0);
    HideStichanzeige();
}
