// The drag-sort list box: its owner draws the items; with dragging on, the
// selected items dragged elsewhere keep their order and the parent hears
// of it once; presses of both buttons are reported with their point.

#include "ControlTestSupport.h"

#include "controls/ControlNotices.h"
#include "controls/DragSortListBox.h"

#include <QAbstractScrollArea>
#include <QTest>

namespace {

// The box is created with this id, and it comes back as wParam in WM_DRAWITEM and in the box's
// notices.
constexpr UINT kBoxId = 1599;

// Counts the draw requests for the box and answers them itself. Everything else goes on to
// NoticeWnd, which logs the private messages.
class DrawingOwner : public NoticeWnd {
public:
    int drawn = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_DRAWITEM && wParam == kBoxId) {
            ++drawn;
            return TRUE;
        }
        return NoticeWnd::WindowProc(message, wParam, lParam);
    }
};

class DragSortTest : public ControlTest {
protected:
    // The tests with a case table call this again for each case. The owner object lives on between
    // cases, so its log and counter are emptied here by hand.
    void SetUp() override {
        ControlTest::SetUp();
        owner.notices.clear();
        owner.drawn = 0;
        ASSERT_TRUE(CreateTopLevel(owner, 60, 60, 220, 220));
        // LBS_HASSTRINGS makes an owner-drawn box keep its strings, which Order() needs to read
        // them back. LBS_EXTENDEDSEL allows several items to be selected.
        ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                                   LBS_EXTENDEDSEL | LBS_NOTIFY,
                               CRect(10, 10, 200, 200), &owner, kBoxId));
        for (int i = 0; i < 5; ++i) {
            box.AddString(CString(char('A' + i)));
            // The data is the letter's distance from 'A', so C carries 2. Order() uses this to
            // check that text and data moved together.
            box.SetItemData(i, DWORD_PTR(i));
        }
        Pump();
    }
    QWidget* Viewport() const { return qobject_cast<QAbstractScrollArea*>(box.GetWidget())->viewport(); }
    // Mouse events go to the viewport, while item rectangles count from the client area. The
    // viewport's own position is therefore taken off: with a viewport at (1, 1), client point (40,
    // 10) becomes (39, 9).
    QPoint At(CPoint client) const { return QPoint(client.x, client.y) - Viewport()->pos(); }
    CPoint ItemCentre(int i) const {
        CRect rect;
        box.GetItemRect(i, &rect);
        return rect.CenterPoint();
    }
    // Presses on one item, moves by steps and releases at a client point.
    void Drag(int from, CPoint to) {
        QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, At(ItemCentre(from)));
        const CPoint start = ItemCentre(from);
        // Four equal steps end exactly on the target: from y 10 to y 50 they are 20, 30, 40 and
        // 50. When the target is the starting point, all steps stay there and the drag is a plain
        // click.
        for (int step = 1; step <= 4; ++step) {
            const CPoint p(start.x + (to.x - start.x) * step / 4, start.y + (to.y - start.y) * step / 4);
            QTest::mouseMove(Viewport(), At(p));
        }
        QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, At(to));
        Pump();
    }
    std::string Order() const {
        std::string order;
        for (int i = 0; i < box.GetCount(); ++i) {
            CString text;
            box.GetText(i, text);
            order += text.str();
            EXPECT_EQ(box.GetItemData(i), DWORD_PTR(text.str()[0] - 'A'));  // the data went along
        }
        return order;
    }
    // The item under a point as the notices carry it.
    int ItemAt(LPARAM point) const {
        BOOL outside = FALSE;
        const int item = int(box.ItemFromPoint(CPoint(GET_X_LPARAM(point), GET_Y_LPARAM(point)), outside));
        return outside ? -1 : item;
    }
    // Button presses are logged in the same list, so the move notices have to be picked out.
    std::vector<Notice> Moves() const {
        std::vector<Notice> moves;
        for (const Notice& n : owner.notices) {
            if (n.message == UM_DRAGSORT_MOVED) {
                moves.push_back(n);
            }
        }
        return moves;
    }
    void SelectOnly(std::initializer_list<int> items) {
        // Index -1 addresses all items, which clears the old selection before the wanted ones are
        // added.
        box.SetSel(-1, FALSE);
        for (int i : items) {
            box.SetSel(i, TRUE);
        }
    }
    DrawingOwner owner;
    CDragSortListBox box;
};

TEST_F(DragSortTest, TheOwnerDrawsTheItems) {
    box.GetWidget()->grab();
    // At least five and not exactly five, because painting before the grab counts as well.
    EXPECT_GE(owner.drawn, 5);
}

