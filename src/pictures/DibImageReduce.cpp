// RLE expansion, widening to 8 bits and the median-cut reduction of true
// colour to 256 colours.
#include "pictures/DibImage.h"

#include "platform/ui/CmdTarget.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

// Brings pictures down to plain 8-bit indices. ConvertTo8Bit drives the steps in order: RLE is
// expanded, 1 bit is widened to 4 and 4 to 8, and true colour goes through Quantize. That method
// counts pixels in a cube of 32 cells per axis, lets CMedianCut write a palette from the counts,
// then reuses the cube to map cells to palette indices. The conversion steps fill a new buffer
// before they release m_pBits, so a failed allocation leaves the picture as it was.
constexpr int kCellsPerAxis = 32;
constexpr size_t kCellCount = size_t(kCellsPerAxis) * kCellsPerAxis * kCellsPerAxis;

// Five bits per channel, red highest: cell (1, 2, 3) is 1024 + 64 + 3 = 1091.
inline size_t CellIndex(int r, int g, int b) { return size_t(r) * 1024 + size_t(g) * 32 + size_t(b); }

// Median cut over the histogram; the palette grows at `table[count]`.
class CMedianCut {
public:
    CMedianCut(const std::vector<uint32_t>& histogram, RGBQUAD* table)
        : m_Histogram(histogram), m_pTable(table) {}

    void Cut(int r0, int r1, int g0, int g1, int b0, int b1, int budget, uint64_t pixels);
    int Count() const { return m_nCount; }

private:
    uint64_t Slice(int axis, int value, int r0, int r1, int g0, int g1, int b0, int b1) const;
    void Append(BYTE r, BYTE g, BYTE b);

    const std::vector<uint32_t>& m_Histogram;
    RGBQUAD* m_pTable;
    int m_nCount = 0;
};

// Colours beyond the 256th are dropped, which keeps writes within the table.
void CMedianCut::Append(BYTE r, BYTE g, BYTE b) {
    if (m_nCount < 256) {
        m_pTable[m_nCount++] = {b, g, r, 0};
    }
}

// Counts the pixels in a slab one cell thick: the bounds of the chosen axis collapse to `value`
// and the other two keep the box's range.
uint64_t CMedianCut::Slice(int axis, int value, int r0, int r1, int g0, int g1, int b0, int b1) const {
    if (axis == 0) {
        r0 = r1 = value;
    } else if (axis == 1) {
        g0 = g1 = value;
    } else {
        b0 = b1 = value;
    }
    uint64_t sum = 0;
    for (int r = r0; r <= r1; ++r) {
        for (int g = g0; g <= g1; ++g) {
            for (int b = b0; b <= b1; ++b) {
                sum += m_Histogram[CellIndex(r, g, b)];
            }
        }
    }
    return sum;
}

