// Building a frame: the outer size follows the scale while the border keeps
// its width, the object list and its needle changes, the satin turned to
// its first corner, the transform that rebuilds unless hand edits stay, and
// the needles.

#include <algorithm>
#include <vector>

#include "RahmenHilfen.h"
#include "model/outline/OutlineObject.h"
#include "model/segment/SegmentObject.h"

namespace {

using rahmen_test::Antwort;
using rahmen_test::Fuelle;
using rahmen_test::Liste;
using rahmen_test::Rechteck;
using rahmen_test::RahmenUmgebung;

// Adds nothing to RahmenUmgebung but the name the tests run under. The frames are locals of a test
// or of one pass of its loop, so a table row starts from a new frame and leaves nothing behind for
// the next.
class RahmenAufbau : public RahmenUmgebung {};

// Walks the frame's object list for the first segment object. The pointer leads into the frame's
// own list, so the tests fetch it only after the last transform or build, never across one.
CSegmentObject* Satin(CRahmenBaustein& frame) {
    CDataList& objects = *frame.GetDataList();
    for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;) {
        // GetNext hands back the object at pos and moves pos on, so the loop header needs no step.
        CDataObject* object = objects.GetNext(pos);
        if (object->GetTyp() == kObjektSegment) {
            return static_cast<CSegmentObject*>(object);
        }
    }
    // Without a satin the answer is null; a caller that wants a readable failure asserts on it
    // before using the pointer.
    return nullptr;
}

// The extent of the satin's centre line along x (y).
float MittelAusdehnung(const CSegmentObject& satin, bool x) {
    // The start values lie far outside any coordinate used here, so the first point replaces both.
    // An empty centre line gives about -2e9 instead of 0 and fails a size comparison plainly.
    float lo = 1e9F;
    float hi = -1e9F;
    // The points are relative to the satin's start point. That offset drops out of hi - lo, so it
    // is not added here, unlike where places are compared.
    for (int i = 0; i < satin.Mittellinie().GetSize(); ++i) {
        const CFloatVect p = satin.Mittellinie().GetAt(i);
        lo = std::min(lo, x ? p.x : p.y);
        hi = std::max(hi, x ? p.x : p.y);
    }
    return hi - lo;
}
float MittelBreite(const CSegmentObject& satin) {
    return MittelAusdehnung(satin, true);
}
float MittelHoehe(const CSegmentObject& satin) {
    return MittelAusdehnung(satin, false);
}

TEST_F(RahmenAufbau, TheOuterSizeFollowsTheScaleWhileTheBorderKeepsItsWidth) {
    struct Fall {
        const char* name;
        double sx;
        double sy;
        float breite;  // outer size
        float hoehe;
    };
    // W 500, H 300, border 100.
    const Fall faelle[] = {
        {"unscaled", 100, 100, 600, 400},
        {"200 % both ways: centre line 2.2 and 2.333 times", 200, 200, 1200, 800},
        {"half wide, one and a half high", 50, 150, 300, 600},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CRahmenBaustein frame;
        Fuelle(frame, 0, 0, 500, 300, kRahmenSatinRand, 1);
        // The arguments are the two scales in percent, then angle and slant, the order in which
        // GetTransformValues gives them back.
        frame.SetTransform(f.sx, f.sy, 0, 0);
        const CFloatVect size = frame.GetScaledSize();
        EXPECT_FLOAT_EQ(size.x, f.breite);
        EXPECT_FLOAT_EQ(size.y, f.hoehe);
        const CSegmentObject* satin = Satin(frame);
        ASSERT_NE(satin, nullptr);
        // The width stays 100 in all rows, also where the two scales differ.
        EXPECT_EQ(satin->GetBreite(), 100);
        // The centre line is the outer size less one border width.
        EXPECT_NEAR(MittelBreite(*satin), f.breite - 100, 0.01);
        EXPECT_NEAR(MittelHoehe(*satin), f.hoehe - 100, 0.01);
        // The built frame fills its frame corners.
        CTransformFrame corners;
        // The corners are absolute while the box is relative to the origin, hence the sum below.
        // P[0] can stand for the minimum and P[2] for the maximum only because the frame is
        // neither turned nor slanted.
        frame.GetFrame(corners, 0);
        EXPECT_NEAR(frame.GetOrigin().x + frame.GetBoxMin().x, corners.P[0].x, 1.0);
        EXPECT_NEAR(frame.GetOrigin().y + frame.GetBoxMin().y, corners.P[0].y, 1.0);
        EXPECT_NEAR(frame.GetOrigin().x + frame.GetBoxMax().x, corners.P[2].x, 1.0);
        EXPECT_NEAR(frame.GetOrigin().y + frame.GetBoxMax().y, corners.P[2].y, 1.0);
    }
}

