// "Bild Skalierung": sizes from the picture and the profile's resolution,
// the dependent fields, the measuring line, what OK writes, and the sizes
// OK refuses.

#include "PictureUiTestSupport.h"

#include "controls/bilder/BildSkalierungDlg.h"

#include <QDir>
#include <QTest>
#include <cmath>
#include <cstdlib>

using namespace picture_ui_test;

namespace {

constexpr const char* kSection = "BackgroundPicture";

class BildSkalierungDlgTest : public PictureProfileTest {
protected:
    // Runs the dialog on a picture with the script's one step.
    INT_PTR Run(CBildSkalierungDlg& dlg, std::function<void(ui::DialogDriver&)> act) {
        // The dialog gets the address of the fixture's picture, not a copy made here, so a test
        // must fill the picture first and can read afterwards what OK wrote into it.
        dlg.m_preview.SetImage(&picture);
        ui::ModalScript script;
        // Queued before DoModal, which does not return until the step has closed the dialog.
        script.Then(DialogStep("Bild Skalierung", std::move(act)));
        const INT_PTR result = dlg.DoModal();
        // If the dialog did not come up, the checks inside the step would be skipped silently; a
        // step left over makes that visible.
        EXPECT_EQ(script.Remaining(), 0u);
        return result;
    }
    // The default "none" tells a missing entry from any number that was stored.
    static std::string Stored(const char* key) { return GetProfileString(kSection, key, "none"); }

