#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "vuzevedur/records/RegionMap.h"
#include "vuzevedur/records/ZeroedBlocks.h"

namespace {

struct CZeroedBlockCase {
    size_t m_Bytes;
    EBlockNutzung m_Use;
};

class ZeroedBlocks : public ::testing::TestWithParam<CZeroedBlockCase> {};

// Heap blocks and mapped ones (from 16 MB, either kind of page) read zero at
// both ends, hold what is written to every byte, and are aligned for a plane.
TEST_P(ZeroedBlocks, ReadZeroHoldEveryByteAndRelease) {
    const CZeroedBlockCase& c = GetParam();
    auto* block = static_cast<unsigned char*>(AllocateZeroedBlock(c.m_Bytes, c.m_Use));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[c.m_Bytes / 2], 0);
    EXPECT_EQ(block[c.m_Bytes - 1], 0);
    std::memset(block, 0xA5, c.m_Bytes);
    EXPECT_EQ(block[c.m_Bytes - 1], 0xA5);
    ReleaseZeroedBlock(block);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ZeroedBlocks,
    ::testing::Values(CZeroedBlockCase{1, EBlockNutzung::Ganz},
                      CZeroedBlockCase{4000, EBlockNutzung::Verstreut},
                      CZeroedBlockCase{(size_t(16) << 20) - 1, EBlockNutzung::Ganz},
                      CZeroedBlockCase{size_t(16) << 20, EBlockNutzung::Ganz},
                      CZeroedBlockCase{(size_t(64) << 20) + 12, EBlockNutzung::Ganz},
                      CZeroedBlockCase{(size_t(64) << 20) + 12, EBlockNutzung::Verstreut}));

TEST(ZeroedBlocksRelease, NullIsIgnored) { ReleaseZeroedBlock(nullptr); }

// A 4,000 x 4,000 map is mapped on its own; its copy holds the same cells.
TEST(ZeroedBlocksRegionMap, LargeMapStartsZeroAndCopies) {
    CRegionMap map(4000, 4000, EBlockNutzung::Ganz);
    EXPECT_EQ(map.At(0, 0), 0);
    EXPECT_EQ(map.At(3999, 3999), 0);
    map.At(3999, 3999) = 7;
    map.At(17, 2000) = -3;
    const CRegionMap copy(map);
    EXPECT_EQ(copy.At(3999, 3999), 7);
    EXPECT_EQ(copy.At(17, 2000), -3);
    EXPECT_EQ(copy.At(18, 2000), 0);
}

}  // namespace
