// Dialog 803: the chain of block copies its preview draws (each repetition
// from the end of the previous one, turned one step further), the values
// it hands back, and a preview without a view or blocks.

#include "../../controls/ControlTestSupport.h"

#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/ObList.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "views/kopieren/BausteinKopierenDlg.h"

#include <cmath>
#include <memory>

namespace {

// A data block of straight stitches from `start` along x, `laenge` long.
std::unique_ptr<CDatenBaustein> Block(CFloatVect start, int laenge) {
    auto block = std::make_unique<CDatenBaustein>();
    auto* objekt = new CStichObject();
    objekt->SetStartpunkt(start);
    objekt->GetStiche().SetSize(0, laenge + 1);
    for (int i = 0; i <= laenge; ++i) {
        objekt->GetStiche().Add(CSFloatVect(double(i), 0.0, 0));
        objekt->ExtendBounds(float(i), 0.0F);
    }
    objekt->SetEndOffset(CFloatVect(double(laenge), 0.0));
    block->GetDataList()->AddTail(objekt);
    return block;
}

void ErwartePunkt(const CFloatVect& ist, double x, double y) {
    EXPECT_NEAR(ist.x, x, 1e-6) << "x";
    EXPECT_NEAR(ist.y, y, 1e-6) << "y";
}

class BausteinKopierenTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        erster = Block(CFloatVect(10, 10), 20);   // 10,10 -> 30,10
        zweiter = Block(CFloatVect(40, 10), 10);  // 40,10 -> 50,10
        liste.AddTail(erster.get());
        liste.AddTail(zweiter.get());
    }
    std::unique_ptr<CDatenBaustein> erster;
    std::unique_ptr<CDatenBaustein> zweiter;
    CObList liste;
};

TEST_F(BausteinKopierenTest, OneRepetitionPutsTheFirstStartOnTheAnchorAndKeepsTheLayout) {
    std::vector<CTransform2D> abbildungen;
    const CFloatVect ende =
        CBausteinKopierenDlg::ZeichneKopien(nullptr, liste, CFloatVect(100, 200), {}, &abbildungen);
    ASSERT_EQ(abbildungen.size(), 2u);
    ErwartePunkt(abbildungen[0].Transform(CFloatVect(10, 10)), 100, 200);
    ErwartePunkt(abbildungen[1].Transform(CFloatVect(40, 10)), 130, 200);
    ErwartePunkt(ende, 140, 200);
}

TEST_F(BausteinKopierenTest, FourQuarterTurnsChainEachCopyToTheEndOfThePrevious) {
    CObList eins;
    eins.AddTail(erster.get());
    CBausteinKopierenDlg::Werte werte;
    werte.wiederholung = 4;
    werte.drehwinkel = 90;
    std::vector<CTransform2D> abbildungen;
    const CFloatVect ende = CBausteinKopierenDlg::ZeichneKopien(nullptr, eins, CFloatVect(0, 0), werte, &abbildungen);
    ASSERT_EQ(abbildungen.size(), 4u);
    // The 20-unit block turned by 90, 180, 270 and 360 degrees: a square
    // back to the start. Each copy starts where the previous one ended.
    CFloatVect vorher(0, 0);
    for (const CTransform2D& m : abbildungen) {
        ErwartePunkt(m.Transform(CFloatVect(10, 10)), vorher.x, vorher.y);
        vorher = m.Transform(CFloatVect(30, 10));
    }
    ErwartePunkt(ende, 0, 0);
    const CFloatVect ersteEnde = abbildungen[0].Transform(CFloatVect(30, 10));
    EXPECT_NEAR(std::hypot(ersteEnde.x, ersteEnde.y), 20, 1e-6);
    EXPECT_NEAR(ersteEnde.x, 0, 1e-6);  // turned off the x axis
}

TEST_F(BausteinKopierenTest, ANegativeScaleMirrorsTheCopy) {
    CBausteinKopierenDlg::Werte werte;
    werte.faktorX = -100;
    std::vector<CTransform2D> abbildungen;
    CBausteinKopierenDlg::ZeichneKopien(nullptr, liste, CFloatVect(0, 0), werte, &abbildungen);
    ErwartePunkt(abbildungen[0].Transform(CFloatVect(30, 10)), -20, 0);
}

TEST_F(BausteinKopierenTest, ThePreviewDrawsTheCopiesIntoTheContext) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bild;
    ASSERT_TRUE(bild.CreateCompatibleBitmap(nullptr, 200, 100));
    CBitmap* alt = dc.SelectObject(&bild);
    dc.FillSolidRect(0, 0, 200, 100, RGB(255, 255, 255));
    CBausteinKopierenDlg::ZeichneKopien(&dc, liste, CFloatVect(50, 50), {});
    int gemalt = 0;
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 100; ++y) {
            gemalt += dc.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
        }
    }
    EXPECT_GT(gemalt, 0);
    dc.SelectObject(alt);
}

TEST_F(BausteinKopierenTest, TheDialogHandsBackItsValuesAndAPreviewWithoutViewDoesNothing) {
    CBausteinKopierenDlg dlg;
    dlg.SetBlockList(&liste);
    CObList leer;
    ui::ModalScript script;
    script.Then(DialogStep("Baustein kopieren", [&](ui::DialogDriver& d) {
              d.SetText(IDC_BK_FAKTOR_X, "150");
              d.SetText(IDC_BK_WIEDERHOLUNG, "3");
              d.SetText(IDC_BK_DREHWINKEL, "-30");
              d.Click(IDC_BK_VORSCHAU);  // no view: nothing drawn
              d.SetText(IDC_BK_KIPPWINKEL, "50");
              d.Click(IDOK);  // refused: slant beyond 45
              d.SetText(IDC_BK_KIPPWINKEL, "10");
              d.Click(IDOK);
          }))
        .AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(dlg.m_Werte.faktorX, 150);
    EXPECT_DOUBLE_EQ(dlg.m_Werte.faktorY, 100);
    EXPECT_EQ(dlg.m_Werte.wiederholung, 3);
    EXPECT_DOUBLE_EQ(dlg.m_Werte.drehwinkel, -30);
    EXPECT_DOUBLE_EQ(dlg.m_Werte.kippwinkel, 10);
    EXPECT_EQ(CBausteinKopierenDlg::ZeichneKopien(nullptr, leer, CFloatVect(5, 6), {}), CFloatVect(5, 6));
    liste.RemoveAll();
}

}  // namespace
