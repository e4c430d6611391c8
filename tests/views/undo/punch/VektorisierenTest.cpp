// Drawing lines taken over into the current element, undone by the copy
// of the object.

#include <gtest/gtest.h>

#include "../../../document/DesignBloecke.h"
#include "../../../document/DocumentUmgebung.h"
#include "PunchDesign.h"
#include "model/ObjektTyp.h"
#include "model/running/RunningObject.h"
#include "views/undo/punch/VektorisierenCommand.h"

namespace {

// The design view with its lines chosen for taking over.
class LinienView : public punch_test::PunchView {
public:
    ~LinienView() override { linien.DeleteAll(); }
    CBausteinList* GetUebernahmeLinien() override { return &linien; }
    void SetBearbeitungsart(int modus) override { hilfsModus = modus; }
    CBausteinList linien;
    int hilfsModus = 7;
};

class VektorisierenTest : public DocumentUmgebung {};

TEST_F(VektorisierenTest, LinesTakenOverIntoARunningLineAreUndoneByTheObjectCopy) {
    punch_test::PunchDesign d;
    LinienView view;
    d.doc.AddView(&view);
    d.BaueMuster();
    auto* linie = static_cast<CRunningObject*>(d.Waehle(d.ObjektDerArt(kObjektRunning), 1));
    view.GetEingabeKontext()->SetElement(d.Block());
    view.GetEingabeKontext()->m_BlockOrigin = d.Block()->GetOrigin();
    view.GetEingabeKontext()->m_pObject = linie;
    view.GetEingabeKontext()->m_EditAuswahl.m_PunktIndex = 1;
    view.GetEingabeKontext()->m_nEingabeArt = kEingabeLinie;
    view.GetEingabeKontext()->m_nStichModus = 0;
    view.linien.AddTail(design_test::Linie(30));
    view.linien.AddTail(design_test::Linie(50));
    const auto vorher = d.Nimm();
    ASSERT_TRUE(view.ExecuteCommand(new VektorisierenCommand(true, 0)));
    EXPECT_EQ(view.hilfsModus, 0);
    const auto nachher = d.Nimm();
    EXPECT_NE(nachher, vorher);
    ASSERT_TRUE(d.doc.GetUndoManager().Undo(&view));
    EXPECT_EQ(d.Nimm(), vorher);
    ASSERT_TRUE(d.doc.GetUndoManager().Redo(&view));
    EXPECT_EQ(d.Nimm(), nachher);
    EXPECT_EQ(VektorisierenCommand(false, 0).GetName(), CString("Linie verwenden (X)"));
    d.doc.GetUndoManager().Clear();
    view.GetEingabeKontext()->Reset(TRUE);
    d.doc.RemoveView(&view);
}

}  // namespace
