/*
 * Runs the INI-file functions against real files in a folder that the fixture makes for each test
 * and removes afterwards. A typical test writes exact bytes, calls a function, and compares the
 * result or the whole file, so damage to an unrelated line shows up too. Where fixed cases are not
 * enough, seeded random input checks general rules, and forked child processes check locking and
 * what a killed writer leaves behind. The batched writers are judged by comparison: their file
 * must equal the one that separate writes produce.
 */
#include "platform/core/Profile.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/File.h"

namespace fs = std::filesystem;

namespace {

// Process id and test name together make the folder unique, so test processes running side by side
// do not touch each other's files.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::temp_directory_path() /
                   ("quillet_profile_" + std::to_string(::getpid()) + "_" + info->name());
        // An aborted run may have left a folder of this name behind, since process ids are reused.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_ini = (m_folder / "test.ini").string();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    void WriteFile(const std::string& bytes) const {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before the next call reads it. Binary mode keeps CR and LF as given.
        std::ofstream(m_ini, std::ios::binary) << bytes;
    }
    // A missing file also reads as an empty string; tests for which the difference matters ask
    // fs::exists.
    std::string ReadFile() const {
        std::ifstream in(m_ini, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Drops the returned count and reads through a 256-byte buffer, so it suits values of up to
    // 255 characters.
    std::string Get(const char* section, const char* key, const char* defaultValue = "") const {
        char buffer[256];
        GetPrivateProfileString(section, key, defaultValue, buffer, sizeof buffer, m_ini.c_str());
        return buffer;
    }
    // The whole returned list, NULs included, plus the returned count.
    std::pair<std::string, DWORD> List(const char* section, DWORD size) const {
        // The '#' filler shows which bytes the call left alone: a 15-byte list in a buffer of 16
        // comes back with one '#' at its end.
        std::vector<char> buffer(size + 1, '#');
        const DWORD count =
            GetPrivateProfileString(section, nullptr, "", buffer.data(), size, m_ini.c_str());
        // Built with an explicit length, because a list has NULs inside and the usual conversion
        // would stop at the first one.
        return {std::string(buffer.data(), size), count};
    }

    fs::path m_folder;
    std::string m_ini;
};

// Mixes the forms a parser has to tell apart: blanks around names and values, matching and
// mismatched quotes, an empty value, a line without '=' and an empty line. Several tests compare
// whole files built from this text, so a change here means changing their expected texts too.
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

// Runs `work` in a child process, which exits with 0 when it returns true.
template <typename Work>
pid_t StartProcess(Work work) {
    // A failed fork returns -1, which is passed on; callers check for a positive pid before they
    // wait for it. _exit, unlike exit, does not run the exit handlers or flush the stdio buffers
    // that the child has copied from the test program.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(work() ? 0 : 1);
    }
    return pid;
}

// True when the child exited with 0 within `limit`; a child still running
// then is killed, so that a hang fails the test instead of stalling it.
bool Finished(pid_t pid, std::chrono::seconds limit) {
    // steady_clock is not moved by changes of the system time, so the limit stays a real duration.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs and its pid once it has ended, so
    // the loop polls about every 10 ms.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        ::usleep(10000);
    }
    // A child ended by a signal did not exit, so it counts as failed whatever its status holds.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST_F(ProfileTest, ValuesDefaultsAndLetterCase) {
    WriteFile(kSample);
    // The default "d" is none of the expected values, so a found key and a missing one cannot be
    // confused. "present but empty" depends on this: an empty value is an answer and does not
    // bring in the default.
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
    // The count leaves out the closing NUL: "def" gives 3. A missing file is treated like a
    // missing key.
    EXPECT_EQ(GetPrivateProfileString("General", "Name", "def", buffer, 16, missing.c_str()), 3u);
    EXPECT_STREQ(buffer, "def");
}

