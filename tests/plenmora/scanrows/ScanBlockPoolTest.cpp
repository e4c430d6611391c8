#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"
#include "plenmora/scanrows/ScanBlockPool.h"

namespace {

using Pool = CScanBlockPool<48>;

// The block of a deleted object serves the next object of its size; other
// sizes (a derived class) go to the general heap and are never kept.
TEST(ScanBlockPool, AFreedBlockServesTheNextOfItsSizeOnly) {
#if defined(QUILLET_SCAN_POOL_OFF)
    GTEST_SKIP() << "the address sanitizer build takes every block from the general heap";
#else
    void* first = Pool::Allocate(48);
    Pool::Release(first, 48);
    void* again = Pool::Allocate(48);
    EXPECT_EQ(again, first);
    void* other = Pool::Allocate(56);
    EXPECT_NE(other, first);
    Pool::Release(other, 56);
    Pool::Release(again, 48);
#endif
}

// The first blocks of a thread come from one slab taken from the heap at
// once, handed out in address order; past the pool's limit blocks come from
// the heap one by one, and giving them all back keeps the slab blocks and
// hands the others to the heap.
TEST(ScanBlockPool, FirstBlocksComeFromOneSlabAndTheLimitHolds) {
#if defined(QUILLET_SCAN_POOL_OFF)
    GTEST_SKIP() << "the address sanitizer build takes every block from the general heap";
#else
    using Small = CScanBlockPool<72, 40>;
    std::vector<void*> blocks;
    for (int k = 0; k < 100; ++k) {
        blocks.push_back(Small::Allocate(72));
    }
    for (int k = 1; k < 32; ++k) {
        EXPECT_EQ(static_cast<char*>(blocks[size_t(k)]) - static_cast<char*>(blocks[0]), 72 * k);
    }
    for (void* block : blocks) {
        Small::Release(block, 72);
    }
    // The 40 slab blocks are kept: the next 40 are all among them.
    std::vector<void*> again;
    for (int k = 0; k < 40; ++k) {
        again.push_back(Small::Allocate(72));
        EXPECT_NE(std::find(blocks.begin(), blocks.begin() + 40, again.back()),
                  blocks.begin() + 40);
    }
    for (void* block : again) {
        Small::Release(block, 72);
    }
#endif
}

// A given-back block serves before the slab's untouched blocks, which then
// go on in address order where they left off.
TEST(ScanBlockPool, GivenBackBlocksComeBeforeTheSlabsUntouchedOnes) {
#if defined(QUILLET_SCAN_POOL_OFF)
    GTEST_SKIP() << "the address sanitizer build takes every block from the general heap";
#else
    using Fresh = CScanBlockPool<88, 64>;
    auto* first = static_cast<char*>(Fresh::Allocate(88));
    auto* second = static_cast<char*>(Fresh::Allocate(88));
    EXPECT_EQ(second - first, 88);
    Fresh::Release(first, 88);
    EXPECT_EQ(Fresh::Allocate(88), first);
    auto* third = static_cast<char*>(Fresh::Allocate(88));
    EXPECT_EQ(third - first, 2 * 88);
    Fresh::Release(second, 88);
    Fresh::Release(first, 88);
    EXPECT_EQ(Fresh::Allocate(88), first);
    EXPECT_EQ(Fresh::Allocate(88), second);
    EXPECT_EQ(static_cast<char*>(Fresh::Allocate(88)) - first, 3 * 88);
    for (int k = 0; k < 4; ++k) {
        Fresh::Release(first + k * 88, 88);
    }
#endif
}

// A crossing made in a reused block starts from its own initial values, not
// from those the deleted one left, and a row deleted with its crossings
// hands them all back.
TEST(ScanBlockPool, CrossingsInReusedBlocksStartAfresh) {
    for (int round = 0; round < 3; ++round) {
        auto row = std::make_unique<CHashZeile>();
        for (int k = 0; k < 4; ++k) {
            auto* crossing = new CHashElement;
            EXPECT_EQ(crossing->m_nWert, -1);
            EXPECT_EQ(crossing->m_nKurve, -1);
            EXPECT_EQ(crossing->m_nKurvenArt, 255);
            EXPECT_EQ(crossing->m_Links[0].m_pLink, nullptr);
            crossing->m_nWert = 7 + k;
            crossing->m_nKurve = 3;
            crossing->m_nKurvenArt = 1;
            crossing->m_fAbstand = float(10 * (4 - k));
            crossing->m_Links[0].m_pLink = crossing;
            row->InsertSorted(crossing);
        }
        ASSERT_EQ(row->GetElementCount(), 4);
        EXPECT_EQ(row->GetFirstElement()->m_fAbstand, 10.0f);
        EXPECT_EQ(row->GetLastElement()->m_fAbstand, 40.0f);
    }
}

// A deleted row gives its crossing list's node block back: the next row's
// crossings, and the next row list of the rows' block size, are kept in the
// same nodes. A row's first crossings sit in the row itself, so the rows
// here cross once more than that, and their last crossing takes the block.
TEST(ScanBlockPool, ARowsListBlockServesTheNextRowsList) {
#if defined(QUILLET_SCAN_POOL_OFF)
    GTEST_SKIP() << "the address sanitizer build takes every block from the general heap";
#else
    auto makeRow = [] {
        auto row = std::make_unique<CHashZeile>();
        for (INT_PTR i = 0; i <= CHashZeile::kLokaleKreuzungen; ++i) {
            auto* crossing = new CHashElement;
            crossing->m_fAbstand = float(i + 1);
            row->InsertSorted(crossing);
        }
        return row;
    };
    auto row = makeRow();
    const POSITION firstBlockNode = row->m_Elemente.GetTailPosition();
    row.reset();
    row = makeRow();
    EXPECT_EQ(row->m_Elemente.GetTailPosition(), firstBlockNode);
    row.reset();

    CHashList rows;
    rows.AddTail(new CHashZeile);
    EXPECT_EQ(rows.GetHeadPosition(), firstBlockNode);
#endif
}

}  // namespace
