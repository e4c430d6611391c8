#pragma once
// The tool bar: a strip of buttons showing images of one bitmap (a row of
// equally wide images) and separators, whose widths are free; a separator
// slot may hold a child control placed at its item rectangle. A button
// sends its command to the frame; at idle time the frame's update handlers
// enable, disable and check the buttons (a button whose command nobody
// handles is disabled). Docked bars lay out in one row (one column at the
// sides); floating bars wrap into rows of their remembered width
// (m_nMRUWidth) or the rows TB_SETROWS asked for. With CBRS_TOOLTIPS a
// button shows the text after "\n" of its command's string as tooltip;
// with CBRS_FLYBY the text before it in the status bar while the mouse is
// over the button.

#include "platform/ui/bars/ControlBar.h"

#include <vector>

// Button styles: the low byte is the button's kind, the next word its state.
constexpr UINT TBBS_BUTTON = 0x00000000;
constexpr UINT TBBS_SEPARATOR = 0x00000001;
constexpr UINT TBBS_CHECKBOX = 0x00000002;
constexpr UINT TBBS_GROUP = 0x00000004;
constexpr UINT TBBS_CHECKGROUP = TBBS_GROUP | TBBS_CHECKBOX;
constexpr UINT TBBS_DROPDOWN = 0x00000008;
constexpr UINT TBBS_CHECKED = 0x00010000;
constexpr UINT TBBS_PRESSED = 0x00020000;
constexpr UINT TBBS_DISABLED = 0x00040000;
constexpr UINT TBBS_HIDDEN = 0x00080000;
constexpr UINT TBBS_INDETERMINATE = 0x00100000;
constexpr UINT TBBS_WRAPPED = 0x00200000;

// Button kinds and states of the button-info records.
constexpr BYTE TBSTYLE_BUTTON = 0x00;
constexpr BYTE TBSTYLE_SEP = 0x01;
constexpr BYTE TBSTYLE_CHECK = 0x02;
constexpr BYTE TBSTYLE_DROPDOWN = 0x08;
constexpr BYTE TBSTATE_CHECKED = 0x01;
constexpr BYTE TBSTATE_PRESSED = 0x02;
constexpr BYTE TBSTATE_ENABLED = 0x04;
constexpr BYTE TBSTATE_HIDDEN = 0x08;
constexpr BYTE TBSTATE_INDETERMINATE = 0x10;
constexpr BYTE TBSTATE_WRAP = 0x20;

// Messages of the button strip.
constexpr UINT TB_HIDEBUTTON = WM_USER + 4;     // wParam id, LOWORD(lParam) hide
constexpr UINT TB_BUTTONCOUNT = WM_USER + 24;
constexpr UINT TB_SETROWS = WM_USER + 39;       // LOWORD(wParam) rows, HIWORD larger; lParam LPRECT out
constexpr UINT TB_GETROWS = WM_USER + 40;
constexpr UINT TB_GETBUTTONINFO = WM_USER + 65;  // wParam id (or index), lParam TBBUTTONINFO*
constexpr UINT TB_SETBUTTONINFO = WM_USER + 66;
constexpr UINT TB_SETEXTENDEDSTYLE = WM_USER + 84;  // lParam the style; answers the old one
constexpr UINT TB_GETEXTENDEDSTYLE = WM_USER + 85;

// Extended style: drop-down buttons get an arrow part of their own; a press
// on it notifies, a press on the rest sends the command. Without it a press
// anywhere on a drop-down button notifies.
constexpr DWORD TBSTYLE_EX_DRAWDDARROWS = 0x00000001;

// The notification of a press on a drop-down part (WM_NOTIFY to the bar's
// parent, reflected to the bar).
constexpr UINT TBN_FIRST = 0U - 700;
constexpr UINT TBN_DROPDOWN = TBN_FIRST - 10;

struct NMTOOLBAR {
    NMHDR hdr;
    int iItem;      // the button's command id
    RECT rcButton;  // the button's rectangle in the bar's client area
};

