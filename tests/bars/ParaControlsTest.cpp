// The controls the bars share: the combo box's lookups by name and its Tab
// key, and the numeric box that takes one trailing "%".

#include "ParaBarTestSupport.h"

#include "bars/ParaPercentEditBox.h"
#include "controls/ControlNotices.h"
#include "controls/ParaComboBox.h"
#include "platform/ui/controls/Edit.h"

namespace bartest {
namespace {

// A parent that records the boxes' private notices.
class NoticeParent : public CWnd {
public:
    // Kept in order of arrival; a test clears the list right before the step whose notices it
    // wants to see.
    std::vector<UINT> notices;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Messages from 1100 to 1199 stop here with result 0 and never reach CWnd. The tests below
        // find the UM_ notices of the boxes in this range; everything else gets the normal
        // handling.
        if (message >= 1100 && message < 1200) {
            notices.push_back(message);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ParaControlsTest : public ParaBarTest {
protected:
    void SetUp() override {
        ParaBarTest::SetUp();
        // The parent has to exist first, since the combo and the boxes of the derived fixture are
        // created as its children.
        ASSERT_TRUE(CreateTopLevel(m_parent, 100, 100, 400, 200));
        ASSERT_TRUE(
            m_combo.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_HASSTRINGS,
                           CRect(80, 10, 200, 200), &m_parent, 11));
    }
    void Fill(std::initializer_list<const char*> items) {
        CStringList list;
        for (const char* item : items) {
            list.AddTail(CString(item));
        }
        // FillFromList replaces the old entries rather than adding to them, so a test can call
        // Fill again for each case.
        m_combo.FillFromList(list);
    }
    // The key goes through the Qt widget, so the control meets it as it would a real key press and
    // not as a direct call of its handler.
    static void Type(CWnd& wnd, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(wnd.GetWidget(), key, modifiers);
    }
    // Declared before the combo so that it is destroyed after it: members go in reverse order, and
    // the child window must not outlast its parent.
    NoticeParent m_parent;
    CParaComboBox m_combo;
};

TEST_F(ParaControlsTest, FindByNameComparesTheNameBehindTheSeparator) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> items;
        const char* separator;
        const char* wanted;
        int found;
    };
    // The part in front of the first separator is a key and the rest is the name. "1:a:b"
    // therefore carries the name "a:b", and a search for "b" passes over it and finds "2:b" at
    // index 1.
    const Case cases[] = {
        {"key and name, any case", {"12:ABC"}, ":", "abc", 0},
        {"no separator never matches", {"ABC"}, ":", "abc", -1},
        {"another separator", {"12;abc"}, ":", "abc", -1},
        {"the first match wins", {"", "1:Standard", "2:Fein", "3:standard"}, ":", "STANDARD", 1},
        {"only the first separator splits", {"1:a:b", "2:b"}, ":", "b", 1},
        {"the name must match whole", {"1:Standard"}, ":", "Stand", -1},
        {"an empty name behind the separator", {"7:"}, ":", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.items);
        EXPECT_EQ(m_combo.FindByName(c.separator, c.wanted), c.found);
    }
}

TEST_F(ParaControlsTest, SelectAndReadByName) {
    Fill({"1:Standard", "2:Fein", "3:Grob"});
    // With nothing selected there is no name to read, and GetSelectedName reports that by
    // returning FALSE.
    m_combo.SetCurSel(-1);
    CString name;
    EXPECT_FALSE(m_combo.GetSelectedName(":", name));
    // The result tells whether the selection changed, not whether the name exists. "Fein" gives
    // TRUE once and FALSE when repeated, and the unknown "Mittel" gives FALSE and leaves index 1
    // selected.
    EXPECT_TRUE(m_combo.SelectByName(":", "fein"));
    EXPECT_EQ(m_combo.GetCurSel(), 1);
    EXPECT_FALSE(m_combo.SelectByName(":", "Fein"));  // selected already
    EXPECT_FALSE(m_combo.SelectByName(":", "Mittel"));
    EXPECT_EQ(m_combo.GetCurSel(), 1);
    ASSERT_TRUE(m_combo.GetSelectedName(":", name));
    EXPECT_EQ(name, CString("Fein"));
    ASSERT_TRUE(m_combo.GetSelectedName("", name));
    EXPECT_EQ(name, CString("2:Fein"));
    // A separator that the entry lacks yields the whole entry, here "2:Fein". FindByName differs:
    // there an entry without the separator never matches.
    ASSERT_TRUE(m_combo.GetSelectedName(";", name));
    EXPECT_EQ(name, CString("2:Fein"));
    Fill({"9:Neu"});
    EXPECT_EQ(m_combo.GetCount(), 1);
}

TEST_F(ParaControlsTest, TabReachesTheNextAndShiftTabThePreviousTabStop) {
    // The tab order is the order of creation, the combo first; it wraps.
    CEdit next;
    // Created without WS_TABSTOP, so it is no stop in the tab order. Ids and positions do not
    // count either: the first edit has the lower id and stands left of the combo, yet comes after
    // it.
    CEdit skipped;
    CEdit last;
    ASSERT_TRUE(
        next.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 70, 30), &m_parent, 10));
    ASSERT_TRUE(skipped.Create(WS_CHILD | WS_VISIBLE, CRect(210, 10, 250, 30), &m_parent, 13));
    ASSERT_TRUE(
        last.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(260, 10, 320, 30), &m_parent, 12));
    // The combo claims the Tab key for itself through its dialog code, and then moves the focus on
    // its own.
    EXPECT_NE(m_combo.SendMessage(WM_GETDLGCODE) & DLGC_WANTTAB, 0);
    m_combo.SetFocus();
    Type(m_combo, Qt::Key_Tab);
    EXPECT_EQ(CWnd::GetFocus(), &next);
    // Starting again from the first stop forces Shift+Tab to wrap round to the last one.
    m_combo.SetFocus();
    Type(m_combo, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(CWnd::GetFocus(), &last);
}

