// The contour underlay: one running line round the start contour with a
// detour round every hole, the holes hanging off the curve their straight
// link meets first.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "InsetFixture.h"
#include "SectionFixture.h"
#include "TravelChecks.h"
#include "geometry/ArrayPtrArrays.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/parameters/RunningParameter.h"

using namespace outline_fixtures;
using namespace travel_checks;

namespace {

double AbstandZuUnterleger(const CCurveElement& curve, const CFloatVect& point) {
    return curve.m_ThirdSpline.GetNearestPos(point, nullptr, nullptr);
}

// The branch list of curve nr holds a branch tagged hole.
bool HaengtAn(const CSPArrayPtrArray& branches, int nr, int hole) {
    if (nr >= branches.GetSize() || branches.GetAt(nr) == nullptr) {
        return false;
    }
    const CSPArray& list = *branches.GetAt(nr);
    for (int i = 0; i < list.GetSize(); ++i) {
        if (list.GetAt(i).tag == hole) {
            return true;
        }
    }
    return false;
}

// A record with a hole in the middle and a second hole lying across its
// straight link to the nearest (bottom) edge.
void LochHinterLoch(Outlinestruct& record) {
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0, 0, 1000, 700));
    record.m_Loecher.AddTail(Rechteck(450, 250, 550, 350));
    record.m_Loecher.AddTail(Rechteck(400, 100, 600, 150));
    record.m_StartPunkt = CFloatVect(0, 0);
    record.m_EndPunkt = CFloatVect(1000, 700);
}

// A plate set up with its travel rails, as the block loop finds it.
struct Unterlegt : inset_fixture::VorbereitetePlatte {
    explicit Unterlegt(void (*build)(Outlinestruct&)) : VorbereitetePlatte(build) {
        ResetPlenmoraState();
        m_Parameter.BerechneInnenkonturen(m_Parameter.m_Kurven,
                                          COutlineParameter::InnenkonturModus::Schiene);
    }
    CCurveElement& Kurve(int nr) { return *m_Parameter.m_Kurven.FindByNr(nr, false); }
    // The position at fraction of curve nr's length, tagged with nr.
    CCurvePosition Start(int nr, double fraction) {
        const CSpline& rail = *Kurve(nr).m_pFirstRail;
        CCurvePosition pos;
        pos.SetFromSplinePos(rail.GetPos(fraction * rail.GetLength()));
        pos.m_nCurve = int16_t(nr);
        return pos;
    }
    CFloatVect StartPunkt(const CCurvePosition& pos) {
        return Kurve(pos.m_nCurve).m_pSecondRail->GetPointAtPos(pos.GetSplinePos());
    }
};

// Hand-built curves whose three rails are the polygon drawn.
CCurveElement& HandKontur(CCurveList& list, std::initializer_list<CFloatVect> corners, uint8_t kind,
                          int nr) {
    CSFloatVectArray points;
    inset_fixture::Polygon(points, corners);
    CCurveElement& curve = inset_fixture::AddKontur(list, points, kind, nr, 0);
    curve.m_SecondRail.CopySegments(curve.m_FirstRail, -1, -1);
    curve.m_ThirdSpline.CopySegments(curve.m_FirstRail, -1, -1);
    return curve;
}

CCurveElement& HandRechteck(CCurveList& list, double x0, double y0, double x1, double y1,
                            uint8_t kind, int nr) {
    return HandKontur(
        list, {CFloatVect(x0, y0), CFloatVect(x1, y0), CFloatVect(x1, y1), CFloatVect(x0, y1)},
        kind, nr);
}

}  // namespace

