/*
 * Pins down how a fill object and a satin segment are turned into their records, and how a fill's
 * ramp values are read from the profile. The record tests set up an object, run the build function
 * and compare single record fields, two of them building twice into the same record to expose
 * leftovers. The ramp test instead reads back the values stored in the fill itself.
 */
#include <gtest/gtest.h>

#include "../ModelUmgebung.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/flaechen/FlaechenStructBau.h"
#include "model/segment/SegmentObject.h"
#include "platform/core/Profile.h"
#include "plenmora/records/FillStructs.h"

namespace {

class FlaechenStructBau : public ModelUmgebung {};

TEST_F(FlaechenStructBau, FringeNumbersSkipEmptyPieces) {
    CFlaechenObject fill;
    // Neither the outer blanks nor the empty piece between the two commas yields an entry, so 0.9
    // lands at index 2, not 3.
    fill.RandFransenReihe = "  0.2,0.5,,0.9  ";
    FlaechenStruct head;
    BuildFlaechenStruct(fill, head);
    ASSERT_EQ(head.m_RandFransenReihe.GetSize(), 3);
    EXPECT_DOUBLE_EQ(head.m_RandFransenReihe.GetAt(0), 0.2);
    EXPECT_DOUBLE_EQ(head.m_RandFransenReihe.GetAt(1), 0.5);
    EXPECT_DOUBLE_EQ(head.m_RandFransenReihe.GetAt(2), 0.9);
    fill.RandFransenReihe = "";
    // The record still holds three numbers here, so size 0 proves that a build replaces the list
    // and does not append.
    BuildFlaechenStruct(fill, head);
    EXPECT_EQ(head.m_RandFransenReihe.GetSize(), 0);
}

TEST_F(FlaechenStructBau, MacroFlagsOfTheRecord) {
    CFlaechenObject fill;
    fill.MakroFlags = 0x04;
    FlaechenStruct head;
    BuildFlaechenStruct(fill, head);
    // Bit 0x08 is added to 0x04. Below, 0x06 gives 0x0C as well, so bit 0x02 does not reach the
    // record.
    EXPECT_EQ(head.m_MakroFlags, 0x0C);
    fill.MakroFlags = 0x06;
    fill.MakroForm.Add(CSFloatVect(0, 0, 1));
    fill.MakroForm.Add(CSFloatVect(5, 5, 1 | PointKind::EndMark));
    BuildFlaechenStruct(fill, head);
    EXPECT_EQ(head.m_MakroFlags, 0x0C);
    EXPECT_EQ(head.m_MakroKurve.GetSize(), 2);
}

TEST_F(FlaechenStructBau, HeadValuesByTheirOffsets) {
    CFlaechenObject fill;
    // The qualified name runs the CDataObject setter itself, even if a derived class overrides it.
    fill.CDataObject::SetStartpunkt(CFloatVect(10, 20));
    fill.UnterlegerFlaeche1 = 6;
    fill.UnterlegerFlaeche2 = 33;
    fill.bMitKurzLangRegel = 5;
    fill.MakroReihenWert = 2.5;
    fill.SchabloneUrsprung = CFloatVect(1, 2);
    fill.SchabloneGroesse = CFloatVect(50, 100);
    fill.RampenWerte[4] = 9;
    auto* kurz = new CSFloatVectArray();
    kurz->Add(CSFloatVect(1, 1, 1));
    auto* lang = new CSFloatVectArray();
    lang->Add(CSFloatVect(1, 1, 1));
    lang->Add(CSFloatVect(2, 2, 1));
    fill.Teilungslinien.AddTail(kurz);
    fill.Teilungslinien.AddTail(lang);
    FlaechenStruct head;
    // A stale value, which the build must reset to 0.
    head.m_Status = 7;
    BuildFlaechenStruct(fill, head);
    EXPECT_EQ(head.m_StartPunkt, CFloatVect(10, 20));
    EXPECT_EQ(head.m_Status, 0);
    EXPECT_EQ(head.m_UnterlegerFlaeche1, 33);  // offset 270: the second value
    EXPECT_EQ(head.m_UnterlegerFlaeche2, 6);
    // The 5 set above arrives as 1: the record keeps a plain yes or no.
    EXPECT_EQ(head.m_bMitKurzLangRegel, 1);
    EXPECT_DOUBLE_EQ(head.m_Dichte, 2.5);
    EXPECT_EQ(head.m_SchablonePunkt2, CFloatVect(50, 100));
    EXPECT_EQ(head.m_Rampe[4], 9);
    ASSERT_EQ(head.m_Teilungslinien.GetCount(), 1);
    // A different pointer shows that the record does not share the two-point array with the fill.
    EXPECT_NE(head.m_Teilungslinien.GetAt(0), lang);
}

TEST_F(FlaechenStructBau, RampProfileOfTheFill) {
    // Only two of five numbers are given; the remaining three must read as 0.
    WriteProfileString("Einstellungen", "Rampe2", "40 20");
    CFlaechenObject fill;
    fill.RampeNr = 2;
    LeseRampenWerte(fill);
    const int32_t erwartet[5] = {40, 20, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(fill.RampenWerte[i], erwartet[i]) << i;
    }
    fill.RampeNr = 3;
    LeseRampenWerte(fill);
    EXPECT_EQ(fill.RampenWerte[3], 90);  // the default profile
    fill.RampeNr = 0;
    LeseRampenWerte(fill);
    EXPECT_EQ(fill.RampenWerte[0], 0);
}

TEST_F(FlaechenStructBau, SatinRecord) {
    CSegmentObject satin;
    satin.AddIndex(CSFloatVect(0, 0, 0x401), CSFloatVect(0, 50, 0x401), CSFloatVect(0, 25, 1), 90,
                   300);
    satin.SetStichlageWinkel(80);
    SegmentStruct record;
    BuildSegmentStruct(satin, record, 1);
    EXPECT_EQ(record.m_Schiene1.GetSize(), 1);
    EXPECT_EQ(CFloatVect(record.m_Schiene2.GetAt(0)), CFloatVect(0, 50));
    EXPECT_EQ(record.m_VerkuerzungProSegment.GetAt(0), 90);
    EXPECT_EQ(record.m_DichteProSegment.GetAt(0), 300);
    EXPECT_EQ(record.m_StichlageWinkel, 80);
    // The two rail points (0, 0) and (0, 50) lie 50 apart.
    EXPECT_EQ(record.m_Breite, 50);
    EXPECT_EQ(record.m_SegmentOption, 1);
}

}  // namespace
