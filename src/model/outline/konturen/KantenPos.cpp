#include "model/outline/konturen/KantenPos.h"

#include "geometry/SFloatVectArray.h"

bool CKantenPos::IsValid() const {
    if (m_pKontur == nullptr || m_nIndex < 0 || m_nIndex > m_pKontur->GetSize() - 2) {
        return false;
    }
    return !(m_pKontur->GetAt(m_nIndex) == m_pKontur->GetAt(m_nIndex + 1));
}

CFloatVect CKantenPos::GetStart() const {
    return IsValid() ? CFloatVect(m_pKontur->GetAt(m_nIndex)) : CFloatVect(0.0, 0.0);
}

CFloatVect CKantenPos::GetEnd() const {
    return IsValid() ? CFloatVect(m_pKontur->GetAt(m_nIndex + 1)) : CFloatVect(0.0, 0.0);
}

bool CKantenPos::IsSameEdge(const CKantenPos& o) const {
    return IsValid() && o.IsValid() && GetStart() == o.GetStart() && GetEnd() == o.GetEnd();
}

bool CKantenPos::IsReversedEdge(const CKantenPos& o) const {
    return IsValid() && o.IsValid() && GetStart() == o.GetEnd() && GetEnd() == o.GetStart();
}

CKantenPos CKantenPosArray::GetAt(int index) const {
    if (index < 0 || index >= GetSize()) {
        return CKantenPos();
    }
    return m_Kanten[size_t(index)];
}

int CKantenPosArray::Add(const CKantenPos& kante) {
    m_Kanten.push_back(kante);
    return GetSize() - 1;
}

void CKantenPosArray::Append(const CKantenPosArray& other) {
    if (&other == this) {
        const std::vector<CKantenPos> kopie = m_Kanten;
        m_Kanten.insert(m_Kanten.end(), kopie.begin(), kopie.end());
        return;
    }
    m_Kanten.insert(m_Kanten.end(), other.m_Kanten.begin(), other.m_Kanten.end());
}

void CKantenPosArray::RemoveAt(int index) {
    if (index >= 0 && index < GetSize()) {
        m_Kanten.erase(m_Kanten.begin() + index);
    }
}

void CKantenPosArray::RemoveFirst(CSFloatVectArray* kontur, int index) {
    const CKantenPos gesucht(kontur, index);
    for (auto it = m_Kanten.begin(); it != m_Kanten.end(); ++it) {
        if (*it == gesucht) {
            m_Kanten.erase(it);
            return;
        }
    }
}

bool CKantenPosArray::GetLast(CKantenPos& out) const {
    if (m_Kanten.empty()) {
        out.Invalidate();
        return false;
    }
    out = m_Kanten.back();
    return true;
}

bool CKantenPosArray::FindCoincident(const CKantenPos& kante, CKantenPos& out) const {
    const CFloatVect start = kante.GetStart();
    const CFloatVect ende = kante.GetEnd();
    for (const CKantenPos& k : m_Kanten) {
        if (k != kante && k.IsValid() && k.GetStart() == start && k.GetEnd() == ende) {
            out = k;
            return true;
        }
    }
    out.Invalidate();
    return false;
}
