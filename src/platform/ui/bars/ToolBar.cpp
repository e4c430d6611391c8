/*
 * Keeps a toolbar as a list of buttons and a parallel list of rectangles, and lays out, paints and
 * operates the buttons from those two. LayoutButtons writes the rectangles; painting, hit testing
 * and the row count read them, so a layout has to run after SetButtons before a button can be seen
 * or clicked. State lives in the style bits: idle-time updates reach them through CToolCmdUI,
 * mouse presses through SetButtonStyle, which repaints on a change. A click becomes a WM_COMMAND
 * to the docking frame or owner, or a drop-down notice to the parent.
 */
#include "platform/ui/bars/ToolBar.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/CodePage.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/bars/ToolTips.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace {

// In pixels. A separator has no picture, so its image field holds its width instead; code that
// reads the field must look at TBBS_SEPARATOR first.
constexpr int kDefaultSeparatorWidth = 8;
// What a button needs around its image.
constexpr int kButtonMarginX = 7;
constexpr int kButtonMarginY = 6;
// The state byte of a style: TBBS_DISABLED is the enabled state turned round.
constexpr UINT kStateShift = 16;

// The XOR flips just the enabled bit, because a plain style of 0 means enabled while the state
// byte needs that bit set. Style 0 gives TBSTATE_ENABLED, and TBBS_DISABLED gives 0.
BYTE StateOf(UINT style) {
    return BYTE(((style >> kStateShift) & 0xFF) ^ TBSTATE_ENABLED);
}

// The inverse of StateOf: the kind goes in the low byte and the state, with its enabled bit
// flipped back, in bits 16 to 23.
UINT StyleOf(BYTE kind, BYTE state) {
    return UINT(kind) | (UINT(BYTE(state ^ TBSTATE_ENABLED)) << kStateShift);
}

}  // namespace

CToolBar::CToolBar() {
    m_cxLeftBorder = 6;
    m_cxRightBorder = 6;
    m_cyTopBorder = 3;
    m_cyBottomBorder = 3;
}

CToolBar::~CToolBar() {
    if (m_hbmImageWell != nullptr) {
        ::DeleteObject(m_hbmImageWell);
    }
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect rcBorders, UINT nID) {
    // An all-zero rectangle means the caller gave no borders, so those set in the constructor
    // stay.
    if (!rcBorders.IsRectNull()) {
        SetBorders(&rcBorders);
    }
    return CreateBar(nullptr, dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

// Both sizes are raised to a minimum: the image to 1 by 1, the button to the image plus its
// margins. A 16 by 15 image thus needs a button of at least 23 by 21, whatever smaller size is
// asked for.
void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
    m_sizeImage = CSize(std::max(int(sizeImage.cx), 1), std::max(int(sizeImage.cy), 1));
    m_sizeButton = CSize(std::max(int(sizeButton.cx), int(m_sizeImage.cx) + kButtonMarginX),
                         std::max(int(sizeButton.cy), int(m_sizeImage.cy) + kButtonMarginY));
    if (m_hWnd != nullptr) {
        Invalidate();
    }
}

// The bar takes over the handle when this returns TRUE and deletes it on replacement or in the
// destructor, so the caller must not delete it. Null is accepted and leaves the bar without
// pictures.
BOOL CToolBar::SetBitmap(HBITMAP hbmImageWell) {
    if (hbmImageWell != nullptr) {
        BITMAP info{};
        CBitmap* bitmap = CBitmap::FromHandle(hbmImageWell);
        // The check comes before the old bitmap is touched, so a bad handle leaves the current
        // pictures in place.
        if (bitmap == nullptr || bitmap->GetBitmap(&info) == 0) {
            return FALSE;
        }
    }
    if (m_hbmImageWell != nullptr && m_hbmImageWell != hbmImageWell) {
        ::DeleteObject(m_hbmImageWell);
    }
    m_hbmImageWell = hbmImageWell;
    if (m_hWnd != nullptr) {
        Invalidate();
    }
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
    HBITMAP bitmap = ::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    if (bitmap == nullptr) {
        return FALSE;
    }
    if (!SetBitmap(bitmap)) {
        ::DeleteObject(bitmap);
        return FALSE;
    }
    return TRUE;
}

// Every slot starts as a separator, and a nonzero id turns it into a button. Pictures are numbered
// over the buttons alone: ids 100, 0, 101 get picture 0, a separator 8 wide, and picture 1. With a
// null array all slots stay separators.
BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    if (nIDCount < 0) {
        return FALSE;
    }
    m_buttons.assign(size_t(nIDCount), Button{0, TBBS_SEPARATOR, kDefaultSeparatorWidth});
    if (lpIDArray != nullptr) {
        int image = 0;
        for (int i = 0; i < nIDCount; ++i) {
            Button& button = m_buttons[size_t(i)];
            button.id = lpIDArray[i];
            if (button.id != 0) {
                button.style = TBBS_BUTTON;
                button.image = image++;
            }
        }
    }
    // The old rectangles and the pressed and fly-by indexes refer to the previous buttons, so they
    // must not outlive them.
    m_itemRects.clear();
    m_nPressed = -1;
    m_nFlyBy = -1;
    if (m_hWnd != nullptr) {
        Invalidate();
    }
    return TRUE;
}

