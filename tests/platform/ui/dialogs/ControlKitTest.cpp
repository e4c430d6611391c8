// The control kits: numeric edit with its spin, the colour picker and the
// bitmap button.

#include "DialogTestSupport.h"

#include "platform/ui/controls/AnimateCtrl.h"
#include "platform/ui/controls/ColourPicker.h"
#include "platform/ui/controls/ImageList.h"
#include "platform/ui/controls/NumericSpin.h"

#include <cstring>

namespace {

// Registers a small dialog template and drives a dialog made from it, along with bitmap buttons,
// image lists and animations built from bitmaps made in memory. The fixture registers the template
// first, then opens an owner window and the dialog on it; the dialog's OnInitDialog ties its
// member objects to the template's controls. Tests then act through control methods, window
// messages or simulated keys and compare text, values or grabbed pixels. Bitmaps and animations
// are registered under DialogTest::Program() before a control loads them by number.
void AddKitTemplate() {
    ui::AddDialogResource(DialogTest::Program(), 400,
                          {"Kit", WS_POPUP | WS_CAPTION, 0, 0, 150, 80, "MS Sans Serif", 8,
                           {{1122, "EDIT", WS_BORDER | WS_TABSTOP, "", 5, 5, 40, 12},
                            {1714, UPDOWN_CLASS, UDS_ALIGNRIGHT | UDS_ARROWKEYS, "", 45, 5, 10, 12},
                            {1024, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, "", 5, 25, 30, 14},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 90, 60, 50, 14}}});
}

class KitDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    KitDlg() : CDialog(400) {}
    CNumericEdit edit;
    CNumSpinCtrl spin;
    CColourPicker picker;
    // Colour and lParam of each CPN_SELENDOK in order of arrival. The picker's test expects 1024
    // as the second value, the picker's own control id.
    std::vector<std::pair<COLORREF, int>> chosen;

protected:
    // The base call comes first, then each member takes over its template control, and only then
    // are the controls configured. The first test reads "2.0" from the edit without setting
    // anything, so this setup must already have written the position into the buddy with one
    // decimal.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        edit.SubclassDlgItem(1122, this);
        spin.SubclassDlgItem(1714, this);
        picker.SubclassDlgItem(1024, this);
        picker.SetDefaultText("X");
        spin.SetBuddy(&edit);
        spin.SetDecimalPlaces(1);
        spin.SetRangeAndDelta(0.0, 10.0, 0.1);
        spin.SetPos(2.0);
        return TRUE;
    }
    LRESULT OnColourChosen(WPARAM wParam, LPARAM lParam) {
        chosen.emplace_back(COLORREF(wParam), int(lParam));
        return 0;
    }
};
BEGIN_MESSAGE_MAP(KitDlg, CDialog)
    ON_MESSAGE(CPN_SELENDOK, &KitDlg::OnColourChosen)
END_MESSAGE_MAP()

class ControlKitTest : public DialogTest {
protected:
    // Declared before the dialog, so it is destroyed after it.
    CWnd owner;
    KitDlg dlg;
    void SetUp() override {
        DialogTest::SetUp();
        // Has to precede dlg.Create, which asks for template 400.
        AddKitTemplate();
        ASSERT_TRUE(CreateTopLevel(owner, 50, 50, 400, 300));
        ASSERT_TRUE(dlg.Create(400, &owner));
        dlg.ShowWindow(SW_SHOW);
    }
};

TEST_F(ControlKitTest, SpinStepsItsBuddyByTheDeltaInsideTheRange) {
    CString text;
    dlg.edit.GetWindowText(text);
    EXPECT_EQ(text, CString("2.0"));
    dlg.spin.Step(+1);
    dlg.spin.Step(+1);
    dlg.edit.GetWindowText(text);
    EXPECT_EQ(text, CString("2.2"));
    EXPECT_NEAR(dlg.spin.GetPos(), 2.2, 1e-9);
    // One step from 9.95 would give 10.05, so the position stops at the upper end, 10.0. Setting
    // -3.0 directly is likewise held at 0.0.
    dlg.spin.SetPos(9.95);
    dlg.spin.Step(+1);
    dlg.edit.GetWindowText(text);
    EXPECT_EQ(text, CString("10.0"));
    dlg.spin.SetPos(-3.0);
    EXPECT_NEAR(dlg.spin.GetPos(), 0.0, 1e-9);
}

