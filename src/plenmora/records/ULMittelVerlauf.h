#pragma once
// The centre course of a sub-block of the complex fill: one point in the
// middle of every row, ordered along the rows' direction, on which travel
// and the centre-line underlay run, with the marks where two chains meet the
// sub-block and the pass counters of the centre-line underlay.

#include <cstdint>

#include "plenmora/records/ULKantenVerlauf.h"

class CULMittelVerlauf {
public:
    // End marks of a course point (CULVerlaufPunkt::m_Marke): the first point
    // kept by the fan trimming at the start, the last kept at the end.
    static constexpr int16_t kMarkeAnfang = 2;
    static constexpr int16_t kMarkeEnde = 1;

    CULMittelVerlauf() { Reset(); }
    CULMittelVerlauf(const CULMittelVerlauf&) = delete;
    CULMittelVerlauf& operator=(const CULMittelVerlauf&) = delete;

    // Not built, no points, not joined, every counter 0.
    void Reset() {
        m_bGueltig = 0;
        m_Punkte.RemoveAll();
        m_Laenge = 0.0;
        m_bVerbunden = 0;
        m_VerbundKante = -1;
        m_Durchgaenge2 = 0;
        m_Durchgaenge0 = 0;
        for (int16_t& z : m_EckDurchgaenge) {
            z = 0;
        }
    }

    uint8_t m_bGueltig = 0;
    CULVerlaufPunktArray m_Punkte;
    double m_Laenge = 0.0;  // summed distances between consecutive points
    // Two chains end in this sub-block across the pair edge m_VerbundKante.
    uint8_t m_bVerbunden = 0;
    int16_t m_VerbundKante = -1;
    // Passes of the centre-line underlay over pair edge 2, pair edge 0 and
    // at each corner.
    int16_t m_Durchgaenge2 = 0;
    int16_t m_Durchgaenge0 = 0;
    int16_t m_EckDurchgaenge[4] = {0, 0, 0, 0};
};
