#include <gtest/gtest.h>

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
    for (const CPixelPos p : {CPixelPos{0, 0}, CPixelPos{1, 0}, CPixelPos{3, 0},
                              CPixelPos{6, 0}}) {
        EXPECT_EQ(sets.Menge(p), 0) << p.x;
    }
    // A new set may take forgotten pixels again.
    const int32_t again = sets.NeueMenge();
    sets.Nimm({0, 0}, again);
    EXPECT_EQ(sets.Menge({0, 0}), again);
    EXPECT_EQ(sets.Menge({6, 0}), 0);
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
