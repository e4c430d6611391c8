// The design window's editing and saving commands in the running program:
// the blocks of a design marked with the mouse and saved as a macro by
// "B&lock > Speichern als Makro" through the program's own dialog, and a
// null stitch put into manual stitch input by Ctrl+0 through the
// accelerator table; both menu entries and keys stand where the menu says.

#include <QCoreApplication>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "app/ProgrammResourcen.h"
#include "common/ProgramFolders.h"
#include "dialogs/macros/MakroResources.h"
#include "dialogs/textvorlage/TextvorlageSpeichernDlg.h"
#include "document/EditDoc.h"
#include "document/undo/UndoManager.h"
#include "geometry/SFloatVectArray.h"
#include "model/EingabeKontext.h"
#include "model/MakroDatei.h"
#include "model/ProgrammHilfen.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/Accelerator.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/Menu.h"
#include "views/edit/EditView.h"
#include "views/edit/EditViewBearbeitung.h"

namespace progtest {
namespace {

// The path of the item with the id in the menu ("Top > Sub > Item").
std::string MenuePfad(HMENU menu, UINT id) {
    const int anzahl = ::GetMenuItemCount(menu);
    for (int i = 0; i < anzahl; ++i) {
        // The text keeps its ampersand and the tab before the key, so an expected path has to
        // spell both, as in "&Datei > Zeichentabelle\tAlt+F1".
        char text[128] = {};
        ::GetMenuString(menu, UINT(i), text, sizeof(text), MF_BYPOSITION);
        // A popup has no command id of its own (GetMenuItemID gives -1 for it), so it is searched
        // and only end items are compared with the id.
        if (HMENU unter = ::GetSubMenu(menu, i)) {
            const std::string rest = MenuePfad(unter, id);
            // An empty path means the id is not below this popup, and the search goes on with its
            // next neighbour. A hit gets the popup's text put in front on the way back up.
            if (!rest.empty()) {
                return std::string(text) + " > " + rest;
            }
        } else if (::GetMenuItemID(menu, i) == id) {
            return text;
        }
    }
    return {};
}

// The command of the key in the accelerator table; 0 for none.
int TastenBefehl(UINT vorlage, WORD taste, BYTE art) {
    HACCEL tabelle = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(vorlage));
    if (tabelle == nullptr) {
        return 0;
    }
    // The call with a null buffer copies nothing and gives the number of entries, which sizes the
    // vector for the second call. The copies outlive the table, which can be destroyed before the
    // search.
    std::vector<ACCEL> eintraege(size_t(::CopyAcceleratorTable(tabelle, nullptr, 0)));
    ::CopyAcceleratorTable(tabelle, eintraege.data(), int(eintraege.size()));
    ::DestroyAcceleratorTable(tabelle);
    for (const ACCEL& e : eintraege) {
        // The flags must be equal, not just contain the wanted bits: an entry with FSHIFT added
        // does not answer for FVIRTKEY | FCONTROL.
        if (e.key == taste && e.fVirt == art) {
            return int(e.cmd);
        }
    }
    return 0;
}

// A test that opens a design puts its document into m_doc as soon as the view is there, so that
// TearDown can reach it even when a later ASSERT ends the test early.
class BearbeitungsBefehleTest : public ProgrammUmgebung {
protected:
    void TearDown() override {
        // Null when the test opened no design or stopped before it had a view.
        if (m_doc != nullptr) {
            // Cleared while the document still stands, before Beende, so that closing finds no
            // unsaved changes to ask about.
            m_doc->SetModifiedFlag(FALSE);
        }
        // Also runs after the menu test, which never calls Starte, so Beende has to cope with a
        // program that was not started.
        Beende();
        ProgrammUmgebung::TearDown();
    }
    CEdit_Doc* m_doc = nullptr;
};

TEST_F(BearbeitungsBefehleTest, EveryCommandHasItsMenuEntryAndKey) {
    // This test starts no program; the resources are added by hand so that LoadMenu and
    // LoadAccelerators find them.
    AddProgrammResourcen();
    struct Fall {
        UINT id;
        const char* pfad;
    };
    const Fall faelle[] = {
        {kCmdStichartSpeichern, "&Einstellungen > Stichart speichern"},
        {kCmdZeichentabelleDialog, "&Datei > Zeichentabelle\tAlt+F1"},
        {kCmdMakroSpeichern, "B&lock > Speichern als Makro"},
        {kCmdTextvorlageSpeichern, "&Einstellungen > Textvorlage speichern"},
        {kCmdStandardParameter, "&Einstellungen > &Grundeinstellungen > Standard Parameter"},
        {kCmdBuchstabeSpeichern, "&Datei > Buchstabe im Alphabet speichern"},
        {kCmdVersticksequenzen, "&Einstellungen > &Grundeinstellungen > Versticksequenzen"},
    };
    HMENU menu = ::LoadMenu(nullptr, MAKEINTRESOURCE(IDR_MUSTER));
    ASSERT_NE(menu, nullptr);
    for (const Fall& fall : faelle) {
        // An id that no item holds gives an empty path, which fails here with the id in the
        // message.
        EXPECT_EQ(MenuePfad(menu, fall.id), fall.pfad) << fall.id;
    }
    ::DestroyMenu(menu);
    // With FVIRTKEY the entry's key is a virtual key code, not a character; for the digit 0 the
    // two are the same number.
    constexpr BYTE kStrg = FVIRTKEY | FCONTROL;
    constexpr BYTE kAlt = FVIRTKEY | FALT;
    EXPECT_EQ(TastenBefehl(IDR_MUSTER, '0', kStrg), int(kCmdNullstich));
    EXPECT_EQ(TastenBefehl(IDR_MUSTER, VK_F1, kAlt), int(kCmdZeichentabelleDialog));
    // The function keys have consecutive codes, so VK_F1 + 11 is F12 (0x70 + 11 = 0x7B).
    EXPECT_EQ(TastenBefehl(IDR_MUSTER, VK_F1 + 11, kStrg), int(kCmdZeichentabelle));
    EXPECT_EQ(TastenBefehl(IDR_MUSTER, VK_F1 + 11, kAlt), int(kCmdNaechsteZeichentabelle));
}

TEST_F(BearbeitungsBefehleTest, MarkedBlocksAreSavedAsAMacroThroughTheProgramsDialog) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    CEdit_View* view = OeffneImFenster(*m_app, frame, pfad);
    ASSERT_NE(view, nullptr);
    m_doc = view->GetEditDoc();
    const std::string makros = Pfad("Makros");
    std::filesystem::create_directories(makros);
    // LoadMakroDatei below gets only the name "Zickzack", so the macro folder has to be set before
    // the dialog saves.
    SetPfad(kPfadMakros, makros.c_str());

