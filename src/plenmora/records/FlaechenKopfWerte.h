#pragma once
// The values of the fill record's head that the fill parameter holds as well,
// under the same names: declared once here, so that a value the head gains is
// copied by the record copy and by the parameter's loader without being listed
// again. FlaechenKopf (the record head, FillStructs.h) and CFlaechenParameter
// derive from it. The record's own head fields (start and end point, the
// result fields, the reserves, the complex fill's underlay values ...) and the
// lists and arrays are not here.
//
// The members keep the order of the exchange format; FillStructs.h gives
// their offsets. The defaults are those of a newly created fill object before
// a parameter set is applied.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "platform/core/String.h"

struct FlaechenKopfWerte {
    // Macro and template.
    CFloatVect m_MakroEcke1;
    CFloatVect m_MakroEcke2;
    float m_MakroBreite = 0.0f;
    float m_MakroHoehe = 0.0f;
    int32_t m_MakroVerschub = 0;
    uint8_t m_MakroFlags = 0;  // bit 7: no macro
    CFloatVect m_SchablonePunkt1;
    CFloatVect m_SchablonePunkt2;

    // Division, template, edge and pull.
    uint8_t m_Teilung = 0;  // division kind
    uint16_t m_MinLaenge = 10;
    uint16_t m_MaxLaenge = 40;
    int16_t m_TeilungWert = 50;
    uint16_t m_Stichlaenge = 40;
    int16_t m_Rhythmus = 3;         // negative: mirrored rhythm
    uint16_t m_AbstechWinkel = 45;  // row angle
    CString m_SchabloneName;
    uint16_t m_SchabloneBreite = 50;
    uint8_t m_SchabloneVerschub = 0;
    uint8_t m_SchabloneFlags = 0;
    uint8_t m_RandArt = 0;  // edge kind: the placement mode of the rows
    uint8_t m_RandStichLaenge = 10;
    int16_t m_Rand0Irreg = 0;
    int16_t m_Rand1Irreg = 0;
    uint8_t m_bMitKurzLangRegel = 0;
    uint8_t m_bInselOhneEinstich = 0;
    int16_t m_OverlapAbs = 0;
    int16_t m_PullRel = 0;
    int16_t m_PullAbs = 0;
    int16_t m_RampeNr = 0;

    // Underlay.
    uint16_t m_UnterlegerArt = 0;  // underlay bits
    uint16_t m_RunAbst = 8;        // run distance
    uint16_t m_RunMax = 40;
    uint16_t m_RunMin = 10;
    uint16_t m_UnterlegerSwing1 = 0;
    uint16_t m_ULKonturMindestRandAbstand = 4;
    uint16_t m_ULKonturAnzahl = 1;
    uint16_t m_UnterlegerWinkel = 45;
    uint8_t m_ULFlaecheMitdrehend = 1;
    uint16_t m_UnterlegerDichte = 2000;
    uint16_t m_UnterlegerSwing2 = 0;
    uint16_t m_UnterlegerFlaeche1 = 40;
    uint16_t m_UnterlegerFlaeche2 = 5;

    int32_t m_Rampe[5] = {0, 0, 0, 0, 0};
};
