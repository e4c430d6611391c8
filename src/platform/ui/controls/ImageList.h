#pragma once
// Image lists: images of one size cut from bitmaps, a mask colour making
// pixels transparent, drawn onto a context.

#include "platform/core/Object.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <QImage>
#include <vector>

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;

class CWnd;

class CImageList : public CObject {
    DECLARE_DYNAMIC(CImageList)
public:
    CImageList() = default;
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // The bitmap resource cut into images cx wide, crMask transparent.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    // Adds the images of a bitmap (cut at the list's width); the index of
    // the first, -1 on failure.
    int Add(CBitmap* pbmImage, COLORREF crMask);
    BOOL Remove(int nImage);
    int GetImageCount() const { return int(m_images.size()); }
    BOOL GetImageSize(int& cx, int& cy) const;
    // Draws the image with its top-left at pt (logical units); transparent
    // pixels leave the context as it was.
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) const;
    BOOL DeleteImageList();
    // The image, for the controls that show one.
    const QImage* Image(int nImage) const;
    // Adds a picture as one image (a control's picture of an item).
    int AddImage(const QImage& image);

    // --- dragging an image (bars/DragImage.cpp) ---------------------------------------------
    // One drag at a time: BeginDrag takes a copy of the image and its hot
    // spot; DragEnter shows it at a point of the lock window (nullptr: the
    // screen) with the hot spot under the point, DragMove moves it,
    // DragLeave and DragShowNolock(FALSE) hide it, EndDrag ends the drag.
    BOOL BeginDrag(int nImage, CPoint ptHotSpot);
    static BOOL DragEnter(CWnd* pWndLock, CPoint point);
    static BOOL DragMove(CPoint pt);
    static BOOL DragLeave(CWnd* pWndLock);
    static void EndDrag();
    static BOOL DragShowNolock(BOOL bShow);
    // The dragged image's list (a copy the drag owns), the point it was last
    // shown at (lock window coordinates) and its hot spot; nullptr when no drag runs.
    static CImageList* GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot);
    // Whether the drag image shows, and its top-left on the screen.
    static bool IsDragImageShown(LPPOINT lpTopLeft = nullptr);

private:
    int m_cx = 0;
    int m_cy = 0;
    bool m_masked = false;
    std::vector<QImage> m_images;  // ARGB32, transparent where masked
};
