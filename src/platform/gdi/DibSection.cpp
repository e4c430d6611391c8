/*
 * Moves pictures between memory laid out by a BITMAPINFO header and the QImage that a BitmapData
 * object holds. The drawing calls wrap the caller's bits in a DibReader, expand them to a top-down
 * 32-bit image, select that into a short-lived memory context and let the CDC blit do the scaling,
 * clipping and mapping. CreateDIBSection goes the other way round and hands out the image's own
 * buffer, so that buffer must keep its address and row layout while the section exists. Rows of a
 * section stay in memory order, with m_bottomUp recording how to read them. ValidHeader comes
 * before any size arithmetic on a header used for pixels.
 */
#include "platform/gdi/DibSection.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DCImpl.h"
#include "platform/gdi/GdiObjectData.h"

#include <cstring>
#include <optional>

namespace {

// Larger pictures are refused rather than attempted.
constexpr int64_t kMaxPixels = int64_t(1) << 28;
constexpr DWORD kHeaderSize = sizeof(BITMAPINFOHEADER);

// Bytes per row, rounded up to a whole 32-bit word. Three pixels of 24 bits are 72 bits: (72 + 31)
// / 32 gives 3 words, so 12 bytes. The 64-bit width keeps the product from overflowing.
int64_t Stride(int64_t width, int bitCount) {
    return ((width * bitCount + 31) / 32) * 4;
}

// The height is widened before it is negated, because the lowest LONG has no positive counterpart.
// A header that passes has a height of at most 2^28 either way, so later code may negate biHeight
// as a plain int. Headers longer than 40 bytes pass too; their extra fields are ignored.
bool ValidHeader(const BITMAPINFOHEADER& h) {
    const int64_t height = h.biHeight < 0 ? -int64_t(h.biHeight) : int64_t(h.biHeight);
    return h.biSize >= kHeaderSize && h.biWidth > 0 && height > 0 && h.biPlanes == 1 &&
           h.biCompression == BI_RGB && int64_t(h.biWidth) * height <= kMaxPixels;
}

// Reads the pixels of a picture given by its header and bits.
class DibReader {
public:
    // The reader borrows the bits and copies only the colours, so the bits must outlive it. Their
    // length is not known here: the caller vouches for every row the header announces.
    static std::optional<DibReader> Make(const BITMAPINFO* info, const void* bits, UINT usage) {
        if (info == nullptr || bits == nullptr || usage != DIB_RGB_COLORS ||
            !ValidHeader(info->bmiHeader)) {
            return std::nullopt;
        }
        const BITMAPINFOHEADER& h = info->bmiHeader;
        switch (h.biBitCount) {
            case 1:
            case 4:
            case 8:
            case 16:
            case 24:
            case 32:
                break;
            default:
                return std::nullopt;
        }
        DibReader reader;
        reader.m_width = h.biWidth;
        reader.m_height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
        reader.m_bottomUp = h.biHeight > 0;
        reader.m_bitCount = h.biBitCount;
        reader.m_stride = Stride(h.biWidth, h.biBitCount);
        reader.m_bits = static_cast<const uint8_t*>(bits);
        if (h.biBitCount <= 8) {
            const DWORD most = DWORD(1) << h.biBitCount;
            // Zero or too large a count means a full table: at 4 bits, 0 and 300 both give 16
            // entries, while 5 gives 5.
            const DWORD count = h.biClrUsed == 0 || h.biClrUsed > most ? most : h.biClrUsed;
            // The table is found through biSize rather than bmiColors, so it is also right behind
            // a header longer than 40 bytes.
            const auto* table =
                reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uint8_t*>(info) + h.biSize);
            for (DWORD i = 0; i < count; ++i) {
                reader.m_colors.push_back((uint32_t(table[i].rgbRed) << 16) |
                                          (uint32_t(table[i].rgbGreen) << 8) | table[i].rgbBlue);
            }
        }
        return reader;
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool BottomUp() const { return m_bottomUp; }

