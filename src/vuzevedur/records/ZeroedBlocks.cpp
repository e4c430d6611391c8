#include "vuzevedur/records/ZeroedBlocks.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Where the block came from, kept just before its first byte.
struct CZeroedBlockHeader {
    void* m_Start;         // the start of the heap block or of the mapping
    size_t m_MappedBytes;  // 0 for a heap block; a whole number of large pages
    // Set in the lowest bit of the size (which a whole number of large pages
    // leaves free) when mapped for a use that writes every byte.
    static constexpr size_t kGanz = 1;
    size_t Mapped() const { return m_MappedBytes & ~kGanz; }
    bool Ganz() const { return (m_MappedBytes & kGanz) != 0; }
};

// The header's room keeps the data aligned as the heap aligns its blocks.
constexpr size_t kZeroedBlockHeaderRoom = alignof(std::max_align_t);
static_assert(sizeof(CZeroedBlockHeader) <= kZeroedBlockHeaderRoom);

constexpr size_t kZeroedBlockLargePage = size_t(2) << 20;
static_assert(kZeroedBlockLargePage % 2 == 0, "the lowest size bit marks whole use");
// From this size a block is mapped on its own, in large pages. Smaller blocks
// are reused by the heap between the steps without new page faults.
constexpr size_t kZeroedBlockMappedFrom = size_t(16) << 20;

// Released blocks kept for reuse: enough for the pictures and maps one export
// call takes whole, and no more than this many bytes in all.
constexpr size_t kZeroedBlockKeptCount = 6;
constexpr size_t kZeroedBlockKeptBytes = size_t(512) << 20;

uintptr_t ZeroedBlockRoundUp(uintptr_t value, size_t step) {
    return (value + step - 1) / step * step;
}

CZeroedBlockHeader& ZeroedBlockHeaderOf(void* data) {
    return *reinterpret_cast<CZeroedBlockHeader*>(static_cast<unsigned char*>(data) -
                                                  kZeroedBlockHeaderRoom);
}

// The mapping's bytes for a block of `bytes`: the data starts on a large-page
// boundary after the header's small page.
size_t ZeroedBlockMappedSize(size_t bytes) {
    return ZeroedBlockRoundUp(bytes + kZeroedBlockLargePage + kZeroedBlockHeaderRoom,
                              kZeroedBlockLargePage);
}

// The kept blocks, by their data. Taken and given under the lock, since the
// exports may run on several threads at once.
class CZeroedBlockStore {
public:
    // A kept block of that mapping size, or null.
    void* Take(size_t mappedBytes) {
        std::lock_guard<std::mutex> lock(m_Lock);
        for (size_t i = 0; i < m_Count; ++i) {
            if (ZeroedBlockHeaderOf(m_Blocks[i]).Mapped() == mappedBytes) {
                void* block = m_Blocks[i];
                m_Blocks[i] = m_Blocks[--m_Count];
                m_Bytes -= mappedBytes;
                return block;
            }
        }
        return nullptr;
    }

    // Whether the block was kept; if not, its owner unmaps it.
    bool Keep(void* block) {
        const size_t mappedBytes = ZeroedBlockHeaderOf(block).Mapped();
        std::lock_guard<std::mutex> lock(m_Lock);
        if (m_Count == kZeroedBlockKeptCount || m_Bytes + mappedBytes > kZeroedBlockKeptBytes) {
            return false;
        }
        m_Blocks[m_Count++] = block;
        m_Bytes += mappedBytes;
        return true;
    }

    // Hands out every kept block, for unmapping.
    size_t TakeAll(void* (&blocks)[kZeroedBlockKeptCount]) {
        std::lock_guard<std::mutex> lock(m_Lock);
        const size_t count = m_Count;
        for (size_t i = 0; i < count; ++i) {
            blocks[i] = m_Blocks[i];
        }
        m_Count = 0;
        m_Bytes = 0;
        return count;
    }

private:
    std::mutex m_Lock;
    void* m_Blocks[kZeroedBlockKeptCount] = {};
    size_t m_Count = 0;
    size_t m_Bytes = 0;
};

