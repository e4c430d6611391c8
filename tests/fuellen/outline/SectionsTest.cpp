/*
 * Checks the static helpers of COutlineParameter that decide whether crossing numbers continue
 * from one pair to the next and that look crossings up in scan rows. The rows are built by hand,
 * so contour numbers, crossing numbers and their order are known exactly. One lookup turns a
 * number into a row index and a rank, the other turns a rank back into a crossing, and the last
 * test joins the two to show that they count alike.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "fuellen/parameters/OutlineParameter.h"
#include "fuellen/scanrows/HashList.h"
#include "fuellen/scanrows/HashZeile.h"

namespace {

// Rows built by hand: each crossing as (contour number, number along it),
// placed along the row in the order given.
struct Zeilen {
    using Kreuzung = std::pair<int, int>;

    // Add fills the list with rows made by new, so they have to be released through the list here.
    ~Zeilen() { rows.DeleteAll(); }

    // A row takes the list's count before it is appended as its number, so the first is 0 and a
    // number equals the position in the list. FindeKreuzung's row index relies on that.
    void Add(std::initializer_list<Kreuzung> crossings) {
        auto row = new CHashZeile;
        row->SetNummer(int32_t(rows.GetCount()));
        float x = 0.0f;
        for (const auto& [contour, number] : crossings) {
            auto crossing = new CHashElement;
            // The cast turns 0x8000 into -32768, yet the NteKreuzung test asks for 0x8000 as an
            // int and expects a match.
            crossing->m_nKurve = int16_t(contour);
            crossing->m_nWert = number;
            // Distances grow by 10 per crossing, so InsertSorted keeps the order of the braces.
            crossing->m_fAbstand = x;
            crossing->m_Punkt = CFloatVect(x, float(rows.GetCount()));
            x += 10.0f;
            row->InsertSorted(crossing);
        }
        rows.AddTail(row);
    }

    CHashList rows;
};

constexpr int kIgnoriert = 0x8000;

}  // namespace

// The first pair must step up by one while the second steps down by one, or both must stay. Only
// the low 16 bits count: 0xFFFF to 0x10000 is a step up from 0xFFFF to 0.
TEST(IstFortsetzung, PairsFollowOrStayAsSixteenBitNumbers) {
    struct Case {
        const char* name;
        int32_t a, b, c, d;
        bool expected;
    };
    const Case cases[] = {
        {"both step by one", 3, 4, 6, 5, true},
        {"both stay", 3, 3, 5, 5, true},
        {"one steps, one stays", 3, 4, 5, 5, false},
        {"steps the wrong way", 4, 3, 5, 6, false},
        {"step across the 16-bit wrap", 0xFFFF, 0x10000, 0x10000, 0xFFFF, true},
        {"equal in the low 16 bits", 1, 0x10001, 7, 0x20007, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(COutlineParameter::IstFortsetzung(c.a, c.b, c.c, c.d), c.expected) << c.name;
    }
}

// Rank 2 of contour 0 skips 3, 9 and 4 and gives 8. If the crossing marked kIgnoriert counted for
// contour 0, rank 2 would give 9.
TEST(NteKreuzung, CountsOnlyTheContoursCrossingsFromOne) {
    Zeilen z;
    z.Add({{0, 7}, {1, 3}, {kIgnoriert | 0, 9}, {1, 4}, {0, 8}});
    const CHashZeile& row = *z.rows.GetHead();
    struct Case {
        int rank;
        int contour;
        int number;  // -1: none
    };
    const Case cases[] = {
        {1, 0, 7}, {2, 0, 8}, {3, 0, -1}, {2, 1, 4}, {1, kIgnoriert, 9}, {0, 0, -1}, {1, 2, -1},
    };
    for (const Case& c : cases) {
        const CHashElement* found = COutlineParameter::NteKreuzung(row, c.rank, c.contour);
        SCOPED_TRACE(testing::Message() << "rank " << c.rank << " of contour " << c.contour);
        if (c.number < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->m_nWert, c.number);
        }
    }
}

TEST(FindeKreuzung, SearchesTheRowAndItsTwoNeighboursInListOrder) {
    Zeilen z;
    z.Add({{0, 1}, {0, 20}});           // index 0
    z.Add({{0, 2}, {1, 5}, {0, 19}});   // index 1
    z.Add({{1, 6}, {0, 3}, {0, 18}});   // index 2
    z.Add({{0, 4}, {0, 17}});           // index 3
    z.Add({{0, 30}, {0, 5}, {0, 18}});  // index 4
    struct Case {
        const char* name;
        int rowIndex;
        int number;
        int foundIndex;  // -1: not found
        int rank;
    };
    const Case cases[] = {
        {"in the row itself", 2, 3, 2, 1},
        {"in the row before", 2, 19, 1, 2},
        {"in the row after", 2, 4, 3, 1},
        {"the row before wins over the row after", 3, 18, 2, 2},
        {"two rows away", 2, 5, -1, 0},
        {"no row before the first", 0, 2, 1, 1},
        {"no row after the last", 4, 5, 4, 2},
        {"another contour's number", 1, 6, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int rowIndex = c.rowIndex;
        // No rank can be -7, so finding it unchanged after a failed search proves that the output
        // was not written.
        int rank = -7;
        const CHashElement* found =
            COutlineParameter::FindeKreuzung(z.rows, rowIndex, 0, c.number, rank);
        if (c.foundIndex < 0) {
            EXPECT_EQ(found, nullptr);
            EXPECT_EQ(rowIndex, c.rowIndex);
            EXPECT_EQ(rank, -7);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->m_nWert, c.number);
        EXPECT_EQ(rowIndex, c.foundIndex);
        EXPECT_EQ(rank, c.rank);
        // Feeding the returned row index and rank back must reach the very same object, not just
        // an equal number.
        EXPECT_EQ(COutlineParameter::NteKreuzung(*z.rows.FindZeile(rowIndex), rank, 0), found);
    }
}
