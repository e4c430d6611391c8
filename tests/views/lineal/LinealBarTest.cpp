#include <gtest/gtest.h>

#include <cmath>

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include "LinealUmgebung.h"
#include "document/EditDoc.h"

namespace views_test {
namespace {

constexpr QRgb kSchwarz = qRgb(0, 0, 0);

// Black pixels from the bottom row of a top ruler upward in a column.
int TickLaenge(const QImage& bild, int x) {
    int n = 0;
    for (int y = bild.height() - 1; y >= 0 && bild.pixel(x, y) == kSchwarz; --y) {
        ++n;
    }
    return n;
}

// The ruler pixel of a design x on the top ruler at the current mapping.
int Px(double faktor, int designX, int ursprungX = 0) {
    const double proEinheit = kKalibrierung * faktor / 100.0;
    return int(std::lround((designX - ursprungX) * proEinheit));
}

bool HatSchrift(const QImage& bild, int x0, int x1) {
    for (int x = std::max(x0, 0); x < x1; ++x) {
        for (int y = 3; y < 14; ++y) {
            if (bild.pixel(x, y) == kSchwarz) {
                return true;
            }
        }
    }
    return false;
}

using LinealBarTest = LinealUmgebung;

TEST_F(LinealBarTest, AtFactorOneTicksEveryMillimetreAndLabelsEveryCentimetre) {
    const QImage bild = Bild(frame->oben);
    EXPECT_EQ(frame->oben.GetLabelStep(), 1);
    EXPECT_EQ(frame->oben.GetMinorStep(), CLinealBar::kKeinNebenschritt);
    struct Fall {
        int millimeter;
        int laenge;  // 50, 40 and 20 % of 20 pixels
    };
    for (const Fall f : {Fall{10, 10}, Fall{15, 8}, Fall{13, 4}, Fall{21, 4}, Fall{30, 10}}) {
        EXPECT_EQ(TickLaenge(bild, Px(1.0, f.millimeter * 10)), f.laenge) << f.millimeter;
    }
    for (int cm = 1; cm < 20; ++cm) {
        const int px = Px(1.0, cm * 100);
        EXPECT_TRUE(HatSchrift(bild, px - 12, px - 1)) << cm;
    }
    // Nothing left of a half-centimetre tick.
    EXPECT_FALSE(HatSchrift(bild, Px(1.0, 150) - 12, Px(1.0, 150) - 1));
}

TEST_F(LinealBarTest, AtFactorQuarterLabelsEveryFiveCentimetres) {
    lview->faktor = 0.25;
    const QImage bild = Bild(frame->oben);
    EXPECT_EQ(frame->oben.GetLabelStep(), 50);
    EXPECT_EQ(frame->oben.GetMinorStep(), 5);
    EXPECT_EQ(TickLaenge(bild, Px(0.25, 500)), 10);
    EXPECT_EQ(TickLaenge(bild, Px(0.25, 550)), 4);  // half of 40 %
    EXPECT_EQ(TickLaenge(bild, Px(0.25, 600)), 5);  // half of 50 %
    EXPECT_EQ(TickLaenge(bild, Px(0.25, 520)), 0);
    EXPECT_EQ(TickLaenge(bild, Px(0.25, 570)), 0);
    EXPECT_TRUE(HatSchrift(bild, Px(0.25, 1000) - 14, Px(0.25, 1000) - 1));
    EXPECT_FALSE(HatSchrift(bild, Px(0.25, 800) - 14, Px(0.25, 800) - 1));
}

TEST_F(LinealBarTest, NegativePositionsAreLabelledPositive) {
    const QImage rechts = Bild(frame->oben);
    lview->ursprung = CPoint(-1000, 0);
    const QImage links = Bild(frame->oben);
    // -5 cm stands where +5 cm stood; the same picture, without a sign.
    const int px = Px(1.0, 500);
    EXPECT_EQ(links.copy(px - 30, 0, 31, 20), rechts.copy(px - 30, 0, 31, 20));
}

TEST_F(LinealBarTest, LeftRulerTicksRunFromTheRightEdge) {
    lview->ursprung = CPoint(0, 0);  // design y 0 at the view's top, y grows up
    const QImage bild = Bild(frame->links);
    // Design y = -100 (1 cm below the top) lies 39 pixels below the ruler's top.
    const int y = 39;
    int n = 0;
    for (int x = bild.width() - 1; x >= 0 && bild.pixel(x, y) == kSchwarz; --x) {
        ++n;
    }
    EXPECT_EQ(n, 10);
}

// The step search once ran on for ever when no step reached its pixel
// threshold within the range (a collapsed mapping); it now ends once the
// step passes the range, and the ruler shows no ticks.
TEST_F(LinealBarTest, StepSearchEndsAtTheRangeAndDrawsNoTicks) {
    frame->oben.MoveWindow(21, 0, 1, 20);
    lview->faktor = 1.5;  // a new viewport extent, so the steps are searched again
    const QImage bild = Bild(frame->oben);
    EXPECT_EQ(frame->oben.GetLabelStep(), 0);
    EXPECT_EQ(TickLaenge(bild, 0), 0);
}

// The range end near the end of the coordinate range once made the label
// loop overflow.
TEST_F(LinealBarTest, RangeAtTheEndOfTheCoordinatesPaintsWithoutOverflow) {
    lview->ursprung = CPoint(0x7FFFF000, 0);
    const QImage bild = Bild(frame->oben);
    EXPECT_EQ(bild.width(), 879);
}

TEST_F(LinealBarTest, ConversionsWithTheViewsMapping) {
    lview->ursprung = CPoint(-200, 300);
    frame->oben.Snapshot();
    // Top ruler pixel (39, 20) continues the view's client point (39, 0).
    EXPECT_EQ(frame->oben.RulerToDesign(CPoint(39, 20)), CPoint(-100, 300));
    EXPECT_EQ(frame->oben.DesignToRuler(CPoint(-100, 300)), CPoint(39, 20));
    EXPECT_DOUBLE_EQ(frame->oben.DesignToRulerF(0.0), 78.0);
    EXPECT_EQ(frame->oben.RulerToDesign(CRect(0, 20, 39, 59)), CRect(-200, 200, -100, 300));
    frame->links.Snapshot();
    EXPECT_EQ(frame->links.RulerToDesign(CPoint(20, 39)), CPoint(-200, 200));
}

TEST_F(LinealBarTest, MarkDrawnTwiceRestoresThePicture) {
    QImage bild = Bild(frame->oben);
    const QImage vorher = bild.copy();
    frame->oben.SetMark(300.0f);
    CDC dc;
    dc.AttachImage(&bild);
    frame->oben.DrawMark(&dc);
    EXPECT_NE(bild, vorher);
    frame->oben.DrawMark(&dc);
    dc.DeleteDC();
    EXPECT_EQ(bild, vorher);
}

TEST_F(LinealBarTest, HoverShowsALineAndAKeyRemovesIt) {
    frame->oben.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(100, 10));
    EXPECT_TRUE(CLinealBar::IsLineShown());
    EXPECT_TRUE(lview->linealLinie);
    EXPECT_FLOAT_EQ(frame->oben.GetMark(), float(100 * 100.0 / 39));
    for (UINT taste : {UINT(VK_SHIFT), UINT(VK_CONTROL)}) {
        ui::RunKeyboardHooks(taste, 0);
        Pump();
        EXPECT_TRUE(CLinealBar::IsLineShown()) << taste;
    }
    ui::RunKeyboardHooks('A', 0);
    Pump();
    EXPECT_FALSE(CLinealBar::IsLineShown());
    EXPECT_FALSE(lview->linealLinie);
    EXPECT_EQ(frame->oben.GetMark(), kKeineMarke);
}

TEST_F(LinealBarTest, MouseInAnotherWindowRemovesTheLine) {
    frame->links.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 100));
    ASSERT_TRUE(CLinealBar::IsLineShown());
    MOUSEHOOKSTRUCT auf{POINT{5, 5}, frame->links.GetSafeHwnd(), HTCLIENT, 0};
    ui::RunMouseHooks(WM_MOUSEMOVE, auf);
    Pump();
    EXPECT_TRUE(CLinealBar::IsLineShown());
    MOUSEHOOKSTRUCT anderes{POINT{5, 5}, frame->GetSafeHwnd(), HTCLIENT, 0};
    ui::RunMouseHooks(WM_MOUSEMOVE, anderes);
    Pump();
    EXPECT_FALSE(CLinealBar::IsLineShown());
}

