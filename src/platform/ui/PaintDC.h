#pragma once
// Device contexts on windows. Every window keeps a back buffer of its whole
// area: the contexts draw on it and the window shows it. CPaintDC is the
// context of WM_PAINT (clipped to the update region, which it empties);
// CClientDC (client area) and CWindowDC (the whole window) draw at any time
// and show when they are released, without a WM_PAINT. A context must not
// outlive a resize of its window.

#include "platform/gdi/DC.h"
#include "platform/ui/UiTypes.h"

#include <QImage>

class CWnd;

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd = nullptr;
    QImage m_view;
};

class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd = nullptr;
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd = nullptr;
    QImage m_view;
};

namespace ui {
// A context on the window's client area: view is made to share the back
// buffer's pixels. FALSE for a window that is not live.
BOOL AttachClientArea(HWND hWnd, CDC& dc, QImage& view);
BOOL AttachWholeWindow(HWND hWnd, CDC& dc);
// BeginPaint's work on a client-area context: erases and empties the update
// region, clips dc to it.
BOOL BeginPaintOn(HWND hWnd, CDC& dc, QImage& view, PAINTSTRUCT& ps);
// Shows what was drawn.
void ShowDrawn(HWND hWnd);
// The back buffer of a window, for tests and screenshots; nullptr when not live.
const QImage* BackBuffer(HWND hWnd);
}  // namespace ui
