// Qt input as Win32 messages: mouse order and flags, the wheel, keys and
// characters, subclassed Qt controls, capture and the thread hooks.

#include "UiTestSupport.h"

#include "platform/gdi/CodePage.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowTable.h"

#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

namespace {

// One message as the window procedure received it, kept so that its parameters can be checked
// after the event is over.
struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A window that logs its input messages in order of arrival and then handles them as usual. Other
// messages, such as painting or activation, are left out so that tests can compare the whole list.
class InputWnd : public CWnd {
public:
    std::vector<Message> got;
    // When set, the window takes the mouse capture on a left press, as a window does that starts a
    // drag.
    bool captureOnPress = false;
    std::vector<UINT> Messages() const {
        std::vector<UINT> ids;
        for (const Message& m : got) {
            ids.push_back(m.message);
        }
        return ids;
    }
    // Searches from the newest entry back and returns nullptr if the message never came. The
    // pointer leads into got, so it is good only until another message is logged or got is
    // cleared.
    const Message* Last(UINT message) const {
        for (auto it = got.rbegin(); it != got.rend(); ++it) {
            if (it->message == message) {
                return &*it;
            }
        }
        return nullptr;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // WM_CHAR and the system keys lie within the key range; WM_IME_CHAR and WM_CAPTURECHANGED
        // lie outside both ranges and need naming.
        const bool input = (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
                           (message >= WM_KEYFIRST && message <= WM_KEYLAST) || message == WM_IME_CHAR ||
                           message == WM_CAPTURECHANGED;
        if (input) {
            got.push_back(Message{message, wParam, lParam});
        }
        // Comes after the logging, so the press stands in got before anything that taking the
        // capture may send.
        if (message == WM_LBUTTONDOWN && captureOnPress) {
            SetCapture();
        }
        // Logged or not, the message goes on to the base class, so the log does not alter the
        // default handling.
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

QWidget* WidgetOf(CWnd& wnd) {
    return wnd.GetWidget();
}

using InputTest = UiTest;

TEST_F(InputTest, DoubleClickArrivesInWin32Order) {
    InputWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 100, 100));
    QTest::mouseClick(WidgetOf(wnd), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseDClick(WidgetOf(wnd), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(WidgetOf(wnd), Qt::LeftButton, {}, QPoint(10, 10));
    // The second press must arrive as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN, not in addition
    // to it, and each press is followed by its own release.
    EXPECT_EQ(wnd.Messages(),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
}

TEST_F(InputTest, QtsOwnDoubleClickSequenceGivesOneDoubleClick) {
    InputWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 100, 100));
    QWidget* w = WidgetOf(wnd);
    const QPointF at(20, 20);
    const QPointF global = w->mapToGlobal(at);
    // What Qt delivers for a real double click: the second press and the
    // double-click event carry the same time.
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons, ulong time) {
        // The buttons argument is the state after the event, which is why the releases pass
        // NoButton.
        QMouseEvent event(type, at, global, Qt::RightButton, buttons, Qt::NoModifier);
        // The times are set by hand because the outcome hangs on them: the press and the double
        // click at 1150 must merge into one message.
        event.setTimestamp(time);
        QApplication::sendEvent(w, &event);
    };
    send(QEvent::MouseButtonPress, Qt::RightButton, 1000);
    send(QEvent::MouseButtonRelease, Qt::NoButton, 1050);
    send(QEvent::MouseButtonPress, Qt::RightButton, 1150);
    send(QEvent::MouseButtonDblClick, Qt::RightButton, 1150);
    send(QEvent::MouseButtonRelease, Qt::NoButton, 1200);
    // A third press starts over.
    send(QEvent::MouseButtonPress, Qt::RightButton, 1250);
    // Five messages from six events. The press at 1250 comes only 100 ms after the one before, yet
    // is a plain WM_RBUTTONDOWN, because a double click uses up both of its presses.
    EXPECT_EQ(wnd.Messages(), (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK,
                                                 WM_RBUTTONUP, WM_RBUTTONDOWN}));
}

TEST_F(InputTest, ShiftWithLeftPressGivesItsFlagsInClientCoordinates) {
    InputWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "w", WS_POPUP | WS_BORDER | WS_VISIBLE, 0, 0, 100, 100, nullptr, 0));
    // No Shift key event is sent. Both MK_SHIFT and the key state checked below have to come from
    // the modifiers of the mouse event itself.
    QTest::mousePress(WidgetOf(wnd), Qt::LeftButton, Qt::ShiftModifier, QPoint(11, 21));
    const Message* down = wnd.Last(WM_LBUTTONDOWN);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->wParam, WPARAM(MK_LBUTTON | MK_SHIFT));
    // One pixel of border before the client area.
    EXPECT_EQ(GET_X_LPARAM(down->lParam), 10);
    EXPECT_EQ(GET_Y_LPARAM(down->lParam), 20);
    // The high bit of GetKeyState means the key is down.
    EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0);
    QTest::mouseRelease(WidgetOf(wnd), Qt::LeftButton, {}, QPoint(11, 21));
    // The button being released no longer counts as held, and this event has no Shift, so no flag
    // remains.
    EXPECT_EQ(wnd.Last(WM_LBUTTONUP)->wParam, 0u);
}

