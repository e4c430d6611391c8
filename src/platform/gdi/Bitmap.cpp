/*
 * Creates bitmaps as QImage pixels inside shared data objects and reports their layout. Creation
 * checks the arguments, allocates a black image, copies in the caller's rows if there are some,
 * and only then attaches the data, so a refused call attaches nothing. A compatible bitmap takes
 * its depth from the context's surface and then follows the same path.
 */
#include "platform/gdi/Bitmap.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObjectData.h"

#include <cstdint>
#include <cstring>

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace {

// Larger bitmaps are refused rather than attempted.
constexpr int64_t kMaxPixels = int64_t(1) << 28;

// Rounds a row up to whole 16-bit words: 3 pixels of 24 bits are 72 bits, (72 + 15) / 16 is 5
// words, so 10 bytes.
int RowBytes(int width, int bitsPixel) {
    return ((width * bitsPixel + 15) / 16) * 2;
}

QImage::Format FormatFor(UINT bitsPixel) {
    switch (bitsPixel) {
        case 1:
            return QImage::Format_Mono;
        case 24:
            return QImage::Format_RGB888;
        case 32:
            return QImage::Format_RGB32;
        default:
            return QImage::Format_Invalid;
    }
}

QImage BlackImage(int width, int height, UINT bitsPixel) {
    QImage image(width, height, FormatFor(bitsPixel));
    if (image.isNull()) {
        return image;
    }
    if (bitsPixel == 1) {
        // Index 0 is black and 1 is white, so filling with 0 gives the same black start as the
        // deeper formats.
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        image.fill(0);
    } else {
        image.fill(Qt::black);
    }
    return image;
}

void CopyBits(QImage& image, UINT bitsPixel, const uint8_t* bits) {
    const int rowBytes = RowBytes(image.width(), int(bitsPixel));
    for (int y = 0; y < image.height(); ++y) {
        // Source rows are padded to 2 bytes but QImage scan lines to 4, so both row starts are
        // worked out afresh for each line.
        const uint8_t* src = bits + int64_t(y) * rowBytes;
        uint8_t* dst = image.scanLine(y);
        switch (bitsPixel) {
            case 1:
                std::memcpy(dst, src, size_t((image.width() + 7) / 8));
                break;
            case 24:
                for (int x = 0; x < image.width(); ++x) {
                    dst[3 * x] = src[3 * x + 2];
                    dst[3 * x + 1] = src[3 * x + 1];
                    dst[3 * x + 2] = src[3 * x];
                }
                break;
            default: {
                auto* line = reinterpret_cast<QRgb*>(dst);
                for (int x = 0; x < image.width(); ++x) {
                    // The fourth source byte is ignored; qRgb makes the pixel opaque.
                    line[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
                }
                break;
            }
        }
    }
}

}  // namespace

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount,
                           const void* lpBits) {
    // The product is formed in 64 bits so that large sides cannot overflow before the comparison.
    // A bitmap of 16384 x 16384 is exactly at the limit and passes.
    if (nWidth <= 0 || nHeight <= 0 || int64_t(nWidth) * nHeight > kMaxPixels || nPlanes != 1 ||
        FormatFor(nBitcount) == QImage::Format_Invalid) {
        return FALSE;
    }
    auto bitmap = std::make_shared<BitmapData>();
    bitmap->m_image = BlackImage(nWidth, nHeight, nBitcount);
    if (bitmap->m_image.isNull()) {
        return FALSE;
    }
    bitmap->m_bitsPixel = WORD(nBitcount);
    if (lpBits != nullptr) {
        CopyBits(bitmap->m_image, nBitcount, static_cast<const uint8_t*>(lpBits));
    }
    return AttachNew(std::move(bitmap));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    UINT bitsPixel = 32;
    if (pDC != nullptr) {
        const QImage* surface = pDC->GetSurfaceImage();
        // A context without an image has no depth to copy, so the call fails instead of falling
        // back to 32 bits.
        if (surface == nullptr) {
            return FALSE;
        }
        if (surface->format() == QImage::Format_Mono) {
            bitsPixel = 1;
        } else if (surface->format() == QImage::Format_RGB888) {
            bitsPixel = 24;
        }
    }
    return CreateBitmap(nWidth, nHeight, 1, bitsPixel, nullptr);
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const {
    auto bitmap = gdi::Lookup<BitmapData>(m_hObject);
    if (bitmap == nullptr || pBitMap == nullptr) {
        return 0;
    }
    pBitMap->bmType = 0;
    pBitMap->bmWidth = bitmap->m_image.width();
    pBitMap->bmHeight = bitmap->m_image.height();
    pBitMap->bmWidthBytes = RowBytes(bitmap->m_image.width(), bitmap->m_bitsPixel);
    pBitMap->bmPlanes = 1;
    pBitMap->bmBitsPixel = bitmap->m_bitsPixel;
    pBitMap->bmBits = nullptr;
    if (bitmap->m_dibSection) {
        // A DIB section's rows are padded to 4 bytes, and its bits are the
        // program's to see.
        pBitMap->bmWidthBytes = LONG(bitmap->m_image.bytesPerLine());
        pBitMap->bmBits = bitmap->m_image.bits();
    }
    return int(sizeof(BITMAP));
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap) {
    return dynamic_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
}
