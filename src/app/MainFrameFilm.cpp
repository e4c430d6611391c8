// The main frame's film strip: made on first use, attached to the active
// design editing view, shown by its setting, and the thin operations
// through which the views reach it.

#include "app/MainFrame.h"

#include <algorithm>
#include <vector>

#include "app/QuilletApp.h"
#include "bars/film/FilmBar.h"
#include "platform/ui/SystemMetrics.h"
#include "views/edit/EditView.h"

namespace {

constexpr const char* kFilmZustand = "Film";
// The bar styles the strip adds to its own.
constexpr DWORD kFilmBarStile = 0x35;

bool StartAbgebrochen() {
    const CQuilletApp* app = GetQuilletApp();
    return app != nullptr && app->IsStartAborted();
}

}  // namespace

void CMainFrame::FilmBarLoeschen::operator()(CFilmBar* bar) const {
    delete bar;
}

bool CMainFrame::ErzeugeFilmStrip() {
    std::unique_ptr<CFilmBar, FilmBarLoeschen> bar(new CFilmBar());
    if (!bar->CreateBar(this)) {
        return false;
    }
    bar->SetBarStyle(bar->GetBarStyle() | kFilmBarStile);
    DockControlBar(bar.get(), AFX_IDW_DOCKBAR_TOP);
    m_pFilmBar = std::move(bar);
    return true;
}

CControlBar* CMainFrame::GetFilmBarWindow() const {
    return m_pFilmBar.get();
}

bool CMainFrame::ShowFilmStrip(CView* view) {
    if (m_pFilmBar == nullptr && !ErzeugeFilmStrip()) {
        return false;
    }
    auto* edit = dynamic_cast<CEdit_View*>(view);
    if (edit != nullptr) {
        m_pFilmBar->LoadState(kFilmZustand);
        m_bFilmSichtbar = true;
        m_pFilmBar->SetView(edit);
    }
    // A bar floating off the screen comes back onto it.
    if (m_pFilmBar->IsFloating()) {
        if (CWnd* rahmen = m_pFilmBar->GetParent(); rahmen != nullptr && rahmen->GetParent() != nullptr) {
            CRect r;
            CWnd* schwebend = rahmen->GetParent();
            schwebend->GetWindowRect(&r);
            const int breite = GetSystemMetrics(SM_CXSCREEN);
            const int hoehe = GetSystemMetrics(SM_CYSCREEN);
            if (r.left >= breite || r.top >= hoehe || r.right <= 0 || r.bottom <= 0) {
                schwebend->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
        }
    }
    ShowControlBar(m_pFilmBar.get(), m_bFilmSichtbar ? TRUE : FALSE, FALSE);
    return true;
}

bool CMainFrame::HideFilmStrip() {
    if (!IsFilmStripVisible()) {
        return false;
    }
    m_bFilmSichtbar = false;
    if (!StartAbgebrochen()) {
        m_pFilmBar->SaveState(kFilmZustand);
    }
    ShowControlBar(m_pFilmBar.get(), FALSE, FALSE);
    return true;
}

bool CMainFrame::IsFilmStripVisible() const {
    return m_pFilmBar != nullptr && m_pFilmBar->GetSafeHwnd() != nullptr && m_pFilmBar->IsWindowVisible();
}

bool CMainFrame::ReleaseFilmStrip(CView* view, bool hide) {
    if (m_pFilmBar == nullptr) {
        return true;
    }
    if (m_pFilmBar->DetachView(dynamic_cast<CEdit_View*>(view)) && hide) {
        if (IsFilmStripVisible()) {
            if (!StartAbgebrochen()) {
                m_pFilmBar->SaveState(kFilmZustand);
            }
            ShowControlBar(m_pFilmBar.get(), FALSE, FALSE);
        }
    }
    return true;
}

void CMainFrame::InvalidateFilmStrip() {
    if (m_pFilmBar != nullptr) {
        m_pFilmBar->Invalidate();
    }
}

void CMainFrame::SelectFilmStripTab(int stickreihenfolge) {
    if (m_pFilmBar != nullptr) {
        m_pFilmBar->SelectTab(stickreihenfolge);
    }
}

int CMainFrame::IsFilmStripStickreihenfolge() const {
    if (m_pFilmBar == nullptr) {
        return -1;
    }
    return m_pFilmBar->IsStickreihenfolge() ? 1 : 0;
}

void CMainFrame::SetFilmStripAuswahl(const CDWordArray* ids) {
    if (m_pFilmBar != nullptr) {
        m_pFilmBar->SetGespeicherteAuswahl(ids);
    }
}

void CMainFrame::SelectFilmStripBlock(CBaustein* block) {
    if (m_pFilmBar != nullptr) {
        m_pFilmBar->SelectBlock(block);
    }
}

void CMainFrame::DrawFilmStripMarks(CDC* dc) {
    if (m_pFilmBar != nullptr && m_pFilmBar->GetView() != nullptr) {
        m_pFilmBar->DrawMarks(m_pFilmBar->GetView(), dc);
    }
}

void CMainFrame::UpdateFilmStrip() {
    if (m_pFilmBar != nullptr && m_pFilmBar->GetSafeHwnd() != nullptr) {
        m_pFilmBar->Refill(FALSE);
    }
}

void CMainFrame::SaveFilmStripState() {
    if (IsFilmStripVisible() && m_bFilmSichtbar && !StartAbgebrochen()) {
        m_pFilmBar->SaveState(kFilmZustand);
    }
}

void CMainFrame::RebuildFilmStrip() {
    if (m_pFilmBar == nullptr) {
        return;
    }
    CEdit_View* view = m_pFilmBar->GetView();
    // The bar before the strip in its row: the rebuilt strip takes the same
    // place instead of a row of its own.
    CDockBar* dock = m_pFilmBar->m_pDockBar;
    CControlBar* vorgaenger = nullptr;
    if (dock != nullptr) {
        const std::vector<CControlBar*> reihe = dock->GetRowOf(m_pFilmBar.get());
        const auto stelle = std::find(reihe.begin(), reihe.end(), m_pFilmBar.get());
        if (stelle != reihe.end() && stelle != reihe.begin()) {
            vorgaenger = *(stelle - 1);
        }
    }
    DestroyFilmStrip();
    if (!ErzeugeFilmStrip()) {
        return;
    }
    m_pFilmBar->LoadState(kFilmZustand);
    if (vorgaenger != nullptr && m_pFilmBar->m_pDockBar == dock && vorgaenger->m_pDockBar == dock) {
        dock->JoinRow(m_pFilmBar.get(), vorgaenger);
    }
    if (view != nullptr) {
        m_pFilmBar->SetView(view);
    }
    ShowControlBar(m_pFilmBar.get(), m_bFilmSichtbar ? TRUE : FALSE, FALSE);
}

void CMainFrame::DestroyFilmStrip() {
    if (m_pFilmBar != nullptr) {
        if (m_pFilmBar->GetSafeHwnd() != nullptr) {
            m_pFilmBar->DestroyWindow();
        }
        m_pFilmBar.reset();
    }
}
