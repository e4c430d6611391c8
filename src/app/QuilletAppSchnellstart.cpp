// The quick-start bar's buttons that act on a design: without an open
// design the user chooses one first. Its open button shows the example
// designs the first time, before any design was opened.

#include "app/MainFrame.h"
#include "app/QuilletApp.h"
#include "app/beispiele/BeispielMuster.h"
#include "common/ProgramFolders.h"
#include "document/EditDoc.h"
#include "views/ActiveView.h"

#include <string>

namespace {

constexpr UINT kSchnellstartSticken = 33024;

// The command sent to the main frame for the active design; the open
// dialog first when no design is active. Nothing when none opens.
void SchnellstartMitMuster(CWnd* hauptfenster, UINT befehl) {
    if (hauptfenster == nullptr) {
        return;
    }
    if (GetActiveEditView() == nullptr) {
        hauptfenster->SendMessage(WM_COMMAND, ID_FILE_OPEN, 0);
    }
    if (GetActiveEditView() != nullptr) {
        hauptfenster->SendMessage(WM_COMMAND, befehl, 0);
    }
}

}  // namespace

void CQuilletApp::StarteMaschine() {
    SchnellstartMitMuster(m_pMainWnd, kSchnellstartSticken);
}

void CQuilletApp::StarteDruckUndStatistik() {
    SchnellstartMitMuster(m_pMainWnd, CEdit_Doc::kBefehlDrucken);
}

CString CQuilletApp::GetSchnellstartOrdner() const {
    // The recent-file list remembers where the user opened designs: with
    // an entry the chooser starts where it always does.
    const CString programm = GetPfad(kPfadProgramm);
    if (GetRecentFileCount() > 0 || programm.IsEmpty()) {
        return CString();
    }
    std::string ordner(programm);
    if (ordner.back() != '/' && ordner.back() != '\\') {
        ordner += '/';
    }
    return CString((ordner + kBeispielOrdner).c_str());
}

void CQuilletApp::OeffneAusSchnellstart() {
    OeffneMusterDialog(GetSchnellstartOrdner());
}
