// Sequins of the realistic renderer and the packed-DIB functions.

#include <vector>

#include <gtest/gtest.h>

#include "VerimoUmgebung.h"
#include "platform/gdi/DibSection.h"

namespace {

using verimo_test::kWeiss;
using verimo_test::Renderer;

// Packs a sequin's description into one number: the radius from bit 16 up, the form in bits 8 to
// 15, the kind in the low byte. Parameter(8, 1, 2) is 524288 + 256 + 2 = 524546. Form and kind
// must stay below 256, or they would spill into the next field.
constexpr int Parameter(int radius, int form, int art) {
    return radius * 65536 + form * 256 + art;
}

// The set pixels as positions.
std::vector<std::pair<int, int>> Pixel(Renderer& r) {
    std::vector<std::pair<int, int>> p;
    for (int row = 0; row < r.D().hoehe; ++row) {
        for (int x = 0; x < r.D().breite; ++x) {
            // White marks an empty pixel, so a pixel counts as set when it has any other colour.
            if (r.At(x, row) != kWeiss) {
                p.emplace_back(x, row);
            }
        }
    }
    return p;
}

class VerimoFormen : public ::testing::TestWithParam<int> {};

// Outer (10, 10)..(42, 42), hole (22, 22)..(30, 30): in picture rows the
// outer rectangle spans rows 64 - 42 .. 64 - 42 + 31.
TEST_P(VerimoFormen, FormStaysInsideItsOuterRectangleAndKeepsItsHole) {
    Renderer r;
    r.v.DrawPaillette(CRect(22, 22, 30, 30), CRect(10, 10, 42, 42), Parameter(4, GetParam(), 0));
    const std::vector<std::pair<int, int>> p = Pixel(r);
    // The rectangle has 32 * 32 = 1024 pixels. The lower limit keeps the loop below from passing
    // on an empty picture.
    EXPECT_GT(p.size(), 300u);
    bool schatten[7] = {};
    for (const auto& [x, row] : p) {
        EXPECT_GE(x, 10);
        EXPECT_LT(x, 42);
        EXPECT_GE(row, 22);
        EXPECT_LT(row, 54);
        // Kind 0 is drawn in colour 100. A negative answer means that the pixel has none of its
        // shades; it has to stop the test here, because k is the index into schatten.
        const int k = r.SchattenVon(100, x, row);
        ASSERT_GE(k, 0) << x << "," << row;
        schatten[k] = true;
    }
    // The hole's middle is transparent; the rings run from the lightest
    // shade at the rim to the darkest.
    EXPECT_EQ(r.At(26, 64 - 42 + 16), kWeiss);
    EXPECT_EQ(r.At(25, 64 - 42 + 15), kWeiss);
    EXPECT_TRUE(schatten[0]);
    EXPECT_TRUE(schatten[6]);
    // Column 26 is the middle of 10..42 and row 22 the top edge. Forms 0 to 3 reach this point
    // with the lightest shade; form 4 is not held to it.
    if (GetParam() != 4) {
        EXPECT_EQ(r.SchattenVon(100, 26, 64 - 42), 0);
    }
    // The names are indexed by the form number, so their order must follow the values given to the
    // suite.
    static const char* const kNamen[] = {"kreis.png", "quadrat.png", "raute.png", "blume1.png",
                                         "blume2.png"};
    r.Speichere((std::string("verimo_paillette_") + kNamen[GetParam()]).c_str());
}

INSTANTIATE_TEST_SUITE_P(Formen, VerimoFormen, ::testing::Values(0, 1, 2, 3, 4));

TEST(VerimoPaillette, CornerRadius0IsDrawnAs8) {
    Renderer a, b;
    a.v.DrawPaillette(CRect(0, 0, 0, 0), CRect(10, 10, 50, 50), Parameter(0, 1, 2));
    b.v.DrawPaillette(CRect(0, 0, 0, 0), CRect(10, 10, 50, 50), Parameter(8, 1, 2));
    EXPECT_EQ(a.D().bild, b.D().bild);
    // The third picture shows that the radius has an effect at all; without it, the equality above
    // would prove nothing.
    Renderer c;
    c.v.DrawPaillette(CRect(0, 0, 0, 0), CRect(10, 10, 50, 50), Parameter(3, 1, 2));
    EXPECT_NE(a.D().bild, c.D().bild);
}

TEST(VerimoPaillette, SameKeyAtAnotherSizeReusesThePreviousBitmap) {
    Renderer r;
    r.v.DrawPaillette(CRect(14, 14, 20, 20), CRect(10, 10, 30, 30), Parameter(0, 0, 1));
    // The second call asks for a 10 x 10 sequin without a hole. As its parameter is the same, it
    // gets the stored 20 x 20 bitmap, hole included, so neither rectangle's size is part of the
    // key.
    r.v.DrawPaillette(CRect(0, 0, 0, 0), CRect(40, 10, 50, 20), Parameter(0, 0, 1));
    // Bitmap pixel (i, j) lands at (left + i, 64 - lower edge + j).
    for (int j = 0; j < 20; ++j) {
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(r.At(40 + i, 44 + j), r.At(10 + i, 34 + j)) << i << "," << j;
        }
    }
    // The stored bitmap still has its first width, so it wasn't built again for the smaller
    // rectangle.
    EXPECT_EQ(r.D().paillette->Breite(), 20);
}

