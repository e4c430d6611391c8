// Handles of a text on a help line and letters inserted into a line: drags
// that move the range, previews and angle queries that change nothing,
// drawing the handles, attached letters following their base letter, and
// inserting and removing letters with the shift of the following ones.

#include "TextHilfen.h"
#include "model/BitteWartenDlg.h"

namespace {

using text_test::Angehaengt;
using text_test::Buchstabe;
using text_test::Buchstaben;
using text_test::Gerade;
using text_test::Text;
using text_test::TextUmgebung;

// Changes a text through its handles and its letters and measures where the letters stand
// afterwards. The fixture keeps one text attached to one help line, and the handle tests compare
// the range on that line before and after a drag, a preview or a drawing. The tests on inserting,
// appending and joining build texts of their own and look at letter positions and counts. At the
// end of the file, splitting turns one letter into a separate text, with and without a help line.
class TextGriffe : public TextUmgebung {
protected:
    void SetUp() override {
        TextUmgebung::SetUp();
        line.reset(Gerade(3000));
        text = Text({"ABC"});
        // The last value is the middle of the range. Three letters of 180 each take up 540, so the
        // text runs from 1230 to 1770.
        text->AttachToHelpline(line.get(), 0, 1, 1, 0, 1500);
    }
    void TearDown() override {
        // The text is still attached here, so it goes before the help line it points to.
        text.reset();
        line.reset();
        TextUmgebung::TearDown();
    }
    std::unique_ptr<CHelplineBaustein> line;
    std::unique_ptr<CTextBaustein> text;
};

TEST_F(TextGriffe, DraggingTheHandlesMovesTheRange) {
    struct Fall {
        const char* name;
        int code;
        float dx;
        float start;
        float end;
    };
    // Size handles: the whole text moves with a start or end handle.
    const Fall faelle[] = {
        {"start", kTextGriffStart, 100, 1330, 1870},
        {"end", kTextGriffEnde, -100, 1130, 1670},
        {"middle", kTextGriffMitte, 200, 1430, 1970},
        {"modifier bits are masked", kTextGriffMitte | 0x0100, 200, 1430, 1970},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Attaching again puts the range back to 1230 to 1770; otherwise the drags of the rows
        // would add up.
        text->AttachToHelpline(line.get(), 0, 1, 1, 0, 1500);
        // Both ends move by dx whichever handle is dragged: 1230 + 100 = 1330 and 1770 + 100 =
        // 1870. The 40 across the line has no effect.
        EXPECT_EQ(text->DragHandle(fall.code, CFloatVect(fall.dx, 40)), 1);
        EXPECT_NEAR(text->GetStartPos(), fall.start, 0.5);
        EXPECT_NEAR(text->GetEndPos(), fall.end, 0.5);
    }
}

TEST_F(TextGriffe, PreviewsAndAngleQueriesChangeNothing) {
    const float start = text->GetStartPos();
    const auto letters = Buchstaben(*text);
    const float position = letters[1]->m_fPathDistance;
    text_test::Leinwand bild(200, 200);
    EXPECT_EQ(text->PreviewHandleDrag(&bild.dc, kTextGriffStart, CFloatVect(100, 0)), 1);
    // Letter handles are numbered upwards from kTextGriffBuchstabe, so + 1 is the second letter,
    // whose distance was saved above.
    EXPECT_EQ(text->PreviewHandleDrag(&bild.dc, kTextGriffBuchstabe + 1, CFloatVect(100, 0)), 1);
    // For the start handle the result is a position along the line and no angle: 1230 + 100 =
    // 1330.
    EXPECT_DOUBLE_EQ(text->GetDraggedHandleAngle(kTextGriffStart, CFloatVect(100, 0), 3),
                     start + 100.0);
    EXPECT_EQ(text->GetStartPos(), start);
    EXPECT_EQ(letters[1]->m_fPathDistance, position);
}

TEST_F(TextGriffe, HandlesAreDrawnOnlyWhenSelected) {
    text_test::Leinwand bild(4000, 100);
    text->SetHandleBitmap(&bild.glyphs);
    // Moves the origin so that height 0, where the help line runs, falls in the middle of the 100
    // pixel high image.
    bild.dc.SetWindowOrg(0, -50);
    text->CycleSelection(0);
    text->DrawHandles(&bild.dc);
    EXPECT_TRUE(bild.Unberuehrt());
    text->CycleSelection(kAuswahlGroesse);
    text->DrawHandles(&bild.dc);
    EXPECT_FALSE(bild.Unberuehrt());
    // The bitmap belongs to the local image, which ends before TearDown destroys the text, so the
    // pointer is taken back.
    text->SetHandleBitmap(nullptr);
}

TEST_F(TextGriffe, AnAttachedLetterTakesItsBaseLettersPlace) {
    auto* line2 = new CZeile;
    CBuchstabe* base = Buchstabe('A');
    CBuchstabe* mark = Angehaengt();
    line2->GetChildren().AddTail(base);
    line2->GetChildren().AddTail(mark);
    line2->GetChildren().AddTail(Buchstabe('B'));
    CTextBaustein two;
    two.GetChildren().AddTail(line2);
    // The count is not used. The call comes before the partners are read, and that order should
    // stay.
    two.GetLetterCount();
    EXPECT_EQ(base->GetPartner(), mark);
    // The link runs one way, from the base letter to its mark.
    EXPECT_EQ(mark->GetPartner(), nullptr);
    two.AttachToHelpline(line.get(), 0, 1, 1, 0, 500);
    // Compared exactly, because the mark takes over its base letter's values and gets no place of
    // its own on the line.
    EXPECT_EQ(mark->m_fPathDistance, base->m_fPathDistance);
    EXPECT_EQ(mark->m_PathPointX, base->m_PathPointX);
    two.AttachToHelpline(nullptr, 0, 1, 1, 0, 0);
}

TEST_F(TextGriffe, InsertingAndRemovingALetterKeepsTheOthersInStep) {
    auto plain = Text({"ABC"});
    CZeile* zeile = plain->GetFirstLine();
    const auto letters = Buchstaben(*plain);
    std::vector<float> before;
    for (CBuchstabe* l : letters) {
        before.push_back(l->GetOrigin().x);
    }
    CBuchstabe* x = Buchstabe('X');
    // X is set where C stands, one letter width of 180 after B, so C has to make room.
    x->SetOrigin(letters[1]->GetOrigin() + CFloatVect(180, 0));
    const CFloatVect shift = zeile->InsertLetter(letters[1], x, nullptr);
    EXPECT_NEAR(shift.x, 180.0F, 0.5);
    EXPECT_NEAR(letters[2]->GetOrigin().x, before[2] + 180.0F, 0.5);
    // Counted from 1, the line now reads A, B, X, C.
    EXPECT_EQ(zeile->GetLetterIndex(x), 3);
    // RemoveLetter closes the gap, returns the shift with the opposite sign and leaves the letter
    // to the caller, who deletes it.
    const CFloatVect back = zeile->RemoveLetter(x);
    delete x;
    EXPECT_NEAR(back.x, -180.0F, 0.5);
    EXPECT_NEAR(letters[2]->GetOrigin().x, before[2], 0.5);
    EXPECT_EQ(zeile->GetLetterCount(), 3);
}

TEST_F(TextGriffe, AppendingALineTakesItsLetters) {
    auto plain = Text({"AB", "CD"});
    CZeile* first = plain->GetFirstLine();
    CZeile* second = plain->GetNextLine(first);
    // The line is taken out of the text first. AppendLine then moves its letters over and leaves
    // an empty line that the caller still has to delete.
    plain->RemoveLine(second);
    first->AppendLine(second);
    EXPECT_TRUE(second->IsEmpty());
    delete second;
    CString s;
    first->GetText(s);
    EXPECT_EQ(s, CString("ABCD"));
    const auto letters = Buchstaben(*plain);
    // The letters are not just relinked but placed anew: C stands 180 after B and at the same
    // height.
    EXPECT_NEAR(letters[2]->GetOrigin().x - letters[1]->GetOrigin().x, 180.0F, 0.5);
    EXPECT_NEAR(letters[2]->GetOrigin().y, letters[1]->GetOrigin().y, 0.5);
}

// Counts the please-wait window's progress dots while installed.
class PunktZaehler : public CBitteWartenDlg::Anzeige {
public:
    // Installs itself and remembers the display before it, which the destructor puts back, so the
    // counter works for one scope.
    PunktZaehler() : m_previous(CBitteWartenDlg::SetAnzeige(this)) {}
    ~PunktZaehler() override { CBitteWartenDlg::SetAnzeige(m_previous); }
    BOOL Oeffnen(const CString*) override { return TRUE; }
    void Schliessen() override {}
    void Punkt() override { ++punkte; }
    int punkte = 0;

private:
    CBitteWartenDlg::Anzeige* m_previous;
};

TEST_F(TextGriffe, JoiningStepsThePleaseWaitWindowOncePerLetterAttachedOnesIncluded) {
    // This local text hides the fixture's text of the same name, which takes no part here.
    auto text = Text({"AB", "C"});
    text->GetFirstLine()->GetChildren().AddTail(Angehaengt());
    CBausteinList order;
    CBitteWartenDlg::ResetForTests();
    PunktZaehler zaehler;
    CBitteWartenDlg wait;
    ASSERT_TRUE(wait.Show());
    text->JoinLetters(order);
    // A, B, the mark and C make four dots, although the mark does not count as a letter of its own
    // elsewhere.
    EXPECT_EQ(zaehler.punkte, 4);
    wait.Hide();
}

}  // namespace

