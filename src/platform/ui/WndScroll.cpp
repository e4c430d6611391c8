// The window's own scroll bars: 32-bit ranges, page and positions.

#include "platform/ui/WindowTable.h"

using ui::Lookup;
using ui::WindowRecord;

namespace {

// Guards the index into the scroll array of the record, so SB_BOTH is refused here and
// ShowScrollBar splits it up itself.
bool ValidBar(int nBar) {
    return nBar == SB_HORZ || nBar == SB_VERT;
}

DWORD BarStyle(int nBar) {
    return nBar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
}

// Does nothing when the bar is already in the wanted state, which spares a frame change. Otherwise
// the style bit is switched first, so that the recalculation asked for by SWP_FRAMECHANGED sees
// the new style.
void ShowBar(HWND hwnd, int nBar, bool show) {
    WindowRecord* r = Lookup(hwnd);
    if (r == nullptr || ((r->style & BarStyle(nBar)) != 0) == show) {
        return;
    }
    r->style = show ? (r->style | BarStyle(nBar)) : (r->style & ~BarStyle(nBar));
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Marks the frame for the next WM_NCPAINT and schedules a repaint; nothing is drawn at once.
void RedrawFrame(HWND hwnd) {
    if (WindowRecord* r = Lookup(hwnd)) {
        r->framePending = true;
        ui::Present(*r);
    }
}

}  // namespace

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr || lpScrollInfo == nullptr || !ValidBar(nBar)) {
        return FALSE;
    }
    const SCROLLINFO& si = r->scroll[nBar];
    lpScrollInfo->fMask = nMask;
    if ((nMask & SIF_RANGE) != 0) {
        lpScrollInfo->nMin = si.nMin;
        lpScrollInfo->nMax = si.nMax;
    }
    if ((nMask & SIF_PAGE) != 0) {
        lpScrollInfo->nPage = si.nPage;
    }
    if ((nMask & SIF_POS) != 0) {
        lpScrollInfo->nPos = si.nPos;
    }
    if ((nMask & SIF_TRACKPOS) != 0) {
        // The track position differs from the position only while a thumb is being dragged.
        lpScrollInfo->nTrackPos = ui::ScrollThumbTracking() ? si.nTrackPos : si.nPos;
    }
    return TRUE;
}

// Returns the position after clamping, so 0 can mean position zero as well as failure.
BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr || lpScrollInfo == nullptr || !ValidBar(nBar)) {
        return FALSE;
    }
    SCROLLINFO& si = r->scroll[nBar];
    const UINT mask = lpScrollInfo->fMask;
    if ((mask & SIF_RANGE) != 0) {
        si.nMin = lpScrollInfo->nMin;
        // A reversed range collapses to the single value nMin.
        si.nMax = std::max(lpScrollInfo->nMin, lpScrollInfo->nMax);
    }
    if ((mask & SIF_PAGE) != 0) {
        si.nPage = lpScrollInfo->nPage;
    }
    // The page never exceeds the range, the position stays where a full page fits.
    const int64_t range = int64_t(si.nMax) - si.nMin + 1;
    si.nPage = UINT(std::min<int64_t>(si.nPage, range));
    if ((mask & SIF_POS) != 0) {
        si.nPos = lpScrollInfo->nPos;
    }
    // With range 0 to 99 and page 10 the last position is 99 - 9 = 90, so 95 becomes 90. This runs
    // without SIF_POS too, so a smaller range or larger page can move the position.
    si.nPos = std::clamp(si.nPos, si.nMin, std::max(si.nMin, si.nMax - std::max(int(si.nPage) - 1, 0)));
    // A bar with nothing to scroll hides, unless asked to stay.
    const bool needed = si.nMax > si.nMin && (si.nPage == 0 || int64_t(si.nPage) < range);
    // Handle and position are copied before ShowBar changes the window, so nothing after it relies
    // on si.
    const HWND hwnd = m_hWnd;
    const int pos = si.nPos;
    // Setting only the position leaves the bar's visibility alone.
    if ((mask & SIF_DISABLENOSCROLL) != 0 || (mask & SIF_RANGE) != 0 || (mask & SIF_PAGE) != 0) {
        ShowBar(hwnd, nBar, needed || (mask & SIF_DISABLENOSCROLL) != 0);
    }
    if (bRedraw) {
        RedrawFrame(hwnd);
    }
    return pos;
}

int CWnd::GetScrollPos(int nBar) const {
    WindowRecord* r = Lookup(m_hWnd);
    return r != nullptr && ValidBar(nBar) ? r->scroll[nBar].nPos : 0;
}

// The old position is read before the change. The new one is clamped by SetScrollInfo, so it can
// differ from nPos.
int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) {
    const int old = GetScrollPos(nBar);
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, nPos, 0};
    SetScrollInfo(nBar, &si, bRedraw);
    return old;
}

// On failure the outputs keep what the caller put in them.
void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr || !ValidBar(nBar)) {
        return;
    }
    if (lpMinPos != nullptr) {
        *lpMinPos = r->scroll[nBar].nMin;
    }
    if (lpMaxPos != nullptr) {
        *lpMaxPos = r->scroll[nBar].nMax;
    }
}

// Goes through SetScrollInfo, so a new range can also clamp the position and show or hide the bar;
// 0 to 0 hides it.
void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    SetScrollInfo(nBar, &si, bRedraw);
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) {
    if (nBar == UINT(SB_BOTH)) {
        ShowBar(m_hWnd, SB_HORZ, bShow != FALSE);
        ShowBar(m_hWnd, SB_VERT, bShow != FALSE);
    } else if (ValidBar(int(nBar))) {
        ShowBar(m_hWnd, int(nBar), bShow != FALSE);
    }
}

// The same upper bound SetScrollInfo clamps to: range 0 to 99 with page 10 gives 90, and a page
// larger than one position always lowers it.
int CWnd::GetScrollLimit(int nBar) {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr || !ValidBar(nBar)) {
        return 0;
    }
    const SCROLLINFO& si = r->scroll[nBar];
    return std::max(si.nMin, si.nMax - std::max(int(si.nPage) - 1, 0));
}
