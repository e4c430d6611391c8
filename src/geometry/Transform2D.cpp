#include "geometry/Transform2D.h"

#include <cmath>

#include "geometry/GeoConstants.h"
#include "geometry/GeoMath.h"

namespace {

// Stored transforms were built and decomposed with the rounded pi; keeping it
// keeps the recovered angles identical.
constexpr double kHalfPi = kPiRounded / 2;
// Below this a slant, determinant or divisor counts as zero: slants and
// matrices closer to degenerate would give wild factors.
constexpr double kZeroTolerance = 0.00001;

const CTransform2D kIdentity(1.0, 0.0, 0.0, 1.0, 0.0, 0.0);

}  // namespace

void CTransform2D::SetValues(double m11In, double m12In, double m21In, double m22In, double dxIn,
                             double dyIn) {
    *this = CTransform2D(m11In, m12In, m21In, m22In, dxIn, dyIn);
}

void CTransform2D::SetRotation(double degrees) {
    const double a = degrees * kRadiansPerDegree;
    SetValues(std::cos(a), -std::sin(a), std::sin(a), std::cos(a), 0.0, 0.0);
}

void CTransform2D::SetSlant(double degrees) {
    double shear = 0.0;
    if (std::fabs(degrees) > kZeroTolerance) {
        shear = 1.0 / std::tan((90.0 - degrees) * kRadiansPerDegree);
    }
    SetValues(1.0, 0.0, shear, 1.0, 0.0, 0.0);
}

void CTransform2D::SetScale(double sxPercent, double syPercent) {
    SetValues(sxPercent * 0.01, 0.0, 0.0, syPercent * 0.01, 0.0, 0.0);
}

void CTransform2D::Set(double sxPercent, double syPercent, double rotation, double slant) {
    CTransform2D scale;
    scale.SetScale(sxPercent, syPercent);
    CTransform2D shear;
    shear.SetSlant(slant);
    CTransform2D rotate;
    rotate.SetRotation(rotation);
    *this = Multiply(Multiply(scale, shear), rotate);
}

void CTransform2D::Decompose(double& sxPercent, double& syPercent, double& rotation,
                             double& slant) const {
    double angle = m11 == 0.0 ? kHalfPi : std::atan2(-m12, m11);
    const double s = std::sin(angle);
    const double c = std::cos(angle);

    double sx = std::fabs(s) > kZeroTolerance ? -m12 / s : m11 / c;
    double sy = 1.0;
    double slantDegrees = 0.0;

    const double o = s * m22 - c * m21;
    if (std::fabs(o) > kZeroTolerance) {
        const double h = -(c * m22 + s * m21) / o;
        slantDegrees = 90.0 - std::atan(h) * kDegreesPerRadian;
        if (slantDegrees > 90.0) {
            slantDegrees -= 180.0;
        } else if (slantDegrees < -90.0) {
            slantDegrees += 180.0;
        }
        const double v = c * h - s;
        if (std::fabs(v) > kZeroTolerance) {
            sy = h * m22 / v;
        } else {
            const double w = c + s * h;
            sy = std::fabs(w) > kZeroTolerance ? h * m21 / w : 1.0;
        }
    } else {
        sy = std::fabs(s) > kZeroTolerance ? m21 / s : m22 / c;
    }

    // Two mirrors make a half turn.
    if (sx < 0.0 && sy < 0.0) {
        sx = -sx;
        sy = -sy;
        angle += kPiRounded;
    }
    sxPercent = sx * 100.0;
    syPercent = sy * 100.0;
    rotation = angle * kDegreesPerRadian;
    slant = slantDegrees;
}

CTransform2D CTransform2D::Multiply(const CTransform2D& a, const CTransform2D& b) {
    return CTransform2D(a.m11 * b.m11 + a.m12 * b.m21, a.m11 * b.m12 + a.m12 * b.m22,
                        a.m21 * b.m11 + a.m22 * b.m21, a.m21 * b.m12 + a.m22 * b.m22,
                        a.dx * b.m11 + a.dy * b.m21 + b.dx, a.dx * b.m12 + a.dy * b.m22 + b.dy);
}

CTransform2D CTransform2D::Multiply(const CTransform2D* a, const CTransform2D& b) {
    return a == nullptr ? b : Multiply(*a, b);
}

CTransform2D CTransform2D::Inverse() const {
    const double det = m11 * m22 - m12 * m21;
    if (std::fabs(det) < kZeroTolerance) {
        return kIdentity;
    }
    return CTransform2D(m22 / det, -m12 / det, -m21 / det, m11 / det, (m21 * dy - m22 * dx) / det,
                        (m12 * dx - m11 * dy) / det);
}

void CTransform2D::SetMapping(const CFloatVect& a, const CFloatVect& b, const CFloatVect& c,
                              const CFloatVect& d) {
    const CTransform2D from(a.x, a.y, b.x, b.y, 0.0, 0.0);
    const CTransform2D to(c.x, c.y, d.x, d.y, 0.0, 0.0);
    *this = Multiply(from.Inverse(), to);
}

CFloatVect CTransform2D::Transform(const CFloatVect& p) const {
    const double x = p.x;
    const double y = p.y;
    return CFloatVect(x * m11 + y * m21 + dx, x * m12 + y * m22 + dy);
}

CIntVect CTransform2D::TransformIntVect(const CIntVect& p) const {
    const double x = p.x;
    const double y = p.y;
    return CIntVect(RoundToInt(x * m11 + y * m21 + dx), RoundToInt(x * m12 + y * m22 + dy));
}

CFloatVect CTransform2D::Transform(const CTransform2D* t, const CFloatVect& p) {
    return t == nullptr ? p : t->Transform(p);
}

CIntVect CTransform2D::TransformIntVect(const CTransform2D* t, const CIntVect& p) {
    return t == nullptr ? p : t->TransformIntVect(p);
}

void CTransform2D::SetBilinearCoefficients(double width, double height, const CFloatVect& p0,
                                           const CFloatVect& p1, const CFloatVect& p2,
                                           const CFloatVect& p3) {
    if (width == 0.0 || height == 0.0) {
        return;
    }
    const double area = width * height;
    m11 = (double(p1.x) - p0.x) / width;
    m12 = (double(p3.x) - p0.x) / height;
    m21 = (double(p2.x) - p3.x - (double(p1.x) - p0.x)) / area;
    m22 = (double(p1.y) - p0.y) / width;
    dx = (double(p3.y) - p0.y) / height;
    dy = (double(p2.y) - p1.y - (double(p3.y) - p0.y)) / area;
}

CFloatVect CTransform2D::TransformBilinear(const CFloatVect& p) const {
    const double x = p.x;
    const double y = p.y;
    return CFloatVect(x * m11 + y * m12 + x * y * m21, x * m22 + y * dx + x * y * dy);
}

CFloatVect CTransform2D::TransformBilinear(const CTransform2D* t, const CFloatVect& p) {
    return t == nullptr ? p : t->TransformBilinear(p);
}
