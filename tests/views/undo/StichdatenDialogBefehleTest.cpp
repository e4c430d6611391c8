// The design view's stitch-data commands behind a dialog, through a
// scripted stand-in of the program's dialogs: OK runs the undoable
// command, Cancel changes nothing, and outside its conditions a command is
// neither offered nor does it open its dialog.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/segment/SegmentObject.h"
#include "parameters/ParaSatz.h"
#include "platform/ui/app/CmdUI.h"
#include "views/edit/EditView.h"
#include "views/undo/stichdaten/DialogCommands.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"
#include "Angebot.h"
#include "DistanzBaustein.h"
#include "LayoutDesign.h"
#include "punch/PunchDesign.h"

namespace {

using undo_test::Angebot;

// Answers every dialog with OK or Cancel and counts the dialogs shown.
class Dialoge : public StichdatenDialoge {
public:
    // These first four overrides do not go through Gezeigt(): they give a fixed answer of false,
    // kRahmenAbgebrochen or nullptr whatever ok says, and a call to them leaves gezeigt unchanged.
    bool NadelStopZuordnen(CEdit_View*, const COLORREF*) override { return false; }
    bool StandardfarbenUebernehmen(CEdit_View*, const CEdit_Doc::Farbeintrag*, CNadelStopListe&,
                                   CEdit_Doc::Farbeintrag*, int&) override {
        return false;
    }
    RahmenErgebnis RahmenAendern(CEdit_View*, CRahmenBaustein&) override { return kRahmenAbgebrochen; }
    CRahmenBaustein* RahmenNeu(CEdit_View*) override { return nullptr; }

    bool Neukalkulation(CEdit_View*, CParaSatz&) override { return Gezeigt(); }
    // The values are written before the answer is known, so they reach the command on Cancel as
    // well; a command that used them regardless would show up in the comparison of the design's
    // state. The answer is a set of bits: 0x09 on OK, 0 on Cancel.
    WORD KoordinatenSaeubern(CEdit_View*, short& mindestabstand, short& stichdistanz) override {
        mindestabstand = 30;
        stichdistanz = 500;
        return Gezeigt() ? WORD(0x01 | 0x08) : WORD(0);
    }
    bool Laserautomatik(CEdit_View*, int& laenge) override {
        laenge = 250;
        return Gezeigt();
    }
    bool Blockgrenze(CEdit_View*, SuchKriterien& kriterien) override {
        // Split where a stitch is 2 to 100 mm long.
        kriterien.art = 2;
        // The limits count tenths of a millimetre: 20 is 2 mm and 1000 is 100 mm.
        kriterien.minLaenge = 20;
        kriterien.maxLaenge = 1000;
        return Gezeigt();
    }
    bool Plattstichkorrektur(CEdit_View*, CBausteinList* bausteine, int& modus, int& winkel,
                             int& seite1, int& seite2) override {
        // A failed EXPECT_NE is only recorded and the answer still follows, so the test goes on to
        // its own checks.
        EXPECT_NE(bausteine, nullptr);
        modus = 1;
        winkel = 45;
        seite1 = 120;
        seite2 = 80;
        return Gezeigt();
    }
    bool Saeubern(CEdit_View*, short& von, short& bis) override {
        von = 0;
        bis = 5;
        return Gezeigt();
    }
    // Offered: what the view shows first; each place then gets a value of
    // its own.
    bool DistanzAnpassung(CEdit_View*, int32_t (&werte)[5]) override {
        // werte refers to the command's own array, so what was offered has to be copied before the
        // lines below overwrite it.
        angeboten.assign(std::begin(werte), std::end(werte));
        werte[kPlattstichDistanz] = 150;
        werte[kSteppstichDistanz] = 120;
        werte[kSteppstichLaenge] = 80;
        werte[kStepplinieLaenge] = 60;
        werte[kRhythmus] = 9;
        return Gezeigt();
    }
    std::vector<int32_t> angeboten;
    bool Stichteilung(CEdit_View*, int& art, int& laenge, int& minimum) override {
        art = 1;
        laenge = 20;
        minimum = 10;
        return Gezeigt();
    }

