// The move command.

#include "views/undo/VerschiebenCommand.h"

#include "model/blocks/Baustein.h"
#include "views/edit/EditView.h"
#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"

namespace {

// The view keeps a move's target inside the design; a move back or again
// from a target at the design's centre keeps its offset exactly, where the
// old press point may lie outside the design as it stands after the move.
bool VerschiebenUmWeg(CEdit_View* edit, const CFloatVect& weg) {
    CRect design;
    edit->GetDesignRect(&design);
    design.NormalizeRect();
    const CFloatVect mitte(float(design.CenterPoint().x), float(design.CenterPoint().y));
    return edit->MoveMarked(mitte - weg, mitte, false, nullptr);
}

// Where the first marked block stands.
CFloatVect VerschiebenErsterOrt(CEdit_View* edit) {
    CBausteinList* markiert = edit->GetMarkierteBausteine();
    return markiert == nullptr || markiert->IsEmpty()
               ? CFloatVect()
               : markiert->GetBaustein(markiert->GetHeadPosition())->GetOrigin();
}

}  // namespace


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
    layout::AuswahlIds(edit, m_Ids);
    const CFloatVect vorher = VerschiebenErsterOrt(edit);
    if (!edit->MoveMarked(m_Von, m_Nach, m_bKopie != 0, &m_VerschobeneIds)) {
        return false;
    }
    // The view keeps the target inside the design: the way the blocks went
    // is what undo takes back.
    m_Weg = VerschiebenErsterOrt(edit) - vorher;
    return true;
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
        VerschiebenUmWeg(edit, CFloatVect() - m_Weg);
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
        m_Kopien.DeleteAll();
        return true;
    }
    layout::WaehleIds(edit, m_Ids);
    return VerschiebenUmWeg(edit, m_Weg);
}