// The first match wins when an id occurs twice; id 0 finds the first separator made by SetButtons.
int CToolBar::CommandToIndex(UINT nIDFind) const {
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].id == nIDFind) {
            return int(i);
        }
    }
    return -1;
}

UINT CToolBar::GetItemID(int nIndex) const {
    return ValidIndex(nIndex) ? m_buttons[size_t(nIndex)].id : 0;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    if (lpRect == nullptr) {
        return;
    }
    *lpRect = RECT{0, 0, 0, 0};
    if (ValidIndex(nIndex) && size_t(nIndex) < m_itemRects.size()) {
        *lpRect = m_itemRects[size_t(nIndex)];
    }
}

UINT CToolBar::GetButtonStyle(int nIndex) const {
    return ValidIndex(nIndex) ? m_buttons[size_t(nIndex)].style : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
    if (!ValidIndex(nIndex)) {
        return;
    }
    Button& button = m_buttons[size_t(nIndex)];
    // Idle updates set the same style again and again; leaving here spares a repaint each time
    // nothing has changed.
    if (button.style == nStyle) {
        return;
    }
    // The XOR leaves the bits that differ. Changes to the separator, hidden or wrapped bit move
    // other buttons and need a new layout; pressed, checked or disabled changes need just a
    // repaint.
    const bool relayout = ((button.style ^ nStyle) & (TBBS_SEPARATOR | TBBS_HIDDEN | TBBS_WRAPPED)) != 0;
    button.style = nStyle;
    if (m_hWnd != nullptr) {
        Invalidate();
        if (relayout && GetDockingFrame() != nullptr) {
            GetDockingFrame()->DelayRecalcLayout();
        }
    }
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const {
    if (!ValidIndex(nIndex)) {
        nID = 0;
        nStyle = 0;
        iImage = 0;
        return;
    }
    const Button& button = m_buttons[size_t(nIndex)];
    nID = button.id;
    nStyle = button.style;
    iImage = button.image;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage) {
    if (!ValidIndex(nIndex)) {
        return;
    }
    Button& button = m_buttons[size_t(nIndex)];
    // The image counts here as well as the style, since for a separator it is the width and so
    // shifts the buttons after it.
    const bool relayout = button.style != nStyle || button.image != iImage;
    button.id = nID;
    button.style = nStyle;
    button.image = (nStyle & TBBS_SEPARATOR) != 0 ? std::max(iImage, 0) : iImage;
    if (m_hWnd != nullptr) {
        Invalidate();
        if (relayout && GetDockingFrame() != nullptr) {
            GetDockingFrame()->DelayRecalcLayout();
        }
    }
}

CString CToolBar::GetButtonTip(int nIndex) const {
    if (!ValidIndex(nIndex) || m_buttons[size_t(nIndex)].id == 0) {
        return {};
    }
    // The short name after the prompt's newline; an entry that holds only
    // the short name (as the command-name tables keep them) is the tip whole.
    const CString text = LoadResourceString(m_buttons[size_t(nIndex)].id);
    // For "Open a document\nOpen" the tip is "Open".
    const int split = text.Find('\n');
    return split >= 0 ? text.Mid(split + 1) : text;
}

// Disabled buttons are found too, so they still show tips and prompts; OnLButtonDown turns their
// clicks away. The loop checks both lists because the rectangles are empty between SetButtons and
// the next layout.
int CToolBar::HitTest(CPoint point) const {
    for (size_t i = 0; i < m_itemRects.size() && i < m_buttons.size(); ++i) {
        if ((m_buttons[i].style & (TBBS_SEPARATOR | TBBS_HIDDEN)) == 0 &&
            m_itemRects[i].PtInRect(point)) {
            return int(i);
        }
    }
    return -1;
}

INT_PTR CToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
    const int index = HitTest(point);
    if (index < 0) {
        return CControlBar::OnToolHitTest(point, pTI);  // a control in a separator slot
    }
    if (pTI != nullptr) {
        pTI->hwnd = m_hWnd;
        pTI->uId = m_buttons[size_t(index)].id;
        pTI->rect = m_itemRects[size_t(index)];
        // The text is not supplied here but asked for by a notification when the tip is about to
        // show.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return INT_PTR(m_buttons[size_t(index)].id);
}

int CToolBar::ItemWidth(const Button& button) const {
    if ((button.style & TBBS_SEPARATOR) != 0) {
        return button.image;
    }
    const bool arrow = (button.style & TBBS_DROPDOWN) != 0 && (m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS) != 0;
    return int(m_sizeButton.cx) + (arrow ? kDropArrowWidth : 0);
}

DWORD CToolBar::SetExtendedStyle(DWORD dwExStyle) {
    const DWORD old = m_dwExStyle;
    m_dwExStyle = dwExStyle;
    if (old != dwExStyle && m_hWnd != nullptr) {
        Invalidate();
        if (GetDockingFrame() != nullptr) {
            GetDockingFrame()->DelayRecalcLayout();
        }
    }
    return old;
}

// Without drawn arrows the whole drop-down button opens the menu; with them, just the rightmost
// kDropArrowWidth pixels do. Only x is compared, so the caller must already know from HitTest that
// the point is on this button.
bool CToolBar::IsDropDownHit(int nIndex, CPoint point) const {
    if (!ValidIndex(nIndex) || (m_buttons[size_t(nIndex)].style & TBBS_DROPDOWN) == 0) {
        return false;
    }
    if ((m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS) == 0) {
        return true;
    }
    CRect rect;
    GetItemRect(nIndex, &rect);
    return point.x >= rect.right - kDropArrowWidth;
}

// The parent hands the notice back to the bar (reflection), as a frame does
// with the notices of its control bars.
void CToolBar::NotifyDropDown(int nIndex) {
    NMTOOLBAR notice{};
    notice.hdr.hwndFrom = m_hWnd;
    notice.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    notice.hdr.code = TBN_DROPDOWN;
    // The notice carries the command id, not the position in the bar.
    notice.iItem = int(m_buttons[size_t(nIndex)].id);
    GetItemRect(nIndex, &notice.rcButton);
    CWnd* parent = GetParent();
    if (parent != nullptr) {
        // SendMessage returns after the parent has handled the notice, so a notice on the stack
        // lives long enough.
        parent->SendMessage(WM_NOTIFY, WPARAM(notice.hdr.idFrom), reinterpret_cast<LPARAM>(&notice));
    }
}

void CToolBar::DrawDropArrow(CDC& dc, const CRect& rect, bool enabled) const {
    const COLORREF colour = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    const int left = rect.right - kDropArrowWidth;
    dc.FillSolidRect(left, rect.top + 2, 1, rect.Height() - 4, GetSysColor(COLOR_BTNSHADOW));
    // A triangle of three rows pointing down, centred in the arrow part.
    const int cx = left + kDropArrowWidth / 2;
    const int cy = rect.top + rect.Height() / 2 - 1;
    for (int row = 0; row < 3; ++row) {
        // Each row starts one pixel further right and is two narrower: widths 5, 3 and 1.
        dc.FillSolidRect(cx - 2 + row, cy + row, 5 - 2 * row, 1, colour);
    }
}

// Places the visible items row by row and returns the size of the whole bar, borders included. It
// rewrites m_itemRects on every call, even one made just to measure, so the latest call decides
// what is painted and hit. bVertical puts one button in each row; bUseWraps makes TBBS_WRAPPED end
// a row.
CSize CToolBar::LayoutButtons(int nWidth, bool bVertical, bool bUseWraps) {
    m_itemRects.assign(m_buttons.size(), CRect());
    const int left = m_cxLeftBorder;
    // The row always has room for one button, even when nWidth is 0 or smaller than the borders.
    const int right = std::max(nWidth - m_cxRightBorder, left + int(m_sizeButton.cx));
    int x = left;
    int y = m_cyTopBorder;
    int widest = left;
    int rowHeight = 0;
    bool rowEmpty = true;
    bool wrapNext = false;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const Button& button = m_buttons[i];
        // A hidden item keeps an empty rectangle, and a wrap asked for by the item before it still
        // applies to the next visible one.
        if ((button.style & TBBS_HIDDEN) != 0) {
            continue;
        }
        const bool separator = (button.style & TBBS_SEPARATOR) != 0;
        const int width = bVertical && !separator ? int(m_sizeButton.cx) : ItemWidth(button);
        // An empty row never wraps, so an item too wide for the row is placed anyway rather than
        // producing blank rows. With borders of 6, a width of 100 and buttons 23 wide, the right
        // limit is 94: three buttons end at 75, and the fourth would end at 98 and starts a new
        // row.
        const bool wrap = !rowEmpty && (bVertical || wrapNext || x + width > right);
        if (wrap) {
            y += rowHeight;
            x = left;
            rowHeight = 0;
            rowEmpty = true;
        }
        // Set after the wrap test, because the flag ends the row behind this item and not before
        // it.
        wrapNext = bUseWraps && (button.style & TBBS_WRAPPED) != 0;
        if (separator && rowEmpty && i > 0 && !bVertical) {
            continue;  // a separator that would start a row only ends the previous one
        }
        // In a vertical bar the separator's width becomes its height. The row stays empty, so the
        // next button follows directly without a second advance: with buttons 21 high from y 3, a
        // separator of 8 covers 24 to 32 and the next button starts at 32.
        if (bVertical && separator) {
            m_itemRects[i] = CRect(x, y, x + int(m_sizeButton.cx), y + button.image);
            y += button.image;
            continue;
        }
        m_itemRects[i] = CRect(x, y, x + width, y + int(m_sizeButton.cy));
        x += width;
        widest = std::max(widest, x);
        rowHeight = int(m_sizeButton.cy);
        rowEmpty = false;
    }
    const int height = y + rowHeight + m_cyBottomBorder;
    // An empty bar still gets the height of one row.
    return CSize(widest + m_cxRightBorder, std::max(height, m_cyTopBorder + m_cyBottomBorder + int(m_sizeButton.cy)));
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    // A horizontal bar gets a width no row is expected to fill, so it stays on one line;
    // TBBS_WRAPPED is ignored in both directions.
    CSize size = LayoutButtons(bHorz ? 32767 : 0, !bHorz, false);
    if (bStretch) {
        (bHorz ? size.cx : size.cy) = 32767;
    }
    return size;
}

