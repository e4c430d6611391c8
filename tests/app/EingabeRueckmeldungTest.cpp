// What a person sees and gets back while punching in the running program:
// the points of an element under input show as they are clicked, a
// selected block shows its frame and handles, an input that cannot be
// finished says why and keeps its points, the keyboard goes back to the
// design view after a bar's edit, and undo takes back one step a press
// down to the empty design.

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "NichtSpeichernHook.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "bars/BausteinParaBar.h"
#include "controls/ParaEditBox.h"
#include "document/EditDoc.h"
#include "model/DataList.h"
#include "model/StichObject.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

constexpr UINT kRmNeu = 32768;
constexpr UINT kRmBausteinmodus = 32835;
constexpr UINT kRmNadelnAusblenden = 32949;
constexpr UINT kRmGummiband = 32791;

class EingabeRueckmeldungTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        RegisterProgrammParaBars();
    }
    void TearDown() override {
        g_nAktion = kAktionKeine;
        if (m_view != nullptr && m_view->GetEditDoc() != nullptr) {
            m_view->GetEditDoc()->SetModifiedFlag(FALSE);
        }
        NichtSpeichernHook nein;
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        ProgrammUmgebung::TearDown();
    }
    // A new design through the frame's command, its window maximised.
    CEdit_View* NeuesMuster() {
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
        m_frame = Starte();
        if (m_frame == nullptr) {
            return nullptr;
        }
        return NeuesFenster();
    }
    CEdit_View* NeuesFenster() {
        m_frame->SendMessage(WM_COMMAND, kRmNeu, 0);
        return Maximiert();
    }
    // The probe design of three zigzag blocks, opened maximised.
    CEdit_View* ProbeMuster() {
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
        m_frame = Starte();
        if (m_frame == nullptr) {
            return nullptr;
        }
        const std::string pfad = Pfad("Probe.NC");
        SchreibeMuster(pfad);
        m_view = OeffneImFenster(*m_app, m_frame, pfad);
        return m_view;
    }
    CEdit_View* Maximiert() {
        CMDIChildWnd* kind = m_frame->MDIGetActive();
        if (kind == nullptr) {
            return nullptr;
        }
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        m_frame->RecalcLayout();
        m_frame->SetActiveWindow();
        QCoreApplication::processEvents();
        m_view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
        return m_view;
    }
    void Idle() {
        for (int i = 0; i < 3; ++i) {
            m_app->OnIdle(0);
            QCoreApplication::processEvents();
        }
    }
    // What the screen shows of the view now: only what the program itself
    // invalidated is painted again.
    QImage Bild() {
        Idle();
        return m_view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    void Speichere(const QImage& bild, const std::string& name) {
        const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/eingabe";
        QDir().mkpath(ordner);
        bild.save(ordner + "/" + QString::fromStdString(name) + ".png");
    }
    // The pixels that differ between the pictures within r of p.
    static int Geaendert(const QImage& a, const QImage& b, CPoint p, int r) {
        int n = 0;
        for (int y = std::max(0, int(p.y) - r); y <= std::min(a.height() - 1, int(p.y) + r); ++y) {
            for (int x = std::max(0, int(p.x) - r); x <= std::min(a.width() - 1, int(p.x) + r); ++x) {
                n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        return n;
    }
    void Klicke(CPoint p) {
        m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    // A key as the keyboard types it into the window that has the focus
    // (without a display, where no window has it, into the view).
    void Taste(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* ziel = QApplication::focusWidget();
        if (QGuiApplication::platformName() == "xcb") {
            ASSERT_NE(ziel, nullptr) << "some window has the keyboard";
        } else if (ziel == nullptr) {
            ziel = m_view->GetWidget();
        }
        QTest::keyClick(ziel, key, mod);
        QCoreApplication::processEvents();
    }
    CEdit_Doc* Doc() const { return m_view->GetEditDoc(); }
    // The design's points in order, block by block: what undo changes.
    std::string Inhalt() const {
        std::string s;
        CBausteinList& bloecke = Doc()->GetBausteine();
        for (POSITION pos = bloecke.GetHeadPosition(); pos != nullptr;) {
            CBaustein* b = bloecke.GetNextBaustein(pos);
            CRect r;
            b->GetBoundRect(r);
            s += "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
                 "," + std::to_string(r.bottom);
            if (auto* daten = dynamic_cast<CDatenBaustein*>(b)) {
                s += " n" + std::to_string(daten->GetDataList()->GetCount());
            }
            s += "]";
        }
        return s;
    }

    CMainFrame* m_frame = nullptr;
    CEdit_View* m_view = nullptr;
};

// Each click of an input shows at once, as a redraw by hand would show it:
// the first click starts the element's block there, each further one adds
// a point, which shows with the line to the point before where the input
// joins its points in order; the points clicked before stay.
TEST_F(EingabeRueckmeldungTest, ThePointsOfAnElementShowAsTheyAreClicked) {
    struct Fall {
        char taste;
        const char* name;
        bool linien;  // consecutive points are joined straight
        size_t erster;  // the first click that is a point of the element
    };
    const std::vector<CPoint> punkte = {CPoint(150, 120), CPoint(400, 130), CPoint(420, 330), CPoint(160, 340),
                                        CPoint(300, 380)};
    for (const Fall& f : {Fall{'a', "fuellung", true, 1}, Fall{'r', "linie", false, 1},
                          Fall{'y', "gegliedert", true, 1}, Fall{'p', "satin", false, 0}}) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(m_frame == nullptr ? NeuesMuster() : NeuesFenster(), nullptr);
        m_frame->SendMessage(WM_COMMAND, kWerkzeugKoordinaten, 0);
        m_view->SendMessage(WM_CHAR, WPARAM(f.taste), 0);
        const QImage leer = Bild();
        for (size_t i = 0; i < punkte.size(); ++i) {
            Klicke(punkte[i]);
            // The pointer moved on: only what is drawn stays under it.
            m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(600, 60));
            const QImage bild = Bild();
            Speichere(bild, std::string("eingabe_") + f.name + "_" + std::to_string(i + 1));
            for (size_t j = f.erster; j <= i; ++j) {
                EXPECT_GT(Geaendert(leer, bild, punkte[j], 3), 0) << "point " << j << " after click " << i;
            }
            if (f.linien && i > f.erster) {
                const CPoint mitte((punkte[i].x + punkte[i - 1].x) / 2, (punkte[i].y + punkte[i - 1].y) / 2);
                EXPECT_GT(Geaendert(leer, bild, mitte, 3), 0) << "line to point " << i;
            }
            m_view->InvalidateDIB(nullptr);
            const QImage neu = Bild();
            EXPECT_EQ(Geaendert(bild, neu, CPoint(bild.width() / 2, bild.height() / 2), 10000), 0)
                << "a redraw by hand shows more after click " << i;
        }
        m_view->GetEditDoc()->SetModifiedFlag(FALSE);
    }
}

// While an element is under input, the band from its last point runs to
// the pointer as the pointer moves without a button, moved by the X
// server itself: where the pointer goes the band goes, and where it was
// nothing of it stays (as a redraw by hand shows it).
TEST_F(EingabeRueckmeldungTest, UnderXTheBandFollowsThePointerFromTheLastPointWhileHovering) {
    if (QGuiApplication::platformName() != "xcb") {
        GTEST_SKIP() << "the pointer needs a display: run with QT_QPA_PLATFORM=xcb under xvfb-run, as "
                        "scripts/test.sh does";
    }
    struct Fall {
        char taste;
        const char* name;
        std::vector<CPoint> klicks;  // the first starts the block
    };
    for (const Fall& f : {Fall{'r', "linie", {CPoint(150, 150), CPoint(250, 160), CPoint(300, 200)}},
                          Fall{'a', "fuellung", {CPoint(150, 150), CPoint(250, 160), CPoint(300, 200)}},
                          Fall{'y', "gegliedert", {CPoint(150, 150), CPoint(250, 160), CPoint(300, 200)}},
                          Fall{'p', "satin", {CPoint(150, 150), CPoint(250, 160), CPoint(300, 200)}}}) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(m_frame == nullptr ? NeuesMuster() : NeuesFenster(), nullptr);
        m_frame->SendMessage(WM_COMMAND, kWerkzeugKoordinaten, 0);
        m_view->SendMessage(WM_CHAR, WPARAM(f.taste), 0);
        for (CPoint p : f.klicks) {
            Klicke(p);
        }
        QWidget* fenster = m_view->GetWidget();
        const CPoint letzter = f.klicks.back();
        // The pointer as a person moves it: the server's own motion, the
        // program sees it as it sees a hand's.
        auto zeige = [&](CPoint p) {
            QCursor::setPos(fenster->mapToGlobal(QPoint(p.x, p.y)));
            QTest::qWait(100);
            Idle();
            QTest::qWait(50);
            return Bild();
        };
        auto mitte = [&](CPoint p, double t) {
            return CPoint(int(std::lround(letzter.x + (p.x - letzter.x) * t)),
                          int(std::lround(letzter.y + (p.y - letzter.y) * t)));
        };
        // Away to the side first: the band's line there crosses neither
        // line below.
        const CPoint a(600, 370);
        const CPoint b(650, 60);
        const CPoint seite(100, 390);
        // "Anzeigen > Gummiband" is the person's choice; a first start has
        // it off, and then no band follows.
        ASSERT_FALSE(m_view->IsGummibandAnzeigen());
        const QImage aus = zeige(seite);
        const QImage ausBeiA = zeige(a);
        for (double t : {0.3, 0.5, 0.7}) {
            EXPECT_EQ(Geaendert(aus, ausBeiA, mitte(a, t), 2), 0) << "a band while it is off, at " << t;
        }
        m_frame->SendMessage(WM_COMMAND, kRmGummiband, 0);
        ASSERT_TRUE(m_view->IsGummibandAnzeigen());
        const QImage ohne = zeige(seite);
        const QImage beiA = zeige(a);
        Speichere(beiA, std::string("band_") + f.name + "_a");
        const QImage beiB = zeige(b);
        Speichere(beiB, std::string("band_") + f.name + "_b");
        for (double t : {0.3, 0.5, 0.7}) {
            SCOPED_TRACE(t);
            EXPECT_GT(Geaendert(ohne, beiA, mitte(a, t), 2), 0) << "the band runs to the pointer at a";
            EXPECT_GT(Geaendert(ohne, beiB, mitte(b, t), 2), 0) << "the band runs to the pointer at b";
            EXPECT_EQ(Geaendert(ohne, beiB, mitte(a, t), 2), 0) << "the band to a is gone";
        }
        m_view->InvalidateDIB(nullptr);
        EXPECT_EQ(Geaendert(beiB, Bild(), CPoint(beiB.width() / 2, beiB.height() / 2), 10000), 0)
            << "a redraw by hand shows the same";
        // The next design window takes the setting over: off again.
        m_frame->SendMessage(WM_COMMAND, kRmGummiband, 0);
        m_view->GetEditDoc()->SetModifiedFlag(FALSE);
    }
}

