/*
 * Checks the shell's small helpers for names, languages, colours, window positions and texts,
 * mostly as tables of input and expected result. The plain tests call the helpers directly; the
 * drive path test needs AppUmgebung because its result depends on the profile. Output arguments
 * are preset to recognisable values, so a helper that must leave them alone is caught when it
 * writes.
 */
#include <string>

#include "../common/AppUmgebung.h"
#include "shell/helpers/FileNames.h"
#include "shell/helpers/InputLanguage.h"
#include "shell/helpers/ProgramExports.h"
#include "shell/helpers/ScreenHelpers.h"
#include "shell/helpers/StringHelpers.h"

namespace {

TEST(ProgrammHilfen, FileNames) {
    // For a refused name, pos is the first offending character and next the one behind the
    // offending part: the dot in Muster.NC gives 6 and 7, the device name com3 gives 0 and 4. On a
    // valid name both keep their preset 99. A device name must match whole, so com10 passes.
    const struct {
        const char* name;
        bool gueltig;
        unsigned pos;
        int next;
    } faelle[] = {
        {"", true, 99, 99},
        {"CON", true, 99, 99},
        {"Muster 1*?", true, 99, 99},
        {"\xE4\xF6\xFC", true, 99, 99},
        {"Muster.NC", false, 6, 7},
        {"com3", false, 0, 4},
        {"CoM3", false, 0, 4},
        {"clock$", false, 0, 6},
        {"lpt9", false, 0, 4},
        {"com10", true, 99, 99},
        {"a\tb", false, 1, 2},
        {"x:y", false, 1, 2},
        {"'", false, 0, 1},
        {"a|", false, 1, 2},
    };
    for (const auto& fall : faelle) {
        unsigned pos = 99;
        int next = 99;
        EXPECT_EQ(IsValidFileName(fall.name, &pos, &next), fall.gueltig) << fall.name;
        EXPECT_EQ(pos, fall.pos) << fall.name;
        EXPECT_EQ(next, fall.next) << fall.name;
        // Both output pointers may be null; the verdict stays the same.
        EXPECT_EQ(IsValidFileName(fall.name, nullptr, nullptr), fall.gueltig) << fall.name;
    }
}

TEST(ProgrammHilfen, CharsetsOfLanguages) {
    // The keys are primary language ids without the sub-language: 17 is Japanese and gives 128,
    // the Shift-JIS charset. Ids without an entry, up to the largest ten-bit value 1023, give 1,
    // the default charset.
    const struct {
        WORD sprache;
        int charset;
    } faelle[] = {{1, 178}, {4, 136}, {5, 238}, {36, 238}, {8, 161}, {13, 177}, {17, 128},
                  {18, 129}, {25, 204}, {55, 204}, {30, 222}, {31, 162}, {34, 186}, {67, 186},
                  {42, 163}, {7, 0},   {9, 0},   {75, 0},   {0, 1},    {23, 1},   {1023, 1}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(CharsetFromLanguage(fall.sprache), fall.charset) << fall.sprache;
    }
}

TEST(ProgrammHilfen, InputLanguageDirectionFollowsTheLayout) {
    // The direction is remembered between calls, so it is reset before and after to keep other
    // tests independent.
    ResetInputLanguage();
    // Hebrew with a sub-language (0x040D), then Arabic of Egypt (0x0C01).
    UpdateInputLanguage(0x040D);
    // The low ten bits decide: 0x040D & 0x3FF = 13, Hebrew.
    EXPECT_TRUE(IsInputLanguageReordered());
    UpdateInputLanguage(0x0407);  // German
    EXPECT_FALSE(IsInputLanguageReordered());
    // The high word 0x0407 would be German, but 0x0C01 & 0x3FF = 1, Arabic, wins.
    UpdateInputLanguage(0x04070C01);  // only the low word's language counts
    EXPECT_TRUE(IsInputLanguageReordered());
    ResetInputLanguage();
    EXPECT_FALSE(IsInputLanguageReordered());
}

TEST(ProgrammHilfen, ContrastColour) {
    const COLORREF weiss = RGB(255, 255, 255);
    EXPECT_EQ(GetContrastColor(RGB(0, 0, 0)), weiss);
    // Pure blue weighs 11 * 255 = 2805 and counts as dark, while pure green with 59 * 255 = 15045
    // counts as light.
    EXPECT_EQ(GetContrastColor(RGB(0, 0, 255)), weiss);
    EXPECT_EQ(GetContrastColor(RGB(255, 255, 255)), 0u);
    EXPECT_EQ(GetContrastColor(RGB(0, 255, 0)), 0u);
    // 30 r + 59 g + 11 b: 11000 is still dark, 11001 is not.
    EXPECT_EQ(GetContrastColor(RGB(110, 110, 110)), weiss);
    // 59 * 146 + 11 * 217 = 8614 + 2387 = 11001, the first light value.
    EXPECT_EQ(GetContrastColor(RGB(0, 146, 217)), 0u);
}

TEST(ProgrammHilfen, WindowsAreClampedIntoTheUnionOfTwoMonitors) {
    // A left monitor 1920 x 1080 and a right one 1280 x 1024 above it.
    CRect flaeche;
    const CRect links(0, 0, 1920, 1080);
    const CRect rechts(1920, -200, 3200, 824);
    // The union spans (0, -200) to (3200, 1080), including corners that belong to neither monitor.
    // For the 400 x 300 window the largest position is thus 3200 - 400 = 2800 and 1080 - 300 =
    // 780.
    flaeche.UnionRect(&links, &rechts);
    const CSize groesse(400, 300);
    const struct {
        int x, y;
        CPoint erwartet;
    } faelle[] = {
        {100, 100, CPoint(100, 100)},      // inside: unchanged
        {-50, -500, CPoint(0, -200)},      // raised to left and top
        {3000, 900, CPoint(2800, 780)},    // lowered to right and bottom
        {2500, -100, CPoint(2500, -100)},  // on the right monitor's part
    };
    for (const auto& fall : faelle) {
        const CPoint p = ClampIntoArea(groesse, fall.x, fall.y, flaeche);
        EXPECT_EQ(p, fall.erwartet) << fall.x << "," << fall.y;
        EXPECT_GE(p.x, flaeche.left);
        EXPECT_LE(p.x + groesse.cx, flaeche.right);
    }
    // Larger than the area: the far edges win, as the lowering comes last.
    EXPECT_EQ(ClampIntoArea(CSize(4000, 100), 10, 10, flaeche), CPoint(3200 - 4000, 10));
}

TEST(ProgrammHilfen, FormattingKeepsLongTextsWhole) {
    const std::string pfad = "/daten/" + std::string(2000, 'p') + "/muster.NC";
    CString s = "Datei: ";
    // The result counts the appended characters alone, not the text already there: besides the
    // path these are <, >, the blank and 42, five in all.
    EXPECT_EQ(AppendFormat(s, "<%s> %d", pfad.c_str(), 42), int(pfad.size()) + 5);
    EXPECT_EQ(std::string(s), "Datei: <" + pfad + "> 42");

    CString t = "alt";
    // Replaces the old text. 2.25 is an exact tie and rounds to the even digit, so the number
    // becomes 002.2; with the bar that makes 6 characters.
    EXPECT_EQ(FormatString(t, "%05.1f|%s", 2.25, pfad.c_str()), 6 + int(pfad.size()));
    EXPECT_EQ(std::string(t), "002.2|" + pfad);
    EXPECT_EQ(FormatString(t, "%s", ""), 0);
    EXPECT_EQ(std::string(t), "");
}

TEST(ProgrammHilfen, SmallTextEdits) {
    // An index past the end appends, as the row with 9 shows.
    const struct {
        const char* text;
        int index;
        const char* mitZeichen;
    } faelle[] = {{"abc", 0, "Xabc"}, {"abc", 2, "abXc"}, {"abc", 3, "abcX"}, {"abc", 9, "abcX"}};
    for (const auto& fall : faelle) {
        CString s = fall.text;
        EXPECT_TRUE(InsertChar(s, fall.index, 'X'));
        EXPECT_EQ(s, fall.mitZeichen) << fall.index;
    }
    CString s = "Name";
    EXPECT_TRUE(InsertText(s, 2, "--"));
    EXPECT_EQ(s, "Na--me");

    CString r = " a b \t  ";
    // Trimming stops at the tab: blanks alone are removed, and the leading one stays.
    EXPECT_EQ(TrimRightSpaces(r), " a b \t");
    CString leer = "   ";
    EXPECT_EQ(TrimRightSpaces(leer), "");
}

using ProgrammExporte = AppUmgebung;

TEST_F(ProgrammExporte, DrivePathsAndTheEmptyExports) {
    CString out = "unberuehrt";
    // The result tells where the path came from, not whether there is one: TRUE with the built-in
    // path, FALSE with the one from the profile, and out is filled both times.
    EXPECT_TRUE(GetDrivePfad(out, 0));
    EXPECT_EQ(out, "C:\\Vuqstart\\TEMP");
    WriteProfileString("Pelmark", "TempPath", "T");
    EXPECT_FALSE(GetDrivePfad(out, 0));
    EXPECT_EQ(out, "T");

    out = "unberuehrt";
    // These calls return FALSE and must leave out as it was.
    EXPECT_FALSE(GetDrivePfad(out, 3));
    EXPECT_FALSE(GetMusterPfad(out, 4, nullptr));
    EXPECT_FALSE(CreateTempDir(out));
    EXPECT_EQ(out, "unberuehrt");
}

}  // namespace
