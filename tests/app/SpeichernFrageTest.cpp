// Saving and closing as a person does it: the save question's three
// buttons clicked on the real box when a changed design window or the main
// window closes, and "Speichern unter" through the file chooser.

#include <filesystem>
#include <string>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "document/EditDoc.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/dialogs/Dialog.h"

namespace progtest {
namespace {

constexpr UINT kCmdNeuSpeichern = 32768;
constexpr UINT kCmdSpeichernUnter = 32772;
constexpr const char* kFrageText = "\xC4nderungen an \"";

// Clicks the shown message box's button of the label, as the mouse would:
// through the button's own click, not the box's command.
ui::ModalScript::Step KlickeFrageKnopf(const char* beschriftung) {
    ui::ModalScript::Step step;
    step.kind = ui::ModalKind::MessageBox;
    step.textContains = kFrageText;
    const QString gesucht = QString::fromUtf8(beschriftung);
    step.act = [gesucht](HWND) {
        for (QWidget* fenster : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(fenster);
            if (box == nullptr || !box->isVisible()) {
                continue;
            }
            for (QPushButton* knopf : box->findChildren<QPushButton*>()) {
                if (knopf->text() == gesucht) {
                    knopf->click();
                    return;
                }
            }
        }
        ADD_FAILURE() << "no button " << gesucht.toStdString();
    };
    return step;
}

ui::ModalScript::Step WaehleDatei(std::string pfad) {
    ui::ModalScript::Step step;
    step.kind = ui::ModalKind::CommonDialog;
    step.textContains = "Speichern unter";
    step.act = [pfad](HWND dialog) { ui::DialogDriver(dialog).ChooseFile(pfad.c_str()); };
    return step;
}

class SpeichernFrageTest : public ProgrammUmgebung {
protected:
    CMainFrame* StarteMitMuster() {
        SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
        CMainFrame* frame = Starte();
        m_pfad = Pfad("Probe.NC");
        SchreibeMuster(m_pfad);
        m_vorher = LeseDatei(m_pfad);
        return frame;
    }
    // Opens the fixture design and changes it as an edit would.
    CEdit_Doc* OeffneUndAendere() {
        auto* doc = dynamic_cast<CEdit_Doc*>(m_app->OpenDocumentFile(m_pfad.c_str()));
        if (doc != nullptr) {
            doc->GetHorizontaleHilfslinien().push_back(120);
            doc->SetModifiedFlag(TRUE);
        }
        return doc;
    }
    static void SchliesseAktivesFenster(CMainFrame* frame) {
        CMDIChildWnd* kind = frame->MDIGetActive();
        ASSERT_NE(kind, nullptr);
        kind->SendMessage(WM_CLOSE, 0, 0);
    }
    std::string m_pfad;
    std::string m_vorher;
};

// One changed design window closed, per button: what is on disk and what
// stays open.
TEST_F(SpeichernFrageTest, YesSavesAndClosesNoClosesCancelKeeps) {
    struct Fall {
        const char* knopf;
        bool gespeichert;
        int offenDanach;
    };
    const Fall faelle[] = {{"&Ja", true, 0}, {"&Nein", false, 0}, {"Abbrechen", false, 1}};
    CMainFrame* frame = StarteMitMuster();
    ASSERT_NE(frame, nullptr);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        SchreibeDatei(m_pfad, m_vorher);
        CEdit_Doc* doc = OeffneUndAendere();
        ASSERT_NE(doc, nullptr);
        {
            ui::ModalScript script;
            script.Then(KlickeFrageKnopf(fall.knopf));
            SchliesseAktivesFenster(frame);
            EXPECT_EQ(script.Remaining(), 0u);
        }
        EXPECT_EQ(m_app->GetOpenDocumentCount(), fall.offenDanach);
        EXPECT_EQ(LeseDatei(m_pfad) != m_vorher, fall.gespeichert);
        if (fall.gespeichert) {
            auto* wieder = dynamic_cast<CEdit_Doc*>(m_app->OpenDocumentFile(m_pfad.c_str()));
            ASSERT_NE(wieder, nullptr);
            EXPECT_EQ(wieder->GetHorizontaleHilfslinien(), (std::vector<int>{120}));
            wieder->OnCloseDocument();
        }
        if (fall.offenDanach > 0) {
            EXPECT_TRUE(doc->IsModified());
            doc->SetModifiedFlag(FALSE);
            doc->OnCloseDocument();
        }
    }
    Beende();
    EXPECT_EQ(GetMainFrame(), nullptr);
}

// Closing the main window asks once for each changed design; "Nein" to
// both ends the program with the files as they were.
TEST_F(SpeichernFrageTest, ClosingTheMainWindowAsksOncePerChangedDesign) {
    CMainFrame* frame = StarteMitMuster();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(OeffneUndAendere(), nullptr);
    const std::string zweiter = Pfad("Zweiter.NC");
    SchreibeMuster(zweiter);
    auto* doc2 = dynamic_cast<CEdit_Doc*>(m_app->OpenDocumentFile(zweiter.c_str()));
    ASSERT_NE(doc2, nullptr);
    doc2->SetModifiedFlag(TRUE);
    // An unchanged third design closes without a question.
    const std::string dritter = Pfad("Dritter.NC");
    SchreibeMuster(dritter);
    ASSERT_NE(m_app->OpenDocumentFile(dritter.c_str()), nullptr);
    ui::ModalScript script;
    script.Then(KlickeFrageKnopf("&Nein")).Then(KlickeFrageKnopf("&Nein"));
    frame->SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(script.Seen().size(), 2u);
    EXPECT_EQ(GetMainFrame(), nullptr);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    EXPECT_EQ(LeseDatei(m_pfad), m_vorher);
    m_app->ExitInstance();
}

// "Ja" for a design that has no name yet asks for one in the chooser.
TEST_F(SpeichernFrageTest, YesForANewDesignAsksForItsName) {
    CMainFrame* frame = StarteMitMuster();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, kCmdNeuSpeichern, 0);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(kind->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    doc->GetHorizontaleHilfslinien().push_back(80);
    doc->SetModifiedFlag(TRUE);
    const std::string neu = Pfad("Neu.NC");
    ui::ModalScript script;
    script.Then(KlickeFrageKnopf("&Ja")).Then(WaehleDatei(neu));
    kind->SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    ASSERT_TRUE(std::filesystem::exists(neu));
    auto* wieder = dynamic_cast<CEdit_Doc*>(m_app->OpenDocumentFile(neu.c_str()));
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->GetHorizontaleHilfslinien(), (std::vector<int>{80}));
    Beende();
}

