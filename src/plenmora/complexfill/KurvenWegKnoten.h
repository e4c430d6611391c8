#pragma once
// A node of the breadth-first search over the contour elements of the
// complex fill: the element's number, the nodes reached from it and the node
// it was reached from.

#include <cstdint>

#include "geometry/TypedObList.h"
#include "platform/core/Object.h"

class CKurvenWegKnoten;

// Deletes nothing itself: the owning node deletes its children.
class CKurvenWegKnotenListe : public CTypedObList<CKurvenWegKnoten> {
public:
    CKurvenWegKnotenListe() : CTypedObList(10) {}
};

class CKurvenWegKnoten : public CObject {
public:
    CKurvenWegKnoten() = default;
    CKurvenWegKnoten(int32_t nummer, CKurvenWegKnoten* eltern) : m_Nummer(nummer), m_pEltern(eltern) {}
    ~CKurvenWegKnoten() override;
    CKurvenWegKnoten(const CKurvenWegKnoten&) = delete;
    CKurvenWegKnoten& operator=(const CKurvenWegKnoten&) = delete;

    int32_t m_Nummer = -1;
    CKurvenWegKnotenListe m_Kinder;  // owned
    CKurvenWegKnoten* m_pEltern = nullptr;
    uint8_t m_bFertig = 0;  // the expansion gave no child
};

// Empties the list and collects the leaves below the node, depth first,
// children in list order.
void SammleBlaetter(CKurvenWegKnoten* knoten, CKurvenWegKnotenListe& liste);
