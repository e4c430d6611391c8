// Window geometry: rectangles, coordinate conversion, positioning with its
// messages, showing, enabling and placement.

#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowTable.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <memory>

namespace ui {

namespace {

// Qt counts a child's position from the parent widget's corner, this layer from the parent's
// client corner; the parent's frame insets are the difference. With insets of 2 left and 20 top, a
// child at client (10, 10) has its widget at (12, 30). The offset is zero when there is no live
// parent.
QPoint ParentClientOffset(const WindowRecord& r) {
    const WindowRecord* parent = Lookup(r.parent);
    return parent != nullptr ? QPoint(parent->frame.left(), parent->frame.top()) : QPoint(0, 0);
}

}  // namespace

QPoint WindowOrigin(const WindowRecord& r) {
    if (r.widget.isNull()) {
        return QPoint(0, 0);
    }
    // A top-level window starts at the window manager's frame, as a window
    // of the system starts at its caption.
    return r.widget->isWindow() ? r.widget->pos() : r.widget->mapToGlobal(QPoint(0, 0));
}

// The widget's own corner on the screen, even for a top-level window. There it differs from
// WindowOrigin by the window manager's frame; for a child the two agree.
QPoint WidgetOrigin(const WindowRecord& r) {
    return r.widget.isNull() ? QPoint(0, 0) : r.widget->mapToGlobal(QPoint(0, 0));
}

// The frame insets are measured inside the widget, so they are added to WidgetOrigin. Starting
// from WindowOrigin would count the window manager's caption as part of the client area.
QPoint ClientOrigin(const WindowRecord& r) {
    return WidgetOrigin(r) + QPoint(r.frame.left(), r.frame.top());
}

POINT ClientPositionInParent(const WindowRecord& r) {
    const QRect rect = WindowRectInParent(r);
    return POINT{rect.left() + r.frame.left(), rect.top() + r.frame.top()};
}

// The inverse of PlaceWidget's conversion. For a top-level window the position is read live from
// the widget and only the size comes from the record, because the recorded geometry leaves out the
// window manager's frame.
QRect WindowRectInParent(const WindowRecord& r) {
    if (r.parent == nullptr) {
        return QRect(WindowOrigin(r), r.geometry.size());
    }
    return r.geometry.translated(-ParentClientOffset(r));
}

// Takes a rectangle in the coordinates WindowRectInParent answers. It neither recomputes the frame
// nor resizes the back buffer and sends no message itself; SetWindowPos does that around it.
void PlaceWidget(WindowRecord& r, const QRect& windowRect) {
    const QRect target =
        r.parent != nullptr ? windowRect.translated(ParentClientOffset(r)) : windowRect;
    // Stored before the widget is touched: a SyncGeometryFromQt that runs once a child has been
    // moved finds both geometries equal and reports nothing a second time.
    r.geometry = target;
    if (r.widget.isNull()) {
        return;
    }
    if (r.parent == nullptr && r.widget->isWindow()) {
        // The position is the window manager frame's and the size the
        // widget's, as GetWindowRect reports them: a rectangle read and set
        // again stays where it was.
        if (r.widget->pos() != target.topLeft()) {
            r.widget->move(target.topLeft());
        }
        if (r.widget->size() != target.size()) {
            r.widget->resize(target.size());
        }
        // The record must hold what QWidget::geometry() answers, without the window manager's
        // frame, because SyncGeometryFromQt compares the two. Keeping the target here would look
        // like a move made by Qt.
        r.geometry = r.widget->geometry();
        // Remembered for KeepFramePosition, which ShowWindow starts, since the frame's thickness
        // may not be known yet.
        r.framePosWanted = target.topLeft();
    } else if (r.widget->geometry() != target) {
        r.widget->setGeometry(target);
    }
}

// Takes over a move or resize that has already happened on the Qt side. Equal geometries end it at
// once, so extra calls cost nothing. There is no WM_WINDOWPOSCHANGING, as nothing is left to
// refuse.
void SyncGeometryFromQt(HWND hWnd) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr || r->widget.isNull() || r->widget->geometry() == r->geometry) {
        return;
    }
    const QRect now = r->widget->geometry();
    const bool sized = now.size() != r->geometry.size();
    const bool moved = now.topLeft() != r->geometry.topLeft();
    r->geometry = now;
    // A plain move keeps frame and buffer. After a resize both are renewed before the message goes
    // out, so that its handlers find them matching the new size.
    if (sized) {
        RecalcFrame(*r);
        ResizeBuffer(*r);
    }
    const QRect rect = WindowRectInParent(*r);
    WINDOWPOS pos{hWnd, nullptr, rect.left(), rect.top(), rect.width(), rect.height(),
                  UINT(SWP_NOZORDER | SWP_NOACTIVATE | (sized ? 0 : SWP_NOSIZE) |
                       (moved ? 0 : SWP_NOMOVE))};
    ::SendMessage(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

// Polls until the window manager's frame appears, then corrects the position at most once. The
// handle must be live and have its widget, as it has when ShowWindow calls this. The timer is a
// child of the widget and goes away with it.
void KeepFramePosition(HWND hWnd) {
    // A window placed while hidden gets its frame only once the window
    // manager has taken it; a manager that put the window itself, not its
    // frame, where it was asked is answered by one move of the frame.
    auto* timer = new QTimer(Lookup(hWnd)->widget.data());
    // Shared because the count must outlive this function and be changed from a lambda that holds
    // it by value. Fifty tries 20 ms apart give the window manager about one second.
    auto tries = std::make_shared<int>(0);
    constexpr int kFrameTries = 50;
    constexpr int kFrameTryMs = 20;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, hWnd] {
        // The handle is looked up again on every tick, since the record may have gone between two
        // of them.
        WindowRecord* r = Lookup(hWnd);
        QWidget* widget = r != nullptr ? r->widget.data() : nullptr;
        // The try is counted last, so only ticks with a live, visible window and a pending wish
        // use one up. A second timer started by another ShowWindow finds the wish already cleared
        // and ends here.
        if (widget == nullptr || !r->framePosWanted || !widget->isVisible() || ++*tries > kFrameTries) {
            if (r != nullptr) {
                r->framePosWanted.reset();  // a later move is the user's
            }
            timer->deleteLater();
            timer->stop();
            return;
        }
        // Equal rectangles mean that no frame has been added. A maximised or minimised window is
        // left alone too, since a move would disturb that state; these ticks still count as tries.
        if (widget->frameGeometry() == widget->geometry() || r->zoomed || r->iconic) {
            return;  // no frame yet
        }
        // The wish is copied and cleared before the move, so whatever the move sets off cannot
        // lead to a second correction.
        const QPoint wanted = *r->framePosWanted;
        r->framePosWanted.reset();
        if (widget->pos() != wanted) {
            widget->move(wanted);
        }
        timer->stop();
        timer->deleteLater();
    });
    timer->start(kFrameTryMs);
}

