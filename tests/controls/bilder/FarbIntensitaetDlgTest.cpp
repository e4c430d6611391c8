// "Farb-Intensität": the value texts, scrolling, the test on the working
// picture with the view repainted, OK applying untested values, Cancel
// restoring the picture exactly.

#include "PictureUiTestSupport.h"

#include "controls/bilder/FarbIntensitaetDlg.h"

#include <QDir>
#include <cstring>

using namespace picture_ui_test;

namespace {

// Stands in for the view behind the dialog and counts the repaint requests, so a test can tell how
// often the dialog changed the picture on show.
class FakeView : public CPictureRepaintTarget {
public:
    int repaints = 0;
    void RepaintWholePicture() override { ++repaints; }
};

// The sizes are compared first, so pictures of different size are told apart before their memory
// is read. Colour tables are not part of the comparison; the palette test compares those itself.
bool SameBits(const CDibImage& a, const CDibImage& b) {
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::memcmp(a.GetBits(), b.GetBits(), size_t(a.GetStride()) * size_t(a.GetHeight())) == 0;
}

// Builds the message a scroll bar sends to its parent: the code in the low word, the position in
// the high word, the bar's handle in lParam. The position counts for the thumb codes and is left
// at 0 for the others.
void Scroll(const ui::DialogDriver& d, int bar, UINT code, UINT position = 0) {
    ::SendMessage(d.Window(), WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(d.Item(bar)));
}

class FarbIntensitaetDlgTest : public PictureUiTest {
protected:
    // The dialog changes the working picture and takes the source as its reference, so both must
    // start out equal for the later comparisons to mean anything.
    void SetUp() override {
        PictureUiTest::SetUp();
        FillPicture(source, 8, 4, 120, 60, 30);
        working.Assign(source);
    }
    INT_PTR Run(CFarbIntensitaetDlg& dlg, std::function<void(ui::DialogDriver&)> act) {
        // The pictures have to be set before DoModal, because the test button and OK work on them.
        dlg.SetPictures(&working, &source);
        ui::ModalScript script;
        script.Then(DialogStep("Farb", std::move(act)));
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(script.Remaining(), 0u);
        return result;
    }
    CDibImage source;
    CDibImage working;
    FakeView view;
};

TEST_F(FarbIntensitaetDlgTest, ValueTextsShowSignAndAmount) {
    struct Case {
        int position;
        const char* text;
    };
    // The bar runs from 0 to 200 with the neutral point at 100, and the text is the distance from
    // it: 120 gives +20, 99 gives -1. The first literal is split because the hex escape would
    // otherwise take in the 0 that follows.
    const Case cases[] = {{100, "\xB1" "0"}, {120, "+20"}, {99, "-1"}, {0, "-100"}, {200, "+100"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FarbIntensitaetText(c.position), CString(c.text)) << c.position;
    }
}

TEST_F(FarbIntensitaetDlgTest, ScrollingSetsTheValuesWithinTheRange) {
    CFarbIntensitaetDlg dlg(&view);
    // The neutral values: brightness is added and starts at 0, saturation is a factor and starts
    // at 1. Both put their bar at 100.
    dlg.SetValues(0.0, 1.0);
    Run(dlg, [](ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_FI_BRIGHTNESS_VALUE), CString("\xB1" "0"));
        EXPECT_EQ(d.Text(IDC_FI_SATURATION_VALUE), CString("\xB1" "0"));
        EXPECT_EQ(CWnd::FromHandle(d.Window())->GetDlgItem(IDC_FI_TEST)->GetWidget()->isVisible(), true);
        // A page is 20 positions and a line is one. The thumb position 250 is cut back to 200,
        // which reads +100.
        Scroll(d, IDC_FI_BRIGHTNESS_BAR, SB_PAGERIGHT);
        EXPECT_EQ(d.Text(IDC_FI_BRIGHTNESS_VALUE), CString("+20"));
        Scroll(d, IDC_FI_SATURATION_BAR, SB_THUMBTRACK, 250);  // beyond the range
        EXPECT_EQ(d.Text(IDC_FI_SATURATION_VALUE), CString("+100"));
        Scroll(d, IDC_FI_SATURATION_BAR, SB_LINELEFT);
        EXPECT_EQ(d.Text(IDC_FI_SATURATION_VALUE), CString("+99"));
        d.Click(IDCANCEL);
    });
    // Position 120 becomes (120 - 100) / 100 = 0.2, and position 199 becomes 199 / 100 = 1.99. The
    // values can still be read after Cancel.
    EXPECT_DOUBLE_EQ(dlg.GetBrightness(), 0.2);
    EXPECT_DOUBLE_EQ(dlg.GetSaturation(), 1.99);
    EXPECT_EQ(view.repaints, 0);
    EXPECT_TRUE(SameBits(working, source));  // no test, nothing changed
}