CSize CToolBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
    // Docked layouts ignore nLength; the code below is for the modes without a dock flag.
    if ((dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0) {
        return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZDOCK) != 0);
    }
    // The remembered width serves when LM_MRUWIDTH is set or nLength is negative.
    int width = m_nMRUWidth;
    if ((dwMode & LM_MRUWIDTH) == 0 && nLength >= 0) {
        if ((dwMode & LM_LENGTHY) != 0) {
            // The narrowest layout no taller than the length.
            const int rows = std::max(1, (nLength - m_cyTopBorder - m_cyBottomBorder) / int(m_sizeButton.cy));
            const int count = std::max(1, GetCount());
            // The count is divided by the rows rounding up. With borders of 3 and 6 and buttons 23
            // by 21, a length of 50 allows 2 rows, so 7 items need 4 columns and a width of 12 + 4
            // * 23 = 104.
            width = m_cxLeftBorder + m_cxRightBorder + ((count + rows - 1) / rows) * int(m_sizeButton.cx);
        } else {
            width = nLength;
        }
    }
    if ((dwMode & LM_COMMIT) != 0) {
        m_nMRUWidth = width;
    }
    return LayoutButtons(width, false, true);
}

// One update object serves all the buttons; index and id must both be set before each DoUpdate,
// since CToolCmdUI finds its button by index while handlers are looked up by id.
void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = UINT(m_buttons.size());
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if ((m_buttons[i].style & TBBS_SEPARATOR) != 0 || m_buttons[i].id == 0) {
            continue;
        }
        state.m_nIndex = UINT(i);
        state.m_nID = m_buttons[i].id;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    UpdateSlotControls(pTarget);
}

