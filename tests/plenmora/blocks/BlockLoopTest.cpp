// Whole plain fills through the block loop: the invariants every filled
// shape keeps, with and without underlays.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BlockChecks.h"
#include "plenmora/areas/AreaList.h"

namespace {

using namespace block_fixtures;

struct FormFall {
    const char* name;
    Form form;
};

const FormFall kFormen[] = {
    {"Rechteck", outline_fixtures::RechteckFlaeche},
    {"RechteckMitLoch", outline_fixtures::RechteckMitLoch},
    {"Platte3Loecher", outline_fixtures::Platte150x100},
    {"ZweiNebenkonturen", outline_fixtures::ZweiNebenkonturen},
    {"NebenkonturImLoch", NebenkonturImLoch},
};

constexpr uint16_t kKontur = 0x08;
constexpr uint16_t kKonturUndFlaeche = 0x08 | 0x02;
constexpr double kRestZugabe = 0.5;
// A stitch near a contour still counts as inside.
constexpr double kToleranz = 1.0;

class FuelleFlaechenInvariant
    : public ::testing::TestWithParam<std::tuple<FormFall, uint16_t>> {};

TEST_P(FuelleFlaechenInvariant, FillsInsideWithBoundedStepsAndTheSameTwice) {
    const auto [fall, underlay] = GetParam();
    auto record = Record(fall.form, underlay);
    GanzeFuellung fill(*record);
    ASSERT_TRUE(fill.vorbereitet);
    ASSERT_EQ(fill.Fuelle(), 1);
    const COutlineParameter& p = fill.parameter;
    EXPECT_EQ(p.GetFehler(), 0);
    ASSERT_GT(p.m_Stiche.GetSize(), 10);

    const std::vector<int> outside = SticheAusserhalb(p, kToleranz);
    EXPECT_TRUE(outside.empty()) << outside.size() << " stitches outside, first #"
                                 << outside.front();
    // The running walker spreads a short rest over the stitches before it,
    // stretching them by up to half.
    const double limit = 1.5 * (std::max({double(p.GetNennStichlaenge()), double(p.m_RunMax),
                                          double(p.m_UnterlegerFlaeche1)}) +
                                kRestZugabe);
    // An area underlay course of a later block ends where its walk ends,
    // and the block's own fill starts from its start position: the step
    // between them is not bounded.
    if ((underlay & COutlineParameter::kUnterlegerFlaeche) == 0) {
        const std::vector<int> longSteps = ZuLangeSchritte(p, limit, true);
        EXPECT_TRUE(longSteps.empty()) << longSteps.size() << " steps longer than " << limit
                                       << ", first onto #" << longSteps.front();
    }

    auto copy = Record(fall.form, underlay);
    GanzeFuellung again(*copy);
    ASSERT_TRUE(again.vorbereitet);
    ASSERT_EQ(again.Fuelle(), 1);
    ASSERT_EQ(again.parameter.m_Stiche.GetSize(), p.m_Stiche.GetSize());
    for (int i = 0; i < p.m_Stiche.GetSize(); ++i) {
        ASSERT_EQ(again.parameter.m_Stiche.GetAt(i).x, p.m_Stiche.GetAt(i).x) << i;
        ASSERT_EQ(again.parameter.m_Stiche.GetAt(i).y, p.m_Stiche.GetAt(i).y) << i;
        ASSERT_EQ(again.parameter.m_Stiche.GetAt(i).kind, p.m_Stiche.GetAt(i).kind) << i;
    }
}

TEST_P(FuelleFlaechenInvariant, PlacesEverySpanOnceWithoutOverlap) {
    const auto [fall, underlay] = GetParam();
    auto record = Record(fall.form, underlay, 0);
    GanzeFuellungMit<ZaehlenderParameter> fill(*record);
    ASSERT_TRUE(fill.vorbereitet);
    ASSERT_EQ(fill.Fuelle(), 1);
    std::map<int, int> spansPerRow;
    for (const auto& [key, count] : fill.parameter.spannen) {
        EXPECT_EQ(count, 1) << "row " << key.first;
        ++spansPerRow[key.first];
    }
    // Each area is one span on each of its rows.
    std::map<int, int> areasPerRow;
    const CAreaList& areas = fill.parameter.m_Bereiche;
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        const CAreaElement* area = areas.GetNext(pos);
        for (int row = area->m_nInitialFirstRow; row <= area->m_nInitialLastRow; ++row) {
            ++areasPerRow[row];
        }
    }
    EXPECT_EQ(spansPerRow, areasPerRow);
}

INSTANTIATE_TEST_SUITE_P(
    Formen, FuelleFlaechenInvariant,
    ::testing::Combine(::testing::ValuesIn(kFormen),
                       ::testing::Values(uint16_t(0), kKontur, kKonturUndFlaeche)),
    [](const ::testing::TestParamInfo<std::tuple<FormFall, uint16_t>>& info) {
        const uint16_t underlay = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) +
               (underlay == kKontur ? "_Kontur" : underlay != 0 ? "_KonturUndFlaeche" : "");
    });

}  // namespace
