#include "controls/bilder/VorlagebildDlg.h"

#include "controls/bilder/PictureFileDialog.h"
#include "controls/bilder/PictureUiResources.h"
#include "pictures/DibImage.h"
#include "platform/core/File.h"

#include <string>

BEGIN_MESSAGE_MAP(CVorlagebildDlg, CDialog)
ON_COMMAND(IDC_VB_BROWSE, &CVorlagebildDlg::OnBrowse)
ON_COMMAND(IDC_VB_RELOAD, &CVorlagebildDlg::OnReload)
END_MESSAGE_MAP()

CVorlagebildDlg::CVorlagebildDlg(CWnd* pParent) : CDialog(IDD_VORLAGEBILD, pParent) {}

BOOL CVorlagebildDlg::OnInitDialog() {
    m_preview.SubclassDlgItem(IDC_PICTURE_PREVIEW, this);
    CDialog::OnInitDialog();
    if (m_bReadOnly) {
        for (int id : {IDOK, IDC_VB_RELOAD, IDC_VB_BROWSE, IDC_VB_PATH, IDC_VB_SAVE_IN_DESIGN}) {
            if (CWnd* control = GetDlgItem(id)) {
                control->EnableWindow(FALSE);
            }
        }
    }
    CenterWindow();
    return TRUE;
}

// A path or flag that differs after the exchange marks the picture changed.
void CVorlagebildDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    const CString pathBefore = m_strPath;
    const int saveBefore = m_bSaveInDesign;
    DDX_Text(pDX, IDC_VB_PATH, m_strPath);
    DDX_Check(pDX, IDC_VB_SAVE_IN_DESIGN, m_bSaveInDesign);
    if (pDX->m_bSaveAndValidate && (m_strPath != pathBefore || m_bSaveInDesign != saveBefore)) {
        m_bChanged = 1;
    }
}

// The chooser starts in the picture's folder with its name, and leaves the
// profile alone; the preview is not reloaded (that is "Aktualisieren").
void CVorlagebildDlg::OnBrowse() {
    UpdateData(TRUE);
    const std::string path = m_strPath.str();
    const size_t separator = path.find_last_of("\\/");
    const CString name = separator == std::string::npos ? m_strPath : CString(path.substr(separator + 1).c_str());
    CPictureFileDialog chooser(this, name.str().c_str());
    chooser.m_strInitialDir = PictureFolderOf(m_strPath);
    chooser.m_bSaveInDesign = m_bSaveInDesign;
    chooser.m_bWriteBack = FALSE;
    if (chooser.DoModal() != IDOK) {
        return;
    }
    m_bSaveInDesign = chooser.GetSaveInDesign();
    m_bReduceColors = BYTE(chooser.GetReduceColors());
    m_strPath = chooser.GetPathName();
    UpdateData(FALSE);
    m_bChanged = 1;
}

// A file that cannot be read leaves the preview as it was.
void CVorlagebildDlg::OnReload() {
    UpdateData(TRUE);
    if (m_strPath.IsEmpty()) {
        return;
    }
    CWaitCursor wait;
    CFile file;
    if (!file.Open(m_strPath.str().c_str(), CFile::modeRead)) {
        return;
    }
    CDibImage read;
    if (read.LoadFromFile(file) == 0) {
        return;
    }
    m_preview.SetImageCopy(read);
    m_bChanged = 1;
}
