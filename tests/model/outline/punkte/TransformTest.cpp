// A complex fill under the affine transform and the block envelope.

#include "PunkteTestHilfen.h"
#include "geometry/Transform2D.h"

using namespace punkte_test;
using outline_test::kKurve;

namespace {

// A quarter turn: (100, 0) goes to (0, 100).
const CTransform2D kViertel(0, 1, -1, 0, 0, 0);

// The tolerance absorbs float rounding, and the text in `was` tells which of a test's many points
// failed.
void ErwartePunkt(const CFloatVect& p, double x, double y, const char* was) {
    EXPECT_NEAR(p.x, x, 1e-3) << was;
    EXPECT_NEAR(p.y, y, 1e-3) << was;
}

class Transformieren : public PunkteUmgebung {
protected:
    void SetUp() override {
        PunkteUmgebung::SetUp();
        fill.SetStartpunkt(CFloatVect(10, 20));
        Setze(fill.GetAussenkurve(), Kontur({{0, 0}, {100, 0, kKurve}, {100, 50}}));
    }
    void Verzahnung() {
        auto* gruppe = new CSFloatVectArrayList();
        gruppe->AddTail(Kontur({{10, 0}, {10, 50}}));
        fill.GetVerzahnungslinien().AddTail(gruppe);
    }
};

// A fill without direction lines has an implied horizontal direction, which a rotation would lose.
// Transform therefore adds a line that holds the turned direction: from (0, 0) to (100, 0) before
// the turn, to (0, 100) after it.
TEST_F(Transformieren, QuarterTurnGivesAPlainFillItsDirectionLine) {
    ASSERT_EQ(fill.GetLagelinien().GetCount(), 0);
    EXPECT_EQ(fill.Transform(nullptr, &kViertel), 1);
    ASSERT_EQ(fill.GetLagelinien().GetCount(), 1);
    const CSFloatVectArray& linie = *fill.GetLagelinien().GetAt(0);
    ASSERT_EQ(linie.GetSize(), 2);
    ErwartePunkt(linie.GetAt(0), 0, 0, "line start");
    ErwartePunkt(linie.GetAt(1), 0, 100, "line end");
}

// The turn maps (x, y) to (-y, x). The start (10, 20) becomes (-20, 10), and the parts stored
// relative to it are turned as plain vectors: outer point (100, 50) gives (-50, 100).
TEST_F(Transformieren, AffineMapsEveryContourAboutTheStartAndKeepsTheKinds) {
    fill.GetLagelinien().AddTail(Kontur({{0, 10, kKurve}, {100, 10, kKurve}}));
    fill.GetInseln().AddTail(Kontur({{200, 0}, {210, 0}}));
    Verzahnung();
    fill.SetEndOffset(CFloatVect(100, 50));
    EXPECT_EQ(fill.Transform(nullptr, &kViertel), 1);
    ErwartePunkt(fill.GetStartpunkt(), -20, 10, "start");
    const CSFloatVectArray& aussen = fill.GetAussenkurve();
    ErwartePunkt(aussen.GetAt(1), 0, 100, "outer 1");
    ErwartePunkt(aussen.GetAt(2), -50, 100, "outer 2");
    EXPECT_EQ(aussen.GetAt(1).kind, kKurve);
    ErwartePunkt(fill.GetLagelinien().GetAt(0)->GetAt(1), -10, 100, "direction line");
    ErwartePunkt(fill.GetInseln().GetAt(0)->GetAt(1), 0, 210, "island");
    ErwartePunkt(fill.GetVerzahnungslinie(0)->GetAt(1), -50, 10, "interlock line");
    ErwartePunkt(fill.GetEndOffset(), -50, 100, "end");
    // The extent spans outer contour and island, not the lines.
    ErwartePunkt(fill.GetExtentMin(), -50, 0, "extent min");
    ErwartePunkt(fill.GetExtentMax(), 0, 210, "extent max");
    // The fill already had a direction line, which was turned with the rest, so no second one is
    // added.
    EXPECT_EQ(fill.GetLagelinien().GetCount(), 1);
}

TEST_F(Transformieren, EnvelopeMapsContoursButLeavesInterlockLinesAndTheFillDirection) {
    Verzahnung();
    fill.GetInseln().AddTail(Kontur({{200, 0}, {210, 0}}));
    // The envelope x' = 2x, y' = y about the block origin (5, 5).
    const CTransform2D doppelt(2, 0, 0, 0, 1, 0);
    // The start is taken relative to the block origin: x = (10 + 5) * 2 - 5 = 25. A contour point
    // is mapped at its full position and stored relative to the new start: (100 + 15) * 2 - 30 =
    // 200. The six factors are laid out differently from those Transform reads: the fifth, 1, is
    // what keeps y here.
    fill.TransformRelativ(nullptr, &doppelt, CFloatVect(5, 5));
    ErwartePunkt(fill.GetStartpunkt(), 25, 20, "start");
    ErwartePunkt(fill.GetAussenkurve().GetAt(1), 200, 0, "outer 1");
    ErwartePunkt(fill.GetAussenkurve().GetAt(2), 200, 50, "outer 2");
    ErwartePunkt(fill.GetInseln().GetAt(0)->GetAt(1), 420, 0, "island");
    ErwartePunkt(fill.GetVerzahnungslinie(0)->GetAt(1), 10, 50, "interlock line unchanged");
    // Unlike Transform, the envelope does not give a plain fill a direction line.
    EXPECT_EQ(fill.GetLagelinien().GetCount(), 0);
    // Islands do not widen the extent here.
    ErwartePunkt(fill.GetExtentMax(), 200, 50, "extent max");
    // No envelope leaves every point where it was.
    fill.TransformRelativ(nullptr, nullptr, CFloatVect(5, 5));
    ErwartePunkt(fill.GetStartpunkt(), 25, 20, "start, no envelope");
    ErwartePunkt(fill.GetAussenkurve().GetAt(2), 200, 50, "outer 2, no envelope");
}

}  // namespace
