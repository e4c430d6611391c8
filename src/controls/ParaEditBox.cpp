/*
 * Keeps the text of an edit control a number inside a range. Validate is the hub: the getters in
 * range-report mode, the keys, the loss of focus and the step requests all end there, and it reads
 * the text, clamps or steps the value and writes it back through FormatValue. In range-report mode
 * a bad value is left as typed; m_bError is set, and a message posted to the box itself leads
 * through OnRangeRecheck to the warning in ReportRange. The flag stays set until then and keeps a
 * second warning from being queued.
 */
#include "controls/ParaEditBox.h"

#include "controls/AutoRepeatButton.h"
#include "controls/ControlNotices.h"
#include "controls/ParaEditCheck.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlWindow.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

// The window text is read up to this many characters, as the boxes always
// have.
constexpr int kTextRead = 127;

// The text is a printf format and must hold exactly two %s, with the minimum shown first.
struct Warnung {
    const char* caption;
    const char* text;  // minimum, maximum
};

// Western code page, the Chinese texts in Big5.
const Warnung& WarnungFuer(WORD language) {
    static const Warnung texts[] = {
        {"Achtung!", "\nBitte geben Sie eine Zahl zwischen \n%s und %s ein!"},
        {"Attention!", "\nPlease enter a number between \n%s and %s !"},
        {"Attention!", "\nVeuillez entrer un chiffre entre \n%s et %s !"},
        {"Attenzione!", "\nImmettere una cifra compresa tra\n%s e %s !"},
        {"Atenci\xF3n!", "\nPor favor introduzca una cifra entre \n%s y %s !"},
        {"Dikkat!", "\nL\xFCtfen %s ile %s arasinda bir sayi verin!"},
        {"\xAA` \xB7N!",
         "\n\xBD\xD0\xBF\xE9\xA4J\xA4@\xBC\xC6\xAD\xC8,\xA6\xD3\xA6\xB9\xBC\xC6\xAD\xC8\xA6"
         "b\xA4U\xA6"
         "C\xA8\xE2\xBC\xC6\xA4\xA7\xB6\xA1 \n%s \xA4\xCE %s !"},
        {"Aten\xE7\xE3o!", "\nPor favor entre com um n\xFAmero entre \n%s e %s!"},
        {"Figyelem!", "\nK\xE9rem  %s \xE9s %s k\xF6z\xF6tti sz\xE1mot adjon meg!"},
    };
    // Codes count from 1 and the table from 0; 0 or 12 becomes 2 and picks entry 1, the English
    // text. The upper bound has to follow the table's length.
    if (language < 1 || language > 9) {
        language = 2;
    }
    return texts[language - 1];
}

}  // namespace

double ParaEditAtof(const char* text) {
    // from_chars accepts neither leading spaces nor a plus sign, so both are taken off by hand.
    while (std::isspace(static_cast<unsigned char>(*text))) {
        ++text;
    }
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    // Stays 0 when no number follows, so an empty text or a lone minus reads as zero; "12abc"
    // reads as 12.
    double value = 0.0;
    const char* end = text + std::strlen(text);
    std::from_chars(text, end, value, std::chars_format::general);
    return negative ? -value : value;
}

CParaEditBox::~CParaEditBox() {
    delete m_pUpArrow;
    delete m_pDownArrow;
}

BOOL CParaEditBox::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, int alignment) {
    DWORD style = 0x50810004;  // child, visible, border, tab stop, multi-line
    if (alignment == 0 || alignment == 1) {
        style = 0x50810007;
    } else if (alignment == 2) {
        style = 0x50810006;
    }
    ui::ControlDesc desc;
    desc.className = "EDIT";
    desc.style = style;
    desc.exStyle = WS_EX_CLIENTEDGE;
    desc.rect = rect;
    desc.parent = SafeHwnd(pParentWnd);
    desc.id = nID;
    desc.permanent = this;
    return ui::CreateControlWindow(desc) != nullptr ? TRUE : FALSE;
}

void CParaEditBox::SetParams(WORD intDigits, WORD decimals, double minimum, double maximum,
                             BOOL selectAll, BOOL keepZeros) {
    m_nIntDigits = intDigits;
    m_nDecimals = decimals;
    m_dMin = minimum;
    m_dMax = maximum;
    m_bSelectAll = selectAll;
    m_bKeepZeros = keepZeros;
    if (minimum < 0.0) {
        m_bNegative = TRUE;
    }
}

