// The cut and delete command.

#include "views/undo/LoeschenCommand.h"

#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"


LoeschenCommand::LoeschenCommand(int ausschneiden) : m_bAusschneiden(ausschneiden) {
    m_Name = LoadCommandName(ausschneiden != 0 ? kNameAusschneiden : kNameLoeschen);
}

LoeschenCommand::~LoeschenCommand() {
    m_Vorher.DeleteAll();
}

bool LoeschenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    view->RenumberLists();
    CBausteinList auswahl;
    layout::AuswahlListe(edit, auswahl);
    SnapshotList(auswahl, m_Vorher);
    layout::AuswahlIds(edit, m_Ids);
    return edit->CutDelete(m_bAusschneiden != 0);
}

bool LoeschenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    InsertCopies(view, m_Vorher, false);
    layout::Hinweis(view, kHinweisListe, &m_Vorher);
    layout::WaehleIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

bool LoeschenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    layout::WaehleIds(edit, m_Ids);
    return edit->CutDelete(m_bAusschneiden != 0);
}
