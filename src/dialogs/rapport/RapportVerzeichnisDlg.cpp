#include "dialogs/rapport/RapportVerzeichnisDlg.h"

#include <algorithm>

#include "app/helpers/StringHelpers.h"
#include "dialogs/rapport/RapportMusterDlg.h"
#include "dialogs/verzeichnis/VerzeichnisZeile.h"
#include "document/EditDoc.h"
#include "platform/gdi/Resources.h"

IMPLEMENT_DYNAMIC(CRapportVerzeichnisDlg, CDialog)

BEGIN_MESSAGE_MAP(CRapportVerzeichnisDlg, CDialog)
ON_COMMAND(IDC_RV_NEU, &CRapportVerzeichnisDlg::OnNeu)
ON_COMMAND(IDC_RV_BEARBEITEN, &CRapportVerzeichnisDlg::OnBearbeiten)
ON_COMMAND(IDC_RV_LOESCHEN, &CRapportVerzeichnisDlg::OnLoeschen)
ON_CONTROL(LBN_DBLCLK, IDC_RV_LISTE, &CRapportVerzeichnisDlg::OnDoppelklick)
END_MESSAGE_MAP()

namespace {

using Eintrag = CEdit_Doc::RapportEintrag;

Eintrag* Finde(CEdit_Doc* doc, unsigned nummer) {
    if (doc == nullptr) {
        return nullptr;
    }
    auto& liste = doc->GetRapporte();
    auto it = std::find_if(liste.begin(), liste.end(), [nummer](const Eintrag& e) { return e.nummer == nummer; });
    return it == liste.end() ? nullptr : &*it;
}

CString Meldung(UINT id, unsigned nummer) {
    CString text;
    FormatString(text, LoadResourceString(id), nummer);
    return text;
}

// What dialog 821 edits of a record.
void Vorbelegen(CRapportMusterDlg& dlg, const Eintrag& eintrag) {
    dlg.m_nNummer = eintrag.nummer;
    dlg.m_strName = eintrag.text1.Left(CRapportVerzeichnisDlg::kNamenLaenge);
    dlg.m_strFolge = eintrag.text2;
    dlg.m_nNadelAnzahl = eintrag.anzahl;
}

void Uebernehmen(Eintrag& eintrag, const CRapportMusterDlg& dlg) {
    eintrag.nummer = WORD(dlg.m_nNummer);
    eintrag.text1 = dlg.m_strName.Left(CRapportVerzeichnisDlg::kNamenLaenge);
    eintrag.text2 = dlg.m_strFolge;
    eintrag.anzahl = dlg.m_nNadelAnzahl;
    eintrag.datum = DatumJetzt();
}

}  // namespace

CRapportVerzeichnisDlg::CRapportVerzeichnisDlg(CWnd* parent) : CDialog(IDD_RAPPORT_VERZEICHNIS, parent) {
    AddRapportResources();
}

void CRapportVerzeichnisDlg::CListe::DrawItem(LPDRAWITEMSTRUCT item) {
    if (item == nullptr || item->itemID == UINT(-1)) {
        return;
    }
    const Eintrag* eintrag = Finde(m_pDoc, unsigned(item->itemData));
    VerzeichnisSpalten spalten;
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
    ZeichneVerzeichnisZeile(*item, spalten);
}

BOOL CRapportVerzeichnisDlg::OnInitDialog() {
    m_Liste.m_pDoc = m_pDoc;
    m_Liste.SubclassDlgItem(IDC_RV_LISTE, this);
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

int CRapportVerzeichnisDlg::NeueZeile(unsigned nummer) {
    const int zeile = m_Liste.AddString(Schluessel(nummer));
    m_Liste.SetItemData(zeile, nummer);
    return zeile;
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
            m_Liste.SetCurSel(m_Liste.FindStringExact(-1, Schluessel(unsigned(m_nNummer) & 0xFFFF)));
        }
        return;
    }
    const int zeile = m_Liste.GetCurSel();
    m_nNummer = zeile < 0 ? kKeine : int(m_Liste.GetItemData(zeile));
}

bool CRapportVerzeichnisDlg::MeldeVorhanden(unsigned nummer) const {
    if (m_Liste.FindStringExact(-1, Schluessel(nummer)) < 0) {
        return false;
    }
    AfxMessageBox(Meldung(IDS_RV_EXISTIERT, nummer), MB_OK | MB_ICONEXCLAMATION);
    return true;
}

void CRapportVerzeichnisDlg::OnNeu() {
    if (m_pDoc == nullptr) {
        return;
    }
    CRapportMusterDlg dlg(this);
    do {
        if (dlg.DoModal() != IDOK) {
            return;
        }
    } while (MeldeVorhanden(dlg.m_nNummer));
    Eintrag eintrag;
    Uebernehmen(eintrag, dlg);
    m_pDoc->GetRapporte().push_back(eintrag);
    m_Liste.SetCurSel(NeueZeile(eintrag.nummer));
    m_pDoc->SetModifiedFlag();
}

void CRapportVerzeichnisDlg::OnBearbeiten() {
    const int zeile = m_Liste.GetCurSel();
    Eintrag* eintrag = zeile < 0 ? nullptr : Finde(m_pDoc, unsigned(m_Liste.GetItemData(zeile)));
    if (eintrag == nullptr) {
        return;
    }
    CRapportMusterDlg dlg(this);
    Vorbelegen(dlg, *eintrag);
    for (;;) {
        if (dlg.DoModal() != IDOK) {
            return;
        }
        const bool gleich = dlg.m_nNummer == eintrag->nummer && dlg.m_strName == eintrag->text1.Left(kNamenLaenge) &&
                            dlg.m_strFolge == eintrag->text2 && dlg.m_nNadelAnzahl == eintrag->anzahl;
        if (gleich) {
            return;
        }
        if (dlg.m_nNummer == eintrag->nummer || !MeldeVorhanden(dlg.m_nNummer)) {
            break;
        }
    }
    Uebernehmen(*eintrag, dlg);
    m_Liste.DeleteString(UINT(zeile));
    m_Liste.SetCurSel(NeueZeile(eintrag->nummer));
    m_pDoc->SetModifiedFlag();
}

void CRapportVerzeichnisDlg::OnLoeschen() {
    const int zeile = m_Liste.GetCurSel();
    if (zeile < 0 || m_pDoc == nullptr) {
        return;
    }
    const unsigned nummer = unsigned(m_Liste.GetItemData(zeile));
    if (AfxMessageBox(Meldung(IDS_RV_LOESCHEN, nummer), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    m_Liste.DeleteString(UINT(zeile));
    auto& liste = m_pDoc->GetRapporte();
    liste.erase(std::remove_if(liste.begin(), liste.end(), [nummer](const Eintrag& e) { return e.nummer == nummer; }),
                liste.end());
    m_pDoc->SetModifiedFlag();
}

void CRapportVerzeichnisDlg::OnDoppelklick() {
    OnOK();
}
