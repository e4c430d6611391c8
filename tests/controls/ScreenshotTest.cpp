// Pictures of the kit for a person to look at (test-output/dialogs): a
// dialog with numeric boxes and arrows, labels and a transparent picture;
// the please-wait window after three steps; the error box. Each test also
// checks what the picture must show.

#include "ControlTestSupport.h"

#include "controls/AutoRepeatButton.h"
#include "controls/BitteWartenFenster.h"
#include "controls/ErrorBox.h"
#include "controls/LabelCtrl.h"
#include "controls/ParaEditBox.h"
#include "controls/ParaEditBoxList.h"
#include "controls/TransparentStatic.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlMessages.h"

#include <QDir>
#include <cstring>

namespace {

// The dialog template and the bitmap resource are registered under these two numbers inside the
// dialog test, and KitDialog looks them up by the same numbers.
constexpr UINT kDialog = 9500;
constexpr UINT kPicture = 9501;

// mkpath makes missing parent folders and also succeeds when the folder is already there, so the
// tests can call this in any order. QImage::save makes no folders itself and would return false
// without it.
QString OutputFolder() {
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs";
    QDir().mkpath(folder);
    return folder;
}

// A 24 x 24 red disc on white.
std::vector<uint8_t> DiscDib() {
    // Laid out as a packed DIB: a 40-byte header and then the pixels, with no colour table at 32
    // bits. That makes 40 + 24 * 24 * 4 = 2344 bytes.
    std::vector<uint8_t> dib(40 + 24 * 24 * 4, 0);
    // The negative height makes the rows run top-down, so row y of the loop is row y on the
    // screen.
    const BITMAPINFOHEADER header{40, 24, -24, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::memcpy(dib.data(), &header, 40);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            uint8_t* p = dib.data() + 40 + (y * 24 + x) * 4;
            // Squared distance from (12, 12), so the radius is just under 10. Pixel (12, 12) gives
            // 0 and is red; the corner (0, 0) gives 288 and is white. The dialog test samples
            // these two pixels.
            const bool inside = (x - 12) * (x - 12) + (y - 12) * (y - 12) < 100;
            // The bytes of a pixel run blue, green, red. Red is 255 inside and outside, so
            // clearing the other two turns white into red; the fourth byte keeps the 0 from the
            // vector.
            p[0] = inside ? 0 : 255;
            p[1] = inside ? 0 : 255;
            p[2] = 255;
        }
    }
    return dib;
}

