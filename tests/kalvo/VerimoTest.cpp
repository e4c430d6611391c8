// The realistic renderer: shades, the stitch profile, shaded segments and
// the copies of the picture into a device context.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "MusterUmgebung.h"
#include "VerimoUmgebung.h"
#include "kalvo/verimo/VerimoProfil.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Palette.h"

namespace {

using verimo_test::kHintergrund;
using verimo_test::kWeiss;
using verimo_test::Renderer;

// The profile takes the sine of the angle between stitch and light, not the angle: 0 is along the
// light, 1 across it.
double SinGrad(double grad) {
    return std::sin(grad * 3.14159265359 / 180.0);
}

// ---- stitch profile with fixed weights W_k = 0.07 + 0.01 k ----

struct ProfilFall {
    const char* name;
    double x;
    // The boundaries are shares of the stitch length, from 0 at the start to 1 at the end. Twelve
    // of them enclose eleven runs, and two equal neighbours mean that the run between them is
    // empty.
    int grenzen[12];  // trunc(10000 P_k)
};

class StichProfil : public ::testing::TestWithParam<ProfilFall> {};

TEST_P(StichProfil, BoundariesFollowTheAngleToTheLight) {
    // Weight 0 stays unused; the weights count from 1 like the runs they belong to.
    VerimoGewichte w{};
    for (int k = 1; k <= 11; ++k) {
        w[size_t(k)] = 0.07 + 0.01 * k;
    }
    const VerimoProfil p = BerechneStichProfil(GetParam().x, w);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(int(10000 * p[size_t(k)]), GetParam().grenzen[k]) << "P" << k;
    }
}

