// The main frame's share of the stitch list: the bar "Stichanzeige" made
// hidden with the frame (its saved size and place loaded), shown, hidden
// and refilled for the active design view, the setting that says whether
// it is wanted, command 32933, and its state saved at closing.

#include "app/MainFrame.h"

#include "app/QuilletApp.h"
#include "bars/film/StichanzeigeBar.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/app/CmdUI.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"

namespace {

// The stitch list belongs to the stitch and coordinate modes of the design
// editing view.
bool AktiveAnsichtZeigtStiche() {
    const CEdit_View* view = GetActiveEditView();
    return view != nullptr && (view->IsStichModus(false) || view->IsKoordinatenModus(false));
}

bool StichanzeigeStartAbgebrochen() {
    const CQuilletApp* app = GetQuilletApp();
    return app != nullptr && app->IsStartAborted();
}

// The bar tells the frame when the user closes or shows it.
void StichanzeigeGeschlossen() {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->ClearStichanzeigeSichtbar();
    }
}

void StichanzeigeGezeigt() {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->SetStichanzeigeSichtbar();
    }
}

// A floating bar whose frame lies wholly off the screen comes back to its
// top-left corner.
void HoleStichanzeigeAufDenSchirm(CStichanzeigeBar* bar) {
    CWnd* rahmen = bar->IsFloating() && bar->GetParent() != nullptr ? bar->GetParent()->GetParent() : nullptr;
    if (rahmen == nullptr) {
        return;
    }
    CRect r;
    rahmen->GetWindowRect(&r);
    const CRect schirm(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    CRect schnitt;
    if (!schnitt.IntersectRect(&r, &schirm)) {
        rahmen->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace

void CMainFrame::StichanzeigeLoeschen::operator()(CStichanzeigeBar* bar) const {
    delete bar;
}

bool CMainFrame::ErzeugeStichanzeige() {
    std::unique_ptr<CStichanzeigeBar, StichanzeigeLoeschen> bar(new CStichanzeigeBar());
    if (!bar->Create(this)) {
        return false;
    }
    CStichanzeigeBar::Melder melder;
    melder.geschlossen = &StichanzeigeGeschlossen;
    melder.gezeigt = &StichanzeigeGezeigt;
    CStichanzeigeBar::SetMelder(melder);
    // Made hidden: showing it is the setting's and the mode's business.
    const bool gewollt = m_bStichanzeigeSichtbar;
    ShowControlBar(bar.get(), FALSE, FALSE);
    m_bStichanzeigeSichtbar = gewollt;
    DockControlBar(bar.get(), AFX_IDW_DOCKBAR_RIGHT);
    bar->LoadBarState();
    ShowControlBar(bar.get(), FALSE, FALSE);
    m_bStichanzeigeSichtbar = gewollt;
    m_pStichanzeige = std::move(bar);
    return true;
}

bool CMainFrame::IsStichanzeigeVisible() const {
    return m_pStichanzeige != nullptr && m_pStichanzeige->GetSafeHwnd() != nullptr &&
           m_pStichanzeige->IsWindowVisible();
}

bool CMainFrame::ShowStichanzeige(bool show) {
    if (m_pStichanzeige == nullptr && !ErzeugeStichanzeige()) {
        return false;
    }
    m_pStichanzeige->LoadBarState();
    if (!show) {
        return true;
    }
    HoleStichanzeigeAufDenSchirm(m_pStichanzeige.get());
    if (!IsStichanzeigeVisible()) {
        ShowControlBar(m_pStichanzeige.get(), TRUE, FALSE);
    }
    if (CEdit_View* view = GetActiveEditView()) {
        m_pStichanzeige->FillList(view->GetEingabeKontext());
    }
    return true;
}

bool CMainFrame::HideStichanzeige() {
    if (!IsStichanzeigeVisible()) {
        return false;
    }
    if (!StichanzeigeStartAbgebrochen()) {
        m_pStichanzeige->SaveBarState();
    }
    // Hiding it here is the program's doing, not the user's: the wish stays.
    const bool gewollt = m_bStichanzeigeSichtbar;
    ShowControlBar(m_pStichanzeige.get(), FALSE, FALSE);
    m_bStichanzeigeSichtbar = gewollt;
    return true;
}

void CMainFrame::SaveStichanzeigeState() {
    if (IsStichanzeigeVisible() && m_bStichanzeigeSichtbar && !StichanzeigeStartAbgebrochen()) {
        m_pStichanzeige->SaveBarState();
    }
}

void CMainFrame::RebuildStichanzeige() {
    if (m_pStichanzeige == nullptr) {
        return;
    }
    const bool sichtbar = IsStichanzeigeVisible();
    if (sichtbar) {
        m_pStichanzeige->SaveBarState();
    }
    if (m_pStichanzeige->GetSafeHwnd() != nullptr) {
        m_pStichanzeige->DestroyWindow();
    }
    m_pStichanzeige.reset();
    if (ErzeugeStichanzeige() && sichtbar) {
        ShowStichanzeige(true);
    }
}

void CMainFrame::ShowStichanzeigeBySetting(bool show) {
    if (show && m_bStichanzeigeSichtbar) {
        ShowStichanzeige(true);
    } else {
        HideStichanzeige();
    }
}

void CMainFrame::UpdateStichanzeige(CView* view, bool show) {
    if (StichanzeigeStartAbgebrochen() || IsIconic()) {
        return;
    }
    if (view == nullptr || !show) {
        HideStichanzeige();
        return;
    }
    if (m_bStichanzeigeSichtbar) {
        ShowStichanzeige(true);
    }
    auto* edit = dynamic_cast<CEdit_View*>(view);
    if (IsStichanzeigeVisible() && edit != nullptr) {
        m_pStichanzeige->FillList(edit->GetEingabeKontext());
    }
}

void CMainFrame::ClearStichanzeigeSichtbar() {
    if (AktiveAnsichtZeigtStiche()) {
        m_bStichanzeigeSichtbar = false;
    }
}

void CMainFrame::OnStichanzeige() {
    if (!AktiveAnsichtZeigtStiche()) {
        HideStichanzeige();
        return;
    }
    m_bStichanzeigeSichtbar = !m_bStichanzeigeSichtbar;
    ShowStichanzeigeBySetting(true);
}

void CMainFrame::OnUpdateStichanzeige(CCmdUI* pCmdUI) {
    if (AktiveAnsichtZeigtStiche()) {
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(m_bStichanzeigeSichtbar ? 1 : 0);
        return;
    }
    pCmdUI->Enable(FALSE);
    pCmdUI->SetCheck(0);
    HideStichanzeige();
}
