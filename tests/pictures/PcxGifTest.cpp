// PCX and GIF readers on files made by small encoders of the test.
#include "pictures/DibImage.h"

#include "PictureFixtures.h"

#include <gtest/gtest.h>

using namespace picture_test;

namespace {

// ---- PCX ----

struct PcxSpec {
    // The defaults describe two 8-bit pixels in one plane, so a test sets just the fields it is
    // about. bytesPerLine counts the bytes of one plane row with its padding and does not follow
    // width: a test that widens the picture has to set both.
    int width = 2;
    int height = 1;
    int bitsPerPlane = 8;
    int planes = 1;
    int bytesPerLine = 2;
    int dpiX = 0;
    int dpiY = 0;
    uint8_t version = 5;
    Bytes palette16 = Bytes(48, 0);
};

// Two-byte fields are stored low byte first. Bytes 4 to 7, the left and top edge of the box, stay
// 0; the test of inverted boxes patches them in the finished file.
Bytes PcxHeader(const PcxSpec& s) {
    Bytes h(128, 0);
    h[0] = 10;
    h[1] = s.version;
    h[2] = 1;
    h[3] = uint8_t(s.bitsPerPlane);
    // The box is stored by its last column and row, not by its size: a width of 640 becomes 639,
    // which is 0x7F in the low byte and 0x02 in the high one.
    h[8] = uint8_t(s.width - 1);
    h[9] = uint8_t((s.width - 1) >> 8);
    h[10] = uint8_t(s.height - 1);
    h[11] = uint8_t((s.height - 1) >> 8);
    h[12] = uint8_t(s.dpiX);
    h[13] = uint8_t(s.dpiX >> 8);
    h[14] = uint8_t(s.dpiY);
    h[15] = uint8_t(s.dpiY >> 8);
    std::copy(s.palette16.begin(), s.palette16.end(), h.begin() + 16);
    h[65] = uint8_t(s.planes);
    h[66] = uint8_t(s.bytesPerLine);
    h[67] = uint8_t(s.bytesPerLine >> 8);
    return h;
}

// Run-length encodes the raw file rows (every byte as a run of 1).
Bytes PcxFile(const PcxSpec& s, const Bytes& raw, bool withPalette = true, uint8_t marker = 12) {
    Bytes f = PcxHeader(s);
    for (uint8_t b : raw) {
        // 0xC1 is the run mark 0xC0 with a count of 1. Bytes from 0xC0 up need it, or they would
        // be read as a run mark themselves: the value 200 is 0xC8.
        f.push_back(0xC1);
        f.push_back(b);
    }
    if (withPalette) {
        // The table takes the last 769 bytes of the file, the marker and 256 RGB triples. Red
        // rises and green falls with the index, so a swapped channel or a shifted entry shows up:
        // entry 3 is 3, 252, 7.
        f.push_back(marker);
        for (int i = 0; i < 256; ++i) {
            f.insert(f.end(), {uint8_t(i), uint8_t(255 - i), 7});
        }
    }
    return f;
}

// ---- GIF ----

class CGifWriter {
public:
    explicit CGifWriter(int width, int height, int sizeField, bool globalTable = true) {
        m_Bytes = {'G', 'I', 'F', '8', '9', 'a'};
        Put16(m_Bytes, uint16_t(width));
        Put16(m_Bytes, uint16_t(height));
        // The size field n stands for 2^(n+1) entries, so 0 gives 2 colours, 4 gives 32 and 7
        // gives 256.
        m_Bytes.push_back(uint8_t((globalTable ? 0x80 : 0) | sizeField));
        m_Bytes.push_back(0);
        m_Bytes.push_back(0);
        if (globalTable) {
            for (int i = 0; i < (1 << (sizeField + 1)); ++i) {
                // Red is ten times the index and wraps from entry 26 on (260 becomes 4), so tests
                // check red at low indices.
                m_Bytes.insert(m_Bytes.end(), {uint8_t(i * 10), uint8_t(i), uint8_t(255 - i)});
            }
        }
    }

