#pragma once
// The walk around a corner point towards one target sub-block, as the travel
// and the centred run ask it: whether the target is met, at which of its
// corners, and whether a chained or a filled sub-block lies on the walk (the
// target included).

#include <cstdint>

class CSubBlockOutl;

struct CUmEckeZiel {
    bool m_bErreicht = false;
    int16_t m_Ecke = -1;        // the target's corner at the point
    bool m_bVerkettet = false;  // flag bit 12 on the walk
    bool m_bGefuellt = false;   // flag bit 14 on the walk
};

// From block's corner ecke across kante; null blocks meet nothing.
CUmEckeZiel SucheZielUmEcke(CSubBlockOutl* block, int16_t ecke, int16_t kante,
                            const CSubBlockOutl* ziel);
