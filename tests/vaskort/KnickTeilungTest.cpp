// Splits at a sharp bend: the three-figure split of the V, the choice of
// the cut direction, the flatness limit of the part kept, and how the
// corner layer ends beyond the ray hits change a two-figure cut.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "KonturPositionen.h"
#include "VaskortFiguren.h"
#include "vaskort/abbruch/VaskortAbbruch.h"
#include "vaskort/exports/Vaskort.h"
#include "vaskort/exports/VaskortExports.h"
#include "vaskort/konturen/Kontur.h"

using namespace vaskort_test;

namespace {

constexpr double kToleranz = 2.0;
constexpr uint16_t kMarkeStart = 0x1000;
constexpr uint16_t kMarkeEnde = 0x2000;

bool Gleich(const CSplinePos& a, const CSplinePos& b) {
    return a.segment == b.segment && std::fabs(a.t - b.t) < 1e-9;
}

// Positions on RechteckRechts(0, 0, w, 200): Oben(x) on the top edge
// (segment 1, running +x), RechtsKante(y) on the right edge (segment 2,
// running down).
CSplinePos Oben(double x) { return CSplinePos(x, 1); }
CSplinePos RechtsKante(double y) { return CSplinePos(200.0 - y, 2); }

double PolygonFlaeche(const CSFloatVectArray& p) {
    double summe = 0.0;
    for (int i = 0; i + 1 < p.GetSize(); ++i) {
        summe += double(p.GetAt(i).x) * p.GetAt(i + 1).y - double(p.GetAt(i + 1).x) * p.GetAt(i).y;
    }
    return std::fabs(summe) / 2.0;
}

// The points of a contour without its closing copy.
std::vector<CFloatVect> Ecken(const CSFloatVectArray& p) {
    std::vector<CFloatVect> out;
    for (int i = 0; i + 1 < p.GetSize(); ++i) {
        out.emplace_back(p.GetAt(i));
    }
    return out;
}

bool Enthaelt(const std::vector<CFloatVect>& liste, CFloatVect p) {
    for (const CFloatVect& q : liste) {
        if (q == p) {
            return true;
        }
    }
    return false;
}

// The V of the benchmarks split at its bend by the sharp-bend step.
struct GeteiltesV {
    std::unique_ptr<CVaskort> arbeiter;
    CKontur* kontur = nullptr;
    CSFloatVectArray vorher;
    CObList neue;
    double abgelehnt = 0.0;
    double angenommen = 360.0;

    GeteiltesV() {
        ResetVaskortAbbrechen();
        Figur f;
        BendV(f);
        arbeiter = std::make_unique<CVaskort>(f.aussen, nullptr, nullptr, kToleranz, true, 3.0,
                                              false, nullptr, nullptr);
        kontur = static_cast<CKontur*>(arbeiter->Konturen().GetHead());
        kontur->Punkte().CopyTo(vorher);
        kontur->GemeinsameLageSuchen(abgelehnt, angenommen, neue);
    }
    ~GeteiltesV() {
        while (!neue.IsEmpty()) {
            delete static_cast<CKontur*>(neue.RemoveHead());
        }
    }
    CKontur* Neu(int i) const { return static_cast<CKontur*>(neue.GetAt(neue.FindIndex(i))); }
};

}  // namespace