// Lookups reuse the last parsed file only while its bytes are unchanged: an
// edit from outside of the same size, and another file, are seen at once.
TEST_F(ProfileTest, EveryLookupSeesTheFileAsItIsNow) {
    WriteFile("[a]\nk=1\n");
    EXPECT_EQ(Get("a", "k"), "1");
    EXPECT_EQ(Get("a", "k"), "1");
    // Both texts are 8 bytes long and may be written within one tick of the file time, so neither
    // size nor time is sure to show the change.
    WriteFile("[a]\nk=2\n");
    EXPECT_EQ(Get("a", "k"), "2");
    const std::string other = (m_folder / "other.ini").string();
    std::ofstream(other, std::ios::binary) << "[a]\nk=3\n";
    char buffer[8];
    GetPrivateProfileString("a", "k", "", buffer, sizeof buffer, other.c_str());
    EXPECT_STREQ(buffer, "3");
    // Back to the first file after a lookup in the second: the answer must belong to the path
    // asked for, not to the file parsed last.
    EXPECT_EQ(Get("a", "k"), "2");
    // Once the file is gone, the default has to win over anything remembered from it.
    fs::remove(m_ini);
    EXPECT_EQ(Get("a", "k", "gone"), "gone");
}

TEST_F(ProfileTest, BufferLimits) {
    WriteFile(kSample);
    char buffer[8];
    // At most size - 1 characters are stored, then a NUL, and the count is the number stored.
    // "Quillet" has 7 characters: size 8 gives 7, size 4 gives "Qui" and 3. An exact fit and a cut
    // value both return size - 1, so the count alone does not tell them apart.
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
    // With size 0 there is no room even for the NUL, so the marker has to survive.
    buffer[0] = 'z';
    EXPECT_EQ(GetPrivateProfileString("General", "Name", "", buffer, 0, m_ini.c_str()), 0u);
    EXPECT_EQ(buffer[0], 'z');
}

