// The controls' messages and notifications, owner drawing and colours.

#include "DialogTestSupport.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/RangeControls.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/controls/ImageList.h"
#include "platform/ui/controls/TabCtrl.h"

#include <QImage>
#include <QTabBar>

#include <tuple>

namespace {

// A parent that logs what its controls tell it and draws and colours them.
class ParentWnd : public CWnd {
    // The map routes the draw, measure and colour messages; OnCommand and OnNotify are virtual
    // overrides and need no entry.
    DECLARE_MESSAGE_MAP()
public:
    std::vector<std::pair<int, int>> commands;  // (id, code)
    std::vector<UINT> notifications;
    std::vector<std::tuple<UINT, UINT, UINT>> draws;  // (item, action, state)
    // Every proposed step is logged, including refused ones and ones that cannot move the position
    // any further.
    std::vector<int> deltas;
    bool refuseSpin = false;
    CBrush labelBrush;

protected:
    // Logs before passing the message on, so the entry exists whatever the base class makes of it.
    // The low word of wParam is the control's id, the high word its notification code.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.emplace_back(LOWORD(DWORD(wParam)), HIWORD(DWORD(wParam)));
        return CWnd::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        // NMHDR is the first member of the larger notification structures, so the code can be read
        // before it is known which structure lParam points to. Only after that check is it read as
        // NMUPDOWN.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        notifications.push_back(header->code);
        if (header->code == UDN_DELTAPOS) {
            deltas.push_back(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
            *pResult = refuseSpin ? 1 : 0;
            // TRUE marks the notification as handled, so the value in *pResult is the answer:
            // non-zero forbids the step.
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
    void OnMeasureItem(int, MEASUREITEMSTRUCT* item) { item->itemHeight = 24; }
    // Draws nothing; the tests only look at which items were asked for, why and in which state.
    void OnDrawItem(int, DRAWITEMSTRUCT* item) {
        draws.emplace_back(item->itemID, item->itemAction, item->itemState);
    }
    HBRUSH OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor) {
        // A null brush leaves other kinds of control with their standard colours.
        if (nCtlColor != CTLCOLOR_STATIC) {
            return nullptr;
        }
        pDC->SetTextColor(RGB(0, 0, 255));
        // Created on first use and kept as a member, because the caller receives only the handle
        // and the brush must still exist when the background is filled.
        if (labelBrush.GetSafeHandle() == nullptr) {
            labelBrush.CreateSolidBrush(RGB(255, 0, 0));
        }
        return static_cast<HBRUSH>(labelBrush.GetSafeHandle());
    }
};
BEGIN_MESSAGE_MAP(ParentWnd, CWnd)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class ControlsTest : public DialogTest {
protected:
    // Controls are locals of the test bodies and so are destroyed before this parent.
    ParentWnd parent;
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(CreateTopLevel(parent, 50, 50, 400, 300));
    }
    // CRect takes edges, not a size: At(5, 30, 80, 20) is CRect(5, 30, 85, 50).
    static CRect At(int x, int y, int w, int h) { return CRect(x, y, x + w, y + h); }
};

TEST_F(ControlsTest, SortedListBoxFindsSelectsAndKeepsItemData) {
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY, At(5, 5, 100, 100), &parent, 20));
    for (const char* text : {"Kreis", "ecke", "Bogen", "Dreieck"}) {
        // AddString answers the index at which sorting placed the text, so the data lands on the
        // right item. "Bogen" goes in at 0 and pushes "ecke" and "Kreis" down; the loop below
        // checks that their data moved with them.
        list.SetItemData(list.AddString(text), DWORD_PTR(text[0]));
    }
    CString texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString item;
        list.GetText(i, item);
        texts += item + ";";
        EXPECT_EQ(list.GetItemData(i), DWORD_PTR(item[0]));
    }
    EXPECT_EQ(texts, CString("Bogen;Dreieck;ecke;Kreis;"));
    // Both searches ignore case. The start index is the item before the first one looked at, so -1
    // begins at the top and 2 begins at "Kreis" before wrapping to "Bogen".
    EXPECT_EQ(list.FindStringExact(-1, "ECKE"), 2);
    EXPECT_EQ(list.FindString(2, "b"), 0);  // the search wraps
    EXPECT_EQ(list.FindString(-1, "x"), LB_ERR);
    EXPECT_EQ(list.SetCurSel(7), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_EQ(list.SetCurSel(1), 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_TRUE(parent.commands.empty());  // messages are not the user's changes
    // DeleteString answers the number of items left. With three left, index 3 is out of range, and
    // the selected "Dreieck" has moved from 1 to 0 with its selection intact.
    EXPECT_EQ(list.DeleteString(0), 3);
    EXPECT_EQ(list.DeleteString(3), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), 0);
}

