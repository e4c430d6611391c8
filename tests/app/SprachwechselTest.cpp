// The language change while the program runs: designs are closed first
// (after one question), the chosen language's texts come in, and every
// menu is built again from the current resource module.

#include <string>

#include <QDir>
#include <QImage>
#include <QWidget>

#include "ProgrammUmgebung.h"
#include "common/language/VersionRecord.h"
#include "document/EditDoc.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/docview/DocTemplate.h"
#include "shell/shell/SprachauswahlDlg.h"

namespace progtest {
namespace {

// Sent to the main frame as WM_COMMAND to open a new design; the cancel test counts one open
// document after it.
constexpr UINT kCmdNeu = 32768;
// A command only the test's menus hold.
constexpr UINT kMarke = 39999;

// A language file of the running program's version.
std::string Sprachdatei(const std::string& texte) {
    const std::string version(CSprachenGruppe::GetFileVersion(GetProgramFilePath().c_str()));
    return "QUILLET LANGUAGE 1\n; FileVersion=" + version + "\n; ProductVersion=" + version + "\n" + texte;
}

// A dialog step that acts on the open "Sprachauswahl".
ui::ModalScript::Step ImDialog(std::function<void(HWND)> act) {
    // The step only hands over the open dialog. The action itself must end it with IDOK or
    // IDCANCEL, as each caller here does, because the command that opened it returns only then.
    ui::ModalScript::Step step;
    step.kind = ui::ModalKind::Dialog;
    step.act = std::move(act);
    return step;
}

// The id must belong to a control of the dialog, since the result of GetDlgItem is used without a
// check.
HWND Liste(HWND dialog, int id) {
    return CWnd::FromHandle(dialog)->GetDlgItem(id)->m_hWnd;
}

class SprachwechselTest : public ProgrammUmgebung {
protected:
    // A profile of `anzahl` languages, each with a module of the program's
    // version and a help file; the program is started.
    CMainFrame* StarteMitSprachen(int anzahl, const std::string& sprache = "DEUTSCH") {
        // The help language stays DEUTSCH whatever `sprache` is, so the two lists of the dialog
        // can have different selections; the scrolling test relies on this.
        std::string gruppe = "[SPRACHEN GRUPPE]\nSPRACHE=" + sprache + "\nHELP=DEUTSCH\n";
        std::string produkt = "[SPRACHEN GRUPPE Quillet]\n";
        for (int n = 1; n <= anzahl; ++n) {
            // From the third language on, the name equals its key: n = 4 gives
            // "SPRACHE4=SPRACHE4". Passing "SPRACHE4" as `sprache` therefore selects language
            // number 4.
            const std::string name = n == 1 ? "DEUTSCH" : n == 2 ? "ENGLISH" : "SPRACHE" + std::to_string(n);
            gruppe += "SPRACHE" + std::to_string(n) + "=" + name + "\n";
            produkt += "SPRACHE" + std::to_string(n) + "_LIB=s" + std::to_string(n) + ".lng\n";
            produkt += "SPRACHE" + std::to_string(n) + "_HLP=s" + std::to_string(n) + ".hlp\n";
        }
        SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n" + gruppe + produkt);
        CMainFrame* frame = Starte();
        // The modules need the version of the program that runs.
        for (int n = 1; n <= anzahl; ++n) {
            // Every module gets the same text 2283, that of language 1 too. Going back to DEUTSCH
            // and reading the German text thus shows that the built-in texts are used and not
            // s1.lng.
            SchreibeDatei(Pfad("s" + std::to_string(n) + ".lng"), Sprachdatei("2283=Close all designs!\n"));
            SchreibeDatei(Pfad("s" + std::to_string(n) + ".hlp"), "help");
        }
        return frame;
    }
};

TEST_F(SprachwechselTest, CancelInEitherQuestionKeepsTheDesignsAndShowsNoDialog) {
    CMainFrame* frame = StarteMitSprachen(2);
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, kCmdNeu, 0);
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 1);
    ui::ModalScript script;
    // Answers are queued before the command is sent, because SendMessage returns only after the
    // question has been dealt with. The string is the beginning of the message, with \xC4 as the
    // single Windows-1252 byte of the capital A umlaut.
    script.AnswerMessageBox(IDCANCEL, "Zur \xC4nderung der Sprache");
    frame->SendMessage(WM_COMMAND, ID_SPRACHE, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    // One box seen and no more: the language dialog did not follow the cancelled question.
    EXPECT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);