// The controls are members, so they last as long as the dialog object. OnInitDialog ties them to
// template items by number: 10 and 11 are the edits, 20 to 22 the statics. A change to the
// template in the test must be matched here.
class KitDialog : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    KitDialog() : CDialog(kDialog) {}
    CParaEditBoxList boxes;
    CLabelCtrl link;
    CLabelCtrl utf16;
    CTransparentStatic picture;
    CBrush background{RGB(255, 230, 150)};

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        boxes.Add(this, 10, 4, 1, 0.0, 1000.0, FALSE, TRUE)->SetValue(12.5);
        boxes.Add(this, 11, 3, 0, -50.0, 50.0, FALSE, FALSE)->SetValue(-7);
        for (int id : {10, 11}) {
            boxes.FindById(id)->CreateArrows(TRUE, 19);
        }
        // Has to follow the CreateArrows loop, as it reaches through the box to its arrow. The set
        // state makes the picture show one arrow pressed beside others at rest.
        boxes.FindById(11)->m_pUpArrow->SetState(TRUE);
        link.SubclassDlgItem(20, this);
        link.SetTextColor(RGB(0, 0, 200));
        link.SetUnderline(TRUE);
        link.SetText("https://example.org");
        utf16.SubclassDlgItem(21, this);
        utf16.SetOwnPaint(1);
        utf16.SetUtf16Text(1);
        utf16.SetFontSize(22);
        // The length counts bytes, not characters: three characters of two bytes each, low byte
        // first.
        utf16.SetText(CString("\x41\x30\x42\x30\x44\x30", 6));  // three hiragana
        picture.SubclassDlgItem(22, this);
        picture.LoadBitmapResource(kPicture);
        // White is what DiscDib puts around the disc, so the dialog's colour has to show there and
        // the red has to stay.
        picture.SetTransparent(1, RGB(255, 255, 255));
        // TRUE leaves it to the dialog manager to set the first focus.
        return TRUE;
    }
    // The returned brush fills the control's area and the background colour goes behind its text.
    // Both must be the same colour, or text would stand in a box of its own. The brush is a member
    // because its handle is used after this handler has returned.
    HBRUSH OnCtlColor(CDC* pDC, CWnd*, UINT) {
        pDC->SetBkColor(RGB(255, 230, 150));
        return static_cast<HBRUSH>(background.GetSafeHandle());
    }
};
BEGIN_MESSAGE_MAP(KitDialog, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

using ScreenshotTest = ControlTest;

TEST_F(ScreenshotTest, KitDialog) {
    // Bitmap and template must both be registered before Create, since OnInitDialog loads the
    // picture while the dialog is being created.
    const std::vector<uint8_t> dib = DiscDib();
    ASSERT_TRUE(gdi::AddBitmapResource(gdi::ModuleHandle(gdi::kProgramModule), kPicture, dib.data(),
                                       dib.size()));
    ui::AddDialogResource(
        Program(), kDialog,
        {"Bedienelemente",
         WS_POPUP | WS_CAPTION | DS_MODALFRAME,
         0,
         0,
         200,
         110,
         "MS Sans Serif",
         8,
         {{10, "EDIT", ES_RIGHT | WS_BORDER | WS_TABSTOP, "", 10, 10, 50, 12},
          {11, "EDIT", ES_RIGHT | WS_BORDER | WS_TABSTOP, "", 10, 30, 50, 12},
          {20, "STATIC", SS_NOTIFY, "", 90, 10, 100, 12},
          {21, "STATIC", SS_LEFT, "", 90, 30, 100, 16},
          {22, "STATIC", SS_BITMAP, "", 90, 55, 20, 20},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 140, 90, 50, 14}}});
    KitDialog dlg;
    // Create makes a modeless dialog, so the test goes on and can grab it. The template has no
    // WS_VISIBLE, hence the ShowWindow call, and DestroyWindow ends the dialog.
    ASSERT_TRUE(dlg.Create(kDialog, nullptr));
    dlg.ShowWindow(SW_SHOW);
    Pump(20);
    const QImage image = dlg.GetWidget()->grab().toImage();
    EXPECT_TRUE(image.save(OutputFolder() + "/kit_dialog.png"));
    CString first;
    dlg.boxes.FindById(10)->GetWindowText(first);
    EXPECT_EQ(first, CString("12.5"));
    EXPECT_TRUE(dlg.boxes.FindById(11)->m_pUpArrow->IsWindowVisible());
    const QImage picture = dlg.picture.GetWidget()->grab().toImage();
    EXPECT_EQ(picture.pixelColor(12, 12), QColor(255, 0, 0));
    // Outside the disc, so the colour set in OnCtlColor is expected here instead of the picture's
    // white.
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(255, 230, 150));
    dlg.DestroyWindow();
}

TEST_F(ScreenshotTest, PleaseWaitAfterThreeSteps) {
    CBitteWartenAnzeige::Install();
    CWnd main;
    MakeMainWindow(main);
    CBitteWartenDlg wait;
    const CString text("Optimierung aktiv\n");
    ASSERT_TRUE(wait.Show(&text));
    for (int i = 0; i < 3; ++i) {
        // Step is static and takes no window: it works on the wait display shared by the program.
        // Each call adds one dot, so three calls turn the text into "Optimierung aktiv\n...".
        CBitteWartenDlg::Step();
    }
    CWnd* window = CWnd::FromHandle(CBitteWartenAnzeige::Installed()->GetShownWindow());
    CString shown;
    window->GetDlgItemText(IDC_BITTE_WARTEN_TEXT, shown);
    EXPECT_EQ(shown, CString("Optimierung aktiv\n..."));
    EXPECT_TRUE(window->GetWidget()->grab().toImage().save(OutputFolder() + "/please_wait.png"));
    wait.Hide();
}

TEST_F(ScreenshotTest, ErrorBox) {
    bool saved = false;
    ui::ModalScript script;
    ui::ModalScript::Step step;
    step.kind = ui::ModalKind::MessageBox;
    // Report blocks until the box is closed, so the picture has to be taken from inside, by this
    // scripted step.
    step.act = [&](HWND box) {
        saved = CWnd::FromHandle(box)->GetWidget()->grab().toImage().save(OutputFolder() +
                                                                          "/error_box.png");
        // Posted, not sent, so the step returns before the box handles the message. The IDOK given
        // here comes back as the result of Report.
        PostMessage(box, WM_COMMAND, IDOK, 0);
    };
    script.Then(step);
    g_ErrorBox.SetCaption("Koordinatenprozessor");
    EXPECT_EQ(g_ErrorBox.Report(6, "C:\\quelle\\BSModusStichdatenUndo", 626, "Nov 30 2012",
                                "Fehler bei Berechung der Koordinaten", MB_OK),
              IDOK);
    // Stays false if the step did not run, so this also proves that the box came up.
    EXPECT_TRUE(saved);
}

}  // namespace
