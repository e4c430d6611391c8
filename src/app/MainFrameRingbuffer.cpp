// The frame's share of the machine link: Einstellungen > "KESTO
// Ringbuffer/Maschinenpfad Einstellung" opens the settings, the
// ring-buffer window lives while "Sticken >> Ringbuffer / Maschinenpfad" is
// on, and the commands that send the open design to the machine.
#include "app/MainFrame.h"

#include "dialogs/ringbuffer/PoolSelectDlg.h"
#include "dialogs/ringbuffer/RingbufferWnd.h"
#include "document/EditDoc.h"
#include "document/maschine/RingbufferPfad.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"

void CMainFrame::OnRingbufferEinstellung() {
    CPoolSelectDlg einstellen(this, false);
    if (einstellen.DoModal() != IDOK) {
        return;
    }
    if (m_pRingbufferWnd != nullptr && einstellen.IsChanged()) {
        m_pRingbufferWnd->Refresh();
    }
    UpdateRingbufferFenster();
}

LRESULT CMainFrame::OnRingbufferGeaendert(WPARAM, LPARAM) {
    UpdateRingbufferFenster();
    return 0;
}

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
    m_pRingbufferWnd = fenster;
}

void CMainFrame::SchliesseRingbufferFenster() {
    if (m_pRingbufferWnd == nullptr) {
        return;
    }
    CRingbufferWnd* fenster = m_pRingbufferWnd;
    m_pRingbufferWnd = nullptr;
    if (fenster->m_hWnd != nullptr) {
        if (fenster->IsWindowVisible()) {
            fenster->SavePosition();
        }
        fenster->ShowWindow(SW_HIDE);
        fenster->DestroyWindow();
    }
    delete fenster;
}

CEdit_Doc* CMainFrame::GetSendbaresMuster() {
    CMDIChildWnd* child = MDIGetActive();
    if (child == nullptr) {
        return nullptr;
    }
    auto* doc = dynamic_cast<CEdit_Doc*>(child->GetActiveDocument());
    if (doc == nullptr || !doc->IsMusterDokument() ||
        doc->IsLeer(CEdit_Doc::kLeerOhneHilfslinien | CEdit_Doc::kLeerOhneZeichenlinien)) {
        return nullptr;
    }
    return doc;
}

void CMainFrame::SendeAnMaschine() {
    CEdit_Doc* doc = GetSendbaresMuster();
    if (doc == nullptr) {
        return;
    }
    int status = 0;
    if (doc->SpeichereInRingpuffer(status)) {
        return;
    }
    const CString text = doc->GetSpeicherStatusText(status, CRingbufferPfad(0, true).m_strFolder);
    if (!text.IsEmpty()) {
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    }
}

// "Im KESTO-Memory speichern", "In Kesto Ringbuffer/Maschinenpfad speichern"
// and "Sticken (F10)": straight into the current target.
void CMainFrame::OnRingbufferSpeichern() {
    SendeAnMaschine();
}

// "Sticken" goes straight to the ring buffer or machine path when the link
// is switched on; otherwise, or when the selection is always to be shown,
// the user picks the machine first.
void CMainFrame::OnSticken() {
    if (GetSendbaresMuster() == nullptr) {
        return;
    }
    const bool aktiv = GetProfileInt(kPelmarkSektion, kRbAktiv, 0) == 1;
    const bool auswahl = GetProfileInt(kPelmarkSektion, kRbAuswahlAnzeigen, 1) == 1;
    if (!aktiv || auswahl) {
        CPoolSelectDlg waehlen(this, true);
        if (waehlen.DoModal() != IDOK) {
            return;
        }
    }
    SendeAnMaschine();
}

void CMainFrame::OnUpdateAnMaschine(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetSendbaresMuster() != nullptr);
}
