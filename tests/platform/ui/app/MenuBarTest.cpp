// The visible menu bar of the main frame and the child frames of the
// multi-document frame, driven by Qt key and mouse events as a person
// drives them.

#include "AppTestSupport.h"

#include "platform/ui/WindowTable.h"
#include "platform/ui/app/MenuBar.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace apptest {
namespace {

class MenuBarTest : public AppTest {
protected:
    QMenuBar* Bar() { return ui::MenuBarOf(m_main->m_hWnd); }
    QStringList Titles() {
        QStringList titles;
        for (QAction* action : Bar()->actions()) {
            titles << action->text();
        }
        return titles;
    }
    QAction* BarAction(const QString& title) {
        for (QAction* action : Bar()->actions()) {
            if (action->text() == title) {
                return action;
            }
        }
        return nullptr;
    }
    static QAction* Item(QMenu* popup, const QString& text) {
        for (QAction* action : popup->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }
    static QMenu* OpenPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    static void ClosePopups() {
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }
    CView* OpenDesign() {
        CDocument* doc = m_design->OpenDocumentFile(nullptr);
        EXPECT_NE(doc, nullptr);
        CMDIChildWnd* child = m_main->MDIGetActive();
        return child != nullptr ? child->GetActiveView() : nullptr;
    }
    void TearDown() override {
        ClosePopups();
        AppTest::TearDown();
    }
};

TEST_F(MenuBarTest, TheBarShowsTheActiveMenuAboveTheClientArea) {
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Titles(), QStringList{"&Datei"});
    const ui::WindowRecord* r = ui::Lookup(m_main->m_hWnd);
    ASSERT_NE(r, nullptr);
    CRect client;
    m_main->GetClientRect(&client);
    // The bar takes its height off the client area, which starts below it.
    EXPECT_GT(Bar()->height(), 0);
    EXPECT_EQ(client.Height(), r->geometry.height() - Bar()->height());
    EXPECT_EQ(Bar()->geometry().bottom() + 1, r->frame.top());
    CRect mdi;
    m_main->m_wndMDIClient.GetWindowRect(&mdi);
    CPoint origin(0, 0);
    m_main->ClientToScreen(&origin);
    EXPECT_EQ(mdi.top, origin.y);

    // The design's menu replaces the frame's while a design is active.
    ASSERT_NE(OpenDesign(), nullptr);
    EXPECT_EQ(Titles(), (QStringList{"&Datei", "&Bearbeiten", "&Anzeigen", "&Fenster"}));
    // A change to the bar's own items shows at once.
    HMENU shown = GetMenu(m_main->m_hWnd);
    ASSERT_TRUE(ModifyMenu(shown, 2, MF_BYPOSITION | MF_POPUP, UINT_PTR(GetSubMenu(shown, 2)), "An&sicht"));
    EXPECT_EQ(Titles().at(2), "An&sicht");
    m_app->CloseAllDocuments(TRUE);
    EXPECT_EQ(Titles(), QStringList{"&Datei"});
}

TEST_F(MenuBarTest, ItemsChosenByMnemonicKeysOrByTheMouseReachTheirHandlers) {
    CView* view = OpenDesign();
    ASSERT_NE(view, nullptr);
    QWidget* target = view->GetWidget();

    // Alt+B opens "Bearbeiten", updated by the handlers before it shows.
    QTest::keyClick(target, Qt::Key_B, Qt::AltModifier);
    QMenu* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "&Bearbeiten");
    QAction* checked = Item(popup, QString::fromUtf8("Geprüft"));
    QAction* nobody = Item(popup, "Niemand");
    ASSERT_NE(checked, nullptr);
    ASSERT_NE(nobody, nullptr);
    EXPECT_TRUE(checked->isChecked());
    EXPECT_FALSE(nobody->isEnabled()) << "no handler: disabled";
    EXPECT_EQ(Item(popup, QString::fromUtf8("&Rückgängig\tStrg+U"))->isEnabled(), true);
    // R chooses "&Rückgängig": its command reaches the view.
    QTest::keyClick(popup, Qt::Key_R);
    EXPECT_TRUE(WaitUntil([] { return !Log().empty(); }));
    EXPECT_EQ(Log(), std::vector<std::string>{"view-undo"});
    EXPECT_EQ(OpenPopup(), nullptr);

