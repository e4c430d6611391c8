/*
 * Runs a report-style list view on top of a Qt tree widget and speaks to the program in Win32 list
 * and header messages. CreateListViewControl builds the widget, its header and its delegate, and
 * gives list and header a window handle each. Most CListCtrl methods send an LVM_ message that
 * ListMessage answers; the ones that edit columns, texts or item data fetch the ReportWidget
 * through WidgetOf and work on it directly. Qt's selection and focus signals both end in
 * AnnounceStates, which compares rows with the states last told to the parent. Painting asks the
 * parent first, and its stored answer decides whether the delegate asks again for rows and cells.
 */
#include "platform/ui/controls/ListCtrl.h"

#include "platform/gdi/DC.h"
#include "platform/ui/Input.h"
#include "platform/ui/controls/ControlWindow.h"
#include "platform/ui/controls/OwnerDraw.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

#include <map>

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace ui {

namespace {

// Item data sits on column 0 under this role as a qlonglong. InsertColumn and DeleteColumn move
// texts alone, so the data stays in place when column 0 is inserted or removed.
constexpr int kDataRole = Qt::UserRole + 1;
// Used by InsertColumn when the caller passes a negative width; a width of 0 is taken as given.
constexpr int kDefaultColumnWidth = 60;
constexpr UINT kLabelEditorId = 1;

// The header of a report list: owner-drawn items paint through the list's
// WM_DRAWITEM, which reaches the header's own object when the list leaves it.
class OwnerHeader : public QHeaderView {
public:
    explicit OwnerHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    // Null until CreateListViewControl has made the header's window; until then sections are
    // painted by Qt.
    HWND hwnd = nullptr;
    // Filled by HDM_SETITEM. A section with no entry is painted by Qt and reported as HDF_STRING
    // by HDM_GETITEM.
    std::map<int, int> formats;  // HDF_ bits by section

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        const auto format = formats.find(logicalIndex);
        if (hwnd == nullptr || format == formats.end() || (format->second & HDF_OWNERDRAW) == 0) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        const QImage image =
            DrawOwnerItem(hwnd, ODT_HEADER, UINT(logicalIndex), ODA_DRAWENTIRE, 0, 0, rect, nullptr);
        painter->drawImage(rect.topLeft(), image);
    }
};

// The widget behind the list, together with the state that the message handler, the delegate and
// the label editor share.
class ReportWidget : public QTreeWidget {
public:
    // Set once MakeControl has returned. The key and mouse-press handlers leave the parent out
    // while it is null.
    HWND hwnd = nullptr;
    DWORD extended = 0;
    // The parent's answer to CDDS_PREPAINT, renewed at the start of paintEvent and read by
    // CustomDrawDelegate for the cells painted within it.
    LRESULT paintAnswer = CDRF_DODEFAULT;
    // The state last announced for an item. A missing entry reads as 0 through operator[], so a
    // new item counts as neither selected nor focused.
    std::map<const QTreeWidgetItem*, UINT> shownState;
    // Non-null while a label is being edited. It blocks a second editor and lets EndLabelEdit do
    // its work once per edit.
    HWND editor = nullptr;
    OwnerHeader* ownerHeader = nullptr;

    // Gives -1 for a null item, so a click on empty space reports row -1. The cast is there
    // because Qt's lookup takes a non-const pointer.
    int Row(const QTreeWidgetItem* item) const { return indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)); }
    UINT StateOf(const QTreeWidgetItem* item) const {
        return (item->isSelected() ? LVIS_SELECTED : 0) | (item == currentItem() ? LVIS_FOCUSED : 0);
    }
    // Client coordinates of the control from the viewport's.
    QRect ToClient(const QRect& r) const { return r.translated(viewport()->pos()); }
    // QRect's right and bottom are the last pixels inside, while RECT's lie one past them. A QRect
    // at x 10 and 50 wide has right() 59 and becomes a RECT from 10 to 60.
    RECT ToRect(const QRect& r) const { return RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

    // The parent hears every key first (LVN_KEYDOWN); a non-zero answer
    // keeps the list's own handling away.
    void keyPressEvent(QKeyEvent* event) override {
        NMLVKEYDOWN key{};
        key.wVKey = WORD(VirtualKeyOf(*event));
        if (hwnd != nullptr && NotifyParent(hwnd, key.hdr, LVN_KEYDOWN) != 0) {
            event->accept();
            return;
        }
        QTreeWidget::keyPressEvent(event);
    }
    // A right click is told (NM_RCLICK) once the row under it is selected.
    void mousePressEvent(QMouseEvent* event) override {
        // The base class goes first because it does the selecting; a parent that opens a menu on
        // NM_RCLICK then finds the clicked row already selected.
        QTreeWidget::mousePressEvent(event);
        if (hwnd != nullptr && event->button() == Qt::RightButton) {
            NMLISTVIEW click{};
            click.iItem = Row(itemAt(event->pos()));
            click.ptAction = POINT{event->pos().x(), event->pos().y()};
            NotifyParent(hwnd, click.hdr, NM_RCLICK);
        }
    }

    // Every state change, the user's and the program's, is announced.
    void AnnounceStates() {
        // Selection and focus arrive by separate signals, so one click can lead here twice. The
        // comparison with shownState keeps a row that was already told from being told again, at
        // the cost of walking the whole list on each call.
        for (int i = 0; i < topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = topLevelItem(i);
            const UINT now = StateOf(item);
            const UINT before = shownState[item];
            if (now == before) {
                continue;
            }
            // Recorded before the parent hears of it. A handler that changes states inside
            // LVN_ITEMCHANGED comes back into this method, and it must find this row up to date or
            // the same change would be announced again.
            shownState[item] = now;
            NMLISTVIEW change{};
            change.iItem = i;
            change.uNewState = now;
            change.uOldState = before;
            change.uChanged = LVIF_STATE;
            change.lParam = LPARAM(item->data(0, kDataRole).toLongLong());
            NotifyParent(hwnd, change.hdr, LVN_ITEMCHANGED);
        }
    }

    // Sends one custom-draw stage to the parent. The colours go both ways: the parent sees the
    // current ones and whatever it leaves in the structure returns to the caller. Row -1 stands
    // for the control as a whole and is sent as item 0 with no item state or data.
    LRESULT CustomDraw(DWORD stage, int row, int column, const QRect& rect, HDC dc, COLORREF& text, COLORREF& back) {
        NMLVCUSTOMDRAW draw{};
        draw.nmcd.dwDrawStage = stage;
        draw.nmcd.hdc = dc;
        draw.nmcd.rc = ToRect(rect);
        draw.nmcd.dwItemSpec = DWORD_PTR(std::max(row, 0));
        if (row >= 0 && row < topLevelItemCount()) {
            draw.nmcd.uItemState = topLevelItem(row)->isSelected() ? ODS_SELECTED : 0;
            draw.nmcd.lItemlParam = LPARAM(topLevelItem(row)->data(0, kDataRole).toLongLong());
        }
        draw.clrText = text;
        draw.clrTextBk = back;
        draw.iSubItem = column;
        const LRESULT answer = NotifyParent(hwnd, draw.nmcd.hdr, NM_CUSTOMDRAW);
        text = draw.clrText;
        back = draw.clrTextBk;
        return answer;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // These two just fill the structure for the whole-control stages. What the parent writes
        // to them goes no further, as the delegate takes its starting colours from the palette.
        COLORREF text = 0;
        COLORREF back = 0;
        // Must come before the base class paints, since the cells painted there look at
        // paintAnswer.
        paintAnswer = CustomDraw(CDDS_PREPAINT, -1, 0, viewport()->rect(), nullptr, text, back);
        QTreeWidget::paintEvent(event);
        if ((paintAnswer & CDRF_NOTIFYPOSTPAINT) != 0) {
            CustomDraw(CDDS_POSTPAINT, -1, 0, viewport()->rect(), nullptr, text, back);
        }
    }
    // Qt calls this because dragging is enabled at creation. The base version is not called, so Qt
    // starts no drag of its own.
    void startDrag(Qt::DropActions) override {
        // A drag is the parent's to run: it only hears that one begins.
        NMLISTVIEW begin{};
        begin.iItem = currentItem() != nullptr ? Row(currentItem()) : -1;
        // The cursor is mapped to the viewport and then moved by the viewport's offset, which
        // gives client coordinates of the control, header included.
        const QPoint at = viewport()->mapFromGlobal(QCursor::pos()) + viewport()->pos();
        begin.ptAction = POINT{at.x(), at.y()};
        NotifyParent(hwnd, begin.hdr, LVN_BEGINDRAG);
    }
};

