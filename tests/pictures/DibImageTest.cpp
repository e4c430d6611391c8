// The image-file class: content, BMP reading and writing, archive storage,
// colour counting, the conversions with the vectorising library.
#include "pictures/DibImage.h"

#include "PictureFixtures.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/gdi/Resources.h"
#include "vuzevedur/Vuzevedur.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

using namespace picture_test;

namespace {

// A 3 x 2 8-bit picture using indices 1, 2 and 5.
Bytes ThreeIndexBits() { return {1, 2, 5, 0, 5, 2, 1, 0}; }

// The file is 14 + 40 + 1024 + 8 = 1086 bytes long, so its pixels start at offset 1078. The zero
// that ends each row in ThreeIndexBits is padding from 3 bytes to 4.
Bytes SmallBmp() { return BmpFile(InfoHeader(3, 2, 8, 0, 0, 0), GreyTable(256, 1), ThreeIndexBits()); }

}  // namespace

TEST(DibImage, EmptyPictureAndAssignWithoutHeader) {
    CDibImage empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.GetStride(), 0);
    CDibImage copy;
    MakePicture(copy, 3, 2, 8, ThreeIndexBits(), GreyTable(256));
    // Counting first leaves a used count of 3, so the zero checked below shows that Assign resets
    // the count together with the content.
    copy.CountUsed();
    copy.Assign(empty);
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.GetUsedColors(), 0);
}

TEST(DibImage, DerivedValues) {
    CDibImage picture;
    // Five 4-bit pixels take 20 bits, which round up to a 4-byte row, and three rows need 12
    // bytes. The 16 entries of 4 bytes make the table size of 64.
    MakePicture(picture, 5, 3, 4, Bytes(12, 0), GreyTable(16, 17));
    EXPECT_EQ(picture.GetStride(), 4);
    EXPECT_EQ(picture.GetBytesPerPixel(), 1);
    EXPECT_EQ(picture.GetColorCount(), 16);
    EXPECT_EQ(picture.GetColorTableSize(), 64);
}

TEST(DibImage, ReadsBmpPixels) {
    CDibImage picture;
    const Bytes file = SmallBmp();
    ASSERT_EQ(LoadBytes(picture, file), file.size());
    EXPECT_EQ(picture.GetStatus(), 0);
    EXPECT_EQ(picture.GetWidth(), 3);
    EXPECT_EQ(picture.GetHeight(), 2);
    // Row 0 is the first stored row, the bottom one: it holds 1, 2, 5, and row 1 above it holds 5,
    // 2, 1.
    EXPECT_EQ(Row(picture, 0)[2], 5);
    EXPECT_EQ(Row(picture, 1)[0], 5);
    ASSERT_NE(picture.GetPalette(), nullptr);
}

TEST(DibImage, TopDownBmpIsTurnedBottomUp) {
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, BmpFile(InfoHeader(3, -2, 8), GreyTable(256), ThreeIndexBits())), 0u);
    EXPECT_EQ(picture.GetHeight(), 2);
    EXPECT_EQ(Row(picture, 0)[0], 5);  // the stored first row is the top row
    EXPECT_EQ(Row(picture, 1)[0], 1);
}

TEST(DibImage, CoreHeaderIsConverted) {
    // The 12-byte core header has 16-bit fields: width 2, height 1, one plane, one bit per pixel.
    Bytes info;
    Put32(info, 12);
    Put16(info, 2);
    Put16(info, 1);
    Put16(info, 1);
    Put16(info, 1);
    const Bytes table = {0, 0, 0, 10, 20, 30};  // blue, green, red triples
    CDibImage picture;
    ASSERT_NE(LoadBytes(picture, BmpFile(info, table, {0x40, 0, 0, 0})), 0u);
    // The header is widened to the 40-byte form and the triples to four-byte entries, so code
    // using the picture needs to know one layout. Entry 1 comes from 10, 20, 30 and has red 30.
    EXPECT_EQ(picture.GetInfo()->bmiHeader.biSize, 40u);
    EXPECT_EQ(picture.GetBitCount(), 1);
    EXPECT_EQ(picture.GetColorTable()[1].rgbRed, 30);
}

