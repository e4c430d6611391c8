#pragma once
// The tool-bar base of every bar of the program: two button sizes switched
// at run time, the two shared bold fonts for the controls that bars carry in
// their separator slots, a button bitmap whose grey background becomes the
// button face, a column layout for floating bars, wider separators in large
// mode, an update rule that can hide disabled buttons, a right-button
// notification to the main window and the rescue of floating bars that
// left the screen.

#include "platform/gdi/Bitmap.h"
#include "platform/ui/bars/ToolBar.h"

class CFont;

// The notification code of a right click on a bar button (WM_COMMAND high
// word, the low word the button's id, lParam the bar). Nothing handles it.
constexpr WORD kRightClickNotification = 0x47E;

class CBasisToolBar : public CToolBar {
    DECLARE_DYNAMIC(CBasisToolBar)
    DECLARE_MESSAGE_MAP()
public:
    // Button sizes of both modes; images are 16 wide and 7 less high.
    static constexpr int kSmallButtonWidth = 23;
    static constexpr int kSmallButtonHeight = 22;
    static constexpr int kLargeButtonWidth = 30;
    static constexpr int kLargeButtonHeight = 28;
    static constexpr int kImageWidth = 16;
    static constexpr int kImageHeightLess = 7;

    CBasisToolBar();
    ~CBasisToolBar() override;

    // Sizes of the current mode, the bitmap built from the resource (FALSE
    // when it cannot be built or the bar refuses it).
    BOOL LoadButtonBitmap(UINT nIDBitmap);
    // The stored resource in the current button height: glyph rows copied
    // (at most the small image's 15, fewer when the resource has fewer)
    // onto the button face, near-grey pixels turned into the face. The
    // offset receives where the glyphs stand. False without a resource.
    bool BuildButtonBitmap(CBitmap& bitmap, CPoint* pOffset = nullptr) const;
    void ReloadButtonBitmap();
    UINT GetButtonBitmapId() const { return m_nBitmapId; }

    // The class library's, with separator widths scaled in large mode.
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    void AddButtonStyle(UINT nID, BYTE style);
    // count 0: every button.
    void SetSeparatorWidths(short width, short count);
    // n columns for a floating bar; whether n differs from before. n = 0
    // would divide by zero: it changes nothing and answers false.
    bool SetColumns(BYTE n);
    BYTE GetColumns() const { return m_nColumns; }
    void RecalcFloatingFrame();
    void KeepOnScreen();
    int HitTestButton(CPoint point) const;
    void SetHideDisabled(bool hide) { m_bHideDisabled = hide ? 1 : 0; }
    bool IsHideDisabled() const { return m_bHideDisabled != 0; }

    static bool IsLargeButtons();
    static void SetLargeButtons(bool large);
    static float GetSeparatorScale();
    static CFont* GetSmallFont();
    static CFont* GetLargeFont();
    // The font of the current button size.
    static CFont* GetBarFont();
    static CSize GetModeButtonSize();
    static CSize GetModeImageSize();

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // A floating bar of fixed size keeps its columns too.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);

    UINT m_nBitmapId = 0;
    BYTE m_nColumns = 0;
    BYTE m_bHideDisabled = 0;
    int m_nRightButtonId = -1;  // the button under the last right press
};

// The update object of these bars: a disabled button of a bar that hides
// disabled buttons is hidden too.
class CBasisToolCmdUI : public CToolCmdUI {
public:
    void Enable(BOOL bOn = TRUE) override;
    BYTE m_bHideDisabled = 0;
};

// Tests: the button size back to small, the shared fonts and the separator
// scale made again by the next bar.
void ResetBasisToolBarForTests();
