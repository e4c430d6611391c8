// "Größenfestlegung" of the DXF import: the coupled boxes, the unit kept in
// the profile, a drawing without extent across, and the import through it.

#include "VektorTestSupport.h"
#include "platform/core/Profile.h"
#include "vektor/GroesseDlg.h"

namespace {

// Each test gets a profile file of its own with a unit of 1.0, so no unit stored by another test
// changes the sizes the dialog opens with.
class GroesseDlgTest : public VektorTest {
protected:
    void SetUp() override {
        VektorTest::SetUp();
        m_profil = Datei("", ".ini");
        // The redirection has to come before the write, which would otherwise go to whichever
        // profile was set until then.
        SetProgramProfileName(m_profil.c_str());
        WriteProfileString("Import_Files", "DXF_Einheit", "1.0");
    }
    void TearDown() override {
        SetProgramProfileName(nullptr);
        VektorTest::TearDown();
    }
    // DoModal does not return until the dialog closes, so the step has to be queued first, and the
    // action must end the dialog with a click. The title is matched by the part of it that has
    // only ASCII letters.
    INT_PTR Run(CDXFGroesseDlg& dlg, std::function<void(ui::DialogDriver&)> act) {
        ui::ModalScript script;
        script.Then(DialogStep("enfestlegung", std::move(act)));
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(script.Remaining(), 0u);
        return result;
    }
    // atof gives 0 for text that is no number, so an expected 0 also accepts an empty box.
    static double Wert(ui::DialogDriver& d, int id) { return std::atof(d.Text(id)); }
    std::string m_profil;
};

TEST_F(GroesseDlgTest, WidthTypedMovesHeightAndUnit) {
    CDXFGroesseDlg dlg(nullptr, 100, 50);
    const INT_PTR r = Run(dlg, [](ui::DialogDriver& d) {
        EXPECT_DOUBLE_EQ(Wert(d, IDC_DXF_BREITE), 100);
        EXPECT_DOUBLE_EQ(Wert(d, IDC_DXF_HOEHE), 50);
        EXPECT_DOUBLE_EQ(Wert(d, IDC_DXF_EINHEIT), 1);
        // 200 / 100 = 2 becomes the unit, and the height follows as 50 * 2.
        d.SetText(IDC_DXF_BREITE, "200");
        EXPECT_DOUBLE_EQ(Wert(d, IDC_DXF_HOEHE), 100);
        EXPECT_DOUBLE_EQ(Wert(d, IDC_DXF_EINHEIT), 2);
        d.Click(IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_FLOAT_EQ(dlg.GetWidth(), 200);
    EXPECT_FLOAT_EQ(dlg.GetHeight(), 100);
    // OK stores the new unit with four decimals in place of the 1.0 from SetUp.
    EXPECT_EQ(GetProfileString("Import_Files", "DXF_Einheit", ""), "2.0000");
}

TEST_F(GroesseDlgTest, LargeDrawingIsCappedAtTheLimit) {
    CDXFGroesseDlg dlg(nullptr, 5000, 1000);
    Run(dlg, [](ui::DialogDriver& d) {
        // The wider side sets the unit: 1999.9 / 5000 = 0.39998. The height is then 399.98 and
        // shown as 399.9, so the second decimal is cut off, not rounded.
        EXPECT_NEAR(Wert(d, IDC_DXF_BREITE), 1999.9, 1e-3) << d.Text(IDC_DXF_EINHEIT);
        EXPECT_NEAR(Wert(d, IDC_DXF_HOEHE), 399.9, 1e-3)
            << d.Text(IDC_DXF_EINHEIT) << " " << d.Text(IDC_DXF_BREITE);
        d.Click(IDOK);
    });
    EXPECT_NEAR(dlg.GetUnit(), 0.39998, 1e-5);
}

TEST_F(GroesseDlgTest, UncoupledBoxesMoveAlone) {
    CDXFGroesseDlg dlg(nullptr, 100, 50);
    Run(dlg, [](ui::DialogDriver& d) {
        // Without the coupling the sides have no common factor, so the unit box is disabled and
        // reads 0.
        d.Check(IDC_DXF_PROPORTIONAL, BST_UNCHECKED);
        EXPECT_FALSE(IsWindowEnabled(d.Item(IDC_DXF_EINHEIT)));
        EXPECT_DOUBLE_EQ(Wert(d, IDC_DXF_EINHEIT), 0);
        d.SetText(IDC_DXF_BREITE, "300");
        EXPECT_DOUBLE_EQ(Wert(d, IDC_DXF_HOEHE), 50);
        d.SetText(IDC_DXF_HOEHE, "20");
        EXPECT_DOUBLE_EQ(Wert(d, IDC_DXF_BREITE), 300);
        d.Click(IDOK);
    });
    EXPECT_FLOAT_EQ(dlg.GetWidth(), 300);
    EXPECT_FLOAT_EQ(dlg.GetHeight(), 20);
    // An uncoupled size has no unit to store, so the earlier one stays in the profile.
    EXPECT_EQ(GetProfileString("Import_Files", "DXF_Einheit", ""), "1.0");
}

TEST_F(GroesseDlgTest, DrawingWithoutHeightOpensUncoupled) {
    // A height of 0 gives no ratio to couple by.
    CDXFGroesseDlg dlg(nullptr, 50, 0);
    Run(dlg, [](ui::DialogDriver& d) {
        EXPECT_EQ(CWnd::FromHandle(d.Window())->IsDlgButtonChecked(IDC_DXF_PROPORTIONAL),
                  UINT(BST_UNCHECKED));
        EXPECT_FALSE(IsWindowEnabled(d.Item(IDC_DXF_EINHEIT)));
        d.Click(IDOK);
    });
}

TEST_F(GroesseDlgTest, ImportAsksThroughTheDialog) {
    ui::ModalScript script;
    script.Then(DialogStep("enfestlegung", [](ui::DialogDriver& d) {
        d.SetText(IDC_DXF_BREITE, "20");
        d.Click(IDOK);
    }));
    CDXF_Import import;
    import.Import(Datei(DxfEntities("0\nLINE\n10\n0\n20\n0\n11\n100\n21\n50\n"), ".dxf").c_str());
    std::unique_ptr<CGruppe> g(import.GetResult());
    EXPECT_EQ(script.Remaining(), 0u);
    const auto linien = Linien(g.get());
    ASSERT_EQ(linien.size(), 1u);
    // 20 mm for 100 file units is a factor of 2 about the centre (50, 25): x = (0 - 50) * 2 = -100
    // and y = (50 - 25) * 2 = 50.
    EXPECT_NEAR(linien[0][0].x, -100, 0.01);
    EXPECT_NEAR(linien[0][1].y, 50, 0.01);
}

}  // namespace
