#pragma once
// The base of every undoable edit of a design. A command does, undoes and
// redoes one change through the view the user works in; the document's
// undo manager owns it once it is handed over. Commands never keep block
// pointers across calls: they keep serial ids and snapshots, and find the
// blocks again at every call.

#include <cstdint>
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/String.h"

class CVuqView;

// The view's tool when a command entered the history: the menu command id
// of its mouse tool and the list it edits (0 design blocks, 1 template
// pictures, 2 drawing lines; views other than the design view report 0).
struct UndoToolState {
    int32_t toolCmd = 0;
    int32_t editLevel = 0;
};

class UndoCommand : public CObject {
public:
    UndoCommand();
    ~UndoCommand() override;
    UndoCommand(const UndoCommand&) = delete;
    UndoCommand& operator=(const UndoCommand&) = delete;

    // Each returns false, changing nothing, for a missing view or one of a
    // class the command does not work with. Do returns false too when there
    // is nothing to do; the manager then drops the command.
    virtual bool Do(CVuqView* view) = 0;
    virtual bool Undo(CVuqView* view) = 0;
    virtual bool Redo(CVuqView* view) = 0;
    // Asked of the current (older) command with one just done: true when it
    // took the newer change into itself.
    virtual bool Merge(UndoCommand* newer);
    // Asked of the command just done with the current one.
    virtual bool CanMerge(UndoCommand* older);
    // Undone and thrown away when the mouse action that made it breaks off.
    virtual bool IsCancelable() const;
    // Begins (is a step of) an edit of a drawing line that can be rolled back.
    virtual bool IsEditStart() const;
    virtual bool IsEditStep() const;
    virtual bool IsMergeable() const;

    // The manager's calls around a step: after a Do or Redo that succeeded,
    // so a command can finish what its step leaves, and before Undo, so it
    // can take that finish back first. By default nothing.
    virtual void NachSchritt(CVuqView* view);
    virtual void VorUndo(CVuqView* view);

    // Recorded once, by the manager, before Do.
    void SetToolState(int toolCmd, int editLevel);
    const UndoToolState* GetToolState() const { return m_pToolState.get(); }
    const CString& GetName() const { return m_Name; }

protected:
    // Each concrete command names itself with LoadCommandName.
    CString m_Name;

private:
    std::unique_ptr<UndoToolState> m_pToolState;
};
