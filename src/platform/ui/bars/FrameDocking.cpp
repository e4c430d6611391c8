// The frame's side of the control bars: dock bars on its edges, docking,
// floating, showing, the layout of the bars around the view, and the
// status bar's message pane.

#include "platform/gdi/Resources.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/bars/ControlBar.h"
#include "platform/ui/bars/StatusBar.h"

namespace {

struct DockSide {
    DWORD align;
    UINT id;
};
// The order the sides are offered to a bar that may dock at several.
constexpr DockSide kDockSides[] = {
    {CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
    {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM},
    {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
    {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT},
};

CMiniDockFrameWnd* FloatingFrameOf(CControlBar* bar) {
    if (bar == nullptr || !bar->IsFloating()) {
        return nullptr;
    }
    return dynamic_cast<CMiniDockFrameWnd*>(bar->m_pDockBar->GetParent());
}

}  // namespace

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
    for (const DockSide& side : kDockSides) {
        if ((dwDockStyle & side.align) == 0 || GetDlgItem(int(side.id)) != nullptr) {
            continue;
        }
        auto* dockBar = new CDockBar;
        dockBar->m_bAutoDelete = TRUE;
        if (!dockBar->Create(this, side.align, side.id)) {
            delete dockBar;
        }
    }
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) {
    for (CControlBar* bar : m_listControlBars) {
        if (bar->m_hWnd != nullptr && UINT(bar->GetDlgCtrlID()) == nID) {
            return bar;
        }
    }
    return nullptr;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
    if (pBar == nullptr) {
        return;
    }
    CDockBar* dockBar = nullptr;
    for (const DockSide& side : kDockSides) {
        if ((nDockBarID == 0 && (pBar->m_dwDockStyle & side.align) == 0) ||
            (nDockBarID != 0 && nDockBarID != side.id)) {
            continue;
        }
        dockBar = dynamic_cast<CDockBar*>(GetDlgItem(int(side.id)));
        if (dockBar != nullptr) {
            break;
        }
    }
    DockControlBar(pBar, dockBar, lpRect);
}

void CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect) {
    if (pBar == nullptr || pDockBar == nullptr || pBar->m_hWnd == nullptr) {
        return;
    }
    CMiniDockFrameWnd* oldFrame = FloatingFrameOf(pBar);
    pDockBar->DockControlBar(pBar, lpRect);
    if (pBar->m_pDockContext != nullptr) {
        pBar->m_pDockContext->m_uMRUDockID = UINT(pDockBar->GetDlgCtrlID());
        if (lpRect != nullptr) {
            pBar->m_pDockContext->m_rectMRUDockPos = *lpRect;
        }
    }
    if (oldFrame != nullptr) {
        oldFrame->DestroyWindow();
    }
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle) {
    if (pBar == nullptr || pBar->m_hWnd == nullptr) {
        return;
    }
    const DWORD align = (dwStyle & CBRS_ALIGN_ANY) != 0 ? (dwStyle & CBRS_ALIGN_ANY) : CBRS_ALIGN_TOP;
    pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | align;
    CMiniDockFrameWnd* frame = FloatingFrameOf(pBar);
    if (frame == nullptr) {
        frame = new CMiniDockFrameWnd;
        if (!frame->Create(this, align)) {
            if (frame->m_hWnd == nullptr) {
                delete frame;
            }
            return;
        }
        frame->m_wndDockBar.DockControlBar(pBar, nullptr);
    }
    if (pBar->m_pDockContext != nullptr) {
        pBar->m_pDockContext->m_ptMRUFloatPos = point;
        pBar->m_pDockContext->m_dwMRUFloatStyle = align;
    }
    frame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame->RecalcLayout();
    if (pBar->IsVisible()) {
        frame->ShowWindow(SW_SHOWNA);
    }
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay) {
    if (pBar == nullptr || pBar->m_hWnd == nullptr) {
        return;
    }
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (CMiniDockFrameWnd* frame = FloatingFrameOf(pBar)) {
        frame->RecalcLayout();
        frame->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    }
    if (bDelay) {
        DelayRecalcLayout();
    } else {
        RecalcLayout();
    }
}

void CFrameWnd::DelayRecalcLayout(BOOL) {
    m_bRecalcPending = true;
}

