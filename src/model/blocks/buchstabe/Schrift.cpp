/*
 * Looks up the glyph of a character code and copies it into a letter block, or takes stitch data
 * back as a glyph. LoadGlyph asks HasGlyph first, sets the font values and then splits: alphabet
 * letters go to SetAlphabetGlyph, while spaces and glyph records are copied field by field. Both
 * lookups are linear and return pointers to what the font itself owns. StoreGlyph alone changes
 * the font here, and only its record table and stitch data block.
 */
#include "model/blocks/buchstabe/Schrift.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "geometry/GeoMath.h"
#include "model/blocks/buchstabe/Buchstabe.h"

namespace {

bool g_bRechtsNachLinks = false;

// Font values a header too short to hold them leaves at.
constexpr WORD kWertVorgabe = 100;
constexpr WORD kBezugshoehe1Vorgabe = 0;
constexpr double kProzent = 100.0;
// The glyph box of a space: its width is the letter's space width.
constexpr short kLeerzeichenHoehe = 100;
constexpr short kLeerzeichenGroessenModus = 3;

// A header float in percent as a word; NaN and values outside the word give
// its nearest end.
WORD ProzentWort(float value) {
    // 1.0 gives 100; 700.0 gives 70000 and is held at 65535; -0.5 gives a negative percentage and
    // is held at 0.
    const int percent = RoundToInt(double(value) * kProzent);
    return WORD(std::clamp(percent, 0, int(std::numeric_limits<WORD>::max())));
}

}  // namespace

void SetRechtsNachLinks(bool rightToLeft) {
    g_bRechtsNachLinks = rightToLeft;
}

bool IsRechtsNachLinks() {
    return g_bRechtsNachLinks;
}

bool CSchrift::IsAlphabet() const {
    // The double-byte bit is dropped before the comparison, so 0x4C (0x40 + 12) counts as
    // kSchriftTFont.
    const WORD kind = WORD(m_nArt & ~kSchriftDoppelbyte);
    return kind == kSchriftTFont || kind == kSchriftRFont;
}

const SchriftGlyph* CSchrift::FindGlyph(WORD code) const {
    // The range check runs in 64 bits: offset 0xFFFFFFFF with count 2 would wrap to 1 in 32 bits
    // and pass as a small range.
    const uint64_t size = uint64_t(std::max(m_GlyphDaten.GetSize(), 0));
    for (const SchriftGlyph& glyph : m_Glyphen) {
        // A record that points outside the glyph data counts as missing.
        if (glyph.code == code && uint64_t(glyph.offset) + glyph.count <= size) {
            return &glyph;
        }
    }
    return nullptr;
}

const CLagenBuchstabe* CSchrift::FindAlphabetLetter(WORD code) const {
    for (const auto& letter : m_Alphabet) {
        if (letter != nullptr && letter->m_nCharCode == code) {
            return letter.get();
        }
    }
    return nullptr;
}

bool CSchrift::HasGlyph(WORD code) const {
    // A space needs no record or letter; LoadGlyph makes its box from the letter block.
    if (code == kLeerzeichenCode) {
        return true;
    }
    return IsAlphabet() ? FindAlphabetLetter(code) != nullptr : FindGlyph(code) != nullptr;
}

void CSchrift::LoadFontValues(CBuchstabe& letter) const {
    const auto byteAt = [&](int offset, WORD fallback) {
        return size_t(offset) < m_Kopf.size() ? WORD(m_Kopf[size_t(offset)]) : fallback;
    };
    const auto percentAt = [&](int offset, WORD fallback) {
        // All four bytes must lie in the header: the float at 352 needs at least 356 bytes. The
        // memcpy reads it from a byte position that need not be aligned for a float.
        if (size_t(offset) + sizeof(float) > m_Kopf.size()) {
            return fallback;
        }
        float value = 0;
        std::memcpy(&value, m_Kopf.data() + offset, sizeof(float));
        return ProzentWort(value);
    };
    letter.m_nFontValueA = byteAt(kKopfWertA, kWertVorgabe);
    letter.m_nFontValueB = byteAt(kKopfWertB, kWertVorgabe);
    letter.m_nRefHeight2 = percentAt(kKopfBezugshoehe2, kWertVorgabe);
    letter.m_nRefHeight4 = percentAt(kKopfBezugshoehe4, kWertVorgabe);
    // Unlike the other font values, this height falls back to 0, not 100.
    letter.m_nRefHeight1 = percentAt(kKopfBezugshoehe1, kBezugshoehe1Vorgabe);
}

