/*
 * Lets a QComboBox answer Win32 combo box messages. CComboBox methods become CB_ messages, the
 * handler installed by CreateComboBoxControl receives them, and ComboMessage carries them out on
 * the ComboWidget, which also keeps the drop state, dropped width and item height. User actions
 * travel the other way: Qt signals and popup overrides turn into CBN_ codes through NotifyParent.
 * Owner-drawn boxes take a third path, in which the widget and its delegate fetch images from
 * DrawOwnerItem and paint those. Notifying and drawing both use the widget's hwnd, which is filled
 * in once MakeControl has returned.
 */
#include "platform/ui/controls/ComboBox.h"

#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/controls/ControlWindow.h"
#include "platform/ui/controls/OwnerDraw.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace ui {

namespace {

// Item data has a role of its own, one above the Qt::UserRole that insertItem fills. Reads of item
// data in the code below go through this role, so a new reader must use it too.
constexpr int kDataRole = Qt::UserRole + 1;
constexpr int kDefaultComboItemHeight = 16;
constexpr int kFieldFrame = 6;  // the closed field's frame around its item

bool OwnerDrawn(DWORD style) {
    return (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}
// A box that is not owner-drawn has strings whatever its flags say. With CBS_OWNERDRAWFIXED alone
// the result is false, and the lParam of an add or insert is then item data instead of a text
// pointer.
bool HasStrings(DWORD style) {
    return !OwnerDrawn(style) || (style & CBS_HASSTRINGS) != 0;
}

class ComboWidget : public QComboBox {
public:
    // Null until CreateComboBoxControl stores the window that MakeControl returned.
    HWND hwnd = nullptr;
    bool dropped = false;
    // Zero means that no width was asked for; CB_GETDROPPEDWIDTH then reports the width of the
    // widget itself.
    int droppedWidth = 0;
    int itemHeight = kDefaultComboItemHeight;
    bool ownerDrawn = false;

    void showPopup() override {
        // Sent before Qt lays out the list, so a parent that fills the box in its CBN_DROPDOWN
        // handler still gets its new items shown. The dropped flag is not yet set at this point.
        NotifyParent(hwnd, CBN_DROPDOWN);
        dropped = true;
        if (droppedWidth > 0) {
            view()->setMinimumWidth(droppedWidth);
        }
        QComboBox::showPopup();
        // An empty list does not drop down.
        dropped = view()->isVisible();
    }
    // An owner-drawn drop-down list draws its closed field too: the chosen
    // item, or item -1 when none is chosen, marked as the field.
    void paintEvent(QPaintEvent* event) override {
        // With an edit field the line edit shows the text, so the standard painting stays even
        // when the items are owner-drawn.
        if (!ownerDrawn || isEditable()) {
            QComboBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The style draws just the frame and arrow here; text and icon are emptied because the
        // owner's image supplies the content.
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, this);
        const int current = currentIndex();
        const UINT state = ODS_COMBOBOXEDIT | (hasFocus() ? ODS_FOCUS : 0);
        const DWORD_PTR data =
            current >= 0 ? DWORD_PTR(itemData(current, kDataRole).toULongLong()) : 0;
        // The image is drawn in its own coordinates, starting at 0,0, and then placed at the
        // field's corner. With no selection, current is -1, so the item number becomes the largest
        // UINT and the data is 0; the owner's drawing code has to expect that pair.
        const QImage image = DrawOwnerItem(hwnd, ODT_COMBOBOX, UINT(current), ODA_DRAWENTIRE, state,
                                           data, QRect(QPoint(0, 0), field.size()), nullptr);
        painter.drawImage(field.topLeft(), image);
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        // Qt may call hidePopup when no list is open. The flag limits CBN_CLOSEUP to one for a
        // drop, and clearing it first means that a handler asking for the dropped state already
        // gets FALSE.
        if (dropped) {
            dropped = false;
            NotifyParent(hwnd, CBN_CLOSEUP);
        }
    }
};

// Paints the rows of an owner-drawn list. The combo is its QObject parent and deletes it, which
// keeps the raw m_combo pointer valid for the delegate's lifetime.
class ComboDelegate : public QStyledItemDelegate {
public:
    explicit ComboDelegate(ComboWidget* combo) : QStyledItemDelegate(combo), m_combo(combo) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        UINT state = (option.state & QStyle::State_Selected) ? ODS_SELECTED : 0;
        const QImage image =
            DrawOwnerItem(m_combo->hwnd, ODT_COMBOBOX, UINT(index.row()), ODA_DRAWENTIRE, state,
                          DWORD_PTR(index.data(kDataRole).toULongLong()),
                          QRect(QPoint(0, 0), option.rect.size()), nullptr);
        painter->drawImage(option.rect.topLeft(), image);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The width comes from the item as Qt measures it, while the height is the shared
        // itemHeight, so a CB_SETITEMHEIGHT changes the rows together.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_combo->itemHeight);
    }

private:
    ComboWidget* m_combo;
};

int Insert(ComboWidget& combo, DWORD style, int index, const CString& text, DWORD_PTR data,
           bool sorted) {
    // Sorting by text ignores case and puts a new item after its equals. Adding "orange" to
    // "apple", "Pear" passes "apple", stops at "Pear" and gives index 1. The scan relies on the
    // list being in order already.
    if (sorted && (style & CBS_SORT) != 0 && HasStrings(style)) {
        index = 0;
        while (index < combo.count() &&
               FromQt(combo.itemText(index)).CompareNoCase(text.str().c_str()) <= 0) {
            ++index;
        }
    } else if (sorted && (style & CBS_SORT) != 0) {
        // Without strings there is no text to compare, so SortedOwnerPosition picks the place from
        // the item data, which the lambda reads by index.
        index = SortedOwnerPosition(combo.hwnd, ODT_COMBOBOX, data, combo.count(), [&combo](int i) {
            return DWORD_PTR(combo.itemData(i, kDataRole).toULongLong());
        });
    } else if (index < 0 || index > combo.count()) {
        // An index outside 0 to count appends. CB_ADDSTRING relies on this by passing -1 when the
        // box is unsorted.
        index = combo.count();
    }
    combo.insertItem(index, HasStrings(style) ? ToQt(text) : QString(),
                     QVariant::fromValue<qulonglong>(data));
    combo.setItemData(index, QVariant::fromValue<qulonglong>(data), kDataRole);
    return index;
}

// Starts behind startAfter and wraps, so that item is tried last: with 5 items and startAfter 2
// the order is 3, 4, 0, 1, 2. A value of -1 or one past the end starts at item 0. Case is ignored,
// and an empty list skips the loop, which also keeps the modulo from dividing by zero.
int Find(const ComboWidget& combo, int startAfter, const CString& text, bool exact) {
    const int count = combo.count();
    const int start = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % count;
        const CString item = FromQt(combo.itemText(i));
        if (exact ? item.CompareNoCase(text.str().c_str()) == 0
                  : item.Left(text.GetLength()).CompareNoCase(text.str().c_str()) == 0) {
            return i;
        }
    }
    return CB_ERR;
}

