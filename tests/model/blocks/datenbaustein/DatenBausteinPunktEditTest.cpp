// Point and object edits of the punch editor on a data block: deleting,
// inserting and moving points at the context's position, the null stitch,
// the free first point of new lines and fills, and the edit-mode gates of
// the complex fill's curves and cuts.

#include <algorithm>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "../../FakeView.h"
#include "../../ModelUmgebung.h"
#include "BausteinObjekte.h"
#include "../../outline/schnitte/SchnittFuellungen.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "platform/core/Profile.h"

namespace {

using namespace bausteinobjekte;

// Fixture for edits that take their position from an input context. A test builds a block, points
// the shared kontext at an object and index with Waehle, calls the edit on the block and compares
// the result in design coordinates. Edits can also write to the context: several tests check
// m_pObject afterwards, and the random test selects again before each edit.
class DatenBausteinPunktEdit : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        kontext.SetView(&view);
    }
    // Sets the three values an edit starts from and checks none of them. That lets tests pass no
    // object with index -1, or an object that is not in the block's list.
    void Waehle(CDatenBaustein& block, CDataObject* object, int index) {
        kontext.m_pBlock = &block;
        kontext.m_pObject = object;
        Index(kontext) = index;
    }

    // Declared before kontext so that it is destroyed after it; the context gets this object's
    // address in SetUp.
    FakeView view;
    CEingabeKontext kontext;
};

// The edits keep every stitch they do not touch where it is in the design,
// whatever object holds it afterwards.
TEST_F(DatenBausteinPunktEdit, RandomEditsOnRawStitchesKeepUneditedStitchesInPlace) {
    // Fixed seeds repeat the same run of edits each time, and the trace names the seed when a step
    // fails.
    for (const unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        // Eight stitches in objects of 3, 2 and 3. Their coordinates are relative to the origin,
        // so {10, 0} in the first object lies at (110, 200) in the design.
        std::unique_ptr<CDatenBaustein> block(Block({Rohstiche({{0, 0}, {10, 0}, {20, 5}}),
                                                     Rohstiche({{30, 5}, {40, 0}}),
                                                     Rohstiche({{50, 0}, {60, 10}, {70, 0}})},
                                                    CFloatVect(100, 200)));
        // The reference model: one flat list of design positions in path order, without object
        // borders. Each edit below is repeated on it, so a stitch may change its object but not
        // its place or order.
        std::vector<CFloatVect> erwartet = AbsoluteStiche(*block);
        std::mt19937 zufall(seed);
        for (int schritt = 0; schritt < 60; ++schritt) {
            // A stitch picked over the whole block: its object and index.
            const std::vector<CDataObject*> objekte = Objekte(*block);
            // Rebuilt in every step because an edit changes stitch counts and may change the
            // objects too, so pointers and indices from the step before may no longer fit. The
            // cast below holds because the block starts with raw stitches only.
            std::vector<std::pair<CStichObject*, int>> stiche;
            for (CDataObject* o : objekte) {
                auto* s = static_cast<CStichObject*>(o);
                for (int i = 0; i < s->GetStichAnzahl(); ++i) {
                    stiche.emplace_back(s, i);
                }
            }
            const int k = int(zufall() % stiche.size());
            // Both lists run in path order, so k also indexes erwartet. In the starting block k =
            // 3 is the second object's stitch 0.
            auto [objekt, index] = stiche[size_t(k)];
            Waehle(*block, objekt, index);
            // A design position from 0 to 199 on each axis, not relative to the origin; that is
            // why it can go into erwartet unchanged.
            const CFloatVect neu(double(zufall() % 200), double(zufall() % 200));
            switch (zufall() % 3) {
            case 0:
                ASSERT_EQ(block->InsertPointAtCurrent(&kontext, neu), 1);
                // The new stitch goes behind the current one: with k = 2 it becomes entry 3, even
                // when stitch 2 is the last of its object.
                erwartet.insert(erwartet.begin() + k + 1, neu);
                break;
            case 1:
                // Nothing is edited here, so the comparison is skipped as well. As an object's
                // only stitch is never deleted, the list never runs empty and the modulo by its
                // size above stays valid.
                if (objekt->GetStichAnzahl() < 2) {
                    continue;  // deleting an object's only stitch keeps the path's point
                }
                ASSERT_EQ(block->DeleteAtCurrent(&kontext, 0), 1);
                erwartet.erase(erwartet.begin() + k);
                break;
            default:
                ASSERT_EQ(block->SetPointOfCurrent(&kontext, neu), 1);
                erwartet[size_t(k)] = neu;
                break;
            }
            // An assertion, because after one difference the model and the block stay apart and
            // every later step would only repeat the failure.
            ASSERT_EQ(AbsoluteStiche(*block), erwartet) << "step " << schritt;
            EXPECT_EQ(block->IsModified(), TRUE);
        }
    }
}

