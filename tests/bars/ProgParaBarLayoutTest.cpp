// The stitch-programming bar's slot layouts as data, and the packed fringe
// and division values behind its boxes.

#include <gtest/gtest.h>

#include <vector>

#include "bars/ProgParaBarCodes.h"
#include "bars/ProgParaBarLayout.h"

namespace {

// Takes the half-open range from "from" up to but not including "to": 27 and 31 give the ids of
// slots 27 to 30. Separators without an id appear as 0.
std::vector<UINT> IdsVon(const ProgBarSlots& belegung, int from, int to) {
    std::vector<UINT> ids;
    for (int i = from; i < to; ++i) {
        ids.push_back(belegung[size_t(i)].id);
    }
    return ids;
}

// Compares all three members, so a visible separator of width zero does not count as hidden.
bool Verborgen(const ProgBarSlot& slot) {
    return slot == ProgBarSlot{0, TBBS_SEPARATOR | TBBS_HIDDEN, 0};
}

// From the slot on every one is a hidden separator.
void ErwarteVerborgenAb(const ProgBarSlots& belegung, int ab) {
    // Checks both sides of the boundary. Every slot from "ab" on must be hidden, and slot ab - 1
    // must not be, which pins the exact end of a layout. With ab = 0 there is no slot before it,
    // so that half is skipped.
    for (int i = ab; i < kProgBarSlotAnzahl; ++i) {
        EXPECT_TRUE(Verborgen(belegung[size_t(i)])) << "slot " << i;
    }
    if (ab > 0) {
        EXPECT_FALSE(Verborgen(belegung[size_t(ab - 1)])) << "the layout ends before slot " << ab;
    }
}

// The third member of a slot has two meanings: for a button it is the image index in the strip,
// for a separator the width.
constexpr ProgBarSlot Knopf(UINT id, int image) {
    return {id, TBBS_BUTTON, image};
}
// A separator that carries an id keeps room in the bar for a control with that id.
constexpr ProgBarSlot Feld(UINT id, int width) {
    return {id, TBBS_SEPARATOR, width};
}
// Without an id it is a mere gap.
constexpr ProgBarSlot Sep(int width) {
    return {0, TBBS_SEPARATOR, width};
}

TEST(ProgParaBarLayoutTest, ElementLayoutsShareTheHeadAndEndWithTheirConversionGroup) {
    struct Fall {
        UINT art;
        int bild;
        std::vector<UINT> umwandlung;  // from slot 27
        // First hidden slot, which is 27 plus the size of the conversion group: four entries end
        // at 31, three at 30.
        int ende;
    };
    const Fall faelle[] = {
        {32798, 1, {0, 33308, 33310, 33309}, 31},
        {32801, 3, {33337, 33316, 33315}, 30},
        {32820, 2, {0, 33075, 33312, 33311}, 31},
        {32826, 5, {0, 33314, 33313}, 30},
        {33077, 4, {33338, 33343, 33344}, 30},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        const ProgBarSlots b = ProgBarLayout(f.art, 0, {});
        EXPECT_EQ(b[0], Knopf(32916, 6));
        EXPECT_EQ(b[1], Feld(32901, 36));
        EXPECT_EQ(b[2], Knopf(32938, f.bild));
        EXPECT_EQ(b[3], Feld(40007, 120));
        EXPECT_EQ(b[4], Feld(32893, 160));
        EXPECT_EQ(b[5], Knopf(32855, 8));
        EXPECT_EQ(b[6], Knopf(32860, 14));
        EXPECT_EQ(b[7], Knopf(32862, 15));
        EXPECT_EQ(b[8], Sep(8));
        EXPECT_EQ(IdsVon(b, 27, f.ende), f.umwandlung);
        // Only the last button of the group drops down.
        for (int i = 27; i < f.ende; ++i) {
            EXPECT_EQ((b[size_t(i)].style & TBBS_DROPDOWN) != 0, i == f.ende - 1) << i;
        }
        ErwarteVerborgenAb(b, f.ende);
        EXPECT_EQ(ProgBarBitmap(f.art), kProgBitmapElement);
        // The Schiffli machine shows the repeat in front.
        const ProgBarSlots s = ProgBarLayout(f.art, 2, {});
        // Machine kind 2 replaces the first two slots and leaves the input kind's own slots behind
        // them.
        EXPECT_EQ(s[0], Knopf(33043, 7));
        EXPECT_EQ(s[1], Feld(33056, 52));
    }
}

TEST(ProgParaBarLayoutTest, BorderAndDivisionKindsChooseTheirFields) {
    // Indexed by border kind; each row holds the ids of slots 12 to 16. Only kinds 1 and 2 bring
    // fields.
    const std::vector<UINT> rand[] = {
        {0, 0, 0, 0, 0}, {0, 32884, 0, 0, 0}, {0, 32884, 0, 32885, 0}, {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},
    };
    // Indexed by division kind, for slots 18 to 22. Every kind except 0 has at least one field.
    const std::vector<UINT> teilung[] = {
        {0, 0, 0, 0, 0},     {0, 32886, 0, 33076, 0}, {0, 32887, 0, 32888, 0},
        {0, 32889, 0, 32891, 0}, {0, 32890, 0, 32891, 0}, {0, 0, 0, 32891, 0},
    };
    // The images do not simply follow the kind: border kinds 5 and 6 jump to 82 and 83, and
    // division kind 5 uses 23, which lies between those of kinds 1 and 2.
    const int randBild[] = {16, 17, 18, 19, 20, 82, 83};
    const int teilungBild[] = {21, 22, 24, 25, 26, 23};
    // All 42 pairs are tried because the two choices must stay independent: a border kind may not
    // move or alter the division slots, nor the other way round.
    for (int r = 0; r < 7; ++r) {
        for (int t = 0; t < 6; ++t) {
            SCOPED_TRACE(testing::Message() << "border " << r << " division " << t);
            ProgBarLage lage;
            lage.randArt = r;
            lage.teilung = t;
            const ProgBarSlots b = ProgBarLayout(32801, 0, lage);
            EXPECT_EQ(b[9], Feld(32898, 44));
            EXPECT_EQ(b[11], Knopf(32878, randBild[r]));
            EXPECT_EQ(IdsVon(b, 12, 17), rand[r]);
            // The closing gap depends on the fields in front of it, 8 behind the border kinds that
            // have some and 5 otherwise.
            EXPECT_EQ(b[16], Sep(r == 1 || r == 2 ? 8 : 5));
            EXPECT_EQ(b[17], Knopf(32872, teilungBild[t]));
            EXPECT_EQ(IdsVon(b, 18, 23), teilung[t]);
            // The same rule for the division group: 30 for kinds 1 to 5 and 5 for kind 0.
            EXPECT_EQ(b[22], Sep(t >= 1 && t <= 5 ? 30 : 5));
            EXPECT_EQ(b[23], Knopf(32892, 27));
            EXPECT_EQ(b[24], Knopf(32940, 30));
            EXPECT_EQ(b[26], Knopf(32894, 29));
        }
    }
    // Widths of the division fields.
    ProgBarLage lage;
    lage.teilung = 4;
    const ProgBarSlots b = ProgBarLayout(32798, 0, lage);
    EXPECT_EQ(b[19], Feld(32890, 28));
    EXPECT_EQ(b[20], Sep(16));
    EXPECT_EQ(b[21], Feld(32891, 36));
    // Pairs have no macro.
    EXPECT_TRUE(Verborgen(b[24]));
}

TEST(ProgParaBarLayoutTest, LineInputShowsLengthOrSequinTypeAndTheLineMacro) {
    ProgBarLage lage;
    const ProgBarSlots b = ProgBarLayout(32826, 0, lage);
    EXPECT_EQ(b[9], Knopf(40058, 75));
    EXPECT_EQ(b[11], Feld(32943, 36));
    EXPECT_EQ(b[12], Sep(30));
    // Hidden slots still keep their index. That is why the macro button is found at slot 24 here
    // as in the contour layout, though most of the slots before it are unused.
    for (int i : {13, 14, 15, 16, 17, 19, 20, 21, 23}) {
        EXPECT_TRUE(Verborgen(b[size_t(i)])) << i;
    }
    // Same command as the macro button of the contour layout, but with image 28 instead of 30.
    EXPECT_EQ(b[24], Knopf(32940, 28));
    EXPECT_EQ(b[26], Knopf(32942, 29));
    // The flag swaps the length field in slot 11 for a button, narrows the gap behind it from 30
    // to 8 and removes the macro in slots 24 and 25.
    lage.sonderstichAutomatik = true;
    const ProgBarSlots s = ProgBarLayout(32826, 0, lage);
    EXPECT_EQ(s[11], Knopf(40065, 76));
    EXPECT_EQ(s[12], Sep(8));
    EXPECT_TRUE(Verborgen(s[24]));
    EXPECT_TRUE(Verborgen(s[25]));
}

TEST(ProgParaBarLayoutTest, TheInterlockGroupFollowsTheOuterContourConversions) {
    ProgBarLage lage;
    lage.verzahnung = true;
    const ProgBarSlots b = ProgBarLayout(32801, 0, lage);
    // The group is appended behind the conversion buttons, which end at slot 30 for this kind, so
    // its four slots move the end to 34.
    EXPECT_EQ(b[30], Sep(8));
    EXPECT_EQ(b[31], Knopf(33352, 73));
    EXPECT_EQ(b[32], Feld(33353, 42));
    EXPECT_EQ(b[33], Sep(30));
    ErwarteVerborgenAb(b, 34);
    // Only outer-contour input has it.
    ErwarteVerborgenAb(ProgBarLayout(33077, 0, lage), 30);
}

TEST(ProgParaBarLayoutTest, ManualLayoutsFollowMachineKindHeadSpeedAndOperatingMode) {
    struct Fall {
        int maschine;
        bool kKopf;
        bool drehzahl;
        int betriebsart;
        // Operating mode 2 adds four slots, so the end moves from 32 to 36; machine kind, K head
        // and speed leave it alone.
        int ende;
    };
    const Fall faelle[] = {
        {0, false, false, 0, 32}, {1, false, false, 0, 32}, {0, true, false, 0, 32},
        {1, true, true, 2, 36},   {0, false, true, 0, 32},  {2, false, false, 2, 36},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "machine " << f.maschine << " K " << f.kKopf << " speed "
                                        << f.drehzahl << " mode " << f.betriebsart);
        ProgBarLage lage;
        lage.kKopf = f.kKopf;
        lage.drehzahl = f.drehzahl;
        lage.betriebsart = f.betriebsart;
        const ProgBarSlots b = ProgBarLayout(kProgLayoutManuell, f.maschine, lage);
        EXPECT_EQ(ProgBarBitmap(kProgLayoutManuell), kProgBitmapManuell);
        ErwarteVerborgenAb(b, f.ende);
        EXPECT_EQ(b[2], Knopf(32938, 0));
        // This machine kind has an arrangement of its own, with field 33068 at slot 13 instead of
        // 21, so the checks below the continue do not apply to it.
        if (f.maschine == 2) {
            EXPECT_EQ(b[0], Knopf(33043, 7));
            EXPECT_EQ(b[13], Feld(33068, 42));
            EXPECT_EQ(b[33], Feld(33062, 52));
            EXPECT_EQ(b[35], Knopf(32812, 24));
            continue;
        }
        EXPECT_EQ(b[0], Knopf(32916, 6));
        EXPECT_EQ(b[4], Knopf(33201, 47));
        if (f.kKopf) {
            EXPECT_EQ(IdsVon(b, 9, 13), (std::vector<UINT>{0, 33035, 33036, 33037}));
            // Zero-width separators, not hidden ones: slot 19 onwards stays in place.
            for (int i = 13; i <= 18; ++i) {
                EXPECT_EQ(b[size_t(i)], Sep(0)) << i;
            }
        } else {
            // Without the K head the ten slots from 9 to 18 are all in use.
            EXPECT_EQ(IdsVon(b, 9, 19), (std::vector<UINT>{32904, 33034, 0, 33255, 33271, 33273, 0,
                                                           32905, 33270, 33272}));
        }
        EXPECT_EQ(b[20], Knopf(32964, 42));
        EXPECT_EQ(b[21], Feld(33068, 42));
        // Only machine kind 1 fills slots 23 to 26; for kind 0 they carry no id.
        EXPECT_EQ(IdsVon(b, 23, 28), f.maschine == 1 ? (std::vector<UINT>{33090, 33091, 33092, 33093, 0})
                                                     : (std::vector<UINT>{0, 0, 0, 0, 0}));
        EXPECT_EQ(IdsVon(b, 28, 31), f.drehzahl ? (std::vector<UINT>{33155, 33156, 0})
                                                : (std::vector<UINT>{0, 0, 0}));
        // Ids alone cannot tell a gap from a hidden slot, as both read 0, so the style is checked
        // as well.
        EXPECT_EQ(Verborgen(b[28]), !f.drehzahl);
        // Stays at slot 31 whether or not the speed slots in front of it are shown.
        EXPECT_EQ(b[31], Knopf(32812, 24));
        if (f.betriebsart == 2) {
            EXPECT_EQ(IdsVon(b, 32, 36), (std::vector<UINT>{0, 33174, 33176, 33178}));
        }
    }
}

