#include "plenmora/parameters/FlaechenParameter.h"

// Wide columns get their rows closer together, narrow ones further apart:
// the factor falls from 1 + r1 % at width r0 to 1 at r2 and on to 1 - r4 %
// at r3.
double CFlaechenParameter::GetRampenFaktor(double x) const {
    const double r0 = m_Rampe[0];
    const double r1 = m_Rampe[1];
    const double r2 = m_Rampe[2];
    const double r3 = m_Rampe[3];
    const double r4 = m_Rampe[4];
    if (x <= r0) {
        return 1.0 + r1 * 0.01;
    }
    if (x <= r2) {
        if (r2 - r0 == 0.0) {
            return 1.0;
        }
        return 1.0 + r1 / (r2 - r0) * (r2 - x) * 0.01;
    }
    if (x <= r3) {
        if (r3 - r2 == 0.0) {
            return 1.0;
        }
        return 1.0 - r4 / (r3 - r2) * (x - r2) * 0.01;
    }
    return 1.0 - r4 * 0.01;
}
