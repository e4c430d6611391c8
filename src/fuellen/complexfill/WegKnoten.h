#pragma once
// A node of the breadth-first search over the contour elements of the
// complex fill: the element's number, the nodes reached from it and the node
// it was reached from.

#include <cstdint>

#include "geometry/TypedObList.h"
#include "platform/core/Object.h"

class CWegKnoten;

// Deletes nothing itself: the owning node deletes its children.
class CWegKnotenListe : public CTypedObList<CWegKnoten> {
public:
    CWegKnotenListe() : CTypedObList(10) {}
};

class CWegKnoten : public CObject {
public:
    CWegKnoten() = default;
    CWegKnoten(int32_t nummer, CWegKnoten* eltern) : m_Nummer(nummer), m_pEltern(eltern) {}
    ~CWegKnoten() override;
    CWegKnoten(const CWegKnoten&) = delete;
    CWegKnoten& operator=(const CWegKnoten&) = delete;

    int32_t m_Nummer = -1;
    CWegKnotenListe m_Kinder;  // owned
    CWegKnoten* m_pEltern = nullptr;
    uint8_t m_bFertig = 0;  // the expansion gave no child
};

// Empties the list and collects the leaves below the node, depth first,
// children in list order.
void SammleBlaetter(CWegKnoten* knoten, CWegKnotenListe& liste);
