/*
 * Scales the template picture by two factors that the view's dialog returns, and repeats or
 * reverses this by calling the view's scaling directly. Do lets the dialog do the work and stores
 * the factors; Undo and Redo share Skaliere, with the reciprocal or the stored values.
 */
#include "views/undo/bild/BildSkalierenCommand.h"

#include "views/alphabet/AlphEditView.h"
#include "views/edit/EditView.h"
#include "views/undo/CommandName.h"
#include "views/undo/bild/BildCommandHilfe.h"
#include "views/undo/bild/BildCommandTexte.h"

using namespace bild_befehl;

BildSkalierenCommand::BildSkalierenCommand(bool alphabet) : m_bAlphabet(alphabet) {
    m_Name = LoadCommandName(kNameSkalierung);
}

bool BildSkalierenCommand::Do(CVuqView* view) {
    CFloatVect faktoren(0.0f, 0.0f);
    if (m_bAlphabet) {
        CAlphEditView* alph = AlsAlphView(view);
        if (alph == nullptr) {
            return false;
        }
        faktoren = alph->SkaliereVorlagebildDialog();
    } else {
        CEdit_View* edit = AlsEditView(view);
        if (edit == nullptr) {
            return false;
        }
        // Recorded before the dialog, so that Undo and Redo can select the same blocks again.
        edit->GetMarkierteBausteine()->GetIds(&m_Ids);
        faktoren = edit->SkaliereVorlagebildDialog();
    }
    m_fx = faktoren.x;
    m_fy = faktoren.y;
    // A zero in either direction means that nothing was scaled, and Do reports false.
    return m_fx != 0.0f && m_fy != 0.0f;
}

bool BildSkalierenCommand::Skaliere(CVuqView* view, double fx, double fy) {
    if (m_bAlphabet) {
        CAlphEditView* alph = AlsAlphView(view);
        if (alph == nullptr) {
            return false;
        }
        alph->SkaliereVorlagebild(fx, fy);
        Hinweis(view, kHinweisAusdehnung);
        return true;
    }
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    Hinweis(view, kHinweisAuswahl);
    // The selection is restored before the scaling call, which is given only the factors and no
    // picture.
    WaehleAus(edit, m_Ids);
    Hinweis(view, kHinweisAuswahl);
    edit->SkaliereVorlagebild(fx, fy);
    Hinweis(view, kHinweisAuswahl);
    return true;
}

bool BildSkalierenCommand::Undo(CVuqView* view) {
    // Keeps the divisions below away from zero. Factors of 2 and 1.25 are undone with 0.5 and 0.8.
    if (m_fx == 0.0f || m_fy == 0.0f) {
        return false;
    }
    return Skaliere(view, 1.0 / m_fx, 1.0 / m_fy);
}

bool BildSkalierenCommand::Redo(CVuqView* view) {
    return Skaliere(view, m_fx, m_fy);
}
