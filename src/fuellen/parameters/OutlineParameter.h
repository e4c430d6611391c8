#pragma once
// The parameter object of the outline fill (plain fills, raster-line
// requests and the bands of a colour gradient): the fill head plus the
// contours of the Outlinestruct and the values of the gradient bands.

#include <cstdint>

#include "fuellen/parameters/FlaechenParameter.h"
#include "geometry/FloatVect.h"
#include "geometry/GeoConstants.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "platform/core/ObList.h"
#include "platform/core/WordArrays.h"

struct Outlinestruct;

// The row link nearest to an end position seen so far in a block.
struct CBesteZeile {
    // Back to "no row".
    void Reset();

    int32_t m_ZeilenNr = -1;  // -1: none
    CSFloatVectArray m_Punkte;
    double m_Abstand = kFarAway;  // kFarAway: none
};

class COutlineParameter : public CFlaechenParameter {
    DECLARE_DYNAMIC(COutlineParameter)

public:
    COutlineParameter() = default;
    ~COutlineParameter() override;

    // ---- Loading (OutlineParameter.cpp) ----
    // The head, then the record's contours (pointed at, not copied) and the
    // fill and gradient values. The overlap becomes even. The fill then
    // starts at the start point when the record asks for it, else at (0, 0).
    void LoadOutline(Outlinestruct& record);

    // ---- Shared accessors (OutlineParameter.cpp) ----
    // The second point minus the first of the first stitch-direction line;
    // (100, 0) when there is no line of 2 points.
    CFloatVect GetRichtung() const;
    // With a macro the row density; else row density i of the record, i
    // clamped to the entries there are. A density below 1 reads as 1, and a
    // record without densities gives 500, the density a new object passes.
    int32_t GetDichte(int32_t i) const;
    // Writes row density i (clamped as in GetDichte); nothing without
    // densities.
    void SetDichte(int32_t i, int32_t value);
    // Unpacks the value of island i (1-based): the result is bits 0-3, a gets
    // bits 4-15 and b bits 16-27. An island without a value gives 0, 0, 0.
    int32_t GetInselWerte(int32_t i, int32_t& a, int32_t& b) const;
    int32_t GetReferenzZeile() const { return m_ReferenzZeile; }

    // ---- Islands on a fill row (RowPositionsIslands.cpp) ----
    // Each island the row's scan row crosses (contour numbers with bit
    // 0x8000, paired by number along the row) and that is at least 5 wide:
    // unless it covers the row, the row's positions inside it go, division
    // lines go on through it and, unless m_bInselOhneEinstich, its borders
    // become positions; then the division of its island value (GetInselWerte)
    // fills its part of the row.
    void AddInseln(CFloatArray& positions, CIntArray& kinds, const CRasterZeile& row) override;

    // ---- The record's contours ----
    CSFloatVectArray* m_pAussenKontur = nullptr;
    CSFloatVectArrayList* m_pNebenKonturen = nullptr;
    CSFloatVectArrayList* m_pLoecher = nullptr;
    CSFloatVectArrayList* m_pRichtungslinien = nullptr;
    CSFloatVectArrayList* m_pInseln = nullptr;
    CDWordArray* m_pInselWerte = nullptr;
    CIntArray* m_pStichdichten = nullptr;

    // ---- Fill values ----
    int32_t m_FuellOption = 0;
    uint8_t m_FuellOptionByte = 0;

    // ---- Start and the bands of a colour gradient ----
    uint8_t m_bStartGegeben = 0;
    uint8_t m_StartAmStartpunkt = 0;  // the fill begins at the start point
    uint8_t m_StartByte = 0;          // handed to the block hook
    uint8_t m_FesteReferenz = 0;      // the previous band's end is given
    CFloatVect m_ReferenzPunkt;       // where the previous band ended
    int32_t m_BandZeile = -1;
    int32_t m_ReferenzWert = -1;  // the previous band's side
    uint8_t m_FVRasterlinienGesamt = 0;
    CSFloatVectArray m_ZeilenUmriss;
    uint8_t m_FVStichWegfallenErlaubt = 0;
    double m_FVErsatzStichLaenge = 10.0;
    double m_FVUeberlapp = 5.0;
    // The border records of a gradient band; owned.
    CObList m_VerlaufsRaender{10};

    // ---- Rows ----
    CFloatVect m_ZeilenOffsetVektor;  // of a single stitch-direction line
    CBesteZeile m_BesteZeile;
};