// One damaged file and the status ReadBmp has to leave for it. The name becomes part of the test's
// name, so it must be unique within the suite and free of blanks.
struct BmpFailure {
    const char* name;
    Bytes file;
    int status;
};

class BmpFailures : public ::testing::TestWithParam<BmpFailure> {};

TEST_P(BmpFailures, GiveStatusAndNoPicture) {
    CDibImage picture;
    Bytes bytes = GetParam().file;
    CMemFile file(bytes.data(), UINT(bytes.size()));
    EXPECT_EQ(picture.ReadBmp(file), 0u);
    EXPECT_EQ(picture.GetStatus(), GetParam().status);
    EXPECT_FALSE(picture.IsValid());
}

// The offset of the pixels is a little-endian field at byte 10. Just its two low bytes are
// replaced, so the offset must stay below 65536: 1079 is stored as 0x37, 0x04.
Bytes WithBitsOffset(Bytes file, uint32_t offset) {
    file[10] = uint8_t(offset);
    file[11] = uint8_t(offset >> 8);
    return file;
}

// n must not exceed the file's size, because the unsigned subtraction would wrap round to a huge
// length.
Bytes Shortened(Bytes file, size_t n) {
    file.resize(file.size() - n);
    return file;
}

// The depth is at byte 14 of the info header, which follows the 14-byte file header, hence 28. The
// high byte stays as it is, so depths must be below 256.
Bytes WithDepth(Bytes file, uint16_t bits) {
    file[28] = uint8_t(bits);
    return file;
}

