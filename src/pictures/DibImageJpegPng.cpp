// JPEG and PNG reading through libjpeg and libpng, PNG writing.
#include "pictures/DibImage.h"

#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/Trace.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/controls/ControlStyles.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace {

// ---- JPEG source and errors ----

constexpr size_t kJpegPiece = 4096;
// The two bytes of a JPEG end-of-image marker, handed to the decoder once the file has nothing
// more to give.
constexpr JOCTET kJpegEndMarker[2] = {0xFF, JPEG_EOI};

// libjpeg only knows the address of `pub`. The callbacks cast that address back to the whole
// struct, so `pub` has to stay the first member.
struct JpegSource {
    jpeg_source_mgr pub;
    CFile* file;
    JOCTET buffer[kJpegPiece];
    // Bytes taken from the file so far; the supplied end marker is not one.
    ULONGLONG fileBytes;
    // True while the buffer holds the made-up marker instead of file bytes. ReadJpeg then leaves
    // the buffer's rest out of its count.
    bool endSupplied;
};

// Carries the jump target along with libjpeg's error manager. As with the source, `pub` must come
// first for the cast in JpegErrorExit to work.
struct JpegError {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// libjpeg requires that this handler never returns. It traces the message and jumps back into
// ReadJpeg, so the setjmp there must have run before any libjpeg call that can fail.
void JpegErrorExit(j_common_ptr cinfo) {
    auto* error = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->output_message)(cinfo);
    std::longjmp(error->jump, 1);
}

void JpegOutputMessage(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    TraceFormat("JPEG: %s\n", text);
}

// Nothing to do, because ReadJpeg fills in the source itself. The function must still exist, since
// libjpeg calls it through the pointer.
void JpegInitSource(j_decompress_ptr) {}

// Refills the buffer from its start. A read that throws counts as end of file, which also keeps
// the exception from passing through libjpeg's C frames. The result is always TRUE, as FALSE would
// tell libjpeg to suspend decoding.
boolean JpegFillInput(j_decompress_ptr cinfo) {
    auto* src = reinterpret_cast<JpegSource*>(cinfo->src);
    UINT got = 0;
    try {
        got = src->file->Read(src->buffer, UINT(kJpegPiece));
    } catch (const CException&) {
        got = 0;
    }
    if (got == 0) {
        // The file ends without its end marker: supply one.
        std::memcpy(src->buffer, kJpegEndMarker, 2);
        got = 2;
        src->endSupplied = true;
    } else {
        src->fileBytes += got;
        src->endSupplied = false;
    }
    src->pub.next_input_byte = src->buffer;
    src->pub.bytes_in_buffer = got;
    return TRUE;
}

// Skips across as many buffers as needed. With 100 bytes left and a skip of 5000, 4900 remain
// after the first buffer, 804 after a full piece of 4096, and the last step moves 804 into the
// next one. Past the end of the file each refill still yields the two marker bytes, so the loop
// ends.
void JpegSkipInput(j_decompress_ptr cinfo, long count) {
    auto* src = reinterpret_cast<JpegSource*>(cinfo->src);
    while (count > long(src->pub.bytes_in_buffer)) {
        count -= long(src->pub.bytes_in_buffer);
        JpegFillInput(cinfo);
    }
    if (count > 0) {
        src->pub.next_input_byte += count;
        src->pub.bytes_in_buffer -= size_t(count);
    }
}

void JpegTermSource(j_decompress_ptr) {}

// Converts a JFIF density to pixels per metre. Unit 2 is dots per centimetre; any other unit is
// computed as dots per inch, rounded to nearest: 72 gives (720000 + 127) / 254 = 2835.
LONG JfifResolution(UINT8 unit, UINT16 density) {
    if (unit == 2) {
        return LONG(density) * 100;
    }
    return LONG((long(density) * 10000 + 127) / 254);
}

// ---- PNG input and output over a CFile ----

