// The data block's answers to the building-block interface: calculation,
// conversion, reversing, transform, the stitch edits over all objects, the
// stitch processor and the machine functions at the block boundaries.

#include <cmath>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "../../ModelUmgebung.h"
#include "BausteinObjekte.h"
#include "model/blocks/VuqViewBausteine.h"
#include "model/funktionen/NadelStopListe.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "model/running/RunningObject.h"
#include "platform/core/ObList.h"

namespace {

using namespace bausteinobjekte;

// Adds nothing to the shared model fixture. It gives these tests their suite name and is the base
// of StichProzessor further down, so set-up put here would run for the stitch processor's tests as
// well.
class DatenBausteinInterface : public ModelUmgebung {};

// ProcessStitchList changes the list it is given, so a test that needs the same input twice builds
// a second list here instead of using the first one again.
CSFloatVectArray Liste(std::initializer_list<CSFloatVect> punkte) {
    CSFloatVectArray a;
    for (const CSFloatVect& p : punkte) {
        a.Add(p);
    }
    return a;
}

// Copies each element into a plain CFloatVect, which drops the flag word. Comparisons made through
// this helper see positions only, so a test that cares about a flag has to look at kind itself.
std::vector<CFloatVect> Punkte(const CSFloatVectArray& a) {
    std::vector<CFloatVect> out;
    for (int i = 0; i < a.GetSize(); ++i) {
        out.push_back(a.GetAt(i));
    }
    return out;
}

// ---- calculation --------------------------------------------------------------------------

TEST_F(DatenBausteinInterface, CalculatingTheWholeBlockGoesOnPastAFailure) {
    // b is the object set up to fail, and it stands between two that succeed, so the checks can
    // tell a pass that stops at the failure from one that goes on to c.
    auto* a = new RechenObjekt({0, 0});
    auto* b = new RechenObjekt({20, 0}, FALSE);
    auto* c = new RechenObjekt({40, 0});
    std::unique_ptr<CDatenBaustein> block(Block({a, b, c}, {5, 6}));
    EXPECT_FALSE(block->Calculate(nullptr));
    // The block's own flag says that the pass has run, not that it succeeded.
    // IsCalculated(nullptr) a few lines below asks the objects instead and is false because of b.
    EXPECT_TRUE(block->IsBlockCalculated());
    // c stands behind the failing b and must still have been calculated exactly once. Every object
    // is handed mode 1 and the block's origin (5, 6).
    for (RechenObjekt* o : {a, b, c}) {
        EXPECT_EQ(o->berechnet, 1);
        EXPECT_EQ(o->letzterModus, 1);
        EXPECT_EQ(o->letzterUrsprung, CFloatVect(5, 6));
    }
    EXPECT_FALSE(block->IsCalculated(nullptr));
    // With a context only its current object is calculated.
    CEingabeKontext kontext;
    kontext.m_pBlock = block.get();
    kontext.m_pObject = b;
    // Now the count of b goes from 1 to 2 while a stays at 1, so the other objects are left alone.
    // IsCalculated narrows in the same way: with b as current object it is false, with a it is
    // true, although the block as a whole is not calculated.
    EXPECT_FALSE(block->Calculate(&kontext));
    EXPECT_EQ(b->berechnet, 2);
    EXPECT_EQ(b->fehler, 1);
    EXPECT_EQ(a->berechnet, 1);
    EXPECT_FALSE(block->IsCalculated(&kontext));
    kontext.m_pObject = a;
    EXPECT_TRUE(block->IsCalculated(&kontext));
}

TEST_F(DatenBausteinInterface, EmptyAndFunctionOnlyBlocks) {
    // With no objects there is none that could be uncalculated or fail, so both questions are
    // answered with TRUE. Reverse gives 0 and ConvertToStitches gives 1, so the two results cannot
    // be read by one common rule for success.
    CDatenBaustein leer;
    EXPECT_TRUE(leer.IsCalculated(nullptr));
    EXPECT_TRUE(leer.Calculate(nullptr));
    EXPECT_FALSE(leer.HasStitchObjects());
    EXPECT_EQ(leer.Reverse(), 0);
    EXPECT_EQ(leer.ConvertToStitches(), 1);
    std::unique_ptr<CDatenBaustein> funktionen(
        Block({Funktion(kFunktionStop, 0, {0, 0}), Rohstiche({{0, 0}, {10, 0}})}));
    EXPECT_FALSE(funktionen->HasStitchObjects());  // raw stitches are no stitch object here
    // The helper builds the same kind of stitch list, only with the running-line type. It is the
    // object's type that turns the answer, not the presence of stitches.
    funktionen->GetDataList()->AddTail(Rohstiche({{10, 0}, {20, 0}}, 1, kObjektRunning));
    EXPECT_TRUE(funktionen->HasStitchObjects());
}

// ---- conversion, reversing, transform ------------------------------------------------------

TEST_F(DatenBausteinInterface, ConvertingTwoJoinedRunningLinesGivesOneRawObjectWithoutADoubledStitch) {
    // Both lines contain the point (20, 0), the end of the first and the start of the second. Six
    // stitches go in and five must come out, or the machine would stitch twice in the same place.
    std::unique_ptr<CDatenBaustein> block(
        Block({Rohstiche({{0, 0}, {10, 0}, {20, 0}}, 1, kObjektRunning),
               Rohstiche({{20, 0}, {20, 10}, {20, 20}}, 1, kObjektRunning)},
              {100, 0}));
    EXPECT_EQ(block->ConvertToStitches(), 1);
    const std::vector<CDataObject*> objekte = Objekte(*block);
    ASSERT_EQ(objekte.size(), 1u);
    EXPECT_EQ(objekte[0]->GetTyp(), kObjektStich);
    // The positions are absolute: the origin (100, 0) is added, so the shared point appears once
    // as (120, 0). Comparing this way leaves open how the new raw object splits a position between
    // its start and its relative stitches.
    EXPECT_EQ(AbsoluteStiche(*block), (std::vector<CFloatVect>{
                                          {100, 0}, {110, 0}, {120, 0}, {120, 10}, {120, 20}}));
}

TEST_F(DatenBausteinInterface, ReverseTurnsTheOrderAndStartsAtTheOrigin) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
    CStichObject* b = Rohstiche({{10, 5}, {20, 5}});
    CStichObject* c = Rohstiche({{20, 10}, {30, 10}});
    // The last stitch lies at (30, 10) in the block and so at (80, 60) absolute. After reversing,
    // that is the first stitch: it becomes the block's origin, and c, now the head object, starts
    // at (0, 0).
    std::unique_ptr<CDatenBaustein> block(Block({a, b, c}, {50, 50}));
    // Taken before the call because Reverse rewrites the origin, the object order and the
    // stitches. Only the absolute positions can be compared across it, and they must be the same
    // ones in opposite order.
    std::vector<CFloatVect> vorher = AbsoluteStiche(*block);
    EXPECT_EQ(block->Reverse(), 0);
    EXPECT_EQ(Objekte(*block), (std::vector<CDataObject*>{c, b, a}));
    EXPECT_EQ(c->GetStartpunkt(), CFloatVect());
    EXPECT_EQ(block->GetOrigin(), CFloatVect(80, 60));
    std::reverse(vorher.begin(), vorher.end());
    EXPECT_EQ(AbsoluteStiche(*block), vorher);
}

