// Stitch-direction curves: their record, the conversions between relative and
// absolute positions, the validity check and the corner snapping.

#include <gtest/gtest.h>

#include <cmath>

#include "model/outline/konturen/EckpunktFang.h"
#include "model/outline/lagen/LageOutl.h"
#include "model/outline/OutlineTestKonturen.h"
#include "support/ArchiveBytes.h"

using namespace test_support;
using namespace outline_test;

namespace {

// Without a point list SetRelPositionen stores the ends as they are, even t = 1.5, NaN or a
// segment the spline lacks. The tests of CheckPositionen rely on this to build invalid curves.
CLageOutl Lage(CSplinePos start, CSplinePos ende, int16_t dichte = 0, int16_t form = 0) {
    CLageOutl lage(dichte, form);
    lage.SetRelPositionen(nullptr, start, ende);
    return lage;
}

// Builds the expected bytes by hand, independently of Serialize. The word count covers what
// follows it: two segments of one word, two doubles of four and the density make 11. It is passed
// in rather than computed, so a test can state a count that disagrees with the words present.
Bytes Datensatz(unsigned worte, int16_t startSegment, double startT, int16_t endSegment, double endT,
                int16_t dichte, std::initializer_list<unsigned> weitere = {}) {
    Bytes bytes = Join({Le16(1), Le16(worte), Le16(uint16_t(startSegment)), F64(startT),
                        Le16(uint16_t(endSegment)), F64(endT), Le16(uint16_t(dichte))});
    for (unsigned wort : weitere) {
        bytes = Join({bytes, Le16(wort)});
    }
    return bytes;
}

Bytes Speichere(CLageOutl& lage) {
    return StoreBytes([&](CArchive& ar) { lage.Serialize(ar); });
}

// Loads a record into a curve; nothing may be left over.
void Lade(const Bytes& bytes, CLageOutl& lage) {
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { lage.Serialize(ar); }), 0u) << "bytes left over";
}

void ExpectPos(const CSplinePos& pos, double t, int segment) {
    EXPECT_EQ(pos.segment, segment);
    EXPECT_NEAR(pos.t, t, 1e-9);
}

}  // namespace

// ---- Record ------------------------------------------------------------

TEST(LageOutlRecord, OrdinaryCurveWritesElevenCountedWords) {
    // The tags 7 and 9 have no place in the record, so they must come back as 0 after loading.
    CLageOutl lage = Lage({0.25, 1, 7}, {0.5, 3, 9}, 420);
    // Special-layer values of an ordinary curve are not stored.
    lage.SetGehrungUeberlappung(5);
    lage.SetGehrungEckenrundung(6);
    const Bytes bytes = Speichere(lage);
    // Two leading words and eleven counted ones: 13 * 2 = 26 bytes.
    EXPECT_EQ(bytes.size(), 26u);
    EXPECT_EQ(bytes, Datensatz(11, 1, 0.25, 3, 0.5, 420));

    // The target starts with other values in its fields. Loading has to reset what the record does
    // not carry, the special-layer values to 0 and the number to -1, instead of leaving the old
    // ones in place.
    CLageOutl geladen(1, 2);
    geladen.SetGehrungUeberlappung(8);
    geladen.SetNummer(4);
    Lade(bytes, geladen);
    CSplinePos start;
    CSplinePos ende;
    geladen.GetRelPositionen(start, ende);
    EXPECT_EQ(start.tag, 0);
    EXPECT_EQ(ende.tag, 0);
    ExpectPos(start, 0.25, 1);
    ExpectPos(ende, 0.5, 3);
    EXPECT_EQ(geladen.GetDichte(), 420);
    EXPECT_EQ(geladen.GetSonderlageTyp(), 0);
    EXPECT_EQ(geladen.GetGehrungUeberlappung(), 0);
    EXPECT_EQ(geladen.GetGehrungEckenrundung(), 0);
    EXPECT_EQ(geladen.GetNummer(), -1);
}

TEST(LageOutlRecord, SpecialLayerWritesFourteenWordsAndReadsThemBack) {
    CLageOutl lage = Lage({0.0, 0, 0}, {1.0, 2, 0}, 300, SonderlageKappe);
    lage.SetGehrungUeberlappung(12);
    lage.SetGehrungEckenrundung(-3);
    const Bytes bytes = Speichere(lage);
    EXPECT_EQ(bytes.size(), 32u);
    // The three extra words add 6 bytes to the 26 of an ordinary curve. The rounding is signed, so
    // -3 is stored as 0xFFFD.
    EXPECT_EQ(bytes, Datensatz(14, 0, 0.0, 2, 1.0, 300, {2, 12, 0xFFFD}));

    CLageOutl geladen;
    Lade(bytes, geladen);
    EXPECT_EQ(geladen.GetSonderlageTyp(), SonderlageKappe);
    EXPECT_EQ(geladen.GetGehrungUeberlappung(), 12);
    EXPECT_EQ(geladen.GetGehrungEckenrundung(), -3);
    EXPECT_EQ(Speichere(geladen), bytes);
}

