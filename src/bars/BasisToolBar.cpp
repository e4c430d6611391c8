/*
 * Keeps one button size mode and one pair of fonts for all bars and adds layout, command update
 * and right-click behaviour to the class library's tool bar. The mode is a plain flag read by the
 * size, font and separator functions; switching it changes no existing bar until that bar's bitmap
 * is loaded again. Command updates go button by button, first through the bar's own handlers and
 * then through the target frame, and end with the slot controls. A right press stores the button
 * id, and the release is compared with it before the main window is notified.
 */
#include "bars/BasisToolBar.h"

#include "platform/gdi/Font.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/bars/ControlBar.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CBasisToolBar, CToolBar)

BEGIN_MESSAGE_MAP(CBasisToolBar, CToolBar)
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

namespace {

// The shared state of all bars: one copy for the program, made by the
// first bar and kept until the program ends (the fonts are reachable from
// here, so they are no leak).
struct SharedBarState {
    bool large = false;
    CFont* smallFont = nullptr;
    CFont* largeFont = nullptr;
    float separatorScale = 1.0f;
};
SharedBarState g_bars;

// Bold "MS Sans Serif" of a height that follows the button height, so that
// a control in a slot fills it in both modes.
CFont* MakeBarFont(LONG height) {
    LOGFONT description;
    std::memset(&description, 0, sizeof description);
    // The heights passed in are negative, which GDI takes as character height instead of cell
    // height.
    description.lfHeight = height;
    description.lfWeight = 700;
    description.lfPitchAndFamily = 0x22;  // variable pitch, Swiss family
    std::strcpy(description.lfFaceName, "MS Sans Serif");
    auto* font = new CFont;
    font->CreateFontIndirect(&description);
    return font;
}

void MakeSharedState() {
    // The small font doubles as the mark that the state exists, so later calls cost one test and
    // make no second pair of fonts.
    if (g_bars.smallFont != nullptr) {
        return;
    }
    // Heights from the button heights: -12 and -16.
    const LONG smallHeight = 10 - CBasisToolBar::kSmallButtonHeight;
    const LONG largeHeight = 12 - CBasisToolBar::kLargeButtonHeight;
    g_bars.smallFont = MakeBarFont(smallHeight);
    g_bars.largeFont = MakeBarFont(largeHeight);
    // Both heights are negative, so the signs cancel: -16 / -12 gives about 1.33.
    g_bars.separatorScale = float(largeHeight) / float(smallHeight);
}

}  // namespace

void ResetBasisToolBarForTests() {
    delete g_bars.smallFont;
    delete g_bars.largeFont;
    // Setting the pointers back to null is what lets MakeSharedState build the fonts anew.
    g_bars = SharedBarState();
}

CBasisToolBar::CBasisToolBar() {
    MakeSharedState();
}

CBasisToolBar::~CBasisToolBar() = default;

bool CBasisToolBar::IsLargeButtons() {
    return g_bars.large;
}

void CBasisToolBar::SetLargeButtons(bool large) {
    g_bars.large = large;
}

float CBasisToolBar::GetSeparatorScale() {
    // The static getters make the state themselves, so they may be called before the first bar
    // exists.
    MakeSharedState();
    return g_bars.separatorScale;
}

CFont* CBasisToolBar::GetSmallFont() {
    MakeSharedState();
    return g_bars.smallFont;
}

CFont* CBasisToolBar::GetLargeFont() {
    MakeSharedState();
    return g_bars.largeFont;
}

CFont* CBasisToolBar::GetBarFont() {
    return IsLargeButtons() ? GetLargeFont() : GetSmallFont();
}

CSize CBasisToolBar::GetModeButtonSize() {
    return IsLargeButtons() ? CSize(kLargeButtonWidth, kLargeButtonHeight)
                            : CSize(kSmallButtonWidth, kSmallButtonHeight);
}

