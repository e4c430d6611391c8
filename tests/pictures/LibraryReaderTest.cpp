// PNG, JPEG and TIFF reading (fixtures made by the libraries' writers) and
// PNG writing.
#include "pictures/DibImage.h"

#include "PictureFixtures.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/controls/ControlStyles.h"

#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <cstdio>
#include <functional>

extern "C" {
#include <jpeglib.h>
}

using namespace picture_test;

namespace {

// ---- PNG fixtures ----

void AppendToBytes(png_structp png, png_bytep data, size_t length) {
    // libpng calls this for each piece of the stream, so the data is appended. The pointer is the
    // local vector that MakePng registers with png_set_write_fn.
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The rows come top row first and already packed for the depth and colour type: two RGBA pixels of
// 8 bits need 8 bytes, two 4-bit palette pixels need 1. libpng reads as many bytes as the width
// demands, so shorter rows would be overrun.
Bytes MakePng(int width, int height, int depth, int colorType, const std::vector<Bytes>& rows,
              const std::vector<png_color>& palette = {}) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, AppendToBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), depth, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    }
    // 2835 pixels per metre is 72 dots per inch. Like the palette, it must be set before
    // png_write_info, which writes the chunks that precede the pixels.
    png_set_pHYs(png, info, 2835, 2835, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    for (const Bytes& row : rows) {
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// ---- JPEG fixtures ----

struct JpegSpec {
    // Describes a picture of one colour. The pixel must have as many bytes as there are
    // components, since MakeJpeg builds its rows from it; density unit 1 means dots per inch, 2
    // dots per centimetre.
    int width;
    int height;
    int components;
    J_COLOR_SPACE space;
    uint8_t density_unit;
    uint16_t density;
    Bytes pixel;  // every pixel the same
};

Bytes MakeJpeg(const JpegSpec& s) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error handler must be in place before the compressor is created, because creation
    // already reports its errors through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the memory itself and enlarges it as
    // needed. It belongs to the caller afterwards and is released with free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(s.width);
    cinfo.image_height = JDIMENSION(s.height);
    cinfo.input_components = s.components;
    cinfo.in_color_space = s.space;
    // The defaults depend on the input colour space, so that is set first. They also reset quality
    // and density, so those have to follow.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    cinfo.density_unit = s.density_unit;
    cinfo.X_density = s.density;
    cinfo.Y_density = s.density;
    jpeg_start_compress(&cinfo, TRUE);
    Bytes row;
    for (int x = 0; x < s.width; ++x) {
        row.insert(row.end(), s.pixel.begin(), s.pixel.end());
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&cinfo, &rowPointer, 1);
    }
    // Finishing writes the remaining data and brings the buffer pointer and size up to date;
    // copying earlier would miss the end of the file.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes out(buffer, buffer + size);
    free(buffer);
    return out;
}

// ---- TIFF fixtures ----

// Writes a TIFF through libtiff; `setup` sets the fields, then every row.
Bytes MakeTiff(const char* name, const char* mode, const std::function<void(TIFF*)>& setup,
               const std::vector<Bytes>& rows, int pages = 1) {
    const std::string path = WriteTestFile(name, {});
    TIFF* tif = TIFFOpen(path.c_str(), mode);
    for (int page = 0; page < pages; ++page) {
        // TIFFWriteDirectory ends a page and starts an empty one, so the fields have to be set
        // again for every page.
        setup(tif);
        for (size_t r = 0; r < rows.size(); ++r) {
            // libtiff takes a writable buffer and may change it while encoding, so each row is
            // written from a copy.
            Bytes row = rows[r];
            // Later pages hold the complement of the first, 254 in place of 1, so a reader that
            // picks the wrong page is noticed.
            if (page > 0) {
                for (uint8_t& b : row) {
                    b = uint8_t(b ^ 0xFF);
                }
            }
            TIFFWriteScanline(tif, row.data(), uint32_t(r), 0);
        }
        TIFFWriteDirectory(tif);
    }
    // Closing writes out what libtiff still holds, so the file is read back after it.
    TIFFClose(tif);
    return ReadTestFile(path);
}

