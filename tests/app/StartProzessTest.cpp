// The README's start command's program as a user meets it: the real
// executable, linked into a fresh program folder that
// scripts/prepare-program-folder.sh prepared, runs as a process of its own.
// Under an X display the test is the user: it opens a design through
// Ctrl+O and the file chooser by key presses, waits for the design to be
// drawn, pictures the main window (test-output/xvfb/app/main) and closes
// it as a window manager does. Offscreen, where no window system can reach
// the program, a preloaded test aid turns SIGTERM into the same close.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

#include <QDir>

#include "platform/core/Profile.h"

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "Programmlauf.h"
#include "XBedienung.h"

namespace progtest {
namespace {

// A start under the sanitizers on a busy two-core machine takes seconds;
// these bound a hang, not the expected time.
constexpr int kStartZeitMs = 90000;
constexpr int kSchrittZeitMs = 30000;
constexpr int kEndeZeitMs = 60000;

constexpr uint32_t kXkControlL = 0xFFE3;
constexpr uint32_t kXkAltL = 0xFFE9;
constexpr uint32_t kXkReturn = 0xFF0D;

// The main frame's caption starts with the program's name; the file
// chooser's is "Öffnen" (UTF-8, as X window names are).
constexpr const char* kRahmenTitel = "Vuq Quillet";
constexpr const char* kWaehlerTitel =
    "\xC3\x96"
    "ffnen";
constexpr QRgb kDesignGrau = 0xC0C0C0;
// The design window's default size shows some 30,000 pixels of its
// design area; the three zigzag blocks some hundreds of stitch pixels.
constexpr int kMinGrauPixel = 10000;
constexpr int kMinStichPixel = 100;
// Squares of grey this wide are only found in the design area (a tool
// bar button's face is some 20 pixels).
constexpr int kGrauQuadrat = 28;
// A picture counts as still when this many grabs in a row are equal.
constexpr int kStilleBilder = 5;

// The window's picture once this many grabs in a row agree (a null image
// when it never stands still).
QImage StillesBild(XBedienung& x, xcb_window_t fenster) {
    QImage letztes;
    int gleich = 0;
    Warte(
        [&] {
            const QImage jetzt = x.Bild(fenster);
            gleich = !jetzt.isNull() && jetzt == letztes ? gleich + 1 : 0;
            letztes = jetzt;
            return gleich + 1 >= kStilleBilder;
        },
        kSchrittZeitMs);
    return gleich + 1 >= kStilleBilder ? letztes : QImage();
}

class StartProzessTest : public ProgrammUmgebung {
protected:
    // The program folder as the start command leaves it, with the program
    // in it (it finds its folder through its own file).
    void BereiteProgrammordnerVor() {
        const std::string befehl = "bash '" QUILLET_SOURCE_DIR
                                   "/scripts/prepare-program-folder.sh' '" +
                                   m_folder.string() + "' >/dev/null";
        ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;
        ASSERT_TRUE(std::filesystem::exists(m_profil));
        ASSERT_TRUE(std::filesystem::exists(Pfad("vuq_data.ini")));
        m_programm = Pfad("quillet");
        std::error_code error;
        std::filesystem::create_hard_link(QUILLET_PROGRAM_PATH, m_programm, error);
        if (error) {
            std::filesystem::copy_file(QUILLET_PROGRAM_PATH, m_programm, error);
        }
        ASSERT_FALSE(error) << error.message();
    }

    std::map<std::string, std::string> Umgebung(const char* plattform) const {
        return {{"QT_QPA_PLATFORM", plattform},
                {"XDG_RUNTIME_DIR", m_runtime.string()},
                // Qt's X platform keeps its D-Bus connection to the end.
                {"LSAN_OPTIONS", "suppressions=" QUILLET_SOURCE_DIR "/scripts/xvfb-lsan.supp"}};
    }

    // Whether the program wrote what closing its main frame stores.
    void ErwarteGeschlossenenRahmen(Programmlauf& lauf) {
        const std::optional<int> code = lauf.WarteAufEnde(kEndeZeitMs);
        ASSERT_TRUE(code.has_value()) << "still running after the close\n" << lauf.Ausgabe();
        EXPECT_EQ(*code, 0) << lauf.Ausgabe();
        EXPECT_NE(Profilwert("Einstellungen", "MainWindowSize"), "<fehlt>");
        EXPECT_NE(Profilwert("Controlbars-Summary", "Bars"), "<fehlt>");
    }

