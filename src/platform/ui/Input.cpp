/*
 * Turns Qt events into window messages through one application-wide filter and answers the Win32
 * calls on keys, capture, focus and pointer from the state those events leave behind. Mouse, wheel
 * and key events pass the disabled-window check, then the thread hooks, then the
 * PreTranslateMessage chain, and last reach the window procedure. A handler answers true to stop
 * the event and false to let Qt continue with it. Handlers of the messages sent here may destroy
 * windows, so the code keeps handles across a send and looks the record up again before relying on
 * it.
 */
#include "platform/ui/Input.h"

#include "platform/gdi/CodePage.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/MenuBar.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <vector>

namespace ui {

namespace {

// Key state by virtual key: 0x80 down, 0x01 toggled.
std::array<BYTE, 256> g_keys{};
// May still name a window that is gone; readers check it with Lookup before they use it.
HWND g_capture = nullptr;
// Changed before WM_KILLFOCUS and WM_SETFOCUS go out, so a handler that calls GetFocus already
// sees the new state.
HWND g_focus = nullptr;
// The windows waiting for WM_MOUSELEAVE.
std::vector<HWND> g_leaveWanted;
// Set while SetFocus moves Qt's focus itself. The focus events this raises are skipped, as
// SetFocus sends the two messages on its own.
bool g_settingFocus = false;
// A depth and not a flag: a message handler may run a nested event loop, such as a modal dialog's,
// which translates further events.
int g_translating = 0;
// The last event let through to a Qt control. Qt hands an event the control
// ignores on to its parent widgets; those must not translate it again.
struct PassedEvent {
    // Only compared, never dereferenced, as the event may be gone by then. A later event can lie
    // at the same address, so type and time are compared as well.
    const QEvent* event = nullptr;
    // Becomes null when the receiver is destroyed, and IsPropagated then answers false.
    QPointer<QObject> receiver;
    QEvent::Type type = QEvent::None;
    quint64 time = 0;
};
PassedEvent g_passed;

// Must run before a handler answers false for a control; otherwise the parents that Qt offers the
// ignored event to would send its messages a second time.
void RememberPassed(QObject* receiver, const QInputEvent* event) {
    g_passed = PassedEvent{event, receiver, event->type(), event->timestamp()};
}

// The top-level window a window sits in.
HWND RootOf(HWND hwnd) {
    // A handle without a record, or a window without a parent, is its own root.
    HWND root = hwnd;
    for (WindowRecord* w = Lookup(hwnd); w != nullptr && w->parent != nullptr; w = Lookup(w->parent)) {
        root = w->parent;
    }
    return root;
}

// A disabled top-level window (the owner of a modal dialog) and all it
// holds take no input.
bool InDisabledWindow(HWND hwnd) {
    // Only the style of the top-level window is tested, so the answer is the same for each window
    // inside it.
    const WindowRecord* root = Lookup(RootOf(hwnd));
    return root != nullptr && (root->style & WS_DISABLED) != 0;
}

// The window a disabled owner waits for: its enabled, visible owned
// window, and that one's in turn (a message box over a dialog).
HWND WaitedForPopup(HWND owner) {
    HWND found = nullptr;
    for (HWND current = owner; current != nullptr;) {
        HWND next = nullptr;
        for (HWND other : AllWindows()) {
            const WindowRecord* o = Lookup(other);
            if (o != nullptr && o->owner == current && o->parent == nullptr && !o->destroying &&
                (o->style & WS_DISABLED) == 0 && !o->widget.isNull() && o->widget->isVisible()) {
                // There is no early exit: when several owned windows qualify, the last one listed
                // wins.
                next = other;
            }
        }
        // Ends the walk at a window that owns nothing suitable, and also when the chain leads back
        // to its start, which would otherwise loop forever.
        if (next == nullptr || next == owner) {
            break;
        }
        found = next;
        current = next;
    }
    return found;
}

// A disabled window asked for (clicked, activated): the window it waits for
// comes to the front with the activation, as the owner cannot have it.
void ActivateWaitedForPopup(HWND disabled) {
    const HWND popup = WaitedForPopup(RootOf(disabled));
    if (WindowRecord* p = Lookup(popup); p != nullptr && !p->widget.isNull()) {
        p->widget->window()->raise();
        p->widget->window()->activateWindow();
    }
}

// True when a widget is offered the very event that was last passed on to one of its descendants.
// For example, a list's viewport ignores a key and Qt offers it to the list: the handler then
// answers false at once and Qt carries on.
bool IsPropagated(QObject* receiver, const QInputEvent* event) {
    if (event != g_passed.event || event->type() != g_passed.type ||
        event->timestamp() != g_passed.time || g_passed.receiver.isNull()) {
        return false;
    }
    // Starts at the parent, so the receiver itself does not count as propagation.
    for (QObject* o = g_passed.receiver->parent(); o != nullptr; o = o->parent()) {
        if (o == receiver) {
            return true;
        }
    }
    return false;
}
// The last key pressed (0 after a button press), and whether the key being
// released now is that key.
UINT g_lastPressedKey = 0;
// Raised only while a key-up message is being delivered; KeyReleasedAlone reads it.
bool g_releasedAlone = false;
// The screen point and time of the last mouse event. Key messages carry this point too, having
// none of their own.
POINT g_lastPos{0, 0};
DWORD g_lastTime = 0;

// The last button press, for double clicks.
struct Click {
    // -1 stands for no press yet; it equals no button index that reaches IsSecondClick.
    int button = -1;
    HWND hwnd = nullptr;
    ulong time = 0;
    QPoint pos;
    // Keeps a third quick press from pairing with the second one.
    bool wasDouble = false;
    bool passedToQt = false;  // a double click a Qt control gets as Qt's
};
Click g_click;

// The destructor lowers the depth on whichever return path a handler takes.
struct TranslationScope {
    TranslationScope() { ++g_translating; }
    ~TranslationScope() { --g_translating; }
};

// The toggle bit flips only when a key goes from up to down, so auto-repeat leaves it alone. From
// 0x00, a press gives 0x81, the release 0x01, the next press 0x80 and its release 0x00.
void SetKey(UINT vk, bool down) {
    // 0 means that the Qt key has no virtual key; values above 0xFF lie outside the table.
    if (vk == 0 || vk > 0xFF) {
        return;
    }
    if (down && (g_keys[vk] & 0x80) == 0) {
        g_keys[vk] ^= 0x01;
    }
    g_keys[vk] = BYTE(down ? (g_keys[vk] | 0x80) : (g_keys[vk] & ~0x80));
}

// Taken from the modifiers every input event carries, so a Shift released while another program
// had the keyboard is corrected by the next event here.
void SetModifierKeys(Qt::KeyboardModifiers modifiers) {
    SetKey(VK_SHIFT, modifiers.testFlag(Qt::ShiftModifier));
    SetKey(VK_CONTROL, modifiers.testFlag(Qt::ControlModifier));
    SetKey(VK_MENU, modifiers.testFlag(Qt::AltModifier));
}

void SetButtonKeys(Qt::MouseButtons buttons) {
    SetKey(VK_LBUTTON, buttons.testFlag(Qt::LeftButton));
    SetKey(VK_RBUTTON, buttons.testFlag(Qt::RightButton));
    SetKey(VK_MBUTTON, buttons.testFlag(Qt::MiddleButton));
}

// Builds the MK_ bits for the wParam of client mouse messages and for the low word of the wheel
// message's wParam.
WPARAM MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    WPARAM flags = 0;
    flags |= buttons.testFlag(Qt::LeftButton) ? MK_LBUTTON : 0;
    flags |= buttons.testFlag(Qt::RightButton) ? MK_RBUTTON : 0;
    flags |= buttons.testFlag(Qt::MiddleButton) ? MK_MBUTTON : 0;
    flags |= modifiers.testFlag(Qt::ShiftModifier) ? MK_SHIFT : 0;
    flags |= modifiers.testFlag(Qt::ControlModifier) ? MK_CONTROL : 0;
    return flags;
}

// The order left, right, middle follows the message numbers, which MouseMessage relies on for its
// arithmetic. -1 marks buttons that have no message here.
int ButtonIndex(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 0;
    case Qt::RightButton:
        return 1;
    case Qt::MiddleButton:
        return 2;
    default:
        return -1;
    }
}