// Splits a box, with inclusive bounds, near its median until the budget is spent. `pixels` must be
// the histogram sum of the box, since the split point and the count passed to each half are
// derived from it. The lower half is handled by recursion, the upper by the next round of the
// loop. A half without pixels adds no colour.
void CMedianCut::Cut(int r0, int r1, int g0, int g1, int b0, int b1, int budget, uint64_t pixels) {
    while (pixels != 0) {
        if (r0 == r1 && g0 == g1 && b0 == b1) {
            if (m_Histogram[CellIndex(r0, g0, b0)] != 0) {
                Append(CDibImage::ColorFromCell(r0), CDibImage::ColorFromCell(g0), CDibImage::ColorFromCell(b0));
            }
            return;
        }
        // Nothing left to split, so the box becomes one colour, the average of its cells weighted
        // by pixel count. Three pixels at red 10 and one at red 20 give 50 / 4 = 12, which
        // ColorFromCell turns into 96.
        if (budget <= 1 || pixels == 1) {
            uint64_t sr = 0, sg = 0, sb = 0, n = 0;
            for (int r = r0; r <= r1; ++r) {
                for (int g = g0; g <= g1; ++g) {
                    for (int b = b0; b <= b1; ++b) {
                        const uint64_t c = m_Histogram[CellIndex(r, g, b)];
                        sr += c * uint64_t(r);
                        sg += c * uint64_t(g);
                        sb += c * uint64_t(b);
                        n += c;
                    }
                }
            }
            if (n != 0) {
                Append(CDibImage::ColorFromCell(int(sr / n)), CDibImage::ColorFromCell(int(sg / n)),
                       CDibImage::ColorFromCell(int(sb / n)));
            }
            return;
        }
        // The longest side is cut. On a tie red goes before green and green before blue.
        const int axis = (b1 - b0 > g1 - g0 && b1 - b0 > r1 - r0) ? 2 : (g1 - g0 > r1 - r0) ? 1 : 0;
        const int low = axis == 0 ? r0 : axis == 1 ? g0 : b0;
        const int high = axis == 0 ? r1 : axis == 1 ? g1 : b1;
        uint64_t sum = 0;
        uint64_t before = 0;
        int s = low;
        for (; s <= high; ++s) {
            before = sum;
            sum += Slice(axis, s, r0, r1, g0, g1, b0, b1);
            // Stops at the slice where half of the pixels are reached. Slices of 10, 50 and 40
            // pixels stop at the second, so the lower half gets 60.
            if (sum >= pixels / 2) {
                break;
            }
        }
        s = std::min(s, high);
        int lowEnd = s;
        uint64_t lowPixels = sum;
        // With the median in the last slice, the lower half would take the whole box and the upper
        // would be empty. Ending one slice earlier leaves something on both sides.
        if (s == high) {
            lowEnd = s - 1;
            lowPixels = before;
        }
        // Both halves get the same budget, so 256 comes down to 1 after eight splits.
        const int half = budget / 2;
        int lr1 = r1, lg1 = g1, lb1 = b1;
        (axis == 0 ? lr1 : axis == 1 ? lg1 : lb1) = lowEnd;
        if (lowEnd >= low) {
            Cut(r0, lr1, g0, lg1, b0, lb1, half, lowPixels);
        }
        (axis == 0 ? r0 : axis == 1 ? g0 : b0) = lowEnd + 1;
        budget = half;
        // The box now covers the upper half, and its count has to shrink with it to stay true for
        // the next round.
        pixels -= lowPixels;
    }
}

}  // namespace

// Scales a cell number to a channel value and lifts the bright half by 7, so both ends are
// reached: 0 gives 0, 15 gives 120, 16 gives 135 and 31 gives 255.
BYTE CDibImage::ColorFromCell(int v) { return BYTE(v * 8 + (v >= 16 ? 7 : 0)); }

// ---- RLE ----

BOOL CDibImage::DecompressRle() {
    if (m_pInfo == nullptr || m_pBits == nullptr || !IsCompressed() || m_pInfo->bmiHeader.biSize != 40) {
        return FALSE;
    }
    const BITMAPINFOHEADER& old = m_pInfo->bmiHeader;
    const bool rle4 = old.biCompression == 2;
    const int width = old.biWidth;
    const int height = old.biHeight;
    if (!PictureFitsLimit(width, height, old.biBitCount) ||
        !RleFitsItsBytes(width, height, old.biSizeImage)) {
        return FALSE;
    }
    const size_t stride = size_t(DibStride(uint64_t(width), old.biBitCount));
    // The trailing parentheses zero the buffer, so pixels that the codes skip or never reach have
    // index 0.
    BYTE* bits = new (std::nothrow) BYTE[stride * size_t(height)]();
    if (bits == nullptr) {
        return FALSE;
    }
    const BYTE* in = m_pBits;
    const size_t size = old.biSizeImage;
    size_t pos = 0;
    int x = 0;
    int y = 0;
    // Every pixel lands inside the picture or is dropped.
    auto put = [&](int index) {
        if (x < width && y < height) {
            BYTE* row = bits + size_t(y) * stride;
            if (rle4) {
                row[x / 2] = BYTE(x % 2 == 0 ? (row[x / 2] & 0x0F) | (index << 4) : (row[x / 2] & 0xF0) | index);
            } else {
                row[x] = BYTE(index);
            }
        }
        // The position advances for dropped pixels too, so a run that is too long loses its tail
        // and does not continue in the next row.
        ++x;
    };
    while (pos + 1 < size && y < height) {
        const int count = in[pos];
        const int value = in[pos + 1];
        pos += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i) {
                // A 4-bit run alternates between the two nibbles: count 5 with value 12 hex gives
                // 1, 2, 1, 2, 1.
                put(rle4 ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
            }
            continue;
        }
        // A zero count is an escape: 0 ends the row, 1 ends the picture, 2 moves the position by
        // the next two bytes, and 3 or more is the number of literal pixels that follow.
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (pos + 1 >= size) {
                break;
            }
            x += in[pos];
            // Rows are stored from the bottom, so this moves up in the picture. The loop condition
            // catches a jump past the top.
            y += in[pos + 1];
            pos += 2;
        } else {
            const size_t dataBytes = rle4 ? (size_t(value) + 1) / 2 : size_t(value);
            if (pos + dataBytes > size) {
                break;
            }
            for (int i = 0; i < value; ++i) {
                put(rle4 ? (i % 2 == 0 ? in[pos + size_t(i / 2)] >> 4 : in[pos + size_t(i / 2)] & 0x0F)
                         : in[pos + size_t(i)]);
            }
            // Literal data is padded to an even length: five 4-bit pixels take 3 bytes and the
            // position moves on by 4.
            pos += (dataBytes + 1) & ~size_t(1);
        }
    }
    const int colours = GetColorCount();
    // Copied out because the whole header block is cleared below. `old` refers into that block
    // too, so `fresh` must be complete before the memset.
    std::vector<RGBQUAD> table(m_pInfo->bmiColors, m_pInfo->bmiColors + colours);
    BITMAPINFOHEADER fresh{};
    fresh.biSize = 40;
    fresh.biWidth = width;
    fresh.biHeight = height;
    fresh.biPlanes = 1;
    fresh.biBitCount = old.biBitCount;
    fresh.biCompression = BI_RGB;
    fresh.biSizeImage = DWORD(stride * size_t(height));
    fresh.biXPelsPerMeter = old.biXPelsPerMeter;
    fresh.biYPelsPerMeter = old.biYPelsPerMeter;
    fresh.biClrUsed = DWORD(colours);
    std::memset(m_pInfo, 0, kDibHeaderBlock);
    m_pInfo->bmiHeader = fresh;
    std::memcpy(m_pInfo->bmiColors, table.data(), table.size() * sizeof(RGBQUAD));
    delete[] m_pBits;
    m_pBits = bits;
    return TRUE;
}

