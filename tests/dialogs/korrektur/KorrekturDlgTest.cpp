// Dialogs 263 (interlock automatic) and 805 (satin correction): the stated
// cases, played as their openers run them, the layout of 805 per check box
// state, and a preview that leaves the design as it was.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/korrektur/PlattstichKorrekturDlg.h"
#include "dialogs/korrektur/VerzahnungAutomatikDlg.h"
#include "model/DarstellungsKontext.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Profile section that the fallback start values below are read from.
constexpr char kSektion[] = "Verzahnung";

// The opener's start values: the object's automatic values (0.1 mm) when
// it has the automatic, else the last ones written to the profile.
CVerzahnungAutomatikDlg OeffneWieDerAufrufer(BOOL automatik, int a = 0, int b = 0) {
    // Here a counts twice and b once, in tenths of a millimetre: a = 20 and b = 10 give (40 + 10)
    // * 0.1 = 5.0 mm in total and 1.0 mm uninterlocked.
    if (automatik) {
        return CVerzahnungAutomatikDlg(nullptr, (2 * a + b) * 0.1, b * 0.1, TRUE);
    }
    // The profile holds hundredths of a millimetre. A test that finds no entries gets the defaults
    // 500 and 100, which become 5.0 mm and 1.0 mm.
    return CVerzahnungAutomatikDlg(nullptr, GetProfileInt(kSektion, "FVLinienAutoCalcGesamt", 500) * 0.01,
                                   GetProfileInt(kSektion, "FVLinienAutoCalcUnverzahn", 100) * 0.01, FALSE);
}