enum class MouseAction { Move, Down, Up, Double };

// A second press of the same button close in time and place is a double
// click; a third starts over.
bool IsSecondClick(int button, HWND hwnd, ulong time, const QPoint& pos) {
    const ulong interval = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // The metric is the full width of a rectangle centred on the first press, so half of it is
    // allowed to each side: a width of 4 accepts a second press up to 2 pixels away.
    const int dx = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
    const int dy = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    return g_click.button == button && g_click.hwnd == hwnd && !g_click.wasDouble &&
           time - g_click.time <= interval && std::abs(pos.x() - g_click.pos.x()) <= dx &&
           std::abs(pos.y() - g_click.pos.y()) <= dy;
}

// The down, up and double messages of a button are consecutive, and the buttons follow each other
// in threes. Right button up in the client area is WM_LBUTTONDOWN + 3 * 1 + 1, that is 0x201 + 4 =
// 0x205, WM_RBUTTONUP. The button index must not be negative unless the action is a move.
UINT MouseMessage(MouseAction action, int button, bool client) {
    if (action == MouseAction::Move) {
        return client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
    }
    const UINT offset = UINT(3 * button) + (action == MouseAction::Down ? 0 : action == MouseAction::Up ? 1 : 2);
    return (client ? WM_LBUTTONDOWN : WM_NCLBUTTONDOWN) + offset;
}

