// The open command: the file dialog for a design file, which then opens
// through the document templates in a design window; and the same chooser
// asking for the name a design is saved under.

#include "app/QuilletApp.h"

#include "platform/ui/dialogs/FileDialog.h"

#include <string>

namespace {

constexpr const char* kMusterFilter = "Muster (*.NC)|*.NC|Schablonen (*.NCS)|*.NCS|Alle Dateien (*.*)|*.*||";

}  // namespace

void CQuilletApp::OnDateiOeffnen() {
    OeffneMusterDialog(CString());
}

void CQuilletApp::OeffneMusterDialog(const CString& startOrdner) {
    CFileDialog dialog(TRUE, "NC", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kMusterFilter,
                       m_pMainWnd);
    const std::string start(startOrdner);
    if (!start.empty()) {
        dialog.m_ofn.lpstrInitialDir = start.c_str();
    }
    if (dialog.DoModal() != IDOK) {
        return;
    }
    OpenDocumentFile(dialog.GetPathName());
}

BOOL CQuilletApp::DoPromptFileName(CString& fileName, UINT, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate*) {
    // The chooser starts in the design's folder with its name and kind (a
    // template design keeps its extension); replacing another file is asked
    // first.
    CString endung = fileName.Right(4);
    endung.MakeUpper();
    const bool schablone = endung == ".NCS";
    // A new design's title ("0.00") is no file name of its own: it is
    // proposed with the design extension, not as a file "0.00".
    const CString vorschlag =
        schablone || endung.Right(3) == ".NC" || fileName.IsEmpty() ? fileName : fileName + ".NC";
    CFileDialog dialog(bOpenFileDialog, schablone ? "NCS" : "NC", vorschlag,
                       lFlags | OFN_HIDEREADONLY | (bOpenFileDialog ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT),
                       kMusterFilter, m_pMainWnd);
    dialog.m_ofn.nFilterIndex = schablone ? 2 : 1;
    if (dialog.DoModal() != IDOK) {
        return FALSE;
    }
    fileName = dialog.GetPathName();
    return TRUE;
}
