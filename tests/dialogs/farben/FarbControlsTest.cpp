// The hue/saturation field, the colour box and the brightness bar: what
// they paint and what they tell their parent.
#include <random>

#include "FarbTestSupport.h"
#include "common/Farbmodell.h"
#include "dialogs/farben/FarbBox.h"
#include "dialogs/farben/FarbFeld.h"
#include "dialogs/farben/HelligkeitsLeiste.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/controls/ControlStyles.h"

namespace {

constexpr COLORREF kGrau = RGB(128, 128, 128);
constexpr COLORREF kWeiss = RGB(255, 255, 255);
constexpr COLORREF kSchwarz = RGB(0, 0, 0);
constexpr int kFeldId = 709;
constexpr int kLeisteId = 250;

// The parent belongs to the fixture and the controls are locals of the test bodies, so the child
// objects are destroyed before their parent.
class FarbControlsTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(CreateTopLevel(parent, 40, 40, 300, 300));
    }
    // A failed ASSERT_TRUE leaves only this helper, not the calling test. In Win32 a static
    // control without SS_NOTIFY answers hit tests with HTTRANSPARENT, whereas the tests below
    // expect HTCLIENT.
    template <class T>
    void Anlegen(T& control, int id, CRect rect) {
        ASSERT_TRUE(control.Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, rect, &parent, id));
    }
    FarbParent parent;
};

TEST_F(FarbControlsTest, TheFieldPaintsItsCellsFrameAndCrossHair) {
    CFarbFeld feld;
    Anlegen(feld, kFeldId, CRect(10, 10, 74, 74));  // 64 x 64
    feld.SetHueSat(128, 128);
    const QImage bild = Bild(feld);
    // Cells: hue from x, saturation from y, value (y * 100 / height) XOR 255.
    struct Zelle {
        int x, y;
        BYTE hue, sat, value;
    };
    // The expected numbers belong to the top left corner of a 4 x 4 cell, not to the pixel read.
    // Pixel (50, 10) lies in the cell at (48, 8): hue 48 * 256 / 64 = 192, saturation 255 - 8 *
    // 256 / 64 = 223, value (8 * 100 / 64 = 12) XOR 255 = 243.
    for (const Zelle& z : {Zelle{5, 5, 16, 239, 249}, Zelle{50, 10, 192, 223, 243},
                           Zelle{20, 58, 80, 31, 168}}) {
        SCOPED_TRACE(::testing::Message() << z.x << "," << z.y);
        EXPECT_EQ(PixelAt(bild, z.x, z.y), CHSV(z.hue, z.sat, z.value).ToRGB());
    }
    // The frame is grey on the outermost pixels at both ends and white one pixel further in at the
    // top left.
    EXPECT_EQ(PixelAt(bild, 0, 0), kGrau);
    EXPECT_EQ(PixelAt(bild, 63, 63), kGrau);
    EXPECT_EQ(PixelAt(bild, 1, 1), kWeiss);
    // The cross-hair at (32, 31): a gap of 3, arms to 8.
    const int x = 32;
    // Hue 128 lands on 128 * 64 / 256 = 32. Saturation runs upwards, so 128 lands on (255 - 128) *
    // 64 / 256 = 31, rounded down.
    const int y = 31;
    // With a gap of 3 the first black pixel of an arm is at distance 4 and the last at 8, so these
    // two distances pin both ends.
    for (int d : {4, 8}) {
        EXPECT_EQ(PixelAt(bild, x + d, y), kSchwarz) << d;
        EXPECT_EQ(PixelAt(bild, x - d, y), kSchwarz) << d;
        EXPECT_EQ(PixelAt(bild, x, y + d), kSchwarz) << d;
        EXPECT_EQ(PixelAt(bild, x, y - d), kSchwarz) << d;
    }
    // The centre, the last pixel of the gap and the first one beyond the arm must keep the colour
    // of the field.
    for (int d : {0, 3, 9}) {
        EXPECT_NE(PixelAt(bild, x + d, y), kSchwarz) << d;
        EXPECT_NE(PixelAt(bild, x, y - d), kSchwarz) << d;
    }
}

