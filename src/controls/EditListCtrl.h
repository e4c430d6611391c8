#pragma once
// A report list whose cells are edited in place. Each of the first 32
// columns is read-only, a text column with a length limit (optionally
// digits only) or handled by a CListCellHandler that edits and draws its
// cells. A click on a cell of the focused row opens its editor; Tab,
// Shift+Tab and Enter walk on from cell to cell and row to row (appending
// rows at the end); rows move by drag and drop. The parent hears of every
// finished edit and every moved row through LVN_ITEMCHANGED.

#include "platform/ui/controls/ListCtrl.h"

#include <array>
#include <cstdint>

class CImageList;
class CListCellHandler;

class CEditListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CEditListCtrl)
public:
    // Columns beyond this count are never editable.
    static constexpr int kMaxColumns = 32;
    static constexpr uint8_t kDefaultLimit = 255;

    // Direction of EditNextCell.
    enum Direction : int { Forwards = 1, Backwards = 2 };

    CEditListCtrl();
    ~CEditListCtrl() override;

    // --- column configuration ---------------------------------------------------------------
    // All columns text columns of limit 255; digits-only bits and handlers cleared.
    void ResetColumns();
    // All columns read-only, handlers cleared; the digits-only bits stay.
    void ClearColumns();
    // A text column of that limit (1 to 255); its handler cleared.
    void SetColumnType(int nColumn, int nLimit);
    void SetColumnNumeric(int nColumn, BOOL bNumeric);
    void SetColumnReadOnly(int nColumn);
    // The handler edits and draws the column (not owned).
    void SetColumnHandler(int nColumn, CListCellHandler* pHandler);
    // The column's handler takes over the header and draws the column's item.
    BOOL AttachHeaderHandler(int nColumn);

    // --- rows and cells -------------------------------------------------------------------------
    int GetFocusedItem() const;
    // Focus and selection move to the row, which is scrolled into view.
    void SelectItem(int nRow);
    int GetColumnCount() const;
    // Column 0 ends where column 1 starts.
    BOOL GetCellRect(int nRow, int nColumn, int nArea, CRect& rect) const;
    // The row under a client point (-1 for none) and its column.
    int HitTestCell(CPoint point, int* pColumn) const;
    // Opens the cell's editor (text edit or handler); FALSE for a column
    // that has neither or a cell that cannot be shown.
    BOOL EditCell(int nRow, int nColumn, CPoint point);
    // Opens the first editable cell from the column on in the direction.
    BOOL EditNextCell(int nRow, int nColumn, int nDirection);

    // The configuration, for the dialogs that build on it.
    uint8_t GetColumnLimit(int nColumn) const;
    BOOL IsColumnNumeric(int nColumn) const;
    CListCellHandler* GetColumnHandler(int nColumn) const;
    BOOL IsDragging() const { return m_bDragging; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The walk on after an edit ended by Tab or Enter, waiting for the
    // focus to come back to the list.
    struct PendingWalk {
        bool active = false;
        int row = 0;
        int column = 0;
        UINT marks = 0;
    };

    static bool IsColumn(int nColumn) { return nColumn >= 0 && nColumn < kMaxColumns; }
    void OnLeftButtonDown(UINT nFlags, CPoint point);
    // Scrolls the cell into view; FALSE when it cannot be shown.
    BOOL PrepareCell(int nRow, int nColumn, CRect& rect);
    BOOL OpenTextEditor(int nRow, int nColumn);
    BOOL EditWithHandler(int nRow, int nColumn, CPoint point);
    LRESULT OnEndLabelEdit(NMLVDISPINFO* pInfo);
    void WalkOn(const PendingWalk& walk);
    void RunPendingWalk();
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW* pDraw);
    void NotifyChanged(int nRow, int nColumn);

    // Dragging rows (EditListCtrlDrag.cpp).
    void BeginRowDrag(const NMLISTVIEW* pInfo);
    void DragTo(CPoint point);
    void DropAt(CPoint point);
    void MoveRow(int nFrom, int nTo);

    std::array<uint8_t, kMaxColumns> m_limits{};
    uint32_t m_numericMask = 0;
    std::array<CListCellHandler*, kMaxColumns> m_handlers{};
    PendingWalk m_pending;

    BOOL m_bDragging = FALSE;
    int m_nDragIndex = -1;
    int m_nDropIndex = -1;
    CWnd* m_pDropWnd = nullptr;
    CPoint m_ptDrag{0, 0};
    CImageList* m_pDragImage = nullptr;
};
