/*
 * Holds one device-independent bitmap as a header block with its colour table, a separate buffer
 * of bits and an optional GDI palette, all owned by the object and released in Clear. Loading,
 * creating and copying drop the old picture first, so a refused picture leaves an empty image, for
 * which the size accessors answer 0. Packed input passes from LoadPackedDib, which checks lengths,
 * to LoadInfoAndBits, which checks the format and copies. The reserved byte of a colour table
 * entry carries flags that CountUsed sets and UpdateTransparency reads. Loading does not build the
 * palette, count colours or update transparency; those are separate calls.
 */
#include "pictures/DibImage.h"

#include "pictures/DibImageBytes.h"
#include "platform/core/Tick.h"
#include "platform/core/Trace.h"
#include "platform/gdi/Palette.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// Room of the 24-bit colour flag table of CountUsed: one byte per colour.
constexpr size_t kTrueColorCells = size_t(1) << 24;

// One zeroed block for the header and the colour table behind it, so entries that are not filled
// later read as black without flags. It is raw memory that Clear returns with ::operator delete;
// nullptr when there is none.
BITMAPINFO* NewHeaderBlock() {
    void* block = ::operator new(kDibHeaderBlock, std::nothrow);
    if (block == nullptr) {
        return nullptr;
    }
    std::memset(block, 0, kDibHeaderBlock);
    return static_cast<BITMAPINFO*>(block);
}

}  // namespace

// Zero and negative sides are refused, so a top-down DIB, which has a negative height, does not
// pass.
bool PictureFitsLimit(int64_t width, int64_t height, int bitCount) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    // Each side is tested alone before the product is formed, which keeps two huge sides from
    // wrapping around in 64 bits and passing as small.
    if (uint64_t(width) > kMaxPicturePixels || uint64_t(height) > kMaxPicturePixels ||
        uint64_t(width) * uint64_t(height) > kMaxPicturePixels) {
        return false;
    }
    return DibStride(uint64_t(width), bitCount) * uint64_t(height) <= kMaxPictureBytes;
}

// Run-length data can claim a huge picture with few bytes; this ties the pixel count to the
// compressed size. The sides are bounded first so that their product cannot wrap.
bool RleFitsItsBytes(int64_t width, int64_t height, uint64_t compressedBytes) {
    if (width <= 0 || height <= 0 || uint64_t(width) > kMaxPicturePixels ||
        uint64_t(height) > kMaxPicturePixels) {
        return false;
    }
    return uint64_t(width) * uint64_t(height) <= compressedBytes * kMaxRlePixelsPerByte;
}

CDibImage::CDibImage() = default;

CDibImage::CDibImage(const CDibImage& source) { Assign(source); }

CDibImage::~CDibImage() { Clear(); }

// Can be called on an empty image and more than once, since each pointer is null afterwards. The
// status and the stretch and transparency flags keep their values; Fail and Assign set them on
// their own.
void CDibImage::Clear() {
    delete[] m_pBits;
    m_pBits = nullptr;
    ::operator delete(m_pInfo);
    m_pInfo = nullptr;
    if (m_pPalette != nullptr) {
        m_pPalette->DeleteObject();
        delete m_pPalette;
        m_pPalette = nullptr;
    }
    m_nUsedColors = 0;
}

// Returns 0 so that a caller can release the picture, record the reason and leave with its own
// failure value in one statement.
DWORD CDibImage::Fail(int status) {
    Clear();
    m_nStatus = status;
    return 0;
}