// The first three boundaries are sums of the weights 0.08, 0.09 and 0.10 at any angle: 800, 1700,
// 2700. Along the light the last four runs are empty and the stitch ends in its highlight. Between
// 44.2 and 44.7 degrees this turns round: boundaries 4 to 8 fall together, the highlight vanishes
// and dark runs appear at the far end.
INSTANTIATE_TEST_SUITE_P(
    Winkel, StichProfil,
    ::testing::Values(
        ProfilFall{"along", 0, {0, 800, 1700, 2700, 6100, 7300, 8600, 10000, 10000, 10000, 10000, 10000}},
        ProfilFall{"sin30", SinGrad(30), {0, 800, 1700, 2700, 8271, 9144, 10000, 10000, 10000, 10000, 10000, 10000}},
        ProfilFall{"sin40", SinGrad(40), {0, 800, 1700, 2700, 9372, 10000, 10000, 10000, 10000, 10000, 10000, 10000}},
        ProfilFall{"sin44_2", SinGrad(44.2), {0, 800, 1700, 2700, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000}},
        ProfilFall{"sin44_7", SinGrad(44.7), {0, 800, 1700, 2700, 9986, 9986, 9986, 9986, 9986, 10000, 10000, 10000}},
        ProfilFall{"sin55", SinGrad(55), {0, 800, 1700, 2700, 8981, 8981, 8981, 8981, 8981, 9614, 10000, 10000}},
        ProfilFall{"sin65", SinGrad(65), {0, 800, 1700, 2700, 7340, 7340, 7340, 7340, 7340, 8439, 9458, 10000}},
        ProfilFall{"across", 1, {0, 800, 1700, 2700, 5000, 5000, 5000, 5000, 5000, 6500, 8200, 10000}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- shade table ----

struct SchattenFall {
    const char* name;
    int farbe;
    short helligkeit;
    COLORREF schatten[7];
};

class Schattentabelle : public ::testing::TestWithParam<SchattenFall> {};

TEST_P(Schattentabelle, SevenShadesOfEachColour) {
    // The brightness is the last argument; the others are the values the renderer also gets in the
    // other tests.
    Renderer r(1, 1, 90, 1, 64, 64, GetParam().helligkeit);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(r.Schatten(GetParam().farbe, k), GetParam().schatten[k]) << "shade " << k;
    }
}

// Shade 0 is the lightest and 6 the darkest. Fifty more in brightness moves a colour up by four
// shades where both exist: red100 shade 5 equals red50 shade 1, and red150 shade 5 equals red100
// shade 1. A changed formula should keep that pattern across the rows.
INSTANTIATE_TEST_SUITE_P(
    Golden, Schattentabelle,
    ::testing::Values(
        SchattenFall{"red50", 1, 50, {RGB(190, 27, 38), RGB(164, 20, 30), RGB(136, 14, 22), RGB(106, 8, 15), RGB(86, 5, 11), RGB(64, 3, 7), RGB(44, 1, 4)}},
        SchattenFall{"red100", 1, 100, {RGB(225, 120, 127), RGB(218, 91, 100), RGB(210, 63, 74), RGB(202, 36, 47), RGB(186, 26, 37), RGB(164, 20, 30), RGB(144, 15, 24)}},
        SchattenFall{"red150", 1, 150, {RGB(252, 241, 241), RGB(245, 207, 210), RGB(237, 173, 177), RGB(229, 137, 144), RGB(224, 115, 123), RGB(218, 91, 100), RGB(212, 72, 81)}},
        SchattenFall{"blue50", 2, 50, {RGB(18, 115, 209), RGB(14, 98, 180), RGB(9, 81, 150), RGB(5, 62, 117), RGB(4, 50, 95), RGB(2, 36, 70), RGB(1, 24, 48)}},
        SchattenFall{"blue100", 2, 100, {RGB(118, 177, 236), RGB(88, 160, 231), RGB(58, 143, 226), RGB(26, 125, 221), RGB(17, 112, 205), RGB(14, 98, 180), RGB(11, 85, 158)}},
        SchattenFall{"blue150", 2, 150, {RGB(241, 247, 253), RGB(208, 228, 249), RGB(173, 209, 244), RGB(137, 188, 239), RGB(113, 175, 235), RGB(88, 160, 231), RGB(66, 148, 228)}},
        SchattenFall{"grey50", 3, 50, {RGB(238, 225, 225), RGB(205, 168, 168), RGB(170, 115, 115), RGB(132, 70, 70), RGB(107, 46, 46), RGB(80, 25, 25), RGB(55, 12, 12)}},
        SchattenFall{"grey100", 3, 100, {RGB(252, 252, 252), RGB(252, 252, 252), RGB(251, 251, 251), RGB(250, 250, 250), RGB(232, 215, 215), RGB(205, 168, 168), RGB(180, 130, 130)}},
        // A shade that comes out pure white keeps blue 254: white marks
        // empty pixels.
        SchattenFall{"whiteShadeKeepsBlue254", 3, 150, {RGB(255, 255, 254), RGB(254, 254, 254), RGB(253, 253, 253), RGB(253, 253, 253), RGB(252, 252, 252), RGB(252, 252, 252), RGB(251, 251, 251)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Verimo, RepeatColourIsColour104AndBackgroundColour0) {
    // The 0 makes the renderer opaque, so colour 0 is the background and not the white that marks
    // empty pixels.
    Renderer r(0);
    EXPECT_EQ(r.Schatten(0, 0), kHintergrund);
    EXPECT_EQ(r.Schatten(0, 1), RGB(0, 0, 0));
    EXPECT_NE(r.Schatten(104, 3), r.Schatten(103, 3));
}

// ---- shaded segments ----

// The shade the renderer gives each point of the first segment after a
// clear, from the same generator and profile, the runs in point order.
std::vector<int> ErwarteteSchatten(double x, int64_t laenge, bool gespiegelt) {
    CVerimoZufall zufall;
    // The seed must be the one a clear sets. The generator moves on with each segment, so the
    // result holds for the first one only.
    zufall.Seed(1);
    VerimoGewichte w{};
    // All eleven weights are drawn, in the order of k, even if the angle leaves some runs empty.
    // Skipping one would shift all later numbers of the sequence.
    for (int k = 1; k <= 11; ++k) {
        w[size_t(k)] = 0.07 + zufall.Next() * 0.1 / CVerimoZufall::kMax;
    }
    const VerimoProfil p = BerechneStichProfil(x, w);
    // The shade of each run: from the dark end up to the highlight in run 6, then a second dark
    // end. Runs 4 to 6, the ones with shades below 3, are those that disappear across the light.
    constexpr int kLaufSchatten[11] = {6, 5, 4, 3, 2, 1, 0, 3, 4, 5, 6};
    std::vector<int> schatten(static_cast<size_t>(laenge));
    for (int64_t i = 0; i < laenge; ++i) {
        int lauf = 10;
        // Looks from the last run down for the first one whose start isn't beyond point i. The
        // starts are cut to whole points: with 60 points and a boundary at 0.08, int(4.8) = 4, so
        // points 0 to 3 are in run 0. Empty runs are passed over by themselves.
        while (lauf > 0 && i < int64_t(double(laenge) * p[size_t(lauf)])) {
            --lauf;
        }
        // Mirroring changes where a shade is stored, not how it is found: point 0 of 60 goes to
        // place 59.
        schatten[size_t(gespiegelt ? laenge - 1 - i : i)] = kLaufSchatten[lauf];
    }
    return schatten;
}

TEST(Verimo, PolylineOfOnePointDrawsNothingAndAnswers0) {
    Renderer r;
    const POINT p[] = {{5, 5}};
    EXPECT_EQ(r.v.Polyline(p, 1), 0);
    EXPECT_EQ(r.v.Polyline(nullptr, 2), 0);
    const POINT gleich[] = {{5, 5}, {5, 5}};
    // Two equal points are a valid call and answer 1, but a segment without length has no pixels.
    EXPECT_EQ(r.v.Polyline(gleich, 2), 1);
    EXPECT_EQ(r.Gesetzt(), 0);
}

TEST(Verimo, WithLightingOffASegmentIsShadedAsAcrossTheLight) {
    Renderer r(1, 1, 90, 0);
    const POINT p[] = {{60, 10}, {0, 10}};  // leftward: forward only because lighting is off
    r.v.SetFarbIndex(1);
    ASSERT_EQ(r.v.Polyline(p, 2), 1);
    const std::vector<int> erwartet = ErwarteteSchatten(1.0, 60, false);
    for (int i = 0; i < 60; ++i) {
        // Heights count upward from the lower edge, so y = 10 is picture row 64 - 10 = 54. The 60
        // points run from x = 60 down to 1; the end point itself isn't drawn.
        EXPECT_EQ(r.SchattenVon(1, 60 - i, 64 - 10), erwartet[size_t(i)]) << "point " << i;
        // Across the light the shades below 3 don't occur, so there is no highlight.
        EXPECT_GE(erwartet[size_t(i)], 3);
    }
    EXPECT_EQ(erwartet.front(), 6);
    EXPECT_EQ(erwartet.back(), 6);
}

// Light at 90 degrees comes from the left: a horizontal stitch has its
// highlight at its left end whichever way it was sewn.
TEST(Verimo, HorizontalStitchHasItsHighlightTowardTheLightBothWays) {
    for (const bool nachRechts : {true, false}) {
        Renderer r(1, 1, 90, 1);
        const POINT p[] = {{nachRechts ? 2 : 62, 20}, {nachRechts ? 62 : 2, 20}};
        r.v.SetFarbIndex(2);
        r.v.Polyline(p, 2);
        // Rightward the stitch covers columns 2 to 61, leftward 62 down to 3. Columns 3 and 61 are
        // the outermost ones that both have.
        EXPECT_EQ(r.SchattenVon(2, 3, 44), 0) << (nachRechts ? "rightward" : "leftward");
        EXPECT_EQ(r.SchattenVon(2, 61, 44), 6) << (nachRechts ? "rightward" : "leftward");
        // Forward points run from the first end: rightward is mirrored.
        const std::vector<int> erwartet = ErwarteteSchatten(0.0, 60, nachRechts);
        for (int i = 0; i < 60; ++i) {
            const int x = nachRechts ? 2 + i : 62 - i;
            EXPECT_EQ(r.SchattenVon(2, x, 44), erwartet[size_t(i)]) << "point " << i;
        }
    }
}

TEST(Verimo, VerticalStitchUnderSideLightHasNoHighlight) {
    Renderer r(1, 1, 90, 1);
    // A vertical stitch stands at right angles to the light from the side, which is the same case
    // as lighting switched off.
    const POINT p[] = {{20, 2}, {20, 62}};
    r.v.SetFarbIndex(1);
    r.v.Polyline(p, 2);
    int gesetzt = 0;
    for (int row = 0; row < 64; ++row) {
        // An empty pixel gives -1 and is left out. The count of 60 at the end ensures that the
        // loop did meet the whole stitch.
        const int k = r.SchattenVon(1, 20, row);
        if (k >= 0) {
            ++gesetzt;
            EXPECT_GE(k, 3) << "row " << row;
        }
    }
    EXPECT_EQ(gesetzt, 60);
}

TEST(Verimo, TwoRenderersInitialisedAlikeDrawIdentically) {
    std::vector<POINT> punkte;
    for (int i = 0; i < 40; ++i) {
        // The remainders scatter the points over the 64 x 64 picture and are the same in each run,
        // which gives many directions without a random source.
        punkte.push_back(POINT{(i * 37) % 64, (i * 23) % 64});
    }
    Renderer a, b;
    a.v.SetFarbIndex(1);
    b.v.SetFarbIndex(1);
    a.v.Polyline(punkte.data(), int(punkte.size()));
    b.v.Polyline(punkte.data(), int(punkte.size()));
    EXPECT_EQ(a.D().bild, b.D().bild);
    // Two empty pictures would be equal as well; this makes sure something was drawn.
    EXPECT_GT(a.Gesetzt(), 200);
    // A clear restarts the widths: the same drawing again is the same.
    const std::vector<BYTE> erstes = a.D().bild;
    a.v.ClearDIBs();
    a.v.Polyline(punkte.data(), int(punkte.size()));
    EXPECT_EQ(a.D().bild, erstes);
}

TEST(Verimo, PenSquaresOfWidth2And3) {
    struct Fall {
        unsigned short breite;
        // An even width has no middle: width 2 extends from the point (10, 54) one column to the
        // left and one row down in number, to 9 and 53. Width 3 adds a pixel on both sides.
        int x0, x1, r0, r1;  // the square, inclusive
    };
    // A one-pixel segment collects the point (10, 64 - 10).
    for (const Fall& f : {Fall{2, 9, 10, 53, 54}, Fall{3, 9, 11, 53, 55}, Fall{1, 10, 10, 54, 54}}) {
        Renderer r(1, f.breite);
        // From (10, 10) to (11, 10) only the first point is collected, as the end point isn't
        // drawn. The square seen is therefore a single print of the pen.
        const POINT p[] = {{10, 10}, {11, 10}};
        r.v.Polyline(p, 2);
        EXPECT_EQ(r.Gesetzt(), (f.x1 - f.x0 + 1) * (f.r1 - f.r0 + 1)) << "width " << f.breite;
        EXPECT_NE(r.At(f.x0, f.r0), kWeiss) << "width " << f.breite;
        EXPECT_NE(r.At(f.x1, f.r1), kWeiss) << "width " << f.breite;
    }
}

TEST(Verimo, InitRoundsTheWidthUpToAMultipleOf4) {
    Renderer r(1, 1, 90, 1, 1001, 3);
    EXPECT_EQ(r.D().breite, 1004);
    EXPECT_EQ(r.D().bildInfo.header.biWidth, 1004);
    EXPECT_EQ(r.D().bildInfo.header.biBitCount, 24);
    // 1004 pixels of 3 bytes make rows of 3012 bytes, already a multiple of 4. So no padding is
    // needed, and three rows take 1004 * 3 * 3 bytes.
    EXPECT_EQ(r.D().bild.size(), size_t(1004 * 3 * 3));
}

TEST(Verimo, ClearPaintsColour0WhenOpaqueAndWhiteWhenTransparent) {
    Renderer opak(0), transparent(1);
    for (int i : {0, 100, 64 * 64 - 1}) {
        EXPECT_EQ(opak.At(i % 64, i / 64), kHintergrund);
        EXPECT_EQ(transparent.At(i % 64, i / 64), kWeiss);
    }
    // The mask serves the transparent copy. An opaque renderer does without it; a transparent one
    // keeps it at the size of the picture.
    EXPECT_TRUE(opak.D().maske.empty());
    EXPECT_EQ(transparent.D().maske.size(), transparent.D().bild.size());
}

TEST(Verimo, ColourIndexAboveTheTableIsTakenAsANeedle) {
    Renderer r;
    // 150 is above the highest colour, 104, and ends up as 51; 104 itself is taken as it is.
    r.v.SetFarbIndex(150);
    EXPECT_EQ(r.D().farbe, 51);
    r.v.SetFarbIndex(104);
    EXPECT_EQ(r.D().farbe, 104);
    const POINT p[] = {{0, 0}, {63, 63}};
    // The largest index a byte can hold must also lead to a colour in the table that a stitch can
    // be drawn with.
    r.v.SetFarbIndex(255);
    EXPECT_EQ(r.v.Polyline(p, 2), 1);
}

// A segment far longer than 65535 pixels is shaded along its whole length;
// only its visible part is walked.
TEST(Verimo, LongSegmentIsShadedAlongItsWholeLength) {
    Renderer r(1, 1, 90, 0);
    const POINT p[] = {{-100000, 30}, {100, 30}};
    r.v.SetFarbIndex(1);
    r.v.Polyline(p, 2);
    const std::vector<int> erwartet = ErwarteteSchatten(1.0, 100100, false);
    for (int x = 0; x < 64; ++x) {
        // Column x is point x + 100000 of 100100, beyond 0.99 of the length, and so lies in the
        // last dark run. Shading fitted to the visible part alone would show the whole profile
        // within these 64 columns.
        EXPECT_EQ(r.At(x, 34), r.Schatten(1, erwartet[size_t(x + 100000)])) << x;
    }
    EXPECT_EQ(r.Gesetzt(), 64);
}

TEST(Verimo, PictureTooLargeToHoldLeavesTheRendererEmpty) {
    // At 3 bytes per pixel this picture would take 30 billion bytes. The calls below must all cope
    // with the empty buffer: the polyline still answers 1, and the copy leaves the green image as
    // it was.
    Renderer r(1, 1, 90, 1, 100000, 100000);
    EXPECT_TRUE(r.D().bild.empty());
    const POINT p[] = {{0, 0}, {50, 50}};
    EXPECT_EQ(r.v.Polyline(p, 2), 1);
    r.v.DrawPaillette(CRect(0, 0, 0, 0), CRect(0, 0, 20, 20), 0);
    QImage bild(16, 16, QImage::Format_RGB32);
    bild.fill(Qt::green);
    CDC dc;
    dc.AttachImage(&bild);
    r.v.SetToDevice(dc.GetSafeHdc(), 1, 0);
    EXPECT_EQ(bild.pixel(3, 3), QColor(Qt::green).rgb());
}

// Palette mode stores colour indices; sequins need 24-bit pixels and
// leave such a picture alone.
TEST(Verimo, PaletteModeStoresShadeIndices) {
    std::array<unsigned long, 104> farben = verimo_test::Farben();
    CVerimo v(farben.data(), 100, 1, 1, 0);
    v.Init(0, 0, 16, 16, 1, 90, 0);
    v.ClearDIBs();
    VerimoDaten& d = VerimoZugang::Von(v);
    // 16 * 16 pixels take 256 bytes, one index each, where 24-bit mode would need three times
    // that.
    ASSERT_EQ(d.bild.size(), 256u);
    EXPECT_EQ(d.bildInfo.header.biBitCount, 8);
    EXPECT_EQ(d.schatten[0].rgbBlue, 255);  // index 0 is white, the empty pixel
    EXPECT_EQ(d.bildInfo.farben[255].rgbRed, 0);
    // The sequin is drawn before any stitch, so a picture full of index 0 proves that it changed
    // nothing.
    v.DrawPaillette(CRect(0, 0, 0, 0), CRect(2, 2, 14, 14), 0);
    EXPECT_EQ(std::count(d.bild.begin(), d.bild.end(), 0), 256);
    v.SetFarbIndex(40);
    const POINT p[] = {{0, 8}, {16, 8}};
    v.Polyline(p, 2);
    // Lighting off: the ends in shade 6, colour 40's entries wrap at 256.
    EXPECT_EQ(d.bild[size_t(8 * 16)], BYTE((40 * 7 + 6) & 0xFF));
    std::vector<unsigned long> out(256, 7);
    v.GetPalette(out.data());
    EXPECT_EQ(out[255], 0u);
}

// ---- copies, palette ----

QRgb Q(COLORREF c) {
    // The two formats hold red and blue in opposite places, so a COLORREF can't be compared with a
    // pixel directly. qRgb also sets the opaque alpha that pixel() returns.
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

TEST(Verimo, OpaqueCopyOfTheTopRowsOfALastBand) {
    Renderer r(0, 1, 90, 1, 8, 8);
    // Device rows 0..3 of the picture in one colour, 4..7 in another.
    for (int row = 0; row < 8; ++row) {
        for (int x = 0; x < 8; ++x) {
            // Row 0 of the picture is its lowest line, so rows 4 to 7, in colour 1, are device
            // rows 0 to 3. The index 1 * 7 + 3 is shade 3 of that colour.
            r.D().SetzePixel(x, row, row >= 4 ? 1 * 7 + 3 : 2 * 7 + 3);
        }
    }
    QImage bild(8, 20, QImage::Format_RGB32);
    bild.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&bild);
    // The second band of an 8-row picture starts at device row 8. With 3 rows asked for, it takes
    // the picture's top three, all in colour 1, and the image below row 10 stays white.
    r.v.SetToDevice(dc.GetSafeHdc(), 2, 3);
    for (int y = 0; y < 20; ++y) {
        const QRgb erwartet = y >= 8 && y < 11 ? Q(r.Schatten(1, 3)) : qRgb(255, 255, 255);
        EXPECT_EQ(bild.pixel(4, y), erwartet) << "row " << y;
    }
    // Band 1 with 0 rows copies the full height, from device row 0 in colour 1 to row 7 in colour
    // 2.
    r.v.SetToDevice(dc.GetSafeHdc(), 1, 0);
    EXPECT_EQ(bild.pixel(4, 0), Q(r.Schatten(1, 3)));
    EXPECT_EQ(bild.pixel(4, 7), Q(r.Schatten(2, 3)));
}

TEST(Verimo, TransparentCopyLeavesTheDeviceUnderEmptyPixels) {
    Renderer r(1, 3);
    const POINT p[] = {{5, 30}, {58, 30}};
    r.v.SetFarbIndex(2);
    r.v.Polyline(p, 2);
    QImage bild(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // A different colour for nearly each place: a pixel moved or painted by mistake can't
            // match its surroundings by chance.
            bild.setPixel(x, y, qRgb(x * 4, y * 4, 77));
        }
    }
    const QImage vorher = bild;
    CDC dc;
    dc.AttachImage(&bild);
    dc.SetViewportOrg(7, 9);  // the copy works in device pixels
    r.v.SetToDevice(dc.GetSafeHdc(), 1, 0);
    int gezeichnet = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The picture is stored from the bottom up, the image from the top down, hence 63 - y.
            // The columns aren't shifted by 7, since the copy ignores the viewport origin.
            const COLORREF c = r.At(x, 63 - y);
            if (c == kWeiss) {
                EXPECT_EQ(bild.pixel(x, y), vorher.pixel(x, y)) << x << "," << y;
            } else {
                ++gezeichnet;
                EXPECT_EQ(bild.pixel(x, y), Q(c)) << x << "," << y;
            }
        }
    }
    // A pen 3 wide over 53 points sets about 159 pixels, so the check also fails if the copy drew
    // just a thin line.
    EXPECT_GT(gezeichnet, 100);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(7, 9));
}

TEST(Verimo, GetPaletteHands184ShadesAsColorref) {
    Renderer r;
    // The fill value shows how far the call writes: places 184 and up must keep it.
    std::vector<unsigned long> out(256, 0xABCDEFu);
    EXPECT_EQ(r.v.GetPalette(out.data()), 184);
    EXPECT_EQ(out[0], r.Schatten(0, 0));
    EXPECT_EQ(out[7 + 2], r.Schatten(1, 2));
    // Place 183 is 26 * 7 + 1, so the list breaks off within colour 26 after its second shade.
    EXPECT_EQ(out[183], r.Schatten(26, 1));
    EXPECT_EQ(out[184], 0xABCDEFu);
    EXPECT_EQ(out[255], 0xABCDEFu);
}

TEST(Verimo, SetPaletteSelects255ShadesAndAnswersThePrevious) {
    Renderer r;
    QImage bild(4, 4, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&bild);
    CPalette* vorher = dc.GetCurrentPalette();
    EXPECT_EQ(r.v.SetPalette(&dc), vorher);
    CPalette* neu = dc.GetCurrentPalette();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->GetEntryCount(), 255);
    PALETTEENTRY e{};
    // Entry 8 is 1 * 7 + 1, shade 1 of colour 1, the same order as in GetPalette.
    neu->GetPaletteEntries(8, 1, &e);
    EXPECT_EQ(RGB(e.peRed, e.peGreen, e.peBlue), r.Schatten(1, 1));
    EXPECT_EQ(e.peFlags, PC_NOCOLLAPSE);
    dc.SelectPalette(vorher, FALSE);
}

