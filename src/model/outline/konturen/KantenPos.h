#pragma once
// An edge of a complex-fill contour (the edge from point index to point
// index + 1), as the cut records hold them, and a growable array of edges.
// An edge position goes stale when its contour changes beneath it: holders
// shift the index on every point insertion and deletion, or rebuild.

#include <cstdint>
#include <cstddef>
#include <vector>

#include "geometry/FloatVect.h"

class CSFloatVectArray;

class CKantenPos {
public:
    CKantenPos() = default;
    CKantenPos(CSFloatVectArray* kontur, int index) : m_pKontur(kontur), m_nIndex(int16_t(index)) {}

    // A contour of at least 2 points, 0 <= index <= count - 2, and start and
    // end points that differ (exact compare).
    bool IsValid() const;
    // The edge's points; (0, 0) when it is not valid.
    CFloatVect GetStart() const;
    CFloatVect GetEnd() const;
    bool operator==(const CKantenPos& o) const {
        return m_pKontur == o.m_pKontur && m_nIndex == o.m_nIndex;
    }
    bool operator!=(const CKantenPos& o) const { return !(*this == o); }
    // Both valid with equal starts and equal ends.
    bool IsSameEdge(const CKantenPos& o) const;
    // Both valid, each one's start the other's end.
    bool IsReversedEdge(const CKantenPos& o) const;
    void Set(CSFloatVectArray* kontur, int index) {
        m_pKontur = kontur;
        m_nIndex = int16_t(index);
    }
    void Invalidate() { Set(nullptr, -1); }

    CSFloatVectArray* GetKontur() const { return m_pKontur; }
    int16_t GetIndex() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = int16_t(index); }
    bool LiegtIn(const CSFloatVectArray* kontur) const { return m_pKontur == kontur; }

private:
    CSFloatVectArray* m_pKontur = nullptr;  // not owned
    int16_t m_nIndex = -1;
};

class CKantenPosArray {
public:
    int GetSize() const { return int(m_Kanten.size()); }
    bool IsEmpty() const { return m_Kanten.empty(); }
    // An invalid edge for an index outside the array.
    CKantenPos GetAt(int index) const;
    // Requires 0 <= index < GetSize().
    CKantenPos& ElementAt(int index) { return m_Kanten[size_t(index)]; }
    const CKantenPos& ElementAt(int index) const { return m_Kanten[size_t(index)]; }
    int Add(const CKantenPos& kante);
    void Append(const CKantenPosArray& other);
    // Nothing for an index outside the array.
    void RemoveAt(int index);
    void RemoveAll() { m_Kanten.clear(); }
    void Reserve(int count) { m_Kanten.reserve(size_t(count)); }
    // Removes the first element equal to (kontur, index).
    void RemoveFirst(CSFloatVectArray* kontur, int index);
    // The last element; false and an invalid `out` when the array is empty.
    bool GetLast(CKantenPos& out) const;
    // The first valid element other than `kante` with exactly its start and
    // end points; false and an invalid `out` when there is none.
    bool FindCoincident(const CKantenPos& kante, CKantenPos& out) const;

    std::vector<CKantenPos>::const_iterator begin() const { return m_Kanten.begin(); }
    std::vector<CKantenPos>::const_iterator end() const { return m_Kanten.end(); }
    std::vector<CKantenPos>::iterator begin() { return m_Kanten.begin(); }
    std::vector<CKantenPos>::iterator end() { return m_Kanten.end(); }

private:
    std::vector<CKantenPos> m_Kanten;
};
