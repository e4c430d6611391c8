// The design view's text commands: typing, deleting and new lines undone
// and redone with the letters', lines' and texts' serial ids; stop and trim,
// the clean-up of empty trailing lines, and the attribute setters as one
// undo step each, all undone back to the design's bytes.

#include <gtest/gtest.h>

#include <random>

#include "../../document/DocumentUmgebung.h"
#include "TextEditDesign.h"
#include "views/undo/SchabloneTextCommand.h"
#include "views/undo/TextAttributCommands.h"
#include "views/undo/TextAufraeumenCommand.h"

namespace {

using text_edit_test::Abbild;
using text_edit_test::TextEditDesign;

using TextEditCommandsTest = DocumentUmgebung;

// The cast is unchecked: the caller must pass a text whose letters are CBuchstabe and the index of
// a letter that exists.
CBuchstabe* Letter(CTextBaustein* text, int index) {
    return static_cast<CBuchstabe*>(text->GetLetterAt(index));
}

// The current letter is the one in front of the caret, so index 0 in "AB" puts the caret between A
// and B. The selection is cleared so that a following CaretRight(true) starts a new one from here.
void CaretNach(CTextController& c, CTextBaustein* text, int index) {
    CBuchstabe* l = Letter(text, index);
    c.SetCurrent(text, text->FindLineOfLetter(l), l);
    c.ClearSelection();
}

TEST_F(TextEditCommandsTest, ThreeLettersDeletedOneByOneComeBackWithTheirIds) {
    TextEditDesign d;
    CTextBaustein* text = d.Tippe(CFloatVect(0, 0), "ABCDE");
    const Abbild vorher = d.Nimm();
    for (int i = 0; i < 3; ++i) {
        // With 1 as its first argument the command deletes the letter before the caret. Typing
        // leaves the caret behind E, so the three steps take E, D and C.
        ASSERT_TRUE(d.Fuehre(new ZeichenLoeschenCommand(1, 0)));
    }
    EXPECT_EQ(d.Text(0), "AB");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(d.Undo());
    }
    EXPECT_EQ(d.Text(0), "ABCDE");
    EXPECT_EQ(d.Nimm(), vorher);
    // The text is still the same object: deleting and undoing change its letters but do not
    // replace it.
    EXPECT_EQ(d.c->GetCurrentText(), text);
}

TEST_F(TextEditCommandsTest, DeletingASelectionAcrossALineBreakComesBackWhole) {
    TextEditDesign d;
    CTextBaustein* text = d.Tippe(CFloatVect(0, 0), "AB\nCD");
    const Abbild vorher = d.Nimm();
    CaretNach(*d.c, text, 0);
    // From behind A the three moves pass B, the line break and C. The break is part of the
    // selection but does not appear in the selection's text, which reads "BC".
    d.c->CaretRight(true);
    d.c->CaretRight(true);
    d.c->CaretRight(true);
    ASSERT_EQ(std::string(d.c->GetSelectionText()), "BC");
    // With a selection the command removes all of it in one step, here including the break, so A
    // and D end up next to each other and a single undo is enough.
    ASSERT_TRUE(d.Fuehre(new ZeichenLoeschenCommand(1, 0)));
    EXPECT_EQ(d.Text(0), "AD");
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Text(0), "AD");
}

TEST_F(TextEditCommandsTest, UndoingTheDeletionOfALineBreakGivesTheLineItsId) {
    TextEditDesign d;
    CTextBaustein* text = d.Tippe(CFloatVect(0, 0), "AB\nCD");
    // The id is noted now because the deletion removes this line; the line that undo brings back
    // must carry the same one.
    const int zweite = text->GetNextLine(text->GetFirstLine())->GetId();
    const Abbild vorher = d.Nimm();
    // A line without a current letter means the caret stands at the start of that line, before C.
    // Deleting backwards from there removes the break and joins the two lines.
    d.c->SetCurrent(text, text->GetNextLine(text->GetFirstLine()), nullptr);
    ASSERT_TRUE(d.Fuehre(new ZeichenLoeschenCommand(1, 0)));
    EXPECT_EQ(text->GetChildren().GetCount(), 1);
    ASSERT_TRUE(d.Undo());
    ASSERT_EQ(text->GetChildren().GetCount(), 2);
    EXPECT_EQ(text->GetNextLine(text->GetFirstLine())->GetId(), zweite);
    EXPECT_EQ(d.Nimm(), vorher);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(text->GetChildren().GetCount(), 1);
}