    // Pixel x of picture row y (0 the top row), as 0x00RRGGBB.
    uint32_t Pixel(int x, int y) const {
        // In a bottom-up picture of 10 rows, picture row 0 is the last in memory, row 9.
        const int memoryRow = m_bottomUp ? m_height - 1 - y : y;
        const uint8_t* row = m_bits + memoryRow * m_stride;
        switch (m_bitCount) {
            case 1:
                // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 and shifts it
                // right by 5.
                return Color((row[x >> 3] >> (7 - (x & 7))) & 1);
            case 4:
                // An even x takes the high half of the byte, an odd x the low half.
                return Color((row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF);
            case 8:
                return Color(row[x]);
            case 16: {
                // Putting the word together from bytes works at any alignment and byte order.
                const uint32_t v = uint32_t(row[2 * x]) | (uint32_t(row[2 * x + 1]) << 8);
                // Repeats the top three bits below the five, so the range reaches both ends: 31
                // becomes 248 | 7 = 255, and 0 stays 0.
                auto widen = [](uint32_t c) { return (c << 3) | (c >> 2); };
                return (widen((v >> 10) & 0x1F) << 16) | (widen((v >> 5) & 0x1F) << 8) |
                       widen(v & 0x1F);
            }
            case 24: {
                const uint8_t* p = row + 3 * x;
                return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
            }
            // Only 32 bits arrive here, since Make refuses other depths. The fourth byte is
            // ignored.
            default: {
                const uint8_t* p = row + 4 * x;
                return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
            }
        }
    }

    // The picture as a top-down 32-bit image.
    QImage ToImage() const {
        QImage image(m_width, m_height, QImage::Format_RGB32);
        for (int y = 0; y < m_height; ++y) {
            auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
            for (int x = 0; x < m_width; ++x) {
                // Format_RGB32 expects the top byte to be 0xFF, which Pixel leaves at zero.
                line[x] = 0xFF000000u | Pixel(x, y);
            }
        }
        return image;
    }

private:
    // An index beyond a short colour table reads as black instead of running past the vector.
    uint32_t Color(uint32_t index) const { return index < m_colors.size() ? m_colors[index] : 0; }

    int m_width = 0;
    int m_height = 0;
    bool m_bottomUp = true;
    int m_bitCount = 0;
    int64_t m_stride = 0;
    const uint8_t* m_bits = nullptr;
    std::vector<uint32_t> m_colors;
};

// A bitmap object holding an image, with a wrapper that deletes it.
class TemporaryBitmap {
public:
    explicit TemporaryBitmap(QImage image) {
        auto data = std::make_shared<BitmapData>();
        data->m_image = std::move(image);
        data->m_bitsPixel = 32;
        m_bitmap.Attach(gdi::RegisterObject(std::move(data)));
        m_dc.CreateCompatibleDC(nullptr);
        m_dc.SelectObject(&m_bitmap);
    }
    CDC& Dc() { return m_dc; }

private:
    CBitmap m_bitmap;
    // Declared after the bitmap so that it is destroyed first: the context goes before the bitmap
    // selected into it.
    CDC m_dc;
};

HBITMAP RegisterBitmap(std::shared_ptr<BitmapData> data) {
    return static_cast<HBITMAP>(gdi::RegisterObject(std::move(data)));
}

// Gives nullptr for an unknown context, one without a bitmap, or an ordinary bitmap. The shared
// pointer keeps the data alive while the caller works on it.
std::shared_ptr<BitmapData> SelectedDibSection(HDC hdc) {
    CDC* dc = CDC::FromHandle(hdc);
    CBitmap* bitmap = dc != nullptr ? dc->GetCurrentBitmap() : nullptr;
    auto data = bitmap != nullptr ? gdi::Lookup<BitmapData>(bitmap->m_hObject) : nullptr;
    return data != nullptr && data->m_dibSection ? data : nullptr;
}

}  // namespace

HBITMAP CreateDIBSection(HDC /*hdc*/, const BITMAPINFO* pbmi, UINT usage, void** ppvBits,
                         HANDLE hSection, DWORD /*offset*/) {
    // Cleared before any check, so every failure leaves the caller with a null pointer.
    if (ppvBits != nullptr) {
        *ppvBits = nullptr;
    }
    if (pbmi == nullptr || hSection != nullptr || usage != DIB_RGB_COLORS ||
        !ValidHeader(pbmi->bmiHeader)) {
        return nullptr;
    }
    const BITMAPINFOHEADER& h = pbmi->bmiHeader;
    QImage::Format format = QImage::Format_Invalid;
    switch (h.biBitCount) {
        case 8:
            format = QImage::Format_Indexed8;
            break;
        case 16:
            format = QImage::Format_RGB555;
            break;
        case 24:
            format = QImage::Format_BGR888;
            break;
        case 32:
            format = QImage::Format_RGB32;
            break;
        default:
            return nullptr;
    }
    const int height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    auto data = std::make_shared<BitmapData>();
    data->m_image = QImage(h.biWidth, height, format);
    QImage& image = data->m_image;
    // The program computes row addresses from the header alone, so a QImage whose rows were padded
    // differently could not be shared with it.
    if (image.isNull() || image.bytesPerLine() != Stride(h.biWidth, h.biBitCount)) {
        return nullptr;
    }
    // A new QImage has uninitialised pixels.
    std::memset(image.bits(), 0, size_t(image.sizeInBytes()));
    // The table always gets 256 entries, black beyond biClrUsed, so that every byte value has a
    // colour and SetDIBColorTable can set any index.
    if (format == QImage::Format_Indexed8) {
        QList<QRgb> table;
        for (int i = 0; i < 256; ++i) {
            const RGBQUAD q = i < int(h.biClrUsed == 0 ? 256 : h.biClrUsed) ? pbmi->bmiColors[i]
                                                                            : RGBQUAD{0, 0, 0, 0};
            table.append(qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue));
        }
        image.setColorTable(table);
    }
    data->m_bitsPixel = h.biBitCount;
    // The buffer is not flipped for a bottom-up section; readers use this flag to find a row.
    data->m_bottomUp = h.biHeight > 0;
    data->m_dibSection = true;
    // bits() would detach an image that shares its buffer. This one has no other owner, so the
    // address is that of the buffer being registered, and moving the shared pointer does not
    // change it.
    if (ppvBits != nullptr) {
        *ppvBits = image.bits();
    }
    return RegisterBitmap(std::move(data));
}

