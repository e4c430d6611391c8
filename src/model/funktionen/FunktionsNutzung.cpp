/*
 * Collects what the objects of a block report, as bits that are only ever added, so repeated
 * reports change nothing.
 */
#include "model/funktionen/FunktionsNutzung.h"

namespace {

// Guards the 256-entry bitsets, whose set and test throw beyond their size.
bool InByte(int v) {
    return v >= 0 && v < 256;
}

}  // namespace

void FunktionsNutzung::RegistriereNadel(int nadel) {
    if (InByte(nadel)) {
        m_Nadeln.set(size_t(nadel));
    }
}

void FunktionsNutzung::RegistriereKopfart(int art) {
    if (InByte(art)) {
        m_Kopfarten.set(size_t(art));
    }
}

bool FunktionsNutzung::IsNadelBenutzt(int nadel) const {
    return InByte(nadel) && m_Nadeln.test(size_t(nadel));
}

bool FunktionsNutzung::IsKopfartBenutzt(int art) const {
    return InByte(art) && m_Kopfarten.test(size_t(art));
}

// 1205 gives 0x1101, as its tens digit is zero; further numbers add their bits to it.
void FunktionsNutzung::RapportNummer(int n) {
    if (n >= 1000) {
        m_RapportStellen |= 0x1000;
    }
    if (n % 1000 >= 100) {
        m_RapportStellen |= 0x100;
    }
    if (n % 100 >= 10) {
        m_RapportStellen |= 0x10;
    }
    if (n % 10 != 0) {
        m_RapportStellen |= 0x1;
    }
    m_bRapportNummer = true;
}
