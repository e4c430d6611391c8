// "Abmessungen einstellen": positions from the profile, boxes and bars in
// step, Esc in a box as Cancel, OK writing the profile, the scales drawn.

#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QTest>
#include <QCoreApplication>
#include <QWidget>

#include <filesystem>
#include <fstream>

#include "../../platform/ui/dialogs/DialogTestSupport.h"
#include "../../support/KnopfKlick.h"
#include "controls/ControlNotices.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Mapping.h"
#include "platform/ui/SystemMetrics.h"
#include "views/kalibrierung/Kalibrierung.h"
#include "views/kalibrierung/MonitorSkalierungDlg.h"
#include "views/zoom/ZoomWerte.h"

namespace {

// QImage::pixel returns an opaque colour for Format_RGB32, and qRgb sets full alpha as well, so
// the two can be compared directly.
constexpr QRgb kSchwarz = qRgb(0, 0, 0);

// Gives each test a profile file of its own with a known calibration, so that the values the
// dialog reads and writes do not depend on the machine's settings.
class MonitorSkalierungDlgTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The process id in the name keeps test processes that run at the same time from sharing
        // one file.
        m_profil = (std::filesystem::temp_directory_path() /
                    ("quillet_kalibrierung_" + std::to_string(::getpid()) + ".ini"))
                       .string();
        // Creates the file or empties an old one before it becomes the program's profile, so the
        // three values written below are its whole content.
        std::ofstream(m_profil).close();
        SetProgramProfileName(m_profil.c_str());
        zoomwerte::Reset();
        WriteProfileInt("Calibration", "Width", 260);
        WriteProfileInt("Calibration", "Height", 200);
        // The maximum zoom is stored in tenths: 100 is read as 10.0, and 12 entered in the box is
        // written as 120.
        WriteProfileInt("Calibration", "MaxZoom", 100);
    }
    // The zoom values are reset here as well, since a test may have raised the maximum to 20. The
    // profile name is withdrawn before its file is removed.
    void TearDown() override {
        zoomwerte::Reset();
        SetProgramProfileName(nullptr);
        std::filesystem::remove(m_profil);
        DialogTest::TearDown();
    }
    // The script has to be set up before DoModal, which does not return until the dialog is
    // closed. For the same reason act must end by closing it. An empty script afterwards proves
    // that act really ran; without that check its expectations could be skipped unnoticed.
    INT_PTR Run(CMonitorSkalierungDlg& dlg, std::function<void(ui::DialogDriver&)> act) {
        ui::ModalScript script;
        script.Then(DialogStep("Abmessungen", std::move(act)));
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(script.Remaining(), 0u);
        return result;
    }
    // The expected values are worked out from the real screen width, so the tests hold on any
    // screen.
    static int Schirm() { return GetSystemMetrics(SM_CXSCREEN); }

    std::string m_profil;
};

// Columns whose mark from the baseline is exactly the given length.
int Striche(const QImage& bild, int laenge) {
    int n = 0;
    for (int x = 0; x < bild.width(); ++x) {
        int l = 0;
        // Counts upwards from the bottom row and stops at the first pixel that is not black, so
        // only marks standing on the baseline are measured.
        for (int y = bild.height() - 1; y >= 0 && bild.pixel(x, y) == kSchwarz; --y) {
            ++l;
        }
        // Only the exact length counts: a mark of 10 pixels is not also taken for one of 5.
        n += l == laenge ? 1 : 0;
    }
    return n;
}

// The position is pixels per millimetre times 1000, held between 1000 and 5000. 1024 pixels on 260
// mm give 3938; on 100 mm they would give 10240 and end at 5000; on 2000 mm 512, raised to 1000. A
// width of 0 must not be divided by and gives the lower end.
TEST_F(MonitorSkalierungDlgTest, PositionFromTheVisibleWidth) {
    EXPECT_EQ(CMonitorSkalierungDlg::PositionFuer(1024, 260), 3938);
    EXPECT_EQ(CMonitorSkalierungDlg::PositionFuer(1024, 0), 1000);
    EXPECT_EQ(CMonitorSkalierungDlg::PositionFuer(1024, 100), 5000);
    EXPECT_EQ(CMonitorSkalierungDlg::PositionFuer(1024, 2000), 1000);
}