constexpr DWORD TBIF_IMAGE = 0x00000001;
constexpr DWORD TBIF_STATE = 0x00000004;
constexpr DWORD TBIF_STYLE = 0x00000008;
constexpr DWORD TBIF_LPARAM = 0x00000010;
constexpr DWORD TBIF_COMMAND = 0x00000020;
constexpr DWORD TBIF_SIZE = 0x00000040;
constexpr DWORD TBIF_BYINDEX = 0x80000000;

struct TBBUTTONINFO {
    UINT cbSize;
    DWORD dwMask;
    int idCommand;
    int iImage;
    BYTE fsState;
    BYTE fsStyle;
    WORD cx;
    DWORD_PTR lParam;
    LPSTR pszText;
    int cchText;
};

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
    DECLARE_MESSAGE_MAP()
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  CRect rcBorders = CRect(0, 0, 0, 0), UINT nID = AFX_IDW_TOOLBAR);

    // Button and image sizes (the button at least the image plus 7 by 6).
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    CSize GetButtonSize() const { return m_sizeButton; }
    CSize GetImageSize() const { return m_sizeImage; }
    // The bar owns the bitmap from now on (and deletes the one it had).
    // FALSE, the bitmap staying the caller's, for a handle that is no bitmap.
    BOOL SetBitmap(HBITMAP hbmImageWell);
    // The bitmap the buttons show (the bar owns it); nullptr without one.
    HBITMAP GetImageWell() const { return m_hbmImageWell; }
    BOOL LoadBitmap(UINT nIDResource);
    // Buttons for the ids, id 0 a separator of 8 pixels; buttons take the
    // images in order. lpIDArray nullptr makes nIDCount empty separators.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return int(m_buttons.size()); }
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // The button's rectangle in the bar's client area, as last laid out.
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    // iImage: a button's image index, a separator's width.
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    // The tooltip of a button: the text after "\n" of its command's string.
    CString GetButtonTip(int nIndex) const;
    // The button under a client point, -1 when none.
    int HitTest(CPoint point) const;
    DWORD SetExtendedStyle(DWORD dwExStyle);
    DWORD GetExtendedStyle() const { return m_dwExStyle; }
    // Whether a press at the client point on the button opens its drop-down.
    bool IsDropDownHit(int nIndex, CPoint point) const;
    // The width of a drop-down button's arrow part.
    static constexpr int kDropArrowWidth = 12;
    // A button is a tool of its command id, its text asked for.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    // The controls in the separator slots, updated like a dialog's.
    void UpdateSlotControls(CFrameWnd* pTarget);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);

private:
    struct Button {
        UINT id = 0;
        UINT style = TBBS_BUTTON;
        int image = 0;  // image index, or a separator's width
    };
    std::vector<Button> m_buttons;
    std::vector<CRect> m_itemRects;
    CSize m_sizeButton{23, 22};
    CSize m_sizeImage{16, 15};
    HBITMAP m_hbmImageWell = nullptr;
    DWORD m_dwExStyle = 0;
    int m_nPressed = -1;   // the button held down by the left button
    int m_nFlyBy = -1;     // the button whose prompt shows
    bool ValidIndex(int nIndex) const { return nIndex >= 0 && nIndex < int(m_buttons.size()); }
    int ItemWidth(const Button& button) const;
    // Lays the buttons out in rows no wider than nWidth (vertical: one per row).
    CSize LayoutButtons(int nWidth, bool bVertical, bool bUseWraps);
    LRESULT SetRows(WPARAM wParam, LPARAM lParam);
    LRESULT ButtonInfo(bool bSet, WPARAM wParam, LPARAM lParam);
    void ShowPrompt(int nIndex);
    void NotifyDropDown(int nIndex);
    void DrawDropArrow(CDC& dc, const CRect& rect, bool enabled) const;
};

// The update object of a tool-bar button.
class CToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCTSTR lpszText) override;
};
