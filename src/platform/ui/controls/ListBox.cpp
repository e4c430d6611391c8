/*
 * Runs a Win32-style list box on top of a QListWidget. Most CListBox methods only send an LB_
 * message to their window; the handler installed by CreateListBoxControl passes it to ListMessage,
 * which reads or changes the widget and answers as a list box would. Changes made by the user come
 * the other way, as Qt signals that queue redraws and notify the parent. For owner-drawn styles
 * the delegate calls ListWidget::Paint, which asks the owner for a picture and caches it per item.
 * The widget's hwnd ties these paths together and is set once the control has been made.
 */
#include "platform/ui/controls/ListBox.h"

#include "platform/ui/Input.h"
#include "platform/ui/controls/ControlWindow.h"
#include "platform/ui/controls/OwnerDraw.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <map>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace ui {

namespace {

// Holds the item's DWORD_PTR data as a qulonglong; in a list without strings this is all an item
// has.
constexpr int kDataRole = Qt::UserRole + 1;
// The selection state the item was last marked as showing, compared with the real one to find
// which items changed.
constexpr int kShownSelectedRole = Qt::UserRole + 2;
constexpr int kDefaultItemHeight = 16;

bool OwnerDrawn(DWORD style) {
    return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}
// Decides how lParam is read when an item is added: as text when true, as the item's data when
// false.
bool HasStrings(DWORD style) {
    return !OwnerDrawn(style) || (style & LBS_HASSTRINGS) != 0;
}

// The list widget of a list box: owner-drawn items paint through the
// parent's WM_DRAWITEM. Each item keeps the image its owner drew, which
// Qt's repaints show again; selection and focus changes draw over it
// (ODA_SELECT, ODA_FOCUS) as they do in a list box, and a new or resized
// item asks for ODA_DRAWENTIRE.
class ListWidget : public QListWidget {
public:
    HWND hwnd = nullptr;
    int itemHeight = kDefaultItemHeight;
    // Both maps are keyed by item address, so an entry has to go when its item is deleted; a later
    // item could be given the same address.
    std::map<const QListWidgetItem*, QImage> drawn;
    std::map<const QListWidgetItem*, UINT> pendingAction;
    QListWidgetItem* focusItem = nullptr;

    UINT StateOf(const QListWidgetItem* item) const {
        UINT state = item->isSelected() ? ODS_SELECTED : 0;
        // Focus needs both: the item is the current one and the widget itself has the keyboard
        // focus.
        state |= item == currentItem() && hasFocus() ? ODS_FOCUS : 0;
        state |= isEnabled() ? 0 : ODS_DISABLED;
        return state;
    }

    // Draws an item with the action (ODA_SELECT, ODA_FOCUS) at once.
    void DrawAction(QListWidgetItem* item, UINT action) {
        // A null item is normal here, for instance a focus change in a list with no current item,
        // or no earlier selection in LB_SETCURSEL.
        if (item == nullptr || (Lookup(hwnd) == nullptr)) {
            return;
        }
        // Actions are or-ed together so that a selection and a focus change before the next paint
        // both survive. The update only schedules that paint; Paint takes the entry out and does
        // the drawing, with the item's state as it is then.
        pendingAction[item] |= action;
        viewport()->update(visualItemRect(item));
    }

