// The monogram text tool over a real design view and a test font: a
// marquee on empty space places the caret, typed letters, Backspace and
// Enter are undoable steps, the wheel's notch, one line per Up and Down,
// the copied text of two lines, Shift+double-click, a letter refused
// outside the design area, and pasted text.

#include <cstring>
#include <string>
#include <vector>

#include "../edit/EditViewUmgebung.h"
#include "../../support/Blockschrift.h"
#include "document/undo/UndoManager.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/Messages.h"
#include "platform/ui/clipboard/Clipboard.h"
#include "views/tools/BSModusText.h"

namespace views_test {
namespace {

// Every test gets its own document and a real edit view already in text mode with the font loaded,
// so calls to the tool run through to the text blocks and the undo list.
class BSModusTextTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        // The font registry is shared by the whole process, so it is emptied before registering
        // here and again in TearDown.
        CSchrift::ResetFontRegistry();
        CSchrift::RegisterFont("Block", &Blockschrift);
        // The document is a member of the fixture; with auto-delete it would delete itself when
        // its last view goes.
        doc.m_bAutoDelete = FALSE;
        view = new TestEditView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
        view->SwitchEditMode(kWerkzeugText, 0);
        ASSERT_TRUE(C().LadeSchrift("Block"));
        g_nAktion = kAktionKeine;
    }
    void TearDown() override {
        g_nAktion = kAktionKeine;
        // The undo records and the sequence list go first, because they may still refer to blocks
        // that DeleteAll destroys. All of it happens before the base class takes down its
        // environment.
        doc.GetUndoManager().Clear();
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        CSchrift::ResetFontRegistry();
        AnsichtUmgebung::TearDown();
    }
    BSModus& W() { return *TextWerkzeug(); }
    CTextController& C() { return *view->GetTextController(); }
    // A press and release at one point: a marquee that selects nothing.
    void Klick(CFloatVect p, UINT flags = 0) {
        // The handlers are called directly, without a mouse message, so the capture that a marquee
        // needs at its release is taken here by hand.
        view->SetCapture();
        W().OnLButtonDown(view, MK_LBUTTON | flags, &p);
        W().OnLButtonUp(view, flags, &p);
        ::ReleaseCapture();
    }
    void Tippe(const char* text) {
        for (const char* c = text; *c != 0; ++c) {
            // Through BYTE, because a plain char may be signed and a code above 127 would
            // otherwise become a huge UINT.
            W().OnChar(view, UINT(BYTE(*c)));
        }
    }
    // The current text's lines as "line|line".
    std::string Text() {
        std::string s;
        CTextBaustein* text = C().GetCurrentText();
        // No text at all gives the same empty string as a text without letters.
        if (text == nullptr) {
            return s;
        }
        for (CZeile* z = text->GetFirstLine(); z != nullptr; z = text->GetNextLine(z)) {
            // The bar belongs before every line but the first. Testing only for an empty string
            // would lose it after an empty first line, where the letter C in the second line must
            // give "|C".
            if (!s.empty() || z != text->GetFirstLine()) {
                s += "|";
            }
            // GetNextBaustein moves pos on by itself, so the loop has no step of its own.
            for (POSITION pos = z->GetChildren().GetHeadPosition(); pos != nullptr;) {
                CString zeichen;
                z->GetChildren().GetNextBaustein(pos)->GetText(zeichen);
                s += static_cast<const char*>(zeichen);
            }
        }
        return s;
    }

    CEdit_Doc doc;
    TestEditView* view = nullptr;
};

TEST_F(BSModusTextTest, AClickPlacesTheCaretAndTypingBackspaceAndEnterAreUndoneStepByStep) {
    Klick(CFloatVect(100, 100));
    CFloatVect caret;
    C().GetCaretPos(caret);
    EXPECT_NEAR(caret.x, 100, 0.5);
    EXPECT_NEAR(caret.y, 100, 0.5);
    Tippe("AB");
    EXPECT_EQ(Text(), "AB");
    W().OnChar(view, 13);
    Tippe("C");
    EXPECT_EQ(Text(), "AB|C");
    W().OnChar(view, 8);
    // The emptied second line still exists, hence the bar at the end.
    EXPECT_EQ(Text(), "AB|");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(view->Undo()) << i;
    }
    EXPECT_EQ(Text(), "AB") << "back over Backspace, C and the new line";
}

