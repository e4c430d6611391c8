// The lettering-shape commands: handle drags of envelope texts, texts put
// on and taken off help lines, envelopes set, changed and removed, fit
// mode and angles, each undone and redone; a text block that vanished
// makes Do and Redo fail.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "../../document/DesignBloecke.h"
#include "../../document/DocumentUmgebung.h"
#include "TextEditDesign.h"
#include "common/ProgramFolders.h"
#include "views/undo/HuellformCommands.h"
#include "views/undo/KivoCommands.h"

namespace {

using text_edit_test::Bytes;
using text_edit_test::TextEditDesign;

// Takes a block out of the design as a deletion elsewhere would.
struct Entferner : BausteinUndoCommand {
    // These three steps are not called here. The struct is wanted for the RemoveById it inherits,
    // which Verschwinde uses directly, with no history entry.
    bool Do(CVuqView*) override { return false; }
    bool Undo(CVuqView*) override { return false; }
    bool Redo(CVuqView*) override { return false; }
};

// The selection and the controller's current text are dropped first, so neither still refers to
// the block when it is removed. The ASSERT leaves only this helper when it fails: the calling test
// records the failure but runs on.
void Verschwinde(TextEditDesign& d, int id) {
    d.view.DeselectBaustein(nullptr);
    d.c->SetCurrent(nullptr, nullptr, nullptr);
    Entferner entferner;
    ASSERT_TRUE(entferner.RemoveById(&d.view, id));
}

class HuellformCommands : public DocumentUmgebung {
protected:
    // The order counts: the base class provides m_folder, the program path then points at it, and
    // the ini file lies there before the design is built.
    void SetUp() override {
        DocumentUmgebung::SetUp();
        SetPfad(kPfadProgramm, CString(m_folder.string().c_str()));
        // The stream is a temporary, so it is closed at the end of this statement and the file is
        // complete on disk for whatever reads it next. The two envelopes differ only in the second
        // value of Oben1, 130 for Bogen and 70 for Welle.
        std::ofstream(m_folder / "zezeve.ini")
            << "[ENVELOPEBogen]\n"
               "AnzahlOben=3\nOben0=0, 100, 2\nOben1=50, 130, 2\nOben2=100, 100, 2\n"
               "AnzahlUnten=2\nUnten0=0, 0, 1\nUnten1=100, 0, 1\n"
               "[ENVELOPEWelle]\n"
               "AnzahlOben=3\nOben0=0, 100, 2\nOben1=50, 70, 2\nOben2=100, 100, 2\n"
               "AnzahlUnten=2\nUnten0=0, 0, 1\nUnten1=100, 0, 1\n";
        AddKivoHuelleCommandTexte();
        d = std::make_unique<TextEditDesign>();
        // The qualified name calls CVuqView's own version, whatever the class of the design's view
        // declares itself.
        d->view.CVuqView::SetToolCmd(kWerkzeugBaustein);
    }
    // This runs SetUp backwards: the design goes first, while the paths and the base environment
    // it was built in still stand.
    void TearDown() override {
        d.reset();
        ResetPfade();
        DocumentUmgebung::TearDown();
    }

    // A typed text with the envelope "Bogen".
    CTextBaustein* Huellentext(const CFloatVect& at, const char* zeichen) {
        // The envelope is set through the history, so a step already exists when this returns; a
        // test that counts steps must read the count afterwards. The checks are EXPECT because
        // ASSERT cannot be used in a function that returns a value.
        CTextBaustein* text = d->Tippe(at, zeichen);
        EXPECT_TRUE(d->Fuehre(new HuelleSetzenCommand(text->GetId(), "Bogen")));
        EXPECT_EQ(text->GetTyp(), kTypText);
        return text;
    }
    // A straight drawing line of the length, in the design's drawing list.
    CHelplineBaustein* Linie(float laenge) {
        // The namespace must be spelled out, since the bare name would find this member and call
        // itself without end.
        CHelplineBaustein* linie = design_test::Linie(laenge);
        d->doc.GetZeichenlinien().AddTail(linie);
        d->doc.GetZeichenlinien().SetParent(0);
        return linie;
    }
    // Text and line go straight into the document's lists, not through a command, so the first
    // Undo in a test meets the command under test.
    CTextBaustein* TextAuf(CHelplineBaustein* linie) {
        CTextBaustein* text = design_test::TextAuf(linie);
        d->doc.GetBausteine().AddTail(text);
        d->doc.GetBausteine().SetParent(0);
        return text;
    }
    // Gives null both for an id that is not in the design and for a block that is no text. Tests
    // look blocks up again by id after Undo, since a restored copy is another object and the old
    // pointer may be stale.
    CTextBaustein* Text(int id) {
        return dynamic_cast<CTextBaustein*>(d->view.FindBaustein(id));
    }

