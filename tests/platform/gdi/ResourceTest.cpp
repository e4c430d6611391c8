// Resources by module and id, the current resource module, language files
// and icons.

#include "GdiTestSupport.h"

#include "platform/gdi/DibSection.h"
#include "platform/gdi/LanguageFile.h"
#include "platform/gdi/Resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Two modules share the id 1025 with different texts, so a lookup in the wrong module shows. Id
// 1026 exists in the program alone and serves to test the fallback.
class Resources : public ::testing::Test {
protected:
    void SetUp() override {
        program = gdi::ModuleHandle(gdi::kProgramModule);
        library = gdi::ModuleHandle("Kalvo");
        const StringResource programStrings[] = {{1025, "Bitmap anlegen"}, {1026, "Neu"}};
        const StringResource libraryStrings[] = {{1025, "Farbtabelle"}};
        gdi::AddStringResources(program, programStrings, 2);
        gdi::AddStringResources(library, libraryStrings, 1);
    }
    // The current resource module outlives a single test, so it is reset here. Tests can switch it
    // without restoring it themselves, even when an ASSERT ends them early.
    void TearDown() override { gdi::ResetResourceModule(); }

    // Creates the folders on the way and returns the full path. Binary mode keeps "\r\n" as
    // written. The stream is a temporary that closes at the end of its statement, so the file is
    // complete when the path is returned.
    std::string WriteFile(const std::string& name, const std::string& contents) {
        const auto path = std::filesystem::path(QUILLET_TEST_OUTPUT_DIR) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
        return path.string();
    }

    HINSTANCE program = nullptr;
    HINSTANCE library = nullptr;
};

