// Macro files: the bytes SaveMakroDatei writes, read back by LoadMakroDatei,
// the refusal of names that would leave the macro folder, and the old macro
// kept when a write fails.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ProgramFolders.h"
#include "geometry/SFloatVectArray.h"
#include "model/MakroDatei.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty macro folder inside a folder of its own, so that files written beside
// the macro folder are noticed as well.
class MakroDateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs running at the same time out of each other's
        // folders.
        m_oben = fs::temp_directory_path() / ("quillet_makrodatei_" + std::to_string(::getpid()));
        m_ordner = m_oben / "MAKRO";
        fs::create_directories(m_ordner);
        SetPfad(kPfadMakros, CString(m_ordner.string().c_str()));
    }
    void TearDown() override {
        // The path setting outlives the test object and must not go on pointing at a folder that
        // is about to be deleted.
        ResetPfade();
        fs::remove_all(m_oben);
    }
    std::vector<uint8_t> Bytes(const fs::path& path) const {
        std::ifstream file(path, std::ios::binary);
        // The empty braces make the end-of-stream iterator. A file that cannot be opened gives an
        // empty vector, not an error.
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
    }
    static CSFloatVectArray DreiStiche() {
        CSFloatVectArray stiche;
        stiche.Add(CSFloatVect(0.5, 0.5, 0));
        stiche.Add(CSFloatVect(0.25, -0.25, 0x2000));  // a sequin without parameter
        stiche.Add(CSFloatVect(1.0, 0.0, 0x0800));
        return stiche;
    }
    // Every file below the test's folder, the macro folder's neighbours too.
    std::vector<std::string> AlleDateien() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(m_oben)) {
            // Directories are listed too, so an empty macro folder still yields "MAKRO".
            names.push_back(fs::relative(entry.path(), m_oben).string());
        }
        // Directory iteration has no specified order; sorting makes the list comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_oben;
    fs::path m_ordner;
};

TEST_F(MakroDateiTest, GoldenBytesReadBackWithTheSequinParameter) {
    ASSERT_TRUE(
        SaveMakroDatei("Welle", DreiStiche(), CFloatVect(0.0, -0.25), CFloatVect(1.0, 0.5), 40.0));
    // The header takes 30 bytes: two points of 8, a double of 8, a 4-byte count and a 2-byte
    // element size. Three elements of two floats and a 16-bit kind add another 30, which makes 60
    // bytes, low byte first.
    const std::vector<uint8_t> expected = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xBE,              // p1 (0, -0.25)
        0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x3F,              // p2 (1, 0.5)
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x44, 0x40,              // length 40.0
        0x03, 0x00, 0x00, 0x00, 0x0A, 0x00,                          // 3 elements of 10 bytes
        0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00,  // (0.5, 0.5) plain
        0x00, 0x00, 0x80, 0x3E, 0x00, 0x00, 0x80, 0xBE, 0x00, 0x20,  // (0.25, -0.25) sequin
        0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08,  // (1, 0) trim
    };
    EXPECT_EQ(Bytes(m_ordner / "Welle"), expected);

    CSFloatVectArray stiche;
    CFloatVect p1;
    CFloatVect p2;
    EXPECT_EQ(LoadMakroDatei("Welle", &stiche, &p1, &p2), 40.0);
    // The coordinates used here are exact in binary, so the floats can be compared without
    // tolerance.
    EXPECT_EQ(p1.x, 0.0f);
    EXPECT_EQ(p1.y, -0.25f);
    EXPECT_EQ(p2.x, 1.0f);
    EXPECT_EQ(p2.y, 0.5f);
    ASSERT_EQ(stiche.GetSize(), 3);
    EXPECT_EQ(stiche[0].kind, 0);
    // The file holds the bare 0x2000; loading fills in 7 for the missing parameter.
    EXPECT_EQ(stiche[1].kind, 0x2000 | 7);
    EXPECT_EQ(stiche[2].kind, 0x0800);
}