BOOL GdiFlush() {
    return TRUE;
}

int StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc,
                  int SrcWidth, int SrcHeight, const void* lpBits, const BITMAPINFO* lpbmi,
                  UINT iUsage, DWORD rop) {
    CDC* dc = CDC::FromHandle(hdc);
    const auto reader = DibReader::Make(lpbmi, lpBits, iUsage);
    if (dc == nullptr || !reader.has_value()) {
        return 0;
    }
    // The source rectangle's top row in the top-down image.
    const int top = reader->BottomUp() ? reader->Height() - ySrc - SrcHeight : ySrc;
    // The whole picture is converted, however small the source rectangle. For a bottom-up picture
    // 100 rows high, ySrc 10 and SrcHeight 20 give top = 100 - 10 - 20 = 70.
    TemporaryBitmap source(reader->ToImage());
    if (!dc->StretchBlt(xDest, yDest, DestWidth, DestHeight, &source.Dc(), xSrc, top, SrcWidth,
                        SrcHeight, rop)) {
        return 0;
    }
    return SrcHeight < 0 ? -SrcHeight : SrcHeight;
}

int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc,
                      UINT StartScan, UINT cLines, const void* lpvBits, const BITMAPINFO* lpbmi,
                      UINT ColorUse) {
    CDC* dc = CDC::FromHandle(hdc);
    // Headers longer than the largest one Windows defines (124 bytes) are
    // not taken apart.
    constexpr DWORD kLongestHeader = 124;
    // biSize sizes the buffer and the copy below, so it is bounded on both sides first.
    if (dc == nullptr || lpbmi == nullptr || cLines == 0 || lpbmi->bmiHeader.biSize < kHeaderSize ||
        lpbmi->bmiHeader.biSize > kLongestHeader) {
        return 0;
    }
    // The bits hold only the given scan lines: read them as a picture of
    // that many lines.
    std::vector<uint8_t> header(lpbmi->bmiHeader.biSize + 256 * sizeof(RGBQUAD));
    // A private copy lets the height change while the caller's header stays as it is. Only the
    // entries the depth allows are read: a 40-byte header at 4 bits copies 40 + 16 * 4 = 104
    // bytes, and the rest stays zero.
    std::memcpy(
        header.data(), lpbmi,
        std::min<size_t>(header.size(),
                         lpbmi->bmiHeader.biSize +
                             (lpbmi->bmiHeader.biBitCount <= 8
                                  ? (size_t(1) << lpbmi->bmiHeader.biBitCount) * sizeof(RGBQUAD)
                                  : 0)));
    auto* part = reinterpret_cast<BITMAPINFO*>(header.data());
    const bool bottomUp = lpbmi->bmiHeader.biHeight > 0;
    // The sign is kept, because DibReader takes the row order from it.
    part->bmiHeader.biHeight = bottomUp ? LONG(cLines) : -LONG(cLines);
    const auto reader = DibReader::Make(part, lpvBits, ColorUse);
    if (!reader.has_value() || w > DWORD(INT32_MAX) || h > DWORD(INT32_MAX)) {
        return 0;
    }
    // Scan lines count from the bottom of a bottom-up picture; ySrc too.
    const int fullHeight = bottomUp ? lpbmi->bmiHeader.biHeight : -lpbmi->bmiHeader.biHeight;
    // Both tops are rows of the full picture counted from its upper edge, and their difference is
    // the row within the part. With 100 rows, StartScan 20 and cLines 10, the part starts at row
    // 70; ySrc 22 and h 5 start at row 73, so the blit reads from row 3.
    const int partTop = bottomUp ? fullHeight - int(StartScan) - int(cLines) : int(StartScan);
    const int sourceTop = bottomUp ? fullHeight - ySrc - int(h) : ySrc;
    TemporaryBitmap source(reader->ToImage());
    if (!dc->BitBlt(xDest, yDest, int(w), int(h), &source.Dc(), xSrc, sourceTop - partTop,
                    SRCCOPY)) {
        return 0;
    }
    // Counts the lines supplied, not the height of the rectangle drawn.
    return int(cLines);
}

