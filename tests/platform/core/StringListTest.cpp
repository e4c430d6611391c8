/*
 * Checks the string list through its positions, its editing calls and its archive format. Contents
 * reads a list in both directions and is the common way the tests compare a list with expected
 * texts. A long run of random edits is mirrored in a standard list, and the archive tests compare
 * exact bytes, load them back and feed in streams that end too early.
 */
#include "platform/core/StringList.h"

#include <cstdlib>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CollectionArchive.h"
#include "platform/core/Exceptions.h"

using namespace collection_test;

namespace {

// Walks the list from head and from tail and expects the same sequence, so a broken backward link
// shows up even when the forward order is right. GetNext and GetPrev advance pos themselves, which
// is why the loops have no step.
std::vector<std::string> Contents(const CStringList& list) {
    std::vector<std::string> texts;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        texts.push_back(list.GetNext(pos).str());
    std::vector<std::string> backward;
    for (POSITION pos = list.GetTailPosition(); pos != nullptr;)
        backward.insert(backward.begin(), list.GetPrev(pos).str());
    EXPECT_EQ(texts, backward);
    EXPECT_EQ(list.GetCount(), INT_PTR(texts.size()));
    return texts;
}

TEST(StringListTest, ValuesAndSearch) {
    CStringList list;
    list.AddTail("b");
    list.AddHead("a");
    const CString local("c");
    list.AddTail(local);
    list.InsertAfter(list.FindIndex(0), "b");
    EXPECT_EQ(Contents(list), (std::vector<std::string>{"a", "b", "b", "c"}));

    const POSITION firstB = list.Find("b");
    EXPECT_EQ(firstB, list.FindIndex(1));
    // The search starts behind the given position; otherwise it would return firstB again.
    EXPECT_EQ(list.Find("b", firstB), list.FindIndex(2));
    EXPECT_EQ(list.Find("B"), nullptr);  // exact comparison

    // GetAt gives access to the stored element, so the append changes the list itself.
    list.GetAt(firstB) += "!";
    EXPECT_EQ(list.RemoveHead(), CString("a"));
    EXPECT_EQ(list.RemoveTail(), CString("c"));
    EXPECT_EQ(Contents(list), (std::vector<std::string>{"b!", "b"}));

    CStringList copy;
    copy.AddTail(&list);
    // Emptying the source first shows that the copy owns its own elements.
    list.RemoveAll();
    EXPECT_EQ(Contents(copy), (std::vector<std::string>{"b!", "b"}));
}

// Random edits compared with a standard list: the strings are heap
// allocated, so ASan catches a node whose element is destroyed twice or never.
TEST(StringListTest, RandomEditsMatchAStandardList) {
    std::srand(12345);
    CStringList list(3);
    std::list<std::string> oracle;
    for (int step = 0; step < 5000; ++step) {
        const std::string text = "element number " + std::to_string(step);
        // An empty list still yields index 0, which avoids a modulo by zero and lets the insert
        // cases run on an empty list.
        const int index = oracle.empty() ? 0 : std::rand() % int(oracle.size());
        switch (std::rand() % 6) {
            case 0:
                list.AddHead(text.c_str());
                oracle.push_front(text);
                break;
            case 1:
                list.AddTail(text.c_str());
                oracle.push_back(text);
                break;
            case 2:
                list.InsertBefore(list.FindIndex(index), text.c_str());
                oracle.insert(std::next(oracle.begin(), index), text);
                break;
            case 3:
                list.InsertAfter(list.FindIndex(index), text.c_str());
                // In an empty list the new element becomes the only one, so the oracle must not
                // step past its end with index + 1.
                oracle.insert(std::next(oracle.begin(), oracle.empty() ? 0 : index + 1), text);
                break;
            case 4:
                if (!oracle.empty()) {
                    list.RemoveAt(list.FindIndex(index));
                    oracle.erase(std::next(oracle.begin(), index));
                }
                break;
            default:
                // Clearing is limited to steps divisible by 500, because a clear on every sixth
                // draw or so would keep the list short.
                if (step % 500 == 0) {
                    list.RemoveAll();
                    oracle.clear();
                }
                break;
        }
    }
    EXPECT_EQ(Contents(list), std::vector<std::string>(oracle.begin(), oracle.end()));
}

TEST(StringListTest, ArchiveBytes) {
    CStringList list;
    list.AddTail("ab");
    list.AddTail("");
    list.AddTail("Z\xFCrich");  // stored as the single byte of code page 1252
    // A little-endian word holds the count 3, then each text follows its length byte: 2, 0 and 6.
    const Bytes expected = Join({{0x03, 0x00, 0x02}, Text("ab"), {0x00, 0x06}, Text("Z\xFCrich")});
    const Bytes stored = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(stored, expected);

    CStringList loaded;
    LoadBytes(stored, [&](CArchive& ar) {
        loaded.Serialize(ar);
        // Nothing may be left over, or data stored behind the list would be read from the wrong
        // place.
        EXPECT_EQ(ar.GetRemaining(), 0u);
    });
    EXPECT_EQ(Contents(loaded), Contents(list));

    const CRuntimeClass* cls = list.GetRuntimeClass();
    EXPECT_STREQ(cls->m_lpszClassName, "CStringList");
    EXPECT_EQ(cls->m_wSchema, 0u);
    EXPECT_EQ(CRuntimeClass::FromName("CStringList"), cls);
}

TEST(StringListTest, DamagedInputRaises) {
    // The first row announces a huge count with ten bytes behind it, the second promises two
    // strings but holds one, and the third promises five characters and supplies two.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"HugeCountTenBytesLeft", Join({{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, Bytes(10, 0)})},
        {"SecondStringMissing", {0x02, 0x00, 0x01, 'a'}},
        {"StringCutShort", {0x01, 0x00, 0x05, 'a', 'b'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CStringList list;
        try {
            LoadBytes(c.bytes, [&](CArchive& ar) { list.Serialize(ar); });
            // Reached only when loading returns normally; an exception of another type passes the
            // handler and fails the test as well.
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
}

}  // namespace
