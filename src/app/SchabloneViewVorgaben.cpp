// The template view's links to the program: the parameter bar of its tool
// and the undo step names in the main frame, the descriptor the
// new-template command leaves for it, its template wizard and character
// table, and its realistic rendering with the settings dialog.

#include "app/MainFrame.h"
#include "app/QuilletApp.h"
#include "dialogs/verimo/VerimoEinstellungDlg.h"
#include "document/schablone/SchablonenPara.h"
#include "templates/wizard/SchabloneViewDialoge.h"
#include "views/schablone/SchabloneView.h"
#include "views/verimo/VerimoBild.h"

namespace {

void ZeigeParaBar(int toolCmd) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->SwitchParaBar(toolCmd, 0, -1, -1);
    }
}


std::unique_ptr<CSchablonenPara> WartendeSchablone() {
    CQuilletApp* app = GetQuilletApp();
    return app != nullptr ? app->TakePendingSchablone() : nullptr;
}

// Dialog 249 as a child of the view, shown.
CWnd* VerimoDialog(CWnd* view) {
    auto* dlg = new CVerimoEinstellungDlg;
    if (!dlg->Create(view)) {
        delete dlg;
        return nullptr;
    }
    dlg->ShowWindow(SW_SHOW);
    return dlg;
}

class CSchabloneViewVorgaben {
public:
    CSchabloneViewVorgaben() {
        CSchabloneView::SetParaBarMelder(&ZeigeParaBar);
        CSchabloneView::SetSchablonenQuelle(&WartendeSchablone);
        CSchabloneView::SetUndoTextMelder(&CMainFrame::MeldeUndoText);
        InstallSchabloneViewDialoge();
        CSchabloneView::VerimoAnbindung verimo;
        verimo.dialog = &VerimoDialog;
        verimo.bild = &ErzeugeVerimoBild;
        CSchabloneView::SetVerimoAnbindung(verimo);
    }
    ~CSchabloneViewVorgaben() {
        CSchabloneView::SetVerimoAnbindung(CSchabloneView::VerimoAnbindung());
        CSchabloneView::SetSchablonenDialoge(CSchabloneView::SchablonenDialoge());
        CSchabloneView::SetUndoTextMelder(nullptr);
        CSchabloneView::SetSchablonenQuelle(nullptr);
        CSchabloneView::SetParaBarMelder(nullptr);
    }
};

CSchabloneViewVorgaben g_SchabloneViewVorgaben;

}  // namespace
