/*
 * Frees the sides and pieces that a border record owns, taking each list apart from its tail.
 */
#include "plenmora/gradient/VerlaufsRand.h"

CVerlaufsRand::~CVerlaufsRand() {
    DeleteSeiten();
    DeleteStuecke();
}

void CVerlaufsRand::DeleteSeiten() {
    while (!m_Seiten.IsEmpty()) {
        delete m_Seiten.RemoveTail();
    }
}

void CVerlaufsRand::DeleteStuecke() {
    while (!m_Stuecke.IsEmpty()) {
        delete m_Stuecke.RemoveTail();
    }
}