// The lambda captures its values by copy and can thus be kept in a test parameter and run later.
// Callers that add further tags run it first, then set their own.
std::function<void(TIFF*)> Fields(int width, int height, int bits, int samples, int photometric,
                                  int rowsPerStrip = 1, int compression = COMPRESSION_NONE) {
    return [=](TIFF* tif) {
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
        TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
    };
}

// Two RGB pixels in each of three rows, top row first. All values differ, so a swapped channel,
// pixel or row shows up.
const std::vector<Bytes> kRgbRows = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}};

}  // namespace

// ---- PNG ----

TEST(PngReader, RgbaComesInAsBlueGreenRedAlpha) {
    CDibImage picture;
    const Bytes file = MakePng(2, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, {{10, 20, 30, 40, 50, 60, 70, 80}});
    ASSERT_EQ(LoadBytes(picture, file), file.size());
    EXPECT_EQ(picture.GetBitCount(), 32);
    EXPECT_EQ(picture.GetStatus(), 0);
    EXPECT_EQ(picture.GetXPelsPerMeter(), 2835);
    // Red and blue change places within each pixel, while alpha stays last and the colours are not
    // multiplied by it: 10, 20, 30, 40 gives 30, 20, 10, 40.
    const Bytes expected = {30, 20, 10, 40, 70, 60, 50, 80};
    EXPECT_EQ(Bytes(Row(picture, 0), Row(picture, 0) + 8), expected);
}

TEST(PngReader, SixteenBitRgbGivesTwentyFourBits) {
    CDibImage picture;
    // PNG stores 16-bit samples with the high byte first, so 1, 0 is 256. The reader keeps the
    // high byte, which leaves 1, 2, 3 for the upper pixel.
    const Bytes file = MakePng(1, 2, 16, PNG_COLOR_TYPE_RGB, {{1, 0, 2, 0, 3, 0}, {4, 0, 5, 0, 6, 0}});
    ASSERT_NE(LoadBytes(picture, file), 0u);
    EXPECT_EQ(picture.GetBitCount(), 24);
    EXPECT_EQ(Row(picture, 1)[0], 3);  // top row, blue first
    EXPECT_EQ(Row(picture, 0)[2], 4);
}

TEST(PngReader, PaletteAndGreyPicturesGetTheirTables) {
    CDibImage palette;
    // 0x10 holds two 4-bit indices, 1 and 0. The reader spreads them to a byte each, so the first
    // byte of the row is 1 and not 0x10.
    ASSERT_NE(LoadBytes(palette, MakePng(2, 1, 4, PNG_COLOR_TYPE_PALETTE, {{0x10}}, {{9, 8, 7}, {200, 100, 50}})), 0u);
    EXPECT_EQ(palette.GetBitCount(), 8);
    EXPECT_EQ(Row(palette, 0)[0], 1);
    EXPECT_EQ(palette.GetColorTable()[1].rgbRed, 200);
    EXPECT_EQ(palette.GetColorTable()[1].rgbBlue, 50);

    CDibImage grey;
    // 0xC0 starts with the two bits 11, the 2-bit grey 3. Scaled by 85 it is 255, which fits the
    // table in which entry i is grey i.
    ASSERT_NE(LoadBytes(grey, MakePng(2, 1, 2, PNG_COLOR_TYPE_GRAY, {{0xC0}})), 0u);
    EXPECT_EQ(Row(grey, 0)[0], 255);  // 2-bit 3 widened to 8 bits
    EXPECT_EQ(grey.GetColorTable()[77].rgbGreen, 77);

    CDibImage greyAlpha;
    ASSERT_NE(LoadBytes(greyAlpha, MakePng(1, 1, 8, PNG_COLOR_TYPE_GRAY_ALPHA, {{90, 7}})), 0u);
    EXPECT_EQ(greyAlpha.GetBitCount(), 32);
    // An 8-bit picture has no place for alpha, so the grey value is repeated in blue, green and
    // red, and 7 becomes the fourth byte.
    EXPECT_EQ(Bytes(Row(greyAlpha, 0), Row(greyAlpha, 0) + 4), (Bytes{90, 90, 90, 7}));
}