    // By the mouse: the bar's title, then the item.
    Log().clear();
    QAction* edit = BarAction("&Bearbeiten");
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->actionGeometry(edit).center());
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // A disabled item cannot be chosen.
    nobody = Item(popup, "Niemand");
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(nobody).center());
    Pump(20);
    EXPECT_TRUE(Log().empty());
    ClosePopups();
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->actionGeometry(edit).center());
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    checked = Item(popup, QString::fromUtf8("Geprüft"));
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(checked).center());
    EXPECT_TRUE(WaitUntil([] { return !Log().empty(); }));
    EXPECT_EQ(Log(), std::vector<std::string>{"view-checked"});
}

TEST_F(MenuBarTest, AltAloneOrF10ThenALetterOpensThatPopup) {
    CView* view = OpenDesign();
    ASSERT_NE(view, nullptr);
    QWidget* target = view->GetWidget();
    struct Case {
        Qt::Key enter;
        Qt::Key letter;
        const char* title;
    };
    for (const Case& c : {Case{Qt::Key_Alt, Qt::Key_A, "&Anzeigen"}, Case{Qt::Key_F10, Qt::Key_F, "&Fenster"}}) {
        QTest::keyClick(target, c.enter);
        EXPECT_TRUE(ui::MenuBarWaiting()) << c.title;
        EXPECT_EQ(OpenPopup(), nullptr);
        QTest::keyClick(target, c.letter);
        QMenu* popup = OpenPopup();
        ASSERT_NE(popup, nullptr) << c.title;
        EXPECT_EQ(popup->title(), c.title);
        ClosePopups();
    }
    // Escape leaves the waiting bar; the next letter is the view's again.
    QTest::keyClick(target, Qt::Key_F10);
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_FALSE(ui::MenuBarWaiting());
    QTest::keyClick(target, Qt::Key_A);
    EXPECT_EQ(OpenPopup(), nullptr);
    // Accelerators come first: Ctrl+U is the undo command, not a menu.
    Log().clear();
    QTest::keyClick(target, Qt::Key_U, Qt::ControlModifier);
    Pump(10);
    EXPECT_EQ(Log(), std::vector<std::string>{"view-undo"});
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(MenuBarTest, TheExitItemIsTheFrameworksAndClosesTheMainWindow) {
    constexpr UINT kBeenden = 32786;
    EXPECT_TRUE(UpdateState(kBeenden).m_bEnabled);
    const HWND main = m_main->m_hWnd;
    m_main->SendMessage(WM_COMMAND, kBeenden, 0);
    EXPECT_FALSE(IsWindow(main));
    m_main = nullptr;
}

// --- child frames ----------------------------------------------------------------------

class ChildFrameTest : public MenuBarTest {
protected:
    // The first point along the middle of the caption where the hit test answers code.
    static QPoint CaptionPoint(CWnd& wnd, int code) {
        CRect rect;
        wnd.GetWindowRect(&rect);
        const int y = rect.top + 2 + 8;
        for (int x = rect.left; x < rect.right; ++x) {
            if (wnd.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)) == code) {
                return QPoint(x - rect.left, y - rect.top);  // widget coordinates
            }
        }
        ADD_FAILURE() << "no part " << code << " on the caption";
        return QPoint();
    }
    static CRect RectInClient(CWnd& wnd) {
        CRect rect;
        wnd.GetWindowRect(&rect);
        wnd.GetParent()->ScreenToClient(&rect);
        return rect;
    }
};

