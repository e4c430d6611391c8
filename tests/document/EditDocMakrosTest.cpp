// Macro and stencil files carried inside the design: the written section,
// and reading them back into the folders with renaming, name checks and
// length checks.

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "common/ProgramFolders.h"
#include "document/ArchivHilfe.h"
#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "model/blocks/Baustein.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ObList.h"
#include "platform/core/StringList.h"

namespace {

namespace fs = std::filesystem;

// A block whose objects name fixed macros and stencils and keep the
// renamings they are told.
class NamenBaustein : public CBaustein {
public:
    // Hands the names over in the stored order, duplicates and odd names included, so that sorting
    // them out is left to the document.
    void CollectMakroNames(CStringList& names) const override {
        for (const CString& n : m_Makros) names.AddTail(n);
    }
    void CollectSchabloneNames(CStringList& names) const override {
        for (const CString& n : m_Stencils) names.AddTail(n);
    }
    void RenameMakros(const CStringList& renamings) override { Merke(renamings); }
    void RenameSchablonen(const CStringList& renamings) override { Merke(renamings); }

    std::vector<CString> m_Makros;
    std::vector<CString> m_Stencils;
    std::vector<CString> m_Umbenannt;

private:
    // GetNext returns the entry and moves pos on, which is why the loop header has no step. An
    // entry is one string of the form "old|new", such as "m|m-1". Macro and stencil renamings end
    // up in the same list, so a test reads one kind of section per document.
    void Merke(const CStringList& renamings) {
        for (POSITION pos = renamings.GetHeadPosition(); pos != nullptr;) {
            m_Umbenannt.push_back(renamings.GetNext(pos));
        }
    }
};

// A design whose stitch sequence is exactly one NamenBaustein. The document learns the used file
// names, and passes renamings on, through GetStichfolge, so a test steers it by filling
// m_Baustein. The list holds the address of the member and does not own it.
class NamenDoc : public CEdit_Doc {
public:
    NamenDoc() { m_Folge.AddTail(&m_Baustein); }
    const CObList* GetStichfolge() const override { return &m_Folge; }
    NamenBaustein m_Baustein;

private:
    CObList m_Folge;
};

class EditDocMakrosTest : public DocumentUmgebung {
protected:
    void SetUp() override {
        // The base set-up comes first because the two folders are made inside m_folder. TearDown
        // runs the other way round and resets the paths before the base cleans up.
        DocumentUmgebung::SetUp();
        m_makros = m_folder / "makros";
        m_stencils = m_folder / "stencils";
        fs::create_directories(m_makros);
        fs::create_directories(m_stencils);
        SetPfad(kPfadMakros, CString(m_makros.string().c_str()));
        SetPfad(kPfadSchablonen, CString(m_stencils.string().c_str()));
    }
    void TearDown() override {
        ResetPfade();
        DocumentUmgebung::TearDown();
    }

