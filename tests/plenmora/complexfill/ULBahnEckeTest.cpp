// The rebuilding of a course curve round a marked corner: the corner
// construction put between the two cuts, the old nodes carried over to the
// rebuilt curve and the corner node added at the course's end.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/SFloatVect.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

constexpr double kTol = 1e-3;

// A 240 x 80 course curve (30..270 x 10..90, first side along the bottom,
// second along the top) with upright rows at the given x, inside the
// 300 x 100 rectangle of its direction curve.
struct EckBau {
    explicit EckBau(const std::vector<double>& reihen) {
        int32_t counter = 0;
        cxtest::AddRechteck(p, 0, 0, 300, 100, {20, 150, 280}, counter);
        D = p.m_LagenKurven.GetHead();
        K.CreateSourceArrays();
        for (const CFloatVect& v : {CFloatVect(30, 10), CFloatVect(270, 10), CFloatVect(270, 90),
                                    CFloatVect(30, 90), CFloatVect(30, 10)}) {
            K.m_pSourcePoints->Add(CSFloatVect(v, PointKind::Straight | PointKind::Corner));
        }
        K.m_nLastSource = 4;
        K.m_ThirdSpline.Create(*K.m_pSourcePoints, 0, -1, K.m_nLastSource);
        for (double x : reihen) {
            CCurveNode n;
            n.m_dForward = x - 30.0;
            n.m_dBackward = 240.0 + 80.0 + 270.0 - x;
            n.m_nRowDistance = 400;
            K.m_Nodes.Add(n);
        }
    }
    // The two end points of node i on the course curve's reference spline.
    std::pair<CFloatVect, CFloatVect> Enden(int i) const {
        const CCurveNode n = K.m_Nodes.GetAt(i);
        return {K.m_ThirdSpline.GetPoint(n.m_dForward, -1),
                K.m_ThirdSpline.GetPoint(n.m_dBackward, -1)};
    }
    CCxOutlineParameter p;
    CCurveElement* D = nullptr;
    CCurveElement K;
};

bool Gleich(const CFloatVect& a, const CFloatVect& b) {
    return (a - b).GetLength() < kTol;
}

struct EckBauFall {
    const char* name;
    int ni;                         // 0: the course's start end, else its end
    bool X1;
    CSplinePos erster;              // the first and the second cut
    CSplinePos zweiter;
    std::vector<CFloatVect> bau;    // the construction; E and F at 1 and 2
    bool konturPunkte;
    std::vector<CFloatVect> punkte; // the source points afterwards
    std::vector<double> bleiben;    // the rows kept (x), in node order
};

}  // namespace

