// Switching the input kind with its consequences, and deleting at the
// position down to an emptied block.

#include <gtest/gtest.h>

#include <string>

#include "EingabeUmgebung.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "platform/core/Profile.h"

namespace {

// Each test starts with m_nStichModus at 0; the one about stitch mode sets it itself.
class EingabeWechselTest : public EingabeUmgebung {
protected:
    void SetUp() override {
        EingabeUmgebung::SetUp();
        m_kontext.m_nStichModus = 0;
    }
    int Objekte(const CDatenBaustein* block) const {
        return int(block->GetDataList()->GetCount());
    }
};

TEST_F(EingabeWechselTest, ToggleCommandSwitchesManualInputBothWays) {
    // The three members agree at the start, so the toggle has a definite command to come back to:
    // line, manual, then line again from m_nVorherigeEingabeArt, which the first toggle leaves at
    // line.
    m_kontext.m_nEingabeArt = kEingabeLinie;
    m_kontext.m_nVorherigeEingabeArt = kEingabeLinie;
    m_kontext.m_nParameterEingabeArt = kEingabeLinie;
    EXPECT_TRUE(m_kontext.SwitchEingabeArt(CEingabeKontext::kEingabeUmschalten));
    EXPECT_EQ(m_kontext.m_nEingabeArt, kEingabeManuell);
    EXPECT_EQ(m_kontext.m_nVorherigeEingabeArt, kEingabeLinie);
    EXPECT_TRUE(m_kontext.SwitchEingabeArt(CEingabeKontext::kEingabeUmschalten));
    EXPECT_EQ(m_kontext.m_nEingabeArt, kEingabeLinie);
    EXPECT_FALSE(m_kontext.SwitchEingabeArt(kEingabeLinie));  // the same command
}

TEST_F(EingabeWechselTest, StitchModeKnowsOnlyManualInput) {
    m_kontext.m_nStichModus = 1;
    EXPECT_TRUE(m_kontext.SwitchEingabeArt(kEingabeLinie));
    m_kontext.m_nEingabeArt = kEingabeLinie;
    EXPECT_FALSE(m_kontext.SwitchEingabeArt(kEingabeManuell));
    EXPECT_EQ(m_kontext.m_nEingabeArt, kEingabeLinie);
}

TEST_F(EingabeWechselTest, PairsAndCentreLineKeepTheSatin) {
    m_kontext.m_nEingabeArt = kEingabePaarweise;
    Klick(CFloatVect(0, 0));
    Klick(CFloatVect(0, 20));
    CDataObject* satin = m_kontext.GetCurrentObject();
    ASSERT_NE(dynamic_cast<CSegmentObject*>(satin), nullptr);
    // The content matters: an empty current element would be deleted by a switch, as
    // AnEmptyElementIsDeleted shows, and the same pointer could not be expected back.
    ASSERT_FALSE(satin->IsEmpty());
    CBaustein* kopie = nullptr;
    EXPECT_TRUE(m_kontext.SwitchEingabeArt(kEingabeMittellinie, &kopie));
    EXPECT_EQ(kopie, nullptr);  // nothing changes in the block
    EXPECT_EQ(m_kontext.m_nEingabeArt, kEingabeMittellinie);
    EXPECT_EQ(m_kontext.GetCurrentObject(), satin);
    EXPECT_TRUE(m_kontext.SwitchEingabeArt(kEingabePaarweise));
    EXPECT_EQ(m_kontext.GetCurrentObject(), satin);
    EXPECT_EQ(Objekte(m_kontext.GetBlock()), 1);
}

// `nach` is the command to switch to from the structured fill; `gemerkt` says whether the old
// stitch type must then be found in the profile.
struct FamilienFall {
    const char* name;
    uint16_t nach;
    bool gemerkt;
};

class StichartFamilieTest : public EingabeWechselTest,
                            public ::testing::WithParamInterface<FamilienFall> {};

// Only a switch into the other stitch-type family remembers the old
// family's type and refreshes the bar.
TEST_P(StichartFamilieTest, RemembersTheTypeOnlyAcrossFamilies) {
    m_kontext.m_nEingabeArt = kEingabeGegliedert;
    m_kontext.m_nParameterEingabeArt = kEingabeGegliedert;
    // The group name is the start of the profile section read below: "Meine" leads to
    // "MeineFlaechen", where the name "Flaeche 7" is expected after a change of family.
    m_kontext.m_StichGruppe.Set(CString("Meine"));
    m_kontext.m_StichName.Set(CString("Flaeche 7"));
    ASSERT_TRUE(m_kontext.SwitchEingabeArt(GetParam().nach));
    const std::string name = GetProfileString("MeineFlaechen", "Name", "");
    // One comparison covers both directions: the name must be there for the running line and must
    // be missing for the outer contour. The parameter command follows only in the first case.
    EXPECT_EQ(name == "Flaeche 7", GetParam().gemerkt) << name;
    EXPECT_EQ(m_kontext.m_nParameterEingabeArt,
              GetParam().gemerkt ? GetParam().nach : uint16_t(kEingabeGegliedert));
}

INSTANTIATE_TEST_SUITE_P(Faelle, StichartFamilieTest,
                         ::testing::Values(FamilienFall{"ToRunningLine", kEingabeLinie, true},
                                           FamilienFall{"ToOuterContour", kEingabeAussenkontur,
                                                        false}),
                         [](const ::testing::TestParamInfo<FamilienFall>& info) {
                             // GoogleTest builds the test name from this text, so it must be
                             // unique within the table and consist of letters, digits and
                             // underscores.
                             return std::string(info.param.name);
                         });

TEST_F(EingabeWechselTest, AnEmptyElementIsDeleted) {
    m_kontext.m_nEingabeArt = kEingabeManuell;
    Klick(CFloatVect(0, 0));
    Klick(CFloatVect(5, 0));
    CDatenBaustein* block = m_kontext.GetBlock();
    // The two clicks have made a stitch object. The empty running object is put behind it and made
    // current by hand, as if line input had begun without a point being set.
    auto* leer = new CRunningObject();
    block->GetDataList()->AddTail(leer);
    m_kontext.m_pObject = leer;
    m_kontext.m_nEingabeArt = kEingabeLinie;
    EXPECT_TRUE(m_kontext.SwitchEingabeArt(kEingabeManuell));
    // The switch has deleted the object, so from here on `leer` may only be compared as an
    // address, never dereferenced.
    EXPECT_EQ(block->GetDataList()->Find(leer), nullptr);
    EXPECT_EQ(Objekte(block), 1);
    EXPECT_EQ(CDataObject::GetTyp(m_kontext.GetCurrentObject()), kObjektStich);
}

TEST_F(EingabeWechselTest, RunningLineThenStructuredFillStartsAtItsEnd) {
    m_kontext.m_nEingabeArt = kEingabeLinie;
    m_kontext.m_nParameterEingabeArt = kEingabeLinie;
    Klick(CFloatVect(0, 0));
    Klick(CFloatVect(30, 0));
    Klick(CFloatVect(30, 40));
    CDataObject* linie = m_kontext.GetCurrentObject();
    ASSERT_EQ(CDataObject::GetTyp(linie), kObjektRunning);
    CDatenBaustein* block = m_kontext.GetBlock();
    // Object points are relative to the block's origin. Taking the design position before the
    // switch and adding the origin again in the last check keeps the comparison valid even if the
    // switch moves the origin.
    const CFloatVect ende = block->GetOrigin() + linie->GetEndpunkt();
    CBaustein* kopie = nullptr;
    ASSERT_TRUE(m_kontext.SwitchEingabeArt(kEingabeGegliedert, &kopie));
    // A copy is handed out because a new object enters the block. It carries the block's id and
    // belongs to the caller, hence the delete.
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->GetId(), block->GetId());
    delete kopie;
    EXPECT_EQ(m_kontext.m_pGemerktesObject, linie);
    EXPECT_TRUE(linie->IsCalculated());
    CDataObject* fill = m_kontext.GetCurrentObject();
    ASSERT_EQ(CDataObject::GetTyp(fill), kObjektOutline);
    EXPECT_EQ(block->GetDataList()->GetNextObject(linie), fill);
    EXPECT_EQ(block->GetOrigin() + fill->GetStartpunkt(), ende);
}

