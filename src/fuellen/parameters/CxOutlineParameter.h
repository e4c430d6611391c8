#pragma once
// The parameter object of the complex fill: the fill head, the sub-blocks the
// area is cut into, the stitch-direction curves as curve elements and an
// embedded outline parameter for the underlay and the contour work.

#include <cstdint>

#include "fuellen/curves/CurveList.h"
#include "fuellen/parameters/FlaechenParameter.h"
#include "fuellen/parameters/OutlineParameter.h"
#include "fuellen/records/SubBlockOutl.h"

struct CxOutlineStruct;

class CCxOutlineParameter : public CFlaechenParameter {
    DECLARE_DYNAMIC(CCxOutlineParameter)

public:
    CCxOutlineParameter();
    ~CCxOutlineParameter() override = default;

    // ---- Loading (CxOutlineParameter.cpp) ----
    // The head with the complex fill's own underlay rules, the row shift of
    // the row angle and the density of the first stitch-direction section
    // (400 without one). flags is the export's masked flag word.
    void Load(CxOutlineStruct& record, int flags);

    // The density of the whole fill: that of the first section of the first
    // stitch-direction curve, 400 when there is none; at least 1.
    static int32_t GetCxDichte(const CxOutlineStruct& record);

    uint8_t IsHolRunAufMitte() const { return m_HolRunAufMitte; }

    // ---- Sub-blocks ----
    CSubBlockListOutl m_SubBlocks;       // the main list
    int32_t m_SchabloneVorbereitet = 0;  // 1 once the template rows are made
    uint16_t m_Verkuerzung = 1;          // shortening percent of the head
    CSubBlockListOutl m_SubBlocks2;
    CSubBlockListOutl m_SubBlocks3;

    // ---- Curves ----
    CCurveList m_LagenKurven;  // the stitch-direction curves
    COutlineParameter m_Outline;

    // ---- Underlay values of the complex fill ----
    uint16_t m_ULKonturAbstandEndlage = 2;
    uint16_t m_ULFlaecheAbstandEndlage = 2;
    uint8_t m_ULFlaecheEckenSonder = 100;
    uint8_t m_HolRunAufMitte = 0;  // run to the centre
};