// A deep copy: both images own their memory and palette. When memory for the header or bits runs
// out the target is left empty, without a status.
void CDibImage::Assign(const CDibImage& source) {
    // Without this test Clear would destroy the picture that is about to be copied.
    if (&source == this) {
        return;
    }
    Clear();
    if (source.m_pInfo == nullptr || source.m_pBits == nullptr) {
        m_nUsedColors = 0;
        return;
    }
    m_pInfo = NewHeaderBlock();
    const size_t bytes = source.BitsSize();
    m_pBits = m_pInfo != nullptr ? new (std::nothrow) BYTE[bytes] : nullptr;
    if (m_pBits == nullptr) {
        Clear();
        return;
    }
    // The whole block is copied, so the colour table comes along with its flags.
    std::memcpy(m_pInfo, source.m_pInfo, kDibHeaderBlock);
    std::memcpy(m_pBits, source.m_pBits, bytes);
    m_nUsedColors = source.m_nUsedColors;
    m_bStretch = source.m_bStretch;
    m_bTransparent = source.m_bTransparent;
    if (source.m_pPalette != nullptr) {
        const int count = source.m_pPalette->GetEntryCount();
        // The palette is created anew from its entries, because both destructors delete their
        // palette object. LOGPALETTE already contains one entry, so the block has room for one
        // more than count.
        std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * size_t(count));
        auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
        log->palVersion = 0x300;
        log->palNumEntries = WORD(count);
        source.m_pPalette->GetPaletteEntries(0, UINT(count), log->palPalEntry);
        m_pPalette = new CPalette;
        m_pPalette->CreatePalette(log);
    }
}

// Makes an uncompressed picture with an empty colour table. With zeroBits false the pixels are
// indeterminate, and the caller must write them before they are read.
bool CDibImage::NewPicture(int width, int height, int bitCount, bool zeroBits) {
    Clear();
    if (!PictureFitsLimit(width, height, bitCount)) {
        return false;
    }
    m_pInfo = NewHeaderBlock();
    if (m_pInfo == nullptr) {
        return false;
    }
    BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    h.biSize = 40;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = WORD(bitCount);
    h.biCompression = BI_RGB;
    // The limit check above has bounded this product and excluded negative sides, so the
    // conversions to unsigned are sound.
    h.biSizeImage = DWORD(DibStride(uint64_t(width), bitCount) * uint64_t(height));
    m_pBits = zeroBits ? new (std::nothrow) BYTE[h.biSizeImage]() : new (std::nothrow) BYTE[h.biSizeImage];
    if (m_pBits == nullptr) {
        Clear();
        return false;
    }
    return true;
}

// Compressed rows have no fixed length, so only the header knows their total; otherwise it follows
// from stride and height.
size_t CDibImage::BitsSize() const {
    if (m_pInfo == nullptr) {
        return 0;
    }
    const BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    if (IsCompressed()) {
        return h.biSizeImage;
    }
    return size_t(GetStride()) * size_t(GetHeight());
}

BOOL CDibImage::IsCompressed() const {
    return m_pInfo != nullptr && m_pInfo->bmiHeader.biCompression != BI_RGB;
}

// ---- accessors ----

int CDibImage::GetWidth() const { return m_pInfo != nullptr ? m_pInfo->bmiHeader.biWidth : 0; }
int CDibImage::GetHeight() const { return m_pInfo != nullptr ? m_pInfo->bmiHeader.biHeight : 0; }
int CDibImage::GetBitCount() const { return m_pInfo != nullptr ? m_pInfo->bmiHeader.biBitCount : 0; }

int CDibImage::GetStride() const {
    if (m_pInfo == nullptr) {
        return 0;
    }
    // A negative width would turn into an enormous unsigned number, hence the lower bound of 0.
    return int(DibStride(uint64_t(std::max<LONG>(GetWidth(), 0)), GetBitCount()));
}

// Answers 1 for every depth up to 8, also for 1 and 4 bits where several pixels share a byte. A
// result of 1 thus means a picture with colour indices.
int CDibImage::GetBytesPerPixel() const {
    if (m_pInfo == nullptr) {
        return 0;
    }
    return GetBitCount() <= 8 ? 1 : GetBitCount() / 8;
}

int CDibImage::GetColorCount() const {
    if (m_pInfo == nullptr) {
        return 0;
    }
    const DWORD used = m_pInfo->bmiHeader.biClrUsed;
    // A count in the header goes before the depth: 8 bits with biClrUsed 16 give 16, with 0 they
    // give 256. It is capped at 256 entries.
    if (used != 0) {
        return int(std::min<DWORD>(used, 256));
    }
    switch (GetBitCount()) {
        case 1:
            return 2;
        case 4:
            return 16;
        case 8:
            return 256;
        default:
            return 0;
    }
}

int CDibImage::GetXPelsPerMeter() const { return m_pInfo != nullptr ? m_pInfo->bmiHeader.biXPelsPerMeter : 0; }
int CDibImage::GetYPelsPerMeter() const { return m_pInfo != nullptr ? m_pInfo->bmiHeader.biYPelsPerMeter : 0; }

