#include "controls/EditListCtrl.h"

#include "controls/InPlaceEdit.h"
#include "controls/ListCellHandler.h"
#include "platform/gdi/DC.h"
#include "platform/ui/controls/ImageList.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CEditListCtrl, CListCtrl)

namespace {

// Posted to the list after an edit ended by Tab or Enter, in case the
// focus does not come back to the list to carry the walk on.
constexpr UINT kRunPendingWalk = WM_APP + 0x181;
// A column this narrow or narrower gets no editor.
constexpr int kNarrowestEditable = 4;
// The editor's text starts this far in from the cell's left edge.
constexpr int kEditorIndent = 4;

}  // namespace

CEditListCtrl::CEditListCtrl() {
    ResetColumns();
}

CEditListCtrl::~CEditListCtrl() {
    delete m_pDragImage;
}

// --- column configuration -------------------------------------------------------------------------

void CEditListCtrl::ResetColumns() {
    m_limits.fill(kDefaultLimit);
    m_numericMask = 0;
    m_handlers.fill(nullptr);
}

void CEditListCtrl::ClearColumns() {
    m_limits.fill(0);
    m_handlers.fill(nullptr);
}

void CEditListCtrl::SetColumnType(int nColumn, int nLimit) {
    if (IsColumn(nColumn) && nLimit >= 1 && nLimit <= kDefaultLimit) {
        m_limits[size_t(nColumn)] = uint8_t(nLimit);
        m_handlers[size_t(nColumn)] = nullptr;
    }
}

void CEditListCtrl::SetColumnNumeric(int nColumn, BOOL bNumeric) {
    if (IsColumn(nColumn)) {
        const uint32_t bit = uint32_t(1) << nColumn;
        m_numericMask = bNumeric ? (m_numericMask | bit) : (m_numericMask & ~bit);
    }
}

void CEditListCtrl::SetColumnReadOnly(int nColumn) {
    if (IsColumn(nColumn)) {
        m_limits[size_t(nColumn)] = 0;
        m_handlers[size_t(nColumn)] = nullptr;
    }
}

void CEditListCtrl::SetColumnHandler(int nColumn, CListCellHandler* pHandler) {
    if (IsColumn(nColumn)) {
        m_limits[size_t(nColumn)] = 0;
        m_handlers[size_t(nColumn)] = pHandler;
    }
}

BOOL CEditListCtrl::AttachHeaderHandler(int nColumn) {
    CListCellHandler* handler = GetColumnHandler(nColumn);
    CHeaderCtrl* header = GetHeaderCtrl();
    if (handler == nullptr || header == nullptr || nColumn >= GetColumnCount()) {
        return FALSE;
    }
    const HWND headerWindow = header->m_hWnd;
    if (handler->m_hWnd != headerWindow) {
        // The header has one object: a handler attached before gives way.
        if (CWnd* before = CWnd::FromHandlePermanent(headerWindow); before != nullptr) {
            before->UnsubclassWindow();
        }
        if (!handler->SubclassWindow(headerWindow)) {
            return FALSE;
        }
    }
    HDITEM item{};
    item.mask = HDI_FORMAT;
    handler->GetItem(nColumn, &item);
    item.fmt |= int(HDF_OWNERDRAW);
    return handler->SetItem(nColumn, &item);
}

uint8_t CEditListCtrl::GetColumnLimit(int nColumn) const {
    return IsColumn(nColumn) ? m_limits[size_t(nColumn)] : 0;
}

BOOL CEditListCtrl::IsColumnNumeric(int nColumn) const {
    return IsColumn(nColumn) && (m_numericMask & (uint32_t(1) << nColumn)) != 0 ? TRUE : FALSE;
}

CListCellHandler* CEditListCtrl::GetColumnHandler(int nColumn) const {
    return IsColumn(nColumn) ? m_handlers[size_t(nColumn)] : nullptr;
}

// --- rows and cells -------------------------------------------------------------------------------

int CEditListCtrl::GetFocusedItem() const {
    return GetNextItem(-1, LVNI_FOCUSED);
}

void CEditListCtrl::SelectItem(int nRow) {
    if (nRow < 0 || nRow >= GetItemCount()) {
        return;
    }
    const UINT both = LVIS_FOCUSED | LVIS_SELECTED;
    if (const int focused = GetFocusedItem(); focused >= 0) {
        SetItemState(focused, 0, both);
    }
    SetItemState(nRow, both, both);
    EnsureVisible(nRow, FALSE);
}

int CEditListCtrl::GetColumnCount() const {
    CHeaderCtrl* header = GetHeaderCtrl();
    return header != nullptr ? header->GetItemCount() : 0;
}

BOOL CEditListCtrl::GetCellRect(int nRow, int nColumn, int nArea, CRect& rect) const {
    if (nColumn == 0) {
        if (!GetItemRect(nRow, &rect, UINT(nArea))) {
            return FALSE;
        }
        CRect next;
        if (GetColumnCount() > 1 && GetSubItemRect(nRow, 1, nArea, next)) {
            rect.right = next.left;
        }
        return TRUE;
    }
    return GetSubItemRect(nRow, nColumn, nArea, rect);
}

