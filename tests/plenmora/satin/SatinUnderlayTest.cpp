#include <gtest/gtest.h>

#include <cmath>

#include "plenmora/parameters/SegmentParameter.h"
#include "plenmora/satin/SatinFixtures.h"

using namespace satin_test;

namespace {

struct Underlay {
    SegmentStruct record;
    CSegmentParameter p;
    CCurveElement piece;

    Underlay(const std::vector<Paar>& pairs, uint16_t bits) {
        ResetPlenmoraState();
        SetRails(record, pairs);
        record.m_UnterlegerArt = bits;
        record.m_UnterlegerDichte = 1000;
        p.Load(record);
        MakePiece(piece, record.m_Schiene1, record.m_Schiene2, record.m_DichteProSegment,
                  record.m_VerkuerzungProSegment);
    }
    ~Underlay() { ReleasePiece(piece); }
};

}  // namespace

TEST(SatinUnderlay, NoBitsChangesNothing) {
    Underlay u(Band(10, 100, 40, 10), 0x10);
    const uint8_t randArt = u.p.m_RandArt;
    const uint16_t runAbst = u.p.m_RunAbst;
    const uint16_t length = u.p.m_Stichlaenge;
    u.p.AddUnterleger(&u.piece);
    EXPECT_EQ(u.p.GetStichAnzahl(), 1);
    EXPECT_EQ(u.p.m_RandArt, randArt);
    EXPECT_EQ(u.p.m_RunAbst, runAbst);
    EXPECT_EQ(u.p.m_Stichlaenge, length);
    EXPECT_EQ(u.p.GetAbschnittRecord(), 0);
}

TEST(SatinUnderlay, SingleLineStopsFiveShort) {
    Underlay u(Band(10, 100, 40, 10), 0);
    u.p.m_RunAbst = 8;
    u.p.AddKonturUnterleger(&u.piece, 0, true);
    ASSERT_GT(u.p.GetStichAnzahl(), 3);
    const CSFloatVect last = u.p.GetLastStich();
    EXPECT_NEAR(last.x, 110 - 8 - 5, 0.5);
    EXPECT_NEAR(last.y, 8, 1e-3);
    EXPECT_EQ(u.p.m_RunAbst, 8);
}

TEST(SatinUnderlay, RunningCourseGoesRoundAndBack) {
    Underlay u(Band(10, 100, 40, 10), 0);
    u.p.m_RunAbst = 8;
    u.p.AddKonturUnterleger(&u.piece, 0, false);
    const CSFloatVect last = u.p.GetLastStich();
    EXPECT_NEAR(last.x, 10, 1e-3) << "ends at the first rail's start";
    EXPECT_NEAR(last.y, 0, 1e-3);
    bool onSecond = false;
    for (int i = 0; i < u.p.GetStichAnzahl(); ++i) {
        const CSFloatVect s = u.p.GetStich(i);
        onSecond = onSecond || std::fabs(s.y - 32) < 1e-3;
        EXPECT_GE(s.y, -1e-3);
        EXPECT_LE(s.y, 40 + 1e-3);
    }
    EXPECT_TRUE(onSecond);
}

TEST(SatinUnderlay, ZigzagOfTwoPointRailsIsOneStretchInsideTheBand) {
    for (uint16_t angle : {uint16_t(0), uint16_t(45)}) {
        Underlay u({{CSFloatVect(10, 0, 0), CSFloatVect(10, 40, 0)},
                    {CSFloatVect(110, 0, 0), CSFloatVect(110, 40, 0)}},
                   0);
        u.p.m_UnterlegerWinkel = angle;
        u.p.m_RunAbst = 5;
        u.p.BildeUnterlegerSchienen(u.piece);
        int32_t state = 1;
        u.p.AddZickzackUnterleger(state);
        EXPECT_GT(u.p.GetStichAnzahl(), 10) << angle;
        for (int i = 1; i < u.p.GetStichAnzahl(); ++i) {
            const CSFloatVect s = u.p.GetStich(i);
            EXPECT_GE(s.y, -1.0) << angle << " " << i;
            EXPECT_LE(s.y, 41.0) << angle << " " << i;
            EXPECT_GE(s.x, 9.0) << angle << " " << i;
            EXPECT_LE(s.x, 111.0) << angle << " " << i;
        }
        EXPECT_EQ(state & ~0x7, 0) << "a single stretch sets no corner bits";
    }
}

TEST(SatinUnderlay, EachBitLaysItsCourseAndRestoresTheSettings) {
    for (uint16_t bits : {uint16_t(0x1), uint16_t(0x2), uint16_t(0x4), uint16_t(0x8)}) {
        Underlay u(Band(10, 100, 40, 10), bits);
        const uint8_t randArt = u.p.m_RandArt;
        const uint8_t teilung = u.p.m_Teilung;
        u.p.AddUnterleger(&u.piece);
        EXPECT_GT(u.p.GetStichAnzahl(), 5) << bits;
        EXPECT_EQ(u.p.m_RandArt, randArt) << bits;
        EXPECT_EQ(u.p.m_Teilung, teilung) << bits;
        EXPECT_EQ(u.p.GetAbschnittRecord(), 0) << bits;
        EXPECT_EQ(u.p.m_InnenSchiene1.GetSize(), 0) << bits;
    }
}
