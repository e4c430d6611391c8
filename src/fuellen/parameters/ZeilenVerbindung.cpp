/*
 * Hands the link that one fill row leaves for the next from object to object: its points, its
 * values and an optional curve. Copying leaves the source as it was, taking over swaps the points
 * and copies the rest, and a full exchange swaps everything. Each link owns its curve alone, so a
 * copy builds a new one.
 */
#include "fuellen/parameters/ZeilenVerbindung.h"

#include <utility>

CZeilenVerbindung::~CZeilenVerbindung() = default;

CZeilenVerbindung::CZeilenVerbindung(const CZeilenVerbindung& source) : CSFloatVectArray() {
    CopyFrom(source);
}

void CZeilenVerbindung::CopyFrom(const CZeilenVerbindung& source) {
    if (&source == this) {
        return;
    }
    Copy(source);
    CopyWerte(source);
}

// Spares copying the points: the source is left with this link's former points beside its own
// values and curve, so refill or reset it before reading it again.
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
    // Dropped first, so that a source without a curve leaves none here. On a self-copy this would
    // destroy the curve to be read, hence the early return in both callers.
    m_pKurve.reset();
    if (source.m_pKurve != nullptr) {
        m_pKurve = std::make_unique<CSpline>();
        m_pKurve->CopySegments(*source.m_pKurve, 0, -1);
    }
}

void CZeilenVerbindung::Reset() {
    // Every row fills it again: the block stays for the next row.
    RemoveAt(0, GetSize());
    m_MehrAlsZweiPositionen = 0;
    m_Enden.SetRectEmpty();
    m_StartPos = 0.0;
    m_EndePos = 0.0;
    m_pKurve.reset();
    m_Flags = 0;
}

void CZeilenVerbindung::Tausche(CZeilenVerbindung& other) {
    TauschePunkte(other);
    std::swap(m_MehrAlsZweiPositionen, other.m_MehrAlsZweiPositionen);
    std::swap(m_Enden, other.m_Enden);
    std::swap(m_StartPos, other.m_StartPos);
    std::swap(m_EndePos, other.m_EndePos);
    std::swap(m_pKurve, other.m_pKurve);
    std::swap(m_Flags, other.m_Flags);
}

void CZeilenVerbindung::TauschePunkte(CZeilenVerbindung& other) {
    SwapElements(other);
    // Unlike a plain element swap, the growth step goes with the points.
    std::swap(m_nGrowBy, other.m_nGrowBy);
    std::swap(m_nOrientation, other.m_nOrientation);
    std::swap(m_bClosed, other.m_bClosed);
}
