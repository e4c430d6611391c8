// The needle-sequence text of repeat patterns: reading into rows, writing
// back, the counts of nested repetitions, and damaged sequences.

#include "dialogs/rapport/RapportFolge.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Sets just the needle text and leaves nummer, belegt and summe at their defaults, since those are
// what the reader or ZaehleRapportSaetze has to fill in.
RapportSatz Muster(const char* nadeln) {
    RapportSatz s;
    s.nadeln = nadeln;
    return s;
}

// start is a row number counted from 1, so Wiederholung(1, 2) repeats from the first row. The
// covered count and the running total stay at their defaults until the rows are counted.
RapportSatz Wiederholung(int16_t start, int16_t anzahl) {
    RapportSatz s;
    s.art = RapportArt::kWiederholung;
    s.start = start;
    s.anzahl = anzahl;
    return s;
}

// The rows in a short form: "110", "W1x3", "W1x*".
std::string Kurz(const RapportSaetze& saetze) {
    std::string text;
    for (const RapportSatz& s : saetze) {
        if (!text.empty()) {
            text += ' ';
        }
        if (s.IstWiederholung()) {
            // An endless count prints as "*", so the expected strings in the tables do not depend
            // on the number behind kRapportEndlos.
            text += "W" + std::to_string(s.start) + "x" + (s.anzahl == kRapportEndlos ? "*" : std::to_string(s.anzahl));
        } else {
            text += s.nadeln.str();
        }
    }
    return text;
}

// Makes one "belegt/summe" pair per row, so a wrong count shows up in the failure text at the row
// where it starts.
std::string Summen(const RapportSaetze& saetze) {
    std::string text;
    for (const RapportSatz& s : saetze) {
        text += (text.empty() ? "" : " ") + std::to_string(s.belegt) + "/" + std::to_string(s.summe);
    }
    return text;
}

