#pragma once
// The parameter object of the running-stitch calculation: the stitch values
// plus the running values of the RunningStruct. It reports the run-time class
// of the stitch parameter.

#include <cstdint>

#include "fuellen/StichParameter.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"

struct RunningStruct;

class CRunningParameter : public CStichParameter {
public:
    CRunningParameter() = default;
    // Empties the record's line and deletes the arrays of its further curves:
    // the running calculation consumes them.
    ~CRunningParameter() override;

    // ---- Loading (RunningParameter.cpp) ----
    // The stitch values, the record's curves (pointed at) and the running
    // values; then the run time's random sequence is seeded from the start
    // point.
    void Load(RunningStruct& record);

    uint16_t GetRunLaenge() const { return m_RunLaenge; }

    // ---- The record's curves ----
    CSFloatVectArray* m_pLinie = nullptr;
    CSFloatVectArrayList* m_pWeitereKurven = nullptr;

    // ---- Running values ----
    uint16_t m_RunLaenge = 40;
    uint16_t m_RunLaengeVerkuerzt = 40;
    uint8_t m_RunStichlaengeIrreg = 0;
    uint8_t m_RunSwingIrreg = 0;
    int16_t m_QuerstichBreite = 0;
    int16_t m_QuerstichWinkel = 0;
    int16_t m_UeberstechFaktor = 0;
    int16_t m_StichRepeat = 1;
    int16_t m_LinienRepeat = 1;  // passes, 1 to 5
    uint8_t m_Bohnenstich = 0;
    int16_t m_BohnenstichBreite = 0;
    int16_t m_RunMakroBreite = 100;
    int16_t m_RunMakroHoehe = 100;
    uint8_t m_RunMakroFlag = 0;
    float m_MakroSkalierung = 0.0f;
    float m_RunMakroAbstand = 0.0f;
    int16_t m_RunOption = 0;
    int16_t m_Swing[5] = {0, 0, 0, 0, 0};       // one per pass
    int16_t m_Shift[5] = {0, 0, 0, 0, 0};       // one per pass, percent
    CSFloatVectArray* m_pMakroKurve = nullptr;  // null without macro
};
