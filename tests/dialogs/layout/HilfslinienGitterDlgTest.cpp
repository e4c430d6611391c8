// Dialogs 159 (help lines) and 158 (grid): the texts of positions and
// distances, the stated cases of both, scripted as the design view runs
// them.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/layout/GitterDlg.h"
#include "dialogs/layout/HilfslinienDlg.h"
#include "platform/core/Profile.h"

#include <QTemporaryDir>

namespace {

// Positions are whole tenths and distances whole hundredths. Surplus digits are cut, not rounded,
// so the text written back is listed separately from the text read: 12.34 becomes 123 and returns
// as 12.3.
TEST(LayoutTexteTest, PositionsAndDistancesAsText) {
    struct Position {
        const char* text;
        int wert;
        const char* zurueck;
    };
    // -0.5 is the delicate row: its whole part is 0 and carries no sign, so the minus has to be
    // kept separately in both directions. A point with nothing behind it counts as .0.
    const Position positionen[] = {
        {"12.5", 125, "12.5"}, {"-1.5", -15, "-1.5"}, {"12.34", 123, "12.3"}, {"3", 30, "3.0"},
        {"-0.5", -5, "-0.5"},  {"0", 0, "0.0"},       {"12.", 120, "12.0"},
    };
    for (const Position& p : positionen) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(CHilfslinienDlg::PositionAusText(p.text), p.wert);
        EXPECT_EQ(CHilfslinienDlg::PositionText(p.wert), CString(p.zurueck));
    }
    struct Abstand {
        const char* text;
        int32_t wert;
        const char* zurueck;
    };
    // The place of a digit matters: 12.05 is 1205 and not 1250, while the single decimal of 0.1
    // stands for ten hundredths. 1.999 gives 199, where rounding would give 200.
    const Abstand abstaende[] = {
        {"12.5", 1250, "12.50"}, {"12.05", 1205, "12.05"}, {"3", 300, "3.00"}, {"27.08", 2708, "27.08"},
        {"0.1", 10, "0.10"},     {"1.999", 199, "1.99"},
    };
    for (const Abstand& a : abstaende) {
        SCOPED_TRACE(a.text);
        EXPECT_EQ(CGitterDlg::AbstandAusText(a.text), a.wert);
        EXPECT_EQ(CGitterDlg::AbstandText(a.wert), CString(a.zurueck));
    }
}

class LayoutDlgTest : public ControlTest {
protected:
    // A new, empty profile per test lets the checks tell an entry written by the dialog from one
    // that was not written, which comes back as the default passed to the query.
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetProgramProfileName((dir.path() + "/VezEzerevu8.ini").toUtf8().constData());
    }
    void TearDown() override {
        SetProgramProfileName("");
        ControlTest::TearDown();
    }
    // Returns the list box's lines in the order shown, so sorting is checked along with content.
    // It works while the dialog is open and so is called within a script step.
    static std::vector<CString> Zeilen(ui::DialogDriver& d) {
        auto* liste = static_cast<CListBox*>(CWnd::FromHandle(d.Item(IDC_HL_LISTE)));
        std::vector<CString> texte;
        for (int i = 0; i < liste->GetCount(); ++i) {
            CString t;
            liste->GetText(i, t);
            texte.push_back(t);
        }
        return texte;
    }
    // Typed as the user types: the edit is marked modified.
    static void Tippe(ui::DialogDriver& d, const char* text) {
        // The text goes in first, because setting an edit's text clears its modified flag.
        d.SetText(IDC_HL_POSITION, text);
        ::SendMessage(d.Item(IDC_HL_POSITION), EM_SETMODIFY, TRUE, 0);
    }
    // Copies the array into a vector, which GoogleTest can compare as a whole and print on
    // failure.
    static std::vector<int> Werte(const CIntArray& a) {
        std::vector<int> v;
        for (int i = 0; i < a.GetSize(); ++i) {
            v.push_back(a.GetAt(i));
        }
        return v;
    }
    QTemporaryDir dir;
};

