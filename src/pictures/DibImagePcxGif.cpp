// PCX and GIF readers.
#include "pictures/DibImage.h"

#include "pictures/DibImageBytes.h"
#include "platform/core/File.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <vector>

using pictures::CByteReader;
using pictures::Le16;

namespace {

// Turns a PCX or GIF stream into a bottom-up DIB held in m_pInfo (header and colour table) and
// m_pBits. Both readers load the rest of the file into memory and call NewPicture before they fill
// colours and rows. The PCX path unpacks into one buffer of plane rows and then merges the planes
// into pixels. The GIF path walks the blocks in file order, and ReadGifImage draws a frame with
// the help of DecodeGifLzw and PackGifRow. A rejected header puts the file back at its start
// position, whereas a broken GIF frame ends the walk, keeps what was drawn before and reports
// through m_nStatus.
constexpr size_t kPcxHeader = 128;
constexpr size_t kPcxPaletteBlock = 769;  // the byte 12 and 256 triples
constexpr BYTE kPcxPaletteMarker = 12;
constexpr BYTE kPcxPlainRows = 0xCD;  // rows carry no padding
constexpr BYTE kPcxVersion3 = 3;       // uses the default palette

// Entries are red, green, blue; the loader swaps them, because RGBQUAD starts with blue.
constexpr BYTE kPcxDefaultPalette[16][3] = {
    {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},     {128, 0, 128},
    {128, 128, 0}, {128, 128, 128}, {192, 192, 192}, {0, 0, 255}, {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
};

// Files larger than this are not pictures this reader takes.
constexpr uint64_t kMaxReaderInput = kMaxPictureBytes + (uint64_t(64) << 20);

// GIF codes grow to 12 bits at most, and 12 bits can name 4096 strings.
constexpr int kLzwTableSize = 4096;

}  // namespace

// ---- PCX ----

DWORD CDibImage::ReadPcx(CFile& file) {
    Clear();
    const ULONGLONG start = file.GetPosition();
    // Failures after this point go through here, so a caller can try another reader from the same
    // position.
    auto fail = [&](int status) {
        file.Seek(LONGLONG(start), CFile::begin);
        return Fail(status);
    };
    uint8_t head[kPcxHeader];
    if (file.Read(head, kPcxHeader) < kPcxHeader) {
        return fail(kPcxShortHeader);
    }
    if (head[0] != 10 && head[0] != kPcxPlainRows) {
        return fail(kPcxBadSignature);
    }
    // An inverted box is a damaged picture, whatever else the file holds.
    const int width = int(Le16(head + 8)) - int(Le16(head + 4)) + 1;
    // The box corners are inclusive, hence the + 1: 0 to 479 is 480 rows. The subtraction is done
    // in int so that an inverted box comes out as zero or less instead of wrapping.
    const int height = int(Le16(head + 10)) - int(Le16(head + 6)) + 1;
    if (width <= 0 || height <= 0) {
        return fail(kPcxBadSize);
    }
    // The header has been consumed already, so offsets into data start at the first byte after it.
    std::vector<uint8_t> data;
    if (!pictures::ReadRestOfFile(file, data, kMaxReaderInput)) {
        return fail(kPcxBadSize);
    }
    const int bitsPerPlane = head[3];
    const int planes = head[65];
    const int depth = bitsPerPlane * planes;
    size_t dataLength = data.size();
    if (depth == 8) {
        if (dataLength < kPcxPaletteBlock) {
            return fail(kPcxNoPalette);
        }
        // The palette sits at the very end of the file. Cutting it off here keeps the decoder from
        // taking it for pixels, and leaves dataLength as the index of the marker byte.
        dataLength -= kPcxPaletteBlock;
    } else if (depth != 1 && depth != 4 && depth != 24) {
        return fail(kPcxBadDepth);
    }
    if (!NewPicture(width, height, depth)) {
        return fail(kPcxNoMemory);
    }
    BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    h.biClrUsed = depth == 24 ? 0 : (1u << depth);
    const int dpiX = Le16(head + 12);
    const int dpiY = Le16(head + 14);
    // A resolution is taken over just when both axes agree, are nonzero and do not merely repeat
    // the picture's width or height.
    if (dpiX != 0 && dpiX == dpiY && width != dpiX && height != dpiY) {
        // Dots per inch become dots per metre, and the 127 rounds to nearest: 96 gives 960127 /
        // 254 = 3780.
        h.biXPelsPerMeter = (dpiX * 10000 + 127) / 254;
        h.biYPelsPerMeter = (dpiY * 10000 + 127) / 254;
    }
    RGBQUAD* table = m_pInfo->bmiColors;
    if (depth == 8) {
        h.biClrImportant = 256;
        if (data[dataLength] != kPcxPaletteMarker) {
            return fail(kPcxNoPalette);
        }
        const uint8_t* t = data.data() + dataLength + 1;
        for (int i = 0; i < 256; ++i) {
            table[i] = {t[3 * i + 2], t[3 * i + 1], t[3 * i], 0};
        }
    } else if (depth != 24) {
        const int count = 1 << depth;
        h.biClrImportant = DWORD(count);
        for (int i = 0; i < count; ++i) {
            // The header palette starts at byte 16 with three bytes per colour, so sixteen colours
            // end at byte 63.
            const uint8_t* t = head + 16 + 3 * i;
            table[i] = {t[2], t[1], t[0], 0};
        }
        // Two equal colours would make a 1-bit picture a blank area, so black and white replace
        // them.
        if (depth == 1 && std::memcmp(&table[0], &table[1], 3) == 0) {
            table[0] = {0, 0, 0, 0};
            table[1] = {255, 255, 255, 0};
        }
    }
    // This has to follow the palette loading above, because its entries overwrite the ones just
    // read.
    if (head[1] == kPcxVersion3 && depth != 24) {
        const int count = std::min(GetColorCount(), 16);
        for (int i = 0; i < count; ++i) {
            const BYTE* c = kPcxDefaultPalette[i];
            table[i] = {c[2], c[1], c[0], 0};
        }
    }
    // Plane layout: one plane of 1 or 8 bits, four 1-bit planes, three 8-bit.
    const bool layoutOk = (depth == 1 && planes == 1) || (depth == 4 && planes == 4 && bitsPerPlane == 1) ||
                          (depth == 8 && planes == 1) || (depth == 24 && planes == 3);
    // The depth is a product, so it can be right while the layout is not: one plane of 4 bits also
    // gives 4, but the merge loop below expects four 1-bit planes.
    if (!layoutOk) {
        return fail(kPcxDecodeError);
    }
    // A 1-bit plane row is rounded up to whole bytes: 10 pixels take 2.
    const size_t planeRow = bitsPerPlane == 1 ? (size_t(width) + 7) / 8 : size_t(width);
    const size_t bytesPerLine = Le16(head + 66);
    const size_t lineStep = head[0] == kPcxPlainRows ? planeRow : bytesPerLine;
    // The copy loops read planeRow bytes from a plane row, so a shorter step would make rows
    // overlap and the last one run past the stream.
    if (lineStep < planeRow) {
        return fail(kPcxDecodeError);
    }
    // The decoded stream: height file rows of `planes` plane rows each.
    const uint64_t streamSize = uint64_t(height) * uint64_t(planes) * lineStep;
    // The size is computed in 64 bits and tested before the allocation, since the header alone
    // determines it.
    if (streamSize > kMaxPictureBytes) {
        return fail(kPcxNoMemory);
    }
    std::vector<uint8_t> stream;
    try {
        // The zero fill matters: pixels that a truncated file does not supply decode to 0.
        stream.assign(size_t(streamSize), 0);
    } catch (const std::bad_alloc&) {
        return fail(kPcxNoMemory);
    }
    if (head[2] != 0) {
        size_t in = 0;
        size_t out = 0;
        // The stream is unpacked as a whole, so a run may cross plane and row borders. Input and
        // output are both bounded, and surplus data is ignored.
        while (in < dataLength && out < stream.size()) {
            const uint8_t b = data[in++];
            // The low six bits are a run length and the next byte is the value: C5 07 writes five
            // bytes of 7. C0 has length 0, so it eats its value and writes nothing. A literal of
            // 192 or more must therefore be stored as a run of 1.
            if (b >= 192) {
                if (in >= dataLength) {
                    break;
                }
                const uint8_t v = data[in++];
                const size_t n = std::min<size_t>(b - 192, stream.size() - out);
                std::memset(stream.data() + out, v, n);
                out += n;
            } else {
                stream[out++] = b;
            }
        }
    } else if (dataLength > 0) {
        std::memcpy(stream.data(), data.data(), std::min(dataLength, stream.size()));
    }
    const size_t stride = size_t(GetStride());
    for (int y = 0; y < height; ++y) {
        const uint8_t* fileRow = stream.data() + size_t(y) * size_t(planes) * lineStep;
        // PCX rows run from top to bottom and DIB rows from bottom to top, so file row 0 goes to
        // the last row in memory.
        BYTE* row = m_pBits + size_t(height - 1 - y) * stride;
        if (depth == 1 || depth == 8) {
            std::memcpy(row, fileRow, planeRow);
        } else if (depth == 24) {
            for (int x = 0; x < width; ++x) {
                // The planes follow one another as red, green, blue, lineStep bytes apart, while
                // the DIB wants blue first in each pixel.
                row[3 * x + 2] = fileRow[x];
                row[3 * x + 1] = fileRow[lineStep + size_t(x)];
                row[3 * x] = fileRow[2 * lineStep + size_t(x)];
            }
        } else {
            for (int x = 0; x < width; ++x) {
                int index = 0;
                for (int k = 0; k < 4; ++k) {
                    const uint8_t bit = (fileRow[size_t(k) * lineStep + size_t(x / 8)] >> (7 - x % 8)) & 1;
                    // Plane k supplies bit k of the index: a pixel set in planes 0 and 2 gets
                    // index 5.
                    index |= bit << k;
                }
                // Even pixels take the high nibble. The OR can just add bits, so it relies on the
                // row being zero beforehand.
                row[x / 2] |= BYTE(x % 2 == 0 ? index << 4 : index);
            }
        }
    }
    m_nStatus = kPictureOk;
    BuildPalette();
    // The count covers everything read, including the palette block and any surplus behind the
    // pixels.
    return DWORD(kPcxHeader + data.size());
}

// ---- GIF ----

DWORD CDibImage::ReadGif(CFile& file) {
    Clear();
    // Set before parsing, because a failing frame later stores its own status and the loop then
    // simply stops.
    m_nStatus = kPictureOk;
    const ULONGLONG start = file.GetPosition();
    std::vector<uint8_t> data;
    if (!pictures::ReadRestOfFile(file, data, kMaxReaderInput)) {
        file.Seek(LONGLONG(start), CFile::begin);
        return Fail(kGifBadSignature);
    }
    CByteReader in(data.data(), data.size());
    auto fail = [&](int status) {
        file.Seek(LONGLONG(start), CFile::begin);
        return Fail(status);
    };
    // 13 bytes are the signature and the screen descriptor. Having them for certain is why the
    // reads below go unchecked.
    if (in.Remaining() < 13 || std::memcmp(in.Here(), "GIF", 3) != 0 ||
        (std::memcmp(in.Here() + 3, "87a", 3) != 0 && std::memcmp(in.Here() + 3, "89a", 3) != 0)) {
        return fail(kGifBadSignature);
    }
    in.Skip(6);
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t packed = 0;
    uint8_t background = 0;
    uint8_t aspect = 0;
    in.Word(width);
    in.Word(height);
    in.Byte(packed);
    in.Byte(background);
    in.Byte(aspect);
    const int sizeField = packed & 7;
    // A DIB has no 2-, 3- or 5-bit format, so the table size is rounded up to 1, 4 or 8 bits. A
    // field of 2 means 8 colours and gets 4 bits; a field of 4 means 32 colours and gets 8.
    const int depth = sizeField == 0 ? 1 : sizeField >= 4 ? 8 : 4;
    if (!NewPicture(width, height, depth)) {
        return fail(kGifNoMemory);
    }
    m_pInfo->bmiHeader.biClrUsed = 1u << depth;
    if ((packed & 0x80) != 0) {
        const int count = 1 << (sizeField + 1);
        // ReadGifImage takes a nonzero value here as the sign that a colour table exists, so it is
        // set even if the table turns out to be cut short.
        m_pInfo->bmiHeader.biClrImportant = DWORD(count);
        for (int i = 0; i < count; ++i) {
            uint8_t rgb[3] = {};
            if (!in.Byte(rgb[0]) || !in.Byte(rgb[1]) || !in.Byte(rgb[2])) {
                break;
            }
            m_pInfo->bmiColors[i] = {rgb[2], rgb[1], rgb[0], 0};
        }
    }
    // Stray zero bytes between blocks are skipped. The end of the data or an unknown introducer,
    // which includes the trailer 3B, ends the walk. Several images are drawn onto the same canvas,
    // later ones over earlier ones.
    for (;;) {
        uint8_t introducer = 0;
        if (!in.Byte(introducer)) {
            break;
        }
        if (introducer == 0) {
            continue;
        }
        if (introducer == 0x21) {
            if (!SkipGifExtension(in)) {
                break;
            }
            continue;
        }
        if (introducer == 0x2C) {
            if (!ReadGifImage(in)) {
                break;
            }
            continue;
        }
        break;
    }
    BuildPalette();
    const DWORD consumed = DWORD(in.Position());
    // The whole remainder was read into memory, so the file is moved back to just behind the last
    // byte that was parsed.
    file.Seek(LONGLONG(start + consumed), CFile::begin);
    return consumed;
}

// Passes over an extension of any label, so delays and transparency have no effect here. After the
// label come sub-blocks with a length byte each, up to one of length 0: F9 04, four bytes, 00.
// False means that the data ended first.
bool CDibImage::SkipGifExtension(CByteReader& in) {
    uint8_t label = 0;
    if (!in.Byte(label)) {
        return false;
    }
    for (;;) {
        uint8_t length = 0;
        if (!in.Byte(length)) {
            return false;
        }
        if (length == 0) {
            return true;
        }
        if (!in.Skip(length)) {
            return false;
        }
    }
}

// Draws one frame, with the reader standing just behind the introducer. False has set m_nStatus
// and ends the walk in ReadGif; true lets it go on, even if the frame lies off the canvas and
// nothing was drawn.
bool CDibImage::ReadGifImage(CByteReader& in) {
    uint16_t left = 0;
    uint16_t top = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t packed = 0;
    if (!in.Word(left) || !in.Word(top) || !in.Word(width) || !in.Word(height) || !in.Byte(packed)) {
        m_nStatus = kGifReadError;
        return false;
    }
    const int depth = GetBitCount();
    if ((packed & 0x80) != 0) {
        const int count = 1 << ((packed & 7) + 1);
        // The canvas depth is fixed by now, so a local table must fit it: 32 colours cannot go
        // into a 4-bit picture.
        if (count > (1 << depth)) {
            m_nStatus = kGifBadLocalTable;
            return false;
        }
        m_pInfo->bmiHeader.biClrImportant = DWORD(count);
        for (int i = 0; i < count; ++i) {
            uint8_t rgb[3] = {};
            if (!in.Byte(rgb[0]) || !in.Byte(rgb[1]) || !in.Byte(rgb[2])) {
                m_nStatus = kGifReadError;
                return false;
            }
            // The picture has a single colour table, so a local table replaces the global entries
            // in place.
            m_pInfo->bmiColors[i] = {rgb[2], rgb[1], rgb[0], 0};
        }
    } else if (m_pInfo->bmiHeader.biClrImportant == 0) {
        m_nStatus = kGifNoColorTable;
        return false;
    }
    const size_t pixels = size_t(width) * size_t(height);
    // A frame beyond the picture limit is beyond every canvas too.
    if (pixels != 0 && !PictureFitsLimit(width, height, 8)) {
        m_nStatus = kGifReadError;
        return false;
    }
    std::vector<uint8_t> values;
    // Decoding comes before the placement test, so that the reader ends up behind the image data
    // even for an invisible frame.
    if (!DecodeGifLzw(in, values, pixels)) {
        m_nStatus = kGifReadError;
        return false;
    }
    const int canvasWidth = GetWidth();
    const int canvasHeight = GetHeight();
    // Rounds the left edge down to a byte border, because PackGifRow starts on a whole byte. At 4
    // bits a left of 5 gives 20 / 8 * 8 / 4 = 4; at 8 bits it stays as it is.
    const int placedLeft = depth * left / 8 * 8 / depth;
    if (placedLeft >= canvasWidth || top >= canvasHeight || width == 0) {
        return true;
    }
    const int visibleWidth = std::min<int>(width, canvasWidth - placedLeft);
    const int visibleHeight = std::min<int>(height, canvasHeight - top);
    const bool interlaced = (packed & 0x40) != 0;
    // Source row of each image row: interlaced images come in four passes.
    std::vector<int> sourceRow(height);
    if (interlaced) {
        int next = 0;
        static constexpr int kStart[4] = {0, 4, 2, 1};
        static constexpr int kStep[4] = {8, 8, 4, 2};
        // The passes visit the image rows in the order they are stored. With 10 rows that is 0, 8,
        // then 4, then 2, 6, then 1, 3, 5, 7, 9, so image row 4 is read from stored row 2.
        for (int pass = 0; pass < 4; ++pass) {
            for (int r = kStart[pass]; r < height; r += kStep[pass]) {
                sourceRow[size_t(r)] = next++;
            }
        }
    } else {
        for (int r = 0; r < height; ++r) {
            sourceRow[size_t(r)] = r;
        }
    }
    const size_t stride = size_t(GetStride());
    const size_t byteOffset = size_t(placedLeft) * size_t(depth) / 8;
    // The codes may end before the frame does: the values they left out are 0.
    std::vector<uint8_t> teilZeile;
    for (int r = 0; r < visibleHeight; ++r) {
        BYTE* row = m_pBits + size_t(canvasHeight - 1 - (top + r)) * stride + byteOffset;
        // Index of the row's first value; it steps by the full frame width, although fewer columns
        // may be visible.
        const size_t anfang = size_t(sourceRow[size_t(r)]) * width;
        if (anfang + size_t(visibleWidth) <= values.size()) {
            PackGifRow(row, values.data() + anfang, visibleWidth, depth);
            continue;
        }
        // Cleared for each row, so that nothing from the previous row remains behind the copied
        // part.
        teilZeile.assign(size_t(visibleWidth), 0);
        // The test above failed, so fewer than visibleWidth values are left and the copy fits.
        if (anfang < values.size()) {
            std::copy(values.begin() + std::ptrdiff_t(anfang), values.end(), teilZeile.begin());
        }
        PackGifRow(row, teilZeile.data(), visibleWidth, depth);
    }
    return true;
}

// Packs one value per byte into pixels of 8, 4 or 1 bits, leftmost pixel in the highest bits.
// Values are masked to the depth, so 17 becomes 1 at 4 bits. Whole bytes are written: three 4-bit
// pixels fill two bytes and zero the last low nibble.
void CDibImage::PackGifRow(BYTE* row, const uint8_t* values, int count, int depth) {
    if (depth == 8) {
        std::memcpy(row, values, size_t(count));
        return;
    }
    if (depth == 4) {
        for (int x = 0; x + 1 < count; x += 2) {
            row[x / 2] = BYTE(((values[x] & 15) << 4) | (values[x + 1] & 15));
        }
        if (count % 2 != 0) {
            row[count / 2] = BYTE((values[count - 1] & 15) << 4);
        }
        return;
    }
    for (int x = 0; x < count; x += 8) {
        BYTE b = 0;
        for (int k = 0; k < 8 && x + k < count; ++k) {
            b |= BYTE((values[x + k] & 1) << (7 - k));
        }
        row[x / 8] = b;
    }
}

// Reads the code size and the sub-blocks, then expands the codes into at most `pixels` values.
// True means that the end code was met or enough values came out; with false, out may hold a
// partial result.
bool CDibImage::DecodeGifLzw(CByteReader& in, std::vector<uint8_t>& out, size_t pixels) {
    uint8_t minimum = 0;
    if (!in.Byte(minimum) || minimum < 1 || minimum > 11) {
        return false;
    }
    // The data sub-blocks, all of them, so the file reads on after the image
    // whatever the codes say.
    std::vector<uint8_t> codes;
    for (;;) {
        uint8_t length = 0;
        if (!in.Byte(length)) {
            return false;
        }
        if (length == 0) {
            break;
        }
        if (in.Remaining() < length) {
            return false;
        }
        // The blocks are joined first, because a code may start in one and finish in the next.
        codes.insert(codes.end(), in.Here(), in.Here() + length);
        in.Skip(length);
    }
    // The values grow with what the codes spell, never with the declared
    // frame alone: a few bytes may declare 65535 x 65535 pixels.
    out.clear();
    // Per call: the string table and the stack a string is spelt on.
    std::vector<uint16_t> prefix(kLzwTableSize);
    std::vector<uint8_t> suffix(kLzwTableSize);
    std::vector<uint8_t> firstValue(kLzwTableSize);
    std::vector<uint8_t> stack(kLzwTableSize + 1);
    // Codes below clear stand for themselves. With a minimum of 2, clear is 4, end is 5, the first
    // free entry is 6 and codes start 3 bits wide.
    const int clear = 1 << minimum;
    const int end = clear + 1;
    int next = clear + 2;
    int width = minimum + 1;
    int previous = -1;
    size_t written = 0;
    size_t bitPos = 0;
    const size_t totalBits = codes.size() * 8;
    for (int i = 0; i < clear; ++i) {
        suffix[size_t(i)] = uint8_t(i);
        firstValue[size_t(i)] = uint8_t(i);
    }
    // Surplus values are counted but not stored, so out cannot outgrow the frame.
    auto emit = [&](uint8_t v) {
        if (written < pixels) {
            out.push_back(v);
        }
        ++written;
    };
    bool ended = false;
    while (bitPos + size_t(width) <= totalBits) {
        int code = 0;
        for (int k = 0; k < width; ++k, ++bitPos) {
            // Codes are packed from the lowest bit up: at width 3 the byte 44 holds 4 in its low
            // bits, followed by 0.
            code |= ((codes[bitPos / 8] >> (bitPos % 8)) & 1) << k;
        }
        if (code == clear) {
            next = clear + 2;
            width = minimum + 1;
            previous = -1;
            continue;
        }
        if (code == end) {
            ended = true;
            break;
        }
        // The first code after a clear has no predecessor, so it must be a plain value and adds no
        // table entry.
        if (previous < 0) {
            if (code > clear) {
                break;
            }
            emit(uint8_t(code));
            previous = code;
            continue;
        }
        if (code > next || (code > end && code >= next && next >= kLzwTableSize)) {
            break;
        }
        // Spell the string backwards on the stack.
        int depth = 0;
        int walk = code;
        // The code names the entry about to be made: the previous string plus its own first value.
        // That value comes last in the string, so it is pushed first. With a minimum of 2, the
        // codes 4, 1, 6 give 1, then 1 1.
        if (code == next) {
            stack[size_t(depth++)] = firstValue[size_t(previous)];
            walk = previous;
        }
        // A prefix refers to an older entry, so the walk moves down until it reaches a plain
        // value.
        while (walk >= clear) {
            stack[size_t(depth++)] = suffix[size_t(walk)];
            walk = prefix[size_t(walk)];
        }
        stack[size_t(depth++)] = uint8_t(walk);
        const uint8_t first = uint8_t(walk);
        while (depth > 0) {
            emit(stack[size_t(--depth)]);
        }
        // The new entry is the previous string plus the first value of the current one. Once the
        // table is full it stays as it is until a clear code.
        if (next < kLzwTableSize) {
            prefix[size_t(next)] = uint16_t(previous);
            suffix[size_t(next)] = first;
            firstValue[size_t(next)] = firstValue[size_t(previous)];
            ++next;
            // The width grows as soon as the next entry needs another bit: when next reaches 8,
            // codes become 4 bits wide.
            if (next == (1 << width) && width < 12) {
                ++width;
            }
        }
        previous = code;
    }
    return ended || written >= pixels;
}
