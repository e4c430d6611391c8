#include "model/outline/konturen/KnotenPunkt.h"

#include "model/outline/schnitte/Schnitt.h"

namespace {

void ShiftKante(CKantenPos& kante, const CSFloatVectArray* kontur, int i, int delta) {
    if (kante.LiegtIn(kontur) && kante.GetIndex() >= i) {
        kante.SetIndex(kante.GetIndex() + delta);
    }
}

}  // namespace

int CKnotenPunkt::FindContour(const CSFloatVectArray* kontur) const {
    for (int i = 0; i < m_Punkte.GetSize(); ++i) {
        if (m_Punkte.GetAt(i).GetKontur() == kontur) {
            return i;
        }
    }
    return -1;
}

int CKnotenPunkt::FindPoint(const CSFloatVectArray* kontur, int index) const {
    for (int i = 0; i < m_Punkte.GetSize(); ++i) {
        if (m_Punkte.GetAt(i).Matches(kontur, index)) {
            return i;
        }
    }
    return -1;
}

void CKnotenPunkt::OnPointDeleted(const CSFloatVectArray* kontur, int i) {
    for (CPunktPos& punkt : m_Punkte) {
        punkt.ShiftOnDelete(kontur, i);
    }
    ShiftKante(m_ErsteKante, kontur, i, -1);
    ShiftKante(m_ZweiteKante, kontur, i, -1);
}

void CKnotenPunkt::OnPointInserted(const CSFloatVectArray* kontur, int i) {
    for (CPunktPos& punkt : m_Punkte) {
        punkt.ShiftOnInsert(kontur, i);
    }
    ShiftKante(m_ErsteKante, kontur, i, 1);
    ShiftKante(m_ZweiteKante, kontur, i, 1);
}

int CKnotenPunktArray::Add(const CKnotenPunkt& knoten) {
    m_Knoten.push_back(knoten);
    return GetSize() - 1;
}

void CKnotenPunktArray::OnPointDeleted(const CSFloatVectArray* kontur, int i) {
    for (CKnotenPunkt& knoten : m_Knoten) {
        knoten.OnPointDeleted(kontur, i);
    }
}

void CKnotenPunktArray::OnPointInserted(const CSFloatVectArray* kontur, int i) {
    for (CKnotenPunkt& knoten : m_Knoten) {
        knoten.OnPointInserted(kontur, i);
    }
}
