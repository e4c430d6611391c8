/*
 * Deletes the head of the alphabet editor's template-picture list and brings it back from a clone.
 * Do and Redo share LoescheErstes, whose first run fills the snapshots; Undo needs them and
 * refuses while they are empty. A view of another class is refused throughout.
 */
#include "views/undo/bild/AlphBildLoeschenCommand.h"

#include "model/blocks/Baustein.h"
#include "views/alphabet/AlphEditView.h"
#include "views/undo/CommandName.h"
#include "views/undo/bild/BildCommandHilfe.h"
#include "views/undo/bild/BildCommandTexte.h"

using namespace bild_befehl;

AlphBildLoeschenCommand::AlphBildLoeschenCommand() {
    m_Name = LoadCommandName(kNameBildLoeschen);
}

AlphBildLoeschenCommand::~AlphBildLoeschenCommand() {
    m_Snapshots.DeleteAll();
}

bool AlphBildLoeschenCommand::LoescheErstes(CVuqView* view) {
    CBausteinList* bilder = view->GetVorlagebilder();
    if (bilder == nullptr || bilder->IsEmpty()) {
        return false;
    }
    view->RenumberLists();
    // Only the first deletion takes snapshots; a Redo finds them filled and keeps them. They must
    // exist before the head is deleted below.
    if (m_Snapshots.IsEmpty()) {
        CloneListWithIds(*bilder, m_Snapshots);
        bilder->GetIds(&m_Ids);
    }
    delete bilder->RemoveHead();
    Geaendert(view);
    Hinweis(view, kHinweisAusdehnung);
    return true;
}

bool AlphBildLoeschenCommand::Do(CVuqView* view) {
    return AlsAlphView(view) != nullptr && LoescheErstes(view);
}

bool AlphBildLoeschenCommand::Undo(CVuqView* view) {
    if (AlsAlphView(view) == nullptr || m_Snapshots.IsEmpty() ||
        view->GetVorlagebilder() == nullptr) {
        return false;
    }
    // The list gets a new clone and the snapshot stays with the command, so Undo can run again
    // after a Redo.
    view->GetVorlagebilder()->AddTail(
        CBaustein::CloneWithId(m_Snapshots.GetBaustein(m_Snapshots.GetHeadPosition())));
    Geaendert(view);
    Hinweis(view, kHinweisAusdehnung);
    return true;
}

bool AlphBildLoeschenCommand::Redo(CVuqView* view) {
    return AlsAlphView(view) != nullptr && LoescheErstes(view);
}
