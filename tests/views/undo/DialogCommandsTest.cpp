// The block commands that run a dialog inside Do, with the dialogs
// scripted: a cancelled dialog leaves no history and the design as it was;
// a confirmed one is undone and redone by snapshots under serial ids, with
// the design's start needle and colours.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../document/DocumentUmgebung.h"
#include "LayoutDesign.h"
#include "UndoRunden.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "model/funktionen/NadelStopListe.h"
#include "views/undo/stichdaten/DialogCommands.h"
#include "views/undo/stichdaten/StichdatenBlockCommands.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"

namespace {

using layout_test::Abdruck;
using layout_test::LayoutDesign;

// The dialogs as a test scripts them.
class Dialoge : public StichdatenDialoge {
public:
    // False makes each scripted dialog answer as cancelled; the call is still counted.
    bool ok = true;
    // Needle and stop: the needle change put at the head of the second block.
    int nadelWechsel = 5;
    // Standard colours: the design's needle 1 becomes `neueNadel`; the
    // colours returned.
    int neueNadel = 4;
    // The colour count handed back through anzahl, which the command later reports as its count
    // after the change.
    int farbAnzahl = 3;
    std::vector<int> gesehen;  // the needles offered
    // Frames: the needle the frame is given; whether it loaded.
    int rahmenNadel = 6;
    RahmenErgebnis rahmenErgebnis = kRahmenGeladen;
    int aufrufe = 0;

    // Changes the data block at index 1 of the stitch order, so the design needs at least two data
    // blocks when ok is set. On cancel the design is not touched.
    bool NadelStopZuordnen(CEdit_View* view, const COLORREF*) override {
        ++aufrufe;
        if (ok) {
            auto* zweiter =
                static_cast<CDatenBaustein*>(view->GetStickreihenfolge()->GetAt(int(1)));
            zweiter->SetLeadingNeedleChange(nadelWechsel);
        }
        return ok;
    }
    // The needles, colours and count are filled in even when ok is false. A cancelled run
    // therefore also shows that the command drops what the dialog wrote into its arguments.
    bool StandardfarbenUebernehmen(CEdit_View*, const CEdit_Doc::Farbeintrag vorher[],
                                   CNadelStopListe& nadeln, CEdit_Doc::Farbeintrag nachher[],
                                   int& anzahl) override {
        ++aufrufe;
        gesehen.clear();
        // The list has no count here; GetEintrag answers null past the last entry, and that ends
        // the loop. The same index addresses the entry in SetNeedle.
        for (int i = 0; const NadelStopEintrag* e = nadeln.GetEintrag(i); ++i) {
            gesehen.push_back(e->alteNadel);
            if (e->alteNadel == 1) {
                nadeln.SetNeedle(i, neueNadel);
            }
        }
        for (int i = 0; i < kFarbEintraege; ++i) {
            nachher[i] = vorher[i];
            // Gives each entry a red value that tells its index: entry 0 gets 10, entry 2 gets 12.
            // The other components stay as they were.
            nachher[i].rot = BYTE(10 + i);
        }
        anzahl = farbAnzahl;
        return ok;
    }
    // Only a loaded frame gets the new needle. With any other result the block is handed back as
    // it came, which is how a failed load is played.
    RahmenErgebnis RahmenAendern(CEdit_View*, CRahmenBaustein& block) override {
        ++aufrufe;
        if (!ok) {
            return kRahmenAbgebrochen;
        }
        if (rahmenErgebnis == kRahmenGeladen) {
            block.SetBorderNeedle(rahmenNadel);
        }
        return rahmenErgebnis;
    }
    // The error box: each report as shown.
    struct Meldung {
        CString titel;
        long code;
        std::string modul;
        WORD zeile;
        CString text;
    };
    // Reports in the order they came; the test clears them between cases, as the fixture's dialogs
    // serve all cases of one test.
    std::vector<Meldung> meldungen;
    int FehlerMelden(const CString& titel, long code, const char* modul, WORD zeile, const char*,
                     const CString& text) override {
        meldungen.push_back({titel, code, modul, zeile, text});
        return 1;
    }
    // Null stands for a cancelled dialog. Otherwise the new frame belongs to the caller, as no
    // pointer to it is kept here.
    CRahmenBaustein* RahmenNeu(CEdit_View*) override {
        ++aufrufe;
        if (!ok) {
            return nullptr;
        }
        auto* rahmen = new CRahmenBaustein();
        rahmen->SetBorderNeedle(rahmenNadel);
        return rahmen;
    }
};

class DialogCommands : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        AddStichdatenCommandTexte();
        // The dialogs are reached through one global pointer. The former value is kept so that
        // TearDown can put it back.
        vorher = SetStichdatenDialoge(&dialoge);
    }
    void TearDown() override {
        // Must happen before the fixture goes, since dialoge is its member and the global pointer
        // would otherwise outlive it.
        SetStichdatenDialoge(vorher);
        DocumentUmgebung::TearDown();
    }
    Dialoge dialoge;
    StichdatenDialoge* vorher = nullptr;
};

