/*
 * Runs a modal dialog around the embedded colour editor m_Editor. The editor's own messages and
 * the change notices of the six edits are passed straight on to it, so the dialog keeps no working
 * colour itself. m_farbe carries the start colour into the editor when the dialog opens and the
 * chosen colour out on OK; after a cancel it still holds what the caller set.
 */
#include "muster/farbdlg/FarbeEinstellenDlg.h"

#include "muster/farbdlg/FarbDlgTexte.h"

BEGIN_MESSAGE_MAP(CFarbeEinstellenDlg, CDialog)
ON_MESSAGE(UM_FARBFELD, &CFarbeEinstellenDlg::OnFarbFeld)
ON_MESSAGE(UM_HELLIGKEIT, &CFarbeEinstellenDlg::OnHelligkeit)
ON_CONTROL(EN_CHANGE, IDC_FE_FARBE, &CFarbeEinstellenDlg::OnFarbe)
ON_CONTROL(EN_CHANGE, IDC_FE_SAETTIGUNG, &CFarbeEinstellenDlg::OnSaettigung)
ON_CONTROL(EN_CHANGE, IDC_FE_HELL, &CFarbeEinstellenDlg::OnHell)
ON_CONTROL(EN_CHANGE, IDC_FE_ROT, &CFarbeEinstellenDlg::OnRot)
ON_CONTROL(EN_CHANGE, IDC_FE_GRUEN, &CFarbeEinstellenDlg::OnGruen)
ON_CONTROL(EN_CHANGE, IDC_FE_BLAU, &CFarbeEinstellenDlg::OnBlau)
END_MESSAGE_MAP()

CFarbeEinstellenDlg::CFarbeEinstellenDlg(UINT vorlage, CWnd* parent)
    : CDialog(vorlage, parent), m_sprache(int(vorlage) - int(IDD_FARBE_EINSTELLEN)) {
    // The language is the template's offset from the base: IDD_FARBE_EINSTELLEN + 2 gives
    // m_sprache 2.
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
    // Read before the base class ends the dialog, and only on this path.
    m_farbe = m_Editor.RgbFarbe();
    CDialog::OnOK();
}

LRESULT CFarbeEinstellenDlg::OnFarbFeld(WPARAM, LPARAM lParam) {
    m_Editor.NachFeld(lParam);
    return 0;
}

LRESULT CFarbeEinstellenDlg::OnHelligkeit(WPARAM, LPARAM lParam) {
    m_Editor.NachBalken(lParam);
    return 0;
}

void CFarbeEinstellenDlg::OnFarbe() { m_Editor.NachEdit(IDC_FE_FARBE); }
void CFarbeEinstellenDlg::OnSaettigung() { m_Editor.NachEdit(IDC_FE_SAETTIGUNG); }
void CFarbeEinstellenDlg::OnHell() { m_Editor.NachEdit(IDC_FE_HELL); }
void CFarbeEinstellenDlg::OnRot() { m_Editor.NachEdit(IDC_FE_ROT); }
void CFarbeEinstellenDlg::OnGruen() { m_Editor.NachEdit(IDC_FE_GRUEN); }
void CFarbeEinstellenDlg::OnBlau() { m_Editor.NachEdit(IDC_FE_BLAU); }
