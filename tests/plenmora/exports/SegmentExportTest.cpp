/*
 * Runs the segment fill on small records and checks its return value, the status and error fields
 * it writes back, and the stitches it puts out. Successful fills mostly go through one helper that
 * resets the shared state first, so a result does not depend on the test before it. The rejection
 * tests call the export directly and expect 0 with a status that tells bad input from a failed
 * load. One test works on the parameter object itself, because the value it checks is not read
 * from the record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "plenmora/exports/PlenmoraExports.h"
#include "plenmora/exports/SegmentExport.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/parameters/SegmentParameter.h"
#include "plenmora/satin/SatinFixtures.h"

using namespace satin_test;

namespace {

// Puts nonzero values in the result fields, so that a later 0 proves the call wrote them rather
// than left them alone.
void Prime(SegmentStruct& record) {
    record.m_FehlerKontur = 5;
    record.m_FehlerPunkt = 6;
    record.m_Status = 7;
}

// Expects success but goes on after a failure, so callers get whatever points were put out and
// must cope with an empty vector.
std::vector<CSFloatVect> Stitches(SegmentStruct& record, int flags = 0) {
    ResetPlenmoraState();
    CSFloatVectArray out;
    EXPECT_EQ(SegmentBerechnen(record, out, flags), 1);
    EXPECT_EQ(record.m_Status, 0);
    std::vector<CSFloatVect> points;
    for (int i = 0; i < out.GetSize(); ++i) {
        points.push_back(out.GetAt(i));
    }
    return points;
}

// The stitches lie in the band (within tolerance), no stitch is longer than
// maxLength, and a second run gives the same stitches.
void CheckInvariants(SegmentStruct& record, const std::vector<Paar>& pairs, double tolerance,
                     double maxLength, const char* name) {
    const std::vector<CSFloatVect> first = Stitches(record);
    // Without a minimum count, an empty fill would pass the loops below unchecked.
    ASSERT_GT(first.size(), 10u) << name;
    const std::vector<CFloatVect> outline = Outline(pairs);
    // Starts at 1 because each length needs a predecessor; the first stitch is therefore not held
    // to the outline.
    for (size_t i = 1; i < first.size(); ++i) {
        EXPECT_LE(OutsideBy(outline, first[i]), tolerance) << name << " stitch " << i;
        EXPECT_LE((first[i] - first[i - 1]).GetLength(), maxLength) << name << " stitch " << i;
    }
    // Fills the same record again, so a fill that changed its own input would show up here as
    // well.
    const std::vector<CSFloatVect> second = Stitches(record);
    ASSERT_EQ(first.size(), second.size()) << name;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(first[i] == second[i] && first[i].kind == second[i].kind) << name << " " << i;
    }
}

}  // namespace

TEST(SegmentExport, NoPieceGivesStatusOne) {
    SegmentStruct record;
    Prime(record);
    CSFloatVectArray out;
    out.Add(CSFloatVect(3, 3, 0));
    EXPECT_EQ(SegmentBerechnen(record, out, 0), 0);
    EXPECT_EQ(record.m_FehlerKontur, 0);
    EXPECT_EQ(record.m_FehlerPunkt, 0);
    EXPECT_EQ(record.m_Status, StatusSegmentFehler);
    EXPECT_EQ(out.GetSize(), 1) << "the output keeps its points";
}

TEST(SegmentExport, ShortValueArraysAreRejected) {
    SegmentStruct record;
    SetRails(record, Band(10, 40, 20, 10));
    // CentreLineEndAddsAHalfRow fills the same band successfully, so the size of this array alone
    // causes the refusal.
    record.m_DichteProSegment.SetSize(3);
    CSFloatVectArray out;
    EXPECT_EQ(SegmentBerechnen(record, out, 0), 0);
    EXPECT_EQ(record.m_Status, StatusSegmentFehler);
}

TEST(SegmentExport, ALoaderThatThrowsGivesLoadStatus) {
    SegmentStruct record;
    SetRails(record, Band(10, 40, 20, 10));
    Prime(record);
    const SegmentLoader saved = g_pSegmentLoader;
    g_pSegmentLoader = [](CSegmentParameter&, SegmentStruct&) { throw std::runtime_error("x"); };
    CSFloatVectArray out;
    out.Add(CSFloatVect(3, 3, 0));
    EXPECT_EQ(SegmentBerechnen(record, out, 0), 0);
    // The loader is global: it goes back before the remaining checks, or later fills would throw
    // too.
    g_pSegmentLoader = saved;
    EXPECT_EQ(record.m_FehlerKontur, 0);
    EXPECT_EQ(record.m_FehlerPunkt, 0);
    EXPECT_EQ(record.m_Status, StatusLadeFehler);
    EXPECT_EQ(out.GetSize(), 1);
}

// A single pair is sewn from a gap of 1.0 on. At 0.9 the fill still succeeds, but no stitch may
// land on the pair's second point, here (5, 5.9).
TEST(SegmentExport, OnePointPair) {
    struct Case {
        double gap;
        bool stitched;
    };
    for (const Case& c : {Case{0.9, false}, Case{1.0, true}}) {
        SegmentStruct record;
        SetRails(record, {{CSFloatVect(5, 5, 0), CSFloatVect(5, 5 + c.gap, 0)}});
        const std::vector<CSFloatVect> points = Stitches(record);
        bool reached = false;
        for (const CSFloatVect& p : points) {
            reached = reached || (std::fabs(p.x - 5) < 1e-4 && std::fabs(p.y - 5 - c.gap) < 1e-4);
        }
        EXPECT_EQ(reached, c.stitched) << c.gap;
    }
}

TEST(SegmentExport, ShiftFromTheRowAngle) {
    struct Case {
        uint16_t angle;
        float shift;
    };
    for (const Case& c : {Case{0, 0.0f}, Case{90, 0.0f}, Case{45, -2.0f}}) {
        SegmentStruct record;
        SetRails(record, Band(10, 20, 20, 10));
        record.m_AbstechWinkel = c.angle;
        CSegmentParameter p;
        p.Load(record);
        CSFloatVectArray out;
        // The shift is read after the run, from the parameter object that Load filled.
        EXPECT_EQ(p.Berechnen(out, 0), 1);
        EXPECT_NEAR(p.m_ZeilenVerschiebung, c.shift, 1e-5) << c.angle;
    }
}

TEST(SegmentExport, OnePieceInvariants) {
    struct Case {
        const char* name;
        std::vector<Paar> pairs;
        uint16_t underlay;
    };
    // One full wave takes 2π · 40, about 251 units of s, and swings 40 to either side.
    const auto sCurve = [](double s) { return CFloatVect(s, 40.0 * std::sin(s / 40.0)); };
    const Case cases[] = {
        {"straight band", Band(10, 300, 80, 10), 0},
        {"straight band with underlay", Band(10, 300, 80, 10), 0x8 | 0x4 | 0x1},
        {"S-curve", AlongCurve(sCurve, 250, 40, 5), 0},
        {"S-curve with single line and zigzag", AlongCurve(sCurve, 250, 40, 5), 0x2},
    };
    for (const Case& c : cases) {
        SegmentStruct record;
        SetRails(record, c.pairs);
        record.m_UnterlegerArt = c.underlay;
        record.m_UnterlegerDichte = 1000;
        // A stitch of a row is at most the row; the travel runs are RunMax.
        CheckInvariants(record, c.pairs, 1.5, 95.0, c.name);
    }
}

// Both runs differ only in the 0x0200 bit on the last centre line point: with it the final stitch
// lies on (55, 10), without it the fill must end elsewhere.
TEST(SegmentExport, CentreLineEndAddsAHalfRow) {
    for (bool mark : {false, true}) {
        SegmentStruct record;
        SetRails(record, Band(10, 40, 20, 10));
        record.m_Mittellinie.Add(CSFloatVect(10, 10, 0));
        record.m_Mittellinie.Add(CSFloatVect(55, 10, mark ? 0x0200 : 0));
        const std::vector<CSFloatVect> points = Stitches(record);
        // Stops here on an empty result, since back() needs at least one point.
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(std::fabs(points.back().x - 55) < 1e-3 && std::fabs(points.back().y - 10) < 1e-3,
                  mark);
    }
}
