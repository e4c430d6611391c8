/*
 * Checks how languages, their modules and help files are chosen from profile entries, and how
 * version texts are read from the head of language files. The fixture writes a profile with usable
 * and unusable entries, files to go with them and a version record for the program; Gruppe() then
 * makes the object under test from these. Choices are kept in the profile, so inside a test each
 * step works on what the one before left there. The last test needs no fixture, as it parses bytes
 * directly.
 */
#include "common/language/SprachenGruppe.h"

#include <string>
#include <vector>

#include "AppUmgebung.h"
#include "common/language/VersionRecord.h"

namespace {

std::string Sprachdatei(const std::string& version, const std::string& texte) {
    return "QUILLET LANGUAGE 1\n; FileVersion=" + version + "\n; ProductVersion=" + version +
           "\n" + texte;
}

class SprachenGruppeTest : public AppUmgebung {
protected:
    void SetUp() override {
        // The base class goes first, because Pfad and m_profil depend on the folder it makes.
        AppUmgebung::SetUp();
        ClearVersionRecords();
        // No Quillet.exe is ever written to the folder. Its version comes from this record, which
        // is found by the same path that Gruppe() passes on.
        RegisterVersionRecord(Pfad("Quillet.exe"), VersionRecord{"2.5", "2.5"});
        // The entries hold traps: SPRACHE5 is left out, so SPRACHE6 lies behind a gap, ITALIANO
        // has no help entry, and neither fehlt.hlp nor ohne.hlp is written as a file.
        SchreibeDatei(m_profil,
                      "[SPRACHEN GRUPPE]\n"
                      "SPRACHE=ENGLISH\n"
                      "HELP=ENGLISH\n"
                      "SPRACHE1=DEUTSCH Grundsprache ; eingebaut\n"
                      "SPRACHE2=ENGLISH\n"
                      "SPRACHE3=FRANCAIS\n"
                      "SPRACHE4=ITALIANO\n"
                      "SPRACHE6=NACH LUECKE\n"
                      "[SPRACHEN GRUPPE Quillet]\n"
                      "SPRACHE1_LIB=deutsch.lng\n"
                      "SPRACHE2_LIB=english.lng\n"
                      "SPRACHE3_LIB=french.lng\n"
                      "SPRACHE4_LIB=..\\italiano.lng\n"
                      "SPRACHE1_HLP=deutsch.hlp\n"
                      "SPRACHE2_HLP=english.hlp\n"
                      "SPRACHE3_HLP=fehlt.hlp\n"
                      "_HLP=ohne.hlp\n");
        SchreibeDatei(Pfad("deutsch.lng"), Sprachdatei("2.5", ""));
        SchreibeDatei(Pfad("english.lng"), Sprachdatei("2.5", "1=Hello\n"));
        SchreibeDatei(Pfad("french.lng"), Sprachdatei("2.4", "1=Bonjour\n"));
        SchreibeDatei(Pfad("english.hlp"), "help");
        SchreibeDatei(Pfad("deutsch.hlp"), "hilfe");
    }
    void TearDown() override {
        // The records outlive the fixture, so they are cleared here as well as in SetUp.
        ClearVersionRecords();
        AppUmgebung::TearDown();
    }

