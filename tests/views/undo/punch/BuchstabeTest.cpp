// The alphabet editor's letter metrics as commands: each step is undone by
// the negated amount, and only the alphabet editor's view takes them.

#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "../../../document/DocumentUmgebung.h"
#include "AlphView.h"
#include "PunchDesign.h"
#include "document/alphabet/AlphEditDoc.h"
#include "views/undo/punch/BuchstabeCommand.h"

namespace {

using punch_test::FakeAlphView;

// The letter is attached to the view but is not made the document's current letter; tests that
// need one do so themselves, which leaves the refusals without a letter testable.
class BuchstabeTest : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        AddPunchCommandTexte();
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&view);
        view.block = &letter;
    }
    void TearDown() override {
        doc.GetUndoManager().Clear();
        DocumentUmgebung::TearDown();
    }
    bool Fuehre(UndoCommand* c) { return view.ExecuteCommand(c); }

    // Declared first and therefore destroyed last, since document and view both hold pointers to
    // it.
    CDatenBaustein letter;
    CAlphEditDoc doc;
    FakeAlphView view;
};

TEST_F(BuchstabeTest, BaseLineMovedAndUndoneIsTheOldValueAgain) {
    doc.SetAktuellerBuchstabe(&letter);
    AktuellerBuchstabe* b = doc.GetAktuellerBuchstabe();
    // The third value is the base line: 30, then 30 + 25 = 55 and 55 + 25 = 80. Undo takes 25 off
    // each time.
    b->SetMetrik(10, 20, 30, 400);
    ASSERT_TRUE(Fuehre(new GrundlinieCommand(25)));
    EXPECT_DOUBLE_EQ(b->GetGrundlinie(), 55);
    ASSERT_TRUE(Fuehre(new GrundlinieCommand(25)));  // a second step, not merged
    EXPECT_DOUBLE_EQ(b->GetGrundlinie(), 80);
    ASSERT_TRUE(doc.GetUndoManager().Undo(&view));
    EXPECT_DOUBLE_EQ(b->GetGrundlinie(), 55);
    ASSERT_TRUE(doc.GetUndoManager().Undo(&view));
    EXPECT_DOUBLE_EQ(b->GetGrundlinie(), 30);
    ASSERT_TRUE(doc.GetUndoManager().Redo(&view));
    EXPECT_DOUBLE_EQ(b->GetGrundlinie(), 55);
    EXPECT_EQ(GrundlinieCommand(1).GetName(), CString("Grundlinie"));
}

TEST_F(BuchstabeTest, MovingTheLetterMovesItsBlockAndUndoMovesItBack) {
    doc.SetAktuellerBuchstabe(&letter);
    const CFloatVect start = letter.GetOrigin();
    // The negated amount (-7, 3) must lead back exactly to the start.
    ASSERT_TRUE(Fuehre(new BuchstabeVerschiebenCommand(CFloatVect(7, -3))));
    EXPECT_EQ(letter.GetOrigin(), start + CFloatVect(7, -3));
    ASSERT_TRUE(doc.GetUndoManager().Undo(&view));
    EXPECT_EQ(letter.GetOrigin(), start);
}

TEST_F(BuchstabeTest, WithoutALetterOrOutsideTheAlphabetEditorNothingIsRecorded) {
    EXPECT_FALSE(Fuehre(new VorbreiteCommand(5)));
    // This view belongs to the design, not to the alphabet editor, so Do has to refuse it.
    punch_test::PunchView design;
    EXPECT_FALSE(NachbreiteCommand(5).Do(&design));
}

// The stretch and distortion commands: each drag of a handle is one step
// under its own name, undone and redone through the letter; without a
// letter or outside the alphabet editor nothing is recorded.
TEST_F(BuchstabeTest, StretchAndDistortionAreStepsUnderTheirNames) {
    // Holds a function instead of a command because the table is run several times and each run
    // needs a new object. The casts give every lambda the same return type, which the conversion
    // to this function pointer requires.
    struct Verzerrung {
        const char* name;
        UndoCommand* (*befehl)();
    };
    // The hex escape for the umlaut ends at the n, which is no hex digit.
    const Verzerrung faelle[] = {
        {"Oberl\xE4nge",
         [] { return static_cast<UndoCommand*>(new OberlaengeStreckenCommand(12)); }},
        {"Grundlinie",
         [] { return static_cast<UndoCommand*>(new GrundlinieStreckenCommand(12)); }},
        {"Oben verzerren",
         [] { return static_cast<UndoCommand*>(new VerzerrenObenCommand(12)); }},
        {"Unten verzerren",
         [] { return static_cast<UndoCommand*>(new VerzerrenUntenCommand(12)); }},
        {"Links verzerren",
         [] { return static_cast<UndoCommand*>(new VerzerrenLinksCommand(12)); }},
        {"Rechts verzerren",
         [] { return static_cast<UndoCommand*>(new VerzerrenRechtsCommand(12)); }},
    };
    punch_test::PunchView design;
    for (const Verzerrung& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Do is called past the view here, so the test itself has to own and free the command.
        std::unique_ptr<UndoCommand> fremd(fall.befehl());
        EXPECT_FALSE(fremd->Do(&design));
        EXPECT_FALSE(Fuehre(fall.befehl()));  // no letter yet
    }
    doc.SetAktuellerBuchstabe(&letter);
    for (const Verzerrung& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(Fuehre(fall.befehl()));
        // The name is read after each step, so every command must have become the newest entry,
        // not merged into the one before.
        EXPECT_EQ(doc.GetUndoManager().GetUndoName(), CString(fall.name));
    }
    // As many undos as there are cases must empty the history exactly, which also shows that the
    // refused attempts above left no entry.
    for (size_t i = 0; i < std::size(faelle); ++i) {
        ASSERT_TRUE(doc.GetUndoManager().Undo(&view));
    }
    EXPECT_FALSE(doc.GetUndoManager().CanUndo());
    for (size_t i = 0; i < std::size(faelle); ++i) {
        ASSERT_TRUE(doc.GetUndoManager().Redo(&view));
    }
    EXPECT_FALSE(doc.GetUndoManager().CanRedo());
}

}  // namespace
