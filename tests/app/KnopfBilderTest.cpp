// The pictures on the buttons of every tool bar, palette set and flyout:
// each shown picture holds a drawing, pictures of different commands
// differ, every button has its tool tip, and a disabled button still shows
// its picture. A contact sheet of all of them goes to test-output for a
// person to look at (app/main/knopfbilder.png).

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "ProgrammUmgebung.h"
#include "app/KnopfBilder.h"
#include "app/PalettenSaetze.h"
#include "app/ProgrammResourcen.h"
#include "controls/SvgBild.h"
#include "dialogs/schnellstart/SchnellstartDlg.h"
#include "platform/gdi/CodePage.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/bars/ToolBar.h"
#include "platform/ui/bars/ToolTips.h"

namespace progtest {
namespace {

constexpr COLORREF kKnopfGrau = RGB(192, 192, 192);
constexpr int kBildBreite = 16;
constexpr int kBildHoehe = 15;
// A picture holds a drawing when this many of its pixels are not the grey.
constexpr int kMindestPixel = 12;
// Two pictures differ when this many pixels differ.
constexpr int kMindestUnterschied = 8;

struct Knopf {
    UINT strip;
    int bild;
    UINT befehl;
};

bool IstPlatzhalter(UINT id) {
    return id == kPlatzhalter1 || id == kPlatzhalter2 || id == kPlatzhalter3;
}

// Every button the bars show: the main tool bar's in order, and every set
// of the palettes and flyouts (the zoom palettes also with the alphabet
// view's and the design views' buttons).
std::vector<Knopf> AlleKnoepfe() {
    std::vector<Knopf> knoepfe;
    int bild = 0;
    for (int i = 0; i < kMainToolBarCount; ++i) {
        if (MainToolBarButtons()[i] != 0) {
            knoepfe.push_back({IDR_MAINFRAME, bild++, MainToolBarButtons()[i]});
        }
    }
    const auto nimm = [&knoepfe](UINT strip, const ButtonSatz& satz) {
        for (int i = 0; i < satz.count; ++i) {
            if (satz.ids[i] != 0 && !IstPlatzhalter(satz.ids[i])) {
                knoepfe.push_back({strip, satz.images[i], satz.ids[i]});
            }
        }
    };
    nimm(IDB_WERKZEUGE, StandardSatz());
    nimm(IDB_WERKZEUGE, ZeichenlinienSatz());
    nimm(IDB_WERKZEUGE, AlphabetSatz());
    for (int tool : {32798, 32801, 32820, 32826, 33077}) {
        nimm(IDB_WERKZEUGE, WerkzeugSatz(tool));
    }
    nimm(IDB_MODUS, ModusSatz());
    nimm(IDB_ZOOM, ZoomSatz());
    knoepfe.push_back({IDB_ZOOM, 6, 33157});
    return knoepfe;
}

QImage Bild(UINT strip, int bild) {
    return SvgBild(KnopfBildQuellen(strip)[size_t(bild)], kBildBreite, kBildHoehe, kKnopfGrau);
}

int ZeichenPixel(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            n += (bild.pixel(x, y) & 0xFFFFFF) != 0xC0C0C0 ? 1 : 0;
        }
    }
    return n;
}

