// The numeric box: its character filter, formatting, clamping, stepping,
// the range report with its warning, and the notices to its parent.

#include "ControlTestSupport.h"

#include "controls/AutoRepeatButton.h"
#include "controls/ControlNotices.h"
#include "controls/ParaEditBox.h"
#include "controls/ParaEditCheck.h"
#include "platform/ui/controls/Edit.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr int kBoxId = 100;
constexpr int kOtherId = 101;

// Puts the box under test and a plain edit control into one parent that records the notices it
// receives. The tests feed the box by text, keys or messages, then compare its text, the focus and
// the order of those notices.
class ParaEditBoxTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(CreateTopLevel(parent, 50, 50, 300, 200));
        ASSERT_TRUE(box.Create(CRect(20, 20, 120, 42), &parent, kBoxId, 3));
        // The second tab stop gives Tab somewhere to go; the test for a missing next item destroys
        // it.
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(20, 80, 120, 102),
                                 &parent, kOtherId));
    }
    void Put(const char* text, int selStart, int selEnd) {
        box.SetWindowText(text);
        box.SetSel(selStart, selEnd);
    }
    CString Text() const {
        CString text;
        box.GetWindowText(text);
        return text;
    }
    void Key(char ch) { QTest::keyClick(box.GetWidget(), ch); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(box.GetWidget(), key, modifiers);
    }

    NoticeWnd parent;
    CParaEditBox box;
    CEdit other;
};

