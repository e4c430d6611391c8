// Centring blocks into each other: which blocks form groups, the margins of
// a small frame, fitting with and without "only when necessary", a block
// rotated apart, one marked block inside an enclosing one, a vertical-only
// alignment, a block without width, and the calculation error message.

#include "BlockAnsicht.h"

#include <cmath>
#include <memory>

#include "model/blocks/TransformFrame.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "views/undo/BausteinTransformRecord.h"
#include "views/undo/CommandName.h"

namespace views_test {
namespace {

using Records = std::vector<std::unique_ptr<BausteinTransformRecord>>;

CTransformFrame Rahmen(CBaustein* block) {
    CTransformFrame f;
    block->GetFrame(f, 0);
    return f;
}

// Measures the frame's edge from its first to its second corner. This is the width in the block's
// own direction and, unlike a bounding box, does not change when the block is rotated.
double Breite(CBaustein* block) {
    const CTransformFrame f = Rahmen(block);
    return (f.P[1] - f.P[0]).GetLength();
}

CFloatVect Mitte(CBaustein* block) {
    return Rahmen(block).GetCenter();
}

// The scale is a percentage: 100 means unscaled.
double SkalaX(CBaustein* block) {
    return WerteVon(block).sx;
}

class EditViewZentrieren : public BlockAnsichtTest {
protected:
    // A data block of stitches spanning w by h at (x, y).
    CDatenBaustein* Rechteck(float x, float y, float w, float h) {
        return Dazu(static_cast<CDatenBaustein*>(design_test::Block(
            CFloatVect(x, y), {CFloatVect(w, 0), CFloatVect(w, h), CFloatVect(0, h), CFloatVect(0, 0)})));
    }
    // Empties the records first, so that their number tells what this one call changed. The first
    // two margins act on the width.
    bool Zentriere(int modus, std::array<int32_t, 4> raender = {0, 0, 0, 0}) {
        records.clear();
        return view->CenterBlocks(modus, raender, records);
    }
    Records records;
};

// Bits of the mode. 0x3000 alone centres vertically, as a test below shows, which leaves 0x0300
// for the horizontal part. 0x1 fits the width and 0x2 the height, and 0x4 limits the fitting to
// blocks that are too large.
constexpr int kMitte = 0x3300;
constexpr int kBreite = 0x1;
constexpr int kNurWennNoetig = 0x4;

TEST_F(EditViewZentrieren, BlocksWhoseRectanglesOnlyTouchAreNoGroup) {
    struct Fall {
        const char* name;
        float x;
        size_t records;
    };
    // The first block ends at x = 100. A second one starting there shares an edge but no area, and
    // the call still returns true with nothing recorded. Starting at 90 it overlaps by 10, and one
    // of the two is moved.
    for (const Fall& fall : {Fall{"touching", 100, 0}, Fall{"overlapping", 90, 1}}) {
        Rechteck(0, 0, 100, 100);
        Rechteck(fall.x, 0, 50, 50);
        EXPECT_TRUE(Zentriere(kMitte)) << fall.name;
        EXPECT_EQ(records.size(), fall.records) << fall.name;
        // Both cases use the same document. Blocks left over would form groups with those of the
        // next case.
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
    }
}

TEST_F(EditViewZentrieren, ANarrowFrameGivesWayInItsMarginsAWideOneKeepsThem) {
    struct Fall {
        const char* name;
        float breite;
        double innen;  // the usable width the inner block is fitted to
    };
    // Width 40 with 10 and 10 leaves 20: the margins become -5 and -5.
    for (const Fall& fall : {Fall{"width 40", 40, 50}, Fall{"width 80", 80, 60}}) {
        CDatenBaustein* aussen = Rechteck(0, 0, fall.breite, 100);
        CDatenBaustein* innen = Rechteck(10, 10, 30, 30);
        // Width 80 leaves 80 - 10 - 10 = 60, and the inner block grows from 30 to 60. For width 40
        // the changed margins of -5 give 40 + 5 + 5 = 50, so the inner block ends up wider than
        // its frame.
        Zentriere(kMitte | kBreite, {10, 10, 0, 0});
        EXPECT_NEAR(Breite(innen), fall.innen, 0.01) << fall.name;
        EXPECT_NEAR(Mitte(innen).x, Mitte(aussen).x, 0.01) << fall.name;
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
    }
}

TEST_F(EditViewZentrieren, AnInnerBlockRotatedApartIsMovedButNeverScaled) {
    CDatenBaustein* aussen = Rechteck(0, 0, 200, 200);
    CDatenBaustein* innen = Rechteck(20, 20, 50, 50);
    // Only the inner block is turned, so its width no longer runs in the direction of the outer
    // one's. The request to fit the width is then ignored for it, while the centring still
    // applies.
    innen->SetTransform(100, 100, 30, 0);
    Zentriere(kMitte | kBreite);
    EXPECT_NEAR(SkalaX(innen), 100.0, 1e-9);
    EXPECT_NEAR(Mitte(innen).x, Mitte(aussen).x, 0.01);
    EXPECT_NEAR(Mitte(innen).y, Mitte(aussen).y, 0.01);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->GetId(), innen->GetId());
}

TEST_F(EditViewZentrieren, OnlyWhenNecessaryShrinksTheLargerBlockAndLeavesTheSmaller) {
    Rechteck(0, 0, 100, 400);
    CDatenBaustein* klein = Rechteck(10, 10, 40, 40);
    CDatenBaustein* gross = Rechteck(20, 20, 150, 40);
    // The frame of 100 less the margins of 5 and 5 leaves 90. The block of 40 fits and keeps its
    // size, the one of 150 is reduced to 90.
    Zentriere(kMitte | kBreite | kNurWennNoetig, {5, 5, 0, 0});
    EXPECT_NEAR(Breite(klein), 40, 0.01);
    EXPECT_NEAR(Breite(gross), 90, 0.01);
    Zentriere(kMitte | kBreite, {5, 5, 0, 0});
    EXPECT_NEAR(Breite(klein), 90, 0.01) << "without the bit every block is fitted";
}

TEST_F(EditViewZentrieren, OneMarkedBlockInsideAnEnclosingOneWidensItByTheMargins) {
    // The marked block is a group (rank 2); the data block around it ranks higher.
    CDatenBaustein* aussen = Rechteck(0, 0, 300, 200);
    auto* gruppe = new CGruppe();
    gruppe->GetChildren().AddTail(design_test::Block(
        CFloatVect(100, 50), {CFloatVect(100, 0), CFloatVect(100, 40), CFloatVect(0, 40), CFloatVect(0, 0)}));
    // The group's extents come from its children, so they are computed after the child is added
    // and before the transform is reset to them.
    gruppe->RecalcExtents();
    gruppe->ResetTransform();
    doc.GetBausteine().AddTail(gruppe);
    // The stitching sequence holds data blocks only: the group enters its child there, not itself.
    gruppe->CollectDataBlocks(doc.GetStichfolgeListe());
    const CFloatVect vorher = Mitte(gruppe);
    view->SelectBaustein(gruppe, false);
    Zentriere(kMitte | kBreite, {15, 15, 0, 0});
    // The roles are reversed here: the marked block is the measure and the enclosing one is fitted
    // to it. With a group 100 wide that makes 100 + 15 + 15 = 130, down from 300.
    EXPECT_NEAR(Breite(aussen), Breite(gruppe) + 30, 0.01);
    EXPECT_NEAR(Mitte(aussen).x, Mitte(gruppe).x, 0.01);
    EXPECT_FLOAT_EQ(Mitte(gruppe).x, vorher.x) << "the marked block stays";
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->GetId(), aussen->GetId());
}

