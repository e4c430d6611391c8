/*
 * Mirrors menus kept as handle data into Qt menu bars and popups, and turns what the user does
 * there back into window messages. RefreshMenuBar creates, fills or hides a window's bar, then has
 * the frame recalculated, since the bar's height is part of it. Popups are filled once when built
 * and again each time they open, after the owner had its chance to update the items. Choosing a
 * command posts WM_COMMAND, while hovering and closing send prompt ids to the same window.
 * Keyboard access looks up the bar of the top-level window and may wait for one more key, a state
 * that g_menuBarWaiting holds for the whole program.
 */
#include "platform/ui/app/MenuBar.h"

#include "platform/gdi/CodePage.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/WinApp.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

#include <string>

namespace ui {

namespace {

// Nested popups are few levels deep; the bound guards against a menu that
// was made its own popup.
constexpr int kMenuBarMaxDepth = 16;
// The item text of a menu position, as Qt shows it.
QString MenuBarItemText(HMENU menu, int position) {
    // The first call only measures. A text of 5 bytes gives length 5, a buffer of 6 and a second
    // call that may copy 5 bytes and the terminator.
    const int length = ::GetMenuString(menu, UINT(position), nullptr, 0, MF_BYPOSITION);
    std::string text(size_t(std::max(length, 0)) + 1, '\0');
    ::GetMenuString(menu, UINT(position), text.data(), int(text.size()), MF_BYPOSITION);
    return gdi::FromAnsi(text.c_str());
}

// Either flag alone disables the item. A missing item's state, 0xFFFFFFFF, has both bits set and
// so counts as disabled too.
bool MenuBarItemEnabled(UINT state) {
    return (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

// The window whose bar a window's keys reach: its top-level window.
HWND MenuBarRoot(HWND hWnd) {
    // Climbs the parent chain until a record has no parent. If a handle on the way is no longer in
    // the table the result is nullptr, not the last window found.
    WindowRecord* r = Lookup(hWnd);
    while (r != nullptr && r->parent != nullptr) {
        r = Lookup(r->parent);
    }
    return r != nullptr ? r->hwnd : nullptr;
}

// Accepts any window of the tree, because it starts from the root. isHidden tells the bar's own
// state, so a bar counts even while its window is not on screen yet.
QMenuBar* ShownMenuBar(HWND hWnd) {
    WindowRecord* r = Lookup(MenuBarRoot(hWnd));
    if (r == nullptr || r->menuBar.isNull() || r->menuBar->isHidden()) {
        return nullptr;
    }
    return r->menuBar.data();
}

// The id stored as the action's data is also what marks it as a command: OpenBarAction and
// MenuHelpKey tell commands from submenus by it. The owner is the context of both connections, so
// they end with the popup or bar.
void AddCommandAction(QWidget& owner, QAction* action, HWND hWnd, UINT id, UINT state) {
    action->setData(id);
    action->setEnabled(MenuBarItemEnabled(state));
    if ((state & MF_CHECKED) != 0) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    // The item under the pointer tells its prompt in the frame's message line.
    QObject::connect(action, &QAction::hovered, &owner, [hWnd, id] {
        // The action can outlive the window it reports to, so each handler checks the handle when
        // it fires.
        if (IsWindow(hWnd)) {
            ::SendMessage(hWnd, WM_SETMESSAGESTRING, WPARAM(id), 0);
        }
    });
    QObject::connect(action, &QAction::triggered, &owner, [hWnd, id] {
        // Posted, as the system does once the menu has closed.
        if (IsWindow(hWnd)) {
            ::PostMessage(hWnd, WM_COMMAND, WPARAM(id), 0);
        }
    });
}

// Declared ahead because AddPopup and FillPopup call each other, once per menu level.
void FillPopup(QMenu& popup, HWND hWnd, HMENU menu, int index, bool notify, int depth);

// F1 on an open menu's highlighted item: the menus close and the help of
// that command opens. On a submenu or no item the key does nothing.
class MenuHelpKey : public QObject {
public:
    // The popup is the parent, so the filter is deleted with the popup it refers to.
    explicit MenuHelpKey(QMenu& popup) : QObject(&popup), m_popup(popup) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_popup || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                                              Qt::AltModifier)) != 0) {
            return false;
        }
        const QAction* item = m_popup.activeAction();
        if (item == nullptr || item->menu() != nullptr || !item->data().isValid()) {
            // Returning true swallows the key, so F1 reaches nothing else even when there is no
            // command to explain.
            return true;
        }
        // Read before the menus close: closing sends messages to the window, and the item need not
        // survive what they cause.
        const UINT id = item->data().toUInt();
        // Each open level is a top-level widget of its own, so this closes the whole chain of
        // popups and not just the one with the highlighted item.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* offen = qobject_cast<QMenu*>(top); offen != nullptr && offen->isVisible()) {
                offen->close();
            }
        }
        if (CWinApp* app = AfxGetApp(); app != nullptr && id != 0) {
            app->WinHelp(HID_BASE_COMMAND + id, HELP_CONTEXT);
        }
        return true;
    }

