// Affine transform, brightness and saturation, opaque and transparent drawing.
#include "pictures/DibImage.h"

#include "common/Farbmodell.h"
#include "geometry/Transform2D.h"
#include "platform/core/Tick.h"
#include "platform/core/Trace.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Palette.h"
#include "platform/ui/CmdTarget.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Resamples a picture through an affine matrix, shifts its brightness and saturation, and paints
// it opaquely or with see-through pixels. The three jobs share one convention for see-through
// pixels: flag bits in the colour table for palette pictures, white for 24 bits, alpha 0 for 32
// bits. Transform produces such pixels outside the source area and sets m_bTransparent, which
// DrawTransparent later reads to choose between a plain copy and two raster passes. Both drawing
// methods work on uncompressed rows and expand a temporary copy of RLE pictures first.
constexpr WORD kWhite555 = 0x7FFF;

// The comparison is exact on purpose of the fast path: a matrix that is off by a rounding error is
// resampled, which also turns pure white in 24-bit pictures into 254.
bool IsIdentity(const CTransform2D& t) {
    return t.m11 == 1.0 && t.m22 == 1.0 && t.m12 == 0.0 && t.m21 == 0.0 && t.dx == 0.0 && t.dy == 0.0;
}

// Index of a palette picture's outside pixels: the first invisible or
// background entry, else 0.
int OutsideIndex(const RGBQUAD* table, int count) {
    for (int i = 0; i < count; ++i) {
        if ((table[i].rgbReserved & (kColorInvisible | kColorBackground)) != 0) {
            return i;
        }
    }
    return 0;
}

// The leftmost pixel sits in the highest bits of a byte. At 1 bit, x = 10 reads row[1] shifted
// right by 5; at 4 bits, x = 3 reads the low half of row[1].
int ReadIndex(const BYTE* row, int x, int bitCount) {
    switch (bitCount) {
        case 1:
            return (row[x / 8] >> (7 - x % 8)) & 1;
        case 4:
            return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
        default:
            return row[x];
    }
}

// Changes just the bits of pixel x, since up to seven neighbours share its byte. At 4 bits the
// index must be below 16: it is not masked, and a larger one would spill into the neighbouring
// pixel.
void WriteIndex(BYTE* row, int x, int bitCount, int index) {
    switch (bitCount) {
        case 1: {
            const BYTE bit = BYTE(0x80 >> (x % 8));
            row[x / 8] = BYTE(index != 0 ? row[x / 8] | bit : row[x / 8] & ~bit);
            break;
        }
        case 4:
            row[x / 2] = BYTE(x % 2 == 0 ? (row[x / 2] & 0x0F) | (index << 4) : (row[x / 2] & 0xF0) | index);
            break;
        default:
            row[x] = BYTE(index);
            break;
    }
}

}  // namespace

// ---- transform ----

