// The exported colour loading and saving: raw blocks in and out, and what
// the program's callers rely on.

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "MusterUmgebung.h"
#include "kalvo/Kalvo.h"
#include "kalvo/farben/FarbSatz.h"

namespace {

using muster_test::MusterUmgebung;

// Blocks with every byte set, table letters printable as a file stores them.
void Zufaellig(KopfFarbe& kopf, KopfFarbeEx& kopfEx, unsigned saat) {
    // The fixed seed gives the same bytes on every run, so a failed comparison can be repeated.
    std::mt19937 zufall(saat);
    const auto fuelle = [&](BYTE* p, size_t eintraege) {
        for (size_t i = 0; i < eintraege; ++i, p += 6) {
            for (int b = 0; b < 6; ++b) {
                p[b] = BYTE(zufall());
            }
            // The third byte of a six-byte entry is its table letter, redrawn here from A to Z
            // because the set files hold it as text. The number bytes before it stay random: 0x34
            // 0x92 is 37428, so a round trip must also carry numbers of five digits.
            p[2] = BYTE('A' + zufall() % 26);
        }
    };
    kopf[0] = BYTE(zufall());
    kopf[1] = BYTE(zufall());
    fuelle(kopf.data() + 2, 16 * 22);
    fuelle(kopfEx.data(), 16 * 82);
}

class FarbExporteTest : public MusterUmgebung {};

TEST_F(FarbExporteTest, PrinterColoursSavedAndLoadedBackAreTheSameBlocks) {
    KopfFarbe kopf{};
    KopfFarbeEx kopfEx{};
    Zufaellig(kopf, kopfEx, 96);
    // 0x42 sets bits 1 and 6. The mask must not be zero here, because a zero mask loads as 1 and
    // the blocks would no longer be equal.
    kopf[0] = 0x42;  // a mask with collections in use
    ASSERT_EQ(SaveFarbDefaultEx(&kopf, &kopfEx, 0), 1);
    KopfFarbe zurueck{};
    KopfFarbeEx zurueckEx{};
    ASSERT_EQ(LoadFarbDefaultEx(&zurueck, &zurueckEx, 0), 1);
    EXPECT_TRUE(zurueck == kopf);
    EXPECT_TRUE(zurueckEx == kopfEx);
}

TEST_F(FarbExporteTest, StandardColoursWithoutFilesAreNewSetDefaults) {
    KopfFarbe kopf{};
    // Starting from 0xEE shows that the checked bytes are really written; on a zeroed block the
    // check of kopf[1] would pass by itself.
    kopf.fill(0xEE);
    EXPECT_EQ(LoadStandardFarben(&kopf), 1);
    EXPECT_EQ(kopf[0], 1);
    EXPECT_EQ(kopf[1], 0);
    // Entries start behind the two mask bytes and take six bytes each, with the letter at 2, red
    // at 3 and blue at 5.
    for (size_t o = 2; o < kopf.size(); o += 6) {
        ASSERT_EQ(kopf[o + 2], '@') << o;
        ASSERT_EQ(kopf[o + 3], 127) << o;
        ASSERT_EQ(kopf[o + 5], 127) << o;
    }
    // The same for any kind; the standard colours come from their defaults.
    EXPECT_EQ(LoadFarbDefault(&kopf, 1), 1);
    EXPECT_EQ(kopf[2 + 3], 255);  // white background
    // Kind 3 has no path to read from here, yet the result is 1 and the white of the call before
    // gives way to the grey of a new set.
    EXPECT_EQ(LoadFarbDefault(&kopf, 3), 1);
    EXPECT_EQ(kopf[2 + 3], 127);
}

TEST_F(FarbExporteTest, LoadingWithoutAFileLeavesTheBlocks) {
    KopfFarbe kopf{};
    KopfFarbeEx kopfEx{};
    Zufaellig(kopf, kopfEx, 7);
    const KopfFarbe vorher = kopf;
    const KopfFarbeEx vorherEx = kopfEx;
    EXPECT_EQ(LoadFarbDefaultEx(&kopf, &kopfEx, 0), 0);  // neither printer file nor "sta_colo.bin"
    EXPECT_EQ(LoadFarbenEx(&kopf, &kopfEx, Pfad("fehlt.nft").c_str()), 0);
    EXPECT_EQ(LoadFarbenEx(&kopf, &kopfEx, nullptr), 0);
    EXPECT_EQ(LoadFarbenEx(nullptr, &kopfEx, Pfad("fehlt.nft").c_str()), 0);
    EXPECT_TRUE(kopf == vorher);
    EXPECT_TRUE(kopfEx == vorherEx);
}

TEST_F(FarbExporteTest, NeedleTableOverTheCallersBlocks) {
    KopfFarbe kopf{};
    KopfFarbeEx kopfEx{};
    Zufaellig(kopf, kopfEx, 19);
    // A table of 19 needles, of which the file gives needle 3 only.
    {
        std::ofstream out(Pfad("t.nft"), std::ios::binary);
        out << "[NeedleColors]\r\nUsed=19\r\nNeedle03RGB=001,002,003\r\nNeedle03Name=K0042\r\n"
               "Needle20RGB=009,009,009,@0000\r\n";
    }
    CFarbSatz vorher;
    vorher.AusKopf(kopf.data(), kopfEx.data());
    const int nadeln = LoadFarbenEx(&kopf, &kopfEx, Pfad("t.nft").c_str());
    // Only the range up to "Used" is checked here.
    EXPECT_GE(nadeln, 1);
    EXPECT_LE(nadeln, 19);
    CFarbSatz nachher;
    nachher.AusKopf(kopf.data(), kopfEx.data());
    EXPECT_EQ(nachher.wKollektionen, 1);
    FarbEintrag erwartet;
    erwartet.r = 1;
    erwartet.g = 2;
    erwartet.b = 3;
    erwartet.cTabelle = 'K';
    erwartet.wNummer = 42;
    EXPECT_EQ(nachher.Nadel(0, 3), erwartet);
    // Needle 4 has no key in the file and needle 20 lies above "Used", so both keep the colours
    // the caller's blocks held before the call.
    EXPECT_EQ(nachher.Nadel(0, 4), vorher.Nadel(0, 4));
    EXPECT_EQ(nachher.Nadel(0, 20), vorher.Nadel(0, 20));
    EXPECT_EQ(nachher.aFarbenEx[15], nachher.aFarbenEx[0]);

    // Saved as a table of all 99 needles, it loads back whole.
    ASSERT_EQ(SaveFarbenEx(&kopf, &kopfEx, Pfad("voll.nft").c_str()), 1);
    EXPECT_EQ(SaveFarbenEx(&kopf, &kopfEx, nullptr), 0);
    KopfFarbe wieder{};
    KopfFarbeEx wiederEx{};
    EXPECT_EQ(LoadFarbenEx(&wieder, &wiederEx, Pfad("voll.nft").c_str()), 99);
    // A needle table stores one collection, but the blocks still compare equal: the first load had
    // already set the mask to 1 and copied collection 1 to the others.
    EXPECT_TRUE(wieder == kopf);
    EXPECT_TRUE(wiederEx == kopfEx);
}

TEST_F(FarbExporteTest, SavingANeedleTableWithoutPathWritesNothing) {
    KopfFarbe kopf{};
    KopfFarbeEx kopfEx{};
    EXPECT_EQ(SaveFarbDefaultEx(&kopf, &kopfEx, 3), 0);
    // A kind without a file counts as saved, so 1 does not prove that a file exists. The folder
    // must be checked before kind 2 writes into it.
    EXPECT_EQ(SaveFarbDefaultEx(&kopf, &kopfEx, 9), 1);
    EXPECT_TRUE(std::filesystem::is_empty(m_ordner));
    EXPECT_EQ(SaveFarbDefaultEx(&kopf, &kopfEx, 2), 1);
    EXPECT_TRUE(std::filesystem::exists(m_ordner / "DrawStandardColors.ini"));
}

// The shared library answers under the exported names.
TEST(KalvoFarbExporte, BoundByNameFromTheLibrary) {
    void* lib = dlopen(QUILLET_KALVO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    // The lookup is by plain text, so an export whose name is decorated by the C++ compiler would
    // not be found.
    for (const char* name : {"LoadStandardFarben", "LoadFarbDefault", "LoadFarbDefaultEx",
                             "SaveFarbDefaultEx", "LoadFarbenEx", "SaveFarbenEx"}) {
        EXPECT_NE(dlsym(lib, name), nullptr) << name;
    }
    using Laden = int (*)(KopfFarbe*);
    // dlsym returns an untyped pointer, so nothing checks this signature against the library; both
    // must be changed together.
    auto laden = reinterpret_cast<Laden>(dlsym(lib, "LoadStandardFarben"));
    ASSERT_NE(laden, nullptr);
    KopfFarbe kopf{};
    EXPECT_EQ(laden(&kopf), 1);
    dlclose(lib);
}

}  // namespace
