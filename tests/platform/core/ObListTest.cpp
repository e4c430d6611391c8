#include "platform/core/ObList.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CollectionArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PtrList.h"

using namespace collection_test;

// A small serialisable object for the list archives.
class CListTestItem : public CObject {
    DECLARE_SERIAL(CListTestItem)

public:
    explicit CListTestItem(DWORD value = 0) : m_value(value) { ++s_live; }
    ~CListTestItem() override { --s_live; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }

    DWORD m_value;
    static int s_live;
};
int CListTestItem::s_live = 0;
IMPLEMENT_SERIAL(CListTestItem, CObject, 1)

namespace {

// Elements of the pointer-list tests are addresses in this table; the helpers
// turn a list back into table indices.
int g_items[10];
void* Item(int index) {
    return &g_items[index];
}
int IndexOf(void* element) {
    return int(static_cast<int*>(element) - g_items);
}

CPtrList* MakeList(const std::vector<int>& indices, CPtrList* list) {
    for (int index : indices)
        list->AddTail(Item(index));
    return list;
}

// The elements from head to tail, after checking that the backward walk, the
// head and tail accessors and the count agree with the forward walk.
std::vector<int> Contents(const CPtrList& list) {
    std::vector<int> forward;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        forward.push_back(IndexOf(list.GetNext(pos)));
    std::vector<int> backward;
    for (POSITION pos = list.GetTailPosition(); pos != nullptr;)
        backward.insert(backward.begin(), IndexOf(list.GetPrev(pos)));
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(list.GetCount(), INT_PTR(forward.size()));
    EXPECT_EQ(list.IsEmpty(), forward.empty());
    if (!forward.empty()) {
        EXPECT_EQ(IndexOf(list.GetHead()), forward.front());
        EXPECT_EQ(IndexOf(list.GetTail()), forward.back());
    }
    return forward;
}

// A node-block source that remembers the blocks it handed out and not yet
// got back, and checks that each comes back with the size it went out with.
std::set<void*> g_obListTestBlocks;
std::size_t g_obListTestBlocksTaken = 0;
std::size_t g_obListTestBlockBytes = 0;
void* ObListTestTakeBlock(std::size_t bytes) {
    void* block = ::operator new(bytes);
    g_obListTestBlocks.insert(block);
    ++g_obListTestBlocksTaken;
    g_obListTestBlockBytes = bytes;
    return block;
}
void ObListTestReturnBlock(void* block, std::size_t bytes) {
    EXPECT_EQ(g_obListTestBlocks.erase(block), 1u);
    EXPECT_EQ(bytes, g_obListTestBlockBytes);
    ::operator delete(block);
}
constexpr CNodeBlockSource kObListTestSource{&ObListTestTakeBlock, &ObListTestReturnBlock};

struct ListCase {
    const char* name;
    std::vector<int> initial;
    std::function<void(CPtrList&)> operation;
    std::vector<int> expected;
};

TEST(ObListTest, ListOperations) {
    const auto at = [](CPtrList& l, int index) { return l.FindIndex(index); };
    const ListCase cases[] = {
        {"InsertBeforeHead",
         {0, 1, 2},
         [&](CPtrList& l) { l.InsertBefore(at(l, 0), Item(9)); },
         {9, 0, 1, 2}},
        {"InsertBeforeNullIsHead",
         {0, 1, 2},
         [](CPtrList& l) { l.InsertBefore(nullptr, Item(9)); },
         {9, 0, 1, 2}},
        {"InsertBeforeTail",
         {0, 1, 2},
         [&](CPtrList& l) { l.InsertBefore(at(l, 2), Item(9)); },
         {0, 1, 9, 2}},
        {"InsertAfterTail",
         {0, 1, 2},
         [&](CPtrList& l) { l.InsertAfter(at(l, 2), Item(9)); },
         {0, 1, 2, 9}},
        {"InsertAfterNullIsTail",
         {0, 1, 2},
         [](CPtrList& l) { l.InsertAfter(nullptr, Item(9)); },
         {0, 1, 2, 9}},
        {"InsertAfterHead",
         {0, 1, 2},
         [&](CPtrList& l) { l.InsertAfter(at(l, 0), Item(9)); },
         {0, 9, 1, 2}},
        {"InsertIntoEmpty", {}, [](CPtrList& l) { l.InsertBefore(nullptr, Item(9)); }, {9}},
        {"RemoveAtHead", {0, 1, 2}, [&](CPtrList& l) { l.RemoveAt(at(l, 0)); }, {1, 2}},
        {"RemoveAtMiddle", {0, 1, 2}, [&](CPtrList& l) { l.RemoveAt(at(l, 1)); }, {0, 2}},
        {"RemoveAtTail", {0, 1, 2}, [&](CPtrList& l) { l.RemoveAt(at(l, 2)); }, {0, 1}},
        {"RemoveOnlyThenAdd",
         {0},
         [&](CPtrList& l) {
             l.RemoveAt(at(l, 0));
             l.AddTail(Item(5));
         },
         {5}},
        {"RemoveHeadReturnsIt",
         {0, 1, 2},
         [](CPtrList& l) { EXPECT_EQ(IndexOf(l.RemoveHead()), 0); },
         {1, 2}},
        {"RemoveTailReturnsIt",
         {0, 1, 2},
         [](CPtrList& l) { EXPECT_EQ(IndexOf(l.RemoveTail()), 2); },
         {0, 1}},
        {"SetAtMiddle", {0, 1, 2}, [&](CPtrList& l) { l.SetAt(at(l, 1), Item(7)); }, {0, 7, 2}},
        {"GetAtIsAssignable",
         {0, 1, 2},
         [&](CPtrList& l) { l.GetAt(at(l, 2)) = Item(7); },
         {0, 1, 7}},
        {"AddHeadList",
         {0, 1},
         [](CPtrList& l) {
             CPtrList other;
             l.AddHead(MakeList({7, 8}, &other));
         },
         {7, 8, 0, 1}},
        {"AddTailList",
         {0, 1},
         [](CPtrList& l) {
             CPtrList other;
             l.AddTail(MakeList({7, 8}, &other));
         },
         {0, 1, 7, 8}},
        {"AddTailSelf", {0, 1, 2}, [](CPtrList& l) { l.AddTail(&l); }, {0, 1, 2, 0, 1, 2}},
        {"AddHeadSelf", {0, 1, 2}, [](CPtrList& l) { l.AddHead(&l); }, {0, 1, 2, 0, 1, 2}},
        {"RemoveAllThenAdd",
         {0, 1, 2},
         [](CPtrList& l) {
             l.RemoveAll();
             l.AddHead(Item(4));
         },
         {4}},
    };
    // Every case as well on node blocks from a source, two nodes a block so
    // that the lists span several, and on two local nodes before the blocks:
    // the memory changes nothing of the order.
    enum class Memory { Heap, Source, LocalThenSource };
    for (const Memory memory : {Memory::Heap, Memory::Source, Memory::LocalThenSource}) {
        for (const ListCase& c : cases) {
            const char* const memoryNames[] = {"", " from a source", " on local nodes"};
            SCOPED_TRACE(std::string(c.name) + memoryNames[int(memory)]);
            {
                alignas(CPtrList::NodeAlign()) unsigned char local[CPtrList::NodeBytes(2)];
                CPtrList list(memory == Memory::Heap ? 10 : 2);
                if (memory != Memory::Heap) {
                    EXPECT_TRUE(list.UseBlockSource(&kObListTestSource));
                }
                if (memory == Memory::LocalThenSource) {
                    EXPECT_TRUE(list.UseLocalNodes(local, sizeof(local)));
                }
                MakeList(c.initial, &list);
                c.operation(list);
                EXPECT_EQ(Contents(list), c.expected);
            }
            EXPECT_TRUE(g_obListTestBlocks.empty());
        }
    }
    EXPECT_GT(g_obListTestBlocksTaken, 0u);
}

// Local nodes serve a list that has handed out none yet; while they last no
// block is taken, and they are never given to the source.
TEST(ObListTest, LocalNodesComeBeforeBlocks) {
    g_obListTestBlocksTaken = 0;
    alignas(CPtrList::NodeAlign()) unsigned char local[CPtrList::NodeBytes(3)];
    {
        CPtrList list(2);
        ASSERT_TRUE(list.UseBlockSource(&kObListTestSource));
        ASSERT_TRUE(list.UseLocalNodes(local, sizeof(local)));
        MakeList({0, 1, 2}, &list);
        EXPECT_EQ(g_obListTestBlocksTaken, 0u);
        // A freed local node serves again before any block.
        list.RemoveHead();
        list.AddTail(Item(3));
        EXPECT_EQ(g_obListTestBlocksTaken, 0u);
        // Once they are used up, blocks follow.
        list.AddTail(Item(4));
        EXPECT_EQ(g_obListTestBlocksTaken, 1u);
        EXPECT_EQ(Contents(list), (std::vector<int>{1, 2, 3, 4}));
        // A list with nodes out takes no local nodes, nor does too small a room.
        EXPECT_FALSE(list.UseLocalNodes(local, sizeof(local)));
        list.RemoveAll();
        EXPECT_TRUE(g_obListTestBlocks.empty());
        EXPECT_FALSE(list.UseLocalNodes(local, CPtrList::NodeBytes(1) - 1));
        // Emptied, it takes them again.
        ASSERT_TRUE(list.UseLocalNodes(local, sizeof(local)));
        MakeList({5, 6}, &list);
        EXPECT_EQ(g_obListTestBlocksTaken, 1u);
        EXPECT_EQ(Contents(list), (std::vector<int>{5, 6}));
    }
    EXPECT_TRUE(g_obListTestBlocks.empty());
}

// The source is chosen while the list holds no block, and every block goes
// back to the source it came from, whatever is chosen later.
TEST(ObListTest, NodeBlocksGoBackToTheirSource) {
    g_obListTestBlocksTaken = 0;
    {
        CPtrList list(3);
        ASSERT_TRUE(list.UseBlockSource(&kObListTestSource));
        MakeList({0, 1, 2, 3, 4, 5, 6}, &list);
        EXPECT_EQ(g_obListTestBlocksTaken, 3u);
        EXPECT_EQ(g_obListTestBlockBytes, CPtrList::BlockBytes(3));
        // Holding blocks: the source stays.
        EXPECT_FALSE(list.UseBlockSource(nullptr));
        list.RemoveAll();
        EXPECT_TRUE(g_obListTestBlocks.empty());
        // Emptied: back to the general heap, which the source never sees.
        ASSERT_TRUE(list.UseBlockSource(nullptr));
        MakeList({0, 1, 2, 3}, &list);
        EXPECT_EQ(g_obListTestBlocksTaken, 3u);
        list.RemoveAll();
        ASSERT_TRUE(list.UseBlockSource(&kObListTestSource));
        MakeList({4, 5}, &list);
        EXPECT_EQ(Contents(list), (std::vector<int>{4, 5}));
        EXPECT_EQ(g_obListTestBlocks.size(), 1u);
    }
    EXPECT_TRUE(g_obListTestBlocks.empty());
    EXPECT_EQ(g_obListTestBlocksTaken, 4u);
}

TEST(ObListTest, FindAndFindIndex) {
    CPtrList list;
    MakeList({0, 1, 2, 1}, &list);
    struct FindCase {
        const char* name;
        int element;
        int startAfterIndex;  // -1: from the head
        int expectedIndex;    // -1: not found
    };
    const FindCase finds[] = {
        {"FirstMatch", 1, -1, 1},        {"AfterFirstMatch", 1, 1, 3}, {"AfterLastMatch", 1, 3, -1},
        {"StartAfterSkipsIt", 0, 0, -1}, {"Absent", 5, -1, -1},
    };
    for (const FindCase& c : finds) {
        SCOPED_TRACE(c.name);
        const POSITION start = c.startAfterIndex < 0 ? nullptr : list.FindIndex(c.startAfterIndex);
        const POSITION expected = c.expectedIndex < 0 ? nullptr : list.FindIndex(c.expectedIndex);
        EXPECT_EQ(list.Find(Item(c.element), start), expected);
    }

    const struct {
        INT_PTR index;
        int expectedItem;  // -1: nullptr
    } indices[] = {{-1, -1}, {0, 0}, {2, 2}, {3, 1}, {4, -1}, {1000, -1}};
    for (const auto& c : indices) {
        SCOPED_TRACE(c.index);
        const POSITION pos = list.FindIndex(c.index);
        if (c.expectedItem < 0) {
            EXPECT_EQ(pos, nullptr);
        } else {
            ASSERT_NE(pos, nullptr);
            EXPECT_EQ(IndexOf(list.GetAt(pos)), c.expectedItem);
        }
    }
}

TEST(ObListTest, RemovedNodesAreReusedAndPositionsStayValid) {
    CPtrList list(4);
    MakeList({0, 1, 2}, &list);
    const POSITION middle = list.FindIndex(1);
    const POSITION tail = list.GetTailPosition();
    list.RemoveTail();
    // The free-node chain hands the last freed node out first.
    EXPECT_EQ(list.AddTail(Item(3)), tail);
    // Growing over several blocks never moves a node.
    for (int i = 0; i < 50; ++i)
        list.AddHead(Item(i % 10));
    EXPECT_EQ(IndexOf(list.GetAt(middle)), 1);

    // Many grow and shrink cycles from both ends; ASan watches the blocks.
    for (int round = 0; round < 200; ++round) {
        for (int i = 0; i < round % 23; ++i) {
            if (i % 2)
                list.AddHead(Item(i % 10));
            else
                list.AddTail(Item(i % 10));
        }
        while (list.GetCount() > 3) {
            if (round % 2)
                list.RemoveHead();
            else
                list.RemoveTail();
        }
    }
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(Contents(list).size(), 3u);
}


// A block's untouched nodes are handed out front to back, and only once no
// freed node is left: the order a free chain holding the whole block gives.
TEST(ObListTest, FreedNodesComeBeforeTheBlocksUntouchedOnes) {
    CPtrList list(4);
    const POSITION first = list.AddTail(Item(0));
    const POSITION second = list.AddTail(Item(1));
    const auto* base = reinterpret_cast<const char*>(first);
    const std::ptrdiff_t stride = reinterpret_cast<const char*>(second) - base;
    ASSERT_GT(stride, 0);
    list.RemoveAt(second);
    list.RemoveAt(first);
    EXPECT_EQ(list.AddTail(Item(2)), first);
    EXPECT_EQ(list.AddTail(Item(3)), second);
    const POSITION third = list.AddTail(Item(4));
    EXPECT_EQ(reinterpret_cast<const char*>(third) - base, 2 * stride);
    const POSITION fourth = list.AddHead(Item(5));
    EXPECT_EQ(reinterpret_cast<const char*>(fourth) - base, 3 * stride);
    // The block is used up: a freed node comes back first, then a new block.
    list.RemoveAt(third);
    EXPECT_EQ(list.AddTail(Item(6)), third);
    const POSITION fifth = list.AddTail(Item(7));
    EXPECT_NE(fifth, nullptr);
    EXPECT_EQ(Contents(list), (std::vector<int>{5, 2, 3, 6, 7}));
    // After RemoveAll a new block serves front to back again.
    list.RemoveAll();
    const POSITION again = list.AddTail(Item(8));
    const POSITION next = list.AddTail(Item(9));
    EXPECT_EQ(reinterpret_cast<const char*>(next) - reinterpret_cast<const char*>(again), stride);
    EXPECT_EQ(Contents(list), (std::vector<int>{8, 9}));
}
TEST(ObListTest, DestructorAndRemoveAllLeaveElementsToTheirOwner) {
    const int liveBefore = CListTestItem::s_live;
    CListTestItem* a = new CListTestItem(1);
    CListTestItem* b = new CListTestItem(2);
    {
        CObList list;
        list.AddTail(a);
        list.AddTail(b);
        list.RemoveAll();
        list.AddTail(a);
    }
    EXPECT_EQ(CListTestItem::s_live, liveBefore + 2);
    EXPECT_EQ(a->m_value, 1u);
    delete a;
    delete b;
}

TEST(ObListTest, RunTimeClasses) {
    CObList obList;
    CPtrList ptrList;
    const CRuntimeClass* ob = obList.GetRuntimeClass();
    EXPECT_STREQ(ob->m_lpszClassName, "CObList");
    EXPECT_EQ(ob->m_wSchema, 0u);
    EXPECT_EQ(CRuntimeClass::FromName("CObList"), ob);
    EXPECT_TRUE(obList.IsSerializable());

    const CRuntimeClass* ptr = ptrList.GetRuntimeClass();
    EXPECT_STREQ(ptr->m_lpszClassName, "CPtrList");
    EXPECT_EQ(ptr->m_wSchema, NO_SCHEMA);
    EXPECT_EQ(ptr->m_pfnCreateObject, nullptr);
    EXPECT_FALSE(ptrList.IsSerializable());
    EXPECT_TRUE(ptrList.IsKindOf(RUNTIME_CLASS(CObject)));
}

TEST(ObListTest, ArchiveWithClassRecordsAndBackReference) {
    CListTestItem a(0x11111111), b(0x22222222);
    CObList list;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&a);

