// Colour reduction, RLE expansion, transform, colour intensity and drawing.
#include "pictures/DibImage.h"

#include "PictureFixtures.h"
#include "geometry/Transform2D.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObject.h"

#include <gtest/gtest.h>

#include <random>

using namespace picture_test;

namespace {

// Lays out colours given as blue, green, red from the bottom row up and starts over when the list
// runs out, so a single colour fills the whole picture. The list must not be empty, since its size
// is the divisor. Rows are padded with zeros to a multiple of 4 bytes: two pixels take 6 bytes of
// a row of 8.
Bytes Pixels24(int width, int height, const std::vector<Bytes>& bgr) {
    const size_t stride = size_t(DibStride(uint64_t(width), 24));
    Bytes bits(stride * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Bytes& p = bgr[size_t(y * width + x) % bgr.size()];
            std::copy(p.begin(), p.end(), bits.begin() + long(size_t(y) * stride + size_t(x) * 3));
        }
    }
    return bits;
}

// Returns a copy of the entry; tests that change the table go through GetColorTable instead.
RGBQUAD Entry(const CDibImage& picture, int index) { return picture.GetColorTable()[index]; }

}  // namespace

// ---- reduction ----

TEST(ConvertTo8Bit, TwoColours) {
    CDibImage picture;
    MakePicture(picture, 2, 2, 24, Pixels24(2, 2, {{0, 0, 0}, {255, 255, 255}}));
    ASSERT_TRUE(picture.ConvertTo8Bit());
    EXPECT_EQ(picture.GetBitCount(), 8);
    EXPECT_EQ(Entry(picture, 0).rgbRed, 0);
    EXPECT_EQ(Entry(picture, 1).rgbRed, 255);
    // White must come out as 255. The low corner of its 5-bit cell would be only 31 * 8 = 248.
    EXPECT_EQ(Entry(picture, 1).rgbBlue, 255);
    EXPECT_EQ(Row(picture, 0)[0], 0);
    EXPECT_EQ(Row(picture, 0)[1], 1);
    EXPECT_EQ(picture.GetUsedColors(), 2);
}

TEST(ConvertTo8Bit, OneCellGivesOneEntry) {
    CDibImage picture;
    // All six values lie between 8 and 15, so they share the cell 1 in each channel (value >> 3).
    // Both pixels get one entry, and its colour is the cell's corner, 1 * 8 = 8, not either
    // original.
    MakePicture(picture, 2, 1, 24, Pixels24(2, 1, {{10, 10, 10}, {14, 13, 12}}));
    ASSERT_TRUE(picture.ConvertTo8Bit());
    EXPECT_EQ(Entry(picture, 0).rgbRed, 8);
    EXPECT_EQ(Entry(picture, 0).rgbGreen, 8);
    EXPECT_EQ(Row(picture, 0)[0], 0);
    EXPECT_EQ(Row(picture, 0)[1], 0);
}

TEST(ConvertTo8Bit, PureRed) {
    CDibImage picture;
    MakePicture(picture, 1, 1, 32, {0, 0, 255, 0});
    ASSERT_TRUE(picture.ConvertTo8Bit());
    // The entry is looked up through the pixel, so the test does not depend on the index the
    // colour gets.
    const RGBQUAD e = Entry(picture, Row(picture, 0)[0]);
    EXPECT_EQ(e.rgbRed, 255);
    EXPECT_EQ(e.rgbGreen, 0);
    EXPECT_EQ(e.rgbBlue, 0);
}

TEST(ConvertTo8Bit, OneBitWidensThroughFourBits) {
    CDibImage picture;
    // 0x40 is 01000000, so of the three pixels only the middle one is set.
    MakePicture(picture, 3, 1, 1, {0x40, 0, 0, 0}, {0, 0, 0, 0, 255, 255, 255, 0});
    ASSERT_TRUE(picture.ConvertTo8Bit());
    EXPECT_EQ(picture.GetBitCount(), 8);
    EXPECT_EQ(picture.GetInfo()->bmiHeader.biClrImportant, 16u);
    EXPECT_EQ(Bytes(Row(picture, 0), Row(picture, 0) + 3), (Bytes{0, 1, 0}));
    EXPECT_EQ(Entry(picture, 1).rgbRed, 255);
}

