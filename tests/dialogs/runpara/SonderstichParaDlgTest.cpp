// Dialog 871: which fields each special-stitch kind enables, the checks
// that only apply to enabled fields, and the values handed back.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/runpara/SonderstichParaDlg.h"

#include <QDir>
#include <QImage>

namespace {

class SonderstichParaDlgTest : public ControlTest {
protected:
    // Turns the BOOL into a real bool, so it can be compared with the flags in the tables.
    static bool Frei(ui::DialogDriver& d, int id) { return ::IsWindowEnabled(d.Item(id)) != FALSE; }
};

TEST_F(SonderstichParaDlgTest, EachKindEnablesItsOwnFields) {
    struct Fall {
        int art;
        const char* name;
        bool verdeckt, stichwinkel, gespiegelt, mehrStiche, toleranz, zugausgleich, zweiPunkt;
    };
    const Fall faelle[] = {
        {1, "2-Punkt-Reihe", false, false, false, true, true, false, true},
        {2, "3-Punkt-Reihe", false, true, false, false, false, false, false},
        {3, "Y-Stich", true, true, true, false, true, false, false},
        {4, "I-Stich", false, false, false, true, false, false, false},
        {5, "E-Stich", false, false, false, true, false, true, false},
        {6, "V-Stich", true, true, true, false, false, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CSonderstichParaDlg dlg;
        dlg.m_nArt = f.art == 1 ? 2 : 1;  // opened on another kind, then clicked
        ui::ModalScript script;
        script.Then(DialogStep("Parameter", [&](ui::DialogDriver& d) {
            // The kind buttons have consecutive ids in the order of the kinds, so kind 3 sits at
            // IDC_SP_ART_ERSTE + 2. A new button id in between would shift the later kinds.
            d.Click(IDC_SP_ART_ERSTE + f.art - 1);
            EXPECT_EQ(d.Text(IDC_SP_ART_TEXT), CString(f.name));
            EXPECT_EQ(Frei(d, IDC_SP_VERDECKT), f.verdeckt);
            EXPECT_EQ(Frei(d, IDC_SP_STICHWINKEL), f.stichwinkel);
            EXPECT_EQ(Frei(d, IDC_SP_GESPIEGELT), f.gespiegelt);
            EXPECT_EQ(Frei(d, IDC_SP_MEHR_STICHE), f.mehrStiche);
            EXPECT_EQ(Frei(d, IDC_SP_TOLERANZWINKEL), f.toleranz);
            EXPECT_EQ(Frei(d, IDC_SP_ZUGAUSGLEICH), f.zugausgleich);
            // These three belong to the 2-point row and switch together. The id is added to the
            // message because the loop would otherwise hide which field failed.
            for (int id : {IDC_SP_KEIN_ZWISCHENSTICH, IDC_SP_EINMAL_UEBERSTECHEN, IDC_SP_ANDERES_BAND_ZURUECK}) {
                EXPECT_EQ(Frei(d, id), f.zweiPunkt) << id;
            }
            // The bean stitch width depends on its own check box and not on the kind; the box is
            // off by default, so the field stays disabled for each kind.
            EXPECT_FALSE(Frei(d, IDC_SP_BOHNENSTICH_BREITE));
            d.Click(IDOK);
        }));
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nArt, f.art);
    }
}

TEST_F(SonderstichParaDlgTest, HiddenDisablesMirroredAndBeanStitchEnablesItsTwoFields) {
    CSonderstichParaDlg dlg;
    // Kind 3 is used because its mirrored field starts out enabled, so the change made by the
    // hidden box can be seen.
    dlg.m_nArt = CSonderstichParaDlg::kYStich;
    ui::ModalScript script;
    script.Then(DialogStep("Parameter", [&](ui::DialogDriver& d) {
        EXPECT_TRUE(Frei(d, IDC_SP_GESPIEGELT));
        d.Click(IDC_SP_VERDECKT);
        // Two rules meet in this field: the kind has to allow mirroring, and the hidden box has to
        // be off.
        EXPECT_FALSE(Frei(d, IDC_SP_GESPIEGELT));
        d.Click(IDC_SP_BOHNENSTICH);
        EXPECT_TRUE(Frei(d, IDC_SP_BOHNENSTICH_BREITE));
        EXPECT_TRUE(Frei(d, IDC_SP_BOHNENSTICH_LAGEN));
        // Typed after the box is on, since values in fields that do not apply are not checked and
        // would prove little.
        d.SetText(IDC_SP_BOHNENSTICH_BREITE, "1.5");
        d.SetText(IDC_SP_BOHNENSTICH_LAGEN, "5");
        d.Click(IDOK);
    }));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_bVerdeckt, 1);
    EXPECT_EQ(dlg.m_bBohnenstich, 1);
    EXPECT_DOUBLE_EQ(dlg.m_dBohnenstichBreite, 1.5);
    EXPECT_EQ(dlg.m_nBohnenstichLagen, 5);
}

