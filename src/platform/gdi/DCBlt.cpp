// Block transfers and rectangle fills of CDC: ternary raster operations of a
// pattern (the brush), a source image and the destination.

#include "platform/gdi/DC.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/DCImpl.h"
#include "platform/gdi/PaletteTable.h"
#include "platform/gdi/Region.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The brush as a pattern: a colour per device pixel.
class Pattern {
public:
    // Both colours are resolved once here, so the per-pixel loops need no further look-up. The
    // gaps of a hatch take the context's background colour, not a colour of the brush.
    Pattern(const CDC::Impl& impl, const BrushData& brush, bool mono)
        : m_style(brush.m_style), m_hatch(brush.m_hatch) {
        m_color = gdi::RgbFromColorRef(impl.Resolve(brush.m_color));
        m_background = gdi::RgbFromColorRef(impl.Resolve(impl.state.bkColor));
        // On a monochrome surface both colours are reduced to black or white before any raster
        // operation combines them.
        if (mono) {
            m_color = gdi::NearestMono(m_color);
            m_background = gdi::NearestMono(m_background);
        }
    }
    bool IsNull() const { return m_style == BS_NULL; }
    // One colour over every pixel.
    bool IsSolid() const { return m_style != BS_HATCHED; }
    // The position is in surface pixels, not relative to the filled area. Hatches of neighbouring
    // fills therefore join without a seam, and an area may be split into several rectangles
    // without changing its pattern.
    uint32_t At(int x, int y) const {
        if (m_style == BS_HATCHED && !gdi::HatchCovers(m_hatch, x, y)) {
            return m_background;
        }
        return m_color;
    }

private:
    UINT m_style;
    int m_hatch;
    uint32_t m_color = 0;
    uint32_t m_background = 0;
};

// Applies a raster operation without a source over device pixels.
void PatFill(const CDC::Impl& impl, const QRect& area, const BrushData& brush, DWORD rop) {
    QImage* surface = impl.Surface();
    // FillRect, FrameRect and InvertRect rely on this test, as they do not check for a surface
    // themselves.
    if (surface == nullptr || area.isEmpty()) {
        return;
    }
    gdi::PixelAccess pixels(*surface, impl.SurfaceBottomUp());
    const Pattern pattern(impl, brush, pixels.IsMono());
    // A null brush stops only the operations that need a pattern. DSTINVERT passes this test, so
    // inverting works whatever brush is selected.
    if (gdi::Rop3UsesPattern(rop) && pattern.IsNull()) {
        return;
    }
    // The rectangles of a QRegion do not overlap, so each pixel is combined once. With an
    // inverting operation a second visit would undo the first.
    const QRegion clip = impl.EffectiveClip() & area;
    if (rop == PATCOPY && pattern.IsSolid()) {
        // The background fills of every drawing pass: the destination
        // does not count, so whole rows are stored.
        const uint32_t color = pattern.At(0, 0);
        for (const QRect& rect : clip) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                pixels.FillRow(y, rect.left(), rect.right(), color);
            }
        }
        return;
    }
    for (const QRect& rect : clip) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                // The source operand is a constant 0, which is harmless only while callers pass
                // operations that ignore the source. PatBlt refuses the others.
                pixels.Write(x, y, gdi::ApplyRop3(rop, pattern.At(x, y), 0, pixels.Read(x, y)));
            }
        }
    }
}