TEST_F(ChildFrameTest, AChildFrameIsSizedByItsEdgeMovedByItsCaptionMaximisedAndRestored) {
    ASSERT_NE(OpenDesign(), nullptr);
    CMDIChildWnd* child = m_main->MDIGetActive();
    ASSERT_NE(child, nullptr);
    QWidget* widget = child->GetWidget();
    const CRect before = RectInClient(*child);

    // A drag on the right edge makes it 40 pixels wider.
    const QPoint edge(before.Width() - 2, before.Height() / 2);
    ASSERT_EQ(child->SendMessage(WM_NCHITTEST, 0,
                                 MAKELPARAM(widget->mapToGlobal(edge).x(), widget->mapToGlobal(edge).y())),
              HTRIGHT);
    QTest::mousePress(widget, Qt::LeftButton, {}, edge);
    QTest::mouseMove(widget, edge + QPoint(40, 0));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, edge + QPoint(40, 0));
    CRect sized = RectInClient(*child);
    EXPECT_EQ(sized.Width(), before.Width() + 40);
    EXPECT_EQ(sized.TopLeft(), before.TopLeft());

    // The caption moves it.
    const QPoint caption = CaptionPoint(*child, HTCAPTION);
    QTest::mousePress(widget, Qt::LeftButton, {}, caption);
    QTest::mouseMove(widget, caption + QPoint(15, 25));
    // The window came along under the pointer: the release is at the caption's old spot in it.
    QTest::mouseRelease(widget, Qt::LeftButton, {}, caption);
    const CRect moved = RectInClient(*child);
    EXPECT_EQ(moved, CRect(sized.left + 15, sized.top + 25, sized.right + 15, sized.bottom + 25));

    // The maximise button: the child's client area fills the client window
    // and the menu bar carries its buttons.
    QTest::mouseClick(widget, Qt::LeftButton, {}, CaptionPoint(*child, HTMAXBUTTON));
    Pump(10);
    EXPECT_TRUE(child->IsZoomed());
    CRect mdi;
    m_main->m_wndMDIClient.GetClientRect(&mdi);
    CRect inner;
    child->GetClientRect(&inner);
    EXPECT_EQ(inner.Size(), mdi.Size());
    CPoint origin(0, 0);
    child->ClientToScreen(&origin);
    m_main->m_wndMDIClient.ScreenToClient(&origin);
    EXPECT_EQ(origin, CPoint(0, 0));
    QWidget* corner = Bar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(corner, nullptr);
    const QList<QToolButton*> buttons = corner->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 3);

    // Its restore button in the menu bar brings back where it was.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    Pump(10);
    EXPECT_FALSE(child->IsZoomed());
    EXPECT_EQ(RectInClient(*child), moved);
    EXPECT_EQ(Bar()->cornerWidget(Qt::TopRightCorner), nullptr);
}

TEST_F(ChildFrameTest, TwoDesignsAreTiledSideBySideOrOneAboveTheOtherAndCascaded) {
    ASSERT_NE(OpenDesign(), nullptr);
    ASSERT_NE(OpenDesign(), nullptr);
    std::vector<CMDIChildWnd*> children = m_main->GetChildFrames();
    ASSERT_EQ(children.size(), 2u);
    // Only the active frame's caption is drawn as active.
    EXPECT_TRUE(ui::Lookup(children[0]->m_hWnd)->inactiveCaption);
    EXPECT_FALSE(ui::Lookup(children[1]->m_hWnd)->inactiveCaption);
    CRect mdi;
    m_main->m_wndMDIClient.GetClientRect(&mdi);
    struct Case {
        UINT command;
        CRect first;
        CRect second;
    };
    const int w = mdi.Width();
    const int h = mdi.Height();
    for (const Case& c : {Case{ID_WINDOW_TILE_VERT, CRect(0, 0, w / 2, h), CRect(w / 2, 0, w, h)},
                          Case{ID_WINDOW_TILE_HORZ, CRect(0, 0, w, h / 2), CRect(0, h / 2, w, h)}}) {
        m_main->SendMessage(WM_COMMAND, c.command, 0);
        EXPECT_EQ(RectInClient(*children[0]), c.first) << c.command;
        EXPECT_EQ(RectInClient(*children[1]), c.second) << c.command;
    }
    // Cascaded, the active frame is the last step and on top.
    m_main->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE, 0);
    const CRect back = RectInClient(*children[0]);
    const CRect front = RectInClient(*children[1]);
    EXPECT_EQ(back.TopLeft(), CPoint(0, 0));
    EXPECT_GT(front.left, 0);
    EXPECT_EQ(front.left, front.top);
    EXPECT_EQ(front.Size(), back.Size());
    EXPECT_LE(front.right, w);
    EXPECT_LE(front.bottom, h);

    // Minimised, a frame is a caption at the bottom; restored, it is back.
    children[0]->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(children[0]->IsIconic());
    const CRect icon = RectInClient(*children[0]);
    EXPECT_EQ(icon.bottom, h);
    EXPECT_LT(icon.Height(), 40);
    children[0]->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(children[0]->IsIconic());
    EXPECT_EQ(RectInClient(*children[0]), back);
}

}  // namespace
}  // namespace apptest
