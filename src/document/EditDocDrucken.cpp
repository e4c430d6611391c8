// "&Drucken": the design printed on the printer the print dialog chose, or
// into a PDF file where the machine has no printer.

#include <string>

#include "common/ProgramFolders.h"
#include "document/AnsichtZugang.h"
#include "document/DokumentTexte.h"
#include "document/EditDoc.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/dialogs/PrintDialog.h"

#include <QPrinter>

namespace {

// The PDF offered without a printer: beside the design file, else in the
// program folder under the design's title.
CString DruckPdfPfad(const CEdit_Doc& doc) {
    std::string pfad = doc.GetPathName().str();
    if (pfad.empty()) {
        pfad = GetPfad(kPfadProgramm).str();
        if (!pfad.empty() && pfad.back() != '\\' && pfad.back() != '/') {
            pfad += '\\';
        }
        pfad += doc.GetTitle().str();
    }
    const size_t trenner = pfad.find_last_of("\\/");
    const size_t punkt = pfad.find_last_of('.');
    if (punkt != std::string::npos && (trenner == std::string::npos || punkt > trenner + 1)) {
        pfad.erase(punkt);
    }
    return CString((pfad + ".pdf").c_str());
}

}  // namespace


void CEdit_Doc::OnDrucken() {
    CVuqView* view = GetVuqView();
    const AnsichtZugang& zugang = GetAnsichtZugang();
    if (view == nullptr || IsLeer(0) || zugang.druckeSeite == nullptr) {
        return;
    }
    CPrintDialog dialog(zugang.alsFenster != nullptr ? zugang.alsFenster(*view) : nullptr);
    dialog.SetOutputFileName(DruckPdfPfad(*this));
    if (dialog.DoModal() != IDOK) {
        return;
    }
    CWaitCursor warten;
    if (!zugang.druckeSeite(*view, dialog.GetPrinter())) {
        AfxMessageBox(DokumentText(IDS_DRUCKEN_NICHT_MOEGLICH), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CEdit_Doc::OnUpdateDrucken(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetVuqView() != nullptr && GetAnsichtZugang().druckeSeite != nullptr &&
                   !IsLeer(0));
}