namespace {

// Starts without a ready text: each splitting test builds its own, and the last one a help line as
// well.
class TextTeilen : public text_test::TextUmgebung {};

TEST_F(TextTeilen, ASplitLetterBecomesATextOfItsOwn) {
    auto text = text_test::Text({"ABC"});
    const auto letters = text_test::Buchstaben(*text);
    const CFloatVect place = letters[1]->GetOrigin();
    CBausteinList order;
    // The second letter is the one taken out, here B. The object itself moves to the new text, so
    // the pointer in letters stays valid and its place is unchanged.
    std::unique_ptr<CTextBaustein> split(text->SplitOffLetter(order));
    ASSERT_NE(split, nullptr);
    CString s;
    split->GetText(s);
    EXPECT_EQ(s, CString("B"));
    text->GetText(s);
    EXPECT_EQ(s, CString("AC"));
    EXPECT_EQ(letters[1]->GetOwner(), split.get());
    EXPECT_EQ(letters[1]->GetOrigin().x, place.x);
}

TEST_F(TextTeilen, ASplitSpaceIsDroppedFromTheStitchOrder) {
    auto text = text_test::Text({"A B"});
    CBausteinList order;
    for (CBuchstabe* letter : text_test::Buchstaben(*text)) {
        order.AddTail(letter);
    }
    // The second letter is the space. No text is made for it, but it still leaves both the text
    // and the order, so each goes from 3 to 2.
    EXPECT_EQ(text->SplitOffLetter(order), nullptr);
    EXPECT_EQ(order.GetCount(), 2);
    EXPECT_EQ(text->GetLetterCount(), 2);
    EXPECT_EQ(text_test::Text({})->SplitOffLetter(order), nullptr);
    // The order only refers to letters that belong to the text, so it is emptied without deleting
    // them.
    order.RemoveAll();
}

TEST_F(TextTeilen, ALetterSplitOffAHelplineStaysOnIt) {
    std::unique_ptr<CHelplineBaustein> line(text_test::Gerade(3000));
    auto text = text_test::Text({"AB"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 1500);
    const auto letters = text_test::Buchstaben(*text);
    // The place on the line is distance plus shift, read before the split changes the layout. With
    // "AB" around 1500 the range is 1320 to 1680, which puts the middle of B at 1590.
    const float place = letters[1]->m_fPathDistance + letters[1]->m_fPathShift;
    CBausteinList order;
    std::unique_ptr<CTextBaustein> split(text->SplitOffLetter(order));
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->GetHelpline(), line.get());
    EXPECT_NEAR(split->GetMiddlePos(), place, 0.5);
    EXPECT_NEAR(split->GetEndPos() - split->GetStartPos(), 180.0F, 1.0);
    // The letter left behind is framed by its own range.
    EXPECT_NEAR(text->GetEndPos() - text->GetStartPos(), 180.0F, 1.0);
    // Both texts let go of the help line before it is destroyed at the end of the test.
    split.reset();
    text->AttachToHelpline(nullptr, 0, 1, 1, 0, 0);
}

}  // namespace
