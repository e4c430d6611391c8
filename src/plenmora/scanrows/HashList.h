#pragma once
// The rows of one fill, which the list owns, with the fill's start and entry
// crossings.
//
// Pointer-sized links (the list's start and entry crossings) hold crossing
// pointers; a null link means "not linked".

#include <cstdint>

#include "geometry/SplinePos.h"
#include "geometry/TypedObList.h"
#include "plenmora/scanrows/HashZeile.h"

class CSpline;

// The rows of one fill. The list owns its rows.
class CHashList : public CTypedObList<CHashZeile> {
    DECLARE_DYNAMIC(CHashList)

public:
    // With the rows' own block size the node blocks come from the rows'
    // block chain (CHashZeile::ListenBloecke); any other from the heap.
    explicit CHashList(INT_PTR blockSize = CHashZeile::kListenBlock) : CTypedObList(blockSize) {
        UseBlockSource(&CHashZeile::ListenBloecke());
    }
    // Deletes every row.
    ~CHashList() override;
    CHashList(const CHashList&) = delete;
    CHashList& operator=(const CHashList&) = delete;

    // Deletes the rows from the tail on and empties the list, whose node
    // blocks go back to their source.
    void DeleteAll();

    // The first row with that number, or null.
    CHashZeile* FindZeile(int number) const;
    // The first row whose crossing list holds element, or null.
    CHashZeile* FindZeileMitElement(const CHashElement* element) const;
    // That row's position, or null.
    POSITION FindPosMitElement(const CHashElement* element) const;
    // The crossing of curve number curveNr nearest to the position pos on
    // curve: the row whose crossing lies nearest to the point at pos seeds a
    // walk forward and backward through the rows that goes on while each row
    // offers a crossing nearer along the curve. skipLinked leaves out linked
    // crossings. True with outElement and outRow set when one was found;
    // false leaves both untouched.
    bool FindNaechstesElement(int curveNr, const CSpline& curve, const CSplinePos& pos,
                              bool skipLinked, CHashElement*& outElement,
                              CHashZeile*& outRow) const;

    // The fill's start crossing and its contour position.
    CHashElement* m_pStartElement = nullptr;
    CSplinePos m_StartPos{0.0, -1, -1};
    // The entry crossing, whose row fixes the row parity, and its position.
    CHashElement* m_pEintrittsElement = nullptr;
    CSplinePos m_EintrittsPos{0.0, -1, -1};
    // Number of the last row built.
    int16_t m_nLetzteZeile = 0;
};
