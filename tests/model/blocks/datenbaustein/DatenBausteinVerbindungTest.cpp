// The connection objects of a data block: tie-in, tie-off, connecting
// stitch and the ties around thread cuts of letters.

#include <gtest/gtest.h>

#include <vector>

#include "DatenBausteinHilfen.h"

namespace {

using namespace datenbaustein_test;

// Both marks are masked out of GetFlags() together, so a comparison with kConnectMark alone also
// proves that the tie-in mark is absent.
constexpr WORD kTieInMark = 0x0010;
constexpr WORD kConnectMark = 0x0020;

// A letter: its thread cuts get ties.
class Buchstabe : public CDatenBaustein {
public:
    // This override is the only difference from a plain block, so the tests on thread cuts depend
    // on the type alone to decide whether ties are sewn.
    short GetTyp() const override { return kTypBuchstabe; }
};

// GetNext hands out the object and moves pos on; pos becomes null after the tail, which ends the
// loop. The pointers stay the block's property and go stale as soon as the block deletes an
// object, so a test must collect them again after a call that may remove one.
std::vector<CDataObject*> Objekte(const CDatenBaustein& block) {
    std::vector<CDataObject*> out;
    const CDataList* list = block.GetDataList();
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
        out.push_back(list->GetNext(pos));
    }
    return out;
}

// Gives null when the object is not a stitch object, for example a machine function. StichPunkte
// uses the result unchecked, so it may be called only for objects known to hold stitches.
CStichObject* AlsStich(CDataObject* object) {
    return dynamic_cast<CStichObject*>(object);
}

// The points are relative to the object's own start point, not to the block: a tie-in placed at
// (50, 20) still begins with {0, 0, 0}.
std::vector<Punkt> StichPunkte(CDataObject* object) {
    return Punkte(AlsStich(object)->GetStiche());
}

// A snapshot for showing that a refused or undone call left the block as it was. It keeps object
// addresses, start points, origin and the four connection states, but not the stitches inside the
// objects; a test that cares about those has to compare them itself.
struct Zustand {
    std::vector<CDataObject*> objekte;
    std::vector<CFloatVect> starts;
    CFloatVect origin;
    bool tieIn, tiedOff, connectStitch, connection;
    // The object lists compare by address and order, so an object replaced by a new one with equal
    // contents at another address counts as a change.
    bool operator==(const Zustand& o) const {
        return objekte == o.objekte && starts == o.starts && origin == o.origin &&
               tieIn == o.tieIn && tiedOff == o.tiedOff && connectStitch == o.connectStitch &&
               connection == o.connection;
    }
};

// The braced values must follow the order of the members in Zustand. The comparisons with 0 turn
// the block's answers into bool. The start points are read afterwards from the collected objects,
// so starts[i] belongs to objekte[i].
Zustand ZustandVon(const CDatenBaustein& block) {
    Zustand z{Objekte(block), {}, block.GetOrigin(), block.HasTieIn() != 0,
              block.IsTiedOff() != 0, block.HasConnectStitch() != 0,
              block.IsConnectionEnabled() != 0};
    for (CDataObject* object : z.objekte) {
        z.starts.push_back(object->GetStartpunkt());
    }
    return z;
}

TEST(DatenBausteinVerbindung, NothingHappensWhileConnectionsAreOff) {
    CDatenBaustein block;
    // Four stitches with a right angle at the end are enough for a tie-in and for a tie-off, so
    // the zeros below come from the connection switch and not from a block too short to measure.
    block.GetDataList()->AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}, {20, 0}, {20, 10}}));
    const Zustand vorher = ZustandVon(block);
    EXPECT_EQ(block.UpdateConnectionObjects(true), 0);
    EXPECT_EQ(block.ConnectTo(1, CFloatVect(0, 0), nullptr), 0);
    EXPECT_EQ(block.ConnectTo(0, CFloatVect(50, 0), nullptr), 0);
    EXPECT_TRUE(ZustandVon(block) == vorher);
}

