/*
 * Fills a source record with values that differ from the target's, copies it, then compares the
 * two by field, by array content and by address. A point array is recognised by its first x, its
 * tag, so a list reads back as a short row of numbers. Many targets start with content of their
 * own, which shows whether a copy replaces or merely adds. For gradient records the curve numbers
 * of the copied pieces are looked up in the target and must lead to the pointers the pieces hold.
 * The last tests turn text into doubles and back.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "RecordFields.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/GradientArea.h"
#include "plenmora/records/GradientStructs.h"
#include "plenmora/records/NumberLists.h"
#include "plenmora/records/VerlaufsRandRecord.h"

using record_fields::Field;

namespace {

// An open line of `count` points whose first x is `tag`, so that copies can be
// told apart from their sources.
CSFloatVectArray* Line(float tag, int count = 2) {
    // Allocated here and owned by the caller; the tests pass the result straight to AddTail and do
    // not delete it themselves.
    auto* line = new CSFloatVectArray;
    for (int i = 0; i < count; ++i) {
        // Line(3, 1) gives one point with x = 3, Line(10) gives x = 10 and 11. The second x may
        // equal the tag of another line, which does not matter because the checks read point 0.
        line->Add(CSFloatVect(tag + float(i), -1.0, PointKind::Straight));
    }
    return line;
}

// The list itself is allocated as well, because the interlock member stores pointers to lists:
// LineList({30, 31}) becomes one entry there and holds two arrays.
CSFloatVectArrayList* LineList(std::initializer_list<float> tags) {
    auto* list = new CSFloatVectArrayList;
    for (float tag : tags) {
        list->AddTail(Line(tag));
    }
    return list;
}

// First x of every array of a list, -1 for an empty array.
std::vector<float> Tags(const CSFloatVectArrayList& list) {
    std::vector<float> tags;
    // GetNext returns the element at pos and moves pos on, to null after the last one, so the loop
    // header needs no step.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArray* array = list.GetNext(pos);
        // The elements must not be null. The value -1 can stand for an empty array because the
        // tags in use are zero or greater: {-1, 3} means an empty array followed by one that
        // starts at x = 3.
        tags.push_back(array->GetSize() == 0 ? -1.0f : array->GetAt(0).x);
    }
    return tags;
}

// Collects addresses, not contents. A null entry becomes a member of the set like any other.
std::set<const void*> Elements(const CObList& list) {
    std::set<const void*> elements;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        elements.insert(list.GetNext(pos));
    }
    return elements;
}

// No array of one list is an array of the other.
void ExpectDisjoint(const CObList& a, const CObList& b) {
    // Two empty lists pass, so a test has to check the length separately. A null entry present in
    // both lists fails.
    for (const void* element : Elements(a)) {
        EXPECT_EQ(Elements(b).count(element), 0u);
    }
}

// R is the record type the table was written for, D the type of the objects at hand. They are
// separate parameters so that Head(), whose accessors take a FlaechenStruct, can also read an
// Outlinestruct.
template <class R, class D>
void ExpectFieldsEqual(const std::vector<Field<R>>& table, const D& actual, const D& expected) {
    for (const Field<R>& field : table) {
        // Both values arrive as doubles and are compared exactly; the name in the message tells
        // which row failed.
        EXPECT_EQ(field.get(actual), field.get(expected)) << field.name;
    }
}

// The tests use base 0 for a source and 100 for a target, so the outer contour starts at 4 in one
// and at 104 in the other, and old content cannot pass for copied content. The offsets reappear as
// literals in the expected values and must change together with them.
void FillOutlineLists(Outlinestruct& record, float base) {
    record.m_Teilungslinien.AddTail(Line(base + 1));
    record.m_MakroKurve.Add(CSFloatVect(base + 2, 0, 0));
    record.m_MakroKurve.SetClosed(true);
    record.m_SchabloneKurve.Add(CSFloatVect(base + 3, 0, 0));
    record.m_SchabloneName = base == 0 ? "Quelle" : "Ziel";
    record.m_RandFransenReihe.Add(base + 0.25);
    record.m_AussenKontur.Add(CSFloatVect(base + 4, 0, 0));
    record.m_NebenKonturen.AddTail(Line(base + 5));
    record.m_Loecher.AddTail(Line(base + 6));
    record.m_Richtungslinien.AddTail(Line(base + 7));
    record.m_Inseln.AddTail(Line(base + 8));
    record.m_InselWerte.Add(DWORD(base + 9));
    record.m_Stichdichten.Add(int32_t(base + 10));
    record.m_ZeilenUmriss.Add(CSFloatVect(base + 11, 0, 0));
}

}  // namespace

TEST(RecordCopies, OutlineCopyCarriesEveryFieldAsItsOwnCopy) {
    Outlinestruct source;
    Outlinestruct destination;
    // The target still has its constructor values at this point, so the values chosen for the
    // source differ from the defaults.
    record_fields::SetDistinct(record_fields::Head(), source, destination, 1);
    record_fields::SetDistinct(record_fields::Outline(), source, destination, 1);
    FillOutlineLists(source, 0);
    FillOutlineLists(destination, 100);
    // The lengths now differ in both directions: m_Teilungslinien has two arrays against one in
    // the target, m_RandFransenReihe two values against three. A copy that appended, or that kept
    // the old length, would show.
    source.m_Teilungslinien.AddTail(Line(20));
    source.m_RandFransenReihe.Add(0.5);
    destination.m_RandFransenReihe.Add(9);
    destination.m_RandFransenReihe.Add(9);

    destination = source;

    ExpectFieldsEqual(record_fields::Head(), destination, source);
    ExpectFieldsEqual(record_fields::Outline(), destination, source);
    EXPECT_EQ(destination.m_SchabloneName, "Quelle");
    EXPECT_EQ(Tags(destination.m_Teilungslinien), (std::vector<float>{1, 20}));
    EXPECT_EQ(destination.m_MakroKurve.GetAt(0).x, 2.0f);
    EXPECT_TRUE(destination.m_MakroKurve.HasClosedFlag());
    EXPECT_EQ(destination.m_SchabloneKurve.GetAt(0).x, 3.0f);
    // ASSERT ends the test on a wrong size, so the index below it stays within the array.
    ASSERT_EQ(destination.m_RandFransenReihe.GetSize(), 2);
    EXPECT_EQ(destination.m_RandFransenReihe[1], 0.5);
    EXPECT_EQ(destination.m_AussenKontur.GetAt(0).x, 4.0f);
    EXPECT_EQ(Tags(destination.m_NebenKonturen), (std::vector<float>{5}));
    EXPECT_EQ(Tags(destination.m_Loecher), (std::vector<float>{6}));
    EXPECT_EQ(Tags(destination.m_Richtungslinien), (std::vector<float>{7}));
    EXPECT_EQ(Tags(destination.m_Inseln), (std::vector<float>{8}));
    ASSERT_EQ(destination.m_InselWerte.GetSize(), 1);
    EXPECT_EQ(destination.m_InselWerte[0], 9u);
    ASSERT_EQ(destination.m_Stichdichten.GetSize(), 1);
    EXPECT_EQ(destination.m_Stichdichten[0], 10);
    // The row outline is not part of the copy.
    ASSERT_EQ(destination.m_ZeilenUmriss.GetSize(), 1);
    // 111 is the target's own 100 + 11; the source has 11 here.
    EXPECT_EQ(destination.m_ZeilenUmriss.GetAt(0).x, 111.0f);

    // Equal tags could also come from arrays that both records share, so the addresses are
    // compared as well.
    ExpectDisjoint(destination.m_Teilungslinien, source.m_Teilungslinien);
    ExpectDisjoint(destination.m_NebenKonturen, source.m_NebenKonturen);
    ExpectDisjoint(destination.m_Loecher, source.m_Loecher);
    ExpectDisjoint(destination.m_Richtungslinien, source.m_Richtungslinien);
    ExpectDisjoint(destination.m_Inseln, source.m_Inseln);
}

// User designs give empty and one-point contours; a copy takes them as they are.
TEST(RecordCopies, EmptyAndOnePointContoursCopy) {
    Outlinestruct source;
    source.m_NebenKonturen.AddTail(new CSFloatVectArray);
    source.m_NebenKonturen.AddTail(Line(3, 1));
    source.m_Loecher.AddTail(new CSFloatVectArray);

    Outlinestruct destination;
    // The target is filled first, so the zero sizes expected below are the result of the copy and
    // not of a new record.
    FillOutlineLists(destination, 100);
    destination = source;

    // The empty array must stay as an entry of its own: two contours in, two out, with -1 for the
    // empty one.
    EXPECT_EQ(Tags(destination.m_NebenKonturen), (std::vector<float>{-1, 3}));
    EXPECT_EQ(Tags(destination.m_Loecher), (std::vector<float>{-1}));
    EXPECT_EQ(destination.m_AussenKontur.GetSize(), 0);
    EXPECT_EQ(destination.m_Teilungslinien.GetCount(), 0);
    EXPECT_EQ(destination.m_RandFransenReihe.GetSize(), 0);
    EXPECT_EQ(destination.m_InselWerte.GetSize(), 0);
}

// Source and target are one object here. An assignment that emptied its target before reading the
// source would lose the lists, so the contents filled in beforehand must still be there.
TEST(RecordCopies, SelfAssignmentKeepsTheRecord) {
    OutlineFarbverlaufStruct record;
    FillOutlineLists(record, 0);
    record.m_Verlaufslinien.AddTail(Line(30));
    record.m_VerlaufsRaender.AddTail(new VerlaufsRandRecord);
    record.m_Gebiete.AddTail(new CFarbVerlaufsGebiet);

    // Assigning through a reference keeps the self-assignment while avoiding the plain "record =
    // record" that compilers may warn about.
    OutlineFarbverlaufStruct& alias = record;
    record = alias;

    EXPECT_EQ(Tags(record.m_NebenKonturen), (std::vector<float>{5}));
    EXPECT_EQ(Tags(record.m_Verlaufslinien), (std::vector<float>{30}));
    EXPECT_EQ(record.m_VerlaufsRaender.GetCount(), 1);
    EXPECT_EQ(record.m_Gebiete.GetCount(), 1);
}

TEST(RecordCopies, GradientRecordCopyReplacesThePiecesBySeparateCopies) {
    VerlaufsRandRecord source;
    // A temporary new record supplies the values to differ from. With base 1 the rows get 1, 2, 3
    // and so on, which cannot meet the listed defaults of 0 and -1.
    record_fields::SetDistinct(record_fields::Rand(), source, VerlaufsRandRecord(), 1);
    source.m_Randlinie1.Add(CSFloatVect(1, 2, 0));
    source.m_Randlinie2.Add(CSFloatVect(3, 4, 0));
    const VerlaufsRandStueckRecord newStueck;
    for (int i = 0; i < 3; ++i) {
        auto* stueck = new VerlaufsRandStueckRecord;
        // The pieces start at 1, 11 and 21, so the same field differs by 10 from one piece to the
        // next. Pieces copied in the wrong order, or one piece copied three times, would not
        // compare equal.
        record_fields::SetDistinct(record_fields::Stueck(), *stueck, newStueck, 10 * i + 1);
        stueck->m_Linie1.Add(CSFloatVect(i, 1, 0));
        stueck->m_Linie4.Add(CSFloatVect(i, 4, 0));
        source.m_Stuecke.AddTail(stueck);
    }
    VerlaufsRandRecord destination;
    // Five old pieces against three new ones: the target has to drop its own before taking the
    // copies.
    for (int i = 0; i < 5; ++i) {
        destination.m_Stuecke.AddTail(new VerlaufsRandStueckRecord);
    }

    destination = source;

    ExpectFieldsEqual(record_fields::Rand(), destination, source);
    EXPECT_EQ(destination.m_Randlinie1.GetAt(0).x, 1.0f);
    EXPECT_EQ(destination.m_Randlinie2.GetAt(0).x, 3.0f);
    ASSERT_EQ(destination.m_Stuecke.GetCount(), 3);
    ExpectDisjoint(destination.m_Stuecke, source.m_Stuecke);
    POSITION from = source.m_Stuecke.GetHeadPosition();
    POSITION to = destination.m_Stuecke.GetHeadPosition();
    // The count was asserted above, so the two positions run side by side and pair the pieces by
    // their order.
    while (from != nullptr && to != nullptr) {
        const VerlaufsRandStueckRecord* original = source.m_Stuecke.GetNext(from);
        const VerlaufsRandStueckRecord* copy = destination.m_Stuecke.GetNext(to);
        ExpectFieldsEqual(record_fields::Stueck(), *copy, *original);
        EXPECT_EQ(copy->m_Linie1.GetAt(0).x, original->m_Linie1.GetAt(0).x);
        EXPECT_EQ(copy->m_Linie4.GetAt(0).y, 4.0f);
        // The source pieces never get points in m_Linie2, so the copies must have none either.
        EXPECT_EQ(copy->m_Linie2.GetSize(), 0);
    }
}

TEST(RecordCopies, GradientRecordListCopySkipsNullRecords) {
    CVerlaufsRandListe source;
    auto* first = new VerlaufsRandRecord;
    first->m_KonturNr = 1;
    auto* second = new VerlaufsRandRecord;
    second->m_KonturNr = 2;
    source.AddTail(first);
    // The cast gives the null pointer the record type. MFC's typed pointer lists overload AddTail
    // for an element and for another list, which leaves a bare nullptr ambiguous.
    source.AddTail(static_cast<VerlaufsRandRecord*>(nullptr));
    source.AddTail(second);
    CVerlaufsRandListe destination;
    destination.AddTail(new VerlaufsRandRecord);

    CopyVerlaufsRandList(source, destination);

    // Three entries go in and two come out, in their old order; the record the target had before
    // is gone too.
    ASSERT_EQ(destination.GetCount(), 2);
    EXPECT_EQ(destination.GetHead()->m_KonturNr, 1);
    EXPECT_EQ(destination.GetTail()->m_KonturNr, 2);
    // The source still contains the null entry, so a null carried over to the target would turn up
    // in both sets and fail here.
    ExpectDisjoint(destination, source);
    // The test frees the records of these two lists itself, the null entry in the source included.
    DeleteVerlaufsRandList(source);
    DeleteVerlaufsRandList(destination);
}

namespace {

// Outer contour 0, secondary contours 10 and 11, hole 20; interlock lists
// {30, 31} and {32, 33, 34}; gradient lines 40 and 41.
void FillGradientArrays(OutlineFarbverlaufStruct& record) {
    record.m_AussenKontur.Add(CSFloatVect(0, 0, 0));
    record.m_NebenKonturen.AddTail(Line(10));
    record.m_NebenKonturen.AddTail(Line(11));
    record.m_Loecher.AddTail(Line(20));
    record.m_Verzahnungslinien.AddTail(LineList({30, 31}));
    record.m_Verzahnungslinien.AddTail(LineList({32, 33, 34}));
    record.m_Verlaufslinien.AddTail(Line(40));
    record.m_Verlaufslinien.AddTail(Line(41));
}

float TagOf(const CSFloatVectArray* array) {
    // -99 means no array and lies outside the tags in use. An array that is passed in must have at
    // least one point, since the size is not checked.
    return array == nullptr ? -99.0f : array->GetAt(0).x;
}

CFarbVerlaufsRandstueck* Stueck(int kontur, int verzahnung, int linie) {
    auto* stueck = new CFarbVerlaufsRandstueck;
    stueck->m_KonturNr[0] = kontur;
    stueck->m_KonturNr[1] = kontur + 1;
    stueck->m_VerzahnungNr[0] = verzahnung;
    stueck->m_VerzahnungNr[1] = verzahnung + 1;
    stueck->m_LinienNr[0] = linie;
    stueck->m_LinienNr[1] = linie + 1;
    return stueck;
}

// Every curve pointer of the list's pieces is what its number names in the
// record.
void ExpectBoundTo(const CFarbVerlaufsBandListe& liste, OutlineFarbverlaufStruct& record) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsRandstueck* s = liste.GetNext(pos);
        for (int i = 0; i < 2; ++i) {
            // The kinds are 1 for contours, 2 for interlock lines and 3 for gradient lines. A
            // number that names nothing expects a null pointer. The expected side uses the same
            // lookup, so this shows agreement with the record; the numbering itself is tested
            // against fixed tags elsewhere.
            EXPECT_EQ(s->m_pKonturen[i], ResolveGradientIndex(s->m_KonturNr[i], 1, record));
            EXPECT_EQ(s->m_pVerzahnungen[i], ResolveGradientIndex(s->m_VerzahnungNr[i], 2, record));
            EXPECT_EQ(s->m_pLinien[i], ResolveGradientIndex(s->m_LinienNr[i], 3, record));
        }
    }
}

}  // namespace

TEST(RecordCopies, ResolveGradientIndexCountsTheRecordsArrays) {
    OutlineFarbverlaufStruct record;
    FillGradientArrays(record);
    struct Case {
        const char* name;
        int32_t n;
        int32_t k;
        float tag;  // -99: none
    };
    const Case cases[] = {
        {"outer contour", 0, 1, 0},
        {"first secondary contour", 1, 1, 10},
        {"second secondary contour", 2, 1, 11},
        {"holes follow the secondary contours", 3, 1, 20},
        {"contour past the holes", 4, 1, -99},
        {"first line of the second interlock list", 2, 2, 32},
        {"last interlock line", 4, 2, 34},
        {"interlock past the end", 5, 2, -99},
        {"gradient line", 1, 3, 41},
        {"gradient line past the end", 2, 3, -99},
        {"negative number", -1, 1, -99},
        {"unknown kind", 0, 0, -99},
        {"unknown kind 4", 0, 4, -99},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TagOf(ResolveGradientIndex(c.n, c.k, record)), c.tag) << c.name;
    }
    // Compares the address: number 0 must give the record's own member and not an equal array.
    EXPECT_EQ(ResolveGradientIndex(0, 1, record), &record.m_AussenKontur);

    // Without secondary contours, number 1 is the first hole.
    record.m_NebenKonturen.DeleteAll();
    // Number 1 steps over the outer contour, finds no secondary one and takes the first hole.
    EXPECT_EQ(TagOf(ResolveGradientIndex(1, 1, record)), 20.0f);
}

TEST(RecordCopies, GradientCopyRebindsTheAreasToItsOwnArrays) {
    OutlineFarbverlaufStruct source;
    FillGradientArrays(source);
    record_fields::SetDistinct(record_fields::Gradient(), source, OutlineFarbverlaufStruct(), 1);
    source.m_GruppenMitUnterleger.Add(3);
    source.m_FVReihe.Add(0.25);
    // Both areas are built alike, with four pieces each.
    for (int a = 0; a < 2; ++a) {
        auto* gebiet = new CFarbVerlaufsGebiet;
        gebiet->m_Randstuecke.AddTail(Stueck(0, 0, 0));
        gebiet->m_Randstuecke.AddTail(Stueck(2, 3, -1));  // numbers 3 and -1 name nothing past
        gebiet->m_UnterlegerRandstuecke.AddTail(Stueck(1, 2, 1));
        auto* liste = new CFarbVerlaufsBandListe;
        liste->AddTail(Stueck(3, 4, 0));
        gebiet->m_BandRandListen.AddTail(liste);
        // An empty band list must survive the copy as an entry; the count of 2 is asserted below.
        gebiet->m_BandRandListen.AddTail(new CFarbVerlaufsBandListe);
        source.m_Gebiete.AddTail(gebiet);
    }
    // The source pieces are bound to the source's arrays before the copy. Without this step the
    // check further down, that no pointer leads back into the source, would have little to catch.
    for (POSITION pos = source.m_Gebiete.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsGebiet* gebiet = source.m_Gebiete.GetNext(pos);
        ResolveGradientIndices(gebiet->m_Randstuecke, source);
        ResolveGradientIndices(gebiet->m_UnterlegerRandstuecke, source);
        // The second band list of an area is empty and needs no binding.
        ResolveGradientIndices(*gebiet->m_BandRandListen.GetHead(), source);
    }
    OutlineFarbverlaufStruct destination;
    destination.m_Gebiete.AddTail(new CFarbVerlaufsGebiet);

    destination = source;

    ExpectFieldsEqual(record_fields::Gradient(), destination, source);
    ASSERT_EQ(destination.m_GruppenMitUnterleger.GetSize(), 1);
    EXPECT_EQ(destination.m_GruppenMitUnterleger[0], 3);
    ASSERT_EQ(destination.m_FVReihe.GetSize(), 1);
    EXPECT_EQ(destination.m_FVReihe[0], 0.25);
    ASSERT_EQ(destination.m_Verzahnungslinien.GetCount(), 2);
    EXPECT_EQ(Tags(*destination.m_Verzahnungslinien.GetTail()), (std::vector<float>{32, 33, 34}));
    EXPECT_EQ(Tags(destination.m_Verlaufslinien), (std::vector<float>{40, 41}));

    // Every array of the source, to check that no pointer leads there.
    std::set<const CSFloatVectArray*> sourceArrays{&source.m_AussenKontur};
    // The casts give the braces a single element type. Head and tail cover the interlock member
    // completely because it has exactly two lists.
    for (const CObList* list :
         {static_cast<const CObList*>(&source.m_NebenKonturen),
          static_cast<const CObList*>(&source.m_Loecher),
          static_cast<const CObList*>(&source.m_Verlaufslinien),
          static_cast<const CObList*>(source.m_Verzahnungslinien.GetHead()),
          static_cast<const CObList*>(source.m_Verzahnungslinien.GetTail())}) {
        for (const void* element : Elements(*list)) {
            // A cast from a void pointer adjusts nothing, so this relies on the list storing the
            // array's own address.
            sourceArrays.insert(static_cast<const CSFloatVectArray*>(element));
        }
    }

    ASSERT_EQ(destination.m_Gebiete.GetCount(), 2);
    int pieces = 0;
    for (POSITION pos = destination.m_Gebiete.GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsGebiet* gebiet = destination.m_Gebiete.GetNext(pos);
        ASSERT_EQ(gebiet->m_BandRandListen.GetCount(), 2);
        std::vector<const CFarbVerlaufsBandListe*> listen{
            &gebiet->m_Randstuecke, &gebiet->m_UnterlegerRandstuecke,
            gebiet->m_BandRandListen.GetHead(), gebiet->m_BandRandListen.GetTail()};
        for (const CFarbVerlaufsBandListe* liste : listen) {
            ExpectBoundTo(*liste, destination);
            // The position advances in the body; the step of the loop counts the pieces instead.
            for (POSITION p = liste->GetHeadPosition(); p != nullptr; ++pieces) {
                const CFarbVerlaufsRandstueck* s = liste->GetNext(p);
                for (int i = 0; i < 2; ++i) {
                    // Null is not in the set, so an unresolved number passes here; ExpectBoundTo
                    // has already checked that null was right.
                    EXPECT_EQ(sourceArrays.count(s->m_pKonturen[i]), 0u);
                    EXPECT_EQ(sourceArrays.count(s->m_pVerzahnungen[i]), 0u);
                    EXPECT_EQ(sourceArrays.count(s->m_pLinien[i]), 0u);
                }
            }
        }
    }
    // Two edge pieces, one underlay piece, one band piece and an empty list make 4 per area, 8 for
    // two areas. The count shows that the checks above really ran.
    EXPECT_EQ(pieces, 8);

    // Spot checks against the numbering: piece (2, 3, -1) of the first area.
    const CFarbVerlaufsRandstueck* s = destination.m_Gebiete.GetHead()->m_Randstuecke.GetTail();
    EXPECT_EQ(TagOf(s->m_pKonturen[0]), 11.0f);
    EXPECT_EQ(TagOf(s->m_pKonturen[1]), 20.0f);
    EXPECT_EQ(TagOf(s->m_pVerzahnungen[0]), 33.0f);
    EXPECT_EQ(TagOf(s->m_pVerzahnungen[1]), 34.0f);
    // Number -1 names nothing, while its partner 0 is the first gradient line.
    EXPECT_EQ(s->m_pLinien[0], nullptr);
    EXPECT_EQ(TagOf(s->m_pLinien[1]), 40.0f);
    EXPECT_EQ(destination.m_Gebiete.GetHead()->m_Randstuecke.GetHead()->m_pKonturen[0],
              &destination.m_AussenKontur);
}

TEST(RecordCopies, RasterLineRecordCopiesItsListsAndFlag) {
    RASTERLINIEN_START_ENDE source;
    source.m_StartLinien.AddTail(Line(1));
    source.m_StartBlockLinien.AddTail(Line(2));
    source.m_EndeLinien.AddTail(Line(3));
    source.m_EndeBlockLinien.AddTail(Line(4, 1));
    source.m_EndeBlockLinien.AddTail(new CSFloatVectArray);
    source.m_EndeFlag = 1;
    RASTERLINIEN_START_ENDE destination;
    destination.m_StartLinien.AddTail(Line(9));
    destination.m_StartLinien.AddTail(Line(9));

    // CopyTo writes into its argument, so the object before the dot is the source, the reverse of
    // an assignment.
    source.CopyTo(destination);

    EXPECT_EQ(Tags(destination.m_StartLinien), (std::vector<float>{1}));
    EXPECT_EQ(Tags(destination.m_StartBlockLinien), (std::vector<float>{2}));
    EXPECT_EQ(Tags(destination.m_EndeLinien), (std::vector<float>{3}));
    // The one-point line and the empty array both arrive, in their order.
    EXPECT_EQ(Tags(destination.m_EndeBlockLinien), (std::vector<float>{4, -1}));
    EXPECT_EQ(destination.m_EndeFlag, 1);
    ExpectDisjoint(destination.m_EndeBlockLinien, source.m_EndeBlockLinien);
}

TEST(NumberLists, ParseTakesTheNumberOfEveryNonEmptyPiece) {
    struct Case {
        const char* text;
        std::vector<double> expected;
    };
    // Commas separate the pieces, and a piece without a leading number counts as 0: " 1.5,,2, x"
    // yields 1.5, skips the empty piece, then yields 2 and 0. Text after a number is dropped, as
    // in 12abc. A text of blanks alone gives no values at all, unlike a blank piece between two
    // numbers.
    const Case cases[] = {
        {" 1.5,,2, x", {1.5, 2.0, 0.0}},
        {"", {}},
        {"   ", {}},
        {"3,", {3.0}},
        {",4", {4.0}},
        {"1.00,2.50,3.00", {1.0, 2.5, 3.0}},
        {"-0.5, 7e1,12abc", {-0.5, 70.0, 12.0}},
        {"1, ,2", {1.0, 0.0, 2.0}},  // a blank piece is not empty
    };
    for (const Case& c : cases) {
        CDoubleArray array;
        array.Add(99.0);  // emptied first
        ParseDoubleList(c.text, array);
        // Copies the range into a vector for the comparison; for an empty array both ends are the
        // same pointer.
        std::vector<double> actual(array.GetData(), array.GetData() + array.GetSize());
        EXPECT_EQ(actual, c.expected) << '"' << c.text << '"';
    }
}

TEST(NumberLists, FormatWritesTwoDecimalsSeparatedByCommas) {
    CDoubleArray array;
    CString text = "old";
    FormatDoubleList(array, text);
    // An empty list must also overwrite the old text.
    EXPECT_EQ(text, "");

    for (double value : {1.0, 2.5, 3.0}) {
        array.Add(value);
    }
    FormatDoubleList(array, text);
    EXPECT_EQ(text, "1.00,2.50,3.00");

    array.RemoveAll();
    for (double value : {-0.125, 0.005, 12345.678}) {
        array.Add(value);
    }
    FormatDoubleList(array, text);
    // -0.125 is exact in binary and lies halfway between two results, so it goes to the even
    // digit, -0.12. The double nearest to 0.005 is slightly larger than 0.005 and goes up to 0.01.
    EXPECT_EQ(text, "-0.12,0.01,12345.68");

    // Round trip at the stored precision.
    CDoubleArray parsed;
    ParseDoubleList(text, parsed);
    CString again;
    FormatDoubleList(parsed, again);
    // The comparison is on the text because the doubles have changed: 12345.678 comes back as
    // 12345.68. Formatting values already cut to two decimals must change nothing more.
    EXPECT_EQ(again, text);
}