TEST_F(EingabeWechselTest, RawStitchesSplitAtThePositionTakeTheNewElementBetween) {
    CDatenBaustein* block = m_design.NeuerBlock();
    CStichObject* roh = RoheStiche(block, 5);
    Waehle(block, roh);
    // Index 1 lies inside the five raw stitches, so the block ends up with three objects: the
    // front part, still under the pointer `roh`, the new line, and a second stitch object behind
    // it.
    m_kontext.m_EditAuswahl.m_PunktIndex = 1;
    ASSERT_TRUE(m_kontext.SwitchEingabeArt(kEingabeLinie));
    ASSERT_EQ(Objekte(block), 3);
    CDataObject* linie = block->GetDataList()->GetNextObject(roh);
    ASSERT_EQ(CDataObject::GetTyp(linie), kObjektRunning);
    EXPECT_EQ(CDataObject::GetTyp(block->GetDataList()->GetNextObject(linie)), kObjektStich);
    EXPECT_EQ(m_kontext.GetCurrentObject(), linie);
    EXPECT_EQ(m_kontext.m_pGemerktesObject, roh);
    EXPECT_EQ(linie->GetStartpunkt(), roh->GetEndpunkt());
}

TEST_F(EingabeWechselTest, AFailingCalculationKeepsTheOldCommand) {
    AllesAbbrechen antworten;
    m_kontext.m_nEingabeArt = kEingabePaarweise;
    Klick(CFloatVect(0, 0));
    Klick(CFloatVect(0, 20));
    Klick(CFloatVect(30, 0));  // a pair and a half cannot be calculated
    CDataObject* satin = m_kontext.GetCurrentObject();
    // Makes sure the calculation is still open when the switch begins. Its failure refuses the
    // switch, and the command, the current object and the object count stay as they were.
    ASSERT_FALSE(satin->IsCalculated());
    EXPECT_FALSE(m_kontext.SwitchEingabeArt(kEingabeLinie));
    EXPECT_EQ(m_kontext.m_nEingabeArt, kEingabePaarweise);
    EXPECT_EQ(m_kontext.GetCurrentObject(), satin);
    EXPECT_EQ(Objekte(m_kontext.GetBlock()), 1);
}