TEST_F(ProfileTest, ListsSectionsAndKeys) {
    // Repeats the section and one key in another letter case. Both occurrences count as one
    // section, so it is listed once, and so is the repeated key, in the spelling met first.
    WriteFile(kSample + std::string("[GENERAL]\r\nname=dup\r\nExtra=2\r\n"));
    using namespace std::string_literals;
    // Each name ends in a NUL and one more NUL ends the list; the count leaves out that last one.
    // "General" and "other" need 8 + 6 + 1 = 15 bytes and return 14. A list that does not fit is
    // cut to size - 2 characters and closed with two NULs, so size 5 gives "Gen" and 3. The s
    // suffix keeps the NULs inside the literals.
    struct Case {
        const char* name;
        const char* section;
        DWORD size;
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
    // A changed line keeps the key as the file spells it, here "Name", but loses the blanks around
    // it.
    EXPECT_TRUE(WritePrivateProfileString("GENERAL", "NAME", "New", m_ini.c_str()));
    // A new key goes after the last key line of its section, so it lands before "just text" and
    // the empty line. The blanks of the value are written as given and cut when it is read.
    EXPECT_TRUE(WritePrivateProfileString("general", "Added", " v ", m_ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Third", "k", "3", m_ini.c_str()));
    // A null value deletes the key's line; the header of the section stays even when no key is
    // left.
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

    // A null key deletes the section from its header up to the next one, with the text and empty
    // lines in between. The comment above the first header belongs to no section and stays.
    EXPECT_TRUE(WritePrivateProfileString("GENERAL", nullptr, nullptr, m_ini.c_str()));
    EXPECT_EQ(ReadFile(), "; settings\r\n[other]\r\n[Third]\r\nk=3\r\n");
}

TEST_F(ProfileTest, LineEndingStyleOfTheFile) {
    // New lines follow the file's own breaks; a file that does not exist yet is started with CRLF.
    WriteFile("[a]\nx=1\n");
    EXPECT_TRUE(WritePrivateProfileString("a", "y", "2", m_ini.c_str()));
    EXPECT_EQ(ReadFile(), "[a]\nx=1\ny=2\n");

    fs::remove(m_ini);
    EXPECT_TRUE(WritePrivateProfileString("a", "x", "1", m_ini.c_str()));
    EXPECT_EQ(ReadFile(), "[a]\r\nx=1\r\n");
}

TEST_F(ProfileTest, DeletingFromAMissingFileCreatesNothing) {
    // There is nothing to delete, which counts as success, but it must not leave an empty file
    // behind.
    EXPECT_TRUE(WritePrivateProfileString("a", nullptr, nullptr, m_ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("a", "x", nullptr, m_ini.c_str()));
    EXPECT_FALSE(fs::exists(m_ini));
}

TEST_F(ProfileTest, IntegerValues) {
    WriteFile(
        "[n]\nleading=12abc\nneg=-5\nplus=+7\ntext=abc\nhex=0x10\nupper=0XfF\nbare=0x\n"
        "blank=\nquoted=\"33\"\nspaced=  42  \n");
    // Text without a leading number gives the default 99, and so does an empty value. Otherwise
    // digits are read up to the first other character, so "12abc" is 12 and "0x" without hex
    // digits is 0. Quotes are removed first. A negative number comes back wrapped to unsigned, so
    // -5 equals UINT(-5).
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
    // The keyword struct is needed, because the plain name stat also means the function.
    struct stat before {};
    ASSERT_EQ(::stat(m_ini.c_str(), &before), 0);

    EXPECT_TRUE(WritePrivateProfileString("a", "x", "2", m_ini.c_str()));

    struct stat after {};
    ASSERT_EQ(::stat(m_ini.c_str(), &after), 0);
    // A new inode number shows that a finished file took the place of the old one, so a reader
    // sees either the old text or the new one, never half of each.
    EXPECT_NE(after.st_ino, before.st_ino) << "written in place, not renamed over";
    // The new file is another inode, so the old permissions have to be carried over to it. The
    // mask drops the file type bits from st_mode.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Neither a temporary file nor a lock file may remain beside the profile.
    EXPECT_EQ(names, std::vector<std::string>{"test.ini"});
    EXPECT_EQ(Get("a", "x"), "2");

    // A write creates the file but not the folders leading to it.
    const std::string unwritable = (m_folder / "no" / "such" / "folder.ini").string();
    EXPECT_FALSE(WritePrivateProfileString("a", "x", "1", unwritable.c_str()));
    EXPECT_FALSE(fs::exists(m_folder / "no"));
}

TEST_F(ProfileTest, FileNameInWindowsLetterCase) {
    WriteFile("[a]\r\nx=1\r\n");
    // On a file system that tells letter case apart, no file of this name exists, so the call has
    // to find test.ini itself.
    const std::string other = (m_folder / "TEST.INI").string();
    EXPECT_EQ(GetPrivateProfileInt("a", "x", 0, other.c_str()), 1u);
    EXPECT_TRUE(WritePrivateProfileString("a", "x", "2", other.c_str()));
    // Read through the original name, to show that the write changed that file and did not create
    // a second one.
    EXPECT_EQ(Get("a", "x"), "2");
}

TEST_F(ProfileTest, WholeSections) {
    WriteFile("[s]\r\n; note\r\n k = v \r\nq=\"w\"\r\n[t]\r\nz=1\r\n");
    char buffer[64];
    using namespace std::string_literals;
    DWORD count = GetPrivateProfileSection("S", buffer, sizeof buffer, m_ini.c_str());
    // Comments are left out and blanks around name and value are cut, but quotes stay, unlike in a
    // lookup of one key. The entries take 4 + 6 = 10 bytes, which is the count; the string
    // compared adds the final NUL.
    EXPECT_EQ(std::string(buffer, count + 1), "k=v\0q=\"w\"\0\0"s);
    // Cut by the same rule as the name lists: 6 - 2 = 4 bytes are kept, "k=v" with its NUL, then
    // two NULs.
    count = GetPrivateProfileSection("S", buffer, 6, m_ini.c_str());
    EXPECT_EQ(std::string(buffer, 6), "k=v\0\0\0"s);
    EXPECT_EQ(count, 4u);

    // The block replaces the whole content of the section, its comment included, while the header
    // keeps its spelling. The literal ends in one NUL and c_str() adds the second one that closes
    // the list.
    EXPECT_TRUE(WritePrivateProfileSection("S", "a=1\0b=2\0"s.c_str(), m_ini.c_str()));
    EXPECT_EQ(ReadFile(), "[s]\r\na=1\r\nb=2\r\n[t]\r\nz=1\r\n");
    EXPECT_TRUE(WritePrivateProfileSection("new", "c=3\0"s.c_str(), m_ini.c_str()));
    // A null block removes the section together with its header.
    EXPECT_TRUE(WritePrivateProfileSection("t", nullptr, m_ini.c_str()));
    EXPECT_EQ(ReadFile(), "[s]\r\na=1\r\nb=2\r\n[new]\r\nc=3\r\n");
}

TEST_F(ProfileTest, ArbitraryBytesDoNotBreakTheFile) {
    // A fixed seed, and mt19937 yields the same numbers everywhere, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::string garbage;
    for (int i = 0; i < 20000; ++i) {
        static const char kSpecial[] = {'\0', '[', ']', '=', ';', '\r', '\n', '"', ' '};
        // A quarter of the bytes come from the characters that mean something to the parser, so
        // that broken headers, keys and line ends turn up often; the rest can be any byte.
        garbage += (random() % 4 == 0) ? kSpecial[random() % sizeof kSpecial] : char(random());
    }
    garbage += std::string(1 << 20, 'L') + "=huge\n";  // one very long line
    // Ends the garbage with a complete line, so that the new section is appended without adding a
    // break to it.
    garbage += "\n";
    WriteFile(garbage);

    char buffer[4096];
    // The results are not compared, as the input has no known answer; these calls just have to
    // return on such input.
    GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, m_ini.c_str());
    GetPrivateProfileString("", nullptr, "", buffer, sizeof buffer, m_ini.c_str());
    GetPrivateProfileSection("", buffer, sizeof buffer, m_ini.c_str());

    EXPECT_TRUE(WritePrivateProfileString("Clean", "key", "value", m_ini.c_str()));
    EXPECT_EQ(Get("Clean", "key"), "value");
    const std::string after = ReadFile();
    // Every byte of the garbage survives; only the line endings may differ.
    std::string expected = garbage;
    // The new section stands at the end of the file, so what comes before its header is the old
    // content.
    std::string actual = after.substr(0, after.find("[Clean]"));
    std::erase(expected, '\r');
    std::erase(actual, '\r');
    EXPECT_EQ(actual, expected);
}

TEST_F(ProfileTest, ProgramProfile) {
    // The profile name is state of the whole process. Without one, writing fails and reading gives
    // the default.
    SetProgramProfileName(nullptr);
    EXPECT_FALSE(WriteProfileString("Einstellungen", "a", "1"));
    EXPECT_EQ(GetProfileInt("Einstellungen", "a", 5), 5u);

    SetProgramProfileName(m_ini.c_str());
    EXPECT_TRUE(WriteProfileInt("Einstellungen", "Zahl", -12));
    EXPECT_TRUE(WriteProfileString("Einstellungen", "Text", "  abc  "));
    EXPECT_EQ(GetProfileInt("EINSTELLUNGEN", "zahl", 0), UINT(-12));
    EXPECT_EQ(GetProfileString("Einstellungen", "Text", "d"), "abc");
    EXPECT_EQ(GetProfileString("Einstellungen", "None", "d  "), "d");
    EXPECT_EQ(Get("Einstellungen", "Zahl"), "-12");

    EXPECT_TRUE(WriteProfileString("Einstellungen", nullptr, nullptr));
    // The only section is gone, so the file is left empty but not deleted.
    EXPECT_EQ(ReadFile(), "");
    // Takes the name back, so that later tests in this process do not use a file in the removed
    // folder.
    SetProgramProfileName(nullptr);
}

TEST_F(ProfileTest, EachLineKeepsItsEnding) {
    // Line breaks belong to single lines. A changed line keeps its break, or the lack of one; a
    // new line takes the first break found in the file. An unterminated last line gets that break
    // before something can follow it: "x=1\r" in an LF file gains a "\n" and so becomes a CRLF
    // line.
    struct Case {
        const char* name;
        const char* before;
        const char* key;
        const char* value;
        const char* after;
    } cases[] = {
        {"LF file starting with an empty line", "\n[a]\nx=1\n", "y", "2", "\n[a]\nx=1\ny=2\n"},
        {"CRLF file starting with an empty line", "\r\n[a]\r\nx=1\r\n", "y", "2",
         "\r\n[a]\r\nx=1\r\ny=2\r\n"},
        {"mixed: a changed line keeps its own", "[a]\nx=1\r\nz=0\n", "x", "3", "[a]\nx=3\r\nz=0\n"},
        {"mixed: a new line takes the first break's", "[a]\r\nx=1\n", "y", "2",
         "[a]\r\nx=1\ny=2\r\n"},
        {"unterminated last line changed", "[a]\nx=1", "x", "2", "[a]\nx=2"},
        {"unterminated last line followed", "[a]\nx=1", "y", "2", "[a]\nx=1\ny=2\n"},
        {"unterminated last line ending in CR", "[a]\nx=1\r", "y", "2", "[a]\nx=1\r\ny=2\n"},
        {"empty file", "", "y", "2", "[a]\r\ny=2\r\n"},
    };
    for (const Case& c : cases) {
        WriteFile(c.before);
        EXPECT_TRUE(WritePrivateProfileString("a", c.key, c.value, m_ini.c_str())) << c.name;
        EXPECT_EQ(ReadFile(), c.after) << c.name;
    }
}

TEST_F(ProfileTest, NamesAndValuesTheFileCannotHoldAreRefused) {
    const std::string before = "; keep\r\n[s]\r\na=1\r\n";
    // Refused is whatever would read back differently or as something else. Key "[k" with value
    // "v]" would make the line "[k=v]", which looks like a section header. Deletions go through
    // the same check of names, although they would write no line.
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"value adding a section and key", "s", "a", "1\n[t]\nz=evil"},
        {"value with a carriage return", "s", "a", "1\r[t]"},
        {"section with ']'", "a]b", "k", "v"},
        {"section with a line break", "a\nb", "k", "v"},
        {"section with a blank at the start", " s", "k", "v"},
        {"section with a blank at the end", "s\t", "k", "v"},
        {"key with '='", "s", "k=v", "v"},
        {"key with a blank at the start", "s", " k", "v"},
        {"key with a blank at the end", "s", "k ", "v"},
        {"empty key", "s", "", "v"},
        {"key starting a comment", "s", ";k", "v"},
        {"key shaped as a section", "s", "[evil]", "v"},
        {"key starting with '['", "s", "[k", "v]"},
        {"key with a line break", "s", "k\n[t]", "v"},
        {"deleting a key with '='", "s", "a=1", nullptr},
        {"deleting a section with ']'", "s]", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        WriteFile(before);
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, m_ini.c_str())) << c.name;
        EXPECT_EQ(ReadFile(), before) << c.name;
    }
    using namespace std::string_literals;
    // One entry that cannot be stored makes the call fail for the whole block. A line of the form
    // "[t]" is refused here as well, since it would start another section.
    for (const std::string& entries : {"a=1\0b=2\n[t]\0"s, "a=1\0[t]\0"s, "a=1\r\0"s}) {
        EXPECT_FALSE(WritePrivateProfileSection("s", entries.c_str(), m_ini.c_str()));
        EXPECT_EQ(ReadFile(), before);
    }
    EXPECT_FALSE(WritePrivateProfileSection("a]b", "k=v\0"s.c_str(), m_ini.c_str()));
    EXPECT_EQ(ReadFile(), before);
}

