// TIFF reader: our checks, status codes, colour tables and resolution rules
// over libtiff, which reads the first directory and decodes the strips.
#include "pictures/DibImage.h"

#include "pictures/DibImageBytes.h"
#include "platform/core/File.h"
#include "platform/core/Trace.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

namespace {

constexpr uint64_t kMaxReaderInput = kMaxPictureBytes + (uint64_t(64) << 20);
constexpr double kInchesPerMetre = 39.37007874015747;

// The TIFF bytes libtiff reads through its client procedures.
struct TiffMemory {
    // Not owned: this points into the vector that ReadTiff keeps alive until the libtiff handle is
    // closed.
    const uint8_t* data;
    toff_t size;
    toff_t position;
};

tmsize_t TiffRead(thandle_t handle, void* buffer, tmsize_t count) {
    auto* m = static_cast<TiffMemory*>(handle);
    // Offsets are unsigned and TiffSeek may leave the position past the end, so this test has to
    // come before the subtraction below, which would otherwise wrap to a huge count.
    if (count <= 0 || m->position >= m->size) {
        return 0;
    }
    // A request is cut to what is left: with 100 bytes and position 90, asking for 20 copies 10,
    // and the next call returns 0. libtiff takes the short count as a read error.
    const toff_t n = std::min<toff_t>(toff_t(count), m->size - m->position);
    std::memcpy(buffer, m->data + m->position, size_t(n));
    m->position += n;
    return tmsize_t(n);
}

tmsize_t TiffWrite(thandle_t, void*, tmsize_t) { return 0; }

// Any origin other than SEEK_CUR and SEEK_END counts from the start. A negative offset arrives as
// a large unsigned value and wraps back: size 100 with offset -8 gives 92.
toff_t TiffSeek(thandle_t handle, toff_t offset, int whence) {
    auto* m = static_cast<TiffMemory*>(handle);
    toff_t base = 0;
    if (whence == SEEK_CUR) {
        base = m->position;
    } else if (whence == SEEK_END) {
        base = m->size;
    }
    m->position = base + offset;
    return m->position;
}

int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t handle) { return static_cast<TiffMemory*>(handle)->size; }
// Returning 0 tells libtiff that no mapping is available, so it fetches everything through
// TiffRead and TiffSeek.
int TiffMap(thandle_t, void**, toff_t*) { return 0; }
void TiffUnmap(thandle_t, void*, toff_t) {}

void TiffMessage(const char* module, const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    TraceFormat("TIFF %s: %s\n", module != nullptr ? module : "", text);
}

// libtiff's messages go to the debug output, never to stderr.
void RouteTiffMessages() {
    // libtiff's handlers are global to the process, so they are installed once, even when several
    // threads read pictures.
    static std::once_flag once;
    std::call_once(once, [] {
        TIFFSetErrorHandler(TiffMessage);
        TIFFSetWarningHandler(TiffMessage);
    });
}

// The tag must be one that libtiff hands out as a single 16-bit value, because TIFFGetField writes
// through an untyped variable argument. An absent tag, or one the active codec does not define,
// yields the fallback.
uint16_t TiffShort(TIFF* tif, ttag_t tag, uint16_t fallback) {
    uint16_t v = fallback;
    return TIFFGetField(tif, tag, &v) == 1 ? v : fallback;
}

// Pixels per metre from a TIFF resolution and unit.
LONG TiffResolution(float value, uint16_t unit) {
    const double v = value;
    // A file may claim any resolution; a header field holds at most this.
    const double groesste = double(std::numeric_limits<LONG>::max());
    // Units other than the centimetre, RESUNIT_NONE included, are taken as inches: 300 per inch
    // becomes 11811 per metre. Values below 10 per centimetre or 25 per inch, and NaN, fail the
    // comparison and give 0, which in a DIB header means that no resolution is stated.
    if (unit == RESUNIT_CENTIMETER) {
        return v >= 10 ? LONG(std::min(v * 100, groesste)) : 0;
    }
    return v >= 25 ? LONG(std::min(v * kInchesPerMetre, groesste)) : 0;
}

}  // namespace

