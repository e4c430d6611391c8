/*
 * Tests the steps that turn numbered crossings into areas one at a time, on small rows written as
 * number tables. Zeilen builds and releases the rows, and KonturParameter supplies the single
 * contour they cross. The cases go from comparing and finding numbers, through repairing their
 * sequence and matching neighbouring rows, to BildeAbschnitte, which joins rows into areas.
 * Several steps change the rows they are given, so the tests read the numbers back afterwards.
 * Failures are told by the status as well as by the return value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

// Rows built by hand: each crossing as (contour number, number along it),
// placed along the row in the order given.
struct Zeilen {
    using Kreuzung = std::pair<int, int>;

    ~Zeilen() { rows.DeleteAll(); }

    // Returns the new row, which stays with the list, so that a test can mark its crossings
    // afterwards. Segments count from 1 within a row: the first crossing of row 2 gets 10 * 2 + 0
    // + 1 = 21.
    CHashZeile* Add(std::initializer_list<Kreuzung> crossings) {
        auto row = new CHashZeile;
        row->SetNummer(int32_t(rows.GetCount()));
        float x = 0.0f;
        for (const auto& [contour, number] : crossings) {
            auto crossing = new CHashElement;
            crossing->m_nKurve = int16_t(contour);
            crossing->m_nWert = number;
            crossing->m_nKurvenArt = 0;
            // The segment tells the crossing by its row and rank.
            crossing->m_nSegment = int16_t(10 * rows.GetCount() + row->GetElementCount() + 1);
            crossing->m_fAbstand = x;
            crossing->m_Punkt = CFloatVect(x, float(rows.GetCount()));
            x += 10.0f;
            row->InsertSorted(crossing);
        }
        // The row joins the list last, because the number, segments and points above use
        // GetCount() as this row's own index.
        rows.AddTail(row);
        return row;
    }

    // The numbers of the rows' crossings, row by row.
    std::vector<std::vector<int>> Nummern() const {
        std::vector<std::vector<int>> out;
        for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
            const CHashZeile* row = rows.GetNext(pos);
            // Starts an entry before looking at the crossings, so an empty row still shows up as
            // an empty list.
            out.emplace_back();
            for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr;) {
                out.back().push_back(row->m_Elemente.GetNext(p)->m_nWert);
            }
        }
        return out;
    }

    CHashList rows;
};

// A flag in bit 15 of the contour number. Add casts the number to int16_t, where this bit is the
// sign.
constexpr int kIgnoriert = 0x8000;

// A parameter whose curve list holds one outer contour, number 0, crossed
// from row 0 with count crossings numbered from 1. Its run distance is 0, so
// that the area corners stay on their crossings.
struct KonturParameter {
    // Crossing numbers run from 1 to count. Tests pass the highest number that the follow along
    // the contour should reach.
    explicit KonturParameter(int count) {
        auto curve = new CCurveElement;
        curve->m_nNr = 0;
        curve->m_nKind = 0;
        curve->m_nFirstCrossing = 1;
        curve->m_nCrossingCount = int16_t(count);
        curve->m_nFirstRow = 0;
        parameter.m_Kurven.AddTail(curve);
        parameter.m_RunAbst = 0;
        // Row 100 lies beyond the rows built here, so the reference row plays no part unless a
        // test sets its own.
        parameter.m_ReferenzZeile = 100;
    }

    COutlineParameter parameter;
};

std::vector<CAreaElement*> Areas(const CAreaList& list) {
    std::vector<CAreaElement*> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos));
    }
    return out;
}

}  // namespace

// The first pair must rise by one from a to b while the second falls by one from c to d, or both
// must stay. Rows {8, 1} and {7, 2} fit this as 7, 8, 2, 1.
TEST(IstFortsetzung, PairsFollowOrStayAsSixteenBitNumbers) {
    struct Case {
        const char* name;
        int32_t a, b, c, d;
        bool expected;
    };
    // Only the low 16 bits count. 0xFFFF plus one is 0, which is also what is left of 0x10000; and
    // 0x10001 counts as 1, so it equals 1.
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

TEST(NteKreuzung, CountsOnlyTheContoursCrossingsFromOne) {
    Zeilen z;
    // Contour 0 has two crossings here, 7 and 8. The flagged one between them belongs to contour
    // 0x8000, so it takes no rank from contour 0 and is found only when asked for with its flag.
    z.Add({{0, 7}, {1, 3}, {kIgnoriert | 0, 9}, {1, 4}, {0, 8}});
    const CHashZeile& row = *z.rows.GetHead();
    struct Case {
        int rank;
        int contour;
        int number;  // -1: none
    };
    // Ranks start at 1: rank 0 finds nothing, nor does a rank past the contour's last crossing or
    // a contour that is not in the row.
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
    // The rank counts only crossings of the wanted contour: in row 2 number 3 stands second but
    // has rank 1, since 6 belongs to contour 1. Number 18 stands in rows 2 and 4, and a search
    // from row 3 must settle on row 2.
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
        // No search gives rank -7, so it shows whether the call wrote to the variable.
        int rank = -7;
        const CHashElement* found =
            COutlineParameter::FindeKreuzung(z.rows, rowIndex, 0, c.number, rank);
        if (c.foundIndex < 0) {
            EXPECT_EQ(found, nullptr);
            // A failed search leaves both the row index and the rank as the caller set them.
            EXPECT_EQ(rowIndex, c.rowIndex);
            EXPECT_EQ(rank, -7);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->m_nWert, c.number);
        EXPECT_EQ(rowIndex, c.foundIndex);
        EXPECT_EQ(rank, c.rank);
        // The row index and rank given back must lead NteKreuzung to the same crossing, so a
        // caller can keep the two numbers in place of the pointer.
        EXPECT_EQ(COutlineParameter::NteKreuzung(*z.rows.FindZeile(rowIndex), rank, 0), found);
    }
}

// A rectangle's four rows: its right side numbered 1-4 upwards, its left
// side 8-5 (the numbers fall up the left side and rise up the right).
TEST(PruefeKonturfolge, PutsCrossingsRunningAgainstTheContourRight) {
    using Nummern = std::vector<std::vector<int>>;
    // Each case must end in this table, including the one that starts with it.
    const Nummern richtig = {{8, 1}, {7, 2}, {6, 3}, {5, 4}};
    struct Case {
        const char* name;
        Nummern numbers;
    };
    // In each case a row holds the same two numbers as in the table above, adding up to 9. Only
    // their places differ, so exchanging them within the row is enough.
    const Case cases[] = {
        {"numbers that follow the contour", richtig},
        {"two numbers exchanged in a row", {{8, 1}, {2, 7}, {6, 3}, {5, 4}}},
        {"numbered the other way round", {{1, 8}, {2, 7}, {3, 6}, {4, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KonturParameter k(8);
        Zeilen z;
        for (const auto& row : c.numbers) {
            z.Add({{0, row[0]}, {0, row[1]}});
        }
        EXPECT_TRUE(k.parameter.PruefeKonturfolge(z.rows));
        EXPECT_EQ(z.Nummern(), richtig);
        EXPECT_EQ(k.parameter.GetFehler(), 0);
    }
}

// A number that stands twice on one contour: the follow takes the crossing in
// the rows next to the previous one, and the other is left as it is.
TEST(PruefeKonturfolge, ANumberTwiceIsSoughtOnlyNextToThePreviousCrossing) {
    KonturParameter k(8);
    Zeilen z;
    // Number 3 stands in rows 2 and 4. The follow comes from number 2 in row 1 and reaches only
    // rows 0 to 2, so it takes the one in row 2. Number 9 is above the count of 8 and is not
    // sought.
    const std::vector<std::vector<int>> numbers = {{8, 1}, {7, 2}, {6, 3}, {5, 4}, {3, 9}};
    for (const auto& row : numbers) {
        z.Add({{0, row[0]}, {0, row[1]}});
    }
    EXPECT_TRUE(k.parameter.PruefeKonturfolge(z.rows));
    EXPECT_EQ(z.Nummern(), numbers);
    EXPECT_EQ(k.parameter.GetFehler(), 0);
}

TEST(PruefeKonturfolge, FailsWithMinus10WhereNoRepairHelps) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> numbers;
        int count;
        int errorPoint;  // the offending crossing's segment: 10 x row + rank
    };
    // In the first case number 1 stands second in its row but number 2 first, and 11 names that
    // crossing: row 1, rank 1. In the second, number 2 is in neither row, so there is no crossing
    // to name and the point is 0, which Add gives to none.
    const Case cases[] = {
        {"no neighbour of the right parity", {{6, 1}, {2, 4}, {5, 3}}, 6, 11},
        {"a number missing near its predecessor", {{4, 1}, {3, 7}}, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KonturParameter k(c.count);
        Zeilen z;
        for (const auto& row : c.numbers) {
            z.Add({{0, row[0]}, {0, row[1]}});
        }
        EXPECT_FALSE(k.parameter.PruefeKonturfolge(z.rows));
        EXPECT_EQ(k.parameter.GetFehler(), -10);
        // 0 is the number of the contour here, not a sign that no contour was set.
        EXPECT_EQ(k.parameter.GetFehlerKontur(), 0);
        EXPECT_EQ(k.parameter.GetFehlerPunkt(), c.errorPoint);
    }
}

TEST(ZeilenPassen, RowsGoOnOnlyWhenTheirPairsFollowAlongTheContours) {
    struct Case {
        const char* name;
        std::pair<int, int> previous, current;
        int link;    // index 0-3 (p, q, r, s) of a linked crossing; -1: none
        int marked;  // index of a marked crossing; -1: none
        int expected;
    };
    // A result of 0 means that the area goes on into the current row, 1 that a new one must start.
    // From {8, 1} to {6, 2} the left side jumps by two, which gives 1, but a mark on a crossing
    // turns the same numbers into 0.
    const Case cases[] = {
        {"left falls, right rises", {8, 1}, {7, 2}, -1, -1, 0},
        {"both stay", {5, 5}, {5, 5}, -1, -1, 0},
        {"numbers jump", {8, 1}, {6, 2}, -1, -1, 1},
        {"a link in the current row", {8, 1}, {7, 2}, 0, -1, 1},
        {"a link in the previous row", {8, 1}, {7, 2}, 3, -1, 1},
        {"a mark lets numbers jump", {8, 1}, {6, 2}, -1, 2, 0},
        {"crossings met in the wrong order", {8, 1}, {2, 7}, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zeilen z;
        const CHashZeile* before = z.Add({{0, c.previous.first}, {0, c.previous.second}});
        const CHashZeile* now = z.Add({{0, c.current.first}, {0, c.current.second}});
        std::vector<CHashElement*> previous = {before->GetFirstElement(), before->GetLastElement()};
        std::vector<CHashElement*> current = {now->GetFirstElement(), now->GetLastElement()};
        // The order is current left, previous left, current right, previous right. Link index 3 is
        // therefore the right crossing of the previous row, and mark index 2 the right one of the
        // current row.
        CHashElement* const all[] = {current[0], previous[0], current[1], previous[1]};
        CHashElement other;
        if (c.link >= 0) {
            all[c.link]->m_Links[1].m_pLink = &other;
        }
        if (c.marked >= 0) {
            all[c.marked]->m_nMarke = 2;
        }
        EXPECT_EQ(COutlineParameter::ZeilenPassen(current, previous), c.expected);
    }
}

TEST(ZeilenPassen, CrossingsMetInTheWrongOrderTradePlaces) {
    Zeilen z;
    const CHashZeile* before = z.Add({{0, 8}, {0, 1}});
    const CHashZeile* now = z.Add({{0, 2}, {0, 7}});
    std::vector<CHashElement*> previous = {before->GetFirstElement(), before->GetLastElement()};
    std::vector<CHashElement*> current = {now->GetFirstElement(), now->GetLastElement()};
    // Copied before the call, because the trade changes which point current[1] leads to.
    const CFloatVect rightPoint = current[1]->m_Punkt;
    ASSERT_EQ(COutlineParameter::ZeilenPassen(current, previous), 0);
    EXPECT_EQ(current[0]->m_nWert, 7);
    EXPECT_EQ(current[1]->m_nWert, 2);
    // The point goes along with the number: what now stands on the left has number 7 and also the
    // place at x = 10 where 7 was laid.
    EXPECT_EQ(current[0]->m_Punkt, rightPoint);
}

TEST(BildeAbschnitte, RowsThatCannotBoundAreasStopTheFill) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> row;
        int status;
    };
    // Counted crossings must come in pairs, so three of them stop the fill with -1. Numbers start
    // at 1, so a 0 means that the crossing was never numbered and gives -12.
    const Case cases[] = {
        {"three counted crossings", {{0, 1}, {0, 2}, {1, 3}}, -1},
        {"a crossing without a number", {{0, 4}, {0, 0}}, -12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KonturParameter k(4);
        Zeilen z;
        auto row = new CHashZeile;
        row->SetNummer(0);
        for (const auto& [contour, number] : c.row) {
            auto crossing = new CHashElement;
            crossing->m_nKurve = int16_t(contour);
            crossing->m_nKurvenArt = 0;
            crossing->m_nWert = number;
            crossing->m_fAbstand = float(row->GetElementCount());
            row->InsertSorted(crossing);
        }
        z.rows.AddTail(row);
        // 0 is also the result of a run that succeeds without an entry crossing, so only the
        // status tells the two apart.
        EXPECT_EQ(k.parameter.BildeAbschnitte(z.rows, k.parameter.m_Bereiche), 0);
        EXPECT_EQ(k.parameter.GetFehler(), c.status);
    }
}

TEST(BildeAbschnitte, TheEntryRowIsAnAreaOfItsOwnAndOtherRestartsMergeBack) {
    struct Case {
        const char* name;
        bool entryMark;                         // the entry crossing (mark 1) on row 1's right side
        std::vector<std::pair<int, int>> rows;  // first and last row of each area
    };
    // All four rows follow each other, from {8, 1} to {5, 4}, so by their numbers they make one
    // area. Only the entry mark in row 1 keeps that row apart, which also splits the rows before
    // and after it.
    const Case cases[] = {
        {"without an entry crossing the restarts merge back", false, {{0, 3}}},
        {"the entry row stands alone", true, {{0, 0}, {1, 1}, {2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KonturParameter k(8);
        k.parameter.m_ReferenzZeile = 1;
        Zeilen z;
        z.Add({{0, 8}, {0, 1}});
        CHashZeile* entryRow = z.Add({{0, 7}, {0, 2}});
        z.Add({{0, 6}, {0, 3}});
        z.Add({{0, 5}, {0, 4}});
        if (c.entryMark) {
            entryRow->GetLastElement()->m_nMarke = COutlineParameter::kMarkeEintritt;
        }
        CAreaList& areas = k.parameter.m_Bereiche;
        EXPECT_EQ(k.parameter.BildeAbschnitte(z.rows, areas), c.entryMark ? 1 : 0);
        EXPECT_EQ(k.parameter.GetFehler(), 0);
        std::vector<std::pair<int, int>> rows;
        for (const CAreaElement* a : Areas(areas)) {
            rows.emplace_back(a->m_nFirstRow, a->m_nLastRow);
            // Ids match the place in the list, counted from 0, also after restarts have been
            // merged.
            EXPECT_EQ(a->m_nId, int(rows.size()) - 1);
        }
        EXPECT_EQ(rows, c.rows);
        if (c.entryMark) {
            ASSERT_NE(areas.m_pStartArea, nullptr);
            EXPECT_EQ(areas.m_pStartArea->m_nFirstRow, 1);
            EXPECT_EQ(areas.m_pStartArea->m_nRowCount, 1);
            // The mark was set on the row's last crossing, which is the right side, 1. A mark on
            // the first crossing gives side 0, as the next test shows.
            EXPECT_EQ(areas.m_nStartSide, 1);
        }
    }
}

TEST(BildeAbschnitte, EqualCountsThatDoNotFollowStartNewAreas) {
    KonturParameter k(16);
    k.parameter.m_ReferenzZeile = 0;
    Zeilen z;
    z.Add({{0, 16}, {0, 1}})->GetFirstElement()->m_nMarke = COutlineParameter::kMarkeEintritt;
    z.Add({{0, 15}, {0, 2}});
    z.Add({{0, 14}, {0, 3}});
    z.Add({{0, 9}, {0, 6}});
    CAreaList& areas = k.parameter.m_Bereiche;
    ASSERT_EQ(k.parameter.BildeAbschnitte(z.rows, areas), 1);
    std::vector<std::pair<int, int>> rows;
    for (const CAreaElement* a : Areas(areas)) {
        rows.emplace_back(a->m_nFirstRow, a->m_nLastRow);
    }
    // Row 0 stands alone because it holds the entry. Rows 1 and 2 follow as 15, 14 and 2, 3. Row 3
    // has two crossings as well, but 14 to 9 and 3 to 6 are no single steps, so it starts a new
    // area.
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{0, 0}, {1, 2}, {3, 3}}));
    EXPECT_EQ(areas.m_nStartSide, 0);
    // A single row's last-row corners are its first-row corners.
    const CAreaElement& last = *areas.GetTail();
    // With one row there is nothing to step over, so corners 3 and 2 keep the left and right
    // numbers 9 and 6 of that row, and corner 3 lies on the rail where corner 0 does.
    EXPECT_EQ(last.m_nOrdinal[3], 9);
    EXPECT_EQ(last.m_nOrdinal[2], 6);
    EXPECT_TRUE(last.GetCornerRailPos(3).IsEqual(last.GetCornerRailPos(0)));
}

TEST(BildeAbschnitte, APairMetInTheWrongOrderTradesAndTheAreaGoesOn) {
    KonturParameter k(8);
    Zeilen z;
    z.Add({{0, 8}, {0, 1}});
    // Numbers crosswise: the left crossing carries the right one's number.
    z.Add({{0, 2}, {0, 7}});
    z.Add({{0, 6}, {0, 3}});
    CAreaList& areas = k.parameter.m_Bereiche;
    EXPECT_EQ(k.parameter.BildeAbschnitte(z.rows, areas), 0);  // no entry crossing
    EXPECT_EQ(k.parameter.GetFehler(), 0);
    // The area is read from the list's head below, so the test must stop here if there is none.
    ASSERT_EQ(areas.GetCount(), 1);
    const CAreaElement& area = *areas.GetHead();
    EXPECT_EQ(area.m_nFirstRow, 0);
    EXPECT_EQ(area.m_nLastRow, 2);
    // Over rows 0 to 2 the left number falls from 8 to 6 and the right one rises from 1 to 3,
    // which holds only if row 1 counts as {7, 2}.
    EXPECT_EQ(area.m_nOrdinal[3], 6);
    EXPECT_EQ(area.m_nOrdinal[2], 3);
    // The trade lasts: the row itself now gives 7 before 2, so later steps that read the rows see
    // the corrected order.
    EXPECT_EQ(z.Nummern(), (std::vector<std::vector<int>>{{8, 1}, {7, 2}, {6, 3}}));
}
