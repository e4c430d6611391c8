/*
 * Holds the application object's state and the work on it: profile access, the recently-used file
 * list, the document templates and the help window. The constructor registers the object in g_app,
 * which the Afx functions read, and AfxWinMain drives it from InitInstance to ExitInstance. The
 * recent list is read by LoadStdProfileSettings, changed in memory and written back in
 * ExitInstance, so a derived class that overrides ExitInstance must still call this one. Opening a
 * recent file goes through OpenDocumentFile, which lets the templates compete for the path.
 */
#include "platform/ui/app/WinApp.h"

#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/IndexPosition.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/docview/DocTemplate.h"
#include "platform/ui/docview/Document.h"
#include "platform/ui/docview/View.h"
#include "platform/ui/help/HelpWindow.h"

#include <cstdio>
#include <strings.h>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {
// The program's "Beenden": the framework's exit.
constexpr UINT kWinAppExitCommand = 32786;
}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(kWinAppExitCommand, &CWinApp::OnAppExit)
    ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CWinApp::OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CWinApp::OnUpdateRecentFileMenu)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

namespace {

CWinApp* g_app = nullptr;

// The section of the recently-used list; its keys are "File1" and up.
constexpr const char* kRecentFileSection = "Recent File List";
// Both ends of the id range count, hence the + 1. The list can't grow beyond the menu commands
// that open its entries.
constexpr UINT kMaxRecentFiles = ID_FILE_MRU_LAST - ID_FILE_MRU_FILE1 + 1;
// Longest path the list keeps; longer entries in the profile are skipped.
constexpr size_t kMaxRecentPath = 1024;

}  // namespace

// m_pszAppName points into m_strAppName, so that string must not change while the pointer is in
// use.
CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName != nullptr ? lpszAppName : "Quillet") {
    m_pszAppName = m_strAppName.c_str();
    g_app = this;
}

CWinApp::~CWinApp() {
    for (CDocTemplate* t : m_templates) {
        delete t;
    }
    // Cleared only if it still points here: an application object constructed later has taken the
    // place over and keeps it.
    if (g_app == this) {
        g_app = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    ui::SetApplicationTitle(m_pszAppName);
    return TRUE;
}

// Also runs after a failed InitInstance. If no recent list was loaded by then, the save returns at
// once and leaves the stored entries alone.
int CWinApp::ExitInstance() {
    m_helpWindow.reset();
    SaveStdProfileSettings();
    return m_nExitCode;
}

// The pointer is taken again after each assignment because the string's buffer may move. A null or
// empty name gives a null pointer, which SaveStdProfileSettings takes as "no profile of its own".
void CWinApp::SetProfileName(LPCTSTR lpszProfileName) {
    m_strProfileName = lpszProfileName != nullptr ? lpszProfileName : "";
    m_pszProfileName = m_strProfileName.empty() ? nullptr : m_strProfileName.c_str();
    SetProgramProfileName(m_pszProfileName);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) {
    // The leading :: picks the program-wide function; without it the method would call itself.
    return CString(::GetProfileString(lpszSection, lpszEntry, lpszDefault).c_str());
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) {
    return ::GetProfileInt(lpszSection, lpszEntry, nDefault);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
    return ::WriteProfileString(lpszSection, lpszEntry, lpszValue);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) {
    return ::WriteProfileInt(lpszSection, lpszEntry, nValue);
}

// --- recently-used files ---------------------------------------------------------------------

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    m_nMaxMRU = std::min(nMaxMRU, kMaxRecentFiles);
    m_recentFiles.clear();
    // Skipped entries leave no gap: with File1 empty and File2 set, the second path becomes index
    // 0 and is saved as File1 next time.
    for (UINT i = 0; i < m_nMaxMRU; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "File%u", i + 1);
        const std::string path = ::GetProfileString(kRecentFileSection, key, "");
        if (!path.empty() && path.size() <= kMaxRecentPath) {
            m_recentFiles.push_back(path);
        }
    }
}

