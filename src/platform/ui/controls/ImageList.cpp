/*
 * Holds images as ARGB32 pictures in a vector, where an image's index is its place in the vector.
 * Create fixes the cell size and empties the list. Add then cuts a bitmap into cells of that width
 * and turns the mask colour into alpha 0, which Draw later reads to decide which pixels to paint.
 * AddImage skips the cutting and can also start a list that has no size yet.
 */
#include "platform/ui/controls/ImageList.h"

#include "platform/gdi/Resources.h"

IMPLEMENT_DYNAMIC(CImageList, CObject)

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int) {
    if (cx <= 0 || cy <= 0) {
        return FALSE;
    }
    m_cx = cx;
    m_cy = cy;
    m_masked = (nFlags & ILC_MASK) != 0;
    m_images.clear();
    m_images.reserve(size_t(std::max(nInitial, 0)));
    return TRUE;
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int, COLORREF crMask) {
    const HBITMAP loaded = ::LoadBitmap(nullptr, MAKEINTRESOURCE(nBitmapID));
    if (loaded == nullptr) {
        return FALSE;
    }
    CBitmap bitmap;
    bitmap.Attach(loaded);
    BITMAP info{};
    if (bitmap.GetBitmap(&info) == 0 || !Create(cx, int(info.bmHeight), ILC_MASK, 0, 0)) {
        return FALSE;
    }
    return Add(&bitmap, crMask) >= 0;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
    if (pbmImage == nullptr || m_cx <= 0) {
        return -1;
    }
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr)) {
        return -1;
    }
    CBitmap* old = dc.SelectObject(pbmImage);
    const QImage* pixels = dc.GetSurfaceImage();
    if (pixels == nullptr) {
        dc.SelectObject(old);
        return -1;
    }
    const QImage source = pixels->convertToFormat(QImage::Format_ARGB32);
    // The ARGB32 picture is made before the bitmap is deselected, because pixels points at the
    // context's surface.
    dc.SelectObject(old);
    const int first = int(m_images.size());
    const QRgb mask = qRgb(GetRValue(crMask), GetGValue(crMask), GetBValue(crMask));
    // Only whole cells are taken: with m_cx 16, a bitmap 50 wide gives cells at 0, 16 and 32, and
    // the last 2 columns are dropped.
    for (int x = 0; x + m_cx <= source.width(); x += m_cx) {
        QImage image = source.copy(x, 0, m_cx, std::min(m_cy, source.height()));
        if (m_masked || crMask != CLR_INVALID) {
            for (int y = 0; y < image.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int i = 0; i < image.width(); ++i) {
                    // The alpha byte is left out of the comparison; a match clears colour and
                    // alpha together.
                    if ((row[i] & 0x00FFFFFF) == (mask & 0x00FFFFFF)) {
                        row[i] = 0;
                    }
                }
            }
        }
        m_images.push_back(std::move(image));
    }
    return int(m_images.size()) > first ? first : -1;
}

BOOL CImageList::Remove(int nImage) {
    if (nImage == -1) {
        m_images.clear();
        return TRUE;
    }
    if (nImage < 0 || nImage >= int(m_images.size())) {
        return FALSE;
    }
    m_images.erase(m_images.begin() + nImage);
    return TRUE;
}

BOOL CImageList::GetImageSize(int& cx, int& cy) const {
    cx = m_cx;
    cy = m_cy;
    return m_cx > 0 ? TRUE : FALSE;
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT) const {
    const QImage* image = Image(nImage);
    if (pDC == nullptr || image == nullptr) {
        return FALSE;
    }
    for (int y = 0; y < image->height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image->constScanLine(y));
        for (int x = 0; x < image->width(); ++x) {
            // Alpha is not blended: 128 and above paints the full colour, less leaves the pixel
            // alone.
            if (qAlpha(row[x]) >= 128) {
                pDC->SetPixel(pt.x + x, pt.y + y, RGB(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
            }
        }
    }
    return TRUE;
}

BOOL CImageList::DeleteImageList() {
    m_images.clear();
    m_cx = m_cy = 0;
    return TRUE;
}

// The pointer leads into the vector, so it holds only until the list is next changed.
const QImage* CImageList::Image(int nImage) const {
    return nImage >= 0 && nImage < int(m_images.size()) ? &m_images[size_t(nImage)] : nullptr;
}

int CImageList::AddImage(const QImage& image) {
    if (image.isNull()) {
        return -1;
    }
    m_images.push_back(image.convertToFormat(QImage::Format_ARGB32));
    // Without a Create, the first picture sets the list's size.
    if (m_cx <= 0) {
        m_cx = image.width();
        m_cy = image.height();
    }
    return int(m_images.size()) - 1;
}
