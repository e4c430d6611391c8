// The snapshot bases of the block-mode commands.

#include "views/undo/SelectionUndoCommand.h"

#include "views/undo/LayoutHilfe.h"

namespace {

// The target of a selection command: the selection's list itself, or the
// design list when nothing is selected; `geordnet` gets its blocks in the
// order of their list places, in which their snapshots go back one by one.
CBausteinList* Ziel(CEdit_View* view, CBausteinList& geordnet) {
    geordnet.RemoveAll();
    CBausteinList* auswahl = view->GetMarkierteBausteine();
    if (!auswahl->IsEmpty()) {
        layout::AuswahlListe(view, geordnet);
        return auswahl;
    }
    CBausteinList* bausteine = view->GetBausteine();
    if (bausteine != nullptr) {
        geordnet.AddTail(bausteine);
    }
    return bausteine;
}

}  // namespace

SelectionUndoCommand::SelectionUndoCommand(BYTE allowEmpty) : m_bAllowEmpty(allowEmpty) {}

SelectionUndoCommand::~SelectionUndoCommand() {
    m_Before.DeleteAll();
    m_After.DeleteAll();
}

bool SelectionUndoCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr || (m_bAllowEmpty == 0 && edit->GetMarkierteBausteine()->IsEmpty())) {
        return false;
    }
    view->RenumberLists();
    CBausteinList geordnet;
    CBausteinList* ziel = Ziel(edit, geordnet);
    if (ziel == nullptr) {
        return false;
    }
    CloneListWithIds(geordnet, m_Before);
    layout::IdsVon(*ziel, m_Ids);
    layout::AuswahlIds(edit, m_SelectionBefore);
    if (!Apply(edit, *ziel)) {
        return false;
    }
    layout::IdsVon(*ziel, m_TargetAfter);
    layout::AuswahlIds(edit, m_SelectionAfter);
    return true;
}

bool SelectionUndoCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr || (m_bAllowEmpty == 0 && m_Ids.IsEmpty())) {
        return false;
    }
    view->RenumberLists();
    SnapshotByIds(view, m_TargetAfter, m_After);
    RemoveByIds(view, m_TargetAfter);
    InsertCopies(view, m_Before, false);
    NachDemTausch(edit);
    layout::WaehleIds(edit, m_SelectionBefore);
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

bool SelectionUndoCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    RemoveByIds(view, m_Ids);
    InsertCopies(view, m_After, false);
    m_After.DeleteAll();
    NachDemTausch(edit);
    layout::WaehleIds(edit, m_SelectionAfter);
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

DesignUndoCommand::DesignUndoCommand() = default;

DesignUndoCommand::~DesignUndoCommand() {
    m_Before.DeleteAll();
    m_After.DeleteAll();
}

bool DesignUndoCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr || view->GetBausteine() == nullptr) {
        return false;
    }
    layout::LeereAuswahl(edit);
    view->RenumberLists();
    CloneListWithIds(*view->GetBausteine(), m_Before);
    layout::IdsVon(*view->GetBausteine(), m_Ids);
    const int stich = GetContextStitchNumber(view);
    if (!Apply(edit)) {
        return false;
    }
    layout::IdsVon(*view->GetBausteine(), m_IdsAfter);
    GotoStitchNumber(view, stich);
    return true;
}

bool DesignUndoCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::LeereAuswahl(edit);
    const int stich = GetContextStitchNumber(view);
    view->RenumberLists();
    SnapshotByIds(view, m_IdsAfter, m_After);
    RemoveByIds(view, m_IdsAfter);
    InsertCopies(view, m_Before, false);
    GotoStitchNumber(view, stich);
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

bool DesignUndoCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::LeereAuswahl(edit);
    const int stich = GetContextStitchNumber(view);
    RemoveByIds(view, m_Ids);
    InsertCopies(view, m_After, false);
    m_After.DeleteAll();
    GotoStitchNumber(view, stich);
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}
