/*
 * Solves polynomials whose coefficients are stored by ascending power, and intersects two straight
 * lines. Degrees up to three have closed formulas; for a quintic, NewtonSuchen refines one root
 * from a start value and PolynomAbspalten divides it out, so that a caller can repeat this until a
 * quadratic is left. Roots are not limited to a range, which leaves that check to the caller.
 */
#include "plenmora/sequins/PolynomLoeser.h"

#include <algorithm>
#include <cmath>

namespace Pailletten {

namespace {
// 2 pi / 3 and 4 pi / 3 as Cardano's trigonometric case writes them.
constexpr double kDrittelKreis = 2.09439510239;
constexpr double kZweiDrittelKreis = 4.1887902048;
// A Newton start whose slope stays flat this long has no usable root near it;
// without the bound a slope of exactly kNullToleranz would never move t.
constexpr int32_t kMaxFlacheAuswertungen = 100;
constexpr int32_t kMaxNewtonSchritte = 20;

// p(t) and p'(t); moves t forward while the slope is flat. False when the
// slope stays flat for more than kMaxFlacheAuswertungen evaluations.
bool WertUndSteigung(double& t, const Polynom5& p, const Polynom5& ableitung, double& f,
                     double& g) {
    int32_t auswertungen = 0;
    for (;;) {
        // Value and slope are taken again after each shift, so on success they belong to the t
        // handed back.
        f = Polynom5Wert(t, p);
        g = Polynom5Wert(t, ableitung);
        ++auswertungen;
        if (std::fabs(g) > kNullToleranz) {
            return true;
        }
        if (auswertungen > kMaxFlacheAuswertungen) {
            return false;
        }
        if (std::fabs(g) < kNullToleranz) {
            t += kNullToleranz;
        }
    }
}
}  // namespace

// Falls back to the linear and then the constant case as leading coefficients vanish. A double
// root is listed twice, and a constant other than zero leaves the list empty. Example: 2 - 3t +
// t^2 has p = 1.5 and q = 0.25, giving 2 and then 1.
void QuadratLoesen(double c0, double c1, double c2, WurzelListe& liste) {
    liste.anzahl = 0;
    if (std::fabs(c2) > kNullToleranz) {
        const double p = -0.5 * c1 / c2;
        const double q = p * p - c0 / c2;
        if (q < 0.0) {
            return;
        }
        liste.wurzeln[0] = p + std::sqrt(q);
        liste.wurzeln[1] = p - std::sqrt(q);
        liste.anzahl = 2;
    } else if (std::fabs(c1) > kNullToleranz) {
        liste.wurzeln[0] = -c0 / c1;
        liste.anzahl = 1;
    } else if (std::fabs(c0) <= kNullToleranz) {
        liste.anzahl = WurzelListe::kIdentischNull;
    }
}

// c3 must not be zero, since everything is divided by it. Substituting t = y - a removes the
// square term and leaves y^3 + 3dy + 2b = 0, where the sign of e decides the number of real roots.
// Example: -6 + 11t - 6t^2 + t^3 has a = -2, d = -1/3, b = 0 and e < 0, giving 3, 1, 2 in that
// order.
void KubikLoesen(double c0, double c1, double c2, double c3, WurzelListe& liste) {
    c0 /= c3;
    c1 /= c3;
    c2 /= c3;
    const double a = c2 / 3.0;
    const double d = c1 / 3.0 - a * a;
    const double b = a * a * a - (c1 * a - c0) / 2.0;
    const double e = d * d * d + b * b;
    if (e > 0.0) {
        liste.wurzeln[0] = KubikWurzel(-b - std::sqrt(e)) + KubikWurzel(std::sqrt(e) - b) - a;
        liste.anzahl = 1;
    } else if (e == 0.0) {
        const double f = KubikWurzel(-b);
        liste.wurzeln[0] = 2.0 * f - a;
        liste.wurzeln[1] = -f - a;
        liste.anzahl = 2;
    } else {
        // A negative e forces d below zero, so the root is real and g is positive.
        const double g = -(d * std::sqrt(-d));
        // Rounding can carry -b / g a hair past 1 for a double root; arccos
        // would give NaN there.
        const double phi = std::acos(std::clamp(-b / g, -1.0, 1.0)) / 3.0;
        const double h = 2.0 * KubikWurzel(g);
        liste.wurzeln[0] = h * std::cos(phi) - a;
        liste.wurzeln[1] = h * std::cos(phi + kDrittelKreis) - a;
        liste.wurzeln[2] = h * std::cos(phi + kZweiDrittelKreis) - a;
        liste.anzahl = 3;
    }
}

double KubikWurzel(double x) {
    // The logarithm is not finite at zero and undefined below it, hence this exit and the sign
    // restored at the end.
    if (x == 0.0) {
        return 0.0;
    }
    const double betrag = std::exp(std::log(std::fabs(x)) * 0.3333333333333333);
    return x < 0.0 ? -betrag : betrag;
}

double Polynom5Wert(double t, const Polynom5& p) {
    return ((((p[5] * t + p[4]) * t + p[3]) * t + p[2]) * t + p[1]) * t + p[0];
}

Polynom5 Polynom5Ableiten(const Polynom5& p, int32_t k) {
    Polynom5 ergebnis = p;
    for (int32_t schritt = 0; schritt < k; ++schritt) {
        // Ascending order lets this work in place: each coefficient is read before it is
        // overwritten.
        for (int i = 0; i < 5; ++i) {
            ergebnis[i] = double(i + 1) * ergebnis[i + 1];
        }
        ergebnis[5] = 0.0;
    }
    return ergebnis;
}

// The comparison is exact, so even a tiny leading coefficient counts. PolynomAbspalten shifts in
// an exact zero, which makes the degree drop after a division.
int32_t Polynom5Grad(const Polynom5& p) {
    for (int32_t k = 5; k >= 1; --k) {
        if (p[k] != 0.0) {
            return k;
        }
    }
    return 0;
}

// Synthetic division by (t - r). The remainder, p(r), is dropped, so r has to be a root to good
// accuracy. Example: 2 - 3t + t^2 with r = 2 becomes -1 + t.
void PolynomAbspalten(Polynom5& p, double r) {
    const double b4 = p[5];
    const double b3 = p[4] + r * b4;
    const double b2 = p[3] + r * b3;
    const double b1 = p[2] + r * b2;
    const double b0 = p[1] + r * b1;
    p = {b0, b1, b2, b3, b4, 0.0};
}

// t is both start and result, and it is changed even when the search fails. The root reached need
// not be the one nearest to the start.
void NewtonSuchen(double& t, const Polynom5& p, int32_t& fehler) {
    fehler = 0;
    const Polynom5 ableitung = Polynom5Ableiten(p, 1);
    double f = 0.0;
    double g = 0.0;
    if (!WertUndSteigung(t, p, ableitung, f, g)) {
        fehler = 1;
        return;
    }
    for (int32_t schritt = 0; schritt < kMaxNewtonSchritte; ++schritt) {
        t -= f / g;
        if (!WertUndSteigung(t, p, ableitung, f, g)) {
            fehler = 1;
            return;
        }
        if (std::fabs(f) < kNullToleranz) {
            return;
        }
    }
    fehler = 1;
}

EbenenVektor GeradenSchnitt(EbenenVektor p1, EbenenVektor p2, EbenenVektor p3, EbenenVektor p4,
                            int32_t& ausserhalb, int32_t& parallel) {
    // Each line is written as a * x + b * y = c and the pair is solved by Cramer's rule. Example:
    // (0, 0)-(2, 2) and (0, 2)-(2, 0) give det = -8 and the point (1, 1).
    const double a1 = p1.y - p2.y;
    const double b1 = p2.x - p1.x;
    const double c1 = a1 * p1.x + b1 * p1.y;
    const double a2 = p3.y - p4.y;
    const double b2 = p4.x - p3.x;
    const double c2 = a2 * p3.x + b2 * p3.y;
    const double det = a1 * b2 - a2 * b1;
    // The returned origin is no crossing here, so parallel must be checked before the point is
    // used.
    if (std::fabs(det) < kNullToleranz) {
        parallel = 1;
        ausserhalb = 0;
        return {0.0, 0.0};
    }
    parallel = 0;
    const EbenenVektor x{(b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det};
    const auto zwischen = [&x](EbenenVektor a, EbenenVektor b) {
        return (a.x - x.x) * (b.x - x.x) >= 0.0 && (a.y - x.y) * (b.y - x.y) >= 0.0;
    };
    ausserhalb = (zwischen(p1, p2) || zwischen(p3, p4)) ? 0 : 1;
    return x;
}

}  // namespace Pailletten
