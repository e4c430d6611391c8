// Creating and destroying windows: the table entry, the creation and
// destruction messages in Win32 order, and the widget's end.

#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowTable.h"

#include <QCoreApplication>

namespace ui {

namespace {

// Qt flags of a top-level window of these styles. An owned window stays
// above its owner: it is the owner's transient window (a dialog to the
// window manager).
Qt::WindowFlags TopLevelFlags(DWORD style, DWORD exStyle, bool owned) {
    Qt::WindowFlags flags = owned ? Qt::Dialog : Qt::Window;
    if ((style & WS_POPUP) != 0 || (style & WS_CAPTION) != WS_CAPTION) {
        // The layer draws what frame a popup has itself.
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if ((style & WS_SYSMENU) != 0) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        }
        if ((style & WS_MINIMIZEBOX) != 0) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if ((style & WS_MAXIMIZEBOX) != 0) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if ((exStyle & WS_EX_TOPMOST) != 0) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    if ((exStyle & WS_EX_TOOLWINDOW) != 0) {
        flags |= Qt::Tool;
    }
    return flags;
}

// Children first in Win32's order: WM_DESTROY goes down the tree before the
// children are gone, WM_NCDESTROY comes up it after.
void SendDestroy(HWND hwnd) {
    ::SendMessage(hwnd, WM_DESTROY, 0, 0);
    for (HWND child : ChildrenOf(hwnd)) {
        if (WindowRecord* r = Lookup(child); r != nullptr && !r->destroying) {
            r->destroying = true;
            SendDestroy(child);
        }
    }
}

bool AnyoneDelivering(HWND hwnd) {
    WindowRecord* r = Lookup(hwnd);
    if (r == nullptr) {
        return false;
    }
    if (r->delivering > 0) {
        return true;
    }
    for (HWND child : ChildrenOf(hwnd)) {
        if (AnyoneDelivering(child)) {
            return true;
        }
    }
    return false;
}

void FinishDestroy(HWND hwnd) {
    for (HWND child : ChildrenOf(hwnd)) {
        FinishDestroy(child);
    }
    WindowRecord* r = Lookup(hwnd);
    if (r == nullptr) {
        return;
    }
    ForgetInputState(hwnd);
    KillWindowTimers(hwnd);
    ::SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    r = Lookup(hwnd);
    if (r == nullptr) {
        return;
    }
    CWnd* permanent = r->permanent;
    r->permanent = nullptr;
    // A window destroyed while its modal loop runs (its owner went) ends the loop.
    if (permanent != nullptr && permanent->ContinueModal()) {
        permanent->EndModalLoop(IDABORT);
    }
    MarkLive(hwnd, false);
    Erase(hwnd);
    if (permanent != nullptr) {
        permanent->m_hWnd = nullptr;
        WndAccess::PostNcDestroy(*permanent);
    }
}

}  // namespace

HWND CreateRecordWindow(QWidget* widget, CREATESTRUCT& cs, CWnd* permanent, bool control) {
    InstallInputRouter();
    const DWORD style = DWORD(cs.style);
    const bool child = (style & WS_CHILD) != 0;
    WindowRecord& r = Insert(widget);
    const HWND hwnd = r.hwnd;
    r.style = style & ~WS_VISIBLE;
    r.exStyle = cs.dwExStyle;
    r.id = child ? UINT(reinterpret_cast<uintptr_t>(cs.hMenu)) : 0;
    r.parent = child ? cs.hwndParent : nullptr;
    r.owner = child ? nullptr : cs.hwndParent;
    r.text = cs.lpszName;
    r.wrapsControl = control;
    r.classStyle = CS_DBLCLKS;
    if (permanent != nullptr) {
        permanent->m_hWnd = hwnd;
        r.permanent = permanent;
    }
    MarkLive(hwnd, true);
    if (!child) {
        WindowRecord* owner = Lookup(cs.hwndParent);
        widget->setParent(owner != nullptr ? owner->widget.data() : nullptr,
                          TopLevelFlags(style, cs.dwExStyle, owner != nullptr));
        widget->setWindowTitle(QString::fromLatin1(cs.lpszName != nullptr ? cs.lpszName : ""));
    }
    widget->setMouseTracking(true);
    if ((style & WS_DISABLED) != 0) {
        widget->setEnabled(false);
    }
    widget->hide();
    PlaceWidget(r, QRect(cs.x, cs.y, std::max(0, cs.cx), std::max(0, cs.cy)));
    r.normalRect = r.geometry;

    if (::SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) == 0) {
        ::DestroyWindow(hwnd);
        return nullptr;
    }
    if (WindowRecord* again = Lookup(hwnd)) {
        RecalcFrame(*again);
        ResizeBuffer(*again);
    }
    if (::SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        ::DestroyWindow(hwnd);
        return nullptr;
    }
    WindowRecord* created = Lookup(hwnd);
    if (created == nullptr) {
        return nullptr;
    }
    const QRect client = created->ClientRect();
    ::SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.width(), client.height()));
    const POINT origin = ClientPositionInParent(*created);
    ::SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    if ((style & WS_VISIBLE) != 0 && Lookup(hwnd) != nullptr) {
        ::ShowWindow(hwnd, SW_SHOW);
    }
    return Lookup(hwnd) != nullptr ? hwnd : nullptr;
}

HWND CreateWidgetWindow(QWidget* widget, DWORD exStyle, DWORD style, const RECT& rect, HWND parent,
                        UINT id, CWnd* permanent) {
    const bool child = (style & WS_CHILD) != 0;
    WindowRecord* p = Lookup(parent);
    if (child && p == nullptr) {
        delete widget;
        return nullptr;
    }
    if (child) {
        widget->setParent(p->widget.data());
    }
    CREATESTRUCT cs{nullptr,
                    nullptr,
                    reinterpret_cast<HMENU>(uintptr_t(id)),
                    parent,
                    rect.bottom - rect.top,
                    rect.right - rect.left,
                    rect.top,
                    rect.left,
                    LONG(style),
                    nullptr,
                    nullptr,
                    exStyle};
    return CreateRecordWindow(widget, cs, permanent, true);
}

}  // namespace ui

BOOL DestroyWindow(HWND hWnd) {
    ui::WindowRecord* r = ui::Lookup(hWnd);
    if (r == nullptr || r->destroying) {
        return FALSE;
    }
    // Owned windows go before their owner.
    for (HWND other : ui::AllWindows()) {
        if (ui::WindowRecord* o = ui::Lookup(other); o != nullptr && o->owner == hWnd) {
            ::DestroyWindow(other);
        }
    }
    r = ui::Lookup(hWnd);
    if (r == nullptr || r->destroying) {
        return FALSE;
    }
    r->destroying = true;
    QPointer<QWidget> widget = r->widget;
    const bool ownsWidget = r->ownsWidget;
    if (!widget.isNull()) {
        widget->hide();
    }
    ui::SendDestroy(hWnd);
    const bool busy = ui::AnyoneDelivering(hWnd) || ui::TranslatingInput();
    ui::FinishDestroy(hWnd);
    if (ownsWidget && !widget.isNull()) {
        // A widget in the middle of its own event goes when that event is done.
        if (busy) {
            widget->setParent(nullptr);
            widget->deleteLater();
        } else {
            delete widget.data();
        }
    }
    return TRUE;
}
