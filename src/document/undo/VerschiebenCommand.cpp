// The move command.

#include "document/undo/VerschiebenCommand.h"

#include "document/undo/CommandName.h"
#include "document/undo/LayoutHilfe.h"


// Moves the selected blocks, or copies of them, from m_Von to m_Nach. Do keeps two id lists, the
// selection before the move and the blocks the move produced, and Undo and Redo find their blocks
// through these. A plain move is undone by moving back; a copy is undone by keeping a snapshot in
// m_Kopien and removing the blocks, which Redo inserts again.
VerschiebenCommand::VerschiebenCommand(const CFloatVect& von, const CFloatVect& nach, BYTE kopie)
    : m_Von(von), m_Nach(nach), m_bKopie(kopie) {
    m_Name = LoadCommandName(kNameVerschieben);
}

VerschiebenCommand::~VerschiebenCommand() {
    m_Kopien.DeleteAll();
}

bool VerschiebenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    // Taken before the move, because Undo restores this selection and Redo moves it again.
    layout::AuswahlIds(edit, m_Ids);
    return edit->MoveMarked(m_Von, m_Nach, m_bKopie != 0, &m_VerschobeneIds);
}

bool VerschiebenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    if (m_bKopie != 0) {
        view->RenumberLists();
        layout::SchnappschussNachPlatz(view, m_VerschobeneIds, m_Kopien);
        // A copy that is gone already means the history no longer fits the design.
        // The view must not keep blocks that are about to be deleted.
        layout::LeereAuswahl(edit);
        if (!RemoveByIds(view, m_VerschobeneIds)) {
            return false;
        }
        layout::Hinweis(view, kHinweisListe, &m_Kopien);
    } else {
        layout::WaehleIds(edit, m_VerschobeneIds);
        // Start and target are swapped: a move from (0, 0) to (10, 5) runs from (10, 5) to (0, 0).
        edit->MoveMarked(m_Nach, m_Von, false, nullptr);
    }
    layout::WaehleIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

bool VerschiebenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    if (m_bKopie != 0) {
        layout::LeereAuswahl(edit);
        InsertCopies(view, m_Kopien, true);
        layout::Hinweis(view, kHinweisListe, &m_Kopien);
        // The copies are in the design again; the next Undo takes a new snapshot.
        m_Kopien.DeleteAll();
        return true;
    }
    layout::WaehleIds(edit, m_Ids);
    // With null for the id list, m_VerschobeneIds stays as Do filled it.
    return edit->MoveMarked(m_Von, m_Nach, false, nullptr);
}
