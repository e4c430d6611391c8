/*
 * Moves values between a dialog's variables and its controls by window messages, in the direction
 * m_bSaveAndValidate gives: TRUE reads the controls, FALSE fills them. The DDX_ functions are
 * mostly thin fronts for shared helpers. They look a control up through PrepareCtrl or
 * PrepareEditCtrl, which also note it in the CDataExchange as the last one touched. The DDV_
 * checks take no id and rely on that note, so a check has to follow directly on the exchange of
 * its value. After the first complaint the later exchanges and checks return before they touch a
 * control or a value.
 */
#include "platform/ui/dialogs/DataExchange.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/StandardTexts.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/controls/ControlWindow.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// The layer's own messages are its standard texts (platform/ui/StandardTexts.h).
void Complain(CDataExchange* pDX, const CString& text) {
    // The box comes before Fail(), because Fail() moves the focus to the control; a box opened
    // afterwards would take it away again.
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    pDX->Fail();
}

CString ItemText(HWND control) {
    CString text;
    // When no window object is found the text stays empty, which the number readers then refuse
    // because it has no digits.
    if (CWnd* item = CWnd::FromHandle(control)) {
        item->GetWindowText(text);
    }
    return text;
}

CString TrimmedText(HWND control) {
    CString text = ItemText(control);
    // strtoll and strtod skip leading blanks but stop at trailing ones; untrimmed, "12 " would be
    // refused for its last character.
    text.Trim();
    return text;
}

void SetItemText(HWND control, const CString& text) {
    // Only a changed text is set, so that the edit keeps its modify state.
    CString now;
    if (CWnd* item = CWnd::FromHandle(control)) {
        item->GetWindowText(now);
        if (now != text) {
            item->SetWindowText(text);
        }
    }
}

// One body for all integer widths: the text is parsed as long long and then held against the
// limits of T, so 256 for a BYTE or -1 for a UINT is refused rather than wrapped. After a refusal
// value still holds what it had.
template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value) {
    if (pDX->Failed()) {
        return;
    }
    const HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        const CString text = TrimmedText(control);
        const char* begin = text.str().c_str();
        char* end = nullptr;
        // strtoll reports an overflow through errno but never clears it, so a value left by an
        // earlier call would make a good number fail.
        errno = 0;
        const long long parsed = std::strtoll(begin, &end, 10);
        const bool negativeUnsigned = std::numeric_limits<T>::is_signed == false && parsed < 0;
        // end == begin means that no digits were found, as in an empty text; *end finds a rest
        // such as the "x" of "12x".
        if (end == begin || *end != '\0' || errno != 0 || negativeUnsigned ||
            parsed < static_cast<long long>(std::numeric_limits<T>::min()) ||
            parsed > static_cast<long long>(std::numeric_limits<T>::max())) {
            Complain(pDX, ui::LoadStandardText(ui::StandardText::EnterInteger));
            return;
        }
        value = static_cast<T>(parsed);
    } else {
        // The longest 64-bit value, -9223372036854775808, takes 20 characters and the terminator.
        char text[32];
        if constexpr (std::numeric_limits<T>::is_signed) {
            std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
        } else {
            std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(value));
        }
        SetItemText(control, text);
    }
}

// digits counts the significant digits shown: with 6, 0.1f appears as 0.1 and 1234567.0f as
// 1.23457e+06. strtod and snprintf both follow the C locale's decimal point, so what is written
// here can be read back.
template <class T>
void ExchangeFloating(CDataExchange* pDX, int nIDC, T& value, int digits) {
    if (pDX->Failed()) {
        return;
    }
    const HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        const CString text = TrimmedText(control);
        const char* begin = text.str().c_str();
        char* end = nullptr;
        const double parsed = std::strtod(begin, &end);
        // strtod accepts "inf" and "nan" as well, and turns 1e999 into infinity; isfinite refuses
        // all of these.
        if (end == begin || *end != '\0' || !std::isfinite(parsed)) {
            Complain(pDX, ui::LoadStandardText(ui::StandardText::EnterNumber));
            return;
        }
        value = static_cast<T>(parsed);
    } else {
        char text[64];
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        SetItemText(control, text);
    }
}

