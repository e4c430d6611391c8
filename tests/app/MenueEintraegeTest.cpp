// The program's commands in its menus: the about box under "&Hilfe", the
// quick-start bar under "&Datei", the AutoScroll settings under
// "&Einstellungen", in the frame's menu and in a design window's; the
// about box opens from its entry.

#include <string>

#include "ProgrammUmgebung.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/Menu.h"

namespace progtest {
namespace {

// Whether the menu (at any depth) holds the command.
bool HaeltBefehl(HMENU menu, UINT id) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (HMENU sub = GetSubMenu(menu, i); sub != nullptr ? HaeltBefehl(sub, id) : GetMenuItemID(menu, i) == id) {
            return true;
        }
    }
    return false;
}
// The title of the top-level menu whose popup holds the command; empty
// when none does.
std::string MenueMit(HMENU leiste, UINT id) {
    for (int i = 0; i < GetMenuItemCount(leiste); ++i) {
        HMENU sub = GetSubMenu(leiste, i);
        if (sub != nullptr && HaeltBefehl(sub, id)) {
            char titel[64] = {};
            GetMenuString(leiste, UINT(i), titel, sizeof titel, MF_BYPOSITION);
            return titel;
        }
    }
    return {};
}

class MenueEintraegeTest : public ProgrammUmgebung {};

TEST_F(MenueEintraegeTest, InfoQuickStartAndAutoScrollStandInTheirMenus) {
    EnterProgramResources();
    const HINSTANCE programm = gdi::ModuleHandle(gdi::kProgramModule);
    for (UINT menueId : {IDR_MAINFRAME, IDR_MUSTER}) {
        SCOPED_TRACE(menueId);
        HMENU leiste = LoadMenu(programm, MAKEINTRESOURCE(menueId));
        ASSERT_NE(leiste, nullptr);
        EXPECT_EQ(MenueMit(leiste, 32785), "&Hilfe");
        EXPECT_EQ(MenueMit(leiste, 33138), "&Datei");
        EXPECT_EQ(MenueMit(leiste, 40045), "&Einstellungen");
        DestroyMenu(leiste);
    }
}

TEST_F(MenueEintraegeTest, TheAboutBoxOpensFromItsMenuEntry) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    HMENU leiste = ::GetMenu(frame->m_hWnd);
    ASSERT_NE(leiste, nullptr);
    ASSERT_EQ(MenueMit(leiste, 32785), "&Hilfe");
    ui::ModalScript script;
    ui::ModalScript::Step info;
    info.kind = ui::ModalKind::Dialog;
    info.textContains = "Vuq Quillet";
    info.act = [](HWND dialog) { ::PostMessage(dialog, WM_COMMAND, IDOK, 0); };
    script.Then(info);
    frame->SendMessage(WM_COMMAND, 32785, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    Beende();
}

}  // namespace
}  // namespace progtest