private:
    QMenu& m_popup;
};

// index is the popup's position in its parent menu, which the owner receives with
// WM_INITMENUPOPUP. The handle is captured, not its items, so each opening reads the menu as it is
// then.
QMenu* AddPopup(QWidget& parent, HWND hWnd, HMENU menu, int index, const QString& text, int depth) {
    auto* popup = new QMenu(text, &parent);
    popup->installEventFilter(new MenuHelpKey(*popup));
    // This first fill does not notify the owner; it gives the popup its items before it is ever
    // opened. Only aboutToShow fills with notify.
    FillPopup(*popup, hWnd, menu, index, false, depth);
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, hWnd, menu, index, depth] {
        FillPopup(*popup, hWnd, menu, index, true, depth);
    });
    // A closed menu leaves the idle prompt.
    QObject::connect(popup, &QMenu::aboutToHide, popup, [hWnd] {
        if (IsWindow(hWnd)) {
            ::SendMessage(hWnd, WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
        }
    });
    return popup;
}

// The popup's items from the menu data; with notify the owner updates them
// first (WM_INITMENUPOPUP), as it does before a popup opens.
void FillPopup(QMenu& popup, HWND hWnd, HMENU menu, int index, bool notify, int depth) {
    if (notify && IsWindow(hWnd) && IsMenu(menu)) {
        ::SendMessage(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(index, 0));
    }
    // clear() removes the submenus' actions but not the QMenu objects, which belong to the popup
    // as children. They go later, through the event loop, because this can run while one of them
    // is still handling an event.
    for (QMenu* sub : popup.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        sub->deleteLater();
    }
    popup.clear();
    // Checked after the message, since the owner may have destroyed the menu while handling it.
    // Popups of the bar start at depth 0, so a menu that contains itself is filled down to depth
    // 16 and the popup at depth 17 stays empty.
    if (!IsMenu(menu) || depth > kMenuBarMaxDepth) {
        return;
    }
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT state = ::GetMenuState(menu, UINT(i), MF_BYPOSITION);
        if ((state & MF_SEPARATOR) != 0) {
            popup.addSeparator();
        } else if ((state & MF_POPUP) != 0) {
            QMenu* sub = AddPopup(popup, hWnd, ::GetSubMenu(menu, i), i, MenuBarItemText(menu, i), depth + 1);
            popup.addMenu(sub)->setEnabled(MenuBarItemEnabled(state));
        } else {
            AddCommandAction(popup, popup.addAction(MenuBarItemText(menu, i)), hWnd,
                             ::GetMenuItemID(menu, i), state);
        }
    }
}

void RebuildMenuBar(QMenuBar& bar, HWND hWnd, HMENU menu) {
    for (QMenu* popup : bar.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        popup->deleteLater();
    }
    bar.clear();
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT state = ::GetMenuState(menu, UINT(i), MF_BYPOSITION);
        if ((state & MF_SEPARATOR) != 0) {
            // The bar shows no separators, but they still count in i, so the index passed to
            // AddPopup stays the position in the menu data.
            continue;
        }
        if ((state & MF_POPUP) != 0) {
            QMenu* popup = AddPopup(bar, hWnd, ::GetSubMenu(menu, i), i, MenuBarItemText(menu, i), 0);
            bar.addMenu(popup)->setEnabled(MenuBarItemEnabled(state));
        } else {
            AddCommandAction(bar, bar.addAction(MenuBarItemText(menu, i)), hWnd,
                             ::GetMenuItemID(menu, i), state);
        }
    }
}

// The letter after the single "&" of a text, lower case; a null character
// when there is none.
QChar MnemonicOf(const QString& text) {
    // "&&" is a literal ampersand and is skipped as a pair: "R&&D &Info" passes over both signs at
    // 1 and 2 and returns "i". The bound i + 1 ignores an "&" at the very end.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == '&') {
            if (text.at(i + 1) != '&') {
                return text.at(i + 1).toLower();
            }
            ++i;
        }
    }
    return QChar();
}

void OpenBarAction(QMenuBar& bar, QAction* action) {
    // Only actions made by AddCommandAction carry data; a popup's action has none and is opened
    // instead.
    if (action->data().isValid()) {
        action->trigger();  // a command right in the bar
    } else {
        bar.setActiveAction(action);
    }
}

