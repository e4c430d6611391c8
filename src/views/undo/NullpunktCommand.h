#pragma once
// "Nullpunkt einstellen": moves the design's zero point by an offset (the
// content by the opposite one); undone by the negated offset.

#include "document/undo/UndoCommand.h"
#include "platform/core/Rect.h"

class NullpunktCommand : public UndoCommand {
public:
    explicit NullpunktCommand(const CPoint& offset);

    // Any view of a design document will do: the command only needs its document.
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    static bool Verschiebe(CVuqView* view, const CPoint& offset);

    CPoint m_Offset;
};
