// The picture preview: layout of the fitted picture, zoom by clicks and
// rubber band with its cap, linked panning, the measuring line and its
// notices, and what the window shows.

#include "PictureUiTestSupport.h"

#include "controls/bilder/PicturePreview.h"
#include "platform/ui/Cursor.h"

#include <QTest>

using namespace picture_ui_test;

namespace {

// Drives a real preview window with synthetic mouse input and checks the numbers it reports and
// the pixels it draws. The fixture puts a 200 x 200 preview on a parent that records notices, and
// the expected coordinates are worked out from that size. A typical test fills the shared picture
// through Show, chooses a mode, sends presses, moves and releases to the Qt widget, then reads
// back view, line or rectangle. Tests about drawing grab the widget and compare single pixels
// after pumping messages, so that painting has taken place. The mode has to be set before the
// mouse input, because it decides what a click or drag means.
class PicturePreviewTest : public PictureUiTest {
protected:
    void SetUp() override {
        PictureUiTest::SetUp();
        // The parent is wide enough for two previews side by side: one from x = 10 to 210 and a
        // linked one from 215 to 415. The base SetUp has to come first because it enters the
        // picture resources that the cursors are loaded from.
        ASSERT_TRUE(CreateTopLevel(parent, 50, 50, 420, 220));
        ASSERT_TRUE(Make(preview, 10, IDC_PICTURE_PREVIEW));
    }
    void TearDown() override {
        // The children go before their parent. Only the panning test creates the linked preview,
        // so in the other tests this call meets a control that has no window.
        preview.DestroyWindow();
        linked.DestroyWindow();
        parent.DestroyWindow();
        PictureUiTest::TearDown();
    }
    BOOL Make(CPicturePreview& control, int x, int id) {
        // Without a border style the client area is the full 200 x 200 of the rectangle. Changing
        // the size or adding a border would shift nearly every expected coordinate in the tests.
        return control.Create("", WS_CHILD | WS_VISIBLE, CRect(x, 10, x + 200, 210), &parent, UINT(id));
    }
    void Show(int width, int height, BYTE r = 200, BYTE g = 0, BYTE b = 0) {
        // The same picture object is refilled on each call and its address handed over again, so a
        // test can show several sizes in turn. It is a fixture member and therefore outlives the
        // test body.
        FillPicture(picture, width, height, r, g, b);
        preview.SetImage(&picture);
    }
    QWidget* Widget() { return preview.GetWidget(); }
    // Press and release at one point with no move between them, which the zoom mode takes as a
    // step and not as a rubber band.
    void Click(Qt::MouseButton button, QPoint at) {
        QTest::mousePress(Widget(), button, Qt::NoModifier, at);
        QTest::mouseRelease(Widget(), button, Qt::NoModifier, at);
    }
    double Zoom() const {
        double zoom = 0;
        CPoint offset;
        preview.GetView(zoom, offset);
        return zoom;
    }

