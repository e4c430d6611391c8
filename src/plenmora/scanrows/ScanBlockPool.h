#pragma once
// Memory blocks of one size that go back to a chain of the thread when their
// object is deleted, and come from it for the next object. The scan rows of a
// fill and their crossings are made and deleted by the thousand, and the
// general heap is slow at that; what one fill gives back serves the next.
// The chain takes its blocks from the heap in slabs of many blocks, at most
// MaxBlocks in all; beyond that the chain keeps at most MaxBlocks blocks
// taken one by one, and for objects of another size (a derived class) the
// general heap serves. A slab's blocks are handed out front to back once no
// given-back block is left, without being chained first: a fill rarely uses
// a whole slab.
//
// The node blocks of the rows' lists come from such a chain as well, through
// the node-block source kScanNodeBlocks.
//
// Under the address sanitizer every object comes from the general heap, so
// that a use after deletion is still seen.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>

#include "platform/core/NodeList.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUILLET_SCAN_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLET_SCAN_POOL_OFF 1
#endif
#endif

template <std::size_t Size, std::size_t MaxBlocks = (1 << 16)>
class CScanBlockPool {
public:
    static constexpr std::size_t kMaxBlocks = MaxBlocks;

    static void* Allocate(std::size_t size) {
#if !defined(QUILLET_SCAN_POOL_OFF)
        if (size == Size) {
            Chain& chain = ThreadChain();
            if (!chain.closed) {
                if (chain.head != nullptr) {
                    FreeBlock* block = chain.head;
                    chain.head = block->next;
                    --chain.count;
                    return block;
                }
                if (chain.fresh != chain.freshEnd || chain.Carve()) {
                    void* block = chain.fresh;
                    chain.fresh += Size;
                    return block;
                }
            }
        }
#endif
        return ::operator new(size);
    }

    static void Release(void* p, std::size_t size) {
        if (p == nullptr) {
            return;
        }
#if !defined(QUILLET_SCAN_POOL_OFF)
        if (size == Size) {
            Chain& chain = ThreadChain();
            if (chain.closed) {
                // A slab outlives the chain when blocks of it were still in
                // use as the thread ended; its blocks are not the heap's.
                if (!chain.InSlab(p)) {
                    ::operator delete(p);
                }
                return;
            }
            if (chain.count < kMaxBlocks || chain.InSlab(p)) {
                chain.Push(p);
                return;
            }
        }
#else
        (void)size;
#endif
        ::operator delete(p);
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static_assert(Size >= sizeof(FreeBlock));
    static_assert(Size % alignof(FreeBlock) == 0);
    // A run of blocks taken from the general heap at once, so that the
    // first fill of a thread does not ask the heap for every row and
    // crossing. Its blocks stay with the chain until the thread ends.
    struct Slab {
        Slab* next;
        std::size_t blocks;
        char* Begin() { return reinterpret_cast<char*>(this) + kSlabHeader; }
    };
    static constexpr std::size_t kSlabHeader =
        (sizeof(Slab) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
        alignof(std::max_align_t);
    // The first slab's blocks; each further slab holds as many as all
    // before it, up to kMaxSlabBlocks, and never more than kMaxBlocks
    // together.
    static constexpr std::size_t kFirstSlabBlocks = 32;
    static constexpr std::size_t kMaxSlabBlocks = 1024;

    struct Chain {
        FreeBlock* head = nullptr;
        std::size_t count = 0;
        Slab* slabs = nullptr;
        std::size_t carved = 0;
        // The newest slab's blocks not yet handed out: [fresh, freshEnd).
        // Heap blocks come only once they are used up, so `count` (of the
        // chain's blocks) decides alone how many heap blocks are kept.
        char* fresh = nullptr;
        char* freshEnd = nullptr;
        // Set once the thread's chain is gone: objects deleted later, as the
        // program ends, go straight back to the general heap.
        bool closed = false;
        Chain() = default;
        Chain(const Chain&) = delete;
        Chain& operator=(const Chain&) = delete;
        ~Chain() {
            // Blocks of the heap come only once the slabs hold kMaxBlocks.
            const bool mixed = carved == kMaxBlocks;
            std::size_t slabBlocksFree = std::size_t(freshEnd - fresh) / Size;
            fresh = freshEnd = nullptr;
            while (head != nullptr) {
                FreeBlock* next = head->next;
                if (!mixed || InSlab(head)) {
                    ++slabBlocksFree;
                } else {
                    ::operator delete(static_cast<void*>(head));
                }
                head = next;
            }
            count = 0;
            closed = true;
            // Blocks still in use keep their slabs (and the list of them)
            // alive for the rest of the program.
            if (slabBlocksFree == carved) {
                while (slabs != nullptr) {
                    Slab* next = slabs->next;
                    ::operator delete(static_cast<void*>(slabs));
                    slabs = next;
                }
                carved = 0;
            }
        }
        void Push(void* p) {
            head = ::new (p) FreeBlock{head};
            ++count;
        }
        // Takes a new slab, whose blocks come next; false once kMaxBlocks
        // are carved.
        bool Carve() {
            const std::size_t room = kMaxBlocks - carved;
            const std::size_t blocks =
                std::min(std::clamp(carved, kFirstSlabBlocks, kMaxSlabBlocks), room);
            if (blocks == 0) {
                return false;
            }
            auto* slab = static_cast<Slab*>(::operator new(kSlabHeader + blocks * Size));
            slab->next = slabs;
            slab->blocks = blocks;
            slabs = slab;
            carved += blocks;
            fresh = slab->Begin();
            freshEnd = fresh + blocks * Size;
            return true;
        }
        bool InSlab(const void* p) const {
            const auto* c = static_cast<const char*>(p);
            for (Slab* slab = slabs; slab != nullptr; slab = slab->next) {
                const char* begin = slab->Begin();
                if (std::less_equal<const char*>()(begin, c) &&
                    std::less<const char*>()(c, begin + slab->blocks * Size)) {
                    return true;
                }
            }
            return false;
        }
    };
    static Chain& ThreadChain() {
        thread_local Chain chain;
        return chain;
    }
};

// The node blocks of `Bytes` bytes of lists that live and die with scan rows
// (CNodeList::UseBlockSource): a row's crossing list takes one when its first
// crossing comes, and gives it back with the row.
template <std::size_t Bytes, std::size_t MaxBlocks>
inline constexpr CNodeBlockSource kScanNodeBlocks{&CScanBlockPool<Bytes, MaxBlocks>::Allocate,
                                                  &CScanBlockPool<Bytes, MaxBlocks>::Release};
