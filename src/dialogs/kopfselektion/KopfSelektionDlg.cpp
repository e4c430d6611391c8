/*
 * Runs the dialog that shows a global and a local head-selection list side by side in two list
 * controls. The constructor loads the global file into m_Global, and OnInitDialog copies both
 * arrays into the controls, which hold the working state from then on. DoDataExchange brings the
 * rows back into the arrays and writes the global file. The closing commands pass through
 * BeendeMit or the base class's OnOK, and m_nNummer carries the chosen local number to the caller.
 */
#include "dialogs/kopfselektion/KopfSelektionDlg.h"

#include "dialogs/kopfselektion/KopfSelektionDatei.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/controls/ListCtrl.h"

IMPLEMENT_DYNAMIC(CKopfSelektionDlg, CDialog)

BEGIN_MESSAGE_MAP(CKopfSelektionDlg, CDialog)
ON_COMMAND(IDC_KS_IN_LOKAL, &CKopfSelektionDlg::OnInLokal)
ON_COMMAND(IDC_KS_IN_GLOBAL, &CKopfSelektionDlg::OnInGlobal)
ON_COMMAND(IDC_KS_ALLE_KOEPFE, &CKopfSelektionDlg::OnAlleKoepfe)
ON_COMMAND(IDC_KS_ENTFERNEN, &CKopfSelektionDlg::OnEntfernen)
ON_COMMAND(IDC_KS_SCHLIESSEN, &CKopfSelektionDlg::OnSchliessen)
END_MESSAGE_MAP()

namespace {

constexpr int kBreiteNummer = 30;
constexpr int kBreiteName = 130;
// The head column takes the rest of the client width beside a scroll bar.
constexpr int kRestBreite = kBreiteNummer + kBreiteName;
constexpr int kNummerStellen = 3;

}  // namespace

CKopfSelektionDlg::CKopfSelektionDlg(CWnd* parent) : CDialog(IDD_KOPFSELEKTION, parent) {
    AddKopfSelektionResources();
    const CString pfad = GlobaleKopfSelektionDatei();
    // A missing file counts as loaded and gives an empty global list; a damaged one blocks the
    // dialog. Otherwise closing the dialog would write an empty list over a file whose records
    // could not be read.
    m_bGeladen = LadeKopfSelektionen(pfad, m_Global, &m_strLadefehler) != KopfDateiStatus::kBeschaedigt;
}

