#include "dialogs/controls/InPlaceEdit.h"

#include "dialogs/controls/EditWidening.h"
#include "platform/ui/Input.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/controls/ListCtrl.h"

CInPlaceEdit::CInPlaceEdit(int nRow, int nColumn, const CString& text)
    : m_nRow(nRow), m_nColumn(nColumn), m_strInitial(text) {}

BOOL CInPlaceEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pList, UINT nLimit) {
    if (pList == nullptr || !CEdit::Create(dwStyle, rect, pList, kInPlaceEditId)) {
        return FALSE;
    }
    SetFont(pList->GetFont());
    SetWindowText(m_strInitial);
    LimitText(int(nLimit));
    SetFocus();
    SetSel(0, -1);
    return TRUE;
}

void CInPlaceEdit::ReportEnd() {
    if (m_bReported) {
        return;
    }
    m_bReported = true;
    CWnd* list = GetParent();
    CWnd* owner = list != nullptr ? list->GetParent() : nullptr;
    if (owner != nullptr) {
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
    DestroyWindow();
}

LRESULT CInPlaceEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE:
            // Tab, Enter, Escape, Delete and Ctrl combinations are the editor's, not the dialog's.
            return DLGC_WANTALLKEYS;
        case WM_CHAR:
            switch (wParam) {
                case 0x1B:
                    m_bCancelled = TRUE;
                    break;
                case '\r':
                    m_bEnter = TRUE;
                    break;
                case '\t':
                    m_bTab = TRUE;
                    m_bShift = GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE;
                    break;
                default: {
                    const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
                    WidenEditToText(*this);
                    return result;
                }
            }
            if (CWnd* list = GetParent(); list != nullptr) {
                list->SetFocus();
            }
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_TAB || wParam == VK_RETURN || wParam == VK_ESCAPE) {
                return 0;  // ended by their characters
            }
            break;
        case WM_KILLFOCUS: {
            const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
            ReportEnd();
            return result;
        }
        default:
            break;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

void CInPlaceEdit::PostNcDestroy() {
    CEdit::PostNcDestroy();
    delete this;
}
