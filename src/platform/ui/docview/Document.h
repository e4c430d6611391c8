#pragma once
// Documents: the data of one open file, shown by one or more views in one
// or more frames. A document is made by its template, read and written
// through an archive (Serialize), and closes with its last frame.

#include "platform/core/Position.h"
#include "platform/core/String.h"
#include "platform/ui/CmdTarget.h"

#include <vector>

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    // Detaches the views still attached (they stay, without a document).
    ~CDocument() override;

    // Deleted by OnCloseDocument when set (documents made by templates).
    BOOL m_bAutoDelete = TRUE;

    const CString& GetTitle() const { return m_strTitle; }
    // Also renews the captions of the document's frames.
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // The title becomes the file name; with bAddToMRU the file goes on the
    // application's recently-used list.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // --- views --------------------------------------------------------------------------
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    // OnUpdate of every view but the sender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);
    // Numbers the frames when there are several (":1", ":2") and renews their captions.
    virtual void UpdateFrameCounts();

    // --- life ---------------------------------------------------------------------------------
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize; FALSE (with a message) when it fails.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Writes the file through Serialize, replacing it whole; FALSE (with a
    // message) when it fails, the old file then unchanged.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Destroys the frames, empties and (m_bAutoDelete) deletes the document.
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    // Unsaved changes: asks whether to save them (Yes saves, No drops,
    // Cancel answers FALSE).
    virtual BOOL SaveModified();
    // The frame may close: TRUE when another frame shows the document, else SaveModified.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // Saves under lpszPathName (nullptr: a name the user chooses).
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    BOOL DoFileSave();

    // The document's table, then its template's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

protected:
    // A view came or went: the last view gone closes an auto-delete document.
    virtual void OnChangedViewList();

private:
    friend class CDocTemplate;
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_views;
    BOOL m_bModified = FALSE;
    bool m_bClosing = false;
};
