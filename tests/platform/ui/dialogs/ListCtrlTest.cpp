// Report lists: label editing in place, states, rectangles and hit tests,
// custom drawing and owner-drawn header items.

#include "DialogTestSupport.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/ui/controls/ListCtrl.h"

namespace {

// Tests a report list together with its parent, which records the list's notifications and answers
// those that need a decision; the fixture fills the list with two columns and three rows.
// NM_CUSTOMDRAW goes into a vector of its own, so repaints leave the other codes alone. An answer
// counts through the value in *pResult together with the TRUE that OnNotify returns. The records
// pile up until a test clears them.
class ListParent : public CWnd {
public:
    std::vector<UINT> codes;
    std::vector<std::pair<int, UINT>> changes;  // (item, new state)
    std::vector<CString> endTexts;              // "(null)" when cancelled
    bool drawCells = false;
    std::vector<DWORD> stages;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        // Each notification starts with an NMHDR, so the code can be read first; the casts to the
        // larger structures hold just for the codes tested before them.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == NM_CUSTOMDRAW) {
            auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
            stages.push_back(draw->nmcd.dwDrawStage);
            *pResult = CustomDraw(*draw);
            return TRUE;
        }
        codes.push_back(header->code);
        if (header->code == LVN_ITEMCHANGED) {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            changes.emplace_back(change->iItem, change->uNewState);
        }
        // The TRUE stored as the result makes the list take over the new text; with FALSE the item
        // would keep its old one.
        if (header->code == LVN_ENDLABELEDIT) {
            const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam);
            // A null pszText means that editing was cancelled. The text is copied, as the pointer
            // is good only during the notification.
            endTexts.emplace_back(info->item.pszText != nullptr ? info->item.pszText : "(null)");
            *pResult = TRUE;
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, pResult);
    }

private:
    // The list asks in stages and goes deeper only when told to: the answer to CDDS_PREPAINT
    // brings a call for each row, and the answer to that a call for each cell.
    LRESULT CustomDraw(NMLVCUSTOMDRAW& draw) {
        if (!drawCells) {
            return CDRF_DODEFAULT;
        }
        switch (draw.nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
            return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
            if (draw.iSubItem == 1) {
                CDC::FromHandle(draw.nmcd.hdc)->FillSolidRect(&draw.nmcd.rc, RGB(255, 0, 0));
                // Without CDRF_SKIPDEFAULT the list would draw its own cell over the red.
                return CDRF_SKIPDEFAULT;
            }
            return CDRF_DODEFAULT;
        default:
            return CDRF_DODEFAULT;
        }
    }
};

class ListCtrlTest : public DialogTest {
protected:
    ListParent parent;
    // Declared after its parent and therefore destroyed before it.
    CListCtrl list;
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(CreateTopLevel(parent, 50, 50, 400, 300));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_EDITLABELS | LVS_SINGLESEL,
                                CRect(5, 5, 305, 205), &parent, 40));
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 80);
        list.InsertColumn(1, "Wert", LVCFMT_RIGHT, 50);
        for (int i = 0; i < 3; ++i) {
            const char* names[] = {"Kreis", "Bogen", "Ecke"};
            list.InsertItem(i, names[i]);
            // Row i shows 10 * i in the second column and carries 100 + i as its data: for "Ecke"
            // that is 20 and 102.
            list.SetItemText(i, 1, std::to_string(10 * i).c_str());
            list.SetItemData(i, DWORD_PTR(100 + i));
        }
        // Drops what building the list reported, so a test sees just the codes it causes.
        parent.codes.clear();
    }
};