TEST_F(DatenBausteinInterface, SetTransformWithTheCurrentValuesChangesNothingButTheCalculatedFlags) {
    auto* a = new RechenObjekt({0, 0});
    // Set by hand so that the last check can see it go. Even a transform that moves nothing clears
    // the flag, so callers have to calculate the objects again after SetTransform.
    a->SetCalculated(TRUE);
    std::unique_ptr<CDatenBaustein> block(Block({a, Rohstiche({{10, 0}, {30, 20}})}, {40, 30}));
    // Makes 100, 100, 0, 0 the current values. Without the reset the call below might be a real
    // change, and the returned transform would not have to be the identity.
    block->ResetTransform();
    CTransformFrame vorher;
    block->GetFrame(vorher, 0);
    const std::vector<CFloatVect> stiche = AbsoluteStiche(*block);
    const CTransform2D c = block->SetTransform(100, 100, 0, 0);
    // An arbitrary point off both axes: the returned transform must map it onto itself, which a
    // leftover scale, turn or shift would not do.
    const CFloatVect p(17, -23);
    EXPECT_NEAR(c.Transform(p).x, p.x, 1e-9);
    EXPECT_NEAR(c.Transform(p).y, p.y, 1e-9);
    CTransformFrame nachher;
    block->GetFrame(nachher, 0);
    // The four corner points of the frame are compared exactly, not with a tolerance, so a
    // transform that changes nothing may not leave rounding errors in the frame.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(nachher.P[i], vorher.P[i]);
    }
    EXPECT_EQ(block->GetOrigin(), CFloatVect(40, 30));
    EXPECT_EQ(AbsoluteStiche(*block), stiche);
    EXPECT_FALSE(a->IsCalculated());
}

TEST_F(DatenBausteinInterface, ExtentsAreTheUnionOfTheObjectsAndTheEndIsRelativeToTheFirstStart) {
    std::unique_ptr<CDatenBaustein> block(
        Block({Rohstiche({{5, 5}, {10, -4}}), Rohstiche({{-3, 20}, {40, 8}})}, {100, 100}));
    // The smallest x (-3) comes from the second object and the smallest y (-4) from the first; the
    // largest values, 40 and 20, come from two different points of the second. No single object or
    // point gives the right box.
    block->RecalcExtents();
    EXPECT_EQ(block->GetBoxMin(), CFloatVect(-3, -4));
    EXPECT_EQ(block->GetBoxMax().x, 40);
    EXPECT_EQ(block->GetBoxMax().y, 20);
    // The last stitch (40, 8) minus the first object's start (5, 5) gives (35, 3); the origin
    // (100, 100) does not enter. The qualified name calls the version of the base class CBaustein,
    // whatever a derived class answers.
    EXPECT_EQ(block->CBaustein::GetEndPoint(), CFloatVect(35, 3));
}

// ---- stitch edits over the block --------------------------------------------------------

