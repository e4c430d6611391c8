/*
 * Copies or takes over a row link. Both routes share CopyWerte for the values and the curve and
 * differ only in the points: copied, or swapped.
 */
#include "plenmora/parameters/ZeilenVerbindung.h"

#include <utility>

CZeilenVerbindung::~CZeilenVerbindung() = default;

CZeilenVerbindung::CZeilenVerbindung(const CZeilenVerbindung& source) : CSFloatVectArray() {
    CopyFrom(source);
}

void CZeilenVerbindung::CopyFrom(const CZeilenVerbindung& source) {
    // CopyWerte resets m_pKurve before it reads the source's, so on the link itself the curve
    // would be lost.
    if (&source == this) {
        return;
    }
    Copy(source);
    CopyWerte(source);
}

void CZeilenVerbindung::UebernimmVon(CZeilenVerbindung& source) {
    if (&source == this) {
        return;
    }
    TauschePunkte(source);
    CopyWerte(source);
}

void CZeilenVerbindung::CopyWerte(const CZeilenVerbindung& source) {
    m_MehrAlsZweiPositionen = source.m_MehrAlsZweiPositionen;
    m_Enden = source.m_Enden;
    m_StartPos = source.m_StartPos;
    m_EndePos = source.m_EndePos;
    m_Flags = source.m_Flags;
    m_pKurve.reset();
    if (source.m_pKurve != nullptr) {
        m_pKurve = std::make_unique<CSpline>();
        m_pKurve->CopySegments(*source.m_pKurve, 0, -1);
    }
}
