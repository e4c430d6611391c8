#pragma once
// The letter block's test surroundings: the letter's texts, the writing
// direction back to left to right, a glyph letter of known metrics, fonts
// built in memory and a scripted answer to the letter's questions.

#include <gtest/gtest.h>

#include <memory>

#include "../../ModelUmgebung.h"
#include "model/StichObject.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace buchstabe_test {

class BuchstabeUmgebung : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        AddBuchstabeTexte();
        SetRechtsNachLinks(false);
    }
    void TearDown() override {
        SetRechtsNachLinks(false);
        ModelUmgebung::TearDown();
    }
};

// A VFont letter 'A' whose glyph box is (0, 0) - (600, 1000) with the range
// 0 to 1000 in size mode 0: at size 300 and width 100 the scale is 30 %
// both ways, the advance 180 and the letter 300 high.
inline void SetzeGlyphe(CBuchstabe& letter) {
    letter.m_nFontKind = kSchriftVFont;
    letter.m_nCharCode = 'A';
    letter.m_GlyphMinX = 0;
    letter.m_GlyphMinY = 0;
    letter.m_GlyphMaxX = 600;
    letter.m_GlyphMaxY = 1000;
    letter.m_nGlyphBottom = 0;
    letter.m_nGlyphTop = 1000;
    letter.m_nSizeMode = 0;
}

// A raw-stitch object in the given stitch-edit state.
inline CStichObject* Rohstiche(short state) {
    auto* object = new CStichObject();
    object->GetStiche().Add(CSFloatVect(1, 2, 0));
    object->GetStiche().Add(CSFloatVect(5, 2, 0));
    object->UpdateExtent(0);
    // The keep state is reached only from the edited one.
    if (state == 2) {
        object->SetStichStatus(1);
    }
    object->SetStichStatus(state);
    return object;
}

// A calculated letter holding one object in the stitch-edit state.
inline void SetzeHandarbeit(CBuchstabe& letter, short state) {
    letter.GetDataList()->AddTail(Rohstiche(state));
    letter.SetBlockCalculated(TRUE);
}

// An answer at once for every message box whose text holds `text`.
inline ui::ModalScript::Step Antwort(INT_PTR answer, const char* text) {
    ui::ModalScript::Step box;
    box.kind = ui::ModalKind::MessageBox;
    box.textContains = text;
    box.answerAtOnce = true;
    box.answer = answer;
    return box;
}

// The font header with the two value bytes and the three reference-height
// floats at their offsets.
inline std::vector<BYTE> Kopf(BYTE valueB, BYTE valueA, float ref2, float ref4, float ref1) {
    std::vector<BYTE> kopf(CSchrift::kKopfLaenge, 0);
    kopf[CSchrift::kKopfWertB] = valueB;
    kopf[CSchrift::kKopfWertA] = valueA;
    std::memcpy(kopf.data() + CSchrift::kKopfBezugshoehe2, &ref2, 4);
    std::memcpy(kopf.data() + CSchrift::kKopfBezugshoehe4, &ref4, 4);
    std::memcpy(kopf.data() + CSchrift::kKopfBezugshoehe1, &ref1, 4);
    return kopf;
}

}  // namespace buchstabe_test