int CSchrift::LoadGlyph(WORD code, CBuchstabe& letter) const {
    // Must come before the first write to the letter, so that a failed call leaves it as it was.
    // It also guarantees that the lookups below find their glyph.
    if (!HasGlyph(code)) {
        return 0;
    }
    letter.m_sFontName = m_sName;
    letter.m_nFontKind = m_nArt;
    letter.m_nCharCode = code;
    LoadFontValues(letter);
    if (code != kLeerzeichenCode && IsAlphabet()) {
        return letter.SetAlphabetGlyph(FindAlphabetLetter(code));
    }
    // Glyph fonts (and every space) carry stitch data and no contours.
    letter.DeleteKonturen();
    // The letter owns this extra glyph. The pointer is reset after the delete so that nothing
    // later uses or frees it again.
    delete letter.m_pZusatzGlyph;
    letter.m_pZusatzGlyph = nullptr;
    SchriftGlyph glyph;
    if (code == kLeerzeichenCode) {
        // The width is cut to 32767, the largest short. A space width of 40 gives a box from 0,0
        // to 40,100; the fields not set here keep their zero defaults.
        glyph.maxX =
            short(std::min<int>(letter.m_nLeerzeichenBreite, std::numeric_limits<short>::max()));
        glyph.maxY = kLeerzeichenHoehe;
        glyph.top = kLeerzeichenHoehe;
        glyph.sizeMode = kLeerzeichenGroessenModus;
        letter.m_StitchData.RemoveAll();
    } else {
        // FindGlyph cannot return null here: HasGlyph made the same lookup above, and the font has
        // not changed since.
        glyph = *FindGlyph(code);
        letter.m_StitchData.SetData(m_GlyphDaten.GetData() + glyph.offset, int(glyph.count));
    }
    letter.m_GlyphMinX = glyph.minX;
    letter.m_GlyphMinY = glyph.minY;
    letter.m_GlyphMaxX = glyph.maxX;
    letter.m_GlyphMaxY = glyph.maxY;
    letter.m_nGlyphBottom = glyph.bottom;
    letter.m_nGlyphTop = glyph.top;
    letter.m_nSizeMode = glyph.sizeMode;
    letter.m_nBearingLeft = glyph.bearingLeft;
    letter.m_nBearingRight = glyph.bearingRight;
    letter.m_nGlyphValue1 = glyph.wert[0];
    letter.m_nGlyphValue2 = glyph.wert[1];
    letter.m_nGlyphValue3 = glyph.wert[2];
    letter.m_nGlyphValue4 = glyph.wert[3];
    letter.m_nGlyphValue5 = glyph.wert[4];
    letter.m_nGlyphFlags = glyph.flags;
    return 1;
}

int CSchrift::StoreGlyph(const CBuchstabe& letter, const CDatenArray& data) {
    const WORD code = letter.m_nCharCode;
    // The size the block would have after appending, summed in 64 bits because it must still fit
    // the int sizes and indices of the array.
    const uint64_t ende = uint64_t(std::max(m_GlyphDaten.GetSize(), 0)) + uint64_t(data.GetSize());
    if (code == kLeerzeichenCode || IsAlphabet() ||
        ende > uint64_t(std::numeric_limits<int>::max())) {
        return 0;
    }
    // Searches by code alone, not through FindGlyph, so a record whose range lies outside the data
    // is found too and gets a new range instead of a duplicate.
    auto it = std::find_if(m_Glyphen.begin(), m_Glyphen.end(),
                           [&](const SchriftGlyph& g) { return g.code == code; });
    if (it == m_Glyphen.end()) {
        SchriftGlyph glyph;
        glyph.code = code;
        glyph.minX = letter.m_GlyphMinX;
        glyph.minY = letter.m_GlyphMinY;
        glyph.maxX = letter.m_GlyphMaxX;
        glyph.maxY = letter.m_GlyphMaxY;
        glyph.bottom = letter.m_nGlyphBottom;
        glyph.top = letter.m_nGlyphTop;
        glyph.sizeMode = letter.m_nSizeMode;
        glyph.bearingLeft = letter.m_nBearingLeft;
        glyph.bearingRight = letter.m_nBearingRight;
        glyph.wert[0] = letter.m_nGlyphValue1;
        glyph.wert[1] = letter.m_nGlyphValue2;
        glyph.wert[2] = letter.m_nGlyphValue3;
        glyph.wert[3] = letter.m_nGlyphValue4;
        glyph.wert[4] = letter.m_nGlyphValue5;
        glyph.flags = letter.m_nGlyphFlags;
        m_Glyphen.push_back(glyph);
        // push_back may have moved the records, so the iterator is taken anew.
        it = m_Glyphen.end() - 1;
    }
    // The offset has to be read before anything is appended. With 500 records held and 20 new
    // ones, the glyph gets offset 500 and count 20, and the block grows to 520. Data the glyph
    // used before stays in the block unreferenced, which keeps the offsets of all other glyphs
    // valid.
    it->offset = DWORD(m_GlyphDaten.GetSize());
    it->count = DWORD(data.GetSize());
    for (int i = 0; i < data.GetSize(); ++i) {
        m_GlyphDaten.Add(data.GetAt(i));
    }
    return 1;
}
