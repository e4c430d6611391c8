#pragma once
// Axis-parallel rectangle in float design coordinates. Constructors and
// accessors use the order left, top, right, bottom; the fields are kept in
// the order left, top, bottom, right, which stored records rely on.

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"

class CFloatRect {
public:
    CFloatRect() = default;
    // Serves both float and integer coordinates.
    CFloatRect(double left, double top, double right, double bottom);
    CFloatRect(const CFloatVect& topLeft, const SIZE& size);
    CFloatRect(const CFloatVect& topLeft, const CFloatVect& bottomRight);

    float Left() const { return m_left; }
    float Top() const { return m_top; }
    float Right() const { return m_right; }
    float Bottom() const { return m_bottom; }

    double Width() const { return double(m_right) - m_left; }
    double Height() const { return double(m_bottom) - m_top; }
    // (|right - left|, |bottom - top|).
    CFloatVect Size() const;
    CFloatVect TopLeft() const { return CFloatVect(m_left, m_top); }
    CFloatVect BottomRight() const { return CFloatVect(m_right, m_bottom); }
    void SetTopLeft(const CFloatVect& p);
    void SetBottomRight(const CFloatVect& p);
    CFloatVect CenterPoint() const;

    void SetRectEmpty();
    // All four exactly 0.
    bool IsNull() const;
    // Swaps left/right and top/bottom where they are reversed.
    void NormalizeRect();
    // Strictly inside the rectangle grown by tolerance on every side.
    bool PtInRect(double x, double y, double tolerance) const;
    void InflateRect(double dx, double dy);

    // The smallest rectangle holding both; neither is normalised first and an
    // all-zero rectangle counts like any other.
    CFloatRect Union(const CFloatRect& o) const;
    CFloatRect& operator|=(const CFloatRect& o);
    CFloatRect UnionPoint(double x, double y) const;
    void IncludePoint(double x, double y);

    void Scale(double sx, double sy);
    void OffsetRect(double dx, double dy);
    // The rectangle moved by (-d.x, -d.y).
    CFloatRect operator-(const CFloatVect& d) const;
    // The divisor must not be 0.
    CFloatRect& operator/=(double d);

    RECT GetRect() const;

private:
    float m_left = 0.0f;
    float m_top = 0.0f;
    float m_bottom = 0.0f;
    float m_right = 0.0f;
};

static_assert(sizeof(CFloatRect) == 16);
