/*
 * Docks, floats, drags and lays out the control bars of a frame. A dock bar keeps its bars in one
 * list with nullptr as the row break; docking, removal and row moves edit that list, and
 * LayoutRows later turns it into window positions. Mouse messages on a bar go to its CDockContext,
 * which asks the dock site to dock or float the bar. A floating bar sits in a CMiniDockFrameWnd,
 * whose dock bar posts a message to have the frame destroyed once the last bar has left. Idle
 * updates pass from a dock bar down to its bars.
 */
#include "platform/ui/bars/ControlBar.h"

#include "platform/gdi/DeviceCaps.h"
#include "platform/ui/WindowTable.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CDockBar, CControlBar)
IMPLEMENT_DYNAMIC(CMiniDockFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUIMessage)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CFrameWnd)
    ON_MESSAGE(kDestroyEmptyFrame, &CMiniDockFrameWnd::OnDestroyWhenEmpty)
    ON_WM_CLOSE()
    ON_WM_NCLBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

// How near a frame's inner edge a dragged bar must be dropped to dock there.
constexpr int kDockZone = 24;

// The id of a floating dock bar answers false here, so callers test m_bFloating first.
bool IsHorzDockBarId(UINT id) {
    return id == AFX_IDW_DOCKBAR_TOP || id == AFX_IDW_DOCKBAR_BOTTOM;
}

// The 0 for other ids matters: masked with a bar's dock style it gives "may not dock there".
DWORD AlignOfDockBar(UINT id) {
    switch (id) {
        case AFX_IDW_DOCKBAR_TOP: return CBRS_ALIGN_TOP;
        case AFX_IDW_DOCKBAR_BOTTOM: return CBRS_ALIGN_BOTTOM;
        case AFX_IDW_DOCKBAR_LEFT: return CBRS_ALIGN_LEFT;
        case AFX_IDW_DOCKBAR_RIGHT: return CBRS_ALIGN_RIGHT;
        default: return 0;
    }
}

}  // namespace

// --- CControlBar ---------------------------------------------------------------------------

CControlBar::CControlBar() = default;

// Unlinks the bar once more for the case that OnDestroy did not run; after OnDestroy the pointers
// are null and only the context is left to delete.
CControlBar::~CControlBar() {
    if (m_pDockBar != nullptr) {
        m_pDockBar->RemoveControlBar(this);
    }
    if (m_pDockSite != nullptr) {
        auto& bars = m_pDockSite->m_listControlBars;
        bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
    }
    delete m_pDockContext;
}

// One style word carries both kinds of bits. Those in CBRS_ALL go to m_dwStyle and are masked out
// of the window style, where the same values would mean something else.
BOOL CControlBar::CreateBar(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect,
                            CWnd* pParentWnd, UINT nID) {
    m_dwStyle = dwStyle & CBRS_ALL;
    if (!CWnd::Create(lpszClassName, nullptr, dwStyle & ~CBRS_ALL, rect, pParentWnd, nID)) {
        return FALSE;
    }
    // Under a parent that is no CFrameWnd the bar works as a plain window: m_pDockSite stays null,
    // and dragging or toggling it then moves nothing.
    if (auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd)) {
        m_pDockSite = frame;
        frame->m_listControlBars.push_back(this);
    }
    return TRUE;
}

void CControlBar::SetBarStyle(DWORD dwStyle) {
    m_dwStyle = dwStyle & CBRS_ALL;
}

// Negative widths become 0, so a border set here cannot make CalcInsideRect enlarge the rectangle.
void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom) {
    m_cxLeftBorder = std::max(cxLeft, 0);
    m_cyTopBorder = std::max(cyTop, 0);
    m_cxRightBorder = std::max(cxRight, 0);
    m_cyBottomBorder = std::max(cyBottom, 0);
}

