// The reduction and the edge tracing pinned by fingerprints: the reduced
// picture and the edge list of pictures made in code, from small noisy ones
// to a 4,000 x 4,000 drawing, must stay byte for byte what they were when the
// reduction was first measured. Speed-ups may change how, never what.

#include <gtest/gtest.h>

#include <cstdint>

#include "vuzevedur/support/EdgeLists.h"
#include "vuzevedur/support/Fingerprint.h"
#include "vuzevedur/support/ShapesPicture.h"
#include "vuzevedur/support/TestPictures.h"

using namespace vuz_test;

namespace {

constexpr int kFingerabdruckToleranz = 4389;       // "Toleranz" 150
constexpr float kFingerabdruckSaeubern = 0.0006f;  // "Saeubern" 60

CRgbaImagePtr FuenfFormenBild(int size) {
    return CRgbaImagePtr(FuenfFormen(size));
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
    CRgbaImagePtr source = c.size == 0 ? Motiv(200, 150, 3) : FuenfFormenBild(c.size);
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
