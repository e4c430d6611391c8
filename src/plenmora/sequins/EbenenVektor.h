#pragma once
// The sequin engine's own plane vectors and angles. The engine computes in
// doubles with these few operations rather than with the geometry library's
// float vectors: its sequin positions have always been computed this way, and
// its angle rule (a near-vertical vector counts as exactly vertical) decides
// on which side stitches fall.

#include <cstdint>

namespace Pailletten {

// Below this size a component, a slope or a derivative counts as zero in the
// engine's tests (0.001 design units squared would be too coarse for the
// normalised pieces, whose units are a tenth of the line's box).
constexpr double kNullToleranz = 0.00001;

// A point or a direction in the plane, design units unless stated.
struct EbenenVektor {
    double x = 0.0;
    double y = 0.0;
};

// A 2x2 matrix, row by row.
struct Matrix2 {
    double m00 = 0.0;
    double m01 = 0.0;
    double m10 = 0.0;
    double m11 = 0.0;
};

EbenenVektor Vektor(double x, double y);
EbenenVektor VektorAdd(EbenenVektor a, EbenenVektor b);
EbenenVektor VektorSub(EbenenVektor a, EbenenVektor b);
EbenenVektor VektorSkal(double s, EbenenVektor v);
double VektorLaenge(EbenenVektor v);
double PunktAbstand(EbenenVektor a, EbenenVektor b);
// v of length 1; the zero vector stays (0, 0).
EbenenVektor VektorNorm(EbenenVektor v);
EbenenVektor Mittelpunkt(EbenenVektor a, EbenenVektor b);
// v turned by +90 degrees (from the x axis towards the y axis).
EbenenVektor VektorSenkrecht(EbenenVektor v);
// The unit normal (v turned by +90 degrees); (0, 0) for a vector shorter than
// kNullToleranz.
EbenenVektor Normale(EbenenVektor v);
double Skalarprodukt(EbenenVektor a, EbenenVektor b);
void VektorTausch(EbenenVektor& a, EbenenVektor& b);

// Direction angle in radians, 0 <= angle < 2 pi; a vector whose x is below
// kNullToleranz counts as vertical, so the zero vector gives pi / 2.
double VektorWinkel(EbenenVektor v);
// Angle turning from a to b (x towards y), in radians 0..2 pi.
double WinkelZwischen(EbenenVektor a, EbenenVektor b);
// Radians to degrees 0..360.
double WinkelGrad(double winkel);
Matrix2 DrehMatrix(double winkel);
EbenenVektor MatrixMalVektor(const Matrix2& m, EbenenVektor v);
// Turns count points about centre by winkelGrad degrees. An angle below 0 or
// above 360 is brought into range once; one still outside 0..360 leaves the
// points unchanged and gives 0, else 1.
int32_t PunkteDrehen(EbenenVektor* punkte, int32_t count, EbenenVektor centre, double winkelGrad);

}  // namespace Pailletten
