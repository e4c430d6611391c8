// A new user's designs through the main frame, nothing saved under the
// wrong name nor written over: the save question of each design comes in
// its own window, brought to the front and named so that two new designs
// ("0.00") are told apart; a saved design's window takes the file's name;
// the picture export proposes the picture beside the design and never
// writes over a file unasked; the picture and the printed page show a fill
// as the screen does; Ctrl+F4 closes the active design window.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "FuellProbe.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "XBedienung.h"
#include "document/EditDoc.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/FileDialog.h"
#include "views/basis/VuqView.h"
#include "views/drucken/MusterDruck.h"

namespace progtest {
namespace {

constexpr UINT kFfNeuesMuster = 32768;
constexpr UINT kFfSpeichern = 32771;
constexpr const char* kFfFrage = "\xC4nderungen an \"";
constexpr uint32_t kFfAltL = 0xFFE9;

QMessageBox* FfOffeneBox() {
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(fenster); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

std::string FfBeschriftung(CWnd* fenster) {
    CString text;
    fenster->GetWindowText(text);
    return std::string(text);
}

// What the person saw when a question came: its text, the design whose
// window was in front, that design's guide line (which tells the designs
// apart) and window name.
struct FfGesehen {
    std::string text;
    int hilfslinie = 0;
    std::string fenster;
};

class FensterFrageTest : public ProgrammUmgebung {
protected:
    CMainFrame* StarteLeer() {
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
        m_frame = Starte();
        return m_frame;
    }
    // A new design through Datei > Neu, changed by a guide line of its own.
    CEdit_Doc* NeuesGeaendertes(int hilfslinie) {
        m_frame->SendMessage(WM_COMMAND, kFfNeuesMuster, 0);
        CMDIChildWnd* kind = m_frame->MDIGetActive();
        auto* doc = kind != nullptr ? dynamic_cast<CEdit_Doc*>(kind->GetActiveDocument()) : nullptr;
        if (doc != nullptr) {
            doc->GetHorizontaleHilfslinien().push_back(hilfslinie);
            doc->SetModifiedFlag(TRUE);
        }
        return doc;
    }
    static CFrameWnd* FensterVon(CEdit_Doc* doc) {
        POSITION p = doc->GetFirstViewPosition();
        CView* view = p != nullptr ? doc->GetNextView(p) : nullptr;
        return view != nullptr ? view->GetParentFrame() : nullptr;
    }
    // The question as it stands on the screen, recorded, then answered by
    // the button's letter.
    ui::ModalScript::Step Frage(std::vector<FfGesehen>& gesehen, char buchstabe,
                                const std::function<void(QMessageBox*, char)>& antworte) {
        ui::ModalScript::Step step;
        step.kind = ui::ModalKind::MessageBox;
        step.textContains = kFfFrage;
        step.act = [this, &gesehen, buchstabe, antworte](HWND) {
            QMessageBox* box = FfOffeneBox();
            ASSERT_NE(box, nullptr);
            FfGesehen g;
            g.text = box->text().toStdString();
            CMDIChildWnd* vorn = m_frame->MDIGetActive();
            ASSERT_NE(vorn, nullptr);
            auto* doc = dynamic_cast<CEdit_Doc*>(vorn->GetActiveDocument());
            ASSERT_NE(doc, nullptr);
            g.hilfslinie = doc->GetHorizontaleHilfslinien().empty() ? 0 : doc->GetHorizontaleHilfslinien()[0];
            g.fenster = FfBeschriftung(vorn);
            gesehen.push_back(g);
            antworte(box, buchstabe);
        };
        return step;
    }
    static ui::ModalScript::Step Waehle(const std::string& pfad, const char* titel) {
        ui::ModalScript::Step step;
        step.kind = ui::ModalKind::CommonDialog;
        step.textContains = titel;
        step.act = [pfad](HWND dialog) { ui::DialogDriver(dialog).ChooseFile(pfad.c_str()); };
        return step;
    }

    // Two changed new designs, the first one's window in front, the main
    // window closed: the first question's "Ja" saves the design in front
    // under the chosen name, the second's "Nein" drops the other.
    void BeendeMitZweiNeuen(const std::function<void(QMessageBox*, char)>& antworte) {
        ASSERT_NE(StarteLeer(), nullptr);
        CEdit_Doc* erstes = NeuesGeaendertes(111);
        ASSERT_NE(erstes, nullptr);
        CEdit_Doc* zweites = NeuesGeaendertes(222);
        ASSERT_NE(zweites, nullptr);
        // Both keep the title "0.00"; their windows are numbered.
        EXPECT_EQ(std::string(erstes->GetTitle()), "0.00");
        EXPECT_EQ(std::string(zweites->GetTitle()), "0.00");
        EXPECT_EQ(FfBeschriftung(FensterVon(erstes)), "0.00:1");
        EXPECT_EQ(FfBeschriftung(FensterVon(zweites)), "0.00:2");
        EXPECT_NE(FfBeschriftung(m_frame).find("0.00:2"), std::string::npos) << FfBeschriftung(m_frame);
        static_cast<CMDIChildWnd*>(FensterVon(erstes))->MDIActivate();

        const std::string ziel = Pfad("Gerettet.NC");
        std::vector<FfGesehen> gesehen;
        ui::ModalScript script(8000);
        script.Then(Frage(gesehen, 'j', antworte))
            .Then(Waehle(ziel, "Speichern unter"))
            .Then(Frage(gesehen, 'n', antworte));
        m_frame->SendMessage(WM_CLOSE, 0, 0);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(GetMainFrame(), nullptr);
        m_frame = nullptr;
        ASSERT_EQ(gesehen.size(), 2u);
        // Each question names the window in front, and the two differ.
        for (const FfGesehen& g : gesehen) {
            EXPECT_NE(g.text.find("\"" + g.fenster + "\""), std::string::npos) << g.text << " / " << g.fenster;
        }
        EXPECT_NE(gesehen[0].fenster, gesehen[1].fenster);
        EXPECT_NE(gesehen[0].hilfslinie, gesehen[1].hilfslinie);
        // The design in front at "Ja" is the one in the file.
        CEdit_Doc gelesen;
        gelesen.m_bAutoDelete = FALSE;
        ASSERT_TRUE(gelesen.OnOpenDocument(ziel.c_str()));
        EXPECT_EQ(gelesen.GetHorizontaleHilfslinien(), (std::vector<int>{gesehen[0].hilfslinie}));
        m_app->ExitInstance();
    }

    CMainFrame* m_frame = nullptr;
};

// The buttons clicked, as the mouse answers.
TEST_F(FensterFrageTest, QuittingWithTwoNewDesignsAsksInEachWindowAndSavesTheOneInFront) {
    BeendeMitZweiNeuen([](QMessageBox* box, char buchstabe) {
        const QString gesucht = QString(buchstabe == 'j' ? "&Ja" : "&Nein");
        for (QPushButton* knopf : box->findChildren<QPushButton*>()) {
            if (knopf->text() == gesucht) {
                knopf->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << gesucht.toStdString();
    });
}

// The same through the X display's keyboard: Alt and the button's letter.
TEST_F(FensterFrageTest, UnderXQuittingWithTwoNewDesignsAnswersAltJAndAltN) {
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    if (plattform == nullptr || std::string(plattform) != "xcb") {
        GTEST_SKIP() << "types on an X display: run with QT_QPA_PLATFORM=xcb under xvfb-run";
    }
    XBedienung x;
    ASSERT_TRUE(x.IsVerbunden()) << x.GetFehler();
    ASSERT_EQ(x.GetFehler(), "");
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/xvfb/app/main";
    QDir().mkpath(ordner);
    int frage = 0;
    BeendeMitZweiNeuen([&](QMessageBox* box, char buchstabe) {
        x.Fokussiere(xcb_window_t(box->winId()));
        x.Gleiche();
        QCoreApplication::processEvents();
        // The question over the design window it asks about.
        EXPECT_TRUE(x.Bild(x.Wurzel()).save(ordner + QString("/frage_beim_beenden_%1.png").arg(++frage)));
        EXPECT_TRUE(x.Taste(uint32_t(buchstabe), {kFfAltL}));
        x.Gleiche();
    });
}

// "Speichern" of a new design: the window takes the file's name, and the
// other new design, now alone with its title, loses its number.
TEST_F(FensterFrageTest, ASavedNewDesignsWindowTakesTheFilesName) {
    ASSERT_NE(StarteLeer(), nullptr);
    CEdit_Doc* erstes = NeuesGeaendertes(111);
    CEdit_Doc* zweites = NeuesGeaendertes(222);
    ASSERT_NE(erstes, nullptr);
    ASSERT_NE(zweites, nullptr);
    const std::string ziel = Pfad("Neu.NC");
    {
        ui::ModalScript script;
        script.Then(Waehle(ziel, "Speichern unter"));
        m_frame->SendMessage(WM_COMMAND, kFfSpeichern, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    ASSERT_TRUE(std::filesystem::exists(ziel));
    EXPECT_FALSE(zweites->IsModified());
    EXPECT_EQ(FfBeschriftung(FensterVon(zweites)), ziel);
    EXPECT_NE(FfBeschriftung(m_frame).find("Neu.NC"), std::string::npos) << FfBeschriftung(m_frame);
    EXPECT_EQ(FfBeschriftung(m_frame).find("0.00"), std::string::npos) << FfBeschriftung(m_frame);
    EXPECT_EQ(FfBeschriftung(FensterVon(erstes)), "0.00");
    erstes->SetModifiedFlag(FALSE);
    Beende();
}

// Ctrl+F4 in the design view closes its window, asking about the changes
// first ("Abbrechen" keeps it); F4 stays the needles' key.
TEST_F(FensterFrageTest, CtrlF4ClosesTheActiveDesignWindowAfterItsQuestion) {
    ASSERT_NE(StarteLeer(), nullptr);
    CEdit_Doc* doc = NeuesGeaendertes(111);
    ASSERT_NE(doc, nullptr);
    CView* view = m_frame->MDIGetActive()->GetActiveView();
    ASSERT_NE(view, nullptr);
    CMainFrame* frame = m_frame;
    auto drueckeStrgF4 = [view, frame] {
        view->SetFocus();
        QTest::keyPress(view->GetWidget(), Qt::Key_F4, Qt::ControlModifier);
        // The window may be gone with the key: the keys go up on the frame.
        QTest::keyRelease(frame->GetWidget(), Qt::Key_F4, Qt::ControlModifier);
        QTest::keyRelease(frame->GetWidget(), Qt::Key_Control);
    };
    {
        ui::ModalScript script;
        script.AnswerMessageBox(IDCANCEL, kFfFrage);
        drueckeStrgF4();
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    {
        ui::ModalScript script;
        script.AnswerMessageBox(IDNO, kFfFrage);
        drueckeStrgF4();
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    EXPECT_EQ(m_frame->MDIGetActive(), nullptr);
    Beende();
}

// "Muster als Bild exportieren" of an open design: the chooser proposes
// <design>.png in the design's folder; the design's own name typed writes
// the picture beside it, the design untouched; an existing picture is
// replaced only after "Ja".
TEST_F(FensterFrageTest, ThePictureExportProposesThePngBesideTheDesignAndWritesOverNothingUnasked) {
    ASSERT_NE(StarteLeer(), nullptr);
    const std::string muster = Pfad("Probe.NC");
    SchreibeMuster(muster);
    const std::string musterBytes = LeseDatei(muster);
    ASSERT_NE(OeffneImFenster(*m_app, m_frame, muster), nullptr);

    auto exportiere = [this](const std::string& name, CString* vorschlag) {
        ui::ModalScript::Step step;
        step.kind = ui::ModalKind::CommonDialog;
        step.act = [name, vorschlag](HWND dialog) {
            ui::DialogDriver fahrer(dialog);
            if (vorschlag != nullptr) {
                *vorschlag = fahrer.Text(edt1);
            }
            fahrer.ChooseFile(name.c_str());
        };
        return step;
    };
    CString vorschlag;
    {
        ui::ModalScript script;
        script.Then(exportiere("Probe.png", &vorschlag));
        m_frame->SendMessage(WM_COMMAND, kCmdBildExport, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(std::string(vorschlag), "Probe.png");
    const std::string bild = Pfad("Probe.png");
    ASSERT_TRUE(std::filesystem::exists(bild));
    EXPECT_EQ(LeseDatei(bild).substr(1, 3), "PNG");

    {
        ui::ModalScript script;
        script.Then(exportiere("Probe.NC", nullptr));
        m_frame->SendMessage(WM_COMMAND, kCmdBildExport, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(LeseDatei(muster), musterBytes);
    EXPECT_EQ(LeseDatei(Pfad("Probe.NC.png")).substr(1, 3), "PNG");

    SchreibeDatei(bild, "alt");
    for (const INT_PTR antwort : {INT_PTR(IDNO), INT_PTR(IDYES)}) {
        ui::ModalScript script;
        script.Then(exportiere("Probe.png", nullptr)).AnswerMessageBox(antwort, "bereits vorhanden");
        m_frame->SendMessage(WM_COMMAND, kCmdBildExport, 0);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(LeseDatei(bild) == "alt", antwort == IDNO);
    }
    Beende();
}

// Pixels of stitches in the rectangle of the picture: not transparent,
// not white, and (the page's texts are black) not grey.
int FfFarbpixel(const QImage& bild, const QRect& bereich) {
    int n = 0;
    const QRect r = bereich & bild.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = bild.pixel(x, y);
            const int spanne = std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
            if (qAlpha(p) > 0 && spanne > 12) {
                ++n;
            }
        }
    }
    return n;
}

// The box of those pixels.
QRect FfFarbumriss(const QImage& bild) {
    QRect umriss;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (FfFarbpixel(bild, QRect(x, y, 1, 1)) > 0) {
                umriss |= QRect(x, y, 1, 1);
            }
        }
    }
    return umriss;
}

// A design of a 100 mm fill square and a zigzag run beside it: the PNG
// export and the printed page cover the fill's square with stitches, and a
// page smaller than the design shows all of it, shrunk.
TEST_F(FensterFrageTest, TheExportedPictureAndThePrintedPageShowTheFillAsTheScreenDoes) {
    ASSERT_NE(StarteLeer(), nullptr);
    m_frame->SendMessage(WM_COMMAND, kFfNeuesMuster, 0);
    CMDIChildWnd* kind = m_frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    auto* view = dynamic_cast<CVuqView*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    CEdit_Doc* doc = view->GetEditDoc();
    auto* block = new CDatenBaustein();
    block->GetDataList()->AddTail(FuellObjekt({100.0F, 900.0F}));
    doc->GetBausteine().AddTail(block);
    doc->GetStichfolgeListe().AddTail(block);
    ASSERT_TRUE(block->Calculate(nullptr));
    doc->SetModifiedFlag(TRUE);
    doc->UpdateAllViews(nullptr);
    CRect gesamt = doc->GetGesamtRect();
    gesamt.NormalizeRect();
    ASSERT_GT(gesamt.Width(), 900);

    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    // 100 dpi: the 100 mm square is about 394 pixels wide.
    const std::string png = (ordner + "/fuellung_export.png").toStdString();
    ASSERT_EQ(view->ExportPicture(png.c_str(), 100, FALSE), 0);
    QImage export_(QString::fromStdString(png));
    ASSERT_FALSE(export_.isNull());
    const double proMm = 100.0 / 25.4;
    const QRect quadrat(CVuqView::kExportRand, CVuqView::kExportRand, int(100 * proMm), int(100 * proMm));
    const QRect innen = quadrat.adjusted(20, 20, -20, -20);
    // The rows lie 2.5 mm apart, their threads a little thinner: about half
    // of the square is thread (hidden as long stitches, none was).
    EXPECT_GT(FfFarbpixel(export_, innen), innen.width() * innen.height() * 4 / 10);

    // The A4 page at 100 dpi holds it at real size; a page of 300 x 300
    // dots shows it all, shrunk.
    struct Seite {
        int breite;
        int hoehe;
        const char* datei;
        bool verkleinert;
    };
    for (const Seite& s : {Seite{827, 1169, "/fuellung_seite.png", false}, Seite{300, 300, "/fuellung_seite_klein.png", true}}) {
        SCOPED_TRACE(s.datei);
        QImage seite(s.breite, s.hoehe, QImage::Format_RGB32);
        seite.fill(Qt::white);
        seite.setDotsPerMeterX(3937);
        seite.setDotsPerMeterY(3937);
        const drucken::MusterSeite ergebnis = drucken::DruckeMusterSeite(*view, seite);
        ASSERT_TRUE(ergebnis.gedruckt);
        EXPECT_EQ(ergebnis.prozent < 100, s.verkleinert);
        EXPECT_TRUE(seite.save(ordner + s.datei));
        const QRect umriss = FfFarbumriss(seite);
        ASSERT_FALSE(umriss.isEmpty());
        EXPECT_LT(umriss.right(), s.breite - 1) << "cut off at the right edge";
        EXPECT_LT(umriss.bottom(), s.hoehe - 1) << "cut off at the bottom";
        const double faktor = ergebnis.prozent / 100.0;
        EXPECT_NEAR(umriss.width(), 100 * proMm * faktor, 8.0);
        // The page shrinks the picture to its dots: rows of thread merge and
        // leave wider gaps, a quarter of the square stays thread at least.
        EXPECT_GT(FfFarbpixel(seite, umriss.adjusted(8, 8, -8, -8)),
                  (umriss.width() - 16) * (umriss.height() - 16) / 4);
    }
    doc->SetModifiedFlag(FALSE);
    Beende();
}

}  // namespace
}  // namespace progtest
