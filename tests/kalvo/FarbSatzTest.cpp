// Colour sets: the entry and block layout, the colour texts, and loading
// and saving every kind of set from and to its file.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MusterUmgebung.h"
#include "kalvo/farben/FarbSatz.h"
#include "kalvo/farben/FarbText.h"
#include "platform/core/Profile.h"

namespace {

using muster_test::MusterUmgebung;

// Values are narrowed to the field widths without a check. The defaults give the reference
// "@0000", which stands for no table entry.
FarbEintrag E(int r, int g, int b, char tabelle = '@', int nummer = 0) {
    FarbEintrag e;
    e.r = BYTE(r);
    e.g = BYTE(g);
    e.b = BYTE(b);
    e.cTabelle = tabelle;
    e.wNummer = WORD(nummer);
    return e;
}

// Parse returns this grey for a text it cannot use, while the other grey fills a new set. The two
// differ, so a test can tell a rejected text from an entry that was never touched.
const FarbEintrag kGrau192 = E(192, 192, 192);
const FarbEintrag kGrau127 = E(127, 127, 127);

// A set whose every entry differs: collection c, position i.
CFarbSatz Gemustert(int art) {
    // Letter and red give the collection, green the position, and blue the block: 200 in blocks A,
    // 100 in blocks B. Collection 3, position 4 of blocks A is 2,4,200 with C0204. The numbers
    // stay below 10000, so they fit the four digits of the texts.
    CFarbSatz satz;
    satz.nArt = art;
    for (int c = 0; c < CFarbSatz::kKollektionen; ++c) {
        for (int i = 0; i < CFarbSatz::kBlockA; ++i) {
            satz.aFarben[size_t(c)][size_t(i)] = E(c, i, 200, char('A' + c), 100 * c + i);
        }
        for (int i = 0; i < CFarbSatz::kBlockB; ++i) {
            satz.aFarbenEx[size_t(c)][size_t(i)] = E(c, i, 100, char('a' + c), 9000 + i);
        }
    }
    // Bits 0 and 2 mark collections 1 and 3. The value differs from the 1 of a new set, so a load
    // that resets the mask can be told from one that leaves it alone.
    satz.wKollektionen = 0x0005;
    return satz;
}

class FarbSatzTest : public MusterUmgebung {
protected:
    // Binary mode keeps the "\r\n" of the test texts as written, here and when reading back.
    void SchreibeText(const char* name, const std::string& text) const {
        std::ofstream out(m_ordner / name, std::ios::binary);
        out << text;
    }
    std::string LiesText(const char* name) const {
        std::ifstream in(m_ordner / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void SchreibeBytes(const char* name, const std::vector<BYTE>& bytes) const {
        std::ofstream out(m_ordner / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::string Wert(const char* datei, const char* abschnitt, const char* key) const {
        char puffer[64] = {};
        // The default text marks a key that is not in the file, which an empty default could not
        // tell from an empty value.
        GetPrivateProfileString(abschnitt, key, "<fehlt>", puffer, sizeof(puffer),
                                Pfad(datei).c_str());
        return puffer;
    }
};

TEST_F(FarbSatzTest, NewSetIsGrey127WithMaskOne) {
    const CFarbSatz satz;
    EXPECT_EQ(satz.nArt, FARBART_DRUCKER);
    EXPECT_EQ(satz.wKollektionen, 1);
    for (int c = 0; c < CFarbSatz::kKollektionen; ++c) {
        for (const FarbEintrag& e : satz.aFarben[size_t(c)]) {
            EXPECT_EQ(e, kGrau127);
        }
        for (const FarbEintrag& e : satz.aFarbenEx[size_t(c)]) {
            EXPECT_EQ(e, kGrau127);
        }
    }
}

TEST_F(FarbSatzTest, NeedlesSitInBlocksAAndBOfTheRawBlocks) {
    CFarbSatz satz;
    // Bits 0 and 15 use both bytes of the mask, which is stored low byte first as 0x01 0x80.
    satz.wKollektionen = 0x8001;
    satz.Nadel(0, 19) = E(1, 2, 3, 'X', 0x0102);
    satz.Nadel(0, 20) = E(4, 5, 6, 'Y', 20);
    satz.Nadel(1, 99) = E(7, 8, 9, 'Z', 99);
    // Blocks A hold the material at position 0 and needles 1 to 19 at their own number. Blocks B
    // start with two sequin entries, so needle n from 20 on sits at n - 18: needle 20 at 2, needle
    // 99 at 81.
    EXPECT_EQ(&satz.Nadel(0, 19), &satz.aFarben[0][19]);
    EXPECT_EQ(&satz.Nadel(0, 20), &satz.aFarbenEx[0][2]);
    EXPECT_EQ(&satz.Nadel(1, 99), &satz.aFarbenEx[1][81]);
    KopfFarbe kopf{};
    KopfFarbeEx kopfEx{};
    satz.InKopf(kopf.data(), kopfEx.data());
    EXPECT_EQ(kopf[0], 0x01);
    EXPECT_EQ(kopf[1], 0x80);
    // Needle 19 of collection 1: number, letter, red, green, blue.
    const std::vector<BYTE> nadel19(kopf.begin() + 2 + 19 * 6, kopf.begin() + 2 + 20 * 6);
    // The number 0x0102 is stored low byte first, ahead of the letter and the colour.
    EXPECT_EQ(nadel19, (std::vector<BYTE>{0x02, 0x01, 'X', 1, 2, 3}));
    // Blocks B carry no mask, so position 2 starts at 2 * 6 = 12.
    const std::vector<BYTE> nadel20(kopfEx.begin() + 12, kopfEx.begin() + 18);
    EXPECT_EQ(nadel20, (std::vector<BYTE>{20, 0, 'Y', 4, 5, 6}));
    // One collection of blocks B takes 82 * 6 = 492 bytes, so needle 99 of collection 2 starts at
    // 492 + 486 = 978.
    const size_t o99 = 492 + 81 * 6;
    const std::vector<BYTE> nadel99(kopfEx.begin() + long(o99), kopfEx.begin() + long(o99 + 6));
    EXPECT_EQ(nadel99, (std::vector<BYTE>{99, 0, 'Z', 7, 8, 9}));
    CFarbSatz zurueck;
    zurueck.AusKopf(kopf.data(), kopfEx.data());
    EXPECT_EQ(zurueck.aFarben, satz.aFarben);
    EXPECT_EQ(zurueck.aFarbenEx, satz.aFarbenEx);
    EXPECT_EQ(zurueck.wKollektionen, satz.wKollektionen);
}

TEST_F(FarbSatzTest, ColourTexts) {
    EXPECT_EQ(farbtext::KombiText(E(255, 0, 7, 'A', 12)), "255,000,007,A0012");
    EXPECT_EQ(farbtext::RgbText(E(1, 22, 255)), "001,022,255");
    EXPECT_EQ(farbtext::ReferenzText(FarbEintrag{}), "@0000");
    struct Fall {
        const char* name;
        const char* wert;
        const char* nameKey;
        FarbEintrag erwartet;
    };
    // A reference may follow the colour after a third comma or come from the separate name.
    // Without a usable one the whole entry turns grey 192, even if the colour itself is valid. A
    // third comma with nothing behind it does count as a reference and gives "@0000". Large values
    // wrap to their field: 300 - 256 = 44 and 65537 - 65536 = 1.
    const Fall faelle[] = {
        {"kombiniert", "255,000,000,A0012", nullptr, E(255, 0, 0, 'A', 12)},
        {"getrennt", "255,000,000", "A0012", E(255, 0, 0, 'A', 12)},
        {"ohne_referenz", "255,000,000", nullptr, kGrau192},
        {"name_zu_kurz", "255,000,000", "A", kGrau192},
        {"leere_referenz", "010,020,030,", nullptr, E(10, 20, 30, '@', 0)},
        {"ein_komma", "255,000", "A0012", kGrau192},
        {"leer", "", nullptr, kGrau192},
        {"gross_wird_byte", "300,0,0,B65537", nullptr, E(44, 0, 0, 'B', 1)},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(farbtext::Parse(fall.wert, fall.nameKey), fall.erwartet) << fall.name;
    }
}

TEST_F(FarbSatzTest, NeedleTableReadsBothKeyFormsAndHonoursUsed) {
    SchreibeText("t.nft",
                 "[OtherData]\r\nMaterial=010,020,030\r\nMaterialName=M0001\r\n"
                 "[NeedleColors]\r\nUsed=12\r\n"
                 "Needle01RGB=255,000,000,A0012\r\n"
                 "Needle02RGB=255,000,000\r\nNeedle02Name=A0012\r\n"
                 "Needle03RGB=001,002,003\r\n"
                 "Needle04RGB=1,2\r\n"
                 "Needle05RGB=005,005,005,@0000\r\nNeedle06RGB=006,006,006,@0000\r\n"
                 "Needle07RGB=007,007,007,@0000\r\nNeedle08RGB=008,008,008,@0000\r\n"
                 "Needle09RGB=009,009,009,@0000\r\nNeedle10RGB=010,010,010,@0000\r\n"
                 "Needle13RGB=013,013,013,@0000\r\n"
                 "[PailletteColors]\r\nPailletteRa=001,001,001,R0001\r\n");
    CFarbSatz satz = Gemustert(FARBART_NADELTABELLE);
    const CFarbSatz vorher = satz;
    // The result is the highest needle with a text, not the number of needles read: 11 and 12 are
    // within "Used" but have no key, so it stays at 10.
    EXPECT_EQ(satz.Laden(Pfad("t.nft").c_str()), 10);
    EXPECT_EQ(satz.aFarben[0][0], E(10, 20, 30, 'M', 1));
    // Needle 1 has its reference in the colour text and needle 2 in a key of its own; both forms
    // must give the same entry.
    EXPECT_EQ(satz.Nadel(0, 1), E(255, 0, 0, 'A', 12));
    EXPECT_EQ(satz.Nadel(0, 2), satz.Nadel(0, 1));
    EXPECT_EQ(satz.Nadel(0, 3), kGrau192);              // no reference
    EXPECT_EQ(satz.Nadel(0, 4), vorher.Nadel(0, 4));    // shorter than 5 characters
    EXPECT_EQ(satz.Nadel(0, 11), vorher.Nadel(0, 11));  // missing
    EXPECT_EQ(satz.Nadel(0, 13), vorher.Nadel(0, 13));  // above "Used"
    EXPECT_EQ(satz.Nadel(0, 99), vorher.Nadel(0, 99));
    EXPECT_EQ(satz.aFarben[0][CFarbSatz::kRa], E(1, 1, 1, 'R', 1));
    EXPECT_EQ(satz.aFarben[0][CFarbSatz::kLa], kGrau192);  // sequins are always parsed
    // The pattern's mask 5 is replaced, since the file describes a single collection, which is
    // then copied to all 16.
    EXPECT_EQ(satz.wKollektionen, 1);
    EXPECT_EQ(satz.aFarben[15], satz.aFarben[0]);
    EXPECT_EQ(satz.aFarbenEx[15], satz.aFarbenEx[0]);
}

TEST_F(FarbSatzTest, NeedleTableEdgeCounts) {
    struct Fall {
        const char* name;
        std::string nadeln;
        int ergebnis;
    };
    // A text too short to be parsed still counts for the result: needle 1 holds "1" and needle 2
    // is empty, so the first case gives 1. Without "Used" the needles are tried up to 99, and a
    // negative "Used" still lets needle 1 through.
    const Fall faelle[] = {
        {"alle_ungueltig", "Used=3\r\nNeedle01RGB=1\r\nNeedle02RGB=\r\n", 1},
        {"ohne_used_bis_99", "Needle99RGB=001,002,003,@0000\r\n", 99},
        // Needles above 99 are not in the set: they are not read.
        {"used_ueber_99",
         "Used=150\r\nNeedle99RGB=001,002,003,@0000\r\nNeedle100RGB=001,002,003,@0000\r\n", 99},
        {"used_negativ", "Used=-4\r\nNeedle01RGB=001,002,003,@0000\r\n", 1},
    };
    for (const Fall& fall : faelle) {
        SchreibeText("t.nft", "[NeedleColors]\r\n" + fall.nadeln);
        CFarbSatz satz;
        satz.nArt = FARBART_NADELTABELLE;
        EXPECT_EQ(satz.Laden(Pfad("t.nft").c_str()), fall.ergebnis) << fall.name;
    }
}

TEST_F(FarbSatzTest, MissingNeedleTableOrPathLoadsNothing) {
    CFarbSatz satz = Gemustert(FARBART_NADELTABELLE);
    const CFarbSatz vorher = satz;
    // A result of 0 promises that colours and mask are as before, so a caller can go on using the
    // set after a failed load.
    EXPECT_EQ(satz.Laden(Pfad("fehlt.nft").c_str()), 0);
    EXPECT_EQ(satz.Laden(nullptr), 0);
    EXPECT_EQ(satz.aFarben, vorher.aFarben);
    EXPECT_EQ(satz.aFarbenEx, vorher.aFarbenEx);
    EXPECT_EQ(satz.wKollektionen, vorher.wKollektionen);
}

TEST_F(FarbSatzTest, StandardColoursWithoutAnyFileAreTheDefaults) {
    CFarbSatz satz;
    satz.nArt = FARBART_STANDARD;
    // This kind needs no path, and having no file is not a failure: the built-in colours count as
    // a full load of 99 needles.
    EXPECT_EQ(satz.Laden(nullptr), 99);
    EXPECT_EQ(satz.aFarben[0][0], E(255, 255, 255));
    EXPECT_EQ(satz.Nadel(0, 1), E(0, 178, 0));
    EXPECT_EQ(satz.Nadel(0, 4), E(178, 0, 0));
    EXPECT_EQ(satz.Nadel(0, 13), E(114, 0, 153));
    EXPECT_EQ(satz.Nadel(0, 15), E(0, 229, 0));
    EXPECT_EQ(satz.aFarben[0][CFarbSatz::kRa], E(178, 178, 178));
    EXPECT_EQ(satz.aFarben[0][CFarbSatz::kLa], E(178, 178, 178));
    // Blocks B are filled from blocks A, the right and left sequins from their counterparts.
    EXPECT_EQ(satz.aFarbenEx[0][CFarbSatz::kRb], satz.aFarben[0][CFarbSatz::kRa]);
    // The 19 needles of blocks A repeat from needle 20 on, as (n - 1) % 19 + 1: needle 39 takes 38
    // % 19 + 1 = 1 and needle 99 takes 98 % 19 + 1 = 4.
    EXPECT_EQ(satz.Nadel(0, 20), satz.Nadel(0, 1));
    EXPECT_EQ(satz.Nadel(0, 39), satz.Nadel(0, 1));
    EXPECT_EQ(satz.Nadel(0, 99), satz.Nadel(0, 4));
    EXPECT_EQ(satz.wKollektionen, 1);
    EXPECT_EQ(satz.aFarbenEx[7], satz.aFarbenEx[0]);
}

TEST_F(FarbSatzTest, DisplayColoursFallBackToThePercentLinesOfTheProfile) {
    // Short and out-of-range lines: missing numbers read as 0, more than
    // 100 percent as full; an empty reference line gives "@0000".
    SchreibeText("VezEzerevu8.ini",
                 "[VUQ FARBEN WIN]\r\nROT__=50 100 250\r\nGRUEN=\r\nBLAU_=x 10\r\nTEXT_=\r\n");
    CFarbSatz satz;
    satz.nArt = FARBART_DARSTELLUNG;
    EXPECT_EQ(satz.Laden(nullptr), 99);
    // The first number of each line belongs to the material, the next to needle 1 and so on. 50
    // percent of 255 is 127.5, cut to 127.
    EXPECT_EQ(satz.aFarben[0][0], E(127, 0, 0, '@', 0));
    // Blue stays 0 although the line reads "x 10": reading ends at the "x", otherwise the 10
    // percent would give 25.
    EXPECT_EQ(satz.Nadel(0, 1), E(255, 0, 0));
    EXPECT_EQ(satz.Nadel(0, 2), E(255, 0, 0));
    EXPECT_EQ(satz.Nadel(0, 3), E(0, 0, 0));
    // The new text replaces the whole file, so the colour lines are gone and the colours come from
    // the defaults, while the references still come from "TEXT_".
    SchreibeText("VezEzerevu8.ini", "[VUQ FARBEN WIN]\r\nTEXT_=  B0012 C7\r\n");
    CFarbSatz mitText;
    mitText.nArt = FARBART_DARSTELLUNG;
    mitText.Laden(nullptr);
    EXPECT_EQ(mitText.aFarben[0][0], E(255, 255, 255, 'B', 12));
    // Leading blanks are skipped and "C7" needs no padding. Needle 2 has no third word and gets
    // "@0000".
    EXPECT_EQ(mitText.Nadel(0, 1), E(0, 178, 0, 'C', 7));
    EXPECT_EQ(mitText.Nadel(0, 2), E(0, 0, 178, '@', 0));
}

TEST_F(FarbSatzTest, StaColoBinary) {
    CFarbSatz quelle = Gemustert(FARBART_DRUCKER);
    std::vector<BYTE> datei(size_t(CFarbSatz::kKopfFarbeGroesse + CFarbSatz::kKopfFarbeExGroesse));
    // In the file blocks B follow blocks A directly, at byte 2114 of 9986.
    quelle.InKopf(datei.data(), datei.data() + CFarbSatz::kKopfFarbeGroesse);

    // Whole: byte for byte the blocks.
    SchreibeBytes("sta_colo.bin", datei);
    CFarbSatz ganz;
    // With no printer text file in the folder, the printer kind falls back to this binary file.
    EXPECT_EQ(ganz.Laden(nullptr), 99);
    EXPECT_EQ(ganz.aFarben, quelle.aFarben);
    EXPECT_EQ(ganz.aFarbenEx, quelle.aFarbenEx);
    EXPECT_EQ(ganz.wKollektionen, 5);

    // Blocks A only, and a part of blocks B: completed from blocks A.
    for (size_t laenge : {size_t(2114), size_t(2114 + 500)}) {
        SchreibeBytes("sta_colo.bin",
                      std::vector<BYTE>(datei.begin(), datei.begin() + long(laenge)));
        CFarbSatz kurz;
        EXPECT_EQ(kurz.Laden(nullptr), 99) << laenge;
        EXPECT_EQ(kurz.aFarben, quelle.aFarben);
        for (int c : {0, 15}) {
            // 500 bytes would cover all of collection 1 in blocks B, yet needle 20 comes from
            // needle 1: an incomplete blocks B is dropped as a whole, not used in part.
            EXPECT_EQ(kurz.Nadel(c, 20), quelle.Nadel(c, 1)) << laenge;
            EXPECT_EQ(kurz.Nadel(c, 39), quelle.Nadel(c, 1)) << laenge;
            EXPECT_EQ(kurz.Nadel(c, 99), quelle.Nadel(c, 4)) << laenge;
            EXPECT_EQ(kurz.aFarbenEx[size_t(c)][CFarbSatz::kLb],
                      quelle.aFarben[size_t(c)][CFarbSatz::kLa]);
        }
    }

    // A zero mask becomes 1.
    datei[0] = datei[1] = 0;
    SchreibeBytes("sta_colo.bin", datei);
    CFarbSatz ohneMaske;
    ohneMaske.Laden(nullptr);
    EXPECT_EQ(ohneMaske.wKollektionen, 1);
}

TEST_F(FarbSatzTest, StaColoBytesByHand) {
    std::vector<BYTE> datei(2114 + 7872, 0);
    // Only collections 1 and 2 are marked as in use. The entry placed in collection 16 shows that
    // the mask does not limit which entries are loaded.
    datei[0] = 0x03;
    const std::vector<BYTE> nadel4 = {0x34, 0x12, 'Q', 10, 20, 30};     // collection 2, needle 4
    const std::vector<BYTE> nadel99 = {0x0F, 0x27, 'Z', 200, 100, 50};  // collection 16, needle 99
    const std::vector<BYTE> lb = {0x01, 0x00, 'L', 1, 2, 3};            // collection 1, "Lb"
    // The mask takes 2 bytes and collection 1 takes 22 * 6 = 132, so needle 4 of collection 2
    // starts at 158.
    std::copy(nadel4.begin(), nadel4.end(), datei.begin() + 2 + 132 + 6 * 4);
    // 2114 + 7380 + 486 = 9980, the last six bytes of the file, so an offset that is wrong by one
    // entry shows up here.
    std::copy(nadel99.begin(), nadel99.end(), datei.begin() + 2114 + 492 * 15 + 6 * 81);
    std::copy(lb.begin(), lb.end(), datei.begin() + 2114 + 6);
    SchreibeBytes("sta_colo.bin", datei);
    CFarbSatz satz;
    ASSERT_EQ(satz.Laden(nullptr), 99);
    EXPECT_EQ(satz.wKollektionen, 3);
    EXPECT_EQ(satz.Nadel(1, 4), E(10, 20, 30, 'Q', 0x1234));
    EXPECT_EQ(satz.Nadel(15, 99), E(200, 100, 50, 'Z', 9999));
    EXPECT_EQ(satz.aFarbenEx[0][CFarbSatz::kLb], E(1, 2, 3, 'L', 1));
    // Zero bytes are taken as they are, letter included; a complete file gets no defaults for
    // empty entries.
    EXPECT_EQ(satz.Nadel(0, 1), E(0, 0, 0, '\0', 0));
}

TEST_F(FarbSatzTest, StaColoShorterThanItsBlocksALeavesTheSetUnchanged) {
    const CFarbSatz quelle = Gemustert(FARBART_DRUCKER);
    // Blocks A need 2114 bytes, so this file is one byte short and nothing of it may reach the
    // set.
    std::vector<BYTE> datei(2113, 0x33);
    SchreibeBytes("sta_colo.bin", datei);
    CFarbSatz satz = quelle;
    EXPECT_EQ(satz.Laden(nullptr), 0);
    EXPECT_EQ(satz.aFarben, quelle.aFarben);
    EXPECT_EQ(satz.aFarbenEx, quelle.aFarbenEx);
    EXPECT_EQ(satz.wKollektionen, quelle.wKollektionen);
    std::filesystem::remove(m_ordner / "sta_colo.bin");
    EXPECT_EQ(satz.Laden(nullptr), 0);
}

TEST_F(FarbSatzTest, PrinterFileWithNoCollectionInUseLoadsMaskOne) {
    std::string text;
    // The sections are numbered from 01, while collections are indexed from 0. "Used=0" in all of
    // them would make the mask zero, which loads as 1.
    for (int c = 1; c <= 16; ++c) {
        char abschnitt[64];
        std::snprintf(abschnitt, sizeof(abschnitt), "[OtherData%02d]\r\nUsed=0\r\n", c);
        text += abschnitt;
    }
    text += "[NeedleColors03]\r\nNeedle07RGB=001,002,003,A0001\r\n";
    SchreibeText("PrinterStandardColors.ini", text);
    CFarbSatz satz = Gemustert(FARBART_DRUCKER);
    // The result is the last non-empty needle met; every key is parsed.
    EXPECT_EQ(satz.Laden(nullptr), 7);
    EXPECT_EQ(satz.wKollektionen, 1);
    EXPECT_EQ(satz.Nadel(2, 7), E(1, 2, 3, 'A', 1));
    // For the printer kind a needle without a key becomes grey 192. A needle table would keep the
    // old colour instead.
    EXPECT_EQ(satz.Nadel(2, 8), kGrau192);
    EXPECT_EQ(satz.aFarben[0][0], kGrau192);
}

TEST_F(FarbSatzTest, SavedPrinterSetIsTheGoldenTextAndLoadsBack) {
    CFarbSatz satz;
    // Collections 1 and 2 are in use, so the text must show "Used=1" twice and "Used=0" from
    // collection 3 on.
    satz.wKollektionen = 0x0003;
    satz.aFarben[0][0] = E(255, 255, 255);
    satz.Nadel(0, 1) = E(0, 178, 0, 'R', 12);
    satz.Nadel(1, 99) = E(1, 2, 3, 'B', 9999);
    ASSERT_EQ(satz.Speichern(0, nullptr), 1);
    const std::string text = LiesText("PrinterStandardColors.ini");
    const std::string anfang =
        "[OtherData01]\r\nMaterial=255,255,255,@0000\r\nUsed=1\r\n"
        "[NeedleColors01]\r\nNeedle01RGB=000,178,000,R0012\r\nNeedle02RGB=127,127,127,@0000\r\n";
    EXPECT_EQ(text.substr(0, anfang.size()), anfang);
    EXPECT_NE(text.find("[OtherData02]\r\nMaterial=127,127,127,@0000\r\nUsed=1\r\n"),
              std::string::npos);
    // This stretch runs across the end of collection 2 into collection 3, which fixes the order of
    // the sections and of the four sequin keys.
    EXPECT_NE(text.find("Needle99RGB=001,002,003,B9999\r\n[PailletteColors02]\r\n"
                        "PailletteRa=127,127,127,@0000\r\nPailletteLa=127,127,127,@0000\r\n"
                        "PailletteRb=127,127,127,@0000\r\nPailletteLb=127,127,127,@0000\r\n"
                        "[OtherData03]\r\nMaterial=127,127,127,@0000\r\nUsed=0\r\n"),
              std::string::npos);
    // 16 collections of three sections, 1 + 99 + 4 keys and "Used" each.
    size_t zeilen = 0;
    for (char z : text) {
        zeilen += z == '\n' ? 1 : 0;
    }
    // Each collection takes 3 section lines and 105 keys, so the file has 16 * 108 = 1728 lines.
    EXPECT_EQ(zeilen, size_t(16 * (3 + 1 + 1 + 99 + 4)));
    const std::string ende = "\r\nPailletteLb=127,127,127,@0000\r\n";
    EXPECT_EQ(text.substr(text.size() - ende.size()), ende);

    // Loading over a patterned set shows that every entry and the mask come from the file; on a
    // new set the many grey 127 entries would match without being read.
    CFarbSatz geladen = Gemustert(FARBART_DRUCKER);
    EXPECT_EQ(geladen.Laden(nullptr), 99);
    EXPECT_EQ(geladen.aFarben, satz.aFarben);
    EXPECT_EQ(geladen.aFarbenEx, satz.aFarbenEx);
    EXPECT_EQ(geladen.wKollektionen, 3);
}

TEST_F(FarbSatzTest, SavingKeepsKeysItDoesNotWrite) {
    SchreibeText("StandardColors.ini", "; eigene\r\n[OtherData]\r\nEigen=1\r\n");
    CFarbSatz satz = Gemustert(FARBART_STANDARD);
    // The count of 0 does not limit this kind: needle 20 is written below, and the load reaches
    // 99.
    ASSERT_EQ(satz.Speichern(0, nullptr), 1);
    EXPECT_EQ(Wert("StandardColors.ini", "OtherData", "Eigen"), "1");
    EXPECT_EQ(LiesText("StandardColors.ini").substr(0, 10), "; eigene\r\n");
    // Needle 20 is position 2 of blocks B, hence green 2, blue 100 and number 9002.
    EXPECT_EQ(Wert("StandardColors.ini", "NeedleColors", "Needle20RGB"), "000,002,100,a9002");
    EXPECT_EQ(Wert("StandardColors.ini", "PailletteColors", "PailletteLb"), "000,001,100,a9001");
    EXPECT_EQ(Wert("StandardColors.ini", "OtherData", "Used"), "<fehlt>");
    CFarbSatz geladen;
    geladen.nArt = FARBART_STANDARD;
    EXPECT_EQ(geladen.Laden(nullptr), 99);
    EXPECT_EQ(geladen.aFarben[0], satz.aFarben[0]);
    EXPECT_EQ(geladen.aFarbenEx[0], satz.aFarbenEx[0]);
    // The file holds collection 1 only, and loading copies it to the rest, so collection 10 equals
    // the saved collection 1 and not the pattern's own tenth.
    EXPECT_EQ(geladen.aFarben[9], satz.aFarben[0]);
}

TEST_F(FarbSatzTest, SavingANeedleTableWritesItsCount) {
    CFarbSatz satz = Gemustert(FARBART_NADELTABELLE);
    const std::string pfad = Pfad("n.nft");
    // A needle table has no fixed file name, so without a path nothing can be saved and the result
    // is 0.
    EXPECT_EQ(satz.Speichern(19, nullptr), 0);
    ASSERT_EQ(satz.Speichern(19, pfad.c_str()), 1);
    EXPECT_EQ(Wert("n.nft", "NeedleColors", "Used"), "19");
    // Needle tables are written in the two-key form, colour and reference apart, unlike the
    // combined text of the standard colours.
    EXPECT_EQ(Wert("n.nft", "NeedleColors", "Needle19RGB"), "000,019,200");
    EXPECT_EQ(Wert("n.nft", "NeedleColors", "Needle19Name"), "A0019");
    EXPECT_EQ(Wert("n.nft", "NeedleColors", "Needle20RGB"), "<fehlt>");
    EXPECT_EQ(Wert("n.nft", "OtherData", "MaterialName"), "A0000");
    EXPECT_EQ(Wert("n.nft", "PailletteColors", "PailletteRbName"), "a9000");
    size_t paare = 0;
    const std::string text = LiesText("n.nft");
    // The search includes the line break, so the section line, where "[" comes before "Needle", is
    // not counted.
    for (size_t p = text.find("\nNeedle"); p != std::string::npos;
         p = text.find("\nNeedle", p + 1)) {
        ++paare;
    }
    EXPECT_EQ(paare, size_t(2 * 19));
    CFarbSatz geladen;
    geladen.nArt = FARBART_NADELTABELLE;
    EXPECT_EQ(geladen.Laden(pfad.c_str()), 19);
    EXPECT_EQ(geladen.Nadel(0, 19), satz.Nadel(0, 19));
    EXPECT_EQ(geladen.aFarbenEx[0][CFarbSatz::kLb], satz.aFarbenEx[0][CFarbSatz::kLb]);
}

TEST_F(FarbSatzTest, KindsWithoutAFileDoNothing) {
    CFarbSatz satz = Gemustert(7);
    // There is nothing to write for an unknown kind, and that counts as success, while loading one
    // gives 0.
    EXPECT_EQ(satz.Speichern(99, nullptr), 1);
    satz.nArt = -1;
    EXPECT_EQ(satz.Speichern(99, nullptr), 1);
    EXPECT_EQ(satz.Laden(Pfad("x").c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_empty(m_ordner));
}

}  // namespace
