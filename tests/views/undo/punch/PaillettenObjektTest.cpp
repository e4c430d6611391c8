// The sequin function object: inserted at the position while sequins are
// on, taken out again by undo, and only when it went in.

#include <gtest/gtest.h>

#include "../../../document/DocumentUmgebung.h"
#include "PunchDesign.h"
#include "model/DataList.h"
#include "model/ObjektTyp.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "views/undo/punch/MaschinenfunktionCommand.h"

namespace {

using punch_test::PunchDesign;

// Inserts the sequin function at a stitch and checks when undo may take it out again. The tests
// switch sequins on or off directly in the context's machine state, run the command through
// Fuehre, and read from IsEingefuegt whether an object really went in. Pailletten counts the
// sequin functions in the block, so the tests can tell an insertion from an overwritten or
// untouched one.
class PaillettenObjektTest : public punch_test::PunchMusterTest {
protected:
    int Pailletten() {
        int n = 0;
        const CDataList* liste = d->Block()->GetDataList();
        for (int i = 1; i <= int(liste->GetCount()); ++i) {
            const auto* f = dynamic_cast<const CSonderObject*>(liste->GetObjectAt(i));
            // The cast gives null for objects that are no function objects, and these count as 0.
            n += f != nullptr && f->GetFunktion() == kFunktionPaillette ? 1 : 0;
        }
        return n;
    }
};

TEST_F(PaillettenObjektTest, InsertedWhileSequinsAreOnUndoTakesItOutRedoPutsItIn) {
    d->Waehle(d->ObjektDerArt(kObjektStich), 1);
    d->k().m_Zustand.m_Paillette = 1;
    const auto vorher = d->Nimm();
    const auto lageVorher = d->Kontextlage();
    auto* befehl = new PaillettenObjektCommand();
    EXPECT_EQ(befehl->GetName(), CString("Paillette"));
    ASSERT_TRUE(d->Fuehre(befehl));
    EXPECT_TRUE(befehl->IsEingefuegt());
    EXPECT_EQ(Pailletten(), 1);
    const auto nachher = d->Nimm();
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(Pailletten(), 0);
    // Undo takes the object out instead of restoring a copy of the block, so the ids and the
    // length of the block's bytes are compared here, not the bytes themselves.
    EXPECT_EQ(d->Nimm().ids, vorher.ids);
    EXPECT_EQ(d->Nimm().bytes[0].size(), vorher.bytes[0].size());
    EXPECT_EQ(d->Kontextlage(), lageVorher);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), nachher);
}

TEST_F(PaillettenObjektTest, SequinsOffInsertNothingYetEnterTheHistory) {
    d->Waehle(d->ObjektDerArt(kObjektStich), 1);
    d->k().m_Zustand.m_Paillette = 0;
    const auto vorher = d->Nimm();
    auto* befehl = new PaillettenObjektCommand();
    // The command succeeds without inserting, so it is recorded, and its undo succeeds too
    // although it has nothing to take out.
    ASSERT_TRUE(d->Fuehre(befehl));
    EXPECT_FALSE(befehl->IsEingefuegt());
    EXPECT_EQ(d->Nimm(), vorher);
    EXPECT_TRUE(d->Undo());
}

// At a sequin function of the user's the insertion would only overwrite
// it; undo taking "its" object out would then delete the user's function.
TEST_F(PaillettenObjektTest, UndoAtAnExistingSequinFunctionLeavesTheUsersFunction) {
    d->Waehle(d->ObjektDerArt(kObjektStich), 1);
    d->k().m_Zustand.m_Paillette = 1;
    ASSERT_TRUE(d->Fuehre(new PaillettenObjektCommand()));
    ASSERT_EQ(Pailletten(), 1);
    // Clearing the history leaves the first function in place as the user's own, with only the
    // second command to undo.
    d->doc.GetUndoManager().Clear();
    const auto mitEiner = d->Nimm();
    auto* befehl = new PaillettenObjektCommand();
    ASSERT_TRUE(d->Fuehre(befehl));
    EXPECT_FALSE(befehl->IsEingefuegt());
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(Pailletten(), 1);
    EXPECT_EQ(d->Nimm(), mitEiner);
}

}  // namespace
