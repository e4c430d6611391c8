#pragma once
// The numeric entry field of the parameter bars and settings dialogs: an
// edit that accepts only the characters of a number within its digit
// limits, keeps the value inside a range (clamped, or reported to the
// dialog and the user in the range-report mode, ParaEditCheck.h), formats
// it with a fixed number of decimals, can carry two auto-repeating spin
// arrows, and tells its parent about Enter, Escape, Tab and focus changes
// (ControlNotices.h).

#include "platform/ui/controls/Edit.h"

#include <string>

class CAutoRepeatButton;

class CParaEditBox : public CEdit {
public:
    CParaEditBox() = default;
    ~CParaEditBox() override;

    // Alignment kinds of Create: 0 or 1 centred, 2 right-aligned, else left.
    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, int alignment);
    // Also allows a minus when the minimum is below 0 (never clears it).
    void SetParams(WORD intDigits, WORD decimals, double minimum, double maximum, BOOL selectAll,
                   BOOL keepZeros);
    // Sets the formatted value, only when the text differs.
    void SetValue(double value);
    // In the range-report mode each getter validates first; error (when
    // given) receives the error flag.
    int GetInt(BOOL* error = nullptr);
    UINT GetUInt(BOOL* error = nullptr);
    double GetDouble(BOOL* error = nullptr);
    BOOL GetText(CString& text);
    BOOL GetText(char* buffer, int size);
    // The box and its arrows; whether the box was visible before.
    BOOL ShowWindow(int nCmdShow);

    virtual void ReportRange();
    virtual void CreateArrows(BOOL atRight, WORD repeatRate);
    // "%f" cut (not rounded) to `decimals` digits, padded, and without
    // trailing zeros unless they are kept.
    void FormatValue(double value, CString& text) const;

    BOOL m_bError = FALSE;
    CAutoRepeatButton* m_pUpArrow = nullptr;
    CAutoRepeatButton* m_pDownArrow = nullptr;
    BOOL m_bArrowsRight = TRUE;
    WORD m_nDecimals = 0;
    WORD m_nIntDigits = 100;
    BOOL m_bSelectAll = FALSE;
    BOOL m_bNegative = FALSE;
    BOOL m_bKeepZeros = FALSE;
    BOOL m_bValidationOff = FALSE;
    BOOL m_bClamp = TRUE;
    BOOL m_bAllowEmpty = FALSE;
    double m_dMax = 1000000000.0;
    double m_dMin = -1000000000.0;
    double m_dStep = 1.0;

    // The arrows' images: 14 x 12 pixels, 4 bits, bottom-up rows of 8
    // bytes. kind: 0 normal, 1 pressed, 2 focused; up or down.
    static constexpr int kArrowWidth = 14;
    static constexpr int kArrowHeight = 12;
    static constexpr int kArrowRowBytes = 8;
    static void ArrowBits(int kind, bool up, BYTE bits[kArrowHeight * kArrowRowBytes]);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT Validate(WPARAM request);
    void OnRangeRecheck();
    // Key handling (ParaEditKeys.cpp).
    bool OnChar(UINT ch);
    bool AcceptsChar(UINT ch) const;
    // The text a typed character, Backspace or Delete would leave.
    static constexpr UINT kDeleteEdit = 0x7F;
    std::string TextAfterEdit(UINT edit) const;
    bool KeepsLimits(const std::string& result) const;
    bool OnKeyDown(UINT key);
    void OnFocusLost(HWND newFocus);
    bool SharesAncestorWith(HWND window) const;
    void SendParent(UINT message, LPARAM lParam = 0);
    void MoveFocus(BOOL previous, bool reportWhenNone);
    void PlaceArrows();
    CString CutText() const;
};

// The text as the C run time's atof reads it, whatever the locale.
double ParaEditAtof(const char* text);