// Delivers one translated message; true when it reached DefWindowProc.
// consumed: a PreTranslateMessage (an accelerator) took it.
bool Translate(MSG& msg, bool* consumed = nullptr) {
    // The chain runs before the window procedure and can end the message. Answering false then
    // also keeps the event from the Qt control.
    if (WalkPreTranslate(msg)) {
        if (consumed != nullptr) {
            *consumed = true;
        }
        return false;
    }
    // The scope has to exist before Deliver runs, as it is asked afterwards whether this message
    // got as far as DefWindowProc.
    QtDefaultScope scope(msg.hwnd, msg.message);
    Deliver(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return scope.Reached();
}

// Settles the target and hit-test code first, then counts clicks, asks for activation, runs the
// hooks, sets the cursor and finally sends the message. Each of these steps may destroy the
// target, which ends the event with true.
bool HandleMouse(QObject* receiver, QMouseEvent* event) {
    WindowRecord* r = LookupWidgetOrAncestor(receiver);
    if (r == nullptr || IsPropagated(receiver, event)) {
        return false;
    }
    const HWND receiverHwnd = r->hwnd;
    const QPoint global = event->globalPosition().toPoint();
    const POINT screen{global.x(), global.y()};
    // Position, time and key state are recorded before any message goes out, so handlers that call
    // GetMessagePos or GetKeyState get the values of this event.
    g_lastPos = screen;
    g_lastTime = DWORD(event->timestamp());
    SetButtonKeys(event->buttons());
    SetModifierKeys(event->modifiers());

    // During a drag of a scroll thumb, or of a frame below, the drag takes every mouse event. No
    // hit test, hook or window message follows, and the click record stays as it was.
    if (ScrollThumbTracking()) {
        if (event->type() == QEvent::MouseMove) {
            ScrollThumbMove(screen);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            ScrollThumbRelease(screen);
        }
        return true;
    }
    if (FrameDragTracking()) {
        if (event->type() == QEvent::MouseMove) {
            FrameDragMove(screen);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            FrameDragRelease(screen);
        }
        return true;
    }

    MouseAction action = MouseAction::Move;
    const int button = ButtonIndex(event->button());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        g_lastPressedKey = 0;
        StopMenuBarWaiting();
        action = MouseAction::Down;
        break;
    case QEvent::MouseButtonRelease:
        action = MouseAction::Up;
        break;
    case QEvent::MouseButtonDblClick:
        // Qt reports the second press of a double click twice: as a press
        // (already a double click here) and as this event.
        if (g_click.wasDouble && g_click.button == button && g_click.time == event->timestamp()) {
            // The press before this event was already translated as the double click. Qt's own
            // event goes on only if the control was given that press; otherwise it stops here.
            return !g_click.passedToQt;
        }
        action = MouseAction::Double;
        break;
    default:
        break;
    }
    // Buttons without an index end here, before MouseMessage could compute a wrong number from -1.
    // Moves also have index -1 but do not use it.
    if (action != MouseAction::Move && button < 0) {
        return true;
    }

    // A living capture window gets the event whichever widget Qt addressed.
    HWND target = Lookup(g_capture) != nullptr ? g_capture : receiverHwnd;
    // A capturing window is not hit-tested: it gets client messages even when the pointer is
    // outside it.
    const bool captured = target == g_capture;
    int hitTest = HTCLIENT;
    if (!captured) {
        hitTest = int(::SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)));
        // HTTRANSPARENT passes the question up, with the same screen point, until a parent answers
        // otherwise or the top-level window is reached.
        while (hitTest == HTTRANSPARENT && Lookup(target) != nullptr && Lookup(target)->parent != nullptr) {
            target = Lookup(target)->parent;
            hitTest = int(::SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)));
        }
    }
    WindowRecord* t = Lookup(target);
    // A hit-test handler may have destroyed the window.
    if (t == nullptr) {
        return true;
    }
    // A press on a disabled window brings the window it waits for to the front; moves and releases
    // are merely dropped. A capture holder is exempt.
    if (!captured && InDisabledWindow(target)) {
        if (action == MouseAction::Down || action == MouseAction::Double) {
            ActivateWaitedForPopup(target);
        }
        return true;
    }
    if (action == MouseAction::Down) {
        const bool second = IsSecondClick(button, target, event->timestamp(), global) &&
                            (t->classStyle & CS_DBLCLKS) != 0;
        // The new record also clears passedToQt, which is set again further down only if the
        // control really gets this press.
        g_click = Click{button, target, event->timestamp(), global, second};
        if (second) {
            action = MouseAction::Double;
        }
    } else if (action == MouseAction::Double) {
        g_click = Click{button, target, event->timestamp(), global, true};
        if ((t->classStyle & CS_DBLCLKS) == 0) {
            action = MouseAction::Down;
        }
    }
    const bool client = hitTest == HTCLIENT || captured;
    const UINT message = MouseMessage(action, button, client);
    if (action == MouseAction::Down && !captured) {
        // The click activates the window it lands in (a child frame among
        // its siblings); an answer that eats it ends it here.
        HWND root = target;
        for (WindowRecord* w = t; w != nullptr && w->parent != nullptr; w = Lookup(w->parent)) {
            root = w->parent;
        }
        const LRESULT activate = ::SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root),
                                               MAKELPARAM(hitTest, int(message)));
        t = Lookup(target);
        // The answers that eat the click stop it before the hooks and the button message; a window
        // destroyed by its handler ends it as well.
        if (t == nullptr || activate == MA_ACTIVATEANDEAT || activate == MA_NOACTIVATEANDEAT) {
            return true;
        }
    }

    MOUSEHOOKSTRUCT hookRecord{screen, target, UINT(hitTest), 0};
    // A discarded message is withheld from the Qt control too, as true stops the event.
    if (RunMouseHooks(message, hookRecord) || Lookup(target) == nullptr) {
        return true;
    }
    SetCursorWindow(target);
    if (!captured) {
        ::SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                      MAKELPARAM(hitTest, int(message)));
        t = Lookup(target);
        if (t == nullptr) {
            return true;
        }
    }
    MSG msg{target, message, 0, 0, g_lastTime, screen};
    if (client) {
        // Client messages carry a point relative to the client origin, the others the screen
        // point. With the origin at (100, 50), the screen point (130, 90) is sent as (30, 40).
        const QPoint origin = ClientOrigin(*t);
        msg.wParam = MouseKeyFlags(event->buttons(), event->modifiers());
        msg.lParam = MAKELPARAM(screen.x - origin.x(), screen.y - origin.y());
    } else {
        msg.wParam = WPARAM(hitTest);
        msg.lParam = MAKELPARAM(screen.x, screen.y);
    }
    // Copied now, since the record may be gone once the message has been handled.
    const bool wrapsControl = t->wrapsControl;
    TranslationScope translating;
    const bool reached = Translate(msg);
    // Qt may act on the event only if its own receiver got the message. When capture or a
    // transparent hit test sent it to another window, the control must not react as well.
    if (reached && wrapsControl && target == receiverHwnd) {
        // A double click goes on to Qt as Qt reports it (a list's item
        // opens): the second press as a press, then Qt's double-click event.
        g_click.passedToQt = action == MouseAction::Double && event->type() == QEvent::MouseButtonPress;
        RememberPassed(receiver, event);
        return false;
    }
    return true;
}