void CParaEditBox::SetValue(double value) {
    CString text;
    FormatValue(value, text);
    CString shown;
    GetWindowText(shown);
    if (shown != text) {
        SetWindowText(text);
    }
}

CString CParaEditBox::CutText() const {
    CString text;
    GetWindowText(text);
    return CString(text.str().substr(0, kTextRead).c_str());
}

int CParaEditBox::GetInt(BOOL* error) {
    return int(GetUInt(error));
}

UINT CParaEditBox::GetUInt(BOOL* error) {
    // SendMessage returns only after Validate has run, so m_bError is current below. The warning
    // itself is only posted and appears after the getter has returned.
    if (IsParaEditCheck()) {
        SendMessage(UM_CTRL_PRESS, 0, 0);
    }
    if (error != nullptr) {
        *error = m_bError;
    }
    // As strtoul reads it: a leading minus gives the two's complement, so
    // negative values come back right as signed integers.
    const std::string text = CutText().str();
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Reading stops at the first character that is no digit, so "12.7" gives 12; too large a
    // number wraps modulo 2 to the 32nd.
    UINT value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10u + UINT(text[i] - '0');
    }
    return negative ? 0u - value : value;
}

double CParaEditBox::GetDouble(BOOL* error) {
    if (IsParaEditCheck()) {
        SendMessage(UM_CTRL_PRESS, 0, 0);
    }
    if (error != nullptr) {
        *error = m_bError;
    }
    return ParaEditAtof(CutText());
}

BOOL CParaEditBox::GetText(CString& text) {
    if (IsParaEditCheck()) {
        SendMessage(UM_CTRL_PRESS, 0, 0);
    }
    GetWindowText(text);
    return m_bError;
}

BOOL CParaEditBox::GetText(char* buffer, int size) {
    CString text;
    const BOOL error = GetText(text);
    if (buffer != nullptr && size > 0) {
        std::strncpy(buffer, text, size_t(size - 1));
        buffer[size - 1] = '\0';
    }
    return error;
}

BOOL CParaEditBox::ShowWindow(int nCmdShow) {
    // The arrows are children of the parent, not of the box, so they do not follow its visibility
    // by themselves.
    if (m_pUpArrow != nullptr && m_pUpArrow->m_hWnd != nullptr) {
        m_pUpArrow->ShowWindow(nCmdShow);
    }
    if (m_pDownArrow != nullptr && m_pDownArrow->m_hWnd != nullptr) {
        m_pDownArrow->ShowWindow(nCmdShow);
    }
    return CEdit::ShowWindow(nCmdShow);
}

void CParaEditBox::FormatValue(double value, CString& text) const {
    // Large enough for the longest double in fixed notation: a sign, 309 digits, the point and 6
    // decimals.
    char printed[512];
    const auto result =
        std::to_chars(printed, printed + sizeof printed - 1, value, std::chars_format::fixed, 6);
    *result.ptr = '\0';
    std::string s = printed;
    size_t point = s.find('.');
    if (point != std::string::npos) {
        // to_chars has rounded to 6 decimals and the rest is cut: with 2 decimals 12.3456789
        // becomes 12.345679 and then 12.34.
        if (m_nDecimals == 0) {
            s.resize(point);
            point = std::string::npos;
        } else if (s.size() - point - 1 > m_nDecimals) {
            s.resize(point + 1 + m_nDecimals);
        }
    }
    if (m_nDecimals > 0) {
        if (point == std::string::npos) {
            point = s.size();
            s += '.';
        }
        while (s.size() - point - 1 < m_nDecimals) {
            s += '0';
        }
    }
    // Only decimals lose their trailing zeros: 100 stays 100.
    if (!m_bKeepZeros && point != std::string::npos) {
        while (s.size() > point + 1 && s.back() == '0') {
            s.pop_back();
        }
        // 2.00 has shrunk to "2." here, so the point goes too.
        if (s.size() == point + 1) {
            s.pop_back();
        }
    }
    text = s.c_str();
}

