#pragma once
// A point of a complex-fill contour by index, as the junction records hold
// them, and a growable array of them.

#include <cstdint>
#include <cstddef>
#include <vector>

class CSFloatVectArray;

class CPunktPos {
public:
    CPunktPos() = default;
    CPunktPos(CSFloatVectArray* kontur, int index) : m_pKontur(kontur), m_nIndex(int16_t(index)) {}

    // Same contour and the same index, where on a contour whose first point
    // equals its last index 0 and the last index name the same point.
    bool Matches(const CSFloatVectArray* kontur, int index) const;
    // Shifts the index when a point at or before it was removed / inserted.
    void ShiftOnDelete(const CSFloatVectArray* kontur, int i);
    void ShiftOnInsert(const CSFloatVectArray* kontur, int i);

    CSFloatVectArray* GetKontur() const { return m_pKontur; }
    int16_t GetIndex() const { return m_nIndex; }

private:
    CSFloatVectArray* m_pKontur = nullptr;  // not owned
    int16_t m_nIndex = -1;
};

class CPunktPosArray {
public:
    int GetSize() const { return int(m_Punkte.size()); }
    bool IsEmpty() const { return m_Punkte.empty(); }
    // Requires 0 <= index < GetSize().
    const CPunktPos& GetAt(int index) const { return m_Punkte[size_t(index)]; }
    CPunktPos& ElementAt(int index) { return m_Punkte[size_t(index)]; }
    int Add(const CPunktPos& punkt);
    void RemoveAll() { m_Punkte.clear(); }

    std::vector<CPunktPos>::const_iterator begin() const { return m_Punkte.begin(); }
    std::vector<CPunktPos>::const_iterator end() const { return m_Punkte.end(); }
    std::vector<CPunktPos>::iterator begin() { return m_Punkte.begin(); }
    std::vector<CPunktPos>::iterator end() { return m_Punkte.end(); }

private:
    std::vector<CPunktPos> m_Punkte;
};