// ---- widening ----

BOOL CDibImage::Widen1To4() {
    if (m_pInfo == nullptr || m_pBits == nullptr || IsCompressed() || GetBitCount() != 1) {
        return FALSE;
    }
    const int width = GetWidth();
    const int height = GetHeight();
    const size_t oldStride = size_t(GetStride());
    const size_t newStride = size_t(DibStride(uint64_t(width), 4));
    BYTE* bits = new (std::nothrow) BYTE[newStride * size_t(height)]();
    if (bits == nullptr) {
        return FALSE;
    }
    const size_t sourceBytes = (size_t(width) + 7) / 8;
    for (int y = 0; y < height; ++y) {
        const BYTE* in = m_pBits + size_t(y) * oldStride;
        BYTE* out = bits + size_t(y) * newStride;
        for (size_t i = 0; i < sourceBytes; ++i) {
            for (int k = 0; k < 4; ++k) {
                // A source byte yields four output bytes of two pixels each, from the top bits
                // down: A0 becomes 10, 10, 00, 00.
                const int hi = (in[i] >> (7 - 2 * k)) & 1;
                const int lo = (in[i] >> (6 - 2 * k)) & 1;
                if (4 * i + size_t(k) < newStride) {
                    out[4 * i + size_t(k)] = BYTE((hi << 4) | lo);
                }
            }
        }
    }
    BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    // Must be read while the header still describes the 1-bit picture. It is kept in
    // biClrImportant, since biClrUsed now gives the size of the larger table.
    const DWORD oldColours = DWORD(GetColorCount());
    h.biPlanes = 1;
    h.biBitCount = 4;
    h.biCompression = BI_RGB;
    h.biSizeImage = DWORD(newStride * size_t(height));
    h.biClrUsed = 16;
    h.biClrImportant = oldColours;
    delete[] m_pBits;
    m_pBits = bits;
    return TRUE;
}

// Gives each nibble a byte of its own and keeps the indices, as Widen1To4 does. Odd widths leave
// the last low nibble unread.
BOOL CDibImage::Widen4To8() {
    if (m_pInfo == nullptr || m_pBits == nullptr || IsCompressed() || GetBitCount() != 4) {
        return FALSE;
    }
    const int width = GetWidth();
    const int height = GetHeight();
    const size_t oldStride = size_t(GetStride());
    const size_t newStride = size_t(DibStride(uint64_t(width), 8));
    BYTE* bits = new (std::nothrow) BYTE[newStride * size_t(height)]();
    if (bits == nullptr) {
        return FALSE;
    }
    for (int y = 0; y < height; ++y) {
        const BYTE* in = m_pBits + size_t(y) * oldStride;
        BYTE* out = bits + size_t(y) * newStride;
        for (int x = 0; x < width; ++x) {
            out[x] = BYTE(x % 2 == 0 ? in[x / 2] >> 4 : in[x / 2] & 0x0F);
        }
    }
    BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    const DWORD oldColours = DWORD(GetColorCount());
    h.biBitCount = 8;
    h.biSizeImage = DWORD(newStride * size_t(height));
    h.biClrUsed = 256;
    h.biClrImportant = oldColours;
    delete[] m_pBits;
    m_pBits = bits;
    return TRUE;
}

