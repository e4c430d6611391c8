#pragma once
// The small polynomial equations of the sequin engine: quadratics and cubics
// (a straight line against a cubic piece, the extremes of a piece) and
// quintics (the derivative of a squared distance), with the engine's
// tolerances, and the crossing of two straight lines. They know nothing of
// lines or pieces.

#include <array>
#include <cstdint>

#include "plenmora/sequins/EbenenVektor.h"

namespace Pailletten {

// e0 + e1 t + ... + e5 t^5.
using Polynom5 = std::array<double, 6>;

// The real roots of a quadratic or cubic.
struct WurzelListe {
    // The count of an equation that is zero for every x.
    static constexpr int16_t kIdentischNull = 255;

    int16_t anzahl = 0;  // 0..3, or kIdentischNull
    std::array<double, 3> wurzeln{};
};

// Roots of c0 + c1 x + c2 x^2; a leading coefficient below kNullToleranz
// counts as zero, so (1, 0, 1e-6) is a constant that never vanishes.
void QuadratLoesen(double c0, double c1, double c2, WurzelListe& liste);
// Roots of c0 + c1 x + c2 x^2 + c3 x^3 by Cardano's formulas; c3 must not be
// near 0.
void KubikLoesen(double c0, double c1, double c2, double c3, WurzelListe& liste);
// Signed cube root.
double KubikWurzel(double x);

double Polynom5Wert(double t, const Polynom5& p);
// The k-th derivative.
Polynom5 Polynom5Ableiten(const Polynom5& p, int32_t k);
// The highest index 1..5 with a non-zero coefficient, 0 for a constant.
int32_t Polynom5Grad(const Polynom5& p);
// Divides by (t - r) and drops the remainder.
void PolynomAbspalten(Polynom5& p, double r);

// Refines the root near t by Newton's method. fehler becomes 1 when the slope
// stays flat for 100 evaluations or 20 steps do not bring |p(t)| below
// kNullToleranz; t then holds the last value tried.
void NewtonSuchen(double& t, const Polynom5& p, int32_t& fehler);

// The crossing of the line through p1, p2 with the line through p3, p4;
// (0, 0) with parallel 1 when their directions are (near) parallel.
// ausserhalb is 0 when the crossing lies within the box of one line's two
// points, else 1.
EbenenVektor GeradenSchnitt(EbenenVektor p1, EbenenVektor p2, EbenenVektor p3, EbenenVektor p4,
                            int32_t& ausserhalb, int32_t& parallel);

}  // namespace Pailletten