TEST_F(ParaEditBoxTest, FormatsCutToTheDecimalsWithoutTrailingZeros) {
    struct Case {
        const char* name;
        WORD decimals;
        BOOL keepZeros;
        double value;
        const char* shown;
    };
    // Surplus decimals are dropped, not rounded, so 2.96 with one decimal shows 2.9 and -1.2345
    // with three shows -1.234. Zeros are removed only behind a point, which keeps 100 from
    // shrinking to 1. With eight decimals the kept zeros run past the six that %f writes.
    const Case cases[] = {
        {"cut, not rounded", 1, FALSE, 2.96, "2.9"},
        {"trailing zero and point removed", 1, FALSE, 3.0, "3"},
        {"trailing zero kept", 1, TRUE, 3.0, "3.0"},
        {"one zero of two removed", 2, FALSE, 12.5, "12.5"},
        {"padded when kept", 2, TRUE, 12.5, "12.50"},
        {"no decimals: cut at the point", 0, FALSE, 2.96, "2"},
        {"whole numbers keep their zeros", 0, FALSE, 100.0, "100"},
        {"negative cut toward zero", 3, FALSE, -1.2345, "-1.234"},
        {"six decimals of %f", 8, TRUE, 0.5, "0.50000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.m_nDecimals = c.decimals;
        box.m_bKeepZeros = c.keepZeros;
        CString text;
        box.FormatValue(c.value, text);
        EXPECT_EQ(text, CString(c.shown));
    }
}

TEST_F(ParaEditBoxTest, FormattedValuesNeverShowMoreDecimalsAndNeverRoundUp) {
    // The fixed seed makes a failing value come up again on the next run.
    std::mt19937 random(78);
    std::uniform_real_distribution<double> values(-1.0e6, 1.0e6);
    std::uniform_int_distribution<int> decimals(0, 6);
    for (int i = 0; i < 2000; ++i) {
        const double value = values(random);
        box.m_nDecimals = WORD(decimals(random));
        box.m_bKeepZeros = (i % 2) == 0;
        CString text;
        box.FormatValue(value, text);
        const std::string s = text.str();
        const size_t point = s.find('.');
        const size_t shownDecimals = point == std::string::npos ? 0 : s.size() - point - 1;
        SCOPED_TRACE(s);
        EXPECT_LE(shownDecimals, box.m_nDecimals);
        const double shown = ParaEditAtof(text);
        EXPECT_LE(std::fabs(shown), std::fabs(value) + 0.000001);
        // Cutting may lose almost one unit of the last decimal: 12.349 with two decimals shows
        // 12.34, and the bound is 12.339. The extra 0.000001 in both comparisons allows for
        // rounding at the sixth decimal.
        EXPECT_GE(std::fabs(shown), std::fabs(value) - std::pow(10.0, -box.m_nDecimals) - 0.000001);
    }
}

TEST_F(ParaEditBoxTest, FiltersTypedCharacters) {
    struct Case {
        const char* name;
        bool setParams;  // digits 3, decimals 2, range -10 to 999
        WORD decimals;
        const char* text;
        int selStart;
        int selEnd;
        char typed;
        const char* after;
    };
    // A key is judged by the text it would leave once the selection is replaced. A point in front
    // of 123 would leave three decimals, so it is refused. Typing 9 over the point of 123.45 would
    // join the digits to 123945, more than three, so the old text stays, point included.
    const Case cases[] = {
        {"point refused without decimals", false, 0, "12", 2, 2, '.', "12"},
        {"comma refused without decimals", false, 0, "12", 2, 2, ',', "12"},
        {"comma goes in as a point", true, 2, "12", 2, 2, ',', "12."},
        {"fourth integer digit refused", true, 2, "123", 3, 3, '4', "123"},
        {"whole text selected is replaced", true, 2, "123", 0, 3, '4', "4"},
        {"minus allowed by a negative minimum", true, 2, "", 0, 0, '-', "-"},
        {"minus refused in a fresh box", false, 0, "", 0, 0, '-', ""},
        {"second minus refused", true, 2, "-5", 0, 0, '-', "-5"},
        {"digit before the minus refused", true, 2, "-5", 0, 0, '3', "-5"},
        {"second point refused", true, 2, "1.5", 3, 3, '.', "1.5"},
        {"third decimal refused", true, 2, "1.25", 4, 4, '3', "1.25"},
        {"point leaving too many decimals refused", true, 2, "123", 0, 0, '.', "123"},
        {"point over the selected point accepted", true, 2, "1.5", 1, 3, '.', "1."},
        {"letters dropped", true, 2, "1", 1, 1, 'a', "1"},
        {"digit over a selected point joining too many digits refused", true, 2, "123.45", 3, 4,
         '9', "123.45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new box for each case, because settings made by SetParams would otherwise last into
        // the cases that test the initial state, where both point and minus are refused.
        CParaEditBox fresh;
        ASSERT_TRUE(fresh.Create(CRect(20, 120, 120, 142), &parent, 102, 3));
        if (c.setParams) {
            fresh.SetParams(3, c.decimals, -10.0, 999.0, FALSE, FALSE);
        }
        fresh.SetWindowText(c.text);
        fresh.SetSel(c.selStart, c.selEnd);
        QTest::keyClick(fresh.GetWidget(), c.typed);
        CString text;
        fresh.GetWindowText(text);
        EXPECT_EQ(text, CString(c.after));
    }
}

TEST_F(ParaEditBoxTest, RandomKeysNeverBreakTheDigitLimits) {
    box.SetParams(3, 2, -10.0, 999.0, FALSE, FALSE);
    std::mt19937 random(1139);
    const std::string keys = "0123456789.,-a \b";
    // The upper bound is inclusive, so the one index past the last character is left over to stand
    // for the Delete key.
    std::uniform_int_distribution<size_t> pick(0, keys.size());
    // The text carries over from one key to the next, so the box reaches states that no single
    // case would set up. The checks inside are ASSERTs because after a broken limit the later
    // steps would prove nothing.
    for (int i = 0; i < 600; ++i) {
        const std::string before = Text().str();
        std::uniform_int_distribution<int> position(0, int(before.size()));
        int a = position(random);
        int b = position(random);
        // The two positions come in any order and SetSel gets the smaller first. Equal positions
        // give a bare caret, and the size of the text is a valid position, behind the last
        // character.
        box.SetSel(std::min(a, b), std::max(a, b));
        const size_t k = pick(random);
        if (k == keys.size()) {
            Key(Qt::Key_Delete);
        } else {
            Key(keys[k]);
        }
        const std::string s = Text().str();
        SCOPED_TRACE(before + " -> " + s);
        const size_t point = s.find('.');
        // Looks for a second point behind the first. Without a first one the search starts at the
        // end and finds nothing, so the check holds.
        ASSERT_EQ(s.find('.', point == std::string::npos ? s.size() : point + 1),
                  std::string::npos);
        ASSERT_EQ(s.find('-', 1), std::string::npos);
        // The sign does not count as a digit. For -10.25 this leaves 10.25: two integer digits,
        // and 6 - 3 - 1 = 2 decimals in the signed text.
        const std::string unsigned_ = !s.empty() && s[0] == '-' ? s.substr(1) : s;
        ASSERT_LE(unsigned_.substr(0, unsigned_.find('.')).size(), 3u);
        ASSERT_LE(point == std::string::npos ? 0 : s.size() - point - 1, 2u);
    }
}

TEST_F(ParaEditBoxTest, ValidationClampsOrLeavesTheValueOutsideTheReportMode) {
    struct Case {
        const char* name;
        BOOL clamp;
        BOOL allowEmpty;
        const char* typed;
        const char* after;
    };
    const Case cases[] = {
        {"clamped to the maximum", TRUE, FALSE, "5000", "1000"},
        {"clamped to the minimum", TRUE, FALSE, "0", "1"},
        {"left as typed", FALSE, FALSE, "5000", "5000"},
        {"empty stays empty when allowed", TRUE, TRUE, "", ""},
        {"empty becomes the minimum when clamped", TRUE, FALSE, "", "1"},
        {"empty becomes 0 otherwise", FALSE, FALSE, "", "0"},
        {"not a number reads as 0", FALSE, FALSE, "x", "0"},
        {"formatted", TRUE, FALSE, "12.345", "12.3"},
    };
    ClearParaEditCheck();
    box.SetParams(5, 1, 1.0, 1000.0, FALSE, FALSE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set directly for each case, after the one SetParams call that fixes the range of 1 to
        // 1000 and one decimal.
        box.m_bClamp = c.clamp;
        box.m_bAllowEmpty = c.allowEmpty;
        box.SetWindowText(c.typed);
        // With 0 as its parameter the message validates without stepping. It is sent, not posted,
        // so the text can be read on the next line.
        box.SendMessage(UM_CTRL_PRESS, 0, 0);
        EXPECT_EQ(Text(), CString(c.after));
    }
    // Correcting a value is silent: outside the report mode the parent hears nothing of it.
    EXPECT_TRUE(parent.notices.empty());
}

TEST_F(ParaEditBoxTest, TabValidatesReportsAndMovesTheFocus) {
    ClearParaEditCheck();
    box.SetParams(5, 0, 1.0, 1000.0, FALSE, FALSE);
    box.SetFocus();
    box.SetWindowText("");
    for (char ch : std::string("5000")) {
        Key(ch);
    }
    Key(Qt::Key_Tab);
    EXPECT_EQ(Text(), CString("1000"));
    EXPECT_EQ(CWnd::GetFocus(), &other);
    // The order matters: the parent learns of the Tab while the box still has the focus, and of
    // the lost focus afterwards. The 5000 typed above has been clamped to 1000 on the way.
    const std::vector<Notice> expected{{UM_CTRL_FOCUS_GAINED, kBoxId, 0},
                                       {UM_TAB_STEP, kBoxId, 0},
                                       {UM_CTRL_FOCUS_LOST, kBoxId, 0}};
    EXPECT_EQ(parent.notices, expected);
}

TEST_F(ParaEditBoxTest, EnterEscapeAndDownWithoutANextItemReachTheParent) {
    ClearParaEditCheck();
    other.DestroyWindow();
    box.SetFocus();
    // Drops the notice that SetFocus has just caused, so the expected list starts with the keys.
    parent.notices.clear();
    box.SetWindowText("7");
    Key(Qt::Key_Return);
    Key(Qt::Key_Escape);
    Key(Qt::Key_Down);
    // Down first announces a step like Tab does. Only because no other item can take the focus
    // does UM_NAVIGATE follow, leaving the move to the parent.
    const std::vector<Notice> expected{{UM_CTRL_ENTER, kBoxId, 0},
                                       {UM_CTRL_ESCAPE, kBoxId, 0},
                                       {UM_TAB_STEP, kBoxId, 0},
                                       {UM_NAVIGATE, kBoxId, 0}};
    EXPECT_EQ(parent.notices, expected);
    EXPECT_EQ(Text(), CString("7"));
}

TEST_F(ParaEditBoxTest, StepsStopAtTheBounds) {
    struct Case {
        const char* name;
        const char* value;
        WPARAM step;
        const char* after;
    };
    // A step is a whole 1 even though the box has one decimal, and the result is held at the
    // bound: 9.5 + 1 = 10.5 becomes 10, and -1.5 - 1 = -2.5 becomes -2.
    const Case cases[] = {
        {"up", "3", kStepUp, "4"},
        {"up at the maximum changes nothing", "10", kStepUp, "10"},
        {"up from half a step below reaches the maximum", "9.5", kStepUp, "10"},
        {"down", "3", kStepDown, "2"},
        {"down at the minimum changes nothing", "-2", kStepDown, "-2"},
        {"down from half a step above reaches the minimum", "-1.5", kStepDown, "-2"},
    };
    ClearParaEditCheck();
    box.SetParams(3, 1, -2.0, 10.0, FALSE, FALSE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.SetWindowText(c.value);
        // Cleared first to show that a step by message leaves the flag alone, unlike a click on an
        // arrow, which sets it.
        box.SetModify(FALSE);
        box.SendMessage(UM_CTRL_PRESS, c.step, 0);
        EXPECT_EQ(Text(), CString(c.after));
        EXPECT_FALSE(box.GetModify());
    }
}

TEST_F(ParaEditBoxTest, ReportModeSendsTheErrorThenWarnsWithTheFormattedRange) {
    // The last argument keeps trailing zeros, which also shapes the warning: its bounds read 1.0
    // and 1000.0.
    box.SetParams(5, 1, 1.0, 1000.0, FALSE, TRUE);
    box.SetWindowText("5000");
    box.SetFocus();
    parent.notices.clear();
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK);
    QTest::keyClick(box.GetWidget(), Qt::Key_Return);
    // The report comes in two parts. While the key is handled the parent gets the notice with
    // lParam 0, m_bError is set and the text stays unclamped; the warning and the notice with 1
    // come later from the message loop.
    EXPECT_EQ(parent.notices, (std::vector<Notice>{{UM_RANGE_ERROR, kBoxId, 0}}));
    EXPECT_TRUE(box.m_bError);
    EXPECT_EQ(Text(), CString("5000"));
    std::vector<Notice> rangeNotices;
    ASSERT_TRUE(WaitUntil([&] {
        // The condition is evaluated repeatedly while waiting, so the list is rebuilt from scratch
        // or earlier matches would be counted twice.
        rangeNotices.clear();
        std::copy_if(parent.notices.begin(), parent.notices.end(), std::back_inserter(rangeNotices),
                     [](const Notice& n) { return n.message == UM_RANGE_ERROR; });
        return rangeNotices.size() == 2;
    }));
    EXPECT_EQ(rangeNotices[1], (Notice{UM_RANGE_ERROR, kBoxId, 1}));
    // A failed validation swallows the Enter: the parent never hears of it, so it cannot act on a
    // wrong value.
    EXPECT_EQ(
        std::count(parent.notices.begin(), parent.notices.end(), Notice{UM_CTRL_ENTER, kBoxId, 0}),
        0);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].caption, CString("Achtung!"));
    EXPECT_EQ(script.Seen()[0].text,
              CString("\nBitte geben Sie eine Zahl zwischen \n1.0 und 1000.0 ein!"));
    EXPECT_EQ(script.Seen()[0].type, UINT(MB_ICONEXCLAMATION));
    // After the warning the error state is over and the focus is back in the box, ready for a
    // corrected number.
    EXPECT_FALSE(box.m_bError);
    EXPECT_EQ(CWnd::GetFocus(), &box);
}