// Answers a rectangle whose caption can be reached on some monitor. The input comes back unchanged
// when it already qualifies or when no monitor information can be had.
RECT OntoScreen(const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // The caption is what a person drags the window by: it must be on a screen.
    const int caption = std::max(1, std::min(height, GetSystemMetrics(SM_CYCAPTION)));
    // Three points at half the caption's height: near the left end, in the middle and near the
    // right end. For (100, 50)-(500, 350) and a caption of 20 they are (120, 60), (300, 60) and
    // (480, 60). In a window narrower than 40 the outer two move to its middle as well.
    const POINT probes[] = {{rect.left + std::min(width, 40) / 2, rect.top + caption / 2},
                            {rect.left + width / 2, rect.top + caption / 2},
                            {rect.right - std::min(width, 40) / 2, rect.top + caption / 2}};
    HMONITOR monitor = nullptr;
    for (const POINT& probe : probes) {
        // MONITOR_DEFAULTTONULL gives nullptr for a point on no monitor, so one hit is enough to
        // count the window as reachable.
        if ((monitor = MonitorFromPoint(probe, MONITOR_DEFAULTTONULL)) != nullptr) {
            break;
        }
    }
    const bool onScreen = monitor != nullptr;
    if (!onScreen) {
        monitor = MonitorFromPoint(POINT{rect.left + width / 2, rect.top + height / 2}, MONITOR_DEFAULTTONEAREST);
    }
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (monitor == nullptr || !GetMonitorInfo(monitor, &info)) {
        return rect;
    }
    const RECT& work = info.rcWork;
    RECT placed = rect;
    if (!onScreen) {
        // Shrinking to the work area first keeps the upper limits of the clamps from falling below
        // the lower ones, which std::clamp requires. With a work area of (0, 0)-(1920, 1040), the
        // rectangle (2500, 100)-(2900, 400) becomes (1520, 100)-(1920, 400).
        const int w = std::min(width, int(work.right - work.left));
        const int h = std::min(height, int(work.bottom - work.top));
        placed.left = std::clamp(int(rect.left), int(work.left), int(work.right) - w);
        placed.top = std::clamp(int(rect.top), int(work.top), int(work.bottom) - h);
        placed.right = placed.left + w;
        placed.bottom = placed.top + h;
    } else if (rect.top < work.top) {
        // Only the height on the screen changes; the size stays, and a window reaching over a side
        // edge is left there. With a work area starting at 30, a window from 5 to 305 comes to 30
        // to 330.
        placed.top = work.top;  // the caption above the screen's top edge comes down
        placed.bottom = work.top + height;
    }
    return placed;
}

}  // namespace ui