// The text an editable combo box shows for a selection is its item's.
void Select(ComboWidget& combo, int index) {
    // Index -1 clears the selection; an editable box must then have its text emptied as well, or
    // the old text could stay in the field.
    combo.setCurrentIndex(index);
    if (combo.isEditable() && index < 0) {
        combo.setEditText(QString());
    }
}

// Answers one message and sets handled to false just for those it does not know. The index is
// wParam cast to int, so a -1 sent as WPARAM comes back as -1; valid is judged against the count
// before the message changes anything.
LRESULT ComboMessage(ComboWidget& combo, DWORD style, UINT message, WPARAM wParam, LPARAM lParam,
                     bool& handled) {
    handled = true;
    const int count = combo.count();
    const int index = int(wParam);
    const bool valid = index >= 0 && index < count;
    // Changes made by a message must not look like user choices, so the combo's own signals are
    // held back until return. CBN_DROPDOWN and CBN_CLOSEUP still go out, since the popup overrides
    // call NotifyParent directly.
    const QSignalBlocker block(&combo);
    const char* text = reinterpret_cast<const char*>(lParam);
    switch (message) {
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case CB_ADDSTRING:
            return Insert(combo, style, -1, HasStrings(style) ? text : "",
                          HasStrings(style) ? 0 : DWORD_PTR(lParam), true);
        case CB_INSERTSTRING:
            // Inserting at a given index bypasses CBS_SORT, so it can leave a sorted box out of
            // order.
            return Insert(combo, style, index, HasStrings(style) ? text : "",
                          HasStrings(style) ? 0 : DWORD_PTR(lParam), false);
        case CB_DELETESTRING:
            if (!valid) {
                return CB_ERR;
            }
            combo.removeItem(index);
            return combo.count();
        case CB_RESETCONTENT:
            combo.clear();
            return 0;
        case CB_GETCOUNT:
            return count;
        case CB_GETCURSEL:
            return combo.currentIndex();
        case CB_SETCURSEL:
            // An invalid index still has an effect: it clears the selection. Clearing on purpose
            // with -1 therefore also returns CB_ERR.
            Select(combo, valid ? index : -1);
            return valid ? index : CB_ERR;
        case CB_GETLBTEXT:
            // The message carries no buffer size, so the caller must provide room for the text and
            // its terminator; CB_GETLBTEXTLEN gives the length without the terminator.
            return valid ? CopyText(FromQt(combo.itemText(index)), WPARAM(0x7FFFFFFF), lParam)
                         : LRESULT(CB_ERR);
        case CB_GETLBTEXTLEN:
            return valid ? LRESULT(FromQt(combo.itemText(index)).GetLength()) : LRESULT(CB_ERR);
        case CB_GETITEMDATA:
            // Stored data equal to -1 gives the same answer as CB_ERR, so check the index
            // separately where that value can occur.
            return valid ? LRESULT(combo.itemData(index, kDataRole).toULongLong())
                         : LRESULT(CB_ERR);
        case CB_SETITEMDATA:
            if (!valid) {
                return CB_ERR;
            }
            combo.setItemData(index, QVariant::fromValue<qulonglong>(qulonglong(lParam)),
                              kDataRole);
            return 0;
        case CB_FINDSTRING:
            return Find(combo, index, text, false);
        case CB_FINDSTRINGEXACT:
            return Find(combo, index, text, true);
        case CB_SELECTSTRING: {
            const int found = Find(combo, index, text, false);
            if (found != CB_ERR) {
                Select(combo, found);
            }
            return found;
        }
        case CB_LIMITTEXT:
            if (combo.lineEdit() != nullptr) {
                // A limit of 0 means the largest length instead of no typing at all.
                combo.lineEdit()->setMaxLength(wParam == 0 ? 0x7FFFFFFE : int(wParam));
                return TRUE;
            }
            return CB_ERR;
        case CB_SHOWDROPDOWN:
            if (wParam != 0) {
                combo.showPopup();
            } else {
                combo.hidePopup();
            }
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return combo.dropped ? TRUE : FALSE;
        case CB_GETDROPPEDWIDTH:
            return combo.droppedWidth > 0 ? combo.droppedWidth : combo.width();
        case CB_SETDROPPEDWIDTH:
            // Stored for later: the width reaches the list view at the next showPopup.
            combo.droppedWidth = int(wParam);
            return combo.droppedWidth;
        case CB_GETITEMHEIGHT:
            return combo.itemHeight;
        case CB_SETITEMHEIGHT:
            if (int(wParam) == -1) {
                // The selection field: the window grows or shrinks to hold it
                // (the items keep the height too, as before).
                const int height = std::max(1, int(LOWORD(DWORD(lParam)))) + kFieldFrame;
                ::SetWindowPos(combo.hwnd, nullptr, 0, 0, combo.width(), height,
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            // At least 1, so a height of 0 cannot make rows vanish. For index -1 and height 18 the
            // window becomes 18 + 6 = 24 high and the items 18.
            combo.itemHeight = std::max(1, int(LOWORD(DWORD(lParam))));
            return 0;
        default:
            handled = false;
            return 0;
    }
}

}  // namespace

HWND CreateComboBoxControl(const ControlDesc& desc) {
    auto* combo = new ComboWidget;
    // The kind is a number in the two low bits: 0x0103 is CBS_SORT with kind 3, a drop-down list,
    // and gets no edit field. Simple and drop-down boxes both become an editable QComboBox.
    const DWORD kind = desc.style & 3;
    combo->setEditable(kind == CBS_DROPDOWN || kind == CBS_SIMPLE);
    // Qt would otherwise add typed text to the list when Enter is pressed.
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (OwnerDrawn(desc.style)) {
        combo->setItemDelegate(new ComboDelegate(combo));
        combo->ownerDrawn = true;
    }
    // A combo box's window is as high as its closed field: the template's
    // height includes the dropped list.
    ControlDesc shaped = desc;
    const int field = std::max(combo->sizeHint().height(), 20);
    // The smaller bottom wins: for top 10, bottom 110 and a field of 24 the bottom becomes 34,
    // while a template shorter than the field keeps its own height.
    shaped.rect.bottom = std::min(desc.rect.bottom, desc.rect.top + field);
    // The lambdas hold this weak pointer, which turns null when the widget is destroyed, so a late
    // call does nothing.
    QPointer<ComboWidget> guard(combo);
    // A choice the user makes in the list: the choice counts, the list
    // closes, the selection changed.
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo, [guard](int) {
        if (guard) {
            NotifyParent(guard->hwnd, CBN_SELENDOK);
            NotifyParent(guard->hwnd, CBN_SELCHANGE);
        }
    });
    if (combo->lineEdit() != nullptr) {
        // textEdited fires for typing and not for setEditText, so text set by the program causes
        // no edit notifications.
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [guard](const QString&) {
            if (guard) {
                NotifyParent(guard->hwnd, CBN_EDITUPDATE);
                NotifyParent(guard->hwnd, CBN_EDITCHANGE);
            }
        });
    }
    const DWORD style = desc.style;
    const HWND hwnd = MakeControl(
        combo, shaped, [guard, style](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            if (!guard) {
                return false;
            }
            if (message == WM_SETTEXT) {
                if (guard->isEditable()) {
                    // A drop-down list has no edit field to update, so its selection stays as it
                    // is.
                    guard->setEditText(ToQt(reinterpret_cast<const char*>(lParam)));
                }
                return false;
            }
            if (message == WM_GETTEXT || message == WM_GETTEXTLENGTH) {
                // The window text is the edit field's, or the selected item's.
                const CString shown = FromQt(guard->currentText());
                result = message == WM_GETTEXT ? CopyText(shown, wParam, lParam)
                                               : LRESULT(shown.GetLength());
                return true;
            }
            if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
                NotifyParent(guard->hwnd, message == WM_SETFOCUS ? CBN_SETFOCUS : CBN_KILLFOCUS);
                return false;
            }
            bool handled = false;
            result = ComboMessage(*guard, style, message, wParam, lParam, handled);
            return handled;
        });
    if (hwnd != nullptr) {
        combo->hwnd = hwnd;
        if (OwnerDrawn(desc.style)) {
            // Measuring is done for this window, so it has to wait until the handle is stored.
            MeasureOwnerItems(hwnd, ODT_COMBOBOX, combo->itemHeight);
        }
    }
    return hwnd;
}

}  // namespace ui

