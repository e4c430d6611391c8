/*
 * Pins the byte format of CArchive: small objects are stored, compared with hand-written bytes and
 * loaded back from them. Three serializable classes supply the objects: a flat record, a node with
 * a child pointer and one that accepts other schemas. Writing and reading must go through the
 * objects in the same order, since the indices in the golden bytes follow from it. The error tests
 * cut or replace parts of the golden bytes and check the cause of the exception. The last test
 * sends the nodes through a file on disk.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "support/ArchiveBytes.h"

// A plain record: a LONG and a WORD.
class CArcItem : public CObject {
    DECLARE_SERIAL(CArcItem)
public:
    CArcItem() = default;
    CArcItem(LONG value, WORD flag) : m_value(value), m_flag(flag) {}
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_value << m_flag;
        } else {
            ar >> m_value >> m_flag;
        }
    }
    LONG m_value = 0;
    WORD m_flag = 0;
};
// Schema 1 goes into the class record as the bytes 01 00. The class takes no other number: the
// same record with schema 2 is refused as badSchema.
IMPLEMENT_SERIAL(CArcItem, CObject, 1)

// A value and an owned child object, which may be the node itself.
class CArcNode : public CObject {
    DECLARE_SERIAL(CArcNode)
public:
    CArcNode() = default;
    CArcNode(LONG value, CObject* child) : m_value(value), m_child(child) {}
    ~CArcNode() override {
        // A self-reference is not ownership: without this test, deleting a node that is its own
        // child would enter the same destructor again.
        if (m_child != this) {
            delete m_child;
        }
    }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_value << m_child;
        } else {
            ar >> m_value;
            // CObject as the wanted class admits items as well as nodes. For a node that is its
            // own child this returns the node whose Serialize is still running, so the archive
            // must have given it an index before calling Serialize.
            m_child = ar.ReadObject(RUNTIME_CLASS(CObject));
        }
    }
    LONG m_value = 0;
    CObject* m_child = nullptr;
};
IMPLEMENT_SERIAL(CArcNode, CObject, 1)

// Accepts every stored schema and remembers the one it read.
class CArcVersioned : public CObject {
    DECLARE_SERIAL(CArcVersioned)
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_value;
        } else {
            m_loadedSchema = ar.GetObjectSchema();
            // The schema can be fetched once per object; a second call yields UINT(-1), so code
            // that needs it later has to keep the first answer.
            m_schemaAfterRead = ar.GetObjectSchema();
            ar >> m_value;
        }
    }
    BYTE m_value = 0;
    UINT m_loadedSchema = 0;
    UINT m_schemaAfterRead = 0;
};
// The 3 is the schema written to the archive; the flag lets ReadObject accept a different stored
// number and leaves it to Serialize to ask for it.
IMPLEMENT_SERIAL(CArcVersioned, CObject, VERSIONABLE_SCHEMA | 3)

namespace {

using test_support::ArchiveLoader;
using test_support::Bytes;
using test_support::Join;
using test_support::StoreBytes;
using test_support::Text;

// Turns the outcome of a read into a value to compare; none means that it finished without an
// archive exception. Other exception types pass through. As read is a plain function pointer,
// lambdas given to it can't capture.
CArchiveException::Cause LoadFailure(const Bytes& bytes, void (*read)(CArchive&)) {
    ArchiveLoader loader(bytes);
    try {
        read(loader.ar());
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

// Two items of one class, a null pointer and a back-reference to the first.
// Indices: 1 class CArcItem, 2 the first item, 3 the second.
const Bytes kItemsGolden = Join({
    {0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00},  // new class, schema 1, name length 8
    Text("CArcItem"),
    {0x44, 0x33, 0x22, 0x11, 0x05, 0x00},  // first item
    {0x01, 0x80},                          // class 1
    {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00},  // second item
    {0x00, 0x00},                          // null
    {0x02, 0x00},                          // the first item again
});

// The class takes index 1 and first takes 2, so storing &first again writes just the index, 02 00.
// The four different bytes of 0x11223344 would reveal a wrong byte order.
void WriteItems(CArchive& ar) {
    CArcItem first(0x11223344, 5);
    CArcItem second(-1, 0);
    ar << &first << &second << static_cast<CObject*>(nullptr) << &first;
}

void ReadItems(CArchive& ar) {
    std::unique_ptr<CArcItem> first;
    std::unique_ptr<CArcItem> second;
    CArcItem* raw = nullptr;
    ar >> raw;
    // A new object goes to its owner before the next read, which may throw on damaged bytes;
    // unwinding then frees what was loaded so far.
    first.reset(raw);
    ar >> raw;
    second.reset(raw);
    ar >> raw;
    EXPECT_EQ(raw, nullptr);
    // The back-reference yields the object that first already holds, so raw must stay unowned
    // here: a second owner would delete it twice.
    ar >> raw;
    EXPECT_EQ(raw, first.get());
}

// Nesting, interleaved class records and a node that refers to itself.
// Indices: 1 class CArcNode, 2 node A, 3 class CArcItem, 4 item X (A's child),
// 5 node B (its own child).
const Bytes kNodesGolden = Join({
    {0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00},
    Text("CArcNode"),
    {0x07, 0x00, 0x00, 0x00},  // A
    {0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00},
    Text("CArcItem"),
    {0x09, 0x00, 0x00, 0x00, 0x01, 0x00},  // X
    {0x01, 0x80, 0x08, 0x00, 0x00, 0x00},  // B
    {0x05, 0x00},                          // B's child: B
    {0x04, 0x00},                          // X again
});

// Storing a also stores its child inside a's record, so the child takes its index before b, and
// the final a.m_child is written as index 4 alone. Both nodes are locals: a deletes its heap item,
// b skips itself.
void WriteNodes(CArchive& ar) {
    CArcNode a(7, new CArcItem(9, 1));
    CArcNode b(8, nullptr);
    b.m_child = &b;
    ar << &a << &b << a.m_child;
}

// The object at x is the child that a already owns, so x is a plain pointer and valid only while a
// lives.
struct LoadedNodes {
    std::unique_ptr<CObject> a;
    std::unique_ptr<CObject> b;
    CObject* x = nullptr;
};

// A null class accepts whatever class is stored, which lets the truncation test run this over the
// item bytes too. If a later read throws, the local nodes frees what it holds.
LoadedNodes ReadNodes(CArchive& ar) {
    LoadedNodes nodes;
    nodes.a.reset(ar.ReadObject(nullptr));
    nodes.b.reset(ar.ReadObject(nullptr));
    nodes.x = ar.ReadObject(nullptr);
    return nodes;
}

// A failed ASSERT leaves just this function; the calling test goes on. Identity counts here, not
// equal values: the third object must be a's child itself.
void ExpectNodes(const LoadedNodes& nodes) {
    auto* a = dynamic_cast<CArcNode*>(nodes.a.get());
    auto* b = dynamic_cast<CArcNode*>(nodes.b.get());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->m_value, 7);
    EXPECT_EQ(b->m_value, 8);
    EXPECT_EQ(b->m_child, b);
    auto* x = dynamic_cast<CArcItem*>(a->m_child);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->m_value, 9);
    EXPECT_EQ(x->m_flag, 1);
    EXPECT_EQ(nodes.x, x);
}

TEST(ArchiveFormat, ObjectsClassesNullAndBackReferences) {
    EXPECT_EQ(StoreBytes(WriteItems), kItemsGolden);
    ArchiveLoader loader(kItemsGolden);
    std::unique_ptr<CObject> first(loader.ar().ReadObject(RUNTIME_CLASS(CArcItem)));
    std::unique_ptr<CObject> second(loader.ar().ReadObject(RUNTIME_CLASS(CArcItem)));
    EXPECT_EQ(loader.ar().ReadObject(RUNTIME_CLASS(CArcItem)), nullptr);
    EXPECT_EQ(loader.ar().ReadObject(RUNTIME_CLASS(CObject)), first.get());
    EXPECT_EQ(static_cast<CArcItem*>(first.get())->m_value, 0x11223344);
    EXPECT_EQ(static_cast<CArcItem*>(first.get())->m_flag, 5);
    EXPECT_EQ(static_cast<CArcItem*>(second.get())->m_value, -1);
    EXPECT_EQ(loader.ar().GetRemaining(), 0u);
}

TEST(ArchiveFormat, NestedObjectsAndSelfReference) {
    // A small buffer makes the archive refill in the middle of records.
    for (int bufferSize : {16, 4096}) {
        SCOPED_TRACE(bufferSize);
        EXPECT_EQ(StoreBytes(WriteNodes, bufferSize), kNodesGolden);
        ArchiveLoader loader(kNodesGolden, bufferSize);
        ExpectNodes(ReadNodes(loader.ar()));
        EXPECT_EQ(loader.ar().GetRemaining(), 0u);
    }
}

TEST(ArchiveFormat, ValuesAreLittleEndian) {
    // The types fix the widths: BOOL takes four bytes, char one. 1.5f is 0x3FC00000 and so ends in
    // C0 3F. The whole list comes to 34 bytes.
    const Bytes bytes = StoreBytes([](CArchive& ar) {
        ar << BYTE(0x81) << WORD(0x1234) << int16_t(-2) << char('Q') << BOOL(TRUE)
           << DWORD(0xA1B2C3D4) << int64_t(-3) << 1.5f << 2.0;
    });
    const Bytes expected = {0x81, 0x34, 0x12, 0xFE, 0xFF, 'Q',  0x01, 0x00, 0x00, 0x00, 0xD4, 0xC3,
                            0xB2, 0xA1, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                            0xC0, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40};
    EXPECT_EQ(bytes, expected);

    ArchiveLoader loader(expected);
    BYTE b;
    WORD w;
    int16_t s;
    char c;
    BOOL flag;
    DWORD d;
    int64_t ll;
    float f;
    double x;
    loader.ar() >> b >> w >> s >> c >> flag >> d >> ll >> f >> x;
    EXPECT_EQ(b, 0x81);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(c, 'Q');
    EXPECT_EQ(flag, TRUE);
    EXPECT_EQ(d, 0xA1B2C3D4u);
    EXPECT_EQ(ll, -3);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(x, 2.0);
}

TEST(ArchiveFormat, Counts) {
    // A count below 0xFFFF is one WORD. 0xFFFF itself is the escape, so that count already needs
    // the long form: FF FF, then the count as a DWORD.
    const struct {
        const char* name;
        DWORD_PTR count;
        Bytes bytes;
    } cases[] = {
        {"zero", 0, {0x00, 0x00}},
        {"largest short form", 0xFFFE, {0xFE, 0xFF}},
        {"smallest long form", 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {"above 16 bits", 0x10000, {0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar.WriteCount(c.count); }), c.bytes);

        // A count is accepted when that many bytes follow, and refused when one is missing.
        Bytes input = c.bytes;
        input.resize(input.size() + c.count);
        {
            ArchiveLoader loader(input);
            EXPECT_EQ(loader.ar().ReadCount(), c.count);
            EXPECT_EQ(loader.ar().GetRemaining(), c.count);
        }
        // With a count of zero nothing was appended, and pop_back would cut into the count itself.
        if (c.count != 0) {
            input.pop_back();
            EXPECT_EQ(LoadFailure(input, [](CArchive& ar) { ar.ReadCount(); }),
                      CArchiveException::endOfFile);
        }
    }
}

TEST(ArchiveFormat, StringLengths) {
    // The length is a byte, then a WORD after FF, then a DWORD after FF FF FF. 0xFFFE can't use
    // the WORD form because FF FE FF marks wide-character text, which the string error test
    // covers.
    const struct {
        const char* name;
        size_t length;
        Bytes prefix;
    } cases[] = {
        {"empty", 0, {0x00}},
        {"largest byte length", 254, {0xFE}},
        {"smallest word length", 255, {0xFF, 0xFF, 0x00}},
        {"largest word length", 0xFFFD, {0xFF, 0xFD, 0xFF}},
        {"smallest long length", 0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text(c.length, '\0');
        for (size_t i = 0; i < c.length; ++i) {
            text[i] = char('a' + i % 26);
        }
        const Bytes bytes =
            StoreBytes([&](CArchive& ar) { ar.WriteStringBytes(text.data(), text.size()); });
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin()));
        EXPECT_TRUE(std::equal(text.begin(), text.end(), bytes.begin() + c.prefix.size()));

        ArchiveLoader loader(bytes);
        EXPECT_EQ(loader.ar().ReadStringBytes(), text);
        EXPECT_EQ(loader.ar().GetRemaining(), 0u);
    }
}

TEST(ArchiveFormat, BigIndicesUseTheEscape) {
    // Index 1 is the class CArcItem, items take 2 .. 0x8000.
    constexpr size_t kItems = 0x7FFF;
    // Item i gets index i + 2. The items stay alive in one vector that is not resized, because a
    // back-reference is recognised by the object's address.
    std::vector<CArcItem> items(kItems);
    for (size_t i = 0; i < kItems; ++i) {
        items[i].m_value = LONG(i);
    }
    CArcNode late1(1, nullptr);  // new class 0x8001, node 0x8002
    CArcNode late2(2, nullptr);  // node 0x8003
    CArcItem last(3, 4);         // item 0x8004
    const Bytes bytes = StoreBytes([&](CArchive& ar) {
        for (const CArcItem& item : items) {
            ar << &item;
        }
        // items[0x7FFC] has index 0x7FFE, the last that fits the short form; items[0x7FFD] has
        // 0x7FFF, which is the escape value itself. After the escape the index is a DWORD, and the
        // class bit moves from 0x8000 to 0x80000000.
        ar << &items[0x7FFC] << &items[0x7FFD] << &late1 << &late2 << &late1 << &last;
    });

    const Bytes tail = Join({
        {0xFE, 0x7F},                          // index 0x7FFE: short form
        {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00},  // index 0x7FFF: escaped
        {0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00},
        Text("CArcNode"),
        {0x01, 0x00, 0x00, 0x00, 0x00, 0x00},
        {0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80},  // class 0x8001: escaped with the class bit
        {0x02, 0x00, 0x00, 0x00, 0x00, 0x00},
        {0xFF, 0x7F, 0x02, 0x80, 0x00, 0x00},              // object 0x8002
        {0x01, 0x80, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00},  // class 1 stays short
    });
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - tail.size(), bytes.end()), tail);

    ArchiveLoader loader(bytes);
    std::vector<std::unique_ptr<CObject>> loaded;
    for (size_t i = 0; i < kItems; ++i) {
        loaded.emplace_back(loader.ar().ReadObject(RUNTIME_CLASS(CArcItem)));
    }
    EXPECT_EQ(static_cast<CArcItem*>(loaded[0x7FFD].get())->m_value, 0x7FFD);
    EXPECT_EQ(loader.ar().ReadObject(nullptr), loaded[0x7FFC].get());
    EXPECT_EQ(loader.ar().ReadObject(nullptr), loaded[0x7FFD].get());
    std::unique_ptr<CObject> node1(loader.ar().ReadObject(RUNTIME_CLASS(CArcNode)));
    std::unique_ptr<CObject> node2(loader.ar().ReadObject(RUNTIME_CLASS(CArcNode)));
    EXPECT_EQ(static_cast<CArcNode*>(node2.get())->m_value, 2);
    EXPECT_EQ(loader.ar().ReadObject(nullptr), node1.get());
    std::unique_ptr<CObject> item(loader.ar().ReadObject(RUNTIME_CLASS(CArcItem)));
    EXPECT_EQ(static_cast<CArcItem*>(item.get())->m_flag, 4);
    EXPECT_EQ(loader.ar().GetRemaining(), 0u);
}

TEST(ArchiveFormat, VersionableSchemaReportsTheStoredOne) {
    CArcVersioned object;
    object.m_value = 0x5A;
    const Bytes stored = StoreBytes([&](CArchive& ar) { ar << &object; });
    // The versionable bit stays out of the file.
    EXPECT_EQ(stored, Join({{0xFF, 0xFF, 0x03, 0x00, 0x0D, 0x00}, Text("CArcVersioned"), {0x5A}}));

    for (BYTE schema : {1, 3, 7}) {
        SCOPED_TRACE(int(schema));
        Bytes bytes = stored;
        // Byte 2 is the low byte of the schema, after the two-byte new-class tag. 1 lies below the
        // class's own 3 and 7 above it; both must reach Serialize instead of raising badSchema.
        bytes[2] = schema;
        ArchiveLoader loader(bytes);
        std::unique_ptr<CObject> loaded(loader.ar().ReadObject(RUNTIME_CLASS(CArcVersioned)));
        auto* versioned = static_cast<CArcVersioned*>(loaded.get());
        EXPECT_EQ(versioned->m_loadedSchema, schema);
        EXPECT_EQ(versioned->m_schemaAfterRead, UINT(-1));
        EXPECT_EQ(versioned->m_value, 0x5A);
    }
}

TEST(ArchiveLoadErrors, DamagedInput) {
    // The removed bytes at offset are replaced by inserted. The class name starts at 6, the second
    // item's class reference at 20 and the last back-reference at 30. At 20 the map holds indices
    // 1 and 2; at 30 it holds 1 to 3, so 4 is the first past the end. The name length 0x41 is 65,
    // one over the limit.
    const struct {
        const char* name;
        size_t offset;
        size_t removed;
        Bytes inserted;
        CArchiveException::Cause cause;
    } cases[] = {
        {"wrong schema", 2, 1, {0x02}, CArchiveException::badSchema},
        {"unknown class name", 6, 1, {'X'}, CArchiveException::badClass},
        {"class of another kind", 6, 8, Text("CArcNode"), CArchiveException::badClass},
        {"class name with a zero byte", 13, 1, {0x00}, CArchiveException::badClass},
        {"class name over 64 bytes", 4, 1, {0x41}, CArchiveException::badClass},
        {"class reference zero", 20, 2, {0x00, 0x80}, CArchiveException::badIndex},
        {"class reference past the map", 20, 2, {0x07, 0x80}, CArchiveException::badIndex},
        {"class reference to an object", 20, 2, {0x02, 0x80}, CArchiveException::badIndex},
        {"escaped class reference past the map",
         20,
         2,
         {0xFF, 0x7F, 0x09, 0x00, 0x00, 0x80},
         CArchiveException::badIndex},
        {"object reference past the map", 30, 2, {0x04, 0x00}, CArchiveException::badIndex},
        {"object reference to a class", 30, 2, {0x01, 0x00}, CArchiveException::badIndex},
        {"escaped object reference past the map",
         30,
         2,
         {0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00},
         CArchiveException::badIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = kItemsGolden;
        bytes.erase(bytes.begin() + c.offset, bytes.begin() + c.offset + c.removed);
        bytes.insert(bytes.begin() + c.offset, c.inserted.begin(), c.inserted.end());
        EXPECT_EQ(LoadFailure(bytes, ReadItems), c.cause);
    }
}

TEST(ArchiveLoadErrors, BackReferenceOfAnotherClass) {
    ArchiveLoader loader(kNodesGolden);
    std::unique_ptr<CObject> a(loader.ar().ReadObject(RUNTIME_CLASS(CArcNode)));
    std::unique_ptr<CObject> b(loader.ar().ReadObject(RUNTIME_CLASS(CArcNode)));
    try {
        // The third record is the back-reference to X, an item. The class check must cover objects
        // already in the map as well as new ones.
        loader.ar().ReadObject(RUNTIME_CLASS(CArcNode));
        FAIL() << "an item was accepted as a node";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
}

TEST(ArchiveLoadErrors, TruncatedAtEveryOffset) {
    // Objects half read when the input ends must be freed (the leak checker
    // watches this test).
    for (const Bytes* golden : {&kItemsGolden, &kNodesGolden}) {
        for (size_t length = 0; length < golden->size(); ++length) {
            SCOPED_TRACE(length);
            const Bytes bytes(golden->begin(), golden->begin() + length);
            const auto cause = LoadFailure(bytes, [](CArchive& ar) {
                const LoadedNodes nodes = ReadNodes(ar);
                // The item bytes hold four records and ReadNodes takes three. With 30 or 31 bytes
                // those three succeed, and this read is the one that meets the end.
                ar.ReadObject(nullptr);
            });
            EXPECT_EQ(cause, CArchiveException::endOfFile);
        }
    }
}

TEST(ArchiveLoadErrors, StringsAndWrongDirection) {
    // The lengths promise more than follows: 3 bytes with 2 there, 0x100 with 1, 0x80000000 with
    // none. FF FE FF is taken as the wide-character marker, not as a length, and has its own
    // cause.
    const struct {
        const char* name;
        Bytes bytes;
        CArchiveException::Cause cause;
    } cases[] = {
        {"byte length past the end", {0x03, 'a', 'b'}, CArchiveException::endOfFile},
        {"word length past the end", {0xFF, 0x00, 0x01, 'a'}, CArchiveException::endOfFile},
        {"long length past the end",
         {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80},
         CArchiveException::endOfFile},
        {"wide-character marker",
         {0xFF, 0xFE, 0xFF, 0x01, 'a', 0x00},
         CArchiveException::genericException},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadFailure(c.bytes, [](CArchive& ar) { ar.ReadStringBytes(); }), c.cause);
    }

    CMemFile file;
    {
        CArchive storing(&file, CArchive::store);
        BYTE value;
        EXPECT_THROW(storing >> value, CArchiveException);
    }
    ArchiveLoader loader({0x00});
    try {
        loader.ar() << BYTE(1);
        FAIL() << "a loading archive accepted a write";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
}

TEST(ArchiveFile, RoundTripThroughARealFile) {
    quillet_test::ScratchFolder folder;
    const std::string path = folder / "Design.arc";
    {
        // The archive must be declared after the file: locals go in reverse order, so its flush
        // reaches a file that is still open. The 16-byte buffer is smaller than the 48 bytes of
        // the nodes.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        // No Close: the archive flushes when it goes.
        CArchive ar(&file, CArchive::store, 16);
        WriteNodes(ar);
    }
    std::ifstream in(path, std::ios::binary);
    const Bytes onDisk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(onDisk, kNodesGolden);

    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load, 16);
    EXPECT_EQ(ar.GetRemaining(), kNodesGolden.size());
    ExpectNodes(ReadNodes(ar));
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

}  // namespace