void CControlBar::SetBorders(LPCRECT lpRect) {
    SetBorders(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// The result holds four widths, not a rectangle; its Width() and Height() mean nothing.
CRect CControlBar::GetBorders() const {
    return CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
}

// A later call changes only the permitted sides; the context, with the remembered dock and float
// places, is kept.
void CControlBar::EnableDocking(DWORD dwDockStyle) {
    m_dwDockStyle = dwDockStyle & (CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI);
    if (m_pDockContext == nullptr) {
        m_pDockContext = new CDockContext(this);
    }
}

BOOL CControlBar::IsFloating() const {
    return m_pDockBar != nullptr && m_pDockBar->m_bFloating ? TRUE : FALSE;
}

// Goes by the id of the dock bar that holds the bar, not by the alignment bits in the bar's own
// style.
BOOL CControlBar::IsHorzDocked() const {
    return m_pDockBar != nullptr && !m_pDockBar->m_bFloating &&
                   IsHorzDockBarId(UINT(m_pDockBar->GetDlgCtrlID()))
               ? TRUE
               : FALSE;
}

// A bar without a dock bar is neither floating, horizontal nor vertical, so FALSE here does not
// imply IsHorzDocked.
BOOL CControlBar::IsVertDocked() const {
    return m_pDockBar != nullptr && !m_pDockBar->m_bFloating && !IsHorzDocked() ? TRUE : FALSE;
}

CFrameWnd* CControlBar::GetDockingFrame() const {
    if (m_pDockBar != nullptr) {
        return dynamic_cast<CFrameWnd*>(m_pDockBar->GetParent());
    }
    return m_pDockSite;
}

// Reads the bar's own style bit only. A bar whose parent is hidden still counts as visible, and so
// still takes room in a layout.
BOOL CControlBar::IsVisible() const {
    return (GetStyle() & WS_VISIBLE) != 0 ? TRUE : FALSE;
}

// The base has no content, so it asks for its borders alone: 12 x 4 with the default borders, or
// 32767 x 4 when stretched horizontally. Derived bars add their content.
CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    CSize size(m_cxLeftBorder + m_cxRightBorder, m_cyTopBorder + m_cyBottomBorder);
    if (bStretch) {
        (bHorz ? size.cx : size.cy) = 32767;
    }
    return size;
}

CSize CControlBar::CalcDynamicLayout(int, DWORD dwMode) {
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

void CControlBar::CalcInsideRect(CRect& rect, BOOL) const {
    rect.left += m_cxLeftBorder;
    rect.top += m_cyTopBorder;
    rect.right -= m_cxRightBorder;
    rect.bottom -= m_cyBottomBorder;
}

// wParam is the flag for disabling items without a handler. Hidden bars are skipped, as is a bar
// with neither a dock site nor a frame as owner.
LRESULT CControlBar::OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM) {
    CFrameWnd* target = m_pDockSite != nullptr ? m_pDockSite : dynamic_cast<CFrameWnd*>(GetOwner());
    if (target != nullptr && IsVisible()) {
        OnUpdateCmdUI(target, BOOL(wParam));
    }
    return 0;
}

// A drag needs both a context and a dock bar, which a floating bar has too. The point is turned
// into screen coordinates because the bar itself may change parent before the drop is settled.
void CControlBar::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_pDockContext != nullptr && m_pDockBar != nullptr) {
        ClientToScreen(&point);
        m_pDockContext->StartDrag(point);
        return;
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void CControlBar::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_pDockContext != nullptr && m_pDockContext->IsDragging()) {
        ClientToScreen(&point);
        m_pDockContext->EndDrag(point);
        return;
    }
    CWnd::OnLButtonUp(nFlags, point);
}