    CDibImage picture;
};

TEST_F(BildSkalierungDlgTest, PictureWithoutResolutionUsesTheDefaultAndWritesItBack) {
    FillPicture(picture, 900, 600, 10, 20, 30);
    CBildSkalierungDlg dlg;
    const INT_PTR result = Run(dlg, [](ui::DialogDriver& d) {
        // 900 pixels at the default 90 dpi are 10 inches, or 254.00 mm; 600 pixels are 169.33 mm.
        // Until a line is measured, the line length equals the width.
        EXPECT_EQ(d.Text(IDC_BS_WIDTH_OLD), CString("254.00"));
        EXPECT_EQ(d.Text(IDC_BS_HEIGHT_OLD), CString("169.33"));
        EXPECT_EQ(d.Text(IDC_BS_DPIX_OLD), CString("90.00"));
        EXPECT_EQ(d.Text(IDC_BS_WIDTH_NEW), CString("254.00"));
        EXPECT_EQ(d.Text(IDC_BS_LINE_NEW), CString("254.00"));
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Stored("ResolutionX"), "90");
    EXPECT_EQ(Stored("ResolutionY"), "90");
    // The picture now carries the resolution it was placed with.
    EXPECT_EQ(picture.GetXPelsPerMeter(), (90 * 10000 + 127) / 254);
}

TEST_F(BildSkalierungDlgTest, PictureResolutionIsShownAndTheProfileIsLeftAlone) {
    // 3937 pixels per metre are 99.9998 dpi, shown as 100.00, so 100 pixels measure 25.40 mm.
    FillPicture(picture, 100, 100, 0, 0, 0, 3937, 3937);
    CBildSkalierungDlg dlg;
    EXPECT_EQ(Run(dlg, [](ui::DialogDriver& d) {
                  EXPECT_EQ(d.Text(IDC_BS_DPIX_OLD), CString("100.00"));
                  EXPECT_EQ(d.Text(IDC_BS_WIDTH_OLD), CString("25.40"));
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(Stored("ResolutionX"), "none");
}

TEST_F(BildSkalierungDlgTest, DependentFieldsFollowTheChangedOne) {
    FillPicture(picture, 900, 600, 0, 0, 0);
    CBildSkalierungDlg dlg;
    Run(dlg, [](ui::DialogDriver& d) {
        // Proportional: doubling the width halves both resolutions.
        d.SetText(IDC_BS_WIDTH_NEW, "508");
        // 508 mm are 20 inches, and 900 pixels over 20 inches make 45 dpi. The height follows: 600
        // / 45 * 25.4 = 338.67 mm.
        EXPECT_EQ(d.Text(IDC_BS_DPIX_NEW), CString("45.00"));
        EXPECT_EQ(d.Text(IDC_BS_DPIY_NEW), CString("45.00"));
        EXPECT_EQ(d.Text(IDC_BS_HEIGHT_NEW), CString("338.67"));
        EXPECT_EQ(d.Text(IDC_BS_LINE_NEW), CString("508.00"));
        // Not proportional: the resolution changes the width only.
        d.Check(IDC_BS_PROPORTIONAL, BST_UNCHECKED);
        d.SetText(IDC_BS_DPIX_NEW, "180");
        // 900 pixels at 180 dpi are 5 inches, or 127.00 mm.
        EXPECT_EQ(d.Text(IDC_BS_WIDTH_NEW), CString("127.00"));
        EXPECT_EQ(d.Text(IDC_BS_HEIGHT_NEW), CString("338.67"));
        EXPECT_EQ(d.Text(IDC_BS_DPIY_NEW), CString("45.00"));
        // Switching proportional on again makes the height follow the width.
        d.Check(IDC_BS_PROPORTIONAL, BST_CHECKED);
        // The width of 127 is kept and the height is worked out from the picture's 900 : 600
        // ratio, 127 * 600 / 900 = 84.67.
        EXPECT_EQ(d.Text(IDC_BS_HEIGHT_NEW), CString("84.67"));
        d.Click(IDCANCEL);
    });
    // The original width is untouched by the changes to the new one.
    EXPECT_DOUBLE_EQ(dlg.m_dWo, 254.0);
}

TEST_F(BildSkalierungDlgTest, UnusableProfileResolutionCountsAsTheDefault) {
    // Must be written before the dialog is constructed: the values are read from the object
    // without running it, so the constructor has already taken them from the profile.
    WriteProfileInt(kSection, "ResolutionX", 0);
    WriteProfileInt(kSection, "ResolutionY", -3);
    CBildSkalierungDlg dlg;
    EXPECT_DOUBLE_EQ(dlg.m_dXo, 90.0);
    EXPECT_DOUBLE_EQ(dlg.m_dYo, 90.0);
}

TEST_F(BildSkalierungDlgTest, OkRefusesSizesAPictureBlockCannotHold) {
    struct Case {
        const char* name;
        int field;
        const char* text;
    };
    // Sizes are counted in tenths of a millimetre: 6553.5 mm is 65535, the largest 16-bit value,
    // and 6553.6 is one too many. A zero resolution is refused as well, since no finite width
    // belongs to it. "nan" matters because every ordered comparison with it is false.
    const Case cases[] = {
        {"zero width", IDC_BS_WIDTH_NEW, "0"},
        {"negative height", IDC_BS_HEIGHT_NEW, "-5"},
        {"no number", IDC_BS_WIDTH_NEW, "abc"},
        {"beyond 16 bits of 0.1 mm", IDC_BS_HEIGHT_NEW, "6553.6"},
        {"a zero resolution", IDC_BS_DPIX_NEW, "0"},
        {"not a number", IDC_BS_WIDTH_NEW, "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillPicture(picture, 900, 600, 0, 0, 0);
        CBildSkalierungDlg dlg;
        int focus = 0;
        bool stillOpen = false;
        const INT_PTR result = Run(dlg, [&](ui::DialogDriver& d) {
            // Keeps the other side at its original, valid size, so the refusal can be put down to
            // the one field set here.
            d.Check(IDC_BS_PROPORTIONAL, BST_UNCHECKED);
            d.SetText(c.field, c.text);
            d.Click(IDOK);
            // Window and focus are read between the two clicks, as neither says anything once
            // Cancel has closed the dialog.
            stillOpen = IsWindow(d.Window()) && IsWindowVisible(d.Window());
            focus = FocusId();
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(stillOpen);
        // A refusal puts the focus into one of the two size fields, also when the resolution was
        // the field changed.
        EXPECT_TRUE(focus == IDC_BS_WIDTH_NEW || focus == IDC_BS_HEIGHT_NEW) << focus;
        EXPECT_EQ(Stored("ResolutionX"), "none");
    }
    // The largest size is still taken.
    FillPicture(picture, 900, 600, 0, 0, 0);
    CBildSkalierungDlg dlg;
    EXPECT_EQ(Run(dlg, [](ui::DialogDriver& d) {
                  // Proportional is still on here, so the height becomes 6553.5 * 600 / 900 = 4369
                  // mm and stays within the limit too.
                  d.SetText(IDC_BS_WIDTH_NEW, "6553.5");
                  d.Click(IDOK);
              }),
              IDOK);
}

TEST_F(BildSkalierungDlgTest, MeasuringLineSetsTheOriginalLineAndTheTypedLengthScales) {
    FillPicture(picture, 900, 600, 90, 140, 200);
    CBildSkalierungDlg dlg;
    double fraction = 0;
    int focusAfterLine = 0;
    const INT_PTR result = Run(dlg, [&](ui::DialogDriver& d) {
        CWnd* preview = CWnd::FromHandle(d.Item(IDC_PICTURE_PREVIEW));
        ASSERT_NE(preview, nullptr);
        const CRect rect = dlg.m_preview.GetPictureRect();
        const int y = rect.CenterPoint().y;
        // The points lie at a quarter and three quarters of the picture, so the line covers half
        // its width. With left 10 and width 200 they are 60 and 160. GetPictureRect is used
        // because the picture need not fill the preview.
        const int x0 = rect.left + rect.Width() / 4;
        const int x1 = rect.left + rect.Width() * 3 / 4;
        QWidget* w = preview->GetWidget();
        // The line is drawn with two separate clicks and a move between them, not by dragging.
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(x0, y));
        QTest::mouseMove(w, QPoint(x1, y));
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(x1, y));
        Pump(10);
        fraction = dlg.m_preview.GetLineFraction();
        // Read before anything is typed: finishing the line has to move the focus to the field for
        // its new length.
        focusAfterLine = FocusId();
        if (!QDir().mkpath(QString(QUILLET_TEST_OUTPUT_DIR) + "/pictures")) {
            ADD_FAILURE() << "no output folder";
        }
        EXPECT_TRUE(CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage().save(
            QString(QUILLET_TEST_OUTPUT_DIR) + "/pictures/bild_skalierung.png"));
        // The feature measured is 100 mm long in reality.
        d.SetText(IDC_BS_LINE_NEW, "100");
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The tolerance covers the rounding of both ends to whole pixels.
    EXPECT_NEAR(fraction, 0.5, 0.01);
    EXPECT_EQ(focusAfterLine, IDC_BS_LINE_NEW);
    // Half of the 254 mm width, about 127 mm. The tolerance of 0.005 is half of the last decimal a
    // field shows.
    EXPECT_NEAR(dlg.m_dLo, fraction * 254.0, 0.005);
    EXPECT_DOUBLE_EQ(dlg.m_dLn, 100.0);
    // OK reads back what the fields show, two decimals.
    EXPECT_NEAR(dlg.m_dWn, 254.0 * 100.0 / dlg.m_dLo, 0.005);
    // With a line of 127 mm the width becomes 254 * 100 / 127 = 200 mm and the resolution 127 * 90
    // / 100 = 114.3 dpi, which is again 900 pixels over 200 mm.
    EXPECT_NEAR(dlg.m_dXn, dlg.m_dLo * 90.0 / 100.0, 0.005);
}

}  // namespace