// Strg+U after a running line input by clicks and Enter: each press takes
// one step back and the screen shows it at once, as a redraw by hand
// would, until the design is empty; a step that changes the design names
// itself in the undo menu (the input-kind switch of Enter, which only
// makes the line the element under input again, has no name).
TEST_F(EingabeRueckmeldungTest, UndoTakesARunningLineBackStepByStepToTheEmptyDesign) {
    ASSERT_NE(NeuesMuster(), nullptr);
    m_frame->SendMessage(WM_COMMAND, kWerkzeugKoordinaten, 0);
    m_view->SendMessage(WM_CHAR, 'r', 0);
    for (CPoint p : {CPoint(150, 150), CPoint(400, 160), CPoint(420, 380), CPoint(200, 300)}) {
        Klicke(p);
    }
    m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(700, 60));
    m_view->SetFocus();
    Taste(Qt::Key_Return);
    ASSERT_FALSE(Doc()->GetBausteine().IsEmpty());
    std::string inhalt = Inhalt();
    QImage bild = Bild();
    Speichere(bild, "undo_0");
    int schritte = 0;
    while (!Doc()->GetBausteine().IsEmpty() && Doc()->GetUndoManager().CanUndo() && schritte < 20) {
        const std::string name(Doc()->GetUndoManager().GetUndoName());
        Taste(Qt::Key_U, Qt::ControlModifier);
        ++schritte;
        SCOPED_TRACE("undo " + std::to_string(schritte) + " \"" + name + "\"");
        const std::string danach = Inhalt();
        const QImage neu = Bild();
        Speichere(neu, "undo_" + std::to_string(schritte));
        const CPoint mitte(neu.width() / 2, neu.height() / 2);
        EXPECT_TRUE(danach != inhalt || Geaendert(bild, neu, mitte, 10000) > 0) << "the press changed nothing";
        if (danach != inhalt) {
            EXPECT_FALSE(name.empty()) << "a change of the design names itself";
        }
        m_view->InvalidateDIB(nullptr);
        EXPECT_EQ(Geaendert(neu, Bild(), mitte, 10000), 0) << "a redraw by hand shows more";
        inhalt = danach;
        bild = neu;
    }
    EXPECT_TRUE(Doc()->GetBausteine().IsEmpty()) << inhalt;
    EXPECT_GE(schritte, 4);
}

