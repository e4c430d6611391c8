// The editable list: clicks open cell editors on the focused row, Tab,
// Shift+Tab and Enter walk on (appending rows at the end), column kinds and
// handlers decide what a cell's editor is, and rows move by drag and drop.
// Every finished edit and every moved row reaches the parent.

#include "ControlTestSupport.h"

#include "controls/EditListCtrl.h"
#include "controls/InPlaceEdit.h"
#include "controls/ListCellHandler.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QTest>

namespace {

// The list's control id. It is also used as the sender when the drag tests build their own
// WM_NOTIFY.
constexpr UINT kListId = 40;

// What the parent hears from the list after edits and moves (not the
// selection-state changes).
struct Change {
    // For a moved row the list reports row 0 and column -1, whichever row was moved.
    int row;
    int column;
    bool operator==(const Change&) const = default;
};

// Lets a failed comparison print its changes as pairs, such as (1, 0).
std::ostream& operator<<(std::ostream& out, const Change& c) {
    return out << "(" << c.row << ", " << c.column << ")";
}

class ListOwner : public CWnd {
public:
    std::vector<Change> changes;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == LVN_ITEMCHANGED) {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            // An ordinary LVN_ITEMCHANGED for a selection or focus change has bits set in
            // uChanged. The list's own reports of edits and moves carry 0, and that is how they
            // are told apart.
            if (change->uChanged == 0) {
                EXPECT_EQ(header->idFrom, kListId);
                changes.push_back({change->iItem, change->iSubItem});
            }
        }
        // Notifications go on to the base class even after being recorded. The drag tests need
        // this, since they send LVN_BEGINDRAG to the owner and expect the list to start dragging.
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

// Draws its cells in the colour its text names and edits by replacing the text.
class ColourHandler : public CListCellHandler {
public:
    std::vector<CRect> editedRects;
    std::vector<CPoint> editedPoints;
    // With FALSE, EditCell() still records the call but leaves the text alone and reports no
    // change.
    BOOL changes = TRUE;
    BOOL EditCell(const CRect& rect, CPoint point, CString& text) override {
        editedRects.push_back(rect);
        editedPoints.push_back(point);
        if (changes) {
            // Switches between two values: "rot" becomes "blau", and anything else becomes "rot".
            text = text == "rot" ? "blau" : "rot";
        }
        return changes;
    }
    void DrawCell(CDC* pDC, const CRect& rect, const CString& text) override {
        pDC->FillSolidRect(&rect, text == "rot" ? RGB(255, 0, 0) : RGB(0, 0, 255));
    }
};

// The owner, handler and list objects last for the whole test while their windows may be rebuilt
// several times. What the objects remember is therefore put back in Build(), not in SetUp().
class EditListTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        Build();
    }
    // The owner with a list of four columns (name, digits, handler,
    // read-only) and three rows.
    void Build() {
        owner.changes.clear();
        handler.editedRects.clear();
        handler.editedPoints.clear();
        handler.changes = TRUE;
        // Column kinds are set on the list object and not only on its window, so settings from an
        // earlier case are dropped before the new window is made.
        list.ResetColumns();
        ASSERT_TRUE(CreateTopLevel(owner, 40, 40, 420, 260));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_EDITLABELS | LVS_SINGLESEL,
                                CRect(5, 5, 405, 245), &owner, kListId));
        const char* headings[] = {"Name", "Wert", "Farbe", "Fest"};
        for (int c = 0; c < 4; ++c) {
            list.InsertColumn(c, headings[c], c == 1 ? LVCFMT_RIGHT : LVCFMT_LEFT, 80);
        }
        // With these calls column 0 is plain text, column 1 takes digits, column 2 is edited by
        // the handler and column 3 is read-only. The cases below rely on this layout.
        list.SetColumnHandler(2, &handler);
        list.SetColumnReadOnly(3);
        list.SetColumnNumeric(1, TRUE);
        for (int r = 0; r < rows; ++r) {
            AddRow(r);
        }
        Pump();
    }
    void Rebuild() {
        // The owner goes first and takes the child list with it; Build() then creates both windows
        // again on the same objects.
        owner.DestroyWindow();
        Build();
    }
    // Row 1 reads "Zeile 1", "10", "blau", "x" and carries 101. The data keeps the original row
    // number, so a row can be recognised after it has moved.
    void AddRow(int r) {
        list.InsertItem(r, ("Zeile " + std::to_string(r)).c_str());
        list.SetItemText(r, 1, std::to_string(10 * r).c_str());
        list.SetItemText(r, 2, r % 2 == 0 ? "rot" : "blau");
        list.SetItemText(r, 3, "x");
        list.SetItemData(r, DWORD_PTR(100 + r));
    }
    QWidget* Viewport() const {
        return qobject_cast<QAbstractScrollArea*>(list.GetWidget())->viewport();
    }
    // The point is in the list's client coordinates, which suits messages sent to the list. Events
    // for the viewport need the offset taken off, as in ClickCell().
    CPoint CellCentre(int row, int column) const {
        CRect cell;
        EXPECT_TRUE(list.GetCellRect(row, column, LVIR_BOUNDS, cell));
        return cell.CenterPoint();
    }
    // A real click on a cell, as the mouse gives it.
    void ClickCell(int row, int column) {
        const CPoint at = CellCentre(row, column);
        const QPoint offset = Viewport()->pos();
        QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y) - offset);
        Pump();
    }
    // Returns null when no editor is open. Since Tab and Enter can replace the editor, the tests
    // ask again after each key and do not keep the pointer.
    CInPlaceEdit* Editor() const { return dynamic_cast<CInPlaceEdit*>(list.GetDlgItem(int(kInPlaceEditId))); }
    std::vector<CString> Column(int column) const {
        std::vector<CString> texts;
        for (int r = 0; r < list.GetItemCount(); ++r) {
            texts.push_back(list.GetItemText(r, column));
        }
        return texts;
    }
    void TypeText(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) {
            // The focus is looked up for each character, so typing reaches whichever window has
            // it. Open an editor or set the focus before calling this.
            QTest::keyClick(CWnd::GetFocus()->GetWidget(), *c);
        }
    }
    // Read by Build(), so a derived class has to change it before SetUp() runs.
    int rows = 3;
    ListOwner owner;
    ColourHandler handler;
    CEditListCtrl list;
};