    // Held by pointer so that it can be built after the ini file is written and destroyed before
    // the paths are reset.
    std::unique_ptr<TextEditDesign> d;
};

// Only a carries an envelope, and only its bytes are required to change, yet both blocks are
// selected and both must come back byte for byte.
TEST_F(HuellformCommands, UndoOfAnEnvelopeDragPutsBackTheSelectedBlocksAndRedoRepeatsIt) {
    CTextBaustein* a = Huellentext(CFloatVect(0, 0), "AB");
    CTextBaustein* b = d->Tippe(CFloatVect(0, 500), "C");
    const int idA = a->GetId();
    const int idB = b->GetId();
    a->CycleSelection(kAuswahlHuelle);
    d->view.SelectBaustein(a, false);
    d->view.SelectBaustein(b, true);
    // The command numbers the lists before it takes its copies.
    d->view.RenumberLists();
    const std::vector<BYTE> vorherA = Bytes(a);
    const std::vector<BYTE> vorherB = Bytes(b);
    ASSERT_TRUE(d->Fuehre(new TextZerrenCommand(CFloatVect(0, 80), 5)));
    const std::vector<BYTE> nachA = Bytes(Text(idA));
    ASSERT_NE(nachA, vorherA);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(Bytes(Text(idA)), vorherA);
    EXPECT_EQ(Bytes(Text(idB)), vorherB);
    // The vectors are compared in order, so a must again come before b in the selection, not just
    // be part of it.
    EXPECT_EQ(d->view.AuswahlIds(), (std::vector<int>{idA, idB}));
    // The text typed last stays the controller's, now as its restored copy.
    EXPECT_EQ(d->c->GetCurrentText(), Text(idB));
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(Bytes(Text(idA)), nachA);
}

// Nothing has been typed or selected in the fresh design. Both drag commands must report failure,
// and the number of history steps must stay as it was.
TEST_F(HuellformCommands, AnEnvelopeDragWithoutSelectionLeavesNoStep) {
    const int schritte = d->Schritte();
    EXPECT_FALSE(d->Fuehre(new TextZerrenCommand(CFloatVect(0, 80), 5)));
    EXPECT_FALSE(d->Fuehre(new KurventextZerrenCommand(CFloatVect(0, 80), 5)));
    EXPECT_EQ(d->Schritte(), schritte);
}

// Both texts lie on the same line. After Undo each must point to that very line object, which the
// pointer comparison checks, and not to a copy of it. The ids are kept aside because the blocks
// themselves may be replaced.
TEST_F(HuellformCommands, SeveralTextsTakenOffTheirLinesComeBackLinked) {
    CHelplineBaustein* linie = Linie(1000);
    CTextBaustein* a = TextAuf(linie);
    CTextBaustein* b = TextAuf(linie);
    const int ids[] = {a->GetId(), b->GetId()};
    d->view.SelectBaustein(a, false);
    d->view.SelectBaustein(b, true);
    ASSERT_TRUE(d->Fuehre(new TextVonKurveCommand()));
    for (int id : ids) {
        EXPECT_EQ(Text(id)->GetHelpline(), nullptr);
    }
    ASSERT_TRUE(d->Undo());
    for (int id : ids) {
        ASSERT_NE(Text(id), nullptr);
        EXPECT_EQ(Text(id)->GetTyp(), kTypTextAufLinie);
        EXPECT_EQ(Text(id)->GetHelpline(), linie);
    }
    ASSERT_TRUE(d->Redo());
    for (int id : ids) {
        EXPECT_EQ(Text(id)->GetHelpline(), nullptr);
    }
}

// The command gets neither text nor line as an argument; it works from the view's state, where the
// typed text and the editor's line are current.
TEST_F(HuellformCommands, UndoOfTextOnCurveTakesItOffAndRedoFindsTheLineByItsId) {
    CHelplineBaustein* linie = Linie(1000);
    CTextBaustein* text = d->Tippe(CFloatVect(0, 300), "AB");
    d->view.GetHelplineEditor().SetCurrent(linie);
    ASSERT_TRUE(d->Fuehre(new TextAufKurveCommand()));
    EXPECT_EQ(text->GetHelpline(), linie);
    // Controller and line editor are emptied before Undo. What Undo makes current again, and the
    // line Redo puts the text on, must therefore come from what the command recorded in Do.
    d->c->SetCurrent(nullptr, nullptr, nullptr);
    d->view.GetHelplineEditor().Clear();
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(text->GetHelpline(), nullptr);
    EXPECT_EQ(d->c->GetCurrentText(), text);
    EXPECT_EQ(d->c->GetCurrentLine(), text->GetFirstLine());
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(text->GetHelpline(), linie);
    EXPECT_EQ(d->view.GetHelplineEditor().GetCurrent(), linie);
}

// One text goes through a chain of steps. The bytes in mit, taken with Bogen set, are the
// reference twice: for undoing the removal and for undoing the change to Welle.
TEST_F(HuellformCommands, EnvelopesSetAndRemovedAreUndone) {
    CTextBaustein* text = d->Tippe(CFloatVect(0, 0), "AB");
    const int id = text->GetId();
    ASSERT_TRUE(d->Fuehre(new HuelleSetzenCommand(id, "Bogen")));
    EXPECT_EQ(Text(id)->GetTyp(), kTypText);
    ASSERT_TRUE(d->Undo());
    EXPECT_NE(Text(id)->GetTyp(), kTypText);
    ASSERT_TRUE(d->Redo());
    const std::vector<BYTE> mit = Bytes(Text(id));
    ASSERT_TRUE(d->Fuehre(new HuelleEntfernenCommand(id)));
    EXPECT_TRUE(Text(id)->GetEnvelopeName().IsEmpty());
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(Text(id)->GetEnvelopeName(), CString("Bogen"));
    // Three is the AnzahlOben of Bogen in the ini file, so the points came back along with the
    // name.
    EXPECT_EQ(Text(id)->GetEnvelopePoints1().GetSize(), 3);
    EXPECT_EQ(Bytes(Text(id)), mit);
    EXPECT_EQ(d->view.AuswahlIds(), std::vector<int>{id});
    ASSERT_TRUE(d->Fuehre(new HuelleAendernCommand(id, "Welle")));
    EXPECT_EQ(Text(id)->GetEnvelopeName(), CString("Welle"));
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(Bytes(Text(id)), mit);
}

struct AnpassungFall {
    int befehl;
    int modus;
};

// Each round ends with Redo, so the next one starts from the mode just set: the second goes from 0
// to 1 and back to 0, the third from 1 to 2 and back to 1. The text pointer is used throughout, so
// Undo has to change the block in place.
TEST_F(HuellformCommands, FitButtonsMapToTheirModesAndUndoRestoresTheModeBefore) {
    const AnpassungFall faelle[] = {{32993, 0}, {32994, 1}, {32995, 2}};
    CTextBaustein* text = TextAuf(Linie(1000));
    for (const AnpassungFall& fall : faelle) {
        EXPECT_EQ(KurventextAnpassungCommand::ModusFuer(fall.befehl), fall.modus);
        const int vorher = text->GetFitMode();
        ASSERT_TRUE(d->Fuehre(new KurventextAnpassungCommand(text->GetId(), fall.befehl)));
        EXPECT_EQ(text->GetFitMode(), fall.modus) << fall.befehl;
        ASSERT_TRUE(d->Undo());
        EXPECT_EQ(text->GetFitMode(), vorher) << fall.befehl;
        ASSERT_TRUE(d->Redo());
    }
}

// The commands are only built and asked for their names, never run, so the id 1 need not belong to
// a block.
TEST_F(HuellformCommands, AngleCommandsAreNamedByTheirField) {
    const struct {
        int welcher;
        const char* name;
    } faelle[] = {{0, "Startwinkel"}, {1, "Mittelwinkel"}, {2, "Endwinkel"}};
    for (const auto& fall : faelle) {
        KurventextWinkelCommand befehl(1, fall.welcher, 30.0);
        EXPECT_EQ(befehl.GetName(), CString(fall.name));
    }
    EXPECT_EQ(KurvenabstandCommand(1, 2.0).GetName(), CString("Kurvenabstand"));
    // The byte FC is the u umlaut in the Western code page. Splitting the literal ends the hex
    // escape there, whatever letter follows.
    EXPECT_EQ(HuelleSetzenCommand(1, "Bogen").GetName(), CString("H\xFC" "llform"));
}

// The distance is read back with a tolerance, but after Undo the whole block is compared byte for
// byte, so no other value may have shifted either.
TEST_F(HuellformCommands, CurveDistanceIsUndoneFromTheCopy) {
    CTextBaustein* text = TextAuf(Linie(1000));
    const int id = text->GetId();
    const std::vector<BYTE> vorher = Bytes(text);
    ASSERT_TRUE(d->Fuehre(new KurvenabstandCommand(id, 2.5)));
    double mm = 0;
    ASSERT_TRUE(Text(id)->GetCurveDistance(mm));
    EXPECT_NEAR(mm, 2.5, 1e-6);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(Bytes(Text(id)), vorher);
}

// The command for a text id, by name.
struct VerschwundenFall {
    // It becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // A factory and not a finished command, because the test needs two commands with different
    // ids, and the real id is known only once the text is typed.
    std::function<UndoCommand*(int id)> befehl;
};

class HuellformVerschwunden : public HuellformCommands,
                              public ::testing::WithParamInterface<VerschwundenFall> {};

// A text block that vanished makes Do and the Redo that would change it
// fail, instead of handing the view operation nothing.
TEST_P(HuellformVerschwunden, AVanishedBlockMakesDoAndRedoReturnFalse) {
    const VerschwundenFall& fall = GetParam();
    CTextBaustein* text = Huellentext(CFloatVect(0, 0), "AB");
    const int id = text->GetId();
    const int schritte = d->Schritte();
    // No block has the id 1000 higher, so Do must fail and the history must not grow.
    EXPECT_FALSE(d->Fuehre(fall.befehl(id + 1000)));
    EXPECT_EQ(d->Schritte(), schritte);

    // This command is run directly on the view and not through the history, so the test owns it
    // and can make the block vanish between Undo and Redo.
    std::unique_ptr<UndoCommand> befehl(fall.befehl(id));
    ASSERT_TRUE(befehl->Do(&d->view));
    ASSERT_TRUE(befehl->Undo(&d->view));
    Verschwinde(*d, id);
    EXPECT_FALSE(befehl->Redo(&d->view));
}

// Angle and distance are applied to an envelope text that lies on no line, and their Do must
// succeed there all the same.
INSTANTIATE_TEST_SUITE_P(
    Befehle, HuellformVerschwunden,
    ::testing::Values(
        VerschwundenFall{"HuelleEntfernen", [](int id) { return new HuelleEntfernenCommand(id); }},
        VerschwundenFall{"HuelleSetzen", [](int id) { return new HuelleSetzenCommand(id, "Welle"); }},
        VerschwundenFall{"HuelleAendern",
                         [](int id) { return new HuelleAendernCommand(id, "Welle"); }},
        VerschwundenFall{"Winkel", [](int id) { return new KurventextWinkelCommand(id, 0, 20.0); }},
        VerschwundenFall{"Kurvenabstand", [](int id) { return new KurvenabstandCommand(id, 2.0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The restoring Undo still puts the copy back when the block vanished.
TEST_F(HuellformCommands, TheRestoringUndoInsertsTheCopyOfAVanishedBlock) {
    CTextBaustein* text = Huellentext(CFloatVect(0, 0), "AB");
    const int id = text->GetId();
    HuelleEntfernenCommand befehl(id);
    ASSERT_TRUE(befehl.Do(&d->view));
    Verschwinde(*d, id);
    // The block is gone by now, so Undo can work only from the copy that Do took. The name Bogen
    // below shows that this copy dates from before the removal of the envelope.
    ASSERT_TRUE(befehl.Undo(&d->view));
    ASSERT_NE(Text(id), nullptr);
    EXPECT_EQ(Text(id)->GetEnvelopeName(), CString("Bogen"));
}

}  // namespace

namespace {

// A text that lies on no line is refused. For the other text the new direction is the opposite of
// its present one, so the command changes something whichever way it starts.
TEST_F(HuellformCommands, DirectionNeedsATextOnALineAndUndoTurnsItBack) {
    CTextBaustein* frei = d->Tippe(CFloatVect(0, 500), "A");
    EXPECT_FALSE(d->Fuehre(new KurventextRichtungCommand(frei->GetId(), false)));
    CTextBaustein* text = TextAuf(Linie(1000));
    const bool vorwaerts = text->IsForward();
    ASSERT_TRUE(d->Fuehre(new KurventextRichtungCommand(text->GetId(), !vorwaerts)));
    EXPECT_EQ(text->IsForward(), !vorwaerts);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(text->IsForward(), vorwaerts);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(text->IsForward(), !vorwaerts);
}

}  // namespace
