/*
 * Checks what a device context remembers: its selected objects, its attributes, its stack of saved
 * levels, and the rules for bitmaps, stock objects and palette colours. SelectObject hands back
 * the object it replaces, and the tests use that pointer both to compare identity and to put the
 * old object back. SaveDC pushes the whole state and RestoreDC goes back to a chosen level. The
 * palette table is shared beyond a single context, so the test that changes it also restores it.
 */
#include "GdiTestSupport.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/PaletteTable.h"
#include "platform/gdi/Pen.h"

#include <gtest/gtest.h>
#include <array>

TEST(State, SelectObjectReturnsThePreviousObject) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CPen first(PS_SOLID, 0, RGB(1, 2, 3));
    CPen second(PS_DOT, 0, RGB(4, 5, 6));
    CPen* stock = dc.SelectObject(&first);
    ASSERT_NE(stock, nullptr);
    // A new context starts with the stock black pen and white brush, and the first selection
    // returns wrappers for them rather than null.
    EXPECT_EQ(stock->m_hObject, GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.SelectObject(&second), &first);
    EXPECT_EQ(dc.SelectObject(stock), &second);
    EXPECT_EQ(dc.GetCurrentPen(), stock);

    CBrush brush(RGB(7, 8, 9));
    CBrush* white = dc.SelectObject(&brush);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->m_hObject, GetStockObject(WHITE_BRUSH));
    CGdiObject* previous = dc.SelectStockObject(NULL_BRUSH);
    EXPECT_EQ(previous, &brush);
    // The variable has the base type CGdiObject, so the brush must be recognised from the object
    // itself. The result is the same wrapper that FromHandle gives for the stock handle.
    EXPECT_EQ(dc.SelectObject(previous), CGdiObject::FromHandle(GetStockObject(NULL_BRUSH)));

    CPen empty;
    // A pen without a handle is refused: the answer is null and the current pen stays selected.
    EXPECT_EQ(dc.SelectObject(&empty), nullptr);
    EXPECT_EQ(dc.GetCurrentPen(), stock);
}

TEST(State, StockObjectsSurviveDeletion) {
    CGdiObject stock;
    ASSERT_TRUE(stock.CreateStockObject(GRAY_BRUSH));
    EXPECT_EQ(stock.GetObjectType(), OBJ_BRUSH);
    // Deleting a stock object reports success, but the shared handle stays valid for its other
    // users.
    EXPECT_TRUE(stock.DeleteObject());
    EXPECT_EQ(GetObjectType(GetStockObject(GRAY_BRUSH)), OBJ_BRUSH);
    EXPECT_EQ(GetStockObject(HOLLOW_BRUSH), GetStockObject(NULL_BRUSH));
    // A number that names no stock object gives null.
    EXPECT_EQ(GetStockObject(99), nullptr);
}

// The pen's wrapper is destroyed at the end of the inner block, yet the context goes on drawing in
// red. LineTo leaves out its end point, so columns 0 to 2 are set and column 3 stays white.
TEST(State, AnObjectDeletedWhileSelectedKeepsDrawing) {
    Canvas canvas(4, 1);
    {
        CPen red(PS_SOLID, 0, RGB(255, 0, 0));
        canvas.dc.SelectObject(&red);
    }
    canvas.dc.MoveTo(0, 0);
    canvas.dc.LineTo(3, 0);
    EXPECT_EQ(canvas.Picture(), Rows({"rrr."}));
}

