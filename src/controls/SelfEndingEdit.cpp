/*
 * Runs an in-place edit from creation to self-deletion. CreateOver opens it over a rectangle of
 * the parent, and WindowProc then handles the ending keys and widens the edit after ordinary
 * characters. Enter, Tab and Escape only move the focus to the parent; the resulting WM_KILLFOCUS
 * does the reporting and destroys the window, so a mouse click elsewhere ends the edit by the same
 * path. PostNcDestroy finally frees the object, which therefore has to come from new.
 */
#include "controls/SelfEndingEdit.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/controls/ControlStyles.h"

#include <algorithm>

BOOL CSelfEndingEdit::CreateOver(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                                 const CString& text, UINT nLimit) {
    if (pParentWnd == nullptr || !CEdit::Create(dwStyle, rect, pParentWnd, nID)) {
        return FALSE;
    }
    if (nLimit > 0) {
        LimitText(int(nLimit));
    }
    SetFont(pParentWnd->GetFont());
    SetWindowText(text);
    SetFocus();
    SetSel(0, -1);
    return TRUE;
}

void CSelfEndingEdit::OnEndKey(UINT) {}

// Only ever grows the edit, so deleting text leaves the width as it is. With the left edge at 20,
// text 80 wide and the margin of 5, the wanted right edge is 105; a parent client width of 100
// cuts that to 100.
void CSelfEndingEdit::WidenToText() {
    CWnd* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    CString text;
    GetWindowText(text);
    CSize extent;
    {
        // The inner block puts the old font back and releases the DC before the window is resized.
        CClientDC dc(this);
        CFont* font = GetFont();
        CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
        extent = dc.GetTextExtent(text);
        if (old != nullptr) {
            dc.SelectObject(old);
        }
    }
    CRect rect;
    GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    CRect parentClient;
    parent->GetClientRect(&parentClient);
    const int right = std::min(int(parentClient.right), int(rect.left) + int(extent.cx) + kTextMargin);
    if (right > rect.right) {
        SetWindowPos(nullptr, 0, 0, right - rect.left, rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT CSelfEndingEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE:
            // Tab, Enter, Escape, Delete and Ctrl combinations are the edit's, not the dialog's.
            return DLGC_WANTALLKEYS;
        case WM_CHAR:
            if (wParam == 0x1B || wParam == '\r' || wParam == '\t') {
                if (wParam == 0x1B) {
                    // Set before the focus moves, because ReportEnd already runs inside the
                    // SetFocus call below.
                    m_bCancelled = TRUE;
                } else {
                    OnEndKey(UINT(wParam));
                }
                if (CWnd* parent = GetParent(); parent != nullptr) {
                    parent->SetFocus();
                }
                // The focus change may already have deleted this object, so no member may be
                // touched from here on.
                return 0;
            }
            {
                const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
                WidenToText();
                return result;
            }
        case WM_KEYDOWN:
            if (wParam == VK_TAB || wParam == VK_RETURN || wParam == VK_ESCAPE) {
                return 0;  // ended by their characters
            }
            break;
        case WM_KILLFOCUS: {
            const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
            if (!m_bReported) {
                // Set before ReportEnd, since the report may itself move the focus and come back
                // here.
                m_bReported = true;
                ReportEnd();
                DestroyWindow();
            }
            // DestroyWindow leads to delete this, so only the local result is used afterwards.
            return result;
        }
        default:
            break;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

void CSelfEndingEdit::PostNcDestroy() {
    CEdit::PostNcDestroy();
    delete this;
}