void CWinApp::SaveStdProfileSettings() {
    if (m_nMaxMRU == 0) {
        return;
    }
    std::vector<std::pair<std::string, std::string>> entries;
    // Writes all m_nMaxMRU slots, the unused ones empty, so that entries dropped from the list
    // don't return at the next load. With a maximum of 4 and two files, File3 and File4 are
    // emptied.
    for (UINT i = 0; i < m_nMaxMRU; ++i) {
        entries.emplace_back("File" + std::to_string(i + 1),
                             i < m_recentFiles.size() ? m_recentFiles[i] : std::string());
    }
    if (m_pszProfileName != nullptr) {
        WritePrivateProfileEntries(kRecentFileSection, entries, m_pszProfileName);
    } else {
        for (const auto& [key, value] : entries) {
            ::WriteProfileString(kRecentFileSection, key.c_str(), value.c_str());
        }
    }
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
    if (m_nMaxMRU == 0 || lpszPathName == nullptr || *lpszPathName == '\0' ||
        std::strlen(lpszPathName) > kMaxRecentPath) {
        return;
    }
    // An entry for the same path is taken out before the insert, so the path moves to the front in
    // its new spelling. With a maximum of 4, a b c d becomes C a b d after adding C, and e a b c
    // after adding e, where d falls off.
    for (auto it = m_recentFiles.begin(); it != m_recentFiles.end(); ++it) {
        if (strcasecmp(it->c_str(), lpszPathName) == 0) {
            m_recentFiles.erase(it);
            break;
        }
    }
    m_recentFiles.insert(m_recentFiles.begin(), lpszPathName);
    if (m_recentFiles.size() > m_nMaxMRU) {
        m_recentFiles.resize(m_nMaxMRU);
    }
}

CString CWinApp::GetRecentFile(int nIndex) const {
    if (nIndex < 0 || size_t(nIndex) >= m_recentFiles.size()) {
        return CString();
    }
    return CString(m_recentFiles[size_t(nIndex)].c_str());
}

void CWinApp::OnAppExit() {
    // As the user closes the main window: the documents are asked about first.
    if (m_pMainWnd != nullptr) {
        m_pMainWnd->SendMessage(WM_CLOSE, 0, 0);
    }
}

void CWinApp::OnOpenRecentFile(UINT nID) {
    const size_t index = nID - ID_FILE_MRU_FILE1;
    if (index >= m_recentFiles.size()) {
        return;
    }
    // A copy, since the list may be reordered while the document opens and a reference into it
    // would then be stale.
    const std::string path = m_recentFiles[index];
    if (OpenDocumentFile(path.c_str()) == nullptr) {
        // A file that is gone leaves the list.
        auto it = m_recentFiles.begin() + std::ptrdiff_t(index);
        // The path is compared again because another file may have moved to this index in the
        // meantime.
        if (it != m_recentFiles.end() && *it == path) {
            m_recentFiles.erase(it);
        }
    }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    const size_t index = pCmdUI->m_nID - ID_FILE_MRU_FILE1;
    const bool present = index < m_recentFiles.size();
    pCmdUI->Enable(present);
    if (present) {
        char prefix[16];
        // The number is the item's mnemonic: index 0 shows as "&1 " and the path. An item without
        // a file is only disabled and keeps its text.
        std::snprintf(prefix, sizeof prefix, "&%zu ", index + 1);
        CString text(prefix);
        text += m_recentFiles[index].c_str();
        pCmdUI->SetText(text);
    }
}