TEST(State, RestoreDCBringsBackMappingObjectsAndAttributes) {
    Canvas canvas(8, 8);
    CDC& dc = canvas.dc;
    CPen pen(PS_SOLID, 0, RGB(255, 0, 0));
    CBrush brush(RGB(0, 0, 255));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    // The mode comes first, because the extents can be set freely only in an isotropic or
    // anisotropic mode.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(2, -2);
    dc.SetViewportExt(4, 4);
    dc.SetViewportOrg(1, 7);
    dc.SetROP2(R2_XORPEN);
    dc.SetBkColor(RGB(1, 1, 1));
    dc.MoveTo(2, 3);
    // The clip is given in logical units. With a scale of 2 and the origin at 1,7, the range 0 to
    // 2 becomes device columns 1 to 5 and rows 3 to 7, which lie inside the 8 x 8 canvas. The clip
    // box can therefore come back below without being cut.
    dc.IntersectClipRect(0, 0, 2, 2);
    EXPECT_EQ(dc.SaveDC(), 1);

    dc.SelectStockObject(NULL_PEN);
    dc.SelectStockObject(BLACK_BRUSH);
    // A fixed metric mode brings its own extents, so restoring must bring back the extents as well
    // as the mode.
    dc.SetMapMode(MM_LOMETRIC);
    dc.SetViewportOrg(0, 0);
    dc.SetROP2(R2_NOT);
    dc.SetBkColor(RGB(2, 2, 2));
    dc.MoveTo(9, 9);
    dc.SelectClipRgn(nullptr);
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SetROP2(R2_BLACK);

    // -1 means the most recently saved level: the first call returns to level 2, the second to
    // level 1, and the last one in this test finds nothing saved and fails.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetROP2(), R2_NOT);
    EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(dc.GetWindowExt(), CSize(2, -2));
    EXPECT_EQ(dc.GetViewportExt(), CSize(4, 4));
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(1, 7));
    EXPECT_EQ(dc.GetCurrentPen(), &pen);
    EXPECT_EQ(dc.GetCurrentBrush(), &brush);
    EXPECT_EQ(dc.GetROP2(), R2_XORPEN);
    EXPECT_EQ(dc.GetBkColor(), RGB(1, 1, 1));
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(2, 3));
    CRect box;
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 2, 2));
    EXPECT_FALSE(dc.RestoreDC(-1));
}

// Level 1 holds R2_BLACK, level 2 R2_WHITE and level 3 R2_NOT. With three levels saved, 0, 4 and
// -4 name none of them and are refused.
TEST(State, RestoreDCByLevelDropsThatLevelAndLaterOnes) {
    CDC dc;
    dc.SetROP2(R2_BLACK);
    dc.SaveDC();
    dc.SetROP2(R2_WHITE);
    dc.SaveDC();
    dc.SetROP2(R2_NOT);
    dc.SaveDC();
    dc.SetROP2(R2_NOP);
    EXPECT_FALSE(dc.RestoreDC(0));
    EXPECT_FALSE(dc.RestoreDC(4));
    EXPECT_FALSE(dc.RestoreDC(-4));
    // Going back to level 2 discards levels 2 and 3, so the next SaveDC answers 2 again.
    EXPECT_TRUE(dc.RestoreDC(2));
    EXPECT_EQ(dc.GetROP2(), R2_WHITE);
    EXPECT_EQ(dc.SaveDC(), 2);  // level 1 is left
    EXPECT_TRUE(dc.RestoreDC(1));
    EXPECT_EQ(dc.GetROP2(), R2_BLACK);
}

TEST(State, RestoreDCReselectsTheSavedBitmap) {
    Canvas canvas(3, 2);
    canvas.dc.SaveDC();
    CBitmap other;
    ASSERT_TRUE(other.CreateBitmap(5, 5, 1, 24, nullptr));
    // The old bitmap is not put back by hand here; RestoreDC has to do that, and release the other
    // one.
    EXPECT_EQ(canvas.dc.SelectObject(&other), &canvas.bitmap);
    EXPECT_TRUE(canvas.dc.RestoreDC(-1));
    EXPECT_EQ(canvas.dc.GetCurrentBitmap(), &canvas.bitmap);
    // The other bitmap is free again for another context.
    CDC second;
    second.CreateCompatibleDC(nullptr);
    EXPECT_NE(second.SelectObject(&other), nullptr);
}

TEST(State, ABitmapIsSelectedIntoOneMemoryContextAtATime) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(4, 4, 1, 32, nullptr));
    CDC a;
    CDC b;
    a.CreateCompatibleDC(nullptr);
    b.CreateCompatibleDC(&a);
    CBitmap* original = a.SelectObject(&bitmap);
    ASSERT_NE(original, nullptr);
    // The bitmap is still held by the first context. Once that context takes its original bitmap
    // back, the same call succeeds.
    EXPECT_EQ(b.SelectObject(&bitmap), nullptr);
    a.SelectObject(original);
    EXPECT_NE(b.SelectObject(&bitmap), nullptr);

    QImage image(4, 4, QImage::Format_RGB32);
    CDC onImage;
    ASSERT_TRUE(onImage.AttachImage(&image));
    CBitmap spare;
    spare.CreateBitmap(2, 2, 1, 32, nullptr);
    // The spare bitmap is selected nowhere, so the refusal comes from the context: one attached to
    // an image does not take bitmaps.
    EXPECT_EQ(onImage.SelectObject(&spare), nullptr);
}