// Capture and hit tests play no part for the wheel: the window of the widget Qt chose gets the
// message, with a screen point in lParam.
bool HandleWheel(QObject* receiver, QWheelEvent* event) {
    WindowRecord* r = LookupWidgetOrAncestor(receiver);
    if (r == nullptr || IsPropagated(receiver, event)) {
        return false;
    }
    const QPoint global = event->globalPosition().toPoint();
    const POINT screen{global.x(), global.y()};
    const QPoint angle = event->angleDelta();
    // Vertical movement wins and horizontal movement stands in when there is none: (120, 0) gives
    // 120, (120, -240) gives -240.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    const HWND target = r->hwnd;
    const bool wrapsControl = r->wrapsControl;
    if (InDisabledWindow(target)) {
        return true;
    }
    MOUSEHOOKSTRUCT hookRecord{screen, target, HTCLIENT, 0};
    if (RunMouseHooks(WM_MOUSEWHEEL, hookRecord)) {
        return true;
    }
    MSG msg{target, WM_MOUSEWHEEL,
            MAKEWPARAM(int(MouseKeyFlags(event->buttons(), event->modifiers())), delta),
            MAKELPARAM(screen.x, screen.y), DWORD(event->timestamp()), screen};
    TranslationScope translating;
    if (Translate(msg) && wrapsControl) {
        RememberPassed(receiver, event);
        return false;
    }
    return true;
}