    // Gives the item's picture at the size of rect. With nothing pending and a cached picture of
    // the same size, that picture is returned without asking the owner. With an action pending on
    // such a picture, only the action is drawn over it. Otherwise the owner draws the whole item.
    QImage Paint(const QListWidgetItem* item, const QRect& rect) {
        const int index = row(item);
        UINT action = ODA_DRAWENTIRE;
        const QImage* base = nullptr;
        // What the owner drew stays on the screen until something changes it.
        const auto cached = drawn.find(item);
        const bool pending = pendingAction.count(item) != 0;
        if (!pending && cached != drawn.end() && cached->second.size() == rect.size()) {
            return cached->second;
        }
        // The pending entry is used up either way. Without a picture of the right size the action
        // stays ODA_DRAWENTIRE, and StateOf still carries the selection and focus into that full
        // drawing.
        if (auto p = pendingAction.find(item); p != pendingAction.end()) {
            auto d = drawn.find(item);
            if (d != drawn.end() && d->second.size() == rect.size()) {
                action = p->second;
                base = &d->second;
            }
            pendingAction.erase(p);
        }
        // A selection and a focus change arriving together are two actions.
        QImage image;
        // With ODA_SELECT and ODA_FOCUS both pending on a cached picture, the first pass is
        // skipped, the second draws the selection over the cached picture and the third draws the
        // focus over that result.
        for (UINT one : {ODA_DRAWENTIRE, ODA_SELECT, ODA_FOCUS}) {
            if ((action & one) == 0) {
                continue;
            }
            image = DrawOwnerItem(hwnd, ODT_LISTBOX, UINT(index), one, StateOf(item),
                                  DWORD_PTR(item->data(kDataRole).toULongLong()), rect, base);
            // Stored before the next pass so that base is the picture just drawn; map entries do
            // not move, so the pointer stays good.
            drawn[item] = image;
            base = &drawn[item];
        }
        return image;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        ApplyControlColours(hwnd, WM_CTLCOLORLISTBOX);
        QListWidget::paintEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        // Only the current item shows focus, so it is the only one to redraw.
        DrawAction(currentItem(), ODA_FOCUS);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QListWidget::focusOutEvent(event);
        DrawAction(currentItem(), ODA_FOCUS);
    }
};

class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    explicit OwnerDrawDelegate(ListWidget* list) : QStyledItemDelegate(list), m_list(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QListWidgetItem* item = m_list->item(index.row());
        if (item == nullptr) {
            return;
        }
        // The owner draws in a rectangle starting at (0, 0); the item's real position is applied
        // only when the finished picture is placed.
        const QImage image = m_list->Paint(item, QRect(QPoint(0, 0), option.rect.size()));
        painter->drawImage(option.rect.topLeft(), image);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Variable-height items keep their own measured height.
        const int own = index.data(Qt::SizeHintRole).toSize().height();
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), own > 0 ? own : m_list->itemHeight);
    }

private:
    ListWidget* m_list;
};

// Shared by the signal handlers and the message handler, which keep it alive through a shared_ptr.
struct ListState {
    DWORD style = 0;
};

// Puts in one item and returns its final index. The index asked for counts only when no sorting
// applies; a sorted add finds its own place, by text or by asking the owner.
int InsertAt(ListWidget& list, DWORD style, int index, const CString& text, DWORD_PTR data, bool sorted) {
    if (sorted && (style & LBS_SORT) != 0 && HasStrings(style)) {
        index = 0;
        // Equal texts go after those already there: adding "pear" to "apple", "Pear" passes both
        // and lands at 2.
        while (index < list.count() &&
               FromQt(list.item(index)->text()).CompareNoCase(text.str().c_str()) <= 0) {
            ++index;
        }
    } else if (sorted && (style & LBS_SORT) != 0) {
        // Without strings there is no text to compare, so the order is found from the item data
        // instead.
        index = SortedOwnerPosition(list.hwnd, ODT_LISTBOX, data, list.count(), [&list](int i) {
            return DWORD_PTR(list.item(i)->data(kDataRole).toULongLong());
        });
    } else if (index < 0 || index > list.count()) {
        // An index out of range, including the -1 of LB_ADDSTRING, appends.
        index = list.count();
    }
    list.drawn.clear();  // the items after it have new numbers
    auto* item = new QListWidgetItem(HasStrings(style) ? ToQt(text) : QString());
    item->setData(kDataRole, QVariant::fromValue<qulonglong>(data));
    list.insertItem(index, item);
    // Measured after the insertion, when the index is final.
    const int height = (style & LBS_OWNERDRAWVARIABLE) != 0
                           ? MeasureOwnerItem(list.hwnd, ODT_LISTBOX, UINT(index), data, list.itemHeight)
                           : list.itemHeight;
    item->setSizeHint(QSize(0, height));
    return index;
}

