#pragma once
// Device-dependent bitmaps: 1-bit (monochrome), 24-bit and 32-bit images
// that a memory device context draws on.

#include "platform/gdi/GdiObject.h"

class CDC;

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap() = default;

    // One plane of 1, 24 or 32 bits per pixel. lpBits, when given, holds the
    // rows top down, each padded to whole 16-bit words, 24- and 32-bit
    // pixels as blue, green, red (and an unused byte); without it the bitmap
    // starts black. Fails for other depths or a size that is not positive.
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    // A black bitmap of the depth of the image the context draws on (for a
    // memory context its selected bitmap, so a fresh memory context, holding
    // its 1 x 1 monochrome bitmap, gives a monochrome one); the display's 32
    // bits for pDC nullptr.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // sizeof(BITMAP), or 0 without an object. bmBits is nullptr except for a
    // DIB section (DibSection.h), whose bits and 4-byte row padding it gives.
    int GetBitmap(BITMAP* pBitMap) const;

    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    static CBitmap* FromHandle(HBITMAP hBitmap);
};
