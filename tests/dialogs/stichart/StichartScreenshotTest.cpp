// Pictures of the stitch-type store dialogs, taken while the save dialog
// has the group dialog and the rename dialog open over it
// (test-output/dialogs/stichart).
#include "../../controls/ProfilDialogTest.h"
#include "dialogs/stichart/StichartGruppeDlg.h"
#include "dialogs/stichart/StichartResources.h"
#include "dialogs/stichart/StichartSpeichernDlg.h"
#include "parameters/StichartBibliothek.h"
#include "platform/ui/ModalHook.h"

#include <QDir>
#include <QImage>

namespace {

// Every change of a group rewrites its 99 slots in the profile, a key at a
// time: slow under the sanitizers on a busy machine.
constexpr int kGeduld = 60000;

class StichartScreenshotTest : public ProfilDialogTest {};

QString Ordner() {
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs/stichart";
    QDir().mkpath(folder);
    return folder;
}

bool Speichern(HWND window, const char* name) {
    const QImage bild = CWnd::FromHandle(window)->GetWidget()->grab().toImage();
    return !bild.isNull() && bild.save(Ordner() + "/" + name + ".png");
}

TEST_F(StichartScreenshotTest, SaveDialogWithGroupAndRenameOpen) {
    CStringList gruppen;
    gruppen.AddTail(CString("Satin"));
    gruppen.AddTail(CString("Tatami"));
    ASSERT_TRUE(SaveStichartGruppen(gruppen, true, nullptr));
    CStringList namen;
    CStringList parameter;
    for (const char* name : {"Satin schmal", "Satin breit", "Satin Kante"}) {
        namen.AddTail(CString(name));
        parameter.AddTail(CString("0"));
    }
    ASSERT_TRUE(SaveStichartListe(namen, "Satin", 1, parameter, nullptr));

    HWND speichern = nullptr;
    HWND gruppe = nullptr;
    bool alle = false;
    CStichartSpeichernDlg dlg;
    dlg.m_Gruppe = "Satin";
    dlg.m_Name = "Satin fein";
    ui::ModalScript script(kGeduld);
    script.Then(DialogStep("Stichart Speichern", [&](ui::DialogDriver& d) {
        speichern = d.Window();
        ::SendMessage(d.Item(IDC_SS_LISTE), LB_SETSEL, TRUE, 1);
        d.Click(IDC_SS_BEARBEITEN);
        d.Click(IDCANCEL);
    }));
    script.Then(DialogStep("Gruppe", [&](ui::DialogDriver& d) {
        gruppe = d.Window();
        ::SendMessage(d.Item(IDC_SG_LISTE), LB_SETSEL, TRUE, 0);
        d.Click(IDC_ST_UMBENENNEN);
        d.Click(IDCANCEL);
    }));
    script.Then(DialogStep("Umbenennen", [&](ui::DialogDriver& d) {
        alle = Speichern(speichern, "157_stichart_speichern") && Speichern(gruppe, "854_gruppe") &&
               Speichern(d.Window(), "141_umbenennen");
        d.Click(IDCANCEL);
    }));
    dlg.DoModal();
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(alle);
}

}  // namespace
