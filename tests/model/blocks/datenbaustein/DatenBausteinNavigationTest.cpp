// Walking, searching and picking in a data block, and the object-list
// operations of the document commands.

#include <memory>

#include <gtest/gtest.h>

#include "../../FakeView.h"
#include "../../ModelUmgebung.h"
#include "BausteinObjekte.h"
#include "geometry/Spline.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/lagen/LageOutl.h"

namespace {

using namespace bausteinobjekte;

// One context carries the state of a whole test: a test writes the current block, object and
// stitch index into it, calls an operation of the block, and then reads the result from the return
// value, from the same context fields and from the block's object list. A walk can therefore start
// at any stitch without the steps that would lead there. What one call leaves in the context is
// still there for the next, so loops that reuse it set the fields they depend on again.
class DatenBausteinNavigation : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        // The context keeps this view for the whole test. The redraw hints sent during a walk
        // collect in view.hints, where the calculation test reads them.
        kontext.SetView(&view);
    }
    // The block walked by the context, its first object current.
    void Waehle(CDatenBaustein& block, CDataObject* object, int index) {
        // Sets the position and nothing else. End marker, calculation lock and search settings
        // keep what an earlier call left, so a test that depends on them must set them itself.
        kontext.m_pBlock = &block;
        kontext.m_pObject = object;
        Index(kontext) = index;
    }

    // Declared before the context that is given its address: members are destroyed in reverse
    // order, so the view outlives the context.
    FakeView view;
    CEingabeKontext kontext;
};

TEST_F(DatenBausteinNavigation, SelectNextObjectStepsStitchesAndPassesQuietFunctions) {
    // A(3 stitches) stop B(2) needle-change C(2): the stop sits at A's end,
    // the needle change needs a jump of its own.
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}, {20, 0}});
    // It shares its place (20, 0) with a's last and b's first stitch, so no move is needed to
    // reach it and the walk goes from a, index 2, straight to b, index 0.
    CSonderObject* stop = Funktion(kFunktionStop, 0, {20, 0});
    CStichObject* b = Rohstiche({{20, 0}, {30, 0}});
    // This one also lies on the last stitch before it, at (30, 0). Position alone does not tell it
    // from the stop above; the function does, and the walk has to halt on it.
    CSonderObject* wechsel = Funktion(kFunktionNadelwechsel, 2, {30, 0}, 1);
    CStichObject* c = Rohstiche({{30, 0}, {40, 0}}, 2);
    std::unique_ptr<CDatenBaustein> block(Block({a, stop, b, wechsel, c}));
    // A row gives the position before one step and the position expected after it. The rows do not
    // build on each other, since the loop sets the start anew for each.
    struct Schritt {
        const char* name;
        CDataObject* vonObjekt;
        int vonIndex;
        int ergebnis;
        CDataObject* nachObjekt;
        int nachIndex;
    } schritte[] = {
        {"inside an object: the next stitch", a, 0, 1, a, 1},
        {"a function at the end of raw stitches is passed", a, 2, 1, b, 0},
        {"a needle change needs a jump: the walk stops on it", b, 1, 1, wechsel, 0},
        {"last stitch of the last object: the end", c, 1, 0, c, 1},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        Waehle(*block, s.vonObjekt, s.vonIndex);
        // Cleared so that the check at the end of the loop sees the marker of this step: it has to
        // be 1 exactly when the step returned 0, and 0 otherwise.
        kontext.m_bEndeErreicht = 0;
        EXPECT_EQ(block->SelectNextObject(&kontext, TRUE), s.ergebnis);
        EXPECT_EQ(kontext.m_pObject, s.nachObjekt);
        EXPECT_EQ(kontext.m_pBlock, block.get());
        // The index is compared just for stitch-bearing objects, whose types begin at
        // kObjektStich. For the needle change the row's index is a filler.
        if (s.nachObjekt->GetTyp() >= kObjektStich) {
            EXPECT_EQ(Index(kontext), s.nachIndex);
        }
        EXPECT_EQ(kontext.m_bEndeErreicht, s.ergebnis == 0 ? 1 : 0);
    }
}

