// "Vorlagebild Eigenschaften": a read-only picture, another file picked
// through the picture-file dialog (which leaves the profile alone), the
// file read again, and what marks the picture changed.

#include "PictureUiTestSupport.h"

#include "controls/bilder/VorlagebildDlg.h"

#include <fstream>

using namespace picture_ui_test;

namespace {

// Runs the dialog modally under a script that presses its controls, then checks what it left in
// its members. The fixture puts a 60 x 40 picture and a damaged file into a scratch folder and
// gives the preview an 8 x 8 picture, so the preview's width tells whether a file was read: 60 if
// it was, 8 if not. DoModal does not return until the dialog closes, so the whole script must be
// queued before it, including steps for dialogs opened from within. Paths and flags are set on the
// dialog before Run and read after it.
class VorlagebildDlgTest : public PictureProfileTest {
protected:
    void SetUp() override {
        PictureProfileTest::SetUp();
        CDibImage photo;
        FillPicture(photo, 60, 40, 0, 160, 0);
        ASSERT_GT(photo.Save(Photo().c_str(), int(PictureFormat::Png)), 0u);
        // Three bytes that start like a bitmap but end long before its header is complete. The
        // temporary stream closes at the end of the statement, so the file is on disk before a
        // test reads it.
        std::ofstream(m_folder.Path() / "BAD.BMP") << "BM\x10";
        FillPicture(shown, 8, 8, 200, 0, 0);
    }
    std::string Photo() const { return (m_folder.Path() / "PHOTO.PNG").string(); }
    // The act step handles the dialog itself, and inner steps follow in order for windows it
    // opens. The final check that no step remains catches a window that never appeared, whose
    // expectations would otherwise be skipped unnoticed.
    INT_PTR Run(CVorlagebildDlg& dlg, std::function<void(ui::DialogDriver&)> act,
                std::vector<ui::ModalScript::Step> inner = {}) {
        dlg.m_preview.SetImageCopy(shown);
        ui::ModalScript script;
        script.Then(DialogStep("Vorlagebild", std::move(act)));
        for (ui::ModalScript::Step& step : inner) {
            script.Then(std::move(step));
        }
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(script.Remaining(), 0u);
        return result;
    }

    CDibImage shown;
};

// With OK disabled as well, Cancel is the way out that the script can take.
TEST_F(VorlagebildDlgTest, ReadOnlyPictureOffersNothingToChange) {
    CVorlagebildDlg dlg;
    dlg.m_bReadOnly = 1;
    Run(dlg, [](ui::DialogDriver& d) {
        for (int id : {IDOK, IDC_VB_RELOAD, IDC_VB_BROWSE, IDC_VB_PATH, IDC_VB_SAVE_IN_DESIGN}) {
            EXPECT_FALSE(IsWindowEnabled(d.Item(id))) << id;
        }
        EXPECT_TRUE(IsWindowEnabled(d.Item(IDCANCEL)));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.m_bChanged, 0);
}

TEST_F(VorlagebildDlgTest, PickingAnotherFileTakesItsPathAndFlagsWithoutReloading) {
    CVorlagebildDlg dlg;
    dlg.m_strPath = (m_folder.Path() / "alt.bmp").c_str();
    dlg.m_bSaveInDesign = 1;
    const INT_PTR result = Run(
        dlg,
        [](ui::DialogDriver& d) {
            // This click opens the file dialog, and the inner step runs before it returns. OK is
            // therefore pressed only after the new path and flags have been taken over.
            d.Click(IDC_VB_BROWSE);
            d.Click(IDOK);
        },
        {DialogStep(
            "ffnen",
            [](ui::DialogDriver& d) {
                // The file dialog starts with the flag of the dialog that opened it. Both flags
                // are then turned round, 1 to 0 and 0 to 1, so a value that was not carried back
                // would show.
                EXPECT_EQ(::SendMessage(d.Item(IDC_PF_SAVE_IN_DESIGN), BM_GETCHECK, 0, 0), BST_CHECKED);
                d.Check(IDC_PF_SAVE_IN_DESIGN, BST_UNCHECKED);
                d.Check(IDC_PF_REDUCE_COLORS, BST_CHECKED);
                d.ChooseFile("PHOTO.PNG");
            },
            ui::ModalKind::CommonDialog)});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_bChanged, 1);
    EXPECT_EQ(dlg.m_strPath, CString(Photo().c_str()));
    EXPECT_EQ(dlg.m_bSaveInDesign, 0);
    EXPECT_EQ(dlg.m_bReduceColors, 1);
    EXPECT_EQ(dlg.m_preview.GetImageWidth(), 8);  // not reloaded
    // The fallback "none" comes back, which means the key was never written to the scratch
    // profile.
    EXPECT_EQ(GetProfileString("BackgroundPicture", "SaveBitmapInDesign", "none"), "none");
}

TEST_F(VorlagebildDlgTest, ReloadReadsTheFileAndAFailedReadKeepsThePicture) {
    struct Case {
        const char* name;
        std::string path;
        int width;
        BYTE changed;
    };
    // A file that was read marks the picture changed at once, and leaving with Cancel does not
    // take that back. A damaged or missing file leaves both picture and mark as they were.
    const Case cases[] = {
        {"readable", Photo(), 60, 1},
        {"damaged", (m_folder.Path() / "BAD.BMP").string(), 8, 0},
        {"missing", (m_folder.Path() / "nothing.png").string(), 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVorlagebildDlg dlg;
        dlg.m_strPath = c.path.c_str();
        Run(dlg, [](ui::DialogDriver& d) {
            d.Click(IDC_VB_RELOAD);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.m_preview.GetImageWidth(), c.width);
        EXPECT_EQ(dlg.m_bChanged, c.changed);
    }
}

TEST_F(VorlagebildDlgTest, OkMarksAChangedPathOrFlagOnly) {
    struct Case {
        const char* name;
        std::function<void(ui::DialogDriver&)> edit;
        BYTE changed;
    };
    // OK compares with the values the dialog was opened with, so pressing it without an edit
    // returns IDOK but marks nothing. The fixture creates neither of the two paths, so OK does not
    // depend on the file being there.
    const Case cases[] = {
        {"nothing", [](ui::DialogDriver&) {}, 0},
        {"path", [](ui::DialogDriver& d) { d.SetText(IDC_VB_PATH, "C:\\anders.bmp"); }, 1},
        {"flag", [](ui::DialogDriver& d) { d.Check(IDC_VB_SAVE_IN_DESIGN, BST_CHECKED); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVorlagebildDlg dlg;
        dlg.m_strPath = "C:\\bild.bmp";
        EXPECT_EQ(Run(dlg,
                      [&](ui::DialogDriver& d) {
                          c.edit(d);
                          d.Click(IDOK);
                      }),
                  IDOK);
        EXPECT_EQ(dlg.m_bChanged, c.changed);
    }
}

}  // namespace
