// The character table over fonts built in memory and the alphabet manager
// over a font folder, driven through the modal hook.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <QDir>

#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "common/ProgramFolders.h"
#include "lettering/dialoge/AlphabeteVerwaltungDlg.h"
#include "lettering/dialoge/LetteringResources.h"
#include "lettering/dialoge/ZeichentabelleDlg.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "platform/core/StringList.h"

namespace {

// Dialog tests queue a script step, call DoModal, and let the step work the controls while the
// modal loop runs; results are copied into locals and checked once the dialog has closed. The
// fonts for the character table are built in memory, while the alphabet manager reads a temporary
// folder through the fonts path. Two plain tests check the code selection and the catalogue filter
// without opening a window.
class LetteringDialoge : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        AddLetteringResources();
    }

    // QImage::save does not create folders, so the output folder is made first. The result tells
    // whether the picture was written.
    static bool Picture(HWND window, const char* name) {
        const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/lettering";
        QDir().mkpath(folder);
        return CWnd::FromHandle(window)->GetWidget()->grab().toImage().save(folder + "/" + name);
    }

    // Each entry is followed by a semicolon, so one string comparison covers content, order and
    // number.
    static CString Liste(ui::DialogDriver& d, int id) {
        auto* list = static_cast<CListBox*>(CWnd::FromHandle(d.Item(id)));
        CString all;
        for (int i = 0; i < list->GetCount(); ++i) {
            CString entry;
            list->GetText(i, entry);
            all += entry + ";";
        }
        return all;
    }
};

// A glyph font holding glyphs for the codes (no stitches each).
void GlyphSchrift(CSchrift& font, std::initializer_list<WORD> codes) {
    // The font's glyph data stays empty here, which the case with a glyph outside its data relies
    // on.
    font.m_nArt = kSchriftVFont;
    for (const WORD code : codes) {
        SchriftGlyph glyph;
        glyph.code = code;
        font.m_Glyphen.push_back(glyph);
    }
}

// An alphabet of the kind holding letters for the codes.
void Alphabet(CSchrift& font, WORD art, std::initializer_list<WORD> codes) {
    font.m_nArt = art;
    for (const WORD code : codes) {
        auto letter = std::make_unique<CLagenBuchstabe>();
        letter->m_nCharCode = code;
        font.m_Alphabet.push_back(std::move(letter));
    }
}

// Each code is followed by a space, the last one too, so expected texts end in one.
std::string Text(const std::vector<WORD>& codes) {
    std::string s;
    for (const WORD code : codes) {
        s += std::to_string(code) + " ";
    }
    return s;
}

TEST(Zeichentabelle, CodesWithAGlyph) {
    struct Fall {
        const char* name;
        void (*build)(CSchrift&);
        const char* codes;
    } const faelle[] = {
        {"glyph font: the space, then held codes up to 255",
         [](CSchrift& f) {
             // 32 is offered although the font holds no glyph for it; 300 lies above 255 and 10
             // below 32, so both drop out, and the rest is sorted.
             GlyphSchrift(f, {300, 66, 65, 200, 10});
         },
         "32 65 66 200 "},
        {"single-byte alphabet",
         [](CSchrift& f) {
             // 0x8140 does not fit a single byte and is left out; the space is added here too.
             Alphabet(f, kSchriftTFont, {97, 0x8140});
         },
         "32 97 "},
        {"double-byte alphabet: every held code from 32, once",
         [](CSchrift& f) {
             // 0x8140 is 33088 and stays. The space is not added, since the alphabet does not hold
             // 32, and the second 65 is dropped.
             Alphabet(f, WORD(kSchriftRFont | kSchriftDoppelbyte), {0x8140, 65, 10, 65});
         },
         "65 33088 "},
        {"glyph outside its data counts as missing",
         [](CSchrift& f) {
             GlyphSchrift(f, {65});
             // Five records are claimed while the font's glyph data holds none, so 65 is left out
             // and the space remains.
             f.m_Glyphen[0].count = 5;
         },
         "32 "},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CSchrift font;
        fall.build(font);
        EXPECT_EQ(Text(CZeichentabelleDlg::GetCodes(font)), fall.codes);
    }
}

