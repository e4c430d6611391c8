#pragma once
// 2x3 affine transform applied to row vectors:
//   x' = x m11 + y m21 + dx,  y' = x m12 + y m22 + dy.
// Built from scale (percent), slant and rotation (degrees) and decomposed back.

#include "geometry/FloatVect.h"

class CTransform2D {
public:
    double m11 = 0.0;
    double m12 = 0.0;
    double m21 = 0.0;
    double m22 = 0.0;
    double dx = 0.0;
    double dy = 0.0;

    CTransform2D() = default;
    CTransform2D(double m11In, double m12In, double m21In, double m22In, double dxIn, double dyIn)
        : m11(m11In), m12(m12In), m21(m21In), m22(m22In), dx(dxIn), dy(dyIn) {}
    void SetValues(double m11In, double m12In, double m21In, double m22In, double dxIn,
                   double dyIn);

    void SetRotation(double degrees);
    // x' = x + m21 y; slants within the zero tolerance give no slant.
    void SetSlant(double degrees);
    void SetScale(double sxPercent, double syPercent);
    // Scale, then slant, then rotation.
    void Set(double sxPercent, double syPercent, double rotation, double slant);
    // Recovers the arguments of Set (a mirror may come back as a rotation by
    // 180 degrees with the other axis mirrored, which is the same mapping).
    void Decompose(double& sxPercent, double& syPercent, double& rotation, double& slant) const;

    // The transform that applies a first and b second. A missing (null) a
    // gives b.
    static CTransform2D Multiply(const CTransform2D& a, const CTransform2D& b);
    static CTransform2D Multiply(const CTransform2D* a, const CTransform2D& b);
    // The identity for a (nearly) singular matrix.
    CTransform2D Inverse() const;
    // The linear map that carries a to c and b to d.
    void SetMapping(const CFloatVect& a, const CFloatVect& b, const CFloatVect& c,
                    const CFloatVect& d);

    CFloatVect Transform(const CFloatVect& p) const;
    CIntVect TransformIntVect(const CIntVect& p) const;
    // Through a missing (null) transform the point comes back unchanged.
    static CFloatVect Transform(const CTransform2D* t, const CFloatVect& p);
    static CIntVect TransformIntVect(const CTransform2D* t, const CIntVect& p);

    // The envelope mapping of a block transform with bilinear terms, over the
    // six fields in order (m0 ... m5) and without translation:
    //   x' = m0 x + m1 y + m2 x y,  y' = m3 x + m4 y + m5 x y.
    // Through a missing (null) transform the point comes back unchanged.
    CFloatVect TransformBilinear(const CFloatVect& p) const;
    static CFloatVect TransformBilinear(const CTransform2D* t, const CFloatVect& p);

    // Coefficients of the bilinear map of [0, width] x [0, height] onto the
    // quadrilateral p0 (0, 0), p1 (width, 0), p2 (width, height), p3 (0, height)
    // without its constant term, in the six fields in order:
    //   x(u, v) = p0.x + m11 u + m12 v + m21 u v,  y(u, v) = p0.y + m22 u + dx v + dy u v.
    // Nothing changes for a zero width or height.
    void SetBilinearCoefficients(double width, double height, const CFloatVect& p0,
                                 const CFloatVect& p1, const CFloatVect& p2, const CFloatVect& p3);
};
