// Texts of the template view: a line squeezed below its field's limit takes
// the field's alternative font and is measured again; a baseline deeper
// than the field's anchor lowers the line; the block is scaled into its
// field's width and pushed inside the field, or centred in it.

#include "TextHilfen.h"

#include <cmath>

#include "model/blocks/text/TextController.h"
#include "model/blocks/text/TextSchablone.h"

namespace {

using namespace text_test;

// The answers of a template design with one field.
class FeldVorgaben : public ITextSchablone {
public:
    int GetSchablonenIndex(CBaustein*) override { return 0; }
    double GetAlternativeLimit(int feld) const override { return feld == 0 ? grenze : 0.0; }
    CString GetAlternativeFontName(int) const override { return alternativ; }
    CString GetFieldFontName(int) const override { return schrift; }
    CPoint GetFeldPunkt(int, int) const override { return CPoint(0, ankerY); }
    CRect GetTextFieldRect(CBaustein*, int) override { return rechteck; }
    BOOL IsTextFieldCentred(int) const override { return zentriert; }

    double grenze = 0.8;
    CString alternativ = "Schmal";
    CString schrift = "Breit";
    int ankerY = 100000;
    CRect rechteck = CRect(-100000, -100000, 100000, 100000);
    BOOL zentriert = FALSE;
};

// A glyph font whose 'A' and 'B' are half as wide as the test letters.
void Schmal(CSchrift& font) {
    font.m_nArt = kSchriftVFont;
    for (const WORD code : {WORD('A'), WORD('B')}) {
        SchriftGlyph glyph;
        glyph.code = code;
        glyph.maxX = 300;
        glyph.maxY = 1000;
        glyph.top = 1000;
        font.m_Glyphen.push_back(glyph);
    }
}

class TextSchablonenFeld : public TextUmgebung {
protected:
    void SetUp() override {
        TextUmgebung::SetUp();
        CSchrift::ResetFontRegistry();
        CSchrift::RegisterFont("Schmal", &Schmal);
        controller.SetSchablone(&felder);
    }
    void TearDown() override {
        CSchrift::ResetFontRegistry();
        TextUmgebung::TearDown();
    }

    // "AB" in the font "Breit": 360 units wide at size 300.
    static std::unique_ptr<CTextBaustein> Breit() {
        auto text = Text({"AB"});
        for (CBuchstabe* letter : Buchstaben(*text)) {
            letter->m_sFontName = "Breit";
        }
        return text;
    }
    static CString Schriften(const CTextBaustein& text) {
        CString all;
        for (CBuchstabe* letter : Buchstaben(text)) {
            all += letter->GetFontName() + ";";
        }
        return all;
    }
    static CRect Box(const CTextBaustein& text) {
        CRect box;
        text.GetBoundRect(box);
        box.OffsetRect(int(std::lround(text.GetOrigin().x)), int(std::lround(text.GetOrigin().y)));
        box.NormalizeRect();
        return box;
    }