TEST(VerimoPaillette, Kinds0And4AndKinds1And5ShareTheirColour) {
    // Each picture comes from a fresh renderer, so no stored bitmap or earlier drawing can
    // influence the comparison.
    auto bild = [](int art) {
        Renderer r;
        r.v.DrawPaillette(CRect(0, 0, 0, 0), CRect(10, 10, 30, 30), Parameter(0, 0, art));
        return r.D().bild;
    };
    EXPECT_EQ(bild(0), bild(4));
    EXPECT_EQ(bild(1), bild(5));
    EXPECT_NE(bild(0), bild(1));
    EXPECT_NE(bild(2), bild(3));
    Renderer r;
    r.v.DrawPaillette(CRect(0, 0, 0, 0), CRect(10, 10, 30, 30), Parameter(0, 0, 3));
    // Kind 3 uses colour 103. Without a hole the rings go on to the middle, (20, 64 - 20), where
    // the darkest shade lies.
    EXPECT_EQ(r.SchattenVon(103, 20, 44), 6);
}

TEST(VerimoPaillette, InnerRectangleOfWidth0LeavesNoHole) {
    Renderer mit, ohne;
    mit.v.DrawPaillette(CRect(16, 16, 24, 24), CRect(10, 10, 30, 30), Parameter(0, 0, 0));
    // The inner rectangle is 8 high but has no width, which makes it empty; the middle is then
    // painted over.
    ohne.v.DrawPaillette(CRect(20, 16, 20, 24), CRect(10, 10, 30, 30), Parameter(0, 0, 0));
    EXPECT_EQ(mit.At(20, 44), kWeiss);
    EXPECT_NE(ohne.At(20, 44), kWeiss);
}

// Columns and rows are compared as signed numbers: a sequin 65,536 pixels
// left of or above the picture does not wrap into it.
TEST(VerimoPaillette, SequinFarOutsideThePictureDoesNotWrapIntoIt) {
    Renderer r;
    // Cut to 16 bits, these columns would become 10..30 and lie in the middle of the picture. The
    // next call does the same with the rows.
    r.v.DrawPaillette(CRect(0, 0, 0, 0), CRect(-65536 + 10, 10, -65536 + 30, 30), Parameter(0, 0, 0));
    r.v.DrawPaillette(CRect(0, 0, 0, 0), CRect(10, 65536 + 10, 30, 65536 + 30), Parameter(0, 0, 1));
    EXPECT_EQ(r.Gesetzt(), 0);
}

TEST(VerimoPaillette, OuterRectangleWithoutWidthOrHeightDrawsNothing) {
    Renderer r;
    // Here left is greater than right, which gives a negative width; the next rectangle has equal
    // top and bottom.
    r.v.DrawPaillette(CRect(0, 0, 0, 0), CRect(30, 10, 10, 30), Parameter(0, 0, 0));
    r.v.DrawPaillette(CRect(0, 0, 0, 0), CRect(10, 10, 30, 10), Parameter(0, 0, 0));
    EXPECT_EQ(r.Gesetzt(), 0);
}

TEST(VerimoPaillette, FanOfShadedStitchesForAPersonToLookAt) {
    Renderer r(1, 2, 135, 1, 128, 128);
    for (int i = 0; i < 24; ++i) {
        // 24 steps of 15 degrees make a full circle, so stitches at many angles to the light can
        // be compared.
        const double a = i * 3.14159265359 / 12;
        // The stitches start 12 pixels from the centre, which keeps them from piling up there, and
        // end at 60, inside the 128 x 128 picture.
        const POINT p[] = {{64 + int(12 * std::cos(a)), 64 + int(12 * std::sin(a))},
                           {64 + int(60 * std::cos(a)), 64 + int(60 * std::sin(a))}};
        r.v.SetFarbIndex(BYTE(1 + i % 3));
        r.v.Polyline(p, 2);
    }
    EXPECT_GT(r.Gesetzt(), 24 * 48);
    r.Speichere("verimo_faecher.png");
}

// ---- packed DIBs ----

struct DibFall {
    const char* name;
    WORD bits;
    DWORD benutzt;
    int farben;
    int versatz;  // -1: null
};

class DibFunktionen : public ::testing::TestWithParam<DibFall> {};

TEST_P(DibFunktionen, ColourTableAndFirstRow) {
    // There is only a header here, with no colour table or pixels behind it. That is enough, since
    // the test compares the returned address and doesn't read from it.
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biBitCount = GetParam().bits;
    h.biClrUsed = GetParam().benutzt;
    EXPECT_EQ(DIBAnzahlFarben(&h), GetParam().farben);
    const BYTE* bits = static_cast<const BYTE*>(DIBBits(&h));
    if (GetParam().versatz < 0) {
        EXPECT_EQ(bits, nullptr);
    } else {
        EXPECT_EQ(bits - reinterpret_cast<const BYTE*>(&h), GetParam().versatz);
    }
}

// The offset is the 40-byte header plus 4 bytes per colour: 40 + 4 * 256 = 1064, 40 + 4 * 16 =
// 104, 40 + 4 * 2 = 48. Depths of 16 bits and more go without a table unless colours are stated as
// used.
INSTANTIATE_TEST_SUITE_P(
    Tiefen, DibFunktionen,
    ::testing::Values(DibFall{"bits24", 24, 0, 0, 40}, DibFall{"bits8", 8, 0, 256, 1064},
                      DibFall{"bits8Used16", 8, 16, 16, 104}, DibFall{"bits1", 1, 0, 2, 48},
                      DibFall{"bits16HaveNoTable", 16, 0, 0, 40},
                      DibFall{"bits32HaveNoTable", 32, 0, 0, 40},
                      DibFall{"usedCountAbove256IsRefused", 8, 300, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DibFunktionen, NullHeader) {
    EXPECT_EQ(DIBAnzahlFarben(nullptr), 0);
    EXPECT_EQ(DIBBits(nullptr), nullptr);
}

}  // namespace
