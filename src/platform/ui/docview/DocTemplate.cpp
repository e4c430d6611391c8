/*
 * Creates documents together with their frames and keeps the link between a document and the
 * template it belongs to. LoadTemplate has to run first, since creating and matching read the
 * stored texts, menu and accelerators without loading them. OpenDocumentFile drives the rest in a
 * fixed order: document, frame with its view, title and contents, then the first update of the
 * views. The base class reaches its documents through GetFirstDocPosition and GetNextDoc and
 * leaves storing them to the derived class, which keeps them in m_docList.
 */
#include "platform/ui/docview/DocTemplate.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StandardTexts.h"
#include "platform/ui/app/IndexPosition.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/docview/Document.h"
#include "platform/ui/docview/View.h"

#include <algorithm>
#include <strings.h>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                           const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() = default;

// Loads only while the string is empty, so a second call keeps the texts; a reload has to empty
// m_strDocStrings first.
void CDocTemplate::LoadTemplate() {
    if (m_strDocStrings.IsEmpty()) {
        m_strDocStrings = LoadResourceString(m_nIDResource);
    }
}

// Skips as many separators as the index says, then takes the text up to the next one or the end.
// With "\nDoc\nNew", docName skips the separator at 0, starts at 1, finds the next at 4 and yields
// "Doc"; filterExt runs out of separators and returns FALSE. A field that is present but empty
// returns TRUE, so callers test for both.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    rString.Empty();
    int start = 0;
    for (int field = 0; field < int(index); ++field) {
        const int end = m_strDocStrings.Find('\n', start);
        if (end < 0) {
            return FALSE;
        }
        start = end + 1;
    }
    const int end = m_strDocStrings.Find('\n', start);
    rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return TRUE;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch) {
    rpDocMatch = nullptr;
    if (lpszPathName == nullptr) {
        return noAttempt;
    }
    // Open documents are checked before the extension, so a path that is already open gives
    // yesAlreadyOpen whatever its ending.
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) {
        CDocument* doc = GetNextDoc(pos);
        if (doc != nullptr && strcasecmp(doc->GetPathName(), lpszPathName) == 0) {
            rpDocMatch = doc;
            return yesAlreadyOpen;
        }
    }
    CString ext;
    if (GetDocString(ext, filterExt) && !ext.IsEmpty()) {
        // The extension field has to include its dot, because the comparison starts at the dot:
        // "a.b.TXT" gives ".TXT", which matches ".txt" but not "txt".
        const char* dot = std::strrchr(lpszPathName, '.');
        if (dot != nullptr && strcasecmp(dot, ext) == 0) {
            return yesAttemptNative;
        }
    }
    return yesAttemptForeign;
}

void CDocTemplate::AddDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
    if (m_pDocClass == nullptr) {
        return nullptr;
    }
    // An object that is not a CDocument is deleted here; a nullptr from CreateObject takes the
    // same branch.
    CObject* object = m_pDocClass->CreateObject();
    auto* doc = dynamic_cast<CDocument*>(object);
    if (doc == nullptr) {
        delete object;
        return nullptr;
    }
    // The call is virtual, so a derived template has the document in its list before a frame or
    // view exists.
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd*) {
    if (m_pFrameClass == nullptr) {
        return nullptr;
    }
    // Tells the frame, while its window is being made, which document to show and which view class
    // to create for it.
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* object = m_pFrameClass->CreateObject();
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (frame == nullptr) {
        delete object;
        return nullptr;
    }
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        // A frame whose window came and went has deleted itself already.
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// Stops at the first document that refuses; those saved before it stay saved.
BOOL CDocTemplate::SaveAllModified() {
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) {
        CDocument* doc = GetNextDoc(pos);
        if (doc != nullptr && !doc->SaveModified()) {
            return FALSE;
        }
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
    // Closing can delete a document, and its destructor takes it out of the template's list, so
    // the pointers are collected before the first one closes.
    std::vector<CDocument*> docs;
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) {
        docs.push_back(GetNextDoc(pos));
    }
    for (CDocument* doc : docs) {
        doc->OnCloseDocument();
    }
}

// --- the multi-document template ------------------------------------------------------------------

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                     const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CMultiDocTemplate::~CMultiDocTemplate() {
    // The qualified call clears only the back link; the override would erase from m_docList while
    // this loop walks it. With the link cleared, a document that outlives the template no longer
    // calls it from its destructor.
    for (CDocument* doc : m_docList) {
        CDocTemplate::RemoveDocument(doc);
    }
    if (m_hMenuShared != nullptr) {
        ::DestroyMenu(m_hMenuShared);
    }
    if (m_hAccelTable != nullptr) {
        ::DestroyAcceleratorTable(m_hAccelTable);
    }
}

