/*
 * Draws a static text in its own colours and font, either through the base control or in OnPaint,
 * and opens its text as a link on a click. ApplyColours serves both ways of painting, so they look
 * alike. The font setters change m_lf and rebuild m_font from it, then redraw at once if the
 * window exists. Painting and clicking both read the window text.
 */
#include "controls/LabelCtrl.h"

#include "controls/LinkOpener.h"
#include "model/ProgrammHilfen.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/controls/ControlMessages.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CLabelCtrl, CStatic)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_PAINT()
END_MESSAGE_MAP()

std::u16string LabelUtf16Units(const CString& bytes) {
    const std::string& s = bytes.str();
    std::u16string units;
    units.reserve(s.size() / 2 + 1);
    size_t i = 0;
    for (; i + 1 < s.size(); i += 2) {
        // The BYTE casts stop a byte of 0x80 or more from being sign-extended into the other half:
        // E4 00 gives 0x00E4.
        units.push_back(char16_t(BYTE(s[i]) | (BYTE(s[i + 1]) << 8)));
    }
    if (i < s.size()) {
        // A lone last byte 0xE4 becomes 0xFFE4, while 0x41 stays 0x0041.
        units.push_back(char16_t(int16_t(static_cast<signed char>(s[i]))));
    }
    return units;
}

CLabelCtrl::CLabelCtrl() : m_crText(GetSysColor(COLOR_WINDOWTEXT)) {
    m_brBackground.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    // The stock font is the starting point that later setters change one field at a time; without
    // it m_lf stays zeroed.
    if (CFont* stock = CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))) {
        stock->GetLogFont(&m_lf);
    }
    m_font.CreateFontIndirect(&m_lf);
}

void CLabelCtrl::RedrawNow() {
    // Lets the setters be called before the window is created.
    if (m_hWnd != nullptr) {
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CLabelCtrl::FontChanged() {
    // The old font must be released before the same object can take a new one.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&m_lf);
    RedrawNow();
}

void CLabelCtrl::SetText(const CString& text) {
    m_strText = text;
    SetWindowText(text);
    RedrawNow();
}

void CLabelCtrl::SetText(UINT id) {
    SetWindowText(LoadResString(id));
}

void CLabelCtrl::SetTextColor(COLORREF colour) {
    m_crText = colour;
    RedrawNow();
}

void CLabelCtrl::SetFontDesc(const LOGFONT& font) {
    m_lf = font;
    FontChanged();
}

void CLabelCtrl::SetUnderline(BOOL underline) {
    m_lf.lfUnderline = underline ? 1 : 0;
    FontChanged();
}

void CLabelCtrl::SetFontSize(int n) {
    // A negative height asks for the character height; a positive one would be the cell height,
    // which includes internal leading.
    m_lf.lfHeight = -n;
    FontChanged();
}

void CLabelCtrl::SetFontName(const char* faceName) {
    // strncpy adds no terminator when the name fills the space, so the last element is set by
    // hand. Longer names are cut, and null gives an empty name.
    std::strncpy(m_lf.lfFaceName, faceName != nullptr ? faceName : "", LF_FACESIZE - 1);
    m_lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    FontChanged();
}

void CLabelCtrl::SetNotify(BOOL notify) {
    m_bNotify = notify;
    if (m_hWnd != nullptr) {
        ModifyStyle(notify ? 0 : SS_NOTIFY, notify ? SS_NOTIFY : 0);
    }
}

void CLabelCtrl::ApplyColours(CDC* pDC) {
    pDC->SelectObject(&m_font);
    pDC->SetTextColor(m_crText);
    pDC->SetBkMode(TRANSPARENT);
}

HBRUSH CLabelCtrl::CtlColor(CDC* pDC, UINT nCtlColor) {
    if (nCtlColor != CTLCOLOR_STATIC) {
        return nullptr;
    }
    ApplyColours(pDC);
    // The label keeps ownership of the brush; it has to outlive this call because the control
    // paints with it afterwards.
    return static_cast<HBRUSH>(m_brBackground.GetSafeHandle());
}

void CLabelCtrl::OnPaint() {
    if (!m_bOwnPaint) {
        Default();
        return;
    }
    CPaintDC dc(this);
    ApplyColours(&dc);
    CRect client;
    GetClientRect(&client);
    dc.FillRect(&client, &m_brBackground);
    const DWORD style = GetStyle();
    UINT format = DT_SINGLELINE;
    // The type is a number within the mask, not a set of flags: SS_ICON is 3 and would pass a
    // plain bit test for both SS_CENTER and SS_RIGHT.
    if ((style & SS_TYPEMASK) == SS_CENTER) {
        format |= DT_CENTER;
    } else if ((style & SS_TYPEMASK) == SS_RIGHT) {
        format |= DT_RIGHT;
    }
    format |= (style & SS_CENTERIMAGE) != 0 ? DT_VCENTER : 0;
    format |= (style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
    CString text;
    GetWindowText(text);
    if (m_bUtf16) {
        const std::u16string units = LabelUtf16Units(text);
        dc.DrawTextW(units.c_str(), int(units.size()), &client, format);
    } else {
        dc.DrawText(text, &client, format);
    }
}

LRESULT CLabelCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            // Without SS_NOTIFY a static takes no clicks.
            if ((GetStyle() & SS_NOTIFY) != 0) {
                CString text;
                GetWindowText(text);
                OpenLink(text);
            }
            break;
        case WM_SETCURSOR:
            if (m_hLinkCursor != nullptr) {
                ::SetCursor(m_hLinkCursor);
                // TRUE ends the handling here; the base class would set its own cursor again.
                return TRUE;
            }
            break;
        default:
            break;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}
