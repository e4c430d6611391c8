// DIB sections: the memory layout the program reads and writes, and the
// transfers between pictures, sections and images.

#include "GdiTestSupport.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Pen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A memory context with a DIB section selected.
struct Section {
    // A positive height gives a bottom-up section and a negative one a top-down section. The
    // member initialiser sets bits to null before this body runs, so it stays null if
    // CreateDIBSection supplies no memory.
    Section(int width, int height, WORD bitCount) {
        const BITMAPINFO info = SectionHeader(width, height, bitCount);
        dc.CreateCompatibleDC(nullptr);
        bitmap.Attach(CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        dc.SelectObject(&bitmap);
    }
    uint8_t* Bytes() { return static_cast<uint8_t*>(bits); }
    CDC dc;
    CBitmap bitmap;
    void* bits = nullptr;
};

TEST(DibSection, SetPixelLandsInTheLastRowOfABottomUpSection) {
    Section section(13, 5, 24);
    ASSERT_NE(section.bits, nullptr);
    BITMAP info;
    section.bitmap.GetBitmap(&info);
    // 13 pixels of 3 bytes take 39 bytes, and rows are padded to a multiple of 4.
    EXPECT_EQ(info.bmWidthBytes, 40);
    EXPECT_EQ(info.bmBits, section.bits);
    section.dc.SetPixel(0, 0, RGB(10, 20, 30));
    // Drawing may be batched, so it has to be flushed before the section's memory is read
    // directly.
    GdiFlush();
    // The top row is the last of 5 in memory, so it starts at byte 160.
    const uint8_t* last = section.Bytes() + 4 * 40;
    EXPECT_EQ(last[0], 30);  // blue
    EXPECT_EQ(last[1], 20);  // green
    EXPECT_EQ(last[2], 10);  // red
    EXPECT_EQ(section.Bytes()[0], 0);
}

TEST(DibSection, BytesWrittenByTheProgramComeBackThroughBitBlt) {
    Section section(4, 3, 24);
    // Top row, second pixel: in the last memory row.
    uint8_t* pixel = section.Bytes() + 2 * 12 + 3;
    // Rows are 12 bytes, so this is byte 24 + 3 = 27; the three bytes are blue, green and red.
    pixel[0] = 0x11;
    pixel[1] = 0x22;
    pixel[2] = 0x33;
    Canvas canvas(4, 3);
    canvas.dc.BitBlt(0, 0, 4, 3, &section.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(canvas.At(1, 0), RGB(0x33, 0x22, 0x11));
    // The canvas began white, so black here shows that the zero bytes were copied too.
    EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(section.dc.GetPixel(1, 0), RGB(0x33, 0x22, 0x11));
}

TEST(DibSection, TopDown32BitSectionMatchesAnImageDrawnTheSameWay) {
    Section section(20, 12, 32);
    // Starts black to match the zeroed memory of a new section, since pixels that neither shape
    // touches are compared as well.
    Canvas canvas(20, 12, RGB(0, 0, 0));
    for (CDC* dc : {&section.dc, &canvas.dc}) {
        CPen pen(PS_SOLID, 0, RGB(200, 10, 10));
        CBrush brush(RGB(10, 200, 10));
        dc->SelectObject(&pen);
        dc->SelectObject(&brush);
        dc->Ellipse(2, 1, 17, 11);
        dc->MoveTo(0, 11);
        dc->LineTo(19, 0);
    }
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Rows are 20 * 4 = 80 bytes and stored bottom-up, so picture row 0 starts at byte
            // 880.
            const uint8_t* p = section.Bytes() + (11 - y) * 80 + 4 * x;
            ASSERT_EQ(RGB(p[2], p[1], p[0]), canvas.At(x, y)) << x << "," << y;
        }
    }
    // The negative height makes this section top-down, so row y starts at y * 80 with no reversal.
    Section flipped(20, -12, 32);
    flipped.dc.BitBlt(0, 0, 20, 12, &section.dc, 0, 0, SRCCOPY);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            const uint8_t* p = flipped.Bytes() + y * 80 + 4 * x;
            ASSERT_EQ(RGB(p[2], p[1], p[0]), canvas.At(x, y)) << x << "," << y;
        }
    }
}

TEST(DibSection, EightAndSixteenBitSectionsKeepTheirLayout) {
    // BITMAPINFO has room for one colour only; the 255 entries behind it complete the table of 256
    // that an 8-bit section reads.
    struct ColorTable {
        BITMAPINFO info;
        RGBQUAD more[255];
    } table{};
    table.info = SectionHeader(5, 2, 8);
    table.info.bmiColors[0] = {0, 0, 0, 0};
    table.more[0] = {0, 0, 255, 0};  // entry 1: red
    table.more[1] = {255, 0, 0, 0};  // entry 2: blue
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    CBitmap bitmap;
    bitmap.Attach(
        CreateDIBSection(dc.GetSafeHdc(), &table.info, DIB_RGB_COLORS, &bits, nullptr, 0));
    dc.SelectObject(&bitmap);
    dc.SetPixel(1, 0, RGB(250, 5, 5));
    EXPECT_EQ(static_cast<uint8_t*>(bits)[8 + 1], 1);  // stride 8, nearest entry red

    Section section(3, 1, 16);
    section.dc.SetPixel(2, 0, RGB(255, 255, 255));
    // 16-bit pixels hold 5 bits per channel, so white is 0x7FFF, stored low byte first at offset 2
    // * 2 = 4.
    EXPECT_EQ(section.Bytes()[4], 0xFF);
    EXPECT_EQ(section.Bytes()[5], 0x7F);
}

