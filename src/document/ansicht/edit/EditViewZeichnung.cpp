// The design view's side of the help-line editor.

#include "document/ansicht/edit/EditView.h"
#include "platform/core/Tick.h"

CHelplineEditor& CEdit_View::GetHelplineEditor() {
    m_HelplineEditor.SetView(this);
    return m_HelplineEditor;
}

DWORD CEdit_View::GetTickZeit() const {
    return ::GetTickCount();
}
