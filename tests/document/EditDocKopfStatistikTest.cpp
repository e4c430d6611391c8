// The header statistics from the stitch data.

#include <gtest/gtest.h>

#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "model/stichdaten/DatenArray.h"

namespace {

using EditDocKopfStatistikTest = DocumentUmgebung;

StichDaten Funktion(int code, int parameter = 0) {
    StichDaten satz;
    satz.SetFunktion(code, parameter);
    return satz;
}

// Puts the low byte first; the cast to int16_t then restores the sign, so 0xEC 0xFF becomes 0xFFEC
// and reads as -20, not 65516.
int I16(const BYTE* block, int offset) {
    return int16_t(block[offset] | (block[offset + 1] << 8));
}

TEST_F(EditDocKopfStatistikTest, StopsNeedlesFlagsAndExtents) {
    CEdit_Doc doc;
    doc.GetKopfMa()[3] = 0xFF;  // stale flags are cleared
    doc.GetKopfKl()[5] = 0xFF;  // and stale needles
    CDatenArray daten;
    daten.Add(StichDaten(10, 5));
    daten.Add(StichDaten(-30, 20));
    daten.Add(Funktion(kFunktionStop));
    StichDaten wechsel;
    wechsel.SetNadelwechsel(20);
    daten.Add(wechsel);
    daten.Add(StichDaten(5, -50));
    daten.Add(Funktion(kFunktionFadenschneiden));
    daten.Add(Funktion(133));
    StichDaten text;
    text.SetFunktion16(1, 7);
    daten.Add(text);
    CEdit_Doc::AnhaengenEnde(daten);
    // Counting these two would move the position on to (985, 975) and raise the stop count at
    // KopfKl offset 0 from 1 to 2.
    daten.Add(StichDaten(1000, 1000));  // after the end: not counted
    daten.Add(Funktion(kFunktionStop));
    doc.AktualisiereKopfStatistik(daten);

    const BYTE* g = doc.GetKopfG();
    // Stitches are relative steps, so the path runs (10, 5), (-20, 25), (-15, -25). Offsets 6, 8,
    // 10 and 12 hold its smallest x, smallest y, largest x and largest y.
    EXPECT_EQ(I16(g, 6), -20);
    EXPECT_EQ(I16(g, 8), -25);
    EXPECT_EQ(I16(g, 10), 10);
    EXPECT_EQ(I16(g, 12), 25);
    const BYTE* kl = doc.GetKopfKl();
    EXPECT_EQ(I16(kl, 0), 1);
    // Needle 1 counts although no change selects it: the stitches before the change are sewn with
    // it. Needle 20 is bit (20 - 1) % 8 = 3 of its byte, hence 0x08.
    EXPECT_EQ(kl[4], 0x01);   // needle 1
    EXPECT_EQ(kl[5], 0x00);
    EXPECT_EQ(kl[694], 0x08); // needle 20
    const std::vector<BYTE> ma(doc.GetKopfMa(), doc.GetKopfMa() + 5);
    EXPECT_EQ(ma, (std::vector<BYTE>{0x0F, 0x00, 0x40, 0x00, 0x20}));
}

TEST_F(EditDocKopfStatistikTest, FlagOfEachCommand) {
    struct Fall {
        int code;
        int parameter;
        int byte;
        BYTE bits;
    };
    // Code 11 is told apart by its parameter: 15 sets a bit in byte 1, 16 one in byte 4.
    for (const Fall f : {Fall{11, 15, 1, 0x01}, Fall{11, 16, 4, 0x08}, Fall{4, 0, 1, 0x02},
                         Fall{12, 0, 1, 0x20}, Fall{143, 0, 3, 0x04}, Fall{34, 0, 4, 0x10},
                         Fall{129, 0, 1, 0x80}}) {
        CEdit_Doc doc;
        CDatenArray daten;
        daten.Add(Funktion(f.code, f.parameter));
        doc.AktualisiereKopfStatistik(daten);
        // Masked, since a record may set further flags beside the expected one.
        EXPECT_EQ(doc.GetKopfMa()[f.byte] & f.bits, f.bits) << f.code << " " << f.parameter;
        // Extents stay at the start point.
        EXPECT_EQ(I16(doc.GetKopfG(), 10), 0);
    }
}

}  // namespace
