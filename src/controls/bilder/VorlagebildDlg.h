#pragma once
// "Vorlagebild Eigenschaften": the file name and a preview of a template
// picture; another file can be picked, the file read again, and whether the
// picture is stored inside the design chosen. The caller sets the members
// and gives the preview a copy of the picture (m_preview.SetImageCopy)
// before DoModal; after OK it reads the changed flag, the path, the two
// flags and the preview's picture.

#include "controls/bilder/PicturePreview.h"
#include "platform/ui/dialogs/Dialog.h"

class CVorlagebildDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    explicit CVorlagebildDlg(CWnd* pParent = nullptr);

    CPicturePreview m_preview;
    CString m_strPath;
    int m_bSaveInDesign = 0;
    BYTE m_bReduceColors = 0;
    // A picture from a scanner or the clipboard has no file to pick or read.
    BYTE m_bReadOnly = 0;
    BYTE m_bChanged = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBrowse();
    void OnReload();
};
