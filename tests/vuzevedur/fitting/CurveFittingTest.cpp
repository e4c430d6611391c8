/*
 * Checks the steps that turn a traced outline into a short list of curve points, first each on its
 * own and also together through DI_CurveFitting. Pictures are traced into edge lists, an edge is
 * loaded into a chain, and corner search, smoothing and reduction then change that chain in place.
 * The corner flags link the steps: smoothing treats the stretches between corners as separate
 * runs, and the reduction must not drop a corner. Chains written out by hand cover repeated points
 * and corners at chosen places.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/fitting/Corners.h"
#include "vuzevedur/fitting/FitChain.h"
#include "vuzevedur/fitting/Smoothing.h"
#include "vuzevedur/fitting/SplineReduction.h"
#include "vuzevedur/support/EdgeLists.h"
#include "vuzevedur/support/Pictures.h"
#include "vuzevedur/support/TestPictures.h"

namespace {

using namespace vuz_test;

const PIXEL kRot = MakePixel(200, 20, 20);
constexpr int kToleranz = 100;

// The picture ends four pixels beyond the rectangle, so with left and top above 0 the outline
// stays clear of the border. Pixel centres have whole coordinates, which puts the outline half a
// pixel outside them: for left 3 and w 20 the sides lie at x = 2.5 and 22.5.
CListePtr Rechteck(int left, int top, int w, int h) {
    const auto picture = Bild(left + w + 4, top + h + 4, [=](int x, int y) {
        return x >= left && y >= top && x < left + w && y < top + h ? kRot : kWeiss;
    });
    return CListePtr(
        DI_MakeEdgelist(picture.get(), nullptr, nullptr, kToleranz, 0.0f, false, true, kWeiss));
}

// The same seed has to give the same edges on every call, because later tests compare lists that
// were traced separately.
CListePtr Motivkanten(uint32_t seed) {
    const auto picture = Motiv(90, 70, seed);
    return CListePtr(
        DI_MakeEdgelist(picture.get(), nullptr, nullptr, kToleranz, 0.0f, false, true, kWeiss));
}

CFitKette Kette(const CEDGE_RGBA& edge) {
    CFitKette chain;
    LadeKette(edge, chain);
    return chain;
}

TEST(Corners, RectangleCornerStrengthsAndTheMovedCornerPoint) {
    const CListePtr list = Rechteck(3, 2, 20, 12);
    ASSERT_EQ(list->GetCount(), 1);
    CFitKette chain = Kette(*Kanten(*list)[0]);
    // The chain starts on the left side of the top-left pixel (3, 2).
    ASSERT_EQ(chain[0].m_X, 2.5f);
    ASSERT_EQ(chain[0].m_Y, 2.0f);
    CEckenSuche search(chain);
    EXPECT_EQ(search.Gitter(0), (CPixelPos{3, 2}));
    EXPECT_EQ(search.Gitter(1), (CPixelPos{3, 2}));
    EXPECT_EQ(search.Gitter(2), (CPixelPos{4, 2}));
    // The strengths fit a window of five neighbours on each side, measured in whole pixels. From
    // point 1 the five points ahead lie 1 to 5 pixels to the right, together 15. From point 2 they
    // also give 15, but the five behind lie one pixel to the left each, which leaves 10.
    ASSERT_TRUE(search.Kandidaten());
    EXPECT_EQ(chain[0].m_Staerke, 15);
    EXPECT_EQ(chain[1].m_Staerke, 15);
    EXPECT_EQ(chain[2].m_Staerke, 10);
    EXPECT_EQ(chain[3].m_Staerke, 0);
    EXPECT_FALSE(chain[3].IstEcke());
    // Along the straight middle of the top side the window sums are 0.
    for (size_t i = 6; i < 16; ++i) {
        // Point 6 sits on pixel (8, 2): its neighbours at x = 3 to 7 and 9 to 13 add up to 80,
        // which is 10 * 8, so both sides cancel. Points 6 to 15 are the ones whose window stays on
        // the top side.
        EXPECT_FALSE(chain[i].IstEcke()) << i;
        EXPECT_EQ(chain[i].m_FensterX - 10 * search.Gitter(i).x, 0) << i;
        EXPECT_EQ(chain[i].m_FensterY - 10 * search.Gitter(i).y, 0) << i;
    }
    // Points 0 and 1 are two sides of the same pixel, so the one corner was found twice. This step
    // needs the candidates from the call above; it keeps the second and moves it to where the two
    // sides meet, at (2.5, 1.5).
    search.GleichesPixel();
    EXPECT_FALSE(chain[0].IstEcke());
    EXPECT_TRUE(chain[1].IstEcke());
    EXPECT_EQ(chain[1].m_X, 2.5f);
    EXPECT_EQ(chain[1].m_Y, 1.5f);
}

TEST(CurveFitting, RectangleKeepsItsFourPixelCorners) {
    const CListePtr list = Rechteck(3, 2, 20, 12);
    // The fit works in place and hands back the pointer it was given, so the result must not be
    // put into a second owner.
    ASSERT_EQ(DI_CurveFitting(list.get(), 0.1f, 2.0f, 0.0, 50.0), list.get());
    const CEDGE_RGBA& edge = *Kanten(*list)[0];
    EXPECT_EQ(edge.m_Flags, kEdgeHasCorners);
    std::vector<CPunkt> corners;
    for (const CPunkt& p : Punkte(edge)) {
        EXPECT_NE(p.flags & kEdgePointKeyPoint, 0);
        if (p.flags & kEdgePointCorner) {
            corners.push_back(p);
        }
    }
    // The comparison goes by index, so the corners must come in chain order: from the top left
    // along the top side and round. The outline has 2 * (20 + 12) = 64 pixel sides, of which at
    // most 12 points may remain.
    ASSERT_EQ(corners.size(), 4u);
    // Smoothing moves them a little inward from the pixel corners.
    const std::vector<CPunkt> expected{{2.5f, 1.5f}, {22.5f, 1.5f}, {22.5f, 13.5f}, {2.5f, 13.5f}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1.0) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1.0) << i;
    }
    EXPECT_LE(edge.m_PointCount, 12);
}

TEST(CurveFitting, KeptPointsAreTheFlaggedOnesInChainOrder) {
    // Without smoothing every kept point is a point of the chain after the
    // corner search, and every corner and key point is kept in its order.
    const CListePtr list = Motivkanten(21);
    ASSERT_FALSE(list->IsEmpty());
    for (const CEDGE_RGBA* edge : Kanten(*list)) {
        CFitKette chain = Kette(*edge);
        CEckenSuche search(chain);
        const bool corners = search.Suche();
        // The reduction does not read the window sums: they carry each
        // point's place in the chain before it.
        for (size_t i = 0; i < chain.size(); ++i) {
            chain[i].m_FensterX = int(i);
        }
        // The copy belongs exactly here: the search before it can move corner points, and the
        // reduction after it removes points.
        const CFitKette before = chain;
        CSplineReduktion reduction(2.0);
        reduction.Reduziere(chain, corners);
        ASSERT_FALSE(chain.empty());
        // The kept points follow each other in the old chain order, once round.
        const size_t n = before.size();
        const size_t start = size_t(chain[0].m_FensterX);
        std::vector<bool> kept(n, false);
        size_t last = 0;
        for (size_t k = 0; k < chain.size(); ++k) {
            const size_t place = size_t(chain[k].m_FensterX);
            // The reduced chain may begin at another point than the old one, so places are counted
            // from its first point. With n = 10 and start = 7, place 9 becomes 2 and place 1
            // becomes 4, still rising. Adding n first keeps the unsigned difference from going
            // below zero.
            const size_t along = (place + n - start) % n;
            ASSERT_TRUE(k == 0 || along > last) << "out of order";
            last = along;
            kept[place] = true;
            EXPECT_EQ(chain[k].m_X, before[place].m_X);
            EXPECT_EQ(chain[k].m_Y, before[place].m_Y);
            EXPECT_EQ(chain[k].m_Flags & kEdgePointCorner, before[place].m_Flags & kEdgePointCorner);
            EXPECT_NE(chain[k].m_Flags & kEdgePointKeyPoint, 0);
        }
        for (size_t i = 0; i < n; ++i) {
            EXPECT_TRUE(kept[i] || !before[i].IstEcke()) << "corner " << i << " was dropped";
        }
    }
}

TEST(CurveFitting, DroppedPointsLieWithinTheToleranceOfTheirLine) {
    // A straight stretch needs only its ends.
    CFitKette chain;
    for (int i = 0; i <= 20; ++i) {
        CFitPunkt p;
        p.m_X = float(i);
        p.m_Y = (i % 2) * 0.5f;
        chain.push_back(p);
    }
    CSplineReduktion reduction(1.0);
    // PasseAn removes nothing: it flags the points to keep, and the chain still has all 21. The
    // line runs from (0, 0) to (20, 0), and the points between are at most 0.5 away from it,
    // within the tolerance of 1.
    reduction.PasseAn(chain, 0, chain.size());
    int kept = 0;
    for (const CFitPunkt& p : chain) {
        kept += p.m_Flags != 0 ? 1 : 0;
    }
    EXPECT_EQ(kept, 2);
    // With a tolerance below the wiggle every point stays.
    CSplineReduktion tight(1.0);
    for (CFitPunkt& p : chain) {
        // The flags of the first pass have to go, or its two ends would be counted again as kept.
        p.m_Flags = 0;
        p.m_Y *= 4;  // 2 pixels up and down
    }
    tight.PasseAn(chain, 0, chain.size());
    kept = 0;
    for (const CFitPunkt& p : chain) {
        kept += p.m_Flags != 0 ? 1 : 0;
    }
    EXPECT_GT(kept, 10);
}

// Each fit changes its list, so every tolerance needs a freshly traced one. The comparison with
// 4.0 shows that the tolerance does affect this outline; without it the equality could hold for no
// reason.
TEST(CurveFitting, ToleranceBelowOneActsAsOne) {
    const CListePtr a = Motivkanten(4);
    const CListePtr b = Motivkanten(4);
    const CListePtr c = Motivkanten(4);
    DI_CurveFitting(a.get(), 0, 0.5f, 0, 50);
    DI_CurveFitting(b.get(), 0, 1.0f, 0, 50);
    DI_CurveFitting(c.get(), 0, 4.0f, 0, 50);
    EXPECT_EQ(Abbild(*a), Abbild(*b));
    EXPECT_NE(Abbild(*a), Abbild(*c));
}

TEST(CurveFitting, RepeatedFitsAreIdentical) {
    const CListePtr a = Motivkanten(9);
    const CListePtr b = Motivkanten(9);
    DI_CurveFitting(a.get(), 0, 3.0f, 0, 50);
    DI_CurveFitting(b.get(), 0, 3.0f, 0, 50);
    EXPECT_EQ(Abbild(*a), Abbild(*b));
    for (const CEDGE_RGBA* e : Kanten(*a)) {
        for (const CPunkt& p : Punkte(*e)) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            EXPECT_NE(p.flags, 0);
        }
    }
}

// An edge without points must pass through the fit unchanged, with its count still 0, and a null
// list comes back as null.
TEST(CurveFitting, NullListAndEmptyEdgesAreLeftAlone) {
    EXPECT_EQ(DI_CurveFitting(nullptr, 0, 1, 0, 50), nullptr);
    DI_SmoothEdges(nullptr, 50);
    CListePtr list(new CEDGE_RGBA_List);
    list->AddTail(new CEDGE_RGBA);
    EXPECT_EQ(DI_CurveFitting(list.get(), 0, 1, 0, 50), list.get());
    EXPECT_EQ(Kanten(*list)[0]->m_PointCount, 0);
}

TEST(CurveFitting, KeyPointsOfEqualArcLengthDivideByNothing) {
    // Repeated points give zero intervals between key points.
    CFitKette chain;
    const float xs[] = {0, 1, 1, 1, 2, 3, 3, 4, 5, 6};
    const float ys[] = {0, 2, 2, 2, 0, 3, 3, 0, 4, 0};
    for (size_t i = 0; i < std::size(xs); ++i) {
        CFitPunkt p;
        p.m_X = xs[i];
        p.m_Y = ys[i];
        // Points 2 and 3 are key points at the same place (1, 2), so the arc length between them
        // is 0. Dividing by it would give an infinite or undefined coordinate, which the check on
        // every remaining point would catch.
        p.m_Flags = (i == 2 || i == 3 || i == 6) ? kEdgePointKeyPoint : 0;
        chain.push_back(p);
    }
    CSplineReduktion reduction(1.0);
    reduction.Reduziere(chain, false);
    ASSERT_GE(chain.size(), 2u);
    for (const CFitPunkt& p : chain) {
        EXPECT_TRUE(std::isfinite(p.m_X) && std::isfinite(p.m_Y));
    }
}

// (I + lambda D'D) z for the second-difference matrix D.
std::vector<double> Anwenden(const std::vector<double>& z, double lambda) {
    // The size is unsigned, so fewer than two values would wrap n - 2 round to a huge length; the
    // callers pass at least four.
    const size_t n = z.size();
    std::vector<double> second(n - 2);
    for (size_t k = 0; k + 2 < n; ++k) {
        second[k] = z[k] - 2 * z[k + 1] + z[k + 2];
    }
    std::vector<double> result = z;
    // This applies the transposed matrix: each second difference goes back to its three values
    // with the weights 1, -2, 1. For z = {0, 0, 1, 0} and lambda 1 the differences are {1, -2} and
    // the result is {1, -4, 6, -2}.
    for (size_t k = 0; k + 2 < n; ++k) {
        result[k] += lambda * second[k];
        result[k + 1] -= 2 * lambda * second[k];
        result[k + 2] += lambda * second[k];
    }
    return result;
}

// The smoothed values are put back into the equation and must give the input again, so no second
// solver is needed. One smoother serves all sizes and weights, so anything left over from an
// earlier run would show. The allowed error grows with lambda, which magnifies the rounding in z.
TEST(Smoothing, SolvesTheWhittakerSystem) {
    CWhittakerGlaetter smoother;
    for (const double lambda : {0.5, 50.0, 5000.0}) {
        for (const size_t n : {4u, 5u, 9u, 40u}) {
            std::vector<double> v(n);
            for (size_t i = 0; i < n; ++i) {
                v[i] = double((i * 7) % 5) - 0.5 * double(i % 2);
            }
            std::vector<double> z = v;
            smoother.Glaette(z, lambda);
            const std::vector<double> back = Anwenden(z, lambda);
            for (size_t i = 0; i < n; ++i) {
                EXPECT_NEAR(back[i], v[i], 1e-9 * (1 + lambda)) << lambda << " " << n << " " << i;
            }
        }
    }
}

TEST(Smoothing, ZeroWeightShortRunsAndStraightLinesKeepTheirValues) {
    CWhittakerGlaetter smoother;
    const std::vector<double> wiggle{0, 3, 1, 4, 1, 5};
    std::vector<double> z = wiggle;
    smoother.Glaette(z, 0.0);
    EXPECT_EQ(z, wiggle);
    // Negative, undefined and infinite weights must act like 0 and leave the values exactly as
    // they were.
    for (const double bad : {-1.0, std::nan(""), double(INFINITY)}) {
        z = wiggle;
        smoother.Glaette(z, bad);
        EXPECT_EQ(z, wiggle) << bad;
    }
    // Three values are too few to be smoothed, though their second difference 0 - 14 + 1 = -13 is
    // far from 0. Four is the shortest run that changes.
    const std::vector<double> three{0, 7, 1};
    z = three;
    smoother.Glaette(z, 50.0);
    EXPECT_EQ(z, three);
    // A straight line has second differences of 0, so it is its own solution. It still goes
    // through the calculation, hence the small tolerance instead of exact equality.
    std::vector<double> line{1, 3, 5, 7, 9, 11};
    smoother.Glaette(line, 50.0);
    for (size_t i = 0; i < line.size(); ++i) {
        EXPECT_NEAR(line[i], 1.0 + 2.0 * double(i), 1e-9);
    }
}

TEST(Smoothing, RunsEndAtCornersAndShortRunsStay) {
    // Corners at 3 and 5: runs 0-3 (4 points), 3-5 (3 points), 5-9.
    CFitKette chain;
    for (int i = 0; i < 10; ++i) {
        CFitPunkt p;
        p.m_X = float(i);
        p.m_Y = float((i * 3) % 4);
        p.m_Flags = (i == 3 || i == 5) ? kEdgePointCorner : 0;
        chain.push_back(p);
    }
    const CFitKette before = chain;
    CWhittakerGlaetter smoother;
    GlaetteKette(chain, 10.0, smoother);
    EXPECT_EQ(chain[4].m_Y, before[4].m_Y);  // inside the run of three
    EXPECT_NE(chain[1].m_Y, before[1].m_Y);
    EXPECT_NE(chain[7].m_Y, before[7].m_Y);
    // Corner 5 keeps the result of the run it starts; the run of three left it.
    std::vector<double> last;
    for (int i = 5; i < 10; ++i) {
        // The run is rebuilt from the unsmoothed values 3, 2, 1, 0, 3. It stops at point 9 and
        // does not continue at point 0, so the match also shows that the chain's ends are not
        // joined.
        last.push_back(before[size_t(i)].m_Y);
    }
    smoother.Glaette(last, 10.0);
    EXPECT_FLOAT_EQ(chain[5].m_Y, float(last[0]));
}

}  // namespace
