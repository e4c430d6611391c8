// The main frame's settings commands and the quick-start bar.

#include "app/main/MainFrame.h"
#include "app/main/QuilletApp.h"
#include "dialogs/einstellungen/EinfacheEinstellungen.h"
#include "document/ansicht/basis/VuqView.h"
#include "dialogs/einstellungen/TastaturDlg.h"
#include "dialogs/einstellungen/UndoSchritteDlg.h"
#include "dialogs/schnellstart/SchnellstartDlg.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/docview/DocTemplate.h"
#include "platform/ui/docview/Document.h"
#include "views/kalibrierung/MonitorSkalierungDlg.h"
#include "views/tools/BSModus.h"

// Turns the quick-start dialog's closing button into a menu command. The answer 0 means that no
// command stands for the button, which is so for the machine, print and backup buttons as well as
// for a cancelled dialog.
UINT SchnellstartBefehl(INT_PTR knopf) {
    switch (knopf) {
        case IDC_SS_OEFFNEN:
            return ID_FILE_OPEN;
        case IDC_SS_NEU:
            return ID_FILE_NEW;
        case IDC_SS_LETZTES:
            return ID_LETZTES_MUSTER;
        case IDC_SS_SCHABLONE:
            return ID_NEUE_SCHABLONE;
        case IDC_SS_EXIT:
            return ID_APP_EXIT;
        default:
            return 0;
    }
}

// A button with a command is sent to the frame itself, so it runs through the same message map as
// the menu item, and SendMessage returns once it has been handled. With 0 the three program
// buttons are tried next; a cancelled dialog matches none of them and nothing happens.
void CMainFrame::OnSchnellstart() {
    CSchnellstartDlg dlg(this);
    const INT_PTR knopf = dlg.DoModal();
    if (const UINT befehl = SchnellstartBefehl(knopf); befehl != 0) {
        SendMessage(WM_COMMAND, befehl, 0);
        return;
    }
    CQuilletApp* app = GetQuilletApp();
    if (app == nullptr) {
        return;
    }
    if (knopf == IDC_SS_MASCHINE) {
        app->StarteMaschine();
    } else if (knopf == IDC_SS_DRUCK) {
        app->StarteDruckUndStatistik();
    } else if (knopf == IDC_SS_BACKUP) {
        app->StarteBackup();
    }
}

// The mouse tools keep the arrow-key steps: they read them anew.
void CMainFrame::OnTastatur() {
    CTastaturDlg dlg(this);
    if (dlg.DoModal() == IDOK) {
        BSModus::ResetKeySettings();
    }
}

// A changed calibration or maximum zoom rescales every view; a view zoomed
// beyond a lowered maximum comes down to it first.
void CMainFrame::OnMonitorSkalierung() {
    CQuilletApp* app = GetQuilletApp();
    // The dialog stands first in the condition, so it is shown even without an application object;
    // that object is needed just for the walk over the documents.
    if (!BearbeiteKalibrierung(this) || app == nullptr) {
        return;
    }
    for (POSITION t = app->GetFirstDocTemplatePosition(); t != nullptr;) {
        CDocTemplate* vorlage = app->GetNextDocTemplate(t);
        for (POSITION d = vorlage->GetFirstDocPosition(); d != nullptr;) {
            CDocument* doc = vorlage->GetNextDoc(d);
            for (POSITION v = doc->GetFirstViewPosition(); v != nullptr;) {
                // GetNextView moves v on even when the cast fails, so views of other classes are
                // passed over and the loop still ends.
                if (auto* view = dynamic_cast<CVuqView*>(doc->GetNextView(v))) {
                    view->LimitZoom();
                }
            }
        }
    }
    // Comes after the loops, so that the refresh already finds the limited zooms.
    app->RefreshAllDocuments(nullptr);
}

void CMainFrame::OnUndoSchritte() {
    CUndoSchritteDlg dlg(this);
    dlg.DoModal();
}

void CMainFrame::OnImportdialogAnzeigen() {
    // The frame keeps no copy of the setting: the menu's check mark below asks the same function,
    // so the two cannot drift apart.
    SetOpenImportDialogShown(IsOpenImportDialogShown() ? FALSE : TRUE);
}

void CMainFrame::OnUpdateImportdialogAnzeigen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(IsOpenImportDialogShown() ? 1 : 0);
}

void CMainFrame::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
}

void CMainFrame::OnUpdateLeererStatus(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText("");
}
