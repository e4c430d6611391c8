#include "model/darstellung/RapportMuster.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The expansion into n positions as a string.
std::string Expandiert(const char* text, size_t n = kRapportPositionen) {
    std::vector<char> buffer(n, '?');
    ExpandRapportMuster(text, buffer);
    return std::string(buffer.begin(), buffer.end());
}

// The run repeated (the last copy cut off) to n positions.
std::string Wiederholt(const std::string& lauf, size_t n = kRapportPositionen) {
    std::string s;
    while (s.size() < n) {
        s += lauf;
    }
    return s.substr(0, n);
}

std::string Rest(const std::string& anfang, char fuellung, size_t n = kRapportPositionen) {
    return anfang + std::string(n - anfang.size(), fuellung);
}

TEST(ExpandRapportMuster, Language) {
    struct Fall {
        const char* text;
        std::string erwartet;
    } faelle[] = {
        {"(LO3)>", Wiederholt("LOLOLO")},
        {"(LO)3>", Wiederholt("LOLOLO")},
        {"LOO2<", Rest("LOOLOO", '.')},
        {"LLO>", Wiederholt("LLO")},
        {"LO2>", Wiederholt("LOLO")},
        {"", Rest("", 'O')},
        {"OOO", Rest("", 'O')},
        {"LL", Rest("LL", 'O')},
        // Nested groups: the inner group counts within the outer one.
        {"((LO2)L2)<", Rest("LOLOLLOLOL", '.')},
        // A count after ')' waits for the next repeating character; a
        // position clears it.
        {"(LO)2L<", Rest("LOL", '.')},
        // '+' starts a new run: only "OL" is repeated.
        {"LL+OL3+<", Rest("LLOLOLOL", '.')},
        // '*' drops the count; other characters are ignored, the count stays.
        {"(LO3*)<", Rest("LO", '.')},
        {"(LO3x)<", Rest("LOLOLO", '.')},
        // ')' without a group repeats everything so far.
        {"LO)2<", Rest("LOLO", '.')},
        // Prefixes: leading '>' or leading digits are skipped.
        {">>LO>", Wiederholt("LO")},
        {"12LO>", Wiederholt("LO")},
        {"L>", Wiederholt("L")},
        // The endless run after an empty run leaves the rest alone.
        {"()>", Rest("", 'O')},
        // The group's '(' moves the enclosing run's start to it.
        {"L(LO)>", "L" + Wiederholt("LO", kRapportPositionen - 1)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Expandiert(f.text), f.erwartet);
    }
}

TEST(ExpandRapportMuster, CopiesStopAtTheEndOfTheBuffer) {
    // A copy that does not fit completely is not written, and reading stops.
    EXPECT_EQ(Expandiert("(LLO4)L", 10), "LLOLLOLLOO");
    // The endless run cuts its last copy.
    EXPECT_EQ(Expandiert("LLO>", 7), "LLOLLOL");
    // Positions end reading: nothing after the buffer is full.
    EXPECT_EQ(Expandiert("LLLLO(L)5>", 4), "LLLL");
    // An empty buffer stays empty.
    EXPECT_EQ(Expandiert("LO>", 0), "");
}

TEST(ExpandRapportMuster, GroupsBeyondNineteenAreIgnored) {
    // The twentieth '(' is ignored, so ')' closes the nineteenth group, which
    // starts before the 'L'; honoured, it would repeat the 'O' alone.
    const std::string text = std::string(19, '(') + "L(O)2<";
    EXPECT_EQ(Expandiert(text.c_str()), Rest("LOLO", '.'));
    const std::string mehr = std::string(25, '(') + "L)3" + std::string(25, ')') + "<";
    EXPECT_EQ(Expandiert(mehr.c_str()), Rest("LLL", '.'));
}

TEST(ExpandRapportMuster, HugeCountsOfEmptyRunsFinishAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Expandiert("(999999999999999)"), Rest("", 'O'));
    EXPECT_EQ(Expandiert("L+999999999999999+"), Rest("L", 'O'));
    EXPECT_EQ(Expandiert("L+99999999999999999999999+>"), Rest("L", 'O'));
    // A huge count of a real run fills the buffer and stops.
    EXPECT_EQ(Expandiert("(LO)999999999999999<"), Wiederholt("LO"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(ExpandRapportMuster, RecordAndList) {
    RapportMuster muster;
    muster.nummer = 1001;
    muster.folge = "LO>";
    std::vector<char> buffer(6);
    ExpandRapportMuster(&muster, buffer);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "LOLOLO");
    ExpandRapportMuster(static_cast<const RapportMuster*>(nullptr), buffer);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "OOOOOO");
}

}  // namespace