TEST_F(DatenBausteinInterface, RemoveStitchesInRangeKeepsTheEndsOfEveryObject) {
    // The steps are 3, 3, 14 and 3 long, and the range 1 to 4 catches the short ones. (3, 0) goes,
    // and (6, 0) stays because it is then 6 away from the start. The end (23, 0) must stay, so its
    // neighbour (20, 0) gives way although the step leading to it was long.
    CStichObject* a = Rohstiche({{0, 0}, {3, 0}, {6, 0}, {20, 0}, {23, 0}});
    std::unique_ptr<CDatenBaustein> block(Block({a}));
    EXPECT_EQ(block->RemoveStitchesInRange(1, 4), 0);
    EXPECT_EQ(AbsoluteStiche(*block), (std::vector<CFloatVect>{{0, 0}, {6, 0}, {23, 0}}));
}

TEST_F(DatenBausteinInterface, RemoveStitchesInRangeClosesSmallGapsBetweenObjects) {
    // The objects are 3, 2 and 2 units apart, all within the range 1 to 4, while the steps inside
    // a and b are 10 and longer. Whatever changes here therefore comes from the gaps between
    // objects.
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
    CStichObject* b = Rohstiche({{13, 0}, {30, 0}, {40, 0}});
    CSonderObject* stop = Funktion(kFunktionStop, 0, {42, 0});
    CSonderObject* schnitt = Funktion(5, 0, {44, 0});
    std::unique_ptr<CDatenBaustein> block(Block({a, b, stop, schnitt}));
    block->RemoveStitchesInRange(1, 4);
    // b loses its first stitch, its last one reaches the stop, and the next
    // function moves onto the stop.
    EXPECT_EQ(AbsoluteStiche(*block), (std::vector<CFloatVect>{{0, 0}, {10, 0}, {30, 0}, {42, 0}}));
    // The stop itself does not move: the last stitch goes from 40 to 42 and the following function
    // from 44 to 42. Stitch, stop and function then share one position.
    EXPECT_EQ(stop->GetStartpunkt(), CFloatVect(42, 0));
    EXPECT_EQ(schnitt->GetStartpunkt(), CFloatVect(42, 0));
}

TEST_F(DatenBausteinInterface, StripObjectsRemovesNeedleOffStitchesAndKeepsTheRestInPlace) {
    CStichObject* aus = Rohstiche({{0, 0}, {10, 0}});
    // Cleared mode bits mark the object as stitched with the needle off, which is what
    // StripObjects looks for.
    aus->SetModeBits(0);
    CStichObject* an = Rohstiche({{20, 0}, {30, 5}});
    std::unique_ptr<CDatenBaustein> block(
        Block({aus, Funktion(kFunktionNadelstatus, 1, {10, 0}), an}, {100, 100}));
    // The needle-status function in front of the kept object goes as well. The result 1 says that
    // something is left; a block with nothing but needle-off stitches, as in the second half of
    // the test, gives 0.
    EXPECT_EQ(block->StripObjects(), 1);
    EXPECT_EQ(Objekte(*block), std::vector<CDataObject*>{an});
    // The first kept object started at (20, 0), so the origin moves from (100, 100) to (120, 100)
    // and the object's own start becomes (0, 0). The two changes cancel out, and the stitches stay
    // where they were.
    EXPECT_EQ(AbsoluteStiche(*block), (std::vector<CFloatVect>{{120, 100}, {130, 105}}));
    EXPECT_EQ(an->GetStartpunkt(), CFloatVect());
    std::unique_ptr<CDatenBaustein> nurAus(Block({Rohstiche({{0, 0}, {5, 0}})}));
    static_cast<CStichObject*>(Objekte(*nurAus)[0])->SetModeBits(0);
    EXPECT_EQ(nurAus->StripObjects(), 0);
}

TEST_F(DatenBausteinInterface, TheFirstBlockKeepsTheDesignsFirstPointWhenItsHeadIsStripped) {
    CStichObject* aus = Rohstiche({{0, 0}, {10, 0}});
    aus->SetModeBits(0);
    CStichObject* an = Rohstiche({{20, 0}, {30, 0}});
    std::unique_ptr<CDatenBaustein> block(Block({aus, an}, {100, 100}));
    // The number 0 makes this the design's first block. In the test before, the origin moved on to
    // the first kept stitch; here it must stay at (100, 100), where the design begins.
    block->SetNumber(0);
    EXPECT_EQ(block->StripObjects(), 1);
    EXPECT_EQ(Objekte(*block), std::vector<CDataObject*>{an});
    EXPECT_EQ(block->GetOrigin(), CFloatVect(100, 100));
    // Three stitches for an object that had two: the old first point is kept as a stitch at (100,
    // 100), so the way from there to (120, 100) is still part of the block.
    EXPECT_EQ(AbsoluteStiche(*block), (std::vector<CFloatVect>{{100, 100}, {120, 100}, {130, 100}}));
}

