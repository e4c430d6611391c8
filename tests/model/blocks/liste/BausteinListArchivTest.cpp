// The object-list form of a block list: golden bytes of a list holding a
// group with one block, the round trip, the older form without the group's
// version word, and the refusal of foreign objects and repeated blocks.

#include <gtest/gtest.h>

#include <cstring>

#include "../../ModelUmgebung.h"
#include "ListenBausteine.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Exceptions.h"
#include "platform/core/WordArrays.h"

namespace {

using listen_test::Kasten;
using test_support::Bytes;
using test_support::F32;
using test_support::F64;
using test_support::Join;
using test_support::Le16;
using test_support::Text;

Bytes Klasse(const char* name) {
    return Join({Le16(0xFFFF), Le16(1), Le16(uint16_t(std::strlen(name))), Text(name)});
}

class BausteinListArchiv : public ModelUmgebung {
protected:
    // The block base's own record of a block, as the base writes it.
    static Bytes Basis(FakeDesign& design, const CBaustein& block) {
        CBaustein basis;
        basis.CopyFrom(block);
        return Store(design, [&](CArchive& ar) { basis.Serialize(ar); });
    }
};

TEST_F(BausteinListArchiv, AGroupWithOneBlockHasItsGoldenBytesAndReadsBack) {
    FakeDesign design(1, FALSE);
    CBausteinList list;
    auto* group = new CGruppe;
    group->GetChildren().AddTail(Kasten({10, 20}, {5, 5}));
    group->SetOrigin(CFloatVect(10, 20));
    group->RecalcExtents();
    group->ResetTransform();
    list.AddTail(group);

    const Bytes bytes = Store(design, [&](CArchive& ar) { list.Serialize(ar); });
    const Bytes expected = Join({Le16(1), Klasse("CGruppe"), Basis(design, *group), Le16(1),
                                 Le16(1), Klasse("CBaustein"),
                                 Basis(design, *group->GetFirstBaustein())});
    EXPECT_EQ(bytes, expected);

    CBausteinList loaded;
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    ASSERT_EQ(loaded.GetCount(), 1);
    auto* back = dynamic_cast<CGruppe*>(loaded.GetAt(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetCount(), 1);
    EXPECT_EQ(back->GetOrigin().x, 10.0f);
    EXPECT_EQ(Store(design, [&](CArchive& ar) { loaded.Serialize(ar); }), bytes);
    loaded.DeleteAll();
    list.DeleteAll();
}

TEST_F(BausteinListArchiv, AnEmptyListIsItsCountAlone) {
    FakeDesign design(1, FALSE);
    CBausteinList list;
    EXPECT_EQ(Store(design, [&](CArchive& ar) { list.Serialize(ar); }), Le16(0));
}

TEST_F(BausteinListArchiv, DesignsOfFormatZeroCarryNoGroupVersionWord) {
    FakeDesign design(0, FALSE);
    // The block base of format 0: five short points, four float corners and
    // four doubles; then the empty child list.
    const Bytes bytes =
        Join({Le16(1), Klasse("CGruppe"), Le16(0), Le16(0), Le16(4), Le16(4), Le16(7), Le16(9),
              Le16(4), Le16(4), Le16(9), Le16(11), F32(7), F32(9), F32(11), F32(9), F32(11),
              F32(13), F32(7), F32(13), F64(100), F64(100), F64(0), F64(0), Le16(0)});
    CBausteinList loaded;
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetAt(0)->GetOrigin().x, 7.0f);
    EXPECT_EQ(loaded.GetAt(0)->GetRefPoint().y, 11.0f);
    loaded.DeleteAll();
}

TEST_F(BausteinListArchiv, ForeignObjectsAndRepeatedBlocksAreRefused) {
    FakeDesign design(1, FALSE);
    CDWordArray foreign;
    CObList withForeign;
    withForeign.AddTail(&foreign);
    const Bytes foreignBytes = Store(design, [&](CArchive& ar) { withForeign.Serialize(ar); });
    CBaustein* block = Kasten({0, 0});
    CObList twice;
    twice.AddTail(block);
    twice.AddTail(block);
    const Bytes twiceBytes = Store(design, [&](CArchive& ar) { twice.Serialize(ar); });
    delete block;
    // A count beyond the bytes left fails before anything is read.
    const Bytes hugeCount = Join({Le16(0xFFFF), test_support::Le32(1000000)});

    for (const Bytes* bytes : {&foreignBytes, &twiceBytes, &hugeCount}) {
        CBausteinList loaded;
        EXPECT_THROW(Load(design, *bytes, [&](CArchive& ar) { loaded.Serialize(ar); }),
                     CArchiveException);
        EXPECT_LE(loaded.GetCount(), 1);
        loaded.DeleteAll();
    }
}

}  // namespace