TEST_F(ControlKitTest, NumericEditTakesOnlyANumberWithItsDecimals) {
    dlg.edit.SetWindowText("");
    dlg.edit.SetFocus();
    // Of these keys the 1 stays, the a is refused, the comma becomes the decimal point and the 2
    // is the one decimal allowed. The 5 would be a second decimal and the minus is not at the
    // start, which leaves 1.2.
    QTest::keyClicks(dlg.edit.GetWidget(), "1a,25-");
    CString text;
    dlg.edit.GetWindowText(text);
    EXPECT_EQ(text, CString("1.2"));
    EXPECT_NEAR(dlg.edit.GetValue(), 1.2, 1e-9);
}

TEST_F(ControlKitTest, ColourPickerChoosesFromItsPopup) {
    struct Case {
        const char* name;
        int button;
        COLORREF colour;
    };
    const Case cases[] = {
        {"a colour", kColourPopupFirstColour + 16, RGB(255, 0, 0)},
        {"the default button", kColourPopupDefault, CLR_DEFAULT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same dialog; without this the second would also find the first one's
        // entry.
        dlg.chosen.clear();
        CString defaultText;
        ui::ModalScript script;
        script.Then(DialogStep("Farbe", [&](ui::DialogDriver& d) {
            defaultText = d.Text(kColourPopupDefault);
            d.Click(c.button);

        }));
        // The script is prepared beforehand because the popup runs inside this call: the step
        // reads the default text and clicks while SendMessage has not yet returned.
        dlg.picker.SendMessage(BM_CLICK);
        EXPECT_EQ(defaultText, CString("X"));
        EXPECT_EQ(dlg.picker.GetColour(), c.colour);
        EXPECT_EQ(dlg.chosen, (std::vector<std::pair<COLORREF, int>>{{c.colour, 1024}}));
    }
}

// A 24-bit packed bitmap of one colour.
std::vector<uint8_t> SolidBitmap(int width, int height, uint8_t red, uint8_t green, uint8_t blue) {
    // Rows are padded to a multiple of four bytes: 5 pixels need 15 bytes and take 16, while 12
    // pixels need 36 and take just that.
    const int stride = (width * 3 + 3) & ~3;
    // A 40-byte header followed by the rows. Header fields not written below stay zero, which for
    // the compression field means uncompressed.
    std::vector<uint8_t> dib(40 + size_t(stride) * size_t(height), 0);
    auto put32 = [&dib](size_t at, uint32_t v) { std::memcpy(&dib[at], &v, 4); };
    put32(0, 40);
    put32(4, uint32_t(width));
    put32(8, uint32_t(height));
    // Planes and bits per pixel are 16-bit fields; setting the low byte is enough since the high
    // byte is already zero.
    dib[12] = 1;
    dib[14] = 24;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &dib[40 + size_t(y) * size_t(stride) + size_t(x) * 3];
            p[0] = blue;
            p[1] = green;
            p[2] = red;
        }
    }
    return dib;
}

TEST_F(ControlKitTest, BitmapButtonShowsTheBitmapOfItsState) {
    const std::vector<uint8_t> normal = SolidBitmap(12, 10, 0, 0, 255);
    const std::vector<uint8_t> pressed = SolidBitmap(12, 10, 255, 255, 0);
    ASSERT_TRUE(gdi::AddBitmapResource(Program(), 900, normal.data(), normal.size()));
    ASSERT_TRUE(gdi::AddBitmapResource(Program(), 901, pressed.data(), pressed.size()));
    CBitmapButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(5, 5, 40, 40), &owner, 70));
    ASSERT_TRUE(button.LoadBitmaps(900, 901));
    EXPECT_FALSE(CBitmapButton().LoadBitmaps(999));
    // Shrinks the button from the 35 x 35 it was created with to the size of its bitmap.
    button.SizeToContent();
    CRect size;
    button.GetClientRect(&size);
    EXPECT_EQ(size.Size(), CSize(12, 10));
    EXPECT_EQ(QColor(button.GetWidget()->grab().toImage().pixel(5, 5)), QColor(0, 0, 255));
    button.SetState(TRUE);
    EXPECT_EQ(QColor(button.GetWidget()->grab().toImage().pixel(5, 5)), QColor(255, 255, 0));
}

}  // namespace