TEST(DatenBausteinVerbindung, TieInGoesTowardsTheFirstRealStitchAtMostTenUnits) {
    CDatenBaustein block;
    block.SetConnectionsEnabled(true);
    // The function starts at (0, 0), away from the stitches at (50, 20), so that its move onto the
    // tie-in can be seen.
    block.GetDataList()->AddTail(Funktion(3, {0, 0}, 4, 1));
    // The first stitch (0.5, -1) lies only about 1.1 units from the start and gives no usable
    // direction. The tie-in therefore aims at the next one, (30, 40).
    auto* f = Rohstiche({50, 20}, {{0.5f, -1}, {30, 40}, {60, 40}});
    f->SetNadel(4);
    block.GetDataList()->AddTail(f);
    EXPECT_EQ(block.UpdateConnectionObjects(true), 1);
    EXPECT_TRUE(block.HasTieIn());
    const auto objekte = Objekte(block);
    ASSERT_EQ(objekte.size(), 3u);
    // The tie-in is inserted between the leading function and the first stitch object, not at the
    // very head of the list: function, tie-in, stitches.
    EXPECT_EQ(objekte[2], f);
    CStichObject* tieIn = AlsStich(objekte[1]);
    ASSERT_NE(tieIn, nullptr);
    EXPECT_EQ(tieIn->GetTyp(), kObjektStich);
    EXPECT_TRUE(tieIn->IsTieInMarked());
    EXPECT_EQ(tieIn->GetModeBits(), 1);
    EXPECT_EQ(tieIn->GetGespeicherteNadel(), 4);
    EXPECT_EQ(tieIn->GetStartpunkt(), CFloatVect(50, 20));
    // (30, 40) is 50 long: shortened to 10 in the same direction.
    EXPECT_EQ(StichPunkte(tieIn), (std::vector<Punkt>{{0, 0, 0}, {6, 8, 0}, {0, 0, 0}}));
    // The leading function moves onto the tie-in.
    EXPECT_EQ(objekte[0]->GetStartpunkt(), CFloatVect(50, 20));
    // Asking again changes nothing.
    EXPECT_EQ(block.UpdateConnectionObjects(true), 1);
    // A repeated request reports success again, but must not stack a second tie-in on the first.
    EXPECT_EQ(Objekte(block).size(), 3u);
}

