// The auto-repeat button on a clock the test drives: presses, repetition
// while held, pauses off the button, hover and focus notices, space bar.

#include "ControlTestSupport.h"

#include "controls/AutoRepeatButton.h"
#include "controls/ControlNotices.h"
#include "platform/ui/controls/Edit.h"

#include <QTest>
#include <algorithm>

namespace {

// The button's time. It stands still unless a test moves it, so how long a test really takes does
// not change the number of repeats.
DWORD g_now = 0;
DWORD TestClock() {
    return g_now;
}

constexpr WORD kUpId = 0xFFFF;
constexpr WORD kDownId = 0xFFFE;

class AutoRepeatButtonTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // Each test starts from the same time, whatever the one before left here.
        g_now = 1000;
        CAutoRepeatButton::SetClock(&TestClock);
        ASSERT_TRUE(CreateTopLevel(parent, 50, 50, 300, 200));
        ASSERT_TRUE(
            edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 100, 30), &parent, 50));
    }
    // A button drawn from two small bitmaps made here.
    std::unique_ptr<CAutoRepeatButton> Make(WORD id, WORD rate, WORD x = 120) {
        CBitmap normal;
        // No pixels are given, since the tests look at the size and not at the picture.
        normal.CreateBitmap(14, 12, 1, 32, nullptr);
        CBitmap pressed;
        pressed.CreateBitmap(14, 12, 1, 32, nullptr);
        BitmapButtonParams params;
        params.id = id;
        params.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        params.x = x;
        params.y = 10;
        params.parent = &parent;
        // Detach takes the handle away from the local CBitmap, whose destructor would otherwise
        // delete the bitmap when Make returns.
        params.normalImage = reinterpret_cast<UINT_PTR>(normal.Detach());
        params.pressedImage = reinterpret_cast<UINT_PTR>(pressed.Detach());
        params.repeatRate = rate;
        return std::make_unique<CAutoRepeatButton>(params);
    }
    // Counts the presses from all buttons since the start of the test, not since the last call.
    int Presses() const {
        return int(std::count_if(parent.notices.begin(), parent.notices.end(),
                                 [](const Notice& n) { return n.message == UM_CTRL_PRESS; }));
    }
    // Lets the button's poll timer run a few times at the current time (long
    // enough for a loaded machine: the clock stands still meanwhile, so
    // waiting longer changes nothing but the odds that a tick came).
    static void Ticks() { Pump(150); }
    // The clock moves before the timer runs, so the button sees the whole step as one jump and not
    // as many small ones.
    void Advance(DWORD ms) {
        g_now += ms;
        Ticks();
    }
    std::vector<UINT> Messages() const {
        std::vector<UINT> messages;
        for (const Notice& n : parent.notices) {
            // Hover notices can come in between and say nothing about the order of presses and
            // releases.
            if (n.message != UM_CTRL_ENTERED && n.message != UM_CTRL_LEFT) {
                messages.push_back(n.message);
            }
        }
        return messages;
    }

    // Declared before edit, so the parent is destroyed after its child.
    NoticeWnd parent;
    CEdit edit;
};

TEST_F(AutoRepeatButtonTest, TakesTheSizeOfItsImageAtItsPlace) {
    auto button = Make(kUpId, 19);
    CRect rect;
    button->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, while the button was placed in those of its parent.
    parent.ScreenToClient(&rect);
    // The right edge is 120 + 14 and the bottom 10 + 12, both from the size of the bitmap.
    EXPECT_EQ(rect, CRect(120, 10, 134, 22));
    EXPECT_EQ(button->GetStyle() & BS_TYPEMASK, DWORD(BS_OWNERDRAW));
    EXPECT_EQ(button->GetTarget(), &parent);
}

TEST_F(AutoRepeatButtonTest, AShortClickPressesOnceThenReleases) {
    auto button = Make(kUpId, 19);
    QTest::mousePress(button->GetWidget(), Qt::LeftButton);
    // The release comes before the 500 ms after which repetition starts. The full second after it
    // shows that nothing is still pending.
    Advance(400);
    QTest::mouseRelease(button->GetWidget(), Qt::LeftButton);
    Advance(1000);
    EXPECT_EQ(Messages(), (std::vector<UINT>{UM_CTRL_PRESS, UM_CTRL_RELEASED}));
    EXPECT_EQ(parent.notices.back().wParam, WPARAM(kUpId));
}