// Checks only when reading, and both bounds are allowed values. The exchange before it has already
// stored the value, so one out of range stays in the variable although the exchange fails.
template <class T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, const char* format) {
    if (pDX->Failed() || !pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) {
        return;
    }
    // The bounds go into the message as strings, so that one standard text serves whole and
    // floating numbers alike.
    char low[64];
    char high[64];
    // format has to fit T, as "%ld" fits long: the bound passes through variable arguments, where
    // nothing converts it to the type the format names.
    std::snprintf(low, sizeof low, format, minVal);
    std::snprintf(high, sizeof high, format, maxVal);
    CString text;
    text.Format(ui::LoadStandardText(ui::StandardText::EnterBetween), low, high);
    Complain(pDX, text);
}

// Going through PrepareCtrl makes this control the one a later complaint points at, and clears the
// edit mark.
LRESULT SendItem(CDataExchange* pDX, int nIDC, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessage(pDX->PrepareCtrl(nIDC), message, wParam, lParam);
}

// combo chooses between CB_ and LB_ messages, exact between a match of the whole text and one of
// its beginning. With "Reddish" in the list, "Redd" selects it without exact and finds nothing
// with it.
void ExchangeListString(CDataExchange* pDX, int nIDC, CString& value, bool combo, bool exact) {
    if (pDX->Failed()) {
        return;
    }
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // A combo is read by its own text, so an entry that was typed and is not in the list comes
        // back too.
        if (combo) {
            value = ItemText(control);
            return;
        }
        const int index = int(::SendMessage(control, LB_GETCURSEL, 0, 0));
        // Without a selection LB_GETCURSEL gives -1, and value is emptied rather than left at its
        // old text.
        value = index >= 0 ? ui::ListItemText(control, LB_GETTEXTLEN, LB_GETTEXT, index) : CString();
        return;
    }
    const LPARAM text = reinterpret_cast<LPARAM>(value.str().c_str());
    if (combo) {
        // The start index -1 searches from the top of the list. CB_SELECTSTRING finds and selects
        // in one step; CB_FINDSTRINGEXACT only finds, so the selection has to follow.
        const int found = int(::SendMessage(control, exact ? CB_FINDSTRINGEXACT : CB_SELECTSTRING, WPARAM(-1), text));
        if (exact && found != CB_ERR) {
            ::SendMessage(control, CB_SETCURSEL, WPARAM(found), 0);
        } else if (found == CB_ERR) {
            // Not in the list: the edit field shows the text.
            ::SendMessage(control, WM_SETTEXT, 0, text);
        }
        return;
    }
    // A text that is not found gives LB_ERR (-1), and setting that as the selection clears it.
    const int found = int(::SendMessage(control, exact ? LB_FINDSTRINGEXACT : LB_SELECTSTRING, WPARAM(-1), text));
    ::SendMessage(control, LB_SETCURSEL, WPARAM(found), 0);
}

}  // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    CWnd* item = m_pDlgWnd != nullptr ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    m_idLastControl = UINT(nIDC);
    m_bEditLastControl = FALSE;
    return SafeHwnd(item);
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    const HWND control = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, which clears it.
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail() {
    // Marked ahead of the return below, so a failure while filling counts too, though it leaves
    // the focus where it is.
    m_bFailed = TRUE;
    if (!m_bSaveAndValidate || m_pDlgWnd == nullptr) {
        return;
    }
    // The user goes back to the control that failed, its text selected.
    if (CWnd* item = m_pDlgWnd->GetDlgItem(int(m_idLastControl))) {
        item->SetFocus();
        if (m_bEditLastControl) {
            item->SendMessage(EM_SETSEL, 0, LPARAM(-1));
        }
    }
}