TEST(UnterlegerLauf, RunLengthAndSwingEntriesOfALocalParameter) {
    // A parameter that loads no record: its destructor touches nothing.
    CRunningParameter lauf;
    EXPECT_EQ(lauf.SetRunLaenge(lauf.GetRunLaenge()), 0);
    EXPECT_EQ(lauf.SetRunLaenge(55), 1);
    EXPECT_EQ(lauf.GetRunLaenge(), 55);

    int16_t swing = -1;
    int16_t shift = -1;
    lauf.GetSwingShift(3, swing, shift);
    EXPECT_EQ(swing, 0);
    EXPECT_EQ(shift, 0);
    EXPECT_EQ(lauf.SetSwingShift(3, 12, 40), 1);
    EXPECT_EQ(lauf.m_LinienRepeat, 4);
    EXPECT_EQ(lauf.SetSwingShift(3, 12, 40), 0);
    EXPECT_EQ(lauf.SetSwingShift(1, 0, 0), 0);  // below the count: unchanged
    EXPECT_EQ(lauf.m_LinienRepeat, 4);
    EXPECT_EQ(lauf.SetSwingShift(5, 1, 1), 0);  // no such entry
    lauf.GetSwingShift(3, swing, shift);
    EXPECT_EQ(swing, 12);
    EXPECT_EQ(shift, 40);
}

