// The start and end rules and the design's start and end settings.

#include <gtest/gtest.h>

#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "document/StartEndRegel.h"

namespace {

// Each table row is one rule number with the point it must give. Rules 1 to 9 run through a 3 by 3
// grid on the rectangle, left to right and then down, rule 0 takes the block point and rule 10 the
// stored point. Numbers above 10 give (0, 0).
TEST(StartEndRegel, PointsOfTheRules) {
    const CRect rechteck(0, 0, 101, 51);
    const CPoint block(7, 8);
    const CPoint gespeichert(-30, 40);
    struct Fall {
        int modus;
        int x;
        int y;
    };
    // The odd sizes fix the rounding of the middle: 101 / 2 gives 50 and 51 / 2 gives 25. In the
    // last row 0x7005 keeps only its low bits, 5, and so lands on the centre (50, 25).
    const Fall faelle[] = {
        {0, 7, 8},     {1, 0, 0},    {2, 50, 0}, {3, 101, 0},      {4, 0, 25},
        {5, 50, 25},   {6, 101, 25}, {7, 0, 51}, {8, 50, 51},      {9, 101, 51},
        {10, -30, 40}, {11, 0, 0},   {15, 0, 0}, {0x7005, 50, 25},  // flags outside the rule bits
                                                                    // do not count
    };
    for (const Fall& f : faelle) {
        const CPoint p = StartEndRegelPunkt(f.modus, rechteck, block, gespeichert);
        EXPECT_EQ(p.x, f.x) << f.modus;
        EXPECT_EQ(p.y, f.y) << f.modus;
        // A rectangle the wrong way round gives the same anchors.
        const CPoint q = StartEndRegelPunkt(f.modus, CRect(101, 51, 0, 0), block, gespeichert);
        EXPECT_EQ(q.x, f.x) << f.modus;
        EXPECT_EQ(q.y, f.y) << f.modus;
    }
}

// For the end, rule 0 means the last stitch and rule 10 the computed start point. Bit 0x2000 adds
// the offset: (50, 25) + (20, -10) = (70, 15), and (3, 4) + (20, -10) = (23, -6). Without that bit
// the offset is ignored, and 0x1000 and 0x4000 do not move the point.
TEST(StartEndRegel, EndPointTakesTheStartAndTheOffset) {
    const CRect rechteck(0, 0, 101, 51);
    const CPoint letzter(3, 4);
    const CPoint start(50, 25);
    const CPoint offset(20, -10);
    struct Fall {
        int modus;
        int x;
        int y;
    };
    for (const Fall f : {Fall{10 | 0x2000, 70, 15}, Fall{10, 50, 25}, Fall{0 | 0x2000, 23, -6},
                         Fall{0, 3, 4}, Fall{3 | 0x1000 | 0x4000, 101, 0}}) {
        const CPoint p = EndRegelPunkt(f.modus, rechteck, letzter, start, offset);
        EXPECT_EQ(p.x, f.x) << f.modus;
        EXPECT_EQ(p.y, f.y) << f.modus;
    }
}

using StartEndeTest = DocumentUmgebung;

TEST_F(StartEndeTest, SettingsAreStoredAndMarkOnlyRealChanges) {
    CEdit_Doc doc;
    // The return value tells whether something that counts has changed, so a new document must
    // start with other settings than these.
    ASSERT_TRUE(doc.SetStartEnde(5, 0x4003, CPoint(10, -20), CPoint(-3, 4)));
    int start = 0;
    int ende = 0;
    CPoint punkt;
    CPoint offset;
    doc.GetStartEndPunkt(start, ende, punkt, offset);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(ende, 0x4003);
    EXPECT_EQ(punkt.x, 10);
    EXPECT_EQ(punkt.y, -20);
    EXPECT_EQ(offset.x, -3);
    EXPECT_EQ(offset.y, 4);
    // The template block holds them at its fixed places.
    const BYTE* block = doc.GetSchablonenBlock();
    // All values lie low byte first: two bytes each for start rule and end rule (0x4003 as 03 40),
    // then four bytes each for offset x, offset y, start x and start y. The offset comes before
    // the start point, although the call takes them the other way round; -20 appears as EC FF FF
    // FF.
    EXPECT_EQ(std::vector<BYTE>(block + 8, block + 28),
              (std::vector<BYTE>{5, 0, 3,  0x40, 0xFD, 0xFF, 0xFF, 0xFF, 4,    0,
                                 0, 0, 10, 0,    0,    0,    0xEC, 0xFF, 0xFF, 0xFF}));

    struct Fall {
        const char* name;
        int start;
        int ende;
        CPoint punkt;
        CPoint offset;
        BOOL geaendert;
    };
    // Each case differs from the base settings in at most one value. Bit 0x4000 alone, 0x4003
    // against 0x0003, is no change to the design, while 0x1000 in 0x5003 is one.
    const Fall faelle[] = {
        {"Same", 5, 0x4003, CPoint(10, -20), CPoint(-3, 4), FALSE},
        {"ShowFlagOnly", 5, 0x0003, CPoint(10, -20), CPoint(-3, 4), FALSE},
        {"StartRule", 6, 0x4003, CPoint(10, -20), CPoint(-3, 4), TRUE},
        {"EndRule", 5, 0x4004, CPoint(10, -20), CPoint(-3, 4), TRUE},
        {"EndNeedle", 5, 0x5003, CPoint(10, -20), CPoint(-3, 4), TRUE},
        {"StartPoint", 5, 0x4003, CPoint(10, -21), CPoint(-3, 4), TRUE},
        {"Offset", 5, 0x4003, CPoint(10, -20), CPoint(-2, 4), TRUE},
    };
    for (const Fall& f : faelle) {
        // Going back to the base settings may itself mark the document, so the flag is cleared
        // only afterwards; otherwise the result of the previous case would show in this one.
        doc.SetStartEnde(5, 0x4003, CPoint(10, -20), CPoint(-3, 4));
        doc.SetModifiedFlag(FALSE);
        EXPECT_EQ(doc.SetStartEnde(f.start, f.ende, f.punkt, f.offset), f.geaendert) << f.name;
        EXPECT_EQ(doc.IsModified(), f.geaendert) << f.name;
        doc.GetStartEndPunkt(start, ende, punkt, offset);
        EXPECT_EQ(ende, f.ende) << f.name;  // stored either way
    }
}

TEST_F(StartEndeTest, ProfileDefaults) {
    // The values set here differ from the expected defaults, so an output that is left unwritten
    // shows up.
    int start = -1;
    int ende = -1;
    CPoint punkt(1, 1);
    CPoint offset(1, 1);
    LadeStartEndVorgaben(start, ende, punkt, offset);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(ende, 0x4000);
    EXPECT_EQ(punkt.x, 0);
    EXPECT_EQ(punkt.y, 0);
    EXPECT_EQ(offset.x, 0);
    EXPECT_EQ(offset.y, 0);

    // The end value is put together from several entries: rule 7, plus 0x1000 for the needle entry
    // and 0x2000 for the offset entry, gives 0x3007. The show entry at 0 takes away 0x4000, which
    // is set when the profile has no entry.
    SetzeProfil("Save Startpunkt", 10);
    SetzeProfil("Save Endpunkt", 7);
    SetzeProfil("Save EndNadel", 1);
    SetzeProfil("Save OffsetEnable", 1);
    SetzeProfil("Save ShowStartEndStiche", 0);
    SetzeProfil("Save OffsetX", -5);
    SetzeProfil("Save OffsetY", 6);
    SetzeProfil("Save StartwegX", 70);
    SetzeProfil("Save StartwegY", -80);
    LadeStartEndVorgaben(start, ende, punkt, offset);
    EXPECT_EQ(start, 10);
    EXPECT_EQ(ende, 0x3007);
    EXPECT_EQ(punkt.x, 70);
    EXPECT_EQ(punkt.y, -80);
    EXPECT_EQ(offset.x, -5);
    EXPECT_EQ(offset.y, 6);
}

}  // namespace
