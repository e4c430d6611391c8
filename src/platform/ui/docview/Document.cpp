/*
 * Holds a document's title, path, modified flag and views, and carries it from new or open through
 * saving to closing. Reading and writing both go through Serialize on an archive; a failure is
 * shown to the user and returned as FALSE. View and document point at each other, and AddView and
 * RemoveView change both sides together. When the last view leaves while m_bAutoDelete is set, the
 * document closes and deletes itself, so code that removes views or destroys frames must not count
 * on it afterwards.
 */
#include "platform/ui/docview/Document.h"

#include "platform/ui/StandardTexts.h"

#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/IndexPosition.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/docview/DocTemplate.h"
#include "platform/ui/docview/View.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

namespace {

// The layer's own messages are its standard texts (platform/ui/StandardTexts.h).
void ReportFileError(ui::StandardText format, const CString& path) {
    CString text;
    text.Format(ui::LoadStandardText(format), static_cast<const char*>(path));
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// The file-name part of a path (after the last slash or backslash).
CString FileTitleOf(const CString& path) {
    // A missing character gives -1, so the larger result is the last separator of either kind, and
    // a path without one is kept whole from 0. In "a/b\c.txt" the results are 3 and 1, and Mid(4)
    // is "c.txt".
    const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return path.Mid(slash + 1);
}

}  // namespace

CDocument::~CDocument() {
    // Views that outlive the document must not keep a pointer to it.
    for (CView* view : m_views) {
        view->m_pDocument = nullptr;
    }
    if (m_pDocTemplate != nullptr) {
        m_pDocTemplate->RemoveDocument(this);
    }
}

void CDocument::SetTitle(LPCTSTR lpszTitle) {
    m_strTitle = lpszTitle != nullptr ? lpszTitle : "";
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
    m_strPathName = lpszPathName != nullptr ? lpszPathName : "";
    // The title follows the path, replacing one set earlier.
    SetTitle(FileTitleOf(m_strPathName));
    if (bAddToMRU && !m_strPathName.IsEmpty()) {
        if (CWinApp* app = AfxGetApp()) {
            app->AddToRecentFileList(m_strPathName);
        }
    }
}

// --- views --------------------------------------------------------------------------------------

void CDocument::AddView(CView* pView) {
    // A view belongs to one document at a time and has to leave it through RemoveView before it
    // can be added elsewhere; adding it twice is ignored too.
    if (pView == nullptr || pView->m_pDocument != nullptr) {
        return;
    }
    m_views.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    auto it = std::find(m_views.begin(), m_views.end(), pView);
    if (it == m_views.end()) {
        return;
    }
    m_views.erase(it);
    // The link is cut before OnChangedViewList, because that call may delete the document; nothing
    // after it may touch a member.
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

void CDocument::OnChangedViewList() {
    // m_bClosing prevents a second close while OnCloseDocument destroys the frames. With
    // m_bAutoDelete cleared, a document can stay alive without views.
    if (m_views.empty() && m_bAutoDelete && !m_bClosing) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

POSITION CDocument::GetFirstViewPosition() const {
    return ui::FirstPosition(m_views);
}

CView* CDocument::GetNextView(POSITION& rPosition) const {
    return ui::NextAtPosition(m_views, rPosition);
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    // A view may close others while it updates: walk a copy, skip the gone.
    const std::vector<CView*> views = m_views;
    // The check against m_views only compares addresses, so it also works for a view that has been
    // deleted meanwhile. A null pSender leaves no view out.
    for (CView* view : views) {
        if (view != pSender && std::find(m_views.begin(), m_views.end(), view) != m_views.end()) {
            view->OnUpdate(pSender, lHint, pHint);
        }
    }
}

void CDocument::UpdateFrameCounts() {
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_views) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame != nullptr && std::find(frames.begin(), frames.end(), frame) == frames.end()) {
            frames.push_back(frame);
        }
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        // A single frame gets 0, two frames get 1 and 2; when one of the two goes, the other
        // returns to 0.
        frames[i]->m_nWindow = frames.size() == 1 ? 0 : int(i + 1);
        frames[i]->OnUpdateFrameTitle(TRUE);
    }
}

