// The open command: the file dialog for a design file, which then opens
// through the document templates in a design window.

#include "app/main/QuilletApp.h"

#include "platform/ui/dialogs/FileDialog.h"

namespace {

constexpr const char* kMusterFilter = "Muster (*.NC)|*.NC|Schablonen (*.NCS)|*.NCS|Alle Dateien (*.*)|*.*||";

}  // namespace

void CQuilletApp::OnDateiOeffnen() {
    CFileDialog dialog(TRUE, "NC", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kMusterFilter,
                       m_pMainWnd);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    OpenDocumentFile(dialog.GetPathName());
}
