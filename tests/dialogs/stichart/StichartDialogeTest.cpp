// The stitch-type store dialogs on a test's own program profile: deleting,
// renaming and reordering the types of a group, the groups' dialog that
// writes the library only on OK, and the save routine of the library that
// runs the dialog.
#include "../../controls/ProfilDialogTest.h"
#include "dialogs/stichart/StichartGruppeDlg.h"
#include "dialogs/stichart/StichartResources.h"
#include "dialogs/stichart/StichartSpeichernDlg.h"
#include "parameters/IniAccess.h"
#include "parameters/ParaSatz.h"
#include "parameters/StichartBibliothek.h"
#include "platform/ui/ModalHook.h"

#include <string>
#include <vector>

namespace {

// Every change of a group rewrites its 99 slots in the profile, a key at a
// time: slow under the sanitizers on a busy machine.
constexpr int kGeduld = 60000;

// What the cases share is the library in the profile. Bibliothek() fills it, the dialogs change
// it, and Typen() and Gruppen() read it back through the library's load functions, so a check
// after DoModal() sees what was stored and not what a list box showed.
class StichartDialogeTest : public ProfilDialogTest {
protected:
    // The hook lives outside the fixture, so it is taken out here; left in, it would reach the
    // next test, which may not expect a dialog.
    void TearDown() override {
        SetStichartNamensDialog(nullptr);
        ProfilDialogTest::TearDown();
    }
    static std::vector<std::string> Liste(const CStringList& list) {
        std::vector<std::string> out;
        // GetNext() returns the entry at pos and moves pos on, which is why the loop has no step
        // of its own.
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
            out.emplace_back(list.GetNext(pos).str());
        }
        return out;
    }
    // Empties the list first and returns the caller's own list, so that a call can stand directly
    // as an argument of a save function.
    static CStringList& Fuelle(CStringList& list, const std::vector<std::string>& items) {
        list.RemoveAll();
        for (const std::string& item : items) {
            list.AddTail(CString(item.c_str()));
        }
        return list;
    }
    // Area groups "Satin" and "Tatami"; Satin holds types A to E with the
    // parameter strings a to e.
    static void Bibliothek() {
        CStringList gruppen;
        // A failing ASSERT leaves just this helper; the calling test would go on with an
        // incomplete library.
        ASSERT_TRUE(SaveStichartGruppen(Fuelle(gruppen, {"Satin", "Tatami"}), true, nullptr));
        CStringList namen;
        CStringList parameter;
        // Names and parameters belong together by position: B is the second name and b the second
        // parameter string.
        ASSERT_TRUE(SaveStichartListe(Fuelle(namen, {"A", "B", "C", "D", "E"}), "Satin", 1,
                                      Fuelle(parameter, {"a", "b", "c", "d", "e"}), nullptr));
    }
    // The result holds the names with their keys first and the parameter strings behind them. Five
    // types give ten entries: "1:A" is at index 0, "5:E" at 4, "a" at 5 and "e" at 9.
    static std::vector<std::string> Typen(const char* group) {
        CStringList namen;
        CStringList parameter;
        LoadStichartListe(namen, group, 1, &parameter, nullptr);
        std::vector<std::string> out = Liste(namen);
        for (const std::string& p : Liste(parameter)) {
            // A stored string comes back with tabs behind it, "c" as "c\t\t\t\t", and is cut at
            // the first one. Without a tab, find() gives npos and substr() keeps the whole text.
            out.push_back(p.substr(0, p.find('\t')));
        }
        return out;
    }
    static std::vector<std::string> Gruppen() {
        CStringList gruppen;
        LoadStichartGruppen(gruppen, true, true, nullptr);
        return Liste(gruppen);
    }
    static std::vector<std::string> Texte(CListBox& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString text;
            list.GetText(i, text);
            out.emplace_back(text.str());
        }
        return out;
    }
    static void Waehle(CListBox& list, std::initializer_list<int> items) {
        // Index -1 clears the selection of the whole list. Without this, rows selected earlier
        // would be deleted, moved or renamed along with the wanted ones.
        list.SetSel(-1, FALSE);
        for (int i : items) {
            list.SetSel(i, TRUE);
        }
    }
    // The step keeps the bare pointer and runs later, inside DoModal(), so the name must live that
    // long; the callers pass literals.
    static ui::ModalScript::Step Umbenennen(const char* name) {
        return DialogStep("Umbenennen", [name](ui::DialogDriver& d) {
            d.SetText(IDC_UB_NAME, name);
            d.Click(IDOK);
        });
    }
    // For cases with a single dialog. The script has to exist before DoModal(), which blocks until
    // act closes the dialog; act must therefore end with a click that does so. A remaining count
    // of 0 proves that act ran.
    static INT_PTR RunLange(CDialog& dlg, const char* caption,
                            std::function<void(ui::DialogDriver&)> act) {
        ui::ModalScript script(kGeduld);
        script.Then(DialogStep(caption, std::move(act)));
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(script.Remaining(), 0u);
        return result;
    }
    // Sets what the dialog reads when it opens, so it must be called before DoModal(). It returns
    // the same object to allow Satin(dlg).DoModal().
    static CStichartSpeichernDlg& Satin(CStichartSpeichernDlg& dlg) {
        dlg.m_nArt = CStichartSpeichernDlg::kFlaechen;
        dlg.m_Gruppe = "Satin";
        dlg.m_Name = "Neu";
        return dlg;
    }
};

