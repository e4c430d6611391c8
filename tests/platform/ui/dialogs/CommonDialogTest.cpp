// The layer's file and colour choosers under a script.

#include "DialogTestSupport.h"

#include "platform/ui/dialogs/ColorDialog.h"
#include "platform/ui/controls/ControlWindow.h"
#include "platform/ui/dialogs/FileDialog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Passed with each dialog step below, so that the step is meant for one of the layer's common
// dialogs.
constexpr ui::ModalKind kCommon = ui::ModalKind::CommonDialog;

// A temporary directory with three empty files and a subfolder. It is removed with the object, so
// a test declares it before the dialog that browses it. The mixed letter case and the .txt file
// give the filter and the overwrite check something to act on.
class Folder {
public:
    Folder() {
        for (const char* name : {"a.bmp", "B.JPG", "c.txt"}) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
        }
        QDir(dir.path()).mkdir("sub");
    }
    CString Path() const { return CString(dir.path().toUtf8().constData()); }
    // Joins with a forward slash, so the paths the choosers return are expected in that form too.
    CString File(const char* name) const { return Path() + "/" + name; }

private:
    QTemporaryDir dir;
};

// The picture chooser's child template: check boxes beside the file list.
void AddPictureTemplate() {
    // Has to run before a PictureFileDialog is opened, as that dialog refers to its template by
    // the number 232.
    ui::AddDialogResource(DialogTest::Program(), 232,
                          {"", WS_CHILD | DS_CONTROL, 0, 0, 400, 170, "MS Sans Serif", 8,
                           {{3, "STATIC", SS_BLACKFRAME, "", 287, 20, 105, 85},
                            {1568, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "Vorschau", 287, 108, 100, 10},
                            {1606, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "im Muster speichern", 287, 120, 100, 10},
                            {1607, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "auf 256 Farben reduzieren", 287, 132,
                             100, 10}}});
}

class PictureFileDialog : public CFileDialog {
public:
    // The base class is built before m_folder exists, so the start folder is put into m_ofn in the
    // body.
    PictureFileDialog(const CString& folder)
        : CFileDialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST,
                      "Bilder|*.bmp;*.jpg|Alle Dateien|*.*||") {
        m_folder = folder;
        // The pointer is taken from the member copy, which lives as long as the dialog. Changing
        // m_folder later could leave it pointing at old characters.
        m_ofn.lpstrInitialDir = m_folder.str().c_str();
        // The flag and the name belong together: lpTemplateName is ignored unless
        // OFN_ENABLETEMPLATE is set.
        m_ofn.Flags |= OFN_ENABLETEMPLATE;
        m_ofn.lpTemplateName = MAKEINTRESOURCE(232);
    }
    // The notifications in order of arrival, so that a test can check their sequence as well as
    // their presence.
    std::vector<std::string> log;
    CString m_folder;

protected:
    void OnInitDone() override { log.push_back("init"); }
    void OnFileNameChange() override { log.push_back("name"); }
    void OnFolderChange() override { log.push_back("folder"); }
};

// Reads the entries in the order shown, so a position in the result is also the list index. If
// LB_GETCOUNT answers LB_ERR, which is -1, the loop does not run and the result is empty.
std::vector<CString> ListEntries(HWND list) {
    std::vector<CString> entries;
    const int count = int(::SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        entries.push_back(ui::ListItemText(list, LB_GETTEXTLEN, LB_GETTEXT, i));
    }
    return entries;
}

// DoModal blocks until the dialog closes, so the step runs inside it and stores what it sees in
// locals. They are compared afterwards, when the controls no longer exist.
TEST_F(DialogTest, FileChooserShowsTheChildTemplateBesideTheListAndReportsTheChoice) {
    Folder folder;
    AddPictureTemplate();
    PictureFileDialog dlg(folder.Path());
    std::vector<CString> entries;
    bool besideList = false;
    CString nameShown;
    ui::ModalScript script;
    script.Then(DialogStep("\xD6" "ffnen", [&](ui::DialogDriver& d) {
        entries = ListEntries(d.Item(lst1));
        CRect list;
        CRect check;
        ::GetWindowRect(d.Item(lst1), &list);
        ::GetWindowRect(d.Item(1606), &check);
        // The check box must start at or beyond the list's right edge; overlapping it or lying
        // hidden behind it would both count as a failure.
        besideList = check.left >= list.right && IsWindowVisible(d.Item(1606));
        const auto at = std::find(entries.begin(), entries.end(), CString("a.bmp"));
        // The distance from the start is the list index, here 2. Selecting the entry is enough to
        // put its name into edt1.
        d.Select(lst1, int(at - entries.begin()));
        nameShown = d.Text(edt1);
        d.Check(1606, BST_CHECKED);
        d.Click(IDOK);
    }, kCommon));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The way up and the subfolder come before the files. B.JPG passes the pattern *.jpg, so
    // letter case is ignored, while c.txt is filtered out.
    EXPECT_EQ(entries, (std::vector<CString>{"[..]", "[sub]", "a.bmp", "B.JPG"}));
    EXPECT_TRUE(besideList);
    EXPECT_EQ(nameShown, CString("a.bmp"));
    // The start folder is reported before OnInitDone runs, so an OnFolderChange override cannot
    // count on work done there. The name notice follows from the selection.
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"folder", "init", "name"}));
    EXPECT_EQ(dlg.GetPathName(), folder.File("a.bmp"));
    EXPECT_EQ(dlg.GetFileTitle(), CString("a"));
    EXPECT_EQ(dlg.GetFileExt(), CString("bmp"));
}