TEST_F(BSModusTextTest, TheWheelMovesTheCaretOneLetterPerNotch) {
    Klick(CFloatVect(100, 100));
    Tippe("ABC");
    // The letter's address serves as a marker for the caret's place after the last letter.
    CBaustein* amEnde = C().GetCurrentLetter();
    ASSERT_NE(amEnde, nullptr);
    const CFloatVect p(0, 0);
    // One short of a full notch of 120. Negative turns move the caret back, positive ones forward.
    W().OnMouseWheel(view, 0, -119, &p);
    EXPECT_EQ(C().GetCurrentLetter(), amEnde) << "119 moves nothing";
    EXPECT_TRUE(W().OnMouseWheel(view, 0, -120, &p));
    EXPECT_NE(C().GetCurrentLetter(), amEnde);
    EXPECT_TRUE(W().OnMouseWheel(view, 0, 120, &p));
    EXPECT_EQ(C().GetCurrentLetter(), amEnde);
}

TEST_F(BSModusTextTest, UpAndDownMoveOneLinePerKeyWhateverTheArrowSteps) {
    // Five lines per key would be the base tool's setting; the text tool must not take it over.
    WriteProfileInt("Einstellungen", "PfeilOben", 5);
    BSModus::ResetKeySettings();
    Klick(CFloatVect(100, 100));
    // Three lines are needed: from the third, one line up is the second, while a jump of five
    // would stop at the first.
    Tippe("AB");
    W().OnChar(view, 13);
    Tippe("CD");
    W().OnChar(view, 13);
    Tippe("EF");
    CTextBaustein* text = C().GetCurrentText();
    ASSERT_NE(text, nullptr);
    CZeile* dritte = C().GetCurrentLine();
    W().OnKeyUp(view, 0);
    EXPECT_NE(C().GetCurrentLine(), dritte);
    EXPECT_NE(C().GetCurrentLine(), text->GetFirstLine()) << "one line, not five";
    W().OnKeyDown(view, 0);
    EXPECT_EQ(C().GetCurrentLine(), dritte);
    // Profile and cached settings outlast the test, so the entry is deleted and the cache dropped
    // for whatever runs next.
    WriteProfileString("Einstellungen", "PfeilOben", nullptr);
    BSModus::ResetKeySettings();
}

TEST_F(BSModusTextTest, CopiedLettersOfTwoLinesAreSeparatedByALineBreak) {
    Klick(CFloatVect(100, 100));
    Tippe("AB");
    W().OnChar(view, 13);
    Tippe("C");
    EXPECT_FALSE(W().CanCopy(view));
    C().SelectAll();
    EXPECT_TRUE(W().CanCopy(view));
    // The break stands between the lines only, with none after the last.
    EXPECT_EQ(std::string(BSModusText::AuswahlText(C())), "AB\r\nC");
    // A selection longer than the old fixed copy block is copied whole:
    // six lines of fifty letters.
    std::string lang = "AB\r\nC";
    // Each pass adds a break of two characters and fifty letters, so the text grows from 5 to 5 +
    // 6 * 52 = 317 characters.
    for (int zeile = 0; zeile < 6; ++zeile) {
        W().OnChar(view, 13);
        lang += "\r\n";
        for (int i = 0; i < 50; ++i) {
            // Each line starts one letter further on, so a line that is lost, doubled or swapped
            // shows in the comparison.
            const char zeichen = char('A' + (zeile + i) % 26);
            W().OnChar(view, UINT(BYTE(zeichen)));
            lang += zeichen;
        }
    }
    C().SelectAll();
    const std::string kopiert(BSModusText::AuswahlText(C()));
    EXPECT_GT(kopiert.size(), 255u);
    EXPECT_EQ(kopiert, lang);
}

TEST_F(BSModusTextTest, ShiftDoubleClickSelectsExactlyTheLetterAfterTheCaret) {
    Klick(CFloatVect(100, 100));
    Tippe("ABC");
    // Two steps left bring the caret from behind C to behind A, so the letter after it is B.
    W().OnKeyLeft(view, FALSE);
    W().OnKeyLeft(view, FALSE);
    // Far from the text at (100, 100): the selected letter depends on the caret, not on the mouse
    // position.
    const CFloatVect p(0, 0);
    W().OnLButtonDblClk(view, MK_LBUTTON | MK_SHIFT, &p);
    ASSERT_EQ(C().GetAuswahl().size(), 1u);
    EXPECT_EQ(std::string(BSModusText::AuswahlText(C())), "B");
}