    static void Schreibe(const fs::path& pfad, const std::string& inhalt) {
        // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
        // statement, so the file is complete before the next step reads it.
        std::ofstream(pfad, std::ios::binary) << inhalt;
    }
    // A missing file reads as an empty string, so a comparison with expected content fails cleanly
    // instead of breaking off the test.
    static std::string Inhalt(const fs::path& pfad) {
        std::ifstream datei(pfad, std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    }
    // A section as the writer forms it, from (name, content) pairs.
    static std::vector<BYTE> Abschnitt(const std::vector<std::pair<std::string, std::string>>& dateien) {
        return Speichere([&](CArchive& ar) {
            for (const auto& [name, inhalt] : dateien) {
                // The length is a four-byte field, so the cast is needed: writing size_t itself
                // would change the layout.
                ar << CString(name.c_str()) << uint32_t(inhalt.size());
                ar.Write(inhalt.data(), UINT(inhalt.size()));
            }
            // The empty name ends the section. It takes one zero byte, the last byte in the
            // expected vectors of the writer test.
            ar << CString();
        });
    }

    fs::path m_makros;
    fs::path m_stencils;
};

TEST_F(EditDocMakrosTest, WrittenSectionHoldsTheNamedFilesPresent) {
    Schreibe(m_makros / "a.mak", "xyz");
    Schreibe(m_stencils / "s", "12");
    NamenDoc doc;
    // Of these four names only the first leaves an entry: "fehlt" has no file, the second "a.mak"
    // is a repeat and "../a.mak" is no plain name.
    doc.m_Baustein.m_Makros = {"a.mak", "fehlt", "a.mak", "../a.mak"};
    doc.m_Baustein.m_Stencils = {"s"};
    // Name length 5 and the name, the content length 3 as four bytes with the low byte first, the
    // content, then the end byte.
    const std::vector<BYTE> erwartet = {5, 'a', '.', 'm', 'a', 'k', 3, 0, 0, 0, 'x', 'y', 'z', 0};
    EXPECT_EQ(Speichere([&](CArchive& ar) { doc.SchreibeMakros(ar); }), erwartet);
    const std::vector<BYTE> stencils = {1, 's', 2, 0, 0, 0, '1', '2', 0};
    EXPECT_EQ(Speichere([&](CArchive& ar) { doc.SchreibeStencils(ar); }), stencils);

    // Without a folder the section is only its end.
    ResetPfade();
    // The files are still on disk here; just the path setting is gone. The end byte must be
    // written all the same, or a reader would take whatever follows for a name.
    EXPECT_EQ(Speichere([&](CArchive& ar) { doc.SchreibeMakros(ar); }), std::vector<BYTE>{0});
}

TEST_F(EditDocMakrosTest, ReadingPlacesFilesAndRenamesOnConflict) {
    struct Fall {
        const char* name;
        std::vector<std::pair<std::string, std::string>> vorhanden;
        BOOL umbenannt;
        const char* datei;  // where the content lands
        std::vector<CString> renamings;
    };
    // "alt" and "neu" have the same length, so the conflict can be seen only by comparing
    // contents, not sizes.
    const std::vector<Fall> faelle = {
        {"new file", {}, FALSE, "m", {}},
        {"same file there", {{"m", "neu"}}, FALSE, "m", {}},
        {"other file there", {{"m", "alt"}}, TRUE, "m-1", {"m|m-1"}},
        {"first free number", {{"m", "alt"}, {"m-1", "alt"}}, TRUE, "m-2", {"m|m-2"}},
    };
    for (const Fall& f : faelle) {
        // Each case starts with an empty folder, since the case before it has left its own "m"
        // there.
        fs::remove_all(m_makros);
        fs::create_directories(m_makros);
        for (const auto& [name, inhalt] : f.vorhanden) Schreibe(m_makros / name, inhalt);
        NamenDoc doc;
        doc.m_Baustein.m_Makros = {"m"};
        BOOL ergebnis = FALSE;
        Lade(Abschnitt({{"m", "neu"}}), [&](CArchive& ar) { ergebnis = doc.LeseMakros(ar); });
        EXPECT_EQ(ergebnis, f.umbenannt) << f.name;
        EXPECT_EQ(Inhalt(m_makros / f.datei), "neu") << f.name;
        EXPECT_EQ(doc.m_Baustein.m_Umbenannt, f.renamings) << f.name;
        // A renaming changes the names held by the design's objects, so the design has to be saved
        // again; placing a file under its own name does not touch it.
        EXPECT_EQ(doc.IsModified(), f.umbenannt) << f.name;
        // No temporary file stays behind.
        EXPECT_EQ(size_t(std::distance(fs::directory_iterator(m_makros), fs::directory_iterator())),
                  f.vorhanden.size() + (f.umbenannt || f.vorhanden.empty() ? 1 : 0))
            << f.name;
    }
}

// Names that are no plain names are skipped with their bytes; the entries
// after them are still read.
TEST_F(EditDocMakrosTest, NamesLeadingOutOfTheFolderAreSkipped) {
    NamenDoc doc;
    // The design names the bad entries too. Otherwise they would be passed over as unused and the
    // name check would not be tested.
    doc.m_Baustein.m_Stencils = {"../x", "..", "a/b", "gut"};
    // "gut" stands last on purpose: it is found only if the 5, 1 and 1 content bytes of the
    // refused entries were consumed.
    Lade(Abschnitt({{"../x", "boese"}, {"..", "b"}, {"a/b", "c"}, {"gut", "ok"}}),
         [&](CArchive& ar) { EXPECT_FALSE(doc.LeseStencils(ar)); });
    EXPECT_FALSE(fs::exists(m_folder / "x"));
    EXPECT_FALSE(fs::exists(m_stencils / "a"));
    EXPECT_EQ(Inhalt(m_stencils / "gut"), "ok");
    EXPECT_EQ(size_t(std::distance(fs::directory_iterator(m_stencils), fs::directory_iterator())), 1u);
    // The test folder holds only what the set-up made.
    std::vector<std::string> eintraege;
    for (const auto& e : fs::directory_iterator(m_folder)) eintraege.push_back(e.path().filename());
    // The order of a directory listing is unspecified, so the names are sorted before the
    // comparison.
    std::sort(eintraege.begin(), eintraege.end());
    EXPECT_EQ(eintraege, (std::vector<std::string>{"makros", "stencils"}));
}

// A link of the name that leads out of the folder, even to nothing, is
// never written through.
TEST_F(EditDocMakrosTest, ALinkOfTheNameIsNotWrittenThrough) {
    // The link's target does not exist. fs::exists follows links and would call "m" free, while
    // opening it for writing would create "draussen". The reader has to treat the name as taken,
    // which leads to "m-1".
    fs::create_symlink(m_folder / "draussen", m_makros / "m");
    NamenDoc doc;
    doc.m_Baustein.m_Makros = {"m"};
    Lade(Abschnitt({{"m", "neu"}}), [&](CArchive& ar) { EXPECT_TRUE(doc.LeseMakros(ar)); });
    EXPECT_FALSE(fs::exists(m_folder / "draussen"));
    EXPECT_EQ(Inhalt(m_makros / "m-1"), "neu");
}

TEST_F(EditDocMakrosTest, ALengthBeyondTheArchiveIsRefused) {
    auto bytes = Abschnitt({{"m", "abc"}});
    // Byte 0 is the name length, byte 1 the "m", bytes 2 to 5 the content length. FF 00 00 7F is
    // 2130706687, still positive as a signed number, while three content bytes and the end byte
    // follow.
    bytes[2] = 0xFF;  // length 0xFF... beyond the bytes left
    bytes[5] = 0x7F;
    NamenDoc doc;
    EXPECT_THROW(Lade(bytes, [&](CArchive& ar) { doc.LeseMakros(ar); }), CArchiveException);
    EXPECT_FALSE(fs::exists(m_makros / "m"));
}

TEST_F(EditDocMakrosTest, TheSearchForAFreeNameEnds) {
    Schreibe(m_makros / "m", "alt");
    // Together with "m" itself this occupies every name the search may try, up to "m-999", with
    // other content.
    for (int n = 1; n <= 999; ++n) Schreibe(m_makros / ("m-" + std::to_string(n)), "alt");
    NamenDoc doc;
    doc.m_Baustein.m_Makros = {"m", "n"};
    // "m" finds no place and is dropped without a renaming, so the result is FALSE and the design
    // stays unmodified. The entry after it is still placed.
    Lade(Abschnitt({{"m", "neu"}, {"n", "neu"}}),
         [&](CArchive& ar) { EXPECT_FALSE(doc.LeseMakros(ar)); });
    EXPECT_FALSE(fs::exists(m_makros / "m-1000"));
    EXPECT_EQ(Inhalt(m_makros / "n"), "neu");
    EXPECT_FALSE(doc.IsModified());
}

// Only the files the design's objects name are placed, each once: entries
// nobody uses (a damaged or hostile file may carry thousands) write nothing.
TEST_F(EditDocMakrosTest, OnlyNamedFilesArePlacedAndEachOnce) {
    NamenDoc doc;
    // Named in the opposite order to the section, so placing must not depend on the order of the
    // names.
    doc.m_Baustein.m_Makros = {"b", "a"};
    std::vector<std::pair<std::string, std::string>> dateien;
    for (int i = 0; i < 3000; ++i) {
        dateien.emplace_back("x" + std::to_string(i), "unbenutzt");
    }
    dateien.emplace_back("a", "erstes");
    // The second "a" has other content but must not count as a conflict; that would create "a-1"
    // and return TRUE.
    dateien.emplace_back("a", "zweites");
    dateien.emplace_back("b", "bee");
    Lade(Abschnitt(dateien), [&](CArchive& ar) { EXPECT_FALSE(doc.LeseMakros(ar)); });
    EXPECT_EQ(Inhalt(m_makros / "a"), "erstes");
    EXPECT_EQ(Inhalt(m_makros / "b"), "bee");
    EXPECT_EQ(size_t(std::distance(fs::directory_iterator(m_makros), fs::directory_iterator())), 2u);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(EditDocMakrosTest, TemplateSection) {
    CEdit_Doc ohne;
    const auto leer = Speichere([&](CArchive& ar) { ohne.SchreibeSchablone(ar); });
    EXPECT_EQ(leer, std::vector<BYTE>{0});

    CEdit_Doc mit;
    mit.GetSchablone()->m_strName = "T";
    const auto bytes = Speichere([&](CArchive& ar) { mit.SchreibeSchablone(ar); });
    // Guards the iterators below: the class name takes bytes 1 to 13, so begin() + 14 must exist.
    ASSERT_GT(bytes.size(), 14u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 14), "SchablonePara");

    CEdit_Doc ziel;
    // GetSchablone creates the descriptor on demand. Reading an empty section must then remove it
    // again.
    ziel.GetSchablone();
    Lade(leer, [&](CArchive& ar) { EXPECT_FALSE(ziel.LeseSchablone(ar)); });
    EXPECT_FALSE(ziel.HasSchablone());
    Lade(bytes, [&](CArchive& ar) { ziel.LeseSchablone(ar); });
    // Must be asked before GetSchablone, which would otherwise create a fresh descriptor and hide
    // that nothing was read.
    ASSERT_TRUE(ziel.HasSchablone());
    EXPECT_EQ(ziel.GetSchablone()->m_strName, CString("T"));
}

}  // namespace
