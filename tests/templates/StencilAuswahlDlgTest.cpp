// The stencil selection: the stencil folder listed with plain names only,
// values in and out, Cancel changing nothing, and the selection the fill's
// calculation asks.

#include <filesystem>
#include <fstream>

#include "TemplatesUmgebung.h"
#include "model/flaechen/FlaechenLaden.h"
#include "platform/core/StringList.h"
#include "support/ArchiveBytes.h"
#include "templates/stencil/StencilAuswahlDlg.h"

namespace {

// Tests the stencil dialog and the selection function that the fill's calculation calls. The
// fixture fills the stencil folder with one real stencil file, files without stencil data, a name
// that is not plain, and a subfolder. The tests read the listing directly, then run the dialog by
// script to OK or Cancel and compare its members. The last test goes through the installed
// function, which converts between the fill's values and the dialog's.
class StencilAuswahlTest : public TemplatesTest {
protected:
    void SetUp() override {
        TemplatesTest::SetUp();
        const auto ordner = m_folder / "Schablonen";
        for (const char* name : {"Stern.SCH", "..\\x", "Welle"}) {
            std::ofstream(ordner / name) << "x";
        }
        // A stencil file: four unused words, two corners, the shape.
        CSFloatVectArray form;
        form.Add(CSFloatVect(0, 0, 1));
        form.Add(CSFloatVect(100, 0, 1));
        form.Add(CSFloatVect(50, 80, 1));
        const test_support::Bytes bytes = test_support::StoreBytes([&](CArchive& ar) {
            ar << int16_t(0) << int16_t(0) << int16_t(0) << int16_t(0);
            // The corners (0, 0) and (100, 80) enclose the three points of the shape.
            ar << int16_t(0) << int16_t(0) << int16_t(100) << int16_t(80);
            form.Serialize(ar);
        });
        // Binary mode keeps the archive bytes unchanged on their way into the file.
        std::ofstream((ordner / "Kreis.SCH").string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        std::filesystem::create_directories(ordner / "Unterordner");
    }
    void TearDown() override {
        // The selection function is held outside the fixture, so it is taken out here and does not
        // stay in place for later tests.
        SetSchablonenAuswahl(nullptr);
        TemplatesTest::TearDown();
    }
};

TEST_F(StencilAuswahlTest, ListsPlainFileNamesInOrder) {
    CStringList names;
    // Five entries lie in the folder. The name with the backslash and the subfolder drop out,
    // while "Welle" counts although it has no extension.
    EXPECT_EQ(CStencilAuswahlDlg::GetStencilList(GetPfad(kPfadSchablonen), names), 3);
    CString all;
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;) {
        all += names.GetNext(pos) + ";";
    }
    EXPECT_EQ(all, CString("Kreis.SCH;Stern.SCH;Welle;"));
    // An empty folder name and a folder that does not exist both give 0.
    EXPECT_EQ(CStencilAuswahlDlg::GetStencilList(CString(), names), 0);
    EXPECT_EQ(CStencilAuswahlDlg::GetStencilList((m_folder / "fehlt").string().c_str(), names), 0);
}

TEST_F(StencilAuswahlTest, OkGivesTheChosenNameAndValues) {
    CStencilAuswahlDlg dlg;
    dlg.m_strName = "Stern.SCH";
    dlg.m_dBreite = 4.5;
    dlg.m_nVerschub = 3;
    dlg.m_nOption = 0;
    CString listed;
    CString preset;
    bool picture = false;
    int shownBefore = -1;
    int shownKreis = -1;
    ui::ModalScript script;
    script.Then(DialogStep("Stencilauswahl", [&](ui::DialogDriver& d) {
        listed = ListEntries(d.Window(), IDC_STENCIL_LISTE);
        shownBefore = dlg.GetShownShape().GetSize();  // "Stern.SCH" is no stencil file
        // The list is sorted, so index 0 is "Kreis.SCH", the one file with a readable shape, and
        // index 2 further down is "Welle".
        d.Select(IDC_STENCIL_LISTE, 0);
        shownKreis = dlg.GetShownShape().GetSize();
        preset = d.Text(IDC_STENCIL_BREITE);
        picture = Picture(d.Window(), "stencilauswahl.png");
        d.Select(IDC_STENCIL_LISTE, 2);
        d.SetText(IDC_STENCIL_BREITE, "12.3");
        d.SetText(IDC_STENCIL_VERSCHUB, "40");
        d.Check(IDC_STENCIL_OPTION + 2, BST_CHECKED);
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(picture);
    EXPECT_EQ(shownBefore, 0);
    EXPECT_EQ(shownKreis, 3);
    EXPECT_EQ(listed, CString("Kreis.SCH;Stern.SCH;Welle;"));
    EXPECT_EQ(preset, CString("4.5"));
    EXPECT_EQ(dlg.m_strName, CString("Welle"));
    EXPECT_DOUBLE_EQ(dlg.m_dBreite, 12.3);
    EXPECT_EQ(dlg.m_nVerschub, 40);
    EXPECT_EQ(dlg.m_nOption, 2);
}

TEST_F(StencilAuswahlTest, CancelChangesNothing) {
    CStencilAuswahlDlg dlg;
    // This name is not in the list, yet Cancel has to leave even such a preset as it was; with OK
    // it is emptied, as the next test shows.
    dlg.m_strName = "..\\x";
    dlg.m_dBreite = 2.0;
    dlg.m_nVerschub = 9;
    dlg.m_nOption = 1;
    ui::ModalScript script;
    script.Then(DialogStep("Stencilauswahl", [](ui::DialogDriver& d) {
        d.Select(IDC_STENCIL_LISTE, 0);
        d.SetText(IDC_STENCIL_BREITE, "7");
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_strName, CString("..\\x"));
    EXPECT_DOUBLE_EQ(dlg.m_dBreite, 2.0);
    EXPECT_EQ(dlg.m_nVerschub, 9);
    EXPECT_EQ(dlg.m_nOption, 1);
}

TEST_F(StencilAuswahlTest, AnUnlistedPresetIsNeverGivenBack) {
    CStencilAuswahlDlg dlg;
    dlg.m_strName = "..\\x";
    ui::ModalScript script;
    script.Then(DialogStep("Stencilauswahl", [](ui::DialogDriver& d) { d.Click(IDOK); }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.m_strName.IsEmpty());
}

TEST_F(StencilAuswahlTest, TheFillsSelectionConvertsWidthAndKeepsHighFlags) {
    InstallStencilAuswahl();
    // Setting a new function returns the previous one, so this call fetches the installed
    // selection and removes it at the same time. The test then calls it directly.
    const SchablonenAuswahl auswahl = SetSchablonenAuswahl(nullptr);
    ASSERT_NE(auswahl, nullptr);
    struct Fall {
        const char* name;
        bool ok;
    } const faelle[] = {{"confirmed", true}, {"cancelled", false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SchablonenWahl wahl;
        wahl.name = "Kreis.SCH";
        wahl.breite = 45;
        wahl.verschub = 2;
        // The low bits hold the option, here 1, and 0x80 is a flag the dialog does not show.
        // Choosing option 2 has to give 0x82, with the high bit kept.
        wahl.flags = 0x81;
        CString preset;
        ui::ModalScript script;
        const bool ok = fall.ok;
        script.Then(DialogStep("Stencilauswahl", [&preset, ok](ui::DialogDriver& d) {
            preset = d.Text(IDC_STENCIL_BREITE);
            d.SetText(IDC_STENCIL_BREITE, "10.07");
            d.Check(IDC_STENCIL_OPTION + 2, BST_CHECKED);
            d.Click(ok ? IDOK : IDCANCEL);
        }));
        EXPECT_EQ(auswahl(wahl), fall.ok);
        EXPECT_EQ(preset, CString("4.5"));
        EXPECT_EQ(wahl.name, CString("Kreis.SCH"));
        // The fill counts the width in tenths: 45 is shown as "4.5", and the entered "10.07" comes
        // back as 100, not rounded up to 101.
        EXPECT_EQ(wahl.breite, fall.ok ? 100 : 45);
        EXPECT_EQ(wahl.flags, fall.ok ? 0x82 : 0x81);
        EXPECT_EQ(wahl.verschub, 2);
    }
}

}  // namespace
