#include "vuzevedur/edges/EdgePointPool.h"

#include <new>

#include "vuzevedur/Vuzevedur.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A slot in the free chain stays poisoned behind its link, so that AddressSanitizer
// still reports a point used after its `delete`.
#define QUILLET_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define QUILLET_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define QUILLET_POISON(address, size) ((void)(address), (void)(size))
#define QUILLET_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

static_assert(sizeof(CEDGE_POINT) <= CEdgePointPool::kSlotSize);

CEdgePointPool& CEdgePointPool::Instance() {
    static CEdgePointPool pool;
    return pool;
}

void* CEdgePointPool::Take() {
    CSlot* slot = m_pFree;
    if (slot != nullptr) {
        QUILLET_UNPOISON(slot, sizeof(CSlot));
        m_pFree = slot->m_pNext;
    } else {
        if (m_Used == kSlotsPerBlock) {
            // The next kept block, or a new one.
            if (m_Next == m_Blocks.size()) {
                m_Blocks.reserve(m_Blocks.size() + 1);
                m_Blocks.emplace_back(new CSlot[kSlotsPerBlock]);
                QUILLET_POISON(m_Blocks.back().get(), sizeof(CSlot) * kSlotsPerBlock);
            }
            ++m_Next;
            m_Used = 0;
        }
        slot = &m_Blocks[m_Next - 1][m_Used++];
        QUILLET_UNPOISON(slot, sizeof(CSlot));
    }
    ++m_Live;
    return slot;
}

void CEdgePointPool::Give(void* memory) noexcept {
    if (memory == nullptr) {
        return;
    }
    auto* slot = static_cast<CSlot*>(memory);
    slot->m_pNext = m_pFree;
    m_pFree = slot;
    QUILLET_POISON(reinterpret_cast<unsigned char*>(slot) + sizeof(CSlot*),
                   sizeof(CSlot) - sizeof(CSlot*));
    if (--m_Live == 0) {
        // Nothing is handed out: keep the first blocks for the next list.
        if (m_Blocks.size() > kKeptBlocks) {
            m_Blocks.resize(kKeptBlocks);
        }
        m_pFree = nullptr;
        m_Next = 0;
        m_Used = kSlotsPerBlock;
        for (const std::unique_ptr<CSlot[]>& block : m_Blocks) {
            QUILLET_POISON(block.get(), sizeof(CSlot) * kSlotsPerBlock);
        }
    }
}

void* CEDGE_POINT::operator new(size_t size) {
    if (size != sizeof(CEDGE_POINT)) {
        return ::operator new(size);  // a derived class of another size
    }
    return CEdgePointPool::Instance().Take();
}

void CEDGE_POINT::operator delete(void* point, size_t size) noexcept {
    if (size != sizeof(CEDGE_POINT)) {
        ::operator delete(point);
        return;
    }
    CEdgePointPool::Instance().Give(point);
}
