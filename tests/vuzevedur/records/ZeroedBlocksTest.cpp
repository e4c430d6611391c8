#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "vuzevedur/records/Colour.h"
#include "vuzevedur/records/Images.h"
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

TEST(ZeroedBlocksRelease, NullIsIgnored) {
    ReleaseZeroedBlock(nullptr);
}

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

// Released large blocks are kept for the next ones; the fixture starts and
// ends with none kept, so that no other test sees what these leave.
class ZeroedBlocksKept : public ::testing::Test {
protected:
    void SetUp() override { ReleaseKeptBlocks(); }
    void TearDown() override { ReleaseKeptBlocks(); }

    static constexpr size_t kBytes = (size_t(64) << 20) + 12;
};

// A kept block comes back for a block of the same size: cleared when zero
// bytes are asked for, whatever its last user wrote.
TEST_F(ZeroedBlocksKept, WholeBlockComesBackClearedForTheSameSize) {
    auto* first = static_cast<unsigned char*>(AllocateZeroedBlock(kBytes, EBlockNutzung::Ganz));
    ASSERT_NE(first, nullptr);
    std::memset(first, 0x5A, kBytes);
    ReleaseZeroedBlock(first);
    auto* second = static_cast<unsigned char*>(AllocateZeroedBlock(kBytes, EBlockNutzung::Ganz));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, first);
    for (size_t i : {size_t(0), size_t(4095), kBytes / 2, kBytes - 1}) {
        EXPECT_EQ(second[i], 0) << i;
    }
    ReleaseZeroedBlock(second);
}

// A scratch map's block given back cleared serves the next scratch map of its
// size; a whole block its user left written never does, so a scratch map
// reads zero whichever blocks are kept.
TEST_F(ZeroedBlocksKept, ScratchMapsTakeOnlyBlocksGivenBackCleared) {
    auto* scratch =
        static_cast<unsigned char*>(AllocateZeroedBlock(kBytes, EBlockNutzung::Verstreut));
    auto* whole = static_cast<unsigned char*>(AllocateZeroedBlock(kBytes, EBlockNutzung::Ganz));
    ASSERT_NE(scratch, nullptr);
    ASSERT_NE(whole, nullptr);
    scratch[kBytes / 3] = 7;
    scratch[kBytes / 3] = 0;  // the step removes its mark again
    std::memset(whole, 0x5A, kBytes);
    ReleaseZeroedBlock(whole);
    ReleaseClearedBlock(scratch);
    auto* next = static_cast<unsigned char*>(AllocateZeroedBlock(kBytes, EBlockNutzung::Verstreut));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next, scratch);
    auto* another =
        static_cast<unsigned char*>(AllocateZeroedBlock(kBytes, EBlockNutzung::Verstreut));
    ASSERT_NE(another, nullptr);
    EXPECT_NE(another, whole);
    for (unsigned char* block : {next, another}) {
        for (size_t i : {size_t(0), kBytes / 3, kBytes / 2, kBytes - 1}) {
            EXPECT_EQ(block[i], 0) << i;
        }
    }
    ReleaseZeroedBlock(next);
    ReleaseZeroedBlock(another);
}

// A region map told it is clear gives its block back that way: the next
// scratch map of its size takes it and reads zero.
TEST_F(ZeroedBlocksKept, RegionMapToldClearServesTheNextScratchMap) {
    const int32_t* cells = nullptr;
    {
        CRegionMap map(4000, 4000);
        map.At(1234, 2345) = 9;
        map.At(1234, 2345) = 0;
        map.SetLeer();
        cells = map.Row(0);
    }
    const CRegionMap next(4000, 4000);
    EXPECT_EQ(next.Row(0), cells);
    EXPECT_EQ(next.At(1234, 2345), 0);
    EXPECT_EQ(next.At(3999, 3999), 0);
}

// A block to be overwritten takes a kept one as it is, and a picture copied
// into it holds the copy's pixels.
TEST_F(ZeroedBlocksKept, PictureCopyInAKeptBlockHoldsTheSourcePixels) {
    CRgbaImagePtr old = MakeRgbaImage(4000, 4000);
    ASSERT_TRUE(old);
    FillImage(*old, PIXEL{1, 2, 3, 4});
    old.reset();
    CRgbaImagePtr source = MakeRgbaImage(4000, 4000);
    ASSERT_TRUE(source);
    PixelAt(*source, 0, 0) = PIXEL{9, 8, 7, 0};
    PixelAt(*source, 3999, 3999) = PIXEL{200, 100, 50, 0};
    const CRgbaImagePtr copy = MakeRgbaImageCopy(*source);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->m_Width, 4000);
    ASSERT_EQ(copy->m_Height, 4000);
    EXPECT_EQ(std::memcmp(copy->m_Rows[0], source->m_Rows[0], size_t(4000) * 4000 * sizeof(PIXEL)),
              0);
}

// A region map made whole after a picture of the same bytes was released
// reads zero everywhere, as the region fill needs it.
TEST_F(ZeroedBlocksKept, RegionMapAfterAReleasedPictureReadsZero) {
    CRgbaImagePtr picture = MakeRgbaImage(4000, 4000);
    ASSERT_TRUE(picture);
    FillImage(*picture, PIXEL{255, 255, 255, 255});
    picture.reset();
    const CRegionMap map(4000, 4000, EBlockNutzung::Ganz);
    for (int y = 0; y < 4000; y += 999) {
        for (int x = 0; x < 4000; x += 37) {
            ASSERT_EQ(map.At(x, y), 0) << x << "," << y;
        }
    }
    EXPECT_EQ(map.At(3999, 3999), 0);
}

// Threads taking and releasing blocks at once each get a block of their own
// that reads zero.
TEST_F(ZeroedBlocksKept, ThreadsTakeAndReleaseBlocksSafely) {
    constexpr size_t kSize = size_t(16) << 20;
    constexpr int kThreads = 4;
    std::vector<int> faults(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &faults] {
            for (int round = 0; round < 12; ++round) {
                auto* block = static_cast<unsigned char*>(
                    round % 2 == 0 ? AllocateZeroedBlock(kSize, EBlockNutzung::Ganz)
                                   : AllocateOverwrittenBlock(kSize));
                if (block == nullptr) {
                    ++faults[size_t(t)];
                    continue;
                }
                if (round % 2 == 0 &&
                    (block[0] != 0 || block[kSize / 3] != 0 || block[kSize - 1] != 0)) {
                    ++faults[size_t(t)];
                }
                std::memset(block, 0x40 + t, kSize);
                if (block[kSize / 2] != 0x40 + t || block[kSize - 1] != 0x40 + t) {
                    ++faults[size_t(t)];
                }
                ReleaseZeroedBlock(block);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(faults[size_t(t)], 0) << "thread " << t;
    }
}

}  // namespace