TEST_F(ControlsTest, ExtendedListBoxReportsEverySelectedItem) {
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_EXTENDEDSEL, At(5, 5, 100, 100), &parent, 21));
    for (const char* text : {"a", "b", "c", "d"}) {
        list.AddString(text);
    }
    // Index -1 addresses all items; taking item 2 out again leaves 0, 1 and 3.
    list.SetSel(-1, TRUE);
    list.SetSel(2, FALSE);
    int selected[4] = {};
    ASSERT_EQ(list.GetSelCount(), 3);
    ASSERT_EQ(list.GetSelItems(4, selected), 3);
    EXPECT_EQ(std::vector<int>(selected, selected + 3), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(list.SetCurSel(0), LB_ERR);  // single selection only
}

TEST_F(ControlsTest, OwnerDrawnListBoxDrawsItemsSelectionAndFocus) {
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                            At(5, 5, 100, 100), &parent, 22));
    for (const char* text : {"eins", "zwei", "drei"}) {
        list.AddString(text);
    }
    EXPECT_EQ(list.GetItemHeight(0), 24);  // the parent measured the items
    CRect second;
    list.GetItemRect(1, &second);
    EXPECT_EQ(second.Height(), 24);
    // Grabbing renders the widget at once, which makes the list send its draw requests without
    // waiting for a paint event.
    list.GetWidget()->grab();
    const std::vector<std::tuple<UINT, UINT, UINT>> entire{
        {0, ODA_DRAWENTIRE, 0}, {1, ODA_DRAWENTIRE, 0}, {2, ODA_DRAWENTIRE, 0}};
    EXPECT_EQ(parent.draws, entire);

    // The log is emptied before each change so that it holds only the requests that change caused.
    parent.draws.clear();
    list.SetCurSel(1);
    list.GetWidget()->grab();
    ASSERT_FALSE(parent.draws.empty());
    EXPECT_EQ(parent.draws.front(), std::make_tuple(1u, UINT(ODA_SELECT), UINT(ODS_SELECTED)));

    parent.draws.clear();
    list.SetFocus();
    Pump(20);
    list.GetWidget()->grab();
    bool focusDrawn = false;
    // Searches the whole log rather than comparing it, as other draw requests may come along with
    // the focus. The state is tested as a bit because the item is also selected.
    for (const auto& [item, action, state] : parent.draws) {
        focusDrawn = focusDrawn || (item == 1 && action == ODA_FOCUS && (state & ODS_FOCUS) != 0);
    }
    EXPECT_TRUE(focusDrawn);
}

TEST_F(ControlsTest, ComboBoxChoiceNotifiesInOrderAndShowsTheItem) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, At(5, 5, 100, 120), &parent, 30));
    combo.AddString("mm");
    combo.AddString("Zoll");
    CRect window;
    combo.GetWindowRect(&window);
    EXPECT_LT(window.Height(), 120);  // the closed field only
    // The driver chooses as a user would, and so the parent is told; both notifications must
    // arrive, CBN_SELENDOK first.
    ui::DialogDriver(parent.m_hWnd).Select(30, 1);
    EXPECT_EQ(parent.commands, (std::vector<std::pair<int, int>>{{30, CBN_SELENDOK}, {30, CBN_SELCHANGE}}));
    CString shown;
    combo.GetWindowText(shown);
    EXPECT_EQ(shown, CString("Zoll"));
    // An index past the end reports an error and also clears the selection, which was 1 until now.
    EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), -1);
    combo.SetDroppedWidth(250);
    EXPECT_EQ(combo.GetDroppedWidth(), 250);
}