TEST_F(LetteringDialoge, CharacterTableGivesTheCodesInTheOrderChosen) {
    CSchrift font;
    GlyphSchrift(font, {65, 66});
    CZeichentabelleDlg dlg(font);
    bool picture = false;
    CString shown;
    ui::ModalScript script;
    // The step must be queued before DoModal, which does not return until the dialog closes. It
    // captures locals by reference; they outlive the modal loop.
    script.Then(DialogStep("Zeichentabelle", [&](ui::DialogDriver& d) {
        // The list shows 32, 65 and 66, so indexes 2, 1, 2 choose 66, 65, 66. A code may be chosen
        // more than once, and the order of choosing is kept.
        for (const int index : {2, 1, 2}) {
            d.Select(IDC_ZT_LISTE, index);
            d.Click(IDC_ZT_WAEHLEN);
        }
        // Read while the window still exists; unlike Text(), the shown line has no trailing space.
        shown = d.Text(IDC_ZT_GEWAEHLT);
        picture = Picture(d.Window(), "zeichentabelle.png");
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), 1);
    EXPECT_EQ(Text(dlg.GetChosenCodes()), "66 65 66 ");
    EXPECT_EQ(shown, CString("66 65 66"));
    EXPECT_TRUE(picture);
}

TEST_F(LetteringDialoge, CharacterTableCancelledGivesNoCodes) {
    CSchrift font;
    GlyphSchrift(font, {65});
    CZeichentabelleDlg dlg(font);
    ui::ModalScript script;
    script.Then(DialogStep("Zeichentabelle", [](ui::DialogDriver& d) {
        // Index 1 is code 65. It has been chosen by the time of the cancel, so the empty result
        // shows that cancelling discards it.
        d.Select(IDC_ZT_LISTE, 1);
        d.Click(IDC_ZT_WAEHLEN);
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(dlg.GetChosenCodes().empty());
}

TEST_F(LetteringDialoge, AlphabetManagerListsTheCatalogueAlphabets) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("quillet_alphabete_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Three of the six are alphabets: the glyph font Serif.VFont, the text file and the OFont stay
    // out, and the upper-case extension of Rund still counts.
    for (const char* name : {"Block.TFont", "Rund.RFONTDBCS", "Serif.VFont", "Kanji.TFontDBCS",
                             "notiz.txt", "Alt.OFont"}) {
        std::ofstream(folder / name) << "x";
    }
    // The path has to be set before the dialog runs, because the list is filled from this folder.
    SetPfad(kPfadSchriften, CString(folder.string().c_str()));
    CString listed;
    bool picture = false;
    CAlphabeteVerwaltungDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Alphabete-Verwaltung", [&](ui::DialogDriver& d) {
        listed = Liste(d, IDC_AV_LISTE);
        picture = Picture(d.Window(), "alphabete_verwaltung.png");
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The fixture does not reset the paths, so it is done here; the check before it is an EXPECT,
    // which lets the cleanup run even when it fails.
    ResetPfade();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(listed, CString("Block;Kanji;Rund;"));
    EXPECT_TRUE(picture);
}

TEST(AlphabeteVerwaltung, OnlyAlphabetEntriesOfWellFormedLines) {
    CStringList catalogue;
    // Kinds 12, 77 and 13 are alphabets and 05 is a glyph font. "kaputt" has no fields and "1x" is
    // no number, while the empty date of D does no harm, so A, C and D remain.
    for (const char* entry : {"A\t01.01.2020\t12", "B\t01.01.2020\t05", "C\t01.01.2020\t77",
                              "kaputt", "D\t\t13", "E\t01.01.2020\t1x"}) {
        catalogue.AddTail(entry);
    }
    CStringList titles;
    EXPECT_EQ(CAlphabeteVerwaltungDlg::GetAlphabete(catalogue, titles), 3);
    CString all;
    for (POSITION pos = titles.GetHeadPosition(); pos != nullptr;) {
        all += titles.GetNext(pos) + ";";
    }
    EXPECT_EQ(all, CString("A;C;D;"));
}

}  // namespace
