// DefWindowProc: what a window does with a message nobody handled.

#include "platform/gdi/DC.h"
#include "platform/gdi/FontMapping.h"
#include "platform/gdi/GdiObjectData.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/MenuBar.h"
#include "platform/ui/controls/OwnerDraw.h"

#include <cstring>

#include <QIcon>
#include <QPixmap>

namespace ui {

namespace {

// A control shows its text in the font it was given; windows of our own
// draw their text themselves and only keep the handle.
void SetControlFont(WindowRecord& r, HFONT font, bool redraw) {
    r.font = font;
    if (!r.wrapsControl || r.widget.isNull()) {
        return;
    }
    if (const auto data = gdi::Lookup<FontData>(font)) {
        r.widget->setFont(gdi::DeviceFont(data->m_logFont, 1.0, 1.0).Font());
    } else {
        r.widget->setFont(QFont());
    }
    if (redraw) {
        r.widget->update();
    }
}

// A window keeps its small and its big icon; the widget shows the big one
// (the small one while there is no big one). Returns the previous icon of
// that kind.
LRESULT SetIconDefault(WindowRecord& r, WPARAM kind, HICON icon) {
    if (kind != ICON_SMALL && kind != ICON_BIG) {
        return 0;
    }
    HICON previous = r.icons[kind];
    r.icons[kind] = icon;
    if (!r.widget.isNull()) {
        HICON shown = r.icons[ICON_BIG] != nullptr ? r.icons[ICON_BIG] : r.icons[ICON_SMALL];
        const auto image = gdi::LookupIcon(shown);
        r.widget->setWindowIcon(image != nullptr ? QIcon(QPixmap::fromImage(image->image))
                                                 : QIcon());
    }
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT CalcSize(WindowRecord& r, WPARAM wParam, LPARAM lParam) {
    RECT* rect = wParam != 0 ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                             : reinterpret_cast<RECT*>(lParam);
    const QMargins frame = DefaultFrame(r);
    rect->left += frame.left();
    rect->top += frame.top();
    rect->right = std::max(rect->left, rect->right - frame.right());
    rect->bottom = std::max(rect->top, rect->bottom - frame.bottom());
    return 0;
}

LRESULT SetCursorDefault(WindowRecord& r, WPARAM wParam, LPARAM lParam) {
    // The parent decides first.
    if (r.parent != nullptr && ::SendMessage(r.parent, WM_SETCURSOR, wParam, lParam) != 0) {
        return TRUE;
    }
    const int hitTest = SHORT(LOWORD(DWORD(lParam)));
    if (hitTest == HTERROR && HIWORD(DWORD(lParam)) == WM_LBUTTONDOWN) {
        MessageBeep(0);
    }
    if (reinterpret_cast<HWND>(wParam) != r.hwnd) {
        return FALSE;
    }
    ::SetCursor(CursorForHitTest(hitTest, r.cursor));
    return TRUE;
}

LRESULT WindowPosChanged(WindowRecord& r, LPARAM lParam) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
    const HWND hwnd = r.hwnd;
    if ((pos->flags & SWP_NOMOVE) == 0) {
        const POINT origin = ClientPositionInParent(r);
        ::SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    }
    WindowRecord* again = Lookup(hwnd);
    if (again != nullptr && (pos->flags & SWP_NOSIZE) == 0) {
        const QRect client = again->ClientRect();
        const WPARAM kind = again->zoomed ? SIZE_MAXIMIZED : again->iconic ? SIZE_MINIMIZED : SIZE_RESTORED;
        ::SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(client.width(), client.height()));
    }
    return 0;
}

LRESULT GetText(WindowRecord& r, WPARAM wParam, LPARAM lParam) {
    char* buffer = reinterpret_cast<char*>(lParam);
    if (buffer == nullptr || wParam == 0) {
        return 0;
    }
    const size_t copied = std::min(size_t(r.text.GetLength()), size_t(wParam) - 1);
    std::memcpy(buffer, r.text.str().data(), copied);
    buffer[copied] = '\0';
    return LRESULT(copied);
}

bool MenuKeyOfControl(HWND hWnd, UINT message, WPARAM wParam) {
    switch (message) {
    case WM_SYSCHAR:
        return wParam != ' ' && MenuBarKey(hWnd, UINT(wParam));
    case WM_SYSKEYDOWN:
        return wParam == VK_F10 && (GetKeyState(int(VK_SHIFT)) & 0x8000) == 0 && MenuBarKey(hWnd, 0);
    case WM_SYSKEYUP:
        return wParam == VK_MENU && KeyReleasedAlone(VK_MENU) && MenuBarKey(hWnd, 0);
    default:
        return false;
    }
}

LRESULT SystemCommand(WindowRecord& r, UINT command, LPARAM lParam) {
    const HWND hwnd = r.hwnd;
    switch (command) {
    case SC_CLOSE:
        ::SendMessage(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case SC_KEYMENU:
        MenuBarKey(hwnd, UINT(lParam & 0xFF));
        return 0;
    case SC_MINIMIZE:
        ::ShowWindow(hwnd, SW_MINIMIZE);
        return 0;
    case SC_MAXIMIZE:
        ::ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        return 0;
    case SC_RESTORE:
        ::ShowWindow(hwnd, SW_RESTORE);
        return 0;
    default:
        return 0;
    }
}

}  // namespace

LRESULT DefaultProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr) {
        return 0;
    }
    if (r->extraDefault) {
        LRESULT result = 0;
        WindowDefault extra = r->extraDefault;
        if (extra(message, wParam, lParam, result)) {
            return result;
        }
        r = Lookup(hWnd);
        if (r == nullptr) {
            return result;
        }
    }
    // A Qt control has no use for Alt and a letter or F10: they are the menu
    // bar's when its window has one.
    if (r->wrapsControl && MenuKeyOfControl(hWnd, message, wParam)) {
        return 0;
    }
    if (r->wrapsControl && QtDefaultScope::Take(hWnd, message)) {
        return 0;
    }
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_NCCALCSIZE:
        return CalcSize(*r, wParam, lParam);
    case WM_NCHITTEST:
        return DefaultHitTest(*r, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT:
        PaintDefaultFrame(*r);
        return 0;
    case WM_SETCURSOR:
        return SetCursorDefault(*r, wParam, lParam);
    case WM_CLOSE:
        // A Qt control's own closing follows its WM_CLOSE.
        if (!r->wrapsControl) {
            ::DestroyWindow(hWnd);
        }
        return 0;
    case WM_SYSCOMMAND:
        return SystemCommand(*r, UINT(wParam) & 0xFFF0, lParam);
    case WM_SYSCHAR:
        // Alt and a letter: the menu bar's item with that mnemonic.
        if (wParam != ' ') {
            ::SendMessage(hWnd, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wParam));
        }
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F10 && (GetKeyState(int(VK_SHIFT)) & 0x8000) == 0) {
            ::SendMessage(hWnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
        return 0;
    case WM_SYSKEYUP:
        if (wParam == VK_MENU && KeyReleasedAlone(VK_MENU)) {
            ::SendMessage(hWnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
        return 0;
    case WM_ERASEBKGND:
        if (r->wrapsControl || !r->erases) {
            return FALSE;
        }
        if (CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam))) {
            const QRect client = r->ClientRect();
            dc->FillSolidRect(0, 0, client.width(), client.height(), r->background);
            return TRUE;
        }
        return FALSE;
    case WM_PAINT: {
        // Nobody paints: the update region is taken as painted.
        PAINTSTRUCT ps;
        if (CWnd* wnd = CWnd::FromHandle(hWnd); wnd != nullptr && !r->update.isEmpty()) {
            wnd->BeginPaint(&ps);
            wnd->EndPaint(&ps);
        }
        return 0;
    }
    case WM_WINDOWPOSCHANGED:
        return WindowPosChanged(*r, lParam);
    case WM_SETTEXT:
        r->text = reinterpret_cast<const char*>(lParam);
        if (!r->widget.isNull() && r->widget->isWindow()) {
            r->widget->setWindowTitle(QString::fromLatin1(r->text.str().c_str()));
        }
        return TRUE;
    case WM_SETICON:
        return SetIconDefault(*r, wParam, reinterpret_cast<HICON>(lParam));
    case WM_SETFONT:
        SetControlFont(*r, reinterpret_cast<HFONT>(wParam), lParam != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(r->font);
    case WM_GETTEXT:
        return GetText(*r, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return r->text.GetLength();
    case WM_MOUSEWHEEL:
    case WM_CONTEXTMENU:
        // Unhandled, they go on to the parent.
        return r->parent != nullptr ? ::SendMessage(r->parent, message, wParam, lParam) : 0;
    case WM_NCLBUTTONDOWN: {
        const POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (!ScrollBarClick(*r, int(wParam), screen)) {
            BeginFrameDrag(*r, int(wParam), screen);
        }
        return 0;
    }
    case WM_NCLBUTTONUP:
        switch (int(wParam)) {
        case HTCLOSE:
            ::SendMessage(hWnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
            break;
        case HTMAXBUTTON:
            ::SendMessage(hWnd, WM_SYSCOMMAND, r->zoomed ? SC_RESTORE : SC_MAXIMIZE, lParam);
            break;
        case HTMINBUTTON:
            ::SendMessage(hWnd, WM_SYSCOMMAND, r->iconic ? SC_RESTORE : SC_MINIMIZE, lParam);
            break;
        default:
            break;
        }
        return 0;
    case WM_NCLBUTTONDBLCLK:
        if (int(wParam) == HTCAPTION && (r->style & WS_MAXIMIZEBOX) != 0) {
            ::SendMessage(hWnd, WM_SYSCOMMAND, r->zoomed || r->iconic ? SC_RESTORE : SC_MAXIMIZE, lParam);
        }
        return 0;
    case WM_MOUSEACTIVATE:
        // The parents decide first (a child frame activates itself).
        if (r->parent != nullptr) {
            if (const LRESULT answer = ::SendMessage(r->parent, WM_MOUSEACTIVATE, wParam, lParam)) {
                return answer;
            }
        }
        return MA_ACTIVATE;
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM: {
        // Nobody at the parent draws, measures or compares: the control's own object.
        LRESULT reflected = 0;
        return ReflectToControl(hWnd, message, wParam, lParam, &reflected) ? reflected : 0;
    }
    default:
        return 0;
    }
}

}  // namespace ui

LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return ui::DefaultProcedure(hWnd, message, wParam, lParam);
}
