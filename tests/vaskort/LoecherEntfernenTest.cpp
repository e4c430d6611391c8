// Hole removal through the exports: every hole ends up cut into the figure
// that encloses it, along cuts inside the material, the same way on every
// run; holes in no figure and islands become figures; a crossing hole fails
// with the hole the caller gave.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "VaskortFiguren.h"
#include "geometry/FloatLine.h"
#include "vaskort/abbruch/VaskortAbbruch.h"
#include "vaskort/exports/VaskortExports.h"

namespace {

using namespace vaskort_test;

constexpr double kToleranz = 2.0;
// A hole point whose node was moved aside lies this near the new polyline
// (the sagitta of two 72-gon sides of the largest hole).
constexpr double kAufDerKontur = 1.0;

double Flaeche(const CSFloatVectArray& p) {
    double a = 0.0;
    for (int i = 0; i + 1 < p.GetSize(); ++i) {
        a += double(p.GetAt(i).x) * p.GetAt(i + 1).y - double(p.GetAt(i + 1).x) * p.GetAt(i).y;
    }
    return a / 2.0;
}

bool Innen(const CSFloatVectArray& p, CFloatVect q) {
    bool innen = false;
    for (int i = 0, j = p.GetSize() - 1; i < p.GetSize(); j = i++) {
        const CFloatVect a = p.GetAt(i);
        const CFloatVect b = p.GetAt(j);
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) {
            innen = !innen;
        }
    }
    return innen;
}

// The distance of q from the polyline p.
double Abstand(const CSFloatVectArray& p, CFloatVect q) {
    double best = 1e30;
    for (int i = 0; i + 1 < p.GetSize(); ++i) {
        best = std::min(best, CFloatLine(p.GetAt(i), p.GetAt(i + 1)).GetDistanceToSegment(q));
    }
    return best;
}

bool Gleich(const CSFloatVectArray& a, const CSFloatVectArray& b) {
    if (a.GetSize() != b.GetSize()) {
        return false;
    }
    for (int i = 0; i < a.GetSize(); ++i) {
        if (a.GetAt(i).x != b.GetAt(i).x || a.GetAt(i).y != b.GetAt(i).y ||
            a.GetAt(i).kind != b.GetAt(i).kind) {
            return false;
        }
    }
    return true;
}

struct Ergebnis {
    bool ok = false;
    CSFloatVectArray aussen;
    Liste konturen;
    ErrorVaskort fehler;
};

void Entfernen(const CSFloatVectArray& aussen, const CSFloatVectArrayList& figuren,
               const CSFloatVectArrayList& loecher, Ergebnis& e) {
    e.ok = LoecherEntfernen(aussen, figuren, loecher, kToleranz, true, false, e.aussen, e.konturen,
                            &e.fehler);
}

class LoecherEntfernenTest : public ::testing::Test {
protected:
    void SetUp() override { VaskortAbbruchLoeschen(); }
};

struct FigurFall {
    const char* name;
    void (*figur)(Figur&);
};

class LochFiguren : public ::testing::TestWithParam<FigurFall> {};

// One closed contour without holes: every hole point on it, its area the
// figure's minus the holes', each cut (an edge run both ways) inside the
// material, and the same result on a second run with the heap laid out
// differently.
TEST_P(LochFiguren, OneContourHoldsEveryHoleAlongCutsInsideTheMaterial) {
    Figur f;
    GetParam().figur(f);
    const Liste keine;
    Ergebnis e;
    Entfernen(f.aussen, keine, f.loecher, e);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.konturen.GetCount(), 0);
    const CSFloatVectArray& k = e.aussen;
    ASSERT_GT(k.GetSize(), 3);
    EXPECT_EQ(k.GetAt(0).x, k.GetLast().x);
    EXPECT_EQ(k.GetAt(0).y, k.GetLast().y);

    double soll = std::fabs(Flaeche(f.aussen));
    for (POSITION pos = f.loecher.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArray* loch = f.loecher.GetNext(pos);
        soll -= std::fabs(Flaeche(*loch));
        // A node right beside a cut end moves along the curve, so the
        // holes' points lie on the contour, not all of them at its nodes.
        for (int i = 0; i < loch->GetSize(); ++i) {
            EXPECT_LT(Abstand(k, loch->GetAt(i)), kAufDerKontur) << "hole point " << i;
        }
    }
    EXPECT_NEAR(std::fabs(Flaeche(k)), soll, 0.01 * soll);

    int schnitte = 0;
    for (int i = 0; i + 1 < k.GetSize(); ++i) {
        for (int j = 0; j + 1 < k.GetSize(); ++j) {
            if (i == j || !k.GetAt(i).IsNear(k.GetAt(j + 1), 0.01) ||
                !k.GetAt(i + 1).IsNear(k.GetAt(j), 0.01) ||
                k.GetAt(i).IsNear(k.GetAt(i + 1), 0.01)) {
                continue;
            }
            ++schnitte;
            const CFloatVect mitte = (CFloatVect(k.GetAt(i)) + CFloatVect(k.GetAt(i + 1))) * 0.5;
            EXPECT_TRUE(Innen(f.aussen, mitte));
            for (POSITION pos = f.loecher.GetHeadPosition(); pos != nullptr;) {
                EXPECT_FALSE(Innen(*f.loecher.GetNext(pos), mitte));
            }
        }
    }
    // Each cut is found from both of its edges.
    EXPECT_EQ(schnitte, 2 * f.loecher.GetCount());

    std::vector<std::unique_ptr<char[]>> ballast;
    for (int i = 0; i < 50; ++i) {
        ballast.emplace_back(new char[size_t(64 + 97 * i)]);
    }
    Ergebnis zweites;
    Entfernen(f.aussen, keine, f.loecher, zweites);
    ASSERT_TRUE(zweites.ok);
    EXPECT_TRUE(Gleich(e.aussen, zweites.aussen));
}

// The first four holes of square300_16holes: with all sixteen each cut
// renews the nearest-point candidates of every hole left (the plain square
// and the round holes have no concave feature points), which takes seconds
// under the sanitizers; the benchmark runs the whole figure.
void Square300Holes4(Figur& f) {
    RechteckLinks(0, 0, 3000, 3000).CopyTo(f.aussen);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            f.loecher.AddTail(new CSFloatVectArray(
                Kreis(600 + 600 * i, 600 + 600 * j, 120, kKreisPunkte, false)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Figuren, LochFiguren,
                         ::testing::Values(FigurFall{"rect150x100_3holes", Rect150x100Holes3},
                                           FigurFall{"square300_4holes", Square300Holes4},
                                           FigurFall{"ring_tube", RingTube}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