TEST(ConvertTo8Bit, SixteenBitsUnchanged) {
    CDibImage picture;
    MakePicture(picture, 2, 1, 16, {1, 2, 3, 4});
    // The call reports success although nothing is converted, so a caller that needs 8 bits has to
    // check the depth as well.
    ASSERT_TRUE(picture.ConvertTo8Bit());
    EXPECT_EQ(picture.GetBitCount(), 16);
    EXPECT_EQ(Bytes(Row(picture, 0), Row(picture, 0) + 4), (Bytes{1, 2, 3, 4}));
}

TEST(ConvertTo8Bit, EveryPixelGetsTheNearestEntryOfItsCell) {
    // The fixed seed gives the same picture on every run. The order of the three calls in the
    // braces below is fixed by the language too, from left to right.
    std::mt19937 random(84);
    std::vector<Bytes> colours;
    for (int i = 0; i < 40 * 30; ++i) {
        colours.push_back({uint8_t(random()), uint8_t(random()), uint8_t(random())});
    }
    const Bytes original = Pixels24(40, 30, colours);
    CDibImage picture;
    MakePicture(picture, 40, 30, 24, original);
    ASSERT_TRUE(picture.ConvertTo8Bit());
    ASSERT_LE(picture.GetColorCount(), 256);
    const size_t stride = size_t(DibStride(40, 24));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const uint8_t* p = original.data() + size_t(y) * stride + size_t(x) * 3;
            // The reduction sees only the upper five bits of a channel, so distances are measured
            // from the cell's corner: a red of 77 counts as 72. Measured from the exact colour,
            // another entry could seem nearer.
            const int r = (p[2] >> 3) * 8, g = (p[1] >> 3) * 8, b = (p[0] >> 3) * 8;
            auto distance = [&](const RGBQUAD& e) {
                return (e.rgbRed - r) * (e.rgbRed - r) + (e.rgbGreen - g) * (e.rgbGreen - g) +
                       (e.rgbBlue - b) * (e.rgbBlue - b);
            };
            int best = INT32_MAX;
            for (int i = 0; i < 256; ++i) {
                best = std::min(best, distance(Entry(picture, i)));
            }
            // Distances are compared rather than indices, because two entries may be equally near
            // and either is right.
            ASSERT_EQ(distance(Entry(picture, Row(picture, y)[x])), best) << x << "," << y;
        }
    }
}

TEST(DecompressRle, DeltaLeavesSkippedPixelsAtZero) {
    // Run of 2 x index 7, delta 1 right 1 up, run of 1 x index 9, end.
    const Bytes rle = {2, 7, 0, 2, 1, 1, 1, 9, 0, 1};
    // Compression 1 is RLE8; a colour count of 0 stands for the full table of 256.
    const Bytes file = BmpFile(InfoHeader(4, 2, 8, 1, uint32_t(rle.size()), 0), GreyTable(256), rle);
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, file), 0u);
    ASSERT_TRUE(picture.DecompressRle());
    EXPECT_FALSE(picture.IsCompressed());
    // The run ends at column 2 of the bottom row. The delta moves to column 3 of the row above,
    // where the single 9 lands; the pixels passed over read 0.
    EXPECT_EQ(Bytes(Row(picture, 0), Row(picture, 0) + 4), (Bytes{7, 7, 0, 0}));
    EXPECT_EQ(Bytes(Row(picture, 1), Row(picture, 1) + 4), (Bytes{0, 0, 0, 9}));
    EXPECT_EQ(picture.GetInfo()->bmiHeader.biSizeImage, 8u);
    // A picture that is already expanded is refused, so false here does not mean damaged data.
    EXPECT_FALSE(picture.DecompressRle());
}

TEST(DecompressRle, LiteralRunsStayInsideThePicture) {
    // A literal of 5 pixels on a 3-pixel row, then a run far past the end.
    const Bytes rle = {0, 5, 1, 2, 3, 4, 5, 0, 200, 6, 0, 0, 0, 2, 255, 255, 9, 9};
    const Bytes file = BmpFile(InfoHeader(3, 1, 8, 1, uint32_t(rle.size()), 0), GreyTable(256), rle);
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, file), 0u);
    ASSERT_TRUE(picture.DecompressRle());
    // The first three literals fill the row. The other two, the run of 200 and the run after the
    // delta must all be dropped without a write outside the row. The data has no end code, so
    // running out of bytes has to end the expansion too.
    EXPECT_EQ(Bytes(Row(picture, 0), Row(picture, 0) + 3), (Bytes{1, 2, 3}));
}

