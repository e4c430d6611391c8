// The curve lists of a complex fill: building from the automatic punching's
// position pairs, the list operations and the object-list archive form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/ObjectLists.h"
#include "geometry/TypedArrays.h"
#include "model/outline/lagen/LagenListenListe.h"
#include "model/outline/OutlineTestKonturen.h"
#include "support/ArchiveBytes.h"

using namespace test_support;
using namespace outline_test;

namespace {

// Exercises curve lists and lists of curve lists through building, copying, inserting, reversing,
// removing and archiving. Curves are told apart mostly by their start segment, so a whole list can
// be compared as a short vector of numbers. The lists hold raw pointers made with new, and small
// owner structs free the elements at scope end, also when a failed ASSERT leaves a test early.
// Whatever is taken out of a list or dropped by it has to be deleted by the test itself.
CLageOutl* NeueLage(int segmentStart, double tStart, int segmentEnde, double tEnde, int16_t dichte = 0) {
    auto* lage = new CLageOutl(dichte, 0);
    lage->SetRelPositionen(nullptr, {tStart, segmentStart, 0}, {tEnde, segmentEnde, 0});
    return lage;
}

// GetNext returns the element at pos and moves pos on, so the loop header has no step of its own.
// An empty list gives an empty vector.
std::vector<int> StartSegmente(const CLagenListe& liste) {
    std::vector<int> segmente;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        segmente.push_back(liste.GetNext(pos)->GetStartSegment());
    }
    return segmente;
}

// A curve added here belongs to the list from then on. A test must not delete it as well unless it
// has left the list first.
struct LagenListeMitBesitz {
    CLagenListe liste;
    ~LagenListeMitBesitz() { liste.DeleteAll(); }
};
struct ListenListeMitBesitz {
    CLagenListenListe liste;
    ~ListenListeMitBesitz() { liste.DeleteAll(); }
};
struct PaareMitBesitz {
    CSPArrayList liste;
    ~PaareMitBesitz() { liste.RemoveAll(true); }
};

// Takes any number of positions, even one or none, so that malformed pairs can be handed in. The
// new array is not freed here; it passes to the list it is added to.
CSPArray* Paar(std::initializer_list<CSplinePos> positionen) {
    auto* paar = new CSPArray;
    for (const CSplinePos& pos : positionen) {
        paar->Add(pos);
    }
    return paar;
}

Bytes NewClass(const std::string& name) {
    return Join({Le16(0xFFFF), Le16(1), Le16(unsigned(name.size())), Text(name)});
}

// Both parameters are fixed at 0.5, which a double holds exactly, so only curves built with 0.5 at
// both ends and density 0 match these bytes.
Bytes LageBytes(int16_t startSegment, int16_t endSegment) {
    return Join({Le16(1), Le16(11), Le16(uint16_t(startSegment)), F64(0.5), Le16(uint16_t(endSegment)),
                 F64(0.5), Le16(0)});
}

}  // namespace

TEST(LagenListe, FromPositionPairsSkipsBadPairsAndWrapsSegmentEnds) {
    auto punkte = Quadrat();  // four segments, last index 3
    PaareMitBesitz paare;
    paare.liste.AddTail(Paar({{0.999995, 3, 2}, {0.5, 1, 0}}));  // start wraps to node 0, form 2
    paare.liste.AddTail(Paar({{0.5, 1, 0}}));                    // not a pair
    paare.liste.AddTail(Paar({{0.3, 2, 0}, {0.305, 2, 0}}));     // ends coincide
    paare.liste.AddTail(Paar({{0.2, 0, 0}, {0.999999, 1, 0}}));  // end wraps to segment 2
    LagenListeMitBesitz lagen;
    lagen.liste.SetFromSPArrayList(paare.liste, 480, punkte.get());
    // Four pairs go in; the single position and the pair from 0.3 to 0.305 drop out, so the fourth
    // pair ends up at index 1.
    ASSERT_EQ(lagen.liste.GetCount(), 2);
    CSplinePos start;
    CSplinePos ende;
    lagen.liste.GetAt(0)->GetRelPositionen(start, ende);
    // Parameter 0.999995 on segment 3 counts as the node after it, which on this closed outline of
    // four segments is node 0, not 4.
    EXPECT_EQ(start.segment, 0);
    EXPECT_EQ(double(start.t), 0.0);
    EXPECT_EQ(lagen.liste.GetAt(0)->GetSonderlageTyp(), 2);
    EXPECT_EQ(lagen.liste.GetAt(0)->GetDichte(), 480);
    lagen.liste.GetAt(1)->GetRelPositionen(start, ende);
    EXPECT_EQ(ende.segment, 2);
    EXPECT_EQ(double(ende.t), 0.0);

    // And back: the form travels in the start's auxiliary word.
    PaareMitBesitz zurueck;
    // The target starts with one entry, so a count of 2 rather than 3 below shows that its former
    // contents are replaced.
    zurueck.liste.AddTail(Paar({}));
    lagen.liste.GetSPArrayList(zurueck.liste);
    ASSERT_EQ(zurueck.liste.GetCount(), 2);
    const CSPArray* erstes = zurueck.liste.GetAt(0);
    ASSERT_EQ(erstes->GetSize(), 2);
    EXPECT_EQ(erstes->GetAt(0).tag, 2);
    EXPECT_EQ(erstes->GetAt(1).segment, 1);

    LagenListeMitBesitz wieder;
    wieder.liste.SetFromSPArrayList(zurueck.liste, 480, punkte.get());
    EXPECT_EQ(StartSegmente(wieder.liste), StartSegmente(lagen.liste));
}

