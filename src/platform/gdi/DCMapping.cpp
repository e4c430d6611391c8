// Mapping modes and coordinate conversion of CDC.

#include "platform/gdi/DC.h"

#include "platform/gdi/DCImpl.h"

#include <cstdlib>
#include <utility>

// The old mode is read first because SetMode may overwrite it. A result of 0 means that the mode
// was refused.
int CDC::SetMapMode(int nMapMode) {
    const int previous = m_impl->state.mapping.mode;
    return m_impl->state.mapping.SetMode(nMapMode) ? previous : 0;
}

int CDC::GetMapMode() const {
    return m_impl->state.mapping.mode;
}

// Stores the new origin and returns the old one in one step. The current position is kept in
// logical units, so the next line starts from a different pixel once the origin has moved.
CPoint CDC::SetWindowOrg(int x, int y) {
    return std::exchange(m_impl->state.mapping.windowOrg, POINT{x, y});
}

CPoint CDC::SetWindowOrg(POINT point) {
    return SetWindowOrg(point.x, point.y);
}

CPoint CDC::GetWindowOrg() const {
    return m_impl->state.mapping.windowOrg;
}

// The old extent is returned whether or not Mapping takes over the new one, so only GetWindowExt
// tells what is in force.
CSize CDC::SetWindowExt(int cx, int cy) {
    const SIZE previous = m_impl->state.mapping.windowExt;
    m_impl->state.mapping.SetWindowExt({cx, cy});
    return previous;
}

CSize CDC::SetWindowExt(SIZE size) {
    return SetWindowExt(size.cx, size.cy);
}

CSize CDC::GetWindowExt() const {
    return m_impl->state.mapping.windowExt;
}

CPoint CDC::SetViewportOrg(int x, int y) {
    return std::exchange(m_impl->state.mapping.viewportOrg, POINT{x, y});
}

CPoint CDC::SetViewportOrg(POINT point) {
    return SetViewportOrg(point.x, point.y);
}

CPoint CDC::GetViewportOrg() const {
    return m_impl->state.mapping.viewportOrg;
}

// As with SetWindowExt, the result does not show whether the new extent was accepted.
CSize CDC::SetViewportExt(int cx, int cy) {
    const SIZE previous = m_impl->state.mapping.viewportExt;
    m_impl->state.mapping.SetViewportExt({cx, cy});
    return previous;
}

CSize CDC::SetViewportExt(SIZE size) {
    return SetViewportExt(size.cx, size.cy);
}

CSize CDC::GetViewportExt() const {
    return m_impl->state.mapping.viewportExt;
}

// Converts in place; a count of zero or less changes nothing.
void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const {
    if (lpPoints == nullptr) {
        return;
    }
    for (int i = 0; i < nCount; ++i) {
        lpPoints[i] = m_impl->state.mapping.ToDevice(lpPoints[i]);
    }
}

// The corners are converted one by one and not sorted again. If the mapping flips an axis, top can
// end up greater than bottom, unlike the result of DeviceRect.
void CDC::LPtoDP(LPRECT lpRect) const {
    if (lpRect == nullptr) {
        return;
    }
    POINT corners[2] = {{lpRect->left, lpRect->top}, {lpRect->right, lpRect->bottom}};
    LPtoDP(corners, 2);
    *lpRect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void CDC::LPtoDP(LPSIZE lpSize) const {
    if (lpSize == nullptr) {
        return;
    }
    const Mapping& m = m_impl->state.mapping;
    // A size has no position, so the origins play no part, and the absolute extents keep a flipped
    // axis from changing its sign. With window extent 100 and viewport extent 200, a cx of 30
    // becomes 60.
    lpSize->cx = MulDiv(lpSize->cx, std::abs(m.viewportExt.cx), std::abs(m.windowExt.cx));
    lpSize->cy = MulDiv(lpSize->cy, std::abs(m.viewportExt.cy), std::abs(m.windowExt.cy));
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const {
    if (lpPoints == nullptr) {
        return;
    }
    for (int i = 0; i < nCount; ++i) {
        lpPoints[i] = m_impl->state.mapping.ToLogical(lpPoints[i]);
    }
}

// Like its counterpart LPtoDP, this can return reversed edges.
void CDC::DPtoLP(LPRECT lpRect) const {
    if (lpRect == nullptr) {
        return;
    }
    POINT corners[2] = {{lpRect->left, lpRect->top}, {lpRect->right, lpRect->bottom}};
    DPtoLP(corners, 2);
    *lpRect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void CDC::DPtoLP(LPSIZE lpSize) const {
    if (lpSize == nullptr) {
        return;
    }
    const Mapping& m = m_impl->state.mapping;
    // The inverse ratio, rounded to nearest by MulDiv: with window extent 100 and viewport extent
    // 200, 60 becomes 30, but 1 becomes 1, not 0.5.
    lpSize->cx = MulDiv(lpSize->cx, std::abs(m.windowExt.cx), std::abs(m.viewportExt.cx));
    lpSize->cy = MulDiv(lpSize->cy, std::abs(m.windowExt.cy), std::abs(m.viewportExt.cy));
}
