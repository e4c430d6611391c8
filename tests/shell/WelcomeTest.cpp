#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <string>

#include "../common/AppUmgebung.h"
#include "common/language/VersionRecord.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/UiTestSupport.h"
#include "shell/welcome/VersionTexts.h"
#include "shell/welcome/WelcomeWnd.h"

namespace {

constexpr int kBreite = 160;
constexpr int kHoehe = 90;
constexpr COLORREF kGrund = RGB(20, 30, 120);
constexpr COLORREF kEcke = RGB(250, 220, 10);

COLORREF TestPixel(int x, int y) {
    return x == kBreite - 1 && y == kHoehe - 1 ? kEcke : kGrund;
}

class WelcomeTest : public AppUmgebung {
protected:
    void SetUp() override {
        AppUmgebung::SetUp();
        TestApplication();
        ClearVersionRecords();
        ResetProgramVersionText();
        const auto dib = MakePackedDib24(kBreite, kHoehe, &TestPixel);
        ASSERT_TRUE(gdi::AddBitmapResource(gdi::ModuleHandle(gdi::kProgramModule), kWelcomeBitmapId,
                                      dib.data(), dib.size()));
    }
    void TearDown() override {
        ClearVersionRecords();
        ResetProgramVersionText();
        AppUmgebung::TearDown();
    }
};

TEST_F(WelcomeTest, ProductVersionTexts) {
    const struct {
        const char* name;
        const char* version;  // nullptr: no record
        const char* text;
    } faelle[] = {
        {"none", nullptr, "-.--"},
        {"empty", "", "-.--"},
        {"three", "2.1", "2.1 "},
        {"four", "2.10", "2.10"},
        {"nineteen", "1234567890123456789", "1234567890123456789"},
        {"twenty", "12345678901234567890", "-.--"},
    };
    for (const auto& fall : faelle) {
        const std::string datei = Pfad(std::string(fall.name) + ".exe");
        if (fall.version != nullptr) {
            RegisterVersionRecord(datei, VersionRecord{"0.0", fall.version});
        }
        EXPECT_EQ(GetProductVersion(datei.c_str()), fall.text) << fall.name;
    }
}

TEST_F(WelcomeTest, TheProgramVersionIsComputedOnceAndKept) {
    RegisterVersionRecord(GetProgramFilePath(), VersionRecord{"9.9", "7.1"});
    EXPECT_EQ(GetProgramVersionText(), "7.1 ");
    RegisterVersionRecord(GetProgramFilePath(), VersionRecord{"9.9", "8.0"});
    EXPECT_EQ(GetProgramVersionText(), "7.1 ");
    ResetProgramVersionText();
    EXPECT_EQ(GetProgramVersionText(), "8.0 ");
}

TEST_F(WelcomeTest, TheVersionStandsInTheCornersColourFivePixelsInside) {
    RegisterVersionRecord(GetProgramFilePath(), VersionRecord{"4.2", "4.2"});
    CWelcomeWnd welcome(kWelcomeBitmapId);
    ASSERT_TRUE(welcome.HasBitmap());
    EXPECT_EQ(welcome.GetBitmapSize(), CSize(kBreite, kHoehe));

    CDC bild;
    ASSERT_TRUE(bild.CreateCompatibleDC(nullptr));
    CBitmap flaeche;
    ASSERT_TRUE(flaeche.CreateCompatibleBitmap(nullptr, kBreite, kHoehe));
    CBitmap* alt = bild.SelectObject(&flaeche);
    welcome.Zeichne(&bild);
    const CSize ausmass = bild.GetTextExtent(CString("Version 4.2 "));
    // The text's box: its lower right corner 5 pixels inside the bitmap's.
    const CRect kasten(kBreite - kVersionRand - ausmass.cx, kHoehe - kVersionRand - ausmass.cy,
                       kBreite - kVersionRand, kHoehe - kVersionRand);
    int imKasten = 0;
    for (int y = 0; y < kHoehe; ++y) {
        for (int x = 0; x < kBreite; ++x) {
            const COLORREF c = bild.GetPixel(x, y);
            const bool ecke = x == kBreite - 1 && y == kHoehe - 1;
            if (c == kEcke && !ecke) {
                EXPECT_TRUE(kasten.PtInRect(CPoint(x, y))) << x << "," << y;
                ++imKasten;
            }
            if (!kasten.PtInRect(CPoint(x, y)) && !ecke) {
                ASSERT_EQ(c, kGrund) << x << "," << y;
            }
        }
    }
    EXPECT_GT(imKasten, 20);
    bild.SelectObject(alt);
}

TEST_F(WelcomeTest, TheWindowShowsTheBitmapWithItsVersion) {
    RegisterVersionRecord(GetProgramFilePath(), VersionRecord{"4.2", "4.2"});
    AddWelcomeBitmapResource();
    CWelcomeWnd welcome(kWelcomeBitmapId);
    ASSERT_TRUE(welcome.Create());
    CString titel;
    welcome.GetWindowText(titel);
    EXPECT_EQ(titel, "Quillet Welcome");
    EXPECT_EQ(welcome.GetDlgCtrlID(), int(kWelcomeWndId));
    CRect client;
    welcome.GetClientRect(&client);
    EXPECT_EQ(client.Size(), welcome.GetBitmapSize());
    welcome.CenterWindow();
    welcome.ShowWindow(SW_SHOW);
    welcome.UpdateWindow();

    const QImage bild = welcome.GetWidget()->grab().toImage();
    ASSERT_FALSE(bild.isNull());
    ASSERT_TRUE(QDir().mkpath(QUILLET_TEST_OUTPUT_DIR));
    EXPECT_TRUE(bild.save(QString(QUILLET_TEST_OUTPUT_DIR) + "/welcome_window.png"));
    // The version is drawn in the artwork's light corner colour.
    int hell = 0;
    for (int y = bild.height() / 2; y < bild.height(); ++y) {
        for (int x = bild.width() / 2; x < bild.width(); ++x) {
            hell += qRed(bild.pixel(x, y)) == 240 && qGreen(bild.pixel(x, y)) == 240;
        }
    }
    EXPECT_GT(hell, 20);
    welcome.DestroyWindow();
}

TEST_F(WelcomeTest, NoBitmapNoWindow) {
    CWelcomeWnd welcome(4711);
    EXPECT_FALSE(welcome.HasBitmap());
    EXPECT_FALSE(welcome.Create());
}

}  // namespace