// ---- background picture ----

// A packed 24-bit DIB of w x h pixels in one colour.
std::vector<BYTE> PackedDib(int w, int h, COLORREF c) {
    // DIB rows are rounded up to a multiple of 4 bytes: 2 pixels take 6 bytes and become 8, 3
    // pixels take 9 and become 12. A width of 0 gives 0, and the buffer is then just the header.
    const int zeile = (w * 3 + 3) & ~3;
    std::vector<BYTE> d(40 + size_t(zeile * h), 0);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(d.data());
    header->biSize = 40;
    header->biWidth = w;
    header->biHeight = h;
    header->biPlanes = 1;
    header->biBitCount = 24;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The pixels start right behind the 40-byte header, as 24-bit pictures have no colour
            // table here. Their bytes are in the order blue, green, red.
            BYTE* p = &d[40 + size_t(y * zeile + x * 3)];
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    }
    return d;
}

// An abort function that answers false to the first question, so the drawing is given up before a
// pixel is set.
bool Verweigert(unsigned short) {
    return false;
}

// The resolution comes from the profile, so these tests need the environment's own folder and can
// set it without touching other settings.
class VerimoHintergrund : public muster_test::MusterUmgebung {
protected:
    int Zeichne(Renderer& r, void* dib, KalvoAbbruch abbruch, CRect* ergebnis = nullptr) {
        // The image is there to supply a device context. The tests read the result from the
        // renderer's memory, not from here.
        QImage bild(64, 64, QImage::Format_RGB32);
        CDC dc;
        dc.AttachImage(&bild);
        return r.v.DrawBackgroundDIB(dc.GetSafeHdc(), dib, nullptr, CRect(0, 0, 8, 8),
                                     CRect(0, 0, 8, 8), CRect(0, 0, 8, 8), 1.0, 1, 1, CPoint(0, 0),
                                     CPoint(0, 0), ergebnis, 1, 0, abbruch);
    }
};