int Unterschied(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

// The tip a bar shows for a command: the short name after its prompt's
// newline, or an entry that is only the short name.
std::string Kurzname(UINT id) {
    const std::string text(LoadResourceString(id));
    const size_t trenner = text.find('\n');
    return trenner == std::string::npos ? text : text.substr(trenner + 1);
}

class KnopfBilderTest : public ProgrammUmgebung {};

TEST_F(KnopfBilderTest, EveryButtonShowsItsOwnPictureAndHasAToolTip) {
    EnterProgramResources();
    const std::vector<Knopf> knoepfe = AlleKnoepfe();
    // The strips hold as many images as their bitmaps.
    EXPECT_EQ(KnopfBildQuellen(IDR_MAINFRAME).size(), size_t(kMainToolBarImages));
    EXPECT_EQ(KnopfBildQuellen(IDB_WERKZEUGE).size(), size_t(kWerkzeugImages));
    EXPECT_EQ(KnopfBildQuellen(IDB_MODUS).size(), size_t(kModusImages));
    EXPECT_EQ(KnopfBildQuellen(IDB_ZOOM).size(), size_t(kZoomImages));

    // The commands each picture stands for.
    std::map<std::pair<UINT, int>, std::set<UINT>> befehleJeBild;
    for (const Knopf& k : knoepfe) {
        befehleJeBild[{k.strip, k.bild}].insert(k.befehl);
        EXPECT_FALSE(Kurzname(k.befehl).empty()) << "no tool tip for " << k.befehl << ": \"" << std::string(LoadResourceString(k.befehl)) << "\"";
    }
    std::vector<std::pair<std::pair<UINT, int>, QImage>> bilder;
    for (const auto& [wo, befehle] : befehleJeBild) {
        const QImage bild = Bild(wo.first, wo.second);
        EXPECT_GE(ZeichenPixel(bild), kMindestPixel) << "empty picture " << wo.second << " of strip " << wo.first
                                                     << " for " << *befehle.begin();
        bilder.emplace_back(wo, bild);
    }
    // Pictures of different commands differ (one picture for one command
    // in two strips is the same command's).
    for (size_t i = 0; i < bilder.size(); ++i) {
        for (size_t j = i + 1; j < bilder.size(); ++j) {
            if (befehleJeBild[bilder[i].first] == befehleJeBild[bilder[j].first]) {
                continue;
            }
            EXPECT_GE(Unterschied(bilder[i].second, bilder[j].second), kMindestUnterschied)
                << "strip " << bilder[i].first.first << " image " << bilder[i].first.second << " and strip "
                << bilder[j].first.first << " image " << bilder[j].first.second;
        }
    }

    // The contact sheet: each picture four times its size with its command
    // and tool tip.
    constexpr int kZelleBreite = 300;
    constexpr int kZelleHoehe = 70;
    constexpr int kSpalten = 4;
    const int zeilen = int((bilder.size() + kSpalten - 1) / kSpalten);
    QImage blatt(kSpalten * kZelleBreite, zeilen * kZelleHoehe, QImage::Format_RGB32);
    blatt.fill(Qt::white);
    QPainter maler(&blatt);
    for (size_t i = 0; i < bilder.size(); ++i) {
        const int x = int(i % kSpalten) * kZelleBreite;
        const int y = int(i / kSpalten) * kZelleHoehe;
        maler.drawImage(QRect(x + 4, y + 4, kBildBreite * 4, kBildHoehe * 4), bilder[i].second);
        maler.drawImage(x + 72, y + 4, bilder[i].second);
        std::string text;
        for (UINT befehl : befehleJeBild[bilder[i].first]) {
            text += std::to_string(befehl) + " " + Kurzname(befehl) + "\n";
        }
        maler.setPen(Qt::black);
        maler.drawText(QRect(x + 92, y + 4, kZelleBreite - 96, kZelleHoehe - 8), Qt::AlignLeft | Qt::TextWordWrap,
                       gdi::FromAnsi(text.c_str()));
    }
    maler.end();
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(blatt.save(ordner + "/knopfbilder.png"));
}

// Without a design, "Speichern" is disabled: its button keeps a light
// form of its picture instead of going blank.
TEST_F(KnopfBilderTest, ADisabledButtonStillShowsItsPicture) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CBasisToolBar& bar = frame->GetMainToolBar();
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    const int index = bar.CommandToIndex(32771);
    ASSERT_GE(index, 0);
    ASSERT_NE(bar.GetButtonStyle(index) & TBBS_DISABLED, 0u);
    CRect knopf;
    bar.GetItemRect(index, &knopf);
    knopf.DeflateRect(2, 2);
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    const QImage bild = bar.GetWidget()->grab().toImage();
    const QRgb flaeche = bild.pixel(knopf.left, knopf.top);
    int gezeichnet = 0;
    for (int y = knopf.top; y < knopf.bottom; ++y) {
        for (int x = knopf.left; x < knopf.right; ++x) {
            gezeichnet += bild.pixel(x, y) != flaeche ? 1 : 0;
        }
    }
    EXPECT_GE(gezeichnet, kMindestPixel);
    // Every button of the bar names its command in its tip.
    for (int i = 0; i < bar.GetCount(); ++i) {
        if ((bar.GetButtonStyle(i) & TBBS_SEPARATOR) == 0) {
            EXPECT_FALSE(bar.GetButtonTip(i).IsEmpty()) << bar.GetItemID(i);
        }
    }
    EXPECT_EQ(bar.GetButtonTip(index), CString("Speichern"));
    Beende();
}

// The quick-start panel through its command: each tile shows a picture with
// its caption and names its command in its tool tip.
TEST_F(KnopfBilderTest, TheQuickStartTilesHaveCaptionsAndToolTips) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\nShowAuswahl=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> tips;
    QString gezeigt;
    QImage bild;
    ui::ModalScript script;
    ui::ModalScript::Step schnellstart;
    schnellstart.kind = ui::ModalKind::Dialog;
    schnellstart.textContains = "Schnellstart";
    schnellstart.act = [&](HWND fenster) {
        CWnd* dlg = CWnd::FromHandle(fenster);
        for (int id : kSchnellstartKnoepfe) {
            CRect knopf;
            dlg->GetDlgItem(id)->GetWindowRect(&knopf);
            dlg->ScreenToClient(&knopf);
            tips.push_back(std::string(ui::ToolTipTextAt(dlg, knopf.CenterPoint())));
        }
        // The pointer over "Druck & Statistik" shows its tip as the tip
        // control does: "&&" as one "&".
        CRect druck;
        dlg->GetDlgItem(IDC_SS_DRUCK)->GetWindowRect(&druck);
        MSG bewegung{fenster, WM_MOUSEMOVE, 0, 0, 0, druck.CenterPoint()};
        dlg->FilterToolTipMessage(&bewegung);
        gezeigt = dlg->GetWidget()->toolTip();
        QCoreApplication::processEvents();
        bild = dlg->GetWidget()->window()->grab().toImage();
        ::PostMessage(fenster, WM_COMMAND, IDCANCEL, 0);
    };
    script.Then(schnellstart);
    frame->SendMessage(WM_COMMAND, ID_SCHNELLSTART, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(tips, (std::vector<std::string>{"Neues Muster", "Muster \xF6" "ffnen", "Letztes Muster",
                                              "Neue Schablone", "Druck&&Statistik", "Muster Sticken",
                                              "Backup&&Restore", "Beenden"}));
    EXPECT_EQ(gezeigt, QString("Druck&Statistik"));
    ASSERT_FALSE(bild.isNull());
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(ordner + "/schnellstart.png"));
    Beende();
}

}  // namespace
}  // namespace progtest