TEST_F(ControlsTest, NumberEditRefusesLettersAndAnnouncesChanges) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NUMBER, At(5, 5, 80, 20), &parent, 40));
    edit.SetFocus();
    QTest::keyClicks(edit.GetWidget(), "1a2");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, CString("12"));
    EXPECT_TRUE(edit.GetModify());
    int changes = 0;
    for (const auto& [id, code] : parent.commands) {
        changes += id == 40 && code == EN_CHANGE ? 1 : 0;
    }
    // One announcement each for 1 and 2; the refused letter causes none.
    EXPECT_EQ(changes, 2);
    edit.LimitText(3);
    // The text already holds two characters, so a limit of 3 lets in only the 3 and drops 4 and 5.
    QTest::keyClicks(edit.GetWidget(), "345");
    edit.GetWindowText(text);
    EXPECT_EQ(text, CString("123"));
    // From 0 to -1 selects the whole text, read back as 0 to 3.
    edit.SetSel(0, -1);
    int start = -1;
    int end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 3));
}

TEST_F(ControlsTest, MultiLineEditCountsLinesAndPositionsWithTwoCharacterLineEnds) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, At(5, 5, 200, 90),
                            &parent, 41));
    edit.SetWindowText("eins\r\nzwei\r\n\r\ndrei");
    EXPECT_TRUE(parent.commands.empty());  // a multi-line edit does not announce a set text
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, CString("eins\r\nzwei\r\n\r\ndrei"));
    EXPECT_EQ(edit.GetWindowTextLength(), 18);
    EXPECT_EQ(edit.GetLineCount(), 4);
    // Each line end counts as two positions: "eins" fills 0 to 3 and its line end 4 and 5, so
    // "zwei" starts at 6. The empty third line starts at 12 and "drei" at 14. A line that does not
    // exist answers -1.
    EXPECT_EQ(std::vector<int>({edit.LineIndex(0), edit.LineIndex(1), edit.LineIndex(2), edit.LineIndex(3),
                                edit.LineIndex(4)}),
              std::vector<int>({0, 6, 12, 14, -1}));
    // LineLength takes a character position, not a line number: 6 lies in "zwei" and 12 is the
    // empty line.
    EXPECT_EQ(edit.LineLength(6), 4);
    EXPECT_EQ(edit.LineLength(12), 0);
    EXPECT_EQ(edit.LineFromChar(15), 3);
    EXPECT_EQ(edit.LineFromChar(5), 0);  // inside a line end: still the line before it
    char buffer[16] = {};
    // The result is the number of characters copied. The text is compared by that length, so the
    // check does not depend on a terminating zero.
    EXPECT_EQ(edit.GetLine(1, buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer, 4), "zwei");
    EXPECT_EQ(edit.GetLine(1, buffer, 3), 3);  // cut to the buffer
    EXPECT_EQ(edit.GetLine(9, buffer, sizeof buffer), 0);

    edit.SetSel(6, 10);
    int start = -1;
    int end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(6, 10));
    // Replaces the selected "zwei"; the line end inside the new text adds a line, making five out
    // of four.
    edit.ReplaceSel("zwo\r\nzwo");
    edit.GetWindowText(text);
    EXPECT_EQ(text, CString("eins\r\nzwo\r\nzwo\r\n\r\ndrei"));
    EXPECT_EQ(edit.GetLineCount(), 5);
}

TEST_F(ControlsTest, MultiLineEditKeepsTypingWithinItsLimit) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, At(5, 5, 200, 90), &parent, 42));
    edit.SetWindowText("eins\r\nzwei");
    // The limit counts line ends as two characters as well. The text is 10 long, so two more fit:
    // x and y go in at the end of "eins" and z does not, leaving the caret at 4 + 2 = 6.
    edit.LimitText(12);
    edit.SetFocus();
    edit.SetSel(4, 4);
    QTest::keyClicks(edit.GetWidget(), "xyz");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, CString("einsxy\r\nzwei"));
    EXPECT_TRUE(edit.GetModify());
    int start = -1;
    int end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 6);
    int changes = 0;
    for (const auto& [id, code] : parent.commands) {
        changes += id == 42 && code == EN_CHANGE ? 1 : 0;
    }
    // Three keys were sent and three announcements are expected, although only two characters stay
    // in the text.
    EXPECT_EQ(changes, 3);
}

