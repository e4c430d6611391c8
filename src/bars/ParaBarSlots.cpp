// The parameter bar's slots: child controls and icons placed over them,
// group labels drawn into them, and the icons cut from a bitmap strip.

#include "bars/BarImages.h"
#include "bars/ParaBar.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Static.h"

#include <cmath>

namespace {

// A combo box's selection field and list items are this much lower than the slot.
constexpr int kComboHeightLess = 6;
// DT_BOTTOM | DT_NOCLIP.
constexpr UINT kLabelFormat = 264;
constexpr COLORREF kFrameShadow = RGB(128, 128, 128);
constexpr COLORREF kFrameLight = RGB(255, 255, 255);

}  // namespace

BOOL CParaBar::PlaceControl(UINT nID, CWnd* pChild, int dx, int dy, int extraBottom,
                            int lessRight) {
    if (pChild == nullptr) {
        return FALSE;
    }
    const int index = CommandToIndex(nID);
    if (index < 0) {
        if (pChild->m_hWnd != nullptr && pChild->IsWindowVisible()) {
            pChild->ShowWindow(SW_HIDE);
        }
        return FALSE;
    }
    PlaceControlInSlot(index, pChild, dx, dy, extraBottom, lessRight);
    return TRUE;
}

// Example for a combo box in a slot from y 2 to 24 with dy 1 and extraBottom 100: inflating gives
// 1 to 25, the shift 2 to 26, the extra 2 to 126, and the item height is 22 - 6 = 16.
void CParaBar::PlaceControlInSlot(int nIndex, CWnd* pChild, int dx, int dy, int extraBottom,
                                  int lessRight) {
    if (pChild == nullptr || pChild->m_hWnd == nullptr) {
        return;
    }
    CRect rect;
    GetItemRect(nIndex, &rect);
    // Taken before the rectangle is inflated, so that the item heights follow the slot and not the
    // enlarged control.
    const int slotHeight = rect.Height();
    rect.InflateRect(dx, dy);
    auto* combo = dynamic_cast<CComboBox*>(pChild);
    if (combo != nullptr) {
        // Undoes the inflation at the top edge: the combo box starts level with the slot and gains
        // 2 * dy at the bottom.
        rect.OffsetRect(0, dy);
    }
    rect.bottom += extraBottom;
    rect.right -= lessRight;
    pChild->MoveWindow(&rect, TRUE);
    pChild->ShowWindow(SW_SHOW);
    pChild->SetFont(GetBarFont());
    if (combo != nullptr) {
        // Index -1 addresses the selection field, index 0 the items of the list.
        combo->SetItemHeight(-1, UINT(slotHeight - kComboHeightLess));
        combo->SetItemHeight(0, UINT(slotHeight - kComboHeightLess));
    }
}

void CParaBar::PlaceControlRight(CWnd* pChild, int nIndex, int width, int height, short margin) {
    if (pChild == nullptr || pChild->m_hWnd == nullptr) {
        return;
    }
    CRect rect;
    GetItemRect(nIndex, &rect);
    // The right edge moves first because the left one is measured from it: right 100, margin 4 and
    // width 16 give 80 to 96.
    rect.right -= margin;
    rect.left = rect.right - width;
    // Halves round away from zero: a control 15 high in a slot 22 high gets 3.5, hence 4 pixels
    // above and 3 below. A control higher than the slot gets a negative offset and overlaps it on
    // both sides.
    const int offset = int(std::lround((rect.Height() - height) / 2.0));
    rect.top += offset;
    rect.bottom = rect.top + height;
    pChild->MoveWindow(&rect, TRUE);
    pChild->ShowWindow(SW_SHOW);
}