    // Tests set ok before they send a command and reset gezeigt wherever they count from zero; the
    // fixture is built anew for each test, so neither value carries over into the next one.
    bool ok = true;
    int gezeigt = 0;

private:
    // Counts a cancelled dialog too, so a test can tell "shown and cancelled" from "not shown at
    // all".
    bool Gezeigt() {
        ++gezeigt;
        return ok;
    }
};

enum Modus { kBlock, kBlockMarkiert, kElement, kStich };

struct Fall {
    const char* name;
    UINT id;
    Modus modus;
    const char* schritt;  // the history entry on OK
};

// The step names are compared byte by byte. The umlaut is the single byte 0xE4, so the command
// texts must use the same one-byte encoding and not UTF-8. Cleaning coordinates is listed twice
// because it works on marked blocks as well as on a selected element.
const Fall kFaelle[] = {
    {"Neukalkulation", kCmdNeukalkulation, kBlock, "Neukalkulation"},
    {"KoordinatenSaeubernBloecke", kCmdKoordinatenSaeubern, kBlockMarkiert, "Koordinaten s\xE4" "ubern"},
    {"KoordinatenSaeubernElement", kCmdKoordinatenSaeubern, kElement, "Koordinaten s\xE4" "ubern"},
    {"Laserautomatik", kCmdLaserautomatik, kBlock, "Laserautomatik"},
    {"Plattstichkorrektur", kCmdPlattstichkorrektur, kBlock, "Plattstichkorrektur"},
    {"Saeubern", kCmdSaeubern, kBlock, "S\xE4" "ubern"},
    {"Stichteilung", kCmdStichteilung, kBlock, "Stichteilung"},
};

// The commands that take plain coordinate blocks only: on the layout
// design of raw-stitch blocks.
const Fall kKoordinatenFaelle[] = {
    {"AutoBlock", kCmdAutoBlock, kBlock, "autoBlock"},
    {"DistanzAnpassung", kCmdDistanzAnpassung, kBlock, "Distanz Anpassung"},
    {"DistanzAnpassungMarked", kCmdDistanzAnpassung, kBlockMarkiert, "Distanz Anpassung"},
};

class StichdatenDialogBefehle : public ::testing::Test {
protected:
    // The dialogs are registered outside the fixture, in a place that outlives it. The earlier
    // registration is kept in vorher and put back by TearDown(), which runs before dialoge is
    // destroyed, so no pointer to a dead object stays behind.
    void SetUp() override {
        AddStichdatenCommandTexte();
        d.BaueMuster();
        vorher = SetStichdatenDialoge(&dialoge);
    }
    void TearDown() override { SetStichdatenDialoge(vorher); }

    // In block mode the input context holds no element, as after leaving
    // one; the block commands' undo replaces the blocks.
    void Stelle(Modus modus) {
        // Selection and input context are cleared before the switch, because several cases run on
        // one fixture: blocks marked for kBlockMarkiert would otherwise still be marked when a
        // later case asks for plain kBlock.
        d.view.DeselectBaustein(nullptr);
        d.k().Reset(TRUE);
        switch (modus) {
        case kBlock:
            // The qualified name calls CVuqView's version directly, past any override in the
            // view's own class.
            d.view.CVuqView::SetToolCmd(kWerkzeugBaustein);
            break;
        case kBlockMarkiert:
            d.view.CVuqView::SetToolCmd(kWerkzeugBaustein);
            d.view.SelectBaustein(d.Block(), true);
            break;
        case kElement:
            d.view.CVuqView::SetToolCmd(kWerkzeugKoordinaten);
            // An object of kind kObjektRunning is one that cleaning coordinates accepts; the test
            // of the refusals swaps it for a kObjektStich in the same mode.
            d.Waehle(d.ObjektDerArt(kObjektRunning), 1);
            break;
        case kStich:
            d.view.CVuqView::SetToolCmd(kWerkzeugStich);
            break;
        }
    }
    // The result tells only that the view took the command, not that anything was changed: it is
    // expected to be true after Cancel and for a command that is not offered.
    bool Sende(UINT id) { return d.view.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr) != FALSE; }
    // Asks the way a menu does before it opens: the update handler for the id reports through ui,
    // and ui.an holds the answer, so the result of OnCmdMsg is not needed.
    bool Angeboten(UINT id) {
        Angebot ui;
        ui.m_nID = id;
        d.view.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.an;
    }

    punch_test::PunchDesign d;
    Dialoge dialoge;
    StichdatenDialoge* vorher = nullptr;
};

TEST_F(StichdatenDialogBefehle, CancelChangesNothingOkRunsTheCommandAndIsUndone) {
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        // An empty history makes CanUndo() speak for this case alone.
        d.doc.GetUndoManager().Clear();
        Stelle(fall.modus);
        const layout_test::Abdruck davor = d.Nimm();
        EXPECT_TRUE(Angeboten(fall.id));
        // Cancel has to come first. After it the history is still empty and the design still
        // equals davor; in the other order the step left by OK would make CanUndo() true in the
        // Cancel round, where false is expected.
        for (bool ok : {false, true}) {
            dialoge.gezeigt = 0;
            dialoge.ok = ok;
            EXPECT_TRUE(Sende(fall.id));
            EXPECT_EQ(dialoge.gezeigt, 1);
            EXPECT_EQ(d.doc.GetUndoManager().CanUndo(), ok);
            if (!ok) {
                EXPECT_EQ(d.Nimm(), davor);
            }
        }
        // Stops the test here if there is no step, since the name and the undo below need one.
        ASSERT_TRUE(d.doc.GetUndoManager().CanUndo());
        EXPECT_EQ(std::string(d.doc.GetUndoManager().GetUndoName()), fall.schritt);
        ASSERT_TRUE(d.Undo());
        EXPECT_EQ(d.Nimm(), davor);
    }
}

