// The frame's share of the machine link: Einstellungen > "KESTO
// Ringbuffer/Maschinenpfad Einstellung" opens the settings, and the
// ring-buffer window lives while "Sticken >> Ringbuffer / Maschinenpfad" is on.
#include "app/main/MainFrame.h"

#include "app/maschine/RingbufferPfad.h"
#include "dialogs/ringbuffer/PoolSelectDlg.h"
#include "dialogs/ringbuffer/RingbufferWnd.h"
#include "platform/core/Profile.h"

void CMainFrame::OnRingbufferEinstellung() {
    CPoolSelectDlg einstellen(this, false);
    if (einstellen.DoModal() != IDOK) {
        return;
    }
    // An open window rereads the changed settings before the update below, which may close it. A
    // window that the update creates is not refreshed here.
    if (m_pRingbufferWnd != nullptr && einstellen.IsChanged()) {
        m_pRingbufferWnd->Refresh();
    }
    UpdateRingbufferFenster();
}

LRESULT CMainFrame::OnRingbufferGeaendert(WPARAM, LPARAM) {
    UpdateRingbufferFenster();
    return 0;
}

// Brings the window in line with the stored switch and can be called repeatedly: an open window
// stays as it is. Just the value 1 counts as on; a missing entry reads as 0 and closes the window.
void CMainFrame::UpdateRingbufferFenster() {
    const bool aktiv = GetProfileInt(kPelmarkSektion, kRbAktiv, 0) == 1;
    if (!aktiv) {
        SchliesseRingbufferFenster();
        return;
    }
    if (m_pRingbufferWnd != nullptr || m_hWnd == nullptr) {
        return;
    }
    auto* fenster = new CRingbufferWnd;
    if (!fenster->Create(this)) {
        delete fenster;
        return;
    }
    fenster->ShowWindow(SW_SHOWNOACTIVATE);
    // Set after Create has succeeded, so a failed attempt leaves the member null and the next call
    // tries again.
    m_pRingbufferWnd = fenster;
}

void CMainFrame::SchliesseRingbufferFenster() {
    if (m_pRingbufferWnd == nullptr) {
        return;
    }
    CRingbufferWnd* fenster = m_pRingbufferWnd;
    // Cleared before the window goes, so a call arriving during DestroyWindow finds null and does
    // not destroy or delete it twice.
    m_pRingbufferWnd = nullptr;
    if (fenster->m_hWnd != nullptr) {
        // The position has to be saved before SW_HIDE, since a hidden window is skipped here.
        if (fenster->IsWindowVisible()) {
            fenster->SavePosition();
        }
        fenster->ShowWindow(SW_HIDE);
        fenster->DestroyWindow();
    }
    delete fenster;
}
