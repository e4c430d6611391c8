// The punch editor's line into the drawing: a complex fill without a
// chosen line gives each of its contours as a closed drawing line in design
// coordinates; Undo takes them out, Redo brings the same lines back.

#include "HelplineDesign.h"
#include "model/ObjektTyp.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"

namespace {

using helpline_test::HelplineDesign;

// Replaces the contents of ziel with the corners of a square, first along x, then along y. With zu
// the first corner is added again: (2000, 0) with side 300 gives five points that end on (2000,
// 0), without zu it would be four.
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

// Places a block whose fill has three contours, an outer curve, a side contour and a hole, and
// puts the view into the state in which the command may run: the coordinate tool active and the
// fill chosen for editing.
class PunchZuZeichnungTest : public HelplineDesign {
protected:
    void SetUp() override {
        HelplineDesign::SetUp();
        // The objects created here are not freed by the test: the contours go into the fill's
        // lists, the fill into the block and the block into the view.
        auto* fill = new COutlineObject();
        Quadrat(fill->GetAussenkurve(), 0, 0, 1000, false);  // open: closed by the copy
        auto* neben = new CSFloatVectArray();
        Quadrat(*neben, 2000, 0, 300, true);
        fill->GetNebenkonturen().AddTail(neben);
        auto* loch = new CSFloatVectArray();
        Quadrat(*loch, 200, 200, 100, true);
        fill->GetLochkurven().AddTail(loch);
        // Start point and block origin are both given non-zero values that differ in x and y, so a
        // copy that forgot one of them or swapped the axes would land in the wrong place.
        fill->SetStartpunkt(CFloatVect(5, 7));
        block = new CDatenBaustein(fill, CFloatVect(100, 50));
        view.Einsetzen(block);
        view.werkzeug = kWerkzeugKoordinaten;
        view.GetEingabeKontext()->SelectForEdit(block, fill);
    }
    CDatenBaustein* block = nullptr;
};

// Three contours must give three lines. The outer curve has four points and its line five, the
// last equal to the first.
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
    // Recorded before Undo. Comparing ids and bytes after Redo shows that the same lines return;
    // newly made ones would have other ids.
    const auto nachher = Bytes();
    const auto ids = Ids();
    ASSERT_TRUE(Undo().Undo(&view));
    EXPECT_EQ(Zeichnung().GetCount(), 0);
    ASSERT_TRUE(Undo().Redo(&view));
    EXPECT_EQ(Ids(), ids);
    EXPECT_EQ(Bytes(), nachher);
}

// The fill is still chosen for editing, only the tool differs, so the tool alone must be enough to
// refuse the command.
TEST_F(PunchZuZeichnungTest, NothingOutsideReferencePointEditing) {
    view.werkzeug = kWerkzeugZeichnung;
    EXPECT_FALSE(Run(new PunchZuZeichnungCommand()));
    EXPECT_EQ(Zeichnung().GetCount(), 0);
}

