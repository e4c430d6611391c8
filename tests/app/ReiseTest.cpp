// A person's journey through the program, from the first start to the
// machine file: the real executable started from a fresh program folder
// under an X display, driven only by the mouse and the keyboard through the
// X test extension, as a person drives it. Coordinates come from the
// windows and their pictures, never from fixed screen positions. After each
// step the window's picture goes to test-output/xvfb/journey/ and the
// design's state is read from outside: the pictures, the captions, the
// saved file's bytes and the machine file.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QDir>
#include <QImage>

#include "ProgrammUmgebung.h"
#include "app/KnopfBilder.h"
#include "app/PalettenSaetze.h"
#include "app/ProgrammResourcen.h"
#include "controls/SvgBild.h"
#include "document/EditDoc.h"
#include "model/DataList.h"
#include "model/ObjektTyp.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "parameters/ParaSatz.h"
#include "Programmlauf.h"
#include "XBedienung.h"

namespace progtest {
namespace {

// A start under the sanitizers on a busy machine takes seconds; these bound
// a hang, not the expected time.
constexpr int kReiseStartMs = 90000;
constexpr int kReiseSchrittMs = 20000;
constexpr int kReiseEndeMs = 60000;

// X key symbols.
constexpr uint32_t kReiseCtrl = 0xFFE3;
constexpr uint32_t kReiseAlt = 0xFFE9;
constexpr uint32_t kReiseShift = 0xFFE1;
constexpr uint32_t kReiseReturn = 0xFF0D;
constexpr uint32_t kReiseEscape = 0xFF1B;

constexpr const char* kReiseRahmenTitel = "Vuq Quillet";

// The picture on a bar's button of the command, as the bars draw it on
// their grey (a null image when no bar shows the command).
QImage ReiseKnopfBild(UINT befehl) {
    auto suche = [befehl](const ButtonSatz& satz, UINT strip) -> QImage {
        for (int i = 0; i < satz.count; ++i) {
            if (satz.ids[i] == befehl) {
                return SvgBild(KnopfBildQuellen(strip)[size_t(satz.images[i])], 16, 15,
                               RGB(192, 192, 192));
            }
        }
        return {};
    };
    for (const ButtonSatz& satz : {ModusSatz(), StandardSatz(), ZoomSatz()}) {
        const UINT strip = satz.ids == ModusSatz().ids  ? IDB_MODUS
                           : satz.ids == ZoomSatz().ids ? IDB_ZOOM
                                                        : IDB_WERKZEUGE;
        QImage bild = suche(satz, strip);
        if (!bild.isNull()) {
            return bild;
        }
    }
    for (int tool : {32798, 32801, 32820, 32826, 33077}) {
        QImage bild = suche(WerkzeugSatz(tool), IDB_WERKZEUGE);
        if (!bild.isNull()) {
            return bild;
        }
    }
    int bild = 0;
    for (int i = 0; i < kMainToolBarCount; ++i) {
        if (MainToolBarButtons()[i] == befehl) {
            return SvgBild(KnopfBildQuellen(IDR_MAINFRAME)[size_t(bild)], 16, 15,
                           RGB(192, 192, 192));
        }
        bild += MainToolBarButtons()[i] != 0 ? 1 : 0;
    }
    return {};
}

bool ReiseAehnlich(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) <
           40;
}

// Where the picture shows the button's picture: the middle of the best
// place where nearly all of its drawn pixels agree (null when none does).
std::optional<QPoint> ReiseFindeBild(const QImage& bildschirm, const QImage& knopf) {
    std::vector<QPoint> gezeichnet;
    for (int y = 0; y < knopf.height(); ++y) {
        for (int x = 0; x < knopf.width(); ++x) {
            if ((knopf.pixel(x, y) & 0xFFFFFF) != 0xC0C0C0) {
                gezeichnet.emplace_back(x, y);
            }
        }
    }
    if (gezeichnet.empty()) {
        return std::nullopt;
    }
    const int erlaubt = int(gezeichnet.size()) / 10;
    int besteFehler = erlaubt + 1;
    std::optional<QPoint> bester;
    for (int y = 0; y + knopf.height() <= bildschirm.height(); ++y) {
        for (int x = 0; x + knopf.width() <= bildschirm.width(); ++x) {
            int fehler = 0;
            for (const QPoint& p : gezeichnet) {
                if (!ReiseAehnlich(bildschirm.pixel(x + p.x(), y + p.y()), knopf.pixel(p))) {
                    if (++fehler >= besteFehler) {
                        break;
                    }
                }
            }
            if (fehler < besteFehler) {
                besteFehler = fehler;
                bester = QPoint(x + knopf.width() / 2, y + knopf.height() / 2);
            }
        }
    }
    return bester;
}

// The design area: the box around the squares of the view's grey, this
// wide, that the picture shows where the earlier one did not.
constexpr int kReiseQuadrat = 40;
QRect ReiseDesignFlaeche(const QImage& vorher, const QImage& nachher) {
    const int breite = nachher.width();
    const int hoehe = nachher.height();
    std::vector<int> summe(size_t(breite + 1) * size_t(hoehe + 1), 0);
    auto s = [&](int x, int y) -> int& {
        return summe[size_t(y) * size_t(breite + 1) + size_t(x)];
    };
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const QRgb c = nachher.pixel(x, y) & 0xFFFFFF;
            const bool neu = x >= vorher.width() || y >= vorher.height() ||
                             (vorher.pixel(x, y) & 0xFFFFFF) != c;
            s(x + 1, y + 1) = (neu && c == 0xC0C0C0 ? 1 : 0) + s(x, y + 1) + s(x + 1, y) - s(x, y);
        }
    }
    // The squares' places; the largest connected patch of them is the
    // design area (the bars' band, of the same grey, is another patch).
    const int q = kReiseQuadrat;
    const int spalten = std::max(0, breite - q + 1);
    const int zeilen = std::max(0, hoehe - q + 1);
    std::vector<char> frei(size_t(spalten) * size_t(zeilen), 0);
    for (int y = 0; y < zeilen; ++y) {
        for (int x = 0; x < spalten; ++x) {
            frei[size_t(y) * size_t(spalten) + size_t(x)] =
                s(x + q, y + q) - s(x, y + q) - s(x + q, y) + s(x, y) == q * q ? 1 : 0;
        }
    }
    QRect flaeche;
    size_t groesste = 0;
    std::vector<QPoint> offen;
    for (int y0 = 0; y0 < zeilen; ++y0) {
        for (int x0 = 0; x0 < spalten; ++x0) {
            if (frei[size_t(y0) * size_t(spalten) + size_t(x0)] != 1) {
                continue;
            }
            QRect stueck;
            size_t anzahl = 0;
            offen.assign(1, QPoint(x0, y0));
            frei[size_t(y0) * size_t(spalten) + size_t(x0)] = 2;
            while (!offen.empty()) {
                const QPoint p = offen.back();
                offen.pop_back();
                ++anzahl;
                stueck |= QRect(p.x(), p.y(), q, q);
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    if (n.x() < 0 || n.y() < 0 || n.x() >= spalten || n.y() >= zeilen) {
                        continue;
                    }
                    char& f = frei[size_t(n.y()) * size_t(spalten) + size_t(n.x())];
                    if (f == 1) {
                        f = 2;
                        offen.push_back(n);
                    }
                }
            }
            if (anzahl > groesste) {
                groesste = anzahl;
                flaeche = stueck;
            }
        }
    }
    return flaeche;
}