struct PngIo {
    CFile* file;
    ULONGLONG bytes;
    CWnd* owner;
};

// libpng requires that its error handler does not return. The jump lands at the setjmp of ReadPng
// or WritePng, whichever is running.
void PngError(png_structp png, png_const_charp message) {
    TraceFormat("PNG: %s\n", message);
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp message) { TraceFormat("PNG: %s\n", message); }

// libpng expects exactly `length` bytes or an error, so a short read and a throwing read both end
// in png_error. The count in `bytes` becomes ReadPng's return value.
void PngRead(png_structp png, png_bytep data, size_t length) {
    auto* io = static_cast<PngIo*>(png_get_io_ptr(png));
    UINT got = 0;
    try {
        got = io->file->Read(data, UINT(length));
    } catch (const CException&) {
        got = 0;
    }
    io->bytes += got;
    if (got < length) {
        png_error(png, "file too short");
    }
}

// The exception is turned into a libpng error here, because it must not travel through libpng's C
// frames. Only bytes written without an exception are counted.
void PngWrite(png_structp png, png_bytep data, size_t length) {
    auto* io = static_cast<PngIo*>(png_get_io_ptr(png));
    try {
        io->file->Write(data, UINT(length));
    } catch (const CException&) {
        png_error(png, "write failed");
    }
    io->bytes += length;
}

void PngFlush(png_structp) {}

// Moves the owner window's progress bar; WritePng has set its range to the picture height
// beforehand. Without an owner nothing is sent.
void PngRowWritten(png_structp png, png_uint_32 row, int) {
    auto* io = static_cast<PngIo*>(png_get_io_ptr(png));
    if (io->owner != nullptr) {
        io->owner->SendMessage(PBM_SETPOS, WPARAM(row), 0);
    }
}

}  // namespace

// ---- JPEG ----