INT_PTR CKopfSelektionDlg::DoModal() {
    if (!m_bGeladen) {
        AfxMessageBox(m_strLadefehler, MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    return CDialog::DoModal();
}

// Prepares either list in the same way. Each list gets its own head-column handler object, which
// is a member of the dialog because the list keeps using it after this call.
void CKopfSelektionDlg::EinrichtenListe(CKopfSelektionListe& liste, CKoepfeHeaderCtrl& koepfe) {
    liste.ModifyStyle(0, LVS_EDITLABELS);
    liste.SetExtendedStyle(liste.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    CRect client;
    liste.GetClientRect(&client);
    liste.InsertColumn(CKopfSelektionListe::kSpalteNummer, LoadResourceString(IDS_KS_NUMMER), LVCFMT_RIGHT,
                       kBreiteNummer);
    liste.InsertColumn(CKopfSelektionListe::kSpalteName, LoadResourceString(IDS_KS_BEZEICHNUNG), LVCFMT_LEFT,
                       kBreiteName);
    // The width of a vertical scroll bar is left free. For a client width of 600 and a scroll bar
    // of 17, the head column gets 600 - 17 - 160 = 423 pixels.
    liste.InsertColumn(CKopfSelektionListe::kSpalteKoepfe, LoadResourceString(IDS_KS_KOEPFE), LVCFMT_LEFT,
                       client.Width() - GetSystemMetrics(SM_CXVSCROLL) - kRestBreite);
    liste.SetColumnType(CKopfSelektionListe::kSpalteNummer, kNummerStellen);
    liste.SetColumnNumeric(CKopfSelektionListe::kSpalteNummer, TRUE);
    liste.SetColumnType(CKopfSelektionListe::kSpalteName, CKopfSelektionListe::kNameLaenge);
    liste.SetColumnHandler(CKopfSelektionListe::kSpalteKoepfe, &koepfe);
    liste.AttachHeaderHandler(CKopfSelektionListe::kSpalteKoepfe);
}

BOOL CKopfSelektionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The controls must be attached before columns can be added, and the columns must exist before
    // Fuellen sets their texts. The selection comes after the filling because it searches the rows
    // for m_nNummer.
    m_GlobalListe.SubclassDlgItem(IDC_KS_GLOBAL, this);
    m_LokalListe.SubclassDlgItem(IDC_KS_LOKAL, this);
    EinrichtenListe(m_GlobalListe, m_GlobalKoepfe);
    EinrichtenListe(m_LokalListe, m_LokalKoepfe);
    m_GlobalListe.Fuellen(m_Global);
    m_LokalListe.Fuellen(m_Lokal);
    m_LokalListe.WaehleNummer(m_nNummer);
    m_GlobalListe.Invalidate();
    m_LokalListe.Invalidate();
    GetDlgItem(IDC_KS_ENTFERNEN)->EnableWindow(m_bKopfschaltung != 0);
    return TRUE;
}

void CKopfSelektionDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Nothing is transferred towards the controls here, since OnInitDialog fills them. The window
    // test covers an exchange that runs before the lists are attached, when reading them would
    // empty the arrays.
    if (!pDX->m_bSaveAndValidate || m_GlobalListe.m_hWnd == nullptr) {
        return;
    }
    // Both arrays are refilled before the file is written, so m_Lokal holds the edited rows even
    // if saving the global list fails.
    m_GlobalListe.Auslesen(m_Global);
    m_LokalListe.Auslesen(m_Lokal);
    CString fehler;
    if (!SpeichereKopfSelektionen(GlobaleKopfSelektionDatei(), m_Global, &fehler)) {
        AfxMessageBox(fehler, MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void CKopfSelektionDlg::Uebernehmen(CKopfSelektionListe& von, CKopfSelektionListe& nach, bool nurMitKoepfen) {
    // A double-click copies the focused row and needs at least one head on; the buttons copy the
    // selected row even if all its heads are off.
    const int zeile = nurMitKoepfen ? von.GetFocusedItem() : von.GetNextItem(-1, LVNI_SELECTED);
    KopfSelektion satz;
    if (!von.ZeileLesen(zeile, satz) || (nurMitKoepfen && FirstActiveHead(satz) == 0)) {
        return;
    }
    // The target list assigns the number: a record numbered 7 becomes 8 there if 7 is taken and 8
    // is free. A negative result means no row was added, so selection and focus stay as they are.
    const int neu = nach.SatzEinfuegen(-1, satz);
    if (neu < 0) {
        return;
    }
    nach.SelectItem(neu);
    nach.SetFocus();
}

void CKopfSelektionDlg::OnInLokal() {
    if (m_GlobalListe.AnzahlMarkiert() == 1) {
        Uebernehmen(m_GlobalListe, m_LokalListe, false);
    }
}

void CKopfSelektionDlg::OnInGlobal() {
    if (m_LokalListe.AnzahlMarkiert() == 1) {
        Uebernehmen(m_LokalListe, m_GlobalListe, false);
    }
}

void CKopfSelektionDlg::BeendeMit(INT_PTR ergebnis) {
    // The result is ignored on purpose of the closing commands: a global file that cannot be
    // written is reported by the exchange but does not hold the dialog open.
    UpdateData(TRUE);
    EndDialog(int(ergebnis));
}

void CKopfSelektionDlg::OnAlleKoepfe() {
    BeendeMit(kEndeAlleKoepfe);
}

void CKopfSelektionDlg::OnEntfernen() {
    // Repeats the condition that enables the button, so the command has no effect without head
    // switching even if it arrives another way.
    if (m_bKopfschaltung != 0) {
        BeendeMit(kEndeEntfernen);
    }
}

void CKopfSelektionDlg::OnSchliessen() {
    BeendeMit(kEndeSchliessen);
}

// Without a focused local row nothing happens. A number outside 1 to 199 is stored, but the base
// class is not called and the dialog stays open.
void CKopfSelektionDlg::OnOK() {
    const int nummer = m_LokalListe.GetFokusNummer();
    if (nummer < 0) {
        return;
    }
    m_nNummer = nummer;
    if (nummer >= 1 && nummer <= CKopfSelektionListe::kHoechsteNummer) {
        CDialog::OnOK();
    }
}

// Unlike OnOK, this ends through BeendeMit, so a failed save of the global list does not stop the
// choice. A row numbered below 1, or no focused row, clears the number and leaves the dialog open.
void CKopfSelektionDlg::OnLokalDoppelklick() {
    const int nummer = m_LokalListe.GetFokusNummer();
    if (nummer >= 1) {
        m_nNummer = nummer;
        BeendeMit(IDOK);
    } else {
        m_nNummer = 0;
    }
}

BOOL CKopfSelektionDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* kopf = reinterpret_cast<const NMHDR*>(lParam);
    if (kopf != nullptr && (kopf->idFrom == UINT_PTR(IDC_KS_GLOBAL) || kopf->idFrom == UINT_PTR(IDC_KS_LOKAL))) {
        const bool global = kopf->idFrom == UINT_PTR(IDC_KS_GLOBAL);
        CKopfSelektionListe& liste = global ? m_GlobalListe : m_LokalListe;
        if (kopf->code == NM_DBLCLK) {
            if (global) {
                Uebernehmen(m_GlobalListe, m_LokalListe, true);
            } else {
                OnLokalDoppelklick();
            }
            return TRUE;
        }
        if (kopf->code == LVN_ITEMCHANGED) {
            const auto* aenderung = reinterpret_cast<const NMLISTVIEW*>(lParam);
            // A change notice with no change flags that names the number column is taken as an
            // edited number cell. It is checked in the list that sent it, and the notice still
            // goes on to the base class.
            if (aenderung->uChanged == 0 && aenderung->iSubItem == CKopfSelektionListe::kSpalteNummer) {
                liste.PruefeNummer(aenderung->iItem);
            }
        }
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}
