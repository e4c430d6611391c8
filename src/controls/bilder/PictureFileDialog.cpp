/*
 * Runs a file chooser extended by a dialog template with a picture preview and four check boxes.
 * The constructor reads the settings from the profile, OnInitDialog and OnInitDone attach and
 * place the controls, and each change of the file name or of the preview box ends in
 * UpdatePreview. OnDestroy copies the boxes into the members while their windows still exist;
 * DoModal writes those members to the profile once the chooser has returned.
 */
#include "controls/bilder/PictureFileDialog.h"

#include "controls/bilder/PictureUiResources.h"
#include "pictures/DibImage.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"

#include <algorithm>
#include <string>

BEGIN_MESSAGE_MAP(CPictureFileDialog, CFileDialog)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_COMMAND(IDC_PF_VORSCHAU, &CPictureFileDialog::OnVorschau)
END_MESSAGE_MAP()

namespace {

constexpr const char* kSettings = "Einstellungen";
constexpr const char* kPicture = "BackgroundPicture";

// A flag without a profile entry counts as set, because the default is 1. Other nonzero values are
// reduced to 1.
int ProfileFlag(const char* section, const char* key) {
    return GetProfileInt(section, key, 1) != 0 ? 1 : 0;
}

}  // namespace

CString PictureFolderOf(const CString& path) {
    const std::string text = path.str();
    // Either separator counts, whichever comes last: "pics/old\a.bmp" gives "pics/old". A bare
    // "a.bmp" gives an empty folder, which WriteSettings does not store.
    const size_t separator = text.find_last_of("\\/");
    return separator == std::string::npos ? CString() : CString(text.substr(0, separator).c_str());
}

CPictureFileDialog::CPictureFileDialog(CWnd* pParentWnd, LPCTSTR lpszFileName)
    : CFileDialog(TRUE, nullptr, lpszFileName,
                  OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST | OFN_EXPLORER | OFN_ENABLESIZING, kFilter,
                  pParentWnd) {
    m_ofn.Flags |= OFN_ENABLETEMPLATE;
    m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_PICTURE_FILE);
    m_bLoadAtNewDesign = ProfileFlag(kSettings, "LoadBMPAtNewDesign");
    m_bSaveInDesign = ProfileFlag(kPicture, "SaveBitmapInDesign");
    m_bReduceColors = ProfileFlag(kPicture, "FarbenReduzieren");
    m_strInitialDir = GetProfileString(kPicture, "Path", "").c_str();
    m_bShowPreview = ProfileFlag(kPicture, "ShowPreview");
}

INT_PTR CPictureFileDialog::DoModal() {
    m_ofn.lpstrInitialDir = m_strInitialDir.IsEmpty() ? nullptr : m_strInitialDir.str().c_str();
    const INT_PTR result = CFileDialog::DoModal();
    // This must follow the base call: OnDestroy fills the members during it, and the path is final
    // only after it.
    WriteSettings(result);
    return result;
}

void CPictureFileDialog::DoDataExchange(CDataExchange* pDX) {
    CFileDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_PF_LOAD_AT_NEW, m_bLoadAtNewDesign);
    DDX_Check(pDX, IDC_PF_SAVE_IN_DESIGN, m_bSaveInDesign);
    DDX_Check(pDX, IDC_PF_REDUCE_COLORS, m_bReduceColors);
}

