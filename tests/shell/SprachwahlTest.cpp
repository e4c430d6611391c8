#include <string>

#include "ShellUmgebung.h"
#include "common/language/VersionRecord.h"
#include "model/ProgrammHilfen.h"
#include "platform/gdi/Resources.h"
#include "shell/welcome/VersionTexts.h"

namespace shelltest {
namespace {

std::string Sprachdatei(const std::string& version, const std::string& texte) {
    return "QUILLET LANGUAGE 1\n; FileVersion=" + version + "\n" + texte;
}

class SprachwahlTest : public AppUmgebung {
protected:
    void SetUp() override {
        AppUmgebung::SetUp();
        ClearVersionRecords();
        TestApplication();  // the start shows the welcome window when there is a bitmap
        RegisterProgramVersionRecord();
        const std::string version = ReadVersionRecord(GetProgramFilePath().c_str())->fileVersion;
        SchreibeDatei(m_profil,
                      "[SPRACHEN GRUPPE]\n"
                      "SPRACHE=DEUTSCH\n"
                      "SPRACHE1=DEUTSCH\n"
                      "SPRACHE2=ENGLISH\n"
                      "SPRACHE3=FRANCAIS\n"
                      "SPRACHE4=ITALIANO\n"
                      "SPRACHE5=ESPANOL\n"
                      "SPRACHE6=PORTUGUES\n"
                      "SPRACHE7=NEDERLANDS\n"
                      "[SPRACHEN GRUPPE Quillet]\n"
                      "SPRACHE2_LIB=english.lng\n"
                      "SPRACHE3_LIB=french.lng\n"
                      "SPRACHE4_LIB=italiano.lng\n"
                      "[Pelmark]\n"
                      "KestoIniPath=" + Pfad("Kesto.INI") + "\n");
        SchreibeDatei(Pfad("english.lng"), Sprachdatei(version, "59101=Hello\n"));
        SchreibeDatei(Pfad("french.lng"), Sprachdatei(version + ".1", "59101=Bonjour\n"));
        SchreibeDatei(Pfad("italiano.lng"), Sprachdatei(version, "59101=Ciao\n"));
        gdi::ResetResourceModule();
        gdi::SetStringResource(gdi::ModuleHandle(gdi::kProgramModule), 59101, "Hallo");
    }
    void TearDown() override {
        gdi::ResetResourceModule();
        ClearVersionRecords();
        AppUmgebung::TearDown();
    }