TEST_F(DatenBausteinNavigation, LeavingAnObjectCalculatesItOnlyWhenAllowed) {
    // The object is calculated when the lock is 0 and the caller asks for it; either condition
    // alone is not enough. In all three rows the walk itself still moves on to the next object.
    struct Fall {
        const char* name;
        BYTE gesperrt;
        BOOL neuBerechnen;
        bool berechnet;
    } faelle[] = {
        {"unlocked and asked: calculated", 0, TRUE, true},
        {"locked: never", 1, TRUE, false},
        {"not asked: not", 0, FALSE, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto* fuellung = new RechenObjekt({0, 0});
        CStichObject* danach = Rohstiche({{50, 0}, {60, 0}});
        // The block stands away from zero on purpose: a calculation that was handed the block's
        // origin would show up in letzterUrsprung, which is expected to be the default vector.
        std::unique_ptr<CDatenBaustein> block(Block({fuellung, danach}, {100, 200}));
        Waehle(*block, fuellung, 1);
        kontext.m_bBerechnungGesperrt = f.gesperrt;
        // The view is shared by all rows, so the region hint of the first row would otherwise
        // still be there when the next ones expect none.
        view.hints.clear();
        EXPECT_EQ(block->SelectNextObject(&kontext, f.neuBerechnen), 1);
        EXPECT_EQ(fuellung->berechnet, f.berechnet ? 1 : 0);
        EXPECT_EQ(kontext.m_pObject, danach);
        // A calculated object is redrawn through the region hint.
        EXPECT_EQ(view.hints, f.berechnet ? std::vector<int>{kHintRegion} : std::vector<int>{});
        if (f.berechnet) {
            // A calculation made by the walk uses mode 0, whereas applying a parameter set to a
            // block calculates with mode 1.
            EXPECT_EQ(fuellung->letzterModus, 0);
            EXPECT_EQ(fuellung->letzterUrsprung, CFloatVect());
        }
    }
}

TEST_F(DatenBausteinNavigation, AFailedCalculationEndsTheWalkOrRemovesAnEmptyObject) {
    {
        SCOPED_TRACE("not empty: reported once, the walk stays on it");
        // The FALSE makes this object's calculation fail. As it is not marked empty, it has to
        // stay in the block.
        auto* fuellung = new RechenObjekt({0, 0}, FALSE);
        std::unique_ptr<CDatenBaustein> block(Block({fuellung, Rohstiche({{50, 0}, {60, 0}})}));
        Waehle(*block, fuellung, 1);
        // The return value is 1 although the position does not move on: 0 is kept for the end of
        // the block, so a caller has to look at m_pObject to notice that the walk is held up.
        EXPECT_EQ(block->SelectNextObject(&kontext, TRUE), 1);
        EXPECT_EQ(kontext.m_pObject, fuellung);
        EXPECT_EQ(fuellung->fehler, 1);
    }
    {
        SCOPED_TRACE("empty: removed, its start survives in the raw stitches before it");
        CStichObject* davor = Rohstiche({{0, 0}, {10, 0}});
        auto* leer = new RechenObjekt({40, 5}, FALSE);
        // The same failing calculation, but now the object also reports itself as empty, and that
        // decides between staying on it and removing it.
        leer->leer = TRUE;
        CStichObject* danach = Rohstiche({{50, 0}, {60, 0}});
        std::unique_ptr<CDatenBaustein> block(Block({davor, leer, danach}));
        Waehle(*block, leer, 1);
        // The walk takes the object out and steps on in one call. The context must not keep
        // pointing at the removed object, hence the check that danach is current.
        EXPECT_EQ(block->SelectNextObject(&kontext, TRUE), 1);
        EXPECT_EQ(Objekte(*block), (std::vector<CDataObject*>{davor, danach}));
        EXPECT_EQ(kontext.m_pObject, danach);
        // The raw stitches before had two stitches, (0, 0) and (10, 0). The third, at index 2, is
        // the start point (40, 5) of the removed object, so the place the design passed through is
        // not lost.
        ASSERT_EQ(davor->GetStichAnzahl(), 3);
        EXPECT_EQ(davor->GetStartpunkt() + davor->GetStiche().GetAt(2), CFloatVect(40, 5));
    }
}

TEST_F(DatenBausteinNavigation, RemovingTheOnlyEmptyObjectLeavesItsStartAsRawStitches) {
    auto* leer = new RechenObjekt({40, 5});
    leer->leer = TRUE;
    std::unique_ptr<CDatenBaustein> block(Block({leer}));
    Waehle(*block, leer, 0);
    // With no raw stitches before it to take the start point, a new raw stitch object with the
    // single stitch (40, 5) takes the empty one's place. The context is moved to it, and the block
    // does not end up without objects.
    EXPECT_EQ(block->RemoveEmptyCurrentObject(&kontext), 1);
    const std::vector<CDataObject*> objekte = Objekte(*block);
    ASSERT_EQ(objekte.size(), 1u);
    ASSERT_EQ(objekte[0]->GetTyp(), kObjektStich);
    EXPECT_EQ(kontext.m_pObject, objekte[0]);
    EXPECT_EQ(AbsoluteStiche(*block), std::vector<CFloatVect>{CFloatVect(40, 5)});
    // A full object stays.
    CStichObject* voll = Rohstiche({{0, 0}, {10, 0}});
    std::unique_ptr<CDatenBaustein> zweiter(Block({voll}));
    Waehle(*zweiter, voll, 0);
    // The return value 0 says that nothing was removed; the list has to be the same as before.
    EXPECT_EQ(zweiter->RemoveEmptyCurrentObject(&kontext), 0);
    EXPECT_EQ(Objekte(*zweiter), std::vector<CDataObject*>{voll});
}

TEST_F(DatenBausteinNavigation, FirstAndLastClearTheEndMarkerAnEmptyBlockHasNeither) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}, {20, 0}});
    CStichObject* b = Rohstiche({{20, 0}, {30, 0}});
    std::unique_ptr<CDatenBaustein> block(Block({a, b}));
    // Set by hand, as if a walk had just run off the end. Selecting an object gives a valid
    // position again, so the marker has to go back to 0.
    kontext.m_bEndeErreicht = 1;
    EXPECT_EQ(block->SelectLastObject(&kontext), 1);
    EXPECT_EQ(kontext.m_pObject, b);
    // The last object is entered at its last stitch, index 1 of two, and the first object at index
    // 0, so a walk can go on backwards or forwards from there.
    EXPECT_EQ(Index(kontext), 1);
    EXPECT_EQ(kontext.m_bEndeErreicht, 0);
    EXPECT_EQ(block->SelectFirstObject(&kontext), 1);
    EXPECT_EQ(kontext.m_pObject, a);
    EXPECT_EQ(Index(kontext), 0);
    CDatenBaustein leer;
    EXPECT_EQ(leer.SelectFirstObject(&kontext), 0);
    EXPECT_EQ(leer.SelectLastObject(&kontext), 0);
    // Backwards over the head: the end of the block.
    EXPECT_EQ(block->SelectPreviousObject(&kontext, TRUE), 0);
    // Running off the front sets the same marker as running off the back in SelectNextObject. The
    // marker alone does not tell which end was reached.
    EXPECT_EQ(kontext.m_bEndeErreicht, 1);
}