void CParaBar::DrawGroupLabel(int nIndex, LPCTSTR text, BOOL framed, int dy, BOOL greyed) {
    CRect rect;
    GetItemRect(nIndex, &rect);
    if (rect.IsRectEmpty() || m_hWnd == nullptr) {
        return;
    }
    if (IsLargeButtons()) {
        rect.DeflateRect(3, 3);
    } else {
        rect.DeflateRect(1, 2);
    }
    // Draws straight to the window, outside the paint cycle, so the label has to be drawn again
    // whenever the slot is repainted.
    CClientDC dc(this);
    if (framed) {
        // A framed label ignores dy. In a small slot from y 0 to 22 the inset leaves 2 to 20, the
        // frame 3 to 18 and the text 4 to 17.
        rect.top += 1;
        rect.bottom -= 2;
        dc.Draw3dRect(&rect, kFrameShadow, kFrameLight);
        rect.left += 3;
    } else {
        rect.left += 2;
        rect.OffsetRect(0, dy);
    }
    rect.DeflateRect(1, 1);
    CFont* oldFont = dc.SelectObject(GetBarFont());
    // Text is drawn opaque by default, so this colour fills the cells behind the letters.
    dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
    dc.SetTextColor(GetSysColor(greyed ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    dc.DrawText(text, -1, &rect, kLabelFormat);
    dc.SelectObject(oldFont);
}

void CParaBar::ReplaceGrey(CDC* pMemDC) {
    if (pMemDC != nullptr) {
        // The face colour is read at the time of the call; icons cut earlier keep the colour they
        // were given.
        ReplaceBackgroundGrey(*pMemDC, 0, GetSysColor(COLOR_BTNFACE));
    }
}

CGdiObject* CParaBar::CreateBitmapStatic(CStatic* pStatic, CBitmap* pBitmap, int nImage, int nIndex,
                                         CDC* pStripDC, CDC* pWorkDC) {
    const CSize image(kImageWidth, kSmallButtonHeight - kImageHeightLess);
    // The strip bitmap must already be selected into pStripDC: a new memory context holds a
    // monochrome bitmap, and a bitmap compatible with that would lose the colours.
    pBitmap->CreateCompatibleBitmap(pStripDC, image.cx, image.cy);
    CGdiObject* previous = pWorkDC->SelectObject(static_cast<CGdiObject*>(pBitmap));
    // Images lie side by side in the strip, so image 3 starts at x = 48.
    pWorkDC->BitBlt(0, 0, image.cx, image.cy, pStripDC, nImage * image.cx, 0, SRCCOPY);
    ReplaceGrey(pWorkDC);
    CRect rect;
    GetItemRect(nIndex, &rect);
    pStatic->Create(nullptr, WS_CHILD | SS_BITMAP | SS_CENTERIMAGE, rect, this, kBarIconId);
    // The picture takes the bitmap's pixels now, and a bitmap selected into
    // a context cannot be read by another: free it for the moment.
    pWorkDC->SelectObject(previous);
    pStatic->SetBitmap(static_cast<HBITMAP>(pBitmap->GetSafeHandle()));
    pWorkDC->SelectObject(static_cast<CGdiObject*>(pBitmap));
    return previous;
}

// Every array needs at least count entries. On FALSE nothing has been written to created, so the
// caller sets it to false beforehand.
BOOL CParaBar::CreateIconStatics(UINT nIDBitmap, const int* images, int count, CStatic* statics,
                                 CBitmap* bitmaps, bool* created) {
    CDC strip;
    CDC work;
    if (!strip.CreateCompatibleDC(nullptr) || !work.CreateCompatibleDC(nullptr)) {
        return FALSE;
    }
    CBitmap stripBitmap;
    if (!stripBitmap.Attach(::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDBitmap)))) {
        return FALSE;
    }
    CBitmap* old = strip.SelectObject(&stripBitmap);
    for (int i = 0; i < count; ++i) {
        // Slot 0 only lends a starting rectangle; ShowIconInSlot moves the icon to its real slot
        // later.
        CGdiObject* before = CreateBitmapStatic(&statics[i], &bitmaps[i], images[i], 0, &strip, &work);
        // Frees the icon's bitmap and gives the work context its original one back before the next
        // round.
        work.SelectObject(before);
        created[i] = statics[i].m_hWnd != nullptr;
    }
    // Must precede the return: stripBitmap is destroyed before strip, and GDI does not delete a
    // bitmap still selected into a context.
    strip.SelectObject(old);
    return TRUE;
}

void CParaBar::ShowIconInSlot(CStatic& icon, bool created, int nIndex, short margin, bool show) {
    if (!created) {
        return;
    }
    // The count is tested before the style is read, so an index past the last slot hides the icon
    // instead of querying a button that does not exist.
    if (show && nIndex < GetCount() && (GetButtonStyle(nIndex) & TBBS_HIDDEN) == 0) {
        PlaceControlRight(&icon, nIndex, 16, 15, margin);
    } else if (icon.IsWindowVisible()) {
        icon.ShowWindow(SW_HIDE);
    }
}

void CParaBar::SetSlotIfChanged(int nIndex, UINT nID, UINT style, int imageOrWidth) {
    UINT oldId = 0;
    UINT oldStyle = 0;
    int oldImage = 0;
    GetButtonInfo(nIndex, oldId, oldStyle, oldImage);
    if (oldId != nID || oldStyle != style || oldImage != imageOrWidth) {
        SetButtonInfo(nIndex, nID, style, imageOrWidth);
    }
}

bool CParaBar::SetSlotHidden(int nIndex, bool hidden) {
    const UINT style = GetButtonStyle(nIndex);
    // Touches only the hidden bit, so a separator stays a separator and a checked button stays
    // checked.
    const UINT wanted = hidden ? (style | TBBS_HIDDEN) : (style & ~UINT(TBBS_HIDDEN));
    if (wanted == style) {
        return false;
    }
    SetButtonStyle(nIndex, wanted);
    return true;
}