int GetDIBits(HDC /*hdc*/, HBITMAP hbm, UINT StartScan, UINT cLines, LPVOID lpvBits,
              BITMAPINFO* lpbmi, UINT usage) {
    const auto bitmap = gdi::Lookup<BitmapData>(hbm);
    if (bitmap == nullptr || lpbmi == nullptr || usage != DIB_RGB_COLORS) {
        return 0;
    }
    BITMAPINFOHEADER& h = lpbmi->bmiHeader;
    const QImage& image = bitmap->m_image;
    // Query mode: a caller asks for the size first, allocates biSizeImage bytes and calls again. A
    // depth already in the header is kept, and the size is worked out for it.
    if (lpvBits == nullptr) {
        h.biSize = kHeaderSize;
        h.biWidth = image.width();
        h.biHeight = image.height();
        h.biPlanes = 1;
        if (h.biBitCount == 0) {
            h.biBitCount = bitmap->m_bitsPixel;
        }
        h.biCompression = BI_RGB;
        h.biSizeImage = DWORD(Stride(image.width(), h.biBitCount) * image.height());
        return image.height();
    }
    // The width must match exactly, as nothing is scaled. Of the height only the sign matters, for
    // the row order.
    if (h.biWidth != image.width() || (h.biBitCount != 24 && h.biBitCount != 32) ||
        StartScan >= UINT(image.height())) {
        return 0;
    }
    const int height = image.height();
    const bool bottomUp = h.biHeight > 0;
    // StartScan is below the height here, so the subtraction cannot wrap. With 100 rows, StartScan
    // 90 and cLines 20 give 10 lines.
    const UINT lines = std::min<UINT>(cLines, UINT(height) - StartScan);
    const int64_t stride = Stride(image.width(), h.biBitCount);
    auto* out = static_cast<uint8_t*>(lpvBits);
    for (UINT i = 0; i < lines; ++i) {
        const int scan = int(StartScan + i);
        // The output's row order is independent of the bitmap's own, which ReadPixel is told
        // separately. Scan 0 of a bottom-up request for 100 rows is picture row 99.
        const int y = bottomUp ? height - 1 - scan : scan;
        uint8_t* row = out + int64_t(i) * stride;
        // Clears the row padding and, at 32 bits, the fourth byte, which the loop does not write.
        std::memset(row, 0, size_t(stride));
        for (int x = 0; x < image.width(); ++x) {
            const uint32_t rgb = gdi::ReadPixel(image, x, y, bitmap->m_bottomUp);
            uint8_t* p = row + x * (h.biBitCount / 8);
            p[0] = uint8_t(rgb);
            p[1] = uint8_t(rgb >> 8);
            p[2] = uint8_t(rgb >> 16);
        }
    }
    return int(lines);
}

