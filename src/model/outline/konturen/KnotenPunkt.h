#pragma once
// A junction of a complex fill: a point where several contours must keep one
// common position. The object fills its junctions before it offsets its
// contours and moves every junction's points to the junction's new place
// afterwards.

#include <cstddef>
#include <vector>

#include "model/outline/konturen/KantenPos.h"
#include "model/outline/konturen/PunktPos.h"

class CSchnitt;

class CKnotenPunkt {
public:
    // Index of the first point position in that contour, or -1.
    int FindContour(const CSFloatVectArray* kontur) const;
    // Index of the first point position matching (kontur, index) by the
    // wrap rule of CPunktPos::Matches, or -1.
    int FindPoint(const CSFloatVectArray* kontur, int index) const;
    // Shift every point position and both edges.
    void OnPointDeleted(const CSFloatVectArray* kontur, int i);
    void OnPointInserted(const CSFloatVectArray* kontur, int i);

    CPunktPosArray m_Punkte;  // the contour points at this junction
    // Two contour edges at the junction, from which its position after an
    // offset is computed.
    CKantenPos m_ErsteKante;
    CKantenPos m_ZweiteKante;
    // With the fraction: the junction lies on this cut line at
    // start + (end - start) * fraction; -1.0 when not used.
    CSchnitt* m_pSchnitt = nullptr;  // not owned
    double m_dAnteil = -1.0;
};

class CKnotenPunktArray {
public:
    int GetSize() const { return int(m_Knoten.size()); }
    bool IsEmpty() const { return m_Knoten.empty(); }
    // Requires 0 <= index < GetSize().
    CKnotenPunkt& ElementAt(int index) { return m_Knoten[size_t(index)]; }
    const CKnotenPunkt& GetAt(int index) const { return m_Knoten[size_t(index)]; }
    int Add(const CKnotenPunkt& knoten);
    void RemoveAll() { m_Knoten.clear(); }
    void OnPointDeleted(const CSFloatVectArray* kontur, int i);
    void OnPointInserted(const CSFloatVectArray* kontur, int i);

private:
    std::vector<CKnotenPunkt> m_Knoten;
};