int StartNadel(LayoutDesign& d) {
    return d.doc.GetAnfangszustand().GetNadel();
}

// Reads the red value of every colour entry of the document, so that one vector comparison covers
// the whole table.
std::vector<int> Rot(LayoutDesign& d) {
    CEdit_Doc::Farbeintrag farben[StichdatenDialoge::kFarbEintraege];
    d.doc.GetFarbEintraege(farben, StichdatenDialoge::kFarbEintraege);
    std::vector<int> rot;
    for (const auto& f : farben) {
        rot.push_back(f.rot);
    }
    return rot;
}

TEST_F(DialogCommands, CancelledDialogsLeaveNoHistoryAndTheDesignAsItWas) {
    dialoge.ok = false;
    LayoutDesign d;
    const Abdruck vorher = d.Nimm();
    EXPECT_FALSE(d.Fuehre(new NadelStopZuordnenCommand()));
    EXPECT_FALSE(d.Fuehre(new StandardfarbenCommand()));
    EXPECT_FALSE(d.Fuehre(new RahmenEinfuegenCommand()));
    // One call for each command: all three got as far as their dialog and were stopped only by its
    // answer.
    EXPECT_EQ(dialoge.aufrufe, 3);
    EXPECT_EQ(d.Nimm(), vorher);
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
    // Without dialogs nothing runs; a block that is no frame is refused.
    SetStichdatenDialoge(nullptr);
    EXPECT_FALSE(d.Fuehre(new NadelStopZuordnenCommand()));
    SetStichdatenDialoge(&dialoge);
    dialoge.ok = true;
    // The block at index 1 is no frame. The refusal comes before the dialog is asked, so the count
    // stays at 3 although ok is set again.
    EXPECT_FALSE(d.Fuehre(new RahmenAendernCommand(d.IdAt(1))));
    EXPECT_EQ(dialoge.aufrufe, 3);
}

TEST_F(DialogCommands, NeedleAndStopAssignmentUndoesAndRedoesTheWholeDesign) {
    LayoutDesign d;
    const Abdruck vorher = d.Nimm();
    ASSERT_TRUE(d.Fuehre(new NadelStopZuordnenCommand()));
    const Abdruck nachher = d.Nimm();
    // Makes sure the command changed something; otherwise the undo rounds below would pass without
    // proving anything.
    EXPECT_NE(nachher, vorher);
    layout_test::UndoRedoRunden(d, vorher, nachher);
}

