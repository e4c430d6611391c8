#include "controls/InPlaceEdit.h"

#include "platform/ui/Input.h"
#include "platform/ui/controls/ListCtrl.h"

CInPlaceEdit::CInPlaceEdit(int nRow, int nColumn, const CString& text)
    : m_nRow(nRow), m_nColumn(nColumn), m_strInitial(text) {}

BOOL CInPlaceEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pList, UINT nLimit) {
    return CreateOver(dwStyle, rect, pList, kInPlaceEditId, m_strInitial, nLimit);
}

void CInPlaceEdit::OnEndKey(UINT nChar) {
    if (nChar == '\r') {
        m_bEnter = TRUE;
    } else {
        m_bTab = TRUE;
        m_bShift = GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE;
    }
}

void CInPlaceEdit::ReportEnd() {
    CWnd* list = GetParent();
    CWnd* owner = list != nullptr ? list->GetParent() : nullptr;
    if (owner == nullptr) {
        return;
    }
    CString text;
    GetWindowText(text);
    NMLVDISPINFO info{};
    info.hdr.hwndFrom = list->m_hWnd;
    info.hdr.idFrom = kInPlaceEditId;
    info.hdr.code = LVN_ENDLABELEDIT;
    info.item.mask = LVIF_TEXT | (m_bTab ? kEndedByTab : 0) | (m_bShift ? kEndedWithShift : 0) |
                     (m_bEnter ? kEndedByEnter : 0);
    info.item.iItem = m_nRow;
    info.item.iSubItem = m_nColumn;
    info.item.pszText = m_bCancelled ? nullptr : const_cast<LPSTR>(text.str().c_str());
    info.item.cchTextMax = text.GetLength();
    owner->SendMessage(WM_NOTIFY, WPARAM(kInPlaceEditId), reinterpret_cast<LPARAM>(&info));
}
