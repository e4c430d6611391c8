// The help file's map: a help id finds its page in the page folder; an id
// without one, a page that is missing and every reference that would leave
// the page folder find the contents instead.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/app/WinApp.h"
#include "platform/ui/help/HelpFile.h"

namespace {

namespace fs = std::filesystem;

void Schreibe(const fs::path& pfad, const std::string& text) {
    fs::create_directories(pfad.parent_path());
    std::ofstream(pfad, std::ios::binary) << text;
}

class HelpFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_ordner = fs::temp_directory_path() / ("hilfedatei_" + std::to_string(::getpid()));
        fs::remove_all(m_ordner);
        for (const char* seite : {"Seiten/index.html", "Seiten/datei.html", "Seiten/unter/tief.html", "geheim.html"}) {
            Schreibe(m_ordner / seite, "<html><title>t</title></html>");
        }
    }
    void TearDown() override { fs::remove_all(m_ordner); }
    std::string Karte(const std::string& ordnerZeile, const std::string& themen) {
        const fs::path datei = m_ordner / "Test.hilfe";
        Schreibe(datei, "[Hilfe]\r\n" + ordnerZeile + "Inhalt=index.html\r\n[Themen]\r\n" + themen);
        return datei.string();
    }
    fs::path m_ordner;
};

TEST_F(HelpFileTest, AnIdFindsItsPageAndEverythingElseTheContents) {
    ui::HelpFile hilfe;
    ASSERT_TRUE(hilfe.Open(Karte("Ordner=Seiten\r\n",
                                 "0x18000=datei.html#neu\r\n"
                                 "0x18001=unter\\tief.html\r\n"
                                 "0x18002=fehlt.html\r\n"
                                 "0x18003=..\\geheim.html\r\n"
                                 "0x18004=/etc/passwd\r\n"
                                 "0x18005=unter/../../geheim.html\r\n"
                                 "0x18006=\r\n")));
    const struct {
        DWORD_PTR id;
        const char* seite;
        bool eigene;
    } faelle[] = {
        {HID_BASE_COMMAND + 32768, "datei.html#neu", true},
        {HID_BASE_COMMAND + 32769, "unter\\tief.html", true},
        {HID_BASE_COMMAND + 32770, "index.html", false},  // a missing page
        {HID_BASE_COMMAND + 32771, "index.html", false},  // out of the folder
        {HID_BASE_COMMAND + 32772, "index.html", false},  // an absolute name
        {HID_BASE_COMMAND + 32773, "index.html", false},  // out by a detour
        {HID_BASE_COMMAND + 32774, "index.html", false},  // an empty entry
        {HID_BASE_RESOURCE + 7, "index.html", false},     // not in the map
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.id);
        EXPECT_EQ(hilfe.GetPage(fall.id), fall.seite);
        EXPECT_EQ(hilfe.HasPage(fall.id), fall.eigene);
        EXPECT_TRUE(fs::is_regular_file(hilfe.PageFile(hilfe.GetPage(fall.id))));
    }
    EXPECT_EQ(fs::path(hilfe.PageFile("unter\\tief.html#x")), m_ordner / "Seiten" / "unter" / "tief.html");
    EXPECT_EQ(hilfe.PageFile("../geheim.html"), "");
}

TEST_F(HelpFileTest, APageFolderOutsideTheHelpFilesFolderIsRefused) {
    ui::HelpFile hilfe;
    for (const char* zeile : {"Ordner=..\\\r\n", "Ordner=/tmp\r\n", "Ordner=Seiten\\..\\..\r\n"}) {
        SCOPED_TRACE(zeile);
        EXPECT_FALSE(hilfe.Open(Karte(zeile, "")));
        EXPECT_FALSE(hilfe.IsOpen());
    }
    EXPECT_FALSE(hilfe.Open((m_ordner / "fehlt.hilfe").string()));
    // Without a folder the pages lie beside the help file.
    ASSERT_TRUE(hilfe.Open(Karte("", "0x18000=geheim.html\r\n")));
    EXPECT_TRUE(hilfe.HasPage(HID_BASE_COMMAND + 32768));
}

}  // namespace
