// The sequin-size command.

#include "views/undo/PaillettenGroesseCommand.h"

#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"


PaillettenGroesseCommand::PaillettenGroesseCommand(const PaillettenDarstellung& neu)
    : m_Neu(neu) {
    m_Name = LoadCommandName(kNamePaillettenGroesse);
}

bool PaillettenGroesseCommand::Setze(CVuqView* view, const PaillettenDarstellung& einstellungen) {
    CEdit_Doc* doc = layout::DokumentVon(view);
    if (doc == nullptr) {
        return false;
    }
    doc->SetPaillettenEinstellungen(einstellungen);
    doc->SetModifiedFlag(TRUE);
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

bool PaillettenGroesseCommand::Do(CVuqView* view) {
    CEdit_Doc* doc = layout::DokumentVon(view);
    if (doc == nullptr) {
        return false;
    }
    doc->GetPaillettenEinstellungen(m_Alt);
    return Setze(view, m_Neu);
}

bool PaillettenGroesseCommand::Undo(CVuqView* view) {
    return Setze(view, m_Alt);
}

bool PaillettenGroesseCommand::Redo(CVuqView* view) {
    return Setze(view, m_Neu);
}
