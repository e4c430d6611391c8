#pragma once
// A lettering font held in memory: its name, its kind, its header block (the
// font values at fixed byte offsets), a table of glyph records that point by
// offset and count into one block of glyph stitch data, and, for stitch
// alphabets, its alphabet letters. It loads the glyph of a character code
// into a letter block. Every offset and count is checked against the data it
// points into; a glyph that does not fit counts as missing.
//
// Glyph fonts (VFont, PFont, SFont) live as font files in the font folder
// (SchriftDatei.cpp); a font is found by its title, the file name without
// its extension, in any letter case.
//
// The process-wide writing direction of the selected lettering font lives
// here too.

#include <functional>
#include <memory>
#include <vector>

#include "model/blocks/buchstabe/LagenBuchstabe.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/core/String.h"

class CBuchstabe;

// Font kinds (low five bits of the kind word); the values are stored.
enum SchriftArt : WORD {
    kSchriftVFont = 5,
    kSchriftPFont = 8,
    kSchriftSFont = 9,
    kSchriftOFont = 11,
    kSchriftTFont = 12,  // stitch alphabet
    kSchriftRFont = 13,  // stitch alphabet
    kSchriftArtMaske = 0x1F,
    kSchriftGeschuetzt = 0x20,
    kSchriftDoppelbyte = 0x40,
};

// The character code of the space.
constexpr WORD kLeerzeichenCode = 32;

// One glyph of a glyph font: where its stitch data lies in the glyph data
// block and its metrics in glyph units.
struct SchriftGlyph {
    WORD code = 0;
    DWORD offset = 0;  // first record in the glyph data block
    DWORD count = 0;   // records
    short minX = 0, minY = 0, maxX = 0, maxY = 0;
    short bottom = 0, top = 0;
    short sizeMode = 0;
    short bearingLeft = 0, bearingRight = 0;
    short wert[5] = {0, 0, 0, 0, 0};
    DWORD flags = 0;
};

class CSchrift {
public:
    // Byte offsets of the font values in the header block.
    static constexpr int kKopfWertB = 334;
    static constexpr int kKopfWertA = 335;
    static constexpr int kKopfBezugshoehe2 = 344;
    static constexpr int kKopfBezugshoehe4 = 348;
    static constexpr int kKopfBezugshoehe1 = 352;
    static constexpr int kKopfLaenge = 356;

    CSchrift() = default;
    CSchrift(const CSchrift&) = delete;
    CSchrift& operator=(const CSchrift&) = delete;

    // Loads the glyph of the code into the letter: font name, kind, code,
    // font values and reference heights, then the glyph itself. 0 (and the
    // letter unchanged) when the font has no glyph for the code.
    int LoadGlyph(WORD code, CBuchstabe& letter) const;
    // Whether the font holds a glyph for the code (a space always).
    bool HasGlyph(WORD code) const;
    // Stores the stitch data as the glyph of the letter's character: a glyph
    // the font holds keeps its metrics, a new one takes the letter's. The
    // data go to the end of the glyph data block. 0 for a space, a stitch
    // alphabet (its glyphs are contours) or data beyond the record format.
    int StoreGlyph(const CBuchstabe& letter, const CDatenArray& data);

    bool IsAlphabet() const;
    // Back to a font with nothing in it.
    void Clear();

    CString m_sName;
    WORD m_nArt = kSchriftVFont;
    std::vector<BYTE> m_Kopf;  // the header block
    std::vector<SchriftGlyph> m_Glyphen;
    CDatenArray m_GlyphDaten;
    std::vector<std::unique_ptr<CLagenBuchstabe>> m_Alphabet;
    // Lettering values the font suggests: slant, space value, size (0: none).
    short m_nKursiv = 0;
    WORD m_nLeerzeichenWert = 50;
    WORD m_nGroesse = 0;

    // ---- fonts by name (SchriftDienste.cpp) --------------------------------
    // A font is known by its title: a builder registered under it (fonts the
    // program makes itself, and the tests' fonts) or a glyph font file of
    // that title in the font folder. The registry is process-wide and goes
    // first.
    using Aufbau = std::function<void(CSchrift&)>;
    static void RegisterFont(const CString& title, Aufbau builder, bool rightToLeft = false);
    static void UnregisterFont(const CString& title);
    static void ResetFontRegistry();
    static bool IsFontRegistered(const CString& title);
    // Empties the font and builds the one registered under the name (in any
    // letter case), else reads the font folder's file of that title;
    // nonzero on success, 0 (and the font emptied) otherwise. The flag is
    // kept for callers; every font loads the same way.
    int Load(const CString& name, int flag = 0);
    // A double-byte stitch alphabet.
    BOOL IsDBCS() const;
    // Writes the font back to the file it was read from; FALSE (the file
    // unchanged) for a font that came from no file or when writing fails.
    BOOL SaveFontFile();

    // ---- font files (SchriftDatei.cpp) --------------------------------------
    // The font's file form; IsFontFileKind tells which kinds have one.
    std::vector<BYTE> ToFontFileBytes() const;
    // Empties the font and reads the file form; false (the font emptied) for
    // bytes that are no complete, consistent font file.
    bool FromFontFileBytes(const BYTE* data, size_t size);
    // Reads the file (its title becomes the font's name) and remembers it
    // for SaveFontFile; false (the font emptied) when it cannot be read.
    bool ReadFontFile(const CString& path);
    // Writes the file form through a temporary file, so that a failed write
    // leaves the old file as it was.
    bool WriteFontFile(const CString& path) const;
    // The font folder's glyph font file of the title (in any letter case);
    // empty when there is none.
    static CString FindFontFile(const CString& title);
    static bool IsFontFileKind(WORD art);
    // The file the font was read from; empty for a built font.
    CString m_sDatei;
    // The slant the font suggests in degrees; 0 without a font header.
    int GetStandardLage() const;
    // Set for alphabets made from a font whose language reorders.
    bool IsRechtsNachLinksSchrift() const { return m_bRechtsNachLinks; }
    bool m_bRechtsNachLinks = false;

private:
    const SchriftGlyph* FindGlyph(WORD code) const;
    const CLagenBuchstabe* FindAlphabetLetter(WORD code) const;
    // The two header bytes and three header floats, where the header holds
    // them.
    void LoadFontValues(CBuchstabe& letter) const;
};

// The writing direction of the selected lettering font (right to left when
// its language reorders).
void SetRechtsNachLinks(bool rightToLeft);
bool IsRechtsNachLinks();