TEST_F(TextEditCommandsTest, CleanUpRemovesTwoEmptyLinesAndAnEmptiedTextBothComeBack) {
    TextEditDesign d;
    d.Tippe(CFloatVect(0, 3000), "X");
    CTextBaustein* text = d.Tippe(CFloatVect(0, 0), "AB\n\n");
    d.Tippe(CFloatVect(0, -3000), "Y");
    ASSERT_EQ(text->GetChildren().GetCount(), 3);
    // GetPrevLine(nullptr) gives the last line, so the caret stands in the second of the two empty
    // lines and the clean-up has both of them to remove: three lines become one.
    d.c->SetCurrent(text, text->GetPrevLine(nullptr), nullptr);
    const Abbild vorher = d.Nimm();
    ASSERT_TRUE(d.Fuehre(new TextAufraeumenCommand()));
    EXPECT_EQ(text->GetChildren().GetCount(), 1);
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(text->GetChildren().GetCount(), 3);
    EXPECT_EQ(d.Nimm().ids, vorher.ids);

    // A text of empty lines leaves the design and comes back at its place.
    CTextBaustein* leer = d.Tippe(CFloatVect(0, 6000), "\n");
    ASSERT_NE(leer, nullptr);
    // Moves the text of empty lines from the end to the middle: X, AB, Y, leer becomes X, leer,
    // AB, Y. Undo then has to find index 1 again; had the text stayed last, simply appending it
    // would pass too. The move bypasses the undo manager, so mitLeer is taken after it.
    d.doc.GetBausteine().RemoveAt(d.doc.GetBausteine().Find(leer));
    d.doc.GetBausteine().InsertBeforePos(d.doc.GetBausteine().FindPosById(text->GetId()), leer);
    const Abbild mitLeer = d.Nimm();
    const int id = leer->GetId();
    d.c->SetCurrent(leer, leer->GetFirstLine(), nullptr);
    ASSERT_TRUE(d.Fuehre(new TextAufraeumenCommand()));
    // Searched by the id noted before, because leer must not be relied on once the command has
    // taken the text out of the design.
    EXPECT_EQ(d.doc.GetBausteine().FindById(id, false), nullptr);
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm().ids, mitLeer.ids);
    EXPECT_EQ(d.doc.GetBausteine().GetAt(1)->GetId(), id);
    // Nothing to clean: no step.
    CTextBaustein* x = d.TextAt(0);
    d.c->SetCurrent(x, x->GetFirstLine(), nullptr);
    // "X" has one line and it is not empty, so the command reports false and Fuehre() passes that
    // on.
    EXPECT_FALSE(d.Fuehre(new TextAufraeumenCommand()));
}

TEST_F(TextEditCommandsTest, StopAndTrimUndoRestoreTheLettersValue) {
    struct Fall {
        const char* name;
        int kind;
        // Pointers to the getters let one loop check both flags; (a->*fall.get)() calls GetStop or
        // GetTrim on the letter.
        bool (CBuchstabe::*get)() const;
    } const faelle[] = {
        {"Stop (S)", kTextFunktionStop, &CBuchstabe::GetStop},
        {"Fadenschneiden (T)", kTextFunktionFadenschneiden, &CBuchstabe::GetTrim},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TextEditDesign d;
        CTextBaustein* text = d.Tippe(CFloatVect(0, 0), "AB");
        // The same pointer is read after the command, the undo and the redo, so the steps must
        // change the letter in place and not replace it.
        CBuchstabe* a = Letter(text, 0);
        CaretNach(*d.c, text, 0);
        auto* command = new TextStopTrimCommand(fall.kind, 1);
        // The name is read before Fuehre() takes over the command; the test does not touch the
        // pointer after that.
        EXPECT_EQ(std::string(command->GetName()), fall.name);
        ASSERT_TRUE(d.Fuehre(command));
        EXPECT_TRUE((a->*fall.get)());
        ASSERT_TRUE(d.Undo());
        EXPECT_FALSE((a->*fall.get)());
        ASSERT_TRUE(d.Redo());
        EXPECT_TRUE((a->*fall.get)());
        // Without a current letter there is nothing to mark.
        d.c->SetCurrent(text, text->GetFirstLine(), nullptr);
        EXPECT_FALSE(d.Fuehre(new TextStopTrimCommand(fall.kind, 1)));
    }
}

TEST_F(TextEditCommandsTest, TheTextToolsTypingIsOneStepPerKeyAndRefusesMissingLetters) {
    TextEditDesign d;
    // There is no current text yet, only a caret point, so the first key also has to create the
    // text, within the same step as its letter.
    d.c->m_CaretPoint = CFloatVect(0, 0);
    EXPECT_TRUE(d.c->TippeZeichen('A'));
    EXPECT_TRUE(d.c->InsertZeilenumbruch());
    EXPECT_TRUE(d.c->TippeZeichen('B'));
    // The font has no letter for 200: nothing happens, no step.
    EXPECT_FALSE(d.c->TippeZeichen(200));
    // Four keys were tried and three accepted: A, the line break and B. The refused one adds
    // nothing, so three undos lead back to the empty design.
    EXPECT_EQ(d.Schritte(), 3);
    EXPECT_EQ(d.Text(0), "AB");
    EXPECT_EQ(d.TextAt(0)->GetChildren().GetCount(), 2);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(d.Undo());
    }
    // The text the first letter made went with it.
    EXPECT_TRUE(d.doc.GetBausteine().IsEmpty());
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Text(0), "A");
}