TEST_F(DatenBausteinNavigation, TheMoveSearchFindsGapsBetweenObjects) {
    // The gap is measured from a's last stitch at x 20 to b's first: a start at 80 gives 60, one
    // at 50 gives 30, one at 140 gives 120. The stitches inside both objects are 20 and 10 long,
    // below the minimum of 50, so they can never be the hit.
    struct Fall {
        const char* name;
        CFloatVect zweiterStart;
        int ergebnis;
    } faelle[] = {
        {"a gap of 60 within 50 to 100: found", {80, 0}, 1000},
        {"a gap of 30 below the minimum: passed", {50, 0}, 0},
        {"a gap of 120 above the maximum: passed", {140, 0}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStichObject* a = Rohstiche({{0, 0}, {20, 0}});
        CStichObject* b = Rohstiche({f.zweiterStart, f.zweiterStart + CFloatVect(10, 0)});
        std::unique_ptr<CDatenBaustein> block(Block({a, b}));
        kontext.m_Suche.art = kSucheLaenge;
        kontext.m_Suche.minLaenge = 50;
        kontext.m_Suche.maxLaenge = 100;
        // Index 1 is a's last stitch, so the next move the search looks at is the gap itself.
        Waehle(*block, a, 1);
        EXPECT_EQ(block->FindNextFunction(&kontext), f.ergebnis);
        // 1000 is the result for a move that was found, and the position is then the stitch where
        // the move ends. For 0 the position is left unchecked.
        if (f.ergebnis == 1000) {
            EXPECT_EQ(kontext.m_pObject, b);
            EXPECT_EQ(Index(kontext), 0);
        }
    }
}

TEST_F(DatenBausteinNavigation, TheFunctionSearchReportsAFailedCalculation) {
    auto* fuellung = new RechenObjekt({0, 0}, FALSE);
    std::unique_ptr<CDatenBaustein> block(
        Block({fuellung, Rohstiche({{50, 0}, {60, 0}}), Funktion(kFunktionStop, 0, {60, 0})}));
    kontext.m_Suche.art = kSucheFunktionen;
    kontext.m_Suche.funktion = 0x1;
    Waehle(*block, fuellung, 1);
    // The search has to leave the uncalculated fill first, and that calculation fails. It reports
    // 2000 instead of going on to the stop, which could otherwise be returned although the fill
    // before it has no valid stitches.
    EXPECT_EQ(block->FindNextFunction(&kontext), 2000);
    // Marked as calculated, the fill is no longer computed on the way. The second search starts
    // from the position the first one left, and its result is the number of the function it found.
    fuellung->SetCalculated(TRUE);
    EXPECT_EQ(block->FindNextFunction(&kontext), kFunktionStop);
}

TEST_F(DatenBausteinNavigation, GotoStitchNumberSelectsInsideOrPassesTheBlock) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}, {20, 0}});
    CStichObject* b = Rohstiche({{20, 0}, {30, 0}, {40, 0}, {50, 0}});
    std::unique_ptr<CDatenBaustein> block(Block({a, b}));
    // The list does the counting, with no object given as the limit, so the numbers used below
    // follow the same counting as the search and are not tied to the seven stitches added above.
    const int gesamt = block->GetDataList()->CountStichdaten(CFloatVect(), nullptr, nullptr);
    ASSERT_GT(gesamt, 4);
    // Seven beyond the block: the call returns 0 and takes the block's own count off the number,
    // leaving 7. A caller can pass that rest on to the following block. No object is selected on
    // the way.
    int nummer = gesamt + 7;
    EXPECT_EQ(block->GotoStitchNumber(&kontext, nummer), 0);
    EXPECT_EQ(nummer, 7);
    EXPECT_EQ(kontext.m_pObject, nullptr);
    const int vorB = block->GetDataList()->CountStichdaten(CFloatVect(), nullptr, b);
    // With b as the limit the count covers what lies before b. Two more than that selects index 2
    // in b.
    nummer = vorB + 2;
    EXPECT_EQ(block->GotoStitchNumber(&kontext, nummer), 1);
    EXPECT_EQ(kontext.m_pObject, b);
    EXPECT_EQ(Index(kontext), 2);
    EXPECT_EQ(kontext.m_pBlock, block.get());
}