TEST_F(VerimoHintergrund, OnePictureCentredInRectangle1) {
    // Sizes are counted in units of 254 to the inch. A resolution of 254 makes one pixel one unit,
    // which keeps the expected positions easy to follow.
    KalvoApp().WriteProfileInt("Druck Einstellung", "ResolutionX", 254);
    KalvoApp().WriteProfileInt("Druck Einstellung", "ResolutionY", 254);
    Renderer r;
    std::vector<BYTE> dib = PackedDib(2, 2, RGB(200, 0, 0));
    CRect ergebnis;
    EXPECT_EQ(Zeichne(r, dib.data(), nullptr, &ergebnis), 1);
    // Two pixels centred in eight leave 3 on either side, which gives 3..5.
    EXPECT_EQ(ergebnis, CRect(3, 3, 5, 5));
    // Read back from the top-down memory bitmap: device row y is row 63 - y.
    EXPECT_EQ(r.At(3, 60), RGB(200, 0, 0));
    EXPECT_EQ(r.At(4, 59), RGB(200, 0, 0));
    EXPECT_EQ(r.At(5, 60), kWeiss);
    EXPECT_EQ(r.Gesetzt(), 4);
}

// Tiles fill rectangle 1 from its middle out, an odd number each way.
TEST_F(VerimoHintergrund, TiledPictureCoversRectangle1) {
    KalvoApp().WriteProfileInt("Druck Einstellung", "ResolutionX", 254);
    KalvoApp().WriteProfileInt("Druck Einstellung", "ResolutionY", 254);
    Renderer r;
    std::vector<BYTE> dib = PackedDib(2, 2, RGB(0, 150, 0));
    QImage bild(64, 64, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&bild);
    EXPECT_EQ(r.v.DrawBackgroundDIB(dc.GetSafeHdc(), dib.data(), nullptr, CRect(0, 0, 8, 8),
                                    CRect(0, 0, 8, 8), CRect(0, 0, 8, 8), 1.0, 1, 1, CPoint(0, 0),
                                    CPoint(0, 0), nullptr, 0, 1, nullptr),
              1);
    // Seven tiles of 2 pixels from -3 on: columns and rows 0 .. 10.
    EXPECT_EQ(r.Gesetzt(), 11 * 11);
    EXPECT_EQ(r.At(10, 63 - 10), RGB(0, 150, 0));
    EXPECT_EQ(r.At(11, 63 - 10), kWeiss);
}

