// The initial-state command.

#include "views/undo/AnfangszustandCommand.h"

#include "model/EingabeKontext.h"
#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"


AnfangszustandCommand::AnfangszustandCommand(const CMaschinenZustand& neu) {
    m_Name = LoadCommandName(kNameAnfangszustand);
    m_Neu.Assign(neu);
}

// Reads the state back from the document, so Do, Undo and Redo must write it there first. The view
// is used unchecked, which is why each of them tests AlsEditView beforehand.
void AnfangszustandCommand::FolgeZustand(CVuqView* view) {
    CEdit_Doc* doc = layout::DokumentVon(view);
    const CMaschinenZustand& zustand = doc->GetAnfangszustand();
    // The 32-bit value after the start state carries the head distance.
    doc->SetKopfabstand(int(zustand.m_Wert));
    doc->SetBetriebsart(WORD(zustand.m_Startzustand));
    // Without an edit context only this walk is skipped; the document's values are already set.
    if (CEingabeKontext* kontext = layout::AlsEditView(view)->GetEingabeKontext()) {
        doc->GetStichfolgeListe().BeginContextWalk(kontext);
    }
}

bool AnfangszustandCommand::Do(CVuqView* view) {
    if (layout::AlsEditView(view) == nullptr) {
        return false;
    }
    CMaschinenZustand& zustand = layout::DokumentVon(view)->GetAnfangszustand();
    // The old state has to be saved before the next line overwrites it, since Undo restores from
    // m_Alt. Redo leaves m_Alt as it is.
    m_Alt.Assign(zustand);
    zustand.Assign(m_Neu);
    FolgeZustand(view);
    return true;
}

bool AnfangszustandCommand::Undo(CVuqView* view) {
    if (layout::AlsEditView(view) == nullptr) {
        return false;
    }
    layout::DokumentVon(view)->GetAnfangszustand().CopyFrom(m_Alt);
    FolgeZustand(view);
    return true;
}

bool AnfangszustandCommand::Redo(CVuqView* view) {
    // A view that is no edit view ends the call with false before anything is changed.
    if (layout::AlsEditView(view) == nullptr) {
        return false;
    }
    layout::DokumentVon(view)->GetAnfangszustand().CopyFrom(m_Neu);
    FolgeZustand(view);
    return true;
}
