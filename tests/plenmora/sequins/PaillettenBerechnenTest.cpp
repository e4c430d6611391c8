// The sequin engine end to end: the branch of the running export, the flag
// words after each drop, the refused records, and the invariants every
// stitch type keeps on the usual line shapes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PaillettenFixtures.h"
#include "plenmora/exports/RunningExport.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/records/RunningStructs.h"

namespace {

using namespace Pailletten;
using namespace sequin_test;

// Set in the flag words of both devices and of strip a, strip b and twin, so DropPunkte finds
// drops without knowing the sequin mode.
constexpr uint16_t kSequinBit = 0x2000;

// A running record with the sequin flag set and the standard device.
void SequinRecord(RunningStruct& r) {
    r.m_PaillettenModus = 1;
    r.m_PaillettenWert1 = 1;                  // one intermediate stitch
    // From the third entry on, 20, 6, 30, 10, 30, 120 and 0 are the numbers StandardDaten uses
    // from abstand to toleranzwinkel, in the same order.
    const int16_t werte[10] = {1, 1, 20, 6, 30, 10, 30, 120, 0, 0};
    for (int i = 0; i < 10; ++i) {
        r.m_PaillettenWerte[i] = werte[i];
    }
    r.m_PaillettenGroesseAussen[0] = 66;
    r.m_PaillettenGroesseAussen[1] = 66;
    r.m_PaillettenGroesseInnen[0] = 20;
    r.m_PaillettenGroesseInnen[1] = 20;
    Gerade(r.m_Linie, 0.0, 0.0, 1000.0, 0.0);
    // Lies on the line's end, so the line runs whole; an end point nearest to some inner spot
    // would split it there.
    r.m_EndPunkt = CFloatVect(1000.0, 0.0);
}

// Compares the whole flag word, not just the sequin bit, so drops of different strips are counted
// apart and flag 0 counts the plain points.
int Drops(const std::vector<Stich>& stiche, uint16_t flag) {
    int n = 0;
    for (const Stich& s : stiche) {
        n += s.kind == flag ? 1 : 0;
    }
    return n;
}

struct CodeFall {
    int16_t modus;
    uint16_t flag;
};

// The modes 0, 6 and -1 must all fall back to device 0 with strip a, and so to 0x20E7.
TEST(PaillettenBerechnen, SequinModeSetsTheFlagWordAfterEachDrop) {
    const CodeFall faelle[] = {{0, 0x20E7}, {6, 0x20E7}, {-1, 0x20E7}, {1, 0x22F7},
                               {2, 0x216B}, {4, 0x21EF}, {5, 0x23FF}};
    for (const CodeFall& f : faelle) {
        RunningStruct r;
        SequinRecord(r);
        r.m_PaillettenEinrichtung = f.modus;
        CSFloatVectArray out;
        ASSERT_EQ(RunningBerechnen(r, out, 0), kRunningBerechnet) << f.modus;
        const std::vector<Stich> stiche = Lesen(out);
        ASSERT_FALSE(stiche.empty());
        // The flag sits on the point after the drop, so the first point can't carry one.
        EXPECT_EQ(stiche.front().kind, 0);
        EXPECT_GT(Drops(stiche, f.flag), 5) << f.modus;
        for (const Stich& s : stiche) {
            EXPECT_TRUE(s.kind == 0 || s.kind == f.flag) << f.modus << " " << s.kind;
        }
    }
}

TEST(PaillettenBerechnen, TwinStripGivesNoFlagForTheOtherStripsDrops) {
    // Both options make the line run forth and back with the other strip used on the return. Mode
    // 4 already drops from both strips, so its return has no other strip to name and those drops
    // keep flag 0. Mode 2 names strip b on the way out and strip a on the way back.
    for (int16_t modus : {int16_t(4), int16_t(2)}) {
        RunningStruct r;
        SequinRecord(r);
        r.m_PaillettenEinrichtung = modus;
        r.m_PaillettenOptionen[4] = 1;  // "Einmal überstechen"
        r.m_PaillettenOptionen[5] = 1;  // "Anderes Band zurück"
        CSFloatVectArray out;
        ASSERT_EQ(RunningBerechnen(r, out, 0), kRunningBerechnet);
        const std::vector<Stich> stiche = Lesen(out);
        if (modus == 4) {
            // Twin: only the forward drops are flagged.
            EXPECT_GT(Drops(stiche, 0x21EF), 5);
            // The two counts add up to the whole output only if no third flag word occurs.
            EXPECT_EQ(Drops(stiche, 0x21EF) + Drops(stiche, 0), int(stiche.size()));
        } else {
            // Strip b forward, strip a on the way back, as many of each.
            EXPECT_GT(Drops(stiche, 0x216B), 5);
            EXPECT_EQ(Drops(stiche, 0x216B), Drops(stiche, 0x20E7));
        }
    }
}

TEST(PaillettenBerechnen, RefusedRecordsReturnMinusOneWithEmptyOutput) {
    struct Fall {
        std::string name;
        int16_t form;
        std::vector<CSFloatVect> linie;
    };
    const Fall faelle[] = {
        {"form 5", 5, {Ecke(0, 0), Ecke(500, 0)}},
        {"form -1", -1, {Ecke(0, 0), Ecke(500, 0)}},
        {"one point", 0, {Ecke(10, 10)}},
        {"no point", 0, {}},
        {"two equal points", 0, {Ecke(10, 10), Ecke(10, 10)}},
    };
    for (const Fall& f : faelle) {
        RunningStruct r;
        SequinRecord(r);
        // SequinRecord has already stored a usable line; without clearing it, the short lines
        // would merely be appended and not be refused.
        r.m_Linie.RemoveAll();
        Punkte(r.m_Linie, f.linie);
        r.m_PaillettenForm = f.form;
        CSFloatVectArray out;
        // A point left in the output beforehand shows that a refused call empties the array
        // instead of leaving it untouched.
        out.Add(CSFloatVect(1, 2, 0));
        EXPECT_EQ(RunningBerechnen(r, out, 0), kRunningKeineStiche) << f.name;
        EXPECT_EQ(out.GetSize(), 0) << f.name;
    }
}

// Lengths are in tenths of a millimetre, so 30 is the 3 mm default. The gap less two overstitches
// is 100 - 2 * 6 = 88, longer than 30, so the limit really takes effect and cuts it into three
// stitches of 29.33.
TEST(PaillettenBerechnen, MaxRunningStitchZeroBehavesAsThreeMillimetres) {
    // "Abstand" 100: the gap is cut into running stitches of at most this.
    CSFloatVectArray linie;
    Gerade(linie, 0.0, 0.0, 1000.0, 0.0);
    PaillettenStruct d = StandardDaten();
    d.abstand = 100;
    d.endPunkt[0] = 1000.0;
    for (uint8_t ohneRest : {uint8_t(0), uint8_t(1)}) {
        d.ohneRest = ohneRest;
        // Set again in each pass, because the pass before leaves 30 behind.
        d.maxSteppstich = 0;
        const std::vector<Stich> null = Berechnet(d, linie);
        d.maxSteppstich = 30;
        const std::vector<Stich> dreissig = Berechnet(d, linie);
        ASSERT_GT(null.size(), 20u);
        ASSERT_EQ(null.size(), dreissig.size());
        for (size_t i = 0; i < null.size(); ++i) {
            EXPECT_EQ(null[i].x, dreissig[i].x) << i;
        }
    }
}

TEST(PaillettenBerechnen, TravelLengthZeroBehavesAsThreeMillimetres) {
    CSFloatVectArray linie;
    Gerade(linie, 200.0, 100.0, 900.0, 100.0);
    PaillettenStruct d = StandardDaten();
    d.endPunkt[0] = 900.0;
    d.endPunkt[1] = 100.0;
    CSFloatVectArray a;
    CSFloatVectArray b;
    d.holstichLaenge = 0;
    ASSERT_EQ(PaillettenBerechnen(d, linie, a), kPaillettenBerechnet);
    d.holstichLaenge = 30;
    ASSERT_EQ(PaillettenBerechnen(d, linie, b), kPaillettenBerechnet);
    const std::vector<Stich> sa = Lesen(a);
    const std::vector<Stich> sb = Lesen(b);
    ASSERT_EQ(sa.size(), sb.size());
    for (size_t i = 0; i < sa.size(); ++i) {
        EXPECT_EQ(sa[i].x, sb[i].x);
        EXPECT_EQ(sa[i].y, sb[i].y);
    }
    // The straight travel from the origin to (200, 100) at about 3 mm.
    EXPECT_NEAR(sa[0].x, 200.0 / 7.0, 1e-3);
}

// With lochZentrisch set, the distance is half the difference of the outer and inner size, (70 -
// 24) / 2 = 23, and the given 3 is ignored. The second PaillettenParameter call on the same
// context must replace the earlier value.
TEST(PaillettenBerechnen, HoleCentredDeviceTakesItsHoleDistanceFromTheSizes) {
    PaillettenStruct d = StandardDaten();
    d.aussenY = 70;
    d.innenY = 24;
    d.lochAbstand = 3;
    auto k = NeuerPaillettenKontext();
    PaillettenInit(*k);
    PaillettenParameter(d, *k);
    EXPECT_EQ(k->lochAbstand, 3.0);
    d.lochZentrisch = 1;
    PaillettenParameter(d, *k);
    EXPECT_EQ(k->lochAbstand, 23.0);
}

// The drop points (the points before flagged ones).
std::vector<Stich> DropPunkte(const std::vector<Stich>& stiche) {
    std::vector<Stich> drops;
    // Starts at 1 because each drop is read from the predecessor of a flagged point. The returned
    // entries therefore hold the drop's place but not its flag word.
    for (size_t i = 1; i < stiche.size(); ++i) {
        if ((stiche[i].kind & kSequinBit) != 0) {
            drops.push_back(stiche[i - 1]);
        }
    }
    return drops;
}

bool DropBei(const std::vector<Stich>& drops, double x, double y, double toleranz) {
    for (const Stich& d : drops) {
        if (std::hypot(d.x - x, d.y - y) <= toleranz) {
            return true;
        }
    }
    return false;
}

TEST(PaillettenBerechnen, SplitOnALineEndRunsTheLineWhole) {
    // The end point lies beyond the line's end: its nearest point is the end.
    CSFloatVectArray linie;
    Gerade(linie, 0.0, 0.0, 500.0, 0.0);
    PaillettenStruct d = StandardDaten();
    d.endPunkt[0] = 800.0;
    const std::vector<Stich> frei = Berechnet(d, linie);
    d.endPunkt[0] = 500.0;
    const std::vector<Stich> ganz = Berechnet(d, linie);
    // Makes sure that real sequin runs are compared and not two nearly empty outputs.
    ASSERT_GT(DropPunkte(frei).size(), 3u);
    ASSERT_EQ(frei.size(), ganz.size());
    for (size_t i = 0; i < frei.size(); ++i) {
        EXPECT_EQ(frei[i].x, ganz[i].x);
        EXPECT_EQ(frei[i].kind, ganz[i].kind);
    }
}

// The point of the line nearest to (500, 80) is (500, 0), so the line is split there and the
// sequins must stay at y = 0 rather than reach for the end point.
TEST(PaillettenBerechnen, FreeEndPointSplitsTheLineAndClosesWithASequinThere) {
    CSFloatVectArray linie;
    Gerade(linie, 0.0, 0.0, 1000.0, 0.0);
    PaillettenStruct d = StandardDaten();
    d.endPunkt[0] = 500.0;
    d.endPunkt[1] = 80.0;
    const std::vector<Stich> drops = DropPunkte(Berechnet(d, linie));
    ASSERT_GT(drops.size(), 6u);
    // Both halves run towards the split point; the closing sequin sits on it.
    EXPECT_TRUE(DropBei(drops, 500.0, 0.0, 0.01));
    // At an open start the first centre lies half a sequin in, 66 / 2 = 33. The second half runs
    // backwards from x = 1000, so its first centre mirrors this at 967.
    EXPECT_TRUE(DropBei(drops, 33.0, 0.0, 0.01));
    EXPECT_TRUE(DropBei(drops, 1000.0 - 33.0, 0.0, 0.01));
    for (const Stich& p : drops) {
        EXPECT_NEAR(p.y, 0.0, 0.01);
    }
}

TEST(PaillettenBerechnen, ClosedRingClosesWithASequinAtItsJoint) {
    CSFloatVectArray linie;
    Kreis(linie, 500.0, 500.0, 300.0, 24);
    PaillettenStruct d = StandardDaten();
    // The ring starts and ends at angle 0, that is at (500 + 300, 500), so this end point lies
    // exactly on the joint.
    d.endPunkt[0] = 800.0;
    d.endPunkt[1] = 500.0;
    for (uint8_t ohneRest : {uint8_t(0), uint8_t(1)}) {
        d.ohneRest = ohneRest;
        const std::vector<Stich> drops = DropPunkte(Berechnet(d, linie));
        ASSERT_GT(drops.size(), 10u);
        EXPECT_TRUE(DropBei(drops, 800.0, 500.0, 0.01)) << int(ohneRest);
        for (const Stich& p : drops) {
            // The tolerance also covers points on the chord between two ring points, which lie up
            // to 300 - 300 * cos(7.5°) = 2.57 inside the circle.
            EXPECT_NEAR(std::hypot(p.x - 500.0, p.y - 500.0), 300.0, 3.0);
        }
    }
}

}  // namespace
