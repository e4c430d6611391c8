// The swing of a path element's interior travel points: alternating sides,
// the room the contour leaves, no move without contour ahead, and the
// mirrored swing of a run that shares the course the other way.

#include <gtest/gtest.h>

#include <vector>

#include "geometry/Spline.h"
#include "plenmora/complexfill/HolRunSchwung.h"
#include "plenmora/complexfill/MittelWegRecords.h"
#include "plenmora/curves/CurveElement.h"

namespace {

// A contour through the given corners (closed or open) with node 0 at its
// start and the last node at length laenge1 on side 1.
struct Kontur {
    // Holds both the rail and, further down, a pointer to that same rail, so the element has to
    // stay where it was built. Korridor returns a temporary, which C++17 constructs straight in
    // the caller's variable without a copy.
    CCurveElement kurve;
    Kontur(const std::vector<CFloatVect>& ecken, bool geschlossen, double ende1, double start2,
           double ende2) {
        CSFloatVectArray punkte;
        for (const CFloatVect& p : ecken) {
            punkte.Add(CSFloatVect(p, 0));
        }
        kurve.m_FirstRail.Create(
            punkte, CSpline::OptionPolyline | (geschlossen ? CSpline::OptionClosed : 0), -1, -1);
        kurve.m_pFirstRail = &kurve.m_FirstRail;
        // Each node carries one length per side. Side 1 runs from n0's forward length to n1's, the
        // other side from n1's backward length to n0's.
        CCurveNode n0;
        n0.m_dForward = 0.0;
        n0.m_dBackward = ende2;
        CCurveNode n1;
        n1.m_dForward = ende1;
        n1.m_dBackward = start2;
        kurve.m_Nodes.Add(n0);
        kurve.m_Nodes.Add(n1);
    }
};

// The corridor 0..100 x -20..20.
Kontur Korridor() {
    // The perimeter is 280: the lower edge covers lengths 0 to 100, the right end 100 to 140, the
    // upper edge 140 to 240. Both short ends therefore lie outside the node ranges of the two
    // sides.
    return Kontur(
        {CFloatVect(0, -20), CFloatVect(100, -20), CFloatVect(100, 20), CFloatVect(0, 20)}, true,
        100.0, 140.0, 240.0);
}

void Fuelle(CHolRunAbschnitt& e, const std::vector<CFloatVect>& punkte) {
    for (const CFloatVect& p : punkte) {
        CMittelWegPunkt m;
        m.m_Punkt = p;
        m.m_ZeilenStart = CFloatVect(p.x, -20.0);
        m.m_ZeilenEnde = CFloatVect(p.x, 20.0);
        // The size before the Add serves as the index, so the points are numbered 0, 1, 2 in
        // order.
        e.m_HolRunPunkte.Add(CHolRunPunkt(m, int32_t(e.m_HolRunPunkte.GetSize())));
    }
}

std::vector<CFloatVect> Reihe(int n, double y) {
    std::vector<CFloatVect> v;
    for (int i = 0; i < n; ++i) {
        // Five points lie at x = 10, 30, 50, 70 and 90, all within the corridor's length of 100.
        v.emplace_back(10.0 + 20.0 * i, y);
    }
    return v;
}

std::vector<double> Versatz(const CHolRunAbschnitt& e) {
    std::vector<double> v;
    for (INT_PTR i = 0; i < e.m_HolRunPunkte.GetSize(); ++i) {
        const CHolRunPunkt& t = e.m_HolRunPunkte.GetAt(i);
        // These runs go along x, so a swing across them must leave x alone; only then is the y
        // difference the whole offset.
        EXPECT_FLOAT_EQ(t.m_Punkt.x, t.m_Referenz.x);
        v.push_back(double(t.m_Punkt.y - t.m_Referenz.y));
    }
    return v;
}

TEST(SchwingeAbschnitt, InteriorPointsAlternateSides) {
    struct Fall {
        const char* name;
        int punkte;
        double betrag;
        int16_t vorzeichen;
        // Nonzero keeps the given sign for the first interior point. Zero turns it, but only for
        // an even number of points: with four points and sign 1 the offsets become -5, 5 instead
        // of 5, -5.
        uint8_t halten;
        std::vector<double> versatz;
        // Signs of the first and the last interior offset, 0 where nothing swings. Four points
        // that keep the sign give 1 and -1.
        int16_t start, ende;
    };
    const std::vector<Fall> faelle = {
        {"swing amount 0", 5, 0.0, 1, 1, {0, 0, 0, 0, 0}, 0, 0},
        {"two points", 2, 5.0, 1, 1, {0, 0}, 0, 0},
        {"three points: only the middle", 3, 5.0, 1, 1, {0, 5, 0}, 1, 1},
        {"five points", 5, 5.0, 1, 1, {0, 5, -5, 5, 0}, 1, 1},
        {"negative sign", 5, 5.0, -1, 1, {0, -5, 5, -5, 0}, -1, -1},
        {"even count keeps the sign", 4, 5.0, 1, 1, {0, 5, -5, 0}, 1, -1},
        {"even count turns the sign", 4, 5.0, 1, 0, {0, -5, 5, 0}, -1, 1},
        {"odd count keeps it either way", 3, 5.0, 1, 0, {0, 5, 0}, 1, 1},
    };
    for (const Fall& f : faelle) {
        Kontur k = Korridor();
        CHolRunAbschnitt e;
        e.m_pKurve = &k.kurve;
        Fuelle(e, Reihe(f.punkte, 0.0));
        // At y = 0 each side has 20 - 4 = 16 of room, so the contour never shortens the amount of
        // 5 here.
        SchwingeAbschnitt(e, f.betrag, 4.0, f.vorzeichen, f.halten);
        const std::vector<double> v = Versatz(e);
        ASSERT_EQ(v.size(), f.versatz.size()) << f.name;
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_NEAR(v[i], f.versatz[i], 1e-4) << f.name << " " << i;
        }
        EXPECT_EQ(e.m_StartSchwung, f.start) << f.name;
        EXPECT_EQ(e.m_EndSchwung, f.ende) << f.name;
    }
}

