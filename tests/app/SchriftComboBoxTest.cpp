// The font selection combo on the text bar of the running program: its list
// from the font folder and the recently used fonts, the choice that becomes
// the most recent font and the letters' font, the separator that chooses
// nothing, and the preview of the highlighted font.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "bars/textbar/SchriftComboBox.h"
#include "bars/textbar/TextParaBar.h"
#include "common/ProgramFolders.h"
#include "lettering/katalog/FontKatalog.h"
#include "lettering/katalog/FontMru.h"
#include "lettering/vorschau/SchriftVorschau.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/Profile.h"
#include "platform/core/StringList.h"
#include "platform/gdi/DC.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/controls/ControlStyles.h"
#include "support/Blockschrift.h"

namespace progtest {
namespace {

class SchriftComboBoxTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        RegisterProgrammParaBars();
        CSchrift::ResetFontRegistry();
        for (const char* title : {"Antiqua", "Block", "Sternzeichen"}) {
            CSchrift::RegisterFont(title, &Blockschrift);
        }
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1100 760\n");
        m_frame = Starte();
        ASSERT_NE(m_frame, nullptr);
        const std::filesystem::path fonts = m_root / "fonts";
        std::filesystem::create_directories(fonts);
        for (const char* name : {"Antiqua.VFont", "Block.TFont", "Sternzeichen.PFont"}) {
            std::ofstream(fonts / name) << "x";
        }
        SetPfad(kPfadSchriften, fonts.string().c_str());
    }
    void TearDown() override {
        ui::ModalScript script;
        script.AnswerMessageBox(IDNO, "speichern");
        Beende();
        CSchrift::ResetFontRegistry();
        ProgrammUmgebung::TearDown();
    }
    // The text bar of the text tool over the probe design, with "AB" selected.
    CSchriftComboBox* Combo() {
        const std::string pfad = Pfad("Probe.NC");
        SchreibeMuster(pfad);
        CMDIChildWnd* kind = OeffneUeberDialog(*m_frame, pfad);
        if (kind == nullptr) {
            return nullptr;
        }
        m_view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
        kind->SendMessage(WM_COMMAND, 32838, 0);
        m_c = m_view->GetTextController();
        m_c->LadeSchrift("Antiqua");
        m_c->SetCurrent(nullptr, nullptr, nullptr);
        m_c->TippeZeichen('A');
        m_c->TippeZeichen('B');
        m_c->SelectAll();
        Idle();
        auto* bar = dynamic_cast<CTextParaBar*>(m_frame->GetParaBar());
        return bar != nullptr ? &bar->GetSchriftCombo() : nullptr;
    }
    void Idle() {
        m_app->OnIdle(0);
        QCoreApplication::processEvents();
    }
    // The list opened (a full build after a catalogue change), the item
    // highlighted and chosen, the list closed, as the user does it.
    void Waehle(CSchriftComboBox& combo, int index) {
        combo.ShowDropDown(TRUE);
        combo.SetCurSel(index);
        combo.GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(CSchriftComboBox::kId, CBN_SELENDOK),
                                       LPARAM(combo.m_hWnd));
        combo.ShowDropDown(FALSE);
        QCoreApplication::processEvents();
    }
    // The catalogue changed: the list is built anew when it drops down;
    // closed without a choice, no recent font is added.
    static void Neuaufbau(CSchriftComboBox& combo) {
        SetFontListChanged(true);
        combo.ShowDropDown(TRUE);
        combo.SetCurSel(-1);
        combo.ShowDropDown(FALSE);
        QCoreApplication::processEvents();
    }
    static std::vector<std::string> Items(const CSchriftComboBox& combo) {
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            items.emplace_back(text);
        }
        return items;
    }
    static std::vector<std::string> Mru() {
        CStringList fonts;
        GetMruFonts(fonts);
        std::vector<std::string> out;
        for (POSITION pos = fonts.GetHeadPosition(); pos != nullptr;) {
            out.emplace_back(fonts.GetNext(pos));
        }
        return out;
    }
    static void SetzeMru(std::initializer_list<const char*> fonts) {
        int i = 1;
        for (const char* font : fonts) {
            WriteProfileString("Monogramm", CString("MRUFontList") + CString(std::to_string(i++).c_str()), font);
        }
    }

    CMainFrame* m_frame = nullptr;
    CEdit_View* m_view = nullptr;
    CTextController* m_c = nullptr;
};

