// The design view routes the object-type conversions: while reference
// points are edited each menu, palette or insert-variant command and each
// function key converts the current object by its undoable conversion,
// offered exactly when the command's condition holds; in block mode the
// centre-line command and its insert variants take the marked blocks.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../../document/DocumentUmgebung.h"
#include "model/ObjektTyp.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "platform/ui/app/CmdUI.h"
#include "views/edit/EditView.h"
#include "views/undo/punch/UmwandlungCommand.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"
#include "Angebot.h"
#include "punch/PunchDesign.h"

namespace {

using layout_test::Abdruck;

// Single bits in a point's kind. They are set with |= so that the point's other bits stay as they
// were.
constexpr uint16_t kMitte = 0x0100;
constexpr uint16_t kTrenn = 0x0800;

using undo_test::Angebot;

// Holds one punch design at a time and drives it through the view's message routing, as a menu or
// key would. A test picks an object with Auf, asks Angeboten whether the command is enabled, sends
// it with Sende and reads the outcome from the history through Schritt.
class UmwandlungBefehle : public DocumentUmgebung {
public:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        AddStichdatenCommandTexte();
        Neu();
    }
    // Replaces the design with a fresh one, history included, so that table rows cannot affect
    // each other. References and pointers taken from D() before the call are dead afterwards.
    void Neu() {
        muster = std::make_unique<punch_test::PunchDesign>();
        muster->BaueMuster();
    }

    // The tool mode as the view and its stand-in both see it.
    void Modus(int werkzeug) {
        D().view.CVuqView::SetToolCmd(werkzeug);
        D().view.werkzeug = werkzeug;
    }
    // Reference-point mode on the first object of the kind.
    CDataObject* Auf(int art) {
        // Sets the mode before choosing the object. A test that needs another mode must call Modus
        // after this, or it is overwritten.
        Modus(kWerkzeugKoordinaten);
        return D().Waehle(D().ObjektDerArt(art));
    }
    // Turns the satin into one entered by its centre line by marking the first centre-line point.
    // Without this call the same satin counts as one entered by pairs.
    CSegmentObject* SatinAufMittellinie() {
        auto* satin = static_cast<CSegmentObject*>(Auf(kObjektSegment));
        satin->Mittellinie().ElementAt(0).kind |= kMitte;
        return satin;
    }
    // Tells whether the message was handled, not whether anything was converted: a command outside
    // its condition also answers true here. Use Schritt to see if a conversion ran.
    bool Sende(UINT id) { return D().view.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr) != FALSE; }
    // Sends only the update request, which asks for the enabled state and runs no conversion. The
    // result is what the handler left in ui.an.
    bool Angeboten(UINT id) {
        Angebot ui;
        ui.m_nID = id;
        D().view.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.an;
    }
    // Empty when there is nothing to undo, so on a fresh design "" means that no step was
    // recorded.
    std::string Schritt() {
        return D().doc.GetUndoManager().CanUndo() ? std::string(D().doc.GetUndoManager().GetUndoName())
                                                : std::string();
    }

    std::unique_ptr<punch_test::PunchDesign> muster;
    punch_test::PunchDesign& D() { return *muster; }
};