// Any name and value: an accepted write reads back, adds no section or key
// but its own and is not repeated by writing it again; a refused one changes
// no byte of the file.
TEST_F(ProfileTest, EveryWriteReadsBackOrIsRefused) {
    static const char kAlphabet[] = {'a', 'B', ' ', '\t', '[', ']', '=', ';', '"', '\r', '\n', '#'};
    std::mt19937 random(761012);
    // Draws up to maxLength characters from the 12 of the alphabet. Many results are names that
    // must be refused, and short ones repeat often enough to hit existing sections and keys.
    const auto text = [&](size_t maxLength) {
        std::string result(random() % (maxLength + 1), 'a');
        for (char& c : result) {
            c = kAlphabet[random() % sizeof kAlphabet];
        }
        return result;
    };
    // The names listed for `section` (nullptr: the sections), without letter case.
    const auto names = [&](const char* section) {
        std::vector<std::string> result;
        // 8192 bytes are enough: 400 rounds add at most 400 names of 3 characters and a NUL, about
        // 1600 bytes, so no list is cut.
        const std::string list = List(section, 8192).first;
        // The list ends at an empty name, that is at the second of two NULs; what follows is
        // filler.
        for (size_t start = 0; start < list.size() && list[start] != '\0';) {
            const size_t end = list.find('\0', start);
            std::string name = list.substr(start, end - start);
            std::transform(name.begin(), name.end(), name.begin(), ::tolower);
            result.push_back(name);
            start = end + 1;
        }
        return result;
    };
    // The list expected after a write: unchanged if the name is there in some letter case,
    // otherwise with the name at its end, where new sections and keys are listed. Takes a copy, so
    // the caller's list from before the write stays as it was.
    const auto withName = [](std::vector<std::string> list, std::string name) {
        std::transform(name.begin(), name.end(), name.begin(), ::tolower);
        if (std::find(list.begin(), list.end(), name) == list.end()) {
            list.push_back(name);
        }
        return list;
    };
    WriteFile("[base]\r\nk=1\r\n");
    int accepted = 0;
    int refused = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string section = text(3);
        const std::string key = text(3);
        // The leading "v" rules out blanks at the start and a pair of quotes around the value, so
        // trailing blanks are all that reading may cut. It also makes sure that find_last_not_of
        // below finds something.
        const std::string value = "v" + text(3);
        SCOPED_TRACE('[' + section + "] " + key + '=' + value);
        const std::string before = ReadFile();
        const std::vector<std::string> sectionsBefore = names(nullptr);
        // Taken before the write, as the expected lists are built from the state before it. A
        // section that does not exist yet gives an empty list.
        const std::vector<std::string> keysBefore = names(section.c_str());
        if (!WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(),
                                       m_ini.c_str())) {
            ++refused;
            EXPECT_EQ(ReadFile(), before);
            continue;
        }
        ++accepted;
        EXPECT_EQ(Get(section.c_str(), key.c_str()),
                  value.substr(0, value.find_last_not_of(" \t") + 1));
        // A section with an empty name can be written and read, but it does not appear among the
        // section names.
        EXPECT_EQ(names(nullptr),
                  section.empty() ? sectionsBefore : withName(sectionsBefore, section));
        EXPECT_EQ(names(section.c_str()), withName(keysBefore, key));
        const std::string after = ReadFile();
        EXPECT_TRUE(
            WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), m_ini.c_str()));
        EXPECT_EQ(ReadFile(), after) << "a repeated write changed the file";
    }
    // Guards against a run that tests nothing: if nearly all writes took one path, the checks of
    // the other would hardly run.
    EXPECT_GT(accepted, 20);
    EXPECT_GT(refused, 20);
}

