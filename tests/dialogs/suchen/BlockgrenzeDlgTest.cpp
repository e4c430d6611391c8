// Dialogs 807 "Blockgrenze bei" and 808 "Markierungen bei": the criterion
// and the functions they pick, their lists for a Schiffli design, the
// stored position of 807 and its length check.

#include "../../controls/HauptfensterTest.h"

#include "dialogs/suchen/BlockgrenzeDlg.h"
#include "dialogs/suchen/MarkierungenDlg.h"
#include "model/funktionen/FunktionsObjekt.h"

#include <string>
#include <vector>

namespace {

// Reads the item data, which holds each entry's function bit, and keeps the order of the list, so
// a test can also check which entry comes first.
std::vector<DWORD> Werte(HWND liste) {
    std::vector<DWORD> werte;
    const int anzahl = int(::SendMessage(liste, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < anzahl; ++i) {
        werte.push_back(DWORD(::SendMessage(liste, LB_GETITEMDATA, WPARAM(i), 0)));
    }
    return werte;
}

// Returns the indices in ascending order, so comparing the whole vector also catches an entry that
// is selected but should not be.
std::vector<int> AlleGewaehlten(HWND liste) {
    std::vector<int> gewaehlt;
    const int anzahl = int(::SendMessage(liste, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < anzahl; ++i) {
        if (ListeGewaehlt(liste, i)) {
            gewaehlt.push_back(i);
        }
    }
    return gewaehlt;
}

bool Hat(const std::vector<DWORD>& werte, DWORD wert) {
    return std::find(werte.begin(), werte.end(), wert) != werte.end();
}

class BlockgrenzeDlgTest : public HauptfensterTest {
protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        ZweiMonitore();
    }
};

TEST_F(BlockgrenzeDlgTest, KindTwoShowsTheStitchLengthWithTheListDisabled) {
    SuchKriterien k;
    k.art = kSucheLaenge;
    // Lengths in the record are whole tenths of a millimetre: 15 appears in the edit as "1.5", and
    // the typed 30.07 comes back as 300, since 300.7 is cut off and not rounded up to 301.
    k.minLaenge = 15;
    k.maxLaenge = 250;
    CBlockgrenzeDlg dlg;
    dlg.SetKriterien(k);
    // Each flag starts at the opposite of what is expected, so the checks below fail if the
    // scripted step never runs.
    bool laenge = false;
    bool liste = true;
    bool minAktiv = false;
    CString min;
    ui::ModalScript script;
    script.Then(DialogStep("Blockgrenze bei", [&](ui::DialogDriver& d) {
        laenge = Gecheckt(d, IDC_SU_STICHLAENGE);
        liste = Aktiv(d.Item(IDC_FUNKTIONSLISTE));
        minAktiv = Aktiv(d.Item(IDC_SU_MIN_LAENGE));
        min = d.Text(IDC_SU_MIN_LAENGE);
        d.SetText(IDC_SU_MAX_LAENGE, "30.07");
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(laenge);
    EXPECT_FALSE(liste);
    EXPECT_TRUE(minAktiv);
    EXPECT_EQ(min, CString("1.5"));
    SuchKriterien aus;
    aus.stichNummer = 42;
    ASSERT_TRUE(dlg.GetKriterien(aus));
    EXPECT_EQ(aus.art, kSucheLaenge);
    EXPECT_EQ(aus.minLaenge, 15);
    EXPECT_EQ(aus.maxLaenge, 300);
    EXPECT_EQ(aus.stichNummer, 42);  // not the dialog's
}

TEST_F(BlockgrenzeDlgTest, MachineFunctionsComeBackAsKindFiveWithTheSelectedMask) {
    for (uint16_t art : {uint16_t(0), uint16_t(1), uint16_t(5)}) {
        SCOPED_TRACE(art);
        SuchKriterien k;
        k.art = art;
        // The mask starts with bit 0x4. The script adds entry 0, which is bit 0x1, without
        // clearing the first selection, so 0x4 | 0x1 = 0x5 comes back.
        k.funktion = 0x4;
        CBlockgrenzeDlg dlg;
        // Preset to the other criterion, so the checked radio button proves that SetKriterien
        // switched it for kinds 0, 1 and 5 alike.
        dlg.m_nKriterium = CBlockgrenzeDlg::kStichlaenge;
        dlg.SetKriterien(k);
        ui::ModalScript script;
        script.Then(DialogStep("Blockgrenze bei", [&](ui::DialogDriver& d) {
            EXPECT_TRUE(Gecheckt(d, IDC_SU_FUNKTIONEN));
            EXPECT_FALSE(Aktiv(d.Item(IDC_SU_MIN_LAENGE)));
            ::SendMessage(d.Item(IDC_FUNKTIONSLISTE), LB_SETSEL, TRUE, 0);  // "Stop"
            d.Click(IDOK);
        }));
        EXPECT_EQ(dlg.DoModal(), IDOK);
        SuchKriterien aus;
        ASSERT_TRUE(dlg.GetKriterien(aus));
        EXPECT_EQ(aus.art, kSucheEinAus);
        EXPECT_EQ(aus.funktion, 0x5);
    }
}

TEST_F(BlockgrenzeDlgTest, AMinimumLengthOf10000IsRefused) {
    CBlockgrenzeDlg dlg;
    SuchKriterien k;
    k.art = kSucheLaenge;
    dlg.SetKriterien(k);
    ui::ModalScript script;
    script.Then(DialogStep("Blockgrenze bei", [&](ui::DialogDriver& d) {
        d.SetText(IDC_SU_MIN_LAENGE, "10000");
        // This OK is refused with a message box and the dialog stays open, which is why the same
        // step can correct the text and press OK again.
        d.Click(IDOK);
        d.SetText(IDC_SU_MIN_LAENGE, "9999");
        d.Click(IDOK);
    }));
    // Has to be queued before DoModal, because the box appears while the step above is still
    // running. Remaining() being 0 afterwards shows that it really came up.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(dlg.m_dMinLaenge, 9999.0);
}

TEST_F(BlockgrenzeDlgTest, AStoredPosition5000x5000EndsAtTheBottomRightOfTheWorkArea) {
    // The position is stored as the text "x y". Both numbers lie beyond the work area, so the
    // window is moved back on both axes until its right and bottom edges meet the area's.
    WriteProfileString("Suchen", "Trennen Position", "5000 5000");
    CBlockgrenzeDlg dlg;
    CRect r;
    ui::ModalScript script;
    script.Then(DialogStep("Blockgrenze bei", [&](ui::DialogDriver& d) {
        ::GetWindowRect(d.Window(), &r);
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(r.right, kArbeit.right);
    EXPECT_EQ(r.bottom, kArbeit.bottom);
    // Cancel stores where it stood.
    EXPECT_EQ(GetProfileString("Suchen", "Trennen Position", ""),
              std::to_string(r.left) + " " + std::to_string(r.top));
}

TEST_F(BlockgrenzeDlgTest, ASchiffliDesignShowsItsFunctionsInBothDialogsAndNoNeedleChange) {
    SuchKriterien k;
    k.maschinentyp[0] = 1;
    CBlockgrenzeDlg grenze;
    grenze.SetKriterien(k);
    std::vector<DWORD> grenzWerte;
    ui::ModalScript script;
    script.Then(DialogStep("Blockgrenze bei", [&](ui::DialogDriver& d) {
        grenzWerte = Werte(d.Item(IDC_FUNKTIONSLISTE));
        d.Click(IDCANCEL);
    }));
    CMarkierungenDlg markierungen;
    markierungen.m_Typ.schiffli = 1;
    std::vector<DWORD> markWerte;
    // The steps are queued in the order in which the dialogs open, so the DoModal calls below must
    // run 807 before 808.
    script.Then(DialogStep("Markierungen bei", [&](ui::DialogDriver& d) {
        markWerte = Werte(d.Item(IDC_FUNKTIONSLISTE));
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(grenze.DoModal(), IDCANCEL);
    EXPECT_EQ(markierungen.DoModal(), IDCANCEL);
    for (const auto* werte : {&grenzWerte, &markWerte}) {
        for (DWORD schiffli : {0x10000000u, 0x200000u, 0x10000u, 0x8000000u}) {
            EXPECT_TRUE(Hat(*werte, schiffli)) << schiffli;
        }
        EXPECT_FALSE(Hat(*werte, 0x2));
        EXPECT_FALSE(Hat(*werte, 0x8000));
    }
    EXPECT_FALSE(Hat(grenzWerte, 0x8));
    EXPECT_TRUE(Hat(markWerte, 0x8));
    EXPECT_EQ(markWerte.front(), 0x2000u);
}

TEST_F(BlockgrenzeDlgTest, Mask2001SelectsBloeckeAndStop) {
    CMarkierungenDlg dlg;
    // Bit 0x2000 is entry 0 of this list and bit 0x1 is entry 1, hence the selection {0, 1}. Entry
    // 3 is bit 0x4, so 0x2001 | 0x4 gives 0x2005 after OK.
    dlg.SetMarkierungsMaske(0x2001);
    std::vector<int> gewaehlt;
    CString erstes;
    ui::ModalScript script;
    script.Then(DialogStep("Markierungen bei", [&](ui::DialogDriver& d) {
        const HWND liste = d.Item(IDC_FUNKTIONSLISTE);
        gewaehlt = AlleGewaehlten(liste);
        char text[32] = "";
        ::SendMessage(liste, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
        erstes = text;
        ::SendMessage(liste, LB_SETSEL, TRUE, 3);  // "Fadenschneiden"
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(gewaehlt, (std::vector<int>{0, 1}));
    // The literal is split after \xF6 because a hex escape takes in every hex digit that follows,
    // and the "c" of "cke" would become part of it.
    EXPECT_EQ(erstes, CString("Bl\xF6"
                              "cke"));
    EXPECT_EQ(dlg.GetMarkierungsMaske(), 0x2005u);
}

}  // namespace
