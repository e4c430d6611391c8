// The file chooser driven by keys and the mouse, as a person drives it.

#include "DialogTestSupport.h"

#include "platform/ui/controls/ControlWindow.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/dialogs/FileDialog.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

// Drives the file chooser with simulated keys and mouse events and checks the folder it shows and
// the path it returns. Each test gets its own temporary folder holding Muster/probe.nc, which is
// removed with the fixture. The script's step runs inside DoModal and never clicks OK: a double
// click, Enter or the loss of the owner ends the chooser.
class FileChooserInputTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        QDir(m_dir.path()).mkdir("Muster");
        QFile file(m_dir.filePath("Muster/probe.nc"));
        // Opening for writing is enough to create the file; it stays empty and is closed when the
        // local object goes.
        file.open(QIODevice::WriteOnly);
    }
    // Joins with forward slashes, the form in which the chooser's results are expected too. An
    // empty name gives the temporary folder with a slash at its end.
    CString Path(const char* name) const { return CString((m_dir.path() + "/" + name).toUtf8().constData()); }

    // A double click on the list's entry of that text.
    static void DoubleClickEntry(HWND list, const char* text) {
        auto* widget = qobject_cast<QListWidget*>(CWnd::FromHandle(list)->GetWidget());
        ASSERT_NE(widget, nullptr);
        // The chooser lists folders in brackets, so the exact text "[Muster]" finds the folder and
        // not a file of that name.
        const QList<QListWidgetItem*> found = widget->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text;
        // visualItemRect is relative to the viewport, so the events have to go to the viewport and
        // not to the list widget itself.
        const QPoint at = widget->visualItemRect(found.front()).center();
        // As the window system reports one: a click, then a press, the
        // double click and the release.
        QWidget* viewport = widget->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    }

    QTemporaryDir m_dir;
};

TEST_F(FileChooserInputTest, ADoubleClickEntersAFolderAndChoosesAFile) {
    const CString start = Path("");
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR, "Alle Dateien|*.*||");
    // lpstrInitialDir is just a pointer, so the text behind it has to last until DoModal has read
    // it.
    dlg.m_ofn.lpstrInitialDir = start.str().c_str();
    int focus = 0;
    CString folderAfterClick;
    ui::ModalScript script;
    // The literal is split because f is a hex digit: in one piece the escape would run on into the
    // following letters.
    script.Then(DialogStep("\xD6" "ffnen", [&](ui::DialogDriver& d) {
        focus = FocusId();
        DoubleClickEntry(d.Item(lst1), "[Muster]");
        // Read between the two double clicks: the first has to enter the folder and leave the
        // chooser open, the second ends it.
        folderAfterClick = dlg.GetFolderPath();
        DoubleClickEntry(d.Item(lst1), "probe.nc");
    }, ui::ModalKind::CommonDialog));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(focus, edt1) << "the name field starts with the focus";
    EXPECT_EQ(folderAfterClick, Path("Muster"));
    EXPECT_EQ(dlg.GetPathName(), Path("Muster/probe.nc"));
}

TEST_F(FileChooserInputTest, TypedNamesWithOrWithoutAFolderAndEnterOnAFolder) {
    struct Case {
        const char* typed;  // Enter after each
        const char* second;
    };
    // "Muster" needs two rounds, one Enter to go into the folder and one for the file.
    // "Muster/probe.nc" reaches the same file in one, so its second text is null.
    for (const Case& c : {Case{"Muster", "probe.nc"}, Case{"Muster/probe.nc", nullptr}}) {
        const CString start = Path("");
        CFileDialog dlg(TRUE, nullptr, "alt.nc", OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR, "Alle Dateien|*.*||");
        dlg.m_ofn.lpstrInitialDir = start.str().c_str();
        CString folderBetween;
        ui::ModalScript script;
        script.Then(DialogStep("\xD6" "ffnen", [&](ui::DialogDriver&) {
            // The preset name is selected: typing replaces it.
            QTest::keyClicks(CWnd::GetFocus()->GetWidget(), c.typed);
            Type(Qt::Key_Return);
            // With the path typed in one go the chooser already has its choice here, and this
            // value is not checked.
            folderBetween = dlg.GetFolderPath();
            if (c.second != nullptr) {
                QTest::keyClicks(CWnd::GetFocus()->GetWidget(), c.second);
                Type(Qt::Key_Return);
            }
        }, ui::ModalKind::CommonDialog));
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.typed;
        EXPECT_EQ(dlg.GetPathName(), Path("Muster/probe.nc")) << c.typed;
        if (c.second != nullptr) {
            EXPECT_EQ(folderBetween, Path("Muster")) << "Enter on a folder name enters it";
        }
    }
}

TEST_F(FileChooserInputTest, AnOwnerThatGoesWhileTheChooserRunsLeavesItToEnd) {
    // Has to come from new for that reason; once DestroyWindow has run, the pointer must be
    // neither used nor deleted.
    auto* owner = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(owner->CreateEx(0, nullptr, "Besitzer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                nullptr, 0));
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_NOCHANGEDIR, "Alle Dateien|*.*||", owner);
    ui::ModalScript script;
    script.Then(DialogStep("\xD6" "ffnen", [&](ui::DialogDriver& d) {
        (void)d;
        // Runs inside the chooser's own modal loop, so DoModal has to find its way out with the
        // owner already gone.
        owner->DestroyWindow();  // the program ends meanwhile, the chooser with it
    }, ui::ModalKind::CommonDialog));
    // It ends without a choice, as a dialog that could not run does.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(dlg.GetPathName(), CString(""));
    EXPECT_EQ(script.Remaining(), 0u);
}

}  // namespace
