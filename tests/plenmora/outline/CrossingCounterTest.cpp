/*
 * Feeds rows of contour crossings to a CKreuzungsZaehler and compares its answers with a string of
 * 1 and 0. Zaehle asks for each crossing in row order and then ends the row, so the counter's
 * nesting is built up crossing by crossing and the order of a row matters. The first test takes a
 * new counter for each case, while the second sends two rows through one counter to show what is
 * left after a row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "plenmora/outline/CrossingCounter.h"
#include "plenmora/scanrows/HashElement.h"

namespace {

struct Kreuzung {
    int contour;
    uint8_t kind;
};

constexpr uint8_t kAussen = 0;
constexpr uint8_t kLoch = 1;
constexpr uint8_t kNeben = 2;
constexpr uint8_t kInsel = 5;

// The counted crossings of one row as a string of 1 and 0.
std::string Zaehle(CKreuzungsZaehler& counter, const std::vector<Kreuzung>& row) {
    std::string counted;
    for (const Kreuzung& k : row) {
        CHashElement crossing;
        crossing.m_nKurve = int16_t(k.contour);
        crossing.m_nKurvenArt = k.kind;
        counted += counter.Zaehlt(crossing) ? '1' : '0';
    }
    // Must follow the last crossing: without it an outer contour left open would still enclose the
    // next row, and a hole met first there would count.
    counter.ZeileBeendet();
    return counted;
}

}  // namespace

TEST(KreuzungsZaehler, NestingDecidesWhichCrossingsCount) {
    struct Case {
        const char* name;
        bool everyUnignored;
        std::vector<Kreuzung> row;
        const char* counted;
    };
    const int ignoriert = CKreuzungsZaehler::kIgnoriert | 1;
    // Shared by two cases that differ only in everyUnignored: the two middle crossings, those of
    // the island, turn from 0 to 1.
    const std::vector<Kreuzung> inselImLoch = {{0, kAussen}, {1, kLoch}, {9, kInsel},
                                               {9, kInsel},  {1, kLoch}, {0, kAussen}};
    const Case cases[] = {
        {"outer contour round a hole",
         false,
         {{0, kAussen}, {1, kLoch}, {1, kLoch}, {0, kAussen}},
         "1111"},
        {"an island inside a hole is skipped", false, inselImLoch, "110011"},
        {"a secondary contour inside a hole counts",
         false,
         {{0, kAussen}, {1, kLoch}, {4, kNeben}, {4, kNeben}, {1, kLoch}, {0, kAussen}},
         "111111"},
        {"an ignored crossing neither counts nor nests",
         false,
         {{0, kAussen}, {ignoriert, kLoch}, {0, kAussen}},
         "101"},
        {"a hole met first is entered but not counted", false, {{1, kLoch}, {1, kLoch}}, "01"},
        {"with every crossing counting, the island too", true, inselImLoch, "111111"},
        {"with every crossing counting, not an ignored one",
         true,
         {{0, kAussen}, {ignoriert, kLoch}, {0, kAussen}},
         "101"},
    };
    for (const Case& c : cases) {
        CKreuzungsZaehler counter(c.everyUnignored);
        EXPECT_EQ(Zaehle(counter, c.row), c.counted) << c.name;
    }
}

// The stack starts afresh only after a row in which something counted.
TEST(KreuzungsZaehler, TheNestingCarriesOverARowWithoutCountedCrossings) {
    CKreuzungsZaehler carried(false);
    EXPECT_EQ(Zaehle(carried, {{1, kLoch}}), "0");
    EXPECT_EQ(Zaehle(carried, {{1, kLoch}}), "1") << "closes the hole entered a row before";

    CKreuzungsZaehler fresh(false);
    // This crossing counts, so the end of the row drops the open outer contour. In the next row
    // the hole is again met first and gives 0; inside a contour still open it would give 1.
    EXPECT_EQ(Zaehle(fresh, {{0, kAussen}}), "1");
    EXPECT_EQ(Zaehle(fresh, {{1, kLoch}, {0, kAussen}}), "01") << "nothing entered is left";
}