TEST(RapportFolgeTest, TheFormatRoundTrips) {
    struct Fall {
        const char* name;
        const char* text;
        const char* zeilen;
        const char* summen;  // covered / running total per row
    };
    // A repetition row covers its range times the count, and the running total then takes that
    // product in place of the range's single pass. In the nested case 3+3 needles twice give 12,
    // the next pattern brings the total to 15, and 15 three times gives 45. With a later range,
    // the total is 1 before the group, the group covers 4 times 2 = 8, and the total becomes 9.
    // Endless rows carry -1 in both counts.
    const Fall faelle[] = {
        {"two patterns repeated 3 times", "(LLO+OLO)*3<", "110 010 W1x3", "3/3 3/6 18/18"},
        {"one pattern repeated", "LLO*3<", "110 W1x3", "3/3 9/9"},
        {"a single pattern", "LOL<", "101", "3/3"},
        {"nested repetitions", "((LLO+OLO)*2+LLL)*3<", "110 010 W1x2 111 W1x3", "3/3 3/6 12/12 3/15 45/45"},
        {"endless after a group", "(LO+OL)>", "10 01 W1x*", "2/2 2/4 -1/-1"},
        {"endless single pattern", "LLL>", "111 W1x*", "3/3 -1/-1"},
        {"a repetition of a later range", "L+(LO+OL)*2<", "1 10 01 W2x2", "1/1 2/3 2/5 8/9"},
        {"the empty sequence", "<", "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const RapportSaetze saetze = LiesRapportFolge(f.text);
        EXPECT_EQ(Kurz(saetze), f.zeilen);
        EXPECT_EQ(Summen(saetze), f.summen);
        for (size_t i = 0; i < saetze.size(); ++i) {
            // Rows are numbered from 1 without gaps, and repetition rows take a number too; start
            // refers to these numbers.
            EXPECT_EQ(saetze[i].nummer, int16_t(i + 1));
        }
        // The writer must give back the same characters, so the texts in the table have to be in
        // the writer's own form: a single repeated pattern has no brackets, a repeated group has
        // them.
        EXPECT_EQ(SchreibeRapportFolge(saetze), CString(f.text));
    }
}

TEST(RapportFolgeTest, ASeventyNeedlePatternIsReadBackAsSixtyAndTen) {
    const std::string siebzig = std::string(35, '1') + std::string(35, '0');
    // The rows are built by hand because the reader cannot deliver a 70-needle row; it splits a
    // run after 60 needles.
    const RapportSaetze eingabe{Muster(siebzig.c_str()), Wiederholung(1, 2)};
    const CString text = SchreibeRapportFolge(eingabe);
    // One row is written as one unbroken run, with no '+' and no brackets. Reading it back
    // therefore has to find the split by itself.
    EXPECT_EQ(text, CString((std::string(35, 'L') + std::string(35, 'O') + "*2<").c_str()));
    const RapportSaetze gelesen = LiesRapportFolge(text);
    // Two pattern rows and the repetition. This must be an ASSERT, as the lines below index up to
    // row 3.
    ASSERT_EQ(gelesen.size(), 3u);
    EXPECT_EQ(gelesen[0].nadeln.GetLength(), 60);
    EXPECT_EQ(gelesen[1].nadeln.GetLength(), 10);
    EXPECT_EQ(gelesen[0].nadeln + gelesen[1].nadeln, CString(siebzig.c_str()));
    // The repetition covers the whole pattern it followed.
    EXPECT_EQ(gelesen[2].start, 1);
    // (60 + 10) needles times 2. Had the repetition started at the second part, it would cover
    // just 20.
    EXPECT_EQ(gelesen[2].belegt, 140);
}

TEST(RapportFolgeTest, AnEndlessRepetitionDropsTheRowsAfterIt) {
    const RapportSaetze saetze{Muster("11"), Wiederholung(1, kRapportEndlos), Muster("01"),
                               Wiederholung(3, 4)};
    // Nothing can follow a repetition that never ends, so '>' closes the text and rows 3 and 4
    // leave no trace in it.
    EXPECT_EQ(SchreibeRapportFolge(saetze), CString("LL>"));
}

TEST(RapportFolgeTest, ANestedRangeStartingEarlierMovesTheStart) {
    // Row 5 repeats from row 4, but row 4 is itself a repetition from row 1.
    RapportSaetze saetze{Muster("1"), Muster("11"), Muster("111"), Wiederholung(1, 2), Wiederholung(4, 3)};
    ZaehleRapportSaetze(saetze);
    // Row 4 covers (1 + 2 + 3) * 2 = 12 needles from row 1. Row 5 cannot begin in the middle of
    // that range, so its start moves from 4 to 1 and it covers 12 * 3 = 36.
    EXPECT_EQ(saetze[4].start, 1);
    EXPECT_EQ(saetze[3].belegt, 12);
    EXPECT_EQ(saetze[4].belegt, 36);
    EXPECT_EQ(saetze[4].summe, 36);
}

TEST(RapportFolgeTest, DamagedSequencesAreReadSafelyAndAnEmptyGroupStartsNoRepetitionAtItself) {
    struct Fall {
        const char* name;
        std::string text;
        const char* zeilen;
    };
    // The expected rows show how the reader recovers. Skipped characters do not split a pattern,
    // so "LxO?" is still the one row "10". A ')' or '>' with no group before it falls back to row
    // 1. In the last case the row before the empty group is itself a repetition from row 1, so the
    // new one starts at 1 as well and not at its own row 3.
    const Fall faelle[] = {
        {"a count beyond 16 bits saturates", "L*99999999999<", "1 W1x32767"},
        {"a ')' without '('", "L)*2<", "1 W1x2"},
        {"unknown characters are skipped", "LxO?+Q L<", "10 1"},
        {"character 3 ends the text", std::string("LO\x03LL"), "10"},
        {"digits without a repetition", "L12O<", "10"},
        {"a leading endless repetition", ">", "W1x*"},
        {"an empty group repeats the row before (and its range)", "(L*3)()*2<", "1 W1x3 W1x2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Kurz(LiesRapportFolge(f.text.c_str())), f.zeilen);
    }
}

TEST(RapportFolgeTest, OpenGroupsBeyondTwoHundredAreIgnored) {
    // 250 '(' then rows and more ')' than the reader kept: nothing overflows
    // and the groups it kept still give their starts.
    const std::string text = std::string(250, '(') + "L+L)*2)*3<";
    const RapportSaetze saetze = LiesRapportFolge(text.c_str());
    // The brackets all open before the first row, so both repetitions start at row 1 whichever of
    // the brackets are kept.
    EXPECT_EQ(Kurz(saetze), "1 1 W1x2 W1x3");
}

TEST(RapportFolgeTest, NeedleCountsSaturateAtSixteenBits) {
    // 60 needles is the longest run the reader keeps in one row, so each part of the text becomes
    // exactly one row.
    const std::string lang(60, 'L');
    std::string text = "(" + lang;
    for (int i = 0; i < 9; ++i) {
        text += "+" + lang;
    }
    text += ")*999<";  // 600 needles 999 times
    const RapportSaetze saetze = LiesRapportFolge(text.c_str());
    // Ten pattern rows and one repetition.
    ASSERT_EQ(saetze.size(), 11u);
    // 600 * 999 is 599400, far beyond int16_t. The count must stop at 32767, because a wrapped
    // value could turn negative and be taken for the -1 of an endless row.
    EXPECT_EQ(saetze.back().belegt, 32767);
    EXPECT_EQ(saetze.back().summe, 32767);
}

TEST(RapportFolgeTest, ARepetitionStartingAtItsOwnRowEndsTheWalk) {
    // Neither the reader nor the editor makes one; the walk must still end.
    RapportSaetze saetze{Muster("11"), Wiederholung(2, 2), Wiederholung(3, 2)};
    ZaehleRapportSaetze(saetze);
    // Row 2 starts at row 2 and row 3 at row 3, so neither has a range before it and both cover
    // nothing.
    EXPECT_EQ(saetze[1].belegt, 0);
    EXPECT_EQ(saetze[2].belegt, 0);
    EXPECT_EQ(saetze[2].summe, 0);
}

}  // namespace