using ui::Lookup;
using ui::WindowRecord;

// The position includes the window manager's frame while the size is the widget's. Right and
// bottom are origin plus size, one past the last pixel, unlike QRect::right() and bottom(). For a
// handle that is not live the caller's rectangle stays untouched.
void CWnd::GetWindowRect(LPRECT lpRect) const {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr || lpRect == nullptr) {
        return;
    }
    const QPoint origin = ui::WindowOrigin(*r);
    *lpRect = RECT{origin.x(), origin.y(), origin.x() + r->geometry.width(),
                   origin.y() + r->geometry.height()};
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr || lpRect == nullptr) {
        return;
    }
    const QRect client = r->ClientRect();
    *lpRect = RECT{0, 0, client.width(), client.height()};
}

// Adds the client origin in place. A window that is not live leaves the point as it was, and the
// caller gets no sign of it.
void CWnd::ClientToScreen(LPPOINT lpPoint) const {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr) {
        return;
    }
    const QPoint origin = ui::ClientOrigin(*r);
    lpPoint->x += origin.x();
    lpPoint->y += origin.y();
}

void CWnd::ClientToScreen(LPRECT lpRect) const {
    // A RECT is laid out as two POINTs, left/top and right/bottom, so each corner can be converted
    // as a point.
    ClientToScreen(reinterpret_cast<LPPOINT>(&lpRect->left));
    ClientToScreen(reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr) {
        return;
    }
    const QPoint origin = ui::ClientOrigin(*r);
    lpPoint->x -= origin.x();
    lpPoint->y -= origin.y();
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
    ScreenToClient(reinterpret_cast<LPPOINT>(&lpRect->left));
    ScreenToClient(reinterpret_cast<LPPOINT>(&lpRect->right));
}

// Goes through screen coordinates. An object without a window, or a null pwndTo, stands for the
// screen and its half is skipped. From a client origin of (100, 100) to one of (150, 120), the
// point (60, 30) becomes (160, 130) and then (10, 10).
void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    for (UINT i = 0; i < nCount; ++i) {
        if (m_hWnd != nullptr) {
            ClientToScreen(&lpPoint[i]);
        }
        if (pwndTo != nullptr) {
            pwndTo->ScreenToClient(&lpPoint[i]);
        }
    }
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    MapWindowPoints(pwndTo, reinterpret_cast<LPPOINT>(lpRect), 2);
}

// SWP_NOZORDER makes the nullptr harmless; without it, nullptr would mean the top of the stacking
// order.
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    SetWindowPos(nullptr, x, y, nWidth, nHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, bRepaint);
}

