#pragma once
// The application object: exactly one lives while the program runs (a
// static object of the program's class). It starts the program
// (InitInstance), runs the message loop with idle processing, ends it
// (ExitInstance), holds the main window, the document templates, the
// program profile and the recently-used file list, and is the last target
// of the command routing.

#include "platform/core/Position.h"
#include "platform/core/String.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/UiTypes.h"

#include <memory>
#include <string>
#include <vector>

class CCmdUI;
class CDocTemplate;
namespace ui {
class HelpWindow;
}
class CDocument;
class CWnd;

// WinHelp commands the program names.
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
constexpr UINT HELP_FINDER = 0x000B;

// Help ids: a command's is its id plus HID_BASE_COMMAND, a window's (a
// frame's or dialog's) its resource id plus HID_BASE_RESOURCE, a control's
// its id plus HID_BASE_CONTROL.
constexpr DWORD_PTR HID_BASE_COMMAND = 0x10000;
constexpr DWORD_PTR HID_BASE_RESOURCE = 0x20000;
constexpr DWORD_PTR HID_BASE_CONTROL = 0x50000;
// The help key's command (F1): the help of the active window.
constexpr UINT ID_HELP = 0xE146;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
    DECLARE_MESSAGE_MAP()
public:
    // Becomes the application object (AfxGetApp) for its lifetime.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    CWnd* m_pMainWnd = nullptr;
    // The title (message box captions); the name given, else "Quillet".
    LPCTSTR m_pszAppName = nullptr;
    // The program profile; replace it through SetProfileName.
    LPCTSTR m_pszProfileName = nullptr;
    // The help file WinHelp names.
    CString m_strHelpFilePath;

    // --- running ------------------------------------------------------------------------
    virtual BOOL InitInstance();
    // The message loop until WM_QUIT, with idle processing; ExitInstance's answer.
    virtual int Run();
    // Called when the loop runs out of messages, again with a rising count
    // while it answers TRUE, from 0 after new input. Count 0 updates the
    // command state of the main window and the windows it owns; count 1
    // frees the temporary window and menu wrappers (and answers FALSE).
    virtual BOOL OnIdle(LONG lCount);
    // Saves the recently-used list; the WM_QUIT exit code.
    virtual int ExitInstance();

    // --- the program profile --------------------------------------------------------------
    // Every profile function (these and the program-wide ones) goes to this file from now on.
    void SetProfileName(LPCTSTR lpszProfileName);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);

    // --- recently-used files (commands ID_FILE_MRU_FILE1 and up) ---------------------------
    // Reads the list of at most nMaxMRU (up to 16) files from the profile.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    // Writes it back (done by ExitInstance).
    void SaveStdProfileSettings();
    // Puts the file first (once, compared without regard to case).
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    int GetRecentFileCount() const { return int(m_recentFiles.size()); }
    CString GetRecentFile(int nIndex) const;

    // --- documents --------------------------------------------------------------------------
    // The application owns the template from now on.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& rPosition) const;
    // Asks every template for its confidence and opens through the best
    // (the first among equals); an open document of the path is activated
    // and returned.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // Asks every document to save its changes; FALSE when one was cancelled.
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    int GetOpenDocumentCount() const;
    // Lets the application's modeless windows be used (or not) while a
    // modal one runs; nests.
    void EnableModeless(BOOL bEnable);
    BOOL IsModelessEnabled() const { return m_nModelessDisabled == 0; }
    // A file name chosen by the user for saving; the base has no file
    // dialog and answers FALSE (cancelled).
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags,
                                  BOOL bOpenFileDialog, CDocTemplate* pTemplate);

    // --- help -------------------------------------------------------------------------------
    // Opens the help window on the help file m_strHelpFilePath names
    // (platform/ui/help/HelpFile.h): HELP_CONTEXT and HELP_CONTEXTPOPUP on
    // the page of the help id (the contents when it has none), HELP_QUIT
    // closes the window, every other command shows the contents. Without a
    // usable help file nothing opens. Each call is recorded for tests.
    struct HelpCall {
        DWORD_PTR data;
        UINT command;
    };
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    const std::vector<HelpCall>& GetHelpCalls() const { return m_helpCalls; }
    // The help window, nullptr before the first help was shown.
    ui::HelpWindow* GetHelpWindow() const { return m_helpWindow.get(); }

protected:
    // The exit command: the main window closes as by its close button.
    void OnAppExit();
    void OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    // The help key: the help of the active frame's window (the main frame's
    // active child, else the main frame), by its resource's help id.
    void OnHelp();

private:
    friend class CWinAppIdle;
    std::string m_strAppName;
    std::string m_strProfileName;
    std::vector<CDocTemplate*> m_templates;  // owned
    std::vector<std::string> m_recentFiles;
    UINT m_nMaxMRU = 0;  // 0: no list loaded
    int m_nModelessDisabled = 0;
    int m_nExitCode = 0;
    std::vector<HelpCall> m_helpCalls;
    std::unique_ptr<ui::HelpWindow> m_helpWindow;
};

CWinApp* AfxGetApp();
// The application's main window, or nullptr.
CWnd* AfxGetMainWnd();
// Runs the application object: InitInstance, then Run; ExitInstance alone
// when the start failed. The program's exit code.
int AfxWinMain();

// The name of a window class with these properties, the same name for the
// same properties; the names stay known for the process's lifetime.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);
// The class name a window was created with (frames and views record theirs;
// empty for other windows).
CString GetWindowClassName(HWND hWnd);
void SetWindowClassName(HWND hWnd, LPCTSTR lpszClassName);
// The first top-level window of the class (nullptr: any) and title
// (nullptr: any), or nullptr.
HWND FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName);