namespace {

// A progress bar stand-in that records what the PNG writer sends.
class CProgressRecorder : public CWnd {
public:
    // The range message carries the upper end in lParam, the position message its value in wParam.
    // Everything else goes to the base class, which the window needs for its creation and
    // destruction.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == PBM_SETRANGE32) {
            m_Range = int(lParam);
        } else if (message == PBM_SETPOS) {
            m_Positions.push_back(int(wParam));
        } else {
            return CWnd::WindowProc(message, wParam, lParam);
        }
        return 0;
    }
    // The start value -1 tells a range that was never sent from a range of 0.
    int m_Range = -1;
    std::vector<int> m_Positions;
};

}  // namespace

TEST(PngWriter, ThirtyTwoBitRoundTripWithProgress) {
    TestApplication();
    CDibImage picture;
    const Bytes bits = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    MakePicture(picture, 2, 3, 32, bits);
    picture.SetResolution(3000, 4000);
    CProgressRecorder progress;
    // The recorder needs a real window, since the progress arrives as window messages.
    ASSERT_TRUE(progress.CreateEx(0, nullptr, "progress", WS_POPUP, 0, 0, 10, 10, nullptr, 0));
    picture.SetOwnerWindow(&progress);
    CMemFile file;
    const DWORD written = picture.WritePng(file);
    EXPECT_EQ(written, file.GetLength());
    // The range is the number of rows, and the position moves on by one after each of the three.
    EXPECT_EQ(progress.m_Range, 3);
    EXPECT_EQ(progress.m_Positions, (std::vector<int>{1, 2, 3}));
    CDibImage back;
    ASSERT_EQ(LoadBytes(back, file.GetBytes()), written);
    EXPECT_EQ(back.GetBitCount(), 32);
    EXPECT_EQ(back.GetYPelsPerMeter(), 4000);
    // Two 32-bit pixels fill 8 bytes without padding, so the 24 bytes can be compared as a whole.
    // This also shows that the rows, written top first, come back in bottom-up order.
    EXPECT_EQ(Bytes(back.GetBits(), back.GetBits() + bits.size()), bits);
    progress.DestroyWindow();
}

TEST(PngWriter, GoldenBytesOfAPalettePicture) {
    CDibImage picture;
    // 0x80 has its highest bit set, so the left pixel is index 1, white, and the right one index
    // 0, black.
    MakePicture(picture, 2, 1, 1, {0x80, 0, 0, 0}, {0, 0, 0, 0, 255, 255, 255, 0});
    CMemFile file;
    ASSERT_NE(picture.WritePng(file), 0u);
    // Signature, IHDR (2 x 1, 1 bit, palette), PLTE black and white, pHYs,
    // IDAT (filter 0, row 0x80), IEND.
    const Bytes expected = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
        0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x01, 0x03, 0x00, 0x00, 0x00, 0xCE, 0xEC, 0xED,
        0xC9, 0x00, 0x00, 0x00, 0x06, 0x50, 0x4C, 0x54, 0x45, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xA5,
        0xD9, 0x9F, 0xDD, 0x00, 0x00, 0x00, 0x09, 0x70, 0x48, 0x59, 0x73, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x01, 0xEA, 0x65, 0x16, 0xA4, 0x00, 0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54,
        0x08, 0xD7, 0x63, 0x68, 0x00, 0x00, 0x00, 0x82, 0x00, 0x81, 0xDD, 0x43, 0x6A, 0xF4, 0x00, 0x00,
        0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // The IDAT part is the output of zlib, so other compression settings change these bytes
    // although the pixels stay equal.
    EXPECT_EQ(file.GetBytes(), expected);
    CDibImage back;
    ASSERT_NE(LoadBytes(back, file.GetBytes()), 0u);
    // The 1-bit picture comes back with one byte per pixel; still packed, the first byte would be
    // 0x80.
    EXPECT_EQ(Row(back, 0)[0], 1);
    EXPECT_EQ(Row(back, 0)[1], 0);
}

TEST(PngReader, DamagedFileGivesNoPicture) {
    Bytes file = MakePng(2, 2, 8, PNG_COLOR_TYPE_RGB, {Bytes(6, 1), Bytes(6, 2)});
    // The 20 bytes are the 12 of the IEND chunk, the 4-byte checksum of IDAT and the last 4 bytes
    // of its data. Even damage this near the end must yield no picture.
    file.resize(file.size() - 20);
    CDibImage picture;
    EXPECT_EQ(LoadBytes(picture, file), 0u);
    EXPECT_FALSE(picture.IsValid());
}