TEST_F(DatenBausteinNavigation, PickingHonoursVisibilityAndTheShownRange) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}, {20, 0}});
    CStichObject* b = Rohstiche({{20, 10}, {30, 10}, {40, 10}});
    std::unique_ptr<CDatenBaustein> block(Block({a, b}, {100, 100}));
    // The design position comes from the block's origin (100, 100) plus the stitch (30, 10), so
    // picking works in design coordinates and not in those of the block.
    const CRect umB(128, 108, 133, 113);  // around b's stitch 1 at (130, 110)
    EXPECT_EQ(block->FindStitchInRect(&kontext, umB, FALSE), 1);
    EXPECT_EQ(kontext.m_pObject, b);
    EXPECT_EQ(Index(kontext), 1);
    // The same stitch outside a shown range is no hit.
    block->SetShowRange(1, 2);
    EXPECT_EQ(block->FindStitchInRect(&kontext, umB, FALSE), 0);
    // A function in the rectangle but out of the range ends the search too.
    std::unique_ptr<CDatenBaustein> mitFunktion(
        Block({Rohstiche({{0, 0}, {10, 0}}), Funktion(kFunktionStop, 0, {30, 10})}, {100, 100}));
    // Neither the two stitches nor the stop belong to the range 5 to 9, although the stop lies
    // inside the rectangle. The search must come back without a hit and with m_bSuchSperre at 0.
    mitFunktion->SetShowRange(5, 9);
    EXPECT_EQ(mitFunktion->FindStitchInRect(&kontext, umB, FALSE), 0);
    EXPECT_EQ(kontext.m_bSuchSperre, 0);
    // The range goes back to 0, 0 first, so that the missing visibility is what keeps the stitch
    // from being found in the last check.
    block->SetShowRange(0, 0);
    block->SetVisible(0);
    EXPECT_EQ(block->FindStitchInRect(&kontext, umB, FALSE), 0);
}

