// Text output: alignment, background cells, rotation, DrawText layout and
// prefixes, font mapping, mappings and code pages.

#include "GdiTestSupport.h"

#include "platform/gdi/CodePage.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/FontMapping.h"

#include <gtest/gtest.h>
#include <QFontInfo>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The bounding box of the pixels that are not the background.
CRect InkBox(const Canvas& canvas, int width, int height, COLORREF background = kWhite) {
    // Starts inside out, so the first inked pixel sets all four edges. Without ink it stays that
    // way: left remains at the width and is greater than right, which the tests use to tell
    // whether anything was drawn.
    CRect box(width, height, -1, -1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (canvas.At(x, y) != background) {
                // LONG is named because the box edge and the loop counter may be different integer
                // types, which min would not accept together. The right and bottom edges are
                // exclusive, hence the + 1 there.
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        }
    }
    return box;
}

// Gives each test its own 20-pixel font. The negative height asks for the size of the characters
// without internal leading, not for the height of the whole cell.
class Text : public ::testing::Test {
protected:
    void SetUp() override {
        font.CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    }
    CFont font;
};

TEST_F(Text, RightBottomAlignmentPutsTheInkLeftOfAndAboveThePoint) {
    Canvas canvas(120, 60);
    canvas.dc.SelectObject(&font);
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    const CSize extent = canvas.dc.GetTextExtent("Muster", 6);
    canvas.dc.TextOut(100, 50, "Muster", 6);
    const CRect ink = InkBox(canvas, 120, 60);
    // Guards the checks that follow: an empty box would satisfy some of them without any text
    // drawn.
    ASSERT_LT(ink.left, ink.right);
    EXPECT_LE(ink.right, 100);
    EXPECT_LE(ink.bottom, 50);
    // The point is the lower right corner of the text cell, so the ink must lie between 100 minus
    // the width and 100, and between 50 minus the height and 50.
    EXPECT_GE(ink.left, 100 - extent.cx);
    EXPECT_GE(ink.top, 50 - extent.cy);
}

// The red canvas makes both effects visible. The cell is filled with white behind the glyphs, and
// pixels outside it must stay red. The first half relies on the default background mode, which is
// opaque.
TEST_F(Text, OpaqueFillsExactlyTheExtentCellAndTransparentLeavesIt) {
    Canvas canvas(120, 60, kRed);
    canvas.dc.SelectObject(&font);
    canvas.dc.SetTextColor(kBlack);
    canvas.dc.SetBkColor(kWhite);
    const CSize extent = canvas.dc.GetTextExtent("Tag", 3);
    canvas.dc.TextOut(10, 5, "Tag", 3);
    // Nothing is left red inside the cell, nothing outside it changed.
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 120; ++x) {
            const bool inCell = x >= 10 && x < 10 + extent.cx && y >= 5 && y < 5 + extent.cy;
            EXPECT_EQ(canvas.At(x, y) != kRed, inCell) << x << "," << y;
        }
    }
    Canvas clear(120, 60, kRed);
    clear.dc.SelectObject(&font);
    clear.dc.SetBkMode(TRANSPARENT);
    clear.dc.TextOut(10, 5, "Tag", 3);
    int white = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 120; ++x) {
            // Black text on red cannot produce white, so a white pixel would have to come from a
            // painted background.
            white += clear.At(x, y) == kWhite;
        }
    }
    EXPECT_EQ(white, 0);
}

