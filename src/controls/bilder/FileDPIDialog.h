#pragma once
// The save chooser of the picture export: the file chooser with a
// resolution field (id 1001, at most 3 digits) and its label (1002) in the
// row below the file type, placed relative to the chooser's own name edit,
// type combo box and type label. The typed resolution is read back when the
// chooser closes; an empty field or 0 gives the default.

#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/dialogs/FileDialog.h"

constexpr int IDC_DPI_EDIT = 1001;
constexpr int IDC_DPI_LABEL = 1002;

class CFileDPIDialog : public CFileDialog {
    DECLARE_DYNAMIC(CFileDPIDialog)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kStandardDPI = 150;
    // Characters the resolution field takes.
    static constexpr int kDPIStellen = 3;
    // The field's horizontal place from the type combo box's left edge.
    static constexpr int kFeldLinks = 30;
    static constexpr int kFeldRechts = 60;

    CFileDPIDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                   LPCTSTR lpszFilter, CWnd* pParentWnd);

    // A typed resolution: decimal digits; anything that gives 0 is the default.
    static int LiesDPI(const char* text);

    CString m_strLabel;
    CStatic m_Label;
    CEdit m_DPI;
    int m_nDPI = kStandardDPI;

protected:
    void OnInitDone() override;
    BOOL OnFileNameOK() override;
    void OnDestroy();

private:
    void NimmDPI();
};
