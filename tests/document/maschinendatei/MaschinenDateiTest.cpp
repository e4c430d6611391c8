// The machine stitch file: header layout, splitting of long moves, and the
// design's stitch data turned into move records.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "document/maschinendatei/MaschinenDatei.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/core/File.h"

namespace {

struct Satz {
    int dx;
    int dy;
    WORD flags;
    bool operator==(const Satz& o) const { return dx == o.dx && dy == o.dy && flags == o.flags; }
};

void PrintTo(const Satz& s, std::ostream* os) {
    *os << "(" << s.dx << ", " << s.dy << ", 0x" << std::hex << s.flags << ")";
}

// Records from `start` on: dx, minus dy as signed bytes, the flag word.
std::vector<Satz> Saetze(const std::vector<BYTE>& bytes, size_t start) {
    std::vector<Satz> saetze;
    for (size_t i = start; i + 4 <= bytes.size(); i += 4) {
        saetze.push_back(
            {int8_t(bytes[i]), -int8_t(bytes[i + 1]), WORD(bytes[i + 2] | (bytes[i + 3] << 8))});
    }
    return saetze;
}

std::vector<BYTE> Hex(const std::string& hex) {
    std::vector<BYTE> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(BYTE(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

uint32_t Anzahl(const std::vector<BYTE>& bytes) {
    return uint32_t(bytes[19]) | (uint32_t(bytes[20]) << 8) | (uint32_t(bytes[21]) << 16) |
           (uint32_t(bytes[22]) << 24);
}

// Writes one move through a memory file and gives back its records.
std::vector<Satz> Schritt(int maxSchritt, int dx, int dy, WORD flags) {
    CMemFile file;
    CMaschinenDatei datei(file);
    datei.SetMaxSchritt(maxSchritt);
    const int n = datei.SchreibeSchritt(dx, dy, flags);
    datei.Close();
    const auto saetze = Saetze(file.GetBytes(), 0);
    EXPECT_EQ(size_t(n), saetze.size());
    EXPECT_EQ(n, datei.GetAnzahl());
    return saetze;
}

StichDaten Funktion(int code, int parameter) {
    StichDaten s;
    s.SetFunktion(code, parameter);
    return s;
}

StichDaten FunktionMitFlags(int flags, int code, int parameter) {
    StichDaten s;
    s.SetFunktionMitFlags(flags, code, parameter);
    return s;
}

StichDaten MaxSchritt(int parameter) {
    StichDaten s;
    s.SetFunktion2(1, parameter);
    return s;
}

class MaschinenDateiTest : public DocumentUmgebung {
protected:
    // The machine file of `daten` for a design with the given KopfG extents.
    std::vector<BYTE> Schreibe(const CDatenArray& daten, int minX = 0, int minY = 0, int maxX = 0,
                               int maxY = 0) {
        CEdit_Doc doc;
        BYTE* kopf = doc.GetKopfG();
        const int werte[4] = {minX, minY, maxX, maxY};
        for (int i = 0; i < 4; ++i) {
            kopf[6 + 2 * i] = BYTE(werte[i] & 0xFF);
            kopf[7 + 2 * i] = BYTE((werte[i] >> 8) & 0xFF);
        }
        CMemFile file;
        CMaschinenDatei datei(file);
        EXPECT_TRUE(doc.SchreibeMaschinenDatei(datei, daten));
        datei.Close();
        auto bytes = file.GetBytes();
        EXPECT_EQ(bytes.size(),
                  size_t(CMaschinenDatei::kKopfGroesse) + 4 * size_t(datei.GetAnzahl()));
        EXPECT_EQ(Anzahl(bytes), uint32_t(datei.GetAnzahl()));
        return bytes;
    }
};

// Golden header: the extents, the record count and every fixed mark.
TEST_F(MaschinenDateiTest, HeaderBytes) {
    CDatenArray daten;
    daten.Add(StichDaten(1, 1));
    daten.Add(StichDaten(2, 2));
    CEdit_Doc::AnhaengenEnde(daten);
    const auto bytes = Schreibe(daten, -100, -50, 200, 150);
    ASSERT_GE(bytes.size(), size_t(2048));

    std::vector<BYTE> erwartet(2048, 0);
    const auto setze = [&](size_t offset, const std::vector<BYTE>& teil) {
        std::copy(teil.begin(), teil.end(), erwartet.begin() + long(offset));
    };
    // width 300, height 200, smallest x -100, minus largest y -150, 3 records
    setze(10, Hex("2c01c8009cff6aff00"
                  "03000000"));
    setze(81, {127});
    setze(256, Hex("3f3f3f00000000003f000000003f000000003f00"
                   "003a3f003f3f00003f002a002a2a2a0015151500"
                   "2a000000001f000000001f00002a2a002a2a0000"
                   "2a002a00000102030405060708090a0b0c0d0e0f"
                   "0f"));
    setze(2032, Hex("5175696c6c65740000000000"));
    EXPECT_EQ(bytes.size(), size_t(2048 + 12));
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 2048), erwartet);
}

struct SplitFall {
    const char* name;
    int maxSchritt;
    int dx;
    int dy;
    std::vector<Satz> saetze;
};

class SplitTest : public ::testing::TestWithParam<SplitFall> {};

TEST_P(SplitTest, GivesTheJumpsThenTheStitch) {
    const SplitFall& f = GetParam();
    EXPECT_EQ(Schritt(f.maxSchritt, f.dx, f.dy, kSatzStich), f.saetze);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SplitTest,
    ::testing::Values(
        SplitFall{"FlatLong", 127, 300, 100, {{127, 43, 0x8000}, {127, 41, 0x8000}, {46, 16, 0}}},
        SplitFall{"FlatLongBackwards",
                  127,
                  -300,
                  -100,
                  {{-127, -43, 0x8000}, {-127, -41, 0x8000}, {-46, -16, 0}}},
        SplitFall{"SteepLong", 127, 100, 300, {{43, 127, 0x8000}, {41, 127, 0x8000}, {16, 46, 0}}},
        SplitFall{"Vertical", 127, 0, -200, {{0, -127, 0x8000}, {0, -73, 0}}},
        SplitFall{"FitsExactly", 127, 127, -127, {{127, -127, 0}}},
        SplitFall{"SlopeRoundedUp", 127, 128, 1, {{127, 1, 0x8000}, {1, 0, 0}}},
        SplitFall{"SmallerMaximum", 50, 120, 0, {{50, 0, 0x8000}, {50, 0, 0x8000}, {20, 0, 0}}},
        SplitFall{"Diagonal", 100, 150, 150, {{100, 100, 0x8000}, {50, 50, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Any move at any maximum: the parts add up to the move, none is longer
// than the maximum, and only the last carries the caller's flags.
TEST(MaschinenDateiSplit, PartsAddUpAndStayWithinTheMaximum) {
    std::mt19937 zufall(6810);
    std::uniform_int_distribution<int> wert(-16384, 16383);
    std::uniform_int_distribution<int> maximum(1, 127);
    for (int runde = 0; runde < 500; ++runde) {
        const int c = maximum(zufall);
        const int dx = wert(zufall);
        const int dy = wert(zufall);
        const auto saetze = Schritt(c, dx, dy, kSatzStich);
        ASSERT_FALSE(saetze.empty());
        int sx = 0;
        int sy = 0;
        for (size_t i = 0; i < saetze.size(); ++i) {
            ASSERT_LE(std::abs(saetze[i].dx), c) << dx << "," << dy << " at " << c;
            ASSERT_LE(std::abs(saetze[i].dy), c) << dx << "," << dy << " at " << c;
            ASSERT_EQ(saetze[i].flags, i + 1 == saetze.size() ? kSatzStich : kSatzSprung);
            sx += saetze[i].dx;
            sy += saetze[i].dy;
        }
        ASSERT_EQ(sx, dx);
        ASSERT_EQ(sy, dy);
    }
}

TEST(MaschinenDateiSplit, MaximumStepStaysWithinTheLimit) {
    struct Fall {
        int n;
        int erwartet;
    };
    // Below 1 keeps the current value: a maximum of 0 would never split.
    for (const Fall f : {Fall{50, 50}, Fall{200, 127}, Fall{1, 1}, Fall{0, 127}, Fall{-5, 127}}) {
        CMemFile file;
        CMaschinenDatei datei(file);
        datei.SetMaxSchritt(f.n);
        EXPECT_EQ(datei.GetMaxSchritt(), f.erwartet) << f.n;
    }
}

// Every kind of record the stitch data can hold, after a leading header.
TEST_F(MaschinenDateiTest, RecordsOfEveryFunction) {
    CEdit_Doc kopfDoc;
    CDatenArray daten;
    kopfDoc.SchreibeAnfangszustand(daten);  // holds a needle change with flag B: skipped
    daten.Add(StichDaten(10, -20));
    daten.Add(Funktion(kFunktionNadelstatus, 0));
    daten.Add(StichDaten(5, 5));  // needle off: a jump
    daten.Add(Funktion(kFunktionNadelstatus, 2));
    daten.Add(StichDaten(-3, 0));
    daten.Add(Funktion(kFunktionStop, 0));
    daten.Add(FunktionMitFlags(2, kFunktionNadelwechsel, 3));
    daten.Add(FunktionMitFlags(1, kFunktionNadelwechsel, 4));  // without flag B: not written
    daten.Add(FunktionMitFlags(2, kFunktionBohren, 1));
    daten.Add(FunktionMitFlags(2, kFunktionBohren, 0));
    daten.Add(FunktionMitFlags(1, kFunktionBohren, 1));  // without flag B: not written
    daten.Add(Funktion(kFunktionFadenschneiden, 0));
    daten.Add(Funktion(7, 1));  // other functions write nothing
    daten.Add(MaxSchritt(50));
    daten.Add(StichDaten(120, 0));
    StichDaten stopMitBit6;
    stopMitBit6.SetFunktion(0x41);
    daten.Add(stopMitBit6);
    CEdit_Doc::AnhaengenEnde(daten);
    daten.Add(StichDaten(7, 7));  // after the end: not written

    const std::vector<Satz> erwartet = {
        {10, -20, 0x0000}, {5, 5, 0x8000}, {-3, 0, 0x0000}, {0, 0, 0x8400},  {0, 0, 0x8403},
        {0, 0, 0x8110},    {0, 0, 0x8111}, {0, 0, 0x8210},  {50, 0, 0x8000}, {50, 0, 0x8000},
        {20, 0, 0x0000},   {0, 0, 0x8400}, {0, 0, 0x8001},
    };
    EXPECT_EQ(Saetze(Schreibe(daten), 2048), erwartet);
}

// A maximum-step function with parameter 0 once made the split loop for
// ever; the current maximum stays.
TEST_F(MaschinenDateiTest, MaximumStepZeroKeepsSplitting) {
    CDatenArray daten;
    daten.Add(MaxSchritt(0));
    daten.Add(StichDaten(300, 100));
    CEdit_Doc::AnhaengenEnde(daten);
    const std::vector<Satz> erwartet = {
        {127, 43, 0x8000}, {127, 41, 0x8000}, {46, 16, 0}, {0, 0, 0x8001}};
    EXPECT_EQ(Saetze(Schreibe(daten), 2048), erwartet);
}

TEST_F(MaschinenDateiTest, WithoutEndFunctionNoEndRecord) {
    CDatenArray daten;
    daten.Add(StichDaten(1, 2));
    const std::vector<Satz> erwartet = {{1, 2, 0}};
    EXPECT_EQ(Saetze(Schreibe(daten), 2048), erwartet);
}

TEST_F(MaschinenDateiTest, EmptyDataGivesTheHeaderAlone) {
    const CDatenArray daten;
    const auto bytes = Schreibe(daten);
    EXPECT_EQ(bytes.size(), size_t(2048));
    EXPECT_EQ(Anzahl(bytes), 0u);
}

// The same data twice gives the same bytes, also through the file path.
TEST_F(MaschinenDateiTest, PathWritesTheSameBytesAndLeavesNoTemporaryFile) {
    CDatenArray daten;
    for (int i = 0; i < 40000; ++i) {  // more than one buffer of records
        daten.Add(StichDaten((i % 300) - 150, (i % 7) - 3));
    }
    CEdit_Doc::AnhaengenEnde(daten);
    const auto speicher = Schreibe(daten);

    const auto pfad = m_folder / "muster.tc";
    CEdit_Doc doc;
    ASSERT_TRUE(doc.SchreibeMaschinenDatei(pfad.string().c_str(), daten));
    std::ifstream in(pfad, std::ios::binary);
    const std::vector<BYTE> datei{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    EXPECT_EQ(datei, speicher);
    for (const auto& eintrag : std::filesystem::directory_iterator(m_folder)) {
        EXPECT_TRUE(eintrag.path() == pfad || eintrag.path() == m_profil) << eintrag.path();
    }
}

// Until Close the target keeps its old bytes; a dropped file leaves it so.
TEST_F(MaschinenDateiTest, DroppedFileKeepsTheOldTarget) {
    const auto pfad = m_folder / "alt.tc";
    { std::ofstream(pfad, std::ios::binary) << "alt"; }
    {
        CMaschinenDatei datei;
        ASSERT_TRUE(datei.Open(pfad.string().c_str()));
        auto kopf = CMaschinenDatei::BaueKopf(0, 0, 0, 0);
        datei.SchreibeKopf(kopf);
        datei.SchreibeSchritt(500, 0, kSatzStich);
        EXPECT_EQ(std::filesystem::file_size(pfad), 3u);
    }  // not closed: dropped
    EXPECT_EQ(std::filesystem::file_size(pfad), 3u);
    for (const auto& eintrag : std::filesystem::directory_iterator(m_folder)) {
        EXPECT_TRUE(eintrag.path() == pfad || eintrag.path() == m_profil) << eintrag.path();
    }
}

TEST_F(MaschinenDateiTest, PathInMissingFolderFails) {
    CDatenArray daten;
    CEdit_Doc::AnhaengenEnde(daten);
    CEdit_Doc doc;
    EXPECT_FALSE(
        doc.SchreibeMaschinenDatei((m_folder / "fehlt" / "muster.tc").string().c_str(), daten));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "fehlt"));
}

}  // namespace
