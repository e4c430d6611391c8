// The stitch types: the exact stitches of a straight 2-point row, the band
// of directions that decides the 2-point order, the 3-point arms, extra
// passes, and the invariants of all six types on the usual line shapes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PaillettenFixtures.h"
#include "plenmora/sequins/PaillettenBerechnen.h"

namespace {

using namespace Pailletten;
using namespace sequin_test;

constexpr uint16_t kDrop = 0x20E7;  // device 0, strip a

// The index of the n-th drop: the point before the n-th flagged point.
int DropIndex(const std::vector<Stich>& stiche, int n) {
    for (size_t i = 1; i < stiche.size(); ++i) {
        if (stiche[i].kind == kDrop && n-- == 0) {
            return int(i) - 1;
        }
    }
    return -1;
}

TEST(PaillettenSticharten, StraightTwoPointRowStitchesItsFirstTwoSequins) {
    CSFloatVectArray linie;
    Gerade(linie, 0.0, 0.0, 1000.0, 0.0);
    PaillettenStruct d = StandardDaten();
    d.endPunkt[0] = 1000.0;
    const std::vector<Stich> stiche = Berechnet(d, linie);
    // From 0.6 mm before the start; the side point 1 mm off; the drop into
    // the centre; the fastening stitch halfway to the next sequin.
    const Stich erwartet[] = {
        {-6, 0, 0},    {33, -10, 0}, {76, 0, 0},  {33, 0, 0},  {-6, 0, kDrop}, {33, 0, 0},
        {76, 0, 0},    {119, -10, 0}, {162, 0, 0}, {119, 0, 0}, {76, 0, kDrop}, {119, 0, 0},
        {162, 0, 0},
    };
    ASSERT_GT(stiche.size(), std::size(erwartet));
    for (size_t i = 0; i < std::size(erwartet); ++i) {
        EXPECT_NEAR(stiche[i].x, erwartet[i].x, 1e-3) << i;
        EXPECT_NEAR(stiche[i].y, erwartet[i].y, 1e-3) << i;
        EXPECT_EQ(stiche[i].kind, erwartet[i].kind) << i;
    }
}

TEST(PaillettenSticharten, TwoPointRowOutsideTheBandDropsFirst) {
    // Along -x and a little downwards (about 186 degrees): outside the band,
    // so each sequin is the drop followed by its fastening stitch.
    CSFloatVectArray linie;
    Gerade(linie, 1000.0, 100.0, 0.0, 0.0);
    PaillettenStruct d = StandardDaten();
    d.startPunkt[0] = 1000.0;
    d.startPunkt[1] = 100.0;
    const std::vector<Stich> stiche = Berechnet(d, linie);
    const int erster = DropIndex(stiche, 0);
    const int zweiter = DropIndex(stiche, 1);
    ASSERT_GT(erster, 0);
    EXPECT_EQ(zweiter - erster, 2);
    // The centre, then the fastening point 43 further along the line.
    EXPECT_NEAR(std::hypot(stiche[erster + 1].x - stiche[erster].x,
                           stiche[erster + 1].y - stiche[erster].y),
                43.0, 0.01);
}

TEST(PaillettenSticharten, ThreePointArmsOpenByTheStitchAngle) {
    CSFloatVectArray linie;
    Gerade(linie, 0.0, 0.0, 1000.0, 0.0);
    PaillettenStruct d = StandardDaten();
    d.stichart = int16_t(DialogStichart::DreiPunktReihe);
    d.endPunkt[0] = 1000.0;
    const std::vector<Stich> stiche = Berechnet(d, linie);
    const int i = DropIndex(stiche, 1);
    ASSERT_GT(i, 0);
    const Stich mitte = stiche[i];
    const double winkel[] = {120.0, 240.0};
    for (int a = 0; a < 2; ++a) {
        const Stich arm = stiche[i + 1 + 2 * a];
        EXPECT_NEAR(arm.x - mitte.x, 39.0 * std::cos(winkel[a] * kPi / 180.0), 1e-3) << a;
        EXPECT_NEAR(arm.y - mitte.y, 39.0 * std::sin(winkel[a] * kPi / 180.0), 1e-3) << a;
        EXPECT_NEAR(stiche[i + 2 + 2 * a].x, mitte.x, 1e-3);
    }
}

TEST(PaillettenSticharten, MehrSticheFourAddsTwoPassesPerSequin) {
    CSFloatVectArray linie;
    Gerade(linie, 0.0, 0.0, 1000.0, 0.0);
    PaillettenStruct d = StandardDaten();
    d.endPunkt[0] = 1000.0;
    const std::vector<Stich> einfach = Berechnet(d, linie);
    d.mehrStiche = 4;
    const std::vector<Stich> mehr = Berechnet(d, linie);
    int drops = 0;
    for (const Stich& s : einfach) {
        drops += s.kind == kDrop ? 1 : 0;
    }
    ASSERT_GT(drops, 5);
    // Each pass: centre, back, centre, fastening point.
    EXPECT_EQ(mehr.size(), einfach.size() + size_t(drops) * 2 * 4);
}

TEST(PaillettenSticharten, ReturnPassVisitsEverySequinWithTheOtherStrip) {
    CSFloatVectArray linie;
    Gerade(linie, 0.0, 0.0, 1000.0, 0.0);
    PaillettenStruct d = StandardDaten();
    d.endPunkt[0] = 1000.0;
    d.einmalUeberstechen = 1;
    d.anderesBandZurueck = 1;
    const std::vector<Stich> stiche = Berechnet(d, linie);
    std::vector<double> hin;
    std::vector<double> zurueck;
    for (size_t i = 1; i < stiche.size(); ++i) {
        if (stiche[i].kind == kDrop) {
            hin.push_back(stiche[i - 1].x);
        } else if (stiche[i].kind == 0x216B) {
            zurueck.insert(zurueck.begin(), stiche[i - 1].x);
        }
    }
    ASSERT_GT(hin.size(), 5u);
    ASSERT_EQ(hin.size(), zurueck.size());
    for (size_t i = 0; i < hin.size(); ++i) {
        EXPECT_NEAR(hin[i], zurueck[i], 1e-3);
    }
}

// ---- Invariants of every stitch type on every line shape.

struct Form {
    std::string name;
    void (*bauen)(CSFloatVectArray&, PaillettenStruct&);
    double toleranz;  // how far the engine's curve may lie off the polyline
    double gehrung;   // how much longer the parallel line's mitre is at a corner
};

void GeradeLinie(CSFloatVectArray& l, PaillettenStruct& d) {
    Gerade(l, 100.0, 50.0, 1100.0, 50.0);
    d.endPunkt[0] = 1100.0;
    d.endPunkt[1] = 50.0;
}

void RechterWinkel(CSFloatVectArray& l, PaillettenStruct& d) {
    Punkte(l, {Ecke(0, 0), Ecke(600, 0), Ecke(600, 600)});
    d.endPunkt[0] = 600.0;
    d.endPunkt[1] = 600.0;
}

void KreisLinie(CSFloatVectArray& l, PaillettenStruct& d) {
    Kreis(l, 500.0, 500.0, 300.0, 24);
    d.endPunkt[0] = 800.0;
    d.endPunkt[1] = 500.0;
}

// The end point beside the middle of the line: it is split there.
void FreiesEnde(CSFloatVectArray& l, PaillettenStruct& d) {
    Punkte(l, {Ecke(0, 0), Ecke(500, 0), Ecke(900, 300)});
    d.endPunkt[0] = 300.0;
    d.endPunkt[1] = 40.0;
}

struct TypFall {
    DialogStichart art;
    uint8_t lochZentrisch;
    uint8_t verdeckt;
};

// How far a drop may lie from the line: the E and uncovered V stitches place
// their sequins on the parallel line, the uncentred E stitch drops into the
// hole below the centre.
double DropAbstand(const PaillettenStruct& d, const TypFall& t) {
    if (t.art == DialogStichart::EStich) {
        return t.lochZentrisch == 1 ? 2.0 * d.ueberstechwert + (d.aussenY - d.innenY) / 2.0 + 0.5
                                    : d.innenY / 2.0 + d.ueberstechwert + d.lochAbstand + 0.5;
    }
    if (t.art == DialogStichart::VStich && t.verdeckt == 0) {
        return d.ueberstechwert + d.lochAbstand + 0.5;
    }
    return 0.01;
}

class PaillettenFormen : public testing::TestWithParam<Form> {};

// The circle's spline bulges up to r (1 - cos 7.5 degrees) = 2.6 beyond its
// 24 chords.
INSTANTIATE_TEST_SUITE_P(Formen, PaillettenFormen,
                         testing::Values(Form{"straight", &GeradeLinie, 0.0, 1.0},
                                         Form{"right angle", &RechterWinkel, 0.0, std::sqrt(2.0)},
                                         Form{"circle", &KreisLinie, 3.0, 1.0},
                                         Form{"free end", &FreiesEnde, 0.0, 1.06}));

TEST_P(PaillettenFormen, EveryTypeKeepsItsInvariants) {
    const Form& form = GetParam();
    const TypFall typen[] = {
        {DialogStichart::ZweiPunktReihe, 0, 0}, {DialogStichart::DreiPunktReihe, 0, 0},
        {DialogStichart::YStich, 0, 0},         {DialogStichart::YStich, 0, 1},
        {DialogStichart::IStich, 0, 0},         {DialogStichart::EStich, 0, 0},
        {DialogStichart::EStich, 1, 0},         {DialogStichart::VStich, 0, 0},
        {DialogStichart::VStich, 0, 1},
    };
    CSFloatVectArray andere;
    Punkte(andere, {Ecke(-300, 40), Ecke(200, 900)});
    {
        for (const TypFall& typ : typen) {
            for (uint8_t ohneRest : {uint8_t(0), uint8_t(1)}) {
                const std::string name = form.name + " type " + std::to_string(int(typ.art)) +
                                         (typ.lochZentrisch ? " centred" : "") +
                                         (typ.verdeckt ? " covered" : "") +
                                         (ohneRest ? " fitted" : "");
                CSFloatVectArray linie;
                PaillettenStruct d = StandardDaten();
                form.bauen(linie, d);
                d.stichart = int16_t(typ.art);
                d.lochZentrisch = typ.lochZentrisch;
                d.verdeckt = typ.verdeckt;
                d.ohneRest = ohneRest;
                d.eckeAnfahren = 1;
                const std::vector<Stich> stiche = Berechnet(d, linie);
                ASSERT_FALSE(stiche.empty()) << name;
                ASSERT_LE(stiche.size(), size_t(kMaxAusgabe)) << name;
                EXPECT_EQ(stiche.front().kind, 0) << name;
                int drops = 0;
                for (size_t i = 0; i < stiche.size(); ++i) {
                    ASSERT_FALSE(std::isnan(stiche[i].x) || std::isnan(stiche[i].y)) << name;
                    if (stiche[i].kind == 0) {
                        continue;
                    }
                    ASSERT_EQ(stiche[i].kind, kDrop) << name << " at " << i;
                    ++drops;
                    const Stich& drop = stiche[i - 1];
                    EXPECT_LE(LinienAbstand(linie, drop.x, drop.y), DropAbstand(d, typ) * form.gehrung + form.toleranz)
                        << name << " drop at " << i - 1;
                }
                EXPECT_GT(drops, 3) << name;
                // The same record again after a call with another line.
                Berechnet(d, andere);
                const std::vector<Stich> wieder = Berechnet(d, linie);
                ASSERT_EQ(wieder.size(), stiche.size()) << name;
                for (size_t i = 0; i < stiche.size(); ++i) {
                    ASSERT_EQ(wieder[i].x, stiche[i].x) << name << " at " << i;
                    ASSERT_EQ(wieder[i].y, stiche[i].y) << name << " at " << i;
                    ASSERT_EQ(wieder[i].kind, stiche[i].kind) << name << " at " << i;
                }
            }
        }
    }
}

}  // namespace