// One key event can become a key message plus one character message for each character typed. The
// Qt control sees the event only if all the messages sent for it reached DefWindowProc.
bool HandleKey(QObject* receiver, QKeyEvent* event) {
    WindowRecord* r = LookupWidgetOrAncestor(receiver);
    if (r == nullptr || IsPropagated(receiver, event)) {
        return false;
    }
    const HWND target = r->hwnd;
    const bool wrapsControl = r->wrapsControl;
    if (InDisabledWindow(target)) {
        return true;
    }
    const UINT vk = VirtualKeyOf(*event);
    const bool press = event->type() == QEvent::KeyPress;
    // Read before SetKey overwrites it; it feeds the previous-state bit below.
    const bool wasDown = vk != 0 && (g_keys[vk] & 0x80) != 0;
    // The modifiers go first, so when the key is itself Shift, Ctrl or Alt, its own press or
    // release has the last word.
    SetModifierKeys(event->modifiers());
    SetKey(vk, press);
    // A waiting menu bar is asked before hooks and accelerators; the key state is already recorded
    // by then.
    if (press && MenuBarWaitingKey(vk, event->text())) {
        g_lastPressedKey = 0;  // the bar took it: releasing Alt now enters nothing
        return true;
    }
    const UINT released = g_lastPressedKey;
    // Releases leave the record alone. Alt down, Alt up finds Alt still recorded and counts as
    // alone; Alt down, F down, F up, Alt up finds F and does not.
    if (press && !event->isAutoRepeat()) {
        g_lastPressedKey = vk;
    }
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    // Alt is tested by its virtual key as well, because the modifiers of its own release need not
    // contain it any more.
    const bool system = alt || vk == VK_F10 || vk == VK_MENU;
    // The scan code takes bits 16 to 23 and the repeat count the low bits: scan code 0x1E pressed
    // once gives 0x1E0001 before the state bits.
    LPARAM flags = LPARAM((event->nativeScanCode() & 0xFF) << 16);
    flags |= alt ? kKeyAltDownBit : 0;
    const LPARAM repeat = std::max(1, event->count());
    UINT message;
    if (press) {
        message = system ? WM_SYSKEYDOWN : WM_KEYDOWN;
        flags |= repeat;
        flags |= (event->isAutoRepeat() || wasDown) ? kKeyPreviousStateBit : 0;
    } else {
        message = system ? WM_SYSKEYUP : WM_KEYUP;
        // A release has a repeat count of 1 and by definition follows a key that was down.
        flags |= 1 | kKeyPreviousStateBit | kKeyTransitionBit;
    }
    // A key that a hook discards types no characters either.
    if (RunKeyboardHooks(vk, flags)) {
        return true;
    }
    TranslationScope translating;
    MSG msg{target, message, WPARAM(vk), flags, DWORD(event->timestamp()), g_lastPos};
    bool consumed = false;
    // Holds for this one delivery only, so KeyReleasedAlone is true just for handlers of this
    // key-up message.
    g_releasedAlone = !press && vk != 0 && released == vk;
    // A key without a virtual key sends no key message and counts as reached, which leaves the
    // decision to its characters.
    bool reached = vk == 0 || Translate(msg, &consumed);
    g_releasedAlone = false;
    // A key an accelerator took types no character.
    if (press && !consumed) {
        // The characters the key typed, in the current code page.
        const QString text = event->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The handler of an earlier character may have destroyed the window, hence the check
            // on each round.
            if (text.at(i).unicode() == 0x7F || Lookup(target) == nullptr) {
                continue;  // Delete types nothing
            }
            // A surrogate pair is converted as a whole, as neither half is a character. The index
            // then moves past both units.
            const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const std::string bytes = gdi::ToAnsi(text.mid(i, units));
            i += units - 1;
            MSG character{target, alt ? WM_SYSCHAR : WM_CHAR, 0, flags, msg.time, g_lastPos};
            if (bytes.size() == 1) {
                character.wParam = WPARAM(BYTE(bytes[0]));
            } else if (bytes.size() == 2) {
                // The lead byte goes into the high half: the bytes 0x82 0xA0 become 0x82A0.
                character.message = WM_IME_CHAR;
                character.wParam = (WPARAM(BYTE(bytes[0])) << 8) | BYTE(bytes[1]);
            } else {
                // A character that converts to no byte, or to more than two, sends nothing and
                // leaves the result unchanged.
                continue;
            }
            // Translate stands on the left so that it runs even when reached is already false; the
            // other way round, later characters would be lost.
            reached = Translate(character) && reached;
        }
    }
    if (reached && wrapsControl && Lookup(target) != nullptr) {
        RememberPassed(receiver, event);
        return false;
    }
    return true;
}

// Follows focus changes that Qt makes by itself, such as a click or Tab. Focus moving between
// widgets inside one window sends nothing.
void HandleFocusIn(QObject* receiver) {
    WindowRecord* r = LookupWidgetOrAncestor(receiver);
    if (r == nullptr || g_settingFocus || r->hwnd == g_focus) {
        return;
    }
    const HWND previous = Lookup(g_focus) != nullptr ? g_focus : nullptr;
    const HWND now = r->hwnd;
    g_focus = now;
    if (previous != nullptr) {
        ::SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(now), 0);
    }
    ::SendMessage(now, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
}

