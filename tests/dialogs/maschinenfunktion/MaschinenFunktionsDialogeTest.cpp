// The element input's question for a machine function's value, answered by
// dialogs 109, 820 and 212 over the design: what comes back as the value
// and the end code, and the head-selection table taken back.

#include "../../controls/ControlTestSupport.h"

#include "common/ProgramFolders.h"
#include "dialogs/kopfselektion/KopfSelektionDlg.h"
#include "dialogs/kopfselektion/KopfSelektionListe.h"
#include "dialogs/maschinenfunktion/MaschinenFunktionsDialoge.h"
#include "dialogs/rapport/RapportVerzeichnisDlg.h"
#include "dialogs/textbaustein/TextbausteinVerzeichnisDlg.h"
#include "document/EditDoc.h"

#include <QTemporaryDir>

namespace {

// Calls ZeigeMaschinenFunktionsDialog with real dialogs and compares the end code and the number
// it leaves in its second argument. The fixture's document holds one text module and one repeat
// pattern, and Frage packs that document, a dialog id and the current value into the question. A
// script set up before each call plays the user, because the call returns only when the dialog has
// been closed.
class MaschinenFunktionsDialogeTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetPfad(kPfadProgramm, CString(dir.path().toUtf8().constData()));
        CEdit_Doc::TextfunktionEintrag text;
        text.nummer = 5;
        text.text = "fuenf";
        doc.GetTextfunktionen().push_back(text);
        CEdit_Doc::RapportEintrag rapport;
        // Too large for a signed 16-bit number, where it would turn into 33000 - 65536 = -32536;
        // the test expects 33000 back.
        rapport.nummer = 33000;
        rapport.text2 = "L<";
        doc.GetRapporte().push_back(rapport);
    }
    void TearDown() override {
        ResetPfade();
        ControlTest::TearDown();
    }
    // Leaves the koepfe pointer alone; the head-selection test sets it itself.
    CEingabeKontext::FunktionsDialog Frage(UINT id, int aktuell) {
        CEingabeKontext::FunktionsDialog frage;
        frage.id = id;
        frage.design = &doc;
        frage.aktuell = aktuell;
        return frage;
    }

    QTemporaryDir dir;
    CEdit_Doc doc;
};

TEST_F(MaschinenFunktionsDialogeTest, TextModulesAndRepeatPatternsGiveTheSelectedNumber) {
    struct Fall {
        const char* name;
        UINT id;
        const char* caption;
        int liste;
        int aktuell;
        int zeile;  // selected before OK, -1 none
        int wahl;
    };
    const Fall faelle[] = {
        {"text module selected", IDD_TEXTBAUSTEIN_VERZEICHNIS, "Textbaustein Verzeichnis", IDC_TBV_LISTE, 0, 0, 5},
        {"text module preselected", IDD_TEXTBAUSTEIN_VERZEICHNIS, "Textbaustein Verzeichnis", IDC_TBV_LISTE, 5, -2, 5},
        {"no text module", IDD_TEXTBAUSTEIN_VERZEICHNIS, "Textbaustein Verzeichnis", IDC_TBV_LISTE, 0, -1, 0},
        {"repeat pattern above 32767", IDD_RAPPORT_VERZEICHNIS, "Rapportmuster Verzeichnis", IDC_RV_LISTE, 0, 0,
         33000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ui::ModalScript script;
        script.Then(DialogStep(f.caption, [&](ui::DialogDriver& d) {
            // A negative row leaves the selection as the dialog opened it. With a current value of
            // 5 that still gives 5, with a current value of 0 it gives 0.
            if (f.zeile >= 0) {
                d.Select(f.liste, f.zeile);
            }
            d.Click(IDOK);
        }));
        // No case expects -7, so the 0 of the case without a selection must have been written by
        // the call.
        int wahl = -7;
        EXPECT_EQ(ZeigeMaschinenFunktionsDialog(Frage(f.id, f.aktuell), wahl), IDOK);
        EXPECT_EQ(wahl, f.wahl);
    }
}

TEST_F(MaschinenFunktionsDialogeTest, TheHeadSelectionTableComesBackUnlessCancelled) {
    CKopfSelektionArray koepfe;
    KopfSelektion satz;
    satz.nummer = 2;
    satz.SetKopf(3, true);
    koepfe.Add(satz);
    // The end code also serves as the id of the button that the script clicks.
    for (INT_PTR ende : {INT_PTR(CKopfSelektionDlg::kEndeSchliessen), INT_PTR(IDCANCEL)}) {
        SCOPED_TRACE(ende);
        CEingabeKontext::FunktionsDialog frage = Frage(IDD_KOPFSELEKTION, 2);
        // A new copy for each pass, since the call can change the table in place; koepfe keeps its
        // single record for the next pass.
        CKopfSelektionArray tabelle;
        tabelle.Copy(koepfe);
        frage.koepfe = &tabelle;
        ui::ModalScript script;
        script.Then(DialogStep("Kopfselektion", [&](ui::DialogDriver& d) {
            auto* lokal = dynamic_cast<CKopfSelektionListe*>(CWnd::FromHandle(d.Item(IDC_KS_LOKAL)));
            // Adds a second row to the local list. Closing must bring it back into the table, 1
            // record becoming 2, while Cancel must leave the table at 1.
            lokal->AnEndeAnhaengen();
            d.Click(int(ende));
        }));
        int wahl = 0;
        EXPECT_EQ(ZeigeMaschinenFunktionsDialog(frage, wahl), ende);
        EXPECT_EQ(tabelle.GetSize(), ende == IDCANCEL ? 1 : 2);
        // The current value 2 comes back with either ending, although wahl started at 0.
        EXPECT_EQ(wahl, 2);
    }
}

}  // namespace