// The points strictly between the cuts give way to the construction (the
// contour reopened at the second cut when the stretch crosses the closing
// point); rows with an end in the cut-out stretch go, every other row keeps
// its two end points on the rebuilt curve, and the corner node from E and F
// becomes the first (start end) or the last node (end end).
TEST(BaueULBahnEcke, TheConstructionReplacesTheCutStretchAndTheRowsKeepTheirPoints) {
    const EckBauFall faelle[] = {
        {"end of the course, second length at E",
         1,
         true,
         CSplinePos(230.0, 0, 0),
         CSplinePos(10.0, 2, 0),
         {CFloatVect(280, 15), CFloatVect(285, 40), CFloatVect(285, 60), CFloatVect(280, 85)},
         false,
         {CFloatVect(30, 10), CFloatVect(260, 10), CFloatVect(280, 15), CFloatVect(285, 40),
          CFloatVect(285, 60), CFloatVect(280, 85), CFloatVect(260, 90), CFloatVect(30, 90),
          CFloatVect(30, 10)},
         {35, 40, 150, 255}},
        {"start of the course across the closing point, contour points",
         0,
         false,
         CSplinePos(40.0, 3, 0),
         CSplinePos(8.0, 0, 0),
         {CFloatVect(20, 45), CFloatVect(15, 30), CFloatVect(20, 15), CFloatVect(35, 5)},
         true,
         {CFloatVect(38, 10), CFloatVect(270, 10), CFloatVect(270, 90), CFloatVect(30, 90),
          CFloatVect(30, 50), CFloatVect(20, 45), CFloatVect(15, 30), CFloatVect(20, 15),
          CFloatVect(35, 5), CFloatVect(38, 10)},
         {40, 150, 255, 265}},
    };
    for (const EckBauFall& f : faelle) {
        EckBau b({35, 40, 150, 255, 265});
        std::vector<std::pair<CFloatVect, CFloatVect>> vorher;
        for (int i = 0; i < b.K.m_Nodes.GetSize(); ++i) {
            vorher.push_back(b.Enden(i));
        }
        CSFloatVectArray bau;
        for (const CFloatVect& v : f.bau) {
            bau.Add(CSFloatVect(v, PointKind::Straight | PointKind::Corner));
        }
        // No node of the direction curve lies in the cross-section's stretch.
        ASSERT_TRUE(CCxOutlineParameter::BaueULBahnEcke(&b.K, b.D, f.ni, f.X1, f.erster,
                                                        f.zweiter, bau, 1, 2, 440.0, 460.0,
                                                        CFloatVect(0, 0), f.konturPunkte))
            << f.name;
        const CSFloatVectArray& q = *b.K.m_pSourcePoints;
        ASSERT_EQ(q.GetSize(), int(f.punkte.size())) << f.name;
        for (int i = 0; i < q.GetSize(); ++i) {
            EXPECT_TRUE(Gleich(CFloatVect(q.GetAt(i)), f.punkte[size_t(i)])) << f.name << " " << i;
            EXPECT_EQ((q.GetAt(i).kind & PointKind::Closed) != 0, f.konturPunkte)
                << f.name << " " << i;
        }
        EXPECT_EQ(b.K.m_nLastSource, q.GetSize() - 1) << f.name;
        EXPECT_NEAR(b.K.m_pFirstRail->GetLength(), b.K.m_ThirdSpline.GetLength(), 1e-9) << f.name;

        ASSERT_EQ(b.K.m_Nodes.GetSize(), int(f.bleiben.size()) + 1) << f.name;
        const int eck = f.ni == 0 ? 0 : b.K.m_Nodes.GetSize() - 1;
        const auto [erste, zweite] = b.Enden(eck);
        EXPECT_TRUE(Gleich(zweite, f.X1 ? f.bau[1] : f.bau[2])) << f.name;
        EXPECT_TRUE(Gleich(erste, f.X1 ? f.bau[2] : f.bau[1])) << f.name;
        EXPECT_EQ(b.K.m_Nodes.GetAt(eck).m_nRowDistance, 400) << f.name;
        const int ab = f.ni == 0 ? 1 : 0;
        for (size_t k = 0; k < f.bleiben.size(); ++k) {
            const auto [a, z] = b.Enden(ab + int(k));
            const double x = f.bleiben[k];
            EXPECT_TRUE(Gleich(a, CFloatVect(x, 10))) << f.name << " row " << x;
            EXPECT_TRUE(Gleich(z, CFloatVect(x, 90))) << f.name << " row " << x;
        }
    }
}

// The corner rebuilding asks that the sub-blocks of the corner chain have
// the end sub-block as their chain successor. The area underlay works on
// the work list, whose copies carry no chain links (the copy takes over
// neither the links nor, for the underlay, the chain state): there the
// condition never holds and the course curves keep their corners.
TEST(PasseULBahnAnEckeAn, TheWorkListsCopiesCarryNoChainSuccessor) {
    cxtest::Band b(100, {150, 50}, {120, 90});
    ASSERT_EQ(b.bloecke.size(), 3u);
    b.p.m_LagenKurven.GetHead()->SetGebiet(0);
    b.bloecke[0]->m_pNaechster = b.bloecke[1];
    b.bloecke[1]->m_pNaechster = b.bloecke[2];
    b.p.KopiereGruppe(0, 1, 1, 0, b.p.m_SubBlocks3);
    const std::vector<CSubBlockOutl*> kopien = cxtest::Bloecke(b.p.m_SubBlocks3);
    ASSERT_EQ(kopien.size(), 3u);
    for (const CSubBlockOutl* k : kopien) {
        EXPECT_EQ(k->m_pNaechster, nullptr) << k->m_Nummer;
    }
}