TEST_F(EditListTest, TheFirstClickSelectsTheRowTheSecondOpensTheCellsEditor) {
    ClickCell(1, 1);
    EXPECT_EQ(list.GetFocusedItem(), 1);
    // The first click only moves the focus to the row. A cell opens when its row already has the
    // focus.
    EXPECT_EQ(Editor(), nullptr);
    ClickCell(1, 1);
    CInPlaceEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(CWnd::GetFocus(), editor);
    EXPECT_EQ(editor->m_nRow, 1);
    EXPECT_EQ(editor->m_nColumn, 1);
    // The digits style follows from SetColumnNumeric() and the right alignment from the column's
    // own format.
    EXPECT_NE(editor->GetStyle() & ES_NUMBER, 0u);
    EXPECT_NE(editor->GetStyle() & ES_RIGHT, 0u);
    int start = -1;
    int end = -1;
    editor->GetSel(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 2));  // "10" all selected
    // Clicks on read-only cells open nothing.
    Type(Qt::Key_Escape);
    // Row 1 still has the focus, so a click here would open an editor if the column allowed one.
    ClickCell(1, 3);
    EXPECT_EQ(Editor(), nullptr);
    // Enter on the list opens the focused row's first editable cell.
    QTest::keyClick(list.GetWidget(), Qt::Key_Return);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(std::make_pair(Editor()->m_nRow, Editor()->m_nColumn), std::make_pair(1, 0));
}

