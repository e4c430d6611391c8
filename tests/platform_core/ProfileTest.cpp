/*
 * Checks the reading and writing of INI files through the private profile calls, and through the
 * program profile calls that use a preset file name. The tests work on real files: the fixture
 * gives each test a fresh folder, WriteFile puts exact bytes there, the profile calls read or
 * change them, and ReadFile or Get shows the outcome. Tables of cases cover parsing, letter case
 * and short buffers. Comparisons of the whole file show that a write leaves unrelated lines alone.
 * The program profile name outlasts a single call, so the test that sets it also clears it.
 */
#include "platform/core/Profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        m_folder = fs::temp_directory_path() /
                   ("quillet_profile_" + std::to_string(::getpid()) + "_" + info->name());
        // A crashed run with the same process id may have left its folder behind.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_ini = (m_folder / "test.ini").string();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Binary mode keeps \r\n and \n as given. The temporary stream closes at the end of the
    // statement, so the bytes are in the file before the next profile call.
    void WriteFile(const std::string& bytes) const {
        std::ofstream(m_ini, std::ios::binary) << bytes;
    }
    std::string ReadFile() const {
        std::ifstream in(m_ini, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // For values of up to 255 characters; the buffer's last byte is needed for the NUL.
    std::string Get(const char* section, const char* key, const char* defaultValue = "") const {
        char buffer[256];
        GetPrivateProfileString(section, key, defaultValue, buffer, sizeof buffer, m_ini.c_str());
        return buffer;
    }
    // The whole returned list, NULs included, plus the returned count.
    std::pair<std::string, DWORD> List(const char* section, DWORD size) const {
        // The '#' filling shows which bytes the call left untouched: a list of 14 characters and
        // its final NUL in a buffer of 16 leaves one '#'.
        std::vector<char> buffer(size + 1, '#');
        const DWORD count =
            GetPrivateProfileString(section, nullptr, "", buffer.data(), size, m_ini.c_str());
        return {std::string(buffer.data(), size), count};
    }

    fs::path m_folder;
    std::string m_ini;
};

// Mixes blanks around names and values, matching and mismatched quotes, an empty value and a line
// without '='. Several tests compare exact bytes or counts derived from it, so a change here must
// be carried over to their expectations.
const char* const kSample =
    "; settings\r\n"
    "[General]\r\n"
    "  Name =  Quillet  \r\n"
    "Quoted = \"  spaced  \"\r\n"
    "Single='x'\r\n"
    "Mismatch=\"abc'\r\n"
    "Empty=\r\n"
    "just text\r\n"
    "\r\n"
    "[other]\r\n"
    "key=1\r\n";

}  // namespace

TEST_F(ProfileTest, ValuesDefaultsAndLetterCase) {
    WriteFile(kSample);
    // Blanks around a value go first, then one matching pair of quotes, so blanks inside the
    // quotes survive. A key that is present but empty gives the empty value and not the default.
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* defaultValue;
        const char* expected;
    } cases[] = {
        {"trimmed", "General", "Name", "d", "Quillet"},
        {"case-insensitive", "GENERAL", "name", "d", "Quillet"},
        {"double quotes removed", "General", "Quoted", "d", "  spaced  "},
        {"single quotes removed", "General", "Single", "d", "x"},
        {"mismatched quotes kept", "General", "Mismatch", "d", "\"abc'"},
        {"present but empty", "General", "Empty", "d", ""},
        {"line without '=' is no key", "General", "just text", "d", "d"},
        {"key of another section", "General", "key", "d", "d"},
        {"missing key, trailing blanks cut", "General", "None", "dflt  \t ", "dflt"},
        {"missing section", "Nowhere", "Name", "d", "d"},
        {"null default", "Nowhere", "Name", nullptr, ""},
        {"comment is no key", "General", "; settings", "d", "d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get(c.section, c.key, c.defaultValue), c.expected) << c.name;
    }
    const std::string missing = (m_folder / "missing.ini").string();
    char buffer[16];
    // A missing file behaves like a missing key: the default is copied, and the count of 3 leaves
    // out the NUL.
    EXPECT_EQ(GetPrivateProfileString("General", "Name", "def", buffer, 16, missing.c_str()), 3u);
    EXPECT_STREQ(buffer, "def");
}