    std::string m_programm;
};

// What opening the design changed in the main window's picture: the
// design area, as the box around the squares of new grey too wide for
// anything else (a tool bar's grey is cut into buttons by their edges),
// and the stitch pixels in it, in colours other than the area's grey and
// the black of its edge and connecting lines.
struct Befund {
    int grau = 0;
    QRect flaeche;
    std::map<QRgb, int> stichfarben;
    int StichPixel() const {
        int n = 0;
        for (const auto& [farbe, anzahl] : stichfarben) {
            n += anzahl;
        }
        return n;
    }
};

Befund Vergleiche(const QImage& vorher, const QImage& nachher) {
    const int breite = nachher.width();
    const int hoehe = nachher.height();
    auto farbe = [](const QImage& bild, int x, int y) { return bild.pixel(x, y) & 0xFFFFFF; };
    // Sums of new grey over the rectangles from the corner, to find the
    // squares that are grey throughout.
    std::vector<int> summe(size_t(breite + 1) * size_t(hoehe + 1), 0);
    auto s = [&](int x, int y) -> int& {
        return summe[size_t(y) * size_t(breite + 1) + size_t(x)];
    };
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const QRgb c = farbe(nachher, x, y);
            const bool geaendert =
                x >= vorher.width() || y >= vorher.height() || farbe(vorher, x, y) != c;
            s(x + 1, y + 1) =
                (geaendert && c == kDesignGrau ? 1 : 0) + s(x, y + 1) + s(x + 1, y) - s(x, y);
        }
    }
    Befund befund;
    constexpr int kFlaeche = kGrauQuadrat * kGrauQuadrat;
    for (int y = 0; y + kGrauQuadrat <= hoehe; ++y) {
        for (int x = 0; x + kGrauQuadrat <= breite; ++x) {
            const int n = s(x + kGrauQuadrat, y + kGrauQuadrat) - s(x, y + kGrauQuadrat) -
                          s(x + kGrauQuadrat, y) + s(x, y);
            if (n == kFlaeche) {
                befund.flaeche |= QRect(x, y, kGrauQuadrat, kGrauQuadrat);
            }
        }
    }
    for (int y = befund.flaeche.top(); y <= befund.flaeche.bottom(); ++y) {
        for (int x = befund.flaeche.left(); x <= befund.flaeche.right(); ++x) {
            const QRgb c = farbe(nachher, x, y);
            if (c == kDesignGrau) {
                ++befund.grau;
            } else if (c != 0x000000 && c != 0xFFFFFF) {
                ++befund.stichfarben[c];
            }
        }
    }
    return befund;
}

// Whether the picture still shows most of what the window at that place
// brought over the earlier picture, as the screen does until the window
// under it repaints.
bool ZeigtNoch(const QImage& bild, const QImage& frueher, const QImage& fenster, const QRect& ort) {
    int gebracht = 0;
    int geblieben = 0;
    for (int y = 0; y < fenster.height(); ++y) {
        for (int x = 0; x < fenster.width(); ++x) {
            const QPoint p = ort.topLeft() + QPoint(x, y);
            if (!bild.rect().contains(p) || !frueher.rect().contains(p) ||
                frueher.pixel(p) == fenster.pixel(x, y)) {
                continue;
            }
            ++gebracht;
            geblieben += bild.pixel(p) == fenster.pixel(x, y) ? 1 : 0;
        }
    }
    return 2 * geblieben > gebracht;
}

