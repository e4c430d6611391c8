// The picture-file dialog: the preview of the selected file or why it
// cannot be read, "Vorschau" switched off, the settings written back (on
// Cancel too) or not, and the layout beside the file list.

#include "PictureUiTestSupport.h"

#include "controls/bilder/PictureFileDialog.h"

#include <QDir>
#include <fstream>

using namespace picture_ui_test;

namespace {

constexpr const char* kPicture = "BackgroundPicture";

class PictureFileDialogTest : public PictureProfileTest {
protected:
    // create_directory returns false for a folder that already exists, so the ASSERT also demands
    // an empty start for each test. The stored path makes the dialog open in this folder without a
    // test having to set it.
    void SetUp() override {
        PictureProfileTest::SetUp();
        ASSERT_TRUE(std::filesystem::create_directory(m_pictures));
        CDibImage photo;
        FillPicture(photo, 60, 40, 0, 160, 0);
        ASSERT_GT(photo.Save((m_pictures / "PHOTO.PNG").c_str(), int(PictureFormat::Png)), 0u);
        // A bitmap file cut short inside its file header.
        std::ofstream(m_pictures / "BAD.BMP") << "BM\x10";
        WriteProfileString(kPicture, "Path", m_pictures.c_str());
    }
    INT_PTR Run(CPictureFileDialog& dlg, std::function<void(ui::DialogDriver&)> act) {
        ui::ModalScript script;
        script.Then(DialogStep("ffnen", std::move(act), ui::ModalKind::CommonDialog));
        // Blocks until the step has closed the dialog. The check that follows catches a dialog
        // that did not come up, whose step would otherwise be skipped without a failure.
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(script.Remaining(), 0u);
        return result;
    }
    // The list holds "[..]", then the files by name.
    static constexpr int kBad = 1;
    static constexpr int kPhoto = 2;