// ---- JPEG ----

TEST(JpegReader, GreyPictureWithDensity) {
    const Bytes file = MakeJpeg({8, 8, 1, JCS_GRAYSCALE, 1, 72, {100}});
    CDibImage picture;
    ASSERT_EQ(LoadBytes(picture, file), file.size());
    EXPECT_EQ(picture.GetBitCount(), 8);
    EXPECT_EQ(picture.GetInfo()->bmiHeader.biClrUsed, 256u);
    EXPECT_EQ(picture.GetColorTable()[200].rgbRed, 200);
    EXPECT_EQ(picture.GetXPelsPerMeter(), 2835);
    // JPEG is lossy even at quality 100, so pixels are compared with a tolerance. The table is
    // exact.
    EXPECT_NEAR(Row(picture, 3)[5], 100, 1);
}

TEST(JpegReader, DotsPerCentimetre) {
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, MakeJpeg({8, 8, 1, JCS_GRAYSCALE, 2, 40, {100}})), 0u);
    // 40 dots per centimetre times 100 gives 4000 per metre, without the rounding that 72 per inch
    // needs.
    EXPECT_EQ(picture.GetYPelsPerMeter(), 4000);
}

TEST(JpegReader, MissingEndMarkerIsSuppliedAndStatusCleared) {
    Bytes file = MakeJpeg({16, 8, 3, JCS_RGB, 1, 72, {200, 100, 50}});
    // Makes sure that the file ends with the end marker, FF D9, so that cutting two bytes removes
    // exactly that and no picture data.
    ASSERT_EQ(file[file.size() - 1], 0xD9);
    file.resize(file.size() - 2);
    CDibImage picture;
    LoadBytes(picture, {1, 2, 3});  // leaves status 96
    ASSERT_EQ(picture.GetStatus(), 96);
    // The result is the length of the shortened file: the end marker supplied in reading is not
    // counted.
    ASSERT_EQ(LoadBytes(picture, file), file.size());
    EXPECT_EQ(picture.GetStatus(), 0);
    EXPECT_EQ(picture.GetBitCount(), 24);
    EXPECT_NEAR(Row(picture, 0)[0], 50, 2);
    EXPECT_NEAR(Row(picture, 7)[2], 200, 2);
}

TEST(JpegReader, CmykByName) {
    const Bytes file = MakeJpeg({8, 8, 4, JCS_CMYK, 1, 72, {255, 255, 255, 128}});
    // libjpeg writes no JFIF header for CMYK, so the bytes do not identify the file, and the .jpg
    // name has to.
    const std::string path = WriteTestFile("cmyk.jpg", file);
    CDibImage picture;
    ASSERT_EQ(LoadPictureFile(path.c_str(), picture), 0);
    EXPECT_EQ(picture.GetBitCount(), 24);
    // The samples are taken as inverted, 255 meaning no ink. Each colour is then its sample times
    // black over 255, here 255 * 128 / 255 = 128.
    EXPECT_NEAR(Row(picture, 0)[0], 128, 1);
    EXPECT_NEAR(Row(picture, 0)[2], 128, 1);
}

TEST(JpegReader, CorruptFileGivesNoPicture) {
    Bytes file = MakeJpeg({8, 8, 1, JCS_GRAYSCALE, 1, 72, {100}});
    // 40 bytes cover the start marker and the JFIF header and end inside the first quantisation
    // table, before the size of the picture is known.
    file.resize(40);
    CDibImage picture;
    EXPECT_EQ(LoadBytes(picture, file), 0u);
    EXPECT_FALSE(picture.IsValid());
}

// ---- TIFF ----

struct TiffResolutionCase {
    // The mode is libtiff's: b stands for big-endian and l for little-endian byte order, not for
    // binary as in fopen.
    const char* name;
    const char* mode;
    float resolution;
    int unit;
    int expected;
};

class TiffResolution : public ::testing::TestWithParam<TiffResolutionCase> {};