// The V is cut into three: the corner part stays with the contour and has
// its start layer on the cut edge and an end layer; the two arms overlap in
// the triangle between the lines from the apex and the cut, and together
// with the corner part cover the V once more by exactly that triangle.
TEST(DreiFigurenTeilung, TheVGivesACornerWithItsLayersAndTwoOverlappingArms) {
    GeteiltesV v;
    ASSERT_EQ(v.neue.GetCount(), 2);
    CKontur& k = *v.kontur;
    EXPECT_EQ(k.GetLagenBerechnet(), 1);
    EXPECT_GT(v.angenommen, 130.0);
    ASSERT_EQ(k.Stichlagen().GetCount(), 2);
    const CLage* start = k.Stichlagen().GetHead();
    const CLage* ende = k.Stichlagen().GetTail();
    EXPECT_TRUE(start->IstStart());
    EXPECT_TRUE(ende->IstEnde());
    EXPECT_TRUE(k.GetStartLagenVorhanden());
    EXPECT_TRUE(k.GetEndLagenVorhanden());

    // The start layer runs along the contour's one marked edge, the cut.
    ASSERT_EQ(double(start->m_Pos1.t), 0.0);
    ASSERT_EQ(double(start->m_Pos2.t), 0.0);
    const CSFloatVectArray& p = k.Punkte();
    const int a = start->m_Pos1.segment;
    const int b = start->m_Pos2.segment;
    EXPECT_EQ((a + 1) % (p.GetSize() - 1), b);
    EXPECT_NE(p.GetAt(a).kind & kMarkeStart, 0);
    EXPECT_NE(p.GetAt(b).kind & kMarkeEnde, 0);
    const CFloatLine schnitt(p.GetAt(a), p.GetAt(b));

    CKontur* arm1 = v.Neu(0);
    CKontur* arm2 = v.Neu(1);
    for (CKontur* arm : {arm1, arm2}) {
        EXPECT_FALSE(arm->IstUngueltig());
        EXPECT_EQ(arm->GetLagenBerechnet(), 0);
        EXPECT_FALSE(arm->VorgabeLagen1().IsEmpty());
    }
    // The old start point went with the second arm, which is now the outer
    // contour.
    EXPECT_EQ(k.GetArt(), CKontur::Figur);
    EXPECT_EQ(arm2->GetArt(), CKontur::AussenKontur);
    EXPECT_TRUE(Enthaelt(Ecken(arm2->Punkte()), CFloatVect(v.vorher.GetAt(0))));

    // The triangle: the points both arms hold; all but the apex on the cut.
    std::vector<CFloatVect> dreieck;
    const std::vector<CFloatVect> ecken2 = Ecken(arm2->Punkte());
    for (const CFloatVect& q : Ecken(arm1->Punkte())) {
        if (Enthaelt(ecken2, q)) {
            dreieck.push_back(q);
        }
    }
    ASSERT_EQ(dreieck.size(), 3u);
    int aufSchnitt = 0;
    for (const CFloatVect& q : dreieck) {
        aufSchnitt += schnitt.GetDistanceToSegment(q) < 0.5 ? 1 : 0;
    }
    EXPECT_EQ(aufSchnitt, 2);
    CSFloatVectArray d;
    for (const CFloatVect& q : dreieck) {
        d.Add(CSFloatVect(q, 1));
    }
    d.Add(d.GetAt(0));
    const double soll = PolygonFlaeche(v.vorher) + PolygonFlaeche(d);
    const double summe =
        PolygonFlaeche(p) + PolygonFlaeche(arm1->Punkte()) + PolygonFlaeche(arm2->Punkte());
    EXPECT_NEAR(summe, soll, 0.01 * soll);
}

// The same V split twice gives the same points.
TEST(DreiFigurenTeilung, Deterministic) {
    GeteiltesV a;
    GeteiltesV b;
    ASSERT_EQ(a.neue.GetCount(), b.neue.GetCount());
    EXPECT_EQ(a.kontur->Punkte().GetSize(), b.kontur->Punkte().GetSize());
    for (int i = 0; i < a.neue.GetCount(); ++i) {
        const CSFloatVectArray& x = a.Neu(i)->Punkte();
        const CSFloatVectArray& y = b.Neu(i)->Punkte();
        ASSERT_EQ(x.GetSize(), y.GetSize());
        for (int j = 0; j < x.GetSize(); ++j) {
            EXPECT_EQ(CFloatVect(x.GetAt(j)), CFloatVect(y.GetAt(j)));
            EXPECT_EQ(x.GetAt(j).kind, y.GetAt(j).kind);
        }
    }
}

// ---- The three-figure split of a given cut set ----