// Returns the number of bytes taken, or 0 on failure. In that case the picture is emptied, even if
// ReadTiffImage had already allocated and partly filled it, and the file goes back to where it
// stood on entry.
DWORD CDibImage::ReadTiff(CFile& file) {
    Clear();
    const ULONGLONG start = file.GetPosition();
    std::vector<uint8_t> data;
    DWORD consumed = 0;
    // Eight bytes are the length of the TIFF header, which ReadTiffImage indexes without a length
    // check of its own.
    if (!pictures::ReadRestOfFile(file, data, kMaxReaderInput) || data.size() < 8) {
        m_nStatus = kTiffUnreadable;
    } else {
        consumed = ReadTiffImage(data);
    }
    if (consumed == 0) {
        Clear();
        file.Seek(LONGLONG(start), CFile::begin);
    }
    return consumed;
}

DWORD CDibImage::ReadTiffImage(const std::vector<uint8_t>& data) {
    const uint8_t* b = data.data();
    if (b[0] == 'I' && b[1] == 'I') {
        m_bLittleEndian = 1;
    } else if (b[0] == 'M' && b[1] == 'M') {
        m_bLittleEndian = 0;
    } else {
        m_nStatus = kTiffBadByteOrder;
        return 0;
    }
    // The two header fields are decoded by hand in the file's byte order; libtiff swaps everything
    // after them. The number 42 is stored as 2A 00 in an "II" file and 00 2A in an "MM" file.
    // BigTIFF carries 43 and is turned away here.
    const uint16_t magic = m_bLittleEndian ? pictures::Le16(b + 2) : uint16_t((b[2] << 8) | b[3]);
    if (magic != 42) {
        m_nStatus = kTiffBadMagic;
        return 0;
    }
    const uint32_t firstDirectory =
        m_bLittleEndian ? pictures::Le32(b + 4)
                        : (uint32_t(b[4]) << 24) | (uint32_t(b[5]) << 16) | (uint32_t(b[6]) << 8) | b[7];
    if (firstDirectory == 0) {
        m_nStatus = kTiffNoDirectory;
        return 0;
    }
    RouteTiffMessages();
    TiffMemory memory{b, toff_t(data.size()), 0};
    // The mode "r" reads and "m" switches memory mapping off. The handle keeps the address of the
    // local structure, which therefore has to outlive it.
    TIFF* tif = TIFFClientOpen("picture", "rm", &memory, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize,
                               TiffMap, TiffUnmap);
    if (tif == nullptr) {
        // No readable directory, or one without strip offsets or counts.
        m_nStatus = kTiffNoData;
        return 0;
    }
    // Declared after the memory structure and so destroyed before it: TIFFClose still finds its
    // client data on every return path below.
    struct Closer {
        TIFF* tif;
        ~Closer() { TIFFClose(tif); }
    } closer{tif};

    const uint16_t compression = TiffShort(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    const uint16_t fillOrder = TiffShort(tif, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
    const uint16_t planar = TiffShort(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    const uint16_t bitsPerSample = TiffShort(tif, TIFFTAG_BITSPERSAMPLE, 1);
    const uint16_t samples = TiffShort(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    const uint16_t predictor = TiffShort(tif, TIFFTAG_PREDICTOR, PREDICTOR_NONE);
    // A missing photometric tag becomes 0, the value of PHOTOMETRIC_MINISWHITE, so such a file is
    // read as grey with 0 as white.
    const uint16_t photometric = TiffShort(tif, TIFFTAG_PHOTOMETRIC, 0);
    uint16_t extraCount = 0;
    uint16_t* extraTypes = nullptr;
    TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes);

    // Each failing check overwrites an earlier one; tiles end the reading first.
    int status = kPictureOk;
    // With the overwriting, a Group 4 file that also has reversed bit order reports
    // kTiffFillOrder, not kTiffGroup4.
    if (compression == COMPRESSION_CCITTFAX3) {
        status = kTiffGroup3;
    } else if (compression == COMPRESSION_CCITTFAX4) {
        status = kTiffGroup4;
    } else if (compression == COMPRESSION_OJPEG) {
        status = kTiffJpeg;
    }
    if (fillOrder != FILLORDER_MSB2LSB) {
        status = kTiffFillOrder;
    }
    if (planar != PLANARCONFIG_CONTIG) {
        status = kTiffPlanar;
    }
    if (extraCount != 0) {
        status = kTiffExtraSamples;
    }
    // A predictor is accepted for 8-bit samples only; libtiff undoes it while decoding the strip.
    if (predictor != PREDICTOR_NONE && bitsPerSample != 8) {
        status = kTiffPredictor;
    }
    if (TIFFIsTiled(tif) || TIFFNumberOfStrips(tif) == 0) {
        m_nStatus = kTiffTiled;
        return 0;
    }
    if (status != kPictureOk) {
        m_nStatus = status;
        return 0;
    }

    // Depth 0 stands for an unsupported combination and ends as kTiffBadDepth after the switch.
    // RGB with 16 bits per sample, a 1-bit palette picture and an unknown photometric value all
    // arrive there.
    int depth = 0;
    bool grey = false;
    switch (photometric) {
        case PHOTOMETRIC_MINISWHITE:
        case PHOTOMETRIC_MINISBLACK:
            grey = true;
            if (samples == 1 && (bitsPerSample == 1 || bitsPerSample == 4 || bitsPerSample == 8)) {
                depth = bitsPerSample;
            }
            break;
        case PHOTOMETRIC_RGB:
            depth = samples == 3 && bitsPerSample == 8 ? 24 : 0;
            break;
        case PHOTOMETRIC_PALETTE:
            depth = samples == 1 && (bitsPerSample == 4 || bitsPerSample == 8) ? bitsPerSample : 0;
            break;
        case PHOTOMETRIC_MASK:
            m_nStatus = kTiffTransparency;
            return 0;
        case PHOTOMETRIC_SEPARATED:
            m_nStatus = kTiffCmyk;
            return 0;
        case PHOTOMETRIC_YCBCR:
            m_nStatus = kTiffYCbCr;
            return 0;
        case PHOTOMETRIC_CIELAB:
            m_nStatus = kTiffLab;
            return 0;
        default:
            break;
    }
    if (depth == 0) {
        m_nStatus = kTiffBadDepth;
        return 0;
    }
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    // The range tests come first, so the casts to int cannot turn negative. An oversized dimension
    // and a refusal by NewPicture share one status.
    if (width > uint32_t(INT32_MAX) || height > uint32_t(INT32_MAX) || !NewPicture(int(width), int(height), depth)) {
        m_nStatus = kTiffNoMemory;
        return 0;
    }
    BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    h.biClrUsed = depth == 24 ? 0 : (1u << depth);
    float xRes = 0;
    float yRes = 0;
    const uint16_t unit = TiffShort(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    if (TIFFGetField(tif, TIFFTAG_XRESOLUTION, &xRes) == 1) {
        h.biXPelsPerMeter = TiffResolution(xRes, unit);
    }
    if (TIFFGetField(tif, TIFFTAG_YRESOLUTION, &yRes) == 1) {
        h.biYPelsPerMeter = TiffResolution(yRes, unit);
    }
    RGBQUAD* table = m_pInfo->bmiColors;
    const int entries = depth == 24 ? 0 : 1 << depth;
    if (grey) {
        // The step spreads the indices over 0 to 255: at 4 bits, 15 * 17 = 255. For
        // PHOTOMETRIC_MINISWHITE only the table is reversed and the pixel indices stay as stored,
        // so 4-bit index 3 becomes (15 - 3) * 17 = 204.
        const int step = depth == 8 ? 1 : depth == 4 ? 17 : 255;
        for (int i = 0; i < entries; ++i) {
            const int v = (photometric == PHOTOMETRIC_MINISBLACK ? i : entries - 1 - i) * step;
            table[i] = {BYTE(v), BYTE(v), BYTE(v), 0};
        }
    } else if (depth != 24) {
        uint16_t* red = nullptr;
        uint16_t* green = nullptr;
        uint16_t* blue = nullptr;
        // The three arrays belong to libtiff and hold one entry per possible sample value, which
        // matches the loop because depth equals bitsPerSample here. The high byte of each 16-bit
        // value is kept: 0x8000 becomes 0x80.
        if (TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue) == 1) {
            for (int i = 0; i < entries; ++i) {
                table[i] = {BYTE(blue[i] >> 8), BYTE(green[i] >> 8), BYTE(red[i] >> 8), 0};
            }
        }
    }
    // Compressions that passed the earlier checks but are not listed here, such as Deflate, are
    // reported as decoding errors.
    if (compression != COMPRESSION_NONE && compression != COMPRESSION_LZW && compression != COMPRESSION_PACKBITS) {
        m_nStatus = kTiffDecodeError;
        return 0;
    }
    // The strips, in rows of the source layout without padding.
    uint32_t rowsPerStrip = height;
    TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    // A single-strip file may state a huge number of rows, such as 4294967295; limiting it to the
    // height keeps the buffer to the size of the picture.
    rowsPerStrip = std::max<uint32_t>(1, std::min(rowsPerStrip, height));
    // TIFF rows end on whole bytes, without the four-byte padding of DIB rows: 13 pixels take 2
    // bytes at 1 bit, 7 at 4 bits and 39 at 24 bits.
    const size_t sourceRow = depth == 1 ? (size_t(width) + 7) / 8
                             : depth == 4 ? (size_t(width) + 1) / 2
                             : depth == 8 ? size_t(width)
                                          : 3 * size_t(width);
    std::vector<uint8_t> strip;
    try {
        strip.assign(sourceRow * rowsPerStrip, 0);
    } catch (const std::bad_alloc&) {
        m_nStatus = kTiffNoMemory;
        return 0;
    }
    const size_t stride = size_t(GetStride());
    const uint32_t strips = TIFFNumberOfStrips(tif);
    // The product is formed in 64 bits so that it cannot wrap. Surplus strips beyond the height
    // are ignored, which keeps the subtraction for the row count positive. With height 100 and 32
    // rows per strip, strip 3 starts at row 96 and has 4 rows.
    for (uint32_t k = 0; k < strips && uint64_t(k) * rowsPerStrip < height; ++k) {
        const uint32_t first = k * rowsPerStrip;
        const uint32_t rows = std::min(rowsPerStrip, height - first);
        if (TIFFReadEncodedStrip(tif, k, strip.data(), tmsize_t(sourceRow * rows)) < 0) {
            m_nStatus = kTiffDecodeError;
            return 0;
        }
        for (uint32_t j = 0; j < rows; ++j) {
            const uint8_t* in = strip.data() + size_t(j) * sourceRow;
            // The DIB is stored bottom-up, so source row 0 goes to the last row in memory.
            BYTE* row = m_pBits + size_t(height - 1 - (first + j)) * stride;
            if (depth == 24) {
                for (uint32_t x = 0; x < width; ++x, in += 3) {
                    row[3 * x] = in[2];
                    row[3 * x + 1] = in[1];
                    row[3 * x + 2] = in[0];
                }
            } else {
                // Packed indices keep their bit order, since the fill order check let only
                // high-bit-first data through.
                std::memcpy(row, in, sourceRow);
            }
        }
    }
    m_nStatus = kPictureOk;
    CountUsed();
    BuildPalette();
    // Never 0 here, since ReadTiff demands at least 8 bytes; that is how it tells success from
    // failure.
    return DWORD(data.size());
}