TEST(TeileStrecke, EqualPiecesNoLongerThanTheMaximum) {
    struct Case {
        const char* name;
        CFloatVect b;
        int maxLength;
        bool withEnd;
        std::vector<CFloatVect> points;
    };
    const Case cases[] = {
        {"100 at 40: three pieces, the end included",
         CFloatVect(100, 0),
         40,
         true,
         {CFloatVect(100.0 / 3, 0), CFloatVect(200.0 / 3, 0), CFloatVect(100, 0)}},
        {"100 at 40 without the end",
         CFloatVect(100, 0),
         40,
         false,
         {CFloatVect(100.0 / 3, 0), CFloatVect(200.0 / 3, 0)}},
        {"a link shorter than a piece: the far end only",
         CFloatVect(0, 30),
         40,
         true,
         {CFloatVect(0, 30)}},
        {"a link shorter than a piece, back: nothing", CFloatVect(0, 30), 40, false, {}},
        {"80 at 40: the trunc adds a piece",
         CFloatVect(80, 0),
         40,
         true,
         {CFloatVect(80.0 / 3, 0), CFloatVect(160.0 / 3, 0), CFloatVect(80, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSFloatVectArray out;
        CRunningParameter::TeileStrecke(out, CFloatVect(0, 0), c.b, c.maxLength, c.withEnd);
        ASSERT_EQ(out.GetSize(), int(c.points.size()));
        for (int i = 0; i < out.GetSize(); ++i) {
            EXPECT_NEAR(out.GetAt(i).x, c.points[size_t(i)].x, 1e-3);
            EXPECT_NEAR(out.GetAt(i).y, c.points[size_t(i)].y, 1e-3);
            EXPECT_EQ(out.GetAt(i).kind, 0);
        }
    }
}

// Each point is a plus the step rounded to float, times i: pinned bit for bit
// on a link of the 150 x 100 mm plate's underlay, where multiplying by the
// unrounded double step puts the third point one float unit lower (an
// optimised build once did). Literal bits, so the check does not depend on
// how the test itself is compiled.
TEST(TeileStrecke, StepsByTheStepRoundedToFloat) {
    CSFloatVectArray out;
    CRunningParameter::TeileStrecke(out, CFloatVect(0x1.15p+10f, 0x1.fp+9f),
                                    CFloatVect(0x1.13p+10f, 0x1.9e00fap+9f), 40, true);
    const float expected[][2] = {{0x1.14999ap+10f, 0x1.df99ccp+9f},
                                 {0x1.143334p+10f, 0x1.cf3398p+9f},
                                 {0x1.13ccccp+10f, 0x1.becd64p+9f},
                                 {0x1.136666p+10f, 0x1.ae672ep+9f},
                                 {0x1.13p+10f, 0x1.9e00fap+9f}};
    ASSERT_EQ(out.GetSize(), 5);
    for (int i = 0; i < out.GetSize(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out.GetAt(i).x, expected[i][0]);
        EXPECT_EQ(out.GetAt(i).y, expected[i][1]);
    }
}

// Without holes: the start stitch, one walk round the start contour's
// underlay rail and the closing piece back to the start.
TEST(AddKonturUnterleger, WithoutHolesOnceRoundAndBackToTheStart) {
    Unterlegt fill(RechteckFlaeche);
    ASSERT_TRUE(fill.m_bVorbereitet);
    COutlineParameter& p = fill.m_Parameter;
    const CCurvePosition start = fill.Start(0, 0.3);
    const CFloatVect startPunkt = fill.StartPunkt(start);

    std::vector<CFloatVect> runs[2];
    for (std::vector<CFloatVect>& run : runs) {
        p.StartFill(0.0f, 0.0f);
        EXPECT_EQ(p.AddKonturUnterleger(p.m_Kurven, start), 1);
        EXPECT_EQ(p.GetAbschnittRecord(), 0);
        run = Stiche(p);
    }
    EXPECT_EQ(runs[0], runs[1]);

    const std::vector<CFloatVect>& stitches = runs[0];
    const CCurveElement& outer = fill.Kurve(0);
    ASSERT_GT(stitches.size(), 20u);
    EXPECT_LT((stitches[1] - startPunkt).GetLength(), kAufSchiene);
    double walked = 0.0;
    for (size_t i = 2; i < stitches.size(); ++i) {
        EXPECT_LT(AbstandZuUnterleger(outer, stitches[i]), kAufSchiene) << "stitch " << i;
        const double step = (stitches[i] - stitches[i - 1]).GetLength();
        EXPECT_LE(step, MaxStich(p.m_RunMax)) << "stitch " << i;
        walked += step;
    }
    EXPECT_NEAR(walked, outer.m_ThirdSpline.GetLength(), 1.0);
    EXPECT_LT((stitches.back() - startPunkt).GetLength(), kAufSchiene);
}

// The start stitch: none when the last stitch lies within 1.0 of the start;
// a last stitch nearer than the minimal stitch length moves the start on.
TEST(AddKonturUnterleger, StartStitchKeepsTheMinimalStitchLength) {
    struct Case {
        const char* name;
        double offset;  // of the last stitch from the start point, across the rail
        bool startStitch;
    };
    const Case cases[] = {
        {"last stitch within 1.0: no start stitch", 0.6, false},
        {"last stitch nearer than the minimal length: the start moves on", 3.0, true},
        {"last stitch far away: the start stitch on the start", 50.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unterlegt fill(RechteckFlaeche);
        ASSERT_TRUE(fill.m_bVorbereitet);
        COutlineParameter& p = fill.m_Parameter;
        // Halfway along an edge, away from the corners.
        const CCurvePosition start = fill.Start(0, 0.1);
        const CFloatVect startPunkt = fill.StartPunkt(start);
        CFloatVect across =
            fill.Kurve(0).m_pSecondRail->GetTangentAtPos(start.GetSplinePos()).GetNormal();
        across.SetLength(c.offset);
        const CFloatVect last = startPunkt + across;
        p.StartFill(last.x, last.y);
        p.AddKonturUnterleger(p.m_Kurven, start);
        const std::vector<CFloatVect> stitches = Stiche(p);
        ASSERT_GT(stitches.size(), 2u);
        const double minimum = double(p.GetMinStichlaenge());
        const double first = (stitches[1] - last).GetLength();
        if (!c.startStitch) {
            // The walk's first stitch, a running stitch along.
            EXPECT_GT((stitches[1] - startPunkt).GetLength(), minimum);
            continue;
        }
        EXPECT_GE(first, std::min(minimum, c.offset) - 0.01);
        EXPECT_LT(fill.Kurve(0).m_pSecondRail->GetNearestPos(stitches[1], nullptr, nullptr),
                  kAufSchiene);
        if (c.offset < minimum) {
            EXPECT_GE(first, minimum - 0.01);
        } else {
            EXPECT_LT((stitches[1] - startPunkt).GetLength(), kAufSchiene);
        }
    }
}

// A hole whose link to the edge crosses another hole hangs off that hole;
// the underlay reaches both, never stepping through a hole.
TEST(AddKonturUnterleger, AHoleBehindAHoleHangsOffIt) {
    Unterlegt fill(LochHinterLoch);
    ASSERT_TRUE(fill.m_bVorbereitet);
    COutlineParameter& p = fill.m_Parameter;
    ASSERT_EQ(p.m_Kurven.GetCount(), 3);
    // The holes by their place: the middle one and the one across its link.
    int middle = -1;
    int across = -1;
    for (int nr = 1; nr <= 2; ++nr) {
        const CFloatVect centre = COutlineParameter::KonturMitte(fill.Kurve(nr));
        (centre.y > 200.0f ? middle : across) = nr;
        EXPECT_NEAR(centre.x, 500.0f, 0.5);
    }
    ASSERT_GT(middle, 0);
    ASSERT_GT(across, 0);

    CSPArrayPtrArray branches;
    CSPArray holeStarts;
    for (int nr = 1; nr <= 2; ++nr) {
        COutlineParameter::SucheLochAnbindung(p.m_Kurven, fill.Kurve(nr), branches, holeStarts,
                                              COutlineParameter::KonturMitte(fill.Kurve(nr)));
    }
    EXPECT_TRUE(HaengtAn(branches, across, middle));
    EXPECT_TRUE(HaengtAn(branches, 0, across));
    EXPECT_FALSE(HaengtAn(branches, 0, middle));
    ASSERT_EQ(holeStarts.GetSize(), 2);
    EXPECT_EQ(holeStarts.GetAt(middle - 1).tag, middle);
    branches.DeleteAll();

    p.StartFill(0.0f, 0.0f);
    p.AddKonturUnterleger(p.m_Kurven, fill.Start(0, 0.0));
    const std::vector<CFloatVect> stitches = Stiche(p);
    for (int nr = 1; nr <= 2; ++nr) {
        const CCurveElement& hole = fill.Kurve(nr);
        const size_t onIt =
            size_t(std::count_if(stitches.begin(), stitches.end(), [&hole](const CFloatVect& s) {
                return AbstandZuUnterleger(hole, s) < kAufSchiene;
            }));
        EXPECT_GT(onIt, 10u) << "hole " << nr;
    }
    for (size_t i = 2; i < stitches.size(); ++i) {
        EXPECT_LE((stitches[i] - stitches[i - 1]).GetLength(), MaxStich(p.m_RunMax));
        const CFloatVect mid = (stitches[i] + stitches[i - 1]) * 0.5;
        const bool inMiddle = mid.x > 450 && mid.x < 550 && mid.y > 250 && mid.y < 350;
        const bool inAcross = mid.x > 400 && mid.x < 600 && mid.y > 100 && mid.y < 150;
        EXPECT_FALSE(inMiddle || inAcross) << "step " << i;
    }
}

// Regression: two holes whose links each cross the other hung off each
// other, out of reach of the walk from the edge. The second now hangs off
// the edge, and the walk reaches both.
TEST(SucheLochAnbindung, TwoHolesWhoseLinksCrossEachOtherStayReachable) {
    COutlineParameter p;
    CCurveList& curves = p.m_Kurven;
    HandRechteck(curves, 0, 0, 1000, 700, 0, 0);
    // Each second rail reaches across the other hole's link to the edge.
    CCurveElement& h1 = HandRechteck(curves, 450, 250, 550, 350, 1, 1);
    CCurveElement& h2 = HandRechteck(curves, 450, 450, 550, 500, 1, 2);
    CSFloatVectArray wide;
    inset_fixture::Rechteck(wide, CFloatVect(450, 250), CFloatVect(550, 600));
    wide.Add(wide.GetAt(0));
    h1.m_SecondRail.Create(wide, 0, -1, -1);
    inset_fixture::Rechteck(wide, CFloatVect(450, 100), CFloatVect(550, 500));
    wide.Add(wide.GetAt(0));
    h2.m_SecondRail.Create(wide, 0, -1, -1);

    CSPArrayPtrArray branches;
    CSPArray holeStarts;
    COutlineParameter::SucheLochAnbindung(curves, h1, branches, holeStarts,
                                          COutlineParameter::KonturMitte(h1));
    COutlineParameter::SucheLochAnbindung(curves, h2, branches, holeStarts,
                                          COutlineParameter::KonturMitte(h2));
    EXPECT_TRUE(HaengtAn(branches, 2, 1));
    EXPECT_TRUE(HaengtAn(branches, 0, 2));
    EXPECT_FALSE(HaengtAn(branches, 1, 2));

    CRunningParameter lauf;
    lauf.SetRunLaenge(40);
    CSFloatVectArray out;
    CCurvePosition start;
    start.m_nCurve = 0;
    lauf.LaufeKonturBaum(out, curves, branches, holeStarts, start, 10);
    for (const CCurveElement* hole : {&h1, &h2}) {
        int onIt = 0;
        for (int i = 0; i < out.GetSize(); ++i) {
            onIt +=
                AbstandZuUnterleger(*hole, CFloatVect(out.GetAt(i).x, out.GetAt(i).y)) < kAufSchiene
                    ? 1
                    : 0;
        }
        EXPECT_GT(onIt, 5) << "hole " << hole->m_nNr;
    }
    branches.DeleteAll();
}

namespace {

CSplinePos UnterlegerNaechstePos(const CSpline& rail, const CFloatVect& point) {
    CSplinePos pos;
    rail.GetNearestPos(point, &pos.t, &pos.segment);
    return pos;
}

// Where hole hangs off by the plain method: the link from the hole's point
// S to the outer point W, cut with every other curve's second rail, the
// nearest hit winning, else W. Also the hole's point nearest W.
struct ErwarteteAnbindung {
    int nr = -1;
    CSplinePos branch;
    CSplinePos holeStart;
};
ErwarteteAnbindung AnbindungOhneBoxen(const CCurveList& curves, const CCurveElement& hole) {
    const CSpline& outer = *curves.GetHead()->m_pFirstRail;
    const CSpline& rail = *hole.m_pFirstRail;
    const CFloatVect w0 =
        outer.GetPointAtPos(UnterlegerNaechstePos(outer, COutlineParameter::KonturMitte(hole)));
    const CFloatVect s = rail.GetPointAtPos(UnterlegerNaechstePos(rail, w0));
    ErwarteteAnbindung result;
    result.nr = int(curves.GetHead()->m_nNr);
    result.branch = UnterlegerNaechstePos(outer, s);
    const CFloatVect w = outer.GetPointAtPos(result.branch);
    result.holeStart = UnterlegerNaechstePos(rail, w);
    double nearest = (w - s).GetLength();
    POSITION pos = curves.GetHeadPosition();
    curves.GetNext(pos);
    while (pos != nullptr) {
        const CCurveElement* other = curves.GetNext(pos);
        if (other == &hole || other->IsKind5() || other->m_pSecondRail == nullptr) {
            continue;
        }
        CXSplineLineArray hits;
        if (other->m_pSecondRail->IntersectLine(CFloatLine(s, w), 1, hits, -1, -1) < 0) {
            continue;
        }
        for (int i = 0; i < hits.GetSize(); ++i) {
            if (hits[i].distance < nearest) {
                nearest = hits[i].distance;
                result.branch = hits[i].GetPos();
                result.nr = int(other->m_nNr);
            }
        }
    }
    return result;
}

}  // namespace

// A hole whose box lies beside a link is passed by without cutting its rail:
// wherever it grazes the link, crossing it, touching it or just clear of it,
// along an edge or with a corner, the hole takes the link exactly when the
// plain cut of every rail says so, at the same place.
TEST(SucheLochAnbindung, AHoleGrazingTheLinkDecidesAsThePlainCut) {
    struct Outer {
        const char* name;
        std::array<CFloatVect, 4> corners;
        CFloatVect holeCentre;
    };
    const Outer outers[] = {
        {"level edge", {{{0, 0}, {1000, 0}, {1000, 700}, {0, 700}}}, {500, 300}},
        {"slanted edge", {{{0, 0}, {1000, 300}, {1000, 1000}, {0, 1000}}}, {500, 450}},
    };
    const double offsets[] = {-5.0, -0.3, -0.01, 0.0, 0.01, 0.3, 0.6, 1.2, 1.6, 5.0, 20.0};
    int taken = 0;
    int passed = 0;
    for (const Outer& o : outers) {
        for (const bool corner : {false, true}) {
            for (const double offset : offsets) {
                SCOPED_TRACE(std::string(o.name) + (corner ? ", corner " : ", edge ") +
                             std::to_string(offset));
                COutlineParameter p;
                CCurveList& curves = p.m_Kurven;
                const auto& k = o.corners;
                const CCurveElement& outer = HandKontur(curves, {k[0], k[1], k[2], k[3]}, 0, 0);
                const CFloatVect c = o.holeCentre;
                const CCurveElement& hole =
                    HandRechteck(curves, c.x - 40, c.y - 40, c.x + 40, c.y + 40, 1, 1);
                // The link as the plain method finds it, before the grazing
                // hole is there (it does not move the link).
                const CSpline& outerRail = *outer.m_pFirstRail;
                const CSpline& holeRail = *hole.m_pFirstRail;
                const CFloatVect s = holeRail.GetPointAtPos(UnterlegerNaechstePos(
                    holeRail, outerRail.GetPointAtPos(UnterlegerNaechstePos(
                                  outerRail, COutlineParameter::KonturMitte(hole)))));
                const CFloatVect w = outerRail.GetPointAtPos(UnterlegerNaechstePos(outerRail, s));
                CFloatVect u = w - s;
                ASSERT_GT(u.GetLength(), 100.0);
                u.SetLength(1.0);
                const CFloatVect n = u.GetNormal();
                const CFloatVect mid = (s + w) * 0.5;
                if (corner) {
                    // A square standing on its corner, the corner offset off the link.
                    const CFloatVect tip = mid + n * offset;
                    HandKontur(curves,
                               {tip, tip + (n + u) * 20.0, tip + n * 40.0, tip + (n - u) * 20.0},
                               1, 2);
                } else {
                    const CFloatVect a = mid + n * offset - u * 20.0;
                    const CFloatVect b = mid + n * offset + u * 20.0;
                    HandKontur(curves, {a, b, b + n * 40.0, a + n * 40.0}, 1, 2);
                }

                const ErwarteteAnbindung expected = AnbindungOhneBoxen(curves, hole);
                CSPArrayPtrArray branches;
                CSPArray holeStarts;
                COutlineParameter::SucheLochAnbindung(curves, hole, branches, holeStarts,
                                                      COutlineParameter::KonturMitte(hole));
                ASSERT_TRUE(HaengtAn(branches, expected.nr, 1));
                const CSPArray& list = *branches.GetAt(expected.nr);
                ASSERT_EQ(list.GetSize(), 1);
                ASSERT_EQ(holeStarts.GetSize(), 1);
                // The positions are packed: compared by value.
                const auto same = [](const CSplinePos& a, const CSplinePos& b) {
                    const double ta = a.t;
                    const double tb = b.t;
                    return a.segment == b.segment && ta == tb;
                };
                EXPECT_TRUE(same(list.GetAt(0), expected.branch));
                EXPECT_TRUE(same(holeStarts.GetAt(0), expected.holeStart));
                (expected.nr == 2 ? taken : passed) += 1;
                branches.DeleteAll();
            }
        }
    }
    // The table holds both outcomes.
    EXPECT_GT(taken, 4);
    EXPECT_GT(passed, 4);
}

// Regression: branch lists that lead in a circle (a hole listed under a
// hole that hangs off it) made the walk recurse without end. Each hole is
// walked once: the circle adds no second round.
TEST(LaufeKonturBaum, BranchListsInACircleWalkEveryHoleOnce) {
    COutlineParameter p;
    CCurveList& curves = p.m_Kurven;
    HandRechteck(curves, 0, 0, 1000, 700, 0, 0);
    HandRechteck(curves, 100, 100, 200, 200, 1, 1);
    HandRechteck(curves, 300, 100, 400, 200, 1, 2);
    CSPArray holeStarts;
    holeStarts.Add(CSplinePos(0.0, 0, 1));
    holeStarts.Add(CSplinePos(0.0, 0, 2));

    const auto walk = [&](bool circle) {
        CSPArrayPtrArray branches;
        CSPArray list;
        list.Add(CSplinePos(150.0, 0, 1));
        branches.SetAtGrow(0, list);
        list.RemoveAll();
        list.Add(CSplinePos(50.0, 0, 2));
        branches.SetAtGrow(1, list);
        if (circle) {
            list.RemoveAll();
            list.Add(CSplinePos(50.0, 2, 1));
            branches.SetAtGrow(2, list);
        }
        CRunningParameter lauf;
        CSFloatVectArray out;
        CCurvePosition start;
        lauf.LaufeKonturBaum(out, curves, branches, holeStarts, start, 10);
        branches.DeleteAll();
        std::vector<CFloatVect> points;
        for (int i = 0; i < out.GetSize(); ++i) {
            points.emplace_back(out.GetAt(i).x, out.GetAt(i).y);
        }
        return points;
    };
    const std::vector<CFloatVect> plain = walk(false);
    const std::vector<CFloatVect> circle = walk(true);
    ASSERT_GT(plain.size(), 20u);
    // The circle only splits hole 2's round at its branch: the same points,
    // give or take the stitches the split re-spaces.
    EXPECT_NEAR(double(circle.size()), double(plain.size()), 4.0);
    for (int nr = 1; nr <= 2; ++nr) {
        const CCurveElement& hole = *curves.FindByNr(nr, false);
        const auto onIt = [&hole](const std::vector<CFloatVect>& points) {
            return std::count_if(points.begin(), points.end(), [&hole](const CFloatVect& s) {
                return AbstandZuUnterleger(hole, s) < kAufSchiene;
            });
        };
        EXPECT_GT(onIt(circle), 5) << "hole " << nr;
        EXPECT_NEAR(double(onIt(circle)), double(onIt(plain)), 3.0) << "hole " << nr;
    }
}

// On the plates every hole is walked, no step passes through a hole or
// outside the outer contour, no step is longer than a running stitch, and
// the same call gives the same stitches.
TEST(AddKonturUnterleger, EveryHoleOfThePlatesOnceNeverThroughOne) {
    struct Case {
        const char* name;
        void (*build)(Outlinestruct&);
        uint16_t swing;
    };
    const Case cases[] = {
        {"three holes", Platte150x100, 0},
        {"sixteen holes, swung", Platte300x300, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unterlegt fill(c.build);
        ASSERT_TRUE(fill.m_bVorbereitet);
        COutlineParameter& p = fill.m_Parameter;
        p.m_UnterlegerSwing1 = c.swing;
        std::vector<CFloatVect> runs[2];
        for (std::vector<CFloatVect>& run : runs) {
            p.StartFill(0.0f, 0.0f);
            p.AddKonturUnterleger(p.m_Kurven, fill.Start(0, 0.0));
            run = Stiche(p);
        }
        EXPECT_EQ(runs[0], runs[1]);
        const std::vector<CFloatVect>& stitches = runs[0];

        for (POSITION pos = p.m_Kurven.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement& curve = *p.m_Kurven.GetNext(pos);
            // Swung stitches lie the swing beside the rail.
            int onIt = 0;
            for (size_t i = 0; i < stitches.size() && onIt <= 10; ++i) {
                onIt += AbstandZuUnterleger(curve, stitches[i]) < c.swing * 1.5 + kAufSchiene;
            }
            EXPECT_GT(onIt, 10) << "curve " << curve.m_nNr;
        }
        const CCurveElement& outer = fill.Kurve(0);
        // The plates are upright rectangles.
        const CFloatRect box = outer.m_pFirstRail->GetFloatBoundingRect(-1, -1);
        std::vector<KonturPolygon> contours;
        for (POSITION pos = p.m_Kurven.GetHeadPosition(); pos != nullptr;) {
            contours.emplace_back(*p.m_Kurven.GetNext(pos));
        }
        for (size_t i = 2; i < stitches.size(); ++i) {
            EXPECT_LE((stitches[i] - stitches[i - 1]).GetLength(),
                      MaxStich(p.m_RunMax) + 2.0 * c.swing)
                << "step " << i;
            for (size_t k = 0; k < contours.size(); ++k) {
                EXPECT_FALSE(contours[k].WirdGekreuzt(stitches[i - 1], stitches[i]))
                    << "step " << i << " across curve " << k;
            }
            const double inside = std::min({stitches[i].x - box.Left(), box.Right() - stitches[i].x,
                                            stitches[i].y - std::min(box.Top(), box.Bottom()),
                                            std::max(box.Top(), box.Bottom()) - stitches[i].y});
            EXPECT_GT(inside, double(p.m_RunAbst) - c.swing - 1.0) << "stitch " << i;
        }
    }
}

// Two holes off one curve are visited in order along it from the start, and
// a start between their branches still walks the curve once round: the
// branches before the start come after the joint.
TEST(LaufeKonturBaum, FromAStartBetweenBranchesOnceRoundInWalkingOrder) {
    COutlineParameter p;
    CCurveList& curves = p.m_Kurven;
    const CCurveElement& outer = HandRechteck(curves, 0, 0, 1000, 700, 0, 0);
    HandRechteck(curves, 100, 100, 200, 200, 1, 1);
    HandRechteck(curves, 600, 400, 700, 500, 1, 2);
    CSPArrayPtrArray branches;
    CSPArray holeStarts;
    for (int nr = 1; nr <= 2; ++nr) {
        const CCurveElement& hole = *curves.FindByNr(nr, false);
        COutlineParameter::SucheLochAnbindung(curves, hole, branches, holeStarts,
                                              COutlineParameter::KonturMitte(hole));
    }
    ASSERT_TRUE(HaengtAn(branches, 0, 1));
    ASSERT_TRUE(HaengtAn(branches, 0, 2));
    const CSPArray& list = *branches.GetAt(0);
    ASSERT_EQ(list.GetSize(), 2);
    const int secondOnRail = list.GetAt(1).tag;

    const CSpline& rail = outer.m_ThirdSpline;
    // Just after the first branch: the second comes first, then the first
    // beyond the joint.
    CCurvePosition start;
    start.SetFromSplinePos(rail.GetPos(rail.GetLengthAtPos(list.GetAt(0)) + 50.0));
    start.m_nCurve = 0;
    CRunningParameter lauf;
    CSFloatVectArray out;
    lauf.LaufeKonturBaum(out, curves, branches, holeStarts, start, 10);
    branches.DeleteAll();

    double along = 0.0;
    int firstHole = 0;
    CFloatVect previous = CFloatVect(rail.GetPointAtPos(start.GetSplinePos()));
    bool previousOnOuter = true;
    for (int i = 0; i < out.GetSize(); ++i) {
        const CFloatVect s(out.GetAt(i).x, out.GetAt(i).y);
        const bool onOuter = AbstandZuUnterleger(outer, s) < kAufSchiene;
        if (onOuter && previousOnOuter) {
            along += (s - previous).GetLength();
        }
        for (int nr = 1; nr <= 2 && firstHole == 0; ++nr) {
            if (AbstandZuUnterleger(*curves.FindByNr(nr, false), s) < kAufSchiene) {
                firstHole = nr;
            }
        }
        previous = s;
        previousOnOuter = onOuter;
    }
    EXPECT_EQ(firstHole, secondOnRail);
    EXPECT_NEAR(along, rail.GetLength(), 1.0);
}
