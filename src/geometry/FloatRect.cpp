/*
 * Keeps a rectangle as four float edges and does its arithmetic on them directly. Sums and
 * products are mostly formed in double and rounded once when stored. Only NormalizeRect puts
 * reversed edges in order; the other methods take the edges as they stand, so unions and point
 * tests expect left <= right and top <= bottom.
 */
#include "geometry/FloatRect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/GeoMath.h"

// The initialisers follow the field order, with bottom before right, while the parameters have
// right before bottom.
CFloatRect::CFloatRect(double left, double top, double right, double bottom)
    : m_left(float(left)), m_top(float(top)), m_bottom(float(bottom)), m_right(float(right)) {}

CFloatRect::CFloatRect(const CFloatVect& topLeft, const SIZE& size)
    : CFloatRect(topLeft.x, topLeft.y, double(topLeft.x) + size.cx, double(topLeft.y) + size.cy) {}

CFloatRect::CFloatRect(const CFloatVect& topLeft, const CFloatVect& bottomRight)
    : CFloatRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y) {}

// Width and Height are signed, so a reversed rectangle needs the absolute values here.
CFloatVect CFloatRect::Size() const {
    return CFloatVect(std::fabs(Width()), std::fabs(Height()));
}

void CFloatRect::SetTopLeft(const CFloatVect& p) {
    m_left = p.x;
    m_top = p.y;
}

void CFloatRect::SetBottomRight(const CFloatVect& p) {
    m_right = p.x;
    m_bottom = p.y;
}

CFloatVect CFloatRect::CenterPoint() const {
    return CFloatVect((double(m_left) + m_right) * 0.5, (double(m_top) + m_bottom) * 0.5);
}

void CFloatRect::SetRectEmpty() {
    *this = CFloatRect();
}

// Tests the edges, not the area: a rectangle with all edges at 5 is empty but not null.
bool CFloatRect::IsNull() const {
    return m_left == 0.0f && m_top == 0.0f && m_right == 0.0f && m_bottom == 0.0f;
}

void CFloatRect::NormalizeRect() {
    if (m_left > m_right) {
        std::swap(m_left, m_right);
    }
    if (m_top > m_bottom) {
        std::swap(m_top, m_bottom);
    }
}

// With tolerance 0 a point on an edge is outside: for edges 0 and 10, x = 10 fails, but passes
// with tolerance 0.5.
bool CFloatRect::PtInRect(double x, double y, double tolerance) const {
    return m_left - tolerance < x && x < m_right + tolerance && m_top - tolerance < y &&
           y < m_bottom + tolerance;
}

// Negative amounts shrink the rectangle and can reverse it: edges 0 and 4 with dx = -3 become 3
// and 1.
void CFloatRect::InflateRect(double dx, double dy) {
    m_left = float(m_left - dx);
    m_right = float(m_right + dx);
    m_top = float(m_top - dy);
    m_bottom = float(m_bottom + dy);
}

CFloatRect CFloatRect::Union(const CFloatRect& o) const {
    CFloatRect r = *this;
    r |= o;
    return r;
}

CFloatRect& CFloatRect::operator|=(const CFloatRect& o) {
    m_left = std::min(m_left, o.m_left);
    m_top = std::min(m_top, o.m_top);
    m_right = std::max(m_right, o.m_right);
    m_bottom = std::max(m_bottom, o.m_bottom);
    return *this;
}

CFloatRect CFloatRect::UnionPoint(double x, double y) const {
    CFloatRect r = *this;
    r.IncludePoint(x, y);
    return r;
}

// The point is rounded to float first, so it is compared in the precision of the edges. A default
// rectangle already holds the origin: including (5, 5) gives 0 to 5, so bounds for a set of points
// must start at one of them.
void CFloatRect::IncludePoint(double x, double y) {
    const float px = float(x);
    const float py = float(y);
    m_left = std::min(m_left, px);
    m_top = std::min(m_top, py);
    m_right = std::max(m_right, px);
    m_bottom = std::max(m_bottom, py);
}

// Scales about the origin, so the position changes as well as the size. A negative factor reverses
// the edges.
void CFloatRect::Scale(double sx, double sy) {
    m_left = float(m_left * sx);
    m_right = float(m_right * sx);
    m_top = float(m_top * sy);
    m_bottom = float(m_bottom * sy);
}

void CFloatRect::OffsetRect(double dx, double dy) {
    m_left = float(m_left + dx);
    m_right = float(m_right + dx);
    m_top = float(m_top + dy);
    m_bottom = float(m_bottom + dy);
}

CFloatRect CFloatRect::operator-(const CFloatVect& d) const {
    CFloatRect r = *this;
    r.OffsetRect(-double(d.x), -double(d.y));
    return r;
}

CFloatRect& CFloatRect::operator/=(double d) {
    m_left = float(m_left / d);
    m_top = float(m_top / d);
    m_right = float(m_right / d);
    m_bottom = float(m_bottom / d);
    return *this;
}

// Each edge is rounded on its own, so the integer width can differ from the rounded Width().
RECT CFloatRect::GetRect() const {
    return RECT{RoundToInt(m_left), RoundToInt(m_top), RoundToInt(m_right), RoundToInt(m_bottom)};
}