TEST_F(InputTest, WheelNotchIs120AtTheScreenPoint) {
    InputWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 30, 40, 100, 100));
    QWidget* w = WidgetOf(wnd);
    // Qt counts wheel angles in eighths of a degree; a notch of 15 degrees is 120, the same number
    // as WHEEL_DELTA. The negative sign, rolling towards the user, must survive the packing into
    // the high word.
    QWheelEvent wheel(QPointF(5, 6), w->mapToGlobal(QPointF(5, 6)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    const Message* m = wnd.Last(WM_MOUSEWHEEL);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(m->wParam), -120);
    EXPECT_EQ(LOWORD(DWORD(m->wParam)), MK_CONTROL);
    // Unlike the other mouse messages, the wheel carries screen coordinates: the window at (30,
    // 40) plus the point (5, 6) gives (35, 46).
    EXPECT_EQ(GET_X_LPARAM(m->lParam), 35);
    EXPECT_EQ(GET_Y_LPARAM(m->lParam), 46);
}

TEST_F(InputTest, TypingUmlautGivesItsCodePageCharacter) {
    InputWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 100, 100));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QString::fromUtf8("ä"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Adiaeresis, Qt::NoModifier, QString::fromUtf8("ä"));
    QApplication::sendEvent(WidgetOf(wnd), &press);
    QApplication::sendEvent(WidgetOf(wnd), &release);
    EXPECT_EQ(wnd.Messages(), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    // The key message names the key and the character message the character. VK_OEM_7 is where a
    // German keyboard has this letter, and E4 is its single byte in the Western code page.
    EXPECT_EQ(wnd.got[0].wParam, WPARAM(VK_OEM_7));
    EXPECT_EQ(wnd.got[1].wParam, WPARAM(0xE4));
    // Releases carry the previous-state and transition bits, presses neither.
    EXPECT_EQ(HIWORD(DWORD(wnd.got[0].lParam)) & 0xC000, 0);
    // The two top bits of lParam, 30 and 31, are 0xC000 in its high word. The low word is the
    // repeat count.
    EXPECT_EQ(HIWORD(DWORD(wnd.got[2].lParam)) & 0xC000, 0xC000);
    EXPECT_EQ(LOWORD(DWORD(wnd.got[0].lParam)), 1);
}

TEST_F(InputTest, DoubleByteCodePageGivesImeChar) {
    // Has to happen before the key arrives, since the code page decides whether the character fits
    // in one byte or needs two.
    ASSERT_TRUE(gdi::SetAnsiCodePage(936));
    InputWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 100, 100));
    // Key code 0 with text, so the character can come only from the text and not from a key.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("中"));
    QApplication::sendEvent(WidgetOf(wnd), &press);
    const Message* m = wnd.Last(WM_IME_CHAR);
    ASSERT_NE(m, nullptr);
    // Both bytes travel in one message, the lead byte in the high half.
    EXPECT_EQ(m->wParam, WPARAM(0xD6D0));  // the GBK bytes D6 D0
}