TEST_F(TextEditCommandsTest, VerticalPositionAndAlignmentOfTheCurrentText) {
    TextEditDesign d;
    CTextBaustein* text = d.Tippe(CFloatVect(0, 0), "AB");
    const Abbild links = d.Nimm();
    auto* ausrichtung = new TextausrichtungCommand(kAusrichtungRechts);
    EXPECT_EQ(std::string(ausrichtung->GetName()), "Textausrichtung");
    ASSERT_TRUE(d.Fuehre(ausrichtung));
    EXPECT_EQ(text->GetAlignment(), kAusrichtungRechts);
    const Abbild rechts = d.Nimm();
    // A copy of the position with right alignment, to compare with after the vertical position has
    // been undone.
    const CFloatVect b = Letter(text, 1)->GetOrigin();
    auto* position = new VertikalePositionCommand(2);
    EXPECT_EQ(std::string(position->GetName()), "Vertikale Positionierung");
    ASSERT_TRUE(d.Fuehre(position));
    EXPECT_EQ(text->GetVerticalPosition(), 2);
    // Takes back the vertical position alone. The alignment is a step of its own and stays right,
    // so the design must equal rechts here.
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(text->GetVerticalPosition(), 0);
    EXPECT_EQ(d.Nimm(), rechts);
    EXPECT_EQ(Letter(text, 1)->GetOrigin(), b);
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(text->GetAlignment(), kAusrichtungLinks);
    // The alignment is kept in the letters' layout mode as well as in the text, so undo has to
    // restore both.
    EXPECT_EQ(Letter(text, 1)->GetLayoutMode(), kAusrichtungLinks);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(text->GetAlignment(), kAusrichtungRechts);
    // Without a current text neither has anything to set.
    d.c->SetCurrent(nullptr, nullptr, nullptr);
    EXPECT_FALSE(d.Fuehre(new VertikalePositionCommand(1)));
    EXPECT_FALSE(d.Fuehre(new TextausrichtungCommand(kAusrichtungMitte)));
}

TEST_F(TextEditCommandsTest, SeededTypingDeletingAndNewLinesUndoneGiveBackTheDesign) {
    for (unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        TextEditDesign d;
        CTextBaustein* text = d.Tippe(CFloatVect(0, 0), "Quillet\nText");
        // Typing the start text leaves steps of its own; without clearing them they would count
        // towards the depth limit.
        d.doc.GetUndoManager().Clear();
        const Abbild vorher = d.Nimm();
        // The standard fixes the number sequence of mt19937, so a failing seed can be run again
        // with the same commands.
        std::mt19937 zufall(seed);
        int schritte = 0;
        // Within the undo manager's default depth of 50 steps.
        for (int i = 0; i < 60 && schritte < 45; ++i) {
            // Of ten values 0 to 4 insert a letter, 5 and 6 delete backwards, 7 deletes forwards,
            // 8 starts a new line and 9 moves the caret left.
            const int was = int(zufall() % 10);
            UndoCommand* command = nullptr;
            if (was < 5) {
                command = new ZeichenEinfuegenCommand(DWORD('a' + zufall() % 26), true);
            } else if (was < 7) {
                command = new ZeichenLoeschenCommand(1, 0);
            } else if (was < 8) {
                command = new ZeichenLoeschenCommand(0, 0);
            } else if (was < 9) {
                command = new NeueZeileCommand();
            } else {
                // Moving the caret is no step. It takes later edits away from the end of the text,
                // so letters and lines inside it are changed too.
                d.c->CaretLeft(false);
                continue;
            }
            // Counts only commands that were carried out. One that found nothing to do leaves no
            // step, and counting it would make the undo loop below ask for one step too many.
            if (d.Fuehre(command)) {
                ++schritte;
            }
        }
        const Abbild danach = d.Nimm();
        for (int i = 0; i < schritte; ++i) {
            ASSERT_TRUE(d.Undo()) << i;
        }
        EXPECT_EQ(d.Nimm(), vorher);
        EXPECT_EQ(d.c->GetCurrentText(), text);
        // Replays the whole run from the restored design, so a redo that relies on an object or id
        // lost during the undos fails here.
        for (int i = 0; i < schritte; ++i) {
            ASSERT_TRUE(d.Redo()) << i;
        }
        EXPECT_EQ(d.Nimm(), danach);
    }
}

