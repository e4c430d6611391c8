// The template wizard: driven Next, Next, Finish it changes the descriptor's
// values page by page and answers true; cancelled it answers false and
// changes nothing. Pictures of the three pages.

#include <fstream>

#include "TemplatesUmgebung.h"
#include "document/schablone/SchablonenPara.h"
#include "platform/ui/controls/ComboBox.h"
#include "templates/wizard/SchablonenWizard.h"

namespace {

// Runs the template wizard through CSchablonenPara::RunWizard with a scripted user. The fixture
// adds a font folder to the temporary surroundings, and Beispiel fills a descriptor with known
// values. In the first test the script edits the three pages in turn and finishes, after which the
// descriptor is compared value by value. The second test leaves by Cancel on the text page and
// compares the descriptor with a newly filled one.
class SchablonenWizardTest : public TemplatesTest {
protected:
    void SetUp() override {
        TemplatesTest::SetUp();
        std::filesystem::create_directories(m_folder / "Schriften");
        // Two font files and one that is none: the font list has to show "Block;Kursiv;", without
        // the extensions and without the note.
        for (const char* name : {"Block.TFont", "Kursiv.VFont", "Notiz.txt"}) {
            std::ofstream(m_folder / "Schriften" / name) << "x";
        }
        SetPfad(kPfadSchriften, CString((m_folder / "Schriften").string().c_str()));
    }

    static void Beispiel(CSchablonenPara& para) {
        para.m_strName = "Etikett";
        para.m_nLayoutTyp = 0;
        para.m_nZellen = 6;
        para.m_nSpalten = 3;
        para.m_nZeilen = 2;
        para.m_nZellenBreite = 500;
        para.m_nZellenHoehe = 250;
        para.m_nFelder = 2;
        para.m_Felder[0].art = 1;
        para.m_Felder[0].schrift = "Block";
        para.m_Felder[0].text = "Name";
        para.m_Felder[1].art = 2;
        para.m_Felder[1].schrift = "Alt";  // not in the catalogue
        para.m_Felder[1].text = "Ort";
        // Counted from 1, while the buttons are numbered from 0: alignment 3 belongs to the button
        // IDC_SW_AUSRICHTUNG + 2.
        para.m_Felder[1].ausrichtung = 3;
    }

    static CString Eintraege(ui::DialogDriver& d, int id) {
        auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(d.Item(id)));
        CString all;
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString entry;
            combo->GetLBText(i, entry);
            all += entry + ";";
        }
        return all;
    }
};