TEST_F(BSModusTextTest, ALetterOutsideTheDesignAreaIsRefused) {
    CRect design;
    view->GetDesignRect(&design);
    // Makes right the larger edge, so that adding 500 surely leads outside.
    design.NormalizeRect();
    Klick(CFloatVect(float(design.right) + 500, 0));
    Tippe("A");
    EXPECT_EQ(Text(), "");
    // Neither the click nor the refused letter may leave an undo step behind.
    EXPECT_FALSE(doc.GetUndoManager().CanUndo());
}

// Pasting a, b, CR, LF, c, d inserts a, b, a new line, c, d; a lone line
// feed inserts nothing; the pasted letters are one undo step each.
TEST_F(BSModusTextTest, PastedTextBreaksLinesAtCarriageReturnsAndSkipsLineFeeds) {
    Klick(CFloatVect(100, 100));
    const char text[] = "ab\r\ncd\ne";
    // The clipboard requires movable memory, and sizeof counts the closing zero that CF_TEXT
    // needs.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof text);
    ASSERT_NE(block, nullptr);
    std::memcpy(::GlobalLock(block), text, sizeof text);
    ::GlobalUnlock(block);
    ASSERT_TRUE(::OpenClipboard(view->GetSafeHwnd()));
    ::EmptyClipboard();
    // Once this succeeds the system owns the block, so the test does not free it.
    ASSERT_NE(::SetClipboardData(CF_TEXT, block), nullptr);
    ::CloseClipboard();
    EXPECT_TRUE(W().CanPaste(view));
    EXPECT_FALSE(W().Paste(view, TRUE)) << "no three-point paste of text";
    ASSERT_FALSE(view->IsUpdateDirekt());
    W().Paste(view, FALSE);
    // The carriage return breaks the line after "ab"; both line feeds vanish, so "cd" and "e" run
    // together.
    EXPECT_EQ(Text(), "ab|cde");
    EXPECT_FALSE(view->IsUpdateDirekt()) << "the direct-update switch as it was";
    ASSERT_TRUE(view->Undo());
    // One undo takes back just the "e", the last letter pasted.
    EXPECT_EQ(Text(), "ab|cd");
}

// A plain TEST, since splitting bytes into codes needs neither view nor document.
TEST(BSModusTextCodes, PastedBytesSplitIntoCharacterCodesByTheAlphabet) {
    struct Fall {
        const char* name;
        std::string bytes;
        bool rechtsNachLinks;
        bool doppelByte;
        UINT codePage;
        std::vector<DWORD> codes;
    };
    // A lead byte and its follower form one code, high byte first: 06 and 41 give 0x0641, B0 and
    // A1 give 0xB0A1. A lead byte at the very end is dropped. The literals are split because
    // "\x06A" would read the A as a hex digit, and the explicit lengths let a zero byte stand
    // inside the string.
    const Fall faelle[] = {
        {"single bytes", "ab\r\nc", false, false, 1252, {'a', 'b', 13, 10, 'c'}},
        {"right to left pairs", std::string("\x06" "A" "x" "\xFB" "B", 5), true, false, 1256,
         {0x0641, 'x', 0xFB42}},
        {"right to left pair cut off at the end", std::string("x\xFE", 2), true, false, 1256, {'x'}},
        {"double-byte pair", std::string("\xB0\xA1" "a", 3), false, true, 936, {0xB0A1, 'a'}},
        {"lead byte cut off at the end", std::string("a\xB0", 2), false, true, 936, {'a'}},
        {"a lead byte of a single-byte alphabet", std::string("\xB0\xA1", 2), false, false, 936,
         {0xB0, 0xA1}},
        {"the split ends at the zero", std::string("a\0b", 3), false, false, 1252, {'a'}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(BSModusText::EinfuegeCodes(f.bytes, f.rechtsNachLinks, f.doppelByte, f.codePage),
                  f.codes)
            << f.name;
    }
}

}  // namespace
}  // namespace views_test
