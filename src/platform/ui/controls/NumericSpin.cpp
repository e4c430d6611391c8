#include "platform/ui/controls/NumericSpin.h"

#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CNumericEdit, CEdit)
IMPLEMENT_DYNAMIC(CNumSpinCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CNumericEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CNumSpinCtrl, CSpinButtonCtrl)
    ON_NOTIFY_REFLECT(UDN_DELTAPOS, &CNumSpinCtrl::OnDeltaPos)
END_MESSAGE_MAP()

namespace {

CString FormatNumber(double value, int decimals, bool trim) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string shown = text;
    if (trim && shown.find('.') != std::string::npos) {
        while (!shown.empty() && shown.back() == '0') {
            shown.pop_back();
        }
        if (!shown.empty() && shown.back() == '.') {
            shown.pop_back();
        }
    }
    return CString(shown.c_str());
}

}  // namespace

// --- CNumericEdit ---------------------------------------------------------------------------------

void CNumericEdit::SetValue(double value) {
    SetWindowText(FormatNumber(value, m_decimals, false));
}

double CNumericEdit::GetValue() const {
    CString text;
    GetWindowText(text);
    return std::atof(text.str().c_str());
}

void CNumericEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar < 0x20) {
        Default();  // Backspace and the control characters
        return;
    }
    CString text;
    GetWindowText(text);
    int start = 0;
    int end = 0;
    GetSel(start, end);
    const std::string& t = text.str();
    const size_t point = t.find('.');
    const bool pointSelected = point != std::string::npos && int(point) >= start && int(point) < end;
    if (nChar == ',' || nChar == '.') {
        if (m_decimals == 0 || (point != std::string::npos && !pointSelected)) {
            MessageBeep(0);
            return;
        }
        ReplaceSel(".", TRUE);
        return;
    }
    if (nChar == '-') {
        if (!m_negative || start != 0 || (!t.empty() && t[0] == '-' && end == 0)) {
            MessageBeep(0);
            return;
        }
        Default();
        return;
    }
    if (nChar < '0' || nChar > '9') {
        MessageBeep(0);
        return;
    }
    // Behind the point only as many digits as there are decimals.
    if (point != std::string::npos && start > int(point) && start == end &&
        int(t.size() - point - 1) >= m_decimals) {
        MessageBeep(0);
        return;
    }
    (void)nRepCnt;
    (void)nFlags;
    Default();
}

// --- CNumSpinCtrl ---------------------------------------------------------------------------------

CString CNumSpinCtrl::Format(double value) const {
    return FormatNumber(value, m_decimals, m_trim);
}

void CNumSpinCtrl::SetRangeAndDelta(double lower, double upper, double delta) {
    m_lower = std::min(lower, upper);
    m_upper = std::max(lower, upper);
    m_delta = delta > 0.0 ? delta : 1.0;
    // The control's own range: enough steps for the arrows to work.
    const double steps = (m_upper - m_lower) / m_delta;
    SetRange32(0, int(std::min(steps, 1.0e9)));
    SetPos(m_value);
}

void CNumSpinCtrl::GetRangeAndDelta(double& lower, double& upper, double& delta) const {
    lower = m_lower;
    upper = m_upper;
    delta = m_delta;
}

void CNumSpinCtrl::SetPos(double value) {
    m_value = std::clamp(value, m_lower, m_upper);
    if (CWnd* buddy = GetBuddy()) {
        buddy->SetWindowText(Format(m_value));
    }
}

double CNumSpinCtrl::GetPos() const {
    if (CWnd* buddy = GetBuddy()) {
        CString text;
        buddy->GetWindowText(text);
        return std::atof(text.str().c_str());
    }
    return m_value;
}

void CNumSpinCtrl::OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    // The steps land on the grid of delta from the lower end, within the range.
    const double steps = std::round((GetPos() - m_lower) / m_delta) + change->iDelta;
    SetPos(m_lower + steps * m_delta);
    *pResult = 1;  // the control's own step is not taken
}
