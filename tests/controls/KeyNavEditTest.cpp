// The key-navigation edit: the owner's filter, the keys it reports, and
// the entered notice given once per visit.

#include "ControlTestSupport.h"

#include "controls/ControlNotices.h"
#include "controls/KeyNavEdit.h"

#include <QTest>

namespace {

// The repeat-pattern dialog's filter: 0, 1 and Backspace.
BOOL ZeroOneFilter(UINT ch, UINT, UINT, CKeyNavEdit*) {
    // TRUE lets the character in. Backspace reaches the filter as a character too, so it must be
    // named here, or nothing could be deleted.
    return ch == '0' || ch == '1' || ch == '\b' ? TRUE : FALSE;
}

class KeyNavEditTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The control class keeps state shared by all its edits, so it is cleared before the
        // fields of this test exist.
        CKeyNavEdit::ResetForTests();
        ASSERT_TRUE(CreateTopLevel(parent, 50, 50, 300, 200));
        for (int i = 0; i < 2; ++i) {
            // The fields get the numbers 70 and 71, by which the notices below tell them apart.
            ASSERT_TRUE(fields[i].Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                         CRect(10, 10 + 30 * i, 100, 30 + 30 * i), &parent,
                                         UINT(70 + i)));
            fields[i].m_pFilter = &ZeroOneFilter;
        }
    }
    CString Text(int i) const {
        CString text;
        fields[i].GetWindowText(text);
        return text;
    }
    // Declared before the fields, so it is destroyed after them.
    NoticeWnd parent;
    CKeyNavEdit fields[2];
};

TEST_F(KeyNavEditTest, TheOwnersFilterDecidesWhatGoesIn) {
    QWidget* w = fields[0].GetWidget();
    // The 2 is refused without ending the input: of "1021" the field keeps "101".
    for (char ch : std::string("1021")) {
        QTest::keyClick(w, ch);
    }
    EXPECT_EQ(Text(0), CString("101"));
    QTest::keyClick(w, Qt::Key_Backspace);
    EXPECT_EQ(Text(0), CString("10"));
}

TEST_F(KeyNavEditTest, EnterEscapeAndFocusChangesAreReported) {
    fields[0].SetFocus();
    QWidget* w = fields[0].GetWidget();
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_Down);  // own navigation: to the next field
    EXPECT_EQ(CWnd::GetFocus(), &fields[1]);
    // Enter and Escape are only reported; neither leaves a character in the field.
    EXPECT_EQ(Text(0), CString(""));
    const LPARAM h0 = LPARAM(fields[0].m_hWnd);
    const LPARAM h1 = LPARAM(fields[1].m_hWnd);
    // The order is part of the check. The focus notices carry the other window: field 70 names the
    // one gaining the focus, field 71 the one losing it, and the first gain has 0 because no
    // window came before. UM_CTRL_LEFT carries no number.
    const std::vector<Notice> expected{{UM_CTRL_ENTERED, 70, 0}, {UM_NAV_FOCUS_GAINED, 70, 0},
                                       {UM_NAV_ENTER, 70, 0},    {UM_CTRL_ESCAPE, 70, 0},
                                       {UM_CTRL_LEFT, 0, 0},     {UM_NAV_FOCUS_LOST, 70, h1},
                                       {UM_CTRL_ENTERED, 71, 0}, {UM_NAV_FOCUS_GAINED, 71, h0}};
    EXPECT_EQ(parent.notices, expected);
}

TEST_F(KeyNavEditTest, HoveringReportsEnteringOncePerVisit) {
    // WM_SETCURSOR carries the hit code in the low word and the mouse message in the high word.
    const LPARAM hit = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    fields[0].SendMessage(WM_SETCURSOR, WPARAM(fields[0].m_hWnd), hit);
    fields[0].SendMessage(WM_SETCURSOR, WPARAM(fields[0].m_hWnd), hit);
    EXPECT_EQ(parent.notices, (std::vector<Notice>{{UM_CTRL_ENTERED, 70, 0}}));
    fields[0].SetFocus();
    // Moving the focus on to the other field ends the visit to the first, so hovering over that
    // one afterwards counts as a new entry.
    fields[1].SetFocus();
    parent.notices.clear();
    fields[0].SendMessage(WM_SETCURSOR, WPARAM(fields[0].m_hWnd), hit);
    EXPECT_EQ(parent.notices, (std::vector<Notice>{{UM_CTRL_ENTERED, 70, 0}}));
}

TEST_F(KeyNavEditTest, WithoutOwnNavigationTabAsksTheParentWhichMayTakeOver) {
    struct Case {
        const char* name;
        bool parentSwitchesOn;
        bool moves;
    };
    const Case cases[] = {{"parent moves itself", false, false},
                          {"parent switches own navigation on", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in each round, because the parent may switch it on during a round.
        fields[0].m_bOwnNavigation = FALSE;
        fields[0].SetFocus();
        parent.notices.clear();
        // The parent answers while the field is still handling Tab. The field looks at the switch
        // again after asking, so the same key press already moves the focus.
        parent.react = [&](const Notice& n) {
            if (n.message == UM_NAVIGATE && c.parentSwitchesOn) {
                fields[0].m_bOwnNavigation = TRUE;
            }
        };
        QTest::keyClick(fields[0].GetWidget(), Qt::Key_Tab);
        // The function refers to the case of this round, so it is removed before the round ends
        // and later notices cannot call it.
        parent.react = nullptr;
        EXPECT_EQ(CWnd::GetFocus() == &fields[1], c.moves);
        ASSERT_FALSE(parent.notices.empty());
        // The question to the parent comes before any notice of the focus moving.
        EXPECT_EQ(parent.notices.front(), (Notice{UM_NAVIGATE, 70, 0}));
    }
}

}  // namespace