TEST_F(AutoRepeatButtonTest, HeldItRepeatsAfterHalfASecondThenAtItsRate) {
    auto button = Make(kUpId, 19);  // 1000 / 19 = 52 ms
    QTest::mousePress(button->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(Presses(), 1);
    Advance(500);
    EXPECT_EQ(Presses(), 1) << "not yet: more than 500 ms";
    Advance(1);
    EXPECT_EQ(Presses(), 2);
    // The last press came at 1501. At 1553 exactly 52 ms have passed, which is not yet more than
    // the interval; at 1554 the next press is due.
    Advance(52);
    EXPECT_EQ(Presses(), 2);
    Advance(1);
    EXPECT_EQ(Presses(), 3);
    // The pointer off the button: shown raised, the repetition pauses.
    button->SetState(FALSE);
    Advance(300);
    EXPECT_EQ(Presses(), 3);
    EXPECT_TRUE(button->IsHeld());
    // The pause lasted far longer than 52 ms, so the first tick presses at once, with the clock
    // unmoved. Only one press follows, not one for each interval missed.
    button->SetState(TRUE);
    Ticks();
    EXPECT_EQ(Presses(), 4);
    QTest::mouseRelease(button->GetWidget(), Qt::LeftButton);
    Advance(1000);
    EXPECT_EQ(Presses(), 4);
    EXPECT_EQ(parent.notices.back().message, UINT(UM_CTRL_RELEASED));
}

TEST_F(AutoRepeatButtonTest, RateZeroPressesOnceHoweverLongItIsHeld) {
    auto button = Make(kUpId, 0);
    QTest::mousePress(button->GetWidget(), Qt::LeftButton);
    Advance(3000);
    QTest::mouseRelease(button->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(Messages(), (std::vector<UINT>{UM_CTRL_PRESS, UM_CTRL_RELEASED}));
}

TEST_F(AutoRepeatButtonTest, OtherWindowsRunWhileItIsHeldAndNothingFiresBetweenTicks) {
    auto button = Make(kUpId, 19);
    struct TimerWnd : CWnd {
        int fired = 0;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_TIMER) {
                ++fired;
                return 0;
            }
            return CWnd::WindowProc(message, wParam, lParam);
        }
    } other;
    ASSERT_TRUE(other.Create(nullptr, "Uhr", WS_CHILD | WS_VISIBLE, CRect(200, 100, 240, 140),
                             &parent, 99));
    // This timer runs on real time, unlike the button's clock.
    other.SetTimer(1, 5);
    QTest::mousePress(button->GetWidget(), Qt::LeftButton);
    // Five timer messages arrive while the button is held, so holding it does not block the
    // message loop. The test clock has not moved meanwhile, so the count must still be 1: ticks
    // alone do not repeat a press.
    ASSERT_TRUE(WaitUntil([&] { return other.fired >= 5; }));
    EXPECT_EQ(Presses(), 1);
    Advance(501);
    EXPECT_EQ(Presses(), 2);
    QTest::mouseRelease(button->GetWidget(), Qt::LeftButton);
}

TEST_F(AutoRepeatButtonTest, HoverReportsLeavingAndEnteringOncePerButton) {
    auto up = Make(kUpId, 19, 120);
    auto down = Make(kDownId, 19, 140);
    // WM_SETCURSOR carries the hit test code in the low word and the mouse message in the high
    // word.
    const LPARAM hit = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    up->SendMessage(WM_SETCURSOR, WPARAM(up->m_hWnd), hit);
    up->SendMessage(WM_SETCURSOR, WPARAM(up->m_hWnd), hit);
    down->SendMessage(WM_SETCURSOR, WPARAM(down->m_hWnd), hit);
    // The second message to the same button adds nothing. Each change of button reports leaving
    // first, without an id, and this holds for the very first one too, though no button was
    // entered before.
    const std::vector<Notice> expected{{UM_CTRL_LEFT, 0, 0},
                                       {UM_CTRL_ENTERED, kUpId, 0},
                                       {UM_CTRL_LEFT, 0, 0},
                                       {UM_CTRL_ENTERED, kDownId, 0}};
    EXPECT_EQ(parent.notices, expected);
}

