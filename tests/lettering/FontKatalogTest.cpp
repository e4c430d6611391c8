// The font catalogue, font references, the recently used fonts and the letter
// copy buffer.

#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ProgramFolders.h"
#include "lettering/LetterCopyBuffer.h"
#include "lettering/katalog/FontKatalog.h"
#include "lettering/katalog/FontMru.h"
#include "lettering/katalog/FontReference.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "platform/core/Profile.h"
#include "platform/core/StringList.h"

namespace {

class FontKatalog : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep parallel runs out of each other's folders.
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillet_lettering_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "fonts");
        // The recently used list is read and written through this profile. The folder was just
        // recreated, so no ini file from an earlier run can supply entries.
        SetProgramProfileName((m_folder / "VezEzerevu8.ini").string().c_str());
        ResetPfade();
        SetFontListChanged(false);
    }
    void TearDown() override {
        // Profile name, paths and changed flag outlive the fixture object, so they are put back
        // before the folder they refer to disappears.
        SetProgramProfileName(nullptr);
        ResetPfade();
        SetFontListChanged(false);
        std::filesystem::remove_all(m_folder);
    }

    std::string Fonts() const { return (m_folder / "fonts").string(); }
    // The temporary stream closes at the end of the statement, so the file is on disk when the
    // method returns.
    void Datei(const std::string& name) const { std::ofstream(m_folder / "fonts" / name) << "x"; }

    static std::vector<std::string> Liste(const CStringList& list) {
        std::vector<std::string> items;
        // GetNext returns the current entry and advances pos, which becomes null after the last
        // one; hence no step in the loop head.
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
            items.emplace_back(list.GetNext(pos));
        }
        return items;
    }

    std::filesystem::path m_folder;
};

TEST_F(FontKatalog, ExtensionsDecideFontFilesAndKinds) {
    struct Fall {
        const char* path;
        WORD kind;
    };
    // Case is ignored and the last extension decides, so "j.VFont.bak" is no font. A name without
    // a dot or without a stem gives 0. The DBCS kinds are the plain ones plus 64: 12 becomes 76,
    // 13 becomes 77.
    const Fall cases[] = {
        {"a.VFont", 5},         {"b.pfont", 8},        {"C:\\x\\c.SFONT", 9}, {"d.TFont", 12},
        {"e.RFont", 13},        {"f.TFontDBCS", 76},   {"g.rfontdbcs", 77},   {"h.OFont", 0},
        {"i.txt", 0},           {"VFont", 0},          {".VFont", 0},         {"j.VFont.bak", 0},
    };
    for (const Fall& c : cases) {
        EXPECT_EQ(GetFontArt(c.path), c.kind) << c.path;
        EXPECT_EQ(IsFontFile(c.path), c.kind != 0) << c.path;
    }
    // Backslash and slash both end the folder part, and a space in the title survives.
    EXPECT_EQ(std::string(GetAlphabetName("C:\\Alphabete\\Block Schrift.RFont")), "Block Schrift");
    EXPECT_EQ(std::string(GetAlphabetName("/daten/Serif.TFontDBCS")), "Serif");
}

