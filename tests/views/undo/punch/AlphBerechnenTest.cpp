// The alphabet editor's calculations of the letter outline: stitch layers
// and cuts kept as copies of the outline, the view on the level calculated.

#include <gtest/gtest.h>

#include "../../../document/DocumentUmgebung.h"
#include "../LayoutDesign.h"
#include "AlphView.h"
#include "document/alphabet/AlphEditDoc.h"
#include "model/ObjektTyp.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "platform/core/Profile.h"
#include "views/undo/punch/FuellStrukturCommand.h"
#include "views/undo/punch/PunchCommandName.h"

namespace {

using punch_test::FakeAlphView;

// Gives the alphabet editor's view one letter block on the heap, listed in the document both as an
// element and in the stitch order.
class AlphBerechnenTest : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        AddPunchCommandTexte();
        // Written explicitly so that the calculation does not depend on a value already in the
        // profile.
        WriteProfileInt("Einstellungen", "KurvenAnfangFreiAussenkontur", 0);
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&view);
        letter = new CDatenBaustein();
        doc.GetBausteine().AddTail(letter);
        doc.GetStichfolgeListe().AddTail(letter);
        view.block = letter;
    }
    void TearDown() override {
        // The history goes first, while the blocks its commands worked on still exist. The stitch
        // order is only emptied, because the same letter is then deleted through the element list.
        doc.GetUndoManager().Clear();
        k().Reset(TRUE);
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        DocumentUmgebung::TearDown();
    }
    CEingabeKontext& k() { return *view.GetPunchKontext(); }
    // The letter's outline: a square drawn as a complex fill.
    void BaueUmriss() {
        // The input context needs its element and origin before points are inserted through it.
        k().SetElement(letter);
        k().m_BlockOrigin = letter->GetOrigin();
        k().SwitchEingabeArt(kEingabeGegliedert);
        k().m_nEingabeArt = kEingabeGegliedert;
        k().m_nStichModus = 0;
        for (const CFloatVect p : {CFloatVect(0, 0), CFloatVect(80, 0), CFloatVect(80, 80),
                                   CFloatVect(0, 80)}) {
            letter->InsertPointAtCurrent(&k(), p);
        }
        // Object 1 of the data list is taken as the outline; the first test confirms its type
        // before calculating.
        view.objekt = letter->GetDataList()->GetObjectAt(1);
        doc.GetUndoManager().Clear();
    }
    // The letter's archived form, which lets whole states be compared with one check.
    std::vector<uint8_t> Bytes() { return layout_test::ArchivBytes(letter); }
    bool Fuehre(UndoCommand* c) { return view.ExecuteCommand(c); }

    CAlphEditDoc doc;
    FakeAlphView view;
    CDatenBaustein* letter = nullptr;
};

TEST_F(AlphBerechnenTest, StitchLayersGoToTheLayerLevelAndUndoGivesBackTheOutline) {
    BaueUmriss();
    ASSERT_NE(view.objekt, nullptr);
    ASSERT_EQ(view.objekt->GetTyp(), kObjektOutline);
    const auto vorher = Bytes();
    auto* befehl = new AlphLagenBerechnenCommand();
    EXPECT_EQ(befehl->GetName(), CString("Lagen berechnen"));
    ASSERT_TRUE(Fuehre(befehl));
    EXPECT_EQ(k().m_nStichlagenModus, kModusStichlagen);
    const auto nachher = Bytes();
    // Without a difference here, the comparisons after undo and redo would prove nothing.
    EXPECT_NE(nachher, vorher);
    ASSERT_TRUE(doc.GetUndoManager().Undo(&view));
    EXPECT_EQ(Bytes(), vorher);
    EXPECT_EQ(k().m_nStichlagenModus, kModusPunkte);
    ASSERT_TRUE(doc.GetUndoManager().Redo(&view));
    EXPECT_EQ(Bytes(), nachher);
}

TEST_F(AlphBerechnenTest, WithoutALetterObjectOrOutsideTheAlphabetEditorNothingIsRecorded) {
    // The outline is not built yet, so view.objekt is still null.
    EXPECT_FALSE(Fuehre(new AlphSchnitteBerechnenCommand()));
    EXPECT_FALSE(doc.GetUndoManager().Undo(&view));
    BaueUmriss();
    // Called directly with no view at all, although the letter now has an outline.
    EXPECT_FALSE(AlphLagenBerechnenCommand().Do(nullptr));
}

}  // namespace
