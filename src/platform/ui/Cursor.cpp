/*
 * Keeps the current cursor, the window under the pointer and the wait cursor count, and passes
 * them on to Qt. SetCursor acts on the window last given to SetCursorWindow, while the wait cursor
 * is an application-wide override that covers widget cursors. Handles become Qt cursors in
 * ToQCursor, either as a standard shape or as an image with a hot spot.
 */
#include "platform/ui/Cursor.h"

#include "platform/ui/Messages.h"
#include "platform/ui/WindowTable.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

namespace {

HCURSOR g_current = nullptr;
HWND g_cursorWindow = nullptr;
int g_waitCount = 0;
// True while our override is on Qt's stack, so that it is pushed once and popped once however deep
// the waits nest.
bool g_waitShown = false;
int g_showCount = 0;

HCURSOR SystemCursor(LPCSTR id) {
    return LoadCursor(nullptr, id);
}

// The numbers are those of the IDC_ constants in Cursor.h, which are pointers and so cannot be
// case labels. The arrow, 32512, takes the default.
Qt::CursorShape ShapeOf(UINT id) {
    switch (id) {
    case 32513:
        return Qt::IBeamCursor;
    case 32514:
        return Qt::WaitCursor;
    case 32515:
        return Qt::CrossCursor;
    case 32516:
        return Qt::UpArrowCursor;
    case 32642:
        return Qt::SizeFDiagCursor;
    case 32643:
        return Qt::SizeBDiagCursor;
    case 32644:
        return Qt::SizeHorCursor;
    case 32645:
        return Qt::SizeVerCursor;
    case 32646:
        return Qt::SizeAllCursor;
    case 32648:
        return Qt::ForbiddenCursor;
    case 32649:
        return Qt::PointingHandCursor;
    case 32650:
        return Qt::BusyCursor;
    case 32651:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void ShowWaitCursor(bool show) {
    // Without an application object the flag stays unchanged, so a later call can still show the
    // cursor.
    if (QGuiApplication::instance() == nullptr || show == g_waitShown) {
        return;
    }
    g_waitShown = show;
    if (show) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace

HCURSOR SetCursor(HCURSOR hCursor) {
    const HCURSOR previous = g_current;
    g_current = hCursor;
    // The handle is recorded even when no live widget is under the pointer; then only the return
    // value and GetCursor reflect the call.
    if (ui::WindowRecord* r = ui::Lookup(g_cursorWindow); r != nullptr && !r->widget.isNull()) {
        if (hCursor == nullptr) {
            r->widget->setCursor(QCursor(Qt::BlankCursor));
        } else {
            r->widget->setCursor(ui::ToQCursor(hCursor));
        }
    }
    return previous;
}

HCURSOR GetCursor() {
    return g_current;
}

int ShowCursor(BOOL bShow) {
    g_showCount += bShow ? 1 : -1;
    return g_showCount;
}

namespace ui {

void ChangeWaitCursor(int delta) {
    // Clamped at 0, so a surplus close does not cancel the next open. Two opens and two closes
    // give 1, 2, 1, 0: the override is pushed at the first and popped at the last.
    g_waitCount = std::max(0, g_waitCount + delta);
    if (delta == 0) {
        // Something replaced the cursor: show the wait cursor again.
        g_waitShown = g_waitShown && g_waitCount > 0;
    }
    ShowWaitCursor(g_waitCount > 0);
}

int WaitCursorCount() {
    return g_waitCount;
}

HCURSOR CursorForHitTest(int hitTest, HCURSOR classCursor) {
    switch (hitTest) {
    case HTLEFT:
    case HTRIGHT:
        return SystemCursor(IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM:
        return SystemCursor(IDC_SIZENS);
    // Opposite corners share a diagonal, so they share a cursor.
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return SystemCursor(IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return SystemCursor(IDC_SIZENESW);
    case HTCLIENT:
        return classCursor != nullptr ? classCursor : SystemCursor(IDC_ARROW);
    default:
        return SystemCursor(IDC_ARROW);
    }
}

QCursor ToQCursor(HCURSOR hCursor) {
    const UINT id = UINT(reinterpret_cast<uintptr_t>(hCursor));
    // System cursors carry their id as the handle's value, so this test comes before the handle is
    // looked up as an image.
    if (gdi::IsSystemCursorId(id)) {
        return QCursor(ShapeOf(id));
    }
    if (auto image = gdi::LookupIcon(hCursor)) {
        return QCursor(QPixmap::fromImage(image->image), image->hotSpot.x, image->hotSpot.y);
    }
    return QCursor(Qt::ArrowCursor);
}

void SetCursorWindow(HWND hWnd) {
    g_cursorWindow = hWnd;
}

void ResetCursors() {
    g_waitCount = 0;
    // Takes the override off Qt's stack if it is still there, whatever the count was.
    ShowWaitCursor(false);
    g_current = nullptr;
    g_cursorWindow = nullptr;
    g_showCount = 0;
}

}  // namespace ui
