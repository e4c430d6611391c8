#pragma once
// Scalar helpers shared by the geometry: rounding to device integers and
// parameters on closed curves, where a position wraps around at the length.

#include <cmath>
#include <limits>

// Rounds half away from zero (2.5 -> 3, -2.5 -> -3). Values beyond the int
// range saturate and NaN gives 0, so that no float-to-int conversion is
// undefined.
int RoundToInt(double x);

// The steps of RoundToInt, for it and for RoundFloatToInt.
inline int RoundHalfAwayFromZero(double x) {
    if (std::isnan(x)) {
        return 0;
    }
    constexpr double kMax = double(std::numeric_limits<int>::max());
    constexpr double kMin = double(std::numeric_limits<int>::min());
    if (x >= kMax) {
        return std::numeric_limits<int>::max();
    }
    if (x <= kMin) {
        return std::numeric_limits<int>::min();
    }
    const double r = x > 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
    if (r >= kMax) {
        return std::numeric_limits<int>::max();
    }
    if (r <= kMin) {
        return std::numeric_limits<int>::min();
    }
    return int(r);
}

// RoundToInt for a float, inline for the per-stitch loops. A float widens to
// double exactly and no product reaches the addition of one half, so nothing
// can be contracted into a fused multiply-add: the result is RoundToInt's.
inline int RoundFloatToInt(float value) {
    return RoundHalfAwayFromZero(double(value));
}

inline bool IsEven(int n) {
    return n % 2 == 0;
}
inline bool IsOdd(int n) {
    return n % 2 != 0;
}

// Brings x into [lo, hi] by whole periods of hi - lo: first up while below lo,
// then down while above hi. An empty or reversed range returns x unchanged.
double WrapIntoRange(double x, double lo, double hi);

// a + b on a closed curve of length length: the sum minus length while above
// length, plus length while below 0 (length itself stays). A non-positive
// length returns the plain sum.
double WrapAdd(double a, double b, double length);

// Distance from a to b along a closed curve of length length; direction 1 walks
// forward, any other value backward.
double GetWrappedDistance(double a, double b, double length, int direction);

// Whether x lies strictly between from and to, walking forward; the interval
// wraps around when to < from.
bool IsBetweenWrapped(double from, double to, double x);