// Copies the device rectangle `rect` of the destination from the source
// pixels offset by (dx, dy), neither of them monochrome.
void CopyRows(const gdi::PixelAccess& source, gdi::PixelAccess& dest, const QRect& rect, int dx,
              int dy) {
    // These formats hold a pixel in one 32-bit word, which lets the branch below store whole
    // words. All its words get 0xFF in the top byte, so an ARGB destination becomes opaque.
    const bool dest32 = dest.Format() == QImage::Format_RGB32 ||
                        dest.Format() == QImage::Format_ARGB32 ||
                        dest.Format() == QImage::Format_ARGB32_Premultiplied;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        if (dest32 && source.Format() == QImage::Format_BGR888) {
            // The offsets run from destination to source: destination pixel (x, y) is read at (x +
            // dx, y + dy). The caller must have clipped the rectangle so that this stays inside
            // the source image.
            const uchar* from = source.Row(y + dy) + 3 * (rect.left() + dx);
            auto* to = reinterpret_cast<uint32_t*>(dest.Row(y)) + rect.left();
            const int width = rect.width();
            int i = 0;
            // Four pixels from three little-endian words: blue, green, red
            // bytes in a row are already the low three bytes of a pixel.
            for (; i + 4 <= width; i += 4, from += 12) {
                uint32_t a;
                uint32_t b;
                uint32_t c;
                // Three-byte pixels need not start on a four-byte boundary, so the words are
                // fetched with memcpy instead of through a cast pointer.
                std::memcpy(&a, from, 4);
                std::memcpy(&b, from + 4, 4);
                std::memcpy(&c, from + 8, 4);
                // With the bytes 01 to 0C in a row, a is 0x04030201, b is 0x08070605 and c is
                // 0x0C0B0A09. The four pixels become 0xFF030201, 0xFF060504, 0xFF090807 and
                // 0xFF0C0B0A.
                to[i] = 0xFF000000u | (a & 0xFFFFFFu);
                to[i + 1] = 0xFF000000u | (a >> 24) | ((b & 0xFFFFu) << 8);
                to[i + 2] = 0xFF000000u | (b >> 16) | ((c & 0xFFu) << 16);
                to[i + 3] = 0xFF000000u | (c >> 8);
            }
            for (; i < width; ++i, from += 3) {
                to[i] =
                    0xFF000000u | (uint32_t(from[2]) << 16) | (uint32_t(from[1]) << 8) | from[0];
            }
            continue;
        }
        for (int x = rect.left(); x <= rect.right(); ++x) {
            dest.Write(x, y, source.Read(x + dx, y + dy));
        }
    }
}

// Bytes of one pixel for a whole-byte format, 0 for a monochrome image.
int BytesPerPixel(QImage::Format format) {
    switch (format) {
        case QImage::Format_RGB888:
        case QImage::Format_BGR888:
            return 3;
        case QImage::Format_RGB555:
            return 2;
        case QImage::Format_Indexed8:
            return 1;
        case QImage::Format_Mono:
            return 0;
        // Every format not named above is taken as four bytes wide. A surface format of another
        // size needs its own case, or ScrollDC would move the wrong bytes.
        default:
            return 4;
    }
}

// Device pixel i of a span of `count` pixels scaled onto `sourceCount`
// pixels: the source pixel under the centre of the destination pixel.
int64_t ScaledIndex(int64_t i, int64_t count, int64_t sourceCount) {
    // The centre i + 1/2 is doubled to stay in integers. Stretching 2 pixels to 4 picks 0, 0, 1,
    // 1; shrinking 4 to 2 picks 1 and 3. Equal counts give i itself. For i from 0 to count - 1 the
    // result stays below sourceCount; count must not be 0.
    return ((2 * i + 1) * sourceCount) / (2 * count);
}

}  // namespace

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    // There is no source context to read from, so an operation that needs one fails. A null brush
    // or a fully clipped area still answers TRUE.
    if (m_impl->Surface() == nullptr || gdi::Rop3UsesSource(dwRop)) {
        return FALSE;
    }
    // The far corner is added in 64 bits because overflow of an int addition is undefined.
    const QRect area =
        m_impl->DeviceRect(x, y, int(int64_t(x) + nWidth), int(int64_t(y) + nHeight));
    PatFill(*m_impl, area, *m_impl->state.brush, dwRop);
    return TRUE;
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    if (lpRect == nullptr || pBrush == nullptr) {
        return;
    }
    // The brush is found by its handle and need not be selected into the context. A handle without
    // brush data draws nothing.
    const auto brush = gdi::Lookup<BrushData>(pBrush->m_hObject);
    if (brush == nullptr) {
        return;
    }
    PatFill(*m_impl, m_impl->DeviceRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom),
            *brush, PATCOPY);
}

