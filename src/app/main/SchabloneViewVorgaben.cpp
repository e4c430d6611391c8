// The template view's links to the program: the parameter bar of its tool
// and the undo step names in the main frame, the descriptor the
// new-template command leaves for it, and its template wizard and
// character table.

#include "app/main/MainFrame.h"
#include "app/main/QuilletApp.h"
#include "document/ansicht/SchabloneView.h"
#include "document/schablone/SchablonenPara.h"
#include "templates/wizard/SchabloneViewDialoge.h"

namespace {

void ZeigeParaBar(int toolCmd) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->SwitchParaBar(toolCmd, 0, -1, -1);
    }
}

void MeldeUndoText(BOOL redo, const CString& name) {
    if (CMainFrame* frame = GetMainFrame()) {
        if (redo) {
            frame->SetRedoText(name);
        } else {
            frame->SetUndoText(name);
        }
    }
}

std::unique_ptr<CSchablonenPara> WartendeSchablone() {
    CQuilletApp* app = GetQuilletApp();
    return app != nullptr ? app->TakePendingSchablone() : nullptr;
}

class CSchabloneViewVorgaben {
public:
    CSchabloneViewVorgaben() {
        CSchabloneView::SetParaBarMelder(&ZeigeParaBar);
        CSchabloneView::SetSchablonenQuelle(&WartendeSchablone);
        CSchabloneView::SetUndoTextMelder(&MeldeUndoText);
        InstallSchabloneViewDialoge();
    }
    ~CSchabloneViewVorgaben() {
        CSchabloneView::SetSchablonenDialoge(CSchabloneView::SchablonenDialoge());
        CSchabloneView::SetUndoTextMelder(nullptr);
        CSchabloneView::SetSchablonenQuelle(nullptr);
        CSchabloneView::SetParaBarMelder(nullptr);
    }
};

CSchabloneViewVorgaben g_SchabloneViewVorgaben;

}  // namespace