namespace {

// A direction curve 200 x h whose bottom bends slightly at the given x (so
// that a corner's far node lies among the chords), with upright chords at
// the given x (first length on the bottom; a chord leans when its top x is
// given in oben); below it a neighbouring element
// 0..200 x -h..0 with its course curve 5..195 x (10 - h)..-10. The course
// curve of the direction curve is the rectangle k0..k1 with upright rows at
// the given x. S covers the first two chords, T the last two; the corner
// chain from either leads across the bottom into the neighbour and back
// across the bottom into the other one.
struct LEcke {
    LEcke(double h, const std::vector<double>& knicke, const std::vector<double>& sehnen,
          CFloatVect k0, CFloatVect k1, const std::vector<double>& reihen,
          const std::vector<double>& oben = {}) {
        int32_t counter = 0;
        CLagenKurve kurve;
        constexpr uint16_t kEcke = PointKind::Straight | PointKind::Corner;
        std::vector<double> unten = {200.0};
        unten.insert(unten.end(), knicke.begin(), knicke.end());
        unten.push_back(0.0);
        for (const CFloatVect& pt : {CFloatVect(0, 0), CFloatVect(0, h), CFloatVect(200, h)}) {
            kurve.m_Punkte.Add(CSFloatVect(pt.x, pt.y, kEcke));
        }
        for (double x : unten) {
            kurve.m_Punkte.Add(CSFloatVect(x, 0, kEcke));
        }
        for (size_t i = 0; i < sehnen.size(); ++i) {
            const double x = sehnen[i];
            size_t j = 0;
            while (unten[j + 1] >= x) {
                ++j;
            }
            CLagenAbschnitt a;
            a.m_Start = CSplinePos((i < oben.size() ? oben[i] : x) / 200.0, 1, 0);
            a.m_Ende = CSplinePos((unten[j] - x) / (unten[j] - unten[j + 1]), int(3 + j), 0);
            a.m_Dichte = 500;
            kurve.m_Abschnitte.Add(a);
        }
        p.AddLagenKurve(kurve, counter);
        cxtest::AddRechteck(p, 0, -h, 200, h, {150, 50}, counter);
        D = p.m_LagenKurven.GetHead();
        ND = p.m_LagenKurven.GetTail();
        p.m_UnterlegerFlaeche2 = 10;
        p.m_UnterlegerDichte = 2000;

        K = Rechteck(D->m_nNr, k0, k1);
        const double w = k1.x - k0.x;
        const double hk = k1.y - k0.y;
        for (double x : reihen) {
            CCurveNode n;
            n.m_dBackward = hk + x - k0.x;          // on the top
            n.m_dForward = 2 * hk + w + k1.x - x;  // on the bottom
            n.m_nRowDistance = 400;
            K->m_Nodes.Add(n);
        }
        NK = Rechteck(ND->m_nNr, CFloatVect(5, 10 - h), CFloatVect(195, -10));

        const int n = D->m_Nodes.GetSize();
        S = Block(D, 0, 1);
        T = Block(D, n - 2, n - 1);
        N = cxtest::ErzeugeEinfach(p, ND);
        bahn.m_KurvenNr = D->m_nNr;
    }
    CCurveElement* Rechteck(int16_t nr, CFloatVect a, CFloatVect b) {
        auto* k = new CCurveElement;
        k->m_nNr = nr;
        p.m_ULBahnKurven.AddTail(k);
        k->CreateSourceArrays();
        for (const CFloatVect& v : {a, CFloatVect(a.x, b.y), b, CFloatVect(b.x, a.y), a}) {
            k->m_pSourcePoints->Add(CSFloatVect(v, PointKind::Straight | PointKind::Corner));
        }
        k->m_nLastSource = 4;
        k->m_ThirdSpline.Create(*k->m_pSourcePoints, 0, -1, k->m_nLastSource);
        k->m_pFirstRail->CopySegments(k->m_ThirdSpline, -1, -1);
        return k;
    }
    CSubBlockOutl* Block(CCurveElement* e, int erste, int letzte) {
        CSubBlockOutl* b = cxtest::NeuerBlock(e, erste, letzte);
        b->m_Nummer = int32_t(p.m_SubBlocks.GetCount());
        p.m_SubBlocks.AddTail(b);
        return b;
    }
    // The course starts at S's bottom corner at its first chord (corner 1:
    // the direction curve turns before it).
    void StartEcke() {
        bahn.m_Ende1.m_pKettenEnde = S;
        S->SetMarkierteEcke(2, 1);
        S->SetEckenData(1, 1, N, 3, 3);
        N->m_pNaechster = S;
        N->SetEckenData(1, 3, T, 3, 1);
    }
    // The course ends at T's bottom corner at its last chord (corner 3: the
    // direction curve turns after it).
    void EndEcke() {
        bahn.m_Ende2.m_pKettenEnde = T;
        T->SetMarkierteEcke(0, 1);
        T->SetEckenData(3, 1, N, 1, 3);
        N->m_pNaechster = T;
        N->SetEckenData(3, 3, S, 1, 1);
    }
    std::vector<CFloatVect> Punkte() const {
        std::vector<CFloatVect> v;
        for (int i = 0; i < K->m_pSourcePoints->GetSize(); ++i) {
            v.push_back(K->m_pSourcePoints->GetAt(i));
        }
        return v;
    }
    // The x of every node with both its ends (first on the bottom, second
    // on the top), in node order.
    std::vector<CFloatVect> Knoten() const {
        std::vector<CFloatVect> v;
        for (int i = 0; i < K->m_Nodes.GetSize(); ++i) {
            const CCurveNode n = K->m_Nodes.GetAt(i);
            v.push_back(K->m_ThirdSpline.GetPoint(n.m_dForward, -1));
            v.push_back(K->m_ThirdSpline.GetPoint(n.m_dBackward, -1));
        }
        return v;
    }
    CCxOutlineParameter p;
    CCurveElement* D = nullptr;
    CCurveElement* ND = nullptr;
    CCurveElement* K = nullptr;
    CCurveElement* NK = nullptr;
    CSubBlockOutl* S = nullptr;
    CSubBlockOutl* T = nullptr;
    CSubBlockOutl* N = nullptr;
    CULBahn bahn;
};

LEcke StartFixture(CFloatVect k0 = CFloatVect(55, 10), CFloatVect k1 = CFloatVect(145, 90)) {
    return LEcke(100, {130, 70}, {150, 120, 90, 50}, k0, k1, {140, 100, 60});
}

void ErwartePunkte(const std::vector<CFloatVect>& ist, const std::vector<CFloatVect>& soll,
                   const char* name) {
    ASSERT_EQ(ist.size(), soll.size()) << name;
    for (size_t i = 0; i < ist.size(); ++i) {
        EXPECT_NEAR(ist[i].x, soll[i].x, 0.05) << name << " " << i;
        EXPECT_NEAR(ist[i].y, soll[i].y, 0.05) << name << " " << i;
    }
}

}  // namespace