TEST_F(MonitorSkalierungDlgTest, OpensWithTheProfileValues) {
    CMonitorSkalierungDlg dlg;
    EXPECT_DOUBLE_EQ(dlg.GetWerte().maxZoom, 10.0);
    Run(dlg, [&](ui::DialogDriver& d) {
        const int h = CMonitorSkalierungDlg::PositionFuer(Schirm(), 260);
        EXPECT_EQ(dlg.GetPosition(true), h);
        // The width is calculated back from the position instead of being expected as 260, because
        // the position may have been limited. A screen 1920 pixels wide would need 7384, gets
        // 5000, and the box then shows 384.
        EXPECT_EQ(d.Text(IDC_MS_BREITE),
                  CString(std::to_string(MulDiv(Schirm(), 1000, h)).c_str()));
        EXPECT_EQ(d.Text(IDC_MS_MAXZOOM), CString("10"));
        // The text is in a single-byte character set, where \xF6 is the o with umlaut. The escape
        // ends there because the g that follows is not a hexadecimal digit.
        EXPECT_NE(std::string(d.Text(IDC_MS_GROESSE)).find("mm m\xF6glich"), std::string::npos);
        EXPECT_EQ(FocusId(), IDC_MS_BREITE);
        d.Click(IDCANCEL);
    });
}

// 50 mm asks for more than 5000 on any screen wider than 250 pixels. The bar stops at its end and
// the box must follow it, so that both show the same calibration.
TEST_F(MonitorSkalierungDlgTest, AWidthBeyondTheBarIsRewrittenFromItsEnd) {
    CMonitorSkalierungDlg dlg;
    Run(dlg, [&](ui::DialogDriver& d) {
        d.SetText(IDC_MS_BREITE, "50");
        ::SendMessage(d.Window(), UM_CTRL_ENTER, IDC_MS_BREITE, 0);
        EXPECT_EQ(dlg.GetPosition(true), 5000);
        EXPECT_EQ(d.Text(IDC_MS_BREITE),
                  CString(std::to_string(MulDiv(Schirm(), 1000, 5000)).c_str()));
        d.Click(IDCANCEL);
    });
}

// SendMessage returns only after the dialog has handled the scrolling, so position and text can be
// checked straight away.
TEST_F(MonitorSkalierungDlgTest, ScrollingRewritesTheWidth) {
    CMonitorSkalierungDlg dlg;
    Run(dlg, [&](ui::DialogDriver& d) {
        ::SendMessage(d.Window(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2000),
                      LPARAM(d.Item(IDC_MS_SCROLL_H)));
        EXPECT_EQ(dlg.GetPosition(true), 2000);
        EXPECT_EQ(d.Text(IDC_MS_BREITE),
                  CString(std::to_string(MulDiv(Schirm(), 1000, 2000)).c_str()));
        // A page is 400: 2000 goes to 1600 and 1200, and the third step would reach 800 but stops
        // at the lower end of 1000.
        for (const int erwartet : {1600, 1200, 1000}) {
            ::SendMessage(d.Window(), WM_HSCROLL, MAKEWPARAM(SB_PAGELEFT, 0),
                          LPARAM(d.Item(IDC_MS_SCROLL_H)));
            EXPECT_EQ(dlg.GetPosition(true), erwartet);
        }
        ::SendMessage(d.Window(), WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0),
                      LPARAM(d.Item(IDC_MS_SCROLL_H)));
        // A line step is 20, counted from the limited position and not from 800.
        EXPECT_EQ(dlg.GetPosition(true), 1020);
        d.Click(IDCANCEL);
    });
}

TEST_F(MonitorSkalierungDlgTest, OkStoresTheValues) {
    CMonitorSkalierungDlg dlg;
    EXPECT_EQ(Run(dlg,
                  [&](ui::DialogDriver& d) {
                      d.SetText(IDC_MS_MAXZOOM, "12");
                      d.Click(IDOK);
                  }),
              IDOK);
    EXPECT_EQ(GetProfileInt("Calibration", "MaxZoom", 0), 120u);
}

