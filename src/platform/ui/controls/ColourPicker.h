#pragma once
// The colour picker kit: a button showing its colour that opens a popup of
// colours; the popup's default button (text set by the owner, "X" in the
// program) chooses "no colour" (CLR_DEFAULT) and its custom button opens
// the colour chooser. The owner hears CPN_ messages with the colour in
// wParam and the control id in lParam.

#include "platform/ui/controls/Button.h"

constexpr UINT CPN_SELCHANGE = WM_USER + 1001;
constexpr UINT CPN_DROPDOWN = WM_USER + 1002;
constexpr UINT CPN_CLOSEUP = WM_USER + 1003;
constexpr UINT CPN_SELENDOK = WM_USER + 1004;
constexpr UINT CPN_SELENDCANCEL = WM_USER + 1005;
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// The popup's controls: colour n at 2000 + n, the default button and the
// custom button.
constexpr int kColourPopupFirstColour = 2000;
constexpr int kColourPopupDefault = 1999;
constexpr int kColourPopupCustom = 1998;
constexpr int kColourPopupColours = 40;

// Runs the popup modally at a screen point (the modal hook sees a dialog
// "Farbe"); tells the owner CPN_SELCHANGE and CPN_SELENDOK, or
// CPN_SELENDCANCEL, then CPN_CLOSEUP, with nID in lParam. TRUE with the
// colour when one was chosen.
class CColourPopup {
public:
    CColourPopup(CPoint p, COLORREF crColour, CWnd* pParentWnd, UINT nID = 0, LPCTSTR szDefaultText = nullptr,
                 LPCTSTR szCustomText = nullptr);
    BOOL Run(COLORREF& chosen);

private:
    CPoint m_point;
    COLORREF m_colour;
    CWnd* m_owner;
    UINT m_id;
    CString m_defaultText;
    CString m_customText;
};

class CColourPicker : public CButton {
    DECLARE_DYNAMIC(CColourPicker)
    DECLARE_MESSAGE_MAP()
public:
    CColourPicker();
    COLORREF GetColour() const { return m_colour; }
    void SetColour(COLORREF crColour);
    void SetDefaultText(LPCTSTR szDefaultText) { m_defaultText = szDefaultText != nullptr ? szDefaultText : ""; }
    void SetCustomText(LPCTSTR szCustomText) { m_customText = szCustomText != nullptr ? szCustomText : ""; }
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void OnClicked();

private:
    COLORREF m_colour = RGB(0, 0, 0);
    CString m_defaultText = "Automatisch";
    CString m_customText = "Weitere Farben...";
};
