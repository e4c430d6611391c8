#pragma once
// The gradient-area records that travel in an OutlineFarbverlaufStruct
// (offset 0x27A), as far as the record copies need them: an area's lists of
// boundary pieces and, of every piece, the curves it names. Each curve is
// named twice: by its number in the struct, which survives a copy, and by a
// pointer to the struct's array of that number, which a copy of the struct
// rebinds to its own arrays (ResolveGradientIndices). The gradient fill adds
// the remaining fields of these records.

#include <cstdint>

#include "geometry/SFloatVectArray.h"
#include "geometry/TypedObList.h"
#include "platform/core/Object.h"

// One stretch of an area's boundary.
class CFarbVerlaufsRandstueck : public CObject {
public:
    CFarbVerlaufsRandstueck() = default;
    CFarbVerlaufsRandstueck(const CFarbVerlaufsRandstueck&) = delete;
    // Every field, the curve pointers unchanged.
    CFarbVerlaufsRandstueck& operator=(const CFarbVerlaufsRandstueck& source) = default;

    // Contours: 0 the outer contour, then the secondary contours, then the holes.
    CSFloatVectArray* m_pKonturen[2] = {nullptr, nullptr};
    int32_t m_KonturNr[2] = {-1, -1};
    // Interlock lines, counted over all interlock line lists in order.
    CSFloatVectArray* m_pVerzahnungen[2] = {nullptr, nullptr};
    int32_t m_VerzahnungNr[2] = {-1, -1};
    // Gradient lines.
    CSFloatVectArray* m_pLinien[2] = {nullptr, nullptr};
    int32_t m_LinienNr[2] = {-1, -1};
};

// A list of boundary pieces that owns them.
class CFarbVerlaufsBandListe : public CTypedObList<CFarbVerlaufsRandstueck> {
public:
    CFarbVerlaufsBandListe() : CTypedObList(10) {}

    // Removes the pieces from the tail and deletes each.
    void DeleteAll();
    // Deletes the destination's pieces, then appends a new copy of every
    // piece in order; null elements have no copy.
    void CopyTo(CFarbVerlaufsBandListe& destination) const;
};

// A list of piece lists that owns them and their pieces.
class CFarbVerlaufsBandListeListe : public CTypedObList<CFarbVerlaufsBandListe> {
public:
    CFarbVerlaufsBandListeListe() : CTypedObList(10) {}

    void DeleteAll();
    void CopyTo(CFarbVerlaufsBandListeListe& destination) const;
};

class CFarbVerlaufsGebiet : public CObject {
public:
    CFarbVerlaufsGebiet() = default;
    // Deletes every piece and piece list.
    ~CFarbVerlaufsGebiet() override;
    CFarbVerlaufsGebiet(const CFarbVerlaufsGebiet&) = delete;
    // Every field; the lists become new copies of the source's pieces.
    CFarbVerlaufsGebiet& operator=(const CFarbVerlaufsGebiet& source);

    CFarbVerlaufsBandListe m_Randstuecke;            // the area's boundary
    CFarbVerlaufsBandListe m_UnterlegerRandstuecke;  // boundary of its own underlay
    CFarbVerlaufsBandListeListe m_BandRandListen;    // further groups of pieces
};

// The areas of an OutlineFarbverlaufStruct; the struct owns them.
class CFarbVerlaufsGebietListe : public CTypedObList<CFarbVerlaufsGebiet> {
public:
    CFarbVerlaufsGebietListe() : CTypedObList(10) {}

    // Removes the areas from the tail and deletes each.
    void DeleteAll();
};

// Deletes every area of the destination, then appends a new copy of every
// source area in order (null elements have none). When a copy cannot be
// made, the areas appended before it stay.
void CopyFarbVerlaufsGebietListe(const CFarbVerlaufsGebietListe& source,
                                 CFarbVerlaufsGebietListe& destination);
