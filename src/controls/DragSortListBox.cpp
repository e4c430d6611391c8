/*
 * Lets the user drag the selected items of a list box to another place. A press on a selected item
 * arms a drag and captures the mouse, a move beyond the system's drag distance starts it, and the
 * release passes the index from DropIndexAt to MoveSelection. m_bDragging is set only while
 * m_bArmed is, and losing the capture to another window clears both. The parent hears of presses
 * and moves through SendParent.
 */
#include "controls/DragSortListBox.h"

#include "controls/ControlNotices.h"
#include "platform/ui/SystemMetrics.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CDragSortListBox, CListBox)

namespace {

// Keeps an entry's text and data while the entry itself is deleted and inserted anew.
struct Item {
    CString text;
    DWORD_PTR data;
};

}  // namespace

void CDragSortListBox::SendParent(UINT message, LPARAM lParam) {
    if (CWnd* parent = GetParent(); parent != nullptr) {
        parent->SendMessage(message, WPARAM(GetDlgCtrlID()), lParam);
    }
}

// The indices come in ascending order, which MoveSelection relies on when it deletes from the
// back.
std::vector<int> CDragSortListBox::GetSelection() const {
    std::vector<int> selected;
    if ((GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) == 0) {
        if (const int current = GetCurSel(); current >= 0) {
            selected.push_back(current);
        }
        return selected;
    }
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        if (GetSel(i) > 0) {
            selected.push_back(i);
        }
    }
    return selected;
}

// nIndex counts in the list as it is before the move. With A B C D E, B and D selected and index
// 4, both lie in front of it, so they are inserted at 4 - 2 = 2: A C B D E. The parent is notified
// even if the order ends up the same.
BOOL CDragSortListBox::MoveSelection(int nIndex) {
    const std::vector<int> selected = GetSelection();
    if (selected.empty()) {
        return FALSE;
    }
    // An owner-drawn list without LBS_HASSTRINGS has no texts; its item data is then what gets
    // inserted.
    const bool strings = (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) == 0 ||
                         (GetStyle() & LBS_HASSTRINGS) != 0;
    const int count = GetCount();
    nIndex = std::clamp(nIndex, 0, count);
    std::vector<Item> moved;
    moved.reserve(selected.size());
    int before = 0;  // selected items in front of the drop index
    for (int index : selected) {
        Item item{CString(), GetItemData(index)};
        if (strings) {
            GetText(index, item.text);
        }
        moved.push_back(item);
        before += index < nIndex ? 1 : 0;
    }
    // From the back, so that the indices still to be deleted stay valid.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        DeleteString(UINT(*it));
    }
    int at = nIndex - before;
    const bool multiple = (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    for (const Item& item : moved) {
        const int inserted =
            strings ? InsertString(at, item.text) : InsertString(at, reinterpret_cast<LPCTSTR>(item.data));
        if (strings) {
            SetItemData(inserted, item.data);
        }
        if (multiple) {
            SetSel(inserted, TRUE);
        } else {
            SetCurSel(inserted);
        }
        ++at;
    }
    SendParent(UM_DRAGSORT_MOVED, 0);
    return TRUE;
}

// For an item from y 32 to 48 the middle is 40: y 39 gives its own index, y 40 the one after it.
// An empty list gives 0.
int CDragSortListBox::DropIndexAt(CPoint point) const {
    BOOL outside = FALSE;
    const int item = int(ItemFromPoint(point, outside));
    if (GetCount() == 0) {
        return 0;
    }
    CRect rect;
    GetItemRect(item, &rect);
    if (outside && point.y >= rect.bottom) {
        return GetCount();  // below the last item
    }
    // The lower half of an item drops behind it.
    return point.y >= rect.CenterPoint().y ? item + 1 : item;
}

void CDragSortListBox::OnLeftButtonDown(CPoint point) {
    SendParent(UM_DRAGSORT_LBUTTON, MAKELPARAM(point.x, point.y));
    BOOL outside = FALSE;
    const int item = int(ItemFromPoint(point, outside));
    // The base class does not see this press, as it could reduce a multiple selection before the
    // drag begins; OnLeftButtonUp makes up for it if no drag follows.
    if (m_bDragEnabled && !outside && GetSel(item) > 0) {
        // Pressed on the selection: keep it whole for a drag.
        m_bArmed = TRUE;
        m_bDragging = FALSE;
        m_ptPress = point;
        SetFocus();
        SetCapture();
        return;
    }
    Default();
}

void CDragSortListBox::OnLeftButtonUp(CPoint point) {
    const BOOL dragged = m_bDragging;
    // Cleared before ReleaseCapture, whose WM_CAPTURECHANGED would otherwise find the drag still
    // armed; the copy in dragged remembers the outcome.
    m_bArmed = FALSE;
    m_bDragging = FALSE;
    if (GetCapture() == this) {
        ReleaseCapture();
    }
    if (dragged) {
        MoveSelection(DropIndexAt(point));
        return;
    }
    // A click on the selection without a drag selects the clicked item alone.
    BOOL outside = FALSE;
    const int item = int(ItemFromPoint(point, outside));
    if (!outside) {
        if ((GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0) {
            // Index -1 addresses all items: the whole selection is cleared before the clicked item
            // is set.
            SetSel(-1, FALSE);
            SetSel(item, TRUE);
        }
        SetCurSel(item);
    }
}

LRESULT CDragSortListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
        case WM_LBUTTONDOWN:
            OnLeftButtonDown(point);
            return 0;
        case WM_MOUSEMOVE:
            if (m_bArmed && !m_bDragging &&
                (std::abs(point.x - m_ptPress.x) > GetSystemMetrics(SM_CXDRAG) ||
                 std::abs(point.y - m_ptPress.y) > GetSystemMetrics(SM_CYDRAG))) {
                // Stays set for the rest of the press, even if the pointer returns to its starting
                // point.
                m_bDragging = TRUE;
            }
            // Moves are kept from the base class while armed, so they cannot change the selection.
            if (m_bArmed) {
                return 0;
            }
            break;
        case WM_LBUTTONUP:
            if (m_bArmed) {
                OnLeftButtonUp(point);
                return 0;
            }
            break;
        case WM_CAPTURECHANGED:
            if (m_bArmed && reinterpret_cast<HWND>(lParam) != m_hWnd) {
                m_bArmed = FALSE;  // a drag cancelled from outside moves nothing
                m_bDragging = FALSE;
            }
            break;
        case WM_RBUTTONDOWN: {
            const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
            SendParent(UM_RBUTTON_DOWN, lParam);
            return result;
        }
        case WM_RBUTTONUP: {
            const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
            SendParent(UM_RBUTTON_UP, lParam);
            return result;
        }
        default:
            break;
    }
    return CListBox::WindowProc(message, wParam, lParam);
}

// Drawing and measuring are answered as not handled here and do not reach CListBox.
BOOL CDragSortListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_DRAWITEM || message == WM_MEASUREITEM) {
        return FALSE;
    }
    return CListBox::OnChildNotify(message, wParam, lParam, pResult);
}