// Each write reads the whole file, changes a line and replaces the file. Without a lock between
// processes, a writer could replace it with a version built before the other's last key was added,
// and that key would be lost.
TEST_F(ProfileTest, TwoProcessesWritingDisjointKeysLoseNone) {
    constexpr int kKeysEach = 100;
    WriteFile("[shared]\r\n");
    std::vector<pid_t> writers;
    for (const char* prefix : {"p", "q"}) {
        // Capturing the loop variable by reference works because the child runs on its own copy of
        // the memory, where prefix keeps its value while the parent moves on.
        writers.push_back(StartProcess([&] {
            bool allWritten = true;
            for (int i = 0; i < kKeysEach; ++i) {
                const std::string key = prefix + std::to_string(i);
                // &= without a short circuit goes on after a failure, so each key is tried and the
                // exit code still reports the failure.
                allWritten &= WritePrivateProfileString("shared", key.c_str(), key.c_str(),
                                                        m_ini.c_str()) == TRUE;
            }
            return allWritten;
        }));
    }
    for (const pid_t writer : writers) {
        ASSERT_GT(writer, 0);
        EXPECT_TRUE(Finished(writer, std::chrono::seconds(60)));
    }
    int missing = 0;
    for (const char* prefix : {"p", "q"}) {
        for (int i = 0; i < kKeysEach; ++i) {
            const std::string key = prefix + std::to_string(i);
            // Each value equals its key, so a value stored under the wrong key is counted as well
            // as a lost one.
            missing += Get("shared", key.c_str()) != key;
        }
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(fs::directory_iterator(m_folder)->path().filename(), "test.ini")
        << "the lock file is removed again";
}

TEST_F(ProfileTest, WriteThroughADanglingLinkCreatesItsTarget) {
    // The write has to follow the links to the end and create the file there. Renaming a new file
    // over link.ini would replace the link itself, hence the check that each link is still a link.
    // A relative target counts from the folder holding the link, not from the working directory.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // name, target
        std::string created;  // empty: the write fails and creates nothing
    } cases[] = {
        {"relative link", {{"link.ini", "target.ini"}}, "target.ini"},
        {"link into a folder", {{"link.ini", "sub/target.ini"}}, "sub/target.ini"},
        {"absolute link", {{"link.ini", (m_folder / "target.ini").string()}}, "target.ini"},
        {"chain of links",
         {{"link.ini", "middle.ini"}, {"middle.ini", "target.ini"}},
         "target.ini"},
        {"into a missing folder", {{"link.ini", "none/target.ini"}}, ""},
        {"loop of links", {{"link.ini", "middle.ini"}, {"middle.ini", "link.ini"}}, ""},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "sub");
        for (const auto& [name, target] : c.links) {
            fs::create_symlink(target, m_folder / name);
        }
        const std::string link = (m_folder / "link.ini").string();
        EXPECT_EQ(WritePrivateProfileString("a", "x", "1", link.c_str()), !c.created.empty())
            << c.name;
        for (const auto& [name, target] : c.links) {
            EXPECT_TRUE(fs::is_symlink(m_folder / name)) << c.name << ": " << name;
        }
        size_t entries = 0;
        // Recursive, so that a target inside "sub" is counted. Links to folders are not entered,
        // and each link counts as one entry.
        for (auto it = fs::recursive_directory_iterator(m_folder); it != fs::end(it); ++it) {
            ++entries;
        }
        if (c.created.empty()) {
            // The links and the folder "sub" make up the 1 added here; the target makes it 2 in
            // the successful cases.
            EXPECT_EQ(entries, c.links.size() + 1) << c.name << ": nothing created";
            continue;
        }
        EXPECT_EQ(entries, c.links.size() + 2) << c.name << ": only the target created";
        std::ifstream in(m_folder / c.created, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[a]\r\nx=1\r\n") << c.name;
        EXPECT_EQ(GetPrivateProfileInt("a", "x", 0, link.c_str()), 1u) << c.name;
    }
}