TEST(LagenListe, ReverseSwapsEveryCurveAndTheOrder) {
    LagenListeMitBesitz lagen;
    lagen.liste.AddTail(NeueLage(0, 0.1, 1, 0.1));
    lagen.liste.AddTail(NeueLage(2, 0.1, 3, 0.1));
    lagen.liste.Reverse();
    // The curves 0 to 1 and 2 to 3 become 3 to 2 and 1 to 0: the ends swap within each curve, and
    // the last curve comes first.
    EXPECT_EQ(StartSegmente(lagen.liste), (std::vector<int>{3, 1}));
    EXPECT_EQ(lagen.liste.GetAt(0)->GetEndSegment(), 2);
}

TEST(LagenListe, NumbersCopiesAndInsertions) {
    LagenListeMitBesitz lagen;
    for (int i = 0; i < 3; ++i) {
        lagen.liste.AddTail(NeueLage(i, 0.1, i, 0.9, int16_t(100 + i)));
    }
    lagen.liste.SetNummern();
    // Numbers start at 1 while GetAt counts from 0, so number 3 is the curve at index 2 with
    // density 102. A number or index outside the list gives null.
    ASSERT_NE(lagen.liste.FindByNummer(3), nullptr);
    EXPECT_EQ(lagen.liste.FindByNummer(3)->GetDichte(), 102);
    EXPECT_EQ(lagen.liste.FindByNummer(4), nullptr);
    EXPECT_EQ(lagen.liste.GetAt(3), nullptr);
    EXPECT_EQ(lagen.liste.GetAt(-1), nullptr);

    LagenListeMitBesitz quelle;
    quelle.liste.AddTail(NeueLage(7, 0.1, 7, 0.9));
    quelle.liste.AddTail(NeueLage(8, 0.1, 8, 0.9));
    struct Case {
        const char* name;
        int index;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"middle", 1, {0, 7, 8, 1, 2}},
        {"head", 0, {7, 8, 0, 1, 2}},
        {"past the end", 9, {0, 1, 2, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LagenListeMitBesitz ziel;
        // Inserting into an empty list serves as a plain copy. Each owner deletes its own curves,
        // so a curve shared between two lists would be freed twice.
        ziel.liste.InsertCopies(0, lagen.liste);
        ziel.liste.InsertCopies(c.index, quelle.liste);
        EXPECT_EQ(StartSegmente(ziel.liste), c.expected);
        // Copies, not the source's curves.
        EXPECT_NE(ziel.liste.GetAt(c.index == 9 ? 3 : c.index), quelle.liste.GetAt(0));
    }

    lagen.liste.SetDichte(77);
    EXPECT_EQ(lagen.liste.GetAt(2)->GetDichte(), 77);
}

TEST(LagenListe, RemoveInvalidDeletesCurvesTheSplineCannotHold) {
    auto punkte = Quadrat();
    const CSpline spline = Polylinie(*punkte, true);
    LagenListeMitBesitz lagen;
    lagen.liste.AddTail(NeueLage(0, 0.5, 2, 0.5));
    lagen.liste.AddTail(NeueLage(1, 0.5, 9, 0.5));     // beyond the spline
    lagen.liste.AddTail(NeueLage(3, 0.5, 3, 0.505));   // ends coincide
    lagen.liste.AddTail(NeueLage(4, 0.0, 1, 0.5));     // end node: kept as node 0
    lagen.liste.RemoveInvalid(spline);
    // The two zeros are different curves: the untouched one from 0 to 2, and the last one, whose
    // start moved from segment 4 to 0.
    EXPECT_EQ(StartSegmente(lagen.liste), (std::vector<int>{0, 0}));
}

TEST(LagenListenListe, CountsCopiesAndRemoves) {
    ListenListeMitBesitz listen;
    EXPECT_EQ(listen.liste.GetKurvenAnzahl(), 0);
    // The empty list in the middle counts as a list but adds no curves: 2 + 0 + 3 gives 5.
    for (int n : {2, 0, 3}) {
        auto* liste = new CLagenListe;
        for (int i = 0; i < n; ++i) {
            liste->AddTail(NeueLage(i, 0.1, i, 0.9));
        }
        listen.liste.AddTail(liste);
    }
    EXPECT_EQ(listen.liste.GetKurvenAnzahl(), 5);
    EXPECT_EQ(listen.liste.RemoveAt(3), nullptr);
    EXPECT_EQ(listen.liste.RemoveAt(-1), nullptr);

    ListenListeMitBesitz kopie;
    kopie.liste.AddTail(new CLagenListe);
    kopie.liste.CopyFrom(listen.liste);
    ASSERT_EQ(kopie.liste.GetCount(), 3);
    EXPECT_EQ(kopie.liste.GetKurvenAnzahl(), 5);
    // The copy goes down both levels: the inner lists are new objects, and so are the curves in
    // them.
    EXPECT_NE(kopie.liste.GetAt(0), listen.liste.GetAt(0));
    EXPECT_NE(kopie.liste.GetAt(0)->GetAt(0), listen.liste.GetAt(0)->GetAt(0));

    kopie.liste.InsertCopies(1, listen.liste);
    EXPECT_EQ(kopie.liste.GetCount(), 6);
    // Inserting 2, 0, 3 at index 1 of 2, 0, 3 gives the sizes 2, 2, 0, 3, 0, 3.
    EXPECT_EQ(kopie.liste.GetAt(1)->GetCount(), 2);
    EXPECT_EQ(kopie.liste.GetAt(2)->GetCount(), 0);

    CLagenListe* entnommen = listen.liste.RemoveAt(1);
    ASSERT_NE(entnommen, nullptr);
    EXPECT_EQ(entnommen->GetCount(), 0);
    EXPECT_EQ(listen.liste.GetCount(), 2);
    // RemoveAt hands the list over to the caller, and the owner struct no longer reaches it.
    delete entnommen;
}

TEST(LagenListenListe, ObjectListFormatWithClassRecordsAtFirstUse) {
    ListenListeMitBesitz listen;
    auto* erste = new CLagenListe;
    erste->AddTail(NeueLage(0, 0.5, 1, 0.5));
    erste->AddTail(NeueLage(2, 0.5, 3, 0.5));
    auto* zweite = new CLagenListe;
    zweite->AddTail(NeueLage(4, 0.5, 5, 0.5));
    listen.liste.AddTail(erste);
    listen.liste.AddTail(zweite);

    // Classes and objects share one running index, and a class already written is referred to by
    // 0x8000 plus its index. That makes 0x8003 the curve class and 0x8001 the list class. Each
    // list writes its element count before its elements.
    const Bytes bytes = StoreBytes([&](CArchive& ar) { listen.liste.Serialize(ar); });
    // Index 1 is the class "CLagenListe", 2 the first list, 3 the class
    // "CLageOutl", 4 and 5 its curves, 6 the second list, 7 its curve.
    const Bytes expected = Join({Le16(2), NewClass("CLagenListe"), Le16(2), NewClass("CLageOutl"),
                                 LageBytes(0, 1), Le16(0x8003), LageBytes(2, 3), Le16(0x8001), Le16(1),
                                 Le16(0x8003), LageBytes(4, 5)});
    EXPECT_EQ(bytes, expected);

    ListenListeMitBesitz geladen;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { geladen.liste.Serialize(ar); }), 0u);
    ASSERT_EQ(geladen.liste.GetCount(), 2);
    EXPECT_EQ(StartSegmente(*geladen.liste.GetAt(0)), (std::vector<int>{0, 2}));
    EXPECT_EQ(StartSegmente(*geladen.liste.GetAt(1)), (std::vector<int>{4}));
    // Storing the loaded lists again also covers the fields that the start segments do not show,
    // such as the end segments and parameters.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { geladen.liste.Serialize(ar); }), bytes);
}