// A 216-byte packed picture claiming 12,548 x 16,397 pixels at 4 bits used to
// expand and widen into hundreds of megabytes. Run-length data that cannot
// hold its picture is refused before anything that size is allocated, as a
// packed DIB and as a file; the same bytes for a picture they can hold load.
TEST(DecompressRle, AFewBytesClaimingAHugePictureAreRefused) {
    // Rows of 255 pixels, indices 1 and 2 alternating, each ended; two pixels
    // on the last row; the end of the picture.
    Bytes rle;
    for (int i = 0; i < 27; ++i) {
        // Four bytes make a row: a run of 255 pixels alternating between the halves of 0x12, then
        // the end of the line.
        rle.insert(rle.end(), {255, 0x12, 0, 0});
    }
    rle.insert(rle.end(), {2, 0x12, 0, 1});
    const auto packed = [&](int32_t width, int32_t height) {
        // Compression 2 is RLE4. Header, table and data add up to 40 + 64 + 112 = 216 bytes.
        Bytes bytes = InfoHeader(width, height, 4, 2, uint32_t(rle.size()), 16);
        const Bytes table = GreyTable(16, 17);
        bytes.insert(bytes.end(), table.begin(), table.end());
        bytes.insert(bytes.end(), rle.begin(), rle.end());
        return bytes;
    };
    // The claim is 205,749,556 pixels, while the runs spell 27 * 255 + 2 = 6,887.
    const Bytes gross = packed(12548, 16397);
    ASSERT_EQ(gross.size(), 216u);
    CDibImage picture;
    EXPECT_FALSE(picture.LoadPackedDib(gross.data(), gross.size()));
    EXPECT_FALSE(picture.IsValid());
    const Bytes datei = BmpFile(InfoHeader(12548, 16397, 4, 2, uint32_t(rle.size()), 16), GreyTable(16, 17), rle);
    EXPECT_EQ(LoadBytes(picture, datei), 0u);

    const Bytes passend = packed(255, 28);
    ASSERT_TRUE(picture.LoadPackedDib(passend.data(), passend.size()));
    ASSERT_TRUE(picture.ConvertTo8Bit());
    EXPECT_EQ(picture.GetBitCount(), 8);
    // Even columns hold 1 and odd ones 2, so columns 253 and 254 at the end of a full row read 2,
    // 1. The last row stops after two pixels and the rest of it stays 0.
    EXPECT_EQ(Bytes(Row(picture, 26) + 253, Row(picture, 26) + 255), (Bytes{2, 1}));
    EXPECT_EQ(Bytes(Row(picture, 27), Row(picture, 27) + 3), (Bytes{1, 2, 0}));
}

// ---- transform ----

TEST(Transform, RotationBy90Degrees) {
    CDibImage source;
    // Ten 8-bit pixels are padded to 12 bytes, and four such rows make the 48.
    MakePicture(source, 10, 4, 8, Bytes(48, 3), GreyTable(256));
    CTransform2D rotation;
    rotation.SetRotation(90);
    CDibImage result;
    // For a picture with a colour table the result is first made a copy of the source: Transform
    // goes by the table of the result, as the fill test below shows.
    result.Assign(source);
    ASSERT_TRUE(result.Transform(source, rotation));
    EXPECT_EQ(result.GetWidth(), 4);
    EXPECT_EQ(result.GetHeight(), 10);
}

TEST(Transform, FortyFiveDegreesOfTrueColour) {
    CDibImage source;
    MakePicture(source, 10, 10, 24, Pixels24(10, 10, {{255, 255, 255}}));
    CTransform2D rotation;
    rotation.SetRotation(45);
    CDibImage result;
    ASSERT_TRUE(result.Transform(source, rotation));
    EXPECT_TRUE(result.IsTransparent());
    const int w = result.GetWidth();
    const int h = result.GetHeight();
    // White marks the area outside the rotated source. White pixels of the source itself are
    // therefore expected as 254, or they would count as transparent too.
    EXPECT_EQ(Bytes(Row(result, 0), Row(result, 0) + 3), (Bytes{255, 255, 255}));  // a corner
    const BYTE* centre = Row(result, h / 2) + size_t(w / 2) * 3;
    EXPECT_EQ(Bytes(centre, centre + 3), (Bytes{254, 254, 254}));
}

