// Dialog 819: a design's start and end setting in and out, the range check
// of the fields in use only, the two sets of defaults and the setting
// whether the dialog is shown before saving.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/startende/StartEndpunktDlg.h"
#include "document/EditDoc.h"
#include "document/StartEndRegel.h"
#include "platform/core/Profile.h"

#include <QTemporaryDir>

namespace {

// Gives each test its own settings file in a temporary folder. The keys that the dialog writes
// therefore stay out of real settings, and each test starts with no keys stored.
class StartEndpunktTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetProgramProfileName((dir.path() + "/VezEzerevu8.ini").toUtf8().constData());
        // The document keeps the "never show" setting in memory once it has been read. Dropping it
        // here makes the next query read the new, empty file.
        CEdit_Doc::VergissStartEndeNieZeigen();
    }
    void TearDown() override {
        // Dropped again so that a value read from this test's file does not reach the next test.
        // dir is deleted later, with the fixture, when the profile name no longer points into it.
        CEdit_Doc::VergissStartEndeNieZeigen();
        SetProgramProfileName("");
        ControlTest::TearDown();
    }
    // -99 stands for a key that was never written, so a test can tell a missing key from a stored
    // 0.
    static int Wert(const char* key) { return int(GetProfileInt("Einstellungen", key, -99)); }
    static bool Gecheckt(ui::DialogDriver& d, int id) {
        return ::SendMessage(d.Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    QTemporaryDir dir;
};

TEST_F(StartEndpunktTest, ARecordEndingAtTheStartPointWithItsFlagsOpensChecked) {
    StartEndWerte werte;
    werte.startModus = 3;
    // The end mode packs the end position and its flags into one number. Opening the dialog has to
    // take it apart into the position button and the check boxes.
    werte.endModus = CStartEndpunktDlg::kAufStart | StartEndModus::kEndNadel | StartEndModus::kZeigeStiche;
    CStartEndpunktDlg dlg;
    dlg.SetWerte(werte);
    // Each of these starts with the opposite of its expected value, so the test fails if the step
    // never runs.
    bool aufStart = false;
    bool endNadel = false;
    bool zeigen = false;
    bool zusatz = true;
    bool position3 = false;
    bool freiAktiv = true;
    ui::ModalScript script;
    script.Then(DialogStep("Start und Endpunkt setzen", [&](ui::DialogDriver& d) {
        aufStart = Gecheckt(d, IDC_SE_ENDE_START);
        endNadel = Gecheckt(d, IDC_SE_ENDNADEL);
        zeigen = Gecheckt(d, IDC_SE_ZEIGE_STICHE);
        zusatz = Gecheckt(d, IDC_SE_ZUSATZWEG);
        // Position buttons have consecutive ids counted from 1, so position 3 is the first id plus
        // 2.
        position3 = Gecheckt(d, IDC_SE_START_ERSTE + 2);
        // The coordinate fields belong to the free start point and must be disabled while a fixed
        // position is chosen.
        freiAktiv = ::IsWindowEnabled(d.Item(IDC_SE_START_X)) != FALSE;
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(aufStart);
    EXPECT_TRUE(endNadel);
    EXPECT_TRUE(zeigen);
    EXPECT_FALSE(zusatz);
    EXPECT_TRUE(position3);
    EXPECT_FALSE(freiAktiv);
    // OK without a change: no new record, so no undoable command.
    StartEndWerte danach = werte;
    EXPECT_FALSE(dlg.GetWerte(danach));
    // The record must also be equal field by field, so taking the end mode apart and joining it
    // again loses nothing.
    EXPECT_EQ(danach, werte);
}

TEST_F(StartEndpunktTest, ThePathIsCheckedAndTakenOnlyWhileItIsOn) {
    struct Fall {
        const char* name;
        bool zusatzweg;
        // What DoModal returns: IDCANCEL in the refused case, because the step has to leave the
        // open dialog that way.
        INT_PTR ende;
        bool meldung;
    };
    const Fall faelle[] = {
        {"off: 5000 neither checked nor taken", false, IDOK, false},
        {"on: 5000 refused by the range check", true, IDCANCEL, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStartEndpunktDlg dlg;
        ui::ModalScript script;
        script.Then(DialogStep("Start und Endpunkt setzen", [&](ui::DialogDriver& d) {
            if (f.zusatzweg) {
                d.Check(IDC_SE_ZUSATZWEG, BST_CHECKED);
            }
            d.SetText(IDC_SE_ZUSATZ_X, "5000");
            d.Click(IDOK);
            if (f.meldung) {
                d.Click(IDCANCEL);
            }
        }));
        if (f.meldung) {
            script.AnswerMessageBox(IDOK);
        }
        EXPECT_EQ(dlg.DoModal(), f.ende);
        EXPECT_EQ(script.Remaining(), 0u);
        // In the refused case the member still holds 5000 after Cancel: the field is copied before
        // its range is checked. Callers should therefore use the members just after IDOK. With the
        // path off the typed text is ignored and the member stays 0.
        EXPECT_EQ(dlg.m_dZusatzX, f.zusatzweg ? 5000.0 : 0.0);
    }
}

TEST_F(StartEndpunktTest, TheDefaultButtonsWriteTheirKeysInTenthsTruncated) {
    CStartEndpunktDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Start und Endpunkt setzen", [&](ui::DialogDriver& d) {
        // The free start point comes first, because its two coordinates apply just in that mode.
        d.Click(IDC_SE_START_FREI);
        d.SetText(IDC_SE_START_X, "-12.34");
        d.SetText(IDC_SE_START_Y, "7");
        d.Click(IDC_SE_ENDE_ERSTE + 8);
        d.Check(IDC_SE_ENDNADEL, BST_CHECKED);
        // Writes the Save keys at once, with end position 9. The end is then changed before the
        // second button writes the Open keys, so the two sets must differ there and agree in the
        // start point.
        d.Click(IDC_SE_NEUE_MUSTER);
        d.Click(IDC_SE_ENDE_ORIGINAL);
        d.Click(IDC_SE_GELADENE_MUSTER);
        // Cancel does not take the defaults back; the buttons stored them when they were clicked.
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // -12.34 is -123.4 in tenths and is cut to -123, toward zero.
    EXPECT_EQ(Wert("Save StartwegX"), -123);
    EXPECT_EQ(Wert("Save StartwegY"), 70);
    EXPECT_EQ(Wert("Save Startpunkt"), CStartEndpunktDlg::kFrei);
    EXPECT_EQ(Wert("Save Endpunkt"), 9);
    EXPECT_EQ(Wert("Save EndNadel"), 1);
    EXPECT_EQ(Wert("Save OffsetEnable"), 0);
    EXPECT_EQ(Wert("Save ShowStartEndStiche"), 1);
    // The buttons for the defaults leave this key alone; it is written by OK.
    EXPECT_EQ(Wert("Save ShowNever"), -99);
    EXPECT_EQ(Wert("Open Endpunkt"), 0);
    EXPECT_EQ(Wert("Open StartwegX"), -123);
    // A new dialog and a new design start from the Save keys.
    CStartEndpunktDlg neu;
    EXPECT_EQ(neu.m_nStart, CStartEndpunktDlg::kFrei);
    // The hundredth lost in the key does not come back: -123 tenths are read as -12.3.
    EXPECT_DOUBLE_EQ(neu.m_dStartX, -12.3);
    const StartEndWerte vorgaben = CStartEndpunktDlg::LadeNeueMusterVorgaben();
    // The same stored values joined into one record: position 9 together with the two flags that
    // were saved as 1.
    EXPECT_EQ(vorgaben.endModus, 9 | StartEndModus::kEndNadel | StartEndModus::kZeigeStiche);
    EXPECT_EQ(vorgaben.startPunkt, CPoint(-123, 70));
}

TEST_F(StartEndpunktTest, OkStoresWhetherTheDialogIsShownBeforeSaving) {
    EXPECT_FALSE(CStartEndpunktDlg::IsZeigenBeimSpeichern());  // "Save ShowNever" 1 by default
    CStartEndpunktDlg dlg;
    EXPECT_EQ(dlg.m_bBeimSpeichern, 0);
    ui::ModalScript script;
    script.Then(DialogStep("Start und Endpunkt setzen", [&](ui::DialogDriver& d) {
        // The key holds the opposite of the box: checked means show the dialog, so "Save
        // ShowNever" becomes 0.
        d.Check(IDC_SE_BEIM_SPEICHERN, BST_CHECKED);
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Wert("Save ShowNever"), 0);
    // One cache with the document: it now shows the dialog before saving.
    EXPECT_TRUE(CStartEndpunktDlg::IsZeigenBeimSpeichern());
    EXPECT_FALSE(CEdit_Doc::IsStartEndeNieZeigen());
}

TEST_F(StartEndpunktTest, TheDocumentAsksThroughTheInstalledDialog) {
    // The document does not call the dialog directly but through a function installed for the
    // whole program.
    InstallStartEndDialog();
    CStartEndpunktDlg::SetZeigenBeimSpeichern(TRUE);
    CEdit_Doc doc;
    doc.OnNewDocument();
    ui::ModalScript script;
    script.Then(DialogStep("Start und Endpunkt setzen", [&](ui::DialogDriver& d) {
        d.Click(IDC_SE_ENDE_START);
        d.Click(IDOK);
    }));
    EXPECT_TRUE(doc.BearbeiteStartEnde());
    // The mask removes the flags, which come from the defaults, and leaves the end position for
    // the comparison.
    EXPECT_EQ(doc.GetEndWahl() & StartEndModus::kRegel, CStartEndpunktDlg::kAufStart);
    // The installed function outlives doc and the fixture, so it is removed here; otherwise a
    // document in a later test could open a dialog that no script answers.
    SetStartEndDialog(nullptr);
}

}  // namespace
