// The tool palettes 230 "Linien verwenden" and 218 "Vektorisieren": the
// result codes and commands their buttons give the main window, the pin,
// the settings the vectorise dialog keeps in "AutoTrace", and where the
// drawing-lines palette opens inside the main window.

#include "../../controls/HauptfensterTest.h"

#include "platform/ui/controls/RangeControls.h"
#include "views/werkzeug/LinienVerwendenDlg.h"
#include "views/werkzeug/PinKnopf.h"
#include "views/werkzeug/VektorisierenDlg.h"

#include <memory>
#include <vector>

namespace {

class LinienVerwendenTest : public HauptfensterTest {
protected:
    void TearDown() override {
        if (palette && palette->m_hWnd != nullptr) {
            palette->DestroyWindow();
        }
        palette.reset();
        HauptfensterTest::TearDown();
    }
    // Constructed here, so that it reads the test's profile.
    void Oeffne() {
        palette = std::make_unique<CLinienVerwendenDlg>(&main);
        ASSERT_TRUE(palette->Create(IDD_LINIEN_VERWENDEN, &main));
        palette->ShowWindow(SW_SHOWNA);
    }
    static int Wert(const char* key) { return int(GetProfileInt("LinienVerwenden", key, -99)); }
    std::unique_ptr<CLinienVerwendenDlg> palette;
};

TEST_F(LinienVerwendenTest, EachButtonSetsItsCodeAndPostsCommand104) {
    Oeffne();
    EXPECT_EQ(palette->m_nErgebnis, 0);
    struct Fall {
        int id;
        int code;
    };
    const Fall faelle[] = {{IDC_LV_GANZ, CLinienVerwendenDlg::kGanzeKurve},
                           {IDC_LV_BIS_ENDE, CLinienVerwendenDlg::kBisEnde},
                           {IDC_LV_RUECKWAERTS, CLinienVerwendenDlg::kRueckwaerts},
                           {IDC_LV_ABBRECHEN, CLinienVerwendenDlg::kAbbrechen},
                           {IDCANCEL, CLinienVerwendenDlg::kSchliessen}};
    ui::DialogDriver d(palette->m_hWnd);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.id);
        main.commands.clear();
        palette->m_nErgebnis = -1;
        d.Click(f.id);
        EXPECT_TRUE(main.commands.empty());  // posted, not sent
        Pump();
        EXPECT_EQ(palette->m_nErgebnis, f.code);
        EXPECT_EQ(main.commands, (std::vector<WPARAM>{ID_LINIEN_VERWENDEN}));
    }
    EXPECT_TRUE(palette->IsWindowVisible());  // the tool closes it
}

TEST_F(LinienVerwendenTest, EscapePostsCommand104WithCodeZero) {
    Oeffne();
    palette->m_nErgebnis = CLinienVerwendenDlg::kGanzeKurve;
    palette->GetDlgItem(IDC_LV_GANZ)->SetFocus();
    Type(Qt::Key_Escape);
    Pump();
    EXPECT_EQ(palette->m_nErgebnis, CLinienVerwendenDlg::kSchliessen);
    EXPECT_EQ(main.commands, (std::vector<WPARAM>{ID_LINIEN_VERWENDEN}));
    EXPECT_TRUE(palette->IsWindowVisible());
}

TEST_F(LinienVerwendenTest, TheFlagWordEnablesItsButtonsAndDisablesTheOthers) {
    Oeffne();
    palette->SetButtonStates(CLinienVerwendenDlg::kKnopfGanz |
                             CLinienVerwendenDlg::kKnopfAbbrechen);
    ui::DialogDriver d(palette->m_hWnd);
    EXPECT_TRUE(Aktiv(d.Item(IDC_LV_GANZ)));
    EXPECT_FALSE(Aktiv(d.Item(IDC_LV_BIS_ENDE)));
    EXPECT_FALSE(Aktiv(d.Item(IDC_LV_RUECKWAERTS)));
    EXPECT_TRUE(Aktiv(d.Item(IDC_LV_ABBRECHEN)));
    palette->SetButtonStates(CLinienVerwendenDlg::kKnopfBisEnde |
                             CLinienVerwendenDlg::kKnopfRueckwaerts);
    EXPECT_FALSE(Aktiv(d.Item(IDC_LV_GANZ)));
    EXPECT_TRUE(Aktiv(d.Item(IDC_LV_BIS_ENDE)));
    EXPECT_TRUE(Aktiv(d.Item(IDC_LV_RUECKWAERTS)));
    EXPECT_FALSE(Aktiv(d.Item(IDC_LV_ABBRECHEN)));
}

TEST_F(LinienVerwendenTest, ThePinTogglesTheStoredFlagAndClosingStoresThePosition) {
    WriteProfileInt("LinienVerwenden", "ImmerAnzeigen", 0);
    CLinienVerwendenDlg ohne;
    EXPECT_EQ(ohne.m_bImmerAnzeigen, 0);
    Oeffne();
    EXPECT_EQ(palette->m_bImmerAnzeigen, 0);
    ui::DialogDriver d(palette->m_hWnd);
    d.Click(IDC_PIN);
    EXPECT_EQ(palette->m_bImmerAnzeigen, 1);
    EXPECT_EQ(Wert("ImmerAnzeigen"), 1);
    d.Click(IDC_PIN);
    EXPECT_EQ(Wert("ImmerAnzeigen"), 0);
    EXPECT_TRUE(main.commands.empty());
    const CRect r = Fenster(*palette);
    palette->DestroyWindow();
    EXPECT_EQ(Wert("PositionX"), r.left);
    EXPECT_EQ(Wert("PositionY"), r.top);
}