TEST_F(StichdatenDialogBefehle, OutsideTheirConditionsNotOfferedAndNoDialog) {
    struct Aus {
        const char* name;
        UINT id;
        Modus modus;
    };
    const Aus faelle[] = {
        {"NeukalkulationOutsideBlockMode", kCmdNeukalkulation, kStich},
        {"LaserautomatikOutsideBlockMode", kCmdLaserautomatik, kStich},
        {"PlattstichkorrekturOutsideBlockMode", kCmdPlattstichkorrektur, kStich},
        {"SaeubernOutsideBlockMode", kCmdSaeubern, kStich},
        {"StichteilungOutsideBlockMode", kCmdStichteilung, kStich},
        // The block form needs marked blocks.
        {"KoordinatenSaeubernNothingMarked", kCmdKoordinatenSaeubern, kBlock},
        {"KoordinatenSaeubernStitchMode", kCmdKoordinatenSaeubern, kStich},
    };
    // Taken once before the first Stelle() and compared after the last refusal, so the test relies
    // on changes of tool and selection leaving no trace in the Abdruck.
    const layout_test::Abdruck davor = d.Nimm();
    // With OK as the answer, a dialog opened by mistake would also let its command run, and the
    // history check at the end would notice.
    dialoge.ok = true;
    for (const Aus& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Stelle(fall.modus);
        dialoge.gezeigt = 0;
        EXPECT_FALSE(Angeboten(fall.id));
        EXPECT_TRUE(Sende(fall.id));
        EXPECT_EQ(dialoge.gezeigt, 0);
    }
    // In reference-point mode raw stitches are not cleaned.
    Stelle(kElement);
    // Replaces the running object that Stelle() has just selected; the mode stays the same, so the
    // kind of object alone decides the refusal.
    d.Waehle(d.ObjektDerArt(kObjektStich), 1);
    dialoge.gezeigt = 0;
    EXPECT_FALSE(Angeboten(kCmdKoordinatenSaeubern));
    EXPECT_TRUE(Sende(kCmdKoordinatenSaeubern));
    EXPECT_EQ(dialoge.gezeigt, 0);
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
    EXPECT_EQ(d.Nimm(), davor);
}