TEST_F(ProfileTest, StaleTempFilesOfKilledWritersAreRemovedAtTheNextWrite) {
    WriteFile("[a]\r\nx=1\r\n");
    // Sorted, because the order in which a directory is read is not fixed and the lists are
    // compared as wholes.
    const auto entries = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    // A writer killed halfway through its new version.
    const pid_t killed = StartProcess([&] {
        // Opens the new version beside the profile, and SIGKILL ends the process before a
        // destructor can run, so nothing in the child can tidy up. The 7 bytes written stop in the
        // middle of the key's line.
        CAtomicFile file;
        file.Open(m_ini.c_str(), CFile::modeCreate | CFile::modeWrite);
        file.Write("[a]\r\nx=", 7);
        ::kill(::getpid(), SIGKILL);
        return true;
    });
    ASSERT_GT(killed, 0);
    // False is expected here, since a killed child has not exited. Waiting also reaps it, so that
    // its pid no longer belongs to a process when the next write looks for leftovers.
    EXPECT_FALSE(Finished(killed, std::chrono::seconds(30)));
    const std::vector<std::string> leftBehind = entries();
    ASSERT_EQ(leftBehind.size(), 2u) << "the killed writer left its temporary file";
    const std::string stale = leftBehind[leftBehind[0] == "test.ini" ? 1 : 0];
    // Not stale: a version being written by this process, and a leftover of
    // another file.
    CAtomicFile open;
    ASSERT_TRUE(open.Open(m_ini.c_str(), CFile::modeCreate | CFile::modeWrite));
    // Bears the pid of the killed writer, so it differs from a removable leftover just by the name
    // of the profile. Deciding by the pid alone would delete it.
    std::ofstream(m_folder / (".other.ini.tmp" + std::to_string(killed) + "_0")) << "x";
    std::vector<std::string> kept = entries();
    // Left are the profile, the version still open in this process and the file of the other
    // profile. Erasing by name works whether the stale file is still there or went when the file
    // above was opened.
    std::erase(kept, stale);
    ASSERT_EQ(kept.size(), 3u);

    EXPECT_TRUE(WritePrivateProfileString("a", "x", "2", m_ini.c_str()));
    EXPECT_EQ(entries(), kept);
    EXPECT_EQ(Get("a", "x"), "2");
}

