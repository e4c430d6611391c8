#pragma once
// Where a cover row ends inside an interlock zone: the record a zone leaves
// on a row, and the turn of two consecutive rows whose ends are placed
// together. All values are positions along the row; kUngesetzt is none.

#include <cstdint>

#include "geometry/SplinePos.h"
#include "platform/core/Object.h"

class CHashZeile;

// One row's passage through one zone, keyed by the neighbour piece's
// sequence number.
class CVerzahnungsZeile : public CObject {
public:
    static constexpr double kUngesetzt = 1e9;

    static bool IstGesetzt(double v) { return v != kUngesetzt; }

    // end := ende, then clamped: an unset end stays unset; a row running
    // forwards (direction 1) ends at the limit at the latest, one running
    // backwards (-1) at the limit at the earliest. Without a limit the end
    // is taken as it is.
    void SetVerzahnungsEnde(double ende);
    // Moves the end to ziel only when that lies deeper into the zone (the
    // row direction), never beyond the limit; an unset end takes ziel.
    void SchiebeTiefer(double ziel);

    int32_t m_nSchluessel = -1;
    CSplinePos m_Grenzen[2] = {CSplinePos(0.0, -1), CSplinePos(0.0, -1)};
    double m_fErste = kUngesetzt;   // crossing with the zone's first curve
    double m_fZweite = kUngesetzt;  // crossing with its second curve
    double m_fGrenze = kUngesetzt;  // the deepest end allowed
    int16_t m_nRichtung = 0;        // 1: the second crossing lies beyond the first
    double m_fEnde = kUngesetzt;
};

// Two consecutive rows that meet inside a zone.
struct CVerzahnungsWende {
    CHashZeile* m_pZeile1 = nullptr;
    CHashZeile* m_pZeile2 = nullptr;  // may be null
    CVerzahnungsZeile* m_pRecord1 = nullptr;
    CVerzahnungsZeile* m_pRecord2 = nullptr;
    int16_t m_nWert = 0;
};

// Places both row ends of turn at fraction (clamped to [0, 1]; not a
// number counts as 0) of the way from the first to the second crossing,
// halfOverlap deeper into the zone, clamped when clamp is set. Records
// without both crossings keep their end.
void SetzeAnteil(CVerzahnungsWende& turn, double fraction, double halfOverlap, bool clamp);