    // A graphic control extension with all its settings zero, to be written before the image; the
    // reader has to step over it and still find the image.
    void Extension() { m_Bytes.insert(m_Bytes.end(), {0x21, 0xF9, 4, 0, 0, 0, 0, 0}); }

    // One image of the given pixel values (rows in the order the file holds).
    void Image(int left, int top, int width, int height, const Bytes& values, bool interlaced = false,
               int localSizeField = -1) {
        // The number of values is not checked against width x height, which lets a test declare a
        // frame far larger than its data.
        m_Bytes.push_back(0x2C);
        Put16(m_Bytes, uint16_t(left));
        Put16(m_Bytes, uint16_t(top));
        Put16(m_Bytes, uint16_t(width));
        Put16(m_Bytes, uint16_t(height));
        m_Bytes.push_back(uint8_t((interlaced ? 0x40 : 0) | (localSizeField >= 0 ? 0x80 | localSizeField : 0)));
        if (localSizeField >= 0) {
            for (int i = 0; i < (1 << (localSizeField + 1)); ++i) {
                m_Bytes.insert(m_Bytes.end(), {uint8_t(i), uint8_t(i), uint8_t(i)});
            }
        }
        // The minimum code size is 8 whatever the colour table holds, so any byte can be written
        // as a literal. That makes 256 the clear code, 257 the end code and 258 the first code a
        // decoder assigns itself.
        const int minimum = 8;
        m_Bytes.push_back(uint8_t(minimum));
        // Every value as a literal code, with the code width the decoder uses.
        Bytes packed;
        uint32_t accumulator = 0;
        int bits = 0;
        auto put = [&](int code, int codeBits) {
            // Codes are packed from the lowest bit up. The clear code 256 in 9 bits gives the byte
            // 0x00 and leaves a single 1 bit; the value 1 then joins above it and the next byte is
            // 0x03.
            accumulator |= uint32_t(code) << bits;
            bits += codeBits;
            while (bits >= 8) {
                packed.push_back(uint8_t(accumulator));
                accumulator >>= 8;
                bits -= 8;
            }
        };
        const int clear = 1 << minimum;
        int codeWidth = minimum + 1;
        // Mirrors the decoder's next free code. No table strings are used here, but a decoder
        // still adds an entry for every code after the first one following a clear, and widens its
        // codes when the table fills up.
        int next = clear + 2;
        bool first = true;
        put(clear, codeWidth);
        for (uint8_t v : values) {
            put(v, codeWidth);
            if (!first) {
                ++next;
                // Starting from 258, next reaches 512 with the 255th value after a clear, so the
                // 256th value is written in 10 bits. Widening one code earlier or later would
                // garble everything that follows.
                if (next == (1 << codeWidth) && codeWidth < 12) {
                    ++codeWidth;
                }
            }
            first = false;
            // Clearing at 4000 keeps the table below the 4096 entries that 12-bit codes can
            // address. The clear code itself still goes out in the old width; only the codes after
            // it are 9 bits wide again.
            if (next >= 4000) {
                put(clear, codeWidth);
                codeWidth = minimum + 1;
                next = clear + 2;
                first = true;
            }
        }
        put(clear + 1, codeWidth);
        // The last code rarely ends on a byte boundary; the bits left over go out in one more
        // byte, filled up with zeros.
        if (bits > 0) {
            packed.push_back(uint8_t(accumulator));
        }
        // The data is cut into blocks of at most 255 bytes, because the length in front of each is
        // a single byte. A length of 0 ends the image.
        for (size_t i = 0; i < packed.size(); i += 255) {
            const size_t n = std::min<size_t>(255, packed.size() - i);
            m_Bytes.push_back(uint8_t(n));
            m_Bytes.insert(m_Bytes.end(), packed.begin() + long(i), packed.begin() + long(i + n));
        }
        m_Bytes.push_back(0);
    }