TEST(ProgParaBarLayoutTest, LaserAndUnknownLayouts) {
    const ProgBarSlots laser = ProgBarLayout(kProgLayoutLaser, 1, {});
    EXPECT_EQ(IdsVon(laser, 0, 8), (std::vector<UINT>{32916, 32901, 32938, 0, 33201, 33256, 0, 33085}));
    EXPECT_EQ(laser[7], Feld(33085, 20));
    ErwarteVerborgenAb(laser, 8);
    EXPECT_EQ(ProgBarBitmap(kProgLayoutLaser), kProgBitmapManuell);
    // An unknown kind gives a bar with every slot hidden, not a failure.
    ErwarteVerborgenAb(ProgBarLayout(32999, 0, {}), 0);
    EXPECT_EQ(GetEingabeartBild(32865), 0);
    EXPECT_EQ(GetEingabeartBild(32999), 0);
}

TEST(ProgParaBarCodesTest, FringeTextsArePercentagesOrLengths) {
    // The sign of the code carries the unit: positive is a percentage, negative a length in
    // tenths. "1.5" becomes -15 and reads back as "1.5".
    EXPECT_EQ(ProgRandCode("25%").code, 25);
    EXPECT_FALSE(ProgRandCode("25%").geklemmt);
    EXPECT_EQ(ProgRandCode("1.5").code, -15);
    EXPECT_EQ(ProgRandText(-15), "1.5");
    EXPECT_EQ(ProgRandText(25), "25%");
    // Zero has no sign to tell the unit and is shown as a length.
    EXPECT_EQ(ProgRandText(0), "0.0");
    // Above 100 % would reach the fill's fringe as more than the whole border.
    const ProgCode zuviel = ProgRandCode("150%");
    EXPECT_EQ(zuviel.code, 100);
    EXPECT_TRUE(zuviel.geklemmt);
}