// The course starts at the corner where the direction curve turns before
// the end chord (x = 150); the corner's far node is the bend at x = 130.
// The cross-section there meets the course curve at (130, 90) and (130, 10);
// the corner-side cut is the bottom hit, the node-side cut the first row's
// top end (140, 90). The construction is the direction curve's top between
// the row and the end chord moved in by the edge distance (E = (150, 90)),
// the corner point F straight below E by the cross-section's hit distance
// (80, less than 0.9 of the 100 to the neighbour's course curve) and the
// edge point G 10 from the bend towards the turn. The rows cut out go, the
// corner node from F and E comes first, and a row is made at the chord
// x = 120 whose cross-section meets both new sides once. (The far node's
// cross-section is interpolated between chords, with its ends in the
// chords' order, and the corner-side cut lies on the course curve's last
// segment: both once made the treatment give up.)
TEST(PasseULBahnAnEckeAn, AStartAtATurningCornerFollowsTheDirectionCurveRoundIt) {
    LEcke l = StartFixture();
    l.StartEcke();
    ASSERT_TRUE(l.p.PasseULBahnEndeAnEckeAn(l.bahn, l.K, 0, false));
    ErwartePunkte(l.Punkte(),
                  {{55, 10}, {55, 90}, {140, 90}, {140, 90}, {150, 90}, {150, 10}, {140, 0},
                   {130, 10}, {55, 10}},
                  "points");
    const CSFloatVectArray& q = *l.K->m_pSourcePoints;
    constexpr uint16_t kNeun = PointKind::Straight | PointKind::Corner;
    EXPECT_EQ(q.GetAt(2).kind, kNeun);                            // first cut
    EXPECT_NE(q.GetAt(3).kind & PointKind::Corner, 0);         // construction's first
    for (int i : {4, 5, 6}) {                                      // E, F, G
        EXPECT_EQ(q.GetAt(i).kind, kNeun) << i;
    }
    EXPECT_NE(q.GetAt(7).kind & PointKind::Corner, 0);         // second cut
    EXPECT_EQ(l.K->m_nLastSource, q.GetSize() - 1);
    EXPECT_NEAR(l.K->m_pFirstRail->GetLength(), l.K->m_ThirdSpline.GetLength(), 1e-9);
    ErwartePunkte(l.Knoten(),
                  {{150, 10}, {150, 90}, {120, 10}, {120, 90}, {100, 10}, {100, 90}, {60, 10},
                   {60, 90}},
                  "nodes");
    for (int i = 0; i < l.K->m_Nodes.GetSize(); ++i) {
        EXPECT_EQ(l.K->m_Nodes.GetAt(i).m_nRowDistance, 400) << i;
    }
}