// Searches in a circle, ignoring case, beginning after startAfter. With 5 items and startAfter 3
// it tries 4, 0, 1, 2, 3, so the starting item comes last. A startAfter of -1 or past the end
// begins at 0.
int FindFrom(const ListWidget& list, int startAfter, const CString& text, bool exact) {
    const int count = list.count();
    if (count == 0) {
        return LB_ERR;
    }
    const int start = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % count;
        const CString item = FromQt(list.item(i)->text());
        // An inexact search matches the beginning of an item, not its middle; the length test
        // rules out items shorter than the text.
        const bool hit = exact ? item.CompareNoCase(text.str().c_str()) == 0
                               : item.GetLength() >= text.GetLength() &&
                                     item.Left(text.GetLength()).CompareNoCase(text.str().c_str()) == 0;
        if (hit) {
            return i;
        }
    }
    return LB_ERR;
}

bool Multiple(DWORD style) {
    return (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

LRESULT ListMessage(ListWidget& list, ListState& state, UINT message, WPARAM wParam, LPARAM lParam,
                    bool& handled) {
    handled = true;
    const int count = list.count();
    // The meaning of wParam depends on the message; valid says something only where it is an item
    // index.
    const int index = int(wParam);
    const bool valid = index >= 0 && index < count;
    // This also silences the two change handlers connected in CreateListBoxControl, so no
    // LBN_SELCHANGE is sent, and a case that needs an owner-drawn item redrawn calls DrawAction
    // itself.
    const QSignalBlocker block(&list);  // messages change nothing the user did
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING:
        // lParam is a string pointer or the item's data, depending on the style; a list with
        // strings starts the item with data 0.
        return InsertAt(list, state.style, -1, HasStrings(state.style) ? reinterpret_cast<const char*>(lParam) : "",
                        HasStrings(state.style) ? 0 : DWORD_PTR(lParam), true);
    case LB_INSERTSTRING:
        return InsertAt(list, state.style, index, HasStrings(state.style) ? reinterpret_cast<const char*>(lParam) : "",
                        HasStrings(state.style) ? 0 : DWORD_PTR(lParam), false);
    case LB_DELETESTRING:
        if (!valid) {
            return LB_ERR;
        }
        // The cache entries are removed first, while the item can still be looked up by its index.
        list.drawn.erase(list.item(index));
        list.pendingAction.erase(list.item(index));
        delete list.takeItem(index);
        return list.count();
    case LB_RESETCONTENT:
        list.drawn.clear();
        list.pendingAction.clear();
        list.clear();
        return 0;
    case LB_GETCOUNT:
        return count;
    case LB_GETTEXT:
        if (!valid) {
            return LB_ERR;
        }
        // The "text" of an item without strings is its data, so the buffer must have room for a
        // DWORD_PTR.
        if (!HasStrings(state.style)) {
            *reinterpret_cast<DWORD_PTR*>(lParam) = DWORD_PTR(list.item(index)->data(kDataRole).toULongLong());
            return sizeof(DWORD_PTR);
        }
        // The message carries no buffer size, so the caller must have made room, using
        // LB_GETTEXTLEN.
        return CopyText(FromQt(list.item(index)->text()), WPARAM(0x7FFFFFFF), lParam);
    case LB_GETTEXTLEN:
        return valid ? LRESULT(FromQt(list.item(index)->text()).GetLength()) : LRESULT(LB_ERR);
    case LB_GETCURSEL:
        // With multiple selection this answers the caret row, selected or not.
        if (Multiple(state.style)) {
            return list.currentRow();
        }
        return list.selectedItems().isEmpty() ? LB_ERR : list.row(list.selectedItems().front());
    case LB_SETCURSEL: {
        if (Multiple(state.style)) {
            return LB_ERR;
        }
        // Taken before the selection is cleared, because afterwards the item that has to lose its
        // highlight could not be found.
        QListWidgetItem* before = list.selectedItems().isEmpty() ? nullptr : list.selectedItems().front();
        list.clearSelection();
        // An index such as -1 is the way to clear the selection; LB_ERR is the answer even though
        // the clearing was done.
        if (!valid) {
            list.DrawAction(before, ODA_SELECT);
            if (before != nullptr) {
                before->setData(kShownSelectedRole, false);
            }
            return LB_ERR;
        }
        list.setCurrentRow(index);
        list.item(index)->setSelected(true);
        list.scrollToItem(list.item(index));
        list.DrawAction(before, ODA_SELECT);
        list.DrawAction(list.item(index), ODA_SELECT);
        // The signal handler did not run, so the shown state is brought up to date here; otherwise
        // the user's next selection change would count these items as changed too.
        for (int i = 0; i < count; ++i) {
            list.item(i)->setData(kShownSelectedRole, list.item(i)->isSelected());
        }
        return index;
    }
    case LB_GETSEL:
        return LPARAM(lParam) >= 0 && lParam < count ? (list.item(int(lParam))->isSelected() ? 1 : 0)
                                                    : LRESULT(LB_ERR);
    case LB_SETSEL: {
        if (!Multiple(state.style)) {
            return LB_ERR;
        }
        const int which = int(lParam);
        if (which == -1) {
            for (int i = 0; i < count; ++i) {
                list.item(i)->setSelected(wParam != 0);
            }
            return 0;
        }
        if (which < 0 || which >= count) {
            return LB_ERR;
        }
        list.item(which)->setSelected(wParam != 0);
        list.DrawAction(list.item(which), ODA_SELECT);
        return 0;
    }
    case LB_GETSELCOUNT:
        return Multiple(state.style) ? LRESULT(list.selectedItems().size()) : LRESULT(LB_ERR);
    case LB_GETSELITEMS: {
        if (!Multiple(state.style)) {
            return LB_ERR;
        }
        int* out = reinterpret_cast<int*>(lParam);
        int n = 0;
        // Here index is the number of entries out can take: with items 1, 3 and 4 selected and
        // room for 2, it writes 1 and 3 and returns 2.
        for (int i = 0; i < count && n < index; ++i) {
            if (list.item(i)->isSelected()) {
                out[n++] = i;
            }
        }
        return n;
    }
    case LB_GETITEMDATA:
        return valid ? LRESULT(list.item(index)->data(kDataRole).toULongLong()) : LRESULT(LB_ERR);
    case LB_SETITEMDATA:
        if (!valid) {
            return LB_ERR;
        }
        list.item(index)->setData(kDataRole, QVariant::fromValue<qulonglong>(qulonglong(lParam)));
        return 0;
    case LB_GETTOPINDEX: {
        // The item just inside the viewport's top-left corner is the top one; an empty list
        // answers 0.
        const QModelIndex top = list.indexAt(QPoint(1, 1));
        return top.isValid() ? top.row() : 0;
    }
    case LB_SETTOPINDEX:
        if (!valid) {
            return LB_ERR;
        }
        list.scrollToItem(list.item(index), QAbstractItemView::PositionAtTop);
        return 0;
    case LB_GETITEMRECT: {
        if (!valid) {
            return LB_ERR;
        }
        // Qt gives the rectangle relative to the viewport, so it is moved into the widget's
        // coordinates. QRect's right and bottom are the last pixels inside, hence the + 1: an item
        // 16 high at y 16 has bottom() 31, and the RECT gets 32.
        const QRect r = list.visualItemRect(list.item(index)).translated(list.viewport()->pos());
        *reinterpret_cast<RECT*>(lParam) = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        return 0;
    }
    case LB_GETITEMHEIGHT:
        if ((state.style & LBS_OWNERDRAWVARIABLE) != 0) {
            return valid ? list.item(index)->sizeHint().height() : LB_ERR;
        }
        return list.itemHeight;
    case LB_SETITEMHEIGHT:
        // Heights from 1 to 255 are accepted, read from the low word.
        if (LOWORD(DWORD(lParam)) == 0 || LOWORD(DWORD(lParam)) > 255) {
            return LB_ERR;
        }
        if ((state.style & LBS_OWNERDRAWVARIABLE) != 0) {
            // Each item has its own height.
            if (!valid) {
                return LB_ERR;
            }
            list.item(index)->setSizeHint(QSize(0, LOWORD(DWORD(lParam))));
            return 0;
        }
        // Kept for items added later; the existing ones carry their own hint and are changed one
        // by one.
        list.itemHeight = LOWORD(DWORD(lParam));
        for (int i = 0; i < count; ++i) {
            list.item(i)->setSizeHint(QSize(0, list.itemHeight));
        }
        return 0;
    case LB_FINDSTRING:
        return FindFrom(list, index, reinterpret_cast<const char*>(lParam), false);
    case LB_FINDSTRINGEXACT:
        return FindFrom(list, index, reinterpret_cast<const char*>(lParam), true);
    case LB_SELECTSTRING: {
        const int found = FindFrom(list, index, reinterpret_cast<const char*>(lParam), false);
        // With multiple selection the match is only reported and the selection stays as it was.
        if (found != LB_ERR && !Multiple(state.style)) {
            list.clearSelection();
            list.setCurrentRow(found);
            list.item(found)->setSelected(true);
        }
        return found;
    }
    case LB_GETCARETINDEX:
        return list.currentRow();
    case LB_SETCARETINDEX:
        if (!valid) {
            return LB_ERR;
        }
        // NoUpdate moves the caret without touching the selection.
        list.setCurrentRow(index, QItemSelectionModel::NoUpdate);
        return 0;
    case LB_SETCOLUMNWIDTH:
        list.setGridSize(QSize(int(wParam), list.itemHeight));
        return 0;
    case LB_SETTABSTOPS:
        return TRUE;  // tab characters are shown as the widget spaces them
    case LB_ITEMFROMPOINT: {
        const QPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        // The point comes in widget coordinates and indexAt wants viewport ones, the reverse of
        // the shift in LB_GETITEMRECT.
        const QModelIndex hit = list.indexAt(p - list.viewport()->pos());
        if (hit.isValid()) {
            return MAKELONG(WORD(hit.row()), 0);
        }
        // A miss answers the last item with 1 in the high word: 9 and 1 for a list of 10. An empty
        // list gives index 0.
        return MAKELONG(WORD(std::max(0, count - 1)), 1);
    }
    default:
        // Tells the window's handler that the message was not dealt with here.
        handled = false;
        return 0;
    }
}

}  // namespace