TEST_F(DatenBausteinInterface, RoundingAndMovingKeepTheShape) {
    CStichObject* a = Rohstiche({{0.4f, 0.6f}, {10.5f, -2.5f}});
    std::unique_ptr<CDatenBaustein> block(Block({a, Funktion(kFunktionStop, 0, {10.5f, -2.5f})},
                                                {100.5f, 50.2f}));
    // The origin (100.5, 50.2) becomes (101, 50). Each absolute stitch must then equal its own
    // rounded value, which needs whole numbers in the origin and in the objects together.
    block->RoundCoordinates();
    EXPECT_EQ(block->GetOrigin(), CFloatVect(101, 50));
    for (const CFloatVect& p : AbsoluteStiche(*block)) {
        EXPECT_EQ(p, RundeVect(p));
    }
    const std::vector<CFloatVect> vorher = AbsoluteStiche(*block);
    // Starts a new move pass. MoveBy marks the block as moved and refuses a second move until the
    // mark is cleared, so a block reached twice in one pass is not shifted twice.
    block->ClearMoved();
    EXPECT_TRUE(block->MoveBy({7, -3}));
    EXPECT_FALSE(block->MoveBy({7, -3}));  // once per move pass
    std::vector<CFloatVect> nachher = AbsoluteStiche(*block);
    ASSERT_EQ(nachher.size(), vorher.size());
    for (size_t i = 0; i < vorher.size(); ++i) {
        // The refused second call must leave no trace: the shift is (7, -3) and not (14, -6).
        EXPECT_EQ(nachher[i], vorher[i] + CFloatVect(7, -3));
    }
}

// The marked blocks the test's view answers.
const CObList* s_markiert = nullptr;
// Ignores its argument and answers with s_markiert, so a test can pass any pointer as the view.
// The test has to point s_markiert at a living list before a lookup takes place.
const CObList* Markierte(CVuqView*) {
    return s_markiert;
}

TEST_F(DatenBausteinInterface, JoinNextJoinsTheMarkedBlockBeforeIt) {
    // Makes a block with a single running line of 10 units and connections switched on. The blocks
    // differ only in their origin, so different answers from JoinNext must come from the list of
    // marked blocks.
    const auto laufBlock = [](CFloatVect origin) {
        auto* lauf = new CRunningObject();
        lauf->GetStiche().Add(CSFloatVect(0, 0, 0));
        lauf->GetStiche().Add(CSFloatVect(10, 0, 0));
        lauf->UpdateExtent(0);
        CDatenBaustein* block = Block({lauf}, origin);
        block->SetConnectionsEnabled(true);
        return std::unique_ptr<CDatenBaustein>(block);
    };
    std::unique_ptr<CDatenBaustein> a = laufBlock({0, 0});
    std::unique_ptr<CDatenBaustein> b = laufBlock({50, 0});
    std::unique_ptr<CDatenBaustein> c = laufBlock({100, 0});
    CObList markiert;
    // The list holds b and c in this order and leaves a out. Only c has a marked block before it,
    // so it is the only one of the three that can be joined.
    markiert.AddTail(b.get());
    markiert.AddTail(c.get());
    s_markiert = &markiert;
    // The view class lives above the model: the pointer only reaches the lookup.
    auto* view = reinterpret_cast<CVuqView*>(&markiert);
    c->JoinNext(view);  // no lookup installed: no marked blocks
    EXPECT_FALSE(c->IsJoined());
    // From here on the lookup is installed for the whole program, not just for one block, which is
    // why the test has to take it out again at its end.
    SetMarkierteBausteineLookup(Markierte);
    a->JoinNext(view);  // not marked
    EXPECT_FALSE(a->IsJoined());
    b->JoinNext(view);  // the first marked block has none before it
    EXPECT_FALSE(b->IsJoined());
    c->JoinNext(view);
    EXPECT_TRUE(c->IsJoined());
    // Lookup and s_markiert outlive the test, but the list is a local variable. Left in place, a
    // later JoinNext would follow a pointer to a destroyed list.
    SetMarkierteBausteineLookup(nullptr);
    s_markiert = nullptr;
}

TEST_F(DatenBausteinInterface, NeedleSetOfTheStitchObjects) {
    // The needle change names needle 9, while the stitch objects use 3 and 7. The set is gathered
    // from the stitch objects, so 9 must not appear in it.
    std::unique_ptr<CDatenBaustein> block(Block({Rohstiche({{0, 0}, {5, 0}}, 3),
                                                 Funktion(kFunktionNadelwechsel, 9, {5, 0}),
                                                 Rohstiche({{5, 0}, {9, 0}}, 7)}));
    CNeedleSet nadeln;
    block->GetNeedleSet(nadeln);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(nadeln.Contains(n), n == 3 || n == 7) << n;
    }
}

// ---- the stitch processor ------------------------------------------------------------------

class StichProzessor : public DatenBausteinInterface {
protected:
    void SetUp() override {
        DatenBausteinInterface::SetUp();
        // Dividing keeps its count in static state of CDatenBaustein. Without this reset the
        // results would depend on which tests ran before.
        CDatenBaustein::ResetSubdivisionCount();
    }
    void TearDown() override {
        // Reset again so that the count left by the last call does not reach tests outside this
        // suite.
        CDatenBaustein::ResetSubdivisionCount();
        DatenBausteinInterface::TearDown();
    }
};

TEST_F(StichProzessor, HalvingSplitsEachLongStepOnce) {
    // With a maximum of 30 the step of 70 is split at its middle, 35, and that is all: the halves
    // are still longer than 30 and are not split again. The step of 10 is left as it is.
    CSFloatVectArray a = Liste({{0, 0, 0}, {70, 0, StichFlag::Stop}, {80, 0, 0}});
    CDatenBaustein::ProcessStitchList(a, 1, 30, 0);
    EXPECT_EQ(Punkte(a), (std::vector<CFloatVect>{{0, 0}, {35, 0}, {70, 0}, {80, 0}}));
    // The inserted stitch has no flags. If it took over the flags of the stitch it was made from,
    // the stop would be carried out twice.
    EXPECT_EQ(a.GetAt(1).kind, 0);
    EXPECT_EQ(a.GetAt(2).kind, StichFlag::Stop);  // the function stays on its stitch
}