DWORD CDibImage::ReadJpeg(CFile& file) {
    Clear();
    // Per call, not static: the decoder state, its buffer and its file.
    auto source = std::make_unique<JpegSource>();
    // These objects live on the heap and their pointers are set before setjmp, so the pointers
    // keep their values after a jump. make_unique also zeroes the decoder struct, which lets
    // jpeg_destroy_decompress run even if creation failed early.
    auto error = std::make_unique<JpegError>();
    auto cinfo = std::make_unique<jpeg_decompress_struct>();
    cinfo->err = jpeg_std_error(&error->pub);
    error->pub.error_exit = JpegErrorExit;
    error->pub.output_message = JpegOutputMessage;
    const ULONGLONG start = file.GetPosition();
    // Every libjpeg error arrives here, as does the component check below. The half-built picture
    // is dropped and the file goes back to where it stood on entry.
    if (setjmp(error->jump) != 0) {
        jpeg_destroy_decompress(cinfo.get());
        Clear();
        file.Seek(LONGLONG(start), CFile::begin);
        return 0;
    }
    jpeg_create_decompress(cinfo.get());
    source->pub.init_source = JpegInitSource;
    source->pub.fill_input_buffer = JpegFillInput;
    source->pub.skip_input_data = JpegSkipInput;
    source->pub.resync_to_restart = jpeg_resync_to_restart;
    source->pub.term_source = JpegTermSource;
    // An empty buffer makes the decoder call JpegFillInput for its first byte.
    source->pub.bytes_in_buffer = 0;
    source->pub.next_input_byte = nullptr;
    source->file = &file;
    source->fileBytes = 0;
    source->endSupplied = false;
    cinfo->src = &source->pub;
    jpeg_read_header(cinfo.get(), TRUE);
    int bitCount = 0;
    // After the header is read, libjpeg has chosen its default output space: colour pictures
    // stored as YCbCr come out as RGB, and YCCK as CMYK. CMYK gets 24 bits because it is reduced
    // to RGB while the rows are copied.
    switch (cinfo->out_color_space) {
        case JCS_GRAYSCALE:
            bitCount = 8;
            break;
        case JCS_RGB:
        case JCS_CMYK:
            bitCount = 24;
            break;
        default:
            jpeg_destroy_decompress(cinfo.get());
            file.Seek(LONGLONG(start), CFile::begin);
            m_nStatus = cinfo->out_color_space == JCS_YCbCr ? kJpegYCbCr : kJpegUnknownColorSpace;
            return 0;
    }
    if (!NewPicture(int(std::min<JDIMENSION>(cinfo->image_width, INT32_MAX)),
                    int(std::min<JDIMENSION>(cinfo->image_height, INT32_MAX)), bitCount)) {
        jpeg_destroy_decompress(cinfo.get());
        file.Seek(LONGLONG(start), CFile::begin);
        return 0;
    }
    BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    // Grey samples are stored as palette indexes, so the table has to map each index to the same
    // shade of grey.
    if (bitCount == 8) {
        h.biClrUsed = 256;
        for (int i = 0; i < 256; ++i) {
            m_pInfo->bmiColors[i] = {BYTE(i), BYTE(i), BYTE(i), 0};
        }
    }
    // If either density is zero, the resolution fields keep what NewPicture left in them.
    if (cinfo->X_density != 0 && cinfo->Y_density != 0) {
        h.biXPelsPerMeter = JfifResolution(cinfo->density_unit, cinfo->X_density);
        h.biYPelsPerMeter = JfifResolution(cinfo->density_unit, cinfo->Y_density);
    }
    jpeg_start_decompress(cinfo.get());
    const int components = cinfo->output_components;
    // The copy loop below picks its pixel layout from the component count, so a count that does
    // not suit the allocated depth leaves through the error path.
    if ((bitCount == 8 && components != 1) || (bitCount == 24 && components != 3 && components != 4)) {
        std::longjmp(error->jump, 1);
    }
    // The line buffer belongs to the decoder's image pool and is released with it, so no path
    // frees it separately.
    JSAMPARRAY line = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo.get()), JPOOL_IMAGE,
                                                   cinfo->output_width * JDIMENSION(components), 1);
    const size_t stride = size_t(GetStride());
    const int height = GetHeight();
    const int width = GetWidth();
    while (cinfo->output_scanline < cinfo->output_height) {
        const int n = int(cinfo->output_scanline);
        jpeg_read_scanlines(cinfo.get(), line, 1);
        // The picture is stored bottom-up: in a picture 100 rows high, scanline 0 goes to row 99.
        // The stride, not the width, separates rows because of their padding.
        BYTE* row = m_pBits + size_t(height - 1 - n) * stride;
        const JSAMPLE* in = line[0];
        if (components == 1) {
            std::memcpy(row, in, size_t(width));
        } else if (components == 3) {
            for (int x = 0; x < width; ++x, in += 3) {
                row[3 * x] = in[2];
                row[3 * x + 1] = in[1];
                row[3 * x + 2] = in[0];
            }
        } else {
            for (int x = 0; x < width; ++x, in += 4) {
                // The samples are taken as inverted CMYK, where 255 means no ink, so multiplying
                // by K darkens the colour. A cyan sample of 200 with K 128 gives red 200 * 128 /
                // 255 = 100.
                const int k = in[3];
                row[3 * x] = BYTE(in[2] * k / 255);
                row[3 * x + 1] = BYTE(in[1] * k / 255);
                row[3 * x + 2] = BYTE(in[0] * k / 255);
            }
        }
    }
    jpeg_finish_decompress(cinfo.get());
    // The buffer usually reads past the picture's end. For a 5000-byte JPEG followed by other
    // data, two pieces make 8192 bytes, 3192 stay unread and 5000 were consumed. A supplied marker
    // never came from the file, so nothing is subtracted then.
    const size_t unread = source->endSupplied ? 0 : source->pub.bytes_in_buffer;
    const ULONGLONG consumed = source->fileBytes - unread;
    jpeg_destroy_decompress(cinfo.get());
    BuildPalette();
    // A successful read leaves no earlier failure behind.
    m_nStatus = kPictureOk;
    // Places the file directly after the JPEG data, undoing the read-ahead.
    file.Seek(LONGLONG(start + consumed), CFile::begin);
    return DWORD(consumed);
}