void HandleFocusOut(QObject* receiver, QFocusEvent* event) {
    WindowRecord* r = LookupWidgetOrAncestor(receiver);
    // Other reasons are left to the focus-in of the next window, which sends the WM_KILLFOCUS
    // itself.
    if (r == nullptr || g_settingFocus || r->hwnd != g_focus ||
        event->reason() != Qt::ActiveWindowFocusReason) {
        return;
    }
    // The window lost activation: nobody of ours keeps the focus.
    g_focus = nullptr;
    ::SendMessage(r->hwnd, WM_KILLFOCUS, 0, 0);
}

// A menu bar of ours, its popups and its buttons are Qt's own to handle.
bool IsMenuWidget(const QObject* watched) {
    // The nearest match on the way up decides. The menu test comes first, so a menu bar counts as
    // one even if it has a window record of its own.
    for (const QObject* o = watched; o != nullptr; o = o->parent()) {
        if (qobject_cast<const QMenuBar*>(o) != nullptr || qobject_cast<const QMenu*>(o) != nullptr) {
            return true;
        }
        if (LookupWidget(o) != nullptr) {
            return false;
        }
    }
    return false;
}

// The pointer left the widget of a window that asked to hear of it.
void HandleLeave(QObject* receiver) {
    // Only the window's own widget counts; leaving a plain Qt widget inside it is not a leave of
    // the window.
    WindowRecord* r = LookupWidget(receiver);
    if (r == nullptr) {
        return;
    }
    const HWND hWnd = r->hwnd;
    const auto it = std::find(g_leaveWanted.begin(), g_leaveWanted.end(), hWnd);
    if (it == g_leaveWanted.end()) {
        return;
    }
    // The request goes before the message does, so a handler that calls TrackMouseEvent again
    // keeps its new request.
    g_leaveWanted.erase(it);
    ::SendMessage(hWnd, WM_MOUSELEAVE, 0, 0);
}

// The open list of a control (a combo box's drop-down: a Qt popup whose
// parent is the control) holds the keys and clicks while it is open, as a
// dropped list does: Escape closes it and Return chooses, and neither may
// become an accelerator of the frame on the way.
bool IsControlPopup(const QObject* watched) {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    const QWidget* window = widget != nullptr ? widget->window() : nullptr;
    // A popup with a window record of its own is an ordinary window and goes through the message
    // path.
    if (window == nullptr || window->windowType() != Qt::Popup || LookupWidget(window) != nullptr) {
        return false;
    }
    const WindowRecord* control = LookupWidgetOrAncestor(window);
    return control != nullptr && control->wrapsControl;
}

// Installed on the application, it sees events before their receivers do. True ends an event;
// focus, leave, activation and geometry events answer false, because Qt has to do its own part
// after the messages.
class InputRouter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType() || IsMenuWidget(watched) || IsControlPopup(watched)) {
            return false;
        }
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Keys in our windows are accelerators first and menu mnemonics
            // after (through the messages), never Qt shortcuts.
            if (LookupWidgetOrAncestor(watched) != nullptr) {
                // An accepted ShortcutOverride makes Qt deliver the key as a normal KeyPress,
                // which HandleKey then translates.
                event->accept();
                return true;
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return HandleMouse(watched, static_cast<QMouseEvent*>(event));
        case QEvent::Wheel:
            return HandleWheel(watched, static_cast<QWheelEvent*>(event));
        case QEvent::Leave:
            HandleLeave(watched);
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return HandleKey(watched, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            HandleFocusIn(watched);
            return false;
        case QEvent::FocusOut:
            HandleFocusOut(watched, static_cast<QFocusEvent*>(event));
            return false;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            if (WindowRecord* r = LookupWidget(watched)) {
                const bool active = event->type() == QEvent::WindowActivate;
                const HWND hwnd = r->hwnd;
                ::SendMessage(hwnd, WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
                // Activated while it waits for a modal window (a click on
                // it, Alt+Tab): that window comes back on top.
                if (active && InDisabledWindow(hwnd)) {
                    ActivateWaitedForPopup(hwnd);
                }
            }
            return false;
        case QEvent::Close:
            if (WindowRecord* r = LookupWidget(watched)) {
                // A disabled window (the owner of a modal dialog) cannot be
                // closed by the window manager.
                if ((r->style & WS_DISABLED) != 0 && event->spontaneous()) {
                    event->ignore();
                    return true;
                }
                // A Qt control closes itself after its WM_CLOSE (a dialog ending
                // closes its widget); a window of ours decides: DefWindowProc
                // destroys it.
                const bool control = r->wrapsControl;
                ::SendMessage(r->hwnd, WM_CLOSE, 0, 0);
                if (control) {
                    return false;
                }
                // Ignoring the event keeps Qt from closing the widget by itself, so a window that
                // refuses WM_CLOSE stays open.
                event->ignore();
                return true;
            }
            return false;
        case QEvent::Resize:
        case QEvent::Move:
            if (WindowRecord* r = LookupWidget(watched)) {
                SyncGeometryFromQt(r->hwnd);
            }
            return false;
        case QEvent::KeyboardLayoutChange:
            if (WindowRecord* r = LookupWidget(watched)) {
                ::SendMessage(r->hwnd, WM_INPUTLANGCHANGE, 0, 0);
            }
            return false;
        default:
            return false;
        }
    }
};