namespace {

// A point of a piece as the test expects it: where, and its two marks.
struct Soll {
    CFloatVect p;
    uint16_t marken;
};

constexpr uint16_t kMarken = kMarkeStart | kMarkeEnde;

// The contour's ring (without its closing copy) equals soll up to where
// it starts, and the closing copy repeats the first point.
void RingPruefen(const CSFloatVectArray& ist, const std::vector<Soll>& soll, CFloatVect d) {
    const int n = ist.GetSize() - 1;
    ASSERT_EQ(n, int(soll.size()));
    EXPECT_EQ(CFloatVect(ist.GetAt(0)), CFloatVect(ist.GetAt(n)));
    int start = 0;
    while (start < n && CFloatVect(ist.GetAt(start)) != soll[0].p + d) {
        ++start;
    }
    ASSERT_LT(start, n) << "first point missing";
    for (int i = 0; i < n; ++i) {
        const CSFloatVect& q = ist.GetAt((start + i) % n);
        EXPECT_EQ(CFloatVect(q), soll[i].p + d) << i;
        EXPECT_EQ(q.kind & kMarken, soll[i].marken) << i;
    }
}

// The ends of all given layers of a contour as point pairs.
std::vector<std::pair<CFloatVect, CFloatVect>> VorgabeEnden(CKontur& k) {
    std::vector<std::pair<CFloatVect, CFloatVect>> out;
    for (CLagenListe* liste : {&k.VorgabeLagen1(), &k.VorgabeLagen2()}) {
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            const CLage* l = liste->GetNext(pos);
            out.emplace_back(k.Kurve().GetPointAtPos(l->m_Pos1), k.Kurve().GetPointAtPos(l->m_Pos2));
        }
    }
    return out;
}

}  // namespace

class DreiFigurenAmL : public ::testing::TestWithParam<int> {};

