#include <gtest/gtest.h>

#include "../ModelUmgebung.h"
#include "model/segment/SegmentObject.h"
#include "platform/core/Profile.h"

namespace {

constexpr uint16_t kDef = SegmentPunkt::Definiert | PointKind::Straight;

// A straight satin 40 wide and 200 long, a rung every 20.
void Balken(CSegmentObject& s, int16_t dichte = 400) {
    for (int i = 0; i <= 10; ++i) {
        const float x = float(i * 20);
        s.AddIndex(CSFloatVect(x, 0, kDef), CSFloatVect(x, 40, kDef), CSFloatVect(x, 20, 1), 100,
                   dichte);
    }
}

class SegmentBerechnung : public ModelUmgebung {};

TEST_F(SegmentBerechnung, RailSatinCalculatesAndClearsTheError) {
    CSegmentObject s;
    Balken(s);
    s.SetFehlerCode(-3);
    EXPECT_NE(s.CalcStiche(nullptr, 1, CFloatVect()), FALSE);
    EXPECT_EQ(s.GetFehlerCode(), 0);
    EXPECT_EQ(s.IsCalculated(), TRUE);
    EXPECT_EQ(s.GetStichStatus(), 0);
    EXPECT_EQ(s.IsVerstickenFaellig(), 1);
    ASSERT_GT(s.GetStichAnzahl(), 10);
    // Every stitch lies on the column, with a little room for the pull.
    for (int i = 0; i < s.GetStichAnzahl(); ++i) {
        const CSFloatVect p = s.GetStiche().GetAt(i);
        EXPECT_GE(p.x, -5.0f) << i;
        EXPECT_LE(p.x, 205.0f) << i;
        EXPECT_GE(p.y, -5.0f) << i;
        EXPECT_LE(p.y, 45.0f) << i;
    }
    // Calculated: a second call does nothing; marked again it gives the same.
    CSFloatVectArray erste(s.GetStiche());
    s.GetStiche().RemoveAll();
    EXPECT_EQ(s.CalcStiche(nullptr, 1, CFloatVect()), TRUE);
    EXPECT_EQ(s.GetStichAnzahl(), 0);
    s.SetCalculated(FALSE);
    s.CalcStiche(nullptr, 1, CFloatVect());
    ASSERT_EQ(s.GetStichAnzahl(), erste.GetSize());
    for (int i = 0; i < erste.GetSize(); ++i) {
        EXPECT_EQ(CFloatVect(s.GetStiche().GetAt(i)), CFloatVect(erste.GetAt(i))) << i;
    }
}

TEST_F(SegmentBerechnung, HandEditedStitchesStay) {
    CSegmentObject s;
    Balken(s);
    s.GetStiche().Add(CSFloatVect(1, 2, 0));
    s.SetStichStatus(1);
    EXPECT_EQ(s.CalcStiche(nullptr, 1, CFloatVect()), TRUE);
    EXPECT_EQ(s.GetStichAnzahl(), 1);
}

TEST_F(SegmentBerechnung, IncompleteSatinsDoNotCalculate) {
    CSegmentObject leer;
    EXPECT_EQ(leer.CalcStiche(nullptr, 1, CFloatVect()), FALSE);

    CSegmentObject einzeln;
    einzeln.AddIndex(CSFloatVect(0, 0, kDef), CSFloatVect(0, 40, kDef),
                     CSFloatVect(0, 20, SegmentPunkt::Mittelmarke));
    EXPECT_EQ(einzeln.CalcStiche(nullptr, 1, CFloatVect()), FALSE);

    CSegmentObject offen;
    Balken(offen);
    offen.Schiene1().ElementAt(3).kind = PointKind::Straight;
    offen.SetFehlerCode(-9);
    EXPECT_EQ(offen.CalcStiche(nullptr, 1, CFloatVect()), FALSE);
    EXPECT_EQ(offen.GetFehlerCode(), -9);
    EXPECT_EQ(offen.IsCalculated(), FALSE);
}

TEST_F(SegmentBerechnung, LowDensitiesAreRaisedInTheObject) {
    CSegmentObject s;
    Balken(s, 50);
    s.CalcStiche(nullptr, 1, CFloatVect());
    EXPECT_EQ(s.GetStichdichte(0), 200);
    EXPECT_EQ(s.GetStichdichte(10), 200);
}

TEST_F(SegmentBerechnung, RampProfileIsReadBeforeTheCall) {
    WriteProfileString("Einstellungen", "Rampe3", "1 2 3 4 5");
    CSegmentObject s;
    Balken(s);
    s.RampeNr = 3;
    s.CalcStiche(nullptr, 1, CFloatVect());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.RampenWerte[i], i + 1);
    }
    CSegmentObject ohne;
    Balken(ohne);
    ohne.RampenWerte[2] = 7;
    ohne.CalcStiche(nullptr, 1, CFloatVect());
    EXPECT_EQ(ohne.RampenWerte[2], 0);
}

TEST_F(SegmentBerechnung, CentreLineSatinCalculates) {
    CSegmentObject s;
    s.SetBreite(40);
    for (int i = 0; i <= 10; ++i) {
        const CSFloatVect p(i * 20.0, 0, 1);
        s.AddIndex(CSFloatVect(p, 0), CSFloatVect(p, 0),
                   CSFloatVect(p, uint16_t(1 | SegmentPunkt::Mittelmarke)));
    }
    EXPECT_NE(s.CalcStiche(nullptr, 1, CFloatVect()), FALSE);
    EXPECT_GT(s.GetStichAnzahl(), 10);
    EXPECT_EQ(s.IsComplete(), TRUE);
}

}  // namespace
