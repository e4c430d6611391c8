// The macro selection dialog: the percent and millimetre conversion, the
// three modes, the options a sequin macro lacks, the list's renaming and
// deleting, and what the dialog hands back.
#include "MakroTestSupport.h"
#include "dialogs/macros/MakroAuswahlDlg.h"
#include "dialogs/macros/MakroResources.h"
#include "platform/core/Tick.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/controls/ControlStyles.h"

namespace {

// Each test starts with one macro named Zelt in the macro folder. A test sets a dialog up through
// its setters, runs it modally with a lambda that works the controls while the dialog is open, and
// reads the getters once the run has returned. The fields and windows therefore have to be checked
// inside the lambda, and the results handed back after it.
class MakroAuswahlTest : public MakroDialogTest {
protected:
    // The base class goes first, since the macro is written into the folder it works with.
    void SetUp() override {
        MakroDialogTest::SetUp();
        SchreibeZelt("Zelt");
    }
    // Both flags are negative, so 0 means that trimming and connections are switched on, and their
    // check boxes start ticked. The same dialog is returned so that the call can stand directly
    // inside Run or before DoModal.
    static CMakroAuswahlDlg& Neu(CMakroAuswahlDlg& dlg, const char* name) {
        dlg.SetName(name);
        dlg.SetOhneRandbeschnitt(0);
        dlg.SetOhneKonturverbindung(0);
        return dlg;
    }
    static CString Titel(ui::DialogDriver& d) {
        CString text;
        CWnd::FromHandle(d.Window())->GetWindowText(text);
        return text;
    }
    // IsWindowVisible is true only if all parents are visible too, so this gives a useful answer
    // only while the dialog is on screen.
    static bool Sichtbar(ui::DialogDriver& d, int id) {
        return ::IsWindowVisible(d.Item(id)) != FALSE;
    }
    static bool Frei(ui::DialogDriver& d, int id) { return ::IsWindowEnabled(d.Item(id)) != FALSE; }
};

// L = 40 and H = 20 from the tent; each row types one field, whose notice
// converts with its mask, and reads the fields the conversion wrote.
TEST_F(MakroAuswahlTest, RecalcConvertsEveryFieldByItsFlag) {
    // Percentages refer to the macro's own size, 4 mm by 2 mm. The rows show sizes held between 20
    // and 500 %: 1000 % becomes 500 %, which is 20.0 mm, and 10 % becomes 20 %, which is 0.8 mm.
    // Distances go down to 10 %: 5 % of 4 mm gives 0.4 mm. A change of width or height carries the
    // distance of the same axis along, which is why those rows expect two fields.
    const struct {
        const char* fall;
        int feld;
        const char* text;
        std::vector<std::pair<int, const char*>> erwartet;
    } faelle[] = {
        {"0x02 width % clamped up",
         IDC_MA_BREITE_PROZENT,
         "1000",
         {{IDC_MA_BREITE_MM, "20.0"}, {IDC_MA_ABSTAND_X_MM, "20.0"}}},
        {"0x02 width % clamped down",
         IDC_MA_BREITE_PROZENT,
         "10",
         {{IDC_MA_BREITE_MM, "0.8"}, {IDC_MA_ABSTAND_X_MM, "0.8"}}},
        {"0x01 width mm",
         IDC_MA_BREITE_MM,
         "2",
         {{IDC_MA_BREITE_PROZENT, "50.0"}, {IDC_MA_ABSTAND_X_MM, "2.0"}}},
        {"0x08 height %",
         IDC_MA_HOEHE_PROZENT,
         "50",
         {{IDC_MA_HOEHE_MM, "1.0"}, {IDC_MA_ABSTAND_Y_MM, "1.0"}}},
        {"0x04 height mm",
         IDC_MA_HOEHE_MM,
         "4",
         {{IDC_MA_HOEHE_PROZENT, "200.0"}, {IDC_MA_ABSTAND_Y_MM, "4.0"}}},
        {"0x04 height mm clamped", IDC_MA_HOEHE_MM, "50", {{IDC_MA_HOEHE_PROZENT, "500.0"}}},
        {"0x80 distance x %", IDC_MA_ABSTAND_X_PROZENT, "250", {{IDC_MA_ABSTAND_X_MM, "10.0"}}},
        {"0x80 distance x % clamped",
         IDC_MA_ABSTAND_X_PROZENT,
         "5",
         {{IDC_MA_ABSTAND_X_MM, "0.4"}}},
        {"0x40 distance x mm", IDC_MA_ABSTAND_X_MM, "6", {{IDC_MA_ABSTAND_X_PROZENT, "150.0"}}},
        {"0x20 distance y %", IDC_MA_ABSTAND_Y_PROZENT, "300", {{IDC_MA_ABSTAND_Y_MM, "6.0"}}},
        {"0x10 distance y mm", IDC_MA_ABSTAND_Y_MM, "3", {{IDC_MA_ABSTAND_Y_PROZENT, "150.0"}}},
        {"0x10 distance y mm clamped",
         IDC_MA_ABSTAND_Y_MM,
         "0.01",
         {{IDC_MA_ABSTAND_Y_PROZENT, "10.0"}}},
    };
    // A new dialog for each row keeps the values converted in one row out of the next.
    for (const auto& fall : faelle) {
        CMakroAuswahlDlg dlg;
        Run(Neu(dlg, "Zelt"), [&](ui::DialogDriver& d) {
            // Opened at 100 %: 4 mm by 2 mm (as the exchange writes numbers),
            // the distances as large.
            EXPECT_EQ(d.Text(IDC_MA_BREITE_MM), CString("4")) << fall.fall;
            // The exchange writes 2 without a decimal, while a conversion writes 1.0 or 200.0. The
            // format thus also tells which of the two filled a field last.
            EXPECT_EQ(d.Text(IDC_MA_HOEHE_MM), CString("2")) << fall.fall;
            EXPECT_EQ(d.Text(IDC_MA_ABSTAND_Y_MM), CString("2")) << fall.fall;
            d.SetText(fall.feld, fall.text);
            for (const auto& [feld, text] : fall.erwartet) {
                // Only the fields written by the conversion are compared; the typed field itself
                // is left out, because a clamped entry such as 1000 is not what this test is
                // about.
                EXPECT_EQ(d.Text(feld), CString(text)) << fall.fall << " field " << feld;
            }
            d.Click(IDCANCEL);
        });
    }
}

// The distance percentage is the distance divided by the width, so a width of 0 needs an answer of
// its own.
TEST_F(MakroAuswahlTest, ADistanceInMmWithoutWidthIsOneHundredPercent) {
    CMakroAuswahlDlg dlg;
    Run(Neu(dlg, "Zelt"), [&](ui::DialogDriver& d) {
        // A width of 0 mm is 0 % and is raised to the lower limit of 20.0 %, but the distance
        // follows the millimetre value and becomes 0.0.
        d.SetText(IDC_MA_BREITE_MM, "0");
        EXPECT_EQ(d.Text(IDC_MA_BREITE_PROZENT), CString("20.0"));
        EXPECT_EQ(d.Text(IDC_MA_ABSTAND_X_MM), CString("0.0"));
        d.SetText(IDC_MA_ABSTAND_X_MM, "5");
        // Neither 5 mm against the full 4 mm (125 %) nor against 20 % of it (625 %) gives this
        // value; it is the fixed result for a width field of 0.
        EXPECT_EQ(d.Text(IDC_MA_ABSTAND_X_PROZENT), CString("100.0"));
        d.Click(IDCANCEL);
    });
}

TEST_F(MakroAuswahlTest, WithoutAMacroTheMmFieldsAreSmallAndNotValidated) {
    CMakroAuswahlDlg dlg;
    // With no macro there is no length to take a percentage of. The dialog still shows 500 % as
    // 0.5 mm and 20 % as 0, and OK has to accept both.
    dlg.SetGroesse(500.0f, 20.0f);
    EXPECT_EQ(Run(Neu(dlg, ""),
                  [&](ui::DialogDriver& d) {
                      EXPECT_EQ(d.Text(IDC_MA_BREITE_MM), CString("0.5"));
                      EXPECT_EQ(d.Text(IDC_MA_HOEHE_MM), CString("0"));
                      // The title keeps its two spaces and the angle brackets when the name is
                      // empty.
                      EXPECT_EQ(Titel(d), CString("Makroauswahl  <>"));
                      d.Click(IDOK);
                  }),
              IDOK);
    EXPECT_TRUE(dlg.GetName().IsEmpty());
    // The percentage comes back as it went in and is not recomputed from the small millimetre
    // value.
    EXPECT_FLOAT_EQ(dlg.GetGroesse().x, 500.0f);
}

TEST_F(MakroAuswahlTest, LoadingTheFieldsDoesNotDriftThePercentages) {
    // 3.3 mm long: 100 % is 3.3 mm, and 3.3 mm converted back truncates to
    // 99.9 % unless the fields the exchange writes are left as they are.
    Schreibe("Kurz", Zelt(), CFloatVect(0.0, 0.0), CFloatVect(1.0, 0.5), 33.0);
    CMakroAuswahlDlg dlg;
    // The percentages are set explicitly because the test compares them exactly after the round
    // trip.
    dlg.SetGroesse(100.0f, 100.0f);
    dlg.SetAbstand(100.0f, 100.0f);
    EXPECT_EQ(Run(Neu(dlg, "Kurz"),
                  [&](ui::DialogDriver& d) {
                      EXPECT_EQ(d.Text(IDC_MA_BREITE_MM), CString("3.3"));
                      d.Click(IDOK);
                  }),
              IDOK);
    EXPECT_FLOAT_EQ(dlg.GetGroesse().x, 100.0f);
    EXPECT_FLOAT_EQ(dlg.GetGroesse().y, 100.0f);
    EXPECT_FLOAT_EQ(dlg.GetAbstand().x, 100.0f);
}

// The dialog stores the two options as "without", but its check boxes ask "with". A stored 0
// therefore shows as a tick and a stored 1 as an empty box.
TEST_F(MakroAuswahlTest, SettingsGoInAndComeBackWithTheInvertedOptions) {
    CMakroAuswahlDlg dlg;
    dlg.SetName("Zelt");
    dlg.SetGroesse(150.0f, 80.0f);
    dlg.SetAbstand(120.0f, 200.0f);
    dlg.SetVerschub(25);
    dlg.SetSpiegelH(1);
    dlg.SetAnpassen(1);
    dlg.SetOhneRandbeschnitt(0);
    dlg.SetOhneKonturverbindung(1);
    EXPECT_EQ(Run(dlg,
                  [&](ui::DialogDriver& d) {
                      // 150 % of the 4 mm macro width.
                      EXPECT_EQ(d.Text(IDC_MA_BREITE_MM), CString("6"));
                      EXPECT_EQ(::SendMessage(d.Item(IDC_MA_SPIEGEL_H), BM_GETCHECK, 0, 0),
                                BST_CHECKED);
                      EXPECT_EQ(::SendMessage(d.Item(IDC_MA_BESCHNEIDEN), BM_GETCHECK, 0, 0),
                                BST_CHECKED);
                      EXPECT_EQ(::SendMessage(d.Item(IDC_MA_VERBINDUNGEN), BM_GETCHECK, 0, 0),
                                BST_UNCHECKED);
                      EXPECT_EQ(Titel(d), CString("Makroauswahl  <Zelt>"));
                      // Cut off: the connections option goes off with it.
                      d.Check(IDC_MA_BESCHNEIDEN, BST_UNCHECKED);
                      // Unticking the trim box disables the connections box at once, before OK is
                      // pressed.
                      EXPECT_FALSE(Frei(d, IDC_MA_VERBINDUNGEN));
                      d.Check(IDC_MA_ANPASSEN, BST_UNCHECKED);
                      d.Click(IDOK);
                  }),
              IDOK);
    EXPECT_EQ(dlg.GetName(), CString("Zelt"));
    EXPECT_FLOAT_EQ(dlg.GetGroesse().x, 150.0f);
    EXPECT_FLOAT_EQ(dlg.GetAbstand().y, 200.0f);
    EXPECT_DOUBLE_EQ(dlg.GetVerschub(), 25.0);
    EXPECT_EQ(dlg.GetSpiegelH(), 1);
    EXPECT_EQ(dlg.GetAnpassen(), 0);
    // The trim flag went in as 0 and returns as 1, since the box was unticked in the dialog.
    EXPECT_EQ(dlg.GetOhneRandbeschnitt(), 1);
    // This flag went in as 1 and is still 1, although its box was disabled when OK was clicked.
    EXPECT_EQ(dlg.GetOhneKonturverbindung(), 1);
}

// The callers keep the settings as whole percentages and one flag byte:
// bit 0 mirrorH, 1 mirrorV, 2 no trim, 3 no connections, 4 fit.
TEST_F(MakroAuswahlTest, TheCallersFlagByteAndPercentagesComeBackUnchanged) {
    // 0x13 is both mirrors and fit, 0x0C is no trim and no connections, and 0x1F is all five
    // options. The set covers the connections flag both with and without trimming.
    for (const uint8_t flags : {uint8_t(0x00), uint8_t(0x13), uint8_t(0x0C), uint8_t(0x1F)}) {
        const uint16_t breite = 150;
        const uint16_t hoehe = 80;
        CMakroAuswahlDlg dlg;
        dlg.SetName("Zelt");
        dlg.SetGroesse(breite, hoehe);
        dlg.SetAbstand(120, 200);
        dlg.SetVerschub(25);
        dlg.SetSpiegelH(flags & 0x01);
        dlg.SetSpiegelV((flags >> 1) & 1);
        dlg.SetOhneRandbeschnitt((flags >> 2) & 1);
        dlg.SetOhneKonturverbindung((flags >> 3) & 1);
        dlg.SetAnpassen((flags >> 4) & 1);
        // The script is used directly instead of Run, because some of the flag values bring up a
        // message box that needs an answer of its own.
        ui::ModalScript script;
        script.Then(DialogStep("Makroauswahl", [](ui::DialogDriver& d) { d.Click(IDOK); }));
        // Bit 1 is the vertical mirror, which the dialog asks about on OK. The answer is queued
        // only for 0x13 and 0x1F; for the other values no question is expected.
        if (flags & 0x02) {
            script.AnswerMessageBox(IDOK, "Spiegel vertikal");
        }
        ASSERT_EQ(dlg.DoModal(), IDOK) << int(flags);
        // Without trim the connections are not exchanged: their flag stays.
        const uint8_t zurueck =
            uint8_t(dlg.GetSpiegelH() | dlg.GetSpiegelV() << 1 | dlg.GetOhneRandbeschnitt() << 2 |
                    dlg.GetOhneKonturverbindung() << 3 | dlg.GetAnpassen() << 4);
        EXPECT_EQ(zurueck, flags);
        // The cast cuts off the fraction, so a percentage that had slipped to 149.9 would come
        // back as 149 and fail here.
        EXPECT_EQ(uint16_t(dlg.GetGroesse().x), breite);
        EXPECT_EQ(uint16_t(dlg.GetGroesse().y), hoehe);
        EXPECT_EQ(uint16_t(dlg.GetAbstand().x), 120);
        EXPECT_EQ(uint16_t(dlg.GetAbstand().y), 200);
        EXPECT_EQ(uint16_t(dlg.GetVerschub()), 25);
    }
}

TEST_F(MakroAuswahlTest, ASequinMacroHasNoCutConnectionOrVerticalMirror) {
    // The value passed here, which the Zelt macro is written without, marks this macro as the
    // sequin kind for the dialog.
    SchreibeZelt("Paillette", 0x2000 | 3);
    CMakroAuswahlDlg dlg;
    // The vertical mirror goes in switched on, so that the empty box seen first and the tick seen
    // later can be told apart from a setting that was never there.
    dlg.SetSpiegelV(1);
    Run(Neu(dlg, "Paillette"), [&](ui::DialogDriver& d) {
        for (int id : {IDC_MA_BESCHNEIDEN, IDC_MA_VERBINDUNGEN, IDC_MA_SPIEGEL_V}) {
            EXPECT_FALSE(Frei(d, id)) << id;
            EXPECT_EQ(::SendMessage(d.Item(id), BM_GETCHECK, 0, 0), BST_UNCHECKED) << id;
        }
        // Another macro brings them back.
        d.Select(IDC_MA_LISTE, dlg.m_Liste.FindStringExact(-1, "Zelt"));
        EXPECT_TRUE(Frei(d, IDC_MA_BESCHNEIDEN));
        EXPECT_TRUE(Frei(d, IDC_MA_SPIEGEL_V));
        // The tick is back, so the setting outlived the time in which the box was disabled and
        // shown empty.
        EXPECT_EQ(::SendMessage(d.Item(IDC_MA_SPIEGEL_V), BM_GETCHECK, 0, 0), BST_CHECKED);
        d.Click(IDCANCEL);
    });
}

// Mode 0 is filling with neither mode flag set, mode 1 is running, and mode 2 is the single macro.
TEST_F(MakroAuswahlTest, TheModesHideWhatTheyDoNotUse) {
    // These controls are visible in mode 0 only.
    const int nurFuellen[] = {IDC_MA_SPIEGEL_H,     IDC_MA_ABSTAND_Y_MM,   IDC_MA_ABSTAND_Y_PROZENT,
                              IDC_MA_VERSCHUB,      IDC_MA_VERSCHUB_LABEL, IDC_MA_SPIEGEL_V,
                              IDC_MA_SPIEGEL_LABEL, IDC_MA_BESCHNEIDEN,    IDC_MA_VERBINDUNGEN};
    // These are hidden in mode 2 only; running still uses the fit option and the horizontal
    // distance.
    const int nichtEinzeln[] = {IDC_MA_ANPASSEN, IDC_MA_ABSTAND_X_MM, IDC_MA_ABSTAND_X_PROZENT};
    for (int modus = 0; modus < 3; ++modus) {
        CMakroAuswahlDlg dlg;
        Neu(dlg, "Zelt");
        // At most one of the two flags is set in a pass, and none in the first.
        dlg.SetRunningModus(modus == 1);
        dlg.SetEinzelModus(modus == 2);
        Run(dlg, [&](ui::DialogDriver& d) {
            for (int id : nurFuellen) {
                EXPECT_EQ(Sichtbar(d, id), modus == 0) << modus << " " << id;
            }
            for (int id : nichtEinzeln) {
                EXPECT_EQ(Sichtbar(d, id), modus != 2) << modus << " " << id;
            }
            // The unit label behind an edit goes with it.
            const CWnd* einheit =
                CWnd::FromHandle(d.Item(IDC_MA_ABSTAND_Y_MM))->GetWindow(GW_HWNDNEXT);
            // The label is found as the next window after the edit, so this check depends on the
            // label following its edit directly in the dialog's control order.
            ASSERT_NE(einheit, nullptr);
            EXPECT_EQ(::IsWindowVisible(einheit->m_hWnd) != FALSE, modus == 0) << modus;
            d.Click(IDOK);
        });
        // Outside the fill mode the shift is not validated.
        EXPECT_EQ(dlg.GetName(), CString("Zelt")) << modus;
    }
}

TEST_F(MakroAuswahlTest, MirrorVerticalIsConfirmedOnOk) {
    CMakroAuswahlDlg dlg;
    ui::ModalScript script;
    // The question opens while OK is being clicked, so it has been answered by the time Click
    // returns. The script lists its entries in the order in which they appear: the dialog first,
    // then the two questions.
    script.Then(DialogStep("Makroauswahl", [&](ui::DialogDriver& d) {
        d.Check(IDC_MA_SPIEGEL_V, BST_CHECKED);
        d.Click(IDOK);  // cancelled below: the dialog stays
        EXPECT_TRUE(::IsWindowVisible(d.Window()));
        d.Click(IDOK);
    }));
    script.AnswerMessageBox(IDCANCEL, "Spiegel vertikal");
    script.AnswerMessageBox(IDOK, "Spiegel vertikal");
    EXPECT_EQ(Neu(dlg, "Zelt").DoModal(), IDOK);
    // Nothing left in the script proves that the question came twice, once for each click on OK.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(dlg.GetSpiegelV(), 1);
}

// A double click on an entry accepts the dialog. Here the shift is out of range, so the message
// appears, but the dialog ends with IDOK all the same.
TEST_F(MakroAuswahlTest, ADoubleClickEndsTheDialogAfterTheValidationMessage) {
    CMakroAuswahlDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Makroauswahl", [&](ui::DialogDriver& d) {
        d.SetText(IDC_MA_VERSCHUB, "250");  // above 100 %
        ::SendMessage(d.Window(), WM_COMMAND, MAKEWPARAM(IDC_MA_LISTE, LBN_DBLCLK),
                      LPARAM(d.Item(IDC_MA_LISTE)));
    }));
    // No text is given, as the test needs only some message box and not a particular wording.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(Neu(dlg, "Zelt").DoModal(), IDOK);
    EXPECT_EQ(script.Remaining(), 0u);
    // This has to be an ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(script.Seen().empty());
    EXPECT_EQ(script.Seen().back().kind, ui::ModalKind::MessageBox);
}

