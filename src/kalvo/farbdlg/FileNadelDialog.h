#pragma once
// The file chooser for needle-colour tables: one row more below the file
// type, a label and a two-digit number, the needles to save (and mark as
// used). An empty or zero number gives 19.

#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/dialogs/FileDialog.h"

class CFileNadelDialog : public CFileDialog {
public:
    static constexpr int kVorgabe = 19;
    static constexpr int IDC_ANZAHL = 1001;
    static constexpr int IDC_LABEL = 1002;

    CFileNadelDialog(BOOL oeffnen, LPCTSTR endung, LPCTSTR name, DWORD flags, LPCTSTR filter,
                     CWnd* parent);

    int m_nNadeln = kVorgabe;
    CString m_strLabel;

protected:
    void OnInitDone() override;
    BOOL OnFileNameOK() override;

private:
    CEdit m_Anzahl;
    CStatic m_Label;
};
