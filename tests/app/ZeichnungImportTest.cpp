// The drawing lines of a design window through the program's commands:
// "Vektordaten importieren" refuses a text file and takes a DXF file into
// the drawing (undone by 32779), "Zeichnung als DXF exportieren" writes the
// drawing and is greyed without one, "Zeichnungs Baustein Modus" marks a
// line at the drawing level; a picture of the view goes to
// test-output/views/ansicht.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "dialogs/bearbeiten/SaeubernDlg.h"
#include "dialogs/einstellungen/EinfacheEinstellungen.h"
#include "document/EditDoc.h"
#include "document/undo/UndoManager.h"
#include "model/FreihandEinstellungen.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/controls/ColourPicker.h"
#include "platform/ui/dialogs/Dialog.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"

namespace progtest {
namespace {

constexpr UINT kZeichnungCmdImport = 33098;
constexpr UINT kZeichnungCmdDxfExport = 33361;
constexpr UINT kZeichnungCmdBlock = 33095;
constexpr UINT kZeichnungCmdUndo = 32779;

// A file chooser answered with the name.
ui::ModalScript::Step ZeichnungWaehleDatei(const std::string& name) {
    ui::ModalScript::Step step;
    step.kind = ui::ModalKind::CommonDialog;
    step.act = [name](HWND dialog) { ui::DialogDriver(dialog).ChooseFile(name.c_str()); };
    return step;
}

// Whether the frame offers the command now (its update handler asked).
bool ZeichnungAngeboten(CMainFrame* frame, UINT id) {
    CTestCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(frame, TRUE);
    return ui.m_bEnabled != FALSE;
}

// The size dialog of the DXF import, taken as the file gives it.
ui::ModalScript::Step ZeichnungGroesseOk() {
    ui::ModalScript::Step groesse;
    groesse.kind = ui::ModalKind::Dialog;
    groesse.answerAtOnce = true;
    groesse.answer = IDOK;
    return groesse;
}

class ZeichnungImportTest : public ProgrammUmgebung {
protected:
    CEdit_View* OeffneMuster(CMainFrame* frame) {
        const std::string pfad = Pfad("Probe.NC");
        SchreibeMuster(pfad);
        if (m_app->OpenDocumentFile(pfad.c_str()) == nullptr) {
            return nullptr;
        }
        CMDIChildWnd* kind = frame->MDIGetActive();
        if (kind == nullptr) {
            return nullptr;
        }
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        QCoreApplication::processEvents();
        return dynamic_cast<CEdit_View*>(kind->GetActiveView());
    }
    // An open line of three points, 40 by 20 units in the file.
    std::string SchreibeDxf() {
        const std::string pfad = Pfad("linien.dxf");
        std::ofstream(pfad) << "0\nSECTION\n2\nENTITIES\n"
                               "0\nLWPOLYLINE\n90\n3\n70\n0\n10\n0\n20\n0\n10\n40\n20\n0\n10\n40\n20\n20\n"
                               "0\nLINE\n10\n0\n20\n20\n11\n40\n21\n40\n"
                               "0\nENDSEC\n0\nEOF\n";
        return pfad;
    }
    // The imported drawing in a fresh design window.
    CEdit_View* MitZeichnung(CMainFrame* frame) {
        CEdit_View* view = OeffneMuster(frame);
        if (view == nullptr) {
            return nullptr;
        }
        ui::ModalScript script;
        script.Then(ZeichnungWaehleDatei(SchreibeDxf()));
        script.Then(ZeichnungGroesseOk());
        frame->SendMessage(WM_COMMAND, kZeichnungCmdImport, 0);
        return view->GetZeichnung()->IsEmpty() ? nullptr : view;
    }
    void SchliesseOhneSpeichern() {
        ui::ModalScript nein;
        nein.AnswerMessageBox(IDNO);
        Beende();
        ui::TakeModalFailures();
    }
};

TEST_F(ZeichnungImportTest, ATextFileIsRefusedThenTheDxfFileBecomesDrawingLinesAndIsUndone) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CEdit_View* view = OeffneMuster(frame);
    ASSERT_NE(view, nullptr);
    CBausteinList* zeichnung = view->GetZeichnung();
    ASSERT_TRUE(zeichnung->IsEmpty());
    EXPECT_FALSE(ZeichnungAngeboten(frame, kZeichnungCmdDxfExport)) << "greyed without a drawing";

