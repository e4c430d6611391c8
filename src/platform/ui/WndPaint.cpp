// Painting: update regions, WM_PAINT with its erase, the back buffer, and the
// contexts on windows.

#include "platform/gdi/GdiObjectData.h"
#include "platform/gdi/Region.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cstring>
#include <map>

namespace ui {

namespace {

// The client rectangle moved to the origin. Update regions are kept in these client coordinates,
// so a client area of 200 by 100 is always (0, 0) to (200, 100), however wide the frame is.
QRect ClientBounds(const WindowRecord& r) {
    return QRect(QPoint(0, 0), r.ClientRect().size());
}

// A region of the drawing layer from a Qt region.
void ToRgn(const QRegion& region, CRgn& rgn) {
    // The empty rectangle gives rgn a handle whose region data can then be replaced. If the lookup
    // finds no data, the region simply stays empty.
    rgn.CreateRectRgn(0, 0, 0, 0);
    if (auto data = gdi::Lookup<RegionData>(rgn.m_hObject)) {
        data->m_region = region;
    }
}

// A null region or a handle without region data yields an empty region, so callers add or subtract
// nothing.
QRegion FromRgn(CRgn* rgn) {
    if (rgn == nullptr) {
        return QRegion();
    }
    auto data = gdi::Lookup<RegionData>(rgn->m_hObject);
    return data != nullptr ? data->m_region : QRegion();
}

// Adds to the update region only what lies inside the client area. When nothing is left after
// clipping, the erase request is dropped as well.
void Invalidate(HWND hWnd, const QRegion& region, bool erase) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr) {
        return;
    }
    const QRegion added = region & ClientBounds(*r);
    if (added.isEmpty()) {
        return;
    }
    r->update += added;
    // An erase request sticks until the next paint: a later invalidation without erase does not
    // cancel it.
    r->erasePending = r->erasePending || erase;
    if (!r->widget.isNull()) {
        // The widget covers the frame too, so the client region is shifted by the left and top
        // frame widths before Qt gets it.
        r->widget->update(added.translated(r->frame.left(), r->frame.top()));
    }
}

// Members are destroyed in reverse order, so dc goes first, while the view it draws into still
// exists. Keep view declared above dc.
struct PaintContext {
    QImage view;
    CDC dc;
};
// Contexts between BeginPaint and EndPaint, one per window. A second BeginPaint on the same window
// destroys the first context.
std::map<HWND, std::unique_ptr<PaintContext>> g_beginPaint;
// Contexts handed out by GetDC and GetWindowDC, with the window to present on release. The image
// is null for whole-window contexts, which draw straight into the back buffer.
std::map<CDC*, std::pair<HWND, std::unique_ptr<QImage>>> g_windowDcs;

}  // namespace

void ResizeBuffer(WindowRecord& r) {
    // At least one pixel each way, because a QImage of zero size is null and the attach functions
    // refuse a null buffer.
    const QSize size = r.geometry.size().expandedTo(QSize(1, 1));
    if (r.buffer.size() != size) {
        QImage fresh(size, QImage::Format_RGB32);
        fresh.fill(Qt::white);
        if (!r.buffer.isNull()) {
            // Only the overlap is copied, at four bytes per pixel. Going from 100x50 to 80x60
            // copies 50 rows of 320 bytes and leaves the lower 10 rows white.
            for (int y = 0; y < std::min(size.height(), r.buffer.height()); ++y) {
                std::memcpy(fresh.scanLine(y), r.buffer.constScanLine(y),
                            size_t(std::min(size.width(), r.buffer.width())) * 4);
            }
        }
        r.buffer = fresh;
    }
    // Frame and client area are redrawn in full even when the size did not change.
    r.framePending = true;
    Invalidate(r.hwnd, QRegion(ClientBounds(r)), true);
}

// Only schedules a Qt repaint, so several calls in a row can end in one. Windows that wrap a
// control are skipped here, as they are in PaintPending.
void Present(WindowRecord& r) {
    if (!r.widget.isNull() && !r.wrapsControl) {
        r.widget->update();
    }
}