    // Indices: 1 class CObList, 2 the list, 3 class CListTestItem, 4 a, 5 b.
    const Bytes expected = Join({
        {0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00},
        Text("CObList"),
        {0x03, 0x00},  // count
        {0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00},
        Text("CListTestItem"),  // a: new class
        {0x11, 0x11, 0x11, 0x11},
        {0x03, 0x80, 0x22, 0x22, 0x22, 0x22},  // b: class 3, then its record
        {0x04, 0x00},                          // a again: object 4
    });
    const Bytes stored = StoreBytes([&](CArchive& ar) { ar << &list; });
    EXPECT_EQ(stored, expected);

    const int liveBefore = CListTestItem::s_live;
    CObject* loaded = nullptr;
    LoadBytes(stored, [&](CArchive& ar) {
        ar >> loaded;
        EXPECT_EQ(ar.GetRemaining(), 0u);
    });
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->IsKindOf(RUNTIME_CLASS(CObList)));
    CObList* loadedList = static_cast<CObList*>(loaded);
    ASSERT_EQ(loadedList->GetCount(), 3);
    EXPECT_EQ(CListTestItem::s_live, liveBefore + 2);
    POSITION pos = loadedList->GetHeadPosition();
    auto* first = static_cast<CListTestItem*>(loadedList->GetNext(pos));
    auto* second = static_cast<CListTestItem*>(loadedList->GetNext(pos));
    EXPECT_EQ(loadedList->GetNext(pos), first);
    EXPECT_EQ(first->m_value, 0x11111111u);
    EXPECT_EQ(second->m_value, 0x22222222u);

    // The list owns nothing: the objects are deleted by hand.
    delete first;
    delete second;
    delete loadedList;
}

TEST(ObListTest, DamagedCountsRaiseBeforeAllocating) {
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"HugeCountTenBytesLeft", Join({{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, Bytes(10, 0)})},
        // Three references need at least six bytes.
        {"CountAboveRemaining", {0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"ClassRecordCutShort", {0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00, 'C', 'L'}},
        {"CountCutShort", {0xFF, 0xFF, 0x01}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CObList list;
        try {
            LoadBytes(c.bytes, [&](CArchive& ar) { list.Serialize(ar); });
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
        EXPECT_TRUE(list.IsEmpty());
    }
}

}  // namespace