// Each case opens one cell, replaces its text and ends the edit with one key. It then checks the
// cell, the row count and where the next editor stands.
TEST_F(EditListTest, HowAnEditEndsDecidesTheCellAndTheNextEditor) {
    struct Case {
        const char* name;
        int row;
        int column;
        const char* typed;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        CString cell;       // the edited cell afterwards
        int rows;           // rows afterwards
        int editorRow;      // -1: no editor open
        int editorColumn;
    };
    // In the Tab case from column 1 the next cell belongs to the handler. It counts as opened, so
    // the walk stops there, yet no in-place editor exists and -1 is expected. Enter appends a row
    // only when the last row's cell has text: "c" in row 2 gives a fourth row with the editor at
    // (3, 0), and an empty cell gives neither.
    const Case cases[] = {
        {"Escape keeps the text", 1, 0, "neu", Qt::Key_Escape, Qt::NoModifier, "Zeile 1", 3, -1, -1},
        {"Enter goes down the column", 0, 1, "55", Qt::Key_Return, Qt::NoModifier, "55", 3, 1, 1},
        {"Tab skips to the handler's cell", 1, 1, "7", Qt::Key_Tab, Qt::NoModifier, "7", 3, -1, -1},
        {"Tab goes on to the next text cell", 0, 0, "a", Qt::Key_Tab, Qt::NoModifier, "a", 3, 0, 1},
        {"Shift+Tab from column 1 goes back to column 0", 2, 1, "9", Qt::Key_Tab, Qt::ShiftModifier, "9", 3, 2, 0},
        {"Shift+Tab on the first cell of row 0 stops", 0, 0, "b", Qt::Key_Tab, Qt::ShiftModifier, "b", 3, -1,
         -1},
        {"Enter in the last row with text appends a row", 2, 0, "c", Qt::Key_Return, Qt::NoModifier, "c", 4, 3,
         0},
        {"Enter in the last row on an empty cell appends none", 2, 0, "", Qt::Key_Return, Qt::NoModifier, "", 3,
         -1, -1},
        {"a digits-only column keeps the digits", 0, 1, "1a2", Qt::Key_Return, Qt::NoModifier, "12", 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        handler.changes = FALSE;  // the handler's cell counts as opened, its text stays
        list.SetFocus();
        list.SelectItem(c.row);
        ASSERT_TRUE(list.EditCell(c.row, c.column, CPoint(0, 0)));
        ASSERT_NE(Editor(), nullptr);
        // Emptied first, so that the typed characters are the whole new text.
        Editor()->SetWindowText("");
        TypeText(c.typed);
        QTest::keyClick(Editor()->GetWidget(), c.key, c.modifiers);
        Pump(10);
        EXPECT_EQ(list.GetItemText(c.row, c.column), c.cell);
        EXPECT_EQ(list.GetItemCount(), c.rows);
        ASSERT_FALSE(owner.changes.empty());
        // This holds for Escape as well: the parent hears of a cancelled edit too. Only the first
        // entry is checked, since the key may lead on to another cell.
        EXPECT_EQ(owner.changes.front(), (Change{c.row, c.column}));
        CInPlaceEdit* editor = Editor();
        EXPECT_EQ(editor != nullptr ? editor->m_nRow : -1, c.editorRow);
        EXPECT_EQ(editor != nullptr ? editor->m_nColumn : -1, c.editorColumn);
        if (editor != nullptr) {
            EXPECT_EQ(CWnd::GetFocus(), editor);
            EXPECT_EQ(list.GetFocusedItem(), c.editorRow);
        }
    }
}

// Unlike Enter, Tab appends a row even when the cell is empty: the second and third press both
// leave an empty cell.
TEST_F(EditListTest, TabOnTheLastCellOfTheLastRowAppendsOneRowPerPress) {
    list.SetColumnReadOnly(1);
    // The handler is removed before the column is made read-only, so that neither a handler nor an
    // editor can open there.
    list.SetColumnHandler(2, nullptr);
    list.SetColumnReadOnly(2);  // only column 0 is editable
    list.SetFocus();
    list.SelectItem(2);
    ASSERT_TRUE(list.EditCell(2, 0, CPoint(0, 0)));
    for (int press = 1; press <= 3; ++press) {
        ASSERT_NE(Editor(), nullptr);
        QTest::keyClick(Editor()->GetWidget(), Qt::Key_Tab);
        Pump(10);
        EXPECT_EQ(list.GetItemCount(), 3 + press);
        ASSERT_NE(Editor(), nullptr);
        EXPECT_EQ(Editor()->m_nRow, 2 + press);
        EXPECT_EQ(Editor()->m_nColumn, 0);
        EXPECT_EQ(list.GetItemText(2 + press, 0), CString(""));
    }
    // Three edits have ended, in rows 2, 3 and 4. The editor in row 5 is still open and has
    // reported nothing yet.
    EXPECT_EQ(owner.changes, (std::vector<Change>{{2, 0}, {3, 0}, {4, 0}}));
}

TEST_F(EditListTest, AHandlerColumnDrawsItsCellsAndHeaderAndStoresWhatItEdits) {
    ASSERT_TRUE(list.AttachHeaderHandler(2));
    // The handler object has now taken the place of the header control, so grabbing its widget
    // below gives the header's picture.
    EXPECT_EQ(list.GetHeaderCtrl(), &handler);
    const QImage shown = list.GetWidget()->grab().toImage();
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        // The picture is of the whole list widget and not of its viewport, so the client point is
        // used without an offset.
        const CPoint at = CellCentre(r, 2);
        const QColor expected = r % 2 == 0 ? QColor(255, 0, 0) : QColor(0, 0, 255);
        EXPECT_EQ(QColor(shown.pixel(at.x, at.y)), expected);
    }
    // The header item is a push button face with its text 4 pixels in.
    const QImage header = handler.GetWidget()->grab().toImage();
    CRect cell;
    ASSERT_TRUE(list.GetCellRect(0, 2, LVIR_BOUNDS, cell));
    const int left = list.GetColumnWidth(0) + list.GetColumnWidth(1);  // the section in the header
    const QColor face = QColor(GetRValue(GetSysColor(COLOR_BTNFACE)), GetGValue(GetSysColor(COLOR_BTNFACE)),
                               GetBValue(GetSysColor(COLOR_BTNFACE)));
    int inked = 0;
    int faced = 0;
    // Looks at 36 pixel columns from where the text starts. Dark pixels count as ink and exact
    // matches as button face. Both are only compared with low limits, so the font does not matter.
    for (int x = left + 4; x < left + 40; ++x) {
        for (int y = 2; y < header.height() - 2; ++y) {
            const QColor pixel(header.pixel(x, y));
            inked += pixel.lightness() < 80 ? 1 : 0;
            faced += pixel == face ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 10);  // "Farbe"
    EXPECT_GT(faced, 100);

    // Puts the focus on another row, so that the first click on row 0 only selects it.
    list.SelectItem(1);
    ClickCell(0, 2);  // selects
    ClickCell(0, 2);  // edits through the handler
    EXPECT_EQ(list.GetItemText(0, 2), CString("blau"));
    ASSERT_EQ(handler.editedRects.size(), 1u);
    // The handler is given the full cell bounds and the clicked point, both in list client
    // coordinates.
    EXPECT_EQ(handler.editedRects[0], cell);
    EXPECT_EQ(handler.editedPoints[0], CellCentre(0, 2));
    handler.changes = FALSE;
    // The search starts with the given column itself. It succeeds although the handler changes
    // nothing, because opening the cell is what counts. Without a mouse click the handler gets the
    // point (0, 0).
    EXPECT_TRUE(list.EditNextCell(1, 2, CEditListCtrl::Forwards));
    EXPECT_EQ(list.GetItemText(1, 2), CString("blau"));
    EXPECT_EQ(handler.editedPoints.back(), CPoint(0, 0));
}

TEST_F(EditListTest, ColumnKindsDecideWhichCellsOpen) {
    struct Case {
        const char* name;
        std::function<void(CEditListCtrl&)> configure;
        int column;
        int direction;
        int opened;  // the editor's column, -1 none
    };
    // The walk begins at the given column and stays in the row. Forwards from 3 there is nothing
    // after the read-only column; backwards from 3 it meets the handler in column 2, shown as -2.
    // A start at 7 is not pulled back to the last column. A width of 4 keeps column 3 closed even
    // though its type would allow editing.
    const Case cases[] = {
        {"forwards from a read-only column", [](CEditListCtrl&) {}, 3, CEditListCtrl::Forwards, -1},
        {"backwards over the read-only column", [](CEditListCtrl&) {}, 3, CEditListCtrl::Backwards, -2},
        {"cleared columns open nothing", [](CEditListCtrl& l) { l.ClearColumns(); }, 0, CEditListCtrl::Forwards,
         -1},
        {"reset columns are all text columns",
         [](CEditListCtrl& l) {
             l.ClearColumns();
             l.ResetColumns();
         },
         2, CEditListCtrl::Forwards, 2},
        {"a column beyond the list", [](CEditListCtrl&) {}, 7, CEditListCtrl::Backwards, -1},
        {"a column narrower than 5 pixels",
         [](CEditListCtrl& l) {
             l.SetColumnWidth(3, 4);
             l.SetColumnType(3, 10);
         },
         3, CEditListCtrl::Forwards, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        handler.changes = FALSE;
        c.configure(list);
        // The handler leaves no editor behind, so its call is recognised by the growth of its
        // record.
        const size_t handled = handler.editedRects.size();
        const BOOL found = list.EditNextCell(0, c.column, c.direction);
        const bool viaHandler = handler.editedRects.size() > handled;
        CInPlaceEdit* editor = Editor();
        // -2: the handler's column opened.
        const int opened = viaHandler ? -2 : editor != nullptr ? editor->m_nColumn : -1;
        EXPECT_EQ(opened, c.opened);
        // The return value has to agree in each case, and a cell opened by the handler counts as
        // found.
        EXPECT_EQ(found != FALSE, c.opened != -1);
    }
}

// ClearColumns() closes the columns but leaves the digits setting. ResetColumns() removes that
// setting and the handlers as well.
TEST_F(EditListTest, ClearingTheColumnsKeepsTheDigitsOnlyBits) {
    list.ClearColumns();
    EXPECT_TRUE(list.IsColumnNumeric(1));
    list.SetColumnType(1, 3);
    EXPECT_EQ(list.GetColumnLimit(1), 3);
    list.ResetColumns();
    EXPECT_FALSE(list.IsColumnNumeric(1));
    EXPECT_EQ(list.GetColumnHandler(2), nullptr);
    // Set again because the reset also dropped the limit. A positive type is the number of
    // characters the column takes, so of "12345" only "123" gets in.
    list.SetColumnType(1, 3);
    list.SetFocus();
    ASSERT_TRUE(list.EditCell(1, 1, CPoint(0, 0)));
    Editor()->SetWindowText("");
    TypeText("12345");
    CString typed;
    Editor()->GetWindowText(typed);
    EXPECT_EQ(typed, CString("123"));  // the column's limit
    QTest::keyClick(Editor()->GetWidget(), Qt::Key_Escape);  // cancelled: the cell keeps its text
    EXPECT_EQ(list.GetItemText(1, 1), CString("10"));
    // The cancelled edit is still reported once, although the cell kept "10".
    EXPECT_EQ(owner.changes, (std::vector<Change>{{1, 1}}));
}

class EditListDragTest : public EditListTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp(), which builds the rows from this number.
        rows = 5;
        EditListTest::SetUp();
    }
    // Drags a row and releases the mouse at a list client point.
    void DragRow(int row, CPoint drop) {
        NMLISTVIEW begin{};
        begin.hdr.hwndFrom = list.m_hWnd;
        begin.hdr.idFrom = kListId;
        begin.hdr.code = LVN_BEGINDRAG;
        begin.iItem = row;
        begin.ptAction = POINT{CellCentre(row, 0).x, CellCentre(row, 0).y};
        owner.SendMessage(WM_NOTIFY, kListId, reinterpret_cast<LPARAM>(&begin));
        EXPECT_TRUE(list.IsDragging());
        EXPECT_EQ(CWnd::GetCapture(), &list);
        list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(drop.x, drop.y));
        list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(drop.x, drop.y));
        EXPECT_FALSE(list.IsDragging());
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
    std::vector<DWORD_PTR> Order() const {
        std::vector<DWORD_PTR> order;
        for (int r = 0; r < list.GetItemCount(); ++r) {
            // Taking off the 100 that AddRow() put on gives the row's original number.
            order.push_back(list.GetItemData(r) - 100);
        }
        return order;
    }
};

