#include "geometry/GeoMath.h"

#include <cmath>
#include <limits>

namespace {

// Wrapping steps by whole periods one at a time, as the curve code expects;
// far-off values (or periods too small to make progress) fall back to fmod so
// that the loop always ends.
constexpr int kMaxWrapSteps = 1000;

}  // namespace

int RoundToInt(double x) {
    return RoundHalfAwayFromZero(x);
}

double WrapIntoRange(double x, double lo, double hi) {
    const double period = hi - lo;
    if (!(period > 0.0) || !std::isfinite(x) || !std::isfinite(period)) {
        return x;
    }
    if (x < lo - kMaxWrapSteps * period || x > hi + kMaxWrapSteps * period) {
        x = lo + std::fmod(x - lo, period);
    }
    for (int i = 0; x < lo && i <= kMaxWrapSteps; ++i) {
        x += period;
    }
    for (int i = 0; x > hi && i <= kMaxWrapSteps; ++i) {
        x -= period;
    }
    return x;
}

double WrapAdd(double a, double b, double length) {
    double sum = a + b;
    if (!(length > 0.0) || !std::isfinite(sum) || !std::isfinite(length)) {
        return sum;
    }
    if (sum > (kMaxWrapSteps + 1) * length || sum < -kMaxWrapSteps * length) {
        sum = std::fmod(sum, length);
    }
    for (int i = 0; sum > length && i <= kMaxWrapSteps; ++i) {
        sum -= length;
    }
    for (int i = 0; sum < 0.0 && i <= kMaxWrapSteps; ++i) {
        sum += length;
    }
    return sum;
}

double GetWrappedDistance(double a, double b, double length, int direction) {
    if (direction == 1) {
        return b >= a ? b - a : b + length - a;
    }
    return b > a ? a + length - b : a - b;
}

bool IsBetweenWrapped(double from, double to, double x) {
    if (to >= from) {
        return from < x && x < to;
    }
    return x > from || x < to;
}