// The needle word holds the border needle in its low byte and the fill needle in its high byte:
// 0x0703 is border 3, fill 7. In the expected text W3/7 is a change to needle 3 from needle 7. A
// high byte of 0 lets the fill share the border needle, so no change stands between them.
TEST_F(RahmenAufbau, ObjectsComeInOrderWithNeedleChangesBetweenNeedles) {
    struct Fall {
        const char* name;
        BYTE elements;
        WORD needles;
        const char* liste;
    };
    const Fall faelle[] = {
        {"border needle 3 without fill", kRahmenSatinRand, 3, "W3/0 satin"},
        {"fill on the border needle", kRahmenSatinRand | kRahmenFuellung, 3, "fill satin"},
        {"fill needle 7, border 3", kRahmenSatinRand | kRahmenFuellung, 0x0703, "fill W3/7 satin"},
        {"both borders", kRahmenSatinRand | kRahmenLaufRand, 2, "W2/0 satin run"},
        {"running border after a fill", kRahmenLaufRand | kRahmenFuellung, 0x0402,
         "fill W2/4 run"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CRahmenBaustein frame;
        Fuelle(frame, 0, 0, 200, 100, f.elements, f.needles);
        EXPECT_EQ(Liste(frame), f.liste);
        // Building only makes the objects; the block still counts as not calculated afterwards.
        EXPECT_FALSE(frame.IsBlockCalculated());
    }
}

// In a closed contour the last point repeats the first, here index 5 and index 0. Turned to start
// at index 4 the order is 4, 5, 1, 2, 3, 4: index 0 is left out because 5 is the same place, and
// the corner is repeated to close the line. The count stays six.
TEST_F(RahmenAufbau, TheSatinStartsAndEndsAtTheFirstCornerOfAClosedContour) {
    const CFloatVect punkte[] = {{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 150}, {0, 0}};
    struct Fall {
        const char* name;
        int ecke;  // the index with the corner bit, -1 none
        // The contour index expected at each position of the centre line.
        std::vector<int> folge;
    };
    const Fall faelle[] = {
        {"first corner at index 4", 4, {4, 5, 1, 2, 3, 4}},
        {"no corner", -1, {0, 1, 2, 3, 4, 5}},
        {"first corner at index 0", 0, {0, 1, 2, 3, 4, 5}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CRahmenBaustein frame;
        CSFloatVectArray& kontur = frame.GetRahmenKontur();
        for (int i = 0; i < 6; ++i) {
            // An ecke of -1 equals no index, so that row gets no corner bit at all.
            const uint16_t ecke = i == f.ecke ? PointKind::Corner : 0;
            kontur.Add(CSFloatVect(punkte[i], PointKind::Straight | PointKind::Closed | ecke));
        }
        // Unscaled: the contour keeps its size and moves by half the border.
        frame.SetRahmenRect(0, 0, 200, 150);
        // Builds directly, without a transform, so that only the turning and the shift by the
        // border can move the points.
        frame.BuildFrame();
        CSegmentObject* satin = Satin(frame);
        ASSERT_NE(satin, nullptr);
        // The sizes are asserted before the loop because it reads six points by index. Both rails
        // must have as many points as the centre line.
        ASSERT_EQ(satin->Mittellinie().GetSize(), 6);
        ASSERT_EQ(satin->Schiene0().GetSize(), 6);
        ASSERT_EQ(satin->Schiene1().GetSize(), 6);
        for (int k = 0; k < 6; ++k) {
            const CFloatVect p = satin->GetStartpunkt() + satin->Mittellinie().GetAt(k);
            // Half the border of 100 is 50 each way: with the corner at index 4 the first point is
            // (100, 150) + (50, 50) = (150, 200).
            const CFloatVect soll = punkte[f.folge[size_t(k)]] + CFloatVect(50, 50);
            EXPECT_NEAR(p.x, soll.x, 0.01) << k;
            EXPECT_NEAR(p.y, soll.y, 0.01) << k;
        }
        // The first centre point must not carry the mark bit, whether or not the contour was
        // turned.
        EXPECT_EQ(satin->Mittellinie().GetAt(0).kind & SegmentPunkt::Mittelmarke, 0);
    }
}

TEST_F(RahmenAufbau, AFillGetsItsStitchDirectionThroughItsCentre) {
    CRahmenBaustein frame;
    // The angle is in tenths of a degree. It has to be set before Fuelle, which builds the fill
    // from it.
    frame.GetFillParameters().SetStichlageFlaeche(900);  // 90 degrees
    Fuelle(frame, 0, 0, 200, 100, kRahmenSatinRand | kRahmenFuellung, 1);
    // A fill is built ahead of the borders, so it is the head of the list. The cast itself checks
    // nothing; the type assertion that follows must come before any use of fill.
    auto* fill = static_cast<COutlineObject*>(frame.GetDataList()->GetHead());
    ASSERT_EQ(fill->GetTyp(), kObjektOutline);
    ASSERT_EQ(fill->GetLagelinien().GetCount(), 1);
    const CSFloatVectArray& linie = *fill->GetLagelinien().GetAt(0);
    ASSERT_EQ(linie.GetSize(), 2);
    // Half the fill's width, turned by 90 degrees: along x, centred.
    const CRect r = fill->GetRect();
    const int h = r.Width() / 2;
    // The line's points are relative to the fill's start point, while GetRect is absolute, so the
    // start point is added before comparing.
    const CFloatVect a = fill->GetStartpunkt() + linie.GetAt(0);
    const CFloatVect b = fill->GetStartpunkt() + linie.GetAt(1);
    // The difference is signed, so this also fixes that the line runs from left to right.
    EXPECT_NEAR(b.x - a.x, h, 0.01);
    EXPECT_NEAR(b.y - a.y, 0, 0.01);
    // The rectangle has whole coordinates, so the centre may be off by up to a unit.
    EXPECT_NEAR((a.x + b.x) / 2, (r.left + r.right) / 2, 1.0);
    EXPECT_NEAR(a.y, (r.top + r.bottom) / 2, 1.0);
}

// For the line along x, the width has no height across from it and stays 500, while the height
// grows from 0 to 100 because the width has a length. P[0] is the origin, P[1] lies along x, P[2]
// opposite, P[3] along y.
TEST_F(RahmenAufbau, TheFrameCornersEncloseTheOuterSize) {
    struct Fall {
        const char* name;
        int x1;
        int y1;
        CFloatVect gegenueber;  // corner 2 relative to the origin
    };
    // Rectangle from (0, 0), border 100; the border widens a side only
    // where the other side has a length.
    const Fall faelle[] = {
        {"rectangle", 500, 300, CFloatVect(600, 400)},
        {"straight line along x", 500, 0, CFloatVect(500, 100)},
        {"straight line along y", 0, 300, CFloatVect(100, 300)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CRahmenBaustein frame;
        frame.SetOrigin(CFloatVect(10, 20));
        frame.SetRahmenRect(0, 0, int16_t(f.x1), int16_t(f.y1));
        // Nothing is built in this test, so the corners have to be computed by this call before
        // GetFrame can be asked for them.
        EXPECT_EQ(frame.UpdateFrameCorners(), 1);
        CTransformFrame ecken;
        frame.GetFrame(ecken, 0);
        const CFloatVect o(10, 20);
        EXPECT_EQ(ecken.P[0], o);
        EXPECT_EQ(ecken.P[1], o + CFloatVect(f.gegenueber.x, 0));
        EXPECT_EQ(ecken.P[2], o + f.gegenueber);
        EXPECT_EQ(ecken.P[3], o + CFloatVect(0, f.gegenueber.y));
        // The reference point is the centre of the corners: for the rectangle (10, 20) + (300,
        // 200) = (310, 220).
        EXPECT_EQ(frame.GetRefPoint(), o + f.gegenueber * 0.5);
    }
}

// Only the satin gives the border a width; a new frame has 100 without any being set. The letter
// flag test is false for a satin border alone and true once a fill is added or a running border
// stands by itself.
TEST_F(RahmenAufbau, TheElementFlagsDecideBorderWidthAndTheLetterFlagTest) {
    struct Fall {
        const char* name;
        BYTE elements;
        int width;
        bool letterFlags;
    };
    const Fall faelle[] = {
        {"satin border", kRahmenSatinRand, 100, false},
        {"running border: no width", kRahmenLaufRand, 0, true},
        {"fill and satin", kRahmenFuellung | kRahmenSatinRand, 100, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CRahmenBaustein frame;
        frame.SetElementFlags(f.elements);
        EXPECT_EQ(frame.GetBorderWidth(), f.width);
        EXPECT_EQ(frame.TestLetterFlags(), f.letterFlags);
    }
}

TEST_F(RahmenAufbau, ResetTransformChangesNothing) {
    CRahmenBaustein frame;
    Fuelle(frame, 0, 0, 500, 300, kRahmenSatinRand, 1);
    // None of the four values is a neutral one, so resetting any single one of them would show.
    frame.SetTransform(150, 80, 30, 10);
    CTransformFrame vorher;
    frame.GetFrame(vorher, 0);
    const std::string liste = Liste(frame);
    frame.ResetTransform();
    double sx = 0, sy = 0, angle = 0, slant = 0;
    frame.GetTransformValues(sx, sy, angle, slant);
    EXPECT_EQ(sx, 150);
    EXPECT_EQ(sy, 80);
    EXPECT_EQ(angle, 30);
    EXPECT_EQ(slant, 10);
    CTransformFrame nachher;
    frame.GetFrame(nachher, 0);
    for (int i = 0; i < 4; ++i) {
        // The comparison is exact: the corners must be left alone, not computed again to nearly
        // the same place.
        EXPECT_EQ(nachher.P[i], vorher.P[i]);
    }
    EXPECT_EQ(Liste(frame), liste);
}

// GetNeedleWord returns the stored bytes, the other getters the needles in effect. With 0x0005 the
// fill byte stays 0 in the word, yet GetFillNeedle answers the border's 5. GetNeedle follows the
// fill only if the fill flag is set; GetFillNeedle still answers 7 without it.
TEST_F(RahmenAufbau, NeedlesComeFromTheNeedleWordAndTheFillFlag) {
    struct Fall {
        const char* name;
        WORD word;
        BYTE elements;
        int needle;
        int fill;
        int border;
    };
    const Fall faelle[] = {
        {"fill needle 0 is the border needle", 0x0005, kRahmenFuellung, 5, 5, 5},
        {"with a fill its own needle leads", 0x0705, kRahmenFuellung | kRahmenSatinRand, 7, 7, 5},
        {"without a fill the border needle leads", 0x0705, kRahmenSatinRand, 5, 7, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CRahmenBaustein frame;
        frame.SetBorderNeedle(f.word & 0xFF);
        frame.SetFillNeedle(f.word >> 8);
        frame.SetElementFlags(f.elements);
        EXPECT_EQ(frame.GetNeedleWord(), f.word);
        EXPECT_EQ(frame.GetNeedle(), f.needle);
        EXPECT_EQ(frame.GetFillNeedle(), f.fill);
        EXPECT_EQ(frame.GetBorderNeedle(), f.border);
    }
}

// Without a start object SetNeedle changes the needle the frame begins with: the high byte when
// there is a fill (0x0703 becomes 0x0903), otherwise the low byte (3 becomes 9, and W3/0 becomes
// W9/0).
TEST_F(RahmenAufbau, SetNeedleReassignsTheRunItStartsAndRetargetsItsNeedleChange) {
    struct Fall {
        const char* name;
        BYTE elements;
        WORD word;
        int needle;
        const char* liste;
        WORD wordAfter;
    };
    const Fall faelle[] = {
        {"with a fill only the fill changes", kRahmenSatinRand | kRahmenFuellung, 0x0703, 9,
         "fill W3/7 satin", 0x0903},
        {"without a fill the border changes", kRahmenSatinRand, 3, 9, "W9/0 satin", 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CRahmenBaustein frame;
        Fuelle(frame, 0, 0, 200, 100, f.elements, f.word);
        // Set to TRUE first, so that the FALSE found below proves that SetNeedle cleared it.
        frame.SetBlockCalculated(TRUE);
        EXPECT_EQ(frame.SetNeedle(f.needle), 1);
        EXPECT_EQ(Liste(frame), f.liste);
        EXPECT_EQ(frame.GetNeedleWord(), f.wordAfter);
        EXPECT_FALSE(frame.IsBlockCalculated());
        EXPECT_EQ(frame.GetNeedle(), f.needle);
        // Asking for the needle already in use changes nothing and returns 0.
        EXPECT_EQ(frame.SetNeedle(f.needle), 0);
    }
    // From the border's needle change on: the border alone.
    CRahmenBaustein frame;
    Fuelle(frame, 0, 0, 200, 100, kRahmenSatinRand | kRahmenFuellung, 0x0703);
    // Index 1 is the needle change, between the fill at 0 and the satin at 2. Passed as the start
    // object it leaves the fill before it on needle 7 and changes only the low byte, 0x0703 to
    // 0x0704.
    CDataObject* wechsel = frame.GetDataList()->GetAt(frame.GetDataList()->FindIndex(1));
    EXPECT_EQ(frame.SetNeedle(4, wechsel), 1);
    EXPECT_EQ(Liste(frame), "fill W4/7 satin");
    EXPECT_EQ(frame.GetNeedleWord(), 0x0704);
    EXPECT_EQ(frame.SetNeedle(4, wechsel), 0);
}

TEST_F(RahmenAufbau, ATransformRebuildsUnlessTheUserKeepsHandEdits) {
    struct Fall {
        const char* name;
        short coordState;
        // What the box is answered with; it plays no part in the rows that expect no box.
        INT_PTR answer;
        int boxes;
        short stateAfter;  // 0: rebuilt
    };
    const Fall faelle[] = {
        {"no edits: rebuilt without asking", 0, IDYES, 0, 0},
        {"edited, Yes: rebuilt", 1, IDYES, 1, 0},
        {"edited, No: kept and transformed", 1, IDNO, 1, 2},
        {"kept before: kept without asking", 2, IDYES, 0, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CRahmenBaustein frame;
        Fuelle(frame, 0, 0, 500, 300, kRahmenSatinRand, 1);
        frame.SetBlockCalculated(TRUE);
        if (f.coordState != 0) {
            frame.SetCoordEditState(1);
            frame.SetCoordEditState(f.coordState);
        }
        ui::ModalScript script;
        // One answer is queued for each expected box, before the transform that opens it.
        for (int i = 0; i < f.boxes; ++i) {
            script.Then(Antwort(f.answer, "Koordinaten wurden"));
        }
        frame.SetTransform(200, 200, 0, 0);
        // Counts the boxes really shown, so a question asked in state 0 or 2 would be noticed, as
        // would a missing one in state 1.
        EXPECT_EQ(script.Seen().size(), size_t(f.boxes));
        EXPECT_EQ(frame.GetCoordEditState(nullptr), f.stateAfter);
        // Kept edits are scaled border and all (centre line 1000 wide); a
        // rebuild keeps the border's width (centre line 1100 wide).
        EXPECT_NEAR(MittelBreite(*Satin(frame)), f.stateAfter == 0 ? 1100 : 1000, 0.01);
    }
    // Looked at once after all rows, to catch box trouble that the counts per row don't show.
    EXPECT_TRUE(ui::TakeModalFailures().empty());
}

}  // namespace

namespace {

// An oval frame of n contour points in the rectangle (0, 0) - (800, 500),
// a corner every quarter.
void Oval(CRahmenBaustein& frame, int n) {
    // Taking k % n makes the last of the n + 1 points equal the first to the bit, so the contour
    // closes exactly. With n = 120 the corner test is k % 30 == 15, which gives corners at 15, 45,
    // 75 and 105, that is at 45 degrees and each quarter turn on. n must be at least 4, or n / 4
    // is 0 and the remainder has no value.
    CSFloatVectArray& kontur = frame.GetRahmenKontur();
    for (int k = 0; k <= n; ++k) {
        const double a = 2.0 * 3.14159265358979 * (k % n) / n;
        const uint16_t kind =
            PointKind::Curved | PointKind::Closed | (k % (n / 4) == n / 8 ? PointKind::Corner : 0);
        kontur.Add(CSFloatVect(400 + 400 * std::cos(a), 250 + 250 * std::sin(a), kind));
    }
    frame.SetRahmenRect(0, 0, 800, 500);
    frame.SetElementFlags(kRahmenSatinRand | kRahmenFuellung | kRahmenLaufRand);
    frame.SetFillNeedle(2);
}

// Builds the same oval twice from new frames and compares the stored bytes, so anything left unset
// or carried over between builds would show as a difference.
TEST_F(RahmenAufbau, ABuiltFrameIsDeterministicAndStitchesInsideItsCorners) {
    FakeDesign design{1, FALSE};
    test_support::Bytes erste;
    for (int lauf = 0; lauf < 2; ++lauf) {
        CRahmenBaustein frame;
        Oval(frame, 120);
        frame.UpdateFrameCorners();
        // The slant must stay 0 here: only then are the frame's edges at right angles, which the
        // inside test below relies on.
        frame.SetTransform(130, 90, 25, 0);
        const test_support::Bytes bytes =
            Store(design, [&](CArchive& ar) { frame.Serialize(ar); });
        if (lauf == 0) {
            erste = bytes;
        } else {
            EXPECT_EQ(bytes, erste) << "same input, same frame";
        }
        // Every stitch inside the rotated outer rectangle of the frame.
        CTransformFrame ecken;
        frame.GetFrame(ecken, 0);
        // The two edges leaving P[0] serve as the axes of the turned rectangle.
        const CFloatVect u = ecken.P[1] - ecken.P[0];
        const CFloatVect v = ecken.P[3] - ecken.P[0];
        const double lu = u.GetLength();
        const double lv = v.GetLength();
        CSFloatVectArray stiche;
        ASSERT_EQ(frame.AppendStitches(stiche), 1);
        // A lower bound on the count, so that the loop can't pass just because there are hardly
        // any stitches to look at.
        ASSERT_GT(stiche.GetSize(), 100);
        constexpr double kToleranz = 3.0;
        for (int i = 0; i < stiche.GetSize(); ++i) {
            const CFloatVect d = CFloatVect(stiche.GetAt(i)) - ecken.P[0];
            // The dot product divided by the edge's length is the distance along that edge in
            // units, so the tolerance is in units too. The corner P[1] itself gives a = lu and b =
            // 0.
            const double a = (d.x * u.x + d.y * u.y) / lu;
            const double b = (d.x * v.x + d.y * v.y) / lv;
            EXPECT_GE(a, -kToleranz) << i;
            EXPECT_LE(a, lu + kToleranz) << i;
            EXPECT_GE(b, -kToleranz) << i;
            EXPECT_LE(b, lv + kToleranz) << i;
        }
    }
}

}  // namespace

namespace {

// These contours have no extent, so scaling to the rectangle has no size to divide by. The build
// must still yield all three objects, and the calculation must run to its end.
TEST_F(RahmenAufbau, DegenerateContoursAndRectanglesBuildAndCalculateWithoutFault) {
    struct Fall {
        const char* name;
        int punkte;
        int x1;
        int y1;
    };
    const Fall faelle[] = {
        {"no point, no rectangle", 0, 0, 0},
        {"one point", 1, 0, 0},
        {"two equal points on a line frame", 2, 400, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CRahmenBaustein frame;
        for (int i = 0; i < f.punkte; ++i) {
            // All points are put at the same place, so even two of them span nothing in either
            // direction.
            frame.GetRahmenKontur().Add(CSFloatVect(5, 5, PointKind::Straight));
        }
        frame.SetRahmenRect(0, 0, int16_t(f.x1), int16_t(f.y1));
        frame.SetElementFlags(kRahmenSatinRand | kRahmenLaufRand | kRahmenFuellung);
        // Scales, angle and slant all differ from neutral, so the whole transform runs over the
        // empty shape and builds the list checked next.
        frame.SetTransform(300, 50, 45, 20);
        EXPECT_EQ(Liste(frame), "fill satin run");
        // Calculates without an input context; the flag read next shows that the block was marked
        // as calculated all the same.
        frame.Calculate(nullptr);
        EXPECT_TRUE(frame.IsBlockCalculated());
    }
}

}  // namespace