TEST_F(DatenBausteinPunktEdit, MovingTheFirstPointOfAPlainBlockMovesTheOrigin) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
    CStichObject* b = Rohstiche({{20, 0}, {30, 0}});
    std::unique_ptr<CDatenBaustein> block(Block({a, b}, CFloatVect(100, 100)));
    Waehle(*block, a, 0);
    // The target is a design position. The origin moves by (-5, -10) and the first stitch stays at
    // relative (0, 0), so the other relative positions have to grow by (5, 10): {10, 0} becomes
    // {15, 10}, and from (95, 90) that is still (110, 100).
    ASSERT_EQ(block->SetPointOfCurrent(&kontext, CFloatVect(95, 90)), 1);
    EXPECT_EQ(block->GetOrigin(), CFloatVect(95, 90));
    EXPECT_EQ(a->GetStartpunkt(), CFloatVect(0, 0));
    EXPECT_EQ(AbsoluteStiche(*block),
              (std::vector<CFloatVect>{{95, 90}, {110, 100}, {120, 100}, {130, 100}}));
}

TEST_F(DatenBausteinPunktEdit, DeletingTheLastPointOfARunningLineTakesItsConnectionsAlong) {
    CStichObject* vorne = Rohstiche({{0, 0}, {10, 0}});
    CStichObject* anstich = Rohstiche({{10, 0}, {12, 0}});
    // The marks set apart the connections before and after the line from the ordinary raw stitches
    // in front and behind. Without them the deletion would have no sign that these stitches belong
    // to the line.
    anstich->SetTieInMark(TRUE);
    auto* linie = new RechenObjekt(CFloatVect(12, 0), TRUE, kObjektRunning);
    // Leaves the line with its start alone, so deleting index 0 below takes its last point.
    linie->GetStiche().RemoveAt(1);
    CStichObject* verstich = Rohstiche({{12, 0}, {14, 0}});
    verstich->SetConnectMark(TRUE);
    CStichObject* hinten = Rohstiche({{14, 0}, {20, 0}});
    std::unique_ptr<CDatenBaustein> block(Block({vorne, anstich, linie, verstich, hinten}));
    Waehle(*block, linie, 0);
    ASSERT_EQ(block->DeleteAtCurrent(&kontext, 0), 1);
    // The path runs from the front stitches over the line's start on to the
    // back stitches, all now one raw-stitch object.
    ASSERT_EQ(Objekte(*block), std::vector<CDataObject*>{vorne});
    // Neighbouring objects share their joint points: (12, 0) is in the tie-in, the line and the
    // connection. The merged path holds each joint once.
    EXPECT_EQ(AbsoluteStiche(*block),
              (std::vector<CFloatVect>{{0, 0}, {10, 0}, {12, 0}, {14, 0}, {20, 0}}));
    // The line is no longer in the block's list, so the context has to move on to the object that
    // took over its place.
    EXPECT_EQ(kontext.m_pObject, vorne);
}

