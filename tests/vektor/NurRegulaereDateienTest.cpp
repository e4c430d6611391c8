// Every reader of a file a user names opens only regular files: a pipe, a
// device, a folder or a dangling link under the name of a vector drawing, a
// text import or a profile is refused within a second, and nothing is
// written; a link to a regular file is followed. Beyond its kind's size cap
// a file is refused too.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Profile.h"
#include "support/AntwortBinnen.h"
#include "vektor/VektorTexte.h"
#include "views/schablone/TextImportDlg.h"

namespace {

namespace fs = std::filesystem;
using test_support::AntwortBinnen;

constexpr std::chrono::milliseconds kEineSekunde{1000};

// What lies under the reader's name.
enum class Eintrag { Fifo, Geraet, Ordner, LoseVerknuepfung, VerknuepfungAufDatei };

struct EintragsFall {
    const char* name;
    Eintrag eintrag;
    bool gelesen;  // only the link to a regular file is read
};

const EintragsFall kEintraege[] = {
    {"FIFO", Eintrag::Fifo, false},
    {"character device (a link to /dev/zero)", Eintrag::Geraet, false},
    {"folder", Eintrag::Ordner, false},
    {"dangling link", Eintrag::LoseVerknuepfung, false},
    {"link to a regular file", Eintrag::VerknuepfungAufDatei, true},
};

// A reader of one kind: reads the name, true when it took the file.
struct LeserFall {
    const char* name;
    const char* endung;
    const char* inhalt;  // what the regular file behind a link holds
    std::function<bool(const std::string&)> liest;
};

bool LiesVektor(const std::string& pfad) {
    std::string inhalt;
    return LeseVektorDatei(CString(pfad.c_str()), inhalt) && !inhalt.empty();
}

bool LiesText(const std::string& pfad) {
    CTextImportDlg dlg;
    return dlg.LoadFile(CString(pfad.c_str()));
}

bool LiesProfil(const std::string& pfad) {
    char puffer[64] = {};
    GetPrivateProfileString("Versticken", "Anstick1X", "leer", puffer, sizeof puffer, pfad.c_str());
    return std::string(puffer) == "1,2,3";
}

const LeserFall kLeser[] = {
    {"vector drawing", ".dxf", "0\nEOF\n", LiesVektor},
    {"text import", ".txt", "ANNA\nMEIER\n", LiesText},
    {"profile", ".ini", "[Versticken]\nAnstick1X=1,2,3\n", LiesProfil},
};

class NurRegulaereDateienTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_ordner = fs::temp_directory_path() /
                   ("quillet_regulaer_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(m_ordner);
        fs::create_directories(m_ordner);
    }
    void TearDown() override { fs::remove_all(m_ordner); }

    // The entry under the name "eingabe<endung>"; its path.
    std::string Lege(Eintrag eintrag, const LeserFall& leser) const {
        const fs::path pfad = m_ordner / (std::string("eingabe") + leser.endung);
        switch (eintrag) {
            case Eintrag::Fifo:
                ::mkfifo(pfad.c_str(), 0600);
                break;
            case Eintrag::Geraet:
                fs::create_symlink("/dev/zero", pfad);
                break;
            case Eintrag::Ordner:
                fs::create_directory(pfad);
                break;
            case Eintrag::LoseVerknuepfung:
                fs::create_symlink(m_ordner / "fehlt", pfad);
                break;
            case Eintrag::VerknuepfungAufDatei: {
                const fs::path ziel = m_ordner / (std::string("ziel") + leser.endung);
                std::ofstream(ziel, std::ios::binary) << leser.inhalt;
                fs::create_symlink(ziel, pfad);
                break;
            }
        }
        return pfad.string();
    }
    // The folder's entries with their kinds, to see that nothing was written.
    std::set<std::string> Bestand() const {
        std::set<std::string> namen;
        for (const auto& e : fs::directory_iterator(m_ordner)) {
            namen.insert(e.path().filename().string() + ":" +
                         std::to_string(int(fs::symlink_status(e.path()).type())));
        }
        return namen;
    }