TEST_F(AutoRepeatButtonTest, WithFocusBackAClickLeavesTheFocusWhereItWas) {
    auto button = Make(kUpId, 19);
    button->SetFocusBackAfterClick(TRUE);
    // The edit must have the focus before the click, since that is where the button has to return
    // it.
    edit.SetFocus();
    QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(CWnd::GetFocus(), &edit);
    EXPECT_EQ(Presses(), 1);
}

// The focus goes back even when something else took it during the press.
TEST_F(AutoRepeatButtonTest, WithFocusBackTheReleaseRestoresTheFocusWhoeverHoldsIt) {
    auto button = Make(kUpId, 19);
    button->SetFocusBackAfterClick(TRUE);
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 40, 100, 60), &parent, 51));
    edit.SetFocus();
    button->SetFocus();  // the edit is the focus it came from
    QTest::mousePress(button->GetWidget(), Qt::LeftButton);
    // The edit is still the one to get the focus back, because the button goes by where its own
    // focus came from and not by who holds it at the release.
    other.SetFocus();
    QTest::mouseRelease(button->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(CWnd::GetFocus(), &edit);
}

TEST_F(AutoRepeatButtonTest, SpaceHeldOnARateZeroButtonPressesOnceUntilReleased) {
    auto button = Make(kUpId, 0);
    button->SetFocus();
    QWidget* widget = button->GetWidget();
    QTest::keyPress(widget, Qt::Key_Space);
    QTest::keyPress(widget, Qt::Key_Space);  // the keyboard's own repetition
    EXPECT_EQ(Presses(), 1);
    QTest::keyRelease(widget, Qt::Key_Space);
    QTest::keyPress(widget, Qt::Key_Space);
    QTest::keyRelease(widget, Qt::Key_Space);
    // The release ended the first hold, so the next key press counts as a new one.
    EXPECT_EQ(Presses(), 2);
    QTest::keyClick(widget, Qt::Key_Escape);
    EXPECT_EQ(parent.notices.back(), (Notice{UM_CTRL_ESCAPE, kUpId, 0}));
}

TEST_F(AutoRepeatButtonTest, RightButtonAndMnemonicReachTheTarget) {
    auto button = Make(kUpId, 0);
    button->SetWindowText("&Plus");
    QTest::mouseClick(button->GetWidget(), Qt::RightButton);
    button->SendMessage(WM_SYSKEYUP, 'Q', 0);  // not its mnemonic
    button->SendMessage(WM_SYSKEYUP, 'P', 0);
    // The right click brings its own pair of notices and no press. The mnemonic brings a press
    // without a release, as nothing is held.
    EXPECT_EQ(Messages(), (std::vector<UINT>{UM_RBUTTON_DOWN, UM_RBUTTON_UP, UM_CTRL_PRESS}));
    const auto down = std::find_if(parent.notices.begin(), parent.notices.end(),
                                   [](const Notice& n) { return n.message == UM_RBUTTON_DOWN; });
    // An assertion and not an expectation, because the next line reads through the iterator.
    ASSERT_NE(down, parent.notices.end());
    EXPECT_EQ(*down, (Notice{UM_RBUTTON_DOWN, kUpId, LPARAM(MK_RBUTTON)}));
    // The right click and the mnemonic together bring a single command. Its wParam is the bare id,
    // so the notification code in the high word is zero.
    EXPECT_EQ(parent.commands, std::vector<WPARAM>{kUpId});
}

TEST_F(AutoRepeatButtonTest, ImagesThatCannotBeLoadedAreReported) {
    BitmapButtonParams params;
    params.id = 7;
    params.style = WS_CHILD | WS_VISIBLE;
    params.parent = &parent;
    params.normalImage = 4711;  // no such bitmap resource
    // With fromResources set this is looked up as a resource number. Make leaves that flag alone
    // and passes bitmap handles instead.
    params.fromResources = TRUE;
    ui::ModalScript script;
    // The constructor itself shows the message box, so the answer has to be ready before the
    // button is made.
    script.AnswerMessageBox(IDOK);
    CAutoRepeatButton button(params);
    // Stops the test if no box was shown, since the lines below read the first entry.
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].text, CString("Fehler beim Einlesen der Bitmaps"));
    EXPECT_EQ(script.Seen()[0].type, 0x2030u);
}

}  // namespace