TEST(DatenBausteinVerbindung, TieInUsesAFarFirstStitchAndSkipsAThreadCut) {
    struct Fall {
        const char* name;
        std::vector<Stich> stiche;
        std::vector<Punkt> tieIn;  // empty: no object made
    };
    // In the first case the stitch 2 units away is far enough to give the direction, and being
    // shorter than ten units it is used at full length; (9, 9) is not looked at. In the other two
    // a trim flag on either of the first two stitches prevents the tie-in object.
    const Fall faelle[] = {
        {"first stitch 2 away is the direction", {{2, 0}, {9, 9}}, {{0, 0, 0}, {2, 0, 0}, {0, 0, 0}}},
        {"trim on the first stitch", {{0, 0, 0x0800}, {5, 0}}, {}},
        {"trim on the second stitch", {{0, 0}, {5, 0, 0x0800}}, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CDatenBaustein block;
        block.SetConnectionsEnabled(true);
        block.GetDataList()->AddTail(Rohstiche({0, 0}, fall.stiche));
        EXPECT_EQ(block.UpdateConnectionObjects(true), 1);
        EXPECT_TRUE(block.HasTieIn());
        const auto objekte = Objekte(block);
        // Success and HasTieIn() do not prove that an object exists: with a thread cut the block
        // counts as tied in while its list still holds just the original stitches.
        if (fall.tieIn.empty()) {
            EXPECT_EQ(objekte.size(), 1u);
        } else {
            ASSERT_EQ(objekte.size(), 2u);
            EXPECT_EQ(StichPunkte(objekte[0]), fall.tieIn);
        }
    }
}

TEST(DatenBausteinVerbindung, TieInIsRefusedWithoutAStitchObjectOfTwoStitches) {
    CDatenBaustein nurFunktionen;
    nurFunktionen.SetConnectionsEnabled(true);
    nurFunktionen.GetDataList()->AddTail(Funktion(1, {0, 0}));
    EXPECT_EQ(nurFunktionen.UpdateConnectionObjects(true), 0);
    EXPECT_FALSE(nurFunktionen.HasTieIn());

    CDatenBaustein einStich;
    einStich.SetConnectionsEnabled(true);
    // One stitch on the start point gives no direction to sew towards, so the request is refused
    // and the list keeps its single object.
    einStich.GetDataList()->AddTail(Rohstiche({0, 0}, {{0, 0}}));
    EXPECT_EQ(einStich.UpdateConnectionObjects(true), 0);
    EXPECT_EQ(Objekte(einStich).size(), 1u);
}

TEST(DatenBausteinVerbindung, RemovingAnUnmarkedHeadKeepsEveryObjectInItsPlace) {
    CDatenBaustein block;
    block.SetOrigin(CFloatVect(100, 50));
    block.SetConnectionsEnabled(true);
    auto* f = Rohstiche({20, 0}, {{0, 0}, {15, 0}});
    block.GetDataList()->AddTail(f);
    ASSERT_EQ(block.UpdateConnectionObjects(true), 1);
    // A head object of two records counts as a tie-in even without the mark.
    CStichObject* kopf = AlsStich(block.GetDataList()->GetHead());
    kopf->SetTieInMark(FALSE);
    // The removed head's start becomes the start of f, and the origin takes up the difference.
    // Here f lies at (100, 50) + (20, 0) = (120, 50); with its start now (5, 0) the origin has to
    // become (115, 50) to hold it there.
    kopf->SetStartpunkt(CFloatVect(5, 0));
    const CFloatVect absolut = block.GetOrigin() + f->GetStartpunkt();
    EXPECT_EQ(block.UpdateConnectionObjects(false), 1);
    EXPECT_FALSE(block.HasTieIn());
    ASSERT_EQ(Objekte(block), (std::vector<CDataObject*>{f}));
    EXPECT_EQ(block.GetOrigin() + f->GetStartpunkt(), absolut);
    EXPECT_EQ(f->GetStartpunkt(), CFloatVect(5, 0));
}

TEST(DatenBausteinVerbindung, AnUnmarkedHeadOfOtherLengthIsNotRemoved) {
    CDatenBaustein block;
    block.SetConnectionsEnabled(true);
    block.GetDataList()->AddTail(Rohstiche({0, 0}, {{0, 0}, {15, 0}}));
    ASSERT_EQ(block.UpdateConnectionObjects(true), 1);
    CStichObject* kopf = AlsStich(block.GetDataList()->GetHead());
    kopf->SetTieInMark(FALSE);
    // A record is the move between two stitches. The tie-in's three points make two records; this
    // fourth point makes three, so without the mark the head is no longer recognised as a tie-in.
    kopf->GetStiche().Add(CSFloatVect(3, 3, 0));
    // The refusal also leaves the tie-in state set, so state and list still agree.
    EXPECT_EQ(block.UpdateConnectionObjects(false), 0);
    EXPECT_TRUE(block.HasTieIn());
    EXPECT_EQ(Objekte(block).size(), 2u);
}

TEST(DatenBausteinVerbindung, ConnectingStitchNeedsTwoUnits) {
    struct Fall {
        const char* name;
        CFloatVect vec;
        bool erlaubt;
        bool stich;
    };
    // The limit applies to the length of the vector and includes 2.0 itself. The last vector is 30
    // long, yet makes no stitch because the block does not allow one.
    const Fall faelle[] = {{"1.99 long", {1.99f, 0}, true, false},
                           {"2.0 long", {0, 2}, true, true},
                           {"not allowed", {0, 30}, false, false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CDatenBaustein block;
        block.SetConnectionsEnabled(true);
        block.SetConnectStitchAllowed(fall.erlaubt);
        auto* lauf = Rohstiche({10, 0}, {{0, 0}, {20, 0}}, kObjektRunning);
        lauf->SetNadel(3);
        block.GetDataList()->AddTail(lauf);
        block.GetDataList()->AddTail(Funktion(1, {30, 0}));
        // The call returns 1 in all three cases, so only HasConnectStitch() tells whether a stitch
        // was made.
        EXPECT_EQ(block.ConnectTo(0, fall.vec, nullptr), 1);
        EXPECT_EQ(block.HasConnectStitch() != 0, fall.stich);
        const auto objekte = Objekte(block);
        ASSERT_EQ(objekte.size(), fall.stich ? 3u : 2u);
        if (fall.stich) {
            // The connecting stitch goes behind the trailing function, to the very end of the
            // list. It starts at the end of the running line, 10 + 20 = 30, and takes that line's
            // needle 3 although the function lies between them.
            CStichObject* stich = AlsStich(objekte[2]);
            EXPECT_EQ(stich->GetStartpunkt(), CFloatVect(30, 0));
            EXPECT_EQ(StichPunkte(stich),
                      (std::vector<Punkt>{{0, 0, 0}, {fall.vec.x, fall.vec.y, 0}}));
            EXPECT_EQ(stich->GetFlags() & (kTieInMark | kConnectMark), kConnectMark);
            EXPECT_EQ(stich->GetGespeicherteNadel(), 3);
        }
    }
}

TEST(DatenBausteinVerbindung, ConnectingStitchStaysForAnotherLongVectorAndGoesForATieOff) {
    CDatenBaustein block;
    block.SetConnectionsEnabled(true);
    block.SetConnectStitchAllowed(TRUE);
    block.GetDataList()->AddTail(Rohstiche({0, 0}, {{0, 0}, {20, 0}, {40, 0}}, kObjektRunning));
    ASSERT_EQ(block.ConnectTo(0, CFloatVect(5, 0), nullptr), 1);
    // A second vector of sufficient length keeps the block at one connecting stitch instead of
    // adding another.
    EXPECT_EQ(block.ConnectTo(0, CFloatVect(7, 0), nullptr), 1);
    EXPECT_EQ(Objekte(block).size(), 2u);
    EXPECT_TRUE(block.HasConnectStitch());
    // A tie-off replaces it.
    EXPECT_EQ(block.ConnectTo(1, CFloatVect(0, 0), nullptr), 1);
    EXPECT_FALSE(block.HasConnectStitch());
    EXPECT_TRUE(block.IsTiedOff());
    const auto objekte = Objekte(block);
    ASSERT_EQ(objekte.size(), 2u);
    // The running line's tie-off: one stitch back and forward again.
    EXPECT_EQ(StichPunkte(objekte[1]), (std::vector<Punkt>{{0, 0, 0}, {-20, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(objekte[1]->GetStartpunkt(), CFloatVect(40, 0));
}

// Raw stitches whose end is measured from its records: a run turning back
// by about 31 degrees gets the zigzag of eight points, a right-angle end the
// plain back-and-forth of three.
TEST(DatenBausteinVerbindung, TieOffShapeFollowsTheEndOfTheBlock) {
    // punkte counts the tie-off's points including the first, and ende is where the raw stitches
    // stop, which is where the tie-off must start.
    struct Fall {
        const char* name;
        std::vector<Stich> stiche;
        int punkte;
        CFloatVect ende;
    };
    const Fall faelle[] = {
        {"turning back", {{0, 0}, {10, 0}, {20, 0}, {10, 6}}, 8, {10, 6}},
        {"right angle", {{0, 0}, {10, 0}, {20, 0}, {20, 12}}, 3, {20, 12}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CDatenBaustein block;
        block.SetConnectionsEnabled(true);
        block.GetDataList()->AddTail(Rohstiche({0, 0}, fall.stiche));
        EXPECT_EQ(block.ConnectTo(1, CFloatVect(0, 0), nullptr), 1);
        EXPECT_TRUE(block.IsTiedOff());
        CStichObject* tieOff = AlsStich(block.GetDataList()->GetTail());
        ASSERT_EQ(Objekte(block).size(), 2u);
        EXPECT_EQ(tieOff->GetStichAnzahl(), fall.punkte);
        EXPECT_EQ(tieOff->GetStartpunkt(), fall.ende);
        EXPECT_EQ(tieOff->GetFlags() & kConnectMark, kConnectMark);
        CSFloatVectArray points;
        CFloatVect a, b, c;
        // The raw stitches' own three records.
        ASSERT_TRUE(block.GetEndRuns(3, a, b, c));
        // The expected shape is built from the same three measured vectors the block would use, so
        // this checks that ConnectTo passes on the end of the stitches correctly, not the
        // coordinates of the zigzag itself.
        CDatenBaustein::BuildTieOffStitches(points, a, b, c);
        EXPECT_EQ(StichPunkte(tieOff), Punkte(points));
    }
}

TEST(DatenBausteinVerbindung, EndRunsSumTheLastStraightRunAndTheRunBeforeIt) {
    CDatenBaustein block;
    // The moves are (0, 8), (0, 8), (6, 0), (6, 1), (6, -1). The slight bends stay within one run,
    // which sums to (18, 0); the right angle ends it. The run before sums to (0, 16) and is
    // returned reversed. The short vector equals the last two moves, (12, 0).
    block.GetDataList()->AddTail(
        Rohstiche({0, 0}, {{0, 0}, {0, 8}, {0, 16}, {6, 16}, {12, 17}, {18, 16}}));
    CFloatVect prevRunBack, lastRun, lastRunShort;
    ASSERT_TRUE(block.GetEndRuns(block.CountStichdaten(nullptr, nullptr), prevRunBack, lastRun,
                                 lastRunShort));
    EXPECT_EQ(lastRun, CFloatVect(18, 0));
    EXPECT_EQ(lastRunShort, CFloatVect(12, 0));
    EXPECT_EQ(prevRunBack, CFloatVect(0, -16));
    // Two records are too few to measure an end, and the caller learns this from the return value.
    EXPECT_FALSE(block.GetEndRuns(2, prevRunBack, lastRun, lastRunShort));
}

TEST(DatenBausteinVerbindung, TieOffIsRefusedWhenTheEndIsTooShortToMeasure) {
    CDatenBaustein block;
    block.SetConnectionsEnabled(true);
    // Three raw stitches give only two records, too few for GetEndRuns. A running line with three
    // stitches does get its tie-off, as other tests here show, so the limit concerns raw stitches.
    block.GetDataList()->AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}, {10, 10}}));
    const Zustand vorher = ZustandVon(block);
    EXPECT_EQ(block.ConnectTo(1, CFloatVect(0, 0), nullptr), 0);
    EXPECT_TRUE(ZustandVon(block) == vorher);
}

TEST(DatenBausteinVerbindung, TrailingFunctionsTravelWithTheRebuiltTieOff) {
    CDatenBaustein block;
    block.SetConnectionsEnabled(true);
    auto* lauf = Rohstiche({0, 0}, {{0, 0}, {20, 0}, {40, 0}}, kObjektRunning);
    block.GetDataList()->AddTail(lauf);
    ASSERT_EQ(block.ConnectTo(1, CFloatVect(0, 0), nullptr), 1);
    // These functions stand behind the tie-off. Removing it hands them over in unterwegs, and the
    // next ConnectTo with the same list puts them back behind the new tie-off.
    block.GetDataList()->AddTail(Funktion(1, {40, 0}));
    block.GetDataList()->AddTail(Funktion(5, {40, 0}));

    CDataList unterwegs;
    EXPECT_EQ(block.ConnectTo(0, CFloatVect(0, 0), &unterwegs), 1);
    EXPECT_FALSE(block.IsTiedOff());
    EXPECT_EQ(Objekte(block), (std::vector<CDataObject*>{lauf}));
    ASSERT_EQ(unterwegs.GetCount(), 2);

    // The stitches moved: the new tie-off ends elsewhere and the functions
    // follow it.
    AlsStich(lauf)->GetStiche().SetAt(2, CSFloatVect(40, 10, 0));
    EXPECT_EQ(block.ConnectTo(1, CFloatVect(0, 0), &unterwegs), 1);
    const auto objekte = Objekte(block);
    ASSERT_EQ(objekte.size(), 4u);
    // A tie-off returns to the point where it began, so its end is also the new end of the running
    // line.
    const CFloatVect ende = objekte[1]->GetEndpunkt();
    EXPECT_EQ(ende, CFloatVect(40, 10));
    // The functions come back in their order: stop, then trim.
    EXPECT_EQ(dynamic_cast<CSonderObject*>(objekte[2])->GetFunktion(), 1);
    EXPECT_EQ(dynamic_cast<CSonderObject*>(objekte[3])->GetFunktion(), 5);
    EXPECT_EQ(objekte[2]->GetStartpunkt(), ende);
    EXPECT_EQ(objekte[3]->GetStartpunkt(), ende);
    unterwegs.DeleteAll();
}

// A tie-off flag whose block does not end with the block's raw stitches (a
// damaged design): the block is left exactly as it was.
TEST(DatenBausteinVerbindung, RemovingATieOffLooksBeforeItDeletes) {
    CDatenBaustein block;
    block.SetConnectionsEnabled(true);
    auto* lauf = Rohstiche({0, 0}, {{0, 0}, {20, 0}, {40, 0}}, kObjektRunning);
    block.GetDataList()->AddTail(lauf);
    ASSERT_EQ(block.ConnectTo(1, CFloatVect(0, 0), nullptr), 1);
    // The tie-off object is gone, the flag stays.
    delete block.GetDataList()->RemoveTail();
    block.GetDataList()->AddTail(Funktion(1, {40, 0}));
    const Zustand vorher = ZustandVon(block);
    CDataList unterwegs;
    // The check must come before any change: had the trailing function been taken out first, it
    // would be missing from the block and sitting in unterwegs after the refusal.
    EXPECT_EQ(block.ConnectTo(0, CFloatVect(0, 0), &unterwegs), 0);
    EXPECT_TRUE(ZustandVon(block) == vorher);
    EXPECT_TRUE(unterwegs.IsEmpty());
}

TEST(DatenBausteinVerbindung, ATieOffWithoutACalculatedObjectBeforeItStaysAndSwitchesOff) {
    CDatenBaustein block;
    block.SetConnectionsEnabled(true);
    block.GetDataList()->AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}, {20, 0}, {20, 12}}));
    ASSERT_EQ(block.ConnectTo(1, CFloatVect(0, 0), nullptr), 1);
    // The end is raw stitches rather than a running line, so the tie-off object stays as part of
    // the design. The call still returns 1, but it clears the tied-off state and switches
    // connections off, after which further connection requests do nothing.
    EXPECT_EQ(block.ConnectTo(0, CFloatVect(0, 0), nullptr), 1);
    EXPECT_EQ(Objekte(block).size(), 2u);
    EXPECT_FALSE(block.IsConnectionEnabled());
    EXPECT_FALSE(block.IsTiedOff());
}

