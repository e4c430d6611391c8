/*
 * Edits the machines kept as numbered profile entries, where list row r stands for entry r + 1 and
 * entry 0 is the current target. Selecting a row loads its entry into m_Pfad and the controls; a
 * setting handler changes m_Pfad, saves it through SpeichereZeile and, except for the cleaning
 * length, shows it again through ZeigeEinstellungen. List notifications arrive in OnNotify, while
 * m_bFuellen and m_bZeigen hold back reactions to changes the dialog makes itself. OK checks the
 * chosen folder, then Speichere stores the target and, in settings mode, rewrites the list without
 * gaps.
 */
#include "dialogs/ringbuffer/PoolSelectDlg.h"

#include <cstdlib>

#include "controls/FolderDialog.h"
#include "dialogs/ringbuffer/RingbufferResources.h"
#include "document/maschine/LockedIniFile.h"
#include "platform/core/FileAttributes.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ControlMessages.h"
#include "shell/handshake/QemHandshake.h"

IMPLEMENT_DYNAMIC(CPoolSelectDlg, CDialog)

BEGIN_MESSAGE_MAP(CPoolSelectDlg, CDialog)
ON_COMMAND(IDC_PS_SUCHEN, &CPoolSelectDlg::OnSuchen)
ON_COMMAND(IDC_PS_RINGBUFFER, &CPoolSelectDlg::OnRingbuffer)
ON_COMMAND(IDC_PS_PFAD, &CPoolSelectDlg::OnPfad)
ON_CONTROL(CBN_SELCHANGE, IDC_PS_FORMAT, &CPoolSelectDlg::OnFormat)
ON_COMMAND(IDC_PS_NAME_AUTO, &CPoolSelectDlg::OnNameAuto)
ON_COMMAND(IDC_PS_SAEUBERN, &CPoolSelectDlg::OnSaeubern)
ON_CONTROL(EN_CHANGE, IDC_PS_LAENGE, &CPoolSelectDlg::OnLaenge)
ON_COMMAND_RANGE(IDC_PS_DREHEN_0, IDC_PS_DREHEN_270, &CPoolSelectDlg::OnDrehen)
ON_MESSAGE(CPoolListe::kZeileAnhaengen, &CPoolSelectDlg::OnZeileAnhaengenMessage)
END_MESSAGE_MAP()