// Cells the parent asks to draw (NM_CUSTOMDRAW for items and sub-items).
class CustomDrawDelegate : public QStyledItemDelegate {
public:
    explicit CustomDrawDelegate(ReportWidget* list) : QStyledItemDelegate(list), m_list(list) {}
    // Works by consent in steps. The control's answer must contain CDRF_NOTIFYITEMDRAW before the
    // row is asked about, and the row's answer CDRF_NOTIFYSUBITEMDRAW before the cell is. Where
    // either is missing, Qt paints the cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if ((m_list->paintAnswer & CDRF_NOTIFYITEMDRAW) == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QColor textColour = option.palette.color(QPalette::Text);
        const QColor backColour = option.palette.color(QPalette::Base);
        COLORREF text = RGB(textColour.red(), textColour.green(), textColour.blue());
        COLORREF back = RGB(backColour.red(), backColour.green(), backColour.blue());
        // The row question is put when column 0 is painted; cells in other columns reuse the
        // answer kept in m_rowAnswer.
        if (index.column() == 0) {
            m_rowAnswer = m_list->CustomDraw(CDDS_ITEMPREPAINT, index.row(), 0, option.rect, nullptr, text, back);
        }
        if ((m_rowAnswer & CDRF_NOTIFYSUBITEMDRAW) == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // Columns may be zero pixels wide, and a QImage without a size is null and cannot be drawn
        // on, so the image is at least 1 by 1.
        QImage cell(option.rect.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        cell.fill(backColour);
        CDC dc;
        dc.AttachImage(&cell);
        // Lets the parent draw with the rectangle it is given although the image holds a single
        // cell. For a cell at (120, 40) the origin becomes (-120, -40), so drawing at (120, 40)
        // lands on pixel (0, 0).
        dc.SetViewportOrg(-option.rect.left(), -option.rect.top());
        const COLORREF textBefore = text;
        const COLORREF backBefore = back;
        const LRESULT answer = m_list->CustomDraw(CDDS_ITEMPREPAINT | CDDS_SUBITEM, index.row(), index.column(),
                                                  option.rect, dc.GetSafeHdc(), text, back);
        // With CDRF_SKIPDEFAULT the parent's drawing is the whole cell. Otherwise the image is
        // dropped, and the colours the parent changed are what counts below.
        if ((answer & CDRF_SKIPDEFAULT) != 0) {
            painter->drawImage(option.rect.topLeft(), cell);
            return;
        }
        QStyleOptionViewItem shaded = option;
        if (text != textBefore) {
            shaded.palette.setColor(QPalette::Text, QColor(GetRValue(text), GetGValue(text), GetBValue(text)));
        }
        // Filled before the default paint, which puts the text on top; the other order would cover
        // it.
        if (back != backBefore) {
            painter->fillRect(option.rect, QColor(GetRValue(back), GetGValue(back), GetBValue(back)));
        }
        QStyledItemDelegate::paint(painter, shaded, index);
    }

private:
    ReportWidget* m_list;
    // Written from paint, which Qt declares const, hence mutable.
    mutable LRESULT m_rowAnswer = CDRF_DODEFAULT;
};

// Null for an index outside the list. A WPARAM made from -1 turns back into -1 here and so yields
// null as well, which LVM_SETITEMSTATE relies on when it tells "all rows" from a bad index.
QTreeWidgetItem* ItemAt(const ReportWidget& list, WPARAM index) {
    return int(index) >= 0 && int(index) < list.topLevelItemCount() ? list.topLevelItem(int(index)) : nullptr;
}

// Changes just the states named in mask and sends nothing itself; its caller blocks the signals
// and announces afterwards.
void SetState(ReportWidget& list, QTreeWidgetItem* item, UINT state, UINT mask) {
    if ((mask & LVIS_SELECTED) != 0) {
        item->setSelected((state & LVIS_SELECTED) != 0);
    }
    if ((mask & LVIS_FOCUSED) != 0) {
        if ((state & LVIS_FOCUSED) != 0) {
            // NoUpdate moves the focus alone. Without it Qt would change the selection along with
            // the current item.
            list.setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        } else if (list.currentItem() == item) {
            // One item at most has the focus, so clearing it on a different item must leave the
            // current one alone.
            list.setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
        }
    }
}

// Searches after start, which is itself left out, so -1 begins at row 0. With rows 1 and 4
// selected and LVNI_SELECTED given, start -1 finds 1, start 1 finds 4 and start 4 gives -1. The
// flags can be tested against the state because LVNI_ and LVIS_ use the same values for focused
// and selected.
int NextItem(const ReportWidget& list, int start, UINT flags) {
    for (int i = std::max(start + 1, 0); i < list.topLevelItemCount(); ++i) {
        const UINT state = list.StateOf(list.topLevelItem(i));
        if ((flags & (LVNI_FOCUSED | LVNI_SELECTED)) == 0 || (state & flags) != 0) {
            return i;
        }
    }
    return -1;
}

// Joins the rectangles of the row's cells, in client coordinates of the control.
QRect RowBounds(const ReportWidget& list, QTreeWidgetItem* item) {
    QRect row = list.visualItemRect(item);
    for (int c = 1; c < list.columnCount(); ++c) {
        row = row.united(list.visualRect(list.indexFromItem(item, c)));
    }
    return list.ToClient(row);
}

// The label editor: an edit over the item's first cell; Enter or focus
// loss ends it with the text, Escape without.
void EndLabelEdit(ReportWidget& list, int row, bool keep) {
    // The handle is taken and cleared before anything else. Telling the parent or destroying the
    // editor can take the focus away, and the WM_KILLFOCUS that follows calls this function again;
    // it then finds null and returns.
    const HWND editor = list.editor;
    if (editor == nullptr) {
        return;
    }
    list.editor = nullptr;
    CString text;
    if (CWnd* e = CWnd::FromHandle(editor)) {
        e->GetWindowText(text);
    }
    NMLVDISPINFO info{};
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    // A null text tells the parent that the edit was cancelled. Otherwise the pointer leads into
    // the local string, so it holds for the length of this notification and no longer.
    info.item.pszText = keep ? const_cast<LPSTR>(text.str().c_str()) : nullptr;
    info.item.cchTextMax = text.GetLength();
    const LRESULT accepted = NotifyParent(list.hwnd, info.hdr, LVN_ENDLABELEDIT);
    // The new label is stored only if the parent answers non-zero. The row is checked again
    // because the parent's handler may have removed items in the meantime.
    if (keep && accepted != 0 && row < list.topLevelItemCount()) {
        list.topLevelItem(row)->setText(0, ToQt(text));
    }
    // Not inside its own message: the editor goes once the loop runs.
    QTimer::singleShot(0, &list, [editor] {
        // The timer hangs on the list and does not fire once the list is gone. The editor may have
        // been destroyed separately before it runs, hence the check.
        if (IsWindow(editor)) {
            ::DestroyWindow(editor);
        }
    });
}

// Opens an edit box over column 0 of a row. Gives null for a row that does not exist, while
// another edit is open, when the parent refuses and when the edit window cannot be made.
HWND OpenLabelEditor(ReportWidget& list, int row) {
    QTreeWidgetItem* item = ItemAt(list, WPARAM(row));
    if (item == nullptr || list.editor != nullptr) {
        return nullptr;
    }
    const CString text = FromQt(item->text(0));
    NMLVDISPINFO begin{};
    begin.item.mask = LVIF_TEXT;
    begin.item.iItem = row;
    begin.item.pszText = const_cast<LPSTR>(text.str().c_str());
    if (NotifyParent(list.hwnd, begin.hdr, LVN_BEGINLABELEDIT) != 0) {
        return nullptr;  // the parent refused
    }
    // The editor is a child of the list's window and not of the viewport, so the cell has to be
    // moved to client coordinates first.
    const QRect cell = list.ToClient(list.visualRect(list.indexFromItem(item, 0)));
    ControlDesc desc;
    desc.className = "EDIT";
    desc.text = text;
    desc.style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
    desc.rect = RECT{cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1};
    desc.parent = list.hwnd;
    desc.id = kLabelEditorId;
    const HWND editor = CreateEditControl(desc);
    if (editor == nullptr) {
        return nullptr;
    }
    // Set before the editor gets the focus, because EndLabelEdit does nothing while this is null.
    list.editor = editor;
    QPointer<ReportWidget> guard(&list);
    // The edit's previous handler is kept and called at the end, so the edit goes on working for
    // what is not caught here. The guard covers the case that the list's widget goes before the
    // editor does.
    WindowDefault edit = Lookup(editor)->extraDefault;
    Lookup(editor)->extraDefault = [edit, guard, row](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        if (message == WM_GETDLGCODE) {
            // Claims Enter and Escape for the editor; a dialog would otherwise take them for its
            // default and cancel buttons.
            result = DLGC_WANTALLKEYS;
            return true;
        }
        if (guard && message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
            EndLabelEdit(*guard, row, wParam == VK_RETURN);
            result = 0;
            return true;
        }
        // The key press has already ended the edit, but the window lives until the event loop runs
        // and can still get the matching character. It is swallowed here so the edit does not
        // handle it.
        if (guard && message == WM_CHAR && (wParam == '\r' || wParam == 0x1B)) {
            result = 0;
            return true;
        }
        // Losing the focus keeps the text. After Enter or Escape this call does nothing, as the
        // editor handle is cleared by then. The message still goes on to the edit.
        if (guard && message == WM_KILLFOCUS) {
            EndLabelEdit(*guard, row, true);
        }
        return edit(message, wParam, lParam, result);
    };
    ::SetFocus(editor);
    ::SendMessage(editor, EM_SETSEL, 0, LPARAM(-1));
    return editor;
}

// Answers header messages from the list, which holds the widths and texts. The section comes in
// wParam, and an invalid one gives FALSE; handled turns false for messages not known here.
LRESULT HeaderMessage(ReportWidget& list, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    OwnerHeader* header = list.ownerHeader;
    const int section = int(wParam);
    const bool valid = section >= 0 && section < list.columnCount();
    switch (message) {
    case HDM_GETITEMCOUNT:
        return list.columnCount();
    case HDM_GETITEM: {
        auto* item = reinterpret_cast<HDITEM*>(lParam);
        if (!valid || item == nullptr) {
            return FALSE;
        }
        if ((item->mask & HDI_WIDTH) != 0) {
            item->cxy = list.columnWidth(section);
        }
        if ((item->mask & HDI_FORMAT) != 0) {
            // Looked up with count first, so that asking for a format does not add an entry to the
            // map.
            item->fmt = header->formats.count(section) != 0 ? header->formats[section] : int(HDF_STRING);
        }
        if ((item->mask & HDI_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0) {
            CopyText(FromQt(list.headerItem()->text(section)), WPARAM(item->cchTextMax), reinterpret_cast<LPARAM>(item->pszText));
        }
        return TRUE;
    }
    case HDM_SETITEM: {
        const auto* item = reinterpret_cast<const HDITEM*>(lParam);
        if (!valid || item == nullptr) {
            return FALSE;
        }
        if ((item->mask & HDI_WIDTH) != 0) {
            list.setColumnWidth(section, item->cxy);
        }
        if ((item->mask & HDI_FORMAT) != 0) {
            // Setting HDF_OWNERDRAW here is what makes paintSection hand the section to the
            // parent; the update below is needed because Qt does not watch this map.
            header->formats[section] = item->fmt;
        }
        if ((item->mask & HDI_TEXT) != 0 && item->pszText != nullptr) {
            list.headerItem()->setText(section, ToQt(item->pszText));
        }
        header->viewport()->update();
        return TRUE;
    }
    default:
        handled = false;
        return 0;
    }
}

// Declared ahead because CreateListViewControl uses it in a lambda and the definition follows
// further down.
LRESULT ListMessage(ReportWidget& list, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

}  // namespace

// Builds the widget fully before MakeControl gives it a window, then adds the header's window as a
// child of it. Returns null if the list's window cannot be made.
HWND CreateListViewControl(const ControlDesc& desc) {
    auto* list = new ReportWidget;
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    // A tree widget starts with one column, while a list view has none until InsertColumn is
    // called.
    list->setColumnCount(0);
    list->setSelectionMode((desc.style & LVS_SINGLESEL) != 0 ? QAbstractItemView::SingleSelection
                                                             : QAbstractItemView::ExtendedSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Enabled so that Qt calls startDrag, which passes the drag to the parent; DragOnly keeps the
    // list from accepting drops.
    list->setDragEnabled(true);
    list->setDragDropMode(QAbstractItemView::DragOnly);
    auto* header = new OwnerHeader(list);
    header->setSectionsClickable((desc.style & LVS_NOSORTHEADER) == 0);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);  // columns may be made as narrow as the program wants
    list->setHeader(header);
    list->ownerHeader = header;
    list->setHeaderHidden((desc.style & LVS_NOCOLUMNHEADER) != 0);
    list->setItemDelegate(new CustomDrawDelegate(list));
    // The callbacks hold this weak pointer, so one that runs after the widget is gone does
    // nothing.
    QPointer<ReportWidget> guard(list);
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, list, [guard] {
        if (guard) {
            guard->AnnounceStates();
        }
    });
    QObject::connect(list, &QTreeWidget::currentItemChanged, list, [guard] {
        if (guard) {
            guard->AnnounceStates();
        }
    });
    auto clicked = [guard](QTreeWidgetItem* item, int column, UINT code) {
        if (guard) {
            NMLISTVIEW click{};
            click.iItem = guard->Row(item);
            click.iSubItem = column;
            NotifyParent(guard->hwnd, click.hdr, code);
        }
    };
    QObject::connect(list, &QTreeWidget::itemClicked, list,
                     [clicked](QTreeWidgetItem* item, int column) { clicked(item, column, NM_CLICK); });
    QObject::connect(list, &QTreeWidget::itemDoubleClicked, list,
                     [clicked](QTreeWidgetItem* item, int column) { clicked(item, column, NM_DBLCLK); });
    QObject::connect(header, &QHeaderView::sectionClicked, list, [guard](int section) {
        if (guard) {
            NMLISTVIEW click{};
            // A column click belongs to no row, so the row is -1 and the section goes in iSubItem.
            click.iItem = -1;
            click.iSubItem = section;
            NotifyParent(guard->hwnd, click.hdr, LVN_COLUMNCLICK);
        }
    });
    const HWND hwnd = MakeControl(list, desc, [guard](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        if (!guard) {
            return false;
        }
        bool handled = false;
        result = ListMessage(*guard, message, wParam, lParam, handled);
        return handled;
    });
    if (hwnd == nullptr) {
        return nullptr;
    }
    list->hwnd = hwnd;
    // The header is a window of its own, for the program to subclass.
    const QRect place = header->geometry();
    const HWND headerWindow = CreateWidgetWindow(header, 0, WS_CHILD | WS_VISIBLE,
                                                 RECT{place.left(), place.top(), place.right() + 1, place.bottom() + 1},
                                                 hwnd, 0, nullptr);
    // If this window cannot be made the list still works; LVM_GETHEADER then answers null and so
    // does GetHeaderCtrl.
    if (headerWindow != nullptr) {
        Lookup(headerWindow)->ownsWidget = false;  // the list's widget owns it
        header->hwnd = headerWindow;
        Lookup(headerWindow)->extraDefault = [guard](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            if (!guard) {
                return false;
            }
            bool handled = false;
            result = HeaderMessage(*guard, message, wParam, lParam, handled);
            return handled;
        };
    }
    return hwnd;
}

namespace {

// The item is looked up once from wParam. For messages whose wParam is something else, such as
// LVM_SCROLL, the result is not used. Null means there is no such row, and the item messages
// answer FALSE or 0 for it.
LRESULT ListMessage(ReportWidget& list, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    QTreeWidgetItem* item = ItemAt(list, wParam);
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LVM_GETITEMCOUNT:
        return list.topLevelItemCount();
    case LVM_DELETEITEM:
        if (item == nullptr) {
            return FALSE;
        }
        list.shownState.erase(item);
        // Taking the item out leaves it to the caller, so it has to be deleted here.
        delete list.takeTopLevelItem(int(wParam));
        return TRUE;
    case LVM_DELETEALLITEMS:
        list.shownState.clear();
        list.clear();
        return TRUE;
    case LVM_GETNEXTITEM:
        return NextItem(list, int(wParam), UINT(LOWORD(DWORD(lParam))));
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (item == nullptr || rect == nullptr) {
            return FALSE;
        }
        // The caller passes the wanted part in rect->left: LVIR_LABEL gives the first cell, other
        // codes the whole row. It must be read before the rectangle is overwritten with the
        // result.
        const QRect bounds = rect->left == LVIR_LABEL
                                 ? list.ToClient(list.visualRect(list.indexFromItem(item, 0)))
                                 : RowBounds(list, item);
        *rect = list.ToRect(bounds);
        return TRUE;
    }
    case LVM_GETSUBITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // On entry top holds the column and left the area code. Column 0 is accepted even when the
        // list has no columns yet.
        if (item == nullptr || rect == nullptr || rect->top < 0 || rect->top >= std::max(1, list.columnCount())) {
            return FALSE;
        }
        // Sub-item 0 with LVIR_BOUNDS is the whole row.
        const QRect bounds = rect->top == 0 && rect->left == LVIR_BOUNDS
                                 ? RowBounds(list, item)
                                 : list.ToClient(list.visualRect(list.indexFromItem(item, rect->top)));
        *rect = list.ToRect(bounds);
        return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        // The point comes in client coordinates and Qt wants the viewport's. Under a header 24
        // pixels high, client y 30 is viewport y 6. A miss gives row -1 and sub-item 0.
        const QModelIndex hit = list.indexAt(QPoint(info->pt.x, info->pt.y) - list.viewport()->pos());
        info->iItem = hit.isValid() ? hit.row() : -1;
        info->iSubItem = hit.isValid() ? hit.column() : 0;
        info->flags = hit.isValid() ? LVHT_ONITEMLABEL : LVHT_NOWHERE;
        return info->iItem;
    }
    case LVM_ENSUREVISIBLE:
        if (item != nullptr) {
            list.scrollToItem(item);
        }
        return item != nullptr;
    case LVM_SCROLL:
        list.verticalScrollBar()->setValue(list.verticalScrollBar()->value() + int(lParam));
        list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->value() + int(wParam));
        return TRUE;
    case LVM_GETCOLUMNWIDTH:
        return int(wParam) < list.columnCount() ? list.columnWidth(int(wParam)) : 0;
    case LVM_SETCOLUMNWIDTH:
        if (int(wParam) >= list.columnCount()) {
            return FALSE;
        }
        // The width travels in the low word and is read back as a signed 16-bit value.
        list.setColumnWidth(int(wParam), int(SHORT(LOWORD(DWORD(lParam)))));
        return TRUE;
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(list.ownerHeader->hwnd);
    case LVM_GETTOPINDEX: {
        const QModelIndex top = list.indexAt(QPoint(1, 1));
        return top.isValid() ? top.row() : 0;
    }
    case LVM_GETCOUNTPERPAGE: {
        // Uniform row heights let the first row stand for the others; an empty list is estimated
        // from the font. A viewport 200 high with rows of 18 gives 11, the partly visible twelfth
        // not counted. The result is at least 1, and the inner limit prevents a division by zero.
        const int rowHeight = list.topLevelItemCount() > 0 ? list.visualItemRect(list.topLevelItem(0)).height()
                                                           : list.fontMetrics().height() + 4;
        return std::max(1, list.viewport()->height() / std::max(1, rowHeight));
    }
    case LVM_GETEDITCONTROL:
        return reinterpret_cast<LRESULT>(list.editor);
    case LVM_SETITEMSTATE: {
        // One change of several states is one notification per item.
        const auto* lv = reinterpret_cast<const LVITEM*>(lParam);
        // Index -1 addresses all rows, so a missing item is an error only for other indexes.
        if (int(wParam) != -1 && item == nullptr) {
            return FALSE;
        }
        {
            // Silences the two signals that lead to AnnounceStates; otherwise selecting and
            // focusing a row would be announced as separate changes.
            const QSignalBlocker block(&list);
            for (int i = 0; i < list.topLevelItemCount(); ++i) {
                if (int(wParam) == -1 || i == int(wParam)) {
                    SetState(list, list.topLevelItem(i), lv->state, lv->stateMask);
                }
            }
        }
        // Runs after the blocker's scope has closed, so changes the parent makes in its handler
        // give signals again.
        list.AnnounceStates();
        return TRUE;
    }
    case LVM_GETITEMSTATE:
        return item != nullptr ? LRESULT(list.StateOf(item) & UINT(lParam)) : 0;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = list.extended;
        // A mask of 0 means all bits. From 0x21, mask 0 with value 0x20 gives 0x20, while mask
        // 0x20 with value 0 clears that one bit and gives 0x01.
        const DWORD mask = wParam != 0 ? DWORD(wParam) : 0xFFFFFFFF;
        list.extended = (old & ~mask) | (DWORD(lParam) & mask);
        // The control is created selecting whole rows; from the first such message on,
        // LVS_EX_FULLROWSELECT decides.
        list.setSelectionBehavior((list.extended & LVS_EX_FULLROWSELECT) != 0 ? QAbstractItemView::SelectRows
                                                                             : QAbstractItemView::SelectItems);
        return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return list.extended;
    default:
        handled = false;
        return 0;
    }
}

}  // namespace

}  // namespace ui

