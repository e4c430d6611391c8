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
    return ::testing::AssertionFailure()
           << actualExpr << " = (" << actual.x << ", " << actual.y << ") differs from "
           << expectedExpr << " = (" << expected.x << ", " << expected.y << ") by (" << dx << ", "
           << dy << "), more than " << tolExpr << " = " << tolerance;
}

#define EXPECT_VECT_NEAR(actual, expected, tol) EXPECT_PRED_FORMAT3(VectNear, actual, expected, tol)
