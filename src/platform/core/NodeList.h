#pragma once
// The doubly linked list behind CObList, CPtrList and CStringList. Nodes are
// taken from blocks of `blockSize` nodes and go back to a free-node chain when
// their element is removed, so a list that grows and shrinks reuses its memory;
// the blocks themselves are released only by RemoveAll and the destructor.
// A new block's nodes are handed out front to back straight from the block,
// after the nodes of the free chain: most lists are short, and chaining the
// nodes of a block that is mostly left unused costs more than the list's work.
// The blocks come from the general heap, unless the list is told to take them
// from a block source (UseBlockSource), as lists made and deleted by the
// thousand do.
//
// Positions stay valid until their own element is removed: adding or removing
// other elements never moves a node.
//
// Preconditions (not checked, as for the arrays): the head and tail accessors
// and RemoveHead/RemoveTail need a non-empty list; a position passed in must
// be a live position of this list (nullptr only where stated).

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/Position.h"
#include "platform/core/Types.h"

// Where a list's node blocks come from and go back to, instead of the general
// heap. Every block of one list has the same size, passed to both calls; the
// memory must be aligned as ::operator new aligns it.
struct CNodeBlockSource {
    void* (*allocate)(std::size_t bytes);
    void (*release)(void* block, std::size_t bytes);
};