void CDibImage::SetResolution(int xPelsPerMeter, int yPelsPerMeter) {
    if (m_pInfo == nullptr) {
        return;
    }
    m_pInfo->bmiHeader.biXPelsPerMeter = xPelsPerMeter;
    m_pInfo->bmiHeader.biYPelsPerMeter = yPelsPerMeter;
}

void CDibImage::ScaleResolution(double fx, double fy) {
    if (m_pInfo == nullptr) {
        return;
    }
    // Dividing keeps the printed size when the pixel count grows by the same factor: 2835 pixels
    // per metre with fx = 2 become 1417, the fraction being cut off. The factors must not be 0.
    m_pInfo->bmiHeader.biXPelsPerMeter = LONG(m_pInfo->bmiHeader.biXPelsPerMeter / fx);
    m_pInfo->bmiHeader.biYPelsPerMeter = LONG(m_pInfo->bmiHeader.biYPelsPerMeter / fy);
}

// ---- packed DIBs ----

BOOL CDibImage::LoadPackedDib(const void* packed, size_t size) {
    Clear();
    const auto* bytes = static_cast<const uint8_t*>(packed);
    if (bytes == nullptr || size < 40) {
        return FALSE;
    }
    BITMAPINFOHEADER h{};
    // Copied out because the caller's bytes need not be aligned for the header structure.
    std::memcpy(&h, bytes, 40);
    if (h.biSize != 40) {
        return FALSE;
    }
    const int bits = h.biBitCount;
    const size_t entries = bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
    // For 8 bits the pixels start at 40 + 4 * 256 = 1064, for 24 bits directly at 40.
    const size_t offset = 40 + 4 * entries;
    if (size < offset) {
        return FALSE;
    }
    std::vector<BYTE> info(kDibHeaderBlock, 0);
    std::memcpy(info.data(), bytes, offset);
    const auto* header = reinterpret_cast<const BITMAPINFO*>(info.data());
    // The bits must be all there: their size is what the header claims.
    if (!PictureFitsLimit(h.biWidth, h.biHeight, bits)) {
        return FALSE;
    }
    // An uncompressed header may leave biSizeImage at 0, so that size is calculated; for
    // compressed bits the header's figure is the only one.
    const uint64_t needed = h.biCompression == BI_RGB ? DibStride(uint64_t(h.biWidth), bits) * uint64_t(h.biHeight)
                                                      : uint64_t(h.biSizeImage);
    // The subtraction cannot wrap, as size was found to be at least offset above. LoadInfoAndBits
    // has no length to check against and copies just this many bytes.
    if (needed == 0 || needed > size - offset) {
        return FALSE;
    }
    return LoadInfoAndBits(header, bytes + offset);
}

// The caller vouches for the lengths: info must hold the full colour table of its depth, and bits
// as many bytes as the size worked out below.
BOOL CDibImage::LoadInfoAndBits(const BITMAPINFO* info, const void* bits) {
    Clear();
    if (info == nullptr || bits == nullptr) {
        return FALSE;
    }
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const int bitCount = h.biBitCount;
    const bool depthOk = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
                         bitCount == 24 || bitCount == 32;
    // Compression 1 is RLE8 and 2 is RLE4; each is accepted only with its own depth.
    const bool compressionOk = h.biCompression == BI_RGB || (h.biCompression == 1 && bitCount == 8) ||
                               (h.biCompression == 2 && bitCount == 4);
    if (h.biSize != 40 || !depthOk || !compressionOk || !PictureFitsLimit(h.biWidth, h.biHeight, bitCount)) {
        return FALSE;
    }
    const size_t entries = bitCount == 1 ? 2 : bitCount == 4 ? 16 : bitCount == 8 ? 256 : 0;
    m_pInfo = NewHeaderBlock();
    if (m_pInfo == nullptr) {
        return FALSE;
    }
    std::memcpy(m_pInfo, info, 40 + 4 * entries);
    BITMAPINFOHEADER& mine = m_pInfo->bmiHeader;
    // For uncompressed pictures the header's own figure is replaced, so it cannot disagree with
    // the stride and height that the row loops use.
    if (mine.biSizeImage == 0 || mine.biCompression == BI_RGB) {
        mine.biSizeImage = DWORD(DibStride(uint64_t(h.biWidth), bitCount) * uint64_t(h.biHeight));
    }
    if (mine.biSizeImage > kMaxPictureBytes ||
        (mine.biCompression != BI_RGB && !RleFitsItsBytes(h.biWidth, h.biHeight, mine.biSizeImage))) {
        Clear();
        return FALSE;
    }
    m_pBits = new (std::nothrow) BYTE[mine.biSizeImage];
    if (m_pBits == nullptr) {
        Clear();
        return FALSE;
    }
    std::memcpy(m_pBits, bits, mine.biSizeImage);
    return TRUE;
}