TEST_F(DialogCommands, StandardColoursRemapTheNeedlesAndTakeTheColours) {
    LayoutDesign d;
    const Abdruck vorher = d.Nimm();
    const std::vector<int> rotVorher = Rot(d);
    const int startVorher = StartNadel(d);
    auto* c = new StandardfarbenCommand();
    ASSERT_TRUE(d.Fuehre(c));
    // The design offers a single entry, needle 1, which the scripted dialog turns into needle 4.
    EXPECT_EQ(dialoge.gesehen, std::vector<int>{1});
    EXPECT_EQ(c->GetFarbAnzahlNachher(), 3);
    const Abdruck nachher = d.Nimm();
    const std::vector<int> rotNachher = Rot(d);
    const int startNachher = StartNadel(d);
    EXPECT_EQ(rotNachher[0], 10);
    EXPECT_EQ(rotNachher[2], 12);
    // The remapping may show in the blocks or only in the start needle, so either one is accepted
    // as proof.
    EXPECT_TRUE(nachher != vorher || startNachher == dialoge.neueNadel);
    // The second round checks that the snapshots are still usable after each has been swapped in
    // once. Blocks, colours and start needle are compared separately, and all three must follow.
    for (int runde = 0; runde < 2; ++runde) {
        ASSERT_TRUE(d.Undo());
        EXPECT_EQ(d.Nimm(), vorher);
        EXPECT_EQ(Rot(d), rotVorher);
        EXPECT_EQ(StartNadel(d), startVorher);
        ASSERT_TRUE(d.Redo());
        EXPECT_EQ(d.Nimm(), nachher);
        EXPECT_EQ(Rot(d), rotNachher);
        EXPECT_EQ(StartNadel(d), startNachher);
    }
    EXPECT_EQ(c->GetName(),
              "Standardfarben \xFC"
              "bernehmen");
}

TEST_F(DialogCommands, AFrameInsertedFirstInTheStitchOrderSetsTheStartNeedle) {
    // An empty design makes the inserted frame the first block of the stitch order, and only then
    // does its needle become the design's start needle.
    LayoutDesign d(0);
    const int start = StartNadel(d);
    auto* c = new RahmenEinfuegenCommand();
    ASSERT_TRUE(d.Fuehre(c));
    ASSERT_EQ(d.doc.GetBausteine().GetCount(), 1);
    EXPECT_EQ(d.IdAt(0), c->GetBlockId());
    EXPECT_EQ(d.view.AuswahlIds(), std::vector<int>{c->GetBlockId()});
    EXPECT_EQ(StartNadel(d), dialoge.rahmenNadel);
    const Abdruck nachher = d.Nimm();
    ASSERT_TRUE(d.Undo());
    EXPECT_TRUE(d.doc.GetBausteine().IsEmpty());
    EXPECT_TRUE(d.doc.GetStichfolgeListe().IsEmpty());
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Nimm(), nachher);
    EXPECT_EQ(StartNadel(d), dialoge.rahmenNadel);
    // Shows that the design did not start with the frame's needle, as the checks above would then
    // prove nothing.
    ASSERT_NE(start, dialoge.rahmenNadel);
}

// Undo took the block back but left the start needle the frame had given
// the design.
TEST_F(DialogCommands, UndoOfAFrameGivesTheStartNeedleBack) {
    LayoutDesign d(0);
    const int start = StartNadel(d);
    ASSERT_TRUE(d.Fuehre(new RahmenEinfuegenCommand()));
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(StartNadel(d), start);
    ASSERT_TRUE(d.Redo());
    // Read after the redo, because the change command has to find the block that the redo put
    // back.
    const int id = d.IdAt(0);
    dialoge.rahmenNadel = 9;
    ASSERT_TRUE(d.Fuehre(new RahmenAendernCommand(id)));
    EXPECT_EQ(StartNadel(d), 9);
    ASSERT_TRUE(d.Undo());
    // Undoing the change goes back one step only: to 6, the needle the insertion had set, not to
    // the start needle of the empty design.
    EXPECT_EQ(StartNadel(d), 6);
}

