#pragma once
// 2-D vectors in float and 16-bit integer form. Both are elements of the
// typed arrays, whose raw blocks are written unchanged into archives, so their
// in-memory layout is exactly the little-endian record: no padding, and an
// alignment of 2 so that they can follow a 16-bit field inside a record.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "geometry/GeoMath.h"
#include "platform/core/Types.h"

static_assert(std::endian::native == std::endian::little,
              "the element records are the in-memory bytes; a big-endian host needs converting "
              "readers and writers");

#pragma pack(push, 2)

class CFloatVect {
public:
    float x = 0.0f;
    float y = 0.0f;

    CFloatVect() = default;
    constexpr CFloatVect(double xIn, double yIn) : x(float(xIn)), y(float(yIn)) {}

    CFloatVect operator+(const CFloatVect& o) const { return CFloatVect(x + o.x, y + o.y); }
    CFloatVect operator-(const CFloatVect& o) const { return CFloatVect(x - o.x, y - o.y); }
    CFloatVect& operator+=(const CFloatVect& o);
    CFloatVect& operator-=(const CFloatVect& o);
    CFloatVect Negate() const { return CFloatVect(-x, -y); }
    CFloatVect operator*(double f) const { return CFloatVect(x * f, y * f); }
    CFloatVect& operator*=(double f);
    // The divisor must not be 0.
    CFloatVect operator/(double d) const { return CFloatVect(x / d, y / d); }
    bool operator==(const CFloatVect& o) const { return x == o.x && y == o.y; }
    // Both coordinates exactly these values.
    bool IsAt(float xIn, float yIn) const { return x == xIn && y == yIn; }

    // Axis-parallel vectors take their length from the one coordinate, which
    // keeps them exact; only the general case goes through the hypotenuse.
    // Inline because the fills ask for lengths in their innermost loops.
    double GetLength() const {
        if (x == 0.0f) {
            return std::fabs(double(y));
        }
        if (y == 0.0f) {
            return std::fabs(double(x));
        }
        return std::hypot(double(x), double(y));
    }
    // Scales to the given length; (0, 0) stays unchanged.
    CFloatVect& SetLength(double length);
    // Degrees in [-180, 180]; GetAngleRad in radians.
    double GetAngle() const;
    double GetAngleRad() const;
    // Turned by +90 degrees.
    CFloatVect GetNormal() const { return CFloatVect(-y, x); }
    // Positive when o lies to the left in a y-up frame.
    double Cross(const CFloatVect& o) const { return double(x) * o.y - double(y) * o.x; }
    double Dot(const CFloatVect& o) const { return double(x) * o.x + double(y) * o.y; }
    // Open box of half width tolerance around o.
    bool IsNear(const CFloatVect& o, double tolerance) const;
    POINT GetPoint() const;

    // Angles between this direction (a) and another (b).
    // dot(a, b) / (|a| |b|); 0 when a or b is (0, 0).
    double GetCosine(const CFloatVect& b) const;
    // cross(a, b) / (|a| |b|); 0 when a or b is (0, 0).
    double GetSine(const CFloatVect& b) const;
    // Signed angle in degrees from a to b, exact for axis-parallel vectors.
    double GetAngleTo(const CFloatVect& b) const;
    // Angle between the two directions taken as lines, 0 ... 90 degrees.
    double GetLineAngleTo(const CFloatVect& b) const;
};

inline void SwapFloatVect(CFloatVect& a, CFloatVect& b) {
    const CFloatVect t = a;
    a = b;
    b = t;
}

class CIntVect {
public:
    int16_t x = 0;
    int16_t y = 0;

    CIntVect() = default;
    constexpr CIntVect(int xIn, int yIn) : x(int16_t(xIn)), y(int16_t(yIn)) {}

    void SetRounded(const CFloatVect& v) {
        x = int16_t(RoundFloatToInt(v.x));
        y = int16_t(RoundFloatToInt(v.y));
    }
    double GetLength() const;
    // Scales to the given length with rounding; (0, 0) stays unchanged.
    CIntVect& SetLength(double length);
    CIntVect& Scale(double factor);
    CIntVect GetNormal() const { return CIntVect(-y, x); }
    double GetAngle() const;
    POINT GetPoint() const { return POINT{x, y}; }
};

#pragma pack(pop)

static_assert(sizeof(CFloatVect) == 8 && alignof(CFloatVect) == 2);
static_assert(offsetof(CFloatVect, x) == 0 && offsetof(CFloatVect, y) == 4);
static_assert(sizeof(CIntVect) == 4 && alignof(CIntVect) == 2);
static_assert(offsetof(CIntVect, x) == 0 && offsetof(CIntVect, y) == 2);

// Both coordinates finite (no NaN, no infinity).
inline bool IsFinite(const CFloatVect& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// v scaled to length 1; a zero vector stays zero.
inline CFloatVect Einheit(CFloatVect v) {
    v.SetLength(1.0);
    return v;
}
