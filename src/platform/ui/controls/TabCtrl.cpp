/*
 * Provides the tab control as a QTabBar that speaks the TCM_ messages. A mouse press on another
 * tab first sends TCN_SELCHANGING, which the parent can refuse; if Qt then changes the tab,
 * currentChanged sends TCN_SELCHANGE. Changes made through messages run with signals blocked and
 * so send neither. CTabCtrl's methods turn into those messages. Each tab's image index is kept in
 * a vector beside Qt's own tabs, and the two have to be changed together.
 */
#include "platform/ui/controls/TabCtrl.h"

#include "platform/ui/controls/ControlWindow.h"
#include "platform/ui/controls/ImageList.h"

#include <algorithm>

#include <QIcon>
#include <QPixmap>
#include <vector>

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTabBar>

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace ui {

namespace {

// A tab bar that asks its parent before the user changes the tab.
class TabBar : public QTabBar {
public:
    // Null until MakeControl has returned; both tab notifications are sent from it.
    HWND hwnd = nullptr;
    // Held as a bare pointer and not deleted here, so the list has to outlive its use by the bar.
    CImageList* images = nullptr;
    // Has one entry per tab in tab order. Insertions and removals must touch both, or images would
    // move to the wrong tabs and the lookups by index would run past the end.
    std::vector<int> imageOfTab;  // -1: none
    int minTabWidth = -1;         // -1: as wide as its contents

    // Shows the tab's image from the current list (none for -1 or an index
    // the list does not have).
    void ShowImage(int index) {
        const int image = imageOfTab[size_t(index)];
        const QImage* picture = images != nullptr && image >= 0 ? images->Image(image) : nullptr;
        setTabIcon(index, picture != nullptr ? QIcon(QPixmap::fromImage(*picture)) : QIcon());
    }
    void ShowImages() {
        int cx = 0;
        int cy = 0;
        // Without a list, or when it reports no size, the former icon size stays. The loop still
        // runs, so that taking the list away clears the icons.
        if (images != nullptr && images->GetImageSize(cx, cy)) {
            setIconSize(QSize(cx, cy));
        }
        for (int i = 0; i < count(); ++i) {
            ShowImage(i);
        }
    }

protected:
    // With minTabWidth at -1 the max changes nothing and the natural width stands. The minimum
    // hint gets the same floor, so a tab squeezed for lack of room does not shrink below it.
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.setWidth(std::max(size.width(), minTabWidth));
        return size;
    }
    QSize minimumTabSizeHint(int index) const override {
        QSize size = QTabBar::minimumTabSizeHint(index);
        size.setWidth(std::max(size.width(), minTabWidth));
        return size;
    }
    void mousePressEvent(QMouseEvent* event) override {
        const int target = tabAt(event->position().toPoint());
        // A press on the current tab or beside the tabs changes nothing, so the parent is not
        // asked.
        if (target >= 0 && target != currentIndex()) {
            NMHDR header{};
            // A nonzero answer is a refusal: the press is swallowed, and QTabBar never gets to
            // switch the tab.
            if (NotifyParent(hwnd, header, TCN_SELCHANGING) != 0) {
                event->accept();
                return;
            }
        }
        QTabBar::mousePressEvent(event);
    }
};

// Fills in just what the mask asks for. The text goes into the caller's buffer, limited by
// cchTextMax, and a tab that was never given a parameter yields 0.
void FillItem(const TabBar& bar, int index, TCITEM& item) {
    if ((item.mask & TCIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0) {
        CopyText(FromQt(bar.tabText(index)), WPARAM(item.cchTextMax), reinterpret_cast<LPARAM>(item.pszText));
    }
    if ((item.mask & TCIF_PARAM) != 0) {
        item.lParam = LPARAM(bar.tabData(index).toLongLong());
    }
    if ((item.mask & TCIF_IMAGE) != 0) {
        item.iImage = bar.imageOfTab[size_t(index)];
    }
}

// The counterpart of FillItem: parts outside the mask stay as they are. The tab's entry in
// imageOfTab must already exist.
void ApplyItem(TabBar& bar, int index, const TCITEM& item) {
    if ((item.mask & TCIF_TEXT) != 0 && item.pszText != nullptr) {
        bar.setTabText(index, WithoutMnemonics(item.pszText));
    }
    if ((item.mask & TCIF_PARAM) != 0) {
        bar.setTabData(index, QVariant::fromValue<qlonglong>(item.lParam));
    }
    if ((item.mask & TCIF_IMAGE) != 0) {
        bar.imageOfTab[size_t(index)] = item.iImage;
        bar.ShowImage(index);
    }
}

}  // namespace

HWND CreateTabControl(const ControlDesc& desc) {
    auto* bar = new TabBar;
    bar->setDrawBase(true);
    bar->setExpanding(false);
    bar->setFocusPolicy(Qt::TabFocus);
    QPointer<TabBar> guard(bar);
    QObject::connect(bar, &QTabBar::currentChanged, bar, [guard](int) {
        if (guard) {
            NMHDR header{};
            NotifyParent(guard->hwnd, header, TCN_SELCHANGE);
        }
    });
    const HWND hwnd = MakeControl(bar, desc, [guard](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        if (!guard) {
            return false;
        }
        // QTabBar selects a tab by itself when the first one is inserted or the current one is
        // removed. Blocking signals keeps that, and TCM_SETCURSEL, from reaching the parent as
        // TCN_SELCHANGE.
        const QSignalBlocker block(guard.data());
        const int index = int(wParam);
        const bool valid = index >= 0 && index < guard->count();
        switch (message) {
        case TCM_GETITEMCOUNT:
            result = guard->count();
            return true;
        case TCM_INSERTITEM: {
            // An index out of range is moved to the nearest end: with 3 tabs, 99 appends at 3 and
            // -1 inserts at 0. The answer is the place really used.
            const int at = std::clamp(index, 0, guard->count());
            guard->insertTab(at, QString());
            // The entry has to be there before ApplyItem, which may store an image index in it.
            guard->imageOfTab.insert(guard->imageOfTab.begin() + at, -1);
            ApplyItem(*guard, at, *reinterpret_cast<const TCITEM*>(lParam));
            result = at;
            return true;
        }
        case TCM_GETITEM:
            if (valid) {
                FillItem(*guard, index, *reinterpret_cast<TCITEM*>(lParam));
            }
            result = valid ? TRUE : FALSE;
            return true;
        case TCM_SETITEM:
            if (valid) {
                ApplyItem(*guard, index, *reinterpret_cast<const TCITEM*>(lParam));
            }
            result = valid ? TRUE : FALSE;
            return true;
        case TCM_DELETEITEM:
            if (valid) {
                guard->removeTab(index);
                guard->imageOfTab.erase(guard->imageOfTab.begin() + index);
            }
            result = valid ? TRUE : FALSE;
            return true;
        case TCM_DELETEALLITEMS:
            while (guard->count() > 0) {
                guard->removeTab(0);
            }
            guard->imageOfTab.clear();
            result = TRUE;
            return true;
        case TCM_GETITEMRECT: {
            if (!valid) {
                result = FALSE;
                return true;
            }
            // QRect's right and bottom are the last pixels inside, while RECT's lie one beyond: a
            // tab at 0 that is 80 wide has right() 79 and gets 80.
            const QRect r = guard->tabRect(index);
            *reinterpret_cast<RECT*>(lParam) = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
            result = TRUE;
            return true;
        }
        case TCM_GETCURSEL:
            result = guard->currentIndex();
            return true;
        case TCM_SETCURSEL:
            // Answers with the earlier selection. An invalid index answers -1 and leaves the
            // selection alone.
            result = guard->currentIndex();
            if (valid) {
                guard->setCurrentIndex(index);
            } else {
                result = -1;
            }
            return true;
        case TCM_SETMINTABWIDTH:
            result = guard->minTabWidth;
            guard->minTabWidth = int(lParam);
            // Setting the icon size again lays the tabs out anew.
            guard->setIconSize(guard->iconSize());
            return true;
        case TCM_GETIMAGELIST:
            // The CImageList pointer itself is the value passed in these two messages, so a sender
            // must supply that type and not a bare handle.
            result = reinterpret_cast<LRESULT>(guard->images);
            return true;
        case TCM_SETIMAGELIST:
            result = reinterpret_cast<LRESULT>(guard->images);
            guard->images = reinterpret_cast<CImageList*>(lParam);
            guard->ShowImages();
            return true;
        case WM_GETDLGCODE:
            result = DLGC_WANTARROWS;
            return true;
        default:
            return false;
        }
    });
    bar->hwnd = hwnd;
    return hwnd;
}

}  // namespace ui

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, WC_TABCONTROL, nullptr, dwStyle, rect, pParentWnd, nID);
}

