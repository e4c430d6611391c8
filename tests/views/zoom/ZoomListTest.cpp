#include <gtest/gtest.h>

#include <vector>

#include "views/basis/ZoomList.h"

namespace {

using Levels = std::vector<int>;

void MitStufen141199281(CZoomList& list) {
    list.Record(1.41);
    list.Record(1.99);
    list.Record(2.81);
}

}  // namespace

TEST(ZoomList, StartsWithLevel100Current) {
    CZoomList list;
    EXPECT_EQ(list.GetLevels(), Levels({100}));
    EXPECT_DOUBLE_EQ(list.GetFactor(), 1.0);
}

TEST(ZoomList, RecordingLargerFactorsAppendsInOrder) {
    CZoomList list;
    MitStufen141199281(list);
    EXPECT_EQ(list.GetLevels(), Levels({100, 141, 199, 281}));
    EXPECT_EQ(list.GetCurrentLevel(), 281);
}

TEST(ZoomList, RecordingBetweenDropsLevelsBetweenAndKeepsFarSide) {
    CZoomList list;
    MitStufen141199281(list);
    list.Record(1.5);
    EXPECT_EQ(list.GetLevels(), Levels({100, 141, 150, 281}));
    EXPECT_EQ(list.GetCurrentLevel(), 150);
}

TEST(ZoomList, RecordingAnEqualLevelMakesItCurrent) {
    CZoomList list;
    MitStufen141199281(list);
    list.Record(1.419);  // truncated to 141; the 199 between goes
    EXPECT_EQ(list.GetLevels(), Levels({100, 141, 281}));
    EXPECT_EQ(list.GetCurrentLevel(), 141);
}

TEST(ZoomList, RecordingPastTheHeadAddsAtTheHead) {
    CZoomList list;
    MitStufen141199281(list);
    list.Record(0.5);
    EXPECT_EQ(list.GetLevels(), Levels({50, 281}));
    EXPECT_EQ(list.GetCurrentLevel(), 50);
}

TEST(ZoomList, TypedFactorRemovesTheLevelBetween) {
    CZoomList list;
    list.Record(2.0);
    double f = 0;
    ASSERT_TRUE(list.StepSmaller(&f));
    list.Record(4.0);
    EXPECT_EQ(list.GetLevels(), Levels({100, 400}));
    ASSERT_TRUE(list.StepSmaller(&f));
    EXPECT_DOUBLE_EQ(f, 1.0);
}

TEST(ZoomList, StepsStopAtTheEnds) {
    CZoomList list;
    MitStufen141199281(list);
    double f = 0;
    EXPECT_FALSE(list.StepLarger(&f));
    ASSERT_TRUE(list.StepSmaller(&f));
    EXPECT_DOUBLE_EQ(f, 1.99);
    ASSERT_TRUE(list.StepSmaller(&f));
    ASSERT_TRUE(list.StepSmaller(&f));
    EXPECT_DOUBLE_EQ(f, 1.0);
    EXPECT_FALSE(list.StepSmaller(&f));
    ASSERT_TRUE(list.StepLarger(&f));
    EXPECT_DOUBLE_EQ(f, 1.41);
}

TEST(ZoomList, LimitReplacesARemovedCurrentLevelByTheMaximum) {
    CZoomList list;
    MitStufen141199281(list);
    EXPECT_TRUE(list.Limit(2.0));
    EXPECT_EQ(list.GetLevels(), Levels({100, 141, 199, 200}));
    EXPECT_EQ(list.GetCurrentLevel(), 200);
}

TEST(ZoomList, LimitKeepsACurrentLevelBelowTheMaximum) {
    CZoomList list;
    MitStufen141199281(list);
    double f = 0;
    list.StepSmaller(&f);
    list.StepSmaller(&f);
    EXPECT_TRUE(list.Limit(2.0));
    EXPECT_EQ(list.GetLevels(), Levels({100, 141, 199}));
    EXPECT_EQ(list.GetCurrentLevel(), 141);
}

TEST(ZoomList, LimitAtTheTailValueMakesTheTailCurrent) {
    CZoomList list;
    MitStufen141199281(list);
    EXPECT_TRUE(list.Limit(1.99));
    EXPECT_EQ(list.GetLevels(), Levels({100, 141, 199}));
    EXPECT_EQ(list.GetCurrentLevel(), 199);
}

TEST(ZoomList, LimitBelowEveryLevelLeavesTheSingleLevel10) {
    CZoomList list;
    MitStufen141199281(list);
    EXPECT_FALSE(list.Limit(0.05));
    EXPECT_EQ(list.GetLevels(), Levels({10}));
    EXPECT_EQ(list.GetCurrentLevel(), 10);
}