TEST_F(StartProzessTest,
       UnderXADesignOpenedThroughTheOpenCommandIsDrawnAndTheWindowManagersCloseEndsIt) {
    // Key presses go to the display's focused window: only the X display
    // the tests' pictures are taken on (scripts/test.sh: xvfb-run) is driven.
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    if (plattform == nullptr || std::string(plattform) != "xcb") {
        GTEST_SKIP() << "drives an X display: run with QT_QPA_PLATFORM=xcb under xvfb-run, as "
                        "scripts/test.sh does";
    }
    XBedienung x;
    ASSERT_TRUE(x.IsVerbunden()) << x.GetFehler();
    ASSERT_EQ(x.GetFehler(), "");
    BereiteProgrammordnerVor();
    const std::string muster = (m_root / "Probe.NC").string();
    SchreibeMuster(muster);

    Programmlauf lauf;
    ASSERT_TRUE(lauf.Starte(m_programm, m_folder.string(), Umgebung("xcb"),
                            (m_root / "ausgabe.log").string()));
    const uint32_t pid = uint32_t(lauf.GetPid());
    auto sichtbar = [&](xcb_window_t fenster) {
        const std::vector<xcb_window_t> alle = x.SichtbareFenster(pid);
        return std::find(alle.begin(), alle.end(), fenster) != alle.end();
    };
    auto findeFenster = [&](const std::function<bool(xcb_window_t)>& passt) {
        for (xcb_window_t w : x.SichtbareFenster(pid)) {
            if (passt(w)) {
                return w;
            }
        }
        return xcb_window_t(XCB_NONE);
    };
    xcb_window_t rahmen = XCB_NONE;
    ASSERT_TRUE(Warte(
        [&] {
            rahmen = findeFenster([&](xcb_window_t w) {
                return !x.IsUntergeordnet(w) && x.Titel(w).rfind(kRahmenTitel, 0) == 0;
            });
            return (rahmen != XCB_NONE && Profilwert("Version", "PathName") == m_programm) ||
                   !lauf.Laeuft();
        },
        kStartZeitMs));
    ASSERT_TRUE(lauf.Laeuft() && rahmen != XCB_NONE) << lauf.Ausgabe();
    // Room for the design window, as a user makes it; then the empty frame
    // once it stands still, to tell what the design changes.
    x.Platziere(rahmen, 0, 0, 1000, 760);
    QImage vorher = StillesBild(x, rahmen);
    ASSERT_FALSE(vorher.isNull())
        << "no still picture of the main window (the X screen must be 24-bit true colour)";

    x.Fokussiere(rahmen);
    ASSERT_TRUE(x.Taste('o', {kXkControlL}));
    xcb_window_t waehler = XCB_NONE;
    ASSERT_TRUE(Warte(
        [&] {
            waehler = findeFenster([&](xcb_window_t w) { return x.Titel(w) == kWaehlerTitel; });
            return waehler != XCB_NONE;
        },
        kSchrittZeitMs))
        << "no file chooser after Ctrl+O\n"
        << lauf.Ausgabe();
    // Its picture, to tell when the main window has painted over it.
    const QImage waehlerBild = StillesBild(x, waehler);
    const QRect waehlerOrt = x.Ort(waehler).translated(-x.Ort(rahmen).topLeft());
    ASSERT_FALSE(waehlerBild.isNull());
    // The name field through its label's mnemonic, the path typed, Enter
    // for the default button.
    x.Fokussiere(waehler);
    ASSERT_TRUE(x.Taste('n', {kXkAltL}));
    ASSERT_TRUE(x.Tippe(muster));
    ASSERT_TRUE(x.Taste(kXkReturn));

    // The first paint of the design: the chooser gone and painted over,
    // the design area and its stitches on the screen, the picture standing
    // still.
    QImage nachher;
    Befund befund;
    const bool gezeichnet = Warte(
        [&] {
            if (sichtbar(waehler)) {
                return false;
            }
            nachher = StillesBild(x, rahmen);
            befund = Vergleiche(vorher, nachher);
            return !ZeigtNoch(nachher, vorher, waehlerBild, waehlerOrt) &&
                   befund.grau > kMinGrauPixel && befund.StichPixel() > kMinStichPixel;
        },
        kSchrittZeitMs);
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/xvfb/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(nachher.save(ordner + "/start_design_open.png"));
    EXPECT_TRUE(gezeichnet) << lauf.Ausgabe();
    EXPECT_FALSE(ZeigtNoch(nachher, vorher, waehlerBild, waehlerOrt))
        << "the chooser's picture stayed";
    EXPECT_GT(befund.grau, kMinGrauPixel);
    EXPECT_GT(befund.StichPixel(), kMinStichPixel) << [&] {
        std::string farben;
        for (const auto& [farbe, anzahl] : befund.stichfarben) {
            farben += QString::asprintf("%06X: %d ", farbe, anzahl).toStdString();
        }
        return farben;
    }();
    // The stitches in the design's own needle colour (not the standard
    // colour of the same palette index).
    const COLORREF nadel = MusterNadelFarbe();
    const QRgb nadelFarbe = qRgb(GetRValue(nadel), GetGValue(nadel), GetBValue(nadel)) & 0xFFFFFF;
    EXPECT_GT(befund.stichfarben[nadelFarbe], kMinStichPixel)
        << QString::asprintf("needle colour %06X", nadelFarbe).toStdString();
    EXPECT_NE(x.Titel(rahmen).find("Probe.NC"), std::string::npos) << x.Titel(rahmen);

    x.SchliesseWieFenstermanager(rahmen);
    ErwarteGeschlossenenRahmen(lauf);
}