    frame->SendMessage(WM_COMMAND, kWerkzeugBaustein, 0);
    ASSERT_TRUE(view->IsBausteinModus(false));
    // A marquee round the whole design marks its three blocks.
    const CFloatVect von(-350, 120);
    const CFloatVect bis(560, -330);
    // SendMessage returns only when the message is handled, so press, two moves and release arrive
    // in this order. The moves carry MK_LBUTTON as a real drag does; the release no longer has it.
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ProbeLParam(view, von));
    view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ProbeLParam(view, CFloatVect(100, -100)));
    view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ProbeLParam(view, bis));
    view->SendMessage(WM_LBUTTONUP, 0, ProbeLParam(view, bis));
    QCoreApplication::processEvents();
    ASSERT_EQ(view->GetMarkierteBausteine()->GetCount(), 3);

    std::string gezeigt;
    {
        // The script has to stand before the command is sent: the modal dialog runs inside
        // SendMessage, which returns only after the script has clicked OK.
        ui::ModalScript script;
        script.Then(DialogStep("Makro Speichern", [&](ui::DialogDriver& drv) {
            gezeigt = std::string(drv.Text(IDC_MS_NAME));
            drv.SetText(IDC_MS_NAME, "Zickzack");
            drv.Click(IDOK);
        }));
        frame->SendMessage(WM_COMMAND, kCmdMakroSpeichern, 0);
        // A step left over would mean that the dialog never came up.
        EXPECT_EQ(script.Remaining(), 0u);
    }
    CSFloatVectArray stiche;
    CFloatVect p1;
    CFloatVect p2;
    const double laenge = LoadMakroDatei("Zickzack", &stiche, &p1, &p2);
    ASSERT_GT(laenge, 1.0);
    // Three blocks of 15 stitches each after the start, which is left out.
    EXPECT_GE(stiche.GetSize(), 45);
    const CSFloatVect ende = stiche.GetAt(stiche.GetSize() - 1);
    // A distance of 100 with y at 0 puts the last stitch on the x axis, at x = 100 or -100.
    EXPECT_NEAR(std::hypot(ende.x, ende.y), 100.0, 1e-3);
    EXPECT_NEAR(ende.y, 0.0, 1e-3);
    // Nothing was undoable after opening, so this also shows that marking the blocks leaves no
    // undo step.
    EXPECT_FALSE(m_doc->GetUndoManager().CanUndo()) << "saving a macro changes no design";
}

