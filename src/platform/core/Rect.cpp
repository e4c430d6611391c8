#include "platform/core/Rect.h"

#include <algorithm>
#include <utility>

CPoint& CPoint::operator+=(const SIZE& size) {
    x += size.cx;
    y += size.cy;
    return *this;
}

CPoint& CPoint::operator-=(const SIZE& size) {
    x -= size.cx;
    y -= size.cy;
    return *this;
}

CPoint& CPoint::operator+=(const POINT& point) {
    x += point.x;
    y += point.y;
    return *this;
}

CPoint& CPoint::operator-=(const POINT& point) {
    x -= point.x;
    y -= point.y;
    return *this;
}

CSize& CSize::operator+=(const SIZE& size) {
    cx += size.cx;
    cy += size.cy;
    return *this;
}

CSize& CSize::operator-=(const SIZE& size) {
    cx -= size.cx;
    cy -= size.cy;
    return *this;
}

CRect::Corner& CRect::Corner::operator=(const Corner& other) {
    // Read both first: the other corner may share a coordinate with this one.
    const LONG newX = other.x;
    const LONG newY = other.y;
    x = newX;
    y = newY;
    return *this;
}

CRect::Corner& CRect::Corner::operator=(const POINT& point) {
    x = point.x;
    y = point.y;
    return *this;
}

CRect::Corner& CRect::Corner::operator+=(const SIZE& size) {
    x += size.cx;
    y += size.cy;
    return *this;
}

CRect::Corner& CRect::Corner::operator-=(const SIZE& size) {
    x -= size.cx;
    y -= size.cy;
    return *this;
}

CRect::Corner& CRect::Corner::operator+=(const POINT& point) {
    x += point.x;
    y += point.y;
    return *this;
}

CRect::Corner& CRect::Corner::operator-=(const POINT& point) {
    x -= point.x;
    y -= point.y;
    return *this;
}

CRect::CRect(const RECT* rect) : RECT(rect ? *rect : RECT{0, 0, 0, 0}) {}

CRect::CRect(const POINT& topLeft, const SIZE& size)
    : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}

CRect::CRect(const POINT& topLeft, const POINT& bottomRight)
    : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

bool CRect::IsRectEmpty() const {
    return Width() <= 0 || Height() <= 0;
}

bool CRect::IsRectNull() const {
    return left == 0 && top == 0 && right == 0 && bottom == 0;
}

bool CRect::PtInRect(const POINT& point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
}

bool CRect::EqualRect(const RECT* rect) const {
    return rect && *this == *rect;
}

void CRect::SetRect(int l, int t, int r, int b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
}

void CRect::SetRectEmpty() {
    SetRect(0, 0, 0, 0);
}

void CRect::CopyRect(const RECT* rect) {
    if (rect) {
        *static_cast<RECT*>(this) = *rect;
    }
}

void CRect::InflateRect(int dx, int dy) {
    left -= dx;
    top -= dy;
    right += dx;
    bottom += dy;
}

void CRect::InflateRect(const SIZE& size) {
    InflateRect(size.cx, size.cy);
}

void CRect::DeflateRect(int dx, int dy) {
    InflateRect(-dx, -dy);
}

void CRect::DeflateRect(const SIZE& size) {
    InflateRect(-size.cx, -size.cy);
}

void CRect::OffsetRect(int dx, int dy) {
    left += dx;
    top += dy;
    right += dx;
    bottom += dy;
}

void CRect::OffsetRect(const POINT& point) {
    OffsetRect(point.x, point.y);
}

void CRect::OffsetRect(const SIZE& size) {
    OffsetRect(size.cx, size.cy);
}

void CRect::NormalizeRect() {
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
}

bool CRect::IntersectRect(const RECT* a, const RECT* b) {
    const CRect first(a);
    const CRect second(b);
    if (first.IsRectEmpty() || second.IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    const CRect common(std::max(first.left, second.left), std::max(first.top, second.top),
                       std::min(first.right, second.right), std::min(first.bottom, second.bottom));
    if (common.IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    *this = common;
    return true;
}

bool CRect::UnionRect(const RECT* a, const RECT* b) {
    const CRect first(a);
    const CRect second(b);
    if (first.IsRectEmpty()) {
        *this = second.IsRectEmpty() ? CRect() : second;
    } else if (second.IsRectEmpty()) {
        *this = first;
    } else {
        *this = CRect(std::min(first.left, second.left), std::min(first.top, second.top),
                      std::max(first.right, second.right), std::max(first.bottom, second.bottom));
    }
    return !IsRectEmpty();
}

CRect& CRect::operator+=(const POINT& point) {
    OffsetRect(point);
    return *this;
}

CRect& CRect::operator-=(const POINT& point) {
    OffsetRect(-point.x, -point.y);
    return *this;
}

CRect& CRect::operator+=(const SIZE& size) {
    OffsetRect(size);
    return *this;
}

CRect& CRect::operator-=(const SIZE& size) {
    OffsetRect(-size.cx, -size.cy);
    return *this;
}

CRect& CRect::operator&=(const RECT& rect) {
    IntersectRect(this, &rect);
    return *this;
}

CRect& CRect::operator|=(const RECT& rect) {
    UnionRect(this, &rect);
    return *this;
}

bool operator==(const POINT& a, const POINT& b) {
    return a.x == b.x && a.y == b.y;
}
bool operator!=(const POINT& a, const POINT& b) {
    return !(a == b);
}
CPoint operator+(const POINT& point, const SIZE& size) {
    return CPoint(point.x + size.cx, point.y + size.cy);
}
CPoint operator-(const POINT& point, const SIZE& size) {
    return CPoint(point.x - size.cx, point.y - size.cy);
}
CPoint operator+(const POINT& a, const POINT& b) {
    return CPoint(a.x + b.x, a.y + b.y);
}
CSize operator-(const POINT& a, const POINT& b) {
    return CSize(a.x - b.x, a.y - b.y);
}
CPoint operator-(const POINT& point) {
    return CPoint(-point.x, -point.y);
}

bool operator==(const SIZE& a, const SIZE& b) {
    return a.cx == b.cx && a.cy == b.cy;
}
bool operator!=(const SIZE& a, const SIZE& b) {
    return !(a == b);
}
CSize operator+(const SIZE& a, const SIZE& b) {
    return CSize(a.cx + b.cx, a.cy + b.cy);
}
CSize operator-(const SIZE& a, const SIZE& b) {
    return CSize(a.cx - b.cx, a.cy - b.cy);
}
CPoint operator+(const SIZE& size, const POINT& point) {
    return CPoint(size.cx + point.x, size.cy + point.y);
}
CPoint operator-(const SIZE& size, const POINT& point) {
    return CPoint(size.cx - point.x, size.cy - point.y);
}
CSize operator-(const SIZE& size) {
    return CSize(-size.cx, -size.cy);
}

bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
bool operator!=(const RECT& a, const RECT& b) {
    return !(a == b);
}
CRect operator+(const RECT& rect, const POINT& point) {
    return CRect(rect) += point;
}
CRect operator-(const RECT& rect, const POINT& point) {
    return CRect(rect) -= point;
}
CRect operator+(const RECT& rect, const SIZE& size) {
    return CRect(rect) += size;
}
CRect operator-(const RECT& rect, const SIZE& size) {
    return CRect(rect) -= size;
}
CRect operator&(const RECT& a, const RECT& b) {
    CRect result;
    result.IntersectRect(&a, &b);
    return result;
}
CRect operator|(const RECT& a, const RECT& b) {
    CRect result;
    result.UnionRect(&a, &b);
    return result;
}