// ---- colour table, counting, palette ----

RGBQUAD* CDibImage::GetColorTable() const {
    return m_pInfo != nullptr ? m_pInfo->bmiColors : nullptr;
}

// With keepFlags only the colours are taken and the entries keep their own flags; otherwise the
// reserved bytes come from the given table too. The table must have GetColorCount() entries.
void CDibImage::SetColorTable(const RGBQUAD* table, BYTE keepFlags) {
    if (m_pInfo == nullptr || table == nullptr) {
        return;
    }
    RGBQUAD* mine = m_pInfo->bmiColors;
    const int count = GetColorCount();
    if (keepFlags) {
        for (int i = 0; i < count; ++i) {
            mine[i].rgbBlue = table[i].rgbBlue;
            mine[i].rgbGreen = table[i].rgbGreen;
            mine[i].rgbRed = table[i].rgbRed;
            // The used mark is dropped because CountUsed below only adds marks.
            mine[i].rgbReserved = BYTE(mine[i].rgbReserved & ~kColorUsed);
        }
    } else {
        std::memcpy(mine, table, size_t(count) * 4);
    }
    CountUsed();
}

// Counts the distinct colours of 8, 24 and 32-bit pictures; other uncompressed depths return the
// count already held. Compressed or empty pictures give 0 and leave the held count alone.
int CDibImage::CountUsed() {
    if (m_pInfo == nullptr || m_pBits == nullptr || IsCompressed()) {
        return 0;
    }
    const int width = GetWidth();
    const int height = GetHeight();
    const size_t stride = size_t(GetStride());
    const int bitCount = GetBitCount();
    if (bitCount == 8) {
        RGBQUAD* table = m_pInfo->bmiColors;
        for (int y = 0; y < height; ++y) {
            const BYTE* row = m_pBits + size_t(y) * stride;
            for (int x = 0; x < width; ++x) {
                table[row[x]].rgbReserved |= kColorUsed;
            }
        }
        int count = 0;
        for (int i = 0; i < 256; ++i) {
            count += (table[i].rgbReserved & kColorUsed) != 0 ? 1 : 0;
        }
        m_nUsedColors = count;
    } else if (bitCount == 24 || bitCount == 32) {
        const DWORD start = GetTickCount();
        // 16 MB of zeroed flags, too much for the stack. Without that memory the previous count
        // stands.
        std::unique_ptr<BYTE[]> seen(new (std::nothrow) BYTE[kTrueColorCells]());
        if (seen == nullptr) {
            return m_nUsedColors;
        }
        const int step = bitCount / 8;
        int count = 0;
        for (int y = 0; y < height; ++y) {
            const BYTE* p = m_pBits + size_t(y) * stride;
            for (int x = 0; x < width; ++x, p += step) {
                // The three colour bytes form the index: 1, 2, 3 give 65536 + 512 + 3 = 66051. The
                // fourth byte of a 32-bit pixel is left out, so pixels that differ only there
                // count as one colour.
                BYTE& cell = seen[(size_t(p[0]) << 16) | (size_t(p[1]) << 8) | p[2]];
                count += cell == 0 ? 1 : 0;
                cell = 1;
            }
        }
        m_nUsedColors = count;
        const DWORD ms = GetTickCount() - start;
        TraceFormat("%s %d:%02d.%03d min\n\r", "CountUsed", int(ms / 60000), int(ms / 1000 % 60),
                    int(ms % 1000));
    }
    return m_nUsedColors;
}