// A cross-section at the far node that misses the course curve (the curve
// lies wholly before it) or meets it once leaves the course curve alone.
TEST(PasseULBahnAnEckeAn, ACrossSectionWithoutTwoHitsLeavesTheCurve) {
    const struct {
        const char* name;
        CFloatVect k0;
        CFloatVect k1;
    } faelle[] = {
        {"no hit", {55, 10}, {125, 90}},
        {"one hit", {55, 10}, {145, 110}},
    };
    for (const auto& f : faelle) {
        LEcke l = StartFixture(f.k0, f.k1);
        l.StartEcke();
        const std::vector<CFloatVect> vorher = l.Punkte();
        EXPECT_FALSE(l.p.PasseULBahnEndeAnEckeAn(l.bahn, l.K, 0, false)) << f.name;
        EXPECT_EQ(l.Punkte(), vorher) << f.name;
    }
}

// The course ends at the corner where the direction curve turns after the
// end chord (x = 30, corner 3), on a narrow curve (cross-section 40) whose
// far node, the bend at x = 100, lies 70 before it. The construction runs
// back from the corner: G 10 from the bend towards the turn, F below E,
// then the top from the corner chord to the last row (40). The chords
// between the bend and the corner give rows, also the one at x = 55, more
// than the cross-section's length from the bend (the stretch of chords is
// the one that holds the construction, not the one beyond the bend); the
// corner's own chord gives none beside the corner node.
TEST(PasseULBahnAnEckeAn, AnEndAtATurningCornerGetsARowAtEveryChordBeforeTheCorner) {
    LEcke l(40, {100}, {150, 120, 90, 55, 30}, CFloatVect(35, 10), CFloatVect(145, 30),
            {140, 100, 40});
    l.EndEcke();
    ASSERT_TRUE(l.p.PasseULBahnEndeAnEckeAn(l.bahn, l.K, 1, false));
    ErwartePunkte(l.Punkte(),
                  {{40, 30}, {145, 30}, {145, 10}, {100, 10}, {90, 0}, {30, 10}, {30, 30},
                   {40, 30}, {40, 30}},
                  "points");
    const std::vector<CFloatVect> knoten = l.Knoten();
    ASSERT_EQ(knoten.size(), 10u);
    const double xs[] = {140, 120, 90, 55, 30};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(knoten[2 * i].x, xs[i], 0.05) << i;       // first end on the bottom side
        EXPECT_NEAR(knoten[2 * i + 1].x, xs[i], 0.05) << i;   // second end on the top
        EXPECT_NEAR(knoten[2 * i + 1].y, 30, 0.05) << i;
    }
    // The corner node from F and E.
    EXPECT_NEAR(knoten[8].y, 10, 0.05);
    // The row at x = 55 ends on the edge from G to F.
    EXPECT_NEAR(knoten[6].y, 10.0 - 10.0 * 25.0 / 60.0, 0.05);
}