TEST_F(InputTest, AutoRepeatSetsThePreviousStateBit) {
    InputWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 100, 100));
    QTest::keyPress(WidgetOf(wnd), Qt::Key_Left);
    // The last argument marks the event as an auto-repeat; no release comes between it and the
    // first press.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(WidgetOf(wnd), &repeat);
    // The arrow key types nothing, so no WM_CHAR may appear between the two.
    ASSERT_EQ(wnd.Messages(), (std::vector<UINT>{WM_KEYDOWN, WM_KEYDOWN}));
    EXPECT_EQ(wnd.got[0].wParam, WPARAM(VK_LEFT));
    EXPECT_EQ(wnd.got[1].lParam & kKeyPreviousStateBit, kKeyPreviousStateBit);
    EXPECT_NE(GetKeyState(VK_LEFT) & 0x8000, 0);
    QTest::keyRelease(WidgetOf(wnd), Qt::Key_Left);
    // Only the release clears the key state; the repeat before it left the key down.
    EXPECT_EQ(GetKeyState(VK_LEFT) & 0x8000, 0);
}

TEST_F(InputTest, AltTurnsKeysIntoSystemKeys) {
    InputWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 100, 100));
    QTest::keyClick(WidgetOf(wnd), Qt::Key_X, Qt::AltModifier);
    const Message* down = wnd.Last(WM_SYSKEYDOWN);
    ASSERT_NE(down, nullptr);
    // The virtual key of a letter is its capital, whatever the case of the text typed.
    EXPECT_EQ(down->wParam, WPARAM('X'));
    EXPECT_EQ(down->lParam & kKeyAltDownBit, kKeyAltDownBit);
    // The system message replaces the ordinary one; sending both would make a window act twice on
    // one key.
    EXPECT_EQ(wnd.Last(WM_KEYDOWN), nullptr);
}

// An edit that takes digits only, the way the numeric edit boxes filter.
class DigitsOnly : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    BOOL Create(CWnd* parent, const RECT& rect) {
        // Wraps a real Qt line edit, so its messages pass through this class's table before the
        // control's own handling.
        return CreateFromWidget(new QLineEdit, 0, WS_CHILD | WS_VISIBLE, rect, parent, 10);
    }

protected:
    void OnChar(UINT nChar, UINT, UINT) {
        // Default passes the current message on to the control. For other characters nothing is
        // called, and so the line edit never inserts them. Only WM_CHAR is filtered; key messages
        // are not touched here.
        if (nChar >= '0' && nChar <= '9') {
            Default();
        }
    }
};
BEGIN_MESSAGE_MAP(DigitsOnly, CWnd)
    ON_WM_CHAR()
END_MESSAGE_MAP()

TEST_F(InputTest, SubclassedLineEditRefusesLettersThePlainOneTakesThem) {
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent, 0, 0, 200, 100));
    DigitsOnly filtered;
    ASSERT_TRUE(filtered.Create(&parent, RECT{0, 0, 100, 20}));
    auto* plainEdit = new QLineEdit;
    // The same kind of control, but without a CWnd class over it, to show that the filter and not
    // the message path refuses the letters.
    ASSERT_NE(ui::CreateWidgetWindow(plainEdit, 0, WS_CHILD | WS_VISIBLE, RECT{0, 30, 100, 50},
                                     parent.m_hWnd, 11, nullptr),
              nullptr);
    auto* filteredEdit = static_cast<QLineEdit*>(filtered.GetWidget());
    QTest::keyClicks(filteredEdit, "a1b2");
    QTest::keyClicks(plainEdit, "a1b2");
    EXPECT_EQ(filteredEdit->text(), QString("12"));
    EXPECT_EQ(plainEdit->text(), QString("a1b2"));
    // Keys that type nothing still reach the control's own handling.
    QTest::keyClick(filteredEdit, Qt::Key_Home);
    // Home puts the cursor before the 1, so Delete turns "12" into "2". Both keys work without a
    // character message.
    QTest::keyClick(filteredEdit, Qt::Key_Delete);
    EXPECT_EQ(filteredEdit->text(), QString("2"));
}