// The first click of the pair has already started and ended a drag at one point, which EndDrag
// ignores, so the toggle starts from an unmoved bar.
void CControlBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (m_pDockContext != nullptr && m_pDockBar != nullptr) {
        m_pDockContext->ToggleDocking();
        return;
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

// The drag is cancelled first, while the window can still give up the mouse. Then the bar leaves
// its dock bar, which may post the end of a floating frame, and the site's list; clearing
// m_pDockSite keeps the destructor from reaching for a frame that may be gone by then.
void CControlBar::OnDestroy() {
    if (m_pDockContext != nullptr) {
        m_pDockContext->CancelDrag();
    }
    if (m_pDockBar != nullptr) {
        m_pDockBar->RemoveControlBar(this);
    }
    if (m_pDockSite != nullptr) {
        auto& bars = m_pDockSite->m_listControlBars;
        bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
        m_pDockSite = nullptr;
    }
    CWnd::OnDestroy();
}

// With m_bAutoDelete set the object is gone after this call, so nothing may use the bar once its
// window is destroyed.
void CControlBar::PostNcDestroy() {
    if (m_bAutoDelete) {
        delete this;
    }
}

// --- CDockContext -----------------------------------------------------------------------------

void CDockContext::StartDrag(CPoint pt) {
    m_bDragging = true;
    // EndDrag compares against this point to tell a click from a drag. The capture brings the
    // button's release to the bar even when the pointer has left it.
    m_ptStart = pt;
    m_pBar->SetCapture();
}

void CDockContext::CancelDrag() {
    if (m_bDragging) {
        m_bDragging = false;
        // Another window may have taken the mouse meanwhile; its capture must not be released.
        if (CWnd::GetCapture() == m_pBar) {
            ReleaseCapture();
        }
    }
}

void CDockContext::EndDrag(CPoint pt) {
    // Ending the drag first means that each return below leaves the mouse free and the flag
    // cleared.
    CancelDrag();
    CFrameWnd* site = m_pBar->m_pDockSite;
    // There is no tolerance: a drop one pixel from the start already counts as a drag.
    if (site == nullptr || (pt.x == m_ptStart.x && pt.y == m_ptStart.y)) {
        return;  // a click, not a drag
    }
    CRect client;
    site->GetClientRect(&client);
    site->ClientToScreen(&client);
    // The side whose edge zone (beyond what its dock bar covers) holds the point.
    struct Side {
        UINT id;
        bool inside;
    };
    // With client.top at 100 the top zone covers y 100 to 123. A corner point lies in two zones;
    // the loop takes the first in this order that the bar may dock at, so top and bottom win over
    // left and right.
    const Side sides[] = {
        {AFX_IDW_DOCKBAR_TOP, pt.y >= client.top && pt.y < client.top + kDockZone},
        {AFX_IDW_DOCKBAR_BOTTOM, pt.y < client.bottom && pt.y >= client.bottom - kDockZone},
        {AFX_IDW_DOCKBAR_LEFT, pt.x >= client.left && pt.x < client.left + kDockZone},
        {AFX_IDW_DOCKBAR_RIGHT, pt.x < client.right && pt.x >= client.right - kDockZone},
    };
    // Each zone above tests one axis only, so without this a point level with the top edge but far
    // beside the frame would dock.
    const bool insideClient = pt.x >= client.left && pt.x < client.right && pt.y >= client.top &&
                              pt.y < client.bottom;
    for (const Side& side : sides) {
        auto* dockBar = dynamic_cast<CDockBar*>(site->GetDlgItem(int(side.id)));
        if (insideClient && side.inside && dockBar != nullptr &&
            (m_pBar->m_dwDockStyle & AlignOfDockBar(side.id)) != 0) {
            CRect rect;
            m_pBar->GetWindowRect(&rect);
            // The bar's size is kept and its corner put at the pointer: the dock bar picks the row
            // by the rectangle's middle and the place in the row by its left or top.
            rect.OffsetRect(pt.x - rect.left, pt.y - rect.top);
            site->DockControlBar(m_pBar, dockBar, &rect);
            return;
        }
    }
    // Reached when no side took the bar. One that may neither float nor dock, and is not floating
    // already, stays where it is.
    if ((m_pBar->m_dwStyle & CBRS_FLOATING) != 0 || m_pBar->m_dwDockStyle != 0 || m_pBar->IsFloating()) {
        site->FloatControlBar(m_pBar, pt, m_dwMRUFloatStyle);
    }
}

void CDockContext::ToggleDocking() {
    CFrameWnd* site = m_pBar->m_pDockSite;
    if (site == nullptr) {
        return;
    }
    if (m_pBar->IsFloating()) {
        // The remembered side is used only while the bar may still dock there, as EnableDocking
        // may have changed the sides since.
        if (m_uMRUDockID != 0 && (m_pBar->m_dwDockStyle & AlignOfDockBar(m_uMRUDockID)) != 0) {
            site->DockControlBar(m_pBar, m_uMRUDockID, m_rectMRUDockPos.IsRectEmpty() ? nullptr : &m_rectMRUDockPos);
        } else if (m_pBar->m_dwDockStyle != 0) {
            // The cast picks the overload that takes an id; a bare 0 could also be read as a null
            // dock bar pointer.
            site->DockControlBar(m_pBar, UINT(0), nullptr);
        }
        return;
    }
    CPoint at = m_ptMRUFloatPos;
    // (0, 0) stands for "never floated": the bar then floats where it is now. A bar last floated
    // exactly there is treated the same.
    if (at.x == 0 && at.y == 0) {
        CRect rect;
        m_pBar->GetWindowRect(&rect);
        at = rect.TopLeft();
    }
    site->FloatControlBar(m_pBar, at, m_dwMRUFloatStyle);
}

// --- CDockBar --------------------------------------------------------------------------------

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    m_dwStyle = dwStyle & CBRS_ALL;
    if (!CWnd::Create(nullptr, nullptr, (dwStyle & ~CBRS_ALL) | WS_CHILD | WS_VISIBLE,
                      CRect(0, 0, 0, 0), pParentWnd, nID)) {
        return FALSE;
    }
    // Where no bar stands the side shows the bars' own face, not white.
    if (ui::WindowRecord* record = ui::Lookup(m_hWnd)) {
        record->background = GetSysColor(COLOR_BTNFACE);
    }
    // A floating dock bar is not entered with a frame; its small frame lays it out directly.
    if (!m_bFloating) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd)) {
            m_pDockSite = frame;
            frame->m_listControlBars.push_back(this);
        }
    }
    return TRUE;
}