// Each handle is loaded only while it is null, so a load that failed is tried again on the next
// call.
void CMultiDocTemplate::LoadTemplate() {
    CDocTemplate::LoadTemplate();
    if (m_hMenuShared == nullptr) {
        m_hMenuShared = ::LoadMenu(nullptr, MAKEINTRESOURCE(m_nIDResource));
    }
    if (m_hAccelTable == nullptr) {
        m_hAccelTable = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(m_nIDResource));
    }
}

HMENU CMultiDocTemplate::ReloadTemplate() {
    // The old handles are set aside and destroyed only after the frames have switched, so that no
    // frame is left showing a destroyed menu. The members are cleared because LoadTemplate skips
    // what is already there.
    const HMENU oldMenu = m_hMenuShared;
    const HACCEL oldAccel = m_hAccelTable;
    m_hMenuShared = nullptr;
    m_hAccelTable = nullptr;
    m_strDocStrings.Empty();
    LoadTemplate();
    // Every frame of the template's documents shows the new menu.
    for (CDocument* doc : m_docList) {
        for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr;) {
            CView* view = doc->GetNextView(pos);
            // A frame holding several views comes up once per view and just gets the same handles
            // again.
            if (auto* child = dynamic_cast<CMDIChildWnd*>(view != nullptr ? view->GetParentFrame() : nullptr)) {
                child->SetHandles(m_hMenuShared, m_hAccelTable);
            }
        }
    }
    // The main window is switched only if it shows the old shared menu at this moment; a different
    // menu stays.
    if (auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
        main != nullptr && oldMenu != nullptr && ::GetMenu(main->m_hWnd) == oldMenu) {
        main->OnUpdateFrameMenu(m_hMenuShared);
    }
    if (oldMenu != nullptr) {
        ::DestroyMenu(oldMenu);
    }
    if (oldAccel != nullptr) {
        ::DestroyAcceleratorTable(oldAccel);
    }
    return oldMenu;
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const {
    return ui::FirstPosition(m_docList);
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const {
    return ui::NextAtPosition(m_docList, rPos);
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc) {
    CDocTemplate::AddDocument(pDoc);
    m_docList.push_back(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc) {
    CDocTemplate::RemoveDocument(pDoc);
    m_docList.erase(std::remove(m_docList.begin(), m_docList.end(), pDoc), m_docList.end());
}

CFrameWnd* CMultiDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    CFrameWnd* frame = CDocTemplate::CreateNewFrame(pDoc, pOther);
    // Only MDI child frames take the shared handles; another frame class is returned as made, and
    // a nullptr from the base passes through.
    if (auto* child = dynamic_cast<CMDIChildWnd*>(frame)) {
        child->SetHandles(m_hMenuShared, m_hAccelTable);
    }
    return frame;
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
    CDocument* doc = CreateNewDocument();
    if (doc == nullptr) {
        AfxMessageBox(ui::LoadStandardText(ui::StandardText::CreateFailed), MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    const BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE;  // a frame that fails must not take the document along
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = autoDelete;
    if (frame == nullptr) {
        AfxMessageBox(ui::LoadStandardText(ui::StandardText::CreateFailed), MB_OK | MB_ICONEXCLAMATION);
        // Without a frame nothing else would close the document; its destructor also takes it out
        // of m_docList.
        delete doc;
        return nullptr;
    }
    if (lpszPathName == nullptr) {
        // The title is set first, so an OnNewDocument override can still replace it.
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            frame->DestroyWindow();
            return nullptr;
        }
        // Counted only on success, so a failed attempt leaves its number to the next document.
        ++m_nUntitledCount;
    } else {
        if (!doc->OnOpenDocument(lpszPathName)) {
            frame->DestroyWindow();  // the last view going closes the document
            return nullptr;
        }
        doc->SetPathName(lpszPathName);
    }
    // Comes last, so that the views' first update finds title and contents in place.
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty()) {
        name = ui::LoadStandardText(ui::StandardText::Untitled);  // a template without a document name
    }
    // With the name "Doc" and a count of 0 the title becomes "Doc1"; the count itself is raised by
    // OpenDocumentFile.
    name.AppendFormat("%u", m_nUntitledCount + 1);
    pDocument->SetTitle(name);
}