void CToolBar::UpdateSlotControls(CFrameWnd* pTarget) {
    for (HWND child : ui::ChildrenOf(m_hWnd)) {
        CWnd* control = CWnd::FromHandle(child);
        // Controls without a positive id have no command to update.
        if (control == nullptr || control->GetDlgCtrlID() <= 0) {
            continue;
        }
        CCmdUI controlState;
        controlState.m_pOther = control;
        controlState.m_nID = UINT(control->GetDlgCtrlID());
        // FALSE here keeps a control enabled when nothing handles its id, whatever the bar itself
        // was asked to do.
        controlState.DoUpdate(pTarget, FALSE);
    }
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case TB_HIDEBUTTON: {
            const int index = CommandToIndex(UINT(wParam));
            if (index < 0) {
                return FALSE;
            }
            const UINT style = GetButtonStyle(index) & ~TBBS_HIDDEN;
            // Going through SetButtonStyle gives the repaint and the new layout that hiding a
            // button calls for.
            SetButtonStyle(index, LOWORD(DWORD(lParam)) != 0 ? style | TBBS_HIDDEN : style);
            return TRUE;
        }
        case TB_BUTTONCOUNT:
            return GetCount();
        case TB_SETROWS:
            return SetRows(wParam, lParam);
        case TB_GETROWS: {
            int rows = 0;
            int lastTop = -1;
            for (const CRect& rect : m_itemRects) {
                // Items of a row share their top and follow one another in the list, so counting
                // changes of top counts rows. Hidden items and dropped separators have empty
                // rectangles and are passed over.
                if (!rect.IsRectEmpty() && rect.top != lastTop) {
                    lastTop = rect.top;
                    ++rows;
                }
            }
            return rows;
        }
        case TB_SETEXTENDEDSTYLE:
            return LRESULT(SetExtendedStyle(DWORD(lParam)));
        case TB_GETEXTENDEDSTYLE:
            return LRESULT(m_dwExStyle);
        case TB_GETBUTTONINFO:
            return ButtonInfo(false, wParam, lParam);
        case TB_SETBUTTONINFO:
            return ButtonInfo(true, wParam, lParam);
        default:
            return CControlBar::WindowProc(message, wParam, lParam);
    }
}

