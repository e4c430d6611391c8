#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GeometryAsserts.h"
#include "geometry/FloatVect.h"
#include "geometry/Transform2D.h"

namespace {

CTransform2D Built(double sx, double sy, double rotation, double slant) {
    CTransform2D t;
    t.Set(sx, sy, rotation, slant);
    return t;
}

struct Decomposed {
    double sx, sy, rotation, slant;
};

Decomposed DecomposeOf(const CTransform2D& t) {
    Decomposed d{};
    t.Decompose(d.sx, d.sy, d.rotation, d.slant);
    return d;
}

// Sample points spanning the plane, so that equal images mean equal mappings.
const CFloatVect kProbes[] = {{1, 0}, {0, 1}, {3, -7}, {-120.5, 40.25}};

void ExpectSameMapping(const CTransform2D& a, const CTransform2D& b, double tolerance,
                       const std::string& name) {
    for (const CFloatVect& p : kProbes) {
        EXPECT_VECT_NEAR(a.Transform(p), b.Transform(p), tolerance) << name;
    }
}

TEST(Transform2D, RotationByNinetyDegrees) {
    const CTransform2D t = Built(100, 100, 90, 0);
    EXPECT_VECT_NEAR(t.Transform(CFloatVect(1, 0)), CFloatVect(0, -1), 1e-6);
    EXPECT_VECT_NEAR(t.Transform(CFloatVect(0, 1)), CFloatVect(1, 0), 1e-6);
    const Decomposed d = DecomposeOf(t);
    EXPECT_NEAR(d.sx, 100, 1e-6);
    EXPECT_NEAR(d.sy, 100, 1e-6);
    EXPECT_NEAR(d.rotation, 90, 1e-6);
    EXPECT_NEAR(d.slant, 0, 1e-6);
}

TEST(Transform2D, DecomposeRecoversTheArguments) {
    struct Case {
        const char* name;
        double sx, sy, rotation, slant;
        Decomposed expected;
    };
    const Case cases[] = {
        {"scale and slant", 200, 50, 0, 30, {200, 50, 0, 30}},
        {"all four", 150, 80, 35, -20, {150, 80, 35, -20}},
        {"mirror in x", -100, 100, 0, 0, {100, -100, -180, 0}},
        {"mirror in both", -100, -100, 0, 0, {100, 100, -180, 0}},
    };
    for (const Case& c : cases) {
        const Decomposed d = DecomposeOf(Built(c.sx, c.sy, c.rotation, c.slant));
        EXPECT_NEAR(d.sx, c.expected.sx, 1e-6) << c.name;
        EXPECT_NEAR(d.sy, c.expected.sy, 1e-6) << c.name;
        EXPECT_NEAR(d.rotation, c.expected.rotation, 1e-6) << c.name;
        EXPECT_NEAR(d.slant, c.expected.slant, 1e-6) << c.name;
    }
}

TEST(Transform2D, DecomposeReproducesTheMapping) {
    struct Case {
        double sx, sy, rotation, slant;
    };
    const Case cases[] = {
        {100, 100, 0, 0},   {37, 250, 12.5, 0},  {-80, 120, 200, 15},  {90, -60, -75, -40},
        {-45, -45, 33, 60}, {300, 7, 179, -85},  {64, 64, 270, 45},    {-150, 20, -130, 5},
        {1, 500, 90, 30},   {120, 80, -90, -30}, {100, -100, 45, 0.5}, {55, 66, 0, 89},
    };
    for (const Case& c : cases) {
        const CTransform2D original = Built(c.sx, c.sy, c.rotation, c.slant);
        const Decomposed d = DecomposeOf(original);
        ExpectSameMapping(
            Built(d.sx, d.sy, d.rotation, d.slant), original, 1e-3,
            testing::PrintToString(std::vector<double>{c.sx, c.sy, c.rotation, c.slant}));
    }
}

TEST(Transform2D, MultiplyAppliesTheFirstArgumentFirst) {
    const CTransform2D a(0.5, 2, -1, 3, 10, -4);
    const CTransform2D b(1.5, -0.25, 0.75, 1, -7, 2);
    const CTransform2D ab = CTransform2D::Multiply(a, b);
    for (const CFloatVect& p : kProbes) {
        EXPECT_VECT_NEAR(ab.Transform(p), b.Transform(a.Transform(p)), 1e-3);
    }
    ExpectSameMapping(CTransform2D::Multiply(nullptr, b), b, 0.0, "missing first transform");
    EXPECT_VECT_NEAR(CTransform2D::Transform(nullptr, CFloatVect(3, 4)), CFloatVect(3, 4), 0.0);
    const CIntVect same = CTransform2D::TransformIntVect(nullptr, CIntVect(3, -4));
    EXPECT_EQ(same.x, 3);
    EXPECT_EQ(same.y, -4);
}

TEST(Transform2D, InverseUndoesTheTransform) {
    const CTransform2D cases[] = {
        {1, 0, 0, 1, 0, 0},        {2, 0.5, -1, 3, 10, -4}, {0, 1, -1, 0, 5, 5},
        {0.01, 0, 0, 0.01, -3, 7}, {-1, 0, 0, 1, 0, 0},     {1, 2, 3, 4.5, 100, 200},
        Built(150, 80, 35, -20),
    };
    for (const CTransform2D& a : cases) {
        const CTransform2D identity = CTransform2D::Multiply(a, a.Inverse());
        EXPECT_NEAR(identity.m11, 1, 1e-9);
        EXPECT_NEAR(identity.m12, 0, 1e-9);
        EXPECT_NEAR(identity.m21, 0, 1e-9);
        EXPECT_NEAR(identity.m22, 1, 1e-9);
        EXPECT_NEAR(identity.dx, 0, 1e-9);
        EXPECT_NEAR(identity.dy, 0, 1e-9);
    }
}

TEST(Transform2D, NearlySingularInverseIsTheIdentity) {
    const CTransform2D singular(0.001, 0, 0, 0.001, 5, 6);  // determinant 0.000001
    const CTransform2D inverse = singular.Inverse();
    ExpectSameMapping(inverse, CTransform2D(1, 0, 0, 1, 0, 0), 0.0, "identity");
}

TEST(Transform2D, SlantScaleAndIntegerForm) {
    CTransform2D t;
    t.SetSlant(0.000005);
    EXPECT_EQ(t.m21, 0.0);
    t.SetSlant(45);
    EXPECT_VECT_NEAR(t.Transform(CFloatVect(0, 1)), CFloatVect(1, 1), 1e-6);
    t.SetScale(250, 50);
    EXPECT_VECT_NEAR(t.Transform(CFloatVect(2, 2)), CFloatVect(5, 1), 1e-9);
    const CTransform2D half(0.5, 0, 0, 0.5, 0, 0);
    const CIntVect r = half.TransformIntVect(CIntVect(5, -5));
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, -3);
}