template <class TYPE, class ARG_TYPE = const TYPE&>
class CNodeList : public CObject {
public:
    explicit CNodeList(INT_PTR blockSize = 10) : m_nBlockSize(blockSize > 0 ? blockSize : 1) {}
    ~CNodeList() override { RemoveAll(); }
    CNodeList(const CNodeList&) = delete;
    CNodeList& operator=(const CNodeList&) = delete;

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return m_pHead->Data(); }
    const TYPE& GetHead() const { return m_pHead->Data(); }
    TYPE& GetTail() { return m_pTail->Data(); }
    const TYPE& GetTail() const { return m_pTail->Data(); }

    POSITION GetHeadPosition() const { return ToPosition(m_pHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pTail); }

    // The element at `pos`; `pos` moves to the next (previous) element, or to
    // nullptr past the end.
    TYPE& GetNext(POSITION& pos) { return Step(pos, &CNode::pNext); }
    const TYPE& GetNext(POSITION& pos) const { return Step(pos, &CNode::pNext); }
    TYPE& GetPrev(POSITION& pos) { return Step(pos, &CNode::pPrev); }
    const TYPE& GetPrev(POSITION& pos) const { return Step(pos, &CNode::pPrev); }

    TYPE& GetAt(POSITION pos) { return ToNode(pos)->Data(); }
    const TYPE& GetAt(POSITION pos) const { return ToNode(pos)->Data(); }
    void SetAt(POSITION pos, ARG_TYPE element) { ToNode(pos)->Data() = element; }

    POSITION AddHead(ARG_TYPE element) { return LinkBefore(m_pHead, element); }
    POSITION AddTail(ARG_TYPE element) { return LinkAfter(m_pTail, element); }

    // Add every element of `list` in its order before the head or after the
    // tail. A list may be added to itself (its elements appear twice).
    void AddHead(const CNodeList* list) {
        if (list == nullptr)
            return;
        INT_PTR remaining = list->m_nCount;  // fixed first: `list` may be this list
        POSITION pos = list->GetTailPosition();
        while (remaining-- > 0)
            AddHead(list->GetPrev(pos));
    }
    void AddTail(const CNodeList* list) {
        if (list == nullptr)
            return;
        INT_PTR remaining = list->m_nCount;
        POSITION pos = list->GetHeadPosition();
        while (remaining-- > 0)
            AddTail(list->GetNext(pos));
    }

    // A null position inserts at the head (InsertBefore) or tail (InsertAfter).
    POSITION InsertBefore(POSITION pos, ARG_TYPE element) {
        return pos == nullptr ? AddHead(element) : LinkBefore(ToNode(pos), element);
    }
    POSITION InsertAfter(POSITION pos, ARG_TYPE element) {
        return pos == nullptr ? AddTail(element) : LinkAfter(ToNode(pos), element);
    }

    TYPE RemoveHead() { return Take(m_pHead); }
    TYPE RemoveTail() { return Take(m_pTail); }
    void RemoveAt(POSITION pos) { Unlink(ToNode(pos)); }

    // Destroys the elements (for pointer lists: forgets them; the objects
    // pointed to stay with their owner) and releases every node block.
    void RemoveAll() {
        if constexpr (!std::is_trivially_destructible_v<TYPE>) {
            for (CNode* node = m_pHead; node != nullptr; node = node->pNext)
                node->Data().~TYPE();
        }
        while (m_pBlocks != nullptr) {
            CNode* block = m_pBlocks;
            m_pBlocks = block->pNext;
            ReleaseBlock(block);
        }
        m_pHead = m_pTail = m_pFree = nullptr;
        m_pFresh = m_pFreshEnd = nullptr;
        m_nCount = 0;
    }

    // The bytes of one node block of a list of `blockSize` nodes a block.
    static constexpr std::size_t BlockBytes(INT_PTR blockSize) {
        return sizeof(CNode) * std::size_t((blockSize > 0 ? blockSize : 1) + 1);
    }

    // The bytes of `nodes` nodes, for UseLocalNodes.
    static constexpr std::size_t NodeBytes(INT_PTR nodes) {
        return sizeof(CNode) * std::size_t(nodes > 0 ? nodes : 0);
    }
    static constexpr std::size_t NodeAlign() { return alignof(CNode); }

    // The first nodes come from `storage` (`bytes` long, aligned to
    // NodeAlign()), memory of the list's owner that outlives the list and is
    // never released; blocks follow once they are used up. A list with few
    // elements, made and deleted by the thousand, then takes no block at
    // all. Only a list that has handed out no node yet (new, or after
    // RemoveAll) takes them; otherwise nothing changes and the answer is
    // false. RemoveAll gives them up.
    bool UseLocalNodes(void* storage, std::size_t bytes) {
        if (m_pBlocks != nullptr || m_pFree != nullptr || m_pHead != nullptr ||
            m_pFresh != m_pFreshEnd || bytes < sizeof(CNode))
            return false;
        m_pFresh = static_cast<CNode*>(storage);
        m_pFreshEnd = m_pFresh + bytes / sizeof(CNode);
        std::uninitialized_default_construct(m_pFresh, m_pFreshEnd);
        return true;
    }

    // From now on the node blocks come from `source` (null: the general heap)
    // and go back to it. Only a list that holds no block yet (new, or after
    // RemoveAll) can change its source; otherwise nothing changes and the
    // answer is false. The source must serve until the list's last block is
    // released. Which memory the nodes use changes nothing of the list's order.
    bool UseBlockSource(const CNodeBlockSource* source) {
        static_assert(alignof(CNode) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        if (m_pBlocks != nullptr)
            return false;
        m_pBlockSource = source;
        return true;
    }

    // The first element equal to `value` after `startAfter` (from the head
    // when null), or nullptr.
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
        CNode* node = startAfter == nullptr ? m_pHead : ToNode(startAfter)->pNext;
        for (; node != nullptr; node = node->pNext) {
            if (node->Data() == value)
                return ToPosition(node);
        }
        return nullptr;
    }

    // The position of the element with 0-based `index`, or nullptr when the
    // index is negative or not below the count.
    POSITION FindIndex(INT_PTR index) const {
        if (index < 0 || index >= m_nCount)
            return nullptr;
        CNode* node = m_pHead;
        while (index-- > 0)
            node = node->pNext;
        return ToPosition(node);
    }