// Per column and per row of the area, how many of its pixels differ
// between two pictures of the same size; the column and the row where most
// do (picture coordinates).
struct StartAbweichung {
    std::vector<int> spalten;
    std::vector<int> zeilen;
    QRect bereich;
    int spalte = -1;
    int zeile = -1;
    int InSpalte(int x) const {
        return bereich.contains(x, bereich.top()) ? spalten[size_t(x - bereich.left())] : 0;
    }
    int InZeile(int y) const {
        return bereich.contains(bereich.left(), y) ? zeilen[size_t(y - bereich.top())] : 0;
    }
};
StartAbweichung StartVergleiche(const QImage& a, const QImage& b, const QRect& bereich) {
    StartAbweichung d;
    d.bereich = bereich & a.rect();
    if (a.size() != b.size() || d.bereich.isEmpty()) {
        return d;
    }
    d.spalten.assign(size_t(d.bereich.width()), 0);
    d.zeilen.assign(size_t(d.bereich.height()), 0);
    for (int y = d.bereich.top(); y <= d.bereich.bottom(); ++y) {
        for (int x = d.bereich.left(); x <= d.bereich.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++d.spalten[size_t(x - d.bereich.left())];
                ++d.zeilen[size_t(y - d.bereich.top())];
            }
        }
    }
    d.spalte = d.bereich.left() +
               int(std::max_element(d.spalten.begin(), d.spalten.end()) - d.spalten.begin());
    d.zeile = d.bereich.top() +
              int(std::max_element(d.zeilen.begin(), d.zeilen.end()) - d.zeilen.begin());
    return d;
}

