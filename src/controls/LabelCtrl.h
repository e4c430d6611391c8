#pragma once
// A static text with its own text colour, background and font, optional
// own painting of one line (aligned by the static styles), a UTF-16 text
// kept byte by byte in the window text, and link behaviour: a click opens
// the text when it is a web or mail address (LinkOpener.h), and a cursor
// of choice shows over it.

#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/TextTypes.h"
#include "platform/ui/controls/Static.h"

class CLabelCtrl : public CStatic {
    DECLARE_MESSAGE_MAP()
public:
    CLabelCtrl();

    void SetText(const CString& text);
    // The text of a string id.
    void SetText(UINT id);
    void SetTextColor(COLORREF colour);
    void SetFontDesc(const LOGFONT& font);
    void SetUnderline(BOOL underline);
    // A character height of n logical units.
    void SetFontSize(int n);
    void SetFontName(const char* faceName);
    // Whether the label receives clicks (SS_NOTIFY).
    void SetNotify(BOOL notify);
    void SetLinkCursor(HCURSOR cursor) { m_hLinkCursor = cursor; }
    void SetOwnPaint(BYTE on) { m_bOwnPaint = on; }
    void SetUtf16Text(BYTE on) { m_bUtf16 = on; }

    COLORREF GetTextColor() const { return m_crText; }
    const LOGFONT& GetFontDesc() const { return m_lf; }
    CFont& GetLabelFont() { return m_font; }

protected:
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    void OnPaint();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    COLORREF m_crText;
    CBrush m_brBackground;
    LOGFONT m_lf{};
    CFont m_font;
    CString m_strText;
    BOOL m_bNotify = TRUE;
    HCURSOR m_hLinkCursor = nullptr;
    BYTE m_bOwnPaint = 0;
    BYTE m_bUtf16 = 0;

    void ApplyColours(CDC* pDC);
    void FontChanged();
    void RedrawNow();
};

// The UTF-16 code units of a text kept byte by byte: pairs low byte first;
// a single last byte is a unit of its own, sign-extended.
std::u16string LabelUtf16Units(const CString& bytes);