LRESULT CToolBar::SetRows(WPARAM wParam, LPARAM lParam) {
    const int rows = std::max(1, int(LOWORD(DWORD(wParam))));
    const bool larger = HIWORD(DWORD(wParam)) != 0;
    std::vector<size_t> items;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        // Old wraps are cleared on hidden buttons as well, or they would break rows once shown
        // again.
        m_buttons[i].style &= ~TBBS_WRAPPED;
        if ((m_buttons[i].style & TBBS_HIDDEN) == 0) {
            items.push_back(i);
        }
    }
    if (!items.empty()) {
        // Larger: never fewer rows than asked would leave; otherwise never more.
        const size_t count = items.size();
        size_t perRow = larger ? (count + size_t(rows) - 1) / size_t(rows) : std::max<size_t>(1, count / size_t(rows));
        perRow = std::max<size_t>(perRow, 1);
        for (size_t k = perRow; k < count; k += perRow) {
            // The flag goes on the last item of each row but the final one. With 7 items and 3 per
            // row, items 2 and 5 get it, giving rows of 3, 3 and 1.
            m_buttons[items[k - 1]].style |= TBBS_WRAPPED;
        }
    }
    // The width is so large that the flags just set decide the rows, not the room available.
    const CSize size = LayoutButtons(32767, false, true);
    if (lParam != 0) {
        *reinterpret_cast<RECT*>(lParam) = RECT{0, 0, size.cx, size.cy};
    }
    if (m_hWnd != nullptr) {
        Invalidate();
    }
    return 0;
}

