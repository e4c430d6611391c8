/*
 * Checks how CDataList orders, finds, hands over and stores its objects. Most cases fill lists
 * with objects told apart by their start x, change a list and compare the row of x values. The
 * record cases write a list through an archive with a FakeDesign, compare the bytes or read them
 * into a second list, and expect no bytes left over. Lists that own their objects sit in a small
 * holder that deletes them at the end of the test, even when an ASSERT leaves it early.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ModelUmgebung.h"
#include "geometry/SFloatVectArray.h"
#include "model/DataList.h"
#include "platform/core/Exceptions.h"

namespace {

using test_support::Bytes;
using test_support::F32;
using test_support::Join;
using test_support::Le16;
using test_support::Le32;
using test_support::Text;

// Owns the objects of a list for the test's lifetime.
struct ListeMitBesitz {
    // Deletes whatever it still holds at the end. An object must therefore stand in one such list
    // at most, or it would be deleted twice.
    CDataList list;
    ~ListeMitBesitz() { list.DeleteAll(); }
};

// The start x serves as the object's name in the comparisons. The caller takes ownership, here by
// adding it to an owning list.
CDataObject* Objekt(float startX) {
    auto* object = new CDataObject(kObjektSonder);
    object->SetStartpunkt(CFloatVect(startX, 0));
    return object;
}

std::vector<float> StartXs(const CDataList& list) {
    std::vector<float> xs;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        xs.push_back(list.GetNext(pos)->GetStartpunkt().x);
    }
    return xs;
}

TEST(DataList, ClonesGoBeforeTheNthElementOrToTheTail) {
    ListeMitBesitz ziel, quelle;
    for (float x : {1.f, 2.f, 3.f})
        ziel.list.AddTail(Objekt(x));
    for (float x : {8.f, 9.f})
        quelle.list.AddTail(Objekt(x));
    // 5 lies beyond the three elements, so the clones go to the tail.
    ziel.list.InsertClones(5, &quelle.list);
    EXPECT_EQ(StartXs(ziel.list), (std::vector<float>{1, 2, 3, 8, 9}));
    // The number counts from zero here: 1 puts the clones before the second element, while
    // GetObjectAt(1) is the first.
    ziel.list.InsertClones(1, &quelle.list);
    EXPECT_EQ(StartXs(ziel.list), (std::vector<float>{1, 8, 9, 2, 3, 8, 9}));
    EXPECT_EQ(StartXs(quelle.list), (std::vector<float>{8, 9}));
    // The clones are new objects.
    EXPECT_NE(ziel.list.GetObjectAt(2), quelle.list.GetObjectAt(1));
}

TEST(DataList, InsertListAfterHandsTheObjectsOver) {
    ListeMitBesitz ziel, quelle;
    for (float x : {1.f, 2.f})
        ziel.list.AddTail(Objekt(x));
    for (float x : {7.f, 8.f})
        quelle.list.AddTail(Objekt(x));
    // Returns the position of the first object handed over. The source list must end up empty,
    // because both holders delete what they contain.
    const POSITION first = ziel.list.InsertListAfter(ziel.list.GetHeadPosition(), &quelle.list);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ziel.list.GetAt(first)->GetStartpunkt().x, 7.f);
    EXPECT_TRUE(quelle.list.IsEmpty());
    EXPECT_EQ(StartXs(ziel.list), (std::vector<float>{1, 7, 8, 2}));
    // The source is empty by now: there is nothing to insert, the result is null and the target
    // stays as it was.
    EXPECT_EQ(ziel.list.InsertListAfter(nullptr, &quelle.list), nullptr);

    quelle.list.AddTail(Objekt(5));
    // With objects to hand over, a null position means the tail.
    ziel.list.InsertListAfter(nullptr, &quelle.list);
    EXPECT_EQ(StartXs(ziel.list), (std::vector<float>{1, 7, 8, 2, 5}));
}

TEST(DataList, PositionsAreOneBasedAndMissingGivesNull) {
    ListeMitBesitz liste;
    EXPECT_EQ(liste.list.GetObjectAt(1), nullptr);
    for (float x : {1.f, 2.f, 3.f})
        liste.list.AddTail(Objekt(x));
    CDataObject* zwei = liste.list.GetObjectAt(2);
    ASSERT_NE(zwei, nullptr);
    EXPECT_EQ(zwei->GetStartpunkt().x, 2.f);
    EXPECT_EQ(liste.list.GetObjectAt(0), nullptr);
    EXPECT_EQ(liste.list.GetObjectAt(4), nullptr);
    EXPECT_EQ(liste.list.GetObjectIndex(zwei), 2);
    CDataObject fremd(kObjektPlain);
    // 0 is free to mean "not in the list" because positions begin at 1.
    EXPECT_EQ(liste.list.GetObjectIndex(&fremd), 0);
    EXPECT_EQ(liste.list.GetNextObject(zwei), liste.list.GetObjectAt(3));
    EXPECT_EQ(liste.list.GetPrevObject(zwei), liste.list.GetObjectAt(1));
    EXPECT_EQ(liste.list.GetNextObject(liste.list.GetObjectAt(3)), nullptr);
    EXPECT_EQ(liste.list.GetPrevObject(liste.list.GetObjectAt(1)), nullptr);
    EXPECT_EQ(liste.list.GetNextObject(&fremd), nullptr);
}

TEST(DataList, BoundingRectJoinsTheObjects) {
    ListeMitBesitz liste;
    EXPECT_EQ(liste.list.GetBoundingRect(), CRect(0, 0, 0, 0));
    auto* a = Objekt(10);
    a->ExtendBounds(5, 5);
    auto* b = Objekt(-4);
    liste.list.AddTail(a);
    liste.list.AddTail(b);
    // The first object spans (10, 0) to (15, 5). The second is a bare point, a 1 by 1 rectangle at
    // (-4, 0), and moves the left edge to -4.
    EXPECT_EQ(liste.list.GetBoundingRect(), CRect(-4, 0, 15, 5));
}

class DataListRecord : public ModelUmgebung {};

TEST_F(DataListRecord, ObjectListFormatWithClassNamesAndBackReferences) {
    FakeDesign design(1, FALSE);
    ListeMitBesitz liste;
    for (float x : {1.f, 2.f}) {
        auto* object = new CStichObject();
        object->SetStartpunkt(CFloatVect(x, 0));
        liste.list.AddTail(object);
    }
    const Bytes bytes = Store(design, [&](CArchive& ar) { liste.list.Serialize(ar); });
    // The common part is a version word, the kind and eight floats: start, end offset, largest and
    // smallest extent, each as x and y. The words after the floats are what CStichObject adds.
    auto record = [](float x) {
        return Join({Le16(3), Le16(9), F32(x), F32(0), F32(0), F32(0), F32(0), F32(0), F32(0),
                     F32(0), Le16(1), Le32(0xFFFFFFFF), Le32(0xFFFFFFFF), Le16(1), Le16(0)});
    };
    // Count, a new class record with schema 1 and the name, the first
    // object; then the class by its index (1) and the second object.
    EXPECT_EQ(bytes, Join({Le16(2), Le16(0xFFFF), Le16(1), Le16(12), Text("CStichObject"),
                           record(1), Le16(0x8001), record(2)}));

    ListeMitBesitz geladen;
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { geladen.list.Serialize(ar); }), 0u);
    ASSERT_EQ(geladen.list.GetCount(), 2);
    EXPECT_TRUE(geladen.list.GetObjectAt(1)->IsKindOf(RUNTIME_CLASS(CStichObject)));
    EXPECT_EQ(StartXs(geladen.list), (std::vector<float>{1, 2}));
}

TEST_F(DataListRecord, MixedClassesRoundTrip) {
    FakeDesign design(5, TRUE);
    ListeMitBesitz liste;
    liste.list.AddTail(Objekt(3));
    auto* stich = new CStichObject();
    stich->GetStiche().Add(CSFloatVect(0, 0, 0));
    // The Stop flag makes this stitch count as a function: two stitches are expected back, one of
    // them a function.
    stich->GetStiche().Add(CSFloatVect(4, 5, StichFlag::Stop));
    stich->UpdateExtent(0);
    liste.list.AddTail(stich);
    const Bytes bytes = Store(design, [&](CArchive& ar) { liste.list.Serialize(ar); });

    ListeMitBesitz geladen;
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { geladen.list.Serialize(ar); }), 0u);
    ASSERT_EQ(geladen.list.GetCount(), 2);
    EXPECT_EQ(geladen.list.GetObjectAt(1)->GetTyp(), kObjektSonder);
    const auto* zurueck = dynamic_cast<CStichObject*>(geladen.list.GetObjectAt(2));
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->GetStichAnzahl(), 2);
    EXPECT_EQ(zurueck->GetFunktionsAnzahl(), 1);
    // Storing the loaded list again must give the same bytes, which covers the fields without a
    // check of their own.
    EXPECT_EQ(Store(design, [&](CArchive& ar) { geladen.list.Serialize(ar); }), bytes);
}

TEST_F(DataListRecord, ForeignObjectsAreRefused) {
    FakeDesign design(1, FALSE);
    // A list holding a design object and then a point list.
    CObList fremd;
    // The first object is acceptable, so the refusal comes when part of the list has already been
    // read. The list must still be empty after the exception.
    CDataObject objekt(kObjektSonder);
    CSFloatVectArray punkte;
    fremd.AddTail(static_cast<CObject*>(&objekt));
    fremd.AddTail(static_cast<CObject*>(&punkte));
    const Bytes bytes = Store(design, [&](CArchive& ar) { fremd.Serialize(ar); });
    // Both objects live on the stack, so they are taken out and not deleted.
    fremd.RemoveAll();
    ListeMitBesitz geladen;
    EXPECT_THROW(Load(design, bytes, [&](CArchive& ar) { geladen.list.Serialize(ar); }),
                 CArchiveException);
    EXPECT_TRUE(geladen.list.IsEmpty());
}

}  // namespace