TEST_F(Resources, OneIdInTwoModulesGivesTwoTexts) {
    EXPECT_EQ(AfxGetResourceHandle(), program);
    EXPECT_STREQ(LoadResourceString(1025), "Bitmap anlegen");
    char buffer[8];
    // Eight bytes hold seven characters and the terminator; the result counts the characters
    // without it.
    EXPECT_EQ(LoadString(library, 1025, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Farbtab");  // cut to the buffer
    EXPECT_TRUE(LoadResourceString(999).IsEmpty());
    // An unknown id must also empty the buffer, which still holds "Farbtab" from the call above.
    EXPECT_EQ(LoadString(nullptr, 999, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(Resources, TheScopeGuardSwitchesAndRestoresTheModule) {
    {
        CResourceModuleScope scope(library);
        EXPECT_EQ(AfxGetResourceHandle(), library);
        EXPECT_STREQ(LoadResourceString(1025), "Farbtabelle");
        {
            CResourceModuleScope inner(program);
            EXPECT_STREQ(LoadResourceString(1025), "Bitmap anlegen");
        }
        // The inner guard returns to the module that was current when it was made, the library,
        // and not to the program as a default.
        EXPECT_EQ(AfxGetResourceHandle(), library);
    }
    EXPECT_EQ(AfxGetResourceHandle(), program);
}

TEST_F(Resources, ALanguageFileReplacesTextsAndFallsBackForTheRest) {
    const std::string path =
        WriteFile("language/english.txt",
                  "QUILLET LANGUAGE 1\r\n; program texts\r\n1025=Create bitmap\\nnow\r\n\r\n");
    HINSTANCE english = gdi::LoadLanguageFile(path.c_str(), "Quillet english", program);
    ASSERT_NE(english, nullptr);
    AfxSetResourceHandle(english);
    EXPECT_STREQ(LoadResourceString(1025), "Create bitmap\nnow");
    // Id 1026 is not in the file, so the text comes from the module given as the third argument.
    EXPECT_STREQ(LoadResourceString(1026), "Neu");
}

TEST_F(Resources, DamagedLanguageFilesAreRefused) {
    const char* damaged[] = {
        "",                                   // no header
        "QUILLET LANGUAGE 2\n1=a\n",          // unknown version
        "QUILLET LANGUAGE 1\n1025 Create\n",  // no "="
        "QUILLET LANGUAGE 1\n65536=a\n",      // id out of range
        "QUILLET LANGUAGE 1\n-1=a\n",         // not a number
        "QUILLET LANGUAGE 1\n1=a\n1=b\n",     // an id twice
        "QUILLET LANGUAGE 1\n1=a\\q\n",       // unknown escape
        "QUILLET LANGUAGE 1\n1=a\\",          // cut escape
    };
    for (const char* text : damaged) {
        EXPECT_FALSE(
            gdi::ParseLanguageFile(reinterpret_cast<const uint8_t*>(text), std::strlen(text))
                .has_value())
            << text;
    }
    // The length is given because a NUL sits inside: 19 characters of header line and 6 more.
    // Measured with strlen, as in the loop above, the text would end at the NUL.
    const std::string nul("QUILLET LANGUAGE 1\n1=a\0b\n", 25);
    EXPECT_FALSE(gdi::ParseLanguageFile(reinterpret_cast<const uint8_t*>(nul.data()), nul.size())
                     .has_value());
    const std::string path =
        WriteFile("language/damaged.txt", "QUILLET LANGUAGE 1\n1025=x\nrest\n");
    EXPECT_EQ(gdi::LoadLanguageFile(path.c_str(), "Quillet damaged", program), nullptr);
    EXPECT_EQ(gdi::LoadLanguageFile("/nonexistent/language.txt", "Quillet none", program), nullptr);
    EXPECT_STREQ(LoadResourceString(1025), "Bitmap anlegen");
}

// A 2 x 2 24-bit bottom-up packed DIB: bottom row red, blue; top row white, black.
std::vector<uint8_t> PackedDib() {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = 2;
    header.biHeight = 2;
    header.biPlanes = 1;
    header.biBitCount = 24;
    // A row of two pixels has 6 bytes, padded to a multiple of 4, so 8; two rows make 16.
    std::vector<uint8_t> data(sizeof header + 16);
    std::memcpy(data.data(), &header, sizeof header);
    // Pixels are stored as blue, green, red, and the bottom row comes first: 0, 0, 255 is red,
    // 255, 0, 0 is blue, then two bytes of padding.
    const uint8_t rows[16] = {0, 0, 255, 255, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0};
    std::memcpy(data.data() + sizeof header, rows, 16);
    return data;
}

TEST_F(Resources, BitmapsLoadAsDeviceBitmapsOrDibSections) {
    const std::vector<uint8_t> dib = PackedDib();
    ASSERT_TRUE(gdi::AddBitmapResource(library, 300, dib.data(), dib.size()));
    // One byte short of the size that the header calls for.
    EXPECT_FALSE(gdi::AddBitmapResource(library, 301, dib.data(), dib.size() - 1));
    // The bitmap was added to the library only; the same id in the program finds nothing.
    EXPECT_EQ(LoadBitmap(program, MAKEINTRESOURCE(300)), nullptr);

    CBitmap device;
    // Attach hands the bitmap over to the CBitmap, which deletes it at the end of the test.
    device.Attach(LoadBitmap(library, MAKEINTRESOURCE(300)));
    CBitmap section;
    section.Attach(static_cast<HBITMAP>(
        LoadImage(library, MAKEINTRESOURCE(300), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    for (CBitmap* bitmap : {&device, &section}) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        ASSERT_NE(dc.SelectObject(bitmap), nullptr);
        // The row stored first is the bottom one, so red and blue appear at y = 1 and white at y =
        // 0.
        EXPECT_EQ(dc.GetPixel(0, 1), RGB(255, 0, 0));
        EXPECT_EQ(dc.GetPixel(1, 1), RGB(0, 0, 255));
        EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 255, 255));
    }
    BITMAP info;
    section.GetBitmap(&info);
    ASSERT_NE(info.bmBits, nullptr);
    EXPECT_EQ(static_cast<const uint8_t*>(info.bmBits)[2], 255);  // the red of the bottom row
}

TEST_F(Resources, CursorsKeepTheirHotSpotAndIconsDrawThroughTheirMask) {
    // Colours with alpha in the top byte: opaque red and opaque blue on the diagonal, the other
    // two fully transparent.
    const uint32_t pixels[4] = {0xFFFF0000u, 0x00000000u, 0x00000000u, 0xFF0000FFu};
    ASSERT_TRUE(gdi::AddCursorResource(library, {500, 2, 2, {1, 0}, pixels}));
    ASSERT_TRUE(gdi::AddIconResource(library, {501, 2, 2, {0, 0}, pixels}));
    HCURSOR cursor = LoadCursor(library, MAKEINTRESOURCE(500));
    ASSERT_NE(cursor, nullptr);
    // Id 501 is an icon, and a cursor lookup must not find it.
    EXPECT_EQ(LoadCursor(library, MAKEINTRESOURCE(501)), nullptr);
    ICONINFO info;
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 1u);
    EXPECT_EQ(info.yHotspot, 0u);
    // GetIconInfo hands out bitmaps that belong to the caller, who has to delete both.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    EXPECT_TRUE(DestroyCursor(cursor));
    EXPECT_FALSE(DestroyCursor(cursor));

    HICON icon = static_cast<HICON>(LoadImage(library, MAKEINTRESOURCE(501), IMAGE_ICON, 0, 0, 0));
    ASSERT_NE(icon, nullptr);
    Canvas canvas(3, 3);
    canvas.dc.DrawIcon(1, 1, icon);
    // Drawn at (1, 1), red lands there and blue at (2, 2). The two transparent pixels leave the
    // white canvas as it was.
    EXPECT_EQ(canvas.Picture(), Rows({"...", ".r.", "..b"}));
    DestroyIcon(icon);
}

}  // namespace
