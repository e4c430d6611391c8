/*
 * Fills the parameter object of a running stitch from its record and, when destroyed, empties the
 * record's line and further curves. Load copies the plain values and limits some of them, but only
 * points at the line, the further curves and the macro curve. The record must therefore outlive
 * this object, and its line and further curves are gone once the destructor has run.
 */
#include "fuellen/parameters/RunningParameter.h"

#include <algorithm>

#include "fuellen/parameters/PlenmoraState.h"
#include "fuellen/records/RunningStructs.h"

namespace {

// The passes pick their swing and shift from five entries each.
constexpr int16_t kMaxLinienRepeat = 5;

}  // namespace

CRunningParameter::~CRunningParameter() {
    if (m_pLinie != nullptr) {
        m_pLinie->RemoveAll();
    }
    if (m_pWeitereKurven != nullptr) {
        m_pWeitereKurven->DeleteAll();
    }
}

void CRunningParameter::Load(RunningStruct& record) {
    CStichParameter::Load(record);

    m_pLinie = &record.m_Linie;
    m_pWeitereKurven = &record.m_WeitereKurven;

    // A running stitch of length 0 would never get along the curve.
    m_RunLaenge = std::max<uint16_t>(record.m_RunLaenge, 1);
    m_RunLaengeVerkuerzt = std::max<uint16_t>(record.m_RunLaengeVerkuerzt, 1);
    m_RunStichlaengeIrreg = record.m_RunStichlaengeIrreg;
    m_RunSwingIrreg = record.m_RunSwingIrreg;
    m_QuerstichBreite = record.m_QuerstichBreite;
    m_QuerstichWinkel = record.m_QuerstichWinkel;
    m_UeberstechFaktor = record.m_UeberstechFaktor;
    m_StichRepeat = record.m_StichRepeat;
    // A record value of 0 gives one pass and 9 gives five, so a pass number stays within the five
    // entries.
    m_LinienRepeat = std::clamp<int16_t>(record.m_LinienRepeat, 1, kMaxLinienRepeat);
    m_Bohnenstich = record.m_Bohnenstich;
    m_BohnenstichBreite = record.m_BohnenstichBreite;
    m_RunMakroBreite = record.m_RunMakroBreite;
    m_RunMakroHoehe = record.m_RunMakroHoehe;
    m_RunMakroFlag = record.m_RunMakroFlag;
    m_MakroSkalierung = record.m_MakroSkalierung;
    m_RunMakroAbstand = record.m_RunMakroAbstand;
    m_RunOption = record.m_RunOption;
    std::copy(std::begin(record.m_Swing), std::end(record.m_Swing), std::begin(m_Swing));
    std::copy(std::begin(record.m_Shift), std::end(record.m_Shift), std::begin(m_Shift));

    m_pMakroKurve = record.m_RunningMakro.GetSize() > 0 ? &record.m_RunningMakro : nullptr;
    // The macro positions are spaced by the whole part of this distance.
    if (m_pMakroKurve != nullptr && !(m_RunMakroAbstand >= 1.0f)) {
        // The negated test catches NaN as well; 0.4 becomes 1, so the whole part is not 0.
        m_RunMakroAbstand = 1.0f;
    }

    SeedRandFromPoint(m_StartPunkt);
}