TEST_F(SchablonenWizardTest, NextNextFinishTakesEveryPagesValues) {
    CSchablonenPara para;
    Beispiel(para);
    CString fonts;
    CString shownText;
    CString shownSecond;
    bool iconsLoaded = false;
    bool pictures = true;
    ui::ModalScript script;
    script.Then(DialogStep(
        "Schablone",
        [&](ui::DialogDriver& d) {
            pictures = Picture(d.Window(), "schablone_anordnung.png") && pictures;
            // Both buttons are set so that exactly one of the pair stays checked. The layout type
            // is the button's offset, here 1.
            d.Check(IDC_SW_ART + 1, BST_CHECKED);
            d.Check(IDC_SW_ART, BST_UNCHECKED);
            d.SetText(IDC_SW_ZELLEN, "8");
            d.SetText(IDC_SW_SPALTEN, "4");
            d.SetText(IDC_SW_BREITE, "620");
            d.Check(IDC_SW_SCHLANGE, BST_CHECKED);
            d.Click(ID_WIZNEXT);

            fonts = Eintraege(d, IDC_SW_SCHRIFT);
            shownText = d.Text(IDC_SW_TEXT);
            d.SetText(IDC_SW_TEXT, "Vorname");
            d.Select(IDC_SW_SCHRIFT, 1);  // "Kursiv"
            // Changing the field has to store the text and font just entered for the first field
            // before it shows those of the second.
            d.Select(IDC_SW_FELD, 1);
            shownSecond = d.Text(IDC_SW_TEXT);
            d.SetText(IDC_SW_TEXT, "Stadt");
            d.Check(IDC_SW_AUSRICHTUNG + 1, BST_CHECKED);
            d.Check(IDC_SW_AUSRICHTUNG + 2, BST_UNCHECKED);
            // The field count is raised while the second field is still being edited; its text
            // "Stadt" must survive that.
            d.SetText(IDC_SW_FELDER, "3");
            pictures = Picture(d.Window(), "schablone_text.png") && pictures;
            d.Click(ID_WIZNEXT);

            auto* page =
                static_cast<CSchablonenWizard*>(CWnd::FromHandle(d.Window()))->GetActivePage();
            // The cast gives null if the wizard is not on the embroidery page; iconsLoaded then
            // stays false and the test fails without touching an icon.
            auto* stickerei = dynamic_cast<CSchablonenPageStickerei*>(page);
            iconsLoaded = stickerei != nullptr;
            for (int i = 0; stickerei != nullptr && i < CSchablonenPageStickerei::kIcons; ++i) {
                iconsLoaded = iconsLoaded && stickerei->GetIcon(i).GetHandle() != nullptr;
            }
            d.Select(IDC_SW_ENDE, 8);
            d.SetText(IDC_SW_START_X, "-25");
            d.Check(IDC_SW_VERTIKAL, BST_CHECKED);
            d.SetText(IDC_SW_SKALA_Y, "90");
            pictures = Picture(d.Window(), "schablone_stickerei.png") && pictures;
            d.Click(ID_WIZFINISH);
        },
        ui::ModalKind::PropertySheet));
    EXPECT_TRUE(para.RunWizard());
    EXPECT_TRUE(pictures);
    EXPECT_TRUE(iconsLoaded);
    EXPECT_EQ(fonts, CString("Block;Kursiv;"));
    EXPECT_EQ(shownText, CString("Name"));
    EXPECT_EQ(shownSecond, CString("Ort"));
    EXPECT_STREQ(para.m_strName, "Etikett");
    EXPECT_EQ(para.m_nLayoutTyp, 1);
    EXPECT_EQ(para.m_nZellen, 8);
    EXPECT_EQ(para.m_nSpalten, 4);
    // The row count is not entered, but it still fits the new values: 8 cells in 4 columns make 2
    // rows, as 6 in 3 did.
    EXPECT_EQ(para.m_nZeilen, 2);
    EXPECT_EQ(para.m_nZellenBreite, 620);
    EXPECT_EQ(para.m_nLayoutFlags, 0x02);
    EXPECT_EQ(para.m_nFelder, 3);
    EXPECT_STREQ(para.m_Felder[0].text, "Vorname");
    EXPECT_STREQ(para.m_Felder[0].schrift, "Kursiv");
    EXPECT_STREQ(para.m_Felder[1].text, "Stadt");
    EXPECT_STREQ(para.m_Felder[1].schrift, "Alt");  // kept: not in the catalogue
    EXPECT_EQ(para.m_Felder[1].ausrichtung, 2);
    EXPECT_EQ(para.m_Felder[1].art, 2);
    EXPECT_EQ(para.m_nEndAnker, 8);
    EXPECT_EQ(para.m_nStartOffsetX, -25);
    EXPECT_EQ(para.m_bVertikalAusrichten, 1);
    // Only the vertical box was checked, so the horizontal setting must not follow it.
    EXPECT_EQ(para.m_bHorizontalAusrichten, 0);
    EXPECT_EQ(para.m_nRahmenSkalaY, 90);
}

TEST_F(SchablonenWizardTest, CancelAnswersFalseAndChangesNothing) {
    CSchablonenPara para;
    Beispiel(para);
    ui::ModalScript script;
    script.Then(DialogStep(
        "Schablone",
        [](ui::DialogDriver& d) {
            d.SetText(IDC_SW_ZELLEN, "9");
            // Going on to the next page before cancelling shows that the 9 cells of the page just
            // left do not reach the descriptor either.
            d.Click(ID_WIZNEXT);
            d.SetText(IDC_SW_TEXT, "Anders");
            d.Click(IDCANCEL);
        },
        ui::ModalKind::PropertySheet));
    EXPECT_FALSE(para.RunWizard());
    // A second descriptor filled the same way stands for the state before the wizard; the cell
    // count and the text are also compared directly.
    CSchablonenPara vorher;
    Beispiel(vorher);
    EXPECT_FALSE(para.NeedsRelayout(vorher));
    EXPECT_EQ(para.m_nZellen, 6);
    EXPECT_STREQ(para.m_Felder[0].text, "Name");
}

}  // namespace
