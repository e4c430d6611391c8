// The drawing-line cleaning command.

#include "views/undo/LinieSaeubernCommand.h"

#include "model/blocks/Baustein.h"
#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"


void BehalteNurIds(CBausteinList& liste, const CDWordArray& ids) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CBaustein* kopie = liste.GetNextBaustein(pos);
        if (!ContainsId(ids, kopie->GetId())) {
            liste.RemoveAt(hier);
            delete kopie;
        }
    }
}

LinieSaeubernCommand::LinieSaeubernCommand(WORD erster, WORD zweiter)
    : m_nErster(erster), m_nZweiter(zweiter) {
    m_Name = LoadCommandName(kNameLinieSaeubern);
}

LinieSaeubernCommand::~LinieSaeubernCommand() {
    m_Vorher.DeleteAll();
}

bool LinieSaeubernCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    view->RenumberLists();
    layout::AuswahlIds(edit, m_Ids);
    CBausteinList auswahl;
    layout::AuswahlListe(edit, auswahl);
    SnapshotList(auswahl, m_Vorher);
    if (!edit->SaeubereLinien(m_nErster, m_nZweiter, &m_GesaeuberteIds)) {
        return false;
    }
    BehalteNurIds(m_Vorher, m_GesaeuberteIds);
    return true;
}

bool LinieSaeubernCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    // The view must not keep blocks that are about to be deleted.
    layout::LeereAuswahl(edit);
    for (INT_PTR i = 0; i < m_GesaeuberteIds.GetSize(); ++i) {
        const int id = int(m_GesaeuberteIds[i]);
        if (view->IsInZeichnung(id)) {
            RemoveById(view, id);
        }
    }
    InsertCopies(view, m_Vorher, false);
    layout::WaehleIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

bool LinieSaeubernCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    layout::WaehleIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisAuswahl);
    return edit->SaeubereLinien(m_nErster, m_nZweiter, &m_GesaeuberteIds);
}