namespace {

// The four special objects are recognised by their address, not by a handle, so callers must pass
// those very objects and not copies of their meaning. nullptr has to be caught before m_hWnd is
// read.
HWND InsertAfterHandle(const CWnd* pWndInsertAfter) {
    if (pWndInsertAfter == &CWnd::wndTop || pWndInsertAfter == nullptr) {
        return HWND_TOP;
    }
    if (pWndInsertAfter == &CWnd::wndBottom) {
        return HWND_BOTTOM;
    }
    if (pWndInsertAfter == &CWnd::wndTopMost) {
        return HWND_TOPMOST;
    }
    if (pWndInsertAfter == &CWnd::wndNoTopMost) {
        return HWND_NOTOPMOST;
    }
    return pWndInsertAfter->m_hWnd;
}

// The caller must make sure that the record still has its widget.
void ApplyZOrder(WindowRecord& r, HWND after) {
    QWidget* widget = r.widget.data();
    if (after == HWND_TOP) {
        widget->raise();
    } else if (after == HWND_BOTTOM) {
        widget->lower();
    } else if (after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        const bool topmost = after == HWND_TOPMOST;
        // The style bit is kept in step with the Qt flag, so GetWindowLong with GWL_EXSTYLE
        // reports the change; for a child only the bit and the stacking change.
        r.exStyle = topmost ? (r.exStyle | WS_EX_TOPMOST) : (r.exStyle & ~WS_EX_TOPMOST);
        if (widget->isWindow()) {
            // Qt hides a window when its flags change, so the earlier visibility is noted and put
            // back.
            const bool visible = widget->isVisible();
            widget->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
            widget->setVisible(visible);
        }
        widget->raise();
    } else if (WindowRecord* other = Lookup(after); other != nullptr && !other->widget.isNull()) {
        // The window goes directly below the given one, which Qt can do only for widgets with the
        // same parent. A handle that is not live leaves the order as it is.
        widget->stackUnder(other->widget.data());
    }
}

}  // namespace

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, InsertAfterHandle(pWndInsertAfter), x, y, cx, cy, nFlags);
}

