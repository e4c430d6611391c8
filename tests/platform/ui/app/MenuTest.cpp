/*
 * Checks menus through the CMenu wrapper and through the plain handle functions. The fixture
 * registers the resources and loads the design menu into m_menu, which each test then reads,
 * changes or destroys. Items are addressed either by position, which looks at one level only, or
 * by command id, which also searches the popups below. The tests also settle who owns a popup once
 * it is removed, deleted or appended, and what a window answers for its menu after that menu is
 * gone.
 */
#include "AppTestSupport.h"

namespace apptest {
namespace {

class MenuTest : public UiTest {
protected:
    // The resource module is reset so that LoadMenu finds the program's menu. If the load fails,
    // the ASSERT marks the set-up as failed and the test body is not run.
    void SetUp() override {
        UiTest::SetUp();
        ui::ResetMenus();
        gdi::ResetResourceModule();
        AddResources();
        ASSERT_TRUE(m_menu.LoadMenu(kDesignId));
    }
    // Also runs after tests that have already destroyed or detached the menu, so DestroyMenu has
    // to cope with an empty m_menu.
    void TearDown() override {
        m_menu.DestroyMenu();
        ui::ResetMenus();
        UiTest::TearDown();
    }
    // Popups carry no command id, so their titles have to be asked for with MF_BYPOSITION; the
    // default finds commands at any depth.
    CString Text(UINT id, UINT flags = MF_BYCOMMAND) {
        CString text;
        m_menu.GetMenuString(id, text, flags);
        return text;
    }
    CMenu m_menu;
};

TEST_F(MenuTest, AResourceBuildsPopupsFromItsPaths) {
    ASSERT_EQ(m_menu.GetMenuItemCount(), 4u);
    EXPECT_EQ(Text(0, MF_BYPOSITION), "&Datei");
    EXPECT_EQ(Text(1, MF_BYPOSITION), "&Bearbeiten");
    EXPECT_EQ(m_menu.GetMenuItemID(0), 0xFFFFFFFFu);  // a popup
    CMenu* edit = m_menu.GetSubMenu(1);
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->GetMenuItemCount(), 4u);
    EXPECT_EQ(edit->GetMenuItemID(0), kUndo);
    EXPECT_EQ(edit->GetMenuItemID(1), 0u);  // the separator
    EXPECT_NE(edit->GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR, 0u);
    // By command the search goes into the popups.
    EXPECT_EQ(Text(40060), "Neu&zeichnen\tStrg+Z");
    // The answer for an unknown id has all bits set, so a test for a single flag such as
    // MF_CHECKED would wrongly succeed on it; compare with 0xFFFFFFFF first.
    EXPECT_EQ(m_menu.GetMenuState(99999, MF_BYCOMMAND), 0xFFFFFFFFu);
    EXPECT_EQ(LoadMenu(nullptr, MAKEINTRESOURCE(4711)), nullptr);
    EXPECT_EQ(m_menu.GetSubMenu(7), nullptr);
}

TEST_F(MenuTest, ItemsAreChangedInPlaceKeepingTheirId) {
    // The undo item names the step to undo.
    ASSERT_TRUE(m_menu.ModifyMenu(kUndo, MF_BYCOMMAND | MF_STRING, kUndo, "R\xFC" "ckg\xE4ngig: Kreis\tStrg+U"));
    CMenu* edit = m_menu.GetSubMenu(1);
    EXPECT_EQ(edit->GetMenuItemID(0), kUndo);
    // The literal is split after \xFC because a hex escape takes in all hex digits that follow,
    // and the c of "ckg" is one. After \xE4 comes an n, so no split is needed.
    EXPECT_EQ(Text(kUndo), "R\xFC" "ckg\xE4ngig: Kreis\tStrg+U");

    EXPECT_TRUE(edit->InsertMenu(0, MF_BYPOSITION | MF_STRING, 500, "Erstes"));
    // Inserting at position 0 pushes the undo item to position 1; from here on it is addressed by
    // its id.
    EXPECT_EQ(edit->GetMenuItemID(0), 500u);
    EXPECT_TRUE(edit->AppendMenu(MF_STRING, 501, "Letztes"));
    EXPECT_EQ(edit->GetMenuItemID(int(edit->GetMenuItemCount()) - 1), 501u);
    EXPECT_TRUE(edit->RemoveMenu(500, MF_BYCOMMAND));
    EXPECT_FALSE(edit->RemoveMenu(500, MF_BYCOMMAND));

    // EnableMenuItem and CheckMenuItem return the state before the call, so the first call answers
    // enabled and the second one grayed.
    EXPECT_EQ(m_menu.EnableMenuItem(kUndo, MF_BYCOMMAND | MF_GRAYED), UINT(MF_ENABLED));
    EXPECT_EQ(m_menu.EnableMenuItem(kUndo, MF_BYCOMMAND | MF_ENABLED), UINT(MF_GRAYED));
    EXPECT_EQ(m_menu.CheckMenuItem(kUndo, MF_BYCOMMAND | MF_CHECKED), UINT(MF_UNCHECKED));
    EXPECT_NE(m_menu.GetMenuState(kUndo, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(m_menu.EnableMenuItem(4711, MF_BYCOMMAND), 0xFFFFFFFFu);
}

TEST_F(MenuTest, RadioChecksOneOfARangeAndDeleteDestroysPopups) {
    CMenu* edit = m_menu.GetSubMenu(1);
    // The arguments are first id, last id and the id to check; the others in the range lose their
    // check.
    ASSERT_TRUE(edit->CheckMenuRadioItem(kNobody, kChecked, kNobody, MF_BYCOMMAND));
    EXPECT_EQ(edit->GetMenuState(kNobody, MF_BYCOMMAND) & (MF_CHECKED | MFT_RADIOCHECK),
              MF_CHECKED | MFT_RADIOCHECK);
    EXPECT_EQ(edit->GetMenuState(kChecked, MF_BYCOMMAND) & MF_CHECKED, 0u);
    // The whole id range is no slower, and an item outside the range is refused.
    EXPECT_TRUE(edit->CheckMenuRadioItem(0, 0xFFFFFFFEu, kChecked, MF_BYCOMMAND));
    EXPECT_EQ(edit->GetMenuState(kNobody, MF_BYCOMMAND) & MF_CHECKED, 0u);
    // kChecked lies outside the range that runs from kNobody to kNobody.
    EXPECT_FALSE(edit->CheckMenuRadioItem(kNobody, kNobody, kChecked, MF_BYCOMMAND));

    // The handle is fetched before the removal, since afterwards position 2 no longer leads to
    // this popup.
    const HMENU view = ::GetSubMenu(m_menu, 2);
    ASSERT_TRUE(m_menu.RemoveMenu(2, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(view));  // removed: the caller owns it now
    // Appending hands the popup back to the bar, which is why destroying the bar below destroys it
    // too.
    ASSERT_TRUE(m_menu.AppendMenu(MF_POPUP, UINT_PTR(view), "&Anzeigen"));
    const HMENU file = ::GetSubMenu(m_menu, 0);
    // Unlike RemoveMenu, DeleteMenu destroys the popup along with its item.
    ASSERT_TRUE(m_menu.DeleteMenu(0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(file));
    // Destroying the bar destroys what it holds.
    const HMENU bar = m_menu.Detach();
    // After Detach the wrapper no longer holds the handle, so the test has to destroy the bar
    // itself.
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(IsMenu(view));
    EXPECT_FALSE(DestroyMenu(bar));
}

TEST_F(MenuTest, AWindowShowsTheMenuItIsGiven) {
    CWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 100, 100));
    EXPECT_EQ(GetMenu(wnd.m_hWnd), nullptr);
    EXPECT_TRUE(SetMenu(wnd.m_hWnd, m_menu));
    EXPECT_EQ(GetMenu(wnd.m_hWnd), m_menu.m_hMenu);
    EXPECT_TRUE(DrawMenuBar(wnd.m_hWnd));
    // SetMenu does not count as a draw: only the DrawMenuBar call above is recorded.
    EXPECT_EQ(MenuBarDrawCount(wnd.m_hWnd), 1);
    EXPECT_FALSE(SetMenu(wnd.m_hWnd, reinterpret_cast<HMENU>(uintptr_t(1))));
    m_menu.DestroyMenu();
    EXPECT_EQ(GetMenu(wnd.m_hWnd), nullptr);  // a destroyed menu is no menu bar
}

TEST_F(MenuTest, TemporaryWrappersGoAtIdleTime) {
    CMenu* wrapper = CMenu::FromHandle(m_menu.m_hMenu);
    ASSERT_NE(wrapper, nullptr);
    // Asking twice for one handle gives the same object. Such a pointer may be temporary and must
    // not be kept past DeleteTempMap, so the check after it uses the handle.
    EXPECT_EQ(CMenu::FromHandle(m_menu.m_hMenu), wrapper);
    CMenu::DeleteTempMap();
    EXPECT_TRUE(IsMenu(m_menu.m_hMenu));  // the menu itself stays
    EXPECT_EQ(CMenu::FromHandle(nullptr), nullptr);
}

}  // namespace
}  // namespace apptest