TEST_F(DatenBausteinPunktEdit, NullStitchOnlyInManualInput) {
    struct Fall {
        const char* name;
        uint16_t eingabe;
        int ergebnis;
        size_t stiche;
    } faelle[] = {
        {"manual input: a second stitch at the same place", kEingabeManuell, 1, 3},
        {"line input: nothing", kEingabeLinie, 0, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
        std::unique_ptr<CDatenBaustein> block(Block({a}, CFloatVect(5, 5)));
        const std::vector<CFloatVect> vorher = AbsoluteStiche(*block);
        Waehle(*block, a, 1);
        // The input kind is the only difference between the two cases; block, object and index are
        // the same.
        kontext.m_nEingabeArt = f.eingabe;
        EXPECT_EQ(block->InsertNullStitch(&kontext), f.ergebnis);
        const std::vector<CFloatVect> stiche = AbsoluteStiche(*block);
        ASSERT_EQ(stiche.size(), f.stiche);
        EXPECT_EQ(stiche.back(), vorher.back());
        // The stitches lie at (5, 5) and (15, 5). With the null stitch the last two entries are
        // both (15, 5); without it the entry before the last is still (5, 5).
        EXPECT_EQ(stiche[stiche.size() - 2], f.stiche == 3 ? vorher.back() : vorher.front());
    }
}

TEST_F(DatenBausteinPunktEdit, FreeFirstPointOfNewLinesFollowsTheProfile) {
    struct Fall {
        const char* name;
        // The setting written to the profile. With 1 a single point creates the line but is not
        // put in, so the edit answers 0 although the block has gained an object.
        int frei;
        bool liste;
        int ergebnis;
        int punkte;
    } faelle[] = {
        {"default: the line is only created", 1, false, 0, 0},
        {"setting off: the point goes in", 0, false, 1, 1},
        {"point list: inserted whatever the setting", 1, true, 1, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Written in every case, as the value from the case before would otherwise still be in the
        // profile.
        WriteProfileInt("Einstellungen", "KurvenAnfangFreiStepplinie", f.frei);
        std::unique_ptr<CDatenBaustein> block(Block({Rohstiche({{0, 0}, {10, 0}})}));
        // With no current object the edit has to create one, and the checks below expect it behind
        // the raw stitches.
        Waehle(*block, nullptr, -1);
        kontext.m_nStichModus = 0;
        kontext.m_nEingabeArt = kEingabeLinie;
        int ergebnis = 0;
        if (f.liste) {
            CSFloatVectArray punkte;
            punkte.Add(CSFloatVect(20, 0, 0));
            punkte.Add(CSFloatVect(30, 0, 0));
            ergebnis = block->InsertPointsAtCurrent(&kontext, &punkte);
        } else {
            ergebnis = block->InsertPointAtCurrent(&kontext, CFloatVect(20, 0));
        }
        EXPECT_EQ(ergebnis, f.ergebnis);
        const std::vector<CDataObject*> objekte = Objekte(*block);
        ASSERT_EQ(objekte.size(), 2u);
        EXPECT_EQ(objekte[1]->GetTyp(), kObjektRunning);
        EXPECT_EQ(kontext.m_pObject, objekte[1]);
        // The size of the first curve tells the cases apart: 0 for the line alone, 1 for the
        // single point, 2 for the point list. The new object exists in all three.
        EXPECT_EQ(static_cast<CRunningObject*>(objekte[1])->GetKurve(0)->GetSize(), f.punkte);
    }
}

TEST_F(DatenBausteinPunktEdit, CurvesAndCutsOnlyInTheirEditMode) {
    auto* fill = new COutlineObject(kontext);
    std::unique_ptr<CDatenBaustein> block(Block({static_cast<CDataObject*>(fill)}));
    CStichObject* roh = Rohstiche({{0, 0}, {10, 0}});
    std::unique_ptr<CDatenBaustein> rohBlock(Block({roh}));
    // The edits need both a complex fill and the matching mode. Each case lacks one of the two:
    // the fill is in point mode, and the raw stitches are in the curve or cut mode but are no
    // fill.
    struct Fall {
        const char* name;
        bool komplex;
        int modus;
    } faelle[] = {
        {"a fill edited by its points", true, kModusPunkte},
        {"raw stitches in curve mode", false, kModusStichlagen},
        {"raw stitches in cut mode", false, kModusSchnitte},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.komplex) {
            Waehle(*block, fill, 0);
        } else {
            Waehle(*rohBlock, roh, 0);
        }
        CDatenBaustein& b = f.komplex ? *block : *rohBlock;
        kontext.m_nStichlagenModus = f.modus;
        // All four edits are called in every case, so a curve edit must also refuse in cut mode on
        // raw stitches, and the reverse. The blocks are not rebuilt between cases, so a modified
        // flag set by one raw-stitch case would also show in the next.
        EXPECT_EQ(b.AddDirectionCurve(&kontext, CFloatVect(0, 0), CFloatVect(10, 10), 0), 0);
        EXPECT_EQ(b.DeleteDirectionCurve(&kontext), 0);
        EXPECT_EQ(b.AddCutLine(&kontext, CFloatVect(0, 0), CFloatVect(10, 10)), 0);
        EXPECT_EQ(b.DeleteCutLine(&kontext), 0);
        EXPECT_EQ(b.IsModified(), FALSE);
    }
}

TEST_F(DatenBausteinPunktEdit, EditsWithoutCurrentObjectOfTheBlockDoNothing) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
    std::unique_ptr<CDatenBaustein> block(Block({a}));
    // Lives on the stack and never enters the block's list. The context names the right block but
    // a foreign object, so the edits have to check membership and not just that the pointer is
    // set.
    CStichObject fremd(kObjektStich);
    Waehle(*block, &fremd, 0);
    EXPECT_EQ(block->SetPointOfCurrent(&kontext, CFloatVect(3, 3)), 0);
    EXPECT_EQ(block->MoveCurrent(&kontext, CFloatVect(3, 3)), 0);
    EXPECT_EQ(block->DeleteCurrentFunction(&kontext, TRUE), 0);
    EXPECT_EQ(block->IsModified(), FALSE);
    EXPECT_EQ(AbsoluteStiche(*block), (std::vector<CFloatVect>{{0, 0}, {10, 0}}));
}