TEST(Transform, EightBitFillRule) {
    CDibImage source;
    MakePicture(source, 4, 4, 8, Bytes(16, 3), GreyTable(256));
    CTransform2D rotation;
    rotation.SetRotation(45);
    CDibImage result;
    result.Assign(source);
    ASSERT_TRUE(result.Transform(source, rotation));
    // Without a marked entry, the corners outside the source get index 0.
    EXPECT_EQ(Row(result, 0)[0], 0);
    // The first call has replaced the result, so it is copied afresh. The mark is then set in the
    // result's table and not in the source's, and the corners follow it to index 9.
    result.Assign(source);
    result.GetColorTable()[9].rgbReserved = kColorBackground;
    ASSERT_TRUE(result.Transform(source, rotation));
    EXPECT_EQ(Row(result, 0)[0], 9);
    EXPECT_EQ(Row(result, result.GetHeight() / 2)[result.GetWidth() / 2], 3);
}

TEST(Transform, DoubleScaleRepeatsPixelsAsBlocks) {
    CDibImage source;
    // The fourth byte of each source row is padding, not a pixel.
    MakePicture(source, 3, 2, 8, {1, 2, 3, 0, 4, 5, 6, 0}, GreyTable(256));
    CTransform2D scale;
    scale.SetScale(200, 200);
    CDibImage result;
    result.Assign(source);
    ASSERT_TRUE(result.Transform(source, scale));
    ASSERT_EQ(result.GetWidth(), 6);
    ASSERT_EQ(result.GetHeight(), 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Source pixel 1 has to cover columns 0 and 1 of rows 0 and 1. Index and row halve
            // alike, so an offset of one pixel in the sampling would fail here.
            EXPECT_EQ(Row(result, y)[x], Row(source, y / 2)[x / 2]) << x << "," << y;
        }
    }
}

TEST(Transform, IdentityCopiesTheBits) {
    CDibImage source;
    MakePicture(source, 2, 2, 24, Pixels24(2, 2, {{1, 2, 3}, {255, 255, 255}}));
    CDibImage result;
    ASSERT_TRUE(result.Transform(source, CTransform2D(1, 0, 0, 1, 0, 0)));
    // Two rows of 8 bytes are compared, padding included. The source holds white pixels on
    // purpose: with nothing outside the source they stay 255 instead of becoming 254, and the
    // result is not transparent.
    EXPECT_EQ(std::memcmp(result.GetBits(), source.GetBits(), 16), 0);
    EXPECT_FALSE(result.IsTransparent());
}

// One- and four-bit results used to be left unsampled.
TEST(Transform, OneBitPicturesAreSampled) {
    CDibImage source;
    MakePicture(source, 8, 1, 1, {0xF0, 0, 0, 0}, {0, 0, 0, 0, 255, 255, 255, 0});
    CTransform2D mirror(-1, 0, 0, 1, 0, 0);
    CDibImage result;
    result.Assign(source);
    ASSERT_TRUE(result.Transform(source, mirror));
    // Each pixel is sampled at its corner: column x takes source column 8 - x,
    // so column 0 lies outside (index 0) and the rest is the mirror shifted by one.
    EXPECT_EQ(Row(result, 0)[0], 0x07);
}

TEST(Transform, TooLargeAResultFailsAndKeepsThePicture) {
    CDibImage source;
    MakePicture(source, 100, 100, 24, Bytes(30000, 1));
    CTransform2D scale;
    // Scales are in percent: this is a factor of 10,000, or a million pixels on each side.
    scale.SetScale(1000000, 1000000);
    CDibImage result;
    result.Assign(source);
    EXPECT_FALSE(result.Transform(source, scale));
    // The old width shows that the result is left as it was when the call fails.
    EXPECT_EQ(result.GetWidth(), 100);
}

// ---- colour intensity ----

