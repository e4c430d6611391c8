// The text controller on a design of two texts of two lines each ("AB" /
// "CD" and "EF" / "GH"): caret moves across line and text ends with and
// without Shift, clicking, dragging and selecting by rectangle, typing and
// breaking lines at the caret, the attributes as the selection's common
// value, and the ".bpf" attribute form limited to its ranges.

#include "TextHilfen.h"

#include <QDir>

#include <fstream>

#include "model/blocks/text/TextController.h"
#include "model/blocks/text/TextVorlage.h"
#include "platform/gdi/Brush.h"
#include "support/Blockschrift.h"

namespace {

using namespace text_test;


class TextControllerTest : public TextUmgebung {
protected:
    void SetUp() override {
        TextUmgebung::SetUp();
        CSchrift::ResetFontRegistry();
        CSchrift::RegisterFont("Block", &Blockschrift);
        CSchrift::RegisterFont("Anders", &Blockschrift);
        c.SetBausteinListe(&liste);
        ASSERT_TRUE(c.LadeSchrift("Block"));
        erster = Tippe(CFloatVect(0, 0), "AB\nCD");
        zweiter = Tippe(CFloatVect(0, -2000), "EF\nGH");
    }
    void TearDown() override {
        liste.DeleteAll();
        CSchrift::ResetFontRegistry();
        TextUmgebung::TearDown();
    }

    // A new text at the point, typed character by character.
    CTextBaustein* Tippe(const CFloatVect& at, const char* text) {
        c.SetCurrent(nullptr, nullptr, nullptr);
        c.m_CaretPoint = at;
        for (const char* p = text; *p != 0; ++p) {
            if (*p == '\n') {
                EXPECT_NE(c.NeueZeile(true, nullptr), nullptr);
            } else {
                EXPECT_NE(c.InsertZeichen(WORD(*p), true, nullptr), nullptr);
            }
        }
        return c.GetCurrentText();
    }
    // The caret as text: the letter before it, "|" at a line start; with
    // the text's first letter to tell the texts apart.
    std::string Caret() const {
        std::string s(1, char(static_cast<CBuchstabe*>(c.GetCurrentText()->GetFirstLetter())->GetCharCode()));
        s += ':';
        if (auto* l = dynamic_cast<CBuchstabe*>(c.GetCurrentLetter())) {
            s += char(l->GetCharCode());
        } else {
            CBaustein* first = c.GetCurrentLine()->GetNextLetter(nullptr, true);
            s += '|';
            s += first != nullptr ? char(static_cast<CBuchstabe*>(first)->GetCharCode()) : '_';
        }
        return s;
    }
    std::string Auswahl() const { return std::string(c.GetSelectionText()); }
    CBuchstabe* Letter(CTextBaustein* text, int index) const {
        return static_cast<CBuchstabe*>(text->GetLetterAt(index));
    }
    void CaretNach(CTextBaustein* text, int index) {
        CBuchstabe* l = Letter(text, index);
        c.SetCurrent(text, text->FindLineOfLetter(l), l);
        c.ClearSelection();
    }
    static CFloatVect Mitte(const CBuchstabe& letter, double anteil) {
        CRect r;
        letter.GetBoundRect(r);
        r.OffsetRect(int(letter.GetOrigin().x), int(letter.GetOrigin().y));
        r.NormalizeRect();
        return CFloatVect(r.left + r.Width() * anteil, (r.top + r.bottom) / 2.0);
    }