TEST_F(InputTest, CapturedWindowGetsMovesOutsideIt) {
    InputWnd left;
    InputWnd right;
    ASSERT_TRUE(CreateTopLevel(left, 0, 0, 100, 100));
    ASSERT_TRUE(CreateTopLevel(right, 200, 0, 100, 100));
    left.captureOnPress = true;
    QTest::mousePress(WidgetOf(left), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(CWnd::GetCapture(), &left);
    // Over the other window: the captured one still gets it, in its own coordinates.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), WidgetOf(right)->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(WidgetOf(right), &move);
    const Message* m = left.Last(WM_MOUSEMOVE);
    ASSERT_NE(m, nullptr);
    // The right window starts at x 200, so its point (10, 10) is (210, 10) for the left window at
    // the origin. Captured coordinates may lie outside the client area.
    EXPECT_EQ(GET_X_LPARAM(m->lParam), 210);
    EXPECT_EQ(GET_Y_LPARAM(m->lParam), 10);
    EXPECT_EQ(right.Last(WM_MOUSEMOVE), nullptr);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // The loss of the capture is announced to the window that held it, also when the program
    // releases it itself.
    ASSERT_NE(left.Last(WM_CAPTURECHANGED), nullptr);
}

// What the hook saw and how it shall answer. A hook procedure is a plain function with no pointer
// to its owner, so test and hook share this through a global.
struct HookSeen {
    UINT message = 0;
    MOUSEHOOKSTRUCT record{};
    bool discard = false;
    HHOOK hook = nullptr;
};
HookSeen g_hookSeen;

// Notes left presses, and swallows them if discard is set; everything else goes to the next hook.
// A negative code must be passed on without being looked at.
LRESULT MouseHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && wParam == WM_LBUTTONDOWN) {
        g_hookSeen.message = UINT(wParam);
        // Copied, because the test reads the record after the hook has returned.
        g_hookSeen.record = *reinterpret_cast<MOUSEHOOKSTRUCT*>(lParam);
        if (g_hookSeen.discard) {
            // A value other than zero keeps the message from its window.
            return 1;
        }
    }
    return CallNextHookEx(g_hookSeen.hook, code, wParam, lParam);
}

TEST_F(InputTest, MouseHookSeesAPressOnAnotherWindowAndMayDiscardIt) {
    InputWnd watcher;
    InputWnd other;
    ASSERT_TRUE(CreateTopLevel(watcher, 0, 0, 50, 50));
    ASSERT_TRUE(CreateTopLevel(other, 100, 100, 80, 80));
    // Clears what an earlier run may have left in the global before the new hook starts writing to
    // it.
    g_hookSeen = HookSeen{};
    g_hookSeen.hook = SetWindowsHookEx(WH_MOUSE, &MouseHook, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_hookSeen.hook, nullptr);
    QTest::mouseClick(WidgetOf(other), Qt::LeftButton, {}, QPoint(7, 8));
    EXPECT_EQ(g_hookSeen.message, WM_LBUTTONDOWN);
    EXPECT_EQ(g_hookSeen.record.hwnd, other.m_hWnd);
    // The hook gets screen coordinates: the window at (100, 100) plus the click at (7, 8).
    EXPECT_EQ(g_hookSeen.record.pt.x, 107);
    EXPECT_EQ(g_hookSeen.record.pt.y, 108);
    EXPECT_EQ(g_hookSeen.record.wHitTestCode, UINT(HTCLIENT));
    EXPECT_NE(other.Last(WM_LBUTTONDOWN), nullptr);

    g_hookSeen.discard = true;
    // Without this, Last would find the press from the first half of the test.
    other.got.clear();
    QTest::mousePress(WidgetOf(other), Qt::LeftButton, {}, QPoint(7, 8));
    EXPECT_EQ(other.Last(WM_LBUTTONDOWN), nullptr);
    EXPECT_TRUE(UnhookWindowsHookEx(g_hookSeen.hook));
    // A hook can be removed only once; the second try reports failure.
    EXPECT_FALSE(UnhookWindowsHookEx(g_hookSeen.hook));
}