TEST_F(ProfileTest, BufferLimits) {
    WriteFile(kSample);
    char buffer[8];
    // The size includes the NUL: "Quillet" needs 8 bytes, and a size of 4 leaves room for "Qui"
    // and a count of 3. A default is cut in the same way.
    struct Case {
        const char* name;
        const char* key;
        const char* defaultValue;
        DWORD size;
        DWORD expectedCount;
        const char* expected;
    } cases[] = {
        {"fits exactly", "Name", "", 8, 7, "Quillet"},
        {"value cut", "Name", "", 4, 3, "Qui"},
        {"default cut", "None", "default", 3, 2, "de"},
        {"one byte", "Name", "", 1, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPrivateProfileString("General", c.key, c.defaultValue, buffer, c.size,
                                          m_ini.c_str()),
                  c.expectedCount)
            << c.name;
        EXPECT_STREQ(buffer, c.expected) << c.name;
    }
    EXPECT_EQ(GetPrivateProfileString("General", "Name", "", nullptr, 8, m_ini.c_str()), 0u);
    // The marker shows that with size 0 nothing is written, not even a NUL.
    buffer[0] = 'z';
    EXPECT_EQ(GetPrivateProfileString("General", "Name", "", buffer, 0, m_ini.c_str()), 0u);
    EXPECT_EQ(buffer[0], 'z');
}

TEST_F(ProfileTest, ListsSectionsAndKeys) {
    // Repeats the section and one key in other letter case. Both occurrences count as one section,
    // so "name" adds nothing to the key list and "Extra" does.
    WriteFile(kSample + std::string("[GENERAL]\r\nname=dup\r\nExtra=2\r\n"));
    using namespace std::string_literals;
    // Each name ends in a NUL and one more NUL ends the list; the count leaves out that last one.
    // "General" and "other" take 8 + 6 = 14 bytes, so 15 is an exact fit. A cut list ends in two
    // NULs and the count is size - 2: size 5 gives "Gen" and 3.
    struct Case {
        const char* name;
        const char* section;
        DWORD size;
        // A std::string, since a plain C string would end at the first NUL inside the list.
        std::string expected;  // the first `size` bytes of the buffer
        DWORD expectedCount;
    } cases[] = {
        {"sections, repeated one once", nullptr, 16, "General\0other\0\0#"s, 14},
        {"sections fit exactly", nullptr, 15, "General\0other\0\0"s, 14},
        {"sections cut", nullptr, 5, "Gen\0\0"s, 3},
        {"sections cut after a name", nullptr, 10, "General\0\0\0"s, 8},
        {"keys of both occurrences", "general", 41,
         "Name\0Quoted\0Single\0Mismatch\0Empty\0Extra\0\0"s, 40},
        {"keys cut", "General", 8, "Name\0Q\0\0"s, 6},
        {"missing section", "Nowhere", 4, "\0\0##"s, 0},
        {"two bytes", nullptr, 2, "\0\0"s, 0},
        {"one byte", nullptr, 1, "\0"s, 0},
    };
    for (const Case& c : cases) {
        const auto [bytes, count] = List(c.section, c.size);
        EXPECT_EQ(bytes, c.expected) << c.name;
        EXPECT_EQ(count, c.expectedCount) << c.name;
    }
}