class PercentBoxTest : public ParaControlsTest {
protected:
    void SetUp() override {
        ParaControlsTest::SetUp();
        ASSERT_TRUE(m_box.Create(CRect(10, 50, 90, 70), &m_parent, 20, 2));
        // The upper limit of 100 is what makes the 150 typed further down an out-of-range value.
        m_box.SetParams(3, 1, 0.0, 100.0, FALSE, FALSE);
        m_box.SetFocus();
    }
    CString Text() const {
        CString text;
        m_box.GetWindowText(text);
        return text;
    }
    CParaPercentEditBox m_box;
};

TEST_F(PercentBoxTest, OnePercentSignAndOnlyAtTheEnd) {
    struct Case {
        const char* name;
        const char* typed;  // '<' moves the caret home
        const char* shown;
    };
    // In "12<%" the caret stands in front of the 1 when the sign arrives, so it is refused and
    // "12" stays. In "12%%" the first sign is taken and the second refused.
    const Case cases[] = {
        {"after the number", "12%", "12%"},
        {"only once", "12%%", "12%"},
        {"not inside the number", "12<%", "12"},
        {"letters still refused", "1a2%", "12%"},
        {"alone", "%", "%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_box.SetWindowText("");
        for (const char* p = c.typed; *p != '\0'; ++p) {
            if (*p == '<') {
                m_box.SetSel(0, 0);
            } else {
                // One key at a time, so the box decides on each character with the text and caret
                // it has at that moment.
                QTest::keyClicks(m_box.GetWidget(), QString(QChar(*p)));
            }
        }
        EXPECT_EQ(Text(), CString(c.shown));
    }
}

// The boxes report out-of-range values (the kit's default mode); the
// percent box hands its text on as typed.
TEST_F(PercentBoxTest, EnterTabAndFocusLossSkipTheRangeCheck) {
    struct Case {
        const char* name;
        std::function<void()> leave;
        UINT notice;
    };
    const Case cases[] = {
        {"Enter", [&] { QTest::keyClick(m_box.GetWidget(), Qt::Key_Return); }, UINT(UM_CTRL_ENTER)},
        {"Tab", [&] { QTest::keyClick(m_box.GetWidget(), Qt::Key_Tab); }, UINT(UM_TAB_STEP)},
        {"focus to a sibling", [&] { m_combo.SetFocus(); }, UINT(UM_CTRL_FOCUS_LOST)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_box.SetFocus();
        m_box.SetWindowText("");
        QTest::keyClicks(m_box.GetWidget(), "150%");
        // Cleared after typing, so that what is found below came from leaving the box.
        m_parent.notices.clear();
        c.leave();
        EXPECT_EQ(Text(), CString("150%"));
        // Searched for instead of compared with the whole list, because one way of leaving may
        // send further notices. Only the range error must be absent.
        EXPECT_NE(std::find(m_parent.notices.begin(), m_parent.notices.end(), c.notice),
                  m_parent.notices.end());
        EXPECT_EQ(
            std::count(m_parent.notices.begin(), m_parent.notices.end(), UINT(UM_RANGE_ERROR)), 0);
        // Skipping the check must not last: the flag has to be down again after each way out.
        EXPECT_FALSE(m_box.m_bValidationOff);
    }
    // A plain numeric box reports the same value instead of handing it on.
    CParaEditBox plain;
    ASSERT_TRUE(plain.Create(CRect(100, 50, 180, 70), &m_parent, 21, 2));
    plain.SetParams(3, 1, 0.0, 100.0, FALSE, FALSE);
    plain.SetFocus();
    QTest::keyClicks(plain.GetWidget(), "150");
    m_parent.notices.clear();
    QTest::keyClick(plain.GetWidget(), Qt::Key_Return);
    // The list must match exactly: 150 is above 100, so the range error is the only notice and
    // Enter itself is not reported.
    EXPECT_EQ(m_parent.notices, std::vector<UINT>{UINT(UM_RANGE_ERROR)});
    plain.DestroyWindow();  // before its range warning comes up
}

}  // namespace
}  // namespace bartest