// Functions standing at an object's end move with that end, and a moved
// function takes the end of the raw stitches before it along.
TEST_F(DatenBausteinPunktEdit, FunctionsAtAnEndFollowIt) {
    struct Fall {
        const char* name;
        bool stopBewegen;
        std::vector<CFloatVect> stiche;
        CFloatVect stopLage;
    } faelle[] = {
        {"a moved stop takes the raw stitches' end along", true,
         {{0, 0}, {15, 5}, {20, 0}, {30, 0}}, {15, 5}},
        {"moved raw stitches take the stop along", false,
         {{0, 5}, {10, 5}, {20, 0}, {30, 0}}, {10, 5}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
        // Stands exactly on the last stitch of a; this shared position is what ties the two
        // together.
        CSonderObject* stop = Funktion(kFunktionStop, 0, {10, 0});
        CStichObject* b = Rohstiche({{20, 0}, {30, 0}});
        std::unique_ptr<CDatenBaustein> block(Block({a, stop, b}));
        if (f.stopBewegen) {
            Waehle(*block, stop, 0);
            // Takes a target position: the stop goes to (15, 5) and the end of a follows from (10,
            // 0), while its start and the raw stitches behind stay.
            ASSERT_EQ(block->SetPointOfCurrent(&kontext, CFloatVect(15, 5)), 1);
        } else {
            Waehle(*block, a, 1);
            // Takes an offset and shifts the whole object: both stitches of a go up by 5, and the
            // stop goes from (10, 0) to (10, 5).
            ASSERT_EQ(block->MoveCurrent(&kontext, CFloatVect(0, 5)), 1);
        }
        EXPECT_EQ(AbsoluteStiche(*block), f.stiche);
        // The stop's start is relative to the block, and moving the path's first point can move
        // the origin, so only the sum gives its place in the design.
        EXPECT_EQ(block->GetOrigin() + stop->GetStartpunkt(), f.stopLage);
    }
}

// A point after the last stitch of raw stitches passes the functions at
// their end: it goes into the raw stitches after them, back into the raw
// stitches when a function there needs a jump, or into a new object behind
// them before a calculated object.
TEST_F(DatenBausteinPunktEdit, PointAfterTheLastStitchPassesTheFunctionsAtTheEnd) {
    // What follows the stop, which decides where the new point ends up.
    enum Danach { kRohstiche, kSprungFunktion, kBerechnet };
    struct Fall {
        const char* name;
        Danach danach;
        size_t objekte;
        int ziel;  // list index of the object that took the point
        int punkte;
    } faelle[] = {
        {"into the following raw stitches", kRohstiche, 3, 2, 3},
        {"a function needing a jump: back into the raw stitches", kSprungFunktion, 4, 0, 3},
        {"before a calculated object: a new object behind the stop", kBerechnet, 4, 2, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
        CSonderObject* stop = Funktion(kFunktionStop, 0, {10, 0});
        CDataObject* danach = nullptr;
        std::unique_ptr<CDatenBaustein> block;
        switch (f.danach) {
        case kRohstiche:
            block.reset(Block({a, stop, Rohstiche({{20, 0}, {30, 0}})}));
            break;
        case kSprungFunktion:
            // This second function directly behind the stop keeps the point from passing on to the
            // raw stitches after it, so object 0 grows from 2 to 3 stitches and the count of
            // objects stays 4.
            danach = Funktion(kFunktionNadelwechsel, 2, {10, 0}, 1);
            block.reset(Block({a, stop, danach, Rohstiche({{20, 0}, {30, 0}}, 2)}));
            break;
        case kBerechnet:
            // A calculated object cannot take a raw stitch, so a new object with one stitch is
            // expected at index 2, between the stop and the line, making 4 objects out of 3.
            danach = new RechenObjekt(CFloatVect(20, 0), TRUE, kObjektRunning);
            block.reset(Block({a, stop, danach}));
            break;
        }
        // Index 1 is the last stitch of a, with the stop directly behind it.
        Waehle(*block, a, 1);
        ASSERT_EQ(block->InsertPointAtCurrent(&kontext, CFloatVect(15, 5)), 1);
        const std::vector<CDataObject*> objekte = Objekte(*block);
        ASSERT_EQ(objekte.size(), f.objekte);
        auto* ziel = static_cast<CStichObject*>(objekte[size_t(f.ziel)]);
        ASSERT_EQ(ziel->GetTyp(), kObjektStich);
        EXPECT_EQ(kontext.m_pObject, ziel);
        EXPECT_EQ(ziel->GetStichAnzahl(), f.punkte);
        const std::vector<CFloatVect> stiche = AbsoluteStiche(*block);
        // Its place in the path differs from case to case, so only its presence in the design is
        // checked here; the object that took it is covered by ziel.
        EXPECT_NE(std::find(stiche.begin(), stiche.end(), CFloatVect(15, 5)), stiche.end());
    }
}

}  // namespace

namespace {

// A cut that cannot be taken apart is dropped as plain edges: the deletion
// fails but the fill changed, so the block answers 1 (the edit command keeps
// its undo step) and is modified.
TEST_F(DatenBausteinPunktEdit, AFailedCutDeletionThatChangedTheFillStillCountsAsAChange) {
    auto* fill = new COutlineObject();
    outline_test::SetzePunkte(fill->GetAussenkurve(), {{0, 0},
                                                       {500, 0, outline_test::S},
                                                       {500, 500, outline_test::E},
                                                       {1000, 0},
                                                       {1000, 1000},
                                                       {0, 1000},
                                                       {0, 0}});
    // A one-sided record without a chained partner, as damaged marks leave it.
    auto* einseitig = new CSchnitt();
    // Only the way out gets an entry; the way back stays empty, so the deletion finds no partner
    // to take the cut apart with.
    einseitig->GetHinweg().Add(CKantenPos(&fill->GetAussenkurve(), 1));
    fill->GetSchnitte().AddTail(einseitig);
    std::unique_ptr<CDatenBaustein> block(Block({static_cast<CDataObject*>(fill)}));
    // Clears the flag so that a set flag at the end can only come from the deletion.
    block->SetModified(0);
    Waehle(*block, fill, 0);
    kontext.m_nStichlagenModus = kModusSchnitte;
    kontext.m_EditAuswahl.m_Schnitt = 1;
    EXPECT_EQ(block->DeleteCutLine(&kontext), 1);
    EXPECT_EQ(fill->GetSchnittAnzahl(), 0);
    // Compared with FALSE instead of TRUE, so any nonzero flag value passes.
    EXPECT_NE(block->IsModified(), FALSE);
    fill->GetSchnitte().DeleteAll();
}

}  // namespace