    // Cancel when a changed design asks to be saved ends the command too.
    frame->MDIGetActive()->GetActiveDocument()->SetModifiedFlag(TRUE);
    script.AnswerMessageBox(IDOK, "Zur \xC4nderung der Sprache");
    script.AnswerMessageBox(IDCANCEL);
    frame->SendMessage(WM_COMMAND, ID_SPRACHE, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    // Seen() keeps counting over the whole script: one box from the first command and two from
    // this one. A language dialog would have made it four.
    EXPECT_EQ(script.Seen().size(), 3u);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 1);
    // Clears the flag so that closing the program later raises no save question, for which the
    // script has no answer left.
    frame->MDIGetActive()->GetActiveDocument()->SetModifiedFlag(FALSE);
}

TEST_F(SprachwechselTest, TheChosenLanguageClosesTheDesignsTakesItsTextsAndNewMenus) {
    CMainFrame* frame = StarteMitSprachen(2);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(m_app->GetLanguage(), 1);
    frame->SendMessage(WM_COMMAND, kCmdNeu, 0);
    // While a design is open the frame shows the menu shared by the design windows, so this is the
    // handle that must be destroyed by the change.
    const HMENU vorher = ::GetMenu(frame->m_hWnd);
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, "Zur \xC4nderung der Sprache");
    // List positions count from 0 and languages from 1: position 1 is language 2, ENGLISH. The new
    // design is unmodified, so no save question comes between the message box and this dialog.
    script.Then(ImDialog([](HWND dialog) {
        ::SendMessage(Liste(dialog, IDC_SPRACHE_PROGRAMM), LB_SETCURSEL, 1, 0);
        ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
    }));
    frame->SendMessage(WM_COMMAND, ID_SPRACHE, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    EXPECT_EQ(m_app->GetLanguage(), 2);
    // A second group object built from the same profile shows that the choice was written there
    // and is not only held by the running program.
    EXPECT_STREQ(CSprachenGruppe(SprachenUmgebung{m_profil, m_folder.string(), Pfad("quillet")})
                     .GetLanguageName(),
                 "ENGLISH");
    EXPECT_STREQ(LoadResourceString(IDS_SPRACHE_SCHLIESSEN), "Close all designs!");
    // The frame's menu was built again.
    EXPECT_FALSE(::IsMenu(vorher));
    // With no design left the frame falls back to its default menu, which must be the rebuilt one.
    EXPECT_EQ(::GetMenu(frame->m_hWnd), frame->m_hMenuDefault);
    // Without a buffer GetMenuString returns the length of the item's text, so a result other than
    // 0 means the item exists.
    EXPECT_NE(::GetMenuString(frame->m_hMenuDefault, ID_SPRACHE, nullptr, 0, MF_BYCOMMAND), 0);

    // Back to the built-in language: the program's own texts again.
    script.Then(ImDialog([](HWND dialog) {
        ::SendMessage(Liste(dialog, IDC_SPRACHE_PROGRAMM), LB_SETCURSEL, 0, 0);
        ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
    }));
    // No design is open any more, so the dialog comes without a question before it and the script
    // needs just the one step.
    frame->SendMessage(WM_COMMAND, ID_SPRACHE, 0);
    EXPECT_EQ(m_app->GetLanguage(), 1);
    EXPECT_STREQ(LoadResourceString(IDS_SPRACHE_SCHLIESSEN), "Zur \xC4nderung der Sprache m\xFCssen alle Muster geschlossen werden!");
}