TEST_F(ParaEditBoxTest, WarnsInTheChosenLanguage) {
    struct Case {
        WORD language;
        const char* caption;
        const char* text;
    };
    // The texts are single-byte strings, not UTF-8. Some literals are split after an escape
    // because \x takes in every hex digit that follows, and a letter such as b or C would become
    // part of the number. The numbers 0 and 12 have no text of their own and give the English one.
    const Case cases[] = {
        {1, "Achtung!", "\nBitte geben Sie eine Zahl zwischen \n-5 und 20 ein!"},
        {2, "Attention!", "\nPlease enter a number between \n-5 and 20 !"},
        {4, "Attenzione!", "\nImmettere una cifra compresa tra\n-5 e 20 !"},
        {6, "Dikkat!", "\nL\xFCtfen -5 ile 20 arasinda bir sayi verin!"},
        {7, "\xAA` \xB7N!",
         "\n\xBD\xD0\xBF\xE9\xA4J\xA4@\xBC\xC6\xAD\xC8,\xA6\xD3\xA6\xB9\xBC\xC6\xAD\xC8\xA6"
         "b\xA4U\xA6"
         "C\xA8\xE2\xBC\xC6\xA4\xA7\xB6\xA1 \n-5 \xA4\xCE 20 !"},
        {8, "Aten\xE7\xE3o!", "\nPor favor entre com um n\xFAmero entre \n-5 e 20!"},
        {9, "Figyelem!", "\nK\xE9rem  -5 \xE9s 20 k\xF6z\xF6tti sz\xE1mot adjon meg!"},
        {0, "Attention!", "\nPlease enter a number between \n-5 and 20 !"},
        {12, "Attention!", "\nPlease enter a number between \n-5 and 20 !"},
    };
    box.SetParams(3, 0, -5.0, 20.0, FALSE, FALSE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language belongs to the program and not to the box, so it can change between two
        // reports of the same box.
        SetParaEditLanguage(c.language);
        ui::ModalScript script;
        script.AnswerMessageBox(IDOK);
        // Called directly, the report shows its box before returning, so no waiting is needed
        // here.
        box.ReportRange();
        ASSERT_EQ(script.Seen().size(), 1u);
        EXPECT_EQ(script.Seen()[0].caption, CString(c.caption));
        EXPECT_EQ(script.Seen()[0].text, CString(c.text));
    }
}