TEST_F(LinealBarTest, DragFromTheTopRulerDropsAHorizontalGuideLineOnce) {
    lview->schalter = FALSE;
    auto ziehe = [&] {
        frame->oben.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 10));
        frame->oben.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 120));
        frame->oben.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, 120));
    };
    ziehe();
    // Ruler y 120 is view y 100: 100 x 100 / 39 units below the zero line.
    EXPECT_EQ(doc.GetHorizontaleHilfslinien(), std::vector<int>({-256}));
    EXPECT_TRUE(doc.GetVertikaleHilfslinien().empty());
    EXPECT_TRUE(lview->schalter);
    EXPECT_EQ(lview->schalterEin, 1);
    EXPECT_FALSE(CLinealBar::IsLineShown());
    ziehe();
    EXPECT_EQ(doc.GetHorizontaleHilfslinien(), std::vector<int>({-256}));
    EXPECT_EQ(std::count(lview->hinweise.begin(), lview->hinweise.end(), kHinweisRechteck), 2);
}

TEST_F(LinealBarTest, ScreenshotOfAGuideLineBeingDragged) {
    frame->oben.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(300, 10));
    frame->oben.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 10));
    frame->oben.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 200));
    Pump(10);
    ASSERT_TRUE(QDir().mkpath(QString(QUILLET_TEST_OUTPUT_DIR) + "/views"));
    EXPECT_TRUE(frame->GetWidget()->grab().toImage().save(QString(QUILLET_TEST_OUTPUT_DIR) +
                                                          "/views/lineale.png"));
    frame->oben.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(300, 200));
}

TEST_F(LinealBarTest, ReleaseOutsideTheViewAddsNoGuideLine) {
    frame->links.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 100));
    frame->links.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 100));
    EXPECT_TRUE(doc.GetVertikaleHilfslinien().empty());
    EXPECT_TRUE(lview->hinweise.empty());
}

TEST_F(LinealBarTest, CornerReleasedInsideSetsNoZeroPoint) {
    frame->ecke.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    frame->ecke.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(doc.IsModified());
    frame->ecke.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    frame->ecke.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(99, 60));
    EXPECT_FLOAT_EQ(frame->oben.GetMark(), float((99 - 21) * 100.0 / 39));
    frame->ecke.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(99, 60));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(LinealBarTest, CornerDoubleClickRunsTheRulerCommand) {
    frame->ecke.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(frame->linealBefehle, 1);
}

}  // namespace
}  // namespace views_test
