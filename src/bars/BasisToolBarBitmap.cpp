// The button bitmap of a bar: the glyphs of a bitmap resource on the
// button face, in the height of the current button size.

#include "bars/BarImages.h"
#include "bars/BasisToolBar.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Resources.h"

#include <algorithm>

namespace {

// Resource glyphs are drawn for the small buttons: 15 rows.
constexpr int kGlyphRows = CBasisToolBar::kSmallButtonHeight - CBasisToolBar::kImageHeightLess;
// Pixels this near the background grey are background too (dithered greys
// of older artwork).
constexpr int kGreyTolerance = 7;

}  // namespace

BOOL CBasisToolBar::LoadButtonBitmap(UINT nIDBitmap) {
    SetSizes(GetModeButtonSize(), GetModeImageSize());
    m_nBitmapId = nIDBitmap;
    CBitmap bitmap;
    if (!BuildButtonBitmap(bitmap)) {
        return FALSE;
    }
    // The bar owns the bitmap from here on; a refused one is deleted with the wrapper.
    if (!SetBitmap(static_cast<HBITMAP>(bitmap.GetSafeHandle()))) {
        return FALSE;
    }
    bitmap.Detach();
    return TRUE;
}

bool CBasisToolBar::BuildButtonBitmap(CBitmap& bitmap, CPoint* pOffset) const {
    if (m_nBitmapId == 0) {
        return false;
    }
    CBitmap resource;
    if (!resource.Attach(::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(m_nBitmapId)))) {
        return false;
    }
    BITMAP info{};
    resource.GetBitmap(&info);
    const int height = GetModeButtonSize().cy;
    const int top = (height - kSmallButtonHeight) / 2;
    if (pOffset != nullptr) {
        *pOffset = CPoint(0, top);
    }
    bitmap.DeleteObject();
    if (!bitmap.CreateBitmap(info.bmWidth, height, info.bmPlanes, info.bmBitsPixel, nullptr)) {
        return false;
    }
    CDC source;
    CDC target;
    if (!source.CreateCompatibleDC(nullptr) || !target.CreateCompatibleDC(nullptr)) {
        return false;
    }
    CBitmap* oldSource = source.SelectObject(&resource);
    CBitmap* oldTarget = target.SelectObject(&bitmap);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    target.FillSolidRect(0, 0, info.bmWidth, height, face);
    // A resource with fewer rows than a glyph has gives the rows it has.
    const int rows = std::min(kGlyphRows, int(info.bmHeight));
    target.BitBlt(0, top, info.bmWidth, rows, &source, 0, 0, SRCCOPY);
    ReplaceBackgroundGrey(target, kGreyTolerance, face);
    target.SelectObject(oldTarget);
    source.SelectObject(oldSource);
    return true;
}

void CBasisToolBar::ReloadButtonBitmap() {
    LoadButtonBitmap(m_nBitmapId);
    RecalcFloatingFrame();
}