namespace {

// The list's own widget, for the operations that work on items directly.
ui::ReportWidget* WidgetOf(HWND hwnd) {
    // Null for an unknown handle and also for a window whose widget is of another kind, so callers
    // have to check the result.
    ui::WindowRecord* r = ui::Lookup(hwnd);
    return r != nullptr ? dynamic_cast<ui::ReportWidget*>(r->widget.data()) : nullptr;
}

QTreeWidgetItem* ItemOf(HWND hwnd, int nItem) {
    ui::ReportWidget* list = WidgetOf(hwnd);
    return list != nullptr ? ui::ItemAt(*list, WPARAM(nItem)) : nullptr;
}

using ui::Send;

}  // namespace

// --- CHeaderCtrl -------------------------------------------------------------------------------

int CHeaderCtrl::GetItemCount() const { return int(Send(m_hWnd, HDM_GETITEMCOUNT)); }
// The mask in the structure says which fields to fill. For the text the caller must supply a
// buffer and its size in cchTextMax, or the text is left out.
BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pHeaderItem) const {
    return BOOL(Send(m_hWnd, HDM_GETITEM, WPARAM(nPos), reinterpret_cast<LPARAM>(pHeaderItem)));
}
BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pHeaderItem) {
    return BOOL(Send(m_hWnd, HDM_SETITEM, WPARAM(nPos), reinterpret_cast<LPARAM>(pHeaderItem)));
}
// Reached from OnChildNotify for WM_DRAWITEM; this version draws nothing.
void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_DRAWITEM) {
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult != nullptr) {
        *pResult = TRUE;
    }
    return TRUE;
}

