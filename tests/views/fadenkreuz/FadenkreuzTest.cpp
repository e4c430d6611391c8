/*
 * Checks the crosshair by letting it draw into an image with a known pattern and counting the
 * pixels that differ from an untouched copy. The fixture shows the cross once on the window to
 * give it a position and hides it again, so every test starts hidden at design point (50, 40).
 * Show and Hide are counted: the cross appears with the first Show and goes with the matching last
 * Hide, after which the image must equal the copy pixel for pixel. Tool, insert mode, Ctrl and
 * input kind are varied to see which parts are drawn and whether they are erased again.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include "../tools/WerkzeugUmgebung.h"
#include "platform/ui/Input.h"
#include "views/basis/FadenkreuzAnsicht.h"
#include "views/fadenkreuz/Fadenkreuz.h"

namespace views_test {
namespace {

constexpr int kStich = 32836;
constexpr int kBlock = 32835;
constexpr int kZeichnung = 32989;

// A view whose kind of input is set through plain fields, so a test can switch it between two Show
// calls.
class KreuzView : public FakeDesignView {
public:
    BOOL freihand = FALSE;
    BOOL tablett = FALSE;
    BOOL messen = FALSE;
    BOOL IsFreihandEingabe() const override { return freihand; }
    BOOL IsTablettEingabe() const override { return tablett; }
    BOOL IsLaengeMessen() const override { return messen; }
    // Uses the mapping that SetUp also gives to the image's DC, so a design point lands on the
    // same pixel in the window and in the image.
    void OnPrepareDC(CDC* dc, CPrintInfo*) override { Abbilden(*dc); }
};

class FadenkreuzTest : public WerkzeugUmgebung {
protected:
    void SetUp() override {
        WerkzeugUmgebung::SetUp();
        kview = new KreuzView();
        ASSERT_TRUE(kview->Erzeuge(rahmen, &doc));
        bild = QImage(800, 600, QImage::Format_RGB32);
        // A pattern, so that an inexact erase shows anywhere.
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                bild.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255));
            }
        }
        // A copy of its own is needed, because the DC draws straight into bild.
        original = bild.copy();
        ASSERT_TRUE(dc.AttachImage(&bild));
        Abbilden(dc);
        kreuz.SetWindow(kview);
        kreuz.SetTool(kStich);
        // The new tool shows it on the window; hidden again it waits.
        kreuz.MoveTo(CFloatVect(50, 40), nullptr);
        ASSERT_EQ(kreuz.GetShowCount(), 1);
        kreuz.Hide(nullptr);
    }
    // Sends a real key event, because the cross asks the keyboard for Ctrl and gets no mouse flags
    // here.
    void Strg(bool gedrueckt) {
        QKeyEvent ev(gedrueckt ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Control,
                     gedrueckt ? Qt::ControlModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(kview->GetWidget(), &ev);
    }
    // Zero means the image is restored exactly; the count also serves to compare how much two
    // figures draw.
    int Geaendert() const {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                n += bild.pixel(x, y) != original.pixel(x, y) ? 1 : 0;
            }
        }
        return n;
    }

    KreuzView* kview = nullptr;
    CFadenkreuz kreuz;
    QImage bild;
    QImage original;
    CDC dc;
};

TEST_F(FadenkreuzTest, ShowDrawsLinesThroughThePoint) {
    ASSERT_TRUE(kreuz.Show(&dc));
    // The row and column of the cross come from the same mapping, so the two loops look exactly
    // where its lines must run.
    const CPoint p = ZuClient(CFloatVect(50, 40));
    int aufZeile = 0;
    int aufSpalte = 0;
    for (int x = 0; x < 800; ++x) {
        aufZeile += bild.pixel(x, p.y) != original.pixel(x, p.y) ? 1 : 0;
    }
    for (int y = 0; y < 600; ++y) {
        aufSpalte += bild.pixel(p.x, y) != original.pixel(p.x, y) ? 1 : 0;
    }
    // Dotted lines over the whole client width and height.
    EXPECT_GT(aufZeile, 300);
    // The lines are dotted, so only a part of the 600 pixels changes; 200 is a lower bound that
    // still rules out a short cross.
    EXPECT_GT(aufSpalte, 200);
}

TEST_F(FadenkreuzTest, DrawThenEraseRestoresTheImageExactly) {
    kview->SetInsertMode(TRUE);
    kview->tablett = TRUE;
    ASSERT_TRUE(kreuz.Show(&dc));
    // Makes sure something was drawn, otherwise the exact restoration below would prove nothing.
    EXPECT_GT(Geaendert(), 0);
    ASSERT_TRUE(kreuz.Hide(&dc));
    EXPECT_EQ(Geaendert(), 0);
}

TEST_F(FadenkreuzTest, TwoShowsAndOneHideStayVisible) {
    EXPECT_TRUE(kreuz.Show(&dc));
    // Show returns TRUE only when the cross becomes visible and Hide only when it disappears; the
    // inner pair just counts up to 2 and back to 1.
    EXPECT_FALSE(kreuz.Show(&dc));
    EXPECT_FALSE(kreuz.Hide(&dc));
    EXPECT_GT(Geaendert(), 0);
    EXPECT_TRUE(kreuz.Hide(&dc));
    EXPECT_EQ(Geaendert(), 0);
}

// The insert marker is sampled when shown, so a Ctrl change in between
// does not leave half a marker behind.
TEST_F(FadenkreuzTest, SecondHideErasesMarkersAfterCtrlChanged) {
    kview->SetInsertMode(TRUE);
    ASSERT_TRUE(kreuz.Show(&dc));
    const int mitMarke = Geaendert();
    // Raises the count to 2, so the erase happens at the second Hide, when Ctrl is already down.
    kreuz.Show(&dc);
    Strg(true);
    // Confirms that the key event reached the keyboard state; without it the test would not
    // exercise the change.
    ASSERT_NE(GetKeyState(VK_CONTROL) & 0x8000, 0);
    kreuz.Hide(&dc);
    kreuz.Hide(&dc);
    Strg(false);
    EXPECT_EQ(Geaendert(), 0);
    // Shown with Ctrl held the marker is left off.
    Strg(true);
    kreuz.Show(&dc);
    EXPECT_LT(Geaendert(), mitMarke);
    Strg(false);
    kreuz.Hide(&dc);
    EXPECT_EQ(Geaendert(), 0);
}

TEST_F(FadenkreuzTest, BlockToolNeverDraws) {
    kreuz.SetTool(kBlock);
    EXPECT_FALSE(kreuz.IsActive());
    kreuz.Show(&dc);
    // Draw is called as well, since an inactive cross must stay away on a repaint too.
    kreuz.Draw(&dc);
    EXPECT_EQ(Geaendert(), 0);
}

TEST_F(FadenkreuzTest, DisabledOrHiddenDrawsNothing) {
    kreuz.SetEnabled(FALSE);
    EXPECT_FALSE(kreuz.Show(&dc));
    EXPECT_EQ(Geaendert(), 0);
    kreuz.Hide(&dc);
    kreuz.SetEnabled(TRUE);
    kreuz.SetShown(0);
    kreuz.Show(&dc);
    EXPECT_EQ(Geaendert(), 0);
}

TEST_F(FadenkreuzTest, IconsDifferByToolAndInputKind) {
    // Shows the cross, keeps a picture of it and hides it again. The inner check makes sure that
    // the next figure starts from the plain pattern. The position is the same each time, so
    // differences come from tool and input kind alone.
    auto figur = [&](int tool, BOOL freihand) {
        kreuz.SetTool(tool);
        kview->freihand = freihand;
        kreuz.Show(&dc);
        QImage f = bild.copy();
        kreuz.Hide(&dc);
        EXPECT_EQ(Geaendert(), 0);
        return f;
    };
    const QImage stich = figur(kStich, FALSE);
    const QImage zeichnung = figur(kZeichnung, FALSE);
    const QImage freihand = figur(kZeichnung, TRUE);
    EXPECT_NE(stich, zeichnung);
    EXPECT_NE(zeichnung, freihand);
}

}  // namespace
}  // namespace views_test
