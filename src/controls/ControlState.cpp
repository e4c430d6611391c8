/*
 * Returns the control kit's shared state to its start values through each control's own reset. The
 * please-wait display is removed altogether, so a test that needs it must call
 * CBitteWartenAnzeige::Install again.
 */
#include "controls/ControlState.h"

#include "controls/AutoRepeatButton.h"
#include "controls/BitteWartenFenster.h"
#include "controls/ErrorBox.h"
#include "controls/FolderDialog.h"
#include "controls/InitDialogBar.h"
#include "controls/KeyNavEdit.h"
#include "controls/LinkOpener.h"
#include "controls/ParaEditCheck.h"

void ResetControlStatesForTests() {
    CBitteWartenAnzeige::Uninstall();
    g_ErrorBox.SetCaption(CString());
    paraedit::ResetForTests();
    CAutoRepeatButton::ResetForTests();
    CKeyNavEdit::ResetForTests();
    SetLinkOpener(nullptr);
    CFolderDialog::SetFontFoldersForTests({});
    CInitDialogBar::ResetBarsForTests();
}