TEST_F(DatenBausteinNavigation, WrappedPickingSearchesOnlyTheAllowedEnds) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
    CStichObject* mitte = Rohstiche({{20, 0}, {30, 0}});
    CStichObject* c = Rohstiche({{40, 0}, {50, 0}});
    std::unique_ptr<CDatenBaustein> block(Block({a, mitte, c}));
    const CRect umMitte(28, -2, 33, 3);
    const CRect umC(48, -2, 53, 3);
    // Even with both flags TRUE the middle object is not searched, although its stitch (30, 0)
    // lies in the rectangle. The miss also sets the end marker.
    EXPECT_EQ(block->FindStitchInRectWrapped(&kontext, umMitte, TRUE, TRUE), 0);
    EXPECT_EQ(kontext.m_bEndeErreicht, 1);
    // The same rectangle around c's stitch (50, 0) is tried twice. With the second flag FALSE the
    // last object is left out; with TRUE it is found.
    EXPECT_EQ(block->FindStitchInRectWrapped(&kontext, umC, TRUE, FALSE), 0);
    EXPECT_EQ(block->FindStitchInRectWrapped(&kontext, umC, TRUE, TRUE), 1);
    EXPECT_EQ(kontext.m_pObject, c);
    EXPECT_EQ(kontext.m_pBlock, block.get());
}

// ---- object-list operations ------------------------------------------------------------

TEST_F(DatenBausteinNavigation, JoinRawStitchesOnlyAtTheEndsOfTheObject) {
    // The joint is the index where the second object's first stitch ends up. With three stitches
    // in a that is 3, whether the join starts from b at index 0 or from a at index 2. A refused
    // join leaves the index at 1.
    struct Fall {
        const char* name;
        int aktuell;  // 0 the first, 1 the second object
        int index;
        int ergebnis;
        int fuge;
    } faelle[] = {
        {"index 0 joins the previous raw stitches", 1, 0, 1, 3},
        {"the last index joins the next raw stitches", 0, 2, 1, 3},
        {"an index in the middle changes nothing", 0, 1, 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStichObject* a = Rohstiche({{0, 0}, {10, 0}, {20, 0}});
        CStichObject* b = Rohstiche({{25, 0}, {30, 0}});
        // An origin other than zero and the move of 5 from (20, 0) to (25, 0) make sure that
        // joining neither shifts b's stitches nor drops or doubles one.
        std::unique_ptr<CDatenBaustein> block(Block({a, b}, {7, 7}));
        const std::vector<CFloatVect> vorher = AbsoluteStiche(*block);
        Waehle(*block, f.aktuell == 0 ? static_cast<CDataObject*>(a) : b, f.index);
        EXPECT_EQ(block->JoinRawStitches(&kontext), f.ergebnis);
        EXPECT_EQ(Index(kontext), f.fuge);
        EXPECT_EQ(AbsoluteStiche(*block), vorher);
        EXPECT_EQ(Objekte(*block).size(), f.ergebnis == 1 ? 1u : 2u);
        if (f.ergebnis == 1) {
            // The first of the two objects survives in both directions. When b was current, the
            // context has to be moved to a, since b is no longer in the list.
            EXPECT_EQ(kontext.m_pObject, a);
        }
    }
}

TEST_F(DatenBausteinNavigation, JoinRawStitchesRefusesANeighbourOfAnotherKind) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
    // Index 0 would ask for a join with the object before, but that is a function. The call
    // returns 0 and both objects stay.
    std::unique_ptr<CDatenBaustein> block(Block({Funktion(kFunktionStop, 0, {0, 0}), a}));
    Waehle(*block, a, 0);
    EXPECT_EQ(block->JoinRawStitches(&kontext), 0);
    EXPECT_EQ(Objekte(*block).size(), 2u);
}