// A folder chooser in the way callers make one from the file chooser.
class FolderDialog : public CFileDialog {
public:
    // Keeps its own copy of the folder for the same reason as PictureFileDialog: m_ofn holds only
    // a pointer to the characters.
    explicit FolderDialog(const CString& folder)
        : CFileDialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR, "VUQ|*.*||") {
        m_start = folder;
        m_ofn.lpstrInitialDir = m_start.str().c_str();
    }
    CString m_start;
    // One entry for each folder notice, the start folder included.
    std::vector<CString> folders;

protected:
    void OnInitDone() override {
        // The standard controls belong to the chooser's frame, which is the parent of this
        // object's window, so they are looked up through GetParent().
        for (int id : {edt1, stc3, cmb1, stc2}) {
            GetParent()->GetDlgItem(id)->ShowWindow(SW_HIDE);
        }
        SetControlText(IDOK, "Ausw\xE4hlen");
    }
    void OnFolderChange() override { folders.push_back(GetFolderPath()); }
};

TEST_F(DialogTest, FolderChooserHidesNameAndTypeAndFollowsTheFolders) {
    Folder folder;
    FolderDialog dlg(folder.Path());
    bool nameHidden = false;
    bool typeHidden = false;
    CString okText;
    ui::ModalScript script;
    script.Then(DialogStep("", [&](ui::DialogDriver& d) {
        nameHidden = !IsWindowVisible(d.Item(edt1));
        typeHidden = !IsWindowVisible(d.Item(cmb1));
        okText = d.Text(IDOK);
        const std::vector<CString> entries = ListEntries(d.Item(lst1));
        const auto sub = std::find(entries.begin(), entries.end(), CString("[sub]"));
        ::SendMessage(d.Item(lst1), LB_SETCURSEL, WPARAM(sub - entries.begin()), 0);
        // LB_SETCURSEL sends no notification of its own, so the double click that opens the
        // subfolder is sent to the parent explicitly.
        ui::NotifyParent(d.Item(lst1), LBN_DBLCLK);
        d.Click(IDCANCEL);
    }, kCommon));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(nameHidden);
    EXPECT_TRUE(typeHidden);
    EXPECT_EQ(okText, CString("Ausw\xE4hlen"));
    // Two entries: the start folder and the one opened by the double click. Cancelling adds no
    // third.
    EXPECT_EQ(dlg.folders, (std::vector<CString>{folder.Path(), folder.File("sub")}));
}

// A procedure put in front of the chooser's frame, as the folder chooser
// takes OK for "this folder" without a file name.
WNDPROC g_chooserProcedure = nullptr;
// Written by the frame procedure and read after DoModal. It is a global because a plain window
// procedure has no object to store it in.
CString g_folderAtOk;

// Acts on OK before the chooser can ask for a file name, and closes the dialog with IDOK itself.
// Each message, this one included, still goes on to the previous procedure. A zero high word
// limits the case to a plain click, as BN_CLICKED is 0.
LRESULT FolderFrameProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(DWORD(wParam)) == IDOK && HIWORD(DWORD(wParam)) == 0) {
        // The process's current folder stands for the folder shown, which holds only while
        // OFN_NOCHANGEDIR is cleared.
        g_folderAtOk = CString(QDir::currentPath().toUtf8().constData());
        EndDialog(hWnd, IDOK);
    }
    return CallWindowProc(g_chooserProcedure, hWnd, message, wParam, lParam);
}

