/*
 * Sorts messages before the base box sees them: "%" goes straight to CEdit or is dropped, Tab,
 * Enter and focus loss pass with m_bValidationOff raised, and the rest pass unchanged.
 */
#include "bars/ParaPercentEditBox.h"

LRESULT CParaPercentEditBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR) {
        if (wParam == '\t' || wParam == '\r') {
            return WithoutRangeCheck(message, wParam, lParam);
        }
        if (wParam == '%') {
            // Past the number filter, which knows no "%".
            return AcceptsPercent() ? CEdit::WindowProc(message, wParam, lParam) : 0;
        }
    }
    if (message == WM_KILLFOCUS) {
        return WithoutRangeCheck(message, wParam, lParam);
    }
    return CParaEditBox::WindowProc(message, wParam, lParam);
}

LRESULT CParaPercentEditBox::WithoutRangeCheck(UINT message, WPARAM wParam, LPARAM lParam) {
    // Restored rather than cleared, because Enter can move the focus and bring WM_KILLFOCUS
    // through here while the outer call still runs.
    const BOOL previous = m_bValidationOff;
    m_bValidationOff = TRUE;
    const LRESULT result = CParaEditBox::WindowProc(message, wParam, lParam);
    m_bValidationOff = previous;
    return result;
}

// Only one "%", and only at the end of the text.
bool CParaPercentEditBox::AcceptsPercent() const {
    CString text;
    GetWindowText(text);
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // With "12" the caret must stand at 2; a selection or an existing "%" refuses the key.
    return text.Find('%') < 0 && start == end && end == text.GetLength();
}
