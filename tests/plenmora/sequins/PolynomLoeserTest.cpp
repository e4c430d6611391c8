/*
 * Runs the solvers and helpers on polynomials whose roots are known by hand. Coefficients go in by
 * ascending power, constant term first, for the solvers and for Polynom5 alike. The solvers fill a
 * WurzelListe, and the checks on several known roots sort a copy first, so they don't depend on
 * the order in which roots are found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plenmora/sequins/PolynomLoeser.h"

namespace {

using namespace Pailletten;

// Copies just the first anzahl entries, since the slots behind them hold no result. The count must
// be a real one: kIdentischNull is a marker, so callers rule it out first.
std::vector<double> Sortiert(const WurzelListe& liste) {
    std::vector<double> wurzeln(liste.wurzeln.begin(), liste.wurzeln.begin() + liste.anzahl);
    std::sort(wurzeln.begin(), wurzeln.end());
    return wurzeln;
}

struct QuadratFall {
    std::string name;
    double c0, c1, c2;
    int16_t anzahl;
    std::vector<double> wurzeln;
};

TEST(PolynomLoeser, QuadratLoesenCases) {
    // The first row reads 2 - 3x + x^2 = (x-1)(x-2), the linear one 4 - 2x, which is zero at 2.
    const QuadratFall faelle[] = {
        {"two roots", 2, -3, 1, 2, {1.0, 2.0}},
        {"tiny leading coefficient is a constant", 1, 0, 1e-6, 0, {}},
        {"identically zero", 0, 0, 0, WurzelListe::kIdentischNull, {}},
        {"linear", 4, -2, 0, 1, {2.0}},
        {"no real root", 1, 0, 1, 0, {}},
    };
    for (const QuadratFall& f : faelle) {
        WurzelListe liste;
        QuadratLoesen(f.c0, f.c1, f.c2, liste);
        ASSERT_EQ(liste.anzahl, f.anzahl) << f.name;
        if (liste.anzahl != WurzelListe::kIdentischNull) {
            const std::vector<double> w = Sortiert(liste);
            for (size_t i = 0; i < w.size(); ++i) {
                EXPECT_NEAR(w[i], f.wurzeln[i], 1e-12) << f.name;
            }
        }
    }
}

TEST(PolynomLoeser, KubikLoesenFindsThreeRealRoots) {
    WurzelListe liste;
    KubikLoesen(-6, 11, -6, 1, liste);
    ASSERT_EQ(liste.anzahl, 3);
    const std::vector<double> w = Sortiert(liste);
    EXPECT_NEAR(w[0], 1.0, 1e-9);
    EXPECT_NEAR(w[1], 2.0, 1e-9);
    EXPECT_NEAR(w[2], 3.0, 1e-9);
}

TEST(PolynomLoeser, KubikLoesenOneRealRoot) {
    WurzelListe liste;
    KubikLoesen(-8, 0, 0, 2, liste);  // 2 x^3 = 8
    ASSERT_EQ(liste.anzahl, 1);
    EXPECT_NEAR(liste.wurzeln[0], std::cbrt(4.0), 1e-12);
    EXPECT_DOUBLE_EQ(KubikWurzel(-27.0), -3.0);
    EXPECT_EQ(KubikWurzel(0.0), 0.0);
}

// Regression: a double root can carry the arccos argument past 1 by rounding;
// without the clamp the roots came out NaN.
TEST(PolynomLoeser, KubikLoesenDoubleRootsStayFinite) {
    for (const double r : {0.1, 0.3, 1.7, 3.3, 12.9}) {
        // (x - r)^2 (x - 2r), a double root at r.
        const double c2 = -4.0 * r;
        // Multiplied out: x^3 - 4r x^2 + 5r^2 x - 2r^3.
        const double c1 = 5.0 * r * r;
        const double c0 = -2.0 * r * r * r;
        WurzelListe liste;
        KubikLoesen(c0, c1, c2, 1.0, liste);
        // The double root may be listed once or twice depending on rounding, so just a minimum
        // count is required.
        ASSERT_GE(liste.anzahl, 1) << r;
        for (int i = 0; i < liste.anzahl; ++i) {
            EXPECT_TRUE(std::isfinite(liste.wurzeln[i])) << r;
            const double x = liste.wurzeln[i];
            // Checks the residual by Horner's scheme, not the root's position. The tolerance grows
            // with r^3 as the terms do: about 2e-3 at r = 12.9.
            EXPECT_NEAR(((x + c2) * x + c1) * x + c0, 0.0, 1e-6 * (1 + r * r * r)) << r;
        }
    }
}

TEST(PolynomLoeser, QuinticHelpers) {
    const Polynom5 p{-6, 11, -6, 1, 0, 0};  // (t-1)(t-2)(t-3)
    EXPECT_EQ(Polynom5Grad(p), 3);
    EXPECT_EQ(Polynom5Grad(Polynom5{7, 0, 0, 0, 0, 0}), 0);
    EXPECT_DOUBLE_EQ(Polynom5Wert(4.0, p), 6.0);
    const Polynom5 d = Polynom5Ableiten(p, 1);
    EXPECT_EQ(d, (Polynom5{11, -12, 3, 0, 0, 0}));
    EXPECT_EQ(Polynom5Ableiten(p, 2), (Polynom5{-12, 6, 0, 0, 0, 0}));
    Polynom5 q = p;
    // Divides by (t - 1) in place, hence the copy q.
    PolynomAbspalten(q, 1.0);  // (t-2)(t-3)
    EXPECT_EQ(q, (Polynom5{6, -5, 1, 0, 0, 0}));
}

TEST(PolynomLoeser, NewtonSuchenRefinesARoot) {
    const Polynom5 p{-6, 11, -6, 1, 0, 0};
    double t = 2.8;
    // Starts at a value that is not success, so the 0 below must have been written by the search.
    int32_t fehler = 5;
    NewtonSuchen(t, p, fehler);
    EXPECT_EQ(fehler, 0);
    EXPECT_NEAR(t, 3.0, 1e-5);
}

// Regression: at a slope of exactly the tolerance t never moved and the
// search never ended.
TEST(PolynomLoeser, NewtonSuchenStopsOnAFlatSlope) {
    const Polynom5 flach{1.0, kNullToleranz, 0, 0, 0, 0};
    double t = 0.0;
    int32_t fehler = 0;
    NewtonSuchen(t, flach, fehler);
    EXPECT_EQ(fehler, 1);
    // No real root exists and the slope at the start 0.5 is 1, so the search has to give up for
    // another reason than a flat start.
    const Polynom5 ohneWurzel{1.0, 0, 1.0, 0, 0, 0};  // 1 + t^2
    t = 0.5;
    NewtonSuchen(t, ohneWurzel, fehler);
    EXPECT_EQ(fehler, 1);
}

TEST(PolynomLoeser, GeradenSchnitt) {
    // -1 is neither answer, so the 0 or 1 seen in parallel comes from the call.
    int32_t ausserhalb = -1;
    int32_t parallel = -1;
    const EbenenVektor x = GeradenSchnitt({0, 0}, {10, 0}, {0, 5}, {10, 5}, ausserhalb, parallel);
    EXPECT_EQ(parallel, 1);
    EXPECT_EQ(x.x, 0.0);
    EXPECT_EQ(x.y, 0.0);
    const EbenenVektor k = GeradenSchnitt({0, 0}, {10, 10}, {0, 10}, {10, 0}, ausserhalb, parallel);
    EXPECT_EQ(parallel, 0);
    EXPECT_NEAR(k.x, 5.0, 1e-12);
    EXPECT_NEAR(k.y, 5.0, 1e-12);
    // The lines count as endless: the first segment stops at x = 1, yet the crossing at x = 30 is
    // returned.
    const EbenenVektor f = GeradenSchnitt({0, 0}, {1, 0}, {30, -4}, {30, 4}, ausserhalb, parallel);
    EXPECT_EQ(parallel, 0);
    EXPECT_NEAR(f.x, 30.0, 1e-12);
    EXPECT_NEAR(f.y, 0.0, 1e-12);
}

}  // namespace