    CBausteinList liste;
    CTextController c;
    CTextBaustein* erster = nullptr;
    CTextBaustein* zweiter = nullptr;
};

TEST_F(TextControllerTest, TypingBuildsTwoTextsOfTwoLines) {
    ASSERT_EQ(liste.GetCount(), 2);
    CString text;
    erster->GetText(text);
    EXPECT_EQ(std::string(text), "ABCD");
    EXPECT_EQ(erster->GetChildren().GetCount(), 2);
    // The second line lies below the first.
    EXPECT_LT(Letter(erster, 2)->GetOrigin().y, Letter(erster, 0)->GetOrigin().y);
    // A code the font has no letter for makes nothing.
    EXPECT_EQ(c.InsertZeichen(WORD(200), true, nullptr), nullptr);
    EXPECT_EQ(zweiter->GetLetterCount(), 4);
}

TEST_F(TextControllerTest, CaretMovesAcrossLineAndTextEnds) {
    struct Fall {
        const char* name;
        int text;   // 0 first, 1 second
        int index;  // the letter before the caret; -1: the start of the second line
        bool (CTextController::*move)(bool);
        bool shift;
        bool moved;
        const char* caret;
        const char* auswahl;
    } const faelle[] = {
        {"left inside a line", 0, 1, &CTextController::CaretLeft, false, true, "A:A", ""},
        {"left to the line start", 0, 2, &CTextController::CaretLeft, false, true, "A:|C", ""},
        {"left over a line start", 0, -1, &CTextController::CaretLeft, false, true, "A:B", ""},
        {"shift left over a line start selects nothing", 0, -1, &CTextController::CaretLeft, true,
         true, "A:B", ""},
        {"right at a line end goes down", 0, 1, &CTextController::CaretRight, false, true, "A:|C", ""},
        {"right at the text end goes on", 0, 3, &CTextController::CaretRight, false, true, "E:|E", ""},
        {"right at the last text's end", 1, 3, &CTextController::CaretRight, false, false, "E:H", ""},
        {"shift right selects", 0, 2, &CTextController::CaretRight, true, true, "A:D", "D"},
        {"shift left selects", 0, 1, &CTextController::CaretLeft, true, true, "A:A", "B"},
        {"home", 0, 3, &CTextController::CaretHome, false, true, "A:|C", ""},
        {"shift home", 0, 3, &CTextController::CaretHome, true, true, "A:|C", "CD"},
        {"end", 0, 2, &CTextController::CaretEnd, false, true, "A:D", ""},
        {"line up keeps the column", 0, 3, &CTextController::LineUp, false, true, "A:B", ""},
        {"line down", 0, 0, &CTextController::LineDown, false, true, "A:C", ""},
        {"shift line down", 0, 0, &CTextController::LineDown, true, true, "A:C", "BC"},
        {"line down into the next text", 0, 3, &CTextController::LineDown, false, true, "E:F", ""},
        {"line up out of the first text", 0, 0, &CTextController::LineUp, false, false, "A:A", ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CTextBaustein* text = fall.text == 0 ? erster : zweiter;
        if (fall.index < 0) {
            c.SetCurrent(text, text->GetNextLine(text->GetFirstLine()), nullptr);
            c.ClearSelection();
        } else {
            CaretNach(text, fall.index);
        }
        EXPECT_EQ((c.*fall.move)(fall.shift), fall.moved);
        EXPECT_EQ(Caret(), fall.caret);
        EXPECT_EQ(Auswahl(), fall.auswahl);
    }
}

TEST_F(TextControllerTest, ShiftTogglesAndAMoveWithoutShiftEmptiesTheSelection) {
    CaretNach(erster, 0);
    c.CaretRight(true);
    EXPECT_EQ(Auswahl(), "B");
    c.CaretLeft(true);
    EXPECT_EQ(Auswahl(), "");
    c.CaretRight(true);
    c.CaretRight(false);
    EXPECT_EQ(Auswahl(), "");
}

TEST_F(TextControllerTest, ClickDragAndRectangle) {
    // The left half of "B" puts the caret after "A", the right half after "B".
    EXPECT_TRUE(c.ClickAt(Mitte(*Letter(erster, 1), 0.25), false));
    EXPECT_EQ(Caret(), "A:A");
    EXPECT_TRUE(c.ClickAt(Mitte(*Letter(erster, 1), 0.75), false));
    EXPECT_EQ(Caret(), "A:B");
    EXPECT_FALSE(c.ClickAt(CFloatVect(50000, 50000), false));
    EXPECT_FALSE(c.HitText(CFloatVect(50000, 50000)));
    EXPECT_TRUE(c.HitText(Mitte(*Letter(zweiter, 0), 0.5)));

    // From the caret after "A" to "D": B, C and D.
    CaretNach(erster, 0);
    EXPECT_TRUE(c.DragSelectTo(Mitte(*Letter(erster, 3), 0.5)));
    EXPECT_EQ(Auswahl(), "BCD");
    EXPECT_FALSE(c.DragSelectTo(Mitte(*Letter(erster, 3), 0.5)));
    EXPECT_FALSE(c.DragSelectTo(CFloatVect(50000, 50000)));

    CRect box;
    zweiter->GetBoundRectWithRef(box);
    box.NormalizeRect();
    EXPECT_TRUE(c.SelectInRect(box, false));
    EXPECT_EQ(Auswahl(), "EFGH");
    erster->GetBoundRectWithRef(box);
    box.NormalizeRect();
    EXPECT_TRUE(c.SelectInRect(box, true));
    EXPECT_EQ(Auswahl(), "ABCDEFGH");
    EXPECT_FALSE(c.SelectInRect(CRect(50000, 50000, 50010, 50010), false));
    EXPECT_EQ(Auswahl(), "");
}

TEST_F(TextControllerTest, GettersAnswerTheCommonValueAndFalseWhenMixed) {
    // The line break passes no letter.
    CaretNach(erster, 0);
    c.CaretRight(true);
    c.CaretRight(true);
    c.CaretRight(true);
    ASSERT_EQ(Auswahl(), "BC");
    double mm = 0;
    EXPECT_TRUE(c.GetGroesse(mm));
    EXPECT_DOUBLE_EQ(mm, 30.0);
    // Without a command runner the setter applies at once.
    EXPECT_TRUE(c.SetGroesse(40.0));
    EXPECT_FALSE(c.SetGroesse(40.0));
    EXPECT_EQ(Letter(erster, 1)->GetGroesse(), 400);
    EXPECT_EQ(Letter(erster, 0)->GetGroesse(), 300);
    c.SelectAll();
    EXPECT_FALSE(c.GetGroesse(mm));
    int needle = 0;
    EXPECT_TRUE(c.GetNadel(needle));
    EXPECT_TRUE(c.SetNadel(3));
    EXPECT_TRUE(c.GetNadel(needle));
    EXPECT_EQ(needle, 3);
    // A setter changes only its own value: the sizes stay mixed.
    EXPECT_FALSE(c.GetGroesse(mm));
    CString font;
    EXPECT_TRUE(c.GetSchriftName(font));
    EXPECT_EQ(std::string(font), "Block");
    EXPECT_FALSE(c.SetSchriftName(""));
    EXPECT_FALSE(c.SetSchriftName("Fehlt"));
    EXPECT_TRUE(c.GetSchriftName(font));
    EXPECT_EQ(std::string(font), "Block");
}

TEST_F(TextControllerTest, SatinFlagBorderKindAndCentreLineUnderlay) {
    CaretNach(erster, 0);
    c.CaretRight(true);
    ASSERT_EQ(Auswahl(), "B");
    BYTE satin = 0;
    ASSERT_TRUE(c.GetPlattstich(satin));
    EXPECT_EQ(satin, 1);
    // The test font is a stitch font (VFont): its letters take their flags
    // from the font kind and always keep their border, whatever is asked.
    c.SetPlattstich(0);
    EXPECT_EQ(Letter(erster, 1)->GetLetterFlags() & kBuchstabeRand, 1);
    EXPECT_EQ(Letter(erster, 0)->GetLetterFlags() & kBuchstabeRand, 1);
    c.SelectAll();
    EXPECT_TRUE(c.GetPlattstich(satin));
    EXPECT_EQ(satin, 1);
    // The border kind is the letters' pair bits: 4 satin, 8 running.
    BYTE kind = 99;
    EXPECT_TRUE(c.GetRandart(kind));
    EXPECT_EQ(kind, 0);
    Letter(erster, 0)->SetLetterFlags(kBuchstabeZweitUmriss, kBuchstabeZweitUmriss);
    EXPECT_FALSE(c.GetRandart(kind));
    CaretNach(erster, 0);
    EXPECT_TRUE(c.GetRandart(kind));
    EXPECT_EQ(kind, 8);
    // Only letters built from contours keep a centre-line underlay.
    EXPECT_FALSE(c.ErlaubtMittellinie());
    c.GetSchrift().m_nArt = WORD(kSchriftTFont | kSchriftDoppelbyte);
    EXPECT_TRUE(c.ErlaubtMittellinie());
    c.GetSchrift().m_nArt = kSchriftRFont;
    EXPECT_TRUE(c.ErlaubtMittellinie());
}

// How many pixels of the image have the colour.
int Pixel(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
        }
    }
    return n;
}