CRect CFrameWnd::RepositionControlBars(const CRect& client) {
    CRect rest = client;
    // Free bars (the status bar) take the outer edges, in the order they were made.
    for (CControlBar* bar : m_listControlBars) {
        if (bar->IsDockBar() || bar->m_pDockBar != nullptr || bar->m_hWnd == nullptr ||
            bar->GetParent() != this || !bar->IsVisible()) {
            continue;
        }
        const DWORD align = bar->m_dwStyle & CBRS_ALIGN_ANY;
        const bool horz = (align & CBRS_ORIENT_HORZ) != 0;
        const CSize size = bar->CalcFixedLayout(TRUE, horz);
        if ((align & CBRS_ALIGN_BOTTOM) != 0) {
            bar->MoveWindow(rest.left, rest.bottom - size.cy, rest.Width(), size.cy);
            rest.bottom -= size.cy;
        } else if ((align & CBRS_ALIGN_TOP) != 0) {
            bar->MoveWindow(rest.left, rest.top, rest.Width(), size.cy);
            rest.top += size.cy;
        } else if ((align & CBRS_ALIGN_LEFT) != 0) {
            bar->MoveWindow(rest.left, rest.top, size.cx, rest.Height());
            rest.left += size.cx;
        } else if ((align & CBRS_ALIGN_RIGHT) != 0) {
            bar->MoveWindow(rest.right - size.cx, rest.top, size.cx, rest.Height());
            rest.right -= size.cx;
        }
    }
    // Then the dock bars: top and bottom across the whole width, left and right between them.
    for (const DockSide& side : kDockSides) {
        auto* dockBar = dynamic_cast<CDockBar*>(GetDlgItem(int(side.id)));
        if (dockBar == nullptr) {
            continue;
        }
        const bool horz = (side.align & CBRS_ORIENT_HORZ) != 0;
        // Bars that share out their row read its length here while they are asked.
        if (horz) {
            dockBar->m_rectLayout.left = rest.left;
            dockBar->m_rectLayout.right = rest.right;
        } else {
            dockBar->m_rectLayout.top = rest.top;
            dockBar->m_rectLayout.bottom = rest.bottom;
        }
        const CSize size = dockBar->LayoutRows(horz ? rest.Width() : rest.Height(), TRUE);
        CRect place;
        switch (side.id) {
            case AFX_IDW_DOCKBAR_TOP:
                place = CRect(rest.left, rest.top, rest.right, rest.top + size.cy);
                rest.top += size.cy;
                break;
            case AFX_IDW_DOCKBAR_BOTTOM:
                place = CRect(rest.left, rest.bottom - size.cy, rest.right, rest.bottom);
                rest.bottom -= size.cy;
                break;
            case AFX_IDW_DOCKBAR_LEFT:
                place = CRect(rest.left, rest.top, rest.left + size.cx, rest.bottom);
                rest.left += size.cx;
                break;
            default:
                place = CRect(rest.right - size.cx, rest.top, rest.right, rest.bottom);
                rest.right -= size.cx;
                break;
        }
        dockBar->m_rectLayout = place;
        dockBar->MoveWindow(&place);
    }
    if (rest.right < rest.left) {
        rest.right = rest.left;
    }
    if (rest.bottom < rest.top) {
        rest.bottom = rest.top;
    }
    return rest;
}

void CFrameWnd::SendIdleUpdateToFloatingBars() {
    const std::vector<CControlBar*> bars = m_listControlBars;
    for (CControlBar* bar : bars) {
        if (bar->IsFloating() && ::IsWindow(bar->m_hWnd)) {
            bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        }
    }
}

// --- the message line ----------------------------------------------------------------------------

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
    const CString text = LoadResourceString(nID);
    const int end = text.Find('\n');
    rMessage = end >= 0 ? text.Left(end) : text;
}

CWnd* CFrameWnd::GetMessageBar() {
    return GetControlBar(AFX_IDW_STATUS_BAR);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText) {
    if (auto* status = dynamic_cast<CStatusBar*>(GetMessageBar())) {
        status->SetPaneText(0, lpszText);
    }
}

void CFrameWnd::SetMessageText(UINT nID) {
    SendMessage(WM_SETMESSAGESTRING, nID, 0);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    const UINT previous = m_nIDLastMessage;
    CString text;
    if (lParam != 0) {
        text = reinterpret_cast<LPCTSTR>(lParam);
    } else if (wParam != 0) {
        GetMessageString(UINT(wParam), text);
    }
    SetMessageText(text);
    m_nIDLastMessage = UINT(wParam);
    m_nIDTracking = UINT(wParam);
    return LRESULT(previous);
}
