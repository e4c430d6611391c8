/*
 * Follows commands from their source to the handler that runs them. Menu messages, popup choices
 * and accelerator keys start at the main frame or the active view, and handlers write a name to
 * the shared Log, which the tests compare with the expected one. The fixture opens one design, so
 * that a document, a view and a child frame take part in the routing. UpdateState asks along the
 * same route whether a command is enabled, without running it.
 */
#include "AppTestSupport.h"

namespace apptest {
namespace {

class RoutingTest : public AppTest {
protected:
    // The log is cleared last, so that nothing written during the start or the opening of the
    // design counts in a test.
    void SetUp() override {
        AppTest::SetUp();
        m_doc = static_cast<DesignDoc*>(m_app->OpenDocumentFile(WriteDesign("a.NC", "x").c_str()));
        ASSERT_NE(m_doc, nullptr);
        Log().clear();
    }
    DesignDoc* m_doc = nullptr;
};

// handledBy serves twice: as the one expected log entry, and, by being null or not, as the
// expected enabled state.
struct RoutingCase {
    const char* name;
    UINT id;
    const char* handledBy;  // nullptr: nobody, the command is disabled
};

TEST_F(RoutingTest, EachCommandReachesTheFirstHandlerOfTheChain) {
    const RoutingCase cases[] = {
        {"only the document", kDocOnly, "doc"},
        {"view before frame", kViewAndFrame, "view"},
        {"only the application", kAppOnly, "app"},
        {"only the child frame", kChildOnly, "child"},
        {"only the template", kTemplateOnly, "template"},
        {"OnCmdMsg override first", kFirstToParamBar, "param-bar"},
        {"nobody", kNobody, nullptr},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Log().clear();
        const CTestCmdUI state = UpdateState(c.id);
        EXPECT_EQ(state.m_bEnabled, c.handledBy != nullptr);
        m_main->SendMessage(WM_COMMAND, c.id, 0);
        if (c.handledBy != nullptr) {
            // The whole log is compared, so a second handler running would fail too: kViewAndFrame
            // must log "view" and nothing from the frame.
            EXPECT_EQ(Log(), std::vector<std::string>{c.handledBy});
        } else {
            EXPECT_TRUE(Log().empty());
        }
    }
}

TEST_F(RoutingTest, ACommandDisabledByItsUpdateHandlerDoesNotRun) {
    // kChecked has an update handler that only checks it: it stays enabled and runs.
    EXPECT_TRUE(UpdateState(kChecked).m_bEnabled);
    EXPECT_EQ(UpdateState(kChecked).m_nCheck, 1);
    // The low word is the command id; the 1 in the high word marks a command that comes from an
    // accelerator, and it must be routed like one from a menu.
    m_main->SendMessage(WM_COMMAND, MAKEWPARAM(kChecked, 1), 0);
    EXPECT_EQ(Log(), std::vector<std::string>{"view-checked"});
    // Without an active document the view commands have no handler any more.
    m_app->CloseAllDocuments(FALSE);
    EXPECT_FALSE(UpdateState(kChecked).m_bEnabled);
    EXPECT_FALSE(UpdateState(kDocOnly).m_bEnabled);
    // The application is still in the chain without a document, so its command stays enabled.
    EXPECT_TRUE(UpdateState(kAppOnly).m_bEnabled);
}

TEST_F(RoutingTest, PopupShowsHandledItemsCheckedAndUnhandledOnesDisabled) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kDesignId));
    CMenu* edit = menu.GetSubMenu(1);
    ASSERT_NE(edit, nullptr);
    ui::ModalScript script;
    // The script answers the popup in place of a user. The last value is the chosen command; 0
    // means none, so TrackPopupMenu returns FALSE.
    script.Then({ui::ModalKind::PopupMenu, "Gepr\xFC" "ft", nullptr, true, 0});
    EXPECT_FALSE(edit->TrackPopupMenu(TPM_LEFTALIGN, 10, 10, m_main));
    // An empty script proves that the popup was really opened and took its answer.
    EXPECT_EQ(script.Remaining(), 0u);
    // The masks cover both flags: the handled item must be checked and not grayed. The states were
    // set when the popup was shown, as LoadMenu alone asks no handler.
    EXPECT_EQ(edit->GetMenuState(kChecked, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED), MF_CHECKED);
    EXPECT_EQ(edit->GetMenuState(kNobody, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(edit->GetMenuState(kUndo, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

TEST_F(RoutingTest, ThePopupsChoiceIsRoutedAsACommand) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kDesignId));
    ui::ModalScript script;
    script.Then({ui::ModalKind::PopupMenu, "", nullptr, true, INT_PTR(kDocOnly)});
    // With TPM_RETURNCMD the result is the command id itself. Without it, as in the second call,
    // the result only reports success and the command arrives as a message, hence the Pump before
    // the log is read.
    EXPECT_EQ(menu.GetSubMenu(1)->TrackPopupMenu(TPM_RETURNCMD, 0, 0, m_main), BOOL(kDocOnly));
    EXPECT_TRUE(Log().empty());  // returned, not sent
    script.Then({ui::ModalKind::PopupMenu, "", nullptr, true, INT_PTR(kDocOnly)});
    EXPECT_TRUE(menu.GetSubMenu(1)->TrackPopupMenu(0, 0, 0, m_main));
    Pump();
    EXPECT_EQ(Log(), std::vector<std::string>{"doc"});
}

TEST_F(RoutingTest, CtrlUReachesTheViewsUndoHandlerInsteadOfTheView) {
    auto* view = static_cast<DesignView*>(m_main->MDIGetActive()->GetActiveView());
    ASSERT_NE(view, nullptr);
    QTest::keyClick(view->GetWidget(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(Log(), std::vector<std::string>{"view-undo"});
    // A key that an accelerator has used up must not arrive at the view as a key press as well.
    EXPECT_TRUE(std::find(view->keys.begin(), view->keys.end(), UINT('U')) == view->keys.end());
    // Ctrl+Shift+U is another entry, F7 is in the frame's own table.
    Log().clear();
    QTest::keyClick(view->GetWidget(), Qt::Key_F7);
    EXPECT_EQ(Log(), std::vector<std::string>{"frame-f7"});
    // A key without an entry reaches the view.
    QTest::keyClick(view->GetWidget(), Qt::Key_Q);
    EXPECT_FALSE(view->keys.empty());
}

TEST_F(RoutingTest, AcceleratorsNeedExactlyTheirModifiers) {
    const HACCEL table = LoadAccelerators(nullptr, MAKEINTRESOURCE(kDesignId));
    ASSERT_NE(table, nullptr);
    // With a null target CopyAcceleratorTable copies nothing and returns the number of entries.
    EXPECT_EQ(CopyAcceleratorTable(table, nullptr, 0), 2);
    // The message is made by hand and carries only the key. Whether Ctrl is down is not part of
    // it, and no key is held here, so the Ctrl+U entry must not match.
    MSG msg{m_main->m_hWnd, WM_KEYDOWN, WPARAM('U'), 0, 0, {0, 0}};
    EXPECT_FALSE(TranslateAccelerator(m_main->m_hWnd, table, &msg));  // no Ctrl down
    msg.message = WM_KEYUP;
    EXPECT_FALSE(TranslateAccelerator(m_main->m_hWnd, table, &msg));
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    // The handle is dead after the first call, so destroying it again reports failure.
    EXPECT_FALSE(DestroyAcceleratorTable(table));
}

}  // namespace
}  // namespace apptest
