/*
 * Checks run-time class records: the walk along base classes, creation by name, two records under
 * one name, and their form in an archive. The macros give the small CObj classes different
 * abilities, while CTwinObject is told its record by the constructor, so one C++ type can stand
 * for both "CObjTwin" records. The twin records are not registered by themselves: a test holds
 * CClassRegistration objects, and their lifetime decides what a lookup of the name finds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/core/Object.h"

class CObjShape : public CObject {
    DECLARE_SERIAL(CObjShape)
};
IMPLEMENT_SERIAL(CObjShape, CObject, 1)

class CObjCircle : public CObjShape {
    DECLARE_DYNCREATE(CObjCircle)
};
IMPLEMENT_DYNCREATE(CObjCircle, CObjShape)

// Known to the run time, but without dynamic creation.
class CObjPlain : public CObject {
    DECLARE_DYNAMIC(CObjPlain)
};
IMPLEMENT_DYNAMIC(CObjPlain, CObject)

namespace {

// One class as two deliverables would each have it: two run-time class records
// of the same name, each with its own creation function.
class CTwinObject : public CObject {
public:
    explicit CTwinObject(const CRuntimeClass* cls) : m_class(cls) {}
    const CRuntimeClass* GetRuntimeClass() const override { return m_class; }
    const CRuntimeClass* m_class;
};

// Each record holds the address of its creation function, which in turn needs the address of the
// record. These extern declarations break the circle.
extern const CRuntimeClass kTwinFirst;
extern const CRuntimeClass kTwinSecond;
CObject* CreateTwinFirst() {
    return new CTwinObject(&kTwinFirst);
}
CObject* CreateTwinSecond() {
    return new CTwinObject(&kTwinSecond);
}
const CRuntimeClass kTwinFirst = {"CObjTwin", int(sizeof(CTwinObject)), 1, CreateTwinFirst,
                                  RUNTIME_CLASS(CObjShape)};
const CRuntimeClass kTwinSecond = {"CObjTwin", int(sizeof(CTwinObject)), 1, CreateTwinSecond,
                                   RUNTIME_CLASS(CObjShape)};
// A class of another deliverable that derives from the twin.
const CRuntimeClass kTwinChild = {"CObjTwinChild", int(sizeof(CTwinObject)), 1, nullptr,
                                  &kTwinFirst};

TEST(RuntimeClass, KindWalksTheBaseClasses) {
    CObjCircle circle;
    CObjShape shape;
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObjCircle)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObjShape)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(shape.IsKindOf(RUNTIME_CLASS(CObjCircle)));
    EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(CObjPlain)));
    EXPECT_FALSE(circle.IsKindOf(nullptr));
    EXPECT_TRUE(shape.IsSerializable());
    // Serializability is not inherited: the base CObjShape uses the SERIAL macros, its derived
    // class just DYNCREATE.
    EXPECT_FALSE(circle.IsSerializable());
}

TEST(RuntimeClass, CreationByName) {
    std::unique_ptr<CObject> circle(CRuntimeClass::CreateObject("CObjCircle"));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetRuntimeClass(), RUNTIME_CLASS(CObjCircle));
    std::unique_ptr<CObject> shape(CRuntimeClass::FromName("CObjShape")->CreateObject());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetRuntimeClass(), RUNTIME_CLASS(CObjShape));

    // A creation that cannot be done gives null. "cobjcircle" shows that class names must match in
    // letter case.
    for (const char* name : {"CObjPlain", "CObject", "CObjUnknown", "cobjcircle", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CRuntimeClass::CreateObject(name), nullptr);
    }
    EXPECT_EQ(RUNTIME_CLASS(CObjPlain)->CreateObject(), nullptr);
}

TEST(RuntimeClass, OneNameRegisteredTwice) {
    ASSERT_EQ(CRuntimeClass::FromName("CObjTwin"), nullptr);
    // optional lets the test end each registration at a chosen moment and in either order, not
    // just in reverse at the end of the scope.
    std::optional<CClassRegistration> first(std::in_place, &kTwinFirst);
    std::optional<CClassRegistration> second(std::in_place, &kTwinSecond);
    EXPECT_EQ(CRuntimeClass::FromName("CObjTwin"), &kTwinSecond);

    // Objects of either record are of the other's kind, and of classes derived from it.
    std::unique_ptr<CObject> object(CRuntimeClass::CreateObject("CObjTwin"));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetRuntimeClass(), &kTwinSecond);
    EXPECT_TRUE(object->IsKindOf(&kTwinFirst));
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CObjShape)));
    // kTwinChild names kTwinFirst as its base, so a walk that compared addresses alone would never
    // meet kTwinSecond.
    EXPECT_TRUE(kTwinChild.IsDerivedFrom(&kTwinSecond));
    EXPECT_FALSE(kTwinSecond.IsDerivedFrom(&kTwinChild));

    // The most recent live registration answers.
    second.reset();
    EXPECT_EQ(CRuntimeClass::FromName("CObjTwin"), &kTwinFirst);
    second.emplace(&kTwinSecond);
    first.reset();
    EXPECT_EQ(CRuntimeClass::FromName("CObjTwin"), &kTwinSecond);
    second.reset();
    EXPECT_EQ(CRuntimeClass::FromName("CObjTwin"), nullptr);
}

TEST(RuntimeClass, ArchiveRecordsOfTwinsAreOneClass) {
    CClassRegistration registration(&kTwinFirst);
    CTwinObject a(&kTwinFirst);
    CTwinObject b(&kTwinSecond);
    CMemFile file;
    {
        // Destroyed at the inner brace, so that buffered bytes have reached the file before they
        // are compared.
        CArchive ar(&file, CArchive::store);
        ar << &a << &b;
    }
    // Low byte first: FFFF announces a new class, then come schema 1, name length 8 and the name.
    // The class takes index 1, so b is written as 8001, the class flag 8000 plus 1, although its
    // record is the other one.
    const std::vector<BYTE> expected = {0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00, 'C',  'O',
                                        'b',  'j',  'T',  'w',  'i',  'n',  0x01, 0x80};
    EXPECT_EQ(file.GetBytes(), expected);
}

}  // namespace
