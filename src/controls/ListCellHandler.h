#pragma once
// A column handler of an editable list: it edits and draws the cells of
// its column in its own way and, once attached to the list's header, draws
// that column's header item as a push button. The base edits nothing and
// draws no cell; derived handlers supply the behaviour. Handlers are owned
// by the dialog that sets them.

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/ui/controls/ListCtrl.h"

class CDC;

class CListCellHandler : public CHeaderCtrl {
    DECLARE_DYNAMIC(CListCellHandler)
public:
    // Leaves the list's header window alone: the header belongs to the list.
    ~CListCellHandler() override;

    // The header item as a push button with its text 4 pixels in, one line
    // centred vertically.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // rect: the cell in list client coordinates; point: the click (0, 0
    // when reached by keyboard). TRUE when the text was changed.
    virtual BOOL EditCell(const CRect& rect, CPoint point, CString& text);
    // Draws the whole cell.
    virtual void DrawCell(CDC* pDC, const CRect& rect, const CString& text);
};