TEST(State, BitmapsReportTheirSizeAndDepth) {
    // 24-bit rows are padded to 16 bits: 2 pixels = 6 bytes, 3 pixels = 10.
    const BYTE bits[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0, 0, 0, 0,
                         0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0, 0, 0, 0};
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(3, 2, 1, 24, bits));
    BITMAP info{};
    EXPECT_EQ(bitmap.GetBitmap(&info), int(sizeof(BITMAP)));
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    EXPECT_EQ(info.bmWidthBytes, 10);
    EXPECT_EQ(info.bmBitsPixel, 24);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0x03, 0x02, 0x01));  // stored blue, green, red
    // The second row starts at byte 10, so its pixel 1 is bytes 13 to 15. Rows padded to 12 bytes
    // would give other values here.
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(0x16, 0x15, 0x14));

    CBitmap compatible;
    ASSERT_TRUE(compatible.CreateCompatibleBitmap(&dc, 7, 5));
    compatible.GetBitmap(&info);
    // The new bitmap takes the depth of the one selected into the context.
    EXPECT_EQ(info.bmBitsPixel, 24);
    CDC fresh;
    fresh.CreateCompatibleDC(nullptr);
    CBitmap monochrome;
    ASSERT_TRUE(monochrome.CreateCompatibleBitmap(&fresh, 7, 5));
    monochrome.GetBitmap(&info);
    // A fresh memory context holds a monochrome bitmap, so a compatible one has 1 bit per pixel.
    // Seven pixels need one byte, padded to two.
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_EQ(info.bmWidthBytes, 2);

    CBitmap invalid;
    // A width of zero and a depth of 8 bits are both refused.
    EXPECT_FALSE(invalid.CreateBitmap(0, 5, 1, 32, nullptr));
    EXPECT_FALSE(invalid.CreateBitmap(5, 5, 1, 8, nullptr));
}

TEST(State, PaletteIndexColoursComeFromTheColourTable) {
    // The table outlives this test, so its colours are copied first and written back at the end.
    // The checks in between use EXPECT, since a failing ASSERT would return before the table is
    // restored.
    std::array<COLORREF, PALETTE_TABLE_SIZE> saved{};
    for (int i = 0; i < PALETTE_TABLE_SIZE; ++i) {
        saved[size_t(i)] = GetPaletteIndexColor(UINT(i));
    }
    const COLORREF table[] = {RGB(0, 0, 0), RGB(10, 20, 30), RGB(200, 100, 50)};
    SetPaletteIndexTable(table, 3);

    Canvas canvas(4, 2);
    CPen pen(PS_SOLID, 0, PALETTEINDEX(2));
    canvas.dc.SelectObject(&pen);
    canvas.dc.MoveTo(0, 0);
    canvas.dc.LineTo(2, 0);
    EXPECT_EQ(canvas.At(0, 0), RGB(200, 100, 50));
    CBrush brush(PALETTEINDEX(1));
    const CRect rect(0, 1, 4, 2);
    canvas.dc.FillRect(&rect, &brush);
    EXPECT_EQ(canvas.At(3, 1), RGB(10, 20, 30));
    // SetPixel answers the resolved colour, not the palette index it was given.
    EXPECT_EQ(canvas.dc.SetPixel(3, 0, PALETTEINDEX(1)), RGB(10, 20, 30));
    // An index far beyond the three entries just set resolves to black.
    EXPECT_EQ(ResolveColor(PALETTEINDEX(300)), RGB(0, 0, 0));
    EXPECT_EQ(ResolveColor(PALETTERGB(1, 2, 3)), RGB(1, 2, 3));

    SetPaletteIndexTable(saved.data(), PALETTE_TABLE_SIZE);
}

TEST(State, SeveralWrappersMayHoldOneStockObject) {
    CBrush first;
    CBrush second;
    EXPECT_TRUE(first.CreateStockObject(NULL_BRUSH));
    EXPECT_TRUE(second.CreateStockObject(NULL_BRUSH));
    // Both wrappers hold the same handle, and looking it up gives the one attached last.
    EXPECT_EQ(CGdiObject::FromHandle(GetStockObject(NULL_BRUSH)), &second);
}
