// The running stitches of lines of every kind, pinned bit for bit: a faster
// way of pulling stitch ends back on bends must sew exactly the same needle
// positions, in the same order, with the same point kinds.

#include <gtest/gtest.h>

#include <cstdint>

#include "RunningLines.h"
#include "plenmora/exports/RunningExport.h"
#include "plenmora/parameters/PlenmoraState.h"

namespace {

using namespace running_lines;

struct GoldenCase {
    const char* name;
    // Adds the line, any joining curves and the end point to the record, but leaves the two stitch
    // lengths alone, so those can be set before it runs.
    void (*fill)(RunningStruct&, int);
    // What this counts depends on fill: design units of length for FillStraight and FillBends,
    // points for FillPolyline and FillLongNetwork, straight pieces for FillZigzag, turns for
    // FillSpiral, edges for FillNetwork.
    int size;
    // In tenths of a millimetre, as is verkuerzt: 30 is a 3 mm stitch.
    uint16_t runLaenge;
    // At or above runLaenge it shortens nothing, which is why the bends with 30 and with 45 share
    // one count and hash.
    uint16_t verkuerzt;
    // Counts output points including the start: 5000 units at 30 need 167 stitches, so 168 points.
    int stitches;
    uint64_t hash;
};

}  // namespace

TEST(RunningGolden, LinesSewTheSameStitchesAsBefore) {
    const GoldenCase cases[] = {
        {"straight 500 mm", FillStraight, 5000, 30, 15, 168, 0xc4fbc71342b3fd17ULL},
        {"zigzag of corners", FillZigzag, 40, 30, 15, 121, 0x81a9cf184a7af833ULL},
        {"gentle wave of 10,000 straight pieces", FillPolyline, 10000, 30, 15, 1003,
         0x49cb58d40658204eULL},
        {"gentle wave, 4 mm stitches unshortened", FillPolyline, 3000, 40, 40, 227,
         0x8c855e142ef527ccULL},
        {"bends of a 1,675 mm curve", FillBends, 16750, 30, 15, 691, 0xe0aeff9c0f27d3aaULL},
        {"bends, 2.5 mm stitches shortened to 1 mm", FillBends, 4000, 25, 10, 212,
         0x61fbaf844e06958aULL},
        {"bends, 6 mm stitches shortened to 1.5 mm", FillBends, 4000, 60, 15, 127,
         0x0b941837fcfe5dbcULL},
        {"bends, 3 mm stitches never shortened", FillBends, 4000, 30, 30, 118,
         0x9e91e5d573eadca9ULL},
        {"bends, 3 mm stitches shortened to 0.1 mm", FillBends, 4000, 30, 1, 236,
         0x5e982da337fa4d42ULL},
        {"bends, shortened length above the stitch length", FillBends, 4000, 30, 45, 118,
         0x9e91e5d573eadca9ULL},
        {"bends, 1 mm stitches shortened to 0.9 mm", FillBends, 4000, 10, 9, 408,
         0x0e1ceee97e58a6dcULL},
        {"tightening spiral", FillSpiral, 20, 30, 15, 1908, 0x1a30684b782626b0ULL},
        {"tightening spiral, 3 mm stitches never shortened", FillSpiral, 10, 30, 30, 872,
         0xb2082f71fdc9c066ULL},
        {"tightening spiral, 8 mm stitches shortened to 0.2 mm", FillSpiral, 10, 80, 2, 876,
         0x795e5fed9ff35bb6ULL},
        {"tightening spiral, 4 mm stitches shortened to 0.5 mm", FillSpiral, 10, 40, 5, 878,
         0x117f9c06294b5896ULL},
        {"network of 200 edges", FillNetwork, 200, 30, 15, 1003, 0x97f199e76a866c55ULL},
        {"longest line with small curves joining", FillLongNetwork, 32767, 30, 15, 3332,
         0x160b3792b68a1065ULL},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlenmoraState();
        // A fresh record per case, because the fill functions append to its lines and never clear
        // them.
        RunningStruct record;
        record.m_RunLaenge = c.runLaenge;
        record.m_RunLaengeVerkuerzt = c.verkuerzt;
        c.fill(record, c.size);
        CSFloatVectArray out;
        // A failure here ends the whole test, while the two checks below let the remaining cases
        // run.
        ASSERT_EQ(RunningBerechnen(record, out, 0), 1);
        EXPECT_EQ(out.GetSize(), c.stitches);
        // On a mismatch the new value is printed in hex, the notation of the table above.
        EXPECT_EQ(StitchHash(out), c.hash) << std::hex << "0x" << StitchHash(out);
    }
}
