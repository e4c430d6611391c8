// Machine functions read, inserted, toggled and set at the element input
// context's position, and the pending changes without an element.

#include <gtest/gtest.h>

#include <string>

#include "EingabeUmgebung.h"
#include "model/StichDaten.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/ui/ModalHook.h"

namespace {

class EingabeFunktionenTest : public EingabeUmgebung {
protected:
    // The dialog function is registered through a static call and would outlast the test's own
    // context, so it is taken back here for the tests that follow.
    void TearDown() override {
        CEingabeKontext::SetFunktionsDialog(nullptr);
        EingabeUmgebung::TearDown();
    }
    // Raw stitches as element, at their last stitch.
    CStichObject* RohElement(CDatenBaustein* block) {
        CStichObject* roh = RoheStiche(block, 3);
        Waehle(block, roh);
        // The index counts from 0, so 2 is the last of the three stitches.
        m_kontext.m_EditAuswahl.m_PunktIndex = 2;
        return roh;
    }
    // Counts the function objects in the block's list. The tests compare this number to tell an
    // inserted function from a refused one.
    int Funktionen(const CDatenBaustein* block) const {
        int n = 0;
        for (POSITION pos = block->GetDataList()->GetHeadPosition(); pos != nullptr;) {
            n += CDataObject::GetTyp(block->GetDataList()->GetNext(pos)) == kObjektSonder ? 1 : 0;
        }
        return n;
    }
    // Dialog is handed over as a plain function pointer and has no access to a fixture object, so
    // its answer lies in static members. A test sets both before the call that opens the dialog,
    // as they keep their values from one test to the next.
    static INT_PTR s_ende;
    static int s_wahl;
    static INT_PTR Dialog(const CEingabeKontext::FunktionsDialog&, int& wahl) {
        wahl = s_wahl;
        return s_ende;
    }
};

INT_PTR EingabeFunktionenTest::s_ende = 2;
int EingabeFunktionenTest::s_wahl = 0;

TEST_F(EingabeFunktionenTest, SetAndQueryAFunctionAtThePosition) {
    CDatenBaustein* block = m_design.NeuerBlock();
    RohElement(block);
    // A successful set returns the value now in effect; a refused one returns kKeinWert, as the
    // range cases below show.
    EXPECT_EQ(m_kontext.SetMaschinenFunktion(kFunktionBohrtiefe, 5), 5);
    EXPECT_EQ(Funktionen(block), 1);
    int wert = 0;
    int vorher = 0;
    // TRUE means that a function of this code stands at the position. The first result is its
    // value, the second the one in effect before it.
    EXPECT_TRUE(m_kontext.QueryMaschinenFunktion(kFunktionBohrtiefe, &wert, &vorher));
    EXPECT_EQ(wert, 5);
    EXPECT_EQ(vorher, 7);  // the initial drilling depth
    EXPECT_EQ(m_view.geaendert, TRUE);
    EXPECT_EQ(m_view.gummibandRefreshes, 1);
}

TEST_F(EingabeFunktionenTest, WithoutElementTheQueryAnswersTheMachineState) {
    m_kontext.m_Zustand.m_Bohrtiefe = 9;
    int wert = 0;
    // FALSE does not mean that the result is unset: the value comes from the machine state
    // instead, here 9. The pointer for the previous value may be null.
    EXPECT_FALSE(m_kontext.QueryMaschinenFunktion(kFunktionBohrtiefe, &wert, nullptr));
    EXPECT_EQ(wert, 9);
    EXPECT_EQ(m_kontext.GetMaschinenFunktion(kFunktionNadelwechsel), 0);
    EXPECT_EQ(m_kontext.GetMaschinenFunktion(kFunktionStop), 0);
    m_kontext.InsertStop();  // nothing to insert into
    m_kontext.InsertFadenschneiden();
    EXPECT_TRUE(m_design.m_bausteine.IsEmpty());
}

struct BereichsFall {
    const char* name;
    int code;
    int wert;
};

class FunktionsBereichTest : public EingabeFunktionenTest,
                             public ::testing::WithParamInterface<BereichsFall> {};

// The record keeps one byte of such values: a value outside the range
// would have been stored wrapped.
TEST_P(FunktionsBereichTest, AValueOutsideTheRangeInsertsNothing) {
    CDatenBaustein* block = m_design.NeuerBlock();
    RohElement(block);
    EXPECT_EQ(m_kontext.SetMaschinenFunktion(GetParam().code, GetParam().wert),
              CEingabeKontext::kKeinWert);
    EXPECT_EQ(Funktionen(block), 0);
}

// The head kind case passes -2 because -1 as a value is the request for a dialog, as in the head
// selection test below.
INSTANTIATE_TEST_SUITE_P(Faelle, FunktionsBereichTest,
                         ::testing::Values(BereichsFall{"RepeatJump64", kFunktionRapportsprung, 64},
                                           BereichsFall{"DrillDepth14", kFunktionBohrtiefe, 14},
                                           BereichsFall{"HeadKindMinus1", kFunktionKopfart, -2},
                                           BereichsFall{"SpeedChange11", kFunktionTourenaenderung,
                                                        11}),
                         [](const ::testing::TestParamInfo<BereichsFall>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EingabeFunktionenTest, StopAndTrimAreInserted) {
    CDatenBaustein* block = m_design.NeuerBlock();
    RohElement(block);
    m_kontext.InsertStop();
    EXPECT_EQ(Funktionen(block), 1);
    // The inserted stop becomes the current element, so the trim that follows is inserted from the
    // stop and not from the raw stitches.
    auto* stop = dynamic_cast<CSonderObject*>(m_kontext.GetCurrentObject());
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->GetFunktion(), kFunktionStop);
    m_kontext.InsertFadenschneiden();
    EXPECT_EQ(Funktionen(block), 2);
}

// The design has stitches but the context has no element, so there is no place for a needle change
// yet. The context shows needle 4 and keeps the change pending while the design's initial needle
// stays 1; the next CreateElement then delivers the needle change as its first object.
TEST_F(EingabeFunktionenTest, NeedleInANonEmptyDesignWithoutElementBecomesPending) {
    CDatenBaustein* block = m_design.NeuerBlock();
    RoheStiche(block, 2);
    m_kontext.SetNadel(4);
    EXPECT_EQ(m_kontext.GetNadel(), 4);
    EXPECT_EQ(m_kontext.m_bNadelwechselAusstehend, 1);
    EXPECT_EQ(m_design.m_zustand.GetNadel(), 1);
    auto* erstes = dynamic_cast<CSonderObject*>(m_kontext.CreateElement(CFloatVect()));
    ASSERT_NE(erstes, nullptr);
    EXPECT_EQ(erstes->GetFunktion(), kFunktionNadelwechsel);
    // The new object has not been added to a block, so the test frees it. The context still points
    // to it, and the pointer is cleared before the context is used again.
    delete erstes;
    m_kontext.m_pObject = nullptr;
    // Navigating away first drops it.
    m_kontext.SetNadel(6);
    // Dropping goes back to the needle before the pending change: 6 is given up and 4 returns.
    m_kontext.DropPending();
    EXPECT_EQ(m_kontext.GetNadel(), 4);
    EXPECT_EQ(m_kontext.m_bNadelwechselAusstehend, 0);
}

// With no stitches in the design, the needle goes straight into the initial state, so nothing is
// left pending.
TEST_F(EingabeFunktionenTest, NeedleInAnEmptyDesignChangesItsInitialState) {
    m_kontext.SetNadel(3);
    EXPECT_EQ(m_design.m_zustand.GetNadel(), 3);
    EXPECT_EQ(m_kontext.m_bNadelwechselAusstehend, 0);
}

// The slow-speed function is the second block's sole object. Toggling it off at its own position
// deletes it, which leaves the block empty, so the block goes too and the context moves back to
// the object of the block before. The result 0 is the new state.
TEST_F(EingabeFunktionenTest, ToggleThatEmptiesABlockRemovesIt) {
    CDatenBaustein* erster = m_design.NeuerBlock();
    CStichObject* vorne = RoheStiche(erster, 3);
    CDatenBaustein* zweiter = m_design.NeuerBlock(CFloatVect(40, 0));
    auto* langsam = new CSonderObject();
    langsam->SetFunktion(kFunktionLangsamgang, 1, 0);
    zweiter->GetDataList()->AddTail(langsam);
    Waehle(zweiter, langsam);
    m_kontext.m_EditAuswahl.m_PunktIndex = 0;
    EXPECT_EQ(m_kontext.ToggleMaschinenFunktion(kFunktionLangsamgang), 0);
    EXPECT_EQ(m_design.m_bausteine.GetCount(), 1);
    EXPECT_EQ(m_kontext.GetBlock(), erster);
    EXPECT_EQ(m_kontext.GetCurrentObject(), vorne);
}

// Asking for the maximum already in effect is a request to go back to the design's initial one.
// With 120 in effect and 80 initial, asking for 120 inserts a change to 80, returns 80 and keeps
// 120 in m_nMaxStichWert. If both are 80 there is nothing to change, yet the result is still 80
// and not kKeinWert.
TEST_F(EingabeFunktionenTest, MaximumStitchAtItsValueTakesTheDesignsInitialMaximum) {
    CDatenBaustein* block = m_design.NeuerBlock();
    RohElement(block);
    m_design.m_zustand.m_MaxStich = 80;
    m_kontext.m_Zustand.m_MaxStich = 120;
    EXPECT_EQ(m_kontext.SetMaschinenFunktion(kFunktionMaxStich, 120), 80);
    EXPECT_EQ(Funktionen(block), 1);
    EXPECT_EQ(m_kontext.m_nMaxStichWert, 120);
    // With the initial maximum in effect as well, nothing is inserted.
    CDatenBaustein* zweiter = m_design.NeuerBlock(CFloatVect(50, 0));
    RohElement(zweiter);
    m_kontext.m_Zustand.m_MaxStich = 80;
    EXPECT_EQ(m_kontext.SetMaschinenFunktion(kFunktionMaxStich, 80), 80);
    EXPECT_EQ(Funktionen(zweiter), 0);
}

// ende and wahl are what the dialog answers; the last three fields are the expected result, the
// number of function objects in the block and how often the head table was written.
struct KopfFall {
    const char* name;
    INT_PTR ende;
    int wahl;
    int ergebnis;
    int funktionen;
    int tabelleZurueck;
};

class KopfselektionTest : public EingabeFunktionenTest,
                          public ::testing::WithParamInterface<KopfFall> {};

// The value -1 leaves the choice to the dialog. End code 2 changes nothing and does not write the
// table, while 1 and 5 write it once. Confirming the selection already in effect returns 0 as a
// valid value, though no function is inserted.
TEST_P(KopfselektionTest, TheDialogsEndCodeDecides) {
    const KopfFall& fall = GetParam();
    CDatenBaustein* block = m_design.NeuerBlock();
    RohElement(block);
    s_ende = fall.ende;
    s_wahl = fall.wahl;
    CEingabeKontext::SetFunktionsDialog(&Dialog);
    EXPECT_EQ(m_kontext.SetMaschinenFunktion(kFunktionKopfselektion, -1), fall.ergebnis);
    EXPECT_EQ(Funktionen(block), fall.funktionen);
    EXPECT_EQ(m_design.m_kopfTabellenGeschrieben, fall.tabelleZurueck);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KopfselektionTest,
    ::testing::Values(KopfFall{"Cancel", 2, 3, CEingabeKontext::kKeinWert, 0, 0},
                      // The head selection and its code-16 companion.
                      KopfFall{"OkTakesTheSelection", 1, 3, 3, 2, 1},
                      KopfFall{"RemoveWithoutHeadSelection", 5, 3, CEingabeKontext::kKeinWert, 0,
                               1},
                      KopfFall{"OkWithTheCurrentSelection", 1, 0, 0, 0, 1}),
    [](const ::testing::TestParamInfo<KopfFall>& info) { return std::string(info.param.name); });

TEST_F(EingabeFunktionenTest, RepeatDialogThroughTheModalHook) {
    CDatenBaustein* block = m_design.NeuerBlock();
    RohElement(block);
    // No dialog function is registered here, so the call reaches the modal hook. The script must
    // exist before the call, because it supplies the end code 2, which is taken as a cancel.
    ui::ModalScript script;
    script.Then({ui::ModalKind::Dialog, "", nullptr, true, 2});
    EXPECT_EQ(m_kontext.SetMaschinenFunktion(0x1000 | 2, -1), CEingabeKontext::kKeinWert);
    ASSERT_EQ(script.Seen().size(), 1U);
    EXPECT_EQ(script.Seen()[0].id, 212U);
    EXPECT_EQ(Funktionen(block), 0);
}

// Without an element these setters change the context's machine state directly; there is no block
// that could take a function object.
TEST_F(EingabeFunktionenTest, BoringAndMossWithoutElementChangeTheMachineState) {
    m_kontext.SetBohren(TRUE);
    EXPECT_EQ(m_kontext.m_Zustand.m_Bohren, 1);
    m_kontext.SetMoos(0);
    EXPECT_EQ(m_kontext.m_Zustand.m_Moos, 0);
    m_kontext.SetNadelstatus(0);
    EXPECT_EQ(m_kontext.m_Zustand.m_NadelStatus, 0);
}

TEST_F(EingabeFunktionenTest, BoringAtThePositionInsertsAChange) {
    CDatenBaustein* block = m_design.NeuerBlock();
    RohElement(block);
    m_kontext.m_EditAuswahl.m_PunktIndex = 1;  // the change splits the stitches there
    m_kontext.SetBohren(TRUE);
    EXPECT_EQ(Funktionen(block), 1);
    EXPECT_EQ(m_view.geaendert, TRUE);
    m_kontext.SetBohren(TRUE);  // already in effect
    EXPECT_EQ(Funktionen(block), 1);
}

// angefragt is the requested code and inKraft the one in effect, both in the packed form described
// below; neu and alleNeu are the expected results.
struct PaillettenFall {
    const char* name;
    int angefragt;
    int inKraft;
    BOOL traegt;
    int neu;
    BOOL alleNeu;
};

// PaillettenCode is static and works on its arguments alone, so these cases do without the design
// and the context.
class PaillettenTest : public ::testing::TestWithParam<PaillettenFall> {};

// Codes: device << 4 | size << 2 | state.
TEST_P(PaillettenTest, NewCodeByTheTable) {
    const PaillettenFall& fall = GetParam();
    // The start value is neither TRUE nor FALSE, so a path that leaves the flag unset fails the
    // test.
    BOOL alleNeu = -1;
    EXPECT_EQ(CEingabeKontext::PaillettenCode(fall.angefragt, fall.inKraft, fall.traegt, &alleNeu),
              fall.neu);
    EXPECT_EQ(alleNeu, fall.alleNeu);
}

// Requested 0x14 is device 1, size 1, state 0; with 0x1A in effect, which is device 1, size 2,
// state 2, a carried change becomes 0x16: the new size with the state kept. When the change is not
// carried and the other device is on, as with 0x04 against 0x19, the result is 0x18: the running
// device is turned off first and the requested one stays off.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PaillettenTest,
    ::testing::Values(PaillettenFall{"CarriedOffTurnsOn", 0x18, 0x14, TRUE, 0x19, FALSE},
                      PaillettenFall{"CarriedSameTurnsOff", 0x18, 0x1B, TRUE, 0x18, FALSE},
                      PaillettenFall{"CarriedSameDeviceOtherSize", 0x14, 0x1A, TRUE, 0x16, TRUE},
                      PaillettenFall{"CarriedOtherDevice", 0x04, 0x1A, TRUE, 0x05, TRUE},
                      PaillettenFall{"SameDeviceOnSameSizeTurnsOff", 0x18, 0x19, FALSE, 0x18,
                                     FALSE},
                      PaillettenFall{"SameDeviceOtherwiseOn", 0x18, 0x14, FALSE, 0x19, FALSE},
                      PaillettenFall{"OtherDeviceOnTurnsItOff", 0x04, 0x19, FALSE, 0x18, TRUE},
                      PaillettenFall{"OtherDeviceOffTurnsTheNewOneOn", 0x04, 0x18, FALSE, 0x05,
                                     TRUE}),
    [](const ::testing::TestParamInfo<PaillettenFall>& info) {
        return std::string(info.param.name);
    });

TEST_F(EingabeFunktionenTest, SequinAtThePositionCopiesTheBlockFirst) {
    CDatenBaustein* block = m_design.NeuerBlock();
    RohElement(block);
    CBaustein* kopie = nullptr;
    m_kontext.SetPaillette(0x04, &kopie);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->GetId(), block->GetId());
    // One object, the raw stitches, shows that the copy was made before the function went in. The
    // caller owns the copy and deletes it.
    EXPECT_EQ(static_cast<CDatenBaustein*>(kopie)->GetDataList()->GetCount(), 1);
    delete kopie;
    EXPECT_EQ(Funktionen(block), 1);
}

}  // namespace
