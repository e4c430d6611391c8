// Copying files and the read-only attribute.

#include "ScratchFolder.h"

#include "platform/core/FileAttributes.h"
#include "platform/core/LastError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// The temporary stream closes at the end of the statement, so the text is written out before the
// next call looks at the file.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(FileAttributes, ReadOnlyIsSetClearedAndCopied) {
    quillet_test::ScratchFolder folder;
    const std::string source = folder / "Picture.wmf";
    Write(source, std::string("\xD7\xCD\xC6\x9A", 4) + "rest");
    EXPECT_EQ(GetFileAttributes(source.c_str()), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(GetFileAttributes(folder.Path().string().c_str()), FILE_ATTRIBUTE_DIRECTORY);
    ASSERT_TRUE(SetFileAttributes(source.c_str(), FILE_ATTRIBUTE_READONLY));
    // Exact equality: read-only replaces FILE_ATTRIBUTE_NORMAL instead of being added to it.
    EXPECT_EQ(GetFileAttributes(source.c_str()), FILE_ATTRIBUTE_READONLY);

    // The copy keeps the bytes and the attribute; the system clears it then.
    const std::string copy = folder / "TempMeta.wmf";
    // The source is named in another letter case than it was written with, so CopyFile has to
    // match names as Windows does.
    ASSERT_TRUE(CopyFile((folder / "PICTURE.WMF").c_str(), copy.c_str(), FALSE));
    EXPECT_EQ(Read(copy), Read(source));
    EXPECT_EQ(GetFileAttributes(copy.c_str()), FILE_ATTRIBUTE_READONLY);
    // FALSE permits overwriting, so the refusal comes from the read-only attribute that the first
    // copy passed on.
    EXPECT_FALSE(CopyFile(source.c_str(), copy.c_str(), FALSE));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    ASSERT_TRUE(SetFileAttributes(copy.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributes(copy.c_str()), FILE_ATTRIBUTE_NORMAL);

    // Overwriting an older copy, or refusing to.
    Write(copy, "older and longer than the source");
    // TRUE forbids replacing an existing file, even a writable one.
    EXPECT_FALSE(CopyFile(source.c_str(), copy.c_str(), TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    ASSERT_TRUE(CopyFile(source.c_str(), copy.c_str(), FALSE));
    // The older text has 32 bytes and the source 8, so this also fails if the old tail is left
    // behind.
    EXPECT_EQ(Read(copy), Read(source));
}

TEST(FileAttributes, MissingNamesSetTheLastError) {
    quillet_test::ScratchFolder folder;
    EXPECT_EQ(GetFileAttributes((folder / "absent").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(SetFileAttributes((folder / "absent").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // The missing source is what gets reported; the target does not exist either, which by itself
    // is no error.
    EXPECT_FALSE(CopyFile((folder / "absent").c_str(), (folder / "copy").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(FileAttributes, OnlyRegularFilesAreRegular) {
    quillet_test::ScratchFolder folder;
    const std::string picture = folder / "Bild.bmp";
    Write(picture, "BM");
    EXPECT_TRUE(IsRegularFile(picture.c_str()));
    // Windows form and another letter case find the same file.
    const std::string windows = folder.Path().string() + "\\BILD.BMP";
    EXPECT_TRUE(IsRegularFile(windows.c_str()));
    EXPECT_FALSE(IsRegularFile(folder.Path().string().c_str()));
    // The device exists but is not a regular file; empty and null names are answered with false
    // like a missing one.
    EXPECT_FALSE(IsRegularFile("/dev/null"));
    EXPECT_FALSE(IsRegularFile((folder / "gone.bmp").c_str()));
    EXPECT_FALSE(IsRegularFile(""));
    EXPECT_FALSE(IsRegularFile(nullptr));
}