class FrameProcedureFolderDialog : public FolderDialog {
public:
    using FolderDialog::FolderDialog;

protected:
    void OnInitDone() override {
        FolderDialog::OnInitDone();
        // SetWindowLongPtr returns the procedure it replaces; it has to be kept, since
        // FolderFrameProcedure forwards to it. The frame exists by the time OnInitDone runs, so it
        // can be replaced here.
        g_chooserProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
            GetParent()->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FolderFrameProcedure)));
    }
};

TEST_F(DialogTest, AProcedureInFrontOfTheChooserTakesOkForTheFolderShown) {
    const QString startedIn = QDir::currentPath();
    Folder folder;
    FrameProcedureFolderDialog dlg(folder.Path());
    dlg.m_ofn.Flags &= ~OFN_NOCHANGEDIR;  // browsing moves the current folder
    LONG_PTR frontAfterInit = 0;
    ui::ModalScript script;
    script.Then(DialogStep("", [&](ui::DialogDriver& d) {
        frontAfterInit = GetWindowLongPtr(d.Window(), GWLP_WNDPROC);
        const std::vector<CString> entries = ListEntries(d.Item(lst1));
        const auto sub = std::find(entries.begin(), entries.end(), CString("[sub]"));
        ::SendMessage(d.Item(lst1), LB_SETCURSEL, WPARAM(sub - entries.begin()), 0);
        ui::NotifyParent(d.Item(lst1), LBN_DBLCLK);
        d.Click(IDOK);
    }, kCommon));
    const INT_PTR result = dlg.DoModal();
    // Restored before any check and before the temporary folder is removed, so that later tests do
    // not start in a directory that is gone.
    QDir::setCurrent(startedIn);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(frontAfterInit, reinterpret_cast<LONG_PTR>(&FolderFrameProcedure));
    EXPECT_NE(g_chooserProcedure, nullptr);  // the chooser's own procedure, passed on to
    EXPECT_EQ(g_folderAtOk, folder.File("sub"));
}

TEST_F(DialogTest, SavingOverAnExistingFileAsksFirst) {
    Folder folder;
    CFileDialog dlg(FALSE, "txt", nullptr, OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR, "Text|*.txt||");
    // A named local keeps the characters alive through DoModal; a temporary would be gone after
    // the next statement.
    const CString start = folder.Path();
    dlg.m_ofn.lpstrInitialDir = start.str().c_str();
    ui::ModalScript script;
    script.Then(DialogStep("Speichern", [](ui::DialogDriver& d) {
        // "C" becomes "C.txt" and matches the existing c.txt without regard to case, so the click
        // on OK brings up the question.
        d.SetText(edt1, "C");  // the default extension and the letter case are the chooser's
        d.Click(IDOK);
        // Answering No leaves the chooser open, so a second name can be given. No neu.txt exists,
        // so this one is accepted without a question.
        d.ChooseFile("neu");
    }, kCommon));
    // The message box opens while the step above is still inside its click on OK, so the answer
    // must be in the script before DoModal starts.
    script.AnswerMessageBox(IDNO, "ist bereits vorhanden");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), folder.File("neu.txt"));
    // The result is also written back to the structure, with the default extension added, for
    // callers that read lpstrFile directly.
    EXPECT_EQ(CString(dlg.m_ofn.lpstrFile), folder.File("neu.txt"));
}

TEST_F(DialogTest, ColourChooserStartsFromTheGivenColour) {
    // Each case pairs the flags with whether field 707 should be visible when the dialog opens.
    struct Case {
        const char* name;
        DWORD flags;
        bool fieldsShown;
    };
    const Case cases[] = {{"closed", 0, false}, {"full open", CC_FULLOPEN, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CColorDialog dlg(RGB(10, 20, 30), c.flags);
        CString red;
        bool shown = false;
        ui::ModalScript script;
        script.Then(DialogStep("Farben", [&](ui::DialogDriver& d) {
            // Both readings come before the step changes anything, so they reflect the given
            // colour and flags alone. The red value is filled in even in the closed case.
            red = d.Text(706);
            shown = IsWindowVisible(d.Item(707)) != FALSE;
            d.Click(719);
            d.SetText(708, "200");
            d.Click(IDOK);
        }, kCommon));
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(red, CString("10"));
        EXPECT_EQ(shown, c.fieldsShown);
        // Only the last component was edited, from 30 to 200; 10 and 20 have to survive from the
        // starting colour.
        EXPECT_EQ(dlg.GetColor(), RGB(10, 20, 200));
    }
}

}  // namespace
