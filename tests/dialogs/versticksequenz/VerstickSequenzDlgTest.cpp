// Dialog 173 "Versticksequenz Editor" and its drawing pane: profiles saved
// on every switch of kind or tab, the step list, inserting, picking,
// dragging and deleting points with the mouse, and the pane's mapping.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/versticksequenz/VerstickSequenzDlg.h"
#include "platform/core/Profile.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Section of all sequence keys. A key is the sequence name plus X, Y or MaxHoehe, as in
// "Anstick1X".
constexpr char kSektion[] = "Versticken";
constexpr char kTitel[] = "Versticksequenz Editor";

// Gives each test its own profile file, so a sequence exists only if the test has written it.
class VerstickSequenzDlgTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetProgramProfileName((dir.path() + "/Versticken.ini").toUtf8().constData());
    }
    void TearDown() override {
        SetProgramProfileName("");
        ControlTest::TearDown();
    }
    // Stores one sequence as two comma lists whose entries pair up by position: "0,20" and "0,500"
    // are the points (0, 0) and (20, 500). The tests call it before they build the dialog.
    static void Profil(const char* name, const char* xs, const char* ys) {
        WriteProfileString(kSektion, (std::string(name) + "X").c_str(), xs);
        WriteProfileString(kSektion, (std::string(name) + "Y").c_str(), ys);
    }
    // Runs the dialog with the action on it and the pane, then OK.
    INT_PTR Lauf(CVerstickSequenzDlg& dlg,
                 const std::function<void(ui::DialogDriver&, CZeichnenView&)>& tun,
                 int ende = IDOK) {
        ui::ModalScript script;
        script.Then(DialogStep(kTitel, [&](ui::DialogDriver& d) {
            Pump(10);
            // An ASSERT that fails inside tun only leaves tun, so the click below still closes the
            // dialog and the test does not hang.
            tun(d, *dlg.GetZeichnenView());
            d.Click(ende);
        }));
        return dlg.DoModal();
    }
    QTemporaryDir dir;
};

// A stored list without its padding blanks.
std::string Gespeichert(const char* key) {
    // A missing key gives an empty text.
    std::string text = GetProfileString(kSektion, key, "");
    // Removes every blank, so the checks do not depend on how the numbers are padded.
    std::erase(text, ' ');
    return text;
}

// The list's rows as "x y" texts.
std::vector<std::string> Zeilen(ui::DialogDriver& d) {
    CListCtrl* liste = static_cast<CListCtrl*>(CWnd::FromHandle(d.Item(IDC_VS_LISTE)));
    std::vector<std::string> zeilen;
    for (int i = 0; i < liste->GetItemCount(); ++i) {
        // Columns 1 and 2 are x and y; column 0 is left out. The values are steps from the
        // previous point in hundredths, so (100, 100) followed by (120, 500) reads "0.2 4.0", and
        // the first row is "0.0 0.0" wherever the point lies.
        zeilen.push_back(std::string(liste->GetItemText(i, 1)) + " " +
                         std::string(liste->GetItemText(i, 2)));
    }
    return zeilen;
}

// The search starts before the first row and gives -1 when no row is selected.
int GewaehlteZeile(ui::DialogDriver& d) {
    return static_cast<CListCtrl*>(CWnd::FromHandle(d.Item(IDC_VS_LISTE)))
        ->GetNextItem(-1, LVNI_SELECTED);
}

// Returns a copy, so tests can compare the points after the dialog has closed. An empty sequence
// gives an empty vector.
std::vector<CPoint> Punkte(const CZeichnenView& pane) {
    CVerstickPunktArray punkte;
    pane.GetSequenzPunkte(punkte);
    return std::vector<CPoint>(punkte.GetData(), punkte.GetData() + punkte.GetSize());
}

// A press, optional moves and a release at device positions of profile points.
void Klick(CZeichnenView& pane, CPoint punkt, const std::vector<CPoint>& ueber = {},
           CPoint* los = nullptr) {
    // Tests name points in profile units, and the pane's own mapping turns them into mouse
    // positions, so they hold for any pane size.
    const CPoint g = pane.PunktZuGeraet(punkt);
    pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(g.x, g.y));
    for (const CPoint& p : ueber) {
        const CPoint m = pane.PunktZuGeraet(p);
        pane.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(m.x, m.y));
    }
    // The release lies at los if it is given, else at the last move, else where the button was
    // pressed.
    const CPoint e =
        pane.PunktZuGeraet(los != nullptr ? *los : (ueber.empty() ? punkt : ueber.back()));
    pane.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(e.x, e.y));
    // A drag posts its change to the dialog, so the step list is up to date only after pumping.
    Pump(5);
}