int CEditListCtrl::HitTestCell(CPoint point, int* pColumn) const {
    if (pColumn != nullptr) {
        *pColumn = -1;
    }
    int row = HitTest(point);
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT) {
        return row;
    }
    const int top = GetTopIndex();
    const int bottom = std::min(top + GetCountPerPage(), GetItemCount());
    const int columns = GetColumnCount();
    for (row = top; row < bottom; ++row) {
        CRect bounds;
        if (!GetItemRect(row, &bounds, LVIR_BOUNDS) || !bounds.PtInRect(point)) {
            continue;
        }
        int left = bounds.left;
        for (int column = 0; column < columns; ++column) {
            const int width = GetColumnWidth(column);
            if (point.x >= left && point.x <= left + width) {
                if (pColumn != nullptr) {
                    *pColumn = column;
                }
                break;
            }
            left += width;
        }
        return row;
    }
    return -1;
}

BOOL CEditListCtrl::PrepareCell(int nRow, int nColumn, CRect& rect) {
    if (!EnsureVisible(nRow, TRUE) || nColumn < 0 || nColumn >= GetColumnCount() ||
        GetColumnWidth(nColumn) <= kNarrowestEditable || !GetCellRect(nRow, nColumn, LVIR_BOUNDS, rect)) {
        return FALSE;
    }
    CRect client;
    GetClientRect(&client);
    if (rect.left < 0 || rect.left > client.right) {
        SendMessage(LVM_SCROLL, WPARAM(rect.left), 0);
        GetCellRect(nRow, nColumn, LVIR_BOUNDS, rect);
    }
    return TRUE;
}

BOOL CEditListCtrl::EditCell(int nRow, int nColumn, CPoint point) {
    if (GetColumnHandler(nColumn) != nullptr) {
        return EditWithHandler(nRow, nColumn, point);
    }
    if (GetColumnLimit(nColumn) > 0) {
        return OpenTextEditor(nRow, nColumn);
    }
    return FALSE;
}

BOOL CEditListCtrl::EditWithHandler(int nRow, int nColumn, CPoint point) {
    CRect rect;
    if (!PrepareCell(nRow, nColumn, rect)) {
        return FALSE;
    }
    CString text = GetItemText(nRow, nColumn);
    if (GetColumnHandler(nColumn)->EditCell(rect, point, text)) {
        SetItemText(nRow, nColumn, text);
    }
    return TRUE;
}

BOOL CEditListCtrl::OpenTextEditor(int nRow, int nColumn) {
    CRect rect;
    if (!PrepareCell(nRow, nColumn, rect)) {
        return FALSE;
    }
    LVCOLUMN column{};
    column.mask = LVCF_FMT;
    GetColumn(nColumn, &column);
    const DWORD align = (column.fmt & LVCFMT_RIGHT) != 0    ? ES_RIGHT
                        : (column.fmt & LVCFMT_CENTER) != 0 ? ES_CENTER
                                                            : ES_LEFT;
    CRect client;
    GetClientRect(&client);
    rect.left += kEditorIndent;
    rect.right = std::min(rect.right, client.right);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | align |
                        (IsColumnNumeric(nColumn) ? ES_NUMBER : 0);
    auto* editor = new CInPlaceEdit(nRow, nColumn, GetItemText(nRow, nColumn));
    if (!editor->Create(style, rect, this, GetColumnLimit(nColumn))) {
        delete editor;
        return FALSE;
    }
    return TRUE;
}

BOOL CEditListCtrl::EditNextCell(int nRow, int nColumn, int nDirection) {
    const int columns = std::min(GetColumnCount(), int(kMaxColumns));
    for (int column = nColumn; column >= 0 && column < columns;
         column += nDirection == Backwards ? -1 : 1) {
        if (GetColumnLimit(column) > 0) {
            return OpenTextEditor(nRow, column);
        }
        if (GetColumnHandler(column) != nullptr) {
            return EditWithHandler(nRow, column, CPoint(0, 0));
        }
    }
    return FALSE;
}

// --- messages -------------------------------------------------------------------------------------

void CEditListCtrl::OnLeftButtonDown(UINT, CPoint point) {
    const int focusedBefore = GetFocusedItem();
    if (GetFocus() != this) {
        SetFocus();
    }
    Default();
    int column = -1;
    const int row = HitTestCell(point, &column);
    if (row < 0) {
        return;
    }
    if (row != focusedBefore) {
        SelectItem(row);
    } else if ((GetStyle() & LVS_EDITLABELS) != 0) {
        EditCell(row, column, point);
    }
}

