#pragma once
// "Start/End setzen": the design's start and end rules with the stored start
// point and the end offset, handed to and from the document unread.

#include "document/undo/UndoCommand.h"
#include "platform/core/Rect.h"

class StartEndPunktCommand : public UndoCommand {
public:
    StartEndPunktCommand(short startModus, short endModus, const CPoint& ersterPunkt,
                         const CPoint& zweiterPunkt);

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    static void Setze(CVuqView* view, short startModus, short endModus, const CPoint& erster,
                      const CPoint& zweiter);

    short m_AltStart = 0;
    short m_AltEnde = 0;
    CPoint m_AltErster;
    CPoint m_AltZweiter;
    short m_NeuStart = 0;
    short m_NeuEnde = 0;
    CPoint m_NeuErster;
    CPoint m_NeuZweiter;
};