TEST_F(StichartDialogeTest, ShowsTheGroupsAndTheTypesOfTheCurrentGroup) {
    Bibliothek();
    CStichartSpeichernDlg dlg;
    EXPECT_EQ(RunLange(Satin(dlg), "Stichart Speichern",
                       [&](ui::DialogDriver& d) {
                           EXPECT_EQ(d.Text(IDC_SS_NAME), CString("Neu"));
                           EXPECT_EQ(dlg.m_GruppenBox.GetCount(), 2);
                           CString gruppe;
                           // Should this ASSERT fail, it leaves the lambda alone, and the click
                           // that closes the dialog is skipped.
                           ASSERT_TRUE(dlg.m_GruppenBox.GetSelectedName(":", gruppe));
                           EXPECT_EQ(gruppe, CString("Satin"));
                           EXPECT_EQ(Texte(dlg.m_Liste),
                                     (std::vector<std::string>{"1:A", "2:B", "3:C", "4:D", "5:E"}));
                           // Each row carries its parameter string as item data; row 2 is type C.
                           EXPECT_EQ(*static_cast<CString*>(dlg.m_Liste.GetItemDataPtr(2)),
                                     CString("c\t\t\t\t"));
                           EXPECT_TRUE(dlg.m_Liste.IsDraggingEnabled());
                           // The choice takes effect at once, before OK: m_Gruppe changes and the
                           // list is loaded again. Tatami was stored without types, hence the
                           // empty list.
                           d.Select(IDC_SS_GRUPPE, 1);
                           EXPECT_EQ(dlg.m_Gruppe, CString("Tatami"));
                           EXPECT_EQ(dlg.m_Liste.GetCount(), 0);
                           d.SetText(IDC_SS_NAME, "Satin breit");
                           d.Click(IDOK);
                       }),
              IDOK);
    EXPECT_EQ(dlg.m_Name, CString("Satin breit"));
    EXPECT_EQ(dlg.m_Gruppe, CString("Tatami"));
}