TEST(DibSection, BadHeadersAreRefused) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // Starts non-null so that the check below proves the failing call cleared it.
    void* bits = reinterpret_cast<void*>(1);
    BITMAPINFO info = SectionHeader(10, 10, 12);
    EXPECT_EQ(CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    info = SectionHeader(0, 10, 24);
    EXPECT_EQ(CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    // Each side is valid alone, but 32768 rows of 98304 bytes come to 3221225472 bytes, more than
    // a signed 32-bit size can hold.
    info = SectionHeader(1 << 15, 1 << 15, 24);
    EXPECT_EQ(CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

TEST(DibSection, FourBitPicturesBecomeDeviceBitmapsAndStretchOntoAContext) {
    // 3 x 2, bottom-up: bottom row indexes 1 0 2, top row 3 3 3.
    struct FourBit {
        BITMAPINFO info;
        RGBQUAD more[5];
    } picture{};
    picture.info = SectionHeader(3, 2, 4);
    // Limits the colour table to the six entries present; with zero here a 4-bit picture would be
    // taken to have 16.
    picture.info.bmiHeader.biClrUsed = 6;
    picture.info.bmiColors[0] = {0, 0, 0, 0};
    picture.more[0] = {255, 255, 255, 0};
    picture.more[1] = {127, 127, 127, 0};
    picture.more[2] = {192, 192, 192, 0};
    // Two pixels share a byte, the left one in the high half: 0x10 0x20 reads as 1, 0, 2. Three
    // pixels need 12 bits, padded to 4 bytes per row.
    const uint8_t bits[8] = {0x10, 0x20, 0, 0, 0x33, 0x30, 0, 0};
    CDC screen;
    screen.CreateScreenDC();
    CBitmap device;
    device.Attach(CreateDIBitmap(screen.GetSafeHdc(), &picture.info.bmiHeader, CBM_INIT, bits,
                                 &picture.info, DIB_RGB_COLORS));
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    ASSERT_NE(memory.SelectObject(&device), nullptr);
    EXPECT_EQ(memory.GetPixel(0, 1), RGB(255, 255, 255));
    EXPECT_EQ(memory.GetPixel(2, 1), RGB(127, 127, 127));
    EXPECT_EQ(memory.GetPixel(1, 0), RGB(192, 192, 192));

    Canvas canvas(6, 4);
    // The result counts source scan lines, so it is 2 although four canvas rows are painted.
    EXPECT_EQ(StretchDIBits(canvas.dc.GetSafeHdc(), 0, 0, 6, 4, 0, 0, 3, 2, bits, &picture.info,
                            DIB_RGB_COLORS, SRCCOPY),
              2);
    EXPECT_EQ(canvas.At(5, 3), RGB(127, 127, 127));
    EXPECT_EQ(canvas.At(0, 0), RGB(192, 192, 192));

    // Three 24-bit pixels take 9 bytes, padded to 12 for each of the two rows.
    std::vector<uint8_t> out(2 * 12);
    BITMAPINFO query = SectionHeader(3, 2, 24);
    EXPECT_EQ(GetDIBits(screen.GetSafeHdc(), device, 0, 2, out.data(), &query, DIB_RGB_COLORS), 2);
    EXPECT_EQ(out[0], 255);       // bottom row, first pixel: white
    EXPECT_EQ(out[12 + 0], 192);  // top row: light grey
}

TEST(DibSection, SetDIBitsToDeviceCopiesTheGivenScanLinesUnscaled) {
    // 2 x 3 bottom-up 32-bit picture, given as its two lower scan lines.
    BITMAPINFO info = SectionHeader(2, 3, 32);
    const uint8_t lines[16] = {0, 0,   255, 0, 255, 0,   0,   0,   // bottom: red, blue
                               0, 255, 0,   0, 255, 255, 255, 0};  // middle: green, white
    Canvas canvas(3, 3, RGB(128, 128, 128));
    EXPECT_EQ(SetDIBitsToDevice(canvas.dc.GetSafeHdc(), 1, 0, 2, 3, 0, 0, 0, 2, lines, &info,
                                DIB_RGB_COLORS),
              2);
    // The top row stays grey because its scan line is not supplied, and column 0 because the copy
    // starts at x = 1. Green has no letter in the picture and shows as '?', so its colour is
    // checked separately.
    EXPECT_EQ(canvas.Picture(), Rows({"ggg", "g?.", "grb"}));
    EXPECT_EQ(canvas.At(1, 1), RGB(0, 255, 0));
}

}  // namespace