namespace {

constexpr const char* kPsBreiten[] = {"MaschBreite0", "MaschBreite1", "MaschBreite2"};
constexpr int kPsBreitenVorgabe[] = {30, 220, 245};
// In type order: combo index i belongs to target type i + 1, so "DSB" at index 2 is type 3.
// Reordering the names would change the meaning of saved entries.
constexpr const char* kPsFormate[] = {"DST", "DSK", "DSB", "Kesto TC"};
constexpr int kPsNameLaenge = 60;
constexpr int kPsOrdnerLaenge = 255;
constexpr const char* kPsMuster = "\\MUSTER";

// Compares the last seven characters in any case and with either slash: "D:/Daten/muster" passes,
// "D:\Daten\Muster\" does not, because its last seven are "Muster\".
bool PsEndetMitMuster(const CString& folder) {
    CString ende = folder.Right(7);
    ende.Replace('/', '\\');
    return ende.CompareNoCase(kPsMuster) == 0;
}

bool PsIstOrdner(const CString& folder) {
    const DWORD attributes = GetFileAttributes(folder);
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so a missing path must be
    // ruled out before that bit is tested.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

CPoolSelectDlg::CPoolSelectDlg(CWnd* parent, bool selectionMode)
    : CDialog(IDD_POOLSELECT, parent), m_bAuswahl(selectionMode) {
    // The dialog template has to be registered before the window is created, hence here; repeated
    // calls do nothing.
    AddRingbufferResources();
}

CString CPoolSelectDlg::MaschinenIni(const CString& folder) {
    CString ini(folder);
    // Replace is case-sensitive, so the path is upper-cased first to find "Muster" in any
    // spelling.
    ini.MakeUpper();
    ini.Replace("MUSTER", kMaschinenIniName);
    return ini;
}

bool CPoolSelectDlg::PruefeOrdner(const CString& folder, int type) {
    if (folder.IsEmpty()) {
        return false;
    }
    // Only a negative result is remembered: a missing folder is not looked up again while it stays
    // the last one checked, but an existing one is looked up on each call.
    if (folder == m_strGeprueft && m_bGeprueftFehlt) {
        return false;
    }
    m_strGeprueft = folder;
    m_bGeprueftFehlt = !PsIstOrdner(folder);
    if (m_bGeprueftFehlt) {
        return false;
    }
    return type != kRingbuffer || PsEndetMitMuster(folder);
}

BOOL CPoolSelectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(LoadResourceString(m_bAuswahl ? IDS_PS_TITEL_AUSWAHL : IDS_PS_TITEL_EINSTELLEN));
    m_bEingebettet = QemHandshake();
    m_Liste.SubclassDlgItem(IDC_PS_LISTE, this);
    m_Format.SubclassDlgItem(IDC_PS_FORMAT, this);
    for (const char* text : kPsFormate) {
        m_Format.AddString(text);
    }
    // When QemHandshake succeeds the link counts as active whatever the profile says, and the box
    // is ticked and disabled, so OK stores it as on.
    const bool aktiv = m_bEingebettet || GetProfileInt(kPelmarkSektion, kRbAktiv, 0) == 1;
    CheckDlgButton(IDC_PS_AKTIV, aktiv ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PS_AUSWAHL,
                   GetProfileInt(kPelmarkSektion, kRbAuswahlAnzeigen, 1) == 1 ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_PS_AKTIV)->EnableWindow(!m_bAuswahl && !m_bEingebettet);
    FuelleListe();
    CenterWindow();
    return TRUE;
}

void CPoolSelectDlg::FuelleListe() {
    // Inserting rows and setting their texts sends LVN_ITEMCHANGED; without the flag OnNotify
    // would check folders and load entries while the list is half filled.
    m_bFuellen = true;
    if (m_Liste.GetColumnCount() == 0) {
        m_Liste.SetExtendedStyle(m_Liste.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                                 LVS_EX_ONECLICKACTIVATE);
        const UINT titel[] = {IDS_PS_NUMMER, IDS_PS_NAME, IDS_PS_VERZEICHNIS};
        for (int i = 0; i < 3; ++i) {
            m_Liste.InsertColumn(i, LoadResourceString(titel[i]), i == 0 ? LVCFMT_CENTER : LVCFMT_LEFT,
                                 int(GetProfileInt(kPelmarkSektion, kPsBreiten[i], kPsBreitenVorgabe[i])));
        }
        if (m_bAuswahl) {
            m_Liste.ClearColumns();
        } else {
            // Only settings mode gives the list editable labels and column types; selection mode
            // leaves the cells alone.
            m_Liste.ModifyStyle(0, LVS_EDITLABELS);
            m_Liste.SetColumnType(CPoolListe::kSpalteNummer, 3);
            m_Liste.SetColumnNumeric(CPoolListe::kSpalteNummer, TRUE);
            m_Liste.SetColumnType(CPoolListe::kSpalteName, kPsNameLaenge);
            m_Liste.SetColumnType(CPoolListe::kSpalteOrdner, kPsOrdnerLaenge);
        }
    }
    m_Liste.DeleteAllItems();
    m_Aktuell = CRingbufferPfad(0, true);
    int gewaehlt = 0;
    // The first entry without a folder ends the list, so entries behind a gap would not be shown.
    // Speichere therefore numbers them without gaps.
    for (int n = 1;; ++n) {
        CRingbufferPfad eintrag(n, true);
        if (eintrag.m_strFolder.IsEmpty()) {
            break;
        }
        const int row = ZeileEinfuegen(m_Liste.GetItemCount(), n);
        m_Liste.SetItemText(row, CPoolListe::kSpalteName, eintrag.m_strName);
        m_Liste.SetItemText(row, CPoolListe::kSpalteOrdner, eintrag.m_strFolder);
        // Preselects the machine whose folder is the current target. With several equal folders
        // the last one wins, with none row 0 stays chosen.
        if (eintrag.m_strFolder.CompareNoCase(m_Aktuell.m_strFolder) == 0) {
            gewaehlt = row;
        }
    }
    // An empty profile still gives one blank row numbered 1, so there is a row to select and fill
    // in.
    if (m_Liste.GetItemCount() == 0) {
        ZeileEinfuegen(0, 1);
    }
    // Cleared before the selection, so that OnNotify reacts again from here on. The direct call
    // after it loads the row without relying on a notification.
    m_bFuellen = false;
    m_Liste.SelectItem(gewaehlt);
    AktiviereZeile(gewaehlt);
}

int CPoolSelectDlg::ZeileEinfuegen(int at, int number) {
    CString text;
    text.Format("%d", number);
    return m_Liste.InsertItem(at, text);
}

// Replaces m_Pfad with the stored entry. Changes not yet saved would be lost, which is why the
// setting handlers save at once.
void CPoolSelectDlg::AktiviereZeile(int row) {
    if (row < 0 || row >= m_Liste.GetItemCount()) {
        return;
    }
    m_nZeile = row;
    m_Pfad = CRingbufferPfad(row + 1, true);
    ZeigeEinstellungen();
}

void CPoolSelectDlg::ZeigeEinstellungen() {
    // Setting the length text raises EN_CHANGE; the flag keeps OnLaenge from reading the text back
    // and saving it.
    m_bZeigen = true;
    const int type = m_Pfad.m_nType;
    CheckRadioButton(IDC_PS_RINGBUFFER, IDC_PS_PFAD, type > kRingbuffer ? IDC_PS_PFAD : IDC_PS_RINGBUFFER);
    m_Format.EnableWindow(type > kRingbuffer);
    // Types start at 1 for the first format, so type 1 selects index 0; a ring buffer shows no
    // format at all.
    m_Format.SetCurSel(type > kRingbuffer ? type - 1 : -1);
    GetDlgItem(IDC_PS_NAME_AUTO)->EnableWindow(type > kRingbuffer);
    CheckDlgButton(IDC_PS_NAME_AUTO, m_Pfad.m_nAutoName != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PS_SAEUBERN, m_Pfad.m_bCleaning ? BST_CHECKED : BST_UNCHECKED);
    CWnd* laenge = GetDlgItem(IDC_PS_LAENGE);
    laenge->EnableWindow(m_Pfad.m_bCleaning);
    // A field being typed in keeps the user's text. Otherwise the length, held in tenths of a
    // millimetre, is written out: 25 becomes "2.5".
    if (GetFocus() != laenge) {
        CString text;
        text.Format("%3.1f", m_Pfad.m_nCleaningLength / 10.0);
        laenge->SetWindowText(text);
    }
    // The machine's belt set-up fixes the rotation while it is active.
    const CString folder = m_nZeile >= 0 ? m_Liste.GetItemText(m_nZeile, CPoolListe::kSpalteOrdner) : CString();
    int rotation = m_Pfad.m_nRotation;
    bool frei = true;
    // The set-up is consulted only for a valid folder and a successful lock; failing either, the
    // entry's own rotation is shown and can be changed.
    if (PruefeOrdner(folder, type)) {
        const CString ini = MaschinenIni(folder);
        LockedIniFile lock(nullptr);
        if (lock.Lock(ini, "PoolDrehung", __LINE__)) {
            FlushMachineIni(ini);
            if (type == kRingbuffer && GetPrivateProfileInt(kMaschinenSektion, kMiGurtbandAktiv, 0, ini) == 1) {
                frei = false;
                // Only the display takes this rotation; m_Pfad keeps its own, which applies again
                // once the set-up is inactive.
                rotation = int(GetPrivateProfileInt(kMaschinenSektion, kMiGurtbandDrehung, 0, ini));
            }
        }
    }
    for (int id = IDC_PS_DREHEN_0; id <= IDC_PS_DREHEN_270; ++id) {
        GetDlgItem(id)->EnableWindow(frei);
    }
    // The mask keeps the offset within the four buttons: 5 selects button 1, that is 90 degrees.
    // The control numbers have to be consecutive for this and for OnDrehen.
    CheckRadioButton(IDC_PS_DREHEN_0, IDC_PS_DREHEN_270, IDC_PS_DREHEN_0 + (rotation & 3));
    m_bZeigen = false;
}

void CPoolSelectDlg::SpeichereZeile() {
    if (m_nZeile < 0 || m_nZeile >= m_Liste.GetItemCount()) {
        return;
    }
    const CString folder = m_Liste.GetItemText(m_nZeile, CPoolListe::kSpalteOrdner);
    // An empty cell does not overwrite the record: without a folder neither text is taken over,
    // and with an empty name the old name stays.
    if (!folder.IsEmpty()) {
        m_Pfad.m_strFolder = folder;
        const CString name = m_Liste.GetItemText(m_nZeile, CPoolListe::kSpalteName);
        if (!name.IsEmpty()) {
            m_Pfad.m_strName = name;
        }
    }
    m_Pfad.SaveToProfile(m_nZeile + 1);
}

void CPoolSelectDlg::OnRingbuffer() {
    m_Pfad.m_nType = kRingbuffer;
    SpeichereZeile();
    ZeigeEinstellungen();
}

void CPoolSelectDlg::OnPfad() {
    const int sel = m_Format.GetCurSel();
    // Coming from the ring buffer the combo has no selection (-1), which gives type 1, the first
    // format; index 2 gives type 3.
    m_Pfad.m_nType = (sel < 0 ? 0 : sel) + 1;
    SpeichereZeile();
    ZeigeEinstellungen();
}

void CPoolSelectDlg::OnFormat() {
    OnPfad();
}

void CPoolSelectDlg::OnNameAuto() {
    m_Pfad.m_nAutoName = IsDlgButtonChecked(IDC_PS_NAME_AUTO) == BST_CHECKED ? 1 : 0;
    SpeichereZeile();
    ZeigeEinstellungen();
}

void CPoolSelectDlg::OnSaeubern() {
    m_Pfad.m_bCleaning = IsDlgButtonChecked(IDC_PS_SAEUBERN) == BST_CHECKED;
    SpeichereZeile();
    ZeigeEinstellungen();
}

// Reads the length as tenths and drops further digits: "2.5" becomes 25, "1.29" becomes 12. Text
// that starts with no number gives 0. The settings are not shown again, as the user is still
// typing.
void CPoolSelectDlg::OnLaenge() {
    if (m_bZeigen) {
        return;
    }
    CString text;
    GetDlgItemText(IDC_PS_LAENGE, text);
    // The C library's reading: "0,5" is read up to the comma.
    m_Pfad.m_nCleaningLength = int(std::atof(text) * 10.0);
    SpeichereZeile();
}

void CPoolSelectDlg::OnDrehen(UINT id) {
    // Stores quarter turns counted from the first button, so the 180 degree button gives 2.
    m_Pfad.m_nRotation = int(id) - IDC_PS_DREHEN_0;
    SpeichereZeile();
    ZeigeEinstellungen();
}

LRESULT CPoolSelectDlg::OnZeileAnhaengenMessage(WPARAM, LPARAM) {
    OnZeileAnhaengen();
    return 0;
}

void CPoolSelectDlg::OnZeileAnhaengen() {
    const int count = m_Liste.GetItemCount();
    // A last row without a name blocks another one, so repeated clicks below the list do not pile
    // up blank rows.
    if (m_bAuswahl || (count > 0 && m_Liste.GetItemText(count - 1, CPoolListe::kSpalteName).IsEmpty())) {
        return;
    }
    const int row = ZeileEinfuegen(count, count + 1);
    // Selecting the row sends the notification that makes OnNotify load its entry.
    m_Liste.SelectItem(row);
}

// Asks for a folder until an existing one is chosen, the folder dialog is cancelled or the user
// declines to try again. Returns true only when the row received a folder.
bool CPoolSelectDlg::OrdnerWaehlen(int row) {
    if (row < 0 || row >= m_Liste.GetItemCount()) {
        return false;
    }
    for (;;) {
        CString folder = m_Liste.GetItemText(row, CPoolListe::kSpalteOrdner);
        CFolderDialog dialog(&folder, nullptr, 0);
        dialog.SetTexts(LoadResourceString(IDS_PS_VERZEICHNIS), LoadResourceString(IDS_PS_AUSWAEHLEN));
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        // Completes a ring buffer's path: "D:\Daten" becomes "D:\Daten\Muster" if that exists,
        // otherwise "D:\Daten\Kesto\Muster" if "D:\Daten\Kesto" does. The type is that of the
        // loaded row, so callers select the row first.
        if (m_Pfad.m_nType == kRingbuffer && !PsEndetMitMuster(folder)) {
            if (PsIstOrdner(folder + "\\Muster")) {
                folder += "\\Muster";
            } else if (PsIstOrdner(folder + "\\Kesto")) {
                folder += "\\Kesto\\Muster";
            }
        }
        // The completed path is tested again, because in the second case only the parent of
        // "Muster" has been found so far.
        if (PsIstOrdner(folder)) {
            m_Liste.SetItemText(row, CPoolListe::kSpalteOrdner, folder);
            if (row == m_nZeile) {
                // The cell change alone only has the folder checked through OnNotify; the loaded
                // row's entry is written here, then the rotation is shown for the new folder.
                SpeichereZeile();
                ZeigeEinstellungen();
            }
            return true;
        }
        if (AfxMessageBox(IDS_PS_UNGUELTIG, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            return false;
        }
    }
}

void CPoolSelectDlg::OnSuchen() {
    int row = m_Liste.GetFocusedItem();
    if (row < 0) {
        row = m_Liste.GetSelectedRow();
    }
    OrdnerWaehlen(row);
}

void CPoolSelectDlg::OrdnerGeaendert(int row) {
    const CString folder = m_Liste.GetItemText(row, CPoolListe::kSpalteOrdner);
    // The loaded row's type is in m_Pfad; for another row it has to come from the profile.
    const int type = row == m_nZeile ? m_Pfad.m_nType : CRingbufferPfad(row + 1, true).m_nType;
    if (PruefeOrdner(folder, type)) {
        if (row == m_nZeile) {
            ZeigeEinstellungen();
        }
        return;
    }
    const bool nochmal = AfxMessageBox(IDS_PS_UNGUELTIG, MB_YESNO | MB_ICONQUESTION) == IDYES;
    // Selected before the folder dialog opens, so that m_Pfad holds this row's type when
    // OrdnerWaehlen completes the path. Answering no leaves the typed folder in the cell.
    m_Liste.SelectItem(row);
    if (nochmal) {
        OrdnerWaehlen(row);
    }
}

void CPoolSelectDlg::OnTaste(WORD key) {
    if (m_bAuswahl) {
        return;
    }
    const int focused = m_Liste.GetFocusedItem();
    switch (key) {
        case VK_SPACE:
            if (focused >= 0) {
                m_Liste.EditCell(focused, CPoolListe::kSpalteName, CPoint(0, 0));
            }
            break;
        case VK_DELETE: {
            // From the bottom up, because deleting a row shifts those below it and a forward loop
            // would skip some.
            for (int row = m_Liste.GetItemCount() - 1; row >= 0; --row) {
                if ((m_Liste.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0) {
                    m_Liste.DeleteItem(row);
                }
            }
            m_Liste.Nummerieren();
            // No row counts as loaded now, so SpeichereZeile writes nothing until one is selected
            // again.
            m_nZeile = -1;
            break;
        }
        case VK_INSERT: {
            // The new row goes in front of the focused one, or to the top without focus; the rows
            // below then need new numbers.
            const int at = focused < 0 ? 0 : focused;
            const int row = ZeileEinfuegen(at, at + 1);
            m_Liste.Nummerieren();
            m_Liste.SelectItem(row);
            break;
        }
        default: break;
    }
}

BOOL CPoolSelectDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == UINT_PTR(IDC_PS_LISTE) && m_Liste.m_hWnd != nullptr) {
        if (header->code == LVN_KEYDOWN) {
            OnTaste(reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey);
        } else if (header->code == LVN_ITEMCHANGED && !m_bFuellen) {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            if ((change->uChanged & LVIF_STATE) != 0) {
                // Only the step from unselected to selected loads a row; focus changes and
                // deselection also arrive as state changes and are passed over.
                if ((change->uNewState & LVIS_SELECTED) != 0 && (change->uOldState & LVIS_SELECTED) == 0) {
                    AktiviereZeile(change->iItem);
                }
            } else if (change->iSubItem == CPoolListe::kSpalteOrdner && change->iItem >= 0) {
                OrdnerGeaendert(change->iItem);
            } else if (change->iSubItem == CPoolListe::kSpalteName && change->iItem == m_nZeile) {
                SpeichereZeile();
            }
        }
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

void CPoolSelectDlg::Speichere() {
    for (int i = 0; i < 3; ++i) {
        WriteProfileInt(kPelmarkSektion, kPsBreiten[i], m_Liste.GetColumnWidth(i));
    }
    WriteProfileInt(kPelmarkSektion, kRbAuswahlAnzeigen, IsDlgButtonChecked(IDC_PS_AUSWAHL) == BST_CHECKED);
    WriteProfileInt(kPelmarkSektion, kRbAktiv, IsDlgButtonChecked(IDC_PS_AKTIV) == BST_CHECKED);
    // The focused row goes before the selected one, as in OnOK, so the row checked there is the
    // row stored here.
    const int row = m_Liste.GetFocusedItem() >= 0 ? m_Liste.GetFocusedItem() : m_Liste.GetSelectedRow();
    if (row >= 0) {
        const CString folder = m_Liste.GetItemText(row, CPoolListe::kSpalteOrdner);
        if (!folder.IsEmpty()) {
            // Compared with the target read when the list was filled, ignoring case, so picking
            // the same folder again reports no change.
            m_bChanged = folder.CompareNoCase(m_Aktuell.m_strFolder) != 0;
            // The target is a copy of the row's entry stored as entry 0. It is read before the
            // loop below, which may give the entries other numbers.
            CRingbufferPfad ziel(row + 1, true);
            ziel.m_strFolder = folder;
            ziel.SaveToProfile(0);
        }
    }
    if (m_bAuswahl) {
        return;
    }
    // Rows without a folder are dropped and the rest close up: with rows 1 and 3 filled and row 2
    // blank, entries 1 and 2 are written.
    int k = 0;
    for (int i = 0; i < m_Liste.GetItemCount(); ++i) {
        const CString folder = m_Liste.GetItemText(i, CPoolListe::kSpalteOrdner);
        if (folder.IsEmpty()) {
            continue;
        }
        ++k;
        CRingbufferPfad eintrag(k, true);
        eintrag.m_strFolder = folder;
        eintrag.m_strName = m_Liste.GetItemText(i, CPoolListe::kSpalteName);
        eintrag.SaveToProfile(k);
    }
    // Removes the folder keys of surplus entries up to the first number that has none. After five
    // machines shrink to three, 4 and 5 are cleared and the loop ends at 6. The folder key is
    // enough, as FuelleListe stops at an empty folder.
    for (int n = k + 1;; ++n) {
        const CString key = CRingbufferPfad::Key(kRbPfad, n);
        if (GetProfileString(kPelmarkSektion, key, "").empty()) {
            break;
        }
        WriteProfileString(kPelmarkSektion, key, nullptr);
    }
}

void CPoolSelectDlg::OnOK() {
    const int row = m_Liste.GetFocusedItem() >= 0 ? m_Liste.GetFocusedItem() : m_Liste.GetSelectedRow();
    if (m_Liste.GetItemCount() == 0 || row < 0) {
        AfxMessageBox(IDS_PS_KEINE_MASCHINE, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const bool warAktiv = GetProfileInt(kPelmarkSektion, kRbAktiv, 0) == 1;
    // Switching an active link off closes the dialog without checking the folder, so an
    // unreachable machine cannot prevent it.
    if (!m_bAuswahl && warAktiv && IsDlgButtonChecked(IDC_PS_AKTIV) != BST_CHECKED) {
        Speichere();
        EndDialog(IDOK);
        return;
    }
    const CString folder = m_Liste.GetItemText(row, CPoolListe::kSpalteOrdner);
    const int type = row == m_nZeile ? m_Pfad.m_nType : CRingbufferPfad(row + 1, true).m_nType;
    // A folder looked up afresh: the user may have made it meanwhile.
    m_strGeprueft.Empty();
    // A row without a folder may be confirmed too; Speichere then leaves the current target as it
    // was.
    if (folder.IsEmpty() || PruefeOrdner(folder, type)) {
        Speichere();
        EndDialog(IDOK);
        return;
    }
    // Selection mode cannot correct a folder, so it only reports the problem and stays open for
    // another choice.
    if (m_bAuswahl) {
        AfxMessageBox(IDS_RB_KEINE_VERBINDUNG, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The row is loaded first so OrdnerWaehlen works with its type. The dialog stays open whatever
    // is chosen, and OK has to be pressed again.
    m_Liste.SelectItem(row);
    if (AfxMessageBox(IDS_PS_UNGUELTIG, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        OrdnerWaehlen(row);
    }
}
