#pragma once
// An owner-drawn list box whose owner draws the items and whose selected
// items the user reorders by dragging them to another place (once the
// owner has switched dragging on). Every reordering, by drag or by
// MoveSelection, ends with UM_DRAGSORT_MOVED to the parent; a left-button
// press is reported with UM_DRAGSORT_LBUTTON, a right-button press and
// release with UM_RBUTTON_DOWN and UM_RBUTTON_UP (lParam: the point in the
// list's client coordinates).

#include "platform/ui/controls/ListBox.h"

#include <vector>

class CDragSortListBox : public CListBox {
    DECLARE_DYNAMIC(CDragSortListBox)
public:
    void EnableDragging(BOOL bEnable) { m_bDragEnabled = bEnable; }
    BOOL IsDraggingEnabled() const { return m_bDragEnabled; }
    BOOL IsDragging() const { return m_bDragging; }

    // Moves the selected items, in their order, in front of the item at
    // nIndex (the count: to the end) and tells the parent. FALSE when
    // nothing is selected.
    BOOL MoveSelection(int nIndex);
    // The selected items in ascending order.
    std::vector<int> GetSelection() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The owner draws and measures the items.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void SendParent(UINT message, LPARAM lParam);
    void OnLeftButtonDown(CPoint point);
    void OnLeftButtonUp(CPoint point);
    // The index a drop at the point lands in front of.
    int DropIndexAt(CPoint point) const;

    BOOL m_bDragEnabled = FALSE;
    BOOL m_bArmed = FALSE;     // pressed on a selected item, dragging on
    BOOL m_bDragging = FALSE;  // moved far enough to be a drag
    CPoint m_ptPress{0, 0};
};