    NoticeParent parent;
    CPicturePreview preview;
    CPicturePreview linked;
    CDibImage picture;
};

TEST_F(PicturePreviewTest, PictureRectangleFitsThePictureIntoTheClientArea) {
    struct Case {
        const char* name;
        int width;
        int height;
        CRect expected;
    };
    // The scale is the smaller of the two client-to-picture ratios, and the other direction is
    // centred. For 400 x 100 it is 200 / 400 = 0.5, giving 200 x 50 with (200 - 50) / 2 = 75
    // above. The last case needs rounding: 300 x 100 becomes 66.67 high, so the edges 66.67 and
    // 133.33 round to 67 and 133.
    const Case cases[] = {
        {"wide", 400, 100, CRect(0, 75, 200, 125)},
        {"tall", 100, 400, CRect(75, 0, 125, 200)},
        {"square", 50, 50, CRect(0, 0, 200, 200)},
        {"third", 300, 100, CRect(0, 67, 200, 133)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.width, c.height);
        EXPECT_EQ(preview.GetPictureRect(), c.expected);
    }
}

TEST_F(PicturePreviewTest, WithoutPictureOrWithAnEmptyOneTheRectangleIsTheClientArea) {
    EXPECT_FALSE(preview.HasPicture());
    EXPECT_EQ(preview.GetPictureRect(), CRect(0, 0, 200, 200));
    // An owned, empty picture (what GetImage makes) has no size to divide by.
    EXPECT_NE(preview.GetImage(), nullptr);
    // A non-null image is not enough to count as a picture. Code that tested only the pointer
    // would go on to divide by a width of zero.
    EXPECT_FALSE(preview.HasPicture());
    EXPECT_EQ(preview.GetImageWidth(), 0);
    EXPECT_EQ(preview.GetPictureRect(), CRect(0, 0, 200, 200));
    // With no width to measure against, the line counts as the whole width.
    EXPECT_DOUBLE_EQ(preview.GetLineFraction(), 1.0);
}

TEST_F(PicturePreviewTest, ZoomAndOffsetGrowTheRectangleAboutItsCentre) {
    Show(400, 100);
    preview.SetView(2.0, CPoint(10, -5));
    // 200 x 50 grows by 100 and 25 on each side, then moves.
    EXPECT_EQ(preview.GetPictureRect(), CRect(-90, 45, 310, 145));
}

// Each left click multiplies the zoom by 1.5 and each right click divides by it: 1, 1.5, 2.25,
// then back to 1.5 and 1. A further right click would give 0.67 and is held at 1. The capture must
// be free at the end, or later mouse input would still go to the preview.
TEST_F(PicturePreviewTest, ClickZoomsInByAStepAndRightClickZoomsOutNotBelowOne) {
    Show(400, 300);
    preview.SetMode(CPicturePreview::kModeZoom);
    Click(Qt::LeftButton, QPoint(100, 100));
    EXPECT_DOUBLE_EQ(Zoom(), 1.5);
    Click(Qt::LeftButton, QPoint(100, 100));
    EXPECT_DOUBLE_EQ(Zoom(), 2.25);
    Click(Qt::RightButton, QPoint(100, 100));
    EXPECT_DOUBLE_EQ(Zoom(), 1.5);
    Click(Qt::RightButton, QPoint(100, 100));
    EXPECT_DOUBLE_EQ(Zoom(), 1.0);
    Click(Qt::RightButton, QPoint(100, 100));
    EXPECT_DOUBLE_EQ(Zoom(), 1.0);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(PicturePreviewTest, RubberBandZoomNeverPassesTheLargestZoom) {
    // 400 x 100 in 200 x 200: H / Hc = 0.5 <= W / Wc = 2, so M = 3.
    struct Case {
        const char* name;
        QPoint from;
        QPoint to;
        double expected;
    };
    // The zoom is the smaller of client width / band width and client height / band height, capped
    // at 3. A band of 100 x 100 gives 200 / 100 = 2. One of 4 x 40 gives min(50, 5) = 5 and is cut
    // to 3. One of 199 x 6 gives min(200 / 199, 33.3), so the long side decides and the view
    // hardly grows.
    const Case cases[] = {
        {"half the client", QPoint(50, 50), QPoint(150, 150), 2.0},
        {"a tiny band", QPoint(100, 100), QPoint(106, 106), 3.0},
        {"a narrow band", QPoint(100, 80), QPoint(104, 120), 3.0},
        {"a wide flat band", QPoint(0, 99), QPoint(199, 105), 200.0 / 199.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(400, 100);
        // One preview serves all cases, so the view is put back to let each band start from zoom 1
        // and no offset.
        preview.SetView(1.0, CPoint(0, 0));
        preview.SetMode(CPicturePreview::kModeZoom);
        QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, c.from);
        // The move between press and release is what makes this a band; a press and release alone
        // would be a click step.
        QTest::mouseMove(Widget(), c.to);
        QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, c.to);
        EXPECT_DOUBLE_EQ(Zoom(), c.expected);
        EXPECT_LE(Zoom(), 3.0);
    }
}

// The band is 100 x 100, so the zoom is 200 / 100 = 2. That doubles the distance of its centre
// from the client centre from 50 to 100, and the offset of -100 in both directions cancels it.
TEST_F(PicturePreviewTest, BandCentreComesToTheClientCentre) {
    Show(400, 400);
    preview.SetMode(CPicturePreview::kModeZoom);
    QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(Widget(), QPoint(200, 200));
    QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    double zoom = 0;
    CPoint offset;
    preview.GetView(zoom, offset);
    EXPECT_DOUBLE_EQ(zoom, 2.0);
    // The band's centre (150, 150) was 50 right and down of the centre.
    EXPECT_EQ(offset, CPoint(-100, -100));
}

TEST_F(PicturePreviewTest, PanningMovesTheLinkedPreviewsByTheSameOffset) {
    ASSERT_TRUE(Make(linked, 215, 4));
    Show(400, 300);
    linked.SetImage(&picture);
    preview.AddLinkedPreview(&linked);
    // If the second registration were kept and the move applied once for each entry, the linked
    // preview would end at (40, -10).
    preview.AddLinkedPreview(&linked);  // once only
    preview.SetMode(CPicturePreview::kModePan);
    // Two moves show that the steps add up: (10, 5) and then (10, -10) make (20, -5), which is
    // also the last point minus the pressed one.
    QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseMove(Widget(), QPoint(60, 55));
    QTest::mouseMove(Widget(), QPoint(70, 45));
    QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 45));
    double zoom = 0;
    CPoint offset;
    linked.GetView(zoom, offset);
    EXPECT_EQ(offset, CPoint(20, -5));
    preview.GetView(zoom, offset);
    EXPECT_EQ(offset, CPoint(20, -5));
}