TEST_F(MakroAuswahlTest, DeletingTheMacroLeavesNoSelectionAndAnEmptyName) {
    // With a second macro in the folder the list is not empty after the deletion, so the missing
    // selection below is not just the result of an empty list.
    SchreibeZelt("Zweiter");
    CMakroAuswahlDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Makroauswahl", [&](ui::DialogDriver& d) {
        EXPECT_EQ(dlg.m_Liste.GetCount(), 2);
        d.Click(IDC_MA_LOESCHEN);  // answered No: nothing happens
        EXPECT_EQ(dlg.m_Liste.GetCount(), 2);
        d.Click(IDC_MA_LOESCHEN);
        EXPECT_EQ(dlg.m_Liste.GetCount(), 1);
        EXPECT_LT(dlg.m_Liste.FindStringExact(-1, "Zelt"), 0);
        // The remaining macro is not selected in place of the deleted one; OK then finds no
        // selection and returns an empty name.
        EXPECT_EQ(dlg.m_Liste.GetCurSel(), -1);
        d.Click(IDOK);
    }));
    script.AnswerMessageBox(IDNO, "Makro <Zelt> wirklich");
    script.AnswerMessageBox(IDYES, "Makro <Zelt> wirklich");
    EXPECT_EQ(Neu(dlg, "Zelt").DoModal(), IDOK);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(dlg.GetName().IsEmpty());
    // The file itself is gone, not only its list entry. The result names the macro folder as well
    // as the files in it.
    EXPECT_EQ(AlleDateien(), (std::vector<std::string>{"MAKRO", "MAKRO/Zweiter"}));
}