TEST_F(InputTest, FocusMovesWithItsMessages) {
    InputWnd a;
    InputWnd b;
    ASSERT_TRUE(CreateTopLevel(a, 0, 0, 50, 50));
    ASSERT_TRUE(CreateTopLevel(b, 60, 0, 50, 50));
    a.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &a);
    // SetFocus returns the window that had the focus before.
    EXPECT_EQ(b.SetFocus(), &a);
    EXPECT_EQ(CWnd::GetFocus(), &b);
    b.DestroyWindow();
    // Destroying the focused window leaves no CWnd with the focus; it does not fall back to the
    // first one.
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
}

TEST_F(InputTest, ClicksOnTheScrollBarBecomeScrollCodes) {
    class ScrollWnd : public CWnd {
    public:
        std::vector<std::pair<UINT, UINT>> codes;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_VSCROLL) {
                // The low word is the scroll code and the high word the thumb position, which is 0
                // for line and page steps.
                codes.emplace_back(LOWORD(DWORD(wParam)), HIWORD(DWORD(wParam)));
            }
            return CWnd::WindowProc(message, wParam, lParam);
        }
    } wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "s", WS_POPUP | WS_VSCROLL | WS_VISIBLE, 0, 0, 117, 200, nullptr, 0));
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 0, 0};
    wnd.SetScrollInfo(SB_VERT, &si);
    // The bar takes the right 17 of 117 pixels, so x 108 lies in it. The window stands at the
    // origin, where screen and window coordinates agree.
    EXPECT_EQ(ui::DefaultHitTest(*ui::Lookup(wnd.m_hWnd), POINT{108, 100}), HTVSCROLL);
    // The lower arrow, then the track below the thumb.
    QTest::mouseClick(wnd.GetWidget(), Qt::LeftButton, {}, QPoint(108, 195));
    // The window never moves its position, so the thumb is still at the top and y 150 is in the
    // track below it. Each click ends with SB_ENDSCROLL.
    QTest::mouseClick(wnd.GetWidget(), Qt::LeftButton, {}, QPoint(108, 150));
    EXPECT_EQ(wnd.codes, (std::vector<std::pair<UINT, UINT>>{
                             {SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}, {SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0}}));
}

TEST_F(InputTest, DraggingTheThumbTracksThenSetsThePosition) {
    class ScrollWnd : public CWnd {
    public:
        std::vector<std::pair<UINT, UINT>> codes;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_HSCROLL) {
                codes.emplace_back(LOWORD(DWORD(wParam)), HIWORD(DWORD(wParam)));
            }
            return CWnd::WindowProc(message, wParam, lParam);
        }
    } wnd;
    // A 234-pixel bar: 17-pixel arrows, a 200-pixel track, a 20-pixel thumb.
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "s", WS_POPUP | WS_HSCROLL | WS_VISIBLE, 0, 0, 234, 100, nullptr, 0));
    // The page of 10 out of 100 positions makes the thumb a tenth of the track. The last position
    // is 99 - 10 + 1 = 90, where the page reaches the end of the range.
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 0, 0};
    wnd.SetScrollInfo(SB_HORZ, &si);
    QWidget* w = wnd.GetWidget();
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(20, 90));  // on the thumb at its start
    QTest::mouseMove(w, QPoint(110, 90));                       // half the free track on
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(110, 90));
    // Stops here if the count is off, since the checks below index into the list. Tracking comes
    // first, then the final position, then the end of scrolling.
    ASSERT_EQ(wnd.codes.size(), 3u);
    EXPECT_EQ(wnd.codes[0].first, SB_THUMBTRACK);
    EXPECT_EQ(wnd.codes[0].second, 45u);  // 90 of 180 free pixels over positions 0 to 90
    EXPECT_EQ(wnd.codes[1], (std::pair<UINT, UINT>{SB_THUMBPOSITION, 45}));
    EXPECT_EQ(wnd.codes[2].first, SB_ENDSCROLL);
    EXPECT_EQ(wnd.GetScrollPos(SB_HORZ), 0);  // the window moves the position itself
}

}  // namespace
