// The macro save dialog: the folder's macros to pick a name from, the
// question before overwriting, and names that would leave the macro folder
// refused as file errors with the dialog kept open.
#include <fstream>

#include "MakroTestSupport.h"
#include "dialogs/macros/MakroResources.h"
#include "dialogs/macros/MakroSpeichernDlg.h"
#include "platform/ui/ModalHook.h"

namespace {

// The stitches are a member because the dialog is given a pointer to them; they stay valid for the
// whole test. Tests save them with the length 40.0 and read the length back from the file to see
// what was written.
class MakroSpeichernTest : public MakroDialogTest {
protected:
    void SetUp() override {
        MakroDialogTest::SetUp();
        m_Stiche.Copy(Zelt());
    }
    void Vorbereiten(CMakroSpeichernDlg& dlg) {
        dlg.SetMakro(&m_Stiche, CFloatVect(0.0, 0.0), CFloatVect(1.0, 0.5), 40.0);
    }
    // Reads the file back with the program's own loader. Only the returned length matters; the
    // stitches and the two points are dropped.
    double GespeicherteLaenge(const char* name) const {
        CSFloatVectArray stiche;
        CFloatVect p1;
        CFloatVect p2;
        return LoadMakroDatei(name, &stiche, &p1, &p2);
    }
    CSFloatVectArray m_Stiche;
};

TEST_F(MakroSpeichernTest, SavesUnderTheTypedOrPickedName) {
    SchreibeZelt("Alt");
    std::filesystem::create_directory(m_ordner / "Ordner");
    CMakroSpeichernDlg dlg;
    Vorbereiten(dlg);
    EXPECT_EQ(Run(dlg, "Makro Speichern",
                  [&](ui::DialogDriver& d) {
                      EXPECT_EQ(dlg.m_Liste.GetCount(), 1);  // not the folder
                      // Picking an entry copies its name into the name field, where it can still
                      // be changed, as the next steps do.
                      d.Select(IDC_MS_LISTE, 0);
                      EXPECT_EQ(d.Text(IDC_MS_NAME), CString("Alt"));
                      d.SetText(IDC_MS_NAME, "Neu");
                      d.Click(IDOK);
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_Name, CString("Neu"));
    EXPECT_EQ(GespeicherteLaenge("Neu"), 40.0);
}

TEST_F(MakroSpeichernTest, OverwritingAsksOnceAndNoKeepsTheDialogOpen) {
    // The old file has the length 25 and the new one 40, so the length alone tells whether it was
    // replaced.
    Schreibe("Alt", Zelt(), CFloatVect(0.0, 0.0), CFloatVect(1.0, 0.5), 25.0);
    CMakroSpeichernDlg dlg;
    Vorbereiten(dlg);
    ui::ModalScript script;
    script.Then(DialogStep("Makro Speichern", [&](ui::DialogDriver& d) {
        d.SetText(IDC_MS_NAME, "Alt");
        d.Click(IDOK);
        EXPECT_TRUE(::IsWindowVisible(d.Window()));
        // After No the typed name is still there, and a second OK asks again.
        EXPECT_EQ(d.Text(IDC_MS_NAME), CString("Alt"));
        d.Click(IDOK);
    }));
    script.AnswerMessageBox(IDNO, "Makro <Alt> existiert bereits");
    script.AnswerMessageBox(IDYES, "Makro <Alt> existiert bereits");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Both answers are used up, so each click on OK asked exactly once.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(GespeicherteLaenge("Alt"), 40.0);
}

TEST_F(MakroSpeichernTest, NamesOutsideTheMacroFolderAreRefusedAndTheDialogStays) {
    // Beside the macro folder: what "..\x" would reach.
    std::ofstream(m_oben / "x") << "bleibt";
    const struct {
        const char* name;
        bool meldung;  // a file error is shown; an empty name fails silently
    } faelle[] = {{"..\\x", true}, {"../x", true}, {"a/b", true}, {"", false}};
    // The dialog is new for each name, and the file list is checked each time, so a file that gets
    // out is noticed at the name that caused it.
    for (const auto& fall : faelle) {
        CMakroSpeichernDlg dlg;
        Vorbereiten(dlg);
        ui::ModalScript script;
        script.Then(DialogStep("Makro Speichern", [&](ui::DialogDriver& d) {
            d.SetText(IDC_MS_NAME, fall.name);
            d.Click(IDOK);
            EXPECT_TRUE(::IsWindowVisible(d.Window())) << fall.name;
            d.Click(IDCANCEL);
        }));
        // The answer is queued only where a message is expected. The empty name is refused too,
        // but no box appears.
        if (fall.meldung) {
            script.AnswerMessageBox(IDOK, "als Dateiname nicht erlaubt");
        }
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << fall.name;
        EXPECT_EQ(script.Remaining(), 0u) << fall.name;
        // The listing starts one level above the macro folder, so a file written beside it would
        // show up here.
        EXPECT_EQ(AlleDateien(), (std::vector<std::string>{"MAKRO", "x"})) << fall.name;
    }
    // The list of files would look the same if x had been overwritten, so its content is compared
    // as well.
    std::ifstream file(m_oben / "x");
    std::string inhalt;
    file >> inhalt;
    EXPECT_EQ(inhalt, "bleibt");
}

TEST_F(MakroSpeichernTest, AnEmptyMacroFolderListsAndSavesNothing) {
    // Only the path setting is emptied; the folder itself stays on disk and still appears in the
    // listing below.
    SetPfad(kPfadMakros, CString());
    CMakroSpeichernDlg dlg;
    Vorbereiten(dlg);
    EXPECT_EQ(Run(dlg, "Makro Speichern",
                  [&](ui::DialogDriver& d) {
                      EXPECT_EQ(dlg.m_Liste.GetCount(), 0);
                      d.SetText(IDC_MS_NAME, "Neu");
                      d.Click(IDOK);
                  }),
              IDOK);
    // The dialog ended with IDOK although no file was written, so IDOK alone does not prove that a
    // macro was saved.
    EXPECT_EQ(AlleDateien(), std::vector<std::string>{"MAKRO"});
}

}  // namespace