TEST_F(EingabeWechselTest, DeletingTheOnlyObjectOfTheLastBlockMovesToThePreviousBlock) {
    CDatenBaustein* erster = m_design.NeuerBlock();
    CStichObject* vorne = RoheStiche(erster, 4);
    CDatenBaustein* letzter = m_design.NeuerBlock(CFloatVect(50, 0));
    // With a single stitch, one deletion empties the object, which empties the block, which then
    // leaves the design. The context has to settle on `erster` and its object.
    CStichObject* einziger = RoheStiche(letzter, 1);
    // Marked on purpose: the view's list must let go of the block, or it would keep a pointer to
    // one that no longer exists.
    m_view.markiert.AddTail(letzter);
    Waehle(letzter, einziger);
    m_kontext.m_EditAuswahl.m_PunktIndex = 0;
    ASSERT_TRUE(m_kontext.DeleteAtPosition());
    EXPECT_EQ(m_kontext.GetBlock(), erster);
    EXPECT_EQ(m_kontext.GetCurrentObject(), vorne);
    EXPECT_EQ(m_design.m_bausteine.GetCount(), 1);
    EXPECT_TRUE(m_view.markiert.IsEmpty());
    EXPECT_EQ(erster->GetNumber(), 0);
    EXPECT_EQ(m_view.hints.back(), kHintRegion);
    EXPECT_EQ(m_view.aktionIdle, 0);
}

TEST_F(EingabeWechselTest, DeletingTheOnlyObjectOfTheDesignForgetsTheElement) {
    CDatenBaustein* block = m_design.NeuerBlock();
    CStichObject* einziger = RoheStiche(block, 1);
    Waehle(block, einziger);
    m_kontext.m_EditAuswahl.m_PunktIndex = 0;
    ASSERT_TRUE(m_kontext.DeleteAtPosition());
    EXPECT_EQ(m_kontext.GetBlock(), nullptr);
    EXPECT_EQ(m_kontext.GetCurrentObject(), nullptr);
    EXPECT_TRUE(m_design.m_bausteine.IsEmpty());
    // The idle action comes once the design has no block left; the test before, where one remains,
    // expects none.
    EXPECT_EQ(m_view.aktionIdle, 1);
    EXPECT_FALSE(m_kontext.DeleteAtPosition());  // no block
}

TEST_F(EingabeWechselTest, TheAlphabetEditorMakesItsLetterAnewInsteadOfDeletingTheBlock) {
    // The letter lives on the stack and is not added to the design, so the context must forget it
    // without deleting it and leave making a new one to the view.
    CDatenBaustein buchstabe;
    CStichObject* einziger = RoheStiche(&buchstabe, 1);
    m_view.alphabet = TRUE;
    m_kontext.SetFenster(&m_view);
    m_kontext.SetElement(&buchstabe);
    m_kontext.m_pObject = einziger;
    m_kontext.m_EditAuswahl.m_PunktIndex = 0;
    ASSERT_TRUE(m_kontext.DeleteAtPosition());
    EXPECT_EQ(m_view.buchstabeNeu, 1);
    EXPECT_EQ(m_view.aktionIdle, 1);
    EXPECT_EQ(m_kontext.GetBlock(), nullptr);
    EXPECT_EQ(m_kontext.GetCurrentObject(), nullptr);
}

// The path through the gap gets raw stitches with the needle in effect;
// the needle was asked of the object just deleted.
TEST_F(EingabeWechselTest, DeletingAnObjectAfterAGapDoesNotAskTheDeletedObject) {
    CDatenBaustein* block = m_design.NeuerBlock();
    auto* erste = new CRunningObject();
    block->GetDataList()->AddTail(erste);
    auto* zweite = new CRunningObject();
    zweite->SetStartpunkt(CFloatVect(50, 0));
    block->GetDataList()->AddTail(zweite);
    Waehle(block, zweite);
    // Set only in the context's state, so finding 4 in the new stitches shows that the needle was
    // taken from there.
    m_kontext.m_Zustand.SetNadel(4);
    ASSERT_TRUE(m_kontext.DeleteAtPosition());
    // `zweite` is gone and raw stitches have taken its place behind `erste`, so the count stays at
    // 2.
    ASSERT_EQ(Objekte(block), 2);
    auto* weg = dynamic_cast<CStichObject*>(block->GetDataList()->GetNextObject(erste));
    ASSERT_NE(weg, nullptr);
    EXPECT_EQ(weg->GetStartpunkt(), CFloatVect(50, 0));
    EXPECT_EQ(weg->GetGespeicherteNadel(), 4);
}

}  // namespace
