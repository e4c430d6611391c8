/*
 * Hands one colour to the editor when the dialog opens and takes it back on OK; after Cancel
 * GetFarbe still returns the colour set before.
 */
#include "kalvo/farbdlg/FarbeEinstellenDlg.h"

#include "kalvo/farbdlg/FarbDlgTexte.h"

CFarbeEinstellenDlg::CFarbeEinstellenDlg(UINT vorlage, CWnd* parent)
    : CFarbEditorDlg(vorlage, parent), m_sprache(int(vorlage) - int(IDD_FARBE_EINSTELLEN)) {
    farbdlg::AddResources();
}

BOOL CFarbeEinstellenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    m_Editor.Verbinde(this);
    m_Editor.Setze(m_farbe);
    return TRUE;
}

void CFarbeEinstellenDlg::OnOK() {
    m_farbe = m_Editor.RgbFarbe();
    CDialog::OnOK();
}