// An L (arms 400 wide, outer corner at (0, 0), inner corner the apex at
// (400, 400)) cut across its corner from (0, 300) to (300, 0); the first
// line from the apex ends on the cut at (200, 100), the second misses the
// cut and ends on the contour at (0, 350). The list starts at the outer
// corner (parameter 0) or at (1000, 0) (parameter 1), always moved so
// that its start is the origin.
TEST_P(DreiFigurenAmL, PiecesMarksGivenLayersAndTheOuterContour) {
    ResetVaskortAbbrechen();
    const std::vector<CFloatVect> l = {{0, 0},      {0, 1000},   {400, 1000},
                                       {400, 400},  {1000, 400}, {1000, 0}};
    const int erster = GetParam() == 0 ? 0 : 5;
    const CFloatVect d = CFloatVect(0, 0) - l[erster];
    CSFloatVectArray punkte;
    for (int i = 0; i <= int(l.size()); ++i) {
        punkte.Add(CSFloatVect(l[(erster + i) % l.size()] + d, 1));
    }
    CKontur k(punkte, CKontur::AussenKontur, 1.0, true, true, 3.0, nullptr, 0);
    ASSERT_FALSE(k.IstUngueltig());
    auto auf = [&](CFloatVect p, double t) { return AufSegmentAb(k, p + d, t); };
    CDreiFigurenSchnitt s;
    s.spitze = auf({400, 400}, 0.0);
    s.schnitt1 = auf({0, 0}, 300.0);
    s.schnitt2 = auf({1000, 0}, 700.0);
    const CSplinePos h2 = auf({0, 0}, 350.0);
    s.ende1 = CXSplineLine(h2.t, h2.segment, 0.0, CFloatVect(0, 350) + d);
    s.ende2 = CXSplineLine(0.0, -1, 0.0, CFloatVect(200, 100) + d);
    s.ecke1 = auf({1000, 0}, 900.0);
    s.ecke2 = auf({0, 0}, 100.0);
    // The b-ends lie on the part the contour keeps; the a-ends on the arms.
    s.fb = auf({1000, 0}, 950.0);
    s.lb = auf({0, 0}, 50.0);
    s.fa = auf({1000, 0}, 500.0);
    s.la = auf({0, 0}, 500.0);
    CObList neue;
    ASSERT_TRUE(k.InDreiFigurenTeilen(s, neue));
    ASSERT_EQ(neue.GetCount(), 2);
    std::unique_ptr<CKontur> erste(static_cast<CKontur*>(neue.RemoveHead()));
    std::unique_ptr<CKontur> zweite(static_cast<CKontur*>(neue.RemoveHead()));

    // The corner triangle stays, its cut edge marked from (0, 300) to (300, 0).
    RingPruefen(k.Punkte(), {{{0, 0}, 0}, {{0, 300}, kMarkeStart}, {{300, 0}, kMarkeEnde}}, d);
    ASSERT_EQ(k.Stichlagen().GetCount(), 2);
    const CSpline& kurve = k.Kurve();
    const CLage* start = k.Stichlagen().GetHead();
    const CLage* ende = k.Stichlagen().GetTail();
    EXPECT_EQ(kurve.GetPointAtPos(start->m_Pos1), CFloatVect(0, 300) + d);
    EXPECT_EQ(kurve.GetPointAtPos(start->m_Pos2), CFloatVect(300, 0) + d);
    EXPECT_EQ(kurve.GetPointAtPos(ende->m_Pos1), CFloatVect(100, 0) + d);
    EXPECT_EQ(kurve.GetPointAtPos(ende->m_Pos2), CFloatVect(0, 100) + d);
    EXPECT_TRUE(k.VorgabeLagen1().IsEmpty());
    EXPECT_TRUE(k.VorgabeLagen2().IsEmpty());

    // The horizontal arm with the triangle: along the cut to (0, 300), up
    // the contour to the second line's end, back to the apex.
    RingPruefen(erste->Punkte(),
                {{{400, 400}, kMarkeEnde},
                 {{1000, 400}, 0},
                 {{1000, 0}, 0},
                 {{300, 0}, kMarkeStart},
                 {{200, 100}, kMarken},
                 {{0, 300}, kMarkeEnde},
                 {{0, 350}, kMarkeStart}},
                d);
    // The vertical arm with the triangle; the second line's contour end
    // carries both marks.
    RingPruefen(zweite->Punkte(),
                {{{0, 300}, kMarkeEnde},
                 {{0, 350}, kMarken},
                 {{0, 1000}, 0},
                 {{400, 1000}, 0},
                 {{400, 400}, kMarkeStart},
                 {{200, 100}, kMarken}},
                d);
    // Each arm's given layer lies on its cut edge (the b-ends were on the
    // corner, so no second layer).
    const auto g1 = VorgabeEnden(*erste);
    ASSERT_EQ(g1.size(), 1u);
    EXPECT_EQ(g1[0].first, CFloatVect(0, 300) + d);
    EXPECT_EQ(g1[0].second, CFloatVect(300, 0) + d);
    const auto g2 = VorgabeEnden(*zweite);
    ASSERT_EQ(g2.size(), 1u);
    EXPECT_EQ(g2[0].first, CFloatVect(0, 300) + d);
    EXPECT_EQ(g2[0].second, CFloatVect(200, 100) + d);

    // The figure holding the start point is the outer contour.
    const bool ersteHatStart = GetParam() == 1;
    EXPECT_EQ(k.GetArt(), ersteHatStart ? CKontur::Figur : CKontur::AussenKontur);
    EXPECT_EQ(erste->GetArt(), ersteHatStart ? CKontur::AussenKontur : CKontur::Figur);
    EXPECT_EQ(zweite->GetArt(), CKontur::Figur);
}

INSTANTIATE_TEST_SUITE_P(Starts, DreiFigurenAmL, ::testing::Values(0, 1));

// ---- The cut direction ----