namespace {

TEST_F(ControlKitTest, ImageListCutsABitmapAndLeavesTheMaskColourOut) {
    // Two 4 x 4 images: red, and red with a magenta (mask) centre column.
    std::vector<uint8_t> strip = SolidBitmap(8, 4, 255, 0, 0);
    const int stride = (8 * 3 + 3) & ~3;
    for (int y = 0; y < 4; ++y) {
        // Column 6 of the strip is column 2 of the second image, which covers columns 4 to 7.
        // Drawn at x = 3, it falls on x = 5, where the white surface must show through.
        uint8_t* p = &strip[40 + size_t(y) * size_t(stride) + size_t(6) * 3];
        p[0] = 255;  // blue
        p[1] = 0;
        p[2] = 255;  // red: magenta
    }
    ASSERT_TRUE(gdi::AddBitmapResource(Program(), 910, strip.data(), strip.size()));
    CImageList images;
    ASSERT_TRUE(images.Create(910, 4, 0, RGB(255, 0, 255)));
    EXPECT_EQ(images.GetImageCount(), 2);
    QImage surface(10, 10, QImage::Format_RGB32);
    surface.fill(Qt::white);
    {
        // The inner scope destroys the device context before the surface's pixels are read.
        CDC dc;
        ASSERT_TRUE(dc.AttachImage(&surface));
        EXPECT_TRUE(images.Draw(&dc, 1, POINT{3, 3}, ILD_TRANSPARENT));
        EXPECT_FALSE(images.Draw(&dc, 2, POINT{0, 0}, ILD_NORMAL));
    }
    EXPECT_EQ(QColor(surface.pixel(3, 4)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(surface.pixel(5, 4)), QColor(Qt::white));  // the mask colour is not drawn
}

TEST_F(ControlKitTest, AnimationPlaysTheFramesOfItsStripAndStops) {
    // Three 4 x 4 frames: red, green, blue.
    std::vector<uint8_t> strip = SolidBitmap(12, 4, 255, 0, 0);
    const int stride = (12 * 3 + 3) & ~3;
    for (int y = 0; y < 4; ++y) {
        for (int x = 4; x < 12; ++x) {
            uint8_t* p = &strip[40 + size_t(y) * size_t(stride) + size_t(x) * 3];
            // Columns 4 to 7 become green and 8 to 11 blue; the first four keep the red of the
            // solid bitmap.
            p[0] = x >= 8 ? 255 : 0;
            p[1] = x < 8 ? 255 : 0;
            p[2] = 0;
        }
    }
    ASSERT_TRUE(gdi::AddBitmapResource(Program(), 920, strip.data(), strip.size()));
    ASSERT_TRUE(ui::AddAnimationResource(Program(), 1717, 920, 3, 5));
    EXPECT_FALSE(ui::AddAnimationResource(Program(), 1718, 920, 0, 5));

    CAnimateCtrl animation;
    ASSERT_TRUE(animation.Create(WS_CHILD | WS_VISIBLE | ACS_AUTOPLAY | ACS_CENTER, CRect(5, 5, 50, 50), &owner, 71));
    EXPECT_FALSE(animation.Play(0, 0xFFFF, 1));  // nothing open
    EXPECT_FALSE(animation.Open(999));
    ASSERT_TRUE(animation.Open(1717));
    EXPECT_TRUE(animation.IsPlaying());  // for ever, as it opened
    animation.Stop();
    EXPECT_FALSE(animation.IsPlaying());

    ASSERT_TRUE(animation.Seek(2));
    EXPECT_FALSE(animation.IsPlaying());
    // The control is 45 x 45 and centres its 4 x 4 frame, so pixel (22, 22) lies inside the frame.
    // Each call grabs the widget anew.
    const auto centre = [&] { return QColor(animation.GetWidget()->grab().toImage().pixel(22, 22)); };
    EXPECT_EQ(centre(), QColor(0, 0, 255));

    ASSERT_TRUE(animation.Play(0, 0xFFFF, 1));  // once through: ends by itself on the last frame
    EXPECT_TRUE(animation.IsPlaying());
    // The number of rounds is bounded, so an animation that does not end fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 100 && animation.IsPlaying(); ++i) {
        Pump(10);
    }
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(centre(), QColor(0, 0, 255));
    animation.Close();
    EXPECT_FALSE(animation.Play(0, 0xFFFF, 1));
    ui::ResetAnimationResources();
}

}  // namespace