TEST_F(EingabeRueckmeldungTest, AMarkedBlockShowsItsFrameAndHandles) {
    ASSERT_NE(ProbeMuster(), nullptr);
    m_frame->SendMessage(WM_COMMAND, kRmBausteinmodus, 0);
    const QImage vorher = Bild();
    CBaustein* block = Doc()->GetBausteine().GetBaustein(Doc()->GetBausteine().FindIndex(1));
    m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ProbeLParam(m_view, CFloatVect(150, 30)));
    m_view->SendMessage(WM_LBUTTONUP, 0, ProbeLParam(m_view, CFloatVect(150, 30)));
    ASSERT_EQ(m_view->GetMarkierteBausteine()->GetCount(), 1);
    const QImage nachher = Bild();
    Speichere(nachher, "eingabe_block_markiert");
    CRect r;
    block->GetBoundRect(r);
    const CFloatVect o = block->GetOrigin();
    for (CFloatVect ecke : {CFloatVect(r.left, r.top), CFloatVect(r.right, r.bottom)}) {
        const CPoint p = ProbePixel(m_view, ecke + o);
        EXPECT_GT(Geaendert(vorher, nachher, p, 5), 0) << p.x << "," << p.y;
    }
}

// Message boxes answered with OK, their texts kept.
class BoxenMerker : public ui::ModalHook {
public:
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        if (request.kind == ui::ModalKind::MessageBox) {
            texte.emplace_back(request.text);
        }
        answer = request.kind == ui::ModalKind::MessageBox ? IDOK : IDCANCEL;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
    std::vector<std::string> texte;
};

