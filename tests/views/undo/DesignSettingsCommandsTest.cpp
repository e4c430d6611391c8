// The design-settings commands: initial state, start and end points, zero
// point and sequin sizes, each done, undone and redone through the view.

#include <algorithm>

#include <gtest/gtest.h>

#include "../../document/DocumentUmgebung.h"
#include "LayoutDesign.h"
#include "model/DarstellungsKontext.h"
#include "support/StummeAnsicht.h"
#include "views/schablone/SchabloneView.h"
#include "views/undo/AnfangszustandCommand.h"
#include "views/undo/NullpunktCommand.h"
#include "views/undo/PaillettenGroesseCommand.h"
#include "views/undo/StartEndPunktCommand.h"

namespace {

using layout_test::Abdruck;
using layout_test::LayoutDesign;

// A template view: a design view base, but no CEdit_View.
class FakeSchabloneView : public StummeAnsicht<CSchabloneView> {
public:
    UndoToolState GetAnsichtZustand() const override { return UndoToolState{}; }
    void SetToolCmd(int) override {}
};

class DesignSettingsCommandsTest : public DocumentUmgebung {
protected:
    // Counts how often one hint code arrived at the view. The log runs from the start of the
    // design, so a test that wants the hints of a single step clears d.view.hinweise first.
    static int Hinweise(const LayoutDesign& d, int hint) {
        return int(std::count(d.view.hinweise.begin(), d.view.hinweise.end(), hint));
    }
};

TEST_F(DesignSettingsCommandsTest, InitialStateUndoAndRedoWriteValueFieldsOnlyNotTheFlagWords) {
    LayoutDesign d;
    CMaschinenZustand& zustand = d.doc.GetAnfangszustand();
    zustand.m_Nadel = 3;
    zustand.m_Drehzahl = 100;
    CMaschinenZustand neu;
    // Starting from a copy of the current state means neu differs from it only in the fields set
    // below.
    neu.Assign(zustand);
    neu.m_Nadel = 7;
    neu.m_Drehzahl = 200;
    neu.m_Praesenz1 = 0x0003;
    neu.m_Wert = 1234;       // head distance
    neu.m_Startzustand = 2;  // operating mode
    auto* befehl = new AnfangszustandCommand(neu);
    EXPECT_EQ(std::string(befehl->GetName()), "Anfangszust.");
    ASSERT_TRUE(d.Fuehre(befehl));
    // The do writes straight into the document's own state object, which the reference zustand
    // still names, so no new fetch is needed. The presence word is copied too, and m_Wert comes
    // back as the head distance.
    EXPECT_EQ(zustand.m_Nadel, 7u);
    EXPECT_EQ(zustand.m_Praesenz1, 0x0003);
    EXPECT_EQ(d.doc.GetKopfabstand(), 1234);

    // Flag words changed after the do stay through undo and redo.
    zustand.m_Praesenz1 = 0x0101;
    // 0x0101 differs from the 0x0003 the command carried, so a redo that wrote the flag words
    // again would be caught below.
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(zustand.m_Nadel, 3u);
    EXPECT_EQ(zustand.m_Drehzahl, 100);
    EXPECT_EQ(zustand.m_Praesenz1, 0x0101);
    // The head distance follows the same undo: 1234 goes back to the 0 it had before the do.
    EXPECT_EQ(d.doc.GetKopfabstand(), 0);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(zustand.m_Nadel, 7u);
    EXPECT_EQ(zustand.m_Drehzahl, 200);
    EXPECT_EQ(zustand.m_Praesenz1, 0x0101);
    EXPECT_EQ(d.doc.GetKopfabstand(), 1234);
}

TEST_F(DesignSettingsCommandsTest, ZeroPointDoneAndUndoneLeavesEveryThingWhereItWas) {
    LayoutDesign d;
    d.doc.GetHorizontaleHilfslinien().push_back(120);
    d.doc.GetVertikaleHilfslinien().push_back(-40);
    ASSERT_TRUE(d.doc.AddMarkierungspunkt(CPoint(15, 25)));
    // Taken after the guide lines and the marker point are added, so it shows the design just as
    // the command will find it.
    const Abdruck vorher = d.Nimm();
    const CPoint ursprung = d.doc.GetUrsprung();

    // The new zero point is subtracted from each coordinate. The horizontal guide line at 120
    // becomes 120 - (-20) = 140, and the same sum takes a block origin of (100, 10) to (70, 30).
    ASSERT_TRUE(d.Fuehre(new NullpunktCommand(CPoint(30, -20))));
    EXPECT_EQ(d.At(1)->GetOrigin(), CFloatVect(70, 30));
    EXPECT_EQ(d.doc.GetHorizontaleHilfslinien()[0], 140);
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
    EXPECT_EQ(d.doc.GetUrsprung(), ursprung);
    EXPECT_EQ(d.doc.GetHorizontaleHilfslinien()[0], 120);
    EXPECT_EQ(d.doc.GetVertikaleHilfslinien()[0], -40);
    EXPECT_EQ(d.doc.GetMarkierungspunkte()[0].x, 15);
    EXPECT_EQ(d.doc.GetMarkierungspunkte()[0].y, 25);
}

TEST_F(DesignSettingsCommandsTest, StartEndUndoRestoresModesAndPointsAndLaysOutAgain) {
    LayoutDesign d;
    // Set directly on the document, outside the history, with values that differ from the
    // command's in all four arguments. A field that undo forgot to restore would therefore show.
    ASSERT_TRUE(d.doc.SetStartEnde(5, 3, CPoint(1, 2), CPoint(3, 4)));
    // The end mode carries a high bit beside the 7. It must reach the document whole, as 0x2007,
    // and not be cut down to the low number.
    auto* befehl = new StartEndPunktCommand(10, 0x2000 | 7, CPoint(100, 200), CPoint(-5, 6));
    EXPECT_EQ(std::string(befehl->GetName()), "Start/End setzen");
    ASSERT_TRUE(d.Fuehre(befehl));
    int start = 0, ende = 0;
    CPoint punkt, offset;
    d.doc.GetStartEndPunkt(start, ende, punkt, offset);
    EXPECT_EQ(start, 10);
    EXPECT_EQ(ende, 0x2007);
    EXPECT_EQ(punkt, CPoint(100, 200));

    // Drops the hints of the do, so that the count below covers the undo alone. Exactly one extent
    // hint is expected from it.
    d.view.hinweise.clear();
    ASSERT_TRUE(d.Undo());
    d.doc.GetStartEndPunkt(start, ende, punkt, offset);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(ende, 3);
    EXPECT_EQ(punkt, CPoint(1, 2));
    EXPECT_EQ(offset, CPoint(3, 4));
    EXPECT_EQ(Hinweise(d, kHinweisAusdehnung), 1);

    ASSERT_TRUE(d.Redo());
    d.doc.GetStartEndPunkt(start, ende, punkt, offset);
    EXPECT_EQ(offset, CPoint(-5, 6));
    // Without a view there is no document to change, and Do must answer false instead of reaching
    // through the null pointer.
    EXPECT_FALSE(StartEndPunktCommand(1, 1, CPoint(), CPoint()).Do(nullptr));
}

TEST_F(DesignSettingsCommandsTest, SequinSizeMarksTheDesignModifiedOnDoUndoAndRedo) {
    LayoutDesign d;
    PaillettenDarstellung alt;
    d.doc.GetPaillettenEinstellungen(alt);
    PaillettenDarstellung neu = alt;
    // Flipping the lowest bit gives a value that differs from the old one whatever that was: 0
    // becomes 1 and 1 becomes 0.
    neu.twin1 = BYTE(alt.twin1 ^ 1);
    auto* befehl = new PaillettenGroesseCommand(neu);
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the "e" would be read as one.
    EXPECT_EQ(std::string(befehl->GetName()), "Paillettengr\xF6\xDF" "e und Form");

    // The flag is cleared before each of the three steps, so each has to set it by itself. Undo
    // counts as a change too, although the old sizes are back.
    d.doc.SetModifiedFlag(FALSE);
    ASSERT_TRUE(d.Fuehre(befehl));
    EXPECT_TRUE(d.doc.IsModified());
    d.doc.SetModifiedFlag(FALSE);
    ASSERT_TRUE(d.Undo());
    EXPECT_TRUE(d.doc.IsModified());
    PaillettenDarstellung jetzt;
    d.doc.GetPaillettenEinstellungen(jetzt);
    EXPECT_EQ(jetzt.twin1, alt.twin1);
    d.doc.SetModifiedFlag(FALSE);
    ASSERT_TRUE(d.Redo());
    EXPECT_TRUE(d.doc.IsModified());
    d.doc.GetPaillettenEinstellungen(jetzt);
    EXPECT_EQ(jetzt.twin1, neu.twin1);
}

TEST_F(DesignSettingsCommandsTest, ATemplateViewServesOnlyTheCommandsThatNeedJustTheDocument) {
    AddCommandTexte();
    CEdit_Doc doc;
    // The document lives on the stack. With auto-delete on, it would delete itself once its last
    // view detaches.
    doc.m_bAutoDelete = FALSE;
    FakeSchabloneView view;
    doc.AddView(&view);
    CMaschinenZustand zustand;
    zustand.m_Nadel = 5;
    // Both commands are refused, so the needle stays at 1 instead of becoming 5 and nothing enters
    // the history.
    EXPECT_FALSE(view.ExecuteCommand(new AnfangszustandCommand(zustand)));
    EXPECT_FALSE(view.ExecuteCommand(new StartEndPunktCommand(3, 3, CPoint(), CPoint())));
    EXPECT_EQ(doc.GetAnfangszustand().m_Nadel, 1u);
    EXPECT_FALSE(doc.GetUndoManager().CanUndo());

    // These two need no more than the document behind the view, so they run and are recorded in
    // this order.
    EXPECT_TRUE(view.ExecuteCommand(new NullpunktCommand(CPoint(10, 10))));
    PaillettenDarstellung pailletten;
    doc.GetPaillettenEinstellungen(pailletten);
    EXPECT_TRUE(view.ExecuteCommand(new PaillettenGroesseCommand(pailletten)));
    EXPECT_EQ(std::string(doc.GetUndoManager().GetUndoName()), "Paillettengr\xF6\xDF" "e und Form");
    // The second undo reaches the zero point command. Being undone last, it is the next to redo.
    ASSERT_TRUE(doc.GetUndoManager().Undo(&view));
    ASSERT_TRUE(doc.GetUndoManager().Undo(&view));
    EXPECT_EQ(doc.GetUndoManager().GetRedoName(), CString("Nullpunkt einstellen"));
    doc.GetUndoManager().Clear();
}

}  // namespace
