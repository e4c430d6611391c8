// Digitizing drawing lines: nesting, joining, fills with holes and islands,
// satin and running borders, needles by colour, the dialog's Cancel; over
// the model layer's fake design view on a real design.

#include <vector>

#include "KivoUmgebung.h"
#include "bars/kivo/DigitizeDrawingLines.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"
#include "views/undo/FakeEditView.h"

namespace {

// A square help line of side a at (x, y), closed by its first point.
CHelplineBaustein* Quadrat(float x, float y, float a, int farbe = -1) {
    CSFloatVectArray p;
    p.Add(CSFloatVect(x, y, 0));
    p.Add(CSFloatVect(x + a, y, 0));
    p.Add(CSFloatVect(x + a, y + a, 0));
    p.Add(CSFloatVect(x, y + a, 0));
    p.Add(CSFloatVect(x, y, 0));
    auto* linie = new CHelplineBaustein();
    linie->SetPolyline(p);
    linie->SetLineColor(COLORREF(farbe));
    return linie;
}

CHelplineBaustein* Strecke(std::vector<CFloatVect> punkte) {
    CSFloatVectArray p;
    for (const CFloatVect& v : punkte) {
        p.Add(CSFloatVect(v, 0));
    }
    auto* linie = new CHelplineBaustein();
    linie->SetPolyline(p);
    return linie;
}

class DigitizeDrawingLinesTest : public KivoTest {
protected:
    void SetUp() override {
        KivoTest::SetUp();
        ResetKivoRichtungsZaehler();
        m_design.view.CVuqView::SetToolCmd(kWerkzeugBaustein);
        m_design.view.SetBearbeitungsart(kArtVektorisieren);
    }
    void TearDown() override {
        m_design.view.GetUebernahmeLinien()->DeleteAll();
        KivoTest::TearDown();
    }
    // The lines as the vectorise type's lines of the view.
    void Linien(std::vector<CBaustein*> linien) {
        for (CBaustein* l : linien) {
            m_design.view.GetUebernahmeLinien()->AddTail(l);
        }
    }
    // Collects and digitizes with the choice (the dialog left out).
    std::vector<CDatenBaustein*> Digitalisiere(const VectorKivoAuswahl& auswahl) {
        CBausteinList linien;
        COLORREF farbe = 0, ersatz = 0;
        CollectDrawingLines(m_design.view, linien, farbe, ersatz);
        VectorKivoAuswahl a = auswahl;
        if (a.fuellFarbe == 0) {
            a.fuellFarbe = farbe;
        }
        if (a.randFarbe == 0) {
            a.randFarbe = farbe;
        }
        DigitizeLines(m_design.view, linien, a, ersatz, m_ids);
        std::vector<CDatenBaustein*> bloecke;
        for (POSITION pos = m_design.doc.GetBausteine().GetHeadPosition(); pos != nullptr;) {
            bloecke.push_back(
                dynamic_cast<CDatenBaustein*>(m_design.doc.GetBausteine().GetNextBaustein(pos)));
        }
        return bloecke;
    }
    static COutlineObject* Fuellung(CDatenBaustein* b) {
        return dynamic_cast<COutlineObject*>(b->GetDataList()->GetTail());
    }

