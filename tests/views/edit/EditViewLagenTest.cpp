// The design view's special-layer switch and layer selection on a complex
// fill with two stitch-direction curves: outside insert mode the switch
// turns the selected layer into a special layer or back as one undoable
// step that changes nothing else; every other case only sets the kind of
// the next layer input.

#include <functional>
#include <string>
#include <vector>

#include "../undo/punch/PunchDesign.h"
#include "model/ObjektTyp.h"
#include "model/outline/OutlineObject.h"
#include "views/undo/punch/FuellStrukturCommand.h"

namespace {

using punch_test::PunchDesign;

struct Sonderlage {
    int16_t form = -1;
    int16_t ueberlappung = -1;
    int16_t rundung = -1;
    bool operator==(const Sonderlage&) const = default;
};

class EditViewLagenTest : public punch_test::PunchMusterTest {
protected:
    void SetUp() override {
        PunchMusterTest::SetUp();
        fill = dynamic_cast<COutlineObject*>(d->Waehle(d->ObjektDerArt(kObjektOutline), 0));
        ASSERT_NE(fill, nullptr);
        // The context's special-layer values: a mitre with its own overlap
        // and rounding.
        d->k().m_SonderlageTyp.Set(1);
        d->k().m_GehrungUeberlappung.Set(30);
        d->k().m_GehrungEckenrundung.Set(12);
    }
    // Two plain layers; the last drawn stays selected.
    void ZeichneLagen() {
        d->k().SetStichlagenModus(kModusStichlagen, FALSE);
        ASSERT_TRUE(d->Fuehre(new StichlagenCommand(CFloatVect(130, 45), CFloatVect(210, 45), 0)));
        ASSERT_TRUE(d->Fuehre(new StichlagenCommand(CFloatVect(130, 15), CFloatVect(210, 15), 0)));
        ASSERT_EQ(fill->GetStichlagekurvenAnzahl(), 2);
        gewaehlt = d->k().m_EditAuswahl.m_Stichlage;
        ASSERT_GE(gewaehlt, 1);
        andere = 3 - gewaehlt;
        // A density the fill's layers do not have, which must not reach them.
        d->k().m_Stichdichte.Set(777);
        d->doc.GetUndoManager().Clear();
    }
    Sonderlage Von(int n) {
        Sonderlage s;
        fill->GetSonderlage(n, s.form, s.ueberlappung, s.rundung);
        return s;
    }
    COutlineObject* fill = nullptr;
    int gewaehlt = 0;
    int andere = 0;
};

TEST_F(EditViewLagenTest, SwitchedOnTheSelectedLayerTakesTheMitreValuesAsOneUndoableStep) {
    ZeichneLagen();
    const Sonderlage plain = Von(andere);
    const Sonderlage alt = Von(gewaehlt);
    const auto vorher = d->Nimm();
    d->view.SetSonderlage(true);
    EXPECT_EQ(Von(gewaehlt), (Sonderlage{1, 30, 12}));
    EXPECT_EQ(Von(andere), plain) << "the other layer stays plain";
    EXPECT_EQ(d->k().m_bSonderlage, 1);
    EXPECT_TRUE(d->doc.IsModified());
    const auto nachher = d->Nimm();
    // Nothing but the layer's special-layer values changed: setting them
    // back by hand gives the design before (the density of the context,
    // for one, did not reach the fill).
    fill->SetSonderlage(gewaehlt, alt.form, alt.ueberlappung, alt.rundung);
    EXPECT_EQ(d->Nimm(), vorher);
    fill->SetSonderlage(gewaehlt, 1, 30, 12);
    EXPECT_EQ(d->Nimm(), nachher);
    punch_test::UndoRedoRunden(*d, vorher, nachher);
}

TEST_F(EditViewLagenTest, SwitchedOffASpecialLayerBecomesPlainAndKeepsItsMitreValues) {
    ZeichneLagen();
    ASSERT_TRUE(fill->SetSonderlage(gewaehlt, 1, 44, 5));
    const auto vorher = d->Nimm();
    d->view.SetSonderlage(false);
    EXPECT_EQ(Von(gewaehlt), (Sonderlage{0, 44, 5}));
    EXPECT_EQ(d->k().m_bSonderlage, 0);
    punch_test::UndoRedoRunden(*d, vorher, d->Nimm());
}

// Each case leaves the design and the undo list alone; the switch still
// sets the kind of the next layer input.
TEST_F(EditViewLagenTest, EveryStopLeavesTheDesignAloneAndOnlySetsTheNextLayersKind) {
    struct Fall {
        std::string name;
        bool lagen;
        std::function<void(PunchDesign&)> stelle;
    };
    const std::vector<Fall> faelle = {
        {"insert mode", true, [](PunchDesign& p) { p.k().m_nEinfuegeModus = 1; }},
        {"all layers", true, [](PunchDesign& p) { p.k().SetAlleLagen(1); }},
        {"no current block", true, [](PunchDesign& p) { p.k().Reset(TRUE); }},
        {"not a complex fill", true,
         [](PunchDesign& p) { p.Waehle(p.ObjektDerArt(kObjektRunning), 0); }},
        {"no stitch-direction curves", false, [](PunchDesign&) {}},
        {"no layer selected", true, [](PunchDesign& p) { p.k().m_EditAuswahl.m_Stichlage = 0; }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TearDown();
        SetUp();
        if (fall.lagen) {
            ZeichneLagen();
        }
        fall.stelle(*d);
        d->doc.SetModifiedFlag(FALSE);
        const auto vorher = d->Nimm();
        d->view.SetSonderlage(true);
        EXPECT_EQ(d->Nimm(), vorher);
        EXPECT_FALSE(d->doc.GetUndoManager().CanUndo());
        EXPECT_FALSE(d->doc.IsModified());
        EXPECT_EQ(d->k().m_bSonderlage, 1);
    }
}

TEST_F(EditViewLagenTest, SelectingALayerFollowsItsFormAndRefusesALayerThatIsNotThere) {
    ZeichneLagen();
    ASSERT_TRUE(fill->SetSonderlage(andere, 1, 30, 12));
    d->k().m_bErsterPunktAusstehend = 1;
    EXPECT_TRUE(d->view.SelectLage(andere));
    EXPECT_EQ(d->k().m_EditAuswahl.m_Stichlage, andere);
    EXPECT_EQ(d->k().m_bSonderlage, 1) << "the special-layer flag follows the layer";
    EXPECT_EQ(d->k().m_bErsterPunktAusstehend, 0);
    EXPECT_TRUE(d->view.SelectLage(gewaehlt));
    EXPECT_EQ(d->k().m_bSonderlage, 0);
    for (int n : {0, 3, -1}) {
        EXPECT_FALSE(d->view.SelectLage(n)) << n;
        EXPECT_EQ(d->k().m_EditAuswahl.m_Stichlage, gewaehlt) << n;
    }
    d->Waehle(d->ObjektDerArt(kObjektRunning), 0);
    EXPECT_FALSE(d->view.SelectLage(1)) << "a running line has no stitch layers";
}

// The all-layers switch is the insert mode: the context, the drawing-line
// editor and the view's own copy follow it; switched off it ends straight
// layer input.
TEST_F(EditViewLagenTest, TheAllLayersSwitchIsTheInsertModeOfContextAndDrawingLineEditor) {
    d->view.SetAlleLagen(true);
    EXPECT_TRUE(d->k().IsEinfuegeModus());
    EXPECT_EQ(d->k().GetAlleLagen(), 1);
    EXPECT_TRUE(d->view.GetHelplineEditor().IsInsertMode());
    EXPECT_TRUE(d->view.GetInsertMode());
    d->k().m_bGeradeLagen = 1;
    d->view.SetAlleLagen(false);
    EXPECT_FALSE(d->k().IsEinfuegeModus());
    EXPECT_EQ(d->k().GetAlleLagen(), 0);
    EXPECT_FALSE(d->view.GetHelplineEditor().IsInsertMode());
    EXPECT_FALSE(d->view.GetInsertMode());
    EXPECT_EQ(d->k().m_bGeradeLagen, 0);
    // Stitch-layer editing reaches every layer again.
    d->view.SetStichlagenModus(kModusStichlagen);
    EXPECT_TRUE(d->k().IsEinfuegeModus());
}

}  // namespace
