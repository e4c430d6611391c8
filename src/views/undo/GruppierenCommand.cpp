// The grouping commands.

#include "views/undo/GruppierenCommand.h"

#include "model/blocks/Baustein.h"
#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"


// Groups the selected blocks or dissolves a group, and keeps enough to go back and forth between
// the two states. Grouping holds one snapshot list, taken at Do and kept for good, and its redo
// runs the real grouping again. Dissolving never repeats the edit: undo and redo each snapshot the
// blocks now in the design, remove them and insert the other list. Blocks are carried from step to
// step by id, because the objects themselves are deleted and made anew.
GruppierenCommand::GruppierenCommand() {
    m_Name = LoadCommandName(kNameGruppieren);
}

GruppierenCommand::~GruppierenCommand() {
    m_Vorher.DeleteAll();
}

bool GruppierenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    view->RenumberLists();
    CBausteinList auswahl;
    layout::AuswahlListe(edit, auswahl);
    // The snapshots and the ids must be taken before the grouping, as they describe the blocks
    // while they still stand on their own.
    SnapshotList(auswahl, m_Vorher);
    layout::AuswahlIds(edit, m_Ids);
    CBaustein* gruppe = edit->Gruppieren();
    if (gruppe == nullptr) {
        return false;
    }
    m_nGruppenId = gruppe->GetId();
    return true;
}

bool GruppierenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    layout::LeereAuswahl(edit);
    CBaustein* gruppe = view->FindBaustein(m_nGruppenId);
    if (gruppe == nullptr) {
        return false;
    }
    // Taken out of both the edit list and the stitch order before the delete; otherwise either
    // list could keep a pointer to freed memory.
    gruppe->RemoveFromList(*edit->GetBearbeitungsListe(false));
    gruppe->RemoveFromList(*view->GetStickreihenfolge());
    delete gruppe;
    // The list is not emptied here: Redo takes no new snapshots, so a second undo inserts from the
    // same ones.
    InsertCopies(view, m_Vorher, true);
    layout::WaehleIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

bool GruppierenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    layout::WaehleIds(edit, m_Ids);
    CBaustein* gruppe = edit->Gruppieren();
    if (gruppe == nullptr) {
        return false;
    }
    // Grouping again makes a new object with an id of its own. If the group was 12 at Do and comes
    // back as 15, it is set to 12 again, so that the next undo finds it.
    gruppe->SetId(m_nGruppenId);
    // The children take the group's recorded id as their parent id.
    view->RenumberLists();
    return true;
}

GruppeAufloesenCommand::GruppeAufloesenCommand() {
    m_Name = LoadCommandName(kNameGruppeAufloesen);
}

GruppeAufloesenCommand::~GruppeAufloesenCommand() {
    m_Vorher.DeleteAll();
    m_Nachher.DeleteAll();
}

bool GruppeAufloesenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::AuswahlIds(edit, m_Ids);
    view->RenumberLists();
    CBausteinList auswahl;
    layout::AuswahlListe(edit, auswahl);
    SnapshotList(auswahl, m_Vorher);
    m_nGruppenId = layout::ErsteAuswahlId(edit);
    return edit->GruppeAufloesen(&m_FreieIds);
}

bool GruppeAufloesenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    layout::WaehleIds(edit, m_FreieIds);
    view->RenumberLists();
    layout::SchnappschussNachPlatz(view, m_FreieIds, m_Nachher);
    // The view must not keep blocks that are about to be deleted.
    layout::LeereAuswahl(edit);
    if (!RemoveByIds(view, m_FreieIds)) {
        return false;
    }
    InsertCopies(view, m_Vorher, true);
    // The list just inserted is emptied, as the redo fills it again from the blocks then in the
    // design. After Do or Redo m_Vorher is the filled list, after Undo it is m_Nachher.
    m_Vorher.DeleteAll();
    layout::WaehleIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

bool GruppeAufloesenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    view->RenumberLists();
    // The mirror of the undo: the blocks from before are copied by their ids ahead of their
    // removal, so the next undo has them.
    layout::SchnappschussNachPlatz(view, m_Ids, m_Vorher);
    // The view must not keep blocks that are about to be deleted.
    layout::LeereAuswahl(edit);
    if (!RemoveByIds(view, m_Ids)) {
        return false;
    }
    InsertCopies(view, m_Nachher, true);
    m_Nachher.DeleteAll();
    layout::WaehleIds(edit, m_FreieIds);
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}
