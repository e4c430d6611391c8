// The command that turns drawing shapes into polylines.

#include "views/undo/InLinieCommand.h"

#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"
#include "views/undo/LinieSaeubernCommand.h"


// Turns the selected shapes into polylines and lets that step be undone and redone. Do copies the
// selection before the view converts it, then notes which blocks were converted, which are new and
// what is selected afterwards. Undo and Redo never convert again: they remove one set of blocks by
// id and insert copies of the other, so Do must have succeeded first.
InLinieCommand::InLinieCommand() {
    m_Name = LoadCommandName(kNameInLinie);
}

InLinieCommand::~InLinieCommand() {
    m_Vorher.DeleteAll();
    m_Nachher.DeleteAll();
}

bool InLinieCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::AuswahlIds(edit, m_Ids);
    view->RenumberLists();
    CBausteinList auswahl;
    layout::AuswahlListe(edit, auswahl);
    SnapshotList(auswahl, m_Vorher);
    if (!edit->WandleInLinien(&m_UmgewandelteIds, &m_NeueIds)) {
        return false;
    }
    // The snapshot was taken of the whole selection; blocks left unconverted still stand in the
    // design, and Undo would insert them twice.
    BehalteNurIds(m_Vorher, m_UmgewandelteIds);
    layout::AuswahlIds(edit, m_AuswahlNachher);
    return true;
}

bool InLinieCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    view->RenumberLists();
    layout::SchnappschussNachPlatz(view, m_NeueIds, m_Nachher);
    // The view must not keep blocks that are about to be deleted.
    layout::LeereAuswahl(edit);
    if (!RemoveByIds(view, m_NeueIds)) {
        return false;
    }
    InsertCopies(view, m_Vorher, false);
    layout::WaehleIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisListe, &m_Vorher);
    return true;
}

bool InLinieCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    // The view must not keep blocks that are about to be deleted.
    layout::LeereAuswahl(edit);
    if (!RemoveByIds(view, m_UmgewandelteIds)) {
        return false;
    }
    InsertCopies(view, m_Nachher, false);
    layout::WaehleIds(edit, m_AuswahlNachher);
    layout::Hinweis(view, kHinweisListe, &m_Nachher);
    // The next Undo copies the new blocks afresh, while m_Vorher stays filled for every later
    // Undo.
    m_Nachher.DeleteAll();
    return true;
}