TEST_F(SonderstichParaDlgTest, OnlyTheFieldsThatApplyAreChecked) {
    struct Fall {
        const char* name;
        int art;
        int feld;
        const char* text;
        // True when OK closes the dialog, false when a message box refuses the value and the
        // dialog stays open.
        bool angenommen;
    };
    // Several cases type the same value under different kinds: an angle of 200 passes for kinds 1
    // and 4, where the field is disabled, and is refused for kind 2, where it is enabled. Bean
    // stitch layers of 2 pass because the box is off. The two distances mark the lower limit, with
    // -3.0 itself still allowed.
    const Fall faelle[] = {
        {"stitch angle 200 for an I-stitch", 4, IDC_SP_STICHWINKEL, "200", true},
        {"stitch angle 200 for a 2-point row", 1, IDC_SP_STICHWINKEL, "200", true},
        {"stitch angle 200 for a 3-point row", 2, IDC_SP_STICHWINKEL, "200", false},
        {"tolerance 91 for a V-stitch", 6, IDC_SP_TOLERANZWINKEL, "91", true},
        {"tolerance 91 for a Y-stitch", 3, IDC_SP_TOLERANZWINKEL, "91", false},
        {"pull compensation 100 for an E-stitch", 5, IDC_SP_ZUGAUSGLEICH, "100", false},
        {"pull compensation 100 for an I-stitch", 4, IDC_SP_ZUGAUSGLEICH, "100", true},
        {"bean stitch layers 2 while off", 1, IDC_SP_BOHNENSTICH_LAGEN, "2", true},
        {"distance -3.1", 1, IDC_SP_ABSTAND, "-3.1", false},
        {"distance -3.0", 1, IDC_SP_ABSTAND, "-3.0", true},
        {"more stitches 9", 1, IDC_SP_MEHR_STICHE, "9", false},
        {"minimum stitch 0", 1, IDC_SP_MIN_STICHLAENGE, "0", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CSonderstichParaDlg dlg;
        dlg.m_nArt = f.art;
        ui::ModalScript script;
        script.Then(DialogStep("Parameter", [&](ui::DialogDriver& d) {
            // Setting the text also reaches a disabled field, which a user could not do by typing.
            // That is how an out-of-range value gets into a field that does not apply.
            d.SetText(f.feld, f.text);
            d.Click(IDOK);
            if (!f.angenommen) {
                // An accepted OK has already ended the dialog, so Cancel may be clicked just in
                // the refused cases.
                d.Click(IDCANCEL);
            }
        }));
        if (!f.angenommen) {
            // The answer is queued for refused cases alone; in an accepted case it would stay
            // unused and break the check of Remaining.
            script.AnswerMessageBox(IDOK);
        }
        EXPECT_EQ(dlg.DoModal(), f.angenommen ? IDOK : IDCANCEL);
        EXPECT_EQ(script.Remaining(), 0u);
    }
}

TEST_F(SonderstichParaDlgTest, TheDefaultsComeBackUnchanged) {
    CSonderstichParaDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Parameter", [](ui::DialogDriver& d) { d.Click(IDOK); }));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nArt, 1);
    // The values go out as field text and are parsed again on OK, so a default with more decimals
    // than its field shows would come back changed. The doubles are compared with a small
    // tolerance, because numbers such as 0.6 have no exact binary form.
    EXPECT_DOUBLE_EQ(dlg.m_dMinStichLaenge, 1.0);
    EXPECT_DOUBLE_EQ(dlg.m_dHolstichLaenge, 3.0);
    EXPECT_DOUBLE_EQ(dlg.m_dUeberstechwert, 0.6);
    EXPECT_DOUBLE_EQ(dlg.m_dZugausgleich, 0.5);
    EXPECT_EQ(dlg.m_nStichwinkel, 120);
    EXPECT_EQ(dlg.m_bOhneRest, 1);
    EXPECT_EQ(dlg.m_bEckeAnfahren, 1);
    EXPECT_EQ(dlg.m_nMehrStiche, 1);
    EXPECT_EQ(dlg.m_nBohnenstichLagen, 3);
}

// Pictures for a person to look at: 871 for kinds 1 and 3.
TEST_F(SonderstichParaDlgTest, Screenshots) {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs";
    QDir().mkpath(ordner);
    for (int art : {1, 3}) {
        CSonderstichParaDlg dlg;
        // The kind is set before the dialog opens and no button is clicked, so the picture shows
        // the fields as the dialog sets them up on opening.
        dlg.m_nArt = art;
        QImage bild;
        ui::ModalScript script;
        script.Then(DialogStep("Parameter", [&](ui::DialogDriver& d) {
            Pump(20);
            // bild is declared outside the step because the window is gone by the time the picture
            // is saved.
            bild = CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage();
            d.Click(IDCANCEL);
        }));
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // Gives 871_art1.png and 871_art3.png. save returns false if the folder could not be made,
        // and the test then fails.
        EXPECT_TRUE(bild.save(ordner + QString("/871_art%1.png").arg(art)));
    }
}

}  // namespace
