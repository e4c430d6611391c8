// The example designs the build puts into the program folder's design
// folder: each opens in the running program, has stitches, draws them and
// is saved again byte for byte; the quick-start bar's open shows their
// folder while no design was opened yet.

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <filesystem>
#include <string>

#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "NichtSpeichernHook.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "app/beispiele/BeispielMuster.h"
#include "dialogs/schnellstart/SchnellstartDlg.h"
#include "document/EditDoc.h"
#include "document/maschine/RingbufVerwaltung.h"
#include "document/maschine/RingbufferPfad.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

constexpr int kOrdnerFeld = 0x0471;  // the file chooser's folder field

std::string Beispiel(const char* name) {
    return std::string(QUILLET_BEISPIEL_ORDNER) + "/" + name;
}

class BeispielMusterTest : public ProgrammUmgebung {
protected:
    void TearDown() override {
        NichtSpeichernHook nein;
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        ProgrammUmgebung::TearDown();
    }
    CMainFrame* Start() {
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\nShowAuswahl=0\n");
        m_frame = Starte();
        return m_frame;
    }
    CMainFrame* m_frame = nullptr;
};

// Each example opens through the program's open path in its window, has
// stitches and shows them; saved from there it gives the shipped bytes
// (opening and drawing change nothing), and opened again the same bytes
// once more.
TEST_F(BeispielMusterTest, EachExampleOpensDrawsAndSavesTheSameBytesAgain) {
    ASSERT_NE(Start(), nullptr);
    for (const char* name : kBeispielDateien) {
        SCOPED_TRACE(name);
        const std::string pfad = Beispiel(name);
        ASSERT_GT(LeseDatei(pfad).size(), 1000u);
        std::string vorher = LeseDatei(pfad);
        for (const std::string& datei : {pfad, Pfad("kopie.NC")}) {
            CEdit_View* view = OeffneImFenster(*m_app, m_frame, datei);
            ASSERT_NE(view, nullptr);
            CEdit_Doc* doc = view->GetEditDoc();
            EXPECT_GT(doc->GetGesamtStichzahl(), 20);
            EXPECT_FALSE(doc->GetStichfolgeListe().IsEmpty());
            // Drawn: the view shows more than its background.
            for (int i = 0; i < 3; ++i) {
                m_app->OnIdle(0);
                QCoreApplication::processEvents();
            }
            const QImage bild = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRgb grund = bild.pixel(2, 2);
            int gezeichnet = 0;
            for (int y = 0; y < bild.height(); y += 2) {
                for (int x = 0; x < bild.width(); x += 2) {
                    gezeichnet += bild.pixel(x, y) != grund ? 1 : 0;
                }
            }
            EXPECT_GT(gezeichnet, 200) << "the stitches show";
            if (datei == pfad) {
                bild.save(QString(QUILLET_TEST_OUTPUT_DIR) + "/app/beispiel_" + QString::fromLatin1(name) + ".png");
            }
            const std::string kopie = Pfad(datei == pfad ? "kopie.NC" : "kopie2.NC");
            ASSERT_TRUE(doc->OnSaveDocument(kopie.c_str()));
            EXPECT_TRUE(LeseDatei(kopie) == vorher)
                << (datei == pfad ? "the window's save changes the shipped bytes" : "the second save gives other bytes");
            vorher = LeseDatei(kopie);
            doc->SetModifiedFlag(FALSE);
            m_frame->MDIGetActive()->SendMessage(WM_CLOSE, 0, 0);
            QCoreApplication::processEvents();
        }
    }
}

// The shipped bytes are what the document's own open and save give.
TEST_F(BeispielMusterTest, EachExampleOpenedAndSavedByTheDocumentKeepsItsBytes) {
    ASSERT_NE(Start(), nullptr);
    for (const char* name : kBeispielDateien) {
        SCOPED_TRACE(name);
        CEdit_Doc doc;
        doc.m_bAutoDelete = FALSE;
        ASSERT_TRUE(doc.OnOpenDocument(Beispiel(name).c_str()));
        const std::string kopie = Pfad("kopie.NC");
        ASSERT_TRUE(doc.OnSaveDocument(kopie.c_str()));
        EXPECT_TRUE(LeseDatei(kopie) == LeseDatei(Beispiel(name)));
        doc.DeleteContents();
    }
}