TEST_F(StichProzessor, DividingKeepsItsCountFromCallToCall) {
    // Gives the number of inserted stitches: the size of the list less the two points put in. The
    // list is new for each call, so only the static count links one call to the next.
    const auto schritt = [](float l) {
        CSFloatVectArray a = Liste({{0, 0, 0}, {l, 0, 0}});
        CDatenBaustein::ProcessStitchList(a, 2, 30, 0);
        return a.GetSize() - 2;
    };
    EXPECT_EQ(schritt(35), 0);   // near 30 x 1.5^0: the count 0 stays
    EXPECT_EQ(schritt(100), 3);  // far from it: 100 / 30
    EXPECT_EQ(schritt(35), 1);   // far from 30 x 1.5^3: 35 / 30
    // The same length of 35 gave 1 just before. After the reset it gives 0 again, as in the very
    // first call, which shows that the count is the only memory.
    CDatenBaustein::ResetSubdivisionCount();
    EXPECT_EQ(schritt(35), 0);
    CSFloatVectArray a = Liste({{0, 0, 0}, {100, 0, 0}});
    CDatenBaustein::ProcessStitchList(a, 2, 30, 0);
    ASSERT_EQ(a.GetSize(), 5);
    for (int i = 1; i <= 3; ++i) {
        // The three stitches are spaced by 100 / 3.5, about 28.57, and lie near 28.57, 57.14 and
        // 85.71. The last step is left with half a spacing, about 14.29.
        EXPECT_NEAR(a.GetAt(i).x, 100.0 * i / 3.5, 1e-3);
    }
}

TEST_F(StichProzessor, RandomLengthsStayBetweenMinimumAndMaximum) {
    std::srand(7);
    // The first step runs from (0, 0) to (300, 400) and is 500 long, a 3-4-5 triangle. The two
    // steps after it are 10 and 20 long, below the maximum of 30, and must pass through unchanged.
    CSFloatVectArray a = Liste({{0, 0, 0}, {300, 400, 0}, {310, 400, 0}, {330, 400, 0}});
    CDatenBaustein::ProcessStitchList(a, 3, 30, 10);
    ASSERT_GT(a.GetSize(), 4);
    // The short steps are kept as they were.
    EXPECT_EQ(Punkte(a).back(), CFloatVect(330, 400));
    EXPECT_EQ(a.GetAt(a.GetSize() - 2), CSFloatVect(310, 400, 0));
    double gesamt = 0;
    // Stops before the last two points, which belong to the short steps. The final round therefore
    // ends at (300, 400), and the loop covers exactly the divided step.
    for (int i = 1; i < a.GetSize() - 2; ++i) {
        const CFloatVect d = CFloatVect(a.GetAt(i)) - a.GetAt(i - 1);
        // On a line in the direction 3 : 4, four times dx equals three times dy. This finds a
        // stitch beside the line without calculating a distance from it.
        EXPECT_NEAR(d.x * 4, d.y * 3, 1e-2);  // on the step
        EXPECT_GE(d.GetLength(), 10 - 1e-3);
        // A step may be longer than the maximum by up to the minimum, here 40 in place of 30.
        EXPECT_LE(d.GetLength(), 30 + 10 + 1e-3);
        gesamt += d.GetLength();
    }
    EXPECT_NEAR(gesamt, 500, 1e-2);
    // Seeded alike, alike.
    std::srand(7);
    // Built again because a already holds the processed stitches. Setting the seed directly before
    // the call matters too: std::rand is shared by the whole program, and any other use in between
    // would shift the sequence.
    CSFloatVectArray b = Liste({{0, 0, 0}, {300, 400, 0}, {310, 400, 0}, {330, 400, 0}});
    CDatenBaustein::ProcessStitchList(b, 3, 30, 10);
    EXPECT_EQ(Punkte(a), Punkte(b));
}

