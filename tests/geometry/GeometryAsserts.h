#pragma once
// Assertion helpers for geometry tests: on failure they print both values and
// the tolerance.

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/FloatVect.h"

inline ::testing::AssertionResult VectNear(const char* actualExpr, const char* expectedExpr,
                                           const char* tolExpr, const CFloatVect& actual,
                                           const CFloatVect& expected, double tolerance) {
    const double dx = std::fabs(double(actual.x) - expected.x);
    const double dy = std::fabs(double(actual.y) - expected.y);
    if (dx <= tolerance && dy <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    // Copies, not the members: AssertionResult's operator<< takes a reference,
    // and the members of a point inside a packed point list are not aligned.
    const double ax = actual.x, ay = actual.y, ex = expected.x, ey = expected.y;
    return ::testing::AssertionFailure()
           << actualExpr << " = (" << ax << ", " << ay << ") differs from " << expectedExpr
           << " = (" << ex << ", " << ey << ") by (" << dx << ", " << dy << "), more than "
           << tolExpr << " = " << tolerance;
}

#define EXPECT_VECT_NEAR(actual, expected, tol) EXPECT_PRED_FORMAT3(VectNear, actual, expected, tol)
