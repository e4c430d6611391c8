// The numeric box's keyboard and focus: the character filter that keeps
// the text a number within the digit limits, and the keys and focus
// changes it reports to its parent.

#include "controls/ControlNotices.h"
#include "controls/ParaEditBox.h"
#include "platform/ui/Input.h"

#include <algorithm>
#include <string>

namespace {

// What the filter needs to know of the text before a character goes in.
struct TextZustand {
    std::string text;
    int selStart = 0;
    int selEnd = 0;
    bool minus = false;
    int point = -1;  // none
    int before = 0;  // digits before the point (or in all of a text without one)
    int after = 0;   // characters after the point

    bool HasSelection() const { return selEnd > selStart; }
    bool SelectionHoldsPoint() const { return point >= selStart && point < selEnd; }
};

// Whether a text keeps within the box's limits: one leading minus at most,
// one point at most, and the digit counts on both sides of it.
struct Grenzen {
    int minus = 0;
    int points = 0;
    int before = 0;
    int after = 0;
    bool minusInside = false;

    explicit Grenzen(const std::string& text) {
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '-') {
                ++minus;
                minusInside = minusInside || i > 0;
            } else if (c == '.') {
                ++points;
            } else if (points == 0) {
                ++before;
            } else {
                ++after;
            }
        }
    }
    // Not beyond the limits, or at least no further beyond them than the
    // text was before (a value set from outside may be longer).
    bool NoWorseThan(const Grenzen& now, int intDigits, int decimals) const {
        return minus <= std::max(1, now.minus) && (!minusInside || now.minusInside) &&
               points <= std::max(1, now.points) && before <= std::max(intDigits, now.before) &&
               after <= std::max(decimals, now.after);
    }
};

}  // namespace

// Typing over a selection that holds the point, or deleting the point,
// joins the digits of both sides; such an edit is refused when the joined
// number breaks the digit limits.
bool CParaEditBox::KeepsLimits(const std::string& result) const {
    CString text;
    GetWindowText(text);
    return Grenzen(result).NoWorseThan(Grenzen(text.str()), int(m_nIntDigits), int(m_nDecimals));
}

std::string CParaEditBox::TextAfterEdit(UINT edit) const {
    CString now;
    GetWindowText(now);
    std::string text = now.str();
    int start = 0;
    int end = 0;
    GetSel(start, end);
    start = std::clamp(start, 0, int(text.size()));
    end = std::clamp(end, start, int(text.size()));
    if (start == end && edit == '\b') {
        start = std::max(0, start - 1);
    } else if (start == end && edit == kDeleteEdit) {
        end = std::min(int(text.size()), end + 1);
    }
    const std::string inserted =
        edit == '\b' || edit == kDeleteEdit ? std::string() : std::string(1, char(edit));
    return text.substr(0, size_t(start)) + inserted + text.substr(size_t(end));
}

bool CParaEditBox::OnChar(UINT ch) {
    switch (ch) {
        case '\b':
            return KeepsLimits(TextAfterEdit('\b'));
        case '\t':
            Validate(0);
            if (m_bError) {
                return false;
            }
            SendParent(UM_TAB_STEP);
            MoveFocus(GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE, false);
            return false;
        case '\r':
            Validate(0);
            if (!m_bError) {
                SendParent(UM_CTRL_ENTER);
            }
            return false;
        case 0x1B:
            SendParent(UM_CTRL_ESCAPE);
            return false;
        default:
            break;
    }
    if (!AcceptsChar(ch) || !KeepsLimits(TextAfterEdit(ch == ',' ? UINT('.') : ch))) {
        return false;
    }
    if (ch == ',') {
        // A comma is taken as the decimal point and goes in as one.
        ReplaceSel(".", TRUE);
        return false;
    }
    return true;
}

bool CParaEditBox::AcceptsChar(UINT ch) const {
    TextZustand lage;
    CString text;
    GetWindowText(text);
    lage.text = text.str();
    GetSel(lage.selStart, lage.selEnd);
    lage.minus = !lage.text.empty() && lage.text[0] == '-';
    const size_t point = lage.text.find('.');
    lage.point = point == std::string::npos ? -1 : int(point);
    const int length = int(lage.text.size());
    const int digitsEnd = lage.point >= 0 ? lage.point : length;
    for (int i = 0; i < digitsEnd; ++i) {
        lage.before += lage.text[size_t(i)] != '.' && lage.text[size_t(i)] != '-' ? 1 : 0;
    }
    lage.after = lage.point >= 0 ? length - lage.point - 1 : 0;

    if (ch == '-') {
        if (lage.minus && !(lage.selStart == 0 && lage.HasSelection())) {
            return false;
        }
        return m_bNegative && lage.selStart == 0;
    }
    if (ch == '.' || ch == ',') {
        if (m_nDecimals == 0) {
            return false;
        }
        // A point there would leave too many decimals behind it.
        const bool tooEarly = lage.selStart < length - int(m_nDecimals);
        if ((lage.point >= 0 || tooEarly) && !lage.SelectionHoldsPoint()) {
            return false;
        }
        return lage.selStart <= int(m_nIntDigits) + (lage.minus ? 1 : 0);
    }
    if (ch >= '0' && ch <= '9') {
        if (lage.minus && lage.selStart == 0) {
            return lage.HasSelection();
        }
        if (lage.point >= 0 && lage.selStart > lage.point) {
            return lage.HasSelection() || lage.after + 1 <= int(m_nDecimals);
        }
        return lage.HasSelection() || lage.before + 1 <= int(m_nIntDigits);
    }
    return false;
}

bool CParaEditBox::OnKeyDown(UINT key) {
    if (key == VK_DELETE) {
        return KeepsLimits(TextAfterEdit(kDeleteEdit));
    }
    if (key != VK_UP && key != VK_DOWN) {
        return true;
    }
    Validate(0);
    if (m_bError) {
        return false;
    }
    SendParent(UM_TAB_STEP);
    MoveFocus(key == VK_UP ? TRUE : FALSE, key == VK_DOWN);
    return false;
}

void CParaEditBox::MoveFocus(BOOL previous, bool reportWhenNone) {
    CWnd* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    CWnd* item = parent->GetNextDlgTabItem(CWnd::GetFocus(), previous);
    // The tab order wraps: coming back to the box itself means no other item.
    if (item != nullptr && item != this) {
        item->SetFocus();
    } else if (reportWhenNone) {
        SendParent(UM_NAVIGATE, 0);
    }
}

void CParaEditBox::OnFocusLost(HWND newFocus) {
    Validate(0);
    if (!m_bError && SharesAncestorWith(newFocus)) {
        SendParent(UM_CTRL_FOCUS_LOST);
    }
}

// The focus went to the parent, one of its ancestors, or a descendant of
// one of them: not to another application or nowhere.
bool CParaEditBox::SharesAncestorWith(HWND window) const {
    CWnd* other = CWnd::FromHandle(window);
    if (other == nullptr) {
        return false;
    }
    for (CWnd* ancestor = GetParent(); ancestor != nullptr; ancestor = ancestor->GetParent()) {
        if (ancestor == other || ancestor->IsChild(other)) {
            return true;
        }
    }
    return false;
}