// Never destroyed, so that blocks released while the program ends still find
// it.
CZeroedBlockStore& ZeroedBlockStore() {
    static auto* store = new CZeroedBlockStore;
    return *store;
}

void ZeroedBlockUnmap(void* block) {
    const CZeroedBlockHeader header = ZeroedBlockHeaderOf(block);
    munmap(header.m_Start, header.Mapped());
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
    ZeroedBlockHeaderOf(data) = CZeroedBlockHeader{start, 0};
    return data;
}

// A fresh mapping is zero. The data starts on a large-page boundary, so that
// every 2 MB of it can be one page; the header sits in the small page before.
void* ZeroedBlockMapped(size_t bytes, EBlockNutzung use) {
    if (bytes > SIZE_MAX - 2 * kZeroedBlockLargePage) {
        return nullptr;
    }
    const size_t mapped = ZeroedBlockMappedSize(bytes);
    void* start = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) {
        return nullptr;
    }
    const uintptr_t base = reinterpret_cast<uintptr_t>(start);
    const uintptr_t data = ZeroedBlockRoundUp(base + kZeroedBlockHeaderRoom, kZeroedBlockLargePage);
    const bool whole = use == EBlockNutzung::Ganz;
    if (whole) {
        // Only a hint: without large pages the block is made of small ones.
        madvise(reinterpret_cast<void*>(data), ZeroedBlockRoundUp(bytes, 4096), MADV_HUGEPAGE);
    }
    ZeroedBlockHeaderOf(reinterpret_cast<void*>(data)) =
        CZeroedBlockHeader{start, whole ? mapped | CZeroedBlockHeader::kGanz : mapped};
    return reinterpret_cast<void*>(data);
}

// A kept block for a use that writes every byte, or null. Only such blocks
// are kept: their pages exist already, where a fresh mapping's would have to
// be made and zeroed.
void* ZeroedBlockKept(size_t bytes) {
    if (bytes > SIZE_MAX - 2 * kZeroedBlockLargePage) {
        return nullptr;
    }
    return ZeroedBlockStore().Take(ZeroedBlockMappedSize(bytes));
}

}  // namespace

void* AllocateZeroedBlock(size_t bytes, EBlockNutzung use) {
    if (bytes < kZeroedBlockMappedFrom) {
        return ZeroedBlockFromHeap(bytes);
    }
    if (use == EBlockNutzung::Ganz) {
        if (void* kept = ZeroedBlockKept(bytes)) {
            std::memset(kept, 0, bytes);
            return kept;
        }
    }
    return ZeroedBlockMapped(bytes, use);
}

void* AllocateOverwrittenBlock(size_t bytes) {
    if (bytes < kZeroedBlockMappedFrom) {
        return ZeroedBlockFromHeap(bytes);
    }
    if (void* kept = ZeroedBlockKept(bytes)) {
        return kept;
    }
    return ZeroedBlockMapped(bytes, EBlockNutzung::Ganz);
}

void ReleaseZeroedBlock(void* block) {
    if (block == nullptr) {
        return;
    }
    const CZeroedBlockHeader header = ZeroedBlockHeaderOf(block);
    if (header.m_MappedBytes == 0) {
        std::free(header.m_Start);
        return;
    }
    if (header.Ganz()) {
        // The system may take the pages back while the block is kept; a page
        // it takes reads zero again when the block is next used.
        const size_t before = size_t(static_cast<unsigned char*>(block) -
                                     static_cast<unsigned char*>(header.m_Start));
        madvise(block, header.Mapped() - before, MADV_FREE);
        if (ZeroedBlockStore().Keep(block)) {
            return;
        }
    }
    munmap(header.m_Start, header.Mapped());
}

void ReleaseKeptBlocks() {
    void* blocks[kZeroedBlockKeptCount];
    const size_t count = ZeroedBlockStore().TakeAll(blocks);
    for (size_t i = 0; i < count; ++i) {
        ZeroedBlockUnmap(blocks[i]);
    }
}
