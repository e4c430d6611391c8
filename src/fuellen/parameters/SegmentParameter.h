#pragma once
// The parameter object of the satin segments: the fill head plus the rails of
// the SegmentStruct. It reports the run-time class of the fill parameter.

#include <cstdint>

#include "fuellen/parameters/FlaechenParameter.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"

struct SegmentStruct;

class CSegmentParameter : public CFlaechenParameter {
public:
    CSegmentParameter() = default;
    ~CSegmentParameter() override = default;

    // ---- Loading (SegmentParameter.cpp) ----
    // The head, then the rails (pointed at, not copied) and the segment
    // values; the fill then starts at (0, 0).
    void Load(SegmentStruct& record);

    // Reverses the per-segment values in place, for rails walked backwards.
    static void ReverseShorts(CShortArray& values);

    // ---- The record's rails ----
    CSFloatVectArray* m_pSchiene1 = nullptr;
    CSFloatVectArray* m_pSchiene2 = nullptr;
    CSFloatVectArray* m_pMittellinie = nullptr;
    CShortArray* m_pVerkuerzungProSegment = nullptr;
    CShortArray* m_pDichteProSegment = nullptr;

    // ---- Segment values ----
    int16_t m_StichlageWinkel = 90;
    int16_t m_Breite = 50;
    int32_t m_SegmentOption = 0;

    // ---- Working rails of the underlay courses ----
    CSFloatVectArray m_InnenSchiene1;
    CSFloatVectArray m_InnenSchiene2;
};
