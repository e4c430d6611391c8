// The please-wait window: one window for nested operations, the growing
// dots, the suppression while views paint, and no window without a
// visible main window.

#include "ControlTestSupport.h"

#include "controls/BitteWartenFenster.h"

namespace {

// Every test starts with a freshly installed display. The tests then look at the window from
// outside, through the installed display, and not through the CBitteWartenDlg that asked for it.
// The main window is a member, so it outlives the dialogs that are local to a test body.
class BitteWartenTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        CBitteWartenAnzeige::Install();
    }
    HWND Shown() const { return CBitteWartenAnzeige::Installed()->GetShownWindow(); }
    // Call this only while a window is shown, because the handle from Shown() is used without a
    // check. That is why the tests assert Show() first.
    CString Text() const {
        CString text;
        CWnd::FromHandle(Shown())->GetDlgItemText(IDC_BITTE_WARTEN_TEXT, text);
        return text;
    }
    CWnd main;
};

// The function works on strings alone, so no window is made here. A last line of dots gets one
// more. A last line with other text is ended first, so "abc" becomes "abc\n.".
TEST_F(BitteWartenTest, DotsGrowOnTheLastLineAndWrapAfterFortyOne) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
    };
    const std::string forty(40, '.');
    const std::string fortyOne(41, '.');
    const Case cases[] = {
        {"default text", "\nBerechnung l\xE4uft\n", "\nBerechnung l\xE4uft\n."},
        {"text without newline", "abc", "abc\n."},
        {"text ending in a line of its own", "abc\ndef", "abc\ndef\n."},
        {"one more dot", "a\n..", "a\n..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BitteWartenNaechsterPunkt(c.before), CString(c.after));
    }
    // These are the two sides of the limit: 40 dots still grow to 41, while 41 fall back to an
    // empty last line and not to a single dot.
    EXPECT_EQ(BitteWartenNaechsterPunkt(("a\n" + forty).c_str()).str(), "a\n" + fortyOne);
    EXPECT_EQ(BitteWartenNaechsterPunkt(("a\n" + fortyOne).c_str()).str(), "a\n");
}

TEST_F(BitteWartenTest, ShowsTheDefaultTextCentredAndStepsAddDots) {
    MakeMainWindow(main);
    CBitteWartenDlg dlg;
    ASSERT_TRUE(dlg.Show());
    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(Shown()));
    EXPECT_EQ(CWnd::FromHandle(Shown())->GetParent(), &main);
    CString caption;
    CWnd::FromHandle(Shown())->GetWindowText(caption);
    EXPECT_EQ(caption, CString("Bitte warten"));
    EXPECT_EQ(Text(), CString("\nBerechnung l\xE4uft\n"));
    // The 41 steps fill the line, the 42nd empties it and the 43rd sets the first dot again.
    for (int i = 0; i < 41; ++i) {
        CBitteWartenDlg::Step();
    }
    EXPECT_EQ(Text().str(), "\nBerechnung l\xE4uft\n" + std::string(41, '.'));
    CBitteWartenDlg::Step();
    EXPECT_EQ(Text(), CString("\nBerechnung l\xE4uft\n"));
    CBitteWartenDlg::Step();
    EXPECT_EQ(Text(), CString("\nBerechnung l\xE4uft\n."));
    EXPECT_TRUE(dlg.Hide());
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(BitteWartenTest, ANestedShowAddsADotAndOnlyTheOuterHideCloses) {
    MakeMainWindow(main);
    CBitteWartenDlg outer;
    const CString text("Trennen aktiv\n");
    ASSERT_TRUE(outer.Show(&text));
    {
        CBitteWartenDlg inner;
        // The result tells whether this instance opened the window. It did not, so the call counts
        // as a step on the outer text, and Hide() on the same instance closes nothing.
        EXPECT_FALSE(inner.Show());
        EXPECT_EQ(Text(), CString("Trennen aktiv\n."));
        EXPECT_FALSE(inner.Hide());
        EXPECT_NE(Shown(), nullptr);
    }
    // The inner instance has been destroyed by now, and its destructor must leave the outer window
    // alone.
    EXPECT_NE(Shown(), nullptr);
    EXPECT_TRUE(outer.Hide());
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(outer.Hide());
}

TEST_F(BitteWartenTest, SuppressionKeepsShowAndHideStillButNotTheDots) {
    MakeMainWindow(main);
    EXPECT_TRUE(CBitteWartenDlg::BeginSuppress());
    // Suppression is a switch and not a counter. The second call changes nothing and returns
    // FALSE, and one EndSuppress() lifts both.
    EXPECT_FALSE(CBitteWartenDlg::BeginSuppress());
    {
        CBitteWartenDlg painting;
        EXPECT_FALSE(painting.Show());
        EXPECT_EQ(Shown(), nullptr);
    }
    EXPECT_TRUE(CBitteWartenDlg::EndSuppress());
    EXPECT_FALSE(CBitteWartenDlg::EndSuppress());

    CBitteWartenDlg dlg;
    ASSERT_TRUE(dlg.Show());
    CBitteWartenDlg::BeginSuppress();
    // A refused Hide() does not give up the window: the same instance can still close it once the
    // suppression ends.
    EXPECT_FALSE(dlg.Hide());
    EXPECT_NE(Shown(), nullptr);
    CBitteWartenDlg::Step();
    EXPECT_EQ(Text(), CString("\nBerechnung l\xE4uft\n."));
    CBitteWartenDlg::EndSuppress();
    EXPECT_TRUE(dlg.Hide());
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(BitteWartenTest, AnInstanceGoingAwayClosesItsWindowEvenWhileSuppressed) {
    MakeMainWindow(main);
    {
        CBitteWartenDlg dlg;
        ASSERT_TRUE(dlg.Show());
        // Suppression is still on when the block ends, so the window can only go through the
        // destructor, as Hide() would refuse.
        CBitteWartenDlg::BeginSuppress();
    }
    EXPECT_EQ(Shown(), nullptr);
    // The suppression outlives the instance and has to be lifted before the next Show() can
    // succeed.
    CBitteWartenDlg::EndSuppress();
    CBitteWartenDlg next;
    EXPECT_TRUE(next.Show());
}

TEST_F(BitteWartenTest, NothingShowsWithoutAVisibleMainWindow) {
    CBitteWartenDlg dlg;
    EXPECT_FALSE(dlg.Show());
    MakeMainWindow(main);
    // A main window that exists but is hidden counts the same as none.
    main.ShowWindow(SW_HIDE);
    EXPECT_FALSE(dlg.Show());
    CBitteWartenDlg::Step();
    EXPECT_FALSE(dlg.Hide());
    EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
