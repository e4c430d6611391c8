// What the pages open and draw themselves: the macro selection with the
// set's macro, the extended edge sequence, the interlock presets of the
// profile, the running page's line table and the owner-drawn pictures.

#include <unistd.h>

#include <QImage>

#include <filesystem>
#include <fstream>

#include "../../platform/ui/dialogs/DialogTestSupport.h"
#include "bars/sheet/FLParaVerzahn.h"
#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "dialogs/macros/MakroResources.h"
#include "dialogs/randart/RandartErweitertDlg.h"
#include "geometry/DoubleArray.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/OwnerDraw.h"

namespace {

// Drives single pages of the running sheet and the dialogs they open, then checks the parameter
// set and the profile after OK. Zeige queues the step for the sheet first and the steps for nested
// dialogs or messages after it, because those open while the first step is still clicking. Values
// seen inside a dialog are copied to locals and mostly compared after the sheet has closed. The
// profile is a private file per test, so presets and the remembered page start out empty. The last
// test also draws owner-drawn items and the interlock picture into images and compares pixels.
constexpr int kSeiteStichart = 1;  // pages of a fill
constexpr int kSeiteVerzahn = 2;

class SeitenDialogeTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The prefix and the process id together keep this file apart from those of other fixtures
        // and of parallel runs.
        m_profil = (std::filesystem::temp_directory_path() /
                    ("quillet_seitendialoge_" + std::to_string(::getpid()) + ".ini"))
                       .string();
        // Opening the stream for writing creates the file, or empties one left behind under the
        // same name.
        std::ofstream(m_profil).close();
        SetProgramProfileName(m_profil.c_str());
        m_satz.m_Breite = int32_t(30);
        m_satz.m_UnterlegerDichte = int16_t(200);
    }
    void TearDown() override {
        // The order matters: first the program lets go of the profile name, then the file is
        // removed.
        SetProgramProfileName(nullptr);
        std::filesystem::remove(m_profil);
        DialogTest::TearDown();
    }
    // Runs the sheet for the kind on the page; `act` drives it (and may
    // open the page's own dialogs, scripted in `weiter`), then OK.
    INT_PTR Zeige(int art, int seite, const std::function<void(ui::DialogDriver&)>& act,
                  const std::function<void(ui::ModalScript&)>& weiter = {}, bool ok = true) {
        CFlaechenParaDlg dlg(IDS_PARAMETER);
        // The sheet gets the address of the fixture's set, so what OK stores is visible to the
        // test afterwards.
        dlg.SetParaSatz(&m_satz);
        dlg.SetElementArt(art);
        ui::ModalScript script;
        script.Then(DialogStep(
            "",
            [&](ui::DialogDriver& d) {
                // The page is shown first, since GetActivePage below must return the page under
                // test and its window.
                d.ShowPage(seite);
                // Pages reuse control ids: drive the shown page only.
                ui::DialogDriver page(dlg.GetActivePage()->m_hWnd);
                act(page);
                // OK and Cancel are clicked through the sheet's driver, not the page's; the page
                // driver serves only the controls of the page.
                d.Click(ok ? IDOK : IDCANCEL);
            },
            ui::ModalKind::PropertySheet));
        // These steps go behind the sheet's own step and are used up while `act` is still running.
        if (weiter) {
            weiter(script);
        }
        const INT_PTR result = dlg.DoModal();
        // Checks that each scripted dialog and message really came up; a step not reached would
        // otherwise go unnoticed.
        EXPECT_EQ(script.Remaining(), 0u);
        return result;
    }
    // The default is empty, so a missing key and a key with an empty value look the same to the
    // tests.
    static std::string Profil(const char* sektion, const char* key) { return GetProfileString(sektion, key, ""); }
    CParaSatz m_satz;
    std::string m_profil;
};

// ---- the start page ----------------------------------------------------------