TEST_F(MakroAuswahlTest, TheListShowsTheFolderSelectsTheNameAndScrollsToIt) {
    std::filesystem::create_directory(m_ordner / "Ordner");
    // Starting at 10 gives all the names two digits, so their order as text is also their order as
    // numbers.
    for (int i = 10; i < 30; ++i) {
        SchreibeZelt(("m" + std::to_string(i)).c_str());
    }
    CMakroAuswahlDlg dlg;
    Run(Neu(dlg, "m25"), [&](ui::DialogDriver&) {
        // Twenty numbered macros and Zelt make 21.
        EXPECT_EQ(dlg.m_Liste.GetCount(), 21);  // no folder
        // Sorted as list boxes sort, without regard to case.
        CString letzter;
        dlg.m_Liste.GetText(20, letzter);
        EXPECT_EQ(letzter, CString("Zelt"));
        // m10 stands at 0, so m25 stands at 15.
        EXPECT_EQ(dlg.m_Liste.GetCurSel(), 15);
        CRect item;
        CRect sichtbar;
        dlg.m_Liste.GetClientRect(&sichtbar);
        dlg.m_Liste.GetItemRect(15, &item);
        // IntersectRect returns zero when the rectangles do not meet, so this holds if some part
        // of the entry is within the visible area.
        EXPECT_TRUE(CRect().IntersectRect(&item, &sichtbar));
        // An entry is a third of the list's height, so entry 15 can be in view only if the list
        // has scrolled.
        EXPECT_GT(dlg.m_Liste.GetTopIndex(), 0);
        // The preview has been given the preselected macro without a click.
        EXPECT_EQ(dlg.m_Vorschau.GetName(), CString("m25"));
        CRect client;
        dlg.m_Liste.GetClientRect(&client);
        EXPECT_EQ(dlg.m_Liste.GetItemHeight(0), client.Height() / 3);
        ::PostMessage(dlg.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    });
}

// A rename goes through only for a new, plain file name. In the other rows the old name must
// return to the list and the files must stay as they were.
TEST_F(MakroAuswahlTest, RenamingInPlaceKeepsEveryFileInTheFolder) {
    SchreibeZelt("Anderer");
    const struct {
        const char* fall;
        const char* text;  // nullptr: Escape
        bool umbenannt;
    } faelle[] = {
        {"new name", "Neu", true},      {"same text", "Zelt", false},
        {"cancelled", nullptr, false},  {"parent folder", "..\\x", false},
        {"subfolder", "a/b", false},    {"empty", "", false},
        {"existing", "Anderer", false},
    };
    for (const auto& fall : faelle) {
        // The first row turns Zelt into Neu, so each row removes the one and writes the other
        // again to start from the same folder. Removing a file that does not exist is no error.
        std::filesystem::remove(m_ordner / "Neu");
        SchreibeZelt("Zelt");
        CMakroAuswahlDlg dlg;
        // The dialog opens on Anderer and the rename works on Zelt, so a title naming the renamed
        // entry cannot be left over from the start.
        Run(Neu(dlg, "Anderer"), [&](ui::DialogDriver& d) {
            const int index = dlg.m_Liste.FindStringExact(-1, "Zelt");
            dlg.m_Liste.SetFocus();
            // Selecting by code sends the dialog no notice, so it is not this line that changes
            // the title checked below.
            dlg.m_Liste.SetCurSel(index);
            // The space character opens the edit on the selected entry. The edit is a child of the
            // list box with the id 100.
            dlg.m_Liste.SendMessage(WM_CHAR, ' ', 0);
            CWnd* edit = dlg.m_Liste.GetDlgItem(100);
            ASSERT_NE(edit, nullptr) << fall.fall;
            if (fall.text != nullptr) {
                edit->SetWindowText(fall.text);
                Type(Qt::Key_Return);
            } else {
                // A different text is typed before Escape, so that keeping the old name shows the
                // entry was discarded and not simply unchanged.
                edit->SetWindowText("Verworfen");
                Type(Qt::Key_Escape);
            }
            Pump();
            const CString erwartet = fall.umbenannt ? "Neu" : "Zelt";
            // Reselected, and the dialog heard of it.
            const int jetzt = dlg.m_Liste.GetCurSel();
            ASSERT_GE(jetzt, 0) << fall.fall;
            CString text;
            dlg.m_Liste.GetText(jetzt, text);
            EXPECT_EQ(text, erwartet) << fall.fall;
            EXPECT_EQ(Titel(d), "Makroauswahl  <" + erwartet + ">") << fall.fall;
            // The focus has to return to the list when the edit closes, whether the rename went
            // through or not.
            EXPECT_EQ(dlg.m_Liste.GetFocus(), &dlg.m_Liste) << fall.fall;
            d.Click(IDCANCEL);
        });
        const std::vector<std::string> files =
            fall.umbenannt ? std::vector<std::string>{"MAKRO", "MAKRO/Anderer", "MAKRO/Neu"}
                           : std::vector<std::string>{"MAKRO", "MAKRO/Anderer", "MAKRO/Zelt"};
        // For the row with the existing name this shows that Anderer was not replaced and Zelt did
        // not disappear.
        EXPECT_EQ(AlleDateien(), files) << fall.fall;
    }
}

// The edit depends on the time between press and release on an entry that is already selected.
// Zelt is the only entry and was selected when the dialog opened.
TEST_F(MakroAuswahlTest, ASlowSecondClickOnTheSelectedItemOpensTheEdit) {
    CMakroAuswahlDlg dlg;
    Run(Neu(dlg, "Zelt"), [&](ui::DialogDriver& d) {
        CRect rect;
        dlg.m_Liste.GetItemRect(0, &rect);
        // Mouse messages carry client coordinates of the list, which is what GetItemRect delivers.
        const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
        dlg.m_Liste.SetFocus();
        dlg.m_Liste.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        dlg.m_Liste.SendMessage(WM_LBUTTONUP, 0, at);
        EXPECT_EQ(dlg.m_Liste.GetDlgItem(100), nullptr);  // quick: no edit
        dlg.m_Liste.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        // The stored press time is moved back 600 ms in place of a real wait. It has to happen
        // after the button goes down, because the press would otherwise set the time anew.
        dlg.m_Liste.m_dwDruckZeit = GetTickCount() - 600;
        dlg.m_Liste.SendMessage(WM_LBUTTONUP, 0, at);
        EXPECT_NE(dlg.m_Liste.GetDlgItem(100), nullptr);
        d.Click(IDCANCEL);
    });
}

}  // namespace
