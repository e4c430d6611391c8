// A language module's menus and dialog texts: the sections are read whole
// or refused whole, and a menu or dialog looked up while the module is the
// resource module is the program's with the module's texts and sizes.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "AppTestSupport.h"
#include "platform/ui/app/LanguageModule.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace apptest {
namespace {

// The temporary stream is flushed and closed at the end of the statement, so the whole file is on
// disk before a test loads it. Binary mode writes the line ends exactly as given.
void SchreibeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The length comes from strlen, so the parser gets the characters without the closing zero, and a
// text with a zero inside would be cut short there.
std::optional<ui::LanguageSections> Parse(const char* text) {
    return ui::ParseLanguageSections(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

class LanguageModuleTest : public UiTest {
protected:
    // The base set-up runs first, then the registries are emptied, and only then are the resources
    // added; a reset after AddResources would throw them away again.
    void SetUp() override {
        UiTest::SetUp();
        ui::ResetMenus();
        ui::ResetDialogResources();
        gdi::ResetResourceModule();
        AddResources();
        // Dialog 300 is registered for the program's own module. A language file names its items
        // by their place in this list: 0 is the "Programm" text, 1 the OK button.
        ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), 300,
                              {"Sprache", 0, 0, 0, 100, 50, "MS Sans Serif", 8,
                               {{-1, "STATIC", 0, "Programm", 4, 4, 40, 8}, {IDOK, "BUTTON", 0, "OK", 4, 30, 40, 14}}});
    }
    // A failed ASSERT leaves a test early, possibly with the language module still set as the
    // resource module, so the reset belongs here and not only in the test body.
    void TearDown() override {
        gdi::ResetResourceModule();
        ui::ResetMenus();
        ui::ResetDialogResources();
        UiTest::TearDown();
    }
};

// Each text has exactly one damaged spot under a valid header, and each must give no result at all
// rather than the sections read so far.
TEST_F(LanguageModuleTest, DamagedSectionsAreRefusedWhole) {
    const char* damaged[] = {
        "QUILLET LANGUAGE 1\n[MENU]\n",                   // no id
        "QUILLET LANGUAGE 1\n[TOOLBAR 2]\n",              // unknown kind
        "QUILLET LANGUAGE 1\n[MENU 65536]\n",             // id out of range
        "QUILLET LANGUAGE 1\n[MENU 2]\n[MENU 2]\n",       // a section twice
        "QUILLET LANGUAGE 1\n[MENU 2]\n0=a\n0=b\n",       // an item twice
        "QUILLET LANGUAGE 1\n[MENU 2]\n1000=a\n",         // index out of range
        "QUILLET LANGUAGE 1\n[MENU 2]\n0\n",              // no "="
        "QUILLET LANGUAGE 1\n[DIALOG 3]\nsize=1\n",       // one number
        "QUILLET LANGUAGE 1\n[DIALOG 3]\n0.rect=1,2,3\n", // three numbers
        "QUILLET LANGUAGE 1\n[DIALOG 3]\n0=a\\q\n",       // bad escape
        "QUILLET LANGUAGE 1\n[DIALOG 3]\ntitle=a\n",      // unknown key
    };
    for (const char* text : damaged) {
        EXPECT_FALSE(Parse(text).has_value()) << text;
    }
    // What the parser must accept: a key line before the first section, a comment line, and a menu
    // that starts at index 2. The indices 0 and 1 that were left out become empty strings, so the
    // list has three entries.
    const auto gut = Parse("QUILLET LANGUAGE 1\n1=x\n[MENU 2]\n; comment\n2=&File > E&xit\n[DIALOG 3]\n"
                           "caption=Language\nsize=120,50\n0=Program\n0.rect=4,4,60,8\n");
    ASSERT_TRUE(gut.has_value());
    EXPECT_EQ(gut->menus.at(2), (std::vector<std::string>{"", "", "&File > E&xit"}));
    EXPECT_EQ(gut->dialogs.at(3).texts.at(0), "Program");
}

TEST_F(LanguageModuleTest, TheModuleGivesTheProgramsMenuAndDialogItsTexts) {
    const std::string path = std::string(std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "/tmp") +
                             "/language_module_test.lng";
    // The file gives texts for the menu entries 0 and 2 only; entry 1 is the separator. The tab is
    // written as a backslash and a t, an escape of the file format, not as a tab character.
    SchreibeText(path,
                 "QUILLET LANGUAGE 1\n[MENU " + std::to_string(kMainId) +
                     "]\n0=&File > &New\\tCtrl+N\n2=&File > E&xit\n[DIALOG 300]\ncaption=Language\n"
                     "size=120,50\n0=Program\n0.rect=4,4,60,8\n");
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    // Loading alone does not switch the language: the lookups below go to the module only after
    // AfxSetResourceHandle has made it the resource module.
    const HINSTANCE english = ui::LoadLanguageModule(path.c_str(), "LanguageModuleTest", program);
    ASSERT_NE(english, nullptr);
    AfxSetResourceHandle(english);

    // The separator follows its popup's new name.
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMainId));
    // One popup proves that the separator moved along: had it stayed under "&Datei", the bar would
    // hold a second popup.
    ASSERT_EQ(menu.GetMenuItemCount(), 1u);
    CString text;
    menu.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&File");
    CMenu* datei = menu.GetSubMenu(0);
    ASSERT_EQ(datei->GetMenuItemCount(), 3u);
    // The item is found by the program's command id 32786, so the module replaced its text and
    // left its id alone.
    datei->GetMenuString(32786, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "E&xit");
    menu.DestroyMenu();

    const ui::DialogResource* dialog = ui::FindDialogResource(nullptr, 300);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "Language");
    EXPECT_EQ(dialog->rect.right - dialog->rect.left, 120);
    EXPECT_EQ(dialog->items[0].text, "Program");
    // The four numbers of a rect are left, top, width and height: 4 + 60 = 64, where the program's
    // own item ends at 4 + 40 = 44.
    EXPECT_EQ(dialog->items[0].rect.right, 64);
    // The module has no line for item 1, so the program's text shows through.
    EXPECT_EQ(dialog->items[1].text, "OK");

    // The program's own module keeps its German.
    gdi::ResetResourceModule();
    // The same lookup with a null instance now answers from the program, so the module's texts
    // were not written into the program's template.
    EXPECT_EQ(ui::FindDialogResource(nullptr, 300)->caption, "Sprache");
    ASSERT_TRUE(menu.LoadMenu(kMainId));
    menu.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&Datei");
    menu.DestroyMenu();
    std::remove(path.c_str());
}

}  // namespace
}  // namespace apptest
