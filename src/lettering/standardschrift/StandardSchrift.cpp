/*
 * Generates a complete stitch font from small character pictures and can save it into a folder
 * that has no fonts. Each picture is scanned column by column, and each vertical run of lit cells
 * becomes one satin element in a stream of stitch records. All glyphs share one record array in
 * the font, in which each glyph is found by offset and count. Within a glyph the points are
 * relative, so the current needle position is handed from element to element and the order of the
 * records matters.
 */
#include "lettering/standardschrift/StandardSchrift.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/ProgramFolders.h"
#include "lettering/katalog/FontKatalog.h"
#include "model/StichDaten.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "platform/core/File.h"
#include "platform/core/Rect.h"
#include "platform/core/StringList.h"

namespace {

// One glyph on the grid: seven rows of five cells from the top, '#' for a
// stitched cell. A descending glyph stands two rows lower (its top row on
// the x-height line of the others).
struct StandardGlyphBild {
    // The character's single-byte code. The umlauts and the sharp s are given as numbers, which
    // keeps them independent of the source file's encoding.
    BYTE code;
    bool unterlaenge;
    // Each string must have exactly kStandardSpalten characters, because the scan indexes the
    // cells without checking the length.
    const char* zeilen[7];
};

// clang-format off
constexpr StandardGlyphBild kStandardGlyphen[] = {
    {'A', false, {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', false, {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', false, {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', false, {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', false, {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', false, {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', false, {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', false, {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', false, {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', false, {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', false, {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', false, {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', false, {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', false, {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', false, {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', false, {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', false, {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', false, {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', false, {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', false, {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', false, {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', false, {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', false, {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', false, {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', false, {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', false, {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'a', false, {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {'b', false, {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."}},
    {'c', false, {".....", ".....", ".###.", "#....", "#....", "#...#", ".###."}},
    {'d', false, {"....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"}},
    {'e', false, {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
    {'f', false, {"..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."}},
    {'g', true,  {".####", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'h', false, {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {'i', false, {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
    {'j', false, {"...#.", ".....", "..##.", "...#.", "...#.", "#..#.", ".##.."}},
    {'k', false, {"#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."}},
    {'l', false, {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'m', false, {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"}},
    {'n', false, {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {'o', false, {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'p', true,  {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'q', true,  {".####", "#...#", "#...#", ".####", "....#", "....#", "....#"}},
    {'r', false, {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    {'s', false, {".....", ".....", ".###.", "#....", ".###.", "....#", "####."}},
    {'t', false, {".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."}},
    {'u', false, {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
    {'v', false, {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'w', false, {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}},
    {'x', false, {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {'y', true,  {"#...#", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'z', false, {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"}},
    {'0', false, {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', false, {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', false, {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', false, {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', false, {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', false, {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', false, {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', false, {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', false, {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', false, {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'.', false, {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {',', true,  {".....", ".....", ".....", ".##..", ".##..", "..#..", ".#..."}},
    {'!', false, {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', false, {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'-', false, {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
    {'+', false, {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {':', false, {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'/', false, {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'\'', false, {"..#..", "..#..", ".....", ".....", ".....", ".....", "....."}},
    // The umlauts and the sharp s of code page 1252.
    {0xC4, false, {"#...#", ".###.", "#...#", "#...#", "#####", "#...#", "#...#"}},
    {0xD6, false, {"#...#", ".###.", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {0xDC, false, {"#...#", ".....", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {0xE4, false, {".#.#.", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {0xF6, false, {".#.#.", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {0xFC, false, {".#.#.", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
    {0xDF, false, {".##..", "#..#.", "#..#.", "#.#..", "#..#.", "#..#.", "#.##."}},
};
// clang-format on

constexpr int kStandardZeilen = 7;
// Together with the row count this has to agree with the pictures in the table, as both serve as
// loop limits over them.
constexpr int kStandardSpalten = 5;
// A cell in glyph units; the grid's bottom row stands on the base line.
constexpr int kStandardZelle = 100;
// The columns leave this much of a cell free on each side.
constexpr int kStandardRand = 8;
// A letter's box holds one free column after the grid: the space between
// letters.
constexpr short kStandardBreite = short((kStandardSpalten + 1) * kStandardZelle);
// The grid's full height, 700 units. It is the same for descending glyphs, which are shifted down
// as a whole and not made taller.
constexpr short kStandardHoehe = short(kStandardZeilen * kStandardZelle);
// Rows by which a descending glyph is lowered. The scan and the glyph's box both use it, so
// stitches and box move together.
constexpr int kStandardUnterlaenge = 2;

// Records of the glyph data: element begin (satin), the paired-rail input,
// element end.
StichDaten StandardBefehl(int gruppe, WORD flags, int code, int parameter) {
    StichDaten r;
    // Just the low byte of the parameter is kept.
    r.w0 = WORD(parameter & 0xFF);
    // Bit 15 marks the record as a command, the group starts at bit 8 and the code fills the low
    // byte. Element begin gives 0x8000 | 0x2000 | 0x300 | 1 = 0xA301, element end 0xC300. A group
    // must stay below 32 and a code below 256, or they would run into the neighbouring bits.
    r.w1 = WORD(0x8000 | flags | (gruppe << 8) | code);
    return r;
}
constexpr int kStandardGruppeElement = 3;
constexpr int kStandardGruppeParameter = 5;
constexpr WORD kStandardElementBeginn = 0x2000;
constexpr WORD kStandardElementEnde = 0x4000;
constexpr int kStandardCodeSatin = 1;
constexpr int kStandardParameterStart = 14;
constexpr int kStandardPaarweise = 0;

// One satin column from the bottom of the lower cell to the top of the
// upper one, both in glyph units: its rails' points in pairs, left and
// right, relative to where the element begins (the end of the one before).
void StandardSaeule(std::vector<StichDaten>& daten, CPoint& stift, int x, int yUnten, int yOben) {
    // The order is fixed: begin, input parameter, four points, end. A run therefore always takes
    // seven records.
    daten.push_back(
        StandardBefehl(kStandardGruppeElement, kStandardElementBeginn, kStandardCodeSatin, 0));
    daten.push_back(StandardBefehl(kStandardGruppeParameter, 0, kStandardParameterStart,
                                   kStandardPaarweise));
    // The column is narrowed by the margin on both sides: for x = 100 the rails are at 108 and
    // 192, so neighbouring columns stay 16 units apart.
    const int links = x + kStandardRand;
    const int rechts = x + kStandardZelle - kStandardRand;
    const CPoint punkte[] = {{links, yUnten}, {rechts, yUnten}, {links, yOben}, {rechts, yOben}};
    for (const CPoint& p : punkte) {
        // The needle position is not advanced within the loop: all four points are measured from
        // where the element begins, not from one another.
        daten.push_back(StichDaten(p.x - stift.x, p.y - stift.y));
    }
    daten.push_back(StandardBefehl(kStandardGruppeElement, kStandardElementEnde, 0, 0));
    // The last point, top right, is where the next element begins. After a first run from 0 to 100
    // at x = 100, the position is (192, 100); a second run in that column starting at height 600
    // then has (-84, 500) as its first point.
    stift = punkte[3];
}

// The glyph's records: column by column from the left, each run of stitched
// cells upward from its lowest cell, so the needle climbs a column and
// moves on to the next.
std::vector<StichDaten> StandardGlyphDaten(const StandardGlyphBild& bild) {
    std::vector<StichDaten> daten;
    // Each glyph starts at its own origin, so its records don't depend on the glyph before it.
    CPoint stift(0, 0);
    const int versatz = bild.unterlaenge ? kStandardUnterlaenge : 0;
    for (int spalte = 0; spalte < kStandardSpalten; ++spalte) {
        // Row 0 is the top of the picture, so counting down from the last row means moving upward.
        int zeile = kStandardZeilen - 1;
        while (zeile >= 0) {
            if (bild.zeilen[zeile][spalte] != '#') {
                --zeile;
                continue;
            }
            // Remembers the lowest cell of the run. The inner loop then stops one row above the
            // run's top, at -1 if the run reaches the top row.
            const int unterste = zeile;
            while (zeile >= 0 && bild.zeilen[zeile][spalte] == '#') {
                --zeile;
            }
            // Rows are turned into heights above the base line. Column 4 of 'g' is lit from row 5
            // up to row 0 and the glyph is lowered by two: the lower edge is (6 - 5 - 2) * 100 =
            // -100.
            const int yUnten = (kStandardZeilen - 1 - unterste - versatz) * kStandardZelle;
            // Since the row now lies one above the run, this gives the upper edge of the top cell
            // without adding one: for the same column, (6 + 1 - 2) * 100 = 500.
            const int yOben = (kStandardZeilen - 1 - zeile - versatz) * kStandardZelle;
            StandardSaeule(daten, stift, spalte * kStandardZelle, yUnten, yOben);
        }
    }
    return daten;
}

}  // namespace

void BaueStandardSchrift(CSchrift& font) {
    // Must come first: offsets are taken from the size of the record array, and glyphs are
    // appended.
    font.Clear();
    font.m_sName = kStandardSchriftTitel;
    font.m_nArt = kSchriftVFont;
    for (const StandardGlyphBild& bild : kStandardGlyphen) {
        const std::vector<StichDaten> daten = StandardGlyphDaten(bild);
        SchriftGlyph glyph;
        glyph.code = bild.code;
        // Read before this glyph's records are appended, so it is the index of its first one. 'A'
        // has eight runs, hence 56 records; it starts at 0 and 'B' at 56.
        glyph.offset = DWORD(font.m_GlyphDaten.GetSize());
        glyph.count = DWORD(daten.size());
        glyph.maxX = kStandardBreite;
        // A descending glyph spans -200 to 500, the others 0 to 700. The box follows the grid and
        // not the lit cells, so a full stop is as tall as a capital.
        glyph.minY = short(bild.unterlaenge ? -kStandardUnterlaenge * kStandardZelle : 0);
        glyph.maxY = short(glyph.minY + kStandardHoehe);
        glyph.top = kStandardHoehe;
        for (const StichDaten& record : daten) {
            font.m_GlyphDaten.Add(record);
        }
        font.m_Glyphen.push_back(glyph);
    }
}

bool InstalliereStandardSchrift(const CString& folder) {
    if (folder.IsEmpty()) {
        return false;
    }
    std::error_code error;
    // Checked separately because the catalogue also reports 0 fonts for a folder that doesn't
    // exist. The error code form returns false instead of throwing.
    if (!std::filesystem::is_directory(ResolveWindowsPath(std::string(folder)), error)) {
        return false;
    }
    CStringList fonts;
    // Also makes a second call harmless: the file written by the first is then listed, and the
    // function returns false without overwriting it.
    if (GetFontList(folder, fonts) != 0) {
        return false;
    }
    CSchrift font;
    BaueStandardSchrift(font);
    // The extension has to be one the catalogue knows; otherwise the new font would not be listed
    // and the folder would still count as empty.
    const CString datei = JoinPfad(folder, (std::string(kStandardSchriftTitel) + ".VFont").c_str());
    if (!font.WriteFontFile(datei)) {
        return false;
    }
    // Set after the file has been written, so a failed write does not announce a change.
    SetFontListChanged(true);
    return true;
}