// Ctrl+F2 on each opened example puts its machine stitch file into the
// machine folder: a header and whole records, the end record last.
TEST_F(BeispielMusterTest, EachExampleGoesToTheMachine) {
    CRingbufVerwaltung::ResetShared();
    const std::filesystem::path maschine = std::filesystem::path(Pfad("")) / "maschine";
    std::filesystem::create_directories(maschine);
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\nShowAuswahl=0\n"
                   "[Pelmark]\nKestoRingbufferPath=" + maschine.string() +
                   "\nKestoRingbufferTyp=" + std::to_string(kPfadTC) + "\n");
    m_frame = Starte();
    ASSERT_NE(m_frame, nullptr);
    size_t gesendet = 0;
    for (const char* name : kBeispielDateien) {
        SCOPED_TRACE(name);
        CEdit_View* view = OeffneImFenster(*m_app, m_frame, Beispiel(name));
        ASSERT_NE(view, nullptr);
        view->SetFocus();
        QTest::keyClick(view->GetWidget(), Qt::Key_F2, Qt::ControlModifier);
        QTest::keyRelease(view->GetWidget(), Qt::Key_Control);
        std::string neueste;
        size_t anzahl = 0;
        for (const auto& e : std::filesystem::directory_iterator(maschine)) {
            if (e.path().extension() == ".K00") {
                ++anzahl;
                if (e.path().stem() == std::filesystem::path(name).stem()) {
                    neueste = LeseDatei(e.path().string());
                }
            }
        }
        EXPECT_EQ(anzahl, ++gesendet);
        ASSERT_GT(neueste.size(), 2048u + 4 * 20);
        EXPECT_EQ((neueste.size() - 2048) % 4, 0u);
        EXPECT_EQ(neueste.substr(neueste.size() - 4), std::string("\x00\x00\x01\x80", 4));
        EXPECT_FALSE(view->GetDocument()->IsModified());
        m_frame->MDIGetActive()->SendMessage(WM_CLOSE, 0, 0);
        QCoreApplication::processEvents();
    }
    CRingbufVerwaltung::ResetShared();
}

// The generator writes the same bytes every time it runs.
TEST_F(BeispielMusterTest, TheGeneratorWritesTheSameBytesEachRun) {
    const std::filesystem::path ordner = Pfad("neu");
    std::filesystem::create_directories(ordner);
    std::string fehler;
    ASSERT_TRUE(SchreibeBeispielMuster(ordner.string(), fehler)) << fehler;
    for (const char* name : kBeispielDateien) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(LeseDatei((ordner / name).string()) == LeseDatei(Beispiel(name)));
    }
}

// The quick-start bar's open starts in the program folder's design folder
// while the recent-file list is empty; a typed name of an example opens it
// from there. Once a design was opened the chooser starts as the open
// command's does.
TEST_F(BeispielMusterTest, TheQuickStartOpenProposesTheExamplesTheFirstTime) {
    const std::filesystem::path muster = std::filesystem::path(Pfad("")) / kBeispielOrdner;
    std::filesystem::create_directories(muster);
    for (const char* name : kBeispielDateien) {
        std::filesystem::copy_file(Beispiel(name), muster / name);
    }
    ASSERT_NE(Start(), nullptr);
    ASSERT_EQ(m_app->GetRecentFileCount(), 0);
    EXPECT_EQ(std::filesystem::path(std::string(m_app->GetSchnellstartOrdner())), muster);
    CString gezeigt;
    {
        ui::ModalScript script;
        script.Then(DialogStep("Schnellstart Leiste", [](ui::DialogDriver& d) { d.Click(IDC_SS_OEFFNEN); }));
        ui::ModalScript::Step waehle;
        waehle.kind = ui::ModalKind::CommonDialog;
        waehle.act = [&](HWND dialog) {
            ui::DialogDriver fenster(dialog);
            gezeigt = fenster.Text(kOrdnerFeld);
            fenster.ChooseFile("Satinsaeule.NC");
        };
        script.Then(waehle);
        m_frame->SendMessage(WM_COMMAND, ID_SCHNELLSTART, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_NE(std::string(gezeigt).find(kBeispielOrdner), std::string::npos) << std::string(gezeigt);
    CEdit_View* view = GetActiveEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::filesystem::path(std::string(view->GetEditDoc()->GetPathName())).filename(), "Satinsaeule.NC");
    EXPECT_GT(view->GetEditDoc()->GetGesamtStichzahl(), 50);
    EXPECT_GT(m_app->GetRecentFileCount(), 0);
    EXPECT_TRUE(m_app->GetSchnellstartOrdner().IsEmpty()) << "a design was opened";
}

}  // namespace
}  // namespace progtest