// --- CListCtrl ---------------------------------------------------------------------------------

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, WC_LISTVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}

// Returns the position actually used: one past the end is moved to the end, a negative one gives
// -1. The last parameter is not used.
int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int) {
    ui::ReportWidget* list = WidgetOf(m_hWnd);
    if (list == nullptr || nCol < 0) {
        return -1;
    }
    const int at = std::min(nCol, list->columnCount());
    QTreeWidgetItem* header = list->headerItem();
    QStringList headings;
    for (int c = 0; c < list->columnCount(); ++c) {
        headings << header->text(c);
    }
    headings.insert(at, ui::ToQt(lpszColumnHeading != nullptr ? lpszColumnHeading : ""));
    // The items' texts move one column to the right from the new one on.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        // Runs from right to left so that a text is read before it is overwritten. Inserting at 1
        // into a, b, c first copies c, then b, and the line below empties column 1, leaving a,
        // empty, b, c.
        for (int c = list->columnCount(); c > at; --c) {
            item->setText(c, item->text(c - 1));
        }
        // Items may be inserted before the first column exists, with their label already in column
        // 0. The first column takes over that text, so it is not cleared then.
        if (at > 0 || list->columnCount() > 0) {
            item->setText(at, QString());
        }
    }
    list->setColumnCount(int(headings.size()));
    list->setHeaderLabels(headings);
    const Qt::Alignment align = nFormat == LVCFMT_RIGHT    ? Qt::AlignRight
                                : nFormat == LVCFMT_CENTER ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
    header->setTextAlignment(at, align | Qt::AlignVCenter);
    list->setColumnWidth(at, nWidth >= 0 ? nWidth : ui::kDefaultColumnWidth);
    return at;
}