TEST_F(SprachwechselTest, ALongListScrollsItsSelectionToTheTop) {
    CMainFrame* frame = StarteMitSprachen(12, "SPRACHE4");
    ASSERT_NE(frame, nullptr);
    // The start value -1 is no valid position, so a step that never ran fails the checks below.
    int oben = -1;
    int gewaehlt = -1;
    int hilfeOben = -1;
    ui::ModalScript script;
    script.Then(ImDialog([&](HWND dialog) {
        auto* liste = static_cast<CListBox*>(CWnd::FromHandle(Liste(dialog, IDC_SPRACHE_PROGRAMM)));
        // The positions are read inside the step, because the list boxes exist only while the
        // dialog is open.
        gewaehlt = int(::SendMessage(liste->m_hWnd, LB_GETCURSEL, 0, 0));
        oben = int(::SendMessage(liste->m_hWnd, LB_GETTOPINDEX, 0, 0));
        hilfeOben = int(::SendMessage(Liste(dialog, IDC_SPRACHE_HILFE), LB_GETTOPINDEX, 0, 0));
        // A picture of the dialog for a person to look at.
        const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
        QDir().mkpath(ordner);
        const QImage bild = CWnd::FromHandle(dialog)->GetWidget()->window()->grab().toImage();
        EXPECT_TRUE(bild.save(ordner + "/dialog_112_sprachauswahl.png"));
        ::SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    }));
    frame->SendMessage(WM_COMMAND, ID_SPRACHE, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    // Language 4 sits at position 3, and the list is scrolled until that row is the top one. The
    // help list has its first entry selected and stays at 0.
    EXPECT_EQ(gewaehlt, 3);
    EXPECT_EQ(oben, 3);
    EXPECT_EQ(hilfeOben, 0);
    EXPECT_EQ(m_app->GetLanguage(), 4);
}

TEST_F(SprachwechselTest, ReloadMenusGivesEveryDesignWindowTheTemplatesNewSharedMenu) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    ASSERT_TRUE(SchreibeLeeresMuster(pfad));
    ASSERT_NE(m_app->OpenDocumentFile(pfad.c_str()), nullptr);
    // Opens a second window on the same design, so that the check covers more than the active
    // window.
    frame->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
    const std::vector<CMDIChildWnd*> kinder = frame->GetChildFrames();
    ASSERT_EQ(kinder.size(), 2u);

    // Another resource module whose design and frame menus carry a mark.
    const HINSTANCE modul = gdi::ModuleHandle("SprachwechselTest", gdi::ModuleHandle(gdi::kProgramModule));
    const MenuResourceItem menue[] = {{"&File > &New", kCmdNeu}, {"&File > Mark", kMarke}};
    // The mark occurs in these two menus only; finding it later proves that a menu was built from
    // this module.
    ui::AddMenuResource(modul, IDR_MUSTER, menue, std::size(menue));
    ui::AddMenuResource(modul, IDR_MAINFRAME, menue, std::size(menue));
    // The handle must be set before ReloadMenus, which builds from the current module. It is reset
    // right afterwards because the setting is global to the process; the menus already built keep
    // their contents.
    AfxSetResourceHandle(modul);
    m_app->ReloadMenus();
    gdi::ResetResourceModule();

    POSITION pos = m_app->GetFirstDocTemplatePosition();
    auto* vorlage = dynamic_cast<CMultiDocTemplate*>(m_app->GetNextDocTemplate(pos));
    ASSERT_NE(vorlage, nullptr);
    EXPECT_NE(::GetMenuString(vorlage->m_hMenuShared, kMarke, nullptr, 0, MF_BYCOMMAND), 0);
    for (CMDIChildWnd* kind : kinder) {
        // Each window holds its own copy of the handle, so a window passed over by the reload
        // would still have the old menu.
        EXPECT_EQ(kind->m_hMenuShared, vorlage->m_hMenuShared);
    }
    EXPECT_EQ(::GetMenu(frame->m_hWnd), vorlage->m_hMenuShared);
    EXPECT_NE(::GetMenuString(frame->m_hMenuDefault, kMarke, nullptr, 0, MF_BYCOMMAND), 0);
}

}  // namespace
}  // namespace progtest