    undo_test::FakeDesign m_design;
    CDWordArray m_ids;
};

TEST_F(DigitizeDrawingLinesTest, NestedLinesGiveAFillWithAHoleAndAnIslandOfItsOwn) {
    // Given inner first: the sort puts the enclosing lines in front.
    Linien({Quadrat(400, 400, 200), Quadrat(0, 0, 1000), Quadrat(200, 200, 600)});
    VectorKivoAuswahl a;
    a.fuellung = true;
    const auto bloecke = Digitalisiere(a);
    ASSERT_EQ(bloecke.size(), 2u);
    EXPECT_EQ(Fuellung(bloecke[0])->GetLochkurven().GetCount(), 1);
    EXPECT_EQ(Fuellung(bloecke[1])->GetLochkurven().GetCount(), 0);
    EXPECT_EQ(m_ids.GetSize(), 2);
    EXPECT_EQ(m_design.view.GetMarkierteBausteine()->GetCount(), 2);
    // The user's lines stay as they were.
    EXPECT_EQ(m_design.view.GetUebernahmeLinien()->GetCount(), 3);
    // Automatic directions 0 and 15 degrees; the counter goes on.
    EXPECT_EQ(GetKivoRichtungsZaehler(), 2);
}

TEST_F(DigitizeDrawingLinesTest, NestingAnswersWhichLineLiesInside) {
    CHelplineBaustein* aussen = Quadrat(0, 0, 1000);
    CHelplineBaustein* innen = Quadrat(200, 200, 100);
    CHelplineBaustein* daneben = Quadrat(2000, 0, 100);
    CHelplineBaustein* kreuzend = Quadrat(900, 900, 300);
    // A first point given twice: the line through the first two distinct
    // points is cut.
    CHelplineBaustein* doppelt =
        Strecke({{300, 300}, {300, 300}, {400, 300}, {400, 400}, {300, 400}, {300, 300}});
    EXPECT_EQ(CompareHelplineNesting(innen, aussen), -1);
    EXPECT_EQ(CompareHelplineNesting(aussen, innen), 1);
    EXPECT_EQ(CompareHelplineNesting(daneben, aussen), 0);
    EXPECT_EQ(CompareHelplineNesting(kreuzend, aussen), 0);
    EXPECT_EQ(CompareHelplineNesting(doppelt, aussen), -1);
    EXPECT_TRUE(HelplinesCross(kreuzend, aussen));
    EXPECT_FALSE(HelplinesCross(innen, aussen));
    CDatenBaustein kein;
    EXPECT_EQ(CompareHelplineNesting(&kein, aussen), 0);
    EXPECT_FALSE(HelplinesCross(&kein, aussen));
    for (CBaustein* b :
         std::initializer_list<CBaustein*>{aussen, innen, daneben, kreuzend, doppelt}) {
        delete b;
    }
}

struct JoinFall {
    const char* name;
    float luecke;  // between the end of the first and the start of the second
    int linien;    // lines afterwards
    int punkte;    // points of the first afterwards
};

class JoinOpen : public ::testing::TestWithParam<JoinFall> {};

// Ends within 10 join (the second line's first point dropped within 4.0);
// farther apart they stay two lines.
TEST_P(JoinOpen, OpenLinesWhoseEndsMeetAreJoined) {
    const JoinFall& f = GetParam();
    CBausteinList liste;
    liste.AddTail(Strecke({{0, 0}, {100, 0}, {200, 0}}));
    // Reversed: the second line's end meets the first line's end.
    liste.AddTail(Strecke({{300 + f.luecke, 50}, {250 + f.luecke, 20}, {200 + f.luecke, 0}}));
    JoinOpenHelplines(liste);
    EXPECT_EQ(liste.GetCount(), f.linien) << f.name;
    auto* erste = dynamic_cast<CHelplineBaustein*>(static_cast<CBaustein*>(liste.GetHead()));
    EXPECT_EQ(erste->GetPointCount(), f.punkte) << f.name;
    liste.DeleteAll();
}

INSTANTIATE_TEST_SUITE_P(Luecken, JoinOpen,
                         ::testing::Values(JoinFall{"Touching", 0.0f, 1, 5},
                                           JoinFall{"WithinFour", 4.0f, 1, 5},
                                           JoinFall{"WithinTen", 8.0f, 1, 6},
                                           JoinFall{"TooFar", 12.0f, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DigitizeDrawingLinesTest, ASingleOpenLineGivesNoFillButOneSatinBorder) {
    Linien({Strecke({{0, 0}, {500, 0}, {500, 300}})});
    VectorKivoAuswahl a;
    a.fuellung = true;
    EXPECT_TRUE(Digitalisiere(a).empty());
    a.rand = true;
    a.randTyp = VectorKivoAuswahl::kPlattstich;
    const auto bloecke = Digitalisiere(a);
    ASSERT_EQ(bloecke.size(), 1u);
    EXPECT_EQ(bloecke[0]->GetDataList()->GetTail()->GetTyp(), kObjektSegment);
}

// Every line too small: the running border has no first line and makes no
// block.
TEST_F(DigitizeDrawingLinesTest, ARunningBorderOfNoLinesMakesNoBlock) {
    Linien({Strecke({{0, 0}, {3, 2}}), Quadrat(10, 10, 4)});
    VectorKivoAuswahl a;
    a.rand = true;
    a.randTyp = VectorKivoAuswahl::kStepplinie;
    EXPECT_TRUE(Digitalisiere(a).empty());
    EXPECT_EQ(m_ids.GetSize(), 0);
}

// Lines of their own colours get the needles the design gives the colours,
// a needle change between blocks of different needles; without marked
// blocks the first block takes the start needle without a change.
TEST_F(DigitizeDrawingLinesTest, LinesOfTheirOwnColoursGetTheirNeedles) {
    Linien({Quadrat(0, 0, 300, RGB(200, 0, 0)), Quadrat(1000, 0, 300, RGB(0, 0, 200)),
            Quadrat(2000, 0, 300, RGB(0, 0, 200))});
    VectorKivoAuswahl a;
    a.fuellung = true;
    a.fuellFarbe = VectorKivoAuswahl::kEigeneFarbe;
    const auto bloecke = Digitalisiere(a);
    ASSERT_EQ(bloecke.size(), 3u);
    const int start = m_design.doc.GetAnfangszustand().GetNadel();
    EXPECT_EQ(bloecke[0]->GetDataList()->GetCount(), 1);
    EXPECT_EQ(Fuellung(bloecke[0])->GetNadel(), start);
    ASSERT_EQ(bloecke[1]->GetDataList()->GetCount(), 2);
    auto* wechsel = dynamic_cast<CSonderObject*>(bloecke[1]->GetDataList()->GetHead());
    ASSERT_NE(wechsel, nullptr);
    EXPECT_EQ(wechsel->GetFunktion(), 3);
    EXPECT_EQ(wechsel->GetWert(), start);
    EXPECT_EQ(wechsel->GetParameter(), Fuellung(bloecke[1])->GetNadel());
    EXPECT_EQ(m_design.doc.GetFarbe(Fuellung(bloecke[1])->GetNadel(), TRUE), RGB(0, 0, 200));
    EXPECT_EQ(bloecke[2]->GetDataList()->GetCount(), 1);
    EXPECT_EQ(Fuellung(bloecke[2])->GetNadel(), Fuellung(bloecke[1])->GetNadel());
}

TEST_F(DigitizeDrawingLinesTest, CancelInTheDialogMakesNothing) {
    Linien({Quadrat(0, 0, 300)});
    bool bild = false;
    ui::ModalScript script;
    script.Then(DialogStep("Kivo", [&](ui::DialogDriver& d) {
        d.Check(IDC_VK_FILL, BST_CHECKED);
        d.Check(IDC_VK_BORDER, BST_CHECKED);
        bild = Picture(d.Window(), "kivo_zeichnung.png");
        d.Click(IDCANCEL);
    }));
    CDWordArray ids;
    EXPECT_FALSE(DigitizeDrawingLines(m_design.view, ids));
    EXPECT_TRUE(bild);
    EXPECT_EQ(ids.GetSize(), 0);
    EXPECT_TRUE(m_design.doc.GetBausteine().IsEmpty());
}

TEST_F(DigitizeDrawingLinesTest, OkInTheDialogDigitizesAndKeepsTheChoices) {
    Linien({Quadrat(0, 0, 300)});
    ui::ModalScript script;
    script.Then(DialogStep("Kivo", [&](ui::DialogDriver& d) {
        d.Check(IDC_VK_FILL, BST_CHECKED);
        d.Check(IDC_VK_TIE_OFF, BST_CHECKED);
        d.Click(IDOK);
    }));
    CDWordArray ids;
    EXPECT_TRUE(DigitizeDrawingLines(m_design.view, ids));
    EXPECT_EQ(ids.GetSize(), 1);
    ASSERT_EQ(m_design.doc.GetBausteine().GetCount(), 1);
    auto* block = dynamic_cast<CDatenBaustein*>(
        static_cast<CBaustein*>(m_design.doc.GetBausteine().GetHead()));
    EXPECT_TRUE(block->IsTiedOff());
    EXPECT_EQ(GetProfileInt("VectorKivo", "Verstechen", 0), 1u);
    EXPECT_TRUE(m_design.view.GetUebernahmeLinien()->IsEmpty());
}

// The design view answers true only when blocks were made: a cancelled run
// and a run without a block leave no history entry.
TEST_F(DigitizeDrawingLinesTest, TheViewAnswersTrueOnlyWhenBlocksWereMade) {
    RegisterKivoDigitalisierer();
    Linien({Quadrat(0, 0, 300)});
    ui::ModalScript script;
    script.Then(DialogStep("Kivo", [](ui::DialogDriver& d) { d.Click(IDOK); }));
    script.Then(DialogStep("Kivo", [](ui::DialogDriver& d) {
        d.Check(IDC_VK_FILL, BST_CHECKED);
        d.Click(IDOK);
    }));
    CDWordArray ids;
    EXPECT_FALSE(m_design.view.DigitalisiereZeichnung(ids));
    Linien({Quadrat(0, 0, 300)});
    EXPECT_TRUE(m_design.view.DigitalisiereZeichnung(ids));
    EXPECT_EQ(ids.GetSize(), 1);
    CEdit_View::SetKivoDigitalisierer(nullptr);
    EXPECT_FALSE(m_design.view.DigitalisiereZeichnung(ids));
}

}  // namespace
