/*
 * Sets a picture's brightness and saturation, first through the dialog and later from stored pairs
 * of values. Do records the pair before and after the dialog; Undo and Redo hand one of the pairs
 * to Setze. As the values are absolute, repeated undoing and redoing adds up no error.
 */
#include "views/undo/bild/BildKontrastCommand.h"

#include <cmath>

#include "document/bild/BildBaustein.h"
#include "views/edit/EditView.h"
#include "views/undo/CommandName.h"
#include "views/undo/bild/BildCommandHilfe.h"
#include "views/undo/bild/BildCommandTexte.h"

using namespace bild_befehl;

BildKontrastCommand::BildKontrastCommand(bool alphabet) : m_bAlphabet(alphabet) {
    m_Name = LoadCommandName(kNameKontrast);
}

bool BildKontrastCommand::Do(CVuqView* view) {
    CBildBaustein* bild = FindeBild(view, m_bAlphabet, &m_Ids);
    if (bild == nullptr) {
        return false;
    }
    m_nId = bild->GetId();
    m_dAlteHelligkeit = bild->GetBrightness();
    m_dAlteSaettigung = bild->GetSaturation();
    if (!view->HelligkeitDialog(bild)) {
        return false;
    }
    m_dNeueHelligkeit = bild->GetBrightness();
    m_dNeueSaettigung = bild->GetSaturation();
    // Both values must have stayed put for the dialog to count as unchanged. Brightness going from
    // 0.2 to 0.2005 with the same saturation gives false; going to 0.202 is enough for an entry.
    if (std::fabs(m_dNeueHelligkeit - m_dAlteHelligkeit) < kMinAenderung &&
        std::fabs(m_dNeueSaettigung - m_dAlteSaettigung) < kMinAenderung) {
        return false;
    }
    if (m_bAlphabet) {
        Geaendert(view);
    }
    return true;
}

bool BildKontrastCommand::Setze(CVuqView* view, double helligkeit, double saettigung) {
    if (!IstAnsicht(view, m_bAlphabet)) {
        return false;
    }
    // The picture is looked up before anything is touched, so a missing one leaves the selection
    // as it was.
    CBildBaustein* bild = BildMitId(view, m_nId);
    if (bild == nullptr) {
        return false;
    }
    // The alphabet editor has no selection to restore, so it takes a shorter way than the design
    // view below.
    if (m_bAlphabet) {
        view->SetHelligkeit(bild, helligkeit, saettigung);
        Hinweis(view, kHinweisAusdehnung);
        Geaendert(view);
        return true;
    }
    Hinweis(view, kHinweisAuswahl);
    WaehleAus(AlsEditView(view), m_Ids);
    view->SetHelligkeit(bild, helligkeit, saettigung);
    Hinweis(view, kHinweisAuswahl);
    return true;
}

bool BildKontrastCommand::Undo(CVuqView* view) {
    return Setze(view, m_dAlteHelligkeit, m_dAlteSaettigung);
}

bool BildKontrastCommand::Redo(CVuqView* view) {
    return Setze(view, m_dNeueHelligkeit, m_dNeueSaettigung);
}