// A floating dock bar has no side, so its first bar's alignment bits decide, and an empty one
// counts as horizontal.
BOOL CDockBar::IsHorz() const {
    if (m_bFloating) {
        for (CControlBar* bar : m_arrBars) {
            if (bar != nullptr) {
                return (bar->m_dwStyle & CBRS_ORIENT_HORZ) != 0 ? TRUE : FALSE;
            }
        }
        return TRUE;
    }
    return IsHorzDockBarId(UINT(GetDlgCtrlID())) ? TRUE : FALSE;
}

void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect) {
    if (pBar == nullptr || pBar == this) {
        return;
    }
    // Comes before the rows are measured, even for a move within this dock bar, so the bar does
    // not count in a row and the indexes below stay valid.
    if (pBar->m_pDockBar != nullptr) {
        pBar->m_pDockBar->RemoveControlBar(pBar);
    }
    const bool horz = IsHorz() != FALSE;
    // Rows as index ranges with their band across the side (client coordinates).
    struct Row {
        size_t first;
        size_t end;
        int from;
        int to;
    };
    std::vector<Row> rows;
    // The list A, B, nullptr, C gives the index ranges 0 to 2 and 3 to 4. The bands come from
    // where the windows stand now, that is, from the last committed layout.
    for (size_t i = 0; i < m_arrBars.size();) {
        Row row{i, i, 0x7FFFFFFF, -0x7FFFFFFF};
        while (row.end < m_arrBars.size() && m_arrBars[row.end] != nullptr) {
            CRect r;
            m_arrBars[row.end]->GetWindowRect(&r);
            ScreenToClient(&r);
            row.from = std::min(row.from, int(horz ? r.top : r.left));
            row.to = std::max(row.to, int(horz ? r.bottom : r.right));
            ++row.end;
        }
        rows.push_back(row);
        i = row.end + 1;
    }
    size_t insertAt = m_arrBars.size();
    bool newRow = true;
    if (lpRect != nullptr && !rows.empty()) {
        CRect rect(*lpRect);
        ScreenToClient(&rect);
        // With rows at 0 to 26 and 26 to 52, a rectangle whose middle is at 30 joins the second
        // row. A middle that lies in no row leaves newRow set, and the bar goes to the end.
        const int across = horz ? (rect.top + rect.bottom) / 2 : (rect.left + rect.right) / 2;
        const int along = horz ? rect.left : rect.top;
        if (across < rows.front().from) {
            insertAt = 0;  // a new first row
        } else {
            for (const Row& row : rows) {
                if (across >= row.from && across < row.to) {
                    newRow = false;
                    insertAt = row.end;
                    // A row too long for the side stands in several bands:
                    // the bar goes before the first bar of a later band, or
                    // of its own band further along.
                    const int bandFrom = horz ? rect.top : rect.left;
                    const int bandTo = horz ? rect.bottom : rect.right;
                    for (size_t k = row.first; k < row.end; ++k) {
                        CRect r;
                        m_arrBars[k]->GetWindowRect(&r);
                        ScreenToClient(&r);
                        const int from = horz ? r.top : r.left;
                        const int to = horz ? r.bottom : r.right;
                        // Take a drop at 2 to 24 across and 50 along. A bar in the same band
                        // starting at 60 is further along, and one whose band starts at 26 is in a
                        // later band; the new bar goes before whichever comes first in the list.
                        const bool laterBand = from >= bandTo;
                        const bool sameBand = from < bandTo && to > bandFrom;
                        if (laterBand || (sameBand && along < (horz ? r.left : r.top))) {
                            insertAt = k;
                            break;
                        }
                    }
                    break;
                }
            }
        }
    }
    if (newRow) {
        if (insertAt == 0) {
            m_arrBars.insert(m_arrBars.begin(), {pBar, nullptr});
        } else {
            if (!m_arrBars.empty()) {
                m_arrBars.push_back(nullptr);
            }
            m_arrBars.push_back(pBar);
        }
    } else {
        m_arrBars.insert(m_arrBars.begin() + std::ptrdiff_t(insertAt), pBar);
    }
    TakeIn(pBar);
}