TEST_F(Text, Escapement900GrowsUpwards) {
    CFont rotated;
    // Escapement and orientation count in tenths of a degree, anticlockwise, so 900 turns the text
    // a quarter to run up the canvas.
    rotated.CreateFont(-20, 0, 900, 900, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    Canvas canvas(60, 120);
    canvas.dc.SelectObject(&rotated);
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.SetTextAlign(TA_BOTTOM);
    canvas.dc.TextOut(40, 110, "Lineal", 6);
    const CRect ink = InkBox(canvas, 60, 120);
    const CSize extent = canvas.dc.GetTextExtent("Lineal", 6);
    ASSERT_LT(ink.left, ink.right);
    EXPECT_LE(ink.bottom, 110);
    EXPECT_GT(ink.Height(), ink.Width());
    // The extent is measured along the text, so its width becomes the height on the canvas: the
    // ink may reach from 110 up to 110 minus that width.
    EXPECT_GE(ink.top, 110 - extent.cx);
    EXPECT_LE(ink.right, 40);  // the glyphs stand left of the baseline
}

TEST_F(Text, CalcRectWithWordBreakAnswersOneLineHeightPerWord) {
    Canvas canvas(200, 200);
    canvas.dc.SelectObject(&font);
    TEXTMETRIC metrics;
    ASSERT_TRUE(canvas.dc.GetTextMetrics(&metrics));
    const CSize word = canvas.dc.GetTextExtent("Nadel", 5);
    // Five spare pixels hold one word but not a second, which forces three lines. The bottom of 10
    // is deliberately too small, since the call has to replace it.
    CRect rect(0, 0, word.cx + 5, 10);
    const int height =
        canvas.dc.DrawText("Nadel Nadel Nadel", -1, &rect, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(height, 3 * metrics.tmHeight);
    EXPECT_EQ(rect.bottom, 3 * metrics.tmHeight);
    // The right edge shrinks from the width offered to that of the widest line, here a single
    // word.
    EXPECT_EQ(rect.right, word.cx);
    EXPECT_EQ(InkBox(canvas, 200, 200).left, 200);  // nothing drawn
}

TEST_F(Text, PrefixUnderlinesTheNextCharacterUnlessNoPrefix) {
    // Ink below the baseline under the first glyph: the underline.
    auto inkUnderFirstGlyph = [&](UINT format) {
        Canvas canvas(120, 40);
        canvas.dc.SelectObject(&font);
        canvas.dc.SetBkMode(TRANSPARENT);
        CRect rect(0, 0, 120, 40);
        canvas.dc.DrawText("&Neu", -1, &rect, format | DT_SINGLELINE);
        TEXTMETRIC metrics;
        canvas.dc.GetTextMetrics(&metrics);
        const int nWidth = canvas.dc.GetTextExtent("N", 1).cx;
        int under = 0;
        // Text drawn without vertical alignment starts at row 0, so the ascent is also the canvas
        // row of the baseline. Scanning starts one row further down, clear of the letter's foot,
        // and N has no part that descends.
        for (int y = metrics.tmAscent + 1; y < metrics.tmHeight; ++y) {
            for (int x = 0; x < nWidth; ++x) {
                under += canvas.At(x, y) != kWhite;
            }
        }
        return under;
    };
    EXPECT_GT(inkUnderFirstGlyph(0), 0);
    // With DT_NOPREFIX the "&" shows and nothing lies under the first glyph.
    EXPECT_EQ(inkUnderFirstGlyph(DT_NOPREFIX), 0);
}

// Needs the listed families to be installed. The suite has its own name because GoogleTest does
// not let TEST and TEST_F share one.
TEST(TextFonts, WindowsFacesMapToInstalledFamilies) {
    struct Case {
        const char* face;
        const char* family;
    };
    const Case cases[] = {{"Arial", "Liberation Sans"},
                          {"MS Sans Serif", "Liberation Sans"},
                          {"Times New Roman", "Liberation Serif"},
                          {"Courier New", "Liberation Mono"},
                          {"Wingdings", "DejaVu Sans"}};
    for (const Case& c : cases) {
        LOGFONT logFont{};
        logFont.lfHeight = -9;
        // The structure was zeroed, so copying at most one character less than the field holds
        // leaves a terminator in place.
        std::strncpy(logFont.lfFaceName, c.face, LF_FACESIZE - 1);
        const gdi::DeviceFont font(logFont, 1.0, 1.0);
        // QFontInfo tells which font is really in use, while the QFont itself would only repeat
        // the family asked for.
        EXPECT_EQ(QFontInfo(font.Font()).family().toStdString(), c.family) << c.face;
        EXPECT_EQ(font.EmPixels(), 9);
    }
}

TEST_F(Text, AnIsotropicScaleMakesTextTwiceAsTallAndUpright) {
    Canvas plain(200, 100);
    plain.dc.SelectObject(&font);
    plain.dc.SetBkMode(TRANSPARENT);
    plain.dc.TextOut(10, 10, "Hg", 2);
    const CRect small = InkBox(plain, 200, 100);

    Canvas scaled(200, 100);
    scaled.dc.SetMapMode(MM_ANISOTROPIC);
    scaled.dc.SetWindowExt(100, -100);
    // 100 logical units now span 200 pixels and y points up. The text point 5,-5 therefore falls
    // on device pixel 10,10, the same as in the plain canvas, and only the size differs.
    scaled.dc.SetViewportExt(200, 200);
    scaled.dc.SelectObject(&font);
    scaled.dc.SetBkMode(TRANSPARENT);
    scaled.dc.TextOut(5, -5, "Hg", 2);
    const CRect large = InkBox(scaled, 200, 100);
    // Both heights are rounded to whole pixels, so doubling may be off by up to two.
    EXPECT_NEAR(large.Height(), 2 * small.Height(), 2);
    // Upright: the text still starts below the reference point.
    EXPECT_GE(large.top, 10);
    // Logical heights agree up to the rounding of whole device pixels.
    EXPECT_NEAR(scaled.dc.GetTextExtent("Hg", 2).cy, plain.dc.GetTextExtent("Hg", 2).cy, 1);
}

TEST(TextCodePages, BytesConvertThroughTheCurrentCodePage) {
    EXPECT_EQ(GetACP(), 1252u);
    EXPECT_EQ(gdi::FromAnsi("\xE4"), QString(QChar(0x00E4)));
    // The code page applies to the whole process, not to one context. It has to be reset at the
    // end, or later tests would read their text as Big5.
    ASSERT_TRUE(gdi::SetAnsiCodePage(950));
    // The Big5 pair A4 40 is U+4E00 ("one"); a lone lead byte is refused.
    EXPECT_EQ(gdi::FromAnsi("\xA4\x40"), QString(QChar(0x4E00)));
    EXPECT_EQ(gdi::FromAnsi("a\xA4"), QStringLiteral("a\uFFFD"));
    // An unknown code page is refused and the one in force stays.
    EXPECT_FALSE(gdi::SetAnsiCodePage(12345));
    EXPECT_EQ(GetACP(), 950u);
    gdi::ResetAnsiCodePage();
    EXPECT_EQ(GetACP(), 1252u);
}

TEST_F(Text, StockFontsAndMetricsFollowTheMapping) {
    Canvas canvas(10, 10);
    CFont gui;
    ASSERT_TRUE(gui.CreateStockObject(DEFAULT_GUI_FONT));
    canvas.dc.SelectObject(&gui);
    TEXTMETRIC metrics;
    canvas.dc.GetTextMetrics(&metrics);
    // Height without internal leading is the em size, so this checks the size of the font and not
    // the spacing of its lines.
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 11);
    CFont points;
    // The size is in tenths of a point: 90 is 9 points, and 9 * 96 / 72 gives 12 pixels.
    ASSERT_TRUE(points.CreatePointFont(90, "Arial"));
    LOGFONT logFont;
    points.GetLogFont(&logFont);
    EXPECT_EQ(logFont.lfHeight, -12);  // 9 points at 96 dpi
}

TEST_F(Text, TabsGoToTheirStopsAndExtTextOutClipsToItsRectangle) {
    Canvas canvas(200, 40);
    canvas.dc.SelectObject(&font);
    const int stops[] = {60, 120};
    // Each tab moves to the next stop, so b starts at 60 and c at 120, and the total width is 120
    // plus the width of c. The stops must lie beyond the text before them for this to hold.
    const CSize extent = canvas.dc.TabbedTextOut(0, 0, "a\tb\tc", 5, 2, stops, 0);
    EXPECT_EQ(extent.cx, 120 + canvas.dc.GetTextExtent("c", 1).cx);
    EXPECT_EQ(extent.cy, canvas.dc.GetTextExtent("c", 1).cy);
    // A single stop is taken as a repeating distance, so the first tab leads to 60.
    const CSize fixed = canvas.dc.TabbedTextOut(0, 0, "a\tb", 3, 1, stops, 0);
    EXPECT_EQ(fixed.cx, 60 + canvas.dc.GetTextExtent("b", 1).cx);

    Canvas clipped(60, 30, kRed);
    clipped.dc.SelectObject(&font);
    clipped.dc.SetBkColor(kWhite);
    clipped.dc.SetBkMode(TRANSPARENT);
    const CRect box(5, 5, 20, 25);
    // ETO_OPAQUE fills the rectangle even though the background mode is transparent, and
    // ETO_CLIPPED cuts off letters wider than its 15 pixels. The changed area is therefore the
    // rectangle exactly.
    clipped.dc.ExtTextOut(5, 5, ETO_OPAQUE | ETO_CLIPPED, &box, "WWWW", 4, nullptr);
    EXPECT_EQ(InkBox(clipped, 60, 30, kRed), box);
}

}  // namespace
