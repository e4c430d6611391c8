/*
 * Renames list entries one after another, with a fresh dialog for each selected index. Entries are
 * replaced in place, so the caller's indices and any list kept parallel to this one remain valid.
 */
#include "dialogs/stichart/UmbenennenDlg.h"

#include "dialogs/stichart/StichartResources.h"
#include "parameters/StichartBibliothek.h"
#include "platform/ui/dialogs/DataExchange.h"

CUmbenennenDlg::CUmbenennenDlg(CWnd* parent) : CDialog(IDD_UMBENENNEN, parent) {
    AddStichartResources();
}

void CUmbenennenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_UB_NAME, m_Name);
}

BOOL CUmbenennenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

bool UmbenennenEintraege(CWnd* parent, const std::vector<int>& selection, CStringList& entries) {
    bool changed = false;
    for (int index : selection) {
        const POSITION pos = entries.FindIndex(index);
        if (pos == nullptr) {
            continue;
        }
        const CString entry = entries.GetAt(pos);
        const CString alt = OhneStichartPrefix(entry);
        CUmbenennenDlg dlg(parent);
        dlg.m_Name = alt;
        // Cancel skips just this entry; the dialog for the next one still appears.
        if (dlg.DoModal() != IDOK) {
            continue;
        }
        CString neu = dlg.m_Name;
        neu.Trim();
        if (neu.IsEmpty() || neu == alt) {
            continue;
        }
        const int colon = entry.Find(':');
        // The key is kept up to and including the first colon: "3:Alt" renamed to "Neu" becomes
        // "3:Neu". An entry without a colon is replaced entirely.
        entries.SetAt(pos, (colon < 0 ? CString() : entry.Left(colon + 1)) + neu);
        changed = true;
    }
    return changed;
}