// Asks through WM_WINDOWPOSCHANGING, applies the answer, then reports through WM_WINDOWPOSCHANGED.
// Positions are in the parent's client area for a child and on the screen for a top-level window.
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr) {
        return FALSE;
    }
    // Handlers of WM_WINDOWPOSCHANGING get this structure and may rewrite it, so the code after
    // the message must read pos and not the parameters.
    WINDOWPOS pos{hWnd, hWndInsertAfter, x, y, cx, cy, uFlags};
    if ((uFlags & SWP_NOSENDCHANGING) == 0) {
        ::SendMessage(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        // A handler may have destroyed the window, which would leave the earlier record pointer
        // dangling.
        r = Lookup(hWnd);
        if (r == nullptr) {
            return FALSE;
        }
    }
    const QRect before = ui::WindowRectInParent(*r);
    QRect after = before;
    if ((pos.flags & SWP_NOMOVE) == 0) {
        after.moveTopLeft(QPoint(pos.x, pos.y));
    }
    if ((pos.flags & SWP_NOSIZE) == 0) {
        // Negative sizes are taken as 0.
        after.setSize(QSize(std::max(0, pos.cx), std::max(0, pos.cy)));
    }
    const bool moved = after.topLeft() != before.topLeft();
    const bool sized = after.size() != before.size();
    // An unchanged rectangle leaves the widget alone, but stacking, showing and the closing
    // message still take place.
    if (moved || sized) {
        ui::PlaceWidget(*r, after);
    }
    if ((pos.flags & SWP_NOZORDER) == 0) {
        ApplyZOrder(*r, pos.hwndInsertAfter);
    }
    // Must follow PlaceWidget, as it works on the new size. SWP_FRAMECHANGED forces it without a
    // resize, for instance after a style change that alters the border.
    if (sized || (pos.flags & SWP_FRAMECHANGED) != 0) {
        ui::RecalcFrame(*r);
        ui::ResizeBuffer(*r);
    }
    // Showing wins when both flags are given. Unlike ShowWindow, this branch does not send
    // WM_SHOWWINDOW itself.
    if ((pos.flags & SWP_SHOWWINDOW) != 0) {
        r->style |= WS_VISIBLE;
        r->widget->show();
    } else if ((pos.flags & SWP_HIDEWINDOW) != 0) {
        r->style &= ~WS_VISIBLE;
        r->widget->hide();
    }
    // The message carries the final rectangle, also for parts the caller left out. The flags tell
    // what really changed: a call that sets the size the window already has goes out with
    // SWP_NOSIZE added.
    pos.x = after.left();
    pos.y = after.top();
    pos.cx = after.width();
    pos.cy = after.height();
    pos.flags |= (moved ? 0 : SWP_NOMOVE) | (sized ? 0 : SWP_NOSIZE);
    ::SendMessage(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return TRUE;
}

// The answer is the earlier visibility and not success. It is judged by the window's own
// WS_VISIBLE bit, so a window inside a hidden parent can still answer TRUE.
BOOL ShowWindow(HWND hWnd, int nCmdShow) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr) {
        return FALSE;
    }
    const bool wasVisible = (r->style & WS_VISIBLE) != 0;
    const bool show = nCmdShow != SW_HIDE;
    // Sent only when visibility changes, and before style and widget do. The record is looked up
    // again because a handler may destroy the window.
    if (show != wasVisible) {
        ::SendMessage(hWnd, WM_SHOWWINDOW, WPARAM(show ? TRUE : FALSE), 0);
        r = Lookup(hWnd);
        if (r == nullptr) {
            return FALSE;
        }
    }
    QWidget* widget = r->widget.data();
    const bool maximise = nCmdShow == SW_SHOWMAXIMIZED;
    const bool minimise = nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED ||
                          nCmdShow == SW_SHOWMINNOACTIVE;
    // Saved only when leaving the normal state. Minimising a maximised window would otherwise
    // overwrite the normal rectangle with the maximised one, and GetWindowPlacement would report
    // that.
    if ((maximise || minimise) && !r->zoomed && !r->iconic) {
        // Leaving the normal state: the placement keeps where it was.
        r->normalRect = ui::WindowRectInParent(*r);
    }
    switch (nCmdShow) {
    case SW_HIDE:
        r->style &= ~WS_VISIBLE;
        widget->hide();
        break;
    case SW_SHOWMAXIMIZED:
        r->style |= WS_VISIBLE;
        r->zoomed = true;
        r->iconic = false;
        widget->isWindow() ? widget->showMaximized() : widget->show();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        r->style |= WS_VISIBLE;
        // zoomed is left as it is, so a window minimised from the maximised state carries both
        // flags; code that asks for the state has to test iconic first.
        r->iconic = true;
        widget->isWindow() ? widget->showMinimized() : widget->show();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        r->style |= WS_VISIBLE;
        r->zoomed = false;
        r->iconic = false;
        widget->isWindow() ? widget->showNormal() : widget->show();
        break;
    default:
        r->style |= WS_VISIBLE;
        if (widget->isWindow()) {
            // A window shown without activation (a preview beside an open
            // list) leaves the active window, and the list, as they are:
            // while a Qt popup is open, any other window Qt shows would
            // close it, except one of the tool-tip kind, which takes no
            // focus either.
            const bool ohneAktivierung = nCmdShow == SW_SHOWNOACTIVATE || nCmdShow == SW_SHOWNA;
            // Set on every show through this branch, so that a later ordinary show lifts the
            // restriction an earlier one left.
            widget->setAttribute(Qt::WA_ShowWithoutActivating, ohneAktivierung);
            // Only a hidden window without a caption may change its kind, since the tool-tip kind
            // has no caption. WS_CAPTION is made of two bits, one of them WS_BORDER, so the
            // comparison needs the whole mask: a window with just a border still qualifies.
            if (ohneAktivierung && !widget->isVisible() && QApplication::activePopupWidget() != nullptr &&
                (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog) &&
                (r->style & WS_CAPTION) != WS_CAPTION) {
                // Replaces the window type and keeps the other flags, such as the one for staying
                // on top. The type stays changed for later shows.
                widget->setWindowFlags((widget->windowFlags() & ~Qt::WindowType_Mask) | Qt::ToolTip);
            }
        }
        widget->show();
        break;
    }
    // Started after the show, since KeepFramePosition gives up on a window that is not visible.
    if (show && widget->isWindow() && r->framePosWanted) {
        ui::KeepFramePosition(hWnd);
    }
    if (show) {
        ::InvalidateRect(hWnd, nullptr, TRUE);
    }
    // Showing, maximising or restoring can change the widget's geometry; this brings the record
    // into line and reports the change.
    ui::SyncGeometryFromQt(hWnd);
    return wasVisible ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    return ::ShowWindow(m_hWnd, nCmdShow);
}