TEST_F(BearbeitungsBefehleTest, CtrlZeroPutsANullStitchIntoManualInputAsOneStep) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    CEdit_View* view = OeffneImFenster(*m_app, frame, pfad);
    ASSERT_NE(view, nullptr);
    m_doc = view->GetEditDoc();
    frame->SendMessage(WM_COMMAND, kWerkzeugBaustein, 0);
    // A block clicked in block mode becomes the element of stitch-data mode.
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ProbeLParam(view, CFloatVect(150, 30)));
    // Press and release at the same point make a click, not a marquee.
    view->SendMessage(WM_LBUTTONUP, 0, ProbeLParam(view, CFloatVect(150, 30)));
    frame->SendMessage(WM_COMMAND, kWerkzeugStich, 0);
    ASSERT_TRUE(view->IsStichModus(false));
    CEingabeKontext* kontext = view->GetEingabeKontext();
    // The click must have handed its block over, and the input must be manual, before the key can
    // be tested.
    ASSERT_NE(kontext->GetBlock(), nullptr);
    ASSERT_EQ(kontext->GetEingabeArtFeld(), kEingabeManuell);
    CUndoManager& verlauf = m_doc->GetUndoManager();
    // Taken before the key, because the steps so far may already have left a name in the history.
    const CString vorher = verlauf.GetUndoName();

    view->SetFocus();
    // The key goes in through the Qt widget, so the accelerator table has to turn it into the
    // command; sending WM_COMMAND would bypass that.
    QTest::keyClick(view->GetWidget(), Qt::Key_0, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ui::PumpMessages();
    ASSERT_TRUE(verlauf.CanUndo());
    EXPECT_EQ(std::string(verlauf.GetUndoName()), std::string(LoadCommandName(kCmdNullstich)));
    ASSERT_TRUE(verlauf.Undo(view));
    // Had the key left two steps, one undo would uncover the other step's name instead of the
    // earlier one.
    EXPECT_EQ(std::string(verlauf.GetUndoName()), std::string(vorher)) << "one step";
}

// The settings commands open the program's own dialogs from the frame.
TEST_F(BearbeitungsBefehleTest, TheSettingsCommandsOpenTheProgramsDialogs) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    CEdit_View* view = OeffneImFenster(*m_app, frame, pfad);
    ASSERT_NE(view, nullptr);
    m_doc = view->GetEditDoc();
    const std::string schriften = Pfad("Schriften");
    std::filesystem::create_directories(schriften);
    SetPfad(kPfadSchriften, schriften.c_str());
    struct Fall {
        UINT befehl;
        UINT modus;
        const char* titel;
        int knopf;
    };
    // The third title is split after \xDF because a hex escape takes in every hex digit that
    // follows, and the "e" would become part of it.
    const Fall faelle[] = {
        {kCmdStandardParameter, kWerkzeugBaustein, "Standard", IDCANCEL},
        {kCmdVersticksequenzen, kWerkzeugBaustein, "Versticksequenz Editor", IDCANCEL},
        {kCmdPaillettenEinstellung, kWerkzeugBaustein,
         "Paillettengr\xF6\xDF"
         "e und Form",
         IDCANCEL},
        {kCmdTextvorlageSpeichern, kWerkzeugText, "Textvorlage speichern", IDC_TV_SCHLIESSEN},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        // The mode is set anew for each case, since the text template command is tried in text
        // mode and the others in block mode.
        frame->SendMessage(WM_COMMAND, f.modus, 0);
        ui::ModalScript script;
        script.Then(DialogStep(f.titel, [&](ui::DialogDriver& drv) { drv.Click(f.knopf); }));
        frame->SendMessage(WM_COMMAND, f.befehl, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    // One look after the loop covers all four dialogs, as a step left by any of them would still
    // be in the history.
    EXPECT_FALSE(m_doc->GetUndoManager().CanUndo()) << "cancelled, nothing changed";
}

}  // namespace
}  // namespace progtest