TEST_F(SchriftComboBoxTest, TheFullBuildKeepsOnlyRecentFontsOfTheCatalogueInTheItemForm) {
    // A removed font, one in other letter case, and strings of no item form.
    SetzeMru({"Geloescht^05", "block^12", "ab", "Block", "Block^1", "Antiqua^05"});
    CSchriftComboBox* combo = Combo();
    ASSERT_NE(combo, nullptr);
    Neuaufbau(*combo);
    const std::vector<std::string> erwartet = {"block^12", "Antiqua^05", "$$", "Antiqua^05", "Block^12",
                                               "Sternzeichen^08"};
    EXPECT_EQ(Items(*combo), erwartet);
    EXPECT_EQ(Mru(), (std::vector<std::string>{"block^12", "Antiqua^05"}));
    // The title in other letter case is listed, but the name finds the
    // catalogue's item.
    EXPECT_EQ(combo->FindFont("Block  "), 4);
    EXPECT_EQ(combo->FindFont("BLOCK"), -1);
    CString name;
    EXPECT_EQ(combo->GetFontName(2, name), 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(combo->GetFontName(99, name), -1);
    EXPECT_EQ(combo->GetFontName(5, name), 12);
    EXPECT_EQ(name, "Sternzeichen");
}

TEST_F(SchriftComboBoxTest, ChoosingAFontSetsTheLettersAndMakesItTheMostRecent) {
    CSchriftComboBox* combo = Combo();
    ASSERT_NE(combo, nullptr);
    Neuaufbau(*combo);
    const INT_PTR schritte = m_view->GetEditDoc()->GetUndoManager().GetCount();
    const int block = combo->FindFont("Block");
    ASSERT_GE(block, 0);
    Waehle(*combo, block);
    CString font;
    ASSERT_TRUE(m_c->GetSchriftName(font));
    EXPECT_EQ(font, "Block");
    EXPECT_EQ(m_view->GetEditDoc()->GetUndoManager().GetCount(), schritte + 1);
    EXPECT_EQ(Mru(), std::vector<std::string>{"Block^12"});
    EXPECT_EQ(Items(*combo).front(), "Block^12");
    EXPECT_EQ(combo->GetCurSel(), combo->FindFont("Block"));

    // The separator chooses nothing: no recent font, the letters keep theirs.
    Waehle(*combo, combo->FindStringExact(-1, kSchriftTrenner));
    ASSERT_TRUE(m_c->GetSchriftName(font));
    EXPECT_EQ(font, "Block");
    EXPECT_EQ(Mru(), std::vector<std::string>{"Block^12"});
}

TEST_F(SchriftComboBoxTest, AnEleventhRecentFontDropsTheOldestAndOneSeparatorStays) {
    for (int i = 1; i <= kFontMruAnzahl; ++i) {
        // Ten distinct recent fonts: each a catalogue font of its own.
        std::ofstream(m_root / "fonts" / ("Font" + std::to_string(i) + ".VFont")) << "x";
        WriteProfileString("Monogramm", CString(("MRUFontList" + std::to_string(i)).c_str()),
                           CString(("Font" + std::to_string(i) + "^05").c_str()));
    }
    CSchriftComboBox* combo = Combo();
    ASSERT_NE(combo, nullptr);
    Neuaufbau(*combo);
    ASSERT_EQ(Mru().size(), 10u);
    Waehle(*combo, combo->FindFont("Block"));
    const std::vector<std::string> mru = Mru();
    ASSERT_EQ(mru.size(), 10u);
    EXPECT_EQ(mru.front(), "Block^12");
    EXPECT_EQ(mru.back(), "Font9^05") << "the oldest went";
    const std::vector<std::string> items = Items(*combo);
    EXPECT_EQ(std::count(items.begin(), items.end(), "$$"), 1);
    EXPECT_EQ(items[10], "$$");
}

TEST_F(SchriftComboBoxTest, TheHighlightedFontIsPreviewedWithItsSample) {
    CSchriftComboBox* combo = Combo();
    ASSERT_NE(combo, nullptr);
    Neuaufbau(*combo);
    EXPECT_EQ(std::string(combo->GetPreviewSample()), "AB") << "the selected letters are the sample";
    EXPECT_EQ(std::string(combo->VorschauText("Block")), "AB");
    combo->SetPreviewSample("");
    EXPECT_EQ(std::string(combo->VorschauText("sternzeichen")), "abcde");
    EXPECT_EQ(std::string(combo->VorschauText("VUQ SYMBOLS")), "aeio");
    EXPECT_EQ(std::string(combo->VorschauText("Block")), "Block");

    // Drawn highlighted in a closed list, an item shows no preview.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bild;
    bild.CreateBitmap(200, 30, 1, 32, nullptr);
    CGdiObject* alt = dc.SelectObject(static_cast<CGdiObject*>(&bild));
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.itemAction = ODA_SELECT;
    item.itemState = ODS_SELECTED;
    item.hDC = dc.GetSafeHdc();
    item.rcItem = CRect(0, 0, 200, 30);
    item.itemID = UINT(combo->FindFont("Sternzeichen"));
    combo->DrawItem(&item);
    QCoreApplication::processEvents();
    EXPECT_EQ(combo->GetVorschau(), nullptr);
    dc.SelectObject(alt);
}

TEST_F(SchriftComboBoxTest, KindIconsAndItemHeightFromTheFont) {
    struct Fall {
        int kind;
        int icon;
    };
    for (const Fall& f : {Fall{5, 0}, Fall{8, 1}, Fall{9, 2}, Fall{11, 3}, Fall{12, 4}, Fall{76, 4},
                          Fall{13, 5}, Fall{77, 5}, Fall{37, 6}, Fall{40, 7}, Fall{41, 8}, Fall{99, 0}}) {
        EXPECT_EQ(CSchriftComboBox::IconFuerArt(f.kind), f.icon) << f.kind;
    }
    CSchriftComboBox* combo = Combo();
    ASSERT_NE(combo, nullptr);
    CFont font;
    LOGFONT lf{};
    lf.lfHeight = -12;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    combo->SetItemFont(&font, FALSE);
    EXPECT_EQ(combo->GetItemHoehe(), 16);
}

// The person's way to a font: a click on the closed field opens the list
// and Escape closes it again (no accelerator takes it on the way), Alt+Down
// opens it from the keyboard, and a click on an item chooses that font.
TEST_F(SchriftComboBoxTest, AClickOrAltDownOpensTheListEscapeClosesItAndAClickChooses) {
    CSchriftComboBox* combo = Combo();
    ASSERT_NE(combo, nullptr);
    Neuaufbau(*combo);
    auto* feld = qobject_cast<QComboBox*>(combo->GetWidget());
    ASSERT_NE(feld, nullptr);
    QTest::mouseClick(feld, Qt::LeftButton, {}, feld->rect().center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(combo->GetDroppedState()) << "a click";
    EXPECT_TRUE(feld->view()->isVisible()) << "a click";
    QTest::keyClick(feld->view(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(combo->GetDroppedState()) << "Escape";
    EXPECT_FALSE(feld->view()->isVisible()) << "Escape";
    EXPECT_EQ(combo->GetVorschau(), nullptr) << "Escape";
    combo->SetFocus();
    QTest::keyClick(feld, Qt::Key_Down, Qt::AltModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(feld->view()->isVisible()) << "Alt+Down";
    EXPECT_TRUE(combo->GetDroppedState()) << "Alt+Down";
    const int block = combo->FindFont("Block");
    ASSERT_GE(block, 0);
    // Down highlights the next font: its preview shows beside the list,
    // which stays open.
    QTest::keyClick(feld->view(), Qt::Key_Down);
    QTest::qWait(200);
    EXPECT_TRUE(feld->view()->isVisible()) << "Down";
    EXPECT_NE(combo->GetVorschau(), nullptr) << "Down";
    const QModelIndex item = feld->view()->model()->index(block, 0);
    // A release at once after the opening is the opening click's own.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QTest::mouseClick(feld->view()->viewport(), Qt::LeftButton, {},
                      feld->view()->visualRect(item).center());
    QCoreApplication::processEvents();
    EXPECT_FALSE(combo->GetDroppedState()) << "the click on an item";
    CString font;
    ASSERT_TRUE(m_c->GetSchriftName(font));
    EXPECT_EQ(font, "Block");
    EXPECT_EQ(Mru(), std::vector<std::string>{"Block^12"});
    EXPECT_EQ(combo->GetVorschau(), nullptr);
}

}  // namespace
}  // namespace progtest
