#include <gtest/gtest.h>

#include <vector>

#include "vuzevedur/postprocess/ConnectedSets.h"

namespace {

// Two sets found apart, then joined: pixels of both answer one set, and a
// pixel that changes its region makes every pixel of the joined set unknown
// again, since that pixel may have been the only way between them.
TEST(ConnectedSetsTest, JoinedSetsAnswerAsOneUntilAPixelOfThemChanges) {
    CVerbundeneMengen sets(8, 4);
    EXPECT_EQ(sets.Menge({0, 0}), 0);
    sets.PixelWechselt({0, 0});  // nothing known yet: nothing to forget
    const int32_t left = sets.NeueMenge();
    sets.Nimm({0, 0}, left);
    sets.Nimm({1, 0}, left);
    const int32_t right = sets.NeueMenge();
    sets.Nimm({6, 0}, right);
    EXPECT_NE(sets.Menge({0, 0}), sets.Menge({6, 0}));
    EXPECT_EQ(sets.Menge({2, 0}), 0);

    const int32_t both = sets.NeueMenge();
    sets.Nimm({3, 0}, both);
    sets.Verbinde(left, both);
    sets.Verbinde(right, both);
    EXPECT_EQ(sets.Menge({0, 0}), both);
    EXPECT_EQ(sets.Menge({6, 0}), both);
    EXPECT_EQ(sets.Menge({3, 0}), both);

    // A pixel outside every set changes: what is known stays.
    sets.PixelWechselt({5, 3});
    EXPECT_EQ(sets.Menge({6, 0}), both);
    // One of the first set's pixels changes: the joined set is forgotten whole.
    sets.PixelWechselt({1, 0});
    for (const CPixelPos p : {CPixelPos{0, 0}, CPixelPos{1, 0}, CPixelPos{3, 0}, CPixelPos{6, 0}}) {
        EXPECT_EQ(sets.Menge(p), 0) << p.x;
    }
    // A new set may take forgotten pixels again.
    const int32_t again = sets.NeueMenge();
    sets.Nimm({0, 0}, again);
    EXPECT_EQ(sets.Menge({0, 0}), again);
    EXPECT_EQ(sets.Menge({6, 0}), 0);
}

// Runs taken whole answer as their pixels would; the sets of a run are told
// once per piece, and a forgotten set not at all.
TEST(ConnectedSetsTest, RunsAreTakenWholeAndTheirSetsToldPieceByPiece) {
    CVerbundeneMengen sets(10, 2);
    std::vector<int32_t> told;
    auto tell = [&](int32_t set) { told.push_back(set); };
    sets.JedeMengeImLauf(0, 0, 10, tell);  // nothing known yet
    EXPECT_TRUE(told.empty());
    const int32_t left = sets.NeueMenge();
    sets.NimmLauf(0, 0, 3, left);
    const int32_t right = sets.NeueMenge();
    sets.NimmLauf(0, 5, 10, right);
    sets.Nimm({7, 0}, left);
    const int32_t below = sets.NeueMenge();
    sets.NimmLauf(1, 2, 4, below);
    EXPECT_EQ(sets.Menge({0, 0}), left);
    EXPECT_EQ(sets.Menge({2, 0}), left);
    EXPECT_EQ(sets.Menge({3, 0}), 0);
    EXPECT_EQ(sets.Menge({9, 0}), right);
    EXPECT_EQ(sets.Menge({4, 1}), 0);

    sets.JedeMengeImLauf(0, 1, 10, tell);
    EXPECT_EQ(told, (std::vector<int32_t>{left, right, left, right}));
    told.clear();
    sets.JedeMengeImLauf(0, 3, 5, tell);  // only pixels in no set
    EXPECT_TRUE(told.empty());

    sets.PixelWechselt({8, 0});  // the right set is no longer known
    sets.JedeMengeImLauf(0, 0, 10, tell);
    EXPECT_EQ(told, (std::vector<int32_t>{left, left}));
    told.clear();
    sets.JedeMengeImLauf(1, 0, 10, tell);
    EXPECT_EQ(told, (std::vector<int32_t>{below}));
}

TEST(ConnectedSetsTest, ForgettingClearsEverySet) {
    CVerbundeneMengen sets(3, 3);
    sets.Vergiss();  // before any set
    const int32_t first = sets.NeueMenge();
    sets.Nimm({2, 2}, first);
    sets.Vergiss();
    EXPECT_EQ(sets.Menge({2, 2}), 0);
    const int32_t next = sets.NeueMenge();
    sets.Nimm({1, 1}, next);
    EXPECT_EQ(sets.Menge({1, 1}), next);
    EXPECT_EQ(sets.Menge({2, 2}), 0);
}

}  // namespace
