#pragma once
// The sub-blocks of the complex fill: the four-sided pieces its area is cut
// into, and the owning list that holds them with the start of the fill.
//
// The complex fill adds the sub-block's geometry, neighbours and rows in its
// own files; the list fields here are the ones the small fill accessors read.

#include <cstdint>

#include "geometry/TypedObList.h"
#include "platform/core/Object.h"

class CSubBlockOutl : public CObject {
public:
    CSubBlockOutl() = default;
    ~CSubBlockOutl() override = default;
    CSubBlockOutl(const CSubBlockOutl&) = delete;
    CSubBlockOutl& operator=(const CSubBlockOutl&) = delete;

    int32_t m_Nummer = -1;  // set when the area is cut into sub-blocks
};

// Owns its sub-blocks: the destructor deletes them.
class CSubBlockListOutl : public CTypedObList<CSubBlockOutl> {
public:
    CSubBlockListOutl() : CTypedObList(10) {}
    ~CSubBlockListOutl() override;
    CSubBlockListOutl(const CSubBlockListOutl&) = delete;
    CSubBlockListOutl& operator=(const CSubBlockListOutl&) = delete;

    // Removes and deletes every sub-block, from the tail, and clears the start
    // and the next sub-block, which pointed into the list.
    void DeleteAll();

    // Where the fill starts: the sub-block (null when none), its corner (-1
    // when none) and the length along its contour curve (-1.0 when none).
    CSubBlockOutl* m_pStartBlock = nullptr;
    int16_t m_StartEcke = -1;
    double m_StartPos = -1.0;
    // The sub-block to fill next; null when none.
    CSubBlockOutl* m_pNaechsterBlock = nullptr;
};
