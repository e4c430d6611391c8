// The data block's stitch list: absolute points with the flag words of the
// machine functions on the point that follows them.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "DatenBausteinHilfen.h"
#include "model/EingabeKontext.h"
#include "model/stichdaten/DatenArray.h"

namespace {

using namespace datenbaustein_test;

struct Fall {
    const char* name;
    std::function<void(CDataList&)> fuelle;
    std::vector<Punkt> erwartet;
};

class AppendStitchesFaelle : public ::testing::TestWithParam<Fall> {};

TEST_P(AppendStitchesFaelle, GivesThePointsAndFlags) {
    CDatenBaustein block;
    block.SetOrigin(CFloatVect(100, 200));
    GetParam().fuelle(*block.GetDataList());
    CSFloatVectArray out;
    EXPECT_EQ(block.AppendStitches(out), 1);
    EXPECT_EQ(Punkte(out), GetParam().erwartet);
}

constexpr WORD kStop = 0x1000;
constexpr WORD kSchnitt = 0x0800;

const Fall kFaelle[] = {
    {"FunctionFirst",
     [](CDataList& l) {
         l.AddTail(Funktion(1, {10, 0}));
         l.AddTail(Rohstiche({10, 0}, {{5, 0}, {9, 0}}));
     },
     // The start point carries nothing; the stop lands on the first stitch.
     {{110, 200, 0}, {115, 200, kStop}, {119, 200, 0}}},
    {"StopBetweenObjectsDropsTheJointStitch",
     [](CDataList& l) {
         l.AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}}));
         l.AddTail(Funktion(1, {10, 0}));
         l.AddTail(Rohstiche({10, 0}, {{0, 0}, {0, 10}}));
     },
     {{100, 200, 0}, {110, 200, 0}, {110, 210, kStop}}},
    {"NeedleChangeCarriesNewAndOldNeedle",
     [](CDataList& l) {
         l.AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}}));
         l.AddTail(Funktion(3, {10, 0}, 5, 3));
         l.AddTail(Rohstiche({10, 0}, {{10, 0, 0x0800}, {20, 0}}));
     },
     {{100, 200, 0}, {110, 200, 0}, {120, 200, WORD(0x0800 | 0x0400 | 5 | (3 << 5))},
      {130, 200, 0}}},
    {"FunctionAtTheEndGoesOntoTheLastPoint",
     [](CDataList& l) {
         l.AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}}));
         l.AddTail(Funktion(5, {10, 0}));
     },
     {{100, 200, 0}, {110, 200, kSchnitt}}},
    {"StopThenTrimAtOnePlace",
     [](CDataList& l) {
         l.AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}}));
         l.AddTail(Funktion(1, {10, 0}));
         l.AddTail(Funktion(5, {10, 0}));
         l.AddTail(Rohstiche({10, 0}, {{30, 0}, {40, 0}}));
     },
     {{100, 200, 0}, {110, 200, 0}, {110, 200, kStop}, {140, 200, kSchnitt}, {150, 200, 0}}},
    {"JointJustUnderOneUnitIsDropped",
     [](CDataList& l) {
         l.AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}}));
         l.AddTail(Rohstiche({0, 0}, {{10.99f, 0.5f}, {20, 0}}));
     },
     {{100, 200, 0}, {110, 200, 0}, {120, 200, 0}}},
    {"JointOneUnitApartIsSewn",
     [](CDataList& l) {
         l.AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}}));
         l.AddTail(Rohstiche({0, 0}, {{11, 0}, {20, 0}}));
     },
     {{100, 200, 0}, {110, 200, 0}, {111, 200, 0}, {120, 200, 0}}},
    {"FunctionAwayFromTheEndIsReachedByAPoint",
     [](CDataList& l) {
         l.AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}}));
         l.AddTail(Funktion(11, {50, 0}, 0x21, 0x02));
         l.AddTail(Rohstiche({50, 0}, {{0, 0}, {5, 0}}));
     },
     {{100, 200, 0}, {110, 200, 0}, {150, 200, 0}, {155, 200, WORD(0x2000 | 1 | (2 << 5))}}},
    {"ObjectWithoutStitchesIsSkipped",
     [](CDataList& l) {
         l.AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}}));
         l.AddTail(Rohstiche({70, 0}, {}));
         l.AddTail(Rohstiche({0, 0}, {{10, 0}, {10, 5}}));
     },
     {{100, 200, 0}, {110, 200, 0}, {110, 205, 0}}},
};

INSTANTIATE_TEST_SUITE_P(DatenBaustein, AppendStitchesFaelle, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DatenBausteinStiche, EmptyBlockAppendsNothing) {
    CDatenBaustein block;
    CSFloatVectArray out;
    out.Add(CSFloatVect(1, 2, 3));
    EXPECT_EQ(block.AppendStitches(out), 0);
    EXPECT_EQ(out.GetSize(), 1);
}

