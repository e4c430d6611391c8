// The normalising command.

#include "views/undo/NormierenCommand.h"

#include "model/blocks/Baustein.h"
#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"


NormierenCommand::NormierenCommand() {
    m_Name = LoadCommandName(kNameNormieren);
}

NormierenCommand::~NormierenCommand() {
    m_Vorher.DeleteAll();
}

bool NormierenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr || !edit->CanNormalize()) {
        return false;
    }
    layout::AuswahlIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisAuswahl);
    // The stored list places let the undo put whole blocks back.
    view->RenumberLists();
    CBausteinList auswahl;
    layout::AuswahlListe(edit, auswahl);
    m_Vorher.DeleteAll();
    for (POSITION pos = auswahl.GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = auswahl.GetNextBaustein(pos);
        m_Vorher.AddTail(block->CloneWithId());
        block->ResetTransform();
        block->RoundCoordinates();
    }
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

bool NormierenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    // Rounding moved the stitch objects too, which the block's own geometry
    // does not hold: each block comes back whole from its copy.
    CDWordArray ids;
    layout::IdsVon(m_Vorher, ids);
    // The view must not keep blocks that are about to be deleted.
    layout::LeereAuswahl(edit);
    if (!RemoveByIds(view, ids)) {
        return false;
    }
    InsertCopies(view, m_Vorher, false);
    layout::WaehleIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

bool NormierenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    layout::WaehleIds(edit, m_Ids);
    CBausteinList auswahl;
    layout::AuswahlListe(edit, auswahl);
    // Rounded again as well: the undo put back the unrounded blocks, and
    // the redo must come to the same design as the first normalising.
    for (POSITION pos = auswahl.GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = auswahl.GetNextBaustein(pos);
        block->ResetTransform();
        block->RoundCoordinates();
    }
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}