TEST(AdjustColors, BrightnessAndSaturation) {
    CDibImage picture;
    MakePicture(picture, 2, 1, 24, Pixels24(2, 1, {{10, 100, 200}, {50, 60, 70}}));
    // Brightness is the first argument, saturation the second. Each case works on a copy of its
    // own, so no adjustment builds on the one before.
    CDibImage white(picture);
    ASSERT_TRUE(white.AdjustColors(1.0, 1.0));
    // Only the 6 pixel bytes are compared; the 2 padding bytes of the row are left out.
    EXPECT_EQ(Bytes(Row(white, 0), Row(white, 0) + 6), Bytes(6, 255));
    CDibImage black(picture);
    ASSERT_TRUE(black.AdjustColors(-1.0, 1.0));
    EXPECT_EQ(Bytes(Row(black, 0), Row(black, 0) + 6), Bytes(6, 0));
    CDibImage grey(picture);
    ASSERT_TRUE(grey.AdjustColors(0.0, 0.0));
    EXPECT_EQ(Row(grey, 0)[0], Row(grey, 0)[1]);
    EXPECT_EQ(Row(grey, 0)[1], Row(grey, 0)[2]);
    CDibImage empty;
    EXPECT_FALSE(empty.AdjustColors(0.5, 1.0));
}

TEST(AdjustColors, PaletteEntries) {
    CDibImage picture;
    MakePicture(picture, 1, 1, 8, {0, 0, 0, 0}, GreyTable(256));
    ASSERT_TRUE(picture.AdjustColors(1.0, 1.0));
    // The one pixel uses index 0, yet entry 20 changes: the table is adjusted without regard to
    // the entries in use.
    EXPECT_EQ(Entry(picture, 20).rgbRed, 255);
}

// A 16-bit picture has no table to adjust: its pixels change.
TEST(AdjustColors, SixteenBitPixels) {
    CDibImage picture;
    // The words are 0x4210, a middle grey, and 0x7C00, pure red, with five bits per channel. Full
    // brightness sets all 15 colour bits, 0x7FFF, and leaves the top bit clear.
    MakePicture(picture, 2, 1, 16, {0x10, 0x42, 0x00, 0x7C});
    ASSERT_TRUE(picture.AdjustColors(1.0, 1.0));
    EXPECT_EQ(Bytes(Row(picture, 0), Row(picture, 0) + 4), (Bytes{0xFF, 0x7F, 0xFF, 0x7F}));
}

// ---- drawing ----

namespace {

// A 24-bit destination image filled with one colour.
class CDestination {
public:
    // The order matters: the section has to be selected into the device context before the fill,
    // or the colour would not reach its bits. The positive height makes the rows run from the
    // bottom up.
    CDestination(int width, int height, COLORREF fill) : m_Width(width) {
        TestApplication();
        BITMAPINFO info{};
        info.bmiHeader = {40, width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        m_DC.CreateCompatibleDC(nullptr);
        m_Section = CreateDIBSection(m_DC.GetSafeHdc(), &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pBits),
                                     nullptr, 0);
        m_Old = SelectObject(m_DC.GetSafeHdc(), m_Section);
        const RECT all{0, 0, width, height};
        m_DC.FillSolidRect(&all, fill);
    }
    ~CDestination() {
        // GDI does not delete a bitmap that is still selected, so the old one goes back first. The
        // device context is a member and is destroyed only after this body.
        SelectObject(m_DC.GetSafeHdc(), m_Old);
        DeleteObject(m_Section);
    }
    CDC* DC() { return &m_DC; }
    // Blue, green, red at x of the top row y (y from the top).
    Bytes Pixel(int x, int yFromTop, int height) {
        // GDI may hold drawing calls back in a batch; without the flush the bits could still show
        // the state before the last draw.
        GdiFlush();
        const size_t stride = size_t(DibStride(uint64_t(m_Width), 24));
        // The height must be the one given to the constructor. With a height of 2, row 0 from the
        // top is row 1 in memory.
        const BYTE* p = m_pBits + size_t(height - 1 - yFromTop) * stride + size_t(x) * 3;
        return Bytes(p, p + 3);
    }

private:
    int m_Width;
    CDC m_DC;
    HBITMAP m_Section = nullptr;
    HGDIOBJ m_Old = nullptr;
    // Points into the section's memory and goes away with it, which is why Pixel returns a copy.
    BYTE* m_pBits = nullptr;
};

}  // namespace