TEST_P(TiffResolution, InPixelsPerMetre) {
    const auto& c = GetParam();
    const auto fields = Fields(2, 3, 8, 3, PHOTOMETRIC_RGB);
    const Bytes file = MakeTiff("resolution.tif", c.mode,
                                [&](TIFF* tif) {
                                    fields(tif);
                                    TIFFSetField(tif, TIFFTAG_XRESOLUTION, c.resolution);
                                    TIFFSetField(tif, TIFFTAG_YRESOLUTION, c.resolution);
                                    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, c.unit);
                                },
                                kRgbRows);
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, file), 0u);
    EXPECT_EQ(picture.GetXPelsPerMeter(), c.expected);
    EXPECT_EQ(picture.GetYPelsPerMeter(), c.expected);
}

// 300 per inch divided by 0.0254 is 11811.02, hence 11811; 118 per centimetre times 100 is 11800.
// The value 9 per centimetre is not taken over as 900 but gives 0.
INSTANTIATE_TEST_SUITE_P(Tiff, TiffResolution,
                         ::testing::Values(TiffResolutionCase{"BigEndianInch", "wb", 300, RESUNIT_INCH, 11811},
                                           TiffResolutionCase{"LittleEndianInch", "wl", 300, RESUNIT_INCH, 11811},
                                           TiffResolutionCase{"Centimetre", "wl", 118, RESUNIT_CENTIMETER, 11800},
                                           TiffResolutionCase{"SmallCentimetre", "wl", 9, RESUNIT_CENTIMETER, 0},
                                           // More than a header field holds: the field's largest.
                                           TiffResolutionCase{"HugeCentimetre", "wl", 1.7e8f, RESUNIT_CENTIMETER,
                                                              2147483647},
                                           TiffResolutionCase{"HugeInch", "wl", 3e9f, RESUNIT_INCH, 2147483647}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TiffReader, RgbStripsPixels) {
    // One row per strip gives three strips, three rows per strip just one. The reader must place
    // the rows alike in both cases.
    for (int rowsPerStrip : {1, 3}) {
        const Bytes file = MakeTiff("rgb.tif", "w", Fields(2, 3, 8, 3, PHOTOMETRIC_RGB, rowsPerStrip), kRgbRows);
        CDibImage picture;
        ASSERT_EQ(LoadBytes(picture, file), file.size()) << rowsPerStrip;
        EXPECT_EQ(picture.GetStatus(), 0);
        EXPECT_EQ(Bytes(Row(picture, 2), Row(picture, 2) + 6), (Bytes{3, 2, 1, 6, 5, 4}));
        EXPECT_EQ(Bytes(Row(picture, 0), Row(picture, 0) + 6), (Bytes{15, 14, 13, 18, 17, 16}));
    }
}

TEST(TiffReader, LzwWithPredictor) {
    // Both rows share one strip. The predictor stores differences, 10, 10, 10, 10 and 50, 10, 10,
    // 10, and the sum must start anew in each row: carried over, the second would begin with 40 +
    // 50 = 90.
    const auto fields = Fields(4, 2, 8, 1, PHOTOMETRIC_MINISBLACK, 2, COMPRESSION_LZW);
    const Bytes file = MakeTiff("lzw.tif", "w",
                                [&](TIFF* tif) {
                                    fields(tif);
                                    TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
                                },
                                {{10, 20, 30, 40}, {50, 60, 70, 80}});
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, file), 0u);
    EXPECT_EQ(Bytes(Row(picture, 1), Row(picture, 1) + 4), (Bytes{10, 20, 30, 40}));
    EXPECT_EQ(Bytes(Row(picture, 0), Row(picture, 0) + 4), (Bytes{50, 60, 70, 80}));
}

TEST(TiffReader, GreyTables) {
    CDibImage white;
    ASSERT_NE(LoadBytes(white, MakeTiff("wiz.tif", "w", Fields(8, 1, 1, 1, PHOTOMETRIC_MINISWHITE), {{0x0F}})), 0u);
    EXPECT_EQ(white.GetColorTable()[0].rgbRed, 255);
    EXPECT_EQ(white.GetColorTable()[1].rgbRed, 0);
    // The pixels stay as stored; the meaning of 0 as white is expressed by the reversed table
    // alone.
    EXPECT_EQ(Row(white, 0)[0], 0x0F);

    CDibImage grey4;
    ASSERT_NE(LoadBytes(grey4, MakeTiff("g4.tif", "w", Fields(2, 1, 4, 1, PHOTOMETRIC_MINISBLACK), {{0x1F}})), 0u);
    EXPECT_EQ(grey4.GetBitCount(), 4);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(grey4.GetColorTable()[i].rgbGreen, 17 * i);
    }
}

