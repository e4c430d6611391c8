// The main frame's search window: the modeless dialog 197 that the design
// views open with Ctrl+F and whose criteria they read and set through the
// frame.

#include "app/MainFrame.h"

#include "dialogs/suchen/SuchenDlg.h"

bool CMainFrame::ShowSuchen() {
    if (m_pSuchenDlg == nullptr) {
        m_pSuchenDlg = new CSuchenDlg;
        if (!m_pSuchenDlg->Create(this)) {
            delete m_pSuchenDlg;
            m_pSuchenDlg = nullptr;
            return false;
        }
    }
    m_pSuchenDlg->ShowWindow(SW_SHOW);
    return true;
}

bool CMainFrame::CloseSuchen() {
    if (m_pSuchenDlg == nullptr) {
        return true;
    }
    // A hidden frame (an aborted start, the end of the program) says nothing
    // about where the user wants the window.
    if (IsWindowVisible()) {
        m_pSuchenDlg->SavePosition();
    }
    m_pSuchenDlg->ShowWindow(SW_HIDE);
    m_pSuchenDlg->DestroyWindow();
    delete m_pSuchenDlg;
    m_pSuchenDlg = nullptr;
    return true;
}

int CMainFrame::ShowSuchenDlg(int nCmdShow) {
    if (m_pSuchenDlg != nullptr) {
        m_pSuchenDlg->ShowWindow(nCmdShow);
    }
    return 1;
}

bool CMainFrame::GetSuchenKriterien(SuchKriterien& kriterien) const {
    return m_pSuchenDlg != nullptr && m_pSuchenDlg->GetKriterien(kriterien);
}

void CMainFrame::SetSuchenKriterien(const SuchKriterien& kriterien) {
    if (m_pSuchenDlg != nullptr) {
        m_pSuchenDlg->SetKriterien(kriterien);
    }
}
