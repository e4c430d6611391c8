#pragma once
// A dialog with the colour editor: the field's and the bar's messages and
// the six edits' change notices go to the editor.

#include "kalvo/farbdlg/FarbEditor.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/dialogs/Dialog.h"

class CFarbEditorDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    CFarbEditorDlg(UINT vorlage, CWnd* parent) : CDialog(vorlage, parent) {}
    CFarbEditor& Editor() { return m_Editor; }

protected:
    LRESULT OnFarbFeld(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelligkeit(WPARAM wParam, LPARAM lParam);
    // The edits' change notices, hue to blue.
    void OnFarbe();
    void OnSaettigung();
    void OnHell();
    void OnRot();
    void OnGruen();
    void OnBlau();

    CFarbEditor m_Editor;
};