TEST_F(ProfileTest, WritingKeepsOtherLinesAndLineEndings) {
    WriteFile(kSample);
    // The line is found regardless of letter case and rewritten as "Name=New": the file's spelling
    // of the key stays, the blanks around it go.
    EXPECT_TRUE(WritePrivateProfileString("GENERAL", "NAME", "New", m_ini.c_str()));
    // A new key goes behind the section's last key line, here "Empty=", and so before "just text"
    // and the blank line. Its value is written with its blanks, which reading trims again.
    EXPECT_TRUE(WritePrivateProfileString("general", "Added", " v ", m_ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Third", "k", "3", m_ini.c_str()));
    // A null value deletes the key's line; the emptied section keeps its header.
    EXPECT_TRUE(WritePrivateProfileString("other", "KEY", nullptr, m_ini.c_str()));
    EXPECT_EQ(ReadFile(),
              "; settings\r\n"
              "[General]\r\n"
              "Name=New\r\n"
              "Quoted = \"  spaced  \"\r\n"
              "Single='x'\r\n"
              "Mismatch=\"abc'\r\n"
              "Empty=\r\n"
              "Added= v \r\n"
              "just text\r\n"
              "\r\n"
              "[other]\r\n"
              "[Third]\r\n"
              "k=3\r\n");
    EXPECT_EQ(Get("General", "added"), "v");

    // A null key removes the whole section, including its line without '=' and the blank line
    // before the next header. The comment above the header stays.
    EXPECT_TRUE(WritePrivateProfileString("GENERAL", nullptr, nullptr, m_ini.c_str()));
    EXPECT_EQ(ReadFile(), "; settings\r\n[other]\r\n[Third]\r\nk=3\r\n");
}

TEST_F(ProfileTest, LineEndingStyleOfTheFile) {
    // An added line takes over the \n endings already in the file; a newly created file gets \r\n.
    WriteFile("[a]\nx=1\n");
    EXPECT_TRUE(WritePrivateProfileString("a", "y", "2", m_ini.c_str()));
    EXPECT_EQ(ReadFile(), "[a]\nx=1\ny=2\n");

    fs::remove(m_ini);
    EXPECT_TRUE(WritePrivateProfileString("a", "x", "1", m_ini.c_str()));
    EXPECT_EQ(ReadFile(), "[a]\r\nx=1\r\n");
}

// Deleting what is not there counts as success, but must not leave an empty file behind.
TEST_F(ProfileTest, DeletingFromAMissingFileCreatesNothing) {
    EXPECT_TRUE(WritePrivateProfileString("a", nullptr, nullptr, m_ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("a", "x", nullptr, m_ini.c_str()));
    EXPECT_FALSE(fs::exists(m_ini));
}

TEST_F(ProfileTest, IntegerValues) {
    WriteFile(
        "[n]\nleading=12abc\nneg=-5\nplus=+7\ntext=abc\nhex=0x10\nupper=0XfF\nbare=0x\n"
        "blank=\nquoted=\"33\"\nspaced=  42  \n");
    // The number ends at the first character that does not fit, so "12abc" gives 12 and a bare
    // "0x" still gives its 0. Without any leading digit, as in "abc" or a blank value, the default
    // 99 applies; no stored value equals 99, so the two cannot be confused. Negative numbers come
    // back wrapped to UINT.
    struct Case {
        const char* key;
        UINT expected;
    } cases[] = {
        {"leading", 12}, {"neg", UINT(-5)}, {"plus", 7},     {"text", 99},
        {"hex", 16},     {"upper", 255},    {"bare", 0},     {"blank", 99},
        {"quoted", 33},  {"spaced", 42},    {"missing", 99},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPrivateProfileInt("n", c.key, 99, m_ini.c_str()), c.expected) << c.key;
    }
}

TEST_F(ProfileTest, WriteReplacesTheFileAtomically) {
    WriteFile("[a]\r\nx=1\r\n");
    ::chmod(m_ini.c_str(), 0640);
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so a replacement
    // that did not copy the mode would show.
    struct stat before {};
    ASSERT_EQ(::stat(m_ini.c_str(), &before), 0);

    EXPECT_TRUE(WritePrivateProfileString("a", "x", "2", m_ini.c_str()));

    struct stat after {};
    ASSERT_EQ(::stat(m_ini.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "written in place, not renamed over";
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder)) {
        names.push_back(entry.path().filename().string());
    }
    // No temporary file may remain beside the finished one.
    EXPECT_EQ(names, std::vector<std::string>{"test.ini"});
    EXPECT_EQ(Get("a", "x"), "2");

    // The parent folders do not exist: the write must report failure and not create them.
    const std::string unwritable = (m_folder / "no" / "such" / "folder.ini").string();
    EXPECT_FALSE(WritePrivateProfileString("a", "x", "1", unwritable.c_str()));
    EXPECT_FALSE(fs::exists(m_folder / "no"));
}

TEST_F(ProfileTest, FileNameInWindowsLetterCase) {
    WriteFile("[a]\r\nx=1\r\n");
    // Where the file system tells letter case apart, this path names no existing file; reading and
    // writing must still end up at test.ini.
    const std::string other = (m_folder / "TEST.INI").string();
    EXPECT_EQ(GetPrivateProfileInt("a", "x", 0, other.c_str()), 1u);
    EXPECT_TRUE(WritePrivateProfileString("a", "x", "2", other.c_str()));
    EXPECT_EQ(Get("a", "x"), "2");
}

TEST_F(ProfileTest, WholeSections) {
    WriteFile("[s]\r\n; note\r\n k = v \r\nq=\"w\"\r\n[t]\r\nz=1\r\n");
    char buffer[64];
    using namespace std::string_literals;
    // The comment line is left out and the blanks around '=' go, but the quotes stay, unlike when
    // a single value is read. The count is 4 + 6 = 10 without the final NUL, hence count + 1
    // below.
    DWORD count = GetPrivateProfileSection("S", buffer, sizeof buffer, m_ini.c_str());
    EXPECT_EQ(std::string(buffer, count + 1), "k=v\0q=\"w\"\0\0"s);
    // Six bytes hold the first entry with its NUL, 4 bytes, and the two NULs that end a cut list.
    count = GetPrivateProfileSection("S", buffer, 6, m_ini.c_str());
    EXPECT_EQ(std::string(buffer, 6), "k=v\0\0\0"s);
    EXPECT_EQ(count, 4u);

    // The written NUL after "b=2" and the string's own terminator form the double NUL that ends
    // the list. The old content is replaced as a whole, so "; note" disappears too, while the
    // header keeps its spelling "[s]".
    EXPECT_TRUE(WritePrivateProfileSection("S", "a=1\0b=2\0"s.c_str(), m_ini.c_str()));
    EXPECT_EQ(ReadFile(), "[s]\r\na=1\r\nb=2\r\n[t]\r\nz=1\r\n");
    EXPECT_TRUE(WritePrivateProfileSection("new", "c=3\0"s.c_str(), m_ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileSection("t", nullptr, m_ini.c_str()));
    EXPECT_EQ(ReadFile(), "[s]\r\na=1\r\nb=2\r\n[new]\r\nc=3\r\n");
}

TEST_F(ProfileTest, ArbitraryBytesDoNotBreakTheFile) {
    // The fixed seed makes the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::string garbage;
    for (int i = 0; i < 20000; ++i) {
        static const char kSpecial[] = {'\0', '[', ']', '=', ';', '\r', '\n', '"', ' '};
        // About a quarter of the bytes are drawn from the characters that matter to the parser, so
        // that headers, keys and odd line ends turn up often.
        garbage += (random() % 4 == 0) ? kSpecial[random() % sizeof kSpecial] : char(random());
    }
    garbage += std::string(1 << 20, 'L') + "=huge\n";  // one very long line
    garbage += "\n";
    WriteFile(garbage);

    char buffer[4096];
    // The results are not compared; these calls only have to cope with the input, including a line
    // far longer than the buffer.
    GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, m_ini.c_str());
    GetPrivateProfileString("", nullptr, "", buffer, sizeof buffer, m_ini.c_str());
    GetPrivateProfileSection("", buffer, sizeof buffer, m_ini.c_str());

    EXPECT_TRUE(WritePrivateProfileString("Clean", "key", "value", m_ini.c_str()));
    EXPECT_EQ(Get("Clean", "key"), "value");
    const std::string after = ReadFile();
    // Every byte of the garbage survives; only the line endings may differ.
    std::string expected = garbage;
    // The new section is appended at the end, so what stands before its header must be the old
    // content.
    std::string actual = after.substr(0, after.find("[Clean]"));
    std::erase(expected, '\r');
    std::erase(actual, '\r');
    EXPECT_EQ(actual, expected);
}

TEST_F(ProfileTest, ProgramProfile) {
    // Without a profile name, writing fails and reading gives the default.
    SetProgramProfileName(nullptr);
    EXPECT_FALSE(WriteProfileString("Einstellungen", "a", "1"));
    EXPECT_EQ(GetProfileInt("Einstellungen", "a", 5), 5u);

    SetProgramProfileName(m_ini.c_str());
    EXPECT_TRUE(WriteProfileInt("Einstellungen", "Zahl", -12));
    EXPECT_TRUE(WriteProfileString("Einstellungen", "Text", "  abc  "));
    // -12 is stored as text and comes back as the same bits in a UINT; the cast restores the sign.
    EXPECT_EQ(GetProfileInt("EINSTELLUNGEN", "zahl", 0), UINT(-12));
    EXPECT_EQ(GetProfileString("Einstellungen", "Text", "d"), "abc");
    EXPECT_EQ(GetProfileString("Einstellungen", "None", "d  "), "d");
    EXPECT_EQ(Get("Einstellungen", "Zahl"), "-12");

    EXPECT_TRUE(WriteProfileString("Einstellungen", nullptr, nullptr));
    EXPECT_EQ(ReadFile(), "");
    // The name would otherwise go on pointing into the folder that TearDown deletes. The checks
    // above are EXPECTs, which do not end the test, so a failed one does not skip this line.
    SetProgramProfileName(nullptr);
}
