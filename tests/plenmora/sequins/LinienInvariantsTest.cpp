// What must hold for any line the engine works on, checked on a 2000-point
// wave and a closed ring.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SequinFixtures.h"
#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/ParallelPfad.h"

namespace {

using namespace Pailletten;
using sequin_test::Abstand;

// A plain function pointer is enough for the builder because the lambdas in kLinien capture
// nothing.
struct LinienFall {
    std::string name;
    void (*bauen)(CSFloatVectArray&);
};

// Tests below pick entries by index, 0 for the long wave and 1 for the ring, so the order matters.
const LinienFall kLinien[] = {
    {"wave of 2000 points", [](CSFloatVectArray& a) { sequin_test::Welle(a, 2000); }},
    {"closed ring", [](CSFloatVectArray& a) { sequin_test::Ring(a, 48); }},
};

// The array dies on return; the path holds its own points. It comes back with its coefficients
// computed, which the first test asserts through koeffGueltig.
std::unique_ptr<LinienPfad> Geladen(const LinienFall& fall) {
    CSFloatVectArray array;
    fall.bauen(array);
    return sequin_test::Geladen(array);
}

TEST(LinienInvariants, PiecesPassThroughTheirPoints) {
    for (const LinienFall& fall : kLinien) {
        const auto pfad = Geladen(fall);
        ASSERT_EQ(pfad->koeffGueltig, 1) << fall.name;
        // Piece s joins point s to point s + 1, so the loop stops before letzterPunkt. Both ends
        // are checked, which also proves that neighbouring pieces meet at their shared point.
        for (int s = 0; s < pfad->letzterPunkt; ++s) {
            const int16_t stueck = int16_t(s);
            ASSERT_LT(Abstand(PfadPunkt(*pfad, stueck, 0.0), pfad->Punkt(s)), 1e-6)
                << fall.name << " piece " << s;
            ASSERT_LT(Abstand(PfadPunkt(*pfad, stueck, pfad->stueckLaenge[s]), pfad->Punkt(s + 1)),
                      1e-6)
                << fall.name << " piece " << s;
        }
    }
}

TEST(LinienInvariants, EvaluationDoesNotDependOnTheNormBox) {
    for (const LinienFall& fall : kLinien) {
        const auto pfad = Geladen(fall);
        std::vector<EbenenVektor> vorher;
        for (int s = 0; s < pfad->letzterPunkt; s += 7) {
            vorher.push_back(PfadPunkt(*pfad, int16_t(s), 0.37 * pfad->stueckLaenge[s]));
        }
        // The box is shared state and not part of the path, so the spline has to be computed again
        // to take it up. It is 43000 wide and 650 high, and the expected scale of 4300 is a tenth
        // of the larger side. The points must stay the same, since the scale is only internal to
        // the coefficients.
        NormBoxSetzen(-3000.0, 250.0, 40000.0, 900.0);
        SplineBerechnen(*pfad, 0, pfad->letzterPunkt);
        EXPECT_EQ(pfad->skala, 4300.0) << fall.name;
        size_t k = 0;
        // The stride of 7 has to match the first loop, as k pairs each sample with its earlier
        // value.
        for (int s = 0; s < pfad->letzterPunkt; s += 7, ++k) {
            const EbenenVektor p = PfadPunkt(*pfad, int16_t(s), 0.37 * pfad->stueckLaenge[s]);
            ASSERT_LT(Abstand(p, vorher[k]), 1e-6) << fall.name << " piece " << s;
        }
    }
}

TEST(LinienInvariants, ClosedRingIsSmoothAtItsJoint) {
    const auto pfad = Geladen(kLinien[1]);
    const int32_t n = pfad->letzterPunkt;
    // The end of the last piece and the start of piece 0 are the same place on the ring. The
    // tangents are normalised because only their directions are compared.
    const EbenenVektor ende =
        VektorNorm(PfadTangente(*pfad, int16_t(n - 1), pfad->stueckLaenge[n - 1]));
    const EbenenVektor anfang = VektorNorm(PfadTangente(*pfad, 0, 0.0));
    EXPECT_NEAR(ende.x, anfang.x, 1e-9);
    EXPECT_NEAR(ende.y, anfang.y, 1e-9);
}

// The edits stay within the line's 2001 points (AddressSanitizer watches the
// arrays' ends).
TEST(LinienInvariants, EditsAtCapacityStayInsideTheLine) {
    const auto pfad = Geladen(kLinien[0]);
    ASSERT_EQ(pfad->letzterPunkt, 1999);
    // The wave fills indexes 0 to 1999, so exactly one slot is free: the first insertion takes it
    // and the second is refused without changing the line.
    EXPECT_TRUE(PfadPunktEinfuegen(*pfad, 1.0, 50.0, 0));
    EXPECT_EQ(pfad->letzterPunkt, kMaxPfadPunkte - 1);
    EXPECT_FALSE(PfadPunktEinfuegen(*pfad, 2.0, 50.0, 0));
    EXPECT_EQ(pfad->letzterPunkt, kMaxPfadPunkte - 1);
    SplineBerechnen(*pfad, 0, pfad->letzterPunkt);

    const auto ziel = Geladen(kLinien[0]);
    // The target also has one free slot while the source brings 2001 points, so the append has to
    // be cut off at the last index, which then ends as a corner.
    PfadAnhaengen(0, pfad->letzterPunkt, *pfad, *ziel);
    EXPECT_EQ(ziel->letzterPunkt, kMaxPfadPunkte - 1);
    EXPECT_EQ(ziel->art[kMaxPfadPunkte - 1], KurvenEcke);

    // A smooth range asks for auxiliary points on every piece; the extracted
    // points keep their room.
    CSFloatVectArray grob;
    for (int i = 0; i < 2000; ++i) {
        grob.Add(CSFloatVect(100.0 * i, 30.0 * (i % 2), 0));
    }
    const auto weit = sequin_test::Geladen(grob);
    // Points 1 to 1998 need 1998 of the 2001 slots, which leaves room for just three auxiliary
    // points. If those took more, the last extracted point would not fit, hence the check that it
    // sits in the final slot.
    PfadAusschnitt(*weit, *ziel, 1, 1998);
    EXPECT_EQ(ziel->letzterPunkt, kMaxPfadPunkte - 1);
    EXPECT_EQ(ziel->punktX[kMaxPfadPunkte - 1], weit->punktX[1998]);
    EXPECT_EQ(ziel->punktX[0], weit->punktX[1]);

    // A refinement that never satisfies its tolerance stops at a full line.
    const auto ring = Geladen(kLinien[1]);
    // Starts at a value other than 0 so that the check below proves the call wrote the status.
    int32_t status = 3;
    ParallelAnnaehern(*ring, *ziel, 0, ring->letzterPunkt, 10.0, 0.0, 1e-9, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ziel->letzterPunkt, kMaxPfadPunkte - 1);
}

TEST(LinienInvariants, RepeatedPointsGiveNoNaN) {
    CSFloatVectArray linie;
    sequin_test::Fuellen(
        linie, {{0, 0, 0}, {0, 0, 0}, {50, 20, 0}, {50, 20, 8}, {100, 0, 0}, {100, 0, 0}});
    const auto pfad = NeuerLinienPfad();
    PfadLaden(*pfad, linie, 0);
    sequin_test::Berechnen(*pfad);
    // Six points hold three distinct places, so the last index is 2. The insertion after it is
    // refused for the same reason: it would repeat point 1.
    EXPECT_EQ(pfad->letzterPunkt, 2);
    EXPECT_FALSE(PfadPunktEinfuegen(*pfad, 50.0, 20.0, 1));
    for (int s = 0; s < pfad->letzterPunkt; ++s) {
        for (int k = 0; k <= 10; ++k) {
            const double t = pfad->stueckLaenge[s] * k / 10;
            const EbenenVektor p = PfadPunkt(*pfad, int16_t(s), t);
            const EbenenVektor d = PfadTangente(*pfad, int16_t(s), t);
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(d.x) &&
                        std::isfinite(d.y))
                << s << " " << k;
        }
    }
    // A line of one repeated point has no box to normalise by.
    CSFloatVectArray punkt;
    sequin_test::Fuellen(punkt, {{7, 7, 0}, {7, 7, 0}, {7, 7, 0}});
    PfadLaden(*pfad, punkt, 0);
    sequin_test::Berechnen(*pfad);
    // Loading with mode 0 replaces the earlier line. One point remains and there is no piece, yet
    // evaluating at piece 0 has to return that point, with a scale of 1 standing in for the empty
    // box.
    EXPECT_EQ(pfad->letzterPunkt, 0);
    EXPECT_EQ(pfad->skala, 1.0);
    const EbenenVektor p = PfadPunkt(*pfad, 0, 0.0);
    EXPECT_EQ(p.x, 7.0);
    EXPECT_EQ(p.y, 7.0);
}

}  // namespace
