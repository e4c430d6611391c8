#include "plenmora/parameters/PlenmoraState.h"

#include <cmath>
#include <limits>

#include "platform/core/CrtRand.h"

namespace {

PlenmoraState g_plenmoraState;

// (int)value for every float: NaN gives 0, values beyond the int range the
// range's ends, instead of undefined behaviour.
int64_t TruncateToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = double(std::numeric_limits<int32_t>::min());
    constexpr double highest = double(std::numeric_limits<int32_t>::max());
    const double truncated = std::trunc(double(value));
    if (truncated <= lowest) {
        return std::numeric_limits<int32_t>::min();
    }
    if (truncated >= highest) {
        return std::numeric_limits<int32_t>::max();
    }
    return int64_t(truncated);
}

}  // namespace

PlenmoraState& GetPlenmoraState() {
    return g_plenmoraState;
}

void ResetPlenmoraState() {
    g_plenmoraState = PlenmoraState{};
}

unsigned int RandSeedOfPoint(const CFloatVect& point) {
    // The sum wraps as a 32-bit int sum does.
    const int64_t sum = TruncateToInt(point.y) + TruncateToInt(point.x);
    return unsigned(uint32_t(uint64_t(sum)));
}

void SeedRandFromPoint(const CFloatVect& point) {
    CrtSrand(RandSeedOfPoint(point));
}
