// The complex fill's construction records in the design's stitch data and
// its contour clean-up.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "model/EingabeKontext.h"
#include "model/outline/LochSchlitze.h"
#include "model/outline/OutlineObjectTestHilfen.h"
#include "model/stichdaten/DatenArray.h"

using namespace outline_test;

namespace {

// The two words of a stitch data record as a plain value, so that whole sequences can be compared
// and a mismatch printed.
struct Satz {
    WORD w0;
    WORD w1;
    bool operator==(const Satz&) const = default;
};

// Hexadecimal, because the record kinds in the second word are written that way in the
// expectations; GoogleTest uses this operator for its failure messages.
std::ostream& operator<<(std::ostream& os, const Satz& s) {
    return os << std::hex << "(0x" << s.w0 << ", 0x" << s.w1 << ")";
}

class KomplexStichdaten : public OutlineUmgebung {
protected:
    // The square 0..100 of four straight points, start (1000, 2000), end
    // offset (50, 20).
    void SetUp() override {
        OutlineUmgebung::SetUp();
        Setze(fill.GetAussenkurve(), Kontur({{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
        fill.SetStartpunkt(CFloatVect(1000, 2000));
        fill.SetEndOffset(CFloatVect(50, 20));
    }

    // Writes from the fill's start point as the current position.
    std::vector<Satz> Schreibe() {
        // Set anew for every call, because writing moves the position on to the end. Starting at
        // the fill's own start point keeps travel to it out of the expected records.
        kontext.m_StichdatenPosition = fill.GetStartpunkt();
        kontext.m_nErsterStich = 1;
        CDatenArray daten;
        EXPECT_EQ(fill.WriteStichdaten(&daten, CFloatVect(), &kontext), 1);
        std::vector<Satz> saetze;
        for (int i = 0; i < daten.GetSize(); ++i) {
            saetze.push_back({daten.GetAt(i).w0, daten.GetAt(i).w1});
        }
        return saetze;
    }

    COutlineObject fill;
    CEingabeKontext kontext;
};

TEST_F(KomplexStichdaten, SquareFillWritesItsConstructionGolden) {
    // Points are relative to the start: (100, 100) and not (1100, 2100). They begin at index 5,
    // and the end offset (50, 20) follows behind them; the tests below rely on these indices.
    const std::vector<Satz> erwartet = {
        {0x0100, 0xA301}, {0x0003, 0x850E}, {100, 0x850B},     {500, 0x8501},
        {0x0000, 0x8502}, {0, 0},           {100, 0},          {100, 100},
        {0, 100},         {0x8000 | 50, 20}, {0x0001, 0xC301},
    };
    EXPECT_EQ(Schreibe(), erwartet);
    // The travel to the end moved the writing position; the construction
    // points did not.
    EXPECT_EQ(kontext.m_StichdatenPosition, CFloatVect(1050, 2020));
}

// The low byte holds x and the high byte y. 200 is limited to 127 = 0x7F and -300 to -127 = 0x81.
// Halves round away from zero: 2.5 becomes 3, while -3.6 becomes -4 = 0xFC.
TEST_F(KomplexStichdaten, DirectionRecordIsClampedAndRoundedToSignedBytes) {
    struct Fall {
        CFloatVect richtung;
        WORD w0;
    };
    for (const Fall& f : {Fall{{200, 0}, 0x007F}, Fall{{-3.6f, 2.5f}, 0x03FC},
                          Fall{{0, -300}, 0x8100}}) {
        SCOPED_TRACE(f.w0);
        fill.SetStichlageLinie(CFloatVect(), f.richtung);
        const std::vector<Satz> saetze = Schreibe();
        ASSERT_GT(saetze.size(), 2u);
        EXPECT_EQ(saetze[2], (Satz{f.w0, 0x850B}));
    }
}

TEST_F(KomplexStichdaten, DivisionModesWriteTheirValueRecords) {
    fill.Teilung = kTeilungEinfach;
    fill.TeilungWert = uint16_t(-20);
    std::vector<Satz> saetze = Schreibe();
    EXPECT_EQ(saetze.front(), (Satz{0x0100, 0xA302}));
    // A negative value is written as its amount with the top bit as sign: -20 becomes 0x8000 | 20
    // = 0x8014.
    EXPECT_EQ(saetze[5], (Satz{0x8014, 0x8506}));
    EXPECT_EQ(saetze.back(), (Satz{0x0001, 0xC302}));

    fill.Teilung = kTeilungRhythmisch;
    fill.Rhythmus = -3;
    fill.Stichlaenge = 40;
    saetze = Schreibe();
    EXPECT_EQ(saetze.front(), (Satz{0x0100, 0xA30A}));
    // Rhythm and stitch length share one word, the amount 3 in the high byte and 40 = 0x28 in the
    // low one; the minus of the rhythm does not appear.
    EXPECT_EQ(saetze[4], (Satz{0x0328, 0x8505}));
}

TEST_F(KomplexStichdaten, HolesOfOnePointAreNotWrittenNorCounted) {
    fill.GetLochkurven().AddTail(Kontur({{5, 5}}));
    fill.GetLochkurven().AddTail(Kontur({{10, 10}, {20, 10, kKurve}, {20, 20}}));
    const std::vector<Satz> saetze = Schreibe();
    // The change to a curve is written after (20, 10), the point that carries the kind, and ahead
    // of (20, 20): a point's kind applies to the segment leaving it.
    const std::vector<Satz> loch = {
        {0x0101, 0x8511}, {0x0000, 0x8502}, {10, 10},         {20, 10},
        {0x0001, 0x8502}, {20, 20},         {0x0102, 0x8511},
    };
    // The hole sits between the nine records up to the last outer point and the two closing ones,
    // travel and end. The hole of one point adds nothing.
    ASSERT_EQ(saetze.size(), 9u + loch.size() + 2u);
    EXPECT_EQ(std::vector<Satz>(saetze.begin() + 9, saetze.begin() + 9 + long(loch.size())), loch);
}

TEST_F(KomplexStichdaten, PointsBeyondARecordWriteTheStitchesInstead) {
    // One coordinate too large for a point record is enough to give up the construction as a
    // whole, so no record of the 0xA3 group that opens it may appear.
    fill.GetAussenkurve().Add(CSFloatVect(20000, 0, kGerade));
    const std::vector<Satz> saetze = Schreibe();
    for (const Satz& s : saetze) {
        EXPECT_NE(s.w1 & 0xFF00, 0xA300) << s;
    }
}

// Only the outer contour decides: with one point left there the fill is empty, even though the
// hole has three.
TEST_F(KomplexStichdaten, IsEmptyBelowTwoOuterPoints) {
    EXPECT_FALSE(fill.IsEmpty());
    fill.GetAussenkurve().SetSize(1);
    fill.GetLochkurven().AddTail(Kontur({{10, 10}, {20, 10}, {20, 20}}));
    EXPECT_TRUE(fill.IsEmpty());
}

// Without layer lists all line densities are set, the added 400 included. With layer lists the
// curves get the new density, and the line density stays at 500.
TEST_F(KomplexStichdaten, CleanupSetsDensitiesOfCurvesOrOfLines) {
    fill.GetStichdichten().Add(400);
    EXPECT_TRUE(fill.CleanupKonturen(nullptr, Bereinigung::Dichte, 0, 300));
    EXPECT_EQ(fill.GetStichdichten().GetAt(0), 300);
    EXPECT_EQ(fill.GetStichdichten().GetAt(1), 300);

    COutlineObject gegliedert;
    Setze(gegliedert.GetAussenkurve(), Quadrat(0, 0, 100));
    gegliedert.SwitchToLagenListen();
    gegliedert.GetLagenListen().GetAt(0)->AddTail(new CLageOutl(100, 0));
    EXPECT_TRUE(gegliedert.CleanupKonturen(nullptr, Bereinigung::Dichte, 0, 300));
    EXPECT_EQ(gegliedert.GetStichdichten().GetAt(0), 500);
    EXPECT_EQ(gegliedert.GetLagenListen().GetAt(0)->GetAt(0)->GetDichte(), 300);
}

TEST_F(KomplexStichdaten, CleanupKeepsCornersOnCutMarksAndSetsConnections) {
    LochSchlitzKontur schlitze;
    fill.GetAussenkurve().Copy(schlitze.Kontur());
    CSFloatVectArray& kontur = fill.GetAussenkurve();
    for (int i = 0; i < kontur.GetSize(); ++i) {
        // Every point starts as a corner, so that the loop below can see exactly where the removal
        // left one standing.
        kontur.ElementAt(i).kind |= PointKind::Corner;
    }
    // The contour was filled directly, so the cuts must be read from its marks before the
    // clean-up.
    fill.UpdateSchnittListe();
    ASSERT_EQ(fill.GetSchnittAnzahl(), kLochSpalten * kLochZeilen);
    fill.SetCalculated(TRUE);
    EXPECT_TRUE(
        fill.CleanupKonturen(nullptr, Bereinigung::EckenEntfernen | Bereinigung::Kurve, 0, 0));
    for (int i = 0; i < kontur.GetSize(); ++i) {
        const uint16_t kind = kontur.GetAt(i).kind;
        const bool marke = (kind & (SchnittMarke::Start | SchnittMarke::Ende)) != 0;
        EXPECT_EQ((kind & PointKind::Corner) != 0, marke) << i;
        // The curved kind replaces the straight one; both bits set on one point would fail here.
        EXPECT_EQ(kind & (PointKind::Straight | PointKind::Curved), PointKind::Curved) << i;
    }
    EXPECT_EQ(fill.GetSchnittAnzahl(), kLochSpalten * kLochZeilen);
    EXPECT_FALSE(fill.IsCalculated());
}

TEST_F(KomplexStichdaten, CleanupWithoutPointFlagsChangesNothing) {
    // The result tells whether anything was changed, so no flags means false.
    EXPECT_FALSE(fill.CleanupKonturen(nullptr, 0, 0, 0));
}

}  // namespace
