// The global head-selection file: its bytes for 0, 1 and 3 records, the
// refusal of damaged files, and a failed write that keeps the old file.

#include "common/ProgramFolders.h"
#include "dialogs/kopfselektion/KopfSelektionDatei.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <vector>

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<unsigned char>;

// Checks the head-selection file byte by byte against images built by hand, and the list read back
// from it against the list saved. Satz builds records in memory and SatzBytes the same records as
// file bytes, independently of the code under test. The fixture makes a fresh temporary folder the
// program folder and reads or writes the raw file with Lies and Schreibe, so that saving and
// loading are each tested against known bytes.
KopfSelektion Satz(int16_t nummer, const char* name, std::initializer_list<int> koepfe) {
    KopfSelektion satz;
    satz.nummer = nummer;
    // strncpy fills the rest of the field with zeros, and 20 characters fill it without a
    // terminator. Both matter where whole records are compared with memcmp.
    std::strncpy(satz.name, name, sizeof(satz.name));
    for (int kopf : koepfe) {
        satz.SetKopf(kopf, true);
    }
    return satz;
}

// One record as the file holds it: i16 number, 20 name bytes, 8 mask bytes.
Bytes SatzBytes(int16_t nummer, const char* name, Bytes maske) {
    // Low byte first: 199 gives C7 00, and -2 gives FE FF.
    Bytes b{BYTE(nummer & 0xFF), BYTE((nummer >> 8) & 0xFF)};
    char feld[20] = {};
    std::strncpy(feld, name, sizeof(feld));
    b.insert(b.end(), feld, feld + 20);
    b.insert(b.end(), maske.begin(), maske.end());
    return b;
}