// --- documents -------------------------------------------------------------------------------

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (pTemplate == nullptr) {
        return;
    }
    // The template loads its resources before it joins the list; from then on the destructor
    // deletes it, so the caller must not.
    pTemplate->LoadTemplate();
    m_templates.push_back(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const {
    return ui::FirstPosition(m_templates);
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& rPosition) const {
    return ui::NextAtPosition(m_templates, rPosition);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
    if (lpszFileName == nullptr || *lpszFileName == '\0') {
        return nullptr;
    }
    CDocTemplate* best = nullptr;
    CDocument* open = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    for (const auto& t : m_templates) {
        CDocument* match = nullptr;
        const CDocTemplate::Confidence confidence = t->MatchDocType(lpszFileName, match);
        // Strictly greater keeps the first template among equals, and one that answers noAttempt
        // is never chosen. The open document is recorded together with its template, so the two
        // always belong to the same answer.
        if (confidence > bestMatch) {
            bestMatch = confidence;
            best = t;
            open = match;
        }
        if (confidence == CDocTemplate::yesAlreadyOpen) {
            break;
        }
    }
    if (best == nullptr) {
        AfxMessageBox("Es gibt keine Dokumentvorlage f\xFCr diese Datei.", MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    if (bestMatch == CDocTemplate::yesAlreadyOpen && open != nullptr) {
        // The document's first view leads to the frame to activate, then to the frame around that
        // one, if there is another. A document without a view is returned with nothing activated.
        POSITION pos = open->GetFirstViewPosition();
        if (CView* view = open->GetNextView(pos)) {
            if (CFrameWnd* frame = view->GetParentFrame()) {
                frame->ActivateFrame();
                if (CFrameWnd* outer = frame->GetParentFrame(); outer != nullptr && outer != frame) {
                    outer->ActivateFrame();
                }
            }
        }
        return open;
    }
    return best->OpenDocumentFile(lpszFileName);
}

BOOL CWinApp::SaveAllModified() {
    for (const auto& t : m_templates) {
        // The first refusal ends the round: later templates are not asked, and what was saved
        // before stays saved.
        if (!t->SaveAllModified()) {
            return FALSE;
        }
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    for (const auto& t : m_templates) {
        t->CloseAllDocuments(bEndSession);
    }
}

int CWinApp::GetOpenDocumentCount() const {
    int count = 0;
    for (const auto& t : m_templates) {
        for (POSITION pos = t->GetFirstDocPosition(); pos != nullptr;) {
            // Called only to move pos on to the next document; the loop ends when pos becomes
            // null.
            t->GetNextDoc(pos);
            ++count;
        }
    }
    return count;
}

void CWinApp::EnableModeless(BOOL bEnable) {
    // Counts the open disable calls: after two with FALSE it takes two with TRUE to enable again.
    // The floor at 0 matters because IsModelessEnabled tests for exactly 0, so a surplus TRUE must
    // not push the count below it.
    m_nModelessDisabled += bEnable ? -1 : 1;
    m_nModelessDisabled = std::max(m_nModelessDisabled, 0);
}

BOOL CWinApp::DoPromptFileName(CString&, UINT, DWORD, BOOL, CDocTemplate*) {
    return FALSE;
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    // Recorded before any check, so calls that open nothing are in the list too.
    m_helpCalls.push_back(HelpCall{dwData, nCmd});
    if (nCmd == HELP_QUIT) {
        m_helpWindow.reset();
        return;
    }
    const std::string datei(static_cast<LPCTSTR>(m_strHelpFilePath));
    if (datei.empty()) {
        return;
    }
    // Made on first use and then reused for later topics until HELP_QUIT or ExitInstance destroys
    // it.
    if (!m_helpWindow) {
        m_helpWindow = std::make_unique<ui::HelpWindow>();
    }
    if (nCmd == HELP_CONTEXT || nCmd == HELP_CONTEXTPOPUP) {
        m_helpWindow->ShowTopic(datei, dwData);
    } else {
        m_helpWindow->ShowContents(datei);
    }
}

void CWinApp::OnHelp() {
    auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    if (frame == nullptr) {
        return;
    }
    CFrameWnd* aktiv = frame->GetActiveFrame();
    // An active frame without a help id falls back to the main frame. A frame with id 128 (0x80)
    // asks for topic 0x20080.
    if (aktiv == nullptr || aktiv->m_nIDHelp == 0) {
        aktiv = frame;
    }
    WinHelp(HID_BASE_RESOURCE + aktiv->m_nIDHelp, HELP_CONTEXT);
}

// --- free functions ---------------------------------------------------------------------------

CWinApp* AfxGetApp() {
    return g_app;
}

CWnd* AfxGetMainWnd() {
    return g_app != nullptr ? g_app->m_pMainWnd : nullptr;
}

int AfxWinMain() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return -1;
    }
    if (!app->InitInstance()) {
        // Run is skipped after a failed start, so ExitInstance has to be called here; on the
        // normal path Run returns its answer.
        return app->ExitInstance();
    }
    return app->Run();
}
