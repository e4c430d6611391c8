#pragma once
// The edit that lives over one cell of an editable list while the cell is
// edited. Tab, Enter and Escape end it by giving the focus back to the
// list; losing the focus reports the text (none when cancelled) with
// LVN_ENDLABELEDIT to the list's parent, which reflects it to the list.
// Made with new; it deletes itself when its window is destroyed.

#include "controls/SelfEndingEdit.h"

// The editor's control id.
constexpr UINT kInPlaceEditId = 100;
// Marks in the item mask of the end notification: how the edit ended.
constexpr UINT kEndedByTab = 0x1000;
constexpr UINT kEndedWithShift = 0x2000;
constexpr UINT kEndedByEnter = 0x4000;

class CInPlaceEdit : public CSelfEndingEdit {
public:
    CInPlaceEdit(int nRow, int nColumn, const CString& text);

    // A child of the list with the list's font, showing the text all
    // selected, with the focus; limit: the most characters.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pList, UINT nLimit);

    int m_nRow;
    int m_nColumn;
    CString m_strInitial;
    BOOL m_bEnter = FALSE;
    BOOL m_bShift = FALSE;
    BOOL m_bTab = FALSE;

protected:
    void OnEndKey(UINT nChar) override;
    void ReportEnd() override;
};
