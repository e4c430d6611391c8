#include "vuzevedur/records/ZeroedBlocks.h"

#include <sys/mman.h>

#include <cassert>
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
    // Set in the next bit while the block is kept all zero.
    static constexpr size_t kLeer = 2;
    size_t Mapped() const { return m_MappedBytes & ~(kGanz | kLeer); }
    bool Ganz() const { return (m_MappedBytes & kGanz) != 0; }
    bool Leer() const { return (m_MappedBytes & kLeer) != 0; }
};

// The header's room keeps the data aligned as the heap aligns its blocks.
constexpr size_t kZeroedBlockHeaderRoom = alignof(std::max_align_t);
static_assert(sizeof(CZeroedBlockHeader) <= kZeroedBlockHeaderRoom);

constexpr size_t kZeroedBlockLargePage = size_t(2) << 20;
static_assert(kZeroedBlockLargePage % 4 == 0, "the two lowest size bits mark the use");
// From this size a block is mapped on its own, in large pages, and kept for
// reuse: a 1,000 x 1,000 plane (4 MB) too, which the heap would give back to
// the system between the calls and make anew, page by page. Smaller blocks
// are reused by the heap between the steps without new page faults.
constexpr size_t kZeroedBlockMappedFrom = size_t(1) << 20;

// Released blocks kept for reuse: enough for the pictures and maps of one
// tracing (the reduction's three pictures, its region map, line map and four
// scratch maps, of which the edge list takes its own again, and the reduced
// picture the caller holds), and no more than this many bytes in all: 1 GB is
// fifteen planes of a 4,000 x 4,000 picture. The system may take their pages
// back should it run short.
constexpr size_t kZeroedBlockKeptCount = 12;
constexpr size_t kZeroedBlockKeptBytes = size_t(1) << 30;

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
    // The kept block of that mapping size that `rank` likes best (0: not at
    // all), or null.
    template <class Rank>
    void* Take(size_t mappedBytes, Rank rank) {
        std::lock_guard<std::mutex> lock(m_Lock);
        size_t found = m_Count;
        int best = 0;
        for (size_t i = 0; i < m_Count; ++i) {
            const CZeroedBlockHeader& header = ZeroedBlockHeaderOf(m_Blocks[i]);
            const int value = header.Mapped() == mappedBytes ? rank(header) : 0;
            if (value > best) {
                best = value;
                found = i;
            }
        }
        if (found == m_Count) {
            return nullptr;
        }
        void* block = m_Blocks[found];
        m_Blocks[found] = m_Blocks[--m_Count];
        m_Bytes -= mappedBytes;
        return block;
    }

    // Whether the block was kept; if not, its owner unmaps it. When the
    // store is full, a kept block of another size makes room (the pictures
    // of the last size traced are the likeliest to come again) and is handed
    // out in `displaced` for unmapping.
    bool Keep(void* block, void*& displaced) {
        const size_t mappedBytes = ZeroedBlockHeaderOf(block).Mapped();
        displaced = nullptr;
        std::lock_guard<std::mutex> lock(m_Lock);
        auto full = [&] {
            return m_Count == kZeroedBlockKeptCount ||
                   m_Bytes + mappedBytes > kZeroedBlockKeptBytes;
        };
        if (full()) {
            for (size_t i = 0; i < m_Count; ++i) {
                const size_t other = ZeroedBlockHeaderOf(m_Blocks[i]).Mapped();
                if (other != mappedBytes && m_Bytes - other + mappedBytes <= kZeroedBlockKeptBytes) {
                    displaced = m_Blocks[i];
                    m_Blocks[i] = m_Blocks[--m_Count];
                    m_Bytes -= other;
                    break;
                }
            }
            if (full()) {
                return false;
            }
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

// Whether the store kept the block; a block it let go for it is unmapped.
bool ZeroedBlockKeep(void* block) {
    void* displaced = nullptr;
    const bool kept = ZeroedBlockStore().Keep(block, displaced);
    if (displaced != nullptr) {
        ZeroedBlockUnmap(displaced);
    }
    return kept;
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

// What a block is wanted for, choosing among the kept ones.
enum class EZeroedBlockWunsch {
    GanzLeer,        // written whole, read zero first: a region map
    Verstreut,       // written here and there, read zero first: a scratch map
    Ueberschrieben,  // written whole before read: a picture copy
};

// How well a kept block serves: blocks of large pages for whole use (their
// pages exist, where a small-page scratch block has only those its last
// owner touched), blocks kept all zero where zero is needed (no clearing);
// 0 where it cannot serve.
int ZeroedBlockEignung(const CZeroedBlockHeader& header, EZeroedBlockWunsch wish) {
    switch (wish) {
        case EZeroedBlockWunsch::GanzLeer:
            return header.Ganz() ? (header.Leer() ? 4 : 3) : (header.Leer() ? 2 : 1);
        case EZeroedBlockWunsch::Verstreut:
            return header.Leer() ? (header.Ganz() ? 1 : 2) : 0;
        case EZeroedBlockWunsch::Ueberschrieben:
            return header.Ganz() ? (header.Leer() ? 1 : 2) : 0;
    }
    return 0;
}

// A kept block for that use, or null. Kept blocks are those written whole
// and scratch maps given back all zero: their pages exist already, where a
// fresh mapping's would have to be made and zeroed.
void* ZeroedBlockKept(size_t bytes, EZeroedBlockWunsch wish) {
    if (bytes > SIZE_MAX - 2 * kZeroedBlockLargePage) {
        return nullptr;
    }
    void* block = ZeroedBlockStore().Take(ZeroedBlockMappedSize(bytes), [wish](const auto& h) {
        return ZeroedBlockEignung(h, wish);
    });
    if (block == nullptr) {
        return nullptr;
    }
    CZeroedBlockHeader& header = ZeroedBlockHeaderOf(block);
    if (wish == EZeroedBlockWunsch::GanzLeer && !header.Leer()) {
        std::memset(block, 0, bytes);
    }
    // The block is the taker's now, no longer known to read zero; its kind
    // of pages stays as mapped.
    header.m_MappedBytes &= ~CZeroedBlockHeader::kLeer;
    return block;
}

// Gives the pages of a block about to be kept to the system to take back
// should it run short; a page it takes reads zero when the block is next
// used.
void ZeroedBlockOffer(void* block) {
    const CZeroedBlockHeader header = ZeroedBlockHeaderOf(block);
    const size_t before = size_t(static_cast<unsigned char*>(block) -
                                 static_cast<unsigned char*>(header.m_Start));
    madvise(block, header.Mapped() - before, MADV_FREE);
}

}  // namespace

void* AllocateZeroedBlock(size_t bytes, EBlockNutzung use) {
    if (bytes < kZeroedBlockMappedFrom) {
        return ZeroedBlockFromHeap(bytes);
    }
    const EZeroedBlockWunsch wish = use == EBlockNutzung::Ganz ? EZeroedBlockWunsch::GanzLeer
                                                               : EZeroedBlockWunsch::Verstreut;
    if (void* kept = ZeroedBlockKept(bytes, wish)) {
        return kept;
    }
    return ZeroedBlockMapped(bytes, use);
}

void* AllocateOverwrittenBlock(size_t bytes) {
    if (bytes < kZeroedBlockMappedFrom) {
        return ZeroedBlockFromHeap(bytes);
    }
    if (void* kept = ZeroedBlockKept(bytes, EZeroedBlockWunsch::Ueberschrieben)) {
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
        ZeroedBlockOffer(block);
        if (ZeroedBlockKeep(block)) {
            return;
        }
    }
    munmap(header.m_Start, header.Mapped());
}

void ReleaseClearedBlock(void* block) {
    if (block == nullptr) {
        return;
    }
    CZeroedBlockHeader& header = ZeroedBlockHeaderOf(block);
    if (header.m_MappedBytes == 0) {
        std::free(header.m_Start);
        return;
    }
#ifndef NDEBUG
    // An owner that left a mark would hand it to the next scratch map.
    const size_t before = size_t(static_cast<unsigned char*>(block) -
                                 static_cast<unsigned char*>(header.m_Start));
    const auto* bytes = static_cast<const unsigned char*>(block);
    for (size_t i = 0; i < header.Mapped() - before; ++i) {
        assert(bytes[i] == 0 && "a block given back as cleared holds a mark");
    }
#endif
    ZeroedBlockOffer(block);
    header.m_MappedBytes |= CZeroedBlockHeader::kLeer;
    if (ZeroedBlockKeep(block)) {
        return;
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
