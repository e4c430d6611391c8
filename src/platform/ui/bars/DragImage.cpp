// Dragging an image over windows: one drag at a time, its picture in a
// frameless top-level widget that lets the mouse through.

#include "platform/ui/Wnd.h"
#include "platform/ui/controls/ImageList.h"
#include "platform/ui/controls/ListCtrl.h"

#include <QLabel>
#include <QPixmap>

#include <memory>

namespace {

// State shared by every image list, since the drag functions work on the one current drag. A null
// list means no drag is running; list and widget are created and released together.
struct DragState {
    std::unique_ptr<CImageList> list;  // a copy of the dragged image
    CPoint hotSpot{0, 0};
    HWND lock = nullptr;               // nullptr: screen coordinates
    CPoint at{0, 0};
    bool entered = false;
    bool shown = false;
    std::unique_ptr<QLabel> widget;
};

DragState& Drag() {
    static DragState state;
    return state;
}

// With a lock window the point counts from the window's outer corner, not its client area: a
// window at (100, 50) and a point (10, 20) give (110, 70).
CPoint ScreenOf(const DragState& s, CPoint point) {
    if (s.lock != nullptr && IsWindow(s.lock)) {
        CRect window;
        ::GetWindowRect(s.lock, &window);
        point.x += window.left;
        point.y += window.top;
    }
    return point;
}

void Place(DragState& s) {
    if (s.widget == nullptr) {
        return;
    }
    const CPoint screen = ScreenOf(s, s.at);
    // The hot spot stays under the pointer: for screen point (110, 70) and hot spot (8, 8) the
    // picture's corner goes to (102, 62).
    s.widget->move(screen.x - s.hotSpot.x, screen.y - s.hotSpot.y);
    s.widget->setVisible(s.shown);
}

}  // namespace

// The index is checked before the previous drag is ended, so a bad one leaves a running drag
// alone. The new picture stays hidden until DragEnter.
BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot) {
    const QImage* image = Image(nImage);
    if (image == nullptr) {
        return FALSE;
    }
    EndDrag();
    DragState& s = Drag();
    s.list = std::make_unique<CImageList>();
    s.list->AddImage(*image);
    s.hotSpot = ptHotSpot;
    s.widget = std::make_unique<QLabel>();
    s.widget->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    s.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    s.widget->setPixmap(QPixmap::fromImage(*image));
    s.widget->resize(image->size());
    return TRUE;
}

BOOL CImageList::DragEnter(CWnd* pWndLock, CPoint point) {
    DragState& s = Drag();
    if (s.list == nullptr) {
        return FALSE;
    }
    s.lock = SafeHwnd(pWndLock);
    s.at = point;
    s.entered = true;
    s.shown = true;
    Place(s);
    return TRUE;
}

// The point uses the coordinates chosen by DragEnter. It is followed even while hidden, so the
// picture reappears in the right place.
BOOL CImageList::DragMove(CPoint pt) {
    DragState& s = Drag();
    if (s.list == nullptr) {
        return FALSE;
    }
    s.at = pt;
    Place(s);
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd*) {
    DragState& s = Drag();
    if (s.list == nullptr) {
        return FALSE;
    }
    s.entered = false;
    s.shown = false;
    Place(s);
    return TRUE;
}

BOOL CImageList::DragShowNolock(BOOL bShow) {
    DragState& s = Drag();
    if (s.list == nullptr) {
        return FALSE;
    }
    // After DragLeave a request to show has no effect until the next DragEnter.
    s.shown = bShow && s.entered;
    Place(s);
    return TRUE;
}

void CImageList::EndDrag() {
    DragState& s = Drag();
    s.widget.reset();
    s.list.reset();
    s.lock = nullptr;
    s.entered = false;
    s.shown = false;
}

// The returned list still belongs to the drag and dies with EndDrag, so the caller must not delete
// it.
CImageList* CImageList::GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot) {
    DragState& s = Drag();
    if (s.list == nullptr) {
        return nullptr;
    }
    if (lpPoint != nullptr) {
        *lpPoint = s.at;
    }
    if (lpPointHotSpot != nullptr) {
        *lpPointHotSpot = s.hotSpot;
    }
    return s.list.get();
}

bool CImageList::IsDragImageShown(LPPOINT lpTopLeft) {
    DragState& s = Drag();
    if (s.widget == nullptr || !s.shown) {
        return false;
    }
    if (lpTopLeft != nullptr) {
        *lpTopLeft = POINT{s.widget->x(), s.widget->y()};
    }
    return true;
}

// Makes a one-image list from the visible part of an item; the caller owns it. Items wholly
// outside the client area give nullptr.
CImageList* CListCtrl::CreateDragImage(int nItem, LPPOINT lpPoint) {
    CRect rect;
    if (nItem < 0 || !GetItemRect(nItem, &rect, LVIR_BOUNDS) || rect.IsRectEmpty()) {
        return nullptr;
    }
    QWidget* widget = GetWidget();
    CRect client;
    GetClientRect(&client);
    // Only the part inside the client area can be grabbed, and lpPoint later receives the corner
    // of this clipped part.
    rect.IntersectRect(&rect, &client);
    if (widget == nullptr || rect.IsRectEmpty()) {
        return nullptr;
    }
    // The client area's origin inside the widget (the frame around it).
    CRect window;
    GetWindowRect(&window);
    CPoint origin(0, 0);
    ClientToScreen(&origin);
    // The grab counts from the widget's corner: with the window at (100, 50) and its client area
    // at (102, 52), an item at (0, 30) is taken from (2, 32).
    const QImage picture = widget->grab(QRect(rect.left + origin.x - window.left, rect.top + origin.y - window.top,
                                              rect.Width(), rect.Height()))
                               .toImage();
    auto* list = new CImageList;
    if (list->AddImage(picture) < 0) {
        delete list;
        return nullptr;
    }
    if (lpPoint != nullptr) {
        *lpPoint = rect.TopLeft();
    }
    return list;
}
