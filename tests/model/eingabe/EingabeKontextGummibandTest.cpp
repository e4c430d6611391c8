// The rubber band of the next input point, across objects, blocks and the
// design's start and end points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EingabeUmgebung.h"
#include "model/gummiband/Gummiband.h"

namespace {

class EingabeGummibandTest : public EingabeUmgebung {
protected:
    // GetPoint counts from 1, so the loop runs up to and including GetAnzahl(). A read that fails
    // is reported at once, but its point is still appended, so the returned list has as many
    // entries as the band claims to hold.
    std::vector<CFloatVect> Punkte() const {
        std::vector<CFloatVect> punkte;
        for (int i = 1; i <= m_band.GetAnzahl(); ++i) {
            CFloatVect p;
            EXPECT_TRUE(m_band.GetPoint(&p, i));
            punkte.push_back(p);
        }
        return punkte;
    }
    // GoogleTest builds a new fixture object for each test, so no points carry over from one test
    // to the next.
    CGummiband m_band;
};

TEST_F(EingabeGummibandTest, WithoutBlockRestartsAtTheCursor) {
    m_band.RestartAt(CFloatVect(5, 5));
    // One point is added beforehand so that the count of 0 below proves the band was emptied. The
    // start point (5, 5) has to survive that.
    m_band.AddPoint(CFloatVect(1, 1), FALSE);
    m_kontext.PrepareGummiband(&m_band);
    EXPECT_EQ(m_band.GetAnzahl(), 0);
    EXPECT_EQ(m_band.GetStartpunkt(), CFloatVect(5, 5));
    m_kontext.PrepareGummiband(nullptr);  // no band: nothing to do
}

// One row of the table: einfuegen and endWahl are fed into the context and the design, punkte is
// the exact list expected back from Punkte().
struct NachLetztemFall {
    const char* name;
    BOOL einfuegen;
    int endWahl;
    std::vector<CFloatVect> punkte;
};

class GummibandNachLetztemTest : public EingabeGummibandTest,
                                 public ::testing::WithParamInterface<NachLetztemFall> {};

// Without a current object the band leaves the block's last object (origin
// (10, 0), raw stitches ending 2 further) and, when the design shows it,
// goes on to the design's end point.
TEST_P(GummibandNachLetztemTest, ContinuesAfterTheLastObject) {
    const NachLetztemFall& fall = GetParam();
    CDatenBaustein* block = m_design.NeuerBlock(CFloatVect(10, 0));
    CStichObject* stiche = RoheStiche(block, 3);
    m_kontext.SetElement(block);
    m_kontext.m_pObject = nullptr;
    m_kontext.m_pGemerktesObject = stiche;  // the element just closed
    m_kontext.SetEinfuegeModus(fall.einfuegen);
    m_design.m_endWahl = fall.endWahl;
    m_design.m_ende = CFloatVect(40, 7);
    m_kontext.PrepareGummiband(&m_band);
    EXPECT_EQ(m_band.GetStartpunkt(), CFloatVect(12, 0));
    // The band's first point repeats its start point, so even a band that goes nowhere else holds
    // one entry, (12, 0), and not zero.
    EXPECT_EQ(Punkte(), fall.punkte);
    EXPECT_EQ(m_kontext.GetBlock(), block);
    EXPECT_EQ(m_kontext.GetCurrentObject(), nullptr);  // only a copy moved
}

// The end point appears only when both bits of endWahl are set: 0x4001 gives two points, while
// 0x0001 or 0x4000 alone gives one. The first two rows show that insert and append mode give the
// same band when endWahl is 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GummibandNachLetztemTest,
    ::testing::Values(
        NachLetztemFall{"Insert", TRUE, 0, {CFloatVect(12, 0)}},
        NachLetztemFall{"Append", FALSE, 0, {CFloatVect(12, 0)}},
        NachLetztemFall{"EndPointShown", TRUE, 0x4001, {CFloatVect(12, 0), CFloatVect(40, 7)}},
        NachLetztemFall{"EndPointWithoutStitches", TRUE, 0x0001, {CFloatVect(12, 0)}},
        NachLetztemFall{"StitchesWithoutEndPoint", TRUE, 0x4000, {CFloatVect(12, 0)}}),
    [](const ::testing::TestParamInfo<NachLetztemFall>& info) {
        // GoogleTest appends this text to the test name, so each row needs a unique name made of
        // letters and digits.
        return std::string(info.param.name);
    });