namespace {

class BausteinListArchivSicher : public BausteinListArchiv {
protected:
    // Loads into a fresh list; whether it was refused. The list is emptied.
    static bool Abgelehnt(FakeDesign& design, const Bytes& bytes) {
        CBausteinList loaded;
        bool refused = false;
        try {
            Load(design, bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        } catch (const CArchiveException& e) {
            refused = e.m_cause == CArchiveException::badIndex;
        }
        loaded.DeleteAll();
        return refused;
    }
    // A chain of groups, depth deep, around one block.
    static CGruppe* Kette(int depth) {
        auto* top = new CGruppe;
        CGruppe* g = top;
        for (int i = 1; i < depth; ++i) {
            auto* inner = new CGruppe;
            g->GetChildren().AddTail(inner);
            g = inner;
        }
        g->GetChildren().AddTail(Kasten({0, 0}));
        return top;
    }
};

TEST_F(BausteinListArchivSicher, NestingIsBoundedSoThatAFileCannotExhaustTheStack) {
    FakeDesign design(1, FALSE);
    for (int depth : {CGruppenLadeRahmen::kMaxGruppenTiefe, CGruppenLadeRahmen::kMaxGruppenTiefe + 1}) {
        CBausteinList list;
        list.AddTail(Kette(depth));
        const Bytes bytes = Store(design, [&](CArchive& ar) { list.Serialize(ar); });
        EXPECT_EQ(Abgelehnt(design, bytes), depth > CGruppenLadeRahmen::kMaxGruppenTiefe) << depth;
        list.DeleteAll();
    }
}

TEST_F(BausteinListArchivSicher, ABlockMetTwiceOrAGroupInsideItselfIsRefused) {
    FakeDesign design(1, FALSE);
    // Two groups sharing one child.
    CBaustein* shared = Kasten({0, 0});
    CGruppe a;
    CGruppe b;
    a.GetChildren().AddTail(shared);
    b.GetChildren().AddTail(shared);
    CBausteinList both;
    both.AddTail(&a);
    both.AddTail(&b);
    const Bytes sharedBytes = Store(design, [&](CArchive& ar) { both.Serialize(ar); });
    // A group among its own children.
    CGruppe self;
    self.GetChildren().AddTail(&self);
    CBausteinList selfList;
    selfList.AddTail(&self);
    const Bytes selfBytes = Store(design, [&](CArchive& ar) { selfList.Serialize(ar); });
    self.GetChildren().RemoveAll();
    b.GetChildren().RemoveAll();
    both.RemoveAll();
    selfList.RemoveAll();

    EXPECT_TRUE(Abgelehnt(design, sharedBytes));
    EXPECT_TRUE(Abgelehnt(design, selfBytes));
    // After a refusal the next load starts afresh.
    CBausteinList fine;
    fine.AddTail(Kette(3));
    EXPECT_FALSE(Abgelehnt(design, Store(design, [&](CArchive& ar) { fine.Serialize(ar); })));
    fine.DeleteAll();
}

}  // namespace