TEST(DrawTransparent, InvisiblePaletteEntriesLeaveTheDestination) {
    CDibImage picture;
    Bytes table = GreyTable(4, 60);
    MakePicture(picture, 4, 1, 8, {0, 1, 2, 3}, table);
    picture.GetColorTable()[1].rgbReserved = kColorInvisible;
    // The second flag makes sure the invisible bit is tested by itself and not the whole byte for
    // equality.
    picture.GetColorTable()[3].rgbReserved = kColorInvisible | kColorUsed;
    // The flags were written straight into the table, so the picture has to work out its
    // transparency again before it is drawn.
    picture.UpdateTransparency();
    ASSERT_TRUE(picture.IsTransparent());
    CDestination dest(4, 1, RGB(10, 200, 30));
    DrawTransparentParams params{dest.DC(), {0, 0, 4, 1}, {0, 0, 4, 1}};
    EXPECT_EQ(picture.DrawTransparent(params), 1);
    // The fill of red 10, green 200, blue 30, in the byte order of the bits.
    const Bytes background = {30, 200, 10};
    EXPECT_EQ(dest.Pixel(0, 0, 1), (Bytes{0, 0, 0}));
    EXPECT_EQ(dest.Pixel(1, 0, 1), background);
    EXPECT_EQ(dest.Pixel(2, 0, 1), (Bytes{120, 120, 120}));
    EXPECT_EQ(dest.Pixel(3, 0, 1), background);
    // The table and its flags are back as they were.
    EXPECT_EQ(Entry(picture, 3).rgbReserved, kColorInvisible | kColorUsed);
    // Entry 2 is 2 * 60 = 120.
    EXPECT_EQ(Entry(picture, 2).rgbRed, 120);
}

TEST(DrawTransparent, AlphaOfThirtyTwoBitPictures) {
    CDibImage clear;
    // The fourth byte of a pixel is its alpha. With 0 the colours 1, 2, 3 must leave no trace on
    // the destination.
    MakePicture(clear, 2, 1, 32, {1, 2, 3, 0, 4, 5, 6, 0});
    clear.UpdateTransparency();
    CDestination dest(2, 1, RGB(10, 200, 30));
    DrawTransparentParams params{dest.DC(), {0, 0, 2, 1}, {0, 0, 2, 1}};
    clear.DrawTransparent(params);
    EXPECT_EQ(dest.Pixel(0, 0, 1), (Bytes{30, 200, 10}));
    EXPECT_EQ(dest.Pixel(1, 0, 1), (Bytes{30, 200, 10}));
    CDibImage opaque;
    MakePicture(opaque, 2, 1, 32, {1, 2, 3, 255, 4, 5, 6, 255});
    opaque.UpdateTransparency();
    // Drawn over the same destination, which still shows the fill because the first picture
    // changed nothing.
    opaque.DrawTransparent(params);
    EXPECT_EQ(dest.Pixel(0, 0, 1), (Bytes{1, 2, 3}));
    EXPECT_EQ(dest.Pixel(1, 0, 1), (Bytes{4, 5, 6}));
}

TEST(Draw, OpaqueAndInvalid) {
    CDibImage picture;
    MakePicture(picture, 2, 2, 24, Pixels24(2, 2, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}));
    CDestination dest(2, 2, RGB(0, 0, 0));
    EXPECT_NE(picture.Draw(dest.DC(), {0, 0, 2, 2}, nullptr), 0);
    EXPECT_EQ(dest.Pixel(0, 1, 2), (Bytes{1, 2, 3}));  // bottom row first in the picture
    // The fourth colour is the right pixel of the second row in memory, which is the top row on
    // the destination.
    EXPECT_EQ(dest.Pixel(1, 0, 2), (Bytes{10, 11, 12}));
    CDibImage empty;
    // An empty picture draws nothing and returns 0 from both ways of drawing.
    EXPECT_EQ(empty.Draw(dest.DC(), {0, 0, 2, 2}, nullptr), 0);
    DrawTransparentParams params{dest.DC(), {0, 0, 2, 2}, {0, 0, 2, 2}};
    EXPECT_EQ(empty.DrawTransparent(params), 0);
}