LRESULT CEditListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            if (!m_bDragging) {
                OnLeftButtonDown(UINT(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
                return 0;
            }
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (GetFocus() != this) {
                SetFocus();  // ends an open edit
            }
            break;
        case WM_KEYUP:
            if (wParam == VK_RETURN) {
                EditNextCell(GetFocusedItem(), 0, Forwards);
                return 0;
            }
            break;
        case WM_SETFOCUS: {
            const LRESULT result = CListCtrl::WindowProc(message, wParam, lParam);
            RunPendingWalk();
            return result;
        }
        case kRunPendingWalk:
            RunPendingWalk();
            return 0;
        case WM_MOUSEMOVE:
            if (m_bDragging) {
                CPoint screen(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
                ClientToScreen(&screen);
                DragTo(screen);
                return 0;
            }
            break;
        case WM_LBUTTONUP:
            if (m_bDragging) {
                CPoint screen(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
                ClientToScreen(&screen);
                DropAt(screen);
                return 0;
            }
            break;
        default:
            break;
    }
    return CListCtrl::WindowProc(message, wParam, lParam);
}

BOOL CEditListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_NOTIFY || lParam == 0) {
        return CListCtrl::OnChildNotify(message, wParam, lParam, pResult);
    }
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    LRESULT result = 0;
    switch (header->code) {
        case LVN_ENDLABELEDIT:
            result = OnEndLabelEdit(reinterpret_cast<NMLVDISPINFO*>(lParam));
            break;
        case NM_CUSTOMDRAW:
            result = OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
            break;
        case LVN_BEGINDRAG:
            BeginRowDrag(reinterpret_cast<const NMLISTVIEW*>(lParam));
            break;
        default:
            return CListCtrl::OnChildNotify(message, wParam, lParam, pResult);
    }
    if (pResult != nullptr) {
        *pResult = result;
    }
    return TRUE;
}

// --- the end of an edit ----------------------------------------------------------------------------

LRESULT CEditListCtrl::OnEndLabelEdit(NMLVDISPINFO* pInfo) {
    const int row = pInfo->item.iItem;
    const int column = pInfo->item.iSubItem;
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount()) {
        return 0;
    }
    if (pInfo->item.pszText != nullptr) {
        SetItemText(row, column, pInfo->item.pszText);
    }
    const UINT marks = pInfo->item.mask & (kEndedByTab | kEndedWithShift | kEndedByEnter);
    if (marks != 0) {
        // The editor is giving the focus back: the next editor opens once
        // the list has it, so the focus ends with the new editor.
        m_pending = PendingWalk{true, row, column, marks};
        if (GetFocus() == this) {
            PostMessage(kRunPendingWalk);
        } else {
            RunPendingWalk();
        }
    }
    NotifyChanged(row, column);
    return 0;
}

void CEditListCtrl::RunPendingWalk() {
    if (!m_pending.active) {
        return;
    }
    const PendingWalk walk = m_pending;
    m_pending = PendingWalk{};
    if (walk.row < GetItemCount()) {
        WalkOn(walk);
    }
}

void CEditListCtrl::WalkOn(const PendingWalk& walk) {
    const int last = GetItemCount() - 1;
    if ((walk.marks & kEndedByEnter) != 0) {
        int target = walk.row + 1;
        if (walk.row == last) {
            if (GetItemText(walk.row, walk.column).IsEmpty()) {
                SelectItem(walk.row);
                return;
            }
            target = InsertItem(last + 1, "");
        }
        SelectItem(target);
        EditNextCell(target, walk.column, Forwards);
        return;
    }
    if ((walk.marks & kEndedByTab) == 0) {
        return;
    }
    const bool backwards = (walk.marks & kEndedWithShift) != 0;
    if (EditNextCell(walk.row, backwards ? walk.column - 1 : walk.column + 1, backwards ? Backwards : Forwards)) {
        return;
    }
    if (!backwards) {
        const int next = walk.row == last ? InsertItem(last + 1, "") : walk.row + 1;
        SelectItem(next);
        EditNextCell(next, 0, Forwards);
    } else if (walk.row > 0) {
        SelectItem(walk.row - 1);
        EditNextCell(walk.row - 1, GetColumnCount() - 1, Backwards);
    }
}

void CEditListCtrl::NotifyChanged(int nRow, int nColumn) {
    CWnd* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    NMLISTVIEW change{};
    change.hdr.hwndFrom = m_hWnd;
    change.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    change.hdr.code = LVN_ITEMCHANGED;
    change.iItem = nRow;
    change.iSubItem = nColumn;
    parent->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&change));
}

// --- drawing -----------------------------------------------------------------------------------------

LRESULT CEditListCtrl::OnCustomDraw(NMLVCUSTOMDRAW* pDraw) {
    switch (pDraw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
            return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            CListCellHandler* handler = GetColumnHandler(pDraw->iSubItem);
            if (handler == nullptr) {
                return CDRF_DODEFAULT;
            }
            const int row = int(pDraw->nmcd.dwItemSpec);
            handler->DrawCell(CDC::FromHandle(pDraw->nmcd.hdc), CRect(pDraw->nmcd.rc),
                              GetItemText(row, pDraw->iSubItem));
            return CDRF_SKIPDEFAULT;
        }
        default:
            return CDRF_DODEFAULT;
    }
}
