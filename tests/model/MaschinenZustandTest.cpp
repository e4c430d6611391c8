/*
 * Checks the machine state's comparison, its two ways of copying, the choice of needle by mode and
 * the packing of the sequin settings into one code byte. Some fields are carried along without
 * counting in IsDifferent, and Assign and CopyFrom treat the flag words differently, so two states
 * that compare equal need not hold the same values.
 */
#include <gtest/gtest.h>

#include "model/MaschinenZustand.h"

namespace {

TEST(MaschinenZustand, FreshStatesAreEqualAndCarriedBytesDoNotCount) {
    CMaschinenZustand a, b;
    EXPECT_FALSE(a.IsDifferent(b));
    EXPECT_EQ(a.m_Praesenz1, 0x0306);
    EXPECT_EQ(a.m_MaxStich, 127u);
    EXPECT_EQ(a.m_PaillettenVariante, kVarianteA);
    b.m_PaillettenEinrichtung = 2;
    b.m_PaillettenVariante = 3;
    // 0xF800 covers the top five bits, which the comparison leaves out; 0x0400, the next bit down,
    // counts.
    b.m_Praesenz2 = 0xF800;
    EXPECT_FALSE(a.IsDifferent(b));
    b.m_Paillette = 1;
    EXPECT_TRUE(a.IsDifferent(b));
    CMaschinenZustand c;
    c.m_LaserLayer = 4;
    EXPECT_TRUE(a.IsDifferent(c));
    CMaschinenZustand d;
    d.m_Praesenz2 = 0x0400;
    EXPECT_TRUE(a.IsDifferent(d));
}

TEST(MaschinenZustand, AssignKeepsTheHighBitsOfTheSecondFlagWord) {
    CMaschinenZustand source, target;
    source.m_Praesenz1 = 0x1234;
    source.m_Praesenz2 = 0xFFFF;
    source.m_Nadel = 7;
    source.m_Bremswalze = -3;
    source.m_PaillettenEinrichtung = 2;
    target.m_Praesenz2 = 0x5800;
    // The low eleven bits come from the source and the top five stay: 0x5800 | 0x07FF = 0x5FFF.
    target.Assign(source);
    EXPECT_EQ(target.m_Praesenz1, 0x1234);
    EXPECT_EQ(target.m_Praesenz2, 0x5FFF);
    EXPECT_EQ(target.m_Nadel, 7u);
    EXPECT_EQ(target.m_Bremswalze, -3);
    EXPECT_EQ(target.m_PaillettenEinrichtung, 0);  // carried only
    EXPECT_FALSE(target.IsDifferent(source));

    CMaschinenZustand copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.m_Praesenz1, 0x0306);
    EXPECT_EQ(copy.m_Nadel, 7u);
}

TEST(MaschinenZustand, NeedleByModes) {
    CMaschinenZustand z;
    z.m_Nadel = 4;
    EXPECT_EQ(z.GetNadel(), 4);
    z.m_LaserModus = 1;
    z.m_LaserLayer = 9;
    EXPECT_EQ(z.GetNadel(), 9);
    // Colour code mode wins over laser mode, which is still on here, just as the laser layer won
    // over m_Nadel before: the answers run 4, 9, 2.
    z.m_Art = kZustandMit;
    z.m_Rapport = 1020;
    EXPECT_EQ(z.GetNadel(), 2);
    EXPECT_EQ(z.GetNadelOderFarbcode(), 1020);
    // The setter follows the mode as well and leaves m_Nadel at 4.
    z.SetNadel(1000);
    EXPECT_EQ(z.m_Rapport, 1000);
    EXPECT_EQ(z.m_Nadel, 4u);

    CMaschinenZustand n;
    // 0 is raised to 1.
    n.SetNadel(0);
    EXPECT_EQ(n.m_Nadel, 1u);
    n.SetNadel(12);
    EXPECT_EQ(n.GetNadelOderFarbcode(), 12);
}

TEST(MaschinenZustand, TrimMarkIsBitThreeOfTheFirstFlagWord) {
    CMaschinenZustand z;
    z.SetSchnittMarke(TRUE);
    EXPECT_EQ(z.m_Praesenz1, 0x030E);
    EXPECT_TRUE(z.IsSchnittMarke());
    z.SetSchnittMarke(FALSE);
    EXPECT_EQ(z.m_Praesenz1, 0x0306);
}

TEST(MaschinenZustand, SequinCodeRoundTrip) {
    CMaschinenZustand z;
    // A state that never met a sequin counts as the right device.
    EXPECT_EQ(z.GetPaillettenCode(), 0x04);
    // Bit 0 is the on switch, bits 2 and 3 hold the variant and bit 4 marks the left device: 0x19
    // = 0x10 + 0x08 + 0x01.
    z.SetPaillette(0x19);  // left, variant b, on
    EXPECT_EQ(z.m_Paillette, 1);
    EXPECT_EQ(z.m_PaillettenEinrichtung, kPaillettenLinks);
    EXPECT_EQ(z.m_PaillettenVariante, kVarianteB);
    EXPECT_EQ(z.GetPaillettenCode(), 0x19);
    z.SetPaillette(0x00);  // off, variant bits 0 keep the variant
    EXPECT_EQ(z.m_PaillettenVariante, kVarianteB);
    EXPECT_EQ(z.m_PaillettenEinrichtung, kPaillettenRechts);
    EXPECT_EQ(z.GetPaillettenCode(), 0x08);
    z.SetPaillettenEinrichtung(kPaillettenLinks);
    // Size 0 keeps the variant, like variant bits 0 in a code.
    z.SetPaillettenGroesse(0);
    EXPECT_EQ(z.m_PaillettenVariante, kVarianteB);
    z.SetPaillettenGroesse(kVarianteAB);
    EXPECT_EQ(z.GetPaillettenCode(), 0x1C);
}

TEST(MaschinenZustand, SequinModeOfACode) {
    // Variant bits 0 and 1 give 0, 2 gives 2 and 3 gives 4; the left device adds 1, so 0x19 is 2 +
    // 1 = 3. In 0x21 bit 5 adds 1 as well, with bit 4 clear.
    struct Case {
        BYTE code;
        int mode;
    } cases[] = {{0x01, 0}, {0x11, 1}, {0x05, 0}, {0x15, 1}, {0x09, 2},
                 {0x19, 3}, {0x0D, 4}, {0x1D, 5}, {0x21, 1}, {0x02, 0}};
    for (const Case& c : cases) {
        // A BYTE would be printed as a character, hence the int.
        EXPECT_EQ(GetPaillettenModusAusCode(c.code), c.mode) << "code " << int(c.code);
    }
}

}  // namespace