// Each row converts on its own design. The command must be offered, add exactly the named history
// entry, leave an object of the target kind current and survive undo and redo.
TEST_F(UmwandlungBefehle, EachCommandConvertsTheCurrentObjectUndoably) {
    struct Fall {
        const char* name;
        UINT id;
        int quelle;             // kind of the current object
        bool mittellinie;       // the satin entered as centre line
        const char* schritt;    // the history entry
        int ziel;               // kind of the current object afterwards
        // In this table the before and after variants have 2, and the commands that convert in
        // place have 0.
        int neueBloecke;        // blocks the conversion adds
    };
    const Fall faelle[] = {
        {"centre line to pairs", 33075, kObjektSegment, true, "Mittellinie => Paare (F7)",
         kObjektSegment, 0},
        {"centre line to pairs, before", 33320, kObjektSegment, true,
         "Mittellinie => Paare (F7)", kObjektSegment, 2},
        {"centre line to pairs, after", 33330, kObjektSegment, true, "Mittellinie => Paare (F7)",
         kObjektSegment, 2},
        {"pairs to centre line", 33308, kObjektSegment, false, "Paare => Mittellinie (F7)",
         kObjektSegment, 0},
        {"pairs to running line, after", 33328, kObjektSegment, false,
         "Paare => Stepplinie (F9)", kObjektRunning, 2},
        {"running line to satin", 33313, kObjektRunning, false,
         "Stepplinie => Mittellinie (F8)", kObjektSegment, 0},
        {"segmented fill to running line takes the outline's class", 33344, kObjektOutline,
         false, "Aussenkontur => Stepplinie (F9)", kObjektRunning, 0},
        {"segmented fill to centre line, before", 33345, kObjektOutline, false,
         "Aussenkontur => Mittellinie (F8)", kObjektSegment, 2},
        {"centre line to fill on a short satin, its centre line closed within 5 mm", 33312,
         kObjektSegment, false, "Mittellinie => Aussenkontur (F8)", kObjektOutline, 0},
        {"calculated fill to running-line fill", 33358, kObjektOutline, false,
         "Aussenkontur => Stepplinienf\xFCllung", kObjektRunning, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neu();
        if (f.mittellinie) {
            SatinAufMittellinie();
        } else {
            Auf(f.quelle);
        }
        // Taken after the setup, so that marking the centre line is not counted as part of the
        // conversion.
        const Abdruck vorher = D().Nimm();
        EXPECT_TRUE(Angeboten(f.id));
        EXPECT_TRUE(Sende(f.id));
        EXPECT_EQ(Schritt(), f.schritt);
        const Abdruck nachher = D().Nimm();
        // The id count grows by the inserted blocks alone; the row for 33320, for instance, must
        // end with two more ids than it started with.
        EXPECT_EQ(nachher.ids.size(), vorher.ids.size() + size_t(f.neueBloecke));
        CDataObject* neu = D().k().GetCurrentObject();
        ASSERT_NE(neu, nullptr);
        // The current object may be of the kind kObjektRunningEnde after a conversion to a running
        // line; it is counted as kObjektRunning so that the table needs only one target kind.
        EXPECT_EQ(neu->GetTyp() == kObjektRunningEnde ? kObjektRunning : neu->GetTyp(), f.ziel);
        punch_test::UndoRedoRunden(D(), vorher, nachher);
    }
}

// Each row breaks one condition of a command. The command must then be greyed, and sending it
// anyway must leave both the history and the design unchanged.
TEST_F(UmwandlungBefehle, OutsideItsConditionACommandIsNeitherOfferedNorRun) {
    struct Fall {
        const char* name;
        UINT id;
        // Puts the row's design into the state that rules the command out. It takes the fixture as
        // an argument and runs after Neu, so D() inside it is already the row's own design.
        std::function<void(UmwandlungBefehle&)> stelle;
    };
    const Fall faelle[] = {
        {"centre line to pairs on a satin by pairs", 33075,
         [](UmwandlungBefehle& t) { t.Auf(kObjektSegment); }},
        {"its insert variant on a satin by pairs", 33330,
         [](UmwandlungBefehle& t) { t.Auf(kObjektSegment); }},
        {"pairs to running line on a satin with a split point", 33309,
         [](UmwandlungBefehle& t) {
             static_cast<CSegmentObject*>(t.Auf(kObjektSegment))->Schiene0().ElementAt(1).kind |=
                 kTrenn;
         }},
        {"centre line to fill on a satin with a split point", 33312,
         [](UmwandlungBefehle& t) {
             static_cast<CSegmentObject*>(t.Auf(kObjektSegment))->Schiene0().ElementAt(1).kind |=
                 kTrenn;
         }},
        {"running line to satin on a satin", 33313,
         [](UmwandlungBefehle& t) { t.Auf(kObjektSegment); }},
        {"running line to fill on an open running line", 33314,
         [](UmwandlungBefehle& t) { t.Auf(kObjektRunning); }},
        {"fill to running line on a stitch-direction line", 33315,
         [](UmwandlungBefehle& t) {
             t.Auf(kObjektOutline);
             t.D().k().m_EditAuswahl.m_Lagelinie = 1;
         }},
        {"fill to running-line fill on an uncalculated fill", 33358,
         [](UmwandlungBefehle& t) {
             // The same id converts an untouched fill in the table above, so the cleared flag is
             // what turns the command down here.
             t.Auf(kObjektOutline)->SetCalculated(0);
         }},
        {"fill to centre line on raw stitches", 33316,
         [](UmwandlungBefehle& t) { t.Auf(kObjektStich); }},
        {"centre line to pairs in stitch mode", 33075,
         [](UmwandlungBefehle& t) {
             // This satin would convert in reference-point mode; only the tool mode stands against
             // it. The mode is changed last because SatinAufMittellinie sets its own.
             t.SatinAufMittellinie();
             t.Modus(kWerkzeugStich);
         }},
        {"pairs to centre line without a current object", 33308,
         [](UmwandlungBefehle& t) {
             // Choosing a satin first leaves the mode and the selection as they would be for a
             // valid command, so that the missing current object is the one thing wrong.
             t.Auf(kObjektSegment);
             t.D().k().m_pObject = nullptr;
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neu();
        f.stelle(*this);
        const Abdruck vorher = D().Nimm();
        EXPECT_FALSE(Angeboten(f.id));
        // The view still takes the message, although it does nothing with it.
        EXPECT_TRUE(Sende(f.id));
        EXPECT_EQ(Schritt(), "");
        EXPECT_EQ(D().Nimm(), vorher);
    }
}

// The keys go through the same routing as the menu commands, and what a key does depends on the
// current object: F7 on a satin by pairs makes a centre line.
TEST_F(UmwandlungBefehle, FunctionKeysConvertInPlace) {
    struct Fall {
        const char* name;
        UINT taste;
        int quelle;
        const char* schritt;  // empty: the key does nothing here
    };
    const Fall faelle[] = {
        {"F7 on a satin by pairs", kCmdTasteF7, kObjektSegment, "Paare => Mittellinie (F7)"},
        {"F8 on a running line", kCmdTasteF8, kObjektRunning, "Stepplinie => Mittellinie (F8)"},
        {"F9 on a running line", kCmdTasteF9, kObjektRunning, ""},
        {"F9 on raw stitches", kCmdTasteF9, kObjektStich, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neu();
        Auf(f.quelle);
        const Abdruck vorher = D().Nimm();
        EXPECT_TRUE(Sende(f.taste));
        EXPECT_EQ(Schritt(), f.schritt);
        // The ids stay the same in number and order, so the conversion inserted and removed no
        // block.
        EXPECT_EQ(D().Nimm().ids, vorher.ids);
        // Rows with an empty name have no history entry, and Undo would fail on them.
        if (*f.schritt != '\0') {
            ASSERT_TRUE(D().Undo());
            EXPECT_EQ(D().Nimm(), vorher);
        }
    }
}

// In block mode the insert variants of the centre-line command convert the
// marked blocks' satins, like the plain command; nothing is inserted.
TEST_F(UmwandlungBefehle, InBlockModeTheCentreLineCommandsTakeTheMarkedBlocks) {
    for (UINT id : {33075u, 33320u, 33330u}) {
        SCOPED_TRACE(id);
        Neu();
        SatinAufMittellinie();
        // Has to follow SatinAufMittellinie, which switches to reference-point mode.
        Modus(kWerkzeugBaustein);
        // After the reset no block is marked, so the command is refused first and then offered as
        // soon as the block is selected. This ties the offer to the marking.
        D().k().Reset(TRUE);
        EXPECT_FALSE(Angeboten(id));
        D().view.SelectBaustein(D().Block(), true);
        const Abdruck vorher = D().Nimm();
        EXPECT_TRUE(Angeboten(id));
        EXPECT_TRUE(Sende(id));
        EXPECT_EQ(Schritt(), "Mittellinie => Paare (F7)");
        // The conversion clears the centre-line mark from the block; the undo below must bring it
        // back along with the rest of the snapshot.
        EXPECT_FALSE(D().Block()->HasMittelLinienMarke());
        EXPECT_EQ(D().Nimm().ids, vorher.ids);
        ASSERT_TRUE(D().Undo());
        EXPECT_EQ(D().Nimm(), vorher);
    }
}

}  // namespace
