/*
 * Shows what the manager has waiting and keeps it current with a timer that calls Fuellen.
 * Depending on the manager's type, rows come from the files of a path or from the slots between
 * read and write index, and they are touched only when a cheap comparison shows a change. The
 * delete handlers stop the timer, ask, lock the controls, delete, report the result and end in
 * Weiter, which forces a refill and starts the timer again.
 */
#include "dialogs/ringbuffer/RingbufferListDlg.h"

#include <vector>

#include "dialogs/ringbuffer/RingbufferResources.h"
#include "document/maschine/RingbufferPfad.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/SystemMetrics.h"

IMPLEMENT_DYNAMIC(CRingbufferListDlg, CDialog)

BEGIN_MESSAGE_MAP(CRingbufferListDlg, CDialog)
ON_WM_TIMER()
ON_COMMAND(IDC_RL_LOESCHEN, &CRingbufferListDlg::OnLoeschen)
ON_COMMAND(IDC_RL_ALLE, &CRingbufferListDlg::OnAlleLoeschen)
END_MESSAGE_MAP()

namespace {

constexpr UINT kRlTakt = 1000;

}  // namespace

CRingbufferListDlg::CRingbufferListDlg(CWnd* parent, CRingbufVerwaltung* manager)
    : CDialog(IDD_RINGBUFFER_LISTE, parent), m_pManager(manager) {
    AddRingbufferResources();
}

BOOL CRingbufferListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    const CString name = m_pManager != nullptr ? m_pManager->GetDisplayName() : CString();
    if (!name.IsEmpty()) {
        CString caption;
        GetWindowText(caption);
        SetWindowText(caption + " : " + name);
    }
    m_Liste.SubclassDlgItem(IDC_RL_LISTE, this);
    m_Liste.SetExtendedStyle(m_Liste.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                             LVS_EX_ONECLICKACTIVATE);
    CRect client;
    m_Liste.GetClientRect(&client);
    // Room for a vertical scroll bar is left out, so the columns, sharing the width 6 to 4, still
    // fit when the bar appears.
    const int breite = client.Width() - GetSystemMetrics(SM_CXVSCROLL);
    m_Liste.InsertColumn(0, LoadResourceString(IDS_RB_MUSTERNAME), LVCFMT_LEFT, breite * 6 / 10);
    m_Liste.InsertColumn(1, LoadResourceString(IDS_RB_DATUM), LVCFMT_LEFT, breite * 4 / 10);
    Fuellen();
    m_nTimer = SetTimer(kListenTimer, kRlTakt, nullptr);
    return TRUE;
}

void CRingbufferListDlg::Fuellen() {
    if (m_pManager == nullptr) {
        return;
    }
    if (m_pManager->GetType() != kRingbuffer) {
        FuelleDateien();
    } else {
        FuelleRing();
    }
}

void CRingbufferListDlg::FuelleDateien() {
    std::vector<CString> dateien;
    m_pManager->ListFiles(dateien);
    // Only the number of files is compared, so an equal count leaves the rows as they are. Weiter
    // empties the list first for this reason.
    if (int(dateien.size()) == m_Liste.GetItemCount()) {
        return;
    }
    for (size_t i = 0; i < dateien.size(); ++i) {
        // Each entry is a name, a tab and a date; without a tab the whole entry is the name and
        // the date stays empty.
        const int tab = dateien[i].Find('\t');
        const CString name = tab < 0 ? dateien[i] : dateien[i].Left(tab);
        const CString datum = tab < 0 ? CString() : dateien[i].Mid(tab + 1);
        const int row = int(i);
        if (row >= m_Liste.GetItemCount()) {
            m_Liste.InsertItem(row, name);
        } else {
            m_Liste.SetItemText(row, 0, name);
        }
        m_Liste.SetItemText(row, 1, datum);
        m_Liste.SetItemData(row, DWORD_PTR(i));
    }
    while (m_Liste.GetItemCount() > int(dateien.size())) {
        m_Liste.DeleteItem(m_Liste.GetItemCount() - 1);
    }
}

