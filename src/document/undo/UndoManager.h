#pragma once
// The history of one design document: the commands done, oldest first, and
// the current one (the most recently done that is not undone); the commands
// after it form the redo tail. It owns its commands. The limit of its
// length is one value for the whole program, kept in the program profile.

#include "platform/core/ObList.h"
#include "platform/core/String.h"

class CVuqView;
class UndoCommand;

class CUndoManager : public CObList {
public:
    CUndoManager();
    ~CUndoManager() override;
    CUndoManager(const CUndoManager&) = delete;
    CUndoManager& operator=(const CUndoManager&) = delete;

    // Records the view's tool, runs Do, drops the redo tail, merges or
    // appends and trims the oldest command beyond the limit. The command is
    // the manager's from here on; it is deleted when Do fails (false).
    bool Add(CVuqView* view, UndoCommand* command);
    // A failed undo drops current and every older command (the redo tail
    // stays); a failed redo drops the rest of the redo tail.
    bool Undo(CVuqView* view);
    bool Redo(CVuqView* view);
    // Undoes and deletes current when it is cancelable and the last command.
    bool CancelLast(CVuqView* view);
    // Undoes the steps of a drawing-line edit back to and including the
    // command that began it, and drops what it undid (the edit cannot be
    // redone); false when current began none.
    bool RollBackEdit(CVuqView* view);
    bool CanUndo() const;
    bool CanRedo() const;
    CString GetUndoName() const;
    CString GetRedoName() const;
    void Clear();

    UndoCommand* GetCurrent() const { return m_pCurrent; }

private:
    // The command after current (the oldest when current is none); null
    // when there is none.
    UndoCommand* NextCommand() const;
    void DeleteTail();
    void DeleteUpToCurrent();

    UndoCommand* m_pCurrent = nullptr;
};

// The history limit of every document: "UndoManager"/"MaxUndoCount" of the
// program profile (default 50), read once; a value below 10 is replaced by
// 10 and written back.
int GetMaxUndoCount();
// Caches the limit and writes it to the profile; documents apply it from
// their next Add.
void SetMaxUndoCount(int count);
// Tests: forgets the cached limit, so the profile is read again.
void ResetMaxUndoCount();