TEST(Transform2D, MappingCarriesTheGivenVectors) {
    const CFloatVect a(2, 1), b(-1, 3), c(0, 5), d(4, -2);
    CTransform2D t;
    t.SetMapping(a, b, c, d);
    EXPECT_VECT_NEAR(t.Transform(a), c, 1e-5);
    EXPECT_VECT_NEAR(t.Transform(b), d, 1e-5);
    t.SetMapping(CFloatVect(1, 0), CFloatVect(2, 0), c, d);
    EXPECT_TRUE(std::isfinite(t.m11) && std::isfinite(t.m22)) << "parallel source vectors";
}

TEST(Transform2D, BilinearCoefficientsReachTheCorners) {
    const CFloatVect p[4] = {{10, 20}, {50, 25}, {60, 70}, {5, 55}};
    const double w = 8, h = 4;
    CTransform2D t;
    t.SetBilinearCoefficients(w, h, p[0], p[1], p[2], p[3]);
    const auto at = [&](double u, double v) {
        return CFloatVect(p[0].x + t.m11 * u + t.m12 * v + t.m21 * u * v,
                          p[0].y + t.m22 * u + t.dx * v + t.dy * u * v);
    };
    EXPECT_VECT_NEAR(at(0, 0), p[0], 1e-5);
    EXPECT_VECT_NEAR(at(w, 0), p[1], 1e-5);
    EXPECT_VECT_NEAR(at(w, h), p[2], 1e-5);
    EXPECT_VECT_NEAR(at(0, h), p[3], 1e-5);

    const CTransform2D before = t;
    t.SetBilinearCoefficients(0, h, p[3], p[2], p[1], p[0]);
    ExpectSameMapping(t, before, 0.0, "zero width changes nothing");
}

TEST(Transform2D, BilinearMappingUsesTheCoefficientsWithoutTranslation) {
    const CFloatVect p[4] = {{10, 20}, {50, 25}, {60, 70}, {5, 55}};
    const double w = 8, h = 4;
    CTransform2D t;
    t.SetBilinearCoefficients(w, h, p[0], p[1], p[2], p[3]);
    // The envelope mapping has no constant term: the corners come out
    // relative to the first one.
    EXPECT_VECT_NEAR(t.TransformBilinear(CFloatVect(0, 0)), CFloatVect(0, 0), 1e-5);
    EXPECT_VECT_NEAR(t.TransformBilinear(CFloatVect(w, 0)), p[1] - p[0], 1e-5);
    EXPECT_VECT_NEAR(t.TransformBilinear(CFloatVect(w, h)), p[2] - p[0], 1e-5);
    EXPECT_VECT_NEAR(t.TransformBilinear(CFloatVect(0, h)), p[3] - p[0], 1e-5);

    const CTransform2D m(2, 3, 0.5, -1, 4, 0.25);
    // x' = 2x + 3y + 0.5xy, y' = -x + 4y + 0.25xy at (2, -3).
    EXPECT_VECT_NEAR(CTransform2D::TransformBilinear(&m, CFloatVect(2, -3)),
                     CFloatVect(2 * 2 + 3 * -3 + 0.5 * -6, -2 + 4 * -3 + 0.25 * -6), 1e-6);
    EXPECT_VECT_NEAR(CTransform2D::TransformBilinear(nullptr, CFloatVect(7, -9)),
                     CFloatVect(7, -9), 1e-6);
}

}  // namespace