// --- life ----------------------------------------------------------------------------------------

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    // Without a path the next save asks for a name; the title stays as it was set before.
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
    CFile file;
    CFileException error;
    if (lpszPathName == nullptr || !file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportFileError(ui::StandardText::OpenFailed, lpszPathName != nullptr ? lpszPathName : "");
        return FALSE;
    }
    // The old contents go only once the file is open, so a file that cannot be opened leaves the
    // document as it was.
    DeleteContents();
    SetModifiedFlag(TRUE);  // the contents are unsure until the read is through
    try {
        // Declared inside the try block, the archive is gone before the handler aborts the file,
        // and bNoFlushOnDelete keeps its destructor from flushing after a failure.
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        Serialize(ar);
        ar.Close();
        file.Close();
    } catch (const CException&) {
        file.Abort();
        DeleteContents();
        ReportFileError(ui::StandardText::OpenFailed, lpszPathName);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
    CAtomicFile file;
    CFileException error;
    if (lpszPathName == nullptr || !file.Open(lpszPathName, CFile::modeCreate | CFile::modeWrite, &error)) {
        ReportFileError(ui::StandardText::SaveFailed, lpszPathName != nullptr ? lpszPathName : "");
        return FALSE;
    }
    try {
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        Serialize(ar);
        // Closing the archive writes out what it still buffers, so it has to come before closing
        // the file.
        ar.Close();
        file.Close();
    } catch (const CException&) {
        file.Abort();  // the old file stays as it was
        ReportFileError(ui::StandardText::SaveFailed, lpszPathName);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    if (m_bClosing) {
        return;
    }
    m_bClosing = true;
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;  // the views going must not delete the document halfway
    // Collected before the first frame is destroyed, since its views then leave m_views; a frame
    // with several views is listed once.
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_views) {
        if (CFrameWnd* frame = view->GetParentFrame();
            frame != nullptr && std::find(frames.begin(), frames.end(), frame) == frames.end()) {
            frames.push_back(frame);
        }
    }
    for (CFrameWnd* frame : frames) {
        frame->DestroyWindow();
    }
    // Called here while the object is whole, so an override runs; from the base destructor it
    // would no longer be reached.
    DeleteContents();
    m_bAutoDelete = autoDelete;
    if (m_bAutoDelete) {
        delete this;
        return;
    }
    m_bClosing = false;
}

// An override runs before a new or opened document, after a failed read and on closing, so it has
// to cope with contents that are already empty.
void CDocument::DeleteContents() {}

// TRUE means the caller may go on, not that the document was saved: No returns it with the changes
// unsaved. Yes counts only if the save succeeds, so a cancelled file prompt also stops the caller.
BOOL CDocument::SaveModified() {
    if (!IsModified()) {
        return TRUE;
    }
    CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    CString question;
    question.Format(ui::LoadStandardText(ui::StandardText::AskToSave), static_cast<const char*>(name));
    switch (AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return DoFileSave();
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
    for (CView* view : m_views) {
        if (view->GetParentFrame() != pFrame) {
            return TRUE;  // another frame still shows the document
        }
    }
    return SaveModified();
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
    CString path = lpszPathName != nullptr ? lpszPathName : "";
    if (path.IsEmpty()) {
        CWinApp* app = AfxGetApp();
        path = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        if (app == nullptr || !app->DoPromptFileName(path, 0, 0, FALSE, m_pDocTemplate)) {
            return FALSE;
        }
    }
    if (!OnSaveDocument(path)) {
        return FALSE;
    }
    // The new name is taken over only after the write succeeded; with bReplace FALSE the document
    // keeps its old one.
    if (bReplace) {
        SetPathName(path);
    }
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    // A null path makes DoSave prompt for a name.
    return DoSave(m_strPathName.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strPathName));
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    // The document's own handlers come first; the template sees only what they leave.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
