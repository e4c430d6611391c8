#pragma once
// The layer's own file chooser (never the desktop's), so that the standard
// control ids callers move, hide and read exist: file list 1120, name 1152
// with label 1090, type 1136 with label 1089, folder 1137 with label 1091,
// OK 1, Cancel 2. The CFileDialog object is the child dialog inside the
// chooser (its OFN_ENABLETEMPLATE template, else an empty one), so
// GetParent() is the chooser, as callers expect.

#include "platform/ui/dialogs/Dialog.h"

#include <memory>
#include <string>
#include <vector>

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_SHOWHELP = 0x00000010;
constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_NOTESTFILECREATE = 0x00010000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_NODEREFERENCELINKS = 0x00100000;
constexpr DWORD OFN_LONGNAMES = 0x00200000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

// The chooser's control ids.
constexpr int lst1 = 1120;
constexpr int lst2 = 1121;
constexpr int edt1 = 1152;
constexpr int cmb1 = 1136;
constexpr int cmb2 = 1137;
constexpr int stc2 = 1089;
constexpr int stc3 = 1090;
constexpr int stc4 = 1091;
constexpr int chx1 = 1040;

struct OPENFILENAME {
    DWORD lStructSize = sizeof(OPENFILENAME);
    HWND hwndOwner = nullptr;
    LPCSTR lpstrFilter = nullptr;  // pairs of NUL-terminated strings, ending in two NULs
    LPSTR lpstrCustomFilter = nullptr;
    DWORD nMaxCustFilter = 0;
    DWORD nFilterIndex = 1;  // 1-based
    LPSTR lpstrFile = nullptr;
    DWORD nMaxFile = 0;
    LPSTR lpstrFileTitle = nullptr;
    DWORD nMaxFileTitle = 0;
    LPCSTR lpstrInitialDir = nullptr;
    LPCSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    WORD nFileOffset = 0;
    WORD nFileExtension = 0;
    LPCSTR lpstrDefExt = nullptr;
    LPARAM lCustData = 0;
    LPCSTR lpTemplateName = nullptr;  // MAKEINTRESOURCE(id) with OFN_ENABLETEMPLATE
};

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter: "text|patterns|text|patterns||" (patterns split by ';').
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);
    ~CFileDialog() override;

    INT_PTR DoModal() override;
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    // The folder the chooser shows (while it runs).
    CString GetFolderPath() const;
    // The chooser's controls, by id.
    void SetControlText(int nID, LPCTSTR lpsz);
    void HideControl(int nID);

    OPENFILENAME m_ofn;

protected:
    virtual void OnInitDone();
    virtual void OnFileNameChange();
    virtual void OnFolderChange();
    virtual void OnTypeChange();
    // TRUE refuses the name the user chose (the chooser stays open).
    virtual BOOL OnFileNameOK();
    const ui::DialogResource* GetTemplate() const override;

    BOOL m_bOpenFileDialog;

private:
    friend class FileChooser;
    CString m_defaultExtension;
    CString m_fileName;
    CString m_path;  // the chosen file, after IDOK
    std::vector<std::pair<CString, CString>> m_filters;  // text, patterns
    std::string m_filterStorage;
    char m_fileBuffer[1024] = {};
    mutable ui::DialogResource m_emptyChild;
    class FileChooser* m_chooser = nullptr;
};
