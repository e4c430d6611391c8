#pragma once
// The edit over a name in a list while the name is renamed: Enter and Tab
// end the edit, Escape cancels it; when it loses the focus it reports the
// new text (or none when cancelled) to its parent with UM_RENAME_ENDED and
// goes. It widens itself to its text. Made with new; it deletes itself
// when its window is destroyed.

#include "controls/SelfEndingEdit.h"

class CUmbenennEdit : public CSelfEndingEdit {
public:
    CUmbenennEdit(int nIndex, const CString& text);

    // Shows the text all selected, with the parent's font and the focus.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int m_nIndex;
    CString m_strText;

protected:
    void ReportEnd() override;
};
