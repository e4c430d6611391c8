// The frame's share of the automation: the design-computation service
// registered after the start when a service name is set, and the job
// request mode's socket; both end with the window.

#include "app/MainFrame.h"

#include "app/QuilletApp.h"
#include "shell/handshake/QemHandshake.h"
#include "views/basis/VuqView.h"

namespace {

// The design view's PNG export where the view offers it; a build without
// it reports exporting as not supported (ERROR_NOT_SUPPORTED).
template <class View>
int AutomationExportiereBild(View& view, const char* path, int dpi, BOOL wholeField) {
    if constexpr (requires { view.ExportPicture(path, dpi, wholeField); }) {
        return view.ExportPicture(path, dpi, wholeField);
    } else {
        return 50;
    }
}

}  // namespace

void CMainFrame::StarteAutomation() {
    CQuilletDDEServer::SetBildExport(&AutomationExportiereBild<CVuqView>);
    DDESetzeOrdner(QemSocketFolder());
    const CString dienst = GetQuilletApp() != nullptr
                               ? GetQuilletApp()->GetProfileString("Pelmark", "DDEDienst", "")
                               : CString();
    if (!dienst.IsEmpty()) {
        m_ddeServer.Create(dienst);
    }
    if (m_bAuftragsModus) {
        m_auftragsServer.Oeffne(this, GetRequestMessage());
    }
}

void CMainFrame::BeendeAutomation() {
    m_auftragsServer.Schliesse();
    m_ddeServer.ShutdownServer();
}