    Bytes Finish() {
        // The trailer goes into the member itself, so Finish is called once, after the last image.
        m_Bytes.push_back(0x3B);
        return m_Bytes;
    }

private:
    Bytes m_Bytes;
};

// Four-bit rows hold two pixels per byte, the even column in the high half.
int Index4(const CDibImage& picture, int x, int y) {
    const BYTE b = Row(picture, y)[x / 2];
    return x % 2 == 0 ? b >> 4 : b & 15;
}

}  // namespace

// ---- PCX ----

TEST(PcxReader, EightBitsWithPalette) {
    PcxSpec s;
    CDibImage picture;
    const Bytes file = PcxFile(s, {3, 200});
    // The return value is compared with the whole file size: the reader must also have consumed
    // the colour table behind the pixels.
    ASSERT_EQ(LoadBytes(picture, file), file.size());
    EXPECT_EQ(picture.GetStatus(), 0);
    EXPECT_EQ(picture.GetBitCount(), 8);
    EXPECT_EQ(Row(picture, 0)[1], 200);
    EXPECT_EQ(picture.GetColorTable()[3].rgbRed, 3);
    EXPECT_EQ(picture.GetColorTable()[3].rgbGreen, 252);
}

TEST(PcxReader, Resolution) {
    PcxSpec s;
    s.dpiX = s.dpiY = 300;
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, PcxFile(s, {1, 2})), 0u);
    // 300 dots per inch divided by 0.0254 metres per inch is 11811.02.
    EXPECT_EQ(picture.GetXPelsPerMeter(), 11811);
    PcxSpec big;
    big.width = 640;
    big.height = 2;
    big.bytesPerLine = 640;
    // Here the resolution fields repeat the picture width of 640. The reader is expected to report
    // no resolution then, not the 25197 pixels per metre that 640 dpi would give.
    big.dpiX = 640;
    big.dpiY = 640;
    ASSERT_NE(LoadBytes(picture, PcxFile(big, Bytes(1280, 1))), 0u);
    EXPECT_EQ(picture.GetXPelsPerMeter(), 0);
}

TEST(PcxReader, FourPlanesGiveNibbles) {
    PcxSpec s;
    s.bitsPerPlane = 1;
    s.planes = 4;
    s.width = 3;
    s.bytesPerLine = 2;  // one padding byte per plane row
    // Pixel 0 index 1 (plane 0), pixel 1 index 10 (planes 1 and 3), pixel 2 index 15.
    const Bytes raw = {0xA0, 0, 0x60, 0, 0x20, 0, 0x60, 0};
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, PcxFile(s, raw, false)), 0u);
    EXPECT_EQ(picture.GetBitCount(), 4);
    EXPECT_EQ(Index4(picture, 0, 0), 1);
    EXPECT_EQ(Index4(picture, 1, 0), 10);
    EXPECT_EQ(Index4(picture, 2, 0), 15);
}

TEST(PcxReader, TwentyFourBitsFromThreePlanes) {
    PcxSpec s;
    s.planes = 3;
    s.width = 1;
    s.bytesPerLine = 1;
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, PcxFile(s, {10, 20, 30}, false)), 0u);
    // The file holds the planes as red, green, blue; the picture's bits are blue, green, red.
    EXPECT_EQ(Bytes(Row(picture, 0), Row(picture, 0) + 3), (Bytes{30, 20, 10}));
}

TEST(PcxReader, BlackPaletteOfOneBitBecomesBlackAndWhite) {
    PcxSpec s;
    s.bitsPerPlane = 1;
    s.width = 8;
    s.bytesPerLine = 1;
    CDibImage picture;
    // The header palette is left all zero, which would draw both values in black; the reader is
    // expected to make entry 1 white.
    ASSERT_NE(LoadBytes(picture, PcxFile(s, {0x0F}, false)), 0u);
    EXPECT_EQ(picture.GetColorTable()[0].rgbRed, 0);
    EXPECT_EQ(picture.GetColorTable()[1].rgbRed, 255);
}