bool OpenFirstBarAction(QMenuBar& bar) {
    for (QAction* action : bar.actions()) {
        if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
            OpenBarAction(bar, action);
            return true;
        }
    }
    return false;
}

// The top-level window whose bar takes the next key, nullptr when none does. MenuBarKey sets it
// for character 0; the next key other than Shift or Ctrl clears it.
HWND g_menuBarWaiting = nullptr;

}  // namespace

int MenuBarHeight(const WindowRecord& r, int width) {
    if ((r.style & WS_CHILD) != 0 || r.menuBar.isNull() || r.menuBar->isHidden()) {
        return 0;
    }
    // The height depends on the width because a narrow bar wraps its items onto more rows.
    return r.menuBar->heightForWidth(std::max(1, width));
}

void PlaceMenuBar(WindowRecord& r) {
    if (r.menuBar.isNull()) {
        return;
    }
    const int width = std::max(1, r.geometry.width() - r.frame.left() - r.frame.right());
    const int height = MenuBarHeight(r, width);
    if (height > 0) {
        // The bar sits directly above the client area: with a top frame of 42 and a bar height of
        // 20 it starts at 22.
        r.menuBar->setGeometry(r.frame.left(), std::max(0, r.frame.top() - height), width, height);
    }
}

void RefreshMenuBar(HWND hWnd) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr || r->widget.isNull() || (r->style & WS_CHILD) != 0) {
        return;
    }
    const HMENU menu = ::GetMenu(hWnd);
    if (menu == nullptr && r->menuBar.isNull()) {
        return;
    }
    if (menu != nullptr && r->menuBar.isNull()) {
        auto* bar = new QMenuBar(r->widget.data());
        // Keeps the bar inside the window on platforms that would move it to a shared system bar,
        // since the frame reserves room for it.
        bar->setNativeMenuBar(false);
        r->menuBar = bar;
    }
    // Taken before the bar changes, to tell below whether the client area did.
    const QRect clientBefore = r->ClientRect();
    const QMargins frameBefore = r->frame;
    if (menu != nullptr) {
        RebuildMenuBar(*r->menuBar, hWnd, menu);
        r->menuBar->show();
    } else {
        r->menuBar->clear();
        r->menuBar->hide();
    }
    if (r->destroying) {
        return;  // a window going lays nothing out any more
    }
    // A bar that came, went or wraps to another height changes the frame.
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // The record is looked up again because messages from the frame change may have destroyed the
    // window.
    r = Lookup(hWnd);
    if (r == nullptr) {
        return;
    }
    // The outer size stays the same, so the client area pays for the bar: a new bar of 20 turns a
    // client height of 400 into 380, and WM_SIZE reports 380.
    if (r->frame != frameBefore || r->ClientRect().size() != clientBefore.size()) {
        const QRect client = r->ClientRect();
        const WPARAM kind = r->zoomed ? SIZE_MAXIMIZED : r->iconic ? SIZE_MINIMIZED : SIZE_RESTORED;
        ::SendMessage(hWnd, WM_SIZE, kind, MAKELPARAM(client.width(), client.height()));
    }
}

void RefreshMenuBarsShowing(HMENU hMenu) {
    for (HWND hwnd : AllWindows()) {
        // Looked up per window, as refreshing an earlier one sends messages that may have closed
        // this one. Only the bar's own handle is compared; popups below it read their items anew
        // when they open.
        WindowRecord* r = Lookup(hwnd);
        if (r != nullptr && !r->menuBar.isNull() && ::GetMenu(hwnd) == hMenu) {
            RefreshMenuBar(hwnd);
        }
    }
}

// Returns true when the key was used. Character 0 stands for the menu key alone and only starts
// the waiting; otherwise the first enabled item with that mnemonic opens, regardless of case.
bool MenuBarKey(HWND hWnd, UINT character) {
    QMenuBar* bar = ShownMenuBar(hWnd);
    if (bar == nullptr) {
        return false;
    }
    if (character == 0) {
        g_menuBarWaiting = MenuBarRoot(hWnd);
        return true;
    }
    const char text[2] = {char(character & 0xFF), '\0'};
    const QString typed = gdi::FromAnsi(text);
    if (typed.isEmpty()) {
        return false;
    }
    const QChar wanted = typed.at(0).toLower();
    for (QAction* action : bar->actions()) {
        if (action->isEnabled() && action->isVisible() && MnemonicOf(action->text()) == wanted) {
            OpenBarAction(*bar, action);
            return true;
        }
    }
    return false;
}

