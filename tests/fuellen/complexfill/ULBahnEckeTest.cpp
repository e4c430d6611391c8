// The rebuilding of a course curve round a marked corner: the corner
// construction put between the two cuts, the old nodes carried over to the
// rebuilt curve and the corner node added at the course's end.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fuellen/complexfill/CxTestHilfen.h"
#include "fuellen/curves/CurveElement.h"
#include "fuellen/parameters/CxOutlineParameter.h"
#include "fuellen/records/SubBlockOutl.h"
#include "geometry/SFloatVect.h"
#include "geometry/Spline.h"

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
                                                        f.zweiter, bau, 1, 2, 460.0, 440.0,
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
