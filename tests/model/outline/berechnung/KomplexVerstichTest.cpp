// The complex fill's tie-in and tie-off stitches: a profile laid along the
// row ends at the start or the end of the fill.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <initializer_list>
#include <utility>

#include "model/outline/OutlineObjectTestHilfen.h"
#include "model/outline/berechnung/OutlineVerstich.h"
#include "parameters/VerstickProfil.h"

using namespace outline_test;

namespace {

// n rows of length 100 standing on the x axis, 10 apart.
void Reihen(CSFloatVectArrayList& liste, int n) {
    for (int i = 0; i < n; ++i) {
        const float x = 10.0f * float(i);
        liste.AddTail(Kontur({{x, 0}, {x, 100}}));
    }
}

// Stores a profile in editor units (ten per design unit).
void Profil(bool tieOff, int nummer, std::initializer_list<std::pair<int, int>> punkte) {
    CVerstickPunktArray p;
    for (const auto& [x, y] : punkte) {
        p.Add(CPoint(x, y));
    }
    ASSERT_TRUE(CVerstickProfil(tieOff, nummer).Save(p));
}

std::vector<CFloatVect> Punkte(const CSFloatVectArray& stiche) {
    std::vector<CFloatVect> v;
    for (int i = 0; i < stiche.GetSize(); ++i) {
        v.push_back(CFloatVect(stiche.GetAt(i)));
        EXPECT_EQ(stiche.GetAt(i).kind, 0);
    }
    return v;
}

MATCHER_P2(Nahe, x, y, "") {
    return std::fabs(arg.x - x) < 1e-3 && std::fabs(arg.y - y) < 1e-3;
}

class KomplexVerstich : public OutlineUmgebung {
protected:
    COutlineObject fill;
    CSFloatVectArray stiche;
};

TEST_F(KomplexVerstich, BorderPathHelpers) {
    CSFloatVectArrayList reihen;
    Reihen(reihen, 6);
    EXPECT_DOUBLE_EQ(GetRandPfadLaenge(reihen, 0), 50.0);
    struct Fall {
        float x;
        int reihe;
    };
    for (const Fall& f : {Fall{0, 0}, Fall{10, 0}, Fall{10.5f, 1}, Fall{50, 4}, Fall{80, 5}}) {
        EXPECT_EQ(FindeReiheBeiLaenge(reihen, 0, f.x), reihen.GetAt(f.reihe)) << f.x;
    }
    CFloatVect p;
    GetProfilPunkt(p, reihen, 0, 25, 50, 0.15f, 0.85f);
    EXPECT_THAT(p, Nahe(25, 50));
    // Beyond the path's end: the last row; y into the margins.
    GetProfilPunkt(p, reihen, 0, 80, 99, 0.15f, 0.85f);
    EXPECT_THAT(p, Nahe(50, 85));
    GetProfilPunkt(p, reihen, 1, 0, 2, 0.15f, 0.85f);
    EXPECT_THAT(p, Nahe(0, 85));
    reihen.DeleteAll();
}

TEST_F(KomplexVerstich, ProfileLongerThanThePathIsCompressedAlong) {
    Reihen(fill.m_RasterlinienStartEnde.m_StartLinien, 6);
    Profil(false, 1, {{0, 250}, {1000, 250}});
    ASSERT_TRUE(fill.BerechneAnstick(stiche, 1));
    EXPECT_THAT(Punkte(stiche), ::testing::ElementsAre(Nahe(0, 50), Nahe(50, 50)));
}

TEST_F(KomplexVerstich, HighProfileIsScaledAcrossIntoTheMargins) {
    Reihen(fill.m_RasterlinienStartEnde.m_StartLinien, 6);
    Profil(false, 2, {{0, 0}, {0, 5000}});
    ASSERT_TRUE(fill.BerechneAnstick(stiche, 2));
    // 0.14 of 500 units: 70 across, between the 15 % margins.
    EXPECT_THAT(Punkte(stiche), ::testing::ElementsAre(Nahe(0, 15), Nahe(0, 85)));
}

TEST_F(KomplexVerstich, PointsNearerThanTheMinimumStitchAreDropped) {
    Reihen(fill.m_RasterlinienStartEnde.m_StartBlockLinien, 6);
    Reihen(fill.m_RasterlinienStartEnde.m_StartLinien, 4);
    Profil(false, 3, {{0, 250}, {20, 250}, {600, 250}});
    ASSERT_TRUE(fill.BerechneAnstick(stiche, 3));
    EXPECT_THAT(Punkte(stiche), ::testing::ElementsAre(Nahe(0, 50), Nahe(50, 50)));
}

TEST_F(KomplexVerstich, TieOffStartsAtTheLastStitchFromTheChosenList) {
    fill.GetStiche().Add(CSFloatVect(0, 0, 0));
    fill.GetStiche().Add(CSFloatVect(10, 100, 0));
    Reihen(fill.m_RasterlinienStartEnde.m_EndeLinien, 3);
    Reihen(fill.m_RasterlinienStartEnde.m_EndeBlockLinien, 6);
    fill.m_RasterlinienStartEnde.m_EndeFlag = 1;
    Profil(true, 1, {{600, 250}, {0, 250}});
    ASSERT_TRUE(fill.BerechneVerstick(stiche, 1));
    // The end at y 100 is nearer to the last stitch; relative to it.
    EXPECT_THAT(Punkte(stiche), ::testing::ElementsAre(Nahe(-10, -50), Nahe(40, -50)));
}

TEST_F(KomplexVerstich, FailuresAppendNothing) {
    Profil(false, 1, {{0, 250}, {1000, 250}});
    Profil(false, 4, {{0, 250}});
    stiche.Add(CSFloatVect(1, 1, 0));
    RASTERLINIEN_START_ENDE& r = fill.m_RasterlinienStartEnde;
    Reihen(r.m_StartLinien, 3);
    Reihen(r.m_StartBlockLinien, 3);
    EXPECT_FALSE(fill.BerechneAnstick(stiche, 1));
    Reihen(r.m_StartLinien, 3);
    EXPECT_FALSE(fill.BerechneAnstick(stiche, 0));
    EXPECT_FALSE(fill.BerechneAnstick(stiche, 4));
    EXPECT_FALSE(fill.BerechneVerstick(stiche, 1));
    r.m_StartLinien.GetAt(0)->Add(CSFloatVect(0, 200, 0));
    EXPECT_FALSE(fill.BerechneAnstick(stiche, 1));
    EXPECT_EQ(stiche.GetSize(), 1);
}

}  // namespace