bool CDibImage::Transform(const CDibImage& source, const CTransform2D& transform) {
    if (&source == this) {
        // With a copy as the source, target and source are separate objects for the rest of the
        // method; the recursion is one level deep.
        const CDibImage copy(source);
        return Transform(copy, transform);
    }
    // Pixels are addressed by row stride below, which run-length data does not have. A compressed
    // source is refused and this picture stays unchanged.
    if (source.m_pInfo == nullptr || source.m_pBits == nullptr || source.IsCompressed()) {
        return false;
    }
    const int sourceWidth = source.GetWidth();
    const int sourceHeight = source.GetHeight();
    const double cx[4] = {0, double(sourceWidth), 0, double(sourceWidth)};
    const double cy[4] = {0, 0, double(sourceHeight), double(sourceHeight)};
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        // Points are row vectors: m11 and m21 feed x, m12 and m22 feed y. The four transformed
        // source corners give the bounding box of the result.
        const double x = cx[i] * transform.m11 + cy[i] * transform.m21 + transform.dx;
        const double y = cx[i] * transform.m12 + cy[i] * transform.m22 + transform.dy;
        // The first corner seeds the bounds. Starting from the initial zeros instead would stretch
        // the box to the origin for a picture that lies far from it.
        minX = i == 0 ? x : std::min(minX, x);
        maxX = i == 0 ? x : std::max(maxX, x);
        minY = i == 0 ? y : std::min(minY, y);
        maxY = i == 0 ? y : std::max(maxY, y);
    }
    const double spanX = maxX - minX;
    const double spanY = maxY - minY;
    const int bitCount = source.GetBitCount();
    // Written as a negated test so that NaN spans fail too. The comparison with the pixel limit
    // comes before the casts, because converting a huge double to an integer is undefined.
    if (!(spanX >= 1 && spanY >= 1) || spanX > double(kMaxPicturePixels) || spanY > double(kMaxPicturePixels) ||
        !PictureFitsLimit(int64_t(spanX), int64_t(spanY), bitCount)) {
        return false;
    }
    // Fractions are cut off: a span of 100.7 gives 100 columns.
    const int width = int(spanX);
    const int height = int(spanY);
    // Built aside: a failure leaves the picture as it was.
    CDibImage result;
    if (!result.NewPicture(width, height, bitCount)) {
        return false;
    }
    if (m_pInfo != nullptr) {
        // The colour table (with its flags) is the one this picture carries.
        std::memcpy(result.m_pInfo->bmiColors, m_pInfo->bmiColors, 256 * sizeof(RGBQUAD));
    }
    BITMAPINFOHEADER& h = result.m_pInfo->bmiHeader;
    const BITMAPINFOHEADER& s = source.m_pInfo->bmiHeader;
    h.biXPelsPerMeter = s.biXPelsPerMeter;
    h.biYPelsPerMeter = s.biYPelsPerMeter;
    h.biClrUsed = s.biClrUsed;
    h.biClrImportant = s.biClrImportant;
    result.m_bTransparent = source.m_bTransparent;
    const size_t stride = size_t(result.GetStride());
    const size_t sourceStride = size_t(source.GetStride());
    if (IsIdentity(transform)) {
        // With the identity matrix the box equals the source size, so width, depth and stride
        // agree and the rows can be copied as one block.
        std::memcpy(result.m_pBits, source.m_pBits, stride * size_t(height));
        // An untouched 24-bit copy has no outside pixels, and its white was not moved to 254, so
        // white must not count as transparent here.
        if (bitCount == 24) {
            result.m_bTransparent = 0;
        }
    } else {
        // Works backwards from each target pixel to the source pixel it falls on, so enlarging or
        // rotating leaves no holes. The nearest pixel is taken by truncation, without blending.
        const CTransform2D inverse = transform.Inverse();
        const int bytes = bitCount / 8;
        const int fillIndex = OutsideIndex(result.m_pInfo->bmiColors, bitCount == 8 ? 256 : result.GetColorCount());
        for (int y = 0; y < height; ++y) {
            BYTE* row = result.m_pBits + size_t(y) * stride;
            // Target row 0 lies at the top of the bounding box, not at coordinate 0. A pure shift
            // by dx = 10 therefore gives minX = 10, and column 0 maps back to source column 0.
            const double py = y + minY;
            for (int x = 0; x < width; ++x) {
                const double px = x + minX;
                const double sx = px * inverse.m11 + py * inverse.m21 + inverse.dx;
                const double sy = px * inverse.m12 + py * inverse.m22 + inverse.dy;
                // Tested on the doubles, before the casts to int: -0.5 would truncate to 0 and
                // smear the edge column outwards.
                const bool inside = sx >= 0 && sx < sourceWidth && sy >= 0 && sy < sourceHeight;
                const BYTE* from =
                    inside ? source.m_pBits + size_t(int(sy)) * sourceStride : nullptr;
                const int fx = inside ? int(sx) : 0;
                if (bitCount <= 8) {
                    WriteIndex(row, x, bitCount, inside ? ReadIndex(from, fx, bitCount) : fillIndex);
                } else if (bitCount == 16) {
                    const WORD w = inside ? WORD(from[2 * fx] | (from[2 * fx + 1] << 8)) : kWhite555;
                    row[2 * x] = BYTE(w);
                    row[2 * x + 1] = BYTE(w >> 8);
                } else {
                    BYTE* to = row + size_t(x) * size_t(bytes);
                    if (inside) {
                        std::memcpy(to, from + size_t(fx) * size_t(bytes), size_t(bytes));
                        if (bytes == 3 && to[0] == 255 && to[1] == 255 && to[2] == 255) {
                            // White marks the outside of a 24-bit picture.
                            to[0] = to[1] = to[2] = 254;
                        }
                    } else {
                        // These are the values BuildDrawStencil tests for: white at 24 bits, alpha
                        // 0 at 32 bits.
                        to[0] = to[1] = to[2] = 255;
                        if (bytes == 4) {
                            to[3] = 0;
                        }
                    }
                }
            }
        }
        if (bitCount == 24 || bitCount == 32) {
            result.m_bTransparent = 1;
        }
    }
    // Take over the new header and bits; the palette stays.
    delete[] m_pBits;
    ::operator delete(m_pInfo);
    m_pBits = result.m_pBits;
    m_pInfo = result.m_pInfo;
    m_bTransparent = result.m_bTransparent;
    // The blocks now belong to this picture. The local result must let go of them before it is
    // destroyed, or they would be released while still in use.
    result.m_pBits = nullptr;
    result.m_pInfo = nullptr;
    return true;
}

