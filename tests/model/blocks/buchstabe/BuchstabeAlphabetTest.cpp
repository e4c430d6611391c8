// Alphabet letters: the contour list becomes a complex fill, or in the
// outline role a running line along the contour; both rebuild the same.

#include <vector>

#include "BuchstabeHilfen.h"
#include "model/DataList.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

namespace {

using buchstabe_test::BuchstabeUmgebung;

// A closed square contour of the side, its corners straight.
CListeKonturenMitLagen* Quadrat(float seite) {
    CSFloatVectArray punkte;
    const CFloatVect ecken[] = {{0, 0}, {seite, 0}, {seite, seite}, {0, seite}, {0, 0}};
    for (const CFloatVect& p : ecken) {
        punkte.Add(CSFloatVect(p, 1));
    }
    auto* kontur = new CKonturMitLagen;
    kontur->SetKontur(punkte);
    auto* list = new CListeKonturenMitLagen;
    list->AddTail(kontur);
    return list;
}

class BuchstabeAlphabet : public BuchstabeUmgebung {
protected:
    void SetUp() override {
        BuchstabeUmgebung::SetUp();
        letter.m_nFontKind = kSchriftTFont;
        letter.m_nCharCode = 'O';
        letter.m_GlyphMaxX = 100;
        letter.m_GlyphMaxY = 100;
        letter.m_nGlyphTop = 100;
        letter.m_pKonturen = Quadrat(100);
        letter.UpdatePlacement();
    }
    std::vector<CDataObject*> Objekte() {
        std::vector<CDataObject*> out;
        CDataList* list = letter.GetDataList();
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            out.push_back(static_cast<CDataObject*>(list->GetNext(pos)));
        }
        return out;
    }
    CBuchstabe letter;
};

TEST_F(BuchstabeAlphabet, RolesGiveAFillOrARunningOutline) {
    struct Fall {
        const char* name;
        BYTE flags;
        int typ;
    };
    const Fall faelle[] = {
        {"fill", 0, kObjektOutline},
        {"border", kBuchstabeRand, kObjektOutline},
        {"outline of the second letter", kBuchstabeZweitRolle | kBuchstabeZweitUmriss,
         kObjektRunning},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        letter.m_nLetterFlags = f.flags;
        letter.Rebuild();
        const std::vector<CDataObject*> o = Objekte();
        ASSERT_EQ(o.size(), 1U);
        EXPECT_EQ(o[0]->GetTyp(), f.typ);
        // The letter is as high as its glyph at its scale.
        const CRect r = letter.GetLetterRect();
        EXPECT_GT(r.bottom - r.top, 0);
    }
    auto* run = static_cast<CRunningObject*>(Objekte()[0]);
    EXPECT_EQ(run->Linie.GetSize(), 5);
}

TEST_F(BuchstabeAlphabet, SecondRoleWithoutItsListOrBitsBuildsNothing) {
    letter.m_nLetterFlags = kBuchstabeZweitRolle | kBuchstabeZweitFuellung;
    letter.Rebuild();
    EXPECT_TRUE(Objekte().empty());
    delete letter.m_pKonturen;
    letter.m_pKonturen = nullptr;
    letter.m_nLetterFlags = 0;
    letter.Rebuild();
    EXPECT_TRUE(Objekte().empty());
}

TEST_F(BuchstabeAlphabet, TwoRebuildsGiveEqualFills) {
    letter.m_nDrehwinkel = 20;
    letter.UpdatePlacement();
    letter.Rebuild();
    auto* erste = dynamic_cast<COutlineObject*>(Objekte().at(0));
    ASSERT_NE(erste, nullptr);
    const CFloatRect a = erste->GetExtentRect();
    const int punkte = erste->GetAussenkurve().GetSize();
    letter.Rebuild();
    auto* zweite = dynamic_cast<COutlineObject*>(Objekte().at(0));
    ASSERT_NE(zweite, nullptr);
    EXPECT_EQ(zweite->GetAussenkurve().GetSize(), punkte);
    EXPECT_EQ(zweite->GetExtentRect().Left(), a.Left());
    EXPECT_EQ(zweite->GetExtentRect().Right(), a.Right());
    EXPECT_EQ(zweite->GetExtentRect().Top(), a.Top());
}

TEST_F(BuchstabeAlphabet, EntryAndExitGoToTheGlyphPointsInTheDesign) {
    letter.Rebuild();
    auto* fill = dynamic_cast<COutlineObject*>(Objekte().at(0));
    ASSERT_NE(fill, nullptr);
    const CFloatVect start = fill->GetStartpunkt();
    const CFloatRect rect = fill->GetExtentRect();
    // The glyph is 300 % of its units: 50 units further along the bottom
    // edge are 150 in the design; the contour stays where it is.
    letter.m_AlphaPoint2 = CFloatVect(50, 0);
    letter.AdjustEntry();
    EXPECT_TRUE(fill->GetStartpunkt().IsNear(start + CFloatVect(150, 0), 0.01F));
    EXPECT_NEAR(fill->GetExtentRect().Left(), rect.Left(), 0.01);
    EXPECT_NEAR(fill->GetExtentRect().Right(), rect.Right(), 0.01);
    letter.m_AlphaPoint1 = CFloatVect(50, 100);
    letter.AdjustExit();
    // The fill keeps its end a hair inside its contour.
    EXPECT_TRUE(fill->GetEndpunkt().IsNear(start + CFloatVect(300, 300), 0.5F));
}

TEST_F(BuchstabeAlphabet, EntryLeavesARunningOutlineAlone) {
    letter.m_nLetterFlags = kBuchstabeZweitRolle | kBuchstabeZweitUmriss;
    letter.Rebuild();
    const CFloatVect start = Objekte().at(0)->GetStartpunkt();
    letter.m_AlphaPoint2 = CFloatVect(50, 0);
    letter.AdjustEntry();
    EXPECT_EQ(Objekte().at(0)->GetStartpunkt(), start);
}

}  // namespace