TEST_F(FarbControlsTest, PicksOnTheFieldSendTheMappedHueAndSaturation) {
    CFarbFeld feld;
    Anlegen(feld, kFeldId, CRect(10, 10, 130, 110));  // 120 x 100
    // The fixed seed gives the same 20 points on every run, so a failure can be repeated.
    std::mt19937 zufall(98);
    for (int i = 0; i < 20; ++i) {
        const int x = int(zufall() % 120);
        const int y = int(zufall() % 100);
        parent.notices.clear();
        // Even rounds press the button and odd rounds drag with it held; both must be reported
        // alike.
        const UINT message = i % 2 == 0 ? WM_LBUTTONDOWN : WM_MOUSEMOVE;
        feld.SendMessage(message, MK_LBUTTON, MausPunkt(x, y));
        // For x = 60 the hue is 60 * 256 / 120 = 128, and for y = 25 the saturation is 255 - 25 *
        // 256 / 100 = 191. Inside the field the hue stops at 253 (x = 119) and the saturation at 2
        // (y = 99); the missing end values are reached by dragging past the edge.
        const int hue = x * 256 / 120;
        const int sat = 255 - y * 256 / 100;
        ASSERT_EQ(parent.notices.size(), 1u);
        EXPECT_EQ(parent.notices[0], (Notice{UM_FARBFELD, WPARAM(kFeldId), MAKELPARAM(hue, sat)}));
        int h = -1;
        int s = -1;
        feld.GetHueSat(h, s);
        EXPECT_EQ(h, hue);
        EXPECT_EQ(s, sat);
    }
    // Without the left button nothing is picked; beyond the edges the
    // values stay at their ends.
    parent.notices.clear();
    feld.SendMessage(WM_MOUSEMOVE, 0, MausPunkt(5, 5));
    EXPECT_TRUE(parent.notices.empty());
    // Unclamped, y = 150 would give 255 - 384 = -129 and x = -20 a negative hue, so both must come
    // out as 0.
    feld.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MausPunkt(-20, 150));
    ASSERT_EQ(parent.notices.size(), 1u);
    EXPECT_EQ(parent.notices[0].lParam, MAKELPARAM(0, 0));
    // Here x = 400 would give a hue of 853 and y = -30 a saturation of 331; both are held at 255.
    // The log was not cleared after the previous drag, hence back() for the newest notice.
    feld.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MausPunkt(400, -30));
    EXPECT_EQ(parent.notices.back().lParam, MAKELPARAM(255, 255));
    EXPECT_EQ(feld.SendMessage(WM_NCHITTEST, 0, MausPunkt(50, 50)), LRESULT(HTCLIENT));
}

// The mapping divides by the width and the height, so a field of 0 x 0 has no hue or saturation to
// report and must stay silent.
TEST_F(FarbControlsTest, AFieldOfNoSizeSendsNothing) {
    CFarbFeld feld;
    Anlegen(feld, kFeldId, CRect(10, 10, 10, 10));
    feld.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MausPunkt(0, 0));
    EXPECT_TRUE(parent.notices.empty());
}

TEST_F(FarbControlsTest, ABoxRepaintedInsideIsFilledButNotReframed) {
    CFarbBox box;
    box.SetColor(RGB(200, 0, 0));  // before the window: only stored
    EXPECT_EQ(box.GetColor(), RGB(200, 0, 0));
    Anlegen(box, 740, CRect(10, 10, 50, 40));  // 40 x 30
    QImage bild = Bild(box);
    EXPECT_EQ(PixelAt(bild, 20, 15), RGB(200, 0, 0));
    EXPECT_EQ(PixelAt(bild, 0, 0), kGrau);
    EXPECT_EQ(PixelAt(bild, 1, 1), kWeiss);

    // The box's own picture right after a paint of just the invalid part
    // (the toolkit itself repaints a wrapped control whole).
    auto gemalt = [&box](int x, int y) {
        // WM_PAINT is sent straight to the box, so only the rectangle invalidated just before is
        // due for painting.
        box.SendMessage(WM_PAINT, 0, 0);
        const QImage* puffer = ui::BackBuffer(box.m_hWnd);
        // A missing buffer yields CLR_INVALID, which equals none of the expected colours, so the
        // comparison fails instead of reading through a null pointer.
        return puffer != nullptr ? PixelAt(*puffer, x, y) : CLR_INVALID;
    };
    // Right and bottom are exclusive: x runs from 1 to 38 and y from 1 to 28 in a box of 40 x 30.
    // That leaves out just the outermost pixels, so the white line at (1, 1) is filled over while
    // the grey at (0, 0) remains.
    const CRect innen(1, 1, 39, 29);
    box.InvalidateRect(&innen, FALSE);
    EXPECT_EQ(gemalt(1, 1), RGB(200, 0, 0)) << "filled, not re-framed";
    EXPECT_EQ(gemalt(0, 0), kGrau) << "the old frame stays";

    // A left side of 0 reaches the edge of the box, and that is enough for the frame to be drawn
    // again. Both pixels checked below lie inside this rectangle.
    const CRect amRand(0, 5, 10, 20);
    box.InvalidateRect(&amRand, FALSE);
    EXPECT_EQ(gemalt(1, 10), kWeiss) << "touching the edge frames again";
    EXPECT_EQ(gemalt(0, 10), kGrau);
}