    // Can use m_folder here because the base class is constructed before this member.
    std::filesystem::path m_pictures = m_folder.Path() / "bilder";
};

TEST_F(PictureFileDialogTest, PreviewShowsTheSelectedFileOrWhyItCannotBeRead) {
    CPictureFileDialog dlg;
    // The start values are the opposite of what is expected, so a step that did not run cannot
    // pass.
    bool shown = false;
    bool failedHasPicture = true;
    CString reason;
    bool offHasPicture = true;
    CString offText = "x";
    Run(dlg, [&](ui::DialogDriver& d) {
        d.Select(lst1, kPhoto);
        Pump(10);
        // The width of 60 ties the preview to PHOTO.PNG.
        shown = dlg.m_preview.HasPicture() && dlg.m_preview.GetImageWidth() == 60;
        const CRect inner = dlg.m_preview.GetPictureRect();
        const QImage preview = dlg.m_preview.GetWidget()->grab().toImage();
        // The photo is a single colour, so its centre must show that colour however the preview
        // scales it.
        EXPECT_EQ(Pixel(preview, inner.CenterPoint().x, inner.CenterPoint().y), qRgb(0, 160, 0));
        QDir().mkpath(QString(QUILLET_TEST_OUTPUT_DIR) + "/pictures");
        EXPECT_TRUE(CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage().save(
            QString(QUILLET_TEST_OUTPUT_DIR) + "/pictures/picture_file_dialog.png"));
        // The good file is chosen first on purpose: the failed one must clear a picture that was
        // on show, and put the reason in its place.
        d.Select(lst1, kBad);
        failedHasPicture = dlg.m_preview.HasPicture();
        reason = dlg.m_preview.m_strText;
        EXPECT_EQ(reason, LoadResourceString(GetPictureErrorId(1)));
        // BAD.BMP is still selected, so switching the preview off has to take away the error text
        // as well.
        d.Check(IDC_PF_VORSCHAU, BST_UNCHECKED);
        offHasPicture = dlg.m_preview.HasPicture();
        offText = dlg.m_preview.m_strText;
        d.Click(IDCANCEL);
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(failedHasPicture);
    EXPECT_FALSE(reason.IsEmpty());
    EXPECT_FALSE(offHasPicture);
    EXPECT_TRUE(offText.IsEmpty());
}

TEST_F(PictureFileDialogTest, CancelStillWritesTheCheckBoxesButNotTheFolder) {
    WriteProfileString(kPicture, "Path", m_pictures.c_str());
    CPictureFileDialog dlg;
    EXPECT_EQ(Run(dlg, [](ui::DialogDriver& d) {
                  // Two boxes are switched off and the other two left alone. Cancel writes all
                  // four, so the untouched ones appear with their default "1".
                  d.Check(IDC_PF_SAVE_IN_DESIGN, BST_UNCHECKED);
                  d.Check(IDC_PF_VORSCHAU, BST_UNCHECKED);
                  d.Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(GetProfileString(kPicture, "SaveBitmapInDesign", ""), "0");
    EXPECT_EQ(GetProfileString(kPicture, "FarbenReduzieren", ""), "1");
    EXPECT_EQ(GetProfileString(kPicture, "ShowPreview", ""), "0");
    EXPECT_EQ(GetProfileString("Einstellungen", "LoadBMPAtNewDesign", ""), "1");
    EXPECT_EQ(GetProfileString(kPicture, "Path", ""), m_pictures.string());
}

TEST_F(PictureFileDialogTest, OkGivesThePathTheBoxesAndStoresTheFolder) {
    // A stored 0 has to show up as an unchecked box, which the step then checks to see the change
    // written back.
    WriteProfileInt(kPicture, "FarbenReduzieren", 0);
    // Deliberately the parent folder, while m_strInitialDir names the picture folder. The initial
    // folder wins, so the bare name PHOTO.PNG is found there, and the stored path must change from
    // the one to the other.
    WriteProfileString(kPicture, "Path", m_folder.Path().c_str());
    CPictureFileDialog dlg;
    dlg.m_strInitialDir = m_pictures.c_str();
    EXPECT_EQ(Run(dlg, [](ui::DialogDriver& d) {
                  EXPECT_EQ(::SendMessage(d.Item(IDC_PF_REDUCE_COLORS), BM_GETCHECK, 0, 0), BST_UNCHECKED);
                  d.Check(IDC_PF_REDUCE_COLORS, BST_CHECKED);
                  d.ChooseFile("PHOTO.PNG");
              }),
              IDOK);
    EXPECT_EQ(dlg.GetPathName(), CString((m_pictures / "PHOTO.PNG").c_str()));
    EXPECT_EQ(dlg.GetReduceColors(), 1);
    // This box was not touched, so it gives its default.
    EXPECT_EQ(dlg.GetSaveInDesign(), 1);
    EXPECT_EQ(GetProfileString(kPicture, "Path", ""), m_pictures.string());
    EXPECT_EQ(GetProfileString(kPicture, "FarbenReduzieren", ""), "1");
}

TEST_F(PictureFileDialogTest, WithoutWriteBackTheProfileStaysAsItWas) {
    CPictureFileDialog dlg;
    // Must be set before the dialog runs. The getters still report the boxes as the user left
    // them; the profile alone is spared.
    dlg.m_bWriteBack = FALSE;
    Run(dlg, [](ui::DialogDriver& d) {
        d.Check(IDC_PF_SAVE_IN_DESIGN, BST_UNCHECKED);
        d.ChooseFile("PHOTO.PNG");
    });
    EXPECT_EQ(dlg.GetSaveInDesign(), 0);
    // The default "none" comes back, so no entry was written at all.
    EXPECT_EQ(GetProfileString(kPicture, "SaveBitmapInDesign", "none"), "none");
}

TEST_F(PictureFileDialogTest, PreviewAndBoxesStandRightOfTheFileList) {
    CPictureFileDialog dlg;
    Run(dlg, [&](ui::DialogDriver& d) {
        CRect list;
        ::GetWindowRect(d.Item(lst1), &list);
        CRect preview;
        dlg.m_preview.GetWindowRect(&preview);
        CRect box;
        ::GetWindowRect(d.Item(IDC_PF_VORSCHAU), &box);
        // All rectangles come from GetWindowRect and are in screen coordinates, so they can be
        // compared without converting.
        EXPECT_EQ(preview.left, list.right + CPictureFileDialog::kGap);
        EXPECT_EQ(preview.top, list.top);
        EXPECT_EQ(box.left, preview.left);
        EXPECT_EQ(box.top, preview.bottom + CPictureFileDialog::kGap);
        CRect chooser;
        ::GetWindowRect(d.Window(), &chooser);
        // The dialog has to be wide enough for the preview added beside the list.
        EXPECT_LE(preview.right, chooser.right);
        d.Click(IDCANCEL);
    });
}

TEST_F(PictureFileDialogTest, FolderIsTheTextBeforeTheLastSeparator) {
    // Both kinds of slash count as separators, and the last one is dropped along with the file
    // name. A name without any separator gives an empty folder.
    EXPECT_EQ(PictureFolderOf("C:\\Bilder\\a.bmp"), CString("C:\\Bilder"));
    EXPECT_EQ(PictureFolderOf("/home/u/a.png"), CString("/home/u"));
    EXPECT_EQ(PictureFolderOf("a.png"), CString());
}

}  // namespace