bool MenuBarWaitingKey(UINT vk, const QString& text) {
    // Shift and Ctrl do not end the waiting, so a shifted letter can still follow.
    if (g_menuBarWaiting == nullptr || vk == VK_SHIFT || vk == VK_CONTROL) {
        return false;
    }
    const HWND root = g_menuBarWaiting;
    // Cleared before the key is looked at, so every path below ends the waiting, including keys
    // that are handed back with false.
    g_menuBarWaiting = nullptr;
    QMenuBar* bar = ShownMenuBar(root);
    if (bar == nullptr) {
        return false;
    }
    switch (vk) {
    case VK_ESCAPE:
    case VK_MENU:
    case VK_F10:
        return true;  // leaves the bar
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN:
    case VK_SPACE:
        OpenFirstBarAction(*bar);
        return true;
    default:
        break;
    }
    const std::string typed = gdi::ToAnsi(text);
    // Keys without text, or whose text is more than one byte, are not consumed and go on to the
    // window.
    if (typed.size() == 1) {
        MenuBarKey(root, BYTE(typed[0]));  // a letter no item has: the bar just ends
        return true;
    }
    return false;
}

void StopMenuBarWaiting() {
    g_menuBarWaiting = nullptr;
}

bool MenuBarWaiting() {
    // The window may have been destroyed while its bar was waiting, which leaves a stale handle
    // here.
    return g_menuBarWaiting != nullptr && IsWindow(g_menuBarWaiting);
}

// Puts the minimise, restore and close buttons of a child window into the right corner of the bar;
// a null child takes them away. Without a bar it does nothing, so the bar has to exist first.
void SetMenuBarChildButtons(HWND hWnd, HWND child) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr || r->menuBar.isNull()) {
        return;
    }
    QMenuBar& bar = *r->menuBar;
    constexpr const char* kChildProperty = "childWindow";
    QWidget* shown = bar.cornerWidget(Qt::TopRightCorner);
    // The corner widget remembers its child in a property, so a repeated call for the same child
    // builds nothing and skips the refresh. Another child, or nullptr, replaces what is there.
    if ((shown == nullptr && child == nullptr) ||
        (shown != nullptr && shown->property(kChildProperty).value<quintptr>() == quintptr(child))) {
        return;  // the buttons are there already
    }
    if (QWidget* old = shown) {
        bar.setCornerWidget(nullptr, Qt::TopRightCorner);
        old->deleteLater();
    }
    if (child != nullptr) {
        auto* buttons = new QWidget(&bar);
        buttons->setProperty(kChildProperty, QVariant::fromValue(quintptr(child)));
        auto* layout = new QHBoxLayout(buttons);
        layout->setContentsMargins(0, 0, 2, 0);
        layout->setSpacing(0);
        const std::pair<QStyle::StandardPixmap, UINT> kinds[] = {
            {QStyle::SP_TitleBarMinButton, SC_MINIMIZE},
            {QStyle::SP_TitleBarNormalButton, SC_RESTORE},
            {QStyle::SP_TitleBarCloseButton, SC_CLOSE}};
        for (const auto& [picture, command] : kinds) {
            auto* button = new QToolButton(buttons);
            button->setIcon(bar.style()->standardIcon(picture, nullptr, &bar));
            // Small enough for the bar's height: the bar does not grow when a
            // child is maximised.
            button->setIconSize(QSize(12, 12));
            button->setFixedSize(QSize(18, 16));
            button->setAutoRaise(true);
            // A click must not take the keyboard focus away from the window being worked in.
            button->setFocusPolicy(Qt::NoFocus);
            button->setProperty("systemCommand", command);
            // A copy: a lambda may not capture a structured binding in every
            // compiler the tree is built with.
            const auto befehl = command;
            // The command goes to the child, not to the window with the bar. Posting lets the
            // click finish first, as the command may lead to these very buttons being removed.
            QObject::connect(button, &QToolButton::clicked, button, [child, befehl] {
                if (IsWindow(child)) {
                    ::PostMessage(child, WM_SYSCOMMAND, WPARAM(befehl), 0);
                }
            });
            layout->addWidget(button);
        }
        bar.setCornerWidget(buttons, Qt::TopRightCorner);
        // A widget added to a parent that is already visible stays hidden until it is shown.
        buttons->show();
    }
    // The buttons may change the bar's height.
    RefreshMenuBar(hWnd);
}

// Also returns a bar that is currently hidden; nullptr means an unknown window or one that has no
// bar.
QMenuBar* MenuBarOf(HWND hWnd) {
    WindowRecord* r = Lookup(hWnd);
    return r != nullptr ? r->menuBar.data() : nullptr;
}

}  // namespace ui
