// The punch editor's line into the drawing: a complex fill without a
// chosen line gives each of its contours as a closed drawing line in design
// coordinates; Undo takes them out, Redo brings the same lines back.

#include "HelplineDesign.h"
#include "model/ObjektTyp.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"

namespace {

using helpline_test::HelplineDesign;

void Quadrat(CSFloatVectArray& ziel, float x, float y, float s, bool zu) {
    ziel.RemoveAll();
    for (const CFloatVect& p :
         {CFloatVect(x, y), CFloatVect(x + s, y), CFloatVect(x + s, y + s), CFloatVect(x, y + s)}) {
        ziel.Add(CSFloatVect(p, kArtGerade));
    }
    if (zu) {
        ziel.Add(CSFloatVect(CFloatVect(x, y), kArtGerade));
    }
}

class PunchZuZeichnungTest : public HelplineDesign {
protected:
    void SetUp() override {
        HelplineDesign::SetUp();
        auto* fill = new COutlineObject();
        Quadrat(fill->GetAussenkurve(), 0, 0, 1000, false);  // open: closed by the copy
        auto* neben = new CSFloatVectArray();
        Quadrat(*neben, 2000, 0, 300, true);
        fill->GetNebenkonturen().AddTail(neben);
        auto* loch = new CSFloatVectArray();
        Quadrat(*loch, 200, 200, 100, true);
        fill->GetLochkurven().AddTail(loch);
        fill->SetStartpunkt(CFloatVect(5, 7));
        block = new CDatenBaustein(fill, CFloatVect(100, 50));
        view.Einsetzen(block);
        view.werkzeug = kWerkzeugKoordinaten;
        view.GetEingabeKontext()->SelectForEdit(block, fill);
    }
    CDatenBaustein* block = nullptr;
};

TEST_F(PunchZuZeichnungTest, EveryContourBecomesAClosedLineAndUndoRedoKeepsThem) {
    ASSERT_TRUE(Run(new PunchZuZeichnungCommand()));
    ASSERT_EQ(Zeichnung().GetCount(), 3);
    // Design coordinates: the block's origin plus the object's offset in it.
    const CFloatVect versatz =
        block->GetOrigin() + view.GetEingabeKontext()->GetCurrentObject()->GetStartpunkt();
    auto* aussen = AlsHelpline(static_cast<CBaustein*>(Zeichnung().GetHead()));
    ASSERT_EQ(aussen->GetPointCount(), 5);
    EXPECT_FLOAT_EQ(P(aussen, 0).x, versatz.x);
    EXPECT_FLOAT_EQ(P(aussen, 2).y, versatz.y + 1000);
    EXPECT_FLOAT_EQ(P(aussen, -1).x, P(aussen, 0).x);
    EXPECT_FLOAT_EQ(P(aussen, -1).y, P(aussen, 0).y);
    EXPECT_TRUE(view.zeichnungSichtbar);
    const auto nachher = Bytes();
    const auto ids = Ids();
    ASSERT_TRUE(Undo().Undo(&view));
    EXPECT_EQ(Zeichnung().GetCount(), 0);
    ASSERT_TRUE(Undo().Redo(&view));
    EXPECT_EQ(Ids(), ids);
    EXPECT_EQ(Bytes(), nachher);
}

TEST_F(PunchZuZeichnungTest, NothingOutsideReferencePointEditing) {
    view.werkzeug = kWerkzeugZeichnung;
    EXPECT_FALSE(Run(new PunchZuZeichnungCommand()));
    EXPECT_EQ(Zeichnung().GetCount(), 0);
}

}  // namespace