TEST(PcxReader, Failures) {
    PcxSpec oneBigPlane;
    oneBigPlane.bitsPerPlane = 4;
    CDibImage picture;
    EXPECT_EQ(LoadBytes(picture, PcxFile(oneBigPlane, {1, 2}, false)), 0u);
    EXPECT_EQ(picture.GetStatus(), 22);
    EXPECT_EQ(LoadBytes(picture, PcxFile(PcxSpec{}, {1, 2}, true, 13)), 0u);
    EXPECT_EQ(picture.GetStatus(), 21);
    PcxSpec twoBits;
    twoBits.bitsPerPlane = 2;
    EXPECT_EQ(LoadBytes(picture, PcxFile(twoBits, {1}, false)), 0u);
    EXPECT_EQ(picture.GetStatus(), 18);
    Bytes shortHeader = PcxHeader(PcxSpec{});
    shortHeader.resize(100);
    EXPECT_EQ(LoadBytes(picture, shortHeader), 0u);
    EXPECT_EQ(picture.GetStatus(), 16);
}

// An inverted box used to be refused as a missing colour table (and with
// a table as a decoding fault): it is a picture of a wrong size.
TEST(PcxReader, InvertedBoxIsAWrongPictureSize) {
    struct Fall {
        const char* name;
        bool withPalette;
        int xmin;
        int ymin;
    };
    const Fall faelle[] = {{"left beyond right", false, 9, 0},
                           {"top below bottom", false, 0, 9},
                           {"left beyond right, with a colour table", true, 9, 0}};
    PcxSpec s;
    s.width = 4;
    s.height = 4;
    s.bytesPerLine = 4;
    for (const Fall& f : faelle) {
        Bytes file = PcxFile(s, Bytes(16, 1), f.withPalette);
        // The right and bottom edges are 3 for this 4 x 4 picture, so a left or top edge of 9 lies
        // beyond them. The low byte is enough, as the high one is 0.
        file[4] = uint8_t(f.xmin);
        file[6] = uint8_t(f.ymin);
        CDibImage picture;
        EXPECT_EQ(LoadBytes(picture, file), 0u) << f.name;
        EXPECT_FALSE(picture.IsValid()) << f.name;
        EXPECT_EQ(picture.GetStatus(), kPcxBadSize) << f.name;
        EXPECT_EQ(GetPictureErrorId(picture.GetStatus()), 33226u) << f.name << ": \"Falsche Bildgr\xF6sse in PCX\"";
    }
}

// ---- GIF ----

TEST(GifReader, DepthFollowsTheGlobalTable) {
    const struct {
        int sizeField;
        int depth;
    } cases[] = {{0, 1}, {2, 4}, {4, 8}};
    for (const auto& c : cases) {
        CGifWriter gif(4, 1, c.sizeField);
        gif.Image(0, 0, 4, 1, {1, 0, 1, 1});
        CDibImage picture;
        const Bytes file = gif.Finish();
        ASSERT_EQ(LoadBytes(picture, file), file.size());
        EXPECT_EQ(picture.GetBitCount(), c.depth);
        EXPECT_EQ(picture.GetStatus(), 0);
    }
}

TEST(GifReader, EightBitPixelsAndTable) {
    CGifWriter gif(3, 2, 7);
    gif.Extension();
    gif.Image(0, 0, 3, 2, {1, 2, 3, 4, 5, 6});
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, gif.Finish()), 0u);
    // The file lists rows from the top, the picture stores them from the bottom, so the first
    // three values are in row 1.
    EXPECT_EQ(Bytes(Row(picture, 1), Row(picture, 1) + 3), (Bytes{1, 2, 3}));
    EXPECT_EQ(Bytes(Row(picture, 0), Row(picture, 0) + 3), (Bytes{4, 5, 6}));
    EXPECT_EQ(picture.GetColorTable()[2].rgbRed, 20);
}

TEST(GifReader, InterlacedImageAtTopTen) {
    CGifWriter gif(1, 20, 7);
    // Rows 0..7 of the image carry their own number; the file holds them in
    // the passes 0; 4; 2, 6; 1, 3, 5, 7.
    gif.Image(0, 10, 1, 8, {0, 4, 2, 6, 1, 3, 5, 7}, true);
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, gif.Finish()), 0u);
    for (int r = 0; r < 8; ++r) {
        // Image row r lies on canvas row 10 + r from the top: row 0 is found in picture row 9 and
        // row 7 in picture row 2.
        EXPECT_EQ(Row(picture, 20 - 1 - (10 + r))[0], r) << r;
    }
}

