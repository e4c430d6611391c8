// Commands a design window offers only through its menu and keys: the
// stencil, frame and design-colour entries, the realistic display on its
// entry and on Ctrl+T, Escape leaving the zoom tool, and Page Down zooming
// in through the tool.

#include <string>

#include <QTest>

#include "BefehlsZensus.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/Menu.h"

namespace progtest {
namespace {

// The path of the menu item with the command, empty when none holds it.
std::string PlatzImMenue(HMENU menu, UINT id, const std::string& pfad = "") {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[128] = {};
        GetMenuString(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
        // The path grows on the way down, so a hit can be returned as it is. At the top level pfad
        // is empty and the text stands without a separator.
        const std::string hier = pfad.empty() ? text : pfad + " > " + text;
        if (HMENU sub = GetSubMenu(menu, i); sub != nullptr) {
            // An empty result only means that this popup does not hold the id; the loop goes on.
            // If an id stands in several places, the first in menu order wins.
            if (std::string tiefer = PlatzImMenue(sub, id, hier); !tiefer.empty()) {
                return tiefer;
            }
        } else if (GetMenuItemID(menu, i) == id) {
            return hier;
        }
    }
    return {};
}

class BefehlsPlaetzeTest : public ProbeUmgebung {
protected:
    static CTestCmdUI Zustand(UINT id) {
        CTestCmdUI zustand;
        zustand.m_nID = id;
        // The update takes the same route as a command, and the handler it finds writes the
        // enabled state and check mark into zustand. The result is not looked at: without a
        // handler, zustand comes back as it was constructed.
        GetMainFrame()->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &zustand, nullptr);
        return zustand;
    }
};

TEST_F(BefehlsPlaetzeTest, TheDesignWindowsMenuHoldsTheStencilFrameColourAndRealisticEntries) {
    ASSERT_NE(StarteMitProbe(), nullptr);
    // Fetched after the design is open, because an MDI frame shows the menu that belongs to its
    // active child window.
    HMENU leiste = ::GetMenu(GetMainFrame()->m_hWnd);
    ASSERT_NE(leiste, nullptr);
    // The last text is split after \xF6 because the "f" of "ffnen" is a hex digit too and would be
    // drawn into the escape.
    const struct {
        UINT id;
        const char* platz;
    } faelle[] = {
        {33141, "&Anzeigen > &Verimo\tStrg+T"},
        {33401, "&Einstellungen > &Musterfarben einstellen"},
        {33402, "&Datei > Stencil speichern"},
        {33403, "&Datei > Rahmen speichern"},
        {33404, "&Datei > Stencil \xF6" "ffnen"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.id);
        EXPECT_EQ(PlatzImMenue(leiste, fall.id), fall.platz);
        AFX_CMDHANDLERINFO info;
        // Given a handler info, OnCmdMsg only reports whether a handler exists and does not call
        // it, so no command runs here.
        EXPECT_TRUE(GetMainFrame()->OnCmdMsg(fall.id, CN_COMMAND, nullptr, &info));
    }
    Beende();
}

TEST_F(BefehlsPlaetzeTest, CtrlTSwitchesTheRealisticDisplayOnAndOff) {
    CEdit_View* view = StarteMitProbe();
    ASSERT_NE(view, nullptr);
    // The display has to be off at first, or the first key press would close it and the checks
    // below would be reversed.
    ASSERT_FALSE((view->GetVerimoFenster() != nullptr));
    QTest::keyClick(view->GetWidget(), Qt::Key_T, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE((view->GetVerimoFenster() != nullptr));
    // The menu's check mark must agree with the window that is really there.
    EXPECT_EQ(Zustand(33141).m_nCheck, 1);
    QTest::keyClick(view->GetWidget(), Qt::Key_T, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE((view->GetVerimoFenster() != nullptr));
    Beende();
}

TEST_F(BefehlsPlaetzeTest, CtrlTSwitchesTheRealisticDisplayOfATemplateWindow) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\nMainWindowSize=20 20 900 640\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Schablone.NCS");
    SchreibeMuster(pfad, 1);
    ASSERT_NE(m_app->OpenDocumentFile(pfad.c_str()), nullptr);
    // OpenDocumentFile gives back the document, so its window is reached through the frame's
    // active child.
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    CView* view = kind->GetActiveView();
    ASSERT_NE(view, nullptr);
    // The starting state is not assumed: the test only asks that one key press changes the mark
    // and a second brings it back.
    const int vorher = Zustand(33141).m_nCheck;
    QTest::keyClick(view->GetWidget(), Qt::Key_T, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_NE(Zustand(33141).m_nCheck, vorher);
    QTest::keyClick(view->GetWidget(), Qt::Key_T, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Zustand(33141).m_nCheck, vorher);
    Beende();
}

TEST_F(BefehlsPlaetzeTest, EscapeLeavesTheZoomBoxTool) {
    CEdit_View* view = StarteMitProbe();
    ASSERT_NE(view, nullptr);
    GetMainFrame()->SendMessage(WM_COMMAND, 32828, 0);
    // Without this, the check after Escape could pass although the tool had never been chosen.
    ASSERT_EQ(Zustand(32828).m_nCheck, 1) << "the zoom box tool is current";
    QTest::keyClick(view->GetWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Zustand(32828).m_nCheck, 0) << "Escape gave the mode back";
    Beende();
}

// The display switches the menu shows with a key: the key through the
// real window flips the entry's check mark, and again back.
TEST_F(BefehlsPlaetzeTest, TheDisplayKeysOfTheDesignMenuFlipTheirEntries) {
    CEdit_View* view = StarteMitProbe();
    ASSERT_NE(view, nullptr);
    HMENU leiste = ::GetMenu(GetMainFrame()->m_hWnd);
    const struct {
        UINT id;
        const char* platz;
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
    } faelle[] = {
        {32850, "&Anzeigen > &Koordinaten > &Aus\tF3", Qt::Key_F3, Qt::NoModifier},
        {32822, "&Anzeigen > &Stiche > &Aus\tF2", Qt::Key_F2, Qt::NoModifier},
        {32815, "&Layout > &Hilfslinien anzeigen\tStrg+J", Qt::Key_J, Qt::ControlModifier},
        {33110, "Zeichnung > &Anzeigen\tF11", Qt::Key_F11, Qt::NoModifier},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.platz);
        EXPECT_EQ(PlatzImMenue(leiste, fall.id), fall.platz);
        // Some of these displays may start switched on, so each entry is compared with its own
        // earlier state. The second key press restores it before the next case.
        const int vorher = Zustand(fall.id).m_nCheck;
        QTest::keyClick(view->GetWidget(), fall.taste, fall.mit);
        QCoreApplication::processEvents();
        EXPECT_NE(Zustand(fall.id).m_nCheck, vorher);
        QTest::keyClick(view->GetWidget(), fall.taste, fall.mit);
        QCoreApplication::processEvents();
        EXPECT_EQ(Zustand(fall.id).m_nCheck, vorher);
    }
    Beende();
}

TEST_F(BefehlsPlaetzeTest, HilfethemenAsksTheHelpSystemForItsContents) {
    ASSERT_NE(StarteMitProbe(), nullptr);
    HMENU leiste = ::GetMenu(GetMainFrame()->m_hWnd);
    ASSERT_EQ(PlatzImMenue(leiste, 57667), "&Hilfe > &Hilfethemen");
    // Calls made before this point are counted first, so that exactly one new call can be put down
    // to the command.
    const size_t vorher = m_app->GetHelpCalls().size();
    GetMainFrame()->SendMessage(WM_COMMAND, 57667, 0);
    ASSERT_EQ(m_app->GetHelpCalls().size(), vorher + 1);
    // HELP_FINDER is the WinHelp command for the help topics window, as opposed to HELP_CONTEXT
    // for a single topic.
    EXPECT_EQ(m_app->GetHelpCalls().back().command, UINT(HELP_FINDER));
    Beende();
}

// The question mark of the main tool bar: the next click on a button asks
// for that command's help instead of running it; Escape leaves the mode.
TEST_F(BefehlsPlaetzeTest, ContextHelpTakesTheNextClickOnAButtonForItsHelp) {
    CEdit_View* view = StarteMitProbe();
    ASSERT_NE(view, nullptr);
    CMainFrame* frame = GetMainFrame();
    CToolBar& leiste = frame->GetMainToolBar();
    CRect film;
    // GetItemRect counts buttons by position, so the command is turned into an index first. The
    // rectangle is relative to the bar, as the click on the bar's widget needs it.
    leiste.GetItemRect(leiste.CommandToIndex(32958), &film);
    const size_t vorher = m_app->GetHelpCalls().size();
    // Kept to show later that the click was taken for help and did not also run the button's
    // command.
    const int filmVorher = Zustand(32958).m_nCheck;

    frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP, 0);
    ASSERT_TRUE(frame->IsKontexthilfe());
    QTest::mouseClick(leiste.GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(film.CenterPoint().x, film.CenterPoint().y));
    QCoreApplication::processEvents();
    // The mode lasts for one click only; a further question needs the command again, as below.
    EXPECT_FALSE(frame->IsKontexthilfe());
    ASSERT_EQ(m_app->GetHelpCalls().size(), vorher + 1);
    // MFC numbers the help topic of a command as 0x10000 plus its id, here 65536 + 32958 = 98494.
    EXPECT_EQ(m_app->GetHelpCalls().back().data, DWORD_PTR(0x10000 + 32958));
    EXPECT_EQ(m_app->GetHelpCalls().back().command, UINT(HELP_CONTEXT));
    EXPECT_EQ(Zustand(32958).m_nCheck, filmVorher) << "the film strip did not switch";

    frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP, 0);
    // The key goes to the design view, not the tool bar, so Escape has to end the mode from there
    // too.
    QTest::keyClick(view->GetWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->IsKontexthilfe());
    // Still the one call from the click: leaving by Escape asks for no help.
    EXPECT_EQ(m_app->GetHelpCalls().size(), vorher + 1);
    Beende();
}

// With the key settings' defaults Page Down sends "Gr\xF6sser": one step of
// the square root of two.
TEST_F(BefehlsPlaetzeTest, PageDownZoomsInOneStep) {
    CEdit_View* view = StarteMitProbe();
    ASSERT_NE(view, nullptr);
    GetMainFrame()->SendMessage(WM_COMMAND, 32830, 0);
    // The command before it sets the factor to exactly 1, so the value after the key is the step
    // itself.
    ASSERT_DOUBLE_EQ(view->GetZoomFactor(), 1.0);
    QTest::keyClick(view->GetWidget(), Qt::Key_PageDown);
    QCoreApplication::processEvents();
    // The root is expected rounded to two decimals: the full 1.41421 would be off by about 0.004,
    // far outside the tolerance of 1e-9.
    EXPECT_NEAR(view->GetZoomFactor(), 1.41, 1e-9);
    Beende();
}

}  // namespace
}  // namespace progtest