// The key goes to the box that has the focus, not to a button. The changed maximum must be
// dropped, so the profile still holds 100 and not 120.
TEST_F(MonitorSkalierungDlgTest, EscapeInABoxCancelsAndKeepsTheProfile) {
    CMonitorSkalierungDlg dlg;
    EXPECT_EQ(Run(dlg,
                  [&](ui::DialogDriver& d) {
                      d.SetText(IDC_MS_MAXZOOM, "12");
                      Type(Qt::Key_Escape);
                  }),
              IDCANCEL);
    EXPECT_EQ(GetProfileInt("Calibration", "MaxZoom", 0), 100u);
}

TEST_F(MonitorSkalierungDlgTest, OkReportsOnlyAChangedCalibration) {
    // Puts the profile's calibration into effect first, so that the cases are compared with 10.0
    // and not with whatever was active before.
    ASSERT_TRUE(ApplyCalibration());
    struct Fall {
        const char* name;
        std::function<void(ui::DialogDriver&)> act;
        BOOL geaendert;
    };
    const Fall faelle[] = {
        {"ok unchanged", [](ui::DialogDriver& d) { d.Click(IDOK); }, FALSE},
        {"cancel",
         [](ui::DialogDriver& d) {
             d.SetText(IDC_MS_MAXZOOM, "20");
             d.Click(IDCANCEL);
         },
         FALSE},
        {"ok new maximum",
         [](ui::DialogDriver& d) {
             d.SetText(IDC_MS_MAXZOOM, "20");
             d.Click(IDOK);
         },
         TRUE},
    };
    // The cases build on each other. Cancelling with 20 in the box must leave the maximum at 10,
    // or the last case, which enters 20 again, would find nothing changed and report FALSE.
    for (const Fall& f : faelle) {
        ui::ModalScript script;
        script.Then(DialogStep("Abmessungen", f.act));
        EXPECT_EQ(BearbeiteKalibrierung(nullptr), f.geaendert) << f.name;
        EXPECT_EQ(script.Remaining(), 0u) << f.name;
    }
    // Checks the zoom values in use, not just the profile: the new maximum takes effect without a
    // restart.
    EXPECT_DOUBLE_EQ(zoomwerte::GetMaxZoom(), 20.0);
}

