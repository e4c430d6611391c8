/*
 * Runs a file chooser built from the program's own dialog controls and hands the chosen path back
 * through CFileDialog. CFileDialog holds the options, the filters and the result, while a
 * FileChooser that lives only during DoModal() is the visible window and takes the CFileDialog in
 * as a child dialog for the caller's extra controls. Selections in the list, typed names and Enter
 * lead either to ChangeFolder(), which refills the list, or to Accept(), which checks the name,
 * stores the path and asks OnFileNameOK() before it closes. The two objects share m_ofn, and
 * m_chooser points back to the window while it runs. Unless OFN_NOCHANGEDIR is set, browsing also
 * moves the process's current folder.
 */
#include "platform/ui/dialogs/FileDialog.h"

#include "platform/core/File.h"
#include "platform/gdi/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StandardTexts.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/controls/ControlWindow.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace {

// Entries of the file list: folders carry this item data.
constexpr DWORD_PTR kFolderEntry = 1;

QString ToQtPath(const CString& path) {
    // The program's texts are ANSI bytes and Qt's are Unicode, so each path that crosses between
    // them passes through one of these two functions.
    return gdi::FromAnsi(path.str().c_str());
}

CString FromQtPath(const QString& path) {
    return CString(gdi::ToAnsi(path).c_str());
}

// The chooser's own controls, in dialog units.
ui::DialogResource ChooserTemplate(bool open, const CString& title) {
    ui::DialogResource t;
    t.caption = !title.IsEmpty() ? title : ui::LoadStandardText(open ? ui::StandardText::OpenTitle : ui::StandardText::SaveAsTitle);
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;
    t.rect = RECT{0, 0, 280, 164};
    t.faceName = "MS Sans Serif";
    t.pointSize = 8;
    // LBS_NOTIFY makes the list report selections and double clicks, which OnCommand() depends on.
    // Without LBS_SORT the entries stay in the order Fill() adds them.
    const DWORD list = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    // The rows are in tab order: folder, list, name, type, then the two buttons. The combo box
    // rectangles include the dropped list, which is why one reaches down to 244 in a dialog 164
    // high.
    t.items = {
        {stc4, "STATIC", SS_LEFT, ui::LoadStandardText(ui::StandardText::LookIn), RECT{7, 6, 50, 14}, 0, false},
        {cmb2, "COMBOBOX", CBS_DROPDOWN | WS_TABSTOP, "", RECT{52, 4, 273, 104}, 0, false},
        {lst1, "LISTBOX", list, "", RECT{7, 20, 273, 120}, 0, false},
        {stc3, "STATIC", SS_LEFT, ui::LoadStandardText(ui::StandardText::FileName), RECT{7, 128, 60, 136}, 0, false},
        {edt1, "EDIT", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, "", RECT{62, 126, 212, 138}, 0, false},
        {stc2, "STATIC", SS_LEFT, ui::LoadStandardText(ui::StandardText::FileType), RECT{7, 146, 60, 154}, 0, false},
        {cmb1, "COMBOBOX", CBS_DROPDOWNLIST | WS_TABSTOP, "", RECT{62, 144, 212, 244}, 0, false},
        {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, ui::LoadStandardText(open ? ui::StandardText::OpenButton : ui::StandardText::SaveButton),
         RECT{220, 125, 273, 139}, 0, false},
        {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, ui::LoadStandardText(ui::StandardText::Cancel), RECT{220, 143, 273, 157}, 0, false},
    };
    return t;
}

bool HasWildcard(const CString& name) {
    return name.str().find_first_of("*?") != std::string::npos;
}

}  // namespace

// The chooser window around the CFileDialog's child dialog.
class FileChooser : public CDialog {
public:
    // Keeps a reference to the owner, which must outlive the chooser. The template is built here
    // because GetTemplate() hands out a pointer to the member.
    explicit FileChooser(CFileDialog& owner) : m_owner(owner) {
        m_modalKind = ui::ModalKind::CommonDialog;
        m_template = ChooserTemplate(owner.m_bOpenFileDialog != FALSE,
                                     owner.m_ofn.lpstrTitle != nullptr ? owner.m_ofn.lpstrTitle : "");
        m_pParentWnd = CWnd::FromHandle(owner.m_ofn.hwndOwner);
    }
    // The folder shown, as an absolute path; CFileDialog::GetFolderPath() reads it.
    CString folder;