TEST_F(DatenBausteinNavigation, SplittingAndInsertingRawStitchesKeepTheStitches) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}});
    std::unique_ptr<CDatenBaustein> block(Block({a}));
    const std::vector<CFloatVect> vorher = AbsoluteStiche(*block);
    // Index 3 becomes the first stitch of the new part: a keeps three stitches, the part gets (30,
    // 0) and (40, 0), and the stitch at the cut is not repeated.
    Waehle(*block, a, 3);
    CDataObject* teil = block->SplitCurrentRawStitches(&kontext);
    ASSERT_NE(teil, nullptr);
    EXPECT_EQ(Objekte(*block), (std::vector<CDataObject*>{a, teil}));
    EXPECT_EQ(kontext.m_pObject, teil);
    EXPECT_EQ(Index(kontext), 0);
    EXPECT_EQ(AbsoluteStiche(*block), vorher);
    // A function goes between the parts of a split at the current stitch.
    Waehle(*block, a, 1);
    CSonderObject* stop = Funktion(kFunktionStop, 0, {10, 0});
    EXPECT_EQ(block->InsertObjectAtCurrent(&kontext, stop), 1);
    ASSERT_EQ(Objekte(*block).size(), 4u);
    EXPECT_EQ(Objekte(*block)[2], stop);
    EXPECT_EQ(kontext.m_pObject, stop);
    EXPECT_EQ(AbsoluteStiche(*block), vorher);
    // Raw stitches into raw stitches: merged at the index, nothing added.
    Waehle(*block, teil, 0);
    // The test keeps ownership here: the call copies the stitches into the current object and
    // returns 0, so neu never enters the list. The stop above returned 1 and belongs to the list
    // from then on.
    std::unique_ptr<CStichObject> neu(Rohstiche({{20, 5}, {25, 5}}));
    EXPECT_EQ(block->InsertObjectAtCurrent(&kontext, neu.get()), 0);
    // The part held two stitches since the first split; the two of neu make four, while the number
    // of objects stays the same.
    EXPECT_EQ(static_cast<CStichObject*>(teil)->GetStichAnzahl(), 4);
    EXPECT_EQ(Objekte(*block).size(), 4u);
}

TEST_F(DatenBausteinNavigation, SplittingOffKeepsAbsolutePositionsAndRefusesAnEmptyRest) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
    CSonderObject* stop = Funktion(kFunktionStop, 0, {10, 0});
    CStichObject* b = Rohstiche({{40, 30}, {50, 30}});
    std::unique_ptr<CDatenBaustein> block(Block({a, stop, b}, {100, 50}));
    // Splitting from the first object would leave this block empty, and splitting after the last
    // would leave the new one empty. Both return nullptr and change nothing.
    EXPECT_EQ(block->SplitOffFrom(a), nullptr);
    EXPECT_EQ(block->SplitOffAfter(b), nullptr);
    EXPECT_EQ(Objekte(*block).size(), 3u);
    std::unique_ptr<CDatenBaustein> rest(block->SplitOffAfter(stop));
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(Objekte(*block), (std::vector<CDataObject*>{a, stop}));
    EXPECT_EQ(Objekte(*rest), std::vector<CDataObject*>{b});
    // The new block's origin is placed on its first object: (100, 50) plus (40, 30) gives (140,
    // 80). The object's own start point becomes zero in exchange, so its stitches stay where they
    // were in the design.
    EXPECT_EQ(rest->GetOrigin(), CFloatVect(140, 80));
    EXPECT_EQ(b->GetStartpunkt(), CFloatVect());
    EXPECT_EQ(AbsoluteStiche(*rest), (std::vector<CFloatVect>{{140, 80}, {150, 80}}));
    // And back: appending keeps them where they are.
    block->AppendBlock(rest.get());
    // Appending moves the objects over and empties the source. The test still owns the empty
    // block, which is deleted without touching the moved objects.
    EXPECT_TRUE(rest->GetDataList()->IsEmpty());
    EXPECT_TRUE(block->IsModified());
    EXPECT_EQ(AbsoluteStiche(*block),
              (std::vector<CFloatVect>{{100, 50}, {110, 50}, {140, 80}, {150, 80}}));
}