TEST_F(StartProzessTest, UnderXTheMeasuringCrossHairRunsThroughThePointerAndGoesWhenItLeaves) {
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    if (plattform == nullptr || std::string(plattform) != "xcb") {
        GTEST_SKIP() << "drives an X display: run with QT_QPA_PLATFORM=xcb under xvfb-run, as "
                        "scripts/test.sh does";
    }
    XBedienung x;
    ASSERT_TRUE(x.IsVerbunden()) << x.GetFehler();
    ASSERT_EQ(x.GetFehler(), "");
    BereiteProgrammordnerVor();
    // No quick-start tiles and no picture question: Ctrl+N makes the design.
    WritePrivateProfileString("Einstellungen", "ShowAuswahl", "0", m_profil.c_str());
    WritePrivateProfileString("Einstellungen", "LoadBMPAtNewDesign", "0", m_profil.c_str());

    Programmlauf lauf;
    ASSERT_TRUE(lauf.Starte(m_programm, m_folder.string(), Umgebung("xcb"),
                            (m_root / "ausgabe.log").string()));
    const uint32_t pid = uint32_t(lauf.GetPid());
    xcb_window_t rahmen = XCB_NONE;
    ASSERT_TRUE(Warte(
        [&] {
            for (xcb_window_t w : x.SichtbareFenster(pid)) {
                if (!x.IsUntergeordnet(w) && x.Titel(w).rfind(kRahmenTitel, 0) == 0) {
                    rahmen = w;
                }
            }
            return (rahmen != XCB_NONE && Profilwert("Version", "PathName") == m_programm) ||
                   !lauf.Laeuft();
        },
        kStartZeitMs));
    ASSERT_TRUE(lauf.Laeuft() && rahmen != XCB_NONE) << lauf.Ausgabe();
    x.Platziere(rahmen, 0, 0, 1000, 760);
    // The pointer away from the program while it draws.
    x.BewegeZeiger(1200, 1000);
    const QImage leer = StillesBild(x, rahmen);
    ASSERT_FALSE(leer.isNull());
    x.Fokussiere(rahmen);
    ASSERT_TRUE(x.Taste('n', {kXkControlL}));
    // The design window: the new grey area in the frame.
    QImage muster;
    Befund befund;
    ASSERT_TRUE(Warte(
        [&] {
            muster = StillesBild(x, rahmen);
            befund = Vergleiche(leer, muster);
            return befund.grau > kMinGrauPixel;
        },
        kSchrittZeitMs))
        << lauf.Ausgabe();
    ASSERT_TRUE(x.Taste('l', {kXkControlL})) << "length measuring";
    const QRect flaeche = befund.flaeche;
    const QPoint ursprung = x.Ort(rahmen).topLeft();
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/xvfb/app/main";
    QDir().mkpath(ordner);

    // Two points in the design area: each picture against the one with the
    // pointer away shows the two lines crossing at the pointer.
    const QImage ohne = StillesBild(x, rahmen);
    const std::vector<QPoint> punkte = {flaeche.center(),
                                        flaeche.topLeft() + QPoint(flaeche.width() * 3 / 4,
                                                                   flaeche.height() / 4)};
    for (size_t i = 0; i < punkte.size(); ++i) {
        const QPoint p = punkte[i];
        x.BewegeZeiger(ursprung.x() + p.x() - 3, ursprung.y() + p.y() - 3);
        x.BewegeZeiger(ursprung.x() + p.x(), ursprung.y() + p.y());
        StartAbweichung d;
        QImage mit;
        Warte(
            [&] {
                mit = StillesBild(x, rahmen);
                d = StartVergleiche(ohne, mit, flaeche);
                return d.spalte == p.x() && d.zeile == p.y();
            },
            kSchrittZeitMs);
        EXPECT_TRUE(mit.save(ordner + QString("/fadenkreuz_zeiger_%1.png").arg(i)));
        EXPECT_EQ(d.spalte, p.x()) << "vertical line at the pointer, point " << i;
        EXPECT_EQ(d.zeile, p.y()) << "horizontal line at the pointer, point " << i;
        EXPECT_GT(d.InZeile(p.y()), flaeche.width() / 3) << "dotted across the design";
        EXPECT_GT(d.InSpalte(p.x()), flaeche.height() / 3);
    }
    const QPoint zuletzt = punkte.back();

    // Off the program: the lines are gone (the measuring band from the
    // first point stays, as it does for a pointer that comes back).
    x.BewegeZeiger(1200, 1000);
    StartAbweichung weg;
    QImage danach;
    auto linienWeg = [&] {
        return weg.InZeile(zuletzt.y()) < flaeche.width() / 8 &&
               weg.InSpalte(zuletzt.x()) < flaeche.height() / 8;
    };
    Warte(
        [&] {
            danach = StillesBild(x, rahmen);
            weg = StartVergleiche(ohne, danach, flaeche);
            return linienWeg();
        },
        kSchrittZeitMs);
    EXPECT_TRUE(danach.save(ordner + "/fadenkreuz_zeiger_weg.png"));
    EXPECT_TRUE(linienWeg()) << weg.InZeile(zuletzt.y()) << " pixels of the row and "
                             << weg.InSpalte(zuletzt.x()) << " of the column stayed";

    x.SchliesseWieFenstermanager(rahmen);
    // The new design is unchanged: the close asks nothing.
    ErwarteGeschlossenenRahmen(lauf);
}

TEST_F(StartProzessTest, OffscreenTheStartedProgramExitsCleanlyOnTheCloseOfItsWindow) {
    BereiteProgrammordnerVor();
    std::map<std::string, std::string> umgebung = Umgebung("offscreen");
    umgebung["LD_PRELOAD"] = QUILLET_SCHLIESSEN_AUF_SIGNAL;
    // The preloaded aid comes ahead of the sanitizers' run time in the list
    // of libraries, which the run time refuses unless told; its allocations
    // reach the run time all the same (it is ahead of the C library).
    const char* asan = std::getenv("ASAN_OPTIONS");
    umgebung["ASAN_OPTIONS"] =
        std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0";
    Programmlauf lauf;
    ASSERT_TRUE(
        lauf.Starte(m_programm, m_folder.string(), umgebung, (m_root / "ausgabe.log").string()));
    // The last step of the start records the program's path.
    ASSERT_TRUE(
        Warte([&] { return Profilwert("Version", "PathName") == m_programm || !lauf.Laeuft(); },
              kStartZeitMs));
    ASSERT_TRUE(lauf.Laeuft()) << lauf.Ausgabe();
    ::kill(lauf.GetPid(), SIGTERM);
    ErwarteGeschlossenenRahmen(lauf);
}