// The points are measured once, before the loop, and stay right because Rebuild() gives the same
// layout each time.
TEST_F(EditListDragTest, ADroppedRowMovesInFrontOfTheRowBelowTheCursor) {
    CRect row2;
    ASSERT_TRUE(list.GetItemRect(2, &row2, LVIR_BOUNDS));
    CRect last;
    ASSERT_TRUE(list.GetItemRect(4, &last, LVIR_BOUNDS));
    struct Case {
        const char* name;
        int dragged;
        CPoint drop;
        std::vector<DWORD_PTR> order;
    };
    // A point 5 pixels above row 2 lies on row 1, and the row goes in front of row 2. Row 4
    // dropped there gives 0, 1, 4, 2, 3. Row 0 comes from above, so the others close up and it
    // ends at index 1. Below the last row there is no row to go in front of, so the dragged one is
    // appended.
    const Case cases[] = {
        {"between rows 1 and 2", 4, CPoint(30, row2.top - 5), {0, 1, 4, 2, 3}},
        {"downwards between rows 1 and 2", 0, CPoint(30, row2.top - 5), {1, 0, 2, 3, 4}},
        {"onto the blank area below the last row", 1, CPoint(30, last.bottom + 30), {0, 2, 3, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        const CString sub = list.GetItemText(c.dragged, 1);
        DragRow(c.dragged, c.drop);
        EXPECT_EQ(Order(), c.order);
        // Finds where the dragged row is expected to be. In the first case row 4 is at index 2,
        // and its second column must still read "40".
        const int at = int(std::find(c.order.begin(), c.order.end(), DWORD_PTR(c.dragged)) - c.order.begin());
        EXPECT_EQ(list.GetItemText(at, 1), sub);  // the sub-items went along
        EXPECT_EQ(list.GetItemCount(), 5);
        // One report for the whole move, although a row is both removed and inserted.
        EXPECT_EQ(owner.changes, (std::vector<Change>{{0, -1}}));
    }
}

TEST_F(EditListDragTest, DraggingOverTheLastVisibleRowScrollsOnAndOverTheTopRowBack) {
    // Forty rows do not fit in the window, so there is something to scroll to.
    for (int r = 5; r < 40; ++r) {
        AddRow(r);
    }
    Pump();
    NMLISTVIEW begin{};
    begin.hdr = NMHDR{list.m_hWnd, kListId, LVN_BEGINDRAG};
    begin.iItem = 0;
    begin.ptAction = POINT{CellCentre(0, 0).x, CellCentre(0, 0).y};
    owner.SendMessage(WM_NOTIFY, kListId, reinterpret_cast<LPARAM>(&begin));
    // The index of the last visible row: with the top at 0 and ten rows to a page it would be 9.
    const int last = list.GetTopIndex() + list.GetCountPerPage() - 1;
    const CPoint bottom = CellCentre(last, 0);
    list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(bottom.x, bottom.y));
    const int scrolled = list.GetTopIndex();
    EXPECT_GT(scrolled, 0);
    const CPoint top = CellCentre(scrolled, 0);
    list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(top.x, top.y));
    // One move over the top row scrolls back by exactly one row.
    EXPECT_EQ(list.GetTopIndex(), scrolled - 1);
    CRect window;
    owner.GetWindowRect(&window);
    CPoint outside(window.right + 500, window.bottom + 500);
    list.ScreenToClient(&outside);
    // Released far from the list, which ends the drag without a drop on a row.
    list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(outside.x, outside.y));
    EXPECT_FALSE(list.IsDragging());
}