LRESULT CToolBar::ButtonInfo(bool bSet, WPARAM wParam, LPARAM lParam) {
    auto* info = reinterpret_cast<TBBUTTONINFO*>(lParam);
    if (info == nullptr) {
        return -1;
    }
    // wParam is a position with TBIF_BYINDEX and a command id otherwise; an unknown id gives -1
    // and fails the range check below.
    const int index = (info->dwMask & TBIF_BYINDEX) != 0 ? int(wParam) : CommandToIndex(UINT(wParam));
    if (!ValidIndex(index)) {
        return bSet ? FALSE : -1;
    }
    Button& button = m_buttons[size_t(index)];
    // Reading fills these fields whatever the mask asks for and returns the index.
    if (!bSet) {
        info->idCommand = int(button.id);
        info->iImage = (button.style & TBBS_SEPARATOR) != 0 ? 0 : button.image;
        info->fsState = StateOf(button.style);
        info->fsStyle = BYTE(button.style & 0xFF);
        info->cx = WORD(ItemWidth(button));
        return index;
    }
    UINT style = button.style;
    int image = button.image;
    if ((info->dwMask & TBIF_STYLE) != 0) {
        // Kind and state can be set separately: this step keeps the current state, and the next
        // keeps the kind, including one just set here.
        style = StyleOf(info->fsStyle, StateOf(style));
    }
    if ((info->dwMask & TBIF_STATE) != 0) {
        style = StyleOf(BYTE(style & 0xFF), info->fsState);
    }
    if ((info->dwMask & TBIF_IMAGE) != 0 && (style & TBBS_SEPARATOR) == 0) {
        image = info->iImage;
    }
    // The test uses the new style, so a button turned into a separator by this same call takes its
    // width from cx.
    if ((info->dwMask & TBIF_SIZE) != 0 && (style & TBBS_SEPARATOR) != 0) {
        image = info->cx;
    }
    const UINT id = (info->dwMask & TBIF_COMMAND) != 0 ? UINT(info->idCommand) : button.id;
    SetButtonInfo(index, id, style, image);
    return TRUE;
}

void CToolBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    CDC images;
    CBitmap* old = nullptr;
    // If there is no bitmap or no memory DC, old stays null and the loop draws frames and arrows
    // without pictures.
    if (m_hbmImageWell != nullptr && images.CreateCompatibleDC(&dc)) {
        old = images.SelectObject(CBitmap::FromHandle(m_hbmImageWell));
    }
    for (size_t i = 0; i < m_buttons.size() && i < m_itemRects.size(); ++i) {
        const Button& button = m_buttons[i];
        const CRect& rect = m_itemRects[i];
        if ((button.style & (TBBS_SEPARATOR | TBBS_HIDDEN)) != 0 || rect.IsRectEmpty()) {
            continue;
        }
        const bool down = (button.style & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
        dc.Draw3dRect(&rect, GetSysColor(down ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT),
                      GetSysColor(down ? COLOR_BTNSHADOW : COLOR_BTNSHADOW));
        CRect face = rect;
        if ((button.style & TBBS_DROPDOWN) != 0 && (m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS) != 0) {
            // The picture is centred in what the arrow leaves, while the arrow itself is placed
            // from the full rectangle.
            face.right -= kDropArrowWidth;
            DrawDropArrow(dc, rect, (button.style & TBBS_DISABLED) == 0);
        }
        if (old == nullptr) {
            continue;
        }
        // A pressed or checked button shifts its picture one pixel right and down, so it looks
        // pushed in.
        const int x = face.left + (face.Width() - m_sizeImage.cx) / 2 + (down ? 1 : 0);
        const int y = rect.top + (rect.Height() - m_sizeImage.cy) / 2 + (down ? 1 : 0);
        if ((button.style & TBBS_DISABLED) == 0) {
            // The bitmap is one horizontal strip, so picture 3 of width 16 starts at x 48.
            dc.BitBlt(x, y, m_sizeImage.cx, m_sizeImage.cy, &images, button.image * m_sizeImage.cx, 0, SRCCOPY);
            continue;
        }
        // A disabled button keeps its picture in flat greys: the face (and
        // the soft edges near it) stays, every other pixel becomes a grey
        // between dark and the face by its brightness.
        const COLORREF faceColour = GetSysColor(COLOR_BTNFACE);
        const auto nearFace = [faceColour](COLORREF c) {
            constexpr int kEdgeTolerance = 24;
            return std::abs(GetRValue(c) - GetRValue(faceColour)) < kEdgeTolerance &&
                   std::abs(GetGValue(c) - GetGValue(faceColour)) < kEdgeTolerance &&
                   std::abs(GetBValue(c) - GetBValue(faceColour)) < kEdgeTolerance;
        };
        for (int py = 0; py < m_sizeImage.cy; ++py) {
            for (int px = 0; px < m_sizeImage.cx; ++px) {
                const COLORREF c = images.GetPixel(button.image * m_sizeImage.cx + px, py);
                // GetPixel gives CLR_INVALID outside the bitmap, as for a picture number past the
                // end of the strip.
                if (c == CLR_INVALID || nearFace(c)) {
                    continue;
                }
                const int lum = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
                // Brightness 0 to 255 is squeezed into greys 96 to 191, so black stays visible
                // without looking active. Pure red has brightness 76 and becomes 96 + 28 = 124.
                const int grey = 96 + lum * 3 / 8;
                dc.SetPixel(x + px, y + py, RGB(grey, grey, grey));
            }
        }
    }
    // A bitmap still selected into a DC cannot be deleted, so it is taken out before the DC goes
    // away.
    if (old != nullptr) {
        images.SelectObject(old);
    }
}