TEST(ProgParaBarCodesTest, DivisionCodesPackPercentOrLengthWithTheMinimumLength) {
    const ProgCode einfach = ProgTeilungCode(1, "40%", "1.2");
    // The low byte holds the percentage and the high byte the minimum length in tenths: "1.2" and
    // "40%" give 12 * 256 + 40 = 3112.
    EXPECT_EQ(einfach.code, 12 * 256 + 40);
    EXPECT_EQ(ProgTeilungText(einfach.code), "40%");
    EXPECT_EQ(ProgMinLaengeText(einfach.code), "1.2");
    const ProgCode laenge = ProgTeilungCode(1, "2.5", "0.5");
    // A length goes into the low byte as negative tenths. The cast to uint8_t turns -25 into 231,
    // so the code is 5 * 256 + 231 = 1511; without it the sign bits would run into the high byte
    // and destroy the minimum length.
    EXPECT_EQ(laenge.code, int16_t(uint16_t(5 << 8 | uint8_t(-25))));
    EXPECT_EQ(ProgTeilungText(laenge.code), "2.5");
    // Any other kind keeps the box's whole number.
    EXPECT_EQ(ProgTeilungCode(2, "300", "0.5").code, 300);
    // 300 would not fit into a byte, but this kind is not packed and so nothing is clamped.
    EXPECT_FALSE(ProgTeilungCode(2, "300", "0.5").geklemmt);
}

