/*
 * Compares the row searches with simple reference answers, for a deciding element at each place of
 * a short row and for each start. The region searches are held against two plain loops; for the
 * three-row and byte searches the answer follows from the place alone. A search that finds nothing
 * must return the end of its range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "vuzevedur/records/RowScan.h"

namespace {

// Every search against the plain walk, on rows where the answer lies at each
// place of two blocks and their tail, for every start.
constexpr int kLaenge = 41;

// Testing the bound first means that an empty range, even one starting at the row's length,
// returns from without reading.
int ErsteOhneEinzeln(const std::vector<int32_t>& row, int32_t d, int from, int to) {
    while (from < to && row[size_t(from)] == d) {
        ++from;
    }
    return from;
}

int ErsteMitEinzeln(const std::vector<int32_t>& row, int32_t d, int from, int to) {
    while (from < to && row[size_t(from)] != d) {
        ++from;
    }
    return from;
}

TEST(RowScan, RegionSearchesFindWhatTheWalkFinds) {
    for (int place = 0; place <= kLaenge; ++place) {
        // 7 everywhere but at `place` (none when place is the length).
        std::vector<int32_t> row(kLaenge, 7);
        std::vector<int32_t> other(kLaenge, 3);
        if (place < kLaenge) {
            // The same number with its sign turned, so a comparison by magnitude would miss it.
            row[size_t(place)] = -7;
            other[size_t(place)] = 7;
        }
        for (int from = 0; from <= kLaenge; ++from) {
            // An empty range, one that stops an element short, and the full row. With place 40 and
            // to 40 the odd element lies just outside and must not be found. From 41 the second
            // end would lie before the start and is skipped.
            for (const int to : {from, kLaenge - 1, kLaenge}) {
                if (to < from) {
                    continue;
                }
                EXPECT_EQ(row_scan::ErsteOhne(row.data(), 7, from, to),
                          ErsteOhneEinzeln(row, 7, from, to))
                    << place << " " << from << " " << to;
                EXPECT_EQ(row_scan::ErsteMit(other.data(), 7, from, to),
                          ErsteMitEinzeln(other, 7, from, to))
                    << place << " " << from << " " << to;
            }
        }
    }
}

TEST(RowScan, ThreeRowSearchStopsAtADifferenceInAnyRow) {
    for (int row = 0; row < 3; ++row) {
        for (int place = 0; place < kLaenge; ++place) {
            std::vector<int32_t> rows[3] = {std::vector<int32_t>(kLaenge, 5),
                                            std::vector<int32_t>(kLaenge, 5),
                                            std::vector<int32_t>(kLaenge, 5)};
            rows[row][size_t(place)] = 6;
            for (int from = 0; from <= kLaenge; ++from) {
                // A difference before the start does not count: with place 10, a start at 10 gives
                // 10 and a start at 11 gives 41.
                const int expected = from <= place ? place : kLaenge;
                EXPECT_EQ(row_scan::ErsteOhneInDrei(rows[0].data(), rows[1].data(), rows[2].data(),
                                                    5, from, kLaenge),
                          expected)
                    << row << " " << place << " " << from;
            }
        }
    }
}

TEST(RowScan, ByteSearchFindsTheFirstByteAboveTheBound) {
    // Bytes at and just below the bound never count; 241 and 255 do.
    for (const uint8_t above : {uint8_t(241), uint8_t(255)}) {
        for (int place = 0; place < kLaenge; ++place) {
            std::vector<uint8_t> row(kLaenge);
            for (int i = 0; i < kLaenge; ++i) {
                // The zeros also expose a signed comparison: there 240 reads as -16, and 0 would
                // count as above it.
                row[size_t(i)] = uint8_t(i % 3 == 0 ? 240 : (i % 3 == 1 ? 0 : 239));
            }
            row[size_t(place)] = above;
            for (int from = 0; from <= kLaenge; ++from) {
                const int expected = from <= place ? place : kLaenge;
                EXPECT_EQ(row_scan::ErsteUeber(row.data(), 240, from, kLaenge), expected)
                    << int(above) << " " << place << " " << from;
            }
        }
    }
}

}  // namespace