    FeldVorgaben felder;
    CTextController controller;
};

TEST_F(TextSchablonenFeld, ASqueezedLineTakesTheAlternativeFontOnlyWhenAllHolds) {
    struct Fall {
        const char* name;
        double grenze;
        const char* alternativ;
        const char* schrift;  // the field's font
        bool mitVorgaben;     // the template view's controller
        const char* erwartet;
    } const faelle[] = {
        {"squeezed below the limit", 0.8, "Schmal", "Breit", true, "Schmal;Schmal;"},
        {"squeezed less than the limit", 0.5, "Schmal", "Breit", true, "Breit;Breit;"},
        {"no alternative font", 0.8, "", "Breit", true, "Breit;Breit;"},
        {"an alternative font that cannot load", 0.8, "Fehlt", "Breit", true, "Breit;Breit;"},
        {"the line in another font", 0.8, "Schmal", "Kursiv", true, "Breit;Breit;"},
        {"outside the template view", 0.8, "Schmal", "Breit", false, "Breit;Breit;"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        felder.grenze = fall.grenze;
        felder.alternativ = fall.alternativ;
        felder.schrift = fall.schrift;
        controller.SetSchablone(fall.mitVorgaben ? &felder : nullptr);
        auto text = Breit();
        // 200 units squeeze the 360 of the line to a width ratio of 0.55.
        text->SetFieldWidth(200);
        text->ArrangeLetters(&controller, kAusrichtungLinks, nullptr, false);
        EXPECT_EQ(Schriften(*text), CString(fall.erwartet));
        const bool gewechselt = CString(fall.erwartet) == CString("Schmal;Schmal;");
        // Measured again in the narrow font, the line fits and keeps its width.
        if (gewechselt) {
            EXPECT_FLOAT_EQ(controller.GetWidthRatio(), 1.0F);
        } else {
            EXPECT_NEAR(controller.GetWidthRatio(), 199.0 / 360.0, 0.01);
        }
    }
}

TEST_F(TextSchablonenFeld, ABaselineBelowTheFieldsAnchorLowersTheLineByTheExcess) {
    const auto oben = [this](int ankerY) {
        felder.ankerY = ankerY;
        auto text = Breit();
        text->ArrangeLetters(&controller, kAusrichtungLinks, nullptr, false);
        return Box(*text).top;
    };
    // The letters stand on the line's origin: the baseline lies at the
    // bottom of the line's box, depth 0; field points lie below a cell's top.
    const int ohne = Box(*Breit()).top;
    EXPECT_EQ(oben(100000), ohne);
    EXPECT_EQ(oben(0), ohne);
    EXPECT_EQ(oben(-15), ohne + 15);
    EXPECT_EQ(oben(-20), ohne + 20);
}

TEST_F(TextSchablonenFeld, TheBlockIsScaledIntoTheFieldWidthAndBackWhenItFits) {
    auto text = Breit();
    const CRect natuerlich = Box(*text);
    ASSERT_GT(natuerlich.Width(), 200);
    felder.rechteck =
        CRect(natuerlich.left, natuerlich.top - 50, natuerlich.left + 200, natuerlich.bottom + 50);
    text->ArrangeLetters(&controller, kAusrichtungLinks, nullptr, false);
    double sx = 0;
    double sy = 0;
    double angle = 0;
    double slant = 0;
    text->GetTransformValues(sx, sy, angle, slant);
    EXPECT_NEAR(sx, 200.0 * 100.0 / natuerlich.Width(), 0.5);
    EXPECT_DOUBLE_EQ(sy, 100.0);
    EXPECT_LE(Box(*text).Width(), 201);

    felder.rechteck.right = natuerlich.left + 2 * natuerlich.Width();
    text->ArrangeLetters(&controller, kAusrichtungLinks, nullptr, false);
    text->GetTransformValues(sx, sy, angle, slant);
    EXPECT_DOUBLE_EQ(sx, 100.0);
    EXPECT_EQ(Box(*text).Width(), natuerlich.Width());
}

TEST_F(TextSchablonenFeld, TheBlockIsPushedInsideItsFieldOrCentredInIt) {
    auto text = Breit();
    const CRect box = Box(*text);
    struct Fall {
        const char* name;
        CRect feld;
        BOOL zentriert;
        CPoint verschub;
    } const faelle[] = {
        {"field to the right", CRect(box.left + 30, box.top - 10, box.right + 300, box.bottom + 10),
         FALSE, CPoint(30, 0)},
        {"field to the left and below",
         CRect(box.left - 300, box.top - 500, box.right - 40, box.bottom - 60), FALSE,
         CPoint(-40, -60)},
        {"field around it", CRect(box.left - 10, box.top - 10, box.right + 10, box.bottom + 10),
         FALSE, CPoint(0, 0)},
        {"centred", CRect(box.left - 10, box.top - 100, box.right + 10, box.bottom + 300), TRUE,
         CPoint(0, 100)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto block = Breit();
        felder.rechteck = fall.feld;
        felder.zentriert = fall.zentriert;
        block->ArrangeLetters(&controller, kAusrichtungLinks, nullptr, false);
        const CRect nachher = Box(*block);
        EXPECT_EQ(nachher.left - box.left, fall.verschub.x);
        EXPECT_EQ(nachher.top - box.top, fall.verschub.y);
        EXPECT_EQ(nachher.Width(), box.Width());
    }
}

}  // namespace
