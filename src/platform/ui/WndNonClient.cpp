// The non-client area the layer draws itself: borders, the client edge, the
// caption of child and popup windows, and the window scroll bars, with their
// hit-test codes and the scroll messages of clicks on them.

#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/MenuBar.h"

#include <QPainter>

namespace ui {

namespace {

// Top-level windows with a caption get theirs from the window manager.
bool DrawsOwnFrame(const WindowRecord& r) {
    return (r.style & (WS_CHILD | WS_POPUP)) != 0 || (r.style & WS_CAPTION) != WS_CAPTION;
}

int BorderWidth(const WindowRecord& r) {
    if (!DrawsOwnFrame(r)) {
        return 0;
    }
    if ((r.style & WS_THICKFRAME) != 0) {
        return GetSystemMetrics(SM_CXFRAME);
    }
    if ((r.style & WS_DLGFRAME) != 0) {
        return GetSystemMetrics(SM_CXDLGFRAME);
    }
    return (r.style & WS_BORDER) != 0 ? GetSystemMetrics(SM_CXBORDER) : 0;
}

bool HasOwnCaption(const WindowRecord& r) {
    return DrawsOwnFrame(r) && (r.style & WS_CAPTION) == WS_CAPTION;
}

struct FrameParts {
    QRect window;
    QRect client;
    QRect caption;
    QRect close;
    QRect maximize;
    QRect minimize;
    QRect vscroll;
    QRect hscroll;
};

FrameParts Parts(const WindowRecord& r) {
    FrameParts p;
    p.window = QRect(QPoint(0, 0), r.geometry.size());
    p.client = r.ClientRect();
    const int border = BorderWidth(r);
    if (HasOwnCaption(r)) {
        p.caption = QRect(border, border, p.window.width() - 2 * border, GetSystemMetrics(SM_CYCAPTION));
        const int side = p.caption.height() - 4;
        // The buttons from the right: close, maximise (restore), minimise.
        int right = p.caption.right() - 1;
        auto button = [&](bool present) {
            if (!present) {
                return QRect();
            }
            const QRect box(right - side, p.caption.top() + 2, side, side);
            right -= side + 2;
            return box;
        };
        p.close = button((r.style & WS_SYSMENU) != 0);
        p.maximize = button((r.style & WS_MAXIMIZEBOX) != 0);
        p.minimize = button((r.style & WS_MINIMIZEBOX) != 0);
    }
    if ((r.style & WS_VSCROLL) != 0) {
        p.vscroll = QRect(p.client.right() + 1, p.client.top(), GetSystemMetrics(SM_CXVSCROLL),
                          p.client.height());
    }
    if ((r.style & WS_HSCROLL) != 0) {
        p.hscroll = QRect(p.client.left(), p.client.bottom() + 1, p.client.width(),
                          GetSystemMetrics(SM_CYHSCROLL));
    }
    return p;
}

// Positions along a scroll bar: arrows at both ends, the thumb between.
struct BarLayout {
    int length = 0;
    int arrow = 0;
    int thumbStart = 0;
    int thumbSize = 0;
};

int ScrollLimit(const SCROLLINFO& si) {
    return si.nMax - std::max(int(si.nPage) - 1, 0);
}

BarLayout Layout(const SCROLLINFO& si, int length) {
    BarLayout b;
    b.length = length;
    b.arrow = std::min(GetSystemMetrics(SM_CXVSCROLL), length / 2);
    const int track = std::max(0, length - 2 * b.arrow);
    const int range = std::max(1, si.nMax - si.nMin + 1);
    b.thumbSize = si.nPage > 0 ? std::max(8, int(int64_t(track) * si.nPage / range))
                               : GetSystemMetrics(SM_CXHTHUMB);
    b.thumbSize = std::min(b.thumbSize, track);
    const int span = std::max(1, ScrollLimit(si) - si.nMin);
    b.thumbStart = b.arrow + int(int64_t(track - b.thumbSize) *
                                 std::clamp(si.nPos - si.nMin, 0, span) / span);
    return b;
}

struct ThumbTrack {
    HWND hwnd = nullptr;
    int bar = SB_VERT;
    int grab = 0;  // pointer offset within the thumb
};
ThumbTrack g_track;

// A child window moved by its caption or sized by its border.
struct FrameDrag {
    HWND hwnd = nullptr;
    int hitTest = HTNOWHERE;
    QPoint start;  // screen
    QRect rect;    // the window rectangle in its parent when the drag began
};
FrameDrag g_frameDrag;

UINT ScrollMessage(int bar) {
    return bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
}

int AlongBar(const WindowRecord& r, int bar, POINT screen) {
    const QPoint local = QPoint(screen.x, screen.y) - WidgetOrigin(r);
    const FrameParts p = Parts(r);
    return bar == SB_VERT ? local.y() - p.vscroll.top() : local.x() - p.hscroll.left();
}

void PaintBar(QPainter& painter, const QRect& area, const SCROLLINFO& si, bool vertical) {
    const QColor face(192, 192, 192);
    painter.fillRect(area, QColor(224, 224, 224));
    const BarLayout b = Layout(si, vertical ? area.height() : area.width());
    auto piece = [&](int start, int size) {
        return vertical ? QRect(area.left(), area.top() + start, area.width(), size)
                        : QRect(area.left() + start, area.top(), size, area.height());
    };
    for (const QRect& box : {piece(0, b.arrow), piece(b.length - b.arrow, b.arrow),
                             piece(b.thumbStart, b.thumbSize)}) {
        painter.fillRect(box, face);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

}  // namespace

QMargins DefaultFrame(const WindowRecord& r) {
    int border = BorderWidth(r);
    if ((r.exStyle & WS_EX_CLIENTEDGE) != 0) {
        border += GetSystemMetrics(SM_CXEDGE);
    }
    QMargins m(border, border, border, border);
    if (HasOwnCaption(r)) {
        m.setTop(m.top() + GetSystemMetrics(SM_CYCAPTION));
    }
    // The menu bar lies between the caption and the client edge.
    m.setTop(m.top() + MenuBarHeight(r, r.geometry.width() - 2 * BorderWidth(r)));
    if ((r.style & WS_VSCROLL) != 0) {
        m.setRight(m.right() + GetSystemMetrics(SM_CXVSCROLL));
    }
    if ((r.style & WS_HSCROLL) != 0) {
        m.setBottom(m.bottom() + GetSystemMetrics(SM_CYHSCROLL));
    }
    return m;
}

void RecalcFrame(WindowRecord& r) {
    const QRect rect = WindowRectInParent(r);
    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    params.rgrc[1] = params.rgrc[0];
    params.rgrc[2] = params.rgrc[0];
    const HWND hwnd = r.hwnd;
    ::SendMessage(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    WindowRecord* again = Lookup(hwnd);
    if (again == nullptr) {
        return;
    }
    const RECT& c = params.rgrc[0];
    const QMargins before = again->frame;
    again->frame = QMargins(std::max(0, int(c.left - rect.left())), std::max(0, int(c.top - rect.top())),
                            std::max(0, int(rect.left() + rect.width() - c.right)),
                            std::max(0, int(rect.top() + rect.height() - c.bottom)));
    again->framePending = true;
    PlaceMenuBar(*again);
    // Children keep their place in the client area when it moves in the window.
    const QPoint shift(again->frame.left() - before.left(), again->frame.top() - before.top());
    if (!shift.isNull()) {
        for (HWND child : ChildrenOf(hwnd)) {
            if (WindowRecord* c = Lookup(child)) {
                c->geometry.translate(shift);
                if (!c->widget.isNull()) {
                    c->widget->move(c->geometry.topLeft());
                }
            }
        }
    }
}

int DefaultHitTest(const WindowRecord& r, POINT screen) {
    const QPoint p = QPoint(screen.x, screen.y) - WidgetOrigin(r);
    const FrameParts parts = Parts(r);
    if (!parts.window.contains(p)) {
        return HTNOWHERE;
    }
    if (parts.client.contains(p)) {
        return HTCLIENT;
    }
    if (parts.vscroll.contains(p)) {
        return HTVSCROLL;
    }
    if (parts.hscroll.contains(p)) {
        return HTHSCROLL;
    }
    if (parts.close.contains(p)) {
        return HTCLOSE;
    }
    if (parts.maximize.contains(p)) {
        return HTMAXBUTTON;
    }
    if (parts.minimize.contains(p)) {
        return HTMINBUTTON;
    }
    if (parts.caption.contains(p)) {
        return HTCAPTION;
    }
    const int border = BorderWidth(r);
    if ((r.style & WS_THICKFRAME) != 0 && border > 0) {
        const bool left = p.x() < border;
        const bool right = p.x() >= parts.window.width() - border;
        const bool top = p.y() < border;
        const bool bottom = p.y() >= parts.window.height() - border;
        if (top) {
            return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        }
        if (bottom) {
            return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        }
        if (left) {
            return HTLEFT;
        }
        if (right) {
            return HTRIGHT;
        }
    }
    return border > 0 ? HTBORDER : HTNOWHERE;
}

void PaintDefaultFrame(WindowRecord& r) {
    if (r.buffer.isNull() || r.frame.isNull()) {
        return;
    }
    const FrameParts p = Parts(r);
    QPainter painter(&r.buffer);
    const int border = BorderWidth(r);
    painter.setPen(Qt::NoPen);
    QRegion outside(p.window);
    outside -= QRegion(p.client);
    for (const QRect& rect : outside) {
        painter.fillRect(rect, QColor(192, 192, 192));
    }
    if (border > 0) {
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(p.window.adjusted(0, 0, -1, -1));
    }
    if ((r.exStyle & WS_EX_CLIENTEDGE) != 0) {
        const int edge = GetSystemMetrics(SM_CXEDGE);
        QRect inner = p.window.adjusted(border, border, -border, -border);
        if (HasOwnCaption(r)) {
            inner.setTop(inner.top() + p.caption.height());
        }
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
        painter.setPen(Qt::white);
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
        (void)edge;
    }
    if (!p.caption.isEmpty()) {
        painter.fillRect(p.caption, r.inactiveCaption ? QColor(128, 128, 128) : QColor(0, 0, 128));
        painter.setPen(Qt::white);
        painter.drawText(p.caption.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         QString::fromLatin1(r.text.str().c_str()));
        if (!p.close.isEmpty()) {
            painter.fillRect(p.close, QColor(192, 192, 192));
            painter.setPen(Qt::black);
            painter.drawLine(p.close.topLeft() + QPoint(3, 3), p.close.bottomRight() - QPoint(3, 3));
            painter.drawLine(p.close.topRight() + QPoint(-3, 3), p.close.bottomLeft() + QPoint(3, -3));
        }
        if (!p.maximize.isEmpty()) {
            painter.fillRect(p.maximize, QColor(192, 192, 192));
            painter.setPen(Qt::black);
            const QRect box = p.maximize.adjusted(3, 3, -4, -4);
            if (r.zoomed || r.iconic) {
                // Restore: two overlapping windows.
                painter.drawRect(box.adjusted(2, 0, 0, -2));
                painter.fillRect(box.adjusted(0, 2, -2, 0), QColor(192, 192, 192));
                painter.drawRect(box.adjusted(0, 2, -2, 0));
            } else {
                painter.drawRect(box);
                painter.drawLine(box.topLeft() + QPoint(0, 1), box.topRight() + QPoint(0, 1));
            }
        }
        if (!p.minimize.isEmpty()) {
            painter.fillRect(p.minimize, QColor(192, 192, 192));
            painter.setPen(Qt::black);
            const QRect box = p.minimize.adjusted(3, 3, -4, -4);
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            painter.drawLine(box.bottomLeft() - QPoint(0, 1), box.bottomRight() - QPoint(0, 1));
        }
    }
    if (!p.vscroll.isEmpty()) {
        PaintBar(painter, p.vscroll, r.scroll[SB_VERT], true);
    }
    if (!p.hscroll.isEmpty()) {
        PaintBar(painter, p.hscroll, r.scroll[SB_HORZ], false);
    }
}

bool ScrollBarClick(WindowRecord& r, int hitTest, POINT screen) {
    if (hitTest != HTVSCROLL && hitTest != HTHSCROLL) {
        return false;
    }
    const int bar = hitTest == HTVSCROLL ? SB_VERT : SB_HORZ;
    const FrameParts p = Parts(r);
    const QRect area = bar == SB_VERT ? p.vscroll : p.hscroll;
    const BarLayout b = Layout(r.scroll[bar], bar == SB_VERT ? area.height() : area.width());
    const int at = AlongBar(r, bar, screen);
    const HWND hwnd = r.hwnd;
    UINT code;
    if (at < b.arrow) {
        code = SB_LINEUP;
    } else if (at >= b.length - b.arrow) {
        code = SB_LINEDOWN;
    } else if (at < b.thumbStart) {
        code = SB_PAGEUP;
    } else if (at >= b.thumbStart + b.thumbSize) {
        code = SB_PAGEDOWN;
    } else {
        g_track = ThumbTrack{hwnd, bar, at - b.thumbStart};
        r.scroll[bar].nTrackPos = r.scroll[bar].nPos;
        return true;
    }
    ::SendMessage(hwnd, ScrollMessage(bar), MAKEWPARAM(int(code), 0), 0);
    ::SendMessage(hwnd, ScrollMessage(bar), MAKEWPARAM(int(SB_ENDSCROLL), 0), 0);
    return true;
}

bool ScrollThumbTracking() {
    return g_track.hwnd != nullptr && Lookup(g_track.hwnd) != nullptr;
}

namespace {

int TrackPosition(WindowRecord& r, POINT screen) {
    const FrameParts p = Parts(r);
    const int bar = g_track.bar;
    SCROLLINFO& si = r.scroll[bar];
    const QRect area = bar == SB_VERT ? p.vscroll : p.hscroll;
    const BarLayout b = Layout(si, bar == SB_VERT ? area.height() : area.width());
    const int track = std::max(1, b.length - 2 * b.arrow - b.thumbSize);
    const int offset = std::clamp(AlongBar(r, bar, screen) - g_track.grab - b.arrow, 0, track);
    return si.nMin + int(int64_t(ScrollLimit(si) - si.nMin) * offset / track);
}

}  // namespace

void ScrollThumbMove(POINT screen) {
    WindowRecord* r = Lookup(g_track.hwnd);
    if (r == nullptr) {
        return;
    }
    const int position = TrackPosition(*r, screen);
    r->scroll[g_track.bar].nTrackPos = position;
    ::SendMessage(r->hwnd, ScrollMessage(g_track.bar), MAKEWPARAM(int(SB_THUMBTRACK), position), 0);
}

void ScrollThumbRelease(POINT screen) {
    const ThumbTrack track = g_track;
    WindowRecord* r = Lookup(track.hwnd);
    const int position = r != nullptr ? TrackPosition(*r, screen) : 0;
    g_track = ThumbTrack{};
    if (r == nullptr) {
        return;
    }
    ::SendMessage(track.hwnd, ScrollMessage(track.bar), MAKEWPARAM(int(SB_THUMBPOSITION), position), 0);
    ::SendMessage(track.hwnd, ScrollMessage(track.bar), MAKEWPARAM(int(SB_ENDSCROLL), 0), 0);
}

void EndScrollThumbTracking() {
    g_track = ThumbTrack{};
    g_frameDrag = FrameDrag{};
}

bool BeginFrameDrag(WindowRecord& r, int hitTest, POINT screen) {
    const bool sizing = hitTest >= HTLEFT && hitTest <= HTBOTTOMRIGHT && (r.style & WS_THICKFRAME) != 0;
    if ((r.style & WS_CHILD) == 0 || r.zoomed || (hitTest != HTCAPTION && !sizing)) {
        return false;
    }
    g_frameDrag = FrameDrag{r.hwnd, hitTest, QPoint(screen.x, screen.y), WindowRectInParent(r)};
    return true;
}

bool FrameDragTracking() {
    return g_frameDrag.hwnd != nullptr && Lookup(g_frameDrag.hwnd) != nullptr;
}

void FrameDragMove(POINT screen) {
    WindowRecord* r = Lookup(g_frameDrag.hwnd);
    if (r == nullptr) {
        g_frameDrag = FrameDrag{};
        return;
    }
    const QPoint delta = QPoint(screen.x, screen.y) - g_frameDrag.start;
    QRect rect = g_frameDrag.rect;
    const int hit = g_frameDrag.hitTest;
    // The smallest window still shows its caption with its buttons.
    const int minWidth = 4 * GetSystemMetrics(SM_CYCAPTION) + 2 * BorderWidth(*r);
    const int minHeight = GetSystemMetrics(SM_CYCAPTION) + 2 * BorderWidth(*r);
    if (hit == HTCAPTION) {
        rect.translate(delta);
    } else {
        if (hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT) {
            rect.setLeft(std::min(rect.left() + delta.x(), rect.right() + 1 - minWidth));
        }
        if (hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT) {
            rect.setRight(std::max(rect.right() + delta.x(), rect.left() + minWidth - 1));
        }
        if (hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT) {
            rect.setTop(std::min(rect.top() + delta.y(), rect.bottom() + 1 - minHeight));
        }
        if (hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT) {
            rect.setBottom(std::max(rect.bottom() + delta.y(), rect.top() + minHeight - 1));
        }
    }
    ::SetWindowPos(r->hwnd, nullptr, rect.left(), rect.top(), rect.width(), rect.height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void FrameDragRelease(POINT screen) {
    FrameDragMove(screen);
    g_frameDrag = FrameDrag{};
}

}  // namespace ui