// The offset 1079 is one more than the true 1078. ShortBits leaves 5 of the 8 pixel bytes.
// HugeWidth asks for 2^20 rows of 3 * 2^20 bytes, far more than a 32-bit size can express, and
// must be refused from the header.
INSTANTIATE_TEST_SUITE_P(
    Bmp, BmpFailures,
    ::testing::Values(BmpFailure{"ShortHeader", Bytes{'B', 'M', 1, 2}, 1},
                      BmpFailure{"BitsOffset1079", WithBitsOffset(SmallBmp(), 1079), 4},
                      BmpFailure{"ShortBits", Shortened(SmallBmp(), 3), 6},
                      BmpFailure{"DepthSeven", WithDepth(SmallBmp(), 7), 4},
                      BmpFailure{"HugeWidth",
                                 BmpFile(InfoHeader(1 << 20, 1 << 20, 24), {}, Bytes(16, 0)), 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DibImage, WriteBmpGoldenBytes) {
    CDibImage picture;
    MakePicture(picture, 2, 1, 24, {1, 2, 3, 4, 5, 6, 0, 0});
    CMemFile file;
    // 14 + 40 bytes of headers and one row of 6 bytes padded to 8 make 62. A 24-bit picture has no
    // colour table, so the pixels start at 54.
    EXPECT_EQ(picture.WriteBmp(file), 62u);
    const Bytes expected = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
                            40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0,
                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // resolutions, colours
                            1, 2, 3, 4, 5, 6, 0, 0};
    EXPECT_EQ(file.GetBytes(), expected);
}

TEST(DibImage, CountUsedFlagsExactlyTheUsedEntries) {
    CDibImage picture;
    MakePicture(picture, 3, 2, 8, ThreeIndexBits(), GreyTable(256));
    // Index 0 occurs just as row padding. Counting over the whole stride instead of the width
    // would flag entry 0 and give 4.
    EXPECT_EQ(picture.CountUsed(), 3);
    for (int i = 0; i < 256; ++i) {
        const bool used = i == 1 || i == 2 || i == 5;
        EXPECT_EQ((picture.GetColorTable()[i].rgbReserved & kColorUsed) != 0, used) << i;
    }
}

TEST(DibImage, CountUsedOfTrueColour) {
    CDibImage picture;
    // Three pixels take 9 bytes and the last three are padding. The colour 1, 2, 3 occurs twice,
    // so two colours are counted; reading the padding as a pixel would give a third.
    MakePicture(picture, 3, 1, 24, {1, 2, 3, 1, 2, 3, 9, 9, 9, 0, 0, 0});
    EXPECT_EQ(picture.CountUsed(), 2);
}

TEST(DibImage, SetColorTableKeepsInvisibleAndBackgroundFlags) {
    CDibImage picture;
    MakePicture(picture, 3, 2, 8, ThreeIndexBits(), GreyTable(256));
    picture.CountUsed();
    picture.GetColorTable()[1].rgbReserved |= kColorInvisible;
    // No pixel has index 7, so the used flag set here is deliberately false and has to disappear
    // when the table is replaced.
    picture.GetColorTable()[7].rgbReserved |= kColorBackground | kColorUsed;
    Bytes table = GreyTable(256, 0);
    picture.SetColorTable(reinterpret_cast<const RGBQUAD*>(table.data()), 1);
    // The new table brings colours, while the flags belong to the picture: invisible and
    // background survive, and the used flag follows the pixels.
    EXPECT_EQ(picture.GetColorTable()[1].rgbReserved, kColorInvisible | kColorUsed);
    EXPECT_EQ(picture.GetColorTable()[7].rgbReserved, kColorBackground);
    EXPECT_EQ(picture.GetColorTable()[5].rgbRed, 0);
    EXPECT_EQ(picture.GetUsedColors(), 3);
}

TEST(DibImage, UpdateTransparency) {
    CDibImage picture;
    MakePicture(picture, 3, 2, 8, ThreeIndexBits(), GreyTable(256));
    picture.UpdateTransparency();
    EXPECT_FALSE(picture.IsTransparent());
    // No pixel uses entry 200; a single invisible entry in the table is enough to make the picture
    // transparent.
    picture.GetColorTable()[200].rgbReserved = kColorInvisible;
    picture.UpdateTransparency();
    EXPECT_TRUE(picture.IsTransparent());
    CDibImage wide;
    MakePicture(wide, 1, 1, 32, {1, 2, 3, 4});
    wide.UpdateTransparency();
    EXPECT_TRUE(wide.IsTransparent());
}

TEST(DibImage, SetAlphaFromColor) {
    CDibImage picture;
    // Both pixels start with alpha 7, so the results show that alpha is overwritten in either
    // case: 0 for the matching colour, 255 for the other.
    MakePicture(picture, 2, 1, 32, {255, 255, 255, 7, 1, 2, 3, 7});
    picture.SetAlphaFromColor(RGB(255, 255, 255));
    EXPECT_EQ(Row(picture, 0)[3], 0);
    EXPECT_EQ(Row(picture, 0)[7], 255);
}

TEST(DibImage, PackedDibIsCheckedAgainstItsSize) {
    Bytes packed = InfoHeader(3, 2, 8);
    const Bytes table = GreyTable(256);
    packed.insert(packed.end(), table.begin(), table.end());
    const Bytes bits = ThreeIndexBits();
    packed.insert(packed.end(), bits.begin(), bits.end());
    CDibImage picture;
    ASSERT_TRUE(picture.LoadPackedDib(packed.data(), packed.size()));
    EXPECT_EQ(Row(picture, 1)[2], 1);
    EXPECT_EQ(picture.GetInfo()->bmiHeader.biSizeImage, 8u);
    // One byte less than 40 + 1024 + 8 = 1072 cuts into the pixels. The failed load also drops the
    // picture held from the successful one before.
    EXPECT_FALSE(picture.LoadPackedDib(packed.data(), packed.size() - 1));
    EXPECT_FALSE(picture.IsValid());
}

TEST(DibImage, OneByOneConversionBothWays) {
    CDibImage picture;
    MakePicture(picture, 1, 1, 24, {10, 20, 30, 0});
    DI_IMAGE_VUQ_RGBA* image = picture.ToRGBA();
    ASSERT_NE(image, nullptr);
    // A stored pixel is blue, green, red and a PIXEL is red, green, blue, so 10, 20, 30 turns into
    // 30, 20, 10. The caller owns the image and must free it, here after FromRGBA24 has read it.
    EXPECT_EQ(image->m_Rows[0][0], (PIXEL{30, 20, 10, 0}));
    CDibImage back;
    ASSERT_TRUE(back.FromRGBA24(image));
    FreeImage_RGBA(image);
    EXPECT_EQ(back.GetBitCount(), 24);
    EXPECT_EQ(Row(back, 0)[0], 10);
    EXPECT_EQ(Row(back, 0)[1], 20);
    EXPECT_EQ(Row(back, 0)[2], 30);
}

TEST(DibImage, ToRgbaTurnsRowsTopDown) {
    CDibImage picture;
    // The table rises by 100 per entry, so index 1 in the bottom row is grey 100 and index 2 in
    // the top row is grey 200.
    MakePicture(picture, 1, 2, 8, {1, 0, 0, 0, 2, 0, 0, 0}, GreyTable(256, 100));
    DI_IMAGE_VUQ_RGBA* image = picture.ToRGBA();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_Rows[0][0].m_R, 200);  // the top row is the last stored
    EXPECT_EQ(image->m_Rows[1][0].m_R, 100);
    FreeImage_RGBA(image);
}