TEST_F(StichartDialogeTest, StatedCasesOfTheTypeList) {
    // Three types not side by side go, by the button or the Delete key.
    for (const bool taste : {false, true}) {
        // Filled again in both passes, because the deletion of the first pass is already in the
        // profile.
        Bibliothek();
        CStichartSpeichernDlg dlg;
        RunLange(Satin(dlg), "Stichart Speichern", [&](ui::DialogDriver& d) {
            // Rows 0, 2 and 4 are A, C and E. Removing one shifts the rows behind it, so a
            // deletion that went on with the old indices would hit the wrong types. B and D remain
            // and get the keys 1 and 2.
            Waehle(dlg.m_Liste, {0, 2, 4});
            if (taste) {
                // For WM_VKEYTOITEM, -2 tells the list box that its owner has dealt with the key
                // and that it should do nothing more.
                EXPECT_EQ(dlg.SendMessage(WM_VKEYTOITEM, VK_DELETE, LPARAM(dlg.m_Liste.m_hWnd)),
                          -2);
            } else {
                d.Click(IDC_ST_LOESCHEN);
            }
            EXPECT_EQ(Texte(dlg.m_Liste), (std::vector<std::string>{"1:B", "2:D"}));
            // Cancel does not take the deletion back: changes of the type list are stored as they
            // are made, as the check after the dialog shows.
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(Typen("Satin"), (std::vector<std::string>{"1:B", "2:D", "b", "d"})) << taste;
    }

    // Renamed with blanks: trimmed, the key kept; an unchanged name is ignored.
    Bibliothek();
    CStichartSpeichernDlg dlg;
    ui::ModalScript script(kGeduld);
    // Steps are used up in the order in which dialogs open. The click on rename blocks while the
    // two rename dialogs, one for each selected row, run the next two steps; then this step goes
    // on with its checks.
    script.Then(DialogStep("Stichart Speichern", [&](ui::DialogDriver& d) {
        Waehle(dlg.m_Liste, {1, 3});
        d.Click(IDC_ST_UMBENENNEN);
        EXPECT_EQ(Texte(dlg.m_Liste),
                  (std::vector<std::string>{"1:A", "2:Breit", "3:C", "4:D", "5:E"}));
        // The rows are still selected after the renaming, so a further command would act on the
        // same types.
        EXPECT_EQ(dlg.m_Liste.GetSel(1), 1);
        EXPECT_EQ(dlg.m_Liste.GetSel(3), 1);
        d.Click(IDCANCEL);
    }));
    script.Then(DialogStep("Umbenennen", [](ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_UB_NAME), CString("B"));
        d.SetText(IDC_UB_NAME, "  Breit  ");
        d.Click(IDOK);
    }));
    script.Then(Umbenennen("D"));
    Satin(dlg).DoModal();
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(Typen("Satin")[1], "2:Breit");
    // Index 6 is the second parameter string, behind five names. It is still b, so renaming B did
    // not separate the type from its parameters.
    EXPECT_EQ(Typen("Satin")[6], "b");
}