BOOL CListCtrl::DeleteColumn(int nCol) {
    ui::ReportWidget* list = WidgetOf(m_hWnd);
    if (list == nullptr || nCol < 0 || nCol >= list->columnCount()) {
        return FALSE;
    }
    QStringList headings;
    for (int c = 0; c < list->columnCount(); ++c) {
        if (c != nCol) {
            headings << list->headerItem()->text(c);
        }
    }
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        // Runs from left to right, the reverse of InsertColumn, again so that a text is read
        // before it is overwritten.
        for (int c = nCol; c + 1 < list->columnCount(); ++c) {
            item->setText(c, item->text(c + 1));
        }
    }
    list->setColumnCount(int(headings.size()));
    list->setHeaderLabels(headings);
    return TRUE;
}

int CListCtrl::GetColumnWidth(int nCol) const { return int(Send(m_hWnd, LVM_GETCOLUMNWIDTH, WPARAM(nCol))); }
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    return BOOL(Send(m_hWnd, LVM_SETCOLUMNWIDTH, WPARAM(nCol), MAKELPARAM(cx, 0)));
}
int CListCtrl::GetItemCount() const { return int(Send(m_hWnd, LVM_GETITEMCOUNT)); }

// A position past the end appends. Works before the list has columns, as the label goes to column
// 0 regardless. The widget owns the item once it is inserted.
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    ui::ReportWidget* list = WidgetOf(m_hWnd);
    if (list == nullptr || nItem < 0) {
        return -1;
    }
    const int at = std::min(nItem, list->topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    item->setText(0, ui::ToQt(lpszItem != nullptr ? lpszItem : ""));
    item->setData(0, ui::kDataRole, QVariant::fromValue<qlonglong>(0));
    list->insertTopLevelItem(at, item);
    return at;
}