// Two-colour and RLE pictures used to give no vectoriser picture.
TEST(DibImage, ToRgbaOfOneBitAndRle4Pictures) {
    CDibImage twoColour;
    Bytes table = {0, 0, 0, 0, 255, 255, 255, 0};
    // 0xA0 is 1010 0000 in binary. The highest bit is the leftmost pixel, which gives the indices
    // 1, 0, 1 and so white, black, white.
    MakePicture(twoColour, 3, 1, 1, {0xA0, 0, 0, 0}, table);
    DI_IMAGE_VUQ_RGBA* image = twoColour.ToRGBA();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_Rows[0][0].m_R, 255);
    EXPECT_EQ(image->m_Rows[0][1].m_R, 0);
    EXPECT_EQ(image->m_Rows[0][2].m_R, 255);
    FreeImage_RGBA(image);

    // RLE4: a run of 3 pixels alternating indices 1 and 2, end of picture.
    const Bytes rle = {3, 0x12, 0, 1};
    const Bytes file = BmpFile(InfoHeader(3, 1, 4, 2, uint32_t(rle.size()), 16), GreyTable(16, 17), rle);
    CDibImage compressed;
    ASSERT_NE(LoadBytes(compressed, file), 0u);
    // Loading keeps the run-length data as it is, so ToRGBA has to decode it: the run gives
    // indices 1, 2, 1, and at 17 per entry the greys 17, 34, 17.
    ASSERT_TRUE(compressed.IsCompressed());
    image = compressed.ToRGBA();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_Rows[0][0].m_R, 17);
    EXPECT_EQ(image->m_Rows[0][1].m_R, 34);
    EXPECT_EQ(image->m_Rows[0][2].m_R, 17);
    FreeImage_RGBA(image);
}

TEST(DibImage, ErrorIds) {
    // The ids are no constant distance from the status: 1 lies 33215 below its id, 51 only 33197.
    // A status without a message of its own gives 0.
    EXPECT_EQ(GetPictureErrorId(1), 33216u);
    EXPECT_EQ(GetPictureErrorId(51), 33248u);
    EXPECT_EQ(GetPictureErrorId(80), 33257u);
    EXPECT_EQ(GetPictureErrorId(96), 33261u);
    EXPECT_EQ(GetPictureErrorId(0x1002), 0u);
    EXPECT_EQ(GetPictureErrorId(7), 0u);
}

TEST(DibImage, FailedOpenGivesSystemErrorWithFlag) {
    CDibImage picture;
    // The low part is the system's error number, 2 for a file that does not exist. Such a status
    // has no id in the picture messages, so the caller must take the text from elsewhere.
    EXPECT_EQ(LoadPictureFile("/nonexistent/folder/picture.bmp", picture), 0x1000 | 2);
    EXPECT_EQ(GetPictureErrorId(picture.GetStatus()), 0u);
}

// ---- sniffing ----

struct SniffCase {
    const char* name;
    Bytes bytes;
    const char* fileName;
    int format;
};

class Sniffing : public ::testing::TestWithParam<SniffCase> {};

TEST_P(Sniffing, GivesFormat) {
    const std::string path = WriteTestFile(GetParam().fileName, GetParam().bytes);
    CFile file(path.c_str(), CFile::modeRead);
    CDibImage picture;
    EXPECT_EQ(picture.SniffFormat(file), GetParam().format);
    // Sniffing has to put the position back, since a reader started afterwards expects the first
    // byte of the file.
    EXPECT_EQ(file.GetPosition(), 0u);
}