// The corner point needs room towards the neighbour: a neighbouring course
// curve that the line down from E misses, or that lies beyond the
// neighbour's own direction curve, leaves the course curve alone.
TEST(PasseULBahnAnEckeAn, WithoutRoomTowardsTheNeighbourTheCurveStays) {
    const struct {
        const char* name;
        CFloatVect n0;
        CFloatVect n1;
    } faelle[] = {
        {"neighbour's course curve not below E", {5, -90}, {140, -10}},
        {"neighbour's course curve beyond its direction curve", {5, -190}, {195, -110}},
        // The line down from E meets it 40 below E, yet it reaches up past
        // E's foot on the direction curve (the line up from that foot
        // meets it 50 above, short of E's 90).
        {"neighbour's course curve between the corner and E", {5, -90}, {195, 50}},
    };
    for (const auto& f : faelle) {
        LEcke l = StartFixture();
        l.StartEcke();
        CSFloatVectArray& q = *l.NK->m_pSourcePoints;
        q.RemoveAll();
        for (const CFloatVect& v :
             {f.n0, CFloatVect(f.n0.x, f.n1.y), f.n1, CFloatVect(f.n1.x, f.n0.y), f.n0}) {
            q.Add(CSFloatVect(v, PointKind::Straight | PointKind::Corner));
        }
        l.NK->m_ThirdSpline.Create(q, 0, -1, l.NK->m_nLastSource);
        const std::vector<CFloatVect> vorher = l.Punkte();
        EXPECT_FALSE(l.p.PasseULBahnEndeAnEckeAn(l.bahn, l.K, 0, false)) << f.name;
        EXPECT_EQ(l.Punkte(), vorher) << f.name;
    }
}

// The edge line from F to G may meet the neighbour's direction curve only at
// G: a notch in the neighbour's top edge that the line crosses 4 from G
// leaves the course curve alone.
TEST(PasseULBahnAnEckeAn, AnEdgeLineCrossingTheNeighboursDirectionCurveLeavesTheCurve) {
    LEcke l = StartFixture();
    l.StartEcke();
    CSFloatVectArray q;
    for (const CFloatVect& v : {CFloatVect(0, -100), CFloatVect(0, 0), CFloatVect(143, 0),
                                CFloatVect(143, 4), CFloatVect(147, 4), CFloatVect(147, 0),
                                CFloatVect(200, 0), CFloatVect(200, -100), CFloatVect(0, -100)}) {
        q.Add(CSFloatVect(v, PointKind::Straight | PointKind::Corner));
    }
    l.ND->m_pFirstRail->Create(q, 0, -1, -1);
    const std::vector<CFloatVect> vorher = l.Punkte();
    EXPECT_FALSE(l.p.PasseULBahnEndeAnEckeAn(l.bahn, l.K, 0, false));
    EXPECT_EQ(l.Punkte(), vorher);
}

// The far node's cross-section is the chord itself when one lies within
// 1.0 of it: a chord leaning from (110, 100) to (130.5, 0) meets the course
// curve over 80 / cos, and F lies exactly that far below E (a cross-section
// interpolated at the bend instead lies 0.04 off). A chord 1.5 away is not
// taken; the cross-section is interpolated there, leaning less.
TEST(PasseULBahnAnEckeAn, AChordWithin1OfTheFarNodeIsItsCrossSection) {
    const double schraeg = std::sqrt(80.0 * 80.0 + (20.5 * 0.8) * (20.5 * 0.8));
    struct Fall {
        const char* name;
        double unten, oben;  // the chord next to the bend at x = 130
        bool alsSehne;
    };
    const Fall faelle[] = {
        {"chord 0.5 from the far node", 130.5, 110.0, true},
        {"chord 1.5 from the far node", 131.5, 111.0, false},
    };
    for (const Fall& f : faelle) {
        LEcke l(100, {130, 70}, {150, f.unten, 90, 50}, CFloatVect(55, 10), CFloatVect(145, 90),
                {140, 100, 60}, {150, f.oben, 90, 50});
        l.StartEcke();
        ASSERT_TRUE(l.p.PasseULBahnEndeAnEckeAn(l.bahn, l.K, 0, false)) << f.name;
        const std::vector<CFloatVect> pt = l.Punkte();
        ASSERT_GE(pt.size(), 6u) << f.name;
        EXPECT_NEAR(pt[4].y, 90.0, 0.05) << f.name;  // E
        if (f.alsSehne) {
            EXPECT_NEAR(pt[5].y, 90.0 - schraeg, 0.005) << f.name;  // F
        } else {
            // Between the leaning chord and the upright one at x = 150 the
            // cross-section leans less.
            EXPECT_GT(pt[5].y, 90.0 - schraeg + 0.05) << f.name;
            EXPECT_LT(pt[5].y, 10.0) << f.name;
        }
    }
}