BOOL CPictureFileDialog::OnInitDialog() {
    // The template creates plain windows; subclassing ties them to the members. Until then
    // m_preview.m_hWnd is null, which Layout and UpdatePreview take as the sign to do nothing.
    m_preview.SubclassDlgItem(IDC_PICTURE_PREVIEW, this);
    m_vorschau.SubclassDlgItem(IDC_PF_VORSCHAU, this);
    CFileDialog::OnInitDialog();
    m_vorschau.SetCheck(m_bShowPreview ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

// The chooser grows until the preview and the boxes fit right of its list.
void CPictureFileDialog::OnInitDone() {
    CWnd* chooser = GetParent();
    if (chooser == nullptr) {
        return;
    }
    CRect client;
    chooser->GetClientRect(&client);
    CRect window;
    chooser->GetWindowRect(&window);
    // Both rectangles are taken before the chooser grows. With a client width of 420 and a window
    // width of 436, the chooser becomes 606 wide and this dialog 590, so both gain the same 170
    // pixels.
    const int needed = client.Width() + kWidening;
    chooser->SetWindowPos(nullptr, 0, 0, window.Width() + kWidening, window.Height(),
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(nullptr, 0, 0, needed, client.Height() + kGap, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
    UpdatePreview();
}

void CPictureFileDialog::OnSize(UINT, int, int) {
    Layout();
}

void CPictureFileDialog::Layout() {
    CWnd* chooser = GetParent();
    // WM_SIZE can arrive before OnInitDialog has attached the preview.
    if (chooser == nullptr || m_preview.m_hWnd == nullptr) {
        return;
    }
    CWnd* list = chooser->GetDlgItem(lst2);
    if (list == nullptr) {
        list = chooser->GetDlgItem(lst1);
    }
    if (list == nullptr) {
        return;
    }
    CRect listRect;
    list->GetWindowRect(&listRect);
    // The list belongs to the chooser but the preview and boxes to this dialog, so the rectangle
    // goes through screen coordinates. A list ending at 400 with top 40 and a preview 120 high put
    // the column at x 410 and the first box at y 170.
    ScreenToClient(&listRect);
    const int x = listRect.right + kGap;
    int y = listRect.top;
    CRect rect;
    m_preview.GetWindowRect(&rect);
    m_preview.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    y += rect.Height() + kGap;
    for (int id : {IDC_PF_VORSCHAU, IDC_PF_SAVE_IN_DESIGN, IDC_PF_REDUCE_COLORS, IDC_PF_LOAD_AT_NEW}) {
        // A box that the template lacks takes up no room in the column.
        if (CWnd* box = GetDlgItem(id)) {
            box->GetWindowRect(&rect);
            box->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            y += rect.Height();
        }
    }
}

// Works from the text in the chooser's name field, so it follows the user while the dialog is
// still open. An empty result tells UpdatePreview that there is nothing to load.
CString CPictureFileDialog::SelectedPath() const {
    CString name;
    if (const CWnd* chooser = GetParent()) {
        chooser->GetDlgItemText(edt1, name);
    }
    name.Trim();
    if (name.IsEmpty()) {
        return name;
    }
    if (name[0] == '/' || name[0] == '\\') {
        return name;
    }
    return GetFolderPath() + "/" + name;
}

void CPictureFileDialog::OnFileNameChange() {
    UpdatePreview();
}

void CPictureFileDialog::OnVorschau() {
    UpdatePreview();
}

void CPictureFileDialog::UpdatePreview() {
    if (m_preview.m_hWnd == nullptr) {
        return;
    }
    if (m_vorschau.GetCheck() == BST_CHECKED) {
        const CString path = SelectedPath();
        // The file is loaded straight into the preview's picture, which the preview does not
        // notice; hence the Invalidate at the end. Status 0 clears the message and a positive
        // status selects one, while the -1 for an empty name leaves the text alone.
        const int status = path.IsEmpty() ? -1 : LoadPictureFile(path.str().c_str(), *m_preview.GetImage());
        if (status == 0) {
            m_preview.m_strText = "";
        } else if (status > 0) {
            if (const UINT id = GetPictureErrorId(status)) {
                m_preview.m_strText = LoadResourceString(id);
            }
        }
    } else {
        m_preview.GetImage()->Clear();
        m_preview.m_strText = "";
    }
    m_preview.Invalidate();
}

void CPictureFileDialog::OnDestroy() {
    if (m_vorschau.m_hWnd != nullptr) {
        // The preview box is not part of DoDataExchange, so it is read by hand here, just as
        // OnInitDialog sets it by hand.
        m_bShowPreview = m_vorschau.GetCheck() == BST_CHECKED ? 1 : 0;
    }
    UpdateData(TRUE);
    CFileDialog::OnDestroy();
}

void CPictureFileDialog::WriteSettings(INT_PTR result) {
    if (!m_bWriteBack) {
        return;
    }
    WriteProfileInt(kSettings, "LoadBMPAtNewDesign", m_bLoadAtNewDesign ? 1 : 0);
    WriteProfileInt(kPicture, "SaveBitmapInDesign", m_bSaveInDesign ? 1 : 0);
    WriteProfileInt(kPicture, "FarbenReduzieren", m_bReduceColors ? 1 : 0);
    WriteProfileInt(kPicture, "ShowPreview", m_bShowPreview ? 1 : 0);
    // The check boxes are stored after a cancel too, but the folder only after OK, since only then
    // has a file been chosen.
    if (result == IDOK) {
        const CString folder = PictureFolderOf(GetPathName());
        if (!folder.IsEmpty()) {
            WriteProfileString(kPicture, "Path", folder.str().c_str());
        }
    }
}
