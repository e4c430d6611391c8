#pragma once
// Choosing a folder with the layer's file chooser: the name and type fields
// are hidden, OK reads "Select" and takes the folder shown. The system's
// font folders cannot be chosen. The process's working directory is never
// changed.

#include "platform/ui/dialogs/FileDialog.h"

#include <QStringList>

class CFolderDialog : public CFileDialog {
    DECLARE_DYNAMIC(CFolderDialog)
public:
    // folder: the start folder in, the chosen (or last browsed) folder out;
    // it must outlive the dialog.
    CFolderDialog(CString* folder, LPCTSTR pattern, DWORD flags);
    void SetTexts(LPCTSTR caption, LPCTSTR buttonText);

    const CString& GetStartFolder() const { return m_strStart; }

    // The folders refused (the desktop's font folders); tests redirect them
    // (an empty list: the desktop's again).
    static QStringList FontFolders();
    static void SetFontFoldersForTests(const QStringList& folders);

protected:
    void OnInitDone() override;
    void OnFolderChange() override;

private:
    CString* m_pFolder;
    CString m_strStart;
    const CString m_strInitial;  // what the chooser opens in
    CString m_strOkText = "Select";
    CString m_strCaption = "Choose folder";

    void ArrangeControls();
    static LRESULT FolderProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool IsFontFolder(const CString& folder) const;
};
