#pragma once
// The text block's test surroundings: letters of known metrics, texts of
// one or more lines, straight and circular help lines, and a design whose
// help-line list the stored links name.

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "../../ModelUmgebung.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

namespace text_test {

class TextUmgebung : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        AddBuchstabeTexte();
        SetRechtsNachLinks(false);
        CTextBaustein::ForgetLayoutDefaults();
    }
    void TearDown() override {
        CTextBaustein::ForgetLayoutDefaults();
        SetRechtsNachLinks(false);
        ModelUmgebung::TearDown();
    }
};

// A design whose help-line list the text blocks' links index.
class TextDesign : public FakeDesign {
public:
    explicit TextDesign(WORD version) : FakeDesign(version, FALSE) {}
    const CBausteinList* GetHilfslinienListe() const override { return liste; }
    const CBausteinList* liste = nullptr;
};

// A VFont letter whose glyph box is (0, 0) - (600, 1000): at size 300 the
// advance is 180 and the letter 300 high. Code 32 makes a space.
inline CBuchstabe* Buchstabe(WORD code = 'A', WORD size = 300) {
    auto* letter = new CBuchstabe;
    letter->m_nFontKind = kSchriftVFont;
    letter->m_nCharCode = code;
    letter->m_GlyphMinX = 0;
    letter->m_GlyphMinY = 0;
    letter->m_GlyphMaxX = 600;
    letter->m_GlyphMaxY = 1000;
    letter->m_nGlyphBottom = 0;
    letter->m_nGlyphTop = 1000;
    letter->m_nSizeMode = 0;
    letter->m_nGroesse = size;
    letter->UpdatePlacement();
    letter->Rebuild();
    return letter;
}

// A letter marked as the attached second part of the one before it.
inline CBuchstabe* Angehaengt() {
    CBuchstabe* letter = Buchstabe('`');
    letter->m_bPartner = 1;
    return letter;
}

inline CZeile* Zeile(const std::string& text) {
    auto* line = new CZeile;
    for (char c : text) {
        line->GetChildren().AddTail(Buchstabe(WORD(static_cast<unsigned char>(c))));
    }
    return line;
}

// A text block with one line per entry, arranged left aligned.
inline std::unique_ptr<CTextBaustein> Text(std::initializer_list<std::string> lines) {
    auto text = std::make_unique<CTextBaustein>();
    for (const std::string& s : lines) {
        text->GetChildren().AddTail(Zeile(s));
    }
    text->GetLetterCount();
    text->ArrangeLetters(nullptr, kAusrichtungLinks, nullptr, false);
    return text;
}

// An open straight help line from (0, 0) to (length, 0).
inline CHelplineBaustein* Gerade(float length) {
    auto* line = new CHelplineBaustein;
    CSFloatVectArray points;
    points.Add(CSFloatVect(CFloatVect(0, 0), kArtGerade));
    points.Add(CSFloatVect(CFloatVect(length, 0), kArtGerade));
    line->SetPolyline(points);
    return line;
}

inline CHelplineBaustein* Kreis(float radius) {
    auto* line = new CHelplineBaustein;
    line->SetCircle(0, 0, radius);
    return line;
}

inline std::vector<CBuchstabe*> Buchstaben(const CTextBaustein& text) {
    std::vector<CBuchstabe*> out;
    for (CBaustein* b = text.GetNextLetterInText(nullptr, true); b != nullptr;
         b = text.GetNextLetterInText(b, true)) {
        out.push_back(static_cast<CBuchstabe*>(b));
    }
    return out;
}

// A white image to draw on, with a handle bitmap of white glyph cells.
struct Leinwand {
    Leinwand(int width, int height) : image(width, height, QImage::Format_RGB32) {
        image.fill(Qt::white);
        dc.AttachImage(&image);
        std::vector<uint32_t> white(200 * 120, 0xFFFFFFFFu);
        glyphs.CreateBitmap(200, 120, 1, 32, white.data());
        blank = image.copy();
    }
    bool Unberuehrt() const { return image == blank; }
    QImage image;
    QImage blank;
    CDC dc;
    CBitmap glyphs;
};

}  // namespace text_test