TEST_F(StichartDialogeTest, ADragStoresTheNewOrderWithItsParameters) {
    Bibliothek();
    CStichartSpeichernDlg dlg;
    RunLange(Satin(dlg), "Stichart Speichern", [&](ui::DialogDriver& d) {
        Waehle(dlg.m_Liste, {0, 1});
        // The target 4 counts in the old order and means "before E". Once A and B are taken out, E
        // moves up to row 2, and the two land on rows 2 and 3.
        ASSERT_TRUE(dlg.m_Liste.MoveSelection(4));
        EXPECT_EQ(Texte(dlg.m_Liste),
                  (std::vector<std::string>{"1:C", "2:D", "3:A", "4:B", "5:E"}));
        EXPECT_EQ(dlg.m_Liste.GetSel(2), 1);
        EXPECT_EQ(dlg.m_Liste.GetSel(3), 1);
        // Other senders and values are ignored.
        EXPECT_EQ(dlg.SendMessage(0x47C, 1234, 0), 0);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(Typen("Satin"), (std::vector<std::string>{"1:C", "2:D", "3:A", "4:B", "5:E", "c", "d",
                                                        "a", "b", "e"}));
}

TEST_F(StichartDialogeTest, ANameOfMoreThanTwentyCharactersIsRefused) {
    Bibliothek();
    CStichartSpeichernDlg dlg;
    ui::ModalScript script(kGeduld);
    script.Then(DialogStep("Stichart Speichern", [&](ui::DialogDriver& d) {
        // This text has 13 + 1 + 7 = 21 characters, one too many; the next has 7 + 1 + 7 + 1 + 4 =
        // 20 and is just accepted.
        d.SetText(IDC_SS_NAME, "einundzwanzig Zeichen");
        d.Click(IDOK);
        EXPECT_TRUE(::IsWindowVisible(d.Window()));
        d.SetText(IDC_SS_NAME, "zwanzig Zeichen lang");
        d.Click(IDOK);
    }));
    // Used up during the first click on OK, although it is queued behind the dialog's step: the
    // message box opens while that step is still running.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(Satin(dlg).DoModal(), IDOK);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(dlg.m_Name, CString("zwanzig Zeichen lang"));
}

// Keys run 1 to 9, then a for 10 up to z for 35, then 10 for 36. Nine groups are stored beforehand
// so that the first insertion needs the first letter.
TEST_F(StichartDialogeTest, GroupKeysCountInBaseThirtySix) {
    CStringList gruppen;
    std::vector<std::string> namen;
    for (int i = 1; i <= 9; ++i) {
        namen.push_back("G" + std::to_string(i));
    }
    ASSERT_TRUE(SaveStichartGruppen(Fuelle(gruppen, namen), true, nullptr));
    CStichartGruppeDlg dlg;
    ui::ModalScript script(kGeduld);
    script.Then(DialogStep("Gruppe", [&](ui::DialogDriver& d) {
        d.SetText(IDC_SG_NAME, "Neu");
        d.Click(IDC_SG_EINFUEGEN);
        EXPECT_EQ(Texte(dlg.m_Liste).back(), "a:Neu");
        // "Neu" was the tenth group, so the number in each new name equals its place in the list:
        // N35 is at index 34 and has the key z.
        for (int i = 11; i <= 36; ++i) {
            d.SetText(IDC_SG_NAME, ("N" + std::to_string(i)).c_str());
            d.Click(IDC_SG_EINFUEGEN);
        }
        EXPECT_EQ(Texte(dlg.m_Liste)[34], "z:N35");
        EXPECT_EQ(Texte(dlg.m_Liste).back(), "10:N36");
        // The name of an existing group adds nothing.
        d.SetText(IDC_SG_NAME, "G3");
        d.Click(IDC_SG_EINFUEGEN);
        d.SetText(IDC_SG_NAME, "");
        d.Click(IDC_SG_EINFUEGEN);
        EXPECT_EQ(dlg.m_Liste.GetCount(), 36);
        d.Click(IDCANCEL);
    }));
    dlg.DoModal();
    EXPECT_EQ(script.Remaining(), 0u);
    // The 27 groups added in the dialog are gone after Cancel; the nine from the start are left.
    EXPECT_EQ(Gruppen().size(), 9u);
}

TEST_F(StichartDialogeTest, TheGroupDialogWritesOnlyOnOk) {
    for (const bool ok : {false, true}) {
        Bibliothek();
        CStichartGruppeDlg dlg;
        ui::ModalScript script(kGeduld);
        script.Then(DialogStep("Gruppe", [&](ui::DialogDriver& d) {
            d.SetText(IDC_SG_NAME, "Kreuz");
            d.Click(IDC_SG_EINFUEGEN);
            // The list is now Satin, Tatami, Kreuz. Row 1, Tatami, goes, and then row 0, Satin, is
            // renamed.
            Waehle(dlg.m_Liste, {1});
            d.Click(IDC_ST_LOESCHEN);
            Waehle(dlg.m_Liste, {0});
            d.Click(IDC_ST_UMBENENNEN);
            // Unlike the type list, this one keeps its keys while it is edited: Kreuz stays 3
            // after Tatami is gone. The gap closes when OK writes the groups, and Kreuz becomes 2.
            EXPECT_EQ(Texte(dlg.m_Liste), (std::vector<std::string>{"1:Plattstich", "3:Kreuz"}));
            d.Click(ok ? IDOK : IDCANCEL);
        }));
        script.Then(Umbenennen("Plattstich"));
        dlg.DoModal();
        EXPECT_EQ(script.Remaining(), 0u);
        if (ok) {
            EXPECT_EQ(Gruppen(), (std::vector<std::string>{"1:Plattstich", "2:Kreuz"}));
            // The renamed group keeps its types.
            EXPECT_EQ(Typen("Plattstich").size(), 10u);
        } else {
            EXPECT_EQ(Gruppen(), (std::vector<std::string>{"1:Satin", "2:Tatami"}));
            // The five names and five parameter strings are still found under the old name, so the
            // rename in the dialog had not touched them.
            EXPECT_EQ(Typen("Satin").size(), 10u);
        }
    }
}

TEST_F(StichartDialogeTest, AfterTheCurrentGroupWasRenamedNothingIsSelected) {
    Bibliothek();
    CStichartSpeichernDlg dlg;
    ui::ModalScript script(kGeduld);
    script.Then(DialogStep("Stichart Speichern", [&](ui::DialogDriver& d) {
        // Returns after the group dialog and the rename dialog inside it have closed. The save
        // dialog still holds the name "Satin", which matches neither stored group any more.
        d.Click(IDC_SS_BEARBEITEN);
        EXPECT_EQ(dlg.m_GruppenBox.GetCurSel(), -1);
        EXPECT_EQ(dlg.m_GruppenBox.GetCount(), 2);
        EXPECT_EQ(dlg.m_Liste.GetCount(), 0);  // the old name has no types now
        d.Click(IDCANCEL);
    }));
    script.Then(DialogStep("Gruppe", [&](ui::DialogDriver& d) {
        // The save dialog creates this one itself, so the test has no variable for it and gets the
        // object back from its window handle.
        CStichartGruppeDlg* gruppe = static_cast<CStichartGruppeDlg*>(CWnd::FromHandle(d.Window()));
        Waehle(gruppe->m_Liste, {0});
        d.Click(IDC_ST_UMBENENNEN);
        d.Click(IDOK);
    }));
    script.Then(Umbenennen("Plattstich"));
    Satin(dlg).DoModal();
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(StichartDialogeTest, TheLibrarysSaveRoutineRunsTheDialog) {
    // Connects the library's save routine with the dialog; TearDown() undoes it.
    InstallStichartSpeichernDialog();
    Bibliothek();
    CParaSatz satz;
    satz.m_StichGruppe = CString("Satin");
    satz.m_StichName = CString("Alt");
    ui::ModalScript script(kGeduld);
    // SaveStichart() makes the dialog itself, so the step reaches it through the driver and its
    // control ids alone.
    script.Then(DialogStep("Stichart Speichern", [](ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SS_NAME), CString("Alt"));
        d.Select(IDC_SS_GRUPPE, 1);
        d.SetText(IDC_SS_NAME, "Fein");
        d.Click(IDOK);
    }));
    EXPECT_TRUE(satz.SaveStichart(1));
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(satz.m_StichGruppe.Get(), CString("Tatami"));
    EXPECT_EQ(Typen("Tatami").front(), "1:Fein");
    // Cancelled: nothing stored.
    ui::ModalScript abbruch(kGeduld);
    abbruch.Then(DialogStep("Stichart Speichern", [](ui::DialogDriver& d) { d.Click(IDCANCEL); }));
    EXPECT_FALSE(satz.SaveStichart(1));
    // One name and one parameter string, both from the first save.
    EXPECT_EQ(Typen("Tatami").size(), 2u);
}

}  // namespace
