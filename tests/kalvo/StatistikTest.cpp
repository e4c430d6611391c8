// The design statistics: cycles, lengths per needle, the histogram and stop
// lists, and the header facts rebuilt from the stitch data.

#include <cstring>

#include "kalvo/MusterUmgebung.h"

using namespace muster_test;
using namespace muster_datei;

namespace {

// A field of a packed record by value: the test macros bind references.
template <class T>
T V(T wert) {
    return wert;
}

Satz Stopp() {
    return Befehl(1, 0);
}
Satz Schnitt(bool b = false) {
    return Befehl(5, 0, false, b);
}

// Records of a capacity, laid out as the caller passes them.
template <class Kopf, class Eintrag>
struct Liste {
    // The header size is passed in as a number, and the entries follow it directly. The vector
    // starts zeroed, so the count begins at 0 and just the capacity has to be set.
    explicit Liste(int kapazitaet, size_t kopf)
        : bytes(kopf + sizeof(Eintrag) * size_t(kapazitaet)) {
        reinterpret_cast<Kopf*>(bytes.data())->kapazitaet = uint16_t(kapazitaet);
    }
    // The pointer leads into the vector's memory and is valid only while this object lives.
    Kopf* operator->() { return reinterpret_cast<Kopf*>(bytes.data()); }
    Kopf* get() { return reinterpret_cast<Kopf*>(bytes.data()); }
    std::vector<BYTE> bytes;
};
using Histogramm = Liste<HISTOGRAMM, HISTOGRAMM_EINTRAG>;
using StopListe = Liste<STOP_NADEL, STOP_NADEL_EINTRAG>;
// The 4 here and the 8 for the stop list are the header bytes before the first entry. They must
// fit the packed structs, or the last entry would reach past the buffer.
Histogramm NeuesHistogramm(int k) {
    return Histogramm(k, 4);
}
StopListe NeueStopListe(int k) {
    return StopListe(k, 8);
}

STAT_AUSWAHL Auswahl(uint16_t laengster = 127) {
    STAT_AUSWAHL a{};
    a.groesse = sizeof(STAT_AUSWAHL);
    a.laengsterStich = laengster;
    // The four length classes are 0..99, 100..199, 200..299 and 300..399, without gaps or
    // overlaps.
    for (int k = 0; k < 4; ++k) {
        a.klasseMin[k] = int16_t(100 * k);
        a.klasseMax[k] = int16_t(100 * k + 99);
    }
    return a;
}

STATISTIK Statistik() {
    STATISTIK s{};
    // The caller states the record's size, and Calc_Statistik respects it: a field beyond this
    // size is not written.
    s.groesse = sizeof(STATISTIK);
    return s;
}

class StatistikTest : public MusterUmgebung {
protected:
    std::string Muster(const std::vector<Satz>& saetze, int datenArt = 1) {
        Inhalt inhalt;
        inhalt.saetze = saetze;
        m_datenArt = datenArt;
        return Schreibe(inhalt);
    }
    int m_datenArt = 1;
};

TEST_F(StatistikTest, ALongStitchCountsOneCycleForEachLongestStitch) {
    // A single stitch of 300 is longer than the longest stitch of 127 and has to be split for the
    // machine.
    CMusterDarst darst(nullptr, Muster({KopfEnde(), Stich(300, 0), Ende()}).c_str(), 1, 0, 16000);
    STAT_AUSWAHL auswahl = Auswahl(127);
    STATISTIK s = Statistik();
    darst.Calc_Statistik(&auswahl, &s, nullptr, nullptr);
    // 300 = 127 + 127 + 46, and the end record one more.
    EXPECT_EQ(V(s.maschinenTakte), 3u + 1u);
    EXPECT_EQ(V(s.klassenTakte[1]), 2u);       // 127 lies in 100..199
    EXPECT_EQ(V(s.klassenTakte[0]), 1u + 1u);  // 46, and the end record's 0
    // Length and stitch count belong to the design record, not to its machine cycles: the three
    // cycles give one stitch of 300.
    EXPECT_DOUBLE_EQ(V(s.nadel[0].gerade), 300.0);
    EXPECT_EQ(V(s.sticheProNadel[0]), 1u);
}

// A longest stitch of 0 is 127 whatever the selection says; the count ends.
TEST_F(StatistikTest, LongestStitchZeroBecomes127WithoutTheEndBit) {
    CMusterDarst darst(nullptr, Muster({KopfEnde(), Stich(300, 0), Ende()}).c_str(), 1, 0, 16000);
    STAT_AUSWAHL auswahl = Auswahl(0);
    // The selection is also an output. Checking the bit beforehand proves that the call below set
    // it in the caller's record.
    ASSERT_EQ(auswahl.histogrammAuswahl[0] & 0x40u, 0u);
    STATISTIK s = Statistik();
    darst.Calc_Statistik(&auswahl, &s, nullptr, nullptr);
    EXPECT_EQ(V(auswahl.laengsterStich), 127);
    EXPECT_NE(auswahl.histogrammAuswahl[0] & 0x40u, 0u);
    EXPECT_EQ(V(s.maschinenTakte), 4u);
}

TEST_F(StatistikTest, ANeedleChangeInsideTheMachineHeaderSetsTheFirstNeedleOnly) {
    // Needle change 4 stands before the end of the machine header, change 6 after it. The first
    // sets the starting needle and costs neither a colour change nor cycles.
    CMusterDarst darst(
        nullptr,
        Muster({Nadelwechsel(4), KopfEnde(), Stich(10, 0), Nadelwechsel(6), Ende()}).c_str(), 1, 0,
        16000);
    STAT_AUSWAHL auswahl = Auswahl();
    STATISTIK s = Statistik();
    darst.Calc_Statistik(&auswahl, &s, nullptr, nullptr);
    EXPECT_EQ((*darst.GetKopfG())[36], 4);
    EXPECT_EQ(V(s.farbwechsel), 1);
    // The stitch, the change outside (2) and the end.
    EXPECT_EQ(V(s.maschinenTakte), 1u + 2u + 1u);
    const KopfKl& kl = *darst.GetKopfKl();
    // Bit n - 1 marks needle n as used: 4 sets bit 3 and 6 sets bit 5. The needle from the machine
    // header is marked too, although its change isn't counted.
    EXPECT_EQ(kl[4], (1 << 3) | (1 << 5));
}

TEST_F(StatistikTest, NeedlesAboveNineteenCountOnNeedleNineteen) {
    CMusterDarst darst(nullptr,
                       Muster({KopfEnde(), Nadelwechsel(20), Stich(30, 40), Nadelwechsel(21),
                               Stich(0, 10), Ende()})
                           .c_str(),
                       1, 0, 16000);
    STAT_AUSWAHL auswahl = Auswahl();
    STATISTIK s = Statistik();
    darst.Calc_Statistik(&auswahl, &s, nullptr, nullptr);
    // Index 18 is needle 19; the stitches of needles 20 and 21 are added together there.
    EXPECT_EQ(V(s.sticheProNadel[18]), 2u);
    // The stitch (30, 40) is 50 long and (0, 10) is 10. The sum of both parts is tested because it
    // doesn't depend on how a length is divided between them.
    EXPECT_NEAR(s.nadel[18].gerade + s.nadel[18].drehung, 60.0, 1e-9);
    EXPECT_NEAR(s.gesamtGerade + s.gesamtDrehung, 60.0, 1e-9);
    const KopfKl& kl = *darst.GetKopfKl();
    // The header still tells the two needles apart: 20 - 1 = 2 * 8 + 3 gives bit 3 of the block's
    // third byte, 21 - 1 gives bit 4.
    EXPECT_EQ(kl[694], (1 << 3) | (1 << 4));
}

// A needle above 104 has no used-needle bit: the bytes from 786 on are the
// sequin sizes.
TEST_F(StatistikTest, NeedleTwoHundredLeavesTheSequinSizesAlone) {
    CMusterDarst darst(
        nullptr,
        Muster({KopfEnde(), Nadelwechsel(200), Stich(1, 0), Nadelwechsel(104), Ende()}).c_str(), 1,
        0, 16000);
    // This must be a copy. Calc_Statistik changes the header in place, and a reference would
    // compare the bytes with themselves.
    const KopfKl vorher = *darst.GetKopfKl();
    darst.Calc_Statistik(nullptr, nullptr, nullptr, nullptr);
    const KopfKl& kl = *darst.GetKopfKl();
    // Needle 104 uses bit 7 of byte 785. Counted on in the same way, needle 200 would land 12
    // bytes further, in byte 797, among the sequin sizes.
    for (size_t i = 786; i < kl.size(); ++i) {
        EXPECT_EQ(kl[i], vorher[i]) << "byte " << i;
    }
    EXPECT_EQ(kl[785], 0x80);  // needle 104: the last bit of the block
}

// Stop-list entries are added only while there is room.
TEST_F(StatistikTest, FiveStopsIntoAStopListOfTwo) {
    // The record numbers start at 0 with the header end, so the stitches are 1, 3, 5, 7, 9 and the
    // stops 2, 4, 6, 8, 10.
    std::vector<Satz> saetze = {KopfEnde()};
    for (int i = 0; i < 5; ++i) {
        saetze.push_back(Stich(5, 0));
        saetze.push_back(Stopp());
    }
    saetze.push_back(Ende());
    CMusterDarst darst(nullptr, Muster(saetze).c_str(), 1, 0, 16000);
    StopListe stopps = NeueStopListe(2);
    STAT_AUSWAHL auswahl = Auswahl();
    STATISTIK s = Statistik();
    darst.Calc_Statistik(&auswahl, &s, nullptr, stopps.get());
    EXPECT_EQ(V(stopps->anzahl), 2);
    // The record total covers the whole design, 12 here, although the list was full after record
    // 4.
    EXPECT_EQ(V(stopps->saetze), uint32_t(saetze.size()));
    EXPECT_EQ(V(stopps->eintrag[0].satzNummer), 2u);
    EXPECT_EQ(V(stopps->eintrag[1].satzNummer), 4u);
    // The stop's parameter byte is its number.
    EXPECT_EQ(stopps->eintrag[1].satz & 0xFF, 2u);
    // The statistics and the header count all five stops; the list's capacity limits nothing but
    // its entries.
    EXPECT_EQ(V(s.stopps), 5);
    EXPECT_EQ((*darst.GetKopfKl())[0], 5);
}

TEST_F(StatistikTest, HistogramTakesSelectedCodesWhileThereIsRoom) {
    CMusterDarst darst(nullptr,
                       Muster({KopfEnde(), Schnitt(true), Stich(5, 0), Schnitt(true),
                               Schnitt(false), Schnitt(true), Ende()})
                           .c_str(),
                       1, 0, 16000);
    Histogramm histogramm = NeuesHistogramm(2);
    STAT_AUSWAHL auswahl = Auswahl();
    // Bit k selects command code k, so bit 5 picks the trims made by Schnitt.
    auswahl.histogrammAuswahl[0] = 1u << 5;
    // The result records are independent of each other: a histogram can be had without statistics
    // or a stop list.
    darst.Calc_Statistik(&auswahl, nullptr, histogramm.get(), nullptr);
    ASSERT_EQ(V(histogramm->anzahl), 2);
    EXPECT_EQ(V(histogramm->eintrag[0].satzNummer), 1u);
    // A full histogram whose last entry is no end record has it cleared.
    EXPECT_EQ(V(histogramm->eintrag[1].satzNummer), 3u);
    // Only the record's content is cleared. Its number 3 stays, so the entry still tells where the
    // histogram stopped.
    EXPECT_EQ(V(histogramm->eintrag[1].satz), 0u);
}

TEST_F(StatistikTest, NullRecordsRebuildOnlyTheHeaderAndStoreIt) {
    // The needle goes from (0, 0) to (30, -20) and then to (-20, 50). The extents and the last
    // position below follow from these points.
    const std::string pfad =
        Muster({KopfEnde(), Stich(30, -20), Schnitt(), Stich(-50, 70), Ende()});
    {
        // The scope closes this design before the file is opened again, so the second object can
        // know nothing but what was stored.
        CMusterDarst darst(nullptr, pfad.c_str(), 1, 0, 16000);
        // The answer 1 stands for a header that was changed, 0 for one that already agreed with
        // the stitch data.
        EXPECT_EQ(darst.Calc_Statistik(nullptr, nullptr, nullptr, nullptr), 1);
        const KopfG& g = *darst.GetKopfG();
        EXPECT_EQ(g[2], 5);                               // records
        // The coordinates are 16-bit numbers with the low byte first. The cast restores the sign:
        // the bytes 0xEC 0xFF are -20.
        EXPECT_EQ(int16_t(g[6] | g[7] << 8), -20);        // min x
        EXPECT_EQ(int16_t(g[8] | g[9] << 8), -20);        // min y
        EXPECT_EQ(int16_t(g[10] | g[11] << 8), 30);       // max x
        EXPECT_EQ(int16_t(g[12] | g[13] << 8), 50);       // max y
        EXPECT_EQ(int16_t(g[14] | g[15] << 8), -20);      // last x
        EXPECT_EQ(int16_t(g[16] | g[17] << 8), 50);       // last y
        EXPECT_EQ((*darst.GetKopfMa())[0] & 0x03, 0x03);  // trims
    }
    // Stored: the same facts again change nothing.
    CMusterDarst wieder(nullptr, pfad.c_str(), 1, 0, 16000);
    EXPECT_EQ((*wieder.GetKopfG())[2], 5);
    EXPECT_EQ(wieder.Calc_Statistik(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(StatistikTest, ResultsOfClosedAndUncountedDesigns) {
    const std::string pfad = Muster({Stich(1, 0), Ende()});
    CMusterDarst vier(nullptr, pfad.c_str(), 4, 0, 16000);
    // The third constructor argument decides here: the same file gives -4 with 4 and a regular
    // result with 10.
    EXPECT_EQ(vier.Calc_Statistik(nullptr, nullptr, nullptr, nullptr), -4);
    CMusterDarst zehn(nullptr, pfad.c_str(), 10, 0, 16000);
    // Whether 0 or 1 comes back depends on the stored header, so the test asks just for a result
    // that isn't an error.
    EXPECT_GE(zehn.Calc_Statistik(nullptr, nullptr, nullptr, nullptr), 0);
    CMusterDarst zu(nullptr, Pfad("fehlt.nc").c_str(), 1, 0, 16000);
    EXPECT_EQ(zu.Calc_Statistik(nullptr, nullptr, nullptr, nullptr), -2);
}

TEST_F(StatistikTest, AShortStatisticsRecordKeepsItsLastField) {
    CMusterDarst darst(nullptr, Muster({KopfEnde(), Befehl(11, 2), Ende()}).c_str(), 1, 0, 16000);
    STAT_AUSWAHL auswahl = Auswahl();
    STATISTIK s = Statistik();
    // 470 is 4 bytes short of 474, which is just the last field. The 77 shows whether it was
    // touched.
    s.groesse = 470;
    s.paillettenKopie = 77;
    darst.Calc_Statistik(&auswahl, &s, nullptr, nullptr);
    EXPECT_EQ(V(s.pailletten), 1);
    EXPECT_EQ(V(s.paillettenKopie), 77u);
    s.groesse = 474;
    // With room for the field, 77 becomes 1: the call overwrites it and doesn't add to what it
    // holds.
    darst.Calc_Statistik(&auswahl, &s, nullptr, nullptr);
    EXPECT_EQ(V(s.paillettenKopie), 1u);
}

}  // namespace