// ---- brightness and saturation ----

bool CDibImage::AdjustColors(double brightness, double saturation) {
    if (m_pInfo == nullptr || m_pBits == nullptr) {
        return false;
    }
    // Brightness 0 and saturation 1 are the neutral values; the picture and its palette stay as
    // they are.
    if (brightness == 0.0 && saturation == 1.0) {
        return true;
    }
    const int bitCount = GetBitCount();
    const size_t stride = size_t(GetStride());
    if ((bitCount == 24 || bitCount == 32) && !IsCompressed()) {
        CWaitCursor wait;
        const int step = bitCount / 8;
        for (int y = 0; y < GetHeight(); ++y) {
            BYTE* p = m_pBits + size_t(y) * stride;
            for (int x = 0; x < GetWidth(); ++x, p += step) {
                AdjustFarbeHSL(p, brightness, saturation);
            }
        }
    } else if (bitCount == 16 && !IsCompressed()) {
        // 5-5-5 pixels have no table: adjust each pixel.
        for (int y = 0; y < GetHeight(); ++y) {
            BYTE* p = m_pBits + size_t(y) * stride;
            for (int x = 0; x < GetWidth(); ++x, p += 2) {
                // Stretches each 5-bit channel to 0..255 in the blue, green, red order the colour
                // routine gets for the other depths. A channel of 16 becomes 16 * 255 / 31 = 131.
                const unsigned w = unsigned(p[0]) | (unsigned(p[1]) << 8);
                BYTE bgr[3] = {BYTE((w & 31) * 255 / 31), BYTE(((w >> 5) & 31) * 255 / 31),
                               BYTE(((w >> 10) & 31) * 255 / 31)};
                AdjustFarbeHSL(bgr, brightness, saturation);
                // The 127 rounds to nearest, so an unchanged colour survives the round trip: (131
                // * 31 + 127) / 255 = 16, where plain division would give 15. The unused top bit
                // comes out 0.
                const unsigned out = (unsigned(bgr[2] * 31 + 127) / 255 << 10) |
                                     (unsigned(bgr[1] * 31 + 127) / 255 << 5) | (unsigned(bgr[0] * 31 + 127) / 255);
                p[0] = BYTE(out);
                p[1] = BYTE(out >> 8);
            }
        }
    } else {
        // For palette pictures the pixels hold indices, so changing the table recolours them all.
        // This also works on RLE data without expanding it.
        const int count = GetColorCount();
        for (int i = 0; i < count; ++i) {
            AdjustFarbeHSL(&m_pInfo->bmiColors[i].rgbBlue, brightness, saturation);
        }
    }
    // The GDI palette is a separate object from the colour table and has to follow the new
    // colours.
    BuildPalette();
    return true;
}

// ---- drawing ----

