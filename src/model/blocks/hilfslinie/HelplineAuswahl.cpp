/*
 * Empties the list of selected point indices when a record goes.
 */
#include "model/blocks/hilfslinie/HelplineAuswahl.h"

HelplineAuswahl::~HelplineAuswahl() {
    m_aPunkte.RemoveAll();
}
