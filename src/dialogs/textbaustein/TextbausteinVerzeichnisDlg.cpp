#include "dialogs/textbaustein/TextbausteinVerzeichnisDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "dialogs/textbaustein/TextbausteinDlg.h"
#include "dialogs/verzeichnis/VerzeichnisZeile.h"
#include "document/EditDoc.h"
#include "platform/gdi/Resources.h"
#include "shell/helpers/StringHelpers.h"

IMPLEMENT_DYNAMIC(CTextbausteinVerzeichnisDlg, CVerzeichnisDlg)

BEGIN_MESSAGE_MAP(CTextbausteinVerzeichnisDlg, CVerzeichnisDlg)
ON_COMMAND(IDC_TBV_NEU, &CTextbausteinVerzeichnisDlg::OnNeu)
ON_COMMAND(IDC_TBV_BEARBEITEN, &CTextbausteinVerzeichnisDlg::OnBearbeiten)
ON_COMMAND(IDC_TBV_LOESCHEN, &CTextbausteinVerzeichnisDlg::OnLoeschen)
ON_CONTROL(LBN_DBLCLK, IDC_TBV_LISTE, &CTextbausteinVerzeichnisDlg::OnDoppelklick)
END_MESSAGE_MAP()

namespace {

using Eintrag = CEdit_Doc::TextfunktionEintrag;

}  // namespace

CTextbausteinVerzeichnisDlg::CTextbausteinVerzeichnisDlg(CWnd* parent)
    : CVerzeichnisDlg(IDD_TEXTBAUSTEIN_VERZEICHNIS, parent) {
    AddTextbausteinResources();
}

CString CTextbausteinVerzeichnisDlg::NamenText(const CString& text) {
    const int zeilenEnde = text.FindOneOf("\r\n");
    return text.Left(std::min(zeilenEnde < 0 ? text.GetLength() : zeilenEnde, kNamenLaenge));
}

VerzeichnisSpalten CTextbausteinVerzeichnisDlg::Spalten(unsigned nummer) const {
    VerzeichnisSpalten spalten;
    const Eintrag* eintrag = m_pDoc != nullptr ? FindeEintrag(m_pDoc->GetTextfunktionen(), nummer) : nullptr;
    if (eintrag != nullptr) {
        FormatString(spalten.nummer, "%u", unsigned(eintrag->nummer));
        spalten.name = NamenText(eintrag->text);
        FormatString(spalten.anzahl, "%d", eintrag->text.GetLength());
        spalten.datum = FormatiereDatum(eintrag->datum);
    }
    return spalten;
}

BOOL CTextbausteinVerzeichnisDlg::OnInitDialog() {
    SubclassListe(IDC_TBV_LISTE);
    return CDialog::OnInitDialog();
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
    m_nSelected = WORD(AusgewaehlteNummer(kKeine));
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
        if (!MeldeVorhanden(dlg.m_nNummer, IDS_TB_EXISTIERT)) {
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
    Eintrag* eintrag =
        zeile < 0 || m_pDoc == nullptr ? nullptr : FindeEintrag(m_pDoc->GetTextfunktionen(), AusgewaehlteNummer(0));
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
        if (dlg.m_nNummer == alteNummer || !MeldeVorhanden(dlg.m_nNummer, IDS_TB_EXISTIERT)) {
            break;
        }
    }
    eintrag->nummer = WORD(dlg.m_nNummer);
    eintrag->text = dlg.m_strText;
    eintrag->datum = DatumJetzt();
    ErsetzeZeile(zeile, eintrag->nummer);
    // The edit is part of the design like an addition: saving must not be
    // skipped for it.
    m_pDoc->SetModifiedFlag();
}

void CTextbausteinVerzeichnisDlg::OnLoeschen() {
    unsigned nummer = 0;
    if (LoescheAusgewaehlte(IDS_TB_LOESCHEN, nummer)) {
        EntferneEintrag(m_pDoc->GetTextfunktionen(), nummer);
        m_pDoc->SetModifiedFlag();
    }
}

void CTextbausteinVerzeichnisDlg::OnDoppelklick() {
    OnOK();
}