// The stitch pixels in the rectangle: colours other than the view's grey,
// white, black and the greys of its grid and edges.
int ReiseStichPixel(const QImage& bild, const QRect& r) {
    int n = 0;
    const QRect innen = r & bild.rect();
    for (int y = innen.top(); y <= innen.bottom(); ++y) {
        for (int x = innen.left(); x <= innen.right(); ++x) {
            const QRgb c = bild.pixel(x, y);
            n += qRed(c) != qGreen(c) || qGreen(c) != qBlue(c) ? 1 : 0;
        }
    }
    return n;
}

// How level the stitches in the rectangle run: of the stitch pixels, the
// share whose right neighbour is one too.
double ReiseWaagrecht(const QImage& bild, const QRect& r) {
    auto stich = [&](int x, int y) {
        const QRgb c = bild.pixel(x, y);
        return qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
    };
    int alle = 0;
    int waagrecht = 0;
    const QRect innen = r & bild.rect().adjusted(0, 0, -1, 0);
    for (int y = innen.top(); y <= innen.bottom(); ++y) {
        for (int x = innen.left(); x <= innen.right(); ++x) {
            if (stich(x, y)) {
                ++alle;
                waagrecht += stich(x + 1, y) ? 1 : 0;
            }
        }
    }
    return alle > 0 ? double(waagrecht) / alle : 0.0;
}