TEST_F(PicturePreviewTest, MeasuringLinePostsFollowingThenFinished) {
    Show(400, 100);
    preview.SetMode(CPicturePreview::kModeLine);
    // The default line crosses the picture's middle from x = 0.
    EXPECT_EQ(preview.GetLineStart(), CPoint(0, 100));
    EXPECT_EQ(preview.GetLineEnd(), CPoint(200, 100));
    // The line is drawn with two clicks and no button held between them: the first fixes the
    // start, the moves drag the end along, the second fixes the end.
    Click(Qt::LeftButton, QPoint(20, 100));
    QTest::mouseMove(Widget(), QPoint(90, 100));
    QTest::mouseMove(Widget(), QPoint(120, 100));
    Click(Qt::LeftButton, QPoint(120, 100));
    // The notices are posted, so they reach the parent only when messages are pumped.
    Pump();
    ASSERT_FALSE(parent.notices.empty());
    // The number of following notices is left open; what counts is that each one before the last
    // carries 1 and the last carries 0. The control's id in wParam tells the parent which preview
    // is meant.
    for (size_t i = 0; i + 1 < parent.notices.size(); ++i) {
        EXPECT_EQ(parent.notices[i], (Notice{WM_PREVIEW_LINE, WPARAM(IDC_PICTURE_PREVIEW), 1}));
    }
    EXPECT_EQ(parent.notices.back(), (Notice{WM_PREVIEW_LINE, WPARAM(IDC_PICTURE_PREVIEW), 0}));
    EXPECT_EQ(preview.GetLineStart(), CPoint(20, 100));
    EXPECT_EQ(preview.GetLineEnd(), CPoint(120, 100));
    // The line is 120 - 20 = 100 long on a picture shown 200 wide.
    EXPECT_DOUBLE_EQ(preview.GetLineFraction(), 0.5);
}

// From 20 to 29 is 9 pixels, one short of the limit. The end point is kept as clicked and only the
// fraction falls back to 1.0, where plain division would give 0.045.
TEST_F(PicturePreviewTest, LineShorterThanTenPixelsCountsAsTheWholeWidth) {
    Show(400, 100);
    preview.SetMode(CPicturePreview::kModeLine);
    Click(Qt::LeftButton, QPoint(20, 100));
    Click(Qt::LeftButton, QPoint(29, 100));
    EXPECT_EQ(preview.GetLineEnd(), CPoint(29, 100));
    EXPECT_DOUBLE_EQ(preview.GetLineFraction(), 1.0);
}