TEST_F(ListCtrlTest, ALabelIsEditedInPlaceAndTheParentDecides) {
    struct Case {
        const char* name;
        int item;
        Qt::Key key;
        CString ended;
        CString text;
    };
    const Case cases[] = {
        {"Enter keeps the text", 1, Qt::Key_Return, "neu", "neu"},
        {"Escape cancels", 2, Qt::Key_Escape, "(null)", "Ecke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one parent, so the records of the case before have to go first.
        parent.codes.clear();
        parent.endTexts.clear();
        CWnd* editor = list.EditLabel(c.item);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(list.GetEditControl()->m_hWnd, editor->m_hWnd);
        CString shown;
        editor->GetWindowText(shown);
        EXPECT_EQ(shown, list.GetItemText(c.item, 0));
        editor->SetWindowText("neu");
        QTest::keyClick(editor->GetWidget(), c.key);
        // Lets pending events run, so an editor that closes with a delay is gone before
        // GetEditControl is checked.
        Pump(20);
        std::vector<UINT> editCodes;
        // Other notifications may come in between; what counts is one start and one end, in this
        // order.
        std::copy_if(parent.codes.begin(), parent.codes.end(), std::back_inserter(editCodes),
                     [](UINT code) { return code == LVN_BEGINLABELEDIT || code == LVN_ENDLABELEDIT; });
        EXPECT_EQ(editCodes, (std::vector<UINT>{LVN_BEGINLABELEDIT, LVN_ENDLABELEDIT}));
        EXPECT_EQ(parent.endTexts, std::vector<CString>{c.ended});
        // On Escape the item keeps "Ecke", although the editor already held "neu".
        EXPECT_EQ(list.GetItemText(c.item, 0), c.text);
        EXPECT_EQ(list.GetEditControl(), nullptr);
    }
}

TEST_F(ListCtrlTest, StatesRectanglesAndHitTestsFollowTheColumns) {
    list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Exactly one entry: both states arrive in a single change, and filling the list in SetUp
    // reported none.
    EXPECT_EQ(parent.changes, (std::vector<std::pair<int, UINT>>{{2, LVIS_SELECTED | LVIS_FOCUSED}}));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 2);
    EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), LVIS_SELECTED);
    EXPECT_EQ(list.GetItemData(2), DWORD_PTR(102));

    CRect row;
    ASSERT_TRUE(list.GetItemRect(1, &row, LVIR_BOUNDS));
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(1, 1, LVIR_BOUNDS, cell));
    // The second column begins where the 80 pixels of the first end.
    EXPECT_EQ(cell.left - row.left, 80);
    EXPECT_EQ(cell.Width(), 50);
    // A point in the second column still counts as a hit on the row.
    EXPECT_EQ(list.HitTest(cell.CenterPoint()), 1);
    // The column index starts at -1, so the 1 checked below has to come from the call.
    LVHITTESTINFO info{POINT{cell.CenterPoint().x, cell.CenterPoint().y}, 0, -1, -1};
    EXPECT_EQ(list.SubItemHitTest(&info), 1);
    EXPECT_EQ(info.iSubItem, 1);
    // 200 pixels below row 1 lies past the last of the three rows.
    EXPECT_EQ(list.HitTest(CPoint(row.left + 5, row.bottom + 200)), -1);
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_GE(list.GetCountPerPage(), 3);
}

TEST_F(ListCtrlTest, ThePartDrawsTheCellsItAsksFor) {
    parent.drawCells = true;
    // grab paints the list at once, so the parent has been asked for each cell by the time it
    // returns.
    const QImage shown = list.GetWidget()->grab().toImage();
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(0, 1, LVIR_BOUNDS, cell));
    EXPECT_EQ(QColor(shown.pixel(cell.CenterPoint().x, cell.CenterPoint().y)), QColor(255, 0, 0));
    EXPECT_NE(std::find(parent.stages.begin(), parent.stages.end(), CDDS_ITEMPREPAINT | CDDS_SUBITEM),
              parent.stages.end());
}

class LoggingHeader : public CHeaderCtrl {
public:
    std::vector<UINT> drawn;
    // Replaces the drawing altogether: the item stays unpainted and just its index is kept.
    void DrawItem(LPDRAWITEMSTRUCT item) override { drawn.push_back(item->itemID); }
};

TEST_F(ListCtrlTest, AnOwnerDrawnHeaderItemIsDrawnByTheHeadersObject) {
    LoggingHeader header;
    // The object takes over the header window the list already has, so the list then finds this
    // object for its header.
    ASSERT_TRUE(header.SubclassWindow(list.GetHeaderCtrl()->m_hWnd));
    EXPECT_EQ(list.GetHeaderCtrl(), &header);
    EXPECT_EQ(header.GetItemCount(), 2);
    HDITEM item{};
    // The mask limits the call to the format; heading and width stay as they are.
    item.mask = HDI_FORMAT;
    item.fmt = HDF_OWNERDRAW;
    ASSERT_TRUE(header.SetItem(1, &item));
    header.GetWidget()->grab();
    // Item 0 lacks HDF_OWNERDRAW and must not turn up here.
    EXPECT_EQ(header.drawn, std::vector<UINT>{1});
    // The window belongs to the list and outlives this local object, so it is released before the
    // object goes.
    header.UnsubclassWindow();
}

}  // namespace

namespace {

TEST_F(ListCtrlTest, AColumnReportsItsFormatWidthAndHeadingAndMayBeMadeNarrow) {
    struct Case {
        int column;
        int format;
        int width;
        const char* heading;
    };
    const Case cases[] = {{0, LVCFMT_LEFT, 80, "Name"}, {1, LVCFMT_RIGHT, 50, "Wert"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        char heading[16] = {};
        // The -1 in format and width matches no case, so a field that GetColumn leaves unfilled
        // shows. The mask names the fields wanted, and the text needs both a buffer and its size.
        LVCOLUMN column{LVCF_FMT | LVCF_WIDTH | LVCF_TEXT, -1, -1, heading, int(sizeof(heading)), 0};
        ASSERT_TRUE(list.GetColumn(c.column, &column));
        EXPECT_EQ(column.fmt, c.format);
        EXPECT_EQ(column.cx, c.width);
        EXPECT_STREQ(heading, c.heading);
    }
    // Columns 0 and 1 exist, so 2 is the first index past the end. The mask does not ask for the
    // text, so its pointer may be null.
    LVCOLUMN none{LVCF_FMT, 0, 0, nullptr, 0, 0};
    EXPECT_FALSE(list.GetColumn(2, &none));
    // 3 pixels leave no room for the heading, yet the width has to be taken as given and not
    // raised to a minimum.
    ASSERT_TRUE(list.SetColumnWidth(1, 3));
    EXPECT_EQ(list.GetColumnWidth(1), 3);
}

}  // namespace