BOOL CListCtrl::DeleteItem(int nItem) { return BOOL(Send(m_hWnd, LVM_DELETEITEM, WPARAM(nItem))); }
BOOL CListCtrl::DeleteAllItems() { return BOOL(Send(m_hWnd, LVM_DELETEALLITEMS)); }

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    QTreeWidgetItem* item = ItemOf(m_hWnd, nItem);
    return item != nullptr && nSubItem >= 0 ? ui::FromQt(item->text(nSubItem)) : CString();
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
    QTreeWidgetItem* item = ItemOf(m_hWnd, nItem);
    ui::ReportWidget* list = WidgetOf(m_hWnd);
    // The item is tested first: a non-null item proves that the list exists, so reading its column
    // count afterwards cannot meet a null pointer.
    if (item == nullptr || nSubItem < 0 || nSubItem >= std::max(1, list->columnCount())) {
        return FALSE;
    }
    item->setText(nSubItem, ui::ToQt(lpszText != nullptr ? lpszText : ""));
    return TRUE;
}

// Gives 0 for a missing row, which cannot be told from stored data of 0.
DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    QTreeWidgetItem* item = ItemOf(m_hWnd, nItem);
    return item != nullptr ? DWORD_PTR(item->data(0, ui::kDataRole).toLongLong()) : 0;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    QTreeWidgetItem* item = ItemOf(m_hWnd, nItem);
    if (item == nullptr) {
        return FALSE;
    }
    item->setData(0, ui::kDataRole, QVariant::fromValue<qlonglong>(qlonglong(dwData)));
    return TRUE;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    return UINT(Send(m_hWnd, LVM_GETITEMSTATE, WPARAM(nItem), LPARAM(nMask)));
}