TEST_F(ControlsTest, ButtonsChangeTheirStateAsTheirKindSays) {
    struct Case {
        const char* name;
        DWORD style;
        // The expected check state after each click in turn. The length of the list is also the
        // number of clicks made and of commands the parent must receive.
        std::vector<int> afterClicks;
    };
    const Case cases[] = {
        {"check box", BS_CHECKBOX, {0, 0}},  // the parent sets the state
        {"automatic check box", BS_AUTOCHECKBOX, {1, 0}},
        {"automatic three states", BS_AUTO3STATE, {1, 2, 0}},
        {"push button", BS_PUSHBUTTON, {0}},
    };
    UINT id = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CButton button;
        ASSERT_TRUE(button.Create(c.name, WS_CHILD | WS_VISIBLE | c.style, At(5, 5, 80, 20), &parent, ++id));
        // Cleared after creation so that only commands caused by the clicks are counted.
        parent.commands.clear();
        for (int expected : c.afterClicks) {
            button.SendMessage(BM_CLICK);
            EXPECT_EQ(button.GetCheck(), expected);
        }
        EXPECT_EQ(parent.commands.size(), c.afterClicks.size());
        EXPECT_EQ(parent.commands.front(), std::make_pair(int(id), int(BN_CLICKED)));
    }
}

// The rows of the picture that hold a dark (text) pixel.
std::vector<int> TextZeilen(const QImage& bild) {
    // Row numbers in ascending order, each at most once, so front and back are the top and bottom
    // of the text. Empty when the picture has no dark pixel.
    std::vector<int> zeilen;
    for (int y = 0; y < bild.height(); ++y) {
        // Four columns at either side are left out so that a dark border or frame at the edge is
        // not taken for text.
        for (int x = 4; x < bild.width() - 4; ++x) {
            if (qGray(bild.pixel(x, y)) < 80) {
                zeilen.push_back(y);
                break;
            }
        }
    }
    return zeilen;
}

TEST_F(ControlsTest, AMultiLineButtonWrapsItsTextOntoMoreLines) {
    // Both buttons have the same text and size and differ only in BS_MULTILINE, so a difference in
    // text height comes from wrapping.
    CButton eine;
    CButton mehrere;
    const char* text = "Ganze Kurve verwenden";
    ASSERT_TRUE(
        eine.Create(text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, At(5, 5, 80, 40), &parent, 61));
    ASSERT_TRUE(mehrere.Create(text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_MULTILINE,
                               At(5, 50, 80, 40), &parent, 62));
    Pump();
    const std::vector<int> einzeilig = TextZeilen(eine.GetWidget()->grab().toImage());
    const std::vector<int> umbrochen = TextZeilen(mehrere.GetWidget()->grab().toImage());
    // front() and back() below are undefined on an empty vector, so the test has to stop here if
    // no text was found.
    ASSERT_FALSE(einzeilig.empty());
    ASSERT_FALSE(umbrochen.empty());
    // Two lines of text span more than one line's height.
    EXPECT_GT(umbrochen.back() - umbrochen.front(), einzeilig.back() - einzeilig.front() + 5);
    CString gelesen;
    // Wrapping affects the display only; the window text comes back without added line breaks.
    mehrere.GetWindowText(gelesen);
    EXPECT_EQ(gelesen, CString(text));
}

TEST_F(ControlsTest, CheckRadioButtonLeavesOneOfTheRangeChecked) {
    std::vector<std::unique_ptr<CButton>> radios;
    for (UINT id = 60; id < 63; ++id) {
        radios.push_back(std::make_unique<CButton>());
        // Only the first button carries WS_GROUP, so all three form one group, which the automatic
        // radio buttons need to clear each other.
        ASSERT_TRUE(radios.back()->Create("r", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (id == 60 ? WS_GROUP : 0),
                                          At(5, 5 + 20 * int(id - 60), 80, 20), &parent, id));
    }
    parent.CheckRadioButton(60, 62, 61);
    EXPECT_EQ(parent.GetCheckedRadioButton(60, 62), 61);
    radios[2]->SendMessage(BM_CLICK);  // an automatic radio button clears its group
    EXPECT_EQ(parent.IsDlgButtonChecked(61), BST_UNCHECKED);
    EXPECT_EQ(parent.GetCheckedRadioButton(60, 62), 62);
}

