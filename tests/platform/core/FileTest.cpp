/*
 * Exercises the file layer on real scratch folders, from resolving Windows-style names to opening,
 * renaming and replacing files, and then a file held in memory. The disk tests lay down files with
 * WriteText, act through the code under test, and look at the result independently with ReadText,
 * Entries or std::filesystem. FileFailure turns a thrown CFileException into its cause, so success
 * and failure compare as plain values. Many names are passed in another letter case or with
 * backslashes, and the checks on exact spelling need a case-sensitive file system underneath.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "support/BeendeterProzess.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

namespace fs = std::filesystem;
using quillet_test::ScratchFolder;

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives a real path the separators a Windows program would pass: a/b/c becomes a\b\c.
std::string Backslashed(std::string path) {
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return path;
}

// Runs fn and reports how it failed, with none standing for a normal return. Exceptions of other
// types pass through and fail the test.
template <typename Fn>
CFileException::Cause FileFailure(Fn&& fn) {
    try {
        fn();
    } catch (const CFileException& e) {
        return e.m_cause;
    }
    return CFileException::none;
}

TEST(ResolveWindowsPath, MatchesEveryComponentIgnoringCase) {
    ScratchFolder folder;
    fs::create_directories(folder.Path() / "Muster" / "Sub Dir");
    WriteText(folder / "Muster/Sub Dir/Datei.TXT", "x");
    const std::string root = folder.Path().string() + "/";

    // The expected names show the rules: an existing component takes its spelling on disk, an
    // unmatched one stays as given, and separators come out as slashes.
    const struct {
        const char* name;
        const char* given;
        const char* expected;
    } cases[] = {
        {"exact", "Muster/Sub Dir/Datei.TXT", "Muster/Sub Dir/Datei.TXT"},
        {"every component in other case", "muster\\SUB DIR\\datei.txt", "Muster/Sub Dir/Datei.TXT"},
        {"new file in an existing folder", "MUSTER\\sub dir\\Neu.dat", "Muster/Sub Dir/Neu.dat"},
        {"missing folder keeps the rest as given", "muster\\Fehlt\\datei.txt",
         "Muster/Fehlt/datei.txt"},
        {"trailing separator", "MUSTER\\", "Muster/"},
        {"dot components", "muster\\.\\sub dir\\..\\SUB DIR\\DATEI.txt",
         "Muster/./Sub Dir/../Sub Dir/Datei.TXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The root is passed with backslashes as well, so the whole path down to the scratch
        // folder has to resolve.
        EXPECT_EQ(ResolveWindowsPath(Backslashed(root) + c.given), root + c.expected);
    }
}

TEST(ResolveWindowsPath, SeveralMatchesGiveTheFirstInByteOrder) {
    ScratchFolder folder;
    WriteText(folder / "abc", "lower");
    WriteText(folder / "ABC", "upper");
    // Abc matches both files, and 'A' (0x41) sorts before 'a' (0x61), so ABC is taken. The name
    // abc has an exact match, which goes before that order.
    EXPECT_EQ(ResolveWindowsPath(folder / "Abc"), folder / "ABC");
    EXPECT_EQ(ResolveWindowsPath(folder / "abc"), folder / "abc");
}

TEST(File, OpenModes) {
    ScratchFolder folder;
    const std::string path = folder / "Stiche.dat";

    // Without modeCreate the file must exist.
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(path.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_strFileName, path);
    // A constructor has no return value to report with, so it throws where Open returns FALSE.
    EXPECT_EQ(FileFailure([&] { CFile(path.c_str(), CFile::modeReadWrite); }),
              CFileException::fileNotFound);

    {
        CFile created(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        created.Write("hello world", 11);
        created.Close();
        EXPECT_FALSE(created.IsOpen());
    }
    {
        // modeNoTruncate keeps the contents; writes go where the position is.
        CFile kept(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(kept.GetLength(), 11u);
        EXPECT_EQ(kept.SeekToEnd(), 11u);
        kept.Write("!", 1);
        kept.SeekToBegin();
        // Zero-filled and larger than the content, so the 12 bytes read are followed by a
        // terminator for the string comparison.
        char buffer[32] = {};
        EXPECT_EQ(kept.Read(buffer, sizeof buffer), 12u);  // fewer at the end
        EXPECT_STREQ(buffer, "hello world!");
        // At the end of the file a read gives 0 bytes, not an exception.
        EXPECT_EQ(kept.Read(buffer, 4), 0u);
        EXPECT_EQ(FileFailure([&] { kept.Seek(-1, CFile::begin); }), CFileException::badSeek);
        // Counted back from the end: 12 - 6 = 6.
        EXPECT_EQ(kept.Seek(-6, CFile::end), 6u);
        kept.SetLength(5);
        EXPECT_EQ(kept.GetLength(), 5u);
    }
    EXPECT_EQ(ReadText(path), "hello");
    {
        CFile readOnly(path.c_str(), CFile::modeRead);
        // Only a failure is required here; which cause it carries is left open.
        EXPECT_NE(FileFailure([&] { readOnly.Write("x", 1); }), CFileException::none);
    }
    {
        CFile truncated(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(truncated.GetLength(), 0u);
    }
    // The error object still holds fileNotFound from the first Open, so accessDenied shows that
    // the cause is set anew.
    EXPECT_FALSE(file.Open(folder.Path().c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
}

// A reader of outside files opens only regular ones: a FIFO put in place of
// the file after its name was checked would otherwise block the opening
// until a writer comes, a device would never end.
TEST(File, RegularFileOnlyRefusesAFifoADeviceAndAFolderAtOnce) {
    ScratchFolder folder;
    const std::string path = folder / "Muster.NC";
    WriteText(path, "stiche");
    const UINT flags = CFile::modeRead | CFile::typeBinary | CFile::modeRegularFile;
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), flags));
        char buffer[16] = {};
        EXPECT_EQ(file.Read(buffer, sizeof buffer), 6u);
        EXPECT_STREQ(buffer, "stiche");
    }
    // The file swapped for a FIFO with no writer.
    fs::remove(path);
    // Opening a FIFO for reading normally waits for a writer. None comes here, so an Open without
    // the check would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string path;
    } cases[] = {{"fifo", path}, {"device", "/dev/null"}, {"folder", folder.Path().string()}};
    for (const auto& c : cases) {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), flags, &error)) << c.name;
        EXPECT_FALSE(file.IsOpen()) << c.name;
        // The causes may differ between the three kinds; what counts is that a refusal does not
        // leave the cause at none.
        EXPECT_NE(error.m_cause, CFileException::none) << c.name;
    }
    // Reading alone implies the flag; a device still opens for writing.
    for (const auto& c : cases) {
        CFile file;
        EXPECT_FALSE(file.Open(c.path.c_str(), CFile::modeRead)) << c.name;
    }
    CFile device;
    EXPECT_TRUE(device.Open("/dev/null", CFile::modeWrite));
}

// The one check behind every reader: what lies under the name, links
// followed, and how it is refused.
TEST(File, OpenRegularFileTakesOnlyRegularFilesAfterLinks) {
    ScratchFolder folder;
    WriteText(folder / "datei.ini", "[a]\n");
    ASSERT_EQ(::mkfifo((folder / "rohr.ini").c_str(), 0600), 0);
    fs::create_symlink(folder / "datei.ini", folder / "verweis.ini");
    fs::create_symlink(folder / "fehlt.ini", folder / "lose.ini");
    fs::create_symlink("/dev/zero", folder / "null.dxf");
    fs::create_directory(folder / "ordner.ini");
    // A folder gives EISDIR and the other non-regular files EINVAL. A link is judged by its
    // target, so the dangling one counts as missing.
    const struct {
        const char* name;
        std::string path;
        int error;  // 0: opened
    } cases[] = {
        {"regular file", folder / "datei.ini", 0},
        {"link to a regular file", folder / "verweis.ini", 0},
        {"FIFO", folder / "rohr.ini", EINVAL},
        {"character device", "/dev/null", EINVAL},
        {"link to a device", folder / "null.dxf", EINVAL},
        {"folder", folder / "ordner.ini", EISDIR},
        {"dangling link", folder / "lose.ini", ENOENT},
    };
    for (const auto& c : cases) {
        // Cleared first, so that the code checked after a failure cannot be left over from the
        // previous case.
        errno = 0;
        // The caller owns the descriptor and has to close it.
        const int fd = OpenRegularFile(c.path, O_RDONLY);
        if (c.error == 0) {
            ASSERT_GE(fd, 0) << c.name;
            // Handed back in blocking mode, ready to read.
            EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << c.name;
            char buffer[8] = {};
            // Four bytes are the whole of datei.ini, whether it is reached directly or through the
            // link.
            EXPECT_EQ(::read(fd, buffer, sizeof buffer), 4) << c.name;
            ::close(fd);
        } else {
            EXPECT_EQ(fd, -1) << c.name;
            EXPECT_EQ(errno, c.error) << c.name;
        }
    }
}

TEST(File, WindowsNamesOpenExistingFiles) {
    ScratchFolder folder;
    fs::create_directories(folder.Path() / "Alphabete");
    WriteText(folder / "Alphabete/Block.ALF", "alphabet");
    const std::string windowsName = Backslashed(folder / "ALPHABETE\\block.alf");
    CFile file(windowsName.c_str(), CFile::modeRead);
    // The file reports the name it was opened with, not the spelling found on disk.
    EXPECT_EQ(file.GetFilePath(), windowsName);
    char buffer[8];
    ASSERT_EQ(file.Read(buffer, 8), 8u);
    EXPECT_EQ(std::string(buffer, 8), "alphabet");
}

TEST(File, RemoveAndRename) {
    ScratchFolder folder;
    WriteText(folder / "Makro1.mak", "one");
    WriteText(folder / "Makro2.mak", "two");

    // A rename never replaces another file.
    EXPECT_EQ(FileFailure([&] {
                  // No file is spelled MAKRO2.mak; the clash is with Makro2.mak, so the target
                  // name has to be matched ignoring case before anything moves.
                  CFile::Rename((folder / "makro1.MAK").c_str(), (folder / "MAKRO2.mak").c_str());
              }),
              CFileException::accessDenied);
    EXPECT_EQ(ReadText(folder / "Makro2.mak"), "two");

    // Nothing matches Makro3.mak, so the new name is used as written, while the old one is found
    // in another letter case.
    CFile::Rename((folder / "makro1.MAK").c_str(), (folder / "Makro3.mak").c_str());
    EXPECT_EQ(ReadText(folder / "Makro3.mak"), "one");
    EXPECT_FALSE(fs::exists(folder / "Makro1.mak"));

    // A change of letter case alone is a rename.
    CFile::Rename((folder / "Makro3.mak").c_str(), (folder / "MAKRO3.MAK").c_str());
    // Matched ignoring case, the new name finds the source itself, which must not count as another
    // file in the way.
    EXPECT_TRUE(fs::exists(folder / "MAKRO3.MAK"));
    EXPECT_FALSE(fs::exists(folder / "Makro3.mak"));

    CFile::Remove((folder / "makro2.mak").c_str());
    EXPECT_FALSE(fs::exists(folder / "Makro2.mak"));
    // Removing the file a second time is an error, not a silent success.
    EXPECT_EQ(FileFailure([&] { CFile::Remove((folder / "Makro2.mak").c_str()); }),
              CFileException::fileNotFound);
    EXPECT_EQ(FileFailure([&] {
                  CFile::Rename((folder / "Fehlt.mak").c_str(), (folder / "Neu.mak").c_str());
              }),
              CFileException::fileNotFound);
}

// Every entry under the folder, relative to it, in byte order: a temporary
// file left behind shows up here.
std::vector<std::string> Entries(const ScratchFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        names.push_back(entry.path().lexically_relative(folder.Path()).string());
    }
    // Directory iteration has no guaranteed order, so the names are sorted to make lists
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReplaceFileContents, ReplacesTheFileTheNameResolvesTo) {
    const struct {
        const char* name;
        const char* given;     // the name passed, relative to the folder
        const char* replaced;  // the file that must hold the new content
        bool link;             // Verweis.ini links to the existing file
        // The complete folder afterwards: a second file created beside the old one, or a temporary
        // left over, fails the case.
        std::vector<std::string> entries;
    } cases[] = {
        {"new file",
         "Neu.ini",
         "Neu.ini",
         false,
         {"Einstellungen", "Einstellungen/Quillet.ini", "Neu.ini"}},
        {"existing file",
         "Einstellungen/Quillet.ini",
         "Einstellungen/Quillet.ini",
         false,
         {"Einstellungen", "Einstellungen/Quillet.ini"}},
        {"Windows name in another letter case",
         "EINSTELLUNGEN\\quillet.INI",
         "Einstellungen/Quillet.ini",
         false,
         {"Einstellungen", "Einstellungen/Quillet.ini"}},
        {"symbolic link",
         "Verweis.ini",
         "Einstellungen/Quillet.ini",
         true,
         {"Einstellungen", "Einstellungen/Quillet.ini", "Verweis.ini"}},
    };
    const char raw[] = "[Neu]\r\nWert=2\r\n\0binary\xFF";
    // The size is taken from the array because the content holds a zero byte; minus 1 drops the
    // literal's own terminator.
    const std::string content(raw, sizeof raw - 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        fs::create_directories(folder.Path() / "Einstellungen");
        WriteText(folder / "Einstellungen/Quillet.ini", "[Alt]\r\nWert=1\r\n");
        if (c.link) {
            // The relative target is resolved from the folder that holds the link.
            fs::create_symlink("Einstellungen/Quillet.ini", folder.Path() / "Verweis.ini");
        }

        ASSERT_TRUE(
            ReplaceFileContents((folder / c.given).c_str(), content.data(), content.size()));
        EXPECT_EQ(ReadText(folder / c.replaced), content);
        EXPECT_EQ(Entries(folder), c.entries);
        // The link has to survive as a link, with the file behind it replaced. In the other cases
        // the name is absent, which also gives false.
        EXPECT_EQ(fs::is_symlink(folder.Path() / "Verweis.ini"), c.link);
    }
    ScratchFolder folder;
    WriteText(folder / "Stiche.dat", "old");
    // Zero bytes are valid content and empty the file.
    ASSERT_TRUE(ReplaceFileContents((folder / "Stiche.dat").c_str(), "", 0));
    EXPECT_EQ(ReadText(folder / "Stiche.dat"), "");
}

TEST(ReplaceFileContents, FailureLeavesEverythingAsItWas) {
    ScratchFolder folder;
    fs::create_directories(folder.Path() / "Muster");
    WriteText(folder / "Muster/Datei.dat", "old");
    const std::vector<std::string> before = Entries(folder);
    // Muster is a folder, Fehlt does not exist, and muster finds the folder Muster. A new file
    // called muster beside it would show up in the entries.
    for (const char* name : {"Muster", "Fehlt/Datei.dat", "muster"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReplaceFileContents((folder / name).c_str(), "new", 3));
        EXPECT_EQ(Entries(folder), before);
    }
    EXPECT_EQ(ReadText(folder / "Muster/Datei.dat"), "old");
}

TEST(AtomicFile, TargetChangesOnlyOnClose) {
    ScratchFolder folder;
    WriteText(folder / "Design.arc", "old");
    ::chmod((folder / "Design.arc").c_str(), 0640);

    CAtomicFile file;
    // The name resolves to Design.arc, so closing replaces that file instead of adding DESIGN.ARC.
    // Even with modeCreate the target is not emptied here, as the check after the write shows.
    ASSERT_TRUE(file.Open((folder / "DESIGN.ARC").c_str(), CFile::modeCreate | CFile::modeWrite));
    file.Write("new content", 11);
    EXPECT_EQ(ReadText(folder / "Design.arc"), "old");
    EXPECT_EQ(Entries(folder).size(), 2u) << "the new version is written beside the target";

    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadText(folder / "Design.arc"), "new content");
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"Design.arc"});
    // The mode 0640 set above carries over to the new version.
    EXPECT_EQ(fs::status(folder / "Design.arc").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(AtomicFile, UnfinishedSaveLeavesTheTargetAndNoTemporaryFile) {
    const struct {
        const char* name;
        // Lambdas without captures convert to plain function pointers, so each case can bring its
        // own way of ending the save.
        void (*finish)(CAtomicFile& file, const std::string& target);
        CFileException::Cause cause;
        bool targetBecomesFolder;
    } cases[] = {
        {"abort", [](CAtomicFile& file, const std::string&) { file.Abort(); }, CFileException::none,
         false},
        {"destroyed without close", [](CAtomicFile&, const std::string&) {}, CFileException::none,
         false},
        // A folder put in the target's place makes the final rename fail.
        {"rename fails",
         [](CAtomicFile& file, const std::string& target) {
             // This runs after Open and Write, while the target was still a file, so it is Close
             // that meets the folder.
             fs::remove(target);
             fs::create_directory(target);
             file.Close();
         },
         CFileException::accessDenied, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const std::string target = folder / "Design.arc";
        WriteText(target, "old");
        // The file lives inside the lambda so that its destructor has run, by return or by
        // unwinding, before the folder is examined. A failing ASSERT_TRUE leaves only the lambda.
        EXPECT_EQ(FileFailure([&] {
                      CAtomicFile file;
                      ASSERT_TRUE(file.Open(target.c_str(), CFile::modeWrite));
                      file.Write("new", 3);
                      c.finish(file, target);
                  }),
                  c.cause);
        // In the last case Design.arc is the new folder; the temporary file has to be gone there
        // too.
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"Design.arc"});
        if (c.targetBecomesFolder) {
            EXPECT_TRUE(fs::is_directory(target));
        } else {
            EXPECT_EQ(ReadText(target), "old");
        }
    }
}

// Saves killed part way left their temporary files in the folder; the next
// save into it removes those of every target whose writer is gone, and
// nothing else.
TEST(AtomicFile, StaleTemporaryFilesOfEveryTargetInTheFolderAreRemoved) {
    ScratchFolder folder;
    const std::string dead = std::to_string(test_support::BeendeterProzess());
    // The parent process is still running, so files that carry its id belong to a live writer and
    // must stay.
    const std::string alive = std::to_string(::getppid());
    const std::vector<std::string> stale = {
        ".design.NC.tmp" + dead + "_0",
        ".other.NC.tmp" + dead + "_14",
        ".Quillet.ini.tmp" + dead + "_3",
    };
    const std::vector<std::string> kept = {
        ".design.NC.tmp" + alive + "_1",  // a writer still at work
        ".design.NC.tmp" + dead + "_x",   // no counter
        ".tmp" + dead + "_1",             // no target
        "design.NC.tmp" + dead + "_2",    // not hidden
        "design.NC",
    };
    for (const std::string& name : stale) {
        WriteText(folder / name, "torn");
    }
    for (const std::string& name : kept) {
        WriteText(folder / name, "keep");
    }
    // A folder of that form is no temporary file.
    fs::create_directory(folder / (".dir.tmp" + dead + "_5"));
    // The argument is the folder and not a target, so the leftovers of design.NC, other.NC and
    // Quillet.ini go in one pass.
    RemoveStaleTempFilesIn(folder.Path().c_str());
    std::vector<std::string> expected = kept;
    expected.push_back(".dir.tmp" + dead + "_5");
    // Entries returns byte order, so the expected list needs the same order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(folder), expected);
}

TEST(MemFile, GrowsAndFillsGapsWithZeros) {
    // The growth step of 16 is no multiple of the 3-byte chunks, so some writes straddle a
    // boundary, as the sixth does with bytes 15 to 17.
    CMemFile file(16);
    std::vector<BYTE> expected;
    for (int i = 0; i < 100; ++i) {
        const BYTE chunk[3] = {BYTE(i), BYTE(i + 1), BYTE(i + 2)};
        file.Write(chunk, 3);
        expected.insert(expected.end(), chunk, chunk + 3);
    }
    EXPECT_EQ(file.GetBytes(), expected);

    // 300 bytes are stored, so 4 past the end is 304. The write there makes the length 305, and
    // the gap reads as zeros.
    EXPECT_EQ(file.Seek(4, CFile::end), 304u);
    file.Write("\x7F", 1);
    expected.insert(expected.end(), {0, 0, 0, 0, 0x7F});
    EXPECT_EQ(file.GetBytes(), expected);

    file.SeekToBegin();
    std::vector<BYTE> readBack(400);
    // Asked for 400 bytes, the read stops after the 305 there are.
    EXPECT_EQ(file.Read(readBack.data(), 400), expected.size());
    readBack.resize(expected.size());
    EXPECT_EQ(readBack, expected);

    file.SetLength(2);
    // The position stood at 305 after the read and is pulled back to the new end.
    EXPECT_EQ(file.GetPosition(), 2u);
    file.SetLength(4);
    // The bytes 2 and 1 once stood in the last two places; growing again must give zeros and not
    // bring them back.
    EXPECT_EQ(file.GetBytes(), (std::vector<BYTE>{0, 1, 0, 0}));
    // Five back from a position within four bytes lies before the start.
    EXPECT_EQ(FileFailure([&] { file.Seek(-5, CFile::current); }), CFileException::badSeek);
}

TEST(MemFile, FixedBufferIsFull) {
    BYTE buffer[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
    // Without a growth step the six bytes of the buffer count as content from the start, and the
    // size is fixed.
    CMemFile file(buffer, sizeof buffer);
    EXPECT_EQ(file.GetLength(), 6u);
    file.Seek(2, CFile::begin);
    // Four bytes from position 2 end exactly at 6 and fit; one more has no room.
    file.Write("XYZW", 4);
    EXPECT_EQ(std::memcmp(buffer, "abXYZW", 6), 0);
    EXPECT_EQ(FileFailure([&] { file.Write("!", 1); }), CFileException::diskFull);
    // Detach hands back the caller's own buffer and leaves the file empty.
    EXPECT_EQ(file.Detach(), buffer);
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(MemFile, GrowingPastACallersBufferLeavesItAlone) {
    BYTE buffer[4] = {};
    CMemFile file;
    // With a growth step of 8 the buffer is only initial room, so the length starts at 0, unlike
    // in the test before.
    file.Attach(buffer, sizeof buffer, 8);
    EXPECT_EQ(file.GetLength(), 0u);
    // Ten bytes do not fit into four, so the content moves to a block of the file's own.
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetLength(), 10u);
    // Detach passes ownership of that block to the caller, who releases it with std::free.
    BYTE* own = file.Detach();
    ASSERT_NE(own, buffer);
    EXPECT_EQ(std::memcmp(own, "0123456789", 10), 0);
    std::free(own);
    EXPECT_EQ(std::memcmp(buffer, "\0\0\0\0", 4), 0);
}

}  // namespace
