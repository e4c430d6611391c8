// Measuring: the transform, the reference points, the repeat codes, the
// repeat extent and the head rules.

#include "kalvo/MusterUmgebung.h"
#include "kalvo/darst/Messen.h"

using namespace muster_test;
using namespace muster_datei;

namespace {

// Group-1 code 133 with flag B: a repeat setting with the repeat code.
Satz Rapport(int code) {
    return Befehl(133, code, false, true);
}
Satz RapportSprung(int breiten) {
    // Puts a signed number of widths into one byte: -2 becomes 0xFE, which the reader has to take
    // as negative again.
    return Befehl(138, breiten & 0xFF);
}

struct RapportFall {
    int code;
    int faktor;
    int nadel;
};

class RapportCodeTest : public ::testing::TestWithParam<RapportFall> {};

TEST_P(RapportCodeTest, DecodesFactorAndNeedle) {
    EXPECT_EQ(RapportFaktor(GetParam().code), GetParam().faktor);
    EXPECT_EQ(RapportNadel(GetParam().code), GetParam().nadel);
}

// 1000, the first value past three digits, is treated like code 0: factor 1, needle 1. The codes
// 4, 204 and 999 come back in the test of the largest factor.
INSTANTIATE_TEST_SUITE_P(Codes, RapportCodeTest,
                         ::testing::Values(RapportFall{0, 1, 1}, RapportFall{2, 2, 2},
                                           RapportFall{4, 3, 2}, RapportFall{101, 4, 1},
                                           RapportFall{204, 6, 5}, RapportFall{999, 56, 13},
                                           RapportFall{1000, 1, 1}),
                         [](const auto& info) { return "Code" + std::to_string(info.param.code); });

TEST(Referenzpunkt, NamesTheNinePointsAndOriginOtherwise) {
    // Both extents are odd so that the rounding of the middle shows: (-100 + 301) / 2 = 100.5
    // gives 100, and (200 - 51) / 2 = 74.5 gives 74. The codes run row by row from the upper left,
    // 1..3 at the top and 7..9 at the bottom.
    const CRect r(-100, 200, 301, -51);  // left, top (y max), right, bottom (y min)
    const CPoint erwartet[11] = {{0, 0},     {-100, 200}, {100, 200}, {301, 200},
                                 {-100, 74}, {100, 74},   {301, 74},  {-100, -51},
                                 {100, -51}, {301, -51},  {0, 0}};
    for (int code = 0; code <= 10; ++code) {
        const CPoint p = Referenzpunkt(r, code);
        EXPECT_EQ(p.x, erwartet[code].x) << "code " << code;
        EXPECT_EQ(p.y, erwartet[code].y) << "code " << code;
    }
    // The largest byte value gives the origin too, like 0 and 10.
    EXPECT_EQ(Referenzpunkt(r, 255).x, 0);
}

class MessenTest : public MusterUmgebung {
protected:
    // A design of stitches from (0, 0) to (50, 20) then (100, 40), with the
    // header rectangle (10, 5)..(100, 40).
    std::string Muster(std::vector<Satz> davor = {}) {
        Inhalt inhalt;
        inhalt.saetze = davor;
        // Stitches are steps, not positions: twice (50, 20) leads to (100, 40).
        for (const Satz& s : {Stich(50, 20), Stich(50, 20), Ende()}) {
            inhalt.saetze.push_back(s);
        }
        // The rectangle starts at (10, 5) and not at the origin, so a test can tell whether it got
        // the header's rectangle or one measured from the stitches.
        SetzeRechteck(inhalt.kopfG, 10, 5, 100, 40);
        return Schreibe(inhalt);
    }
};

TEST_F(MessenTest, ScaleOneHundredAndNoAngleIsModeZeroAgain) {
    CMusterDarst darst(nullptr, Muster().c_str(), 1, 0, 16000);
    darst.SetFaktoren(100, 100, 30, 0);
    // An angle alone is enough for the matrix, even at 100 percent.
    EXPECT_EQ(Daten(darst).transformModus, TransformModus::kMatrix);
    // The matrix must be given up again here, not just filled with neutral values. 0x0305 splits
    // into start code 5 and end flags 3.
    darst.SetFaktoren(100, 100, 0, 0x0305);
    EXPECT_EQ(Daten(darst).transformModus, TransformModus::kKeine);
    EXPECT_EQ(Daten(darst).startCode, 5);
    EXPECT_EQ(Daten(darst).endFlags, 3);
    // Without a transform the header's rectangle is answered as it stands: width 100 - 10 = 90,
    // height 40 - 5 = 35.
    EXPECT_EQ(darst.GetMusterRect(), CRect(10, 40, 100, 5));
    CSize groesse;
    darst.GetMusterSize(&groesse);
    EXPECT_EQ(groesse.cx, 90);
    EXPECT_EQ(groesse.cy, 35);
}

TEST_F(MessenTest, DoubleScaleDoublesEveryPointAndTheRectangleHoldsTheOrigin) {
    CMusterDarst darst(nullptr, Muster().c_str(), 1, 0, 16000);
    darst.SetFaktoren(200, 200, 0, 0);
    EXPECT_EQ(TransformierePunkt(Daten(darst), 37, -11), CPoint(74, -22));
    // With a matrix the rectangle is measured from the transformed stitches, including the
    // starting point (0, 0). Doubling the header rectangle would give a left edge of 20 and a
    // bottom of 10 instead.
    EXPECT_EQ(darst.GetMusterRect(), CRect(0, 80, 200, 0));
    CSize groesse;
    darst.GetMusterSize(&groesse);
    EXPECT_EQ(groesse.cx, 200);
    EXPECT_EQ(groesse.cy, 80);
}

TEST_F(MessenTest, NinetyDegreesTurnsAQuarter) {
    CMusterDarst darst(nullptr, Muster().c_str(), 1, 0, 16000);
    darst.SetFaktoren(100, 100, 90, 0);
    // (x, y) becomes (y, -x) up to the truncation of the tiny cosine term
    // (the angle's pi is a little large: the term is slightly negative).
    const CPoint p = TransformierePunkt(Daten(darst), 100, 40);
    // One unit of tolerance, since the results are cut to whole numbers.
    EXPECT_NEAR(p.x, 40, 1);
    EXPECT_NEAR(p.y, -100, 1);
    const CRect r = darst.GetMusterRect();
    EXPECT_EQ(r.left, 0);
    // The turn is clockwise with y pointing up, so the design now lies below the origin: top 0,
    // bottom about -100.
    EXPECT_EQ(r.top, 0);
    EXPECT_NEAR(r.right, 40, 1);
    EXPECT_NEAR(r.bottom, -100, 1);
}

TEST_F(MessenTest, SetRotationLeavesTheHeaderRectangle) {
    CMusterDarst darst(nullptr, Muster().c_str(), 1, 0, 16000);
    darst.SetFaktoren(150, 150, 10, 0);
    // The setter answers the previous mode, and 4 is what SetFaktoren left. Both methods thus work
    // on the same mode.
    EXPECT_EQ(darst.SetRotation(1), 4);
    // The measured rectangle of the matrix is gone; a quarter turn does not turn this one either.
    EXPECT_EQ(darst.GetMusterRect(), CRect(10, 40, 100, 5));
    // The modes are quarter turns: 1 maps (x, y) to (y, -x), 2 to (-x, -y), 3 to (-y, x). The
    // corners of a turned rectangle are put in order again, left below right and top above bottom.
    // In mode 1, y from 2 to 4 becomes left 2 and right 4, and x from 1 to 3 becomes top -1 and
    // bottom -3.
    const struct {
        int modus;
        CPoint punkt;
        CRect rechteck;
    } faelle[] = {{0, {3, 7}, {1, 4, 3, 2}},
                  {1, {7, -3}, {2, -1, 4, -3}},
                  {2, {-3, -7}, {-3, -2, -1, -4}},
                  {3, {-7, 3}, {-4, 3, -2, 1}}};
    for (const auto& fall : faelle) {
        darst.SetRotation(fall.modus);
        EXPECT_EQ(TransformierePunkt(Daten(darst), 3, 7), fall.punkt) << fall.modus;
        EXPECT_EQ(TransformiereRechteck(Daten(darst), CRect(1, 4, 3, 2)), fall.rechteck)
            << fall.modus;
    }
}

struct RapportAusdehnungFall {
    const char* name;
    std::vector<Satz> saetze;
    long links;
    long rechts;
};

class RapportAusdehnungTest : public MessenTest,
                              public ::testing::WithParamInterface<RapportAusdehnungFall> {};

// Repeat count 3 (one copy on each side), width 100; the caller's design
// extent is [-50, 150].
TEST_P(RapportAusdehnungTest, WidensByTheCopiesOnly) {
    Inhalt inhalt;
    inhalt.saetze = GetParam().saetze;
    inhalt.saetze.push_back(Ende());
    CMusterDarst darst(nullptr, Schreibe(inhalt).c_str(), 1, 0, 16000);
    darst.SetRapportAnzahl(3);
    darst.SetRapportbreite(100);
    // Both variables are input and output: the call widens the extent it is given.
    long links = -50;
    long rechts = 150;
    EXPECT_EQ(darst.BestimmeMaxMustersizeMitRapportSprung(links, rechts, "egal"), 1);
    EXPECT_EQ(links, GetParam().links);
    EXPECT_EQ(rechts, GetParam().rechts);
}

// Code 2 has the factor 2, so one copy widens each side by 2 * 100: -50 - 200 = -250 and 150 + 200
// = 350. The jump by 3 widths adds 300 on the right, 650, and leaves the left alone. The jump back
// moves only the left edge; the right one stays at 150 and does not shrink.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RapportAusdehnungTest,
    ::testing::Values(
        // The mended end: a design without repeat records keeps its own width.
        RapportAusdehnungFall{"NoRepeatRecordsKeepTheDesignsWidth", {Stich(10, 0)}, -50, 150},
        RapportAusdehnungFall{"RepeatWithoutJump", {Rapport(2), Stich(10, 0)}, -250, 350},
        RapportAusdehnungFall{
            "RepeatWithOneJump", {Rapport(2), RapportSprung(3), Stich(10, 0)}, -250, 650},
        RapportAusdehnungFall{"JumpBack", {RapportSprung(-2)}, -350, 150}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessenTest, RepeatExtentWithoutEndRecordFails) {
    const std::string pfad = Schreibe({Rapport(2), Stich(10, 0)});
    CMusterDarst darst(nullptr, pfad.c_str(), 1, 0, 16000);
    darst.SetRapportAnzahl(3);
    darst.SetRapportbreite(100);
    long links = -50;
    long rechts = 150;
    // Opening refuses it already (the stitch section must end with the end
    // record), so nothing is read.
    EXPECT_EQ(darst.BestimmeMaxMustersizeMitRapportSprung(links, rechts, nullptr), 0);
    // On failure the caller's extent is overwritten with 0, not kept, so the values -50 and 150
    // are lost.
    EXPECT_EQ(links, 0);
    EXPECT_EQ(rechts, 0);
}

TEST_F(MessenTest, MultiHeadWidthAndLargestRepeatFactor) {
    const std::string pfad =
        Muster({Rapport(4), Satz{204, 0xD002}, Befehl(133, 999, false, false)});
    CMusterDarst darst(nullptr, pfad.c_str(), 1, 0, 16000);
    darst.SetKopfanzahl(6);
    darst.SetRapportbreite(250);
    long links = 0;
    long rechts = 2000;
    EXPECT_EQ(darst.BestimmeMaxMustersizeFuerMehrkopfKleinstick(links, rechts), 1);
    // The left edge moves by two repeat widths, 2 * 250.
    EXPECT_EQ(links, 500);
    // The measuring call has a side effect: it also sets this drawing mark in the object.
    EXPECT_EQ(Daten(darst).mehrkopfZeichnen, 1);
    // 4 gives 3, the group-16 record 204 gives 6, the record without flag B counts not.
    EXPECT_EQ(BestimmeGroesstenRapportFaktor(Daten(darst)), 6);
}

TEST_F(MessenTest, HeadRules) {
    Inhalt inhalt;
    inhalt.saetze = {Ende()};
    KopfSelektion zwei;
    zwei.nummer = 2;
    zwei.SetKopf(3, true);
    zwei.SetKopf(10, true);
    KopfSelektion leer;
    leer.nummer = 4;
    // The selections are stored without gaps but carry the numbers 2 and 4: they are looked up by
    // number, not by position.
    inhalt.kopfSelektionen = {zwei, leer};
    CMusterDarst darst(nullptr, Schreibe(inhalt).c_str(), 1, 0, 16000);
    const MusterDarstDaten& d = Daten(darst);
    // Selection 0 needs no entry in the list and means every head, so the first one is 1. Heads
    // count from 1, which leaves 0 free for "none".
    EXPECT_EQ(ErsterKopf(d, 0), 1);
    EXPECT_EQ(ErsterKopf(d, 2), 3);
    EXPECT_EQ(ErsterKopf(d, 3), 0);  // no such selection
    EXPECT_EQ(ErsterKopf(d, 4), 0);  // no head in it
    EXPECT_TRUE(IsKopfInSelektion(d, 10, 2));
    EXPECT_FALSE(IsKopfInSelektion(d, 4, 2));
    // Head 3 is in selection 2, but selection 3 does not exist, and a missing selection holds no
    // head.
    EXPECT_FALSE(IsKopfInSelektion(d, 3, 3));
    EXPECT_TRUE(IsKopfInSelektion(d, 200, 0));
}

// Heads above 64 have no bit in the 8-byte mask: they belong to selection 0 only.
TEST_F(MessenTest, HeadsAboveSixtyFourBelongToSelectionZeroOnly) {
    Inhalt inhalt;
    inhalt.saetze = {Ende()};
    KopfSelektion alle;
    alle.nummer = 1;
    // With every bit set, the mask itself cannot be the reason for a refusal; only the range of
    // the head number can.
    std::fill(std::begin(alle.maske), std::end(alle.maske), uint8_t(0xFF));
    inhalt.kopfSelektionen = {alle};
    CMusterDarst darst(nullptr, Schreibe(inhalt).c_str(), 1, 0, 16000);
    // Head 64 is the last bit of the mask, as the count starts at 1.
    EXPECT_TRUE(IsKopfInSelektion(Daten(darst), 64, 1));
    EXPECT_FALSE(IsKopfInSelektion(Daten(darst), 65, 1));
    EXPECT_FALSE(IsKopfInSelektion(Daten(darst), 255, 1));
    EXPECT_TRUE(IsKopfInSelektion(Daten(darst), 255, 0));
}

}  // namespace
