// The frame's share of the automation: the design-computation service
// registered after the start when a service name is set, and the job
// request mode's socket; both end with the window.

#include "app/main/MainFrame.h"

#include "app/handshake/QemHandshake.h"
#include "app/main/QuilletApp.h"

void CMainFrame::StarteAutomation() {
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
