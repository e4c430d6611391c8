// The statistics settings in the library's own profile.

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "kalvo/MusterUmgebung.h"
#include "platform/core/Profile.h"

using namespace muster_test;

namespace {

// The tests write through the library's setters or straight into the ini file and then compare the
// file's raw text, so both the stored form and the value read back are checked. Wert reads
// VezEzerevu8.ini as plain text, while Setze prepares entries through the profile function, so a
// fault in the library's reader can't hide one in its writer.
class EinstellungenTest : public MusterUmgebung {
protected:
    // The value as the file holds it (reading would drop a leading blank).
    std::string Wert(const char* key) {
        // The file is opened anew for each query, so a value written just before is seen. If it
        // doesn't exist, the loop body never runs and the key counts as missing.
        std::ifstream in(Pfad("VezEzerevu8.ini"));
        // The equals sign belongs to the prefix: without it, a search for "Schwund" would also
        // match the line "SchwundPerStich=3".
        const std::string anfang = std::string(key) + "=";
        for (std::string zeile; std::getline(in, zeile);) {
            // getline removes the line feed but not a carriage return, which would otherwise end
            // up in the value and spoil the comparison.
            if (!zeile.empty() && zeile.back() == '\r') {
                zeile.pop_back();
            }
            // Searching backwards from position 0 can match at the line start alone. Section
            // headings are not looked at, so the first line with this key wins, whichever section
            // it stands in.
            if (zeile.rfind(anfang, 0) == 0) {
                return zeile.substr(anfang.size());
            }
        }
        // The marker keeps a missing key apart from a key with an empty value, which gives "".
        return "<fehlt>";
    }
    void Setze(const char* key, const char* wert) {
        WritePrivateProfileString("Statistik", key, wert, Pfad("VezEzerevu8.ini").c_str());
    }
};

// The order is tied to the expected values in the test below: the first two lists take ober[0] and
// ober[1], the last two unter[0] and unter[1].
constexpr const char* kListen[] = {"SteppOberfadenFaktor_", "PlattOberfadenFaktor_",
                                   "SteppUnterfadenFaktor", "PlattUnterfadenFaktor"};

struct ListenFall {
    const char* name;
    const char* vorher;  // nullptr: no key
    int n;
    // The letter V marks the place of the new number, which differs from list to list. A text
    // without V is expected unchanged in all four lists.
    const char* nachher;
};

class GarnFaktorenTest : public EinstellungenTest,
                         public ::testing::WithParamInterface<ListenFall> {};

TEST_P(GarnFaktorenTest, SetReplacesThePositionInEachList) {
    const ListenFall& fall = GetParam();
    for (const char* key : kListen) {
        if (fall.vorher != nullptr) {
            Setze(key, fall.vorher);
        }
    }
    // Four different values, so that a factor written to the wrong list is noticed.
    const double ober[2] = {1.25, 2.5};
    const double unter[2] = {3.0, 4.125};
    SetGarnFaktoren(fall.n, ober, unter);
    const char* neu[4] = {"1.250", "2.500", "3.000", "4.125"};
    for (int i = 0; i < 4; ++i) {
        // For the first list and n = 2, " 1 V 3 4 5 6 7" becomes " 1 1.250 3 4 5 6 7". The
        // neighbours keep their old spelling: "1" does not turn into "1.000".
        std::string erwartet = fall.nachher;
        const size_t platz = erwartet.find('V');
        if (platz != std::string::npos) {
            erwartet.replace(platz, 1, neu[i]);
        }
        EXPECT_EQ(Wert(kListen[i]), erwartet) << kListen[i];
    }
}

// Setting position 2 of nine numbers leaves seven, so the tail is lost even when it isn't touched.
// In the case with twenty positions each number takes 6 characters with its blank: 13 of them make
// 78, and a 14th would need 84.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GarnFaktorenTest,
    ::testing::Values(
        ListenFall{"ThreeOnEmptyLists", nullptr, 3, " 0.000 0.000 V"},
        ListenFall{"TwoOnNineNumbers", "1 2 3 4 5 6 7 8 9", 2, " 1 V 3 4 5 6 7"},
        ListenFall{"OneReplacesTheFirst", " 9.000 8.000", 1, " V 8.000"},
        ListenFall{"SevenDropsTheRest", "1 2 3 4 5 6 7 8 9", 7, " 1 2 3 4 5 6 V"},
        // Twenty positions do not fit the 79 characters: the list ends
        // after the last whole number that fits.
        ListenFall{
            "TwentyIsCutAfterTheLastWholeNumber", nullptr, 20,
            " 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000"},
        // Position 0 names no place: nothing is written.
        ListenFall{"ZeroWritesNothing", " 5.000", 0, " 5.000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EinstellungenTest, GetGarnFaktorenReadsPositionN) {
    Setze("SteppOberfadenFaktor_", " 1.5 2.5 3.5");
    Setze("PlattOberfadenFaktor_", "7");
    Setze("SteppUnterfadenFaktor", " 0.1 0.2");
    // The start value -1 shows that the zeros expected below were really written and not just left
    // over.
    double ober[2] = {-1, -1};
    double unter[2] = {-1, -1};
    GetGarnFaktoren(2, ober, unter);
    EXPECT_DOUBLE_EQ(ober[0], 2.5);
    // This list holds one number, so position 2 is past its end and reads as 0. The fourth list
    // has no key at all and gives 0 as well.
    EXPECT_DOUBLE_EQ(ober[1], 0.0);
    EXPECT_DOUBLE_EQ(unter[0], 0.2);
    EXPECT_DOUBLE_EQ(unter[1], 0.0);
    GetGarnFaktoren(4, ober, unter);
    EXPECT_DOUBLE_EQ(ober[0], 0.0);
    // Position 0 must leave the caller's arrays alone; the 9 would be overwritten if it were
    // treated like a position past the end.
    ober[0] = 9;
    GetGarnFaktoren(0, ober, unter);
    EXPECT_DOUBLE_EQ(ober[0], 9.0);
}

TEST_F(EinstellungenTest, NumbersWithTheirDefaults) {
    EXPECT_EQ(GetSchwund(), 10);
    EXPECT_EQ(GetSchwundPerStich(), 0);
    short unten = 0;
    short oben = 0;
    GetSchneidLaenge(&unten, &oben);
    EXPECT_EQ(unten, 10);
    EXPECT_EQ(oben, 10);
    // The largest 16-bit value must come back whole, without turning negative on the way.
    SetSchwund(65535);
    EXPECT_EQ(Wert("Schwund"), "65535");
    EXPECT_EQ(GetSchwund(), 65535);
    SetSchwundPerStich(3);
    EXPECT_EQ(GetSchwundPerStich(), 3);
    // The file holds the unsigned form of a negative length: -2 is written as 65536 - 2 = 65534,
    // and reading it into a short gives -2 again.
    SetSchneidLaenge(static_cast<unsigned short>(short(-2)), 25);
    EXPECT_EQ(Wert("SchneidLaengeUnten"), "65534");
    EXPECT_EQ(Wert("SchneidLaengeOben"), "25");
    GetSchneidLaenge(&unten, &oben);
    EXPECT_EQ(unten, -2);
    EXPECT_EQ(oben, 25);
}

TEST_F(EinstellungenTest, TheLibraryUsesItsOwnProfileNeverTheProgramsOne) {
    const std::string programm = Pfad("Programm.ini");
    SetProgramProfileName(programm.c_str());
    SetSchwund(42);
    SetProgramProfileName(nullptr);
    EXPECT_EQ(Wert("Schwund"), "42");
    // The program's file must not even come into being; its existence would show that the setting
    // went there.
    EXPECT_FALSE(std::filesystem::exists(programm));
    EXPECT_EQ(std::string(KalvoApp().GetProfilPfad()), Pfad("VezEzerevu8.ini"));
    // The comparison is literal: a forward slash before the folder name and a single backslash
    // after it, since callers append a file name directly.
    EXPECT_EQ(std::string(g_FarbPfad), m_ordner.string() + "/Farbtabellen\\");
}

TEST_F(EinstellungenTest, TheHelpPathComesFromTheLanguageSelection) {
    // HELP names a language by its first word. "ENGLISH" is found in SPRACHE2, and that key's name
    // leads to SPRACHE2_HLP in the second section.
    const std::string profil = Pfad("VezEzerevu8.ini");
    WritePrivateProfileString("SPRACHEN GRUPPE", "SPRACHE1", "DEUTSCH Deutsch", profil.c_str());
    WritePrivateProfileString("SPRACHEN GRUPPE", "SPRACHE2", "ENGLISH English", profil.c_str());
    WritePrivateProfileString("SPRACHEN GRUPPE", "HELP", "ENGLISH", profil.c_str());
    WritePrivateProfileString("SPRACHEN GRUPPE Pelmark", "SPRACHE2_HLP", "Pelmark_e.hlp",
                              profil.c_str());
    // The folder is set after the entries are written, so they are in the file whenever the
    // application object reads them.
    KalvoApp().SetOrdner(m_ordner.string().c_str());
    EXPECT_EQ(std::string(KalvoApp().GetHelpPfad()), "Pelmark_e.hlp");
}

// The shared library itself: its folder is its own file's, and its
// statistics settings answer through its exports; its internals stay hidden.
TEST(KalvoBibliothek, ExportsTheSettingsAndKeepsItsFolder) {
    // RTLD_NOW resolves all functions at once, so an unresolved one fails here with a message
    // instead of at a later call. RTLD_LOCAL keeps the library's symbols from serving other
    // lookups in the process.
    void* lib = dlopen(QUILLET_KALVO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    using Setzer = void (*)(unsigned short);
    using Leser = unsigned short (*)();
    auto setze = reinterpret_cast<Setzer>(dlsym(lib, "SetSchwund"));
    auto lies = reinterpret_cast<Leser>(dlsym(lib, "GetSchwund"));
    ASSERT_NE(setze, nullptr);
    ASSERT_NE(lies, nullptr);
    // These are the mangled C++ names of two internal functions. A null result means that the
    // library doesn't export them.
    EXPECT_EQ(dlsym(lib, "_Z8KalvoAppv"), nullptr);
    EXPECT_EQ(dlsym(lib, "_Z17SerialisiereBlockR8CArchivePhi"), nullptr);
    const std::filesystem::path profil =
        std::filesystem::path(QUILLET_KALVO_LIBRARY).parent_path() / "VezEzerevu8.ini";
    // A file left by an earlier run could already hold the value; removing one that doesn't exist
    // is no error.
    std::filesystem::remove(profil);
    setze(321);
    EXPECT_EQ(lies(), 321);
    std::ifstream in(profil);
    std::stringstream inhalt;
    inhalt << in.rdbuf();
    EXPECT_NE(inhalt.str().find("Schwund=321"), std::string::npos);
    // The checks since the first removal are all EXPECTs, so this cleanup is reached even when one
    // fails.
    std::filesystem::remove(profil);
    dlclose(lib);
}

}  // namespace