// Sends WM_NCPAINT for a pending frame, then WM_PAINT for a non-empty update region. A handler may
// destroy the window, so the record is looked up again after each message and the old pointer is
// not reused.
void PaintPending(HWND hWnd) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr || r->wrapsControl) {
        return;
    }
    if (r->framePending) {
        // Cleared before the message goes out, so a frame change requested by the handler remains
        // pending for the next pass.
        r->framePending = false;
        ::SendMessage(hWnd, WM_NCPAINT, 1, 0);
        r = Lookup(hWnd);
    }
    if (r != nullptr && !r->update.isEmpty()) {
        ::SendMessage(hWnd, WM_PAINT, 0, 0);
        // Whatever is in the update region after the handler returns is cleared, including areas
        // it invalidated while it was painting.
        r = Lookup(hWnd);
        if (r != nullptr) {
            // A handler that drew nothing still leaves the window painted.
            r->update = QRegion();
            r->erasePending = false;
        }
    }
}

// Makes view a window onto the client part of the back buffer without copying pixels, so drawing
// through dc lands in the buffer directly. The view does not own that memory: it must not be used
// once the buffer has been replaced, and it has to outlive its use by dc.
BOOL AttachClientArea(HWND hWnd, CDC& dc, QImage& view) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr || r->buffer.isNull()) {
        return FALSE;
    }
    const QRect client = r->ClientRect().intersected(r->buffer.rect());
    if (client.isEmpty()) {
        // With no visible client area the context still gets a one-pixel scratch image, and what
        // is drawn there never reaches the buffer.
        view = QImage(1, 1, QImage::Format_RGB32);
    } else {
        // Address of the first client pixel. With a client area at left 4, top 24 and 800 bytes
        // per line, the offset is 24 * 800 + 4 * 4 = 19216. The view keeps the line length of the
        // buffer, since its rows are parts of the buffer's rows.
        uchar* bits = r->buffer.bits() + qsizetype(client.top()) * r->buffer.bytesPerLine() +
                      qsizetype(client.left()) * 4;
        view = QImage(bits, client.width(), client.height(), r->buffer.bytesPerLine(),
                      QImage::Format_RGB32);
    }
    return dc.AttachImage(&view);
}

// Attaches the buffer itself, so coordinates start at the window's corner and the frame can be
// drawn on.
BOOL AttachWholeWindow(HWND hWnd, CDC& dc) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr || r->buffer.isNull()) {
        return FALSE;
    }
    return dc.AttachImage(&r->buffer);
}

BOOL BeginPaintOn(HWND hWnd, CDC& dc, QImage& view, PAINTSTRUCT& ps) {
    ps = PAINTSTRUCT{};
    if (!AttachClientArea(hWnd, dc, view)) {
        return FALSE;
    }
    // Not null here, because AttachClientArea has just found the same record.
    WindowRecord* r = Lookup(hWnd);
    const QRegion region = r->update & ClientBounds(*r);
    const bool erase = r->erasePending;
    // The region is taken over before any message is sent, so what the erase handler invalidates
    // is not mixed into this paint's clip.
    r->update = QRegion();
    r->erasePending = false;
    CRgn clip;
    ToRgn(region, clip);
    // The clip has to be in place before WM_ERASEBKGND is sent, or the erase would reach beyond
    // the update region.
    dc.SelectClipRgn(&clip);
    ps.hdc = dc.GetSafeHdc();
    const QRect box = region.boundingRect();
    // RECT excludes its right and bottom edge while QRect::right() includes it, hence left plus
    // width: pixels 10 to 19 give left 10 and right 20. An empty region gives four zeros.
    ps.rcPaint = RECT{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
    ps.fErase = TRUE;
    if (erase) {
        ps.fErase = ::SendMessage(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(ps.hdc), 0) == 0;
    }
    return TRUE;
}

// Takes a handle instead of a record because the window may be gone by the time a context ends;
// then nothing happens.
void ShowDrawn(HWND hWnd) {
    if (WindowRecord* r = Lookup(hWnd)) {
        Present(*r);
    }
}

// The pointer leads into the window's record and must not be kept beyond it.
const QImage* BackBuffer(HWND hWnd) {
    WindowRecord* r = Lookup(hWnd);
    return r != nullptr ? &r->buffer : nullptr;
}

}  // namespace ui

