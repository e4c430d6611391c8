#include "document/undo/UndoCommand.h"

UndoCommand::UndoCommand() = default;

UndoCommand::~UndoCommand() = default;

bool UndoCommand::Merge(UndoCommand*) {
    return false;
}

bool UndoCommand::CanMerge(UndoCommand*) {
    return false;
}

bool UndoCommand::IsCancelable() const {
    return false;
}

bool UndoCommand::IsEditStart() const {
    return false;
}

bool UndoCommand::IsEditStep() const {
    return false;
}

bool UndoCommand::IsMergeable() const {
    return false;
}

void UndoCommand::SetToolState(int toolCmd, int editLevel) {
    m_pToolState = std::make_unique<UndoToolState>();
    m_pToolState->toolCmd = toolCmd;
    m_pToolState->editLevel = editLevel;
}

void UndoCommand::NachSchritt(CVuqView*) {}

void UndoCommand::VorUndo(CVuqView*) {}
