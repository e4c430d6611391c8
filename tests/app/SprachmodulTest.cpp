// The English module: its tables cover every German text, menu item and
// dialog text of the program, its English holds no German letters but in
// names, and the module the build makes is accepted by version and loads.
//
// QUILLET_SPRACHMODUL_PRUEFUNG=1 QUILLET_SPRACHTABELLEN_SCHREIBEN=1 makes the first case write the tables
// afresh from the program's German resources, keeping the English of the
// rows whose German stayed: the translator's start after a change.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "ProgrammUmgebung.h"
#include "SprachTabellen.h"
#include "common/language/SprachenGruppe.h"
#include "common/language/VersionRecord.h"
#include "platform/ui/app/LanguageModule.h"

namespace progtest {
namespace {

using sprachen::TabellenZeile;

const char* const kTabellen[] = {sprachen::kTabelleTexte, sprachen::kTabelleTooltips, sprachen::kTabelleMenues,
                                 sprachen::kTabelleDialoge};

// Names that keep their German letters in English: products, files, people.
const std::set<std::string> kErlaubteNamen = {};

bool IstGeometrie(const std::string& schluessel) {
    return schluessel.ends_with(".size") || schluessel.ends_with(".rect");
}

void SchreibeTabellen(const std::map<std::string, std::vector<TabellenZeile>>& deutsch) {
    for (const char* name : kTabellen) {
        std::map<std::string, TabellenZeile> alt;
        for (TabellenZeile& z : LeseTabellenDatei(name)) {
            alt[z.schluessel] = z;
        }
        std::vector<TabellenZeile> neu = deutsch.count(name) != 0 ? deutsch.at(name) : std::vector<TabellenZeile>{};
        for (TabellenZeile& z : neu) {
            if (auto it = alt.find(z.schluessel); it != alt.end() && it->second.deutsch == z.deutsch) {
                z.englisch = it->second.englisch;
            }
        }
        for (const auto& [schluessel, z] : alt) {
            if (IstGeometrie(schluessel)) {
                neu.push_back(z);
            }
        }
        std::ofstream(EnglischeTabellen() + "/" + name, std::ios::binary)
            << sprachen::SchreibeTabelle("key\tGerman\tEnglish (UTF-8, with \\n \\t \\\\)", neu);
    }
}

// The words of an English text with a German letter in them.
std::vector<std::string> DeutscheWoerter(const std::string& text) {
    std::vector<std::string> woerter;
    std::string wort;
    bool deutsch = false;
    auto ende = [&] {
        if (deutsch && kErlaubteNamen.count(wort) == 0) {
            woerter.push_back(wort);
        }
        wort.clear();
        deutsch = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\\' || c == '"' || c == '(' || c == ')' || c == ',' || c == '.' || c == ':') {
            ende();
            continue;
        }
        wort += char(c);
        // \xC3 followed by the UTF-8 of a, o, u umlauts and sharp s.
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto n = static_cast<unsigned char>(text[i + 1]);
            deutsch = deutsch || n == 0x84 || n == 0x96 || n == 0x9C || n == 0xA4 || n == 0xB6 || n == 0xBC ||
                      n == 0x9F;
        }
    }
    ende();
    return woerter;
}

class SprachmodulTest : public ProgrammUmgebung {};

TEST_F(SprachmodulTest, EveryGermanTextMenuItemAndDialogTextHasItsEnglishRow) {
    // The resources as the program's start enters them: some ids are entered
    // twice with different texts, and only a fresh process has them in the
    // program's order.
    if (std::getenv("QUILLET_SPRACHMODUL_PRUEFUNG") == nullptr) {
        GTEST_SKIP() << "runs in a process of its own: ctest -R app_sprachmodul";
    }
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    ASSERT_NE(Starte(), nullptr);
    TrageAlleDialogeEin();
    const auto deutsch = DeutscheZeilen();
    if (std::getenv("QUILLET_SPRACHTABELLEN_SCHREIBEN") != nullptr) {
        SchreibeTabellen(deutsch);
    }
    for (const char* name : kTabellen) {
        std::map<std::string, TabellenZeile> tabelle;
        for (TabellenZeile& z : LeseTabellenDatei(name)) {
            tabelle[z.schluessel] = z;
        }
        std::set<std::string> gebraucht;
        const auto& zeilen = deutsch.count(name) != 0 ? deutsch.at(name) : std::vector<TabellenZeile>{};
        for (const TabellenZeile& z : zeilen) {
            gebraucht.insert(z.schluessel);
            const auto it = tabelle.find(z.schluessel);
            if (it == tabelle.end()) {
                ADD_FAILURE() << name << ": no row for " << z.schluessel << " \"" << z.deutsch << "\"";
                continue;
            }
            EXPECT_EQ(it->second.deutsch, z.deutsch) << name << " " << z.schluessel << ": the German text changed";
            EXPECT_NE(it->second.englisch, "") << name << " " << z.schluessel << ": no English for \"" << z.deutsch
                                               << "\"";
        }
        for (const auto& [schluessel, z] : tabelle) {
            EXPECT_TRUE(gebraucht.count(schluessel) != 0 || IstGeometrie(schluessel))
                << name << ": row " << schluessel << " has no German resource any more";
        }
    }
}

