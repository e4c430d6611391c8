// The commands that add blocks: paste, import and duplicate.

#include "views/undo/EinfuegenCommand.h"

#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"


// Carries out the steps that add blocks and gives them one common undo and redo. Do in a derived
// class notes the former selection in m_Ids and has the ids of the new blocks collected in
// m_ErzeugteIds. Undo fills m_Schnappschuesse through those ids before it removes the blocks; Redo
// inserts from that list and then empties it. The list is thus filled between an undo and its
// redo, and the destructor frees what is still in it.
ErzeugteBausteineCommand::~ErzeugteBausteineCommand() {
    m_Schnappschuesse.DeleteAll();
}

bool ErzeugteBausteineCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    view->RenumberLists();
    // Must come before the removal, which leaves no block to copy from, and after the renumbering,
    // so that the snapshots carry the current list places.
    layout::SchnappschussNachPlatz(view, m_ErzeugteIds, m_Schnappschuesse);
    // The view must not keep blocks that are about to be deleted.
    layout::LeereAuswahl(edit);
    if (!RemoveByIds(view, m_ErzeugteIds)) {
        return false;
    }
    // The list is redrawn while it holds the removed blocks.
    layout::Hinweis(view, kHinweisListe, &m_Schnappschuesse);
    layout::WaehleIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

bool ErzeugteBausteineCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    layout::LeereAuswahl(edit);
    InsertCopies(view, m_Schnappschuesse, true);
    layout::Hinweis(view, kHinweisListe, &m_Schnappschuesse);
    layout::Hinweis(view, kHinweisAuswahl);
    // Freed last, as the insertion and the redraw hint still read the list. The next undo takes
    // fresh snapshots, which include later changes to the blocks.
    m_Schnappschuesse.DeleteAll();
    return true;
}

EinfuegenCommand::EinfuegenCommand() {
    m_Name = LoadCommandName(kNameEinfuegen);
}

bool EinfuegenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::AuswahlIds(edit, m_Ids);
    return edit->Paste(&m_ErzeugteIds);
}

ImportierenCommand::ImportierenCommand(const CStringList& dateien) {
    m_Name = LoadCommandName(kNameImportieren);
    for (POSITION pos = dateien.GetHeadPosition(); pos != nullptr;) {
        m_Dateien.AddTail(dateien.GetNext(pos));
    }
}

bool ImportierenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::AuswahlIds(edit, m_Ids);
    for (POSITION pos = m_Dateien.GetHeadPosition(); pos != nullptr;) {
        // All files report into the same id array, so a single undo step takes back the whole
        // import.
        edit->ImportiereMuster(m_Dateien.GetNext(pos), m_ErzeugteIds);
    }
    // Imported drawing lines and template pictures are shown.
    if (!view->GetZeichnung()->IsEmpty()) {
        edit->ShowZeichnung(true);
    }
    if (!view->GetVorlagebilder()->IsEmpty()) {
        edit->ShowVorlagebilder(true);
    }
    return true;
}

DuplizierenCommand::DuplizierenCommand() {
    m_Name = LoadCommandName(kNameDuplizieren);
}

bool DuplizierenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::AuswahlIds(edit, m_Ids);
    return edit->Duplicate(&m_ErzeugteIds);
}