TEST_F(EingabeGummibandTest, FirstPointJoinsThePreviousObject) {
    CDatenBaustein* block = m_design.NeuerBlock();
    RoheStiche(block, 3);
    // The first object's stitches lie at x = 0, 1, 2 and this one's at 5, 6, 7. Point 0 of this
    // object therefore has the neighbours (2, 0), the end of the object before, and (6, 0), its
    // own second point.
    CStichObject* zweite = RoheStiche(block, 3, CFloatVect(5, 0));
    Waehle(block, zweite);
    m_kontext.m_EditAuswahl.m_PunktIndex = 0;
    m_kontext.PrepareGummiband(&m_band);
    EXPECT_EQ(m_band.GetStartpunkt(), CFloatVect(5, 0));
    EXPECT_EQ(Punkte(), (std::vector<CFloatVect>{CFloatVect(2, 0), CFloatVect(6, 0)}));
    // Looking into the previous object must not disturb the selection: current object and point
    // index have to be the same after the call.
    EXPECT_EQ(m_kontext.GetCurrentObject(), zweite);
    EXPECT_EQ(m_kontext.m_EditAuswahl.m_PunktIndex, 0);
}

struct StartpunktFall {
    const char* name;
    int startWahl;
    int endWahl;
    bool mitStart;
};

class GummibandStartpunktTest : public EingabeGummibandTest,
                                public ::testing::WithParamInterface<StartpunktFall> {};

// The first point of the design's first object joins the design's start
// point only when the design shows the stitches to it.
TEST_P(GummibandStartpunktTest, FirstPointOfTheDesign) {
    // The bit 0x4000 for showing the stitches sits in endWahl, yet it also governs the join to the
    // start point. With startWahl 1 and endWahl 0 the band therefore has no start point.
    const StartpunktFall& fall = GetParam();
    CDatenBaustein* block = m_design.NeuerBlock();
    CStichObject* stiche = RoheStiche(block, 3);
    m_design.m_startWahl = fall.startWahl;
    m_design.m_endWahl = fall.endWahl;
    m_design.m_start = CFloatVect(-9, 4);
    Waehle(block, stiche);
    m_kontext.m_EditAuswahl.m_PunktIndex = 0;
    m_kontext.PrepareGummiband(&m_band);
    std::vector<CFloatVect> erwartet;
    // Order matters in the comparison: the design's start point comes before the selected point's
    // successor (1, 0), which is present in every row.
    if (fall.mitStart) {
        erwartet.push_back(CFloatVect(-9, 4));
    }
    erwartet.push_back(CFloatVect(1, 0));
    EXPECT_EQ(Punkte(), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, GummibandStartpunktTest,
                         ::testing::Values(StartpunktFall{"Shown", 1, 0x4000, true},
                                           StartpunktFall{"NoStartChoice", 0, 0x4000, false},
                                           StartpunktFall{"StitchesNotShown", 1, 0, false}),
                         [](const ::testing::TestParamInfo<StartpunktFall>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EingabeGummibandTest, FirstPointJoinsTheEndOfTheBlockBefore) {
    CDatenBaustein* vorher = m_design.NeuerBlock();
    RoheStiche(vorher, 3);
    CDatenBaustein* block = m_design.NeuerBlock(CFloatVect(20, 0));
    CStichObject* stiche = RoheStiche(block, 3);
    CFloatVect ende;
    // The expected join is asked of the earlier block itself, so it is not tied to a written-out
    // coordinate.
    vorher->GetEndPoint(ende);
    Waehle(block, stiche);
    m_kontext.m_EditAuswahl.m_PunktIndex = 0;
    m_kontext.PrepareGummiband(&m_band);
    // The second entry is the selected object's second stitch in design coordinates: block origin
    // 20 plus 1 gives (21, 0).
    EXPECT_EQ(Punkte(), (std::vector<CFloatVect>{ende, CFloatVect(21, 0)}));
    EXPECT_EQ(m_kontext.GetBlock(), block);
}

}  // namespace
