// The machine-function commands: names by code, functions kept as block
// copies, the needle change by its inverse.

#include <gtest/gtest.h>

#include "../../../document/DocumentUmgebung.h"
#include "PunchDesign.h"
#include "model/ObjektTyp.h"
#include "model/StichDaten.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/SonderObject.h"
#include "views/undo/punch/MaschinenfunktionCommand.h"

namespace {

using punch_test::PunchDesign;

class MaschinenfunktionTest : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        d = std::make_unique<PunchDesign>();
    }
    void TearDown() override {
        d.reset();
        DocumentUmgebung::TearDown();
    }
    std::unique_ptr<PunchDesign> d;
};

TEST_F(MaschinenfunktionTest, NamesFollowTheCodeAndForTheHeadTypeTheValue) {
    struct Name {
        int code;
        int wert;
        const char* name;
    };
    const Name faelle[] = {
        {1, 0, "Stop (S)"}, {2, 0, "Nadelstatus (O)"}, {17, 0, "F-Kopf"},
        {17, 1, "K-Kopf"},  {17, 2, "W-Kopf"},         {255, 80, "max. Stich"},
        {3, 0, ""},         {4098, -1, "Rapport"},
    };
    for (const Name& fall : faelle) {
        EXPECT_EQ(MaschinenfunktionCommand(fall.code, fall.wert).GetName(), CString(fall.name))
            << fall.code << "/" << fall.wert;
    }
}

TEST_F(MaschinenfunktionTest, UnknownCodeChangesNothingYetEntersTheHistory) {
    d->BaueMuster();
    d->Waehle(d->ObjektDerArt(kObjektRunning), 1);
    const auto vorher = d->Nimm();
    EXPECT_TRUE(d->Fuehre(new MaschinenfunktionCommand(3, 0)));
    EXPECT_EQ(d->Nimm(), vorher);
    EXPECT_TRUE(d->Undo());
}

// Without blocks the setting goes only into the context's machine state:
// no copies are kept, and undo and redo put the snapshots back.
TEST_F(MaschinenfunktionTest, WithoutBlocksUndoAndRedoGoByTheSnapshotsAlone) {
    const int alt = d->k().GetMaschinenFunktion(12);
    const int neu = alt == 2 ? 1 : 2;
    ASSERT_TRUE(d->Fuehre(new MaschinenfunktionCommand(12, neu)));
    EXPECT_EQ(d->k().GetMaschinenFunktion(12), neu);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->k().GetMaschinenFunktion(12), alt);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->k().GetMaschinenFunktion(12), neu);
}

// Two toggles of the needle status, both undone: the block as it was.
TEST_F(MaschinenfunktionTest, TogglesUndoneGiveBackTheBlockExactly) {
    d->BaueMuster();
    d->Waehle(d->ObjektDerArt(kObjektStich), 2);
    d->k().m_nStichModus = 1;
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new MaschinenfunktionCommand(2, 0)));
    const auto einmal = d->Nimm();
    EXPECT_NE(einmal, vorher);
    ASSERT_TRUE(d->Fuehre(new MaschinenfunktionCommand(2, 0)));
    const auto zweimal = d->Nimm();
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), einmal);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
    ASSERT_TRUE(d->Redo());
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), zweimal);
}

// In a design without blocks the needle goes into the document's initial
// machine state; undo must give that back too.
TEST_F(MaschinenfunktionTest, NeedleChangeWithoutBlocksUndoGivesBackTheInitialNeedle) {
    const int anfang = d->doc.GetAnfangszustand().GetNadel();
    const int neu = anfang == 3 ? 4 : 3;
    ASSERT_TRUE(d->Fuehre(new NadelwechselCommand(neu)));
    EXPECT_EQ(d->k().GetNadel(), neu);
    EXPECT_EQ(d->doc.GetAnfangszustand().GetNadel(), neu);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->k().GetNadel(), anfang);
    EXPECT_EQ(d->doc.GetAnfangszustand().GetNadel(), anfang);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->k().GetNadel(), neu);
    EXPECT_EQ(d->doc.GetAnfangszustand().GetNadel(), neu);
}

TEST_F(MaschinenfunktionTest, NeedleChangeInABlockIsUndoneByTheOldNeedle) {
    d->BaueMuster();
    d->Waehle(d->ObjektDerArt(kObjektRunning), 1);
    const int alt = d->k().GetNadel();
    const int neu = alt == 5 ? 6 : 5;
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new NadelwechselCommand(neu)));
    EXPECT_NE(d->Nimm(), vorher);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->k().GetNadel(), alt);
}

}  // namespace

namespace {

// A block that holds only a trim: a trim set there again removes it, the
// block is empty and the design lets it go. Undo brings the block back;
// redo has to take it out again.
TEST_F(MaschinenfunktionTest, RedoOfATrimThatEmptiedItsBlockRemovesTheBlockAgain) {
    d->BaueMuster();
    auto* zweiter = new CDatenBaustein();
    zweiter->SetOrigin(CFloatVect(300, 0));
    d->doc.GetBausteine().AddTail(zweiter);
    d->doc.GetStichfolgeListe().AddTail(zweiter);
    d->view.RenumberLists();
    d->k().SetElement(zweiter);
    d->k().m_BlockOrigin = zweiter->GetOrigin();
    d->k().m_pObject = nullptr;
    StichDaten trim(0, 0);
    trim.SetFunktion(5, 0, 0);
    zweiter->GetDataList()->AddTail(new CSonderObject(trim));
    ASSERT_EQ(zweiter->GetDataList()->GetCount(), 1);
    const auto vorher = d->Nimm();
    d->k().m_pObject = zweiter->GetDataList()->GetObjectAt(1);
    d->k().m_nStichModus = 1;
    ASSERT_TRUE(d->Fuehre(new MaschinenfunktionCommand(5, 0)));
    const auto nachher = d->Nimm();
    ASSERT_EQ(nachher.ids.size() + 1, vorher.ids.size());
    punch_test::UndoRedoRunden(*d, vorher, nachher);
}

}  // namespace

namespace {

// Repainting the element's neighbours steps a copy of the context onto the
// raw stitches after a function; the step gave those stitches the copy's
// needle, so a mere redraw changed the design outside the history.
TEST_F(MaschinenfunktionTest, RepaintingAroundAFunctionLeavesTheRawStitchesAfterItAlone) {
    d->BaueMuster();
    d->TrimVorne();
    const auto* stiche = dynamic_cast<CStichObject*>(d->Block()->GetDataList()->GetObjectAt(2));
    ASSERT_NE(stiche, nullptr);
    d->Waehle(1);
    d->k().m_Zustand.SetNadel(stiche->GetGespeicherteNadel() + 3);
    const auto vorher = d->Nimm();
    d->k().DrawElement(1);
    d->k().DrawElement(0);
    EXPECT_EQ(d->Nimm(), vorher);
}

}  // namespace
