/*
 * Keeps the list box of a record directory in step with record numbers. Each row carries its
 * number twice, as the padded key text for finding and ordering and as item data for drawing and
 * selection. Painting goes from the list to the derived dialog's Spalten and on to
 * ZeichneVerzeichnisZeile, so a row shows the record's current values.
 */
#include "dialogs/verzeichnis/VerzeichnisDlg.h"

#include "platform/gdi/Resources.h"
#include "shell/helpers/StringHelpers.h"

IMPLEMENT_DYNAMIC(CVerzeichnisDlg, CDialog)

namespace {

CString Meldung(UINT id, unsigned nummer) {
    CString text;
    FormatString(text, LoadResourceString(id), nummer);
    return text;
}

}  // namespace

CVerzeichnisDlg::CVerzeichnisDlg(UINT nIDTemplate, CWnd* parent) : CDialog(nIDTemplate, parent) {}

void CVerzeichnisDlg::CListe::DrawItem(LPDRAWITEMSTRUCT item) {
    // An item id of -1 comes from an empty list that has the focus; there is no record to draw
    // then.
    if (item == nullptr || item->itemID == UINT(-1) || m_pDlg == nullptr) {
        return;
    }
    ZeichneVerzeichnisZeile(*item, m_pDlg->Spalten(unsigned(item->itemData)));
}

// The back pointer is set first, so that drawing can reach the dialog as soon as the control is
// subclassed.
void CVerzeichnisDlg::SubclassListe(int id) {
    m_Liste.m_pDlg = this;
    m_Liste.SubclassDlgItem(id, this);
}

int CVerzeichnisDlg::NeueZeile(unsigned nummer) {
    const int zeile = m_Liste.AddString(Schluessel(nummer));
    m_Liste.SetItemData(zeile, nummer);
    return zeile;
}

// The new number may sort elsewhere, so the selection uses the index returned by NeueZeile, not
// the old one.
void CVerzeichnisDlg::ErsetzeZeile(int zeile, unsigned nummer) {
    m_Liste.DeleteString(UINT(zeile));
    m_Liste.SetCurSel(NeueZeile(nummer));
}

bool CVerzeichnisDlg::MeldeVorhanden(unsigned nummer, UINT meldung) const {
    if (m_Liste.FindStringExact(-1, Schluessel(nummer)) < 0) {
        return false;
    }
    AfxMessageBox(Meldung(meldung, nummer), MB_OK | MB_ICONEXCLAMATION);
    return true;
}

// Only the row goes; the record itself is left to the caller, who gets its number. The number is
// also written when the answer is No, but not when nothing is selected.
bool CVerzeichnisDlg::LoescheAusgewaehlte(UINT frage, unsigned& nummer) {
    const int zeile = m_Liste.GetCurSel();
    if (zeile < 0 || m_pDoc == nullptr) {
        return false;
    }
    nummer = unsigned(m_Liste.GetItemData(zeile));
    if (AfxMessageBox(Meldung(frage, nummer), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return false;
    }
    m_Liste.DeleteString(UINT(zeile));
    return true;
}

unsigned CVerzeichnisDlg::AusgewaehlteNummer(unsigned keine) const {
    const int zeile = m_Liste.GetCurSel();
    return zeile < 0 ? keine : unsigned(m_Liste.GetItemData(zeile));
}