TEST_F(ParaEditBoxTest, GettersValidateInTheReportModeAndReadTheText) {
    box.SetParams(5, 2, -100.0, 100.0, FALSE, FALSE);
    // With the mode off the getters read the text as it stands; an integer getter drops the
    // decimals, so 12.75 gives 12.
    ClearParaEditCheck();
    box.SetWindowText("-5");
    EXPECT_EQ(box.GetInt(), -5);
    box.SetWindowText("12.75");
    EXPECT_EQ(box.GetUInt(), 12u);
    EXPECT_DOUBLE_EQ(box.GetDouble(), 12.75);
    SetParaEditCheck();
    box.SetWindowText("12.759");
    // Starts as TRUE, so the FALSE afterwards proves that the getter wrote it. In the report mode
    // it also cuts the text to the two decimals before reading: 12.759 gives 12.75.
    BOOL error = TRUE;
    EXPECT_DOUBLE_EQ(box.GetDouble(&error), 12.75);
    EXPECT_FALSE(error);
    box.SetWindowText("500");
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK);
    CString text;
    // The return value signals the range error, yet the text is still delivered.
    EXPECT_TRUE(box.GetText(text));
    EXPECT_EQ(text, CString("500"));
    // The warning is only posted at this point. The test must stay until it has been answered,
    // while the script and the box still exist.
    ASSERT_TRUE(WaitUntil([&] { return !box.m_bError; }));
}