// --- CComboBox
// -----------------------------------------------------------------------------------------

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, "COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

using ui::Send;
using ui::TextParam;

int CComboBox::GetCount() const {
    return int(Send(m_hWnd, CB_GETCOUNT));
}
int CComboBox::AddString(LPCTSTR lpszString) {
    return int(Send(m_hWnd, CB_ADDSTRING, 0, TextParam(lpszString)));
}
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
    return int(Send(m_hWnd, CB_INSERTSTRING, WPARAM(nIndex), TextParam(lpszString)));
}
int CComboBox::DeleteString(UINT nIndex) {
    return int(Send(m_hWnd, CB_DELETESTRING, nIndex));
}
void CComboBox::ResetContent() {
    Send(m_hWnd, CB_RESETCONTENT);
}
int CComboBox::GetCurSel() const {
    return int(Send(m_hWnd, CB_GETCURSEL));
}
int CComboBox::SetCurSel(int nSelect) {
    return int(Send(m_hWnd, CB_SETCURSEL, WPARAM(nSelect)));
}
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
    return int(Send(m_hWnd, CB_GETLBTEXT, WPARAM(nIndex), reinterpret_cast<LPARAM>(lpszText)));
}
void CComboBox::GetLBText(int nIndex, CString& rString) const {
    // This overload sizes the string through CB_GETLBTEXTLEN first, which spares the caller the
    // buffer that the other one needs.
    rString = ui::ListItemText(m_hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex);
}
int CComboBox::GetLBTextLen(int nIndex) const {
    return int(Send(m_hWnd, CB_GETLBTEXTLEN, WPARAM(nIndex)));
}
DWORD_PTR CComboBox::GetItemData(int nIndex) const {
    return DWORD_PTR(Send(m_hWnd, CB_GETITEMDATA, WPARAM(nIndex)));
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return int(Send(m_hWnd, CB_SETITEMDATA, WPARAM(nIndex), LPARAM(dwItemData)));
}
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const {
    return int(Send(m_hWnd, CB_FINDSTRING, WPARAM(nStartAfter), TextParam(lpszString)));
}
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
    return int(Send(m_hWnd, CB_FINDSTRINGEXACT, WPARAM(nIndexStart), TextParam(lpszFind)));
}
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) {
    return int(Send(m_hWnd, CB_SELECTSTRING, WPARAM(nStartAfter), TextParam(lpszString)));
}
BOOL CComboBox::LimitText(int nMaxChars) {
    // Without an edit field the result is CB_ERR, which is nonzero; compare with CB_ERR instead of
    // testing for truth.
    return BOOL(Send(m_hWnd, CB_LIMITTEXT, WPARAM(nMaxChars)));
}
void CComboBox::ShowDropDown(BOOL bShowIt) {
    Send(m_hWnd, CB_SHOWDROPDOWN, WPARAM(bShowIt));
}
BOOL CComboBox::GetDroppedState() const {
    return BOOL(Send(m_hWnd, CB_GETDROPPEDSTATE));
}
int CComboBox::GetDroppedWidth() const {
    return int(Send(m_hWnd, CB_GETDROPPEDWIDTH));
}
int CComboBox::SetDroppedWidth(UINT nWidth) {
    return int(Send(m_hWnd, CB_SETDROPPEDWIDTH, nWidth));
}
int CComboBox::GetItemHeight(int nIndex) const {
    return int(Send(m_hWnd, CB_GETITEMHEIGHT, WPARAM(nIndex)));
}
int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
    return int(Send(m_hWnd, CB_SETITEMHEIGHT, WPARAM(nIndex), MAKELPARAM(cyItemHeight, 0)));
}
// Both do nothing here. A derived class that receives its own owner-draw messages overrides them
// to paint and measure items.
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// Receives the owner-draw messages handed back to the control and passes them to the virtual
// methods above. These two are reported as handled with result TRUE, even if the override does
// nothing; the rest goes to CWnd.
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    } else if (message == WM_MEASUREITEM) {
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    } else {
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    if (pResult != nullptr) {
        *pResult = TRUE;
    }
    return TRUE;
}
