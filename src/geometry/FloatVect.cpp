/*
 * Holds the vector operations that are not inline, for the float and the 16-bit integer form. Both
 * share the direction helper and scale to a length by one common factor, but the integer form
 * rounds each coordinate to a whole number, so its results are approximate.
 */
#include "geometry/FloatVect.h"

#include <cmath>

#include "geometry/GeoConstants.h"
#include "geometry/GeoMath.h"

namespace {

// Axis-parallel vectors take their length from the one coordinate, which keeps
// them exact; only the general case goes through the hypotenuse.
double AxisAwareLength(double x, double y) {
    if (x == 0.0) {
        return std::fabs(y);
    }
    if (y == 0.0) {
        return std::fabs(x);
    }
    return std::hypot(x, y);
}

// The direction of (x, y) in degrees, [-180, 180].
double DirectionDegrees(double x, double y) {
    return std::atan2(y, x) * kDegreesPerRadian;
}

}  // namespace

CFloatVect& CFloatVect::operator+=(const CFloatVect& o) {
    x += o.x;
    y += o.y;
    return *this;
}

CFloatVect& CFloatVect::operator-=(const CFloatVect& o) {
    x -= o.x;
    y -= o.y;
    return *this;
}

CFloatVect& CFloatVect::operator*=(double f) {
    x = float(x * f);
    y = float(y * f);
    return *this;
}

// A negative length reverses the direction. (3, 4) set to 10 gets the factor 2 and becomes (6, 8).
CFloatVect& CFloatVect::SetLength(double length) {
    if (x == 0.0f && y == 0.0f) {
        return *this;
    }
    const double factor = length / GetLength();
    x = float(x * factor);
    y = float(y * factor);
    return *this;
}

double CFloatVect::GetAngle() const {
    return DirectionDegrees(x, y);
}

double CFloatVect::GetAngleRad() const {
    return std::atan2(double(y), double(x));
}

// The bounds are strict, so with tolerance 0 even equal vectors are not near.
bool CFloatVect::IsNear(const CFloatVect& o, double tolerance) const {
    const double px = x;
    const double py = y;
    return o.x - tolerance < px && px < o.x + tolerance && o.y - tolerance < py &&
           py < o.y + tolerance;
}

POINT CFloatVect::GetPoint() const {
    return POINT{RoundToInt(x), RoundToInt(y)};
}

double CIntVect::GetLength() const {
    return AxisAwareLength(x, y);
}

CIntVect& CIntVect::SetLength(double length) {
    // Without this exit the factor would divide by a length of 0.
    if (x == 0 && y == 0) {
        return *this;
    }
    const double factor = length / GetLength();
    x = int16_t(RoundToInt(x * factor));
    y = int16_t(RoundToInt(y * factor));
    return *this;
}

// The results must fit 16 bits, as the cast drops the higher ones: 20000 scaled by 2 would be
// stored as -25536.
CIntVect& CIntVect::Scale(double factor) {
    x = int16_t(RoundToInt(x * factor));
    y = int16_t(RoundToInt(y * factor));
    return *this;
}

double CIntVect::GetAngle() const {
    return DirectionDegrees(x, y);
}