int CDibImage::BuildPalette() {
    if (m_pInfo == nullptr) {
        return 0;
    }
    // The old palette goes first, so a repeated call does not leak it.
    if (m_pPalette != nullptr) {
        m_pPalette->DeleteObject();
        delete m_pPalette;
        m_pPalette = nullptr;
    }
    const int count = GetColorCount();
    // Without a colour table there is nothing to build, which counts as success; 0 is returned for
    // an empty image or a failed CreatePalette.
    if (count == 0) {
        return 1;
    }
    std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * size_t(count));
    auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
    log->palVersion = 0x300;
    log->palNumEntries = WORD(count);
    for (int i = 0; i < count; ++i) {
        const RGBQUAD& q = m_pInfo->bmiColors[i];
        // RGBQUAD stores blue first and PALETTEENTRY red first, so the members are set one by one
        // instead of copying the block.
        log->palPalEntry[i] = {q.rgbRed, q.rgbGreen, q.rgbBlue, 0};
    }
    m_pPalette = new CPalette;
    return m_pPalette->CreatePalette(log);
}

void CDibImage::UpdateTransparency() {
    m_bTransparent = 0;
    if (m_pInfo == nullptr) {
        return;
    }
    // The depth alone decides here; the alpha bytes are not looked at. Pictures of 16 and 24 bits
    // end up with 0.
    if (GetBitCount() == 32) {
        m_bTransparent = 1;
        return;
    }
    if (GetBytesPerPixel() == 1) {
        const int count = GetColorCount();
        for (int i = 0; i < count; ++i) {
            if ((m_pInfo->bmiColors[i].rgbReserved & kColorInvisible) != 0) {
                m_bTransparent = 1;
                return;
            }
        }
    }
}

void CDibImage::SetAlphaFromColor(COLORREF colour) {
    if (m_pInfo == nullptr || m_pBits == nullptr || GetBytesPerPixel() != 4) {
        return;
    }
    const BYTE r = GetRValue(colour);
    const BYTE g = GetGValue(colour);
    const BYTE b = GetBValue(colour);
    const size_t stride = size_t(GetStride());
    for (int y = 0; y < GetHeight(); ++y) {
        BYTE* p = m_pBits + size_t(y) * stride;
        for (int x = 0; x < GetWidth(); ++x, p += 4) {
            // Only an exact match becomes transparent (0), everything else opaque (255); earlier
            // alpha values are overwritten. Bytes lie in the order blue, green, red, alpha.
            p[3] = (p[0] == b && p[1] == g && p[2] == r) ? 0 : 255;
        }
    }
}

// Swaps rows from the outside in through one spare row: with height 5, rows 0 and 4, then 1 and 3,
// while row 2 stays. It relies on rows lying one stride apart, as they do in uncompressed bits.
void CDibImage::FlipRows() {
    const size_t stride = size_t(GetStride());
    std::vector<BYTE> row(stride);
    for (int top = 0, bottom = GetHeight() - 1; top < bottom; ++top, --bottom) {
        BYTE* a = m_pBits + size_t(top) * stride;
        BYTE* b = m_pBits + size_t(bottom) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

// ---- messages ----

UINT GetPictureErrorId(int status) {
    struct Entry {
        int status;
        UINT id;
    };
    // Neither column is continuous (status 68 has 33253, status 80 has 33257), so an id cannot be
    // had by adding an offset to the status.
    static constexpr Entry kMessages[] = {
        {1, 33216},  {2, 33217},  {3, 33218},  {4, 33219},  {5, 33220},  {6, 33221},  {16, 33222},
        {17, 33223}, {18, 33224}, {19, 33225}, {20, 33226}, {21, 33227}, {22, 33228}, {32, 33229},
        {33, 33230}, {34, 33231}, {35, 33232}, {36, 33233}, {37, 33234}, {38, 33235}, {39, 33236},
        {40, 33237}, {41, 33238}, {42, 33239}, {43, 33240}, {44, 33241}, {45, 33242}, {46, 33243},
        {47, 33244}, {48, 33245}, {49, 33246}, {50, 33247}, {51, 33248}, {64, 33249}, {65, 33250},
        {66, 33251}, {67, 33252}, {68, 33253}, {80, 33257}, {81, 33258}, {82, 33259}, {83, 33260},
        {96, 33261},
    };
    for (const Entry& e : kMessages) {
        if (e.status == status) {
            return e.id;
        }
    }
    // A status that is not in the table, 0 included, has no message.
    return 0;
}
