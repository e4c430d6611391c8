/*
 * Builds contours from rectangles, circles and a figure eight and checks what CKontur makes of
 * them: a closed outline running in a fixed direction, with the given direction remembered for the
 * export. Positions on a contour hold t as a distance along the segment while exported layers hold
 * a fraction, so places are compared as computed points. Layers are added after construction,
 * because building may reverse the order of the points. Calls that insert nodes or move the start
 * must keep points, curve and layers in step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "VaskortFiguren.h"
#include "vaskort/ergebnis/KonturMitLagen.h"
#include "vaskort/konturen/Kontur.h"

using namespace vaskort_test;

namespace {

// In the units of the points. It decides below whether an end already meets the start and whether
// a position falls on an existing node.
constexpr double kToleranz = 1.0;

// With orientierung 0 the direction is found from the points; the value 1 used below overrides the
// direction that is reported.
std::unique_ptr<CKontur> Bauen(const CSFloatVectArray& punkte, int art, int16_t orientierung = 0) {
    return std::make_unique<CKontur>(punkte, art, kToleranz, true, true, 0.0, nullptr,
                                     orientierung);
}

// The point at a position whose t is a fraction of a straight segment.
CFloatVect PunktAufPolygon(const CSFloatVectArray& p, const CSplinePos& pos) {
    // Reads the point behind the segment too, so pos.segment may be at most the point count minus
    // 2.
    const CFloatVect a = p.GetAt(pos.segment);
    const CFloatVect b = p.GetAt(pos.segment + 1);
    return a + (b - a) * pos.t;
}

void ExpectNear(CFloatVect a, CFloatVect b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

// The positions refer to the contour as built, after any reversal, with t as a distance. The
// contour holds the same object that is returned, so a test can read its positions later.
CLage* LageZwischen(CKontur& kontur, CSplinePos a, CSplinePos b) {
    auto* lage = new CLage;
    lage->m_Pos1 = a;
    lage->m_Pos2 = b;
    kontur.Stichlagen().AddTail(lage);
    return lage;
}

}  // namespace

TEST(Kontur, ClosingRules) {
    struct Case {
        const char* name;
        CSFloatVectArray punkte;
        int erwarteteAnzahl;
    };
    // The end at (0.5, 0) is 0.5 from the start, within the tolerance of 1, so five points stay
    // five. In the last case the end is 100 away and a closing point is added to the four.
    const Case cases[] = {
        {"given closed", RechteckRechts(0, 0, 100, 50), 5},
        {"end within the tolerance", Punkte({{0, 0}, {0, 50}, {100, 50}, {100, 0}, {0.5f, 0}}), 5},
        {"end farther away", Punkte({{0, 0}, {0, 50}, {100, 50}, {100, 0}}), 5},
    };
    for (const Case& c : cases) {
        const auto kontur = Bauen(c.punkte, CKontur::AussenKontur);
        const CSFloatVectArray& p = kontur->Punkte();
        ASSERT_EQ(p.GetSize(), c.erwarteteAnzahl) << c.name;
        EXPECT_TRUE(p.IsClosed()) << c.name;
        EXPECT_EQ(p.GetAt(0).kind, p.GetLast().kind) << c.name;
        EXPECT_EQ(p.GetAt(3).x, 100.0f) << c.name;
        EXPECT_EQ(kontur->GetFehlerCode(), 0) << c.name;
    }
}

TEST(Kontur, FirstAndLastPointShareTheCornerBit) {
    CSFloatVectArray punkte = Kreis(0, 0, 100, 12, true);
    // Sets the bit on the last point only. First and last point are the same place, so the first
    // has to show it too.
    punkte.ElementAt(punkte.GetUpperBound()).kind |= PointKind::Corner;
    const auto kontur = Bauen(punkte, CKontur::Figur);
    EXPECT_NE(kontur->Punkte().GetAt(0).kind & PointKind::Corner, 0);
    EXPECT_NE(kontur->Punkte().GetLast().kind & PointKind::Corner, 0);
}

TEST(Kontur, DirectionsAreNormalisedAndErrorsMarked) {
    struct Case {
        const char* name;
        CSFloatVectArray punkte;
        int art;
        int16_t orientierung;  // the override
        int16_t erwarteteOrientierung;
        int16_t code;
        int16_t isHole;
    };
    // isHole does not simply repeat the kind of contour: a hole given at -1 reports 0, while one
    // given at +1 reports 1 even though its code is 0.
    const Case cases[] = {
        {"outer at +1", RechteckRechts(0, 0, 100, 50), CKontur::AussenKontur, 0, 1, 0, 0},
        {"outer at -1", RechteckLinks(0, 0, 100, 50), CKontur::AussenKontur, 0, -1, 0, 0},
        {"outer at -1, override +1", RechteckLinks(0, 0, 100, 50), CKontur::AussenKontur, 1, 1, 0,
         0},
        {"hole at -1", RechteckLinks(0, 0, 100, 50), CKontur::Loch, 0, -1, 0, 0},
        {"hole at +1", RechteckRechts(0, 0, 100, 50), CKontur::Loch, 0, 1, 0, 1},
        {"figure eight", Acht(), CKontur::Figur, 0, 0, -10, 0},
        {"figure eight hole", Acht(), CKontur::Loch, 0, 0, -10, 1},
    };
    for (const Case& c : cases) {
        const auto kontur = Bauen(c.punkte, c.art, c.orientierung);
        EXPECT_EQ(kontur->GetOrientierung(), c.erwarteteOrientierung) << c.name;
        ErrorVaskort fehler;
        kontur->GetFehler(fehler);
        EXPECT_EQ(fehler.code, c.code) << c.name;
        EXPECT_EQ(fehler.isHole, c.isHole) << c.name;
        // The two halves of a figure eight turn opposite ways and give direction 0, so only
        // contours without an error have a direction to check.
        if (c.code == 0) {
            // Figures run at +1 (material on the right), holes at -1.
            const int16_t soll = c.art == CKontur::Loch ? -1 : 1;
            // Asks the curve itself, because GetOrientierung reports the given or overridden
            // direction: the outer rectangle at -1 reports -1 while its curve runs at +1.
            EXPECT_EQ(kontur->Kurve().GetOrientation(nullptr, nullptr, nullptr, nullptr), soll)
                << c.name;
        }
    }
}

TEST(Kontur, FigureEightReportsTheSegmentOfItsCrossing) {
    const auto kontur = Bauen(Acht(), CKontur::Figur);
    ErrorVaskort fehler;
    kontur->GetFehler(fehler);
    EXPECT_TRUE(kontur->IstUngueltig());
    EXPECT_EQ(fehler.segment, 0);
}

TEST(Kontur, AnOuterContourGivenAtMinusOneComesBackInItsDirection) {
    const CSFloatVectArray given = RechteckLinks(0, 0, 100, 50);
    const auto kontur = Bauen(given, CKontur::AussenKontur);
    // The layer is placed on the curve already turned to +1. Its end points are computed now, as
    // the reference for the export that turns the contour back.
    const CLage* lage = LageZwischen(*kontur, CSplinePos(10.0, 0), CSplinePos(30.0, 2));
    const CFloatVect ende1 = kontur->Kurve().GetPointAtPos(lage->m_Pos1);
    const CFloatVect ende2 = kontur->Kurve().GetPointAtPos(lage->m_Pos2);

    CKonturMitLagen out;
    ASSERT_TRUE(kontur->GetKurveMitLage(out));
    ASSERT_EQ(out.Kontur().GetSize(), given.GetSize());
    for (int i = 0; i < given.GetSize(); ++i) {
        EXPECT_EQ(out.Kontur().GetAt(i).x, given.GetAt(i).x) << i;
        EXPECT_EQ(out.Kontur().GetAt(i).y, given.GetAt(i).y) << i;
    }
    // The layer lies at the same place of the figure, its ends swapped.
    ASSERT_EQ(out.Lagen().GetCount(), 1);
    const CSPArray* layer = out.Lagen().GetHead();
    // The exported t is a fraction of the segment and fits the plain interpolation; the reference
    // points came from distances on the curve.
    ExpectNear(PunktAufPolygon(out.Kontur(), layer->GetAt(0)), ende2);
    ExpectNear(PunktAufPolygon(out.Kontur(), layer->GetAt(1)), ende1);
}

TEST(Kontur, HolesAndEmptyContoursExportNothing) {
    const auto loch = Bauen(RechteckLinks(0, 0, 10, 10), CKontur::Loch);
    CKonturMitLagen out;
    // Puts a contour into the target beforehand, so that size 0 proves that the refused export
    // clears it.
    out.SetKontur(RechteckRechts(0, 0, 1, 1));
    EXPECT_FALSE(loch->GetKurveMitLage(out));
    EXPECT_EQ(out.Kontur().GetSize(), 0);
}

TEST(Kontur, PunktEinfuegenTable) {
    struct Case {
        const char* name;
        CSplinePos pos;
        int16_t knoten;
        bool eingefuegt;
        CSplinePos danach;
    };
    // Segment 0 runs from (0, 0) to (0, 50).
    const Case cases[] = {
        {"at a node", CSplinePos(0.0, 0), 0, false, CSplinePos(0.0, 0)},
        {"near the next node", CSplinePos(49.7, 0), 1, false, CSplinePos(0.0, 1)},
        {"near its own node", CSplinePos(0.3, 0), 0, false, CSplinePos(0.0, 0)},
        {"inside", CSplinePos(20.0, 0), 1, true, CSplinePos(20.0, 0)},
    };
    // Segment 0 is 50 long. 49.7 is 0.3 short of node 1 and snaps to it as (0, 1), 0.3 snaps back
    // to node 0, and 20 is clear of both and becomes a new node.
    for (const Case& c : cases) {
        CSFloatVectArray punkte = RechteckRechts(0, 0, 100, 50);
        punkte.ElementAt(0).kind |= PointKind::StartMark;
        punkte.ElementAt(1).kind |= PointKind::EndMark;
        const auto kontur = Bauen(punkte, CKontur::AussenKontur);
        CSplinePos pos = c.pos;
        // Starts at the wrong value, so a call that never sets the flag fails the test.
        bool eingefuegt = !c.eingefuegt;
        EXPECT_EQ(kontur->PunktEinfuegen(pos, &eingefuegt), c.knoten) << c.name;
        EXPECT_EQ(eingefuegt, c.eingefuegt) << c.name;
        // After the insertion the position is still (20, 0): segment 0 now ends at the new node,
        // and 20 is its full length.
        EXPECT_EQ(pos.segment, c.danach.segment) << c.name;
        EXPECT_DOUBLE_EQ(pos.t, c.danach.t) << c.name;
        EXPECT_EQ(kontur->Punkte().GetSize(), c.eingefuegt ? 6 : 5) << c.name;
        // The curve must gain a segment together with the points, or positions would address the
        // wrong places.
        EXPECT_EQ(kontur->Kurve().GetSegmentCount(), kontur->Punkte().GetSize() - 1) << c.name;
        if (c.eingefuegt) {
            // The comparison of kind masks out bit 0x0004 and so leaves its value on the new node
            // open.
            const CSFloatVect neu = kontur->Punkte().GetAt(1);
            EXPECT_EQ(neu.y, 20.0f);
            // Segment bits of its node, the inserted bit, and the marks of
            // the marked segment it lies on.
            EXPECT_EQ(neu.kind & ~0x0004, 0x0001 | 0x4000 | 0x1000 | 0x2000);
        }
    }
}

TEST(Kontur, StartpunktWiederherstellenRotatesPointsAndLayers) {
    const CSFloatVectArray given = Punkte({{100, 50}, {100, 0}, {0, 0}, {0, 50}, {100, 50}});
    const auto kontur = Bauen(given, CKontur::AussenKontur);
    LageZwischen(*kontur, CSplinePos(10.0, 0), CSplinePos(20.0, 3));
    const CFloatVect a = kontur->Kurve().GetPointAtPos(CSplinePos(10.0, 0));
    const CFloatVect b = kontur->Kurve().GetPointAtPos(CSplinePos(20.0, 3));

    // The node (0, 0) has index 2 and becomes the start, so segments shift by 2 modulo 4: 0 goes
    // to 2 and 3 goes to 1. The distances within the segments stay the same.
    kontur->StartpunktWiederherstellen();
    const CSFloatVectArray& p = kontur->Punkte();
    EXPECT_EQ(p.GetAt(0).x, 0.0f);
    EXPECT_EQ(p.GetAt(0).y, 0.0f);
    EXPECT_TRUE(p.IsFirstEqualLast());
    const CLage* lage = kontur->Stichlagen().GetHead();
    EXPECT_EQ(lage->m_Pos1.segment, 2);
    EXPECT_EQ(lage->m_Pos2.segment, 1);
    ExpectNear(kontur->Kurve().GetPointAtPos(lage->m_Pos1), a);
    ExpectNear(kontur->Kurve().GetPointAtPos(lage->m_Pos2), b);

    // This contour has no node at (0, 0), so neither its start nor the segment of its layer may
    // change.
    const auto ohneNull = Bauen(RechteckRechts(10, 10, 100, 50), CKontur::AussenKontur);
    LageZwischen(*ohneNull, CSplinePos(10.0, 1), CSplinePos(20.0, 3));
    ohneNull->StartpunktWiederherstellen();
    EXPECT_EQ(ohneNull->Punkte().GetAt(0).x, 10.0f);
    EXPECT_EQ(ohneNull->Stichlagen().GetHead()->m_Pos1.segment, 1);
}

TEST(Kontur, MarkenPaareFindMarkedSegments) {
    CSFloatVectArray punkte = RechteckRechts(0, 0, 100, 50);
    punkte.ElementAt(1).kind |= PointKind::StartMark;
    punkte.ElementAt(2).kind |= PointKind::EndMark;
    // A start mark without an end mark on the following node; it must not be reported as a pair.
    punkte.ElementAt(3).kind |= PointKind::StartMark;
    const auto kontur = Bauen(punkte, CKontur::AussenKontur);
    CIntArray paare;
    kontur->MarkenPaare(paare);
    ASSERT_EQ(paare.GetSize(), 1);
    EXPECT_EQ(paare.GetAt(0), 1);
    // The array still holds one entry from the call before, so size 1 shows that the result is
    // replaced and not appended.
    kontur->MarkenPaareMitStart(CFloatVect(0, 50), paare);
    EXPECT_EQ(paare.GetSize(), 1);
    // MarkenPaare gives the start node of a pair, this call its end node, so the same pair appears
    // as 2 instead of 1.
    kontur->MarkenPaareMitEnde(CFloatVect(100, 50), paare);
    ASSERT_EQ(paare.GetSize(), 1);
    EXPECT_EQ(paare.GetAt(0), 2);
    kontur->MarkenPaareMitEnde(CFloatVect(0, 50), paare);
    EXPECT_EQ(paare.GetSize(), 0);
}

TEST(Kontur, AGivenCentreLineIsDensifiedAndNotClosed) {
    const auto kontur = Bauen(RechteckRechts(-10, -100, 900, 200), CKontur::AussenKontur);
    // Segments of 250, 300 and 301.
    CSFloatVectArray linie = Punkte({{0, 0}, {250, 0}, {550, 0}, {851, 0}}, 0x0005);
    kontur->MittelLinieVorgeben(linie);
    const CSFloatVectArray& m = kontur->MittelLinie();
    // A point is added every 100 while more than 200 remain: 250 gets one, 300 gets one and leaves
    // exactly 200, 301 gets two and leaves 101.
    const float erwartet[] = {0, 100, 250, 350, 550, 650, 750, 851};
    ASSERT_EQ(m.GetSize(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(m.GetAt(i).x, erwartet[i], 1e-3) << i;
        // The given points came in with 0x0005; bit 0x0004 is gone, and the added points match
        // them.
        EXPECT_EQ(m.GetAt(i).kind, 0x0001) << i;
    }
    ASSERT_NE(kontur->MittelLinienKurve(), nullptr);
    // Eight points and seven segments: nothing leads from 851 back to 0, unlike on a contour.
    EXPECT_EQ(kontur->MittelLinienKurve()->GetSegmentCount(), 7);
    // A straight line is one straight piece.
    ASSERT_EQ(kontur->MittelLinienStuecke().GetCount(), 1);
    EXPECT_EQ(kontur->MittelLinienStuecke().GetHead()->m_Art, ElementArt::Gerade);
}

TEST(Kontur, TurnSumsOfACircleGoToOneSide) {
    const auto kontur = Bauen(Kreis(0, 0, 500, 16, true), CKontur::Figur);
    const CSpline& kurve = kontur->Kurve();
    double rechts = 0.0, links = 0.0;
    // Node 8 of 16 lies opposite node 0, so the curve turns by half a circle, 180 degrees, all of
    // it to the right. The left sum has to stay at zero, as the one-sided test below relies on one
    // direction.
    CKontur::Drehsummen(kurve, CSplinePos(0.0, 0), CSplinePos(0.0, 8), rechts, links);
    EXPECT_NEAR(rechts, 180.0, 2.0);
    EXPECT_NEAR(links, 0.0, 1e-9);
    EXPECT_EQ(CKontur::KurvenDrehsinn(kurve, CSplinePos(0.0, 0), CSplinePos(0.0, 8)), 1);
    EXPECT_TRUE(CKontur::IstEinseitigGedreht(kurve, CSplinePos(0.0, 0), CSplinePos(0.0, 8)));
    EXPECT_FALSE(CKontur::IstBeidseitigGedreht(kurve, CSplinePos(0.0, 0), CSplinePos(0.0, 8)));
    // A position with segment -1 lies on no segment, and the answer is 0 for no sense of turning.
    EXPECT_EQ(CKontur::KurvenDrehsinn(kurve, CSplinePos(0.0, -1), CSplinePos(0.0, 8)), 0);
}