// The caller has already put the bar in m_arrBars and taken it out of its former dock bar.
// Alignment bits are left alone when floating, because IsHorz reads them there.
void CDockBar::TakeIn(CControlBar* pBar) {
    pBar->m_pDockBar = this;
    if (pBar->GetParent() != this) {
        pBar->SetParent(this);
    }
    if (!m_bFloating) {
        pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | AlignOfDockBar(UINT(GetDlgCtrlID()));
    }
}

void CDockBar::DockInPlaceOf(CControlBar* pBar, const CControlBar* pOld) {
    if (pBar == nullptr || pBar == this || pBar == pOld) {
        return;
    }
    if (std::find(m_arrBars.begin(), m_arrBars.end(), pOld) == m_arrBars.end()) {
        DockControlBar(pBar, nullptr);
        return;
    }
    if (pBar->m_pDockBar != nullptr) {
        pBar->m_pDockBar->RemoveControlBar(pBar);
    }
    // pOld is looked up again because removing pBar from this same dock bar rebuilds m_arrBars and
    // invalidates earlier iterators.
    m_arrBars.insert(std::find(m_arrBars.begin(), m_arrBars.end(), pOld), pBar);
    TakeIn(pBar);
}

BOOL CDockBar::RemoveControlBar(CControlBar* pBar) {
    auto it = std::find(m_arrBars.begin(), m_arrBars.end(), pBar);
    if (it == m_arrBars.end()) {
        return FALSE;
    }
    m_arrBars.erase(it);
    // No empty rows: no leading, trailing or doubled row breaks.
    std::vector<CControlBar*> kept;
    // Taking B out of A, nullptr, B, nullptr, C leaves two breaks in a row; the second is dropped
    // here, giving A, nullptr, C.
    for (CControlBar* bar : m_arrBars) {
        if (bar == nullptr && (kept.empty() || kept.back() == nullptr)) {
            continue;
        }
        kept.push_back(bar);
    }
    if (!kept.empty() && kept.back() == nullptr) {
        kept.pop_back();
    }
    m_arrBars = std::move(kept);
    // Only the link is cut: the bar's window stays a child of this dock bar until TakeIn of
    // another one moves it.
    pBar->m_pDockBar = nullptr;
    // A floating frame whose bar left goes, once the bar's own move or
    // destruction is over.
    if (m_bFloating && m_arrBars.empty() && GetParent() != nullptr) {
        GetParent()->PostMessage(kDestroyEmptyFrame);
    }
    return TRUE;
}