TEST(LagenListenListe, LoadRefusesObjectsOfOtherClasses) {
    // A list of lists whose element is a curve instead of a curve list.
    const Bytes bytes = Join({Le16(1), NewClass("CLageOutl"), LageBytes(0, 1)});
    ListenListeMitBesitz geladen;
    EXPECT_THROW(LoadBytes(bytes, [&](CArchive& ar) { geladen.liste.Serialize(ar); }), CArchiveException);
    // The refused element must not be left in the list, where the owner struct would later delete
    // it as a curve list.
    EXPECT_EQ(geladen.liste.GetCount(), 0);
}

TEST(LagenListe, CopyFromEmptiesWithoutDeletingTheFormerCurves) {
    LagenListeMitBesitz quelle;
    quelle.liste.AddTail(NeueLage(1, 0.1, 2, 0.1, 60));
    LagenListeMitBesitz ziel;
    CLageOutl* frueher = NeueLage(5, 0.1, 6, 0.1);
    ziel.liste.AddTail(frueher);
    // The pointer kept in frueher is the only way left to reach the old curve after this call.
    ziel.liste.CopyFrom(quelle.liste);
    EXPECT_EQ(StartSegmente(ziel.liste), (std::vector<int>{1}));
    EXPECT_NE(ziel.liste.GetAt(0), quelle.liste.GetAt(0));
    EXPECT_EQ(ziel.liste.GetAt(0)->GetDichte(), 60);
    // The former curve still belongs to whoever held it.
    EXPECT_EQ(frueher->GetStartSegment(), 5);
    // Without this the old curve would leak, since ziel now holds only the copy.
    delete frueher;
}