TEST_F(ControlsTest, RangeControlsKeepTheirPositionsInRange) {
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE | PBS_VERTICAL, At(5, 5, 20, 100), &parent, 70));
    progress.SetRange(0, 25);
    progress.SetStep(10);
    // SetPos answers the position before the call, 0, and holds the new one at the upper end, 25.
    EXPECT_EQ(progress.SetPos(30), 0);
    EXPECT_EQ(progress.GetPos(), 25);
    progress.SetPos(20);
    // 20 + 10 = 30 lies 5 beyond the end of 25, so the bar goes on from 5.
    progress.StepIt();  // past the end: starts over
    EXPECT_EQ(progress.GetPos(), 5);

    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, At(5, 120, 200, 16), &parent, 71));
    // Range 0 to 100 with a page of 20 and a requested position of 95. The last position is the
    // one at which the page still fits, so 95 is pulled back.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 20, 95, 0};
    bar.SetScrollInfo(&info);
    EXPECT_EQ(bar.GetScrollPos(), 81);  // max - (page - 1)
    EXPECT_EQ(bar.GetScrollLimit(), 81);

    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, At(5, 140, 200, 30), &parent, 72));
    slider.SetRange(10, 50);
    slider.SetPos(70);
    EXPECT_EQ(slider.GetPos(), 50);
    int low = 0;
    int high = 0;
    slider.GetRange(low, high);
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(10, 50));
}

TEST_F(ControlsTest, SpinButtonStepsItsBuddyAndTheParentMayRefuse) {
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE, At(5, 5, 60, 20), &parent, 80));
    CSpinButtonCtrl spin;
    // UDS_AUTOBUDDY takes the preceding sibling as buddy, so the edit must be created directly
    // before the spin. UDS_SETBUDDYINT makes the spin write its position into it.
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_AUTOBUDDY, At(65, 5, 16, 20), &parent, 81));
    EXPECT_EQ(spin.GetBuddy()->m_hWnd, buddy.m_hWnd);
    spin.SetRange32(0, 3);
    spin.SetPos32(2);
    CString text;
    buddy.GetWindowText(text);
    EXPECT_EQ(text, CString("2"));
    spin.Step(+1);
    spin.Step(+1);  // at the upper end
    buddy.GetWindowText(text);
    EXPECT_EQ(text, CString("3"));
    // The parent is asked before the range is applied: the second step is reported too, though the
    // position is already 3.
    EXPECT_EQ(parent.deltas, (std::vector<int>{1, 1}));
    parent.refuseSpin = true;
    // The parent answers 1, so the position stays at 3 instead of going to 2.
    spin.Step(-1);
    EXPECT_EQ(spin.GetPos32(), 3);
}