int CDibImage::Draw(CDC* pDC, const RECT& dest, const RECT* source) {
    if (m_pInfo == nullptr || m_pBits == nullptr || pDC == nullptr) {
        return 0;
    }
    if (IsCompressed()) {
        // The expansion happens in a copy, so drawing leaves this picture compressed.
        CDibImage expanded(*this);
        return expanded.DecompressRle() ? expanded.Draw(pDC, dest, source) : 0;
    }
    const RECT whole{0, 0, GetWidth(), GetHeight()};
    const RECT& src = source != nullptr ? *source : whole;
    // TRUE selects the palette as a background palette. The previous one is kept so that it can be
    // put back after the blit.
    CPalette* oldPalette = m_pPalette != nullptr ? pDC->SelectPalette(m_pPalette, TRUE) : nullptr;
    if (m_pPalette != nullptr) {
        pDC->RealizePalette();
    }
    const int lines = StretchDIBits(pDC->GetSafeHdc(), dest.left, dest.top, dest.right - dest.left,
                                    dest.bottom - dest.top, src.left, src.top, src.right - src.left,
                                    src.bottom - src.top, m_pBits, m_pInfo, DIB_RGB_COLORS, SRCCOPY);
    if (oldPalette != nullptr) {
        pDC->SelectPalette(oldPalette, TRUE);
    }
    return lines;
}

// Prepares the two inputs of DrawTransparent's raster passes. Colour rows keep the 4-byte padding
// and bottom-up order of the picture, while mask rows are padded to 16 bits: 17 pixels at 24 bits
// take 52 bytes in the copy and 4 in the mask.
void BuildDrawStencil(BYTE* mask, BYTE* copy, const BYTE* bits, int width, int height, int bitCount) {
    const DWORD start = GetTickCount();
    const int step = bitCount / 8;
    const size_t stride = size_t(DibStride(uint64_t(width), bitCount));
    const size_t maskStride = (size_t(width) + 15) / 16 * 2;
    // Starts with everything transparent, row padding included; the loop then sets a bit for each
    // opaque pixel.
    std::memset(mask, 0, maskStride * size_t(height));
    for (int y = 0; y < height; ++y) {
        const BYTE* in = bits + size_t(y) * stride;
        BYTE* out = copy + size_t(y) * stride;
        // The mask runs top down.
        BYTE* maskRow = mask + size_t(height - 1 - y) * maskStride;
        for (int x = 0; x < width; ++x, in += step, out += step) {
            const bool transparent =
                bitCount == 32 ? in[3] == 0 : (in[0] == 255 && in[1] == 255 && in[2] == 255);
            if (transparent) {
                // White is neutral in the later AND pass, so the background under this pixel
                // survives.
                out[0] = out[1] = out[2] = 255;
            } else {
                std::memcpy(out, in, 3);
                maskRow[x / 8] |= BYTE(0x80 >> (x % 8));
            }
            if (step == 4) {
                out[3] = in[3];
            }
        }
    }
    const DWORD ms = GetTickCount() - start;
    // Minutes, seconds and milliseconds: 61234 ms prints as 1:01.234.
    TraceFormat("%s %d:%02d.%03d min\n\r", "BuildDrawStencil", int(ms / 60000), int(ms / 1000 % 60),
                int(ms % 1000));
}

