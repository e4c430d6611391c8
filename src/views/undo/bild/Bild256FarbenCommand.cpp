/*
 * Reduces a template picture to 256 colours and restores it from a full copy. Do and Redo both end
 * in Reduziere, which takes a new copy each time, and Undo uses that copy up. The picture is found
 * again by its id, so no pointer into the document is kept.
 */
#include "views/undo/bild/Bild256FarbenCommand.h"

#include "document/bild/BildBaustein.h"
#include "views/basis/VuqView.h"
#include "views/undo/CommandName.h"
#include "views/undo/bild/BildCommandHilfe.h"
#include "views/undo/bild/BildCommandTexte.h"

using namespace bild_befehl;

Bild256FarbenCommand::Bild256FarbenCommand(bool alphabet) : m_bAlphabet(alphabet) {
    m_Name = LoadCommandName(kNameAuf256Farben);
}

Bild256FarbenCommand::~Bild256FarbenCommand() {
    delete m_pVorher;
}

bool Bild256FarbenCommand::Reduziere(CVuqView* view, CBildBaustein* bild) {
    if (bild == nullptr || bild->IsIndexedColor()) {
        return false;
    }
    delete m_pVorher;
    // The reduction loses colours that cannot be calculated back, so the copy has to be made
    // first.
    m_pVorher = bild->CloneWithId();
    m_nId = bild->GetId();
    bild->ReduceTo256Colors();
    Hinweis(view, kHinweisAusdehnung);
    Geaendert(view);
    return true;
}

bool Bild256FarbenCommand::Do(CVuqView* view) {
    return Reduziere(view, FindeBild(view, m_bAlphabet, &m_Ids));
}

bool Bild256FarbenCommand::Undo(CVuqView* view) {
    // The cast gives null for a null pointer too, so an Undo without a held copy is refused here.
    auto* vorher = dynamic_cast<CBildBaustein*>(m_pVorher);
    if (!IstAnsicht(view, m_bAlphabet) || vorher == nullptr) {
        return false;
    }
    CBildBaustein* bild = BildMitId(view, m_nId);
    if (bild == nullptr) {
        return false;
    }
    // The contents go back into the picture object already in the document; the copy is then no
    // longer needed and is freed.
    bild->CopyFrom(*vorher);
    delete m_pVorher;
    m_pVorher = nullptr;
    Hinweis(view, kHinweisAusdehnung);
    Geaendert(view);
    return true;
}

bool Bild256FarbenCommand::Redo(CVuqView* view) {
    if (!IstAnsicht(view, m_bAlphabet)) {
        return false;
    }
    return Reduziere(view, BildMitId(view, m_nId));
}