    CSprachenGruppe Gruppe() const {
        return CSprachenGruppe(SprachenUmgebung{m_profil, m_folder.string(), Pfad("Quillet.exe")});
    }
};

TEST_F(SprachenGruppeTest, FindingLanguagesByName) {
    const CSprachenGruppe g = Gruppe();
    const struct {
        const char* name;
        int n;
    } faelle[] = {{"DEUTSCH", 1}, {"ENGLISH", 2}, {"FRANCAIS", 3}, {"english", 1},
                  {"Grundsprache", 1}, {"NACH", 1}, {"", 2}};
    // A name that is not found gives 1, the same as DEUTSCH. "english" fails because case counts,
    // "Grundsprache" because only the first word of an entry is its name, and "NACH" because the
    // search ends at the missing SPRACHE5. An empty name asks for the current choice, here
    // ENGLISH, so 2.
    for (const auto& fall : faelle) {
        EXPECT_EQ(g.FindLanguage(fall.name), fall.n) << fall.name;
        EXPECT_EQ(g.FindHelpLanguage(fall.name), fall.n) << fall.name;
    }
    EXPECT_EQ(g.GetEntryName(1), "DEUTSCH");
    EXPECT_EQ(g.GetEntryName(5), "");

    // A current choice that no entry names also falls back to 1, and so does an empty one below.
    g.WriteProfileText("SPRACHEN GRUPPE", "SPRACHE", "KLINGONISCH");
    EXPECT_EQ(g.FindLanguage(""), 1);
    g.WriteProfileText("SPRACHEN GRUPPE", "HELP", "");
    EXPECT_EQ(g.FindHelpLanguage(""), 1);
}

TEST_F(SprachenGruppeTest, ModulesOfTheProgramsVersionOnly) {
    const CSprachenGruppe g = Gruppe();
    const struct {
        const char* sprache;
        const char* modul;
    } faelle[] = {
        {"ENGLISH", "english.lng"},
        {"DEUTSCH", "deutsch.lng"},
        {"FRANCAIS", ""},      // made for another version
        {"ITALIANO", ""},      // names a file outside the program folder
        {"KLINGONISCH", "deutsch.lng"},  // unknown: entry 1's module
    };
    for (const auto& fall : faelle) {
        // GetLanguageModule takes no language. It goes by the current choice, so each case writes
        // that first.
        g.WriteProfileText("SPRACHEN GRUPPE", "SPRACHE", fall.sprache);
        EXPECT_EQ(g.GetLanguageModule("Quillet"), fall.modul) << fall.sprache;
    }
    // FRANCAIS and ITALIANO gave no module above, so they are not offered either.
    EXPECT_EQ(g.GetLanguageListNames("Quillet"), (std::vector<CString>{"DEUTSCH", "ENGLISH"}));
    // The help list drops the same two for other reasons: fehlt.hlp does not exist and ITALIANO
    // names no help file.
    EXPECT_EQ(g.GetHelpListNames("Quillet"), (std::vector<CString>{"DEUTSCH", "ENGLISH"}));
}

TEST_F(SprachenGruppeTest, SettingLanguagesAndHelpFiles) {
    const CSprachenGruppe g = Gruppe();
    g.SetLanguage(3);
    EXPECT_EQ(g.GetLanguageName(), "FRANCAIS");
    // There is no entry 9, so the choice falls back to entry 1.
    g.SetLanguage(9);
    EXPECT_EQ(g.GetLanguageName(), "DEUTSCH");

    // Help has its own choice: the language is DEUTSCH by now, while HELP still says ENGLISH.
    EXPECT_EQ(g.GetHelpFile("Quillet"), "english.hlp");
    g.SetHelpLanguage(1);
    EXPECT_EQ(g.GetHelpLanguageName(), "DEUTSCH");
    EXPECT_EQ(g.GetHelpFile("Quillet"), "deutsch.hlp");
    g.WriteProfileText("SPRACHEN GRUPPE", "HELP", "");
    // Without a help language the entry "_HLP" is used. Its name comes back although there is no
    // such file.
    EXPECT_EQ(g.GetHelpFile("Quillet"), "ohne.hlp");
    // The profile has no section for this program, so there is nothing to find.
    EXPECT_EQ(g.GetHelpFile("Kalvo"), "");
}

TEST_F(SprachenGruppeTest, VersionTextsAndTheirLengthRules) {
    const struct {
        const char* name;
        const char* inhalt;  // nullptr: no file
        const char* version;
    } faelle[] = {
        {"fehlt.lng", nullptr, "-.--"},
        {"ohne.lng", "QUILLET LANGUAGE 1\n1=x\n", "-.--"},
        {"leer.lng", "QUILLET LANGUAGE 1\n; FileVersion=\n", "-.--"},
        {"drei.lng", "QUILLET LANGUAGE 1\n; FileVersion=1.2\n", "1.2 "},
        {"vier.lng", "QUILLET LANGUAGE 1\n; FileVersion=1.23\n", "1.23"},
        {"neunzehn.lng", "QUILLET LANGUAGE 1\n; FileVersion=1234567890123456789\n",
         "1234567890123456789"},
        {"zwanzig.lng", "QUILLET LANGUAGE 1\n; FileVersion=12345678901234567890\n", "-.--"},
        {"keine.txt", "; FileVersion=1.00\n", "-.--"},
        {"spaet.lng", "QUILLET LANGUAGE 1\n1=x\n; FileVersion=1.00\n", "-.--"},
    };
    // A version text has at least four characters, so "1.2" becomes "1.2 ". Nineteen characters
    // still pass, while twenty give "-.--", the same as no version at all.
    for (const auto& fall : faelle) {
        if (fall.inhalt != nullptr) {
            SchreibeDatei(Pfad(fall.name), fall.inhalt);
        }
        EXPECT_EQ(CSprachenGruppe::GetFileVersion(Pfad(fall.name).c_str()), fall.version)
            << fall.name;
    }
    EXPECT_EQ(CSprachenGruppe::GetFileVersion(Pfad("Quillet.exe").c_str()), "2.5 ");
    EXPECT_EQ(CSprachenGruppe::GetFileVersion(""), "-.--");
}

}  // namespace

namespace {

TEST(VersionHeader, OnlyTheCommentsRightAfterTheHeaderCount) {
    const struct {
        const char* name;
        std::string bytes;
        const char* file;  // nullptr: no record
        const char* product;
    } faelle[] = {
        {"both", "QUILLET LANGUAGE 1\r\n; FileVersion = 1.2\r\n;ProductVersion=1.3\r\n1=x\n",
         "1.2", "1.3"},
        {"file only", "QUILLET LANGUAGE 1\n; FileVersion=2.0", "2.0", ""},
        {"after a text", "QUILLET LANGUAGE 1\n1=x\n; FileVersion=2.0\n", nullptr, ""},
        {"no header", "; FileVersion=2.0\n", nullptr, ""},
        {"empty", "", nullptr, ""},
        {"other comments first", "QUILLET LANGUAGE 1\n; made by hand\n;FileVersion=3.0\n", "3.0",
         ""},
        {"beyond 4 KB", "QUILLET LANGUAGE 1\n" + std::string(4100, ';') + "\n; FileVersion=1\n",
         nullptr, ""},
    };
    for (const auto& fall : faelle) {
        const auto record = ParseVersionHeader(
            reinterpret_cast<const uint8_t*>(fall.bytes.data()), fall.bytes.size());
        ASSERT_EQ(record.has_value(), fall.file != nullptr) << fall.name;
        if (record) {
            EXPECT_EQ(record->fileVersion, fall.file) << fall.name;
            EXPECT_EQ(record->productVersion, fall.product) << fall.name;
        }
    }
}

}  // namespace