private:
    // A node is plain memory; its element is constructed only while the node
    // is in the list. The first node of every block only links the blocks.
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        alignas(TYPE) unsigned char storage[sizeof(TYPE)];

        TYPE& Data() { return *std::launder(reinterpret_cast<TYPE*>(storage)); }
    };

    static CNode* ToNode(POSITION pos) { return reinterpret_cast<CNode*>(pos); }
    static POSITION ToPosition(CNode* node) { return reinterpret_cast<POSITION>(node); }

    static TYPE& Step(POSITION& pos, CNode* CNode::*link) {
        CNode* node = ToNode(pos);
        pos = ToPosition(node->*link);
        return node->Data();
    }

    // A node holding a copy of `element`; it is taken from the free chain,
    // or else the newest block's untouched nodes, only once the copy
    // succeeded, so a throwing copy leaves the list unchanged. Freed nodes
    // come first: a free chain whose block nodes were all chained at once
    // would hand them out in this same order.
    CNode* NewNode(ARG_TYPE element) {
        if (m_pFree == nullptr && m_pFresh == m_pFreshEnd)
            AddBlock();
        CNode* node = m_pFree != nullptr ? m_pFree : m_pFresh;
        ::new (static_cast<void*>(node->storage)) TYPE(element);
        if (m_pFree != nullptr)
            m_pFree = node->pNext;
        else
            ++m_pFresh;
        ++m_nCount;
        return node;
    }

    void AddBlock() {
        CNode* block = nullptr;
        if (m_pBlockSource == nullptr) {
            block = new CNode[m_nBlockSize + 1];
        } else {
            block = static_cast<CNode*>(m_pBlockSource->allocate(BlockBytes(m_nBlockSize)));
            std::uninitialized_default_construct_n(block, m_nBlockSize + 1);
        }
        block->pNext = m_pBlocks;
        m_pBlocks = block;
        m_pFresh = block + 1;
        m_pFreshEnd = block + 1 + m_nBlockSize;
    }

    // Nodes are trivially destructible: a block from a source only goes back.
    void ReleaseBlock(CNode* block) {
        static_assert(std::is_trivially_destructible_v<CNode>);
        if (m_pBlockSource == nullptr)
            delete[] block;
        else
            m_pBlockSource->release(block, BlockBytes(m_nBlockSize));
    }

    void FreeNode(CNode* node) {
        node->Data().~TYPE();
        node->pNext = m_pFree;
        m_pFree = node;
        --m_nCount;
    }

    POSITION LinkBefore(CNode* next, ARG_TYPE element) {
        CNode* node = NewNode(element);
        CNode* prev = next != nullptr ? next->pPrev : nullptr;
        Link(node, prev, next);
        return ToPosition(node);
    }

    POSITION LinkAfter(CNode* prev, ARG_TYPE element) {
        CNode* node = NewNode(element);
        CNode* next = prev != nullptr ? prev->pNext : nullptr;
        Link(node, prev, next);
        return ToPosition(node);
    }

    void Link(CNode* node, CNode* prev, CNode* next) {
        node->pPrev = prev;
        node->pNext = next;
        (prev != nullptr ? prev->pNext : m_pHead) = node;
        (next != nullptr ? next->pPrev : m_pTail) = node;
    }

    void Unlink(CNode* node) {
        (node->pPrev != nullptr ? node->pPrev->pNext : m_pHead) = node->pNext;
        (node->pNext != nullptr ? node->pNext->pPrev : m_pTail) = node->pPrev;
        FreeNode(node);
    }

    TYPE Take(CNode* node) {
        TYPE element(std::move(node->Data()));
        Unlink(node);
        return element;
    }

    CNode* m_pHead = nullptr;
    CNode* m_pTail = nullptr;
    CNode* m_pFree = nullptr;
    // The newest block's nodes not yet used: [m_pFresh, m_pFreshEnd).
    CNode* m_pFresh = nullptr;
    CNode* m_pFreshEnd = nullptr;
    CNode* m_pBlocks = nullptr;
    INT_PTR m_nCount = 0;
    INT_PTR m_nBlockSize;
    const CNodeBlockSource* m_pBlockSource = nullptr;
};
