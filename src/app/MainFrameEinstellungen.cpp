// The main frame's settings commands and the quick-start bar.

#include "app/MainFrame.h"
#include "app/QuilletApp.h"
#include "dialogs/einstellungen/EinfacheEinstellungen.h"
#include "dialogs/einstellungen/TastaturDlg.h"
#include "dialogs/einstellungen/UndoSchritteDlg.h"
#include "dialogs/schnellstart/SchnellstartDlg.h"
#include "platform/ui/app/CmdUI.h"
#include "views/kalibrierung/MonitorSkalierungDlg.h"
#include "views/tools/BSModus.h"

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
        // "Muster Sticken": the open design to the machine.
        case IDC_SS_MASCHINE:
            return ID_STICKEN;
        default:
            return 0;
    }
}

void CMainFrame::OnSchnellstart() {
    CSchnellstartDlg dlg(this);
    const INT_PTR knopf = dlg.DoModal();
    if (knopf == IDC_SS_OEFFNEN) {
        if (CQuilletApp* app = GetQuilletApp()) {
            app->OeffneAusSchnellstart();
            return;
        }
    }
    if (const UINT befehl = SchnellstartBefehl(knopf); befehl != 0) {
        SendMessage(WM_COMMAND, befehl, 0);
        return;
    }
    CQuilletApp* app = GetQuilletApp();
    if (app == nullptr) {
        return;
    }
    if (knopf == IDC_SS_DRUCK) {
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

// A changed calibration or maximum zoom rescales every view.
void CMainFrame::OnMonitorSkalierung() {
    if (BearbeiteKalibrierung(this)) {
        if (CQuilletApp* app = GetQuilletApp()) {
            app->RefreshAllDocuments(nullptr);
        }
    }
}

void CMainFrame::OnUndoSchritte() {
    CUndoSchritteDlg dlg(this);
    dlg.DoModal();
}

void CMainFrame::OnImportdialogAnzeigen() {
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