// A label that colours itself through the reflected colour message.
class GreenLabel : public CStatic {
    DECLARE_MESSAGE_MAP()
public:
    CBrush brush;

protected:
    // A brush returned here settles the colours, so the parent's red and blue do not reach this
    // label. A plain static has no such handler and gets the parent's answer.
    HBRUSH CtlColor(CDC* pDC, UINT) {
        pDC->SetTextColor(RGB(255, 255, 255));
        pDC->SetBkMode(TRANSPARENT);
        if (brush.GetSafeHandle() == nullptr) {
            brush.CreateSolidBrush(RGB(0, 128, 0));
        }
        return static_cast<HBRUSH>(brush.GetSafeHandle());
    }
};
BEGIN_MESSAGE_MAP(GreenLabel, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

TEST_F(ControlsTest, ControlColoursComeFromTheLabelFirstThenItsParent) {
    CStatic plain;
    ASSERT_TRUE(plain.Create("rot", WS_CHILD | WS_VISIBLE, At(5, 5, 80, 20), &parent, 90));
    GreenLabel own;
    ASSERT_TRUE(own.Create("grün", WS_CHILD | WS_VISIBLE, At(5, 30, 80, 20), &parent, 91));
    // Colours are requested while the control paints, so both labels are grabbed before their
    // palettes are read.
    plain.GetWidget()->grab();
    own.GetWidget()->grab();
    const QPalette painted = plain.GetWidget()->palette();
    EXPECT_EQ(painted.color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(painted.color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(plain.GetWidget()->autoFillBackground());
    EXPECT_EQ(own.GetWidget()->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_FALSE(own.GetWidget()->autoFillBackground());  // transparent background mode
}

// A label that paints itself, or hands painting on to the standard static.
class SelfPaintingLabel : public CStatic {
    DECLARE_MESSAGE_MAP()
public:
    // Chooses between the label's own drawing and the standard one; the test switches it between
    // two grabs of the same label.
    bool own = true;
    int paints = 0;

protected:
    void OnPaint() {
        ++paints;
        if (!own) {
            // Hands the current paint message to the standard handling. No CPaintDC is created on
            // this path, since that would already begin and end the painting.
            Default();
            return;
        }
        CPaintDC dc(this);
        // Covers pixels 2 to 7 in both directions, so (4, 4) lies inside and (20, 10) shows the
        // background.
        dc.FillSolidRect(2, 2, 6, 6, RGB(0, 0, 255));
    }
};
BEGIN_MESSAGE_MAP(SelfPaintingLabel, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(ControlsTest, ALabelWithItsOwnPaintHandlerIsShownAsItDrawsOnTheBackground) {
    SelfPaintingLabel label;
    ASSERT_TRUE(label.Create("", WS_CHILD | WS_VISIBLE, At(5, 5, 40, 20), &parent, 92));
    QImage shown = label.GetWidget()->grab().toImage();
    EXPECT_GE(label.paints, 1);
    EXPECT_EQ(shown.pixelColor(4, 4), QColor(0, 0, 255));
    EXPECT_EQ(shown.pixelColor(20, 10), QColor(255, 0, 0));  // the parent's brush for statics

    label.own = false;
    shown = label.GetWidget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(4, 4), QColor(255, 0, 0));  // the standard painting
}

TEST_F(ControlsTest, TabsShowTheImagesOfTheirListAndChangeThemOnRequest) {
    // The tabs keep this list's address, as GetImageList shows, so it is declared first and
    // destroyed after them.
    CImageList images;
    ASSERT_TRUE(images.Create(23, 16, ILC_COLOR24 | ILC_MASK, 4, 0));
    for (QRgb colour : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(0, 0, 0)}) {
        QImage picture(23, 16, QImage::Format_ARGB32);
        picture.fill(colour);
        images.AddImage(picture);
    }
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, At(5, 5, 200, 30), &parent, 50));
    tabs.InsertItem(0, "Buchstaben");
    tabs.InsertItem(1, "Vorlagen");
    EXPECT_EQ(tabs.SetImageList(&images), nullptr);
    EXPECT_EQ(tabs.GetImageList(), &images);
    auto* bar = static_cast<QTabBar*>(tabs.GetWidget());
    EXPECT_TRUE(bar->tabIcon(0).isNull());  // no image chosen yet
    EXPECT_EQ(bar->iconSize(), QSize(23, 16));

    // Only the image is set, as the mask says, so the tab's text stays as it was. Index 2 is the
    // blue picture.
    TCITEM item{TCIF_IMAGE, 0, 0, nullptr, 0, 2, 0};
    ASSERT_TRUE(tabs.SetItem(0, &item));
    item.iImage = 7;  // beyond the list: shows nothing
    ASSERT_TRUE(tabs.SetItem(1, &item));
    // Starts at -5, a value no tab here has, so a GetItem that left the field alone would be
    // noticed.
    TCITEM read{TCIF_IMAGE, 0, 0, nullptr, 0, -5, 0};
    ASSERT_TRUE(tabs.GetItem(0, &read));
    EXPECT_EQ(read.iImage, 2);
    const QImage shown = bar->tabIcon(0).pixmap(QSize(23, 16)).toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_TRUE(bar->tabIcon(1).isNull());

    // A minimum width widens a narrow tab and answers the one before.
    tabs.InsertItem(2, "");
    CRect schmal;
    ASSERT_TRUE(tabs.GetItemRect(2, &schmal));
    ASSERT_LT(schmal.Width(), 80);
    // Answers -1 because no minimum was set before. Passing -1 later takes the minimum away again
    // and answers the 80 set here.
    EXPECT_EQ(tabs.SetMinTabWidth(80), -1);
    CRect breit;
    ASSERT_TRUE(tabs.GetItemRect(2, &breit));
    EXPECT_GE(breit.Width(), 80);
    EXPECT_EQ(tabs.SetMinTabWidth(-1), 80);
    tabs.DeleteItem(2);

    // "Buchstaben" moves from 0 to 1 and takes image 2 along, while the new tab starts without an
    // image, -1.
    tabs.InsertItem(0, "Neu");  // the images move with their tabs
    ASSERT_TRUE(tabs.GetItem(1, &read));
    EXPECT_EQ(read.iImage, 2);
    ASSERT_TRUE(tabs.GetItem(0, &read));
    EXPECT_EQ(read.iImage, -1);
}

// A parent that sorts its owner-drawn items by their data, largest last.
class SortingParent : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    std::vector<UINT> newItemIds;

protected:
    int OnCompareItem(int, LPCOMPAREITEMSTRUCT compare) {
        // The new item has no index yet while its place is being sought, so its id arrives as -1;
        // the test checks this for every comparison.
        newItemIds.push_back(compare->itemID1);
        // Compares instead of subtracting, because the data is unsigned and 10 - 20 would wrap to
        // a huge value.
        return compare->itemData1 < compare->itemData2 ? -1 : compare->itemData1 > compare->itemData2 ? 1 : 0;
    }
};
BEGIN_MESSAGE_MAP(SortingParent, CWnd)
    ON_WM_COMPAREITEM()
