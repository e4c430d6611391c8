/*
 * Paints a bitmap static with one colour left out, and owns icons loaded from resources. OnPaint
 * leaves an opaque control to the default painting; otherwise it asks the control for its current
 * bitmap and DrawTransparent merges that with what the target already shows. The bitmap loaded
 * here belongs to m_loaded, while the control only refers to it.
 */
#include "controls/TransparentStatic.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/PaintDC.h"

BEGIN_MESSAGE_MAP(CTransparentStatic, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CTransparentStatic::LoadBitmapResource(UINT id) {
    const HANDLE image = LoadImage(gdi::ModuleHandle(gdi::kProgramModule), MAKEINTRESOURCE(id),
                                   IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (image == nullptr) {
        return FALSE;
    }
    // The control gets the new bitmap before the old one is deleted, so it never refers to a
    // deleted handle.
    SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(image));
    m_loaded.DeleteObject();
    m_loaded.Attach(static_cast<HBITMAP>(image));
    Invalidate();
    return TRUE;
}

void CTransparentStatic::SetTransparent(BYTE on, COLORREF colour) {
    // May be called before the window exists; the values are then used at the first paint.
    m_bTransparent = on;
    m_crTransparent = colour;
    if (m_hWnd != nullptr) {
        Invalidate();
    }
}

void CTransparentStatic::OnPaint() {
    // Either the flag or the extended style is enough for the transparent path; with the style
    // alone the colour last set, initially white, is left out.
    if (!m_bTransparent && (GetExStyle() & WS_EX_TRANSPARENT) == 0) {
        Default();
        return;
    }
    CPaintDC dc(this);
    const auto image = reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0));
    if (image != nullptr) {
        DrawTransparent(&dc, image, 0, 0);
    }
}

// Two stencils of the transparent colour cut the picture into what stays
// of the background and what comes from the image, then join both.
void CTransparentStatic::DrawTransparent(CDC* pDC, HBITMAP image, int x, int y) const {
    CBitmap* source = CBitmap::FromHandle(image);
    BITMAP info{};
    if (source == nullptr || source->GetBitmap(&info) == 0) {
        return;
    }
    // The target is addressed in its logical units, the memory bitmaps in pixels, hence size
    // beside w and h.
    CPoint size(info.bmWidth, info.bmHeight);
    pDC->DPtoLP(&size);
    const int w = info.bmWidth;
    const int h = info.bmHeight;

    CDC sourceDC;
    CDC imageDC;
    CDC maskADC;
    CDC maskBDC;
    CDC workDC;
    sourceDC.CreateCompatibleDC(pDC);
    imageDC.CreateCompatibleDC(pDC);
    maskADC.CreateCompatibleDC(pDC);
    maskBDC.CreateCompatibleDC(pDC);
    workDC.CreateCompatibleDC(pDC);

    CBitmap imageCopy;
    imageCopy.CreateCompatibleBitmap(pDC, w, h);
    CBitmap maskA;
    maskA.CreateBitmap(w, h, 1, 1, nullptr);
    CBitmap maskB;
    maskB.CreateBitmap(w, h, 1, 1, nullptr);
    CBitmap work;
    work.CreateCompatibleBitmap(pDC, w, h);

    CBitmap* oldSource = sourceDC.SelectObject(source);
    CBitmap* oldImage = imageDC.SelectObject(&imageCopy);
    CBitmap* oldMaskA = maskADC.SelectObject(&maskA);
    CBitmap* oldMaskB = maskBDC.SelectObject(&maskB);
    CBitmap* oldWork = workDC.SelectObject(&work);
    imageDC.BitBlt(0, 0, w, h, &sourceDC, 0, 0, SRCCOPY);
    imageDC.SetMapMode(pDC->GetMapMode());

    // Stencil A: 1 where the image has the transparent colour; B the rest.
    imageDC.SetBkColor(m_crTransparent);
    maskADC.BitBlt(0, 0, w, h, &imageDC, 0, 0, SRCCOPY);
    maskBDC.BitBlt(0, 0, w, h, &imageDC, 0, 0, NOTSRCCOPY);

    // Monochrome stencils become white (1) and black (0) on colour bitmaps.
    for (CDC* colour : {&workDC, &imageDC}) {
        colour->SetBkColor(RGB(255, 255, 255));
        colour->SetTextColor(RGB(0, 0, 0));
    }
    workDC.BitBlt(0, 0, size.x, size.y, pDC, x, y, SRCCOPY);
    // For a pixel of the transparent colour A is white and B black: the background survives this
    // AND, the image pixel turns black in the next one, and the OR gives the background. For any
    // other pixel the roles are swapped and the image colour remains.
    workDC.BitBlt(0, 0, w, h, &maskADC, 0, 0, SRCAND);
    imageDC.BitBlt(0, 0, w, h, &maskBDC, 0, 0, SRCAND);
    workDC.BitBlt(0, 0, w, h, &imageDC, 0, 0, SRCPAINT);
    pDC->BitBlt(x, y, size.x, size.y, &workDC, 0, 0, SRCCOPY);

    // A bitmap cannot be deleted while it is selected into a DC, and the local bitmaps are
    // destroyed before the DCs, so the old ones go back first.
    sourceDC.SelectObject(oldSource);
    imageDC.SelectObject(oldImage);
    maskADC.SelectObject(oldMaskA);
    maskBDC.SelectObject(oldMaskB);
    workDC.SelectObject(oldWork);
}

CIconHolder::~CIconHolder() {
    Destroy();
}

BOOL CIconHolder::Load(UINT id) {
    Destroy();
    // Loaded without LR_SHARED, so the holder has to destroy the icon itself. After a failed load
    // the handle is null and the previous icon is gone.
    m_hIcon = static_cast<HICON>(
        LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(id), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
    return m_hIcon != nullptr ? TRUE : FALSE;
}

void CIconHolder::Destroy() {
    if (m_hIcon != nullptr) {
        DestroyIcon(m_hIcon);
        // Cleared so that a second call, or the destructor after it, does nothing.
        m_hIcon = nullptr;
    }
}