// ---- PNG reading ----

DWORD CDibImage::ReadPng(CFile& file) {
    Clear();
    PngIo io{&file, 0, nullptr};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (png == nullptr) {
        return 0;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return 0;
    }
    // Row pointers live outside the jump's reach so they are freed on every path.
    std::vector<png_bytep> rows;
    // Any libpng error from here on lands in this block, which frees both structs and clears a
    // picture that may be only partly filled.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        Clear();
        return 0;
    }
    png_set_read_fn(png, &io, PngRead);
    // Bounds what a file can demand through its header: at most 2^28 pixels per side and 64 MiB
    // for a single chunk's memory.
    png_set_user_limits(png, 1u << 28, 1u << 28);
    png_set_chunk_malloc_max(png, 64u << 20);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    // These transformations reduce every format to 8 bits per channel, in the blue-green-red order
    // of the picture. They must be set before png_read_update_info, which makes the channel count
    // and row size below describe the converted rows.
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_bgr(png);
    if (colorType == PNG_COLOR_TYPE_GRAY) {
        // Packing alone would leave small grey samples at their raw values. This scales them to
        // the full range, so a 2-bit sample of 2 becomes 170 and fits the grey table set up below.
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        // Grey with alpha comes in as 32 bits, not as a 16-bit 5-5-5 picture.
        png_set_gray_to_rgb(png);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    const int bitCount = 8 * channels;
    // libpng writes a full row of its own size through each row pointer, so that size must not
    // exceed the width times the channels the picture is allocated for.
    if (channels < 1 || channels > 4 || png_get_rowbytes(png, info) > size_t(width) * size_t(channels) ||
        !NewPicture(int(width), int(height), bitCount)) {
        png_destroy_read_struct(&png, &info, nullptr);
        Clear();
        return 0;
    }
    BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    h.biXPelsPerMeter = LONG(png_get_x_pixels_per_meter(png, info));
    h.biYPelsPerMeter = LONG(png_get_y_pixels_per_meter(png, info));
    h.biClrUsed = 256;
    if (channels == 1) {
        png_colorp palette = nullptr;
        int entries = 0;
        if (colorType == PNG_COLOR_TYPE_PALETTE && png_get_PLTE(png, info, &palette, &entries) != 0) {
            for (int i = 0; i < entries && i < 256; ++i) {
                m_pInfo->bmiColors[i] = {palette[i].blue, palette[i].green, palette[i].red, 0};
            }
        } else {
            for (int i = 0; i < 256; ++i) {
                m_pInfo->bmiColors[i] = {BYTE(i), BYTE(i), BYTE(i), 0};
            }
        }
    }
    rows.resize(height);
    const size_t stride = size_t(GetStride());
    for (png_uint_32 i = 0; i < height; ++i) {
        // Pointing the first PNG row at the last stored row turns the picture bottom-up without a
        // second copy.
        rows[i] = m_pBits + size_t(height - 1 - i) * stride;
    }
    png_read_image(png, rows.data());
    // Reads on through the closing chunk, so the returned byte count covers the whole PNG and not
    // just its pixels.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    CountUsed();
    BuildPalette();
    m_nStatus = kPictureOk;
    return DWORD(io.bytes);
}

// ---- PNG writing ----

