/*
 * Finds the table entry for a message or command and calls its handler. OnCmdMsg turns the
 * notification code into an entry kind, FindMessageEntry walks the tables from the most derived
 * class to the root, and Matches decides on each entry. The handler then runs on this object,
 * unless the caller only asked who would handle the command. The wait cursor calls all go to one
 * shared count in the ui layer.
 */
#include "platform/ui/CmdTarget.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/app/CmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const MessageMap* CCmdTarget::GetThisMessageMap() {
    // The root table holds only the End entry that stops the entry loop, and its null baseMap
    // stops the walk through the classes.
    static const MessageMapEntry s_entries[] = {
        {MessageEntryKind::End, 0, 0, 0, 0, nullptr, nullptr}};
    static const MessageMap s_map = {nullptr, &s_entries[0]};
    return &s_map;
}

const MessageMap* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

namespace {

// Compares only the fields that count for the kind searched. A Window search also accepts
// Registered entries, whose number is read through a pointer at search time; the test against 0
// keeps an unset number from matching message 0. Ranges include both ends: 100 to 110 takes 100
// and 110.
bool Matches(const MessageMapEntry& e, MessageEntryKind kind, UINT message, UINT code, UINT id) {
    switch (kind) {
    case MessageEntryKind::Window:
        return (e.kind == MessageEntryKind::Window && e.message == message) ||
               (e.kind == MessageEntryKind::Registered && *e.registered == message &&
                message != 0);
    case MessageEntryKind::Command:
        return (e.kind == MessageEntryKind::Command && e.id == id) ||
               (e.kind == MessageEntryKind::CommandRange && e.id <= id && id <= e.lastId);
    case MessageEntryKind::UpdateCommand:
        return (e.kind == MessageEntryKind::UpdateCommand && e.id == id) ||
               (e.kind == MessageEntryKind::UpdateCommandRange && e.id <= id && id <= e.lastId);
    case MessageEntryKind::Control:
    case MessageEntryKind::Notify:
        return e.kind == kind && e.code == code && e.id == id;
    case MessageEntryKind::ControlReflect:
    case MessageEntryKind::NotifyReflect:
        return e.kind == kind && e.code == code;
    default:
        return false;
    }
}

}  // namespace

const MessageMapEntry* CCmdTarget::FindMessageEntry(MessageEntryKind kind, UINT message, UINT code,
                                                    UINT id) const {
    for (const MessageMap* map = GetMessageMap(); map != nullptr;
         map = map->baseMap != nullptr ? map->baseMap() : nullptr) {
        for (const MessageMapEntry* e = map->entries; e->kind != MessageEntryKind::End; ++e) {
            if (Matches(*e, kind, message, code, id)) {
                return e;
            }
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    // Any code other than the two CN_ values is taken as a control's notification code and must
    // match along with the id.
    const MessageMapEntry* entry =
        nCode == CN_COMMAND ? FindMessageEntry(MessageEntryKind::Command, 0, 0, nID)
        : nCode == CN_UPDATE_COMMAND_UI
            ? FindMessageEntry(MessageEntryKind::UpdateCommand, 0, 0, nID)
            : FindMessageEntry(MessageEntryKind::Control, 0, UINT(nCode), nID);
    if (entry == nullptr) {
        return FALSE;
    }
    // The query returns before any handler runs, so asking has no side effects from handlers.
    if (pHandlerInfo != nullptr) {
        auto* info = static_cast<AFX_CMDHANDLERINFO*>(pHandlerInfo);
        info->pTarget = this;
        info->pEntry = entry;
        return TRUE;
    }
    if (nCode == CN_UPDATE_COMMAND_UI) {
        auto* cmdUI = static_cast<CCmdUI*>(pExtra);
        if (cmdUI == nullptr) {
            return FALSE;
        }
        // Cleared first so that a value left by an earlier target is not taken for this handler's
        // answer.
        cmdUI->m_bContinueRouting = FALSE;
        entry->handler(this, WPARAM(nID), reinterpret_cast<LPARAM>(cmdUI));
        const BOOL handled = !cmdUI->m_bContinueRouting;
        // The answer is already saved in handled; clearing the flag again gives the next target in
        // the route a clean start.
        cmdUI->m_bContinueRouting = FALSE;
        return handled;
    }
    entry->handler(this, WPARAM(nID), 0);
    return TRUE;
}

// The count is shared by all targets and CWaitCursor objects, so each call needs its own
// EndWaitCursor, though not necessarily on the same object.
void CCmdTarget::BeginWaitCursor() {
    ui::ChangeWaitCursor(+1);
}

void CCmdTarget::EndWaitCursor() {
    ui::ChangeWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor() {
    ui::ChangeWaitCursor(0);
}

CWaitCursor::CWaitCursor() {
    ui::ChangeWaitCursor(+1);
}

CWaitCursor::~CWaitCursor() {
    ui::ChangeWaitCursor(-1);
}

void CWaitCursor::Restore() {
    ui::ChangeWaitCursor(0);
}