TEST_F(LayoutDlgTest, HelpLinesAddedInBothListsAndStoredOnOk) {
    CHilfslinienDlg dlg;
    // Entered in descending order and in tenths, so the list has to sort them: -10.0 before 20.0,
    // with the new 3.0 in between.
    dlg.m_Horizontal.Add(200);
    dlg.m_Horizontal.Add(-100);
    dlg.m_bAnzeigen = 0;
    std::vector<CString> nachDrei;
    std::vector<CString> vertikal;
    std::vector<CString> wiederHorizontal;
    ui::ModalScript script;
    script.Then(DialogStep("Hilfslinien einrichten", [&](ui::DialogDriver& d) {
        Tippe(d, "3");
        d.Click(IDC_HL_HINZUFUEGEN);
        nachDrei = Zeilen(d);
        // The duplicate is dropped, as seen when the horizontal list is shown again and still
        // equals nachDrei. The vertical list accepts the same 3.0, since positions have to be
        // unique within their own list only.
        Tippe(d, "3");
        d.Click(IDC_HL_HINZUFUEGEN);  // a duplicate in the same list
        d.Click(IDC_HL_VERTIKAL);
        Tippe(d, "3");
        d.Click(IDC_HL_HINZUFUEGEN);  // the same position vertically
        Tippe(d, "-0.5");
        d.Click(IDC_HL_HINZUFUEGEN);
        vertikal = Zeilen(d);
        d.Click(IDC_HL_HORIZONTAL);
        wiederHorizontal = Zeilen(d);
        d.Check(IDC_HL_ANZEIGEN, BST_CHECKED);
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(nachDrei, (std::vector<CString>{"-10.0", "3.0", "20.0"}));
    EXPECT_EQ(vertikal, (std::vector<CString>{"-0.5", "3.0"}));
    EXPECT_EQ(wiederHorizontal, nachDrei);
    // OK leaves both arrays sorted, still in tenths, and writes the display flag to the profile.
    EXPECT_EQ(Werte(dlg.m_Horizontal), (std::vector<int>{-100, 30, 200}));
    EXPECT_EQ(Werte(dlg.m_Vertikal), (std::vector<int>{-5, 30}));
    EXPECT_EQ(dlg.m_bAnzeigen, 1);
    EXPECT_EQ(GetProfileString("Helplines", "Show", ""), "1");
}

TEST_F(LayoutDlgTest, AMoveOntoALaterPositionIsRefusedAndDeleteShowsTheFirst) {
    CHilfslinienDlg dlg;
    // Unsorted on purpose: the dialog lists them as 1.0, 3.0, 5.0, so index 0 in the script means
    // 10 and not 50.
    for (int p : {50, 10, 30}) {
        dlg.m_Horizontal.Add(p);
    }
    std::vector<CString> nachVerschieben;
    std::vector<CString> nachVerschiebenAufVorhandene;
    std::vector<CString> nachLoeschen;
    CString editNachLoeschen;
    ui::ModalScript script;
    script.Then(DialogStep("Hilfslinien einrichten", [&](ui::DialogDriver& d) {
        d.Select(IDC_HL_LISTE, 0);  // 1.0
        // Moving 1.0 to 4 changes its place as well: the list is sorted again to 3.0, 4.0, 5.0.
        // For that reason index 0 means 3.0 in the next step and index 1 means 4.0 at the
        // deletion.
        Tippe(d, "4");
        d.Click(IDC_HL_VERSCHIEBEN);
        nachVerschieben = Zeilen(d);
        // Onto a position further down the list: refused, no duplicate.
        d.Select(IDC_HL_LISTE, 0);
        Tippe(d, "5");
        d.Click(IDC_HL_VERSCHIEBEN);
        nachVerschiebenAufVorhandene = Zeilen(d);
        d.Select(IDC_HL_LISTE, 1);
        d.Click(IDC_HL_LOESCHEN);
        nachLoeschen = Zeilen(d);
        editNachLoeschen = d.Text(IDC_HL_POSITION);
        // The first click stores the two remaining lines. After everything is deleted the second
        // click must overwrite that entry, so the expected 0 proves a write and not a missing
        // entry.
        d.Click(IDC_HL_STANDARD);
        d.Click(IDC_HL_ALLE_LOESCHEN);
        d.Click(IDC_HL_STANDARD);
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(nachVerschieben, (std::vector<CString>{"3.0", "4.0", "5.0"}));
    EXPECT_EQ(nachVerschiebenAufVorhandene, nachVerschieben);
    EXPECT_EQ(nachLoeschen, (std::vector<CString>{"3.0", "5.0"}));
    EXPECT_EQ(editNachLoeschen, CString("3.0"));
    // Empty lists are written as a count of 0.
    EXPECT_EQ(GetProfileString("Helplines", "HorLines", ""), "0");
    EXPECT_EQ(GetProfileString("Helplines", "VerLines", ""), "0");
    // The default x comes back, so neither the standard button nor Cancel has written the display
    // flag.
    EXPECT_EQ(GetProfileString("Helplines", "Show", "x"), "x");
}

TEST_F(LayoutDlgTest, TheStandardLinesListTheirCountAndPositions) {
    CHilfslinienDlg dlg;
    dlg.m_Horizontal.Add(30);
    dlg.m_Horizontal.Add(-5);
    dlg.m_Vertikal.Add(100);
    ui::ModalScript script;
    script.Then(DialogStep("Hilfslinien einrichten", [&](ui::DialogDriver& d) {
        d.Click(IDC_HL_STANDARD);
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The entry starts with the number of lines, followed by the sorted positions in tenths. It is
    // written at the click, so the cancel that follows does not take it back.
    EXPECT_EQ(GetProfileString("Helplines", "HorLines", ""), "2 -5 30");
    EXPECT_EQ(GetProfileString("Helplines", "VerLines", ""), "1 100");
}

TEST_F(LayoutDlgTest, TheRepeatGridShowsTheRepeatButKeepsTheRecordsDistances) {
    // Art and rapportAn set the scene, klick the one action; the remaining fields are the texts,
    // the enabled edits and the repeat flag expected afterwards.
    struct Fall {
        const char* name;
        int art;
        bool rapportAn;
        bool klick;  // "Rapportgitter" clicked once
        const char* horizontal;
        const char* vertikal;
        bool horizontalAktiv;
        bool vertikalAktiv;
        uint16_t rapportDanach;
    };
    // An edit that shows a repeat value is locked. Kind 2 replaces both distances, kind 1 the
    // horizontal one only, with the 1234 passed in shown as 12.34. For kind 0 the button is
    // disabled, so the click has no effect: the flag stays 1 and the record's own distances are
    // shown.
    const Fall faelle[] = {
        {"initial state: 27.08 in both edits", 2, true, false, "27.08", "27.08", false, false, 1},
        {"initial state, switched off: the record's values", 2, true, true, "5.00", "6.00", true, true, 0},
        {"head selection: the head distance horizontally", 1, true, false, "12.34", "6.00", false, true, 1},
        {"no repeat: the field never changes", 0, true, true, "5.00", "6.00", true, true, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CGitterDlg dlg;
        // The record differs from each repeat value, so a displayed distance that found its way
        // into it would be noticed.
        dlg.m_Gitter = GitterEinstellung{500, 600, 1, kGitterKreuze, uint16_t(f.rapportAn ? 1 : 0)};
        dlg.SetzeRapport(f.art, 1234);
        CString horizontal;
        CString vertikal;
        bool hAktiv = false;
        bool vAktiv = false;
        bool rapportKnopf = false;
        ui::ModalScript script;
        script.Then(DialogStep("Gittereinstellungen", [&](ui::DialogDriver& d) {
            // The click comes before the reading, since switching the repeat off changes both the
            // texts and which edits are enabled.
            if (f.klick) {
                d.Click(IDC_GI_RAPPORT);
            }
            horizontal = d.Text(IDC_GI_H_ABSTAND);
            vertikal = d.Text(IDC_GI_V_ABSTAND);
            hAktiv = ::IsWindowEnabled(d.Item(IDC_GI_H_ABSTAND)) != FALSE;
            vAktiv = ::IsWindowEnabled(d.Item(IDC_GI_V_ABSTAND)) != FALSE;
            rapportKnopf = ::IsWindowEnabled(d.Item(IDC_GI_RAPPORT)) != FALSE;
            d.Click(IDOK);
        }));
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(horizontal, CString(f.horizontal));
        EXPECT_EQ(vertikal, CString(f.vertikal));
        EXPECT_EQ(hAktiv, f.horizontalAktiv);
        EXPECT_EQ(vAktiv, f.vertikalAktiv);
        EXPECT_EQ(rapportKnopf, f.art != 0);
        EXPECT_EQ(dlg.m_Gitter.rapport, f.rapportDanach);
        // OK was pressed while the edits may have shown 27.08 or 12.34, yet the record keeps 500
        // and 600.
        EXPECT_EQ(dlg.m_Gitter.horizontal, 500);
        EXPECT_EQ(dlg.m_Gitter.vertikal, 600);
        EXPECT_EQ(dlg.m_Gitter.form, kGitterKreuze);
        EXPECT_EQ(dlg.m_Gitter.anzeigen, 1);
    }
}

TEST_F(LayoutDlgTest, GridDistancesFormAndDisplayAreRead) {
    CGitterDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Gittereinstellungen", [&](ui::DialogDriver& d) {
        // Without a repeat the edits belong to the record, so typed distances are taken over in
        // hundredths: 12.5 as 1250 and 3.05 as 305.
        d.SetText(IDC_GI_H_ABSTAND, "12.5");
        d.SetText(IDC_GI_V_ABSTAND, "3.05");
        d.Click(IDC_GI_LINIEN);
        d.Check(IDC_GI_ANZEIGEN, BST_CHECKED);
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_Gitter.horizontal, 1250);
    EXPECT_EQ(dlg.m_Gitter.vertikal, 305);
    EXPECT_EQ(dlg.m_Gitter.form, kGitterLinien);
    EXPECT_EQ(dlg.m_Gitter.anzeigen, 1);
    EXPECT_EQ(dlg.m_Gitter.rapport, 0);
}

}  // namespace
