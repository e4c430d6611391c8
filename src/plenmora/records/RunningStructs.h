#pragma once
// The call record of the running-stitch calculation. Like the fill records it
// keeps the fields, order and widths of the exchange format without its byte
// offsets; offsets map to members as follows. With the sequin flag set the
// record goes to the sequin engine, which gives the sequin options and values
// their meaning.
//
//   0x00 m_StartPunkt          0x5A m_Bohnenstich          0x9C m_PaillettenModus
//   0x08 m_EndPunkt            0x5C m_BohnenstichBreite    0x9D m_PaillettenOptionen[7]
//   0x10 m_MinimalerStich      0x5E m_RunMakroBreite       0xA4 m_PaillettenWert1
//   0x14 m_Linie               0x60 m_RunMakroHoehe        0xA6 m_PaillettenWerte[10]
//   0x2E m_WeitereKurven       0x62 m_RunMakroFlag         0xBA m_PaillettenGroesseAussen[2]
//   0x4A m_RunLaenge           0x64 m_RunningMakro         0xBE m_PaillettenGroesseInnen[2]
//   0x4C m_RunLaengeVerkuerzt  0x7E m_MakroSkalierung      0xC2 m_PaillettenLochAbstand
//   0x4E m_RunStichlaengeIrreg 0x82 m_RunMakroAbstand      0xC4 m_PaillettenLochZentrisch
//   0x4F m_RunSwingIrreg       0x86 m_RunOption            0xC6 m_PaillettenForm
//   0x50 m_QuerstichBreite     0x88 m_Swing[5]             0xC8 m_PaillettenEinrichtung
//   0x52 m_QuerstichWinkel     0x92 m_Shift[5]
//   0x54 m_UeberstechFaktor
//   0x56 m_StichRepeat
//   0x58 m_LinienRepeat

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"

struct RunningStruct {
    // The values of a newly created running object.
    RunningStruct() = default;
    // Deletes the further curves.
    ~RunningStruct();
    RunningStruct(const RunningStruct&) = delete;
    RunningStruct& operator=(const RunningStruct&) = delete;

    CFloatVect m_StartPunkt;  // also seeds the random sequence
    CFloatVect m_EndPunkt;
    int32_t m_MinimalerStich = 5;
    CSFloatVectArray m_Linie;
    CSFloatVectArrayList m_WeitereKurven;  // each of 2 or more points
    uint16_t m_RunLaenge = 40;
    uint16_t m_RunLaengeVerkuerzt = 40;  // "RunLaenge" x "RunVerkuerzung" / 100
    uint8_t m_RunStichlaengeIrreg = 0;
    uint8_t m_RunSwingIrreg = 0;
    int16_t m_QuerstichBreite = 0;
    int16_t m_QuerstichWinkel = 0;
    int16_t m_UeberstechFaktor = 0;
    int16_t m_StichRepeat = 1;
    int16_t m_LinienRepeat = 1;
    uint8_t m_Bohnenstich = 0;
    int16_t m_BohnenstichBreite = 0;
    int16_t m_RunMakroBreite = 0;  // 0 without macro
    int16_t m_RunMakroHoehe = 0;
    uint8_t m_RunMakroFlag = 0;
    CSFloatVectArray m_RunningMakro;  // empty without macro
    float m_MakroSkalierung = 0.0f;   // size factor of the macro file
    float m_RunMakroAbstand = 0.0f;   // "RunMakroAbstand" x scale x 0.01
    int16_t m_RunOption = 0;
    int16_t m_Swing[5] = {0, 0, 0, 0, 0};
    int16_t m_Shift[5] = {0, 0, 0, 0, 0};
    uint8_t m_PaillettenModus = 0;  // nonzero: the sequin engine computes the record
    uint8_t m_PaillettenOptionen[7] = {0, 0, 0, 0, 0, 0, 0};
    int16_t m_PaillettenWert1 = 0;
    int16_t m_PaillettenWerte[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The sequin device's settings, filled by "Quillet" from the machine
    // settings of the device that m_PaillettenEinrichtung selects.
    int16_t m_PaillettenGroesseAussen[2] = {0, 0};
    int16_t m_PaillettenGroesseInnen[2] = {0, 0};
    int16_t m_PaillettenLochAbstand = 0;
    uint8_t m_PaillettenLochZentrisch = 0;
    int16_t m_PaillettenForm = 0;
    int16_t m_PaillettenEinrichtung = 0;  // the object's sequin mode, 0: off
};
