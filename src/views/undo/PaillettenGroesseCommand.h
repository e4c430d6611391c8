#pragma once
// "Paillettengröße und Form": the design's sequin sizes and forms as one
// settings record, old and new copied whole.

#include "document/undo/UndoCommand.h"
#include "model/DarstellungsKontext.h"

class PaillettenGroesseCommand : public UndoCommand {
public:
    explicit PaillettenGroesseCommand(const PaillettenDarstellung& neu);

    // Any view of a design document will do: the command only needs its document.
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    static bool Setze(CVuqView* view, const PaillettenDarstellung& einstellungen);

    PaillettenDarstellung m_Alt;
    PaillettenDarstellung m_Neu;
};
