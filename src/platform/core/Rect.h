#pragma once
// Points, sizes and rectangles of the class library over the Windows records
// POINT, SIZE and RECT. Rectangles follow the Windows conventions: right and
// bottom are exclusive, a rectangle is empty when its width or height is not
// positive, and a union ignores an empty rectangle.
//
// The arithmetic operators are free functions over the plain records, so that
// CPoint, CSize, CRect, the records themselves and a rectangle's corner (see
// CRect::Corner) all combine without ambiguity.

#include "platform/core/Types.h"

class CSize;
class CRect;

class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x, int y) : POINT{x, y} {}
    CPoint(const POINT& point) : POINT(point) {}
    explicit CPoint(const SIZE& size) : POINT{size.cx, size.cy} {}
    // x from the low word, y from the high word, both signed (the form mouse
    // positions travel in).
    explicit CPoint(DWORD packed) : POINT{SHORT(LOWORD(packed)), SHORT(HIWORD(packed))} {}

    CPoint& operator+=(const SIZE& size);
    CPoint& operator-=(const SIZE& size);
    CPoint& operator+=(const POINT& point);
    CPoint& operator-=(const POINT& point);
};

class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int cx, int cy) : SIZE{cx, cy} {}
    CSize(const SIZE& size) : SIZE(size) {}
    explicit CSize(const POINT& point) : SIZE{point.x, point.y} {}
    // cx from the low word, cy from the high word, both signed.
    explicit CSize(DWORD packed) : SIZE{SHORT(LOWORD(packed)), SHORT(HIWORD(packed))} {}

    CSize& operator+=(const SIZE& size);
    CSize& operator-=(const SIZE& size);
};

class CRect : public RECT {
public:
    // A corner of a rectangle, read and written in place: `rect.TopLeft() = p`,
    // `rect.BottomRight().x += 5` and `rect.TopLeft() += size` change the
    // rectangle. It converts to CPoint wherever a point is read. The corner
    // refers to the rectangle's own members instead of posing as a CPoint
    // object inside the RECT, which C++ does not allow; so `CPoint& p =
    // rect.TopLeft()` and `&rect.TopLeft()` do not compile (use `CPoint p =
    // rect.TopLeft()` to copy, `auto corner = rect.TopLeft()` to keep a handle).
    class Corner {
    public:
        Corner(LONG& cornerX, LONG& cornerY) : x(cornerX), y(cornerY) {}
        Corner(const Corner&) = default;
        // Assignment copies the coordinates; it never re-targets the corner.
        Corner& operator=(const Corner& other);
        Corner& operator=(const POINT& point);
        operator CPoint() const { return CPoint(x, y); }

        Corner& operator+=(const SIZE& size);
        Corner& operator-=(const SIZE& size);
        Corner& operator+=(const POINT& point);
        Corner& operator-=(const POINT& point);

        LONG& x;
        LONG& y;
    };

    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& rect) : RECT(rect) {}
    explicit CRect(const RECT* rect);  // nullptr gives the null rectangle
    CRect(const POINT& topLeft, const SIZE& size);
    CRect(const POINT& topLeft, const POINT& bottomRight);

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    Corner TopLeft() { return Corner(left, top); }
    Corner BottomRight() { return Corner(right, bottom); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Rounds towards zero, as integer division does.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    // Width or height not positive.
    bool IsRectEmpty() const;
    // All four coordinates zero.
    bool IsRectNull() const;
    // Left and top inclusive, right and bottom exclusive.
    bool PtInRect(const POINT& point) const;
    bool EqualRect(const RECT* rect) const;

    void SetRect(int l, int t, int r, int b);
    void SetRectEmpty();
    void CopyRect(const RECT* rect);

    void InflateRect(int dx, int dy);
    void InflateRect(const SIZE& size);
    void DeflateRect(int dx, int dy);
    void DeflateRect(const SIZE& size);
    void OffsetRect(int dx, int dy);
    void OffsetRect(const POINT& point);
    void OffsetRect(const SIZE& size);
    // Swaps left/right and top/bottom where they are the wrong way round.
    void NormalizeRect();

    // The overlap of both; when it is empty (also when either is empty)
    // this becomes the null rectangle and the result is false. Either
    // argument may be this rectangle.
    bool IntersectRect(const RECT* a, const RECT* b);
    // The bounding rectangle of both, ignoring an empty one; when both are
    // empty this becomes the null rectangle and the result is false.
    bool UnionRect(const RECT* a, const RECT* b);

    CRect& operator+=(const POINT& point);
    CRect& operator-=(const POINT& point);
    CRect& operator+=(const SIZE& size);
    CRect& operator-=(const SIZE& size);
    CRect& operator&=(const RECT& rect);
    CRect& operator|=(const RECT& rect);

    operator RECT*() { return this; }
    operator const RECT*() const { return this; }
};

bool operator==(const POINT& a, const POINT& b);
bool operator!=(const POINT& a, const POINT& b);
CPoint operator+(const POINT& point, const SIZE& size);
CPoint operator-(const POINT& point, const SIZE& size);
CPoint operator+(const POINT& a, const POINT& b);
CSize operator-(const POINT& a, const POINT& b);
CPoint operator-(const POINT& point);

bool operator==(const SIZE& a, const SIZE& b);
bool operator!=(const SIZE& a, const SIZE& b);
CSize operator+(const SIZE& a, const SIZE& b);
CSize operator-(const SIZE& a, const SIZE& b);
CPoint operator+(const SIZE& size, const POINT& point);
CPoint operator-(const SIZE& size, const POINT& point);
CSize operator-(const SIZE& size);

bool operator==(const RECT& a, const RECT& b);
bool operator!=(const RECT& a, const RECT& b);
// Offsets.
CRect operator+(const RECT& rect, const POINT& point);
CRect operator-(const RECT& rect, const POINT& point);
CRect operator+(const RECT& rect, const SIZE& size);
CRect operator-(const RECT& rect, const SIZE& size);
// Intersection and union, as IntersectRect and UnionRect.
CRect operator&(const RECT& a, const RECT& b);
CRect operator|(const RECT& a, const RECT& b);
