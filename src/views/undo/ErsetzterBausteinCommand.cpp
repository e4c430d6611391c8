// The shared undo and redo of the commands that replace one block.

#include "views/undo/ErsetzterBausteinCommand.h"

#include "model/blocks/Baustein.h"
#include "views/undo/LayoutHilfe.h"

ErsetzterBausteinCommand::~ErsetzterBausteinCommand() {
    m_Vorher.DeleteAll();
    delete m_pNachher;
}

void ErsetzterBausteinCommand::MerkeVorher(CVuqView* view, int id) {
    CDWordArray ids;
    ids.Add(DWORD(id));
    SnapshotByIds(view, ids, m_Vorher);
}

bool ErsetzterBausteinCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    // Current list places, so that the redo puts the block where it is now.
    view->RenumberLists();
    CBaustein* block = view->FindBaustein(m_nZielId);
    if (block == nullptr) {
        return false;
    }
    delete m_pNachher;
    m_pNachher = block->CloneWithId();
    // The view must not keep blocks that are about to be deleted.
    layout::LeereAuswahl(edit);
    RemoveBaustein(view, block);
    if (m_bNeu != 0) {
        // The new block is gone; the one it was made from never changed.
        layout::Hinweis(view, kHinweisEinBaustein, m_pNachher);
    } else {
        InsertCopies(view, m_Vorher, false);
    }
    layout::WaehleIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

bool ErsetzterBausteinCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr || m_pNachher == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    layout::WaehleIds(edit, m_Ids);
    if (m_bNeu != 0) {
        layout::LeereAuswahl(edit);
        layout::Hinweis(view, kHinweisAuswahl);
    } else {
        CBaustein* block = view->FindBaustein(m_nZielId);
        if (block == nullptr) {
            return false;
        }
        layout::Hinweis(view, kHinweisAuswahl);
        // The view must not keep blocks that are about to be deleted.
        edit->DeselectBaustein(block);
        RemoveBaustein(view, block);
    }
    ClearCollected();
    InsertCopy(view, m_pNachher, true);
    RestoreStitchOrder(view);
    layout::Hinweis(view, kHinweisEinBaustein, m_pNachher);
    delete m_pNachher;
    m_pNachher = nullptr;
    return true;
}