class VektorisierenDlgTest : public HauptfensterTest {
protected:
    void TearDown() override {
        if (vektor && vektor->m_hWnd != nullptr) {
            vektor->DestroyWindow();
        }
        vektor.reset();
        HauptfensterTest::TearDown();
    }
    void Oeffne() {
        vektor = std::make_unique<CVektorisierenDlg>(&main);
        ASSERT_TRUE(vektor->Create(IDD_VEKTORISIEREN, &main));
        vektor->ShowWindow(SW_SHOW);
    }
    static int Wert(const char* key) { return int(GetProfileInt("AutoTrace", key, -99)); }
    std::unique_ptr<CVektorisierenDlg> vektor;
};

TEST_F(VektorisierenDlgTest, TheDefaultsAreShownAndTheSlidersSpanOneTo200) {
    Oeffne();
    ui::DialogDriver d(vektor->m_hWnd);
    EXPECT_TRUE(Gecheckt(d, IDC_VK_GESCANNT));
    EXPECT_EQ(d.Text(IDC_VK_TOLERANZ), CString("150"));
    EXPECT_EQ(d.Text(IDC_VK_SAEUBERN), CString("60"));
    EXPECT_EQ(d.Text(IDC_VK_UEBERLAPPUNG), CString("0.2"));
    auto* regler = dynamic_cast<CSliderCtrl*>(CWnd::FromHandle(d.Item(IDC_VK_TOLERANZ_REGLER)));
    ASSERT_NE(regler, nullptr);
    EXPECT_EQ(regler->GetRangeMin(), 1);
    EXPECT_EQ(regler->GetRangeMax(), 200);
    EXPECT_EQ(regler->GetPos(), 150);
    EXPECT_FALSE(Aktiv(d.Item(IDC_VK_TEILKONTUR)));
    // Nothing stored until the data is read.
    EXPECT_EQ(Wert("Toleranz"), -99);
}

TEST_F(VektorisierenDlgTest, DraggingTheToleranceSliderTo200StoresAndShows200AtOnce) {
    Oeffne();
    ui::DialogDriver d(vektor->m_hWnd);
    const HWND regler = d.Item(IDC_VK_TOLERANZ_REGLER);
    ::SendMessage(regler, TBM_SETPOS, TRUE, 200);
    vektor->SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 200),
                        reinterpret_cast<LPARAM>(regler));
    EXPECT_EQ(Wert("Toleranz"), 200);
    EXPECT_EQ(d.Text(IDC_VK_TOLERANZ), CString("200"));
    EXPECT_EQ(vektor->m_nToleranz, 200);
    // Typing in the cleaning edit moves its slider while the edit has the focus.
    ::SetFocus(d.Item(IDC_VK_SAEUBERN));
    d.SetText(IDC_VK_SAEUBERN, "17");
    EXPECT_EQ(::SendMessage(d.Item(IDC_VK_SAEUBERN_REGLER), TBM_GETPOS, 0, 0), 17);
    EXPECT_EQ(Wert("Saeubern"), 17);
}

TEST_F(VektorisierenDlgTest, TheButtonsReadTheDataAndTellTheMainWindow) {
    Oeffne();
    ui::DialogDriver d(vektor->m_hWnd);
    d.Click(IDC_VK_CLIPART);  // a radio click reads and stores the data
    EXPECT_EQ(Wert("Undither"), 0);
    EXPECT_EQ(Wert("Ueberlappung"), 2);
    d.SetText(IDC_VK_UEBERLAPPUNG, "-0.7");
    EXPECT_EQ(Wert("Ueberlappung"), -7);
    d.Click(IDC_VK_NEU_BERECHNEN);
    EXPECT_EQ(main.commands, (std::vector<WPARAM>{ID_VK_NEU_BERECHNEN}));  // sent
    d.Click(IDC_VK_TEILKONTUR);  // not allowed: disabled, nothing
    vektor->SetTeilkonturErlaubt(TRUE);
    EXPECT_TRUE(Aktiv(d.Item(IDC_VK_TEILKONTUR)));
    d.Click(IDC_VK_TEILKONTUR);
    d.Click(IDC_VK_KONTUREN);
    vektor->SendMessage(WM_COMMAND, IDCANCEL, 0);
    Pump();
    EXPECT_EQ(main.commands, (std::vector<WPARAM>{ID_VK_NEU_BERECHNEN, ID_VK_TEILKONTUR,
                                                  ID_VK_KONTUREN, ID_VK_ABBRECHEN}));
    // A new dialog starts from what was stored.
    CVektorisierenDlg neu;
    EXPECT_EQ(neu.m_nUndither, 0);
    EXPECT_EQ(neu.m_nUeberlappung, -7);
}

TEST_F(VektorisierenDlgTest, TheSpinStepsTheOverlapByATenthAndStoresIt) {
    Oeffne();
    auto* spin = dynamic_cast<CNumSpinCtrl*>(vektor->GetDlgItem(IDC_VK_UEBERLAPPUNG_SPIN));
    ASSERT_NE(spin, nullptr);
    spin->Step(+1);
    ui::DialogDriver d(vektor->m_hWnd);
    EXPECT_EQ(d.Text(IDC_VK_UEBERLAPPUNG), CString("0.3"));
    EXPECT_EQ(Wert("Ueberlappung"), 3);
}

TEST_F(VektorisierenDlgTest, ThePinStoresItsFlagAndClosingThePosition) {
    Oeffne();
    ui::DialogDriver d(vektor->m_hWnd);
    d.Click(IDC_PIN);
    EXPECT_EQ(Wert("ImmerAnzeigen"), 0);
    const CRect r = Fenster(*vektor);
    vektor->DestroyWindow();
    EXPECT_EQ(Wert("PositionX"), r.left);
    EXPECT_EQ(Wert("PositionY"), r.top);
}

}  // namespace