TEST_F(FarbIntensitaetDlgTest, CancelAfterATestRestoresThePictureExactly) {
    CFarbIntensitaetDlg dlg(&view);
    bool changedByTest = false;
    const INT_PTR result = Run(dlg, [&](ui::DialogDriver& d) {
        Scroll(d, IDC_FI_BRIGHTNESS_BAR, SB_PAGERIGHT);
        d.Click(IDC_FI_TEST);
        // Has to be taken inside the step, since Cancel puts the picture back before DoModal
        // returns.
        changedByTest = !SameBits(working, source);
        QDir().mkpath(QString(QUILLET_TEST_OUTPUT_DIR) + "/pictures");
        EXPECT_TRUE(CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage().save(
            QString(QUILLET_TEST_OUTPUT_DIR) + "/pictures/farb_intensitaet.png"));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(changedByTest);
    // The one repaint belongs to the test; restoring the picture on Cancel asks for none.
    EXPECT_EQ(view.repaints, 1);
    EXPECT_TRUE(dlg.WasTested());
    EXPECT_TRUE(SameBits(working, source));
}

TEST_F(FarbIntensitaetDlgTest, OkWithoutATestStillAppliesTheValues) {
    CFarbIntensitaetDlg dlg(&view);
    EXPECT_EQ(Run(dlg, [](ui::DialogDriver& d) {
                  // One page down from the neutral 100 is 80, a brightness of -0.2. Saturation
                  // stays at its neutral 1.0.
                  Scroll(d, IDC_FI_BRIGHTNESS_BAR, SB_PAGELEFT);
                  d.Click(IDOK);
              }),
              IDOK);
    // The expected picture is worked out from the untouched source with the same AdjustColors
    // call, so the test checks which values are applied and to what, not the colour arithmetic.
    CDibImage expected(source);
    expected.AdjustColors(-0.2, 1.0);
    EXPECT_TRUE(SameBits(working, expected));
    EXPECT_FALSE(SameBits(working, source));
    EXPECT_EQ(view.repaints, 1);
}

TEST_F(FarbIntensitaetDlgTest, RepeatedTestsStartFromTheSourceEachTime) {
    CFarbIntensitaetDlg dlg(&view);
    Run(dlg, [](ui::DialogDriver& d) {
        Scroll(d, IDC_FI_BRIGHTNESS_BAR, SB_PAGERIGHT);
        d.Click(IDC_FI_TEST);
        // A second test that started from the working picture would add 0.2 twice and miss the
        // expected picture, which has it once.
        d.Click(IDC_FI_TEST);
        d.Click(IDOK);  // nothing changed since the last test
    });
    CDibImage expected(source);
    expected.AdjustColors(0.2, 1.0);
    EXPECT_TRUE(SameBits(working, expected));
    // One repaint for each test. OK adds none, because the working picture already shows the
    // current values.
    EXPECT_EQ(view.repaints, 2);
}

TEST_F(FarbIntensitaetDlgTest, PalettePictureChangesItsColoursOnly) {
    // An 8-bit grey ramp: the test rebuilds the colour table, not the pixels.
    std::vector<BYTE> block(kDibHeaderBlock, 0);
    // The block must hold the 40-byte header and 256 colours of four bytes, 1064 bytes, for the
    // loop below to stay inside it.
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
    // Rows of four 8-bit pixels need no padding, so two rows take exactly the eight bytes in bits.
    info->bmiHeader = {40, 4, 2, 1, 8, BI_RGB, 0, 0, 0, 256, 0};
    for (int i = 0; i < 256; ++i) {
        // The order is blue, green, red: entry 100 is blue 100, green 50, red 155. The channels
        // have to differ, since a change of saturation leaves pure grey as it is.
        info->bmiColors[i] = RGBQUAD{BYTE(i), BYTE(i / 2), BYTE(255 - i), 0};
    }
    const std::vector<BYTE> bits = {0, 50, 100, 150, 200, 250, 10, 20};
    source.LoadInfoAndBits(info, bits.data());
    working.Assign(source);
    CFarbIntensitaetDlg dlg(&view);
    std::vector<BYTE> tested;
    Run(dlg, [&](ui::DialogDriver& d) {
        Scroll(d, IDC_FI_SATURATION_BAR, SB_PAGELEFT);
        d.Click(IDC_FI_TEST);
        // Copied while the dialog is open, because Cancel restores the table in place.
        tested.assign(reinterpret_cast<BYTE*>(working.GetColorTable()),
                      reinterpret_cast<BYTE*>(working.GetColorTable()) + 256 * 4);
        d.Click(IDCANCEL);
    });
    const std::vector<BYTE> original(reinterpret_cast<BYTE*>(source.GetColorTable()),
                                     reinterpret_cast<BYTE*>(source.GetColorTable()) + 256 * 4);
    EXPECT_NE(tested, original);
    // Covers the pixel indices; the table needs the separate comparison below.
    EXPECT_TRUE(SameBits(working, source));
    const std::vector<BYTE> restored(reinterpret_cast<BYTE*>(working.GetColorTable()),
                                     reinterpret_cast<BYTE*>(working.GetColorTable()) + 256 * 4);
    EXPECT_EQ(restored, original);
}

}  // namespace