using ui::Lookup;
using ui::WindowRecord;

// --- update regions ------------------------------------------------------------------------

void CWnd::Invalidate(BOOL bErase) {
    InvalidateRect(nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr) {
        return FALSE;
    }
    // QRect takes inclusive corners, so RECT (0, 0, 10, 10) becomes the corners (0, 0) and (9, 9),
    // ten pixels each way. A null rectangle stands for the whole client area.
    const QRect rect = lpRect != nullptr ? QRect(QPoint(lpRect->left, lpRect->top),
                                                 QPoint(lpRect->right - 1, lpRect->bottom - 1))
                                         : ui::ClientBounds(*r);
    ui::Invalidate(hWnd, QRegion(rect.normalized()), bErase != FALSE);
    return TRUE;
}

void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase) {
    if (pRgn == nullptr) {
        Invalidate(bErase);
        return;
    }
    ui::Invalidate(m_hWnd, ui::FromRgn(pRgn), bErase != FALSE);
}

// Takes area out of the update region, all of it for a null rectangle. A pending erase request is
// left as it is.
void CWnd::ValidateRect(LPCRECT lpRect) {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr) {
        return;
    }
    if (lpRect == nullptr) {
        r->update = QRegion();
        return;
    }
    r->update -= QRect(QPoint(lpRect->left, lpRect->top),
                       QPoint(lpRect->right - 1, lpRect->bottom - 1));
}

void CWnd::ValidateRgn(CRgn* pRgn) {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr) {
        return;
    }
    if (pRgn == nullptr) {
        r->update = QRegion();
        return;
    }
    r->update -= ui::FromRgn(pRgn);
}

void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}

// Paints into the back buffer before returning, while the screen follows with the repaint that
// ShowDrawn schedules. A window with nothing pending gets no messages.
BOOL UpdateWindow(HWND hWnd) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr) {
        return FALSE;
    }
    if (!r->update.isEmpty() || r->framePending) {
        ui::PaintPending(hWnd);
        ui::ShowDrawn(hWnd);
    }
    return TRUE;
}

namespace ui {

bool PresentNow(HWND hWnd, int waitMs) {
    ::UpdateWindow(hWnd);
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr || r->widget.isNull() || !r->widget->isVisible()) {
        return false;
    }
    // Guarded pointer, because the event processing below can delete the window.
    const QPointer<QWidget> window = r->widget->window();
    auto exposed = [&window] {
        return !window.isNull() && window->windowHandle() != nullptr && window->windowHandle()->isExposed();
    };
    QElapsedTimer clock;
    clock.start();
    // With waitMs 0 the loop body never runs and only the present state counts.
    while (!window.isNull() && !exposed() && clock.elapsed() < waitMs) {
        // User input is held back so that no click or key press is handled in the middle of this
        // wait.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!exposed()) {
            QThread::msleep(5);
        }
    }
    if (!exposed()) {
        return false;
    }
    // Unlike update(), repaint() paints before it returns.
    window->repaint();
    // The painted picture goes out to the display now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return exposed();
}

}  // namespace ui

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags) {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr) {
        return FALSE;
    }
    const bool erase = (flags & RDW_ERASE) != 0;
    // Invalidation wins when both flags are given, and RDW_FRAME counts only together with it.
    if ((flags & RDW_INVALIDATE) != 0) {
        if (prgnUpdate != nullptr) {
            InvalidateRgn(prgnUpdate, erase);
        } else {
            InvalidateRect(lpRectUpdate, erase);
        }
        if ((flags & RDW_FRAME) != 0) {
            r->framePending = true;
        }
    } else if ((flags & RDW_VALIDATE) != 0) {
        if (prgnUpdate != nullptr) {
            ValidateRgn(prgnUpdate);
        } else {
            ValidateRect(lpRectUpdate);
        }
    }
    if ((flags & RDW_ALLCHILDREN) != 0) {
        // Children get no rectangle or region, so they are handled over their whole client area.
        // The same flags are passed down, so the call reaches deeper levels too, and with
        // RDW_UPDATENOW children paint before this window.
        for (HWND child : ui::ChildrenOf(m_hWnd)) {
            CWnd::FromHandle(child)->RedrawWindow(nullptr, nullptr, flags);
        }
    }
    if ((flags & (RDW_UPDATENOW | RDW_ERASENOW)) != 0) {
        UpdateWindow();
    }
    return TRUE;
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL) {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr) {
        return FALSE;
    }
    const QRect box = r->update.boundingRect();
    if (lpRect != nullptr) {
        *lpRect = r->update.isEmpty()
                      ? RECT{0, 0, 0, 0}
                      : RECT{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
    }
    return r->update.isEmpty() ? FALSE : TRUE;
}