HBITMAP CreateDIBitmap(HDC /*hdc*/, const BITMAPINFOHEADER* pbmih, DWORD flInit, const void* pjBits,
                       const BITMAPINFO* pbmi, UINT iUsage) {
    if (pbmih == nullptr || !ValidHeader(*pbmih)) {
        return nullptr;
    }
    auto data = std::make_shared<BitmapData>();
    data->m_bitsPixel = 32;
    if ((flInit & CBM_INIT) != 0) {
        const auto reader = DibReader::Make(pbmi, pjBits, iUsage);
        if (!reader.has_value()) {
            return nullptr;
        }
        data->m_image = reader->ToImage();
    } else {
        const int height = pbmih->biHeight < 0 ? -pbmih->biHeight : pbmih->biHeight;
        data->m_image = QImage(pbmih->biWidth, height, QImage::Format_RGB32);
        data->m_image.fill(Qt::black);
    }
    if (data->m_image.isNull()) {
        return nullptr;
    }
    return RegisterBitmap(std::move(data));
}

UINT SetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, const RGBQUAD* prgbq) {
    const auto section = SelectedDibSection(hdc);
    if (section == nullptr || prgbq == nullptr ||
        section->m_image.format() != QImage::Format_Indexed8) {
        return 0;
    }
    QImage& image = section->m_image;
    UINT count = 0;
    // Stops at the table's end: iStart 250 with cEntries 20 sets 6 entries, and a start of 256 or
    // more sets none.
    for (UINT i = iStart; i < 256 && count < cEntries; ++i, ++count) {
        const RGBQUAD& q = prgbq[count];
        // setColor keeps the bits where they are: the image owns its buffer alone.
        image.setColor(int(i), qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue));
    }
    return count;
}

UINT GetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, RGBQUAD* prgbq) {
    const auto section = SelectedDibSection(hdc);
    if (section == nullptr || prgbq == nullptr ||
        section->m_image.format() != QImage::Format_Indexed8) {
        return 0;
    }
    const QList<QRgb> table = section->m_image.colorTable();
    UINT count = 0;
    for (UINT i = iStart; i < UINT(table.size()) && count < cEntries; ++i, ++count) {
        // RGBQUAD stores blue first, the reverse of the order in which qRgb takes its arguments.
        prgbq[count] = {BYTE(qBlue(table[i])), BYTE(qGreen(table[i])), BYTE(qRed(table[i])), 0};
    }
    return count;
}

// Returns the handle of the object replaced, so the caller can select it back; nullptr when either
// handle is unknown or nothing was selected before.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h) {
    CDC* dc = CDC::FromHandle(hdc);
    CGdiObject* object = CGdiObject::FromHandle(h);
    if (dc == nullptr || object == nullptr) {
        return nullptr;
    }
    CGdiObject* previous = dc->SelectObject(object);
    return previous != nullptr ? previous->m_hObject : nullptr;
}

namespace gdi {

// On success the results point into data, which must outlive them; on failure they are left
// untouched.
BOOL SplitPackedDib(const uint8_t* data, size_t size, const BITMAPINFO** info, const void** bits) {
    if (data == nullptr || info == nullptr || bits == nullptr || size < kHeaderSize) {
        return FALSE;
    }
    BITMAPINFOHEADER header;
    // Copied out because packed data may lie at any alignment.
    std::memcpy(&header, data, kHeaderSize);
    if (header.biSize < kHeaderSize || header.biSize > size || !ValidHeader(header)) {
        return FALSE;
    }
    const int bitCount = header.biBitCount;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
        bitCount != 32) {
        return FALSE;
    }
    uint64_t colors = 0;
    if (bitCount <= 8) {
        const uint64_t most = uint64_t(1) << bitCount;
        colors = header.biClrUsed == 0 || header.biClrUsed > most ? most : header.biClrUsed;
    }
    const uint64_t tableEnd = uint64_t(header.biSize) + colors * sizeof(RGBQUAD);
    const int64_t height = header.biHeight < 0 ? -int64_t(header.biHeight) : header.biHeight;
    const uint64_t bitsSize = uint64_t(Stride(header.biWidth, bitCount)) * uint64_t(height);
    // Testing tableEnd first keeps size - tableEnd from wrapping. An 8-bit picture of 10 x 10 with
    // a 40-byte header and biClrUsed 0 has its table end at 40 + 1024 = 1064 and needs 10 * 12 =
    // 120 bytes more, 1184 in all.
    if (tableEnd > size || bitsSize > size - tableEnd) {
        return FALSE;
    }
    *info = reinterpret_cast<const BITMAPINFO*>(data);
    *bits = data + tableEnd;
    return TRUE;
}

}  // namespace gdi