TEST_F(DatenBausteinNavigation, SplitAtCurrentCutsRawStitchesAndKeepsARepeatPair) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}, {20, 0}});
    CSonderObject* kopf = Funktion(15, 1, {20, 0});
    CSonderObject* sprung = Funktion(16, 1, {20, 0});
    std::unique_ptr<CDatenBaustein> block(Block({a, kopf, sprung}));
    Waehle(*block, sprung, 0);
    // A split at the second function would put the pair into two blocks. It is refused and the
    // list stays whole, so the following split can use the same block.
    EXPECT_EQ(block->SplitAtCurrent(&kontext), nullptr);
    Waehle(*block, a, 1);
    std::unique_ptr<CDatenBaustein> neu(block->SplitAtCurrent(&kontext));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(Objekte(*block), std::vector<CDataObject*>{a});
    // The stitches from index 1 on and both functions go to the new block, so the pair stays
    // together behind the stitches (10, 0) and (20, 0).
    EXPECT_EQ(Objekte(*neu).size(), 3u);
    EXPECT_EQ(AbsoluteStiche(*neu), (std::vector<CFloatVect>{{10, 0}, {20, 0}}));
}

TEST_F(DatenBausteinNavigation, TrailingStopAndFunctionFiveOfTheFilmStrip) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
    CSonderObject* status = Funktion(kFunktionNadelstatus, 0, {10, 0});
    std::unique_ptr<CDatenBaustein> block(Block({a, status}));
    EXPECT_FALSE(block->HasTrailingStop());
    block->SetTrailingStop(TRUE);
    // The second call must find the stop already there: two objects and one stop make three. The
    // stop goes to the end of the list, behind the needle status, at the place of the last stitch.
    block->SetTrailingStop(TRUE);
    EXPECT_TRUE(block->HasTrailingStop());
    EXPECT_EQ(Objekte(*block).size(), 3u);
    EXPECT_EQ(Objekte(*block)[2]->GetStartpunkt(), CFloatVect(10, 0));
    block->SetTrailingMark5(TRUE);
    ASSERT_EQ(Objekte(*block).size(), 4u);
    EXPECT_EQ(Objekte(*block)[1]->GetTyp(), kObjektSonder);  // directly after the stitches
    EXPECT_EQ(static_cast<CSonderObject*>(Objekte(*block)[1])->GetFunktion(), 5);
    EXPECT_TRUE(block->HasTrailingMark5());
    // Taking the stop away leaves the stitches, function 5 and the needle status: three objects,
    // the mark untouched.
    block->SetTrailingStop(FALSE);
    EXPECT_FALSE(block->HasTrailingStop());
    EXPECT_EQ(Objekte(*block).size(), 3u);
    // A stop before the last stitch object is not a trailing one.
    std::unique_ptr<CDatenBaustein> davor(
        Block({Funktion(kFunktionStop, 0, {0, 0}), Rohstiche({{0, 0}, {10, 0}})}));
    EXPECT_FALSE(davor->HasTrailingStop());
    // The film-strip marks say whether they changed.
    EXPECT_TRUE(block->SetStopAtEnd(TRUE));
    // Setting the value that is already there returns FALSE, so a caller can tell whether anything
    // has changed.
    EXPECT_FALSE(block->SetStopAtEnd(TRUE));
    EXPECT_TRUE(block->GetStopAtEnd());
    EXPECT_TRUE(block->SetMarkAtEnd(TRUE));
    EXPECT_TRUE(block->SetMarkAtEnd(FALSE));
}

TEST_F(DatenBausteinNavigation, LeadingNeedleChange) {
    std::unique_ptr<CDatenBaustein> block(Block({Rohstiche({{5, 5}, {10, 0}}, 4)}));
    EXPECT_EQ(block->GetLeadingNeedleChange(), 0);
    // 0 stands for no needle change, both when reading and when setting. Setting it on a block
    // without one must not add an object.
    block->SetLeadingNeedleChange(0);
    EXPECT_EQ(Objekte(*block).size(), 1u);
    block->SetLeadingNeedleChange(3);
    EXPECT_EQ(block->GetLeadingNeedleChange(), 3);
    EXPECT_EQ(Objekte(*block)[0]->GetStartpunkt(), CFloatVect(5, 5));
    // The existing needle change is altered in place of a second one being put before it, so there
    // are still two objects. Setting 0 then removes it.
    block->SetLeadingNeedleChange(6);
    EXPECT_EQ(block->GetLeadingNeedleChange(), 6);
    EXPECT_EQ(Objekte(*block).size(), 2u);
    block->SetLeadingNeedleChange(0);
    EXPECT_EQ(Objekte(*block).size(), 1u);
}