TEST_F(VerimoHintergrund, AbortThatAlwaysRefusesLeavesThePictureWhite) {
    Renderer r;
    std::vector<BYTE> dib = PackedDib(4, 4, RGB(200, 0, 0));
    // A drawing that was given up still answers 1; the 0 below is kept for a missing picture.
    EXPECT_EQ(Zeichne(r, dib.data(), &Verweigert), 1);
    EXPECT_EQ(r.Gesetzt(), 0);
    EXPECT_EQ(Zeichne(r, nullptr, nullptr), 0);
}

TEST_F(VerimoHintergrund, ResolutionOf0IsTakenAs150) {
    KalvoApp().WriteProfileInt("Druck Einstellung", "ResolutionX", 0);
    KalvoApp().WriteProfileInt("Druck Einstellung", "ResolutionY", 0);
    Renderer r;
    std::vector<BYTE> dib = PackedDib(3, 3, RGB(0, 0, 200));
    CRect ergebnis;
    EXPECT_EQ(Zeichne(r, dib.data(), nullptr, &ergebnis), 1);
    // 3 pixels at 150 dpi are round(3 * 254 / 150) = 5 units.
    EXPECT_EQ(ergebnis.Width(), 5);
}

TEST_F(VerimoHintergrund, EmptyPictureDrawsNothing) {
    Renderer r;
    // The header is valid but the width is 0, so no pixel data follows. The call accepts the
    // picture, answers 1 and leaves the memory bitmap empty.
    std::vector<BYTE> dib = PackedDib(0, 4, RGB(0, 0, 200));
    EXPECT_EQ(Zeichne(r, dib.data(), nullptr), 1);
    EXPECT_EQ(r.Gesetzt(), 0);
}

}  // namespace