std::vector<CControlBar*> CDockBar::GetRowOf(const CControlBar* pBar) const {
    std::vector<CControlBar*> row;
    bool found = false;
    for (CControlBar* bar : m_arrBars) {
        // A break either ends the search, when the row just read held pBar, or throws that row
        // away and starts afresh.
        if (bar == nullptr) {
            if (found) {
                break;
            }
            row.clear();
            continue;
        }
        row.push_back(bar);
        found = found || bar == pBar;
    }
    return found ? row : std::vector<CControlBar*>{};
}

void CDockBar::MoveToOwnRow(CControlBar* pBar) {
    const std::vector<CControlBar*> row = GetRowOf(pBar);
    if (row.size() < 2) {
        return;
    }
    m_arrBars.erase(std::find(m_arrBars.begin(), m_arrBars.end(), pBar));
    // Finds the last bar left in the row, which is the one before pBar if pBar stood last. Moving
    // B out of A, B, C, nullptr, D gives A, C, nullptr, B, nullptr, D.
    auto last = std::find(m_arrBars.begin(), m_arrBars.end(), row.back() == pBar ? row[row.size() - 2] : row.back());
    m_arrBars.insert(last + 1, {nullptr, pBar});
}

void CDockBar::JoinRow(CControlBar* pBar, CControlBar* pAfter) {
    if (pBar == nullptr || pBar == pAfter || pBar->m_pDockBar != this || pAfter == nullptr ||
        pAfter->m_pDockBar != this) {
        return;
    }
    // Out of its place first, without letting its row break stand alone.
    std::vector<CControlBar*> kept;
    // Moving B after A in A, nullptr, B, nullptr, C first gives A, nullptr, C, then A, B, nullptr,
    // C. RemoveControlBar is not used, as it would clear m_pDockBar and could post the end of a
    // floating frame.
    for (CControlBar* bar : m_arrBars) {
        if (bar == pBar || (bar == nullptr && (kept.empty() || kept.back() == nullptr))) {
            continue;
        }
        kept.push_back(bar);
    }
    if (!kept.empty() && kept.back() == nullptr) {
        kept.pop_back();
    }
    kept.insert(std::find(kept.begin(), kept.end(), pAfter) + 1, pBar);
    m_arrBars = std::move(kept);
}

int CDockBar::GetDockedCount() const {
    return int(std::count_if(m_arrBars.begin(), m_arrBars.end(), [](CControlBar* b) { return b != nullptr; }));
}

