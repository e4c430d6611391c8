#pragma once
// A glyph font for text tests: every printable code (33 to 126) a glyph
// (0, 0) - (600, 1000) without stitches, so that at size 300 a letter
// advances 180 and stands 300 high. Registered under a title with
// CSchrift::RegisterFont.

#include "model/blocks/buchstabe/Schrift.h"

inline void Blockschrift(CSchrift& font) {
    font.m_nArt = kSchriftVFont;
    for (WORD code = 33; code < 127; ++code) {
        SchriftGlyph glyph;
        glyph.code = code;
        glyph.maxX = 600;
        glyph.maxY = 1000;
        glyph.top = 1000;
        font.m_Glyphen.push_back(glyph);
    }
}
