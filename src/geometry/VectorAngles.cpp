#include "geometry/VectorAngles.h"

#include <cmath>

#include "geometry/FloatVect.h"
#include "geometry/GeoConstants.h"

namespace {

double IntoHalfTurns(double degrees) {
    if (degrees < -180.0) {
        return degrees + 360.0;
    }
    if (degrees > 180.0) {
        return degrees - 360.0;
    }
    return degrees;
}

int EffectiveOrientation(int16_t orientation, bool reversed) {
    return reversed ? -orientation : orientation;
}

}  // namespace

double CFloatVect::GetCosine(const CFloatVect& b) const {
    const double lengths = GetLength() * b.GetLength();
    if ((x == 0.0f && y == 0.0f) || (b.x == 0.0f && b.y == 0.0f) || lengths == 0.0) {
        return 0.0;
    }
    return Dot(b) / lengths;
}

double CFloatVect::GetSine(const CFloatVect& b) const {
    const double lengths = GetLength() * b.GetLength();
    if ((x == 0.0f && y == 0.0f) || (b.x == 0.0f && b.y == 0.0f) || lengths == 0.0) {
        return 0.0;
    }
    return Cross(b) / lengths;
}

// Axis-parallel operands are handled apart so that right angles and half turns
// come out exact instead of through atan2 differences.
double CFloatVect::GetAngleTo(const CFloatVect& b) const {
    const CFloatVect& a = *this;
    if (b.x != 0.0f && a.x != 0.0f) {
        double diff = std::atan2(double(b.y), double(b.x)) - std::atan2(double(a.y), double(a.x));
        // The rounded pi keeps the 180-degree borders where they have always been.
        if (diff < -kPiRounded) {
            diff += kTwoPiRounded;
        } else if (diff > kPiRounded) {
            diff -= kTwoPiRounded;
        }
        return diff * kDegreesPerRadian;
    }
    if (b.x != 0.0f) {
        const double d = b.GetAngle();
        return IntoHalfTurns(a.y > 0.0f ? d - 90.0 : d + 90.0);
    }
    if (b.y == 0.0f) {
        return 0.0;
    }
    if (a.x == 0.0f) {
        const bool sameSign = (a.y > 0.0f && b.y > 0.0f) || (a.y < 0.0f && b.y < 0.0f);
        return sameSign ? 0.0 : 180.0;
    }
    if (a.y == 0.0f) {
        return (a.x < 0.0f && b.y > 0.0f) || (a.x > 0.0f && b.y < 0.0f) ? -90.0 : 90.0;
    }
    const double d = a.GetAngle();
    return IntoHalfTurns(b.y > 0.0f ? 90.0 - d : -90.0 - d);
}

double CFloatVect::GetLineAngleTo(const CFloatVect& b) const {
    const double x = std::fabs(GetAngleTo(b));
    if (x > 270.0) {
        return 360.0 - x;
    }
    if (x > 180.0) {
        return x - 180.0;
    }
    if (x > 90.0) {
        return 180.0 - x;
    }
    return x;
}

bool IsVectorBetween(const CFloatVect& v, const CFloatVect& a, const CFloatVect& b) {
    const double c1 = a.Cross(b);
    const double c2 = a.Cross(v);
    const double c3 = b.Cross(v);
    if (c1 <= 0.0) {
        return c2 < 0.0 && c3 > 0.0;
    }
    return c2 <= 0.0 || c3 >= 0.0;
}

bool IsCrossOnOrientedSide(const CFloatVect& p, const CFloatVect& q, int16_t orientation,
                           bool reversed) {
    const int e = EffectiveOrientation(orientation, reversed);
    const double c = p.Cross(q);
    return (e > 0 && c > 0.0) || (e < 0 && c < 0.0);
}

bool IsCrossOnOtherSide(const CFloatVect& p, const CFloatVect& q, int16_t orientation,
                        bool reversed) {
    const int e = EffectiveOrientation(orientation, reversed);
    const double c = p.Cross(q);
    return (e > 0 && c < 0.0) || (e < 0 && c > 0.0);
}

bool IsDirectionInsideCorner(const CFloatVect& v, const CFloatVect& w, const CFloatVect& u,
                             int16_t orientation, bool reversed) {
    const int e = EffectiveOrientation(orientation, reversed);
    if (e > 0) {
        return IsVectorBetween(v, u, w.Negate());
    }
    if (e < 0) {
        return IsVectorBetween(v, w.Negate(), u);
    }
    return false;
}

bool IsDirectionOutsideCorner(const CFloatVect& v, const CFloatVect& w, const CFloatVect& u,
                              int16_t orientation, bool reversed) {
    const int e = EffectiveOrientation(orientation, reversed);
    if (e > 0) {
        return IsVectorBetween(v, w.Negate(), u);
    }
    if (e < 0) {
        return IsVectorBetween(v, u, w.Negate());
    }
    return false;
}