// Each test has its own folder, which QTemporaryDir deletes together with the fixture.
class KopfSelektionDateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SetPfad(kPfadProgramm, CString(dir.path().toUtf8().constData()));
    }
    void TearDown() override { ResetPfade(); }

    std::string Pfad() const { return (dir.path() + "/GlobalKopfSelekt.bin").toStdString(); }
    // A file that cannot be opened reads as no bytes at all.
    Bytes Lies() const {
        std::ifstream in(Pfad(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void Schreibe(const Bytes& bytes) const {
        // Truncation matters in the loop over damaged files, where a shorter case follows a longer
        // one.
        std::ofstream out(Pfad(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    QTemporaryDir dir;
};

TEST_F(KopfSelektionDateiTest, TheFileLiesInTheProgramFolder) {
    const std::string name = GlobaleKopfSelektionDatei().str();
    EXPECT_NE(name.find("GlobalKopfSelekt.bin"), std::string::npos);
    ResetPfade();
    // Without a program folder the name is empty, not a bare file name that would end up in the
    // working directory.
    EXPECT_TRUE(GlobaleKopfSelektionDatei().IsEmpty());
}

TEST_F(KopfSelektionDateiTest, GoldenBytesForZeroOneAndThreeRecords) {
    // Head h is bit (h - 1) % 8 of byte (h - 1) / 8: head 64 is bit 7 of byte 7, hence the 0x80 at
    // the end.
    const Bytes eins = SatzBytes(7, "Links", {0x01, 0, 0, 0, 0, 0, 0, 0x80});  // heads 1 and 64
    // A name of exactly 20 characters has no terminator; the mask's bit 0 is head 1.
    const Bytes zwanzig = SatzBytes(199, "ABCDEFGHIJKLMNOPQRST", {0x02, 0x01, 0, 0, 0, 0, 0, 0});
    const Bytes leer = SatzBytes(-2, "", {0, 0, 0, 0, 0, 0, 0, 0});
    struct Fall {
        const char* name;
        std::vector<KopfSelektion> saetze;
        Bytes erwartet;
    };
    // The count comes first, in two bytes, low byte first. With three records of 30 bytes the file
    // has 92 bytes.
    Bytes drei{3, 0};
    for (const Bytes* b : {&eins, &zwanzig, &leer}) {
        drei.insert(drei.end(), b->begin(), b->end());
    }
    Bytes einer{1, 0};
    einer.insert(einer.end(), eins.begin(), eins.end());
    const Fall faelle[] = {
        {"no record", {}, Bytes{0, 0}},
        {"one record", {Satz(7, "Links", {1, 64})}, einer},
        {"three records",
         {Satz(7, "Links", {1, 64}), Satz(199, "ABCDEFGHIJKLMNOPQRST", {2, 9}), Satz(-2, "", {})},
         drei},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CKopfSelektionArray liste;
        for (const KopfSelektion& s : f.saetze) {
            liste.Add(s);
        }
        ASSERT_TRUE(SpeichereKopfSelektionen(Pfad().c_str(), liste));
        // The raw bytes are compared before loading, since a matching mistake in writing and
        // reading would cancel out in the round trip.
        EXPECT_EQ(Lies(), f.erwartet);
        CKopfSelektionArray gelesen;
        ASSERT_EQ(LadeKopfSelektionen(Pfad().c_str(), gelesen), KopfDateiStatus::kGelesen);
        ASSERT_EQ(gelesen.GetSize(), liste.GetSize());
        for (INT_PTR i = 0; i < liste.GetSize(); ++i) {
            EXPECT_EQ(std::memcmp(&gelesen[i], &liste[i], sizeof(KopfSelektion)), 0);
        }
    }
}

TEST_F(KopfSelektionDateiTest, AMissingFileGivesAnEmptyList) {
    CKopfSelektionArray liste;
    // The old entry shows that loading empties the list instead of adding to it.
    liste.Add(Satz(1, "alt", {1}));
    EXPECT_EQ(LadeKopfSelektionen(Pfad().c_str(), liste), KopfDateiStatus::kFehlt);
    EXPECT_EQ(liste.GetSize(), 0);
}

TEST_F(KopfSelektionDateiTest, DamagedFilesAreRefusedBeforeAnythingIsAllocated) {
    const Bytes satz = SatzBytes(1, "A", {1, 0, 0, 0, 0, 0, 0, 0});
    // Builds a file from count bytes, a number of whole records and a number of bytes cut off the
    // end.
    auto mit = [&](Bytes kopf, int saetze, size_t abschneiden = 0) {
        for (int i = 0; i < saetze; ++i) {
            kopf.insert(kopf.end(), satz.begin(), satz.end());
        }
        kopf.resize(kopf.size() - abschneiden);
        return kopf;
    };
    struct Fall {
        const char* name;
        Bytes datei;
    };
    // The count is checked against the bytes present: 3 records need 90 bytes where 60 follow, and
    // FE FF asks for 65534. FF FF is no count but announces a 32-bit one, so FF FF 01 ends after
    // one of its four bytes.
    const Fall faelle[] = {
        {"count 3 with two records", mit({3, 0}, 2)},
        {"a short last record", mit({2, 0}, 2, 1)},
        {"an inflated 16-bit count", mit({0xFE, 0xFF}, 1)},
        {"an inflated 32-bit count", mit({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 1)},
        {"the 32-bit count cut short", Bytes{0xFF, 0xFF, 0x01}},
        {"a single byte", Bytes{0x01}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreibe(f.datei);
        CKopfSelektionArray liste;
        liste.Add(Satz(9, "alt", {2}));
        CString fehler;
        EXPECT_EQ(LadeKopfSelektionen(Pfad().c_str(), liste, &fehler), KopfDateiStatus::kBeschaedigt);
        // A refused file leaves no records behind, not even the one that was in the list before.
        EXPECT_EQ(liste.GetSize(), 0);
        EXPECT_FALSE(fehler.IsEmpty());
    }
    // The 32-bit form read correctly when the records are there.
    Schreibe(mit({0xFF, 0xFF, 2, 0, 0, 0}, 2));
    CKopfSelektionArray liste;
    EXPECT_EQ(LadeKopfSelektionen(Pfad().c_str(), liste), KopfDateiStatus::kGelesen);
    EXPECT_EQ(liste.GetSize(), 2);
}

TEST_F(KopfSelektionDateiTest, AFailedWriteKeepsTheOldFile) {
    CKopfSelektionArray alt;
    alt.Add(Satz(5, "alt", {3}));
    ASSERT_TRUE(SpeichereKopfSelektionen(Pfad().c_str(), alt));
    const Bytes vorher = Lies();

    CKopfSelektionArray neu;
    for (int16_t i = 1; i <= 100; ++i) {
        neu.Add(Satz(i, "neu", {1, 2, 3}));
    }
    // The process may write no file beyond 64 bytes: the new version fails
    // in the middle (3002 bytes), as on a full disk.
    rlimit grenze{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &grenze), 0);
    // The soft limit alone is lowered. The hard limit stays, because a process without privileges
    // could not raise it again.
    const rlimit eng{64, grenze.rlim_max};
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that the
    // code can report.
    void (*vorherSignal)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    CString fehler;
    // The limit holds for the whole process, so it is lifted right after this call and the checks
    // wait until then.
    const BOOL geschrieben = SpeichereKopfSelektionen(Pfad().c_str(), neu, &fehler);
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    std::signal(SIGXFSZ, vorherSignal);

    EXPECT_FALSE(geschrieben);
    EXPECT_FALSE(fehler.IsEmpty());
    // The old file has 32 bytes, so it fits under the limit, and a partly written replacement
    // would show here.
    EXPECT_EQ(Lies(), vorher);
    // No temporary file is left beside it.
    int dateien = 0;
    for ([[maybe_unused]] const auto& eintrag : std::filesystem::directory_iterator(dir.path().toStdString())) {
        ++dateien;
    }
    EXPECT_EQ(dateien, 1);
}

TEST_F(KopfSelektionDateiTest, AFolderInTheFilesPlaceIsReportedNotReplaced) {
    std::filesystem::create_directory(Pfad());
    CKopfSelektionArray liste;
    // A folder under the file's name reads as a missing file, yet saving must not remove it to
    // make room.
    EXPECT_EQ(LadeKopfSelektionen(Pfad().c_str(), liste), KopfDateiStatus::kFehlt);
    CString fehler;
    EXPECT_FALSE(SpeichereKopfSelektionen(Pfad().c_str(), liste, &fehler));
    EXPECT_FALSE(fehler.IsEmpty());
    EXPECT_TRUE(std::filesystem::is_directory(Pfad()));
}

}  // namespace