TEST_F(FontKatalog, ListsEveryFontFileInTitleOrder) {
    for (const char* name : {"Zeta.VFont", "Alpha.RFont", "Beta.PFont", "Gamma.TFontDBCS", "Delta.SFont",
                             "Eta.TFont", "Theta.RFontDBCS", "Omega.OFont", "liesmich.txt"}) {
        Datei(name);
    }
    // A folder with a font extension must not be counted as a font; the count of 7 below would
    // otherwise be 8.
    std::filesystem::create_directories(m_folder / "fonts" / "Ordner.VFont");
    SetPfad(kPfadSchriften, Fonts().c_str());

    CStringList list;
    // An entry left from before shows that listing replaces the content instead of appending to
    // it.
    list.AddTail("stale");
    ASSERT_EQ(GetFontList(list), 7);
    std::vector<std::string> titles;
    std::vector<int> kinds;
    for (const std::string& entry : Liste(list)) {
        CString title, date;
        WORD kind = 0;
        ASSERT_TRUE(SplitFontEntry(entry.c_str(), title, date, kind)) << entry;
        titles.emplace_back(title);
        kinds.push_back(kind);
        // "%d.%m.%Y": day and month two digits, the year four.
        ASSERT_EQ(date.GetLength(), 10) << entry;
        EXPECT_EQ(date.GetAt(2), '.');
        EXPECT_EQ(date.GetAt(5), '.');
        // The kind is written with two digits, so the third character from the end is the tab
        // before it.
        EXPECT_EQ(entry.substr(entry.size() - 3, 1), "\t");
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Alpha", "Beta", "Delta", "Eta", "Gamma", "Theta", "Zeta"}));
    // Kinds in the order of the sorted titles: Alpha is an RFont, 13, and Zeta a VFont, 5, which
    // its entry pads to "05".
    EXPECT_EQ(kinds, (std::vector<int>{13, 8, 9, 12, 76, 77, 5}));
    const std::string last = Liste(list).back();
    EXPECT_EQ(last.substr(last.size() - 3), "\t05");

    // A folder that does not exist gives 0 and still empties the list filled above.
    EXPECT_EQ(GetFontList(CString((m_folder / "fehlt").string().c_str()), list), 0);
    EXPECT_TRUE(list.IsEmpty());
    ResetPfade();
    EXPECT_EQ(GetFontList(list), 0);
}

TEST_F(FontKatalog, SplitRefusesTextsThatAreNoEntries) {
    CString title, date;
    WORD kind = 0;
    // In turn: no fields, one field, no kind, an empty title, an empty kind, a kind that is not a
    // number, and one with too many digits.
    for (const char* text : {"", "Titel", "Titel\t1.1.2026", "\t1.1.2026\t05", "Titel\t1.1.2026\t",
                             "Titel\t1.1.2026\tx5", "Titel\t1.1.2026\t12345"}) {
        EXPECT_FALSE(SplitFontEntry(text, title, date, kind)) << text;
    }
}

TEST_F(FontKatalog, ReferenceFolderAndResolution) {
    Datei("Block.TFont");
    Datei("liesmich.txt");
    SetPfad(kPfadSchriften, "/gibt/es/nicht");
    CFontReference ref("block");
    EXPECT_EQ(std::string(ref.GetFolder()), "/gibt/es/nicht");

    // An empty name, a plain file and a missing folder are refused, and a refusal leaves the
    // folder set before in place.
    EXPECT_FALSE(ref.SetFolder(""));
    EXPECT_FALSE(ref.SetFolder((m_folder / "fonts" / "liesmich.txt").string().c_str()));
    EXPECT_FALSE(ref.SetFolder((m_folder / "fehlt").string().c_str()));
    EXPECT_EQ(std::string(ref.GetFolder()), "/gibt/es/nicht");
    EXPECT_FALSE(ref.Resolve());

    ASSERT_TRUE(ref.SetFolder(Fonts().c_str()));
    // "block" finds Block.TFont although the case differs, and the kind 12 is taken from the file
    // found.
    EXPECT_TRUE(ref.Resolve());
    EXPECT_EQ(ref.m_nArt, 12);
    EXPECT_FALSE(ref.GetPath().IsEmpty());

    // Names with path separators, an empty name and an unknown one do not resolve, even with a
    // valid folder, and leave the path empty.
    for (const char* name : {"..\\Block", "a/b", "", "Nichts"}) {
        CFontReference other(name);
        ASSERT_TRUE(other.SetFolder(Fonts().c_str()));
        EXPECT_FALSE(other.Resolve()) << name;
        EXPECT_TRUE(other.GetPath().IsEmpty()) << name;
    }
}

TEST_F(FontKatalog, ChangedFlagIsProcessWide) {
    EXPECT_FALSE(IsFontListChanged());
    SetFontListChanged();
    EXPECT_TRUE(IsFontListChanged());
    SetFontListChanged(false);
    EXPECT_FALSE(IsFontListChanged());
}

TEST_F(FontKatalog, RecentlyUsedFontsMoveUpAndDown) {
    CStringList mru;
    GetMruFonts(mru);
    EXPECT_TRUE(mru.IsEmpty());

    // Ten places for eleven fonts: the newest stands first, so Font11 to Font2 remain.
    for (int i = 1; i <= 11; ++i) {
        AddMruFont(CString(("Font" + std::to_string(i)).c_str()));
    }
    GetMruFonts(mru);
    std::vector<std::string> expected;
    for (int i = 11; i >= 2; --i) {
        expected.push_back("Font" + std::to_string(i));
    }
    EXPECT_EQ(Liste(mru), expected) << "the eleventh pushes the first out";

    AddMruFont("font5");  // a duplicate in another case moves to the top
    GetMruFonts(mru);
    ASSERT_EQ(mru.GetCount(), 10);
    EXPECT_EQ(std::string(mru.GetHead()), "font5");
    const std::vector<std::string> items = Liste(mru);
    EXPECT_EQ(std::count(items.begin(), items.end(), std::string("Font5")), 0);

    // The order before is font5, Font11, Font10 and so on, so removing the second entry brings
    // Font10 to index 1.
    RemoveMruFont("FONT11");
    GetMruFonts(mru);
    EXPECT_EQ(mru.GetCount(), 9);
    EXPECT_EQ(Liste(mru)[1], "Font10") << "the following ones move up";
    // The default "?" tells a key holding an empty text from a key that is absent.
    EXPECT_EQ(GetProfileString("Monogramm", "MRUFontList10", "?"), "") << "number ten emptied";

    AddMruFont("");
    GetMruFonts(mru);
    EXPECT_EQ(mru.GetCount(), 9);
}

TEST_F(FontKatalog, RecentlyUsedSkipsEmptyKeys) {
    WriteProfileString("Monogramm", "MRUFontList2", "Zwei");
    WriteProfileString("Monogramm", "MRUFontList7", "Sieben");
    CStringList mru;
    GetMruFonts(mru);
    EXPECT_EQ(Liste(mru), (std::vector<std::string>{"Zwei", "Sieben"}));
    // Adding closes the gaps: Eins takes key 1, Zwei key 2, and Sieben moves from key 7 to key 3.
    AddMruFont("Eins");
    EXPECT_EQ(GetProfileString("Monogramm", "MRUFontList3", ""), "Sieben");
}

TEST(LetterCopyBuffer, HoldsOneBlockOrNone) {
    CLetterCopyBuffer buffer;
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_EQ(buffer.Take(), nullptr);
    auto first = std::make_unique<CGruppe>();
    const CBaustein* firstPtr = first.get();
    buffer.Put(std::move(first));
    buffer.Put(std::make_unique<CGruppe>());
    // The old pointer serves as an address to compare and is not dereferenced, because Put has
    // replaced the first block. The second block was created while the first still existed, so the
    // addresses must differ.
    EXPECT_NE(buffer.Peek(), firstPtr);
    std::unique_ptr<CBaustein> taken = buffer.Take();
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(buffer.IsEmpty());
    buffer.Put(std::move(taken));
    buffer.Clear();
    EXPECT_TRUE(buffer.IsEmpty());
}

}  // namespace