int CDockBar::GetDockedVisibleCount() const {
    return int(std::count_if(m_arrBars.begin(), m_arrBars.end(),
                             [](CControlBar* b) { return b != nullptr && b->IsVisible(); }));
}

CSize CDockBar::LayoutRows(int nLength, BOOL bCommit) {
    // A bar may move itself to a row of its own while it is asked for its
    // size (a row too short for its bars): the pass runs on a copy of the
    // rows and is repeated on the new rows, a few times at most.
    constexpr int kMostPasses = 4;
    CSize size(0, 0);
    // An unchanged list means the sizes fit the rows. When committing, each pass moves the
    // windows, so the last pass stands.
    for (int pass = 0; pass < kMostPasses; ++pass) {
        const std::vector<CControlBar*> rows = m_arrBars;
        size = LayoutRowsOf(rows, nLength, bCommit);
        if (rows == m_arrBars) {
            break;
        }
    }
    return size;
}

CSize CDockBar::LayoutRowsOf(const std::vector<CControlBar*>& rows, int nLength, BOOL bCommit) {
    const bool horz = IsHorz() != FALSE;
    // A floating dock bar is sized by its first bar alone; nLength plays no part.
    if (m_bFloating) {
        for (CControlBar* bar : rows) {
            if (bar == nullptr) {
                continue;
            }
            const CSize size = (bar->m_dwStyle & CBRS_SIZE_DYNAMIC) != 0
                                   ? bar->CalcDynamicLayout(-1, LM_MRUWIDTH | (horz ? LM_HORZ : 0))
                                   : bar->CalcFixedLayout(FALSE, horz);
            if (bCommit) {
                bar->MoveWindow(0, 0, size.cx, size.cy);
            }
            return size;
        }
        return CSize(0, 0);
    }
    const DWORD mode = horz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK;
    int across = 0;  // the rows' total thickness
    int along = 0;
    int rowThickness = 0;
    auto endRow = [&] {
        across += rowThickness;
        along = 0;
        rowThickness = 0;
    };
    // Example for a horizontal side of length 300 with bars of 200 x 26 and 150 x 30 in one row:
    // the second would end at 350, so it goes to (0, 26) and the result is 300 x 56. A bar longer
    // than the side gets no empty band before it, since along is still 0, and a length of 0 turns
    // wrapping off.
    for (CControlBar* bar : rows) {
        if (bar == nullptr) {
            endRow();
            continue;
        }
        // Hidden bars keep their place in the list but take no room, so a row of hidden bars has
        // no thickness.
        if (!bar->IsVisible()) {
            continue;
        }
        const CSize size = (bar->m_dwStyle & CBRS_SIZE_DYNAMIC) != 0 ? bar->CalcDynamicLayout(-1, mode)
                                                                     : bar->CalcFixedLayout(FALSE, horz);
        // A bar that would run past the side's end continues the row in a
        // band of its own below; the row itself stays as it is, so that it
        // joins up again once the side is long enough.
        if (along > 0 && nLength > 0 && along + (horz ? size.cx : size.cy) > nLength) {
            endRow();
        }
        if (bCommit) {
            if (horz) {
                bar->MoveWindow(along, across, size.cx, size.cy);
            } else {
                bar->MoveWindow(across, along, size.cx, size.cy);
            }
        }
        along += horz ? size.cx : size.cy;
        rowThickness = std::max(rowThickness, int(horz ? size.cy : size.cx));
    }
    // The last row has no break after it, so its thickness is added here.
    endRow();
    return horz ? CSize(nLength, across) : CSize(across, nLength);
}

// Measures for the rectangle the frame gave last instead of the arguments, and moves no window.
CSize CDockBar::CalcFixedLayout(BOOL, BOOL) {
    return LayoutRows(IsHorz() ? m_rectLayout.Width() : m_rectLayout.Height(), FALSE);
}

