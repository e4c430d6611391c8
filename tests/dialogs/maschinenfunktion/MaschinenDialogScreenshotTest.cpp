// Pictures of the machine-function dialogs for a person to look at
// (test-output/dialogs): 109 with heads toggled, 820 with two modules, 821
// with a nested repetition, and 847. Each also checks what it must show.

#include "../../controls/ControlTestSupport.h"
#include "../../controls/DialogBilder.h"

#include "common/ProgramFolders.h"
#include "dialogs/kopfselektion/KopfSelektionDlg.h"
#include "dialogs/kopfselektion/KopfSelektionListe.h"
#include "dialogs/rapport/RapportDarstellungDlg.h"
#include "dialogs/rapport/RapportMusterDlg.h"
#include "dialogs/textbaustein/TextbausteinVerzeichnisDlg.h"
#include "dialogs/verzeichnis/VerzeichnisZeile.h"
#include "document/EditDoc.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DeviceCaps.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Opens the real dialogs on prepared data, saves a picture of each window as a PNG and then
// searches it for colours that the drawing must contain. In the modal tests the script is set up
// before DoModal, because that call returns only after the scripted step has clicked Cancel. The
// step stores the picture in a local variable of the test, so saving and checking can follow once
// the dialog is gone. The fixture points the program folder at a temporary directory of its own
// for each test.
class MaschinenDialogScreenshotTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, while TearDown still runs.
        ASSERT_TRUE(dir.isValid());
        SetPfad(kPfadProgramm, CString(dir.path().toUtf8().constData()));
    }
    void TearDown() override {
        ResetPfade();
        ControlTest::TearDown();
    }
    // Lives as long as the fixture object, so the directory is removed only after TearDown has
    // reset the paths that point to it.
    QTemporaryDir dir;
};

