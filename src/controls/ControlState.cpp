#include "dialogs/controls/ControlState.h"

#include "dialogs/controls/AutoRepeatButton.h"
#include "dialogs/controls/BitteWartenFenster.h"
#include "dialogs/controls/ErrorBox.h"
#include "dialogs/controls/FolderDialog.h"
#include "dialogs/controls/InitDialogBar.h"
#include "dialogs/controls/KeyNavEdit.h"
#include "dialogs/controls/LinkOpener.h"
#include "dialogs/controls/ParaEditCheck.h"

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