HWND CreateListBoxControl(const ControlDesc& desc) {
    auto* list = new ListWidget;
    auto state = std::make_shared<ListState>();
    state->style = desc.style;
    // When both styles are set, LBS_EXTENDEDSEL wins.
    list->setSelectionMode((desc.style & LBS_EXTENDEDSEL) != 0   ? QAbstractItemView::ExtendedSelection
                           : (desc.style & LBS_MULTIPLESEL) != 0 ? QAbstractItemView::MultiSelection
                                                                 : QAbstractItemView::SingleSelection);
    // Only variable-height owner-drawn items differ in height.
    list->setUniformItemSizes((desc.style & LBS_OWNERDRAWVARIABLE) == 0);
    // Items run down a column and wrap into the next one.
    if ((desc.style & LBS_MULTICOLUMN) != 0) {
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(true);
    }
    if (OwnerDrawn(desc.style)) {
        // Only owner-drawn lists get this delegate and so reach Paint. The view does not own a
        // delegate set this way; the list is its parent and deletes it.
        list->setItemDelegate(new OwnerDrawDelegate(list));
    }
    // Becomes null when the widget is destroyed, so each callback tests it before use.
    QPointer<ListWidget> guard(list);
    // Changes the user makes are announced (LBS_NOTIFY) and redrawn.
    QObject::connect(list, &QListWidget::currentItemChanged, list,
                     [guard](QListWidgetItem* now, QListWidgetItem* before) {
                         if (guard) {
                             // Both items change: the old one loses the focus mark and the new one
                             // gains it. Either may be null.
                             guard->DrawAction(before, ODA_FOCUS);
                             guard->DrawAction(now, ODA_FOCUS);
                         }
                     });
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [guard, state] {
        if (!guard) {
            return;
        }
        // Only the items whose selection changed draw it.
        for (int i = 0; i < guard->count(); ++i) {
            QListWidgetItem* item = guard->item(i);
            // The signal does not say which items changed, so each one is compared with the state
            // it last showed.
            if (item->data(kShownSelectedRole).toBool() != item->isSelected()) {
                item->setData(kShownSelectedRole, item->isSelected());
                guard->DrawAction(item, ODA_SELECT);
            }
        }
        if ((state->style & LBS_NOTIFY) != 0) {
            // The selection has already changed, so a parent that asks for it from its handler
            // gets the new one.
            NotifyParent(guard->hwnd, LBN_SELCHANGE);
        }
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [guard, state] {
        if (guard && (state->style & LBS_NOTIFY) != 0) {
            NotifyParent(guard->hwnd, LBN_DBLCLK);
        }
    });
    const HWND hwnd = MakeControl(list, desc, [guard, state](UINT message, WPARAM wParam, LPARAM lParam,
                                                          LRESULT& result) {
        if (!guard) {
            return false;
        }
        if (message == WM_KEYDOWN && (state->style & LBS_WANTKEYBOARDINPUT) != 0) {
            // The parent may act on the key first: -2 means it did all.
            WindowRecord* r = Lookup(guard->hwnd);
            // The parent receives the key in the low word and the caret row in the high word. With
            // no parent the answer is -1, which leaves the key to its usual handling.
            const LRESULT answer = r != nullptr && r->parent != nullptr
                                       ? ::SendMessage(r->parent, WM_VKEYTOITEM,
                                                       MAKEWPARAM(int(wParam), guard->currentRow()),
                                                       reinterpret_cast<LPARAM>(guard->hwnd))
                                       : -1;
            if (answer == -2) {
                result = 0;
                return true;
            }
            if (answer >= 0 && answer < guard->count()) {
                // This runs outside ListMessage and its signal blocker, so a selection it changes
                // is announced as if the user had made it.
                guard->setCurrentRow(int(answer));
                result = 0;
                return true;
            }
            return false;
        }
        if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
            if ((state->style & LBS_NOTIFY) != 0) {
                NotifyParent(guard->hwnd, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
            }
            // Returning false lets the focus change continue after the parent has been told.
            return false;
        }
        bool handled = false;
        result = ListMessage(*guard, *state, message, wParam, lParam, handled);
        return handled;
    });
    if (hwnd != nullptr) {
        // Painting, DrawAction and the notifications all work through this handle, and the owner
        // cannot be asked for heights before it is known.
        list->hwnd = hwnd;
        if (OwnerDrawn(desc.style)) {
            MeasureOwnerItems(hwnd, ODT_LISTBOX, list->itemHeight);
        }
    }
    return hwnd;
}

}  // namespace ui

