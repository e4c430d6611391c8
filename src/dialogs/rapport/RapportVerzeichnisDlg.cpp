/*
 * Shows the document's repeat patterns as a directory and creates, edits and deletes them, using
 * CRapportMusterDlg for the contents. The records stay in m_pDoc->GetRapporte(); list rows refer
 * to them by number, which is why a number already in use is refused. A change goes to the record
 * first, then to the list row, and finally sets the document's modified flag. m_nNummer brings the
 * preselected number in and takes the chosen one out.
 */
#include "dialogs/rapport/RapportVerzeichnisDlg.h"

#include <algorithm>

#include "dialogs/rapport/RapportMusterDlg.h"
#include "dialogs/verzeichnis/VerzeichnisZeile.h"
#include "document/EditDoc.h"
#include "platform/gdi/Resources.h"
#include "shell/helpers/StringHelpers.h"

IMPLEMENT_DYNAMIC(CRapportVerzeichnisDlg, CVerzeichnisDlg)

BEGIN_MESSAGE_MAP(CRapportVerzeichnisDlg, CVerzeichnisDlg)
ON_COMMAND(IDC_RV_NEU, &CRapportVerzeichnisDlg::OnNeu)
ON_COMMAND(IDC_RV_BEARBEITEN, &CRapportVerzeichnisDlg::OnBearbeiten)
ON_COMMAND(IDC_RV_LOESCHEN, &CRapportVerzeichnisDlg::OnLoeschen)
ON_CONTROL(LBN_DBLCLK, IDC_RV_LISTE, &CRapportVerzeichnisDlg::OnDoppelklick)
END_MESSAGE_MAP()

namespace {

using Eintrag = CEdit_Doc::RapportEintrag;

// What dialog 821 edits of a record.
void Vorbelegen(CRapportMusterDlg& dlg, const Eintrag& eintrag) {
    dlg.m_nNummer = eintrag.nummer;
    // Cut to the editable length; OnBearbeiten has to cut the stored name the same way when
    // comparing.
    dlg.m_strName = eintrag.text1.Left(CRapportVerzeichnisDlg::kNamenLaenge);
    dlg.m_strFolge = eintrag.text2;
    dlg.m_nNadelAnzahl = eintrag.anzahl;
}

// Called after the number has been checked for duplicates. The dialog limits it to 65000, so the
// cast to WORD loses nothing. The date is renewed with each transfer.
void Uebernehmen(Eintrag& eintrag, const CRapportMusterDlg& dlg) {
    eintrag.nummer = WORD(dlg.m_nNummer);
    eintrag.text1 = dlg.m_strName.Left(CRapportVerzeichnisDlg::kNamenLaenge);
    eintrag.text2 = dlg.m_strFolge;
    eintrag.anzahl = dlg.m_nNadelAnzahl;
    eintrag.datum = DatumJetzt();
}

}  // namespace

CRapportVerzeichnisDlg::CRapportVerzeichnisDlg(CWnd* parent) : CVerzeichnisDlg(IDD_RAPPORT_VERZEICHNIS, parent) {
    AddRapportResources();
}

// Looks the record up by number and returns empty columns if there is no document or no such
// record.
VerzeichnisSpalten CRapportVerzeichnisDlg::Spalten(unsigned nummer) const {
    VerzeichnisSpalten spalten;
    const Eintrag* eintrag = m_pDoc != nullptr ? FindeEintrag(m_pDoc->GetRapporte(), nummer) : nullptr;
    if (eintrag != nullptr) {
        FormatString(spalten.nummer, "%u", unsigned(eintrag->nummer));
        spalten.name = eintrag->text1;
        if (eintrag->anzahl == CRapportMusterDlg::kUnbegrenzt) {
            spalten.anzahl = "*";
        } else {
            FormatString(spalten.anzahl, "%d", int(eintrag->anzahl));
        }
        spalten.datum = FormatiereDatum(eintrag->datum);
    }
    return spalten;
}

BOOL CRapportVerzeichnisDlg::OnInitDialog() {
    // Must precede CDialog::OnInitDialog, which fills the list through DoDataExchange.
    SubclassListe(IDC_RV_LISTE);
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CRapportVerzeichnisDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        m_Liste.ResetContent();
        if (m_pDoc != nullptr) {
            for (const Eintrag& e : m_pDoc->GetRapporte()) {
                NeueZeile(e.nummer);
            }
        }
        if (m_nNummer != kKeine) {
            // The mask brings a number passed as a negative 16-bit value back into range: -536
            // becomes 65000. If no row matches, the result -1 clears the selection.
            m_Liste.SetCurSel(m_Liste.FindStringExact(-1, Schluessel(unsigned(m_nNummer) & 0xFFFF)));
        }
        return;
    }
    m_nNummer = int(AusgewaehlteNummer(unsigned(kKeine)));
}

void CRapportVerzeichnisDlg::OnNeu() {
    if (m_pDoc == nullptr) {
        return;
    }
    CRapportMusterDlg dlg(this);
    // The same dialog object is shown again after a duplicate number, so the entries made so far
    // are kept.
    do {
        if (dlg.DoModal() != IDOK) {
            return;
        }
    } while (MeldeVorhanden(dlg.m_nNummer, IDS_RV_EXISTIERT));
    Eintrag eintrag;
    Uebernehmen(eintrag, dlg);
    // The record is stored before its row is added, because Spalten finds the row's contents in
    // the document. Growing the vector may invalidate pointers to records.
    m_pDoc->GetRapporte().push_back(eintrag);
    m_Liste.SetCurSel(NeueZeile(eintrag.nummer));
    m_pDoc->SetModifiedFlag();
}

void CRapportVerzeichnisDlg::OnBearbeiten() {
    const int zeile = m_Liste.GetCurSel();
    Eintrag* eintrag =
        zeile < 0 || m_pDoc == nullptr ? nullptr : FindeEintrag(m_pDoc->GetRapporte(), AusgewaehlteNummer(0));
    if (eintrag == nullptr) {
        return;
    }
    CRapportMusterDlg dlg(this);
    Vorbelegen(dlg, *eintrag);
    for (;;) {
        if (dlg.DoModal() != IDOK) {
            return;
        }
        // An unchanged record is left alone: neither its date nor the document's modified flag is
        // touched.
        const bool gleich = dlg.m_nNummer == eintrag->nummer && dlg.m_strName == eintrag->text1.Left(kNamenLaenge) &&
                            dlg.m_strFolge == eintrag->text2 && dlg.m_nNadelAnzahl == eintrag->anzahl;
        if (gleich) {
            return;
        }
        // Keeping its own number is no conflict, so the duplicate check is skipped then; it would
        // find this very record.
        if (dlg.m_nNummer == eintrag->nummer || !MeldeVorhanden(dlg.m_nNummer, IDS_RV_EXISTIERT)) {
            break;
        }
    }
    Uebernehmen(*eintrag, dlg);
    ErsetzeZeile(zeile, eintrag->nummer);
    m_pDoc->SetModifiedFlag();
}

void CRapportVerzeichnisDlg::OnLoeschen() {
    unsigned nummer = 0;
    if (LoescheAusgewaehlte(IDS_RV_LOESCHEN, nummer)) {
        EntferneEintrag(m_pDoc->GetRapporte(), nummer);
        m_pDoc->SetModifiedFlag();
    }
}

// A double-click accepts the selected pattern like OK and does not open it for editing.
void CRapportVerzeichnisDlg::OnDoppelklick() {
    OnOK();
}