// Enter on an input that cannot become an element: the status bar (or a
// message) says why, the points stay and the input goes on.
TEST_F(EingabeRueckmeldungTest, AnInputThatCannotBeFinishedSaysWhyAndKeepsItsPoints) {
    struct Fall {
        char taste;
        const char* name;
        std::vector<CPoint> klicks;  // the first starts the block
        const char* grund;
    };
    const char* satin = "Satin nicht abgeschlossen: der letzte Punkt hat kein Gegenst\xFC" "ck auf der anderen Seite";
    const char* kontur = "Fl\xE4" "che nicht abgeschlossen: die Kontur braucht mindestens drei Punkte";
    for (const Fall& f : {Fall{'p', "satin", {CPoint(150, 150), CPoint(400, 160), CPoint(160, 300)}, satin},
                          Fall{'a', "fuellung", {CPoint(150, 150), CPoint(400, 160), CPoint(160, 300)}, kontur},
                          Fall{'y', "gegliedert", {CPoint(150, 150), CPoint(400, 160), CPoint(160, 300)}, kontur}}) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(m_frame == nullptr ? NeuesMuster() : NeuesFenster(), nullptr);
        m_frame->SendMessage(WM_COMMAND, kWerkzeugKoordinaten, 0);
        m_view->SendMessage(WM_CHAR, WPARAM(f.taste), 0);
        for (CPoint p : f.klicks) {
            Klicke(p);
        }
        CEingabeKontext* kontext = m_view->GetEingabeKontext();
        CDataObject* element = kontext->GetCurrentObject();
        ASSERT_NE(element, nullptr);
        const std::string vorher = Inhalt();
        const uint16_t art = kontext->GetEingabeArtFeld();
        BoxenMerker boxen;
        ui::SetModalHook(&boxen);
        m_view->SetFocus();
        Taste(Qt::Key_Return);
        Idle();
        ui::SetModalHook(nullptr);
        Speichere(Bild(), std::string("nicht_abschliessbar_") + f.name);
        const std::string status(m_frame->GetStatusBar().GetPaneText(0));
        EXPECT_EQ(status, f.grund);
        EXPECT_TRUE(boxen.texte.empty());
        EXPECT_EQ(Inhalt(), vorher) << "the points stay";
        EXPECT_EQ(kontext->GetCurrentObject(), element) << "the input goes on";
        EXPECT_EQ(kontext->GetEingabeArtFeld(), art);
        // One more point and Enter finishes the element.
        Klicke(CPoint(420, 330));
        Idle();
        EXPECT_NE(std::string(m_frame->GetStatusBar().GetPaneText(0)), f.grund);
        Taste(Qt::Key_Return);
        Idle();
        EXPECT_EQ(kontext->GetEingabeArtFeld(), kEingabeManuell);
        m_view->GetEditDoc()->SetModifiedFlag(FALSE);
    }
}