LRESULT CParaEditBox::Validate(WPARAM request) {
    if (m_bValidationOff) {
        return 0;
    }
    // SetWindowText clears the modify flag; it is kept here and put back at the end, so that
    // reformatting does not count as user input.
    const BOOL modified = GetModify();
    CString text;
    GetWindowText(text);
    double value = ParaEditAtof(text);
    if (IsParaEditCheck()) {
        // The negated comparison also catches NaN, which fails every ordered comparison.
        if (value > m_dMax || !(value >= m_dMin)) {
            if (!m_bError) {
                SendParent(UM_RANGE_ERROR, 0);
                // Posted, not called, so that the warning opens after the current message, perhaps
                // a focus change, has been dealt with.
                PostMessage(UM_RANGE_ERROR, 0, 0);
            }
            m_bError = TRUE;
            return 0;
        }
    } else if (!paraedit::g_bCancelMouseDown && m_bClamp) {
        if (value > m_dMax) {
            value = m_dMax;
        } else if (value < m_dMin) {
            value = m_dMin;
        }
    }
    if (request == kStepUp) {
        // With a maximum of 10 and a step of 4, 8 goes to 10 instead of 12; a further press finds
        // the value at the limit and leaves the text alone.
        if (value + m_dStep > m_dMax) {
            if (value == m_dMax) {
                return 0;
            }
            value = m_dMax;
        } else {
            value += m_dStep;
        }
    } else if (request == kStepDown) {
        if (value - m_dStep < m_dMin) {
            if (value == m_dMin) {
                return 0;
            }
            value = m_dMin;
        } else {
            value -= m_dStep;
        }
    } else if (text.IsEmpty() && m_bAllowEmpty) {
        // Otherwise an empty text reads as 0 and is written back as a number, in clamp mode as 5
        // when the minimum is 5.
        return 0;
    }
    CString shown;
    FormatValue(value, shown);
    SetWindowText(shown);
    // While an arrow is held this is the repaint the user sees.
    UpdateWindow();
    SetModify(modified);
    return 0;
}

void CParaEditBox::OnRangeRecheck() {
    // The text may have changed since the message was posted; a good value now drops the flag
    // without a warning.
    const double value = ParaEditAtof(CutText());
    if (value > m_dMax || !(value >= m_dMin)) {
        ReportRange();
    } else {
        m_bError = FALSE;
    }
}

void CParaEditBox::ReportRange() {
    CString maximum;
    CString minimum;
    FormatValue(m_dMax, maximum);
    FormatValue(m_dMin, minimum);
    const Warnung& warnung = WarnungFuer(GetParaEditLanguage());
    char text[512];
    std::snprintf(text, sizeof text, warnung.text, minimum.str().c_str(), maximum.str().c_str());
    MessageBeep(MB_ICONEXCLAMATION);
    CWnd* parent = GetParent();
    ::MessageBox(SafeHwnd(parent), text, warnung.caption, MB_ICONEXCLAMATION);
    // Cleared only after the user has closed the message, because a focus change while it is open
    // can run Validate again and would queue another.
    m_bError = FALSE;
    SetFocus();
    // The second notice for the parent: Validate sent 0 when it found the error, 1 follows once
    // the user has been told.
    SendParent(UM_RANGE_ERROR, 1);
    if (parent != nullptr) {
        parent->UpdateWindow();
    }
}

void CParaEditBox::SendParent(UINT message, LPARAM lParam) {
    if (CWnd* parent = GetParent(); parent != nullptr) {
        parent->SendMessage(message, WPARAM(GetDlgCtrlID()), lParam);
    }
}

LRESULT CParaEditBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case UM_CTRL_PRESS:
            return Validate(wParam);
        case UM_RANGE_ERROR:
            OnRangeRecheck();
            return 0;
        case UM_CTRL_RELEASED:
            // Validate puts the old modify flag back, so arrow steps leave no mark until this
            // message sets it.
            SetModify(TRUE);
            return 0;
        case WM_GETDLGCODE:
            // Brings Enter, Escape, Tab and the arrow keys here. Replacing the edit's own answer
            // also stops the dialog from selecting the text on focus, which is left to
            // m_bSelectAll.
            return DLGC_WANTALLKEYS;
        case WM_CHAR:
            if (OnChar(UINT(wParam))) {
                return CEdit::WindowProc(message, wParam, lParam);
            }
            return 0;
        case WM_KEYDOWN:
            if (OnKeyDown(UINT(wParam))) {
                return CEdit::WindowProc(message, wParam, lParam);
            }
            return 0;
        case WM_SETFOCUS: {
            const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
            if (m_bSelectAll) {
                SetSel(0, -1);
            }
            SendParent(UM_CTRL_FOCUS_GAINED);
            return result;
        }
        case WM_KILLFOCUS: {
            const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
            OnFocusLost(reinterpret_cast<HWND>(wParam));
            return result;
        }
        case WM_MOVE: {
            const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
            PlaceArrows();
            return result;
        }
        default:
            return CEdit::WindowProc(message, wParam, lParam);
    }
}