TEST_F(TextControllerTest, ACaretAndATwoLetterSelectionAreDrawnIntoAViewImage) {
    Leinwand bild(400, 300);
    // Design units (y up) a quarter in size, the first text in the middle.
    bild.dc.SetMapMode(MM_ANISOTROPIC);
    bild.dc.SetWindowExt(1000, 1000);
    bild.dc.SetViewportExt(250, -250);
    bild.dc.SetViewportOrg(20, 150);
    CaretNach(erster, 0);
    c.CaretRight(true);
    c.CaretRight(true);
    c.CaretRight(true);
    ASSERT_EQ(Auswahl(), "BC");
    // Hidden, the caret draws nothing.
    c.DrawCaret(&bild.dc);
    EXPECT_TRUE(bild.Unberuehrt());
    c.ShowCaret();
    // Every letter's box in grey, for a person to see where they stand.
    CBrush grau(RGB(160, 160, 160));
    for (CBuchstabe* letter : Buchstaben(*erster)) {
        CRect r;
        letter->GetBoundRect(r);
        r.OffsetRect(int(letter->GetOrigin().x), int(letter->GetOrigin().y));
        r.NormalizeRect();
        r.DeflateRect(8, 8);
        bild.dc.FrameRect(&r, &grau);
    }
    c.DrawSelection(&bild.dc);
    c.DrawCaret(&bild.dc);
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/model/text";
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.image.save(ordner + "/text_caret_auswahl.png"));
    EXPECT_GT(Pixel(bild.image, qRgb(0, 0, 255)), 0);
    EXPECT_GT(Pixel(bild.image, qRgb(0, 0, 0)), 0);
    c.BlinkCaret(false);
    EXPECT_FALSE(c.IsCaretShown());
}