// "Speichern unter" through the frame's command routing: the chooser, the
// file under the new name, the old one untouched, the title following.
TEST_F(SpeichernFrageTest, SaveAsWritesTheNewNameAndTheTitleFollows) {
    CMainFrame* frame = StarteMitMuster();
    ASSERT_NE(frame, nullptr);
    CEdit_Doc* doc = OeffneUndAendere();
    ASSERT_NE(doc, nullptr);
    const std::string ziel = Pfad("Kopie.NC");
    {
        ui::ModalScript script;
        script.Then(WaehleDatei(ziel));
        frame->SendMessage(WM_COMMAND, kCmdSpeichernUnter, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    ASSERT_TRUE(std::filesystem::exists(ziel));
    EXPECT_EQ(LeseDatei(m_pfad), m_vorher);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(std::string(doc->GetPathName()), ziel);
    CString titel;
    frame->GetWindowText(titel);
    EXPECT_NE(std::string(titel).find("Kopie"), std::string::npos) << std::string(titel);

    // Reopened, the copy holds the design as it was saved.
    std::vector<BYTE> gespeichert;
    ASSERT_EQ(doc->SchreibeDesignBytes(gespeichert), CEdit_Doc::kDateiOk);
    doc->OnCloseDocument();
    auto* wieder = dynamic_cast<CEdit_Doc*>(m_app->OpenDocumentFile(ziel.c_str()));
    ASSERT_NE(wieder, nullptr);
    std::vector<BYTE> nochmal;
    ASSERT_EQ(wieder->SchreibeDesignBytes(nochmal), CEdit_Doc::kDateiOk);
    EXPECT_EQ(nochmal, gespeichert);
    Beende();
}

}  // namespace
}  // namespace progtest
