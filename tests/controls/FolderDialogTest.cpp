// The folder chooser: hidden name and type fields, "Select" confirming the
// folder shown, font folders refused, the working directory untouched.

#include "ControlTestSupport.h"

#include "controls/FolderDialog.h"
#include "platform/ui/controls/ControlWindow.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Every step of these tests waits for a dialog of this kind, since the chooser runs as a common
// dialog.
constexpr ui::ModalKind kCommon = ui::ModalKind::CommonDialog;

class FolderDialogTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        QDir(dir.path()).mkdir("sub");
        QDir(dir.path()).mkdir("Fonts");
        // Kept both for the tests, which compare it after the dialog has closed, and for TearDown,
        // which goes back to it.
        startedIn = QDir::currentPath();
    }
    void TearDown() override {
        // The font folder list is static and outlives the test, so it is emptied here. The working
        // directory is put back as well, so that a test that fails on it does not disturb the
        // next.
        CFolderDialog::SetFontFoldersForTests({});
        QDir::setCurrent(startedIn);
        ControlTest::TearDown();
    }
    // Without an argument this is the temporary folder itself, otherwise the path of an entry
    // below it, which need not exist.
    CString Path(const char* sub = nullptr) const {
        const QString path = sub == nullptr ? dir.path() : dir.filePath(sub);
        return CString(path.toUtf8().constData());
    }
    // Opens the list entry "[name]" as a double click does.
    static void Open(ui::DialogDriver& d, const char* name) {
        const HWND list = d.Item(lst1);
        const int count = int(::SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            if (ui::ListItemText(list, LB_GETTEXTLEN, LB_GETTEXT, i) == CString(name)) {
                ::SendMessage(list, LB_SETCURSEL, WPARAM(i), 0);
                // LB_SETCURSEL sends the parent no notice of its own, so the double click is
                // reported by hand, after the entry has become the current one.
                ui::NotifyParent(list, LBN_DBLCLK);
                return;
            }
        }
        // A missing entry fails the test but returns to the step, which still clicks its button,
        // so the modal loop ends.
        ADD_FAILURE() << "no entry " << name;
    }

    QTemporaryDir dir;
    QString startedIn;
};

TEST_F(FolderDialogTest, SelectTakesTheFolderShownAndLeavesTheWorkingDirectory) {
    // Start folder and result in one: the dialog gets the address and writes the folder reached
    // back into it.
    CString folder = Path();
    CFolderDialog dlg(&folder, "*.*", OFN_HIDEREADONLY);
    dlg.SetTexts("Maschinenordner", "Ausw\xE4hlen");
    // Filled in while the dialog is open and checked after DoModal, when its windows no longer
    // exist.
    bool nameHidden = false;
    bool typeHidden = false;
    CString okText;
    CString caption;
    CRect ok;
    CRect cancel;
    ui::ModalScript script;
    script.Then(DialogStep(
        "",
        [&](ui::DialogDriver& d) {
            nameHidden = !IsWindowVisible(d.Item(edt1)) && !IsWindowVisible(d.Item(stc3));
            typeHidden = !IsWindowVisible(d.Item(cmb1)) && !IsWindowVisible(d.Item(stc2));
            okText = d.Text(IDOK);
            CWnd::FromHandle(d.Window())->GetWindowText(caption);
            ::GetWindowRect(d.Item(IDOK), &ok);
            ::GetWindowRect(d.Item(IDCANCEL), &cancel);
            // Going into the subfolder first tells the folder shown apart from the start folder;
            // confirming at once would give the same path for both.
            Open(d, "[sub]");
            d.Click(IDOK);
        },
        kCommon));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(nameHidden);
    EXPECT_TRUE(typeHidden);
    EXPECT_EQ(okText, CString("Ausw\xE4hlen"));
    EXPECT_EQ(caption, CString("Maschinenordner"));
    // The confirming button sits directly left of Cancel, with a gap of 4 pixels and the same top.
    EXPECT_EQ(ok.right, cancel.left - 4);
    EXPECT_EQ(ok.top, cancel.top);
    EXPECT_EQ(folder, Path("sub"));
    EXPECT_EQ(QDir::currentPath(), startedIn);
}

TEST_F(FolderDialogTest, FontFoldersCannotBeSelected) {
    CFolderDialog::SetFontFoldersForTests({dir.filePath("fonts")});  // letter case differs
    CString folder = Path();
    CFolderDialog dlg(&folder, "*.?Font", OFN_HIDEREADONLY);
    std::vector<bool> enabled;
    ui::ModalScript script;
    script.Then(DialogStep(
        "",
        [&](ui::DialogDriver& d) {
            enabled.push_back(IsWindowEnabled(d.Item(IDOK)) != FALSE);
            Open(d, "[Fonts]");
            enabled.push_back(IsWindowEnabled(d.Item(IDOK)) != FALSE);
            Open(d, "[..]");
            enabled.push_back(IsWindowEnabled(d.Item(IDOK)) != FALSE);
            d.Click(IDCANCEL);
        },
        kCommon));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Sampled at the start, inside the font folder and back in its parent. The third value shows
    // that the button is enabled again and does not stay grey after one refusal.
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, true}));
}

TEST_F(FolderDialogTest, CancelLeavesTheLastFolderBrowsedTo) {
    CString folder = Path();
    // SetTexts is not called here, so the caption checked below is the dialog's default.
    CFolderDialog dlg(&folder, "*.*", 0);
    ui::ModalScript script;
    CString caption;
    script.Then(DialogStep(
        "",
        [&](ui::DialogDriver& d) {
            CWnd::FromHandle(d.Window())->GetWindowText(caption);
            Open(d, "[sub]");
            d.Click(IDCANCEL);
        },
        kCommon));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(caption, CString("Choose folder"));
    // Cancel changes the caller's string too: it holds the last folder browsed to, not the one
    // passed in, so callers must go by the return value of DoModal.
    EXPECT_EQ(folder, Path("sub"));
    EXPECT_EQ(dlg.GetStartFolder(), Path("sub"));
    EXPECT_EQ(QDir::currentPath(), startedIn);
}

}  // namespace