TEST_F(SeitenDialogeTest, TheSheetOpensOnTheRememberedPageOrTheSpecialLayerPage) {
    // An index past the last page falls back to page 0. The special layer request overrides the
    // remembered page: a segment opens on 2 instead of 4, and a fill, which does not show that
    // page, opens on 0 instead of 3.
    const struct {
        const char* name;
        int art;
        int gemerkt;
        bool sonderlage;
        int erwartet;
    } faelle[] = {
        {"remembered page", kParaFlaeche, 2, false, 2},
        {"remembered page beyond the sheet", kParaStepplinie, 3, false, 0},
        {"special layer page asked for", kParaSegment, 4, true, 2},
        {"special layer page asked for, none shown", kParaFlaeche, 3, true, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Written before the sheet is built, so that it finds the value whenever it reads it.
        WriteProfileInt("Einstellungen", "FlaechenParaDlgSheet", f.gemerkt);
        // Set in every round, also to false, because all cases share one parameter set.
        m_satz.m_Uebernahme[CParaSatz::SonderlageSeiteZeigen] = f.sonderlage;
        CFlaechenParaDlg dlg(IDS_PARAMETER);
        dlg.SetParaSatz(&m_satz);
        dlg.SetElementArt(f.art);
        // -1 is no page index, so a step that never ran cannot pass for page 0.
        int seite = -1;
        ui::ModalScript script;
        script.Then(DialogStep(
            "",
            [&](ui::DialogDriver& d) {
                seite = dlg.GetActiveIndex();
                d.Click(IDCANCEL);
            },
            ui::ModalKind::PropertySheet));
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(seite, f.erwartet);
    }
}

// ---- macro selection ---------------------------------------------------------

TEST_F(SeitenDialogeTest, TheFillMacroTravelsThroughTheSelectionWithItsOptionBits) {
    // mirror horizontally, fit: bits 0 and 4
    m_satz.SetMakro("stern", 80, 120, 150, 90, 25, 0x11);
    // Filled inside the selection dialog and checked after it has closed, when its controls no
    // longer exist.
    CString breite, hoehe, abstand, verschub;
    UINT spiegelH = 0, spiegelV = 0, anpassen = 0, beschneiden = 0, verbindungen = 0;
    // The click opens the selection modally and returns only after the nested step below has
    // pressed OK there.
    ASSERT_EQ(Zeige(kParaFlaeche, kSeiteStichart, [](ui::DialogDriver& d) { d.Click(st::kMakroKnopf); },
                    [&](ui::ModalScript& s) {
                        s.Then(DialogStep("Makroauswahl", [&](ui::DialogDriver& d) {
                            breite = d.Text(IDC_MA_BREITE_PROZENT);
                            hoehe = d.Text(IDC_MA_HOEHE_PROZENT);
                            abstand = d.Text(IDC_MA_ABSTAND_X_PROZENT);
                            verschub = d.Text(IDC_MA_VERSCHUB);
                            auto zustand = [&](int id) { return UINT(::SendMessage(d.Item(id), BM_GETCHECK, 0, 0)); };
                            spiegelH = zustand(IDC_MA_SPIEGEL_H);
                            spiegelV = zustand(IDC_MA_SPIEGEL_V);
                            anpassen = zustand(IDC_MA_ANPASSEN);
                            beschneiden = zustand(IDC_MA_BESCHNEIDEN);
                            verbindungen = zustand(IDC_MA_VERBINDUNGEN);
                            // The fraction is there to show the rounding: 90.7 comes back as 90,
                            // not 91.
                            d.SetText(IDC_MA_BREITE_PROZENT, "90.7");
                            d.Check(IDC_MA_ANPASSEN, BST_UNCHECKED);
                            d.Check(IDC_MA_VERBINDUNGEN, BST_UNCHECKED);
                            d.Click(IDOK);
                        }));
                    }),
              IDOK);
    // Only the leading digits are compared, so the test does not depend on how the field writes
    // what follows them.
    EXPECT_EQ(breite.Left(2), CString("80"));
    EXPECT_EQ(hoehe.Left(3), CString("120"));
    EXPECT_EQ(abstand.Left(3), CString("150"));
    EXPECT_EQ(verschub.Left(2), CString("25"));
    EXPECT_EQ(spiegelH, UINT(BST_CHECKED));
    EXPECT_EQ(spiegelV, UINT(BST_UNCHECKED));
    EXPECT_EQ(anpassen, UINT(BST_CHECKED));
    EXPECT_EQ(beschneiden, UINT(BST_CHECKED));  // bit 2 "no trim" clear
    // Bit 3 works the other way round as well: it means "no connections", so clear shows as
    // checked. Clearing this box and "fit" turns 0x11 into 0x11 - 0x10 + 0x08 = 0x09.
    EXPECT_EQ(verbindungen, UINT(BST_CHECKED));
    // (The name comes back as the dialog's list has it: no macro folder here.)
    EXPECT_EQ(m_satz.m_MakroBreite.Get(), 90);  // truncated
    EXPECT_EQ(m_satz.m_MakroHoehe.Get(), 120);
    EXPECT_EQ(m_satz.m_MakroAbstandBreite.Get(), 150);
    EXPECT_EQ(m_satz.m_MakroVerschub.Get(), 25);
    // fit cleared, no connections now set: bits 0 and 3; the off bit stays clear
    EXPECT_EQ(m_satz.m_MakroFlags.Get(), 0x09);
}

TEST_F(SeitenDialogeTest, TheRunningMacroPassesItsLengthFromTheLowBitsOfTheSpacing) {
    // The spacing 0x3064 carries further bits above its low part; 0x64 is 100. The flags value 16
    // is bit 4, the fit option.
    m_satz.SetRunningMakro("welle", 70, 40, 0x3064, 16);
    CString groesseY, abstandX;
    ASSERT_EQ(Zeige(kParaStepplinie, 0, [](ui::DialogDriver& d) { d.Click(rn::kMakroKnopf); },
                    [&](ui::ModalScript& s) {
                        s.Then(DialogStep("Makroauswahl", [&](ui::DialogDriver& d) {
                            groesseY = d.Text(IDC_MA_HOEHE_PROZENT);
                            abstandX = d.Text(IDC_MA_ABSTAND_X_PROZENT);
                            d.Check(IDC_MA_ANPASSEN, BST_UNCHECKED);
                            d.Click(IDOK);
                        }));
                    }),
              IDOK);
    // The fields are crossed for a running macro: the dialog's height shows the 100 from the
    // spacing, and its horizontal spacing shows the 40 stored as height.
    EXPECT_EQ(groesseY.Left(3), CString("100"));
    EXPECT_EQ(abstandX.Left(2), CString("40"));
    EXPECT_EQ(m_satz.m_RunMakroBreite.Get(), 70);
    // The upper bits of 0x3064 are gone after OK; only the 100 is written back.
    EXPECT_EQ(m_satz.m_RunMakroAbstand.Get(), 100);
    EXPECT_EQ(m_satz.m_RunMakroHoehe.Get(), 40);
    // Fit was the only bit set, so unchecking it leaves zero.
    EXPECT_EQ(m_satz.m_RunMakroFlags.Get(), 0);
}

TEST_F(SeitenDialogeTest, TheMacroButtonOpensNothingWhileTheMacroIsOff) {
    // 0x80 is the off bit. It alone keeps the button from opening the selection, although a macro
    // name and sizes are set.
    m_satz.SetMakro("stern", 80, 120, 150, 90, 25, 0x80);
    // No dialog step: a selection opened here would fail as unexpected.
    EXPECT_EQ(Zeige(kParaFlaeche, kSeiteStichart, [](ui::DialogDriver& d) { d.Click(st::kMakroKnopf); }), IDOK);
    // OK on the sheet must neither reset the sizes of a macro that is off nor switch it on.
    EXPECT_EQ(m_satz.m_MakroBreite.Get(), 80);
    EXPECT_EQ(m_satz.m_MakroFlags.Get(), 0x80);
}

// ---- extended edge sequence --------------------------------------------------

TEST_F(SeitenDialogeTest, ErweitertEditsTheRegularEdgeSequence) {
    // The edge kind is set together with the sequence; with this kind the button for the extended
    // sequence is expected to be enabled.
    m_satz.m_RandArt = int8_t(2);
    m_satz.m_RandFransenReihe = CString("1.00,0.50");
    CString ersteZeile;
    ASSERT_EQ(Zeige(kParaFlaeche, kSeiteStichart,
                    [](ui::DialogDriver& d) {
                        EXPECT_TRUE(::IsWindowEnabled(d.Item(st::kErweitert)));
                        d.Click(st::kErweitert);
                    },
                    [&](ui::ModalScript& s) {
                        s.Then(DialogStep("Randart erweitert", [&](ui::DialogDriver& d) {
                            // The dialog shows percent while the set holds fractions: 1.00 appears
                            // as 100, and the 40 typed next is stored as 0.40.
                            ersteZeile = d.Text(CRandartErweitertDlg::kZeilenIds[0].edit);
                            d.SetText(CRandartErweitertDlg::kZeilenIds[0].edit, "40");
                            d.Click(IDOK);
                        }));
                    }),
              IDOK);
    EXPECT_EQ(ersteZeile, CString("100"));
    // The second value was not touched and must come back as it was, in the same two-decimal form.
    EXPECT_EQ(m_satz.m_RandFransenReihe.Get(), CString("0.40,0.50"));
}

// ---- interlock presets -----------------------------------------------------------

class VerzahnungsVorlagenTest : public SeitenDialogeTest {
protected:
    // The base SetUp must run first, as it redirects the profile; the presets written here would
    // otherwise go to another one.
    void SetUp() override {
        SeitenDialogeTest::SetUp();
        WriteProfileString("VerzahnungsFolgen", "VerzahnungsReihe0", "1.00,0.50");
        WriteProfileString("VerzahnungsFolgen", "VerzahnungsReihe1", "0.80,0.60,0.40");
        // Equal to the second preset, so that adding it unchanged meets a duplicate.
        m_satz.m_FVReihe = CString("0.80,0.60,0.40");
    }
    // CB_GETCURSEL returns CB_ERR, which is -1, when nothing is selected.
    static int Auswahl(ui::DialogDriver& d) { return int(::SendMessage(d.Item(vz::kVorlagen), CB_GETCURSEL, 0, 0)); }
    static int Anzahl(ui::DialogDriver& d) { return int(::SendMessage(d.Item(vz::kVorlagen), CB_GETCOUNT, 0, 0)); }
};

TEST_F(VerzahnungsVorlagenTest, AddingAnEqualSequenceOnlySelectsIt) {
    // -2 is neither an index nor CB_ERR, so a value that was never read stands out.
    int auswahl = -2, anzahl = 0;
    ASSERT_EQ(Zeige(kParaFlaeche, kSeiteVerzahn,
                    [&](ui::DialogDriver& d) {
                        EXPECT_EQ(Anzahl(d), 2);
                        // Opening the page does not look the set's sequence up among the presets,
                        // although it equals the one at index 1.
                        EXPECT_EQ(Auswahl(d), -1);
                        // The question about saving comes up for a duplicate too; the script would
                        // otherwise end with an answer left over.
                        d.Click(vz::kVorlageNeu);
                        auswahl = Auswahl(d);
                        anzahl = Anzahl(d);
                    },
                    [](ui::ModalScript& s) { s.AnswerMessageBox(IDYES, "speichern"); }),
              IDOK);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(auswahl, 1);
    // The next free number stays unused, so nothing was appended behind the combo's back.
    EXPECT_EQ(Profil("VerzahnungsFolgen", "VerzahnungsReihe2"), "");
}

TEST_F(VerzahnungsVorlagenTest, ANewSequenceIsAppendedAndTheWholeSectionRewritten) {
    // A key that is no preset serves as a marker: it disappears only if the section is cleared
    // before the presets are written again.
    WriteProfileString("VerzahnungsFolgen", "Fremd", "x");
    ASSERT_EQ(Zeige(kParaFlaeche, kSeiteVerzahn,
                    [&](ui::DialogDriver& d) {
                        // Unchecking the third column shortens the sequence from 0.80,0.60,0.40 to
                        // 0.80,0.60, which no preset has yet.
                        d.Click(vz::kCheck[2]);  // was checked
                        d.Click(vz::kVorlageNeu);
                        // The new preset goes to the end, behind indices 0 and 1, and is selected
                        // at once.
                        EXPECT_EQ(Auswahl(d), 2);
                    },
                    [](ui::ModalScript& s) { s.AnswerMessageBox(IDYES, "speichern"); }),
              IDOK);
    EXPECT_EQ(Profil("VerzahnungsFolgen", "VerzahnungsReihe2"), "0.80,0.60");
    EXPECT_EQ(Profil("VerzahnungsFolgen", "Fremd"), "");
    // The edited columns reach the set through OK, apart from being saved as a preset.
    EXPECT_EQ(m_satz.m_FVReihe.Get(), CString("0.80,0.60"));
}

TEST_F(VerzahnungsVorlagenTest, ChoosingAPresetFillsTheColumnsAndMovingASliderForgetsIt) {
    CString spalte1, spalte2, spalte3;
    // Starts as TRUE, so the check for a disabled slider fails if the step never gets there.
    BOOL drittesAn = TRUE;
    int nachSlider = 0;
    ASSERT_EQ(Zeige(kParaFlaeche, kSeiteVerzahn,
                    [&](ui::DialogDriver& d) {
                        // This preset has two values for the page's columns, so the third must be
                        // emptied and disabled instead of keeping the 0.40 from before.
                        d.Select(vz::kVorlagen, 0);
                        EXPECT_EQ(Auswahl(d), 0);
                        spalte1 = d.Text(vz::kEdit[0]);
                        spalte2 = d.Text(vz::kEdit[1]);
                        spalte3 = d.Text(vz::kEdit[2]);
                        drittesAn = ::IsWindowEnabled(d.Item(vz::kSlider[2]));
                        ::SendMessage(d.Item(vz::kSlider[1]), TBM_SETPOS, TRUE, 70);
                        ::SendMessage(::GetParent(d.Item(vz::kSlider[1])), WM_VSCROLL, 0,
                                      reinterpret_cast<LPARAM>(d.Item(vz::kSlider[1])));
                        // TBM_SETPOS moves the thumb without telling the parent, hence the
                        // WM_VSCROLL sent by hand. Only that message makes the page take the new
                        // position and drop the preset selection.
                        nachSlider = Auswahl(d);
                    }),
              IDOK);
    EXPECT_EQ(spalte1, CString("100"));
    EXPECT_EQ(spalte2, CString("50"));
    EXPECT_EQ(spalte3, CString("0"));
    EXPECT_FALSE(drittesAn);
    EXPECT_EQ(nachSlider, -1);
    // The slider counts from the other end: position 70 means 100 - 70 = 30 percent, stored as
    // 0.30.
    EXPECT_EQ(m_satz.m_FVReihe.Get(), CString("1.00,0.30"));
}

TEST_F(VerzahnungsVorlagenTest, DeletingTheLastPresetSelectsTheNewLastAndDecliningKeepsAll) {
    int nachLoeschen = -2;
    CString erste;
    ASSERT_EQ(Zeige(kParaFlaeche, kSeiteVerzahn,
                    [&](ui::DialogDriver& d) {
                        // The last entry is chosen, so after the deletion its index no longer
                        // exists and the selection has to move.
                        d.Select(vz::kVorlagen, 1);
                        d.Click(vz::kVorlageLoeschen);  // declined
                        // After the declined question both presets must still be in the list.
                        EXPECT_EQ(Anzahl(d), 2);
                        d.Click(vz::kVorlageLoeschen);
                        nachLoeschen = Auswahl(d);
                        erste = d.Text(vz::kEdit[0]);
                    },
                    [](ui::ModalScript& s) {
                        // The answers are used in this order: No for the first click, Yes for the
                        // second.
                        s.AnswerMessageBox(IDNO, "Liste l");
                        s.AnswerMessageBox(IDYES, "Liste l");
                    }),
              IDOK);
    EXPECT_EQ(nachLoeschen, 0);
    // The new selection also refills the columns: 1.00 from preset 0 shows as 100 in place of the
    // set's 0.80.
    EXPECT_EQ(erste, CString("100"));
    EXPECT_EQ(Profil("VerzahnungsFolgen", "VerzahnungsReihe0"), "1.00,0.50");
    // The deleted preset must leave no key behind, or it would still be in the profile for a later
    // sheet.
    EXPECT_EQ(Profil("VerzahnungsFolgen", "VerzahnungsReihe1"), "");
    EXPECT_EQ(m_satz.m_FVReihe.Get(), CString("1.00,0.50"));
}

// ---- the running page's line table -------------------------------------------------

TEST_F(SeitenDialogeTest, TheLineTableShowsAtMostFiveRowsAndReadsSwingByItsDecimalPoint) {
    // Swing is held in tenths of a millimetre, so 12 shows as 1.2.
    const int swing[5] = {5, 12, 0, 0, 0};
    const int shift[5] = {10, 20, 0, 0, 0};
    m_satz.SetSwingShift(swing, shift);
    // The number of lines, not the length of the arrays, decides how many rows are filled.
    m_satz.m_LinienRepeat = uint16_t(2);
    int zeilenVorher = 0, zeilenNachher = 0;
    CString swingZelle, einheit;
    ASSERT_EQ(Zeige(kParaStepplinie, 0, [&](ui::DialogDriver& d) {
                  // The table is reached as a control object because the test edits single cells.
                  // Column 1 is the swing, 2 its unit and 3 the shift.
                  auto* tabelle = static_cast<CListCtrl*>(CWnd::FromHandle(d.Item(rn::kTabelle)));
                  zeilenVorher = tabelle->GetItemCount();
                  swingZelle = tabelle->GetItemText(1, 1);
                  einheit = tabelle->GetItemText(1, 2);
                  // The cells are changed before the line count, so the edits must also survive
                  // the table growing from two rows to five.
                  tabelle->SetItemText(0, 1, "0.35");
                  tabelle->SetItemText(1, 1, "2.3");
                  tabelle->SetItemText(1, 3, "7");
                  d.SetText(rn::kLinien, "7");
                  zeilenNachher = tabelle->GetItemCount();
              }),
              IDOK);
    EXPECT_EQ(zeilenVorher, 2);
    EXPECT_EQ(swingZelle, CString("1.2"));
    EXPECT_EQ(einheit, CString("mm"));
    EXPECT_EQ(zeilenNachher, 5);
    // Only the table stops at five; the count itself is stored as typed.
    EXPECT_EQ(m_satz.m_LinienRepeat.Get(), 7);
    int swingNach[5] = {}, shiftNach[5] = {};
    m_satz.GetSwingShift(swingNach, shiftNach);
    // One digit after the point counts and the rest is cut: 0.35 gives 3, not 4, and 2.3 gives 23.
    // The shift has no point, so 7 stays 7.
    EXPECT_EQ(swingNach[0], 3);
    EXPECT_EQ(swingNach[1], 23);
    EXPECT_EQ(shiftNach[1], 7);
    EXPECT_EQ(shiftNach[0], 10);
}

TEST_F(SeitenDialogeTest, PickingARunningTypeKeepsItsOwnSwingNotTheOldRows) {
    // Refilling "&Linien" during the transfer announces a change; the
    // rows must come from the picked type, not be read back over it.
    const int swing[5] = {9, 9, 0, 0, 0};
    const int shift[5] = {};
    m_satz.SetSwingShift(swing, shift);
    m_satz.m_LinienRepeat = uint16_t(2);
    CString vorher, nachher;
    ASSERT_EQ(Zeige(kParaStepplinie, 0, [&](ui::DialogDriver& d) {
                  auto* tabelle = static_cast<CListCtrl*>(CWnd::FromHandle(d.Item(rn::kTabelle)));
                  vorher = tabelle->GetItemText(0, 1);
                  // The count is the same as before, so no row is added or removed and a changed
                  // cell could only come from the refill.
                  d.SetText(rn::kLinien, "2");
                  nachher = tabelle->GetItemText(0, 1);
              }),
              IDOK);
    EXPECT_EQ(vorher, CString("0.9"));
    EXPECT_EQ(nachher, CString("0.9"));
}

// ---- pictures ----------------------------------------------------------------------

QImage ZeichneEintrag(HWND combo, int index, UINT zustand) {
    // The item is drawn into an image of its own, 60 by 19 pixels, so the combo need not be
    // dropped down and two items can be compared pixel by pixel.
    return ui::DrawOwnerItem(combo, ODT_COMBOBOX, UINT(index), ODA_DRAWENTIRE, zustand, 0, QRect(0, 0, 60, 19),
                             nullptr);
}

TEST_F(SeitenDialogeTest, KindCombosDrawTheirPictureCellAndInterlockPresetsTheirTeeth) {
    ASSERT_EQ(Zeige(kParaMehrfach, kSeiteStichart, [&](ui::DialogDriver& d) {
                  // The mixed entry comes first, so the combo index is the kind plus one: index 1
                  // is kind 0 and index 2 is kind 1.
                  const HWND rand = d.Item(st::kRandArt);
                  // Items: 11 (mixed), 0 .. 6.
                  const QImage gemischt = ZeichneEintrag(rand, 0, 0);
                  const QImage art0 = ZeichneEintrag(rand, 1, 0);
                  const QImage art1 = ZeichneEintrag(rand, 2, 0);
                  const QImage art1Gewaehlt = ZeichneEintrag(rand, 2, ODS_SELECTED);
                  // Inside a lambda this leaves only the lambda, so Zeige still closes the sheet
                  // if it fails.
                  ASSERT_FALSE(art0.isNull());
                  EXPECT_NE(art0, art1);
                  EXPECT_NE(art0, gemischt);
                  EXPECT_NE(art1, art1Gewaehlt);  // the edge differs
                  // The picture sits 2 pixels in; the ground is grey beyond it.
                  EXPECT_EQ(art0.pixelColor(40, 10), QColor(192, 192, 192));
                  const HWND teilung = d.Item(st::kTeilung);
                  // The division combo is checked in the same way: two neighbouring entries must
                  // not look alike.
                  EXPECT_NE(ZeichneEintrag(teilung, 1, 0), ZeichneEintrag(teilung, 2, 0));
              }, {}, false),
              IDCANCEL);

    QImage bild(100, 60, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // The inner block ends the device context before the pixels are read from the image.
        CDC dc;
        ASSERT_TRUE(dc.AttachImage(&bild));
        CDoubleArray werte;
        // The two extremes are used, full depth and none, so the meeting points lie as far apart
        // as they can.
        werte.Add(1.0);
        werte.Add(0.0);
        CFLParaVerzahn::ZeichneVerzahnung(dc, CRect(0, 0, 100, 60), werte, false);
    }
    // Inside by 4 (W 92, H 52): red teeth start at the top left, blue ones
    // at the bottom left; for each value both meet at one point, full depth
    // at T + H/4, none at T + 3H/4.
    EXPECT_EQ(bild.pixelColor(4, 4), QColor(255, 0, 0));
    EXPECT_EQ(bild.pixelColor(4, 56), QColor(0, 0, 255));
    // Two values share the width of 92, so each gets 46 and meets at its middle: x = 4 + 23 = 27,
    // y = 4 + 13 = 17. Red and blue both reach this pixel, and blue is the colour that remains.
    EXPECT_EQ(bild.pixelColor(4 + 92 / 4, 4 + 52 / 4), QColor(0, 0, 255));
    // The second value has its middle at x = 4 + 69 = 73, and with no depth it meets low down, at
    // y = 56 - 13 = 43.
    EXPECT_EQ(bild.pixelColor(4 + 3 * 92 / 4, 4 + 52 - 52 / 4), QColor(0, 0, 255));
    // Below the first meeting point lies bare ground. It is grey although the image was filled
    // with white, so the drawing paints its own background.
    EXPECT_EQ(bild.pixelColor(4 + 92 / 4, 4 + 52 - 52 / 4), QColor(192, 192, 192));
}

}  // namespace