CSize CBasisToolBar::GetModeImageSize() {
    // The image height follows the button height: 22 - 7 = 15 rows in small mode, 28 - 7 = 21 in
    // large mode.
    return CSize(kImageWidth, GetModeButtonSize().cy - kImageHeightLess);
}

void CBasisToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage) {
    // For a separator iImage is its width, for a button it is an image index that must not be
    // scaled. In large mode a separator of 8 becomes int(8 * 1.33) = 10.
    if ((nStyle & TBBS_SEPARATOR) != 0 && IsLargeButtons()) {
        iImage = int(float(iImage) * GetSeparatorScale());
    }
    CToolBar::SetButtonInfo(nIndex, nID, nStyle, iImage);
}

void CBasisToolBar::AddButtonStyle(UINT nID, BYTE style) {
    TBBUTTONINFO info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_STYLE;
    // The current style is read first so that the new bits join those already set. An id the bar
    // does not have answers -1 and nothing is changed.
    if (SendMessage(TB_GETBUTTONINFO, nID, reinterpret_cast<LPARAM>(&info)) < 0) {
        return;
    }
    info.fsStyle |= style;
    SendMessage(TB_SETBUTTONINFO, nID, reinterpret_cast<LPARAM>(&info));
}

void CBasisToolBar::SetSeparatorWidths(short width, short count) {
    // A count beyond the end is cut to the buttons there are.
    const int last = count == 0 ? GetCount() : std::min(int(count), GetCount());
    for (int i = 0; i < last; ++i) {
        UINT id = 0;
        UINT style = 0;
        int image = 0;
        GetButtonInfo(i, id, style, image);
        if ((style & TBBS_SEPARATOR) != 0 && image != width) {
            SetButtonInfo(i, id, style, width);
        }
    }
}

bool CBasisToolBar::SetColumns(BYTE n) {
    if (n == 0) {
        return false;
    }
    const BYTE previous = m_nColumns;
    m_nColumns = n;
    // Rounded up, with separators counted as well: 10 entries in 4 columns give (10 + 3) / 4 = 3
    // rows.
    const int rows = (GetCount() + n - 1) / n;
    if (m_hWnd != nullptr) {
        RECT size{};
        SendMessage(TB_SETROWS, MAKEWPARAM(WORD(rows), TRUE), reinterpret_cast<LPARAM>(&size));
    }
    // The floating width that keeps n columns when the frame lays the bar out.
    m_nMRUWidth = m_cxLeftBorder + m_cxRightBorder + int(n) * GetButtonSize().cx;
    // This has to come after the width is stored, because the layout it sets off ends in a width
    // taken from m_nMRUWidth.
    RecalcFloatingFrame();
    return n != previous;
}

CSize CBasisToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    if (IsFloating() && m_nColumns != 0) {
        // LM_MRUWIDTH selects the width that SetColumns stored. While the column count is still 0
        // no such width has been set here, and the library's fixed layout applies.
        return CalcDynamicLayout(-1, LM_MRUWIDTH | LM_HORZ);
    }
    return CToolBar::CalcFixedLayout(bStretch, bHorz);
}

void CBasisToolBar::RecalcFloatingFrame() {
    if (!IsFloating()) {
        return;
    }
    if (CFrameWnd* frame = GetDockingFrame()) {
        frame->RecalcLayout(TRUE);
    }
}