void CDockBar::OnUpdateCmdUI(CFrameWnd*, BOOL bDisableIfNoHndler) {
    // An update may replace a bar of this side (the parameter bar follows
    // the mode a palette's button shows): only bars still here are asked.
    const std::vector<CControlBar*> bars = m_arrBars;
    for (CControlBar* bar : bars) {
        // The order of the tests matters: a bar that has left the list may be deleted, so its
        // pointer is only compared until it is found there.
        if (bar != nullptr && std::find(m_arrBars.begin(), m_arrBars.end(), bar) != m_arrBars.end() &&
            ::IsWindow(bar->m_hWnd)) {
            bar->SendMessage(WM_IDLEUPDATECMDUI, WPARAM(bDisableIfNoHndler), 0);
        }
    }
}

// --- CMiniDockFrameWnd ----------------------------------------------------------------------

CMiniDockFrameWnd::CMiniDockFrameWnd() {
    m_dwFrameStyle = 0;
}

// The 40 x 40 size is provisional; RecalcLayout fits the frame once a bar is inside. Only the
// alignment bits of dwBarStyle reach the inner dock bar.
BOOL CMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle) {
    if (!CreateEx(WS_EX_TOOLWINDOW, nullptr, "", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_BORDER, 0, 0,
                  40, 40, SafeHwnd(pParent), 0)) {
        return FALSE;
    }
    return m_wndDockBar.Create(this, (dwBarStyle & CBRS_ALIGN_ANY), AFX_IDW_DOCKBAR_FLOAT);
}

CControlBar* CMiniDockFrameWnd::GetBar() const {
    for (CControlBar* bar : m_wndDockBar.m_arrBars) {
        if (bar != nullptr) {
            return bar;
        }
    }
    return nullptr;
}

void CMiniDockFrameWnd::RecalcLayout(BOOL) {
    // Cleared before the early returns, so a layout that finds no window or bar does not stay
    // pending.
    m_bRecalcPending = false;
    if (m_hWnd == nullptr || m_wndDockBar.m_hWnd == nullptr) {
        return;
    }
    CControlBar* bar = GetBar();
    if (bar == nullptr) {
        return;
    }
    const CSize size = m_wndDockBar.LayoutRows(0, TRUE);
    m_wndDockBar.MoveWindow(0, 0, size.cx, size.cy);
    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // The difference between window and client is the caption and border. With a window of 110 x
    // 130, a client area of 100 x 100 and a bar of 200 x 26, the frame becomes 210 x 56.
    const int width = size.cx + window.Width() - client.Width();
    const int height = size.cy + window.Height() - client.Height();
    if (width != window.Width() || height != window.Height()) {
        SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CString title;
    bar->GetWindowText(title);
    CString current;
    GetWindowText(current);
    if (current != title) {
        SetWindowText(title);
    }
}

LRESULT CMiniDockFrameWnd::OnDestroyWhenEmpty(WPARAM, LPARAM) {
    // Checked again because a bar may have been docked here between the posting and the handling
    // of the message.
    if (GetBar() == nullptr) {
        DestroyWindow();
    }
    return 0;
}

// Closing hides the bar through its dock site and destroys nothing, so the bar can be shown again.
void CMiniDockFrameWnd::OnClose() {
    if (CControlBar* bar = GetBar(); bar != nullptr && bar->m_pDockSite != nullptr) {
        bar->m_pDockSite->ShowControlBar(bar, FALSE, FALSE);
        return;
    }
    ShowWindow(SW_HIDE);
}

void CMiniDockFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint point) {
    CControlBar* bar = GetBar();
    // A bar that may dock at no side is left to the frame's usual handling, since ToggleDocking
    // would do nothing for it while it floats.
    if (nHitTest == HTCAPTION && bar != nullptr && bar->m_pDockContext != nullptr &&
        bar->m_dwDockStyle != 0) {
        bar->m_pDockContext->ToggleDocking();
        return;
    }
    CFrameWnd::OnNcLButtonDblClk(nHitTest, point);
}