TEST_F(TextControllerTest, DeletingAtLineStartJoinsTheLines) {
    CaretNach(erster, 1);
    c.CaretRight(false);  // start of "CD"
    EXPECT_TRUE(c.LoescheZeichen(1, 0, nullptr));
    EXPECT_EQ(erster->GetChildren().GetCount(), 1);
    EXPECT_EQ(Caret(), "A:B");
    EXPECT_TRUE(c.LoescheZeichen(0, 0, nullptr));
    CString text;
    erster->GetText(text);
    EXPECT_EQ(std::string(text), "ABD");
    // At the very start of the text nothing goes.
    c.SetCurrent(erster, erster->GetFirstLine(), nullptr);
    EXPECT_FALSE(c.LoescheZeichen(1, 0, nullptr));
}

TEST_F(TextControllerTest, ADamagedTemplateFileLoadsWithinRanges) {
    const std::string datei = (m_folder / "kaputt.bpf").string();
    {
        std::ofstream out(datei);
        out << "[Textvorlage]\nGroesse=-5\nNadel=100000\nKursiv=999\nAusrichtung=77\n"
               "Teilung=-3\nBreite=abc\nSchrift=Block\n";
    }
    CTextVorlage v;
    ASSERT_TRUE(v.LadeDatei(datei.c_str()));
    EXPECT_EQ(v.m_nGroesse, 10);
    EXPECT_EQ(v.m_nNadel, 100);
    EXPECT_EQ(v.m_nKursiv, 80);
    EXPECT_EQ(v.m_nAusrichtung, 4);
    EXPECT_EQ(v.m_nTeilung, 0);
    // A value that is no number keeps the default.
    EXPECT_EQ(v.m_nBreite, 100);
    EXPECT_EQ(std::string(v.m_sSchrift), "Block");
}

TEST_F(TextControllerTest, AttributesWrittenAndReadBackAreEqual) {
    CTextVorlage v;
    v.m_sSchrift = "Block";
    v.m_nGroesse = 455;
    v.m_nKursiv = -12;
    v.m_nAusrichtung = 3;
    v.m_Fuellung.m_Teilung = int8_t(2);
    const std::string datei = (m_folder / "gut.bpf").string();
    ASSERT_TRUE(v.SpeichereDatei(datei.c_str()));
    CTextVorlage w;
    ASSERT_TRUE(w.LadeDatei(datei.c_str()));
    EXPECT_TRUE(w == v);
}

}  // namespace