TEST_F(MonitorSkalierungDlgTest, MillimetreMarksOnlyAtTwoPixelsPerMillimetreAndMore) {
    CMonitorSkalierungDlg dlg;
    Run(dlg, [&](ui::DialogDriver& d) {
        auto skala = [&](int position) {
            ::SendMessage(d.Window(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
                          LPARAM(d.Item(IDC_MS_SCROLL_H)));
            // A new QImage has undefined pixels, so the counts depend on ZeichneSkala painting the
            // background as well as the marks.
            QImage bild(300, 40, QImage::Format_RGB32);
            CDC dc;
            dc.AttachImage(&bild);
            dlg.ZeichneSkala(&dc, CSize(300, 40), true);
            // The DC draws into the local image and is therefore released before the image is
            // returned.
            dc.DeleteDC();
            return bild;
        };
        // 300 pixels at 3 per millimetre: 100 mm, 10 cm and 10 half cm.
        const QImage fein = skala(3000);
        // Of the 100 millimetre positions, 10 carry a centimetre mark and 10 a half centimetre
        // mark, which leaves 80 short ones. The longest marks are only required to number 9, which
        // leaves room for one at the edge of the picture.
        EXPECT_EQ(Striche(fein, 5), 80);
        EXPECT_EQ(Striche(fein, 10), 10);
        EXPECT_GE(Striche(fein, 15), 9);
        // 1500 means 1.5 pixels per millimetre, too close for single millimetres, so the short
        // marks disappear and the half centimetres stay.
        const QImage grob = skala(1500);
        EXPECT_EQ(Striche(grob, 5), 0);
        EXPECT_GT(Striche(grob, 10), 0);
        // The picture has to be taken while the dialog is open, and saving would fail if the
        // folder did not exist.
        ASSERT_TRUE(QDir().mkpath(QString(QUILLET_TEST_OUTPUT_DIR) + "/views"));
        EXPECT_TRUE(
            CWnd::FromHandle(d.Window())
                ->GetWidget()
                ->grab()
                .toImage()
                .save(QString(QUILLET_TEST_OUTPUT_DIR) + "/views/abmessungen_einstellen.png"));
        d.Click(IDCANCEL);
    });
}

// The mouse on "Abbrechen" while a box has the focus in the active dialog:
// the button takes the focus with the press, and the release still closes
// the dialog as Cancel, leaving the profile as it was.
TEST_F(MonitorSkalierungDlgTest, AMouseClickOnAbbrechenClosesTheDialog) {
    CMonitorSkalierungDlg dlg;
    EXPECT_EQ(Run(dlg,
                  [&](ui::DialogDriver& d) {
                      // The edit makes a wrong save visible: the profile would then hold 120
                      // instead of 100.
                      d.SetText(IDC_MS_MAXZOOM, "12");
                      KlickeKnopfAusBox(d.Window(), IDC_MS_BREITE, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(GetProfileInt("Calibration", "MaxZoom", 0), 100u);
}

// A profile without the screen's size keeps square pixels square on any
// screen: the side it lacks follows from the other one.
TEST_F(MonitorSkalierungDlgTest, AMissingSideFollowsTheOtherSoThatPixelsStaySquare) {
    struct Fall {
        int pixelX, pixelY;
        int breite, hoehe;  // 0: not in the profile
    };
    const Fall faelle[] = {
        {1600, 1000, 0, 0}, {1920, 1080, 0, 0}, {1024, 768, 0, 0}, {1366, 768, 0, 0},
        {1280, 1024, 0, 0}, {1600, 1000, 400, 0}, {1600, 1000, 0, 250}, {3840, 2160, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.pixelX << " x " << f.pixelY << " with " << f.breite
                                        << " x " << f.hoehe);
        KalibrierungsProfil werte;
        // The width starts at 260 even when only the height is given, so in that case
        // QuadratischeVorgabe has to replace it: 250 mm for 1000 pixels lead to 400 mm for 1600.
        werte.breite = f.breite != 0 ? f.breite : 260;
        werte.hoehe = f.hoehe;
        QuadratischeVorgabe(werte, f.hoehe == 0, f.pixelX, f.pixelY);
        // The resolutions are compared rather than the sides, because the matching side need not
        // be a whole number: 260 mm on 1600 x 1000 would call for 162.5 mm.
        EXPECT_EQ(PixelProZentimeter(f.pixelX, werte.breite),
                  PixelProZentimeter(f.pixelY, werte.hoehe));
        // A side that was given must come through unchanged; only the lacking one may be adapted.
        if (f.breite != 0) {
            EXPECT_EQ(werte.breite, f.breite);
        }
        if (f.hoehe != 0) {
            EXPECT_EQ(werte.hoehe, f.hoehe);
        }
    }
    // Through the profile: no keys at all, then only the width.
    std::ofstream(m_profil).close();
    const int x = GetSystemMetrics(SM_CXSCREEN);
    const int y = GetSystemMetrics(SM_CYSCREEN);
    for (const char* profil : {"", "[Calibration]\nWidth=300\n"}) {
        SCOPED_TRACE(profil);
        // Opening the stream empties the file, and the temporary closes it at the end of the
        // statement, so the text is on disk before LadeKalibrierung reads it.
        std::ofstream(m_profil) << profil;
        const KalibrierungsProfil werte = LadeKalibrierung();
        EXPECT_EQ(PixelProZentimeter(x, werte.breite), PixelProZentimeter(y, werte.hoehe));
    }
    // What the user set stays: 260 x 200 on a screen of other proportions.
    std::ofstream(m_profil) << "[Calibration]\nWidth=260\nHeight=200\n";
    // With both sides in the profile nothing is derived, even if the pixels are then not square.
    EXPECT_EQ(LadeKalibrierung().hoehe, 200);
}

}  // namespace
