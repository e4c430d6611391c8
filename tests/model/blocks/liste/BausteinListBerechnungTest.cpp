// The calculation pass of a block list: which blocks are calculated, and how
// consecutive data blocks are joined, tied off or tied off with a trim by the
// gap between them (default limits 5 and 127).

#include <gtest/gtest.h>

#include <memory>

#include "../../ModelUmgebung.h"
#include "ListenBausteine.h"
#include "model/blocks/liste/BausteinList.h"

namespace {

using listen_test::Kasten;
using listen_test::MerkBlock;
using listen_test::Protokoll;

// Owns the blocks of a list for one test.
struct Liste {
    // The blocks hold a pointer to log. They are freed in the destructor's body, before any member
    // is destroyed, so log still exists while they go.
    ~Liste() { list.DeleteAll(); }
    // Each block gets the address of the same log, so the entries of different blocks form one
    // sequence whose order can be compared. The list keeps the block; the returned pointer is for
    // setting fields before the pass and must not be deleted.
    MerkBlock* Add(const char* name, CFloatVect at, short typ = kTypNormal) {
        auto* b = new MerkBlock(name, &log, at, typ);
        list.AddTail(b);
        return b;
    }
    CBausteinList list;
    Protokoll log;
};

class BausteinListBerechnung : public ModelUmgebung {};

struct AbstandsFall {
    const char* name;
    // Used as the x origin of B while A stays at 0.
    float gap;
    Protokoll expected;
};

// In a close join A gets half the gap, (1.5,0) for 3 and (2.5,0) for 5, and B logs fresh 0. A
// longer gap gives A connect 1 with a zero vector and B fresh 1; above 127 the value in A's end
// entry also changes from 0 to 2. B has no successor, so its own connect entry is the same in each
// row.
TEST_F(BausteinListBerechnung, TheGapDecidesJoinTieOffOrTrim) {
    const AbstandsFall faelle[] = {
        {"close",
         3,
         {"A calc", "A fresh 1", "B calc", "A connect 0 (1.5,0)", "A end 0", "B fresh 0",
          "B connect 1 (0,0)"}},
        {"equal to the tie-off limit counts as close",
         5,
         {"A calc", "A fresh 1", "B calc", "A connect 0 (2.5,0)", "A end 0", "B fresh 0",
          "B connect 1 (0,0)"}},
        {"tie-off",
         50,
         {"A calc", "A fresh 1", "B calc", "A connect 1 (0,0)", "A end 0", "B fresh 1",
          "B connect 1 (0,0)"}},
        {"equal to the trim limit is a tie-off only",
         127,
         {"A calc", "A fresh 1", "B calc", "A connect 1 (0,0)", "A end 0", "B fresh 1",
          "B connect 1 (0,0)"}},
        {"trim",
         200,
         {"A calc", "A fresh 1", "B calc", "A connect 1 (0,0)", "A end 2", "B fresh 1",
          "B connect 1 (0,0)"}},
    };
    for (const AbstandsFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new list per case starts with an empty log; a shared one would still hold the entries
        // of the earlier gaps.
        Liste l;
        l.Add("A", {0, 0});
        l.Add("B", {fall.gap, 0});
        EXPECT_EQ(l.list.CalcStitches(0, nullptr, nullptr), 0);
        EXPECT_EQ(l.log, fall.expected);
    }
}

TEST_F(BausteinListBerechnung, AGapAlongBothAxesIsMeasuredAsItsLength) {
    // (3, 4) is 5 long: close; (4, 4) is longer: tied off.
    Liste nah;
    nah.Add("A", {10, 10});
    nah.Add("B", {13, 14});
    nah.list.CalcStitches(0, nullptr, nullptr);
    // Index 3 is A's connect entry, after "A calc", "A fresh 1" and "B calc". The vector is halved
    // on both axes, (3,4) to (1.5,2).
    EXPECT_EQ(nah.log[3], "A connect 0 (1.5,2)");
    Liste fern;
    fern.Add("A", {10, 10});
    fern.Add("B", {14, 14});
    fern.list.CalcStitches(0, nullptr, nullptr);
    EXPECT_EQ(fern.log[3], "A connect 1 (0,0)");
}

// With either flag set A gets no connect entry, although the gap of 3 is under the limit, yet B
// still logs fresh 0. The flag affects A alone: B and C, both plain, join their successors with
// half gaps of 1.5.
TEST_F(BausteinListBerechnung, ALetterWithStopOrTrimIsNeverJoinedClosely) {
    for (int flag = 0; flag < 2; ++flag) {
        Liste l;
        MerkBlock* a = l.Add("A", {0, 0}, kTypBuchstabe);
        (flag == 0 ? a->m_stop : a->m_trim) = true;
        l.Add("B", {3, 0});
        l.Add("C", {6, 0});
        l.Add("D", {9, 0});
        l.list.CalcStitches(0, nullptr, nullptr);
        EXPECT_EQ(l.log, (Protokoll{"A calc", "A fresh 1", "B calc", "A end 0", "B fresh 0",
                                    "C calc", "B connect 0 (1.5,0)", "B end 0", "C fresh 0",
                                    "D calc", "C connect 0 (1.5,0)", "C end 0", "D fresh 0",
                                    "D connect 1 (0,0)"}));
    }
}

TEST_F(BausteinListBerechnung, ALetterBeforeALastBlockOfAlmostNoStitchesAsksForNeedleStatus) {
    Liste l;
    l.Add("A", {0, 0}, kTypBuchstabe);
    // The gap of 100 lies between the two limits, where a plain pair logs "A end 0". Here the end
    // entry carries 4, and the rest of the log is that of an ordinary tie-off.
    l.Add("B", {100, 0});
    l.list.CalcStitches(0, nullptr, nullptr);
    EXPECT_EQ(l.log, (Protokoll{"A calc", "A fresh 1", "B calc", "A connect 1 (0,0)", "A end 4",
                                "B fresh 1", "B connect 1 (0,0)"}));
}

// A plain block in last place logs no end entry, as B in the gap cases shows; a frame does, with
// the value 0. Being alone, the block is first and last at once, hence both fresh 1 and connect 1.
TEST_F(BausteinListBerechnung, ALastLetterOrFrameIsTiedOffAndLosesItsEndFunctions) {
    Liste l;
    l.Add("A", {0, 0}, kTypRahmen);
    l.list.CalcStitches(0, nullptr, nullptr);
    EXPECT_EQ(l.log, (Protokoll{"A calc", "A fresh 1", "A connect 1 (0,0)", "A end 0"}));
}

TEST_F(BausteinListBerechnung, ASpaceLetterIsPassedOverAsIfItWereNotThere) {
    Liste ohne;
    ohne.Add("A", {0, 0});
    ohne.Add("B", {3, 0});
    ohne.list.CalcStitches(0, nullptr, nullptr);
    Liste mit;
    mit.Add("A", {0, 0});
    // If S counted, A would meet a neighbour 1 away and get a half gap of 0.5. Equal logs mean
    // that A is measured straight to B, 3 away, and that S itself logs nothing.
    mit.Add("S", {1, 0}, kTypLeerzeichen)->m_text = " ";
    mit.Add("B", {3, 0});
    mit.list.CalcStitches(0, nullptr, nullptr);
    EXPECT_EQ(mit.log, ohne.log);
    // A letter with another text takes part.
    Liste buchstabe;
    buchstabe.Add("A", {0, 0});
    buchstabe.Add("S", {1, 0}, kTypBuchstabe)->m_text = "x";
    buchstabe.list.CalcStitches(0, nullptr, nullptr);
    EXPECT_EQ(buchstabe.log[2], "S calc");
}

TEST_F(BausteinListBerechnung, AnotherElementEndsThePendingConnection) {
    Liste l;
    l.Add("A", {0, 0});
    // The box separates A and B although they are only 3 apart: A ends without a connect entry,
    // and B starts with fresh 1 like the first block of a list.
    l.list.AddTail(Kasten({1, 0}));
    l.Add("B", {3, 0});
    l.list.CalcStitches(0, nullptr, nullptr);
    EXPECT_EQ(l.log, (Protokoll{"A calc", "A fresh 1", "A end 0", "B calc", "B fresh 1",
                                "B connect 1 (0,0)"}));
}

TEST_F(BausteinListBerechnung, FlagsChooseTheCalculatedBlocksAndTheJoinStep) {
    Liste l;
    l.Add("A", {0, 0});
    MerkBlock* f = l.Add("F", {100, 0}, kTypRahmen);
    f->m_rechnet = true;
    EXPECT_EQ(l.list.CalcStitches(kBerechneNurBuchstaben, nullptr, nullptr), 1);
    // Entries are counted rather than compared in order, because only the choice of blocks matters
    // here.
    EXPECT_EQ(std::count(l.log.begin(), l.log.end(), "A calc"), 0);
    EXPECT_EQ(std::count(l.log.begin(), l.log.end(), "F calc"), 1);

    // Without clearing, the "F calc" and other entries of the first pass would be counted again
    // below.
    l.log.clear();
    l.Add("L", {200, 0}, kTypBuchstabe);
    l.list.CalcStitches(kBerechneMitAnschluss, nullptr, nullptr);
    EXPECT_EQ(std::count(l.log.begin(), l.log.end(), "L join"), 1);
    EXPECT_EQ(std::count(l.log.begin(), l.log.end(), "A calc"), 1);
}

// The start block is the one already done: given A, the pass calculates B and stops, so neither A
// nor C appears in the log. A block that is not in the list leaves the log empty and returns 0, as
// does an empty list.
TEST_F(BausteinListBerechnung, AStartBlockProcessesOneStepAndAForeignOneNothing) {
    Liste l;
    l.Add("A", {0, 0});
    l.Add("B", {3, 0});
    l.Add("C", {6, 0});
    EXPECT_EQ(l.list.CalcStitches(0, nullptr, l.list.GetAt(0)), 0);
    EXPECT_EQ(l.log, (Protokoll{"B calc", "B fresh 1", "B connect 1 (0,0)"}));

    l.log.clear();
    MerkBlock fremd("X", &l.log, {0, 0});
    EXPECT_EQ(l.list.CalcStitches(0, nullptr, &fremd), 0);
    EXPECT_TRUE(l.log.empty());
    CBausteinList leer;
    EXPECT_EQ(leer.CalcStitches(0, nullptr, nullptr), 0);
}

TEST_F(BausteinListBerechnung, RealBlocksGetTieOffsOnlyWhereTheGapAsks) {
    // Two raw-stitch blocks 200 apart: the first is tied off, and running the
    // pass twice gives the same stitches.
    auto block = [](float x) {
        auto* b = new CDatenBaustein();
        auto* o = new CStichObject();
        o->SetStartpunkt(CFloatVect(0, 0));
        // The stitches run from x = 0 to 40, so with the second block's origin at 240 the distance
        // is 240 - 40 = 200, above the trim limit of 127.
        for (int i = 0; i <= 4; ++i) {
            o->GetStiche().Add(CSFloatVect(float(10 * i), 0, 0));
        }
        o->UpdateExtent(0);
        b->GetDataList()->AddTail(o);
        b->SetOrigin(CFloatVect(x, 0));
        b->SetConnectionsEnabled(true);
        return b;
    };
    CBausteinList list;
    list.AddTail(block(0));
    list.AddTail(block(240));
    list.CalcStitches(0, nullptr, nullptr);
    auto* first = static_cast<CDatenBaustein*>(list.GetAt(0));
    auto* second = static_cast<CDatenBaustein*>(list.GetAt(1));
    EXPECT_TRUE(first->IsTiedOff());
    EXPECT_TRUE(second->IsTiedOff());
    CSFloatVectArray once;
    list.AppendStitches(once);
    list.CalcStitches(0, nullptr, nullptr);
    CSFloatVectArray twice;
    list.AppendStitches(twice);
    // The sizes must match before the loop, which indexes both arrays with the count of the first.
    ASSERT_EQ(once.GetSize(), twice.GetSize());
    for (int i = 0; i < once.GetSize(); ++i) {
        EXPECT_EQ(once.GetAt(i).x, twice.GetAt(i).x);
        EXPECT_EQ(once.GetAt(i).y, twice.GetAt(i).y);
    }
    list.DeleteAll();
}

}  // namespace