TEST(GifReader, OddWidthClippedKeepsItsLastPixel) {
    CGifWriter gif(5, 1, 2);
    gif.Image(0, 0, 7, 1, {1, 2, 3, 4, 5, 6, 7});
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, gif.Finish()), 0u);
    EXPECT_EQ(Index4(picture, 4, 0), 5);
    // Pixel 4 fills the high half of byte 2. The low half must stay 0: the sixth value lies
    // outside the canvas and must not spill into it.
    EXPECT_EQ(Row(picture, 0)[2], 0x50);
}

TEST(GifReader, ImageOffTheCanvasLeavesItEmpty) {
    CGifWriter gif(4, 2, 7);
    gif.Image(10, 0, 2, 2, {9, 9, 9, 9});
    CDibImage picture;
    const Bytes file = gif.Finish();
    // An image wholly outside the canvas is no error: the file is read to its end and the canvas
    // keeps index 0.
    ASSERT_EQ(LoadBytes(picture, file), file.size());
    EXPECT_EQ(Row(picture, 0)[0], 0);
}

TEST(GifReader, Failures) {
    CGifWriter big(2, 1, 3);
    // A local table of 256 colours meets a canvas whose global table has 16. The load returns a
    // count other than 0 here, so the fault is visible only in the status.
    big.Image(0, 0, 2, 1, {1, 2}, false, 7);
    CDibImage picture;
    EXPECT_NE(LoadBytes(picture, big.Finish()), 0u);
    EXPECT_EQ(picture.GetStatus(), 67);
    CGifWriter none(2, 1, 0, false);
    none.Image(0, 0, 2, 1, {1, 0});
    EXPECT_NE(LoadBytes(picture, none.Finish()), 0u);
    EXPECT_EQ(picture.GetStatus(), 68);
    EXPECT_EQ(LoadBytes(picture, {'G', 'I', 'F', '8', '8', 'a', 0, 0, 0, 0, 0, 0, 0}), 0u);
    EXPECT_FALSE(picture.IsValid());
    // Data cut short: the image cannot be decoded to its full size.
    CGifWriter cut(8, 8, 7);
    cut.Image(0, 0, 8, 8, Bytes(64, 3));
    Bytes file = cut.Finish();
    // The 64 values with clear and end code take 75 bytes at 9 bits each. Cutting 30 bytes removes
    // the trailer, the block end and 28 data bytes; the 47 left spell the clear code and 40
    // values.
    file.resize(file.size() - 30);
    EXPECT_NE(LoadBytes(picture, file), 0u);
    EXPECT_EQ(picture.GetStatus(), 66);
}

// A few bytes may declare a frame of 65535 x 65535 pixels; the values grow
// with what the codes spell, and a frame beyond the picture limit is refused.
TEST(GifReader, DeclaredFrameSizesCostOnlyWhatTheCodesSpell) {
    CDibImage picture;
    CGifWriter huge(4, 2, 7);
    huge.Image(0, 0, 65535, 65535, {1, 2, 3, 4});
    EXPECT_NE(LoadBytes(picture, huge.Finish()), 0u);
    EXPECT_EQ(picture.GetStatus(), 66);
    // Within the limit: the four values spelt fill the top row, the rest is 0.
    CGifWriter wide(4, 2, 7);
    // The frame declares 256 million pixels, but the canvas is 4 x 2, so the picture itself has
    // only 8 bytes of bits.
    wide.Image(0, 0, 16000, 16000, {1, 2, 3, 4});
    const Bytes file = wide.Finish();
    ASSERT_EQ(LoadBytes(picture, file), file.size());
    EXPECT_EQ(Bytes(Row(picture, 1), Row(picture, 1) + 4), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(Bytes(Row(picture, 0), Row(picture, 0) + 4), (Bytes{0, 0, 0, 0}));
}
