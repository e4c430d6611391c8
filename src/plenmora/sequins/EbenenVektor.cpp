/*
 * Plane vector arithmetic and angle rules in doubles, with no state kept between calls.
 * VektorTausch and PunkteDrehen change what they are given; the other functions return new values.
 * WinkelZwischen takes both its directions from VektorWinkel, so the tolerance for vertical
 * vectors applies there too. Angles are in radians, except for the result of WinkelGrad and the
 * input of PunkteDrehen, which are in degrees.
 */
#include "plenmora/sequins/EbenenVektor.h"

#include <cmath>
#include <utility>

#include "geometry/GeoConstants.h"

namespace Pailletten {

namespace {
// One degree in radians written as the engine writes it: 1/180 times its pi.
constexpr double kGradAnteil = 0.005555555555555556;
}  // namespace

EbenenVektor Vektor(double x, double y) {
    return {x, y};
}

EbenenVektor VektorAdd(EbenenVektor a, EbenenVektor b) {
    return {a.x + b.x, a.y + b.y};
}

EbenenVektor VektorSub(EbenenVektor a, EbenenVektor b) {
    return {a.x - b.x, a.y - b.y};
}

EbenenVektor VektorSkal(double s, EbenenVektor v) {
    return {s * v.x, s * v.y};
}

double VektorLaenge(EbenenVektor v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

double PunktAbstand(EbenenVektor a, EbenenVektor b) {
    return VektorLaenge(VektorSub(a, b));
}

EbenenVektor VektorNorm(EbenenVektor v) {
    const double laenge = VektorLaenge(v);
    // Only a length of exactly 0 is caught, against the division by zero; a very short vector is
    // still scaled up to length 1.
    if (laenge == 0.0) {
        return {0.0, 0.0};
    }
    return {v.x / laenge, v.y / laenge};
}

EbenenVektor Mittelpunkt(EbenenVektor a, EbenenVektor b) {
    return VektorAdd(a, VektorSkal(0.5, VektorSub(b, a)));
}

EbenenVektor VektorSenkrecht(EbenenVektor v) {
    return {-v.y, v.x};
}

EbenenVektor Normale(EbenenVektor v) {
    // Stricter than VektorNorm: (0.000001, 0) gives (0, 0) here, while VektorNorm would make a
    // full unit vector of it.
    if (VektorLaenge(v) < kNullToleranz) {
        return {0.0, 0.0};
    }
    return VektorNorm(VektorSenkrecht(v));
}

double Skalarprodukt(EbenenVektor a, EbenenVektor b) {
    return a.x * b.x + a.y * b.y;
}

void VektorTausch(EbenenVektor& a, EbenenVektor& b) {
    std::swap(a, b);
}

double VektorWinkel(EbenenVektor v) {
    // Tested before the division, so that a tiny x never becomes the divisor: (0.000001, -5) gives
    // 3/2 pi, whatever the sign of x.
    if (std::fabs(v.x) < kNullToleranz) {
        return v.y < 0.0 ? kPiRounded / 2 + kPiRounded : kPiRounded / 2;
    }
    // atan covers only -pi/2..pi/2, so the quadrant is put right below: (1, -1) gives -pi/4 + 2 pi
    // = 7/4 pi, and (-1, -1) gives pi/4 + pi = 5/4 pi.
    double winkel = std::atan(v.y / v.x);
    if (v.x > 0.0 && v.y < 0.0) {
        winkel += kTwoPiRounded;
    }
    if (v.x < 0.0) {
        winkel += kPiRounded;
    }
    return winkel;
}

double WinkelZwischen(EbenenVektor a, EbenenVektor b) {
    double winkel = VektorWinkel(b) - VektorWinkel(a);
    if (winkel > kTwoPiRounded) {
        winkel -= kTwoPiRounded;
    }
    // A turn across the x axis comes out negative: from 350 to 10 degrees the difference is -340,
    // which becomes 20.
    if (winkel < 0.0) {
        winkel += kTwoPiRounded;
    }
    return winkel;
}

double WinkelGrad(double winkel) {
    while (winkel < 0.0) {
        winkel += kTwoPiRounded;
    }
    // A full turn of exactly kTwoPiRounded is kept, so it gives 360 and not 0.
    while (winkel > kTwoPiRounded) {
        winkel -= kTwoPiRounded;
    }
    return winkel * kDegreesPerRadian;
}

Matrix2 DrehMatrix(double winkel) {
    const double c = std::cos(winkel);
    const double s = std::sin(winkel);
    return {c, -s, s, c};
}

EbenenVektor MatrixMalVektor(const Matrix2& m, EbenenVektor v) {
    return {m.m00 * v.x + m.m01 * v.y, m.m10 * v.x + m.m11 * v.y};
}

int32_t PunkteDrehen(EbenenVektor* punkte, int32_t count, EbenenVektor centre, double winkelGrad) {
    // -90 becomes 270 and is used; 725 only comes down to 365 and is refused below, before a point
    // has been touched.
    if (winkelGrad < 0.0) {
        winkelGrad += 360.0;
    }
    if (winkelGrad > 360.0) {
        winkelGrad -= 360.0;
    }
    if (winkelGrad < 0.0 || winkelGrad > 360.0) {
        return 0;
    }
    const Matrix2 drehung = DrehMatrix(winkelGrad * kGradAnteil * kPiRounded);
    for (int32_t i = 0; i < count; ++i) {
        punkte[i] = VektorAdd(MatrixMalVektor(drehung, VektorSub(punkte[i], centre)), centre);
    }
    return 1;
}

}  // namespace Pailletten