namespace {

// A square 2000 wide, figure on the right of its run.
CKontur Quadrat() {
    return CKontur(RechteckRechts(0, 0, 2000, 2000), CKontur::Figur, 1.0, true, true, 3.0, nullptr,
                   0);
}

// Where the ray from von in the direction of winkel degrees leaves the
// square (von may lie on it: the line is cast from a point just ahead).
CSplinePos Treffer(const CKontur& k, CFloatVect von, double winkel) {
    const double w = winkel * kPi / 180.0;
    const CFloatVect r(std::cos(w), std::sin(w));
    CXSplineLine hinten;
    CXSplineLine vorn;
    EXPECT_TRUE(k.Kurve().FindNearestHitsBothSides(von + r, r, &hinten, &vorn, 0, false));
    return vorn.GetPos();
}

struct RichtungsFall {
    const char* name;
    double u, a, b, c;  // the four candidate directions in degrees
    char erwartet;      // 'u', 'a' or 'b'
};

}  // namespace

class SchnittRichtung : public ::testing::TestWithParam<RichtungsFall> {};

// u = lb - fb, a = fa - fb, b = lb - la, c = ecke1 - ecke2: the first of
// u, a, b that lies between the others and c.
TEST_P(SchnittRichtung, TheFirstCandidateBetweenTheOthersAndTheCornerLayer) {
    const RichtungsFall& f = GetParam();
    const CKontur k = Quadrat();
    const CFloatVect mitte(1000, 1000);
    const CSplinePos fb = Treffer(k, mitte, f.u + 180.0);
    const CSplinePos lb = Treffer(k, mitte, f.u);
    const CSplinePos fa = Treffer(k, k.Kurve().GetPointAtPos(fb), f.a);
    const CSplinePos la = Treffer(k, k.Kurve().GetPointAtPos(lb), f.b + 180.0);
    const CSplinePos ecke2 = Treffer(k, mitte, f.c + 180.0);
    const CSplinePos ecke1 = Treffer(k, mitte, f.c);
    const double w = (f.erwartet == 'u' ? f.u : f.erwartet == 'a' ? f.a : f.b) * kPi / 180.0;
    const CFloatVect r = k.SchnittRichtungWaehlen(lb, fb, la, fa, ecke1, ecke2);
    EXPECT_NEAR(r.x, std::cos(w), 1e-4);
    EXPECT_NEAR(r.y, std::sin(w), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SchnittRichtung,
    ::testing::Values(RichtungsFall{"u_between_both", 90, 110, 110, 70, 'u'},
                      // u is not between a and c, so b is not tried for u.
                      RichtungsFall{"a_between_b_and_c", 90, 125, 80, 135, 'a'},
                      RichtungsFall{"b_between_a_and_c", 90, 73, 117, 135, 'b'},
                      RichtungsFall{"none_between", 90, 100, 150, 135, 'u'},
                      // Along c within a sine of 0.1 counts as between.
                      RichtungsFall{"u_along_c", 90, 120, 120, 95, 'u'}),
    [](const ::testing::TestParamInfo<RichtungsFall>& i) { return std::string(i.param.name); });

// ---- The flatness of the part the cut leaves ----

// A triangle of base 1000 and height h: the part from the base's far end
// round the apex bulges h from the cut along the base; 0.3 of the cut's
// length is still enough, less is too flat.
TEST(DreiFigurenSchnitt, APartBulgingExactlyThreeTenthsOfTheCutIsKept) {
    for (const auto& [hoehe, zuFlach] : {std::pair{300.0f, false}, std::pair{299.0f, true}}) {
        const CKontur k(Punkte({{0, 0}, {500, hoehe}, {1000, 0}, {0, 0}}), CKontur::Figur, 1.0,
                        true, true, 3.0, nullptr, 0);
        const CSFloatVectArray& p = k.Punkte();
        CSplinePos links;
        CSplinePos rechts;
        CSplinePos spitze;
        for (int i = 0; i + 1 < p.GetSize(); ++i) {
            const CSplinePos pos(0.0, int16_t(i));
            (p.GetAt(i).x == 0.0f ? links : p.GetAt(i).x == 1000.0f ? rechts : spitze) = pos;
        }
        // schnitt2 is the end from which the kept part runs round the apex.
        const bool rechtsZuerst = k.Kurve().IsPosBetween(spitze, rechts, links);
        const CSplinePos schnitt2 = rechtsZuerst ? rechts : links;
        const CSplinePos schnitt1 = rechtsZuerst ? links : rechts;
        EXPECT_EQ(k.IstSchnittZuFlach(schnitt1, schnitt2), zuFlach) << hoehe;
    }
}

// ---- The cut line's bisection along the longer line ----

// On RechteckRechts(0, 0, 2000, 200) from the apex (1000, 0): the longer
// line runs to (700, 200), the other to (1300, 200). A horizontal cut at
// fraction f of the longer line leaves 1000 + 300 f of its 2000 beside
// each line, more than 0.6 of it only for f > 2/3: 0.5 fails, 0.75 holds,
// 0.625 fails, 0.6875 holds, 0.65625 fails; the last accepted line stays.
TEST(DreiFigurenSchnitt, TheCutLineIsHalvedTowardsTheApexAndTheLastAcceptedStays) {
    const CKontur k(RechteckRechts(0, 0, 2000, 200), CKontur::Figur, 1.0, true, true, 3.0, nullptr,
                    0);
    ASSERT_EQ(CFloatVect(k.Punkte().GetAt(1)), CFloatVect(0, 200));
    const CFloatVect a(1000, 0);
    CDreiFigurenSchnitt s;
    ASSERT_TRUE(k.SchnittLinieHalbieren(a, Oben(700), Oben(1300), true, CFloatVect(1, 0), s));
    EXPECT_TRUE(Gleich(s.schnitt1, RechtsKante(137.5)));
    EXPECT_TRUE(Gleich(s.schnitt2, CSplinePos(137.5, 0)));
    EXPECT_EQ(int(s.ende2.segment), -1);
    EXPECT_EQ(s.ende2.point, CFloatVect(793.75, 137.5));
    EXPECT_EQ(int(s.ende1.segment), -1);
    EXPECT_EQ(s.ende1.point, CFloatVect(1206.25, 137.5));

    // A cut that misses the other line counts the whole width on that side,
    // and that line's own contour end is its end.
    const CSplinePos rechts = RechtsKante(50);
    ASSERT_TRUE(k.SchnittLinieHalbieren(a, Oben(700), rechts, true, CFloatVect(1, 0), s));
    EXPECT_EQ(s.ende2.point, CFloatVect(793.75, 137.5));
    EXPECT_TRUE(Gleich(s.ende1.GetPos(), rechts));
    EXPECT_EQ(s.ende1.point, CFloatVect(2000, 50));

    // Towards (900, 200) no cut leaves enough: five failures.
    EXPECT_FALSE(k.SchnittLinieHalbieren(a, Oben(900), Oben(1300), true, CFloatVect(1, 0), s));
}

// ---- The snap of the corner layer's second end ----

// On RechteckRechts(0, 0, 1000, 200): an end within the snap distance
// (0.05 of the layer, at most 2.0) before the next node moves onto it,
// across the closing point to node 0; one at a node or farther stays.
TEST(DreiFigurenSchnitt, TheSecondCornerEndSnapsToTheNextNode) {
    const CKontur k(RechteckRechts(0, 0, 1000, 200), CKontur::Figur, 1.0, true, true, 3.0, nullptr,
                    0);
    struct Fall {
        const char* name;
        CSplinePos ecke1, ecke2, erwartet;
    };
    const Fall faelle[] = {
        {"within_2", CSplinePos(500.0, 1), CSplinePos(198.5, 0), CSplinePos(0.0, 1)},
        {"beyond_2", CSplinePos(500.0, 1), CSplinePos(197.5, 0), CSplinePos(197.5, 0)},
        {"at_a_node", CSplinePos(500.0, 1), CSplinePos(0.0, 2), CSplinePos(0.0, 2)},
        // A layer about 10 long snaps within 0.5 only.
        {"short_layer", CSplinePos(10.0, 1), CSplinePos(199.0, 0), CSplinePos(199.0, 0)},
        {"over_the_closing_point", CSplinePos(500.0, 1), CSplinePos(999.0, 3), CSplinePos(0.0, 0)},
    };
    for (const Fall& f : faelle) {
        CSplinePos e2 = f.ecke2;
        k.Ecke2Fangen(f.ecke1, e2);
        EXPECT_TRUE(Gleich(e2, f.erwartet)) << f.name;
    }
}

// ---- Corner layer ends beyond the ray hits of a two-figure cut ----

namespace {

struct EckenFall {
    const char* name;
    CSplinePos treffer1, treffer2, e1, e2;
    // What the two hits and the two corner ends that may move become.
    CSplinePos erwartetTreffer1, erwartetTreffer2, erwartetEcke1, erwartetEcke4;
};

}  // namespace

class EckenBeiZweiFiguren : public ::testing::TestWithParam<EckenFall> {};

TEST_P(EckenBeiZweiFiguren, HitsAndCornerEnds) {
    const EckenFall& f = GetParam();
    const CKontur k(RechteckRechts(0, 0, 1000, 200), CKontur::Figur, 1.0, true, true, 3.0, nullptr,
                    0);
    ASSERT_EQ(CFloatVect(k.Punkte().GetAt(1)), CFloatVect(0, 200));
    CZweiFigurenSchnitt s;
    s.treffer1 = f.treffer1;
    s.treffer2 = f.treffer2;
    k.TrefferAnEckenAnpassen(f.e1, f.e2, s);
    EXPECT_TRUE(Gleich(s.treffer1, f.erwartetTreffer1));
    EXPECT_TRUE(Gleich(s.treffer2, f.erwartetTreffer2));
    EXPECT_TRUE(Gleich(s.ecke1, f.erwartetEcke1));
    EXPECT_TRUE(Gleich(s.ecke4, f.erwartetEcke4));
    EXPECT_TRUE(Gleich(s.ecke2, f.e2));
    EXPECT_TRUE(Gleich(s.ecke3, f.e1));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EckenBeiZweiFiguren,
    ::testing::Values(
        // Both corner ends between the hits: nothing moves.
        EckenFall{"inside", Oben(400), Oben(600), Oben(450), Oben(550), Oben(400), Oben(600),
                  Oben(450), Oben(550)},
        // W2: e2 beyond treffer2 and nearer to it: the cut ends at e2.
        EckenFall{"w2", Oben(400), Oben(600), Oben(500), Oben(700), Oben(400), Oben(700),
                  Oben(500), Oben(700)},
        // W4: e1 before treffer1 and nearer to it: the cut starts at e1.
        EckenFall{"w4", Oben(400), Oben(600), Oben(300), Oben(500), Oben(300), Oben(600),
                  Oben(300), Oben(500)},
        // W3 along the corner layer: the contour's corner layer ends at treffer2.
        EckenFall{"w3_along", Oben(400), Oben(600), Oben(700), Oben(500), Oben(400), Oben(600),
                  Oben(600), Oben(500)},
        // W3 with treffer2 within 2.0 of ecke2: the cut ends at e1.
        EckenFall{"w3_near", Oben(400), Oben(600), Oben(700), Oben(599), Oben(400), Oben(700),
                  Oben(700), Oben(599)},
        // W1 along the corner layer: the new figure's corner layer ends at treffer1.
        EckenFall{"w1_along", Oben(400), Oben(600), Oben(500), Oben(300), Oben(400), Oben(600),
                  Oben(500), Oben(400)},
        // W1 with treffer1 within 2.0 of ecke3: the cut starts at e2.
        EckenFall{"w1_near", Oben(400), Oben(600), Oben(401), Oben(300), Oben(300), Oben(600),
                  Oben(401), Oben(300)},
        // W1 across the corner layer (a sine of 0.6): the cut starts at e2.
        EckenFall{"w1_across", Oben(900), RechtsKante(100), RechtsKante(110), Oben(50), Oben(50),
                  RechtsKante(100), RechtsKante(110), Oben(50)}),
    [](const ::testing::TestParamInfo<EckenFall>& i) { return std::string(i.param.name); });

// ---- Given layers of split figures ----

// On RechteckRechts(0, 0, 1000, 200) a first layer across at x 500 and a
// layer beyond the bend from the top at x 510 to the bottom at x: the arcs
// beside the corner layer are 10 on top and x - 500 below. Within a factor
// 2.5 of each other (strictly) they give the second layer; 10 and 25 do not.
TEST(TeilfigurLagen, TheCornerArcsWithinAFactorOfTwoAndAHalf) {
    ResetVaskortAbbrechen();
    for (const auto& [unten, zweite] : {std::pair{520.0, true}, std::pair{524.0, true},
                                        std::pair{525.0, false}, std::pair{530.0, false}}) {
        CKontur k(RechteckRechts(0, 0, 1000, 200), CKontur::Figur, 1.0, true, true, 3.0, nullptr,
                  0);
        const CSplinePos p1 = Oben(500);
        const CSplinePos p2(500.0, 3);
        const CSplinePos q2 = Oben(510);
        const CSplinePos q1(1000.0 - unten, 3);
        // The other figure's layer along this one: no layer from the apex.
        const CFloatVect e1 = k.Kurve().GetPointAtPos(q2);
        const CFloatVect e2 = k.Kurve().GetPointAtPos(q1);
        CLagenListe gruppe;
        k.BildeVorgabeLagen(gruppe, p1, p2, -1, q1, q2, e1, e2, false);
        ASSERT_EQ(gruppe.GetCount(), zweite ? 2 : 1) << unten;
        EXPECT_TRUE(Gleich(gruppe.GetHead()->m_Pos1, p1));
        EXPECT_TRUE(Gleich(gruppe.GetHead()->m_Pos2, p2));
        if (zweite) {
            // Its chord crosses the centre line: it stays as built.
            EXPECT_TRUE(Gleich(gruppe.GetTail()->m_Pos1, q2));
            EXPECT_TRUE(Gleich(gruppe.GetTail()->m_Pos2, q1));
        }
        gruppe.DeleteAll();
    }
}

// ---- Two sharp bends ----

// A Z of three strokes 100 wide turning back by 150 degrees twice: the first
// bend is cut into three; the arm holding the second bend goes through the
// step again when the worker reaches it and is cut there too. Every corner
// part keeps its two layers, every arm none yet.
TEST(KnickTeilung, AFigureWithTwoSharpBendsIsSplitAtBoth) {
    ResetVaskortAbbrechen();
    const double a = 150.0 * kPi / 180.0;
    const CFloatVect p1(1000, 0);
    const CFloatVect p2 = p1 + CFloatVect(1000 * std::cos(a), 1000 * std::sin(a));
    CSFloatVectArray z;
    Strich({CFloatVect(0, 0), p1, p2, p2 + CFloatVect(1000, 0)}, 100.0, kEcke).CopyTo(z);
    CVaskort v(z, nullptr, nullptr, kToleranz, true, 3.0, false, nullptr, nullptr);
    v.GemeinsameLagenSuchen();
    int ecken = 0;
    int arme = 0;
    for (POSITION pos = v.Konturen().GetHeadPosition(); pos != nullptr;) {
        const CKontur* k = static_cast<const CKontur*>(v.Konturen().GetNext(pos));
        EXPECT_FALSE(k->IstUngueltig());
        if (k->GetLagenBerechnet() != 0) {
            ++ecken;
            EXPECT_EQ(k->Stichlagen().GetCount(), 2);
        } else {
            ++arme;
        }
    }
    EXPECT_EQ(ecken, 2);
    EXPECT_EQ(arme, 3);

    // The whole run (whose branch removal comes first) hands out figures
    // that all have layers, and no error.
    const Liste keine;
    CListeKonturenMitLagen ergebnis;
    ErrorVaskort fehler;
    ASSERT_TRUE(AutomatischPunchen(z, keine, keine, kToleranz, true, false, 3.0, ergebnis, &fehler));
    EXPECT_EQ(fehler.code, 0);
    EXPECT_FALSE(ergebnis.IsEmpty());
    for (POSITION pos = ergebnis.GetHeadPosition(); pos != nullptr;) {
        EXPECT_FALSE(ergebnis.GetNext(pos)->Lagen().IsEmpty());
    }
    ergebnis.DeleteAll();
}