void CRingbufferListDlg::FuelleRing() {
    const int rn = m_pManager->GetReadIndex();
    const int wn = m_pManager->GetWriteIndex();
    // Unchanged indices mean unchanged rows, which spares reading each slot on every tick.
    if (rn == m_nLetzterLeseIndex && wn == m_nLetzterSchreibIndex) {
        return;
    }
    m_nLetzterLeseIndex = rn;
    m_nLetzterSchreibIndex = wn;
    const int count = m_pManager->GetBufferSize();
    int row = 0;
    if (rn >= 0 && wn >= 0 && count > 0) {
        // Walks from the read index up to, not including, the write index and wraps at the end:
        // with 8 slots, read 6 and write 1, it visits 6, 7 and 0. Equal indices give an empty
        // list. The write index has to be below the slot count for the walk to end.
        for (int slot = rn; slot != wn; slot = (slot + 1) % count) {
            CString name;
            CString datum;
            if (!m_pManager->GetSlotInfo(slot, name, datum)) {
                continue;
            }
            if (row >= m_Liste.GetItemCount()) {
                m_Liste.InsertItem(row, name);
            } else {
                m_Liste.SetItemText(row, 0, name);
            }
            m_Liste.SetItemText(row, 1, datum);
            // Slots without information are skipped, so the row does not give the slot; OnLoeschen
            // takes it from here.
            m_Liste.SetItemData(row, DWORD_PTR(slot));
            ++row;
        }
    }
    while (m_Liste.GetItemCount() > row) {
        m_Liste.DeleteItem(m_Liste.GetItemCount() - 1);
    }
}

void CRingbufferListDlg::OnTimer(UINT_PTR) {
    Fuellen();
}

bool CRingbufferListDlg::Frage(int count) {
    CString text;
    text.Format(LoadResourceString(IDS_RB_LOESCHEN_FRAGE), count);
    return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CRingbufferListDlg::Sperren(bool gesperrt) {
    for (int id : {IDC_RL_ALLE, IDC_RL_LOESCHEN, IDCANCEL, IDC_RL_LISTE}) {
        GetDlgItem(id)->EnableWindow(!gesperrt);
    }
}

void CRingbufferListDlg::Melde(int result) {
    const UINT texte[] = {0, IDS_RB_KEIN_ZUGRIFF, IDS_RB_TIMEOUT1, IDS_RB_TIMEOUT2};
    // Results 1 to 3 have a message; 0 and other values stay silent.
    if (result > 0 && result < 4) {
        AfxMessageBox(texte[result], MB_OK | MB_ICONEXCLAMATION);
    }
}

// The list read afresh and the timer running again.
void CRingbufferListDlg::Weiter() {
    // Differs from a slot index and from the starting value -1, so FuelleRing does not take the
    // list as unchanged.
    m_nLetzterLeseIndex = -2;
    m_nLetzterSchreibIndex = -2;
    if (m_pManager != nullptr && m_pManager->GetType() != kRingbuffer) {
        m_Liste.DeleteAllItems();
    }
    Fuellen();
    m_nTimer = SetTimer(kListenTimer, kRlTakt, nullptr);
}

void CRingbufferListDlg::OnLoeschen() {
    // The question box dispatches messages too; a tick meanwhile could refill the list and put
    // another design in the chosen row.
    KillTimer(kListenTimer);
    const int row = m_Liste.GetNextItem(-1, LVNI_SELECTED);
    // True for exactly one selected row; with none or several nothing is deleted and the list is
    // only refreshed.
    const bool einer = row >= 0 && m_Liste.GetNextItem(row, LVNI_SELECTED) < 0;
    if (einer && Frage(1)) {
        Sperren(true);
        int result = 0;
        if (m_pManager->GetType() != kRingbuffer) {
            // Only the return value 1 is reported, as the no-access message; other values count as
            // done.
            result = m_pManager->DeleteFileByName(m_Liste.GetItemText(row, 0)) == 1 ? 1 : 0;
        } else {
            result = m_pManager->DeleteSlot(int(m_Liste.GetItemData(row)));
        }
        Sperren(false);
        Melde(result);
    }
    Weiter();
}

void CRingbufferListDlg::OnAlleLoeschen() {
    KillTimer(kListenTimer);
    if (Frage(m_pManager->GetCount())) {
        // The close button is locked as well, so the dialog cannot be closed with it during the
        // deletion. The controls are released before a message appears.
        Sperren(true);
        const int result = m_pManager->DeleteAll();
        Sperren(false);
        Melde(result);
    }
    Weiter();
}

void CRingbufferListDlg::OnCancel() {
    KillTimer(kListenTimer);
    m_nTimer = 0;
    CDialog::OnCancel();
}
