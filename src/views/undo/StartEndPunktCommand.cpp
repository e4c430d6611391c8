// The start-and-end-point command.

#include "views/undo/StartEndPunktCommand.h"

#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"


// Switches the document's start and end modes together with two points, and switches them back.
// The constructor keeps the new set of values; Do first reads the current set out of the document,
// then writes the new one. Undo and Redo read nothing more: they only choose which of the two sets
// goes through the shared setter, which writes to the document and then notifies its views.
StartEndPunktCommand::StartEndPunktCommand(short startModus, short endModus,
                                           const CPoint& ersterPunkt, const CPoint& zweiterPunkt)
    : m_NeuStart(startModus), m_NeuEnde(endModus), m_NeuErster(ersterPunkt),
      m_NeuZweiter(zweiterPunkt) {
    m_Name = LoadCommandName(kNameStartEnde);
}

void StartEndPunktCommand::Setze(CVuqView* view, short startModus, short endModus,
                                 const CPoint& erster, const CPoint& zweiter) {
    CEdit_Doc* doc = layout::DokumentVon(view);
    doc->SetStartEnde(startModus, endModus, erster, zweiter);
    // The settings commands lay out every view alike, with no sender.
    doc->UpdateAllViews(nullptr, kHinweisAusdehnung, nullptr);
}

bool StartEndPunktCommand::Do(CVuqView* view) {
    if (layout::AlsEditView(view) == nullptr) {
        return false;
    }
    int start = 0;
    int ende = 0;
    // Has to come before Setze: once that has written, the document would answer the new values
    // and Undo would have nothing to go back to.
    layout::DokumentVon(view)->GetStartEndPunkt(start, ende, m_AltErster, m_AltZweiter);
    m_AltStart = short(start);
    m_AltEnde = short(ende);
    Setze(view, m_NeuStart, m_NeuEnde, m_NeuErster, m_NeuZweiter);
    return true;
}

bool StartEndPunktCommand::Undo(CVuqView* view) {
    if (layout::AlsEditView(view) == nullptr) {
        return false;
    }
    Setze(view, m_AltStart, m_AltEnde, m_AltErster, m_AltZweiter);
    return true;
}

bool StartEndPunktCommand::Redo(CVuqView* view) {
    if (layout::AlsEditView(view) == nullptr) {
        return false;
    }
    Setze(view, m_NeuStart, m_NeuEnde, m_NeuErster, m_NeuZweiter);
    return true;
}