TEST_F(PicturePreviewTest, ZoomKeepsTheLineOnTheSamePicturePoint) {
    Show(400, 100);
    preview.SetMode(CPicturePreview::kModeLine);
    preview.SetView(2.0, CPoint(0, 0));
    // Relative to the centre (100, 100) both ends double.
    EXPECT_EQ(preview.GetLineStart(), CPoint(-100, 100));
    EXPECT_EQ(preview.GetLineEnd(), CPoint(300, 100));
    // Line and picture grow together: 400 of 400 pixels is still the whole width.
    EXPECT_DOUBLE_EQ(preview.GetLineFraction(), 1.0);
}

TEST_F(PicturePreviewTest, CursorShowsTheModeAndTheDrag) {
    Show(400, 100);
    // Each load gives a handle of its own: cursors are compared by their image.
    auto image = [](HCURSOR handle) {
        const auto icon = gdi::LookupIcon(handle);
        return icon != nullptr ? icon->image : QImage();
    };
    auto cursor = [&](UINT id) { return image(LoadCursor(Program(), MAKEINTRESOURCE(id))); };
    auto shown = [&]() {
        ::SetCursor(nullptr);
        // The message carries the hit test in its low word and the mouse message in its high word.
        // The cursor was cleared just before, so a preview that sets none gives a null image
        // instead of the one left from the previous check.
        preview.SendMessage(WM_SETCURSOR, WPARAM(preview.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return image(::GetCursor());
    };
    EXPECT_NE(cursor(IDC_PREVIEW_PAN), cursor(IDC_PREVIEW_PAN_DRAG));
    EXPECT_NE(cursor(IDC_PREVIEW_ZOOM_IN), cursor(IDC_PREVIEW_ZOOM_OUT));
    struct Case {
        const char* name;
        int mode;
        UINT id;
    };
    const Case idle[] = {
        {"pan", CPicturePreview::kModePan, IDC_PREVIEW_PAN},
        {"zoom", CPicturePreview::kModeZoom, IDC_PREVIEW_ZOOM},
        {"line", CPicturePreview::kModeLine, IDC_PREVIEW_LINE},
    };
    for (const Case& c : idle) {
        SCOPED_TRACE(c.name);
        preview.SetMode(c.mode);
        EXPECT_EQ(shown(), cursor(c.id));
    }
    preview.SetMode(CPicturePreview::kModeZoom);
    QTest::mousePress(Widget(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // The drag cursors are there only while a button is down, so they have to be read between
    // press and release.
    EXPECT_EQ(shown(), cursor(IDC_PREVIEW_ZOOM_OUT));
    QTest::mouseRelease(Widget(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    preview.SetMode(CPicturePreview::kModePan);
    QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(shown(), cursor(IDC_PREVIEW_PAN_DRAG));
    QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
}

// With nothing to show, a click in zoom mode must leave the zoom alone and must not take the
// capture.
TEST_F(PicturePreviewTest, MouseOnAnEmptyPreviewDoesNothing) {
    preview.SetMode(CPicturePreview::kModeZoom);
    Click(Qt::LeftButton, QPoint(100, 100));
    EXPECT_DOUBLE_EQ(Zoom(), 1.0);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(PicturePreviewTest, WindowShowsThePictureRectangleAndTheMeasuringLine) {
    Show(400, 100, 0, 0, 200);
    // The picture covers y = 75 to 125, so a line at y = 110 lies inside it and leaves y = 90 free
    // for checking the plain picture colour.
    preview.SetMode(CPicturePreview::kModeLine);
    Click(Qt::LeftButton, QPoint(40, 110));
    Click(Qt::LeftButton, QPoint(160, 110));
    Pump(20);
    const QImage shown = Widget()->grab().toImage();
    EXPECT_EQ(Pixel(shown, 100, 90), qRgb(0, 0, 200));     // inside the picture
    EXPECT_EQ(Pixel(shown, 100, 74), qRgb(255, 255, 255));  // above it
    EXPECT_EQ(Pixel(shown, 100, 126), qRgb(255, 255, 255)); // below it
    EXPECT_EQ(Pixel(shown, 100, 110), qRgb(0, 0, 0));       // the line, black
    EXPECT_EQ(Pixel(shown, 100, 109), qRgb(255, 255, 255)); // its white border
    EXPECT_EQ(Pixel(shown, 40, 105), qRgb(0, 0, 0));        // the cross at the start
}

TEST_F(PicturePreviewTest, ZoomedPictureShowsTheRightPartInEachCorner) {
    // A 4 x 4 picture of four 2 x 2 quadrants; rows bottom-up.
    BITMAPINFO info{};
    // A positive height means bottom-up rows. Four pixels of three bytes make 12 bytes a row,
    // already a multiple of four, so no padding is needed.
    info.bmiHeader = {40, 4, 4, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const QRgb colours[2][2] = {{qRgb(255, 0, 0), qRgb(0, 255, 0)}, {qRgb(0, 0, 255), qRgb(255, 255, 0)}};
    std::vector<BYTE> bits(16 * 4, 0);
    for (int row = 0; row < 4; ++row) {
        const int half = row < 2 ? 1 : 0;  // bottom-up: rows 0 and 1 are the lower half
        for (int x = 0; x < 4; ++x) {
            const QRgb c = colours[half][x / 2];
            // Pixels are stored blue, green, red. Row 0, x = 3 is the lower right quadrant,
            // yellow, and puts 0, 255, 255 at byte 9.
            BYTE* p = bits.data() + row * 12 + x * 3;
            p[0] = BYTE(qBlue(c));
            p[1] = BYTE(qGreen(c));
            p[2] = BYTE(qRed(c));
        }
    }
    picture.LoadInfoAndBits(&info, bits.data());
    preview.SetImage(&picture);
    struct Case {
        const char* name;
        double zoom;
        CPoint offset;
    };
    const Case cases[] = {
        {"whole", 1.0, CPoint(0, 0)},
        {"zoomed about the centre", 3.0, CPoint(0, 0)},
        {"zoomed and moved", 5.0, CPoint(13, -7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preview.SetView(c.zoom, c.offset);
        Pump(10);
        const QImage shown = Widget()->grab().toImage();
        // Taking the centre from the preview lets the samples follow the offset: (13, -7) moves it
        // from (100, 100) to (113, 93). At zoom 1 a quadrant is 100 pixels wide and larger zooms
        // only widen it, so 20 pixels from the centre is well inside each one.
        const CPoint centre = preview.GetPictureRect().CenterPoint();
        EXPECT_EQ(Pixel(shown, centre.x - 20, centre.y - 20), colours[0][0]);
        EXPECT_EQ(Pixel(shown, centre.x + 20, centre.y - 20), colours[0][1]);
        EXPECT_EQ(Pixel(shown, centre.x - 20, centre.y + 20), colours[1][0]);
        EXPECT_EQ(Pixel(shown, centre.x + 20, centre.y + 20), colours[1][1]);
    }
}

TEST_F(PicturePreviewTest, EmptyPreviewShowsItsDiagonalsAndCentredText) {
    preview.m_strText = "Keine Vorschau";
    // The text is assigned straight to the member, so the repaint has to be asked for.
    preview.Invalidate();
    Pump(20);
    const QImage shown = Widget()->grab().toImage();
    EXPECT_EQ(Pixel(shown, 30, 30), qRgb(0, 0, 0));
    EXPECT_EQ(Pixel(shown, 170, 30), qRgb(0, 0, 0));
    EXPECT_EQ(Pixel(shown, 30, 100), qRgb(255, 255, 255));
    // Text ink only in a band about the vertical middle, on both halves.
    int top = 200;
    int bottom = -1;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Pixels within one of either diagonal are left out, because their ink would stretch
            // the measured band over the full height.
            const bool diagonal = std::abs(x - y) <= 1 || std::abs(x + y - 199) <= 1;
            if (!diagonal && Pixel(shown, x, y) != qRgb(255, 255, 255)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(bottom, top);
    EXPECT_LE(std::abs((top + bottom) / 2 - 100), 4);
}

}  // namespace