BOOL IsWindowVisible(HWND hWnd) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr) {
        return FALSE;
    }
    // Visible when it and all its parents have the visible style.
    for (; r != nullptr; r = Lookup(r->parent)) {
        if ((r->style & WS_VISIBLE) == 0) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::IsIconic() const {
    WindowRecord* r = Lookup(m_hWnd);
    return r != nullptr && r->iconic ? TRUE : FALSE;
}

BOOL CWnd::IsZoomed() const {
    WindowRecord* r = Lookup(m_hWnd);
    return r != nullptr && r->zoomed ? TRUE : FALSE;
}

// The answer tells whether the window was disabled before, so FALSE can mean that it was enabled
// already or that the handle is not live.
BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr) {
        return FALSE;
    }
    const bool wasDisabled = (r->style & WS_DISABLED) != 0;
    // The window is already in the wanted state: nothing is changed and no WM_ENABLE is sent.
    if (wasDisabled == !bEnable) {
        return wasDisabled ? TRUE : FALSE;
    }
    if (bEnable) {
        r->style &= ~WS_DISABLED;
    } else {
        r->style |= WS_DISABLED;
        // A disabled window keeps neither focus nor capture.
        if (GetCapture() == hWnd) {
            ReleaseCapture();
        }
    }
    // Qt itself takes the focus from a widget that gets disabled; only the capture needs releasing
    // by hand. Style and widget are both up to date before WM_ENABLE goes out.
    r->widget->setEnabled(bEnable != FALSE);
    ::SendMessage(hWnd, WM_ENABLE, WPARAM(bEnable ? TRUE : FALSE), 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hWnd) {
    WindowRecord* r = Lookup(hWnd);
    return r != nullptr && (r->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    return ::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr || lpwndpl == nullptr) {
        return FALSE;
    }
    // While maximised or minimised, the current rectangle is not the one to return to, so the one
    // saved by ShowWindow is given.
    const QRect normal = r->zoomed || r->iconic ? r->normalRect : ui::WindowRectInParent(*r);
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    lpwndpl->flags = 0;
    // Hidden comes first, then minimised before maximised, because both state flags can be set. A
    // placement read from a hidden window therefore hides the window it is later applied to.
    lpwndpl->showCmd = (r->style & WS_VISIBLE) == 0 ? SW_HIDE
                       : r->iconic                  ? SW_SHOWMINIMIZED
                       : r->zoomed                  ? SW_SHOWMAXIMIZED
                                                    : SW_SHOWNORMAL;
    lpwndpl->ptMinPosition = POINT{-1, -1};
    lpwndpl->ptMaxPosition = POINT{-1, -1};
    lpwndpl->rcNormalPosition =
        RECT{normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl) {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr || lpwndpl == nullptr) {
        return FALSE;
    }
    RECT n = lpwndpl->rcNormalPosition;
    // Only a top-level rectangle is in screen coordinates and can be compared with the monitors.
    if (r->parent == nullptr) {
        n = ui::OntoScreen(n);
    }
    SetWindowPos(nullptr, n.left, n.top, n.right - n.left, n.bottom - n.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The messages of SetWindowPos may have destroyed the window. The rectangle is stored by hand
    // because ShowWindow saves one only when leaving the normal state, which it does not do for a
    // window already maximised or minimised.
    if (WindowRecord* again = Lookup(m_hWnd)) {
        again->normalRect = QRect(n.left, n.top, n.right - n.left, n.bottom - n.top);
    }
    ShowWindow(int(lpwndpl->showCmd));
    return TRUE;
}

void CWnd::BringWindowToTop() {
    // nullptr means the top of the stacking order here, because SWP_NOZORDER is left out; the
    // zeros are ignored through the two flags.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL CWnd::SetForegroundWindow() {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr) {
        return FALSE;
    }
    // For a child, the top-level window around it is raised and activated.
    r->widget->window()->raise();
    r->widget->window()->activateWindow();
    return TRUE;
}

CWnd* CWnd::SetActiveWindow() {
    // Must be read before the activation, which may change the answer.
    CWnd* previous = GetActiveWindow();
    SetForegroundWindow();
    return previous;
}

// Answers nullptr also when the active Qt window has no record in the window table.
CWnd* CWnd::GetActiveWindow() {
    WindowRecord* r = ui::LookupWidget(QApplication::activeWindow());
    return r != nullptr ? FromHandle(r->hwnd) : nullptr;
}

CWnd* CWnd::GetLastActivePopup() const {
    CWnd* active = GetActiveWindow();
    if (active != nullptr) {
        const WindowRecord* r = Lookup(active->m_hWnd);
        if (active->m_hWnd == m_hWnd || (r != nullptr && r->owner == m_hWnd)) {
            return active;
        }
    }
    HWND newest = nullptr;
    for (HWND hwnd : ui::AllWindows()) {
        const WindowRecord* r = Lookup(hwnd);
        if (r != nullptr && r->owner == m_hWnd && (r->style & WS_VISIBLE) != 0 && !r->destroying) {
            // The last match wins, so the result is the newest window as long as AllWindows lists
            // them in order of creation. Windows being destroyed are passed over.
            newest = hwnd;
        }
    }
    return newest != nullptr ? FromHandle(newest) : FromHandle(m_hWnd);
}

