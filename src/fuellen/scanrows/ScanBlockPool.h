#pragma once
// Memory blocks of one size that go back to a chain of the thread when their
// object is deleted, and come from it for the next object. The scan rows of a
// fill and their crossings are made and deleted by the thousand, and the
// general heap is slow at that; what one fill gives back serves the next.
// The chain keeps at most MaxBlocks blocks; beyond that, and for objects of
// another size (a derived class), the general heap serves.
//
// The node blocks of the rows' lists come from such a chain as well, through
// the node-block source kScanNodeBlocks.
//
// Under the address sanitizer every object comes from the general heap, so
// that a use after deletion is still seen.

#include <cstddef>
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
            if (chain.head != nullptr && !chain.closed) {
                FreeBlock* block = chain.head;
                chain.head = block->next;
                --chain.count;
                return block;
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
            if (chain.count < kMaxBlocks && !chain.closed) {
                auto* block = ::new (p) FreeBlock{chain.head};
                chain.head = block;
                ++chain.count;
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
    struct Chain {
        FreeBlock* head = nullptr;
        std::size_t count = 0;
        // Set once the thread's chain is gone: objects deleted later, as the
        // program ends, go straight back to the general heap.
        bool closed = false;
        Chain() = default;
        Chain(const Chain&) = delete;
        Chain& operator=(const Chain&) = delete;
        ~Chain() {
            while (head != nullptr) {
                FreeBlock* next = head->next;
                ::operator delete(static_cast<void*>(head));
                head = next;
            }
            count = 0;
            closed = true;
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
