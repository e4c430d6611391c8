#pragma once
// The link that one placed fill row leaves for the next: the row's stitches,
// its ends and its curve, read by the turn to the next row and by the fills
// that continue from the last row.

#include <cstdint>
#include <memory>
#include <utility>

#include "geometry/FloatRect.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

// The points of the base are the row's stitches.
class CZeilenVerbindung : public CSFloatVectArray {
public:
    CZeilenVerbindung() = default;
    ~CZeilenVerbindung() override;
    // Every field; the copy gets its own copy of the curve.
    CZeilenVerbindung(const CZeilenVerbindung& source);
    CZeilenVerbindung& operator=(const CZeilenVerbindung&) = delete;

    // As the copy constructor, into an existing link.
    void CopyFrom(const CZeilenVerbindung& source);
    // As CopyFrom, but the points are taken over, not copied: source is left
    // with this link's former points.
    void UebernimmVon(CZeilenVerbindung& source);
    // Empties the points, clears every value and deletes the curve.
    // Inline, as are the swaps: every placed row swaps its link and empties
    // the one it hands on, which the compiler then merges into one step.
    void Reset() {
        // Every row fills it again: the block stays for the next row.
        RemoveAt(0, GetSize());
        m_MehrAlsZweiPositionen = 0;
        m_Enden = CFloatRect();
        m_StartPos = 0.0;
        m_EndePos = 0.0;
        m_pKurve.reset();
        m_Flags = 0;
    }
    // Swaps the points (their block, count and capacity, with the
    // orientation cache and the closed flag) with other's; every value and
    // the curve stay where they are.
    void TauschePunkte(CZeilenVerbindung& other) {
        SwapElements(other);
        // Unlike a plain element swap, the growth step goes with the points.
        std::swap(m_nGrowBy, other.m_nGrowBy);
        std::swap(m_nOrientation, other.m_nOrientation);
        std::swap(m_bClosed, other.m_bClosed);
    }
    // Swaps everything: the points as TauschePunkte does, every value and
    // the curve.
    void Tausche(CZeilenVerbindung& other) {
        TauschePunkte(other);
        std::swap(m_MehrAlsZweiPositionen, other.m_MehrAlsZweiPositionen);
        std::swap(m_Enden, other.m_Enden);
        std::swap(m_StartPos, other.m_StartPos);
        std::swap(m_EndePos, other.m_EndePos);
        std::swap(m_pKurve, other.m_pKurve);
        std::swap(m_Flags, other.m_Flags);
    }

    int16_t m_MehrAlsZweiPositionen = 0;  // the row had more than two positions
    CFloatRect m_Enden;                   // the row's start and end point
    double m_StartPos = 0.0;              // the row's start and end position
    double m_EndePos = 0.0;
    std::unique_ptr<CSpline> m_pKurve;  // copy of a curved row's curve
    int32_t m_Flags = 0;                // the row's flags

private:
    // Every value and a copy of the curve, the points left alone.
    void CopyWerte(const CZeilenVerbindung& source);
};