// The integer overloads differ only in T and so in the limits: BYTE takes 0 to 255, short -32768
// to 32767.
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { ExchangeInteger(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) { ExchangeInteger(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { ExchangeInteger(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { ExchangeInteger(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { ExchangeInteger(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { ExchangeFloating(pDX, nIDC, value, 6); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeFloating(pDX, nIDC, value, 15); }

// The text is taken as it was typed, blanks at its ends included; only the number overloads trim.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    if (pDX->Failed()) {
        return;
    }
    const HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = ItemText(control);
    } else {
        SetItemText(control, value);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->Failed()) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = int(SendItem(pDX, nIDC, BM_GETCHECK));
    } else {
        // The button states are 0, 1 and 2 (indeterminate). A value such as 5 or -1 shows as
        // unchecked, while the variable itself is not changed.
        SendItem(pDX, nIDC, BM_SETCHECK, WPARAM(value < 0 || value > 2 ? 0 : value));
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->Failed()) {
        return;
    }
    const HWND first = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
    }
    // The buttons from the first one to the end of its group.
    const std::vector<HWND> group = ui::GroupOf(first);
    // Counting starts at the button of nIDC, so buttons of the group ahead of it have no index.
    auto at = std::find(group.begin(), group.end(), first);
    int index = 0;
    for (; at != group.end(); ++at) {
        // Other controls in the group use up no index: radio, label, radio are counted as 0 and 1.
        if ((::SendMessage(*at, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) == 0) {
            continue;
        }
        // Filling writes each radio button, so -1 or an index past the last one unchecks them all.
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessage(*at, BM_GETCHECK, 0, 0) == BST_CHECKED) {
                value = index;
            }
        } else {
            ::SendMessage(*at, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

// -1 means no selection both ways: CB_GETCURSEL answers it as CB_ERR, and CB_SETCURSEL clears the
// selection with it.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    if (pDX->Failed()) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        index = int(SendItem(pDX, nIDC, CB_GETCURSEL));
    } else {
        SendItem(pDX, nIDC, CB_SETCURSEL, WPARAM(index));
    }
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    if (pDX->Failed()) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        index = int(SendItem(pDX, nIDC, LB_GETCURSEL));
    } else {
        SendItem(pDX, nIDC, LB_SETCURSEL, WPARAM(index));
    }
}

// The last two arguments are combo and exact. exact matters only when filling; reading is the same
// for both forms.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) { ExchangeListString(pDX, nIDC, value, true, false); }
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) { ExchangeListString(pDX, nIDC, value, true, true); }
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) { ExchangeListString(pDX, nIDC, value, false, false); }
void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value) { ExchangeListString(pDX, nIDC, value, false, true); }

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->Failed()) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = int(SendItem(pDX, nIDC, TBM_GETPOS));
    } else {
        SendItem(pDX, nIDC, TBM_SETPOS, TRUE, LPARAM(value));
    }
}

void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->Failed()) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = int(SendItem(pDX, nIDC, SBM_GETPOS));
    } else {
        // The position goes in wParam and the redraw flag in lParam, the other way round from
        // TBM_SETPOS.
        SendItem(pDX, nIDC, SBM_SETPOS, WPARAM(value), TRUE);
    }
}

// Attaches in either direction, usually in the first UpdateData(FALSE) from OnInitDialog. An
// object that already has a window is passed over, which makes repeated exchanges harmless to it.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (pDX->Failed() || rControl.m_hWnd != nullptr) {
        return;
    }
    rControl.SubclassWindow(pDX->PrepareCtrl(nIDC));
}

// The narrow types are widened to the type that "%u" or "%d" expects.
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
    CheckRange<unsigned>(pDX, value, minVal, maxVal, "%u");
}
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) {
    CheckRange<int>(pDX, value, minVal, maxVal, "%d");
}
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    CheckRange<int>(pDX, value, minVal, maxVal, "%d");
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    CheckRange<unsigned>(pDX, value, minVal, maxVal, "%u");
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
    CheckRange<long>(pDX, value, minVal, maxVal, "%ld");
}
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
    CheckRange<unsigned long>(pDX, value, minVal, maxVal, "%lu");
}
// float to double is exact, so the comparison comes out the same as in float. The message shows
// the bounds with six significant digits.
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal) {
    CheckRange<double>(pDX, value, minVal, maxVal, "%g");
}
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal) {
    CheckRange<double>(pDX, value, minVal, maxVal, "%g");
}

// Uses the control noted last, so when filling it has to stand right behind the DDX_Text of the
// same edit, or the limit goes to another control.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->Failed()) {
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        // The edit accepts no more than that.
        if (pDX->m_idLastControl != 0) {
            ::SendMessage(pDX->PrepareEditCtrl(int(pDX->m_idLastControl)), EM_LIMITTEXT, WPARAM(nChars), 0);
        }
        return;
    }
    // Exactly nChars passes: with 8, eight characters are accepted and nine bring the message.
    if (value.GetLength() > nChars) {
        CString text;
        text.Format(ui::LoadStandardText(ui::StandardText::EnterAtMost), nChars);
        Complain(pDX, text);
    }
}