TEST(TiffReader, FirstPageOfSeveral) {
    const Bytes file = MakeTiff("pages.tif", "w", Fields(2, 3, 8, 3, PHOTOMETRIC_RGB), kRgbRows, 2);
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, file), 0u);
    // The top row's first red value is 1 on the first page and would be 254 on the second.
    EXPECT_EQ(Row(picture, 2)[2], 1);
}

// A TIFF that libtiff can describe but the reader turns down, with the status that names the
// reason.
struct TiffRefusal {
    const char* name;
    std::function<void(TIFF*)> setup;
    std::vector<Bytes> rows;
    int status;
};

class TiffRefusals : public ::testing::TestWithParam<TiffRefusal> {};

TEST_P(TiffRefusals, GiveTheirStatus) {
    const Bytes file = MakeTiff("refused.tif", "w", GetParam().setup, GetParam().rows);
    CDibImage picture;
    EXPECT_EQ(LoadBytes(picture, file), 0u);
    EXPECT_EQ(picture.GetStatus(), GetParam().status);
    EXPECT_FALSE(picture.IsValid());
}

INSTANTIATE_TEST_SUITE_P(
    Tiff, TiffRefusals,
    ::testing::Values(
        TiffRefusal{"ExtraSamples",
                    [](TIFF* tif) {
                        // Fields returns a function, which is called here at once so that the
                        // extra tag can be added after it.
                        Fields(1, 1, 8, 4, PHOTOMETRIC_RGB)(tif);
                        const uint16_t extra[] = {EXTRASAMPLE_ASSOCALPHA};
                        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
                    },
                    {{1, 2, 3, 4}},
                    42},
        TiffRefusal{"Cmyk", Fields(1, 1, 8, 4, PHOTOMETRIC_SEPARATED), {{1, 2, 3, 4}}, 46},
        TiffRefusal{"SixteenBitGrey", Fields(1, 1, 16, 1, PHOTOMETRIC_MINISBLACK), {{1, 2}}, 49},
        TiffRefusal{"PredictorOnFourBits",
                    [](TIFF* tif) {
                        // The predictor tag belongs to the compression method, so the LZW setting
                        // made by Fields has to come first.
                        Fields(2, 1, 4, 1, PHOTOMETRIC_MINISBLACK, 1, COMPRESSION_LZW)(tif);
                        TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
                    },
                    {{0x12}},
                    43}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TiffReader, TilesAreRefused) {
    const std::string path = WriteTestFile("tiles.tif", {});
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 16);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 16);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tif, TIFFTAG_TILEWIDTH, 16);
    TIFFSetField(tif, TIFFTAG_TILELENGTH, 16);
    // A single tile of 16 x 16 bytes covers the whole picture; tile sides must be multiples of 16.
    Bytes tile(256, 7);
    TIFFWriteTile(tif, tile.data(), 0, 0, 0, 0);
    TIFFClose(tif);
    CDibImage picture;
    EXPECT_EQ(LoadBytes(picture, ReadTestFile(path)), 0u);
    EXPECT_EQ(picture.GetStatus(), 44);
}

TEST(TiffReader, HeaderFailures) {
    CDibImage picture;
    // The offset of the first directory is 0 here, and 200 in the next file, which is just 9 bytes
    // long. The two cases have different statuses.
    EXPECT_EQ(LoadBytes(picture, {'I', 'I', 42, 0, 0, 0, 0, 0, 0}), 0u);
    EXPECT_EQ(picture.GetStatus(), 35);
    EXPECT_EQ(LoadBytes(picture, {'I', 'I', 42, 0, 200, 0, 0, 0, 0}), 0u);
    EXPECT_EQ(picture.GetStatus(), 36);
    CMemFile shortFile;
    // An empty file has no signature for sniffing to find, so ReadTiff is called directly to reach
    // its check for a short header.
    EXPECT_EQ(picture.ReadTiff(shortFile), 0u);
    EXPECT_EQ(picture.GetStatus(), 32);
}
