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

struct GoldenCase {
    const char* name;
    Form form;
    uint16_t underlay;
    int stitches;
    uint64_t hash;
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
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = Record(c.form, c.underlay);
        record->m_RandArt = uint8_t(RandArt::Einfach);
        CSFloatVectArray out;
        ASSERT_EQ(OutlineBerechnen(*record, out, 0), 1);
        EXPECT_EQ(out.GetSize(), c.stitches);
        EXPECT_EQ(StitchHash(out), c.hash);
    }
}

}  // namespace