TEST_F(SprachmodulTest, NoEnglishTextHoldsAGermanLetterButTheAllowedNames) {
    for (const char* name : kTabellen) {
        for (const TabellenZeile& z : LeseTabellenDatei(name)) {
            EXPECT_EQ(DeutscheWoerter(z.englisch), std::vector<std::string>{}) << name << " " << z.schluessel;
        }
    }
}

// The printf conversions of a text ("%s", "%.1f", "%u" ...); "%%" is none.
std::vector<std::string> Umwandlungen(const std::string& text) {
    std::vector<std::string> liste;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        size_t ende = i + 1;
        while (ende < text.size() && std::string_view("-+ #0123456789.lh").find(text[ende]) != std::string_view::npos) {
            ++ende;
        }
        if (ende < text.size() && text[ende] != '%') {
            liste.push_back(text.substr(i, ende - i + 1));
        }
        i = ende;
    }
    return liste;
}

// The program formats the English texts as it formats the German ones:
// another conversion would read its arguments wrongly.
TEST_F(SprachmodulTest, EveryEnglishTextHasTheConversionsOfItsGermanText) {
    for (const char* name : {sprachen::kTabelleTexte, sprachen::kTabelleTooltips}) {
        for (const TabellenZeile& z : LeseTabellenDatei(name)) {
            EXPECT_EQ(Umwandlungen(z.englisch), Umwandlungen(z.deutsch)) << name << " " << z.schluessel;
        }
    }
}

TEST_F(SprachmodulTest, TheBuiltModuleIsAcceptedByVersionAndCarriesTheTables) {
    ASSERT_TRUE(std::filesystem::exists(EnglischesModul()));
    std::filesystem::copy_file(EnglischesModul(), Pfad("QuilletEnglish.lng"));
    SchreibeProfil("[SPRACHEN GRUPPE]\nSPRACHE=ENGLISH\nSPRACHE1=DEUTSCH\nSPRACHE2=ENGLISH\n"
                   "[SPRACHEN GRUPPE Quillet]\nSPRACHE2_LIB=QuilletEnglish.lng\n");
    const CSprachenGruppe gruppe(SprachenUmgebung{m_profil, m_folder.string(), GetProgramFilePath()});
    EXPECT_STREQ(gruppe.GetLanguageModule("Quillet"), "QuilletEnglish.lng");

    const HINSTANCE programm = gdi::ModuleHandle(gdi::kProgramModule);
    const HINSTANCE modul = ui::LoadLanguageModule(Pfad("QuilletEnglish.lng").c_str(), "SprachmodulTest", programm);
    ASSERT_NE(modul, nullptr);
    const auto texte = gdi::StringResourcesOf(modul);
    for (const char* name : {sprachen::kTabelleTexte, sprachen::kTabelleTooltips}) {
        for (const TabellenZeile& z : LeseTabellenDatei(name)) {
            if (z.englisch.empty()) {
                continue;
            }
            const auto it = texte.find(UINT(std::stoul(z.schluessel)));
            ASSERT_NE(it, texte.end()) << z.schluessel;
            EXPECT_EQ(sprachen::MitEscapes(sprachen::Cp1252ZuUtf8(it->second)), z.englisch) << z.schluessel;
        }
    }
}

}  // namespace
}  // namespace progtest
