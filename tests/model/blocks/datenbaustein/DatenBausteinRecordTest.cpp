// The data block's data: defaults, number, copy and its record.

#include <gtest/gtest.h>

#include "model/blocks/DatenBaustein.h"

namespace {

TEST(DatenBausteinRecord, NewBlockIsUnnumberedEmptyAndWithoutConnections) {
    CDatenBaustein block;
    EXPECT_EQ(block.GetNumber(), -1);
    EXPECT_TRUE(block.GetDataList()->IsEmpty());
    EXPECT_FALSE(block.IsBlockCalculated());
    EXPECT_FALSE(block.IsTiedOff());
    EXPECT_FALSE(block.HasTieIn());
    EXPECT_FALSE(block.HasConnectStitch());
    EXPECT_FALSE(block.IsConnectStitchAllowed());
    EXPECT_FALSE(block.IsConnectionEnabled());
    EXPECT_EQ(block.GetStartMode(), 0);
}

}  // namespace