    const std::string text = Pfad("notiz.txt");
    std::ofstream(text) << "kein Vektor\n";
    const std::string dxf = SchreibeDxf();
    {
        ui::ModalScript script;
        script.Then(ZeichnungWaehleDatei(text));
        script.AnswerMessageBox(IDOK, "kann nicht importiert werden");
        script.Then(ZeichnungWaehleDatei(dxf));
        // The size of the drawing as the file gives it.
        script.Then(ZeichnungGroesseOk());
        frame->SendMessage(WM_COMMAND, kZeichnungCmdImport, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    ASSERT_EQ(zeichnung->GetCount(), 1) << "the file's lines arrive as one drawing block";
    EXPECT_EQ(Profilwert("Import_Files", "Path"), (m_folder / "").string());
    EXPECT_TRUE(ZeichnungAngeboten(frame, kZeichnungCmdDxfExport));

    // The drawing's block mode marks the imported block at level 2.
    frame->SendMessage(WM_COMMAND, kZeichnungCmdBlock, 0);
    EXPECT_TRUE(view->IsBausteinModus(false));
    EXPECT_EQ(view->GetEditLevel(), kEbeneZeichnung);
    view->SelectBaustein(static_cast<CBaustein*>(zeichnung->GetHead()), false);
    frame->SendMessage(WM_COMMAND, 32831, 0);  // everything in sight
    view->InvalidateDIB(nullptr);
    view->UpdateWindow();
    QCoreApplication::processEvents();
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/views/ansicht";
    QDir().mkpath(ordner);
    EXPECT_TRUE(view->GetWidget()->grab().toImage().save(ordner + "/zeichnung_import.png"));

    frame->SendMessage(WM_COMMAND, kZeichnungCmdUndo, 0);
    EXPECT_TRUE(view->GetZeichnung()->IsEmpty()) << "the import is one undoable step";
    SchliesseOhneSpeichern();
}

// A pipe or a device under a drawing's name used to block the import for
// ever or fill the memory: the command answers at once with the file kind's
// "cannot open" message, and the drawing stays empty.
TEST_F(ZeichnungImportTest, APipeOrADeviceUnderADrawingsNameIsRefusedAtOnce) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CEdit_View* view = OeffneMuster(frame);
    ASSERT_NE(view, nullptr);
    const struct {
        const char* name;
        const char* meldung;
        bool rohr;  // a FIFO; else a link to /dev/zero
    } faelle[] = {
        {"rohr.dxf", "DXF-Datei kann nicht ge\xF6""ffnet werden", true},
        {"null.dxf", "DXF-Datei kann nicht ge\xF6""ffnet werden", false},
        {"rohr.ai", "", true},
        {"rohr.emf", "Meta-Datei kann nicht ge\xF6""ffnet werden", true},
        {"null.wmf", "Meta-Datei kann nicht ge\xF6""ffnet werden", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::string pfad = Pfad(fall.name);
        if (fall.rohr) {
            ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0);
        } else {
            std::filesystem::create_symlink("/dev/zero", pfad);
        }
        // Should the import wait on the pipe, a writer that comes and goes
        // after five seconds ends the wait, so that the test fails instead.
        std::atomic<bool> fertig{false};
        std::thread waechter([&] {
            for (int i = 0; i < 500 && !fertig; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!fertig && fall.rohr) {
                const int fd = ::open(pfad.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                }
            }
        });
        const auto start = std::chrono::steady_clock::now();
        {
            ui::ModalScript script;
            script.Then(ZeichnungWaehleDatei(pfad));
            if (*fall.meldung != '\0') {
                script.AnswerMessageBox(IDOK, fall.meldung);
            }
            frame->SendMessage(WM_COMMAND, kZeichnungCmdImport, 0);
            EXPECT_EQ(script.Remaining(), 0u);
        }
        const auto dauer = std::chrono::steady_clock::now() - start;
        fertig = true;
        waechter.join();
        EXPECT_LT(dauer, std::chrono::seconds(1));
        EXPECT_TRUE(view->GetZeichnung()->IsEmpty());
        for (const std::string& fehler : ui::TakeModalFailures()) {
            ADD_FAILURE() << fehler;
        }
    }
    Beende();  // nothing changed: no question
}

TEST_F(ZeichnungImportTest, TheExportAddsTheDxfExtensionAndKeepsAnUpperCaseOne) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CEdit_View* view = MitZeichnung(frame);
    ASSERT_NE(view, nullptr);
    struct Fall {
        const char* eingabe;
        const char* datei;
    };
    for (const Fall& fall : {Fall{"x", "x.dxf"}, Fall{"Y.DXF", "Y.DXF"}}) {
        SCOPED_TRACE(fall.eingabe);
        ui::ModalScript script;
        script.Then(ZeichnungWaehleDatei(Pfad(fall.eingabe)));
        frame->SendMessage(WM_COMMAND, kZeichnungCmdDxfExport, 0);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_TRUE(std::filesystem::exists(Pfad(fall.datei)));
        EXPECT_GT(std::filesystem::file_size(Pfad(fall.datei)), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(Pfad("Y.DXF.dxf")));
    SchliesseOhneSpeichern();
}

// The cleaning with only the distance changed and no option checked does
// nothing; the colour popup's "X" stores no colour (-1) on the marked
// block; a freehand duration of 0.75 s is stored as 750 ms.
TEST_F(ZeichnungImportTest, TheDrawingCommandsOfBlockModeRunTheirDialogsThroughTheFrame) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CEdit_View* view = MitZeichnung(frame);
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, kZeichnungCmdBlock, 0);
    auto* block = static_cast<CBaustein*>(view->GetZeichnung()->GetHead());
    view->SelectBaustein(block, false);
    CUndoManager& undo = view->GetEditDoc()->GetUndoManager();
    UndoCommand* const vorher = undo.GetCurrent();
    {
        ui::ModalScript script;
        ui::ModalScript::Step saeubern;
        saeubern.kind = ui::ModalKind::Dialog;
        saeubern.act = [](HWND dialog) {
            ui::DialogDriver d(dialog);
            d.SetText(IDC_KS_MINDESTABSTAND_WERT, "5");
            d.Click(IDOK);
        };
        script.Then(saeubern);
        frame->SendMessage(WM_COMMAND, 33109, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(undo.GetCurrent(), vorher) << "no option: nothing cleaned";

    {
        ui::ModalScript script;
        ui::ModalScript::Step farbe;
        farbe.kind = ui::ModalKind::Dialog;
        farbe.textContains = "";
        farbe.act = [](HWND popup) { ui::DialogDriver(popup).Click(kColourPopupDefault); };
        script.Then(farbe);
        frame->SendMessage(WM_COMMAND, 33039, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    ASSERT_NE(undo.GetCurrent(), vorher) << "the colour is one undoable step";
    CGruppe* gruppe = AlsGruppe(block);
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(gruppe->GetHelplineLineColor(), -1);

    // Freehand settings are offered in drawing mode.
    frame->SendMessage(WM_COMMAND, kWerkzeugZeichnung, 0);
    ASSERT_TRUE(view->IsZeichnungsModus(false));
    {
        ui::ModalScript script;
        ui::ModalScript::Step freihand;
        freihand.kind = ui::ModalKind::Dialog;
        freihand.act = [](HWND dialog) {
            ui::DialogDriver d(dialog);
            d.SetText(IDC_FH_DAUER, "0.75");
            d.Check(IDC_FH_AKTIV, BST_CHECKED);
            d.Click(IDOK);
        };
        script.Then(freihand);
        frame->SendMessage(WM_COMMAND, 40022, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(GetFreihandMindestdauer(), 750);
    EXPECT_TRUE(view->IsFreihand());
    view->SetFreihand(FALSE);
    SchliesseOhneSpeichern();
}

}  // namespace
}  // namespace progtest
