// The picture block's questions answered through the program's dialogs: the
// new name of a missing picture file, and the edited colour table.

#include <cstring>
#include <vector>

#include "../../controls/ProfilDialogTest.h"
#include "dialogs/bilder/BildBausteinDialoge.h"
#include "dialogs/bilder/DateiSuchenDlg.h"
#include "dialogs/bilder/UnsichtbareFarbenDlg.h"
#include "platform/ui/ModalHook.h"

namespace {

class BildBausteinDialogeTest : public ProfilDialogTest {
protected:
    void SetUp() override {
        ProfilDialogTest::SetUp();
        AddDateiSuchenResources();
        AddUnsichtbareFarbenResources();
    }
};

TEST_F(BildBausteinDialogeTest, MissingFileTakesTheTypedNameOnOkAndNothingOnIgnore) {
    CString pfad("C:\\Bilder\\rose.bmp");
    {
        ui::ModalScript script;
        script.Then(DialogStep("Achtung!", [](ui::DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_DS_PFAD), CString("C:\\Bilder\\rose.bmp"));
            d.SetText(IDC_DS_PFAD, "/tmp/rose.bmp");
            d.Click(IDOK);
        }));
        EXPECT_TRUE(ProgrammBildDialoge().FrageNachDatei(pfad));
    }
    EXPECT_EQ(pfad, CString("/tmp/rose.bmp"));
    ui::ModalScript script;
    script.Then(DialogStep("Achtung!", [](ui::DialogDriver& d) { d.Click(IDC_DS_IGNORIEREN); }));
    EXPECT_FALSE(ProgrammBildDialoge().FrageNachDatei(pfad));
    EXPECT_EQ(pfad, CString("/tmp/rose.bmp"));
}

TEST_F(BildBausteinDialogeTest, ColourTableComesBackEditedOnOk) {
    std::vector<BYTE> palette(256 * 4, 0);
    palette[4 * 3 + 0] = 200;
    palette[4 * 3 + 3] = CUnsichtbareFarbenDlg::kBenutzt;
    int fill = 3;
    ui::ModalScript script;
    script.Then(DialogStep("", [](ui::DialogDriver& d) {
        d.Click(IDC_UF_ALLE_SICHTBAR);
        d.Click(IDOK);
    }));
    palette[4 * 3 + 3] |= CUnsichtbareFarbenDlg::kUnsichtbar;
    EXPECT_TRUE(ProgrammBildDialoge().UnsichtbareFarben(palette.data(), fill));
    EXPECT_EQ(palette[4 * 3 + 3] & CUnsichtbareFarbenDlg::kUnsichtbar, 0);
    EXPECT_EQ(fill, 3);
}

}  // namespace
