#include "model/gummiband/Gummiband.h"

void CGummiband::Reset() {
    *this = CGummiband();
}

void CGummiband::RestartAt(const CFloatVect& punkt) {
    m_ptFrei = punkt;
    m_aPunkte[0] = punkt;
    m_nAnzahl = 0;
    m_nPfeil = 0;
    m_nVerbinden = 0;
    m_nMarkiert = 0;
    m_bKreuzAus = 0;
}

BOOL CGummiband::AddPoint(const CFloatVect& punkt, BOOL mark) {
    if (m_nAnzahl >= kMaxPunkte) {
        return FALSE;
    }
    m_aPunkte[++m_nAnzahl] = punkt;
    m_nPfeil = m_nAnzahl;
    if (mark) {
        m_nMarkiert = m_nAnzahl;
    }
    return TRUE;
}

BOOL CGummiband::AppendPoint(const CFloatVect& punkt) {
    if (m_nAnzahl >= kMaxPunkte) {
        return FALSE;
    }
    m_aPunkte[++m_nAnzahl] = punkt;
    m_nVerbinden = -1;
    return TRUE;
}

BOOL CGummiband::InsertPoint(const CFloatVect& punkt, BOOL mark) {
    if (m_nAnzahl >= kMaxPunkte) {
        return FALSE;
    }
    for (int k = m_nAnzahl; k >= 1; --k) {
        m_aPunkte[k + 1] = m_aPunkte[k];
    }
    m_aPunkte[1] = punkt;
    ++m_nAnzahl;
    if (m_nMarkiert > 0) {
        ++m_nMarkiert;
    }
    if (m_nVerbinden > 0) {
        ++m_nVerbinden;
    }
    m_nPfeil = m_nPfeil > 0 ? m_nAnzahl : m_nPfeil < 0 ? 0 : m_nPfeil;
    if (mark) {
        m_nVerbinden = 1;
    }
    return TRUE;
}

BOOL CGummiband::GetPoint(CFloatVect* out, int i) const {
    if (i < 0 || i > m_nAnzahl) {
        return FALSE;
    }
    *out = i == 0 ? m_ptFrei : m_aPunkte[i];
    return TRUE;
}

void CGummiband::MoveBy(const CFloatVect& d) {
    m_ptFrei += d;
    for (CFloatVect& p : m_aPunkte) {
        p += d;
    }
}
