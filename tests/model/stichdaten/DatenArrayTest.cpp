/*
 * Checks the two record arrays at and beyond their bounds, and the bit layout of the records they
 * hold. Reads outside an array give a zero move, and plain stores outside it are dropped; growing
 * has its own call. The record tests fix how a function code and its parameters are packed into
 * two 16-bit words, which the conversion from the short to the long record must preserve.
 */
#include <gtest/gtest.h>

#include "model/stichdaten/DatenArray.h"

namespace {

StichDaten Funktion(int code, int parameter) {
    StichDaten record;
    record.SetFunktion(code, parameter);
    return record;
}

TEST(DatenArray, ReadsOutsideGiveAZeroMove) {
    CDatenArray a;
    a.Add(Funktion(1, 7));
    for (int index : {-1, 1, 1000}) {
        EXPECT_EQ(a.GetAt(index), StichDaten(0, 0)) << index;
        EXPECT_EQ(a.StichAt(index), StichDaten(0, 0)) << index;
    }
    EXPECT_EQ(a.GetAt(0), Funktion(1, 7));
}

TEST(DatenArray, StoresOnlyInsideAndGrowsWithZeroRecords) {
    CDatenArray a;
    a.Add(StichDaten(3, 4));
    // Index 1 is one past the end of a one-record array, so this store is dropped and the size
    // stays 1.
    a.SetAt(1, Funktion(5, 0));
    EXPECT_EQ(a.GetSize(), 1);
    // Index 3 on a one-record array makes the size 4; the skipped places 1 and 2 become zero
    // moves.
    a.SetAtGrow(a.GetSize() + 2, Funktion(5, 0));
    ASSERT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a.GetAt(1), StichDaten(0, 0));
    EXPECT_EQ(a.GetAt(2), StichDaten(0, 0));
    EXPECT_EQ(a.GetAt(3), Funktion(5, 0));
}

TEST(DatenArray, InsertsCopiesOfAnotherArrayAndNothingForAnEmptyOne) {
    CDatenArray a, b, leer;
    a.Add(StichDaten(1, 1));
    a.Add(StichDaten(2, 2));
    b.Add(Funktion(1, 0));
    a.InsertAt(1, &leer);
    EXPECT_EQ(a.GetSize(), 2);
    a.InsertAt(1, &b);
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a.GetAt(1), Funktion(1, 0));
    EXPECT_EQ(a.GetAt(2), StichDaten(2, 2));
    // Source and target are the same array, so the insertion must copy the old three records while
    // it grows: 3 + 3 = 6, with the old first record now at index 3.
    a.InsertAt(0, &a);
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a.GetAt(3), StichDaten(1, 1));
}

TEST(DatenArray, SetDataCopiesTheRecordsIn) {
    const StichDaten records[] = {StichDaten(1, 2), Funktion(5, 0), StichDaten(-3, -4)};
    CDatenArray a;
    a.SetData(records, 3);
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a.GetData()[2], StichDaten(-3, -4));
    // Negative moves must keep their sign when unpacked from the record.
    EXPECT_EQ(StichVektor(a.GetAt(2)).dx, -3);
}

// A write through the address of a bad index must not change what later
// bad reads return.
TEST(DatenArray, WritesThroughABadAddressAreHarmless) {
    CDatenArray a;
    a.Add(StichDaten(1, 1));
    a.ElementAt(5)->w1 = 0xE101;
    EXPECT_EQ(*a.ElementAt(-1), StichDaten(0, 0));
    EXPECT_EQ(a.GetAt(5), StichDaten(0, 0));
    EXPECT_EQ(a.GetAt(0), StichDaten(1, 1));

    // The long-record array keeps the same rule, here with no records at all.
    CLDatenArray l;
    l.ElementAt(0)->dx = 99;
    EXPECT_EQ(l.ElementAt(0)->dx, 0);
    EXPECT_EQ(l.GetSize(), 0);
}

TEST(LStichDaten, RecordMakersAndConversionFromFourBytes) {
    LStichDaten r;
    r.MakeStopRecord(1, 2);
    EXPECT_EQ(r.w1, 0xE101);
    // The first argument goes into the low byte and the second into the high byte: 1 and 2 give
    // 0x0201.
    EXPECT_EQ(r.w0, 0x0201);
    r.MakeNadelRecord(3, 1);
    EXPECT_EQ(r.w1, 0xE103);
    EXPECT_EQ(r.w0, 0x0103);
    r.MakeTrimRecord();
    EXPECT_EQ(r.w1, 0xE105);
    EXPECT_EQ(r.w0, 0);
    r.MakeFunktionRecord(1, 127, 100);
    EXPECT_EQ(r.w1, 0xE201);
    // 127 is 0x7F in the low byte, 100 is 0x64 in the high byte.
    EXPECT_EQ(r.w0, 0x647F);
    r.MakeFunktion16Record(2, 1205);
    EXPECT_EQ(r.w1, 0xF002);
    // This kind uses the whole word for one value, so 1205 does not have to fit into a byte.
    EXPECT_EQ(r.w0, 1205);

    // These are the limits of a signed 15-bit number; both must survive the widening.
    r.SetFromStichDaten(StichDaten(-16384, 16383));
    EXPECT_EQ(r, LStichDaten(-16384, 16383));
    r.SetFromStichDaten(Funktion(5, 0));
    // A function record carries no move, so the displacement must not keep the -16384 left from
    // the conversion before.
    EXPECT_EQ(r.dx, 0);
    EXPECT_EQ(r.w1, 0xE105);
    EXPECT_EQ(sizeof(LStichDaten), 12u);
}

TEST(StichDaten, RecordMakers) {
    StichDaten r;
    r.SetStop(2, 1);
    EXPECT_EQ(r.GetValue(), 0xE1010102u);
    r.SetFadenschneiden();
    EXPECT_EQ(r.GetValue(), 0xE1050000u);
    r.SetBohren(1, 0);
    EXPECT_EQ(r.GetValue(), 0xE1040001u);
}

}  // namespace