// The automation as another program of the user meets it: quillet_auto
// asks the started program's design-computation service and hands its job
// request mode a request file; "EXIT" into "Exit" ends the program.
TEST_F(StartProzessTest, OffscreenTheServiceAndTheJobRequestsAnswerTheAutomationClient) {
    BereiteProgrammordnerVor();
    WritePrivateProfileString("Pelmark", "DDEDienst", "QuilletProzess", m_profil.c_str());
    WritePrivateProfileString("Pelmark", "AuftragsModus", "1", m_profil.c_str());
    const std::filesystem::path schablonen = m_root / "schablonen";
    std::filesystem::create_directories(schablonen);
    SchreibeDatei(
        (schablonen / "Band.BPS").string(),
        "[Schablone]\nName=Band\nLayoutTyp=0\nZellen=2\nSpalten=2\nZeilen=1\nZellenBreite=600\n"
        "ZellenHoehe=200\nSpaltenAbstand=20\nZeilenAbstand=30\nFelder=1\nFeld1Art=1\n"
        "Feld1Breite=560\nFeld1ObenOffset=30\nFeld1UntenOffset=30\nFeld1Zeilen=1\n"
        "Feld1Groesse=100\nFeld1Schrift=Block\n");
    const std::string ziel = (m_root / "auftrag.NCS").string();
    const std::string auftrag = (m_root / "auftrag.ini").string();
    SchreibeDatei(auftrag, "[Setup]\nSchablone=" + (schablonen / "Band.BPS").string() +
                               "\nZieldatei=" + ziel + "\n[Text]\nNadel=2\nLine1=Anna\n");
    Programmlauf lauf;
    ASSERT_TRUE(lauf.Starte(m_programm, m_folder.string(), Umgebung("offscreen"),
                            (m_root / "ausgabe.log").string()));
    ASSERT_TRUE(Warte(
        [&] { return std::filesystem::exists(m_runtime / "DDE-QuilletProzess") || !lauf.Laeuft(); },
        kStartZeitMs));
    ASSERT_TRUE(lauf.Laeuft()) << lauf.Ausgabe();
    const auto frage = [&](const std::string& argumente) {
        const std::string befehl = "XDG_RUNTIME_DIR='" + m_runtime.string() +
                                   "' '" QUILLET_AUTO_PATH "' " + argumente + " 2>&1";
        std::string out;
        if (FILE* p = ::popen(befehl.c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof(buffer), p) != nullptr) {
                out += buffer;
            }
            ::pclose(p);
        }
        return out;
    };
    EXPECT_EQ(frage("job '" + auftrag + "'"), "1\n");
    EXPECT_TRUE(std::filesystem::exists(ziel));
    // The job runs and answers; the program has no font of that title, so
    // its answer is the font's error text.
    EXPECT_EQ(frage("QuilletProzess monogramm Band 2 Anna '" + schablonen.string() + "'"),
              "6 Font File <Block> can not be loaded\n");
    EXPECT_EQ(frage("QuilletProzess monogramm Band 2 Anna '" + (m_root / "fehlt").string() + "'"),
              "10 Template Folder <" + (m_root / "fehlt").string() + "> not found\n");
    EXPECT_EQ(frage("QuilletProzess request Nadel"), "2\n");
    EXPECT_EQ(frage("QuilletProzess exit"), "");
    const std::optional<int> code = lauf.WarteAufEnde(kEndeZeitMs);
    ASSERT_TRUE(code.has_value()) << lauf.Ausgabe();
    EXPECT_EQ(*code, 0) << lauf.Ausgabe();
    EXPECT_FALSE(std::filesystem::exists(m_runtime / "DDE-QuilletProzess"));
}

}  // namespace
}  // namespace progtest