// nItem -1 applies the change to all rows, and the parent then gets one notification for each row
// whose state really changed.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    LVITEM item{};
    item.state = nState;
    item.stateMask = nMask;
    return BOOL(Send(m_hWnd, LVM_SETITEMSTATE, WPARAM(nItem), reinterpret_cast<LPARAM>(&item)));
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    return int(Send(m_hWnd, LVM_GETNEXTITEM, WPARAM(nItem), MAKELPARAM(nFlags, 0)));
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
    if (lpRect == nullptr) {
        return FALSE;
    }
    // The part code is passed in the caller's own rectangle, so left is overwritten even when the
    // call returns FALSE.
    lpRect->left = LONG(nCode);
    return BOOL(Send(m_hWnd, LVM_GETITEMRECT, WPARAM(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const {
    // Area and column go in through left and top. The local rectangle keeps ref untouched on
    // failure.
    RECT rect{nArea, iSubItem, 0, 0};
    const BOOL ok = BOOL(Send(m_hWnd, LVM_GETSUBITEMRECT, WPARAM(iItem), reinterpret_cast<LPARAM>(&rect)));
    if (ok) {
        ref = rect;
    }
    return ok;
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    LVHITTESTINFO info{POINT{pt.x, pt.y}, 0, -1, 0};
    const int item = int(Send(m_hWnd, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (pFlags != nullptr) {
        *pFlags = info.flags;
    }
    return item;
}

// Fills row, sub-item and flags in the caller's structure, which must not be null because
// ListMessage reads it directly.
int CListCtrl::SubItemHitTest(LVHITTESTINFO* pInfo) {
    return int(Send(m_hWnd, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(pInfo)));
}

int CListCtrl::GetTopIndex() const { return int(Send(m_hWnd, LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return int(Send(m_hWnd, LVM_GETCOUNTPERPAGE)); }
BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK) {
    return BOOL(Send(m_hWnd, LVM_ENSUREVISIBLE, WPARAM(nItem), LPARAM(bPartialOK)));
}
// Sends mask 0, so the whole style is replaced and bits left out are cleared. Combine with
// GetExtendedStyle to add one; the old style is returned.
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    return DWORD(Send(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LPARAM(dwNewStyle)));
}
DWORD CListCtrl::GetExtendedStyle() const { return DWORD(Send(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE)); }

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    const HWND header = reinterpret_cast<HWND>(Send(m_hWnd, LVM_GETHEADER));
    if (header == nullptr) {
        return nullptr;
    }
    // The header's object: the program's when it attached one, else the
    // list's own wrapper (not the window's permanent object, so the
    // program can still attach its own).
    if (auto* object = dynamic_cast<CHeaderCtrl*>(CWnd::FromHandlePermanent(header))) {
        return object;
    }
    // The one wrapper is a member of this object and is pointed at the header anew on each call,
    // so the result must not be used after the list object is gone.
    m_header.m_hWnd = header;
    return &m_header;
}

CWnd* CListCtrl::EditLabel(int nItem) {
    ui::ReportWidget* list = WidgetOf(m_hWnd);
    // Without LVS_EDITLABELS no editor is opened and the parent is not asked.
    if (list == nullptr || (GetStyle() & LVS_EDITLABELS) == 0) {
        return nullptr;
    }
    return CWnd::FromHandle(ui::OpenLabelEditor(*list, nItem));
}

CWnd* CListCtrl::GetEditControl() const {
    return CWnd::FromHandle(reinterpret_cast<HWND>(Send(m_hWnd, LVM_GETEDITCONTROL)));
}

BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const {
    ui::ReportWidget* list = WidgetOf(m_hWnd);
    if (list == nullptr || pColumn == nullptr || nCol < 0 || nCol >= list->columnCount()) {
        return FALSE;
    }
    if ((pColumn->mask & LVCF_FMT) != 0) {
        // Tested bit by bit, since InsertColumn stores the horizontal alignment together with
        // AlignVCenter and a plain comparison would fail.
        const int align = list->headerItem()->textAlignment(nCol);
        pColumn->fmt = (align & Qt::AlignRight) != 0     ? LVCFMT_RIGHT
                       : (align & Qt::AlignHCenter) != 0 ? LVCFMT_CENTER
                                                         : LVCFMT_LEFT;
    }
    if ((pColumn->mask & LVCF_WIDTH) != 0) {
        pColumn->cx = list->columnWidth(nCol);
    }
    if ((pColumn->mask & LVCF_TEXT) != 0 && pColumn->pszText != nullptr && pColumn->cchTextMax > 0) {
        ui::CopyText(ui::FromQt(list->headerItem()->text(nCol)), WPARAM(pColumn->cchTextMax),
                     reinterpret_cast<LPARAM>(pColumn->pszText));
    }
    return TRUE;
}
