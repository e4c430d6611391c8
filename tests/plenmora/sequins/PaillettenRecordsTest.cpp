/*
 * Pins down the data layout and the small lookup functions that the sequin engine builds on.
 * Compile-time checks fix the byte layout of the call record, and the tests cover its zero state,
 * the way from a sequin mode to device and strip and on to a flag word, the dialog's stitch types
 * and a fresh context. Inputs outside the known ranges are included because they must give a
 * defined fallback.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <string>

#include "plenmora/sequins/PaillettenRecords.h"

namespace {

using namespace Pailletten;

// The call record is packed: its byte size is the sum of its fields.
static_assert(sizeof(PaillettenStruct) == 5 + 10 * 2 + 3 + 3 * 2 + 1 + 4 * 8 + 8 * 2 + 1);
// The fields add up to 84 bytes without padding: startPunkt begins at 5 + 20 + 3 + 6 + 1 = 35 and
// lochZentrisch is byte 83. The doubles from 35 on are thus not aligned to 8 bytes.
static_assert(offsetof(PaillettenStruct, mehrStiche) == 5);
static_assert(offsetof(PaillettenStruct, startPunkt) == 35);
static_assert(offsetof(PaillettenStruct, lochZentrisch) == sizeof(PaillettenStruct) - 1);

TEST(PaillettenRecords, ValueInitialisedCallRecordIsAllZero) {
    // winkelTausch is never filled by the running calculation: it must be 0.
    unsigned char muster[sizeof(PaillettenStruct)];
    // The record is built over bytes of 0xAB, so a byte that the initialisation skips shows up as
    // non-zero.
    std::memset(muster, 0xAB, sizeof muster);
    auto* record = new (muster) PaillettenStruct{};
    for (size_t i = 0; i < sizeof muster; ++i) {
        EXPECT_EQ(muster[i], 0) << "byte " << i;
    }
    EXPECT_EQ(record->winkelTausch, 0);
}

struct ModusFall {
    int16_t modus;
    int16_t einrichtung;
    int16_t band;
};

// For modes 1 to 5 the device is modus % 2 and the strip modus / 2 + 1: mode 3 gives device 1 and
// strip 2. Other values must give device 0 and strip 1, down to the smallest int16_t.
TEST(PaillettenRecords, SequinModeGivesDeviceAndStrip) {
    const ModusFall faelle[] = {{1, 1, 1}, {2, 0, 2}, {3, 1, 2},  {4, 0, 3},     {5, 1, 3},
                                {0, 0, 1}, {6, 0, 1}, {-1, 0, 1}, {-32768, 0, 1}};
    for (const ModusFall& f : faelle) {
        const EinrichtungBand eb = EinrichtungUndBand(f.modus);
        EXPECT_EQ(eb.einrichtung, f.einrichtung) << f.modus;
        EXPECT_EQ(eb.band, f.band) << f.modus;
    }
}

struct FlagFall {
    std::string name;
    int32_t art;
    int16_t einrichtung;
    int16_t band;
    uint16_t flag;
};

// The drop words in the table equal 0x2000 + 33 * (3 + 4 * band + 16 * einrichtung): device 0 with
// strip 2 gives 33 * 11 = 363, so 0x216B. AnderesBandAbwerfen takes the word of the opposite strip
// on the same device, and 0 for twin.
TEST(PaillettenRecords, FlagWordOfEachKind) {
    const FlagFall faelle[] = {
        {"device 0 strip a", PailletteAbwerfen, 0, 1, 0x20E7},
        {"device 0 strip b", PailletteAbwerfen, 0, 2, 0x216B},
        {"device 0 twin", PailletteAbwerfen, 0, 3, 0x21EF},
        {"device 1 strip a", PailletteAbwerfen, 1, 1, 0x22F7},
        {"device 1 strip b", PailletteAbwerfen, 1, 2, 0x237B},
        {"device 1 twin", PailletteAbwerfen, 1, 3, 0x23FF},
        {"other strip of a", AnderesBandAbwerfen, 0, 1, 0x2000 + 33 * 11},
        {"other strip of b", AnderesBandAbwerfen, 1, 2, 0x2000 + 33 * 23},
        {"other strip of twin", AnderesBandAbwerfen, 0, 3, 0},
        {"plain stitch", NormalerStich, 1, 1, 0},
        {"closing travel", SchliessWeg, 0, 1, 0},
        {"unknown kind", 9, 0, 1, 0},
    };
    for (const FlagFall& f : faelle) {
        EXPECT_EQ(PaillettenFlagwort(f.art, f.einrichtung, f.band), f.flag) << f.name;
    }
}

TEST(PaillettenRecords, DialogStitchTypeMapping) {
    EXPECT_EQ(StichartAusDialog(1), Stichart::ZweiPunktReihe);
    EXPECT_EQ(StichartAusDialog(2), Stichart::DreiPunktReihe);
    EXPECT_EQ(StichartAusDialog(3), Stichart::YStich);
    EXPECT_EQ(StichartAusDialog(4), Stichart::IStich);
    EXPECT_EQ(StichartAusDialog(5), Stichart::EStich);
    EXPECT_EQ(StichartAusDialog(6), Stichart::VStich);
    EXPECT_EQ(StichartAusDialog(0), Stichart::ZweiPunktReihe);
    EXPECT_EQ(StichartAusDialog(7), Stichart::ZweiPunktReihe);
}

// Reads the last slot of each array, so zeroing must reach the far end. The output and position
// lists accept their maximum as an index, while the path points end at one less.
TEST(PaillettenRecords, ContextIsZeroedOnTheHeap) {
    const std::unique_ptr<PaillettenKontext> kontext = NeuerPaillettenKontext();
    EXPECT_EQ(kontext->ausgabeAnzahl, 0);
    EXPECT_EQ(kontext->ausgabeArten[kMaxAusgabe], 0);
    EXPECT_EQ(kontext->positionen[kMaxPositionen].stueck, 0);
    EXPECT_EQ(kontext->pfad.punktX[kMaxPfadPunkte - 1], 0.0);
    EXPECT_EQ(kontext->abbruch, KeinAbbruch);
}

}  // namespace