    fs::path m_ordner;
};

}  // namespace

TEST_F(NurRegulaereDateienTest, EachReaderAnswersWithinASecondAndWritesNothing) {
    for (const LeserFall& leser : kLeser) {
        for (const EintragsFall& fall : kEintraege) {
            SCOPED_TRACE(std::string(leser.name) + " on a " + fall.name);
            fs::remove_all(m_ordner);
            fs::create_directories(m_ordner);
            const std::string pfad = Lege(fall.eintrag, leser);
            const std::set<std::string> vorher = Bestand();
            const std::optional<bool> antwort = AntwortBinnen([&] { return leser.liest(pfad); }, kEineSekunde);
            ASSERT_TRUE(antwort.has_value()) << "no answer within a second";
            EXPECT_EQ(*antwort, fall.gelesen);
            EXPECT_EQ(Bestand(), vorher);
        }
    }
}

// A profile write onto a pipe, a device or a folder is refused at once and
// leaves the entry as it was.
TEST_F(NurRegulaereDateienTest, AProfileWriteOntoAnythingButAFileIsRefusedAtOnce) {
    const LeserFall& profil = kLeser[2];
    for (const EintragsFall& fall : kEintraege) {
        if (fall.eintrag == Eintrag::LoseVerknuepfung || fall.eintrag == Eintrag::VerknuepfungAufDatei) {
            continue;  // a link's file is created or replaced: the profile's documented way
        }
        SCOPED_TRACE(fall.name);
        fs::remove_all(m_ordner);
        fs::create_directories(m_ordner);
        const std::string pfad = Lege(fall.eintrag, profil);
        const std::set<std::string> vorher = Bestand();
        const std::optional<bool> antwort = AntwortBinnen(
            [&] { return WritePrivateProfileString("Versticken", "Anstick1X", "4,5", pfad.c_str()) != FALSE; },
            kEineSekunde);
        ASSERT_TRUE(antwort.has_value()) << "no answer within a second";
        EXPECT_FALSE(*antwort);
        EXPECT_EQ(Bestand(), vorher);
    }
}

// A file beyond its kind's cap (sparse: it costs no disk) is refused as one
// that cannot be opened, at once, and a profile beyond it is not rewritten.
TEST_F(NurRegulaereDateienTest, AFileBeyondItsKindsCapIsRefused) {
    const struct {
        const LeserFall& leser;
        uintmax_t groesse;
    } faelle[] = {
        {kLeser[0], kGroessteVektorDatei + 1},
        {kLeser[1], (uintmax_t(64) << 20) + 1},
        {kLeser[2], (uintmax_t(64) << 20) + 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.leser.name);
        const fs::path pfad = m_ordner / (std::string("gross") + fall.leser.endung);
        std::ofstream(pfad, std::ios::binary) << fall.leser.inhalt;
        fs::resize_file(pfad, fall.groesse);
        const std::optional<bool> antwort =
            AntwortBinnen([&] { return fall.leser.liest(pfad.string()); }, kEineSekunde * 5);
        ASSERT_TRUE(antwort.has_value());
        EXPECT_FALSE(*antwort);
        // Just below the cap the same file is read.
        fs::resize_file(pfad, fall.groesse - 1);
        EXPECT_EQ(AntwortBinnen([&] { return fall.leser.liest(pfad.string()); }, kEineSekunde * 20),
                  std::optional<bool>(true));
    }
    const fs::path profil = m_ordner / "gross.ini";
    fs::resize_file(profil, (uintmax_t(64) << 20) + 1);
    EXPECT_FALSE(WritePrivateProfileString("Versticken", "Anstick1X", "4,5", profil.c_str()));
    EXPECT_EQ(fs::file_size(profil), (uintmax_t(64) << 20) + 1);
}
