// The program's folders, the plain-name test, and the check of a set's
// stencil and macro files against them.

#include <filesystem>

#include <gtest/gtest.h>

#include "ParameterUmgebung.h"
#include "common/ProgramFolders.h"
#include "parameters/ParaSatz.h"

namespace {

class ProgramFolders : public ParameterUmgebung {};

TEST_F(ProgramFolders, FolderKindsOneToNine) {
    SetPfad(kPfadSchriften, "/daten/Fonts");
    SetPfad(kPfadRahmen, "/daten/Rahmen\\");
    SetPfad(kPfadSchablonen, "/daten/Schablonen/");
    SetPfad(kPfadMakros, "/daten/Makros");
    SetPfad(kPfadLeer, "/daten/leer");
    SetPfad(kPfadProgramm, "/programm");
    const std::string programmdatei =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    const struct {
        unsigned kind;
        std::string folder;
    } rows[] = {{1, "/daten/Fonts"},
                {2, "/daten/Rahmen"},
                {3, "/daten/Schablonen"},
                {4, "/daten/Makros"},
                {5, ""},
                {6, "C:\\Vuqstart\\Edit"},
                {7, programmdatei},
                {8, "/programm"},
                {9, ""},
                {0, ""}};
    for (const auto& row : rows) {
        EXPECT_EQ(GetPfad(row.kind), row.folder.c_str()) << row.kind;
    }
    ResetPfade();
    EXPECT_EQ(GetPfad(kPfadMakros), "");
    EXPECT_EQ(GetPfad(kPfadEdit), "C:\\Vuqstart\\Edit");
}

TEST_F(ProgramFolders, PlainNames) {
    const struct {
        std::string name;
        bool plain;
    } rows[] = {{"Makro 1.mak", true},
                {"..\\x", false},
                {"C:x", false},
                {"a/b", false},
                {"", false},
                {".", false},
                {"..", false},
                {"...", true},
                {"a\tb", false},
                {"\x7f", false},
                {"\xe4rmel.sch", true},
                {std::string(255, 'n'), true},
                {std::string(256, 'n'), false}};
    for (const auto& row : rows) {
        EXPECT_EQ(IsPlainName(row.name.c_str()), row.plain) << '"' << row.name << '"';
    }
    EXPECT_FALSE(IsPlainName(nullptr));
    EXPECT_EQ(JoinPfad("/m", "x.mak"), "/m\\x.mak");
    EXPECT_EQ(JoinPfad("C:\\m\\", "x.mak"), "C:\\m\\x.mak");
    EXPECT_EQ(JoinPfad("/m", "../x.mak"), "");
    EXPECT_EQ(JoinPfad("", "x.mak"), "");
}

class CheckSchabloneMakro : public ParameterUmgebung {
protected:
    void SetUp() override {
        ParameterUmgebung::SetUp();
        std::filesystem::create_directories(m_folder / "Schablonen");
        std::filesystem::create_directories(m_folder / "Makros");
        SchreibeDatei(Pfad("Schablonen/Welle.sch"), "s");
        SchreibeDatei(Pfad("Makros/Stern.mak"), "m");
        // A file outside the folders that a name must not reach.
        SchreibeDatei(Pfad("geheim.mak"), "x");
        SetPfad(kPfadSchablonen, Pfad("Schablonen").c_str());
        SetPfad(kPfadMakros, Pfad("Makros").c_str());
    }
};

TEST_F(CheckSchabloneMakro, MissingOrUnplainFilesSwitchOff) {
    const struct {
        std::string name;
        bool bleibt;
    } rows[] = {{"Stern.mak", true},
                {"STERN.MAK", true},
                {"Fehlt.mak", false},
                {"..\\geheim.mak", false},
                {"../geheim.mak", false},
                {(std::filesystem::path(m_folder) / "geheim.mak").string(), false},
                {"C:geheim.mak", false},
                {".", false}};
    for (const auto& row : rows) {
        CParaSatz set(FALSE);
        set.SetMakro(row.name.c_str(), 100, 100, 100, 100, 0, 0x01);
        set.CheckSchabloneMakro();
        EXPECT_EQ(set.m_MakroFlags.Get(), row.bleibt ? 0x01 : 0x81) << row.name;
        EXPECT_EQ(set.m_MakroName.Get(), row.bleibt ? row.name.c_str() : "") << row.name;
    }
}

TEST_F(CheckSchabloneMakro, StencilRules) {
    CParaSatz set(FALSE);
    set.SetSchablone("Welle.sch", 100, 0, 0);
    ASSERT_FALSE(set.m_MakroFlags.IsDefined());
    set.CheckSchabloneMakro();
    EXPECT_EQ(set.m_SchabloneFlags.Get(), 0x00);
    // Without a name the macro is switched off; its flags become defined.
    EXPECT_EQ(set.m_MakroFlags.Get(), 0x80);
    EXPECT_TRUE(set.m_MakroFlags.IsDefined());

    CParaSatz aus;
    aus.SetSchablone("Fehlt.sch", 100, 0, 0);
    aus.SetSchabloneAktiv(FALSE);
    aus.CheckSchabloneMakro();  // switched off already: not checked
    EXPECT_EQ(aus.m_SchabloneName.Get(), "Fehlt.sch");

    ResetPfade();
    CParaSatz ohneOrdner;
    ohneOrdner.SetSchablone("Fehlt.sch", 100, 0, 0);
    ohneOrdner.CheckSchabloneMakro();  // no folder: nothing checked
    EXPECT_EQ(ohneOrdner.m_SchabloneFlags.Get(), 0x00);
}

}  // namespace
