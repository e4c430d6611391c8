// The outline fill's stitches on the plates the benchmark measures, pinned
// bit for bit: a faster way of cutting rows with contours must sew exactly
// the same needle positions, in the same order, with the same point kinds.
// The plates with holes were pinned anew when the rows stopped sewing into
// holes they barely touch.

#include <gtest/gtest.h>

#include <cstdint>

#include "OutlineShapes.h"
#include "plenmora/exports/OutlineExport.h"

namespace {

using namespace outline_shapes;

// FNV-1a over every stitch's coordinates (their bits) and point kind.
uint64_t StitchHash(const CSFloatVectArray& stitches) {
    uint64_t hash = 1469598103934665603ULL;
    auto mix = [&hash](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ULL;
        }
    };
    for (int i = 0; i < stitches.GetSize(); ++i) {
        const CSFloatVect& s = stitches.GetAt(i);
        const auto x = s.x;
        const auto y = s.y;
        const uint16_t kind = s.kind;
        mix(&x, sizeof x);
        mix(&y, sizeof y);
        mix(&kind, sizeof kind);
    }
    return hash;
}

// Fills record and compares its stitches with the pinned count and hash.
void ExpectStiche(Outlinestruct& record, int stitches, uint64_t hash) {
    CSFloatVectArray out;
    ASSERT_EQ(OutlineBerechnen(record, out, 0), 1);
    EXPECT_EQ(out.GetSize(), stitches);
    EXPECT_EQ(StitchHash(out), hash);
}

struct GoldenCase {
    const char* name;
    Form form;
    uint16_t underlay;
    int stitches;
    uint64_t hash;
    RandArt kind = RandArt::Einfach;
};

TEST(OutlineGolden, ThePlatesSewTheSameStitchesAsBefore) {
    const GoldenCase cases[] = {
        {"50 x 50 mm", Platte50x50, 0, 3512, 0xfa19c7b06c19d92eULL},
        {"50 x 50 mm, area underlay", Platte50x50, 0x02, 4188, 0x3a61e918b87e5227ULL},
        {"150 x 100 mm, 3 holes", Platte150x100, 0, 18605, 0x952fcb89cf4ca882ULL},
        {"150 x 100 mm, contour and area underlay", Platte150x100, 0x0A, 22459, 0xa223e751a54ee8b4ULL},
        {"300 x 300 mm, 16 holes", Platte300x300, 0, 112848, 0xdd4b55ae32012c43ULL},
        {"300 x 300 mm, contour and area underlay", Platte300x300, 0x0A, 135550, 0x77c7d4380b3a9470ULL},
        {"150 x 100 mm, two direction lines", Platte150x100ZweiLagelinien, 0, 18444, 0x1156165d7c15b385ULL},
        {"rectangle with hole at 30 degrees", RechteckMitLoch30, 0x02, 3840, 0xa58ea952a2d05316ULL},
        // The turn along the contour on the plates with holes.
        {"150 x 100 mm, 3 holes", Platte150x100, 0, 19581, 0xf7d1487913b1bff7ULL, RandArt::Kontur},
        {"150 x 100 mm, contour and area underlay", Platte150x100, 0x0A, 23435, 0x759ae357c3687411ULL,
         RandArt::Kontur},
        {"300 x 300 mm, 16 holes", Platte300x300, 0, 116057, 0xcf0abf0f988182edULL, RandArt::Kontur},
        {"300 x 300 mm, contour and area underlay", Platte300x300, 0x0A, 138759, 0x8b2caed5daa9958aULL,
         RandArt::Kontur},
        {"150 x 100 mm, two direction lines", Platte150x100ZweiLagelinien, 0, 19129,
         0xaf97d2d6c4c86f75ULL, RandArt::Kontur},
        {"150 x 100 mm, curved direction line", Platte150x100Bogen, 0, 19466, 0x025bec10757fa1fdULL,
         RandArt::Kontur},
        {"rectangle with hole at 30 degrees", RechteckMitLoch30, 0x02, 4203, 0x2d6397d41f3e7636ULL,
         RandArt::Kontur},
        {"secondary contour in the hole", NebenkonturImLoch, 0, 3065, 0xe1fa70189e39bd1dULL,
         RandArt::Kontur},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << ", edge kind " << int(c.kind));
        auto record = Record(c.form, c.underlay);
        record->m_RandArt = uint8_t(c.kind);
        ExpectStiche(*record, c.stitches, c.hash);
    }
}

// The seeded random plates with both turns, pinned likewise: a faster check
// of rows, hops and travels against the holes must leave every one of their
// stitches as it is.
TEST(OutlineGolden, TheRandomPlatesSewTheSameStitchesWithEitherTurn) {
    // Per seed: the simple turn's stitch count and hash, then the turn along
    // the contour's.
    struct RandomCase {
        unsigned seed;
        int einfachStitches;
        uint64_t einfachHash;
        int konturStitches;
        uint64_t konturHash;
    };
    const RandomCase plates[] = {
        // Plate 1's turn along the contour keeps its row ends in the area
        // (they slanted up to 0.225 mm out along the bottom and top edges).
        {1u, 12747, 0x89e2d3cf1f2d8607ULL, 13564, 0xcd271733c3af9ebdULL},
        {7u, 13063, 0x90aadf37032c1de7ULL, 14068, 0x8cbf8b6fa240948bULL},
        {42u, 13783, 0xad98c434ab2cc8faULL, 14683, 0x5188e41af33fafcaULL},
        {2024u, 12252, 0xb35107560f0d5373ULL, 13317, 0xaf622ce9acd26ad1ULL},
        {31337u, 13610, 0x6ac6328518e92f6bULL, 14507, 0xcdd8addb06183a29ULL},
        {65521u, 13224, 0xb2401bfa5240b60fULL, 14015, 0x05025210e6e4061dULL},
    };
    for (const RandomCase& c : plates) {
        SCOPED_TRACE(::testing::Message() << "seed " << c.seed);
        auto einfach = ZufallsPlatte(c.seed);
        ExpectStiche(*einfach, c.einfachStitches, c.einfachHash);
        auto kontur = ZufallsPlatte(c.seed);
        kontur->m_RandArt = uint8_t(RandArt::Kontur);
        ExpectStiche(*kontur, c.konturStitches, c.konturHash);
    }
}

// The turn along the contour remembers its latest lookups on a hole's rim;
// they must never reach into another fill: plates filled one after another,
// each freed before the next is made (so its contours may take the same
// memory), sew as each does alone, whatever came before.
TEST(OutlineGolden, ThePlatesSewTheSameWhateverWasFilledBefore) {
    const auto kontur = [](unsigned seed) {
        auto record = ZufallsPlatte(seed);
        record->m_RandArt = uint8_t(RandArt::Kontur);
        CSFloatVectArray out;
        EXPECT_EQ(OutlineBerechnen(*record, out, 0), 1);
        return StitchHash(out);
    };
    const uint64_t alone = kontur(42u);
    const unsigned before[] = {1u, 42u, 2024u};
    for (unsigned seed : before) {
        SCOPED_TRACE(::testing::Message() << "after seed " << seed);
        kontur(seed);
        EXPECT_EQ(kontur(42u), alone);
    }
    EXPECT_EQ(alone, 0x5188e41af33fafcaULL);
}

}  // namespace