TEST_F(TextEditCommandsTest, TheTemplateViewFamilyUndoesBackToTheTextsBytes) {
    TextEditDesign d;
    CTextBaustein* text = d.Tippe(CFloatVect(0, 0), "ABCD\nEF");
    d.doc.GetUndoManager().Clear();
    const Abbild vorher = d.Nimm();
    CaretNach(*d.c, text, 2);
    // The caret stands behind C. The first command deletes C backwards, the second deletes D
    // forwards, then a new line opens before X: the lines are "AB", "X" and "EF", which read
    // together as "ABXEF".
    ASSERT_TRUE(d.Fuehre(new SchabloneZeichenLoeschenCommand(1, 0)));
    ASSERT_TRUE(d.Fuehre(new SchabloneZeichenLoeschenCommand(0, 0)));
    ASSERT_TRUE(d.Fuehre(new SchabloneNeueZeileCommand()));
    ASSERT_TRUE(d.Fuehre(new SchabloneZeichenEinfuegenCommand('X', true)));
    EXPECT_EQ(d.Text(0), "ABXEF");
    EXPECT_EQ(text->GetChildren().GetCount(), 3);
    const Abbild danach = d.Nimm();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(d.Undo()) << i;
    }
    // For this family only the bytes are compared, not the ids.
    EXPECT_EQ(d.Nimm().bytes, vorher.bytes);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(d.Redo()) << i;
    }
    EXPECT_EQ(d.Text(0), "ABXEF");
    EXPECT_EQ(d.Nimm().bytes, danach.bytes);
}

TEST_F(TextEditCommandsTest, EachSetterIsOneUndoStepAndUndoingAllGivesBackTheBytes) {
    struct Fall {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer. A new entry must set a value other than the one the design starts with, or its
        // first call would report no change.
        bool (*setze)(CTextController&);
    } const faelle[] = {
        {"size", [](CTextController& c) { return c.SetGroesse(45.0); }},
        {"needle", [](CTextController& c) { return c.SetNadel(4); }},
        {"width", [](CTextController& c) { return c.SetBreite(80); }},
        {"thickening", [](CTextController& c) { return c.SetVerdickung(120); }},
        {"letter spacing", [](CTextController& c) { return c.SetZeichenabstand(10); }},
        {"word spacing", [](CTextController& c) { return c.SetWortabstand(70); }},
        {"line spacing", [](CTextController& c) { return c.SetZeilenabstand(20); }},
        {"column spacing", [](CTextController& c) { return c.SetSpaltenabstand(90); }},
        {"slant", [](CTextController& c) { return c.SetKursiv(12); }},
        {"rotation", [](CTextController& c) { return c.SetDrehwinkel(30); }},
        {"stitch angle", [](CTextController& c) { return c.SetStichlage(60); }},
        {"underlay", [](CTextController& c) { return c.SetUnterleger(kUnterlegerKontur); }},
        {"transition", [](CTextController& c) { return c.SetUebergang(2); }},
        {"tie-off limit", [](CTextController& c) { return c.SetVerstechenAb(15); }},
        {"trim limit", [](CTextController& c) { return c.SetFadenschneidenAb(25); }},
        {"tie-off kind", [](CTextController& c) { return c.SetVerstechTyp(3); }},
        {"division", [](CTextController& c) { return c.SetTeilung(2); }},
        {"alignment", [](CTextController& c) { return c.SetAusrichtung(kBefehlRechts); }},
        {"stop", [](CTextController& c) { return c.SetStop(true); }},
        {"trim", [](CTextController& c) { return c.SetFadenschneiden(true); }},
        {"font", [](CTextController& c) { return c.SetSchriftName("Schmal"); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Built anew for each setter, so values set by one entry cannot turn the next one into "no
        // change".
        TextEditDesign d;
        // The font entry needs a second registered name to switch to.
        CSchrift::RegisterFont("Schmal", &Blockschrift);
        CTextBaustein* text = d.Tippe(CFloatVect(0, 0), "AB\nCD");
        d.doc.GetUndoManager().Clear();
        // "B" and "C" selected (the line break passes no letter), the caret after "C".
        CaretNach(*d.c, text, 0);
        d.c->CaretRight(true);
        d.c->CaretRight(true);
        d.c->CaretRight(true);
        ASSERT_EQ(std::string(d.c->GetSelectionText()), "BC");
        const Abbild vorher = d.Nimm();
        ASSERT_TRUE(fall.setze(*d.c));
        // The selection holds letters of two lines, yet the setter must put its whole change into
        // one step, so that a single undo gives back vorher.
        EXPECT_EQ(d.Schritte(), 1);
        // The same value again is no change and no step.
        EXPECT_FALSE(fall.setze(*d.c));
        EXPECT_EQ(d.Schritte(), 1);
        ASSERT_TRUE(d.Undo());
        EXPECT_EQ(d.Nimm(), vorher);
    }
}

}  // namespace