TEST_F(FarbControlsTest, TheBarShowsItsBandsAndMarker) {
    CHelligkeitsLeiste leiste;
    Anlegen(leiste, kLeisteId, CRect(10, 10, 30, 138));  // 20 x 128, half 10
    leiste.SetHueSat(0, 0);
    for (int wert : {0, 128, 255}) {
        SCOPED_TRACE(wert);
        leiste.SetValue(wert);
        const QImage bild = Bild(leiste);
        // The expected row comes from the control's own MarkerY, so this test checks where the
        // marker is drawn, not the formula behind it.
        const int y = CHelligkeitsLeiste::MarkerY(wert, 128);
        EXPECT_EQ(PixelAt(bild, 11, y), kSchwarz) << "the marker's tip";
        // Band tops 1, 5, ... with v = 255 - top * 256 / 128.
        for (int top : {1, 61, 121}) {
            // Top 1 gives 253, top 61 gives 133 and top 121 gives 13. Saturation 0 makes every
            // band a pure grey, and the bands must look the same for each marker value.
            const BYTE v = BYTE(255 - top * 256 / 128);
            EXPECT_EQ(PixelAt(bild, 4, top + 1), RGB(v, v, v)) << top;
        }
    }
    // The marker of an old value is wiped.
    leiste.SetValue(0);
    const QImage bild = Bild(leiste);
    // The loop left the bar at 255, so this row is where the previous marker stood.
    EXPECT_NE(PixelAt(bild, 11, CHelligkeitsLeiste::MarkerY(255, 128)), kSchwarz);
    EXPECT_EQ(PixelAt(bild, 0, 5), kWeiss) << "the frame's white inner line";
    EXPECT_EQ(PixelAt(bild, 9, 5), kGrau) << "the frame's grey right edge";
}

TEST_F(FarbControlsTest, TheBarSendsTheClampedValueOfTheMouse) {
    CHelligkeitsLeiste leiste;
    Anlegen(leiste, kLeisteId, CRect(10, 10, 30, 138));
    Bild(leiste);
    struct Fall {
        const char* name;
        UINT message;
        WPARAM flags;
        int y;
        // A release carries no MK_LBUTTON, as the button is already up, and must be reported all
        // the same; a move without that flag must not be.
        bool sendet;
        int wert;
    };
    // The value is 255 - y * 256 / 128, held within 0 to 255: y = 64 gives 127 and y = 32 gives
    // 191, while y = -30 would give 315 and y = 300 would give -345. For the case that sends
    // nothing, the value is not looked at.
    const Fall faelle[] = {
        {"press in the middle", WM_LBUTTONDOWN, MK_LBUTTON, 64, true, 127},
        {"drag above the top", WM_MOUSEMOVE, MK_LBUTTON, -30, true, 255},
        {"drag below the bottom", WM_MOUSEMOVE, MK_LBUTTON, 300, true, 0},
        {"move without the button", WM_MOUSEMOVE, 0, 10, false, 0},
        {"release without flags", WM_LBUTTONUP, 0, 32, true, 191},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        parent.notices.clear();
        leiste.SendMessage(f.message, f.flags, MausPunkt(5, f.y));
        if (!f.sendet) {
            EXPECT_TRUE(parent.notices.empty());
            continue;
        }
        ASSERT_EQ(parent.notices.size(), 1u);
        // The brightness notice has 0 in wParam, unlike the field's notice, which carries the
        // control id there.
        EXPECT_EQ(parent.notices[0], (Notice{UM_HELLIGKEIT, 0, LPARAM(f.wert)}));
        EXPECT_EQ(leiste.GetValue(), f.wert);
    }
    EXPECT_EQ(leiste.SendMessage(WM_NCHITTEST, 0, MausPunkt(5, 5)), LRESULT(HTCLIENT));
}

}  // namespace
