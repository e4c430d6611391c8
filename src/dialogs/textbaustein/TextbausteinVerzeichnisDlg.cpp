#include "dialogs/textbaustein/TextbausteinVerzeichnisDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/helpers/StringHelpers.h"
#include "dialogs/textbaustein/TextbausteinDlg.h"
#include "dialogs/verzeichnis/VerzeichnisZeile.h"
#include "document/EditDoc.h"
#include "platform/gdi/Resources.h"

IMPLEMENT_DYNAMIC(CTextbausteinVerzeichnisDlg, CDialog)

BEGIN_MESSAGE_MAP(CTextbausteinVerzeichnisDlg, CDialog)
ON_COMMAND(IDC_TBV_NEU, &CTextbausteinVerzeichnisDlg::OnNeu)
ON_COMMAND(IDC_TBV_BEARBEITEN, &CTextbausteinVerzeichnisDlg::OnBearbeiten)
ON_COMMAND(IDC_TBV_LOESCHEN, &CTextbausteinVerzeichnisDlg::OnLoeschen)
ON_CONTROL(LBN_DBLCLK, IDC_TBV_LISTE, &CTextbausteinVerzeichnisDlg::OnDoppelklick)
END_MESSAGE_MAP()

namespace {

using Eintrag = CEdit_Doc::TextfunktionEintrag;

Eintrag* Finde(CEdit_Doc* doc, WORD nummer) {
    if (doc == nullptr) {
        return nullptr;
    }
    auto& liste = doc->GetTextfunktionen();
    auto it = std::find_if(liste.begin(), liste.end(), [nummer](const Eintrag& e) { return e.nummer == nummer; });
    return it == liste.end() ? nullptr : &*it;
}

CString Meldung(UINT id, UINT nummer) {
    CString text;
    FormatString(text, LoadResourceString(id), nummer);
    return text;
}

}  // namespace

CTextbausteinVerzeichnisDlg::CTextbausteinVerzeichnisDlg(CWnd* parent)
    : CDialog(IDD_TEXTBAUSTEIN_VERZEICHNIS, parent) {
    AddTextbausteinResources();
}

CString CTextbausteinVerzeichnisDlg::NamenText(const CString& text) {
    const int zeilenEnde = text.FindOneOf("\r\n");
    return text.Left(std::min(zeilenEnde < 0 ? text.GetLength() : zeilenEnde, kNamenLaenge));
}

void CTextbausteinVerzeichnisDlg::CListe::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (lpDrawItemStruct == nullptr || lpDrawItemStruct->itemID == UINT(-1)) {
        return;
    }
    const Eintrag* eintrag = Finde(m_pDoc, WORD(lpDrawItemStruct->itemData));
    VerzeichnisSpalten spalten;
    if (eintrag != nullptr) {
        FormatString(spalten.nummer, "%u", unsigned(eintrag->nummer));
        spalten.name = NamenText(eintrag->text);
        FormatString(spalten.anzahl, "%d", eintrag->text.GetLength());
        spalten.datum = FormatiereDatum(eintrag->datum);
    }
    ZeichneVerzeichnisZeile(*lpDrawItemStruct, spalten);
}

BOOL CTextbausteinVerzeichnisDlg::OnInitDialog() {
    m_Liste.m_pDoc = m_pDoc;
    m_Liste.SubclassDlgItem(IDC_TBV_LISTE, this);
    return CDialog::OnInitDialog();
}

int CTextbausteinVerzeichnisDlg::NeueZeile(WORD nummer) {
    const int zeile = m_Liste.AddString(Schluessel(nummer));
    m_Liste.SetItemData(zeile, nummer);
    return zeile;
}

void CTextbausteinVerzeichnisDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        m_Liste.ResetContent();
        if (m_pDoc != nullptr) {
            for (const Eintrag& e : m_pDoc->GetTextfunktionen()) {
                NeueZeile(e.nummer);
            }
        }
        if (m_nSelected != kKeine) {
            m_Liste.SetCurSel(m_Liste.FindString(-1, Schluessel(m_nSelected)));
        }
        return;
    }
    const int zeile = m_Liste.GetCurSel();
    m_nSelected = zeile < 0 ? kKeine : WORD(m_Liste.GetItemData(zeile));
}

int CTextbausteinVerzeichnisDlg::ZeileMit(WORD nummer) const {
    return m_Liste.FindStringExact(-1, Schluessel(nummer));
}

bool CTextbausteinVerzeichnisDlg::MeldeVorhanden(UINT nummer) const {
    if (ZeileMit(WORD(nummer)) < 0) {
        return false;
    }
    AfxMessageBox(Meldung(IDS_TB_EXISTIERT, nummer), MB_OK | MB_ICONEXCLAMATION);
    return true;
}

void CTextbausteinVerzeichnisDlg::OnNeu() {
    if (m_pDoc == nullptr) {
        return;
    }
    CTextbausteinDlg dlg(this);
    for (;;) {
        if (dlg.DoModal() != IDOK) {
            return;
        }
        if (!MeldeVorhanden(dlg.m_nNummer)) {
            break;
        }
    }
    Eintrag eintrag;
    eintrag.nummer = WORD(dlg.m_nNummer);
    eintrag.text = dlg.m_strText;
    eintrag.datum = DatumJetzt();
    m_pDoc->GetTextfunktionen().push_back(eintrag);
    m_Liste.SetCurSel(NeueZeile(eintrag.nummer));
    m_pDoc->SetModifiedFlag();
}

void CTextbausteinVerzeichnisDlg::OnBearbeiten() {
    const int zeile = m_Liste.GetCurSel();
    Eintrag* eintrag = zeile < 0 ? nullptr : Finde(m_pDoc, WORD(m_Liste.GetItemData(zeile)));
    if (eintrag == nullptr) {
        return;
    }
    const WORD alteNummer = eintrag->nummer;
    CTextbausteinDlg dlg(this);
    dlg.m_nNummer = alteNummer;
    dlg.m_strText = eintrag->text;
    for (;;) {
        if (dlg.DoModal() != IDOK) {
            return;
        }
        if (dlg.m_nNummer == alteNummer && dlg.m_strText == eintrag->text) {
            return;
        }
        if (dlg.m_nNummer == alteNummer || !MeldeVorhanden(dlg.m_nNummer)) {
            break;
        }
    }
    eintrag->nummer = WORD(dlg.m_nNummer);
    eintrag->text = dlg.m_strText;
    eintrag->datum = DatumJetzt();
    m_Liste.DeleteString(UINT(zeile));
    m_Liste.SetCurSel(NeueZeile(eintrag->nummer));
    // The edit is part of the design like an addition: saving must not be
    // skipped for it.
    m_pDoc->SetModifiedFlag();
}

void CTextbausteinVerzeichnisDlg::OnLoeschen() {
    const int zeile = m_Liste.GetCurSel();
    if (zeile < 0 || m_pDoc == nullptr) {
        return;
    }
    const WORD nummer = WORD(m_Liste.GetItemData(zeile));
    if (AfxMessageBox(Meldung(IDS_TB_LOESCHEN, nummer), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    m_Liste.DeleteString(UINT(zeile));
    auto& liste = m_pDoc->GetTextfunktionen();
    liste.erase(std::remove_if(liste.begin(), liste.end(), [nummer](const Eintrag& e) { return e.nummer == nummer; }),
                liste.end());
    m_pDoc->SetModifiedFlag();
}

void CTextbausteinVerzeichnisDlg::OnDoppelklick() {
    OnOK();
}