int CWnd::GetUpdateRgn(CRgn* pRgn, BOOL) {
    WindowRecord* r = Lookup(m_hWnd);
    if (r == nullptr || pRgn == nullptr) {
        return RGN_ERROR;
    }
    CRgn built;
    ui::ToRgn(r->update, built);
    return pRgn->CopyRgn(&built);
}

// --- contexts -------------------------------------------------------------------------------

CDC* CWnd::BeginPaint(PAINTSTRUCT* lpPaint) {
    auto context = std::make_unique<ui::PaintContext>();
    PAINTSTRUCT ps;
    if (!ui::BeginPaintOn(m_hWnd, context->dc, context->view, ps)) {
        return nullptr;
    }
    if (lpPaint != nullptr) {
        *lpPaint = ps;
    }
    // Taken before the move; moving the unique_ptr does not move the context, so the address stays
    // valid until EndPaint.
    CDC* dc = &context->dc;
    ui::g_beginPaint[m_hWnd] = std::move(context);
    return dc;
}

// Destroys the context, and with it the CDC that BeginPaint returned, before the result is
// presented.
void CWnd::EndPaint(const PAINTSTRUCT*) {
    ui::g_beginPaint.erase(m_hWnd);
    ui::ShowDrawn(m_hWnd);
}

CDC* CWnd::GetDC() {
    auto dc = std::make_unique<CDC>();
    auto view = std::make_unique<QImage>();
    if (!ui::AttachClientArea(m_hWnd, *dc, *view)) {
        return nullptr;
    }
    // From here the caller holds a bare pointer that ReleaseDC must delete. The map keeps the view
    // alive until then.
    CDC* result = dc.release();
    ui::g_windowDcs[result] = {m_hWnd, std::move(view)};
    return result;
}

CDC* CWnd::GetWindowDC() {
    auto dc = std::make_unique<CDC>();
    if (!ui::AttachWholeWindow(m_hWnd, *dc)) {
        return nullptr;
    }
    CDC* result = dc.release();
    ui::g_windowDcs[result] = {m_hWnd, nullptr};
    return result;
}

// Returns 0 for a context that is not in the map, such as one already released.
int CWnd::ReleaseDC(CDC* pDC) {
    auto it = ui::g_windowDcs.find(pDC);
    if (it == ui::g_windowDcs.end()) {
        return 0;
    }
    const HWND hwnd = it->second.first;
    // The context goes before the map entry, because the entry owns the image it draws into.
    delete pDC;
    ui::g_windowDcs.erase(it);
    ui::ShowDrawn(hwnd);
    return 1;
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(SafeHwnd(pWnd)) {
    if (m_hWnd != nullptr) {
        ui::AttachClientArea(m_hWnd, *this, m_view);
    } else {
        CreateScreenDC();
    }
}

// The context is closed here while m_view still exists, since members are destroyed before the
// base class. Presenting comes last, when drawing has ended.
CClientDC::~CClientDC() {
    DeleteDC();
    ui::ShowDrawn(m_hWnd);
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(SafeHwnd(pWnd)) {
    if (m_hWnd != nullptr) {
        ui::AttachWholeWindow(m_hWnd, *this);
    } else {
        CreateScreenDC();
    }
}

CWindowDC::~CWindowDC() {
    DeleteDC();
    ui::ShowDrawn(m_hWnd);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(SafeHwnd(pWnd)) {
    ui::BeginPaintOn(m_hWnd, *this, m_view, m_ps);
}

CPaintDC::~CPaintDC() {
    DeleteDC();
    ui::ShowDrawn(m_hWnd);
}