TEST_F(EditViewZentrieren, AVerticalCentreAloneMovesOnlyVertically) {
    CDatenBaustein* aussen = Rechteck(0, 0, 200, 200);
    CDatenBaustein* innen = Rechteck(20, 20, 50, 50);
    const float x = innen->GetOrigin().x;
    // The inner block's centre goes from y = 45 to y = 100, while its x must stay at 20.
    Zentriere(0x3000);
    EXPECT_FLOAT_EQ(innen->GetOrigin().x, x);
    EXPECT_NEAR(Mitte(innen).y, Mitte(aussen).y, 0.01);
}

TEST_F(EditViewZentrieren, AnInnerBlockWithoutWidthOrHeightIsMovedButNotScaled) {
    CDatenBaustein* aussen = Rechteck(0, 0, 200, 200);
    // A block without stitches has a frame of no extent.
    CDatenBaustein* leer = Dazu(design_test::Block(CFloatVect(30, 20), {}));
    ASSERT_NEAR(Breite(leer), 0.0, 1e-6);
    view->SelectBaustein(aussen, false);
    view->SelectBaustein(leer, true);
    // Fitting both directions would need the factor 200 / 0. The scale has to stay at 100 and
    // finite, and the block is still moved to the centre.
    Zentriere(kMitte | kBreite | 0x2);
    const Transformwerte w = WerteVon(leer);
    EXPECT_TRUE(std::isfinite(w.sx) && std::isfinite(w.sy));
    EXPECT_NEAR(w.sx, 100.0, 1e-9);
    EXPECT_NEAR(w.sy, 100.0, 1e-9);
    EXPECT_NEAR(Mitte(leer).x, Mitte(aussen).x, 0.01);
    EXPECT_NEAR(Mitte(leer).y, Mitte(aussen).y, 0.01);
}

TEST_F(EditViewZentrieren, CalculationErrorsAreReportedOnceThenCleared) {
    AddCommandTexte();
    Rechteck(0, 0, 200, 200);
    Rechteck(20, 20, 50, 50);
    auto* fehler = new UnberechenbarerBaustein();
    fehler->SetOrigin(CFloatVect(1000, 1000));
    doc.GetBausteine().AddTail(fehler);
    doc.GetStichfolgeListe().AddTail(fehler);
    Zentriere(kMitte);
    ASSERT_EQ(boxen.texte.size(), 1u);
    EXPECT_EQ(boxen.texte[0],
              "Fehler in Berechnung der Stiche!\nTeilweise wurden keine Stiche erzeugt");
    // The failing block sets its error count in Calculate and resets it only in ClearCalcErrors. A
    // total of 0 therefore shows that the errors were cleared after the message, so the next
    // command does not report them again.
    EXPECT_EQ(doc.GetStichfolgeListe().CountCalcErrors(), 0);
}

}  // namespace
}  // namespace views_test
