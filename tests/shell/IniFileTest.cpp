/*
 * Checks reading, writing and key listing of ini files on real files in the test's folder. Some
 * tests write the raw text first and read it through IniFile; the write test goes the other way
 * and compares the bytes on disk.
 */
#include "shell/settings/IniFile.h"

#include <cstring>
#include <string>
#include <vector>

#include "../common/AppUmgebung.h"

namespace {

using IniFileTest = AppUmgebung;

// NextKey hands out a name and moves the cursor on, setting it to null along with the last name.
// The loop therefore ends without an empty entry, and a null list gives an empty vector.
std::vector<std::string> Namen(const char* liste) {
    std::vector<std::string> namen;
    const char* cursor = liste;
    while (cursor != nullptr) {
        namen.emplace_back(IniFile::NextKey(&cursor));
    }
    return namen;
}

}  // namespace

TEST_F(IniFileTest, LongValuesAreReadWhole) {
    // Lengths just below 1024 and 2048, where a fixed buffer would cut the value, and one far
    // beyond.
    for (int laenge : {1021, 1022, 1023, 2046, 5000}) {
        const std::string wert(size_t(laenge), 'x');
        SchreibeDatei(Pfad("lang.ini"), "[S]\nKey=" + wert + "\n");
        IniFile ini(Pfad("lang.ini").c_str());
        EXPECT_EQ(std::string(ini.GetString("S", "Key", "")), wert) << laenge;
    }
}

TEST_F(IniFileTest, ValueRulesAndDefaults) {
    SchreibeDatei(Pfad("w.ini"), "[S]\nZahl=12abc\nText=abc\nReal=2.5mm\nLeer=\n");
    IniFile ini(Pfad("w.ini").c_str());
    // Numbers are read as far as they go, so 12abc gives 12. A text without digits gives 0, not
    // the default; the default stands in for a missing key or an empty value.
    EXPECT_EQ(ini.GetInt("S", "Zahl", 7), 12);
    EXPECT_EQ(ini.GetInt("S", "Fehlt", 7), 7);
    EXPECT_EQ(ini.GetDouble("S", "Text", 3.5), 0.0);
    EXPECT_EQ(ini.GetDouble("S", "Real", 3.5), 2.5);
    EXPECT_EQ(ini.GetDouble("S", "Fehlt", 3.5), 3.5);
    EXPECT_EQ(ini.GetDouble("S", "Leer", 3.5), 3.5);
    // Section and key are found in any letter case.
    EXPECT_EQ(std::string(ini.GetString("s", "text", "d")), "abc");
    EXPECT_EQ(std::string(ini.GetString("S", "Fehlt", "d")), "d");
}

TEST_F(IniFileTest, WritesCreateTheFileAndDeleteKeysAndSections) {
    const std::string pfad = Pfad("neu.ini");
    {
        // The block ends this writer's life before the file is read back.
        IniFile ini(pfad.c_str());
        ini.WriteInt("A", "I", -42);
        ini.WriteDouble("A", "D", 1.25);
        ini.WriteString("B", "T", "Hallo");
    }
    // Lines end in CR LF, sections stand in the order of their first write, and doubles get six
    // decimals.
    EXPECT_EQ(LeseDatei(pfad), "[A]\r\nI=-42\r\nD=1.250000\r\n[B]\r\nT=Hallo\r\n");
    IniFile ini(pfad.c_str());
    EXPECT_TRUE(ini.DeleteKey("A", "I"));
    EXPECT_EQ(ini.GetInt("A", "I", 5), 5);
    ini.DeleteSection("b");
    EXPECT_EQ(std::string(ini.GetString("B", "T", "weg")), "weg");
    EXPECT_EQ(ini.GetDouble("A", "D", 0.0), 1.25);
}

TEST_F(IniFileTest, SectionKeysWalkAndStayValidWhenReplaced) {
    SchreibeDatei(Pfad("k.ini"), "[Teil]\nEins=1\nZwei=2\nDrei=3\n[Leer]\n");
    IniFile ini(Pfad("k.ini").c_str());
    // A section without keys answers null just as a missing one does, so callers can't tell them
    // apart.
    EXPECT_EQ(ini.GetSectionKeys("Leer"), nullptr);
    EXPECT_EQ(ini.GetSectionKeys("Fehlt"), nullptr);

    const char* erste = ini.GetSectionKeys("Teil");
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(Namen(erste), (std::vector<std::string>{"Eins", "Zwei", "Drei"}));

    // Asked again in other letter case after the file changed: a fresh list,
    // while the one taken before still reads as it was.
    SchreibeDatei(Pfad("k.ini"), "[Teil]\nVier=4\n");
    const char* zweite = ini.GetSectionKeys("TEIL");
    ASSERT_NE(zweite, nullptr);
    EXPECT_EQ(Namen(zweite), (std::vector<std::string>{"Vier"}));
    EXPECT_EQ(Namen(erste), (std::vector<std::string>{"Eins", "Zwei", "Drei"}));

    const char* leer = nullptr;
    EXPECT_STREQ(IniFile::NextKey(&leer), "");
    EXPECT_STREQ(IniFile::NextKey(nullptr), "");
}

TEST_F(IniFileTest, ManyKeysNeedALargerListBuffer) {
    std::string inhalt = "[Viele]\n";
    std::vector<std::string> erwartet;
    // The names alone come to 10*11 + 90*12 + 300*13 = 5090 characters, before any separators.
    for (int i = 0; i < 400; ++i) {
        erwartet.push_back("Schluessel" + std::to_string(i));
        inhalt += erwartet.back() + "=1\n";
    }
    SchreibeDatei(Pfad("v.ini"), inhalt);
    IniFile ini(Pfad("v.ini").c_str());
    EXPECT_EQ(Namen(ini.GetSectionKeys("viele")), erwartet);
}