InputRouter* g_router = nullptr;

}  // namespace

void InstallInputRouter() {
    // Does nothing before the application object exists, so a later call can still install the
    // filter; once installed, further calls change nothing.
    if (g_router == nullptr && QCoreApplication::instance() != nullptr) {
        g_router = new InputRouter;
        QCoreApplication::instance()->installEventFilter(g_router);
    }
}

// False outside the delivery of a key-up message, whatever was pressed last.
bool KeyReleasedAlone(UINT vk) {
    return g_releasedAlone && g_lastPressedKey == vk;
}

bool TranslatingInput() {
    return g_translating > 0;
}

// Clears the state without WM_CAPTURECHANGED or WM_KILLFOCUS, and keeps a later window with the
// same handle value from inheriting it.
void ForgetInputState(HWND hWnd) {
    g_leaveWanted.erase(std::remove(g_leaveWanted.begin(), g_leaveWanted.end(), hWnd),
                        g_leaveWanted.end());
    if (g_capture == hWnd) {
        g_capture = nullptr;
    }
    if (g_focus == hWnd) {
        g_focus = nullptr;
    }
    if (g_click.hwnd == hWnd) {
        g_click = Click{};
    }
}

// Drops capture and focus without telling their windows. The last mouse position and time are
// kept.
void ResetInputState() {
    g_keys.fill(0);
    g_leaveWanted.clear();
    g_capture = nullptr;
    g_focus = nullptr;
    g_click = Click{};
    g_passed = PassedEvent{};
    g_lastPressedKey = 0;
    g_releasedAlone = false;
    StopMenuBarWaiting();
    EndScrollThumbTracking();
}

// Offers the message to the target first and then to each parent in turn; the first true ends the
// walk. Windows without a permanent object are passed over.
bool WalkPreTranslate(MSG& msg) {
    for (WindowRecord* r = Lookup(msg.hwnd); r != nullptr; r = Lookup(r->parent)) {
        const HWND hwnd = r->hwnd;
        if (r->permanent != nullptr && r->permanent->PreTranslateMessage(&msg)) {
            return true;
        }
        // PreTranslateMessage may have destroyed this window, and the loop step reads its parent.
        // If it is gone, the walk ends with the message not taken.
        r = Lookup(hwnd);
        if (r == nullptr) {
            return false;
        }
    }
    return false;
}

}  // namespace ui

using ui::g_capture;
using ui::g_focus;
using ui::Lookup;

HWND SetCapture(HWND hWnd) {
    const HWND previous = Lookup(g_capture) != nullptr ? g_capture : nullptr;
    ui::WindowRecord* r = Lookup(hWnd);
    // An unknown or null handle leaves the capture where it is.
    if (r == nullptr) {
        return previous;
    }
    // Stored before WM_CAPTURECHANGED is sent, so GetCapture in the old window's handler already
    // names the new one.
    g_capture = hWnd;
    if (previous != nullptr && previous != hWnd) {
        ::SendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    }
    // Qt's grab brings moves from outside every window of ours; the offscreen
    // platform has no such moves and cannot grab.
    const bool canGrab = QGuiApplication::platformName() != "offscreen";
    // Looked up afresh, as that handler may have destroyed the window. A hidden widget holds the
    // capture without Qt's grab.
    if (ui::WindowRecord* now = Lookup(hWnd); now != nullptr && canGrab && now->widget->isVisible()) {
        now->widget->grabMouse();
    }
    return previous;
}