// --- CListBox ---------------------------------------------------------------------------------------

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, "LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

using ui::Send;
using ui::TextParam;

// The wrappers keep no copy of the list's contents and check no index; a failure reaches the
// caller as the control's LB_ERR, which is -1.
int CListBox::GetCount() const { return int(Send(m_hWnd, LB_GETCOUNT)); }
int CListBox::AddString(LPCTSTR lpszItem) { return int(Send(m_hWnd, LB_ADDSTRING, 0, TextParam(lpszItem))); }
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) {
    return int(Send(m_hWnd, LB_INSERTSTRING, WPARAM(nIndex), TextParam(lpszItem)));
}
int CListBox::DeleteString(UINT nIndex) { return int(Send(m_hWnd, LB_DELETESTRING, nIndex)); }
void CListBox::ResetContent() { Send(m_hWnd, LB_RESETCONTENT); }
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const {
    return int(Send(m_hWnd, LB_GETTEXT, WPARAM(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}
void CListBox::GetText(int nIndex, CString& rString) const {
    rString = ui::ListItemText(m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, nIndex);
}
int CListBox::GetTextLen(int nIndex) const { return int(Send(m_hWnd, LB_GETTEXTLEN, WPARAM(nIndex))); }
int CListBox::GetCurSel() const { return int(Send(m_hWnd, LB_GETCURSEL)); }
int CListBox::SetCurSel(int nSelect) { return int(Send(m_hWnd, LB_SETCURSEL, WPARAM(nSelect))); }
int CListBox::GetSel(int nIndex) const { return int(Send(m_hWnd, LB_GETSEL, 0, LPARAM(nIndex))); }
int CListBox::SetSel(int nIndex, BOOL bSelect) { return int(Send(m_hWnd, LB_SETSEL, WPARAM(bSelect), LPARAM(nIndex))); }
int CListBox::GetSelCount() const { return int(Send(m_hWnd, LB_GETSELCOUNT)); }
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const {
    return int(Send(m_hWnd, LB_GETSELITEMS, WPARAM(nMaxItems), reinterpret_cast<LPARAM>(rgIndex)));
}
// A bad index gives LB_ERR cast to DWORD_PTR, all bits set, which cannot be told from stored data
// of -1.
DWORD_PTR CListBox::GetItemData(int nIndex) const { return DWORD_PTR(Send(m_hWnd, LB_GETITEMDATA, WPARAM(nIndex))); }
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return int(Send(m_hWnd, LB_SETITEMDATA, WPARAM(nIndex), LPARAM(dwItemData)));
}
int CListBox::GetTopIndex() const { return int(Send(m_hWnd, LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int nIndex) { return int(Send(m_hWnd, LB_SETTOPINDEX, WPARAM(nIndex))); }
int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const {
    return int(Send(m_hWnd, LB_GETITEMRECT, WPARAM(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}
int CListBox::GetItemHeight(int nIndex) const { return int(Send(m_hWnd, LB_GETITEMHEIGHT, WPARAM(nIndex))); }
int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
    // The height goes in the low word, where LB_SETITEMHEIGHT reads it.
    return int(Send(m_hWnd, LB_SETITEMHEIGHT, WPARAM(nIndex), MAKELPARAM(cyItemHeight, 0)));
}
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const {
    return int(Send(m_hWnd, LB_FINDSTRING, WPARAM(nStartAfter), TextParam(lpszItem)));
}
int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
    return int(Send(m_hWnd, LB_FINDSTRINGEXACT, WPARAM(nIndexStart), TextParam(lpszFind)));
}
int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem) {
    return int(Send(m_hWnd, LB_SELECTSTRING, WPARAM(nStartAfter), TextParam(lpszItem)));
}
int CListBox::GetCaretIndex() const { return int(Send(m_hWnd, LB_GETCARETINDEX)); }
int CListBox::SetCaretIndex(int nIndex, BOOL bScroll) {
    return int(Send(m_hWnd, LB_SETCARETINDEX, WPARAM(nIndex), LPARAM(bScroll)));
}
void CListBox::SetColumnWidth(int cxWidth) { Send(m_hWnd, LB_SETCOLUMNWIDTH, WPARAM(cxWidth)); }
BOOL CListBox::SetTabStops(int nTabStops, LPINT rgTabStops) {
    return BOOL(Send(m_hWnd, LB_SETTABSTOPS, WPARAM(nTabStops), reinterpret_cast<LPARAM>(rgTabStops)));
}
UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const {
    // Each coordinate travels in 16 bits and is read back signed, so points left of or above the
    // list keep their sign between -32768 and 32767.
    const DWORD answer = DWORD(Send(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y)));
    bOutside = HIWORD(answer) != 0;
    return LOWORD(answer);
}
// As they stand, these three draw nothing, leave the measurements as they came and call any two
// items equal.
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }

// Answers the owner-draw messages through the object's own DrawItem, MeasureItem and CompareItem,
// and returns TRUE to mark them handled. The message's own answer goes to pResult when there is
// one.
BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT result = 0;
    switch (message) {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        result = TRUE;
        break;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        result = TRUE;
        break;
    case WM_COMPAREITEM:
        result = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        break;
    default:
        // Everything else goes to the base class, which then decides about pResult itself.
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    if (pResult != nullptr) {
        *pResult = result;
    }
    return TRUE;
}
