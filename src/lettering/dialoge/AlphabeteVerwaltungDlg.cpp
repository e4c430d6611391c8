/*
 * Fills the list box once, when the dialog starts: OnInitDialog fetches the font catalogue,
 * GetAlphabete filters the titles out of it, and these go into the list in the same order.
 */
#include "lettering/dialoge/AlphabeteVerwaltungDlg.h"

#include "lettering/dialoge/LetteringResources.h"
#include "lettering/katalog/FontKatalog.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "platform/core/StringList.h"

CAlphabeteVerwaltungDlg::CAlphabeteVerwaltungDlg(CWnd* parent)
    : CDialog(IDD_ALPHABETE_VERWALTUNG, parent) {}

int CAlphabeteVerwaltungDlg::GetAlphabete(const CStringList& catalogue, CStringList& titles) {
    titles.RemoveAll();
    for (POSITION pos = catalogue.GetHeadPosition(); pos != nullptr;) {
        CString title;
        CString date;
        WORD kind = 0;
        // An entry that cannot be split is passed over, so the returned count can be smaller than
        // the catalogue.
        if (!SplitFontEntry(catalogue.GetNext(pos), title, date, kind)) {
            continue;
        }
        // Bits outside the mask are dropped, so they do not affect the comparison.
        const WORD art = WORD(kind & kSchriftArtMaske);
        if (art == kSchriftTFont || art == kSchriftRFont) {
            titles.AddTail(title);
        }
    }
    return int(titles.GetCount());
}

BOOL CAlphabeteVerwaltungDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Attaches m_Liste to the template's control; AddString needs that window.
    m_Liste.SubclassDlgItem(IDC_AV_LISTE, this);
    CStringList catalogue;
    GetFontList(catalogue);
    CStringList titles;
    GetAlphabete(catalogue, titles);
    for (POSITION pos = titles.GetHeadPosition(); pos != nullptr;) {
        m_Liste.AddString(titles.GetNext(pos));
    }
    return TRUE;
}