    void ChangeFolder(const QString& path) {
        // Set before the list is refilled and the owner is told, since both read it.
        // absolutePath() also resolves "..", so going up from "/home/a" gives "/home".
        folder = FromQtPath(QDir(path).absolutePath());
        if ((m_owner.m_ofn.Flags & OFN_NOCHANGEDIR) == 0) {
            // The chooser browses in the process's current folder, as callers read it.
            if (::chdir(gdi::ToAnsi(ToQtPath(folder)).c_str()) != 0) {
                // An unreadable folder stays shown; the list is empty.
            }
        }
        SetDlgItemText(cmb2, folder);
        Refill();
        // Comes last, so that an override finds the new folder and the filled list.
        m_owner.OnFolderChange();
    }

protected:
    const ui::DialogResource* GetTemplate() const override { return &m_template; }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Links the owner to this window before any of its callbacks run; until then
        // GetFolderPath(), SetControlText() and HideControl() have no effect.
        m_owner.m_chooser = this;
        for (const auto& [text, patterns] : m_owner.m_filters) {
            SendDlgItemMessage(cmb1, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.str().c_str()));
        }
        // nFilterIndex counts from 1. With three filters 0 and 1 both select the first, and 9 is
        // cut to the last.
        const int filter = std::clamp(int(m_owner.m_ofn.nFilterIndex) - 1, 0,
                                      std::max(0, int(m_owner.m_filters.size()) - 1));
        SendDlgItemMessage(cmb1, CB_SETCURSEL, WPARAM(filter));
        // Before the first ChangeFolder(), so that the caller's controls exist when
        // OnFolderChange() and OnInitDone() are called.
        AttachChild();
        QString start = m_owner.m_ofn.lpstrInitialDir != nullptr
                            ? ToQtPath(CString(ResolveWindowsPath(m_owner.m_ofn.lpstrInitialDir).c_str()))
                            : QString();
        const QFileInfo named(ToQtPath(CString(ResolveWindowsPath(m_owner.m_fileName.str()).c_str())));
        // The folder of the preset name is used only when no initial folder was given; if neither
        // yields an existing one, the current folder is.
        if (start.isEmpty() && !m_owner.m_fileName.IsEmpty() && named.absoluteDir().exists()) {
            start = named.absolutePath();
        }
        if (start.isEmpty() || !QDir(start).exists()) {
            start = QDir::currentPath();
        }
        // Must be read before ChangeFolder() below moves the current folder; Finish() goes back to
        // it.
        m_startFolder = QDir::currentPath();
        // Only the last part of a preset path goes into the field, as its folder served for the
        // start above.
        SetDlgItemText(edt1, FromQtPath(named.fileName()));
        ChangeFolder(start);
        m_owner.OnInitDone();
        // A person types the name first: the field starts with the focus, its
        // text selected so that typing replaces it.
        if (CWnd* name = GetDlgItem(edt1)) {
            GotoDlgCtrl(name);
            name->SendMessage(EM_SETSEL, 0, -1);
            // FALSE says that the focus has been set here, so the dialog does not move it to the
            // first control.
            return FALSE;
        }
        return TRUE;
    }

    // Handles the chooser's own controls and leaves other commands to CDialog. Enter and Escape
    // arrive here too, because the keyboard handling sends the same BN_CLICKED command as a click.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const int id = LOWORD(DWORD(wParam));
        const int code = HIWORD(DWORD(wParam));
        if (id == lst1 && code == LBN_SELCHANGE) {
            ListChoice(false);
            return TRUE;
        }
        if (id == lst1 && code == LBN_DBLCLK) {
            ListChoice(true);
            return TRUE;
        }
        if (id == cmb1 && code == CBN_SELCHANGE) {
            // CB_GETCURSEL counts from 0 and nFilterIndex from 1. It is stored before
            // OnTypeChange(), where an override may read it.
            m_owner.m_ofn.nFilterIndex = DWORD(SendDlgItemMessage(cmb1, CB_GETCURSEL) + 1);
            Refill();
            m_owner.OnTypeChange();
            return TRUE;
        }
        if (id == IDOK && code == BN_CLICKED) {
            Accept();
            return TRUE;
        }
        if (id == IDCANCEL && code == BN_CLICKED) {
            Finish(IDCANCEL);
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }

