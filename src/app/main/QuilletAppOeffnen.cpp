// The open command: the file dialog for a design file, which then opens
// through the document templates in a design window.

#include "app/main/QuilletApp.h"

#include "platform/ui/dialogs/FileDialog.h"

namespace {

constexpr UINT kCmdOeffnen = 32769;
constexpr const char* kMusterFilter = "Muster (*.NC)|*.NC|Schablonen (*.NCS)|*.NCS|Alle Dateien (*.*)|*.*||";

}  // namespace

BEGIN_MESSAGE_MAP(CQuilletApp, CBasisApp)
    ON_COMMAND(kCmdOeffnen, &CQuilletApp::OnDateiOeffnen)
END_MESSAGE_MAP()

void CQuilletApp::OnDateiOeffnen() {
    CFileDialog dialog(TRUE, "NC", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kMusterFilter,
                       m_pMainWnd);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    OpenDocumentFile(dialog.GetPathName());
}
