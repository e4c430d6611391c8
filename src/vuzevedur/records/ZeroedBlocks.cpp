#include "vuzevedur/records/ZeroedBlocks.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Where the block came from, kept just before its first byte.
struct CZeroedBlockHeader {
    void* m_Start;        // the start of the heap block or of the mapping
    size_t m_MappedBytes;  // 0 for a heap block
};

// The header's room keeps the data aligned as the heap aligns its blocks.
constexpr size_t kZeroedBlockHeaderRoom = alignof(std::max_align_t);
static_assert(sizeof(CZeroedBlockHeader) <= kZeroedBlockHeaderRoom);

constexpr size_t kZeroedBlockLargePage = size_t(2) << 20;
// From this size a block is mapped on its own, in large pages. Smaller blocks
// are reused by the heap between the steps without new page faults.
constexpr size_t kZeroedBlockMappedFrom = size_t(16) << 20;

uintptr_t ZeroedBlockRoundUp(uintptr_t value, size_t step) {
    return (value + step - 1) / step * step;
}

void* ZeroedBlockFromHeap(size_t bytes) {
    if (bytes > SIZE_MAX - kZeroedBlockHeaderRoom) {
        return nullptr;
    }
    auto* start = static_cast<unsigned char*>(std::calloc(1, bytes + kZeroedBlockHeaderRoom));
    if (start == nullptr) {
        return nullptr;
    }
    unsigned char* data = start + kZeroedBlockHeaderRoom;
    *reinterpret_cast<CZeroedBlockHeader*>(data - kZeroedBlockHeaderRoom) =
        CZeroedBlockHeader{start, 0};
    return data;
}

// A fresh mapping is zero. The data starts on a large-page boundary, so that
// every 2 MB of it can be one page; the header sits in the small page before.
void* ZeroedBlockMapped(size_t bytes, EBlockNutzung use) {
    if (bytes > SIZE_MAX - 2 * kZeroedBlockLargePage) {
        return nullptr;
    }
    const size_t mapped = ZeroedBlockRoundUp(bytes + kZeroedBlockLargePage + kZeroedBlockHeaderRoom,
                                             kZeroedBlockLargePage);
    void* start = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) {
        return nullptr;
    }
    const uintptr_t base = reinterpret_cast<uintptr_t>(start);
    const uintptr_t data = ZeroedBlockRoundUp(base + kZeroedBlockHeaderRoom, kZeroedBlockLargePage);
    if (use == EBlockNutzung::Ganz) {
        // Only a hint: without large pages the block is made of small ones.
        madvise(reinterpret_cast<void*>(data), ZeroedBlockRoundUp(bytes, 4096), MADV_HUGEPAGE);
    }
    *reinterpret_cast<CZeroedBlockHeader*>(data - kZeroedBlockHeaderRoom) =
        CZeroedBlockHeader{start, mapped};
    return reinterpret_cast<void*>(data);
}

}  // namespace

void* AllocateZeroedBlock(size_t bytes, EBlockNutzung use) {
    return bytes >= kZeroedBlockMappedFrom ? ZeroedBlockMapped(bytes, use)
                                           : ZeroedBlockFromHeap(bytes);
}

void ReleaseZeroedBlock(void* block) {
    if (block == nullptr) {
        return;
    }
    const CZeroedBlockHeader header = *reinterpret_cast<const CZeroedBlockHeader*>(
        static_cast<unsigned char*>(block) - kZeroedBlockHeaderRoom);
    if (header.m_MappedBytes == 0) {
        std::free(header.m_Start);
    } else {
        munmap(header.m_Start, header.m_MappedBytes);
    }
}