// The stored count rules the optional part. Sixteen words are the eleven basic ones, three known
// extras and two unknown, which must be skipped so that the next object in the archive starts at
// the right place. Lade checks this by expecting no bytes left over.
TEST(LageOutlRecord, CountedWordsDecideWhatIsReadAndSkipped) {
    struct Case {
        const char* name;
        Bytes bytes;
        int16_t form, ueberlappung, rundung;
    };
    const Case cases[] = {
        {"eleven words: an ordinary curve", Datensatz(11, 1, 0.5, 2, 0.5, 100), 0, 0, 0},
        {"twelve: the form only", Datensatz(12, 1, 0.5, 2, 0.5, 100, {3}), 3, 0, 0},
        {"sixteen: two surplus words skipped", Datensatz(16, 1, 0.5, 2, 0.5, 100, {1, 4, 5, 77, 88}),
         1, 4, 5},
        // No writer stores fewer than eleven: the ends and the density are
        // read all the same, and nothing more.
        {"five: the ends and the density only", Datensatz(5, 1, 0.5, 2, 0.5, 100), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 9s must vanish in each case: extras missing from the record are set to 0, not left
        // as they were.
        CLageOutl lage(9, 9);
        lage.SetGehrungUeberlappung(9);
        lage.SetGehrungEckenrundung(9);
        Lade(c.bytes, lage);
        EXPECT_EQ(lage.GetDichte(), 100);
        EXPECT_EQ(lage.GetEndSegment(), 2);
        EXPECT_EQ(lage.GetSonderlageTyp(), c.form);
        EXPECT_EQ(lage.GetGehrungUeberlappung(), c.ueberlappung);
        EXPECT_EQ(lage.GetGehrungEckenrundung(), c.rundung);
    }
}

TEST(LageOutlRecord, TruncatedRecordRaisesInsteadOfReadingPastTheEnd) {
    // The count promises 14 words but 12 are there. The form can be read; the overlap after it
    // runs into the end of the data.
    Bytes bytes = Datensatz(14, 1, 0.5, 2, 0.5, 100, {1});
    CLageOutl lage;
    EXPECT_THROW(LoadBytes(bytes, [&](CArchive& ar) { lage.Serialize(ar); }), CArchiveException);
}

// ---- Positions -----------------------------------------------------------

TEST(LageOutlPositions, AbsoluteAndRelativeFormsConvertBySegmentLength) {
    // The sides are 200 and 50 long in turn, so dividing by the wrong segment's length shows up:
    // 50 / 200 = 0.25 on segment 0 and 25 / 50 = 0.5 on segment 1.
    auto punkte = Punkte({{0, 0}, {200, 0}, {200, 50}, {0, 50}, {0, 0}});
    const CSpline spline = Polylinie(*punkte, true);
    ASSERT_EQ(spline.GetSegmentCount(), 4);
    CLageOutl lage;
    lage.SetPositionen(spline, {50.0, 0, 0}, {25.0, 1, 0});
    CSplinePos start;
    CSplinePos ende;
    lage.GetRelPositionen(start, ende);
    ExpectPos(start, 0.25, 0);
    ExpectPos(ende, 0.5, 1);

    ASSERT_TRUE(lage.GetPositionen(spline, start, ende));
    ExpectPos(start, 50.0, 0);
    ExpectPos(ende, 25.0, 1);
    CFloatVect a;
    CFloatVect b;
    ASSERT_TRUE(lage.GetPunkte(spline, a, b));
    // Segment 0 runs along x and segment 1 along y, so these are the coordinates that depend on
    // the two positions.
    EXPECT_NEAR(a.x, 50.0, 1e-3);
    EXPECT_NEAR(b.y, 25.0, 1e-3);
}

TEST(LageOutlPositions, TBeyondItsSegmentIsStoredAsTheSegmentEnd) {
    auto punkte = Quadrat();
    const CSpline spline = Polylinie(*punkte, true);
    CLageOutl lage;
    // The sides are 100 long, so 250 would give a relative t of 2.5; it is stored as 1.0 on the
    // same segment and does not run on into the next ones.
    lage.SetPositionen(spline, {250.0, 1, 0}, {50.0, 3, 0});
    CSplinePos start;
    CSplinePos ende;
    lage.GetRelPositionen(start, ende);
    ExpectPos(start, 1.0, 1);
    ExpectPos(ende, 0.5, 3);
}

// Two equal consecutive points make a segment of length 0; the quotient
// t / 0 used to be stored as NaN, which passed the clamp to 1.0.
TEST(LageOutlPositions, ZeroLengthSegmentStoresTZeroNeverNaN) {
    auto punkte = Punkte({{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    const CSpline spline = Polylinie(*punkte, true);
    ASSERT_EQ(spline.GetSegmentCount(), 5);
    // Makes sure that the spline keeps the doubled point as a segment of its own; if it were
    // dropped, the loop below would test an ordinary segment.
    ASSERT_LT(spline.GetSegmentLength(1), 0.001);
    for (double t : {0.0, 0.5, 3.0}) {
        SCOPED_TRACE(t);
        CLageOutl lage;
        lage.SetPositionen(spline, {t, 1, 0}, {50.0, 3, 0});
        CSplinePos start;
        CSplinePos ende;
        lage.GetRelPositionen(start, ende);
        EXPECT_TRUE(std::isfinite(start.t));
        ExpectPos(start, 0.0, 1);
        // A start on a zero-length segment is still a valid end of a curve, as long as the other
        // end lies elsewhere.
        EXPECT_TRUE(lage.CheckPositionen(spline));
    }
}

TEST(LageOutlPositions, PositionsBeyondTheSplineStoreNothing) {
    auto punkte = Quadrat();
    const CSpline spline = Polylinie(*punkte, true);
    CLageOutl lage = Lage({0.5, 0, 0}, {0.5, 1, 0});
    // The spline has segments 0 to 3. Both new ends lie beyond it, and the call is dropped as a
    // whole: the ends set before stay.
    lage.SetPositionen(spline, {10.0, 4, 0}, {0.5, 5, 0});
    CSplinePos start;
    CSplinePos ende;
    lage.GetRelPositionen(start, ende);
    ExpectPos(start, 0.5, 0);
    ExpectPos(ende, 0.5, 1);

    // The end node (segment = count, t 0) of a closed spline is node 0.
    lage.SetPositionen(spline, {0.0, 4, 0}, {50.0, 2, 0});
    lage.GetRelPositionen(start, ende);
    ExpectPos(start, 0.0, 0);
    ExpectPos(ende, 0.5, 2);
}

// CheckPositionen does more than test: it rewrites an end given as segment = count, t = 0 into a
// form that names an existing segment. On the closed square {0, 4} becomes {0, 0}. The open list
// has three segments, so {0, 3} becomes {1, 2}, the same point seen from the segment before.
TEST(LageOutlPositions, EndNodeBecomesNodeZeroOnAClosedSplineAndTheLastEndOnAnOpenOne) {
    auto geschlossen = Quadrat();
    auto offen = Punkte({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    struct Case {
        const char* name;
        const CSFloatVectArray* punkte;
        bool closed;
        CSplinePos expected;
    };
    const Case cases[] = {
        {"closed", geschlossen.get(), true, {0.0, 0, 0}},
        {"open", offen.get(), false, {1.0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CSpline spline = Polylinie(*c.punkte, c.closed);
        const int count = spline.GetSegmentCount();
        CLageOutl lage = Lage({0.5, 1, 0}, {0.0, count, 0});
        EXPECT_TRUE(lage.CheckPositionen(spline));
        CSplinePos start;
        CSplinePos ende;
        lage.GetRelPositionen(start, ende);
        ExpectPos(ende, c.expected.t, c.expected.segment);
    }
}

// A rejected curve may still have been changed. Depending on the reason for the refusal, the
// stored ends are reset to segment 0 or kept, so a caller must not expect the old positions after
// a false result.
TEST(LageOutlPositions, CheckRejectsAndResetsOrKeepsAsStated) {
    auto punkte = Quadrat();
    const CSpline spline = Polylinie(*punkte, true);
    // A segment beyond the spline: both ends reset to segment 0.
    CLageOutl jenseits = Lage({0.5, 1, 0}, {0.5, 6, 0});
    EXPECT_FALSE(jenseits.CheckPositionen(spline));
    CSplinePos start;
    CSplinePos ende;
    jenseits.GetRelPositionen(start, ende);
    ExpectPos(start, 0.0, 0);
    ExpectPos(ende, 0.0, 0);

    // Ends within 0.01 on one segment: invalid, stored positions kept.
    CLageOutl nah = Lage({0.500, 2, 0}, {0.509, 2, 0});
    EXPECT_FALSE(nah.CheckPositionen(spline));
    nah.GetRelPositionen(start, ende);
    ExpectPos(start, 0.5, 2);
    ExpectPos(ende, 0.509, 2);

    // Unset ends, and ends that no spline position has.
    CLageOutl leer;
    EXPECT_FALSE(leer.CheckPositionen(spline));
    // NaN fails every ordered comparison, so a plain check for t above 1.0 would let it through;
    // it has to be caught separately.
    CLageOutl nan = Lage({std::nan(""), 1, 0}, {0.5, 2, 0});
    EXPECT_FALSE(nan.CheckPositionen(spline));
    EXPECT_FALSE(nan.GetPositionen(spline, start, ende));
    // GetPositionen writes its outputs even when it fails: start held segment 2 before the call
    // and now reads as segment 0.
    ExpectPos(start, 0.0, 0);

    // t above 1.0 of a valid curve is clamped.
    CLageOutl lang = Lage({1.5, 1, 0}, {0.5, 2, 0});
    EXPECT_TRUE(lang.CheckPositionen(spline));
    lang.GetRelPositionen(start, ende);
    ExpectPos(start, 1.0, 1);
}

TEST(LageOutlPositions, RelativeSetterHonoursThePointList) {
    auto geschlossen = Quadrat();
    // The last point is one unit away from the first. The list therefore counts as open, and node
    // 4 is its end, not another name for node 0.
    auto offen = Punkte({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 1}});
    CSplinePos start;
    CSplinePos ende;

    CLageOutl lage;
    // The list is closed, so node 4 is turned into node 0. The tag belongs to the end and not to
    // the node, and survives the change.
    lage.SetRelPositionen(geschlossen.get(), {0.0, 4, 5}, {0.5, 2, 6});
    lage.GetRelPositionen(start, ende);
    ExpectPos(start, 0.0, 0);
    EXPECT_EQ(start.tag, 5);
    EXPECT_EQ(ende.tag, 6);

    CLageOutl offenLage = Lage({0.5, 0, 0}, {0.5, 1, 0});
    offenLage.SetRelPositionen(offen.get(), {0.0, 4, 0}, {0.5, 2, 0});
    offenLage.GetRelPositionen(start, ende);
    ExpectPos(start, 0.5, 0);  // nothing stored: node 4 of an open list is no segment start
}

// Swapping exchanges whole ends, tag included, and leaves density, form and special-layer values
// alone. A copy also takes over the number, which a stored and reloaded curve loses.
TEST(LageOutl, CopyAndSwapKeepEveryValue) {
    CLageOutl lage = Lage({0.1, 1, 3}, {0.2, 2, 4}, 250, SonderlageFischgraet);
    lage.SetGehrungUeberlappung(7);
    lage.SetGehrungEckenrundung(8);
    lage.SetNummer(5);
    CLageOutl kopie(lage);
    kopie.SwapPositionen();
    CSplinePos start;
    CSplinePos ende;
    kopie.GetRelPositionen(start, ende);
    ExpectPos(start, 0.2, 2);
    EXPECT_EQ(start.tag, 4);
    ExpectPos(ende, 0.1, 1);
    EXPECT_EQ(kopie.GetDichte(), 250);
    EXPECT_EQ(kopie.GetSonderlageTyp(), SonderlageFischgraet);
    EXPECT_EQ(kopie.GetGehrungUeberlappung(), 7);
    EXPECT_EQ(kopie.GetGehrungEckenrundung(), 8);
    EXPECT_EQ(kopie.GetNummer(), 5);
}

// ---- Corner snapping -------------------------------------------------------

TEST(EckpunktFang, NearSnapTakesACornerWithinTheDistance) {
    auto punkte = Quadrat();
    const CSpline spline = Polylinie(*punkte, true);
    struct Case {
        const char* name;
        CSplinePos pos;
        double d;
        bool moved;
        CSplinePos expected;
    };
    // A snapped position is written as t = 0 on the segment that starts at the corner, also when
    // it came from the other side: 98.5 on segment 1 is 1.5 short of node 2 and becomes {0, 2}. On
    // the last segment this wraps to node 0, since segment 4 does not exist.
    const Case cases[] = {
        {"near the segment start", {1.5, 1, 0}, 2.0, true, {0.0, 1, 0}},
        {"near the segment end", {98.5, 1, 0}, 2.0, true, {0.0, 2, 0}},
        {"near the end of the last segment wraps to node 0", {99.0, 3, 0}, 2.0, true, {0.0, 0, 0}},
        {"too far from both", {50.0, 1, 0}, 2.0, false, {50.0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSplinePos pos = c.pos;
        EXPECT_EQ(SnapToEckpunktNah(pos, spline, c.d), c.moved);
        ExpectPos(pos, c.expected.t, c.expected.segment);
    }
    // A node in a straight run is no corner.
    auto gerade = Punkte({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    const CSpline geradeSpline = Polylinie(*gerade, true);
    // Node 1 is just one unit away, well within the distance, so what prevents the snap is the
    // straight run and not the reach.
    CSplinePos pos{1.0, 1, 0};
    EXPECT_FALSE(SnapToEckpunktNah(pos, geradeSpline, 2.0));
}

// The position 90 on segment 1 is the point (100, 90), with node 2 at (100, 100) ahead of it. The
// line from (50, 50) along (1, 1) meets that corner exactly, which is what the snap asks for,
// whereas the near snap goes by distance alone.
TEST(EckpunktFang, DirectedSnapNeedsTheLineToPointIntoTheCorner) {
    auto punkte = Quadrat();
    const CSpline spline = Polylinie(*punkte, true);
    const CFloatVect P(50, 50);
    const CFloatVect r(1, 1);  // from P to the corner (100, 100), node 2
    // Segment -1 matches no segment of the spline, so this limit blocks nothing.
    const CSplinePos keineGrenze{0.0, -1, 0};
    // Seen from the corner, P lies inside the square: exactly one of the two
    // orientations takes it.
    int gesnappt = 0;
    // Which sign fits depends on the direction in which the contour runs. Counting the hits over
    // both signs checks the rule without tying the test to that direction. A refused snap must
    // leave the position untouched.
    for (int16_t orientierung : {int16_t(1), int16_t(-1)}) {
        CSplinePos pos{90.0, 1, 0};
        if (SnapToEckpunktRichtung(pos, spline, orientierung, P, r, keineGrenze)) {
            ++gesnappt;
            ExpectPos(pos, 0.0, 2);
        } else {
            ExpectPos(pos, 90.0, 1);
        }
    }
    EXPECT_EQ(gesnappt, 1);
    for (int16_t orientierung : {int16_t(1), int16_t(-1)}) {
        // A line that does not point at the corner, a position on a node and
        // orientation 0 never snap.
        CSplinePos pos{90.0, 1, 0};
        // Along (1, 0.5) the line reaches x = 100 at y = 75 and so misses the corner.
        EXPECT_FALSE(SnapToEckpunktRichtung(pos, spline, orientierung, P, CFloatVect(1, 0.5), keineGrenze));
        CSplinePos knoten{0.0, 1, 0};
        EXPECT_FALSE(SnapToEckpunktRichtung(knoten, spline, orientierung, P, r, keineGrenze));
        // A limit on the end node's segment with a t not below the position's
        // blocks the end node.
        CSplinePos begrenzt{90.0, 1, 0};
        // Here 95 is not below 90, and the limit's segment 2 is the one starting at the corner, so
        // even the orientation that snapped above is refused.
        EXPECT_FALSE(SnapToEckpunktRichtung(begrenzt, spline, orientierung, P, r, {95.0, 2, 0}));
    }
    CSplinePos pos{90.0, 1, 0};
    EXPECT_FALSE(SnapToEckpunktRichtung(pos, spline, 0, P, r, keineGrenze));
}

TEST(LageOutlPositions, FailedLookupLeavesThePointsAlone) {
    auto punkte = Quadrat();
    const CSpline spline = Polylinie(*punkte, true);
    // Segment 7 does not exist on the square. GetPunkte then reports false and leaves its outputs
    // alone, unlike GetPositionen, so a caller's earlier points stay usable.
    CLageOutl lage = Lage({0.5, 7, 0}, {0.5, 1, 0});
    CFloatVect a(1, 2);
    CFloatVect b(3, 4);
    EXPECT_FALSE(lage.GetPunkte(spline, a, b));
    EXPECT_EQ(a, CFloatVect(1, 2));
    EXPECT_EQ(b, CFloatVect(3, 4));
    // A spline without segments has no place for either end, so a curve that would be valid on the
    // square is rejected here.
    const CSpline leer;
    CLageOutl gueltig = Lage({0.5, 0, 0}, {0.5, 1, 0});
    EXPECT_FALSE(gueltig.CheckPositionen(leer));
}