class KorrekturDlgTest : public ControlTest {
protected:
    // The profile is redirected into this test's own folder before a dialog is built, so the
    // fallback in OeffneWieDerAufrufer finds no entries left by another test. If the folder could
    // not be created, the fatal assertion keeps the test body from running.
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetProgramProfileName((dir.path() + "/Korrektur.ini").toUtf8().constData());
    }
    // Undone in reverse order of SetUp: the profile name first, then the base fixture. The folder
    // itself goes later, when the fixture object is destroyed.
    void TearDown() override {
        SetProgramProfileName("");
        ControlTest::TearDown();
    }
    // These state queries need the live controls, so they are called from inside a script step
    // while the dialog is open. Comparing with FALSE turns the BOOL into a real bool that can be
    // matched against the tables.
    static bool Sichtbar(ui::DialogDriver& d, int id) { return ::IsWindowVisible(d.Item(id)) != FALSE; }
    static bool Frei(ui::DialogDriver& d, int id) { return ::IsWindowEnabled(d.Item(id)) != FALSE; }
    static bool Gecheckt(ui::DialogDriver& d, int id) {
        return ::SendMessage(d.Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    // A click toggles the box, so it is sent only when the present state differs from the wanted
    // one. Clicking instead of setting the check state lets the dialog react as it does for a
    // user.
    static void Setze(ui::DialogDriver& d, int id, bool an) {
        if (Gecheckt(d, id) != an) {
            d.Click(id);
        }
    }
    // GoogleTest builds a new fixture object for each test, so each one gets a new folder, which
    // is removed together with the object.
    QTemporaryDir dir;
};

// ---- dialog 263 -------------------------------------------------------------

TEST_F(KorrekturDlgTest, WithoutTheAutomaticEditAndRemoveAreOffAndTheProfileValuesShow) {
    CVerzahnungAutomatikDlg dlg = OeffneWieDerAufrufer(FALSE);
    // The start values are the opposite of what is expected, so a script step that did not run
    // would make the checks below fail.
    double gesamt = 0;
    double unverzahnt = 0;
    bool bearbeiten = true;
    bool entfernen = true;
    ui::ModalScript script;
    // The step runs inside DoModal, so it has to be queued beforehand. It copies what it reads
    // into the locals, because the controls are gone once the dialog has closed.
    script.Then(DialogStep("Verzahnungslinienautomatik", [&](ui::DialogDriver& d) {
        gesamt = std::atof(d.Text(IDC_VA_GESAMT));
        unverzahnt = std::atof(d.Text(IDC_VA_UNVERZAHNT));
        bearbeiten = Frei(d, IDC_VA_BEARBEITEN);
        entfernen = Frei(d, IDC_VA_ENTFERNEN);
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(gesamt, 5.0);
    EXPECT_DOUBLE_EQ(unverzahnt, 1.0);
    EXPECT_FALSE(bearbeiten);
    EXPECT_FALSE(entfernen);
}

TEST_F(KorrekturDlgTest, ATotalNotAboveTheUninterlockedWidthIsRefusedAndTheDialogStays) {
    CVerzahnungAutomatikDlg dlg = OeffneWieDerAufrufer(FALSE);
    ui::ModalScript script;
    script
        .Then(DialogStep("Verzahnungslinienautomatik", [&](ui::DialogDriver& d) {
            // Equal widths are the boundary case: 2.0 is not above 2.0, so a comparison that let
            // equality through would close the dialog with IDOK and fail the check on DoModal.
            d.SetText(IDC_VA_GESAMT, "2.0");
            d.SetText(IDC_VA_UNVERZAHNT, "2.0");
            d.Click(IDOK);  // the message, and the dialog stays
            d.Click(IDCANCEL);
        }))
        .AnswerMessageBox(IDOK, "Gesamtverzahnungsbereich muss gr");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Nothing left in the script means that both the dialog step and the answer to the message
    // were used, so the message did appear.
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(KorrekturDlgTest, CalculateHandsTheCommandItsWidthsAndTheProfileItsHundredths) {
    CVerzahnungAutomatikDlg dlg = OeffneWieDerAufrufer(FALSE);
    ui::ModalScript script;
    script.Then(DialogStep("Verzahnungslinienautomatik", [&](ui::DialogDriver& d) {
        d.SetText(IDC_VA_GESAMT, "5.0");
        d.SetText(IDC_VA_UNVERZAHNT, "1.0");
        d.Click(IDOK);
    }));
    // Fatal on purpose: the members hold the entered widths only after OK, so the checks below
    // would mean nothing otherwise.
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // What the opener hands to the calculation (0.1 mm) and stores.
    EXPECT_DOUBLE_EQ((dlg.m_dGesamt - dlg.m_dUnverzahnt) * 5, 20.0);
    EXPECT_DOUBLE_EQ(dlg.m_dUnverzahnt * 10, 10.0);
    // Rounding matters for the way back to hundredths: a product such as 499.9999 still gives 500,
    // where cutting off would store 499.
    EXPECT_EQ(std::lround(dlg.m_dGesamt * 100), 500);
    EXPECT_EQ(std::lround(dlg.m_dUnverzahnt * 100), 100);
}

TEST_F(KorrekturDlgTest, EditAndRemoveCloseWithTheirOwnIdWithoutTakingTheFields) {
    for (int knopf : {IDC_VA_BEARBEITEN, IDC_VA_ENTFERNEN}) {
        SCOPED_TRACE(knopf);
        // a = 20, b = 15 (0.1 mm): total 5.5 mm, uninterlocked 1.5 mm.
        CVerzahnungAutomatikDlg dlg = OeffneWieDerAufrufer(TRUE, 20, 15);
        // The constructor has already taken the widths, so they can be checked before the dialog
        // is shown.
        EXPECT_DOUBLE_EQ(dlg.m_dGesamt, 5.5);
        EXPECT_DOUBLE_EQ(dlg.m_dUnverzahnt, 1.5);
        ui::ModalScript script;
        script.Then(DialogStep("Verzahnungslinienautomatik", [&](ui::DialogDriver& d) {
            // Text that is no number shows whether the buttons read the edits: reading them would
            // lead to a refusal or another total, but the dialog must close with the button's id
            // and keep 5.5.
            d.SetText(IDC_VA_GESAMT, "keine Zahl");
            d.Click(knopf);
        }));
        EXPECT_EQ(dlg.DoModal(), knopf);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_DOUBLE_EQ(dlg.m_dGesamt, 5.5);
    }
}

TEST_F(KorrekturDlgTest, WidthsOfZeroOrLessKeepTheDefaultsAndOutOfRangeWidthsAreRefused) {
    // Zero and a negative width are each replaced by their own default, 5.0 and 1.0.
    CVerzahnungAutomatikDlg dlg(nullptr, 0, -1, FALSE);
    EXPECT_DOUBLE_EQ(dlg.m_dGesamt, 5.0);
    EXPECT_DOUBLE_EQ(dlg.m_dUnverzahnt, 1.0);
    ui::ModalScript script;
    script
        .Then(DialogStep("Verzahnungslinienautomatik", [&](ui::DialogDriver& d) {
            // 0.05 lies below the total of 5.0, so the refusal comes from the range of the field
            // and not from comparing the two widths. The single queued answer covers this one
            // refusal; 0.5 then passes.
            d.SetText(IDC_VA_UNVERZAHNT, "0.05");
            d.Click(IDOK);  // refused: below 0.1 mm
            d.SetText(IDC_VA_UNVERZAHNT, "0.5");
            d.Click(IDOK);
        }))
        .AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(dlg.m_dUnverzahnt, 0.5);
}

// ---- dialog 805 -------------------------------------------------------------

TEST_F(KorrekturDlgTest, TheSatinCorrectionTakesItsSidesAsTheCheckBoxesSay) {
    // One row per way of entering the correction. The last three fields are what the dialog must
    // hand out: mode 2 for axis-related input, mode 1 for sides, and the two resulting
    // percentages.
    struct Fall {
        const char* name;
        bool achse;
        bool beide;
        const char* erster;   // X axis, both sides or side 1
        const char* zweiter;  // Y axis or side 2 (none for both sides)
        int modus;
        int seite1;
        int seite2;
    };
    // Axis and both-sides input is halved around 100: 80 gives 100 - 20 / 2 = 90 and 150 gives
    // 125. Odd deviations are cut towards zero: 151 gives 100 + 51 / 2 = 125, and 49 gives 100 -
    // 51 / 2 = 75, not 74. Separate sides pass unchanged.
    const Fall faelle[] = {
        {"axis 80 and 150 halve their deviations", true, true, "80", "150", 2, 90, 125},
        {"both sides 151 give 125 each", false, true, "151", nullptr, 1, 125, 125},
        {"both sides 49 give 75 each", false, true, "49", nullptr, 1, 75, 75},
        {"sides 70 and 130 as entered", false, false, "70", "130", 1, 70, 130},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CPlattstichKorrekturDlg dlg;
        ui::ModalScript script;
        script.Then(DialogStep("Plattstichkorrektur", [&](ui::DialogDriver& d) {
            // The axis box comes first because it decides whether the both-sides box can be used
            // at all. In the axis-related row that box is disabled, so it is left alone and the
            // row's value for it plays no part.
            Setze(d, IDC_PK_ACHSENBEZOGEN, f.achse);
            if (!f.achse) {
                Setze(d, IDC_PK_BEIDSEITIG, f.beide);
            }
            // The first value goes into the edit that the chosen layout shows; the second is
            // skipped for both sides, where one edit serves both.
            const int erster = f.achse ? IDC_PK_X : f.beide ? IDC_PK_BEIDE : IDC_PK_SEITE1;
            d.SetText(erster, f.erster);
            if (f.zweiter != nullptr) {
                d.SetText(f.achse ? IDC_PK_Y : IDC_PK_SEITE2, f.zweiter);
            }
            // The angle is set in the axis-related row too, although its edit is hidden there, and
            // it must still arrive in m_nWinkel.
            d.SetText(IDC_PK_WINKEL, "30");
            d.Click(IDOK);
        }));
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nModus, f.modus);
        EXPECT_EQ(dlg.m_nSeite1, f.seite1);
        EXPECT_EQ(dlg.m_nSeite2, f.seite2);
        EXPECT_EQ(dlg.m_nWinkel, 30);
        // The packed value carries the mode in the low byte and the angle from bit 8 on: mode 2
        // with 30 degrees is 2 + 7680 = 7682.
        EXPECT_EQ(dlg.GetGepackt(), f.modus | (30 << 8));
    }
}

TEST_F(KorrekturDlgTest, TheSatinCorrectionOpensWithBothSidesAtOneHundredAndFortyFiveDegrees) {
    CPlattstichKorrekturDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Plattstichkorrektur", [&](ui::DialogDriver& d) {
        EXPECT_TRUE(Gecheckt(d, IDC_PK_BEIDSEITIG));
        EXPECT_FALSE(Gecheckt(d, IDC_PK_ACHSENBEZOGEN));
        EXPECT_TRUE(Sichtbar(d, IDC_PK_BEIDE));
        EXPECT_EQ(d.Text(IDC_PK_BEIDE), CString("100"));
        EXPECT_EQ(d.Text(IDC_PK_WINKEL), CString("45"));
        // With a single percentage edit in view, only the first percent sign is shown; the second
        // belongs to the layouts with two edits.
        EXPECT_TRUE(Sichtbar(d, IDC_PK_PROZENT1));
        EXPECT_FALSE(Sichtbar(d, IDC_PK_PROZENT2));
        for (int id : {IDC_PK_SEITE1, IDC_PK_SEITE2, IDC_PK_X, IDC_PK_Y}) {
            EXPECT_FALSE(Sichtbar(d, id)) << id;
        }
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(KorrekturDlgTest, EachCheckBoxStateShowsItsOwnPairOfEdits) {
    // The first two flags choose the state to set; the others say what must be enabled or visible
    // in it.
    struct Fall {
        const char* name;
        bool achse;
        bool beide;
        bool beidseitigFrei;
        bool seiten;
        bool beideSeiten;
        bool achsen;
        bool prozent2;
        bool winkel;
    };
    const Fall faelle[] = {
        {"axis-related", true, true, false, false, false, true, true, false},
        {"both sides", false, true, true, false, true, false, false, true},
        {"each side", false, false, true, true, false, false, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CPlattstichKorrekturDlg dlg;
        ui::ModalScript script;
        script.Then(DialogStep("Plattstichkorrektur", [&](ui::DialogDriver& d) {
            Setze(d, IDC_PK_ACHSENBEZOGEN, f.achse);
            if (!f.achse) {
                Setze(d, IDC_PK_BEIDSEITIG, f.beide);
            }
            EXPECT_EQ(Frei(d, IDC_PK_BEIDSEITIG), f.beidseitigFrei);
            // Edits and labels change together, and the side controls are checked for being
            // enabled as well as visible, so a hidden one that can still be used would be noticed.
            for (int id : {IDC_PK_SEITE1, IDC_PK_SEITE2, IDC_PK_SEITE1_LABEL, IDC_PK_SEITE2_LABEL}) {
                EXPECT_EQ(Sichtbar(d, id), f.seiten) << id;
                EXPECT_EQ(Frei(d, id), f.seiten) << id;
            }
            EXPECT_EQ(Sichtbar(d, IDC_PK_BEIDE), f.beideSeiten);
            EXPECT_EQ(Sichtbar(d, IDC_PK_BEIDE_LABEL), f.beideSeiten);
            for (int id : {IDC_PK_X, IDC_PK_Y, IDC_PK_X_LABEL, IDC_PK_Y_LABEL}) {
                EXPECT_EQ(Sichtbar(d, id), f.achsen) << id;
            }
            EXPECT_TRUE(Sichtbar(d, IDC_PK_PROZENT1));
            EXPECT_EQ(Sichtbar(d, IDC_PK_PROZENT2), f.prozent2);
            const HWND winkel = d.Item(IDC_PK_WINKEL);
            EXPECT_EQ(::IsWindowVisible(winkel) != FALSE, f.winkel);
            // The controls next to the angle edit are found by sibling order and not by id, and
            // must appear and vanish with it. Putting another control directly before or after the
            // edit changes what is checked here.
            for (UINT richtung : {UINT(GW_HWNDPREV), UINT(GW_HWNDNEXT)}) {
                CWnd* nachbar = CWnd::FromHandle(winkel)->GetWindow(richtung);
                ASSERT_NE(nachbar, nullptr);
                EXPECT_EQ(nachbar->IsWindowVisible() != FALSE, f.winkel) << richtung;
            }
            d.Click(IDCANCEL);
        }));
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

TEST_F(KorrekturDlgTest, AnAngleOrSideOutOfRangeKeepsTheDialogOpenAndAPreviewWithoutViewDoesNothing) {
    CPlattstichKorrekturDlg dlg;
    // An empty list without a view is the least a preview can be given; the click must pass and
    // leave the dialog usable for the steps after it.
    CBausteinList leer;
    dlg.SetBausteine(&leer);
    ui::ModalScript script;
    script
        .Then(DialogStep("Plattstichkorrektur", [&](ui::DialogDriver& d) {
            d.Click(IDC_PK_VORSCHAU);  // no view, no blocks: nothing drawn
            // Each refusal has one cause: while the angle is 80 the side still holds its opening
            // 100, and when 201 is entered the angle is already a valid 75. Two refusals use up
            // the two queued answers. The final 10 gives 100 - 90 / 2 = 55 for both sides.
            d.SetText(IDC_PK_WINKEL, "80");
            d.Click(IDOK);  // refused
            d.SetText(IDC_PK_WINKEL, "75");
            d.SetText(IDC_PK_BEIDE, "201");
            d.Click(IDOK);  // refused
            d.SetText(IDC_PK_BEIDE, "10");
            d.Click(IDOK);
        }))
        .AnswerMessageBox(IDOK)
        .AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(dlg.m_nWinkel, 75);
    EXPECT_EQ(dlg.m_nSeite1, 55);
    EXPECT_EQ(dlg.m_nSeite2, 55);
}

// ---- the preview --------------------------------------------------------------

std::vector<BYTE> Archiv(CDatenBaustein& block) {
    CMemFile datei;
    {
        // The archive is closed and destroyed before the length is asked for, since bytes still in
        // its buffer would be missing from the file.
        CArchive ar(&datei, CArchive::store);
        block.Serialize(ar);
        ar.Close();
    }
    const ULONGLONG laenge = datei.GetLength();
    // Detach passes the buffer to the caller, so the length is taken beforehand, the bytes are
    // copied and the buffer is released with free, matching the C allocation of CMemFile.
    BYTE* daten = datei.Detach();
    std::vector<BYTE> bytes(daten, daten + laenge);
    std::free(daten);
    return bytes;
}

TEST_F(KorrekturDlgTest, ThePreviewDrawsCorrectedCopiesAndLeavesTheDesignsBytesAsTheyWere) {
    CBausteinList liste;
    auto* block = new CDatenBaustein();
    auto* objekt = new CStichObject();
    objekt->SetStartpunkt(CFloatVect(20, 50));
    // A zigzag of 61 stitches, with y switching between 0 and 10. They go straight into the array,
    // so the bounds are extended by hand with the same points. The last one, i = 60, lies at (60,
    // 0), which is the end offset set below.
    for (int i = 0; i <= 60; ++i) {
        objekt->GetStiche().Add(CSFloatVect(double(i), double(i % 2) * 10, 0));
        objekt->ExtendBounds(float(i), float(i % 2) * 10);
    }
    objekt->SetEndOffset(CFloatVect(60, 0));
    block->GetDataList()->AddTail(objekt);
    liste.AddTail(block);
    const std::vector<BYTE> vorher = Archiv(*block);

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bild;
    ASSERT_TRUE(bild.CreateCompatibleBitmap(nullptr, 120, 100));
    CBitmap* alt = dc.SelectObject(&bild);
    // A plain white ground lets each pixel of another colour count as painted.
    dc.FillSolidRect(0, 0, 120, 100, RGB(255, 255, 255));
    CDarstellungsKontext kontext;
    // The values are those the dialog yields for axis input of 80 and 150 at 30 degrees; the
    // drawing function is static and needs no open dialog.
    CPlattstichKorrekturDlg::ZeichneKorrigiert(&dc, liste, kontext, 2 | (30 << 8), 90, 125);
    int gemalt = 0;
    for (int x = 0; x < 120; ++x) {
        for (int y = 0; y < 100; ++y) {
            gemalt += dc.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
        }
    }
    // The bitmap is destroyed before the device context, being declared after it, so it has to be
    // deselected first.
    dc.SelectObject(alt);
    EXPECT_GT(gemalt, 0);
    EXPECT_EQ(Archiv(*block), vorher);
    EXPECT_EQ(liste.GetCount(), 1);
    // The list is emptied before the block is deleted, so it holds no pointer to freed memory when
    // it is destroyed itself.
    liste.RemoveAll();
    delete block;
}

// Pictures for a person to look at (test-output/dialogs): 263, and 805 in
// its three layouts.
TEST_F(KorrekturDlgTest, Screenshots) {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs";
    QDir().mkpath(ordner);
    // Runs one dialog, lets vorher bring it into the wanted state and saves its picture.
    // References are enough for the step, because DoModal returns before this function does.
    const auto aufnahme = [&](CDialog& dlg, const char* caption, const char* datei,
                              const std::function<void(ui::DialogDriver&)>& vorher) {
        QImage bild;
        ui::ModalScript script;
        script.Then(DialogStep(caption, [&](ui::DialogDriver& d) {
            vorher(d);
            // Gives pending layout and paint events time to be handled, so the picture shows the
            // state after the clicks. It must be grabbed before the cancel click closes the
            // window.
            Pump(20);
            bild = CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage();
            d.Click(IDCANCEL);
        }));
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_FALSE(bild.isNull());
        EXPECT_TRUE(bild.save(ordner + "/" + datei));
    };
    CVerzahnungAutomatikDlg verzahnung(nullptr, 5.5, 1.5, TRUE);
    aufnahme(verzahnung, "Verzahnungslinienautomatik", "263_verzahnungsautomatik.png", [](ui::DialogDriver&) {});
    const struct {
        const char* datei;
        bool achse;
        bool beide;
    } layouts[] = {{"805_beidseitig.png", false, true},
                   {"805_seiten.png", false, false},
                   {"805_achsenbezogen.png", true, true}};
    for (const auto& l : layouts) {
        CPlattstichKorrekturDlg dlg;
        aufnahme(dlg, "Plattstichkorrektur", l.datei, [&](ui::DialogDriver& d) {
            // The same order as in the tests above: axis box first, and the both-sides box only
            // where it is enabled.
            Setze(d, IDC_PK_ACHSENBEZOGEN, l.achse);
            if (!l.achse) {
                Setze(d, IDC_PK_BEIDSEITIG, l.beide);
            }
        });
    }
}

}  // namespace