TEST_F(StichProzessor, LimitsThatCannotWorkProcessNothing) {
    struct Fall {
        const char* name;
        int mode, maximum, minimum;
    } faelle[] = {
        {"halving with maximum 0", 1, 0, 0},
        {"dividing with maximum 0 (no division by 0)", 2, 0, 0},
        {"random with minimum 0 (steps of 0 without end)", 3, 30, 0},
        {"random with minimum 0 and maximum 0", 3, 0, 0},
        {"random with the minimum above the maximum", 3, 30, 40},
        {"an unknown mode", 4, 30, 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // One step of 500, far above every maximum in the table, so a mode that did any work would
        // add stitches. The size staying at 2 shows that the call also came to an end.
        CSFloatVectArray a = Liste({{0, 0, 0}, {500, 0, 0}});
        CDatenBaustein::ProcessStitchList(a, f.mode, f.maximum, f.minimum);
        EXPECT_EQ(a.GetSize(), 2);
    }
}

TEST_F(StichProzessor, TheBlockProcessesOnlyRawStitches) {
    // Both objects hold one step of 70, above the maximum of 30. They differ in their type, so
    // only the type can explain why roh grows to three stitches and linie keeps two.
    CStichObject* roh = Rohstiche({{0, 0}, {70, 0}});
    CStichObject* linie = Rohstiche({{70, 0}, {140, 0}}, 1, kObjektRunning);
    std::unique_ptr<CDatenBaustein> block(Block({roh, linie}));
    // Mode 0 is no processing at all: it gives 0 and leaves the raw stitches alone.
    EXPECT_EQ(block->ProcessRawStitches(0, 30, 0), 0);
    EXPECT_EQ(roh->GetStichAnzahl(), 2);
    block->ProcessRawStitches(1, 30, 0);
    EXPECT_EQ(roh->GetStichAnzahl(), 3);
    EXPECT_EQ(linie->GetStichAnzahl(), 2);
}

// ---- machine functions at the block boundaries ------------------------------------------

TEST_F(DatenBausteinInterface, SetBlockFunctionByModeAndObject) {
    // The objects are made anew for each case, so the table cannot hold pointers to them. It names
    // the object by this enum, and the loop turns the name into the pointer of its own round.
    enum Ziel { kKein, kWechsel, kStop };
    struct Fall {
        const char* name;
        Ziel objekt;
        // -1 removes the function, 0 asks for a stop, and a positive number asks for a change to
        // that needle.
        int mode;
        BOOL first, last;
        // 1 means that the block has dealt with the request itself. With 2 and 3 the addressed
        // function has been taken out, so three objects become two, and the request belongs
        // elsewhere: 3 for the leading needle change, 2 for the trailing stop.
        int ergebnis;
        int anzahl;      // objects afterwards
        int kopfCode;    // function code of the head object, 0 for none
        int endeCode;    // function code of the tail object, 0 for none
    } faelle[] = {
        {"stop at the end", kKein, 0, FALSE, FALSE, 1, 4, 3, 1},
        {"needle change at the head", kKein, 5, FALSE, FALSE, 1, 4, 3, 1},
        {"remove a function", kStop, -1, FALSE, FALSE, 1, 2, 3, 0},
        {"the leading needle change becomes a stop only in the first block", kWechsel, 0, TRUE,
         FALSE, 1, 3, 1, 1},
        {"the leading needle change goes elsewhere", kWechsel, 0, FALSE, FALSE, 3, 2, 0, 1},
        {"the trailing stop becomes a needle change only in the last block", kStop, 4, FALSE,
         TRUE, 1, 3, 3, 3},
        {"the trailing stop goes elsewhere", kStop, 4, FALSE, FALSE, 2, 2, 3, 0},
        {"a needle change takes the needle", kWechsel, 8, FALSE, FALSE, 1, 3, 3, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Before the call the block holds needle change, stitches and stop, so the codes are 3 at
        // its head and 1 at its tail. Expected values that differ from this show where the request
        // took effect.
        CSonderObject* wechsel = Funktion(kFunktionNadelwechsel, 2, {0, 0}, 1);
        CStichObject* stiche = Rohstiche({{0, 0}, {10, 0}, {20, 0}});
        CSonderObject* stop = Funktion(kFunktionStop, 0, {20, 0});
        std::unique_ptr<CDatenBaustein> block(Block({wechsel, stiche, stop}));
        BlockFunktionsAnfrage anfrage;
        anfrage.object = f.objekt == kWechsel ? static_cast<CDataObject*>(wechsel)
                         : f.objekt == kStop  ? static_cast<CDataObject*>(stop)
                                              : nullptr;
        anfrage.mode = f.mode;
        anfrage.needle = 1;
        anfrage.first = f.first;
        anfrage.last = f.last;
        EXPECT_EQ(block->SetBlockFunction(anfrage), f.ergebnis);
        const std::vector<CDataObject*> objekte = Objekte(*block);
        // Has to end the round on a mismatch, because front() and back() below must not be called
        // on an empty vector.
        ASSERT_EQ(int(objekte.size()), f.anzahl);
        const auto code = [](CDataObject* o) {
            return o->GetTyp() == kObjektSonder ? int(static_cast<CSonderObject*>(o)->GetFunktion())
                                                : 0;
        };
        EXPECT_EQ(code(objekte.front()), f.kopfCode);
        EXPECT_EQ(code(objekte.back()), f.endeCode);
    }
}

TEST_F(DatenBausteinInterface, ANewLeadingNeedleChangeTakesTheFirstRawStitch) {
    // A block of raw stitches only, with no function that could be changed. The needle change has
    // to be newly made and placed before the stitches.
    CStichObject* stiche = Rohstiche({{0, 0}, {10, 0}, {20, 0}});
    std::unique_ptr<CDatenBaustein> block(Block({stiche}));
    BlockFunktionsAnfrage anfrage;
    anfrage.mode = 6;
    anfrage.needle = 2;
    EXPECT_EQ(block->SetBlockFunction(anfrage), 1);
    auto* kopf = static_cast<CSonderObject*>(Objekte(*block)[0]);
    // The parameter is the needle to change to, taken from the mode; the value is the needle
    // before the change, taken from the request.
    EXPECT_EQ(kopf->GetParameter(), 6);
    EXPECT_EQ(kopf->GetWert(), 2);
    // Three stitches become two, as the first one is given up to the new needle change.
    EXPECT_EQ(stiche->GetStichAnzahl(), 2);
    EXPECT_EQ(stiche->GetStichStatus(), 1);  // changed by hand
}

// ---- end functions and the machine state ------------------------------------------------

int Code(CDataObject* o) {
    // Answers 0 for an object that is not a machine function. The type is checked first, since the
    // cast would otherwise read a stitch object as a function.
    return o->GetTyp() == kObjektSonder ? int(static_cast<CSonderObject*>(o)->GetFunktion()) : 0;
}

TEST_F(DatenBausteinInterface, UpdateEndFunctionsKeepsTheAskedAndDropsTheOthers) {
    CStichObject* stiche = Rohstiche({{0, 0}, {10, 0}, {20, 0}});
    std::unique_ptr<CDatenBaustein> block(
        Block({stiche, Funktion(5, 0, {20, 0}), Funktion(kFunktionStop, 0, {20, 0})}));
    EXPECT_EQ(block->UpdateEndFunctions(kEndeStop), 0);  // not calculated: untouched
    EXPECT_EQ(Objekte(*block).size(), 3u);
    block->SetBlockCalculated(TRUE);
    // Connections are what allow the block to drop functions nobody asked for. The next test has
    // the same objects with connections off, and there the code-5 function stays.
    block->SetConnectionsEnabled(true);
    EXPECT_EQ(block->UpdateEndFunctions(kEndeStop), 1);
    std::vector<CDataObject*> objekte = Objekte(*block);
    ASSERT_EQ(objekte.size(), 2u);
    EXPECT_EQ(objekte[0], stiche);
    EXPECT_EQ(Code(objekte[1]), kFunktionStop);
    // A missing needle status is added after the block's end.
    block->UpdateEndFunctions(kEndeStop | kEndeNadelStatus);
    objekte = Objekte(*block);
    int stops = 0, status = 0;
    for (CDataObject* o : objekte) {
        stops += Code(o) == kFunktionStop ? 1 : 0;
        status += Code(o) == kFunktionNadelstatus ? 1 : 0;
    }
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(block->HasTrailingStop());
}

TEST_F(DatenBausteinInterface, WithoutConnectionsTheUsersEndFunctionsStayAndAreNotAddedTwice) {
    CStichObject* stiche = Rohstiche({{0, 0}, {10, 0}, {20, 0}});
    std::unique_ptr<CDatenBaustein> block(
        Block({stiche, Funktion(5, 0, {20, 0}), Funktion(kFunktionStop, 0, {20, 0})}));
    block->SetBlockCalculated(TRUE);
    block->SetConnectionsEnabled(false);
    // The stop asked for is there already; the user's code-5 function stays.
    EXPECT_EQ(block->UpdateEndFunctions(kEndeStop), 1);
    EXPECT_EQ(Objekte(*block).size(), 3u);
    // A missing needle status is added once, however often the block is
    // calculated.
    for (int round = 0; round < 3; ++round) {
        // Repeats what recalculating a block does. Each round has to find the status function
        // added by the first one, or the block would grow with every calculation.
        block->UpdateEndFunctions(kEndeStop | kEndeNadelStatus);
    }
    int stops = 0, status = 0, fuenf = 0;
    for (CDataObject* o : Objekte(*block)) {
        stops += Code(o) == kFunktionStop ? 1 : 0;
        status += Code(o) == kFunktionNadelstatus ? 1 : 0;
        fuenf += Code(o) == 5 ? 1 : 0;
    }
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(fuenf, 1);
}

TEST_F(DatenBausteinInterface, InsertStateFunctionsBringsTheStateToEachStitchObject) {
    CStichObject* eins = Rohstiche({{0, 0}, {10, 0}}, 1);
    CStichObject* vier = Rohstiche({{10, 0}, {20, 0}}, 4);
    // Same needle as the object before it, but with the needle off. Between vier and aus only a
    // status function is missing, not a second needle change.
    CStichObject* aus = Rohstiche({{20, 0}, {30, 0}}, 4);
    aus->SetModeBits(0);
    std::unique_ptr<CDatenBaustein> block(
        Block({Funktion(kFunktionNadelwechsel, 1, {0, 0}), eins, vier, aus}));
    // The state is both input and output: it comes in as needle 1 with the needle on, is brought
    // from object to object, and goes out as the state behind the block.
    CMaschinenZustand zustand;
    zustand.SetNadel(1);
    zustand.m_NadelStatus = 1;
    EXPECT_EQ(block->InsertStateFunctions(zustand), 1);
    const std::vector<CDataObject*> objekte = Objekte(*block);
    // Four objects, less the needle change to 1, plus a change to 4 before vier and a needle-off
    // before aus, give five.
    ASSERT_EQ(objekte.size(), 5u);  // the change to needle 1 was redundant
    EXPECT_EQ(objekte[0], eins);
    EXPECT_EQ(Code(objekte[1]), kFunktionNadelwechsel);
    EXPECT_EQ(static_cast<CSonderObject*>(objekte[1])->GetParameter(), 4);
    EXPECT_EQ(static_cast<CSonderObject*>(objekte[1])->GetWert(), 1);
    EXPECT_EQ(objekte[2], vier);
    EXPECT_EQ(Code(objekte[3]), kFunktionNadelstatus);
    EXPECT_EQ(static_cast<CSonderObject*>(objekte[3])->GetParameter(), 0);
    // The inserted function stands at the start of the object it was put before, so it adds no
    // move of its own.
    EXPECT_EQ(objekte[3]->GetStartpunkt(), CFloatVect(20, 0));
    EXPECT_EQ(zustand.m_Nadel, 4u);
    EXPECT_EQ(zustand.m_NadelStatus, 0);
    // Applied again nothing is missing.
    CMaschinenZustand vorne;
    // Starts again from the state before the block. Going on with zustand, now at needle 4 and
    // off, would call for other functions at the head.
    vorne.SetNadel(1);
    vorne.m_NadelStatus = 1;
    block->InsertStateFunctions(vorne);
    EXPECT_EQ(Objekte(*block).size(), 5u);
}

TEST_F(DatenBausteinInterface, FunctionsAndFlaggedStitchesReachStateAndCollector) {
    CStichObject* eins = Rohstiche({{0, 0}, {10, 0}, {20, 0}});
    CSonderObject* wechsel = Funktion(kFunktionNadelwechsel, 5, {20, 0}, 1);
    CStichObject* zwei = Rohstiche({{20, 0}, {30, 0}, {40, 0}}, 5);
    // The flags are written straight into the stitches, behind the object's back. That is why
    // UpdateFunktionsAnzahl follows: the object's count of flagged stitches has to match before
    // the block is walked.
    zwei->GetStiche().ElementAt(1).kind = StichFlag::Stop;
    zwei->GetStiche().ElementAt(2).kind = MitNadeln(StichFlag::Nadelwechsel, 6, 5);
    zwei->UpdateFunktionsAnzahl();
    CSonderObject* stop = Funktion(kFunktionStop, 0, {40, 0});
    std::unique_ptr<CDatenBaustein> block(Block({eins, wechsel, zwei, stop}));
    CMaschinenZustand zustand;
    zustand.SetNadel(1);
    EXPECT_TRUE(block->ApplyFunctionsToState(zustand));
    // The last change is the one flagged on the final stitch, from needle 5 to 6. Had the walk
    // looked at function objects alone, the state would have ended at 5.
    EXPECT_EQ(zustand.m_Nadel, 6u);
    CEingabeKontext kontext;
    CNadelStopListe liste;
    EXPECT_TRUE(block->CollectFunctionMarks(&kontext, &liste));
    ASSERT_EQ(liste.GetCount(), 4);
    // The order is the sewing order: the change between the objects, the two flagged stitches of
    // zwei, then the stop at the end. A stop has no new needle and is expected with 0.
    const CDataObject* objekte[] = {wechsel, zwei, zwei, stop};
    const int nadeln[] = {5, 0, 6, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const NadelStopEintrag* e = liste.GetEintrag(i);
        EXPECT_EQ(e->object, objekte[i]);
        EXPECT_EQ(e->neueNadel, nadeln[i]);
        EXPECT_EQ(e->block, block.get());
        if (i > 0) {
            // Strictly greater, so even two marks within one object have different stitch numbers
            // and the list can be ordered by them.
            EXPECT_GT(e->stichNummer, liste.GetEintrag(i - 1)->stichNummer);
        }
    }
    CDatenBaustein leer;
    EXPECT_FALSE(leer.ApplyFunctionsToState(zustand));
    EXPECT_FALSE(leer.CollectFunctionMarks(&kontext, &liste));
}

TEST_F(DatenBausteinInterface, TheNeedleReplayCarriesTheNeedleThroughTheBlock) {
    CStichObject* eins = Rohstiche({{0, 0}, {10, 0}}, 2);
    CSonderObject* wechsel = Funktion(kFunktionNadelwechsel, 5, {10, 0}, 0);
    CStichObject* zwei = Rohstiche({{10, 0}, {20, 0}}, 9);
    std::unique_ptr<CDatenBaustein> block(Block({eins, wechsel, zwei}));
    CEingabeKontext kontext;
    // The needle handed in wins over the ones stored in the objects: eins goes from 2 to 3, the
    // change notes 3 as its previous needle, and zwei goes from 9 to the 5 set by the change.
    kontext.m_Zustand.SetNadel(3);
    block->ReplayNeedleStatus(&kontext);
    EXPECT_EQ(kontext.m_pBlock, block.get());
    EXPECT_EQ(eins->GetNadel(), 3);
    EXPECT_EQ(wechsel->GetWert(), 3);  // the needle before the change
    EXPECT_EQ(zwei->GetNadel(), 5);
    EXPECT_EQ(kontext.m_Zustand.m_Nadel, 5u);
}

TEST_F(DatenBausteinInterface, ReplaceObjectHandsTheOldObjectBack) {
    CStichObject* alt = Rohstiche({{0, 0}, {10, 0}});
    std::unique_ptr<CDatenBaustein> block(Block({alt}));
    CStichObject* neu = Rohstiche({{0, 0}, {5, 0}});
    EXPECT_TRUE(block->ReplaceObject(alt, neu));
    EXPECT_EQ(Objekte(*block), std::vector<CDataObject*>{neu});
    // alt is no longer in the list, so there is nothing to replace. neu stays in the block and
    // still belongs to it.
    EXPECT_FALSE(block->ReplaceObject(alt, neu));
    // The block has given up alt and does not delete it, so the caller must. neu is deleted with
    // the block.
    delete alt;
}

}  // namespace