TEST_F(DialogCommands, ChangingAFrameSwapsItsCopiesUnderItsId) {
    LayoutDesign d;
    auto* rahmen = new CRahmenBaustein();
    rahmen->SetBorderNeedle(2);
    // Appended behind the blocks the design already has, in both lists, so the frame is not first
    // in the stitch order. The block is in the document before its id is read below.
    d.doc.GetBausteine().AddTail(rahmen);
    d.doc.GetStichfolgeListe().AddTail(rahmen);
    d.view.RenumberLists();
    const int id = rahmen->GetId();
    const int start = StartNadel(d);
    const Abdruck vorher = d.Nimm();
    ASSERT_TRUE(d.Fuehre(new RahmenAendernCommand(id)));
    const Abdruck nachher = d.Nimm();
    EXPECT_NE(nachher, vorher);
    // Not the first of the stitch order: the start needle stays.
    EXPECT_EQ(StartNadel(d), start);
    layout_test::UndoRedoRunden(d, vorher, nachher);
    // Loading failed: still a history entry, the block unchanged by the dialog.
    dialoge.rahmenErgebnis = StichdatenDialoge::kRahmenNichtGeladen;
    // The dialog reports that loading failed, yet the command counts as done: only a cancelled
    // dialog keeps it out of the history.
    EXPECT_TRUE(d.Fuehre(new RahmenAendernCommand(id)));
}

}  // namespace

namespace {

// A block whose coordinate operations answer a code and count their calls.
class FehlerBaustein : public CDatenBaustein {
public:
    explicit FehlerBaustein(int code) : m_nCode(code) {}
    int KoordinatenProzessor() override { return Rufe(); }
    int DistanzAnpassung(const int32_t (&)[5]) override { return Rufe(); }
    int aufrufe = 0;

private:
    // Shared by both coordinate operations, so one counter serves whichever command a case runs.
    int Rufe() {
        ++aufrufe;
        return m_nCode;
    }
    int m_nCode;
};

// The first code other than 0 goes to the error box with the command's
// caption, module, line and text; the blocks after it are left out and the
// command still enters the history.
TEST_F(DialogCommands, ACoordinateErrorIsReportedOnceAndStopsTheBlocks) {
    struct Fall {
        const char* name;
        // A factory instead of a finished command, since each case needs a new one to hand to its
        // own design.
        std::function<UndoCommand*()> befehl;
        const char* titel;
        WORD zeile;
        const char* text;
    };
    const Fall faelle[] = {
        {"Koordinatenprozessor", [] { return new KoordinatenprozessorCommand(); },
         "Koordinatenprozessor", 626, "Fehler bei Berechung der Koordinaten"},
        {"Distanz", [] { return new DistanzAnpassungCommand({1, 2, 3, 4, 5}); },
         "Distanz Anpassung", 681, "Fehler bei Umrechnung"},
    };
    for (const Fall& fall : faelle) {
        dialoge.meldungen.clear();
        LayoutDesign d(0);
        auto* gut = new FehlerBaustein(0);
        auto* schlecht = new FehlerBaustein(-3);
        // Has a code of its own, 5. If the run went on past the faulty block, both its counter and
        // a second report would show it.
        auto* danach = new FehlerBaustein(5);
        for (CDatenBaustein* b : {static_cast<CDatenBaustein*>(gut), static_cast<CDatenBaustein*>(schlecht),
                                  static_cast<CDatenBaustein*>(danach)}) {
            d.doc.GetBausteine().AddTail(b);
            d.doc.GetStichfolgeListe().AddTail(b);
        }
        d.view.RenumberLists();
        // All three must be selected, in this order, for the error to fall between a good block
        // and one that is left out.
        d.Waehle({0, 1, 2});
        EXPECT_TRUE(d.Fuehre(fall.befehl())) << fall.name;
        EXPECT_EQ(gut->aufrufe, 1) << fall.name;
        EXPECT_EQ(schlecht->aufrufe, 1) << fall.name;
        EXPECT_EQ(danach->aufrufe, 0) << fall.name;
        ASSERT_EQ(dialoge.meldungen.size(), 1u) << fall.name;
        const Dialoge::Meldung& m = dialoge.meldungen[0];
        EXPECT_EQ(m.titel, CString(fall.titel)) << fall.name;
        EXPECT_EQ(m.code, -3) << fall.name;
        EXPECT_EQ(m.modul, "BSModusStichdatenUndo") << fall.name;
        EXPECT_EQ(m.zeile, fall.zeile) << fall.name;
        EXPECT_EQ(m.text, CString(fall.text)) << fall.name;
    }
}

}  // namespace
