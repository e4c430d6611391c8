// Colour tables (".ftb"): their names, their records byte for byte, and the
// limits of what a table file may hold.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MusterUmgebung.h"
#include "kalvo/farben/FarbTabelle.h"

namespace {

using muster_test::MusterUmgebung;

class FarbTabelleTest : public MusterUmgebung {
protected:
    void SetUp() override {
        MusterUmgebung::SetUp();
        // Saving does not create this folder, so it has to exist before the tests write tables.
        std::filesystem::create_directories(m_ordner / "Farbtabellen");
    }
    std::filesystem::path Tabelle(const char* name) const {
        return m_ordner / "Farbtabellen" / name;
    }
    void SchreibeBytes(const char* name, const std::vector<BYTE>& bytes) const {
        std::ofstream out(Tabelle(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // A file that cannot be opened gives an empty list, so a comparison with expected bytes then
    // fails.
    std::vector<BYTE> LiesBytes(const char* name) const {
        std::ifstream in(Tabelle(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static const std::vector<FarbTabEintrag> kVorher;
};

// One entry is enough to show whether a failed load cleared or changed the caller's list.
const std::vector<FarbTabEintrag> FarbTabelleTest::kVorher = {{RGB(1, 2, 3), 42}};

TEST_F(FarbTabelleTest, RecordsAreColourThenNumberLittleEndian) {
    CString name = "Rot";
    ASSERT_TRUE(
        farbtabelle::Speichere(name, {{RGB(0x11, 0x22, 0x33), 0x0102}, {RGB(255, 0, 0), 7}}));
    // The name is passed by reference and comes back with the extension added, so the caller's
    // string changes.
    EXPECT_EQ(name, "Rot.ftb");
    // Six bytes per record: red, green, blue, a zero byte, then the number low byte first, so
    // 0x0102 becomes 0x02 0x01.
    const std::vector<BYTE> erwartet = {0x11, 0x22, 0x33, 0x00, 0x02, 0x01,
                                        0xFF, 0x00, 0x00, 0x00, 0x07, 0x00};
    EXPECT_EQ(LiesBytes("Rot.ftb"), erwartet);
}

TEST_F(FarbTabelleTest, NamesWithAndWithoutExtensionAddressOneFile) {
    CString mit = "Blau.ftb";
    ASSERT_TRUE(farbtabelle::Speichere(mit, {{RGB(0, 0, 255), 3}}));
    CString ohne = "Blau";
    std::vector<FarbTabEintrag> geladen;
    ASSERT_TRUE(farbtabelle::Lade(ohne, geladen));
    EXPECT_EQ(ohne, "Blau.ftb");
    ASSERT_EQ(geladen.size(), 1U);
    EXPECT_EQ(geladen[0], (FarbTabEintrag{RGB(0, 0, 255), 3}));
    CString zweiPunkte = "Blau.alt.ftb";
    farbtabelle::NormalisiereName(zweiPunkte);
    // The name is cut at its first dot before the extension is added, so "Blau.alt.ftb" and "Blau"
    // address the same table.
    EXPECT_EQ(zweiPunkte, "Blau.ftb");
}

TEST_F(FarbTabelleTest, CountLimitAndTrailingBytes) {
    struct Fall {
        const char* name;
        size_t bytes;
        bool laedt;
        size_t farben;
    };
    // The number of colours is the size divided by 6, and a rest is ignored: 13 bytes give 2
    // colours, 59999 give 9999. At 60000 bytes the table would hold 10000 and is refused as a
    // whole, not cut short. An empty file is a valid table without colours.
    const Fall faelle[] = {
        {"leer", 0, true, 0},
        {"dreizehn", 13, true, 2},
        {"voll", 6 * 9999, true, 9999},
        {"voll_mit_rest", 6 * 9999 + 5, true, 9999},
        {"zu_viele", 6 * 10000, false, 0},
    };
    for (const Fall& fall : faelle) {
        SchreibeBytes((std::string(fall.name) + ".ftb").c_str(),
                      std::vector<BYTE>(fall.bytes, 0x05));
        // Each case starts with one entry in the list, so the sizes also show that a load replaces
        // the list and does not append to it.
        std::vector<FarbTabEintrag> geladen = kVorher;
        CString name = fall.name;
        EXPECT_EQ(farbtabelle::Lade(name, geladen), fall.laedt) << fall.name;
        if (fall.laedt) {
            EXPECT_EQ(geladen.size(), fall.farben) << fall.name;
        } else {
            EXPECT_EQ(geladen, kVorher) << fall.name;
        }
    }
}

TEST_F(FarbTabelleTest, FailuresKeepTheListAndSaySo) {
    std::vector<FarbTabEintrag> geladen = kVorher;
    // An empty name is refused, and the list stays as it was.
    CString leer;
    EXPECT_FALSE(farbtabelle::Lade(leer, geladen));
    CString fehlt = "Fehlt";
    EXPECT_FALSE(farbtabelle::Lade(fehlt, geladen));
    EXPECT_EQ(geladen, kVorher);
    // A table that cannot be written is reported by the result.
    std::filesystem::remove_all(m_ordner / "Farbtabellen");
    CString name = "Gruen";
    // The folder is gone and is not created again, so the save has to return false.
    EXPECT_FALSE(farbtabelle::Speichere(name, kVorher));
}

TEST_F(FarbTabelleTest, EditedNumberTextIsStoredAndShownWithFourDigits) {
    CString name = "Gelb";
    // The number is stored as a value, so "7" and "0007" are the same; the leading zeroes appear
    // only when it is shown.
    ASSERT_TRUE(
        farbtabelle::Speichere(name, {{RGB(255, 255, 0), farbtabelle::NummerAusText("7")}}));
    std::vector<FarbTabEintrag> geladen;
    ASSERT_TRUE(farbtabelle::Lade(name, geladen));
    ASSERT_EQ(geladen.size(), 1U);
    EXPECT_EQ(geladen[0].nummer, 7);
    EXPECT_EQ(farbtabelle::NummerText(geladen[0].nummer), "0007");
    // Numbers above four digits are held at 9999, and a text without digits gives 0.
    EXPECT_EQ(farbtabelle::NummerAusText("12345"), 9999);
    EXPECT_EQ(farbtabelle::NummerAusText("abc"), 0);
}

}  // namespace