// The keyboard goes back to the design view: the opened design's view has
// it; after a value typed into the block bar is confirmed with Enter, and
// after a dialog opened while the bar's box had the keyboard closes, Entf
// deletes the marked block and Page Down zooms without a click into the
// view.
TEST_F(EingabeRueckmeldungTest, UnderXAfterABarsValueOrADialogTheKeysActOnTheView) {
    ASSERT_NE(ProbeMuster(), nullptr);
    if (QGuiApplication::platformName() != "xcb") {
        GTEST_SKIP() << "the keyboard focus needs a display: run with QT_QPA_PLATFORM=xcb under xvfb-run, as "
                        "scripts/test.sh does";
    }
    m_frame->SendMessage(WM_COMMAND, kRmBausteinmodus, 0);
    Idle();
    QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000);
    EXPECT_EQ(QApplication::focusWidget(), m_view->GetWidget()) << "the opened design's view has the keyboard";
    auto markiere = [&](CFloatVect p) {
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ProbeLParam(m_view, p));
        m_view->SendMessage(WM_LBUTTONUP, 0, ProbeLParam(m_view, p));
        Idle();
        ASSERT_EQ(m_view->GetMarkierteBausteine()->GetCount(), 1);
    };
    markiere(CFloatVect(150, 30));
    auto* bar = dynamic_cast<CBausteinParaBar*>(m_frame->GetParaBar());
    ASSERT_NE(bar, nullptr);
    CParaEditBox* box = bar->GetEditBox(33131);
    box->SetFocus();
    box->SetSel(0, -1);
    QTest::keyClicks(box->GetWidget(), "120");
    QTest::keyClick(box->GetWidget(), Qt::Key_Return);
    Idle();
    EXPECT_EQ(QApplication::focusWidget(), m_view->GetWidget());
    const INT_PTR anzahl = Doc()->GetBausteine().GetCount();
    Taste(Qt::Key_Delete);
    Idle();
    EXPECT_EQ(Doc()->GetBausteine().GetCount(), anzahl - 1) << "Entf after Enter in the bar";

    markiere(CFloatVect(-150, -170));
    box = bar->GetEditBox(33131);
    box->SetFocus();
    {
        ui::ModalScript script;
        script.Then(DialogStep("Nadeln ausblenden", [](ui::DialogDriver& drv) { drv.Click(IDCANCEL); }));
        m_frame->SendMessage(WM_COMMAND, kRmNadelnAusblenden, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    Idle();
    QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000);
    EXPECT_EQ(QApplication::focusWidget(), m_view->GetWidget());
    Taste(Qt::Key_Delete);
    Idle();
    EXPECT_EQ(Doc()->GetBausteine().GetCount(), anzahl - 2) << "Entf after the dialog closed";
    // Page Down zooms the view as its key setting says.
    const double zoom = m_view->GetZoomFactor();
    Taste(Qt::Key_PageDown);
    Idle();
    EXPECT_NE(m_view->GetZoomFactor(), zoom);
}

}  // namespace
}  // namespace progtest