const Bytes kJfif = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0};
const Bytes kExif = {0xFF, 0xD8, 0xFF, 0xE1, 0, 16, 'E', 'x', 'i', 'f', 0};
const Bytes kNothing = {1, 2, 3, 4, 5, 6, 7, 8};

// Names ending in .dat show that the bytes alone decide. The extension counts when they do not:
// Exif data is JPEG just under a .jpg name, in upper or lower case, and .jpe is not among the
// known extensions.
INSTANTIATE_TEST_SUITE_P(
    ByBytesAndName, Sniffing,
    ::testing::Values(SniffCase{"Bmp", SmallBmp(), "a.dat", 4},
                      SniffCase{"TiffLittle", {'I', 'I', 42, 0, 8, 0, 0, 0}, "b.dat", 2},
                      SniffCase{"TiffBig", {'M', 'M', 0, 42, 0, 0, 0, 8}, "c.dat", 2},
                      SniffCase{"Pcx", {10, 5, 1, 8}, "d.dat", 3},
                      SniffCase{"Gif", {'G', 'I', 'F', '8', '9', 'a'}, "e.dat", 1},
                      SniffCase{"Jfif", kJfif, "f.dat", 5},
                      SniffCase{"Png", {0x89, 'P', 'N', 'G', 13, 10, 26, 10}, "g.dat", 6},
                      SniffCase{"TiffByName", kNothing, "h.tiff", 2},
                      SniffCase{"JpeUnknown", kNothing, "i.jpe", 0},
                      SniffCase{"ExifNoName", kExif, "j.dat", 0},
                      SniffCase{"ExifJpg", kExif, "k.JPG", 5},
                      SniffCase{"NoExtension", kNothing, "noextension", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DibImage, UnknownFormatGivesStatus96) {
    const std::string path = WriteTestFile("unknown.jpe", kNothing);
    CDibImage picture;
    EXPECT_EQ(LoadPictureFile(path.c_str(), picture), 96);
}

// ---- archives ----

namespace {

// Marks written before and after a picture. Reading the second one correctly proves that loading
// stopped exactly at the picture's end.
constexpr int32_t kBefore = 0x11223344;
constexpr int32_t kAfter = 0x55667788;

// The picture goes in raw, without a length in front, as Serialize stores it. The loader must
// therefore learn the length from the picture's own header.
Bytes ArchiveAround(const Bytes& picture) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << kBefore;
        ar.Write(picture.data(), UINT(picture.size()));
        ar << kAfter;
        // The archive buffers its output, so it is closed before the file's bytes are fetched.
        ar.Close();
    }
    return file.GetBytes();
}

}  // namespace

TEST(DibImage, ArchiveRoundTripIsAValidBmpWithFlagsDropped) {
    CDibImage picture;
    MakePicture(picture, 3, 2, 8, ThreeIndexBits(), GreyTable(256));
    picture.GetColorTable()[3].rgbReserved = kColorInvisible;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << kBefore;
        picture.Serialize(ar);
        ar << kAfter;
        ar.Close();
    }
    Bytes bytes = file.GetBytes();
    // The stored picture is a BMP file stream of its own.
    const Bytes stored(bytes.begin() + 4, bytes.end() - 4);
    CDibImage direct;
    EXPECT_EQ(LoadBytes(direct, stored), stored.size());

    CMemFile in(bytes.data(), UINT(bytes.size()));
    CArchive ar(&in, CArchive::load);
    int32_t before = 0;
    int32_t after = 0;
    CDibImage loaded;
    ar >> before;
    loaded.Serialize(ar);
    ar >> after;
    EXPECT_EQ(before, kBefore);
    EXPECT_EQ(after, kAfter);
    ASSERT_TRUE(loaded.IsValid());
    EXPECT_EQ(std::memcmp(loaded.GetBits(), picture.GetBits(), 8), 0);
    EXPECT_EQ(loaded.GetColorTable()[3].rgbReserved, 0);
    // The stored table carries no flags. Loading counts the colours again, which sets the used
    // flag on entry 5, while the invisible flag of entry 3 is lost.
    EXPECT_EQ(loaded.GetColorTable()[5].rgbReserved, kColorUsed);
    EXPECT_EQ(loaded.GetUsedColors(), 3);
}

