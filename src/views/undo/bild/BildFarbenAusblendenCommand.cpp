/*
 * Changes a picture's colour state through its dialog and swaps whole states for Undo and Redo. Do
 * keeps the state from before the dialog; Undo fetches the current one just before it overwrites
 * it, and Redo consumes that one. Undo and Redo both get their picture through Bild.
 */
#include "views/undo/bild/BildFarbenAusblendenCommand.h"

#include "views/edit/EditView.h"
#include "views/undo/CommandName.h"
#include "views/undo/bild/BildCommandHilfe.h"
#include "views/undo/bild/BildCommandTexte.h"

using namespace bild_befehl;

BildFarbenAusblendenCommand::BildFarbenAusblendenCommand(bool alphabet) : m_bAlphabet(alphabet) {
    m_Name = LoadCommandName(kNameUnsichtbareFarben);
}

bool BildFarbenAusblendenCommand::Do(CVuqView* view) {
    CBildBaustein* bild = FindeBild(view, m_bAlphabet, &m_Ids);
    if (bild == nullptr) {
        return false;
    }
    m_nId = bild->GetId();
    // Read before the dialog opens, because afterwards the picture may already carry the new
    // colours.
    bild->GetFarbZustand(m_Alt);
    if (!bild->FarbenDialog()) {
        return false;
    }
    Geaendert(view);
    Hinweis(view, kHinweisAusdehnung);
    return true;
}

CBildBaustein* BildFarbenAusblendenCommand::Bild(CVuqView* view) {
    if (!IstAnsicht(view, m_bAlphabet)) {
        return nullptr;
    }
    // Only the design view has a recorded selection to bring back; the alphabet editor goes
    // straight to the lookup by id.
    if (CEdit_View* edit = AlsEditView(view); edit != nullptr && !m_bAlphabet) {
        WaehleAus(edit, m_Ids);
        edit->SetHilfsModus(kArtKeine);
    }
    return BildMitId(view, m_nId);
}

bool BildFarbenAusblendenCommand::Undo(CVuqView* view) {
    CBildBaustein* bild = Bild(view);
    if (bild == nullptr) {
        return false;
    }
    // The new state is saved here and not in Do, so m_pNeu is set exactly while the command is
    // undone. Redo relies on this and refuses when it is null.
    m_pNeu = std::make_unique<BildFarbZustand>();
    bild->GetFarbZustand(*m_pNeu);
    bild->SetFarbZustand(m_Alt);
    Hinweis(view, kHinweisAusdehnung);
    if (m_bAlphabet) {
        Geaendert(view);
    }
    return true;
}

bool BildFarbenAusblendenCommand::Redo(CVuqView* view) {
    CBildBaustein* bild = Bild(view);
    if (bild == nullptr || m_pNeu == nullptr) {
        return false;
    }
    bild->SetFarbZustand(*m_pNeu);
    m_pNeu.reset();
    Hinweis(view, kHinweisAusdehnung);
    if (m_bAlphabet) {
        Geaendert(view);
    }
    return true;
}