void CToolBar::OnLButtonDown(UINT nFlags, CPoint point) {
    const int index = HitTest(point);
    if (index < 0) {
        CControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    if ((m_buttons[size_t(index)].style & TBBS_DISABLED) != 0) {
        return;
    }
    // A drop-down hit sends its notice at once and never enters the pressed state, so the later
    // button-up finds nothing to finish.
    if (IsDropDownHit(index, point)) {
        NotifyDropDown(index);
        return;
    }
    m_nPressed = index;
    SetButtonStyle(index, GetButtonStyle(index) | TBBS_PRESSED);
    // Capture brings the button-up here even if the mouse has left the bar; without it the button
    // could stay down.
    SetCapture();
}

void CToolBar::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_nPressed < 0) {
        CControlBar::OnLButtonUp(nFlags, point);
        return;
    }
    const int index = m_nPressed;
    m_nPressed = -1;
    if (CWnd::GetCapture() == this) {
        ReleaseCapture();
    }
    UINT style = GetButtonStyle(index) & ~TBBS_PRESSED;
    SetButtonStyle(index, style);
    // Releasing elsewhere cancels the click, as does an idle update that disabled the button while
    // it was held.
    if (HitTest(point) != index || (style & TBBS_DISABLED) != 0) {
        return;
    }
    if ((style & TBBS_CHECKBOX) != 0) {
        // The check is flipped before the command is sent, so a handler reading the button sees
        // the new state.
        style ^= TBBS_CHECKED;
        SetButtonStyle(index, style);
    }
    CWnd* target = m_pDockSite != nullptr ? static_cast<CWnd*>(m_pDockSite) : GetOwner();
    if (target != nullptr) {
        target->SendMessage(WM_COMMAND, m_buttons[size_t(index)].id, 0);
    }
}

void CToolBar::OnMouseMove(UINT nFlags, CPoint point) {
    const int index = HitTest(point);
    if ((m_dwStyle & CBRS_TOOLTIPS) != 0) {
        GetWidget()->setToolTip(index >= 0 ? ui::ShownToolTip(GetButtonTip(index)) : QString());
    }
    // The prompt is sent only when the item under the mouse changes, not on each move. Moving onto
    // a gap gives -1, which brings back the idle message.
    if ((m_dwStyle & CBRS_FLYBY) != 0 && index != m_nFlyBy) {
        ShowPrompt(index);
    }
    CControlBar::OnMouseMove(nFlags, point);
}

void CToolBar::ShowPrompt(int nIndex) {
    m_nFlyBy = nIndex;
    CFrameWnd* site = m_pDockSite;
    if (site == nullptr) {
        return;
    }
    const UINT id = nIndex >= 0 ? m_buttons[size_t(nIndex)].id : AFX_IDS_IDLEMESSAGE;
    site->SendMessage(WM_SETMESSAGESTRING, id, 0);
}

// --- CToolCmdUI ------------------------------------------------------------------------------

void CToolCmdUI::Enable(BOOL bOn) {
    m_bEnableChanged = TRUE;
    auto* bar = static_cast<CToolBar*>(m_pOther);
    UINT style = bar->GetButtonStyle(int(m_nIndex)) & ~TBBS_DISABLED;
    if (!bOn) {
        // Dropping the pressed bit keeps a button disabled in mid-click from being drawn as held
        // down.
        style = (style | TBBS_DISABLED) & ~TBBS_PRESSED;
    }
    bar->SetButtonStyle(int(m_nIndex), style);
}

void CToolCmdUI::SetCheck(int nCheck) {
    auto* bar = static_cast<CToolBar*>(m_pOther);
    UINT style = bar->GetButtonStyle(int(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
    if (nCheck == 1) {
        style |= TBBS_CHECKED;
    } else if (nCheck == 2) {
        style |= TBBS_INDETERMINATE;
    }
    // The checkbox bit stays on even for a check of 0, so from the first SetCheck on, OnLButtonUp
    // flips the check at each click.
    bar->SetButtonStyle(int(m_nIndex), style | TBBS_CHECKBOX);
}

void CToolCmdUI::SetRadio(BOOL bOn) {
    SetCheck(bOn ? 1 : 0);
}

// The buttons show pictures alone, so text from an update handler is dropped.
void CToolCmdUI::SetText(LPCTSTR) {}