// A damaged stored picture of known length is skipped: the design reads on in step.
TEST(DibImage, ArchiveSkipsADamagedPictureOfKnownLength) {
    // Depth 7 is refused, but the file header still gives the length, so Serialize can step over
    // the rest and the next value is read from the right place.
    Bytes bytes = ArchiveAround(WithDepth(SmallBmp(), 7));
    CMemFile in(bytes.data(), UINT(bytes.size()));
    CArchive ar(&in, CArchive::load);
    int32_t before = 0;
    int32_t after = 0;
    CDibImage loaded;
    ar >> before;
    loaded.Serialize(ar);
    ar >> after;
    EXPECT_FALSE(loaded.IsValid());
    EXPECT_EQ(after, kAfter);
}

TEST(DibImage, ArchiveWithAnUnreadablePictureOfUnknownLengthThrows) {
    // Without the BM signature there is no length to trust. Reading on would take picture bytes
    // for later data, so the loader throws instead of returning an empty picture.
    Bytes bytes = ArchiveAround({'x', 'y', 'z', 1, 2, 3, 4, 5});
    CMemFile in(bytes.data(), UINT(bytes.size()));
    CArchive ar(&in, CArchive::load);
    int32_t before = 0;
    ar >> before;
    CDibImage loaded;
    EXPECT_THROW(loaded.Serialize(ar), CArchiveException);
}

TEST(DibImage, SaveAndLoadByPath) {
    CDibImage picture;
    MakePicture(picture, 3, 2, 8, ThreeIndexBits(), GreyTable(256));
    const std::string path = WriteTestFile("saved.bmp", {});
    EXPECT_EQ(picture.Save(path.c_str(), 4), 54u + 1024u + 8u);
    // Format 3 is recognised by sniffing but cannot be saved, and Save reports that with zero
    // bytes.
    EXPECT_EQ(picture.Save((path + ".pcx").c_str(), 3), 0u);
    CDibImage loaded;
    EXPECT_EQ(LoadPictureFile(path.c_str(), loaded), 0);
}

TEST(DibImage, MessagesAreInTheStringTable) {
    AddPictureTexte();
    char text[100] = {};
    ASSERT_GT(LoadString(nullptr, GetPictureErrorId(6), text, sizeof text), 0);
    // A hex escape takes in every hex digit that follows. Both end here because s and t are none;
    // a letter from a to f would need the string split.
    EXPECT_STREQ(text, "Falsche Bildgr\xF6sse in BMP");
    ASSERT_GT(LoadString(nullptr, GetPictureErrorId(96), text, sizeof text), 0);
    EXPECT_STREQ(text, "Unbekanntes Bildformat wird nicht unterst\xFCtzt");
}

// A pipe of a picture's name used to block the opening for ever; it and a
// folder give no picture, at once, with the open-error flag.
TEST(DibImage, APipeOrAFolderIsNoPictureAndFailsAtOnce) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillet_pictures_pipe_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // This makes the parent folder as well, which must exist before the pipe can be created in it.
    std::filesystem::create_directories(folder / "ordner.bmp");
    const std::string pipe = (folder / "pipe.bmp").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Should the opening block, a writer that comes and goes frees it.
    std::atomic<bool> done{false};
    // Opening a pipe for reading waits until a writer appears. The thread allows 100 * 50 ms = 5
    // seconds, well beyond the one-second limit below, so freeing a blocked Load cannot hide the
    // failure.
    std::thread watchdog([&] {
        for (int i = 0; i < 100 && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        while (!done) {
            // With O_NONBLOCK the opening fails at once when nobody reads, so the watchdog itself
            // cannot get stuck.
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    for (const std::string& name : {pipe, (folder / "ordner.bmp").string()}) {
        SCOPED_TRACE(name);
        const auto start = std::chrono::steady_clock::now();
        CDibImage picture;
        EXPECT_EQ(picture.Load(name.c_str()), 0u);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_FALSE(picture.IsValid());
        EXPECT_NE(picture.GetStatus() & kPictureOpenErrorFlag, 0);
    }
    // The flag must be set before the join, or the watchdog would loop for ever. The checks in the
    // loop are EXPECT, not ASSERT, because leaving early would destroy a joinable thread and end
    // the program.
    done = true;
    watchdog.join();
    std::filesystem::remove_all(folder);
}
