/*
 * Checks how a stitch record packs its two 16-bit halves, w0 and w1. A clear top bit in w1 marks a
 * move with a signed 15-bit value in each half; a set one marks a command, whose kind and code sit
 * in w1 and whose arguments sit in w0.
 */
#include <gtest/gtest.h>

#include "model/StichDaten.h"

namespace {

TEST(StichDaten, MovesAreFifteenBitTwosComplement) {
    const StichDaten move(-1, 1);
    // -1 in 15 bits is 0x7FFF; the top bit stays clear, as a sign reaching it in w1 would turn the
    // move into a command.
    EXPECT_EQ(move.w0, 0x7FFF);
    EXPECT_EQ(move.w1, 0x0001);
    EXPECT_TRUE(move.IsStich());
    const StichVektor v(move);
    EXPECT_EQ(v.dx, -1);
    EXPECT_EQ(v.dy, 1);
    const StichVektor extreme(StichDaten(-16384, 16383));
    EXPECT_EQ(extreme.dx, -16384);
    EXPECT_EQ(extreme.dy, 16383);
    EXPECT_EQ(StichDaten(DWORD(0x12345678)).w0, 0x5678);
}

TEST(StichDaten, CommandWordsOfTheMakers) {
    StichDaten r(0, 0);
    r.SetFunktion(3, 7, 2);
    EXPECT_EQ(r.w1, 0xE103);
    // The second argument fills the low byte and the third the high byte: 7 and 2 give 0x0207.
    EXPECT_EQ(r.w0, 0x0207);
    EXPECT_TRUE(r.IsNadelwechsel());
    EXPECT_TRUE(r.HasFlag13());
    EXPECT_TRUE(r.HasFlag14());
    EXPECT_EQ(r.GetParameter(), 7);
    EXPECT_EQ(r.GetZweitesByte(), 2);

    r.SetFunktionMitFlags(2, 3, 5);
    // The first argument goes to bits 13 and 14: 2 sets only bit 14, hence 0xC103 instead of
    // 0xE103.
    EXPECT_EQ(r.w1, 0xC103);
    EXPECT_FALSE(r.HasFlag13());
    EXPECT_TRUE(r.HasFlag14());

    r.SetNadelstatus(1, 1);
    EXPECT_EQ(r.w1, 0xE102);
    EXPECT_EQ(r.w0, 0x0101);
    r.SetEnde();
    EXPECT_EQ(r.GetDWord(), 0xE1060000u);
    r.SetFunktion2(1, 120);
    EXPECT_EQ(r.w1, 0xE201);
    EXPECT_EQ(r.GetFunktion2(), 1);
    EXPECT_EQ(r.GetFunktion(), 0);
    r.SetFunktion16(2, -5);
    EXPECT_EQ(r.w1, 0xF002);
    EXPECT_EQ(r.GetFunktion16(), 2);
    // The 16-bit form uses all of w0 as one signed value, so -5 is held as 0xFFFB.
    EXPECT_EQ(r.GetWert(), -5);
}

TEST(StichDaten, FunctionCodeIgnoresBitSix) {
    StichDaten r(DWORD(0xE1430000));
    // The low byte 0x43 is 0x40 plus 3, and the 0x40 is masked off.
    EXPECT_EQ(r.GetFunktion(), 3);
    EXPECT_EQ(StichDaten(5, 5).GetFunktion(), 0);
}

TEST(StichDaten, HeaderEnd) {
    EXPECT_FALSE(StichDaten(DWORD(0xFF020103)).IsKopfEnde());  // opens the header
    EXPECT_TRUE(StichDaten(DWORD(0xFF0100B1)).IsKopfEnde());
    EXPECT_TRUE(StichDaten(DWORD(0xFF000000)).IsKopfEnde());
    EXPECT_FALSE(StichDaten(DWORD(0x7F010000)).IsKopfEnde());  // a move
}

}  // namespace