DWORD CDibImage::WritePng(CFile& file) {
    if (m_pInfo == nullptr || m_pBits == nullptr) {
        return 0;
    }
    // Run-length data cannot be addressed row by row, so a copy is expanded and written instead,
    // leaving this picture compressed. The copy is given the owner window so that progress still
    // shows.
    if (IsCompressed()) {
        CDibImage expanded(*this);
        if (!expanded.DecompressRle()) {
            return 0;
        }
        expanded.SetOwnerWindow(m_pOwner);
        return expanded.WritePng(file);
    }
    PngIo io{&file, 0, m_pOwner};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (png == nullptr) {
        return 0;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return 0;
    }
    const int width = GetWidth();
    const int height = GetHeight();
    const int bitCount = GetBitCount();
    const int bytesPerPixel = GetBytesPerPixel();
    // Palette pictures keep their depth and table; 16-bit 5-5-5 pixels are
    // written as RGB, 24 bits as RGB and 32 bits as RGB with alpha.
    const int outChannels = bytesPerPixel == 1 ? 1 : bytesPerPixel == 4 ? 4 : 3;
    // The extra byte keeps the buffer from being empty. Both vectors are constructed before
    // setjmp, so an error jump does not pass over their construction.
    std::vector<png_byte> line(size_t(width) * size_t(outChannels) + 1);
    std::vector<png_color> palette;
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return 0;
    }
    png_set_write_fn(png, &io, PngWrite, PngFlush);
    png_set_write_status_fn(png, PngRowWritten);
    png_set_compression_level(png, 9);
    const int colorType = bytesPerPixel == 1   ? PNG_COLOR_TYPE_PALETTE
                          : outChannels == 3 ? PNG_COLOR_TYPE_RGB
                                             : PNG_COLOR_TYPE_RGB_ALPHA;
    // Palette rows go out at their own depth, since both formats put the leftmost pixel in the
    // highest bits of a byte.
    const int depth = bytesPerPixel == 1 ? bitCount : 8;
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), depth, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (bytesPerPixel == 1) {
        // A PNG palette needs at least one entry, hence the lower bound of 1.
        const int count = std::max(1, GetColorCount());
        for (int i = 0; i < count; ++i) {
            const RGBQUAD& q = m_pInfo->bmiColors[i];
            palette.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue});
        }
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    }
    // The picture's resolution fields are signed but the PNG ones are not, so negative values are
    // written as 0.
    png_set_pHYs(png, info, png_uint_32(std::max(0, GetXPelsPerMeter())), png_uint_32(std::max(0, GetYPelsPerMeter())),
                 PNG_RESOLUTION_METER);
    if (m_pOwner != nullptr) {
        m_pOwner->SendMessage(PBM_SETRANGE32, 0, LPARAM(height));
    }
    png_write_info(png, info);
    const size_t stride = size_t(GetStride());
    for (int i = 0; i < height; ++i) {
        const BYTE* row = m_pBits + size_t(height - 1 - i) * stride;
        // The row is passed on unchanged. libpng takes only the bytes that width and depth call
        // for and so ignores the padding at its end.
        if (bytesPerPixel == 1) {
            png_write_row(png, row);
            continue;
        }
        png_byte* out = line.data();
        for (int x = 0; x < width; ++x) {
            if (bytesPerPixel == 2) {
                // Low byte first, then five bits per colour: the bytes 00 7C form 0x7C00, which is
                // red 31 with no green or blue, written as 248, 0, 0.
                const unsigned w = unsigned(row[2 * x]) | (unsigned(row[2 * x + 1]) << 8);
                *out++ = png_byte(((w >> 10) & 31) * 8);
                *out++ = png_byte(((w >> 5) & 31) * 8);
                *out++ = png_byte((w & 31) * 8);
            } else {
                const BYTE* p = row + size_t(x) * size_t(bytesPerPixel);
                *out++ = p[2];
                *out++ = p[1];
                *out++ = p[0];
                // The fourth byte of a 32-bit pixel is written as its alpha value, unchanged.
                if (outChannels == 4) {
                    *out++ = p[3];
                }
            }
        }
        png_write_row(png, line.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return DWORD(io.bytes);
}
