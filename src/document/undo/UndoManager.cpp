#include "document/undo/UndoManager.h"

#include "document/AnsichtZugang.h"
#include "document/undo/UndoCommand.h"
#include "platform/core/Profile.h"

namespace {

constexpr const char* kSektion = "UndoManager";
constexpr const char* kSchluessel = "MaxUndoCount";
constexpr int kVorgabe = 50;
// A shorter history would make undo useless after a few clicks.
constexpr int kMinimum = 10;
// Blocks of history nodes the list allocates at once.
constexpr INT_PTR kKnotenBlock = 10;

// Unset until first read: the profile is read once per process.
int s_maxUndoCount = -1;

UndoCommand* AlsCommand(CObject* object) {
    return static_cast<UndoCommand*>(object);
}

}  // namespace

int GetMaxUndoCount() {
    if (s_maxUndoCount < 0) {
        s_maxUndoCount = int(GetProfileInt(kSektion, kSchluessel, kVorgabe));
    }
    if (s_maxUndoCount >= kMinimum) {
        return s_maxUndoCount;
    }
    SetMaxUndoCount(kMinimum);
    return kMinimum;
}

void SetMaxUndoCount(int count) {
    s_maxUndoCount = count;
    WriteProfileInt(kSektion, kSchluessel, count);
}

void ResetMaxUndoCount() {
    s_maxUndoCount = -1;
}

CUndoManager::CUndoManager() : CObList(kKnotenBlock) {}

CUndoManager::~CUndoManager() {
    Clear();
}

bool CUndoManager::Add(CVuqView* view, UndoCommand* command) {
    if (command == nullptr) {
        return false;
    }
    const AnsichtZugang& zugang = GetAnsichtZugang();
    if (view != nullptr && zugang.getZustand != nullptr) {
        const UndoToolState tool = zugang.getZustand(*view);
        command->SetToolState(tool.toolCmd, tool.editLevel);
    }
    if (!command->Do(view)) {
        delete command;
        return false;
    }
    DeleteTail();
    if (m_pCurrent != nullptr && command->CanMerge(m_pCurrent) && m_pCurrent->Merge(command)) {
        delete command;
        m_pCurrent->NachSchritt(view);
        return true;
    }
    AddTail(command);
    m_pCurrent = command;
    command->NachSchritt(view);
    // One command per call: a lowered limit shrinks a longer history step by step.
    if (GetCount() > GetMaxUndoCount()) {
        UndoCommand* oldest = AlsCommand(RemoveHead());
        if (oldest == m_pCurrent) {
            m_pCurrent = nullptr;
        }
        delete oldest;
    }
    return true;
}

bool CUndoManager::Undo(CVuqView* view) {
    if (m_pCurrent == nullptr) {
        return false;
    }
    if (view != nullptr && GetAnsichtZugang().setZustand != nullptr) {
        GetAnsichtZugang().setZustand(*view, m_pCurrent->GetToolState());
    }
    m_pCurrent->VorUndo(view);
    if (m_pCurrent->Undo(view)) {
        POSITION pos = Find(m_pCurrent);
        GetPrev(pos);
        m_pCurrent = pos == nullptr ? nullptr : AlsCommand(GetAt(pos));
        return true;
    }
    DeleteUpToCurrent();
    return false;
}

bool CUndoManager::Redo(CVuqView* view) {
    UndoCommand* next = NextCommand();
    if (next == nullptr) {
        return false;
    }
    if (view != nullptr && GetAnsichtZugang().setZustand != nullptr) {
        GetAnsichtZugang().setZustand(*view, next->GetToolState());
    }
    if (next->Redo(view)) {
        m_pCurrent = next;
        next->NachSchritt(view);
        return true;
    }
    DeleteTail();
    return false;
}

bool CUndoManager::CancelLast(CVuqView* view) {
    if (m_pCurrent == nullptr || !m_pCurrent->IsCancelable() || IsEmpty() ||
        GetTail() != m_pCurrent) {
        return false;
    }
    if (Undo(view)) {
        delete AlsCommand(RemoveTail());
    }
    return true;
}

bool CUndoManager::RollBackEdit(CVuqView* view) {
    if (m_pCurrent == nullptr) {
        return false;
    }
    bool undid = false;
    while (m_pCurrent != nullptr && m_pCurrent->IsEditStep()) {
        Undo(view);
        undid = true;
    }
    const bool rolledBack = m_pCurrent != nullptr && m_pCurrent->IsEditStart() && Undo(view);
    // The rejected edit is gone for good: redoing it would bring back the
    // line its editor has just thrown away. A history that had nothing to
    // roll back keeps its redo tail.
    if (undid || rolledBack) {
        DeleteTail();
    }
    return rolledBack;
}

bool CUndoManager::CanUndo() const {
    return m_pCurrent != nullptr && !IsEmpty();
}

bool CUndoManager::CanRedo() const {
    return !IsEmpty() && GetTail() != m_pCurrent;
}

CString CUndoManager::GetUndoName() const {
    return CanUndo() ? m_pCurrent->GetName() : CString();
}

CString CUndoManager::GetRedoName() const {
    UndoCommand* next = CanRedo() ? NextCommand() : nullptr;
    return next != nullptr ? next->GetName() : CString();
}

void CUndoManager::Clear() {
    while (!IsEmpty()) {
        delete AlsCommand(RemoveHead());
    }
    m_pCurrent = nullptr;
}

UndoCommand* CUndoManager::NextCommand() const {
    if (IsEmpty()) {
        return nullptr;
    }
    if (m_pCurrent == nullptr) {
        return AlsCommand(GetHead());
    }
    POSITION pos = Find(m_pCurrent);
    if (pos == nullptr) {
        return nullptr;
    }
    GetNext(pos);
    return pos == nullptr ? nullptr : AlsCommand(GetAt(pos));
}

void CUndoManager::DeleteTail() {
    while (!IsEmpty() && GetTail() != m_pCurrent) {
        delete AlsCommand(RemoveTail());
    }
}

void CUndoManager::DeleteUpToCurrent() {
    while (!IsEmpty()) {
        UndoCommand* oldest = AlsCommand(RemoveHead());
        const bool war = oldest == m_pCurrent;
        delete oldest;
        if (war) {
            break;
        }
    }
    m_pCurrent = nullptr;
}
