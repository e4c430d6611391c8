// Rows of an editable list move by drag and drop: a picture of the row
// follows the mouse, the list scrolls at its top and bottom rows, and the
// release moves the row in front of the row just under the cursor.

#include "controls/EditListCtrl.h"

#include "platform/ui/controls/ImageList.h"

#include <algorithm>

namespace {

// The drag picture's hot spot.
constexpr int kDragHotSpot = 8;  // x and y
// The drop row is looked up this far below the cursor.
constexpr int kDropProbeBelow = 10;

}  // namespace

void CEditListCtrl::BeginRowDrag(const NMLISTVIEW* pInfo) {
    if (pInfo->iItem < 0 || pInfo->iItem >= GetItemCount()) {
        return;
    }
    m_nDragIndex = pInfo->iItem;
    SetFocus();
    delete m_pDragImage;
    CPoint topLeft;
    m_pDragImage = CreateDragImage(m_nDragIndex, &topLeft);
    CPoint at(pInfo->ptAction);
    ClientToScreen(&at);
    if (m_pDragImage != nullptr) {
        m_pDragImage->BeginDrag(0, CPoint(kDragHotSpot, kDragHotSpot));
        CImageList::DragEnter(nullptr, at);
    }
    m_bDragging = TRUE;
    m_nDropIndex = -1;
    m_pDropWnd = this;
    m_ptDrag = pInfo->ptAction;
    SetCapture();
}

void CEditListCtrl::DragTo(CPoint point) {
    CImageList::DragMove(point);
    // The picture under the cursor is not the window the row goes to.
    const bool shown = CImageList::IsDragImageShown();
    if (shown) {
        CImageList::DragShowNolock(FALSE);
    }
    m_pDropWnd = CWnd::WindowFromPoint(point);
    if (shown) {
        CImageList::DragShowNolock(TRUE);
    }
    m_ptDrag = point;
    if (m_pDropWnd == nullptr) {
        return;
    }
    m_pDropWnd->ScreenToClient(&m_ptDrag);
    auto* list = dynamic_cast<CListCtrl*>(m_pDropWnd);
    if (list == nullptr) {
        return;
    }
    m_nDropIndex = list->HitTest(m_ptDrag);
    const int top = list->GetTopIndex();
    const int last = top + list->GetCountPerPage() - 1;
    int scrollTo = -1;
    if (m_nDropIndex >= 0 && m_nDropIndex == top && top > 0) {
        scrollTo = top - 1;
    } else if (m_nDropIndex >= 0 && m_nDropIndex == last && last + 1 < list->GetItemCount()) {
        scrollTo = last + 1;
    }
    if (scrollTo >= 0) {
        CImageList::DragShowNolock(FALSE);
        list->EnsureVisible(scrollTo, FALSE);
        list->UpdateWindow();
        CImageList::DragShowNolock(TRUE);
    }
}

void CEditListCtrl::DropAt(CPoint point) {
    DragTo(point);
    if (GetCapture() == this) {
        ReleaseCapture();
    }
    m_bDragging = FALSE;
    CImageList::EndDrag();
    delete m_pDragImage;
    m_pDragImage = nullptr;
    if (dynamic_cast<CListCtrl*>(m_pDropWnd) == nullptr || m_nDragIndex < 0 || m_nDragIndex >= GetItemCount()) {
        return;  // dropped outside a list: nothing moves
    }
    // Rows start at the list's left edge (scrolled rows further left).
    CRect first;
    const int left = GetItemCount() > 0 && GetItemRect(GetTopIndex(), &first, LVIR_BOUNDS) ? int(first.left) : 0;
    const int drop = HitTest(CPoint(std::max(left, 0), m_ptDrag.y + kDropProbeBelow));
    MoveRow(m_nDragIndex, drop < 0 ? GetItemCount() : drop);
    if (CHeaderCtrl* header = GetHeaderCtrl(); header != nullptr) {
        header->Invalidate();
    }
    NotifyChanged(0, -1);
}

void CEditListCtrl::MoveRow(int nFrom, int nTo) {
    const UINT states = LVIS_FOCUSED | LVIS_SELECTED;
    const int at = InsertItem(nTo, GetItemText(nFrom, 0));
    if (at < 0) {
        return;
    }
    const int source = at <= nFrom ? nFrom + 1 : nFrom;
    SetItemData(at, GetItemData(source));
    const int columns = GetColumnCount();
    for (int column = 1; column < columns; ++column) {
        SetItemText(at, column, GetItemText(source, column));
    }
    const UINT state = GetItemState(source, states);
    DeleteItem(source);
    SetItemState(at > source ? at - 1 : at, state, states);
}