BOOL CDC::ScrollDC(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* pRgnUpdate,
                   LPRECT lpRectUpdate) {
    QImage* surface = m_impl->Surface();
    if (surface == nullptr) {
        return FALSE;
    }
    const auto device = [&](LPCRECT rect) {
        return rect == nullptr
                   ? m_impl->SurfaceRect()
                   : m_impl->DeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    };
    // Everything is worked out as regions in device pixels. With clip and scroll rectangle both
    // covering rows 0 to 99 and dy = -10, source is rows 0 to 99, moved is rows 0 to 89 and the
    // update area is rows 90 to 99. Each pixel of moved comes from a pixel of source, so nothing
    // outside the clip is read.
    const QRegion clip = m_impl->EffectiveClip() & device(lpRectClip);
    const QRegion source = clip & device(lpRectScroll);
    const QRegion moved = source.translated(dx, dy) & clip;
    gdi::PixelAccess pixels(*surface, m_impl->SurfaceBottomUp());
    const int bytes = BytesPerPixel(surface->format());
    // A monochrome image packs several pixels into a byte and cannot be shifted by byte offsets,
    // so it takes the pixel-by-pixel branch even for a single rectangle.
    if (moved.rectCount() == 1 && bytes > 0) {
        // One rectangle: rows in the order that reads each source row
        // before it is overwritten, each row moved as bytes.
        const QRect rect = moved.boundingRect();
        const size_t length = size_t(rect.width()) * size_t(bytes);
        const auto row = [&](int y) {
            // With dy = 0 a row is moved onto itself and the two spans may overlap, which memmove
            // allows and memcpy does not.
            std::memmove(pixels.Row(y) + qsizetype(rect.left()) * bytes,
                         pixels.Row(y - dy) + qsizetype(rect.left() - dx) * bytes, length);
        };
        // Moving down starts at the bottom. With dy = 2, row 9 is filled from row 7 before row 7
        // is itself overwritten; going downwards would repeat the top rows.
        if (dy > 0) {
            for (int y = rect.bottom(); y >= rect.top(); --y) {
                row(y);
            }
        } else {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                row(y);
            }
        }
    } else if (!moved.isEmpty()) {
        // Several rectangles may overlap each other's sources: read from
        // the pixels as they were.
        const QImage before = surface->copy();
        const gdi::PixelAccess from = gdi::PixelAccess::Reading(before, m_impl->SurfaceBottomUp());
        for (const QRect& rect : moved) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    pixels.Write(x, y, from.Read(x - dx, y - dy));
                }
            }
        }
    }
    // If the shift carries everything out of the clip, moved is empty, no pixel is copied and the
    // whole source becomes the update area.
    const QRegion update = source - moved;
    if (pRgnUpdate != nullptr) {
        // A region object without a handle gets an empty region first, so that there is data to
        // store into. An existing region is replaced, not added to.
        if (pRgnUpdate->m_hObject == nullptr) {
            pRgnUpdate->CreateRectRgn(0, 0, 0, 0);
        }
        if (const auto region = gdi::Lookup<RegionData>(pRgnUpdate->m_hObject)) {
            region->m_region = update;
        }
    }
    if (lpRectUpdate != nullptr) {
        // QRect counts its right and bottom pixels as inside while RECT leaves them out, so the
        // far edges come from the width and height.
        const QRect box = update.boundingRect();
        *lpRectUpdate = update.isEmpty() ? RECT{0, 0, 0, 0}
                                         : RECT{box.left(), box.top(), box.left() + box.width(),
                                                box.top() + box.height()};
    }
    return TRUE;
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush) {
    if (pRgn == nullptr || pBrush == nullptr) {
        return FALSE;
    }
    const auto region = gdi::Lookup<RegionData>(pRgn->m_hObject);
    const auto brush = gdi::Lookup<BrushData>(pBrush->m_hObject);
    if (region == nullptr || brush == nullptr || m_impl->Surface() == nullptr) {
        return FALSE;
    }
    // The region is already in device pixels, so its rectangles skip the logical mapping. PatFill
    // still cuts each one to the clip region.
    for (const QRect& rect : region->m_region) {
        PatFill(*m_impl, rect, *brush, PATCOPY);
    }
    return TRUE;
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) {
    if (lpRect == nullptr || pBrush == nullptr) {
        return;
    }
    const auto brush = gdi::Lookup<BrushData>(pBrush->m_hObject);
    const QRect box = m_impl->DeviceRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    if (brush == nullptr || box.isEmpty()) {
        return;
    }
    // The side bars leave out the corner rows. A 5 x 4 box gets two rows of five pixels and two
    // columns of two. At a height of 1 or 2 the side bars are empty and add nothing to the union.
    const QRect bars[4] = {
        QRect(box.left(), box.top(), box.width(), 1),
        QRect(box.left(), box.bottom(), box.width(), 1),
        QRect(box.left(), box.top() + 1, 1, box.height() - 2),
        QRect(box.right(), box.top() + 1, 1, box.height() - 2),
    };
    // The union keeps a one-pixel-wide frame from being painted twice.
    QRegion frame;
    for (const QRect& bar : bars) {
        frame |= bar;
    }
    for (const QRect& rect : frame) {
        PatFill(*m_impl, rect, *brush, PATCOPY);
    }
}

