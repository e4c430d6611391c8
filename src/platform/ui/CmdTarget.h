#pragma once
// The root of every object that receives messages and commands: it owns
// the message-table search that windows, documents and the application
// share.

#include "platform/core/Object.h"
#include "platform/ui/MessageMap.h"

// The notification code of a plain command in OnCmdMsg.
constexpr int CN_COMMAND = 0;
// Command routing: the update request of a command (pExtra is the CCmdUI),
// and what a handler query (pHandlerInfo given) answers.
constexpr int CN_UPDATE_COMMAND_UI = -1;
class CCmdTarget;
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
    const MessageMapEntry* pEntry = nullptr;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // Routes a command (nCode CN_COMMAND), an update request
    // (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI) or a control notification
    // (nCode its code) of id nID through this object's table: TRUE when an
    // entry handled it. With pHandlerInfo (an AFX_CMDHANDLERINFO) nothing is
    // called: the entry found is filled in. An update handler that asked to
    // continue routing counts as not handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

    // The wait cursor while at least one BeginWaitCursor is open.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The first entry for the search, most derived table first, or nullptr.
    const MessageMapEntry* FindMessageEntry(MessageEntryKind kind, UINT message, UINT code,
                                            UINT id) const;

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;
};

// Shows the wait cursor for its lifetime.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};
