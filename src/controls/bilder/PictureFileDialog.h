#pragma once
// The file chooser for pictures: beside the file list a preview of the
// selected file (or why it cannot be read) and four check boxes kept in the
// program profile: "Vorschau", "im Muster speichern", "auf 256 Farben
// reduzieren" and "Automatisch bei neuem Muster aufrufen". The settings and
// the chosen file's folder are written back when the dialog has run,
// cancelled too, unless the opener switched that off.

#include "controls/bilder/PicturePreview.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/dialogs/FileDialog.h"

class CPictureFileDialog : public CFileDialog {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr const char* kFilter =
        "(*.BMP;*.DIB;*.PCX;*.GIF;*.TIF;*.JPG;*.PNG)|*.BMP;*.DIB;*.PCX;*.GIF;*.TIF;*.JPG;*.JPEG;*.PNG|"
        "Bitmap (*.BMP;*.DIB)|*.BMP;*.DIB|Paintbrush (*.PCX)|*.PCX|CompuServe GIF (*.GIF)|*.GIF|"
        "TIFF (*.TIF)|*.TIF|JPEG (*.JPG,*.JPEG)|*.JPG;*.JPEG|Portable Network Graphics (*.PNG)|*.PNG|"
        "Metafile (*.EMF)|*.EMF||";
    // How much wider than the file list's right edge the chooser must be.
    static constexpr int kWidening = 170;
    static constexpr int kGap = 10;

    explicit CPictureFileDialog(CWnd* pParentWnd = nullptr, LPCTSTR lpszFileName = nullptr);

    INT_PTR DoModal() override;
    int GetSaveInDesign() const { return m_bSaveInDesign; }
    int GetReduceColors() const { return m_bReduceColors; }

    // The settings, read from the profile by the constructor.
    int m_bLoadAtNewDesign = 1;
    int m_bSaveInDesign = 1;
    int m_bReduceColors = 1;
    CString m_strInitialDir;
    int m_bShowPreview = 1;
    // Whether the settings go back to the profile (the properties dialog
    // switches it off).
    BOOL m_bWriteBack = TRUE;

    CPicturePreview m_preview;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitDone() override;
    void OnFileNameChange() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnVorschau();

private:
    CButton m_vorschau;

    void UpdatePreview();
    // Places the preview and the check boxes right of the chooser's file list.
    void Layout();
    CString SelectedPath() const;
    void WriteSettings(INT_PTR result);
};

// The folder of a path: the text before its last separator ("\" or "/").
CString PictureFolderOf(const CString& path);