TEST_F(DatenBausteinNavigation, StartAndEndPointsAreRounded) {
    std::unique_ptr<CDatenBaustein> block(Block({Rohstiche({{0.4f, 0.5f}, {10.5f, -2.5f}})},
                                                {100, 200}));
    CFloatVect start, ende;
    block->GetStartPoint(start);
    block->GetEndPoint(ende);
    // The sum is rounded, not its parts, and halves go away from zero: 200 + 0.5 gives 201 and 200
    // - 2.5 = 197.5 gives 198. Rounding -2.5 to -3 first would give 197.
    EXPECT_EQ(start, CFloatVect(100, 201));
    EXPECT_EQ(ende, CFloatVect(111, 198));
    CDatenBaustein leer;
    // Without objects both points are the rounded origin. The negative half shows the direction:
    // -2.5 becomes -3, not -2.
    leer.SetOrigin({2.5f, -2.5f});
    leer.GetStartPoint(start);
    leer.GetEndPoint(ende);
    EXPECT_EQ(start, CFloatVect(3, -3));
    EXPECT_EQ(ende, CFloatVect(3, -3));
}

TEST_F(DatenBausteinNavigation, AComplexFillsSpecialLayerPairSnapsThePointInDesignCoordinates) {
    // A square 1000 wide at (100, 50) in its block at (2000, 1000) with two
    // direction curves whose ends lie on its bottom edge at x 300 and 700.
    const auto fuellung = [](int16_t sonderlage) {
        auto* fill = new COutlineObject();
        for (const CFloatVect& p : {CFloatVect(0, 0), CFloatVect(1000, 0), CFloatVect(1000, 1000),
                                    CFloatVect(0, 1000), CFloatVect(0, 0)}) {
            fill->GetAussenkurve().Add(CSFloatVect(p, 1));
        }
        fill->SetStartpunkt(CFloatVect(100, 50));
        // The layer lists have to exist before the curves are added to list 0 below.
        fill->SwitchToLagenListen();
        const CSpline spline(fill->GetAussenkurve(), true);
        auto* erste = new CLageOutl(400, sonderlage);
        // The upper edge runs from x 1000 back to 0, so 700 along it is x 300, the same x as 300
        // along the bottom edge. This curve therefore stands upright at x 300 and the second one
        // at x 700.
        erste->SetPositionen(spline, CSplinePos(700.0, 2), CSplinePos(300.0, 0));
        auto* zweite = new CLageOutl(400, 0);
        zweite->SetPositionen(spline, CSplinePos(300.0, 2), CSplinePos(700.0, 0));
        fill->GetLagenListen().GetAt(0)->AddTail(erste);
        fill->GetLagenListen().GetAt(0)->AddTail(zweite);
        return fill;
    };
    const CFloatVect origin(2000, 1000);
    // Both fills lie at the same place, and the one without a special layer comes first. The
    // search has to pass it and the raw stitches before the last fill takes the point.
    std::unique_ptr<CDatenBaustein> block(
        Block({Rohstiche({CFloatVect(0, 0), CFloatVect(50, 0)}), fuellung(SonderlageKeine),
               fuellung(SonderlageGehrung)},
              origin));
    CFloatVect punkt = origin + CFloatVect(100, 50) + CFloatVect(450, 20);
    EXPECT_EQ(block->SnapToComplexFill(punkt), 1);
    // Within the fill the point is (450, 20). The curve end at x 300 is 150 away and the one at
    // 700 is 250 away, so the point goes to (300, 0); in design coordinates (2550, 1070) becomes
    // (2400, 1050).
    EXPECT_EQ(punkt, origin + CFloatVect(100, 50) + CFloatVect(300, 0));

    // Without a special layer no fill takes the point and it stays.
    std::unique_ptr<CDatenBaustein> schlicht(Block({fuellung(SonderlageKeine)}, origin));
    // This is the same design point (2550, 1070) as before. What keeps it from moving is the
    // missing special layer, not its distance.
    CFloatVect frei = origin + CFloatVect(550, 70);
    EXPECT_EQ(schlicht->SnapToComplexFill(frei), 0);
    EXPECT_EQ(frei, origin + CFloatVect(550, 70));
}

}  // namespace
