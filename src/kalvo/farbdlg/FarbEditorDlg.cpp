/*
 * Passes the messages of the colour field and bar, and the change notices of the six edits, on to
 * the colour editor, which does all the work. The edit handlers differ only in the id they hand to
 * NachEdit.
 */
#include "kalvo/farbdlg/FarbEditorDlg.h"

#include "kalvo/farbdlg/FarbDlgTexte.h"

// EN_CHANGE also comes when the editor sets an edit's text itself, so these handlers can run in
// the middle of its own updates.
BEGIN_MESSAGE_MAP(CFarbEditorDlg, CDialog)
ON_MESSAGE(UM_FARBFELD, &CFarbEditorDlg::OnFarbFeld)
ON_MESSAGE(UM_HELLIGKEIT, &CFarbEditorDlg::OnHelligkeit)
ON_CONTROL(EN_CHANGE, IDC_FE_FARBE, &CFarbEditorDlg::OnFarbe)
ON_CONTROL(EN_CHANGE, IDC_FE_SAETTIGUNG, &CFarbEditorDlg::OnSaettigung)
ON_CONTROL(EN_CHANGE, IDC_FE_HELL, &CFarbEditorDlg::OnHell)
ON_CONTROL(EN_CHANGE, IDC_FE_ROT, &CFarbEditorDlg::OnRot)
ON_CONTROL(EN_CHANGE, IDC_FE_GRUEN, &CFarbEditorDlg::OnGruen)
ON_CONTROL(EN_CHANGE, IDC_FE_BLAU, &CFarbEditorDlg::OnBlau)
END_MESSAGE_MAP()

LRESULT CFarbEditorDlg::OnFarbFeld(WPARAM, LPARAM lParam) {
    m_Editor.NachFeld(lParam);
    return 0;
}

LRESULT CFarbEditorDlg::OnHelligkeit(WPARAM, LPARAM lParam) {
    m_Editor.NachBalken(lParam);
    return 0;
}

void CFarbEditorDlg::OnFarbe() {
    m_Editor.NachEdit(IDC_FE_FARBE);
}
void CFarbEditorDlg::OnSaettigung() {
    m_Editor.NachEdit(IDC_FE_SAETTIGUNG);
}
void CFarbEditorDlg::OnHell() {
    m_Editor.NachEdit(IDC_FE_HELL);
}
void CFarbEditorDlg::OnRot() {
    m_Editor.NachEdit(IDC_FE_ROT);
}
void CFarbEditorDlg::OnGruen() {
    m_Editor.NachEdit(IDC_FE_GRUEN);
}
void CFarbEditorDlg::OnBlau() {
    m_Editor.NachEdit(IDC_FE_BLAU);
}
