#pragma once
// The edge courses of a sub-block for the line underlay of the complex fill:
// one course point on every row per cross edge, placed RunAbst inside the
// rail of that side, and the counters and stamps the pass planning keeps on
// them.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "platform/core/Array.h"

// One course point: the point itself, the ends of the row it lies on with
// their contour positions, and the distance from its rail measured when it
// was placed.
struct CULVerlaufPunkt {
    // The low byte of the mark: the point was moved onto a curve corner and
    // stays where it is.
    static constexpr int16_t kFest = 0x00FF;

    CFloatVect m_Punkt{0.0, 0.0};
    CFloatVect m_Ende1{0.0, 0.0};  // on cross edge 1 (B side)
    CFloatVect m_Ende2{0.0, 0.0};  // on cross edge 3 (A side)
    CSplinePos m_Pos1{0.0, -1, 0};
    CSplinePos m_Pos2{0.0, -1, 0};
    int32_t m_ZeilenNr = 0;
    // An edge course writes only the low 16 bits (the row's node index).
    int32_t m_KnotenIndex = 0;
    double m_Abstand = 0.0;
    int16_t m_Marke = 0;

    bool IsFest() const { return (m_Marke & kFest) != 0; }
    void SetFest() { m_Marke = int16_t((m_Marke & ~kFest) | 1); }
    double GetZeilenLaenge() const { return (m_Ende2 - m_Ende1).GetLength(); }
};

class CULVerlaufPunktArray : public CArray<CULVerlaufPunkt, const CULVerlaufPunkt&> {};

// The two edge courses of a sub-block.
class CULKantenVerlauf {
public:
    CULKantenVerlauf() = default;
    CULKantenVerlauf(const CULKantenVerlauf&) = delete;
    CULKantenVerlauf& operator=(const CULKantenVerlauf&) = delete;

    // The course of cross edge 1 for 1, of cross edge 3 for any other value.
    CULVerlaufPunktArray& GetVerlauf(int16_t querKante) {
        return querKante == 1 ? m_Verlauf1 : m_Verlauf3;
    }
    const CULVerlaufPunktArray& GetVerlauf(int16_t querKante) const {
        return querKante == 1 ? m_Verlauf1 : m_Verlauf3;
    }

    int16_t GetZaehler(int16_t querKante) const;
    int16_t GetZaehlerAnEcke(int16_t ecke) const;
    void ErhoeheZaehler(int16_t querKante);
    void ErhoeheZaehlerAnEcke(int16_t ecke);
    void VermindereZaehlerAnEcke(int16_t ecke);
    // Points of cross edge 1 or 3; 0 for any other edge.
    INT_PTR GetAnzahl(int16_t kante) const;
    // The course end at a corner: 0 first of course 3, 1 first of course 1,
    // 2 last of course 3, 3 last of course 1; a default point for a corner
    // outside 0..3 or an empty course.
    CULVerlaufPunkt GetEndPunkt(int16_t ecke) const;
    // Both courses emptied, the computed flag cleared.
    void Leeren();

    CULVerlaufPunktArray m_Verlauf1;
    CULVerlaufPunktArray m_Verlauf3;
    int16_t m_Zaehler3 = 0;
    int16_t m_Zaehler1 = 0;
    uint8_t m_bBerechnet = 0;
    // Both branches of a junction end in this sub-block, arriving across the
    // pair edge m_VerbundKante (0 or 2).
    uint8_t m_bVerbunden = 0;
    int16_t m_VerbundKante = -1;
    // The pass stamps of pair edge 2 and pair edge 0.
    int32_t m_Stempel2 = -1;
    int32_t m_Stempel0 = -1;
};