END_MESSAGE_MAP()

TEST_F(ControlsTest, SortedOwnerDrawnItemsWithoutStringsAreOrderedByTheOwner) {
    SortingParent owner;
    ASSERT_TRUE(CreateTopLevel(owner, 60, 60, 300, 200));
    CListBox list;
    // Without LBS_HASSTRINGS an owner-drawn list stores the pointer value given to AddString as
    // item data, so sorting has to ask the owner.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_SORT, At(5, 5, 100, 100), &owner, 23));
    CComboBox combo;
    ASSERT_TRUE(
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT, At(120, 5, 100, 100),
                     &owner, 24));
    // The value 10 comes twice: the owner calls the two equal and both must be kept, next to each
    // other.
    for (DWORD_PTR data : {30, 10, 20, 10}) {
        list.AddString(reinterpret_cast<LPCTSTR>(data));  // item data, never read as text
        combo.AddString(reinterpret_cast<LPCTSTR>(data));
    }
    std::vector<DWORD_PTR> listOrder;
    std::vector<DWORD_PTR> comboOrder;
    for (int i = 0; i < 4; ++i) {
        listOrder.push_back(list.GetItemData(i));
        comboOrder.push_back(combo.GetItemData(i));
    }
    EXPECT_EQ(listOrder, (std::vector<DWORD_PTR>{10, 10, 20, 30}));
    EXPECT_EQ(comboOrder, listOrder);
    // all_of is true for an empty range, so the check below would prove nothing if the owner had
    // not been asked at all.
    ASSERT_FALSE(owner.newItemIds.empty());
    EXPECT_TRUE(std::all_of(owner.newItemIds.begin(), owner.newItemIds.end(),
                            [](UINT id) { return id == UINT(-1); }));
}

// A parent that gives every owner-drawn item ten pixels per unit of its data.
class MeasuringParent : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    std::vector<UINT> measured;

protected:
    void OnMeasureItem(int, MEASUREITEMSTRUCT* item) {
        measured.push_back(item->itemID);
        // The height follows from the item's data, so 2, 4 and 1 give 20, 40 and 10 pixels.
        item->itemHeight = UINT(item->itemData * 10);
    }
};
BEGIN_MESSAGE_MAP(MeasuringParent, CWnd)
    ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

TEST_F(ControlsTest, VariableHeightItemsAreMeasuredOneByOne) {
    MeasuringParent owner;
    ASSERT_TRUE(CreateTopLevel(owner, 60, 60, 300, 200));
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE, At(5, 5, 100, 150), &owner, 25));
    // Drops anything measured during creation, leaving one entry for each AddString. The list is
    // not sorted, so the items get the ids 0, 1 and 2 in the order they are added.
    owner.measured.clear();
    for (DWORD_PTR data : {2, 4, 1}) {
        list.AddString(reinterpret_cast<LPCTSTR>(data));
    }
    EXPECT_EQ(owner.measured, (std::vector<UINT>{0, 1, 2}));
    EXPECT_EQ(std::vector<int>({list.GetItemHeight(0), list.GetItemHeight(1), list.GetItemHeight(2)}),
              std::vector<int>({20, 40, 10}));
    CRect first;
    CRect third;
    list.GetItemRect(0, &first);
    list.GetItemRect(2, &third);
    EXPECT_EQ(third.Height(), 10);
    EXPECT_EQ(third.top - first.top, 60);  // below 20 + 40
    // Answers 0 for success and changes this one item; its neighbour keeps 20, and an index past
    // the end is an error.
    EXPECT_EQ(list.SetItemHeight(1, 15), 0);
    EXPECT_EQ(list.GetItemHeight(1), 15);
    EXPECT_EQ(list.GetItemHeight(0), 20);
    EXPECT_EQ(list.SetItemHeight(7, 15), LB_ERR);
}

}  // namespace