HWND WindowFromPoint(POINT point) {
    QWidget* widget = QApplication::widgetAt(QPoint(point.x, point.y));
    // Qt may report an inner widget of a control, so the search climbs to the nearest ancestor
    // that has a record.
    WindowRecord* r = ui::LookupWidgetOrAncestor(widget);
    return r != nullptr ? r->hwnd : nullptr;
}

CWnd* CWnd::WindowFromPoint(POINT point) {
    return FromHandle(::WindowFromPoint(point));
}

BOOL IsWindow(HWND hWnd) {
    return Lookup(hWnd) != nullptr ? TRUE : FALSE;
}

HWND GetParent(HWND hWnd) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr) {
        return nullptr;
    }
    return r->parent != nullptr ? r->parent : r->owner;
}

namespace {

// The handle form of a CWnd member: FALSE for a handle that is not live.
template <class Arg>
BOOL ByHandle(HWND hWnd, void (CWnd::*member)(Arg) const, Arg arg) {
    // FromHandle may make a temporary wrapper for a window without a permanent object. TRUE says
    // only that the handle was live; the member itself returns nothing.
    CWnd* wnd = CWnd::FromHandle(hWnd);
    if (wnd == nullptr) {
        return FALSE;
    }
    (wnd->*member)(arg);
    return TRUE;
}

}  // namespace

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) {
    return ByHandle<LPRECT>(hWnd, &CWnd::GetWindowRect, lpRect);
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect) {
    return ByHandle<LPRECT>(hWnd, &CWnd::GetClientRect, lpRect);
}

BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
    // The explicit argument type picks the point version of the overloaded member rather than the
    // rectangle one.
    return ByHandle<LPPOINT>(hWnd, &CWnd::ClientToScreen, lpPoint);
}

BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
    return ByHandle<LPPOINT>(hWnd, &CWnd::ScreenToClient, lpPoint);
}

LONG GetWindowLong(HWND hWnd, int nIndex) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr) {
        return 0;
    }
    // 0 is ambiguous: it stands for a handle that is not live, an index not handled here, or a
    // value that really is 0.
    switch (nIndex) {
    case GWL_STYLE:
        return LONG(r->style);
    case GWL_EXSTYLE:
        return LONG(r->exStyle);
    case GWL_ID:
        return LONG(r->id);
    default:
        return 0;
    }
}

LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex) {
    if (nIndex != GWLP_WNDPROC) {
        return GetWindowLong(hWnd, nIndex);
    }
    const WindowRecord* r = Lookup(hWnd);
    if (r == nullptr) {
        return 0;
    }
    // A live window gives a procedure that can be called even when none was put in front, so a
    // caller can keep the result and pass it to CallWindowProc.
    return reinterpret_cast<LONG_PTR>(r->procedure != nullptr ? r->procedure : &ui::StandardProcedure);
}

LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr || nIndex != GWLP_WNDPROC || dwNewLong == 0) {
        return 0;
    }
    // Read before the change: the new procedure needs the earlier one to pass on the messages it
    // does not handle itself.
    const LONG_PTR previous = GetWindowLongPtr(hWnd, GWLP_WNDPROC);
    const auto procedure = reinterpret_cast<WNDPROC>(dwNewLong);
    // Putting the standard procedure back takes the front one away.
    r->procedure = procedure == &ui::StandardProcedure ? nullptr : procedure;
    return previous;
}

LRESULT CallWindowProc(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    return lpPrevWndFunc != nullptr ? lpPrevWndFunc(hWnd, Msg, wParam, lParam) : 0;
}

int GetClassName(HWND hWnd, LPSTR lpClassName, int nMaxCount) {
    const WindowRecord* r = Lookup(hWnd);
    if (r == nullptr || lpClassName == nullptr || nMaxCount <= 0) {
        return 0;
    }
    // One place is kept for the terminator. "BUTTON" with nMaxCount 4 gives "BUT" and the answer
    // 3; with nMaxCount 1 the text is empty and the answer 0.
    const int length = std::min(r->className.GetLength(), nMaxCount - 1);
    std::memcpy(lpClassName, static_cast<const char*>(r->className), size_t(length));
    lpClassName[length] = '\0';
    return length;
}
