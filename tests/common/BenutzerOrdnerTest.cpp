// Where an installed program keeps each user's files: the folders from the
// environment, the installation told from a build tree, and the user's
// folders made from read-only shipped files without ever overwriting what
// the user has, but for the help, which follows each upgrade.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/BenutzerOrdner.h"
#include "platform/core/Profile.h"

namespace fs = std::filesystem;

namespace {

// Sets (or, with nullopt, unsets) a variable for the scope.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& wert) : m_name(name) {
        const char* alt = std::getenv(name);
        // The old value is copied before Setze runs, because a change to the variable may
        // invalidate the pointer that getenv returned.
        m_alt = alt != nullptr ? std::optional<std::string>(alt) : std::nullopt;
        Setze(wert);
    }
    ~Variable() { Setze(m_alt); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // Only nullopt removes the variable. An empty string leaves it set but empty, which is a case
    // of its own in the folder rules.
    void Setze(const std::optional<std::string>& wert) {
        if (wert) {
            ::setenv(m_name, wert->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    // Just the pointer is kept, so the name has to outlive the object; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_alt;
};

// A missing entry reads as "<fehlt>", so it cannot pass for an expected value or for an empty one.
// The buffer has room for 511 characters and the terminator.
std::string Wert(const fs::path& datei, const char* sektion, const char* key) {
    char puffer[512] = {};
    GetPrivateProfileString(sektion, key, "<fehlt>", puffer, sizeof(puffer), datei.c_str());
    return puffer;
}

class BenutzerOrdnerTest : public ::testing::Test {
protected:
    // Builds a small installation under m_prefix. The write bits go last, once every file is
    // written, because a normal user could not add files to a folder without them.
    void SetUp() override {
        m_root = fs::temp_directory_path() / ("quillet_benutzer_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        m_prefix = m_root / "prefix";
        fs::create_directories(m_prefix / "bin");
        fs::create_directories(m_prefix / "lib");
        fs::create_directories(m_prefix / "share/quillet/Farbtabellen");
        std::ofstream(m_prefix / "share/quillet/VezEzerevu8.ini") << "[Einstellungen]\nShowAuswahl=1\n";
        std::ofstream(m_prefix / "share/quillet/Farbtabellen/Standard.ftb") << "tabelle";
        for (const char* seite : kSeiten) {
            fs::create_directories((m_prefix / "share/quillet" / seite).parent_path());
            // Each page holds its own name, so a copy that landed in the wrong place shows by its
            // text.
            std::ofstream(m_prefix / "share/quillet" / seite) << "Stand 1: " << seite;
        }
        // Shipped files are read-only to the user.
        for (const auto& e : fs::recursive_directory_iterator(m_prefix)) {
            // The iterator yields folders as well as files, so bin, lib and the help folders
            // become read-only too. It does not yield m_prefix itself, which keeps its write bits.
            fs::permissions(e.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
        }
    }
    void TearDown() override {
        for (const auto& e : fs::recursive_directory_iterator(m_root)) {
            // Entries can be deleted only from a folder that is writable, so the rights come back
            // before remove_all. The call follows symbolic links, so a link whose target is gone
            // would make it throw.
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
        }
        fs::remove_all(m_root);
    }

    // The help an installation ships: its help file and pages.
    static constexpr const char* kSeiten[] = {"QuilletDeutsch.hilfe", "Hilfe/Deutsch/index.html",
                                              "Hilfe/Deutsch/eingabe.png", "Hilfe/English/index.html"};

    fs::path Vorlagen() const { return m_prefix / "share/quillet"; }
    // An upgrade's version of a shipped file, an hour newer, read-only again.
    void Installiere(const std::string& name, const std::string& inhalt) {
        const fs::path datei = Vorlagen() / name;
        fs::create_directories(datei.parent_path());
        // A new page needs a writable folder, and SetUp took that right away. The last line of the
        // method takes it away again.
        fs::permissions(datei.parent_path(), fs::perms::owner_all, fs::perm_options::add);
        std::error_code fehler;
        // The new time counts from the old file's time and not from the clock, so the two differ
        // even if the test gets here within one tick. A page that did not exist counts from now.
        const auto vorher = fs::exists(datei) ? fs::last_write_time(datei) : fs::file_time_type::clock::now();
        // For a new page there is no file yet. The error code takes up that failure, which would
        // otherwise be thrown.
        fs::permissions(datei, fs::perms::owner_write, fs::perm_options::add, fehler);
        std::ofstream(datei, std::ios::trunc) << inhalt;
        fs::last_write_time(datei, vorher + std::chrono::hours(1));
        fs::permissions(datei, fs::perms::owner_write, fs::perm_options::remove);
        fs::permissions(datei.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
    }
    static std::string Inhalt(const fs::path& datei) {
        std::ifstream in(datei);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path m_root;
    fs::path m_prefix;
};

TEST_F(BenutzerOrdnerTest, TheFoldersFollowTheBaseDirectoryRules) {
    // An unset variable is nullopt here. The two folders are found independently: in the last case
    // the relative HOME leaves the settings folder empty, while /d still gives the data folder.
    const struct {
        std::optional<std::string> config, data, home;
        std::string einstellungen, daten;
    } faelle[] = {
        {"/c", "/d", "/h", "/c/quillet", "/d/quillet"},
        {std::nullopt, std::nullopt, "/h", "/h/.config/quillet", "/h/.local/share/quillet"},
        // A relative folder in a variable is not taken.
        {"rel", "", "/h", "/h/.config/quillet", "/h/.local/share/quillet"},
        {std::nullopt, std::nullopt, std::nullopt, "", ""},
        {std::nullopt, "/d", "relativ", "", "/d/quillet"},
    };
    // The three variables live for one round and then restore the old values, so no case sees the
    // environment of the one before and the tester's own HOME survives.
    for (const auto& f : faelle) {
        const Variable config("XDG_CONFIG_HOME", f.config);
        const Variable data("XDG_DATA_HOME", f.data);
        const Variable home("HOME", f.home);
        const BenutzerOrdner ordner = FindeBenutzerOrdner();
        EXPECT_EQ(ordner.einstellungen, f.einstellungen) << f.config.value_or("-");
        EXPECT_EQ(ordner.daten, f.daten) << f.data.value_or("-");
    }
}

TEST_F(BenutzerOrdnerTest, AnInstallationIsToldByItsShippedProfile) {
    const std::string vorlagen = (m_prefix / "share/quillet").string();
    // The bin and lib folders both sit beside share, so either one leads to the same shipped
    // files.
    EXPECT_EQ(InstallierteVorlagen((m_prefix / "bin").string()), vorlagen);
    // The display library's folder ends in a separator.
    EXPECT_EQ(InstallierteVorlagen((m_prefix / "lib").string() + "/"), vorlagen);
    // The folder "baum" is never made, so it stands for a place with no shipped profile near it.
    // The answer is then an empty string, as it is for an empty folder name.
    EXPECT_EQ(InstallierteVorlagen((m_root / "baum").string()), "");
    EXPECT_EQ(InstallierteVorlagen(""), "");

    const Variable config("XDG_CONFIG_HOME", (m_root / "cfg").string());
    // For an installation the program folder is the user's settings folder. For any other folder,
    // as in the next line, the name comes back unchanged.
    EXPECT_EQ(ProgrammOrdnerFuer((m_prefix / "lib/").string()), (m_root / "cfg/quillet").string());
    EXPECT_EQ(ProgrammOrdnerFuer((m_root / "baum").string()), (m_root / "baum").string());
}

TEST_F(BenutzerOrdnerTest, TheFirstStartMakesTheFoldersAndLaterStartsKeepTheUsersChoices) {
    // The folders are given directly, so this test does not depend on the environment.
    const BenutzerOrdner ordner{(m_root / "cfg/quillet").string(), (m_root / "data/quillet").string()};
    const std::string vorlagen = InstallierteVorlagen((m_prefix / "bin").string());
    ASSERT_TRUE(RichteBenutzerOrdnerEin(vorlagen, ordner));

    const fs::path profil = fs::path(ordner.einstellungen) / "VezEzerevu8.ini";
    // SetUp ships no vuq_data.ini, so the entries read from it below must have been written by
    // RichteBenutzerOrdnerEin.
    const fs::path daten = fs::path(ordner.einstellungen) / "vuq_data.ini";
    EXPECT_EQ(Wert(profil, "Einstellungen", "ShowAuswahl"), "1");
    // The shipped profile holds ShowAuswahl alone. This entry and the next are added to the user's
    // copy and point into the data folder.
    EXPECT_EQ(Wert(profil, "Einstellungen", "StencilData"), ordner.daten + "/STENCIL");
    EXPECT_EQ(Wert(profil, "Einstellungen", "MakroData"), ordner.daten + "/MAKRO");
    EXPECT_EQ(Wert(daten, "DATEN PFAD", "FONT DATA"), ordner.daten + "/FONTS");
    EXPECT_EQ(Wert(daten, "DATEN PFAD", "RAHMEN DATA"), ordner.daten + "/RAHMEN");
    for (const char* name : {"FONTS", "RAHMEN", "STENCIL", "MAKRO"}) {
        EXPECT_TRUE(fs::is_directory(fs::path(ordner.daten) / name)) << name;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::path(ordner.einstellungen) / "Farbtabellen/Standard.ftb"));
    // The copies are the user's to change; new folders are the user's alone.
    EXPECT_EQ(::access(profil.c_str(), W_OK), 0);
    struct stat st {};
    ASSERT_EQ(::stat(ordner.einstellungen.c_str(), &st), 0);
    // The mask drops the file type bits. What is left, 0700, gives the owner full rights and group
    // and others none.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // The user's own choices, then a later start.
    WritePrivateProfileString("Einstellungen", "StencilData", "/eigene/schablonen", profil.c_str());
    // One changed entry was added by the first start and this one was copied from the shipped
    // profile; a later start has to keep both kinds.
    WritePrivateProfileString("Einstellungen", "ShowAuswahl", "0", profil.c_str());
    std::ofstream(fs::path(ordner.einstellungen) / "Farbtabellen/Standard.ftb") << "geaendert";
    ASSERT_TRUE(RichteBenutzerOrdnerEin(vorlagen, ordner));
    EXPECT_EQ(Wert(profil, "Einstellungen", "StencilData"), "/eigene/schablonen");
    EXPECT_EQ(Wert(profil, "Einstellungen", "ShowAuswahl"), "0");
    std::ifstream tabelle(fs::path(ordner.einstellungen) / "Farbtabellen/Standard.ftb");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(tabelle), {}), "geaendert");
}

TEST_F(BenutzerOrdnerTest, TheHelpIsCopiedOnceAndRefreshedWhenTheInstalledHelpChanged) {
    const BenutzerOrdner ordner{(m_root / "cfg/quillet").string(), (m_root / "data/quillet").string()};
    const fs::path kopie(ordner.einstellungen);
    // The first start copies every page.
    ASSERT_TRUE(RichteBenutzerOrdnerEin(Vorlagen().string(), ordner));
    for (const char* seite : kSeiten) {
        EXPECT_EQ(Inhalt(kopie / seite), std::string("Stand 1: ") + seite) << seite;
    }
    EXPECT_TRUE(fs::is_regular_file(kopie / "Hilfe.stand"));

    // A later start with the same installation copies nothing: a page the
    // user changed stays as it is.
    std::ofstream(kopie / "Hilfe/Deutsch/index.html") << "meine Notizen";
    // A rewrite with the same bytes would not show in the text, so the write time is compared too.
    const auto zeit = fs::last_write_time(kopie / "Hilfe/English/index.html");
    // The result is the number of pages copied. The changed German page differs from the installed
    // one and is still left alone: what counts is whether the installed page changed since the
    // stamp, not whether the copy did.
    EXPECT_EQ(AktualisiereHilfe(Vorlagen().string(), ordner.einstellungen), 0);
    ASSERT_TRUE(RichteBenutzerOrdnerEin(Vorlagen().string(), ordner));
    EXPECT_EQ(Inhalt(kopie / "Hilfe/Deutsch/index.html"), "meine Notizen");
    EXPECT_EQ(fs::last_write_time(kopie / "Hilfe/English/index.html"), zeit);

    // The user's own files in the help's folders.
    std::ofstream(kopie / "Hilfe/Deutsch/eigene.html") << "eigene Seite";
    std::ofstream(kopie / "eigene.hilfe") << "eigene Hilfe";

    // An upgrade: a changed page, a page of the same size with new text, a
    // new page; the changed German contents page stays the user's.
    Installiere("Hilfe/English/index.html", "Stand 2: a longer English contents page");
    // Old and new text are both 29 bytes long, so the size alone does not show this change.
    Installiere("QuilletDeutsch.hilfe", "Stand 2: QuilletDeutsch.hilfe");
    Installiere("Hilfe/English/neu.html", "Stand 2: neu");
    // Two changed pages and one new page make 3. The German contents page and the picture did not
    // change in the installation, so they are not counted, though the user's German page differs.
    EXPECT_EQ(AktualisiereHilfe(Vorlagen().string(), ordner.einstellungen), 3);
    EXPECT_EQ(Inhalt(kopie / "Hilfe/English/index.html"), "Stand 2: a longer English contents page");
    EXPECT_EQ(Inhalt(kopie / "QuilletDeutsch.hilfe"), "Stand 2: QuilletDeutsch.hilfe");
    EXPECT_EQ(Inhalt(kopie / "Hilfe/English/neu.html"), "Stand 2: neu");
    EXPECT_EQ(Inhalt(kopie / "Hilfe/Deutsch/index.html"), "meine Notizen");
    EXPECT_EQ(Inhalt(kopie / "Hilfe/Deutsch/eingabe.png"), "Stand 1: Hilfe/Deutsch/eingabe.png");
    // The installation has no page of this name, so the refresh must neither delete nor replace
    // it. The same holds for eigene.hilfe.
    EXPECT_EQ(Inhalt(kopie / "Hilfe/Deutsch/eigene.html"), "eigene Seite");
    EXPECT_EQ(Inhalt(kopie / "eigene.hilfe"), "eigene Hilfe");
    // The refreshed copies are the user's, like every copy.
    EXPECT_EQ(::access((kopie / "Hilfe/English/index.html").c_str(), W_OK), 0);
    // The refresh also brought the stamp up to date; with the old stamp the same three pages would
    // be copied again.
    EXPECT_EQ(AktualisiereHilfe(Vorlagen().string(), ordner.einstellungen), 0);
}

TEST_F(BenutzerOrdnerTest, CopiesWithoutAStampAreComparedOnceAndAStaleOneIsRefreshed) {
    // What a program that kept no stamp left: the first start's copies,
    // never refreshed since.
    const fs::path kopie = m_root / "cfg/quillet";
    for (const char* seite : kSeiten) {
        fs::create_directories((kopie / seite).parent_path());
        std::ofstream(kopie / seite) << "Stand 1: " << seite;
    }
    // This one copy differs from the shipped page, and there is no stamp to tell whether the user
    // changed it or it is merely old.
    std::ofstream(kopie / "Hilfe/Deutsch/index.html") << "Stand 0";
    // Three of the four copies equal the shipped pages and are not counted. The differing one is
    // replaced, unlike in the test above, where a stamp showed that the installed page had not
    // changed.
    EXPECT_EQ(AktualisiereHilfe(Vorlagen().string(), kopie.string()), 1);
    EXPECT_EQ(Inhalt(kopie / "Hilfe/Deutsch/index.html"), "Stand 1: Hilfe/Deutsch/index.html");
    EXPECT_EQ(AktualisiereHilfe(Vorlagen().string(), kopie.string()), 0);
}

TEST_F(BenutzerOrdnerTest, ALinkInAPagesPlaceAndAWildStampAreLeftAlone) {
    const fs::path kopie = m_root / "cfg/quillet";
    fs::create_directories(kopie / "Hilfe/Deutsch");
    std::ofstream(m_root / "meine.html") << "mein Text";
    // Writing through this path would follow the link and overwrite meine.html, which lies outside
    // the help folders. That is why the tests below check both the link and the text of its
    // target.
    fs::create_symlink(m_root / "meine.html", kopie / "Hilfe/Deutsch/index.html");
    // A stamp of lines that are not ours, and one that names no page.
    std::ofstream(kopie / "Hilfe.stand") << "kaputt\n1 2\n3 4 Hilfe/gibtsnicht.html\n\n";
    // Of the four shipped pages the linked one is skipped and the other three are missing, so 3
    // are copied. The odd stamp lines neither stop the run nor add to the count.
    EXPECT_EQ(AktualisiereHilfe(Vorlagen().string(), kopie.string()), 3);
    EXPECT_TRUE(fs::is_symlink(kopie / "Hilfe/Deutsch/index.html"));
    EXPECT_EQ(Inhalt(m_root / "meine.html"), "mein Text");
    Installiere("Hilfe/Deutsch/index.html", "Stand 2");
    // The linked page is now newer in the installation, yet the link still stands in its place, so
    // nothing is copied or counted.
    EXPECT_EQ(AktualisiereHilfe(Vorlagen().string(), kopie.string()), 0);
    EXPECT_EQ(Inhalt(m_root / "meine.html"), "mein Text");
}

TEST_F(BenutzerOrdnerTest, AFolderThatCannotBeMadeIsReported) {
    fs::create_directories(m_root / "gesperrt");
    // With read and execute but no write right the folder can be entered, but takes no new entry.
    fs::permissions(m_root / "gesperrt", fs::perms::owner_read | fs::perms::owner_exec);
    // Only the settings folder lies under the locked one. The data folder could be made, and the
    // result must be false all the same.
    const BenutzerOrdner ordner{(m_root / "gesperrt/cfg").string(), (m_root / "data").string()};
    // Without a home nothing is made.
    EXPECT_FALSE(RichteBenutzerOrdnerEin((m_prefix / "share/quillet").string(), BenutzerOrdner{}));
    // Root is not held back by permission bits, so the last check would fail for it. The case
    // without a home comes before the skip because it holds for root too.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder";
    }
    EXPECT_FALSE(RichteBenutzerOrdnerEin((m_prefix / "share/quillet").string(), ordner));
}

}  // namespace