// Uses single writes as the model: the same random entries go one by one into m_ini and all at
// once into batch.ini, and both files must match byte for byte.
TEST_F(ProfileTest, BatchedWriteLeavesTheFileThatSingleWritesLeave) {
    // The starts cover a missing file, an empty one, CRLF and LF files, an unterminated last line,
    // and a section that occurs twice with a repeated key.
    const char* const starts[] = {nullptr, "", kSample, "[General]\nname=1\n; end\n[other]\nkey=2",
                                  "[a]\r\nx=1\r\n[A]\r\nx=2\r\ny=3\r\n"};
    const char* const sections[] = {"General", "general", "a", "neu"};
    // Keys and values of every kind: existing in another case, new, repeated,
    // and refused ones (an empty key, a key with '=', a value with a break).
    const char* const keys[] = {"Name", "KEY", "x", "y", "neu", "", "a=b", "[k", " lead"};
    const char* const values[] = {"1", "", "  spaced  ", "\"q\"", "a\nb", "0.500000"};
    std::mt19937 random(77);
    const std::string batchIni = (m_folder / "batch.ini").string();
    for (int round = 0; round < 120; ++round) {
        const char* start = starts[round % std::size(starts)];
        const char* section = sections[random() % std::size(sections)];
        // Zero to five entries. With none, both ways report success and leave the files alone.
        std::vector<std::pair<std::string, std::string>> entries(random() % 6);
        for (auto& [key, value] : entries) {
            key = keys[random() % std::size(keys)];
            value = values[random() % std::size(values)];
        }
        fs::remove(m_ini);
        fs::remove(batchIni);
        if (start != nullptr) {
            WriteFile(start);
            fs::copy_file(m_ini, batchIni);
        }
        bool allWritten = true;
        for (const auto& [key, value] : entries) {
            // The call stands to the left of &&, so it runs even after an earlier entry was
            // refused, just as the batch writes its good entries beside a refused one.
            allWritten = WritePrivateProfileString(section, key.c_str(), value.c_str(),
                                                   m_ini.c_str()) &&
                         allWritten;
        }
        EXPECT_EQ(WritePrivateProfileEntries(section, entries, batchIni.c_str()) != FALSE,
                  allWritten)
            << round;
        // Checked before the contents, because ReadFile gives the same empty string for a missing
        // file and an empty one. Starting without a file, neither way may create one if nothing
        // was accepted.
        ASSERT_EQ(fs::exists(batchIni), fs::exists(m_ini)) << round;
        if (fs::exists(m_ini)) {
            std::ifstream in(batchIni, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), ReadFile()) << round;
        }
    }
}