TEST_F(MakroDateiTest, StatedCasesOfTheFormat) {
    struct Fall {
        const char* name;
        std::vector<CSFloatVect> stiche;
        float p1y, p2y;
        int erwarteteStiche;
        float erwartetP2y;
        uint16_t erwarteteArt;  // of the last stitch
    };
    // In "Flach" both points lie at height 0, and p2 comes back at 1 / 40 = 0.025, one divided by
    // the length. The kind 0x2003 already carries a parameter, so it comes back unchanged and is
    // not given the 7.
    const Fall faelle[] = {
        {"NurKopf", {}, 0.0f, 0.5f, 0, 0.5f, 0},
        {"Flach", {{0.5, 0.0, 0}, {1.0, 0.0, 0}}, 0.0f, 0.0f, 2, 1.0f / 40.0f, 0},
        // The point serialiser keeps the first point's 0x2000 for the
        // closed flag: the sequin is the second stitch.
        {"PailletteMitParameter", {{0.5, 0.0, 0}, {1.0, 0.0, 0x2003}}, 0.0f, 0.5f, 2, 0.5f, 0x2003},
    };
    for (const Fall& fall : faelle) {
        CSFloatVectArray stiche;
        for (const CSFloatVect& s : fall.stiche) {
            stiche.Add(s);
        }
        ASSERT_TRUE(SaveMakroDatei(fall.name, stiche, CFloatVect(0.0, fall.p1y),
                                   CFloatVect(1.0, fall.p2y), 40.0))
            << fall.name;
        CSFloatVectArray gelesen;
        CFloatVect p1;
        CFloatVect p2;
        EXPECT_EQ(LoadMakroDatei(fall.name, &gelesen, &p1, &p2), 40.0) << fall.name;
        EXPECT_EQ(gelesen.GetSize(), fall.erwarteteStiche) << fall.name;
        EXPECT_FLOAT_EQ(p2.y, fall.erwartetP2y) << fall.name;
        // The header-only case has no last stitch, and its index would be -1.
        if (gelesen.GetSize() > 0) {
            EXPECT_EQ(gelesen[gelesen.GetSize() - 1].kind, fall.erwarteteArt) << fall.name;
        }
    }
    // Records of other element sizes: 6 (integer points) and 8 (plain
    // vectors) convert, 4 is empty.
    for (const uint16_t size : {uint16_t(6), uint16_t(8), uint16_t(4)}) {
        CFile file;
        ASSERT_TRUE(file.Open((m_ordner / "Alt").string().c_str(),
                              CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
        CArchive ar(&file, CArchive::store);
        // The header is written by hand in the order the loader reads it. The types of the
        // literals set the widths: 0.0f takes 4 bytes, 20.0 takes 8.
        ar << 0.0f << 0.0f << 1.0f << 0.5f << 20.0 << uint32_t(1) << size;
        if (size == 6) {
            ar << int16_t(1) << int16_t(0) << uint16_t(0);
        } else {
            // Size 8 gives two floats, x and y; size 4 gives a single one, too little for a point.
            for (int i = 0; i < size / 4; ++i) {
                ar << 1.0f;
            }
        }
        // The archive buffers its output, so it has to be closed while the file is still open, or
        // the record would not reach it.
        ar.Close();
        file.Close();
        CSFloatVectArray gelesen;
        CFloatVect p1;
        CFloatVect p2;
        LoadMakroDatei("Alt", &gelesen, &p1, &p2);
        EXPECT_EQ(gelesen.GetSize(), size == 4 ? 0 : 1) << size;
    }
}

TEST_F(MakroDateiTest, AnEmptyMacroFolderSavesNothing) {
    SetPfad(kPfadMakros, CString());
    // An empty folder setting is reported by FALSE, unlike a bad name, which throws.
    EXPECT_FALSE(SaveMakroDatei("Welle", DreiStiche(), CFloatVect(), CFloatVect(1.0, 0.5), 40.0));
    EXPECT_EQ(AlleDateien(), std::vector<std::string>{"MAKRO"});
}

TEST_F(MakroDateiTest, NamesThatLeaveTheMacroFolderAreRefusedAsFileErrors) {
    // Backslash and colon are refused although POSIX file names allow them, and so is the empty
    // name.
    for (const char* name : {"..\\x", "../x", "a/b", "a\\b", "", "..", "C:x"}) {
        try {
            SaveMakroDatei(name, DreiStiche(), CFloatVect(), CFloatVect(1.0, 0.5), 40.0);
            // Reached only when no exception came. ADD_FAILURE records the failure and lets the
            // loop go on to the next name.
            ADD_FAILURE() << "saved: " << name;
        } catch (const CFileException& error) {
            EXPECT_EQ(error.m_cause, CFileException::badPath) << name;
        }
    }
    EXPECT_EQ(AlleDateien(), std::vector<std::string>{"MAKRO"});
}

TEST_F(MakroDateiTest, AFailedWriteKeepsTheOldMacroAndReachesTheCaller) {
    CSFloatVectArray alt;
    alt.Add(CSFloatVect(1.0, 0.0, 0));
    ASSERT_TRUE(SaveMakroDatei("Welle", alt, CFloatVect(), CFloatVect(1.0, 0.5), 25.0));
    // One stitch makes 30 + 10 = 40 bytes, so the old macro is exactly as long as the limit set
    // below.
    const std::vector<uint8_t> vorher = Bytes(m_ordner / "Welle");
    // Files may not grow beyond 40 bytes: the new macro (80 bytes) fails.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit saved = limit;
    // Only the soft limit is lowered; a process may raise it again up to the hard limit without
    // special rights.
    limit.rlim_cur = 40;
    // By default SIGXFSZ ends the process. When it is ignored, the write fails with an error
    // instead, which has to arrive here as the exception.
    auto* const handler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    bool geworfen = false;
    try {
        CSFloatVectArray gross;
        for (int i = 0; i < 5; ++i) {
            gross.Add(CSFloatVect(i * 0.25, 0.0, 0));
        }
        SaveMakroDatei("Welle", gross, CFloatVect(), CFloatVect(1.0, 0.5), 40.0);
    } catch (const CFileException&) {
        // Only noted here: the checks wait until limit and signal handler are restored, so that a
        // test report going to a file is not cut off by the limit.
        geworfen = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, handler);
    EXPECT_TRUE(geworfen);
    EXPECT_EQ(Bytes(m_ordner / "Welle"), vorher);
    // Neither a temporary nor a partial file may stay behind beside the old macro.
    EXPECT_EQ(AlleDateien(), (std::vector<std::string>{"MAKRO", "MAKRO/Welle"}));
}

}  // namespace