TEST(SchwingeAbschnitt, TheContourLimitsTheMoveAndTheClearanceIsKept) {
    Kontur k = Korridor();
    CHolRunAbschnitt e;
    e.m_pKurve = &k.kurve;
    // The middle point 6 below the upper edge: room for 6 - 3.5 = 2.5 of 5.
    Fuelle(e, {CFloatVect(10, 10), CFloatVect(30, 14), CFloatVect(50, 10)});
    SchwingeAbschnitt(e, 5.0, 3.5, 1, 1);
    const CHolRunPunkt& m = e.m_HolRunPunkte.GetAt(1);
    const double y = m.m_Punkt.y - m.m_Referenz.y;
    // The move is bounded, not fixed: at least half of the 2.5 available, at most all of it.
    EXPECT_GE(y, 1.25 - 1e-4);
    EXPECT_LE(y, 2.5 + 1e-4);
    EXPECT_GE(m.m_Abstand, 3.5 - 1e-3);
    // The stored distance must belong to the moved point, not to the reference: at y = 16.5 it
    // would be 3.5.
    EXPECT_NEAR(m.m_Abstand, 20.0 - m.m_Punkt.y, 1e-3);
    // A clearance below 1.0 counts as 1.0.
    CHolRunAbschnitt f;
    f.m_pKurve = &k.kurve;
    Fuelle(f, {CFloatVect(10, 10), CFloatVect(30, 17), CFloatVect(50, 10)});
    SchwingeAbschnitt(f, 5.0, 0.0, 1, 1);
    // From 17 there are 3 to the upper edge. Counting the clearance of 0 as 1 leaves 2, hence 19
    // as the limit.
    EXPECT_LE(f.m_HolRunPunkte.GetAt(1).m_Punkt.y, 19.0 + 1e-4);
    EXPECT_GT(f.m_HolRunPunkte.GetAt(1).m_Punkt.y, 17.0);
}

TEST(SchwingeAbschnitt, APointWithoutContourAheadStays) {
    // Only the lower edge: nothing above the run.
    Kontur k({CFloatVect(0, -20), CFloatVect(100, -20)}, false, 100.0, 100.0, 0.0);
    for (int16_t s : {int16_t(1), int16_t(-1)}) {
        CHolRunAbschnitt e;
        e.m_pKurve = &k.kurve;
        Fuelle(e, Reihe(3, 0.0));
        SchwingeAbschnitt(e, 5.0, 4.0, s, 1);
        // Index 1 is the only point of three that swings. Upward it finds no contour and stays;
        // downward it has 16 of room and takes the full 5.
        EXPECT_NEAR(Versatz(e)[1], s > 0 ? 0.0 : -5.0, 1e-4) << s;
    }
}

TEST(SchwingeAbschnitt, AReversedRunSwingsEverySharedPointToTheOtherSide) {
    for (int n : {3, 4, 5, 6}) {
        Kontur k = Korridor();
        CHolRunAbschnitt p;
        p.m_pKurve = &k.kurve;
        const std::vector<CFloatVect> punkte = {CFloatVect(10, 0),  CFloatVect(30, 3),
                                                CFloatVect(50, -2), CFloatVect(70, 1),
                                                CFloatVect(85, 0),  CFloatVect(95, 2)};
        const std::vector<CFloatVect> hin(punkte.begin(), punkte.begin() + n);
        Fuelle(p, hin);
        CHolRunAbschnitt r;
        r.m_pKurve = &k.kurve;
        Fuelle(r, std::vector<CFloatVect>(hin.rbegin(), hin.rend()));
        // The reference keeps its sign; the opposite run turns it for an
        // even count.
        SchwingeAbschnitt(p, 3.0, 4.0, 1, 1);
        // The sign counts relative to the direction of travel, so running back already mirrors an
        // odd count. With four points, point 1 of p swings to the + side, and the same place is
        // point 2 of r, whose unturned sign would be -; seen from the opposite direction that is
        // the same side again. The turn corrects this.
        SchwingeAbschnitt(r, 3.0, 4.0, 1, 0);
        for (int i = 1; i + 1 < n; ++i) {
            const CHolRunPunkt& a = p.m_HolRunPunkte.GetAt(i);
            // Point i of p is point n - 1 - i of r; for n = 4, point 1 pairs with point 2.
            const CHolRunPunkt& b = r.m_HolRunPunkte.GetAt(n - 1 - i);
            const CFloatVect da = a.m_Punkt - a.m_Referenz;
            const CFloatVect db = b.m_Punkt - b.m_Referenz;
            // Without this check two points that never moved would pass as mirrored.
            EXPECT_GT(da.GetLength(), 1.0) << n << " " << i;
            EXPECT_NEAR(da.x, -db.x, 1e-3) << n << " " << i;
            EXPECT_NEAR(da.y, -db.y, 1e-3) << n << " " << i;
        }
    }
}

}  // namespace