TEST_F(ProfileTest, BatchedWriteWithARefusedSectionOrFileChangesNothing) {
    WriteFile(kSample);
    // The entry itself is valid, so each failure comes from the section or the path.
    const std::vector<std::pair<std::string, std::string>> entries = {{"k", "v"}};
    EXPECT_FALSE(WritePrivateProfileEntries("bad]", entries, m_ini.c_str()));
    EXPECT_FALSE(WritePrivateProfileEntries(nullptr, entries, m_ini.c_str()));
    EXPECT_EQ(ReadFile(), kSample);
    const std::string noFolder = (m_folder / "missing" / "x.ini").string();
    EXPECT_FALSE(WritePrivateProfileEntries("s", entries, noFolder.c_str()));
    EXPECT_FALSE(fs::exists(noFolder));
}

TEST_F(ProfileTest, SeveralSectionsInOneWriteLeaveTheFileOfOneWriteEach) {
    const ProfileEntries first = {{"Name", "1"}, {"neu", "x"}};
    const ProfileEntries second = {{"key", "2"}, {"a=b", "refused"}};
    const ProfileEntries third = {{"Name", "3"}};
    // "general" and "General" are one section, so the later Name=3 has to win over Name=1: the
    // order of the list counts. The key "a=b" and the section "bad]" are refused, yet their
    // neighbours are written.
    const std::vector<std::pair<std::string, ProfileEntries>> sections = {
        {"general", first}, {"other", second}, {"bad]", third}, {"General", third}};
    const std::string batchIni = (m_folder / "batch.ini").string();
    WriteFile(kSample);
    fs::copy_file(m_ini, batchIni);
    for (const auto& [section, entries] : sections) {
        WritePrivateProfileEntries(section.c_str(), entries, m_ini.c_str());
    }
    // The refused key and section leave the rest written, and say so.
    EXPECT_FALSE(WritePrivateProfileSections(sections, batchIni.c_str()));
    std::ifstream in(batchIni, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), ReadFile());

    const std::string fresh = (m_folder / "fresh.ini").string();
    // The same key in two sections with different values; reading it from the second shows that
    // the entries did not all end up in one.
    EXPECT_TRUE(WritePrivateProfileSections({{"a", {{"k", "v"}}}, {"b", {{"k", "w"}}}}, fresh.c_str()));
    char value[8] = {};
    GetPrivateProfileString("b", "k", "", value, sizeof(value), fresh.c_str());
    EXPECT_STREQ(value, "w");
    // Nothing to write creates no file.
    const std::string none = (m_folder / "none.ini").string();
    EXPECT_TRUE(WritePrivateProfileSections({{"a", {}}}, none.c_str()));
    EXPECT_FALSE(fs::exists(none));
}
