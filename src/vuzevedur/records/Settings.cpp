#include "vuzevedur/records/Settings.h"

#include <cmath>
#include <limits>

CArbeitsEinstellungen CArbeitsEinstellungen::For(int width, int height, int tolerance,
                                                 float sizeFraction) {
    CArbeitsEinstellungen settings;
    settings.m_Toleranz = tolerance;
    settings.m_Groessenanteil = sizeFraction;
    const double size = double(width) * double(height) * double(sizeFraction);
    // A fraction from outside (NaN, negative, huge) must not make the
    // conversion undefined: below 0 nothing is too small, above every count
    // everything is.
    if (!(size > 0.0)) {
        settings.m_MinRegionGroesse = 0;
    } else if (size >= double(std::numeric_limits<int64_t>::max() / 2)) {
        settings.m_MinRegionGroesse = std::numeric_limits<int64_t>::max() / 2;
    } else {
        settings.m_MinRegionGroesse = int64_t(std::trunc(size));
    }
    return settings;
}