// A block that starts and ends with running lines: making and removing its
// tie-in and tie-off gives back the same objects, places and flags.
TEST(DatenBausteinVerbindung, MakingAndRemovingConnectionsReturnsToTheStart) {
    struct Fall {
        const char* name;
        bool kopfFunktion;
        bool mitteFunktion;
    };
    const Fall faelle[] = {{"plain", false, false},
                           {"needle change first", true, false},
                           {"stop between", false, true},
                           {"both", true, true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CDatenBaustein block;
        block.SetOrigin(CFloatVect(300, 100));
        block.SetConnectionsEnabled(true);
        if (fall.kopfFunktion) {
            // The function lies exactly on the start of the first running line. Moving it onto the
            // tie-in therefore changes no coordinates, and the snapshots can match.
            block.GetDataList()->AddTail(Funktion(3, {7, 3}, 2, 1));
        }
        block.GetDataList()->AddTail(Rohstiche({7, 3}, {{0, 0}, {15, 0}, {30, 5}}, kObjektRunning));
        if (fall.mitteFunktion) {
            block.GetDataList()->AddTail(Funktion(1, {37, 8}));
        }
        // The second line starts at (7, 3) + (30, 5) = (37, 8), the end of the first, so the
        // optional stop sits on the joint.
        block.GetDataList()->AddTail(Rohstiche({37, 8}, {{0, 0}, {0, 25}, {4, 50}}, kObjektRunning));
        const Zustand start = ZustandVon(block);

        ASSERT_EQ(block.UpdateConnectionObjects(true), 1);
        ASSERT_EQ(block.ConnectTo(1, CFloatVect(0, 0), nullptr), 1);
        EXPECT_EQ(Objekte(block).size(), start.objekte.size() + 2);
        EXPECT_TRUE(block.HasTieIn());
        EXPECT_TRUE(block.IsTiedOff());

        // The connections come off in the reverse order of their making. The final comparison by
        // address requires the original objects themselves to survive, not copies of them.
        ASSERT_EQ(block.ConnectTo(0, CFloatVect(0, 0), nullptr), 1);
        ASSERT_EQ(block.UpdateConnectionObjects(false), 1);
        EXPECT_TRUE(ZustandVon(block) == start);
    }
}

TEST(DatenBausteinVerbindung, ThreadCutsOfLettersGetTiesOnBothSides) {
    Buchstabe block;
    block.SetConnectionsEnabled(true);
    CDataList* list = block.GetDataList();
    list->AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}, {30, 0}}, kObjektRunning));
    // The objects on both sides of the cut hold a single stitch each. The ties are written into
    // these existing objects, so the list gets no new ones.
    auto* vorher = Rohstiche({30, 0}, {{0, 0}});
    list->AddTail(vorher);
    list->AddTail(Funktion(5, {30, 0}));
    auto* nachher = Rohstiche({80, 0}, {{0, 0}});
    list->AddTail(nachher);
    // The first stitch (1, 1) is only about 1.4 units from the start and is passed over. The
    // direction comes from (0, 25), measured from the start point and shortened to ten units: (0,
    // 10).
    list->AddTail(Rohstiche({80, 0}, {{1, 1}, {0, 25}, {0, 50}}, kObjektRunning));

    EXPECT_EQ(block.ConnectTo(0, CFloatVect(0, 0), nullptr), 1);
    // The line before the cut arrives with the move (20, 0), so the tie goes ten units back
    // against it, to (-10, 0), and returns.
    EXPECT_EQ(StichPunkte(vorher), (std::vector<Punkt>{{0, 0, 0}, {-10, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(StichPunkte(nachher), (std::vector<Punkt>{{0, 0, 0}, {0, 10, 0}, {0, 0, 0}}));
    // Done once: the ties are not sewn again.
    EXPECT_EQ(block.ConnectTo(0, CFloatVect(0, 0), nullptr), 1);
    EXPECT_EQ(AlsStich(vorher)->GetStichAnzahl(), 3);
    EXPECT_EQ(AlsStich(nachher)->GetStichAnzahl(), 3);
}

TEST(DatenBausteinVerbindung, PlainBlocksLeaveTheirThreadCutsAlone) {
    CDatenBaustein block;
    block.SetConnectionsEnabled(true);
    CDataList* list = block.GetDataList();
    list->AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}, {30, 0}}, kObjektRunning));
    auto* vorher = Rohstiche({30, 0}, {{0, 0}});
    list->AddTail(vorher);
    list->AddTail(Funktion(5, {30, 0}));
    // The call succeeds as it does for a letter; only the block's type keeps the object before the
    // cut at its one stitch.
    EXPECT_EQ(block.ConnectTo(0, CFloatVect(0, 0), nullptr), 1);
    EXPECT_EQ(AlsStich(vorher)->GetStichAnzahl(), 1);
}

}  // namespace
