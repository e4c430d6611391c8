/*
 * Reports the result of a rename to the parent, using the base class for keys, focus and lifetime.
 */
#include "controls/UmbenennEdit.h"

#include "controls/ControlNotices.h"

CUmbenennEdit::CUmbenennEdit(int nIndex, const CString& text) : m_nIndex(nIndex), m_strText(text) {}

BOOL CUmbenennEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateOver(dwStyle, rect, pParentWnd, nID, m_strText);
}

void CUmbenennEdit::ReportEnd() {
    GetWindowText(m_strText);
    // Cancelling sends 0 instead of a pointer, which the handler can tell apart from an empty
    // name.
    if (CWnd* parent = GetParent(); parent != nullptr) {
        // The text lives in this object until the handler returns.
        const LPARAM text = m_bCancelled ? 0 : reinterpret_cast<LPARAM>(m_strText.str().c_str());
        parent->SendMessage(UM_RENAME_ENDED, WPARAM(m_nIndex), text);
    }
}