TEST_F(VerstickSequenzDlgTest, OpensOnTieInOneAndSavesItWhenSwitchingToTieOff) {
    Profil("Anstick1", "0,20", "0,500");
    Profil("Verstick1", "100,200,300", "0,0,0");
    WriteProfileInt(kSektion, "Verstick1MaxHoehe", 40);
    CVerstickSequenzDlg dlg;
    std::vector<std::string> vorher, nachher;
    CString ausdehnung;
    // The dialog is closed with Cancel, so whatever is found in the profile afterwards was saved
    // by the switch to tie-off and not by OK.
    ASSERT_EQ(Lauf(
                  dlg,
                  [&](ui::DialogDriver& d, CZeichnenView& pane) {
                      vorher = Zeilen(d);
                      // No extent is stored for Anstick1, so this is the default; Verstick1 has
                      // its own 40.
                      EXPECT_EQ(d.Text(IDC_VS_AUSDEHNUNG), CString("70"));
                      // A sequence that already has points opens in picking mode.
                      EXPECT_FALSE(pane.IsEinfuegen());
                      d.SetText(IDC_VS_AUSDEHNUNG, "55");
                      d.Check(IDC_VS_VERSTICKEN, BST_CHECKED);
                      nachher = Zeilen(d);
                      ausdehnung = d.Text(IDC_VS_AUSDEHNUNG);
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(vorher, (std::vector<std::string>{"0.0 0.0", "0.2 5.0"}));
    // The points 100, 200 and 300 show as steps of 1.0 after a first row of zero.
    EXPECT_EQ(nachher, (std::vector<std::string>{"0.0 0.0", "1.0 0.0", "1.0 0.0"}));
    EXPECT_EQ(ausdehnung, CString("40"));
    EXPECT_EQ(Gespeichert("Anstick1X"), "0,20");
    EXPECT_EQ(Gespeichert("Anstick1Y"), "0,500");
    // The 55 belongs to the sequence that was left, although the edit already shows 40 for the new
    // one.
    EXPECT_EQ(GetProfileInt(kSektion, "Anstick1MaxHoehe", -1), 55u);
}

TEST_F(VerstickSequenzDlgTest, AnEmptyProfileStartsInInsertModeAndClicksAppendInSewingOrder) {
    CVerstickSequenzDlg dlg;
    std::vector<std::string> zeilen;
    int einfuegen = -1;
    ASSERT_EQ(Lauf(dlg,
                   [&](ui::DialogDriver& d, CZeichnenView& pane) {
                       // Read before the first click, so it is the mode the dialog chose itself
                       // for an empty sequence.
                       einfuegen = int(::SendMessage(d.Item(IDC_VS_EINFUEGEN), BM_GETCHECK, 0, 0));
                       Klick(pane, CPoint(100, 100));
                       Klick(pane, CPoint(120, 600 - 100));
                       zeilen = Zeilen(d);
                   }),
              IDOK);
    EXPECT_EQ(einfuegen, BST_CHECKED);
    // The step is (120 - 100, 500 - 100) = (20, 400), shown as 0.2 and 4.0, while the profile
    // below holds the points themselves.
    EXPECT_EQ(zeilen, (std::vector<std::string>{"0.0 0.0", "0.2 4.0"}));
    EXPECT_EQ(Gespeichert("Anstick1X"), "100,120");
    EXPECT_EQ(Gespeichert("Anstick1Y"), "100,500");
}

TEST_F(VerstickSequenzDlgTest, AnEmptyExtentSavesZeroWithoutAMessage) {
    CVerstickSequenzDlg dlg;
    ASSERT_EQ(
        Lauf(dlg, [&](ui::DialogDriver& d, CZeichnenView&) { d.SetText(IDC_VS_AUSDEHNUNG, ""); }),
        IDOK);
    // The default of -1 tells a stored 0 from a missing key. No message box answer is scripted, as
    // none is expected.
    EXPECT_EQ(GetProfileInt(kSektion, "Anstick1MaxHoehe", -1), 0u);
}

TEST_F(VerstickSequenzDlgTest, InsertingAfterTheSelectedPointSelectsTheNewOne) {
    Profil("Anstick1", "0,100,200", "0,0,0");
    CVerstickSequenzDlg dlg;
    std::vector<CPoint> punkte;
    int gewaehlt = -2, zeile = -2;
    ASSERT_EQ(Lauf(dlg,
                   [&](ui::DialogDriver& d, CZeichnenView& pane) {
                       // The selection decides where the new point goes, so it is set before
                       // insert mode is switched on; in that mode a click adds a point.
                       pane.SetSelektion(1);
                       d.Click(IDC_VS_EINFUEGEN);
                       ASSERT_TRUE(pane.IsEinfuegen());
                       Klick(pane, CPoint(150, 300));
                       punkte = Punkte(pane);
                       gewaehlt = pane.GetSelektion();
                       zeile = GewaehlteZeile(d);
                   }),
              IDOK);
    // The new point takes index 2, between the old points 1 and 2, and the old last point moves to
    // index 3. Pane and list must both select it.
    EXPECT_EQ(punkte, (std::vector<CPoint>{{0, 0}, {100, 0}, {150, 300}, {200, 0}}));
    EXPECT_EQ(gewaehlt, 2);
    EXPECT_EQ(zeile, 2);
}

TEST_F(VerstickSequenzDlgTest, DeletingSelectsTheNewLastPointOrNoneWhenEmpty) {
    // Removing index 2 of three leaves index 1 as the last point. Removing the only point leaves
    // nothing to select, which is -1.
    const struct {
        const char* name;
        const char* xs;
        const char* ys;
        int auswahl;
        int erwartet;
        size_t zeilen;
    } faelle[] = {{"last of three", "0,100,200", "0,0,0", 2, 1, 2},
                  {"only point", "50", "50", 0, -1, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Profil("Anstick1", f.xs, f.ys);
        CVerstickSequenzDlg dlg;
        // Start values that no correct run can give, so -1 and 0 must come from the dialog.
        int gewaehlt = -2;
        size_t zeilen = 99;
        ASSERT_EQ(Lauf(
                      dlg,
                      [&](ui::DialogDriver& d, CZeichnenView& pane) {
                          pane.SetSelektion(f.auswahl);
                          d.Click(IDC_VS_LOESCHEN);
                          Pump(5);
                          gewaehlt = pane.GetSelektion();
                          zeilen = Zeilen(d).size();
                      },
                      IDCANCEL),
                  IDCANCEL);
        EXPECT_EQ(gewaehlt, f.erwartet);
        EXPECT_EQ(zeilen, f.zeilen);
    }
}

TEST_F(VerstickSequenzDlgTest, APickMustLieUnderTwentyUnitsOnBothAxes) {
    // The distances from point 1 at (100, 0) are 10, 20, 10 on both axes, and 20. Exactly 20 is
    // already too far, on either axis.
    const struct {
        CPoint klick;
        int gewaehlt;
    } faelle[] = {{{110, 0}, 1}, {{120, 0}, -1}, {{90, 10}, 1}, {{100, -20}, -1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.klick.x << "," << f.klick.y);
        // The other two points lie far from every click, so only index 1 can be picked.
        Profil("Anstick1", "0,100,300", "200,0,0");
        CVerstickSequenzDlg dlg;
        int gewaehlt = -2;
        ASSERT_EQ(Lauf(
                      dlg,
                      [&](ui::DialogDriver&, CZeichnenView& pane) {
                          ASSERT_FALSE(pane.IsEinfuegen());
                          const CPoint g = pane.PunktZuGeraet(f.klick);
                          // Sent by hand and not through Klick, because the selection is read
                          // between press and release.
                          pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(g.x, g.y));
                          gewaehlt = pane.GetSelektion();
                          pane.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(g.x, g.y));
                      },
                      IDCANCEL),
                  IDCANCEL);
        EXPECT_EQ(gewaehlt, f.gewaehlt);
    }
}

TEST_F(VerstickSequenzDlgTest, ADragPostsTheChangeAndEndsOnTheSnappedReleasePoint) {
    Profil("Anstick1", "0,100", "0,0");
    CVerstickSequenzDlg dlg;
    std::vector<CPoint> punkte;
    std::vector<std::string> zeilen;
    ASSERT_EQ(Lauf(dlg,
                   [&](ui::DialogDriver& d, CZeichnenView& pane) {
                       // Differs from the last move at (200, 300), so the final point can only
                       // come from the release itself.
                       CPoint los(230, 410);
                       Klick(pane, CPoint(100, 0), {CPoint(150, 200), CPoint(200, 300)}, &los);
                       punkte = Punkte(pane);
                       zeilen = Zeilen(d);
                   }),
              IDOK);
    // The point has moved without leaving copies at the places it passed.
    EXPECT_EQ(punkte, (std::vector<CPoint>{{0, 0}, {230, 410}}));
    EXPECT_EQ(zeilen, (std::vector<std::string>{"0.0 0.0", "2.3 4.1"}));
    EXPECT_EQ(Gespeichert("Anstick1X"), "0,230");
}

TEST_F(VerstickSequenzDlgTest, EverySnappedPointConvertsToDeviceAndBackToItself) {
    CVerstickSequenzDlg dlg;
    int falsch = 0;
    ASSERT_EQ(
        Lauf(
            dlg,
            [&](ui::DialogDriver&, CZeichnenView& pane) {
                // Covers 81 x 66 = 5346 points on the grid of 10, negative ones included, where
                // rounding is easiest to get wrong. The mouse tests rely on this: a point sent as
                // a device position must come back as the same point.
                for (int x = -100; x <= 700; x += 10) {
                    for (int y = -50; y <= 600; y += 10) {
                        if (pane.GeraetZuPunkt(pane.PunktZuGeraet(CPoint(x, y))) != CPoint(x, y)) {
                            // Counted and checked once at the end, so a wrong mapping gives one
                            // message and not thousands.
                            ++falsch;
                        }
                    }
                }
            },
            IDCANCEL),
        IDCANCEL);
    EXPECT_EQ(falsch, 0);
}

// Compares red, green and blue only; the mask drops the alpha byte, which may differ between the
// grabbed picture and the constant.
bool HatFarbe(const QImage& bild, QRgb farbe) {
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if ((bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF)) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(VerstickSequenzDlgTest, AnEmptySequenceDrawsTheMeetingPointButNoConnection) {
    // Only the second tie-in is filled, so the dialog opens on the empty first one and the tab
    // switch brings up a sequence with points.
    Profil("Anstick2", "0,100", "0,0");
    CVerstickSequenzDlg dlg;
    QImage leer, voll;
    CPoint treff;
    ASSERT_EQ(
        Lauf(
            dlg,
            [&](ui::DialogDriver& d, CZeichnenView& pane) {
                Pump(20);
                leer = pane.GetWidget()->grab().toImage();
                treff = pane.PunktZuGeraet(CPoint(10, 250));  // middle of the first cover stitch
                (void)d;
                // Setting the tab from code sends no TCN_SELCHANGE, so the notification a user's
                // click would cause is built and sent by hand. Without it the dialog would stay on
                // the empty sequence.
                static_cast<CTabCtrl*>(CWnd::FromHandle(d.Item(IDC_VS_TABS)))->SetCurSel(1);
                NMHDR kopf{d.Item(IDC_VS_TABS), UINT_PTR(IDC_VS_TABS), TCN_SELCHANGE};
                CWnd::FromHandle(d.Window())->SendMessage(WM_NOTIFY, IDC_VS_TABS, LPARAM(&kopf));
                Pump(20);
                voll = pane.GetWidget()->grab().toImage();
            },
            IDCANCEL),
        IDCANCEL);
    ASSERT_FALSE(leer.isNull());
    EXPECT_EQ(leer.pixel(treff.x, treff.y) & 0xFFFFFF, QColor(255, 0, 0).rgb() & 0xFFFFFF);
    // This colour marks the connection: absent with no points, present once the second tab has
    // drawn its two.
    EXPECT_FALSE(HatFarbe(leer, qRgb(127, 0, 0)));
    EXPECT_TRUE(HatFarbe(voll, qRgb(127, 0, 0)));
}

TEST_F(VerstickSequenzDlgTest, Screenshot173WithATieOffProfileAndASelectedPoint) {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs";
    QDir().mkpath(ordner);
    Profil("Verstick1", "600,620,560,640,600", "0,250,400,450,100");
    CVerstickSequenzDlg dlg;
    // Set before the dialog runs, so it opens on tie-off and loads Verstick1 at once.
    dlg.m_nArt = CVerstickSequenzDlg::Versticken;
    QImage bild;
    ASSERT_EQ(Lauf(
                  dlg,
                  [&](ui::DialogDriver& d, CZeichnenView& pane) {
                      // Index 2 is the point (560, 400), so the picture shows a selection in the
                      // middle of the sequence.
                      pane.SetSelektion(2);
                      Pump(20);
                      bild = CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage();
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_TRUE(bild.save(ordner + "/173_versticksequenz.png"));
}

}  // namespace
