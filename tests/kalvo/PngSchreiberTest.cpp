/*
 * Paints a known RGBA picture, passes it to SchreibePng and has Qt decode the bytes, so the writer
 * is judged by an independent reader. Every byte and the resolution in dots per metre must return
 * unchanged. A second test feeds pictures whose size and buffer disagree or are empty, and looks
 * at both the result and the output vector.
 */
#include <cstdint>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "kalvo/dib/PngSchreiber.h"

namespace {

// A picture like a design export: a transparent white ground, runs of flat
// thread colour, and a row of shades that changes at every pixel.
std::vector<uint8_t> Muster(int breite, int hoehe) {
    std::vector<uint8_t> rgba(size_t(breite) * size_t(hoehe) * 4);
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            uint8_t* p = &rgba[(size_t(y) * size_t(breite) + size_t(x)) * 4];
            if (y == hoehe / 2) {
                // The casts wrap on purpose: at x = 60 the red value 420 is stored as 164 and the
                // blue value 3600 as 16.
                p[0] = uint8_t(x * 7);
                p[1] = uint8_t(255 - x * 3);
                p[2] = uint8_t(x * x);
                p[3] = 255;
            } else if ((x / 5 + y / 3) % 3 == 0) {
                p[0] = 200;
                p[1] = 30;
                p[2] = uint8_t(40 + y);
                p[3] = 255;
            } else {
                p[0] = p[1] = p[2] = 255;
                p[3] = 0;
            }
        }
    }
    return rgba;
}

// The file is a PNG any reader takes, with every pixel and the resolution as
// given.
TEST(PngSchreiberTest, ReadsBackPixelForPixelWithItsResolution) {
    const int breite = 61;
    const int hoehe = 23;
    const std::vector<uint8_t> rgba = Muster(breite, hoehe);
    std::vector<uint8_t> png;
    ASSERT_TRUE(SchreibePng(rgba, breite, hoehe, 10000, png));
    // Converted to RGBA byte order, since the decoder may pick another pixel layout and the loop
    // below compares raw bytes.
    const QImage gelesen = QImage::fromData(png.data(), int(png.size()), "PNG")
                               .convertToFormat(QImage::Format_RGBA8888);
    ASSERT_FALSE(gelesen.isNull());
    ASSERT_EQ(gelesen.width(), breite);
    ASSERT_EQ(gelesen.height(), hoehe);
    EXPECT_EQ(gelesen.dotsPerMeterX(), 10000);
    EXPECT_EQ(gelesen.dotsPerMeterY(), 10000);
    for (int y = 0; y < hoehe; ++y) {
        const uint8_t* zeile = gelesen.constScanLine(y);
        for (int x = 0; x < breite * 4; ++x) {
            ASSERT_EQ(zeile[x], rgba[size_t(y) * size_t(breite) * 4 + size_t(x)])
                << "byte " << x << " of row " << y;
        }
    }
}

TEST(PngSchreiberTest, RefusesAnEmptyOrShortPicture) {
    // Filled beforehand, so an empty vector after the refusal proves it was cleared.
    std::vector<uint8_t> png{1, 2, 3};
    EXPECT_FALSE(SchreibePng({}, 0, 5, 0, png));
    EXPECT_TRUE(png.empty());
    // 63 bytes where 4 x 4 pixels need 64.
    EXPECT_FALSE(SchreibePng(std::vector<uint8_t>(4 * 4 * 4 - 1), 4, 4, 0, png));
    EXPECT_TRUE(SchreibePng(std::vector<uint8_t>(4 * 4 * 4), 4, 4, 0, png));
    EXPECT_FALSE(png.empty());
}

}  // namespace