TEST(ProgParaBarCodesTest, OutOfRangeDivisionValuesAreKeptInTheirByte) {
    // 300 % would wrap in the low byte (300 & 0xFF = 44).
    const ProgCode prozent = ProgTeilungCode(1, "300%", "0.5");
    EXPECT_TRUE(prozent.geklemmt);
    EXPECT_EQ(prozent.code & 0xFF, 100);
    EXPECT_EQ(ProgTeilungText(prozent.code), "100%");
    // 13 mm would wrap the signed byte of -130 tenths into a positive percentage.
    const ProgCode laenge = ProgTeilungCode(1, "13", "0.5");
    EXPECT_TRUE(laenge.geklemmt);
    // The signed byte ends at -128 tenths, hence 12.8. Unclamped, -130 would wrap to 126 and read
    // as a percentage.
    EXPECT_EQ(ProgTeilungText(laenge.code), "12.8");
    // Clamping the low byte must leave the minimum length beside it untouched: "0.5" is still 5.
    EXPECT_EQ((laenge.code >> 8) & 0xFF, 5);
    EXPECT_EQ(ProgZehntel(1.2), 12);
    // 0.55 is 5.5 tenths and gives 5: the fraction is dropped, not rounded.
    EXPECT_EQ(ProgZehntel(0.55), 5);
}

}  // namespace