void CBasisToolBar::KeepOnScreen() {
    // How far inside the desktop a bar must reach, and where it is put back.
    constexpr int kKeepX = 12;
    constexpr int kBackX = 14;
    constexpr int kKeepY = 8;
    constexpr int kBackTop = 10;
    constexpr int kBackBottom = 50;
    if (m_hWnd == nullptr) {
        return;
    }
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    // The virtual screen spans all monitors and its origin can be negative, so the right and
    // bottom edges are counted from the origin.
    const CRect desktop(left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                        top + GetSystemMetrics(SM_CYVIRTUALSCREEN));
    CRect rect;
    GetWindowRect(&rect);
    bool shifted = false;
    // With the desktop starting at 0 and a right edge at 5, the shift is 0 - 5 + 14 = 9 and the
    // edge ends at 14, beyond the limit of 12, so the next call leaves the bar where it is.
    if (rect.right < desktop.left + kKeepX) {
        rect.OffsetRect(desktop.left - rect.right + kBackX, 0);
        shifted = true;
    }
    if (rect.bottom < desktop.top + kKeepY) {
        rect.OffsetRect(0, desktop.top - rect.bottom + kBackTop);
        shifted = true;
    }
    if (rect.left > desktop.right - kKeepX) {
        rect.OffsetRect(desktop.right - rect.left - kBackX, 0);
        shifted = true;
    }
    // A bar that is too low gets its top edge 50 above the lower desktop edge, which leaves more
    // of it in view than the other three corrections do.
    if (rect.top > desktop.bottom - kKeepY) {
        rect.OffsetRect(0, desktop.bottom - rect.top - kBackBottom);
        shifted = true;
    }
    CFrameWnd* frame = GetDockingFrame();
    // The frame is moved because the bar is only its child. The comparison with the main window
    // keeps the program's own window from being shifted.
    if (shifted && IsFloating() && frame != nullptr && frame != AfxGetMainWnd()) {
        frame->SetWindowPos(nullptr, rect.left, rect.top, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int CBasisToolBar::HitTestButton(CPoint point) const {
    for (int i = 0; i < GetCount(); ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        if (rect.PtInRect(point)) {
            return i;
        }
    }
    return -1;
}

void CBasisToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CBasisToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = UINT(GetCount());
    state.m_bHideDisabled = m_bHideDisabled;
    for (int i = 0; i < GetCount(); ++i) {
        UINT id = 0;
        UINT style = 0;
        int image = 0;
        GetButtonInfo(i, id, style, image);
        // Separator slots may carry the id of a control; those are left to UpdateSlotControls
        // after the loop.
        if ((style & TBBS_SEPARATOR) != 0 || id == 0) {
            continue;
        }
        state.m_nIndex = UINT(i);
        state.m_nID = id;
        // The bar's own update handlers first, then the frame's routing.
        state.m_bEnableChanged = FALSE;
        // A button handled here is finished: DoUpdate is skipped, so bDisableIfNoHndler reaches
        // only commands that the bar does not handle itself.
        if (OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr)) {
            continue;
        }
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    UpdateSlotControls(pTarget);
}

void CBasisToolBar::OnRButtonDown(UINT, CPoint point) {
    const int index = HitTestButton(point);
    m_nRightButtonId = index >= 0 ? int(GetItemID(index)) : -1;
    Default();
}

void CBasisToolBar::OnRButtonUp(UINT, CPoint point) {
    const int index = HitTestButton(point);
    const int pressed = m_nRightButtonId;
    // Cleared before the release is judged, so one press leads to one notification at most.
    m_nRightButtonId = -1;
    Default();
    if (index < 0 || pressed < 0 || int(GetItemID(index)) != pressed) {
        return;
    }
    if (CWnd* main = AfxGetMainWnd()) {
        // Posted, not sent, so the main window deals with it after this mouse message is done.
        main->PostMessage(WM_COMMAND, MAKEWPARAM(WORD(pressed), kRightClickNotification),
                          reinterpret_cast<LPARAM>(m_hWnd));
    }
}

// --- CBasisToolCmdUI ---------------------------------------------------------------------------

void CBasisToolCmdUI::Enable(BOOL bOn) {
    CToolCmdUI::Enable(bOn);
    // Hiding works in both directions: a button that is enabled again also reappears. The flag is
    // copied from the bar at the start of each OnUpdateCmdUI.
    if (m_bHideDisabled != 0) {
        m_pOther->SendMessage(TB_HIDEBUTTON, m_nID, MAKELPARAM(bOn ? FALSE : TRUE, 0));
    }
}
