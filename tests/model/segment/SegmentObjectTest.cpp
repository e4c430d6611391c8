/*
 * Checks a satin built from three parallel lines, rail 0, rail 1 and centre, with a density and a
 * shortening value for each index. Two helpers build the inputs: one enters the rails directly,
 * the other enters centre points and lets the object compute the rails. Points are relative to the
 * start point, which several operations move onto rail 0's first point, so tests of absolute
 * positions add it back. The anchor rail is static and shared by all satins, so the fixture resets
 * it before each test. From there the tests go through storage, geometry, editing and the
 * stitch-data records written from the same lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../ModelUmgebung.h"
#include "../stichdaten/StichdatenRecords.h"
#include "geometry/Transform2D.h"
#include "model/EingabeKontext.h"
#include "model/segment/SegmentObject.h"
#include "model/segment/SegmentTexte.h"
#include "model/stichdaten/DatenArray.h"
#include "parameters/ParaSatz.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/UiTypes.h"

namespace {

using test_support::Bytes;
using test_support::Join;
using test_support::Le16;

constexpr uint16_t kDef = SegmentPunkt::Definiert | PointKind::Straight;
constexpr uint16_t kMitte = SegmentPunkt::Mittelmarke | PointKind::Straight;

// The two ends of one rung: x0, y0 lie on rail 0 and x1, y1 on rail 1.
struct Paar {
    float x0, y0, x1, y1;
};

// A rail-entered satin at start (0, 0) from its rung pairs.
void Schienen(CSegmentObject& s, const std::vector<Paar>& paare, uint16_t kind = kDef) {
    for (const Paar& p : paare) {
        const CFloatVect a(p.x0, p.y0);
        const CFloatVect b(p.x1, p.y1);
        // The centre point is the middle of the rung, (0, 25) for a rung from (0, 0) to (0, 50),
        // and has no Mittelmarke. Without that mark the rails count as the entered contour.
        s.AddIndex(CSFloatVect(a, kind), CSFloatVect(b, kind),
                   CSFloatVect((a + b) * 0.5, PointKind::Straight));
    }
}

// A centre-line satin from its centre points, computed.
void Mitte(CSegmentObject& s, const std::vector<CSFloatVect>& punkte) {
    for (const CSFloatVect& p : punkte) {
        // The branch bit goes to all three lines, because branch starts are read from rail 0 as
        // well as from the centre line. The other kind bits go to the centre point alone.
        const uint16_t zweig = uint16_t(p.kind & SegmentPunkt::Zweiganfang);
        s.AddIndex(CSFloatVect(p, zweig), CSFloatVect(p, zweig),
                   CSFloatVect(p, uint16_t(p.kind | SegmentPunkt::Mittelmarke)));
    }
    // Until this call both rails lie on the centre line and lack Definiert. The calculation moves
    // them apart and sets the bit.
    s.CalcRailsFromMittelLinie();
}

CFloatVect Abs(const CSegmentObject& s, const CSFloatVect& p) {
    return s.GetStartpunkt() + p;
}

class SegmentObjectTest : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        // The anchor rail outlives a single satin, so a value left by one test would otherwise
        // reach the next.
        CSegmentObject::ResetVerankerungsschiene();
    }
    FakeDesign design{1, FALSE};
};

// ---- storage

TEST_F(SegmentObjectTest, DefaultStoresVersionTwoAndLoadsUnchanged) {
    CSegmentObject object;
    const Bytes alles = Store(design, [&](CArchive& ar) { object.Serialize(ar); });
    // The qualified call stores just the fill's part, which gives the expected prefix without
    // repeating the fill's format here. The satin's own part follows it: version 2, angle 90,
    // width 50, three empty lines and two empty value arrays.
    const Bytes fill =
        Store(design, [&](CArchive& ar) { object.CFlaechenObject::Serialize(ar); });
    CSFloatVectArray leer;
    CShortArray leerShort;
    const Bytes linie = Store(design, [&](CArchive& ar) { leer.Serialize(ar); });
    const Bytes kurz = Store(design, [&](CArchive& ar) { leerShort.Serialize(ar); });
    const Bytes expected =
        Join({fill, Le16(2), Le16(90), Le16(50), linie, linie, linie, kurz, kurz});
    EXPECT_EQ(alles, expected);
    CSegmentObject loaded;
    EXPECT_EQ(Load(design, alles, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    EXPECT_EQ(loaded.GetStichlageWinkel(), 90);
    EXPECT_EQ(loaded.GetBreite(), 50);
    EXPECT_EQ(loaded.GetIndexAnzahl(), 0);
}

TEST_F(SegmentObjectTest, LoadClampsAngleAndWidth) {
    struct Fall {
        int winkel, breite, erwarteterWinkel, erwarteteBreite;
    };
    // Angles are held to 45 to 135 and widths to 5 to 999. A width of -3 loads as 999 and not as
    // 5, just as its unsigned 16-bit reading, 65533, would.
    for (const Fall& f : {Fall{30, 2, 45, 5}, Fall{150, 1500, 135, 999}, Fall{90, -3, 90, 999}}) {
        CSegmentObject object;
        object.SetStichlageWinkel(int16_t(f.winkel));
        object.SetBreite(int16_t(f.breite));
        const Bytes bytes = Store(design, [&](CArchive& ar) { object.Serialize(ar); });
        CSegmentObject loaded;
        Load(design, bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(loaded.GetStichlageWinkel(), f.erwarteterWinkel) << f.winkel;
        EXPECT_EQ(loaded.GetBreite(), f.erwarteteBreite) << f.breite;
    }
}

TEST_F(SegmentObjectTest, LoadEvensOutLinesAndArraysOfDifferentCounts) {
    CSegmentObject object;
    Schienen(object, {{0, 0, 0, 50}, {100, 0, 100, 50}, {200, 0, 200, 50}});
    // The lines now have 3, 2 and 3 points. Loading cuts the lines and value arrays down to the
    // shortest count, 2, so that one index is valid in all of them; the density at index 0
    // survives the cut.
    object.GetLinie(1)->RemoveAt(2);  // rail 1 one point short
    object.SetStichdichte(0, 300);
    const Bytes bytes = Store(design, [&](CArchive& ar) { object.Serialize(ar); });
    CSegmentObject loaded;
    Load(design, bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.Schiene0().GetSize(), 2);
    EXPECT_EQ(loaded.Mittellinie().GetSize(), 2);
    EXPECT_EQ(loaded.SegStichdichten().GetSize(), 2);
    EXPECT_EQ(loaded.Verkuerzungen().GetSize(), 2);
    EXPECT_EQ(loaded.GetStichdichte(0), 300);
}

TEST_F(SegmentObjectTest, LoadReanchorsOnTheFirstRailPoint) {
    CSegmentObject object;
    Schienen(object, {{10, 5, 10, 55}, {100, 5, 100, 55}});
    // The base-class setter stores the point as it is, without the satin's own search for a rail.
    // On loading, the start takes over the first rail point, 200 + 10 and 300 + 5, and the lines
    // shift back by (10, 5). Absolute positions stay: rail 1's second point is still at (300,
    // 355).
    object.CDataObject::SetStartpunkt(CFloatVect(200, 300));
    const Bytes bytes = Store(design, [&](CArchive& ar) { object.Serialize(ar); });
    CSegmentObject loaded;
    Load(design, bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetStartpunkt(), CFloatVect(210, 305));
    EXPECT_EQ(CFloatVect(loaded.Schiene0().GetAt(0)), CFloatVect(0, 0));
    EXPECT_EQ(Abs(loaded, loaded.Schiene1().GetAt(1)), CFloatVect(300, 355));
}

// ---- per-index values and branches

TEST_F(SegmentObjectTest, PerIndexValues) {
    CSegmentObject s;
    Schienen(s, {{0, 0, 0, 5}, {1, 0, 1, 5}, {2, 0, 2, 5}, {3, 0, 3, 5}, {4, 0, 4, 5}});
    s.SetStichdichteAll(100);
    s.SetStichdichte(3, 50);
    // Starting at index 1, the new value spreads while the old one stays the same. It replaces the
    // 100 at 1 and 2 and stops at the 50 at index 3, so index 4 keeps its 100 although that equals
    // the replaced value.
    s.SetStichdichteAbschnitt(1, 80);
    const int16_t erwartet[] = {100, 80, 80, 50, 100};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.GetStichdichte(i), erwartet[i]) << i;
    }
    // An index outside the satin reads as density 500, and as shortening 100 further down, so such
    // a query needs no range check by the caller.
    EXPECT_EQ(s.GetStichdichte(-1), 500);
    EXPECT_EQ(s.GetStichdichte(5), 500);
    s.SetStichdichte(5, 7);
    // The result tells whether anything changed: 1 here, 0 for the same call repeated below, when
    // 3 and 4 already hold 70.
    EXPECT_EQ(s.SetVerkuerzungAb(3, 70), 1);
    EXPECT_EQ(s.GetVerkuerzung(2), 100);
    EXPECT_EQ(s.GetVerkuerzung(3), 70);
    EXPECT_EQ(s.GetVerkuerzung(4), 70);
    EXPECT_EQ(s.SetVerkuerzungAb(3, 70), 0);
    EXPECT_EQ(s.GetVerkuerzung(-1), 100);
}

TEST_F(SegmentObjectTest, BranchQueries) {
    CSegmentObject s;
    for (int i = 0; i < 10; ++i) {
        Schienen(s, {{float(i * 10), 0, float(i * 10), 50}});
    }
    // Starts at 4 and 7 give the branches 0 to 3, 4 to 6 and 7 to 9. A branch ends just before the
    // next start, the last one at the last index; a branch number or index beyond them yields -1.
    for (int i : {4, 7}) {
        for (int linie = 0; linie < 3; ++linie) {
            s.GetLinie(linie)->ElementAt(i).kind |= SegmentPunkt::Zweiganfang;
        }
    }
    EXPECT_EQ(s.HasTrennpunkt(), TRUE);
    EXPECT_EQ(s.GetTeilEnde(0), 3);
    EXPECT_EQ(s.GetTeilEnde(1), 6);
    EXPECT_EQ(s.GetTeilEnde(2), 9);
    EXPECT_EQ(s.GetTeilEnde(3), -1);
    EXPECT_EQ(s.GetTeilAnfang(2), 7);
    EXPECT_EQ(s.GetTeilNummer(5), 1);
    EXPECT_EQ(s.GetTeilNummer(10), -1);
}

TEST_F(SegmentObjectTest, EmptyAndCompleteWithOneIndex) {
    CSegmentObject s;
    EXPECT_EQ(s.IsEmpty(), TRUE);
    EXPECT_EQ(s.IsComplete(), FALSE);
    Schienen(s, {{0, 0, 0, 50}});
    EXPECT_EQ(s.IsEmpty(), FALSE);
    EXPECT_EQ(s.IsComplete(), TRUE);
    // The same single index changes its meaning with the mark: one rung is enough for a rail
    // satin, but one centre point leaves the satin empty and incomplete.
    s.Mittellinie().ElementAt(0).kind |= SegmentPunkt::Mittelmarke;
    EXPECT_EQ(s.IsEmpty(), TRUE);
    EXPECT_EQ(s.IsComplete(), FALSE);
}

TEST_F(SegmentObjectTest, NewDensityAtIndexZeroChangesEveryIndex) {
    struct Fall {
        int index;
        std::vector<int16_t> erwartet;
    };
    for (const Fall& f : {Fall{0, {90, 90, 90, 90}}, Fall{2, {100, 50, 90, 90}}}) {
        CSegmentObject s;
        Schienen(s, {{0, 0, 0, 5}, {1, 0, 1, 5}, {2, 0, 2, 5}, {3, 0, 3, 5}});
        s.SetStichdichteAll(100);
        s.SetStichdichte(1, 50);
        CParaSatz set;
        // The index chosen here decides how far the new density reaches. At 0 it replaces every
        // value, even the differing 50 at index 1; at 2 it replaces the value there and the equal
        // one at 3.
        set.m_EditAuswahl.m_PunktIndex = f.index;
        s.GetParameter(&set);
        set.m_Stichdichte.Set(90);
        // Set beforehand so that the FALSE at the end shows that the parameter change itself
        // discarded the calculation.
        s.SetCalculated(TRUE);
        s.SetParameter(&set);
        for (int i = f.index == 0 ? 0 : 2; i < 4; ++i) {
            EXPECT_EQ(s.GetStichdichte(i), f.erwartet[size_t(i)]) << f.index << " " << i;
        }
        EXPECT_EQ(s.IsCalculated(), FALSE);
    }
    CSegmentObject vonSatz(CParaSatz{});
    EXPECT_EQ(vonSatz.GetTyp(), kObjektSegment);
}

// ---- end pairing and untwisting

TEST_F(SegmentObjectTest, EndPairingRule) {
    // The first two points form one rung, the last two the next, and TRUE means that joining them
    // in this order crosses the rails. In the third case the lines from (0, 0) to (8, 10) and from
    // (10, 0) to (2, 10) meet at x = 5, so unequal rung lengths do not hide the twist.
    EXPECT_EQ(EndenpaarTest({0, 0}, {10, 0}, {0, 10}, {10, 10}), FALSE);
    EXPECT_EQ(EndenpaarTest({0, 0}, {10, 0}, {10, 10}, {0, 10}), TRUE);
    EXPECT_EQ(EndenpaarTest({0, 0}, {10, 0}, {8, 10}, {2, 10}), TRUE);
}

TEST_F(SegmentObjectTest, UntwistingFromTheStartAndFromAnIndex) {
    CSegmentObject parallel;
    Schienen(parallel, {{0, 0, 10, 0}, {0, 10, 10, 10}, {0, 20, 10, 20}});
    // TRUE comes back although no pair needed an exchange, so the result must not be read as
    // "something changed".
    EXPECT_EQ(parallel.SchienenEntkreuzen(-1), TRUE);
    EXPECT_EQ(CFloatVect(parallel.Schiene0().GetAt(2)), CFloatVect(0, 20));

    CSegmentObject s;
    Schienen(s, {{0, 0, 10, 0}, {0, 10, 10, 10}, {0, 20, 10, 20}, {10, 30, 0, 30}});
    s.Schiene0().ElementAt(3).kind |= PointKind::Corner;
    // Pair 2 does not cross pair 1: nothing after it is visited.
    EXPECT_EQ(s.SchienenEntkreuzen(2), FALSE);
    EXPECT_EQ(CFloatVect(s.Schiene0().GetAt(3)), CFloatVect(10, 30));
    // From the start the pass goes over every pair and reaches pair 3, which runs from x = 10 to 0
    // while pair 2 runs from 0 to 10.
    EXPECT_EQ(s.SchienenEntkreuzen(-1), TRUE);
    EXPECT_EQ(CFloatVect(s.Schiene0().GetAt(3)), CFloatVect(0, 30));
    // Positions and the other bits change places; the contour bits stay.
    EXPECT_EQ(s.Schiene0().GetAt(3).kind, kDef);
    EXPECT_EQ(s.Schiene1().GetAt(3).kind, kDef | PointKind::Corner);
}

TEST_F(SegmentObjectTest, RailExchangeStopsAtTheLastIndex) {
    CSegmentObject s;
    Schienen(s, {{0, 0, 10, 0}, {0, 10, 10, 10}, {0, 20, 10, 20}, {0, 30, 10, 30}});
    // The argument lies beyond the last index, 3, and the exchange still covers just the four
    // existing pairs. Rail 0 then begins at x = 10, so the exchange alone does not move the start
    // point. With -1 nothing is exchanged.
    s.SchienenTauschen(10);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.Schiene0().GetAt(i).x, 10.0f) << i;
        EXPECT_EQ(s.Schiene1().GetAt(i).x, 0.0f) << i;
    }
    s.SchienenTauschen(-1);
    EXPECT_EQ(s.Schiene0().GetAt(0).x, 10.0f);
}

// ---- rails from the centre line

TEST_F(SegmentObjectTest, SquareRailsLieHalfTheWidthBeside) {
    CSegmentObject s;
    s.SetBreite(50);
    Mitte(s, {CSFloatVect(0, 0, 1), CSFloatVect(100, 0, 1)});
    // At the default angle of 90 the rungs stand square on the centre line: same x, and half of 50
    // to either side in y. The sides are compared by amount and opposite sign, so the test does
    // not fix which rail lies above.
    for (int i = 0; i < 2; ++i) {
        const CFloatVect c = Abs(s, s.Mittellinie().GetAt(i));
        const CFloatVect a = Abs(s, s.Schiene0().GetAt(i));
        const CFloatVect b = Abs(s, s.Schiene1().GetAt(i));
        EXPECT_NEAR(a.x, c.x, 1e-3);
        EXPECT_NEAR(b.x, c.x, 1e-3);
        EXPECT_NEAR(std::fabs(a.y - c.y), 25.0, 1e-3);
        EXPECT_NEAR(a.y - c.y, -(b.y - c.y), 1e-3);
        EXPECT_NE(s.Schiene0().GetAt(i).kind & SegmentPunkt::Definiert, 0);
    }
    EXPECT_EQ(CFloatVect(s.Schiene0().GetAt(0)), CFloatVect(0, 0));
}

TEST_F(SegmentObjectTest, SlantedRailsShiftAlongTheCentreLine) {
    CSegmentObject s;
    s.SetBreite(50);
    s.SetStichlageWinkel(45);
    Mitte(s, {CSFloatVect(0, 0, 1), CSFloatVect(100, 0, 1)});
    for (int i = 0; i < 2; ++i) {
        const CFloatVect c = Abs(s, s.Mittellinie().GetAt(i));
        const CFloatVect a = Abs(s, s.Schiene0().GetAt(i)) - c;
        const CFloatVect b = Abs(s, s.Schiene1().GetAt(i)) - c;
        // The width is measured across the line, so the 25 in y stays. At 45 degrees the shift
        // along the line is 25 / tan 45 = 25 as well, in opposite directions for the two rails.
        EXPECT_NEAR(std::fabs(a.x), 25.0, 1e-3) << i;
        EXPECT_NEAR(a.x, -b.x, 1e-3) << i;
        EXPECT_NEAR(std::fabs(a.y), 25.0, 1e-3) << i;
    }
}

TEST_F(SegmentObjectTest, SharpBendStaysPlainWithinTheAngleLimit) {
    // Angle 60: the limit is 30 degrees; a curve point turning by g is plain
    // while 30 >= g / 2.
    struct Fall {
        double g;
        bool plain;
    };
    for (const Fall& f : {Fall{50, true}, Fall{100, false}}) {
        const double r = f.g * 0.017453292519943295;
        const CSFloatVectArray mitte = [&] {
            CSFloatVectArray m;
            m.Add(CSFloatVect(100, 0, PointKind::Curved | SegmentPunkt::Mittelmarke));
            m.Add(CSFloatVect(0, 0, PointKind::Curved | SegmentPunkt::Mittelmarke));
            m.Add(CSFloatVect(100 * std::cos(r), 100 * std::sin(r),
                              PointKind::Curved | SegmentPunkt::Mittelmarke));
            return m;
        }();
        CSFloatVectArray a;
        CSFloatVectArray b;
        for (int i = 0; i < 3; ++i) {
            a.Add(CSFloatVect(0, 0, 0));
            b.Add(CSFloatVect(0, 0, 0));
        }
        CSFloatVectArray plainA;
        CSFloatVectArray plainB;
        plainA.Copy(a);
        plainB.Copy(b);
        SchienenAusMittellinie(a, b, mitte, 20, 60);
        // An angle of 90 has no slant and serves as the reference. For g = 50 the half, 25, is
        // within the limit of 30 and point 1 matches the reference; for g = 100 the half is 50 and
        // the slant remains.
        SchienenAusMittellinie(plainA, plainB, mitte, 20, 90);
        const bool gleich = CFloatVect(a.GetAt(1)).IsNear(plainA.GetAt(1), 1e-3);
        EXPECT_EQ(gleich, f.plain) << f.g;
    }
}

TEST_F(SegmentObjectTest, BranchesAreOffsetAsRunsOfTheirOwn) {
    CSegmentObject s;
    s.SetBreite(20);
    s.SetStichlageWinkel(45);
    Mitte(s, {CSFloatVect(0, 0, 1), CSFloatVect(100, 0, 1), CSFloatVect(200, 0, 1),
              CSFloatVect(200, 100, 1 | SegmentPunkt::Zweiganfang), CSFloatVect(200, 200, 1)});
    // Index 3 opens a branch and counts as a branch end: slanted.
    const CFloatVect c = s.Mittellinie().GetAt(3);
    // Both points are relative to the same start, so their difference needs no conversion. Half of
    // width 20 gives 10 across the line, and the 45 degree slant adds 10 along it.
    const CFloatVect a = CFloatVect(s.Schiene0().GetAt(3)) - c;
    EXPECT_NEAR(std::fabs(a.x), 10.0, 1e-3);
    EXPECT_NEAR(std::fabs(a.y), 10.0, 1e-3);
    // Index 1 is straight and the line runs on straight through it: slanted.
    const CFloatVect a1 = CFloatVect(s.Schiene0().GetAt(1)) - s.Mittellinie().GetAt(1);
    EXPECT_NEAR(std::fabs(a1.x), 10.0, 1e-3);
}

TEST_F(SegmentObjectTest, CornerPiecesChangeOnlyFromFivePoints) {
    CSFloatVectArray l;
    l.Add(CSFloatVect(0, 0, 1));
    l.Add(CSFloatVect(90, 0, 1));
    l.Add(CSFloatVect(100, 0, 1 | PointKind::Corner));
    l.Add(CSFloatVect(100, 100, 1));
    CSFloatVectArray kopie(l);
    EckstreckenAnpassen(kopie, 50);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(CFloatVect(kopie.GetAt(i)), CFloatVect(l.GetAt(i)));
    }
    // With a point added at each end there are six, and the corner moves from index 2 to 3. The
    // point at (90, 0), now index 2, is drawn back from 10 to 62.5 units before the corner, to x =
    // 37.5. That fits in the 100 units between its neighbours.
    kopie.InsertAt(0, CSFloatVect(-100, 0, 1));
    kopie.Add(CSFloatVect(100, 200, 1));
    EckstreckenAnpassen(kopie, 50);
    // The short piece before the corner grows to 1.25 widths.
    EXPECT_NEAR(kopie.GetAt(2).x, 100 - 62.5, 1e-3);
}

TEST_F(SegmentObjectTest, CentreLineModeTakesTheMeanWidth) {
    CSegmentObject s;
    // The rungs are 40 and 60 long, which gives 50. The empty satin further down has no rung to
    // measure and keeps its 33.
    Schienen(s, {{0, 0, 0, 40}, {100, 0, 100, 60}});
    s.SetMittelLinienModus();
    EXPECT_EQ(s.GetBreite(), 50);
    EXPECT_EQ(s.HasMittelLinienMarke(), TRUE);
    CSegmentObject leer;
    leer.SetBreite(33);
    leer.SetMittelLinienModus();
    EXPECT_EQ(leer.GetBreite(), 33);
}

// Distance of p from the polyline through the points.
double AbstandZurLinie(const CSFloatVectArray& l, const CFloatVect& p) {
    // Also the result for a line with fewer than two points, since the loop then measures nothing.
    double best = 1e30;
    for (int i = 0; i + 1 < l.GetSize(); ++i) {
        const CFloatVect a = l.GetAt(i);
        const CFloatVect d = CFloatVect(l.GetAt(i + 1)) - a;
        // The position of the foot of the perpendicular along the piece, 0 at its start and 1 at
        // its end. The division needs neighbouring points that differ. Clamping makes the nearer
        // end point count when the foot falls outside the piece.
        double t = (p - a).Dot(d) / d.Dot(d);
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, (p - (a + d * t)).GetLength());
    }
    return best;
}

// Two segments cross when the ends of each lie on opposite sides of the other, so both products
// are negative. Rungs that merely touch or lie on one line give a zero product and do not count as
// crossing.
bool Kreuzen(CFloatVect a, CFloatVect b, CFloatVect c, CFloatVect d) {
    const double d1 = (b - a).Cross(c - a);
    const double d2 = (b - a).Cross(d - a);
    const double d3 = (d - c).Cross(a - c);
    const double d4 = (d - c).Cross(b - c);
    return d1 * d2 < 0 && d3 * d4 < 0;
}

TEST_F(SegmentObjectTest, CentreLineInvariants) {
    const uint16_t g = PointKind::Straight;
    const uint16_t e = PointKind::Straight | PointKind::Corner;
    const uint16_t z = PointKind::Straight | SegmentPunkt::Zweiganfang;
    const std::vector<std::vector<CSFloatVect>> faelle = {
        {{0, 0, g}, {100, 0, g}, {200, 0, g}, {300, 0, g}},
        {{0, 0, g}, {100, 20, g}, {200, 60, g}, {300, 120, g}, {400, 200, g}},
        {{0, 0, g}, {150, 0, g}, {300, 0, e}, {300, 150, g}, {300, 300, g}},
        {{0, 0, g}, {100, 0, g}, {200, 0, g}, {200, 100, z}, {200, 200, g}},
    };
    for (size_t f = 0; f < faelle.size(); ++f) {
        CSegmentObject s;
        s.SetBreite(40);
        Mitte(s, faelle[f]);
        const int n = s.GetIndexAnzahl();
        for (int i = 0; i < n; ++i) {
            EXPECT_NE(s.Schiene0().GetAt(i).kind & SegmentPunkt::Definiert, 0) << f << " " << i;
            EXPECT_NE(s.Schiene1().GetAt(i).kind & SegmentPunkt::Definiert, 0) << f << " " << i;
            // Corners and branch starts are left out of the distance check. For the other points
            // both rails must lie half of 40 from the centre line.
            if ((s.Mittellinie().GetAt(i).kind & PointKind::Corner) == 0 &&
                (s.Mittellinie().GetAt(i).kind & SegmentPunkt::Zweiganfang) == 0) {
                const int anfang = s.GetTeilAnfang(s.GetTeilNummer(i));
                const int ende = s.GetTeilEnde(s.GetTeilNummer(i));
                // The distance is taken to the point's own branch, since a neighbouring branch
                // could lie nearer and hide a wrong offset.
                CSFloatVectArray zweig;
                for (int k = anfang; k <= ende; ++k) {
                    zweig.Add(s.Mittellinie().GetAt(k));
                }
                EXPECT_NEAR(AbstandZurLinie(zweig, s.Schiene0().GetAt(i)), 20.0, 0.5)
                    << f << " " << i;
                EXPECT_NEAR(AbstandZurLinie(zweig, s.Schiene1().GetAt(i)), 20.0, 0.5)
                    << f << " " << i;
            }
            // Neighbouring rungs must not cross, as the band would fold over itself there. The
            // step into a new branch is skipped because those two rungs do not belong to one band.
            if (i + 1 < n &&
                (s.Schiene0().GetAt(i + 1).kind & SegmentPunkt::Zweiganfang) == 0) {
                EXPECT_FALSE(Kreuzen(s.Schiene0().GetAt(i), s.Schiene1().GetAt(i),
                                     s.Schiene0().GetAt(i + 1), s.Schiene1().GetAt(i + 1)))
                    << f << " " << i;
            }
        }
    }
}

// ---- start and end point, transforms, clean-up

TEST_F(SegmentObjectTest, EndPointSnapsWithinTenUnits) {
    CSegmentObject s;
    Schienen(s, {{0, 0, 0, 50}, {100, 0, 100, 50}});
    s.CDataObject::SetStartpunkt(CFloatVect(1000, 1000));
    CSegmentObject::ResetVerankerungsschiene();
    // Rail 1 ends at (1100, 1050), 9.9 away, so the end point snaps to it and that rail becomes
    // the anchor rail. The second call is exactly 10 from rail 0's end at (1100, 1000): it no
    // longer snaps, keeps the free offset (110, 0) and removes the anchor bits from all three
    // lines.
    s.SetEndpunkt(CFloatVect(1109.9f, 1050));
    EXPECT_EQ(s.GetEndOffset(), CFloatVect(100, 50));
    EXPECT_NE(s.Schiene1().GetAt(1).kind & SegmentPunkt::Endanker, 0);
    EXPECT_EQ(CSegmentObject::GetVerankerungsschiene(), 1);
    s.SetEndpunkt(CFloatVect(1110, 1000));
    EXPECT_EQ(s.GetEndOffset(), CFloatVect(110, 0));
    for (int linie = 0; linie < 3; ++linie) {
        EXPECT_EQ(s.GetLinie(linie)->GetAt(1).kind & SegmentPunkt::Endanker, 0);
    }
}

TEST_F(SegmentObjectTest, StartPointOnTiedRailsExchangesTheRails) {
    CSegmentObject s;
    Schienen(s, {{0, 0, 20, 0}, {0, 100, 20, 100}});
    // The point is equally far from both rail starts, (0, 0) and (20, 0), and the tie goes to rail
    // 1. The rails change places so that the start is again rail 0's first point, and the former
    // rail 0 begins at -20 relative to it.
    s.SetStartpunkt(CFloatVect(10, -5));
    EXPECT_EQ(s.GetStartpunkt(), CFloatVect(20, 0));
    EXPECT_EQ(CFloatVect(s.Schiene0().GetAt(0)), CFloatVect(0, 0));
    EXPECT_EQ(CFloatVect(s.Schiene1().GetAt(0)), CFloatVect(-20, 0));
}

TEST_F(SegmentObjectTest, MirroringACentreLineSatinMirrorsTheAngle) {
    const CTransform2D spiegel(-1, 0, 0, 1, 0, 0);
    CSegmentObject mitte;
    mitte.SetStichlageWinkel(70);
    Mitte(mitte, {CSFloatVect(0, 0, 1), CSFloatVect(100, 0, 1)});
    mitte.SetStichStatus(1);  // no calculation
    mitte.Transform(nullptr, &spiegel);
    // Mirroring turns the slant round, 180 - 70 = 110, because the rails of a centre-line satin
    // follow from the angle. The rail satin below carries its slant in the mirrored points and
    // keeps 70.
    EXPECT_EQ(mitte.GetStichlageWinkel(), 110);
    CSegmentObject schienen;
    schienen.SetStichlageWinkel(70);
    Schienen(schienen, {{0, 0, 0, 50}, {100, 0, 100, 50}});
    schienen.SetStichStatus(1);
    schienen.Transform(nullptr, &spiegel);
    EXPECT_EQ(schienen.GetStichlageWinkel(), 70);
    EXPECT_NEAR(Abs(schienen, schienen.Schiene0().GetAt(1)).x, -100.0, 1e-3);
}

TEST_F(SegmentObjectTest, BlockTransformDoublesARailSatin) {
    // x' = 2x, y' = 2y as a bilinear map without constant term.
    const CTransform2D doppelt(2, 0, 0, 0, 2, 0);
    CSegmentObject s;
    Schienen(s, {{0, 0, 0, 50}, {100, 0, 100, 50}});
    s.CDataObject::SetStartpunkt(CFloatVect(10, 10));
    s.SetStichStatus(1);
    // The start becomes 2 * 10 + 5 = 25 and 2 * 10 + 0 = 20. The offset enters there and nowhere
    // else; the relative points are just doubled, from (100, 50) to (200, 100), and the extent is
    // relative to the start too.
    s.TransformRelativ(nullptr, &doppelt, CFloatVect(5, 0));
    EXPECT_EQ(s.GetStartpunkt(), CFloatVect(25, 20));
    EXPECT_EQ(CFloatVect(s.Schiene1().GetAt(1)), CFloatVect(200, 100));
    EXPECT_EQ(s.GetExtentMax(), CFloatVect(200, 100));
}

TEST_F(SegmentObjectTest, ClearingTheMarksMovesTheAnchorToRailOne) {
    CSegmentObject s;
    Mitte(s, {CSFloatVect(0, 0, 1), CSFloatVect(100, 0, 1)});
    // The end anchor sits on the centre line, which stops being the contour once its marks go. It
    // therefore has to pass to rail 1, and the end offset must follow to that rail's last point.
    s.Mittellinie().ElementAt(1).kind |= SegmentPunkt::Endanker;
    s.ClearMittelLinienMarken(nullptr);
    EXPECT_EQ(s.HasMittelLinienMarke(), FALSE);
    EXPECT_NE(s.Schiene1().GetAt(1).kind & SegmentPunkt::Endanker, 0);
    EXPECT_EQ(s.Mittellinie().GetAt(1).kind & SegmentPunkt::Endanker, 0);
    EXPECT_EQ(s.GetEndOffset(), CFloatVect(s.Schiene1().GetAt(1)));
    EXPECT_EQ(CFloatVect(s.Schiene0().GetAt(0)), CFloatVect(0, 0));
    EXPECT_EQ(s.IsModified(), 1);
}

TEST_F(SegmentObjectTest, ExtentCoversTheRailCurves) {
    CSegmentObject s;
    Schienen(s, {{0, 0, 0, 50}, {100, 0, 100, 50}, {200, 0, 200, 50}, {300, 0, 300, 50}});
    s.UpdateExtent(0);
    // The limits are checked on one side only, so the extent may reach beyond the rail points but
    // must not cut any off.
    EXPECT_LE(s.GetExtentMin().x, 0.0f);
    EXPECT_GE(s.GetExtentMax().x, 300.0f);
    EXPECT_GE(s.GetExtentMax().y, 50.0f);
}

TEST_F(SegmentObjectTest, ThinningDropsNearIndicesWithTheirValues) {
    CSegmentObject s;
    Schienen(s, {{0, 0, 0, 50}, {20, 0, 20, 50}, {23, 3, 23, 53}, {50, 0, 50, 50}});
    s.SetStichdichte(0, 500);
    s.SetStichdichte(1, 400);
    s.SetStichdichte(2, 300);
    s.SetStichdichte(3, 200);
    // Index 2 lies about 4.24 from index 1, under the limit of 5, and is dropped together with its
    // density 300. The 200 of the last index moves up to 2. A second pass finds nothing near
    // enough and returns FALSE.
    EXPECT_EQ(s.CleanupKonturen(nullptr, Bereinigung::Ausduennen, 5, 0), TRUE);
    ASSERT_EQ(s.GetIndexAnzahl(), 3);
    EXPECT_EQ(s.GetStichdichte(2), 200);
    EXPECT_EQ(s.Verkuerzungen().GetSize(), 3);
    EXPECT_EQ(s.CleanupKonturen(nullptr, Bereinigung::Ausduennen, 5, 0), FALSE);
    EXPECT_EQ(s.CleanupKonturen(nullptr, Bereinigung::EckenEntfernen, 5, 0), TRUE);
}

// ---- stitch-data records

class SegmentRecords : public SegmentObjectTest {
protected:
    std::vector<StichDaten> Schreibe(CSegmentObject& s) {
        CEingabeKontext ctx;
        ctx.m_nStichModus = 0;
        CDatenArray data;
        s.WriteStichdaten(&data, CFloatVect(), &ctx);
        return Records(data);
    }
};

TEST_F(SegmentRecords, RailEnteredSatin) {
    CSegmentObject s;
    Schienen(s, {{0, 0, 0, 50}, {100, 0, 100, 50}});
    // Point records hold y first and x second, so (0x0032, 0x0064) is x = 100, y = 50. The rungs
    // follow in index order, rail 0 before rail 1, after the header with density 500, width 50 and
    // angle 90.
    const std::vector<StichDaten> erwartet = {
        F(0xA301, 0x0100), F(0x850E, 0),      F(0x8501, 500),    F(0x8507, 50),
        F(0x8503, 0x6464), F(0x850A, 90),     F(0x8502, 0),      F(0x0000, 0x0000),
        F(0x0032, 0x0000), F(0x0000, 0x0064), F(0x0032, 0x0064), F(0xC301, 0x0001)};
    EXPECT_EQ(Schreibe(s), erwartet);
    EXPECT_EQ(s.GetErsterSatz(), 0);
    EXPECT_EQ(s.GetSatzAnzahl(), 0);
}

TEST_F(SegmentRecords, DivisionModesAndPairCodes) {
    CSegmentObject rhythmus;
    Schienen(rhythmus, {{0, 0, 0, 50}});
    rhythmus.Teilung = kTeilungRhythmisch;
    const auto r = Schreibe(rhythmus);
    EXPECT_EQ(r[0], F(0xA30A, 0x0100));
    EXPECT_EQ(r[5], F(0x8505, 0x0328));

    CSegmentObject einfach;
    Schienen(einfach, {{0, 0, 0, 50}});
    einfach.Teilung = kTeilungEinfach;
    // A negative value is written as the top bit plus its amount, so -20 becomes 0x8014 and not
    // the two's complement 0xFFEC.
    einfach.TeilungWert = uint16_t(int16_t(-20));
    const auto e = Schreibe(einfach);
    EXPECT_EQ(e[7], F(0x8506, 0x8014));

    CSegmentObject paare;
    const uint16_t kurve = SegmentPunkt::Definiert | PointKind::Curved;
    paare.AddIndex(CSFloatVect(0, 0, kurve), CSFloatVect(0, 50, kDef), CSFloatVect(0, 25, 1));
    paare.AddIndex(CSFloatVect(10, 0, kurve), CSFloatVect(10, 50, kDef), CSFloatVect(10, 25, 1));
    // From here rail 1 is curved as well. A pair with just rail 0 curved has the code 0x0101, both
    // curved 0x0111, so a new code record has to appear among the points.
    paare.AddIndex(CSFloatVect(20, 0, kurve), CSFloatVect(20, 50, kurve), CSFloatVect(20, 25, 1));
    paare.AddIndex(CSFloatVect(30, 0, kurve), CSFloatVect(30, 50, kurve), CSFloatVect(30, 25, 1));
    const auto p = Schreibe(paare);
    EXPECT_EQ(p[6], F(0x8502, 0x0101));
    EXPECT_NE(std::find(p.begin(), p.end(), F(0x8502, 0x0111)), p.end());
}

TEST_F(SegmentRecords, CentreLineSatinWritesCentrePointsOnly) {
    CSegmentObject s;
    Mitte(s, {CSFloatVect(0, 0, 1), CSFloatVect(100, 0, 1), CSFloatVect(200, 0, 1)});
    const auto r = Schreibe(s);
    // Begin, six header records, the (0, 0) record, then two centre points.
    ASSERT_EQ(r.size(), 11u);
    // This header value tells the two kinds apart: 1 for a centre line, 0 for rails.
    EXPECT_EQ(r[1], F(0x850E, 1));
    EXPECT_EQ(r[7], F(0, 0));
    EXPECT_EQ(r[10], F(0xC301, 0x0001));
}

TEST_F(SegmentRecords, TravelsToTheStartOnceAndSkipsAConstructionBeyondReach) {
    CSegmentObject s;
    Schienen(s, {{0, 0, 0, 50}, {100, 0, 100, 50}});
    s.CDataObject::SetStartpunkt(CFloatVect(100, 7));
    CEingabeKontext ctx;
    ctx.m_nStichModus = 0;
    ctx.m_nErsterStich = 0;
    CDatenArray data;
    s.WriteStichdaten(&data, CFloatVect(), &ctx);
    const auto r = Records(data);
    // The twelve records of the rail satin plus one in front, which travels to the start at x =
    // 100 (0x0064) and y = 7.
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r[0], F(0x0007, 0x0064));
    EXPECT_EQ(r[1], F(0xA301, 0x0100));
    EXPECT_EQ(r[12], F(0xC301, 0x0001));

    // A rail point a record cannot hold: no construction bracket at all.
    CSegmentObject weit;
    Schienen(weit, {{0, 0, 0, 50}, {20000, 0, 20000, 50}});
    for (const StichDaten& d : Schreibe(weit)) {
        // Masking the low byte catches the begin record of any division mode, 0xA301 as well as
        // 0xA30A.
        EXPECT_NE(d.w1 & 0xFF00, 0xA300);
    }
}

// ---- error report

TEST_F(SegmentObjectTest, ErrorReportShowsTheCodeOnceAndResetsIt) {
    AddSegmentTexte();
    CSegmentObject s;
    {
        // The inner scope ends this script before the next one is set up. With code 0 no box may
        // appear, so nothing is queued.
        ui::ModalScript script;
        EXPECT_EQ(s.ReportFehler(nullptr), 0);
        EXPECT_EQ(script.Seen().size(), 0u);
    }
    // The stored code is negative, but the message shows it without the sign, as "Fehler 12".
    s.SetFehlerCode(-12);
    ui::ModalScript script;
    ui::ModalScript::Step box;
    box.kind = ui::ModalKind::MessageBox;
    box.textContains = "Fehler 12";
    box.answerAtOnce = true;
    box.answer = IDOK;
    // The answer is queued before the call because the box is modal and would otherwise wait for
    // input. ReportFehler returns 0 with or without an error; what differs is the box and the code
    // being reset to 0.
    script.Then(box);
    EXPECT_EQ(s.ReportFehler(nullptr), 0);
    EXPECT_EQ(s.GetFehlerCode(), 0);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].caption, CString("Fehler bei Segmenteingabe"));
    EXPECT_NE(script.Seen()[0].text.Find("VUQ Format"), -1);
}

}  // namespace
