/*
 * Checks how the positions along one fill row are divided: by the division kinds, by division
 * lines, by templates and by islands. A test puts the row's two ends into a position array, calls
 * a step that inserts further positions in place and compares the result. The steps build on each
 * other, since templates and islands read or replace what is already in the array, and the
 * position kinds a template leaves behind steer the grid that follows. The running stitch count
 * and the random sequence carry over from row to row, so tests reset the shared state. The last
 * test holds the two ways of building a grid against each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "platform/core/WordArrays.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/rows/RowPositionsShared.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

// A straight fill row from (0, 0) to (length, 0) whose scan row has the given
// number and its reference point at the origin.
struct StraightRow {
    explicit StraightRow(double length, int32_t number = 0) {
        scan.SetNummer(number);
        record.m_Line = CFloatLine(CFloatVect(0, 0), CFloatVect(length, 0));
        // The record points at the scan row inside this same object, so the object must stay in
        // place while the record is used; a copy would still point at the original's scan row.
        record.m_pRow = &scan;
    }
    CHashZeile scan;
    CRasterZeile record;
};

// Replaces the whole content. Values are narrowed to float here, so a result can differ slightly
// from the double it was written as.
void SetPositions(CFloatArray& positions, const std::vector<double>& values) {
    positions.SetSize(0);
    for (double v : values) {
        positions.InsertAt(positions.GetSize(), float(v));
    }
}

// Widening float to double is exact, so comparing the returned values with == compares the stored
// floats themselves.
std::vector<double> Values(const CFloatArray& positions) {
    std::vector<double> out;
    for (int k = 0; k < positions.GetSize(); ++k) {
        out.push_back(positions.GetAt(k));
    }
    return out;
}

std::string Show(const std::vector<double>& values) {
    std::string s;
    for (double v : values) {
        s += std::to_string(v) + " ";
    }
    return s;
}

void ExpectPositions(const CFloatArray& positions, const std::vector<double>& expected) {
    const std::vector<double> actual = Values(positions);
    // The sizes must agree before the loop indexes both lists. The message prints the whole row,
    // because one misplaced insertion shifts the positions behind it.
    ASSERT_EQ(actual.size(), expected.size()) << Show(actual);
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(actual[k], expected[k], 1e-3) << "position " << k << " of " << Show(actual);
    }
}

// Strictly increasing from 0 to length, the ends kept.
void ExpectOrderedOnRow(const CFloatArray& positions, double length) {
    const std::vector<double> p = Values(positions);
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p.front(), 0.0) << Show(p);
    EXPECT_NEAR(p.back(), length, 1e-4) << Show(p);
    for (size_t k = 1; k < p.size(); ++k) {
        // Strictly less, so a position inserted twice fails as well as one out of order.
        EXPECT_LT(p[k - 1], p[k]) << "at " << k << ": " << Show(p);
    }
}

}  // namespace

class RowPositions : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlenmoraState();
        // With a minimal length of 5, a position closer than 5 to one already there is refused.
        // Many expected lists below depend on this value.
        param.SetMinStichlaenge(5);
    }

    CFlaechenParameter param;
    CFloatArray positions;
    // Runs parallel to the positions once it is filled. Left empty it means that the row has no
    // position kinds.
    CIntArray kinds;
};

TEST_F(RowPositions, SimpleSplitPlacesOneMiddlePositionFromTwentyOn) {
    struct Case {
        const char* name;
        // Two bytes: the high one is the distance to keep from both ends, 0x0A = 10, the low one
        // the place. A low byte of 0x32 = 50 is a percentage of the row, while 0xEC read as a
        // signed byte is -20, an offset.
        int16_t value;
        double length;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"0x0A32 on 19: too near both ends", 0x0A32, 19, {0, 19}},
        {"0x0A32 on 20: the middle", 0x0A32, 20, {0, 10, 20}},
        {"0x0A32 on 100: the middle", 0x0A32, 100, {0, 50, 100}},
        {"offset -20 on 30 with 10: below 2 x 10 + 20", int16_t(0x0AEC), 30, {0, 30}},
        {"offset -20 on 60: the middle moved on by 10", int16_t(0x0AEC), 60, {0, 40, 60}},
    };
    // The percentage form needs 2 x 10 = 20, so 19 gets nothing. The offset form needs 2 x 10 + 20
    // = 40, so 30 gets nothing, while 60 gets its middle 30 moved on by half the offset to 40.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StraightRow row(c.length);
        SetPositions(positions, {0, c.length});
        param.TeilungEinfach(positions, kinds, row.record, c.value, 0, c.length);
        ExpectPositions(positions, c.expected);
    }
}

TEST_F(RowPositions, LengthDivisionKeepsItsCountWhileRowsStayWithinFifteenPercent) {
    struct Case {
        double length;
        int32_t count;
        std::vector<double> expected;
    };
    // One sequence: the count carries from row to row.
    const Case cases[] = {
        {100, 2, {0, 40, 80, 100}},
        {110, 2, {0, 44, 88, 110}},
        {150, 3, {0, 150 / 3.5, 300 / 3.5, 450 / 3.5, 150}},
        {40, 0, {0, 40}},
    };
    // A row is cut into count + 0.5 stitches. 100 / 2.5 = 40 fits exactly; 110 / 2.5 = 44 is 10
    // percent over and keeps the count. 150 / 2.5 = 60 would be 50 percent over, so the count
    // becomes 3 and the stitch 150 / 3.5 = 42.9.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        StraightRow row(c.length);
        SetPositions(positions, {0, c.length});
        param.TeilungLaenge(positions, kinds, row.record, 40, 0, c.length);
        ExpectPositions(positions, c.expected);
        // The count lives in the shared state and not in the parameter object, which is how the
        // next row gets to see it.
        EXPECT_EQ(GetPlenmoraState().m_TeilungLaengeAnzahl, c.count);
    }
}

TEST_F(RowPositions, EveryKindKeepsItsSpacingOnAStraightRow) {
    constexpr double kLength = 237;
    constexpr double m = 5;
    struct Case {
        const char* name;
        std::function<void(CFlaechenParameter&, CFloatArray&, CIntArray&, const CRasterZeile&)>
            divide;
        // Checks the gaps between consecutive positions.
        std::function<void(const std::vector<double>&)> check;
    };
    // Differences between neighbours, one fewer than there are positions; the last one is the
    // stretch up to the row's end.
    auto gaps = [](const std::vector<double>& p) {
        std::vector<double> g;
        for (size_t k = 1; k < p.size(); ++k) {
            g.push_back(p[k] - p[k - 1]);
        }
        return g;
    };
    const Case cases[] = {
        {"1: one position at a quarter",
         [](auto& pa, auto& p, auto& k, auto& r) {
             pa.TeilungEinfach(p, k, r, 0x0A19, 0, kLength);
         },
         [&](const std::vector<double>& p) {
             ASSERT_EQ(p.size(), 3u);
             // The low byte 0x19 is 25, so the position lies at 237 x 0.25 = 59.25.
             EXPECT_NEAR(p[1], kLength * 0.25, 1e-3);
         }},
        {"2: random steps of 10 to 20",
         [](auto& pa, auto& p, auto& k, auto&) { pa.TeilungIrregulaer(p, k, 10, 20); },
         [&](const std::vector<double>& p) {
             // The last gap has its own bounds. A step that would land closer than 5 to the end is
             // refused, so the rest can grow to just under 20 + 5, but does not fall below 5.
             const std::vector<double> g = gaps(p);
             ASSERT_GE(g.size(), 237u / 20);
             for (size_t k = 0; k + 1 < g.size(); ++k) {
                 EXPECT_GE(g[k], 10.0) << k;
                 EXPECT_LE(g[k], 20.0) << k;
             }
             EXPECT_GE(g.back(), m);
             EXPECT_LT(g.back(), 20.0 + m);
         }},
        {"3: rhythm 3 on row 2 puts the grid at 26 mod 40",
         [](auto& pa, auto& p, auto& k, auto& r) { pa.TeilungRaster(p, k, r, 3, 40); },
         [&](const std::vector<double>& p) {
             // The shift is 2 x 40 / 3 in whole numbers, 26. From there six grid points fit, 26 to
             // 226, and with the two ends that makes 8.
             for (size_t k = 1; k + 1 < p.size(); ++k) {
                 EXPECT_NEAR(std::fmod(p[k], 40.0), 26.0, 1e-3) << p[k];
             }
             for (double g : gaps(p)) {
                 EXPECT_GE(g, m);
                 EXPECT_LT(g, 40.0 + m);
             }
             EXPECT_EQ(p.size(), 8u);  // 26, 66, ..., 226
         }},
        {"4: row shift 7 on row 2 puts the grid at 14 mod 40",
         [](auto& pa, auto& p, auto& k, auto& r) {
             pa.SetZeilenVerschiebung(7.0f);
             pa.TeilungRaster(p, k, r, 0, 40);
         },
         [&](const std::vector<double>& p) {
             // Without a rhythm the row shift counts: 7 for each row number, so row 2 starts its
             // grid at 14.
             for (size_t k = 1; k + 1 < p.size(); ++k) {
                 EXPECT_NEAR(std::fmod(p[k], 40.0), 14.0, 1e-3) << p[k];
             }
             EXPECT_EQ(p.size(), 8u);  // 14, 54, ..., 214
         }},
        {"5: five whole stitches and a half one",
         [](auto& pa, auto& p, auto& k, auto& r) { pa.TeilungLaenge(p, k, r, 40, 0, kLength); },
         [&](const std::vector<double>& p) {
             // 237 / 5.5 = 43.09 for the whole stitches, and the half one at the end is 237 / 11 =
             // 21.5.
             const std::vector<double> g = gaps(p);
             ASSERT_EQ(g.size(), 6u);
             for (size_t k = 0; k + 1 < g.size(); ++k) {
                 EXPECT_NEAR(g[k], kLength / 5.5, 1e-3);
             }
             EXPECT_NEAR(g.back(), kLength / 11, 1e-3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFlaechenParameter fresh;
        fresh.SetMinStichlaenge(int32_t(m));
        // StartFill seeds the random generator, here with 3 + 4 = 7, so the irregular kind gives
        // the same steps in every run.
        fresh.StartFill(3, 4);
        StraightRow row(kLength, 2);
        SetPositions(positions, {0, kLength});
        // The array is shared by the cases and must be empty here, since position kinds would
        // change how a grid is built.
        kinds.SetSize(0);
        c.divide(fresh, positions, kinds, row.record);
        ExpectOrderedOnRow(positions, kLength);
        c.check(Values(positions));
    }
}

TEST_F(RowPositions, IrregularDivisionIsRepeatableFromTheFillStart) {
    // The reset and the new start come before each division, so two calls differ in the start
    // point alone. The seed is the sum of the truncated coordinates: 12 + 7 and 19 + 0 both give
    // 19, while 20 + 7 gives 27.
    auto divide = [&](float x, float y) {
        ResetPlenmoraState();
        param.StartFill(x, y);
        SetPositions(positions, {0, 500});
        param.TeilungIrregulaer(positions, kinds, 10, 40);
        return Values(positions);
    };
    const std::vector<double> first = divide(12.5f, 7.0f);
    EXPECT_EQ(divide(12.5f, 7.0f), first);
    EXPECT_EQ(divide(19.9f, 0.2f), first) << "the same seed, 19";
    EXPECT_NE(divide(20.0f, 7.0f), first) << "another seed";
}

TEST_F(RowPositions, IrregularDivisionWithoutLengthsEnds) {
    // Equal lengths: a fixed step, the last one kept at least m from the end.
    SetPositions(positions, {0, 100});
    param.TeilungIrregulaer(positions, kinds, 10, 10);
    ExpectPositions(positions, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});

    // Lengths of 0 step one unit at a time instead of standing still.
    SetPositions(positions, {0, 100});
    // Position 95 still keeps 5 from the end; 96 would leave 4 and is refused.
    param.TeilungIrregulaer(positions, kinds, 0, 0);
    ExpectOrderedOnRow(positions, 100);
    EXPECT_EQ(positions.GetSize(), 97) << "1 to 95 and the ends";

    // A row without length gets nothing from any kind.
    StraightRow empty(0);
    // Several of these calls also pass 0 as the step or length. Neither that nor the empty row may
    // add a position or keep a call from returning.
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        SetPositions(positions, {0, 0});
        switch (kind) {
            case 1:
                param.TeilungEinfach(positions, kinds, empty.record, 0x0032, 0, 0);
                break;
            case 2:
                param.TeilungIrregulaer(positions, kinds, 0, 0);
                break;
            case 3:
                param.TeilungRaster(positions, kinds, empty.record, 3, 40);
                break;
            case 4:
                param.TeilungRaster(positions, kinds, empty.record, 0, 0);
                break;
            case 5:
                param.TeilungLaenge(positions, kinds, empty.record, 0, 0, 0);
                break;
        }
        ExpectPositions(positions, {0, 0});
    }
}

TEST_F(RowPositions, DivisionLinesAddTheirCrossingsOnceAndOnlyOnTheRow) {
    // x = 3 (too near the start), 40 (twice, as after a second fill start),
    // -60 behind the start and 150 beyond the end.
    for (double x : {3.0, 40.0, 40.0, -60.0, 150.0}) {
        auto line = std::make_unique<CSpline>();
        ASSERT_EQ(line->CreateLine(CFloatVect(x, -10), CFloatVect(x, 10)), 1);
        // release() gives the line to the parameter's list. The lines stand upright across y = 0,
        // so each would cross the row's axis exactly at its x.
        param.m_TeilungsKurven.AddTail(line.release());
    }
    StraightRow row(100);
    SetPositions(positions, {0, 100});
    param.AddTeilungslinien(positions, kinds, row.record);
    // 3 is closer than 5 to the start, the second 40 has no distance from the first, and -60 and
    // 150 are off the row, which leaves one new position.
    ExpectPositions(positions, {0, 40, 100});
}

TEST_F(RowPositions, TemplateModeKeepsTheGridToOneSideOfThePieces) {
    // A template piece from x 10 to 30 over the full template width 50.
    CSFloatVectArray square;
    // The outline is closed by repeating its first point at the end.
    for (auto [x, y] : {std::pair{10, 0}, {30, 0}, {30, 20}, {10, 20}, {10, 0}}) {
        square.Add(CSFloatVect(x, y, PointKind::Straight));
    }
    param.m_pSchabloneKurve = &square;
    param.m_SchablonePunkt1 = CFloatVect(0, 0);
    param.m_SchablonePunkt2 = CFloatVect(50, 0);
    param.m_SchabloneBreite = 50;
    param.PrepareSchablone(400);
    // A piece 20 high gives ten scan rows, 2 apart and starting half a step in.
    ASSERT_EQ(param.m_EigeneArrays.GetSize(), 10) << "rows at y 1, 3, ..., 19";

    struct Case {
        const char* name;
        uint8_t mode;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"inside only", 1, {0, 10, 16, 20, 24, 30, 60, 68, 72, 80, 100}},
        {"outside only", 2, {0, 10, 30, 36, 40, 44, 48, 52, 60, 80, 88, 92, 100}},
    };
    // The grid lies on multiples of 4, and a point needs 5 to the positions already given. Between
    // 10 and 30 the points 12 and 28 drop out and 16, 20 and 24 stay. Grid points keep no such
    // distance from each other, or steps of 4 would be impossible.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        param.m_SchabloneFlags = c.mode;
        StraightRow row(100);
        SetPositions(positions, {0, 100});
        kinds.SetSize(0);
        // Must run before the grid, as it fills the kinds the grid goes by. The piece repeats with
        // the width 50, so its edges 10 and 30 return at 60 and 80.
        param.AddSchablone(positions, kinds, row.record);
        ExpectPositions(positions, {0, 10, 30, 60, 80, 100});
        ASSERT_EQ(kinds.GetSize(), 6);
        // A kind belongs to the stretch that begins at its position: 2 from 0 to 10 outside the
        // piece, 1 from 10 to 30 inside it, then 2 again.
        EXPECT_EQ(kinds.GetAt(0), 2) << "outside at the start";
        EXPECT_EQ(kinds.GetAt(1), 1);
        EXPECT_EQ(kinds.GetAt(2), 2);
        param.TeilungRaster(positions, kinds, row.record, 3, 4);
        ExpectPositions(positions, c.expected);
    }

    // Template points without an x difference give no scale and no rows.
    param.m_SchablonePunkt2 = param.m_SchablonePunkt1;
    param.PrepareSchablone(400);
    // The ten rows prepared earlier must be gone too, or an unusable template would go on working
    // with old rows.
    EXPECT_EQ(param.m_EigeneArrays.GetSize(), 0);
}

TEST_F(RowPositions, IslandTakesOverItsPartOfTheRow) {
    COutlineParameter outline;
    outline.SetMinStichlaenge(5);
    CDWordArray values;
    // One packed entry: the low word holds the kind and the high word the stitch length.
    values.Add(5u | (10u << 16));  // kind 5, stitch length 10
    outline.m_pInselWerte = &values;

    StraightRow row(100);
    for (double x : {33.0, 67.0}) {
        // The crossing is allocated here and handed to the scan row; the test does not delete it.
        auto* crossing = new CHashElement;
        crossing->m_nKurve = int16_t(0x8000);
        crossing->m_nKurvenArt = 5;
        crossing->m_Punkt = CFloatVect(x, 0);
        // The distance from the row's reference point, which is the origin, so it equals x. It
        // must agree with the point.
        crossing->m_fAbstand = float(x);
        row.scan.InsertSorted(crossing);
    }
    SetPositions(positions, {0, 100});
    // The plain grid comes first, because the island then replaces what lies between its borders
    // 33 and 67.
    outline.TeilungRaster(positions, kinds, row.record, 3, 10);
    ExpectPositions(positions, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});

    outline.AddInseln(positions, kinds, row.record);
    // 30 and 70 move onto the borders; inside, 34 in three and a half
    // stitches, the last whole one refused for its half stitch below 5.
    const double s = 34 / 3.5;
    // s is 9.71, so the whole stitches would end at 42.71, 52.43 and 62.14. The last is only 4.86
    // from 67 and is refused. The old positions 40, 50 and 60 inside the island are gone.
    ExpectPositions(positions, {0, 10, 20, 33, 33 + s, 33 + 2 * s, 67, 80, 90, 100});
}

TEST_F(RowPositions, BackwardCurvedRowKeepsItsPositionsInWalkingOrder) {
    CSpline curve;
    ASSERT_EQ(curve.CreateLine(CFloatVect(0, 0), CFloatVect(100, 0)), 1);
    CRasterZeile row;
    row.m_pCurve = &curve;
    // The curve runs from left to right and the row walks it from 100 down to 0, so positions must
    // fall from one to the next.
    row.m_dStartPos = 100;
    row.m_dEndPos = 0;
    for (double x : {70.0, 30.0}) {
        auto line = std::make_unique<CSpline>();
        ASSERT_EQ(line->CreateLine(CFloatVect(x, -10), CFloatVect(x, 10)), 1);
        param.m_TeilungsKurven.AddTail(line.release());
    }
    SetPositions(positions, {100, 0});
    param.AddTeilungslinien(positions, kinds, row);
    ExpectPositions(positions, {100, 70, 30, 0});

    SetPositions(positions, {100, 0});
    param.TeilungLaenge(positions, kinds, row, 40, 100, 0);
    // 100 / 2.5 = 40, measured from the walk's start at 100, so the half stitch lies at the low
    // end, from 20 to 0.
    ExpectPositions(positions, {100, 60, 20, 0});

    // Row number -1 of a row without scan row; rhythm 4: 0xFFFFFFFF mod 4 = 3,
    // so the grid lies at 3 x 40 / 4 = 30 mod 40.
    SetPositions(positions, {100, 0});
    param.TeilungRaster(positions, kinds, row, 4, 40);
    // The grid is tied to the curve's own lengths and not to the walk: 30 and 70 are the same
    // places a forward row would get, only in falling order.
    ExpectPositions(positions, {100, 70, 30, 0});
}

// The grid of a row without position kinds is built in one walk; with kinds
// (all plain, no template) each grid point is inserted by itself. Both must
// give the same positions to the bit: for rows run forward and backward, of
// one stretch and of several, minimal lengths of none and more, grid steps
// short and long against the stretches, and row ends on grid points.
TEST_F(RowPositions, GridWalkPlacesWhatInsertingEachPointPlaces) {
    // A small generator of its own with a fixed seed, so the cases repeat exactly and draw nothing
    // from the fill's random sequence. Unsigned arithmetic wraps, which the formula relies on; the
    // upper 24 bits divided by 2^24 give a value from 0 to just below 1.
    uint32_t state = 148u;
    auto zufall = [&state](double low, double high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * double(state >> 8) / double(1u << 24);
    };
    int compared = 0;
    for (int fall = 0; fall < 600; ++fall) {
        const bool forward = fall % 2 == 0;
        // Halving the case number first lets each minimal length meet both directions, which
        // alternate with the number's lowest bit.
        const int minimal = int(fall / 2 % 4) * 2;  // 0, 2, 4, 6
        const uint16_t step = uint16_t(fall % 5 == 0 ? 3 : 10 + fall % 40);
        // Every seventh row is exactly 40 steps long, which can bring its end onto a grid point;
        // the others get a random length.
        const double length = fall % 7 == 0 ? 40.0 * step : zufall(1.0, 400.0);
        std::vector<double> originals = {0.0, length};
        // Up to three inner positions, so a row has one to four stretches. They go in before the
        // last element and are sorted afterwards.
        for (int k = 0; k < fall % 4; ++k) {
            originals.insert(originals.end() - 1, zufall(0.0, length));
        }
        std::sort(originals.begin(), originals.end());
        if (!forward) {
            std::reverse(originals.begin(), originals.end());
        }
        StraightRow row(forward ? length : -length, fall);
        const int16_t rhythm = int16_t(fall % 3);
        CFlaechenParameter walked;
        walked.SetMinStichlaenge(minimal);
        // Drawn once and given to both parameter objects; a second draw would shift one grid
        // against the other.
        const float shift = float(zufall(0.0, 50.0));
        walked.SetZeilenVerschiebung(shift);
        CFloatArray walkedPositions;
        SetPositions(walkedPositions, originals);
        // The empty array selects the single walk. The other object gets one plain kind per
        // position, which selects insertion point by point.
        CIntArray noKinds;
        walked.TeilungRaster(walkedPositions, noKinds, row.record, rhythm, step);

        CFlaechenParameter inserted;
        inserted.SetMinStichlaenge(minimal);
        inserted.SetZeilenVerschiebung(shift);
        CFloatArray insertedPositions;
        SetPositions(insertedPositions, originals);
        CIntArray plainKinds;
        for (size_t k = 0; k < originals.size(); ++k) {
            plainKinds.InsertAt(plainKinds.GetSize(), RowPositionen::KindPlain);
        }
        inserted.TeilungRaster(insertedPositions, plainKinds, row.record, rhythm, step);

        const std::vector<double> expected = Values(insertedPositions);
        const std::vector<double> actual = Values(walkedPositions);
        ASSERT_EQ(actual.size(), expected.size()) << "case " << fall << ": " << Show(actual)
                                                  << " against " << Show(expected);
        for (size_t k = 0; k < expected.size(); ++k) {
            // Exact equality on purpose: both ways must come to the same float, not merely to a
            // near one.
            EXPECT_EQ(actual[k], expected[k]) << "case " << fall << ", position " << k;
        }
        // Counts the grid points that were added. Rows that took none would agree trivially, so
        // the total must show more than five per row on average over the 600 cases.
        compared += int(expected.size() - originals.size());
    }
    EXPECT_GT(compared, 3000) << "the rows must take grid points for the cases to bite";
}