// The box around the stitch pixels in the rectangle.
QRect ReiseStichBox(const QImage& bild, const QRect& r) {
    QRect box;
    const QRect innen = r & bild.rect();
    for (int y = innen.top(); y <= innen.bottom(); ++y) {
        for (int x = innen.left(); x <= innen.right(); ++x) {
            const QRgb c = bild.pixel(x, y);
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}


// What a design file holds, read as the program reads it: per block its
// objects by type; a fill with its outer points, holes, distance and
// angle; raw stitches with their count.
std::string ReiseInhalt(const std::string& pfad) {
    CEdit_Doc doc;
    doc.m_bAutoDelete = FALSE;
    if (!doc.OnOpenDocument(pfad.c_str())) {
        return "<unreadable>";
    }
    std::string text;
    CBausteinList& bloecke = doc.GetBausteine();
    for (POSITION pos = bloecke.GetHeadPosition(); pos != nullptr;) {
        auto* block = dynamic_cast<CDatenBaustein*>(bloecke.GetNextBaustein(pos));
        text += "block:";
        if (block == nullptr) {
            text += " other;";
            continue;
        }
        for (POSITION o = block->GetDataList()->GetHeadPosition(); o != nullptr;) {
            CDataObject* objekt = block->GetDataList()->GetNext(o);
            text += " " + std::to_string(objekt->GetTyp());
            if (auto* fill = dynamic_cast<COutlineObject*>(objekt)) {
                CSFloatVectArrayList loecher;
                fill->GetLoecher(loecher);
                CParaSatz para;
                fill->GetParameter(&para);
                text += QString::asprintf("(fill %d points %d holes distance %d angle %d)",
                                          int(fill->GetAussenkurve().GetSize()),
                                          int(loecher.GetCount()), int(para.m_Stichdichte.Get()),
                                          int(para.GetStichlageFlaeche()))
                            .toStdString();
                for (int i = 0; i < fill->GetAussenkurve().GetSize(); ++i) {
                    text += QString::asprintf(" %.0f,%.0f", fill->GetAussenkurve().GetAt(i).x,
                                              fill->GetAussenkurve().GetAt(i).y)
                                .toStdString();
                }
                for (POSITION l = loecher.GetHeadPosition(); l != nullptr;) {
                    CSFloatVectArray* loch = loecher.GetNext(l);
                    text += " hole";
                    for (int i = 0; i < loch->GetSize(); ++i) {
                        text += QString::asprintf(" %.0f,%.0f", loch->GetAt(i).x, loch->GetAt(i).y)
                                    .toStdString();
                    }
                }
                loecher.DeleteAll();
            } else if (auto* stiche = dynamic_cast<CStichObject*>(objekt)) {
                text += "(" + std::to_string(stiche->GetStichAnzahl()) + " stitches)";
            }
        }
        text += ";";
    }
    doc.GetBausteine().DeleteAll();
    return text;
}

class ReiseTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        m_bilder = QString(QUILLET_TEST_OUTPUT_DIR) + "/xvfb/journey";
    }
    // The pictures of the last journey stay until a journey runs again, so
    // the skipped run without a display keeps those the X run took.
    void NeueBilder() {
        QDir(m_bilder).removeRecursively();
        QDir().mkpath(m_bilder);
    }

    // The program folder as the start command leaves it, the program
    // linked into it.
    void BereiteOrdnerVor() {
        const std::string befehl = "bash '" QUILLET_SOURCE_DIR
                                   "/scripts/prepare-program-folder.sh' '" +
                                   m_folder.string() + "' >/dev/null";
        ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;
        m_programm = Pfad("quillet");
        std::error_code error;
        std::filesystem::create_hard_link(QUILLET_PROGRAM_PATH, m_programm, error);
        if (error) {
            std::filesystem::copy_file(QUILLET_PROGRAM_PATH, m_programm, error);
        }
        ASSERT_FALSE(error) << error.message();
        // The machine the design goes to, as its settings leave it once set
        // up: a machine folder of the machine's own format.
        m_maschine = m_folder / "MASCHINE";
        std::filesystem::create_directories(m_maschine);
        std::ofstream profil(m_folder / "VezEzerevu8.ini", std::ios::app);
        profil << "[Pelmark]\nKestoRingbufferTyp=4\nKestoRingbufferPath=" << m_maschine.string() << "\n";
    }
    std::filesystem::path m_maschine;

    std::map<std::string, std::string> Umgebung() const {
        return {{"QT_QPA_PLATFORM", "xcb"},
                {"XDG_RUNTIME_DIR", m_runtime.string()},
                {"LSAN_OPTIONS", "suppressions=" QUILLET_SOURCE_DIR "/scripts/xvfb-lsan.supp"}};
    }

    xcb_window_t Fenster(const std::function<bool(xcb_window_t)>& passt) {
        for (xcb_window_t w : m_x.SichtbareFenster(m_pid)) {
            if (passt(w)) {
                return w;
            }
        }
        return XCB_NONE;
    }
    // A window of the program whose caption starts with the text.
    xcb_window_t FensterMitTitel(const std::string& anfang, int ms = kReiseSchrittMs) {
        xcb_window_t w = XCB_NONE;
        Warte(
            [&] {
                w = Fenster([&](xcb_window_t f) { return m_x.Titel(f).rfind(anfang, 0) == 0; });
                return w != XCB_NONE || !m_lauf.Laeuft();
            },
            ms);
        return w;
    }

    // The window's picture once it stands still.
    QImage Still(xcb_window_t fenster) {
        QImage letztes;
        int gleich = 0;
        Warte(
            [&] {
                m_x.Gleiche();
                const QImage jetzt = m_x.Bild(fenster);
                gleich = !jetzt.isNull() && jetzt == letztes ? gleich + 1 : 0;
                letztes = jetzt;
                return gleich >= 3;
            },
            kReiseSchrittMs);
        return letztes;
    }
    // The main window's still picture, saved under the step's name.
    QImage Bild(const char* name) {
        const QImage bild = Still(m_rahmen);
        EXPECT_TRUE(bild.save(m_bilder + "/" + name + ".png")) << name;
        return bild;
    }
    // The still picture once it shows what the step is to bring about. A
    // busy machine can hold the window still before the program has redrawn
    // it, so a single still picture may show the step before.
    QImage BildWenn(const char* name, const std::function<bool(const QImage&)>& erwartet) {
        QImage bild;
        Warte(
            [&] {
                bild = Still(m_rahmen);
                return erwartet(bild);
            },
            kReiseSchrittMs);
        EXPECT_TRUE(bild.save(m_bilder + "/" + name + ".png")) << name;
        return bild;
    }
    // The whole screen, for the dialogs over the main window.
    QImage Bildschirm(const char* name) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        QImage bild = m_x.Bild(m_x.Wurzel());
        EXPECT_TRUE(bild.save(m_bilder + "/" + name + ".png")) << name;
        return bild;
    }

    void Starte() {
        ASSERT_TRUE(m_x.IsVerbunden()) << m_x.GetFehler();
        ASSERT_EQ(m_x.GetFehler(), "");
        ASSERT_NO_FATAL_FAILURE(BereiteOrdnerVor());
        ASSERT_TRUE(m_lauf.Starte(m_programm, m_folder.string(), Umgebung(),
                                  (m_root / "ausgabe.log").string()));
        m_pid = uint32_t(m_lauf.GetPid());
        ASSERT_TRUE(Warte(
            [&] {
                m_rahmen = Fenster([&](xcb_window_t w) {
                    return !m_x.IsUntergeordnet(w) &&
                           m_x.Titel(w).rfind(kReiseRahmenTitel, 0) == 0;
                });
                return (m_rahmen != XCB_NONE &&
                        Profilwert("Version", "PathName") == m_programm) ||
                       !m_lauf.Laeuft();
            },
            kReiseStartMs));
        ASSERT_TRUE(m_lauf.Laeuft() && m_rahmen != XCB_NONE) << m_lauf.Ausgabe();
        m_x.Platziere(m_rahmen, 0, 0, 1000, 760);
        m_x.Fokussiere(m_rahmen);
    }

    // The screen position of a point of the main window's picture.
    QPoint Schirm(QPoint imRahmen) { return m_x.Ort(m_rahmen).topLeft() + imRahmen; }
    // A click on the bar button of the command, found in the main window's
    // picture; false when no bar shows it.
    bool KlickeKnopf(UINT befehl) {
        const QImage knopf = ReiseKnopfBild(befehl);
        if (knopf.isNull()) {
            return false;
        }
        const std::optional<QPoint> ort = ReiseFindeBild(Still(m_rahmen), knopf);
        if (!ort) {
            return false;
        }
        Klick(Schirm(*ort));
        return true;
    }
    // The point of the design area at the fractions of its width and height.
    QPoint Bei(double fx, double fy) const {
        return m_flaeche.topLeft() +
               QPoint(int(fx * m_flaeche.width()), int(fy * m_flaeche.height()));
    }
    QRect Zwischen(double fx0, double fy0, double fx1, double fy1) const {
        return QRect(Bei(fx0, fy0), Bei(fx1, fy1));
    }
    // A click as a hand makes it: the pointer there a moment, pressed,
    // held a moment, let go.
    void Klick(QPoint schirm) {
        m_x.Zeige(schirm);
        Pause(60);
        m_x.Knopf(1, true);
        Pause(60);
        m_x.Knopf(1, false);
        Pause(120);
    }
    void KlickeIn(std::initializer_list<std::pair<double, double>> punkte) {
        for (const auto& [fx, fy] : punkte) {
            Klick(Schirm(Bei(fx, fy)));
        }
    }
    static void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    void TippeTaste(uint32_t taste, std::initializer_list<uint32_t> mods = {}) {
        ASSERT_TRUE(m_x.Taste(taste, mods));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    // A dialog of the program on the screen (the bars' hidden frames stand
    // far off it), once one shows within the time.
    xcb_window_t Dialog(int ms = kReiseSchrittMs) {
        const QRect schirm = m_x.Ort(m_x.Wurzel());
        xcb_window_t w = XCB_NONE;
        Warte(
            [&] {
                w = Fenster([&](xcb_window_t f) {
                    return f != m_rahmen && m_x.Ort(f).intersects(schirm);
                });
                return w != XCB_NONE || !m_lauf.Laeuft();
            },
            ms);
        return w;
    }
    // A file chooser's name typed (through its label's mnemonic), Enter.
    bool WaehleDatei(const std::string& pfad, const char* bild = nullptr) {
        xcb_window_t w = XCB_NONE;
        // Message boxes on the way (captioned with the program's name) are
        // answered and told.
        for (int i = 0; i < 3; ++i) {
            w = Dialog();
            if (w == XCB_NONE || m_x.Titel(w) != "quillet") {
                break;
            }
            ADD_FAILURE() << "a message before the file chooser";
            Meldungen();
            w = XCB_NONE;
        }
        if (w == XCB_NONE) {
            return false;
        }
        if (bild != nullptr) {
            Still(w).save(m_bilder + "/" + bild + ".png");
        }
        m_x.Fokussiere(w);
        TippeTaste('n', {kReiseAlt});
        m_x.Tippe(pfad);
        TippeTaste(kReiseReturn);
        return Warte(
            [&] {
                const std::vector<xcb_window_t> alle = m_x.SichtbareFenster(m_pid);
                return std::find(alle.begin(), alle.end(), w) == alle.end();
            },
            kReiseSchrittMs);
    }
    // The captions of the program's dialogs standing (message boxes,
    // wizards), each pictured and answered with Escape (with Return for
    // the question at the end, "nein" being its default); empty when none.
    std::string Meldungen(bool nein = false) {
        std::string titel;
        Pause(300);
        const QRect schirm = m_x.Ort(m_x.Wurzel());
        for (int runde = 0; runde < 4; ++runde) {
            // The bars' hidden frames stand far off the screen.
            const xcb_window_t w = Fenster([&](xcb_window_t f) {
                return f != m_rahmen && m_x.Ort(f).intersects(schirm);
            });
            if (w == XCB_NONE) {
                break;
            }
            titel += "[" + m_x.Titel(w) + "] ";
            const QImage bild = Still(w);
            bild.save(m_bilder + QString::asprintf("/meldung_%02d.png", ++m_meldungen));
            m_x.Fokussiere(w);
            m_x.Taste(nein ? uint32_t('n') : kReiseEscape);
            Warte(
                [&] {
                    const std::vector<xcb_window_t> alle = m_x.SichtbareFenster(m_pid);
                    return std::find(alle.begin(), alle.end(), w) == alle.end();
                },
                3000);
        }
        return titel;
    }
    // The middle of a white box of the parameter bar (the row under the
    // main tool bar) as wide as asked.
    std::optional<QPoint> WeissesFeld(const QImage& bild, int minBreite, int maxBreite) {
        for (int y = 40; y < 80; ++y) {
            int lauf = 0;
            for (int x = 0; x <= bild.width(); ++x) {
                if (x < bild.width() && (bild.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                    ++lauf;
                    continue;
                }
                // A box of the bar stands between its edges; the white
                // beyond the bar's end reaches the window's edge.
                if (lauf >= minBreite && lauf <= maxBreite && x < bild.width()) {
                    return QPoint(x - lauf / 2, y + 4);
                }
                lauf = 0;
            }
        }
        return std::nullopt;
    }

    int m_meldungen = 0;
    XBedienung m_x;
    QRect m_flaeche;
    Programmlauf m_lauf;
    uint32_t m_pid = 0;
    xcb_window_t m_rahmen = XCB_NONE;
    std::string m_programm;
    QString m_bilder;
};

TEST_F(ReiseTest, UnderXAPersonPunchesADesignSavesReopensAndSendsItToTheMachine) {
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    if (plattform == nullptr || std::string(plattform) != "xcb" || !m_x.IsVerbunden()) {
        GTEST_SKIP() << "drives an X display: run with QT_QPA_PLATFORM=xcb under xvfb-run, as "
                        "scripts/test.sh does";
    }
    NeueBilder();
    ASSERT_NO_FATAL_FAILURE(Starte());
    // A fresh program greets with its quick-start tiles; Escape closes them.
    const xcb_window_t schnellstart = FensterMitTitel("Schnellstart");
    ASSERT_NE(schnellstart, xcb_window_t(XCB_NONE)) << m_lauf.Ausgabe();
    Bildschirm("01_start");
    m_x.Fokussiere(schnellstart);
    ASSERT_TRUE(m_x.Taste(kReiseEscape));
    ASSERT_TRUE(Warte([&] { return FensterMitTitel("Schnellstart", 0) == XCB_NONE; }, kReiseSchrittMs));

    // The "Datei" menu through its mnemonic: its entries drop down over
    // the main window.
    m_x.Fokussiere(m_rahmen);
    const QImage leer = Still(m_rahmen);
    ASSERT_TRUE(m_x.Taste('d', {kReiseAlt}));
    QImage menue;
    EXPECT_TRUE(Warte(
        [&] {
            menue = m_x.Bild(m_x.Wurzel()).copy(m_x.Ort(m_rahmen));
            return ReiseStichPixel(menue, QRect(0, 20, 230, 200)) !=
                   ReiseStichPixel(leer, QRect(0, 20, 230, 200)) ||
                   menue.copy(0, 20, 230, 200) != leer.copy(0, 20, 230, 200);
        },
        kReiseSchrittMs))
        << "Alt+D opened no menu";
    Bildschirm("02_datei_menue");

    // "Neu": a new design; a fresh program asks for a template picture
    // at once, which the person declines.
    ASSERT_TRUE(m_x.Taste('n'));
    const xcb_window_t frage = FensterMitTitel("\xC3\x96" "ffnen");
    ASSERT_NE(frage, xcb_window_t(XCB_NONE)) << "no picture question at the new design";
    Bildschirm("03_neu_bildfrage");
    m_x.Fokussiere(frage);
    ASSERT_TRUE(m_x.Taste(kReiseEscape));
    ASSERT_TRUE(Warte([&] { return FensterMitTitel("\xC3\x96" "ffnen", 0) == XCB_NONE; },
                      kReiseSchrittMs));
    EXPECT_NE(m_x.Titel(m_rahmen).find(" - "), std::string::npos) << m_x.Titel(m_rahmen);
    const QImage neu = Still(m_rahmen);
    m_flaeche = ReiseDesignFlaeche(leer, neu);
    ASSERT_GT(m_flaeche.width(), 150) << "no design area in the picture";
    ASSERT_GT(m_flaeche.height(), 150) << "no design area in the picture";
    // The design window maximised by a double click on its caption (the
    // active caption's blue above the design area).
    int titelY = m_flaeche.top();
    while (titelY > 0 && (neu.pixel(m_flaeche.center().x(), titelY) & 0xFFFFFF) != 0x000080) {
        --titelY;
    }
    ASSERT_GT(titelY, 0) << "no caption above the design area";
    const QPoint titel = Schirm(QPoint(m_flaeche.left() + 20, titelY));
    m_x.Zeige(titel);
    Pause(60);
    // On a loaded machine the two clicks can reach the program too far apart
    // to be one double click; the caption is still there then, so it is
    // clicked again (once maximised, the caption is gone and nothing is).
    for (int versuch = 0; versuch < 3; ++versuch) {
        for (int i = 0; i < 2; ++i) {
            m_x.Knopf(1, true);
            Pause(30);
            m_x.Knopf(1, false);
            Pause(60);
        }
        if (Warte([&] { return ReiseDesignFlaeche(leer, Still(m_rahmen)).width() > 600; },
                  3000)) {
            break;
        }
    }
    const QImage gross = Bild("04_neues_muster");
    m_flaeche = ReiseDesignFlaeche(leer, gross);
    EXPECT_GT(m_flaeche.width(), 600) << "the design window is not maximised";
    EXPECT_EQ(ReiseStichPixel(gross, m_flaeche), 0);

    // Reference-point mode from the mode palette; "A" for a fill area, its
    // four corners clicked, "H" for a hole and its four corners.
    ASSERT_TRUE(KlickeKnopf(32837)) << "no Koordinatenmodus button";
    Pause(500);
    m_x.Fokussiere(m_rahmen);
    TippeTaste('a');
    // A new fill's first click is its start, free of the outline.
    KlickeIn({{0.05, 0.05}, {0.1, 0.1}, {0.55, 0.1}, {0.55, 0.55}, {0.1, 0.55}});
    TippeTaste('h');
    KlickeIn({{0.25, 0.25}, {0.4, 0.25}, {0.4, 0.4}, {0.25, 0.4}});
    Bild("05_fuellung");
    // "M": the fill is calculated and a satin's centre line begins.
    TippeTaste('m');
    EXPECT_EQ(Meldungen(), "") << "step: fill area with a hole";
    KlickeIn({{0.7, 0.1}, {0.75, 0.3}, {0.7, 0.5}});
    QImage bild = Bild("06_satin");
    const QRect fuellung = Zwischen(0.12, 0.12, 0.53, 0.53);
    const QRect loch = Zwischen(0.28, 0.28, 0.37, 0.37);
    EXPECT_GT(ReiseStichPixel(bild, fuellung), 2000) << "step: fill area: no stitches";
    EXPECT_LT(ReiseStichPixel(bild, loch), 50) << "step: fill area: the hole is sewn";
    // "R": a running line below.
    TippeTaste('r');
    EXPECT_EQ(Meldungen(), "") << "step: satin";
    KlickeIn({{0.1, 0.75}, {0.5, 0.85}, {0.9, 0.75}});
    bild = Bild("07_stepplinie");
    EXPECT_EQ(Meldungen(), "") << "step: running line";
    EXPECT_GT(ReiseStichPixel(bild, Zwischen(0.65, 0.12, 0.8, 0.48)), 100)
        << "step: satin: no stitches";
    EXPECT_GT(ReiseStichPixel(bild, Zwischen(0.1, 0.7, 0.9, 0.9)), 50)
        << "step: running line: no stitches";

    // The fill picked (Ctrl+click on its corner: no new point), its stitch
    // distance typed into the parameter bar's box, Enter; leaving the
    // input (block mode) calculates it anew.
    ASSERT_TRUE(KlickeKnopf(32835)) << "no Bausteinmodus button";
    const QImage vorDichte = Bild("08_vor_dichte");
    ASSERT_TRUE(KlickeKnopf(32837)) << "no Koordinatenmodus button";
    m_x.HalteTaste(kReiseCtrl, true);
    KlickeIn({{0.1, 0.1}});
    m_x.HalteTaste(kReiseCtrl, false);
    const QImage gewaehlt = Bild("09_fuellung_gewaehlt");
    // The stitch angle ("Stichlage", "Winkel") on the first page of the
    // stitch parameters the bar's "Parameter" button opens: 45 degrees,
    // OK. Its box is the fourth box of the page's right column.
    EXPECT_TRUE(KlickeKnopf(32894)) << "step: angle: no Parameter button";
    if (const xcb_window_t blatt = Dialog(5000); blatt != XCB_NONE) {
        const QImage seite = Still(blatt);
        seite.save(m_bilder + "/09_parameter.png");
        std::vector<QPoint> kaesten;
        for (int y = 1; y < seite.height(); ++y) {
            int lauf = 0;
            for (int x = seite.width() / 2; x <= seite.width(); ++x) {
                const bool weiss = x < seite.width() && (seite.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
                const bool neu = weiss && (seite.pixel(x, y - 1) & 0xFFFFFF) != 0xFFFFFF;
                if (weiss && neu) {
                    ++lauf;
                    continue;
                }
                if (lauf >= 20 && lauf <= 80 &&
                    (kaesten.empty() || y + 6 - kaesten.back().y() > 4)) {
                    kaesten.emplace_back(x - lauf / 2, y + 6);
                }
                lauf = 0;
            }
        }
        EXPECT_GE(kaesten.size(), 4u) << "step: angle: no Winkel box on the page";
        if (kaesten.size() >= 4) {
            Klick(m_x.Ort(blatt).topLeft() + kaesten[3]);
            TippeTaste(0xFF50);  // Home
            TippeTaste(0xFF57, {kReiseShift});  // Shift+End
            m_x.Tippe("45");
            Bildschirm("09_winkel");
        }
        TippeTaste(kReiseReturn);  // OK
        EXPECT_TRUE(Warte([&] { return Dialog(0) == XCB_NONE; }, kReiseSchrittMs))
            << "step: angle: the parameter sheet stayed open";
    }
    Bild("09_winkel_gesetzt");
    const std::optional<QPoint> dichteBox = WeissesFeld(gewaehlt, 35, 60);
    EXPECT_TRUE(dichteBox.has_value()) << "step: parameter bar: no stitch-distance box";
    if (dichteBox) {
        Klick(Schirm(*dichteBox));
        TippeTaste(0xFF50);  // Home
        TippeTaste(0xFF57, {kReiseShift});  // Shift+End
        m_x.Tippe("20");
        TippeTaste(kReiseReturn);
    }
    ASSERT_TRUE(KlickeKnopf(32835)) << "no Bausteinmodus button";
    const int stichpixelVorher = ReiseStichPixel(vorDichte, fuellung);
    const QImage nachDichte = BildWenn("10_dichte", [&](const QImage& b) {
        return ReiseStichPixel(b, fuellung) < stichpixelVorher * 2 / 3;
    });
    EXPECT_EQ(Meldungen(), "") << "step: parameter bar";
    const int stichpixelNachher = ReiseStichPixel(nachDichte, fuellung);
    // Rows 2 mm apart leave most of the area's grey showing.
    EXPECT_LT(stichpixelNachher, stichpixelVorher * 2 / 3)
        << "step: parameter bar: the fill's stitches did not follow its distance";
    // The rows, level before, run at 45 degrees now.
    EXPECT_GT(ReiseWaagrecht(vorDichte, fuellung), 0.7) << "step: angle: the rows before";
    EXPECT_LT(ReiseWaagrecht(nachDichte, fuellung), 0.6)
        << "step: angle: the fill's rows did not turn";

    // Undo (Ctrl+U) takes the distance back, redo (Ctrl+Shift+U) brings it.
    m_x.Fokussiere(m_rahmen);
    TippeTaste('u', {kReiseCtrl});
    const QImage rueck = BildWenn("11_rueckgaengig", [&](const QImage& b) {
        return ReiseStichPixel(b, fuellung) > stichpixelVorher * 9 / 10;
    });
    EXPECT_GT(ReiseStichPixel(rueck, fuellung), stichpixelVorher * 9 / 10) << "step: undo";
    TippeTaste('u', {kReiseCtrl, kReiseShift});
    const QImage wieder = BildWenn("12_wiederherstellen", [&](const QImage& b) {
        return ReiseStichPixel(b, fuellung) < stichpixelVorher * 2 / 3;
    });
    EXPECT_LT(ReiseStichPixel(wieder, fuellung), stichpixelVorher * 2 / 3) << "step: redo";

    // Block mode: the block dragged by its fill, deleted with Entf, and
    // brought back with undo.
    // (Undo and redo bring back the mode their step was made in.)
    ASSERT_TRUE(KlickeKnopf(32835)) << "no Bausteinmodus button";
    const QImage vorZug = Bild("13_bausteinmodus");
    const QRect vorBox = ReiseStichBox(vorZug, m_flaeche);
    const QPoint zug(60, 40);
    if (!vorBox.isEmpty()) {
        const QPoint griff = Schirm(vorBox.center());
        m_x.Zeige(griff);
        Pause(60);
        m_x.Knopf(1, true);
        for (int i = 1; i <= 8; ++i) {
            Pause(40);
            m_x.Zeige(griff + zug * i / 8);
        }
        Pause(60);
        m_x.Knopf(1, false);
        Pause(200);
    }
    const QImage nachZug = Bild("14_verschoben");
    const QRect nachBox = ReiseStichBox(nachZug, m_flaeche);
    EXPECT_FALSE(vorBox.isEmpty()) << "step: select/move: nothing to move";
    // The right and lower edges: the upper one may stand past the view's.
    EXPECT_NEAR(nachBox.right() - vorBox.right(), zug.x(), 4) << "step: move";
    EXPECT_NEAR(nachBox.bottom() - vorBox.bottom(), zug.y(), 4) << "step: move";
    TippeTaste(0xFFFF);  // Entf
    const QImage geloescht = BildWenn(
        "15_geloescht", [&](const QImage& b) { return ReiseStichPixel(b, m_flaeche) == 0; });
    EXPECT_EQ(ReiseStichPixel(geloescht, m_flaeche), 0) << "step: delete";
    TippeTaste('u', {kReiseCtrl});
    const QImage zurueck = BildWenn("16_zurueck", [&](const QImage& b) {
        return ReiseStichBox(b, m_flaeche) == nachBox;
    });
    EXPECT_EQ(ReiseStichBox(zurueck, m_flaeche), nachBox) << "step: undo of the delete";

    // A text: text mode, the font chosen from the text bar's list, a click
    // where the text goes, letters typed.
    std::string schriften;
    for (const auto& e : std::filesystem::directory_iterator(m_folder / "VUQ_DATA" / "FONTS")) {
        schriften += e.path().filename().string() + " ";
    }
    EXPECT_NE(schriften, "") << "step: text: the fresh font folder got no font";
    ASSERT_TRUE(KlickeKnopf(32838)) << "no Textmodus button";
    const QImage vorText = Bild("17_textmodus");
    const std::optional<QPoint> schriftListe = WeissesFeld(vorText, 150, 260);
    EXPECT_TRUE(schriftListe.has_value()) << "step: text: no font list in the bar";
    if (schriftListe) {
        // The open list is a window of its own above the bar.
        const size_t fensterZu = m_x.SichtbareFenster(m_pid).size();
        auto offen = [&] {
            return Warte([&] { return m_x.SichtbareFenster(m_pid).size() > fensterZu; }, 3000);
        };
        auto zu = [&] {
            return Warte([&] { return m_x.SichtbareFenster(m_pid).size() <= fensterZu; }, 3000);
        };
        Klick(Schirm(*schriftListe));
        EXPECT_TRUE(offen()) << "step: text: a click on the font field opened no list";
        Bildschirm("17_schriftliste_klick");
        TippeTaste(kReiseEscape);
        EXPECT_TRUE(zu()) << "step: text: Escape left the font list open";
        // From the keyboard: Alt+Down opens it, Down past the line between
        // the recent fonts (none yet) and the catalogue to its first font,
        // Return chooses it.
        TippeTaste(0xFF54, {kReiseAlt});
        EXPECT_TRUE(offen()) << "step: text: Alt+Down in the font field opened no list";
        TippeTaste(0xFF54);
        TippeTaste(0xFF54);
        Bildschirm("17_schriftliste_taste");
        TippeTaste(kReiseReturn);
        Pause(300);
        EXPECT_TRUE(zu()) << "step: text: Return left the font list open";
        // The chosen font's name in the field.
        const QImage gewaehlt = Bild("17_schrift_gewaehlt");
        int schrift = 0;
        for (int x = schriftListe->x() - 60; x < schriftListe->x() + 60; ++x) {
            schrift += qGray(gewaehlt.pixel(x, schriftListe->y())) < 100 ? 1 : 0;
        }
        EXPECT_GT(schrift, 5) << "step: text: no font chosen in the field";
    }
    const QRect textOrt = Zwischen(0.6, 0.55, 1.0, 1.0);
    Klick(Schirm(Bei(0.65, 0.8)));
    m_x.Tippe("Ab");
    Pause(500);
    Bild("17_text");
    EXPECT_EQ(Meldungen(), "") << "step: text";
    // Leaving the text input (block mode) shows the letters sewn.
    ASSERT_TRUE(KlickeKnopf(32835)) << "no Bausteinmodus button";
    const QImage text = Bild("17_text_fertig");
    EXPECT_GT(ReiseStichPixel(text, textOrt), ReiseStichPixel(zurueck, textOrt) + 50)
        << "step: text: no letters sewn";

    // A picture: Datei > Vorlagebild importieren > aus Datei, chosen by
    // name; the digitizing that follows is let run with its defaults.
    const std::string vorlage = (m_root / "vorlage.png").string();
    {
        QImage v(300, 300, QImage::Format_RGB32);
        v.fill(Qt::white);
        for (int y = 75; y < 225; ++y) {
            for (int x = 75; x < 225; ++x) {
                v.setPixel(x, y, 0xFF000000);
            }
        }
        ASSERT_TRUE(v.save(QString::fromStdString(vorlage)));
    }
    m_x.Fokussiere(m_rahmen);
    const QImage vorBild = Still(m_rahmen);
    TippeTaste('d', {kReiseAlt});
    TippeTaste('i');
    TippeTaste(kReiseReturn);
    EXPECT_TRUE(WaehleDatei(vorlage, "17_vorlagebild_wahl")) << "step: picture: no chooser";
    // The picture's scale is taken as offered (Enter for OK); the
    // digitizing wizard follows, its pages taken with their defaults
    // (Enter for "Weiter >"), and its question whether to delete the
    // stitches there are answered "Nein".
    std::string seiten;
    for (int i = 0; i < 14; ++i) {
        const xcb_window_t w = Dialog(5000);
        if (w == XCB_NONE) {
            break;
        }
        const QImage seite = Still(w);
        seite.save(m_bilder + QString::asprintf("/18_digitalisieren_%02d.png", i));
        const bool frage = seite.width() < 450;
        seiten += frage ? "[question] " : "[" + m_x.Titel(w) + "] ";
        m_x.Fokussiere(w);
        TippeTaste(frage ? uint32_t('n') : kReiseReturn);
        Pause(500);
    }
    const QImage digital = Bild("19_digitalisiert");
    int schwarz = 0;
    for (int y = m_flaeche.top(); y <= m_flaeche.bottom(); ++y) {
        for (int x = m_flaeche.left(); x <= m_flaeche.right(); ++x) {
            schwarz += (digital.pixel(x, y) & 0xFFFFFF) == 0 && (vorBild.pixel(x, y) & 0xFFFFFF) != 0;
        }
    }
    EXPECT_GT(schwarz, 5000) << "step: picture: the template picture is not shown";
    EXPECT_NE(seiten.find("[question]"), std::string::npos)
        << "step: automatic digitizing: no wizard came: " << seiten;

    // Saved under a name: Datei > Speichern unter, the name typed.
    const std::string datei = (m_root / "Reise.NC").string();
    m_x.Fokussiere(m_rahmen);
    TippeTaste('d', {kReiseAlt});
    TippeTaste('u');
    EXPECT_TRUE(WaehleDatei(datei, "20_speichern_unter")) << "step: save as: no chooser";
    EXPECT_TRUE(Warte([&] { return std::filesystem::exists(datei); }, kReiseSchrittMs))
        << "step: save as: no file";
    EXPECT_EQ(Meldungen(), "") << "step: save as";
    const std::string gespeichert = LeseDatei(datei);
    Bild("21_gespeichert");
    EXPECT_NE(m_x.Titel(m_rahmen).find("Reise"), std::string::npos)
        << "step: save as: " << m_x.Titel(m_rahmen);
    const std::string inhalt = ReiseInhalt(datei);
    // The fill with its hole at the typed distance, the satin and the
    // running line in the first block; the traced square a fill of its own.
    EXPECT_NE(inhalt.find("block: 21(fill 4 points 1 holes distance 2000 angle 450)"),
              std::string::npos)
        << "step: save as: " << inhalt;
    EXPECT_NE(inhalt.find(" 22("), std::string::npos) << "step: save as: no satin: " << inhalt;
    EXPECT_NE(inhalt.find(" 10("), std::string::npos)
        << "step: save as: no running line: " << inhalt;
    EXPECT_NE(inhalt.find("(fill", inhalt.find("(fill") + 1), std::string::npos)
        << "step: automatic digitizing: no traced fill saved: " << inhalt;

    // Closed through the design window's close button (the last of the
    // maximised window's buttons at the menu bar's right end).
    const QImage vorSchliessen = Still(m_rahmen);
    const QColor leiste = vorSchliessen.pixelColor(vorSchliessen.width() - 60, 8);
    int knopfX = vorSchliessen.width() - 1;
    while (knopfX > 0 && vorSchliessen.pixelColor(knopfX, 8) == leiste) {
        --knopfX;
    }
    Klick(Schirm(QPoint(knopfX - 5, 8)));
    Pause(800);
    EXPECT_EQ(Meldungen(), "") << "step: close";
    const QImage zu = Bild("22_geschlossen");
    EXPECT_EQ(m_x.Titel(m_rahmen).find("Reise"), std::string::npos)
        << "step: close: " << m_x.Titel(m_rahmen);

    // Reopened through Ctrl+O; saving it again writes the same bytes.
    m_x.Fokussiere(m_rahmen);
    TippeTaste('o', {kReiseCtrl});
    EXPECT_TRUE(WaehleDatei(datei, "23_oeffnen")) << "step: reopen: no chooser";
    EXPECT_TRUE(Warte([&] { return m_x.Titel(m_rahmen).find("Reise") != std::string::npos; },
                      kReiseSchrittMs))
        << "step: reopen: " << m_x.Titel(m_rahmen);
    const QImage wiederOffen = Bild("24_wieder_geoeffnet");
    EXPECT_EQ(ReiseStichPixel(wiederOffen, QRect(QPoint(0, 0), wiederOffen.size())) > 0,
              ReiseStichPixel(digital, QRect(QPoint(0, 0), digital.size())) > 0)
        << "step: reopen: the stitches";
    m_x.Fokussiere(m_rahmen);
    TippeTaste('s', {kReiseCtrl});
    Pause(1500);
    const std::string wiederGespeichert = LeseDatei(datei);
    size_t erste = 0;
    while (erste < std::min(wiederGespeichert.size(), gespeichert.size()) &&
           wiederGespeichert[erste] == gespeichert[erste]) {
        ++erste;
    }
    EXPECT_TRUE(wiederGespeichert == gespeichert)
        << "step: reopen: saved again, the bytes differ from offset " << erste << " ("
        << gespeichert.size() << " and " << wiederGespeichert.size() << " bytes)";

    // Sent to the machine: Datei > In Kesto Ringbuffer/Maschinenpfad
    // speichern (Ctrl+F2) builds the machine file in the machine folder.
    TippeTaste(0xFFBF, {kReiseCtrl});  // F2
    Pause(1500);
    Bildschirm("25_maschine");
    const std::string meldung = Meldungen();
    std::string maschinenDatei;
    for (const auto& eintrag : std::filesystem::directory_iterator(m_maschine)) {
        if (eintrag.path().extension() == ".K00") {
            maschinenDatei = LeseDatei(eintrag.path());
        }
    }
    EXPECT_FALSE(maschinenDatei.empty()) << "step: machine: Ctrl+F2 left no machine file "
                                            "(messages: "
                                         << meldung << ")";
    // The writer's end record closes the stitch records.
    EXPECT_TRUE(maschinenDatei.size() > 4 &&
                maschinenDatei.compare(maschinenDatei.size() - 4, 4, std::string("\x00\x00\x01\x80", 4)) == 0)
        << "step: machine: the machine file ends without its end record (" << maschinenDatei.size() << " bytes)";

    // Quit: Datei > Beenden.
    m_x.Fokussiere(m_rahmen);
    TippeTaste('d', {kReiseAlt});
    TippeTaste('b');
    Pause(1000);
    Meldungen(true);
    const std::optional<int> code = m_lauf.WarteAufEnde(kReiseEndeMs);
    EXPECT_TRUE(code.has_value()) << "step: quit: still running";
    EXPECT_EQ(code.value_or(-1), 0) << "step: quit\n" << m_lauf.Ausgabe();
}

}  // namespace
}  // namespace progtest
