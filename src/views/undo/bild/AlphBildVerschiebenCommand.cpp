/*
 * Drags the template picture between two stored points, forwards for Do and Redo and backwards for
 * Undo. Do passes on the view's answer, which decides whether the drag counts; the other two go
 * through Verschiebe.
 */
#include "views/undo/bild/AlphBildVerschiebenCommand.h"

#include "views/alphabet/AlphEditView.h"
#include "views/undo/CommandName.h"
#include "views/undo/bild/BildCommandHilfe.h"
#include "views/undo/bild/BildCommandTexte.h"

using namespace bild_befehl;

AlphBildVerschiebenCommand::AlphBildVerschiebenCommand(const CFloatVect& from, const CFloatVect& to)
    : m_From(from), m_To(to) {
    m_Name = LoadCommandName(kNameBildVerschieben);
}

bool AlphBildVerschiebenCommand::Do(CVuqView* view) {
    CAlphEditView* alph = AlsAlphView(view);
    return alph != nullptr && alph->VerschiebeVorlagebild(m_From, m_To);
}

// Succeeds once the view is an alphabet editor, whatever the move returns. A drag from (2, 3) to
// (5, 3) is undone as one from (5, 3) to (2, 3), so its length stays the one Do had accepted.
bool AlphBildVerschiebenCommand::Verschiebe(CVuqView* view, const CFloatVect& from,
                                            const CFloatVect& to) {
    CAlphEditView* alph = AlsAlphView(view);
    if (alph == nullptr) {
        return false;
    }
    Hinweis(view, kHinweisAuswahl);
    alph->VerschiebeVorlagebild(from, to);
    Hinweis(view, kHinweisAuswahl);
    return true;
}

bool AlphBildVerschiebenCommand::Undo(CVuqView* view) {
    return Verschiebe(view, m_To, m_From);
}

bool AlphBildVerschiebenCommand::Redo(CVuqView* view) {
    return Verschiebe(view, m_From, m_To);
}