BOOL ReleaseCapture() {
    const HWND previous = g_capture;
    // Cleared before anything else, so a WM_CAPTURECHANGED handler that calls ReleaseCapture again
    // finds nothing to release and does not recurse.
    g_capture = nullptr;
    if (ui::WindowRecord* r = Lookup(previous)) {
        // Qt's grab may have passed to another widget, such as a popup, and is then left alone.
        if (QWidget::mouseGrabber() == r->widget.data()) {
            r->widget->releaseMouse();
        }
        ::SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND GetCapture() {
    return Lookup(g_capture) != nullptr ? g_capture : nullptr;
}

CWnd* CWnd::SetCapture() {
    // The leading :: is needed: without it the name would find the member itself. The other
    // members of this kind below do the same.
    return FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture() {
    return FromHandle(::GetCapture());
}

HWND SetFocus(HWND hWnd) {
    const HWND previous = Lookup(g_focus) != nullptr ? g_focus : nullptr;
    ui::WindowRecord* r = Lookup(hWnd);
    // Asking for the focus a window already has sends no messages, and neither does an unknown
    // handle.
    if (r == nullptr || previous == hWnd) {
        return previous;
    }
    g_focus = hWnd;
    if (previous != nullptr) {
        ::SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
    }
    // The WM_KILLFOCUS handler may have destroyed the window that was to get the focus.
    if (ui::WindowRecord* now = Lookup(hWnd)) {
        ui::g_settingFocus = true;
        now->widget->setFocus(Qt::OtherFocusReason);
        // Lowered before WM_SETFOCUS, so if the handler moves Qt's focus further, the filter
        // follows that change again.
        ui::g_settingFocus = false;
        ::SendMessage(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return previous;
}

HWND GetFocus() {
    return Lookup(g_focus) != nullptr ? g_focus : nullptr;
}

CWnd* CWnd::SetFocus() {
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}

SHORT GetKeyState(int nVirtKey) {
    // Virtual keys run from 1 to 0xFF; anything else reads as up and not toggled.
    if (nVirtKey <= 0 || nVirtKey > 0xFF) {
        return 0;
    }
    const BYTE state = ui::g_keys[size_t(nVirtKey)];
    // The down bit moves to the top of the SHORT, which makes the result negative: a stored 0x81
    // is returned as 0x8001.
    return SHORT(((state & 0x80) != 0 ? 0x8000 : 0) | (state & 0x01));
}

SHORT GetAsyncKeyState(int vKey) {
    // The pointer buttons and modifiers as they are now; other keys as last seen.
    if (QGuiApplication::instance() != nullptr) {
        const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
        const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
        bool down;
        switch (vKey) {
        case int(VK_SHIFT):
            // Either source is enough. Events sent straight to a widget set only the recorded
            // state, while Qt's query also knows of changes that came with no event here.
            down = modifiers.testFlag(Qt::ShiftModifier) || (ui::g_keys[VK_SHIFT] & 0x80) != 0;
            return down ? SHORT(0x8000) : 0;
        case int(VK_CONTROL):
            down = modifiers.testFlag(Qt::ControlModifier) || (ui::g_keys[VK_CONTROL] & 0x80) != 0;
            return down ? SHORT(0x8000) : 0;
        case int(VK_LBUTTON):
            down = buttons.testFlag(Qt::LeftButton) || (ui::g_keys[VK_LBUTTON] & 0x80) != 0;
            return down ? SHORT(0x8000) : 0;
        default:
            break;
        }
    }
    // The mask drops the toggle bit: 0x8001 becomes 0x8000, and 0x0001 becomes 0.
    return SHORT(GetKeyState(vKey) & 0x8000);
}

BOOL GetCursorPos(LPPOINT lpPoint) {
    if (lpPoint == nullptr) {
        return FALSE;
    }
    // The pointer as it is now, whereas GetMessagePos stays at the last mouse event.
    const QPoint p = QCursor::pos();
    *lpPoint = POINT{p.x(), p.y()};
    return TRUE;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* lpEventTrack) {
    if (lpEventTrack == nullptr || ui::Lookup(lpEventTrack->hwndTrack) == nullptr) {
        return FALSE;
    }
    auto& wanted = ui::g_leaveWanted;
    const HWND hWnd = lpEventTrack->hwndTrack;
    // Removing the window first keeps it in the list once at most, however often it asks. It also
    // does the whole work of TME_CANCEL, which merely adds nothing back.
    wanted.erase(std::remove(wanted.begin(), wanted.end(), hWnd), wanted.end());
    if ((lpEventTrack->dwFlags & TME_LEAVE) != 0 && (lpEventTrack->dwFlags & TME_CANCEL) == 0) {
        wanted.push_back(hWnd);
    }
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    QCursor::setPos(x, y);
    return TRUE;
}

DWORD GetMessagePos() {
    // The casts keep the low 16 bits, so a negative coordinate on a monitor to the left survives:
    // -5 becomes 0xFFFB, which reads as -5 again in a signed 16-bit value.
    return MAKELONG(WORD(ui::g_lastPos.x), WORD(ui::g_lastPos.y));
}

DWORD GetMessageTime() {
    return ui::g_lastTime;
}
