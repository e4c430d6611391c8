// The gap the calculation pass measures between two blocks: up to the edge
// of the next block's complex fill, not to its first stitch inside.

#include <gtest/gtest.h>

#include <memory>

#include "../../ModelUmgebung.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/outline/OutlineObject.h"

namespace {

class BausteinListLuecke : public ModelUmgebung {
protected:
    // A block at (100, 0) holding a square fill from (100, 0) to (150, 50),
    // its contour held around the fill's start (125, 25).
    static CDatenBaustein* Quadratblock() {
        // Contour points are relative to the fill's start, and the start is relative to the
        // block's origin: the corner (-25,-25) becomes (0,0) in the block and (100,0) outside it.
        // The fifth point repeats the first to close the square.
        auto* fill = new COutlineObject();
        fill->SetStartpunkt(CFloatVect(25, 25));
        CSFloatVectArray* kontur = fill->GetKontur(0, 0, 0, 0, 0);
        for (const CFloatVect& p : {CFloatVect(-25, -25), CFloatVect(25, -25), CFloatVect(25, 25),
                                    CFloatVect(-25, 25), CFloatVect(-25, -25)}) {
            kontur->Add(CSFloatVect(p.x, p.y, PointKind::Straight));
        }
        auto* block = new CDatenBaustein();
        block->GetDataList()->AddTail(fill);
        block->SetOrigin(CFloatVect(100, 0));
        return block;
    }
};

// A clip needs a crossing from outside to inside. From the left the segment meets the edge x =
// 100, from above the edge y = 50. A segment that begins inside never enters, so its end stays as
// it was.
TEST_F(BausteinListLuecke, TheSegmentEndsWhereItFirstEntersAFill) {
    std::unique_ptr<CDatenBaustein> block(Quadratblock());
    struct Fall {
        const char* name;
        CFloatVect start, end;
        bool clipped;
        CFloatVect result;
    };
    const Fall faelle[] = {
        {"from the left into the fill", {0, 25}, {125, 25}, true, {100, 25}},
        {"from above into the fill", {120, 200}, {120, 10}, true, {120, 50}},
        {"stopping short of the fill", {0, 25}, {90, 25}, false, {90, 25}},
        {"inside the fill", {110, 25}, {140, 25}, false, {140, 25}},
        {"no length", {0, 25}, {0, 25}, false, {0, 25}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // ClipStartToFill moves the end point through its reference, so each row passes a copy and
        // keeps its own values unchanged.
        CFloatVect end = fall.end;
        EXPECT_EQ(block->ClipStartToFill(fall.start, end), fall.clipped);
        EXPECT_NEAR(end.x, fall.result.x, 0.01);
        EXPECT_NEAR(end.y, fall.result.y, 0.01);
    }
    // A block without objects has no fill to enter, so even an end at (125,25) is not clipped.
    CDatenBaustein empty;
    CFloatVect end(125, 25);
    EXPECT_FALSE(empty.ClipStartToFill(CFloatVect(0, 25), end));
}

TEST_F(BausteinListLuecke, TheGapRunsFromTheEndOfOneBlockToTheEdgeOfTheNextFill) {
    std::unique_ptr<CDatenBaustein> block(Quadratblock());
    CDatenBaustein before;
    before.SetOrigin(CFloatVect(0, 25));
    CFloatVect start;
    block->GetStartPoint(start);
    ASSERT_EQ(start, CFloatVect(125, 25));  // the fill's start, inside it
    CFloatVect gap;
    // Measured to the fill's start the gap would be 125; cut at the edge x = 100 it is 100. The
    // empty block ends at its origin (0,25), on the same height, so y stays 0.
    CBausteinList::GetGapVector(gap, &before, block.get());
    EXPECT_NEAR(gap.x, 100, 0.01);
    EXPECT_NEAR(gap.y, 0, 0.01);
}

}  // namespace