// A satin: the chosen division line alone, else the chosen line, a rail
// followed by the other rail.
TEST_F(PunchZuZeichnungTest, SatinGivesItsDivisionLineOrItsRails) {
    auto* satin = new CSegmentObject();
    // Makes a horizontal line of two points. The rails and the centre line differ only in their
    // height, which is how the checks below tell them apart.
    auto gerade = [](CSFloatVectArray& ziel, float y) {
        ziel.RemoveAll();
        ziel.Add(CSFloatVect(CFloatVect(0, y), kArtGerade));
        ziel.Add(CSFloatVect(CFloatVect(800, y), kArtGerade));
    };
    gerade(satin->Schiene0(), 0);
    gerade(satin->Schiene1(), 100);
    gerade(satin->Mittellinie(), 50);
    // Starts at y -20, a height that no other line of the satin has.
    auto* teilung = new CSFloatVectArray();
    teilung->Add(CSFloatVect(CFloatVect(400, -20), kArtGerade));
    teilung->Add(CSFloatVect(CFloatVect(400, 120), kArtGerade));
    satin->GetTeilungslinien().AddTail(teilung);
    auto* satinBlock = new CDatenBaustein(satin, CFloatVect(0, 1000));
    view.Einsetzen(satinBlock);
    struct Fall {
        const char* name;
        // 0 means that no division line is chosen, 1 names the first. linie then selects rail 0,
        // rail 1 or, with 2, the centre line.
        int teilungslinie;
        int linie;
        std::vector<float> ersteY;  // y of each new line's first point, in the block
    };
    const Fall faelle[] = {
        {"division line", 1, 0, {-20}},
        {"rail 1 then rail 0", 0, 1, {100, 0}},
        {"rail 0 then rail 1", 0, 0, {0, 100}},
        {"centre line", 0, 2, {50}},
    };
    for (const Fall& f : faelle) {
        // Every case begins empty. The undo steps and the selection concern lines of the previous
        // case, so they go before the drawing does.
        Undo().Clear();
        Editor().Clear();
        Zeichnung().DeleteAll();
        CEingabeKontext* kontext = view.GetEingabeKontext();
        kontext->m_pBlock = satinBlock;
        kontext->m_pObject = satin;
        // Both choices are written in every case, so none is carried over from the case before.
        kontext->m_EditAuswahl.m_Teilungslinie = f.teilungslinie;
        kontext->m_EditAuswahl.m_Loch = f.linie;
        ASSERT_TRUE(Run(new PunchZuZeichnungCommand())) << f.name;
        ASSERT_EQ(size_t(Zeichnung().GetCount()), f.ersteY.size()) << f.name;
        const float dy = satinBlock->GetOrigin().y + satin->GetStartpunkt().y;
        size_t i = 0;
        // The drawing's order is checked too: the chosen rail has to come first. The size check
        // above keeps i within ersteY.
        for (POSITION pos = Zeichnung().GetHeadPosition(); pos != nullptr; ++i) {
            auto* line = AlsHelpline(Zeichnung().GetNextBaustein(pos));
            EXPECT_FLOAT_EQ(P(line, 0).y, f.ersteY[i] + dy) << f.name;
        }
    }
}

// A running object: the chosen curve as an open line, the main line when
// none is chosen.
TEST_F(PunchZuZeichnungTest, RunningObjectGivesItsChosenCurve) {
    auto* lauf = new CRunningObject();
    CSFloatVectArray linie;
    CSFloatVectArray kurve;
    Quadrat(linie, 0, 0, 200, false);
    Quadrat(kurve, 500, 0, 100, false);
    // Curve 0 is already there in a new running object, so the added one becomes curve 1 and the
    // main line is filled by copying into curve 0.
    lauf->AddKurve(kurve);
    lauf->GetKurve(0)->Copy(linie);
    auto* laufBlock = new CDatenBaustein(lauf, CFloatVect(0, 3000));
    view.Einsetzen(laufBlock);
    for (const int gewaehlt : {0, 1}) {
        Undo().Clear();
        Editor().Clear();
        Zeichnung().DeleteAll();
        CEingabeKontext* kontext = view.GetEingabeKontext();
        kontext->m_pBlock = laufBlock;
        kontext->m_pObject = lauf;
        // A fresh selection resets the other fields, such as the division line, before the curve
        // is chosen.
        kontext->m_EditAuswahl = EditAuswahl();
        kontext->m_EditAuswahl.m_Loch = gewaehlt;
        ASSERT_TRUE(Run(new PunchZuZeichnungCommand())) << gewaehlt;
        ASSERT_EQ(Zeichnung().GetCount(), 1) << gewaehlt;
        auto* line = AlsHelpline(static_cast<CBaustein*>(Zeichnung().GetHead()));
        // Open: no closing point is added.
        EXPECT_EQ(line->GetPointCount(), 4) << gewaehlt;
        const CFloatVect versatz = laufBlock->GetOrigin() + lauf->GetStartpunkt();
        // The two curves begin 500 apart in x, which shows which of them was copied.
        EXPECT_FLOAT_EQ(P(line, 0).x, (gewaehlt == 0 ? 0.0f : 500.0f) + versatz.x) << gewaehlt;
    }
}

}  // namespace