TEST_F(StichdatenDialogBefehle, OnRawStitchBlocksOkRunsAndUndoesCancelChangesNothing) {
    for (const Fall& fall : kKoordinatenFaelle) {
        SCOPED_TRACE(fall.name);
        // A new design per case gives an empty history and no marks from the case before. Its view
        // still reaches the fixture's dialoge, as the registration belongs to no particular view.
        layout_test::LayoutDesign l;
        l.view.CVuqView::SetToolCmd(kWerkzeugBaustein);
        if (fall.modus == kBlockMarkiert) {
            l.Waehle({1, 2});
        }
        const layout_test::Abdruck davor = l.Nimm();
        // Does what Sende() does, but on the view of l; Sende() would address the fixture's own
        // design d.
        auto sende = [&] { return l.view.OnCmdMsg(fall.id, CN_COMMAND, nullptr, nullptr) != FALSE; };
        Angebot ui;
        ui.m_nID = fall.id;
        l.view.OnCmdMsg(fall.id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        EXPECT_TRUE(ui.an);
        dialoge.ok = false;
        dialoge.gezeigt = 0;
        EXPECT_TRUE(sende());
        EXPECT_EQ(dialoge.gezeigt, 1);
        EXPECT_FALSE(l.doc.GetUndoManager().CanUndo());
        EXPECT_EQ(l.Nimm(), davor);
        dialoge.ok = true;
        EXPECT_TRUE(sende());
        // gezeigt is not reset after the Cancel round: 1 from Cancel plus 1 from OK gives 2, so
        // each command opened exactly one dialog.
        EXPECT_EQ(dialoge.gezeigt, 2);
        ASSERT_TRUE(l.doc.GetUndoManager().CanUndo());
        EXPECT_EQ(std::string(l.doc.GetUndoManager().GetUndoName()), fall.schritt);
        ASSERT_TRUE(l.Undo());
        EXPECT_EQ(l.Nimm(), davor);
    }
}

// The dialog's values reach every target block in their places: satin
// distance, running distance, running stitch length, running-line length,
// rhythm; the dialog is offered its defaults.
TEST_F(StichdatenDialogBefehle, DistanceAdjustmentHandsTheDialogsValuesToEveryBlockInOrder) {
    layout_test::LayoutDesign l(0);
    const std::vector<undo_test::DistanzBaustein*> bloecke = undo_test::DistanzBausteine(l, 2);
    dialoge.ok = true;
    EXPECT_TRUE(l.view.OnCmdMsg(kCmdDistanzAnpassung, CN_COMMAND, nullptr, nullptr));
    ASSERT_TRUE(l.doc.GetUndoManager().CanUndo());
    EXPECT_EQ(dialoge.angeboten, (std::vector<int32_t>{100, 100, 100, 100, 0}));
    // These are the numbers Dialoge::DistanzAnpassung() fills in. They all differ, so two swapped
    // places, such as 120 before 150, would fail the comparison.
    const std::vector<int32_t> erwartet = {150, 120, 80, 60, 9};
    for (const undo_test::DistanzBaustein* block : bloecke) {
        EXPECT_EQ(block->erhalten, erwartet);
    }
}

// The distance adjustment takes no block with outline-based objects.
TEST_F(StichdatenDialogBefehle, DistanceAdjustmentRefusesStitchObjects) {
    // The same mode lets the adjustment run on the raw-stitch design, so here the content of the
    // blocks is what rules it out.
    Stelle(kBlock);
    dialoge.gezeigt = 0;
    EXPECT_FALSE(Angeboten(kCmdDistanzAnpassung));
    EXPECT_TRUE(Sende(kCmdDistanzAnpassung));
    EXPECT_EQ(dialoge.gezeigt, 0);
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
}

// A satin entered as centre line becomes point pairs, in block mode on
// the marked blocks only; pairs alone offer nothing.
TEST_F(StichdatenDialogBefehle, CentreLineToPairsNeedsAMarkedCentreLineSatin) {
    // The block is marked but its satin carries no centre-line mark yet, which shows that marking
    // alone is not enough.
    Stelle(kBlockMarkiert);
    EXPECT_FALSE(Angeboten(kCmdMittellinieInPaare));
    EXPECT_TRUE(Sende(kCmdMittellinieInPaare));
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());

    // The satin's centre line as a centre-line input leaves it.
    auto* satin = dynamic_cast<CSegmentObject*>(
        d.Block()->GetDataList()->GetObjectAt(d.ObjektDerArt(kObjektSegment)));
    ASSERT_NE(satin, nullptr);
    ASSERT_GT(satin->Mittellinie().GetSize(), 0);
    // Sets the flag on the first point and keeps the other bits of kind. The model is changed
    // directly, past the undo manager, so the history stays empty until the command runs.
    satin->Mittellinie().ElementAt(0).kind |= SegmentPunkt::Mittelmarke;
    ASSERT_TRUE(d.Block()->HasMittelLinienMarke());

    // With the centre-line mark now present, the command is still refused as long as no block is
    // marked, and also for a selected element.
    Stelle(kBlock);
    EXPECT_FALSE(Angeboten(kCmdMittellinieInPaare));
    Stelle(kElement);
    EXPECT_FALSE(Angeboten(kCmdMittellinieInPaare));
    Stelle(kBlockMarkiert);
    // Taken after the mark was set, so the undo has to bring the mark back as well.
    const layout_test::Abdruck davor = d.Nimm();
    EXPECT_TRUE(Angeboten(kCmdMittellinieInPaare));
    EXPECT_TRUE(Sende(kCmdMittellinieInPaare));
    ASSERT_TRUE(d.doc.GetUndoManager().CanUndo());
    EXPECT_EQ(std::string(d.doc.GetUndoManager().GetUndoName()), "Mittellinie => Paare (F7)");
    EXPECT_FALSE(d.Block()->HasMittelLinienMarke());
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), davor);
    // Asks d.Block() again and not satin: the undo of block commands replaces the blocks, so a
    // pointer into the old one must not be used after it.
    EXPECT_TRUE(d.Block()->HasMittelLinienMarke());
}

TEST_F(StichdatenDialogBefehle, WithoutRegisteredDialogsNothingHappens) {
    // Takes back the registration made by SetUp(); TearDown() still restores vorher afterwards.
    SetStichdatenDialoge(nullptr);
    const layout_test::Abdruck davor = d.Nimm();
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        Stelle(fall.modus);
        // The modes are those in which the commands otherwise run, so only the lack of dialogs can
        // hold them back. They are still taken by the view, but must end without a step.
        EXPECT_TRUE(Sende(fall.id));
    }
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
    EXPECT_EQ(d.Nimm(), davor);
}

}  // namespace