using ui::Send;

int CTabCtrl::GetItemCount() const { return int(Send(m_hWnd, TCM_GETITEMCOUNT)); }
// The mask names the text alone, so the other fields are not read and the tab starts without an
// image. The const_cast holds because ApplyItem just reads the string.
LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    TCITEM item{TCIF_TEXT, 0, 0, const_cast<LPSTR>(lpszItem), 0, -1, 0};
    return InsertItem(nItem, &item);
}
LONG CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem) {
    return LONG(Send(m_hWnd, TCM_INSERTITEM, WPARAM(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}
// The caller sets mask beforehand, and for text also pszText and cchTextMax. On FALSE the struct
// is untouched.
BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const {
    return BOOL(Send(m_hWnd, TCM_GETITEM, WPARAM(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}
BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem) {
    return BOOL(Send(m_hWnd, TCM_SETITEM, WPARAM(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}
BOOL CTabCtrl::DeleteItem(int nItem) { return BOOL(Send(m_hWnd, TCM_DELETEITEM, WPARAM(nItem))); }
BOOL CTabCtrl::DeleteAllItems() { return BOOL(Send(m_hWnd, TCM_DELETEALLITEMS)); }
// FALSE means there is no such tab, and lpRect is then left unwritten.
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const {
    return BOOL(Send(m_hWnd, TCM_GETITEMRECT, WPARAM(nItem), reinterpret_cast<LPARAM>(lpRect)));
}
int CTabCtrl::GetCurSel() const { return int(Send(m_hWnd, TCM_GETCURSEL)); }
int CTabCtrl::SetCurSel(int nItem) { return int(Send(m_hWnd, TCM_SETCURSEL, WPARAM(nItem))); }
// Returns the former list, which stays the caller's to dispose of.
CImageList* CTabCtrl::SetImageList(CImageList* pImageList) {
    return reinterpret_cast<CImageList*>(Send(m_hWnd, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(pImageList)));
}
// Returns the former minimum; passing -1 goes back to widths that follow the contents.
int CTabCtrl::SetMinTabWidth(int cx) { return int(Send(m_hWnd, TCM_SETMINTABWIDTH, 0, LPARAM(cx))); }
CImageList* CTabCtrl::GetImageList() const {
    return reinterpret_cast<CImageList*>(Send(m_hWnd, TCM_GETIMAGELIST));
}
