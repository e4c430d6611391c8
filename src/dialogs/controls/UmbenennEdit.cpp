#include "dialogs/controls/UmbenennEdit.h"

#include "dialogs/controls/ControlNotices.h"
#include "dialogs/controls/EditWidening.h"
#include "platform/ui/controls/ControlStyles.h"

CUmbenennEdit::CUmbenennEdit(int nIndex, const CString& text) : m_nIndex(nIndex), m_strText(text) {}

BOOL CUmbenennEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (pParentWnd == nullptr || !CEdit::Create(dwStyle, rect, pParentWnd, nID)) {
        return FALSE;
    }
    SetFont(pParentWnd->GetFont());
    SetWindowText(m_strText);
    SetFocus();
    SetSel(0, -1);
    return TRUE;
}

void CUmbenennEdit::ReportEnd() {
    if (m_bReported) {
        return;
    }
    m_bReported = true;
    GetWindowText(m_strText);
    if (CWnd* parent = GetParent(); parent != nullptr) {
        // The text lives in this object until the handler returns.
        const LPARAM text = m_bCancelled ? 0 : reinterpret_cast<LPARAM>(m_strText.str().c_str());
        parent->SendMessage(UM_RENAME_ENDED, WPARAM(m_nIndex), text);
    }
    DestroyWindow();
}

LRESULT CUmbenennEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE:
            return DLGC_WANTALLKEYS;
        case WM_CHAR:
            if (wParam == 0x1B || wParam == '\r' || wParam == '\t') {
                m_bCancelled = wParam == 0x1B ? TRUE : FALSE;
                if (CWnd* parent = GetParent(); parent != nullptr) {
                    parent->SetFocus();
                }
                return 0;
            }
            {
                const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
                WidenEditToText(*this);
                return result;
            }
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

void CUmbenennEdit::PostNcDestroy() {
    CEdit::PostNcDestroy();
    delete this;
}
