#pragma once
// The pool the chain points of every edge list come from. An edge list of a
// large picture holds millions of points; one heap block each would cost more
// time than the tracing itself. Points are handed out from blocks and go back
// to a free chain on `delete`; when the last point is given back, all blocks
// but the first few are released, so a freed edge list returns its memory
// beyond what the next list of a picture of ordinary size takes again (whose
// pages then need not be made anew).
//
// Like the library's working settings, the pool is process-wide and not
// guarded: one call at a time per process.

#include <cstddef>
#include <memory>
#include <vector>

class CEdgePointPool {
public:
    static CEdgePointPool& Instance();

    // Memory for one point; throws std::bad_alloc when no block can be had.
    void* Take();
    // Gives back memory from Take.
    void Give(void* slot) noexcept;

    // Points handed out and not given back (for the tests).
    size_t Live() const { return m_Live; }
    size_t Blocks() const { return m_Blocks.size(); }

    static constexpr size_t kSlotsPerBlock = 4096;
    static constexpr size_t kSlotSize = 48;  // a point with its table pointer, padded
    // Blocks kept when the last point is given back: 6 MB, the points of a
    // few hundred thousand edge points.
    static constexpr size_t kKeptBlocks = 32;

private:
    union CSlot {
        CSlot* m_pNext;
        alignas(std::max_align_t) unsigned char m_Bytes[kSlotSize];
    };

    std::vector<std::unique_ptr<CSlot[]>> m_Blocks;
    CSlot* m_pFree = nullptr;
    size_t m_Next = 0;               // the block handed out from next
    size_t m_Used = kSlotsPerBlock;  // slots handed out of the current block
    size_t m_Live = 0;
};