// ---- reduction ----

BOOL CDibImage::ConvertTo8Bit() {
    CWaitCursor wait;
    if (IsCompressed()) {
        DecompressRle();
    }
    if (GetBitCount() == 1) {
        Widen1To4();
    }
    if (GetBitCount() == 4) {
        Widen4To8();
    }
    if (GetBitCount() == 24 || GetBitCount() == 32) {
        Quantize(8, 2);
    }
    CountUsed();
    BuildPalette();
    return TRUE;
}

// Maps 24- or 32-bit pixels to at most 1 << bits median-cut colours in an 8-bit picture. A 32-bit
// pixel's fourth byte is ignored.
BOOL CDibImage::Quantize(int bits, int /*mode: only the median cut without dithering exists*/) {
    if (m_pInfo == nullptr || m_pBits == nullptr || IsCompressed() || (GetBitCount() != 24 && GetBitCount() != 32) ||
        bits < 1 || bits > 8) {
        return FALSE;
    }
    const int width = GetWidth();
    const int height = GetHeight();
    // Pixel step and old stride are taken before the header is rewritten, because both pixel
    // passes still read the old rows.
    const int step = GetBitCount() / 8;
    const size_t oldStride = size_t(GetStride());
    const size_t newStride = size_t(DibStride(uint64_t(width), 8));
    BYTE* result = new (std::nothrow) BYTE[newStride * size_t(height)]();
    if (result == nullptr) {
        return FALSE;
    }
    // Per call: the histogram, reused as the cell-to-index table.
    std::vector<uint32_t> cells(kCellCount, 0);
    for (int y = 0; y < height; ++y) {
        const BYTE* p = m_pBits + size_t(y) * oldStride;
        for (int x = 0; x < width; ++x, p += step) {
            // Bytes are blue, green, red. Dropping the low three bits puts 8 neighbouring levels
            // into one cell.
            ++cells[CellIndex(p[2] >> 3, p[1] >> 3, p[0] >> 3)];
        }
    }
    BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    h.biPlanes = 1;
    h.biBitCount = 8;
    h.biCompression = BI_RGB;
    h.biSizeImage = DWORD(newStride * size_t(height));
    h.biClrUsed = 256;
    h.biClrImportant = 0;
    RGBQUAD* table = m_pInfo->bmiColors;
    std::memset(table, 0, 256 * sizeof(RGBQUAD));
    CMedianCut cut(cells, table);
    // Starts with the full cube and the full pixel count, which matches the histogram because each
    // pixel was counted once.
    cut.Cut(0, 31, 0, 31, 0, 31, 1 << bits, uint64_t(width) * uint64_t(height));
    for (int r = 0; r < kCellsPerAxis; ++r) {
        for (int g = 0; g < kCellsPerAxis; ++g) {
            for (int b = 0; b < kCellsPerAxis; ++b) {
                uint32_t& cell = cells[CellIndex(r, g, b)];
                // No pixel falls into an empty cell, so the palette search can be skipped for it.
                if (cell == 0) {
                    continue;
                }
                int best = 0;
                int bestDistance = INT32_MAX;
                for (int i = 0; i < 256; ++i) {
                    const int dr = table[i].rgbRed - r * 8;
                    const int dg = table[i].rgbGreen - g * 8;
                    const int db = table[i].rgbBlue - b * 8;
                    const int d = dr * dr + dg * dg + db * db;
                    // The strict comparison keeps the lowest index among equally near colours.
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                // The count gives way to the palette index, which is possible because the cut has
                // finished reading the histogram.
                cell = uint32_t(best);
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        const BYTE* p = m_pBits + size_t(y) * oldStride;
        BYTE* out = result + size_t(y) * newStride;
        for (int x = 0; x < width; ++x, p += step) {
            // The cell must be computed exactly as in the counting pass; otherwise a pixel could
            // hit a cell that was never mapped.
            out[x] = BYTE(cells[CellIndex(p[2] >> 3, p[1] >> 3, p[0] >> 3)]);
        }
    }
    delete[] m_pBits;
    m_pBits = result;
    return TRUE;
}