void CDC::InvertRect(LPCRECT lpRect) {
    if (lpRect == nullptr) {
        return;
    }
    // The selected brush is passed only because PatFill takes one; DSTINVERT uses neither pattern
    // nor source.
    PatFill(*m_impl, m_impl->DeviceRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom),
            *m_impl->state.brush, DSTINVERT);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
    // The extents are equal in logical units only. If the two contexts map differently, their
    // device extents differ and the transfer scales.
    return StretchBlt(x, y, nWidth, nHeight, pSrcDC, xSrc, ySrc, nWidth, nHeight, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop) {
    QImage* surface = m_impl->Surface();
    if (surface == nullptr) {
        return FALSE;
    }
    // This comes before the source context is examined, so pSrcDC may be null for operations that
    // do not read a source.
    if (!gdi::Rop3UsesSource(dwRop)) {
        return PatBlt(x, y, nWidth, nHeight, dwRop);
    }
    if (pSrcDC == nullptr || pSrcDC->m_impl->Surface() == nullptr) {
        return FALSE;
    }
    const Impl& source = *pSrcDC->m_impl;

    // Device corners of both rectangles; a sign difference mirrors.
    const POINT d0 = m_impl->ToDevice(x, y);
    const POINT d1 = m_impl->ToDevice(int(int64_t(x) + nWidth), int(int64_t(y) + nHeight));
    const POINT s0 = source.ToDevice(xSrc, ySrc);
    const POINT s1 =
        source.ToDevice(int(int64_t(xSrc) + nSrcWidth), int(int64_t(ySrc) + nSrcHeight));
    const int64_t dw = int64_t(d1.x) - d0.x;
    const int64_t dh = int64_t(d1.y) - d0.y;
    const int64_t sw = int64_t(s1.x) - s0.x;
    const int64_t sh = int64_t(s1.y) - s0.y;
    // An empty extent is a success that draws nothing. Leaving here also keeps a zero divisor out
    // of ScaledIndex.
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) {
        return TRUE;
    }
    // Only a difference in sign mirrors. Extents of -10 and 10 do; -10 and -10 do not, since both
    // sides run the same way.
    const bool mirrorX = (dw < 0) != (sw < 0);
    const bool mirrorY = (dh < 0) != (sh < 0);
    // The QRect constructor takes the last pixel inside, hence the - 1. Corners at x = 10 and x =
    // 4 give pixels 4 to 9.
    const QRect target(QPoint(std::min(d0.x, d1.x), std::min(d0.y, d1.y)),
                       QPoint(std::max(d0.x, d1.x) - 1, std::max(d0.y, d1.y) - 1));
    const int sourceLeft = std::min(s0.x, s1.x);
    const int sourceTop = std::min(s0.y, s1.y);

    // A copy of the source when it is the destination itself, so that an
    // overlapping move reads the pixels as they were.
    const QImage* sourceImage = source.Surface();
    // Declared outside the block because sourceImage may point to it until the end of the
    // function. The images are compared, not the contexts, so two contexts on one image are
    // covered too.
    QImage copy;
    if (sourceImage == surface) {
        copy = surface->copy();
        sourceImage = &copy;
    }
    // Reading is limited by the bounds of the source image; the clip region of the source context
    // plays no part.
    const QRect sourceBounds = sourceImage->rect();
    const bool sourceMono = sourceImage->format() == QImage::Format_Mono;
    const gdi::PixelAccess sourcePixels =
        gdi::PixelAccess::Reading(*sourceImage, source.SurfaceBottomUp());

    gdi::PixelAccess pixels(*surface, m_impl->SurfaceBottomUp());
    const bool destMono = pixels.IsMono();
    // Each conversion uses a different context: colour to monochrome compares with the source's
    // background, monochrome to colour takes the destination's text and background colours.
    const uint32_t sourceBackground = gdi::RgbFromColorRef(source.Resolve(source.state.bkColor));
    const uint32_t monoZero = gdi::RgbFromColorRef(m_impl->Resolve(m_impl->state.textColor));
    const uint32_t monoOne = gdi::RgbFromColorRef(m_impl->Resolve(m_impl->state.bkColor));
    const Pattern pattern(*m_impl, *m_impl->state.brush, destMono);
    if (gdi::Rop3UsesPattern(dwRop) && pattern.IsNull()) {
        return TRUE;
    }

    auto sourcePixel = [&](int sx, int sy) {
        uint32_t rgb = sourcePixels.Read(sx, sy);
        if (sourceMono && !destMono) {
            return rgb != 0 ? monoOne : monoZero;
        }
        if (!sourceMono && destMono) {
            // The match is exact. With a white background a pixel of 0xFEFEFE already becomes
            // black.
            return rgb == sourceBackground ? 0xFFFFFFu : 0u;
        }
        return rgb;
    };

    // For equal extents ScaledIndex returns its index unchanged, so this path gives the same
    // pixels as the general loop. Monochrome images are left out because they may need
    // sourcePixel's conversion.
    if (dwRop == SRCCOPY && !mirrorX && !mirrorY && dw == sw && dh == sh && !sourceMono &&
        !destMono) {
        // Every view paint copies this way: a plain copy row by row.
        const QRect shifted =
            sourceBounds.translated(target.left() - sourceLeft, target.top() - sourceTop);
        const QRegion clip = m_impl->EffectiveClip() & target & shifted;
        for (const QRect& rect : clip) {
            // These offsets have the opposite sign to the translation above, because CopyRows goes
            // from destination to source.
            CopyRows(sourcePixels, pixels, rect, sourceLeft - target.left(),
                     sourceTop - target.top());
        }
        return TRUE;
    }

    const int64_t width = target.width();
    const int64_t height = target.height();
    const QRegion clip = m_impl->EffectiveClip() & target;
    for (const QRect& rect : clip) {
        for (int py = rect.top(); py <= rect.bottom(); ++py) {
            int64_t j = py - target.top();
            // The index is reversed within the full target, not within the clip rectangle, so a
            // partly clipped mirror image keeps its place.
            if (mirrorY) {
                j = height - 1 - j;
            }
            const int64_t sy = sourceTop + ScaledIndex(j, height, std::llabs(sh));
            if (sy < sourceBounds.top() || sy > sourceBounds.bottom()) {
                continue;
            }
            for (int px = rect.left(); px <= rect.right(); ++px) {
                int64_t i = px - target.left();
                if (mirrorX) {
                    i = width - 1 - i;
                }
                // With sourceLeft 5, two source pixels and a mirrored target four wide, the
                // leftmost target pixel has i = 3 and reads source column 5 + 1 = 6.
                const int64_t sx = sourceLeft + ScaledIndex(i, width, std::llabs(sw));
                if (sx < sourceBounds.left() || sx > sourceBounds.right()) {
                    continue;
                }
                const uint32_t result = gdi::ApplyRop3(
                    dwRop, pattern.At(px, py), sourcePixel(int(sx), int(sy)), pixels.Read(px, py));
                pixels.Write(px, py, result);
            }
        }
    }
    return TRUE;
}
