#include "controls/FolderDialog.h"

#include "platform/gdi/CodePage.h"

#include <QDir>
#include <QStandardPaths>

IMPLEMENT_DYNAMIC(CFolderDialog, CFileDialog)

namespace {

// The chooser frame's own procedure and the dialog shown now (one at a time:
// folder choosers are modal).
WNDPROC g_previousProcedure = nullptr;
CFolderDialog* g_pShown = nullptr;
QStringList g_fontFoldersForTests;

// The gap the controls keep to the Cancel button.
constexpr int kAbstand = 4;

CString FilterOf(LPCTSTR pattern) {
    return CString("VUQ|") + (pattern != nullptr ? pattern : "") + "||";
}

}  // namespace

CFolderDialog::CFolderDialog(CString* folder, LPCTSTR pattern, DWORD flags)
    : CFileDialog(TRUE, nullptr, nullptr, flags | OFN_NOCHANGEDIR, FilterOf(pattern)),
      m_pFolder(folder),
      m_strStart(folder != nullptr ? *folder : CString()),
      m_strInitial(m_strStart) {
    m_ofn.lpstrInitialDir = m_strInitial.IsEmpty() ? nullptr : m_strInitial.str().c_str();
}

void CFolderDialog::SetTexts(LPCTSTR caption, LPCTSTR buttonText) {
    m_strCaption = caption;
    m_strOkText = buttonText;
}

QStringList CFolderDialog::FontFolders() {
    return g_fontFoldersForTests.isEmpty()
               ? QStandardPaths::standardLocations(QStandardPaths::FontsLocation)
               : g_fontFoldersForTests;
}

void CFolderDialog::SetFontFoldersForTests(const QStringList& folders) {
    g_fontFoldersForTests = folders;
}

void CFolderDialog::OnInitDone() {
    ArrangeControls();
    SetControlText(IDOK, m_strOkText);
    CWnd* frame = GetParent();
    frame->SetWindowText(m_strCaption);
    g_pShown = this;
    g_previousProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
        frame->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FolderProcedure)));
}

void CFolderDialog::ArrangeControls() {
    CWnd* frame = GetParent();
    for (int id : {edt1, stc3, cmb1, stc2}) {
        if (CWnd* item = frame->GetDlgItem(id); item != nullptr) {
            item->ShowWindow(SW_HIDE);
        }
    }
    CWnd* ok = frame->GetDlgItem(IDOK);
    CWnd* cancel = frame->GetDlgItem(IDCANCEL);
    CWnd* list = frame->GetDlgItem(lst1);
    if (ok == nullptr || cancel == nullptr) {
        return;
    }
    CRect okRect;
    CRect cancelRect;
    ok->GetWindowRect(&okRect);
    cancel->GetWindowRect(&cancelRect);
    frame->ScreenToClient(&okRect);
    frame->ScreenToClient(&cancelRect);
    ok->MoveWindow(cancelRect.left - kAbstand - okRect.Width(), cancelRect.top, okRect.Width(),
                   okRect.Height());
    if (list != nullptr) {
        CRect listRect;
        list->GetWindowRect(&listRect);
        frame->ScreenToClient(&listRect);
        list->MoveWindow(listRect.left, listRect.top, listRect.Width(),
                         cancelRect.top - kAbstand - listRect.top);
    }
}

// OK without a file name takes the folder the chooser shows.
LRESULT CFolderDialog::FolderProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC previous = g_previousProcedure;
    if (message == WM_COMMAND && LOWORD(DWORD(wParam)) == IDOK && HIWORD(DWORD(wParam)) == 0 &&
        g_pShown != nullptr) {
        if (g_pShown->m_pFolder != nullptr) {
            *g_pShown->m_pFolder = g_pShown->GetFolderPath();
        }
        ::EndDialog(hWnd, IDOK);
    }
    if (message == WM_NCDESTROY) {
        g_pShown = nullptr;
        g_previousProcedure = nullptr;
    }
    return CallWindowProc(previous, hWnd, message, wParam, lParam);
}

bool CFolderDialog::IsFontFolder(const CString& folder) const {
    const QString shown = QDir::cleanPath(gdi::FromAnsi(folder));
    for (const QString& fonts : FontFolders()) {
        if (shown.compare(QDir::cleanPath(fonts), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

void CFolderDialog::OnFolderChange() {
    const CString folder = GetFolderPath();
    if (m_pFolder != nullptr) {
        *m_pFolder = folder;
    }
    m_strStart = folder;
    if (CWnd* frame = GetParent(); frame != nullptr) {
        if (CWnd* ok = frame->GetDlgItem(IDOK); ok != nullptr) {
            ok->EnableWindow(IsFontFolder(folder) ? FALSE : TRUE);
        }
    }
}
