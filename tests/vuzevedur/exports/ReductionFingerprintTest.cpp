// The reduction and the edge tracing pinned by fingerprints: the reduced
// picture and the edge list of pictures made in code, from small noisy ones
// to a 4,000 x 4,000 drawing, must stay byte for byte what they were when the
// reduction was first measured. Speed-ups may change how, never what.

#include <gtest/gtest.h>

#include <cstdint>

#include "vuzevedur/support/EdgeLists.h"
#include "vuzevedur/support/Fingerprint.h"
#include "vuzevedur/support/TestPictures.h"

using namespace vuz_test;

namespace {

constexpr int kFingerabdruckToleranz = 4389;       // "Toleranz" 150
constexpr float kFingerabdruckSaeubern = 0.0006f;  // "Saeubern" 60

// Five filled shapes, two of them with a hole, and one-pixel diagonal lines,
// in flat colours on white; the shapes scale with the picture.
CRgbaImagePtr FuenfFormen(int size) {
    return Bild(size, size, [=](int x, int y) {
        const auto in = [&](int cx, int cy, int r) {
            const int64_t dx = x - int64_t(cx) * size / 100;
            const int64_t dy = y - int64_t(cy) * size / 100;
            const int64_t rr = int64_t(r) * size / 100;
            return dx * dx + dy * dy < rr * rr;
        };
        if ((x - y + size) % (size / 3) == 0 && x > size / 10) {
            return MakePixel(20, 20, 20);  // a thin dark line
        }
        if (in(25, 25, 18) && !in(25, 25, 7)) {
            return MakePixel(200, 30, 30);  // a ring
        }
        if (in(72, 30, 15)) {
            return MakePixel(30, 140, 40);
        }
        // A sloped band: its borders are stairs.
        const int64_t u = int64_t(x) * 3 + int64_t(y) * 2;
        if (u > int64_t(size) * 230 / 100 && u < int64_t(size) * 270 / 100 && y > size / 2) {
            return MakePixel(30, 40, 180);
        }
        if (x > size * 55 / 100 && x < size * 90 / 100 && y > size * 60 / 100 &&
            y < size * 92 / 100 && !in(72, 76, 8)) {
            return MakePixel(0, 0, 0);  // a black square with a round hole
        }
        if (in(20, 80, 10)) {
            return MakePixel(230, 200, 20);
        }
        return kWeiss;
    });
}

struct FingerabdruckFall {
    const char* name;
    int size;  // 0: the noisy Motiv of 200 x 150
    bool keepDark;
    bool undither;
    uint32_t picture;
    uint32_t edges;
};

class ReductionFingerprint : public testing::TestWithParam<FingerabdruckFall> {};

TEST_P(ReductionFingerprint, StaysByteForByteTheSame) {
    const FingerabdruckFall& c = GetParam();
    CRgbaImagePtr source = c.size == 0 ? Motiv(200, 150, 3) : FuenfFormen(c.size);
    CRgbaImagePtr reduced(DI_ProcessBitmap(source.get(), nullptr, nullptr, c.keepDark, c.undither,
                                           kFingerabdruckToleranz, kFingerabdruckSaeubern));
    ASSERT_TRUE(reduced);
    CListePtr edges(DI_MakeEdgelist(reduced.get(), nullptr, nullptr, kFingerabdruckToleranz,
                                    kFingerabdruckSaeubern, false, true, kWeiss));
    ASSERT_TRUE(edges);
    EXPECT_GT(edges->GetCount(), 1);
    EXPECT_EQ(BildFingerabdruck(*reduced), c.picture);
    EXPECT_EQ(KantenFingerabdruck(*edges), c.edges);
}

INSTANTIATE_TEST_SUITE_P(
    Golden, ReductionFingerprint,
    testing::Values(
        FingerabdruckFall{"NoisyPlain", 0, false, false, 1552533623u, 3262470360u},
        FingerabdruckFall{"NoisyKeepDark", 0, true, false, 3657358653u, 2887359287u},
        FingerabdruckFall{"NoisyUndither", 0, false, true, 3961393126u, 450194130u},
        FingerabdruckFall{"NoisyBoth", 0, true, true, 3180632678u, 2374933282u},
        FingerabdruckFall{"Shapes1000KeepDark", 1000, true, false, 4109748288u, 1445949254u},
        FingerabdruckFall{"Shapes1000Undither", 1000, false, true, 1025330904u, 1510153552u},
        FingerabdruckFall{"Shapes4000KeepDark", 4000, true, false, 1151149106u, 3932375045u}),
    [](const testing::TestParamInfo<FingerabdruckFall>& info) { return info.param.name; });

}  // namespace