TEST_F(EditListDragTest, ADropOutsideAnyListMovesNothing) {
    CRect window;
    owner.GetWindowRect(&window);
    // Far outside every window of the test.
    CPoint outside(window.right + 500, window.bottom + 500);
    // Mouse messages carry client coordinates, so the screen point is converted before it is sent.
    list.ScreenToClient(&outside);
    DragRow(3, outside);
    EXPECT_EQ(Order(), (std::vector<DWORD_PTR>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(owner.changes.empty());
}

TEST_F(EditListTest, Screenshot) {
    ASSERT_TRUE(list.AttachHeaderHandler(2));
    list.SetFocus();
    list.SelectItem(1);
    ASSERT_TRUE(list.EditCell(1, 0, CPoint(0, 0)));
    TypeText(" und mehr Text");
    Pump(10);
    CRect editor;
    Editor()->GetWindowRect(&editor);
    // The typed text is too long for the column, so the editor must have grown past the width its
    // cell would give it.
    EXPECT_GT(editor.Width(), list.GetColumnWidth(0) - 4);  // widened to its text
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs";
    // Saving an image does not create missing folders, so the path is made first.
    QDir().mkpath(folder);
    EXPECT_TRUE(owner.GetWidget()->grab().toImage().save(folder + "/edit_list.png"));
}

}  // namespace