TEST_F(ParaEditBoxTest, ArrowsSitBesideTheBoxAndStepIt) {
    ClearParaEditCheck();
    box.SetParams(3, 0, 0.0, 10.0, FALSE, FALSE);
    box.SetWindowText("4");
    box.CreateArrows(TRUE, 19);
    ASSERT_NE(box.m_pUpArrow, nullptr);
    ASSERT_NE(box.m_pDownArrow, nullptr);
    CRect boxRect;
    box.GetWindowRect(&boxRect);
    // GetWindowRect gives screen coordinates; all rectangles are converted to the parent's client
    // area so that they can be compared.
    parent.ScreenToClient(&boxRect);
    CRect up;
    box.m_pUpArrow->GetWindowRect(&up);
    parent.ScreenToClient(&up);
    CRect down;
    box.m_pDownArrow->GetWindowRect(&down);
    parent.ScreenToClient(&down);
    // Each arrow is 14 by 12 pixels, one pixel to the right of the box. With the box at (20, 20,
    // 120, 42) the upper one covers (121, 19, 135, 31) and the lower one (121, 30, 135, 42).
    EXPECT_EQ(up, CRect(boxRect.right + 1, boxRect.top - 1, boxRect.right + 15, boxRect.top + 11));
    EXPECT_EQ(down,
              CRect(boxRect.right + 1, boxRect.bottom - 12, boxRect.right + 15, boxRect.bottom));
    EXPECT_EQ(box.m_pUpArrow->GetDlgCtrlID(), 0xFFFF);
    EXPECT_EQ(box.m_pDownArrow->GetDlgCtrlID(), 0xFFFE);

    box.SetFocus();
    box.SetModify(FALSE);
    QTest::mouseClick(box.m_pUpArrow->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(Text(), CString("5"));
    // A click counts as a change by the user, so the modified flag is set, while the focus stays
    // in the box.
    EXPECT_TRUE(box.GetModify());
    EXPECT_EQ(CWnd::GetFocus(), &box);
    QTest::mouseClick(box.m_pDownArrow->GetWidget(), Qt::LeftButton);
    QTest::mouseClick(box.m_pDownArrow->GetWidget(), Qt::LeftButton);
    EXPECT_EQ(Text(), CString("3"));

    // The arrows must follow their box: its right edge is now 140 and its top 60, so the upper
    // arrow starts at (141, 59). Hiding the box hides them as well.
    box.MoveWindow(40, 60, 100, 22);
    box.m_pUpArrow->GetWindowRect(&up);
    parent.ScreenToClient(&up);
    EXPECT_EQ(up.TopLeft(), CPoint(141, 59));
    box.ShowWindow(SW_HIDE);
    EXPECT_FALSE(box.m_pUpArrow->IsWindowVisible());
    EXPECT_FALSE(box.m_pDownArrow->IsWindowVisible());
}

TEST_F(ParaEditBoxTest, ArrowImagesAreRaisedPressedAndFocused) {
    // Palette: 0 black, 1 white, 2 grey, 3 light grey, 4 and 5 the arrow.
    auto rows = [](int kind, bool up) {
        BYTE bits[CParaEditBox::kArrowHeight * CParaEditBox::kArrowRowBytes];
        CParaEditBox::ArrowBits(kind, up, bits);
        std::vector<std::string> top;
        // The rows are stored from the bottom up, so reading starts with the last one to get the
        // picture as seen.
        for (int y = CParaEditBox::kArrowHeight - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < CParaEditBox::kArrowWidth; ++x) {
                // One byte holds two pixels, the left one in the high half: pixel 5 is the low
                // half of byte 2. The 14 pixels fill seven bytes, and the eighth pads the row to a
                // multiple of four.
                const BYTE b = bits[y * CParaEditBox::kArrowRowBytes + x / 2];
                row += char('0' + ((x % 2) == 0 ? b >> 4 : b & 0x0F));
            }
            EXPECT_EQ(bits[y * CParaEditBox::kArrowRowBytes + 7], 0) << "padding";
            top.push_back(row);
        }
        return top;
    };
    // Raised means white along the top and left edges and grey along the bottom and right. The
    // pressed image below swaps the two and draws its arrow in colour 5.
    const std::vector<std::string> upNormal{"11111111111122", "13333333333322", "13333343333322",
                                            "13333444333322", "13334444433322", "13344444443322",
                                            "13444444444322", "13333444333322", "13333444333322",
                                            "13333333333322", "12222222222222", "12222222222222"};
    EXPECT_EQ(rows(0, true), upNormal);
    const std::vector<std::string> downPressed{
        "22222222222221", "23333333333331", "23333333333331", "23333355533331",
        "23333355533331", "23355555555531", "23335555555331", "23333555553331",
        "23333355533331", "23333335333331", "23333333333331", "21111111111111"};
    EXPECT_EQ(rows(1, false), downPressed);
    // The focused image has the same shape as the normal one; only the arrow changes from colour 4
    // to 5.
    std::vector<std::string> upFocused = upNormal;
    for (std::string& row : upFocused) {
        std::replace(row.begin(), row.end(), '4', '5');
    }
    EXPECT_EQ(rows(2, true), upFocused);
}

TEST_F(ParaEditBoxTest, ZoomLimitIsSmallOnlyOnThe9xFamily) {
    // The limit is computed from a code passed in, so all ten codes can be tried on one machine: 2
    // to 4 give 99, the others 999.
    for (int code = 1; code <= 10; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(MaxZoomLimitFor(code), code >= 2 && code <= 4 ? 99.0 : 999.0);
    }
    EXPECT_EQ(GetMaxZoomLimit(), 999.0);
}

}  // namespace