int CDibImage::DrawTransparent(const DrawTransparentParams& params) {
    CDC* pDC = params.m_pDC;
    if (m_pInfo == nullptr || m_pBits == nullptr || pDC == nullptr) {
        return 0;
    }
    if (IsCompressed()) {
        CDibImage expanded(*this);
        return expanded.DecompressRle() ? expanded.DrawTransparent(params) : 0;
    }
    const HDC hdc = pDC->GetSafeHdc();
    const RECT& src = params.m_rcSource;
    const RECT& dst = params.m_rcDest;
    const int count = GetColorCount();
    RGBQUAD* table = m_pInfo->bmiColors;
    // The passes below overwrite the picture's own table, because the blit reads it through
    // m_pInfo. Colours and flags are restored from this copy at the end, so no return may be added
    // in between.
    const std::vector<RGBQUAD> kept(table, table + count);
    CPalette* oldPalette = m_pPalette != nullptr ? pDC->SelectPalette(m_pPalette, FALSE) : nullptr;
    if (m_pPalette != nullptr) {
        pDC->RealizePalette();
    }
    // When a monochrome bitmap is blitted to a colour context, 0 bits take the text colour and 1
    // bits the background colour. Black and white here turn the mask into the neutral and the full
    // value for OR.
    const COLORREF oldBk = pDC->SetBkColor(RGB(255, 255, 255));
    const COLORREF oldText = pDC->SetTextColor(RGB(0, 0, 0));
    auto stretch = [&](const void* bits, DWORD rop) {
        StretchDIBits(hdc, dst.left, dst.top, dst.right - dst.left, dst.bottom - dst.top, src.left, src.top,
                      src.right - src.left, src.bottom - src.top, bits, m_pInfo, DIB_RGB_COLORS, rop);
    };
    const RGBQUAD white{255, 255, 255, 0};
    const RGBQUAD black{0, 0, 0, 0};
    if (!m_bTransparent) {
        for (int i = 0; i < count; ++i) {
            table[i].rgbReserved = 0;
        }
        SetDIBColorTable(hdc, 0, 256, table);
        stretch(m_pBits, SRCCOPY);
    } else if (GetBytesPerPixel() == 1) {
        // Two passes through the table: the mask paints opaque pixels white,
        // then the picture ands its colours in; invisible pixels stay.
        for (int i = 0; i < count; ++i) {
            table[i] = (kept[size_t(i)].rgbReserved & kColorInvisible) == 0 ? white : black;
        }
        SetDIBColorTable(hdc, 0, 256, table);
        stretch(m_pBits, SRCPAINT);
        for (int i = 0; i < count; ++i) {
            // Traced for one channel with background 0x40 and colour 0x80: an opaque pixel goes to
            // 0xFF by OR, then to 0x80 by AND. An invisible one stays 0x40 through OR with 0 and
            // AND with 0xFF.
            table[i] = (kept[size_t(i)].rgbReserved & kColorInvisible) == 0 ? kept[size_t(i)] : white;
        }
        SetDIBColorTable(hdc, 0, 256, table);
        stretch(m_pBits, SRCAND);
    } else if (GetBitCount() == 24 || GetBitCount() == 32) {
        const int width = GetWidth();
        const int height = GetHeight();
        const size_t maskStride = (size_t(width) + 15) / 16 * 2;
        std::vector<BYTE> mask(maskStride * size_t(height));
        std::vector<BYTE> copy(BitsSize());
        BuildDrawStencil(mask.data(), copy.data(), m_pBits, width, height, GetBitCount());
        CBitmap maskBitmap;
        CDC memDC;
        // Both objects are needed for the masked drawing; if one cannot be created, neither pass
        // runs and the background is left alone.
        if (maskBitmap.CreateBitmap(width, height, 1, 1, mask.data()) && memDC.CreateCompatibleDC(pDC)) {
            CBitmap* oldBitmap = memDC.SelectObject(&maskBitmap);
            memDC.SetTextColor(RGB(0, 0, 0));
            memDC.SetBkColor(RGB(255, 255, 255));
            const int srcHeight = src.bottom - src.top;
            // The source rectangle counts rows from the bottom, the mask from the top. With height
            // 100, top 10 and 30 source rows, the mask is read from row 100 - 10 - 30 = 60.
            pDC->StretchBlt(dst.left, dst.top, dst.right - dst.left, dst.bottom - dst.top, &memDC, src.left,
                            height - src.top - srcHeight, src.right - src.left, srcHeight, SRCPAINT);
            // A bitmap must not stay selected in a context when it is destroyed.
            memDC.SelectObject(oldBitmap);
            // Has to follow the mask pass: the AND yields the picture's colours only where the
            // background is already white.
            stretch(copy.data(), SRCAND);
        }
    } else {
        // Depths that no branch above takes are copied opaquely, even with the transparency flag
        // set.
        stretch(m_pBits, SRCCOPY);
    }
    if (count > 0) {
        std::memcpy(table, kept.data(), size_t(count) * sizeof(RGBQUAD));
    }
    if (oldPalette != nullptr) {
        pDC->SelectPalette(oldPalette, FALSE);
    }
    pDC->SetBkColor(oldBk);
    pDC->SetTextColor(oldText);
    return 1;
}