private:
    CFileDialog& m_owner;
    ui::DialogResource m_template;
    std::vector<CString> m_patterns;
    QString m_startFolder;

    // The caller's template (or an empty one) covers the chooser from its
    // corner, behind the chooser's own controls; the chooser grows to hold it.
    void AttachChild() {
        const ui::DialogResource* child = m_owner.GetTemplate();
        if (child == nullptr) {
            return;
        }
        // GetTemplate() may return the owner's m_emptyChild, which a further call resets, so the
        // window is built from a copy.
        const ui::DialogResource copy = *child;
        // When the child cannot be made the chooser goes on without it, at its own size.
        if (!m_owner.CreateFromTemplate(copy, this, true, POINT{0, 0})) {
            return;
        }
        CRect own;
        GetClientRect(&own);
        CRect inner;
        m_owner.GetWindowRect(&inner);
        // The child's controls decide its size: the farthest of them.
        for (HWND control : ui::ChildrenOf(m_owner.m_hWnd)) {
            CRect r;
            ::GetWindowRect(control, &r);
            // Leaves 7 pixels beyond the farthest control: a right edge at 400 widens the child to
            // 407. Both rectangles are in screen coordinates.
            inner.right = std::max(inner.right, r.right + 7);
            inner.bottom = std::max(inner.bottom, r.bottom + 7);
        }
        // The larger of the two in each direction, so a small child never shrinks the chooser.
        const int width = std::max(own.Width(), inner.Width());
        const int height = std::max(own.Height(), inner.Height());
        CRect window;
        GetWindowRect(&window);
        // Adds the growth of the client area to the outer size, which keeps frame and caption: a
        // window 426 wide with a client width of 420 becomes 506 for a child 500 wide.
        SetWindowPos(nullptr, 0, 0, window.Width() + width - own.Width(), window.Height() + height - own.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_owner.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        if (QWidget* w = m_owner.GetWidget()) {
            // The child now fills the whole client area and would otherwise cover the chooser's
            // own controls.
            w->lower();
        }
        m_owner.ShowWindow(SW_SHOW);
    }

    // Fills the list by the selected filter, or with all files when there is no filter or it names
    // no pattern.
    void Refill() {
        const int filter = int(SendDlgItemMessage(cmb1, CB_GETCURSEL));
        QStringList patterns;
        if (filter >= 0 && filter < int(m_owner.m_filters.size())) {
            for (const QString& p : ToQtPath(m_owner.m_filters[size_t(filter)].second).split(';', Qt::SkipEmptyParts)) {
                // Qt takes "*.*" literally and would leave out names without a dot, such as
                // "README"; the Windows meaning is every file.
                patterns << (p.trimmed() == "*.*" ? QStringLiteral("*") : p.trimmed());
            }
        }
        if (patterns.isEmpty()) {
            patterns << QStringLiteral("*");
        }
        Fill(patterns);
    }

    void Fill(const QStringList& patterns) {
        // The list is rebuilt in the order parent entry, folders, files. A folder is known by its
        // item data and not by its brackets, so a file named "[x]" is still a file.
        SendDlgItemMessage(lst1, LB_RESETCONTENT);
        const QDir dir(ToQtPath(folder));
        auto add = [this](const QString& text, DWORD_PTR data) {
            const CString entry = FromQtPath(text);
            const int index = int(SendDlgItemMessage(lst1, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.str().c_str())));
            SendDlgItemMessage(lst1, LB_SETITEMDATA, WPARAM(index), LPARAM(data));
        };
        // The root has no parent to go up to.
        if (!dir.isRoot()) {
            add(QStringLiteral("[..]"), kFolderEntry);
        }
        const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;
        for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, order)) {
            add("[" + sub + "]", kFolderEntry);
        }
        QDir files(dir);
        // The patterns apply to files only; folders stay listed so that the user can browse under
        // any filter.
        files.setNameFilters(patterns);
        for (const QString& name : files.entryList(QDir::Files, order)) {
            add(name, 0);
        }
    }

    // Valid only for an entry marked as a folder, since it removes the first and last character
    // unchecked.
    QString EntryFolder(int index) {
        QString name = ToQtPath(ui::ListItemText(GetDlgItem(lst1)->m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, index));
        // "[src]" has 5 characters, and the 3 from position 1 are "src"; "[..]" becomes ".." and
        // leads to the parent.
        name = name.mid(1, name.size() - 2);  // "[name]"
        return QDir(ToQtPath(folder)).absoluteFilePath(name);
    }

    // Selecting a file copies its name into the field, and opening it also accepts it. Selecting a
    // folder leaves the typed name alone; only a double click enters it.
    void ListChoice(bool open) {
        const int index = int(SendDlgItemMessage(lst1, LB_GETCURSEL));
        if (index < 0) {
            return;
        }
        const bool isFolder = DWORD_PTR(SendDlgItemMessage(lst1, LB_GETITEMDATA, WPARAM(index))) == kFolderEntry;
        if (isFolder) {
            if (open) {
                ChangeFolder(EntryFolder(index));
            }
            return;
        }
        SetDlgItemText(edt1, ui::ListItemText(GetDlgItem(lst1)->m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, index));
        m_owner.OnFileNameChange();
        if (open) {
            Accept();
        }
    }

    void Accept() {
        // Enter in the list on a folder opens the folder.
        if (CWnd* list = GetDlgItem(lst1); list != nullptr && ::GetFocus() == list->m_hWnd) {
            const int index = int(SendDlgItemMessage(lst1, LB_GETCURSEL));
            if (index >= 0 && DWORD_PTR(SendDlgItemMessage(lst1, LB_GETITEMDATA, WPARAM(index))) == kFolderEntry) {
                ChangeFolder(EntryFolder(index));
                return;
            }
        }
        CString name;
        GetDlgItemText(edt1, name);
        name.Trim();
        if (name.IsEmpty()) {
            // With no name typed, OK opens the selected folder; if no folder is selected, nothing
            // happens and the chooser stays open.
            const int index = int(SendDlgItemMessage(lst1, LB_GETCURSEL));
            if (index >= 0 && DWORD_PTR(SendDlgItemMessage(lst1, LB_GETITEMDATA, WPARAM(index))) == kFolderEntry) {
                ChangeFolder(EntryFolder(index));
            }
            return;
        }
        if (HasWildcard(name)) {
            // A pattern typed as the name filters the list.
            Fill(QStringList{ToQtPath(name)});
            return;
        }
        // A leading slash or backslash, or a colon in second place as in "C:", makes the name
        // absolute. Others count from the folder shown: "a.txt" in "/home/u" becomes
        // "/home/u/a.txt".
        const bool absolute = name[0] == '/' || name[0] == '\\' || (name.GetLength() > 1 && name[1] == ':');
        const std::string resolved =
            ResolveWindowsPath(absolute ? name.str() : std::string(folder.str()) + "/" + name.str());
        QFileInfo chosen(gdi::FromAnsi(resolved.c_str()));
        // A typed folder is entered, not returned. The field is cleared so that the next OK does
        // not use the folder's name again.
        if (chosen.isDir()) {
            SetDlgItemText(edt1, "");
            ChangeFolder(chosen.absoluteFilePath());
            return;
        }
        // With the default "txt", "letter" becomes "letter.txt" while "letter.doc" stays as typed.
        if (!m_owner.m_defaultExtension.IsEmpty() && chosen.suffix().isEmpty()) {
            chosen = QFileInfo(chosen.absoluteFilePath() + "." + ToQtPath(m_owner.m_defaultExtension));
            // The longer name is a different path, so it is resolved once more before the checks
            // below.
            chosen = QFileInfo(gdi::FromAnsi(ResolveWindowsPath(gdi::ToAnsi(chosen.absoluteFilePath())).c_str()));
        }
        const CString path = FromQtPath(chosen.absoluteFilePath());
        const DWORD flags = m_owner.m_ofn.Flags;
        // Either flag asks for the folder to exist, when saving as well as when opening.
        if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) != 0 && !chosen.absoluteDir().exists()) {
            CString meldung;
            meldung.Format(ui::LoadStandardText(ui::StandardText::PathMissing), static_cast<const char*>(path));
            AfxMessageBox(meldung, MB_ICONEXCLAMATION);
            return;
        }
        if (m_owner.m_bOpenFileDialog && (flags & OFN_FILEMUSTEXIST) != 0 && !chosen.exists()) {
            CString meldung;
            meldung.Format(ui::LoadStandardText(ui::StandardText::FileMissing), static_cast<const char*>(path));
            AfxMessageBox(meldung, MB_ICONEXCLAMATION);
            return;
        }
        // Only saving asks about replacing a file; an answer other than Yes goes back to the
        // chooser with the name still in the field.
        if (!m_owner.m_bOpenFileDialog && (flags & OFN_OVERWRITEPROMPT) != 0 && chosen.exists()) {
            CString frage;
            frage.Format(ui::LoadStandardText(ui::StandardText::ReplaceFile), static_cast<const char*>(path));
            if (AfxMessageBox(frage, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
                return;
            }
        }
        // Path and buffers are filled before OnFileNameOK(), so an override can already read the
        // choice. If it returns TRUE the chooser stays open and a later choice replaces them.
        m_owner.m_path = path;
        StorePath(path);
        if (m_owner.OnFileNameOK()) {
            return;
        }
        Finish(IDOK);
    }

    // The caller's buffers get the path (cut to their size) and the offsets.
    void StorePath(const CString& path) {
        OPENFILENAME& ofn = m_owner.m_ofn;
        if (ofn.lpstrFile != nullptr && ofn.nMaxFile > 0) {
            ui::CopyText(path, WPARAM(ofn.nMaxFile), reinterpret_cast<LPARAM>(ofn.lpstrFile));
        }
        const std::string& p = path.str();
        const size_t slash = p.find_last_of("/\\");
        // For "/home/u/a.txt" the last slash is at 7, so the name starts at 8; the dot at 9 puts
        // the extension at 10.
        const size_t offset = slash == std::string::npos ? 0 : slash + 1;
        const size_t dot = p.find_last_of('.');
        ofn.nFileOffset = WORD(std::min<size_t>(offset, 0xFFFF));
        // A dot in a folder name, or one that starts the file name as in ".profile", marks no
        // extension, and the offset is 0. Both offsets are capped at what a WORD holds.
        ofn.nFileExtension = WORD(dot != std::string::npos && dot > offset ? std::min<size_t>(dot + 1, 0xFFFF) : 0);
        if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0) {
            ui::CopyText(CString(p.substr(offset).c_str()), WPARAM(ofn.nMaxFileTitle),
                         reinterpret_cast<LPARAM>(ofn.lpstrFileTitle));
        }
    }

    // Every way out passes through here. Only an accepted choice without OFN_NOCHANGEDIR leaves
    // the process in the folder last browsed; otherwise the folder from before the dialog is
    // restored.
    void Finish(int result) {
        if ((m_owner.m_ofn.Flags & OFN_NOCHANGEDIR) != 0 || result != IDOK) {
            if (!m_startFolder.isEmpty() && ::chdir(gdi::ToAnsi(m_startFolder).c_str()) != 0) {
                // The folder went away meanwhile; the current folder stays.
            }
        }
        EndDialog(result);
    }
};

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog) {
    m_modalKind = ui::ModalKind::CommonDialog;
    m_defaultExtension = lpszDefExt != nullptr ? lpszDefExt : "";
    m_fileName = lpszFileName != nullptr ? lpszFileName : "";
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    m_ofn.hwndOwner = SafeHwnd(pParentWnd);
    // Points into the text of m_defaultExtension, so that member must not change while m_ofn is in
    // use.
    m_ofn.lpstrDefExt = m_defaultExtension.IsEmpty() ? nullptr : m_defaultExtension.str().c_str();
    ui::CopyText(m_fileName, sizeof m_fileBuffer, reinterpret_cast<LPARAM>(m_fileBuffer));
    m_ofn.lpstrFile = m_fileBuffer;
    m_ofn.nMaxFile = sizeof m_fileBuffer;
    // "text|patterns|...||": pairs up to the first empty text.
    const std::string filter = lpszFilter != nullptr ? lpszFilter : "";
    size_t at = 0;
    while (at < filter.size()) {
        const size_t bar = filter.find('|', at);
        // Stops at an empty text, which is what the closing "||" leaves, or at a text with no bar
        // after it, which has no patterns.
        if (bar == std::string::npos || bar == at) {
            break;
        }
        const size_t end = filter.find('|', bar + 1);
        // In "Text|*.txt|All|*.*||" the first bars are at 4 and 10, giving "Text" with "*.txt";
        // the next pair starts at 11. Without a closing bar the patterns run to the end of the
        // string.
        const std::string patterns = filter.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
        m_filters.emplace_back(CString(filter.substr(at, bar - at).c_str()), CString(patterns.c_str()));
        if (end == std::string::npos) {
            break;
        }
        at = end + 1;
    }
    for (const auto& [text, patterns] : m_filters) {
        // Rebuilds the pairs as m_ofn expects them: each text ended by a zero byte and one more
        // zero after the last.
        m_filterStorage += text.str() + '\0' + patterns.str() + '\0';
    }
    m_filterStorage += '\0';
    // Taken only once the string is complete, because appending may move its buffer.
    m_ofn.lpstrFilter = m_filters.empty() ? nullptr : m_filterStorage.c_str();
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal() {
    // Forgets the path of an earlier run; after a cancel without a new choice GetPathName() falls
    // back to the buffer in m_ofn.
    m_path = "";
    FileChooser chooser(*this);
    const INT_PTR result = chooser.DoModal();
    // The chooser is a local object and is gone after the return, so the link must not outlive it.
    m_chooser = nullptr;
    return result;
}

// Only a template given by number is looked up. Otherwise, or when it is not found, an empty child
// dialog is returned, so that this object still gets a window inside the chooser.
const ui::DialogResource* CFileDialog::GetTemplate() const {
    if ((m_ofn.Flags & OFN_ENABLETEMPLATE) != 0 && m_ofn.lpTemplateName != nullptr &&
        IS_INTRESOURCE(m_ofn.lpTemplateName)) {
        if (const ui::DialogResource* t =
                ui::FindDialogResource(nullptr, UINT(reinterpret_cast<uintptr_t>(m_ofn.lpTemplateName)))) {
            return t;
        }
    }
    m_emptyChild = ui::DialogResource{};
    m_emptyChild.style = WS_CHILD | DS_CONTROL;
    return &m_emptyChild;
}

CString CFileDialog::GetPathName() const {
    // Until a path has been accepted, the buffer answers, which starts out with the preset name.
    return m_path.IsEmpty() ? CString(m_ofn.lpstrFile != nullptr ? m_ofn.lpstrFile : "") : m_path;
}

CString CFileDialog::GetFileName() const {
    const std::string p = GetPathName().str();
    // Both separators count, as the path may come from the caller's buffer.
    const size_t slash = p.find_last_of("/\\");
    return CString(slash == std::string::npos ? p.c_str() : p.substr(slash + 1).c_str());
}

CString CFileDialog::GetFileExt() const {
    const std::string name = GetFileName().str();
    const size_t dot = name.find_last_of('.');
    // Cuts after the last dot: "a.tar.gz" gives "gz" here, and GetFileTitle() gives "a.tar".
    return dot == std::string::npos ? CString() : CString(name.substr(dot + 1).c_str());
}

CString CFileDialog::GetFileTitle() const {
    const std::string name = GetFileName().str();
    const size_t dot = name.find_last_of('.');
    return CString(dot == std::string::npos ? name.c_str() : name.substr(0, dot).c_str());
}

CString CFileDialog::GetFolderPath() const {
    // Empty except while the chooser is running.
    return m_chooser != nullptr ? m_chooser->folder : CString();
}

void CFileDialog::SetControlText(int nID, LPCTSTR lpsz) {
    // Does nothing unless the chooser is running, so callers use it from OnInitDone() or a later
    // callback.
    if (m_chooser != nullptr) {
        m_chooser->SetDlgItemText(nID, lpsz);
    }
}

void CFileDialog::HideControl(int nID) {
    if (m_chooser != nullptr) {
        if (CWnd* item = m_chooser->GetDlgItem(nID)) {
            item->ShowWindow(SW_HIDE);
        }
    }
}

void CFileDialog::OnInitDone() {}
void CFileDialog::OnFileNameChange() {}
void CFileDialog::OnFolderChange() {}
void CFileDialog::OnTypeChange() {}
// FALSE accepts the path and lets Accept() close the chooser; an override returns TRUE to keep it
// open.
BOOL CFileDialog::OnFileNameOK() { return FALSE; }