TEST(DatenBausteinStiche, AppendsAfterWhatTheListHoldsAndJoinsAtItsEnd) {
    // A second block continues the list: its first stitch on the list's end
    // is not sewn twice, and nothing of the list is replaced.
    CDatenBaustein a;
    a.GetDataList()->AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}}));
    CDatenBaustein b;
    b.SetOrigin(CFloatVect(10, 0));
    b.GetDataList()->AddTail(Rohstiche({0, 0}, {{0, 0}, {0, 10}}));
    CSFloatVectArray out;
    a.AppendStitches(out);
    b.AppendStitches(out);
    EXPECT_EQ(Punkte(out), (std::vector<Punkt>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
}

TEST(DatenBausteinStiche, StitchDataWritersNumberTheBlockFromTheCounter) {
    CDatenBaustein block;
    block.SetOrigin(CFloatVect(100, 0));
    block.GetDataList()->AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}, {10, 5}}));
    CEingabeKontext context;
    CLDatenArray liste;
    int zaehler = 7;
    block.WriteStitchData(&liste, &zaehler, &context);
    EXPECT_EQ(block.GetNumber(), 7);
    EXPECT_EQ(zaehler, 8);
    // The last stitch's move ends the list.
    ASSERT_GE(liste.GetSize(), 2);
    EXPECT_EQ(liste.GetAt(liste.GetSize() - 1), LStichDaten(0, 5));

    CEingabeKontext zweiter;
    CDatenArray daten;
    EXPECT_EQ(block.WriteStitchData2(&daten, &zaehler, &zweiter), &zaehler);
    EXPECT_EQ(block.GetNumber(), 8);
    EXPECT_EQ(zaehler, 9);
    EXPECT_GE(daten.GetSize(), 2);
}

// Writing moves the first stitch of an object whose start lies off the
// whole-number grid onto the machine's move: the block's box follows, as
// reading the design back gives it.
TEST(DatenBausteinStiche, TheBoxFollowsAFirstStitchTheWritingMoves) {
    CDatenBaustein block;
    block.GetDataList()->AddTail(Rohstiche({0.6F, 0.7F}, {{0, 0}, {10, 5}}));
    block.RecalcExtents();
    ASSERT_EQ(block.GetBoxMin(), CFloatVect(1, 1));
    CEingabeKontext context;
    context.m_nErsterStich = 1;
    CDatenArray daten;
    block.WriteStitchData2(&daten, nullptr, &context);
    EXPECT_EQ(block.GetBoxMin(), CFloatVect(0, 0)) << "the first stitch went to (-0.4, -0.3)";
    const CFloatVect min = block.GetBoxMin();
    const CFloatVect max = block.GetBoxMax();
    block.RecalcExtents();
    EXPECT_EQ(block.GetBoxMin(), min);
    EXPECT_EQ(block.GetBoxMax(), max);
}

// Random blocks of raw stitches and single machine functions between them:
// the output is the start point, then every stitch in order without those
// that lie on the previous end, each function's bits on the next point.
TEST(DatenBausteinStiche, RandomBlocksGiveTheirStitchesInOrder) {
    std::mt19937 zufall(1234);
    std::uniform_int_distribution<int> anzahl(1, 6);
    std::uniform_int_distribution<int> schritt(-40, 40);
    std::uniform_int_distribution<int> wahl(0, 3);
    const BYTE codes[] = {1, 5, 3, 11};
    const WORD bits[] = {0x1000, 0x0800, 0x0400, 0x2000};
    for (int runde = 0; runde < 50; ++runde) {
        CDatenBaustein block;
        const CFloatVect origin(float(schritt(zufall)), float(schritt(zufall)));
        block.SetOrigin(origin);
        std::vector<Punkt> erwartet;
        CFloatVect ende(0, 0);  // relative to the origin
        WORD offen = 0;
        bool ersterPunkt = true;
        const int objekte = anzahl(zufall) * 2;
        for (int k = 0; k < objekte; ++k) {
            const bool funktion = k % 2 == 1 && wahl(zufall) != 0;
            if (funktion) {
                const int w = wahl(zufall);
                block.GetDataList()->AddTail(Funktion(codes[w], ende));
                offen = bits[w];
                continue;
            }
            // A stitch object either starts on the previous end (its first
            // stitch is dropped) or at least 5 units away from it.
            const bool anschluss = wahl(zufall) < 2;
            const CFloatVect start = anschluss
                                         ? ende
                                         : ende + CFloatVect(float(5 + wahl(zufall)), 0);
            auto* objekt = Rohstiche(start, {});
            // The list starts at the first object; its first stitch lies there.
            const bool erstes = ersterPunkt;
            if (ersterPunkt) {
                erwartet.push_back({origin.x + start.x, origin.y + start.y, 0});
                ersterPunkt = false;
            }
            // Two stitches at least, so that a dropped first one still
            // leaves one to carry a function's bits.
            const int n = anzahl(zufall) + 1;
            CFloatVect p(0, 0);
            for (int i = 0; i < n; ++i) {
                if (i > 0) {
                    p = p + CFloatVect(float(schritt(zufall)), float(schritt(zufall)));
                }
                objekt->GetStiche().Add(CSFloatVect(p, 0));
                const CFloatVect absolut = origin + start + p;
                if (i == 0 && (erstes || anschluss)) {
                    continue;  // lies on the previous end
                }
                erwartet.push_back({absolut.x, absolut.y, offen});
                offen = 0;
            }
            ende = start + p;
            block.GetDataList()->AddTail(objekt);
        }
        if (offen != 0) {
            erwartet.back().flags |= offen;
        }
        CSFloatVectArray out;
        block.AppendStitches(out);
        ASSERT_EQ(Punkte(out), erwartet) << "round " << runde;
        // The same block gives the same list again.
        CSFloatVectArray nochmal;
        block.AppendStitches(nochmal);
        ASSERT_EQ(Punkte(nochmal), erwartet);
    }
}

}  // namespace