    void Maschinenwahl(const char* wert) {
        SchreibeDatei(Pfad("Kesto.INI"),
                      std::string("[LETZTE EINSTELLUNGEN]\nSprachauswahl=") + wert + "\n");
    }
};

TEST(Sprachwahl, CodesOfTheMachineProgramsChoice) {
    const int erwartet[17] = {1, 2, 2, 7, 4, 2, 3, 2, 8, 2, 2, 2, 5, 6, 2, 2, 9};
    for (int wahl = 0; wahl <= 16; ++wahl) {
        EXPECT_EQ(SprachcodeAusMaschinenwahl(wahl), erwartet[wahl]) << wahl;
    }
    EXPECT_EQ(SprachcodeAusMaschinenwahl(-1), 0);
    EXPECT_EQ(SprachcodeAusMaschinenwahl(17), 0);
}

TEST_F(SprachwahlTest, TheLanguageOfThisStart) {
    const struct {
        const char* name;
        bool maschine;
        const char* wahl;     // nullptr: no machine INI
        const char* sprache;  // the program's own setting
        int code;
        const char* modul;
        const char* gespeichert;
    } faelle[] = {
        {"own setting", false, "4", "ITALIANO", 4, "italiano.lng", "ITALIANO"},
        {"own setting, mismatched module", false, nullptr, "FRANCAIS", 3, "", "FRANCAIS"},
        {"machine 1", true, "1", "DEUTSCH", 2, "english.lng", "ENGLISH"},
        {"machine 4", true, "4", "DEUTSCH", 4, "italiano.lng", "ITALIANO"},
        {"machine 17 keeps 1", true, "17", "ENGLISH", 1, "", "DEUTSCH"},
        {"machine -1 keeps 1", true, "-1", "ENGLISH", 1, "", "DEUTSCH"},
        {"no machine INI", true, nullptr, "ENGLISH", 1, "", "DEUTSCH"},
        {"entry 7 without module", true, "3", "DEUTSCH", 2, "english.lng", "ENGLISH"},
        {"module of another version", true, "6", "DEUTSCH", 2, "english.lng", "ENGLISH"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::filesystem::remove(Pfad("Kesto.INI"));
        if (fall.wahl != nullptr) {
            Maschinenwahl(fall.wahl);
        }
        WriteProfileString("SPRACHEN GRUPPE", "SPRACHE", fall.sprache);
        TestBasisApp app;
        app.maschine = fall.maschine;
        CString modul = "alt";
        EXPECT_EQ(app.SelectLanguage(modul), fall.code);
        if (fall.code >= 2) {
            EXPECT_EQ(modul, fall.modul);
        }
        EXPECT_EQ(GetProfileString("SPRACHEN GRUPPE", "SPRACHE", ""), fall.gespeichert);
    }
}

TEST_F(SprachwahlTest, AMissingModuleOfLanguageTwoEndsInTheBuiltInLanguage) {
    std::filesystem::remove(Pfad("english.lng"));
    Maschinenwahl("3");
    TestBasisApp app;
    app.maschine = true;
    CString modul;
    EXPECT_EQ(app.SelectLanguage(modul), 1);
    EXPECT_EQ(GetProfileString("SPRACHEN GRUPPE", "SPRACHE", ""), "DEUTSCH");
}

TEST_F(SprachwahlTest, TheStartLoadsTheChosenLanguageFile) {
    const struct {
        const char* sprache;
        int code;
        const char* text;
    } faelle[] = {
        {"ENGLISH", 2, "Hello"},
        {"FRANCAIS", 3, "Hallo"},  // another version: not loaded
        {"DEUTSCH", 1, "Hallo"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.sprache);
        WriteProfileString("SPRACHEN GRUPPE", "SPRACHE", fall.sprache);
        {
            TestBasisApp app;
            ASSERT_TRUE(app.InitInstance());
            EXPECT_EQ(app.GetLanguage(), fall.code);
            EXPECT_EQ(LoadResString(59101), fall.text);
            EXPECT_EQ(app.GetLanguageModule() != nullptr, fall.code == 2);
        }
        // The application restores the program's own texts when it goes.
        EXPECT_EQ(LoadResString(59101), "Hallo");
    }
}

TEST_F(SprachwahlTest, HelpFilesOfTheHelpLanguage) {
    WriteProfileString("SPRACHEN GRUPPE Quillet", "SPRACHE2_HLP", "english.hlp");
    WriteProfileString("SPRACHEN GRUPPE Quillet", "SPRACHE3_HLP", std::string(80, 'h').c_str());
    WriteProfileString("SPRACHEN GRUPPE", "HELP", "ENGLISH");
    SchreibeDatei(Pfad("english.hlp"), "help");
    SchreibeDatei(Pfad(std::string(80, 'h')), "help");

    TestBasisApp app;
    app.SelectHelpFile(0);
    EXPECT_EQ(app.GetHelpLanguage(), 2);
    EXPECT_EQ(std::string(app.m_strHelpFilePath), m_folder.string() + "\\english.hlp");

    app.m_strHelpFilePath = "vorher";
    app.SelectHelpFile(3);  // a name of 80 characters is not used
    EXPECT_EQ(app.m_strHelpFilePath, "vorher");
    EXPECT_EQ(GetProfileString("SPRACHEN GRUPPE", "HELP", ""), "FRANCAIS");
    app.SelectHelpFile(1);  // no help file named: unchanged
    EXPECT_EQ(app.m_strHelpFilePath, "vorher");

    EXPECT_EQ(app.SetProgramLanguage(2), 2);
    EXPECT_EQ(app.GetLanguageModuleName(), "english.lng");
}

}  // namespace
}  // namespace shelltest