TEST_F(MaschinenDialogScreenshotTest, KopfSelektionWithHeadsToggled) {
    CKopfSelektionDlg dlg;
    for (int16_t n = 1; n <= 3; ++n) {
        KopfSelektion satz;
        satz.nummer = n;
        std::snprintf(satz.name, sizeof(satz.name), "Gruppe %d", n);
        // Every third head, starting at the group's number: group 1 gets 1, 4, ... 64, group 2
        // gets 2, 5, ... 62 and group 3 gets 3, 6, ... 63.
        for (int kopf = n; kopf <= 64; kopf += 3) {
            satz.SetKopf(kopf, true);
        }
        dlg.m_Lokal.Add(satz);
    }
    dlg.m_Global.Add(dlg.m_Lokal[0]);
    dlg.m_nNummer = 2;
    dlg.m_bKopfschaltung = 1;
    QImage bild;
    ui::ModalScript script;
    script.Then(DialogStep("Kopfselektion", [&](ui::DialogDriver& d) {
        auto* lokal = dynamic_cast<CKopfSelektionListe*>(CWnd::FromHandle(d.Item(IDC_KS_LOKAL)));
        // Heads 1 to 8 of the second row toggled in its cell.
        CRect zelle;
        lokal->GetCellRect(1, CKopfSelektionListe::kSpalteKoepfe, LVIR_BOUNDS, zelle);
        for (int kopf = 1; kopf <= 8; ++kopf) {
            // Each pass reads the cell's text, lets EditCell change it and writes it back below,
            // so the eight toggles build on one another. Group 2 starts with heads 2, 5 and 8 set
            // among the first eight.
            CString text = lokal->GetItemText(1, CKopfSelektionListe::kSpalteKoepfe);
            CKoepfeHeaderCtrl* koepfe = static_cast<CKoepfeHeaderCtrl*>(
                lokal->GetColumnHandler(CKopfSelektionListe::kSpalteKoepfe));
            // The click lands one pixel to the right of the x that KastenX returns, at half the
            // height of the cell.
            const int x = koepfe->KastenX(zelle.left, zelle.Width(), kopf) + 1;
            koepfe->EditCell(zelle, CPoint(x, zelle.CenterPoint().y), text);
            lokal->SetItemText(1, CKopfSelektionListe::kSpalteKoepfe, text);
        }
        // The picture has to be taken before the click, which ends the dialog.
        bild = Aufnahme(d.Window());
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bild.save(Bild("kopfselektion_109.png")));
    EXPECT_TRUE(Zeigt(bild, QColor(0, 255, 0)));
    EXPECT_TRUE(Zeigt(bild, QColor(128, 128, 128)));
}

TEST_F(MaschinenDialogScreenshotTest, TextbausteinVerzeichnis) {
    CEdit_Doc doc;
    // Added as 12 and then 7, out of numeric order; the selection further down names the module by
    // its number, not by a row.
    for (WORD n : {WORD(12), WORD(7)}) {
        CEdit_Doc::TextfunktionEintrag e;
        e.nummer = n;
        // The escape \xE4 is a single byte and ends before the "n", which is no hex digit. Module
        // 7 has a long first line and a line break, module 12 one short word.
        e.text = n == 7 ? "Ein Text mit einer ersten Zeile, die l\xE4nger als vierzig Zeichen ist\r\nzwei" : "kurz";
        e.datum = DatumAus(2024, 5, 17, 14, 30, 0);
        doc.GetTextfunktionen().push_back(e);
    }
    CTextbausteinVerzeichnisDlg dlg;
    dlg.SetDocument(&doc);
    dlg.SetSelected(12);
    QImage bild;
    ui::ModalScript script;
    script.Then(DialogStep("Textbaustein Verzeichnis", [&](ui::DialogDriver& d) {
        bild = Aufnahme(d.Window());
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bild.save(Bild("textbaustein_verzeichnis_820.png")));
    // The highlight colour is asked from the system, so the check follows the colours in force
    // instead of a fixed value.
    EXPECT_TRUE(Zeigt(bild, QColor(GetRValue(GetSysColor(COLOR_HIGHLIGHT)), GetGValue(GetSysColor(COLOR_HIGHLIGHT)),
                                   GetBValue(GetSysColor(COLOR_HIGHLIGHT)))));
}

TEST_F(MaschinenDialogScreenshotTest, RapportMusterWithANestedRepetition) {
    CRapportMusterDlg dlg;
    dlg.m_nNummer = 1200;
    dlg.m_strName = "verschachtelt";
    // Length of the sequence: (3 + 3) * 2 = 12 letters, plus 3 is 15, times 3 is 45.
    dlg.m_strFolge = "((LLO+OLO)*2+LLL)*3<";
    dlg.m_nNadelAnzahl = 50;
    QImage bild;
    CString frei;
    ui::ModalScript script;
    script.Then(DialogStep("Rapportmuster", [&](ui::DialogDriver& d) {
        d.Select(IDC_RM_LISTE, 2);
        bild = Aufnahme(d.Window());
        // Read while the window still exists, and compared after DoModal has returned.
        frei = d.Text(IDC_RM_FREI);
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bild.save(Bild("rapportmuster_821.png")));
    EXPECT_EQ(frei, CString("5"));  // 50 - 45
}

TEST_F(MaschinenDialogScreenshotTest, RapportDarstellung) {
    // Must come before the writes below, so that they go to a profile in the temporary directory.
    SetProgramProfileName((dir.path() + "/VezEzerevu8.ini").toUtf8().constData());
    WriteProfileInt("RapportView", "RapportfarbeRGBR", 200);
    WriteProfileInt("RapportView", "RapportfarbeRGBG", 40);
    WriteProfileInt("RapportView", "RapportfarbeRGBB", 40);
    CWnd view;
    ASSERT_TRUE(CreateTopLevel(view, 50, 50, 300, 200));
    {
        // This dialog has its window as soon as it is constructed, so it is pictured without a
        // script or DoModal. The block ends the dialog object before its parent view is destroyed.
        CRapportDarstellungDlg dlg(&view, TRUE);
        const QImage bild = Aufnahme(dlg.m_hWnd);
        EXPECT_TRUE(bild.save(Bild("rapportdarstellung_847.png")));
        // The colour is put together from the three profile values written above, so finding it
        // shows that the dialog read them.
        EXPECT_TRUE(Zeigt(bild, QColor(200, 40, 40)));
        dlg.DestroyWindow();
    }
    view.DestroyWindow();
    SetProgramProfileName("");
}

}  // namespace