// The drop points are worked out once, before the loop, and hold for each case because SetUp()
// lays the box out the same way every time.
TEST_F(DragSortTest, SelectedItemsDraggedElsewhereKeepTheirOrder) {
    CRect last;
    box.GetItemRect(4, &last);
    struct Case {
        const char* name;
        bool enabled;
        std::initializer_list<int> selected;
        int pressed;
        CPoint drop;
        std::string order;
    };
    // The half of the item under the mouse decides the side. A dropped on the lower half of C
    // lands behind it, giving BCADE. B and D taken out leave ACE and are then appended together,
    // giving ACEBD.
    const Case cases[] = {
        {"dragging off moves nothing", false, {1, 3}, 1, CPoint(40, last.bottom + 40), "ABCDE"},
        {"two apart to the end", true, {1, 3}, 3, CPoint(40, last.bottom + 40), "ACEBD"},
        {"one onto the upper half of the first", true, {4}, 4, CPoint(40, ItemCentre(0).y - 2), "EABCD"},
        {"one onto the lower half of the third", true, {0}, 0, CPoint(40, ItemCentre(2).y + 2), "BCADE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        box.EnableDragging(c.enabled ? TRUE : FALSE);
        SelectOnly(c.selected);
        owner.notices.clear();
        Drag(c.pressed, c.drop);
        EXPECT_EQ(Order(), c.order);
        // One notice is expected however many items were moved, and none when dragging is off.
        const std::vector<Notice> expected =
            c.enabled ? std::vector<Notice>{{UM_DRAGSORT_MOVED, kBoxId, 0}} : std::vector<Notice>{};
        EXPECT_EQ(Moves(), expected);
        ASSERT_FALSE(owner.notices.empty());
        // The press is reported first, whether dragging is on or off.
        EXPECT_EQ(owner.notices.front().message, UINT(UM_DRAGSORT_LBUTTON));
        EXPECT_EQ(ItemAt(owner.notices.front().lParam), c.pressed);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        if (c.enabled) {
            EXPECT_EQ(box.GetSelCount(), int(c.selected.size()));  // the moved items stay selected
        }
        // Destroying the owner takes the child box with it, so the next SetUp() can create both
        // again.
        owner.DestroyWindow();
    }
}

TEST_F(DragSortTest, AClickOnTheSelectionWithoutMovingSelectsTheItemAlone) {
    box.EnableDragging(TRUE);
    SelectOnly({1, 3});
    // The press lands on an item that is already selected and the mouse stays put. Only then does
    // the selection shrink to that item; in a real drag both items must remain selected.
    Drag(3, ItemCentre(3));
    EXPECT_EQ(Order(), "ABCDE");
    EXPECT_TRUE(Moves().empty());
    EXPECT_EQ(box.GetSelCount(), 1);
    EXPECT_GT(box.GetSel(3), 0);
}

TEST_F(DragSortTest, MovingTheSelectionToAnIndexTellsTheParent) {
    struct Case {
        const char* name;
        std::initializer_list<int> selected;
        int index;
        std::string order;
    };
    // The index counts in the list as it was before the move. With A and E moved to 2, they land
    // in front of C, giving BAECD; counted after their removal it would be BCAED. An index past
    // the end means the end.
    const Case cases[] = {{"to the front", {2, 4}, 0, "CEABD"},
                          {"to the end", {0, 1}, 5, "CDEAB"},
                          {"beyond the end", {0}, 99, "BCDEA"},
                          {"into the middle", {0, 4}, 2, "BAECD"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SelectOnly(c.selected);
        EXPECT_TRUE(box.MoveSelection(c.index));
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(Moves(), (std::vector<Notice>{{UM_DRAGSORT_MOVED, kBoxId, 0}}));
        owner.DestroyWindow();
    }
    // The last case destroyed the window, so a new one is needed to check that an empty selection
    // moves nothing and tells nobody.
    SetUp();
    SelectOnly({});
    EXPECT_FALSE(box.MoveSelection(0));
    EXPECT_TRUE(Moves().empty());
}

TEST_F(DragSortTest, RightButtonPressAndReleaseAreReportedWithThePoint) {
    const CPoint at = ItemCentre(2);
    QTest::mousePress(Viewport(), Qt::RightButton, Qt::NoModifier, At(at));
    QTest::mouseRelease(Viewport(), Qt::RightButton, Qt::NoModifier, At(at));
    // Exactly one notice for each of press and release, in that order, both with the client point
    // in lParam.
    ASSERT_EQ(owner.notices.size(), 2u);
    EXPECT_EQ(owner.notices[0].message, UINT(UM_RBUTTON_DOWN));
    EXPECT_EQ(owner.notices[1].message, UINT(UM_RBUTTON_UP));
    for (const Notice& n : owner.notices) {
        EXPECT_EQ(n.wParam, WPARAM(kBoxId));
        EXPECT_EQ(ItemAt(n.lParam), 2);
    }
}

}  // namespace
